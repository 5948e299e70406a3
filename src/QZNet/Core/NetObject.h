#pragma once
// The base of everything that lives on the object network: a unique name, a
// handle from the registry router, numbered parameters with their inform lists,
// and a delete list of the objects that subscribe to this one.
#include "Common/Qt/QZTypes.h"
#include "QZNet/Core/QZNetMessage.h"
#include "QZNet/Core/Syscall.h"

#include <atomic>
#include <cstddef>
#include <functional>

class cNetObject
{
public:
    static constexpr int kMaxNameLength = 63;
    static constexpr UWORD kMaxParameters = 0xF000;
    // Longest inform list one parameter may hold. The engine's own widest
    // fan-out is a few hundred subscribers; past this a peer that keeps linking
    // the same parameter with new destination methods is refused instead of
    // growing the list (and the cost of every change) without end.
    static constexpr UWORD kMaxInformListLength = 4096;

    cNetObject(const char* name, UWORD numberOfParameters, bool scanned, bool tockScanned);
    // Ticked only when marked from the start (see TickOnlyWhenMarked): the
    // same as made scanned and then set so, without joining the scan first.
    struct sTickedWhenMarked {
    };
    cNetObject(const char* name, UWORD numberOfParameters, sTickedWhenMarked);
    virtual ~cNetObject();

    virtual void EntrypointMessage(cQZNetMessage& message);
    virtual void ActionTick();
    virtual void ActionTock();
    virtual void ConnectionTerminated(UWORD connectionId);
    virtual void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                 UWORD sourceMethod);
    // For a sender about to deliver to many objects gone cold since the last
    // cycle: asks for the cache lines that handling the delivery will read
    // beyond the object's first 256 bytes, which the sender has asked for
    // already. Stage 0 is called first and may read only those bytes; stage
    // 1, one delivery later, may read also what stage 0 asked for. It only
    // asks (FetchCacheLine), never changes state and never waits on a lock.
    virtual void FetchForDelivery(int stage) const;
    // Whether FetchForDelivery asks for anything: a sender calls it only
    // then, and walks past the others without a call.
    bool FetchesForDelivery() const { return mFetchesForDelivery; }

    void YourHandleIs(UWORD handle);
    void Unregister();

    // A scanned object whose driver tells when it changed is ticked only when
    // marked: the tick then visits it, in its place in the scan's order, and
    // leaves it alone otherwise. Marked once here, for its first tick.
    void TickOnlyWhenMarked();
    // Asks for this object's next tick; safe from any thread. A driver marks
    // after storing the new state, so that the tick reads it. Nothing for an
    // object ticked on every tick anyway.
    void MarkForTick();
    // Asks for the first tick at which `now` reads dueMs or later, for a state
    // that waits for a time (see cRegistryRouter::MarkForTickAt).
    void MarkForTickAt(long long dueMs, std::function<long long()> now);
    bool IsTickedOnlyWhenMarked() const { return mTickOnMark.load(std::memory_order_acquire); }

    UWORD GetNumberOfInformListItems(UWORD method);

    void AddObjectToInformList(cQZNetMessage* message);
    void RemoveObjectFromInformList(cQZNetMessage* message);
    void AddObjectToDeleteList(cQZNetMessage* message);
    void DecrementDeleteListRefCount(cQZNetMessage* message);
    void ObjectDeleted(cQZNetMessage* message);

    // Most objects are never subscribed to: they inform nobody without a call.
    void InformOtherObjects(const cQZNetMessage& message)
    {
        if (mHadSubscriber)
            InformSubscribers(message);
    }

    const char* GetObjectName() const { return mObjectName; }
    UWORD GetHandle() const { return mHandle; }
    UWORD GetNumberOfParameters() const { return mNumberOfParameters; }
    bool IsRegistered() const { return mRegistered; }

    // Number of delete-list references held for (connection id, handle); 0 when none.
    UWORD GetDeleteListRefCount(UWORD connectionId, UWORD handle) const;
    // Number of delete-list entries.
    int GetDeleteListSize() const;

    // Net objects alive in the process, for leak checks.
    static int LiveObjectCount();

protected:
    // Called after the inform list of parameter `index` gained or lost an
    // entry, from the handler that changed it (under the same lock), so a
    // sender can keep what it derives from its lists beside them.
    virtual void InformListChanged(UWORD index);
    struct sInformEntry {
        UWORD mConnectionId;
        UWORD mHandle;
        UWORD mDestinationMethod;
        UBYTE mDatagram;
        sInformEntry* mNext;
    };
    struct sDeleteEntry {
        UWORD mConnectionId;
        UWORD mHandle;
        UWORD mRefCount;
        sDeleteEntry* mNext;
        sDeleteEntry* mPrevious;
    };

    // Sends the system message; its mSource already holds this object's handle.
    void SendSystemMessage() { SyscallSendMessage(mSystemMessage); }
    // Sends `length` bytes to (connection, handle, method) from this object.
    void SendBytes(UWORD connectionId, UWORD handle, UWORD method, const void* bytes, UWORD length);
    // Informs every subscriber of `method` of the given bytes.
    void InformBytes(UWORD method, const void* bytes, UWORD length);
    // Sends the system message, as filled, as the M_REPLY_OK answer to `request`.
    void ReplyWithSystemMessage(const cQZNetMessage& request);
    // Sends the inform message, its source and bytes already set, to one
    // subscriber on another connection, by its datagram or its stream.
    void SendInformMessageTo(const sInformEntry& entry);
    // InformOtherObjects once some object has subscribed.
    void InformSubscribers(const cQZNetMessage& message);

    // What a message delivered to the object reads first, in the cache line
    // of its virtual table pointer: an object handed a value once a cycle is
    // cold by the next, and each line more it reads is another miss.
    sDeleteEntry* mDeleteList;
    bool mRegistered;
    // Set by the first subscription and kept: an object that never had a
    // subscriber informs nobody without reading its inform lists.
    bool mHadSubscriber = false;
    // Set by a class whose FetchForDelivery asks for lines, before the
    // object is first linked: a sender reads it when a link is made.
    bool mFetchesForDelivery = false;
    UWORD mNumberOfParameters;
    sInformEntry** mInformLists;
    cQZNetMessage mInformMessage;
    UWORD mHandle;
    cQZNetMessage mSystemMessage;
    char mObjectName[kMaxNameLength + 1];

private:
    friend class cRegistryRouter;
    struct sSubscriberIndex;
    static constexpr size_t kNoTickSlot = ~size_t(0);

    // The router's scan state of this object. The sequence is its place in the
    // order of addition; the slots are its entries in the router's marked and
    // ticking lists, kept for a removal (under the router's locks).
    std::atomic<bool> mTickOnMark{false};
    std::atomic<bool> mTickMarked{false};
    unsigned long long mScanSequence = 0;
    unsigned long long mTickPass = 0;
    size_t mPendingSlot = kNoTickSlot;
    size_t mTickingSlot = kNoTickSlot;

    // Inform entries come from chunks the object owns, taken in order and
    // reused through a free list: a repeater sending a cycle of meter points
    // walks its entries through a few dense chunks instead of as many
    // scattered heap blocks, one cache miss each.
    struct sInformChunk;
    sInformChunk* mInformChunks = nullptr;
    sInformEntry* mFreeInformEntries = nullptr;
    sInformEntry* NewInformEntry(UWORD connectionId, UWORD handle, UWORD destinationMethod, UBYTE datagram,
                                 sInformEntry* next);
    void FreeInformEntry(sInformEntry* entry);
    void FreeInformChunks();

    void SendObjectDeleted(UWORD connectionId, UWORD handle);
    // Keeps the subscriber index in step with the inform lists.
    void IndexSubscription(UWORD connectionId, UWORD handle, UWORD index);
    void UnindexSubscription(UWORD connectionId, UWORD handle, UWORD index);
    // The delete list is also found by (connection id, handle) through the
    // index: an object that subscribes to thousands of others is told of each
    // one's deletion.
    sDeleteEntry* FindDeleteEntry(UWORD connectionId, UWORD handle) const;
    void RemoveDeleteEntry(sDeleteEntry* entry);

    // The parameters on which each subscriber has entries, so that a deleted
    // subscriber is taken off its own lists only: an engine object has tens of
    // thousands of parameters, and soft keys and selectors come and go.
    sSubscriberIndex* mSubscriberIndex = nullptr;
    cNetObject(const cNetObject&) = delete;
    cNetObject& operator=(const cNetObject&) = delete;
};
