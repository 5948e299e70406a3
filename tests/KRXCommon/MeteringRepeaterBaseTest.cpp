// The metering repeater: ballistics, the repeated and forwarded blocks, the
// derived indicators, its status and settings, and block skipping under load.
#include "KRX/KRXCommon/Metering/MeteringRepeaterBase.h"

#include "support/FakeNetworkLayer.h"
#include "support/ProbeNetObject.h"
#include "support/QZTestFixture.h"

#include "KTS-Standards/ValueEncodings.h"
#include "QZNet/Core/ParameterLinkingCommand.h"
#include "QZNet/Core/QZNetMethods.h"
#include "QZNet/Core/Syscall.h"

#include <memory>

namespace {

using tBytes = std::vector<UBYTE>;
const char* const kMeteringRepeaterName = "StageBox Metering Repeater";

tBytes RepeaterPair(SWORD first, SWORD second)
{
    return {static_cast<UBYTE>(static_cast<UWORD>(first) >> 8), static_cast<UBYTE>(first & 0xFF),
            static_cast<UBYTE>(static_cast<UWORD>(second) >> 8), static_cast<UBYTE>(second & 0xFF)};
}

tBytes RepeaterBlock(const std::vector<SWORD>& values)
{
    tBytes data;
    for (SWORD v : values) {
        data.push_back(static_cast<UBYTE>(static_cast<UWORD>(v) >> 8));
        data.push_back(static_cast<UBYTE>(v & 0xFF));
    }
    return data;
}

// Selection is set by the derived repeaters; this one lets a test set it.
class cSelectingRepeater : public cMeteringRepeaterBase
{
public:
    cSelectingRepeater() : cMeteringRepeaterBase(kMeteringRepeaterName, true, kNumberOfParameters) {}
    void SelectInput(UBYTE input, bool stereo)
    {
        mInputSelected = true;
        mMixSelected = false;
        mSelectedNumber = input;
        mSelectedStereo = stereo;
    }
    void SelectMix(UBYTE mix)
    {
        mInputSelected = false;
        mMixSelected = true;
        mSelectedNumber = mix;
        mSelectedStereo = false;
    }
    void SelectFxUnit(UBYTE unit)
    {
        mInputSelected = false;
        mMixSelected = false;
        mFxUnitSelected = true;
        mSelectedNumber = unit;
    }
};

// A subscriber whose handler reads further lines: counts the repeater's
// calls of each stage.
class cAskingProbe : public cProbeNetObject
{
public:
    explicit cAskingProbe(const char* name) : cProbeNetObject(name) { mFetchesForDelivery = true; }
    void FetchForDelivery(int stage) const override { ++mStageCalls[stage == 0 ? 0 : 1]; }
    mutable int mStageCalls[2] = {0, 0};
};

class MeteringRepeaterTest : public cQZNetTest
{
protected:
    void SetUp() override
    {
        cQZNetTest::SetUp();
        mRepeater = std::make_unique<cSelectingRepeater>();
        mSources = std::make_unique<cProbeNetObject>("Metering Sources", 0x18);
        mClient = std::make_unique<cProbeNetObject>("Meter Client", 0);
        mRepeater->CreateAssignments("Metering Sources", 0, false);
        LinkAll();
    }
    void DestroyObjects() override
    {
        mClient.reset();
        mSources.reset();
        mRepeater.reset();
    }

    void Listen(std::initializer_list<UWORD> parameters)
    {
        for (UWORD p : parameters)
            CreateAssignmentsUtility(kMeteringRepeaterName, p, "Meter Client", p, false, 0, 0);
        LinkAll();
        mClient->ClearReceived();
    }
    // The raw block `method` (0x1000-0x1016) as the metering driver publishes it.
    void Publish(UWORD method, const std::vector<SWORD>& values)
    {
        mSources->SetParameter(static_cast<UWORD>(method + 1), RepeaterBlock(values), true);
        Pump();
    }
    void PublishAll(UWORD method, int count, SWORD value) { Publish(method, std::vector<SWORD>(count, value)); }
    // Rise 0x7FFF: displays follow every value at once.
    void RiseAtOnce()
    {
        mSources->Send(LOCAL_CONNECTION, mRepeater->GetHandle(), 0x194F, Word(0xFFFF));
        Pump();
    }
    std::vector<tBytes> Got(UWORD method) const { return mClient->DataReceivedWithMethod(method); }

    std::unique_ptr<cSelectingRepeater> mRepeater;
    std::unique_ptr<cProbeNetObject> mSources;
    std::unique_ptr<cProbeNetObject> mClient;
};

TEST_F(MeteringRepeaterTest, DefaultBallisticsRiseFallAndHold)
{
    Listen({0x1017 + 5});
    std::vector<tBytes> expected;
    for (SWORD shown : {-22527, -12287, -2047, 0, 0}) {
        PublishAll(0x1000, 128, 0);
        expected.push_back(RepeaterPair(shown, 0));
    }
    // Back to silence: the display falls 1.5 dB an update; the peak holds 25
    // updates counted from its last rise, then takes the current value.
    SWORD shown = 0;
    for (int update = 1; update <= 25; ++update) {
        PublishAll(0x1000, 128, -32767);
        shown = static_cast<SWORD>(shown - 384);
        expected.push_back(RepeaterPair(shown, update < 21 ? 0 : -32767));
    }
    EXPECT_EQ(Got(0x1017 + 5), expected);
}

TEST_F(MeteringRepeaterTest, RampMeterLimitsAndInfiniteSteps)
{
    struct sCase {
        SWORD rise, fall, from, to, shown;
    } cases[] = {
        {10240, -384, -32767, -100, -22527}, // limited rise
        {0x7FFF, -384, -32767, -100, -100},  // rise jumps
        {10240, -384, 0, -1000, -384},       // limited fall
        {10240, -0x7FFF, 0, -32767, -32767}, // fall drops at once
        {10240, -384, 0, -200, -200},        // within one fall step
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.to);
        cMeteringRepeaterBase::sMeteringData point[1] = {{c.from, c.from, 0}};
        cQZNetMessage rise, fall;
        rise.mMethod = 0x194F;
        rise.SetData(Word(GainToUWORD(c.rise)).data(), 2);
        fall.mMethod = 0x1950;
        fall.SetData(Word(GainToUWORD(c.fall)).data(), 2);
        mRepeater->EntrypointMessage(rise);
        mRepeater->EntrypointMessage(fall);
        mRepeater->RampMeter(point, 0, c.to);
        EXPECT_EQ(point[0].mDisplayed, c.shown);
    }
}

TEST_F(MeteringRepeaterTest, RawBlocksAreForwardedAndShortOnesRefused)
{
    Listen({0x1000, 0x1016, 0x1017});
    PublishAll(0x1000, 128, -512);
    ASSERT_EQ(Got(0x1000).size(), 1u);
    EXPECT_EQ(Got(0x1000)[0], RepeaterBlock(std::vector<SWORD>(128, -512)));
    ExpectError("Message too short");
    Publish(0x1000, {0, 0, 0}); // 3 values of 128: not repeated, still forwarded
    VerifyAndClearErrors();
    EXPECT_EQ(Got(0x1017).size(), 1u);
    EXPECT_EQ(Got(0x1000).size(), 2u);
    // One byte short of the last value: the block is not read at all.
    tBytes cut = RepeaterBlock(std::vector<SWORD>(128, -256));
    cut.pop_back();
    ExpectError("Message too short");
    mSources->SetParameter(0x1001, cut, true);
    Pump();
    VerifyAndClearErrors();
    EXPECT_EQ(Got(0x1017).size(), 1u);
}

TEST_F(MeteringRepeaterTest, StatusReplyAndRefusedVersion)
{
    // A status request: the reply comes back to the requester, byte for byte.
    mClient->Send(LOCAL_CONNECTION, mRepeater->GetHandle(), M_ALL_GET_CURRENT_STORE);
    Pump();
    const UWORD rise = GainToUWORD(10240);
    const UWORD fall = GainToUWORD(-384);
    const tBytes status{1, UBYTE(rise >> 8), UBYTE(rise), UBYTE(fall >> 8), UBYTE(fall), 0, 25};
    EXPECT_EQ(Got(M_REPLY_OK), std::vector<tBytes>{status});

    Listen({0x194F, 0x1950, 0x1951});
    ExpectError("Surface Metering Repeater - Mismatch version numbers");
    mClient->Send(LOCAL_CONNECTION, mRepeater->GetHandle(), M_ALL_SET_CURRENT_STORE, {2, 0x80, 1, 0x80, 2, 0, 3});
    ExpectError(kMeteringRepeaterName);
    mClient->Send(LOCAL_CONNECTION, mRepeater->GetHandle(), M_ALL_SET_CURRENT_STORE, {1, 0x80, 1});
    // Version 0 is no more version 1 than version 2 is, and six bytes are one short.
    ExpectError("Surface Metering Repeater - Mismatch version numbers");
    mClient->Send(LOCAL_CONNECTION, mRepeater->GetHandle(), M_ALL_SET_CURRENT_STORE, {0, 0x80, 1, 0x80, 2, 0, 3});
    ExpectError("status of 6 bytes, 7 needed");
    mClient->Send(LOCAL_CONNECTION, mRepeater->GetHandle(), M_ALL_SET_CURRENT_STORE, {1, 0x80, 1, 0x80, 2, 0});
    Pump();
    VerifyAndClearErrors();
    EXPECT_EQ(mRepeater->GetRise(), 10240);
    EXPECT_TRUE(mClient->Received().empty());

    mClient->Send(LOCAL_CONNECTION, mRepeater->GetHandle(), M_ALL_SET_CURRENT_STORE, {1, 0x80, 1, 0x7F, 0xFE, 0, 3});
    Pump();
    EXPECT_EQ(mRepeater->GetRise(), 1);
    EXPECT_EQ(mRepeater->GetFall(), -2);
    EXPECT_EQ(mRepeater->GetHold(), 3);
    EXPECT_EQ(Got(0x194F), std::vector<tBytes>{Word(0x8001)});
    EXPECT_EQ(Got(0x1950), std::vector<tBytes>{Word(0x7FFE)});
    EXPECT_EQ(Got(0x1951), std::vector<tBytes>{Word(3)});
    // Defaults (12) restore and announce the default ballistics.
    mClient->Send(LOCAL_CONNECTION, mRepeater->GetHandle(), M_ALL_COPY_DEFAULT_TO_CURRENT_STORE);
    Pump();
    EXPECT_EQ(Got(0x1951).back(), Word(25));
    EXPECT_EQ(mRepeater->GetFall(), -384);
}

TEST_F(MeteringRepeaterTest, HoldResetsPeaksRiseDoesNot)
{
    PublishAll(0x1001, 128, -256);
    const auto peakOf7 = [this] { return mRepeater->InputPoint(cMeteringRepeaterBase::eInTrim, 7).mPeak; };
    ASSERT_EQ(peakOf7(), -256);
    mSources->Send(LOCAL_CONNECTION, mRepeater->GetHandle(), 0x194F, Word(GainToUWORD(512)));
    mSources->Send(LOCAL_CONNECTION, mRepeater->GetHandle(), 0x1950, Word(GainToUWORD(-512)));
    Pump();
    EXPECT_EQ(peakOf7(), -256);
    EXPECT_EQ(mRepeater->GetRise(), 512);
    mSources->Send(LOCAL_CONNECTION, mRepeater->GetHandle(), 0x1951, Word(10));
    Pump();
    EXPECT_EQ(peakOf7(), -32767);
    EXPECT_EQ(mRepeater->InputPoint(cMeteringRepeaterBase::eInTrim, 7).mDisplayed, -22527); // display stays
    EXPECT_EQ(mRepeater->GetHold(), 10);
}

TEST_F(MeteringRepeaterTest, PeakIndicatorsOnChangeAndForNewSubscribers)
{
    Listen({0x1867 + 3, 0x18E7, 0x192D + 5, 0x193D + 5});
    std::vector<SWORD> inputs(128, -32767);
    inputs[3] = -700; // above -3 dB
    Publish(0x1002, inputs);                        // post PEQ
    PublishAll(0x1006, 128, -32767);                // the indicators follow the compressor side chain block
    PublishAll(0x1006, 128, -32767);                // unchanged: not sent again
    EXPECT_EQ(Got(0x1867 + 3), std::vector<tBytes>{{1}});
    std::vector<SWORD> mixes(64, -32767);
    mixes[0] = -800; // below the threshold
    Publish(0x1009, mixes);
    PublishAll(0x1010, 64, -32767);
    EXPECT_TRUE(Got(0x18E7).empty());
    // FX DSP 2 = units 4 and 5; word 3 is group 1 of unit 5, word 12 group 6 of unit 5.
    std::vector<SWORD> fx(128, -32767);
    fx[2 * 16 + 3] = 0;
    fx[2 * 16 + 12] = 0;
    Publish(0x1014, fx);
    EXPECT_EQ(Got(0x192D + 5), std::vector<tBytes>{{1}});
    EXPECT_EQ(Got(0x193D + 5), std::vector<tBytes>{{1}});
    // A new (synchronised) subscriber is told the current state at once.
    mClient->ClearReceived();
    CreateAssignmentsUtility(kMeteringRepeaterName, 0x1867 + 3, "Meter Client", 0x1A00, false, 0, 1);
    CreateAssignmentsUtility(kMeteringRepeaterName, 0x1867 + 4, "Meter Client", 0x1A01, false, 0, 1);
    CreateAssignmentsUtility(kMeteringRepeaterName, 0x193D + 5, "Meter Client", 0x1A02, false, 0, 1);
    CreateAssignmentsUtility(kMeteringRepeaterName, 0x1950, "Meter Client", 0x1A03, false, 0, 1);
    LinkAll();
    EXPECT_EQ(Got(0x1A00), std::vector<tBytes>{{1}});
    EXPECT_EQ(Got(0x1A01), std::vector<tBytes>{{0}});
    EXPECT_EQ(Got(0x1A02), std::vector<tBytes>{{1}});
    EXPECT_EQ(Got(0x1A03), std::vector<tBytes>{Word(GainToUWORD(-384))});
}

// The unit's link gone, its last levels are not left standing: every meter
// rests at once, whatever the ballistics, its peak and peak lamp with it,
// and no gain is reduced; the selected channel's meters too.
TEST_F(MeteringRepeaterTest, RestedMetersFallToSilenceAtOnceAndReduceNothing)
{
    const UWORD level = 0x1017 + 3 * 128 + 5; // input 6 post compressor
    const UWORD lamp = 0x1867 + 5;
    const UWORD inputReduction = 0x1417 + 5;
    const UWORD mixReduction = 0x1697 + 2;
    const UWORD monitor = 0x16D7 + 1;
    const UWORD selectedReduction = 0x185A;
    Listen({level, lamp, inputReduction, mixReduction, monitor, selectedReduction});
    mRepeater->SelectInput(5, false);
    std::vector<SWORD> loud(128, -32767);
    loud[5] = -100;
    for (UWORD method : {0x1002, 0x1003})
        Publish(method, loud);
    std::vector<SWORD> reduced(128, -32767);
    reduced[5] = -6 * 256;
    Publish(0x1008, reduced);
    PublishAll(0x1006, 128, -32767);
    std::vector<SWORD> mixReduced(64, 0);
    mixReduced[2] = -9 * 256;
    Publish(0x1011, mixReduced);
    PublishAll(0x1012, 32, -600);
    PublishAll(0x1016, 80, -32767);
    ASSERT_EQ(Got(lamp), std::vector<tBytes>{{1}});
    ASSERT_EQ(Got(inputReduction).back(), (tBytes{0xFA, 0x00, 0}));
    mClient->ClearReceived();

    mRepeater->RestMeters();
    Pump();
    ASSERT_FALSE(Got(level).empty());
    EXPECT_EQ(Got(level).back(), RepeaterPair(-32767, -32767)) << "no fall of 1.5 dB a cycle, no held peak";
    EXPECT_EQ(Got(monitor).back(), RepeaterPair(-32767, -32767));
    EXPECT_EQ(Got(lamp), std::vector<tBytes>{{0}});
    EXPECT_EQ(Got(inputReduction).back(), (tBytes{0, 0, 0}));
    EXPECT_EQ(Got(mixReduction).back(), (tBytes{0, 0, 0}));
    ASSERT_FALSE(Got(selectedReduction).empty());
    EXPECT_EQ(Got(selectedReduction).back(), (tBytes{0, 0, 0}));
    EXPECT_EQ(mRepeater->InputPoint(3, 5).mPeak, -32767);
}

TEST_F(MeteringRepeaterTest, FxWordsMapToUnitGroupsAndUnmeteredWordsAreZero)
{
    Listen({0x1737 + 14, 0x1737 + 15, 0x1737 + 16 + 6, 0x17B7, 0x1807 + 79});
    std::vector<SWORD> fx(128, -256);
    Publish(0x1014, fx);
    EXPECT_EQ(Got(0x1737 + 14), std::vector<tBytes>{RepeaterPair(0, 0)});
    EXPECT_EQ(Got(0x1737 + 15), std::vector<tBytes>{RepeaterPair(0, 0)});
    // Word 6 of FX DSP 1 is group 4 of unit 2: a limited rise from silence.
    EXPECT_EQ(Got(0x1737 + 16 + 6), std::vector<tBytes>{RepeaterPair(-22527, -256)});
    // FX outputs go out without ballistics, as (value, 0).
    Publish(0x1015, std::vector<SWORD>(80, -1000));
    Publish(0x1016, std::vector<SWORD>(80, -2000));
    EXPECT_EQ(Got(0x17B7), (std::vector<tBytes>{{0xFC, 0x18, 0}}));
    EXPECT_EQ(Got(0x1807 + 79), (std::vector<tBytes>{{0xF8, 0x30, 0}}));
}

TEST_F(MeteringRepeaterTest, RtaSummaryTakesTheLouderChannelAndLoudestBand)
{
    Listen({0x16F7, 0x1736, 0x16F8 + 4, 0x1717 + 4});
    RiseAtOnce();
    std::vector<SWORD> rta(62, -32767);
    rta[4] = -5000;
    rta[31 + 4] = -3000;
    rta[31 + 9] = -3000; // a tie: the first band wins
    Publish(0x1013, rta);
    EXPECT_EQ(Got(0x16F8 + 4), std::vector<tBytes>{RepeaterPair(-5000, -5000)});
    EXPECT_EQ(Got(0x1717 + 4), std::vector<tBytes>{RepeaterPair(-3000, -3000)});
    EXPECT_EQ(Got(0x1736), std::vector<tBytes>{{4}});
    ASSERT_EQ(Got(0x16F7).size(), 1u);
    const tBytes summary = Got(0x16F7)[0];
    ASSERT_EQ(summary.size(), 63u);
    EXPECT_EQ(tBytes(summary.begin() + 8, summary.begin() + 10), RepeaterBlock({-3000}));
    EXPECT_EQ(tBytes(summary.begin(), summary.begin() + 2), RepeaterBlock({-32767}));
    EXPECT_EQ(summary[62], 4);
}

TEST_F(MeteringRepeaterTest, SelectedStereoInputMetersAndIndicators)
{
    Listen({0x1862, 0x1863, 0x1859, 0x1858, 0x1927, 0x1929, 0x194D, 0x194E});
    mRepeater->SelectInput(10, true);
    RiseAtOnce();
    std::vector<SWORD> trim(128, -32767);
    trim[10] = -2000;
    trim[11] = -500;
    Publish(0x1001, trim);
    std::vector<SWORD> gateSc(128, -32767);
    gateSc[10] = -100;
    gateSc[11] = -50;
    Publish(0x1005, gateSc);
    std::vector<SWORD> gateGr(128, 0);
    gateGr[10] = -1234;
    Publish(0x1007, gateGr);
    EXPECT_EQ(Got(0x1858), (std::vector<tBytes>{{0xFB, 0x2E, 0}}));
    // A selection past the last input has no value in the block to send.
    mRepeater->SelectInput(128, false);
    Publish(0x1007, gateGr);
    EXPECT_EQ(Got(0x1858).size(), 1u);
    mRepeater->SelectInput(10, true);
    PublishAll(0x1011, 64, 0);
    EXPECT_EQ(Got(0x194D), std::vector<tBytes>{RepeaterPair(-32767, -32767)});
    EXPECT_EQ(Got(0x194E), std::vector<tBytes>{{0}});
    PublishAll(0x1016, 80, 0); // the last block of a cycle
    EXPECT_EQ(Got(0x1862), std::vector<tBytes>{RepeaterPair(-2000, -2000)});
    EXPECT_EQ(Got(0x1863), std::vector<tBytes>{RepeaterPair(-500, -500)});
    EXPECT_EQ(Got(0x1859), std::vector<tBytes>{RepeaterPair(-50, -50)});
    EXPECT_EQ(Got(0x1927), std::vector<tBytes>{{1}}); // the right side peaks
    EXPECT_EQ(Got(0x1929), std::vector<tBytes>{{0}});
    // A stereo selection on the last input would reach past the arrays: ignored.
    mRepeater->SelectInput(127, true);
    mClient->ClearReceived();
    PublishAll(0x1016, 80, 0);
    EXPECT_TRUE(Got(0x1862).empty());
    EXPECT_EQ(Got(0x1927), std::vector<tBytes>{{0}});
}

TEST_F(MeteringRepeaterTest, SelectedMonoMixAndFxUnit)
{
    Listen({0x185A, 0x185C, 0x185D, 0x1860, 0x1862, 0x1927, 0x1928, 0x1929});
    RiseAtOnce();
    mRepeater->SelectMix(2);
    std::vector<SWORD> levels(64, -32767);
    levels[2] = -300;
    Publish(0x100C, levels); // post GEQ
    levels[2] = -4000;
    Publish(0x100D, levels); // post compressor
    std::vector<SWORD> reduction(64, 0);
    reduction[2] = -512;
    Publish(0x1011, reduction);
    EXPECT_EQ(Got(0x185A), (std::vector<tBytes>{{0xFE, 0x00, 0}}));
    PublishAll(0x1016, 80, 0);
    EXPECT_EQ(Got(0x1860), std::vector<tBytes>{RepeaterPair(-300, -300)});
    EXPECT_EQ(Got(0x185C), std::vector<tBytes>{RepeaterPair(-4000, -4000)});
    EXPECT_TRUE(Got(0x185D).empty()); // mono: no right side
    EXPECT_EQ(Got(0x1862), std::vector<tBytes>{RepeaterPair(-32767, -32767)});
    EXPECT_EQ(Got(0x1928), std::vector<tBytes>{{0}});
    // An FX unit: its output indicator (0x1928) is groups 6 and 7 of the unit.
    mRepeater->SelectFxUnit(3);
    std::vector<SWORD> fx(128, -32767);
    fx[16 + 13] = 0; // FX DSP 1, word 13: group 7 of unit 3
    Publish(0x1014, fx);
    mClient->ClearReceived();
    PublishAll(0x1016, 80, 0);
    EXPECT_EQ(Got(0x1928), std::vector<tBytes>{{1}});
    EXPECT_TRUE(Got(0x1862).empty());
}

TEST_F(MeteringRepeaterTest, LongQueueSuspendsTheCycleButBlocksStillForward)
{
    Listen({0x1000, 0x1017, 0x1497});
    // Fill the router's queue past the suspend mark without delivering.
    for (int i = 0; i < 15001; ++i)
        mClient->Send(LOCAL_CONNECTION, mClient->GetHandle(), 0x0FFF);
    cQZNetMessage block;
    block.mMethod = 0x1000;
    block.mSource = mSources->GetHandle();
    block.mConnectionId = LOCAL_CONNECTION;
    const tBytes data = RepeaterBlock(std::vector<SWORD>(128, 0));
    block.SetData(data.data(), static_cast<UWORD>(data.size()));
    mRepeater->EntrypointMessage(block);
    EXPECT_TRUE(mRepeater->IsSuspended());
    Pump();
    mClient->ClearReceived();
    // The rest of the cycle is skipped while suspended, though the queue drained.
    PublishAll(0x1009, 64, 0);
    EXPECT_TRUE(Got(0x1497).empty());
    EXPECT_EQ(mRepeater->GetSkippedBlocks(), 2u);
    // The next cycle's first block decides again.
    PublishAll(0x1000, 128, 0);
    EXPECT_FALSE(mRepeater->IsSuspended());
    EXPECT_EQ(Got(0x1017), std::vector<tBytes>{RepeaterPair(-22527, 0)});
    EXPECT_EQ(Got(0x1000).size(), 1u);
    // Within a running cycle, a block meeting a queue past 25000 is skipped on its own.
    for (int i = 0; i < 25001; ++i)
        mClient->Send(LOCAL_CONNECTION, mClient->GetHandle(), 0x0FFF);
    const tBytes mixData = RepeaterBlock(std::vector<SWORD>(64, 0));
    block.mMethod = 0x1009;
    block.SetData(mixData.data(), static_cast<UWORD>(mixData.size()));
    mRepeater->EntrypointMessage(block);
    EXPECT_FALSE(mRepeater->IsSuspended());
    EXPECT_EQ(mRepeater->GetSkippedBlocks(), 3u);
    Pump();
    EXPECT_TRUE(Got(0x1497).empty());
    PublishAll(0x1009, 64, 0);
    EXPECT_EQ(Got(0x1497), std::vector<tBytes>{RepeaterPair(-22527, 0)});
}

// A cycle's values reach the subscribers in this process while the repeater
// handles the block, each message as the queue used to deliver it, and none
// is left waiting in the router's queue; a subscriber on another unit gets
// the same bytes by its connection as before.
TEST_F(MeteringRepeaterTest, ACyclesValuesReachLocalSubscribersAtOnceAndRemoteOnesByTheirConnection)
{
    cFakeNetworkLayer network;
    const UWORD level = 0x1017 + 3;
    const UWORD gateReduction = 0x1397 + 3;
    Listen({level, gateReduction});
    // A subscriber on connection 5 that asked for datagrams, as a unit's link does.
    const UWORD remoteHandle = 0x0234;
    tBytes link;
    for (UWORD word : {UWORD(5), remoteHandle, UWORD(0x1000), level}) {
        const tBytes bytes = Word(word);
        link.insert(link.end(), bytes.begin(), bytes.end());
    }
    link.push_back(1); // datagram
    link.push_back(0); // no current value
    mClient->Send(LOCAL_CONNECTION, mRepeater->GetHandle(), M_OBJECT_ADD_TO_INFORM_LIST, link);
    Pump();
    network.mSent.clear();
    network.mDatagrams.clear();
    mClient->ClearReceived();

    cQZNetMessage block;
    block.mSource = mSources->GetHandle();
    block.mConnectionId = LOCAL_CONNECTION;
    block.mMethod = 0x1000;
    const tBytes levels = RepeaterBlock(std::vector<SWORD>(128, -512));
    block.SetData(levels.data(), UWORD(levels.size()));
    mRepeater->EntrypointMessage(block);
    block.mMethod = 0x1007;
    const tBytes reductions = RepeaterBlock(std::vector<SWORD>(128, -1000));
    block.SetData(reductions.data(), UWORD(reductions.size()));
    mRepeater->EntrypointMessage(block);

    EXPECT_EQ(gRegistryRouter->GetNumberOfMessagesInBuffer(), 0);
    const std::vector<cQZNetMessage> got = Params(mClient.get());
    ASSERT_EQ(got.size(), 2u);
    const struct {
        UWORD method;
        tBytes data;
    } expected[] = {{level, RepeaterPair(-22527, -512)},
                    {gateReduction, {UBYTE(UWORD(-1000) >> 8), UBYTE(UWORD(-1000) & 0xFF), 0}}};
    for (size_t i = 0; i < got.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(got[i].mConnectionId, LOCAL_CONNECTION);
        EXPECT_EQ(got[i].mSource, mRepeater->GetHandle());
        EXPECT_EQ(got[i].mDestination, mClient->GetHandle());
        EXPECT_EQ(got[i].mMethod, expected[i].method);
        EXPECT_EQ(cProbeNetObject::Bytes(got[i]), expected[i].data);
    }
    ASSERT_EQ(network.mDatagrams.size(), 1u);
    const cQZNetMessage& remote = network.mDatagrams[0];
    EXPECT_EQ(remote.mConnectionId, 5);
    EXPECT_EQ(remote.mDestination, remoteHandle);
    EXPECT_EQ(remote.mSource, mRepeater->GetHandle());
    EXPECT_EQ(remote.mMethod, 0x1000);
    EXPECT_EQ(cProbeNetObject::Bytes(remote), RepeaterPair(-22527, -512));
    EXPECT_TRUE(network.mSent.empty());
}

// The repeater keeps, beside each value's inform list, how many of its local
// subscribers ask for lines ahead, and walks a block's stages only where that
// count is not 0: it follows links made and removed, and subscribers deleted,
// and a subscriber that does not ask is never counted.
TEST_F(MeteringRepeaterTest, TheCountOfAskingSubscribersFollowsTheListsAndOnlyTheyAreAskedAhead)
{
    const UWORD level = 0x1017 + 10;
    auto first = std::make_unique<cAskingProbe>("Asking Meter A");
    auto second = std::make_unique<cAskingProbe>("Asking Meter B");
    const auto link = [](const char* name, UBYTE remove) {
        CreateAssignmentsUtility(kMeteringRepeaterName, level, name, level, false, remove, 0);
    };
    // One cycle's input block; what each subscriber was asked, and got.
    const auto cycle = [&] {
        for (cAskingProbe* probe : {first.get(), second.get()}) {
            if (probe) {
                probe->mStageCalls[0] = probe->mStageCalls[1] = 0;
                probe->ClearReceived();
            }
        }
        mClient->ClearReceived();
        PublishAll(0x1000, 128, -512);
    };
    Listen({level});
    EXPECT_EQ(mRepeater->AskingSubscribers(level), 0);
    cycle();
    EXPECT_EQ(Got(level).size(), 1u);

    link("Asking Meter A", 0);
    link("Asking Meter B", 0);
    LinkAll();
    EXPECT_EQ(mRepeater->AskingSubscribers(level), 2);
    EXPECT_EQ(mRepeater->AskingSubscribers(level + 1), 0);
    cycle();
    for (cAskingProbe* probe : {first.get(), second.get()}) {
        EXPECT_EQ(probe->mStageCalls[0], 1);
        EXPECT_EQ(probe->mStageCalls[1], 1);
        EXPECT_EQ(probe->DataReceivedWithMethod(level).size(), 1u);
    }
    EXPECT_EQ(Got(level).size(), 1u);

    link("Asking Meter A", 1);
    LinkAll();
    EXPECT_EQ(mRepeater->AskingSubscribers(level), 1);
    cycle();
    EXPECT_EQ(first->mStageCalls[0] + first->mStageCalls[1], 0);
    EXPECT_TRUE(first->DataReceivedWithMethod(level).empty());
    EXPECT_EQ(second->mStageCalls[0], 1);
    EXPECT_EQ(second->mStageCalls[1], 1);
    EXPECT_EQ(second->DataReceivedWithMethod(level).size(), 1u);

    // A deleted subscriber leaves the lists, and the count, by its own message.
    second.reset();
    Pump();
    EXPECT_EQ(mRepeater->AskingSubscribers(level), 0);
    cycle();
    EXPECT_EQ(first->mStageCalls[0] + first->mStageCalls[1], 0);
    EXPECT_EQ(Got(level).size(), 1u);

    link("Asking Meter A", 0);
    LinkAll();
    EXPECT_EQ(mRepeater->AskingSubscribers(level), 1);
    cycle();
    EXPECT_EQ(first->mStageCalls[0], 1);
    EXPECT_EQ(first->mStageCalls[1], 1);
}

// Whether a block has an asking subscriber is settled once for the block: a
// single asker anywhere in it, at its first or last value or either side of
// where the kept flags change words, has its stages walked and its value.
TEST_F(MeteringRepeaterTest, ALoneAskerAtAnyPlaceOfABlockIsAskedAhead)
{
    const struct {
        UWORD block;
        UWORD value;
    } cases[] = {
        {0x1000, 0x1017}, {0x1000, 0x1017 + 127}, {0x1000, 0x103F}, {0x1000, 0x1040},
        {0x1001, 0x1097}, {0x1001, 0x1097 + 127}, {0x1007, 0x1397 + 127}, {0x1008, 0x1417},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.block << " " << c.value);
        auto asker = std::make_unique<cAskingProbe>("Asking Meter");
        CreateAssignmentsUtility(kMeteringRepeaterName, c.value, "Asking Meter", c.value, false, 0, 0);
        LinkAll();
        ASSERT_EQ(mRepeater->AskingSubscribers(c.value), 1);
        PublishAll(c.block, 128, -512);
        EXPECT_EQ(asker->mStageCalls[0], 1);
        EXPECT_EQ(asker->mStageCalls[1], 1);
        EXPECT_EQ(asker->DataReceivedWithMethod(c.value).size(), 1u);
        asker.reset();
        Pump();
        EXPECT_EQ(mRepeater->AskingSubscribers(c.value), 0);
    }
}

} // namespace
