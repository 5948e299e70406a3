#include "QZNet/Core/RegistryRouter.h"

#include "Common/Qt/DebugTrace.h"
#include "QZNet/Core/NetObject.h"
#include "QZNet/Core/NetObjectHashMap.h"
#include "QZNet/Core/NetworkLayer.h"
#include "QZNet/Core/QZNetMessagePool.h"
#include "QZNet/Core/QZNetMethods.h"
#include "QZNet/Core/SystemBuilder.h"
#include "QZNet/Core/Syscall.h"

#include <QMutex>
#include <QWaitCondition>

#include <algorithm>
#include <chrono>
#include <climits>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <sys/stat.h>

namespace {
// The router whose tick this thread is running: its posts are held back
// until the tick ends (see mStaged).
thread_local const cRegistryRouter* tTickingRouter = nullptr;
// Bounds on the spares taken from the pool at once for a tick's posts.
constexpr size_t kMinStagingSpares = 16;
constexpr size_t kMaxStagingSpares = 1024;
} // namespace

cRegistryRouter::cRegistryRouter()
    : mHandleTable(kHandleCount + 1, nullptr), mNameMap(new cNetObjectHashMap), mFreeHandles(kHandleCount),
      mPool(new cQZNetMessagePool), mClock([] {
          return static_cast<long long>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                            std::chrono::steady_clock::now().time_since_epoch())
                                            .count());
      })
{
    for (UWORD i = 0; i < kHandleCount; ++i)
        mFreeHandles[i] = static_cast<UWORD>(i + 1);
    // Zeroed, where the pool's are not: a tick message is written only where
    // a post differs from what it held, so each byte is compared before it
    // is first written (16 KB, once).
    const UWORD size = UWORD(cQZNetMessagePool::kSmallMessageSize);
    mTickMessageBuffers.reset(new UBYTE[size_t(size) * kTickMessages]());
    mTickMessageOnLoan.reset(new std::atomic<bool>[kTickMessages]);
    mTickMessages.reserve(kTickMessages);
    for (size_t i = 0; i < kTickMessages; ++i) {
        mTickMessages.emplace_back(mTickMessageBuffers.get() + size_t(size) * i, size);
        mTickMessages.back().SetLength(0);
        mTickMessageOnLoan[i].store(false);
    }
}

void cRegistryRouter::SetMonotonicClock(std::function<long long()> clock)
{
    mClock = std::move(clock);
}

cRegistryRouter::~cRegistryRouter()
{
    mTickScan.Clear();
    mTockScan.Clear();
    {
        std::lock_guard<cSpinLock> guard(mMarkLock);
        mMarked.clear();
        mTicking.clear();
    }
    {
        std::lock_guard<cSpinLock> guard(mQueueLock);
        for (cQZNetMessage* message : mQueue)
            ReturnQueued(message);
        for (cQZNetMessage* message : mStaged)
            ReturnQueued(message);
        for (cQZNetMessage* message : mStagingSpares)
            mPool->ReturnQZNetMessage(message);
        mQueue.clear();
        mStaged.clear();
        mStagingSpares.clear();
        mQueueCount.store(0);
        std::fill(std::begin(mQueuedBytes), std::end(mQueuedBytes), 0u);
    }
    delete mPool;
    delete mNameMap;
}

UWORD cRegistryRouter::TakeHandle()
{
    const UINT next = (mTakePosition + 1) % kHandleCount;
    if (next == mReleasePosition) {
        QZ_ERROR("Not enough handles available!");
        return INVALID_HANDLE;
    }
    const UWORD handle = mFreeHandles[mTakePosition];
    mTakePosition = next;
    return handle;
}

void cRegistryRouter::ReleaseHandle(UWORD handle)
{
    if (mReleasePosition == mTakePosition) {
        QZ_ERROR("There are no used handles to release!");
        return;
    }
    mFreeHandles[mReleasePosition] = handle;
    mReleasePosition = (mReleasePosition + 1) % kHandleCount;
}

void cRegistryRouter::RegisterNetworkObject(cNetObject* object)
{
    std::lock_guard<cRecursiveLock> guard(mObjectLock);
    const char* name = object->GetObjectName();
    // An object whose name was refused gets a handle but cannot be found by name.
    if (name[0] != '\0' && !mNameMap->Insert(name, object)) {
        QZ_ERROR("Net object name is not unique, %s", name);
        return;
    }
    const UWORD handle = TakeHandle();
    if (handle == INVALID_HANDLE) {
        QZ_ERROR("Registry is full");
        return;
    }
    object->YourHandleIs(handle);
    mHandleTable[handle] = object;
}

void cRegistryRouter::UnRegisterNetworkObject(cNetObject* object)
{
    std::lock_guard<cRecursiveLock> guard(mObjectLock);
    mTickScan.Remove(object);
    mTockScan.Remove(object);
    if (object->mTickOnMark.load(std::memory_order_acquire)) {
        std::lock_guard<cSpinLock> markGuard(mMarkLock);
        object->mTickOnMark.store(false, std::memory_order_release);
        if (object->mPendingSlot != cNetObject::kNoTickSlot)
            mMarked[object->mPendingSlot] = nullptr;
        if (object->mTickingSlot != cNetObject::kNoTickSlot)
            mTicking[object->mTickingSlot] = nullptr;
        object->mPendingSlot = object->mTickingSlot = cNetObject::kNoTickSlot;
        --mTickedWhenMarked;
    }
    mTimedMarks.erase(std::remove_if(mTimedMarks.begin(), mTimedMarks.end(),
                                     [object](const sTimedMark& mark) { return mark.mObject == object; }),
                      mTimedMarks.end());
    if (object->GetObjectName()[0] != '\0')
        mNameMap->Remove(object, object->GetObjectName());
    const UWORD handle = object->GetHandle();
    if (handle >= 1 && handle <= kHandleCount && mHandleTable[handle] == object) {
        mHandleTable[handle] = nullptr;
        ReleaseHandle(handle);
    }
}

void cRegistryRouter::AddObjectToScan(cNetObject* object)
{
    std::lock_guard<cRecursiveLock> guard(mObjectLock);
    if (!object || object->mTickOnMark.load() || mTickScan.Contains(object))
        return;
    object->mScanSequence = ++mNextScanSequence;
    mTickScan.Add(object);
}

void cRegistryRouter::SetTickOnlyWhenMarked(cNetObject* object)
{
    std::lock_guard<cRecursiveLock> guard(mObjectLock);
    // Only a scanned object: one never ticked stays so.
    if (!object || !mTickScan.Contains(object))
        return;
    mTickScan.Remove(object);
    StartTickingWhenMarked(object);
}

void cRegistryRouter::AddObjectTickedWhenMarked(cNetObject* object)
{
    std::lock_guard<cRecursiveLock> guard(mObjectLock);
    // Made not scanned (cNetObject's constructor for it): no look in the scan.
    if (!object || object->mTickOnMark.load())
        return;
    // Its place in the order of addition, as the scan would have given it.
    object->mScanSequence = ++mNextScanSequence;
    StartTickingWhenMarked(object);
}

void cRegistryRouter::StartTickingWhenMarked(cNetObject* object)
{
    {
        std::lock_guard<cSpinLock> markGuard(mMarkLock);
        object->mTickOnMark.store(true, std::memory_order_release);
        object->mTickMarked.store(false);
        ++mTickedWhenMarked;
    }
    MarkForTick(object);
}

void cRegistryRouter::MarkForTick(cNetObject* object)
{
    if (!object->mTickOnMark.load(std::memory_order_acquire) || object->mTickMarked.exchange(true))
        return;
    std::lock_guard<cSpinLock> markGuard(mMarkLock);
    // Checked again under the lock: a removal that came between would
    // otherwise leave the object in the list.
    if (!object->mTickOnMark.load(std::memory_order_relaxed) || object->mPendingSlot != cNetObject::kNoTickSlot)
        return;
    object->mPendingSlot = mMarked.size();
    mMarked.push_back(object);
}

void cRegistryRouter::MarkForTickAt(cNetObject* object, long long dueMs, std::function<long long()> now)
{
    std::lock_guard<cRecursiveLock> guard(mObjectLock);
    if (!object || !now || !object->mTickOnMark.load(std::memory_order_acquire))
        return;
    const long long madeAt = now();
    for (sTimedMark& mark : mTimedMarks) {
        if (mark.mObject == object) {
            mark.mMadeAtMs = madeAt;
            mark.mDueMs = dueMs;
            mark.mNow = std::move(now);
            return;
        }
    }
    mTimedMarks.push_back(sTimedMark{object, madeAt, dueMs, std::move(now)});
}

void cRegistryRouter::MarkDueTimedMarks()
{
    size_t kept = 0;
    for (size_t i = 0; i < mTimedMarks.size(); ++i) {
        sTimedMark& mark = mTimedMarks[i];
        const long long now = mark.mNow();
        if (now >= mark.mDueMs || now < mark.mMadeAtMs) {
            MarkForTick(mark.mObject);
            continue;
        }
        if (kept != i)
            mTimedMarks[kept] = std::move(mark);
        ++kept;
    }
    mTimedMarks.resize(kept);
}

size_t cRegistryRouter::GetTickScanCount()
{
    std::lock_guard<cRecursiveLock> guard(mObjectLock);
    return mTickScan.Count() + mTickedWhenMarked;
}

size_t cRegistryRouter::GetTickPolledCount()
{
    std::lock_guard<cRecursiveLock> guard(mObjectLock);
    return mTickScan.Count();
}

bool cRegistryRouter::TakeMarkedForTick(bool newcomersOnly, unsigned long long newcomersAfter)
{
    mTicking.clear();
    {
        std::lock_guard<cSpinLock> markGuard(mMarkLock);
        size_t kept = 0;
        for (cNetObject* object : mMarked) {
            if (!object)
                continue;
            const bool later = newcomersOnly &&
                               (object->mScanSequence <= newcomersAfter || object->mTickPass == mTickPass);
            if (later) {
                object->mPendingSlot = kept;
                mMarked[kept++] = object;
                continue;
            }
            object->mPendingSlot = cNetObject::kNoTickSlot;
            // Cleared before the tick reads the driver: a change after the
            // read marks the object again for the next tick.
            object->mTickMarked.store(false);
            mTicking.push_back(object);
        }
        mMarked.resize(kept);
    }
    if (mTicking.empty())
        return false;
    std::sort(mTicking.begin(), mTicking.end(),
              [](const cNetObject* a, const cNetObject* b) { return a->mScanSequence < b->mScanSequence; });
    for (size_t i = 0; i < mTicking.size(); ++i)
        mTicking[i]->mTickingSlot = i;
    return true;
}

void cRegistryRouter::TickMarkedBefore(size_t& next, unsigned long long before)
{
    while (next < mTicking.size()) {
        cNetObject* object = mTicking[next];
        if (object && object->mScanSequence >= before)
            return;
        ++next;
        if (!object)
            continue; // removed by an earlier object's tick
        object->mTickingSlot = cNetObject::kNoTickSlot;
        object->mTickPass = mTickPass;
        object->ActionTick();
    }
}

void cRegistryRouter::AddObjectToTockScan(cNetObject* object)
{
    std::lock_guard<cRecursiveLock> guard(mObjectLock);
    mTockScan.Add(object);
}

cNetObject* cRegistryRouter::FindObjectByName(const char* name)
{
    std::lock_guard<cRecursiveLock> guard(mObjectLock);
    return mNameMap->Find(name);
}

UINT cRegistryRouter::QueuedFootprint(UWORD dataLength)
{
    const UINT buffer = std::max<UINT>(dataLength, cQZNetMessagePool::kSmallMessageSize);
    return UINT(sizeof(cQZNetMessage)) + buffer + UINT(sizeof(cQZNetMessage*));
}

void cRegistryRouter::SetReceivedBytesCap(UINT bytes)
{
    mReceivedBytesCap.store(bytes);
}

UINT cRegistryRouter::GetQueuedBytesOfConnection(UWORD connectionId)
{
    if (!IsRemoteConnection(connectionId))
        return 0;
    std::lock_guard<cSpinLock> guard(mQueueLock);
    return mQueuedBytes[connectionId];
}

bool cRegistryRouter::AddMessageToMessageBuffer(const cQZNetMessage& message)
{
    const eQueued result = QueueMessage(message, false);
    return result == eQueued::Queued || result == eQueued::Staged;
}

inline bool cRegistryRouter::IsTickMessage(const cQZNetMessage* message) const
{
    const std::less<const cQZNetMessage*> before;
    const cQZNetMessage* first = mTickMessages.data();
    return !before(message, first) && before(message, first + mTickMessages.size());
}

inline void cRegistryRouter::ReturnQueued(cQZNetMessage* message)
{
    if (IsTickMessage(message))
        mTickMessageOnLoan[size_t(message - mTickMessages.data())].store(false, std::memory_order_release);
    else
        mPool->ReturnQZNetMessage(message);
}

namespace {
// Writes into a message only what differs: at rest nothing, so that its lines
// are only read.
void CopyWhereChanged(cQZNetMessage& into, const cQZNetMessage& from, UWORD connection, UWORD destination,
                      UWORD source, UWORD method)
{
    const UWORD length = from.GetLength();
    if (into.GetLength() != length)
        into.SetLength(length);
    if (length && std::memcmp(into.GetDataBuffer(), from.GetDataBuffer(), length) != 0)
        std::memcpy(into.GetDataBuffer(), from.GetDataBuffer(), length);
    if (into.mConnectionId != connection)
        into.mConnectionId = connection;
    if (into.mDestination != destination)
        into.mDestination = destination;
    if (into.mSource != source)
        into.mSource = source;
    if (into.mMethod != method)
        into.mMethod = method;
}
} // namespace

bool cRegistryRouter::StageMessage(const cQZNetMessage& message, const sHeader& head)
{
    if (head.mConnectionId != LOCAL_CONNECTION || message.GetLength() > cQZNetMessagePool::kSmallMessageSize)
        return false;
    const size_t post = mTickPosts++;
    if (post < mTickMessages.size() && !mTickMessageOnLoan[post].load(std::memory_order_acquire)) {
        mTickMessageOnLoan[post].store(true, std::memory_order_relaxed);
        cQZNetMessage* own = &mTickMessages[post];
        CopyWhereChanged(*own, message, head.mConnectionId, head.mDestination, head.mSource, head.mMethod);
        mStaged.push_back(own);
        return true;
    }
    if (mStagingSpares.empty()) {
        // As many as the last tick posted, so that a tick at rest takes the
        // queue lock twice: here once and once to queue them.
        const size_t want = std::min(std::max(kMinStagingSpares, mLastTickStaged + 1), kMaxStagingSpares);
        std::lock_guard<cSpinLock> guard(mQueueLock);
        for (size_t i = 0; i < want; ++i) {
            cQZNetMessage* spare = mPool->GetQZNetMessage(0);
            if (!spare)
                break;
            mStagingSpares.push_back(spare);
        }
        if (mStagingSpares.empty())
            return false; // the pool is full: the ordinary path reports it
        // The spares were last read by the dispatch thread as it delivered
        // them: fetched for writing together here rather than one miss at a
        // time as each post fills one.
        for (cQZNetMessage* spare : mStagingSpares)
            __builtin_prefetch(spare, 1);
    }
    cQZNetMessage* pooled = mStagingSpares.back();
    mStagingSpares.pop_back();
    *pooled = message;
    pooled->mConnectionId = head.mConnectionId;
    pooled->mDestination = head.mDestination;
    pooled->mSource = head.mSource;
    pooled->mMethod = head.mMethod;
    mStaged.push_back(pooled);
    return true;
}

void cRegistryRouter::QueueStaged()
{
    if (mStaged.empty() && mStagingSpares.empty())
        return;
    const size_t staged = mStaged.size();
    {
        std::lock_guard<cSpinLock> guard(mQueueLock);
        mQueue.insert(mQueue.end(), mStaged.begin(), mStaged.end());
        mQueueCount.fetch_add(int(staged));
        for (cQZNetMessage* spare : mStagingSpares)
            mPool->ReturnQZNetMessage(spare);
    }
    mStaged.clear();
    mStagingSpares.clear();
    if (staged)
        WakeSyscallThread();
}

bool cRegistryRouter::PostReceivedMessage(const cQZNetMessage& message)
{
    const eQueued result = QueueMessage(message, true);
    if (result == eQueued::Queued)
        WakeSyscallThread();
    return result != eQueued::OverCap;
}

cRegistryRouter::eQueued cRegistryRouter::QueueMessage(const cQZNetMessage& message, bool capped,
                                                      const sHeader* header)
{
    if (tTickingRouter == this) {
        if (!capped) {
            const sHeader own = {message.mConnectionId, message.mDestination, message.mSource, message.mMethod};
            if (StageMessage(message, header ? *header : own))
                return eQueued::Staged;
        }
        // Queued on its own: what the tick posted before goes first.
        QueueStaged();
    }
    // Only the connection is read before the copy: a poster has mostly just
    // written the header field by field, and a copy of all four at once into
    // a header of our own would wait for each of those stores to leave the
    // store buffer.
    const UWORD connection = header ? header->mConnectionId : message.mConnectionId;
    {
        std::lock_guard<cSpinLock> guard(mQueueLock);
        const bool remote = IsRemoteConnection(connection);
        const UINT footprint = remote ? QueuedFootprint(message.GetLength()) : 0;
        if (capped && remote && mQueuedBytes[connection] + footprint > mReceivedBytesCap.load())
            return eQueued::OverCap;
        cQZNetMessage* pooled = mPool->GetQZNetMessage(message.GetLength());
        if (pooled) {
            *pooled = message;
            if (header) {
                pooled->mConnectionId = header->mConnectionId;
                pooled->mDestination = header->mDestination;
                pooled->mSource = header->mSource;
                pooled->mMethod = header->mMethod;
            }
            mQueue.push_back(pooled);
            mQueueCount.fetch_add(1);
            if (remote)
                mQueuedBytes[connection] += footprint;
            return eQueued::Queued;
        }
        if (mPoolExhaustionReported)
            return eQueued::PoolFull;
        mPoolExhaustionReported = true;
    }
    const sHeader own = {message.mConnectionId, message.mDestination, message.mSource, message.mMethod};
    const sHeader& head = header ? *header : own;
    // Reported after the queue lock is released: the builder's report takes the
    // builder lock, whose holders post (and so take the queue lock) themselves.
    QZ_ERROR("Message Pools Full, Length: %d,  CID:%d, S:%d, D:%d, M:%d", message.GetLength(),
             head.mConnectionId, head.mSource, head.mDestination, head.mMethod);
    if (cNetObject* source = GetObject(head.mSource))
        QZ_ERROR("Possible Local Source = 0x%X :- \"%s\"", head.mSource, source->GetObjectName());
    if (cNetObject* destination = GetObject(head.mDestination))
        QZ_ERROR("Possible Local Destination = 0x%X :- \"%s\"", head.mDestination,
                 destination->GetObjectName());
    if (gSystemBuilder) {
        if (gSystemBuilder->IsBusy()) {
            QZ_ERROR("SysBuild is busy. Current link is:");
            gSystemBuilder->ReportCurrentLinkAsAnError();
        }
        QZ_ERROR("SysBuild LinkPerformance:-  Requested: %lu   Made: %lu   Queued: %lu",
                 static_cast<unsigned long>(gSystemBuilder->GetRequestedCount()),
                 static_cast<unsigned long>(gSystemBuilder->GetMadeCount()),
                 static_cast<unsigned long>(gSystemBuilder->GetQueuedCount()));
    }
    return eQueued::PoolFull;
}

void cRegistryRouter::WakeSyscallThread()
{
    // The queue count was raised (sequentially consistent) before this load, and the
    // dispatch thread raises the flag before its last look at the count: one of the two
    // always sees the other, so a sleeping thread is always woken, under its mutex.
    // The first post to find it asleep clears the flag and wakes it alone: a tick's
    // burst of posts would otherwise each take the mutex and signal the same sleeper
    // until it ran. A post whose exchange finds the flag cleared by another post
    // counts on that post's wake; the thread checks the count again after any wake.
    // The flag is only read first: posts to an awake thread, nearly all of them, then
    // leave its line shared in every poster's cache instead of each taking it for a
    // write. A load that finds it cleared is the same as an exchange that does.
    if (!gSyscallThreadSleeping.load() || !gSyscallThreadSleeping.exchange(false))
        return;
    if (QWaitCondition* condition = gSyscallWaitCondition.load(std::memory_order_acquire)) {
        QMutexLocker locker(&SyscallWaitMutex());
        condition->wakeAll();
    }
}

void cRegistryRouter::PostLocalMessage(const cQZNetMessage& message)
{
    // A held-back post wakes nobody: the tick's end does, once.
    if (QueueMessage(message, false) != eQueued::Staged)
        WakeSyscallThread();
}

void cRegistryRouter::PostLocalMessageTo(const cQZNetMessage& message, UWORD destination, UWORD source,
                                         UWORD method)
{
    const sHeader header = {0, destination, source, method};
    if (QueueMessage(message, false, &header) != eQueued::Staged)
        WakeSyscallThread();
}

void cRegistryRouter::SetSyscallPollCanRun(bool canRun)
{
    mPollMayRun.store(canRun);
}

void cRegistryRouter::Deliver(cQZNetMessage& message)
{
    std::lock_guard<cRecursiveLock> guard(mObjectLock);
    DeliverLocked(message);
}

void cRegistryRouter::DeliverLocked(cQZNetMessage& message)
{
    if (message.mDestination == REGISTRY_HANDLE) {
        EntrypointMessage(message);
    } else if (cNetObject* object = GetObject(message.mDestination)) {
        object->EntrypointMessage(message);
    }
}

void cRegistryRouter::SyscallPoll()
{
    SyscallPollSome(INT_MAX);
}

int cRegistryRouter::SyscallPollSome(int maxMessages)
{
    // Messages are taken from the queue in small batches so that the dispatch thread
    // and the posters meet on the queue lock once per batch, not twice per message.
    // They stay counted until delivered, and delivery stays strictly in posting order.
    constexpr int kBatch = 64;
    cQZNetMessage* batch[kBatch];
    // Who each message of the batch was counted against, taken before delivery:
    // a handler may change the message it is given.
    UWORD batchConnection[kBatch];
    UINT batchFootprint[kBatch];
    int delivered = 0;
    while (delivered < maxMessages && mPollMayRun.load()) {
        int taken = 0;
        bool recorded = false;
        {
            std::lock_guard<cSpinLock> queueGuard(mQueueLock);
            const int want = std::min(kBatch, maxMessages - delivered);
            while (taken < want && !mQueue.empty()) {
                cQZNetMessage* message = mQueue.front();
                mQueue.pop_front();
                batchConnection[taken] = message->mConnectionId;
                batchFootprint[taken] = IsRemoteConnection(message->mConnectionId)
                                            ? QueuedFootprint(message->GetLength())
                                            : 0;
                batch[taken++] = message;
            }
            if (taken > 0 && !mInHand) {
                recorded = true;
                mInHand = batch;
                mInHandCount = taken;
                // Read only under this lock (the dump): no fence of its own.
                mInHandNext.store(0, std::memory_order_relaxed);
            }
        }
        if (taken == 0)
            break;
        int done = 0;
        {
            // One hold of the object lock per batch, not per message: handlers run
            // under it either way, and a thread waiting for it waits at most a batch.
            std::lock_guard<cRecursiveLock> objectGuard(mObjectLock);
            while (done < taken && mPollMayRun.load()) {
                DeliverLocked(*batch[done++]);
                if (recorded)
                    mInHandNext.store(done, std::memory_order_relaxed); // under the object lock
            }
        }
        std::lock_guard<cSpinLock> queueGuard(mQueueLock);
        if (recorded) {
            mInHand = nullptr;
            mInHandCount = 0;
        }
        for (int i = taken - 1; i >= done; --i)
            mQueue.push_front(batch[i]); // polling was stopped: put back what was not delivered
        for (int i = 0; i < done; ++i) {
            if (batchFootprint[i])
                mQueuedBytes[batchConnection[i]] -= batchFootprint[i];
            ReturnQueued(batch[i]);
        }
        // Every change of the count is made under the queue lock, so this read
        // and write cannot lose another's. Only a post's raise must be ordered
        // before its look at the sleep flag; a lowering wakes nobody.
        mQueueCount.store(mQueueCount.load(std::memory_order_relaxed) - done, std::memory_order_relaxed);
        delivered += done;
        // Found empty here: what is posted from now on is a new poll's (its
        // poster wakes the dispatch thread), so the lock is not taken again
        // only to find the queue empty.
        if (mQueue.empty())
            break;
    }
    return delivered;
}

void cRegistryRouter::SendLocalMessage(cQZNetMessage& message)
{
    Deliver(message);
}

void cRegistryRouter::MessagesPollLock() { mObjectLock.lock(); }
void cRegistryRouter::MessagesPollUnLock() { mObjectLock.unlock(); }

void cRegistryRouter::EntrypointMessage(cQZNetMessage& message)
{
    switch (message.mMethod) {
    case M_REG_TICK:
        RegistryTick();
        break;
    case M_REG_FIND_OBJECT:
        FindObject(message);
        break;
    case M_TEST_PRINT_REGISTRY:
        PrintRegistry();
        break;
    case M_REG_TOCK:
        RegistryTock();
        break;
    case M_TEST_PRINT_MESS_POOLS:
        // Asked for from anywhere, even another unit: paced so that it cannot
        // fill the disk or hold the queue lock again and again.
        if (MesspoolsDumpAllowed(message.mConnectionId))
            PrintMesspools();
        break;
    default:
        QZ_ERROR("Reg EntrypointMessage unknown method 0x%X, Message->mSource = 0x%X, "
                 "Message->mConnectionId = 0x%X",
                 message.mMethod, message.mSource, message.mConnectionId);
        break;
    }
}

void cRegistryRouter::SendRegistryReply(UWORD method, UWORD handle, bool withHandle)
{
    mRegistryMessage.mMethod = method;
    if (withHandle) {
        mRegistryMessage.SetLength(2);
        mRegistryMessage.SetDataBufferUWORD(handle, 0);
    } else {
        mRegistryMessage.SetLength(0);
    }
    SyscallSendMessage(mRegistryMessage);
}

void cRegistryRouter::FindObject(cQZNetMessage& request)
{
    std::lock_guard<cRecursiveLock> guard(mObjectLock);
    mRegistryMessage.mConnectionId = request.mConnectionId;
    mRegistryMessage.mDestination = request.mSource;
    mRegistryMessage.mSource = REGISTRY_HANDLE;

    // The path must be a NUL-terminated text inside the data.
    if (!request.HasStringAt(0)) {
        QZ_ERROR("Find request without a terminated path, Length: %d, Source: %d, ConnId: %d",
                 request.GetLength(), request.mSource, request.mConnectionId);
        SendRegistryReply(M_REPLY_FAIL, 0, false);
        return;
    }
    const char* path = request.GetDataBufferString(0);
    const char* slash = strchr(path, '/');
    if (slash) {
        // Only this process may make the router open connections to other hosts;
        // a peer could otherwise have us connect anywhere on its behalf.
        if (request.mConnectionId != LOCAL_CONNECTION) {
            QZ_ERROR("Remote find with a host part refused, ConnId: %d, Path: %s", request.mConnectionId, path);
            SendRegistryReply(M_REPLY_FAIL, 0, false);
            return;
        }
        const std::string host(path, slash - path);
        const std::string objectName(slash + 1);
        const UWORD connection = NetworkFindConnection(host.c_str());
        if (connection == INVALID_CONNECTION || connection == LOCAL_CONNECTION) {
            SendRegistryReply(M_REPLY_FAIL, 0, false);
            return;
        }
        cQZNetMessage forward(request);
        forward.mConnectionId = connection;
        forward.SetLength(static_cast<UWORD>(objectName.size() + 1));
        forward.SetDataBufferString(objectName.c_str(), 0);
        SyscallSendMessage(forward);
        return;
    }
    if (cNetObject* object = mNameMap->Find(path))
        SendRegistryReply(M_REPLY_OK, object->GetHandle(), true);
    else
        SendRegistryReply(M_REPLY_FAIL, 0, false);
}

void cRegistryRouter::RegistryTick()
{
    std::lock_guard<cRecursiveLock> guard(mObjectLock);
    // A tick run from within a tick leaves the held posts to the outer one.
    const bool outermost = tTickingRouter != this;
    const cRegistryRouter* const outer = tTickingRouter;
    tTickingRouter = this;
    if (outermost)
        mTickPosts = 0;
    {
        // Objects added by a tick are ticked in the same pass, removed ones are
        // skipped. The marked ones are ticked in their places among the polled.
        ++mTickPass;
        const unsigned long long lastBefore = mNextScanSequence;
        size_t next = 0;
        if (!mTimedMarks.empty())
            MarkDueTimedMarks();
        TakeMarkedForTick(false, 0);
        mTickScan.Walk([&](cNetObject* object) {
            // The sequence is read only while marked objects wait: at rest
            // the walk touches no more of an object than its tick does.
            if (next < mTicking.size())
                TickMarkedBefore(next, object->mScanSequence);
            object->ActionTick();
        });
        TickMarkedBefore(next, ~0ull);
        // Objects made during this tick and marked for their first one.
        while (TakeMarkedForTick(true, lastBefore)) {
            next = 0;
            TickMarkedBefore(next, ~0ull);
        }
        mTicking.clear();
    }
    cQZNetMessage tock;
    tock.mConnectionId = LOCAL_CONNECTION;
    tock.mDestination = REGISTRY_HANDLE;
    tock.mSource = REGISTRY_HANDLE;
    tock.mMethod = M_REG_TOCK;
    PostLocalMessage(tock);
    tTickingRouter = outer;
    if (outermost) {
        mLastTickStaged = mStaged.size();
        QueueStaged();
    }
}

void cRegistryRouter::RegistryTock()
{
    std::lock_guard<cRecursiveLock> guard(mObjectLock);
    mTockScan.Walk([](cNetObject* object) { object->ActionTock(); });
}

void cRegistryRouter::ConnectionTerminated(UWORD connectionId)
{
    std::lock_guard<cRecursiveLock> guard(mObjectLock);
    for (UWORD handle = 1; handle <= kHandleCount; ++handle) {
        if (cNetObject* object = mHandleTable[handle])
            object->ConnectionTerminated(connectionId);
        if (handle == kHandleCount)
            break;
    }
}

void cRegistryRouter::PrintRegistry() {}

std::string cRegistryRouter::DescribeHandle(UWORD handle) const
{
    if (handle > kHandleCount)
        return "INVALID_HANDLE";
    if (handle == REGISTRY_HANDLE)
        return "Registry";
    if (cNetObject* object = mHandleTable[handle])
        return object->GetObjectName();
    return "NULL Object - Handle " + std::to_string(handle);
}

bool cRegistryRouter::MesspoolsDumpAllowed(UWORD connectionId)
{
    const long long now = mClock();
    auto it = mDumpPacing.find(connectionId);
    if (it != mDumpPacing.end() && now - it->second.mWrittenAt < kDumpIntervalMs) {
        // Once per interval, so that a stream of requests cannot flood the log instead.
        if (!it->second.mRefusalReported) {
            it->second.mRefusalReported = true;
            QZ_ERROR("Messpools printout refused, one per %d s, ConnId: %d", int(kDumpIntervalMs / 1000),
                     connectionId);
        }
        return false;
    }
    mDumpPacing[connectionId] = sDumpPacing{now, false};
    return true;
}

void cRegistryRouter::PrintMesspools()
{
    // Under the object lock the dispatch side is not inside a delivery (or this is
    // that delivery), so the messages it has taken but not yet delivered are intact.
    std::lock_guard<cRecursiveLock> objectGuard(mObjectLock);
    std::vector<cQZNetMessage> copy;
    size_t notListed = 0;
    {
        std::lock_guard<cSpinLock> guard(mQueueLock);
        const size_t inHand = mInHand ? size_t(mInHandCount - mInHandNext.load(std::memory_order_relaxed)) : 0;
        // What a tick running on this thread has held back comes last; only
        // that thread may read it (it fills it without the queue's lock).
        const size_t staged = tTickingRouter == this ? mStaged.size() : 0;
        const size_t total = inHand + mQueue.size() + staged;
        const size_t listed = std::min(total, size_t(kDumpMessageLimit));
        notListed = total - listed;
        copy.reserve(listed);
        if (mInHand)
            for (int i = mInHandNext.load(std::memory_order_relaxed); i < mInHandCount && copy.size() < listed; ++i)
                copy.push_back(*mInHand[i]);
        for (auto it = mQueue.begin(); it != mQueue.end() && copy.size() < listed; ++it)
            copy.push_back(**it);
        for (size_t i = 0; i < staged && copy.size() < listed; ++i)
            copy.push_back(*mStaged[i]);
    }
    // Appended to, but started afresh once it is large: it never grows without end.
    struct stat info;
    const bool large = stat("Messpools.txt", &info) == 0 && info.st_size > kDumpFileLimit;
    FILE* file = fopen("Messpools.txt", large ? "w" : "a");
    if (!file) {
        QZ_ERROR("Could not open Messpools.txt for writing");
        return;
    }
    char stamp[64];
    const time_t now = time(nullptr);
    struct tm local;
    localtime_r(&now, &local);
    strftime(stamp, sizeof(stamp), "%H:%M:%S %d/%m/%Y", &local);
    fprintf(file, "-------------------Messpools Printout: %s\n", stamp);
    for (const cQZNetMessage& message : copy) {
        const UWORD method = message.mMethod;
        std::string methodText;
        int adjusted = method;
        if (method <= M_TEST_PRINT_MESS_POOLS) {
            methodText = std::string("Is: ") + QZNetFrameworkMethodName(method);
        } else if (method < NON_PARAMETER_BASE) {
            methodText = "unspecified base method";
        } else if (method < PARAMETER_BASE) {
            methodText = "NON_PARAMETER_BASE method";
            adjusted = method - NON_PARAMETER_BASE;
        } else {
            methodText = "PARAMETER_BASE method";
            adjusted = method - PARAMETER_BASE;
        }
        const std::string source = message.mConnectionId != 0
                                       ? "Remote Object - Handle " + std::to_string(message.mSource)
                                       : DescribeHandle(message.mSource);
        const std::string destination = DescribeHandle(message.mDestination);
        fprintf(file,
                "Message - Connection ID: %d   RawMethod: %d  Adjusted: %d  %s   Length: %d   Source: \"%s\"   "
                "Destination: \"%s\"\n",
                message.mConnectionId, method, adjusted, methodText.c_str(), message.GetLength(), source.c_str(),
                destination.c_str());
    }
    if (notListed)
        fprintf(file, "... %zu more messages not listed\n", notListed);
    fprintf(file, "----------------------------------End: %s\n", stamp);
    fclose(file);
}
