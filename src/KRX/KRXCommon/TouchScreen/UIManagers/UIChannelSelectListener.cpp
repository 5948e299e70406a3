/*
 * Links three selection parameters with the surface's bank switcher manager and translates between
 * their byte messages and calls on the holder. Incoming selections are checked for length, decoded
 * and stored in the holder. A channel chosen locally takes the opposite path: it is sent out first
 * and then set in the holder, without waiting for a reply.
 */
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIChannelSelectListener.h"

#include "KRX/KRXCommon/TouchScreen/UIManagers/SurfaceDiscovery.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/SurfaceDiscoveryObjectBase.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QZNet/Core/ParameterLinkingCommand.h"
#include "QZNet/Core/QZNetMethods.h"
#include "QZNet/Core/Syscall.h"

#include <cstdio>

cUIChannelSelectListener::cUIChannelSelectListener(cUIManagerHolder* holder)
    : cNetObject(kObjectName, kNumberOfParameters, false, false), mHolder(holder)
{
    // Without a surface discovery object the prefix is empty and the links name the manager
    // without a host.
    const cSurfaceDiscoveryObjectBase* surface = cSurfaceDiscovery::Instance()->GetSurfaceDiscoveryObject();
    char manager[128];
    snprintf(manager, sizeof(manager), "%s%s", surface ? surface->GetHostPrefix() : "", kBankSwitcherManagerName);
    CreateAssignmentsUtility(manager, M_SURFACE_SELECTED_CHANNEL, kObjectName, M_SELECTED_CHANNEL, true, 0, 1);
    CreateAssignmentsUtility(manager, M_SURFACE_SELECTED_MIX_CHANNEL, kObjectName, M_SELECTED_MIX_CHANNEL, true, 0, 1);
    CreateAssignmentsUtility(manager, M_SURFACE_SELECTED_STRIP, kObjectName, M_SELECTED_STRIP, true, 0, 1);
}

cUIChannelSelectListener::~cUIChannelSelectListener() { Unregister(); }

void cUIChannelSelectListener::SelectChannel(sChannelStripKey key)
{
    cQZNetMessage message(3);
    message.SetLength(3);
    message.SetDataBufferUBYTE(UBYTE(key.mType & 0xFF), 0);
    message.SetDataBufferUBYTE(key.mNumber, 1);
    // The metering index is the surface's to fill.
    message.SetDataBufferUBYTE(0, 2);
    message.mConnectionId = INVALID_CONNECTION;
    message.mDestination = INVALID_HANDLE;
    message.mSource = mHandle;
    message.mMethod = M_SELECTED_CHANNEL;
    {
        // The inner scope releases the poll lock before the holder is called, so nothing the
        // holder sets off runs under it.
        cSyscallPollLocker lock;
        InformOtherObjects(message);
    }
    // The touch screen follows at once; the surface's echo then changes nothing.
    mHolder->SetCurrentlySelectedChannel(mHolder->GetChannel(key));
}

void cUIChannelSelectListener::EntrypointMessage(cQZNetMessage& message)
{
    switch (message.mMethod) {
    case M_SELECTED_CHANNEL:
    case M_SELECTED_MIX_CHANNEL: {
        // Two bytes are enough here: the third one, which SelectChannel sends as 0, is not read.
        if (!message.RequireLength(2, mObjectName))
            return;
        const sChannelStripKey key(eChannelStripType(message.GetDataBufferUBYTE(0)), message.GetDataBufferUBYTE(1));
        // The channel is looked up in the holder from its key, while the mix is passed on as the
        // bare key.
        if (message.mMethod == M_SELECTED_CHANNEL)
            mHolder->SetCurrentlySelectedChannel(mHolder->GetChannel(key));
        else
            mHolder->SetCurrentMixChannel(key);
        return;
    }
    case M_SELECTED_STRIP:
        // All three bytes are used, the second being the bank.
        if (!message.RequireLength(3, mObjectName))
            return;
        mHolder->SetCurrentlySelectedStrip(message.GetDataBufferUBYTE(0), eBank(message.GetDataBufferUBYTE(1)),
                                           message.GetDataBufferUBYTE(2));
        return;
    default: cNetObject::EntrypointMessage(message);
    }
}
