/*
 * Remembers a fixed number of find answers and overwrites the oldest slot when the ring is full.
 * Adding stores the path, its hash and the answer at the insert position; a lookup scans the
 * hashes and compares paths where they match. A size of zero turns the cache off: nothing is
 * allocated, adds do nothing and lookups miss.
 */
#include "QZNet/Core/ObjectHandleCache.h"

#include "QZNet/Core/QZString.h"

#include <cstdint>
#include <cstring>

cObjectHandleCache::cObjectHandleCache(UWORD size)
    : mSize(size), mEntries(size ? new sEntry[size] : nullptr), mHashes(size ? new ULONG[size] : nullptr)
{
    for (UWORD i = 0; i < mSize; ++i) {
        mHashes[i] = 0;
        mEntries[i].mPath[0] = '\0';
        mEntries[i].mConnectionId = 0xFFFF;
        mEntries[i].mHandle = 0xFFFF;
        mEntries[i].mValid = 0;
    }
}

cObjectHandleCache::~cObjectHandleCache()
{
    delete[] mEntries;
    delete[] mHashes;
}

ULONG cObjectHandleCache::PathHash(const char* path)
{
    // Eight bytes a step: paths are tens of characters long, and a byte-wise
    // hash cost more than the comparisons it saves.
    const size_t length = strlen(path);
    uint64_t hash = 0x9E3779B97F4A7C15ull ^ length;
    size_t i = 0;
    for (; i + 8 <= length; i += 8) {
        uint64_t chunk;
        memcpy(&chunk, path + i, 8);
        hash = (hash ^ chunk) * 0xFF51AFD7ED558CCDull;
        // Multiplication carries upwards only, so this folds the high half back into the low bits
        // that the narrowed result keeps.
        hash ^= hash >> 32;
    }
    if (i < length) {
        // The last one to seven bytes are padded with zeros. A 20-character path takes two full
        // steps and then a chunk of four characters and four zeros.
        uint64_t chunk = 0;
        memcpy(&chunk, path + i, length - i);
        hash = (hash ^ chunk) * 0xFF51AFD7ED558CCDull;
        hash ^= hash >> 32;
    }
    return ULONG(hash);
}

void cObjectHandleCache::AddObjectToCache(const char* path, UWORD connectionId, UWORD handle)
{
    if (!mSize)
        return;
    sEntry& entry = mEntries[mInsertPosition];
    strlcpy(entry.mPath, path, kPathSize);
    // The hash of what is kept: a path cut at the entry's size is found by that cut.
    mHashes[mInsertPosition] = PathHash(entry.mPath);
    entry.mConnectionId = connectionId;
    entry.mHandle = handle;
    entry.mValid = kValidMark;
    mInsertPosition = static_cast<UWORD>((mInsertPosition + 1) % mSize);
}

bool cObjectHandleCache::TryCacheFind(const char* path, UWORD& connectionId, UWORD& handle)
{
    if (!mSize)
        return false;
    const ULONG hash = PathHash(path);
    // Starts at the last hit, so repeated lookups of one path end at once. With four slots and a
    // last hit at 2, the order is 2, 3, 0, 1. On a miss the output arguments stay untouched.
    UWORD index = mLastHit;
    for (UWORD n = 0; n < mSize; ++n) {
        const sEntry& entry = mEntries[index];
        if (mHashes[index] == hash && entry.mValid && strcmp(entry.mPath, path) == 0) {
            connectionId = entry.mConnectionId;
            handle = entry.mHandle;
            mLastHit = index;
            return true;
        }
        if (++index == mSize)
            index = 0;
    }
    return false;
}

void cObjectHandleCache::ClearObjectCache()
{
    // Paths, hashes and the insert position stay; the valid mark alone keeps a cleared entry from
    // matching.
    for (UWORD i = 0; i < mSize; ++i)
        mEntries[i].mValid = 0;
}

int cObjectHandleCache::GetValidCount() const
{
    int count = 0;
    for (UWORD i = 0; i < mSize; ++i)
        count += mEntries[i].mValid ? 1 : 0;
    return count;
}
