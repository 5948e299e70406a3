#pragma once
// A net object that finds the handle of another object from its path (a name,
// or host "/" name), one search at a time, optionally answered from a cache.
#include "QZNet/Core/NetObject.h"

class cObjectHandleCache;

class cSeekObject : public cNetObject
{
public:
    static constexpr int kPathSize = 128;

    cSeekObject(const char* name, int numberOfParameters, bool scanned, UWORD cacheSize);
    ~cSeekObject() override;

    void EntrypointMessage(cQZNetMessage& message) override;
    void ConnectionTerminated(UWORD connectionId) override;

    // Called once per started search; handle 0xFFFF means not found.
    virtual void FoundObject(const char* path, UWORD connectionId, UWORD handle) = 0;

    // Starts a search; true when refused because one is pending.
    bool SeekObject(const char* path);
    // Sends a find request with no bookkeeping.
    void FindObject(const char* path);
    void ClearObjectCache();

    bool IsSeekPending() const { return mSeekPending; }
    const char* GetSeekPath() const { return mSeekPath; }
    cObjectHandleCache* GetHandleCache() const { return mHandleCache; }

protected:
    void SendFindRequest(const char* path);

    cObjectHandleCache* mHandleCache;
    cQZNetMessage mCachedReply;
    char mSeekPath[kPathSize];
    bool mSeekPending;
    UWORD mCacheSize;
};
