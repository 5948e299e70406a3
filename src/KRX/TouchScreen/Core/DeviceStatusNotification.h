#pragma once
// The status lines of the home screen's device panels: one line (a list item
// with its description, status icon and the screen a tap opens), the widget
// that shows a line permanently and can raise a temporary line beside it, and
// the lines driven by one message from the device they watch (audio sync
// lock, Q.O.S. errors, firmware updates) or by the panel (disconnected).
//
// The net-object lines read their message on the network's delivery thread
// and hand the value to their own thread; every status, widget and list
// change happens on the interface's thread.
#include "KRX/KRXQtGUIComponents/ScreenState.h"
#include "QZNet/Core/NetObject.h"
#include "QtGUIComponents/Widgets/FontManager.h"
#include "QtGUIComponents/Widgets/ListItems.h"

#include <QPixmap>
#include <QWidget>

class QTimer;
class cCorvelDeviceStatusWidget;
class cDeviceStatusNotificationWrapper;
class cDeviceStatusWidget;
class cNotificationListboxWidget;
class cSwitchWidget;

// Larger is more severe; updating is handled apart when statuses combine.
enum eDeviceStatus : qint32 {
    DEVICE_STATUS_GOOD = 0,
    DEVICE_STATUS_INFORMATION = 1,
    DEVICE_STATUS_WARNING = 2,
    DEVICE_STATUS_ERROR = 3,
    DEVICE_STATUS_UPDATING = 4,
};

// Firmware update state of a device, one byte on the network.
enum eUpdateState : UBYTE { UPDATE_STATE_IDLE = 0, UPDATE_STATE_UPDATING = 1, UPDATE_STATE_FINISHED = 2, UPDATE_STATE_FAILED = 3 };

class cDeviceStatusNotification : public cAbstractListItem
{
    Q_OBJECT
public:
    // A line shown by a wrapper.
    cDeviceStatusNotification(QString description, eDeviceStatus status, eScreenState screenState,
                              bool removeOnClick, bool reportChanges, QString failureWord, QString recoveryWord,
                              cDeviceStatusNotificationWrapper* wrapper, cDeviceStatusWidget* owner);
    // A temporary line shown in the panel's list box.
    cDeviceStatusNotification(QString description, eDeviceStatus status, eScreenState screenState,
                              bool removeOnClick, bool reportChanges, QString failureWord, QString recoveryWord,
                              cNotificationListboxWidget* listbox, cDeviceStatusWidget* owner);
    ~cDeviceStatusNotification() override;

    QString GetDescription() override { return mDescription; }
    // The description left, the status icon right, both centred vertically.
    void CustomPaint(QPainter& painter, QRect& rect) override;
    virtual void Reset();

    void Init();
    void SetDescription(QString description);
    // Applies, and on a reporting line raises a temporary line, except for
    // the first change after construction or Reset.
    void SetStatus(eDeviceStatus status);
    void SetStatusWithoutNotify(eDeviceStatus status);
    void AcknowledgeChange() { mChanged = false; }

    void SetWrapper(cDeviceStatusNotificationWrapper* wrapper) { mWrapper = wrapper; }
    cDeviceStatusNotificationWrapper* GetWrapper() const { return mWrapper; }
    eDeviceStatus GetStatus() const { return mStatus; }
    eScreenState GetScreenState() const { return mScreenState; }
    bool IsChanged() const { return mChanged; }
    bool IsRemoveOnClick() const { return mRemoveOnClick; }
    bool IsReportChanges() const { return mReportChanges; }
    QPixmap GetIcon() const { return mIcon; }

private:
    cDeviceStatusWidget* mOwner;
    cDeviceStatusNotificationWrapper* mWrapper;
    cNotificationListboxWidget* mListbox;
    QString mDescription;
    QString mFailureWord;
    QString mRecoveryWord;
    bool mSuppressNextReport = true;
    eDeviceStatus mStatus;
    bool mChanged = false;
    QPixmap mIcon;
    eScreenState mScreenState;
    bool mRemoveOnClick;
    bool mReportChanges;
};

class cDeviceStatusNotificationWrapper : public QWidget
{
    Q_OBJECT
public:
    cDeviceStatusNotificationWrapper(QString description, eDeviceStatus status, eScreenState screenState,
                                     bool removeOnClick, bool reportChanges, cDeviceStatusWidget* owner,
                                     QString failureWord, QString recoveryWord, QWidget* parent);
    ~cDeviceStatusNotificationWrapper() override;

    virtual void Reset() {}

    void SetDescription(QString description);
    // Raises the waiting signal when the status gets worse, then applies it.
    void SetStatus(eDeviceStatus status);
    void SetFontStyle(const sFontStyle& style);
    bool HasTemporaryNotification(cDeviceStatusNotification* notification) const;
    bool HasPersistentNotification(cDeviceStatusNotification* notification) const;
    void ReportTemporaryNotificationDestroyed(cDeviceStatusNotification* notification);
    void ReportPersistentNotificationDestroyed(cDeviceStatusNotification* notification);

    cDeviceStatusNotification* GetNotification() const { return mPersistentNotification; }
    cDeviceStatusNotification* GetTemporaryNotification() const { return mTemporaryNotification; }
    cDeviceStatusWidget* GetOwner() const { return mOwner; }

signals:
    void ReportStatusErrorWaiting();
    void ReportStatusNotificationWaiting();
    void RequestTemporaryNotification(QString Description, eScreenState DesiredScreenState);
    void RequestTemporaryNotificationDismissal();

public slots:
    void SpawnTemporaryNotification(QString Description, eScreenState DesiredScreenState);
    void DismissTemporaryNotification();
    void Update();

protected:
    void paintEvent(QPaintEvent* event) override;

    cDeviceStatusWidget* mOwner;
    cDeviceStatusNotification* mPersistentNotification;
    cDeviceStatusNotification* mTemporaryNotification = nullptr;
    sFontStyle mFontStyle;
};

// The device's audio clock lock: a loss shows a cross; the first lock is
// silent, a lock regained raises "Recovered audio sync lock".
class cDeviceAudioSyncLockNotificationWidget : public cDeviceStatusNotificationWrapper, public cNetObject
{
    Q_OBJECT
public:
    cDeviceAudioSyncLockNotificationWidget(const char* name, eScreenState screenState, bool removeOnClick,
                                           cDeviceStatusWidget* owner, QWidget* parent);
    ~cDeviceAudioSyncLockNotificationWidget() override;

    // Queues (or with `remove` removes) the one-way link from the source,
    // sending the current value at once.
    void Link(const char* source, UWORD sourceParameter, UBYTE remove);
    void Reset() override;
    void EntrypointMessage(cQZNetMessage& message) override;
    bool IsInitialSyncLockAchieved() const { return mInitialSyncLockAchieved; }

public slots:
    void SyncLockStateChanged(bool Locked);
    void ResetInitialSyncLockAchievedSlot();

private:
    bool mInitialSyncLockAchieved = false;
};

// Q.O.S. errors: each one shows a warning that lasts until 30 seconds pass
// without another.
class cDeviceQOSNotificationWidget : public cDeviceStatusNotificationWrapper, public cNetObject
{
    Q_OBJECT
public:
    static constexpr int kErrorTimeoutMs = 30000;

    cDeviceQOSNotificationWidget(const char* name, cDeviceStatusWidget* owner, QWidget* parent);
    ~cDeviceQOSNotificationWidget() override;

    // As the sync lock's, but without sending the current value.
    void Link(const char* source, UWORD sourceParameter, UBYTE remove);
    void EntrypointMessage(cQZNetMessage& message) override;
    QTimer* GetErrorTimer() const { return mErrorTimer; }

signals:
    void ErrorReceivedSignal();

public slots:
    void ErrorReceived();
    void ErrorTimeout();

private:
    QTimer* mErrorTimer;
};

// A firmware update of the device: shown while it runs or after it failed.
class cDeviceFirmwareUpdatingNotificationWidget : public cDeviceStatusNotificationWrapper, public cNetObject
{
    Q_OBJECT
    Q_PROPERTY(bool UpdateInProgress READ IsUpdateInProgress WRITE setUpdateInProgress NOTIFY UpdateInProgressChanged)
public:
    cDeviceFirmwareUpdatingNotificationWidget(const char* name, cDeviceStatusWidget* owner, eScreenState screenState,
                                              QWidget* parent);
    ~cDeviceFirmwareUpdatingNotificationWidget() override;

    void Link(const char* source, UWORD sourceParameter, UBYTE remove);
    void Reset() override;
    void EntrypointMessage(cQZNetMessage& message) override;
    bool IsUpdateInProgress() const { return mUpdateInProgress; }
    eUpdateState GetUpdateState() const { return mUpdateState; }

signals:
    void UpdateInProgressChanged(bool UpdateInProgress);

public slots:
    void setUpdateInProgress(bool UpdateInProgress);
    void FirmwareUpdatingStateChanged(int State);

private:
    eUpdateState mUpdateState = UPDATE_STATE_IDLE;
    bool mUpdateInProgress = false;
};

// The line an expander panel shows once its expander has gone, with the
// "Dismiss" button that takes the device off the home screen.
class cDeviceDisconnectedNotificationWidget : public cDeviceStatusNotificationWrapper
{
    Q_OBJECT
    Q_PROPERTY(bool Disconnected READ IsDisconnected WRITE setDisconnected NOTIFY DisconnectedChanged)
public:
    // `parent` is not used: the owner's layout adopts the widget.
    cDeviceDisconnectedNotificationWidget(cCorvelDeviceStatusWidget* owner, eScreenState screenState, QWidget* parent);

    bool IsDisconnected() const { return mDisconnected; }
    cSwitchWidget* GetDismissButton() const { return mDismissButton; }

signals:
    void DisconnectedChanged(bool Disconnected);

public slots:
    void setDisconnected(bool Disconnected);
    void Dismiss();

private:
    cCorvelDeviceStatusWidget* mCorvelOwner;
    bool mDisconnected = false;
    cSwitchWidget* mDismissButton;
};
