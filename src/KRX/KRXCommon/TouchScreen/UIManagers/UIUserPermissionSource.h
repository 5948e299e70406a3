#pragma once
// The logged-in user's rights as the widgets ask for them: the interface's
// user profile manager behind the widgets' permission source. The permission
// covers, greyed controls and refused keys all read it, so a user without a
// right is refused everywhere at once, and a right given back or taken away
// (another user logged in, the current profile edited here or on the mix
// rack) reaches them as it changes.
#include "KRX/KRXQtGUIComponents/UserPermissionSource.h"

class cUIUserProfileManager;

class cUIUserPermissionSource : public cUserPermissionSource
{
    Q_OBJECT
public:
    explicit cUIUserPermissionSource(cUIUserProfileManager* profiles);

    bool GetCurrentUserPermission(eUserPermissions permission) const override;

private:
    cUIUserProfileManager* mProfiles;
};
