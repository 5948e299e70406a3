#pragma once
// The touch screen's side of copy, paste and reset: follows the surface's
// pending task and results, tells the highlight overlays which targets to
// show and in what colour, turns a touch on an overlay into a command for the
// surface (sent on the next tick, in click order) and reports results and
// refusals as status texts and notices.
#include "KRX/KRXCommon/TouchScreen/UIManagers/HighlightTypes.h"
#include "KRX/KRXQtGUIComponents/NotificationLookAndFeel.h"
#include "QZNet/Core/NetObject.h"

#include <QColor>
#include <QList>
#include <QMutex>
#include <QObject>

#include <atomic>

class cNotificationPopupProxy;

struct sUICopyPasteResetCommand
{
    eCopyPasteResetTask mTask = eCPRTaskNone;
    eCopyPasteResetTarget mTarget = eCPRTargetNone;
    sChannelStripKey mChannel;
};

class cUICopyPasteResetManager : public QObject, public cNetObject
{
    Q_OBJECT
public:
    static constexpr const char* kObjectName = "UI Copy Paste Reset Status";
    static constexpr UWORD kNumberOfParameters = 6;
    enum eMethod : UWORD {
        M_STATUS = 0x1000,
        M_TASK_PENDING = 0x1001,
        M_TASK_COMPLETED = 0x1002,
        M_COPY = 0x1003,
        M_PASTE = 0x1004,
        M_RESET = 0x1005,
    };
    static const QColor kCopyColour;
    static const QColor kPasteColour;
    static const QColor kResetColour;
    static constexpr int kHighlightAlpha = 200;

    // Notices go through the proxy when one is given.
    explicit cUICopyPasteResetManager(const char* Name = kObjectName, cNotificationPopupProxy* notices = nullptr);
    ~cUICopyPasteResetManager() override;

    // The live manager, published once constructed; null when there is none.
    static cUICopyPasteResetManager* Instance();

    static QString GetTaskNamePast(eCopyPasteResetTask task);
    static QString GetTaskNamePresent(eCopyPasteResetTask task);
    static QString GetTargetName(eCopyPasteResetTarget target);
    static UWORD GetMethodFromTask(eCopyPasteResetTask task);

    void ActionTick() override;
    void EntrypointMessage(cQZNetMessage& message) override;

    // GUI thread: queues the command for the next tick.
    void PerformCommand(const sUICopyPasteResetCommand& command);
    void UpdateStatusString(UBYTE status);
    void UpdateHighlightWidgetsForPendingTask();

    eCopyPasteResetTask GetPendingTask() const { return mPendingTask.load(std::memory_order_relaxed); }
    eCopyPasteResetTarget GetMostRecentCopiedTarget() const
    {
        return mMostRecentCopiedTarget.load(std::memory_order_relaxed);
    }
    bool IsIdle() const { return mIdle.load(std::memory_order_relaxed); }

    // Any overlay with the slots UpdateColour, UpdateIcon, UpdateText,
    // SetVisible(bool, task), SetVisibleIfMatchingTarget,
    // HighlightIfMatchingTargetAndChannel and the signal MousePressed; it is
    // brought up to date at once.
    template <typename tWidget>
    void ConnectCPRHighlightWidget(tWidget* widget);
    // The QML back end: the same, with SetColour, SetIconStyle, SetText,
    // SetVisible(bool) and TaskPendingChanged; it keeps its look until the
    // next change of task.
    template <typename tBackEnd>
    void ConnectTargetHighlightBackEnd(tBackEnd* backEnd);

signals:
    void StatusStringChanged(QString);
    void TaskPendingChanged(eCopyPasteResetTask);
    void UpdateWidgetColour(QColor Colour);
    void UpdateWidgetIcon(QString GraphicsFactoryIconString);
    void UpdateWidgetText(QString Text);
    void MostRecentCopiedTarget(eCopyPasteResetTarget);
    void CurrentActiveTarget(eCopyPasteResetTarget, sChannelStripKey);
    void CPRHighlightWidgetsVisible(bool Visible, eCopyPasteResetTask PendingTask);

public slots:
    void TargetClicked(eCopyPasteResetTarget Target, sChannelStripKey Channel);

private:
    void CreateStaticAssignments();
    void SendCommand(const sUICopyPasteResetCommand& command);
    void ShowNotice(const QString& text, const sNotificationLookAndFeel& lookAndFeel);
    void HideNotice();
    void PendingTaskMessage(const cQZNetMessage& message);
    void TaskCompletedMessage(const cQZNetMessage& message);

    cNotificationPopupProxy* mNotices;
    // Written on the dispatch thread, read on the GUI thread.
    std::atomic<bool> mIdle{false};
    std::atomic<eCopyPasteResetTask> mPendingTask{eCPRTaskNone};
    std::atomic<eCopyPasteResetTarget> mMostRecentCopiedTarget{eCPRTargetNone};
    QMutex mQueueMutex;
    std::atomic<bool> mCommandsQueued{false};
    QList<sUICopyPasteResetCommand*> mCommandQueue;
    sNotificationLookAndFeel mCopyLookAndFeel;
    sNotificationLookAndFeel mPasteLookAndFeel;
    sNotificationLookAndFeel mResetLookAndFeel;
};

template <typename tWidget>
void cUICopyPasteResetManager::ConnectCPRHighlightWidget(tWidget* widget)
{
    connect(this, &cUICopyPasteResetManager::UpdateWidgetColour, widget, &tWidget::UpdateColour);
    connect(this, &cUICopyPasteResetManager::UpdateWidgetIcon, widget, &tWidget::UpdateIcon);
    connect(this, &cUICopyPasteResetManager::UpdateWidgetText, widget, &tWidget::UpdateText);
    connect(this, &cUICopyPasteResetManager::CPRHighlightWidgetsVisible, widget, &tWidget::SetVisible);
    connect(this, &cUICopyPasteResetManager::MostRecentCopiedTarget, widget, &tWidget::SetVisibleIfMatchingTarget);
    connect(this, &cUICopyPasteResetManager::CurrentActiveTarget, widget,
            &tWidget::HighlightIfMatchingTargetAndChannel);
    connect(widget, &tWidget::MousePressed, this, &cUICopyPasteResetManager::TargetClicked);
    if (GetPendingTask() == eCPRTaskNone)
        widget->hide();
    else
        UpdateHighlightWidgetsForPendingTask();
}

template <typename tBackEnd>
void cUICopyPasteResetManager::ConnectTargetHighlightBackEnd(tBackEnd* backEnd)
{
    connect(this, &cUICopyPasteResetManager::UpdateWidgetColour, backEnd, &tBackEnd::SetColour);
    connect(this, &cUICopyPasteResetManager::UpdateWidgetIcon, backEnd, &tBackEnd::SetIconStyle);
    connect(this, &cUICopyPasteResetManager::UpdateWidgetText, backEnd, &tBackEnd::SetText);
    // The task is not passed on: the back end has no copy or paste exclusions.
    connect(this, &cUICopyPasteResetManager::CPRHighlightWidgetsVisible, backEnd,
            [backEnd](bool visible, eCopyPasteResetTask) { backEnd->SetVisible(visible); });
    connect(this, &cUICopyPasteResetManager::MostRecentCopiedTarget, backEnd, &tBackEnd::SetVisibleIfMatchingTarget);
    connect(this, &cUICopyPasteResetManager::CurrentActiveTarget, backEnd,
            &tBackEnd::HighlightIfMatchingTargetAndChannel);
    connect(this, &cUICopyPasteResetManager::TaskPendingChanged, backEnd, &tBackEnd::TaskPendingChanged);
    connect(backEnd, &tBackEnd::MousePressed, this, &cUICopyPasteResetManager::TargetClicked);
    if (GetPendingTask() == eCPRTaskNone)
        backEnd->SetVisible(false);
}
