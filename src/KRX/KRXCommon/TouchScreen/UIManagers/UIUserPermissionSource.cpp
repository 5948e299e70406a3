#include "KRX/KRXCommon/TouchScreen/UIManagers/UIUserPermissionSource.h"

#include "KRX/KRXCommon/TouchScreen/UIManagers/UIUserProfileManager.h"

cUIUserPermissionSource::cUIUserPermissionSource(cUIUserProfileManager* profiles) : mProfiles(profiles)
{
    // Relayed on the thread that emits (the message thread for a login on the
    // surface): the widgets' own connections queue it to the GUI thread.
    if (mProfiles)
        connect(mProfiles, &cUIUserProfileManager::PermissionChanged, this, &cUserPermissionSource::PermissionChanged,
                Qt::DirectConnection);
}

bool cUIUserPermissionSource::GetCurrentUserPermission(eUserPermissions permission) const
{
    return !mProfiles || mProfiles->GetCurrentUserPermission(permission);
}
