// The drivers binding a control to a controller net object: the linear
// mapping, the deltas of an external rotary, generated deltas, and the fader
// law moving a control that snaps to its steps.
#include "KRX/KRXCommon/Faders/FaderLookup.h"
#include "QZNet/Core/ContinuousController.h"
#include "QtGUIComponents/QZNetDrivers/QZCCFormat.h"
#include "QtGUIComponents/QZNetDrivers/UserControlCCDriverQObject.h"

#include "ControlDoubles.h"
#include "SignalLog.h"
#include "support/NetObjectFixture.h"

#include <QCoreApplication>

#include <cmath>

namespace {

class UserControlDriversTest : public cNetObjectFixture
{
protected:
    // Members, not locals: the drivers the fixture owns read them until the
    // fixture deletes them at tear-down.
    cTestUserControl mControl;
    // A second control, so that a linear and a delta driver can exist side by side without moving
    // each other's position.
    cTestUserControl mDeltaControl;
    cTestRotaryManager mRotaryManager;
};

TEST_F(UserControlDriversTest, LinearMappingBothWays)
{
    struct Case { UWORD lower, upper; bool minimumIsOff; float position; UWORD value; };
    // Position to value: lower + position * span, rounded to the nearest and limited to the range,
    // so 0.5 of 65535 gives 32768 and 1.2 gives the upper limit. With minimumIsOff the bottom
    // position reads as 0 instead of the lower limit. A range of one value answers with that value
    // at every position, or with 0 when the minimum is off.
    const Case reads[] = {
        {0, 100, false, 0.5f, 50},   {0, 100, false, 0.996f, 100}, {0, 100, false, 1.2f, 100},
        {0, 65535, false, 0.5f, 32768}, {100, 200, true, 0.0f, 0},  {100, 200, true, 0.5f, 150},
        {5, 5, false, 0.7f, 5},      {5, 5, true, 0.7f, 0},        {0, 100, false, 0.0f, 0},
    };
    for (const Case& c : reads) {
        // The driver lives for one turn only, so the next case does not find an older driver still
        // attached to the shared control.
        cUserControlCCDriver driver(&mControl, "Linear", c.lower, c.upper, c.minimumIsOff);
        mControl.UpdateToPos(c.position);
        EXPECT_EQ(driver.ReadControllerValue(), c.value) << c.lower << ".." << c.upper << " at " << c.position;
    }
    // Value to position: what lies outside the range goes to the nearer end, so 7 in 100..200
    // gives 0 and 300 gives 1. The off value of 0 lands at the bottom as well.
    const Case writes[] = {
        {100, 200, true, 0.0f, 0}, {100, 200, true, 0.5f, 150}, {100, 200, true, 1.0f, 300},
        {100, 200, false, 0.0f, 7}, {0, 100, false, 0.25f, 25},
    };
    for (const Case& c : writes) {
        cUserControlCCDriver driver(&mControl, "Linear", c.lower, c.upper, c.minimumIsOff);
        driver.WriteControllerValue(c.value);
        EXPECT_FLOAT_EQ(mControl.GetPosition(), c.position) << "write " << c.value;
    }
    // The driver passes its name on to the control as the Qt object name.
    cUserControlCCDriver named(&mControl, "Named Control", 0, 10, false);
    EXPECT_EQ(mControl.objectName(), "Named Control");
}

TEST_F(UserControlDriversTest, TickReportsValueAndTouchedOfTheControl)
{
    auto* driver = Own(std::make_unique<cUserControlCCDriverQObject>(&FORMAT_NO_UNITS, &mControl, "Gain Control", 0,
                                                                    100, false, nullptr));
    // The fixture owns the driver, so it keeps no Qt parent that could delete it too.
    driver->setParent(nullptr);
    cProbeNetObject* probe = Probe("Listener", 2);
    // Registers the probe for two methods in a row: 0x1000 carries the value and 0x1001 the
    // touched state.
    Listen("Gain Control", probe, 0x1000, 2);
    Tick();
    EXPECT_TRUE(driver->GetController()->IsTickedOnlyWhenMarked()) << "the control tells of its changes";
    // Both changes fall between two ticks. The next tick sends each once, the value before the
    // touched state.
    mControl.UpdateToPos(0.5f);
    mControl.Touch(true);
    Tick();
    auto sent = Params(probe);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].GetDataBufferUWORD(0), 50);
    EXPECT_EQ(sent[1].mMethod, 0x1001);
    EXPECT_EQ(sent[1].GetDataBufferUBYTE(0), 1);

    // A value from the network moves the control and reaches the texts.
    auto texts = RecordSignal(driver, &cValueInterpreterQObject::ValueTextChanged);
    cProbeNetObject* engine = Probe("Engine", 1);
    // 150 is above the limit of 100, so the control goes to its end and the text shows what was
    // kept and not what was sent.
    Send(engine, driver->GetController(), 0x1000, Word(150));
    EXPECT_FLOAT_EQ(mControl.GetPosition(), 1.0f);
    // The text signal comes through Qt's event queue, so the log fills only after the events have
    // run.
    QCoreApplication::processEvents();
    ASSERT_FALSE(texts->empty());
    EXPECT_EQ(std::get<0>(texts->back()), "100") << "the limited value";
}

TEST_F(UserControlDriversTest, ARotaryDeltaReachesTheValueOnTheNextTickAndARestingControlSendsNothing)
{
    auto* driver = Own(std::make_unique<cUserControlCCDeltaDriverQObject>(&FORMAT_NO_UNITS, &mDeltaControl,
                                                                         "Trim Control", 0, 100, false, nullptr));
    driver->setParent(nullptr);
    cProbeNetObject* probe = Probe("Listener", 2);
    Listen("Trim Control", probe, 0x1000, 2);
    Tick();
    EXPECT_TRUE(driver->GetAudioObject()->IsTickedOnlyWhenMarked());
    cProbeNetObject* rotary = Probe("Rotary", 1);
    // On a span of 100 one count is one value, so a delta of 2 takes the value from 0 to 2. The
    // listener hears of it as a plain value on 0x1000, at the next tick.
    Send(rotary, driver->GetAudioObject(), 0x1004, Word(2));
    Tick();
    auto sent = Params(probe);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].GetDataBufferUWORD(0), 2);
    probe->ClearReceived();
    // Touched and released between two ticks: both go out, in order.
    mDeltaControl.Touch(true);
    Tick();
    mDeltaControl.Touch(false);
    // Ticks with nothing new follow the release, and still there are only two messages: neither
    // the value nor the touched state is repeated.
    Tick(3);
    sent = Params(probe);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].GetDataBufferUBYTE(0), 1);
    EXPECT_EQ(sent[1].GetDataBufferUBYTE(0), 0);
}

// A control let go between two values comes to rest on the value it sent:
// the engine echoes nothing back to the sender, and a knob drawn in seven
// positions over 41 values stood a position short of its value.
TEST_F(UserControlDriversTest, AControlLetGoBetweenTwoValuesComesToRestOnTheValueItSent)
{
    auto* linear = Own(std::make_unique<cUserControlCCDriverQObject>(&FORMAT_NO_UNITS, &mControl, "Ratio Linear", 0,
                                                                    40, false, nullptr));
    auto* delta = Own(std::make_unique<cUserControlCCDeltaDriverQObject>(&FORMAT_NO_UNITS, &mDeltaControl,
                                                                        "Ratio Delta", 0, 40, false, nullptr));
    linear->setParent(nullptr);
    delta->setParent(nullptr);
    const struct {
        const char* name;
        cTestUserControl* control;
    } cases[] = {{"Ratio Linear", &mControl}, {"Ratio Delta", &mDeltaControl}};
    for (const auto& c : cases) {
        // The joined name is a temporary that lasts until the end of this statement, so Probe can
        // read it during the call.
        cProbeNetObject* probe = Probe((QByteArray("Listener ") + c.name).constData(), 2);
        Listen(c.name, probe, 0x1000, 2);
        Tick();
        c.control->Touch(true);
        // 0.99 * 40 is 39.6, which is sent as 40 although the control stands a little short of
        // that value's position of 1.0.
        c.control->SetCurrentPos(0.99f);
        Tick();
        ASSERT_EQ(Params(probe).size(), 2u) << c.name;
        EXPECT_EQ(Params(probe)[0].GetDataBufferUWORD(0), 40) << c.name;
        EXPECT_FLOAT_EQ(c.control->GetPosition(), 0.99f) << c.name << ": the user's drag is left alone";
        // The correction waits for the release, so the control does not move under the user's
        // hand. The new position reads as 40 again, so no second value goes out.
        c.control->Touch(false);
        Tick();
        EXPECT_FLOAT_EQ(c.control->GetPosition(), 1.0f) << c.name;
        ASSERT_EQ(Params(probe).size(), 3u) << c.name << ": only the release goes out";
        EXPECT_EQ(Params(probe)[2].mMethod, 0x1001);
        // Let go exactly on a value: nothing moves.
        c.control->Touch(true);
        // 0.5 * 40 is exactly 20, so the control already stands where its value belongs.
        c.control->SetCurrentPos(0.5f);
        Tick();
        c.control->Touch(false);
        Tick();
        EXPECT_FLOAT_EQ(c.control->GetPosition(), 0.5f) << c.name;
    }
}

TEST_F(UserControlDriversTest, DeltasFromARotary)
{
    struct Case { UWORD lower, upper; UWORD start; std::vector<SWORD> deltas; UWORD end; };
    // A delta moves the value by its own count or by MinimumFraction of the range, whichever is
    // more. On 0..65535 five counts give 66 and eight give 2%, 1311, while on 0..1000 three counts
    // stay at 3 because the fraction is smaller. Turning down mirrors turning up, and both ends
    // hold without wrapping.
    const Case cases[] = {
        {0, 9, 0, std::vector<SWORD>(9, 1), 0},   // span 9: ten counts per value
        {0, 9, 0, std::vector<SWORD>(10, 1), 1},
        {0, 9, 5, std::vector<SWORD>(10, -1), 4},
        {0, 100, 50, {1, 1, -1}, 51},            // one value per count
        {0, 65535, 1000, {1}, 1001},
        {0, 65535, 1000, {5}, 1066},
        {0, 65535, 1000, {-5}, 934},
        {0, 65535, 1000, {8}, 1000 + 1311},      // 2% of the range
        {0, 1000, 500, {3}, 503},
        {0, 1000, 500, {-3}, 497},
        {5, 5, 5, {5, -5}, 5},                   // no range: ignored
        {0, 65535, 65535, {1}, 65535},
        {0, 65535, 0, {-1}, 0},
    };
    for (const Case& c : cases) {
        cUserControlCCDeltaDriver driver(&mControl, "Delta", c.lower, c.upper, false);
        // The control is shared by all cases and keeps its last position, so each case must set
        // its own start.
        driver.WriteControllerValue(c.start);
        // Written one at a time, since counts too small to move the value have to add up inside
        // the driver: the ninth on a span of 9 changes nothing, the tenth does.
        for (SWORD d : c.deltas)
            driver.WriteControllerDelta(d);
        EXPECT_EQ(driver.ReadControllerValue(), c.end) << c.lower << ".." << c.upper << " from " << c.start;
        // This driver takes deltas and produces none, so the answer is 0 even after the value has
        // moved.
        EXPECT_EQ(driver.ReadControllerDelta(), 0);
    }
    // The minimum fraction on each side of each border of its table.
    struct Fraction { int counts; double fraction; };
    // The fraction grows with the speed of turning: none up to 2 counts, fixed steps up to 12,
    // then 0.007 more for each count above 12, and from 27 on another 0.01 for each count above
    // 26.
    const Fraction fractions[] = {
        {2, 0},     {3, 0.0001}, {8, 0.02},  {9, 0.04},  {10, 0.04},
        {11, 0.06}, {12, 0.06},  {13, 0.06 + 0.007 * 1}, {26, 0.06 + 0.007 * 14},
        {27, 0.06 + 0.007 * 15 + 0.01 * 1},
    };
    for (const Fraction& f : fractions)
        EXPECT_DOUBLE_EQ(cUserControlCCDeltaDriver::MinimumFraction(f.counts), f.fraction) << f.counts;
    EXPECT_DOUBLE_EQ(cUserControlCCDeltaDriver::MinimumFraction(20), 0.06 + 0.007 * 8);
    // Both slopes together: 30 is 18 above 12 and 4 above 26, which makes 0.226 of the range.
    EXPECT_DOUBLE_EQ(cUserControlCCDeltaDriver::MinimumFraction(30), 0.06 + 0.007 * 18 + 0.01 * 4);
}

// A control that refuses to jump: it takes no move larger than one value of a
// 0..65535 range, as a control that follows only small steps would.
class cJumpRefusingControl : public cTestUserControl
{
public:
    void UpdateToPos(float position) override
    {
        // One value is 1 / 65535 of the travel. The half added to it absorbs float rounding, while
        // a move of two values is still refused.
        if (std::fabs(position - GetPosition()) <= 1.5f / 65535.0f)
            StorePosition(position);
    }
};

TEST_F(UserControlDriversTest, ASwallowedStepStillMovesOneValue)
{
    cJumpRefusingControl control;
    cUserControlCCDeltaDriver driver(&control, "Refusing", 0, 65535, false);
    // The driver has to notice that the control did not move and try again with a single value;
    // otherwise turning would have no effect on such a control.
    driver.WriteControllerDelta(5); // 66 values refused, then one value taken
    EXPECT_EQ(driver.ReadControllerValue(), 1);
    driver.WriteControllerDelta(-5);
    EXPECT_EQ(driver.ReadControllerValue(), 0);
    driver.WriteControllerDelta(-5); // already at the bottom: nothing more
    EXPECT_EQ(driver.ReadControllerValue(), 0);
}

TEST_F(UserControlDriversTest, GeneratedDeltasFollowTheControl)
{
    // This driver works the other way round: it turns the control's own moves into deltas, with
    // 256 counts for the full travel.
    cUserControlCCGenerateDeltaDriver driver(&mControl, "Generator", 0, 100, false);
    // Counting starts from where the control stands when the driver is made, so the first read
    // finds no move.
    EXPECT_EQ(driver.ReadControllerDelta(), 0);
    mControl.UpdateToPos(1.0f);
    EXPECT_EQ(driver.ReadControllerDelta(), 256);
    mControl.UpdateToPos(0.5f);
    // Each read gives the move since the read before it: from 1.0 to 0.5 is half of 256,
    // downwards. Reading also sets the new reference, so the next read gives 0.
    EXPECT_EQ(driver.ReadControllerDelta(), -128);
    EXPECT_EQ(driver.ReadControllerDelta(), 0);
    // Deltas that arrive are ignored here, and the control stays where it is.
    driver.WriteControllerDelta(40);
    EXPECT_FLOAT_EQ(mControl.GetPosition(), 0.5f);
}

TEST_F(UserControlDriversTest, ExternalControlRegistrationPerDriver)
{
    cTestRotaryManager& manager = mRotaryManager;
    // The rotary's net object must exist before the control is toggled, or LinkAll would find
    // nothing to link to.
    Probe(cTestRotaryManager::kRotaryName, 5);
    Pump();
    auto* linear = Own(std::make_unique<cUserControlCCDriverQObject>(&FORMAT_NO_UNITS, &mControl, "Linear CC", 0, 100,
                                                                    false, &manager));
    linear->setParent(nullptr);
    // The first toggle attaches the control to the rotary and the second lets it go, which frees
    // the manager for the delta driver below.
    mControl.Toggle();
    LinkAll();
    // A linear driver offers its value method, 0x1000, to the rotary; the delta driver further
    // down offers 0x1004. The kind of driver thus decides what the rotary sends.
    EXPECT_EQ(manager.GetExternalParameter(), 0x1000);
    EXPECT_EQ(linear->GetController()->GetNumberOfInformListItems(0x1002), 1);
    mControl.Toggle();
    LinkAll();

    cTestUserControl& deltaControl = mDeltaControl;
    auto* delta = Own(std::make_unique<cUserControlCCDeltaDriverQObject>(&FORMAT_NO_UNITS, &deltaControl, "Delta CC",
                                                                        0, 100, false, &manager));
    delta->setParent(nullptr);
    deltaControl.Toggle();
    LinkAll();
    EXPECT_EQ(manager.GetExternalParameter(), 0x1004);
    EXPECT_EQ(delta->GetAudioObject()->GetNumberOfInformListItems(0x1004), 1);
    // The delta driver has no listener on 0x1002, where the linear one had one.
    EXPECT_EQ(delta->GetAudioObject()->GetNumberOfInformListItems(0x1002), 0);
    // Leaves no control attached to the rotary when the fixture starts to delete the drivers.
    manager.DisconnectCurrentWidget();
    LinkAll();
}

TEST_F(UserControlDriversTest, FaderLawSnapsTheControlToItsStep)
{
    auto* driver = Own(std::make_unique<cUserControlNonLinearCCDriverQObject>(&FORMAT_GAIN_1DP, &mControl,
                                                                             "Law Fader", &gFaderLookupFullRange,
                                                                             nullptr));
    driver->setParent(nullptr);
    auto texts = RecordSignal(driver, &cValueInterpreterQObject::ValueTextChanged);
    cProbeNetObject* engine = Probe("Engine Gain", 1);
    Listen("Law Fader", engine, 0x1000, 1);
    Tick();

    // Dragged between steps 93 and 94 (nearer 93): snapped to 93 at the next tick.
    const float between = (93.3f) / 255.0f;
    mControl.SetCurrentPos(between);
    // Moving the control only marks the change. The snap and the sending wait for the tick, so the
    // control is not moved again while it is still reporting its own move.
    EXPECT_TRUE(driver->IsPositionChangePending());
    Tick();
    EXPECT_FALSE(driver->IsPositionChangePending());
    EXPECT_FLOAT_EQ(mControl.GetPosition(), 93.0f / 255.0f);
    ASSERT_EQ(Params(engine).size(), 1u);
    // 27648 is the law's value at step 93, shown as -20.0. The listener gets the value of the step
    // and never one for the position between two steps.
    EXPECT_EQ(Params(engine)[0].GetDataBufferUWORD(0), 27648);
    QCoreApplication::processEvents();
    ASSERT_FALSE(texts->empty());
    EXPECT_EQ(std::get<0>(texts->back()), "-20.0");

    // Nudged within the same step: back onto it, nothing sent.
    engine->ClearReceived();
    // 93.2 is nearest to step 93, whose value has already been sent. The control must still be put
    // back, but the network hears nothing.
    mControl.SetCurrentPos(93.2f / 255.0f);
    Tick();
    EXPECT_FLOAT_EQ(mControl.GetPosition(), 93.0f / 255.0f);
    EXPECT_TRUE(Params(engine).empty());

    // A position that is the current step's sets nothing pending.
    driver->PositionChanged(93.0f / 255.0f);
    EXPECT_FALSE(driver->IsPositionChangePending());
}

} // namespace
