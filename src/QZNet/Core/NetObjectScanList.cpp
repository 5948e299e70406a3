#include "QZNet/Core/NetObjectScanList.h"

void cNetObjectScanList::Add(cNetObject* object)
{
    if (!object || mPlaces.count(object))
        return;
    mPlaces.emplace(object, mObjects.size());
    mObjects.push_back(object);
}

void cNetObjectScanList::Remove(const cNetObject* object)
{
    auto found = mPlaces.find(object);
    if (found == mPlaces.end())
        return;
    mObjects[found->second] = nullptr;
    mPlaces.erase(found);
    ++mHoles;
    if (mWalking == 0)
        CompactIfSparse();
}

void cNetObjectScanList::Clear()
{
    mObjects.clear();
    mPlaces.clear();
    mHoles = 0;
}

void cNetObjectScanList::CompactIfSparse()
{
    // Closing the holes moves every object after the first: done once they
    // are half the list, so each removal costs a constant share of it.
    if (mHoles == 0 || mHoles * 2 < mObjects.size())
        return;
    size_t kept = 0;
    for (cNetObject* object : mObjects) {
        if (!object)
            continue;
        mPlaces[object] = kept;
        mObjects[kept++] = object;
    }
    mObjects.resize(kept);
    mHoles = 0;
}
