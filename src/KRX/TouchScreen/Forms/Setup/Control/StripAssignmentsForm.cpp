/*
 * Lets the user drag channel tiles from tabbed source frames onto the strips of a surface bank,
 * one bank per tab and six layers per bank. Sources and receivers meet in one drag and drop
 * framework, which the form holder is given. A bank change takes down the old layer link, waits
 * for the builder to go idle and then sets the layer buttons and links again. Assignment changes
 * come back through a queued signal to the bank widgets. The bank part may be built late, when the
 * surface's layout becomes known, so several methods accept missing managers or hardware.
 */
#include "KRX/TouchScreen/Forms/Setup/Control/StripAssignmentsForm.h"

#include "KRX/KRXCommon/Surface/SurfaceHardwareDiscoveryBase.h"
#include "KRX/KRXCommon/TouchScreen/RemoteSurfaceHardwareDiscovery.h"
#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/Channel.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/ChannelManager.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/PreferencesManagerClient.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/SurfaceDiscovery.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/SurfaceDiscoveryObjectBase.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "KRX/KRXQtGUIComponents/BlockingWidget.h"
#include "KRX/KRXQtGUIComponents/ChannelStrips/ChannelStripDragSource.h"
#include "KRX/KRXQtGUIComponents/ChannelStrips/ChannelStripDropReceiver.h"
#include "KRX/KRXQtGUIComponents/ChannelStrips/LayerWidget.h"
#include "KRX/KRXQtGUIComponents/ChannelStrips/StripDragSourcesFrame.h"
#include "KRX/KRXQtGUIComponents/FormContextMenu.h"
#include "KRX/KRXQtGUIComponents/FormHolder.h"
#include "KRX/KRXQtGUIComponents/SwitchStyleByName.h"
#include "KRX/KRXQtGUIComponents/Tab.h"
#include "KRX/KRXQtGUIComponents/TabBar.h"
#include "KRX/KRXQtGUIComponents/TabWidget.h"
#include "KRX/TouchScreen/Core/TouchScreenFontManager.h"
#include "KRX/TouchScreen/Forms/Processing/BuilderIdleWait.h"
#include "KRX/TouchScreen/Forms/Setup/Control/BankWidget.h"
#include "KRX/TouchScreen/Forms/TabWidgetStyles.h"
#include "QZNet/Core/ParameterLinkingCommand.h"
#include "QtGUIComponents/QZNetDrivers/SwitchControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/DragAndDropFramework.h"
#include "QtGUIComponents/Widgets/LabeledComponent.h"
#include "QtGUIComponents/Widgets/RadioButtonContainer.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"

#include <QCoreApplication>
#include <QSignalBlocker>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

// The result is cut to whole pixels: a scaling factor of 1.5 gives 51, and 1.25 gives 42 from
// 42.5.
int StripAssignTileSize()
{
    return int(34 * cScreenScaling::GetScalingFactor());
}

// Division rounded up: one channel more than a full page gives two pages, and no channels give
// none, so CreatePageFrames then makes no frame at all.
int StripAssignPages(int channels)
{
    return (channels + cStripAssignmentsForm::kTilesPerPage - 1) / cStripAssignmentsForm::kTilesPerPage;
}

cSwitchWidget* StripAssignLayerButton(QWidget* parent, const char* name)
{
    auto* button = new cSwitchWidget(parent);
    button->setObjectName(name);
    button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    button->setMinimumSize(60, 30);
    button->setMaximumSize(60, 30);
    return button;
}

} // namespace

// Builds the fixed widget tree: source tabs on top, and below them a panel with the bank tabs on
// the left and two columns of layer buttons on the right. It only creates and places; contents,
// styles and signals follow in CreateUI.
void Ui_cStripAssignmentsForm::setupUi(QWidget* form)
{
    if (form->objectName().isEmpty())
        form->setObjectName("cStripAssignmentsForm");
    form->resize(785, 543);
    form->setMaximumWidth(785);
    verticalLayout = new QVBoxLayout(form);
    verticalLayout->setObjectName("verticalLayout");
    verticalLayout->setSpacing(6);
    verticalLayout->setContentsMargins(7, 7, 7, 7);
    mSourceTabWidget = new cTabWidget(form);
    mSourceTabWidget->setObjectName("mSourceTabWidget");
    mSourceTabWidget->setMinimumSize(550, 275);
    mSourceTabWidget->setMaximumWidth(768);
    verticalLayout->addWidget(mSourceTabWidget);
    mDestinationLayout = new QHBoxLayout;
    mDestinationLayout->setObjectName("mDestinationLayout");
    mDestinationLayout->setSpacing(0);
    mStripPanel = new cStyledPanel(form);
    mStripPanel->setObjectName("mStripPanel");
    horizontalLayout = new QHBoxLayout(mStripPanel);
    horizontalLayout->setObjectName("horizontalLayout");
    horizontalLayout->setSpacing(0);
    horizontalLayout->setContentsMargins(0, 0, 40, 0);
    mDestinationTabWidget = new cTabWidget(mStripPanel);
    mDestinationTabWidget->setObjectName("mDestinationTabWidget");
    mDestinationTabWidget->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    mDestinationTabWidget->setMinimumSize(756, 102);
    horizontalLayout->addWidget(mDestinationTabWidget);
    horizontalLayout_3 = new QHBoxLayout;
    horizontalLayout_3->setObjectName("horizontalLayout_3");
    horizontalLayout_3->setSpacing(12);
    // A margin of -1 leaves that side at the layout's default. Only the top is set, which lowers
    // both button columns together.
    horizontalLayout_3->setContentsMargins(-1, 35, -1, -1);
    mLayerButtonsLayout = new QVBoxLayout;
    mLayerButtonsLayout->setObjectName("mLayerButtonsLayout");
    verticalLayout_4 = new QVBoxLayout;
    verticalLayout_4->setObjectName("verticalLayout_4");
    for (QVBoxLayout* column : {mLayerButtonsLayout, verticalLayout_4}) {
        column->setSpacing(1);
        column->setContentsMargins(-1, 0, -1, -1);
        horizontalLayout_3->addLayout(column);
    }
    mLayerAButton = StripAssignLayerButton(mStripPanel, "mLayerAButton");
    mLayerBButton = StripAssignLayerButton(mStripPanel, "mLayerBButton");
    mLayerCButton = StripAssignLayerButton(mStripPanel, "mLayerCButton");
    mLayerDButton = StripAssignLayerButton(mStripPanel, "mLayerDButton");
    mLayerEButton = StripAssignLayerButton(mStripPanel, "mLayerEButton");
    mLayerFButton = StripAssignLayerButton(mStripPanel, "mLayerFButton");
    for (cSwitchWidget* button : {mLayerAButton, mLayerBButton, mLayerCButton})
        mLayerButtonsLayout->addWidget(button);
    for (cSwitchWidget* button : {mLayerDButton, mLayerEButton, mLayerFButton})
        verticalLayout_4->addWidget(button);
    horizontalLayout->addLayout(horizontalLayout_3);
    mDestinationLayout->addWidget(mStripPanel);
    verticalLayout->addLayout(mDestinationLayout);
    // Item 0 is the source tab widget, so spare height goes to it and not to the bank strips.
    verticalLayout->setStretch(0, 1);
}

// The order matters here. The idle wait must exist before ShowFirstBank, which requests it through
// BankChanged, and scaling comes last so that it reaches the widgets made before it.
cStripAssignmentsForm::cStripAssignmentsForm(QWidget* parent) : cFormBase(parent), mUI(new Ui_cStripAssignmentsForm)
{
    // A queued connection stores its arguments in the event, and Qt can only do that for a type
    // registered under the name used in the signal.
    qRegisterMetaType<QVector<cUIBankSwitcherManager::sUIStripAssignmentEvent>>(
        "QVector<cUIBankSwitcherManager::sUIStripAssignmentEvent>");
    // No discovery object leaves the hardware description unset; SurfaceLayoutReported then
    // fetches it later.
    if (cSurfaceDiscoveryObjectBase* surface = cSurfaceDiscovery::Instance()->GetSurfaceDiscoveryObject())
        mHardware = surface->GetRemoteSurfaceHardwareDiscovery();
    SetHelpTag("StripAssignment");
    setFocusPolicy(Qt::ClickFocus);
    mBankChangeWait = new cBuilderIdleWait([this] { FinishBankChange(); }, this);
    CreateUI();
    mSyncLayers = false;
    CreateSetupMenuPopup();
    // Runs after the menu has read the sync preference, so the first bank's delayed finish already
    // knows whether to make the layer link.
    ShowFirstBank();
    // Queued, so the slot runs from the event loop of the page's thread, whichever thread the
    // change is reported on.
    connect(this, &cStripAssignmentsForm::BankConfigurationChangedSignal, this,
            &cStripAssignmentsForm::BankConfigurationChangedSlot, Qt::QueuedConnection);
    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    connect(holder, &cUIManagerHolder::MixerConfigurationChanged, this,
            &cStripAssignmentsForm::MixerConfigurationChanged);
    connect(holder, &cUIManagerHolder::InputConfigurationChanged, this,
            &cStripAssignmentsForm::InputConfigurationChanged);
    // A page made before the units have answered has neither the surface's
    // banks nor a bank switcher manager to follow: both come once the holder
    // has made its managers, which follows the surface's report.
    connect(holder, &cUIManagerHolder::ModelsCreated, this, &cStripAssignmentsForm::SurfaceLayoutReported);
    ListenToBankSwitcher();
    new cPermissionBlockingWidget(this, eUP_ControlSetup);
    cScreenScaling::ScaleWidget(this);
    cScreenScaling::ScaleWidgetUIChildren(this);
    // The bar takes its fixed size again now that scaling has changed the measures.
    if (cTabBar* bar = mUI->mDestinationTabWidget->GetTabBar())
        bar->UpdateFixedDimension();
}

cStripAssignmentsForm::~cStripAssignmentsForm()
{
    // Only the manager this page registered with, and only while the holder
    // still has it.
    if (mListenedBanks && cUIManagerHolder::HasInstance() &&
        cUIManagerHolder::Instance()->GetUIBankSwitcherManager() == mListenedBanks)
        mListenedBanks->StopListeningToBankConfigurationChanges(this);
    // This frees the holder of the pointers. The widgets themselves are children of the page, and
    // Qt deletes them with it.
    delete mUI;
}

// The FX sends are taken out because UpdateFxFrame shows them in the FX tab; they would otherwise
// appear twice. Without a channel manager the list is empty, which makes CreatePageFrames build a
// tab widget with no pages.
QList<cChannel*> cStripAssignmentsForm::MixChannels()
{
    cChannelManager* channels = cUIManagerHolder::Instance()->GetChannelManager();
    if (!channels)
        return {};
    QList<cChannel*> mixes = channels->GetVisibleMixOutputChannels();
    channels->FilterChannelsByType(mixes, eMonoFXSendChannelStrip);
    channels->FilterChannelsByType(mixes, eStereoFXSendChannelStrip);
    return mixes;
}

void cStripAssignmentsForm::CreateUI()
{
    mUI->setupUi(this);
    // Made before any frame, as frames take the framework in their constructor and tiles are
    // registered with it.
    mFramework = new cDragAndDropFramework(this);
    mFramework->mHoverByPointer = false;
    mUI->mStripPanel->SetStyle("TRANSPARENT");
    // A single switch serves the source frames. It has to exist before them because each installs
    // it while being made.
    mBlockSelectSwitch = new cSwitchWidget(this);
    mBlockSelectSwitch->setObjectName("Block Select Mode Switch");
    mInputsWidget = new QWidget;
    mInputsWidget->setObjectName("Strip Assign Inputs Widget");
    // CreatePageFrames adds its pages through the holder's layout(), so the layout must be in
    // place before CreateInputsFrames runs.
    new QHBoxLayout(mInputsWidget);
    mMixesWidget = new QWidget;
    mMixesWidget->setObjectName("Strip Assign Mixes Widget");
    new QVBoxLayout(mMixesWidget);

    CreateInputsFrames();
    mFxFrame = CreateSingleFrame("FX Frame");
    UpdateFxFrame();
    CreateMixFrames();
    mMonitorFrame = CreateSingleFrame("Monitor Frame");
    UpdateMonitorFrame();
    mDCAFrame = CreateSingleFrame("DCA Frame");
    UpdateDCAFrame();
    mMIDIFrame = CreateSingleFrame("MIDI Frame");
    UpdateMIDIFrame();

    // Wraps a single frame in a widget of its own; adding the frame to the layout also makes it a
    // child of that widget.
    auto content = [this](const char* name, cStripDragSourcesFrame* frame) {
        auto* widget = new QWidget(this);
        widget->setObjectName(name);
        (new QVBoxLayout(widget))->addWidget(frame);
        return widget;
    };
    QWidget* fx = content("Strip Assign Fx Widget", mFxFrame);
    QWidget* monitor = content("Strip Assign Monitor Widget", mMonitorFrame);
    QWidget* dca = content("Strip Assign DCA Widget", mDCAFrame);
    QWidget* midi = content("Strip Assign MIDI Widget", mMIDIFrame);
    auto* sources = new cTabGroup;
    const std::pair<const char*, QWidget*> tabs[] = {{"Ip", mInputsWidget}, {"FX", fx},   {"Mix", mMixesWidget},
                                                     {"Mon", monitor},      {"DCA", dca}, {"MIDI", midi}};
    for (const auto& tab : tabs)
        sources->AddTab(new cTab(QCoreApplication::translate("cUICommonTr", tab.first, "Tab label"), tab.second));
    sources->SetActiveTab(sources->GetTab(0));
    mUI->mSourceTabWidget->Init(32, 0, cTabWidgetStyles::left_edge_tab_widget_style());
    mUI->mSourceTabWidget->AddTabGroup(sources);
    mUI->mSourceTabWidget->ShowTabGroup(sources);
    mUI->mSourceTabWidget->SetMousePressRedirect(false);

    ApplySwitchStyleByName(mBlockSelectSwitch, "LATCHING_GREY_GREEN");
    mBlockSelectSwitch->SetLabelText(tr("Block Select"));
    mBlockSelectSwitch->setFixedSize(100, cStripDragSourcesFrame::kBlockSelectHeight);
    // Placed by hand and in no layout, so it lies over the source tab widget and stays put while
    // the tabs change beneath it.
    mBlockSelectSwitch->move(624, 20);

    // The short top-edge bank tabs use the title tabs' look until a style of
    // their own exists.
    mUI->mDestinationTabWidget->Init(32, 0, cTabWidgetStyles::title_tab_widget_style());
    mBankTabs = new cTabGroup;
    mUI->mDestinationTabWidget->AddTabGroup(mBankTabs);
    CreateBankTabs();
    mUI->mDestinationTabWidget->SetMousePressRedirect(false);
    // Connected only after CreateBankTabs, so the first display of the tabs is not taken for a
    // bank change. The constructor picks the first bank itself with ShowFirstBank.
    connect(mUI->mDestinationTabWidget, &cTabWidget::TabChanged, this, &cStripAssignmentsForm::TabChanged);

    const char* const layerNames[] = {"A", "B", "C", "D", "E", "F"};
    // The order fixes the layer numbers: A is added first and becomes index 0, F becomes index 5.
    // LayerSelectionChanged takes the radio's index as the layer without converting it.
    cSwitchWidget* const buttons[] = {mUI->mLayerAButton, mUI->mLayerBButton, mUI->mLayerCButton,
                                      mUI->mLayerDButton, mUI->mLayerEButton, mUI->mLayerFButton};
    mLayerRadio = new cRadioButtonContainer(this);
    for (int l = 0; l < 6; ++l) {
        ApplySwitchStyleByName(buttons[l], "LATCHING_GREY_GREEN");
        buttons[l]->SetLabelText(QCoreApplication::translate("cStripAssignmentsForm", layerNames[l], "Layer label"));
        mLayerRadio->AddButton(buttons[l]);
    }
    // The slot has two overloads, so the one that takes only a layer has to be named explicitly.
    connect(mLayerRadio, qOverload<UBYTE>(&cRadioButtonContainer::SelectedButtonChanged), this,
            qOverload<UBYTE>(&cStripAssignmentsForm::LayerSelectionChanged));
    // The driver carries the name under which CreateDynamicAssignments links the radio to the
    // surface's bank switcher.
    mLayerRadioDriver = new cSwitchControlDriverWrapper(mLayerRadio, kLayerRadioName);
}

// Builds a fresh tab widget of tile pages, since the number of pages can change with the
// configuration. The caller passes in its current widget as old and keeps the returned one; frames
// is refilled with the new pages in order.
cTabWidget* cStripAssignmentsForm::CreatePageFrames(const QList<cChannel*>& channels, bool inputs, cTabWidget* old,
                                                    QList<cStripDragSourcesFrame*>& frames, QWidget* holder)
{
    // Deletion waits for the event loop, so the old pages still exist while the new ones are
    // built.
    if (old)
        old->deleteLater();
    auto* pages = new cTabWidget(this);
    if (inputs)
        pages->setObjectName("mInputTabWidget");
    pages->Init(40, 5, cTabWidgetStyles::free_fixed_width_tab_widget_style());
    auto* group = new cTabGroup;
    // The list holds plain pointers, so clearing it deletes no frame.
    frames.clear();
    const int count = StripAssignPages(channels.size());
    for (int i = 0; i < count; ++i) {
        const int k = kTilesPerPage * i;
        auto* frame = new cStripDragSourcesFrame(mFramework, 0, 0, nullptr);
        frame->setObjectName(QString(inputs ? "Inputs Frame %1" : "Mixes Frame: %1").arg(i));
        frames << frame;
        frame->InstallBlockSelectSwitch(mBlockSelectSwitch);
        // A paged frame can be hidden or shown by the outer source tabs as well as by its own page
        // tabs, so it listens to both.
        connect(mUI->mSourceTabWidget, &cTabWidget::TabChanged, frame, &cStripDragSourcesFrame::TabChanged);
        connect(pages, &cTabWidget::TabChanged, frame, &cStripDragSourcesFrame::TabChanged);
        // The last page may be short, but the rounded-up count means a page holds at least one
        // channel, which makes first() and last() valid below.
        const QList<cChannel*> page = channels.mid(k, kTilesPerPage);
        RePopulateFrameWithStrips(page, frame);
        frame->adjustSize();
        // Mix tabs are labelled by position in the list: with k at 0 and 8 channels on the page
        // the label reads 1-8.
        int first = k + 1;
        int last = k + page.size();
        // Input tabs show channel numbers instead, which can differ from list positions when
        // channels are hidden or stereo. Numbers are stored from zero, and a stereo channel at the
        // end covers one more: first 0 and last 22 in stereo give 1-24.
        if (inputs) {
            first = page.first()->GetChannelNumber() + 1;
            last = page.last()->GetChannelNumber() + 1 + (page.last()->IsStereo() ? 1 : 0);
        }
        auto* tab = new cTab(QCoreApplication::translate("cUICommonTr", "%1-%2", "Tab label").arg(first).arg(last), frame);
        tab->setObjectName(QString(inputs ? "Input Channel Range Tab %1" : "Mix Channel Range Tab %1").arg(i));
        group->AddTab(tab);
    }
    // With no channels the group has no tab to make active.
    if (group->GetTab(0))
        group->SetActiveTab(group->GetTab(0));
    pages->AddTabGroup(group);
    pages->SetPaneMargins(0, 0, 0, 0);
    // Before the channel manager has its configuration there is nothing to
    // page through; the next configuration change builds the pages again.
    if (!channels.isEmpty()) {
        pages->ShowTabGroup(group);
        pages->SetMousePressRedirect(false);
    }
    holder->layout()->addWidget(pages);
    return pages;
}

void cStripAssignmentsForm::CreateInputsFrames()
{
    cChannelManager* channels = cUIManagerHolder::Instance()->GetChannelManager();
    // A missing channel manager counts as no channels; InputConfigurationChanged builds the pages
    // again later.
    mInputPageTabs = CreatePageFrames(channels ? channels->GetVisibleInputChannels() : QList<cChannel*>(), true,
                                      mInputPageTabs, mInputFrames, mInputsWidget);
}

void cStripAssignmentsForm::CreateMixFrames()
{
    mMixPageTabs = CreatePageFrames(MixChannels(), false, mMixPageTabs, mMixFrames, mMixesWidget);
}

cStripDragSourcesFrame* cStripAssignmentsForm::CreateSingleFrame(const char* name)
{
    // These frames have no row of page tabs above them, so they ask for a top margin that clears
    // the block select switch, where paged frames pass 0.
    auto* frame = new cStripDragSourcesFrame(mFramework, cStripDragSourcesFrame::TopMarginBelowBlockSelect(), 0, nullptr);
    frame->setObjectName(name);
    frame->InstallBlockSelectSwitch(mBlockSelectSwitch);
    connect(mUI->mSourceTabWidget, &cTabWidget::TabChanged, frame, &cStripDragSourcesFrame::TabChanged);
    return frame;
}

// Replaces the frame's tiles with one per channel, in list order. As the frame is cleared first,
// calling this again for the same channels gives no duplicates.
void cStripAssignmentsForm::RePopulateFrameWithStrips(QList<cChannel*> channels, cStripDragSourcesFrame* frame)
{
    frame->Clear();
    const UBYTE count = UBYTE(channels.size());
    for (int i = 0; i < count; ++i) {
        // Made in the frame that holds it: a tile made on the page and moved
        // there has Qt walk the page's whole focus chain, once per tile.
        auto* tile = new cChannelStripDragSource(channels[i]->GetChannelStripKey(), StripAssignTileSize(), frame);
        tile->setObjectName(QString("Channel Strip Drag Source %1").arg(i));
        mFramework->RegisterSource(tile);
        // Fills row by row: index 0 is the top left, and index kTilesPerRow starts the second row.
        frame->AddStrip(i, tile, i / kTilesPerRow, i % kTilesPerRow);
    }
    frame->FillRemainingSpace(2, kTilesPerRow);
}

// Sends come first, then returns, in one run of tiles. Without a channel manager the frame keeps
// its contents until MixerConfigurationChanged calls again.
void cStripAssignmentsForm::UpdateFxFrame()
{
    cChannelManager* channels = cUIManagerHolder::Instance()->GetChannelManager();
    if (channels)
        RePopulateFrameWithStrips(channels->GetVisibleFXSendChannels() + channels->GetVisibleFXReturnChannels(),
                                  mFxFrame);
}

void cStripAssignmentsForm::UpdateMonitorFrame()
{
    if (cChannelManager* channels = cUIManagerHolder::Instance()->GetChannelManager())
        RePopulateFrameWithStrips(channels->GetVisibleMonitorChannels(), mMonitorFrame);
}

void cStripAssignmentsForm::UpdateDCAFrame()
{
    if (cChannelManager* channels = cUIManagerHolder::Instance()->GetChannelManager())
        RePopulateFrameWithStrips(channels->GetDCAChannels(), mDCAFrame);
}

void cStripAssignmentsForm::UpdateMIDIFrame()
{
    if (cChannelManager* channels = cUIManagerHolder::Instance()->GetChannelManager())
        RePopulateFrameWithStrips(channels->GetMIDIStripChannels(), mMIDIFrame);
}

// A surface whose layout has not been reported has no banks: the group stays
// empty and unshown until it has.
void cStripAssignmentsForm::CreateBankTabs()
{
    const QVector<eBank> banks = mHardware ? mHardware->GetBankList() : QVector<eBank>();
    // CreateBankFrame stores the widget that the tab loop below looks up, so the frames must be
    // made first. The index map records the tab position of each bank, which TabChanged searches
    // the other way round.
    for (int i = 0; i < banks.size(); ++i) {
        CreateBankFrame(banks[i]);
        mBankTabIndex[banks[i]] = i;
    }
    // The label counts positions, not bank values: the first bank listed is Bank 1 whatever its
    // enum value.
    for (int i = 0; i < banks.size(); ++i)
        mBankTabs->AddTab(new cTab(QCoreApplication::translate("cUICommonTr", "Bank %1", "%1:Bank number").arg(i + 1),
                                   mBankWidgets[banks[i]]));
    if (banks.isEmpty())
        return;
    mBankTabs->SetActiveTab(mBankTabs->GetTab(0));
    mUI->mDestinationTabWidget->ShowTabGroup(mBankTabs);
}

// Puts the page in its starting state: layer 0 in each bank, then the first listed bank as the
// current one.
void cStripAssignmentsForm::ShowFirstBank()
{
    // Cleared first, so that BankChanged does not try to take down a link for a bank that was not
    // shown.
    mCurrentBank = kNoBankShown;
    for (const auto& entry : mBankTabIndex)
        LayerSelectionChanged(entry.first, 0);
    if (mHardware && !mHardware->GetBankList().isEmpty())
        BankChanged(mHardware->GetBankList().first());
    // BankChanged has already set the current bank, so its widget follows the button now selected.
    // With no banks the lookup finds no widget and nothing happens.
    LayerSelectionChanged(mCurrentBank, mLayerRadio->GetSelectedButtonIndex());
}

// May be called any number of times: the remembered manager keeps the page from registering twice
// with the same one, and the destructor uses it to unregister.
void cStripAssignmentsForm::ListenToBankSwitcher()
{
    cUIBankSwitcherManager* banks = cUIManagerHolder::Instance()->GetUIBankSwitcherManager();
    if (!banks || banks == mListenedBanks)
        return;
    banks->ListenToBankConfigurationChanges(this);
    mListenedBanks = banks;
}

// Completes the bank part once the surface is known. It is called for new models and for both
// kinds of configuration change, so it must do nothing more once the banks exist.
void cStripAssignmentsForm::SurfaceLayoutReported()
{
    ListenToBankSwitcher();
    // The bank widgets are built once; their presence marks the work as done.
    if (!mBankWidgets.empty())
        return;
    // The discovery object may have been replaced since: take its description again.
    mHardware = nullptr;
    if (cSurfaceDiscoveryObjectBase* surface = cSurfaceDiscovery::Instance()->GetSurfaceDiscoveryObject())
        mHardware = surface->GetRemoteSurfaceHardwareDiscovery();
    // Still no layout: the page stays without banks, and a later call tries again.
    if (!mHardware || mHardware->GetBankList().isEmpty())
        return;
    {
        // The first display of the bank tabs is not a user's tab change.
        const QSignalBlocker quiet(mUI->mDestinationTabWidget);
        CreateBankTabs();
    }
    // The constructor's scaling ran before these widgets existed, so they are scaled here.
    for (const auto& entry : mBankWidgets) {
        cScreenScaling::ScaleWidget(entry.second);
        cScreenScaling::ScaleWidgetUIChildren(entry.second);
    }
    if (cTabBar* bar = mUI->mDestinationTabWidget->GetTabBar())
        bar->UpdateFixedDimension();
    ShowFirstBank();
}

// Builds one bank's six layers with a drop receiver for each strip. The hardware description must
// be set, which holds because CreateBankTabs takes its bank list from it.
void cStripAssignmentsForm::CreateBankFrame(eBank bank)
{
    auto* bankWidget = new cBankWidget(bank, this);
    bankWidget->setObjectName(QString("Bank Widget %1").arg(int(bank)));
    mBankWidgets[bank] = bankWidget;
    cUIBankSwitcherManager* banks = cUIManagerHolder::Instance()->GetUIBankSwitcherManager();
    const int strips = mHardware->GetNumberOfStripsForBank(bank);
    cLayerWidget* next = nullptr;
    // Runs from the last layer down because each layer widget is given the one after it: layer 5
    // gets null, layer 4 gets layer 5, and so on to layer 0.
    for (int layer = 5; layer >= 0; --layer) {
        auto* layerWidget = new cLayerWidget(next, nullptr);
        layerWidget->setObjectName(QString("Strip Assign Layer Widget %1").arg(layer));
        bankWidget->AddLayer(UBYTE(layer), layerWidget);
        for (int s = 0; s < strips; ++s) {
            // Before there is a bank switcher manager to ask, the strip starts with a default key.
            const sChannelStripKey key =
                banks ? banks->GetAssignedChannelStripKey(bank, UBYTE(layer), UBYTE(s)) : sChannelStripKey{};
            auto* receiver = new cChannelStripDropReceiver(bank, UBYTE(layer), UBYTE(s), key, StripAssignTileSize(),
                                                           layerWidget);
            // Numbers run on from layer to layer in steps of 12: layer 2, strip 3 gives 12 * 2 + 3
            // + 1 = 28. They start again in each bank.
            receiver->setObjectName(QString("Channel Strip Drop Receiver %1").arg(12 * layer + s + 1));
            layerWidget->AddStrip(UBYTE(s), receiver);
            // Registered in both roles, so an assigned strip can be dragged away as well as
            // dropped on.
            mFramework->RegisterSource(receiver);
            mFramework->RegisterReceiver(receiver);
        }
        next = layerWidget;
    }
}

void cStripAssignmentsForm::CreateSetupMenuPopup()
{
    const QString title = tr("Strip Assignment Options");
    auto* menu = new cFormContextMenu(QSize(240, 160), this, title, Qt::Vertical, QColor(0, 0, 255, 190).darker(200),
                                      false);
    SetContextMenu(menu);
    menu->SetMenuPanelTitle(title);
    menu->SetHelpTag("StripAssignmentOptions");
    mSyncSwitch = new cSwitchWidget(menu->GetPanel());
    mSyncSwitch->setFixedSize(55, 30);
    ApplySwitchStyleByName(mSyncSwitch, "LATCHING_GREY_GREEN");
    cPreferencesManagerClient* preferences = cUIManagerHolder::Instance()->GetPreferencesManagerClient();
    // Without a preferences client, syncing is off.
    mSyncLayers = preferences && preferences->GetSyncStripAssignsLayersWithSurface();
    // Set before the switch is connected below, so showing the stored value is not handled as a
    // user's change.
    mSyncSwitch->SetState(mSyncLayers ? 1 : 0);
    UpdateLayerLink();
    if (preferences)
        connect(preferences, &cPreferencesManagerClient::SyncStripAssignsLayersWithSurfacePrefChange, this,
                &cStripAssignmentsForm::SetSyncLayersWithSurfacePref, Qt::QueuedConnection);
    connect(mSyncSwitch, &cSwitchWidget::StateChangedSignal, this, &cStripAssignmentsForm::SyncLayersSwitchChanged);
    auto* label = new cLabeledComponent(menu->GetPanel());
    label->Init(tr("Sync Selected\nLayer With Surface"), cTouchScreenFontManager::Instance()->mLabelStyle, mSyncSwitch);
    label->setGeometry(50, 50, 140, 100);
}

// Turns the sync flag into the remove argument: syncing on passes 0 and makes the link, off passes
// 1 and takes it down. With no bank shown there is nothing to link.
void cStripAssignmentsForm::UpdateLayerLink()
{
    if (mCurrentBank != kNoBankShown)
        CreateDynamicAssignments(mSyncLayers ? 0 : 1);
}

// Makes or removes the link between the current bank's switcher on the surface and the layer
// radio. It works on mCurrentBank, so a caller that changes banks must remove the old link before
// it stores the new bank.
void cStripAssignmentsForm::CreateDynamicAssignments(UBYTE remove)
{
    if (mCurrentBank == kNoBankShown || !mHardware)
        return;
    // Kept in a local so that the pointer from constData() stays valid through the call.
    const QByteArray switcher = mHardware->GetBankSwitcherName(mCurrentBank).toLocal8Bit();
    CreateAssignmentsUtility(switcher.constData(), kBankSwitcherLayerParameter, kLayerRadioName, 0x1000, true, remove,
                             1);
}

// A mend: the old link must be down before the radio moves, but the GUI
// thread does not sleep on the builder; the rest of the change runs when the
// builder reports idle, or after a bound (logged).
void cStripAssignmentsForm::BankChanged(eBank bank)
{
    // Uses the bank still stored as current, so it has to stand before the assignment below.
    if (mSyncLayers && mCurrentBank != kNoBankShown)
        CreateDynamicAssignments(1);
    mCurrentBank = bank;
    mBankChangeWait->Request();
}

// Runs after the wait, with the old link down. It reads mCurrentBank only now, so after several
// quick changes the last bank chosen is the one applied.
void cStripAssignmentsForm::FinishBankChange()
{
    cBankWidget* shown = GetBankWidget(mCurrentBank);
    // Each bank widget remembers its own layer, so returning to a bank brings back the layer it
    // was left on. The radio moves before the new link is made.
    if (shown)
        mLayerRadio->SetSelectedButtonIndex(shown->GetSelectedLayer());
    if (mSyncLayers)
        CreateDynamicAssignments(0);
}

// Finds the bank whose recorded tab position matches the index.
void cStripAssignmentsForm::TabChanged(UBYTE Index)
{
    for (const auto& entry : mBankTabIndex)
        if (entry.second == Index) {
            BankChanged(entry.first);
            return;
        }
    // An index with no recorded bank falls back to the bank with value 0.
    BankChanged(eBank(0));
}

// Handles the layer buttons, which act on the bank now shown; the other banks keep their layers.
void cStripAssignmentsForm::LayerSelectionChanged(UBYTE Layer)
{
    LayerSelectionChanged(mCurrentBank, Layer);
}

void cStripAssignmentsForm::LayerSelectionChanged(eBank bank, UBYTE layer)
{
    if (cBankWidget* widget = GetBankWidget(bank))
        widget->LayerSelectionChanged(layer);
}

cBankWidget* cStripAssignmentsForm::GetBankWidget(eBank bank) const
{
    // Uses find because the map's index operator would insert a null entry for an unknown bank,
    // and the loops over mBankWidgets use their entries without a check.
    const auto found = mBankWidgets.find(bank);
    return found == mBankWidgets.end() ? nullptr : found->second;
}

void cStripAssignmentsForm::SyncLayersSwitchChanged(UBYTE State)
{
    // Ends the round trip when the preference sets the switch: SetSyncLayersWithSurfacePref stores
    // the flag first, so a state reported back from the switch equals it and is not written to the
    // preferences again.
    if (bool(State) == mSyncLayers)
        return;
    mSyncLayers = State != 0;
    if (cPreferencesManagerClient* preferences = cUIManagerHolder::Instance()->GetPreferencesManagerClient())
        preferences->SetSyncStripAssignsLayersWithSurface(State);
    UpdateLayerLink();
}

void cStripAssignmentsForm::SetSyncLayersWithSurfacePref(bool SyncLayers)
{
    // Stored before the switch is moved, so SyncLayersSwitchChanged sees no difference and
    // returns.
    mSyncLayers = SyncLayers;
    mSyncSwitch->SetState(SyncLayers ? 1 : 0);
    UpdateLayerLink();
}

// Called by the bank switcher manager this page listens to. It touches no widget and only passes
// the changes on through the queued signal.
void cStripAssignmentsForm::BankConfigurationChanged(QVector<cUIBankSwitcherManager::sUIStripAssignmentEvent> Changes)
{
    emit BankConfigurationChangedSignal(Changes);
}

void cStripAssignmentsForm::BankConfigurationChangedSlot(
    QVector<cUIBankSwitcherManager::sUIStripAssignmentEvent> Changes)
{
    // Events are applied in the order received, each to its own bank's widget; those for a bank
    // without a widget are skipped.
    for (const auto& event : Changes)
        if (cBankWidget* bank = GetBankWidget(event.mBank))
            bank->BankConfigChanged(event);
}

void cStripAssignmentsForm::MixerConfigurationChanged()
{
    // Comes first so that, if the layout is known by now, the banks exist before their layers are
    // updated below.
    SurfaceLayoutReported();
    // Block select is switched off before the source tiles it works on are replaced.
    mBlockSelectSwitch->SetState(0);
    UpdateFxFrame();
    // Mix pages are rebuilt rather than refilled because their number may have changed, while the
    // FX frame above is a single one and keeps its widget.
    CreateMixFrames();
    for (auto& entry : mBankWidgets)
        entry.second->UpdateLayers();
}

// The counterpart for inputs: only the input pages are rebuilt, but the bank layers are updated in
// full because any strip there may show an input.
void cStripAssignmentsForm::InputConfigurationChanged()
{
    SurfaceLayoutReported();
    mBlockSelectSwitch->SetState(0);
    CreateInputsFrames();
    for (auto& entry : mBankWidgets)
        entry.second->UpdateLayers();
}

void cStripAssignmentsForm::SetFormHolder(cFormHolder* holder)
{
    cFormBase::SetFormHolder(holder);
    // The framework is handed over only when there is a holder to take it; a null holder goes to
    // the base class alone.
    if (holder)
        holder->InstallDragAndDropFramework(mFramework);
}
