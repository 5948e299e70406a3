#pragma once
// The fader laws of the FX forms: the bottom panel of the FX form reaches
// +10 dB, the FX insert control form, the compressor form and the pitch
// doubler's controls stop at 0 dB.
#include "KRX/KRXCommon/Faders/FaderLookup.h"

static constexpr cFaderLookup FADER_LOOKUP_255(255);
static constexpr cFaderLookup FADER_LOOKUP_196(196);
