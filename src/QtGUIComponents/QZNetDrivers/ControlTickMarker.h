#pragma once
// Lets a driver's net object be ticked only when the control the driver
// reads tells of a change, instead of reading the control on every tick.
// The driver stops it before its net object is destroyed; a control that
// already has a watcher leaves the object polled as before.
#include "QtGUIComponents/Widgets/ControlWatchPoint.h"

#include <atomic>

class cNetObject;

class cControlTickMarker : public cControlWatcher
{
public:
    cControlTickMarker() = default;
    ~cControlTickMarker() { Stop(); }

    // From now on the object is ticked only when marked: by the control's
    // changes, and by the driver's own (MarkChanged). False when the control
    // has another watcher.
    bool Start(cControlWatchPoint& point, cNetObject* object);
    // Lets go of the control; safe to call again.
    void Stop();
    bool IsWatching() const { return mPoint.load(std::memory_order_acquire) != nullptr; }

    void ControlChanged() override;
    void ControlGone() override;

private:
    std::atomic<cControlWatchPoint*> mPoint{nullptr};
    std::atomic<cNetObject*> mObject{nullptr};

    cControlTickMarker(const cControlTickMarker&) = delete;
    cControlTickMarker& operator=(const cControlTickMarker&) = delete;
};
