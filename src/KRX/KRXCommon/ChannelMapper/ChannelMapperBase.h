#pragma once
// The common base of the channel maps: the mix rack's channel mapper (the patch
// bays) and the surface's mirror of it. It holds the mixer configuration in
// force and pointers to the source tables that the derived map owns, and
// answers the questions both sides ask about mix buses as audio sources.
#include "KRX/KRXCommon/ChannelMapper/AudioSource.h"
#include "KRX/KRXCommon/Configuration/MixerConfigurationSettings.h"
#include "QZNet/Core/NetObject.h"

class cChannelMapperBase : public cNetObject
{
public:
    // The source tables the base reads; the derived map owns up to 21.
    enum eSourceTable {
        eInputChannelSources = 0,
        eMonoGroupSources = 1,
        eStereoGroupSources = 2,
        eMonoAuxSources = 3,
        eStereoAuxSources = 4,
        eMainSources = 5,
        eMonoMatrixSources = 6,
        eStereoMatrixSources = 7,
        kNumberOfSourceTables = 21
    };
    static constexpr int kInputChannels = 128;
    static constexpr int kMainSources = 6;

    cChannelMapperBase(const char* name, UWORD numberOfParameters, bool scanned);
    ~cChannelMapperBase() override;

    bool ValidateMixTypeAndNumber(const sAudioSource& source) const;
    // No range check: callers validate first.
    UBYTE GetNumberOfMixChannel(const sAudioSource& source) const;
    sAudioSource GetExternalAudioSourceFromMixNumber(UBYTE mix) const;
    static eAudioSourceType TranslateChannelStripTypeToAudioSourceType(eChannelStripType type);
    sAudioSource GetInputChannelSource(UBYTE channel) const;

    const sMixerConfigurationSettings& GetMixerConfiguration() const { return mMixerConfiguration; }

protected:
    // First mix number of each kind in the mix-number layout.
    UBYTE MonoGroupStart() const;
    UBYTE StereoGroupStart() const;
    UBYTE MonoFXStart() const;
    UBYTE MonoAuxStart() const;
    UBYTE StereoFXStart() const;
    UBYTE StereoAuxStart() const;
    UBYTE MainStart() const;
    UBYTE PAFLStart() const;
    UBYTE MonoMatrixStart() const;
    UBYTE StereoMatrixStart() const;

    // An entry of a table; no source (logged) when the derived map has not set the table.
    sAudioSource TableEntry(eSourceTable table, int index) const;

    sMixerConfigurationSettings mMixerConfiguration;
    sAudioSource* mSourceTables[kNumberOfSourceTables];
};
