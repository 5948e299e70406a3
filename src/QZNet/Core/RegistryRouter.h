#pragma once
// The one registry of a process: hands out handles, finds objects by name,
// queues every message for this process and delivers it on the dispatch thread,
// and runs the tick and tock scans.
#include "Common/Qt/QZTypes.h"
#include "QZNet/Core/QZNetMessage.h"

#include <atomic>
#include <deque>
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

    void PostLocalMessage(const cQZNetMessage& message);
    // The queueing half of PostLocalMessage; true when the message was queued.
    bool AddMessageToMessageBuffer(const cQZNetMessage& message);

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
    cNetObject* GetObject(UWORD handle) const;
    cNetObject* FindObjectByName(const char* name);
    cQZNetMessagePool& MessagePool() { return *mPool; }
    const cNetObjectHashMap& NameMap() const { return *mNameMap; }

private:
    void Deliver(cQZNetMessage& message);
    // Deliver with the object lock already held.
    void DeliverLocked(cQZNetMessage& message);
    void SendRegistryReply(UWORD method, UWORD handle, bool withHandle);
    void WakeSyscallThread();
    static void RemoveFromScan(std::vector<cNetObject*>& list, cNetObject* object, int walking);
    static void Compact(std::vector<cNetObject*>& list);
    // Text naming a handle in the queue dump.
    std::string DescribeHandle(UWORD handle) const;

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

    // Scan lists keep their order of addition; a removal during a walk leaves a
    // hole that is closed once the walk is over, so ticks may add or remove objects.
    std::vector<cNetObject*> mTickScan;
    std::vector<cNetObject*> mTockScan;
    int mTickWalking = 0;
    int mTockWalking = 0;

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
};
