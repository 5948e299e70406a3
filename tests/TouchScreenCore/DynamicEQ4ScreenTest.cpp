// The four-band dynamic EQ's screen, made by the FX forms' factory for a unit
// running "Dynamic EQ 4": what each band's values give the graph (band type
// and Q from the width, ratio from cut/boost, threshold in dBFS) and the
// threshold meters, the two pages, the large graph and the band controls it
// takes from the screen rotary, and a dragged handle reaching the band's
// frequency slot on the FX manager.
#include "KRX/KRXCommon/FX/FXProgramDefine.h"
#include "KRX/KRXCommon/TouchScreen/FXUnits/DynamicEQ4ControlUnit.h"
#include "KRX/KRXCommon/TouchScreen/FXUnits/FXImages.h"
#include "KRX/KRXCommon/TouchScreen/FXUnits/FXListenSwitchWidgetDriver.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/FXRack.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/FXUnit.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "KRX/KRXQtGUIComponents/FXGUIIdentity.h"
#include "KRX/KRXQtGUIComponents/FXThresholdMeterWidget.h"
#include "KRX/KRXQtGUIComponents/TransparentMouseWidget.h"
#include "KRX/TouchScreen/Core/ExternalControllerManager.h"
#include "KRX/TouchScreen/Forms/FXForm.h"
#include "FXProgramScreenTestSupport.h"
#include "ScreenRotaryStandIn.h"
#include "QtGUIComponents/QZNetDrivers/UserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/RadioButtonContainer.h"
#include "QtGUIComponents/Widgets/RotaryWidget.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"
#include "QZNet/Core/SystemBuilder.h"
#include "support/ProbeNetObject.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTest>

#include <set>
#include <string>

namespace {

// Each test pushes a value in at one end and reads it at the other: EngineStep or the manager's
// SetParameter feeds a slot, and the test then looks at the graph's band record, the band's
// widgets or the meters. The drag test runs the opposite way, from a mouse move on the graph to
// the word the manager receives. Bands count from 0 to 3, and a band's slot is its group's first
// slot plus that number. The rotary tests reuse this fixture through a template and add the
// attaching and releasing of controls.
class DynamicEQ4ScreenTest : public cFXProgramScreenTest
{
protected:
    UWORD Program() const override { return 28; }
    UWORD NumberOfSlots() const override { return 35; }
    void SetUp() override
    {
        cFXProgramScreenTest::SetUp();
        // A skip in the base SetUp returns only from that function, so without this check the code
        // below would go on to use a unit and screen that may not have been made.
        if (IsSkipped())
            return;
        ASSERT_EQ(Unit()->GetEFXUnitType(), eFXUnitDynamicEQ4);
        // The cast checks that the factory chose this screen class for the program. mScreen keeps
        // ownership.
        mEQ = dynamic_cast<cDynamicEQ4ControlUnit*>(mScreen.get());
        ASSERT_NE(mEQ, nullptr);
    }
    const cDynEQBand* GraphBand(int n) const { return mEQ->GetGraph()->GetBand(n); }

    // Borrowed from mScreen, so usable only while that holds the screen.
    cDynamicEQ4ControlUnit* mEQ = nullptr;
};

TEST_F(DynamicEQ4ScreenTest, ItNamesItsControllersMetersAndListenKeysFromItsPlace)
{
    EXPECT_STREQ(mEQ->GetName(), "FXForm Dynamic EQ4");
    EXPECT_EQ(mEQ->GetHelpTag(), "FXDynamicEQ4");
    EXPECT_EQ(mEQ->size(), cFXGUIIdentity::GetFXSize());
    // ParamControl numbers are one above the slot: band 2's frequency is slot 6, hence 7, and band
    // 0's width is slot 0, hence 1.
    EXPECT_EQ(QString(mEQ->GetBand(2).mFrequencyDriver->GetAudioObject()->GetObjectName()),
              "FXForm Dynamic EQ4 3 ParamControl 7");
    EXPECT_EQ(QString(mEQ->GetBand(0).mWidthDriver->GetAudioObject()->GetObjectName()),
              "FXForm Dynamic EQ4 3 ParamControl 1");
    EXPECT_STREQ(mEQ->GetBand(3).mListenDriver->GetObjectName(), "FXForm Dynamic EQ4 3 Listen Switch 15");
    EXPECT_STREQ(mEQ->GetGraph()->GetMeterObject()->GetObjectName(), "FXForm Dynamic EQ4 DynEQ 3 Meter Netobject");
    EXPECT_EQ(mEQ->GetBand(1).mThresholdMeter->objectName(), "FXForm Dynamic EQ4 FX:3 Threshold Meter 2");
    // The focused meter is a child of the threshold control, so it moves and hides together with
    // it.
    EXPECT_EQ(mEQ->GetBand(1).mFocusedMeter->parentWidget(), mEQ->GetBand(1).mThreshold);
}

TEST_F(DynamicEQ4ScreenTest, EachBandsListenKeyAndGraphMeterAreItsOwn)
{
    // The rack listening to point 3 of this unit on both buses lights band 2's key only.
    ASSERT_LT(mEQ->GetBand(2).mListenDriver->GetPAFLNumber(), 2);
    // Monitor points count from 1 and bands from 0, so point 3 belongs to band 2.
    RackListensOnBothBuses(eMonitorFXPoint3);
    for (int n = 0; n < 4; ++n)
        EXPECT_EQ(mEQ->GetBand(n).mListen->GetCurrentState(), n == 2 ? 1 : 0) << "band " << n;

    // Band n's gain meter feeds the graph's meter method 256 + n: the links
    // a second screen of the unit queues.
    cDynamicEQ4ControlUnit other("Other", mOwner.get(), Unit());
    // Read before LinkAll, while the links are still queued.
    EXPECT_EQ(QueuedRepeaterLinks(other.GetGraph()->GetMeterObject()->GetObjectName()),
              (std::set<int>{256, 257, 258, 259}));
    // Runs while the second screen is still alive; as a local it is destroyed when the test ends.
    LinkAll(2000);
}

TEST_F(DynamicEQ4ScreenTest, WidthGivesBandTypeAndQ)
{
    // Width 0 is the special case: bands 0 and 3 become shelves there and are bells at the other
    // widths tried, while bands 1 and 2 stay bells. A higher step is a narrower bell with a larger
    // Q. The figures agree with Q in 256ths: 2.25 octaves gives about 0.58, and 0.58 * 256 is
    // about 148.
    struct sCase {
        int band, width;
        cDynEQBand::eDynEQBandType type;
        int q;
    } const cases[] = {
        {0, 0, cDynEQBand::DYN_EQ_LOW_SHELF, 148}, {3, 0, cDynEQBand::DYN_EQ_HIGH_SHELF, 148},
        {1, 0, cDynEQBand::DYN_EQ_BELL, 148},      {2, 0, cDynEQBand::DYN_EQ_BELL, 148},
        {0, 32, cDynEQBand::DYN_EQ_BELL, 3077},    {3, 5, cDynEQBand::DYN_EQ_BELL, 256},
        {2, 32, cDynEQBand::DYN_EQ_BELL, 3077},
    };
    // Values carry over from row to row. The last rows leave bands 0 and 2 at width 32 and band 3
    // at 5, so all widths are set to 0 again before the texts are read.
    for (const sCase& c : cases) {
        EngineStep(UWORD(cDynamicEQ4ControlUnit::kWidthSlot + c.band), c.width);
        EXPECT_EQ(GraphBand(c.band)->mBandType, c.type) << c.band << " " << c.width;
        EXPECT_EQ(GraphBand(c.band)->mQ, c.q) << c.band << " " << c.width;
    }
    // The shelving bands read "Shelf" at width 0, the bells their widest width.
    for (int band = 0; band < 4; ++band)
        EngineStep(UWORD(cDynamicEQ4ControlUnit::kWidthSlot + band), 0);
    mEQ->GetPages()->SetSelectedButtonIndex(1);
    for (int band = 0; band < 4; ++band)
        EXPECT_EQ(mEQ->GetBand(band).mWidth->GetText().trimmed(),
                  QString(band == 0 || band == 3 ? "Shelf" : "2.25 oct"))
            << band;
}

TEST_F(DynamicEQ4ScreenTest, CutBoostAndThresholdReachTheGraphAndTheMeters)
{
    // The scale is symmetrical about step 24: 11 and 37 both lie 13 steps away and give -0.5 and
    // 0.5, and the ends 0 and 48 give -0.96 and 0.96.
    EXPECT_DOUBLE_EQ(cDynamicEQ4ControlUnit::RatioG(0), -0.96);
    EXPECT_DOUBLE_EQ(cDynamicEQ4ControlUnit::RatioG(11), -0.5);
    EXPECT_DOUBLE_EQ(cDynamicEQ4ControlUnit::RatioG(48), 0.96);
    EngineStep(cDynamicEQ4ControlUnit::kCutBoostSlot + 1, 24);
    EXPECT_DOUBLE_EQ(GraphBand(1)->mRatioG, 0.0);
    EngineStep(cDynamicEQ4ControlUnit::kCutBoostSlot + 1, 37);
    EXPECT_DOUBLE_EQ(GraphBand(1)->mRatioG, 1.0 - 1.0 / 2.0);

    // The graph's threshold is the step less 18, so 18 gives 0 dBFS and -50 gives -68.
    EngineStep(cDynamicEQ4ControlUnit::kThresholdSlot + 2, 18);
    EXPECT_DOUBLE_EQ(GraphBand(2)->mThreshold, 0.0);
    EXPECT_EQ(mEQ->GetBand(2).mThresholdMeter->property("ThresholdLevel").toInt(), 0);
    // The focused meter takes the same threshold without the offset of 18, in 256ths: 18 * 256 =
    // 4608. The band's other meter takes it with the offset removed, hence 0 above.
    EXPECT_EQ(mEQ->GetBand(2).mFocusedMeter->property("ThresholdLevel").toInt(), 4608);
    EngineStep(cDynamicEQ4ControlUnit::kThresholdSlot + 2, -50);
    EXPECT_DOUBLE_EQ(GraphBand(2)->mThreshold, -68.0);

    // Above/below: step 0 means above.
    EngineStep(cDynamicEQ4ControlUnit::kAboveBelowSlot + 3, 1);
    EXPECT_FALSE(GraphBand(3)->mAboveBelow);
    EngineStep(cDynamicEQ4ControlUnit::kAboveBelowSlot + 3, 0);
    EXPECT_TRUE(GraphBand(3)->mAboveBelow);
}

TEST_F(DynamicEQ4ScreenTest, BandInAndBypassShowTheFadesAndGreyTheGraph)
{
    // isVisibleTo asks whether the fade would show if the screen did, so the test works without
    // showing the window.
    EXPECT_TRUE(mEQ->GetBand(1).mFade->isVisibleTo(mEQ)) << "a band that is out is dimmed";
    EngineStep(cDynamicEQ4ControlUnit::kBandInSlot + 1, 1);
    EXPECT_TRUE(GraphBand(1)->mBandIn);
    EXPECT_FALSE(mEQ->GetBand(1).mFade->isVisibleTo(mEQ));
    EXPECT_TRUE(mEQ->GetBand(0).mFade->isVisibleTo(mEQ));
    // Bypass dims all four bands, including band 1, which is switched in.
    EngineStep(cDynamicEQ4ControlUnit::kBypassSlot, 1);
    EXPECT_TRUE(mEQ->GetGraph()->IsBypassed());
    for (int n = 0; n < 4; ++n)
        EXPECT_TRUE(mEQ->GetBand(n).mFade->isVisibleTo(mEQ)) << n;
    EngineStep(cDynamicEQ4ControlUnit::kBypassSlot, 0);
    EXPECT_FALSE(mEQ->GetGraph()->IsBypassed());
    // Leaving bypass brings back each band's own state: band 1 is clear again and band 2, never
    // switched in, stays dimmed.
    EXPECT_FALSE(mEQ->GetBand(1).mFade->isVisibleTo(mEQ));
    EXPECT_TRUE(mEQ->GetBand(2).mFade->isVisibleTo(mEQ));
}

TEST_F(DynamicEQ4ScreenTest, TheFilterPageMovesTheThresholdMetersAndShowsTheFilterControls)
{
    for (int n = 0; n < 4; ++n)
        EXPECT_EQ(mEQ->GetBand(n).mThresholdMeter->geometry(), QRect(192 + 131 * n, 190, 15, 73));
    EXPECT_TRUE(mEQ->GetBand(0).mCutBoost->isVisibleTo(mEQ));
    EXPECT_FALSE(mEQ->GetBand(0).mFrequency->isVisibleTo(mEQ));
    mEQ->GetPages()->SetSelectedButtonIndex(1);
    QCoreApplication::processEvents();
    // Against the first page the meters stand 38 pixels further right and 16 higher, with size and
    // spacing unchanged: band 3 goes from x 585 to 623.
    for (int n = 0; n < 4; ++n)
        EXPECT_EQ(mEQ->GetBand(n).mThresholdMeter->geometry(), QRect(230 + 131 * n, 174, 15, 73));
    EXPECT_FALSE(mEQ->GetBand(0).mCutBoost->isVisibleTo(mEQ));
    EXPECT_TRUE(mEQ->GetBand(0).mFrequency->isVisibleTo(mEQ));
    EXPECT_TRUE(mEQ->GetBand(3).mListen->isVisibleTo(mEQ));
}

TEST_F(DynamicEQ4ScreenTest, TheCornerTogglesTheLargeGraph)
{
    EXPECT_EQ(mEQ->GetGraph()->geometry(), QRect(137, 5, 515, 140));
    QTest::mouseClick(mEQ->GetGraphModeArea(), Qt::LeftButton);
    EXPECT_TRUE(mEQ->IsGraphLarge());
    // Only the height grows, from 140 to 262; the top left corner and the width stay put.
    EXPECT_EQ(mEQ->GetGraph()->geometry(), QRect(137, 5, 515, 262));
    EXPECT_TRUE(mEQ->GetLargeGraphBackground()->isVisibleTo(mEQ));
    QTest::mouseClick(mEQ->GetGraphModeArea(), Qt::LeftButton);
    EXPECT_EQ(mEQ->GetGraph()->geometry(), QRect(137, 5, 515, 140));
    EXPECT_FALSE(mEQ->GetLargeGraphBackground()->isVisibleTo(mEQ));
}

// The same with the screen rotary: the editor's external controller manager,
// and a probe for the surface's rotary object it links the attached control to.
using DynamicEQ4RotaryTest = tScreenRotaryTest<DynamicEQ4ScreenTest>;

// The large graph covers the band panels: a band control of either page
// attached to the screen rotary gives it up, each kind on another band.
TEST_F(DynamicEQ4RotaryTest, TheLargeGraphDetachesAnAttachedBandControl)
{
    struct sCase {
        UBYTE page;
        cUserControl* control;
    } const cases[] = {
        {0, mEQ->GetBand(0).mCutBoost},
        {0, mEQ->GetBand(1).mThreshold},
        {1, mEQ->GetBand(2).mFrequency},
        {1, mEQ->GetBand(3).mWidth},
    };
    for (const sCase& c : cases) {
        // The page is chosen first so that the control is on show when it asks for the rotary.
        mEQ->GetPages()->SetSelectedButtonIndex(c.page);
        c.control->PublicRequestConnection();
        // The connection is completed over the net, so it can be checked only after the links have
        // run. The release further down needs the same.
        LinkAll();
        ASSERT_EQ(Rotary()->GetConnectedWidget(), c.control) << c.control->objectName().toStdString();
        ASSERT_TRUE(c.control->IsControlConnected());
        QTest::mouseClick(mEQ->GetGraphModeArea(), Qt::LeftButton);
        ASSERT_TRUE(mEQ->IsGraphLarge());
        LinkAll();
        EXPECT_FALSE(c.control->IsControlConnected()) << c.control->objectName().toStdString();
        EXPECT_EQ(Rotary()->GetConnectedWidget(), nullptr);
        // The corner is a toggle: without this second click the next row's click would close the
        // large graph instead of opening it.
        QTest::mouseClick(mEQ->GetGraphModeArea(), Qt::LeftButton);
        ASSERT_FALSE(mEQ->IsGraphLarge());
    }
}

// Turning the page hides the other page's band controls: one attached to the
// screen rotary gives it up.
TEST_F(DynamicEQ4RotaryTest, TurningThePageDetachesTheHiddenPagesBandControl)
{
    struct sCase {
        UBYTE from, to;
        cUserControl* control;
    } const cases[] = {
        {0, 1, mEQ->GetBand(1).mCutBoost},
        {0, 1, mEQ->GetBand(3).mThreshold},
        {1, 0, mEQ->GetBand(0).mFrequency},
        {1, 0, mEQ->GetBand(2).mWidth},
    };
    for (const sCase& c : cases) {
        // Each row sets its own starting page, because the row before may have ended on the other
        // one.
        mEQ->GetPages()->SetSelectedButtonIndex(c.from);
        c.control->PublicRequestConnection();
        LinkAll();
        ASSERT_TRUE(c.control->IsControlConnected()) << c.control->objectName().toStdString();
        mEQ->GetPages()->SetSelectedButtonIndex(c.to);
        LinkAll();
        EXPECT_FALSE(c.control->IsControlConnected()) << c.control->objectName().toStdString();
        EXPECT_EQ(Rotary()->GetConnectedWidget(), nullptr);
    }
}

TEST_F(DynamicEQ4ScreenTest, DraggingBandTwosHandleSendsItsFrequencySlot)
{
    EngineStep(cDynamicEQ4ControlUnit::kFrequencySlot + 2, 0);
    // Slot 6 is the frequency of band 2. The code is written as a raw word, giving the drag an
    // exact value to start from.
    Manager()->SetParameter(0x1002 + 6, Word(36707), true);
    Pump();
    Tick(2);
    EXPECT_EQ(GraphBand(2)->mFrequency, 36707);
    mOwner->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(mOwner.get()));
    cDynEQWidget* graph = mEQ->GetGraph();
    // The repaint comes before the handle's position is read, so that mDragX and mDragY belong to
    // the frequency just set.
    graph->repaint();
    // Bands 0, 1 and 3 out of the way at the lowest frequency.
    const QPoint handle(int(GraphBand(2)->mDragX), int(GraphBand(2)->mDragY));
    // Drops what arrived during the set-up, so that the words found later come from the drag.
    Manager()->ClearReceived();
    QTest::mousePress(graph, Qt::LeftButton, Qt::NoModifier, handle);
    // Shows that the press caught band 2's handle and not a neighbour's or the empty graph.
    ASSERT_EQ(graph->GetSelectedBand(), GraphBand(2));
    // Built by hand to carry the left button as held, which marks the move as part of a drag.
    QMouseEvent move(QEvent::MouseMove, handle + QPoint(60, 0), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(graph, &move);
    QTest::mouseRelease(graph, Qt::LeftButton, Qt::NoModifier, handle + QPoint(60, 0));
    Tick(2);
    const auto sent = Manager()->DataReceivedWithMethod(0x1002 + 6);
    ASSERT_FALSE(sent.empty());
    // The word arrives high byte first: 36707 would be 0x8F, 0x63. The last one sent is where the
    // drag ended.
    const UWORD code = UWORD((sent.back()[0] << 8) | sent.back()[1]);
    EXPECT_GT(code, 36707);
    // The graph must end on the same code it sent.
    EXPECT_EQ(code, GraphBand(2)->mFrequency);

    // Band 4 is one past the last. The error has to be announced before the call that raises it,
    // and the check afterwards fails if it never came.
    ExpectError("Unhandled Band Index: 4");
    mEQ->FrequencyDraged(4, 30000);
    VerifyAndClearErrors();
}

} // namespace
