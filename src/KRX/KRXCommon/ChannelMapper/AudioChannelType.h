#pragma once
// The kinds of audio channel of the engine: what side chains are routed
// between and what a listen point belongs to; what has none (an FX unit's
// listen point, for one) is kept as eAudioChannelNone.
#include "Common/Qt/QZTypes.h"

enum eAudioChannelType : SLONG {
    eAudioChannelInput = 0,
    eAudioChannelFXReturn = 1,
    eAudioChannelMix = 2,
    eAudioChannelMonitor = 3,
    eAudioChannelNone = 4,
};
