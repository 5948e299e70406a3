/*
 * Runs a recording worker under a controller and checks that set-up, queued slots and deletion all
 * happen on the controller's thread, at the priority asked for. The worker reports through a log
 * that the test owns: it stores the current thread, then releases a semaphore, and the test
 * acquires that semaphore before it reads. The log must outlive the worker, whose destructor still
 * writes to it.
 */
#include "support/QZTestFixture.h"

#include "Common/Qt/ThreadController.h"

#include <QSemaphore>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <memory>

namespace {

// Records the thread each of its steps ran on.
class cRecordingWorker : public cThreadWorker
{
    Q_OBJECT
public:
    struct sLog {
        std::atomic<QThread*> mInitThread{nullptr};
        std::atomic<QThread*> mDeleteThread{nullptr};
        std::atomic<QThread*> mSlotThread{nullptr};
        QSemaphore mInitDone;
        QSemaphore mSlotDone;
    };

    explicit cRecordingWorker(sLog* log) : mLog(log) {}
    // No semaphore goes with this one: the test reads it only after destroying the controller.
    ~cRecordingWorker() override { mLog->mDeleteThread = QThread::currentThread(); }

    void InitOnThread() override
    {
        // Stored before the release, so that whoever acquires the semaphore finds the pointer set.
        mLog->mInitThread = QThread::currentThread();
        mLog->mInitDone.release();
    }

public slots:
    void Work()
    {
        mLog->mSlotThread = QThread::currentThread();
        mLog->mSlotDone.release();
    }

private:
    sLog* mLog;
};

} // namespace

class ThreadControllerTest : public cTraceTest {};

TEST_F(ThreadControllerTest, WorkerIsSetUpRunsAndIsDeletedOnItsOwnThread)
{
    cRecordingWorker::sLog log;
    auto controller = std::make_unique<cThreadController>(QThread::HighPriority);
    QThread* thread = controller->Thread();
    auto* worker = new cRecordingWorker(&log);
    // Qt does not move an object that has a parent to another thread.
    EXPECT_EQ(worker->parent(), nullptr);

    controller->SetThreadWorkerAndStartThread(worker);
    // The wait is bounded to five seconds, so a worker that never starts fails the test instead of
    // hanging it.
    ASSERT_TRUE(log.mInitDone.tryAcquire(1, 5000)) << "InitOnThread never ran";
    EXPECT_EQ(log.mInitThread.load(), thread);
    EXPECT_NE(log.mInitThread.load(), QThread::currentThread());
    EXPECT_TRUE(thread->isRunning());
    EXPECT_EQ(thread->priority(), QThread::HighPriority);
    EXPECT_EQ(worker->thread(), thread);

    // Its slots run on its thread through queued calls.
    QMetaObject::invokeMethod(worker, "Work", Qt::QueuedConnection);
    ASSERT_TRUE(log.mSlotDone.tryAcquire(1, 5000)) << "queued slot never ran";
    EXPECT_EQ(log.mSlotThread.load(), thread);

    // Destroying the controller of an idle worker ends the thread and deletes
    // the worker there.
    controller.reset();
    EXPECT_EQ(log.mDeleteThread.load(), thread);
}

TEST_F(ThreadControllerTest, ControllersKeepTheirOwnPriorities)
{
    const QThread::Priority priorities[] = {QThread::LowestPriority, QThread::NormalPriority,
                                            QThread::HighPriority};
    for (QThread::Priority priority : priorities) {
        // Declared before the controller and so destroyed after it, while the worker's destructor
        // still needs it.
        cRecordingWorker::sLog log;
        cThreadController controller(priority);
        controller.SetThreadWorkerAndStartThread(new cRecordingWorker(&log));
        ASSERT_TRUE(log.mInitDone.tryAcquire(1, 5000));
        EXPECT_EQ(controller.Thread()->priority(), priority);
    }
}

#include "ThreadControllerTest.moc"
