/*
 * Builds the mixer object and translates its gains into FPGA coefficients, choosing for each
 * source bus the point its sends are taken from. The constructor fills mMixSourcePoint before it
 * creates cMixMixer, because the mixer receives this driver while the driver is still being
 * constructed. Later gain calls read that table, so a changed source point reaches the FPGA only
 * with the next SetMatrixGain for that bus.
 */
#include "KRX/StageBox/Core/Mixers/MixMixerDriver.h"

#include "KRX/StageBox/Core/FPGAMixProc.h"
#include "KRX/StageBox/Core/Mixers/InputMixerDriver.h"
#include "KRX/StageBox/Core/Mixers/MixMixer.h"

cMixMixerDriver::cMixMixerDriver(cNonVolatileStorageManager& storage, cDCALevelsAndMutes* dca,
                                 cChannelGangingBase* ganging, const cStageBoxSceneSafesOrRecallFilter& recallFilter,
                                 const cStageBoxSceneSafesOrRecallFilter& updateFilter, cFPGAMixer* fpgaMixer,
                                 cFPGAMixProc* fpgaMixProc, const sMixerConfigurationSettings& mixerConfiguration)
    : mFPGAMixer(fpgaMixer), mFPGAMixProc(fpgaMixProc)
{
    for (eMixMixSendSourceIndex& point : mMixSourcePoint)
        point = eMixSendSource2;
    mAudioObject = new cMixMixer(storage, this, mixerConfiguration, dca, ganging, recallFilter, updateFilter);
}

cMixMixerDriver::~cMixMixerDriver()
{
    DestroyAudioObject();
}

cMixMixer* cMixMixerDriver::GetMixMixer() const
{
    return static_cast<cMixMixer*>(mAudioObject);
}

void cMixMixerDriver::SetMixSourcePoint(const sMixerConfigurationSettings& configuration)
{
    // A stereo group takes two buses: 4 mono and 2 stereo groups give 8, so buses 0 to 7 use
    // eMixSendSource3 and the rest eMixSendSource2.
    const int groups = configuration.mNumberOfMonoGroups + 2 * configuration.mNumberOfStereoGroups;
    for (int bus = 0; bus < kBuses; ++bus)
        mMixSourcePoint[bus] = bus < groups ? eMixSendSource3 : eMixSendSource2;
}

void cMixMixerDriver::SetMixSourcePoint(UBYTE bus, UBYTE, bool group)
{
    if (bus < kBuses)
        mMixSourcePoint[bus] = group ? eMixSendSource3 : eMixSendSource2;
}

void cMixMixerDriver::SetMatrixGain(UBYTE source, UBYTE destination, GAIN gain, UBYTE polarity)
{
    // Without an FPGA mixer, or for a source beyond the table, nothing is written.
    if (mFPGAMixer && source < kBuses)
        mFPGAMixer->SetMixMixCoefficient(source, destination, cInputMixerDriver::GainToCoefficient(gain, polarity),
                                         mMixSourcePoint[source]);
}

void cMixMixerDriver::SetMixGain(UBYTE bus, GAIN gain, UBYTE polarity)
{
    if (mFPGAMixProc)
        mFPGAMixProc->SetMixDirectOutCoefficient(bus, cInputMixerDriver::GainToCoefficient(gain, polarity) * 4);
}

void cMixMixerDriver::NewMixerConfiguration(const sMixerConfigurationSettings& configuration)
{
    if (cMixMixer* mixer = GetMixMixer())
        mixer->NewMixerConfiguration(configuration);
}
