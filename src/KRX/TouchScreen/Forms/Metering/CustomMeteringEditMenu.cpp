/*
 * Builds the page editor's widgets and keeps three things in step: the source palettes, the
 * editable layout and the page the client holds. A strip travels from a palette into the layout by
 * drag through the framework or by a tap, and ValidateState then compares the layout with the
 * stored page to set the buttons and the hint. A save leaves as RequestSaveChanges and its result
 * returns as CustomMeteringChanged, both over queued connections, so the stored page lags behind
 * the layout for a moment. Palette sources must leave the framework before their widgets go, which
 * is why refills and the destructor go through ClearFrame.
 */
#include "KRX/TouchScreen/Forms/Metering/CustomMeteringEditMenu.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/Channel.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/ChannelManager.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/FXRack.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/FXUnit.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "KRX/KRXQtGUIComponents/ButtonDetail.h"
#include "KRX/KRXQtGUIComponents/ChannelStrips/ChannelStripDragSource.h"
#include "KRX/KRXQtGUIComponents/ChannelStrips/ChannelStripWidget.h"
#include "KRX/KRXQtGUIComponents/ChannelStrips/MeterStripDropReceiver.h"
#include "KRX/KRXQtGUIComponents/ChannelStrips/StripDragSourcesFrame.h"
#include "KRX/KRXQtGUIComponents/PopupMessage.h"
#include "KRX/KRXQtGUIComponents/SwitchStyleByName.h"
#include "KRX/KRXQtGUIComponents/Tab.h"
#include "KRX/KRXQtGUIComponents/TabWidget.h"
#include "KRX/TouchScreen/Core/TouchScreenFontManager.h"
#include "KRX/TouchScreen/Forms/Metering/MixMeteringForm.h"
#include "KRX/TouchScreen/Forms/TabWidgetStyles.h"
#include "QtGUIComponents/Widgets/DragAndDropFramework.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/LabeledComponent.h"
#include "QtGUIComponents/Widgets/LayeredWidgetLayout.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

QString CustomEditCommon(const char* text, const char* comment)
{
    return QCoreApplication::translate("cUICommonTr", text, comment);
}

// A stored page without rows and a layout of one row without strips are the
// same page, as are a stored empty row and a layout without rows.
bool CustomPagesMatch(const tCustomMeterSet& stored, const tCustomMeterSet& shown)
{
    if (stored == shown)
        return true;
    if (stored.isEmpty() && shown.size() == 1 && shown.first().isEmpty())
        return true;
    return stored.size() == 1 && stored.first().isEmpty() && shown.isEmpty();
}

} // namespace

// Geometry here is in unscaled design units of 920 by 595. The constructor scales the tree later,
// so a value already multiplied by the scaling factor does not belong here.
void Ui_cCustomMeteringEditMenu::setupUi(QWidget* menu)
{
    if (menu->objectName().isEmpty())
        menu->setObjectName("cCustomMeteringEditMenu");
    menu->resize(920, 595);
    mBasePanel = new cStyledPanel(menu);
    mBasePanel->setObjectName("mBasePanel");
    mBasePanel->setGeometry(0, 0, 920, 595);
    auto* bands = new QVBoxLayout(mBasePanel);
    bands->setSpacing(6);
    bands->setContentsMargins(5, 3, 5, 8);

    auto* top = new QHBoxLayout;
    top->addStretch();
    mCloseButton = new cSwitchWidget(mBasePanel);
    mCloseButton->setObjectName("mCloseButton");
    mCloseButton->setMinimumSize(55, 30);
    top->addWidget(mCloseButton);
    bands->addLayout(top);

    auto* sources = new QHBoxLayout;
    sources->setObjectName("mSourceLayout");
    sources->setSpacing(12);
    sources->setContentsMargins(90, 0, 90, 0);
    mSourceTabWidget = new cTabWidget(mBasePanel);
    mSourceTabWidget->setObjectName("mSourceTabWidget");
    mSourceTabWidget->setMinimumSize(683, 273);
    sources->addWidget(mSourceTabWidget);
    mExtrasPanel = new cStyledPanel(mBasePanel);
    mExtrasPanel->setObjectName("mExtrasPanel");
    mExtrasPanel->setMinimumWidth(41);
    auto* extras = new QVBoxLayout(mExtrasPanel);
    extras->setContentsMargins(0, 0, 0, 0);
    mExtrasWidget = new cStripDragSourcesFrame(mExtrasPanel);
    mExtrasWidget->setObjectName("mExtrasWidget");
    mExtrasWidget->setMinimumSize(41, 88);
    extras->addWidget(mExtrasWidget);
    sources->addWidget(mExtrasPanel);
    bands->addLayout(sources);

    mDestinationPanel = new cStyledPanel(mBasePanel);
    mDestinationPanel->setObjectName("mDestinationPanel");
    mDestinationPanel->setMinimumSize(906, 230);
    mDestinationPanelLayout = new QVBoxLayout(mDestinationPanel);
    mDestinationPanelLayout->setObjectName("mDestinationPanelLayout");
    mDestinationPanelLayout->setSpacing(5);
    mDestinationPanelLayout->setContentsMargins(4, 4, 4, 4);
    // The stretch of 1 gives this panel the spare height; the bands above and below have none.
    bands->addWidget(mDestinationPanel, 1);

    auto* bottom = new QHBoxLayout;
    // The blank widget balances the row buttons at the right. Its 174 is their width with the
    // spacing of 6 inherited from the outer layout, 84 + 6 + 84, and equal stretches on the three
    // parts keep Apply and Discard in the centre.
    auto* empty = new QWidget(mBasePanel);
    empty->setMinimumWidth(174);
    bottom->addWidget(empty, 1);
    auto* middle = new QHBoxLayout;
    middle->setSpacing(20);
    auto button = [&](const char* name, int width) {
        auto* made = new cSwitchWidget(mBasePanel);
        made->setObjectName(name);
        made->setFixedSize(width, 30);
        return made;
    };
    mApplyButton = button("mApplyButton", 100);
    mResetButton = button("mResetButton", 100);
    middle->addStretch();
    middle->addWidget(mApplyButton);
    middle->addWidget(mResetButton);
    middle->addStretch();
    bottom->addLayout(middle, 1);
    auto* right = new QHBoxLayout;
    mAddRowButton = button("mAddRowButton", 84);
    mRemoveRowButton = button("mRemoveRowButton", 84);
    right->addStretch();
    right->addWidget(mAddRowButton);
    right->addWidget(mRemoveRowButton);
    bottom->addLayout(right, 1);
    bands->addLayout(bottom);
}

cCustomMeteringEditMenu::cCustomMeteringEditMenu(UBYTE CustomViewIndex, QWidget* parent)
    : cFormBase(parent), mUI(new Ui_cCustomMeteringEditMenu), mCustomViewIndex(CustomViewIndex)
{
    mUI->setupUi(this);
    SetHelpTag("CustomMetersSetup");
    // CreateUI comes before the scaling calls, so the widgets it makes exist when the tree is
    // scaled.
    CreateUI();
    cScreenScaling::ScaleWidget(this);
    cScreenScaling::ScaleWidgetUIChildren(this);
    // The layered layout was created with the design rectangle, so it has to take the form's
    // rectangle again after scaling. The popup below likewise reads width and height only now.
    mLayeredLayout->setGeometry(rect());

    mUnsavedChangesPopup =
        new cPopupMessage(this, tr("Unsaved Changes"), tr("Apply/Discard alterations or press Cancel to return."),
                          POPUP_BUTTONS_APPLY_DISCARD_CANCEL, eMessageIcon(-1), true, true);
    mUnsavedChangesPopup->SetScreenDimensions(width(), height());

    setAcceptDrops(true);
    // Loads the page by a direct call, since the connection made below only brings later changes.
    // Without a client the stored page is empty, nothing is connected, and a save request reaches
    // nobody.
    CustomMeteringChanged(StoredPage(), mCustomViewIndex);
    if (cCustomMeteringManagerClient* client = cUIManagerHolder::Instance()->GetCustomMeteringManagerClient()) {
        // A queued connection copies the rows when the signal is emitted, so edits made before the
        // client's slot runs do not alter what is saved.
        connect(this, &cCustomMeteringEditMenu::RequestSaveChanges, client,
                &cCustomMeteringManagerClient::SetCustomMetering, Qt::QueuedConnection);
        connect(client, &cCustomMeteringManagerClient::CustomMeteringChanged, this,
                &cCustomMeteringEditMenu::CustomMeteringChanged, Qt::QueuedConnection);
    }
    ValidateState();
    // Queued, so the comparison runs from the event loop after the layout has finished its change,
    // not in the middle of it.
    connect(mStripLayout, &cStripLayoutWidget::StateChanged, this, &cCustomMeteringEditMenu::ValidateState,
            Qt::QueuedConnection);
}

cCustomMeteringEditMenu::~cCustomMeteringEditMenu()
{
    // The places and palettes leave the framework while it still exists: the
    // layered layout may have made the framework the older child.
    delete mStripLayout;
    mStripLayout = nullptr;
    for (cStripDragSourcesFrame* frame : mInputFrames + mMixFrames + QList<cStripDragSourcesFrame*>{mFxFrame})
        ClearFrame(frame);
    // Frees only the struct of pointers. The widgets belong to the Qt parent tree and go with it,
    // so nothing may reach them through mUI after this.
    delete mUI;
}

// Reads the client afresh on each call. A missing client gives an empty set, which
// CustomPagesMatch treats as equal to one empty row, so an untouched editor then has no unsaved
// changes.
tCustomMeterSet cCustomMeteringEditMenu::StoredPage() const
{
    cCustomMeteringManagerClient* client = cUIManagerHolder::Instance()->GetCustomMeteringManagerClient();
    return client ? client->GetCustomMetering(mCustomViewIndex) : tCustomMeterSet();
}

// The order matters: the layered layout goes into the framework, the framework into the strip
// layout and palettes, and the pages must exist before the functions that fill them run.
void cCustomMeteringEditMenu::CreateUI()
{
    const cTouchScreenFontManager* fonts = cTouchScreenFontManager::Instance();
    const double scale = cScreenScaling::GetScalingFactor();
    ApplySwitchStyleByName(mUI->mCloseButton, "MOMENTARY_RED");
    mUI->mCloseButton->SetLabelText(CustomEditCommon("Close", "Button label"));
    connect(mUI->mCloseButton, &cSwitchWidget::Released, this, &cCustomMeteringEditMenu::Close);

    mLayeredLayout = new cLayeredWidgetLayout(QRect(0, 0, 920, 595), this);
    mLayeredLayout->SetBaseWidget(mUI->mBasePanel);
    mFramework = new cDragAndDropFramework(this);
    mFramework->SetLayeredWidgetLayout(mLayeredLayout);

    mUI->mDestinationPanel->SetStyle("INSET");
    mStripLayout = new cStripLayoutWidget(mFramework, mUI->mDestinationPanel);
    mUI->mDestinationPanelLayout->addWidget(mStripLayout);

    auto* icon = new cImageWidget;
    icon->setFixedSize(50, 50);
    icon->SetIcon("DROP_HERE", cImageWidget::STRETCHED);
    // No layout manages the hint. It floats over the base panel, and ValidateState places it and
    // decides when it shows.
    mDragHereHint = new cLabeledComponent(mUI->mBasePanel);
    mDragHereHint->setObjectName("mDragHereHint");
    mDragHereHint->Init(tr("Drag here"), fonts->mLabelStyle, icon, 2, LABEL_BELOW);
    mDragHereHint->setFixedSize(100, 78);
    mDragHereHint->hide();

    auto styleButton = [&](cSwitchWidget* button, const char* style, const QString& label) {
        ApplySwitchStyleByName(button, style);
        button->SetLabelText(label);
    };
    styleButton(mUI->mRemoveRowButton, "MOMENTARY_DEFAULT", tr("Remove Row"));
    // Slots run in the order they were connected: the row is removed first and ValidateState then
    // compares the result. Swapping the two connections would check the layout as it was before.
    // Add Row relies on the same order.
    connect(mUI->mRemoveRowButton, &cSwitchWidget::Released, mStripLayout,
            QOverload<>::of(&cStripLayoutWidget::DeleteLastRow));
    connect(mUI->mRemoveRowButton, &cSwitchWidget::Released, this, &cCustomMeteringEditMenu::ValidateState);
    connect(mStripLayout, &cStripLayoutWidget::CanRemoveRowChanged, mUI->mRemoveRowButton, &QWidget::setEnabled);
    // The signal only covers later changes, so the starting state is read by hand.
    mUI->mRemoveRowButton->setEnabled(mStripLayout->CanRemoveRow());
    styleButton(mUI->mAddRowButton, "MOMENTARY_DEFAULT", tr("Add Row"));
    connect(mUI->mAddRowButton, &cSwitchWidget::Released, mStripLayout, QOverload<>::of(&cStripLayoutWidget::AddRow));
    connect(mUI->mAddRowButton, &cSwitchWidget::Released, this, &cCustomMeteringEditMenu::ValidateState);
    connect(mStripLayout, &cStripLayoutWidget::AtMaxNumberOfRows, mUI->mAddRowButton, &QWidget::setDisabled);
    styleButton(mUI->mApplyButton, "MOMENTARY_GREEN", CustomEditCommon("Apply", "Button label"));
    connect(mUI->mApplyButton, &cSwitchWidget::Released, this, &cCustomMeteringEditMenu::Apply);
    // The code calls this action Reset, but the user sees it as Discard.
    styleButton(mUI->mResetButton, "MOMENTARY_RED", CustomEditCommon("Discard", "Button label"));
    connect(mUI->mResetButton, &cSwitchWidget::Released, this, &cCustomMeteringEditMenu::Reset);

    mUI->mExtrasPanel->SetStyle("INSET");
    // The spacer depends on no channel or configuration, so it is made and registered once here
    // and takes no part in the palette rebuilds.
    auto* blank = new cChannelStripDragSource(sChannelStripKey(), int(scale * 27), mUI->mExtrasWidget);
    connect(blank, &cChannelStripDragSource::MouseClicked, this, &cCustomMeteringEditMenu::SourceStripClicked);
    mUI->mExtrasWidget->AddStrip(0, blank, 0, 0);
    mUI->mExtrasWidget->FillRemainingSpace(3, 1);
    mFramework->RegisterSource(blank);

    // The page needs a layout from the start because MakeFrameTabs adds its tab widget through
    // Page->layout(). The input and mix pages stay for the life of the form while their inner tabs
    // are replaced.
    auto makePage = [&]() {
        auto* page = new QWidget;
        auto* layout = new QHBoxLayout(page);
        layout->setContentsMargins(10, 9, 0, 0);
        return page;
    };
    mInputPage = makePage();
    CreateInputFrames();
    auto* fxPage = new QWidget;
    auto* fxLayout = new QHBoxLayout(fxPage);
    // The FX page holds a single frame that is refilled in place, without inner tabs. It must
    // exist before UpdateFxFrame, which passes it on to be filled.
    mFxFrame = new cStripDragSourcesFrame(mFramework, 0, 0, fxPage);
    mFxFrame->setObjectName("FX Frame");
    UpdateFxFrame();
    fxLayout->addWidget(mFxFrame, 0, Qt::AlignVCenter);
    mMixPage = makePage();
    CreateMixMonitorFrames();

    mUI->mSourceTabWidget->Init(35, 0, cTabWidgetStyles::left_edge_tab_widget_style());
    auto* group = new cTabGroup;
    group->AddTab(new cTab(CustomEditCommon("Ip", "Tab label"), mInputPage));
    group->AddTab(new cTab(CustomEditCommon("FX", "Tab label"), fxPage));
    group->AddTab(new cTab(CustomEditCommon("Mix/PAFL", "Tab label"), mMixPage));
    mUI->mSourceTabWidget->AddTabGroup(group);
    mUI->mSourceTabWidget->ShowTabGroup(group);

    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    // Connected last, since the handlers rebuild palettes and reload the layout and so need all of
    // the above in place.
    connect(holder, &cUIManagerHolder::MixerConfigurationChanged, this,
            &cCustomMeteringEditMenu::MixerConfigurationChanged);
    connect(holder, &cUIManagerHolder::InputConfigurationChanged, this,
            &cCustomMeteringEditMenu::InputConfigurationChanged);
}

// Unregistering comes first because Clear drops the sources, and the framework would otherwise
// keep pointers to them. A null frame is accepted and ignored.
void cCustomMeteringEditMenu::ClearFrame(cStripDragSourcesFrame* Frame)
{
    if (!Frame)
        return;
    for (cChannelStripDragSource* source : Frame->GetStrips())
        mFramework->UnRegisterSource(source);
    Frame->Clear();
}

// Replaces a frame's content with one source per channel, filled row by row. The channel pointers
// must not be null and StripsPerRow must not be zero, as it is used as a divisor.
void cCustomMeteringEditMenu::PopulateFrame(QList<cChannel*> Channels, UWORD StripsPerRow,
                                            cStripDragSourcesFrame* Frame)
{
    ClearFrame(Frame);
    const double scale = cScreenScaling::GetScalingFactor();
    cFXRack* rack = cUIManagerHolder::Instance()->GetFXRack();
    for (int i = 0; i < Channels.size(); ++i) {
        cChannel* channel = Channels[i];
        auto* source = new cChannelStripDragSource(channel->GetChannelStripKey(), int(scale * 27), Frame);
        connect(source, &cChannelStripDragSource::MouseClicked, this, &cCustomMeteringEditMenu::SourceStripClicked);
        // With 16 to a row, channel 17 lands at 17 / 16 = row 1, 17 % 16 = column 1.
        Frame->AddStrip(i, source, i / StripsPerRow, i % StripsPerRow);
        mFramework->RegisterSource(source);
        const bool send = channel->IsFXSend();
        if ((send || channel->IsFXReturnKind()) && rack) {
            if (cFXUnit* unit = rack->GetFXUnit(channel->GetFXUnitNumber())) {
                // An FX strip starts with the visibility its unit reports and follows the unit's
                // signal afterwards. The source is the receiver, so the connection ends when the
                // source is deleted. With no rack or no such unit, the strip's visibility is left
                // alone.
                source->setVisible(send ? unit->IsFXSendShort() : unit->IsFXReturnShort());
                connect(unit, send ? &cFXUnit::FXSendIsShort : &cFXUnit::FXReturnIsShort, source, &QWidget::setVisible);
            }
        }
    }
    // 16 by 2 places is one full palette frame of kStripsPerFrame strips.
    Frame->FillRemainingSpace(16, 2);
}

cTabWidget* cCustomMeteringEditMenu::MakeFrameTabs(const QList<cChannel*>& Channels, const char* NameFormat,
                                                   bool ChannelNumbers, QList<cStripDragSourcesFrame*>& Frames,
                                                   QWidget* Page)
{
    // The old frames still exist here, because the callers only schedule the old tab widget for
    // deletion. Their sources are unregistered now and the list is emptied, so no pointer is left
    // to a frame that goes with that widget.
    for (cStripDragSourcesFrame* frame : Frames)
        ClearFrame(frame);
    Frames.clear();
    auto* tabs = new cTabWidget(Page);
    tabs->Init(35, 5, cTabWidgetStyles::free_fixed_width_tab_widget_style());
    auto* group = new cTabGroup;
    const int n = Channels.size();
    // With 40 channels, i = 0 covers indexes 0 to 31 and i = 1 covers 32 to 39, as last is min(64,
    // 40) - 1. With no channels the loop makes no frame and the tab widget stays empty.
    for (int i = 0; i * kStripsPerFrame < n; ++i) {
        const int first = i * kStripsPerFrame;
        const int last = std::min(first + kStripsPerFrame, n) - 1;
        auto* frame = new cStripDragSourcesFrame(mFramework, 0, 0);
        frame->setObjectName(QString(NameFormat).arg(i));
        PopulateFrame(Channels.mid(first, last - first + 1), kStripsPerPaletteRow, frame);
        Frames.append(frame);
        // Channel numbers count from zero, hence the + 1. With ChannelNumbers the label follows
        // the channels themselves: a frame starting with channel number 40 reads from 41, wherever
        // it stands in the list. Otherwise it counts positions, so the second frame of 40 channels
        // reads 33-40.
        const int from = ChannelNumbers ? Channels[first]->GetChannelNumberInt() + 1 : first + 1;
        const int to = ChannelNumbers ? Channels[last]->GetChannelNumberInt() + 1 : last + 1;
        group->AddTab(new cTab(tr("%1-%2", "Tab label").arg(from).arg(to), frame));
    }
    tabs->AddTabGroup(group);
    tabs->SetPaneMargins(0, 0, 0, 0);
    // An empty group is added but not shown, as it has no tab to select.
    if (!group->GetTabs().isEmpty())
        tabs->ShowTabGroup(group);
    Page->layout()->addWidget(tabs);
    return tabs;
}

void cCustomMeteringEditMenu::CreateInputFrames()
{
    // deleteLater rather than delete: the widget lives until control returns to the event loop,
    // which MakeFrameTabs needs in order to unregister the sources in the old frames.
    if (mInputTabWidget)
        mInputTabWidget->deleteLater();
    cChannelManager* manager = cUIManagerHolder::Instance()->GetChannelManager();
    mInputTabWidget = MakeFrameTabs(manager ? manager->GetVisibleInputChannels() : QList<cChannel*>(),
                                    "Inputs Frame %1", true, mInputFrames, mInputPage);
}

void cCustomMeteringEditMenu::CreateMixMonitorFrames()
{
    if (mMixTabWidget)
        mMixTabWidget->deleteLater();
    QList<cChannel*> channels = cMixMeteringForm::MeteredMixChannels();
    if (cChannelManager* manager = cUIManagerHolder::Instance()->GetChannelManager())
        channels += manager->GetVisibleMonitorChannels();
    // Mixes and monitors share one list, so the tabs are labelled by position in it and not by
    // channel number.
    mMixTabWidget = MakeFrameTabs(channels, "Mixes Frame %1", false, mMixFrames, mMixPage);
}

void cCustomMeteringEditMenu::CreateFxFrame()
{
    UpdateFxFrame();
}

// Sends come first and returns follow without a break: after 10 sends, the first return sits in
// row 0, column 10. It keeps its place in the grid even while it is hidden.
void cCustomMeteringEditMenu::UpdateFxFrame()
{
    cChannelManager* channels = cUIManagerHolder::Instance()->GetChannelManager();
    PopulateFrame(channels ? channels->GetVisibleFXSendChannels() + channels->GetVisibleFXReturnChannels()
                           : QList<cChannel*>(),
                  kStripsPerPaletteRow, mFxFrame);
}

void cCustomMeteringEditMenu::SourceStripClicked()
{
    // sender() is set only while a signal is being delivered, so a direct call of this slot does
    // nothing.
    auto* source = qobject_cast<cChannelStripDragSource*>(sender());
    if (!source)
        return;
    // A tap fills the place the layout names as its last empty one, through the receiver's own
    // DropAction. When there is none, the tap is ignored.
    if (cMeterStripDropReceiver* last = mStripLayout->GetLastEmptyReceiver())
        last->DropAction(source);
}

// There is no flag for unsaved changes. The layout is compared with the stored page each time, so
// an edit undone by hand makes the editor closable again.
bool cCustomMeteringEditMenu::CanClose()
{
    return CustomPagesMatch(StoredPage(), mStripLayout->GetAllRepresentedChannels());
}

void cCustomMeteringEditMenu::ValidateState()
{
    const bool unsaved = !CanClose();
    mUI->mApplyButton->setEnabled(unsaved);
    mUI->mResetButton->setEnabled(unsaved);
    const bool empty = mStripLayout->IsEmpty();
    if (empty) {
        // Centred on the base panel across, on the destination panel down.
        const QRect target = mUI->mDestinationPanel->geometry();
        // Both panels' geometry is in base panel coordinates, which are also the hint's, so no
        // mapping is needed. At design size x is (920 - 100) / 2 = 410.
        mDragHereHint->move((mUI->mBasePanel->width() - mDragHereHint->width()) / 2,
                            target.center().y() - mDragHereHint->height() / 2);
        // Raised above its sibling widgets, which would otherwise cover it.
        mDragHereHint->raise();
    }
    mDragHereHint->setVisible(empty);
}

void cCustomMeteringEditMenu::Apply()
{
    // The buttons are not touched here. The stored page is still the old one until the client has
    // run, and ValidateState follows when its CustomMeteringChanged arrives.
    emit RequestSaveChanges(mStripLayout->GetAllRepresentedChannels(), mCustomViewIndex);
}

void cCustomMeteringEditMenu::Reset()
{
    // The strips are rebuilt only when they differ from the stored page; the buttons and hint are
    // refreshed either way.
    if (!CanClose())
        mStripLayout->SetStrips(StoredPage());
    ValidateState();
}

void cCustomMeteringEditMenu::Close()
{
    if (CanClose())
        emit RequestClose();
    else
        mUnsavedChangesPopup->Display();
}

// Serves the context menu, which holds this object as its close interface. An approval counts for
// one close and is used up here; without one, unsaved changes refuse the close and bring up the
// popup.
bool cCustomMeteringEditMenu::CheckClose()
{
    if (mCloseApproved || CanClose()) {
        mCloseApproved = false;
        return true;
    }
    mUnsavedChangesPopup->Display();
    return false;
}

void cCustomMeteringEditMenu::ActionPopupResult(cPopupMessage* Source, eMessageResult Result)
{
    if (Source != mUnsavedChangesPopup) {
        QZ_ERROR("Unknown popup");
        return;
    }
    switch (Result) {
    case MESSAGE_RESULT_POSITIVE_ACTION:
        emit RequestSaveChanges(mStripLayout->GetAllRepresentedChannels(), mCustomViewIndex);
        // The save is queued, so CanClose would still see the old page and ask again. The approval
        // bridges that gap, and it must be set before RequestClose because CheckClose can run
        // inside that emit.
        mCloseApproved = true;
        emit RequestClose();
        break;
    case MESSAGE_RESULT_NEGATIVE_ACTION:
        Reset();
        mCloseApproved = true;
        emit RequestClose();
        break;
    // Cancel and any other result keep the edits and leave the editor open.
    default: break;
    }
}

// Drops an approval that CheckClose did not use, for instance because the menu closed another way.
// Left set, it would let a later close skip the question about unsaved changes.
void cCustomMeteringEditMenu::HasBeenClosed()
{
    mCloseApproved = false;
}

// The index tells which page changed, and other pages are ignored. For this page the incoming rows
// replace the whole layout, edits included; after a save they equal what is shown, and
// ValidateState turns Apply and Discard off.
void cCustomMeteringEditMenu::CustomMeteringChanged(tCustomMeterSet Strips, UBYTE CustomViewIndex)
{
    if (CustomViewIndex != mCustomViewIndex)
        return;
    mStripLayout->SetStrips(Strips);
    ValidateState();
}

// FX and mix palettes depend on the mixer configuration and are remade; the input palettes have
// their own handler. The layout is then reloaded from the stored page, so its strips are set anew
// under the changed configuration.
void cCustomMeteringEditMenu::MixerConfigurationChanged()
{
    UpdateFxFrame();
    CreateMixMonitorFrames();
    mStripLayout->SetStrips(StoredPage());
    ValidateState();
}

void cCustomMeteringEditMenu::InputConfigurationChanged()
{
    CreateInputFrames();
    mStripLayout->SetStrips(StoredPage());
    ValidateState();
}

// A widget already in a layer is taken out first, so mLocalLayers holds it at most once and a
// second call moves it to the new rectangle and layer.
void cCustomMeteringEditMenu::AddToLocalLayer(QWidget* widget, QRect rect, eUILayer layer, bool blocking)
{
    if (!widget)
        return;
    RemoveFromLocalLayer(widget);
    const sLayeredWidgetDetail detail{widget, rect, int(layer), blocking};
    mLocalLayers.append(detail);
    mLayeredLayout->AddToLayer(detail);
}

// Acts only on widgets added through AddToLocalLayer; others keep their parent and visibility.
void cCustomMeteringEditMenu::RemoveFromLocalLayer(QWidget* widget)
{
    if (!widget)
        return;
    for (int i = 0; i < mLocalLayers.size(); ++i) {
        if (mLocalLayers[i].mWidget != widget)
            continue;
        mLocalLayers.removeAt(i);
        mLayeredLayout->RemoveFromLayer(widget);
        widget->hide();
        // Hidden and given back to the form, so the widget still has an owner after leaving the
        // layer and can be added again.
        widget->setParent(this);
        // Stopping at the first match is enough, as the list holds no widget twice.
        return;
    }
}
