/*
 * Builds and updates the status lines of a device panel. A notification holds one line's text,
 * status and icon, and its wrapper draws the permanent line and can raise a temporary one through
 * the owning panel. Messages from the network enter at EntrypointMessage, which reads one byte and
 * passes it by slot name to the widget's own thread, where the slot sets the status and emits
 * requests. The wrapper answers those requests itself by spawning or deleting the temporary line,
 * so an existing one must be dismissed or checked for before another is requested. Wrapper and
 * notification point at each other, and whichever goes first has to clear the other's pointer.
 */
#include "KRX/TouchScreen/Core/DeviceStatusNotification.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"
#include "KRX/KRXQtGUIComponents/ProjectFontManager.h"
#include "KRX/TouchScreen/Core/DeviceStatusWidget.h"
#include "KRX/TouchScreen/Core/NotificationListboxWidget.h"
#include "KRX/TouchScreen/Core/TouchScreenApplicationServices.h"
#include "KRX/TouchScreen/Core/TouchScreenFontManager.h"
#include "KRX/TouchScreen/Core/UserInterfaceDialog.h"
#include "KTS-Standards/ValueEncodings.h"
#include "QZNet/Core/ParameterLinkingCommand.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"

#include <QHBoxLayout>
#include <QMetaObject>
#include <QPainter>
#include <QTimer>
#include <QVBoxLayout>

namespace {
// The three net-object lines name this method as the target of their links and compare incoming
// messages with it; both sides have to agree or the status never arrives.
constexpr UWORD kDeviceStatusMethod = 0x1000;

const sFontStyle& NotificationBodyTextStyle() { return cTouchScreenFontManager::Instance()->mProjectFontManager->mStyleArial12_FFFFFF; }

// Reads the one byte of a device status message; a short one is logged.
bool ReadDeviceStatusByte(cQZNetMessage& message, const char* receiver, UBYTE& value)
{
    // On a short message `value` is left untouched, so callers must test the result before they
    // use it.
    if (!message.RequireLength(1, receiver))
        return false;
    value = message.GetDataBufferUBYTE(0);
    return true;
}
} // namespace

// The line.

cDeviceStatusNotification::cDeviceStatusNotification(QString description, eDeviceStatus status,
                                                     eScreenState screenState, bool removeOnClick, bool reportChanges,
                                                     QString failureWord, QString recoveryWord,
                                                     cDeviceStatusNotificationWrapper* wrapper,
                                                     cDeviceStatusWidget* owner)
    : mOwner(owner), mWrapper(wrapper), mListbox(nullptr), mDescription(description), mFailureWord(failureWord),
      mRecoveryWord(recoveryWord), mStatus(status), mScreenState(screenState), mRemoveOnClick(removeOnClick),
      mReportChanges(reportChanges)
{
    Init();
}

// This line starts without a wrapper, so a status change refreshes the list box, but nothing can
// be reported until SetWrapper attaches one.
cDeviceStatusNotification::cDeviceStatusNotification(QString description, eDeviceStatus status,
                                                     eScreenState screenState, bool removeOnClick, bool reportChanges,
                                                     QString failureWord, QString recoveryWord,
                                                     cNotificationListboxWidget* listbox, cDeviceStatusWidget* owner)
    : mOwner(owner), mWrapper(nullptr), mListbox(listbox), mDescription(description), mFailureWord(failureWord),
      mRecoveryWord(recoveryWord), mStatus(status), mScreenState(screenState), mRemoveOnClick(removeOnClick),
      mReportChanges(reportChanges)
{
    Init();
}

// The panel is told first, then the wrapper, so neither keeps a pointer to a dead line. A wrapper
// that deletes the line itself calls SetWrapper(nullptr) beforehand, which skips the second part.
cDeviceStatusNotification::~cDeviceStatusNotification()
{
    if (mOwner)
        mOwner->HandleNotificationDestruction(this);
    if (mWrapper) {
        if (mWrapper->HasTemporaryNotification(this))
            mWrapper->ReportTemporaryNotificationDestroyed(this);
        else if (mWrapper->HasPersistentNotification(this))
            mWrapper->ReportPersistentNotificationDestroyed(this);
    }
}

// The icon is cached from the status, so code that changes mStatus must fetch the icon again, as
// both status setters do.
void cDeviceStatusNotification::Init() { mIcon = cDeviceStatusWidget::GetStatusIcon(mStatus); }

// Only a list box is refreshed here; for a line drawn by a wrapper, the wrapper's own
// SetDescription asks for the repaint.
void cDeviceStatusNotification::SetDescription(QString description)
{
    mDescription = description;
    if (mListbox)
        mListbox->UpdateList();
}

void cDeviceStatusNotification::SetStatus(eDeviceStatus status)
{
    // An unchanged status returns before the suppress flag is used up. A new line in GOOD that is
    // set to GOOD again stays unreported on its next change: ERROR then passes silently, and the
    // following GOOD is the first to be reported.
    if (status == mStatus)
        return;
    mChanged = true;
    mStatus = status;
    mIcon = cDeviceStatusWidget::GetStatusIcon(status);
    if (mListbox)
        mListbox->UpdateList();
    if (mWrapper)
        mWrapper->update();
    // A line that does not report its changes asks the panel to check its status and stops; the
    // steps below are for reporting lines only.
    if (!mReportChanges) {
        if (mOwner)
            mOwner->CheckStatus();
        return;
    }
    if (mSuppressNextReport) {
        mSuppressNextReport = false;
        return;
    }
    if (!mWrapper)
        return;
    // Dismissal has to come before the request: both signals run the wrapper's slots directly when
    // emitted on its thread, and spawning expects no temporary line to be left.
    emit mWrapper->RequestTemporaryNotificationDismissal();
    // Only GOOD takes the recovery word; every other status, INFORMATION included, takes the
    // failure word. The two-string arg() replaces both places in one pass, so a percent sign in
    // the description is not taken for a marker.
    const QString& word = status == DEVICE_STATUS_GOOD ? mRecoveryWord : mFailureWord;
    emit mWrapper->RequestTemporaryNotification(tr("%1 %2").arg(mDescription, word), SCREEN_STATE_NO_CHANGE);
    QZ_EVENT("%s: %s %s", qPrintable(mOwner ? mOwner->GetDeviceDescription() : QString()), qPrintable(mDescription),
             qPrintable(word));
    if (status == DEVICE_STATUS_GOOD)
        return;
    // GOOD has already returned, so INFORMATION (1) is the only status below WARNING (2); the
    // higher ones raise the error signal.
    if (status < DEVICE_STATUS_WARNING)
        emit mWrapper->ReportStatusNotificationWaiting();
    else
        emit mWrapper->ReportStatusErrorWaiting();
}

// Unlike SetStatus, this leaves mChanged and the suppress flag alone and does not call the panel,
// so the next real change is still treated as it would have been.
void cDeviceStatusNotification::SetStatusWithoutNotify(eDeviceStatus status)
{
    mStatus = status;
    mIcon = cDeviceStatusWidget::GetStatusIcon(status);
    if (mListbox)
        mListbox->UpdateList();
    if (mWrapper)
        mWrapper->update();
}

// Status and icon stay as they are; only the next change is kept quiet. The wrapper's Reset is
// virtual, so a derived line can clear its own history too.
void cDeviceStatusNotification::Reset()
{
    mSuppressNextReport = true;
    if (mWrapper)
        mWrapper->Reset();
}

void cDeviceStatusNotification::CustomPaint(QPainter& painter, QRect& rect)
{
    const int iconWidth = mIcon.width(), iconHeight = mIcon.height();
    // The 23 is the 5 pixel left margin, a 7 pixel gap and the 11 pixel right margin of the icon.
    // With a width of 300 and an icon 20 wide, the text covers 5 to 262 and the icon 269 to 289.
    // Change this together with the icon position below.
    const QRect textRect(rect.x() + 5, rect.y() + 5, rect.width() - iconWidth - 23, rect.height() - 10);
    // An error line with a long reason does not fit: a tap on the line opens
    // the log that holds it whole.
    DrawLineElided(painter, textRect, Qt::AlignLeft | Qt::AlignVCenter, mDescription);
    if (!mIcon.isNull())
        painter.drawPixmap(rect.left() + rect.width() - iconWidth - 11, rect.top() + rect.height() / 2 - iconHeight / 2,
                           mIcon);
}

// The wrapper.

cDeviceStatusNotificationWrapper::cDeviceStatusNotificationWrapper(QString description, eDeviceStatus status,
                                                                   eScreenState screenState, bool removeOnClick,
                                                                   bool reportChanges, cDeviceStatusWidget* owner,
                                                                   QString failureWord, QString recoveryWord,
                                                                   QWidget* parent)
    : QWidget(parent), mOwner(owner),
      mPersistentNotification(new cDeviceStatusNotification(description, status, screenState, removeOnClick,
                                                            reportChanges, failureWord, recoveryWord, this, owner)),
      mFontStyle(NotificationBodyTextStyle())
{
    // Registration lets Qt copy the enum into a queued signal; without it, a queued connection
    // carrying an eScreenState would fail at run time.
    qRegisterMetaType<eScreenState>("eScreenState");
    // The height is 30 times the screen's scale, cut to whole pixels: a factor of 1.25 gives 37.
    // The disconnected line reads this height back to size itself.
    setFixedHeight(static_cast<int>(cScreenScaling::GetScalingFactor() * 30));
    // The wrapper listens to its own requests, so the notification and the derived lines need only
    // emit the signal, and other objects can connect to it as well.
    connect(this, &cDeviceStatusNotificationWrapper::RequestTemporaryNotification, this,
            &cDeviceStatusNotificationWrapper::SpawnTemporaryNotification);
    connect(this, &cDeviceStatusNotificationWrapper::RequestTemporaryNotificationDismissal, this,
            &cDeviceStatusNotificationWrapper::DismissTemporaryNotification);
}

// Both members are cleared and both lines detached before either is deleted; otherwise their
// destructors would call back into this half-destroyed wrapper. The lines still tell their panel.
cDeviceStatusNotificationWrapper::~cDeviceStatusNotificationWrapper()
{
    cDeviceStatusNotification* persistent = mPersistentNotification;
    cDeviceStatusNotification* temporary = mTemporaryNotification;
    mPersistentNotification = mTemporaryNotification = nullptr;
    if (persistent) {
        persistent->SetWrapper(nullptr);
        delete persistent;
    }
    if (temporary) {
        temporary->SetWrapper(nullptr);
        delete temporary;
    }
}

void cDeviceStatusNotificationWrapper::SetDescription(QString description)
{
    if (mPersistentNotification)
        mPersistentNotification->SetDescription(description);
    update();
}

void cDeviceStatusNotificationWrapper::SetStatus(eDeviceStatus status)
{
    if (!mPersistentNotification)
        return;
    // The comparison must come before the status is applied, while the old one is still there.
    // GOOD to WARNING raises the error signal, GOOD to INFORMATION the milder one, and ERROR to
    // WARNING neither, though it is still applied.
    if (mPersistentNotification->GetStatus() < status) {
        if (status < DEVICE_STATUS_WARNING)
            emit ReportStatusNotificationWaiting();
        else
            emit ReportStatusErrorWaiting();
    }
    mPersistentNotification->SetStatus(status);
    update();
}

void cDeviceStatusNotificationWrapper::SetFontStyle(const sFontStyle& style) { mFontStyle = style; }

bool cDeviceStatusNotificationWrapper::HasTemporaryNotification(cDeviceStatusNotification* notification) const
{
    // The null test matters: without it, a null argument would match a wrapper that has no
    // temporary line.
    return notification && notification == mTemporaryNotification;
}

bool cDeviceStatusNotificationWrapper::HasPersistentNotification(cDeviceStatusNotification* notification) const
{
    return notification && notification == mPersistentNotification;
}

// Called from the line's destructor, so the pointer is only forgotten; deleting the line here
// would destroy it twice.
void cDeviceStatusNotificationWrapper::ReportTemporaryNotificationDestroyed(cDeviceStatusNotification* notification)
{
    if (!HasTemporaryNotification(notification)) {
        QZ_ERROR("Can't dismiss unknown notification");
        return;
    }
    mTemporaryNotification = nullptr;
}

void cDeviceStatusNotificationWrapper::ReportPersistentNotificationDestroyed(cDeviceStatusNotification* notification)
{
    if (!HasPersistentNotification(notification)) {
        QZ_ERROR("Can't dismiss unknown notification");
        return;
    }
    mPersistentNotification = nullptr;
}

void cDeviceStatusNotificationWrapper::SpawnTemporaryNotification(QString Description, eScreenState DesiredScreenState)
{
    if (mTemporaryNotification)
        QZ_ERROR("Wrapper already has temporary notification!");
    // Raised before the owner is checked, so listeners hear of the event even when there is no
    // panel to hold the line.
    emit ReportStatusNotificationWaiting();
    if (!mOwner)
        return;
    mTemporaryNotification =
        mOwner->AddNotification(Description, DEVICE_STATUS_INFORMATION, DesiredScreenState,
                                cDeviceStatusWidget::PERSISTENCE_TEMPORARY, false, "failed", "recovered");
    // Attaching the wrapper lets the line report its own destruction, which clears
    // mTemporaryNotification if something other than this wrapper deletes it.
    if (mTemporaryNotification)
        mTemporaryNotification->SetWrapper(this);
}

// Detaching first keeps the line's destructor from reporting back. The deletion is immediate, so
// callers must not hold on to the old pointer.
void cDeviceStatusNotificationWrapper::DismissTemporaryNotification()
{
    cDeviceStatusNotification* temporary = mTemporaryNotification;
    if (!temporary)
        return;
    temporary->SetWrapper(nullptr);
    mTemporaryNotification = nullptr;
    delete temporary;
}

void cDeviceStatusNotificationWrapper::Update() {}

void cDeviceStatusNotificationWrapper::paintEvent(QPaintEvent*)
{
    // The permanent line can be destroyed separately, which leaves a null pointer here and an
    // empty widget.
    if (!mPersistentNotification)
        return;
    QPainter painter(this);
    // A style without a font or a colour leaves the painter's default for that part.
    if (mFontStyle.mFont)
        painter.setFont(mFontStyle.mFont->mQFont);
    if (mFontStyle.mColour)
        painter.setPen(*mFontStyle.mColour);
    QRect area(0, 0, width(), height());
    mPersistentNotification->CustomPaint(painter, area);
}

// Audio sync lock.

cDeviceAudioSyncLockNotificationWidget::cDeviceAudioSyncLockNotificationWidget(const char* name,
                                                                               eScreenState screenState,
                                                                               bool removeOnClick,
                                                                               cDeviceStatusWidget* owner,
                                                                               QWidget* parent)
    : cDeviceStatusNotificationWrapper(tr("Audio Sync Lock"), DEVICE_STATUS_GOOD, screenState, removeOnClick, false,
                                       owner, tr("lost"), tr("recovered"), parent),
      cNetObject(name, 1, false, false)
{
    // A unit linked to (or left) brings its own clock lock, which is a first
    // lock, not one regained.
    if (cUserInterfaceDialog* dialog = cTouchScreenApplicationServices::Dialog())
        connect(dialog, &cUserInterfaceDialog::RemoteConnectionStateChanging, this,
                &cDeviceAudioSyncLockNotificationWidget::ResetInitialSyncLockAchievedSlot);
}

// Unregister is called while this class's EntrypointMessage is still in place; once this
// destructor has finished, virtual calls would reach only the base version.
cDeviceAudioSyncLockNotificationWidget::~cDeviceAudioSyncLockNotificationWidget() { Unregister(); }

void cDeviceAudioSyncLockNotificationWidget::Link(const char* source, UWORD sourceParameter, UBYTE remove)
{
    CreateAssignmentsUtility(source, sourceParameter, GetObjectName(), kDeviceStatusMethod, false, remove, 1);
}

void cDeviceAudioSyncLockNotificationWidget::EntrypointMessage(cQZNetMessage& message)
{
    if (message.mMethod != kDeviceStatusMethod) {
        cNetObject::EntrypointMessage(message);
        return;
    }
    UBYTE value = 0;
    // The slot is looked up by name and argument type at run time, so renaming it or changing its
    // parameter breaks this call without a compile error. From another thread the call is queued;
    // on the widget's own thread it runs at once.
    if (ReadDeviceStatusByte(message, GetObjectName(), value))
        QMetaObject::invokeMethod(this, "SyncLockStateChanged", Qt::AutoConnection, Q_ARG(bool, UBYTEToBool(value)));
}

void cDeviceAudioSyncLockNotificationWidget::SyncLockStateChanged(bool Locked)
{
    const QString device = mOwner ? mOwner->GetDeviceDescription() : QString();
    const bool present = mOwner && mOwner->IsDevicePresent();
    if (Locked) {
        SetStatus(DEVICE_STATUS_GOOD);
        // The flag keeps the first lock silent, and the second test prevents a second "Recovered"
        // line while one is still showing.
        if (mInitialSyncLockAchieved && !mTemporaryNotification) {
            emit RequestTemporaryNotification(tr("Recovered audio sync lock"), SCREEN_STATE_NO_CHANGE);
            if (present)
                QZ_EVENT("%s recovered audio sync lock", qPrintable(device));
        }
        mInitialSyncLockAchieved = true;
        return;
    }
    // For a device that is present, the wrapper's SetStatus also raises the error signal. For an
    // absent one the status goes straight to the notification, so the cross appears without that
    // signal.
    if (present) {
        SetStatus(DEVICE_STATUS_ERROR);
        if (mInitialSyncLockAchieved)
            QZ_EVENT("%s lost audio sync lock", qPrintable(device));
    } else if (mPersistentNotification) {
        mPersistentNotification->SetStatus(DEVICE_STATUS_ERROR);
        update();
    }
    // A "Recovered" line no longer holds after a loss. Removing it also lets the next lock raise a
    // new one, since that needs mTemporaryNotification to be null.
    emit RequestTemporaryNotificationDismissal();
}

void cDeviceAudioSyncLockNotificationWidget::ResetInitialSyncLockAchievedSlot() { mInitialSyncLockAchieved = false; }

// The status shown is left alone; only the next lock counts as a first one again and stays silent.
void cDeviceAudioSyncLockNotificationWidget::Reset() { mInitialSyncLockAchieved = false; }

// Q.O.S.

cDeviceQOSNotificationWidget::cDeviceQOSNotificationWidget(const char* name, cDeviceStatusWidget* owner,
                                                           QWidget* parent)
    : cDeviceStatusNotificationWrapper(tr("Q.O.S."), DEVICE_STATUS_GOOD, SCREEN_STATE_NO_CHANGE, false, false, owner,
                                       QString(), QString(), parent),
      cNetObject(name, 1, false, false), mErrorTimer(new QTimer(this))
{
    mErrorTimer->setSingleShot(true);
    mErrorTimer->setInterval(kErrorTimeoutMs);
    // Starting a running QTimer restarts it, so the time counts from the latest error: errors at 0
    // and 20 seconds clear the warning at 50. The empty QOverload picks the start() without
    // arguments, which uses the interval set above.
    connect(this, &cDeviceQOSNotificationWidget::ErrorReceivedSignal, mErrorTimer, QOverload<>::of(&QTimer::start));
    connect(mErrorTimer, &QTimer::timeout, this, &cDeviceQOSNotificationWidget::ErrorTimeout);
}

cDeviceQOSNotificationWidget::~cDeviceQOSNotificationWidget() { Unregister(); }

void cDeviceQOSNotificationWidget::Link(const char* source, UWORD sourceParameter, UBYTE remove)
{
    // The last argument is 0 here because every message on this link counts as an error; sending
    // the current value on linking would show a warning with no error behind it.
    CreateAssignmentsUtility(source, sourceParameter, GetObjectName(), kDeviceStatusMethod, false, remove, 0);
}

void cDeviceQOSNotificationWidget::EntrypointMessage(cQZNetMessage& message)
{
    if (message.mMethod != kDeviceStatusMethod) {
        cNetObject::EntrypointMessage(message);
        return;
    }
    UBYTE value = 0;
    // The byte is read only to check the message's length; its value is not used.
    if (ReadDeviceStatusByte(message, GetObjectName(), value))
        QMetaObject::invokeMethod(this, "ErrorReceived", Qt::AutoConnection);
}

void cDeviceQOSNotificationWidget::ErrorReceived()
{
    // Repeated errors leave the WARNING status unchanged, but each one is still logged and
    // restarts the timer.
    SetStatus(DEVICE_STATUS_WARNING);
    QZ_EVENT("QOS error on %s", qPrintable(mOwner ? mOwner->GetDeviceDescription() : QString()));
    emit ErrorReceivedSignal();
}

void cDeviceQOSNotificationWidget::ErrorTimeout()
{
    SetStatus(DEVICE_STATUS_GOOD);
    // A recovery line still showing from an earlier error is kept instead of adding a second.
    if (!mTemporaryNotification && mPersistentNotification)
        emit RequestTemporaryNotification(tr("Recovered from QOS error"), mPersistentNotification->GetScreenState());
}

// Firmware updates.

cDeviceFirmwareUpdatingNotificationWidget::cDeviceFirmwareUpdatingNotificationWidget(const char* name,
                                                                                     cDeviceStatusWidget* owner,
                                                                                     eScreenState screenState,
                                                                                     QWidget* parent)
    : cDeviceStatusNotificationWrapper(tr("Firmware updating..."), DEVICE_STATUS_GOOD, screenState, true, false, owner,
                                       QString(), QString(), parent),
      cNetObject(name, 1, false, false)
{
    // Qt shows child widgets along with their parent unless they were hidden explicitly, so this
    // keeps the line out of sight until an update state calls for it.
    hide();
}

cDeviceFirmwareUpdatingNotificationWidget::~cDeviceFirmwareUpdatingNotificationWidget() { Unregister(); }

void cDeviceFirmwareUpdatingNotificationWidget::Link(const char* source, UWORD sourceParameter, UBYTE remove)
{
    // The final 1 asks for the current state on linking, as for the sync lock, so an update
    // already running shows up at once.
    CreateAssignmentsUtility(source, sourceParameter, GetObjectName(), kDeviceStatusMethod, false, remove, 1);
}

void cDeviceFirmwareUpdatingNotificationWidget::EntrypointMessage(cQZNetMessage& message)
{
    if (message.mMethod != kDeviceStatusMethod) {
        cNetObject::EntrypointMessage(message);
        return;
    }
    UBYTE value = 0;
    if (ReadDeviceStatusByte(message, GetObjectName(), value))
        QMetaObject::invokeMethod(this, "FirmwareUpdatingStateChanged", Qt::AutoConnection, Q_ARG(int, value));
}

void cDeviceFirmwareUpdatingNotificationWidget::setUpdateInProgress(bool UpdateInProgress)
{
    // Returning on an equal value keeps the property's change signal to real changes.
    if (UpdateInProgress == mUpdateInProgress)
        return;
    mUpdateInProgress = UpdateInProgress;
    emit UpdateInProgressChanged(UpdateInProgress);
}

// Each state sets visibility, status and the progress flag together, and mUpdateState remembers
// the last state accepted. A run of UPDATING, FINISHED, IDLE shows the line, hides it and raises
// "Firmware updated", then ignores the IDLE. After FAILED, an IDLE does clear the line and its
// message.
void cDeviceFirmwareUpdatingNotificationWidget::FirmwareUpdatingStateChanged(int State)
{
    const eScreenState screen = mPersistentNotification ? mPersistentNotification->GetScreenState()
                                                        : SCREEN_STATE_NO_CHANGE;
    switch (State) {
    case UPDATE_STATE_IDLE:
        // A finished update stays reported until the next one starts.
        if (mUpdateState == UPDATE_STATE_FINISHED)
            return;
        QMetaObject::invokeMethod(this, "setVisible", Qt::AutoConnection, Q_ARG(bool, false));
        SetStatus(DEVICE_STATUS_GOOD);
        setUpdateInProgress(false);
        emit RequestTemporaryNotificationDismissal();
        break;
    case UPDATE_STATE_UPDATING:
        // The previous result has to go first: the later states raise their message only when no
        // temporary line exists, so an old one would hold back the new result.
        emit RequestTemporaryNotificationDismissal();
        QMetaObject::invokeMethod(this, "setVisible", Qt::AutoConnection, Q_ARG(bool, true));
        SetStatus(DEVICE_STATUS_UPDATING);
        setUpdateInProgress(true);
        break;
    case UPDATE_STATE_FINISHED:
        QMetaObject::invokeMethod(this, "setVisible", Qt::AutoConnection, Q_ARG(bool, false));
        SetStatus(DEVICE_STATUS_GOOD);
        setUpdateInProgress(false);
        if (!mTemporaryNotification)
            emit RequestTemporaryNotification(tr("Firmware updated"), screen);
        break;
    case UPDATE_STATE_FAILED:
        QMetaObject::invokeMethod(this, "setVisible", Qt::AutoConnection, Q_ARG(bool, true));
        SetStatus(DEVICE_STATUS_ERROR);
        setUpdateInProgress(false);
        if (!mTemporaryNotification)
            emit RequestTemporaryNotification(tr("Firmware update failed"), screen);
        break;
    // An unknown value returns without being stored, so the cast below only sees the four states
    // of the enum.
    default:
        return;
    }
    mUpdateState = static_cast<eUpdateState>(State);
}

// Going back to IDLE also ends the hold after FINISHED, so the next IDLE message is acted on.
// Visibility and status wait for that message.
void cDeviceFirmwareUpdatingNotificationWidget::Reset()
{
    mUpdateState = UPDATE_STATE_IDLE;
    setUpdateInProgress(false);
}

// Disconnected.

cDeviceDisconnectedNotificationWidget::cDeviceDisconnectedNotificationWidget(cCorvelDeviceStatusWidget* owner,
                                                                             eScreenState screenState, QWidget* parent)
    : cDeviceStatusNotificationWrapper(tr("Disconnected"), DEVICE_STATUS_GOOD, screenState, true, false, owner,
                                       "failed", "recovered", nullptr),
      mCorvelOwner(owner), mDismissButton(new cSwitchWidget(this))
{
    Q_UNUSED(parent);
    // Must be read before the fixed height is changed below, since it is the height of one line
    // set by the base constructor.
    const int lineHeight = height();
    auto* column = new QVBoxLayout(this);
    // The base class centres the text in the whole widget, so the button has to sit lower. With 30
    // pixel lines the widget is 150 high, the text is centred at 75, and the button row starts
    // below the 90 pixels left free here.
    column->addSpacing(3 * lineHeight);
    auto* row = new QHBoxLayout;
    // This spacer and its twin after the button expand equally, which keeps the button in the
    // middle.
    row->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum));
    mDismissButton->SetStyle("MOMENTARY_RED");
    mDismissButton->SetFonts(NotificationBodyTextStyle(), NotificationBodyTextStyle());
    mDismissButton->SetLabelText(tr("Dismiss"), tr("Dismiss"));
    mDismissButton->setFixedSize(100, 30);
    row->addWidget(mDismissButton);
    row->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum));
    column->addLayout(row);
    setFixedHeight(5 * lineHeight);
    connect(mDismissButton, &cSwitchWidget::Released, this, &cDeviceDisconnectedNotificationWidget::Dismiss);
}

void cDeviceDisconnectedNotificationWidget::setDisconnected(bool Disconnected)
{
    if (Disconnected == mDisconnected)
        return;
    mDisconnected = Disconnected;
    // The status is set before the signal, so listeners already find the new one.
    SetStatus(Disconnected ? DEVICE_STATUS_ERROR : DEVICE_STATUS_GOOD);
    emit DisconnectedChanged(Disconnected);
}

void cDeviceDisconnectedNotificationWidget::Dismiss()
{
    // This emits the panel's own signal and changes nothing in this line; taking the device away
    // is left to whatever is connected to it.
    if (mCorvelOwner)
        emit mCorvelOwner->IsPresentChanged(false);
}
