#pragma once
// What a meter display driver feeds: a level and a peak, both GAIN (1/256 dB,
// -32767 minus infinity), arriving on the network's delivery thread.
#include "Common/Qt/QZTypes.h"

class cMeterDriverBase
{
public:
    virtual ~cMeterDriverBase() {}
    virtual void NewMeterValueLog(GAIN level, GAIN peak) = 0;
    // Asks for the cache lines that NewMeterValueLog will read past the line
    // of this object's virtual table pointer and the one after, which the
    // caller knows are asked for already; it only asks, and changes nothing.
    virtual void FetchWhatALevelReads() const {}
    virtual void SetDisplayStateToggle(bool) {}
    virtual void SetName(const char* name) = 0;
    // True when the meter wants the values without ballistics.
    virtual bool UseDisplayValueNoBallistics() = 0;
};
