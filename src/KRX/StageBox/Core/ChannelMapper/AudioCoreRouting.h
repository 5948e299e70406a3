#pragma once
// What the channel mapper asks of the audio core: the configurations the rack
// identity holds, the insert switches of the channels, the mutes of the mix
// external inputs and the FX units' short paths. The audio core implements it;
// the mapper holds it without owning it and works without one (nothing is
// called, every configuration reads as empty).
#include "Common/Qt/QZTypes.h"

struct sMixerConfigurationSettings;
struct sIPStereoConfigurationData;

class cAudioCoreRouting
{
public:
    virtual ~cAudioCoreRouting() = default;

    // The configurations in force, already updated when a change is announced.
    virtual const sMixerConfigurationSettings& GetMixerConfiguration() const = 0;
    virtual const sIPStereoConfigurationData& GetInputStereoConfiguration() const = 0;

    virtual void AssignInputInsert1(UBYTE input, bool assign) = 0;
    virtual void AssignInputInsert2(UBYTE input, bool assign) = 0;
    // Ignored by the core when the mix channel does not exist.
    virtual void AssignMixInsert(UBYTE mix, bool assign) = 0;
    virtual void MuteExternalInput(UBYTE mix, SWORD gain) = 0;
    virtual void UnMuteExternalInput(UBYTE mix) = 0;
    virtual void FXHasShortReturn(UBYTE unit, bool shortReturn) = 0;
    virtual void FXHasShortSend(UBYTE unit, bool shortSend) = 0;
    virtual void FXIsInserted(UBYTE unit, bool inserted) = 0;
};
