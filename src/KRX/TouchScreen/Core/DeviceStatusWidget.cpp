/*
 * Merges the state of one device's notifications into a single status and tells listeners when it
 * changes. Persistent and temporary notifications sit in two lists; adding a notification, or
 * losing one through HandleNotificationDestruction, leads to CheckStatus, which emits
 * CurrentStatusChanged only for a new value. Taps on persistent lines arrive through eventFilter,
 * and those on temporary ones through ItemClickedSlot. The expander panel adds a network side:
 * EntrypointMessage takes one byte from a message and passes it to ExpanderMessage on the widget's
 * thread, which updates title, slots, lines and links. Its disconnected and updating flags then
 * decide which lines are visible.
 */
#include "KRX/TouchScreen/Core/DeviceStatusWidget.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/Surface/Discovery.h"
#include "KRX/KRXCommon/Surface/StageBoxDiscoveryObjectBase.h"
#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/SurfaceDiscovery.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/SurfaceDiscoveryObjectBase.h"
#include "KRX/KRXQtGUIComponents/ProjectFontManager.h"
#include "KRX/TouchScreen/Core/NotificationListboxWidget.h"
#include "KRX/TouchScreen/Core/TouchScreenFontManager.h"
#include "KTS-Standards/ValueEncodings.h"
#include "QZNet/Core/ParameterLinkingCommand.h"
#include "QtGUIComponents/Widgets/GraphicsFactory.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QMetaObject>
#include <QSpacerItem>
#include <QVBoxLayout>

#include <cstdio>

namespace {
// GetStatusIcon indexes this table with the status itself, so the order must follow eDeviceStatus
// from DEVICE_STATUS_GOOD to DEVICE_STATUS_UPDATING. A new status needs its key at the matching
// place.
const char* const kStatusIconKeys[] = {"TICK", "INFORMATION", "WARNING", "CROSS", "UPDATING"};

// Methods this object receives, as opposed to the source parameters of the status manager. Power
// and links take 0x1004 to 0x1007 and slots 0x1008 to 0x100B; ExpanderMessage has no branch for
// 0x1002 and 0x1003, so they change nothing. The span from 0x1000 to 0x100B is 12 numbers, equal
// to kNumberOfParameters.
constexpr UWORD kExpanderPresenceMethod = 0x1000;
constexpr UWORD kExpanderBoardTypeMethod = 0x1001;
constexpr UWORD kExpanderFirstPowerLinkMethod = 0x1004;
constexpr UWORD kExpanderFirstSlotMethod = 0x1008;
constexpr UWORD kLastExpanderMethod = 0x100B;

// Title "Device 2" in the sync lock pattern gives "Home Screen Device 2 Sync Lock Notification".
// Callers keep the returned array in a local, because the constData() they pass on lives only as
// long as the array.
QByteArray DeviceWidgetObjectName(const char* pattern, const QString& title)
{
    return QString(pattern).arg(title).toUtf8();
}

// The panel's title and its body text.
const sFontStyle& PanelTitleStyle() { return cTouchScreenFontManager::Instance()->mProjectFontManager->mStyleArial16_FFFFFF; }
const sFontStyle& PanelBodyStyle() { return cTouchScreenFontManager::Instance()->mProjectFontManager->mStyleArial12_FFFFFF; }
} // namespace

// Builds the column from top to bottom: title, info text, persistent lines, temporary list,
// spacer, button row. Sizes and margins are given unscaled, and the two scaling calls come once
// these children exist. Lines added later are not covered by that pass.
cDeviceStatusWidget::cDeviceStatusWidget(QString title, QWidget* parent)
    : QWidget(parent), mTitleText(title), mDeviceDescription(title)
{
    if (objectName().isEmpty())
        setObjectName("cDeviceStatusWidget");
    resize(283, 267);
    mLayout = new QVBoxLayout(this);
    mLayout->setSpacing(5);
    mLayout->setContentsMargins(10, 10, 10, 10);
    mTitle = new cTextDisplay(title, PanelTitleStyle(), this);
    mLayout->addWidget(mTitle);
    mDeviceInfo = new cTextDisplay(QString(), PanelBodyStyle(), this);
    mDeviceInfo->SetAlignment(Qt::AlignLeft);
    mLayout->addWidget(mDeviceInfo);
    mPersistentNotificationsLayout = new QVBoxLayout;
    mPersistentNotificationsLayout->setSpacing(6);
    const QMargins margins = mPersistentNotificationsLayout->contentsMargins();
    // Only the left and right margins are replaced; top and bottom stay as the layout had them.
    mPersistentNotificationsLayout->setContentsMargins(5, margins.top(), 15, margins.bottom());
    mLayout->addLayout(mPersistentNotificationsLayout);
    mTemporaryNotificationsListbox = new cNotificationListboxWidget(this);
    mTemporaryNotificationsListbox->hide();
    mLayout->addWidget(mTemporaryNotificationsListbox, 1);
    mSpacer = new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding);
    mLayout->addItem(mSpacer);
    // addItem takes no stretch factor, so it is set by index. The spacer must still be the last
    // item here, which is why this comes before the button row is added.
    mLayout->setStretch(mLayout->count() - 1, 1);
    mHorizontalLayout = new QHBoxLayout;
    mClearNotificationsButton = new cSwitchWidget(this);
    mClearNotificationsButton->SetStyle("MOMENTARY_DEFAULT");
    mClearNotificationsButton->SetFonts(PanelBodyStyle(), PanelBodyStyle());
    mClearNotificationsButton->SetLabelText(tr("Clear"), tr("Clear"));
    mClearNotificationsButton->setMinimumSize(100, 30);
    mClearNotificationsButton->hide();
    mHorizontalLayout->addWidget(mClearNotificationsButton);
    mLayout->addLayout(mHorizontalLayout);
    setFocusPolicy(Qt::ClickFocus);
    cScreenScaling::ScaleWidget(this);
    cScreenScaling::ScaleWidgetUIChildren(this);
    connect(mClearNotificationsButton, &cSwitchWidget::Released, this, &cDeviceStatusWidget::ClearButtonPressed);
    connect(mTemporaryNotificationsListbox, &cNotificationListboxWidget::ItemClicked, this,
            &cDeviceStatusWidget::ItemClickedSlot);
}

// Runs while the lists and child widgets still exist. The flag is set first, so that
// HandleNotificationDestruction neither rearranges the layout nor recomputes the status for a
// panel that is going away.
cDeviceStatusWidget::~cDeviceStatusWidget()
{
    mDestroying = true;
    disconnect(this, &cDeviceStatusWidget::CurrentStatusChanged, nullptr, nullptr);
    // Deleting a notification takes it out of its list through HandleNotificationDestruction, so
    // the loop fetches the first entry anew each time and ends when the list is empty. An iterator
    // over the same list would be invalidated.
    while (!mPersistentNotifications.isEmpty())
        delete mPersistentNotifications.first();
    while (!mTemporaryNotifications.isEmpty())
        delete mTemporaryNotifications.first();
}

// Returns an empty pixmap, with an error logged, for a status outside the icon table.
QPixmap cDeviceStatusWidget::GetStatusIcon(eDeviceStatus status)
{
    if (status < DEVICE_STATUS_GOOD || status > DEVICE_STATUS_UPDATING) {
        QZ_ERROR("Unhandled eDeviceStatus");
        return QPixmap();
    }
    // The icon is a square of 30 unscaled pixels: a scaling factor of 1.5 gives a side of 45.
    const int side = qRound(30 * cScreenScaling::GetScalingFactor());
    return cGraphicsFactory::Instance()->GetIcon(QSize(side, side), kStatusIconKeys[status]);
}

// The layout belongs to this panel, so Qt makes the panel the wrapper's parent when it is added.
// Equal stretch shares the height among the lines. Without filterTaps the panel's eventFilter does
// not see presses on the wrapper.
void cDeviceStatusWidget::AddToColumn(cDeviceStatusNotificationWrapper* wrapper, bool filterTaps)
{
    mPersistentNotificationsLayout->addWidget(wrapper, 1);
    if (filterTaps)
        wrapper->installEventFilter(this);
}

cDeviceStatusNotification* cDeviceStatusWidget::AddNotification(QString description, eDeviceStatus status,
                                                                 eScreenState screenState, int persistence,
                                                                 bool reportChanges, QString failureWord,
                                                                 QString recoveryWord)
{
    // Both persistent kinds take the same path and differ only in the remove flag given to the
    // wrapper. The caller gets the wrapper's inner notification, which is also what the list
    // holds.
    switch (persistence) {
    case PERSISTENCE_KEPT_WHEN_TAPPED:
    case PERSISTENCE_REMOVED_WHEN_TAPPED: {
        auto* wrapper = new cDeviceStatusNotificationWrapper(description, status, screenState,
                                                             persistence == PERSISTENCE_REMOVED_WHEN_TAPPED,
                                                             reportChanges, this, failureWord, recoveryWord, nullptr);
        AddToColumn(wrapper, true);
        mPersistentNotifications.append(wrapper->GetNotification());
        CheckStatus();
        return wrapper->GetNotification();
    }
    case PERSISTENCE_TEMPORARY: {
        // The first temporary notification reveals the list and the Clear button and collapses the
        // spacer, so the list gets the free height. HandleNotificationDestruction undoes this when
        // the last one goes. Qt needs the layout invalidated after changeSize, or the old size may
        // stay in use.
        if (mTemporaryNotifications.isEmpty()) {
            mTemporaryNotificationsListbox->show();
            mClearNotificationsButton->show();
            mSpacer->changeSize(0, 0, QSizePolicy::Fixed, QSizePolicy::Fixed);
            mLayout->invalidate();
        }
        auto* notification = new cDeviceStatusNotification(description, status, screenState, true, reportChanges,
                                                           failureWord, recoveryWord, mTemporaryNotificationsListbox,
                                                           this);
        mTemporaryNotificationsListbox->AddItem(notification);
        // Appended before CheckStatus, so that the new entry already counts in the combined
        // status.
        mTemporaryNotifications.append(notification);
        CheckStatus();
        return notification;
    }
    default:
        QZ_ERROR("Persistence value out of range");
        return nullptr;
    }
}

cDeviceAudioSyncLockNotificationWidget* cDeviceStatusWidget::AddAudioSyncLockNotification(const char* source,
                                                                                         UWORD sourceParameter,
                                                                                         eScreenState screenState)
{
    // One sync lock line per panel: the flag is set below and neither class here clears it again.
    if (mHasAudioSyncLockNotifier) {
        QZ_ERROR("This device already has an Audio Sync Lock notifier");
        return nullptr;
    }
    const QByteArray name = DeviceWidgetObjectName("Home Screen %1 Sync Lock Notification", mTitleText);
    auto* widget = new cDeviceAudioSyncLockNotificationWidget(name.constData(), screenState, false, this, nullptr);
    // Listed before linking, so a status that arrives through the link belongs to a line the panel
    // already counts.
    mPersistentNotifications.append(widget->GetNotification());
    widget->Link(source, sourceParameter, 0);
    AddToColumn(widget, true);
    mHasAudioSyncLockNotifier = true;
    return widget;
}

// "ERROR: Disk full", a tab and a source place become "An Error Occurred: Disk full". A null or
// empty reason, or one that starts with a tab, gives the bare words, which AddErrorNotification
// uses to recognise an error without a reason.
QString cDeviceStatusWidget::ErrorLineText(const QString& reason)
{
    // A trace's text ends in a tab and its source place, which is for the
    // log, not for the operator; the "ERROR: " mark the line says already.
    QString text = reason.section(QLatin1Char('\t'), 0, 0).trimmed();
    // The text is trimmed before this test, so leading blanks do not hide the mark. Seven is the
    // length of "ERROR: " with its space; only one such mark is removed.
    if (text.startsWith(QLatin1String("ERROR: ")))
        text = text.mid(7).trimmed();
    return text.isEmpty() ? tr("An Error Occurred") : tr("An Error Occurred: %1").arg(text);
}

void cDeviceStatusWidget::AddErrorNotification(eScreenState screenState, const QString& reason)
{
    const QString text = ErrorLineText(reason);
    // At most one error line stands at a time. A further error changes only its text: the screen
    // state given with the first error stays, and the status needs no new check because it is
    // already an error.
    if (mGenericErrorWrapper) {
        // The latest reason; an error without one leaves the line as it is.
        if (text != ErrorLineText(QString()))
            mGenericErrorWrapper->SetDescription(text);
        return;
    }
    mGenericErrorWrapper = new cDeviceStatusNotificationWrapper(text, DEVICE_STATUS_ERROR,
                                                                screenState, true, false, this, "failed", "recovered",
                                                                nullptr);
    AddToColumn(mGenericErrorWrapper, true);
    mPersistentNotifications.append(mGenericErrorWrapper->GetNotification());
    CheckStatus();
}

void cDeviceStatusWidget::ClearGenericError()
{
    if (!mGenericErrorWrapper)
        return;
    // Deletion waits for the event loop, but the pointer is cleared at once, so an error reported
    // in between builds a new line instead of writing to the dying one. The status is not
    // recomputed here.
    mGenericErrorWrapper->deleteLater();
    mGenericErrorWrapper = nullptr;
}

// Not a plain query: it acknowledges the changes of reporting lines, so two calls in a row can
// differ. If a reporting line turns to ERROR, the first call returns the error and the next one
// skips that line. Call it through CheckStatus unless the change may be used up.
eDeviceStatus cDeviceStatusWidget::RecalculateCurrentStatus()
{
    int worst = DEVICE_STATUS_GOOD;
    for (cDeviceStatusNotification* notification : qAsConst(mPersistentNotifications)) {
        if (notification->IsReportChanges()) {
            // A reporting line counts once per change.
            if (!notification->IsChanged())
                continue;
            notification->AcknowledgeChange();
        }
        // Statuses compare by number, a higher one winning. An updating line ends the search at
        // once, so reporting lines after it keep their change for a later call.
        const int status = notification->GetStatus();
        if (status > worst) {
            worst = status;
            if (status == DEVICE_STATUS_UPDATING)
                return DEVICE_STATUS_UPDATING;
        }
    }
    // A warning or worse from the persistent lines stands as it is. Below that, the presence of
    // temporary notifications raises the result to INFORMATION; their own status is not read, so a
    // temporary error alone still gives INFORMATION.
    if (worst >= DEVICE_STATUS_WARNING)
        return static_cast<eDeviceStatus>(worst);
    return mTemporaryNotifications.isEmpty() ? static_cast<eDeviceStatus>(worst) : DEVICE_STATUS_INFORMATION;
}

void cDeviceStatusWidget::CheckStatus()
{
    const eDeviceStatus status = RecalculateCurrentStatus();
    if (status == mCurrentStatus)
        return;
    // Stored before the signal, so a listener that calls GetCurrentStatus reads the new value.
    mCurrentStatus = status;
    emit CurrentStatusChanged();
}

// Takes a dying notification out of whichever list holds it, then recomputes the status without
// it. A pointer found in neither list is logged and changes nothing.
void cDeviceStatusWidget::HandleNotificationDestruction(cDeviceStatusNotification* notification)
{
    if (mPersistentNotifications.removeOne(notification)) {
        // Found in the persistent column.
    } else if (mTemporaryNotifications.removeOne(notification)) {
        mTemporaryNotificationsListbox->RemoveItem(notification);
        // With the last temporary notification gone, the spacer expands again to fill the space
        // the hidden list leaves. This is skipped during destruction.
        if (mTemporaryNotifications.isEmpty() && !mDestroying) {
            mTemporaryNotificationsListbox->hide();
            mClearNotificationsButton->hide();
            mSpacer->changeSize(0, 0, QSizePolicy::Expanding, QSizePolicy::Expanding);
            mLayout->invalidate();
        }
    } else {
        QZ_ERROR("Attempting to remove a non-existent Notification");
        return;
    }
    if (!mDestroying)
        CheckStatus();
}

void cDeviceStatusWidget::ClearButtonPressed()
{
    // Each delete shrinks mTemporaryNotifications, so the deletion walks a copy that keeps its
    // entries.
    const QList<cDeviceStatusNotification*> temporary = mTemporaryNotifications;
    qDeleteAll(temporary);
}

void cDeviceStatusWidget::ItemClickedSlot(cDeviceStatusNotification* Notification)
{
    // The screen state is read before the notification is given up. deleteLater lets the click
    // that is still being delivered finish before the object goes.
    emit NotificationClicked(Notification->GetScreenState());
    Notification->deleteLater();
}

// Handles presses on wrappers that AddToColumn registered; other events and other objects go to
// QWidget. Returning true consumes the press, so the wrapper itself does not receive it.
bool cDeviceStatusWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::MouseButtonPress)
        return QWidget::eventFilter(watched, event);
    auto* wrapper = qobject_cast<cDeviceStatusNotificationWrapper*>(watched);
    if (!wrapper)
        return QWidget::eventFilter(watched, event);
    cDeviceStatusNotification* notification = wrapper->GetNotification();
    if (notification && mPersistentNotifications.contains(notification)) {
        emit NotificationClicked(notification->GetScreenState());
        // A line that is kept still reports its screen state and consumes the press. For a removed
        // error line the pointer is cleared at once, so the next error starts a new line.
        if (notification->IsRemoveOnClick()) {
            wrapper->deleteLater();
            if (wrapper == mGenericErrorWrapper)
                mGenericErrorWrapper = nullptr;
        }
        return true;
    }
    // Reached when the error line's notification is null or no longer listed. The line is still
    // removed, and without a notification the signal carries SCREEN_STATE_NO_CHANGE.
    if (wrapper == mGenericErrorWrapper) {
        emit NotificationClicked(notification ? notification->GetScreenState() : SCREEN_STATE_NO_CHANGE);
        wrapper->deleteLater();
        mGenericErrorWrapper = nullptr;
        return true;
    }
    return false;
}

// The expander panel.

cCorvelDeviceStatusWidget::cCorvelDeviceStatusWidget(eZvPortNode portNode, UBYTE deviceIndex, UBYTE deviceNumber,
                                                     QWidget* parent)
    : cDeviceStatusWidget(QString("Device %1").arg(deviceNumber), parent),
      cNetObject(QString("Home Screen Device %1 Status").arg(deviceNumber).toUtf8().constData(), kNumberOfParameters,
                 false, false),
      mPortNode(portNode), mDeviceIndex(deviceIndex), mDeviceNumber(deviceNumber)
{
    // Lets Qt carry eScreenState, the argument of NotificationClicked, through queued connections.
    qRegisterMetaType<eScreenState>("eScreenState");
    // The base class starts as present. Starting from false here means that a first "absent"
    // message is not taken for a disconnection.
    mDevicePresent = false;
    // The order is that of methods 0x1004 to 0x1007, since ExpanderMessage derives the index into
    // mPowerLink from the method number.
    const char* const powerLinkNames[4] = {"Power 1", "Power 2", "Link A", "Link B"};
    for (int i = 0; i < 4; ++i) {
        const bool power = i < 2;
        // Each line starts as an error and stays so until the status manager reports a nonzero
        // value.
        mPowerLink[i] = AddNotification(tr(powerLinkNames[i]), DEVICE_STATUS_ERROR, SCREEN_STATE_NO_CHANGE,
                                        PERSISTENCE_KEPT_WHEN_TAPPED, true,
                                        power ? tr("went offline") : tr("went down"),
                                        power ? tr("came online") : tr("became active"));
    }
    AddDeviceDisconnectedNotificationWidget();
    mDisconnectedNotifier->hide();
    // Four entries must exist because slot messages assign by index and may come in any order. A
    // slot not yet heard of shows as a blank line.
    mSlotTexts = QStringList{QString(), QString(), QString(), QString()};
    mDevicePresent = false;
    // The prefix stays empty when there is no discovery object. The name is put together once,
    // here, so a prefix that changes later does not reach it; snprintf cuts it to 127 characters
    // if needed.
    const char* prefix = "";
    if (mPortNode == ZV_PORT_NODE_SURFACE) {
        if (cSurfaceDiscoveryObjectBase* surface = cSurfaceDiscovery::Instance()->GetSurfaceDiscoveryObject())
            prefix = surface->GetHostPrefix();
        std::snprintf(mStatusManagerName, sizeof(mStatusManagerName), "%s%s", prefix, "Surface Corvex Status Manager");
        mUnitTitleFormat = tr("Surface %1");
    } else {
        if (cStageBoxDiscoveryObjectBase* rack = cDiscovery::Instance()->GetStageBoxDiscoveryObject())
            prefix = rack->GetHostPrefix();
        std::snprintf(mStatusManagerName, sizeof(mStatusManagerName), "%s%s", prefix,
                      "Stagebox Corvex Status Manager");
        mUnitTitleFormat = tr("MixRack %1");
    }
}

// Leaves the net before the members and base classes that a message would use are destroyed.
cCorvelDeviceStatusWidget::~cCorvelDeviceStatusWidget() { Unregister(); }

// Source numbers are interleaved by device: presence at 0x1002 and 0x1003, board type at 0x1004
// and 0x1005. That leaves room for device indexes 0 and 1 only; index 2 would read the board type
// of index 0 as its presence. A nonzero remove takes the links away again.
void cCorvelDeviceStatusWidget::CreateAssignments(UBYTE remove)
{
    const QByteArray self(GetObjectName());
    CreateAssignmentsUtility(mStatusManagerName, UWORD(0x1002 + mDeviceIndex), self.constData(), kExpanderPresenceMethod,
                             false, remove, 1);
    CreateAssignmentsUtility(mStatusManagerName, UWORD(0x1004 + mDeviceIndex), self.constData(), kExpanderBoardTypeMethod,
                             false, remove, 1);
    // Each device has four slots in a row. Device index 1, slot 2 reads 0x1012 + 4 + 2 = 0x1018
    // and delivers it to method 0x100A.
    for (int slot = 0; slot < 4; ++slot)
        CreateAssignmentsUtility(mStatusManagerName, UWORD(0x1012 + 4 * mDeviceIndex + slot), self.constData(),
                                 UWORD(kExpanderFirstSlotMethod + slot), false, remove, 1);
}

void cCorvelDeviceStatusWidget::CreateStatusAssignments(UBYTE remove)
{
    const QByteArray self(GetObjectName());
    for (int s = 0; s < 4; ++s)
        CreateAssignmentsUtility(mStatusManagerName, UWORD(0x100A + mDeviceIndex + 2 * s), self.constData(),
                                 UWORD(kExpanderFirstPowerLinkMethod + s), false, remove, 1);
}

cDeviceAudioSyncLockNotificationWidget* cCorvelDeviceStatusWidget::AddAudioSyncLockNotification(
    eScreenState screenState)
{
    return cDeviceStatusWidget::AddAudioSyncLockNotification(mStatusManagerName, UWORD(0x1008 + mDeviceIndex),
                                                             screenState);
}

cDeviceQOSNotificationWidget* cCorvelDeviceStatusWidget::AddQOSNotification()
{
    if (mHasQOSNotifier) {
        QZ_ERROR("This device already has a Q.O.S. notifier");
        return nullptr;
    }
    const QByteArray name = DeviceWidgetObjectName("Home Screen %1 QOS Notification", mTitleText);
    auto* widget = new cDeviceQOSNotificationWidget(name.constData(), this, nullptr);
    mPersistentNotifications.append(widget->GetNotification());
    // Taps are not filtered, so a press on this line neither emits NotificationClicked from
    // eventFilter nor removes the line.
    AddToColumn(widget, false);
    mHasQOSNotifier = true;
    return widget;
}

cDeviceFirmwareUpdatingNotificationWidget* cCorvelDeviceStatusWidget::AddFirmwareUpdateNotification()
{
    if (mHasFirmwareNotifier) {
        QZ_ERROR("This device already has a Firmware Updating notifier");
        return nullptr;
    }
    const QByteArray name = DeviceWidgetObjectName("Home Screen %1 Updating Notification", mTitleText);
    auto* widget = new cDeviceFirmwareUpdatingNotificationWidget(name.constData(), this, SCREEN_STATE_NO_CHANGE, nullptr);
    mPersistentNotifications.append(widget->GetNotification());
    widget->Link(mStatusManagerName, UWORD(0x1006 + mDeviceIndex), 0);
    // This signal sets mUpdateInProgress, which hides the ordinary lines while an update runs.
    connect(widget, &cDeviceFirmwareUpdatingNotificationWidget::UpdateInProgressChanged, this,
            &cCorvelDeviceStatusWidget::UpdateInProgressChanged);
    AddToColumn(widget, false);
    mHasFirmwareNotifier = true;
    return widget;
}

// The constructor already makes the one notifier, so a later call logs an error and returns null.
cDeviceDisconnectedNotificationWidget* cCorvelDeviceStatusWidget::AddDeviceDisconnectedNotificationWidget()
{
    if (mHasDisconnectedNotifier) {
        QZ_ERROR("This device already has a disconnected notification");
        return nullptr;
    }
    mDisconnectedNotifier = new cDeviceDisconnectedNotificationWidget(this, SCREEN_STATE_NO_CHANGE, nullptr);
    mPersistentNotifications.append(mDisconnectedNotifier->GetNotification());
    connect(mDisconnectedNotifier, &cDeviceDisconnectedNotificationWidget::DisconnectedChanged, this,
            &cCorvelDeviceStatusWidget::EnterDisconnectedState);
    AddToColumn(mDisconnectedNotifier, false);
    mHasDisconnectedNotifier = true;
    // Runs EnterDisconnectedState(false) through the connection made above, which takes
    // mDisconnected from its initial true to false and sets the visibility of the lines. The
    // connection and the column entry must therefore come first.
    emit mDisconnectedNotifier->DisconnectedChanged(false);
    return mDisconnectedNotifier;
}

// Shows one of three views: disconnected, updating or ordinary. Disconnected wins, so with both
// flags set only the disconnected line is visible. The title, the temporary list and the Clear
// button are left alone.
void cCorvelDeviceStatusWidget::UpdateNotificationVisibility()
{
    for (int i = 0; i < mPersistentNotificationsLayout->count(); ++i) {
        QWidget* item = mPersistentNotificationsLayout->itemAt(i)->widget();
        if (!item)
            continue;
        if (qobject_cast<cDeviceFirmwareUpdatingNotificationWidget*>(item))
            item->setVisible(mUpdateInProgress && !mDisconnected);
        else if (item == mDisconnectedNotifier)
            item->setVisible(mDisconnected);
        else
            item->setVisible(!mUpdateInProgress && !mDisconnected);
    }
    mDeviceInfo->setVisible(!mUpdateInProgress && !mDisconnected);
}

void cCorvelDeviceStatusWidget::UpdateInProgressChanged(bool UpdateInProgress)
{
    mUpdateInProgress = UpdateInProgress;
    UpdateNotificationVisibility();
}

void cCorvelDeviceStatusWidget::EnterDisconnectedState(bool Disconnected)
{
    mDisconnected = Disconnected;
    // Wrappers are told to dismiss only on entering the state, not on leaving it. The cast also
    // matches classes derived from the wrapper.
    if (Disconnected) {
        for (int i = 0; i < mPersistentNotificationsLayout->count(); ++i) {
            if (auto* wrapper = qobject_cast<cDeviceStatusNotificationWrapper*>(
                    mPersistentNotificationsLayout->itemAt(i)->widget()))
                wrapper->DismissTemporaryNotification();
        }
    }
    UpdateNotificationVisibility();
}

void cCorvelDeviceStatusWidget::ResetNotifications()
{
    // Walks a copy, so a Reset that alters mPersistentNotifications does not disturb the loop.
    const QList<cDeviceStatusNotification*> persistent = mPersistentNotifications;
    for (cDeviceStatusNotification* notification : persistent)
        notification->Reset();
}

QString cCorvelDeviceStatusWidget::BoardDescription(UBYTE boardType)
{
    switch (boardType) {
    case 0:
        return tr("Zv32 Proto");
    case 1:
        return tr("Zv32");
    case 255:
        return tr("No Device");
    default:
        return tr("Unknown Device");
    }
}

QString cCorvelDeviceStatusWidget::SlotDescription(UBYTE cardType)
{
    static const char* const kCards[] = {"Not Fitted", "Vask", "Tolm", "Rusk", "Pelv", "Orvan", "Sollen"};
    // The bound follows the table's size, so a card added to the table is picked up here. Types 0
    // to 6 have names; 7 and above give the text below.
    if (cardType < sizeof(kCards) / sizeof(kCards[0]))
        return tr(kCards[cardType]);
    return tr("Card not recognised");
}

// Each device covers two consecutive numbers: device 0 with board type 1 gives "Zv1/2 - Zv32",
// device 1 gives "Zv3/4 - Zv32". The arithmetic is done in int, so a high device number does not
// wrap at 255.
QString cCorvelDeviceStatusWidget::FullBoardDescription(UBYTE deviceNumber, UBYTE boardType)
{
    return tr("Zv%1/%2 - %3").arg(2 * deviceNumber + 1).arg(2 * deviceNumber + 2).arg(BoardDescription(boardType));
}

void cCorvelDeviceStatusWidget::EntrypointMessage(cQZNetMessage& message)
{
    // Anything outside the expander range is left to the net object's own handling.
    if (message.mMethod < kExpanderPresenceMethod || message.mMethod > kLastExpanderMethod) {
        cNetObject::EntrypointMessage(message);
        return;
    }
    // Byte 0 is read below, so an empty message must stop here. The slot is then looked up by name
    // and argument types at run time: renaming ExpanderMessage or changing its int parameters
    // still compiles, but the call would fail.
    if (!message.RequireLength(1, GetObjectName()))
        return;
    // Handled on the interface's thread, which owns every widget it changes.
    QMetaObject::invokeMethod(this, "ExpanderMessage", Qt::AutoConnection, Q_ARG(int, message.mMethod),
                              Q_ARG(int, message.GetDataBufferUBYTE(0)));
}

void cCorvelDeviceStatusWidget::ExpanderMessage(int Method, int Value)
{
    const UBYTE value = static_cast<UBYTE>(Value);
    if (Method == kExpanderPresenceMethod) {
        const bool present = UBYTEToBool(value);
        // Only a change from present to absent logs the event and raises the disconnected line;
        // repeated absent messages do not.
        if (mDevicePresent && !present) {
            QZ_EVENT("%s disconnected", qPrintable(mUnitTitleFormat.arg(mDeviceDescription)));
            mDisconnectedNotifier->setDisconnected(true);
        }
        mDevicePresent = present;
        if (present) {
            mDisconnectedNotifier->setDisconnected(false);
            CreateStatusAssignments(0);
            emit IsPresentChanged(true);
        } else {
            // The power and link parameters are unlinked first, then the lines are reset. Each
            // power and link line goes back to the constructor's error status without notifying,
            // so the loss of the expander is not reported as four separate failures.
            CreateStatusAssignments(1);
            ResetNotifications();
            for (cDeviceStatusNotification* line : mPowerLink) {
                line->AcknowledgeChange();
                line->SetStatusWithoutNotify(DEVICE_STATUS_ERROR);
            }
        }
    } else if (Method == kExpanderBoardTypeMethod) {
        mBoardType = value;
        // Type 255 means no device, so the text keeps naming the last known board, as in "Zv32
        // disconnected".
        if (value != 255)
            mDisconnectedNotifier->SetDescription(tr("%1 disconnected").arg(BoardDescription(value)));
        mDeviceDescription = FullBoardDescription(mDeviceNumber, value);
        // Only the displayed title and the description change. mTitleText keeps "Device n", from
        // which notifier names are formed.
        mTitle->SetText(mUnitTitleFormat.arg(mDeviceDescription));
        emit DescriptionChanged(mDeviceDescription);
    } else if (Method >= kExpanderFirstPowerLinkMethod && Method < kExpanderFirstSlotMethod) {
        const int line = Method - kExpanderFirstPowerLinkMethod;
        mPowerLinkGood[line] = value != 0;
        mPowerLink[line]->SetStatus(value != 0 ? DEVICE_STATUS_GOOD : DEVICE_STATUS_ERROR);
    } else if (Method >= kExpanderFirstSlotMethod && Method <= kLastExpanderMethod) {
        // Method 0x100A with value 1 is slot index 2 and reads "Slot 3: Vask". The whole text is
        // then rebuilt from the four entries.
        const int slot = Method - kExpanderFirstSlotMethod;
        mCardTypes[slot] = value;
        mSlotTexts[slot] = tr("Slot %1: %2").arg(slot + 1).arg(SlotDescription(value));
        mDeviceInfo->SetText(mSlotTexts.join("\n"));
    }
}
