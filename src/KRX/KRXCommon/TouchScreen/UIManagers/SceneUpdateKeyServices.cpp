/*
 * Each call fetches the manager it needs from the holder and passes the question or notice on, so
 * no manager pointer outlives a call. When a manager is missing, both questions come out in the
 * key's favour and both notices do nothing. The holder is also the QObject parent, so it deletes
 * this object along with itself.
 */
#include "KRX/KRXCommon/TouchScreen/UIManagers/SceneUpdateKeyServices.h"

#include "KRX/KRXCommon/TouchScreen/UIManagers/PreferencesManagerClient.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIUserProfileManager.h"

cHolderSceneUpdateKeyServices::cHolderSceneUpdateKeyServices(cUIManagerHolder* holder)
    : QObject(holder), mHolder(holder)
{
}

bool cHolderSceneUpdateKeyServices::SurfaceControlsDisabled()
{
    cPreferencesManagerClient* preferences = mHolder->GetPreferencesManagerClient();
    return preferences && preferences->GetSceneDisableSurfaceControls();
}

void cHolderSceneUpdateKeyServices::ShowControlBlocked()
{
    if (cPreferencesManagerClient* preferences = mHolder->GetPreferencesManagerClient())
        preferences->ControlBlocked();
}

bool cHolderSceneUpdateKeyServices::CurrentUserMayStoreScenes()
{
    // Without the user profiles nobody is known to be refused.
    cUIUserProfileManager* users = mHolder->GetUIUserProfileManager();
    return !users || users->GetCurrentUserPermission(eUP_SceneStore);
}

void cHolderSceneUpdateKeyServices::ShowPermissionBlocked()
{
    if (cUIUserProfileManager* users = mHolder->GetUIUserProfileManager())
        users->SurfacePermissionBlocked();
}

void cHolderSceneUpdateKeyServices::ToggleSceneUpdatePullOut()
{
    // Calling an empty std::function would throw, so an unset toggle is skipped.
    if (mTogglePullOut)
        mTogglePullOut();
}
