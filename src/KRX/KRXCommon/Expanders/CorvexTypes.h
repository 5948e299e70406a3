#pragma once
// What the expander link, its net object and the status managers share: the
// card types of an expander's slots, the output rates of its digital output
// cards and the record of one discovered expander.
#include "Common/Qt/QZTypes.h"

// A 48-bit Ethernet address in the low six bytes.
using cMacAddress = unsigned long long;

enum eCorvexCardType : UBYTE {
    eCorvexCardNotFitted = 0,
    eCorvexCardMicIn = 1,
    eCorvexCardLineOut = 2,
    eCorvexCardDigitalIn = 3,
    eCorvexCardDigitalOut = 4,
    eCorvexCardMicInQev = 5,
    eCorvexCardLineOutQev = 6,
    eCorvexCardTypes = 7,
};

// The sample rate of an expander digital output, as the output objects store
// it; 3 is the default.
enum eDigitalOutputSampleRate : SLONG {
    eDigitalOutputSampleRate0 = 0,
    eDigitalOutputSampleRate1 = 1,
    eDigitalOutputSampleRate2 = 2,
    eDigitalOutputSampleRate3 = 3,
};

namespace CorvexLayout {
constexpr UBYTE kPorts = 2;
constexpr UBYTE kSlotsPerDevice = 4;
constexpr UBYTE kCardBlocks = kPorts * kSlotsPerDevice;
constexpr UBYTE kAnalogueInputs = 64;   // 8 per card block
constexpr UBYTE kDigitalChannels = 32;  // 4 per card block, each way
constexpr UBYTE kStereoPairs = 20;
constexpr UBYTE kNoDevice = 255;
} // namespace CorvexLayout

struct sDiscoveredCorvexDevice {
    enum eUpdateState : SLONG { eUpdateNone = 0, eUpdateEntering = 1, eUpdateComplete = 2, eUpdateFailed = 3 };

    cMacAddress mMacAddress = 0;
    bool mPresent = false;
    UBYTE mDeviceType = CorvexLayout::kNoDevice;
    UBYTE mId = 0;
    UBYTE mPort = 0;
    UBYTE mLink = CorvexLayout::kNoDevice;
    SLONG mTimeSinceHeard = 0; // ms
    SLONG mUpdateState = eUpdateNone;
    bool mLocked = false;
    bool mPSU1Good = false;
    bool mPSU2Good = false;
    bool mLinkA = false;
    bool mLinkB = false;
    bool mFlag2 = false;
    bool mFlag3 = false;
    UBYTE mCardType[CorvexLayout::kSlotsPerDevice] = {};
};
