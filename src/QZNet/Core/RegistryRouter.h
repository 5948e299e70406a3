#pragma once
// The one registry of a process: hands out handles, finds objects by name,
// queues every message for this process and delivers it on the dispatch thread,
// and runs the tick and tock scans.
#include "Common/Qt/QZTypes.h"
#include "QZNet/Core/QZNetMessage.h"
#include "QZNet/Core/NetObjectScanList.h"
#include "QZNet/Core/QZNetMethods.h"

#include <atomic>
#include <deque>
#include <functional>
#include <map>
#include <mutex>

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

    void MessagesPollLock();
    void MessagesPollUnLock();

    void EntrypointMessage(cQZNetMessage& message);
    void FindObject(cQZNetMessage& request);
    void RegistryTick();
    void RegistryTock();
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
    cNetObject* FindObjectByName(const char* name);
    cQZNetMessagePool& MessagePool() { return *mPool; }
    const cNetObjectHashMap& NameMap() const { return *mNameMap; }

private:
    void Deliver(cQZNetMessage& message);
    // Deliver with the object lock already held.
    void DeliverLocked(cQZNetMessage& message);
    void SendRegistryReply(UWORD method, UWORD handle, bool withHandle);
    void WakeSyscallThread();
    // Text naming a handle in the queue dump.
    std::string DescribeHandle(UWORD handle) const;
    enum class eQueued { Queued, OverCap, PoolFull };
    eQueued QueueMessage(const cQZNetMessage& message, bool capped);
    // Called under the queue lock.
    static bool IsRemoteConnection(UWORD connectionId)
    {
        return connectionId >= 1 && connectionId <= MAX_CONNECTION;
    }
    // Whether a dump asked for over connectionId may be written now.
    bool MesspoolsDumpAllowed(UWORD connectionId);

    std::recursive_mutex mObjectLock;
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

    // Scan lists keep their order of addition; ticks may add or remove objects.
    cNetObjectScanList mTickScan;
    cNetObjectScanList mTockScan;

    cQZNetMessage mRegistryMessage;
    std::deque<cQZNetMessage*> mQueue;
    // The batch the dispatch side has taken off the queue: its messages from
    // mInHandNext on (the one being delivered first) still count as queued, and
    // the queue dump lists them ahead of the queue. Set under the queue lock.
    cQZNetMessage** mInHand = nullptr;
    int mInHandCount = 0;
    std::atomic<int> mInHandNext{0};
    std::atomic<int> mQueueCount{0};
    cQZNetMessagePool* mPool;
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
