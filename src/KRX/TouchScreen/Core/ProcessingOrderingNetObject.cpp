/*
 * Exchanges a one-byte EQ and compressor order with the peer object. Calls from the form are sent
 * out; an order that arrives is stored and announced by signal without being sent on, so it does
 * not echo back.
 */
#include "KRX/TouchScreen/Core/ProcessingOrderingNetObject.h"

#include "KTS-Standards/ValueEncodings.h"
#include "QZNet/Core/Syscall.h"

cProcessingOrderingNetObject::cProcessingOrderingNetObject(QObject* parent)
    : QObject(parent), cNetObject(kObjectName, 2, false, false)
{
}

cProcessingOrderingNetObject::~cProcessingOrderingNetObject()
{
    Unregister();
}

void cProcessingOrderingNetObject::Send(UWORD method, bool PEQComp)
{
    const UBYTE value = PEQComp ? 1 : 0;
    cSyscallPollLocker lock; // called on the form's thread
    InformBytes(method, &value, 1);
}

void cProcessingOrderingNetObject::SetChannelPEQComp(bool PEQComp)
{
    mPEQComp.store(PEQComp, std::memory_order_relaxed);
    Send(M_CHANNEL_ORDER, PEQComp);
}

void cProcessingOrderingNetObject::StoreChannelPEQComp(bool PEQComp)
{
    mPEQComp.store(PEQComp, std::memory_order_relaxed);
    // Emitted on the calling thread, which is the dispatch thread for an arriving order, so a slot
    // that touches widgets needs a queued or automatic connection.
    emit PEQCompOrderingChanged(PEQComp);
}

void cProcessingOrderingNetObject::SetGlobalPEQComp(bool PEQComp)
{
    Send(M_GLOBAL_ORDER, PEQComp);
    StoreChannelPEQComp(PEQComp);
}

void cProcessingOrderingNetObject::EntrypointMessage(cQZNetMessage& message)
{
    if (message.mMethod != M_CHANNEL_ORDER) {
        cNetObject::EntrypointMessage(message);
        return;
    }
    if (!message.RequireLength(1, GetObjectName()))
        return;
    StoreChannelPEQComp(UBYTEToBool(message.GetDataBufferUBYTE(0)));
}
