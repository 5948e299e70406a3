#pragma once
// The touch screen's side of listen: follows the surface's listen switch and
// PAFL bus, exchanges the active monitor source of both PAFL buses with the
// mix rack's "Monitor Manager", tells the listen overlays which point of which
// channel is listened to, and keeps the persistent notice ("Ip 5/6 - HPF",
// "(Touch here to cancel)") up while a source is active.
#include "KRX/KRXCommon/ChannelMapper/AudioChannelType.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/HighlightTypes.h"
#include "KRX/KRXQtGUIComponents/NotificationLookAndFeel.h"
#include "QZNet/Core/NetObject.h"

#include <QMutex>
#include <QObject>
#include <QString>

#include <atomic>

class cNotificationPopupProxy;

class cUIListenManager : public QObject, public cNetObject
{
    Q_OBJECT
public:
    static constexpr const char* kObjectName = "TouchScreen Listen Manager";
    static constexpr UWORD kNumberOfParameters = 5;
    static constexpr int kNumberOfPAFLBuses = 2;
    enum eMethod : UWORD {
        M_MONITOR_SOURCE_PAFL1 = 0x1000,
        M_MONITOR_SOURCE_PAFL2 = 0x1001,
        M_LISTEN_SWITCH = 0x1002,
        M_RESET = 0x1003,
        M_PAFL_NUMBER = 0x1004,
    };

    // Notices go through the proxy when one is given.
    explicit cUIListenManager(const char* Name = kObjectName, cNotificationPopupProxy* notices = nullptr);
    ~cUIListenManager() override;

    // The live manager, published once constructed; null when there is none.
    static cUIListenManager* Instance();

    static QString GetMonitorSourcePointName(eMonitorSourcePoint point);
    static eAudioChannelType GetAudioChannelType(sChannelStripKey key);

    void EntrypointMessage(cQZNetMessage& message) override;

    // GUI thread.
    void Reset();
    void SendToListenSwitch(bool On);
    void SendActiveMonitorSource(eMonitorSourcePoint Point, eAudioChannelType Type, UBYTE Channel, bool Stereo);

    bool GetListenSwitch() const { return mListenSwitch.load(std::memory_order_relaxed); }
    UBYTE GetPAFLNumber() const { return mPAFLNumber.load(std::memory_order_relaxed); }
    eMonitorSourcePoint GetCurrentSourcePoint() const { return mCurrentSourcePoint.load(std::memory_order_relaxed); }
    sChannelStripKey GetCurrentChannelStripKey() const;
    QString GetMessageText() const;

    // Any overlay with the slots ListenSwitchStatusChanged, ChannelChanged,
    // HighlightIfMatchingSourceAndChannel and the signals MousePressed and
    // Visible; it is brought up to date at once.
    template <typename tWidget>
    void ConnectListenHighlightWidget(tWidget* widget);
    // The QML back end: the same without the channel and visibility connections.
    template <typename tBackEnd>
    void ConnectListenHighlightBackEnd(tBackEnd* backEnd);

signals:
    void ListenSwitchStatusChanged(bool);
    void CurrentPAFLSourceAndChannel(eMonitorSourcePoint, sChannelStripKey);
    void ChangeChannel(cChannel*);

public slots:
    void HighlightSourcePoint();
    void MonitorSourcePointClicked(eMonitorSourcePoint Point, sChannelStripKey Key);
    void ChannelChanged(cChannel* Channel);
    void NotificationPopupManagerReady();
    void HighlightWidgetIsVisible();

private:
    struct sBus {
        eMonitorSourcePoint mPoint = eMonitorOff;
        eAudioChannelType mType = eAudioChannelNone;
        UBYTE mFirst = 0;
        UBYTE mLast = 0;
        UBYTE mFXUnit = 0;
        sChannelStripKey mKey;
    };

    void CreateStaticAssignments();
    bool MonitorSourceInfoFromMessage(const cQZNetMessage& message, UBYTE Bus);
    void StorePAFLNumber(UBYTE number);
    void ListenSwitchStateChanged(bool On);
    QString ChannelText(const sBus& bus, const sChannelStripKey& key) const;
    // The wire number and stereo flag of a channel that exists in the mix
    // rack's current configuration; false otherwise.
    static bool LookUpChannel(const sChannelStripKey& key, UBYTE& number, bool& stereo);

    cNotificationPopupProxy* mNotices;
    // Both buses, the current point and key and the text are written on the
    // dispatch thread and read on the GUI thread: kept under the lock.
    mutable QMutex mStateMutex;
    sBus mBuses[kNumberOfPAFLBuses];
    sChannelStripKey mCurrentKey;
    QString mMessageText;
    std::atomic<eMonitorSourcePoint> mCurrentSourcePoint{eMonitorOff};
    std::atomic<UBYTE> mPAFLNumber{0};
    std::atomic<bool> mListenSwitch{false};
    std::atomic<bool> mHintShown{false};
    sNotificationLookAndFeel mLookAndFeel;
    // The effects unit whose change of effect writes the notice again; under
    // the lock.
    QMetaObject::Connection mFXUnitTypeConnection;
};

template <typename tWidget>
void cUIListenManager::ConnectListenHighlightWidget(tWidget* widget)
{
    connect(this, &cUIListenManager::ListenSwitchStatusChanged, widget, &tWidget::ListenSwitchStatusChanged);
    connect(this, &cUIListenManager::ChangeChannel, widget, &tWidget::ChannelChanged);
    connect(this, &cUIListenManager::CurrentPAFLSourceAndChannel, widget,
            &tWidget::HighlightIfMatchingSourceAndChannel);
    connect(widget, &tWidget::MousePressed, this, &cUIListenManager::MonitorSourcePointClicked);
    connect(widget, &tWidget::Visible, this, &cUIListenManager::HighlightWidgetIsVisible);
    widget->HighlightIfMatchingSourceAndChannel(GetCurrentSourcePoint(), GetCurrentChannelStripKey());
    widget->ListenSwitchStatusChanged(GetListenSwitch());
}

template <typename tBackEnd>
void cUIListenManager::ConnectListenHighlightBackEnd(tBackEnd* backEnd)
{
    connect(this, &cUIListenManager::ListenSwitchStatusChanged, backEnd, &tBackEnd::ListenSwitchStatusChanged);
    connect(this, &cUIListenManager::CurrentPAFLSourceAndChannel, backEnd,
            &tBackEnd::HighlightIfMatchingSourceAndChannel);
    connect(backEnd, &tBackEnd::MousePressed, this, &cUIListenManager::MonitorSourcePointClicked);
    backEnd->HighlightIfMatchingSourceAndChannel(GetCurrentSourcePoint(), GetCurrentChannelStripKey());
    backEnd->ListenSwitchStatusChanged(GetListenSwitch());
}
