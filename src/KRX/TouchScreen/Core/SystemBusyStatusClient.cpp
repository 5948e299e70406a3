/*
 * Turns the manager's builder reports and the interface's own requests into one published busy
 * flag, with a single-shot timer that delays its fall. CreateAssignments queues the links;
 * messages then enter at EntrypointMessage on the delivery thread, which stores the builder state
 * and emits signals. The slots behind those signals run on the client's own thread, where the
 * timer and the published flag are handled.
 */
#include "KRX/TouchScreen/Core/SystemBusyStatusClient.h"

#include "Common/Qt/DebugTrace.h"
#include "QZNet/Core/ParameterLinkingCommand.h"
#include "QZNet/Core/Syscall.h"

#include <QMutexLocker>
#include <QTimer>

#include <cstdio>

namespace SystemBusyStatusClientLocal {
constexpr int kStateHeaderBytes = 2;
constexpr int kStateRecordBytes = 3;
} // namespace SystemBusyStatusClientLocal

cSystemBusyStatusClient::cSystemBusyStatusClient(QObject* parent)
    : QObject(parent), cNetObject(kObjectName, 2, false, false), mExitTimer(new QTimer(this))
{
    mExitTimer->setSingleShot(true);
    connect(mExitTimer, &QTimer::timeout, this, &cSystemBusyStatusClient::ExitBusyTimeout);
    // Messages arrive on the delivery thread; these carry the timer and state
    // work to the client's own thread.
    connect(this, &cSystemBusyStatusClient::StopTimer, this, &cSystemBusyStatusClient::StopExitBusyTimer);
    // The default connection type is settled at emit time: from another thread the slot is queued,
    // from the client's own thread it runs at once.
    connect(this, &cSystemBusyStatusClient::StartTimer, this, &cSystemBusyStatusClient::StartExitBusyTimer);
    connect(this, &cSystemBusyStatusClient::SetBusy, this, &cSystemBusyStatusClient::PrivateSetSystemBusy);
}

cSystemBusyStatusClient::~cSystemBusyStatusClient()
{
    // Done first, while the mutex, the state list and the timer still exist.
    Unregister();
}

void cSystemBusyStatusClient::CreateAssignments(const char* prefix)
{
    char manager[sParameterLinkingCommand::kPathSize];
    snprintf(manager, sizeof(manager), "%s%s", prefix ? prefix : "", kManagerName);
    CreateAssignmentsUtility(manager, 0x1001, GetObjectName(), M_BUSY_STATE, false, 0, 1);
    CreateAssignmentsUtility(manager, 0x1002, GetObjectName(), M_MANUAL_BUSY, true, 0, 0);
}

void cSystemBusyStatusClient::EntrypointMessage(cQZNetMessage& message)
{
    switch (message.mMethod) {
    case M_MANUAL_BUSY:
        if (!message.RequireLength(2, GetObjectName()))
            return;
        // Any tick count but zero means busy; the count itself is not used for timing here.
        emit SetBusy(message.GetDataBufferUWORD(0) != 0, false);
        emit ManualEnterBusy();
        break;
    case M_BUSY_STATE:
        SystemBuilderBusyUpdated(message);
        break;
    default:
        cNetObject::EntrypointMessage(message);
        break;
    }
}

// Byte 0 is the record count, byte 1 the combined flag, then follow three bytes per connection.
// Two connections need 2 + 2 * 3 = 8 bytes: 7 are refused and the old state stays, while extra
// bytes are ignored.
void cSystemBusyStatusClient::SystemBuilderBusyUpdated(const cQZNetMessage& message)
{
    using namespace SystemBusyStatusClientLocal;
    if (!message.RequireLength(kStateHeaderBytes, GetObjectName()))
        return;
    const int count = message.GetDataBufferUBYTE(0);
    if (message.GetLength() < kStateHeaderBytes + count * kStateRecordBytes) {
        QZ_ERROR("%s: busy state of %d bytes is too short for its %d connection records", GetObjectName(),
                 message.GetLength(), count);
        return;
    }
    const bool busy = message.GetDataBufferUBYTE(1) != 0;
    QList<sSystemBusyConnectionState> states;
    states.reserve(count);
    for (int i = 0; i < count; ++i) {
        const int offset = kStateHeaderBytes + i * kStateRecordBytes;
        sSystemBusyConnectionState state;
        state.mConnectionId = message.GetDataBufferUBYTE(offset);
        state.mBuilderBusy = message.GetDataBufferUBYTE(offset + 1) != 0;
        state.mKind = message.GetDataBufferUBYTE(offset + 2);
        states.append(state);
    }
    {
        // The list is built outside the lock and swapped in, so readers wait for the swap alone.
        QMutexLocker lock(&mStatesLock);
        mConnectionStates.swap(states);
    }
    // Only a change of the flag drives the timer or the published state. It is stored before the
    // signals because their slots read it.
    if (busy != mBuildersBusy.load(std::memory_order_relaxed)) {
        mBuildersBusy.store(busy, std::memory_order_relaxed);
        const bool published = IsSystemBusy();
        if (busy) {
            if (published)
                emit StopTimer(); // a pending hold-over is no longer wanted
            else
                emit SetBusy(true, true);
        } else {
            if (published)
                emit StartTimer();
            else
                emit SetBusy(false, true);
        }
    }
    emit SystemBusyStatesUpdated();
}

QList<sSystemBusyConnectionState> cSystemBusyStatusClient::GetConnectionStates() const
{
    QMutexLocker lock(&mStatesLock);
    return mConnectionStates;
}

void cSystemBusyStatusClient::SetSystemBusy(bool SystemBusy)
{
    PrivateSetSystemBusy(SystemBusy, false);
    // High byte first: 150 ticks travel as 0x00, 0x96.
    const UBYTE ticks[2] = {UBYTE(kRequestTicks >> 8), UBYTE(kRequestTicks & 0xFF)};
    cSyscallPollLocker lock;
    InformBytes(M_MANUAL_BUSY, ticks, sizeof(ticks));
}

void cSystemBusyStatusClient::SetPublished(bool busy)
{
    // Stored before the signal, so a slot that reads IsSystemBusy gets the new value.
    mSystemBusy.store(busy, std::memory_order_relaxed);
    emit SystemBusyChanged(busy);
}

// With idle builders an own request publishes busy for 5000 ms. If a builder starts in that time
// the timer is stopped, and its going idle later starts the 1000 ms hold-over.
void cSystemBusyStatusClient::PrivateSetSystemBusy(bool SystemBusy, bool Internal)
{
    if (SystemBusy == IsSystemBusy()) {
        StopExitBusyTimer();
        return;
    }
    if (SystemBusy) {
        SetPublished(true);
        // A request the builders do not follow ends by itself.
        if (!AreBuildersBusy())
            mExitTimer->start(Internal ? kInternalExitMs : kOwnRequestExitMs);
        return;
    }
    if (AreBuildersBusy())
        return; // the builders keep the system busy
    StopExitBusyTimer();
    SetPublished(false);
}

void cSystemBusyStatusClient::ExitBusyTimeout()
{
    StopExitBusyTimer();
    // The builders' flag may have been set on the delivery thread while the signal that stops the
    // timer is still queued, so it is checked again.
    if (!AreBuildersBusy() && IsSystemBusy())
        SetPublished(false);
}

void cSystemBusyStatusClient::StopExitBusyTimer()
{
    if (mExitTimer->isActive())
        mExitTimer->stop();
}

void cSystemBusyStatusClient::StartExitBusyTimer()
{
    // A running timer keeps its remaining time. The published flag is tested because this slot may
    // run after it has already fallen.
    if (IsSystemBusy() && !mExitTimer->isActive())
        mExitTimer->start(kInternalExitMs);
}
