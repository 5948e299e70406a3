#pragma once
// A ring of recent find answers (path -> connection id, handle).
#include "Common/Qt/QZTypes.h"

class cObjectHandleCache
{
public:
    static constexpr int kPathSize = 128;

    explicit cObjectHandleCache(UWORD size);
    ~cObjectHandleCache();
    cObjectHandleCache(const cObjectHandleCache&) = delete;
    cObjectHandleCache& operator=(const cObjectHandleCache&) = delete;

    void AddObjectToCache(const char* path, UWORD connectionId, UWORD handle);
    bool TryCacheFind(const char* path, UWORD& connectionId, UWORD& handle);
    void ClearObjectCache();

    UWORD GetSize() const { return mSize; }
    UWORD GetInsertPosition() const { return mInsertPosition; }
    int GetValidCount() const;

private:
    // A path's hash, compared before the path itself: a miss (every link to a
    // new object) would otherwise compare the whole ring's paths.
    static ULONG PathHash(const char* path);

    struct sEntry {
        char mPath[kPathSize];
        UWORD mConnectionId;
        UWORD mHandle;
        UBYTE mValid;
    };
    static constexpr UBYTE kValidMark = 10;

    UWORD mSize;
    sEntry* mEntries;
    // The entries' path hashes side by side: a miss reads a few cache lines
    // instead of one per entry.
    ULONG* mHashes;
    UWORD mInsertPosition = 0;
    UWORD mLastHit = 0;
};
