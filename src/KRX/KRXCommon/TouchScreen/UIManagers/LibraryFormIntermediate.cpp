/*
 * Turns messages from the surface's library key into a signal for the GUI and sends back the state
 * the key should show. KeyStateReceived emits LibrarySwitchStatusChanged, or answers with off
 * while mDisabled is set; both slots send through SendKeyState. The links made by
 * CreateAssignments carry the state in both directions.
 */
#include "KRX/KRXCommon/TouchScreen/UIManagers/LibraryFormIntermediate.h"

#include "KRX/KRXCommon/TouchScreen/UIManagers/SurfaceDiscovery.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/SurfaceDiscoveryObjectBase.h"
#include "QZNet/Core/ParameterLinkingCommand.h"
#include "QZNet/Core/QZNetMessage.h"

#include <cstdio>

cLibraryFormIntermediate::cLibraryFormIntermediate(QObject* parent, eTouchScreenType type)
    : QObject(parent), cNetObject(kObjectName, 2, false, false)
{
    if (type != eTouchScreenSettings)
        CreateAssignments();
}

cLibraryFormIntermediate::~cLibraryFormIntermediate() { Unregister(); }

void cLibraryFormIntermediate::CreateAssignments()
{
    // Without a surface object the host prefix is empty and the bare switch name is linked.
    cSurfaceDiscoveryObjectBase* surface = cSurfaceDiscovery::Instance()->GetSurfaceDiscoveryObject();
    char path[sParameterLinkingCommand::kPathSize];
    std::snprintf(path, sizeof(path), "%s%s", surface ? surface->GetHostPrefix() : "", kSwitchName);
    CreateAssignmentsUtility(path, kKeyParameter, GetObjectName(), kKeyParameter, true, 0, 0);
}

void cLibraryFormIntermediate::EntrypointMessage(cQZNetMessage& message)
{
    if (message.mMethod != kKeyParameter) {
        cNetObject::EntrypointMessage(message);
        return;
    }
    KeyStateReceived(message);
}

void cLibraryFormIntermediate::KeyStateReceived(const cQZNetMessage& message)
{
    // An empty message is dropped here, before byte 0 is read below.
    if (!message.RequireLength(1, GetObjectName()))
        return;
    // No usable library on the page shown: the key goes straight back off.
    if (mDisabled.load(std::memory_order_relaxed)) {
        SendKeyState(false);
        return;
    }
    emit LibrarySwitchStatusChanged(message.GetDataBufferUBYTE(0) != 0);
}

void cLibraryFormIntermediate::SetLibrarySwitchOff(bool Off) { SendKeyState(!Off); }

void cLibraryFormIntermediate::SetLibrarySwitchDisabled(bool Disabled, bool Shown)
{
    // The flag is stored before the key state goes out. Disabled wins over Shown: (true, true)
    // sends off, (false, true) sends on.
    mDisabled.store(Disabled, std::memory_order_relaxed);
    SendKeyState(Disabled ? false : Shown);
}

void cLibraryFormIntermediate::SendKeyState(bool on)
{
    // Built here, never shared: the two threads both send.
    cQZNetMessage message(1);
    message.mConnectionId = 0xFFFF;
    message.mDestination = 0xFFFF;
    message.mMethod = kKeyParameter;
    message.SetDataBufferUBYTE(on ? 1 : 0, 0);
    InformOtherObjects(message);
}
