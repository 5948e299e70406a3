#pragma once
// Where a control tells the one driver watching it that what the driver reads
// (a position, a touched state, a switch state) was stored again, so that
// the driver's net object is ticked only after a change instead of reading
// the control on every tick. Told on the thread that stored the change; the
// watcher hears of the control's end before the control is gone.
#include <atomic>

class cControlWatcher
{
public:
    // Something the driver reads was stored; may be unchanged.
    virtual void ControlChanged() = 0;
    // The control is being destroyed: it tells nothing from now on.
    virtual void ControlGone() = 0;

protected:
    ~cControlWatcher() = default;
};

class cControlWatchPoint
{
public:
    cControlWatchPoint() = default;
    ~cControlWatchPoint()
    {
        if (cControlWatcher* watcher = mWatcher.exchange(nullptr, std::memory_order_acq_rel))
            watcher->ControlGone();
    }

    // False when another watcher has it: that one keeps it.
    bool Attach(cControlWatcher* watcher)
    {
        cControlWatcher* none = nullptr;
        return watcher && mWatcher.compare_exchange_strong(none, watcher, std::memory_order_acq_rel);
    }
    // Only the watcher attached lets go.
    void Detach(cControlWatcher* watcher)
    {
        mWatcher.compare_exchange_strong(watcher, nullptr, std::memory_order_acq_rel);
    }
    void Notify() const
    {
        if (cControlWatcher* watcher = mWatcher.load(std::memory_order_acquire))
            watcher->ControlChanged();
    }

private:
    std::atomic<cControlWatcher*> mWatcher{nullptr};

    cControlWatchPoint(const cControlWatchPoint&) = delete;
    cControlWatchPoint& operator=(const cControlWatchPoint&) = delete;
};
