#pragma once
// Channel strip types and the key that addresses one strip (type and number
// within the type, counted from 0). Shared by every part of the system that
// turns mix or input numbers into strips.
#include "Common/Qt/QZTypes.h"

enum eChannelStripType {
    eNoChannelStrip = 0,
    eInputChannelStrip = 1,
    eMonoGroupChannelStrip = 2,
    eStereoGroupChannelStrip = 3,
    eMonoAuxChannelStrip = 4,
    eStereoAuxChannelStrip = 5,
    eMonoFXSendChannelStrip = 6,
    eStereoFXSendChannelStrip = 7,
    eMainChannelStrip = 8,
    eMonoMatrixChannelStrip = 10,
    eStereoMatrixChannelStrip = 11,
    eFXReturnChannelStrip = 12,
    eDCAChannelStrip = 13,
    eMonoWedgeChannelStrip = 14,
    eStereoIEMChannelStrip = 15,
    eMIDIChannelStrip = 16,
};

// Groups, auxes, mains and matrices: the mixes with their own compressor and
// the mix mixer's controls (not the FX sends, the wedge or the IEM).
inline bool IsProcessedMixChannelStrip(int type)
{
    switch (type) {
    case eMonoGroupChannelStrip:
    case eStereoGroupChannelStrip:
    case eMonoAuxChannelStrip:
    case eStereoAuxChannelStrip:
    case eMainChannelStrip:
    case eMonoMatrixChannelStrip:
    case eStereoMatrixChannelStrip: return true;
    default: return false;
    }
}

struct sChannelStripKey
{
    eChannelStripType mType = eNoChannelStrip;
    UBYTE mNumber = 0;

    sChannelStripKey() = default;
    sChannelStripKey(eChannelStripType type, UBYTE number) : mType(type), mNumber(number) {}
    bool operator==(const sChannelStripKey& other) const
    {
        return mType == other.mType && mNumber == other.mNumber;
    }
    bool operator!=(const sChannelStripKey& other) const { return !(*this == other); }
};
