#pragma once
// A rotary driver for tests, over any delta driver base: the device value is
// set by the test, each tick reads the next queued delta (0 when none), and
// deltas written from the network are recorded.
#include "Common/Qt/QZTypes.h"

#include <deque>
#include <utility>
#include <vector>

template <class tDeltaDriverBase>
class cQueuedDeltaDriver : public tDeltaDriverBase
{
public:
    template <class... tArgs>
    explicit cQueuedDeltaDriver(tArgs&&... args) : tDeltaDriverBase(std::forward<tArgs>(args)...)
    {
    }

    UBYTE ReadControllerTouched() override { return 0; }
    UWORD ReadControllerValue() override { return mDevice; }
    void WriteControllerValue(UWORD value) override { mDevice = value; }
    SWORD ReadControllerDelta() override
    {
        if (mDeltas.empty())
            return 0;
        const SWORD delta = mDeltas.front();
        mDeltas.pop_front();
        return delta;
    }
    void WriteControllerDelta(SWORD delta) override { mDeltaWrites.push_back(delta); }

    UWORD mDevice = 0;
    std::deque<SWORD> mDeltas;
    std::vector<SWORD> mDeltaWrites;
};
