/*
 * Forwards each question to the user identification or the preferences manager as it is asked and
 * caches nothing, so a change of user or preference counts from the next call.
 */
#include "KRX/Surface/Core/Root/SurfaceSceneIntermediateHost.h"

#include "KRX/KRXCommon/Surface/UserIdentification.h"
#include "KRX/Surface/Core/Settings/PreferencesManager.h"

bool cSurfaceSceneIntermediateHost::GetCurrentUserPermission(eUserPermissions permission)
{
    return mUsers && mUsers->GetCurrentUserPermission(permission);
}

void cSurfaceSceneIntermediateHost::PermissionBlocked()
{
    if (mUsers)
        mUsers->PermissionBlocked();
}

bool cSurfaceSceneIntermediateHost::AreSceneControlsDisabled()
{
    // Without a preferences manager the scene controls count as enabled, while a missing user
    // identification makes the permission question refuse.
    return mPreferences && mPreferences->GetPreference(cPreferencesManager::eSceneDisableSurfaceControls);
}

bool cSurfaceSceneIntermediateHost::IsSceneEditConfirmationOn()
{
    return mPreferences && mPreferences->GetPreference(cPreferencesManager::eSceneEditingConifmration);
}

void cSurfaceSceneIntermediateHost::ControlBlocked()
{
    if (mPreferences)
        mPreferences->ControlBlocked();
}
