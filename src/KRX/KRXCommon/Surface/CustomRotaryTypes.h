#pragma once
// The surface's four custom rotaries: their ids, the functions an operator can
// give them, and one rotary's definition as the bank switcher manager and the
// touch screen exchange it.
#include "KRX/KRXCommon/Configuration/ChannelStripType.h"
#include "KRX/KRXCommon/Names/RGBLEDColours.h"

enum eCustomRotaryId : int {
    eCustomRotary1 = 0,
    eCustomRotary2 = 1,
    eCustomRotary3 = 2,
    eCustomRotary4 = 3,
};
constexpr int kNumberOfCustomRotaries = 4;

enum eCustomRotaryMode : int {
    eCustomRotaryUnused = 0,
    eCustomRotaryDirectOut = 1,
    eCustomRotarySendLevel = 2,
    eCustomRotaryHPFFrequency = 3,
    eCustomRotaryCompressorThreshold = 4,
    eCustomRotaryChannelLevel = 5,
};

struct sCustomRotaryDefinition
{
    eCustomRotaryMode mMode = eCustomRotaryUnused;
    sChannelStripKey mChannel; // the send's channel, in the send level mode
    eRGBLEDColours mColour = eRGBLEDOff;
};
