/*
 * Holds one encoder assignment as a value and converts it to and from its two byte forms.
 * PackMessage and FromQZNetMessage are a pair working at a running position, so several settings
 * can follow each other in one message. WriteToBBSRAM and FromBBSRAM are the matching pair for
 * stored records. The offsets in each pair must change together, or data that is already stored or
 * sent by another unit is misread.
 */
#include "KRX/KRXCommon/IPController/IPCtlrContinuousControllerSetting.h"

#include "Common/Qt/DebugTrace.h"
#include "KTS-Standards/ValueEncodings.h"
#include "QZNet/Core/QZNetMessage.h"

#include <cstring>

const char* GetIPCtlrContinuousControllerFunctionName(eIPCtlrContinuousControllerFunction function)
{
    // Indexed directly by the function code, so the order must follow the enum. The enum is
    // unsigned, which makes the one upper check below enough.
    static const char* const names[] = {"Unused",           "Input Level",     "Mix Level",
                                        "DCA Level",        "Aux Send Level",  "FX Send Level",
                                        "Matrix Send Level", "Pan",            "Aux Send Pan",
                                        "FX Send Pan",      "Matrix Send Pan", "Gain"};
    if (function > eIPCtlrCCLastFunction)
        return "";
    return names[function];
}

bool IsIPCtlrLevelFunction(eIPCtlrContinuousControllerFunction function)
{
    // Relies on the level functions being numbered without gaps from 1 to 6; a new level function
    // outside that run would not be recognised.
    return function >= eIPCtlrCCInputLevel && function <= eIPCtlrCCMatrixSendLevel;
}

cIPCtlrContinuousControllerSetting::cIPCtlrContinuousControllerSetting()
    : mFunction(eIPCtlrCCUnused), mLowLimit(kUnusedLowLimit), mHighLimit(kUnusedHighLimit), mLevelType(false)
{
}

cIPCtlrContinuousControllerSetting::cIPCtlrContinuousControllerSetting(
    eIPCtlrContinuousControllerFunction function, sChannelStripKey channelStripKey,
    sChannelStripKey receiveChannelStripKey, UWORD lowLimit, UWORD highLimit, bool levelType)
    : mFunction(function), mChannelStripKey(channelStripKey), mReceiveChannelStripKey(receiveChannelStripKey),
      mLowLimit(lowLimit), mHighLimit(highLimit), mLevelType(levelType)
{
}

cIPCtlrContinuousControllerSetting::~cIPCtlrContinuousControllerSetting() = default;

bool cIPCtlrContinuousControllerSetting::operator==(const cIPCtlrContinuousControllerSetting& other) const
{
    // The limits and the level type count too: two settings for the same function and channel with
    // different ranges are unequal.
    return mFunction == other.mFunction && mChannelStripKey == other.mChannelStripKey &&
           mReceiveChannelStripKey == other.mReceiveChannelStripKey && mLowLimit == other.mLowLimit &&
           mHighLimit == other.mHighLimit && mLevelType == other.mLevelType;
}

bool cIPCtlrContinuousControllerSetting::operator!=(const cIPCtlrContinuousControllerSetting& other) const
{
    return !(*this == other);
}

cIPCtlrContinuousControllerSetting* cIPCtlrContinuousControllerSetting::CreateNewCopy() const
{
    return new cIPCtlrContinuousControllerSetting(*this);
}

void cIPCtlrContinuousControllerSetting::SetLengthAndPackMessage(cQZNetMessage& message) const
{
    // The length must be set first, because PackMessage checks the space against it and would
    // refuse to write.
    message.SetLength(kMessageSize);
    UWORD position = 0;
    PackMessage(message, position);
}

void cIPCtlrContinuousControllerSetting::PackMessage(cQZNetMessage& message, UWORD& position) const
{
    // The sum is made in int, so a position near 65535 cannot wrap and pass the check. A second
    // setting at position 11 fits a length of 22 exactly.
    if (position + kMessageSize > message.GetLength()) {
        QZ_ERROR("Encoder setting packed past the message length %d at %d", message.GetLength(), position);
        return;
    }
    const int at = position;
    message.SetDataBufferUBYTE(kMessageVersion, at);
    message.SetDataBufferUBYTE(static_cast<UBYTE>(mFunction), at + 1);
    message.SetDataBufferUBYTE(static_cast<UBYTE>(mChannelStripKey.mType), at + 2);
    message.SetDataBufferUBYTE(mChannelStripKey.mNumber, at + 3);
    message.SetDataBufferUBYTE(static_cast<UBYTE>(mReceiveChannelStripKey.mType), at + 4);
    message.SetDataBufferUBYTE(mReceiveChannelStripKey.mNumber, at + 5);
    message.SetDataBufferUWORD(mLowLimit, at + 6);
    message.SetDataBufferUWORD(mHighLimit, at + 8);
    message.SetDataBufferUBYTE(BoolToUBYTE(mLevelType), at + 10);
    position = static_cast<UWORD>(position + kMessageSize);
}

void cIPCtlrContinuousControllerSetting::WriteToBBSRAM(UBYTE* buffer, UWORD& position, ULONG length) const
{
    UBYTE* record = buffer + position;
    // Clears the whole slot before the size check, so old bytes do not survive in a slot that is
    // too short or behind a shorter record. The caller must provide `length` writable bytes from
    // `position`.
    std::memset(record, 0, length);
    if (length < kRecordSize) {
        QZ_ERROR("Encoder setting record of %d bytes does not fit a slot of %d", kRecordSize,
                 static_cast<int>(length));
        return;
    }
    record[0] = static_cast<UBYTE>(mFunction);
    record[1] = static_cast<UBYTE>(mChannelStripKey.mType);
    record[2] = mChannelStripKey.mNumber;
    record[3] = static_cast<UBYTE>(mReceiveChannelStripKey.mType);
    record[4] = mReceiveChannelStripKey.mNumber;
    // Copied bytewise because offset 5 need not be aligned for a word; this also keeps the
    // machine's byte order, which FromBBSRAM expects.
    std::memcpy(record + 5, &mLowLimit, sizeof(UWORD));
    std::memcpy(record + 7, &mHighLimit, sizeof(UWORD));
    record[9] = BoolToUBYTE(mLevelType);
    // Moves on by the record, not by the slot: in a slot of 16 bytes the caller still has 6 to
    // skip.
    position = static_cast<UWORD>(position + kRecordSize);
}

cIPCtlrContinuousControllerSetting* cIPCtlrCCSettingUtility::FromQZNetMessage(cQZNetMessage& message,
                                                                               UWORD& position)
{
    const int at = position;
    // The version byte must be readable before it can tell how long the rest is, hence two length
    // checks.
    if (at + 1 > message.GetLength()) {
        QZ_ERROR("Encoder setting message too short: length %d, needed %d", message.GetLength(), at + 1);
        return nullptr;
    }
    const UBYTE version = message.GetDataBufferUBYTE(at);
    // Any version other than 1 is read as the 11-byte form.
    const UWORD size = version == cIPCtlrContinuousControllerSetting::kShortMessageVersion
                           ? cIPCtlrContinuousControllerSetting::kShortMessageSize
                           : cIPCtlrContinuousControllerSetting::kMessageSize;
    if (at + size > message.GetLength()) {
        QZ_ERROR("Encoder setting message too short: length %d, needed %d", message.GetLength(), at + size);
        return nullptr;
    }
    // The code is kept even when it is unknown. In the older form that is also logged, and the
    // level type stays false.
    const auto function = static_cast<eIPCtlrContinuousControllerFunction>(message.GetDataBufferUBYTE(at + 1));
    const sChannelStripKey channel(static_cast<eChannelStripType>(message.GetDataBufferUBYTE(at + 2)),
                                   message.GetDataBufferUBYTE(at + 3));
    const sChannelStripKey receive(static_cast<eChannelStripType>(message.GetDataBufferUBYTE(at + 4)),
                                   message.GetDataBufferUBYTE(at + 5));
    const UWORD lowLimit = message.GetDataBufferUWORD(at + 6);
    const UWORD highLimit = message.GetDataBufferUWORD(at + 8);
    bool levelType = false;
    if (version == cIPCtlrContinuousControllerSetting::kShortMessageVersion) {
        // The older form has no level-type byte: the function says it.
        if (function > eIPCtlrCCLastFunction)
            QZ_ERROR("Unknown CC function: %d", static_cast<int>(function));
        else
            levelType = IsIPCtlrLevelFunction(function);
    } else {
        levelType = UBYTEToBool(message.GetDataBufferUBYTE(at + 10));
    }
    // Reached only after both length checks, so the caller can read the next setting from here.
    position = static_cast<UWORD>(position + size);
    return new cIPCtlrContinuousControllerSetting(function, channel, receive, lowLimit, highLimit, levelType);
}

cIPCtlrContinuousControllerSetting* cIPCtlrCCSettingUtility::FromBBSRAM(UBYTE* buffer)
{
    // There is no length to check here: the caller must provide 10 readable bytes. A zero-filled
    // record gives the unused function with limits 0 and 0, which is not equal to a
    // default-constructed setting, whose high limit is 0xFFFF.
    UWORD lowLimit = 0;
    UWORD highLimit = 0;
    std::memcpy(&lowLimit, buffer + 5, sizeof(UWORD));
    std::memcpy(&highLimit, buffer + 7, sizeof(UWORD));
    return new cIPCtlrContinuousControllerSetting(
        static_cast<eIPCtlrContinuousControllerFunction>(buffer[0]),
        sChannelStripKey(static_cast<eChannelStripType>(buffer[1]), buffer[2]),
        sChannelStripKey(static_cast<eChannelStripType>(buffer[3]), buffer[4]), lowLimit, highLimit,
        UBYTEToBool(buffer[9]));
}
