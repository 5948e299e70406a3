#pragma once
// Mixer configurations the engine and service tests build on.
#include "KRX/KRXCommon/Configuration/InputConfigurationSettings.h"
#include "KRX/KRXCommon/Configuration/MixerConfigurationSettings.h"
#include "QZNet/Core/QZNetMessage.h"

#include <vector>

inline sMixerConfigurationSettings MakeMixerConfiguration(UBYTE monoGroups, UBYTE stereoGroups, UBYTE monoFXSends,
                                                          UBYTE stereoFXSends, UBYTE monoAuxes, UBYTE stereoAuxes,
                                                          UBYTE mainMixMode, UBYTE pafls, UBYTE monoMatrices,
                                                          UBYTE stereoMatrices)
{
    sMixerConfigurationSettings c;
    c.mNumberOfMonoGroups = monoGroups;
    c.mNumberOfStereoGroups = stereoGroups;
    c.mNumberOfMonoFXSends = monoFXSends;
    c.mNumberOfStereoFXSends = stereoFXSends;
    c.mNumberOfMonoAuxes = monoAuxes;
    c.mNumberOfStereoAuxes = stereoAuxes;
    c.mMainMixMode = mainMixMode;
    c.mNumberOfPAFLs = pafls;
    c.mNumberOfMonoMatrices = monoMatrices;
    c.mNumberOfStereoMatrices = stereoMatrices;
    return c;
}

// 2 MG, 1 SG, 2 MFx, 1 SFx, 2 MA, 1 SA, LR, 1 PAFL, 2 MM, 1 SM: 20 mixes.
// 0-1 MG, 2-3 SG, 4-5 MFx, 6-7 MA, 8-9 SFx, 10-11 SA, 12-13 mains, 14-15 PAFL, 16-17 MM, 18-19 SM.
inline sMixerConfigurationSettings WorkedExampleMixerConfiguration()
{
    return MakeMixerConfiguration(2, 1, 2, 1, 2, 1, eMainMixLR, 1, 2, 1);
}

// Every one of the 64 buses carries a configured channel, 63 of them with
// their own intermediates: 44 MG, 10 MA, six mono mains, 1 PAFL, 2 MM.
inline sMixerConfigurationSettings LargestMixerConfiguration()
{
    return MakeMixerConfiguration(44, 0, 0, 0, 10, 0, eMainMix51Surround, 1, 2, 0);
}

// The message form of a mixer configuration, as the mix rack reports it: a
// length byte, then the configuration.
inline cQZNetMessage MixerConfigurationMessage(const sMixerConfigurationSettings& mixer)
{
    const UWORD length = sMixerConfigurationSettings::GetQZNetMessageLength();
    cQZNetMessage message(UWORD(length + 1));
    message.SetLength(UWORD(length + 1));
    mixer.PackQZNetMessage(message, 0);
    message.SetDataBufferUBYTE(0, length);
    return message;
}

// The message form of an input configuration with these pairs (0 to 63) stereo.
inline void FillInputPairsMessage(cQZNetMessage& message, const std::vector<int>& stereoPairs)
{
    message.SetLength(InputConfigurationCodec::kMessageSize);
    for (int pair = 0; pair < InputConfigurationCodec::kMessageSize; ++pair)
        message.SetDataBufferUBYTE(0, pair);
    for (int pair : stereoPairs)
        message.SetDataBufferUBYTE(1, pair);
}
