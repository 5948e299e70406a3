/*
 * Creates the net object of a meter display and keeps the display's own copy of the attack and
 * decay steps.
 */
#include "QZNet/Core/MeterDisplayDriverBase.h"

#include "QZNet/Core/MeterNet.h"

cMeterDisplayDriverBase::cMeterDisplayDriverBase(const char* name, SWORD attackStep, SWORD decayStep, bool peakHold,
                                                 UBYTE holdTime)
    : mAttackStep(attackStep), mDecayStep(decayStep)
{
    if (name)
        mAudioObject = new cMeterNet(name, this, attackStep, decayStep, peakHold, holdTime);
}

cMeterDisplayDriverBase::~cMeterDisplayDriverBase()
{
    DestroyAudioObject();
}

void cMeterDisplayDriverBase::SetDisplayStateToggle(bool) {}

void cMeterDisplayDriverBase::AttackStepSet(SWORD step)
{
    // Only the display's copy changes here. The net object sets its own step before it calls this,
    // so a direct call leaves the ballistics as they were.
    mAttackStep = step;
}

void cMeterDisplayDriverBase::DecayStepSet(SWORD step)
{
    mDecayStep = step;
}

cMeterNet* cMeterDisplayDriverBase::GetMeterNet() const
{
    return static_cast<cMeterNet*>(mAudioObject);
}
