/*
 * Writes FX return gains to the FPGA mixer as coefficients, with a per-unit switch deciding
 * whether real values or zeros go out. The mixer pushes gains in through SetMatrixGain, and
 * TurnOnShortReturn flips the switch, then either has the mixer write its gains again or clears
 * the unit's coefficients directly.
 */
#include "KRX/StageBox/Core/Mixers/FXMixerDriver.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/StageBox/Core/FPGAMixer.h"
#include "KRX/StageBox/Core/Mixers/FXMixer.h"
#include "KRX/StageBox/Core/Mixers/InputMixerDriver.h"

cFXMixerDriver::cFXMixerDriver(cNonVolatileStorageManager& storage, cDCALevelsAndMutes* dca,
                               const cStageBoxSceneSafesOrRecallFilter& recallFilter,
                               const cStageBoxSceneSafesOrRecallFilter& updateFilter, cFPGAMixer* fpgaMixer,
                               const sMixerConfigurationSettings& mixerConfiguration)
    : mFPGAMixer(fpgaMixer)
{
    // Set before the mixer is created, because SetMatrixGain reads these flags to choose between a
    // real coefficient and 0.
    for (bool& on : mShortReturn)
        on = true;
    mAudioObject = new cFXMixer(this, storage, mixerConfiguration, dca, recallFilter, updateFilter);
}

cFXMixerDriver::~cFXMixerDriver()
{
    DestroyAudioObject();
}

cFXMixer* cFXMixerDriver::GetFXMixer() const
{
    return static_cast<cFXMixer*>(mAudioObject);
}

cUSBDriverFDSP* cFXMixerDriver::GetCoefficientTransport() const
{
    return mFPGAMixer ? mFPGAMixer->GetTransport() : nullptr;
}

void cFXMixerDriver::SetMatrixGain(UBYTE input, UBYTE bus, GAIN gain, UBYTE invert)
{
    if (!mFPGAMixer || bus >= kBuses)
        return;
    // The same coefficient law as the input sends.
    const ULONG coefficient = HasShortReturn(UBYTE(input / 2)) ? cInputMixerDriver::GainToCoefficient(gain, invert) : 0;
    mFPGAMixer->SetLongFXMixCoefficient(input, bus, coefficient);
}

void cFXMixerDriver::TurnOnShortReturn(UBYTE fx, bool on)
{
    if (fx >= kUnits) {
        QZ_ERROR("FX unit %d out of range", fx);
        return;
    }
    if (mShortReturn[fx] == on)
        return;
    // Stored before RefreshMixer, whose gains would otherwise still be written as 0.
    mShortReturn[fx] = on;
    if (on) {
        if (cFXMixer* mixer = GetFXMixer())
            mixer->RefreshMixer();
        return;
    }
    if (!mFPGAMixer)
        return;
    // Unit 3, for example, clears inputs 6 and 7 on all 64 buses.
    for (UBYTE side = 0; side < 2; ++side)
        for (UBYTE bus = 0; bus < kBuses; ++bus)
            mFPGAMixer->SetLongFXMixCoefficient(UBYTE(2 * fx + side), bus, 0);
}
