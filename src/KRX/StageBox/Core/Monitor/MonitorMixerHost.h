#pragma once
// What the monitor mixer needs of the object that arbitrates PAFL (the DCA
// object): whether a bus's PFL trim applies, and a place to register so that
// it is called back when PAFL activity or AFL modes change.
#include "Common/Qt/QZTypes.h"

class cMonitorMixer;

class cMonitorMixerHost
{
public:
    virtual ~cMonitorMixerHost() = default;
    virtual bool IsPFLTrimActive(UBYTE paflNumber) = 0;
    virtual void SetMonitorMixer(cMonitorMixer* mixer) = 0;
};
