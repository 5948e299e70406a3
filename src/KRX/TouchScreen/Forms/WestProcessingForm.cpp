#include "KRX/TouchScreen/Forms/WestProcessingForm.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/StageBox/PreampModelMode.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/Channel.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/GUIMeteringUtility.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/Socket.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "KRX/KRXQtGUIComponents/PreampModelTypeWatcher.h"
#include "KRX/TouchScreen/Core/UserInterfaceDialog.h"
#include "KRX/TouchScreen/Forms/Processing/ChannelPageBase.h"
#include "KRX/TouchScreen/Forms/ProcessingForm.h"
#include "QZNet/Core/Syscall.h"
#include "QtGUIComponents/QZNetDrivers/QZCCExponentSwitcher.h"
#include "QtGUIComponents/QZNetDrivers/QZCCFormat.h"
#include "QtGUIComponents/QZNetDrivers/QZCCValueInterpreterQObject.h"
#include "QtGUIComponents/QZNetDrivers/StereoReadyMeterDriverWrapper.h"
#include "QtGUIComponents/QZNetDrivers/UserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/ColouredWidget.h"
#include "QtGUIComponents/Widgets/RotaryWidget.h"
#include "QtGUIComponents/Widgets/StereoReadyMeterContainer.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"

namespace WestProcessingFormLocal {
// Selector parameters of the selected channel's filters and preamp.
constexpr UWORD kHPFFreq = 4098;
constexpr UWORD kLPFFreq = 4101;
constexpr UWORD kGain = 4103;
constexpr UWORD kTrim = 4104;
constexpr UWORD kPad = 4106;
constexpr UWORD kModelMode = 4110;
// The meters' range: -48 dB to 0 dB.
constexpr GAIN kMeterBottom = -12288;

template <typename tWidget> tWidget* PlaceWest(QWidget* parent, const char* name, int x, int y, int w, int h)
{
    auto* widget = new tWidget(parent);
    widget->setObjectName(QLatin1String(name));
    widget->setGeometry(x, y, w, h);
    return widget;
}
} // namespace WestProcessingFormLocal

cWestProcessingForm::cWestProcessingForm(QWidget* parent) : cFormBase(parent)
{
    using WestProcessingFormLocal::PlaceWest;
    setObjectName("cWestProcessingForm");
    resize(111, 541);
    mWestPanel = PlaceWest<cStyledPanel>(this, "mWestPanel", 0, 0, 111, 541);
    for (int y : {135, 271, 407}) {
        auto* divider = new QWidget(this);
        divider->setGeometry(0, y, 110, 1);
        divider->setStyleSheet("background-color:rgb(128, 130, 133)");
    }
    // Four areas, each taking the touches of its quarter around its controls.
    const char* const areaNames[4] = {"mGainSelInvisible", "mTrimSelInvisible", "mHPFSelInvisible",
                                      "mLPFSelInvisible"};
    const int areaTops[4] = {0, 136, 272, 408};
    for (int i = 0; i < 4; ++i) {
        mAreas[i] = new cColouredWidget(this, QColor(0, 0, 0, 0));
        mAreas[i]->setObjectName(QLatin1String(areaNames[i]));
        mAreas[i]->setGeometry(0, areaTops[i], 111, 135);
    }
    mGainRotary = PlaceWest<cRotaryWidget>(mAreas[0], "mGainRotary", 22, 21, 66, 93);
    mTrimRotary = PlaceWest<cRotaryWidget>(mAreas[1], "mTrimRotary", 1, 21, 72, 93);
    mTrimMeter = PlaceWest<cStereoReadyMeterContainer>(mAreas[1], "mTrimMeter", 75, 11, 11, 93);
    mPreampModelMeter = PlaceWest<cStereoReadyMeterContainer>(mAreas[1], "mPreampModelMeter", 92, 11, 11, 93);
    mPreampModelLogo = PlaceWest<QWidget>(mAreas[1], "mPreampModelLogo", 77, 110, 24, 16);
    // The value fields sit under the filter areas, which take their touches.
    mHPFValue = PlaceWest<cValueWidget>(this, "mHPFValue", 10, 372, 90, 25);
    mLPFValue = PlaceWest<cValueWidget>(this, "mLPFValue", 10, 508, 90, 25);
    for (cValueWidget* value : {mHPFValue, mLPFValue}) {
        value->setMinimumSize(70, 25);
        value->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    mAreas[3]->raise();
    mAreas[2]->raise();
}

cWestProcessingForm::~cWestProcessingForm()
{
    // The drivers' net objects go before the widgets they drive.
    delete mGainDriver;
    delete mTrimDriver;
    delete mHPFFreqDriver;
    delete mLPFFreqDriver;
    delete mTrimMeterDriver;
    delete mModelMeterDriver;
}

void cWestProcessingForm::Init()
{
    if (mInitialised)
        return;
    mInitialised = true;
    mGainFormat = std::make_unique<cQZCCFormat>(cQZCCFormat::PADDED_GAIN_OFFSET_DB, cQZCCFormat::NO_DECIMAL_PLACES,
                                                false);
    mTrimFormat = std::make_unique<cQZCCFormat>(cQZCCFormat::GAIN_OFFSET_DB_FORCE_ZERO,
                                                cQZCCFormat::ONE_DECIMAL_PLACE, false);
    mFreqFormat = std::make_unique<cQZCCFormat>(cQZCCFormat::FREQ_HZ, cQZCCFormat::NO_DECIMAL_PLACES, false);
    mGainDriver = new cUserControlDriverWrapper(mGainFormat.get(), mGainRotary, "West Preamp Gain Rotary", 0x8500,
                                                0xBC00, false, nullptr, cUserControl::LINEAR);
    mTrimDriver = new cUserControlDriverWrapper(mTrimFormat.get(), mTrimRotary, "West Preamp Trim Rotary", 0x6800,
                                                0x9800, false, nullptr, cUserControl::LINEAR);
    mHPFFreqDriver = new cUserControlDriverWrapper(mFreqFormat.get(), mHPFValue, "West Preamp HPF Freq Textfield",
                                                   10699, 41314, false, nullptr, cUserControl::LINEAR);
    mLPFFreqDriver = new cUserControlDriverWrapper(mFreqFormat.get(), mLPFValue, "West Preamp LPF Freq Textfield",
                                                   10699, 56622, false, nullptr, cUserControl::LINEAR);
    mHPFValue->ConnectToValueInterpreter(mHPFFreqDriver->GetValueInterpreter());
    mLPFValue->ConnectToValueInterpreter(mLPFFreqDriver->GetValueInterpreter());

    const GAIN meterBottom = WestProcessingFormLocal::kMeterBottom;
    mTrimMeter->Init(meterBottom, 0);
    mPreampModelMeter->Init(meterBottom, 0);
    mTrimMeter->setAttribute(Qt::WA_TransparentForMouseEvents);
    mPreampModelMeter->setAttribute(Qt::WA_TransparentForMouseEvents);
    mTrimMeterDriver = new cStereoReadyMeterDriverWrapper(mTrimMeter, "West Preamp Trim Meter");
    mModelMeterDriver = new cStereoReadyMeterDriverWrapper(mPreampModelMeter, "West Preamp Model Meter");
    {
        cSyscallPollLocker lock;
        mPadExponentSwitcher = new cQZCCExponentSwitcher("West Preamp Pad Exponent Switcher",
                                                         mGainDriver->GetValueInterpreter(), 0, kPadExponent, this);
        mModelWatcher = new cPreampModelTypeWatcher("West Preamp Model Type", this);
    }
    connect(mModelWatcher, &cPreampModelTypeWatcher::preampModelTypeChanged, this,
            &cWestProcessingForm::PreampModelModeChanged, Qt::QueuedConnection);

    using tSlot = void (cWestProcessingForm::*)(QPoint);
    const tSlot presses[4] = {&cWestProcessingForm::GainSelPressed, &cWestProcessingForm::TrimSelPressed,
                              &cWestProcessingForm::HPFSelPressed, &cWestProcessingForm::LPFSelPressed};
    const tSlot releases[4] = {&cWestProcessingForm::GainSelReleased, &cWestProcessingForm::TrimSelReleased,
                               &cWestProcessingForm::HPFSelReleased, &cWestProcessingForm::LPFSelReleased};
    for (int i = 0; i < 4; ++i) {
        mAreas[i]->SetMouseReportingEnabled(true);
        connect(mAreas[i], &cColouredWidget::Pressed, this, presses[i]);
        connect(mAreas[i], &cColouredWidget::Released, this, releases[i]);
    }

    cUIManagerHolder* holder = cUIManagerHolder::HasInstance() ? cUIManagerHolder::Instance() : nullptr;
    if (holder) {
        connect(holder, &cUIManagerHolder::ChannelChanged, this, &cWestProcessingForm::ChangeChannel);
        ChangeChannel(holder->GetCurrentlySelectedChannel());
    } else {
        ChangeChannel(nullptr);
    }
    Link();
    PreampModelModeChanged();
}

void cWestProcessingForm::Link()
{
    using namespace WestProcessingFormLocal;
    const QByteArray selector = cChannelPageBase::ChannelSelectorName();
    const char* path = selector.constData();
    mGainDriver->Link(path, kGain, 0, true);
    mPadExponentSwitcher->Link(path, kPad, 0);
    mTrimDriver->Link(path, kTrim, 0, true);
    mHPFFreqDriver->Link(path, kHPFFreq, 0, true);
    mLPFFreqDriver->Link(path, kLPFFreq, 0, true);
    mModelWatcher->Link(path, kModelMode, 0, 1);
}

void cWestProcessingForm::ChangeChannel(cChannel* channel)
{
    if (mChannel)
        disconnect(mChannel, &cChannel::ChannelStartReceivePointUpdated, this,
                   &cWestProcessingForm::ReceivePointUpdated);
    mChannel = channel;
    if (channel)
        connect(channel, &cChannel::ChannelStartReceivePointUpdated, this, &cWestProcessingForm::ReceivePointUpdated);
    ShowWidgets();
    // Only inputs and mixes other than FX sends feed the meters; any other
    // selection leaves them as they were.
    if (!channel || !(channel->IsInputKind() || (channel->IsMixKind() && !channel->IsFXSend())))
        return;
    const bool stereo = channel->IsStereo();
    if (mTrimMeterDriver) {
        mTrimMeterDriver->SetStereo(stereo);
        cGUIMeteringUtility::LinkToMeteringRepeater(mTrimMeterDriver, channel->GetPostDigitalAttenMeterPoint());
    }
    if (mModelMeterDriver) {
        mModelMeterDriver->SetStereo(stereo);
        if (channel->IsInputKind())
            cGUIMeteringUtility::LinkToMeteringRepeater(mModelMeterDriver, channel->GetPostPreampModelMeterPoint());
        else
            mModelMeterDriver->UnlinkMeters();
    }
}

void cWestProcessingForm::FollowSocket(cSocket* socket)
{
    if (mSocket == socket)
        return;
    if (mSocket)
        disconnect(mSocket, &cSocket::HasPreampChanged, this, &cWestProcessingForm::SocketStatusUpdated);
    mSocket = socket;
    if (socket)
        connect(socket, &cSocket::HasPreampChanged, this, &cWestProcessingForm::SocketStatusUpdated);
}

void cWestProcessingForm::ShowWidgets()
{
    cChannel* channel = mChannel;
    if (!channel) {
        FollowSocket(nullptr);
        for (QWidget* widget : {static_cast<QWidget*>(mGainRotary), static_cast<QWidget*>(mTrimRotary),
                                static_cast<QWidget*>(mTrimMeter), static_cast<QWidget*>(mHPFValue),
                                static_cast<QWidget*>(mLPFValue)})
            widget->hide();
        PreampModelModeChanged();
        return;
    }
    // Gain: only for a channel fed from a socket, shown while it has a preamp.
    cSocket* socket = channel->HasChannelTypeGotPreamp() ? channel->GetPreampSocket() : nullptr;
    FollowSocket(socket);
    mGainRotary->setVisible(socket && socket->HasPreamp());

    const bool assigned = channel->HasInputAssigned();
    bool trim = channel->IsInputKind() && assigned;
    if (!trim && socket)
        trim = socket->CouldHavePreamp() || (socket->IsInput() && socket->IsIOPortSocket());
    if (!trim)
        trim = channel->IsMixKind() && !channel->IsFXSend() && channel->IsValid() &&
               (!channel->IsStereo() || channel->IsLeftHandSide()) && assigned;
    mTrimRotary->setVisible(trim);
    mTrimMeter->setVisible(trim);
    mHPFValue->setVisible(channel->HasHPF());
    mLPFValue->setVisible(channel->HasLPF());
    PreampModelModeChanged();
}

void cWestProcessingForm::PreampModelModeChanged()
{
    const bool model = mChannel && mChannel->IsInputKind() && mModelWatcher &&
                       mModelWatcher->GetPreampModelType() == ePreampModelDualStageValve;
    mPreampModelLogo->setVisible(model);
    mPreampModelMeter->setVisible(model);
    // Alone, the trim meter stands beside the rotary.
    if (model)
        mTrimMeter->setGeometry(75, 11, 11, 93);
    else
        mTrimMeter->setGeometry(84, 21, 11, 93);
}

void cWestProcessingForm::ReceivePointUpdated(cChannel* channel)
{
    if (channel == mChannel)
        ShowWidgets();
}

void cWestProcessingForm::SocketStatusUpdated() { ShowWidgets(); }

void cWestProcessingForm::RequestTab(int state)
{
    emit ProcessingTabRequested(state);
    for (QWidget* ancestor = parentWidget(); ancestor; ancestor = ancestor->parentWidget())
        if (auto* dialog = qobject_cast<cUserInterfaceDialog*>(ancestor)) {
            dialog->ChangeProccessingTab(eProcessingState(state));
            return;
        }
}
