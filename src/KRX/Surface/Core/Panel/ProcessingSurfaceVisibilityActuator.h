#pragma once
// "Surface Processing Visibilty Actuator" (spelled so): switches the
// processing section's key LEDs and rotaries on the boards and lights or
// darkens the rotaries' LED rings through its sixteen ring parameters.
#include "KRX/Surface/Core/Panel/ProcessingSurfaceVisibilityActuatorInterface.h"
#include "QZNet/Core/NetObject.h"

class cRotaryUSBDriver;
class cSwitchLEDUSBDriver;

class cProcessingSurfaceVisibilityActuator : public cProcessingSurfaceVisibilityActuatorInterface, public cNetObject
{
public:
    static constexpr const char* kObjectName = "Surface Processing Visibilty Actuator";
    static constexpr int kRings = 16;
    static const char* const kRingNames[kRings];

    cProcessingSurfaceVisibilityActuator(cSwitchLEDUSBDriver* switchLEDDriver, cRotaryUSBDriver* rotaryDriver);
    ~cProcessingSurfaceVisibilityActuator() override;

    void CreateAssignments();
    // Lights (true) or darkens ring `index`.
    void LightLED(UBYTE index, bool on);

    void EnableSwitchLEDPEQControls(bool on) override;
    void EnableRotaryPEQControls(bool on) override;
    void EnablePEQLFWidthControl(bool on) override;
    void EnablePEQLFGainControl(bool on) override;
    void EnablePEQHFWidthControl(bool on) override;
    void EnablePEQHFGainControl(bool on) override;
    void EnableSwitchLEDPreAmpControls(bool on) override;
    void EnableSwitchLEDPreAmpTrimControls(bool on) override;
    void EnableRotaryPreAmpGainControl(bool on) override;
    void EnableRotaryPreAmpTrimControl(bool on) override;
    void EnableSwitchLEDHPFControls(bool on) override;
    void EnableRotaryHPFControls(bool on) override;
    void EnableSwitchLEDLPFControls(bool on) override;
    void EnableRotaryLPFControls(bool on) override;

private:
    cSwitchLEDUSBDriver* mSwitchLEDDriver;
    cRotaryUSBDriver* mRotaryDriver;
};
