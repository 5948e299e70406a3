#pragma once
// A soft-rotary page as the surface's soft rotaries control manager keeps it
// and sends it: an upper and a lower block of fourteen one-byte fields. The
// touch screen's East panel and its setup read and send the same pages.
#include "Common/Qt/QZTypes.h"
#include "KRX/KRXCommon/Configuration/ChannelStripType.h"
#include "QZNet/Core/QZNetMessage.h"

enum eSoftRotaryBlockType {
    eSoftRotaryBlockNone = 0,
    eSoftRotaryBlockGateUpper = 1,
    eSoftRotaryBlockGateLower = 2,
    eSoftRotaryBlockCompressorUpper = 3,
    eSoftRotaryBlockCompressorLower = 4,
    eSoftRotaryBlockFXUpper = 5,
    eSoftRotaryBlockFXLower = 6,
    eSoftRotaryBlockSendLevels = 7,
    eSoftRotaryBlockScene = 8,
};

enum eSoftRotaryBlockBehaviour {
    eSoftRotaryChannelLocked = 0,
    eSoftRotaryFollowSel = 1,
    eSoftRotaryFollowMix = 2,
};

// One block of three rotaries, its fourteen fields in message order: type,
// behaviour, locked channel type and number, FX unit, the three rotaries'
// channel strip keys (type, number) and the three rotaries' colours.
struct sSoftControlBlock {
    static constexpr int kNumberOfFields = 14;
    static constexpr int kStorageSize = 4 * kNumberOfFields;
    enum eField {
        eBlockType = 0,
        eBehaviour = 1,
        eLockedStripType = 2,
        eLockedNumber = 3,
        eFXUnit = 4,
        eSend1ChannelStripType = 5,
        eSend1ChannelNumber = 6,
        eLEDColour1 = 11,
    };
    UBYTE mFields[kNumberOfFields] = {};

    UBYTE Field(eField field) const { return mFields[field]; }
    sChannelStripKey LockedChannel() const
    {
        return sChannelStripKey(eChannelStripType(mFields[eLockedStripType]), mFields[eLockedNumber]);
    }
    // The send channel and LED colour of rotary 0..2.
    sChannelStripKey SendChannel(int rotary) const
    {
        return sChannelStripKey(eChannelStripType(mFields[eSend1ChannelStripType + 2 * rotary]),
                                mFields[eSend1ChannelNumber + 2 * rotary]);
    }
    UBYTE LEDColour(int rotary) const { return mFields[eLEDColour1 + rotary]; }

    bool operator==(const sSoftControlBlock& other) const
    {
        for (int f = 0; f < kNumberOfFields; ++f)
            if (mFields[f] != other.mFields[f])
                return false;
        return true;
    }
    bool operator!=(const sSoftControlBlock& other) const { return !(*this == other); }

    // The fields holding a channel strip type: a retired type 9 from a message is read as 8 (Main).
    static constexpr int kStripTypeFields[] = {2, 5, 7, 9};

    void Pack(cQZNetMessage& message, UWORD& position) const
    {
        for (UBYTE field : mFields)
            message.SetDataBufferUBYTE(field, position++);
    }
    static sSoftControlBlock Unpack(const cQZNetMessage& message, UWORD& position)
    {
        sSoftControlBlock block;
        for (UBYTE& field : block.mFields)
            field = message.GetDataBufferUBYTE(position++);
        for (int f : kStripTypeFields)
            if (block.mFields[f] == 9)
                block.mFields[f] = eMainChannelStrip;
        return block;
    }
};

// An upper block followed by a lower one.
struct sSoftPage {
    static constexpr int kMessageSize = 2 * sSoftControlBlock::kNumberOfFields;
    static constexpr int kStorageSize = 2 * sSoftControlBlock::kStorageSize;
    sSoftControlBlock mUpper;
    sSoftControlBlock mLower;

    bool operator==(const sSoftPage& other) const { return mUpper == other.mUpper && mLower == other.mLower; }
    bool operator!=(const sSoftPage& other) const { return !(*this == other); }
};
