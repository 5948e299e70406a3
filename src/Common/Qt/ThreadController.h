#pragma once
// Runs a worker object on a thread of its own with a chosen priority. The worker
// sets itself up on that thread and is deleted there when the thread ends.
#include <QObject>
#include <QThread>

class cThreadWorker : public QObject
{
    Q_OBJECT
public:
    cThreadWorker();
    ~cThreadWorker() override;

public slots:
    virtual void InitOnThread();
};

class cThreadController : public QObject
{
    Q_OBJECT
public:
    explicit cThreadController(QThread::Priority priority);
    ~cThreadController() override;

    void SetThreadWorkerAndStartThread(cThreadWorker* worker);
    QThread* Thread() { return &mThread; }

private:
    QThread mThread;
    QThread::Priority mPriority;
};
