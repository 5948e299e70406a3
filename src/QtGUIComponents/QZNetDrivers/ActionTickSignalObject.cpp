/*
 * Runs the parent's call on the tick after a request.
 */
#include "QtGUIComponents/QZNetDrivers/ActionTickSignalObject.h"

cActionTickSignalObject::cActionTickSignalObject(const char* name, cActionTickSignalParent* parent)
    : cNetObject(name, 0, true, false), mParent(parent), mCallRequested(false)
{
}

cActionTickSignalObject::~cActionTickSignalObject()
{
    Unregister();
}

void cActionTickSignalObject::ActionTick()
{
    // Cleared before the call, so a request made during it counts for the next tick.
    if (mCallRequested.exchange(false, std::memory_order_relaxed) && mParent)
        mParent->ActionTickCall();
}
