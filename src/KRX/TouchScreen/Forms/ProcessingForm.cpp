/*
 * Shows the processing tabs that suit the selected channel and keeps the tab order of PEQ and Comp
 * in step with the channel's processing order. ChangeChannel moves the ordering link to the new
 * channel and picks a tab group; ShowActiveTab then answers the tab widget's TabChanged and makes
 * a page when its tab is first shown. Groups share tabs and tabs can share a page, so what is set
 * on a shared tab is seen in each group that has it. Order changes from the radio buttons and from
 * the network meet in UpdateTabOrderingForPEQCompChange. The Show methods and ChangeProccessingTab
 * test the channel before they request a tab.
 */
#include "KRX/TouchScreen/Forms/ProcessingForm.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/Channel.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/ChannelManager.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIUserProfileManager.h"
#include "KRX/KRXQtGUIComponents/FormContextMenu.h"
#include "KRX/KRXQtGUIComponents/PopupMessage.h"
#include "KRX/KRXQtGUIComponents/PopupMessages.h"
#include "KRX/KRXQtGUIComponents/ProjectUIUtility.h"
#include "KRX/KRXQtGUIComponents/SwitchStyleByName.h"
#include "KRX/KRXQtGUIComponents/Tab.h"
#include "KRX/KRXQtGUIComponents/TabBar.h"
#include "KRX/KRXQtGUIComponents/TabWidget.h"
#include "KRX/TouchScreen/Core/ProcessingOrderingNetObject.h"
#include "KRX/TouchScreen/Core/TouchScreenFontManager.h"
#include "KRX/TouchScreen/Forms/Processing/CompressorForm.h"
#include "KRX/TouchScreen/Forms/Processing/FXUnitForm.h"
#include "KRX/TouchScreen/Forms/Processing/FiltersForm.h"
#include "KRX/TouchScreen/Forms/Processing/GateForm.h"
#include "KRX/TouchScreen/Forms/Processing/GraphicEQForm.h"
#include "KRX/TouchScreen/Forms/Processing/InputDelayForm.h"
#include "KRX/TouchScreen/Forms/Processing/InputOverviewForm.h"
#include "KRX/TouchScreen/Forms/Processing/InsertForm.h"
#include "KRX/TouchScreen/Forms/Processing/InsertsInPopup.h"
#include "KRX/TouchScreen/Forms/Processing/MIDIStripForm.h"
#include "KRX/TouchScreen/Forms/Processing/MixDelayForm.h"
#include "KRX/TouchScreen/Forms/Processing/MixOverviewForm.h"
#include "KRX/TouchScreen/Forms/Processing/MultiChannelOverviewForm.h"
#include "KRX/TouchScreen/Forms/Processing/ParametricForm.h"
#include "KRX/TouchScreen/Forms/Processing/PreampForm.h"
#include "KRX/TouchScreen/Forms/TabWidgetStyles.h"
#include "QZNet/Core/ParameterLinkingCommand.h"
#include "QtGUIComponents/Widgets/LabeledComponent.h"
#include "QtGUIComponents/Widgets/RadioButtonContainer.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace {

// The first two are parameters of the form's own ordering object, the third one of each channel's
// order select object. The equal values of the first and the third do not clash, since they are
// used with different object names.
constexpr UWORD kOrderingChannelParameter = 0x1000;
constexpr UWORD kOrderingGlobalParameter = 0x1001;
constexpr UWORD kOrderSelectParameter = 0x1000;

QRect ScaledRect(int x, int y, int w, int h) { return cScreenScaling::GetScaledGeometry(x, y, w, h); }

} // namespace

cProcessingForm::cProcessingForm(eTouchScreenType type, QWidget* parent) : cFormBaseTouchScreenTypeAware(type, parent)
{
    SetHelpTag("Processing");
    setObjectName("cProcessingForm");
    setFixedSize(cScreenScaling::Scaled(790), cScreenScaling::Scaled(600));
    // The order matters: CreateTabs needs the tab bar and tab widget made here, and ChangeChannel
    // at the end reads the radio buttons made by CreateContextMenu.
    CreateWidgets();
    CreateTabs();
    CreateContextMenu();
    mInsertsInPopup = new cInsertsInPopup(this);

    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    if (cUIUserProfileManager* profiles = holder->GetUIUserProfileManager())
        connect(profiles, &cUIUserProfileManager::PermissionChanged, this, &cProcessingForm::PermissionChanged);
    // Connected before the first ChangeChannel, so that the tab change it may cause already finds
    // ShowActiveTab listening and gets its page.
    connect(mTabWidget, &cTabWidget::TabChanged, this, &cProcessingForm::ShowActiveTab);
    connect(holder, &cUIManagerHolder::ChannelChanged, this, &cProcessingForm::ChangeChannel);
    ChangeChannel(holder->GetCurrentlySelectedChannel());
}

// The tab widget owns the groups, which let the tabs go; the pages go with
// the tab widget's page stack.
cProcessingForm::~cProcessingForm() = default;

void cProcessingForm::CreateWidgets()
{
    mTabWidget = new cTabWidget(this);
    mTabWidget->setObjectName("mTabWidget");
    // The pages take the height from 40 to 600; the strip above them holds the tab bar, and
    // GetContextMenuSetupGeometry names that same strip.
    mTabWidget->setGeometry(ScaledRect(0, 40, 790, 560));

    auto* layoutWidget = new QWidget(this);
    layoutWidget->setObjectName("layoutWidget");
    layoutWidget->setGeometry(ScaledRect(5, 0, 785, 40));
    auto* layout = new QHBoxLayout(layoutWidget);
    layout->setObjectName("horizontalLayout");
    layout->setSpacing(cScreenScaling::Scaled(4));
    layout->setContentsMargins(0, cScreenScaling::Scaled(1), 0, 0);
    mTabBar = new cTabBar(layoutWidget);
    mTabBar->setObjectName("mTabBar");
    // The minimum height prevails: the bar stands 36 high.
    mTabBar->setMaximumSize(16777215, cScreenScaling::Scaled(32));
    mTabBar->setMinimumSize(0, cScreenScaling::Scaled(36));
    layout->addWidget(mTabBar, 1, Qt::AlignTop);
    layout->addItem(new QSpacerItem(cScreenScaling::Scaled(140), cScreenScaling::Scaled(20), QSizePolicy::Expanding,
                                    QSizePolicy::Minimum));
}

void cProcessingForm::CreateTabs()
{
    // Indexed by eTab, so the entries must stay in the order of that enum. QT_TRANSLATE_NOOP only
    // marks the texts for extraction; the translation happens below when each tab is made. Equal
    // labels such as the two "Delay" entries still belong to separate tabs.
    static const char* const kLabels[NUMBER_OF_TABS] = {
        QT_TRANSLATE_NOOP("cUICommonTr", "Bank"),
        QT_TRANSLATE_NOOP("cUICommonTr", "Overview"),
        QT_TRANSLATE_NOOP("cUICommonTr", "Overview"),
        QT_TRANSLATE_NOOP("cUICommonTr", "Preamp"),
        QT_TRANSLATE_NOOP("cUICommonTr", "Ext In"),
        QT_TRANSLATE_NOOP("cUICommonTr", "Filter"),
        QT_TRANSLATE_NOOP("cUICommonTr", "Gate"),
        QT_TRANSLATE_NOOP("cUICommonTr", "Ins A"),
        QT_TRANSLATE_NOOP("cUICommonTr", "Ins B"),
        QT_TRANSLATE_NOOP("cUICommonTr", "PEQ"),
        QT_TRANSLATE_NOOP("cUICommonTr", "GEQ"),
        QT_TRANSLATE_NOOP("cUICommonTr", "Comp"),
        QT_TRANSLATE_NOOP("cUICommonTr", "Delay"),
        QT_TRANSLATE_NOOP("cUICommonTr", "Delay"),
        QT_TRANSLATE_NOOP("cUICommonTr", "FX Unit"),
        QT_TRANSLATE_NOOP("cUICommonTr", "PEQ"),
        QT_TRANSLATE_NOOP("cUICommonTr", "MIDI Strip"),
    };
    for (int index = 0; index < NUMBER_OF_TABS; ++index) {
        const ePage page = PageOf(eTab(index));
        // A page that exists may refuse to be left; one not made yet never does.
        mTabs[index] = new cTab(QCoreApplication::translate("cUICommonTr", kLabels[index], "Tab label"), nullptr,
                                [this, page] { return !mPages[page] || mPages[page]->CanClose(); });
    }

    // `tabs` gives the order in the bar and `first` the tab a group starts on. The arrays behind
    // the initializer lists last only as long as `groups`, so nothing may keep them past this
    // function.
    struct sGroup {
        std::initializer_list<eTab> tabs;
        eTab first;
    };
    // Indexed by eGroup. The same cTab object goes into several groups, TAB_BANK into all six and
    // TAB_PEQ into the input and mix groups, so a label or underline set on it shows in each of
    // them.
    const sGroup groups[NUMBER_OF_GROUPS] = {
        {{TAB_BANK, TAB_INPUT_OVERVIEW, TAB_PREAMP, TAB_FILTER, TAB_GATE, TAB_INS_A, TAB_PEQ, TAB_COMP, TAB_INS_B,
          TAB_INPUT_DELAY},
         TAB_BANK},
        {{TAB_BANK, TAB_MIX_OVERVIEW, TAB_EXT_IN, TAB_INS_A, TAB_PEQ, TAB_GEQ, TAB_COMP, TAB_MIX_DELAY}, TAB_BANK},
        {{TAB_BANK}, TAB_BANK},
        {{TAB_BANK, TAB_FX_UNIT}, TAB_FX_UNIT},
        {{TAB_BANK, TAB_FX_UNIT, TAB_FX_RETURN_PEQ}, TAB_FX_UNIT},
        {{TAB_BANK, TAB_MIDI_STRIP}, TAB_MIDI_STRIP},
    };
    for (int index = 0; index < NUMBER_OF_GROUPS; ++index) {
        mGroups[index] = new cTabGroup;
        for (eTab tab : groups[index].tabs)
            mGroups[index]->AddTab(mTabs[tab]);
        // The FX and MIDI groups start on their own tab, the other three on the bank.
        mGroups[index]->SetActiveTab(mTabs[groups[index].first]);
    }

    const sTabWidgetStyle* style = cTabWidgetStyles::title_tab_widget_style();
    mTabBar->SetStyle(style);
    // The tab widget gets its bar and style before any group is handed to it.
    mTabWidget->Init(mTabBar, style);
    for (cTabGroup* group : mGroups)
        mTabWidget->AddTabGroup(group);
}

void cProcessingForm::CreateContextMenu()
{
    const cTouchScreenFontManager* fonts = cTouchScreenFontManager::Instance();
    auto* menu = new cFormContextMenu(QSize(cScreenScaling::Scaled(300), cScreenScaling::Scaled(350)), this,
                                      tr("Channel Options"), Qt::Horizontal, QColor(0, 255, 0, 190).darker(200),
                                      false);
    menu->SetMenuPanelTitle(tr("Channel Options"));
    SetContextMenu(menu);

    auto* column = new QVBoxLayout(menu->GetPanel());
    auto makeTitle = [&](const QString& text) {
        auto* title = new cTextDisplay(text, fonts->mLabelStyle, menu->GetPanel());
        title->setMinimumSize(cScreenScaling::Scaled(120), cScreenScaling::Scaled(30));
        title->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        title->SetAlignment(Qt::AlignCenter);
        return title;
    };
    // The two buttons come back through the reference parameters: the loop runs over their
    // addresses, so comparing `target` with &peqComp tells which one is being made and the last
    // statement stores it in the caller's member.
    auto makeRow = [&](const QString& style, cSwitchWidget*& peqComp, cSwitchWidget*& compPeq) {
        auto* row = new QHBoxLayout;
        row->setContentsMargins(0, 0, 0, 0);
        for (cSwitchWidget** target : {&peqComp, &compPeq}) {
            auto* button = new cSwitchWidget(menu->GetPanel());
            button->setFixedSize(cScreenScaling::Scaled(55), cScreenScaling::Scaled(30));
            ApplySwitchStyleByName(button, style);
            const QString label = target == &peqComp ? tr("PEQ/Comp") : tr("Comp/PEQ");
            button->setObjectName(label);
            row->addWidget(new cLabeledComponent(label, fonts->mButtonStyle, button, menu->GetPanel()));
            if (target == &peqComp)
                row->addSpacing(cScreenScaling::Scaled(10));
            *target = button;
        }
        return row;
    };
    column->addSpacing(cScreenScaling::Scaled(40));
    mChannelTitle = makeTitle(tr("Channel Processing Ordering"));
    column->addWidget(mChannelTitle, 0, Qt::AlignHCenter);
    column->addSpacing(cScreenScaling::Scaled(10));
    column->addLayout(makeRow("LATCHING_GREY_GREEN", mChannelPEQComp, mChannelCompPEQ));
    column->addSpacing(cScreenScaling::Scaled(60));
    mGlobalTitle = makeTitle(tr("Global Ip Processing Ordering"));
    column->addWidget(mGlobalTitle, 0, Qt::AlignHCenter);
    column->addSpacing(cScreenScaling::Scaled(10));
    // These buttons are momentary because they start a command that has to be confirmed, whereas
    // the latching pair above shows the channel's current order.
    column->addLayout(makeRow("MOMENTARY_GREEN", mGlobalPEQComp, mGlobalCompPEQ));
    column->addStretch();

    mRadio = new cRadioButtonContainer(this);
    mRadio->AddButton(mChannelPEQComp);
    mRadio->AddButton(mChannelCompPEQ);
    // Selected before SelectedButtonChanged is connected, so this starting value is not sent out
    // as if the user had chosen it; the ordering object does not even exist yet.
    mRadio->SetSelectedButton(mChannelCompPEQ);

    mOrderingNetObject = new cProcessingOrderingNetObject(this);
    connect(mOrderingNetObject, &cProcessingOrderingNetObject::PEQCompOrderingChanged, this,
            &cProcessingForm::PEQCompOrderingChangedBackend);
    connect(mRadio, qOverload<cSwitchWidget*>(&cRadioButtonContainer::SelectedButtonChanged), this,
            &cProcessingForm::PEQCompOrderingChangedFrontEnd);
    connect(mGlobalPEQComp, &cSwitchWidget::Released, this, &cProcessingForm::PEQCompGlobalSwitchStateChanged);
    connect(mGlobalCompPEQ, &cSwitchWidget::Released, this, &cProcessingForm::CompPEQGlobalSwitchStateChanged);
    // Queued, so the menu closes from the event loop after ActionPopupResult has returned, and not
    // in the middle of the confirmation popup's call.
    connect(this, &cProcessingForm::CloseContextMenuSignal, this, &cProcessingForm::CloseContextMenuSlot,
            Qt::QueuedConnection);
    // The channel's title is read only in the open menu: a selection made
    // while it is closed names its channel when the menu opens.
    connect(menu, &cFormContextMenu::Opened, this, &cProcessingForm::UpdateChannelTitle);
    CreateGlobalLinks();

    // One popup serves both global buttons. Its answer arrives in ActionPopupResult, and
    // mGlobalPEQCompWaiting remembers which order was asked for.
    mConfirmationPopup = new cPopupMessage(this, tr("Channel Options"), tr("All Ip Channels will be affected.\nContinue?"),
                                           CONFIRM_BUTTONS_YES_NO, MESSAGE_ICON_QUESTION, true, true);
}

void cProcessingForm::CreateGlobalLinks()
{
    cChannelManager* channels = cUIManagerHolder::Instance()->GetChannelManager();
    if (!channels)
        return;
    // Ties the form's global ordering parameter to the order select parameter of each input
    // channel, which is how one global command reaches them all. Channels without a select object
    // name are passed over.
    for (cChannel* channel : channels->GetAllInputChannels())
        if (const char* name = channel->GetProcessingOrderingSelectNetObjectName())
            CreateAssignmentsUtility(cProcessingOrderingNetObject::kObjectName, kOrderingGlobalParameter, name,
                                     kOrderSelectParameter, false, 0, 0);
}

cProcessingForm::ePage cProcessingForm::PageOf(eTab tab)
{
    // Also indexed by eTab, and a tab outside the range is not caught. The 17 tabs map to 16
    // pages, because TAB_PREAMP and TAB_EXT_IN both lead to PAGE_PREAMP.
    static const ePage kPages[NUMBER_OF_TABS] = {
        PAGE_BANK,  PAGE_INPUT_OVERVIEW, PAGE_MIX_OVERVIEW, PAGE_PREAMP, PAGE_PREAMP,      PAGE_FILTER,
        PAGE_GATE,  PAGE_INS_A,          PAGE_INS_B,        PAGE_PEQ,    PAGE_GEQ,         PAGE_COMP,
        PAGE_INPUT_DELAY, PAGE_MIX_DELAY, PAGE_FX_UNIT,     PAGE_FX_RETURN_PEQ, PAGE_MIDI_STRIP};
    return kPages[tab];
}

// Gives null until a tab of that page has been shown for the first time.
cFormBase* cProcessingForm::GetPage(eTab tab) const { return mPages[PageOf(tab)]; }

cFormBase* cProcessingForm::CreatePage(ePage page)
{
    // Most pages are made without a parent and go to the tab widget when ShowActiveTab loads the
    // tab. Ins A and Ins B are two objects of one class, as are the channel PEQ and the FX return
    // PEQ, told apart by the constructor argument.
    switch (page) {
    case PAGE_BANK: return new cMultiChannelOverviewForm(nullptr);
    case PAGE_INPUT_OVERVIEW: return new cInputOverviewForm(this, nullptr);
    case PAGE_MIX_OVERVIEW: return new cMixOverviewForm(this, nullptr);
    case PAGE_PREAMP: return new cPreampForm(nullptr);
    case PAGE_FILTER: return new cFiltersForm(nullptr);
    case PAGE_GATE: return new cGateForm(nullptr);
    case PAGE_INS_A: return new cInsertForm(this, cChannel::eInsertA);
    case PAGE_INS_B: return new cInsertForm(this, cChannel::eInsertB);
    case PAGE_PEQ: return new cParametricForm(false, nullptr);
    case PAGE_GEQ: return new cGraphicEQForm(nullptr);
    case PAGE_COMP: return new cCompressorForm(nullptr);
    case PAGE_INPUT_DELAY: return new cInputDelayForm(nullptr);
    case PAGE_MIX_DELAY: return new cMixDelayForm(nullptr);
    case PAGE_FX_UNIT: return new cFXUnitForm(mTabWidget);
    case PAGE_FX_RETURN_PEQ: return new cParametricForm(true, nullptr);
    case PAGE_MIDI_STRIP: return new cMIDIStripForm(nullptr);
    case NUMBER_OF_PAGES: break;
    }
    return nullptr;
}

void cProcessingForm::ShowActiveTab()
{
    cTab* tab = mTabWidget->GetActiveTab();
    if (!tab)
        return;
    // The tab's user data remembers its page, so later visits skip the making below. It must be
    // stored as a cFormBase pointer, since the cast back from void* is valid only for that same
    // type.
    auto* page = static_cast<cFormBase*>(tab->GetUserData());
    if (!page) {
        const int index = int(std::find(mTabs.begin(), mTabs.end(), tab) - mTabs.begin());
        // std::find gives the end of mTabs for a tab that is not one of this form's, which makes
        // the index equal to NUMBER_OF_TABS.
        if (index >= NUMBER_OF_TABS)
            return;
        const ePage kind = PageOf(eTab(index));
        // A page can exist although this tab has not been shown. If Preamp was opened earlier, the
        // first visit to Ext In finds PAGE_PREAMP made: it is not added as a child form a second
        // time, but this tab still has to be loaded with it.
        const bool made = mPages[kind] != nullptr;
        if (!made)
            mPages[kind] = CreatePage(kind);
        page = mPages[kind];
        if (!page)
            return;
        if (!made)
            AddChildForm(page);
        tab->SetUserData(page);
        mTabWidget->LazyLoadTab(tab);
    }
    // Runs on every tab change, also for a page made long ago, so that the page now in front
    // becomes the active child.
    UpdateActiveChildAndInform(page);
}

QRect cProcessingForm::GetContextMenuSetupGeometry()
{
    return QRect(0, 0, cScreenScaling::Scaled(790), cScreenScaling::Scaled(40));
}

void cProcessingForm::SetScreenState(eScreenState state)
{
    QZ_ERROR("Unknown screen state %d", int(state));
}

void cProcessingForm::PermissionChanged(bool, eUserPermissions) {}

void cProcessingForm::LinkOrdering(cChannel* channel, UBYTE remove)
{
    // Null and non-input channels are let through without effect, so ChangeChannel can pass the
    // old and the new selection unchecked.
    if (!channel || !channel->IsInputKind())
        return;
    if (const char* name = channel->GetProcessingOrderingSelectNetObjectName())
        CreateAssignmentsUtility(name, kOrderSelectParameter, cProcessingOrderingNetObject::kObjectName,
                                 kOrderingChannelParameter, true, remove, 1);
}

void cProcessingForm::ChangeChannel(cChannel* Channel)
{
    cChannel* previous = mChannel;
    // The old link goes before the new one comes, so the ordering object follows one channel at a
    // time. mChannel keeps the previous channel until both are done.
    LinkOrdering(previous, 1);
    LinkOrdering(Channel, 0);

    const bool wasInput = previous && previous->IsInputKind();
    const bool isInput = Channel && Channel->IsInputKind();
    if (wasInput && !isInput) {
        // PEQ and Comp are shared with the mix tabs, which never change their order.
        mTabs[TAB_PEQ]->SetLabelUnderlined(false);
        mTabs[TAB_COMP]->SetLabelUnderlined(false);
    } else if (!wasInput && isInput) {
        // The radio buttons hold the last known order, so the tabs are put right from them on the
        // way back from a non-input channel. Between two inputs nothing is done here; a different
        // order arrives through PEQCompOrderingChangedBackend.
        UpdateTabOrderingForPEQCompChange(mRadio->GetSelectedButton() == mChannelPEQComp);
    }
    mChannel = Channel;

    // The menu deals with input ordering alone. If it is open during the change, it is retitled
    // for another input and closed for any other selection, including none.
    EnableContextMenu(isInput);
    if (mContextMenu && mContextMenu->IsOpen()) {
        if (isInput)
            UpdateChannelTitle();
        else
            mContextMenu->ForceClose();
    }
    // Without a channel the last tab group stays on show; the ordering link and the menu have been
    // dealt with by now.
    if (!mChannel)
        return;

    eGroup group;
    switch (mChannel->GetChannelType()) {
    case cChannel::eInput: group = GROUP_INPUT; SetHelpSubTag("InputChannelProcessing"); break;
    case cChannel::eMix:
        // An FX send is of type eMix too, so it has to be picked out here to get its own group in
        // place of the mix tabs.
        if (mChannel->IsFXSend()) {
            group = GROUP_FX_SEND;
            SetHelpSubTag("FXSendProcessing");
        } else {
            group = GROUP_MIX;
            SetHelpSubTag(mChannel->IsMain() ? "MainChannelProcessing" : "MixChannelProcessing");
        }
        break;
    case cChannel::eDCA: group = GROUP_BANK_ONLY; SetHelpSubTag("DCAProcessing"); break;
    case cChannel::eMIDI: group = GROUP_MIDI; SetHelpSubTag("MIDIStripProcessing"); break;
    case cChannel::eMonitor: group = GROUP_BANK_ONLY; SetHelpSubTag("MonitorProcessing"); break;
    case cChannel::eFXReturn: group = GROUP_FX_RETURN; SetHelpSubTag("FXReturnProcessing"); break;
    // An unknown type leaves the previous group and help tag in place; without the return, `group`
    // would be used unset.
    default: QZ_ERROR("Unhandled selection, %d", int(mChannel->GetChannelType())); return;
    }
    // The group keeps its own active tab, so this form does not choose a tab on a change of
    // channel.
    mTabWidget->ShowTabGroup(mGroups[group]);
}

void cProcessingForm::UpdateChannelTitle()
{
    if (!mChannel)
        return;
    const sChannelStripKey key = mChannel->GetChannelStripKey();
    // A main strip is named by its description alone, while the others need the type name and the
    // channel number to be told apart.
    if (mChannel->IsMain())
        mChannelTitle->SetText(tr("%1 %2", "%1:Channel type")
                                   .arg(cProjectUIUtility::GetMainChannelTypeDescription(key.mNumber),
                                        QStringLiteral("Processing Ordering")));
    else
        mChannelTitle->SetText(tr("%1 %2 %3", "%1:Channel type, %2:Channel number")
                                   .arg(cProjectUIUtility::GetChannelTypeShortName(key.mType, true),
                                        mChannel->GetChannelNumberString(), QStringLiteral("Processing Ordering")));
}

void cProcessingForm::UpdateTabOrderingForPEQCompChange(bool PEQComp)
{
    cTabGroup* inputs = mGroups[GROUP_INPUT];
    // Noted before the swap and set again at the end, so that reordering does not move the user to
    // another tab.
    cTab* active = mTabBar->GetActiveTab();
    const int peq = inputs->GetTabs().indexOf(mTabs[TAB_PEQ]);
    const int comp = inputs->GetTabs().indexOf(mTabs[TAB_COMP]);
    // Swaps only when the tabs disagree with the wanted order, so repeated calls with the same
    // value change nothing. CreateTabs puts PEQ at 6 and Comp at 7; with PEQComp false, 7 > 6
    // swaps them to Comp 6 and PEQ 7, and the next call with false finds nothing to do.
    if ((PEQComp && peq > comp) || (!PEQComp && comp > peq)) {
        inputs->SwapTabIndexes(mTabs[TAB_PEQ], mTabs[TAB_COMP]);
        // The bar is refreshed only while it shows the input group. When ChangeChannel calls this
        // on the way from a mix, the mix group is still up, and the input group appears in its new
        // order when ChangeChannel shows it.
        if (mTabWidget->GetActiveTabGroup() == inputs)
            mTabBar->ShowTabGroup(inputs);
    }
    // The underline marks Comp before PEQ. It sits on tabs the mix group shares, which is why
    // ChangeChannel takes it off for other channels.
    mTabs[TAB_PEQ]->SetLabelUnderlined(!PEQComp);
    mTabs[TAB_COMP]->SetLabelUnderlined(!PEQComp);
    if (active)
        mTabBar->SetActiveTab(active);
}

void cProcessingForm::PEQCompOrderingChangedBackend(bool PEQComp)
{
    // The radio selection is also the form's record of the order, read again by ChangeChannel, so
    // it has to follow the network as the tabs do.
    mRadio->SetSelectedButton(PEQComp ? mChannelPEQComp : mChannelCompPEQ);
    UpdateTabOrderingForPEQCompChange(PEQComp);
}

void cProcessingForm::PEQCompOrderingChangedFrontEnd(cSwitchWidget* Switch)
{
    mOrderingNetObject->SetChannelPEQComp(Switch == mChannelPEQComp);
    // The tabs follow what the ordering object holds after the call, not the button, so they show
    // the order it has actually taken on.
    UpdateTabOrderingForPEQCompChange(mOrderingNetObject->GetPEQComp());
}

void cProcessingForm::PEQCompGlobalSwitchStateChanged()
{
    // Nothing is sent yet. The wanted order waits in this flag until the question is answered; a
    // "No" can leave it as it is, because each press sets it anew.
    mGlobalPEQCompWaiting = true;
    mConfirmationPopup->Display();
}

void cProcessingForm::CompPEQGlobalSwitchStateChanged()
{
    mGlobalPEQCompWaiting = false;
    mConfirmationPopup->Display();
}

void cProcessingForm::ActionPopupResult(cPopupMessage* source, eMessageResult result)
{
    // Only a positive answer from this form's own confirmation popup counts; a result from another
    // popup must not change the order of all inputs.
    if (source != mConfirmationPopup || result != MESSAGE_RESULT_POSITIVE_ACTION)
        return;
    mOrderingNetObject->SetGlobalPEQComp(mGlobalPEQCompWaiting);
    emit CloseContextMenuSignal();
}

void cProcessingForm::CloseContextMenuSlot()
{
    if (mContextMenu)
        mContextMenu->ForceClose();
}

// Makes no check of its own: the callers test the channel first, so that the tab asked for is one
// that suits the group in view.
void cProcessingForm::RequestTab(eTab tab) { mTabWidget->RequestTabChange(mTabs[tab]); }

void cProcessingForm::ShowPreampTab()
{
    if (mChannel && mChannel->IsInputKind())
        RequestTab(TAB_PREAMP);
}

void cProcessingForm::ShowFiltersTab()
{
    if (mChannel && mChannel->IsInputKind())
        RequestTab(TAB_FILTER);
}

void cProcessingForm::ShowExtInTab()
{
    // The mix counterpart of ShowPreampTab: the same page under another tab, and only for mix
    // types that have a preamp.
    if (mChannel && mChannel->IsMixKind() && mChannel->HasChannelTypeGotPreamp())
        RequestTab(TAB_EXT_IN);
}

void cProcessingForm::ShowInsertATab()
{
    // Ins A is in both the input and the mix group, so the test is for inserts and not for the
    // kind of channel. Ins B is in the input group alone and is tested by kind.
    if (mChannel && mChannel->HasInserts())
        RequestTab(TAB_INS_A);
}

void cProcessingForm::ShowInsertBTab()
{
    if (mChannel && mChannel->IsInputKind())
        RequestTab(TAB_INS_B);
}

void cProcessingForm::ShowGateTab()
{
    if (mChannel && mChannel->HasGate())
        RequestTab(TAB_GATE);
}

void cProcessingForm::ShowPEQTab()
{
    if (!mChannel)
        return;
    // Two tabs are labelled PEQ. A channel with a PEQ of its own gets the shared one, and a
    // channel whose PEQ belongs to its FX unit gets the FX return tab; with neither, the view
    // stays.
    if (mChannel->HasPEQ())
        RequestTab(TAB_PEQ);
    else if (mChannel->HasFXUnitPEQ())
        RequestTab(TAB_FX_RETURN_PEQ);
}

void cProcessingForm::ShowGEQTab()
{
    if (mChannel && mChannel->HasGEQ())
        RequestTab(TAB_GEQ);
}

void cProcessingForm::ShowCompTab()
{
    if (mChannel && mChannel->HasComp())
        RequestTab(TAB_COMP);
}

void cProcessingForm::ShowDelayTab()
{
    if (!mChannel)
        return;
    // A mix has to report delays before its tab is requested, whereas for an input the kind is
    // enough. Each goes to its own delay page.
    if (mChannel->IsMixKind() && mChannel->HasDelays())
        RequestTab(TAB_MIX_DELAY);
    else if (mChannel->IsInputKind())
        RequestTab(TAB_INPUT_DELAY);
}

void cProcessingForm::ChangeProccessingTab(eProcessingState state)
{
    // The preamp and FX unit cases use mChannel directly, so null has to be stopped here even
    // though the Show methods test for it themselves.
    if (!mChannel)
        return;
    switch (state) {
    case PROCESSING_STATE_PREAMP:
        // One state covers two tabs: inputs go to Preamp, and a mix with a preamp goes to Ext In.
        // ShowPreampTab would do nothing for a mix.
        if (mChannel->IsInputKind())
            RequestTab(TAB_PREAMP);
        else
            ShowExtInTab();
        break;
    case PROCESSING_STATE_INSERT_A: ShowInsertATab(); break;
    case PROCESSING_STATE_GATE: ShowGateTab(); break;
    case PROCESSING_STATE_PEQ: ShowPEQTab(); break;
    case PROCESSING_STATE_GEQ: ShowGEQTab(); break;
    case PROCESSING_STATE_COMP: ShowCompTab(); break;
    case PROCESSING_STATE_INSERT_B: ShowInsertBTab(); break;
    case PROCESSING_STATE_DELAY: ShowDelayTab(); break;
    case PROCESSING_STATE_FX_UNIT:
        // TAB_FX_UNIT is found in the FX send and FX return groups, so both kinds of channel are
        // accepted; any other stays on its present tab.
        if (mChannel->IsFXSend() || mChannel->IsFXReturnKind())
            RequestTab(TAB_FX_UNIT);
        break;
    case PROCESSING_STATE_FILTERS: ShowFiltersTab(); break;
    }
}
