// The rack's metering repeater fed by the real "Metering Sources".
#include "KRX/KRXCommon/Metering/MeteringRepeaterBase.h"
#include "KRX/StageBox/Core/Metering/MeterLevelTodBConvertLookup.h"
#include "KRX/StageBox/Core/Metering/MeteringDriver.h"
#include "KRX/StageBox/Core/Metering/MeteringSources.h"

#include "AudioObjectTestSupport.h"

namespace {

class MeteringRepeaterSourcesTest : public cProcessingTest
{
protected:
    void SetUp() override
    {
        cProcessingTest::SetUp();
        mLookup = std::make_unique<cMeterLevelTodBConvertLookup>();
    }
    void DestroyObjects() override
    {
        mRepeater.reset();
        cProcessingTest::DestroyObjects();
        mLookup.reset();
    }
    std::unique_ptr<cMeterLevelTodBConvertLookup> mLookup;
    std::unique_ptr<cMeteringRepeaterBase> mRepeater;
};

} // namespace

TEST_F(MeteringRepeaterSourcesTest, EveryTickRepeatsTheSourcesBlocksWithBallistics)
{
    auto driver = Own(std::make_unique<cMeteringDriver>("Metering Sources", mManager.get()));
    mRepeater = std::make_unique<cMeteringRepeaterBase>("StageBox Metering Repeater", true,
                                                        cMeteringRepeaterBase::kNumberOfParameters);
    EXPECT_EQ(mRepeater->GetNumberOfParameters(), 2388);
    mRepeater->CreateAssignments("Metering Sources", 0, false);
    cProbeNetObject* client = Probe("Meter Client", 0);
    Listen("StageBox Metering Repeater", client, 0x1000, 1);
    Listen("StageBox Metering Repeater", client, 0x1017, 1);
    Listen("StageBox Metering Repeater", client, 0x1867, 1);
    Listen("StageBox Metering Repeater", client, 0x17B7, 1);
    driver->GetStore()[0] = 0x1FFFC0; // input 0 post preamp model near full scale
    const SWORD level = mLookup->GetdBFromMeter(0x1FFFC0 >> 6);
    ASSERT_GT(level, -768);
    Tick();
    Tick();
    const auto repeated = client->DataReceivedWithMethod(0x1017);
    ASSERT_EQ(repeated.size(), 2u);
    const auto pair = [](SWORD a, SWORD b) {
        return tBytes{UBYTE(UWORD(a) >> 8), UBYTE(a), UBYTE(UWORD(b) >> 8), UBYTE(b)};
    };
    EXPECT_EQ(repeated[0], pair(SWORD(-32767 + 10240), level));
    EXPECT_EQ(repeated[1], pair(SWORD(-32767 + 2 * 10240), level));
    // The raw block goes on unchanged; the peak indicator follows it once.
    const auto raw = client->DataReceivedWithMethod(0x1000);
    ASSERT_EQ(raw.size(), 2u);
    EXPECT_EQ(raw[0].size(), 256u);
    EXPECT_EQ(tBytes(raw[0].begin(), raw[0].begin() + 2), (tBytes{UBYTE(UWORD(level) >> 8), UBYTE(level)}));
    EXPECT_EQ(client->DataReceivedWithMethod(0x1867), std::vector<tBytes>{{1}});
    EXPECT_EQ(client->DataReceivedWithMethod(0x17B7), (std::vector<tBytes>{{0x80, 0x01, 0}, {0x80, 0x01, 0}}));
}
