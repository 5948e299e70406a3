#include "QZNet/QT/SyscallThread.h"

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
    while (mRunning.load()) {
        if (gRegistryRouter)
            gRegistryRouter->SyscallPoll();
        QMutexLocker locker(&SyscallWaitMutex());
        // The emptiness test and the router's wake-up share this mutex, so a post
        // made after the poll looked at the queue is never missed. Posters wake us
        // only while the flag is up, which spares them the mutex while we are busy.
        gSyscallThreadSleeping.store(true);
        if (mRunning.load() && SyscallGetNumberOfMessagesInBuffer() == 0)
            SyscallWaitConditionObject().wait(&SyscallWaitMutex());
        gSyscallThreadSleeping.store(false);
    }
}
