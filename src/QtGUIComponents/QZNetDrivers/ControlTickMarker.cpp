#include "QtGUIComponents/QZNetDrivers/ControlTickMarker.h"

#include "QZNet/Core/NetObject.h"

bool cControlTickMarker::Start(cControlWatchPoint& point, cNetObject* object)
{
    if (!object || IsWatching() || !point.Attach(this))
        return false;
    mObject.store(object, std::memory_order_release);
    mPoint.store(&point, std::memory_order_release);
    // Marked once here for its first tick, which learns the control's state.
    object->TickOnlyWhenMarked();
    return true;
}

void cControlTickMarker::Stop()
{
    if (cControlWatchPoint* point = mPoint.exchange(nullptr, std::memory_order_acq_rel))
        point->Detach(this);
    mObject.store(nullptr, std::memory_order_release);
}

void cControlTickMarker::ControlChanged()
{
    if (cNetObject* object = mObject.load(std::memory_order_acquire))
        object->MarkForTick();
}

void cControlTickMarker::ControlGone()
{
    mPoint.store(nullptr, std::memory_order_release);
}
