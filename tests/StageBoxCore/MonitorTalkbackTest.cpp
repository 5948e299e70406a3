// The monitor mixer follows the channel mapper's talkback switch through the
// link it makes itself, and dims the monitor buses while talkback is on.
#include "KRX/KRXCommon/Hardware/CoeffLookup.h"
#include "KRX/StageBox/Core/Monitor/MonitorMixer.h"
#include "KRX/StageBox/Core/Monitor/MonitorMixerDriver.h"

#include "ChannelMapperTestSupport.h"

namespace {

// Builds a monitor mixer beside the channel mapper, then drives both by messages from a probe
// standing in for a surface. Talkback is switched only on the mapper, so the monitor's state shows
// whether the link carried it.
class MonitorTalkbackTest : public ChannelMapperTest
{
protected:
    void DestroyObjects() override
    {
        // The driver was built on the base fixture's DSP and storage, so it goes before them.
        mMonitor.reset();
        ChannelMapperTest::DestroyObjects();
    }
    std::unique_ptr<cMonitorMixerDriver> mMonitor;
};

} // namespace

TEST_F(MonitorTalkbackTest, TalkbackOnTheMapperDimsBothMonitorBuses)
{
    Build();
    cDSPM5637x core1(mDSPTransport.get(), 1);
    mMonitor = std::make_unique<cMonitorMixerDriver>(mDSP.get(), &core1, *mStorage, nullptr);
    cMonitorMixer* monitor = mMonitor->GetMonitorMixer();
    cProbeNetObject* ui = Probe("UI", 0);
    Tick(6);
    EXPECT_FALSE(monitor->IsTalkbackActive());
    Send(ui, monitor, M_MONITOR_DIM_ON_TALKBACK, {1});
    // The dim option alone attenuates nothing while talkback is off.
    EXPECT_EQ(monitor->PFLTrimAttenuation(0), 0);

    Send(ui, mMapper, M_CHANNEL_MAPPER_TALKBACK_ASSIGN + 1, {1});
    Send(ui, mMapper, M_CHANNEL_MAPPER_TALK_2, {1});
    ASSERT_TRUE(mMapper->GetTalkbackActive());
    EXPECT_TRUE(monitor->IsTalkbackActive());
    EXPECT_EQ(monitor->PFLTrimAttenuation(0), -5120);
    EXPECT_EQ(monitor->PFLTrimAttenuation(1), -5120);
    const auto core1Words = mSink.DSPWrites(0, 1);
    // Stops here on an empty list, since back() below needs an element.
    ASSERT_FALSE(core1Words.empty());
    EXPECT_EQ(core1Words.back().mData, ULONG(gCoeffLookup.GetCoeffSd23(-5120)));

    // The dim option stays on, so the return to 0 comes from talkback alone.
    Send(ui, mMapper, M_CHANNEL_MAPPER_TALK_2, {0});
    EXPECT_FALSE(monitor->IsTalkbackActive());
    EXPECT_EQ(monitor->PFLTrimAttenuation(1), 0);
}
