// The stereo delay's panel: taps that set the delay from the interval between
// two presses (a little past the longest delay still sets the longest), the
// endless rotaries' millisecond steps within the slot's limits, and the link
// switch that takes the right controls away.
#include "FXScreenTestSupport.h"
#include "KRX/KRXCommon/FX/FXProgramDefine.h"
#include "KRX/KRXCommon/TouchScreen/FXUnits/FXScreenKit.h"
#include "KRX/KRXCommon/TouchScreen/FXUnits/StereoDelayControlUnit.h"
#include "KRX/KRXQtGUIComponents/UserControlSwitch.h"
#include "KRX/TouchScreen/Forms/FXForm.h"
#include "KTS-Standards/ValueEncodings.h"
#include "QtGUIComponents/QZNetDrivers/InfiniteDeltaDriver.h"
#include "QtGUIComponents/QZNetDrivers/MeterWidgetDriverWrapper.h"
#include "QtGUIComponents/QZNetDrivers/UserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/MeterWidget.h"
#include "QtGUIComponents/Widgets/RotaryWidget.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"

namespace {

// Drives the stereo delay unit from both sides: taps, rotaries and the link switch on the screen,
// and parameter values from the Manager that plays the engine. Slot 5 is the left delay and slot 7
// the right; a slot's value travels under method 0x1002 + slot and its range under 0x1032 + slot.
// Sent reads back what the screen posted, and EngineSets puts a value in from the engine's side.
// Both clear the received messages when done, so a check sees just the traffic since the last
// call.
class StereoDelayScreenTest : public cFXScreenTest
{
protected:
    void DestroyScreens() override { mScreen.reset(); }
    void SetUp() override
    {
        cFXScreenTest::SetUp();
        // A skip in the base SetUp returns from that function alone, so it has to be checked here
        // before the rig is used.
        if (IsSkipped())
            return;
        // The type is looked up for slot 5, and its limits are then given to slot 7 as well.
        mType = cFXScreenKit::Type(cFXScreenKit::Slot(IFX_PROG_STEREO_DELAY, 5));
        // The engine holds the delays' real ranges.
        for (UWORD slot : {UWORD(5), UWORD(7)})
            Manager()->SetParameter(UWORD(0x1032 + slot),
                                    {UBYTE(mType.mMin >> 8), UBYTE(mType.mMin), UBYTE(mType.mMax >> 8),
                                     UBYTE(mType.mMax), 0},
                                    false);
        // The ranges are in place before the program is loaded and the unit is built, so LinkAll
        // finds them when it connects the controllers.
        Load(IFX_PROG_STEREO_DELAY);
        // The cast yields null if the factory builds another kind of unit, which the assertion
        // below catches.
        mScreen.reset(dynamic_cast<cStereoDelayControlUnit*>(
            cFXForm::CreateFXControlUnit("FXForm", mOwner.get(), Unit())));
        ASSERT_NE(mScreen, nullptr);
        LinkAll(2000);
        Tick(2);
        // Drops the traffic of linking, so that the tests start from an empty record.
        Manager()->ClearReceived();
    }
    // What the left delay's controller sent the engine since the last look.
    std::vector<UWORD> Sent(UWORD slot = 5)
    {
        // Events and ticks have to run first, or a value just posted might not have reached the
        // Manager yet.
        Pump();
        Tick(2);
        // Values are two bytes, high byte first: {0x12, 0x34} becomes 0x1234. Messages of another
        // length are passed over.
        std::vector<UWORD> values;
        for (const std::vector<UBYTE>& data : Manager()->DataReceivedWithMethod(UWORD(0x1002 + slot)))
            if (data.size() == 2)
                values.push_back(UWORD(data[0] << 8 | data[1]));
        Manager()->ClearReceived();
        return values;
    }
    void EngineSets(UWORD slot, UWORD value)
    {
        Manager()->SetParameter(UWORD(0x1002 + slot), {UBYTE(value >> 8), UBYTE(value)}, true);
        Pump();
        Tick(2);
        // Whatever the screen answers to the engine's value is dropped, so the next Sent shows the
        // user's action alone.
        Manager()->ClearReceived();
    }
    // Adding 0.5 before the cut to a whole number rounds to the nearest millisecond: 0.2996 s
    // gives 299.6 + 0.5 = 300.1, hence 300.
    static long Ms(UWORD code) { return long(UWORDToTime(code) * 1000.0 + 0.5); }

    sIFXDSPParameterType mType{};
    std::unique_ptr<cStereoDelayControlUnit> mScreen;
};

TEST_F(StereoDelayScreenTest, ItsControlsAreNamedPlacedAndBoundToTheirSlots)
{
    EXPECT_EQ(mScreen->GetHelpTag(), "FXStereoDelay");
    // The controller names count one above the slot: the left tap on slot 5 is ParamControl 6, the
    // right one on slot 7 is ParamControl 8.
    EXPECT_STREQ(mScreen->GetTapDriver(false)->GetAudioObject()->GetObjectName(),
                 "FXForm Stereo Delay 3 ParamControl 6");
    EXPECT_STREQ(mScreen->GetTapDriver(true)->GetAudioObject()->GetObjectName(),
                 "FXForm Stereo Delay 3 ParamControl 8");
    EXPECT_STREQ(mScreen->GetRotaryDriver(4)->GetAudioObject()->GetObjectName(),
                 "FXForm Stereo Delay 3 ParamControl 9");
    EXPECT_STREQ(mScreen->GetDeltaDriver(false)->GetNetObject()->GetObjectName(),
                 "FXForm Stereo Delay 3 DelayLeftDeltaDriver");
    EXPECT_STREQ(mScreen->GetDeltaDriver(true)->GetNetObject()->GetObjectName(),
                 "FXForm Stereo Delay 3 DelayRightDeltaDriver");
    EXPECT_STREQ(mScreen->GetTapLEDDriver(true)->GetObjectName(), "FXForm Stereo Delay 3 Right Tap Meter");
    EXPECT_EQ(mScreen->GetTap(false)->geometry(), QRect(259, 45, 112, 133));
    EXPECT_EQ(mScreen->GetTap(true)->geometry(), QRect(419, 45, 112, 133));
    EXPECT_EQ(mScreen->GetRotary(5)->pos(), QPoint(668, 191));
    EXPECT_EQ(mScreen->GetTapLED(true)->geometry(), QRect(416, 125, 17, 17));
    EXPECT_TRUE(mScreen->GetModeSwitch()->isHidden());
    // Shows that the range set on the Manager in SetUp has arrived in the tap's controller.
    EXPECT_EQ(mScreen->GetTapDriver(false)->GetControllerRangeUpper(), mType.mMax);
}

TEST_F(StereoDelayScreenTest, TapIntervalsPostTheirDelayWithinTheSlotsLimits)
{
    const UWORD max = mType.mMax;
    const UWORD min = mType.mMin;
    const UWORD inside = UWORD((min + max) / 2);
    struct sCase {
        const char* what;
        long gap;
        std::vector<UWORD> posted;
    };
    // The gap of the row below the shortest delay must stay positive, or that row would test a
    // clock standing still instead of a quick tap.
    ASSERT_GT(Ms(UWORD(min - 3000)), 0);
    // Press times are passed in as milliseconds, so no test has to wait. The value needs more than
    // 32 bits.
    const long base = 1700000000000L;
    mScreen->LeftTapPressed(base);
    EXPECT_TRUE(Sent().empty()) << "first press";
    long now = base;
    // The expected code is computed from the rounded milliseconds, not taken from inside itself,
    // because a press time holds no fractions. A gap 100 codes past the longest is cut to max,
    // while one 2 % past it posts nothing.
    const sCase cases[] = {
        {"inside the range", Ms(inside), {TimeToUWORD(Ms(inside) / 1000.0)}},
        {"just past the longest", Ms(UWORD(max + 100)), {max}},
        {"well past the longest", Ms(UWORD(max * 1.02)), {}},
        {"below the shortest", Ms(UWORD(min - 3000)), {}},
        {"a clock that went back", -40, {}},
        {"a gap far past any delay", 66036000L, {}},
    };
    for (const sCase& c : cases) {
        // Gaps add up, so a row is measured from the press of the row before, even one that was
        // refused or went back in time.
        now += c.gap;
        mScreen->LeftTapPressed(now);
        EXPECT_EQ(Sent(), c.posted) << c.what;
    }
    // Every press, posted or not, starts the next interval.
    now += Ms(inside);
    mScreen->LeftTapPressed(now);
    EXPECT_EQ(Sent(), (std::vector<UWORD>{TimeToUWORD(Ms(inside) / 1000.0)}));
    // The right tap keeps its own memory: its first press posts nothing.
    mScreen->RightTapPressed(now + 100);
    EXPECT_TRUE(Sent(7).empty());
}

TEST_F(StereoDelayScreenTest, TheEndlessRotaryStepsTheDelayInMillisecondsUpToItsLimits)
{
    const UWORD start = TimeToUWORD(0.3);
    ASSERT_GE(start, mType.mMin);
    EngineSets(5, start);
    mScreen->GetEndlessRotary(false)->ApplyDelta(5);
    // The step is added in milliseconds and not in codes: about 300 + 5 gives 305 ms, which is
    // then encoded again. The start is decoded first because its code may not hold 0.3 s exactly.
    EXPECT_EQ(Sent(), (std::vector<UWORD>{TimeToUWORD((UWORDToTime(start) * 1000.0 + 5) / 1000.0)}));
    // A delta of 0 must not post the unchanged value.
    mScreen->DeltaChanged(mScreen->GetEndlessRotary(false), 0);
    EXPECT_TRUE(Sent().empty());
    EngineSets(7, mType.mMax);
    mScreen->GetEndlessRotary(true)->ApplyDelta(5);
    // At the upper limit the step is cut to max, and that value is still posted although it does
    // not change.
    EXPECT_EQ(Sent(7), (std::vector<UWORD>{mType.mMax}));
    EngineSets(7, mType.mMin);
    // A step of 30 s downwards has to stop at the minimum and not wrap around to a large code.
    mScreen->GetEndlessRotary(true)->ApplyDelta(-30000);
    EXPECT_EQ(Sent(7), (std::vector<UWORD>{mType.mMin}));
}

TEST_F(StereoDelayScreenTest, LinkingTakesTheRightTapItsRotaryAndLEDAway)
{
    EXPECT_TRUE(mScreen->GetTap(true)->isEnabled());
    mScreen->GetLinkSwitch()->SetState(1);
    Pump();
    EXPECT_FALSE(mScreen->GetTap(true)->isEnabled());
    // Linking disables the right tap and also suspends its external control; unlinking has to undo
    // both.
    EXPECT_TRUE(mScreen->GetTap(true)->IsExternalControlSuspended());
    EXPECT_FALSE(mScreen->GetEndlessRotary(true)->isEnabled());
    EXPECT_FALSE(mScreen->GetTapLED(true)->isEnabled());
    // The left tap stays usable, since it sets the delay while the two are linked.
    EXPECT_TRUE(mScreen->GetTap(false)->isEnabled());
    mScreen->GetLinkSwitch()->SetState(0);
    Pump();
    EXPECT_TRUE(mScreen->GetTap(true)->isEnabled());
    EXPECT_FALSE(mScreen->GetTap(true)->IsExternalControlSuspended());
    EXPECT_TRUE(mScreen->GetEndlessRotary(true)->isEnabled());
    EXPECT_TRUE(mScreen->GetTapLED(true)->isEnabled());
}

} // namespace
