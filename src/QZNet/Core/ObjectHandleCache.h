#pragma once
// A ring of recent find answers (path -> connection id, handle).
#include "Common/Qt/QZTypes.h"

class cObjectHandleCache
{
public:
    static constexpr int kPathSize = 128;

    explicit cObjectHandleCache(UWORD size);
    ~cObjectHandleCache();

    void AddObjectToCache(const char* path, UWORD connectionId, UWORD handle);
    bool TryCacheFind(const char* path, UWORD& connectionId, UWORD& handle);
    void ClearObjectCache();

    UWORD GetSize() const { return mSize; }
    UWORD GetInsertPosition() const { return mInsertPosition; }
    int GetValidCount() const;

private:
    struct sEntry {
        char mPath[kPathSize];
        UWORD mConnectionId;
        UWORD mHandle;
        UBYTE mValid;
    };
    static constexpr UBYTE kValidMark = 10;

    UWORD mSize;
    sEntry* mEntries;
    UWORD mInsertPosition = 0;
    UWORD mLastHit = 0;
};
