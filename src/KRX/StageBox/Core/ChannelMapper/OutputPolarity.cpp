/*
 * Holds a polarity flag for each output in banks of kOutputs bytes, kept in non-volatile storage,
 * and passes changes to the channel mapper. One flat index, bank times kOutputs plus output,
 * serves as flag position, as network parameter offset and as position in the status block.
 * Changes from network messages, status blocks and resets also go out to other objects, while the
 * three direct setters tell only the mapper.
 */
#include "KRX/StageBox/Core/ChannelMapper/OutputPolarity.h"

#include "KRX/KRXCommon/Storage/NonVolatileStorageManager.h"
#include "KRX/StageBox/Core/Processing/OwnMessage.h"
#include "KRX/StageBox/Core/ChannelMapper/ChannelMapper.h"
#include "KRX/StageBox/Core/Processing/StoreMethods.h"
#include "KTS-Standards/ValueEncodings.h"
#include "QZNet/Core/QZNetMethods.h"

#include <cstring>

cOutputPolarity::cOutputPolarity(const char* name, cNonVolatileStorageManager& storage, cChannelMapper* mapper)
    : cNetObject(name, kNumberOfParameters, false, false), mMapper(mapper), mRecallFiltered(false)
{
    // Allocation order matters: the guards must lie on either side of the flag banks to bracket
    // them.
    mHeadGuard = storage.Allocate<UWORD>();
    for (UBYTE*& flags : mFlags)
        flags = static_cast<UBYTE*>(storage.AllocateBBSRAM(kOutputs));
    mTailGuard = storage.Allocate<UWORD>();
    const sStorageGuardPair& guards = StorageGuards::kOutputPolarity;
    // On a guard mismatch the stored flags can't be relied on, so all start as not inverted. The
    // guards are written last, so a clear that is cut short is repeated at the next start.
    if (!storage.AreSentinelsCorrect(mHeadGuard, mTailGuard, guards)) {
        for (UBYTE* flags : mFlags)
            std::memset(flags, 0, kOutputs);
        cNonVolatileStorageManager::WriteSentinels(mHeadGuard, mTailGuard, guards);
    }
}

cOutputPolarity::~cOutputPolarity()
{
    Unregister();
}

void cOutputPolarity::TellMapper(int index)
{
    // Without a mapper the flag is still stored, and callers still inform other objects.
    if (!mMapper)
        return;
    // The remainder is the output and the quotient the bank: index kOutputs gives output 0 of bank
    // 1, so NewCorvex1Polarity(0) is called.
    const UBYTE output = UBYTE(index % kOutputs);
    switch (index / kOutputs) {
    case 0: mMapper->NewLocalOutputPolarity(output); break;
    case 1: mMapper->NewCorvex1Polarity(output); break;
    default: mMapper->NewCorvex2Polarity(output); break;
    }
}

void cOutputPolarity::StoreAndTell(int index, bool inverted)
{
    // Store first: the mapper call carries only the output number, so a mapper that reads the flag
    // back must find the new value.
    mFlags[index / kOutputs][index % kOutputs] = inverted ? 1 : 0;
    TellMapper(index);
}

void cOutputPolarity::Inform(int index, UBYTE value)
{
    InformOtherObjects(OwnMessage::Byte(mSystemMessage, UWORD(PARAMETER_BASE + index), value));
}

void cOutputPolarity::NewLocalOutputPolarity(UBYTE output, bool inverted)
{
    // The check keeps the flat index inside its bank; output kOutputs would otherwise change
    // output 0 of the next one.
    if (output < kOutputs)
        StoreAndTell(output, inverted);
}

void cOutputPolarity::NewCorvex1Polarity(UBYTE output, bool inverted)
{
    if (output < kOutputs)
        StoreAndTell(kOutputs + output, inverted);
}

void cOutputPolarity::NewCorvex2Polarity(UBYTE output, bool inverted)
{
    if (output < kOutputs)
        StoreAndTell(2 * kOutputs + output, inverted);
}

void cOutputPolarity::EntrypointMessage(cQZNetMessage& message)
{
    // Signed arithmetic makes a method below PARAMETER_BASE negative, so the range check rejects
    // it instead of seeing a large wrapped value.
    const int index = int(message.mMethod) - PARAMETER_BASE;
    if (index >= 0 && index < kNumberOfParameters) {
        if (!message.RequireLength(1, mObjectName))
            return;
        StoreAndTell(index, UBYTEToBool(message.GetDataBufferUBYTE(0)));
        // The received message itself is passed on, even if the flag already had this value.
        InformOtherObjects(message);
        return;
    }
    // Store methods get the first chance at other messages; the base class handles what they don't
    // take.
    if (!StoreMethods::Route(*this, message, mRecallFiltered))
        cNetObject::EntrypointMessage(message);
}

void cOutputPolarity::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                      UWORD sourceMethod)
{
    const int index = int(sourceMethod) - PARAMETER_BASE;
    if (index < 0 || index >= kNumberOfParameters) {
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    // Answers only the connection that asked, with the flag reduced to a plain boolean byte.
    OwnMessage::ReplyByte(mSystemMessage, connectionId, handle, destinationMethod, BoolToUBYTE(mFlags[index / kOutputs][index % kOutputs] != 0));
    SendSystemMessage();
}

void cOutputPolarity::GetStatus(const cQZNetMessage& request)
{
    // Byte 0 is the version and flag index sits at byte 1 + index, the layout SetStatus reads
    // back.
    mSystemMessage.SetLength(kStatusLength);
    mSystemMessage.SetDataBufferUBYTE(kStatusVersion, 0);
    for (int index = 0; index < kNumberOfParameters; ++index)
        mSystemMessage.SetDataBufferUBYTE(BoolToUBYTE(mFlags[index / kOutputs][index % kOutputs] != 0), 1 + index);
    ReplyWithSystemMessage(request);
}

void cOutputPolarity::SetStatus(const cQZNetMessage& message)
{
    // Another version is ignored without a word; a block too short to hold
    // every flag is refused before any is read.
    if (message.GetLength() < 1 || message.GetDataBufferUBYTE(0) != kStatusVersion)
        return;
    if (!message.RequireLength(kStatusLength, mObjectName))
        return;
    for (int index = 0; index < kNumberOfParameters; ++index) {
        const UBYTE received = message.GetDataBufferUBYTE(1 + index);
        const bool inverted = received != 0;
        // Compared as booleans, so a received 5 against a stored 1 is no change, and neither the
        // mapper nor other objects are told.
        if (inverted == (mFlags[index / kOutputs][index % kOutputs] != 0))
            continue;
        StoreAndTell(index, inverted);
        Inform(index, received);
    }
}

void cOutputPolarity::Reset()
{
    // Local outputs first, then each expander output on link 1 and link 2 in turn.
    auto clear = [this](int index) {
        // Flags already clear are skipped, so a second reset in a row sends nothing.
        if (mFlags[index / kOutputs][index % kOutputs] == 0)
            return;
        StoreAndTell(index, false);
        Inform(index, 0);
    };
    for (int output = 0; output < kOutputs; ++output)
        clear(output);
    for (int output = 0; output < kOutputs; ++output) {
        clear(kOutputs + output);
        clear(2 * kOutputs + output);
    }
}
