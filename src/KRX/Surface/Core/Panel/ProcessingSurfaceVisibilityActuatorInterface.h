#pragma once
#include "Common/Qt/QZTypes.h"

// What the processing-section visibility decides: each group of controls on
// or off. The actuator carries it out on the boards.
class cProcessingSurfaceVisibilityActuatorInterface
{
public:
    virtual ~cProcessingSurfaceVisibilityActuatorInterface() = default;
    virtual void EnableSwitchLEDPEQControls(bool on) = 0;
    virtual void EnableRotaryPEQControls(bool on) = 0;
    virtual void EnablePEQLFWidthControl(bool on) = 0;
    virtual void EnablePEQLFGainControl(bool on) = 0;
    virtual void EnablePEQHFWidthControl(bool on) = 0;
    virtual void EnablePEQHFGainControl(bool on) = 0;
    virtual void EnableSwitchLEDPreAmpControls(bool on) = 0;
    virtual void EnableSwitchLEDPreAmpTrimControls(bool on) = 0;
    virtual void EnableRotaryPreAmpGainControl(bool on) = 0;
    virtual void EnableRotaryPreAmpTrimControl(bool on) = 0;
    virtual void EnableSwitchLEDHPFControls(bool on) = 0;
    virtual void EnableRotaryHPFControls(bool on) = 0;
    virtual void EnableSwitchLEDLPFControls(bool on) = 0;
    virtual void EnableRotaryLPFControls(bool on) = 0;
};

// Whether a channel's source has a mic preamp or a trim, as the surface's
// channel mapper discovery tells from the patch (channel types as the engine
// counts them: 0 input, 1 FX return, 2 mix).
class cProcessingChannelSources
{
public:
    virtual ~cProcessingChannelSources() = default;
    virtual bool HasChannelGotMicPre(int audioChannelType, UBYTE channel) = 0;
    virtual bool HasChannelGotTrim(int audioChannelType, UBYTE channel) = 0;
};
