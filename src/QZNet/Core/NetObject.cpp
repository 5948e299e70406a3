/*
 * Keeps the links between net objects and carries parameter changes along them. A link is held at
 * both ends: the source has an inform entry for the subscriber, and the subscriber has a
 * reference-counted delete entry for the source, kept in step by the add and remove messages the
 * source sends. InformSubscribers walks one parameter's inform list to pass a change on.
 * Unregister, ObjectDeleted and ConnectionTerminated take links down, and must keep the lists, the
 * subscriber index and the entry storage consistent. Derived classes pass the methods they don't
 * handle to EntrypointMessage here.
 */
#include "QZNet/Core/NetObject.h"

#include "Common/Qt/DebugTrace.h"
#include "QZNet/Core/QZNetMethods.h"
#include "QZNet/Core/RegistryRouter.h"
#include "QZNet/Core/Syscall.h"
#include "QZNet/Core/SystemBuilder.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <new>
#include <unordered_map>
#include <vector>

namespace {
// A function-local static is initialised on first use, so the count is ready even for net objects
// constructed during static initialisation of another source file.
std::atomic<int>& LiveCount()
{
    static std::atomic<int> count{0};
    return count;
}
} // namespace

// Finds links by subscriber or source without walking the lists. The connection id fills the high
// half of the key and the handle the low half: connection 2, handle 0x30 gives 0x00020030.
// ConnectionTerminated relies on this layout when it shifts the key right by 16.
struct cNetObject::sSubscriberIndex {
    static ULONG Key(UWORD connectionId, UWORD handle) { return (ULONG(connectionId) << 16) | handle; }
    // Parameter index of every inform entry of a subscriber, once per entry.
    std::unordered_map<ULONG, std::vector<UWORD>> mParameters;
    // The delete-list entry of every object that informs this one.
    std::unordered_map<ULONG, sDeleteEntry*> mDeleteEntries;
};

// Header of one heap block; its entries follow directly in the same allocation, which is why
// Entries() starts at this + 1.
struct cNetObject::sInformChunk {
    sInformChunk* mNext;
    UWORD mCapacity;
    UWORD mUsed;
    sInformEntry* Entries() { return reinterpret_cast<sInformEntry*>(this + 1); }
};

namespace {
// Most objects have a handful of subscribers; a repeater has hundreds. Chunks
// double from the first small one up to this many entries.
constexpr UWORD kNetObjectFirstInformChunk = 2;
constexpr UWORD kNetObjectLargestInformChunk = 256;
} // namespace

// Takes a freed entry first, then the next unused slot of the newest chunk, and allocates only
// when both run out. Only the newest chunk can have unused slots, because another is added only
// once it is full. Capacities go 2, 4, 8 and so on up to 256, so with nothing freed the seventh
// entry opens the third chunk.
cNetObject::sInformEntry* cNetObject::NewInformEntry(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                                     UBYTE datagram, sInformEntry* next)
{
    // Without this flag InformOtherObjects would return before looking at the new entry.
    mHadSubscriber = true;
    sInformEntry* entry = mFreeInformEntries;
    if (entry) {
        mFreeInformEntries = entry->mNext;
    } else {
        if (!mInformChunks || mInformChunks->mUsed == mInformChunks->mCapacity) {
            const UWORD capacity =
                mInformChunks ? UWORD(std::min<int>(2 * mInformChunks->mCapacity, kNetObjectLargestInformChunk))
                              : kNetObjectFirstInformChunk;
            static_assert(sizeof(sInformChunk) % alignof(sInformEntry) == 0, "entries follow the chunk header");
            void* memory = ::operator new(sizeof(sInformChunk) + sizeof(sInformEntry) * capacity);
            mInformChunks = new (memory) sInformChunk{mInformChunks, capacity, 0};
        }
        entry = mInformChunks->Entries() + mInformChunks->mUsed++;
    }
    // Both a reused and a fresh slot are constructed here, which overwrites the free-list link
    // left in a reused one.
    return new (entry) sInformEntry{connectionId, handle, destinationMethod, datagram, next};
}

// Reuses mNext as the free-list link, so the caller must already have taken the entry out of its
// inform list and read its mNext. The memory stays in its chunk until FreeInformChunks.
void cNetObject::FreeInformEntry(sInformEntry* entry)
{
    entry->mNext = mFreeInformEntries;
    mFreeInformEntries = entry;
}

// Frees the storage of every inform entry at once, whether linked or on the free list, so no
// inform list may be walked afterwards. A second call finds no chunks and does nothing.
void cNetObject::FreeInformChunks()
{
    while (sInformChunk* chunk = mInformChunks) {
        mInformChunks = chunk->mNext;
        chunk->~sInformChunk();
        ::operator delete(chunk);
    }
    mFreeInformEntries = nullptr;
}

// Must be called once for each new inform entry, not once per parameter: a subscriber linked to
// parameter 3 through two destination methods is recorded as {3, 3}.
void cNetObject::IndexSubscription(UWORD connectionId, UWORD handle, UWORD index)
{
    if (!mSubscriberIndex)
        mSubscriberIndex = new sSubscriberIndex;
    mSubscriberIndex->mParameters[sSubscriberIndex::Key(connectionId, handle)].push_back(index);
}

// Removes a single occurrence, to match the single entry that was unlinked: {3, 3} becomes {3}.
// The key goes with its last occurrence, so departed subscribers leave no empty vectors behind.
void cNetObject::UnindexSubscription(UWORD connectionId, UWORD handle, UWORD index)
{
    if (!mSubscriberIndex)
        return;
    auto it = mSubscriberIndex->mParameters.find(sSubscriberIndex::Key(connectionId, handle));
    if (it == mSubscriberIndex->mParameters.end())
        return;
    auto found = std::find(it->second.begin(), it->second.end(), index);
    if (found != it->second.end())
        it->second.erase(found);
    if (it->second.empty())
        mSubscriberIndex->mParameters.erase(it);
}

int cNetObject::LiveObjectCount()
{
    return LiveCount().load();
}

cNetObject::cNetObject(const char* name, UWORD numberOfParameters, bool scanned, bool tockScanned)
    : mDeleteList(nullptr), mRegistered(false), mNumberOfParameters(numberOfParameters),
      mInformLists(nullptr), mHandle(INVALID_HANDLE)
{
    LiveCount().fetch_add(1);
    if (numberOfParameters > kMaxParameters)
        QZ_ERROR("%s - NumberOfParameters  = 0x%X, exceeds maximum", name ? name : "", numberOfParameters);

    // With no parameters mInformLists stays null; the index checks against mNumberOfParameters
    // keep it from being read.
    if (mNumberOfParameters) {
        mInformLists = new sInformEntry*[mNumberOfParameters];
        std::memset(mInformLists, 0, sizeof(sInformEntry*) * mNumberOfParameters);
    }

    const size_t length = name ? strlen(name) : 0;
    if (length > size_t(kMaxNameLength)) {
        QZ_ERROR("ObjectName length too long: %d", int(length));
        QZ_ERROR("Name: \"%s\"", name);
        // A refused name leaves the object nameless: it cannot be found by name.
        mObjectName[0] = '\0';
    } else {
        // The copy includes the terminator, so a name of 63 characters exactly fills the 64-byte
        // array. A null name copies just the terminator of the empty string.
        std::memcpy(mObjectName, name ? name : "", length + 1);
    }

    // Set before registration, so that a handle given through YourHandleIs during it is not
    // overwritten.
    mSystemMessage.mSource = INVALID_HANDLE;
    if (gRegistryRouter) {
        gRegistryRouter->RegisterNetworkObject(this);
        if (scanned)
            gRegistryRouter->AddObjectToScan(this);
        if (tockScanned)
            gRegistryRouter->AddObjectToTockScan(this);
    } else {
        QZ_ERROR("No registry router for net object \"%s\"", mObjectName);
    }
    // Set even when there was no router, so Unregister is expected in either case; it checks for
    // the router again itself.
    mRegistered = true;
}

cNetObject::cNetObject(const char* name, UWORD numberOfParameters, sTickedWhenMarked)
    : cNetObject(name, numberOfParameters, false, false)
{
    if (gRegistryRouter)
        gRegistryRouter->AddObjectTickedWhenMarked(this);
}

// Unregister belongs in the derived class's destructor. By the time this body runs the derived
// part is gone, and virtual calls reach only this class's versions. The call below is the
// fallback, and the deletes after it then find null pointers.
cNetObject::~cNetObject()
{
    if (mRegistered) {
        QZ_ERROR("This object (%s) should have been unregistered by now", mObjectName);
        // Leaving a dangling pointer in the router would crash the next delivery.
        Unregister();
    }
    delete mSubscriberIndex;
    delete[] mInformLists;
    FreeInformChunks();
    LiveCount().fetch_sub(1);
}

// The handle is also stored in the system message, so the helpers that send it need not set the
// source each time.
void cNetObject::YourHandleIs(UWORD handle)
{
    mHandle = handle;
    mSystemMessage.mSource = handle;
}

// Addresses the answer to the request's sender, on the same connection. The payload is left alone,
// so the caller fills it, or sets its length to 0, beforehand.
void cNetObject::ReplyWithSystemMessage(const cQZNetMessage& request)
{
    mSystemMessage.mConnectionId = request.mConnectionId;
    mSystemMessage.mDestination = request.mSource;
    mSystemMessage.mMethod = M_REPLY_OK;
    SendSystemMessage();
}

// Carries no payload: the receiver's ObjectDeleted identifies the deleted object by the connection
// id and source handle in the message header.
void cNetObject::SendObjectDeleted(UWORD connectionId, UWORD handle)
{
    mSystemMessage.mConnectionId = connectionId;
    mSystemMessage.mDestination = handle;
    mSystemMessage.mMethod = M_OBJECT_DELETED;
    mSystemMessage.SetLength(0);
    SendSystemMessage();
}

void cNetObject::TickOnlyWhenMarked()
{
    if (gRegistryRouter && mRegistered)
        gRegistryRouter->SetTickOnlyWhenMarked(this);
}

void cNetObject::MarkForTick()
{
    if (gRegistryRouter)
        gRegistryRouter->MarkForTick(this);
}

void cNetObject::MarkForTickAt(long long dueMs, std::function<long long()> now)
{
    if (gRegistryRouter)
        gRegistryRouter->MarkForTickAt(this, dueMs, std::move(now));
}

// Leaves the router first, then tells the other end of every link, in both directions, that this
// object is gone. The system builder is itself a net object, so it is not asked to forget commands
// on its own behalf. A subscriber with several entries gets one message per entry; its first one
// already clears the link. A repeated call finds the lists empty and sends nothing.
void cNetObject::Unregister()
{
    if (mRegistered) {
        if (gRegistryRouter)
            gRegistryRouter->UnRegisterNetworkObject(this);
        mRegistered = false;
        // Links still waiting for this object would hold the builder's queue.
        if (gSystemBuilder && static_cast<cNetObject*>(gSystemBuilder) != this)
            gSystemBuilder->ForgetCommandsNaming(mObjectName);
    }
    while (mDeleteList) {
        sDeleteEntry* entry = mDeleteList;
        mDeleteList = entry->mNext;
        SendObjectDeleted(entry->mConnectionId, entry->mHandle);
        delete entry;
    }
    if (mInformLists) {
        for (UWORD p = 0; p < mNumberOfParameters; ++p) {
            // Entries are only unlinked here, not put on the free list, because FreeInformChunks
            // below releases them all together.
            while (sInformEntry* entry = mInformLists[p]) {
                mInformLists[p] = entry->mNext;
                SendObjectDeleted(entry->mConnectionId, entry->mHandle);
            }
        }
        delete[] mInformLists;
        mInformLists = nullptr;
    }
    FreeInformChunks();
    // The index still holds pointers to the delete entries freed above, so it has to be dropped
    // along with them.
    delete mSubscriberIndex;
    mSubscriberIndex = nullptr;
    // With a count of 0, each later parameter index fails its range check before the null
    // mInformLists is used.
    mNumberOfParameters = 0;
}

// Handles the link housekeeping common to all net objects. An override should forward whatever it
// doesn't recognise, or the object can no longer be linked or told of deletions.
void cNetObject::EntrypointMessage(cQZNetMessage& message)
{
    switch (message.mMethod) {
    case M_OBJECT_ADD_TO_INFORM_LIST:
        AddObjectToInformList(&message);
        break;
    case M_OBJECT_REMOVE_FROM_INFORM_LIST:
        RemoveObjectFromInformList(&message);
        break;
    case M_OBJECT_ADD_TO_DELETE_LIST:
        AddObjectToDeleteList(&message);
        break;
    case M_OBJECT_DELETED:
        ObjectDeleted(&message);
        break;
    case M_OBJECT_REMOVE_FROM_DELETE_LIST:
        DecrementDeleteListRefCount(&message);
        break;
    default:
        QZ_ERROR("Unknown Method: %d  Source: %d, ConnId: %d ObjectName: \"%s\", mHandle = %d",
                 message.mMethod, message.mSource, message.mConnectionId, mObjectName, mHandle);
        break;
    }
}

void cNetObject::ActionTick()
{
    QZ_ERROR("Object %s, scanned with no ActionTick?", mObjectName);
}

void cNetObject::ActionTock()
{
    QZ_ERROR("Object %s, tock scanned with no ActionTock?", mObjectName);
}

// Most objects read nothing past their first lines for a delivery.
void cNetObject::FetchForDelivery(int) const {}

// Most objects keep nothing beside their inform lists.
void cNetObject::InformListChanged(UWORD) {}

// Reached when a link asks for an immediate update. This class holds no parameter values, so a
// class whose parameters can be synced overrides it to send the current value to the one new
// subscriber.
void cNetObject::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                 UWORD sourceMethod)
{
    QZ_ERROR("Object Name: \"%s\" SourceMethod: 0x%X, Destination Handle: 0x%X  ConnectionId: %d, "
             "UpdateNewObject needs overloading to enable sync-up",
             mObjectName, sourceMethod, handle, connectionId);
}

UWORD cNetObject::GetNumberOfInformListItems(UWORD method)
{
    // A method below PARAMETER_BASE wraps round to a large index, hence the separate comparison
    // with the base below.
    const UWORD index = static_cast<UWORD>(method - PARAMETER_BASE);
    if (method < PARAMETER_BASE || index >= mNumberOfParameters) {
        QZ_ERROR("Parameter out of range Object Name: \"%s\" Parameter: %d", mObjectName,
                 int(method) - PARAMETER_BASE);
        return 0;
    }
    UWORD count = 0;
    for (sInformEntry* entry = mInformLists[index]; entry; entry = entry->mNext)
        ++count;
    return count;
}

// The payload, not the message header, names the subscriber, so a third object can set up the
// link. Words at bytes 0, 2, 4 and 6 give the connection, handle, destination method and source
// method; bytes 8 and 9 are the datagram and send-now flags. The checks all come before the first
// change, so a refused link leaves no trace at either end.
void cNetObject::AddObjectToInformList(cQZNetMessage* message)
{
    if (!message->RequireLength(LINK_PAYLOAD_LENGTH, mObjectName))
        return;
    const UWORD connectionId = message->GetDataBufferUWORD(0);
    const UWORD handle = message->GetDataBufferUWORD(2);
    const UWORD destinationMethod = message->GetDataBufferUWORD(4);
    const UWORD sourceMethod = message->GetDataBufferUWORD(6);
    const UBYTE datagram = message->GetDataBufferUBYTE(8);
    const UBYTE sendNow = message->GetDataBufferUBYTE(9);

    const UWORD index = static_cast<UWORD>(sourceMethod - PARAMETER_BASE);
    if (sourceMethod < PARAMETER_BASE || index >= mNumberOfParameters) {
        QZ_ERROR("Add Parameter out of range Object Name: \"%s\" Parameter: %d, mNumberOfParameters: %d",
                 mObjectName, int(sourceMethod) - PARAMETER_BASE, mNumberOfParameters);
        QZ_ERROR("ConnectionId: %d, Handle: %d, DestinationMethod: %d, SourceMethod: %d", connectionId,
                 handle, destinationMethod, sourceMethod);
        return;
    }
    // A repeated link is dropped without a message, which keeps the subscriber's reference count
    // equal to the number of entries. The datagram flag isn't compared, so the first link's choice
    // stands, and a repeat brings no new sync. The same walk counts the entries for the limit
    // below.
    UWORD length = 0;
    for (sInformEntry* entry = mInformLists[index]; entry; entry = entry->mNext) {
        if (entry->mConnectionId == connectionId && entry->mHandle == handle &&
            entry->mDestinationMethod == destinationMethod)
            return;
        ++length;
    }
    if (length >= kMaxInformListLength) {
        QZ_ERROR("Inform list full, link refused, Object Name: \"%s\" Parameter: %d, Entries: %d, "
                 "ConnectionId: %d, Handle: %d, DestinationMethod: %d",
                 mObjectName, int(index), int(length), connectionId, handle, destinationMethod);
        return;
    }
    mInformLists[index] = NewInformEntry(connectionId, handle, destinationMethod, datagram, mInformLists[index]);
    IndexSubscription(connectionId, handle, index);
    InformListChanged(index);

    // The subscriber counts one reference per inform entry: linked to two of this object's
    // parameters, it holds a count of 2. RemoveObjectFromInformList sends the matching decrement.
    mSystemMessage.mConnectionId = connectionId;
    mSystemMessage.mDestination = handle;
    mSystemMessage.mMethod = M_OBJECT_ADD_TO_DELETE_LIST;
    mSystemMessage.SetLength(0);
    SendSystemMessage();

    // Comes last, when the entry is in place and the subscriber has been sent its delete-list
    // message.
    if (sendNow)
        UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
}

void cNetObject::RemoveObjectFromInformList(cQZNetMessage* message)
{
    // Only the four words that identify the link are needed; the two flag bytes of the add message
    // are not read.
    if (!message->RequireLength(8, mObjectName))
        return;
    const UWORD connectionId = message->GetDataBufferUWORD(0);
    const UWORD handle = message->GetDataBufferUWORD(2);
    const UWORD destinationMethod = message->GetDataBufferUWORD(4);
    const UWORD sourceMethod = message->GetDataBufferUWORD(6);

    const UWORD index = static_cast<UWORD>(sourceMethod - PARAMETER_BASE);
    if (sourceMethod < PARAMETER_BASE || index >= mNumberOfParameters) {
        QZ_ERROR("Remove Parameter out of range Object Name: \"%s\" Parameter: %d, mNumberOfParameters: %d",
                 mObjectName, int(sourceMethod) - PARAMETER_BASE, mNumberOfParameters);
        QZ_ERROR("ConnectionId: %d, Handle: %d, Method: %d", connectionId, handle, destinationMethod);
        return;
    }
    // Walks by the address of the pointer that leads to each entry, so unlinking the head and
    // unlinking a later entry are the same assignment. Stopping at the first match is enough,
    // because adding refuses duplicates. A link that isn't found is ignored.
    sInformEntry** link = &mInformLists[index];
    while (*link) {
        sInformEntry* entry = *link;
        if (entry->mConnectionId == connectionId && entry->mHandle == handle &&
            entry->mDestinationMethod == destinationMethod) {
            *link = entry->mNext;
            FreeInformEntry(entry);
            UnindexSubscription(connectionId, handle, index);
            InformListChanged(index);
            mSystemMessage.mConnectionId = connectionId;
            mSystemMessage.mDestination = handle;
            mSystemMessage.mMethod = M_OBJECT_REMOVE_FROM_DELETE_LIST;
            mSystemMessage.SetLength(0);
            SendSystemMessage();
            return;
        }
        link = &entry->mNext;
    }
}

// Looks for the object that informs this one, not for a subscriber. The result is owned by the
// delete list and is null when no link from that object is recorded.
cNetObject::sDeleteEntry* cNetObject::FindDeleteEntry(UWORD connectionId, UWORD handle) const
{
    if (!mSubscriberIndex)
        return nullptr;
    auto found = mSubscriberIndex->mDeleteEntries.find(sSubscriberIndex::Key(connectionId, handle));
    return found == mSubscriberIndex->mDeleteEntries.end() ? nullptr : found->second;
}

// Unlinks in constant time through mPrevious, which is null only for the head. The entry is freed
// here, so the caller must read its mNext beforehand.
void cNetObject::RemoveDeleteEntry(sDeleteEntry* entry)
{
    if (entry->mPrevious)
        entry->mPrevious->mNext = entry->mNext;
    else
        mDeleteList = entry->mNext;
    if (entry->mNext)
        entry->mNext->mPrevious = entry->mPrevious;
    // The key is built from the entry's own fields, so this has to happen before the delete.
    if (mSubscriberIndex)
        mSubscriberIndex->mDeleteEntries.erase(sSubscriberIndex::Key(entry->mConnectionId, entry->mHandle));
    delete entry;
}

// Here the message header names the other object: the source that has just added this one to an
// inform list. Its first link creates an entry with a count of 1, and each further link only
// raises the count.
void cNetObject::AddObjectToDeleteList(cQZNetMessage* message)
{
    if (sDeleteEntry* entry = FindDeleteEntry(message->mConnectionId, message->mSource)) {
        ++entry->mRefCount;
        return;
    }
    if (!mSubscriberIndex)
        mSubscriberIndex = new sSubscriberIndex;
    // The new entry becomes the head. The old head must point back to it, or a later
    // RemoveDeleteEntry on the old head would take the wrong branch and lose the new one.
    sDeleteEntry* entry = new sDeleteEntry{message->mConnectionId, message->mSource, 1, mDeleteList, nullptr};
    if (mDeleteList)
        mDeleteList->mPrevious = entry;
    mDeleteList = entry;
    mSubscriberIndex->mDeleteEntries[sSubscriberIndex::Key(entry->mConnectionId, entry->mHandle)] = entry;
}

// The entry survives while other links from the same source remain: a count of 2 drops to 1, and
// the next decrement removes it. A decrement without an entry is ignored.
void cNetObject::DecrementDeleteListRefCount(cQZNetMessage* message)
{
    sDeleteEntry* entry = FindDeleteEntry(message->mConnectionId, message->mSource);
    if (!entry)
        return;
    if (entry->mRefCount <= 1)
        RemoveDeleteEntry(entry);
    else
        --entry->mRefCount;
}

// Clears both roles the deleted object may have had, as a subscriber on the inform lists and as a
// source on the delete list. Nothing is sent back, since the other end no longer exists.
void cNetObject::ObjectDeleted(cQZNetMessage* message)
{
    const UWORD connectionId = message->mConnectionId;
    const UWORD handle = message->mSource;
    std::vector<UWORD> parameters;
    if (mSubscriberIndex) {
        auto it = mSubscriberIndex->mParameters.find(sSubscriberIndex::Key(connectionId, handle));
        if (it != mSubscriberIndex->mParameters.end()) {
            // The whole record is taken at once because all of this subscriber's entries are about
            // to go; UnindexSubscription is not needed for each of them.
            parameters = std::move(it->second);
            mSubscriberIndex->mParameters.erase(it);
        }
    }
    // Parameters are recorded once per entry, but one walk removes all the matches on a list.
    // Reducing {5, 3, 3} to {3, 5} visits each list once and gives at most one InformListChanged
    // call per parameter.
    std::sort(parameters.begin(), parameters.end());
    parameters.erase(std::unique(parameters.begin(), parameters.end()), parameters.end());
    for (UWORD p : parameters) {
        if (p >= mNumberOfParameters)
            continue;
        sInformEntry** link = &mInformLists[p];
        bool removed = false;
        while (*link) {
            sInformEntry* entry = *link;
            if (entry->mConnectionId == connectionId && entry->mHandle == handle) {
                *link = entry->mNext;
                FreeInformEntry(entry);
                removed = true;
            } else {
                link = &entry->mNext;
            }
        }
        if (removed)
            InformListChanged(p);
    }
    if (sDeleteEntry* entry = FindDeleteEntry(connectionId, handle))
        RemoveDeleteEntry(entry);
}

// Passes a change to every subscriber of the parameter except the one it came from. The message
// may be mInformMessage itself, which is then used as the scratch copy without copying it.
void cNetObject::InformSubscribers(const cQZNetMessage& message)
{
    const UWORD index = static_cast<UWORD>(message.mMethod - PARAMETER_BASE);
    // A method below PARAMETER_BASE wraps to a large index here too. After Unregister the count is
    // 0, so the null list array is not touched.
    if (index >= mNumberOfParameters || !mInformLists[index])
        return;
    // Local subscribers get the data copied once, straight into the queue;
    // the scratch copy is made only for a peer's connection.
    bool copied = &message == &mInformMessage;
    if (copied)
        mInformMessage.mSource = mHandle;
    // Read before the loop because SendInformMessageTo rewrites the header of mInformMessage,
    // which may be this very message.
    const UWORD fromHandle = message.mSource, fromConnection = message.mConnectionId;
    for (sInformEntry* entry = mInformLists[index]; entry; entry = entry->mNext) {
        // Skipping the sender stops an echo: when two objects are linked both ways, a change
        // received from one is not returned to it. Both fields must match, since handles on
        // different connections can be equal.
        if (entry->mHandle == fromHandle && entry->mConnectionId == fromConnection)
            continue;
        // Connection 0 is local. The router is given the destination, source and method
        // separately, so the message needs no change for each subscriber.
        if (entry->mConnectionId == 0 && gRegistryRouter) {
            gRegistryRouter->PostLocalMessageTo(message, entry->mHandle, mHandle, entry->mDestinationMethod);
            continue;
        }
        // The bytes are copied at most once per call; for further remote subscribers only the
        // header changes.
        if (!copied) {
            mInformMessage = message;
            copied = true;
        }
        // The copy brought along the original sender's handle, but subscribers must see this
        // object as the source.
        mInformMessage.mSource = mHandle;
        SendInformMessageTo(*entry);
    }
}

void cNetObject::SendInformMessageTo(const sInformEntry& entry)
{
    mInformMessage.mConnectionId = entry.mConnectionId;
    mInformMessage.mDestination = entry.mHandle;
    mInformMessage.mMethod = entry.mDestinationMethod;
    if (entry.mDatagram)
        SyscallSendDatagramMessage(mInformMessage);
    else
        SyscallSendMessage(mInformMessage);
}

// Drops each link to or from the lost connection. No messages are sent for them, as the peers
// can't be reached any more.
void cNetObject::ConnectionTerminated(UWORD connectionId)
{
    if (mSubscriberIndex) {
        auto& index = mSubscriberIndex->mParameters;
        // The high half of the key is the connection id, so 0x00020030 >> 16 = 2 belongs to
        // connection 2. Erasing returns the next iterator, which keeps the walk valid.
        for (auto it = index.begin(); it != index.end();)
            it = (it->first >> 16) == connectionId ? index.erase(it) : std::next(it);
    }
    for (UWORD p = 0; p < mNumberOfParameters; ++p) {
        sInformEntry** link = &mInformLists[p];
        bool removed = false;
        while (*link) {
            sInformEntry* entry = *link;
            if (entry->mConnectionId == connectionId) {
                *link = entry->mNext;
                FreeInformEntry(entry);
                removed = true;
            } else {
                link = &entry->mNext;
            }
        }
        if (removed)
            InformListChanged(p);
    }
    for (sDeleteEntry* entry = mDeleteList; entry;) {
        // Read first, because RemoveDeleteEntry frees the entry.
        sDeleteEntry* next = entry->mNext;
        if (entry->mConnectionId == connectionId)
            RemoveDeleteEntry(entry);
        entry = next;
    }
}

UWORD cNetObject::GetDeleteListRefCount(UWORD connectionId, UWORD handle) const
{
    const sDeleteEntry* entry = FindDeleteEntry(connectionId, handle);
    return entry ? entry->mRefCount : 0;
}

// Counts source objects, not links: a source linked three times adds one here and has a reference
// count of 3.
int cNetObject::GetDeleteListSize() const
{
    int count = 0;
    for (sDeleteEntry* entry = mDeleteList; entry; entry = entry->mNext)
        ++count;
    return count;
}

// Reuses mSystemMessage, so anything a caller had prepared in it is overwritten.
void cNetObject::SendBytes(UWORD connectionId, UWORD handle, UWORD method, const void* bytes, UWORD length)
{
    mSystemMessage.mConnectionId = connectionId;
    mSystemMessage.mDestination = handle;
    mSystemMessage.mSource = mHandle;
    mSystemMessage.mMethod = method;
    mSystemMessage.SetData(bytes, length);
    SendSystemMessage();
}

void cNetObject::InformBytes(UWORD method, const void* bytes, UWORD length)
{
    cQZNetMessage message(length);
    message.SetData(bytes, length);
    // InformSubscribers skips an entry that matches both source and connection. With this
    // connection id and the object's own handle, subscribers on other connection ids, local ones
    // included, all receive the bytes.
    message.mConnectionId = 0xFFFF;
    message.mDestination = 0xFFFF;
    message.mSource = mHandle;
    message.mMethod = method;
    InformOtherObjects(message);
}
