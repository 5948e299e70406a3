/*
 * Finds objects by name in a hash table with chained entries. Insert, Find and Remove hash the
 * name to choose a bucket, and Insert enlarges the table once the count passes three quarters of
 * the bucket number. The map owns its entries, but neither the objects nor the names they point
 * at.
 */
#include "QZNet/Core/NetObjectHashMap.h"

#include <cstring>

cNetObjectHashMap::cNetObjectHashMap()
    : mBuckets(kInitialBuckets, nullptr), mThreshold(static_cast<UINT>(kInitialBuckets * 0.75))
{
}

cNetObjectHashMap::~cNetObjectHashMap()
{
    for (sEntry* head : mBuckets) {
        while (head) {
            sEntry* next = head->mNext;
            delete head;
            head = next;
        }
    }
}

ULONG cNetObjectHashMap::Hash(const char* name)
{
    ULONG h = 0;
    // Unsigned arithmetic wraps on long names. "ab" gives 31 * 97 + 98 = 3105; a byte above 0x7F
    // counts as negative.
    for (const char* p = name; *p; ++p)
        h = 31u * h + static_cast<ULONG>(static_cast<SLONG>(static_cast<SBYTE>(*p)));
    return h;
}

void cNetObjectHashMap::AppendToChain(sEntry* entry)
{
    entry->mNext = nullptr;
    sEntry** link = &mBuckets[entry->mHash % mBuckets.size()];
    while (*link)
        link = &(*link)->mNext;
    *link = entry;
}

bool cNetObjectHashMap::Insert(const char* name, cNetObject* object)
{
    const ULONG hash = Hash(name);
    if (FindEntry(name, hash))
        return false;
    AppendToChain(new sEntry{name, object, nullptr, hash});
    ++mCount;
    if (mCount > mThreshold)
        Grow();
    return true;
}

cNetObjectHashMap::sEntry* cNetObjectHashMap::FindEntry(const char* name, ULONG hash) const
{
    for (sEntry* entry = mBuckets[hash % mBuckets.size()]; entry; entry = entry->mNext)
        if (entry->mHash == hash && strcmp(entry->mName, name) == 0)
            return entry;
    return nullptr;
}

cNetObject* cNetObjectHashMap::Find(const char* name) const
{
    const sEntry* entry = FindEntry(name, Hash(name));
    return entry ? entry->mObject : nullptr;
}

bool cNetObjectHashMap::Remove(cNetObject* object, const char* name)
{
    // The name picks the chain and the object pointer picks the entry in it, so the name must
    // still hash as it did at insertion.
    sEntry** link = &mBuckets[Hash(name) % mBuckets.size()];
    while (*link) {
        sEntry* entry = *link;
        if (entry->mObject == object) {
            *link = entry->mNext;
            delete entry;
            --mCount;
            return true;
        }
        link = &entry->mNext;
    }
    return false;
}

void cNetObjectHashMap::Grow()
{
    std::vector<sEntry*> old;
    old.swap(mBuckets);
    // Must come before the entries are placed again, since AppendToChain takes its modulus from
    // the new size. 800 buckets become 1601, and the threshold goes from 600 to 1200.
    mBuckets.assign(old.size() * 2 + 1, nullptr);
    for (sEntry* head : old) {
        while (head) {
            // Saved first because AppendToChain clears mNext.
            sEntry* next = head->mNext;
            AppendToChain(head);
            head = next;
        }
    }
    mThreshold = static_cast<UINT>(mBuckets.size() * 0.75);
}
