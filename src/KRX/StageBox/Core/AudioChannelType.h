#pragma once
// The kinds of audio channel of the engine; what has none (an FX unit's
// listen point, for one) is kept as eAudioChannelNone.
#include "Common/Qt/QZTypes.h"

enum eAudioChannelType : ULONG {
    eAudioChannelInput = 0,
    eAudioChannelFXReturn = 1,
    eAudioChannelMix = 2,
    eAudioChannelNone = 4,
};
