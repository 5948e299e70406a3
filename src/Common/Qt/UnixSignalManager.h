#pragma once
// Turns a termination signal into an orderly quit of the Qt event loop. The
// signal handler only writes one byte into a socket pair; a socket notifier on
// the other end reads it on the manager's thread and asks the application to quit.
#include <QObject>

#include <atomic>

class QSocketNotifier;

class cUnixSignalManager : public QObject
{
    Q_OBJECT
public:
    explicit cUnixSignalManager(QObject* parent = nullptr);
    ~cUnixSignalManager() override;

    // Installs UnixSignalHandler for SIGHUP, SIGINT, SIGQUIT and SIGTERM.
    // Returns 0 on success, 1 on the first failure (earlier ones stay installed).
    static int SetUpUnixHandler();
    // Runs in signal context: writes one byte, nothing else.
    static void UnixSignalHandler(int signal);

    // The process-wide connected pair: the handler writes to [0], the manager reads [1].
    static int SignalFileDescriptor[2];

    // Whether a termination signal has been read since the start (or the
    // last clear): a restart that was pending when it came is not made.
    static bool TerminationWasRequested() { return sTerminationRequested.load(); }
    static void ClearTerminationRequest() { sTerminationRequested.store(false); }

public slots:
    void HandleSigInt();

signals:
    // A termination signal has come; the event loops are asked to end next.
    void TerminationRequested();

private:
    QSocketNotifier* mNotifier;
    static inline std::atomic<bool> sTerminationRequested{false};
};
