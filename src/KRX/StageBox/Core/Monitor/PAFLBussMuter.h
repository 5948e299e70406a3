#pragma once
// What the monitor manager needs of a mixer: muting its sends into one PAFL
// bus while a point listen takes that bus over.
#include "Common/Qt/QZTypes.h"

class cPAFLBussMuter
{
public:
    virtual ~cPAFLBussMuter() = default;
    virtual void MutePAFLBuss(bool mute, UBYTE paflNumber) = 0;
};
