#pragma once
// What the surface channel selector asks of the processing section's
// visibility manager: switch the section's keys and rotaries on and off to
// suit the selected channel and its EQ band types.
#include "KRX/KRXCommon/ChannelMapper/AudioChannelType.h"
#include "KRX/KRXCommon/Configuration/ChannelStripType.h"

class cProcessingSurfaceVisibility
{
public:
    virtual ~cProcessingSurfaceVisibility() = default;

    virtual void UpdateSurfaceControls(eAudioChannelType type, eChannelStripType stripType, UBYTE number,
                                       SLONG lowEQBandType, SLONG highEQBandType) = 0;
};
