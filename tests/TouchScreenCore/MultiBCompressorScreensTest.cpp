// The multiband compressors' screens, made by the FX forms' factory: slope
// and type buttons stepping their hidden state switches, the attack and
// release controls following the type, thresholds reaching the meters and
// the graph, band-in and bypass dimming the bands, the three-band screen's
// parameter bands, band selection and the large graph.
#include "FXProgramScreenTestSupport.h"
#include "KRX/KRXCommon/TouchScreen/FXUnits/FXListenSwitchWidgetDriver.h"
#include "QZNet/Core/SystemBuilder.h"
#include "KRX/KRXCommon/TouchScreen/FXUnits/MultiBCompWidget.h"
#include "KRX/KRXCommon/TouchScreen/FXUnits/MultiBCompressorControlUnits.h"
#include "KRX/KRXQtGUIComponents/FXMouseRedirectingValueWidget.h"
#include "KRX/KRXQtGUIComponents/FXThresholdMeterWidget.h"
#include "KRX/KRXQtGUIComponents/TransparentMouseWidget.h"
#include "KRX/KRXQtGUIComponents/UserControlSwitch.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/QZNetDrivers/UserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"

#include <QTest>
#include <cmath>
#include <string>
#include <set>

namespace {

// The base fixture makes the screen for the program number given here. EngineStep and EngineValue
// play the rack setting a slot, and Manager() holds what the screen sends back.
class MultiBCompFourScreenTest : public cFXProgramScreenTest
{
protected:
    UWORD Program() const override { return 29; }
    UWORD NumberOfSlots() const override { return 36; }
    void SetUp() override
    {
        cFXProgramScreenTest::SetUp();
        if (IsSkipped())
            return;
        // The screen stays owned by mScreen; this pointer only borrows it. The cast to the
        // four-band class also proves which class the factory chose for program 29.
        mMBC = dynamic_cast<cMultiBCompressorFourControlUnit*>(mScreen.get());
        ASSERT_NE(mMBC, nullptr);
    }
    void Press(QWidget* widget)
    {
        // Clicks the widget's centre. The events are processed before and after the ticks, because
        // a tick can queue further work that the test wants finished.
        QTest::mouseClick(widget, Qt::LeftButton);
        QCoreApplication::processEvents();
        Tick(2);
        QCoreApplication::processEvents();
    }

    cMultiBCompressorControlUnit* mMBC = nullptr;
};

class MultiBCompThreeScreenTest : public MultiBCompFourScreenTest
{
protected:
    UWORD Program() const override { return 30; }
    void SetUp() override
    {
        // Goes past the four-band SetUp on purpose: its cast would give null for program 30 and
        // fail the assertion.
        cFXProgramScreenTest::SetUp();
        if (IsSkipped())
            return;
        mMBC = dynamic_cast<cMultiBCompressorThreeControlUnit*>(mScreen.get());
        ASSERT_NE(mMBC, nullptr);
    }
};

TEST_F(MultiBCompFourScreenTest, ItNamesItsObjectsAndLaysOutItsBands)
{
    EXPECT_STREQ(mMBC->GetName(), "FXForm Multi Band Comp Four");
    EXPECT_EQ(mMBC->GetHelpTag(), "FXMBCFour");
    EXPECT_EQ(mMBC->GetNumberOfBands(), 4);
    EXPECT_EQ(mMBC->GetGraph()->GetBandCount(), 4);
    EXPECT_STREQ(mMBC->GetBand(3).mListenDriver->GetObjectName(), "FXForm Multi Band Comp Four 3 Listen Switch 15");
    // The bands count from 0 and the meter names from 1, so band 1 carries Thresh Meter 2.
    EXPECT_EQ(mMBC->GetBand(1).mThresholdMeter->objectName(), "FXForm Multi Band Comp Four FX:3 Thresh Meter 2");
    EXPECT_STREQ(mMBC->GetGraph()->GetOverallView()->GetMeterObject()->GetObjectName(),
                 "FXForm Multi Band Comp Four 3 Meter Netobject");
    EXPECT_EQ(mMBC->GetBand(2).mPanel->geometry(), QRect(394, 175, 138, 94));
    EXPECT_EQ(mMBC->GetCrossOver(2)->geometry(), QRect(503, 5, 65, 27));
    EXPECT_EQ(mMBC->GetGraph()->geometry(), QRect(103, 40, 573, 128));
    EXPECT_EQ(QString(mMBC->GetBand(2).mRatioDriver->GetAudioObject()->GetObjectName()),
              "FXForm Multi Band Comp Four 3 ParamControl 15");
}

TEST_F(MultiBCompFourScreenTest, TheSlopeButtonCyclesThroughTheThreeSlopes)
{
    EXPECT_EQ(mMBC->GetSlopeButton()->GetLabelText(), "Slope 6");
    const char* expected[] = {"Slope 18", "Slope 24", "Slope 6"};
    // The order of the modes must match the labels above. The screen starts on 6, so three presses
    // go through 18 and 24 and arrive back where they began.
    const eMBCompSlopeMode modes[] = {MBC_SLOPE_18, MBC_SLOPE_24, MBC_SLOPE_6};
    for (int i = 0; i < 3; ++i) {
        Press(mMBC->GetSlopeButton());
        EXPECT_EQ(mMBC->GetSlopeButton()->GetLabelText(), expected[i]) << i;
        EXPECT_EQ(mMBC->GetGraph()->GetSlopeMode(), modes[i]) << i;
    }
    // A slot's value travels under method 0x1002 plus the slot number, which is how these tests
    // find what was sent.
    EXPECT_FALSE(Manager()->DataReceivedWithMethod(0x1002 + cMultiBCompressorControlUnit::kSlopeSlot).empty())
        << "each step reaches the slot";
}

TEST_F(MultiBCompFourScreenTest, AutomaticTypesDisableAttackAndRelease)
{
    struct sCase {
        const char* label;
        bool manual;
    } const cases[] = {{"RMS", true},        {"Auto Punch", false}, {"Auto Opto", false},
                       {"Slow AutoF", false}, {"Fast AutoF", false}, {"Peak", true}};
    EXPECT_EQ(mMBC->GetTypeButton()->GetLabelText(), "Peak");
    // Starting from Peak, six presses visit every type once and end on Peak again, so the controls
    // are seen going off and coming back on.
    for (const sCase& c : cases) {
        Press(mMBC->GetTypeButton());
        EXPECT_EQ(mMBC->GetTypeButton()->GetLabelText(), c.label);
        // There is one type for the whole unit, so a change has to reach the attack and release of
        // all four bands.
        for (int p = 0; p < 4; ++p) {
            EXPECT_EQ(mMBC->GetBand(p).mAttack->isEnabled(), c.manual) << c.label << " " << p;
            EXPECT_EQ(mMBC->GetBand(p).mRelease->isEnabled(), c.manual) << c.label << " " << p;
        }
    }
    EXPECT_EQ(mMBC->GetKneeSwitch()->GetLabel()->GetText(), "Hard Knee");
    EngineStep(cMultiBCompressorControlUnit::kKneeSlot, 1);
    EXPECT_EQ(mMBC->GetKneeSwitch()->GetLabel()->GetText(), "Soft Knee");
}

TEST_F(MultiBCompFourScreenTest, ThresholdsReachTheMetersAndTheGraph)
{
    struct sCase {
        UWORD value;
        int level;
    } const cases[] = {{32760, 0}, {32032, -11776}, {32768 + 16 * 6, 6 * 256}};
    // A slot holds 32768 for 0 dB and 16 per decibel, and a level holds 256 per decibel. 32032 is
    // 736 below the centre, so -46 dB and level -11776. 32760 is half a decibel below and still
    // gives 0: the level moves in whole decibels.
    for (const sCase& c : cases) {
        EngineValue(cMultiBCompressorControlUnit::kThresholdSlot + 2, c.value);
        EXPECT_EQ(mMBC->GetBand(2).mFocusedMeter->property("ThresholdLevel").toInt(), c.level) << c.value;
        // The band's own meter and the graph sit 18 dB lower, 4608 being 18 * 256. A focused level
        // of 6 dB therefore shows as -12 dB there.
        EXPECT_EQ(mMBC->GetBand(2).mThresholdMeter->property("ThresholdLevel").toInt(), c.level - 4608) << c.value;
        EXPECT_DOUBLE_EQ(mMBC->GetGraph()->GetBand(2)->mThreshold, (c.level - 4608) / 256.0) << c.value;
    }
    EngineStep(cMultiBCompressorControlUnit::kRatioSlot + 1, 22);
    EXPECT_DOUBLE_EQ(mMBC->GetGraph()->GetBand(1)->mRatioMultiplier, 0.5);
    // A gain of +6 dB on band 3 (steps of half a decibel).
    EngineValue(cMultiBCompressorControlUnit::kGainSlot + 3, UWORD(32768 + 32 * 6));
    // The graph keeps the gain as a linear factor, so +6 dB is about 1.995 and not 6.
    EXPECT_DOUBLE_EQ(mMBC->GetGraph()->GetBand(3)->mGain, std::pow(10.0, 6.0 / 20));
}

TEST_F(MultiBCompFourScreenTest, BandsOutAndBypassShowBothFades)
{
    // The band starts switched out. Its fade shows when the band is out or the unit is bypassed,
    // and the steps below take the two causes apart.
    EXPECT_TRUE(mMBC->GetBand(1).mFade->isVisibleTo(mMBC));
    EngineStep(cMultiBCompressorControlUnit::kBandInSlot + 1, 1);
    EXPECT_FALSE(mMBC->GetBand(1).mFade->isVisibleTo(mMBC->GetBand(1).mPanel));
    // Asked relative to the attack box, since the box itself is hidden while another band is the
    // active one.
    EXPECT_FALSE(mMBC->GetBand(1).mAttackFade->isVisibleTo(mMBC->GetBand(1).mAttackBox));
    EXPECT_TRUE(mMBC->GetGraph()->GetBand(1)->mBandIn);
    EngineStep(cMultiBCompressorControlUnit::kBypassSlot, 1);
    EXPECT_TRUE(mMBC->GetBand(1).mFade->isVisibleTo(mMBC->GetBand(1).mPanel));
    EXPECT_TRUE(mMBC->GetGraph()->GetCrossOverView()->IsBypassed());
    EngineStep(cMultiBCompressorControlUnit::kBypassSlot, 0);
    EXPECT_FALSE(mMBC->GetBand(1).mFade->isVisibleTo(mMBC->GetBand(1).mPanel));
    // Band 0 was never switched in, so ending the bypass must not clear its fade.
    EXPECT_TRUE(mMBC->GetBand(0).mFade->isVisibleTo(mMBC->GetBand(0).mPanel));
}

TEST_F(MultiBCompFourScreenTest, APressOnABandShowsItsAttackBoxAndTheCornerTogglesTheLargeGraph)
{
    // isVisible is true only when all the parents are shown as well, so this test needs the real
    // window on the screen.
    mOwner->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(mOwner.get()));
    EXPECT_TRUE(mMBC->GetBand(0).mAttackBox->isVisible());
    QTest::mouseClick(mMBC->GetBand(2).mPanel, Qt::LeftButton, Qt::NoModifier, QPoint(100, 50));
    EXPECT_EQ(mMBC->GetActiveBand(), 2);
    EXPECT_TRUE(mMBC->GetBand(2).mAttackBox->isVisible());
    EXPECT_FALSE(mMBC->GetBand(0).mAttackBox->isVisible());

    QTest::mouseClick(mMBC->GetGraphModeArea(), Qt::LeftButton);
    // The large graph keeps its position and width and grows from 128 to 227 in height.
    EXPECT_EQ(mMBC->GetGraph()->geometry(), QRect(103, 40, 573, 227));
    EXPECT_TRUE(mMBC->GetGraphBackground()->isVisible());
    QTest::mouseClick(mMBC->GetGraphModeArea(), Qt::LeftButton);
    EXPECT_EQ(mMBC->GetGraph()->geometry(), QRect(103, 40, 573, 128));
    EXPECT_FALSE(mMBC->GetGraphBackground()->isVisible());
}

// The values the engine holds for one control type in every band.
struct sMBCSent {
    static UWORD Last(const cProbeNetObject* manager, UWORD slot)
    {
        const auto sent = manager->DataReceivedWithMethod(UWORD(0x1002 + slot));
        // The value is sent with the high byte first. With nothing sent the result is 0, so a
        // caller expecting a real value fails instead of reading an empty list.
        return sent.empty() ? 0 : UWORD((sent.back()[0] << 8) | sent.back()[1]);
    }
};

TEST_F(MultiBCompFourScreenTest, LinkModeSpreadsAClampedValueToEveryBandButNotTheFirstEcho)
{
    using Unit = cMultiBCompressorControlUnit;
    mOwner->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(mOwner.get()));
    // Gives band 2 a value of its own, 32768 + 16 * 6 = 32864, so the value handed over can be
    // told from the other bands' gains.
    EngineStep(Unit::kGainSlot + 2, 6);
    Press(mMBC->GetLinkSwitch());
    EXPECT_EQ(mMBC->GetControlMode(), Unit::MBC_LINK);
    EXPECT_TRUE(mMBC->GetBand(0).mLinkLabel->isVisible());
    EXPECT_TRUE(mMBC->GetBand(3).mGain->IsMouseRedirectingEnabled());
    EXPECT_TRUE(mMBC->GetBand(3).mAttack->IsMouseRedirectingEnabled());

    // A press on band 2's gain selects the band and hands its gain over.
    Press(mMBC->GetBand(2).mGain);
    EXPECT_EQ(mMBC->GetActiveBand(), 2);
    EXPECT_EQ(mMBC->GetActiveControl(), Unit::MBC_GAIN);
    // Picking one band's gain takes the gains of all four bands into the link, while the other
    // kinds of control stay out of it.
    for (int p = 0; p < 4; ++p)
        EXPECT_TRUE(mMBC->GetBand(p).mGain->IsDisplayedAsConnected()) << p;
    EXPECT_FALSE(mMBC->GetBand(0).mThreshold->IsDisplayedAsConnected());
    const UWORD handed = mMBC->GetLinkDriver()->GetValueInterpreter()->GetCurrentValue();
    EXPECT_EQ(handed, UWORD(32768 + 16 * 6));
    // Emptied here, so the checks below see only what the link itself sends.
    Manager()->ClearReceived();
    // The value handed over comes back first: not spread.
    mMBC->LinkedControlChange();
    // If this first echo were spread, touching one band's gain would at once set the other bands
    // to the same value.
    Tick(2);
    for (int p = 0; p < 4; ++p)
        EXPECT_TRUE(Manager()->DataReceivedWithMethod(UWORD(0x1002 + Unit::kGainSlot + p)).empty()) << p;
    // The next, different value is clamped to the gain range and set in all four.
    const sIFXDSPParameterType gain = cFXProgramDefine::GetParameterType(eIFXDSPParamType(124));
    // The range is opened to the full word so that 65535 gets through the hidden control. The
    // limit seen in the bands then comes from the spreading step, not from the driver.
    mMBC->GetLinkDriver()->PostContinuousControllerRangeAndValue(0, 65535, 65535);
    Tick(2);
    QCoreApplication::processEvents();
    mMBC->LinkedControlChange();
    Tick(2);
    for (int p = 0; p < 4; ++p)
        EXPECT_EQ(sMBCSent::Last(Manager(), UWORD(Unit::kGainSlot + p)), gain.mMax) << p;

    // The relative switch changes straight to relative mode.
    Press(mMBC->GetRelativeSwitch());
    // Leaving link mode also drops the active control, so the bands are not left tied to the gain
    // picked before.
    EXPECT_EQ(mMBC->GetControlMode(), Unit::MBC_RELATIVE);
    EXPECT_FALSE(mMBC->GetBand(0).mLinkLabel->isVisible());
    EXPECT_FALSE(mMBC->GetBand(0).mAttack->IsMouseRedirectingEnabled());
    EXPECT_TRUE(mMBC->GetBand(0).mGain->IsMouseRedirectingEnabled());
    EXPECT_EQ(mMBC->GetActiveControl(), Unit::MBC_NONE);
    Press(mMBC->GetBand(1).mAttack);
    // Attack takes part in link mode but not in relative mode, so its press is not redirected and
    // no control becomes active.
    EXPECT_EQ(mMBC->GetActiveControl(), Unit::MBC_NONE) << "attack is not relative";
    Press(mMBC->GetRelativeSwitch());
    EXPECT_EQ(mMBC->GetControlMode(), Unit::MBC_NORMAL);
    EXPECT_FALSE(mMBC->GetBand(0).mGain->IsMouseRedirectingEnabled());
}

TEST_F(MultiBCompFourScreenTest, RelativeModeMovesEveryBandByTheSameStepAndEndsStopABand)
{
    using Unit = cMultiBCompressorControlUnit;
    mOwner->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(mOwner.get()));
    const sIFXDSPParameterType threshold = cFXProgramDefine::GetParameterType(eIFXDSPParamType(121));
    // Four different thresholds, so that a common step can be told from a common value.
    const int dB[4] = {-20, -10, -40, -30};
    for (int p = 0; p < 4; ++p)
        EngineStep(UWORD(Unit::kThresholdSlot + p), dB[p]);
    Press(mMBC->GetRelativeSwitch());
    Press(mMBC->GetBand(1).mThreshold);
    EXPECT_EQ(mMBC->GetActiveControl(), Unit::MBC_THRESHOLD);
    // The hidden control starts from the pressed band's value, -10 dB or 32608. Later values are
    // measured as a distance from it.
    const UWORD start = mMBC->GetRelativeDriver()->GetValueInterpreter()->GetCurrentValue();
    EXPECT_EQ(start, UWORD(32768 + 16 * -10));
    Manager()->ClearReceived();
    // 16 * 4 is a step of 4 dB, from 32608 to 32672, posted within the threshold's own range.
    mMBC->GetRelativeDriver()->PostContinuousControllerRangeAndValue(threshold.mMin, threshold.mMax,
                                                                     UWORD(start + 16 * 4));
    Tick(2);
    QCoreApplication::processEvents();
    mMBC->RelativeControlChange();
    Tick(2);
    // The step is added to each band's own value, so the spacing stays: -20, -10, -40 and -30 dB
    // become -16, -6, -36 and -26.
    for (int p = 0; p < 4; ++p)
        EXPECT_EQ(sMBCSent::Last(Manager(), UWORD(Unit::kThresholdSlot + p)), UWORD(32768 + 16 * (dB[p] + 4))) << p;

    // Far down: each band stops at the range's end on its own.
    for (int p = 0; p < 4; ++p)
        EngineStep(UWORD(Unit::kThresholdSlot + p), dB[p]);
    // -16 * 200 asks for 200 dB less, far below the range from -40 dB. The result must be the
    // range's minimum, not a value beyond it or one wrapped round.
    Unit::SetToRelativeValue(mMBC->GetBand(2).mThresholdDriver, -16 * 200, threshold.mMin, threshold.mMax);
    Tick(2);
    EXPECT_EQ(sMBCSent::Last(Manager(), Unit::kThresholdSlot + 2), threshold.mMin);

    // A lost connection of the hidden control detaches all twenty.
    mMBC->LinkRelConectionChanged(false);
    // The mode's active control is dropped too, so the next press starts with a new handover.
    EXPECT_EQ(mMBC->GetActiveControl(), Unit::MBC_NONE);
    for (int p = 0; p < 4; ++p)
        EXPECT_FALSE(mMBC->GetBand(p).mThreshold->IsDisplayedAsConnected()) << p;
}

TEST_F(MultiBCompThreeScreenTest, TheHighBandIsParameterBandThree)
{
    EXPECT_STREQ(mMBC->GetName(), "FXForm Multi Band Comp Three");
    EXPECT_EQ(mMBC->GetNumberOfBands(), 3);
    EXPECT_EQ(mMBC->GetGraph()->GetBandCount(), 3);
    // On the three-band unit, place 2 on the screen and parameter band 3 are different numbers for
    // the same band. Object names follow the parameter band, while panels and GetBand follow the
    // place.
    EXPECT_EQ(mMBC->GetBand(2).mParameterBand, 3);
    EXPECT_EQ(mMBC->GetBand(2).mPanel->geometry(), QRect(501, 175, 138, 94));
    EXPECT_EQ(QString(mMBC->GetBand(2).mGainDriver->GetAudioObject()->GetObjectName()),
              "FXForm Multi Band Comp Three 3 ParamControl 11");
    EXPECT_STREQ(mMBC->GetBand(2).mListenDriver->GetObjectName(), "FXForm Multi Band Comp Three 3 Listen Switch 15");
    EXPECT_EQ(mMBC->GetBand(2).mThresholdMeter->objectName(), "FXForm Multi Band Comp Three FX:3 Thresh Meter 4");
    // The slots run by screen position: the high band's band-in is slot 6.
    EngineStep(cMultiBCompressorControlUnit::kBandInSlot + 2, 1);
    // Both the slot offset and the graph's band index are the place, 2. Using the parameter band
    // for either would address something else.
    EXPECT_TRUE(mMBC->GetGraph()->GetBand(2)->mBandIn);
    // The raw slot value reaches the graph section unchanged.
    EngineValue(cMultiBCompressorControlUnit::kCrossOverSlot + 1, 40000);
    EXPECT_EQ(mMBC->GetGraph()->GetSection(4)->GetFreq(), 40000);
}

TEST_F(MultiBCompThreeScreenTest, EachBandsListenKeyAndGraphMeterFollowItsParameterBand)
{
    // The rack listening to point 4 of this unit lights the high band's key only.
    ASSERT_LT(mMBC->GetBand(2).mListenDriver->GetPAFLNumber(), 2);
    // The high band listens on point 4, its parameter band plus one, although it is the third band
    // on the screen.
    RackListensOnBothBuses(eMonitorFXPoint4);
    for (int p = 0; p < 3; ++p)
        EXPECT_EQ(mMBC->GetBand(p).mListen->GetCurrentState(), p == 2 ? 1 : 0) << "band " << p;

    // Each band's gain meter feeds the graph's meter method 256 + its place:
    // the links a second screen of the unit queues.
    cMultiBCompressorThreeControlUnit other("Other", mOwner.get(), Unit());
    // The methods run on by place, 256 to 258. Counting by parameter band would give 259 for the
    // high band.
    EXPECT_EQ(QueuedRepeaterLinks(other.GetGraph()->GetOverallView()->GetMeterObject()->GetObjectName()),
              (std::set<int>{256, 257, 258}));
    // Lets the queued links of the second screen be made while that screen still exists; it is
    // destroyed at the end of this test.
    LinkAll(2000);
}

} // namespace
