// The gate page over the holder's whole patch model, with probes in place of
// the surface's channel selector and the metering repeater and the
// application's history manager: its layout, field ranges, links, what gate
// in and side-chain filter out show, the graph and field coupling, and which
// channels it takes on.
#include "FrontEndPageTestSupport.h"
#include "SideChainFieldsCheck.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/HistogramManager.h"
#include "KRX/KRXQtGUIComponents/BlockingWidget.h"
#include "KRX/KRXQtGUIComponents/FormHolder.h"
#include "KRX/KRXQtGUIComponents/ParametricWidget.h"
#include "KRX/TouchScreen/Forms/LibraryForm.h"
#include "KRX/TouchScreen/Forms/Processing/GateForm.h"
#include "KRX/TouchScreen/Forms/Processing/SideChainSelectPopup.h"
#include "QtGUIComponents/QZNetDrivers/QZCCFormat.h"
#include "QtGUIComponents/QZNetDrivers/QZCCValueInterpreterQObject.h"
#include "QtGUIComponents/QZNetDrivers/UserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/BasicMeterWidget.h"
#include "QtGUIComponents/Widgets/HistogramWidget.h"
#include "QtGUIComponents/Widgets/MeterWidget.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"

#include <QPointer>
#include <QSignalSpy>

#include <memory>

namespace {

class GateFormTest : public cFrontEndPageTest
{
protected:
    void SetUp() override
    {
        cFrontEndPageTest::SetUp();
        if (IsSkipped())
            return;
        // Word parameters of the gate: frequencies, times, threshold, depth.
        for (UWORD p = 4119; p <= 4125; ++p)
            mSelector->SetParameter(p, {0x80, 0x00}, false);
        mSelector->SetParameter(4127, {1}, false);
        mSelector->SetParameter(4128, {1, 4}, false);
        mPermissions.mGranted.insert(eUP_InputDynamics);
    }
    void DestroyPages() override
    {
        // The page goes first, with its holder whole under the popups it shows.
        delete mPage;
        mPage = nullptr;
        mHolder.reset();
        mHistories.reset();
    }
    void MakePage()
    {
        mPage = new cGateForm(nullptr);
        mHolder = std::make_unique<cFormHolder>(eTouchScreenUnified, mPage, QSize(790, 600));
        mHolder->AboutToShowForm();
        mHolder->show();
        Settle();
        Settle();
    }
    void SendSelector(UWORD parameter, std::vector<UBYTE> value)
    {
        mSelector->SetParameter(parameter, value, true);
        Settle();
        QCoreApplication::processEvents();
    }
    // The application's histories link to the rack's gates and compressors,
    // which this test does not build: made after the page's links are in,
    // and channels then selected without waiting for links.
    void MakeHistories()
    {
        AllowError("Can't find");
        AllowError("mSourcePath");
        AllowError("SourceParam");
        mHistories = std::make_unique<cHistogramManager>();
    }
    void SelectNow(cChannel* channel)
    {
        cUIManagerHolder::Instance()->SetCurrentlySelectedChannel(channel);
        QCoreApplication::processEvents();
    }
    bool HistoryConnected() const { return !mPage->GetHistory()->GetInner()->IsBackgroundOnly(); }

    std::unique_ptr<cHistogramManager> mHistories;
    cGateForm* mPage = nullptr;
    std::unique_ptr<cFormHolder> mHolder;
};

TEST_F(GateFormTest, LayoutRangesAndTheLibraryButtonsPlace)
{
    Select(Input(4));
    MakePage();
    EXPECT_EQ(mPage->objectName(), "cGateForm");
    EXPECT_EQ(mPage->size(), QSize(790, 560));
    EXPECT_EQ(mPage->GetHelpTag(), "Gate");
    EXPECT_EQ(mPage->GetLibraryButton()->geometry(), QRect(417, 104, 110, 30));
    EXPECT_EQ(mPage->GetLibraryForm()->GetLibraryType(), eLibraryTypeGate);
    EXPECT_EQ(mPage->GetHighPassField()->GetCustomStyle(), "GREEN ");
    EXPECT_EQ(mPage->GetLowPassField()->GetCustomStyle(), "RED ");

    struct sRange {
        cUserControlDriverWrapper* driver;
        UWORD lower, upper;
    };
    for (const sRange& range : {sRange{mPage->GetThresholdDriver(), 0x3800, 0x8C00},
                                sRange{mPage->GetDepthDriver(), 0x8000, 0xBC00},
                                sRange{mPage->GetHighPassDriver(), 10699, 47406},
                                sRange{mPage->GetLowPassDriver(), 22611, 56622}}) {
        EXPECT_EQ(range.driver->GetControllerRangeLower(), range.lower);
        EXPECT_EQ(range.driver->GetControllerRangeUpper(), range.upper);
    }
    for (const char* name : {"Gate In Out Switch", "Gate Side Chain In Out Switch", "Gate Attack Edit Box",
                             "Gate Release Edit Box", "Gate Hold Edit Box", "Gate Threshold Gain Edit Box",
                             "Gate Gain Edit Box", "Gate Side Chain LPF TFT Edit Box",
                             "Gate Side Chain HPF TFT Edit Box", "Processing Gate Graph Widget",
                             "Processing Gate SCF Graph", "Processing Gate GR Meter", "Gate Side Chain Output Meter",
                             "Gate Side Chain Select"})
        EXPECT_NE(gRegistryRouter->FindObjectByName(name), nullptr) << name;
    // The source button shows the popup's text: input 4 keys input 4.
    EXPECT_FALSE(mPage->GetSideChainPopup()->IsCompressor());
    EXPECT_EQ(mPage->GetSourceButton()->GetLabelText(), "Self Keyed");
}

TEST_F(GateFormTest, GateOutShowsOutBypassesTheGraphAndTogglesTheMeter)
{
    Select(Input(4));
    MakePage();
    cGateGraph* graph = mPage->GetGateGraph()->GetGraph();
    EXPECT_EQ(mPage->GetGateInSwitch()->GetCurrentState(), 1);
    EXPECT_EQ(mPage->GetGateInSwitch()->GetLabelText(), "In");
    EXPECT_FALSE(graph->IsBypassed());
    EXPECT_TRUE(mPage->GetGainReductionMeter()->GetDisplayStateToggle());

    SendSelector(4127, {0});
    EXPECT_EQ(mPage->GetGateInSwitch()->GetCurrentState(), 0);
    EXPECT_EQ(mPage->GetGateInSwitch()->GetLabelText(), "Out");
    EXPECT_TRUE(graph->IsBypassed());
    EXPECT_FALSE(mPage->GetGainReductionMeter()->GetDisplayStateToggle());

    // Side-chain filter out = 1: the inverted switch reads "Out" and the graph is bypassed.
    SendSelector(4126, {0});
    EXPECT_EQ(mPage->GetSideChainInSwitch()->GetLabelText(), "In");
    EXPECT_FALSE(mPage->GetSideChainGraph()->IsBypassed());
    SendSelector(4126, {1});
    EXPECT_EQ(mPage->GetSideChainInSwitch()->GetLabelText(), "Out");
    EXPECT_TRUE(mPage->GetSideChainGraph()->IsBypassed());

    // Threshold and depth reach the graph: -10 dB and 20 dB.
    SendSelector(4123, {0x76, 0x00});
    EXPECT_FLOAT_EQ(graph->GetThreshold(), -10.0f);
    SendSelector(4124, {0x94, 0x00});
    EXPECT_FLOAT_EQ(graph->GetDepth(), 20.0f);
    // The side-chain filter's corners reach its graph.
    SendSelector(4119, {0x30, 0x00});
    EXPECT_EQ(mPage->GetSideChainGraph()->GetGraphFreq(0), 0x3000);
}

// Attack, hold and release each show and write their own parameter of the
// selector, each within its own range: hold reaches 5 s where release stops
// at 1 s.
TEST_F(GateFormTest, EachTimeFieldShowsAndWritesItsOwnParameter)
{
    Select(Input(4));
    MakePage();
    struct sTime {
        cUserControlDriverWrapper* driver;
        cValueWidget* field;
        UWORD parameter, lower, upper, code;
    };
    const sTime times[] = {{mPage->GetAttackDriver(), mPage->GetAttackField(), 4121, 10123, 32633, 20000},
                           {mPage->GetHoldDriver(), mPage->GetHoldField(), 4125, 23832, 39912, 38000},
                           {mPage->GetReleaseDriver(), mPage->GetReleaseField(), 4122, 23832, 35747, 30000}};
    for (const sTime& t : times)
        SendSelector(t.parameter, Word(t.code));
    const cQZCCFormat format(cQZCCFormat::TIME_SEC, cQZCCFormat::NO_DECIMAL_PLACES, false);
    for (const sTime& t : times) {
        SCOPED_TRACE(t.parameter);
        EXPECT_EQ(t.driver->GetControllerRangeLower(), t.lower);
        EXPECT_EQ(t.driver->GetControllerRangeUpper(), t.upper);
        EXPECT_EQ(t.driver->GetValueInterpreter()->GetCurrentValue(), t.code);
        EXPECT_EQ(t.field->GetText(), format.interpretValue(t.code) + " " + format.interpretUnits(t.code));
    }
    // A value given to the hold field goes to the hold parameter alone.
    mSelector->ClearReceived();
    mPage->GetHoldDriver()->PostContinuousControllerValue(25000);
    Settle();
    EXPECT_EQ(LastSentToSelector(4125), Word(25000));
    EXPECT_TRUE(LastSentToSelector(4121).empty());
    EXPECT_TRUE(LastSentToSelector(4122).empty());
}

TEST_F(GateFormTest, OnlyInputsAreTakenOnAndTheyAreGuardedByDynamics)
{
    cChannel* input = Input(4);
    cChannel* other = Input(6);
    cChannel* mix = FirstMix();
    Select(input);
    MakePage();
    EXPECT_EQ(mPage->GetChannel(), input);
    EXPECT_EQ(mPage->GetSideChainPopup()->GetCurrentChannel(), input);
    EXPECT_FALSE(mPage->GetPermissionBlock()->IsBlocking());
    // Without the application's histories there is nothing to connect.
    EXPECT_FALSE(HistoryConnected());

    MakeHistories();
    SelectNow(other);
    EXPECT_EQ(mPage->GetHistoryChannel(), other);
    EXPECT_TRUE(HistoryConnected());
    EXPECT_EQ(mPage->GetSideChainPopup()->GetCurrentChannel(), other);

    SelectNow(mix);
    EXPECT_EQ(mPage->GetChannel(), other);
    EXPECT_EQ(mPage->GetHistoryChannel(), other);
    EXPECT_TRUE(HistoryConnected());
    EXPECT_EQ(mPage->GetSideChainPopup()->GetCurrentChannel(), other);

    SelectNow(input);
    EXPECT_EQ(mPage->GetHistoryChannel(), input);
    EXPECT_EQ(mPage->GetSideChainPopup()->GetCurrentChannel(), input);

    mPermissions.mGranted.erase(eUP_InputDynamics);
    emit mPermissions.PermissionChanged(false, eUP_InputDynamics);
    QCoreApplication::processEvents();
    EXPECT_TRUE(mPage->GetPermissionBlock()->IsBlocking());
}

TEST_F(GateFormTest, AFieldTakingTheRotarySelectsItsPointOrBand)
{
    Select(Input(4));
    MakePage();
    cGateGraph* graph = mPage->GetGateGraph()->GetGraph();
    qRegisterMetaType<cGateGraph::eGateDragPoint>("cGateGraph::eGateDragPoint");
    QSignalSpy points(mPage, &cGateForm::RequestGraphDragPointSelection);
    emit mPage->GetThresholdField()->ConnectionChanged(true);
    EXPECT_EQ(graph->GetCurrentDragPoint(), cGateGraph::eThresholdPoint);
    emit mPage->GetDepthField()->ConnectionChanged(true);
    EXPECT_EQ(graph->GetCurrentDragPoint(), cGateGraph::eDepthPoint);
    // Losing the rotary changes nothing; other fields select nothing.
    emit mPage->GetThresholdField()->ConnectionChanged(false);
    emit mPage->GetAttackField()->ConnectionChanged(true);
    EXPECT_EQ(graph->GetCurrentDragPoint(), cGateGraph::eDepthPoint);
    EXPECT_EQ(points.size(), 2);

    ExpectSideChainFieldsSelectTheirBands(mPage->GetLowPassField(), mPage->GetHighPassField(),
                                          mPage->GetSideChainGraph());
}

TEST_F(GateFormTest, TappingTheSourceButtonShowsThePopupAndTheLibraryButtonOpensTheLibrary)
{
    Select(Input(4));
    MakePage();
    EXPECT_FALSE(mPage->GetSideChainPopup()->IsDisplaying());
    Tap(mPage->GetSourceButton());
    EXPECT_TRUE(mPage->GetSideChainPopup()->IsDisplaying());
    // A press outside the popup closes it; one inside does not.
    mPage->GetSideChainPopup()->ExternalCloseRequest(QPoint(300, 100));
    EXPECT_TRUE(mPage->GetSideChainPopup()->IsDisplaying());
    mPage->GetSideChainPopup()->ExternalCloseRequest(QPoint(10, 10));
    EXPECT_FALSE(mPage->GetSideChainPopup()->IsDisplaying());

    EXPECT_FALSE(mPage->GetLibraryForm()->IsPopupOpen());
    Tap(mPage->GetLibraryButton());
    EXPECT_TRUE(mPage->GetLibraryForm()->IsPopupOpen());
}

// The program ends its screens holder first: the page, deleted with its
// holder, closes the library it left open through that holder (under the
// sanitizers a use of the holder's deleted layout before the holder took its
// page first).
TEST_F(GateFormTest, AHolderDeletedWithThePagesLibraryOpenTakesThePageWithIt)
{
    Select(Input(6));
    MakePage();
    Tap(mPage->GetLibraryButton());
    ASSERT_TRUE(mPage->GetLibraryForm()->IsPopupOpen());
    QPointer<cGateForm> page(mPage);
    QPointer<QWidget> library(mPage->GetLibraryForm());
    mPage = nullptr;
    mHolder.reset();
    EXPECT_TRUE(page.isNull());
    EXPECT_TRUE(library.isNull());
}

} // namespace
