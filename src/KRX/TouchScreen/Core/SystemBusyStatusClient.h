#pragma once
// "TouchScreen Busy Status Client": the touch screen's view of the mix rack's
// "System Busy Status Manager". It follows the manager's combined busy flag and
// the per-connection builder states, lets the interface declare the system busy
// for a while, and publishes one flag, SystemBusy, that stays set a moment
// after the builders go idle so forms do not flicker between two link bursts.
#include "Common/Qt/QZTypes.h"
#include "QZNet/Core/NetObject.h"

#include <QList>
#include <QMutex>
#include <QObject>

#include <atomic>

class QTimer;

struct sSystemBusyConnectionState
{
    UBYTE mConnectionId = 0;
    bool mBuilderBusy = false;
    UBYTE mKind = 0; // what the connection's builder said it is
};

class cSystemBusyStatusClient : public QObject, public cNetObject
{
    Q_OBJECT
    Q_PROPERTY(bool SystemBusy READ IsSystemBusy WRITE SetSystemBusy NOTIFY SystemBusyChanged)
public:
    static constexpr const char* kObjectName = "TouchScreen Busy Status Client";
    static constexpr const char* kManagerName = "System Busy Status Manager";
    enum eBusyClientParameters : UWORD {
        M_BUSY_STATE = 0x1000,  // from the manager's status block
        M_MANUAL_BUSY = 0x1001, // UWORD ticks, both ways with the manager's hold-off
    };
    // Ticks the manager is asked to stay busy for (3 s at its 20 ms tick).
    static constexpr UWORD kRequestTicks = 150;
    // Hold-over after the builders go idle, or after a request nobody acted on.
    static constexpr int kInternalExitMs = 1000;
    // Hold-over after the interface's own request when no builder starts.
    static constexpr int kOwnRequestExitMs = 5000;

    explicit cSystemBusyStatusClient(QObject* parent = nullptr);
    ~cSystemBusyStatusClient() override;

    // Queues the links with "<prefix>System Busy Status Manager": its status
    // to our state (with the current value at once), and its hold-off both
    // ways with our manual request.
    void CreateAssignments(const char* prefix);

    void EntrypointMessage(cQZNetMessage& message) override;

    bool IsSystemBusy() const { return mSystemBusy.load(std::memory_order_relaxed); }
    bool AreBuildersBusy() const { return mBuildersBusy.load(std::memory_order_relaxed); }
    // A copy of the per-connection states as last reported.
    QList<sSystemBusyConnectionState> GetConnectionStates() const;
    // The hold-over timer, for the forms' tests and the connection's waits.
    const QTimer* ExitTimer() const { return mExitTimer; }

signals:
    void SystemBusyChanged(bool Busy);
    void SystemBusyStatesUpdated();
    void StopTimer();
    void StartTimer();
    void SetBusy(bool Busy, bool Internal);
    void ManualEnterBusy();

public slots:
    // Declares the system busy and asks the manager to stay busy too.
    void SetSystemBusy(bool SystemBusy);
    void PrivateSetSystemBusy(bool SystemBusy, bool Internal);
    void ExitBusyTimeout();
    void StopExitBusyTimer();
    void StartExitBusyTimer();

private:
    void SystemBuilderBusyUpdated(const cQZNetMessage& message);
    void SetPublished(bool busy);

    // Written on the delivery thread, read by the GUI thread.
    std::atomic<bool> mBuildersBusy{false};
    // Written on the client's own thread, read by the connection's thread.
    std::atomic<bool> mSystemBusy{false};
    mutable QMutex mStatesLock;
    QList<sSystemBusyConnectionState> mConnectionStates;
    QTimer* mExitTimer;
};
