#include "QtGUIComponents/QZNetDrivers/SwitchWidgetDriver.h"

#include "QtGUIComponents/Widgets/SwitchControl.h"

cSwitchWidgetDriver::cSwitchWidgetDriver(const char* name, cSwitchControl* control, QObject* parent)
    : QObject(parent), cSwitchBaseDriver(name), mControl(control)
{
    Init(name);
}

cSwitchWidgetDriver::cSwitchWidgetDriver(cSwitchControl* control, const char* name)
    : QObject(nullptr), cSwitchBaseDriver(name), mControl(control)
{
    Init(name);
}

void cSwitchWidgetDriver::Init(const char* name)
{
    // Pressed and StateChanged cross to the GUI thread queued.
    static const int kStateTypeId = qRegisterMetaType<UBYTE>("UBYTE");
    Q_UNUSED(kStateTypeId);
    if (mControl) {
        mControl->SetName(name);
        mTickMarker.Start(mControl->WatchPoint(), mAudioObject);
    } else if (mAudioObject) {
        // Its own state changes only by WriteSwitch and SetSwitchValue.
        mAudioObject->TickOnlyWhenMarked();
    }
}

cSwitchWidgetDriver::~cSwitchWidgetDriver()
{
    mTickMarker.Stop();
    DestroyAudioObject();
}

UBYTE cSwitchWidgetDriver::ReadSwitch()
{
    return mControl ? mControl->GetCurrentState() : mOwnState.load(std::memory_order_relaxed);
}

UBYTE cSwitchWidgetDriver::TakeSwitch()
{
    if (!mControl)
        return ReadSwitch();
    bool more = false;
    const UBYTE taken = mControl->TakeState(more);
    if (more)
        MarkChanged();
    return taken;
}

void cSwitchWidgetDriver::WriteSwitch(UBYTE state)
{
    bool changed = false;
    if (mControl) {
        changed = mControl->GetCurrentState() != state;
        mControl->SetState(state);
        // The network's own value is no change to tell it of.
        mControl->StateTaken(mControl->GetCurrentState());
    } else {
        changed = mOwnState.exchange(state, std::memory_order_relaxed) != state;
    }
    // Read back on the next tick, stored or not: a control or a derived
    // driver may read otherwise than it was written.
    MarkChanged();
    emit Pressed(state);
    if (changed)
        emit StateChanged(state);
}

void cSwitchWidgetDriver::SetSwitchValue(UBYTE state)
{
    if (mControl) {
        mControl->SetState(state);
        mControl->StateTaken(mControl->GetCurrentState());
    } else {
        mOwnState.store(state, std::memory_order_relaxed);
    }
    MarkChanged();
}
