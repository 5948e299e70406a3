/*
 * Keeps one polarity flag for each of the surface's 46 outputs in storage and makes the channel
 * mapper follow them. Local sockets and expander outputs share one array, locals first, and the
 * same index selects the network parameter. Changes arrive as single parameters, as a whole status
 * block or as direct calls, and all of them end in ApplyFlag. They differ in whether linked
 * objects are informed.
 */
#include "KRX/Surface/Core/AudioIO/SurfaceOutputPolarity.h"

#include "KRX/KRXCommon/NetObjects/OwnMessage.h"
#include "KRX/KRXCommon/NetObjects/StoreMethods.h"
#include "KRX/KRXCommon/Storage/NonVolatileStorageManager.h"
#include "KRX/Surface/Core/AudioIO/SurfaceChannelMapper.h"
#include "KTS-Standards/ValueEncodings.h"

#include <cstring>

cSurfaceOutputPolarity::cSurfaceOutputPolarity(const char* name, cNonVolatileStorageManager& storage,
                                               cSurfaceChannelMapper* mapper)
    : cNetObject(name, kLocalOutputs + kCorvexOutputs, false, false), mMapper(mapper), mRecallFilter(false)
{
    // Allocated in this order so that the two guards enclose the flags.
    mHeadGuard = storage.Allocate<UWORD>();
    mFlags = static_cast<UBYTE*>(storage.AllocateBBSRAM(kLocalOutputs + kCorvexOutputs));
    mTailGuard = storage.Allocate<UWORD>();
    // If a guard is wrong the flags cannot be used, so all are cleared. The guards are written
    // last, which makes the block count as valid at the next start.
    if (!storage.AreSentinelsCorrect(mHeadGuard, mTailGuard, StorageGuards::kSurfaceOutputPolarity)) {
        std::memset(mFlags, 0, kLocalOutputs + kCorvexOutputs);
        cNonVolatileStorageManager::WriteSentinels(mHeadGuard, mTailGuard, StorageGuards::kSurfaceOutputPolarity);
    }
}

cSurfaceOutputPolarity::~cSurfaceOutputPolarity()
{
    Unregister();
}

// The flag is stored before the mapper is called, because that call carries only an index and no
// value. Flag 20 becomes expander output 6, as the first 14 are local.
void cSurfaceOutputPolarity::ApplyFlag(UBYTE flag, bool inverted)
{
    mFlags[flag] = BoolToUBYTE(inverted);
    if (!mMapper)
        return;
    if (flag < kLocalOutputs)
        mMapper->NewSurfaceOutputPolarity(flag);
    else
        mMapper->NewSurfaceCorvexPolarity(UBYTE(flag - kLocalOutputs));
}

// The informing byte is separate from the bool so that SetStatus can pass on the byte exactly as
// it was received.
void cSurfaceOutputPolarity::ChangeFlag(UBYTE flag, bool inverted, UBYTE informByte)
{
    ApplyFlag(flag, inverted);
    InformOtherObjects(OwnMessage::Byte(mInformMessage, UWORD(kFirstLocal + flag), informByte));
}

void cSurfaceOutputPolarity::NewSurfaceOutputPolarity(UBYTE socket, bool inverted)
{
    if (socket < kLocalOutputs)
        ApplyFlag(socket, inverted);
}

void cSurfaceOutputPolarity::NewSurfaceCorvexPolarity(UBYTE output, bool inverted)
{
    if (output < kCorvexOutputs)
        ApplyFlag(UBYTE(kLocalOutputs + output), inverted);
}

void cSurfaceOutputPolarity::EntrypointMessage(cQZNetMessage& message)
{
    if (StoreMethods::Route(*this, message, mRecallFilter))
        return;
    // Parameter 0x1000 is local socket 0 and 0x100E is expander output 0. The received message
    // itself is passed on, even when the flag already had that value.
    if (message.mMethod >= kFirstLocal && message.mMethod < kFirstLocal + kLocalOutputs + kCorvexOutputs) {
        if (!message.RequireLength(1, mObjectName))
            return;
        ApplyFlag(UBYTE(message.mMethod - kFirstLocal), UBYTEToBool(message.GetDataBufferUBYTE(0)));
        InformOtherObjects(message);
        return;
    }
    cNetObject::EntrypointMessage(message);
}

void cSurfaceOutputPolarity::GetStatus(const cQZNetMessage& request)
{
    mSystemMessage.SetLength(kStatusLength);
    mSystemMessage.SetDataBufferUBYTE(kStatusVersion, 0);
    // Flag f sits at offset 1 + f, after the version byte. Any stored value other than zero is
    // sent as true.
    for (UBYTE f = 0; f < kLocalOutputs + kCorvexOutputs; ++f)
        mSystemMessage.SetDataBufferUBYTE(BoolToUBYTE(mFlags[f] != 0), 1 + f);
    ReplyWithSystemMessage(request);
}

void cSurfaceOutputPolarity::SetStatus(const cQZNetMessage& message)
{
    if (message.GetLength() < 1)
        return;
    const UBYTE version = message.GetDataBufferUBYTE(0);
    // Tested before the full length is required, so a block holding only the version byte is
    // enough to clear everything.
    if (version == kClearingStatusVersion) {
        // Cleared through the same path as a reset, so that the routing and
        // the linked controls follow the stored flags.
        Reset();
        return;
    }
    if (version != kStatusVersion || !message.RequireLength(kStatusLength, mObjectName))
        return;
    // Only flags that differ are changed, which spares the mapper and linked objects needless
    // updates.
    for (UBYTE f = 0; f < kLocalOutputs + kCorvexOutputs; ++f) {
        const UBYTE byte = message.GetDataBufferUBYTE(1 + f);
        const bool inverted = UBYTEToBool(byte);
        if (inverted != (mFlags[f] != 0))
            ChangeFlag(f, inverted, byte);
    }
}

void cSurfaceOutputPolarity::Reset()
{
    for (UBYTE f = 0; f < kLocalOutputs + kCorvexOutputs; ++f)
        if (mFlags[f] != 0)
            ChangeFlag(f, false, 0);
}

// Gives a newly linked object the current flag: sourceMethod picks the flag, destinationMethod is
// the parameter the reply is addressed to.
void cSurfaceOutputPolarity::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                             UWORD sourceMethod)
{
    if (sourceMethod >= kFirstLocal && sourceMethod < kFirstLocal + kLocalOutputs + kCorvexOutputs) {
        OwnMessage::ReplyByte(mSystemMessage, connectionId, handle, destinationMethod,
                              BoolToUBYTE(mFlags[sourceMethod - kFirstLocal] != 0));
        SendSystemMessage();
        return;
    }
    cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
}
