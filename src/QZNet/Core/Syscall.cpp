/*
 * Owns the process-wide router and system builder, and offers free functions that forward to them
 * or to the network layer. Outgoing messages split on the connection id: 0 goes to the router's
 * local queue, anything else to the network. Without a router, local messages are dropped
 * silently, the poll lock calls do nothing and the queue counts as empty. The wait for messages
 * first polls that queue, then sleeps on a condition whose mutex and sleeping flag it shares with
 * the posters.
 */
#include "QZNet/Core/Syscall.h"

#include "Common/Qt/DebugTrace.h"
#include "QZNet/Core/DispatchSpinPolicy.h"
#include "QZNet/Core/NetworkLayer.h"
#include "QZNet/Core/QZNetMessage.h"
#include "QZNet/Core/RegistryRouter.h"
#include "QZNet/Core/SystemBuilder.h"

#include <QMutex>
#include <QWaitCondition>

#include <chrono>
#include <thread>

cRegistryRouter* gRegistryRouter = nullptr;
cSystemBuilder* gSystemBuilder = nullptr;
std::atomic<QWaitCondition*> gSyscallWaitCondition{nullptr};
std::atomic<bool> gSyscallThreadSleeping{false};

namespace {
std::atomic<bool> gStartTicks{false};
}

// The mutex and condition live for the whole process, so a post racing with the
// end of the dispatch thread never touches a destroyed object.
QMutex& SyscallWaitMutex()
{
    static QMutex mutex;
    return mutex;
}

QWaitCondition& SyscallWaitConditionObject()
{
    static QWaitCondition condition;
    return condition;
}

void InitialiseSyscall(cConnectionTerminatedBehaviourDelegate::eConnectionTerminatedBehaviour behaviour,
                       bool createSystemBuilder)
{
    if (gRegistryRouter) {
        QZ_ERROR("Syscall already initialised");
        return;
    }
    gRegistryRouter = new cRegistryRouter;
    if (createSystemBuilder)
        gSystemBuilder = new cSystemBuilder("QZNet System Builder", 0, false, 40, behaviour, nullptr);
    NetworkInitialise();
}

// Ownership passes with an accepted builder, since UninitialiseSyscall deletes it; one refused
// because another is set stays with the caller.
void SetSystemBuilder(cSystemBuilder* builder)
{
    if (gSystemBuilder) {
        QZ_ERROR("SystemBuilder allready set!");
        return;
    }
    gSystemBuilder = builder;
}

void UninitialiseSyscall()
{
    // The builder unregisters itself in its destructor, so it goes before the router.
    delete gSystemBuilder;
    gSystemBuilder = nullptr;
    delete gRegistryRouter;
    gRegistryRouter = nullptr;
}

bool SyscallGetStartTicks() { return gStartTicks.load(); }
void SyscallSetStartTicks(bool start) { gStartTicks.store(start); }

void SyscallSendMessage(cQZNetMessage& message)
{
    if (message.mConnectionId == 0) {
        if (gRegistryRouter)
            gRegistryRouter->PostLocalMessage(message);
        return;
    }
    SendNetworkMessage(message);
}

void SyscallSendDatagramMessage(const cQZNetMessage& message)
{
    if (message.mConnectionId == 0) {
        if (gRegistryRouter)
            gRegistryRouter->PostLocalMessage(message);
        return;
    }
    SendNetworkDatagramMessage(message);
}

void SyscallMessagesPollLock()
{
    if (gRegistryRouter)
        gRegistryRouter->MessagesPollLock();
}

void SyscallMessagesPollUnLock()
{
    if (gRegistryRouter)
        gRegistryRouter->MessagesPollUnLock();
}

bool SyscallMessagesPollLockHeld()
{
    return gRegistryRouter && gRegistryRouter->MessagesPollLockHeldByThisThread();
}

int SyscallGetNumberOfMessagesInBuffer()
{
    return gRegistryRouter ? gRegistryRouter->GetNumberOfMessagesInBuffer() : 0;
}

bool SyscallWaitForMessages(int timeoutMs, const std::atomic<bool>* running)
{
    // Per thread: the dispatch thread's, or a test's or benchmark's stand-in.
    thread_local cDispatchSpinPolicy policy;
    auto stillRunning = [running] { return !running || running->load(); };
    if (policy.ShouldSpin()) {
        const auto start = std::chrono::steady_clock::now();
        bool found = false;
        while (stillRunning()) {
            if (SyscallGetNumberOfMessagesInBuffer() > 0) {
                found = true;
                break;
            }
            if (std::chrono::steady_clock::now() - start >= cDispatchSpinPolicy::kSpin)
                break;
            std::this_thread::yield();
        }
        policy.AfterSpin(found);
        if (found)
            return true;
    }
    QMutexLocker locker(&SyscallWaitMutex());
    // The flag goes up before the last look at the queue, so a post that this look misses finds
    // the flag set. Its poster needs the mutex to signal, and that is held until wait() releases
    // it, so the wake-up cannot fall between look and sleep.
    gSyscallThreadSleeping.store(true);
    bool woken = true;
    if (stillRunning() && SyscallGetNumberOfMessagesInBuffer() == 0) {
        const auto asleep = std::chrono::steady_clock::now();
        // A timeout of -1 turns into ULONG_MAX here, which Qt takes as no time limit.
        woken = SyscallWaitConditionObject().wait(&SyscallWaitMutex(), static_cast<unsigned long>(timeoutMs));
        if (woken)
            policy.AfterSleep(std::chrono::steady_clock::now() - asleep);
    }
    gSyscallThreadSleeping.store(false);
    // woken is still true when the sleep was skipped, so a cleared running flag gives true even
    // with an empty queue.
    return woken || SyscallGetNumberOfMessagesInBuffer() > 0;
}

bool SyscallWaitForSystemBuilderIdle(int timeoutMs)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    // No builder counts as idle. Busy is tested before the deadline, so a timeout of 0 still
    // succeeds with an idle builder.
    while (gSystemBuilder && gSystemBuilder->IsBusy()) {
        if (std::chrono::steady_clock::now() >= deadline) {
            QZ_ERROR("System builder still busy after %d ms", timeoutMs);
            gSystemBuilder->ReportCurrentLinkAsAnError();
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}
