/*
 * Builds the page at its design size, scales it, then keeps it in step with one side's UI manager
 * through slots. Choices in the layer list and on the layer buttons go to the manager, whose
 * signals come back and redraw the same widgets; comparing with the manager's present value ends
 * that round trip. Source tiles and strips share one drag and drop framework, which must exist
 * before the first frame is made. StripSettingChangedSlot is the one place that makes or updates a
 * strip, at construction, on a manager signal and after a configuration change.
 */
#include "KRX/TouchScreen/Forms/Setup/IPController/IPCtlrStripAssignForm.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/IPController/IPCtlrContinuousControllerSetting.h"
#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/Channel.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/ChannelManager.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/IPCtlrStatusManager.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/IPCtlrUIManager.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "KRX/KRXQtGUIComponents/ChannelStrips/ChannelStripDragSource.h"
#include "KRX/KRXQtGUIComponents/ChannelStrips/IPCtlrChannelStripDropReceiver.h"
#include "KRX/KRXQtGUIComponents/ChannelStrips/LayerWidget.h"
#include "KRX/KRXQtGUIComponents/ChannelStrips/StripDragSourcesFrame.h"
#include "KRX/KRXQtGUIComponents/FormContextMenu.h"
#include "KRX/KRXQtGUIComponents/FormHolder.h"
#include "KRX/KRXQtGUIComponents/ProjectUIUtility.h"
#include "KRX/KRXQtGUIComponents/SwitchStyleByName.h"
#include "KRX/KRXQtGUIComponents/Tab.h"
#include "KRX/KRXQtGUIComponents/TabWidget.h"
#include "KRX/TouchScreen/Core/TouchScreenFontManager.h"
#include "KRX/TouchScreen/Forms/Setup/IPController/IPCtlrMainBackgroundForm.h"
#include "KRX/TouchScreen/Forms/Setup/IPController/IPCtlrQuickSetupOptionsForm.h"
#include "KRX/TouchScreen/Forms/Setup/IPController/IPCtlrReceiverWidget.h"
#include "KRX/TouchScreen/Forms/TabWidgetStyles.h"
#include "QtGUIComponents/QZNetDrivers/ListboxControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/DragAndDropFramework.h"
#include "QtGUIComponents/Widgets/LabeledComponent.h"
#include "QtGUIComponents/Widgets/ListSelectionWidget.h"
#include "QtGUIComponents/Widgets/RadioButtonContainer.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <memory>

namespace IPCtlrStripAssignFormLocal {
// Null while there is no UI manager holder, so callers test the result and then show an empty page
// or leave a frame as it is.
cChannelManager* Channels()
{
    return cUIManagerHolder::HasInstance() ? cUIManagerHolder::Instance()->GetChannelManager() : nullptr;
}
} // namespace IPCtlrStripAssignFormLocal

// All positions here are unscaled design units; the form's constructor scales the finished widgets
// afterwards. Child widgets get their Qt parent here, so this class owns none of them.
void Ui_cIPCtlrStripAssignForm::setupUi(QWidget* form)
{
    if (form->objectName().isEmpty())
        form->setObjectName(QStringLiteral("cIPCtlrStripAssignForm"));
    form->resize(785, 519);
    form->setWindowTitle(QCoreApplication::translate("cIPCtlrStripAssignForm", "Form"));
    mBackgroundFrame = new QWidget(form);
    mBackgroundFrame->setObjectName(QStringLiteral("mBackgroundFrame"));
    mBackgroundFrame->setGeometry(7, 7, 758, 488);
    // Covers the same rectangle as the background frame. It is made later, so Qt stacks it on top
    // and the background form shows behind the controls.
    mMainFrame = new QWidget(form);
    mMainFrame->setObjectName(QStringLiteral("mMainFrame"));
    mMainFrame->setGeometry(7, 7, 758, 488);
    mSourceTabWidget = new cTabWidget(mMainFrame);
    mSourceTabWidget->setObjectName(QStringLiteral("mSourceTabWidget"));
    mSourceTabWidget->setGeometry(7, 37, 744, 316);
    mReceiverPanel = new cStyledPanel(mMainFrame);
    mReceiverPanel->setObjectName(QStringLiteral("mReceiverPanel"));
    mReceiverPanel->setGeometry(7, 358, 744, 125);
    mLayersLabeledComponent = new cLabeledComponent(mReceiverPanel);
    mLayersLabeledComponent->setObjectName(QStringLiteral("mLayersLabeledComponent"));
    mLayersLabeledComponent->setGeometry(420, 30, 130, 60);
    mLayersLabeledComponent->setStyleSheet(QStringLiteral("background-color: rgb(200, 80, 255);"));
    layoutWidget_2 = new QWidget(mReceiverPanel);
    layoutWidget_2->setObjectName(QStringLiteral("layoutWidget_2"));
    layoutWidget_2->setGeometry(590, 0, 138, 121);
    auto* horizontalLayout = new QHBoxLayout(layoutWidget_2);
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout->setSpacing(12);
    for (int column = 0; column < 2; ++column) {
        auto* buttons = new QVBoxLayout;
        buttons->setObjectName(column == 0 ? QStringLiteral("mLayerButtonsLayout") : QStringLiteral("verticalLayout"));
        buttons->setSpacing(7);
        const QMargins margins = buttons->contentsMargins();
        // Only the top margin is cleared; the style's other three margins stay.
        buttons->setContentsMargins(margins.left(), 0, margins.right(), margins.bottom());
        horizontalLayout->addLayout(buttons);
        for (int row = 0; row < 3; ++row) {
            // Layers run down the first column and then the second: column 1, row 0 gives index 3,
            // the button named "mLayer4Button".
            const int i = 3 * column + row;
            auto* button = new cSwitchWidget(layoutWidget_2);
            button->setObjectName(QString("mLayer%1Button").arg(i + 1));
            button->setMinimumSize(60, 30);
            button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
            buttons->addWidget(button);
            mLayerButtons[i] = button;
        }
    }
}

// Edge of a tile in real pixels. The cast cuts the fraction: a factor of 1.3 gives 44.2 and so 44.
int cIPCtlrStripAssignForm::TileSize() { return int(34 * cScreenScaling::GetScalingFactor()); }

// Mix outputs for the "Mix" tab. The list is filtered in place for the mono and stereo FX send
// types, as the FX frame offers the sends.
QList<cChannel*> cIPCtlrStripAssignForm::MixChannels()
{
    cChannelManager* channels = IPCtlrStripAssignFormLocal::Channels();
    if (!channels)
        return {};
    QList<cChannel*> mixes = channels->GetVisibleMixOutputChannels();
    channels->FilterChannelsByType(mixes, eMonoFXSendChannelStrip);
    channels->FilterChannelsByType(mixes, eStereoFXSendChannelStrip);
    return mixes;
}

// The order matters: widgets are built, then scaled, then connected, and only then filled by
// calling the same slots that the manager's signals use. Whatever is made after the two scaling
// calls, such as the receiver widget and the setup menu, has to apply the scaling factor itself.
cIPCtlrStripAssignForm::cIPCtlrStripAssignForm(bool mixRackSide, QWidget* parent)
    : cFormBase(parent), mUi(new Ui_cIPCtlrStripAssignForm), mMixRackSide(mixRackSide)
{
    SetHelpTag("IPCtlrQuickSetup");
    setFocusPolicy(Qt::ClickFocus);
    if (cUIManagerHolder::HasInstance()) {
        mUIManager = cUIManagerHolder::Instance()->GetIPCtlrUIManager(mixRackSide);
        mStatusManager = cUIManagerHolder::Instance()->GetIPCtlrStatusManager(mixRackSide);
    }
    // Without a manager the page still opens, with the members' default type and key.
    if (mUIManager) {
        mSelectedType = mUIManager->GetModel();
        mMixKey = mUIManager->GetMixChannelKey();
    }
    CreateUI();
    cScreenScaling::ScaleWidget(this);
    cScreenScaling::ScaleWidgetUIChildren(this);
    ConnectSignals();
    // On this first call there is no receiver widget yet, so the slot creates it along with its
    // layers and strips.
    SelectionChangedSlot();
    MixChannelChangedSlot(mMixKey);
    // The list is already connected here. Should setting its index report a change, the handler
    // finds the manager's own number and sends nothing back.
    if (mUIManager)
        NumberOfLayersUpdatedSlot(mUIManager->GetNumberOfLayers());
    CreateSetupMenuPopup();
    // Connected last, so that a configuration change finds every frame and the receiver widget in
    // place.
    if (cUIManagerHolder::HasInstance()) {
        connect(cUIManagerHolder::Instance(), &cUIManagerHolder::MixerConfigurationChanged, this,
                &cIPCtlrStripAssignForm::MixerConfigurationChanged);
        connect(cUIManagerHolder::Instance(), &cUIManagerHolder::InputConfigurationChanged, this,
                &cIPCtlrStripAssignForm::InputConfigurationChanged);
    }
}

// The Ui object is a plain class outside Qt's parent tree and needs its own delete. The widgets it
// points to are children of the form and go with it.
cIPCtlrStripAssignForm::~cIPCtlrStripAssignForm() { delete mUi; }

void cIPCtlrStripAssignForm::CreateUI()
{
    mUi->setupUi(this);
    mBackground = new cIPCtlrMainBackgroundForm(mUIManager, mStatusManager, mUi->mBackgroundFrame);
    mFramework = new cDragAndDropFramework(this);
    // The target is the strip the dragged tile overlaps most.
    mFramework->mHoverByPointer = false;
    // Made before the frames, since each frame has this switch installed as it is created.
    mBlockSelectSwitch = new cSwitchWidget(mUi->mMainFrame);
    mBlockSelectSwitch->setObjectName(QStringLiteral("Block Select Mode Switch"));
    mInputPage = new QWidget;
    // CreateRangeFrames adds its tabs through the page's layout, so both pages need one before the
    // frames are made.
    new QHBoxLayout(mInputPage);
    mMixPage = new QWidget;
    new QVBoxLayout(mMixPage);
    CreateInputsFrames();
    CreateFxFrame();
    CreateMixFrames();
    CreateMonitorFrame();
    CreateDCAFrame();
    // Wraps a single frame in a page with 40 units of space above it. Adding the frame to the
    // layout gives it the page as parent; until then it has none.
    auto content = [this](const char* name, cStripDragSourcesFrame* frame) {
        auto* page = new QWidget(this);
        page->setObjectName(QString::fromLatin1(name));
        auto* layout = new QVBoxLayout(page);
        layout->setContentsMargins(0, 40, 0, 0);
        layout->addWidget(frame);
        return page;
    };
    QWidget* fx = content("Strip Assign Fx Widget", mFxFrame);
    QWidget* monitor = content("Strip Assign Monitor Widget", mMonitorFrame);
    QWidget* dca = content("Strip Assign DCA Widget", mDCAFrame);
    auto* sources = new cTabGroup;
    // The labels are translation keys in the shared "cUICommonTr" context, so changing one here
    // also needs its translation changed.
    const std::pair<const char*, QWidget*> tabs[] = {
        {"Ip", mInputPage}, {"FX", fx}, {"Mix", mMixPage}, {"Mon", monitor}, {"DCA", dca}};
    for (const auto& tab : tabs)
        sources->AddTab(new cTab(QCoreApplication::translate("cUICommonTr", tab.first, "Tab label"), tab.second));
    sources->SetActiveTab(sources->GetTab(0));
    mUi->mSourceTabWidget->Init(32, 0, cTabWidgetStyles::left_edge_tab_widget_style());
    mUi->mSourceTabWidget->AddTabGroup(sources);
    mUi->mSourceTabWidget->ShowTabGroup(sources);
    mUi->mSourceTabWidget->SetMousePressRedirect(false);
    ApplySwitchStyleByName(mBlockSelectSwitch, "LATCHING_GREY_GREEN");
    mBlockSelectSwitch->SetLabelText(tr("Block Select"));
    mBlockSelectSwitch->setFixedSize(100, 30);
    // Lies within the rectangle of the source tab widget. As a later sibling it is stacked above
    // the tabs and stays visible whichever tab is open.
    mBlockSelectSwitch->move(624, 59);

    cTouchScreenFontManager* fonts = cTouchScreenFontManager::Instance();
    // A child of the form, not of the main frame, so its position counts from the form's corner.
    // At y 326 it falls within the source tabs, which span 44 to 360 in the same units, and it is
    // drawn over them because it was made after the main frame.
    mMixLine = new cTextDisplay(this);
    mMixLine->setObjectName(QStringLiteral("Mix Line"));
    mMixLine->setGeometry(65, 326, 200, 20);
    mMixLine->SetFontStyle(fonts->mLabelStyle);
    mMixLine->SetAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    mUi->mReceiverPanel->SetStyle("GREY_BLUE_BACKGROUND_SILVER_BORDER", true);
    mLayersList = new cListSelectionWidget(mUi->mLayersLabeledComponent);
    // Its number in the lists' own text style: the selected items' dark text
    // would sit nearly unseen on the field's black.
    mLayersList->Init(this, this, fonts->mListStyle, fonts->mListSelectedStyle, fonts->mListStyle,
                      fonts->mListPopupStyle);
    mLayersList->setFixedSize(130, 35);
    for (int i = 1; i <= kLayers; ++i)
        mLayersList->AddItemLater(QString::number(i), true);
    mLayersList->UpdateList();
    // The list index is one less than the number of layers: 4 layers select index 3.
    // ConnectSignals runs later, so this first setting is not taken for a user's choice.
    mLayersList->SetCurrentIndex(mUIManager ? mUIManager->GetNumberOfLayers() - 1 : 0);
    mUi->mLayersLabeledComponent->Init(tr("Number of Layers"), fonts->mLabelStyle, mLayersList, 2, LABEL_ABOVE);
    // Each side has its own control name, so the two pages' lists are driven separately.
    mLayersListDriver = new cListboxControlDriverWrapper(
        mLayersList->GetUserControl(),
        mMixRackSide ? "IPCtlr StageBox UI Num Layers Select" : "IPCtlr Surface UI Num Layers Select",
        cUIManagerHolder::HasInstance() ? cUIManagerHolder::Instance()->GetExternalControllerManager() : nullptr,
        cListboxControlDriverWrapper::SWITCH_DRIVER);
    mLayerButtons = new cRadioButtonContainer(this);
    for (int i = 0; i < kLayers; ++i) {
        ApplySwitchStyleByName(mUi->mLayerButtons[i], "LATCHING_GREY_GREEN");
        mUi->mLayerButtons[i]->SetLabelText(tr(QByteArray::number(i + 1).constData(), "Layer label"));
        // The container numbers the buttons in the order they are added, so its index serves
        // directly as the zero-based layer.
        mLayerButtons->AddButton(mUi->mLayerButtons[i]);
    }
    connect(mLayerButtons, qOverload<UBYTE>(&cRadioButtonContainer::SelectedButtonChanged), this,
            &cIPCtlrStripAssignForm::LayerButtonPressed);
}

// Without a manager only the list is connected. Its handler tests for the manager again before it
// sends anything.
void cIPCtlrStripAssignForm::ConnectSignals()
{
    using tForm = cIPCtlrStripAssignForm;
    if (mUIManager) {
        connect(mUIManager, &cIPCtlrUIManager::SelectedUnitChanged, this, &tForm::SelectionChangedSlot);
        connect(mUIManager, &cIPCtlrUIManager::NumberOfLayersUpdated, this, &tForm::NumberOfLayersUpdatedSlot);
        connect(mUIManager, &cIPCtlrUIManager::CCSettingChanged, this, &tForm::StripSettingChangedSlot);
        connect(mUIManager, &cIPCtlrUIManager::UILayerChanged, this, &tForm::UILayerChangedSlot);
        connect(mUIManager, &cIPCtlrUIManager::MixChannelChanged, this, &tForm::MixChannelChangedSlot);
    }
    connect(mLayersList, &cListSelectionWidget::CurrentIndexChanged, this, &tForm::NumberOfLayersComboSelectionChanged);
}

// Splits the channels into tabs of up to 32 tiles and returns the new tab widget, which the caller
// stores and passes as old on the next rebuild. It also refills frames, so pointers kept from an
// earlier call must not be used after this one.
cTabWidget* cIPCtlrStripAssignForm::CreateRangeFrames(const QList<cChannel*>& channels, bool inputs, cTabWidget* old,
                                                      QList<cStripDragSourcesFrame*>& frames, QWidget* page)
{
    // deleteLater waits for the event loop, so code still running inside the old tab widget can
    // return first.
    if (old)
        old->deleteLater();
    auto* tabs = new cTabWidget(this);
    tabs->Init(40, 5, cTabWidgetStyles::free_fixed_width_tab_widget_style());
    auto* group = new cTabGroup;
    frames.clear();
    // Rounds up: 40 channels give (40 + 31) / 32 = 2 frames, 32 channels give 1 and an empty list
    // gives none.
    const int count = (channels.size() + kTilesPerFrame - 1) / kTilesPerFrame;
    for (int i = 0; i < count; ++i) {
        const int first = kTilesPerFrame * i;
        auto* frame = new cStripDragSourcesFrame(mFramework, 0, 0, nullptr);
        if (!inputs)
            frame->setObjectName(QString("Mixes Frame: %1").arg(i));
        frames << frame;
        frame->InstallBlockSelectSwitch(mBlockSelectSwitch);
        // A frame hears of changes in both the outer source tabs and its own range tabs, as either
        // can hide it.
        connect(mUi->mSourceTabWidget, &cTabWidget::TabChanged, frame, &cStripDragSourcesFrame::TabChanged);
        connect(tabs, &cTabWidget::TabChanged, frame, &cStripDragSourcesFrame::TabChanged);
        // mid() stops at the end of the list, so with 40 channels the second frame gets the last
        // 8. The range is never empty here, which first() and last() below rely on.
        const QList<cChannel*> range = channels.mid(first, kTilesPerFrame);
        RePopulateFrameWithStrips(range, frame);
        frame->adjustSize();
        // Input tabs count inputs, so a stereo pair covers two numbers.
        int from = first + 1;
        int to = first + range.size();
        if (inputs) {
            // Channel numbers start at zero. A last channel numbered 38 that is stereo gives 38 +
            // 1 + 1 = 40, while a mono one gives 39.
            from = range.first()->GetChannelNumber() + 1;
            to = range.last()->GetChannelNumber() + 1 + (range.last()->IsStereo() ? 1 : 0);
        }
        auto* tab = new cTab(QCoreApplication::translate("cUICommonTr", "%1-%2", "Tab label").arg(from).arg(to), frame);
        if (!inputs)
            tab->setObjectName(QString("Mix Channel Range Tab %1").arg(i));
        group->AddTab(tab);
    }
    // An empty channel list leaves the group without a tab to activate.
    if (group->GetTab(0))
        group->SetActiveTab(group->GetTab(0));
    tabs->AddTabGroup(group);
    if (inputs || !channels.isEmpty())
        tabs->ShowTabGroup(group);
    tabs->SetPaneMargins(0, 0, 0, 0);
    tabs->SetMousePressRedirect(false);
    page->layout()->addWidget(tabs);
    return tabs;
}

void cIPCtlrStripAssignForm::CreateInputsFrames()
{
    cChannelManager* channels = IPCtlrStripAssignFormLocal::Channels();
    mInputTabs = CreateRangeFrames(channels ? channels->GetVisibleInputChannels() : QList<cChannel*>(), true,
                                   mInputTabs, mInputFrames, mInputPage);
}

void cIPCtlrStripAssignForm::CreateMixFrames()
{
    mMixTabs = CreateRangeFrames(MixChannels(), false, mMixTabs, mMixFrames, mMixPage);
}

// For the sources that fit one frame without range tabs. The frame has no parent yet; CreateUI
// puts it into a page.
cStripDragSourcesFrame* cIPCtlrStripAssignForm::CreateSingleFrame(const char* name)
{
    auto* frame = new cStripDragSourcesFrame(mFramework, 15, 0, nullptr);
    frame->setObjectName(QString::fromLatin1(name));
    frame->InstallBlockSelectSwitch(mBlockSelectSwitch);
    connect(mUi->mSourceTabWidget, &cTabWidget::TabChanged, frame, &cStripDragSourcesFrame::TabChanged);
    return frame;
}

void cIPCtlrStripAssignForm::CreateFxFrame()
{
    mFxFrame = CreateSingleFrame("FX Frame");
    UpdateFxFrame();
}

void cIPCtlrStripAssignForm::CreateMonitorFrame()
{
    mMonitorFrame = CreateSingleFrame("Monitor Frame");
    UpdateMonitorFrame();
}

void cIPCtlrStripAssignForm::CreateDCAFrame()
{
    mDCAFrame = CreateSingleFrame("DCA Frame");
    UpdateDCAFrame();
}

// Replaces all tiles of a frame. Each tile carries the channel's key rather than the channel, and
// is registered with the framework so that it can be dragged.
void cIPCtlrStripAssignForm::RePopulateFrameWithStrips(QList<cChannel*> channels, cStripDragSourcesFrame* frame)
{
    frame->Clear();
    const UBYTE count = UBYTE(channels.size());
    for (int i = 0; i < count; ++i) {
        // Made in its frame: moved there from the page, each tile would have Qt
        // walk the page's whole focus chain.
        auto* tile = new cChannelStripDragSource(channels[i]->GetChannelStripKey(), TileSize(), frame);
        mFramework->RegisterSource(tile);
        // Fills row by row: tile 17 goes to row 1, column 1.
        frame->AddStrip(i, tile, i / kTilesPerRow, i % kTilesPerRow);
    }
    // Two rows of 16 are the 32 places of a full frame, so a short range takes up the same grid as
    // a full one.
    frame->FillRemainingSpace(2, kTilesPerRow);
}

// Sends come first, then returns, in one run of tiles. Without a channel manager the frame keeps
// what it has.
void cIPCtlrStripAssignForm::UpdateFxFrame()
{
    if (cChannelManager* channels = IPCtlrStripAssignFormLocal::Channels())
        RePopulateFrameWithStrips(channels->GetVisibleFXSendChannels() + channels->GetVisibleFXReturnChannels(),
                                  mFxFrame);
}

void cIPCtlrStripAssignForm::UpdateMixFrame()
{
    const QList<cChannel*> mixes = MixChannels();
    for (int i = 0; i < mMixFrames.size(); ++i)
        RePopulateFrameWithStrips(mixes.mid(kTilesPerFrame * i, kTilesPerFrame), mMixFrames[i]);
}

// Called once, when the frame is created; neither configuration slot refreshes the monitor tiles.
void cIPCtlrStripAssignForm::UpdateMonitorFrame()
{
    if (cChannelManager* channels = IPCtlrStripAssignFormLocal::Channels())
        RePopulateFrameWithStrips(channels->GetVisibleMonitorChannels(), mMonitorFrame);
}

void cIPCtlrStripAssignForm::UpdateDCAFrame()
{
    if (cChannelManager* channels = IPCtlrStripAssignFormLocal::Channels())
        RePopulateFrameWithStrips(channels->GetDCAChannels(), mDCAFrame);
}

// Needs mStripsPerLayer, so SelectionChangedSlot sets that first. With 0 strips the six layers are
// still made, ready for a controller selected later.
void cIPCtlrStripAssignForm::CreateReceiverFrame()
{
    mReceiverWidget = new cIPCtlrReceiverWidget(this);
    mReceiverWidget->setObjectName(QStringLiteral("IPCtlr Receiver Widget"));
    const QRect panel = mUi->mReceiverPanel->geometry();
    // The panel's geometry counts from the main frame, but the receiver widget is a child of the
    // form, so the corner is mapped. At a factor of 1 it is (14, 365), and the widget sits 12
    // lower at 377.
    const QPoint origin = mUi->mMainFrame->mapTo(this, panel.topLeft());
    mReceiverWidget->move(origin.x(), origin.y() + int(12 * cScreenScaling::GetScalingFactor()));
    cLayerWidget* next = nullptr;
    // Runs from the last layer to the first because each layer widget is given its successor when
    // made; layer 5 has none.
    for (int layer = kLayers - 1; layer >= 0; --layer) {
        auto* layerWidget = new cLayerWidget(next, nullptr);
        layerWidget->setObjectName(QString("IPCtlr Layer Widget %1").arg(layer));
        // Must come before the strips are set: StripSettingChangedSlot finds the layer through the
        // receiver widget and returns if it is not there.
        mReceiverWidget->AddLayer(UBYTE(layer), layerWidget);
        for (UWORD strip = 0; strip < mStripsPerLayer; ++strip)
            StripSettingChangedSlot(UBYTE(layer), strip);
        next = layerWidget;
    }
    UILayerChangedSlot(mUIManager ? mUIManager->GetUILayer() : 0);
}

// Brings one strip in line with the manager's setting and makes its receiver if there is none.
// Strip counts within the layer, from 0 to mStripsPerLayer - 1.
void cIPCtlrStripAssignForm::StripSettingChangedSlot(UBYTE Layer, UWORD Strip)
{
    // A Lumo6 also reports its second rotaries (6 to 11): not strips here.
    if (Strip >= mStripsPerLayer || !mReceiverWidget)
        return;
    cLayerWidget* layerWidget = mReceiverWidget->GetLayerWidget(Layer);
    if (!layerWidget)
        return;
    // Both keys keep their default value if there is no manager or it has no setting for this
    // strip.
    sChannelStripKey channel;
    sChannelStripKey mix;
    if (mUIManager) {
        // The call hands over a copy that this method must free, hence the unique_ptr.
        std::unique_ptr<cIPCtlrContinuousControllerSetting> setting(
            mUIManager->GetSoftContinuousControllerSettingCopy(Layer, Strip));
        if (setting) {
            channel = setting->GetChannelStripKey();
            mix = setting->GetReceiveChannelStripKey();
        }
    }
    // An existing receiver only gets new keys, so it is registered with the framework just once.
    if (auto* existing = qobject_cast<cIPCtlrChannelStripDropReceiver*>(layerWidget->GetReceiver(UBYTE(Strip)))) {
        existing->UpdateChannelKeys(channel, mix);
        return;
    }
    auto* receiver = new cIPCtlrChannelStripDropReceiver(Layer, UBYTE(Strip), channel, mix, mUIManager, TileSize(),
                                                         layerWidget);
    layerWidget->AddStrip(UBYTE(Strip), receiver);
    // A strip is both source and target, which lets it be dragged onto another strip.
    mFramework->RegisterSource(receiver);
    mFramework->RegisterReceiver(receiver);
}

// Reads every strip's setting again after a configuration change. The receivers stay; only their
// keys are set anew.
void cIPCtlrStripAssignForm::UpdateReceiverFrame()
{
    if (mStripsPerLayer == 0)
        return;
    for (int layer = kLayers - 1; layer >= 0; --layer)
        for (UWORD strip = 0; strip < mStripsPerLayer; ++strip)
            StripSettingChangedSlot(UBYTE(layer), strip);
}

// The framework forgets its drop targets before the layers remove the strips. The receiver widget
// must exist, which the only caller has checked.
void cIPCtlrStripAssignForm::DeleteReceiverFrameStrips()
{
    mFramework->ClearReceivers();
    for (int layer = 0; layer < kLayers; ++layer)
        if (cLayerWidget* layerWidget = mReceiverWidget->GetLayerWidget(UBYTE(layer)))
            layerWidget->RemoveStrips();
}

void cIPCtlrStripAssignForm::SelectionChangedSlot()
{
    mSelectedType = mUIManager ? mUIManager->GetModel() : eIPControllerManagerType(2);
    // Lumo8 has 8 strips and Lumo6 has 6. For other types 0 makes StripSettingChangedSlot turn
    // down every strip.
    mStripsPerLayer = mSelectedType == eIPControllerLumo8 ? 8 : mSelectedType == eIPControllerLumo6 ? 6 : 0;
    if (!mReceiverWidget) {
        CreateReceiverFrame();
        return;
    }
    // The strips come back as the manager reports the new controller's settings.
    DeleteReceiverFrameStrips();
}

// The manager's number is a count from 1, not an index. More than six layers are logged and change
// nothing.
void cIPCtlrStripAssignForm::NumberOfLayersUpdatedSlot(UBYTE NewNumberOfLayers)
{
    if (NewNumberOfLayers > kLayers) {
        QZ_ERROR("NumLayers %d out of range", int(NewNumberOfLayers));
        return;
    }
    if (NewNumberOfLayers > 0)
        mLayersList->SetCurrentIndex(NewNumberOfLayers - 1);
    // With 4 layers, buttons 0 to 3 are enabled and 4 and 5 are disabled.
    for (int i = 0; i < kLayers; ++i)
        mUi->mLayerButtons[i]->setEnabled(i < NewNumberOfLayers);
    // The shown layer may have just gone: with layer index 5 shown and 4 layers left, the page
    // asks for layer 0.
    if (mUIManager && mUIManager->GetUILayer() >= NewNumberOfLayers)
        mUIManager->UILayerChange(0);
}

// Index 3 means 4 layers. The manager is told only of a different number, so a change that came
// from it is not sent back.
void cIPCtlrStripAssignForm::NumberOfLayersComboSelectionChanged(int Index)
{
    const UBYTE layers = UBYTE(Index + 1);
    if (layers > kLayers) {
        QZ_ERROR("Selected Number of Layers %d is out of range", int(layers));
        return;
    }
    if (mUIManager && layers != mUIManager->GetNumberOfLayers())
        mUIManager->SetNumberOfLayers(layers);
}

// Shows the layer at once and then tells the manager, unless it is already on that layer. This
// also stops a repeat when the manager's own change sets the button.
void cIPCtlrStripAssignForm::LayerButtonPressed(UBYTE Layer)
{
    if (mReceiverWidget)
        mReceiverWidget->LayerSelectionChanged(Layer);
    mLayerButtons->SetSelectedButtonIndex(Layer);
    if (mUIManager && Layer != mUIManager->GetUILayer())
        mUIManager->UILayerChange(Layer);
}

// The manager's side of a layer change: it updates the button and the strips but does not call the
// manager.
void cIPCtlrStripAssignForm::UILayerChangedSlot(UBYTE LayerIndex)
{
    mLayerButtons->SetSelectedButtonIndex(LayerIndex);
    if (mReceiverWidget)
        mReceiverWidget->LayerSelectionChanged(LayerIndex);
}

void cIPCtlrStripAssignForm::MixChannelChangedSlot(sChannelStripKey MixKey)
{
    // The pointer turns null if the channel has been deleted, and Qt has then dropped the
    // connection already.
    if (mMixChannel)
        disconnect(static_cast<cChannel*>(mMixChannel.data()), &cChannel::ChannelNameChanged, this,
                   &cIPCtlrStripAssignForm::MixChannelNameChangedSlot);
    // An empty key stands for main channel 0, but only for the lookup.
    const sChannelStripKey lookup =
        MixKey.mType == eNoChannelStrip && MixKey.mNumber == 0 ? sChannelStripKey(eMainChannelStrip, 0) : MixKey;
    cChannelManager* channels = IPCtlrStripAssignFormLocal::Channels();
    cChannel* channel = channels ? channels->GetChannel(lookup) : nullptr;
    mMixChannel = channel;
    if (channel) {
        connect(channel, &cChannel::ChannelNameChanged, this, &cIPCtlrStripAssignForm::MixChannelNameChangedSlot);
        // Called directly to show the present name, since the signal comes only with the next
        // change.
        MixChannelNameChangedSlot(channel->GetName(), channel);
    } else {
        mMixLine->SetText(QString());
    }
    // Keeps the key as given, not the main channel put in for an empty one, so the next
    // configuration change looks it up in the same way.
    mMixKey = MixKey;
}

// A name that is only a number says little, so the channel type is written before it. The number
// shown then comes from the key, not the name: key number 2 shows as 3. A name such as "Drums 1"
// is shown unchanged.
void cIPCtlrStripAssignForm::MixChannelNameChangedSlot(QString NewName, cChannel* Channel)
{
    if (!Channel) {
        mMixLine->SetText(QString());
        return;
    }
    bool number = false;
    NewName.toInt(&number);
    if (number) {
        const sChannelStripKey key = Channel->GetChannelStripKey();
        mMixLine->SetText(tr("Mix:  ") + cProjectUIUtility::GetChannelTypeFullName(key.mType, true) + " " +
                          QString::number(int(key.mNumber) + 1));
    } else {
        mMixLine->SetText(tr("Mix:  ") + NewName);
    }
}

// The mix tabs are built anew because the number of ranges may differ, while the FX tiles are
// refilled in their one frame. The mix key is passed again since its channel object may have been
// replaced.
void cIPCtlrStripAssignForm::MixerConfigurationChanged()
{
    // Block selection is reset before the tiles it could apply to are replaced.
    mBlockSelectSwitch->SetState(0);
    UpdateFxFrame();
    CreateMixFrames();
    UpdateReceiverFrame();
    MixChannelChangedSlot(mMixKey);
}

// Only the input tabs depend on this change; the strips are read again because they may show
// inputs.
void cIPCtlrStripAssignForm::InputConfigurationChanged()
{
    mBlockSelectSwitch->SetState(0);
    CreateInputsFrames();
    UpdateReceiverFrame();
}

// Dragging also needs the framework installed in the holder. A null holder is passed on to the
// base class and nothing else happens.
void cIPCtlrStripAssignForm::SetFormHolder(cFormHolder* holder)
{
    cFormBase::SetFormHolder(holder);
    if (holder)
        holder->InstallDragAndDropFramework(mFramework);
}

void cIPCtlrStripAssignForm::CreateSetupMenuPopup()
{
    const double s = cScreenScaling::GetScalingFactor();
    // Made after the constructor's scaling, so it is scaled here: a factor of 1.5 gives 845 by
    // 711. Menu and form share this size.
    const QSize size(qRound(563 * s), qRound(474 * s));
    const QString title = tr("Quick Setup Options");
    auto* menu = new cFormContextMenu(size, this, title, Qt::Vertical, QColor(0, 0, 255, 190).darker(200), false);
    SetContextMenu(menu);
    menu->SetMenuPanelTitle(title);
    menu->SetHelpTag("QuickSetupOptions");
    mQuickSetupOptions = new cIPCtlrQuickSetupOptionsForm(mMixRackSide, menu->GetPanel());
    mQuickSetupOptions->setFixedSize(size);
    AddChildForm(mQuickSetupOptions);
    menu->SetCloseInterface(mQuickSetupOptions);
    // Closing works both ways: the form can ask the menu to close, and the menu tells the form
    // once it has closed, whatever closed it.
    connect(mQuickSetupOptions, &cIPCtlrQuickSetupOptionsForm::RequestClose, menu,
            qOverload<>(&cFormContextMenu::ExternalCloseRequest));
    connect(menu, &cFormContextMenu::Closed, mQuickSetupOptions, &cIPCtlrQuickSetupOptionsForm::HasBeenClosed);
}
