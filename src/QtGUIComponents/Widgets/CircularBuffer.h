#pragma once
// A fixed-capacity ring that overwrites its oldest entry when full. Empty, the
// oldest index is 1 and the newest 0, so the first value lands in slot 1;
// readers walk from the oldest index for Size() values.
#include <vector>

template <typename T>
class circular_buffer
{
public:
    explicit circular_buffer(unsigned capacity = 1) : mStorage(capacity), mOldest(capacity > 1 ? 1 : 0) {}

    unsigned Capacity() const { return unsigned(mStorage.size()); }
    unsigned Size() const { return mCount; }
    bool Empty() const { return mCount == 0; }

    void PushBack(const T& value)
    {
        if (mStorage.empty())
            return;
        const unsigned capacity = Capacity();
        mNewest = mNewest + 1 >= capacity ? 0 : mNewest + 1;
        mStorage[mNewest] = value;
        if (mCount == capacity)
            mOldest = mOldest + 1 >= capacity ? 0 : mOldest + 1;
        else
            ++mCount;
    }
    // Where the next PushBack writes; none for a ring of no capacity.
    const T* NextSlot() const
    {
        if (mStorage.empty())
            return nullptr;
        return &mStorage[mNewest + 1 >= Capacity() ? 0 : mNewest + 1];
    }
    // Value i counted from the oldest.
    const T& At(unsigned i) const { return mStorage[(mOldest + i) % Capacity()]; }
    // Value i counted back from the newest (0 is the newest).
    const T& FromNewest(unsigned i) const { return At(mCount - 1 - i); }
    void Clear()
    {
        mCount = 0;
        mNewest = 0;
        mOldest = Capacity() > 1 ? 1 : 0;
    }

private:
    std::vector<T> mStorage;
    unsigned mOldest;
    unsigned mNewest = 0;
    unsigned mCount = 0;
};
