#pragma once
// What the scene intermediary asks of the surface, answered by the surface's
// own objects at the moment of each key press: the scene permissions of the
// user logged in on the surface, and the scene preferences. A refused
// permission is reported through the user identification, a control refused
// by the preferences through the preferences manager; the touch screen shows
// both. Without a user identification nothing is permitted; without the
// preferences manager the preferences read off.
#include "KRX/Surface/Core/Scenes/SceneManagerIntermediateHost.h"

class cPreferencesManager;
class cUserIdentification;

class cSurfaceSceneIntermediateHost : public cSceneManagerIntermediateHost
{
public:
    // Both must outlive every call; either may be none.
    cSurfaceSceneIntermediateHost(cUserIdentification* users, cPreferencesManager* preferences)
        : mUsers(users), mPreferences(preferences)
    {
    }

    bool GetCurrentUserPermission(eUserPermissions permission) override;
    void PermissionBlocked() override;
    bool AreSceneControlsDisabled() override;
    bool IsSceneEditConfirmationOn() override;
    void ControlBlocked() override;

private:
    cUserIdentification* mUsers;
    cPreferencesManager* mPreferences;
};
