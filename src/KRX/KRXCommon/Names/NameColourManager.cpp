/*
 * Keeps one name and one colour per channel in memory taken from the storage manager, and serves
 * them as net parameters. Changes come by direct call, by a message for one parameter, or by a
 * status block covering all channels. The Set methods and SetStatus publish only values that
 * differ, while the Store methods and Reset write without informing linked objects. Guard words
 * decide at construction whether stored values are kept or replaced by defaults. The recall
 * filters live in ordinary memory, start cleared and hold channels back only in SetStatus.
 */
#include "KRX/KRXCommon/Names/NameColourManager.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/Storage/NonVolatileStorageManager.h"
#include "QZNet/Core/QZNetMethods.h"

#include <cstdio>
#include <cstring>

// Registers two parameters per channel, names first and colours after them. With 32 channels the
// names take 0x1000 to 0x101F and the colours 0x1020 to 0x103F.
cNameColourManager::cNameColourManager(const char* name, UBYTE channelCount, eLCDBacklightColours defaultColour,
                                       const char* defaultNamePrefix, cNonVolatileStorageManager& storage,
                                       UBYTE firstNumber)
    : cNetObject(name, UWORD(2 * channelCount), false, false), mChannelCount(channelCount),
      mFirstColourMethod(UWORD(PARAMETER_BASE + channelCount)), mNames(new char*[channelCount]),
      mRecallFilter(new bool[channelCount])
{
    // The guards are the first and last allocations with names and colours between them, so one
    // check vouches for both.
    mHeadGuard = storage.Allocate<UWORD>();
    for (int i = 0; i < channelCount; ++i)
        mNames[i] = static_cast<char*>(storage.AllocateBBSRAM(kNameBlockSize));
    mColours = static_cast<UBYTE*>(storage.AllocateBBSRAM(channelCount));
    mTailGuard = storage.Allocate<UWORD>();
    for (int i = 0; i < channelCount; ++i)
        mRecallFilter[i] = false;

    const sStorageGuardPair& guards = StorageGuards::kNameColourManager;
    if (!storage.AreSentinelsCorrect(mHeadGuard, mTailGuard, guards)) {
        // Defaults go in before the guards are written, so matching guards imply that the data was
        // filled in.
        Reset(defaultColour, defaultNamePrefix, firstNumber);
        cNonVolatileStorageManager::WriteSentinels(mHeadGuard, mTailGuard, guards);
    } else {
        // A stored name always ends within its block, whatever the image holds.
        for (int i = 0; i < channelCount; ++i)
            mNames[i][kNameLength] = '\0';
    }
}

// Frees only the pointer table and the filters; the name blocks and colours belong to the storage
// manager.
cNameColourManager::~cNameColourManager()
{
    Unregister();
    delete[] mNames;
    delete[] mRecallFilter;
}

// Valid channels run from 0 to the count minus one. The operation name serves only the log line.
bool cNameColourManager::ChannelInRange(UBYTE channel, const char* operation) const
{
    if (channel < mChannelCount)
        return true;
    QZ_ERROR("%s - channel %d out of range (%d channels) in \"%s\"", operation, channel, mChannelCount,
             mObjectName);
    return false;
}

// Numbers the channels from firstNumber: prefix "CH " and firstNumber 1 give channel 11 the name
// "CH 12". A null prefix leaves the bare number, and text beyond eight characters is cut.
void cNameColourManager::Reset(eLCDBacklightColours colour, const char* prefix, UBYTE firstNumber)
{
    for (int i = 0; i < mChannelCount; ++i) {
        std::memset(mNames[i], 0, kNameBlockSize);
        std::snprintf(mNames[i], kNameBlockSize, "%s%d", prefix ? prefix : "", i + firstNumber);
        mColours[i] = UBYTE(colour);
    }
}

// Answers a pointer into the live block, not a copy, so a later change of name shows through it.
const char* cNameColourManager::GetChannelName(UBYTE channel) const
{
    if (!ChannelInRange(channel, "GetChannelName"))
        return "";
    return mNames[channel];
}

UBYTE cNameColourManager::GetChannelColour(UBYTE channel) const
{
    if (!ChannelInRange(channel, "GetChannelColour"))
        return 0;
    return mColours[channel];
}

// The caller must have checked the channel. The name must not point into the channel's own block,
// which is cleared before the copy starts.
void cNameColourManager::CopyName(UBYTE channel, const char* name, int available)
{
    char* block = mNames[channel];
    // Clearing all nine bytes keeps the terminator in the last one and removes the tail of a
    // longer old name.
    std::memset(block, 0, kNameBlockSize);
    // The count is tested before the character is read, so unterminated text is not read past its
    // end.
    for (int i = 0; i < kNameLength && i < available && name[i]; ++i)
        block[i] = name[i];
}

// Replaces the name without publishing it; a null name stores an empty one. SetChannelName is the
// variant that informs.
void cNameColourManager::StoreChannelName(UBYTE channel, const char* name)
{
    if (!ChannelInRange(channel, "StoreChannelName"))
        return;
    CopyName(channel, name ? name : "", kNameLength);
}

void cNameColourManager::StoreChannelColour(UBYTE channel, UBYTE colour)
{
    if (!ChannelInRange(channel, "StoreChannelColour"))
        return;
    mColours[channel] = colour;
}

// Stores and publishes a name only if it differs from the stored one.
void cNameColourManager::SetChannelName(UBYTE channel, const char* name)
{
    if (!ChannelInRange(channel, "SetChannelName"))
        return;
    if (!name)
        name = "";
    // Only eight characters count: "Kick Drum" matches a stored "Kick Dru", so nothing is written
    // or sent.
    if (std::strncmp(mNames[channel], name, kNameLength) == 0)
        return;
    CopyName(channel, name, kNameLength);
    InformOtherObjectsOfNewName(channel);
}

void cNameColourManager::SetChannelColour(UBYTE channel, UBYTE colour)
{
    if (!ChannelInRange(channel, "SetChannelColour"))
        return;
    if (mColours[channel] == colour)
        return;
    mColours[channel] = colour;
    InformOtherObjectsOfNewColour(channel);
}

// Publishes the stored name, so the block must be updated before this is called.
void cNameColourManager::InformOtherObjectsOfNewName(UBYTE channel)
{
    if (!ChannelInRange(channel, "InformOtherObjectsOfNewName"))
        return;
    mSystemMessage.mConnectionId = INVALID_CONNECTION;
    mSystemMessage.mDestination = INVALID_HANDLE;
    mSystemMessage.mMethod = UWORD(PARAMETER_BASE + channel);
    // The whole nine-byte block is sent, padding zeros included, whatever the length of the name.
    mSystemMessage.SetData(mNames[channel], kNameBlockSize);
    InformOtherObjects(mSystemMessage);
}

void cNameColourManager::InformOtherObjectsOfNewColour(UBYTE channel)
{
    if (!ChannelInRange(channel, "InformOtherObjectsOfNewColour"))
        return;
    mSystemMessage.mConnectionId = INVALID_CONNECTION;
    mSystemMessage.mDestination = INVALID_HANDLE;
    mSystemMessage.mMethod = UWORD(mFirstColourMethod + channel);
    mSystemMessage.SetLength(1);
    mSystemMessage.SetDataBufferUBYTE(mColours[channel], 0);
    InformOtherObjects(mSystemMessage);
}

// Unlike the name and colour methods, a channel out of range is ignored here without a log entry.
void cNameColourManager::SetChannelRecallFilter(UBYTE channel, bool filter)
{
    if (channel >= mChannelCount)
        return;
    mRecallFilter[channel] = filter;
}

bool cNameColourManager::GetChannelRecallFilter(UBYTE channel) const
{
    return channel < mChannelCount && mRecallFilter[channel];
}

// Dispatches the store methods first, then single names, then single colours; everything else goes
// to the base class. Single parameter writes do not look at the recall filter, and are relayed
// even if the value is unchanged.
void cNameColourManager::EntrypointMessage(cQZNetMessage& message)
{
    const UWORD method = message.mMethod;
    if (method == M_ALL_SET_CURRENT_STORE) {
        // A plain set ignores the filter: save it, clear it, restore it.
        bool* saved = new bool[mChannelCount];
        // SetStatus skips filtered channels, so the filters must be down while it runs and put
        // back afterwards, also when it rejects the block.
        for (int i = 0; i < mChannelCount; ++i) {
            saved[i] = mRecallFilter[i];
            mRecallFilter[i] = false;
        }
        SetStatus(&message);
        for (int i = 0; i < mChannelCount; ++i)
            mRecallFilter[i] = saved[i];
        delete[] saved;
        return;
    }
    if (method == M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED) {
        SetStatus(&message);
        return;
    }
    if (method == M_ALL_GET_CURRENT_STORE) {
        GetStatus(&message);
        return;
    }
    if (method >= PARAMETER_BASE && method < PARAMETER_BASE + mChannelCount) {
        const UBYTE channel = UBYTE(method - PARAMETER_BASE);
        // The message length bounds the copy because the text may lack a terminator; an empty
        // message clears the name.
        CopyName(channel, reinterpret_cast<const char*>(message.GetDataBuffer()), message.GetLength());
        InformOtherObjects(message);
        return;
    }
    if (method >= mFirstColourMethod && method < mFirstColourMethod + mChannelCount) {
        if (!message.RequireLength(1, mObjectName))
            return;
        mColours[method - mFirstColourMethod] = message.GetDataBufferUBYTE(0);
        InformOtherObjects(message);
        return;
    }
    cNetObject::EntrypointMessage(message);
}

// Sends a newly linked object the current value of the parameter it linked to, addressed to that
// object alone. A parameter outside both ranges is logged and gets no answer.
void cNameColourManager::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                         UWORD sourceMethod)
{
    if (sourceMethod >= PARAMETER_BASE && sourceMethod < PARAMETER_BASE + mChannelCount) {
        mSystemMessage.SetData(mNames[sourceMethod - PARAMETER_BASE], kNameBlockSize);
    } else if (sourceMethod >= mFirstColourMethod && sourceMethod < mFirstColourMethod + mChannelCount) {
        mSystemMessage.SetLength(1);
        mSystemMessage.SetDataBufferUBYTE(mColours[sourceMethod - mFirstColourMethod], 0);
    } else {
        QZ_ERROR("Method undefined at this level");
        return;
    }
    mSystemMessage.mConnectionId = connectionId;
    mSystemMessage.mDestination = handle;
    mSystemMessage.mMethod = destinationMethod;
    SendSystemMessage();
}

// Builds the block that SetStatus reads: version, all names, then all colours. For 32 channels the
// names start at byte 1, the colours at 289, and the length is 321.
void cNameColourManager::GetStatus(cQZNetMessage* request)
{
    mSystemMessage.SetLength(StatusLength());
    UBYTE* data = mSystemMessage.GetDataBuffer();
    data[0] = kStatusVersion;
    for (int i = 0; i < mChannelCount; ++i) {
        std::memcpy(data + 1 + kNameBlockSize * i, mNames[i], kNameBlockSize);
        data[1 + kNameBlockSize * mChannelCount + i] = mColours[i];
    }
    ReplyWithSystemMessage(*request);
}

// Applies a status block to the channels whose filter is clear. Version and length are checked
// before any channel is touched, so a rejected block changes nothing.
void cNameColourManager::SetStatus(cQZNetMessage* message)
{
    // The version byte must exist before it can be read; the full length is checked only once the
    // version is known.
    if (!message->RequireLength(1, mObjectName))
        return;
    const UBYTE version = message->GetDataBufferUBYTE(0);
    if (version != kStatusVersion) {
        QZ_ERROR("Bad version number in NameColourManager message, Version = %d", version);
        return;
    }
    // A short block would make the colours read past the message.
    if (!message->RequireLength(StatusLength(), mObjectName))
        return;
    const UBYTE* data = message->GetDataBuffer();
    for (int i = 0; i < mChannelCount; ++i) {
        if (mRecallFilter[i])
            continue;
        const char* name = reinterpret_cast<const char*>(data + 1 + kNameBlockSize * i);
        // Channels that already hold the value are passed over, so a recall causes traffic only
        // for real changes.
        if (std::strncmp(mNames[i], name, kNameLength) == 0)
            continue;
        CopyName(UBYTE(i), name, kNameLength);
        InformOtherObjectsOfNewName(UBYTE(i));
    }
    for (int i = 0; i < mChannelCount; ++i) {
        if (mRecallFilter[i])
            continue;
        const UBYTE colour = data[1 + kNameBlockSize * mChannelCount + i];
        if (colour == mColours[i])
            continue;
        mColours[i] = colour;
        InformOtherObjectsOfNewColour(UBYTE(i));
    }
}
