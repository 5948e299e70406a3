// The processing screen: the tab group of each kind of channel, pages made on
// first show and shared between tabs, tab requests, and the PEQ/compressor
// order of one input or of all of them.
#include "KRX/KRXCommon/TouchScreen/UIManagers/UISetupSwitchManager.h"
#include "KRX/KRXQtGUIComponents/FormContextMenu.h"
#include "KRX/KRXQtGUIComponents/PopupMessage.h"
#include "KRX/KRXQtGUIComponents/Tab.h"
#include "KRX/KRXQtGUIComponents/TabBar.h"
#include "KRX/KRXQtGUIComponents/TabWidget.h"
#include "KRX/TouchScreen/Core/MenuHandlers.h"
#include "KRX/TouchScreen/Core/ProcessingOrderingNetObject.h"
#include "KRX/TouchScreen/Forms/Processing/FXUnitForm.h"
#include "KRX/TouchScreen/Forms/Processing/InsertForm.h"
#include "KRX/TouchScreen/Forms/Processing/MIDIStripForm.h"
#include "KRX/TouchScreen/Forms/Processing/PreampForm.h"
#include "KRX/TouchScreen/Forms/ProcessingForm.h"
#include "ProcessingTestSupport.h"
#include "QmlTextFitTestSupport.h"
#include "TextFitTestSupport.h"
#include "QtGUIComponents/Widgets/ColouredWidget.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "support/ProbeNetObject.h"

namespace {

using F = cProcessingForm;

class ProcessingFormTest : public cProcessingPageTest
{
protected:
    void DestroyPages() override
    {
        mHandler.reset();
        mOrderSelects.clear();
        mSurfaceKeys.clear();
    }
    // Held as the program holds it: in the processing menu handler's form holder.
    void Build()
    {
        // The surface's insert-in key and LEDs, which the screen's inserts-in popup links to.
        for (const char* name : {"Control Surface Insert In Switch", "Control Surface Insert In Switch LED",
                                 "Control Surface Insert Assigned LED"}) {
            mSurfaceKeys.push_back(std::make_unique<cProbeNetObject>(name, 1));
            mSurfaceKeys.back()->SetParameter(4096, {0}, false);
        }
        // The selector's insert values the popup's summaries follow.
        for (UWORD p = 4129; p <= 4134; ++p)
            mPeers->mChannelSelector.SetParameter(p, {0}, false);
        mHandler = std::make_unique<cProcessingMenuHandler>(nullptr, eTouchScreenProcessing);
        mHandler->GetCurrentForm();
        mForm = mHandler->GetProcessingForm();
        ASSERT_NE(mForm, nullptr);
        Pump();
    }
    // Every input's order select object, PEQ first unless said otherwise.
    void OrderSelectsForAll()
    {
        for (cChannel* input : mHolder->GetChannelManager()->GetAllInputChannels())
            if (input->GetChannelNumber() >= mOrderSelects.size())
                OrderSelect(input->GetChannelNumber() + 1, true);
    }
    QStringList ShownLabels() const
    {
        QStringList labels;
        cTabGroup* group = mForm->GetTabWidget()->GetActiveTabGroup();
        if (group)
            for (cTab* tab : group->GetTabs())
                labels << tab->GetLabel();
        return labels;
    }
    bool OnLocalLayer(QWidget* widget) const
    {
        for (const sLayeredWidgetDetail* detail : mForm->GetLocalLayerWidgets())
            if (detail->mWidget == widget)
                return true;
        return false;
    }
    cTab* Active() const { return mForm->GetTabWidget()->GetActiveTab(); }
    // The engine's order select object of input n (from 1), with its stored order.
    cProbeNetObject* OrderSelect(int n, bool PEQComp)
    {
        char name[64];
        snprintf(name, sizeof name, "Processing Ordering Select, Input Channel %02d", n);
        mOrderSelects.push_back(std::make_unique<cProbeNetObject>(name, 1));
        mOrderSelects.back()->SetParameter(4096, {UBYTE(PEQComp)}, false);
        return mOrderSelects.back().get();
    }

    std::unique_ptr<cProcessingMenuHandler> mHandler;
    cProcessingForm* mForm = nullptr;
    std::vector<std::unique_ptr<cProbeNetObject>> mOrderSelects;
    std::vector<std::unique_ptr<cProbeNetObject>> mSurfaceKeys;
};

TEST_F(ProcessingFormTest, WithoutASelectionNoGroupIsShownUntilTheFirstChannelComes)
{
    Build();
    EXPECT_EQ(mForm->objectName(), "cProcessingForm");
    EXPECT_EQ(mForm->size(), QSize(790, 600));
    EXPECT_EQ(mForm->GetHelpTag(), "Processing");
    EXPECT_EQ(mForm->GetTabWidget()->GetActiveTabGroup(), nullptr);
    EXPECT_FALSE(mForm->IsContextMenuEnabled());
    EXPECT_EQ(mForm->GetContextMenuSetupGeometry(), QRect(0, 0, 790, 40));
    EXPECT_EQ(mForm->GetTab(F::TAB_PREAMP)->objectName(), "Preamp Tab");
    for (int tab = 0; tab < F::NUMBER_OF_TABS; ++tab)
        EXPECT_EQ(mForm->GetPage(F::eTab(tab)), nullptr);

    Select(Channel(eInputChannelStrip, 0));
    EXPECT_EQ(ShownLabels(), QStringList({"Bank", "Overview", "Preamp", "Filter", "Gate", "Ins A", "Comp", "PEQ",
                                          "Ins B", "Delay"}));
    EXPECT_EQ(Active(), mForm->GetTab(F::TAB_BANK));
    ASSERT_NE(mForm->GetPage(F::TAB_BANK), nullptr);
    EXPECT_EQ(mForm->GetActiveChildForm(), mForm->GetPage(F::TAB_BANK));
    EXPECT_EQ(mForm->GetPage(F::TAB_PREAMP), nullptr);
    EXPECT_TRUE(mForm->IsContextMenuEnabled());
    EXPECT_EQ(mForm->GetChannelTitle()->GetText().right(19), "Processing Ordering");
}

TEST_F(ProcessingFormTest, EachKindOfChannelShowsItsGroupWithItsFirstTabAndHelp)
{
    Build();
    struct sCase {
        eChannelStripType type;
        UBYTE number;
        QStringList labels;
        F::eTab first;
        const char* help;
    };
    const sCase cases[] = {
        {eMonoGroupChannelStrip, 0, {"Bank", "Overview", "Ext In", "Ins A", "PEQ", "GEQ", "Comp", "Delay"},
         F::TAB_BANK, "MixChannelProcessing"},
        {eMainChannelStrip, 0, {"Bank", "Overview", "Ext In", "Ins A", "PEQ", "GEQ", "Comp", "Delay"}, F::TAB_BANK,
         "MainChannelProcessing"},
        {eDCAChannelStrip, 0, {"Bank"}, F::TAB_BANK, "DCAProcessing"},
        {eMonoFXSendChannelStrip, 0, {"Bank", "FX Unit"}, F::TAB_FX_UNIT, "FXSendProcessing"},
        {eFXReturnChannelStrip, 0, {"Bank", "FX Unit", "PEQ"}, F::TAB_FX_UNIT, "FXReturnProcessing"},
        {eMIDIChannelStrip, 0, {"Bank", "MIDI Strip"}, F::TAB_MIDI_STRIP, "MIDIStripProcessing"},
        {eInputChannelStrip, 1, {"Bank", "Overview", "Preamp", "Filter", "Gate", "Ins A", "Comp", "PEQ", "Ins B",
                                 "Delay"}, F::TAB_BANK, "InputChannelProcessing"},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.help);
        cChannel* channel = Channel(c.type, c.number);
        ASSERT_NE(channel, nullptr);
        Select(channel);
        EXPECT_EQ(ShownLabels(), c.labels);
        EXPECT_EQ(Active(), mForm->GetTab(c.first));
        EXPECT_EQ(mForm->GetHelpSubTag(), c.help);
        EXPECT_EQ(mForm->GetActiveChildForm(), mForm->GetPage(c.first));
        EXPECT_EQ(mForm->IsContextMenuEnabled(), c.type == eInputChannelStrip);
    }
    // The first show of each page makes it; the FX send and return share one FX unit page.
    EXPECT_NE(qobject_cast<cFXUnitForm*>(mForm->GetPage(F::TAB_FX_UNIT)), nullptr);
    EXPECT_NE(qobject_cast<cMIDIStripForm*>(mForm->GetPage(F::TAB_MIDI_STRIP)), nullptr);
}

// Every page of every kind of channel, as the screen shows it: each text
// reads whole, whatever the screen's density (the test runs at 96 dpi, and
// again with QT_SCALE_FACTOR=2).
TEST_F(ProcessingFormTest, TextFitEveryPageOfEveryKindOfChannelReadsWhole)
{
    Build();
    // Shown as the program shows it: in its holder's window.
    mForm->window()->show();
    SettleLayouts();
    const struct {
        eChannelStripType type;
        UBYTE number;
    } channels[] = {
        {eInputChannelStrip, 1},      {eMonoGroupChannelStrip, 0}, {eMainChannelStrip, 0},
        {eMonoFXSendChannelStrip, 0}, {eFXReturnChannelStrip, 0},  {eMIDIChannelStrip, 0},
        {eDCAChannelStrip, 0},
    };
    int pages = 0;
    for (const auto& c : channels) {
        cChannel* channel = Channel(c.type, c.number);
        ASSERT_NE(channel, nullptr);
        Select(channel);
        Pump();
        for (cTab* tab : mForm->GetTabWidget()->GetActiveTabGroup()->GetTabs()) {
            mForm->GetTabWidget()->RequestTabChange(tab);
            Pump();
            SettleLayouts();
            ASSERT_EQ(Active(), tab);
            const QString where = QString("%1 %2 %3").arg(channel->GetChannelTypeName()).arg(channel->GetChannelNumber() + 1).arg(tab->GetLabel());
            EXPECT_EQ(TextCutsUnder(mForm, where), "");
            EXPECT_EQ(QmlTextCutsUnder(mForm, where), "");
            ++pages;
        }
    }
    EXPECT_GE(pages, 25);
}

TEST_F(ProcessingFormTest, TabRequestsOpenOnlyTheTabsOfTheSelectedKind)
{
    Build();
    cChannel* input = Channel(eInputChannelStrip, 0);
    cChannel* mix = Channel(eMonoGroupChannelStrip, 0);
    cChannel* fxSend = Channel(eMonoFXSendChannelStrip, 0);
    cChannel* fxReturn = Channel(eFXReturnChannelStrip, 0);
    struct sCase {
        const char* what;
        cChannel* channel;
        std::function<void()> request;
        F::eTab expected; // NUMBER_OF_TABS: the first tab stays
    };
    const sCase cases[] = {
        {"preamp of an input", input, [&] { mForm->ShowPreampTab(); }, F::TAB_PREAMP},
        {"filters", input, [&] { mForm->ShowFiltersTab(); }, F::TAB_FILTER},
        {"insert B", input, [&] { mForm->ShowInsertBTab(); }, F::TAB_INS_B},
        {"input delay", input, [&] { mForm->ShowDelayTab(); }, F::TAB_INPUT_DELAY},
        {"gate by block", input, [&] { mForm->ChangeProccessingTab(PROCESSING_STATE_GATE); }, F::TAB_GATE},
        {"filters by block", input, [&] { mForm->ChangeProccessingTab(PROCESSING_STATE_FILTERS); }, F::TAB_FILTER},
        {"block 8 is none", input, [&] { mForm->ChangeProccessingTab(eProcessingState(8)); }, F::NUMBER_OF_TABS},
        {"GEQ of an input", input, [&] { mForm->ShowGEQTab(); }, F::NUMBER_OF_TABS},
        {"ext in of a mix", mix, [&] { mForm->ShowExtInTab(); }, F::TAB_EXT_IN},
        {"preamp block of a mix", mix, [&] { mForm->ChangeProccessingTab(PROCESSING_STATE_PREAMP); }, F::TAB_EXT_IN},
        {"mix delay", mix, [&] { mForm->ShowDelayTab(); }, F::TAB_MIX_DELAY},
        {"GEQ", mix, [&] { mForm->ShowGEQTab(); }, F::TAB_GEQ},
        {"gate of a mix", mix, [&] { mForm->ShowGateTab(); }, F::NUMBER_OF_TABS},
        {"ext in of an FX send", fxSend, [&] { mForm->ShowExtInTab(); }, F::NUMBER_OF_TABS},
        {"PEQ of an FX return", fxReturn, [&] { mForm->ShowPEQTab(); }, F::TAB_FX_RETURN_PEQ},
        {"FX unit block of a return", fxReturn, [&] { mForm->ChangeProccessingTab(PROCESSING_STATE_FX_UNIT); },
         F::TAB_FX_UNIT},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.what);
        Select(c.channel);
        // Back to the group's first tab before each request.
        cTab* first = mForm->GetTabWidget()->GetActiveTabGroup()->GetTab(
            c.channel == fxSend || c.channel == fxReturn ? 0 : 1);
        mForm->GetTabWidget()->RequestTabChange(first);
        Pump();
        c.request();
        Pump();
        EXPECT_EQ(Active(), c.expected == F::NUMBER_OF_TABS ? first : mForm->GetTab(c.expected));
        EXPECT_EQ(mForm->GetActiveChildForm(), static_cast<cFormBase*>(Active()->GetUserData()));
    }
}

TEST_F(ProcessingFormTest, PagesAreMadeOnceAndSharedBetweenTabsAndGroups)
{
    Build();
    Select(Channel(eMonoGroupChannelStrip, 0));
    mForm->ShowExtInTab();
    cFormBase* preamp = mForm->GetPage(F::TAB_EXT_IN);
    ASSERT_NE(qobject_cast<cPreampForm*>(preamp), nullptr);
    mForm->ShowInsertATab();
    cFormBase* insertA = mForm->GetPage(F::TAB_INS_A);
    ASSERT_NE(insertA, nullptr);

    Select(Channel(eInputChannelStrip, 0));
    mForm->ShowPreampTab();
    EXPECT_EQ(mForm->GetPage(F::TAB_PREAMP), preamp);
    EXPECT_EQ(mForm->GetActiveChildForm(), preamp);
    mForm->ShowInsertATab();
    EXPECT_EQ(mForm->GetActiveChildForm(), insertA);
    mForm->ShowInsertBTab();
    auto* insertB = qobject_cast<cInsertForm*>(mForm->GetPage(F::TAB_INS_B));
    ASSERT_NE(insertB, nullptr);
    EXPECT_NE(static_cast<cFormBase*>(insertB), insertA);
    EXPECT_EQ(insertB->GetInsertPoint(), cChannel::eInsertB);
    EXPECT_EQ(qobject_cast<cInsertForm*>(insertA)->GetInsertPoint(), cChannel::eInsertA);
    // Each page is a child form once only.
    EXPECT_EQ(mForm->GetChildForms().count(preamp), 1);
    EXPECT_EQ(mForm->GetChildForms().count(insertA), 1);

    // The menu handler shows the active tab's page again each time it is asked.
    mForm->UpdateActiveChildAndInform(nullptr);
    mForm->ShowActiveTab();
    EXPECT_EQ(mForm->GetActiveChildForm(), insertB);
}

TEST_F(ProcessingFormTest, TheChannelOrderComesFromTheEngineAndGoesBackFromTheMenu)
{
    cProbeNetObject* first = OrderSelect(1, false);
    cProbeNetObject* second = OrderSelect(2, true);
    OrderSelectsForAll();
    Build();
    LinkAll();
    first->ClearReceived();

    Select(Channel(eInputChannelStrip, 0));
    LinkAll();
    Pump();
    // Compressor first: Comp stands left of PEQ and both are underlined.
    EXPECT_EQ(ShownLabels().mid(6, 2), QStringList({"Comp", "PEQ"}));
    EXPECT_TRUE(mForm->GetTab(F::TAB_PEQ)->IsLabelUnderlined());
    EXPECT_TRUE(mForm->GetTab(F::TAB_COMP)->IsLabelUnderlined());
    EXPECT_EQ(mForm->GetChannelCompPEQSwitch()->GetCurrentState(), 1);

    // Input 2 keeps PEQ first, and the link of input 1 went.
    Select(Channel(eInputChannelStrip, 1));
    LinkAll();
    Pump();
    EXPECT_EQ(ShownLabels().mid(6, 2), QStringList({"PEQ", "Comp"}));
    EXPECT_FALSE(mForm->GetTab(F::TAB_PEQ)->IsLabelUnderlined());
    EXPECT_EQ(mForm->GetChannelPEQCompSwitch()->GetCurrentState(), 1);

    // The user picks compressor first: only input 2's object hears it.
    first->ClearReceived();
    second->ClearReceived();
    // A touch: the switch style decides whether the press or the release counts.
    emit mForm->GetChannelCompPEQSwitch()->Pressed();
    emit mForm->GetChannelCompPEQSwitch()->Released();
    Pump();
    EXPECT_EQ(second->DataReceivedWithMethod(4096), (std::vector<std::vector<UBYTE>>{{0}}));
    EXPECT_TRUE(Params(first).empty());
    EXPECT_EQ(ShownLabels().mid(6, 2), QStringList({"Comp", "PEQ"}));

    // A mix shows PEQ, GEQ, Comp as always, without underline; the menu is off.
    Select(Channel(eMonoGroupChannelStrip, 0));
    EXPECT_EQ(ShownLabels().mid(4, 3), QStringList({"PEQ", "GEQ", "Comp"}));
    EXPECT_FALSE(mForm->GetTab(F::TAB_PEQ)->IsLabelUnderlined());
    EXPECT_FALSE(mForm->GetTab(F::TAB_COMP)->IsLabelUnderlined());
    EXPECT_FALSE(mForm->IsContextMenuEnabled());
}

TEST_F(ProcessingFormTest, TheGlobalOrderAsksFirstAndThenSetsEveryInput)
{
    cProbeNetObject* first = OrderSelect(1, true);
    cProbeNetObject* second = OrderSelect(2, true);
    OrderSelectsForAll();
    Build();
    Select(Channel(eInputChannelStrip, 0));
    LinkAll();
    Pump();
    mForm->GetContextMenu()->Open();
    ASSERT_TRUE(mForm->GetContextMenu()->IsOpen());
    first->ClearReceived();
    second->ClearReceived();

    emit mForm->GetGlobalCompPEQSwitch()->Released();
    EXPECT_TRUE(OnLocalLayer(mForm->GetConfirmationPopup()));
    emit mForm->GetConfirmationPopup()->GetButtons().at(1)->Released(); // "No"
    Pump();
    EXPECT_FALSE(OnLocalLayer(mForm->GetConfirmationPopup()));
    EXPECT_TRUE(Params(first).empty());
    EXPECT_TRUE(mForm->GetContextMenu()->IsOpen());

    // Another popup's "Yes" is not this one's.
    mForm->ActionPopupResult(nullptr, MESSAGE_RESULT_POSITIVE_ACTION);
    Pump();
    EXPECT_TRUE(Params(second).empty());

    emit mForm->GetGlobalCompPEQSwitch()->Released();
    ASSERT_EQ(mForm->GetConfirmationPopup()->GetButtons().at(0)->GetLabelText(), "Yes");
    emit mForm->GetConfirmationPopup()->GetButtons().at(0)->Released();
    Pump();
    EXPECT_EQ(second->DataReceivedWithMethod(4096), (std::vector<std::vector<UBYTE>>{{0}}));
    EXPECT_FALSE(first->DataReceivedWithMethod(4096).empty());
    EXPECT_EQ(mForm->GetChannelCompPEQSwitch()->GetCurrentState(), 1);
    EXPECT_EQ(ShownLabels().mid(6, 2), QStringList({"Comp", "PEQ"}));
    EXPECT_FALSE(mForm->GetContextMenu()->IsOpen());
}

// The menu's channel title names the selected input when the menu opens,
// whichever inputs were selected while it was closed, and follows the
// selection at once while it is open.
TEST_F(ProcessingFormTest, TheMenuNamesTheChannelSelectedWhileItWasClosed)
{
    Build();
    cFormContextMenu* menu = mForm->GetContextMenu();
    cTextDisplay* title = mForm->GetChannelTitle();
    Select(Channel(eInputChannelStrip, 0));
    menu->Open();
    EXPECT_EQ(title->GetText().toStdString(), "Ip 1 Processing Ordering");
    menu->ForceClose();

    struct sCase {
        std::vector<std::pair<eChannelStripType, UBYTE>> whileClosed;
        QString opened;
    };
    const sCase cases[] = {
        {{{eInputChannelStrip, 4}}, "Ip 5 Processing Ordering"},
        // A mix in between turns the menu off; the input after it turns it on again.
        {{{eInputChannelStrip, 2}, {eMonoGroupChannelStrip, 0}, {eInputChannelStrip, 6}}, "Ip 7 Processing Ordering"},
        {{{eInputChannelStrip, 0}}, "Ip 1 Processing Ordering"},
    };
    QString shown = title->GetText();
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.opened.toStdString());
        for (const auto& [type, number] : c.whileClosed) {
            Select(Channel(type, number));
            // Nothing reads the closed menu's title: it is left as it was.
            EXPECT_EQ(title->GetText().toStdString(), shown.toStdString());
        }
        ASSERT_TRUE(mForm->IsContextMenuEnabled());
        menu->Open();
        ASSERT_TRUE(menu->IsOpen());
        EXPECT_EQ(title->GetText().toStdString(), c.opened.toStdString());
        // Open, it follows another input at once.
        Select(Channel(eInputChannelStrip, 9));
        EXPECT_EQ(title->GetText().toStdString(), "Ip 10 Processing Ordering");
        Select(Channel(c.whileClosed.back().first, c.whileClosed.back().second));
        EXPECT_EQ(title->GetText().toStdString(), c.opened.toStdString());
        menu->ForceClose();
        shown = title->GetText();
    }
}

TEST_F(ProcessingFormTest, UnknownScreenStatesAreLoggedAndSelectingAnotherKindClosesTheMenu)
{
    Build();
    Select(Channel(eInputChannelStrip, 0));
    ExpectError("Unknown screen state 3");
    mForm->SetScreenState(eScreenState(3));
    VerifyAndClearErrors();
    mForm->GetContextMenu()->Open();
    ASSERT_TRUE(mForm->GetContextMenu()->IsOpen());
    Select(Channel(eDCAChannelStrip, 0));
    EXPECT_FALSE(mForm->GetContextMenu()->IsOpen());
}

// The Setup key offers the channel options over inputs only. A matrix, an
// aux, an FX return or a DCA shows no indicator for them, also once the screen
// has been hidden and shown again with that channel selected (as another mode
// key and back does), and the next input offers them again.
TEST_F(ProcessingFormTest, TheSetupKeyOffersTheChannelOptionsOverInputsOnly)
{
    Build();
    cUISetupSwitchManager* setup = mHolder->GetUISetupSwitchManager();
    ASSERT_NE(setup, nullptr);
    const QWidget* indicator = mForm->GetContextMenu()->GetSetupIndicator();
    auto offered = [&] {
        setup->SwitchState(true);
        const bool shown = !indicator->isHidden();
        setup->SwitchState(false);
        return shown;
    };
    Select(Channel(eInputChannelStrip, 2));
    EXPECT_TRUE(offered());

    const std::pair<eChannelStripType, UBYTE> others[] = {
        {eMonoMatrixChannelStrip, 0}, {eMonoAuxChannelStrip, 1}, {eFXReturnChannelStrip, 1}, {eDCAChannelStrip, 0}};
    for (const auto& [type, number] : others) {
        SCOPED_TRACE(int(type));
        cChannel* channel = Channel(type, number);
        ASSERT_NE(channel, nullptr);
        Select(channel);
        EXPECT_FALSE(offered());
        mForm->AboutToHideForm();
        mForm->AboutToShowForm();
        EXPECT_FALSE(mForm->IsContextMenuEnabled());
        EXPECT_FALSE(offered());
    }
    Select(Channel(eInputChannelStrip, 4));
    EXPECT_TRUE(mForm->IsContextMenuEnabled());
    EXPECT_TRUE(offered());

    // With the key held across the selections, the input's indicator goes with
    // another kind (touched, it opened that kind's menu) and comes back with the
    // next input.
    setup->SwitchState(true);
    ASSERT_FALSE(indicator->isHidden());
    Select(Channel(eMonoAuxChannelStrip, 1));
    EXPECT_TRUE(indicator->isHidden());
    // Where the indicator was, the aux's screen is drawn as it is without the key.
    const QRect place = indicator->geometry();
    const QImage held = mForm->grab(place).toImage();
    setup->SwitchState(false);
    EXPECT_EQ(mForm->grab(place).toImage(), held);
    setup->SwitchState(true);
    Select(Channel(eInputChannelStrip, 6));
    EXPECT_FALSE(indicator->isHidden());
    setup->SwitchState(false);
}

} // namespace
