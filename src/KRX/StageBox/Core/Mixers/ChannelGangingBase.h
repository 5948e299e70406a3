#pragma once
// Channel gangs as the input and mix mixers see them: which gang a channel is
// in and what the gang links. The rack's channel-ganging object implements the
// look-ups; the mixers register themselves here so that linking a gang can copy
// fader, mute, pans and routing between its members.
#include "Common/Qt/QZTypes.h"
#include "KRX/KRXCommon/Configuration/ChannelGang.h"

class cInputMixer;
class cMixMixer;

class cChannelGangingBase
{
public:
    virtual ~cChannelGangingBase() = default;

    virtual bool IsInputInGang(UBYTE input) const = 0;
    virtual UBYTE GetInputGangNumber(UBYTE input) const = 0;
    virtual bool IsMixInGang(UBYTE bus) const = 0;
    virtual UBYTE GetMixGangNumber(UBYTE bus) const = 0;
    // Null for a gang number above 15.
    virtual const sChannelGang* GetGang(UBYTE gang) const = 0;

    void SetInputMixer(cInputMixer* mixer) { mInputMixer = mixer; }
    void SetMixMixer(cMixMixer* mixer) { mMixMixer = mixer; }
    cInputMixer* GetInputMixer() const { return mInputMixer; }
    cMixMixer* GetMixMixer() const { return mMixMixer; }

protected:
    cInputMixer* mInputMixer = nullptr;
    cMixMixer* mMixMixer = nullptr;
};
