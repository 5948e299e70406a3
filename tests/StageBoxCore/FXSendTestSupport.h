#pragma once
// The mixer fixture with two PAFL buses, the DSP manager (the FX DSP cores)
// and the FX send mixer registered with the DCA object.
#include "KRX/StageBox/Core/DSPManager.h"
#include "KRX/StageBox/Core/Mixers/FXSendMixer.h"
#include "KRX/StageBox/Core/Mixers/FXSendMixerDriver.h"

#include "MixerTestSupport.h"

class cFXSendMixerTest : public cMixerTest
{
protected:
    void SetUp() override
    {
        cMixerTest::SetUp();
        mConfiguration.mNumberOfPAFLs = 2;
        Build(true);
        mDSPManager = std::make_unique<cDSPManager>(mManager.get());
        MakeFXSend();
    }
    void DestroyObjects() override
    {
        mFXDriver.reset();
        mDSPManager.reset();
        cMixerTest::DestroyObjects();
    }
    void MakeFXSend()
    {
        mFXDriver = std::make_unique<cFXSendMixerDriver>(*mStorage, mDCA.get(), mRecall, mUpdate, mDSPManager.get(),
                                                         mConfiguration);
        mFX = mFXDriver->GetFXSendMixer();
        mFX->SetMIDIManager(&mMIDI);
        mDCA->TellMixersOfSettings();
        mSink.Clear();
    }

    std::unique_ptr<cDSPManager> mDSPManager;
    std::unique_ptr<cFXSendMixerDriver> mFXDriver;
    cFXSendMixer* mFX = nullptr;
};
