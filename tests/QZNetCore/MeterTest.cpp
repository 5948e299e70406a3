/*
 * Sends level, setting and reset messages from a probe object to a meter and checks the shown
 * level and peak that come out. A recording driver keeps its callbacks in vectors, so a test reads
 * results either from there or from the getters of the meter's net object. Create has to run
 * before a test sends anything, because the destination handle is taken from the meter. Results
 * are read after a pump, which is what delivers the queued messages.
 */
#include "support/ProbeNetObject.h"
#include "support/QZTestFixture.h"

#include "QZNet/Core/MeterDisplayDriverBase.h"
#include "QZNet/Core/MeterNet.h"
#include "QZNet/Core/ParameterLinkingCommand.h"
#include "QZNet/Core/SystemBuilder.h"
#include "QZNet/Core/Syscall.h"

#include <memory>
#include <iterator>
#include <utility>

namespace {

using Bytes = std::vector<UBYTE>;
using Shown = std::pair<SWORD, SWORD>; // shown level, peak

class cTestMeterDriver : public cMeterDisplayDriverBase
{
public:
    cTestMeterDriver(const char* name, SWORD attack, SWORD decay, bool peakHold, UBYTE holdTime)
        : cMeterDisplayDriverBase(name, attack, decay, peakHold, holdTime)
    {
    }
    void NewMeterValueLog(SWORD level, SWORD peak) override { mShown.emplace_back(level, peak); }
    void SetDisplayStateToggle(bool state) override { mToggles.push_back(state); }
    // The base version runs first so that its own handling still applies, and the record then
    // shows which steps arrived through this call. A call made from the base constructor would not
    // reach this override, so the step given at construction leaves no entry.
    void AttackStepSet(SWORD step) override
    {
        cMeterDisplayDriverBase::AttackStepSet(step);
        mAttackSets.push_back(step);
    }

    std::vector<Shown> mShown;
    std::vector<bool> mToggles;
    std::vector<SWORD> mAttackSets;
};

// Levels and steps are signed 16-bit values with 256 units to the decibel, so -20 dB is -5120.
constexpr SWORD kDb = 256;

} // namespace

class MeterTest : public cQZNetTest
{
protected:
    void SetUp() override
    {
        cQZNetTest::SetUp();
        mSender = std::make_unique<cProbeNetObject>("Meter Source", 7);
    }
    void DestroyObjects() override
    {
        mMeter.reset();
        mSender.reset();
        mListener.reset();
    }

    void Create(SWORD attack, SWORD decay, bool peakHold = false, UBYTE holdTime = 0)
    {
        mMeter = std::make_unique<cTestMeterDriver>("Test Meter", attack, decay, peakHold, holdTime);
    }

    UWORD Meter() const { return mMeter->GetMeterNet()->GetHandle(); }

    // The payload is the level's high byte, its low byte and the reset flag: -20 dB without reset
    // gives 0xEC, 0x00, 0. With the flag at 1 the meter takes the level without applying its
    // steps.
    void SendLevel(SWORD level, UBYTE reset = 0)
    {
        mSender->Send(0, Meter(), 0x1000, Bytes{UBYTE(UWORD(level) >> 8), UBYTE(level & 0xFF), reset});
        Pump();
    }

    // Needs at least one recorded value, since back() on an empty vector is undefined.
    Shown Last() const { return mMeter->mShown.back(); }

    std::unique_ptr<cTestMeterDriver> mMeter;
    std::unique_ptr<cProbeNetObject> mSender;
    std::unique_ptr<cProbeNetObject> mListener;
};

// Rising from MINUS_INFINITY in 1 dB steps would take many messages, so the first level has to
// bypass the attack step.
TEST_F(MeterTest, FirstLevelIsShownAtOnceWhateverTheSteps)
{
    Create(kDb, -2 * kDb);
    EXPECT_EQ(mMeter->GetMeterNet()->GetShownLevel(), MINUS_INFINITY);
    EXPECT_EQ(mMeter->GetMeterNet()->GetPeak(), MINUS_INFINITY);
    SendLevel(-20 * kDb);
    ASSERT_EQ(mMeter->mShown.size(), 1u);
    EXPECT_EQ(Last(), Shown(-20 * kDb, -20 * kDb));
}

TEST_F(MeterTest, AttackStepLimitsTheRise)
{
    Create(kDb, -2 * kDb);
    SendLevel(-20 * kDb);
    // The level sent is 0 throughout, and each message lifts the shown level by one step: message
    // 1 gives -4864, message 20 gives 0. The rise depends on the number of messages.
    for (int i = 1; i <= 20; ++i) {
        SendLevel(0);
        ASSERT_EQ(Last().first, SWORD(-20 * kDb + i * kDb)) << "message " << i;
    }
    EXPECT_EQ(Last(), Shown(0, 0));
    // The target is reached, so a 21st message must not overshoot it.
    SendLevel(0);
    EXPECT_EQ(Last().first, 0);
}

TEST_F(MeterTest, UnlimitedAttackJumpsAtOnce)
{
    // PLUS_INFINITY as the attack step lifts the limit, so the 20 dB rise takes one message.
    Create(PLUS_INFINITY, -2 * kDb);
    SendLevel(-20 * kDb);
    SendLevel(0);
    EXPECT_EQ(Last(), Shown(0, 0));
}

TEST_F(MeterTest, DecayStepLimitsTheFallButNeverBelowTheLevel)
{
    Create(PLUS_INFINITY, -2 * kDb);
    SendLevel(0);
    for (int i = 1; i <= 10; ++i) {
        SendLevel(-19 * kDb);
        // The expected value is the higher of the stepped fall and the level sent: message 9 gives
        // -18 dB, while message 10 would give -20 dB but stops at -19 dB.
        ASSERT_EQ(Last().first, SWORD(-2 * kDb * i > -19 * kDb ? -2 * kDb * i : -19 * kDb)) << "message " << i;
    }
    EXPECT_EQ(Last().first, -19 * kDb);

    // Unlimited decay drops at once.
    mMeter->GetMeterNet()->SetDecayStep(MINUS_INFINITY);
    SendLevel(-60 * kDb);
    EXPECT_EQ(Last().first, -60 * kDb);
}

TEST_F(MeterTest, StepsNearTheEndsOfTheRangeDoNotWrap)
{
    // 16-bit sums would wrap to the other sign here and show nonsense.
    Create(0x7000, -0x7000);
    SendLevel(32000);
    // 32000 + 28672 is 60672, which 16 bits would turn into -4864. The sum has to be formed in a
    // wider type and then limited to the level.
    SendLevel(0x7FFE);
    EXPECT_EQ(Last().first, 0x7FFE);
    // The reset places the meter at -32000 in one go. The next fall computes -32000 - 28672 =
    // -60672, which would wrap to 4864.
    SendLevel(-32000, 1);
    SendLevel(-32767);
    EXPECT_EQ(Last().first, -32767);
    // A positive decay step (misconfigured) saturates rather than wrapping.
    mMeter->GetMeterNet()->SetDecayStep(0x7FFF - 1);
    SendLevel(32000, 1);
    // The level equals the shown value here and the decay step is still added: 32000 + 32766 is
    // 64766, which is held at 32767.
    SendLevel(32000);
    EXPECT_EQ(Last().first, 32767);
}

TEST_F(MeterTest, PeakHoldKeepsAPeakForTheHoldTime)
{
    Create(PLUS_INFINITY, MINUS_INFINITY, true, 3);
    SendLevel(-1000);
    SendLevel(0);
    EXPECT_EQ(Last(), Shown(0, 0));
    // The hold time counts level messages. Peak 0 survives two lower levels; the third, -300,
    // finds the hold used up and becomes the new peak.
    SendLevel(-100);
    EXPECT_EQ(Last(), Shown(-100, 0));
    SendLevel(-200);
    EXPECT_EQ(Last(), Shown(-200, 0));
    SendLevel(-300);
    EXPECT_EQ(Last(), Shown(-300, -300));
    // The hold starts again from the replaced peak.
    SendLevel(-400);
    SendLevel(-500);
    EXPECT_EQ(Last().second, -300);
    SendLevel(-600);
    EXPECT_EQ(Last().second, -600);
}

TEST_F(MeterTest, HoldTimeZeroHoldsUntilAHigherLevel)
{
    Create(PLUS_INFINITY, MINUS_INFINITY, true, 0);
    SendLevel(-1000);
    SendLevel(-10);
    // A hold time of 0 does not expire: 50 lower levels leave the peak at -10, and -5 replaces it
    // only because it is higher.
    for (int i = 0; i < 50; ++i)
        SendLevel(-5000);
    EXPECT_EQ(Last(), Shown(-5000, -10));
    SendLevel(-5);
    EXPECT_EQ(Last().second, -5);
}

TEST_F(MeterTest, WithoutPeakHoldThePeakFollowsTheShownLevel)
{
    Create(kDb, -kDb);
    SendLevel(-10 * kDb);
    SendLevel(0);
    // The peak takes the stepped value of -9 dB and not the 0 that was sent.
    EXPECT_EQ(Last(), Shown(-9 * kDb, -9 * kDb));
    SendLevel(-30 * kDb);
    EXPECT_EQ(Last(), Shown(-10 * kDb, -10 * kDb));
}

TEST_F(MeterTest, ResetSetsLevelAndPeakAtOnce)
{
    Create(kDb, -kDb, true, 10);
    SendLevel(0);
    // The reset flag overrides both the 1 dB decay step and the hold of 10 messages, so level and
    // peak drop 40 dB in a single message.
    SendLevel(-40 * kDb, 1);
    EXPECT_EQ(Last(), Shown(-40 * kDb, -40 * kDb));
    // CalculateNewMeterValues applies the same ballistics without the driver.
    const size_t shownBefore = mMeter->mShown.size();
    mMeter->GetMeterNet()->CalculateNewMeterValues(0);
    EXPECT_EQ(mMeter->GetMeterNet()->GetShownLevel(), -39 * kDb);
    // With peak hold on, the peak takes the incoming level itself, here 0, while the shown level
    // has only climbed one step from -40 dB.
    EXPECT_EQ(mMeter->GetMeterNet()->GetPeak(), 0);
    EXPECT_EQ(mMeter->mShown.size(), shownBefore);
}

TEST_F(MeterTest, SettingsMessagesAndPassingOn)
{
    Create(kDb, -kDb);
    mListener = std::make_unique<cProbeNetObject>("Meter Listener", 7);
    for (UWORD parameter = 0x1000; parameter <= 0x1006; ++parameter)
        CreateAssignmentsUtility("Test Meter", parameter, "Meter Listener", parameter, false, 0, 0);
    Pump();
    // The links must be complete before the first send, otherwise the listener would miss messages
    // and the comparison by index below would fail.
    ASSERT_FALSE(gSystemBuilder->IsBusy());

    struct sCase {
        UWORD mMethod;
        Bytes mData;
    };
    // Steps travel offset by 0x8000, so 0x8100 is +256 and 0x7E00 is -512. Levels travel as plain
    // two's complement, so 0xEC00 is -5120. The last case carries level 0xF600 (-10 dB) and peak
    // 0xFB00 (-5 dB).
    const sCase cases[] = {
        {0x1002, {0x81, 0x00}},       // attack step +1 dB
        {0x1003, {0x7E, 0x00}},       // decay step -2 dB
        {0x1004, {5}},                // hold time
        {0x1005, {1}},                // peak hold on
        {0x1006, {1}},                // display toggle
        {0x1006, {0}},                // display toggle
        {0x1000, {0xEC, 0x00, 0x00}}, // -20 dB
        {0x1001, {0xF6, 0x00, 0xFB, 0x00}},
    };
    for (const sCase& c : cases)
        mSender->Send(0, Meter(), c.mMethod, c.mData);
    Pump();

    cMeterNet* meter = mMeter->GetMeterNet();
    EXPECT_EQ(meter->GetAttackStep(), kDb);
    EXPECT_EQ(mMeter->mAttackSets, std::vector<SWORD>{kDb});
    EXPECT_EQ(meter->GetDecayStep(), -2 * kDb);
    EXPECT_EQ(mMeter->GetDecayStep(), -2 * kDb);
    EXPECT_EQ(meter->GetHoldTime(), 5);
    EXPECT_TRUE(meter->GetPeakHold());
    EXPECT_EQ(mMeter->mToggles, (std::vector<bool>{true, false}));
    // No ballistics: both stored and shown unchanged, even a peak below the level.
    EXPECT_EQ(Last(), Shown(-10 * kDb, -5 * kDb));
    // After the -20 dB message a 1 dB attack step would have allowed only -19 dB; 0x1001 sets -10
    // dB directly.
    EXPECT_EQ(meter->GetShownLevel(), -10 * kDb);
    EXPECT_EQ(meter->GetPeak(), -5 * kDb);

    // Every message is passed on to the subscribers as received.
    const auto received = Params(mListener.get());
    ASSERT_EQ(received.size(), std::size(cases));
    for (size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(received[i].mMethod, cases[i].mMethod);
        EXPECT_EQ(cProbeNetObject::Bytes(received[i]), cases[i].mData);
        EXPECT_EQ(received[i].mSource, Meter());
    }

    // A peak-hold byte other than 0 and 1 is taken as true, and logged.
    ExpectError("Bad conversion to boolean for UBYTE with value 0x2");
    mSender->Send(0, Meter(), 0x1005, Bytes{2});
    Pump();
    EXPECT_TRUE(meter->GetPeakHold());
}

TEST_F(MeterTest, ShortMessagesAreRefused)
{
    Create(kDb, -kDb);
    mListener = std::make_unique<cProbeNetObject>("Meter Listener", 7);
    CreateAssignmentsUtility("Test Meter", 0x1000, "Meter Listener", 0x1000, false, 0, 0);
    CreateAssignmentsUtility("Test Meter", 0x1001, "Meter Listener", 0x1001, false, 0, 0);
    CreateAssignmentsUtility("Test Meter", 0x1002, "Meter Listener", 0x1002, false, 0, 0);
    Pump();
    ExpectError("Message too short");
    // Each payload is one byte short of its minimum: 3 bytes for 0x1000, 4 for 0x1001, 2 for
    // 0x1002 and 1 for the other three.
    mSender->Send(0, Meter(), 0x1000, Bytes{0, 0});
    mSender->Send(0, Meter(), 0x1001, Bytes{0, 0, 0});
    mSender->Send(0, Meter(), 0x1002, Bytes{0x81});
    mSender->Send(0, Meter(), 0x1004, Bytes{});
    mSender->Send(0, Meter(), 0x1005, Bytes{});
    mSender->Send(0, Meter(), 0x1006, Bytes{});
    Pump();
    EXPECT_EQ(ErrorCount("Message too short"), 6);
    EXPECT_TRUE(mMeter->mShown.empty());
    EXPECT_TRUE(mMeter->mAttackSets.empty());
    EXPECT_TRUE(mMeter->mToggles.empty());
    // A refused message is not passed on either, so the linked listener hears nothing.
    EXPECT_TRUE(Params(mListener.get()).empty());
}

TEST_F(MeterTest, MeterSendsNoSyncRepliesAndIsNotTicked)
{
    Create(kDb, -kDb);
    mListener = std::make_unique<cProbeNetObject>("Meter Listener", 7);
    ExpectError("UpdateNewObject needs overloading");
    // The last argument asks for a sync of the current value. The meter has no reply to give, so
    // the expected error is logged and nothing is sent.
    CreateAssignmentsUtility("Test Meter", 0x1000, "Meter Listener", 0x1000, false, 0, 1);
    Pump();
    EXPECT_TRUE(Params(mListener.get()).empty());
    Tick(3);
    EXPECT_TRUE(mMeter->mShown.empty());
}
