/*
 * Shows the state of a USB audio player and recorder and turns touches into requests to
 * mUSBAudioTouchScreenNetObject. The transport handlers pass a request on and grey the keys; a
 * state method such as PlayingState or StoppedState then sets the title, keys and lists for the
 * new state. List selections run through a few one-shot flags and a quiet timer, so that changes
 * made by the back end are not echoed to it. The record meters go their own way and follow the
 * routing of the two USB record outputs. Widgets and connections exist before the net object does,
 * so handlers test it for null.
 */
#include "KRX/TouchScreen/Forms/Setup/Audio/USBAudioManagerForm.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/Metering/MeteringUtility.h"
#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/AudioReceivePoint.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/AudioSendPoint.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/AudioSendReceivePointManager.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/Channel.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/ChannelManager.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/GUIMeteringUtility.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/SocketManager.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "KRX/KRXQtGUIComponents/BlockingWidget.h"
#include "KRX/KRXQtGUIComponents/KRXListboxWidget.h"
#include "KRX/KRXQtGUIComponents/KRXSlider.h"
#include "KRX/KRXQtGUIComponents/PopupMessage.h"
#include "KRX/KRXQtGUIComponents/ProgressBar.h"
#include "KRX/KRXQtGUIComponents/SwitchStyleByName.h"
#include "KRX/KRXQtGUIComponents/Tab.h"
#include "KRX/KRXQtGUIComponents/TabWidget.h"
#include "KRX/TouchScreen/Core/SocketWidget.h"
#include "KRX/TouchScreen/Core/TouchScreenApplicationServices.h"
#include "KRX/TouchScreen/Core/TouchScreenFontManager.h"
#include "KRX/TouchScreen/Core/USBAudioTouchScreenNetObject.h"
#include "KRX/TouchScreen/Core/UserInterfaceDialog.h"
#include "KRX/TouchScreen/Forms/Setup/Audio/AudioSetupPageUtility.h"
#include "KRX/TouchScreen/Forms/TabWidgetStyles.h"
#include "QZNet/Core/Syscall.h"
#include "QtGUIComponents/QZNetDrivers/ExternalControllerManagerBase.h"
#include "QtGUIComponents/QZNetDrivers/ListboxControlDriverWrapper.h"
#include "QtGUIComponents/QZNetDrivers/MeterWidgetDriverWrapper.h"
#include "QtGUIComponents/Widgets/GraphicsFactory.h"
#include "QtGUIComponents/Widgets/ListSelectionWidget.h"
#include "QtGUIComponents/Widgets/MeterWidget.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QPainter>

namespace USBAudioManagerFormLocal {
constexpr const char* kTitledPanelStyle = "TITLEBAR_COMPRESSED_GREY_BLUE_BACKGROUND_SILVER_BORDER";
constexpr const char* kSocketPanelStyle = "GREY_BLUE_BACKGROUND_SILVER_BORDER";
// The USB record outputs among the output sockets' receive points.
constexpr UWORD kRecordLeftPoint = 304;
constexpr UWORD kRecordRightPoint = 305;
constexpr int kIconSize = 16;

template <typename tWidget> tWidget* USBPlace(QWidget* parent, const char* name, int x, int y, int w, int h)
{
    return cAudioSetupPageUtility::Place<tWidget>(parent, name, x, y, w, h);
}

const sFontStyle& USBTextStyle() { return cTouchScreenFontManager::Instance()->mLabelStyle; }

// Gives null when there is no manager holder, so code that calls through the result has to test it
// first, as NoKeyState does.
cExternalControllerManagerBase* USBControllers()
{
    return cUIManagerHolder::HasInstance() ? cUIManagerHolder::Instance()->GetExternalControllerManager() : nullptr;
}
} // namespace USBAudioManagerFormLocal

// Positions count from the parent, not the form. The playback assign key at 5, 60 in a panel at
// 295, 365 of the main panel, itself at 7, 7, lands at 307, 432 on the form. The figures are
// unscaled, as the constructor scales afterwards.
void Ui_cUSBAudioManagerForm::setupUi(QWidget* form)
{
    using USBAudioManagerFormLocal::USBPlace;
    if (form->objectName().isEmpty())
        form->setObjectName("cUSBAudioManagerForm");
    form->resize(773, 510);
    form->setStyleSheet("font: 11pt \"Swis721 BlkCn BT\";");
    form->setWindowTitle(QString());
    mMainPanel = USBPlace<cStyledPanel>(form, "mMainPanel", 7, 7, 430, 488);
    mPlaybackDestinationPanel = USBPlace<cStyledPanel>(mMainPanel, "mPlaybackDestinationPanel", 295, 365, 115, 105);
    mPlaybackLeftSocketWidget = USBPlace<cSocketWidget>(mPlaybackDestinationPanel, "mPlaybackLeftSocketWidget", 5, 5, 50, 50);
    mPlaybackRightSocketWidget =
        USBPlace<cSocketWidget>(mPlaybackDestinationPanel, "mPlaybackRightSocketWidget", 60, 5, 50, 50);
    mPlaybackSocketAssignButton =
        USBPlace<cSwitchWidget>(mPlaybackDestinationPanel, "mPlaybackSocketAssignButton", 5, 60, 105, 40);
    mFileNameText = USBPlace<cTextDisplay>(mMainPanel, "mFileNameText", 20, 45, 390, 20);
    mTimeElapsedText = USBPlace<cTextDisplay>(mMainPanel, "mTimeElapsedText", 20, 220, 65, 20);
    mTimeRemainingLabel = USBPlace<cTextDisplay>(mMainPanel, "mTimeRemainingLabel", 260, 220, 80, 20);
    mTimeRemainingText = USBPlace<cTextDisplay>(mMainPanel, "mTimeRemainingText", 345, 220, 65, 20);
    mRecordSourceRightMeter = USBPlace<cMeterWidget>(mMainPanel, "mRecordSourceRightMeter", 155, 365, 15, 105);
    mRecordSourceLeftMeter = USBPlace<cMeterWidget>(mMainPanel, "mRecordSourceLeftMeter", 140, 365, 15, 105);
    mRecordSourcePanel = USBPlace<cStyledPanel>(mMainPanel, "mRecordSourcePanel", 20, 365, 115, 105);
    mRecordSocketAssignButton = USBPlace<cSwitchWidget>(mRecordSourcePanel, "mRecordSocketAssignButton", 5, 60, 105, 40);
    mRecordLeftSocketWidget = USBPlace<cSocketWidget>(mRecordSourcePanel, "mRecordLeftSocketWidget", 5, 5, 50, 50);
    mRecordRightSocketWidget = USBPlace<cSocketWidget>(mRecordSourcePanel, "mRecordRightSocketWidget", 60, 5, 50, 50);
    mStopTrackButton = USBPlace<cSwitchWidget>(mMainPanel, "mStopTrackButton", 160, 100, 58, 44);
    mArmedLabel = USBPlace<cTextDisplay>(mMainPanel, "mArmedLabel", 339, 80, 65, 20);
    mPlayPauseButton = USBPlace<cSwitchWidget>(mMainPanel, "mPlayPauseButton", 225, 100, 58, 44);
    mForwardTrackButton = USBPlace<cSwitchWidget>(mMainPanel, "mForwardTrackButton", 95, 100, 58, 44);
    mPausedLabel = USBPlace<cTextDisplay>(mMainPanel, "mPausedLabel", 222, 80, 65, 20);
    mRecordButton = USBPlace<cSwitchWidget>(mMainPanel, "mRecordButton", 342, 100, 58, 44);
    mReverseTrackButton = USBPlace<cSwitchWidget>(mMainPanel, "mReverseTrackButton", 30, 100, 58, 44);
    mPlaybackSeekSlider = USBPlace<cKRXSlider>(mMainPanel, "mPlaybackSeekSlider", 19, 160, 391, 50);
    mSampleRateAndBitDepthText = USBPlace<cTextDisplay>(mMainPanel, "mSampleRateAndBitDepthText", 20, 250, 140, 20);
    mPlaybackModeCombo = USBPlace<cListSelectionWidget>(mMainPanel, "mPlaybackModeCombo", 125, 300, 180, 40);
    mDiskPanel = USBPlace<cStyledPanel>(form, "mDiskPanel", 443, 7, 320, 488);
    mFormatButton = USBPlace<cSwitchWidget>(mDiskPanel, "mFormatButton", 110, 440, 105, 31);
    mFolderTabWidget = USBPlace<cTabWidget>(mDiskPanel, "mFolderTabWidget", 10, 45, 300, 380);
    mFolderTabWidget->setStyleSheet(QString());
    mFormatPercentLabel = USBPlace<cTextDisplay>(mDiskPanel, "mFormatPercentLabel", 105, 250, 90, 20);
    // The bar takes a second constructor argument, so it is made by hand and given the name and
    // geometry that USBPlace sets for the others.
    mFormattingProgressBar = new cProgressBar(mDiskPanel, 1);
    mFormattingProgressBar->setObjectName("mFormattingProgressBar");
    mFormattingProgressBar->setGeometry(35, 220, 230, 30);
    mFormattingProgressBar->setStyleSheet("background-color: rgb(158, 165, 255);");
    mFormattingLabel = USBPlace<cTextDisplay>(mDiskPanel, "mFormattingLabel", 105, 200, 90, 20);
}

// The row keeps the page so that CustomPaint can ask it, at paint time, which file is recording,
// paused or playing. A change of state therefore needs a repaint and not a new row.
cUSBAudioFileListWidgetPainter::cUSBAudioFileListWidgetPainter(const QFileInfo& file, cUSBAudioManagerForm* page)
    : cAbstractListItem(page), mFile(file), mPage(page)
{
}

void cUSBAudioFileListWidgetPainter::CustomPaint(QPainter& painter, QRect& rect)
{
    painter.drawText(rect.adjusted(4, 0, -4, 0), Qt::AlignCenter, GetDescription());
    const QString path = mFile.absoluteFilePath();
    const char* mark = nullptr;
    // A file gets one mark at most. The order decides when it matches several names: RECORD wins
    // over PAUSE, and PAUSE over PLAY. A null name means that no file is in that role, so it is
    // skipped before the comparison.
    if (!mPage->GetRecordingFile().isNull() && path == mPage->GetRecordingFile())
        mark = "RECORD";
    else if (!mPage->GetPausedFile().isNull() && path == mPage->GetPausedFile())
        mark = "PAUSE";
    else if (!mPage->GetPlayingFile().isNull() && path == mPage->GetPlayingFile())
        mark = "PLAY";
    if (mark) {
        const QSize size(USBAudioManagerFormLocal::kIconSize, USBAudioManagerFormLocal::kIconSize);
        painter.drawPixmap(rect.topLeft() + QPoint(8, 10), cGraphicsFactory::Instance()->GetIcon(size, mark));
    }
}

// The order matters. CreateUI makes the lists and timers' settings that ConnectSignals and the
// state methods rely on, and children are scaled once all panels are set up.
cUSBAudioManagerForm::cUSBAudioManagerForm(QWidget* parent) : cFormBase(parent), mUi(new Ui_cUSBAudioManagerForm)
{
    SetHelpTag("USBAudio");
    mUi->setupUi(this);
    cScreenScaling::ScaleWidget(this);
    CreateUI();
    ConnectSignals();
    CreatePopupMessages();
    SetupPlaybackDestinationPanel();
    SetupRecordSourcePanel();
    cScreenScaling::ScaleWidgetUIChildren(this);
    {
        // Net objects are made under the router's lock off the dispatch thread.
        cSyscallPollLocker lock;
        // Made last, because it is handed this page and may call its slots: by now each widget
        // they touch exists.
        mUSBAudioTouchScreenNetObject = new cUSBAudioTouchScreenNetObject(this, "USBTouchScreenNetObject");
    }
    // Starting a running timer restarts it, so a quick run of selection changes ends in one
    // report, sent kSelectionQuietMs after the last of them.
    mSelectionTimer.setSingleShot(true);
    mSelectionTimer.setInterval(kSelectionQuietMs);
    connect(&mSelectionTimer, &QTimer::timeout, this, &cUSBAudioManagerForm::InformNetObjectOfSelectedPlayFile);
}

cUSBAudioManagerForm::~cUSBAudioManagerForm()
{
    {
        // The net object is deleted under the same lock it was made under, and before the widgets,
        // which Qt destroys later with the form. The pointer is cleared so that a handler running
        // after this finds null.
        cSyscallPollLocker lock;
        delete mUSBAudioTouchScreenNetObject;
        mUSBAudioTouchScreenNetObject = nullptr;
    }
    // Frees only the struct of pointers; the widgets belong to their Qt parents.
    delete mUi;
}

void cUSBAudioManagerForm::CreateUI()
{
    using namespace USBAudioManagerFormLocal;
    cTouchScreenFontManager* fonts = cTouchScreenFontManager::Instance();
    const Ui_cUSBAudioManagerForm& ui = *mUi;
    ui.mDiskPanel->SetStyle(kTitledPanelStyle);
    cAudioSetupPageUtility::SetPanelTitle(ui.mDiskPanel, tr("USB Drive"));

    // Makes a list together with its driver. The driver goes out through the reference parameter,
    // so each call fills the matching member; both lists get the same fonts and the same kind of
    // driver.
    auto makeList = [&](const char* name, const char* driverName, cListboxControlDriverWrapper*& driver) {
        auto* list = new cKRXListboxWidget(this);
        list->setObjectName(name);
        list->SetFontStyles(fonts->mListSelectedStyle, fonts->mListStyle, fonts->mListStyle);
        driver = new cListboxControlDriverWrapper(list, driverName, USBControllers(),
                                                  cListboxControlDriverWrapper::CC_DELTA_DRIVER);
        return list;
    };
    mPlayListBox = makeList("mPlayListBox", "USB Audio Manager Play List Box", mPlayListDriver);
    mRecListBox = makeList("mRecListBox", "USB Audio Manager Rec List Box", mRecListDriver);
    mFolderTabGroup = new cTabGroup;
    // The order fixes the tab numbers: 0 is the play folder and 1 the record folder.
    // TrackSetInBackendSlot fetches the record tab by its number, so the two must change together.
    mFolderTabGroup->AddTab(new cTab(tr("Play Folder"), mPlayListBox));
    mFolderTabGroup->AddTab(new cTab(tr("Rec Folder"), mRecListBox));
    mFolderTabGroup->SetActiveTab(mFolderTabGroup->GetTab(0));
    ui.mFolderTabWidget->Init(32, 0, cTabWidgetStyles::top_edge_short_tab_widget_style());
    ui.mFolderTabWidget->AddTabGroup(mFolderTabGroup);
    ui.mFolderTabWidget->ShowTabGroup(mFolderTabGroup);

    ui.mFormatButton->SetStyle("MOMENTARY_RED", false);
    ui.mFormatButton->SetFonts(USBTextStyle(), USBTextStyle());
    ui.mFormatButton->SetLabelText(tr("Format"));
    // Off until a state method that allows formatting, such as StoppedState or
    // InvalidFileSystemState, turns it on.
    ui.mFormatButton->setEnabled(false);
    // Formatting wipes the key: only a user with the Utility permission may.
    mFormatBlock = new cPermissionBlockingWidget(ui.mFormatButton, this, eUP_Utility);
    for (cTextDisplay* label : {ui.mFormattingLabel, ui.mFormatPercentLabel}) {
        label->SetFontStyle(USBTextStyle());
        label->SetAlignment(Qt::AlignCenter);
        label->hide();
    }
    ui.mFormattingLabel->SetText(tr("Formatting..."));
    // SetFormatPercentElapsed hands over a plain percentage, so the bar has to end at 100.
    ui.mFormattingProgressBar->setMaximum(100);
    ui.mFormattingProgressBar->hide();
    mFormatLabelTimer.setInterval(kBlinkMs);

    ui.mMainPanel->SetStyle(kTitledPanelStyle);
    cAudioSetupPageUtility::SetPanelTitle(ui.mMainPanel, QString());
    const std::pair<cTextDisplay*, Qt::Alignment> texts[] = {
        {ui.mFileNameText, Qt::AlignLeft},      {ui.mTimeElapsedText, Qt::AlignLeft},
        {ui.mTimeRemainingLabel, Qt::AlignLeft}, {ui.mTimeRemainingText, Qt::AlignRight},
        {ui.mSampleRateAndBitDepthText, Qt::AlignLeft}};
    for (const auto& text : texts) {
        text.first->SetFontStyle(USBTextStyle());
        text.first->SetAlignment(text.second | Qt::AlignVCenter);
    }
    ui.mTimeRemainingLabel->SetText(tr("Remaining:"));
    ui.mTimeRemainingLabel->hide();

    ui.mPlaybackModeCombo->Init(this, this, fonts->mListStyle, fonts->mListSelectedStyle, fonts->mListStyle,
                                fonts->mListPopupStyle);
    ui.mPlaybackModeCombo->setFixedHeight(35);
    // The rows must stand in the order of eUSBAudioPlaybackMode, because PlaybackModeComboChanged
    // casts the row number straight to that type and PlaybackModeInitSlot uses the mode as a row
    // number.
    for (const char* mode : {"Play Single", "Play All", "Repeat Single", "Repeat All"})
        ui.mPlaybackModeCombo->AddItem(tr(mode), true);
    // Set before ConnectSignals, so this first choice does not reach PlaybackModeComboChanged,
    // which would log an error as there is no net object yet.
    ui.mPlaybackModeCombo->SetCurrentIndex(0);
    mPlayModeDriver = new cListboxControlDriverWrapper(ui.mPlaybackModeCombo->GetUserControl(),
                                                       "USB Audio Play Mode Combo", USBControllers(),
                                                       cListboxControlDriverWrapper::SWITCH_DRIVER);

    const std::pair<cSwitchWidget*, const char*> transport[] = {
        {ui.mPlayPauseButton, "TRANSPORT_PLAY_BUTTON"},
        {ui.mStopTrackButton, "TRANSPORT_STOP_BUTTON"},
        {ui.mForwardTrackButton, "TRANSPORT_SKIP_FORWARD_BUTTON"},
        {ui.mReverseTrackButton, "TRANSPORT_SKIP_BACKWARD_BUTTON"},
        {ui.mRecordButton, "TRANSPORT_RECORD_BUTTON"}};
    for (const auto& button : transport)
        button.first->SetStyle(button.second, false);
    for (cTextDisplay* label : {ui.mPausedLabel, ui.mArmedLabel}) {
        label->SetFontStyle(USBTextStyle());
        label->SetAlignment(Qt::AlignCenter);
        label->hide();
    }
    ui.mPausedLabel->SetText(tr("Paused"));
    ui.mArmedLabel->SetText(tr("Armed"));
    // Only the blink rate is set here; the timers run while their label is meant to be seen, under
    // SetPausedLabelVisible and SetArmedLabelVisible.
    mPausedLabelTimer.setInterval(kBlinkMs);
    mArmedLabelTimer.setInterval(kBlinkMs);

    // The slider works in whole hundredths of the track. The handlers divide by maximum() and not
    // by 100, so a finer range could be set here alone.
    ui.mPlaybackSeekSlider->setRange(0, 100);
    ui.mPlaybackSeekSlider->setOrientation(Qt::Horizontal);
    HideSeekSlider();

    mPlayerState = ePlayerStopped;
    mRecorderState = eRecorderIdle;
    // All keys start greyed, since nothing is known of the key in the drive until the first state
    // method runs.
    SetTransportControlsEnabled(false, false, false, false);
    SetUSBStatusText("");
}

// Must follow CreateUI, which makes the two lists. Transport keys act when pressed, the two assign
// keys when released.
void cUSBAudioManagerForm::ConnectSignals()
{
    const Ui_cUSBAudioManagerForm& ui = *mUi;
    connect(ui.mReverseTrackButton, &cSwitchWidget::Pressed, this, &cUSBAudioManagerForm::BackButtonPressed);
    connect(ui.mStopTrackButton, &cSwitchWidget::Pressed, this, &cUSBAudioManagerForm::StopButtonPressed);
    connect(ui.mPlayPauseButton, &cSwitchWidget::Pressed, this, &cUSBAudioManagerForm::PlayPauseButtonPressed);
    connect(ui.mForwardTrackButton, &cSwitchWidget::Pressed, this, &cUSBAudioManagerForm::ForwardButtonPressed);
    connect(ui.mRecordButton, &cSwitchWidget::Pressed, this, &cUSBAudioManagerForm::RecordButtonPressed);
    connect(ui.mFormatButton, &cSwitchWidget::Pressed, this, &cUSBAudioManagerForm::FormatButtonPressed);
    connect(mPlayListBox, &cListboxWidget::SelectedItemChanged, this, &cUSBAudioManagerForm::SelectedPlayFileChanged);
    connect(mRecListBox, &cListboxWidget::SelectedItemChanged, this, &cUSBAudioManagerForm::SelectedRecFileChanged);
    connect(mPlayListBox, &cKRXListboxWidget::MousePressed, this, &cUSBAudioManagerForm::PlayFileListPressed);
    connect(mRecListBox, &cKRXListboxWidget::MousePressed, this, &cUSBAudioManagerForm::RecFileListPressed);
    connect(ui.mFolderTabWidget, &cTabWidget::TabChanged, this, &cUSBAudioManagerForm::FolderTabChanged);
    // A drag sends its position once, on release; the moves in between only redraw the elapsed
    // time.
    connect(ui.mPlaybackSeekSlider, &QSlider::sliderReleased, this, &cUSBAudioManagerForm::PlaybackSeekSliderReleased);
    connect(ui.mPlaybackSeekSlider, &QSlider::sliderMoved, this, &cUSBAudioManagerForm::PlaybackSeekSliderMoved);
    connect(ui.mPlaybackModeCombo, &cListSelectionWidget::CurrentIndexChanged, this,
            &cUSBAudioManagerForm::PlaybackModeComboChanged);
    connect(ui.mPlaybackSocketAssignButton, &cSwitchWidget::Released, this, &cUSBAudioManagerForm::PlaybackAssignPressed);
    connect(ui.mRecordSocketAssignButton, &cSwitchWidget::Released, this, &cUSBAudioManagerForm::RecordAssignPressed);
    connect(&mPausedLabelTimer, &QTimer::timeout, this, &cUSBAudioManagerForm::PausedLabelTimerTimeout);
    connect(&mArmedLabelTimer, &QTimer::timeout, this, &cUSBAudioManagerForm::ArmedLabelTimerTimeout);
    connect(&mFormatLabelTimer, &QTimer::timeout, this, &cUSBAudioManagerForm::FormatLabelTimerTimeout);
}

void cUSBAudioManagerForm::CreatePopupMessages()
{
    // One popup is made for the life of the page and shown again for each request; its answer
    // comes back through ActionPopupResult.
    mFormatPopup = new cPopupMessage(this, tr("Format"), tr("This will delete everything on your USB key.\nContinue?"),
                                     POPUP_BUTTONS_OK_CANCEL, eMessageIcon(0), true, true, nullptr, false);
}

void cUSBAudioManagerForm::SetupPlaybackDestinationPanel()
{
    const Ui_cUSBAudioManagerForm& ui = *mUi;
    ui.mPlaybackDestinationPanel->SetStyle(USBAudioManagerFormLocal::kSocketPanelStyle);
    cSocketManager* sockets = cUIManagerHolder::HasInstance() ? cUIManagerHolder::Instance()->GetSocketManager() : nullptr;
    const QList<cSocket*> inputs = sockets ? sockets->GetInputSockets(cSocket::LOC_SURFACE_USB) : QList<cSocket*>();
    // USB playback enters the console as input sockets: the first is taken as left and the second
    // as right. With fewer than two, neither tile is initialised, so a lone socket is not shown as
    // half a pair.
    if (inputs.size() >= 2) {
        ui.mPlaybackLeftSocketWidget->Init(inputs[0]);
        ui.mPlaybackRightSocketWidget->Init(inputs[1]);
    }
    // The filter is what makes the tiles display-only; see eventFilter. It is installed whether or
    // not sockets were found.
    ui.mPlaybackLeftSocketWidget->installEventFilter(this);
    ui.mPlaybackRightSocketWidget->installEventFilter(this);
    ApplySwitchStyleByName(ui.mPlaybackSocketAssignButton, "MOMENTARY_DEFAULT");
    ui.mPlaybackSocketAssignButton->SetLabelText(tr("Assign"));
}

void cUSBAudioManagerForm::SetupRecordSourcePanel()
{
    using namespace USBAudioManagerFormLocal;
    const Ui_cUSBAudioManagerForm& ui = *mUi;
    for (cMeterWidget* meter : {ui.mRecordSourceLeftMeter, ui.mRecordSourceRightMeter})
        meter->Init(-12288, 4608, cMeterWidget::eMeterStyle(0), nullptr, 0);
    mRecordLeftMeterDriver = new cMeterWidgetDriverWrapper(ui.mRecordSourceLeftMeter, "USB Audio Record Left Meter");
    mRecordRightMeterDriver = new cMeterWidgetDriverWrapper(ui.mRecordSourceRightMeter, "USB Audio Record Right Meter");
    cUIManagerHolder* holder = cUIManagerHolder::HasInstance() ? cUIManagerHolder::Instance() : nullptr;
    if (cAudioSendReceivePointManager* points = holder ? holder->GetAudioSendReceivePointManager() : nullptr) {
        cAudioReceivePoint* left = points->GetReceivePoint(eAudioTargetType(2), kRecordLeftPoint);
        cAudioReceivePoint* right = points->GetReceivePoint(eAudioTargetType(2), kRecordRightPoint);
        if (left) {
            // The signal reports changes only, so the slot is called once by hand to link the
            // meter to the source already routed.
            connect(left, &cAudioReceivePoint::SendPointHasChanged, this, &cUSBAudioManagerForm::LeftSendPointHasChanged);
            LeftSendPointHasChanged(left);
        }
        if (right) {
            connect(right, &cAudioReceivePoint::SendPointHasChanged, this,
                    &cUSBAudioManagerForm::RightSendPointHasChanged);
            RightSendPointHasChanged(right);
        }
    }
    ui.mRecordSourcePanel->SetStyle(kSocketPanelStyle);
    cSocketManager* sockets = holder ? holder->GetSocketManager() : nullptr;
    // Recording leaves the console through output sockets, so these tiles use the output list
    // where the playback tiles use the input list.
    const QList<cSocket*> outputs = sockets ? sockets->GetOutputSockets(cSocket::LOC_SURFACE_USB) : QList<cSocket*>();
    if (outputs.size() >= 2) {
        ui.mRecordLeftSocketWidget->Init(outputs[0]);
        ui.mRecordRightSocketWidget->Init(outputs[1]);
    }
    ui.mRecordLeftSocketWidget->installEventFilter(this);
    ui.mRecordRightSocketWidget->installEventFilter(this);
    ApplySwitchStyleByName(ui.mRecordSocketAssignButton, "MOMENTARY_DEFAULT");
    ui.mRecordSocketAssignButton->SetLabelText(tr("Assign"));
}

bool cUSBAudioManagerForm::eventFilter(QObject* watched, QEvent* event)
{
    const Ui_cUSBAudioManagerForm& ui = *mUi;
    const bool tile = watched == ui.mPlaybackLeftSocketWidget || watched == ui.mPlaybackRightSocketWidget ||
                      watched == ui.mRecordLeftSocketWidget || watched == ui.mRecordRightSocketWidget;
    // The tiles only show the USB sockets here: touches on them do nothing.
    if (tile && (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonRelease ||
                 event->type() == QEvent::MouseButtonDblClick))
        return true;
    // Paint, resize and other events still go through, so the tiles keep drawing themselves.
    return cFormBase::eventFilter(watched, event);
}

// Follows a receive point back to the meter of the channel that feeds it: receive point, send
// point, channel strip key, channel, main meter point. A gap anywhere along that path gives the
// point of type 0, which RelinkMeter takes as nothing to show.
sMeterPoint cUSBAudioManagerForm::GetMeterPoint(cAudioReceivePoint* receivePoint)
{
    const sMeterPoint none{eMeterType(0), 0};
    cAudioSendPoint* send = receivePoint ? receivePoint->GetSendPoint() : nullptr;
    if (!send)
        return none;
    const sChannelStripKey key = send->CurrentChannelStripKey();
    // A direct output is turned away even though it has a channel strip, so such a source leaves
    // the meter hidden.
    if (key.mType == eNoChannelStrip || send->GetAudioSource().meType == eAudioSourceDirectOutput)
        return none;
    cChannelManager* channels = cUIManagerHolder::HasInstance() ? cUIManagerHolder::Instance()->GetChannelManager() : nullptr;
    cChannel* channel = channels ? channels->GetChannel(key) : nullptr;
    if (!channel)
        return none;
    sMeterPoint point = channel->GetMainMeterPoint();
    sMeterPoint right = point;
    // A stereo channel has one main meter point, so the right-hand send asks for the matching
    // right one. If there is none, the main point stays in use.
    if (send->IsStereoRightHandSide() && cGUIMeteringUtility::GetRHSMeterPoint(point, right))
        point = right;
    return point;
}

// Moves a meter from its present parameter to a new one, or hides it when the point is of type 0.
// It can be called again and again as the routing changes.
void cUSBAudioManagerForm::RelinkMeter(cMeterWidget* meter, cMeterWidgetDriverWrapper* driver, const sMeterPoint& point)
{
    const sMeterLink& link = driver->GetLink();
    // The old link is taken off first, by the same call with 1 where a new link passes 0.
    // Otherwise the meter would stay tied to the earlier source, also while hidden.
    if (link.mLinked)
        driver->Link(link.mPath, link.mParameter, 1);
    if (point.mType != eMeterType(0)) {
        driver->Link("Metering Repeater", cMeteringUtility::GetParamPoint(point), 0);
        meter->show();
    } else {
        meter->hide();
    }
}

void cUSBAudioManagerForm::LeftSendPointHasChanged(cAudioReceivePoint* ReceivePoint)
{
    RelinkMeter(mUi->mRecordSourceLeftMeter, mRecordLeftMeterDriver, GetMeterPoint(ReceivePoint));
}

void cUSBAudioManagerForm::RightSendPointHasChanged(cAudioReceivePoint* ReceivePoint)
{
    RelinkMeter(mUi->mRecordSourceRightMeter, mRecordRightMeterDriver, GetMeterPoint(ReceivePoint));
}

// Both assign keys end here and open the same screen; which of them was pressed is not passed on.
// Without a dialog the press does nothing.
void cUSBAudioManagerForm::ShowTransportAssign()
{
    if (cUserInterfaceDialog* dialog = cTouchScreenApplicationServices::Dialog()) {
        dialog->SetTFTState(eTFTSwitchStates(3));
        dialog->SetScreenState(eScreenState(7));
    }
}

void cUSBAudioManagerForm::PlaybackAssignPressed() { ShowTransportAssign(); }
void cUSBAudioManagerForm::RecordAssignPressed() { ShowTransportAssign(); }

// --- file lists and the selection report

cKRXListboxWidget* cUSBAudioManagerForm::ListOf(eUSBAudioPlaybackFolder folder) const
{
    // Each value other than ePlayFolder counts as the record folder, so this never returns null
    // once CreateUI has run.
    return folder != ePlayFolder ? mRecListBox : mPlayListBox;
}

void cUSBAudioManagerForm::AddFile(cKRXListboxWidget* list, const QString& title)
{
    const QFontMetrics metrics(USBAudioManagerFormLocal::USBTextStyle().mFont->mQFont);
    // The name is cut once, to the play list's width at this moment, and 25 pixels are kept free.
    // The same width serves both lists, and rows already added are not cut anew if the width
    // changes.
    const QString elided = metrics.elidedText(title, Qt::ElideRight, mPlayListBox->width() - 25);
    list->AddItemLater(new cUSBAudioFileListWidgetPainter(QFileInfo(elided), this));
    list->UpdateList();
}

void cUSBAudioManagerForm::AddFileToPlayList(QString TrackTitle) { AddFile(mPlayListBox, TrackTitle); }
void cUSBAudioManagerForm::AddFileToRecList(QString TrackTitle) { AddFile(mRecListBox, TrackTitle); }

void cUSBAudioManagerForm::ClearPlayList()
{
    // The rows are deleted as well as removed, so item pointers taken from GetItems earlier must
    // not be used after this.
    mPlayListBox->RemoveAndDeleteAllItems();
    mPlayListBox->UpdateList();
}

void cUSBAudioManagerForm::ClearRecList()
{
    mRecListBox->RemoveAndDeleteAllItems();
    mRecListBox->UpdateList();
}

QStringList cUSBAudioManagerForm::PlayList() const
{
    QStringList names;
    for (cAbstractListItem* item : mPlayListBox->GetItems())
        names << item->GetDescription();
    return names;
}

QStringList cUSBAudioManagerForm::RecordList() const
{
    QStringList names;
    for (cAbstractListItem* item : mRecListBox->GetItems())
        names << item->GetDescription();
    return names;
}

// Handles a selection change in either list, whoever caused it. It records the choice, greys keys
// as needed, clears the other list, and then drops the report, delays it or sends it at once,
// depending on mReportSelection and mDeferSelectionReport.
void cUSBAudioManagerForm::SelectedFileChanged(eUSBAudioPlaybackFolder folder, cKRXListboxWidget* list,
                                               cKRXListboxWidget* other)
{
    mSelectedFolder = folder;
    const int index = list->GetSelectedIndex();
    // 0xFFFF stands for no selection, as the unsigned index cannot hold a negative one.
    mSelectedIndex = index < 0 ? UWORD(0xFFFF) : UWORD(index);
    ConfigureAvailabilityOfNavButtons();
    // While stopped, a new choice means another track has to be loaded, so the keys stay grey
    // until a state method sets them again.
    if (mUSBAudioTouchScreenNetObject && mUSBAudioTouchScreenNetObject->GetState() == eUSBAudioStopped)
        SetTransportControlsEnabled(false, false, false, false);
    // At most one of the two lists has a selection. The blocker is needed because clearing the
    // other list would otherwise run this method again for that folder and overwrite the folder
    // and index just stored.
    if (other->GetSelectedIndex() >= 0) {
        QSignalBlocker quiet(other);
        other->SetNoSelectedItem();
    }
    // A selection made by the back end is never reported back.
    if (!mReportSelection) {
        // The flag covers a single change: it is set again here so that the user's next choice is
        // reported. The bookkeeping above has been done by then, so only the report is left out.
        mReportSelection = true;
        return;
    }
    // Without a fresh touch, a change may be one of many in a fast scroll, so each one restarts
    // the timer and only the place where it comes to rest is reported.
    if (mDeferSelectionReport) {
        mSelectionTimer.start();
        return;
    }
    InformNetObjectOfSelectedPlayFile();
}

void cUSBAudioManagerForm::SelectedPlayFileChanged() { SelectedFileChanged(ePlayFolder, mPlayListBox, mRecListBox); }
void cUSBAudioManagerForm::SelectedRecFileChanged() { SelectedFileChanged(eRecordFolder, mRecListBox, mPlayListBox); }

void cUSBAudioManagerForm::PlayFileListPressed()
{
    // A touch picks one file on purpose, so the selection change that follows is reported at once.
    // It also cancels a stop request left over from a skip key.
    mStopIfPlaying = false;
    mDeferSelectionReport = false;
}

void cUSBAudioManagerForm::RecFileListPressed() { PlayFileListPressed(); }

void cUSBAudioManagerForm::FolderTabChanged(UBYTE Index) { Q_UNUSED(Index); }

void cUSBAudioManagerForm::InformNetObjectOfSelectedPlayFile()
{
    if (!mUSBAudioTouchScreenNetObject) {
        QZ_ERROR("USB Audio TouchScreen NetObject is Null");
        return;
    }
    // A report made at once supersedes one still waiting for quiet.
    mSelectionTimer.stop();
    // Sends what SelectedFileChanged stored last, so a report that was delayed carries the newest
    // choice and not the one that started the timer.
    mUSBAudioTouchScreenNetObject->SelectedItemChanged(mSelectedIndex, mSelectedFolder, mStopIfPlaying);
    // Both flags hold for one report only: the next change is again delayed and asks for no stop,
    // unless a list touch or a skip key sets them first.
    mStopIfPlaying = false;
    mDeferSelectionReport = true;
}

// The back end tells which track it has loaded. The folder and index are kept even when the list
// has no such row, because the skip keys count from them and not from the row selected on the
// screen.
void cUSBAudioManagerForm::TrackSetInBackendSlot(eUSBAudioPlaybackFolder PlaybackFolder, UWORD TrackIndex)
{
    mBackendFolder = PlaybackFolder;
    mBackendTrackIndex = TrackIndex;
    cKRXListboxWidget* list = ListOf(PlaybackFolder);
    // The record folder's track brings its tab forward without redrawing the tabs.
    if (PlaybackFolder != ePlayFolder)
        mFolderTabGroup->SetActiveTab(mFolderTabGroup->GetTab(1));
    if (TrackIndex < list->GetItemCount() && list->IndexIsInBounds(TrackIndex) && list->GetItems().value(TrackIndex)) {
        // Cleared just before the selection is moved, so that SelectedFileChanged does not send
        // the back end its own choice.
        mReportSelection = false;
        list->SetSelectedIndex(TrackIndex);
        // Kept as well as shown, since ClearTexts empties the display and StoppedState writes the
        // name back from here.
        mTrackFileName = list->GetItems().value(TrackIndex)->GetDescription();
        mUi->mFileNameText->SetText(mTrackFileName);
    }
    ConfigureAvailabilityOfNavButtons();
}

// Greys the skip keys at the ends of the back end's list. With five files, track 4 greys forward,
// track 0 greys back and track 2 leaves both as they are; a single file greys both. It never
// enables a key, so it has to run after SetTransportControlsEnabled, which would undo it.
void cUSBAudioManagerForm::ConfigureAvailabilityOfNavButtons()
{
    const int n = ListOf(mBackendFolder)->GetItemCount();
    if (n == 1) {
        mUi->mForwardTrackButton->setEnabled(false);
        mUi->mReverseTrackButton->setEnabled(false);
    } else if (mBackendTrackIndex == n - 1) {
        mUi->mForwardTrackButton->setEnabled(false);
    } else if (mBackendTrackIndex == 0) {
        mUi->mReverseTrackButton->setEnabled(false);
    }
}

// --- transport

void cUSBAudioManagerForm::SkipPressed(int step)
{
    // While a track plays, the skip has to stop it and load another, so further presses are held
    // off until the new state arrives.
    if (mUSBAudioTouchScreenNetObject && mUSBAudioTouchScreenNetObject->GetState() == eUSBAudioPlaying)
        SetTransportControlsEnabled(false, false, false, false);
    // Set before the selection moves, because the move runs SelectedFileChanged, which sends the
    // report with these flags.
    mStopIfPlaying = true;
    mDeferSelectionReport = false;
    cKRXListboxWidget* list = ListOf(mBackendFolder);
    // The list holds an index past its end at its last entry.
    const int wanted = int(mBackendTrackIndex) + step;
    // With three files, forward from track 2 wants 3 and stays at 2, and back from track 0 wants
    // -1 and stays at 0. The inner qMax keeps the upper bound at 0 for an empty list, where it
    // would be -1 and fall below the lower one.
    list->SetSelectedIndex(qBound(0, wanted, qMax(0, list->GetItemCount() - 1)));
}

void cUSBAudioManagerForm::BackButtonPressed() { SkipPressed(-1); }
void cUSBAudioManagerForm::ForwardButtonPressed() { SkipPressed(1); }

// The key only asks; the page does not assume that the player has stopped. All keys are greyed
// until a state method reports the outcome, so a second press cannot be sent in between. Play and
// record work the same way, and without a net object none of them greys anything.
void cUSBAudioManagerForm::StopButtonPressed()
{
    if (!mUSBAudioTouchScreenNetObject)
        return;
    mUSBAudioTouchScreenNetObject->StopButtonPressed();
    SetTransportControlsEnabled(false, false, false, false);
}

void cUSBAudioManagerForm::PlayPauseButtonPressed()
{
    if (!mUSBAudioTouchScreenNetObject)
        return;
    mUSBAudioTouchScreenNetObject->PlayPauseButtonPressed();
    SetTransportControlsEnabled(false, false, false, false);
}

void cUSBAudioManagerForm::RecordButtonPressed()
{
    if (!mUSBAudioTouchScreenNetObject)
        return;
    mUSBAudioTouchScreenNetObject->RecordButtonPressed();
    SetTransportControlsEnabled(false, false, false, false);
}

void cUSBAudioManagerForm::FormatButtonPressed() { mFormatPopup->Display(); }

void cUSBAudioManagerForm::ActionPopupResult(cPopupMessage* source, eMessageResult result)
{
    // This is the one place that asks for a format, and only for a positive answer from this very
    // popup; cancelling changes nothing.
    if (source == mFormatPopup && result == MESSAGE_RESULT_POSITIVE_ACTION && mUSBAudioTouchScreenNetObject)
        mUSBAudioTouchScreenNetObject->FormatButtonPressed();
}

void cUSBAudioManagerForm::PlaybackModeComboChanged()
{
    if (!mUSBAudioTouchScreenNetObject) {
        QZ_ERROR("mUSBAudioTouchScreenNetObject = NULL, exiting function...");
        return;
    }
    // The cast turns an index of -1 into 65535, so one comparison catches both a missing and a too
    // large row. Either way the mode falls back to ePlaySingle.
    UWORD index = UWORD(mUi->mPlaybackModeCombo->CurrentIndex());
    if (index > eRepeatAll) {
        QZ_ERROR("Unknown PlaybackMode. Using PLAY_SINGLE_MODE...");
        index = ePlaySingle;
    }
    mUSBAudioTouchScreenNetObject->SetPlaybackMode(eUSBAudioPlaybackMode(index));
}

void cUSBAudioManagerForm::PlaybackModeInitSlot(eUSBAudioPlaybackMode PlaybackMode)
{
    // A mode past the last row is ignored and the combo keeps what it shows.
    if (PlaybackMode <= eRepeatAll)
        mUi->mPlaybackModeCombo->SetCurrentIndex(PlaybackMode);
}

// --- seek slider, times, format

void cUSBAudioManagerForm::PlaybackSeekPosUpdate(float Value)
{
    // The position comes as a fraction of the track. With a maximum of 100, 0.456 becomes 45, as
    // the cast cuts off the rest; values outside 0 to 1 are pulled to the nearer end.
    const float fraction = qBound(0.0f, Value, 1.0f);
    // While a finger holds the slider, updates from playback are ignored, or the knob would be
    // pulled away from under it.
    if (!mUi->mPlaybackSeekSlider->isSliderDown())
        mUi->mPlaybackSeekSlider->setValue(int(fraction * mUi->mPlaybackSeekSlider->maximum()));
}

// Shows the time the knob points at during a drag, without moving the playback. For a track of 245
// seconds and a knob at 40 of 100, 245 * 40 / 100 gives 98, shown as 00:01:38. The product is
// formed in ULONG because it can pass what a UWORD holds.
void cUSBAudioManagerForm::PlaybackSeekSliderMoved()
{
    const cKRXSlider* slider = mUi->mPlaybackSeekSlider;
    mUi->mTimeElapsedText->SetText(
        CalculateTimeString(UWORD(ULONG(mTotalTrackTime) * ULONG(slider->value()) / ULONG(slider->maximum()))));
}

void cUSBAudioManagerForm::PlaybackSeekSliderReleased()
{
    // The request carries a fraction, the same scale that PlaybackSeekPosUpdate takes: a knob at
    // 40 of 100 sends 0.4.
    if (mUSBAudioTouchScreenNetObject)
        mUSBAudioTouchScreenNetObject->PlaybackSeekSliderMoved(float(mUi->mPlaybackSeekSlider->value()) /
                                                               float(mUi->mPlaybackSeekSlider->maximum()));
}

// Formats seconds as hh:mm:ss: 3725 gives 01:02:05. The hours get a leading zero up to 35999
// seconds, which is 09:59:59. The largest UWORD, 65535, gives 18:12:15, so two digits are enough
// for the hours.
QString cUSBAudioManagerForm::CalculateTimeString(UWORD seconds)
{
    auto two = [](int value) { return QString::asprintf(value < 10 ? "0%d" : "%d", value); };
    const int hours = seconds / 3600;
    const QString h = QString::asprintf(seconds <= 35999 ? "0%d" : "%d", hours);
    return QString::asprintf("%s:%s:%s", qPrintable(h), qPrintable(two((seconds / 60) % 60)),
                             qPrintable(two(seconds % 60)));
}

QString cUSBAudioManagerForm::GetSampleRateString(ULONG rate)
{
    switch (rate) {
    case 22050: return QStringLiteral("22.05 kHz");
    case 44100: return QStringLiteral("44.1 kHz");
    case 48000: return QStringLiteral("48 kHz");
    case 88200: return QStringLiteral("88.2 kHz");
    case 96000: return QStringLiteral("96 kHz");
    case 192000: return QStringLiteral("192 kHz");
    // A rate without its own entry is shown in plain hertz, so 32000 reads as 32000 Hz.
    default: return QString::number(rate) + QStringLiteral(" Hz");
    }
}

void cUSBAudioManagerForm::TotalTrackTimeSlot(UWORD TotalNumSeconds)
{
    mTotalTrackTime = TotalNumSeconds;
    // Kept so that StoppedState can put the full length back after a playback has counted it down.
    mTotalTrackTimeString = CalculateTimeString(TotalNumSeconds);
    mUi->mTimeRemainingText->SetText(mTotalTrackTimeString);
    // The same field shows the total length or the time left. The label tells them apart, so it is
    // hidden here and shown by TimeRemainingSlot.
    mUi->mTimeRemainingLabel->hide();
}

void cUSBAudioManagerForm::TimeElapsedSlot(UWORD SecondsElapsed)
{
    mUi->mTimeElapsedText->SetText(CalculateTimeString(SecondsElapsed));
}

void cUSBAudioManagerForm::TimeRemainingSlot(UWORD SecondsRemaining)
{
    mUi->mTimeRemainingText->SetText(CalculateTimeString(SecondsRemaining));
    mUi->mTimeRemainingLabel->show();
}

void cUSBAudioManagerForm::SampleRateAndBitDepthSlot(ULONG SampleRate, UWORD BitDepth)
{
    // A rate of 0 means there is no format to show, and the field is blanked. Otherwise 24 and
    // 48000 give 24bit / 48 kHz.
    mUi->mSampleRateAndBitDepthText->SetText(
        SampleRate == 0 ? QString() : QString::number(BitDepth) + "bit" + " / " + GetSampleRateString(SampleRate));
}

void cUSBAudioManagerForm::SetTrackTitleText(QString Text) { mUi->mFileNameText->SetText(Text); }

void cUSBAudioManagerForm::SetFormatPercentElapsed(UBYTE PercentElapsed)
{
    // A UBYTE can reach 255, so the value is capped to keep the bar and the text at 100.
    const int percent = qMin(int(PercentElapsed), 100);
    mUi->mFormattingProgressBar->setValue(percent);
    mUi->mFormatPercentLabel->SetText(QString::number(percent) + " %");
}

// --- the views

QString cUSBAudioManagerForm::GetUSBStatusText() const { return mUi->mMainPanel->GetTitle(); }

void cUSBAudioManagerForm::SetUSBStatusText(const char* text)
{
    // The status has no label of its own: it is the title of the main panel, and GetUSBStatusText
    // reads it back from there. A null text clears the title.
    cAudioSetupPageUtility::SetPanelTitle(mUi->mMainPanel, QString::fromLocal8Bit(text ? text : ""));
}

// Lights the keys for a pair of player and recorder states and remembers the pair. It must run
// after SetTransportControlsEnabled, which puts all the lights out.
void cUSBAudioManagerForm::SetButtonStates(ePlayerState player, eRecorderState recorder)
{
    const Ui_cUSBAudioManagerForm& ui = *mUi;
    ui.mStopTrackButton->SetState(player == ePlayerStopped ? 1 : 0);
    ui.mPlayPauseButton->SetState(player == ePlayerPlaying ? 1 : 0);
    ui.mRecordButton->SetState(recorder == eRecorderActive ? 1 : 0);
    mPlayerState = player;
    mRecorderState = recorder;
}

void cUSBAudioManagerForm::SetTransportControlsEnabled(bool playPause, bool record, bool stop, bool navigation)
{
    const Ui_cUSBAudioManagerForm& ui = *mUi;
    // Enabling or greying also puts out the light of each key, while mPlayerState and
    // mRecorderState keep their values. A state method that wants lit keys therefore calls
    // SetButtonStates afterwards.
    for (cSwitchWidget* button : {ui.mPlayPauseButton, ui.mRecordButton, ui.mStopTrackButton, ui.mForwardTrackButton,
                                  ui.mReverseTrackButton})
        button->SetState(0);
    ui.mReverseTrackButton->setEnabled(navigation);
    ui.mForwardTrackButton->setEnabled(navigation);
    ui.mStopTrackButton->setEnabled(stop);
    ui.mPlayPauseButton->setEnabled(playPause);
    ui.mRecordButton->setEnabled(record);
}

void cUSBAudioManagerForm::SetTransportControlsEnabled(bool enabled)
{
    SetTransportControlsEnabled(enabled, enabled, enabled, enabled);
}

void cUSBAudioManagerForm::SetFileListsEnabled(bool enabled)
{
    mPlayListBox->setEnabled(enabled);
    mRecListBox->setEnabled(enabled);
    // Greying a list does not by itself release a controller attached to it, so each list is also
    // asked to disconnect. Enabling the lists later does not attach anything again.
    if (!enabled) {
        mPlayListBox->PublicRequestDisconnection();
        mRecListBox->PublicRequestDisconnection();
    }
}

void cUSBAudioManagerForm::SetTimeRemainingLabelVisible(bool visible) { mUi->mTimeRemainingLabel->setVisible(visible); }

// The label shows at once and then blinks, as the timer flips it every kBlinkMs. Hiding has to
// stop the timer too, or the next tick would bring the label back.
void cUSBAudioManagerForm::SetPausedLabelVisible(bool visible)
{
    mUi->mPausedLabel->setVisible(visible);
    visible ? mPausedLabelTimer.start() : mPausedLabelTimer.stop();
}

void cUSBAudioManagerForm::SetArmedLabelVisible(bool visible)
{
    mUi->mArmedLabel->setVisible(visible);
    visible ? mArmedLabelTimer.start() : mArmedLabelTimer.stop();
}

void cUSBAudioManagerForm::SetFormatLabelsVisible(bool visible)
{
    mUi->mFormattingProgressBar->setVisible(visible);
    mUi->mFormatPercentLabel->setVisible(visible);
    mUi->mFormattingLabel->setVisible(visible);
    // Only the Formatting text blinks; the bar and the percentage stay steady so that they can be
    // read.
    visible ? mFormatLabelTimer.start() : mFormatLabelTimer.stop();
}

// isHidden looks at the widget's own flag, whereas isVisible is also false when a parent is
// hidden. The blinking thus keeps its rhythm while the page is not on the screen.
void cUSBAudioManagerForm::FlipVisible(QWidget* widget) { widget->setVisible(widget->isHidden()); }
void cUSBAudioManagerForm::PausedLabelTimerTimeout() { FlipVisible(mUi->mPausedLabel); }
void cUSBAudioManagerForm::ArmedLabelTimerTimeout() { FlipVisible(mUi->mArmedLabel); }
void cUSBAudioManagerForm::FormatLabelTimerTimeout() { FlipVisible(mUi->mFormattingLabel); }

// Empties the display only. The stored file name and total time survive, and StoppedState shows
// them again.
void cUSBAudioManagerForm::ClearTexts()
{
    for (cTextDisplay* text : {mUi->mFileNameText, mUi->mTimeElapsedText, mUi->mTimeRemainingText,
                               mUi->mSampleRateAndBitDepthText})
        text->SetText(QString());
}

void cUSBAudioManagerForm::HideSeekSlider()
{
    mUi->mPlaybackSeekSlider->setEnabled(false);
    mUi->mPlaybackSeekSlider->hide();
}

// The common view for states in which the user can only wait or change the key: nothing can be
// pressed and no track details are shown. The file lists are left alone, so a caller whose files
// are gone clears them itself.
void cUSBAudioManagerForm::ShowHeldView(const char* status)
{
    SetUSBStatusText(status);
    SetTransportControlsEnabled(false, false, false, false);
    mUi->mFormatButton->setEnabled(false);
    ClearTexts();
    HideSeekSlider();
}

void cUSBAudioManagerForm::NoKeyState()
{
    ShowHeldView("USB - Unplugged");
    ClearPlayList();
    ClearRecList();
    if (cExternalControllerManagerBase* controllers = USBAudioManagerFormLocal::USBControllers())
        controllers->DisconnectCurrentWidget();
}

void cUSBAudioManagerForm::KeyIncompatibleState() { ShowHeldView("Error - Key Incompatible"); }

void cUSBAudioManagerForm::CheckingFileSystemState()
{
    SetUSBStatusText("Checking File System...");
    SetTransportControlsEnabled(false, false, false, false);
}

void cUSBAudioManagerForm::InvalidFileSystemState()
{
    SetUSBStatusText("Error - Invalid File System");
    SetTransportControlsEnabled(false, false, false, false);
    // Formatting is the way out of a file system that cannot be used, so the key is offered here
    // although the transport is off. KeyIncompatibleState leaves it off.
    mUi->mFormatButton->setEnabled(true);
}

void cUSBAudioManagerForm::BuildingRecFolderState()
{
    SetUSBStatusText("Building Record Folder...");
    SetTransportControlsEnabled(false, false, false, false);
    // The lists are closed to the user while the folder is being read, so no choice is made from a
    // half-filled list. A later state such as StoppedState opens them again.
    SetFileListsEnabled(false);
    mUi->mFormatButton->setEnabled(false);
}

void cUSBAudioManagerForm::BuildingPlayFolderState()
{
    SetUSBStatusText("Building Play Folder...");
    SetTransportControlsEnabled(false, false, false, false);
    SetFileListsEnabled(false);
    mUi->mFormatButton->setEnabled(false);
}

void cUSBAudioManagerForm::ChangingFolderState() { ShowHeldView("Changing Folder State"); }

void cUSBAudioManagerForm::NoPlaybackFileSetState(bool enableFiles)
{
    SetUSBStatusText("No Playback File Set");
    // Recording needs no chosen file, so it is the one key left on.
    SetTransportControlsEnabled(false, true, false, false);
    // The caller decides through enableFiles whether files may be chosen and the key formatted;
    // the two always go together here.
    SetFileListsEnabled(enableFiles);
    mUi->mFormatButton->setEnabled(enableFiles);
    ClearTexts();
    HideSeekSlider();
}

void cUSBAudioManagerForm::InvalidFileState()
{
    SetUSBStatusText("Invalid File");
    // The skip keys are the only ones left on, so the user can step past a file that cannot be
    // played, or pick another from the lists.
    SetTransportControlsEnabled(false, false, false, true);
    SetFileListsEnabled(true);
    mUi->mFormatButton->setEnabled(true);
    ClearTexts();
    HideSeekSlider();
}

// Sets the page for a player at rest, with the last track's name and length shown again from the
// stored copies, since a state in between may have cleared them.
void cUSBAudioManagerForm::StoppedState(bool enableFiles)
{
    SetUSBStatusText("Stopped");
    // A selection in either list counts. Without one there is nothing to play or skip from, and
    // only record stays on.
    const bool selected = mPlayListBox->GetSelectedIndex() >= 0 || mRecListBox->GetSelectedIndex() >= 0;
    if (selected) {
        SetTransportControlsEnabled(true, true, false, enableFiles);
        // Has to follow the call above, which turns both skip keys on or off together.
        ConfigureAvailabilityOfNavButtons();
    } else {
        SetTransportControlsEnabled(false, true, false, false);
    }
    SetFileListsEnabled(enableFiles);
    mUi->mFormatButton->setEnabled(enableFiles);
    mUi->mFileNameText->SetText(mTrackFileName);
    mUi->mTimeRemainingText->SetText(mTotalTrackTimeString);
    mUi->mTimeElapsedText->SetText(QStringLiteral("00:00:00"));
    mUi->mPlaybackSeekSlider->setEnabled(false);
    SetButtonStates(ePlayerStopped, eRecorderIdle);
}

void cUSBAudioManagerForm::PausedState()
{
    SetUSBStatusText("Paused");
    // From a pause the user can go on or stop; recording and skipping have to wait for one of
    // these.
    SetTransportControlsEnabled(true, false, true, false);
    ConfigureAvailabilityOfNavButtons();
    SetFileListsEnabled(true);
    mUi->mFormatButton->setEnabled(false);
    // The position cannot be dragged while paused; the slider keeps its place and is only greyed.
    mUi->mPlaybackSeekSlider->setEnabled(false);
    SetButtonStates(ePlayerPaused, eRecorderIdle);
    SetPausedLabelVisible(true);
}

void cUSBAudioManagerForm::PlayingState()
{
    SetUSBStatusText("Playing");
    // Record is off because a playing track has to be stopped first. Both skip keys are turned on
    // here and the next call greys the one that leads past an end of the list.
    SetTransportControlsEnabled(true, false, true, true);
    ConfigureAvailabilityOfNavButtons();
    SetFileListsEnabled(true);
    mUi->mFormatButton->setEnabled(false);
    SetButtonStates(ePlayerPlaying, eRecorderIdle);
}

// A short step between pressing record and being armed. The old track's times are blanked, so they
// are not taken for those of the new recording, and the file name is left as it is.
void cUSBAudioManagerForm::RecordArmingState()
{
    SetUSBStatusText("Arming...");
    SetTransportControlsEnabled(false, false, false, false);
    mUi->mFormatButton->setEnabled(false);
    mUi->mTimeElapsedText->SetText(QString());
    mUi->mTimeRemainingText->SetText(QString());
    HideSeekSlider();
}

void cUSBAudioManagerForm::RecordingArmedState()
{
    SetUSBStatusText("Armed");
    SetTransportControlsEnabled(true, true, true, false);
    // The lists are locked from here until the recording is over, so the selection cannot change
    // under it.
    SetFileListsEnabled(false);
    mUi->mFormatButton->setEnabled(false);
    mUi->mTimeRemainingLabel->show();
    mUi->mTimeElapsedText->SetText(QStringLiteral("00:00:00"));
    // Stop and record lit: the recorder is armed, the player stopped.
    SetButtonStates(ePlayerStopped, eRecorderActive);
    SetArmedLabelVisible(true);
}

void cUSBAudioManagerForm::RecordingState()
{
    SetUSBStatusText("Recording");
    SetTransportControlsEnabled(false, false, true, false);
    SetFileListsEnabled(false);
    mUi->mFormatButton->setEnabled(false);
    mUi->mTimeRemainingLabel->show();
    // The pair tells the two recorder states apart: armed is a stopped player with an active
    // recorder, and recording is a playing player with an active recorder, which lights play and
    // record together.
    SetButtonStates(ePlayerPlaying, eRecorderActive);
}

void cUSBAudioManagerForm::FormattingState()
{
    ShowHeldView("Formatting...");
    // The files are about to be wiped, so both lists are emptied at once and do not wait for the
    // format to finish.
    ClearPlayList();
    ClearRecList();
    SetFormatLabelsVisible(true);
}

void cUSBAudioManagerForm::ResettingState() { ShowHeldView("Resetting..."); }

// Laid over the current state and not a full state of its own: it changes the title and greys
// record, and leaves the other keys and the lists alone. The next state method writes over both.
void cUSBAudioManagerForm::DiskFull()
{
    SetUSBStatusText("Disk is full! Cannot record.");
    mUi->mRecordButton->setEnabled(false);
}
