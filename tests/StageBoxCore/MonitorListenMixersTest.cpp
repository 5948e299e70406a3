// A point listen takes a monitor bus over from the real mixers: their sends
// into that PAFL bus go silent while it lasts and come back after it.
#include "KRX/StageBox/Core/Monitor/MonitorManager.h"
#include "KRX/StageBox/Core/Monitor/MonitorManagerDriver.h"

#include "FXSendTestSupport.h"

namespace {

class MonitorListenMixersTest : public cFXSendMixerTest
{
protected:
    void SetUp() override
    {
        cFXSendMixerTest::SetUp();
        mMonitor = std::make_unique<cMonitorManagerDriver>(mMixer, nullptr, nullptr, mFX,
                                                           mInput.get(), mMix.get(), mFPGAMixer.get(),
                                                           mDSPManager.get());
        mSurface = Probe("Surface", 0x100);
    }
    void DestroyObjects() override
    {
        mMonitor.reset();
        cFXSendMixerTest::DestroyObjects();
    }
    std::unique_ptr<cMonitorManagerDriver> mMonitor;
    cProbeNetObject* mSurface = nullptr;

    // The last word written to FX send 2's PAFL 0 level (FX core 1, device 98).
    ULONG LastSend2PAFL0Word() const
    {
        ULONG word = 0xDEAD;
        for (const auto& w : mSink.DSPWrites(98, 1))
            if ((w.mCommand & 0xFFFF) == 1542)
                word = w.mData;
        return word;
    }
};

} // namespace

TEST_F(MonitorListenMixersTest, AListenSilencesTheMixersPAFLSendsUntilItEnds)
{
    const UBYTE paflLeft = mMixer->GetFirstPAFLBus();
    // Input 3 and FX send 2 are listened to on PAFL 0 (add mode keeps both).
    Send(mSurface, mDCA.get(), UWORD(cDCALevelsAndMutes::M_DCA_PAFL_ADD_MODE + 0), {1});
    Send(mSurface, mMixer, UWORD(cInputMixer::M_MAIN_GAIN + 3), Code(0));
    Send(mSurface, mMixer, UWORD(cInputMixer::M_PAFL_STATE + 10 * 3), {1});
    Send(mSurface, mFX, 0x1002, Code(0));
    Send(mSurface, mFX, UWORD(0x1020 + 10 * 2), {1});
    const GAIN heard = mMixer->GetRawGain(3, paflLeft);
    ASSERT_NE(heard, MINUS_INFINITY);

    // The gate of input 9 on PAFL 0.
    mSink.Clear();
    Send(mSurface, mMonitor->GetMonitorManager(), 0x1000, {6, 0, 9, 9});
    EXPECT_EQ(mMixer->GetRawGain(3, paflLeft), MINUS_INFINITY);
    EXPECT_EQ(LastSend2PAFL0Word(), 0u) << "FX send 2's PAFL 0 level is silent";
    EXPECT_TRUE(mMixer->IsPAFLActive(3, 0)) << "the selections themselves stay";

    Send(mSurface, mMonitor->GetMonitorManager(), 0x1000, {0});
    EXPECT_EQ(mMixer->GetRawGain(3, paflLeft), heard);
    EXPECT_EQ(LastSend2PAFL0Word(), ULONG(gCoeffLookup.GetCoeffSd23(-6164)));
}
