#pragma once
// The home screen's panel of one device: a title, free text, a column of
// persistent status lines, a list of temporary notifications with "Clear",
// and one combined status whose icon the home screen shows on the device's
// button. The expander panel is also a net object that follows its expander
// through the expander status manager of its port and describes it in words.
#include "KRX/TouchScreen/Core/DeviceStatusNotification.h"

#include <QList>
#include <QStringList>
#include <QWidget>

class QHBoxLayout;
class QSpacerItem;
class QVBoxLayout;
class cTextDisplay;

class cDeviceStatusWidget : public QWidget
{
    Q_OBJECT
public:
    enum ePersistence {
        PERSISTENCE_TEMPORARY = 0,
        PERSISTENCE_REMOVED_WHEN_TAPPED = 1,
        PERSISTENCE_KEPT_WHEN_TAPPED = 2,
    };

    cDeviceStatusWidget(QString title, QWidget* parent);
    ~cDeviceStatusWidget() override;

    // The new line (a wrapper's for persistent ones); null, logged, for an
    // unknown persistence.
    cDeviceStatusNotification* AddNotification(QString description, eDeviceStatus status, eScreenState screenState,
                                               int persistence, bool reportChanges, QString failureWord,
                                               QString recoveryWord);
    // Null, logged, when the panel has one already.
    cDeviceAudioSyncLockNotificationWidget* AddAudioSyncLockNotification(const char* source, UWORD sourceParameter,
                                                                         eScreenState screenState);
    // The error line, saying what went wrong: "An Error Occurred: " and the
    // reason, the latest one reported while the line stands; the bare words
    // only for an error that gave none.
    void AddErrorNotification(eScreenState screenState, const QString& reason = QString());
    static QString ErrorLineText(const QString& reason);
    void ClearGenericError();
    void CheckStatus();
    eDeviceStatus RecalculateCurrentStatus();
    void HandleNotificationDestruction(cDeviceStatusNotification* notification);
    static QPixmap GetStatusIcon(eDeviceStatus status);

    bool IsDevicePresent() const { return mDevicePresent; }
    eDeviceStatus GetCurrentStatus() const { return mCurrentStatus; }
    QString GetTitle() const { return mTitleText; }
    QString GetDeviceDescription() const { return mDeviceDescription; }
    const QList<cDeviceStatusNotification*>& GetPersistentNotifications() const { return mPersistentNotifications; }
    const QList<cDeviceStatusNotification*>& GetTemporaryNotifications() const { return mTemporaryNotifications; }
    cNotificationListboxWidget* GetTemporaryNotificationsListbox() const { return mTemporaryNotificationsListbox; }
    cSwitchWidget* GetClearButton() const { return mClearNotificationsButton; }
    cTextDisplay* GetTitleDisplay() const { return mTitle; }
    cTextDisplay* GetDeviceInfo() const { return mDeviceInfo; }
    QSpacerItem* GetSpacer() const { return mSpacer; }
    cDeviceStatusNotificationWrapper* GetGenericErrorWrapper() const { return mGenericErrorWrapper; }

signals:
    void CurrentStatusChanged();
    void NotificationClicked(eScreenState ScreenState);

public slots:
    void ClearButtonPressed();
    void ItemClickedSlot(cDeviceStatusNotification* Notification);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void AddToColumn(cDeviceStatusNotificationWrapper* wrapper, bool filterTaps);

    bool mDevicePresent = true;
    eDeviceStatus mCurrentStatus = DEVICE_STATUS_GOOD;
    QList<cDeviceStatusNotification*> mPersistentNotifications;
    QList<cDeviceStatusNotification*> mTemporaryNotifications;
    QString mTitleText;
    QString mDeviceDescription;
    bool mHasAudioSyncLockNotifier = false;
    QVBoxLayout* mLayout;
    cTextDisplay* mTitle;
    cTextDisplay* mDeviceInfo;
    QVBoxLayout* mPersistentNotificationsLayout;
    cNotificationListboxWidget* mTemporaryNotificationsListbox;
    QSpacerItem* mSpacer;
    QHBoxLayout* mHorizontalLayout;
    cSwitchWidget* mClearNotificationsButton;
    cDeviceStatusNotificationWrapper* mGenericErrorWrapper = nullptr;
    bool mDestroying = false;
};

class cCorvelDeviceStatusWidget : public cDeviceStatusWidget, public cNetObject
{
    Q_OBJECT
public:
    // 1 the surface's expander port; anything else the mix rack's.
    enum eZvPortNode : int { ZV_PORT_NODE_MIX_RACK = 0, ZV_PORT_NODE_SURFACE = 1 };

    static constexpr UWORD kNumberOfParameters = 12;

    cCorvelDeviceStatusWidget(eZvPortNode portNode, UBYTE deviceIndex, UBYTE deviceNumber, QWidget* parent);
    ~cCorvelDeviceStatusWidget() override;

    // Presence, board type and the four card slots from the status manager.
    void CreateAssignments(UBYTE remove);
    // Power supplies and links, linked only while the expander is present.
    void CreateStatusAssignments(UBYTE remove);
    cDeviceAudioSyncLockNotificationWidget* AddAudioSyncLockNotification(eScreenState screenState);
    cDeviceQOSNotificationWidget* AddQOSNotification();
    cDeviceFirmwareUpdatingNotificationWidget* AddFirmwareUpdateNotification();
    cDeviceDisconnectedNotificationWidget* AddDeviceDisconnectedNotificationWidget();
    void UpdateNotificationVisibility();
    void ResetNotifications();

    static QString BoardDescription(UBYTE boardType);
    static QString SlotDescription(UBYTE cardType);
    static QString FullBoardDescription(UBYTE deviceNumber, UBYTE boardType);

    void EntrypointMessage(cQZNetMessage& message) override;

    const char* GetStatusManagerName() const { return mStatusManagerName; }
    UBYTE GetBoardType() const { return mBoardType; }
    const QStringList& GetSlotTexts() const { return mSlotTexts; }
    bool IsDisconnected() const { return mDisconnected; }
    bool IsUpdateInProgress() const { return mUpdateInProgress; }
    cDeviceStatusNotification* GetPowerLinkNotification(int index) const { return mPowerLink[index]; }
    cDeviceDisconnectedNotificationWidget* GetDisconnectedNotifier() const { return mDisconnectedNotifier; }

signals:
    void IsPresentChanged(bool IsPresent);
    void DescriptionChanged(QString Description);

public slots:
    void EnterDisconnectedState(bool Disconnected);
    void UpdateInProgressChanged(bool UpdateInProgress);
    // One expander message, on the interface's thread.
    void ExpanderMessage(int Method, int Value);

private:
    eZvPortNode mPortNode;
    UBYTE mDeviceIndex;
    UBYTE mDeviceNumber;
    QString mUnitTitleFormat;
    char mStatusManagerName[128] = {};
    bool mHasQOSNotifier = false;
    bool mHasFirmwareNotifier = false;
    bool mHasDisconnectedNotifier = false;
    bool mDisconnected = true;
    bool mUpdateInProgress = false;
    UBYTE mBoardType = 255;
    bool mPowerLinkGood[4] = {true, true, true, true};
    UBYTE mCardTypes[4] = {0, 0, 0, 0};
    QStringList mSlotTexts;
    cDeviceStatusNotification* mPowerLink[4] = {};
    cDeviceDisconnectedNotificationWidget* mDisconnectedNotifier = nullptr;
};
