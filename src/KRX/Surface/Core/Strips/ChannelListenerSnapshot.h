#pragma once
// The listeners of a strip control as they stood when a broadcast began. A
// listener being updated may disconnect itself or another, or connect one,
// which changes the list: the broadcast still reaches exactly the listeners
// listed at its start, in their order, and none connected since. A strip
// shows on a few surfaces at most, so the copy stays inside the object, on
// the broadcaster's stack; only a longer list is copied to the heap.
#include <algorithm>
#include <cstddef>
#include <memory>
#include <vector>

class cChannelListener;

class cChannelListenerSnapshot
{
public:
    explicit cChannelListenerSnapshot(const std::vector<cChannelListener*>& listeners) : mSize(listeners.size())
    {
        if (mSize > kInlineListeners) {
            mHeap.reset(new cChannelListener*[mSize]);
            mData = mHeap.get();
        }
        std::copy(listeners.begin(), listeners.end(), mData);
    }
    cChannelListenerSnapshot(const cChannelListenerSnapshot&) = delete;
    cChannelListenerSnapshot& operator=(const cChannelListenerSnapshot&) = delete;

    cChannelListener* const* begin() const { return mData; }
    cChannelListener* const* end() const { return mData + mSize; }
    size_t size() const { return mSize; }

    static constexpr size_t kInlineListeners = 8;

private:
    size_t mSize;
    cChannelListener* mInline[kInlineListeners];
    std::unique_ptr<cChannelListener*[]> mHeap;
    cChannelListener** mData = mInline;
};
