#pragma once
// The one registry of a process: hands out handles, finds objects by name,
// queues every message for this process and delivers it on the dispatch thread,
// and runs the tick and tock scans.
#include "Common/Qt/QZTypes.h"
#include "QZNet/Core/CacheLineFetch.h"
#include "QZNet/Core/QZNetMessage.h"
#include "QZNet/Core/NetObjectScanList.h"
#include "QZNet/Core/QZNetMethods.h"

#include <atomic>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>

#include "Common/Qt/RecursiveLock.h"
#include "Common/Qt/SpinLock.h"
#include <string>
#include <vector>

class cNetObject;
class cNetObjectHashMap;
class cQZNetMessagePool;

class cRegistryRouter
{
public:
    static constexpr UWORD kHandleCount = 60000;

    cRegistryRouter();
    virtual ~cRegistryRouter();

    void RegisterNetworkObject(cNetObject* object);
    void UnRegisterNetworkObject(cNetObject* object);
    void AddObjectToScan(cNetObject* object);
    void AddObjectToTockScan(cNetObject* object);

    UWORD TakeHandle();
    void ReleaseHandle(UWORD handle);

    // What the undelivered messages that one connection received may hold in
    // the queue, counted as QueuedFootprint. A peer that sends faster than this
    // process delivers (or while delivery is held up) cannot take more.
    static constexpr UINT kDefaultReceivedBytesCap = 32u * 1024u * 1024u;
    // A queue dump asked for by message is written at most once in this time
    // per connection; the dump file is started afresh once it is larger than
    // kDumpFileLimit, and one dump lists at most kDumpMessageLimit messages.
    static constexpr long long kDumpIntervalMs = 5000;
    static constexpr long kDumpFileLimit = 4L * 1024L * 1024L;
    static constexpr int kDumpMessageLimit = 10000;

    void PostLocalMessage(const cQZNetMessage& message);
    // Posts message's data to a local object with another header (connection
    // 0), copied once into the queue: an object informing its subscribers
    // need not copy every message into a scratch message first.
    void PostLocalMessageTo(const cQZNetMessage& message, UWORD destination, UWORD source, UWORD method);
    // The queueing half of PostLocalMessage; true when the message was queued.
    bool AddMessageToMessageBuffer(const cQZNetMessage& message);
    // Queues a message that arrived over connection message.mConnectionId,
    // unless the messages of that connection still waiting for delivery would
    // then hold more than the cap. False when refused for the cap (the caller
    // closes the connection); a message dropped for a full pool gives true, as
    // that is no fault of the connection and is reported by the pool.
    bool PostReceivedMessage(const cQZNetMessage& message);
    void SetReceivedBytesCap(UINT bytes);
    UINT GetReceivedBytesCap() const { return mReceivedBytesCap.load(); }
    // What the queued, undelivered messages of a connection (1 to 70) hold.
    UINT GetQueuedBytesOfConnection(UWORD connectionId);
    // Memory that a queued message holds: the pooled message, its data buffer
    // (a small one always has the pool's size) and its queue entry.
    static UINT QueuedFootprint(UWORD dataLength);

    // Milliseconds of a monotonic clock, for the dump's pacing; tests replace it.
    void SetMonotonicClock(std::function<long long()> clock);

    // Delivers queued messages until the queue is empty or polling is stopped.
    void SyscallPoll();
    // The same, but delivers at most maxMessages; returns how many it delivered.
    int SyscallPollSome(int maxMessages);
    void SetSyscallPollCanRun(bool canRun);
    void SendLocalMessage(cQZNetMessage& message);
    // The same for a sender that already holds the object lock (MessagesPollLock,
    // or a handler the dispatch runs) across many messages: no lock per message.
    void SendLocalMessageHeld(cQZNetMessage& message) { DeliverLocked(message); }

    void MessagesPollLock();
    void MessagesPollUnLock();
    bool MessagesPollLockHeldByThisThread() const { return mObjectLock.HeldByThisThread(); }

    void EntrypointMessage(cQZNetMessage& message);
    void FindObject(cQZNetMessage& request);
    // Visits the polled objects and the marked ones in the scan's order of
    // addition; objects added by a tick are ticked in the same pass.
    void RegistryTick();
    void RegistryTock();

    // A scanned object from now on ticked only when marked (see cNetObject).
    void SetTickOnlyWhenMarked(cNetObject* object);
    // A new, unscanned object that joins the scan ticked only when marked, as
    // if added to the scan and then set so.
    void AddObjectTickedWhenMarked(cNetObject* object);
    // Safe from any thread; nothing for an object ticked on every tick.
    void MarkForTick(cNetObject* object);
    // Marks the object for the first tick at which `now` reads dueMs or later:
    // a state that waits for a time is ticked when it is due instead of on
    // every tick until then. A clock found earlier than when the mark was made
    // went back, and marks at once, so that the object measures again. A
    // later call for the same object replaces the time; a removed object's is
    // dropped. Nothing for an object ticked on every tick.
    void MarkForTickAt(cNetObject* object, long long dueMs, std::function<long long()> now);
    // The objects the tick scan holds, polled or ticked when marked.
    size_t GetTickScanCount();
    // Those of them visited on every tick.
    size_t GetTickPolledCount();
    void ConnectionTerminated(UWORD connectionId);

    void PrintRegistry();
    void PrintMesspools();

    int GetNumberOfMessagesInBuffer() const { return mQueueCount.load(); }
    // The object holding a handle; none for an empty entry or a handle out of range.
    // Inline: it is looked up for every message delivered.
    cNetObject* GetObject(UWORD handle) const
    {
        return handle < 1 || handle > kHandleCount ? nullptr : mHandleTable[handle];
    }
    // Asks for the table slot of a handle that GetObject is to read soon, so
    // that a sender walking many cold subscribers overlaps those misses.
    void PrefetchObjectSlot(UWORD handle) const
    {
        if (handle >= 1 && handle <= kHandleCount)
            FetchCacheLine(&mHandleTable[handle]);
    }
    cNetObject* FindObjectByName(const char* name);
    cQZNetMessagePool& MessagePool() { return *mPool; }
    const cNetObjectHashMap& NameMap() const { return *mNameMap; }

private:
    // Sets an object kept out of the scan to be ticked when marked, and marks
    // it for its first tick.
    void StartTickingWhenMarked(cNetObject* object);
    void Deliver(cQZNetMessage& message);
    // Deliver with the object lock already held.
    void DeliverLocked(cQZNetMessage& message);
    void SendRegistryReply(UWORD method, UWORD handle, bool withHandle);
    void WakeSyscallThread();
    // Text naming a handle in the queue dump.
    std::string DescribeHandle(UWORD handle) const;
    // Staged: held back with the running tick's other posts (see mStaged).
    enum class eQueued { Queued, Staged, OverCap, PoolFull };
    // The header a message is queued with in place of its own.
    struct sHeader {
        UWORD mConnectionId, mDestination, mSource, mMethod;
    };
    eQueued QueueMessage(const cQZNetMessage& message, bool capped, const sHeader* header = nullptr);
    // Copies a post of the ticking thread into a spare pooled message and holds
    // it back; false when it must be queued on its own (after what is held).
    bool StageMessage(const cQZNetMessage& message, const sHeader& head);
    // Queues what the tick held back, in its order, and wakes the dispatch
    // thread once; gives back the spares. Under the object lock.
    void QueueStaged();
    // Called under the queue lock.
    static bool IsRemoteConnection(UWORD connectionId)
    {
        return connectionId >= 1 && connectionId <= MAX_CONNECTION;
    }
    // Whether a dump asked for over connectionId may be written now.
    bool MesspoolsDumpAllowed(UWORD connectionId);

    // Held by the dispatch thread for each batch it delivers and by any thread
    // that sends or registers: inline, where a recursive mutex costs two calls.
    cRecursiveLock mObjectLock;
    // Nothing that runs under the queue lock posts or delivers, so it need not be
    // recursive; its sections are a few dozen instructions entered by every
    // posting thread and the dispatch thread at a high rate, where a sleeping
    // mutex would hand the lock over through the kernel each time.
    cSpinLock mQueueLock;

    std::vector<cNetObject*> mHandleTable; // entry 0 unused (the name map's slot)
    cNetObjectHashMap* mNameMap;
    std::vector<UWORD> mFreeHandles;
    UINT mTakePosition = 0;
    UINT mReleasePosition = 0;

    // Moves the marked objects to the ticking list, sorted by their place in
    // the scan; with newcomersOnly only those added after newcomersAfter (and
    // not yet ticked in this pass). True when it moved any.
    bool TakeMarkedForTick(bool newcomersOnly, unsigned long long newcomersAfter);
    // Ticks the ticking list's objects from `next` on that come before
    // `before` in the scan's order.
    void TickMarkedBefore(size_t& next, unsigned long long before);

    // Scan lists keep their order of addition; ticks may add or remove objects.
    // The tick scan holds the objects polled on every tick; those ticked only
    // when marked are kept apart, in the marked list until the tick takes them.
    cNetObjectScanList mTickScan;
    unsigned long long mNextScanSequence = 0;
    unsigned long long mTickPass = 0;
    size_t mTickedWhenMarked = 0;
    // Marked objects not yet taken by a tick; holes where one was removed.
    // Entered from any thread: its own lock, a few instructions long.
    cSpinLock mMarkLock;
    std::vector<cNetObject*> mMarked;
    // What the running tick took, in scan order; under the object lock.
    std::vector<cNetObject*> mTicking;
    // Objects waiting for a time, each on its own clock; under the object
    // lock. Few (an FX unit in a program load), so read by each tick in full.
    struct sTimedMark {
        cNetObject* mObject;
        long long mMadeAtMs;
        long long mDueMs;
        std::function<long long()> mNow;
    };
    std::vector<sTimedMark> mTimedMarks;
    // Marks the timed objects that are due and forgets them.
    void MarkDueTimedMarks();
    cNetObjectScanList mTockScan;

    cQZNetMessage mRegistryMessage;
    std::deque<cQZNetMessage*> mQueue;
    // The messages the running tick's thread posted, held back until the tick
    // ends and then queued together: nobody can deliver them before (the tick
    // holds the object lock), and a tick posts dozens, each of which would
    // otherwise take the queue lock, raise the shared count and look at the
    // dispatch thread's sleep flag on its own. Only local messages of the
    // pool's small size are held; spares are taken from the pool a tick's worth
    // at a time. Touched only by the ticking thread, under the object lock.
    std::vector<cQZNetMessage*> mStaged;
    std::vector<cQZNetMessage*> mStagingSpares;
    size_t mLastTickStaged = 0;
    // The tick's own messages: its k-th held post goes into the k-th of them
    // whenever the dispatch thread has given that one back, and only what
    // differs from the last tick's post is written. A tick at rest posts the
    // same bytes to the same places every time, and a pooled message was last
    // read on the dispatch thread's core: writing it cost a transfer of each
    // of its lines, read back here they are still in this core's cache.
    // mTickMessageOnLoan is set by the ticking thread when it fills one and
    // cleared by the dispatch thread once it has delivered it.
    static constexpr size_t kTickMessages = 64;
    std::unique_ptr<UBYTE[]> mTickMessageBuffers;
    std::vector<cQZNetMessage> mTickMessages;
    std::unique_ptr<std::atomic<bool>[]> mTickMessageOnLoan;
    size_t mTickPosts = 0;
    // Both inline, in the router's own file: every delivered message passes.
    inline bool IsTickMessage(const cQZNetMessage* message) const;
    // Gives a message taken off the queue back to where it came from.
    inline void ReturnQueued(cQZNetMessage* message);
    // The batch the dispatch side has taken off the queue: its messages from
    // mInHandNext on (the one being delivered first) still count as queued, and
    // the queue dump lists them ahead of the queue. Set under the queue lock.
    cQZNetMessage** mInHand = nullptr;
    int mInHandCount = 0;
    std::atomic<int> mInHandNext{0};
    // Read by the dispatch thread again and again while it looks for work: on
    // a cache line of its own, so that a ticking thread's writes to the members
    // around it (the held posts) do not take the line from it on every post.
    alignas(64) std::atomic<int> mQueueCount{0};
    alignas(64) cQZNetMessagePool* mPool;
    std::atomic<bool> mPollMayRun{true};
    bool mPoolExhaustionReported = false;

    // Footprint of the queued, undelivered messages of each connection
    // (index 0 unused). Guarded by the queue lock.
    UINT mQueuedBytes[MAX_CONNECTION + 1] = {};
    std::atomic<UINT> mReceivedBytesCap{kDefaultReceivedBytesCap};

    struct sDumpPacing {
        long long mWrittenAt;
        bool mRefusalReported;
    };
    // Per asking connection; used on the dispatch thread under the object lock.
    std::map<UWORD, sDumpPacing> mDumpPacing;
    std::function<long long()> mClock;
};
