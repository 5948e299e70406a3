#pragma once
// One channel gang, as the engine keeps it and as the touch screen edits it:
// the members' strip type, up to sixteen member channels and which processing
// the members share. Both ends exchange it as the same 30-byte message, and the
// engine keeps it in the storage image, so its layout must not change.
#include "Common/Qt/QZTypes.h"
#include "KRX/KRXCommon/Configuration/ChannelStripType.h"
#include "KTS-Standards/ValueEncodings.h"

#include <cstring>

struct sChannelGang
{
    static constexpr int kMembers = 16;
    static constexpr int kAttributeCount = 13;
    static constexpr UBYTE kEmptySlot = 255;
    // Type byte, sixteen member slots, thirteen flags.
    static constexpr int kMessageLength = 1 + kMembers + kAttributeCount;

    // Which processing the members share, in message order.
    struct sAttributes
    {
        enum eIndex {
            eTrim = 0,
            ePolarity,
            eFilter,
            eGate,
            ePEQ,
            eCompressor,
            eGEQ,
            eReserved,
            eDelay,
            eFader,
            eMute,
            ePans,
            eRouting
        };

        bool mTrim = false;
        bool mPolarity = false;
        bool mFilter = false;
        bool mGate = false;
        bool mPEQ = false;
        bool mCompressor = false;
        bool mGEQ = false;
        bool mReserved = false;
        bool mDelay = false;
        bool mFader = true;
        bool mMute = true;
        bool mPans = false;
        bool mRouting = false;

        // Flag by message index; an index outside 0..12 reads as off and is not written.
        bool Get(int index) const
        {
            return index >= 0 && index < kAttributeCount ? this->*Members()[index] : false;
        }
        void Set(int index, bool on)
        {
            if (index >= 0 && index < kAttributeCount)
                this->*Members()[index] = on;
        }
        bool operator==(const sAttributes& other) const
        {
            for (int i = 0; i < kAttributeCount; ++i)
                if (Get(i) != other.Get(i))
                    return false;
            return true;
        }
        bool operator!=(const sAttributes& other) const { return !(*this == other); }

    private:
        using tMember = bool sAttributes::*;
        static const tMember* Members()
        {
            static const tMember kMembersInOrder[kAttributeCount] = {
                &sAttributes::mTrim,  &sAttributes::mPolarity,   &sAttributes::mFilter, &sAttributes::mGate,
                &sAttributes::mPEQ,   &sAttributes::mCompressor, &sAttributes::mGEQ,    &sAttributes::mReserved,
                &sAttributes::mDelay, &sAttributes::mFader,      &sAttributes::mMute,   &sAttributes::mPans,
                &sAttributes::mRouting};
            return kMembersInOrder;
        }
    };

    eChannelStripType mChannelStripType = eNoChannelStrip;
    UBYTE mMembers[kMembers] = {kEmptySlot, kEmptySlot, kEmptySlot, kEmptySlot, kEmptySlot, kEmptySlot,
                                kEmptySlot, kEmptySlot, kEmptySlot, kEmptySlot, kEmptySlot, kEmptySlot,
                                kEmptySlot, kEmptySlot, kEmptySlot, kEmptySlot};
    sAttributes mAttributes;

    bool Links(int attribute) const { return mAttributes.Get(attribute); }

    // The 30-byte message: type as one byte, the slots as they stand, each flag 1 or 0.
    void Pack(UBYTE* out) const
    {
        out[0] = static_cast<UBYTE>(mChannelStripType);
        std::memcpy(out + 1, mMembers, kMembers);
        for (int i = 0; i < kAttributeCount; ++i)
            out[1 + kMembers + i] = mAttributes.Get(i) ? 1 : 0;
    }
    // Reads exactly kMessageLength bytes; the caller has checked the length.
    // Any flag byte other than 0 is on (a byte other than 0 or 1 is logged).
    static sChannelGang Unpack(const UBYTE* in)
    {
        sChannelGang gang;
        gang.mChannelStripType = static_cast<eChannelStripType>(in[0]);
        std::memcpy(gang.mMembers, in + 1, kMembers);
        for (int i = 0; i < kAttributeCount; ++i)
            gang.mAttributes.Set(i, UBYTEToBool(in[1 + kMembers + i]));
        return gang;
    }
    bool operator==(const sChannelGang& other) const
    {
        return mChannelStripType == other.mChannelStripType &&
               std::memcmp(mMembers, other.mMembers, sizeof(mMembers)) == 0 && mAttributes == other.mAttributes;
    }
    bool operator!=(const sChannelGang& other) const { return !(*this == other); }
};
