// The de-esser's screen, made by the FX forms' factory: the link switch
// swapping channel 2's knobs for copies of channel 1's, the copies moving with
// channel 1 both ways, the readouts on their slots, listen keys and meters.
#include "FXProgramScreenTestSupport.h"
#include "ScreenRotaryStandIn.h"
#include "KRX/KRXCommon/TouchScreen/FXUnits/DeEsserControlUnit.h"
#include "KRX/KRXCommon/TouchScreen/FXUnits/FXListenSwitchWidgetDriver.h"
#include "KRX/KRXCommon/Metering/MeteringUtility.h"
#include "QtGUIComponents/QZNetDrivers/UserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/MeterWidget.h"
#include "QtGUIComponents/Widgets/RotaryWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/TwinTextWidget.h"

#include <QTest>

namespace {

// Holds the screen the base fixture makes and reaches it through its own type. The tests act from
// two sides: EngineStep and EngineValue change a slot as the engine would, while UpdateToPos and
// mouse clicks act as the user would. Knob k of channel 1 sits on slot k and knob k of channel 2
// on slot k + 3, which is why slots 1 and 4 are a pair below.
class DeEsserScreenTest : public cFXProgramScreenTest
{
protected:
    UWORD Program() const override { return 21; }
    UWORD NumberOfSlots() const override { return 7; }
    void SetUp() override
    {
        // The base must run first because it fills mScreen. A skip in the base returns only from
        // the base's own SetUp, so it has to be asked about again here before the screen is used.
        cFXProgramScreenTest::SetUp();
        if (IsSkipped())
            return;
        // The cast gives null if the factory made another kind of screen. The fatal assertion then
        // keeps the test body from running, so the tests use mDeEsser without checking it.
        mDeEsser = dynamic_cast<cDeEsserControlUnit*>(mScreen.get());
        ASSERT_NE(mDeEsser, nullptr);
    }
    QString Readout(int which) const
    {
        return mDeEsser->GetReadout(which)->GetValueDisplay()->GetText();
    }

    // Borrowed from mScreen, which owns the screen; never delete it here.
    cDeEsserControlUnit* mDeEsser = nullptr;
};

TEST_F(DeEsserScreenTest, ItNamesItsControllersListenKeysAndMeters)
{
    EXPECT_STREQ(mDeEsser->GetName(), "FXForm De Esser");
    EXPECT_EQ(mDeEsser->GetHelpTag(), "FXDeEsser");
    EXPECT_EQ(QString(mDeEsser->GetChannel2Driver(1)->GetAudioObject()->GetObjectName()),
              "FXForm De Esser 3 ParamControl 5");
    EXPECT_STREQ(mDeEsser->GetListenDriver(0)->GetObjectName(), "FXForm De Esser 3 Listen Switch 14");
    EXPECT_STREQ(mDeEsser->GetListenDriver(1)->GetObjectName(), "FXForm De Esser 3 Listen Switch 15");
    EXPECT_EQ(mDeEsser->GetMeter(1)->objectName(), "FXForm De Esser 3 Output Meter 3");
    EXPECT_EQ(mDeEsser->GetChannel2Knob(2)->geometry(), QRect(642, 150, 112, 112));
    // The copy lies exactly over the knob it replaces, so nothing shifts on the screen when the
    // link switch changes.
    EXPECT_EQ(mDeEsser->GetLinkedKnob(2)->geometry(), mDeEsser->GetChannel2Knob(2)->geometry());
}

TEST_F(DeEsserScreenTest, EachChannelsOutputMeterShowsItsOwnLevel)
{
    // The links a second screen of the unit queues: channel 1 from meter
    // type 36, channel 2 from type 38.
    const UBYTE unit = Unit()->GetFXUnitNumber();
    // The different form name keeps this screen's queued links apart from those of the fixture's
    // screen on the same unit.
    cDeEsserControlUnit other("Other", mOwner.get(), Unit());
    EXPECT_EQ(QueuedRepeaterLinks("Other De Esser 3 Output Meter 1", &sParameterLinkingCommand::mSourceParameter),
              (std::set<int>{cMeteringUtility::GetParamPoint(eMeterType(36), unit)}));
    EXPECT_EQ(QueuedRepeaterLinks("Other De Esser 3 Output Meter 3", &sParameterLinkingCommand::mSourceParameter),
              (std::set<int>{cMeteringUtility::GetParamPoint(eMeterType(38), unit)}));
    LinkAll(2000);
}

TEST_F(DeEsserScreenTest, LinkingShowsChannelOnesCopiesInPlaceOfChannelTwo)
{
    for (int k = 0; k < 3; ++k) {
        // isVisibleTo asks whether the knob would show if the screen did, so the result doesn't
        // depend on the screen itself being shown.
        EXPECT_TRUE(mDeEsser->GetChannel2Knob(k)->isVisibleTo(mDeEsser)) << k;
        EXPECT_FALSE(mDeEsser->GetLinkedKnob(k)->isVisibleTo(mDeEsser)) << k;
    }
    EngineStep(cDeEsserControlUnit::kLinkSlot, 1);
    for (int k = 0; k < 3; ++k) {
        EXPECT_FALSE(mDeEsser->GetChannel2Knob(k)->isVisibleTo(mDeEsser)) << k;
        EXPECT_TRUE(mDeEsser->GetLinkedKnob(k)->isVisibleTo(mDeEsser)) << k;
        EXPECT_FALSE(mDeEsser->GetChannel2Knob(k)->IsControlConnected()) << k;
    }
    EXPECT_TRUE(mDeEsser->GetReadout(cDeEsserControlUnit::kLinkedReadout)->isVisibleTo(mDeEsser));
    EXPECT_FALSE(mDeEsser->GetReadout(cDeEsserControlUnit::kChannel2Readout)->isVisibleTo(mDeEsser));
    // Unlinking must undo the swap, so both directions are checked in one test.
    EngineStep(cDeEsserControlUnit::kLinkSlot, 0);
    EXPECT_TRUE(mDeEsser->GetChannel2Knob(0)->isVisibleTo(mDeEsser));
    EXPECT_FALSE(mDeEsser->GetLinkedKnob(0)->isVisibleTo(mDeEsser));
}

TEST_F(DeEsserScreenTest, LinkedKnobsFollowSlotOneAndChannelOneFollowsThem)
{
    // Slot 1 (3 kHz to 8 kHz) at its middle moves channel 1's knob and its copy.
    EngineValue(1, UWORD((44009 + 50530) / 2));
    // The integer midpoint is 94539 / 2 = 47269. The dropped half is tiny against a range of 6521
    // steps, well inside the tolerance of 0.01.
    EXPECT_NEAR(mDeEsser->GetChannel1Knob(1)->GetPosition(), 0.5, 0.01);
    EXPECT_NEAR(mDeEsser->GetLinkedKnob(1)->GetPosition(), 0.5, 0.01);
    EXPECT_EQ(Readout(cDeEsserControlUnit::kChannel1Readout), Readout(cDeEsserControlUnit::kLinkedReadout));
    // Channel 2's counterpart of slot 1 goes to the top of the range while channel 1 stays at the
    // middle, so equal texts would mean that the two readouts share a source.
    EngineValue(4, 50530);
    EXPECT_NE(Readout(cDeEsserControlUnit::kChannel2Readout), Readout(cDeEsserControlUnit::kChannel1Readout));

    // The copy moved by hand moves channel 1, which sends slot 0.
    Manager()->ClearReceived();
    // The received data was cleared just before, so whatever is found below comes from this move.
    mDeEsser->GetLinkedKnob(0)->UpdateToPos(0.75f);
    EXPECT_FLOAT_EQ(mDeEsser->GetChannel1Knob(0)->GetPosition(), 0.75f);
    Tick(2);
    EXPECT_FALSE(Manager()->DataReceivedWithMethod(0x1002).empty());
    // Slot 3 is channel 2's counterpart of slot 0: moving the copy must not write to the hidden
    // knob's slot.
    EXPECT_TRUE(Manager()->DataReceivedWithMethod(0x1002 + 3).empty()) << "channel 2 stays";
}

using DeEsserRotaryTest = tScreenRotaryTest<DeEsserScreenTest>;

// Linking hides channel 2's knobs: one attached to the screen rotary gives it up.
TEST_F(DeEsserRotaryTest, LinkingDetachesAnAttachedChannelTwoKnob)
{
    cRotaryWidget* knob = mDeEsser->GetChannel2Knob(1);
    knob->PublicRequestConnection();
    LinkAll();
    // Without this precondition the checks after linking would pass even if the knob had never
    // been attached.
    ASSERT_TRUE(knob->IsControlConnected());
    EngineStep(cDeEsserControlUnit::kLinkSlot, 1);
    LinkAll();
    EXPECT_FALSE(knob->IsControlConnected());
    // Both ends must let go: the knob no longer counts itself connected, and the rotary holds no
    // widget.
    EXPECT_EQ(Rotary()->GetConnectedWidget(), nullptr);
}

// A touch on a channel's frequency readout attaches that channel's frequency knob.
TEST_F(DeEsserRotaryTest, EachFrequencyReadoutAttachesItsOwnChannelsKnob)
{
    const struct {
        int readout;
        cUserControl* knob;
    } cases[] = {
        {cDeEsserControlUnit::kChannel2Readout, mDeEsser->GetChannel2Knob(cDeEsserControlUnit::kFrequencyKnob)},
        {cDeEsserControlUnit::kChannel1Readout, mDeEsser->GetChannel1Knob(cDeEsserControlUnit::kFrequencyKnob)},
    };
    // The rotary isn't released between the cases, so the second touch must also take it over from
    // channel 2's knob.
    for (const auto& c : cases) {
        QTest::mouseClick(mDeEsser->GetReadout(c.readout), Qt::LeftButton);
        LinkAll();
        EXPECT_EQ(Rotary()->GetConnectedWidget(), c.knob) << c.readout;
        EXPECT_TRUE(c.knob->IsControlConnected()) << c.readout;
    }
}

} // namespace
