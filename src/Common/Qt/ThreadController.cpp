/*
 * Ties a worker's life to one thread: the thread's started and finished signals drive setup and
 * deletion, and the destructor ends the thread.
 */
#include "Common/Qt/ThreadController.h"

#include "Common/Qt/DebugTrace.h"

// No parent, since Qt refuses to move an object that has one.
cThreadWorker::cThreadWorker() : QObject(nullptr) {}
cThreadWorker::~cThreadWorker() = default;
void cThreadWorker::InitOnThread() {}

cThreadController::cThreadController(QThread::Priority priority) : mPriority(priority) {}

cThreadController::~cThreadController()
{
    mThread.quit();
    // A worker stuck in a slot must not hang shut-down for ever.
    if (!mThread.wait(30000)) {
        QZ_ERROR("Worker thread did not end within 30 s; terminating it");
        mThread.terminate();
        mThread.wait(5000);
    }
}

void cThreadController::SetThreadWorkerAndStartThread(cThreadWorker* worker)
{
    worker->moveToThread(&mThread);
    // Connected before start() so that the started signal cannot be missed.
    connect(&mThread, &QThread::started, worker, &cThreadWorker::InitOnThread);
    connect(&mThread, &QThread::finished, worker, &QObject::deleteLater);
    mThread.start(mPriority);
}
