// The south PEQ values, separate graphs and unified graph views over the
// holder's whole patch model, with probes in place of the surface's channel
// selector and the mix rack's two PEQ attribute objects: the names their
// drivers take from the view id, the links they queue to the selector, what
// the band types hide, which channels empty them, which frequency span the
// separate graphs take, and the show-values setting reaching the graphs.
#include "QtGUIComponents/QZNetDrivers/QtSignalSlotSwitchDriver.h"
#include "FrontEndPageTestSupport.h"
#include "KRX/KRXQtGUIComponents/EQValueLabels.h"
#include "KRX/KRXCommon/Surface/SouthConfig/SouthConfigData.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/Channel.h"
#include "KRX/KRXQtGUIComponents/CompactValueWidget.h"
#include "KRX/KRXQtGUIComponents/CustomValueWidget.h"
#include "KRX/KRXQtGUIComponents/LabelledPEQWidget.h"
#include "KRX/KRXQtGUIComponents/ProjectFontManager.h"
#include "KRX/KRXQtGUIComponents/ProjectUIUtility.h"
#include "KRX/KRXQtGUIComponents/ValueFormats.h"
#include "KRX/TouchScreen/Forms/South/Views/PEQ/SouthPEQBand.h"
#include "QtGUIComponents/QZNetDrivers/QZCCFormat.h"
#include "QtGUIComponents/QZNetDrivers/RepresentedData.h"
#include "KRX/KRXQtGUIComponents/SinglePEQWidget.h"
#include "KRX/TouchScreen/Forms/South/SouthConfigBase.h"
#include "KRX/TouchScreen/Forms/South/SouthConfigModel.h"
#include "KRX/TouchScreen/Forms/South/SouthSetupForm.h"
#include "KRX/TouchScreen/Forms/South/SouthSetupFormHolder.h"
#include "KRX/TouchScreen/Forms/South/Views/PEQ/SouthPEQPanel.h"
#include "KRX/TouchScreen/Forms/South/Views/PEQ/SouthPEQViewMakers.h"
#include "KRX/TouchScreen/Forms/South/Views/PEQ/SouthPEQView.h"
#include "KRX/TouchScreen/Forms/South/Views/PEQ/SouthUnifiedPEQView.h"
#include "KRX/TouchScreen/Forms/South/Views/PEQ/SouthValueDisplay.h"
#include "KRX/TouchScreen/Forms/South/Views/PEQ/SouthValuePanel.h"
#include "KRX/TouchScreen/Forms/South/Views/PEQ/SouthValueView.h"
#include "KRX/TouchScreen/Highlights/CPRHighlightWidget.h"
#include "KRX/TouchScreen/Forms/SouthForm.h"
#include "KRX/TouchScreen/Highlights/ListenHighlightWidget.h"
#include "QZNet/Core/SystemBuilder.h"
#include "QtGUIComponents/QZNetDrivers/QZCCValueInterpreterQObject.h"
#include "QtGUIComponents/QZNetDrivers/UserControlDataRepresenter.h"
#include "QtGUIComponents/QZNetDrivers/UserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/LabeledComponent.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "ScreenFactorTestSupport.h"
#include "TextFitTestSupport.h"
#include "QtGUIComponents/QZNetDrivers/QtSignalSlotSwitchDriver.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QImage>
#include <QDir>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPropertyAnimation>
#include <QStackedWidget>
#include <QTimer>

#include <array>
#include <utility>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

const char* const kTokens[4] = {"LF", "LM", "HM", "HF"};
// The bands' spans outside full range, and full range.
const UWORD kNormal[4][2] = {{10699, 26007}, {14420, 36707}, {32098, 54709}, {41314, 56622}};
const UWORD kFull[2] = {10699, 56622};

std::string Panel(int id, int band) { return "South View " + std::to_string(id) + " " + kTokens[band]; }

// One queued link as "source:parameter > destination:parameter", its
// direction and whether the source sends its value at once.
std::string Describe(const std::string& source, int sourceParameter, const std::string& destination,
                     int destinationParameter, bool twoWay, bool sync = true, bool remove = false)
{
    return source + ":" + std::to_string(sourceParameter) + " > " + destination + ":" +
           std::to_string(destinationParameter) + (twoWay ? " both" : " one") + (sync ? " sync" : "") +
           (remove ? " remove" : "");
}

// Counts the mouse releases that reach the object it filters.
class cReleaseSpy : public QObject
{
public:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::MouseButtonRelease)
            ++mReleases;
        return false;
    }
    int mReleases = 0;
};

class SouthPEQViewsTest : public cFrontEndPageTest
{
protected:
    static constexpr const char* kSelector = "Control Surface Channel Selector Lite";

    void SetUp() override
    {
        cFrontEndPageTest::SetUp();
        if (IsSkipped())
            return;
        SetFourPEQBands();
        mInputAttributes = Probe("Input Type PEQ Attributes", 1);
        mMixAttributes = Probe("Mix Type PEQ Attributes", 1);
        mInputAttributes->SetParameter(4096, {0}, false);
        mMixAttributes->SetParameter(4096, {1}, false);
    }
    void TearDown() override
    {
        // The views go, their links made, while the fonts they draw with remain.
        if (!IsSkipped())
            DestroyPages();
        cFrontEndPageTest::TearDown();
    }
    void DestroyPages() override
    {
        if (gSystemBuilder)
            LinkAll(2000);
        mForm.reset();
        mViews.clear();
        Pump();
    }
    template <typename tView> tView* Make(int id, const cSouthConfigDataBase& record)
    {
        auto* view = new tView(id, &record);
        mViews.emplace_back(view);
        return view;
    }
    cSouthValueView* MakeValues(int id) { return Make<cSouthValueView>(id, cValuesOnlyConfigData()); }
    cSouthPEQView* MakeSeparate(int id, bool showValues = false)
    {
        cSeparateGraphsConfigData record;
        record.mShowValuesOnChannelSelect = showValues;
        return Make<cSouthPEQView>(id, record);
    }
    cSouthUnifiedPEQView* MakeUnified(int id, bool showValues = false)
    {
        cUnifiedGraphsConfigData record;
        record.mShowValuesOnChannelSelect = showValues;
        return Make<cSouthUnifiedPEQView>(id, record);
    }
    static bool Exists(const std::string& name) { return gRegistryRouter->FindObjectByName(name.c_str()); }
    // The queued links to the objects of view `id`, in the order queued.
    static std::vector<std::string> QueuedLinksOfView(int id)
    {
        const std::string mine = "South View " + std::to_string(id) + " ";
        const std::string small = "Small " + mine;
        std::vector<std::string> links;
        for (const sParameterLinkingCommand& c : gSystemBuilder->GetQueuedCommands()) {
            const std::string destination = c.mDestinationPath;
            if (destination.compare(0, mine.size(), mine) == 0 || destination.compare(0, small.size(), small) == 0)
                links.push_back(Describe(c.mSourcePath, c.mSourceParameter, destination, c.mDestinationParameter,
                                         c.mBidirectional != 0, c.mSync != 0, c.mRemove != 0));
        }
        return links;
    }
    void SendSelector(UWORD parameter, std::vector<UBYTE> value)
    {
        mSelector->SetParameter(parameter, value, true);
        Settle();
    }
    cChannel* FXReturn() const { return FirstValid(mChannels->GetAllFXReturnChannels()); }
    cChannel* DCA() const { return mChannels->GetChannel(eDCAChannelStrip, 0); }
    // The spans of the four separate graphs.
    static std::vector<std::vector<UWORD>> Spans(cSouthPEQView* view)
    {
        std::vector<std::vector<UWORD>> spans;
        for (int band = 0; band < 4; ++band) {
            cSinglePEQWidget* graph = view->GetPanel(band)->GetGraph();
            spans.push_back({graph->GetFreqRangeMin(), graph->GetFreqRangeMax()});
        }
        return spans;
    }
    static std::vector<std::vector<UWORD>> NormalSpans()
    {
        std::vector<std::vector<UWORD>> spans;
        for (const auto& span : kNormal)
            spans.push_back({span[0], span[1]});
        return spans;
    }
    static std::vector<std::vector<UWORD>> FullSpans() { return {4, {kFull[0], kFull[1]}}; }

    cProbeNetObject* mInputAttributes = nullptr;
    cProbeNetObject* mMixAttributes = nullptr;
    std::vector<std::unique_ptr<QWidget>> mViews;
    std::unique_ptr<cSouthForm> mForm;
};

TEST_F(SouthPEQViewsTest, EachViewNamesItsObjectsAfterItsId)
{
    // Two views of each kind: the ids keep every name apart.
    for (int id : {5, 9}) {
        MakeValues(id);
        MakeSeparate(id + 100);
        MakeUnified(id + 200);
    }
    Settle();
    EXPECT_TRUE(Exists("South View 5 LF PEQ Graph Widget_Value_Display_Width"));
    for (int id : {5, 9}) {
        SCOPED_TRACE(id);
        for (int band = 0; band < 4; ++band) {
            const bool typed = band == 0 || band == 3;
            // Values view: three numbers per band, type drivers on LF and HF.
            for (const char* value : {"Width", "Freq", "Gain"})
                EXPECT_TRUE(Exists(Panel(id, band) + " PEQ Graph Widget_Value_Display_" + value)) << band << value;
            EXPECT_EQ(Exists("Small " + Panel(id, band) + " Band Type Switch Driver"), typed) << band;
            EXPECT_EQ(Exists("Small " + Panel(id, band) + " Band Type Driver"), typed) << band;
            // Separate graphs: a graph and a width per band.
            EXPECT_TRUE(Exists(Panel(id + 100, band) + " PEQ Graph Widget")) << band;
            EXPECT_TRUE(Exists("Small " + Panel(id + 100, band) + " Width Driver")) << band;
            EXPECT_EQ(Exists("Small " + Panel(id + 100, band) + " Band Type Driver"), typed) << band;
            // Unified graph: only the icons' drivers.
            EXPECT_EQ(Exists("Small " + Panel(id + 200, band) + " Band Type Switch Driver"), typed) << band;
            EXPECT_FALSE(Exists("Small " + Panel(id + 200, band) + " Band Type Driver")) << band;
            EXPECT_FALSE(Exists("Small " + Panel(id + 200, band) + " Width Driver")) << band;
        }
        const std::string separate = "South View " + std::to_string(id + 100);
        EXPECT_TRUE(Exists(separate + " Input Full Range Driver"));
        EXPECT_TRUE(Exists(separate + " Mix Full Range Driver"));
        EXPECT_TRUE(Exists("South View " + std::to_string(id + 200) + " Combined PEQ Graph Widget"));
    }
    EXPECT_EQ(ErrorCount("ObjectName"), 0);
}

TEST_F(SouthPEQViewsTest, TheValuesViewLinksEachBandsNumbersAndTypeToTheSelector)
{
    MakeValues(5);
    std::vector<std::string> expected;
    for (int band = 0; band < 4; ++band) {
        const std::string display = Panel(5, band) + " PEQ Graph Widget_Value_Display_";
        const int b = 5 * band;
        expected.push_back(Describe(kSelector, 4138 + b, display + "Freq", 4098, false));
        expected.push_back(Describe(kSelector, 4135 + b, display + "Width", 4096, true));
        expected.push_back(Describe(kSelector, 4136 + b, display + "Freq", 4096, true));
        expected.push_back(Describe(kSelector, 4137 + b, display + "Gain", 4096, true));
        if (band == 0 || band == 3) {
            const int type = band == 0 ? 4156 : 4157;
            expected.push_back(Describe(kSelector, type, "Small " + Panel(5, band) + " Band Type Switch Driver", 4096,
                                        true));
            expected.push_back(Describe(kSelector, type, "Small " + Panel(5, band) + " Band Type Driver", 4096, true));
        }
    }
    EXPECT_EQ(QueuedLinksOfView(5), expected);
}

TEST_F(SouthPEQViewsTest, TheSeparateGraphsLinkEachBandToTheSelectorAndTheAttributes)
{
    MakeSeparate(9);
    std::vector<std::string> expected = {
        Describe("Input Type PEQ Attributes", 4096, "South View 9 Input Full Range Driver", 4096, true),
        Describe("Mix Type PEQ Attributes", 4096, "South View 9 Mix Full Range Driver", 4096, true),
    };
    for (int band = 0; band < 4; ++band) {
        const std::string graph = Panel(9, band) + " PEQ Graph Widget";
        const int b = 5 * band;
        const int type = band == 0 ? 4156 : band == 3 ? 4157 : 0;
        if (type) {
            expected.push_back(Describe(kSelector, type, "Small " + Panel(9, band) + " Band Type Switch Driver", 4096,
                                        true));
            expected.push_back(Describe(kSelector, type, "Small " + Panel(9, band) + " Band Type Driver", 4096, true));
        }
        expected.push_back(Describe(kSelector, 4135 + b, "Small " + Panel(9, band) + " Width Driver", 4096, true));
        expected.push_back(Describe(kSelector, 4138 + b, graph, 4108, false));
        expected.push_back(Describe(kSelector, 4136 + b, graph, 4103, true));
        expected.push_back(Describe(kSelector, 4135 + b, graph, 4104, true));
        expected.push_back(Describe(kSelector, 4137 + b, graph, 4102, true));
        expected.push_back(Describe(kSelector, 4139 + b, graph, 4107, true));
        expected.push_back(Describe(kSelector, 4155, graph, 4099, true));
        if (type)
            expected.push_back(Describe(kSelector, type, graph, 4105, false));
        // The graph's own value labels follow the band one way.
        expected.push_back(Describe(kSelector, 4136 + b, graph + "_Freq_Value", 4096, false));
        expected.push_back(Describe(kSelector, 4137 + b, graph + "_Gain_Value", 4096, false));
    }
    std::vector<std::string> queued = QueuedLinksOfView(9);
    // The attribute links go to the view's own drivers, queued first.
    EXPECT_EQ(queued, expected);
}

TEST_F(SouthPEQViewsTest, TheUnifiedGraphLinksItsFourBandsAndAnUnlinkTakesEveryLinkAway)
{
    MakeUnified(13);
    const std::string graph = "South View 13 Combined PEQ Graph Widget";
    std::vector<std::string> icons;
    std::vector<std::string> graphLinks;
    std::vector<std::string> labels;
    for (int band = 0; band < 4; ++band) {
        const int b = 5 * band;
        if (band == 0 || band == 3)
            icons.push_back(Describe(kSelector, band == 0 ? 4156 : 4157,
                                     "Small " + Panel(13, band) + " Band Type Switch Driver", 4096, true));
        graphLinks.push_back(Describe(kSelector, 4138 + b, graph, 4126 + band, false));
        graphLinks.push_back(Describe(kSelector, 4136 + b, graph, 4106 + band, true));
        graphLinks.push_back(Describe(kSelector, 4135 + b, graph, 4110 + band, true));
        graphLinks.push_back(Describe(kSelector, 4137 + b, graph, 4102 + band, true));
        graphLinks.push_back(Describe(kSelector, 4139 + b, graph, 4122 + band, true));
        graphLinks.push_back(Describe(kSelector, 4155, graph, 4099, true));
        if (band == 0)
            graphLinks.push_back(Describe(kSelector, 4156, graph, 4114, false));
        if (band == 3)
            graphLinks.push_back(Describe(kSelector, 4157, graph, 4117, false));
        labels.push_back(Describe(kSelector, 4136 + b, graph + "_Freq_Value " + std::to_string(band), 4096, false));
        labels.push_back(Describe(kSelector, 4137 + b, graph + "_Gain_Value " + std::to_string(band), 4096, false));
    }
    std::vector<std::string> expected = icons;
    expected.insert(expected.end(), graphLinks.begin(), graphLinks.end());
    expected.insert(expected.end(), labels.begin(), labels.end());
    EXPECT_EQ(QueuedLinksOfView(13), expected);
    Settle();

    // Undoing a band's links removes every one of them, its band bypass too.
    for (UBYTE band = 0; band < 4; ++band)
        cSouthUnifiedPEQView::CreateMultiBandAssignments(band, kSelector, graph.c_str(), 1);
    std::vector<std::string> removals;
    for (const std::string& link : graphLinks)
        removals.push_back(link.substr(0, link.size() - std::string(" sync").size()) + " sync remove");
    EXPECT_EQ(QueuedLinksOfView(13), removals);
}

TEST_F(SouthPEQViewsTest, BandTypesHideWhatTheyDoNotUseAndLightTheirIcons)
{
    Select(Input(4));
    cSouthValueView* values = MakeValues(5);
    cSouthPEQView* separate = MakeSeparate(9);
    cSouthUnifiedPEQView* unified = MakeUnified(13);
    Settle();
    // Width, frequency and gain of a values panel; width of a graph panel.
    auto numbers = [&](int band) {
        cSouthValueDisplay* display = values->GetPanel(band)->GetValueDisplay();
        std::string out;
        for (QWidget* w : {static_cast<QWidget*>(display->GetWidthLabel()),
                           static_cast<QWidget*>(display->GetFreqLabel()),
                           static_cast<QWidget*>(display->GetGainLabel())})
            out += w->isHidden() ? '0' : '1';
        cSouthPEQPanel* panel = separate->GetPanel(band);
        out += ' ';
        out += panel->GetWidthLabel()->isHidden() || panel->GetWidthValue()->isHidden() ? '0' : '1';
        return out;
    };
    auto icons = [&](int band) {
        return std::to_string(values->GetPanel(band)->GetBandTypeSwitch()->GetCurrentState()) +
               std::to_string(separate->GetPanel(band)->GetBandTypeSwitch()->GetCurrentState()) +
               std::to_string(unified->GetBandTypeSwitch(band)->GetCurrentState());
    };
    for (int band = 0; band < 4; ++band) {
        EXPECT_EQ(numbers(band), "111 1") << band;
        EXPECT_EQ(icons(band), "111") << band;
    }

    const struct {
        UWORD parameter;
        UBYTE type;
        int band;
        const char* numbers;
        const char* icons;
    } cases[] = {
        {4156, 4, 0, "010 0", "222"}, // LF pass filter: frequency only
        {4156, 1, 0, "011 0", "000"}, // LF shelf: no width
        {4156, 0, 0, "111 1", "111"}, // LF bell again
        {4157, 3, 3, "010 0", "222"}, // HF pass filter
        {4157, 2, 3, "011 0", "000"}, // HF shelf
        {4157, 0, 3, "111 1", "111"}, // HF bell again
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.parameter) + " type " + std::to_string(c.type));
        SendSelector(c.parameter, {c.type});
        EXPECT_EQ(numbers(c.band), c.numbers);
        EXPECT_EQ(icons(c.band), c.icons);
        EXPECT_EQ(separate->GetPanel(c.band)->GetGraph()->GetEQType(), c.type);
        EXPECT_EQ(values->GetPanel(c.band)->GetEQType(), c.type);
        // LM and HM stay bells with all their numbers.
        for (int bell : {1, 2}) {
            EXPECT_EQ(numbers(bell), "111 1") << bell;
            EXPECT_EQ(icons(bell), "111") << bell;
        }
    }

    // Values reach numbers and graphs: HM's frequency and gain.
    SendSelector(4146, {0x70, 0x00});
    SendSelector(4147, {0x86, 0x00});
    EXPECT_EQ(values->GetPanel(2)->GetValueDisplay()->GetFreqDriver()->GetValueInterpreter()->GetCurrentValue(), 0x7000);
    EXPECT_EQ(separate->GetPanel(2)->GetGraph()->GetGraphFreq(), 0x7000);
    EXPECT_EQ(separate->GetPanel(2)->GetGraph()->GetGraphGain(), 6 * 256);
    // Display only: touches pass through numbers and icons.
    EXPECT_TRUE(values->GetPanel(0)->GetValueDisplay()->GetFreqValue()->testAttribute(
        Qt::WA_TransparentForMouseEvents));
    EXPECT_TRUE(values->GetPanel(0)->GetBandTypeSwitch()->testAttribute(Qt::WA_TransparentForMouseEvents));
    EXPECT_TRUE(separate->GetPanel(3)->GetWidthValue()->testAttribute(Qt::WA_TransparentForMouseEvents));
    EXPECT_FALSE(unified->GetGraph()->isEnabled());
}

TEST_F(SouthPEQViewsTest, AChannelWithoutAPEQEmptiesEveryView)
{
    cSouthValueView* values = MakeValues(5);
    cSouthPEQView* separate = MakeSeparate(9);
    cSouthUnifiedPEQView* unified = MakeUnified(13);
    Settle();
    auto shown = [&] {
        std::string out;
        for (int band = 0; band < 4; ++band)
            out += values->GetPanel(band)->isHidden() ? '0' : '1';
        out += ' ';
        for (int band = 0; band < 4; ++band)
            out += separate->GetPanel(band)->isHidden() ? '0' : '1';
        out += ' ';
        out += unified->GetGraph()->isHidden() ? '0' : '1';
        for (int band = 0; band < 4; ++band)
            out += unified->GetTitlePanel(band)->isHidden() ? '0' : '1';
        return out;
    };
    // Nothing selected at construction.
    EXPECT_EQ(shown(), "0000 0000 00000");
    ASSERT_NE(DCA(), nullptr);
    ASSERT_NE(FXReturn(), nullptr);
    ASSERT_NE(FirstMix(), nullptr);
    const struct {
        const char* name;
        cChannel* channel;
        const char* shown;
    } cases[] = {
        {"input", Input(4), "1111 1111 11111"}, {"DCA", DCA(), "0000 0000 00000"},
        {"FX return", FXReturn(), "1111 1111 11111"}, {"mix", FirstMix(), "1111 1111 11111"},
        {"none", nullptr, "0000 0000 00000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Select(c.channel);
        EXPECT_EQ(shown(), c.shown);
    }
}

TEST_F(SouthPEQViewsTest, TheSeparateGraphsSpanTheFullRangeByTheSelectedChannelsKind)
{
    // Mix flag set, input flag clear (the fixture's attributes).
    cSouthPEQView* view = MakeSeparate(9);
    Settle();
    EXPECT_FALSE(view->GetInputFullRangeDriver()->GetValue());
    EXPECT_TRUE(view->GetMixFullRangeDriver()->GetValue());

    Select(FirstMix());
    EXPECT_EQ(Spans(view), FullSpans());
    Select(Input(4));
    EXPECT_EQ(Spans(view), NormalSpans());
    Select(FXReturn());
    EXPECT_EQ(Spans(view), NormalSpans());

    // The input flag changing while a mix is selected changes nothing...
    Select(FirstMix());
    mInputAttributes->SetParameter(4096, {1}, true);
    Settle();
    EXPECT_EQ(Spans(view), FullSpans());
    mMixAttributes->SetParameter(4096, {0}, true);
    Settle();
    EXPECT_EQ(Spans(view), NormalSpans());
    mInputAttributes->SetParameter(4096, {0}, true);
    Settle();
    EXPECT_EQ(Spans(view), NormalSpans());
    // ...until an input or FX return is selected; then it applies at once.
    mInputAttributes->SetParameter(4096, {1}, true);
    Settle();
    Select(FXReturn());
    EXPECT_EQ(Spans(view), FullSpans());
    mInputAttributes->SetParameter(4096, {0}, true);
    Settle();
    EXPECT_EQ(Spans(view), NormalSpans());
    Select(Input(4));
    mInputAttributes->SetParameter(4096, {1}, true);
    Settle();
    EXPECT_EQ(Spans(view), FullSpans());
    // ...and the mix flag changing while an input is selected changes nothing.
    mMixAttributes->SetParameter(4096, {1}, true);
    Settle();
    mMixAttributes->SetParameter(4096, {0}, true);
    Settle();
    EXPECT_EQ(Spans(view), FullSpans());
    // A DCA keeps the last span on its hidden graphs.
    Select(DCA());
    mInputAttributes->SetParameter(4096, {0}, true);
    Settle();
    EXPECT_EQ(Spans(view), FullSpans());
}

TEST_F(SouthPEQViewsTest, ShowValuesOnChannelSelectReachesTheGraphsWithoutARebuild)
{
    cSouthPEQView* separate = MakeSeparate(9);
    cSouthUnifiedPEQView* unified = MakeUnified(13);
    Settle();
    Select(Input(4));
    std::vector<cSinglePEQWidget*> graphs;
    for (int band = 0; band < 4; ++band)
        graphs.push_back(separate->GetPanel(band)->GetGraph());
    // Off: a channel change holds the values back.
    for (cSinglePEQWidget* graph : graphs) {
        EXPECT_FALSE(graph->GetShowValuesOnChannelChange());
        EXPECT_TRUE(graph->GetInhibitTimer()->isActive());
    }
    EXPECT_FALSE(unified->GetGraph()->GetShowValuesOnChannelChange());
    EXPECT_TRUE(unified->GetGraph()->GetInhibitTimer()->isActive());

    cSeparateGraphsConfigData separateOn;
    separateOn.mShowValuesOnChannelSelect = true;
    separate->SetConfig(&separateOn);
    cUnifiedGraphsConfigData unifiedOn;
    unifiedOn.mShowValuesOnChannelSelect = true;
    unified->SetConfig(&unifiedOn);
    Select(Input(5));
    for (int band = 0; band < 4; ++band) {
        cSinglePEQWidget* graph = separate->GetPanel(band)->GetGraph();
        EXPECT_EQ(graph, graphs[size_t(band)]) << band;
        EXPECT_TRUE(graph->GetShowValuesOnChannelChange()) << band;
        EXPECT_FALSE(graph->GetInhibitTimer()->isActive()) << band;
    }
    EXPECT_TRUE(unified->GetGraph()->GetShowValuesOnChannelChange());
    EXPECT_FALSE(unified->GetGraph()->GetInhibitTimer()->isActive());
    // The view keeps its own copy of the record.
    separateOn.mShowValuesOnChannelSelect = false;
    EXPECT_TRUE(static_cast<const cSeparateGraphsConfigData*>(separate->GetConfig())->mShowValuesOnChannelSelect);

    // Off again.
    separate->SetConfig(&separateOn);
    Select(Input(4));
    for (cSinglePEQWidget* graph : graphs)
        EXPECT_TRUE(graph->GetInhibitTimer()->isActive());
}

TEST_F(SouthPEQViewsTest, HighlightsCoverTheWholeViewForBothPEQTargetsAndListen)
{
    for (QWidget* view : std::initializer_list<QWidget*>{MakeValues(5), MakeSeparate(9), MakeUnified(13)}) {
        SCOPED_TRACE(view->objectName().toStdString());
        const cSouthPEQBand::sHighlights* highlights = nullptr;
        if (auto* v = dynamic_cast<cSouthValueView*>(view))
            highlights = &v->GetHighlights();
        else if (auto* s = dynamic_cast<cSouthPEQView*>(view))
            highlights = &s->GetHighlights();
        else
            highlights = &static_cast<cSouthUnifiedPEQView*>(view)->GetHighlights();
        ASSERT_NE(highlights->mPEQ, nullptr);
        EXPECT_EQ(highlights->mPEQ->GetTarget(), eCPRTargetPEQ);
        EXPECT_EQ(highlights->mFXPEQ->GetTarget(), eCPRTargetFXPEQ);
        EXPECT_EQ(highlights->mListen->GetMonitorSourcePoint(), eMonitorPEQ);
        const QRect area(0, 0, 1024, 166 + 3);
        for (QWidget* highlight : std::initializer_list<QWidget*>{highlights->mPEQ, highlights->mFXPEQ,
                                                                   highlights->mListen}) {
            EXPECT_EQ(highlight->parentWidget(), view);
            EXPECT_EQ(highlight->geometry(), area);
        }
        EXPECT_TRUE(dynamic_cast<cSouthConfigurable*>(view)->ShowsChannelProcessing());
    }
}

// On a screen of another factor than 1 (the editor's enlarged touch screen)
// the stack makes every view the south area's scaled width: the overlays of
// the values view must reach that far as the graphs' do, or a strip at the
// right of the HF band is neither listen nor copy target and its control
// takes the touch.
TEST_F(SouthPEQViewsTest, HighlightsSpanTheScaledSouthAreaOnEveryViewAtAnotherFactor)
{
    cScalingFactorScope restore;
    cScalingFactorScope::Use(1.5);
    const int scaledWidth = int(1024 * 1.5);
    cSouthValueView* valuesView = MakeValues(5);
    const cSouthPEQBand::sHighlights& values = valuesView->GetHighlights();
    const cSouthPEQBand::sHighlights& separate = MakeSeparate(9)->GetHighlights();
    const cSouthPEQBand::sHighlights& unified = MakeUnified(13)->GetHighlights();
    ASSERT_NE(separate.mListen, nullptr);
    EXPECT_EQ(separate.mListen->width(), scaledWidth);
    EXPECT_EQ(unified.mListen->geometry(), separate.mListen->geometry());
    const std::initializer_list<std::pair<QWidget*, QWidget*>> pairs{
        {values.mListen, separate.mListen}, {values.mPEQ, separate.mPEQ}, {values.mFXPEQ, separate.mFXPEQ}};
    for (const auto& pair : pairs) {
        SCOPED_TRACE(pair.first->metaObject()->className());
        EXPECT_EQ(pair.first->geometry(), pair.second->geometry());
    }
    // The value panels scale themselves once: the overlays' scaling must not
    // scale them again.
    for (int band = 0; band < cSouthPEQBand::kBands; ++band)
        EXPECT_EQ(valuesView->GetPanel(band)->GetBandTypeSwitch()->minimumWidth(), std::lround(26 * 1.5)) << band;

    // As drawn in the south area's scaled size: the listen overlay shows over
    // the HF band's right edge too.
    valuesView->resize(scaledWidth, int(166 * 1.5));
    values.mListen->hide();
    const QImage without = valuesView->grab().toImage();
    values.mListen->show();
    const QImage with = valuesView->grab().toImage();
    values.mListen->hide();
    for (int x : {20, scaledWidth - 6})
        EXPECT_NE(with.pixel(x, valuesView->height() / 2), without.pixel(x, valuesView->height() / 2)) << x;
}

TEST_F(SouthPEQViewsTest, BandPanelsTakeTheirBandsStyleTitleAndName)
{
    cSouthValueView* values = MakeValues(5);
    cSouthPEQView* separate = MakeSeparate(9);
    cSouthUnifiedPEQView* unified = MakeUnified(13);
    EXPECT_EQ(values->objectName(), "SouthValueView");
    EXPECT_EQ(separate->objectName(), "SouthPEQView");
    EXPECT_EQ(unified->objectName(), "SouthUnifiedPEQView");
    for (int band = 0; band < 4; ++band) {
        SCOPED_TRACE(kTokens[band]);
        const QString style = QString("PEQ_BAND_%1").arg(band + 1);
        const std::vector<cSouthBandPanel*> panels = {values->GetPanel(band), separate->GetPanel(band)};
        for (cSouthBandPanel* panel : panels) {
            EXPECT_EQ(panel->GetBand(), band);
            EXPECT_EQ(panel->GetMode(), 9 + band);
            EXPECT_EQ(panel->GetPanelStyle(), style);
            EXPECT_EQ(panel->GetTitle(), kTokens[band]);
            EXPECT_EQ(panel->parentWidget()->objectName(), "mSouthPanel");
        }
        EXPECT_EQ(values->GetPanel(band)->objectName(), QString("mPanel") + kTokens[band]);
        EXPECT_EQ(separate->GetPanel(band)->objectName(), QString("mPEQPanel") + kTokens[band]);
        EXPECT_EQ(values->GetPanel(band)->GetPanelName(), QByteArray(Panel(5, band).c_str()));
        EXPECT_EQ(unified->GetTitlePanel(band)->GetBaseStyle(), style);
        EXPECT_EQ(unified->GetTitlePanel(band)->GetTitle(), kTokens[band]);
        // Every band's graph spans its own range until a channel says otherwise.
        EXPECT_EQ(separate->GetPanel(band)->GetGraph()->GetFreqRangeMin(), kNormal[band][0]);
        EXPECT_EQ(separate->GetPanel(band)->GetGraph()->GetFreqRangeMax(), kNormal[band][1]);
    }
    EXPECT_EQ(unified->GetGraph()->GetMode(), PEQ_MODE_FOUR_BANDS);
    EXPECT_EQ(unified->GetGraph()->size(), QSize(1024, 127));
}

TEST_F(SouthPEQViewsTest, TheSouthFormBuildsThePEQViewsAndHandsThemEditedRecords)
{
    // Another test may have put its own makers in place: the built-in ones again.
    QHash<QString, cSouthForm::tViewMaker> makers;
    cSouthPEQViewMakers::AddTo(makers);
    for (auto it = makers.cbegin(); it != makers.cend(); ++it)
        cSouthForm::SetViewMaker(it.key(), it.value());
    cProbeNetObject* store = Probe("South Processing Config Manager", 1);
    store->SetParameter(0x1000, {1, 0, 0, 1, 0, 2}, false);
    for (const char* name : {"Control Surface Processing View Switch", "Control Surface Home Switch"})
        Probe(name, 1)->SetParameter(0x1000, {0}, false);
    AllowError("when mFormHolder is NULL");
    Select(Input(4));
    mForm = std::make_unique<cSouthForm>(eTouchScreenProcessing, nullptr);
    for (int look = 0; look < 3 && mForm->GetViewStack()->count() < 3; ++look) {
        Settle();
        mForm->RetryPendingApply();
    }
    QStackedWidget* stack = mForm->GetViewStack();
    ASSERT_EQ(stack->count(), 3);
    auto* separate = dynamic_cast<cSouthPEQView*>(stack->widget(0));
    auto* unified = dynamic_cast<cSouthUnifiedPEQView*>(stack->widget(1));
    auto* values = dynamic_cast<cSouthValueView*>(stack->widget(2));
    ASSERT_NE(separate, nullptr);
    ASSERT_NE(unified, nullptr);
    ASSERT_NE(values, nullptr);
    EXPECT_EQ(separate->GetViewId(), 0);
    EXPECT_EQ(unified->GetViewId(), 4);
    EXPECT_EQ(values->GetViewId(), 8);
    Settle();
    EXPECT_TRUE(Exists("South View 4 Combined PEQ Graph Widget"));

    // The form filters the views: a release on one is taken there, where an
    // unfiltered release would pass on up to the stack.
    cReleaseSpy spy;
    stack->installEventFilter(&spy);
    QWidget plain(stack);
    for (QWidget* target : {static_cast<QWidget*>(separate), static_cast<QWidget*>(unified),
                            static_cast<QWidget*>(values), &plain}) {
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(10, 10), Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QApplication::sendEvent(target, &release);
    }
    EXPECT_EQ(spy.mReleases, 1);
    stack->removeEventFilter(&spy);

    // An edit of the setting reaches the graphs of the views already built.
    cSouthConfigModel* model = mForm->GetSetupHolder()->GetForm()->GetConfigModel();
    static_cast<cSeparateGraphsConfig*>(model->at(0))->setShowValuesOnChannelSelect(true);
    static_cast<cUnifiedGraphsConfig*>(model->at(1))->setShowValuesOnChannelSelect(true);
    mForm->GetSetupHolder()->Apply();
    for (int look = 0; look < 3 && mForm->IsApplyPending(); ++look) {
        Settle();
        mForm->RetryPendingApply();
    }
    EXPECT_EQ(stack->widget(0), separate);
    EXPECT_EQ(stack->widget(1), unified);
    for (int band = 0; band < 4; ++band)
        EXPECT_TRUE(separate->GetPanel(band)->GetGraph()->GetShowValuesOnChannelChange()) << band;
    EXPECT_TRUE(unified->GetGraph()->GetShowValuesOnChannelChange());
    Settle();
    const auto sent = store->DataReceivedWithMethod(0x1000);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], (std::vector<UBYTE>{1, 0, 1, 1, 1, 2}));
}

// On this screen a point is 1.33 pixels while the views are laid out for 72
// dots per inch: every number the views can show, at every value, and every
// caption reads whole on one line, inside the view. The separate graphs'
// widths ("3/4" was shown "3/"), the graphs' own value labels ("1.51k" was
// "1.k"), the values view's frequency ("20.00 kHz" lost both ends) and the
// rest of the values view.
TEST_F(SouthPEQViewsTest, EveryNumberAndCaptionReadsWholeAtEveryValue)
{
    Select(Input(4));
    cSouthValueView* values = MakeValues(5);
    cSouthPEQView* separate = MakeSeparate(9);
    values->show();
    separate->show();
    Settle();
    auto displaysOf = [](QWidget* widget) { return widget->findChildren<cTextDisplay*>(); };
    const int widths = cProjectUIUtility::GetPEQWidthRepresentedData()->mCount;
    ASSERT_EQ(widths, 25);
    for (int band = 0; band < 4; ++band) {
        SCOPED_TRACE(kTokens[band]);
        // The separate graphs: "Width:" and its number in the title row, the
        // graph's frequency and gain labels in the graph.
        cSouthPEQPanel* panel = separate->GetPanel(band);
        QList<cTextDisplay*> title = displaysOf(panel->GetWidthValue());
        title << panel->GetWidthLabel();
        EXPECT_EQ(TextCutsOver(title, separate, 0, widths - 1, 1,
                               [&](int k) {
                                   panel->GetWidthDriver()->SetSelectedData(UWORD(k));
                                   SettleLayouts();
                               }),
                  "");
        const cEQValueLabels* labels = panel->GetGraph()->GetLabels();
        for (const auto& label : {std::make_pair(labels->GetFreqLabel(), labels->GetFreqLabelDriver()),
                                  std::make_pair(labels->GetGainLabel(), labels->GetGainLabelDriver())}) {
            cUserControlDriverWrapper* driver = label.second;
            EXPECT_EQ(TextCutsOver(displaysOf(label.first), label.first, driver->GetControllerRangeLower(),
                                   driver->GetControllerRangeUpper(), 13,
                                   [&](int code) {
                                       driver->GetValueInterpreter()->InterpretedValueRequested(UWORD(code));
                                       SettleLayouts();
                                   }),
                      "");
        }

        // The values view: three captions and three numbers.
        cSouthValueDisplay* display = values->GetPanel(band)->GetValueDisplay();
        const QList<cTextDisplay*> numbers = displaysOf(display);
        EXPECT_EQ(numbers.size(), 3 * 3);
        EXPECT_EQ(TextCutsOver(numbers, values, 0, widths - 1, 1,
                               [&](int k) {
                                   display->GetWidthDriver()->SetSelectedData(UWORD(k));
                                   SettleLayouts();
                               }),
                  "");
        for (cUserControlDriverWrapper* driver : {display->GetFreqDriver(), display->GetGainDriver()})
            EXPECT_EQ(TextCutsOver(numbers, values, driver->GetControllerRangeLower(),
                                   driver->GetControllerRangeUpper(), 13,
                                   [&](int code) {
                                       driver->GetValueInterpreter()->InterpretedValueRequested(UWORD(code));
                                       SettleLayouts();
                                   }),
                      "");
        // Widened about their middles, the numbers keep their places.
        const struct {
            cLabeledComponent* place;
            QRect given;
        } places[] = {{display->GetWidthLabel(), QRect(10, 10, 80, 61)},
                      {display->GetFreqLabel(), QRect(144, 20, 91, 61)},
                      {display->GetGainLabel(), QRect(70, 60, 91, 61)}};
        for (const auto& p : places) {
            SCOPED_TRACE(p.place->objectName().toStdString());
            const QRect place = p.place->geometry();
            EXPECT_LE(std::abs(place.center().x() - p.given.center().x()), 1);
            EXPECT_GE(place.width(), p.given.width());
            EXPECT_EQ(place.top(), p.given.top());
            EXPECT_EQ(place.height(), p.given.height());
        }
    }
}

// The widest texts the values view fits its numbers to, found by measuring
// each text written at every 16th code of each range, as a display measures
// it: the reference the quicker search must match to the pixel.
int EveryTextsWidest(const cQZCCFormat& format, UWORD lower, UWORD upper,
                     const cSouthValueDisplay::tAdvance& advance)
{
    double widest = 0;
    for (int code = lower;; code = std::min(code + 16, int(upper))) {
        const cValueUnitStrings texts = format.InterpretValue(UWORD(code), 1.0);
        widest = std::max(widest, std::ceil(advance(texts.Value())) + std::ceil(advance(texts.Units())));
        if (code >= upper)
            break;
    }
    return int(widest);
}

std::array<int, 3> EveryTextsWidest(const cSouthValueDisplay::tAdvance& advance)
{
    double width = 0;
    const sRepresentedData* widths = cProjectUIUtility::GetPEQWidthRepresentedData();
    for (UWORD k = 0; k < widths->mCount; ++k)
        width = std::max(width, std::ceil(advance(widths->mTexts[k])));
    // The gain's range: -15 dB to +15 dB.
    return {int(width),
            EveryTextsWidest(FORMAT_FREQ_HZ, cSouthPEQBand::kFullRangeLower, cSouthPEQBand::kFullRangeUpper, advance),
            EveryTextsWidest(FORMAT_GAIN_OFFSET_DB, 0x7100, 0x8F00, advance)};
}

// The frequency's and gain's thousands of texts write a few dozen patterns:
// in a font whose digits are interchangeable each pattern is measured once,
// and the widths are those of measuring every text; digits of different
// widths, or a digit kerned against its neighbour, are measured text by text.
TEST_F(SouthPEQViewsTest, TheWidestTextsMeasureEachPatternOnceAndMatchEveryText)
{
    cSouthValueView* values = MakeValues(5);
    const QFont shown = values->GetPanel(0)->GetValueDisplay()->GetWidthValue()->GetTextDisplay()->GetFontStyle()
                            .mFont->mQFont;
    QFont dejaVu(QStringLiteral("DejaVu Sans"));
    dejaVu.setPixelSize(17);
    const QFontMetricsF shownMetrics(shown);
    const QFontMetricsF dejaVuMetrics(dejaVu);
    auto in = [](const QFontMetricsF& metrics) {
        return [&metrics](const QString& text) { return metrics.horizontalAdvance(text); };
    };
    auto kerned = [&](const char* pair, qreal by) {
        return [&, pair, by](const QString& text) {
            return shownMetrics.horizontalAdvance(text) + by * text.count(QLatin1String(pair));
        };
    };
    const struct {
        const char* name;
        cSouthValueDisplay::tAdvance advance;
        bool byPattern;
    } cases[] = {
        {"the values' own font", in(shownMetrics), true},
        {"DejaVu Sans", in(dejaVuMetrics), true},
        // Each wider than the rest where it stands, so that measuring one
        // text of its pattern would miss it.
        {"a wide 9", [&](const QString& text) { return shownMetrics.horizontalAdvance(text) + 1.5 * text.count('9'); },
         false},
        {"7 kerned after 1", kerned("17", 2.25), false},
        {"5 kerned after the point", kerned(".5", 1.75), false},
        {"the point kerned after 4", kerned("4.", 3.0), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        int measured = 0;
        int everyText = 0;
        const std::array<int, 3> reference = EveryTextsWidest([&](const QString& text) {
            ++everyText;
            return c.advance(text);
        });
        const std::array<int, 3> found = cSouthValueDisplay::WidestTexts([&](const QString& text) {
            ++measured;
            return c.advance(text);
        });
        EXPECT_EQ(found, reference);
        EXPECT_GT(everyText, 3000);
        if (c.byPattern)
            EXPECT_LT(measured, everyText / 10);
    }
    // The program's own measure, in the values' font.
    EXPECT_EQ(cSouthValueDisplay::WidestTexts(shown), EveryTextsWidest(in(shownMetrics)));
}

// The columns of a rendering that hold any ink.
int InkColumns(const QImage& image)
{
    int columns = 0;
    for (int x = 0; x < image.width(); ++x) {
        bool ink = false;
        for (int y = 0; y < image.height() && !ink; ++y)
            ink = qAlpha(image.pixel(x, y)) > 0;
        columns += ink;
    }
    return columns;
}

// Pictures of the three views at their widest numbers, kept beside the test
// program (and in $VORDA_SCREENSHOT_DIR when set) to be looked at, and the
// widest width drawn as a whole: its display's rendering holds as many inked
// columns as the text drawn on one unbounded line.
TEST_F(SouthPEQViewsTest, PicturesOfTheViewsShowTheirWidestNumbersWhole)
{
    Select(Input(4));
    cSouthValueView* values = MakeValues(5);
    cSouthPEQView* separate = MakeSeparate(9, true);
    cSouthUnifiedPEQView* unified = MakeUnified(13, true);
    for (QWidget* view : std::initializer_list<QWidget*>{values, separate, unified})
        view->show();
    Settle();
    // 3/4, 0.95, 1/3, 1/9; up to 20 kHz and down to -15 dB.
    const UWORD widths[4] = {10, 6, 18, 24};
    const std::vector<UBYTE> frequencies[4] = {{0x29, 0xCB}, {0x60, 0x00}, {0x9A, 0x00}, {0xDD, 0x2E}};
    for (UWORD band = 0; band < 4; ++band) {
        const UWORD width = separate->GetPanel(band)->GetWidthDriver()->GetValue(widths[band]);
        SendSelector(UWORD(4135 + 5 * band), {UBYTE(width >> 8), UBYTE(width)});
        SendSelector(UWORD(4136 + 5 * band), frequencies[band]);
        SendSelector(UWORD(4137 + 5 * band), {UBYTE(band % 2 ? 0x71 : 0x8F), 0x00});
    }
    // The graphs show their labels on a channel change, faded in at once.
    Select(Input(5));
    Select(Input(4));
    for (QWidget* view : std::initializer_list<QWidget*>{separate, unified})
        for (QPropertyAnimation* fade : view->findChildren<QPropertyAnimation*>())
            if (fade->state() == QAbstractAnimation::Running)
                fade->setCurrentTime(fade->duration());
    for (const cSouthPEQBand::sHighlights* highlights :
         {&values->GetHighlights(), &separate->GetHighlights(), &unified->GetHighlights()}) {
        highlights->mPEQ->hide();
        highlights->mFXPEQ->hide();
        highlights->mListen->hide();
    }
    Pump();
    const struct {
        QWidget* view;
        const char* file;
    } pictures[] = {{values, "SouthPEQValues.png"}, {separate, "SouthPEQGraphs.png"}, {unified, "SouthPEQUnified.png"}};
    for (const auto& picture : pictures) {
        const QImage shot = picture.view->grab().toImage();
        ASSERT_EQ(shot.size(), QSize(1024, 166));
        const QString beside = QCoreApplication::applicationDirPath();
        for (const QString& dir : {beside, qEnvironmentVariable("VORDA_SCREENSHOT_DIR")})
            if (!dir.isEmpty())
                EXPECT_TRUE(shot.save(QDir(dir).filePath(picture.file)));
    }

    cSouthPEQPanel* lf = separate->GetPanel(0);
    cTextDisplay* width = lf->GetWidthValue()->GetTextDisplay();
    ASSERT_EQ(width->GetText(), "3/4");
    ASSERT_EQ(values->GetPanel(0)->GetValueDisplay()->GetWidthValue()->GetTextDisplay()->GetText(), "3/4");
    ASSERT_EQ(values->GetPanel(3)->GetValueDisplay()->GetFreqValue()->GetTextDisplay()->GetText(), "20.00");
    const QFont font = width->GetFontStyle().mFont->mQFont;
    QImage whole(200, 50, QImage::Format_ARGB32_Premultiplied);
    whole.fill(Qt::transparent);
    {
        QPainter painter(&whole);
        painter.setFont(font);
        painter.setPen(Qt::white);
        painter.drawText(QRect(0, 0, 200, 50), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, "3/4");
    }
    const QImage drawn = width->CreatePixmap().toImage();
    EXPECT_GE(InkColumns(drawn) + 1, InkColumns(whole));
}

// A band number past the last one reads as the first band, never past the table.
TEST(SouthPEQBandTest, ABandPastTheLastReadsAsTheFirst)
{
    const UBYTE past = cSouthPEQBand::kBands;
    EXPECT_STREQ(cSouthPEQBand::Token(past), cSouthPEQBand::Token(0));
    EXPECT_EQ(cSouthPEQBand::NormalLower(past), cSouthPEQBand::NormalLower(0));
    EXPECT_EQ(cSouthPEQBand::NormalUpper(past), cSouthPEQBand::NormalUpper(0));
    EXPECT_STREQ(cSouthPEQBand::Token(UBYTE(past - 1)), "HF");
}

} // namespace

