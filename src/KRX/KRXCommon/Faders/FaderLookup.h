#pragma once
// The fader law: which gain code each step of a 256-step fader stands for.
// Most of the travel covers the range around 0 dB; the bottom few steps cover
// the last 60 dB down to off. Step 0 is off, 196 is 0 dB, 255 is +10 dB.
// Physical motor faders and on-screen faders place themselves through it.
#include "Common/Qt/QZTypes.h"

// Entry i is the gain code of fader step i.
extern const UWORD kFaderLawGains[256];

class cFaderLookup
{
public:
    static constexpr int kNumberOfSteps = 256;
    static constexpr UBYTE kZeroDbStep = 196;

    // A lookup whose highest usable step is `highestStep` (255 reaches +10 dB,
    // 196 stops at 0 dB).
    // Constant-initialised, so lookups built at program start are usable by
    // any other object built then.
    explicit constexpr cFaderLookup(UBYTE highestStep) : mTable(kFaderLawGains), mHighestIndex(highestStep) {}

    // The smallest step whose gain is at or above `gain`; a gain above the
    // highest step's gives the highest step. So a gain just above one step's
    // entry belongs to the next step up.
    UBYTE GetFaderIndex(UWORD gain) const;
    // The gain code of a step; steps past the highest give the highest's.
    UWORD GetGain(UWORD step) const;
    UBYTE GetHighestIndex() const { return mHighestIndex; }

private:
    const UWORD* mTable;
    UBYTE mHighestIndex;
};

// The lookup over the whole table (up to +10 dB), built at program start.
extern const cFaderLookup gFaderLookupFullRange;
// The lookup that stops at 0 dB (step 196), built at program start.
extern const cFaderLookup gFaderLookupToZeroDb;
