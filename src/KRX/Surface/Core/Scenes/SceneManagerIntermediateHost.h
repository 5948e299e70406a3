#pragma once
// What the surface scene intermediary needs of the surface root: the logged-in
// user's scene permissions and the preferences it reads at the moment of a key
// press, and the two refusal reports the touch screen shows.
#include "KRX/KRXCommon/UserProfile/UserProfile.h"

class cSceneManagerIntermediateHost
{
public:
    virtual ~cSceneManagerIntermediateHost() = default;
    virtual bool GetCurrentUserPermission(eUserPermissions permission) = 0;
    // The user identification tells the touch screen that a permission was missing.
    virtual void PermissionBlocked() = 0;
    // Preference: scene operations from the surface are disabled.
    virtual bool AreSceneControlsDisabled() = 0;
    // Preference: scene edits wait for a confirmation on the touch screen.
    virtual bool IsSceneEditConfirmationOn() = 0;
    // The preferences manager tells the touch screen that a control was refused.
    virtual void ControlBlocked() = 0;
};
