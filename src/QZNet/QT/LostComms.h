#pragma once
// Keep-alive supervision of the network connections. The sender sends a
// one-byte keep-alive over every registered connection's UDP channel each
// period; the receiver counts a time-to-live down per connection that every
// received keep-alive refills, warns when it runs low and reports the loss to
// the connection table when it runs out. Both run on threads of their own so
// that a busy dispatch or GUI thread neither delays keep-alives nor raises
// false alarms.
#include "Common/Qt/QZTypes.h"
#include "Common/Qt/ThreadController.h"

#include <atomic>
#include <mutex>

class QTimer;

namespace nLostComms {
static constexpr int kMaxConnections = 70;
static constexpr int kDefaultPeriodMs = 1000;
static constexpr UBYTE kTimeToLive = 30;
static constexpr UBYTE kLowThreshold = 25;
static constexpr UBYTE kKeepAliveByte = 0x03;
} // namespace nLostComms

class cLostCommsSenderWorker : public cThreadWorker
{
    Q_OBJECT
public:
    explicit cLostCommsSenderWorker(int periodMs = nLostComms::kDefaultPeriodMs);
    void SendMessages();

public slots:
    void InitOnThread() override;
    void TimerFired();
    void NewUDPConnectionSlot(UWORD ConnectionId);
    void ConnectionClosedSlot(UWORD ConnectionId);

private:
    int mPeriodMs;
    QTimer* mTimer = nullptr;
    UBYTE mActive[nLostComms::kMaxConnections] = {};
    UBYTE mKeepAlive = nLostComms::kKeepAliveByte;
};

class cLostCommsSenderController : public cThreadController
{
    Q_OBJECT
public:
    explicit cLostCommsSenderController(int periodMs = nLostComms::kDefaultPeriodMs);
    void NewUDPConnection(UWORD id) { emit NewUDPConnectionSignal(id); }
    void ConnectionClosed(UWORD id) { emit ConnectionClosedSignal(id); }

signals:
    void NewUDPConnectionSignal(UWORD ConnectionId);
    void ConnectionClosedSignal(UWORD ConnectionId);
};

class cLostCommsReceiverWorker : public cThreadWorker
{
    Q_OBJECT
public:
    explicit cLostCommsReceiverWorker(int periodMs = nLostComms::kDefaultPeriodMs);

    void SetReportLostComms(UWORD id, bool report);
    bool GetReportLostComms(UWORD id);
    void AgeTTL();
    void LogLostComms(UWORD id);
    // Readable from any thread: what a test or a report shows of the
    // supervision (0: the id is not supervised).
    UBYTE GetTimeToLive(UWORD id) const { return Valid(id) ? mTimeToLive[id - 1].load() : 0; }

public slots:
    void InitOnThread() override;
    void TimerFired();
    void ReceivedMessageSlot(UWORD LocalConnectionId);
    void NewUDPConnectionSlot(UWORD ConnectionId);
    void ConnectionClosedSlot(UWORD ConnectionId);

signals:
    void UnitLowTTLWarning(UWORD ConnectionId, bool Low);

private:
    static bool Valid(UWORD id) { return id >= 1 && id <= nLostComms::kMaxConnections; }

    int mPeriodMs;
    QTimer* mTimer = nullptr;
    std::atomic<UBYTE> mTimeToLive[nLostComms::kMaxConnections] = {};
    bool mLow[nLostComms::kMaxConnections] = {};
    bool mReport[nLostComms::kMaxConnections];
    std::mutex mReportLock;
};

class cLostCommsReceiverController : public cThreadController
{
    Q_OBJECT
public:
    explicit cLostCommsReceiverController(int periodMs = nLostComms::kDefaultPeriodMs);
    void NewUDPConnection(UWORD id) { emit NewUDPConnectionSignal(id); }
    void ConnectionClosed(UWORD id) { emit ConnectionClosedSignal(id); }
    void ReceivedMessage(UWORD id) { emit ReceivedMessageSignal(id); }
    void SetReportLostComms(UWORD id, bool report);
    bool GetReportLostComms(UWORD id);
    UBYTE GetTimeToLive(UWORD id) const { return mWorker->GetTimeToLive(id); }

signals:
    void ReceivedMessageSignal(UWORD LocalConnectionId);
    void NewUDPConnectionSignal(UWORD ConnectionId);
    void ConnectionClosedSignal(UWORD ConnectionId);
    void UnitLowTTLWarning(UWORD ConnectionId, bool Low);

private:
    // Owned by its thread: deleted there when the thread ends.
    cLostCommsReceiverWorker* mWorker;
};
