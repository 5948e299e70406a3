/*
 * Carries out on/off decisions for the processing section: a rotary call switches the control on
 * the board and then tells the matching LED ring, while a key-LED call goes to the board alone.
 * Either board driver may be null, and the rings are told even without a rotary driver. The rings
 * are parameters numbered from PARAMETER_BASE, which the constructor links by name after it has
 * put the boards in their starting state. A caller wanting single PEQ controls off has to make the
 * PEQ group call first, because that call sets every PEQ ring.
 */
#include "KRX/Surface/Core/Panel/ProcessingSurfaceVisibilityActuator.h"

#include "KRX/Surface/Core/Panel/RotaryUSBDriver.h"
#include "KRX/Surface/Core/Panel/SwitchLEDUSBDriver.h"
#include "QZNet/Core/ParameterLinkingCommand.h"
#include "QZNet/Core/QZNetMethods.h"

namespace ProcessingSurfaceVisibilityActuatorLocal {
// The values are offsets from PARAMETER_BASE and follow the order of kRingNames, so moving an
// entry in one list alone would light the wrong ring. The PEQ rings have to stay together at the
// end, because EnableRotaryPEQControls runs from eLFGainRing (4) up to the last ring.
enum eRing : UBYTE {
    ePreAmpGainRing, ePreAmpTrimRing, eHPFRing, eLPFRing, eLFGainRing, eLFFreqRing, eLFWidthRing,
    eLMGainRing, eLMFreqRing, eLMWidthRing, eHMGainRing, eHMFreqRing, eHMWidthRing,
    eHFGainRing, eHFFreqRing, eHFWidthRing
};
} // namespace ProcessingSurfaceVisibilityActuatorLocal

// Entry i names the ring that parameter PARAMETER_BASE + i is linked to: entry 5 is the LF
// frequency ring because eLFFreqRing is 5.
const char* const cProcessingSurfaceVisibilityActuator::kRingNames[kRings] = {
    "Control Surface Preamp Gain Rotary LED", "Control Surface Preamp Trim Rotary LED",
    "Control Surface HPF Freq Rotary LED",    "Control Surface LPF Freq Rotary LED",
    "Control Surface LF Gain Rotary LED",     "Control Surface LF Freq Rotary LED",
    "Control Surface LF Width Rotary LED",    "Control Surface LM Gain Rotary LED",
    "Control Surface LM Freq Rotary LED",     "Control Surface LM Width Rotary LED",
    "Control Surface HM Gain Rotary LED",     "Control Surface HM Freq Rotary LED",
    "Control Surface HM Width Rotary LED",    "Control Surface HF Gain Rotary LED",
    "Control Surface HF Freq Rotary LED",     "Control Surface HF Width Rotary LED",
};

cProcessingSurfaceVisibilityActuator::cProcessingSurfaceVisibilityActuator(cSwitchLEDUSBDriver* switchLEDDriver,
                                                                           cRotaryUSBDriver* rotaryDriver)
    : cNetObject(kObjectName, kRings, false, false), mSwitchLEDDriver(switchLEDDriver), mRotaryDriver(rotaryDriver)
{
    // Nothing is selected yet: the channel-dependent controls start off. The
    // LPF controls are left as they are, and no ring is told.
    if (mSwitchLEDDriver) {
        mSwitchLEDDriver->EnablePreAmpControls(false);
        mSwitchLEDDriver->EnablePreAmpTrimControls(false);
        mSwitchLEDDriver->EnableHPFControls(false);
        mSwitchLEDDriver->EnablePEQControls(false);
    }
    // The boards are called directly here; this class's own rotary methods would also inform the
    // rings, which have no links until CreateAssignments below.
    if (mRotaryDriver) {
        mRotaryDriver->EnablePreAmpGainControl(false);
        mRotaryDriver->EnablePreAmpTrimControl(false);
        mRotaryDriver->EnableHPFControls(false);
        mRotaryDriver->EnablePEQControls(false);
    }
    CreateAssignments();
}

cProcessingSurfaceVisibilityActuator::~cProcessingSurfaceVisibilityActuator() { Unregister(); }

void cProcessingSurfaceVisibilityActuator::CreateAssignments()
{
    for (int i = 0; i < kRings; ++i)
        CreateAssignmentsUtility(kObjectName, static_cast<UWORD>(PARAMETER_BASE + i), kRingNames[i], PARAMETER_BASE,
                                 false, 0, 0);
}

void cProcessingSurfaceVisibilityActuator::LightLED(UBYTE index, bool on)
{
    // An index of 16 or more would name a parameter beyond the sixteen this object was built with,
    // so it is dropped without a message.
    if (index >= kRings)
        return;
    const UBYTE value = on ? 1 : 0;
    InformBytes(static_cast<UWORD>(PARAMETER_BASE + index), &value, 1);
}

// The key-LED methods send nothing to the rings; the rotary method of the same group has to be
// called as well for the two to agree.
void cProcessingSurfaceVisibilityActuator::EnableSwitchLEDPEQControls(bool on)
{
    if (mSwitchLEDDriver)
        mSwitchLEDDriver->EnablePEQControls(on);
}

void cProcessingSurfaceVisibilityActuator::EnableSwitchLEDPreAmpControls(bool on)
{
    if (mSwitchLEDDriver)
        mSwitchLEDDriver->EnablePreAmpControls(on);
}

void cProcessingSurfaceVisibilityActuator::EnableSwitchLEDPreAmpTrimControls(bool on)
{
    if (mSwitchLEDDriver)
        mSwitchLEDDriver->EnablePreAmpTrimControls(on);
}

void cProcessingSurfaceVisibilityActuator::EnableSwitchLEDHPFControls(bool on)
{
    if (mSwitchLEDDriver)
        mSwitchLEDDriver->EnableHPFControls(on);
}

void cProcessingSurfaceVisibilityActuator::EnableSwitchLEDLPFControls(bool on)
{
    if (mSwitchLEDDriver)
        mSwitchLEDDriver->EnableLPFControls(on);
}

void cProcessingSurfaceVisibilityActuator::EnableRotaryPreAmpGainControl(bool on)
{
    // The null check covers the board call only: the ring is informed in either case, so the
    // parameter follows the decision even with no board driver.
    if (mRotaryDriver)
        mRotaryDriver->EnablePreAmpGainControl(on);
    LightLED(ProcessingSurfaceVisibilityActuatorLocal::ePreAmpGainRing, on);
}

void cProcessingSurfaceVisibilityActuator::EnableRotaryPreAmpTrimControl(bool on)
{
    if (mRotaryDriver)
        mRotaryDriver->EnablePreAmpTrimControl(on);
    LightLED(ProcessingSurfaceVisibilityActuatorLocal::ePreAmpTrimRing, on);
}

void cProcessingSurfaceVisibilityActuator::EnableRotaryHPFControls(bool on)
{
    if (mRotaryDriver)
        mRotaryDriver->EnableHPFControls(on);
    LightLED(ProcessingSurfaceVisibilityActuatorLocal::eHPFRing, on);
}

void cProcessingSurfaceVisibilityActuator::EnableRotaryLPFControls(bool on)
{
    if (mRotaryDriver)
        mRotaryDriver->EnableLPFControls(on);
    LightLED(ProcessingSurfaceVisibilityActuatorLocal::eLPFRing, on);
}

void cProcessingSurfaceVisibilityActuator::EnableRotaryPEQControls(bool on)
{
    if (mRotaryDriver)
        mRotaryDriver->EnablePEQControls(on);
    // Sets rings 4 to 15, three for each of four bands. The frequency rings are reached only here,
    // as the single-control methods below cover just LF and HF gain and width. Calling this with
    // true after EnablePEQLFGainControl(false) would light ring 4 again.
    for (UBYTE ring = ProcessingSurfaceVisibilityActuatorLocal::eLFGainRing; ring < kRings; ++ring)
        LightLED(ring, on);
}

// Changes ring 4 alone; the LF frequency and width rings keep what the last group or width call
// gave them.
void cProcessingSurfaceVisibilityActuator::EnablePEQLFGainControl(bool on)
{
    if (mRotaryDriver)
        mRotaryDriver->EnablePEQLFGainControl(on);
    LightLED(ProcessingSurfaceVisibilityActuatorLocal::eLFGainRing, on);
}

void cProcessingSurfaceVisibilityActuator::EnablePEQLFWidthControl(bool on)
{
    if (mRotaryDriver)
        mRotaryDriver->EnablePEQLFWidthControl(on);
    LightLED(ProcessingSurfaceVisibilityActuatorLocal::eLFWidthRing, on);
}

void cProcessingSurfaceVisibilityActuator::EnablePEQHFGainControl(bool on)
{
    if (mRotaryDriver)
        mRotaryDriver->EnablePEQHFGainControl(on);
    LightLED(ProcessingSurfaceVisibilityActuatorLocal::eHFGainRing, on);
}

// Changes ring 15 alone, so a band can lose its width while its gain and frequency rings stay lit.
void cProcessingSurfaceVisibilityActuator::EnablePEQHFWidthControl(bool on)
{
    if (mRotaryDriver)
        mRotaryDriver->EnablePEQHFWidthControl(on);
    LightLED(ProcessingSurfaceVisibilityActuatorLocal::eHFWidthRing, on);
}
