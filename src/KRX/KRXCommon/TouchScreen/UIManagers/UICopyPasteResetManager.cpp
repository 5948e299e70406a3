/*
 * Runs copy, paste and reset between the touch screen and the surface's manager. A pending task
 * arrives from the surface and is stored; a click on a target then combines that task with the
 * target and channel into a queued command, which the next free tick sends. Completions and
 * refusals come back as messages and become status text, coloured notices and highlight signals.
 * The queue is guarded by its mutex, while the pending task, the idle flag and the last copied
 * target are atomics that can be read without it.
 */
#include "KRX/KRXCommon/TouchScreen/UIManagers/UICopyPasteResetManager.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/NotificationPopupProxy.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/SurfaceDiscovery.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/SurfaceDiscoveryObjectBase.h"
#include "QZNet/Core/ParameterLinkingCommand.h"
#include "QZNet/Core/QZNetMessage.h"
#include "QZNet/Core/Syscall.h"

#include <cstdio>

namespace UICopyPasteResetLocal {
constexpr const char* kSurfaceManagerName = "Copy Paste Reset Manager";
constexpr const char* kSwitchInterpreterName = "Copy Paste Reset Switch Interpreter";
constexpr UWORD kSurfaceCopy = 0x1000;
constexpr UWORD kSurfacePaste = 0x1001;
constexpr UWORD kSurfaceReset = 0x1002;
constexpr UWORD kSurfaceTaskCompleted = 0x1003;
constexpr UWORD kSurfaceStatus = 0x1004;
constexpr UWORD kInterpreterTaskPending = 0x1018;

// Indexed by the target's numeric value, so the order must follow eCopyPasteResetTarget. Entry 0
// is a null pointer that must not reach tr(); GetTargetName rejects it. The valid indexes are 1 to
// 25: 5 gives "Trim" and 25 "Metering Ballistics".
const char* const kTargetNames[] = {
    nullptr,         "Channel",     "Mix Assignments", "Preamp and Trim",  "Preamp",           "Trim",
    "Stereo Image",  "Preamp Model", "Filter",         "High Pass Filter", "Low Pass Filter",  "Gate",
    "Gate SCF",      "PEQ",         "PEQ LF Gain",     "PEQ LM Gain",      "PEQ HM Gain",      "PEQ HF Gain",
    "GEQ",           "Compressor",  "FX PEQ",          "FX PEQ LF Gain",   "FX PEQ LM Gain",   "FX PEQ HM Gain",
    "FX PEQ HF Gain", "Metering Ballistics"};
constexpr int kNumberOfTargetNames = int(sizeof(kTargetNames) / sizeof(kTargetNames[0]));

sNotificationLookAndFeel TaskLookAndFeel(int task, const QColor& colour)
{
    sNotificationLookAndFeel lookAndFeel;
    lookAndFeel.mTaskType = eNotificationTaskType(task);
    lookAndFeel.mColour = colour;
    return lookAndFeel;
}

// Works on a copy, so the shared task colours keep their own alpha for the notices.
QColor WithAlpha(const QColor& colour, int alpha)
{
    QColor result(colour);
    result.setAlpha(alpha);
    return result;
}
// Null until a manager has finished its constructor and again after its destructor, so callers of
// Instance() must check it.
std::atomic<cUICopyPasteResetManager*> gCopyPasteResetInstance{nullptr};
} // namespace UICopyPasteResetLocal

using namespace UICopyPasteResetLocal;

const QColor cUICopyPasteResetManager::kCopyColour(46, 204, 113);
const QColor cUICopyPasteResetManager::kPasteColour(0, 174, 239);
const QColor cUICopyPasteResetManager::kResetColour(255, 20, 50);

cUICopyPasteResetManager::cUICopyPasteResetManager(const char* Name, cNotificationPopupProxy* notices)
    : QObject(nullptr), cNetObject(Name, kNumberOfParameters, true, false), mNotices(notices),
      mCopyLookAndFeel(TaskLookAndFeel(eCPRTaskCopy, kCopyColour)),
      mPasteLookAndFeel(TaskLookAndFeel(eCPRTaskPaste, kPasteColour)),
      mResetLookAndFeel(TaskLookAndFeel(eCPRTaskReset, kResetColour))
{
    RegisterHighlightMetaTypes();
    CreateStaticAssignments();
    // Published last, so that Instance() does not hand out a manager whose links are still being
    // set up.
    gCopyPasteResetInstance.store(this);
}

cUICopyPasteResetManager::~cUICopyPasteResetManager()
{
    // The exchange needs a variable it can overwrite, hence the local copy of this. It clears the
    // pointer only while it still refers to this object; a manager created later stays published.
    cUICopyPasteResetManager* self = this;
    gCopyPasteResetInstance.compare_exchange_strong(self, nullptr);
    Unregister();
    QMutexLocker lock(&mQueueMutex);
    // The queue owns its commands. Those that no tick has sent are dropped here, not sent.
    qDeleteAll(mCommandQueue);
    mCommandQueue.clear();
}

void cUICopyPasteResetManager::CreateStaticAssignments()
{
    // Stays empty without a surface discovery object; the partners are then addressed by their
    // plain names.
    const char* prefix = "";
    if (cSurfaceDiscoveryObjectBase* surface = cSurfaceDiscovery::Instance()->GetSurfaceDiscoveryObject())
        prefix = surface->GetHostPrefix();
    char manager[sParameterLinkingCommand::kPathSize];
    char interpreter[sParameterLinkingCommand::kPathSize];
    std::snprintf(manager, sizeof(manager), "%s%s", prefix, kSurfaceManagerName);
    std::snprintf(interpreter, sizeof(interpreter), "%s%s", prefix, kSwitchInterpreterName);
    const char* self = GetObjectName();
    // The first three links name the surface's side first, since status, pending task and
    // completion arrive here. The last three name this object first, since the commands leave from
    // here.
    CreateAssignmentsUtility(manager, kSurfaceStatus, self, M_STATUS, false, 0, 0);
    CreateAssignmentsUtility(interpreter, kInterpreterTaskPending, self, M_TASK_PENDING, false, 0, 0);
    CreateAssignmentsUtility(manager, kSurfaceTaskCompleted, self, M_TASK_COMPLETED, false, 0, 0);
    CreateAssignmentsUtility(self, M_COPY, manager, kSurfaceCopy, false, 0, 0);
    CreateAssignmentsUtility(self, M_PASTE, manager, kSurfacePaste, false, 0, 0);
    CreateAssignmentsUtility(self, M_RESET, manager, kSurfaceReset, false, 0, 0);
}

cUICopyPasteResetManager* cUICopyPasteResetManager::Instance() { return gCopyPasteResetInstance.load(); }

QString cUICopyPasteResetManager::GetTaskNamePast(eCopyPasteResetTask task)
{
    switch (task) {
    case eCPRTaskCopy: return tr("Copied");
    case eCPRTaskPaste: return tr("Pasted");
    case eCPRTaskReset: return tr("Reset");
    default: return QString();
    }
}

// An empty string stands for no task or an unknown one. PendingTaskMessage relies on this to clear
// the status text and hide the notice.
QString cUICopyPasteResetManager::GetTaskNamePresent(eCopyPasteResetTask task)
{
    switch (task) {
    case eCPRTaskCopy: return tr("Copy");
    case eCPRTaskPaste: return tr("Paste");
    case eCPRTaskReset: return tr("Reset");
    default: return QString();
    }
}

// Out of range values are logged and give an empty name, so a target number received from the
// network cannot index past the table.
QString cUICopyPasteResetManager::GetTargetName(eCopyPasteResetTarget target)
{
    const int index = int(target);
    if (index < 1 || index >= kNumberOfTargetNames) {
        QZ_ERROR("Unknown target %d", index);
        return QString();
    }
    return tr(kTargetNames[index]);
}

// 0 means there is no such method; SendCommand checks for it and sends nothing.
UWORD cUICopyPasteResetManager::GetMethodFromTask(eCopyPasteResetTask task)
{
    switch (task) {
    case eCPRTaskCopy: return M_COPY;
    case eCPRTaskPaste: return M_PASTE;
    case eCPRTaskReset: return M_RESET;
    default: QZ_ERROR("%d is not a valid task", int(task)); return 0;
    }
}

// Only queues a copy of the command; ActionTick does the sending, so the caller never waits for
// the network. The flag is raised under the same lock as the append. Relaxed order is enough
// because the mutex guards the queue itself: a tick that still reads the old flag merely leaves
// the command to a later one.
void cUICopyPasteResetManager::PerformCommand(const sUICopyPasteResetCommand& command)
{
    if (command.mTask < eCPRTaskCopy || command.mTask > eCPRTaskReset) {
        QZ_ERROR("%d is not a valid task", int(command.mTask));
        return;
    }
    QMutexLocker lock(&mQueueMutex);
    mCommandQueue.append(new sUICopyPasteResetCommand(command));
    mCommandsQueued.store(true, std::memory_order_relaxed);
}

// The task is fixed at the click, not at sending: a target clicked while copy is pending is sent
// as a copy even if the surface moves on to paste before the next tick. With no task pending a
// click does nothing.
void cUICopyPasteResetManager::TargetClicked(eCopyPasteResetTarget Target, sChannelStripKey Channel)
{
    const eCopyPasteResetTask task = GetPendingTask();
    if (task == eCPRTaskNone)
        return;
    sUICopyPasteResetCommand command;
    command.mTask = task;
    command.mTarget = Target;
    command.mChannel = Channel;
    PerformCommand(command);
}

void cUICopyPasteResetManager::ActionTick()
{
    // The flag spares an idle tick the mutex. With tryLock the tick doesn't block while a click is
    // being queued; the flag stays set, so a later tick tries again.
    if (!mCommandsQueued.load(std::memory_order_relaxed) || !mQueueMutex.tryLock())
        return;
    // The queue is taken whole and sent after the lock is released, so no
    // lock is held while a message goes out or a signal is emitted; a click
    // meanwhile waits for the next tick.
    QList<sUICopyPasteResetCommand*> commands;
    commands.swap(mCommandQueue);
    // Cleared before the unlock. Cleared afterwards, it could wipe out the flag of a command
    // queued in between, which would then sit unsent until another click.
    mCommandsQueued.store(false, std::memory_order_relaxed);
    mQueueMutex.unlock();
    for (sUICopyPasteResetCommand* queued : commands) {
        const sUICopyPasteResetCommand command = *queued;
        delete queued;
        SendCommand(command);
    }
}

// The payload is target, channel type and channel number, one byte each: "Trim" on number 7 goes
// out as 5, the type, 7. The active target is announced on sending, without waiting for the
// surface, and again when the completion arrives.
void cUICopyPasteResetManager::SendCommand(const sUICopyPasteResetCommand& command)
{
    const UWORD method = GetMethodFromTask(command.mTask);
    if (method == 0)
        return;
    const UBYTE bytes[3] = {UBYTE(command.mTarget), UBYTE(command.mChannel.mType), command.mChannel.mNumber};
    InformBytes(method, bytes, sizeof(bytes));
    emit CurrentActiveTarget(command.mTarget, command.mChannel);
}

// The popup proxy is optional. Without it notices are skipped, while the status text still goes
// out through StatusStringChanged.
void cUICopyPasteResetManager::ShowNotice(const QString& text, const sNotificationLookAndFeel& lookAndFeel)
{
    if (mNotices)
        emit mNotices->ShowMessageSignal(text, lookAndFeel);
}

void cUICopyPasteResetManager::HideNotice()
{
    if (mNotices)
        emit mNotices->HideMessageSignal(false);
}

void cUICopyPasteResetManager::EntrypointMessage(cQZNetMessage& message)
{
    switch (message.mMethod) {
    case M_STATUS:
        if (message.RequireLength(1, "cUICopyPasteResetManager"))
            UpdateStatusString(message.GetDataBufferUBYTE(0));
        return;
    case M_TASK_PENDING:
        if (message.RequireLength(1, "cUICopyPasteResetManager"))
            PendingTaskMessage(message);
        return;
    // Four bytes are read: task, target, channel type and channel number.
    case M_TASK_COMPLETED:
        if (message.RequireLength(4, "cUICopyPasteResetManager"))
            TaskCompletedMessage(message);
        return;
    // These are this object's own outgoing parameters. An incoming message on them is dropped here
    // and does not reach the base class.
    case M_COPY:
    case M_PASTE:
    case M_RESET: return;
    default: cNetObject::EntrypointMessage(message); return;
    }
}

void cUICopyPasteResetManager::PendingTaskMessage(const cQZNetMessage& message)
{
    const eCopyPasteResetTask task = eCopyPasteResetTask(message.GetDataBufferUBYTE(0));
    // The exchange returns the previous task, so TaskPendingChanged is emitted only on a real
    // change. The text, notice and highlights below are refreshed by every message, repeated ones
    // included.
    if (mPendingTask.exchange(task, std::memory_order_relaxed) != task)
        emit TaskPendingChanged(task);
    QString text = GetTaskNamePresent(task);
    if (!text.isEmpty())
        text = tr("%1...").arg(text);
    // A pending copy gives "Copy...". With no task the text is empty, which clears the status
    // line.
    emit StatusStringChanged(text);
    if (task != eCPRTaskNone && !text.isEmpty())
        ShowNotice(text, sNotificationLookAndFeel());
    else
        HideNotice();
    // Completions and refusals that arrive while this is set show no text or notice.
    mIdle.store(task == eCPRTaskNone, std::memory_order_relaxed);
    // Reads the task back from mPendingTask, so it must come after the exchange above.
    UpdateHighlightWidgetsForPendingTask();
}

void cUICopyPasteResetManager::TaskCompletedMessage(const cQZNetMessage& message)
{
    const eCopyPasteResetTask task = eCopyPasteResetTask(message.GetDataBufferUBYTE(0));
    const eCopyPasteResetTarget target = eCopyPasteResetTarget(message.GetDataBufferUBYTE(1));
    const sChannelStripKey channel(eChannelStripType(message.GetDataBufferUBYTE(2)), message.GetDataBufferUBYTE(3));
    // While idle the completion is not reported to the user, but the copied target and the active
    // target below are still updated.
    if (!IsIdle()) {
        const QString text = tr("%1 %2").arg(GetTaskNamePast(task), GetTargetName(target));
        emit StatusStringChanged(text);
        switch (task) {
        case eCPRTaskCopy: ShowNotice(text, mCopyLookAndFeel); break;
        case eCPRTaskPaste: ShowNotice(text, mPasteLookAndFeel); break;
        case eCPRTaskReset: ShowNotice(text, mResetLookAndFeel); break;
        default: break;
        }
    }
    // Kept for the next pending paste, which announces it to the highlight widgets.
    if (task == eCPRTaskCopy)
        mMostRecentCopiedTarget.store(target, std::memory_order_relaxed);
    emit CurrentActiveTarget(target, channel);
}

// Only the three refusals have a text. Other status values, and refusals that arrive while no task
// is pending, leave the current text and notice alone.
void cUICopyPasteResetManager::UpdateStatusString(UBYTE status)
{
    QString text;
    switch (status) {
    case eCPRStatusCopyRefused: text = tr("Cannot copy this!"); break;
    case eCPRStatusPasteRefused: text = tr("Cannot paste here!"); break;
    case eCPRStatusResetRefused: text = tr("Cannot reset this!"); break;
    default: break;
    }
    if (text.isEmpty() || IsIdle())
        return;
    emit StatusStringChanged(text);
    ShowNotice(text, sNotificationLookAndFeel());
}

// Visibility, or for paste the copied target, is signalled first, then colour, icon and text. An
// unknown task returns before those three, so the widgets keep their last look.
void cUICopyPasteResetManager::UpdateHighlightWidgetsForPendingTask()
{
    const eCopyPasteResetTask task = GetPendingTask();
    QColor colour(0, 0, 0, 0);
    QString icon;
    QString text;
    switch (task) {
    // Besides hiding the widgets, this case leaves the defaults in place, so a fully transparent
    // colour and an empty icon and text are sent below.
    case eCPRTaskNone: emit CPRHighlightWidgetsVisible(false, eCPRTaskNone); break;
    case eCPRTaskCopy:
        emit CPRHighlightWidgetsVisible(true, eCPRTaskCopy);
        colour = WithAlpha(kCopyColour, kHighlightAlpha);
        icon = QStringLiteral("COPY_INDICATOR_ICON");
        text = QStringLiteral("Copy");
        break;
    case eCPRTaskPaste:
        // Paste sends the last copied target instead of showing the widgets outright: after a copy
        // of "Gate", target 11 is announced here.
        emit MostRecentCopiedTarget(GetMostRecentCopiedTarget());
        colour = WithAlpha(kPasteColour, kHighlightAlpha);
        icon = QStringLiteral("PASTE_INDICATOR_ICON");
        text = QStringLiteral("Paste");
        break;
    case eCPRTaskReset:
        emit CPRHighlightWidgetsVisible(true, eCPRTaskReset);
        colour = WithAlpha(kResetColour, kHighlightAlpha);
        icon = QStringLiteral("RESET_INDICATOR_ICON");
        text = QStringLiteral("Reset");
        break;
    default: QZ_ERROR("Unknown eCopyPasteResetTask!"); return;
    }
    emit UpdateWidgetColour(colour);
    emit UpdateWidgetIcon(icon);
    emit UpdateWidgetText(text);
}
