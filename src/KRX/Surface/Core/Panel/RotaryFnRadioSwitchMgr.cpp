#include "KRX/Surface/Core/Panel/RotaryFnRadioSwitchMgr.h"

#include "KRX/Surface/Core/Root/SurfaceApplicationServices.h"

cRotaryFnRadioSwitchMgr::cRotaryFnRadioSwitchMgr(const char* name, const char* memberFormat, UBYTE members,
                                                 cSurfaceApplicationServices* application)
    : cRadioSwitchManager(name, memberFormat, members), mApplication(application)
{
}

void cRotaryFnRadioSwitchMgr::MemberStateChanged(UBYTE member, bool on)
{
    if (mApplication && !mApplication->GetCurrentUserPermission(eUP_RotaryFunctionKeys)) {
        mApplication->PermissionBlocked();
        // The key goes back to what the unchanged selection shows: a pressed
        // key goes dark, the chosen key pressed off lights again.
        WriteMember(member, member == mSelection && !mSuppressed);
        return;
    }
    cRadioSwitchManager::MemberStateChanged(member, on);
}
