#pragma once
// One per touch screen: the persistent notice (a listen source, a hint, a
// prompt sent by the surface) with its state machine, any number of timed
// notices, and the surface's notice messages turned into texts. A notice
// asked for while the listen message is on show gives way to it again when it
// hides. Widget work happens on the GUI thread only: the dispatch thread just
// emits signals that reach the slots queued.
#include "KRX/KRXQtGUIComponents/NotificationLookAndFeel.h"
#include "KRX/KRXQtGUIComponents/NotificationPopupWidget.h"
#include "KRX/KRXQtGUIComponents/TouchScreenType.h"
#include "QZNet/Core/NetObject.h"

#include <QList>
#include <QObject>
#include <QPointer>

class cLayeredWidgetLayout;
class cNotificationPopupProxy;
class cNotificationPopupWidget;
class QStateMachine;

class cNotificationPopupManager : public QObject, public cNetObject
{
    Q_OBJECT
public:
    static constexpr const char* kProcessingName = "Processing Notification Popup Manager";
    static constexpr const char* kSettingsName = "Settings Notification Popup Manager";
    static constexpr UWORD kNumberOfParameters = 2;
    static constexpr UWORD M_SHOW_NOTICE = 0x1000;
    static constexpr UWORD M_HIDE_NOTICE = 0x1001;
    static constexpr int kPopupLayer = 7;

    // The proxy is how the rest of the interface reaches this screen; without
    // one given, the UI manager holder's, when there is a holder.
    cNotificationPopupManager(eTouchScreenType type, cLayeredWidgetLayout* layout,
                              cNotificationPopupProxy* proxy = nullptr);
    ~cNotificationPopupManager() override;

    void EntrypointMessage(cQZNetMessage& message) override;

    void CreateAssignments();
    // Places the persistent popup on the screen's layout.
    void AddToGlobalLayer();
    void ClearNotificationPopupCache();

    cNotificationPopupWidget* GetPersistentPopup() const { return mNotificationPopup; }
    QStateMachine* GetStateMachine() const { return mStateMachine; }
    const QList<int>& GetActiveSingleInstanceIDs() const { return mActiveSingleInstanceIDs; }

public slots:
    void CleanUpNotificationPopup(QWidget* Popup);
    void ShowMessage(QString Text, sNotificationLookAndFeel LookAndFeel = sNotificationLookAndFeel());
    void HideMessage(bool ClearCache = false);
    void PopupMouseReleased(eNotificationTaskType NotificationTask);
    void PopupTransitioningToHidden(int PopupID);
    void NewTimedPopup(QString Text, int TimeMsec, int SingleInstancePopupID);

signals:
    void SetTextSignal(QString Message);
    void ShowFromSyscall(QString Text);
    void HideFromSyscall(bool ClearCache = false);
    void HideMessageSignal();
    void StateMachineStartedSignal();
    // A touch on the listen message: the listen manager cancels the listen.
    void CancelListenRequested();

private:
    void CreateStateMachine();

    QPointer<cNotificationPopupWidget> mNotificationPopup;
    QStateMachine* mStateMachine = nullptr;
    cLayeredWidgetLayout* mLayout;
    QString mCachedText;
    sNotificationLookAndFeel mCachedLookAndFeel;
    QList<int> mActiveSingleInstanceIDs;
};
