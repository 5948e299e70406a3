/*
 * A chosen source goes out as a two-byte message this object sends to itself. EntrypointMessage
 * handles that message and one from the linked selector alike: it emits the signal, then informs
 * the linked objects.
 */
#include "KRX/KRXCommon/TouchScreen/UIManagers/SideChainSelectQObject.h"

#include "KRX/KRXCommon/TouchScreen/UIManagers/SurfaceDiscovery.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/SurfaceDiscoveryObjectBase.h"
#include "QZNet/Core/ParameterLinkingCommand.h"
#include "QZNet/Core/QZNetMethods.h"
#include "QZNet/Core/Syscall.h"

#include <cstdio>

cSideChainSelectQObject::cSideChainSelectQObject(QObject* parent, const char* name)
    : QObject(parent), cNetObject(name, 1, false, false)
{
    // Needed for queued connections to carry the key.
    qRegisterMetaType<sChannelStripKey>("sChannelStripKey");
}

cSideChainSelectQObject::~cSideChainSelectQObject()
{
    Unregister();
}

void cSideChainSelectQObject::LinkToChannelSelector(bool Compressor)
{
    cSurfaceDiscoveryObjectBase* surface = cSurfaceDiscovery::Instance()->GetSurfaceDiscoveryObject();
    char selector[sParameterLinkingCommand::kPathSize];
    // With no surface discovered the prefix is empty and the path is the bare selector name.
    snprintf(selector, sizeof(selector), "%s%s", surface ? surface->GetHostPrefix() : "", kChannelSelectorName);
    CreateAssignmentsUtility(selector, Compressor ? kCompressorSideChainSource : kGateSideChainSource,
                             GetObjectName(), PARAMETER_BASE, true, 0, 1);
}

void cSideChainSelectQObject::SetChannel(sChannelStripKey Key)
{
    // Type first, then number: EntrypointMessage reads the bytes back in this order.
    const UBYTE bytes[2] = {UBYTE(Key.mType), Key.mNumber};
    cQZNetMessage message;
    message.SetData(bytes, 2);
    message.mConnectionId = 0;
    message.mDestination = GetHandle();
    message.mSource = GetHandle();
    message.mMethod = PARAMETER_BASE;
    cSyscallPollLocker lock;
    SyscallSendMessage(message);
}

void cSideChainSelectQObject::EntrypointMessage(cQZNetMessage& message)
{
    if (message.mMethod != PARAMETER_BASE) {
        cNetObject::EntrypointMessage(message);
        return;
    }
    // A report shorter than two bytes is neither shown nor passed on.
    if (!message.RequireLength(2, GetObjectName()))
        return;
    emit NetworkSelectedSource(
        sChannelStripKey(eChannelStripType(message.GetDataBufferUBYTE(0)), message.GetDataBufferUBYTE(1)));
    InformOtherObjects(message);
}
