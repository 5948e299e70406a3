#pragma once
// The dispatch thread: sleeps until a message is posted to the router's local
// queue, then has the router deliver everything queued.
#include <QThread>

#include <atomic>

class cSyscallThread : public QThread
{
    Q_OBJECT
public:
    cSyscallThread();
    ~cSyscallThread() override;

    void StartSyscall();
    void QuitSyscallAndWait();
    bool IsRunning() const { return mRunning.load(); }

protected:
    void run() override;

private:
    std::atomic<bool> mRunning{false};
};
