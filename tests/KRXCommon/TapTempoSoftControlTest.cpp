/*
 * Drives tap tempo soft controls against probe objects for the global tempo, an effects unit and
 * the metering repeater, and checks which word a press sends and to whom. A key measures the time
 * between presses on a manual clock, so the tests set each interval exactly. Its target follows
 * the program loaded in the unit: that program's delay parameter, or the global tempo while the
 * unit is locked to it. LED slots follow a tap meter instead. Pump and LinkAll deliver messages
 * and links, so they run before a result is read.
 */
#include "KRX/KRXCommon/SoftControls/TapTempoSoftControl.h"

#include "KRX/KRXCommon/FX/FXClock.h"
#include "KRX/KRXCommon/FX/FXTapUtility.h"
#include "KRX/KRXCommon/Metering/MeteringUtility.h"
#include "KRX/KRXCommon/SoftControls/SoftControlAssignmentHelpers.h"
#include "KRX/KRXCommon/SoftControls/SoftLEDCallback.h"
#include "KRX/KRXCommon/SoftSettings/TapTempoSoftSetting.h"
#include "KTS-Standards/ValueEncodings.h"

#include "support/ChannelMapperProbe.h"
#include "support/MixerConfigurations.h"
#include "support/ProbeNetObject.h"
#include "support/QZTestFixture.h"

#include <memory>
#include <string>
#include <vector>

namespace {

using tBytes = std::vector<UBYTE>;

// Time stands still unless a test changes mNow, so an interval does not depend on how fast the
// test runs.
class cManualClock : public cFXClock
{
public:
    int64_t NowMs() const override { return mNow; }
    int64_t mNow = 5000000;
};

// The tests read the LED through GetLEDState on the control, so the callback can drop what it is
// told.
class cNoLEDs : public cSoftLEDCallback
{
public:
    void SetLEDState(UWORD, eRGBLEDColours) override {}
};

class cTapTempoSoftControlTest : public cQZNetTest
{
protected:
    void SetUp() override
    {
        cQZNetTest::SetUp();
        mMapper = MakeChannelMapperProbe();
        mHelpers = std::make_unique<cSoftControlAssignmentHelpers>("Helpers", "", "Metering Repeater", "MIDI Manager",
                                                                   "Scene Manager", WorkedExampleMixerConfiguration(),
                                                                   sInputConfigurationSettings());
        // Links find their objects by name: "Metering Repeater" has to match the name given to the
        // helpers above, and "FX Manager 01" is the unit with index 0.
        mGlobalTap = std::make_unique<cProbeNetObject>("FX Global Tap Tempo", 1);
        mRepeater = std::make_unique<cProbeNetObject>("Metering Repeater", 0x800);
        mUnit = std::make_unique<cProbeNetObject>("FX Manager 01", 0x80);
        mUnit->SetParameter(0x1000, Word(IFX_PROG_EMPTY_RACK), false);
        LinkAll();
    }
    void DestroyObjects() override
    {
        // The controls hold pointers to the helpers, so they are destroyed first.
        mControls.clear();
        mHelpers.reset();
        mMapper.reset();
        mGlobalTap.reset();
        mRepeater.reset();
        mUnit.reset();
    }
    cTapTempoSoftControl* Make(bool global, UBYTE unit, bool left, bool ledSlot = false)
    {
        const cTapTempoSoftSetting setting(global, unit, left, eRGBLEDYellow);
        // The count of controls made so far keeps the names distinct, which linking by name needs.
        const std::string name = (ledSlot ? "Tap LED " : "Tap Key ") + std::to_string(mControls.size());
        mControls.push_back(std::make_unique<cTapTempoSoftControl>(name.c_str(), &setting, 0, ledSlot, &mLEDs,
                                                                   mHelpers.get(), &mClock));
        LinkAll();
        // mControls keeps ownership. The pointer stays valid when the vector grows, since the
        // unique_ptrs move but the controls do not.
        return mControls.back().get();
    }
    // Presses after `ms` milliseconds.
    void TapAfter(cTapTempoSoftControl* key, int64_t ms)
    {
        // The clock moves before the press and not before the release, so `ms` is the time from
        // press to press.
        mClock.mNow += ms;
        key->SwitchStateChanged(true);
        key->SwitchStateChanged(false);
        Pump();
    }
    // Loads a program into unit 1, its switches at their minimum, and relinks.
    void Load(eIFXDSPProgType program)
    {
        // A parameter number of 0 means that the program lacks this switch, so it is skipped. The
        // others are set to off before the program changes, so the links made for the new program
        // find them off.
        for (UWORD p : {cFXTapUtility::GetTapDelayLinkedParameter(program, 0),
                        cFXTapUtility::GetTapDelayLockedToGlobalParameter(program, 0),
                        cFXTapUtility::GetTapDelayBPMModeParameter(program, 0)})
            if (p)
                mUnit->SetParameter(p, Word(0x8000), false);
        mUnit->SetParameter(0x1000, Word(program), true);
        LinkAll();
    }
    std::vector<tBytes> Global() const { return mGlobalTap->DataReceivedWithMethod(0x1000); }

    cManualClock mClock;
    cNoLEDs mLEDs;
    std::unique_ptr<cProbeNetObject> mMapper, mGlobalTap, mRepeater, mUnit;
    std::unique_ptr<cSoftControlAssignmentHelpers> mHelpers;
    std::vector<std::unique_ptr<cTapTempoSoftControl>> mControls;
};

} // namespace

TEST_F(cTapTempoSoftControlTest, GlobalKeySendsEachIntervalWithinTheGlobalLimits)
{
    cTapTempoSoftControl* key = Make(true, 0, true);
    EXPECT_EQ(key->GetNumberOfInformListItems(0x1008), 1);
    // The upper limit is 2700 ms with a margin of 20 %, up to 3240 ms: 3000 is sent as 2700, while
    // 3300 is dropped. A dropped press still starts the next interval, which is why the last one
    // is 1000 and not 71000.
    TapAfter(key, 0); // arms only
    EXPECT_TRUE(Global().empty());
    TapAfter(key, 500);
    TapAfter(key, 3000);  // within 20 % above 2700 ms: the limit
    TapAfter(key, 3300);  // beyond: nothing
    TapAfter(key, 4);     // below 5 ms: nothing
    TapAfter(key, 70000); // a long pause: nothing
    TapAfter(key, 1000);  // measured from the ignored tap
    EXPECT_EQ(Global(), (std::vector<tBytes>{Word(500), Word(2700), Word(1000)}));
}

TEST_F(cTapTempoSoftControlTest, UnitKeyFollowsTheProgramTypeAndSendsInItsFormat)
{
    cTapTempoSoftControl* left = Make(false, 0, true);
    EXPECT_EQ(left->GetProgramType(), IFX_PROG_EMPTY_RACK);
    // No tap delay in an empty unit: presses do nothing.
    TapAfter(left, 0);
    TapAfter(left, 375);
    EXPECT_FALSE(left->IsArmed());

    Load(IFX_PROG_TWO_TAP_DELAY);
    const UWORD leftDelay = cFXTapUtility::GetTapDelayParameter(IFX_PROG_TWO_TAP_DELAY, 0, true);
    const UWORD linked = cFXTapUtility::GetTapDelayLinkedParameter(IFX_PROG_TWO_TAP_DELAY, 0);
    ASSERT_NE(leftDelay, 0);
    ASSERT_NE(linked, 0);
    EXPECT_EQ(left->GetProgramType(), IFX_PROG_TWO_TAP_DELAY);
    // One link from the key to the unit's link switch, and one from the unit back to the key.
    EXPECT_EQ(mUnit->GetNumberOfInformListItems(linked), 1);
    EXPECT_EQ(left->GetNumberOfInformListItems(0x1002), 1);
    // The first press arms the key; the second gives 375 ms. 375 * 16 is 6000, or 0x1770, and on
    // top of 0x8000 that makes 0x9770.
    TapAfter(left, 1000);
    TapAfter(left, 375);
    // 0x8000 plus 16 per millisecond.
    EXPECT_EQ(mUnit->DataReceivedWithMethod(leftDelay), (std::vector<tBytes>{Word(0x9770)}));
    EXPECT_TRUE(Global().empty());

    // A new program drops the old links and the measurement.
    Load(IFX_PROG_EMPTY_RACK);
    EXPECT_FALSE(left->IsArmed());
    EXPECT_EQ(mUnit->GetNumberOfInformListItems(linked), 0);
    EXPECT_EQ(left->GetNumberOfInformListItems(0x1002), 0);

    Load(IFX_PROG_STEREO_DELAY);
    // Programs can share parameter numbers, so words recorded for the earlier program must not be
    // counted here.
    mUnit->ClearReceived();
    const UWORD stereoLeft = cFXTapUtility::GetTapDelayParameter(IFX_PROG_STEREO_DELAY, 0, true);
    // The measurement was dropped with the old program, so this press arms and sends nothing,
    // although an earlier press exists.
    TapAfter(left, 100);
    EXPECT_TRUE(mUnit->DataReceivedWithMethod(stereoLeft).empty());
    TapAfter(left, 500);
    // A time word.
    EXPECT_EQ(mUnit->DataReceivedWithMethod(stereoLeft), (std::vector<tBytes>{Word(TimeToUWORD(0.5))}));
}

TEST_F(cTapTempoSoftControlTest, RightKeyUsesTheLeftDelayWhenTheTapsAreLinked)
{
    cTapTempoSoftControl* right = Make(false, 0, false);
    Load(IFX_PROG_TWO_TAP_DELAY);
    const UWORD leftDelay = cFXTapUtility::GetTapDelayParameter(IFX_PROG_TWO_TAP_DELAY, 0, true);
    const UWORD rightDelay = cFXTapUtility::GetTapDelayParameter(IFX_PROG_TWO_TAP_DELAY, 0, false);
    TapAfter(right, 0);
    TapAfter(right, 100);
    // For values below 0x8000 the XOR is the same as adding 0x8000: 100 ms is 1600, or 0x640, and
    // is sent as 0x8640.
    EXPECT_EQ(mUnit->DataReceivedWithMethod(rightDelay), (std::vector<tBytes>{Word((100 * 16) ^ 0x8000)}));

    const UWORD linked = cFXTapUtility::GetTapDelayLinkedParameter(IFX_PROG_TWO_TAP_DELAY, 0);
    mUnit->SetParameter(linked, Word(0x8010), true);
    Pump();
    ASSERT_TRUE(right->IsTapLinked());
    // One press is enough, because the last press of the pair above still starts the interval. 200
    // ms arrives as 0x8C80, now at the left delay.
    TapAfter(right, 200);
    EXPECT_EQ(mUnit->DataReceivedWithMethod(leftDelay), (std::vector<tBytes>{Word((200 * 16) ^ 0x8000)}));
}

TEST_F(cTapTempoSoftControlTest, UnitLockedToTheGlobalTempoSendsMillisecondsToIt)
{
    cTapTempoSoftControl* key = Make(false, 0, true);
    Load(IFX_PROG_BUCKET_BRIGADE);
    const UWORD lock = cFXTapUtility::GetTapDelayLockedToGlobalParameter(IFX_PROG_BUCKET_BRIGADE, 0);
    ASSERT_NE(lock, 0);
    mUnit->SetParameter(lock, Word(0x8010), true);
    Pump();
    ASSERT_TRUE(key->IsLockedToGlobal());
    TapAfter(key, 0);
    // 2800 lies within the margin above 2700, so the limit is sent. The global tempo takes plain
    // milliseconds, without the unit's offset and factor.
    TapAfter(key, 2800); // the global limits, not the unit's
    EXPECT_EQ(Global(), (std::vector<tBytes>{Word(2700)}));
}

TEST_F(cTapTempoSoftControlTest, LEDSlotsFollowTheirTapMeter)
{
    const UWORD globalMeter = cMeteringUtility::GetParamPoint(static_cast<eMeterType>(46), 0);
    cTapTempoSoftControl* global = Make(true, 0, true, true);
    EXPECT_EQ(mRepeater->GetNumberOfInformListItems(globalMeter), 1);
    // Lower words light the LED: it is on at the threshold, 0x8000 - 1536 = 0x7A00, and off one
    // step above it.
    const UWORD minus6dB = 0x8000 - 1536;
    mRepeater->SetParameter(globalMeter, Word(minus6dB), true);
    Pump();
    EXPECT_TRUE(global->GetLEDState());
    mRepeater->SetParameter(globalMeter, Word(minus6dB + 1), true);
    Pump();
    EXPECT_FALSE(global->GetLEDState());

    const UWORD leftMeter = cMeteringUtility::GetParamPoint(static_cast<eMeterType>(31), 0);
    const UWORD rightMeter = cMeteringUtility::GetParamPoint(static_cast<eMeterType>(32), 0);
    cTapTempoSoftControl* unit = Make(false, 0, true, true);
    // An empty rack has no tap meter to link to. With a tap delay loaded the slot links to both
    // sides' meters, but only its own side may light it.
    EXPECT_EQ(mRepeater->GetNumberOfInformListItems(leftMeter), 0);
    Load(IFX_PROG_TWO_TAP_DELAY);
    EXPECT_EQ(mRepeater->GetNumberOfInformListItems(leftMeter), 1);
    EXPECT_EQ(mRepeater->GetNumberOfInformListItems(rightMeter), 1);
    mRepeater->SetParameter(rightMeter, Word(0x1000), true); // the other side's meter
    Pump();
    EXPECT_FALSE(unit->GetLEDState());
    mRepeater->SetParameter(leftMeter, Word(0x1000), true);
    Pump();
    EXPECT_TRUE(unit->GetLEDState());
    // A new program darkens it and drops the meter links.
    Load(IFX_PROG_EMPTY_RACK);
    EXPECT_FALSE(unit->GetLEDState());
    EXPECT_EQ(mRepeater->GetNumberOfInformListItems(leftMeter), 0);
}

TEST_F(cTapTempoSoftControlTest, AnInvalidUnitMakesNoUnitLinks)
{
    // Units count from 0 to 15, so 16 is the first invalid one.
    ExpectError("FXUnit 16 is not valid");
    cTapTempoSoftControl* key = Make(false, 16, true);
    EXPECT_EQ(key->GetNumberOfInformListItems(0x1008), 1); // the global link alone
    // Without a unit link no program type can arrive, so it is set directly. Even a program with a
    // tap delay must not create links for this unit.
    key->SetUnitType(IFX_PROG_TWO_TAP_DELAY);
    Pump();
    EXPECT_EQ(key->GetNumberOfInformListItems(0x1002), 0);

    ExpectError("SoftControlAssignmentHelpers is NULL");
    const cTapTempoSoftSetting setting(true, 0, true, eRGBLEDYellow);
    cTapTempoSoftControl alone("Alone", &setting, 0, false, nullptr, nullptr, &mClock);
    EXPECT_EQ(alone.GetNumberOfInformListItems(0x1008), 0);

    // Messages shorter than their word are refused.
    ExpectError("Message too short");
    // One byte where a two-byte word is needed: the program type set above has to survive.
    mUnit->Send(0, key->GetHandle(), 0x1000, {6});
    Pump();
    EXPECT_EQ(key->GetProgramType(), IFX_PROG_TWO_TAP_DELAY);
}
