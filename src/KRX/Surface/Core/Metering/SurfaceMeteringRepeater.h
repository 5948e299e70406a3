#pragma once
// The surface's own metering repeater: keeps its ballistics in the surface's
// storage image, lights the PAFL peak indication from the meters of the PAFL
// bus the surface listens to, and sets the selected channel from the channel
// select switch.
#include "KRX/KRXCommon/Configuration/InputConfigurationSettings.h"
#include "KRX/KRXCommon/Configuration/MixerConfigurationSettings.h"
#include "KRX/KRXCommon/Metering/MeteringRepeaterBase.h"

class cNonVolatileStorageManager;

class cSurfaceMeteringRepeater : public cMeteringRepeaterBase
{
public:
    // Marks a PAFL peak index with no meter behind it.
    static constexpr UBYTE kNoMeter = 0xFF;

    cSurfaceMeteringRepeater(const char* name, cNonVolatileStorageManager* image);

    void SetPAFLNumber(UBYTE number) override;
    void ChannelSelectSwitchPressed(cQZNetMessage& message) override;
    void NewMixerConfiguration(const sMixerConfigurationSettings& settings);
    void NewInputConfiguration(const sInputConfigurationSettings& settings) { mInputs = settings; }

    UBYTE GetPAFLNumber() const { return mPAFLNumber; }
    UBYTE GetPAFLMeterIndex(int side) const { return mPAFLMeter[side & 1]; }
    bool IsPAFLMeterInMixTable() const { return mPAFLMeterInMixTable; }
    bool IsMixSelected() const { return mMixSelected; }
    bool IsInputSelected() const { return mInputSelected; }
    bool IsFixedStereoSelected() const { return mFxUnitSelected; }
    bool IsSelectedStereo() const { return mSelectedStereo; }
    UBYTE GetSelectedNumber() const { return mSelectedNumber; }

private:
    struct sStore
    {
        UWORD mHead;
        SWORD mRise;
        SWORD mFall;
        UWORD mHold;
        UWORD mTail;
    };

    void ComputePAFLPeakIndexes();

    sStore* mStore;
    sStore mUnstored;
    UBYTE mPAFLNumber = 0;
    sMixerConfigurationSettings mMixer;
    sInputConfigurationSettings mInputs;
};
