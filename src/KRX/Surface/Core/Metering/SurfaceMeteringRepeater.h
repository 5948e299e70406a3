#pragma once
// The surface's own metering repeater: keeps its ballistics in the surface's
// storage image, lights the PAFL peak indication from the meters of the PAFL
// bus the surface listens to, and sets the selected channel from the channel
// select switch.
#include "KRX/KRXCommon/Metering/MeteringRepeaterBase.h"

class cNonVolatileStorageManager;

class cSurfaceMeteringRepeater : public cMeteringRepeaterBase
{
public:
    cSurfaceMeteringRepeater(const char* name, cNonVolatileStorageManager* image);

    void SetPAFLNumber(UBYTE number) override;
    void ChannelSelectSwitchPressed(cQZNetMessage& message) override;
    void NewMixerConfiguration(const sMixerConfigurationSettings& settings);
    void NewInputConfiguration(const sInputConfigurationSettings& settings) { mInputs = settings; }

    UBYTE GetPAFLNumber() const { return mPAFLNumber; }

private:
    struct sStore
    {
        UWORD mHead;
        SWORD mRise;
        SWORD mFall;
        UWORD mHold;
        UWORD mTail;
    };

    sStore* mStore;
    sStore mUnstored;
    UBYTE mPAFLNumber = 0;
    sMixerConfigurationSettings mMixer;
    sInputConfigurationSettings mInputs;
};
