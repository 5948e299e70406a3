/*
 * Sends a one-byte keep-alive on each registered connection at a fixed period, and counts down a
 * time to live per connection to notice when the other side falls silent. Each half is a worker
 * with its own timer plus a controller whose signals feed the worker's slots. A connection is
 * announced by the new-connection signal, refreshed by received-message signals and retired by the
 * closed signal. When a counter runs out, the loss is logged and the connection table is told.
 * Connection ids start at 1, so id 1 uses array index 0.
 */
#include "QZNet/QT/LostComms.h"

#include "Common/Qt/DebugTrace.h"
#include "QZNet/QT/NetworkConnection.h"

#include <QTimer>

#include <pthread.h>
#include <sched.h>

namespace {
constexpr int kRealTimePriority = 60;
}

// ---------------------------------------------------------------------------
// Sender

cLostCommsSenderWorker::cLostCommsSenderWorker(int periodMs) : mPeriodMs(periodMs) {}

// Has to run on the worker's own thread: pthread_self() raises the priority of whichever thread
// calls it, and the timer fires on the thread that creates it.
void cLostCommsSenderWorker::InitOnThread()
{
    // Keep-alives must leave on time even when the machine is busy.
    sched_param param{};
    param.sched_priority = kRealTimePriority;
    // Real-time scheduling normally needs a privilege. If it is refused, the error is logged and
    // keep-alives still go out at the priority the thread already has.
    if (pthread_setschedparam(pthread_self(), SCHED_RR, &param) != 0)
        QZ_ERROR("Unable to set LostCommsSender priority");
    mTimer = new QTimer(this);
    // Qt's default coarse timer may drift by about 5% of the interval; the precise type aims at
    // millisecond accuracy.
    mTimer->setTimerType(Qt::PreciseTimer);
    connect(mTimer, &QTimer::timeout, this, &cLostCommsSenderWorker::TimerFired);
    mTimer->start(mPeriodMs);
}

void cLostCommsSenderWorker::TimerFired() { SendMessages(); }

void cLostCommsSenderWorker::SendMessages()
{
    // Looked up on every tick, because the table can go away while this timer is still running.
    cNetworkConnection* table = cNetworkConnection::Current();
    if (!table)
        return;
    for (int i = 0; i < nLostComms::kMaxConnections; ++i) {
        if (mActive[i])
            table->SendNetworkDatagramMessage(&mKeepAlive, 1, UWORD(i + 1));
    }
}

void cLostCommsSenderWorker::NewUDPConnectionSlot(UWORD ConnectionId)
{
    if (ConnectionId < 1 || ConnectionId > nLostComms::kMaxConnections)
        return;
    // A second announcement without a close in between is only logged; the connection still gets
    // one keep-alive per period.
    if (mActive[ConnectionId - 1]) {
        QZ_ERROR("Lost Comms Sender already active, ConnectionId %d", int(ConnectionId));
        return;
    }
    mActive[ConnectionId - 1] = 1;
}

void cLostCommsSenderWorker::ConnectionClosedSlot(UWORD ConnectionId)
{
    if (ConnectionId >= 1 && ConnectionId <= nLostComms::kMaxConnections)
        mActive[ConnectionId - 1] = 0;
}

cLostCommsSenderController::cLostCommsSenderController(int periodMs) : cThreadController(QThread::HighPriority)
{
    // Queued signals can carry only argument types known to Qt's meta-type system, so the
    // registration comes before any signal is emitted.
    RegisterNetworkMetaTypes();
    cLostCommsSenderWorker* worker = new cLostCommsSenderWorker(periodMs);
    connect(this, &cLostCommsSenderController::NewUDPConnectionSignal, worker,
            &cLostCommsSenderWorker::NewUDPConnectionSlot);
    connect(this, &cLostCommsSenderController::ConnectionClosedSignal, worker,
            &cLostCommsSenderWorker::ConnectionClosedSlot);
    SetThreadWorkerAndStartThread(worker);
}

// ---------------------------------------------------------------------------
// Receiver

cLostCommsReceiverWorker::cLostCommsReceiverWorker(int periodMs) : mPeriodMs(periodMs)
{
    for (bool& report : mReport)
        report = true;
}

void cLostCommsReceiverWorker::InitOnThread()
{
    mTimer = new QTimer(this);
    connect(mTimer, &QTimer::timeout, this, &cLostCommsReceiverWorker::TimerFired);
    mTimer->start(mPeriodMs);
}

void cLostCommsReceiverWorker::TimerFired() { AgeTTL(); }

void cLostCommsReceiverWorker::SetReportLostComms(UWORD id, bool report)
{
    if (!Valid(id))
        return;
    // The report flags need a lock because the controller reads and writes them directly on its
    // caller's thread. The counters have none, being reached only through the worker's slots and
    // its timer.
    std::lock_guard<std::mutex> lock(mReportLock);
    mReport[id - 1] = report;
}

bool cLostCommsReceiverWorker::GetReportLostComms(UWORD id)
{
    if (!Valid(id))
        return false;
    std::lock_guard<std::mutex> lock(mReportLock);
    return mReport[id - 1];
}

void cLostCommsReceiverWorker::NewUDPConnectionSlot(UWORD ConnectionId)
{
    if (!Valid(ConnectionId))
        return;
    // A counter still running means the id was not closed. It is neither refilled nor are its
    // report settings touched.
    if (mTimeToLive[ConnectionId - 1] != 0) {
        QZ_ERROR("Lost Comms Receiver Unit Already in Use, ConnectionId %d", int(ConnectionId));
        return;
    }
    mTimeToLive[ConnectionId - 1] = nLostComms::kTimeToLive;
    // Turns reporting back on, so that a reused id does not inherit the silence set for its
    // previous connection.
    SetReportLostComms(ConnectionId, true);
}

void cLostCommsReceiverWorker::ReceivedMessageSlot(UWORD LocalConnectionId)
{
    // Only a running counter is refilled. A message that arrives after the close or after the loss
    // was declared cannot revive the connection.
    if (Valid(LocalConnectionId) && mTimeToLive[LocalConnectionId - 1] != 0)
        mTimeToLive[LocalConnectionId - 1] = nLostComms::kTimeToLive;
}

void cLostCommsReceiverWorker::ConnectionClosedSlot(UWORD ConnectionId)
{
    if (Valid(ConnectionId))
        mTimeToLive[ConnectionId - 1] = 0;
}

void cLostCommsReceiverWorker::LogLostComms(UWORD id)
{
    if (!GetReportLostComms(id))
        return;
    std::string host;
    if (cNetworkConnection* table = cNetworkConnection::Current())
        host = table->GetHostStringFromConnectionID(id);
    QZ_EVENT("Communication lost to unit - %s", host.c_str());
}

// Without traffic, a counter starting at kTimeToLive reaches 0 after that many ticks, so a loss is
// noticed after about kTimeToLive times mPeriodMs milliseconds.
void cLostCommsReceiverWorker::AgeTTL()
{
    for (int i = 0; i < nLostComms::kMaxConnections; ++i) {
        // Zero means unused, closed or already lost. Skipping it keeps the counter from dropping
        // below zero and makes each loss reported once.
        if (mTimeToLive[i] == 0)
            continue;
        const UWORD id = UWORD(i + 1);
        const UBYTE ttl = --mTimeToLive[i];
        // mLow remembers the last warning sent, so a signal goes out only when the threshold is
        // crossed. A refill clears the warning at the next tick, not when the message arrives.
        if (ttl <= nLostComms::kLowThreshold && !mLow[i]) {
            mLow[i] = true;
            emit UnitLowTTLWarning(id, true);
        } else if (ttl > nLostComms::kLowThreshold && mLow[i]) {
            mLow[i] = false;
            emit UnitLowTTLWarning(id, false);
        }
        if (ttl == 0) {
            // Logged before the table hears of the loss, so the host name is looked up while the
            // connection has not yet been acted on.
            LogLostComms(id);
            if (cNetworkConnection* table = cNetworkConnection::Current())
                table->LostCommsForConnectionID(id);
        }
    }
}

cLostCommsReceiverController::cLostCommsReceiverController(int periodMs)
    : cThreadController(QThread::LowestPriority)
{
    RegisterNetworkMetaTypes();
    mWorker = new cLostCommsReceiverWorker(periodMs);
    connect(this, &cLostCommsReceiverController::ReceivedMessageSignal, mWorker,
            &cLostCommsReceiverWorker::ReceivedMessageSlot);
    connect(this, &cLostCommsReceiverController::NewUDPConnectionSignal, mWorker,
            &cLostCommsReceiverWorker::NewUDPConnectionSlot);
    connect(this, &cLostCommsReceiverController::ConnectionClosedSignal, mWorker,
            &cLostCommsReceiverWorker::ConnectionClosedSlot);
    connect(mWorker, &cLostCommsReceiverWorker::UnitLowTTLWarning, this,
            &cLostCommsReceiverController::UnitLowTTLWarning);
    SetThreadWorkerAndStartThread(mWorker);
}

void cLostCommsReceiverController::SetReportLostComms(UWORD id, bool report)
{
    mWorker->SetReportLostComms(id, report);
}

bool cLostCommsReceiverController::GetReportLostComms(UWORD id) { return mWorker->GetReportLostComms(id); }
