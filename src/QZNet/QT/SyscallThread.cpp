#include "QZNet/QT/SyscallThread.h"

#include "Common/Qt/ThreadHeapReserve.h"
#include "QZNet/Core/RegistryRouter.h"
#include "QZNet/Core/Syscall.h"

#include <QMutex>
#include <QWaitCondition>

cSyscallThread::cSyscallThread()
{
    gSyscallWaitCondition.store(&SyscallWaitConditionObject());
}

cSyscallThread::~cSyscallThread()
{
    QuitSyscallAndWait();
    gSyscallWaitCondition.store(nullptr);
}

void cSyscallThread::StartSyscall()
{
    bool expected = false;
    if (!mRunning.compare_exchange_strong(expected, true))
        return;
    if (gRegistryRouter)
        gRegistryRouter->SetSyscallPollCanRun(true);
    start(QThread::NormalPriority);
}

void cSyscallThread::QuitSyscallAndWait()
{
    mRunning.store(false);
    if (gRegistryRouter)
        gRegistryRouter->SetSyscallPollCanRun(false);
    // Wake it whatever the flag says: it must see that it is no longer running.
    {
        QMutexLocker locker(&SyscallWaitMutex());
        SyscallWaitConditionObject().wakeAll();
    }
    wait();
}

void cSyscallThread::run()
{
    // Its first deliveries build most of the mix rack's and the surface's
    // objects: their heap is opened in a few steps, not a page at a time.
    ThreadHeapReserve::Reserve(ThreadHeapReserve::kDispatchThreadBytes);
    while (mRunning.load()) {
        if (gRegistryRouter)
            gRegistryRouter->SyscallPoll();
        // The emptiness test and the router's wake-up share the wait mutex, so a
        // post made after the poll looked at the queue is never missed. The wait
        // is bounded only so that a stuck wake-up could never park the thread.
        SyscallWaitForMessages(1000, &mRunning);
    }
}
