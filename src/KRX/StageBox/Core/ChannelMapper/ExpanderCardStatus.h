#pragma once
// What the channel mapper asks of the expander status: which card sits in a
// slot of an expander device. The expander status manager implements it.
#include "Common/Qt/QZTypes.h"

class cExpanderCardStatus
{
public:
    virtual ~cExpanderCardStatus() = default;

    // Device 0 or 1, card slot 0 to 3.
    virtual bool IsAnalogueInputCard(UBYTE device, UBYTE card) const = 0;
};
