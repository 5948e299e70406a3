#pragma once
// What the channel selectors ask of the expander status: whether an expander
// device is connected and which kind of card sits in each of its slots, to find
// the preamp or digital input object behind an expander source.
#include "KRX/StageBox/Core/ChannelMapper/ExpanderCardStatus.h"

class cCorvexDeviceStatus : public cExpanderCardStatus
{
public:
    // Device 0 or 1, card slot 0 to 3.
    virtual bool IsDeviceConnected(UBYTE device) const = 0;
    virtual bool IsDigitalInputCard(UBYTE device, UBYTE card) const = 0;
};
