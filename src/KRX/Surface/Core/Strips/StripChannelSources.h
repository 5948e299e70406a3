#pragma once
// What the strips ask of the surface's patch mirror: where an input channel
// and a mix's external input are patched from, and which cards the two
// expander links (the surface's own and the mix rack's) carry. The channel
// mapper discovery implements it; with none, every input reads unpatched.
#include "KRX/KRXCommon/ChannelMapper/AudioSource.h"

class cStripChannelSources
{
public:
    enum eExpanderCard { eExpanderCardNone, eExpanderCardAnalogueInput, eExpanderCardDigitalInput, eExpanderCardOther };

    virtual ~cStripChannelSources() = default;
    virtual sAudioSource GetInputChannelSource(UBYTE channel) const = 0;
    virtual sAudioSource GetExternalAudioSourceFromMixNumber(UBYTE mix) const = 0;
    // `surface`: the surface's own expander link, else the mix rack's.
    virtual bool IsExpanderDeviceConnected(bool surface, UBYTE device) const = 0;
    virtual eExpanderCard GetExpanderCard(bool surface, UBYTE device, UBYTE slot) const = 0;
};
