/*
 * Decides who gets the surface's Setup key, with mSetupMode as the single shared state. A setup
 * mode claims it by an atomic exchange and gives it up the same way. Key states arrive through
 * EntrypointMessage and go to SwitchState, which announces them while no mode holds the key and
 * otherwise answers the surface with off.
 */
#include "KRX/KRXCommon/TouchScreen/UIManagers/UISetupSwitchManager.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/SurfaceDiscovery.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/SurfaceDiscoveryObjectBase.h"
#include "KTS-Standards/ValueEncodings.h"
#include "QZNet/Core/ParameterLinkingCommand.h"
#include "QZNet/Core/Syscall.h"

#include <QString>

cUISetupSwitchManager::cUISetupSwitchManager(const char* name) : cNetObject(name, 1, false, false)
{
    cSurfaceDiscoveryObjectBase* surface = cSurfaceDiscovery::Instance()->GetSurfaceDiscoveryObject();
    const QByteArray source =
        QByteArray(surface ? surface->GetHostPrefix() : "") + kSurfaceSwitchManagerName;
    CreateAssignmentsUtility(source.constData(), kSetupKeyParameter, GetObjectName(), kSetupKeyParameter, true, 0, 0);
    SetInstance(this);
}

cUISetupSwitchManager::~cUISetupSwitchManager()
{
    Unregister();
}

bool cUISetupSwitchManager::RequestSetupAccess(eSetupMode mode)
{
    int free = SETUP_MODE_NONE;
    // The claim succeeds only from SETUP_MODE_NONE, so a mode that already holds the key is
    // refused as well if it asks again.
    if (!mSetupMode.compare_exchange_strong(free, mode))
        return false;
    // The key may be on when it is claimed. The surface and the forms are both told off here,
    // because SwitchState announces nothing while the key is held.
    SendToSetupSwitch(false);
    AnnounceSetupSwitchState(false);
    return true;
}

void cUISetupSwitchManager::CancelSetupAccess(eSetupMode mode)
{
    int holder = mode;
    // Only the holder can release the key. On failure the exchange writes the actual mode into
    // holder, which is the value logged.
    if (!mSetupMode.compare_exchange_strong(holder, SETUP_MODE_NONE))
        QZ_ERROR("CancelSetupAccess called for SetupMode: %d, but current mode is %d", int(mode), holder);
}

void cUISetupSwitchManager::SwitchState(bool state)
{
    if (mSetupMode.load() != SETUP_MODE_NONE) {
        SendToSetupSwitch(false);
        return;
    }
    AnnounceSetupSwitchState(state);
}

void cUISetupSwitchManager::SendToSetupSwitch(bool state)
{
    const UBYTE value = state ? 1 : 0;
    cSyscallPollLocker lock;
    InformBytes(kSetupKeyParameter, &value, 1);
}

void cUISetupSwitchManager::EntrypointMessage(cQZNetMessage& message)
{
    if (message.mMethod != kSetupKeyParameter) {
        cNetObject::EntrypointMessage(message);
        return;
    }
    if (!message.RequireLength(1, GetObjectName()))
        return;
    SwitchState(UBYTEToBool(message.GetDataBufferUBYTE(0)));
}
