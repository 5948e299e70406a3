#pragma once
// The objects one registry scan (tick or tock) visits, in their order of
// addition. A removal finds its object's place at once and leaves a hole:
// taking thousands of objects down one by one, as closing a screen does,
// stays linear. Holes are closed once no walk is running and they are many.
// Not locked: the router calls it under its object lock.
#include <cstddef>
#include <unordered_map>
#include <vector>

class cNetObject;

class cNetObjectScanList
{
public:
    void Add(cNetObject* object);
    void Remove(const cNetObject* object);
    void Clear();
    bool Contains(const cNetObject* object) const { return mPlaces.count(object) != 0; }

    // Walks by index: objects added during the walk are visited in the same
    // pass, removed ones are skipped.
    template <class tVisit> void Walk(tVisit visit)
    {
        ++mWalking;
        for (size_t i = 0; i < mObjects.size(); ++i)
            if (cNetObject* object = mObjects[i])
                visit(object);
        if (--mWalking == 0)
            CompactIfSparse();
    }

    size_t Count() const { return mObjects.size() - mHoles; }
    // Places, holes included: what a walk goes through.
    size_t Places() const { return mObjects.size(); }

private:
    void CompactIfSparse();

    std::vector<cNetObject*> mObjects;
    std::unordered_map<const cNetObject*, size_t> mPlaces;
    size_t mHoles = 0;
    int mWalking = 0;
};
