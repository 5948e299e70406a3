// The filter page over the holder's whole patch model, with a probe in place
// of the surface's channel selector: its layout and field ranges, what the
// filters' out flags show on the switches and the graph, the slope list, the
// edits that go back to the selector, and the graph and field coupling.
#include "FrontEndPageTestSupport.h"
#include "KRX/KRXQtGUIComponents/BlockingWidget.h"
#include "KRX/KRXQtGUIComponents/FormHolder.h"
#include "KRX/KRXQtGUIComponents/PFBand.h"
#include "KRX/KRXQtGUIComponents/ParametricWidget.h"
#include "KRX/KRXQtGUIComponents/ParametricWidgetDrivers.h"
#include "KRX/TouchScreen/Forms/Processing/FiltersForm.h"
#include "QtGUIComponents/QZNetDrivers/QZCCValueInterpreterQObject.h"
#include "QtGUIComponents/QZNetDrivers/UserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/ListboxWidget.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"

#include <QSignalSpy>

#include <memory>

namespace {

// Selector parameters are numbered from 4096, so these five are offsets 2 to 6 of the 128 that the
// base fixture fills. The frequencies are two-byte words, high byte first; the out flags and the
// slope type are single bytes.
constexpr UWORD kHPFFrequency = 4098;
constexpr UWORD kHPFOut = 4099;
constexpr UWORD kHPFType = 4100;
constexpr UWORD kLPFFrequency = 4101;
constexpr UWORD kLPFOut = 4102;

class FiltersFormTest : public cFrontEndPageTest
{
protected:
    void SetUp() override
    {
        cFrontEndPageTest::SetUp();
        // A skip in the base SetUp returns from that function alone, and it does so before
        // mSelector is created, so the lines below would dereference null.
        if (IsSkipped())
            return;
        // The base fixture leaves both frequencies as a single zero byte, since they are not in
        // its list of word parameters. These words, 24576 and 49152, lie inside the field ranges
        // the layout test checks.
        mSelector->SetParameter(kHPFFrequency, {0x60, 0x00}, false);
        mSelector->SetParameter(kLPFFrequency, {0xC0, 0x00}, false);
        // This has to follow the base SetUp, which assigns the whole granted set and leaves this
        // permission out; without it the page would come up blocked.
        mPermissions.mGranted.insert(eUP_InputEQ);
    }
    void DestroyPages() override
    {
        // The base fixture calls this before it restores the permission source and destroys the
        // model. The page goes before its holder, and the null pointer makes a second call, or a
        // test that made no page, harmless.
        delete mPage;
        mPage = nullptr;
        mHolder.reset();
    }
    // Tests call this after Select, so the page is built with a channel already selected. The
    // second Settle carries whatever the first round of links and messages set off.
    void MakePage()
    {
        mPage = new cFiltersForm(nullptr);
        mHolder = std::make_unique<cFormHolder>(eTouchScreenUnified, mPage, QSize(790, 600));
        mHolder->AboutToShowForm();
        mHolder->show();
        Settle();
        Settle();
    }
    // Plays the surface's side of a change: the probe's value is set, then links, messages and Qt
    // events run before the caller looks at the page. The bytes {0x70, 0x00} arrive as 0x7000.
    void SendSelector(UWORD parameter, std::vector<UBYTE> value)
    {
        mSelector->SetParameter(parameter, value, true);
        Settle();
        QCoreApplication::processEvents();
    }
    // The search goes through all descendants and gives null when no widget has the name.
    QWidget* Child(const char* name) const { return mPage->findChild<QWidget*>(name); }

    cFiltersForm* mPage = nullptr;
    std::unique_ptr<cFormHolder> mHolder;
};

TEST_F(FiltersFormTest, LayoutNamesRangesAndTheSlopeList)
{
    Select(Input(4));
    MakePage();
    EXPECT_EQ(mPage->objectName(), "cFiltersForm");
    EXPECT_EQ(mPage->size(), QSize(790, 560));
    EXPECT_EQ(mPage->GetHelpTag(), "Filters");
    struct sPlace {
        const char* name;
        QRect geometry;
    };
    EXPECT_EQ(mPage->GetGraph()->geometry(), QRect(10, 10, 770, 334));
    // Panels and graph share the 790 by 560 page with 10 pixel margins and 6 pixel gaps: across,
    // 10 + 382 + 6 = 398 and 398 + 382 = 780; down, 10 + 334 + 6 = 350 and 350 + 200 = 550.
    for (const sPlace& place : {sPlace{"mHPFPanel", {10, 350, 382, 200}},
                                sPlace{"mLPFPanel", {398, 350, 382, 200}},
                                sPlace{"mHPFTypeCombo", {40, 125, 180, 55}}}) {
        QWidget* widget = Child(place.name);
        ASSERT_NE(widget, nullptr) << place.name;
        EXPECT_EQ(widget->geometry(), place.geometry) << place.name;
    }
    EXPECT_EQ(mPage->GetHPFInSwitch()->geometry(), QRect(265, 72, 55, 30));
    EXPECT_EQ(mPage->GetLPFInSwitch()->geometry(), QRect(265, 72, 55, 30));
    // The loop above has asserted that both panels exist, so the results are used without another
    // null check.
    EXPECT_EQ(static_cast<cStyledPanel*>(Child("mHPFPanel"))->GetTitle(), "HPF");
    EXPECT_EQ(static_cast<cStyledPanel*>(Child("mLPFPanel"))->GetTitle(), "LPF");
    EXPECT_NE(Child("mHPFHighlightCPR"), nullptr);
    EXPECT_NE(Child("mLPFHighlightCPR"), nullptr);

    // 20 Hz to 2 kHz and 20 Hz to 20 kHz.
    EXPECT_EQ(mPage->GetHPFDriver()->GetControllerRangeLower(), 10699);
    // The scale is logarithmic: the two decades from 20 Hz to 2 kHz take 41314 - 10699 = 30615
    // steps, and the LPF's further decade to 20 kHz takes 56622 - 41314 = 15308, about half of
    // that.
    EXPECT_EQ(mPage->GetHPFDriver()->GetControllerRangeUpper(), 41314);
    EXPECT_EQ(mPage->GetLPFDriver()->GetControllerRangeLower(), 10699);
    EXPECT_EQ(mPage->GetLPFDriver()->GetControllerRangeUpper(), 56622);
    // Each filter's frequency has two registered objects, one for the text field and one for the
    // graph, so both can follow the same selector parameter.
    for (const char* name : {"Preamp HPF In Switch", "Preamp LPF In Switch", "Preamp Form Preamp HPF Freq Textfield",
                             "Preamp Form Preamp LPF Freq Textfield", "Preamp HPF Type Select",
                             "Filters Form Preamp HPF Graph", "Filters Form Preamp LPF Graph"})
        EXPECT_NE(gRegistryRouter->FindObjectByName(name), nullptr) << name;
    EXPECT_EQ(mPage->GetGraph()->GetMode(), PEQ_MODE_FILTERS);
    EXPECT_EQ(mPage->GetGraph()->GetPEQDriver(), nullptr);

    cListSelectionWidget* slopes = mPage->GetHPFTypeList();
    // Index 3 is used below, so a shorter list ends the test here.
    ASSERT_EQ(slopes->Count(), 4);
    // Before the selector answers anything new the list reads index 0.
    EXPECT_EQ(slopes->CurrentIndex(), 0);
    EXPECT_EQ(slopes->GetSelectedItemText(), "12 dB Butterworth");
    // The list index, the byte on the wire and the graph's slope type are the same number, so 3
    // picks the last entry and is also the type the graph reports.
    SendSelector(kHPFType, {3});
    EXPECT_EQ(slopes->GetSelectedItemText(), "18 dB Bessel");
    EXPECT_EQ(mPage->GetGraph()->GetHPFType(), eHighPassType(3));
    // A slope picked on the page goes to the selector.
    mSelector->ClearReceived();
    slopes->SetCurrentIndex(1);
    Settle();
    EXPECT_EQ(LastSentToSelector(kHPFType), std::vector<UBYTE>{1});
}

TEST_F(FiltersFormTest, OutFlagsShowOutOnTheSwitchesAndBypassTheGraphsFilters)
{
    Select(Input(4));
    MakePage();
    cParametricWidget* graph = mPage->GetGraph();
    struct sFilter {
        UWORD outParameter;
        cSwitchWidget* inSwitch;
        cPFBand* band;
    };
    // The flags mean "out", so 0 reads "In" with the band active and 1 reads "Out" with the band
    // bypassed. The loop leaves both flags at 1, which the end of the test relies on for the HPF.
    for (const sFilter& filter : {sFilter{kHPFOut, mPage->GetHPFInSwitch(), graph->GetPreampHPFBand()},
                                  sFilter{kLPFOut, mPage->GetLPFInSwitch(), graph->GetPreampLPFBand()}}) {
        ASSERT_NE(filter.band, nullptr);
        SendSelector(filter.outParameter, {0});
        EXPECT_EQ(filter.inSwitch->GetLabelText(), "In") << filter.outParameter;
        EXPECT_FALSE(filter.band->IsBypassed()) << filter.outParameter;
        SendSelector(filter.outParameter, {1});
        EXPECT_EQ(filter.inSwitch->GetLabelText(), "Out") << filter.outParameter;
        EXPECT_TRUE(filter.band->IsBypassed()) << filter.outParameter;
    }
    // A finger on the lit LPF switch takes the filter out.
    SendSelector(kLPFOut, {0});
    mSelector->ClearReceived();
    // The flag was just set to 0, so the tap must send 1; with the received messages cleared, that
    // 1 can come from nothing earlier.
    Tap(mPage->GetLPFInSwitch());
    Settle();
    EXPECT_EQ(LastSentToSelector(kLPFOut), std::vector<UBYTE>{1});
    EXPECT_EQ(mPage->GetLPFInSwitch()->GetLabelText(), "Out");
    // Only the HPF's flag reached the HPF graph driver.
    SendSelector(kLPFOut, {0});
    // The HPF's flag is still 1 from the loop and the 0 just sent was the LPF's, so a driver
    // listening to the wrong flag would show up here.
    EXPECT_TRUE(graph->GetPreampHPFBand()->IsBypassed());
    EXPECT_FALSE(graph->GetPreampLPFBand()->IsBypassed());
}

TEST_F(FiltersFormTest, FrequenciesReachFieldsAndGraphAndAGraphDragGoesBack)
{
    Select(Input(4));
    MakePage();
    cParametricWidget* graph = mPage->GetGraph();
    SendSelector(kHPFFrequency, {0x70, 0x00});
    EXPECT_EQ(graph->GetHPFGraphFreq(), 0x7000);
    // The field's interpreter holds the raw controller value, not hertz: 0x7000 is 28672, roughly
    // 300 Hz on the field's scale.
    EXPECT_EQ(mPage->GetHPFDriver()->GetValueInterpreter()->GetCurrentValue(), 0x7000);
    SendSelector(kLPFFrequency, {0xB0, 0x00});
    EXPECT_EQ(graph->GetLPFGraphFreq(), 0xB000);
    EXPECT_EQ(mPage->GetLPFDriver()->GetValueInterpreter()->GetCurrentValue(), 0xB000);

    // A corner dragged on the graph travels to the selector by the two-way link.
    mSelector->ClearReceived();
    graph->SetHPFFreq(0x6800);
    // Moving the corner and sending it are separate calls, and the test makes both to stand for a
    // drag.
    graph->GetHPFDriver()->SendFreqMessage();
    Settle();
    EXPECT_EQ(LastSentToSelector(kHPFFrequency), Word(0x6800));
    // And the LPF's corner the same way, to its own parameter.
    mSelector->ClearReceived();
    graph->SetLPFFreq(0xA800);
    graph->GetLPFDriver()->SendFreqMessage();
    Settle();
    EXPECT_EQ(LastSentToSelector(kLPFFrequency), Word(0xA800));
    // The HPF's earlier message was cleared before the LPF moved, so an empty result shows that
    // the LPF's drag sent nothing to the HPF's parameter.
    EXPECT_TRUE(LastSentToSelector(kHPFFrequency).empty());
}

TEST_F(FiltersFormTest, AFieldTakingTheRotarySelectsItsCornerAndLosingItChangesNothing)
{
    Select(Input(4));
    MakePage();
    cParametricWidget* graph = mPage->GetGraph();
    QSignalSpy hpf(mPage, &cFiltersForm::RequestHPFGraphBandSelection);
    QSignalSpy lpf(mPage, &cFiltersForm::RequestLPFGraphBandSelection);
    // Emitting the field's own signal makes the field the sender, which is how the page's slot
    // tells the two apart.
    emit mPage->GetHPFValue()->ConnectionChanged(true);
    EXPECT_EQ(graph->GetSelectedBand(), cParametricWidget::kHPFBandSelected);
    emit mPage->GetLPFValue()->ConnectionChanged(true);
    EXPECT_EQ(graph->GetSelectedBand(), cParametricWidget::kLPFBandSelected);
    // When the rotary moves between fields, the loss may be reported after the gain. If a loss
    // cleared the selection, the corner just selected would be dropped.
    emit mPage->GetHPFValue()->ConnectionChanged(false);
    EXPECT_EQ(graph->GetSelectedBand(), cParametricWidget::kLPFBandSelected);
    EXPECT_EQ(hpf.size(), 1);
    EXPECT_EQ(lpf.size(), 1);
    // Another sender is neither field.
    mPage->GraphRepresentedTextFieldSelected(true);
    // A direct call has no field as sender, so the counts stay at one each.
    EXPECT_EQ(hpf.size() + lpf.size(), 2);
}

TEST_F(FiltersFormTest, WithoutTheEQPermissionThePageIsBlocked)
{
    Select(Input(4));
    MakePage();
    EXPECT_FALSE(mPage->GetPermissionBlock()->IsBlocking());
    EXPECT_EQ(mPage->GetPermissionBlock()->GetPermission(), eUP_InputEQ);
    // The set changes before the signal goes out, so a listener that asks the source again gets
    // the new answer.
    mPermissions.mGranted.erase(eUP_InputEQ);
    emit mPermissions.PermissionChanged(false, eUP_InputEQ);
    QCoreApplication::processEvents();
    EXPECT_TRUE(mPage->GetPermissionBlock()->IsBlocking());
}

using FiltersFormRotaryTest = cWithScreenRotary<FiltersFormTest>;

// A touch on a corner of the graph asks for the screen rotary on that
// corner's frequency field; the field then selects the corner on the graph.
TEST_F(FiltersFormRotaryTest, ACornerTouchedOnTheGraphGivesItsFieldTheRotary)
{
    Select(Input(4));
    MakePage();
    // The rotary fixture registers the manager's factory before the base SetUp builds the model;
    // without a manager the checks below would dereference null.
    ASSERT_NE(Rotary(), nullptr);
    struct Case { bool hpf; cValueWidget* field; SWORD band; };
    // The HPF comes a second time so that the rotary is also seen moving back, which leaves the
    // LPF's field as the one that lost it for the last check.
    const Case cases[] = {
        {true, mPage->GetHPFValue(), cParametricWidget::kHPFBandSelected},
        {false, mPage->GetLPFValue(), cParametricWidget::kLPFBandSelected},
        {true, mPage->GetHPFValue(), cParametricWidget::kHPFBandSelected},
    };
    for (const Case& c : cases) {
        if (c.hpf)
            mPage->HPFGraphBandSelected();
        else
            mPage->LPFGraphBandSelected();
        Settle();
        EXPECT_EQ(Rotary()->GetConnectedWidget(), c.field) << c.band;
        EXPECT_TRUE(c.field->IsControlConnected()) << c.band;
        // Nothing here selects the band directly: the slot gives the field the rotary, and the
        // field's connection signal then selects the corner.
        EXPECT_EQ(mPage->GetGraph()->GetSelectedBand(), c.band);
    }
    // The other field gave the rotary up.
    EXPECT_FALSE(mPage->GetLPFValue()->IsControlConnected());
}

} // namespace
