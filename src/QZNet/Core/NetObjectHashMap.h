#pragma once
// Name -> object map of the registry. Entries point at the object's own name,
// so an object must leave the map before its name goes away.
#include "Common/Qt/QZTypes.h"

#include <vector>

class cNetObject;

class cNetObjectHashMap
{
public:
    static constexpr UINT kInitialBuckets = 800;

    cNetObjectHashMap();
    ~cNetObjectHashMap();

    // Adds the name; false when the name is already there (the map is unchanged).
    bool Insert(const char* name, cNetObject* object);
    cNetObject* Find(const char* name) const;
    // Removes the entry that refers to this object; false when there is none.
    bool Remove(cNetObject* object, const char* name);

    UINT GetBucketCount() const { return static_cast<UINT>(mBuckets.size()); }
    UINT GetCount() const { return mCount; }
    UINT GetThreshold() const { return mThreshold; }

    static ULONG Hash(const char* name);

private:
    // The name's hash is kept beside it: growing places every entry again
    // without reading its name, and a lookup compares names only where the
    // hashes match.
    struct sEntry {
        const char* mName;
        cNetObject* mObject;
        sEntry* mNext;
        ULONG mHash;
    };
    sEntry* FindEntry(const char* name, ULONG hash) const;
    void AppendToChain(sEntry* entry);
    void Grow();

    std::vector<sEntry*> mBuckets;
    UINT mCount = 0;
    UINT mThreshold;
};
