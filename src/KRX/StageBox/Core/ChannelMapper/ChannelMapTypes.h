#pragma once
// The channel map of the mix rack's audio router: the numbered ports (router
// blocks), the record that says what one destination slot reads, and the rows
// of the sequence RAM that lay the slots out port by port.
#include "Common/Qt/QZTypes.h"

enum eChannelMapperPorts : UBYTE {
    eMapperPortMixer = 0,
    eMapperPortInputProcessor = 1,
    eMapperPortMixProcessor = 2,
    eMapperPortDelayUnit = 3,
    eMapperPortUnused4 = 4,
    eMapperPortLocalSockets = 5,
    eMapperPortIOModule1 = 6,
    eMapperPortIOModule2 = 7,
    eMapperPortIOModule3 = 8,
    eMapperPortNetwork = 9,
    eMapperPortSignalGenerator = 10,
    eMapperPortDynamics = 12,
    eMapperPortFX = 13,
    eMapperPortExpander = 14,
    eMapperPortMonitorDSP = 15,
    eMapperPortSilent = 16,
};

// One destination slot: the port and address it reads, its coefficient entry
// (0 = +1.0, 1 = -1.0, socket gains above), polarity and mute.
struct sChannelMap
{
    UWORD mCoefficientIndex = 0;
    UBYTE mMute = 1;
    UBYTE mPolarity = 0;
    UBYTE mPortNumber = 0;
    UWORD mAddress = 0;
    UBYTE mChanged = 0;

    bool SameRouting(const sChannelMap& other) const
    {
        return mCoefficientIndex == other.mCoefficientIndex && mMute == other.mMute &&
               mPolarity == other.mPolarity && mPortNumber == other.mPortNumber && mAddress == other.mAddress;
    }
};

// A block of sources inside a port.
struct sInputSource
{
    UWORD mPortNumber;
    UWORD mBaseAddress;
    UWORD mNumberOfElements;
};

// One row of the sequence RAM: `count` destinations of `port` from `base`, `stride` apart.
struct sSequenceRAMRow
{
    UBYTE mPort;
    UBYTE mPad0;
    UWORD mBase;
    UWORD mCount;
    UBYTE mStride;
    UBYTE mPad1;
};

// One entry of the coefficient table: signed 4.27 fixed point.
struct sChannelMapCoefficient
{
    UBYTE mChanged;
    SLONG mCoefficient;
};
