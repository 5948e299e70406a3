#pragma once
// Base of every meter display: shows a level and a peak, both GAIN in 1/256 dB,
// and creates the cMeterNet that receives the levels and applies the ballistics.
#include "Common/Qt/QZTypes.h"
#include "QZNet/Core/AudioDriver.h"

class cMeterNet;

class cMeterDisplayDriverBase : public cAudioDriver
{
public:
    // Creates the cMeterNet of that name with the same settings when a name is given.
    cMeterDisplayDriverBase(const char* name, SWORD attackStep, SWORD decayStep, bool peakHold, UBYTE holdTime);
    ~cMeterDisplayDriverBase() override;

    virtual void NewMeterValueLog(SWORD level, SWORD peak) = 0;
    // Asks for the cache lines that NewMeterValueLog will read past the
    // driver's first two, which its net object has asked for already; it may
    // read only those two lines, only asks, and changes nothing.
    virtual void FetchWhatALevelReads() const {}
    virtual void SetDisplayStateToggle(bool state);
    virtual void AttackStepSet(SWORD step);
    virtual void DecayStepSet(SWORD step);

    SWORD GetAttackStep() const { return mAttackStep; }
    SWORD GetDecayStep() const { return mDecayStep; }
    cMeterNet* GetMeterNet() const;

protected:
    SWORD mAttackStep;
    SWORD mDecayStep;
};
