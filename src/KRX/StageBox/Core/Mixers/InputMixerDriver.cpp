/*
 * Creates the input mixer and passes its matrix gains to the FPGA mixer as coefficients. A gain
 * goes through GainToCoefficient and leaves with the pick-off point stored for its bus, so a
 * changed pick-off point makes the mixer refresh that bus.
 */
#include "KRX/StageBox/Core/Mixers/InputMixerDriver.h"

#include "KRX/KRXCommon/Hardware/CoeffLookup.h"
#include "KRX/StageBox/Core/Mixers/InputMixer.h"

cInputMixerDriver::cInputMixerDriver(cNonVolatileStorageManager& storage, cDCALevelsAndMutes* dca,
                                     cChannelGangingBase* ganging,
                                     const cStageBoxSceneSafesOrRecallFilter& recallFilter,
                                     const cStageBoxSceneSafesOrRecallFilter& updateFilter, cFPGAMixer* fpgaMixer,
                                     const sMixerConfigurationSettings& mixerConfiguration,
                                     const sInputConfigurationSettings& inputConfiguration)
    : mFPGAMixer(fpgaMixer)
{
    // Filled before the mixer exists, because the mixer is handed this driver and SetMatrixGain
    // reads the table.
    for (eInputMixSendSourceIndex& index : mSendSourceIndex)
        index = eInputSendPostDelay;
    mAudioObject = new cInputMixer(this, storage, mixerConfiguration, inputConfiguration, dca, ganging,
                                   recallFilter, updateFilter);
}

cInputMixerDriver::~cInputMixerDriver()
{
    DestroyAudioObject();
}

cInputMixer* cInputMixerDriver::GetInputMixer() const
{
    return static_cast<cInputMixer*>(mAudioObject);
}

ULONG cInputMixerDriver::GainToCoefficient(GAIN gain, UBYTE invert)
{
    // The lowest gain looked up, -26603, becomes -26603 - 6164 = -32767, which still fits a SWORD;
    // much lower gains would wrap round to loud ones.
    if (gain < kLowestGain)
        return 0;
    return ULONG(gCoeffLookup.GetCoeff(SWORD(gain - kHeadroom), invert, 0));
}

cUSBDriverFDSP* cInputMixerDriver::GetCoefficientTransport() const
{
    return mFPGAMixer ? mFPGAMixer->GetTransport() : nullptr;
}

void cInputMixerDriver::SetMatrixGain(UBYTE input, UBYTE bus, GAIN gain, UBYTE invert)
{
    if (mFPGAMixer && bus < kBuses)
        mFPGAMixer->SetInputMixCoefficient(input, bus, GainToCoefficient(gain, invert), mSendSourceIndex[bus]);
}

void cInputMixerDriver::NewInputStereoConfiguration()
{
    if (cInputMixer* mixer = GetInputMixer())
        mixer->NewInputStereoConfiguration();
}

void cInputMixerDriver::SetSendSourcePoint(UBYTE bus, eInputMixSendSourceIndex index)
{
    if (bus >= kBuses)
        return;
    // Stored before the refresh, so that gains set again by it go out with the new index.
    mSendSourceIndex[bus] = index;
    if (cInputMixer* mixer = GetInputMixer())
        mixer->RefreshGainsForNewSourcePoint(bus);
}
