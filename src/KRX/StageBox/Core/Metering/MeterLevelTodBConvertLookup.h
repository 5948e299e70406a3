#pragma once
// Turns a meter level (the top 15 bits of a 24-bit peak, 0 to 32767) into
// 1/256 dB by one table read. The table follows 256 x 20 log10(level) within
// 0.3 dB and never decreases; it is built once and shared through
// gMeterTodBLookup.
#include "Common/Qt/QZTypes.h"

class cMeterLevelTodBConvertLookup
{
public:
    static constexpr int kEntries = 16384;

    // Builds the table and becomes gMeterTodBLookup.
    cMeterLevelTodBConvertLookup();
    ~cMeterLevelTodBConvertLookup();

    // 0 dB above 32767; otherwise the entry of level / 2.
    GAIN GetdBFromMeter(ULONG level) const { return level > 32767 ? GAIN(0) : mTable[level >> 1]; }
    GAIN GetEntry(int index) const { return mTable[index]; }

private:
    GAIN mTable[kEntries];

    cMeterLevelTodBConvertLookup(const cMeterLevelTodBConvertLookup&) = delete;
    cMeterLevelTodBConvertLookup& operator=(const cMeterLevelTodBConvertLookup&) = delete;
};

// The audio core's table; null while none exists.
extern cMeterLevelTodBConvertLookup* gMeterTodBLookup;
