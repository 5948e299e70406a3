/*
 * Turns a path into a connection and a handle, one search at a time. SeekObject stores the path
 * and either posts itself a reply built from the cache or sends a find request to the registry.
 * Both answers come back through EntrypointMessage, which ends the search and calls FoundObject.
 * mSeekPending and mSeekPath carry the search from one half to the other.
 */
#include "QZNet/Core/SeekObject.h"

#include "Common/Qt/DebugTrace.h"
#include "QZNet/Core/ObjectHandleCache.h"
#include "QZNet/Core/QZNetMethods.h"
#include "QZNet/Core/QZString.h"
#include "QZNet/Core/RegistryRouter.h"
#include "QZNet/Core/Syscall.h"

#include <cstring>

cSeekObject::cSeekObject(const char* name, int numberOfParameters, bool scanned, UWORD cacheSize)
    : cNetObject(name, static_cast<UWORD>(numberOfParameters), scanned, false),
      mHandleCache(cacheSize ? new cObjectHandleCache(cacheSize) : nullptr), mSeekPending(false),
      mCacheSize(cacheSize)
{
    mSeekPath[0] = '\0';
}

cSeekObject::~cSeekObject()
{
    delete mHandleCache;
}

bool cSeekObject::SeekObject(const char* path)
{
    // The pending search keeps its path; the new one is dropped, not queued.
    if (mSeekPending)
        return true;
    strlcpy(mSeekPath, path, kPathSize);
    UWORD connectionId = 0xFFFF;
    UWORD handle = 0xFFFF;
    if (mHandleCache && mHandleCache->TryCacheFind(mSeekPath, connectionId, handle)) {
        mCachedReply.mConnectionId = connectionId;
        mCachedReply.mDestination = mHandle;
        mCachedReply.mSource = REGISTRY_HANDLE;
        mCachedReply.mMethod = M_REPLY_OK;
        // The third byte marks the reply as coming from the cache: EntrypointMessage adds only
        // replies of length 2, so this one is not stored again.
        mCachedReply.SetLength(3);
        mCachedReply.SetDataBufferUWORD(handle, 0);
        mCachedReply.SetDataBufferUBYTE(0, 2);
        mSeekPending = true;
        if (gRegistryRouter)
            gRegistryRouter->PostLocalMessage(mCachedReply);
        return false;
    }
    mSeekPending = true;
    SendFindRequest(mSeekPath);
    return false;
}

void cSeekObject::SendFindRequest(const char* path)
{
    mSystemMessage.mConnectionId = LOCAL_CONNECTION;
    mSystemMessage.mDestination = REGISTRY_HANDLE;
    mSystemMessage.mMethod = M_REG_FIND_OBJECT;
    const size_t length = strlen(path);
    // One more for the terminating zero: "abc" takes 4 bytes.
    mSystemMessage.SetLength(static_cast<UWORD>(length + 1));
    mSystemMessage.SetDataBufferString(path, 0);
    SendSystemMessage();
}

void cSeekObject::FindObject(const char* path)
{
    SendFindRequest(path);
}

void cSeekObject::ClearObjectCache()
{
    if (mHandleCache)
        mHandleCache->ClearObjectCache();
}

void cSeekObject::EntrypointMessage(cQZNetMessage& message)
{
    switch (message.mMethod) {
    case M_REPLY_OK: {
        if (!mSeekPending)
            return;
        // Cleared before FoundObject, so that its implementation can start the next search. Doing
        // so overwrites mSeekPath, the very buffer its path argument points to.
        mSeekPending = false;
        if (!message.RequireLength(2, mObjectName)) {
            // A reply without a handle answers nothing: report not found rather than wait forever.
            FoundObject(mSeekPath, 0xFFFF, 0xFFFF);
            return;
        }
        const UWORD handle = message.GetDataBufferUWORD(0);
        if (mHandleCache && message.GetLength() == 2)
            mHandleCache->AddObjectToCache(mSeekPath, message.mConnectionId, handle);
        FoundObject(mSeekPath, message.mConnectionId, handle);
        break;
    }
    case M_REPLY_FAIL:
        if (!mSeekPending)
            return;
        mSeekPending = false;
        FoundObject(mSeekPath, 0xFFFF, 0xFFFF);
        break;
    default:
        cNetObject::EntrypointMessage(message);
        break;
    }
}

void cSeekObject::ConnectionTerminated(UWORD connectionId)
{
    cNetObject::ConnectionTerminated(connectionId);
    // The cache is cleared as a whole, whichever connection ended; a pending search stays pending.
    ClearObjectCache();
}
