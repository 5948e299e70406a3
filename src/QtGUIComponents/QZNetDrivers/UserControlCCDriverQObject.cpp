/*
 * Joins the drivers to a value interpreter, so that what the control or the network sets also
 * reaches the listeners of the interpreted value. The two linear drivers hand on the value at each
 * read and each write. The fader-law driver works from a signal instead: PositionChanged raises a
 * flag, SyncControl turns the control's position into a fader step, and InternalValueChanged
 * places the control and hands on the gain. Given a manager, a driver also sets up its external
 * control parameters, using the name of its audio object.
 */
#include "QtGUIComponents/QZNetDrivers/UserControlCCDriverQObject.h"

#include "QtGUIComponents/Widgets/UserControl.h"

#include <cmath>

cUserControlCCDriverQObject::cUserControlCCDriverQObject(const cQZCCFormat* format, cUserControl* control,
                                                         const char* name, UWORD lower, UWORD upper,
                                                         bool minimumIsOff, cExternalControllerManagerBase* manager)
    : cQZCCValueInterpreterQObject(lower, format, control),
      cUserControlCCDriver(control, name, lower, upper, minimumIsOff)
{
    if (manager)
        SetExternalControllerParams(control, mAudioObject->GetObjectName(), manager, 0x1000, 0x1002,
                                    cExternalControllerManagerBase::CONTINUOUS_CONTROL);
}

cUserControlCCDriverQObject::~cUserControlCCDriverQObject()
{
    // Repeated by the base destructor, but needed here as well: once this body ends, virtual calls
    // no longer reach the overrides of this class and the object is partly gone, so ticks and net
    // object must stop first.
    mTickMarker.Stop();
    DestroyAudioObject();
}

UWORD cUserControlCCDriverQObject::ReadControllerValue()
{
    const UWORD value = cUserControlCCDriver::ReadControllerValue();
    EmitInterpretedValue(value);
    return value;
}

void cUserControlCCDriverQObject::WriteControllerValue(UWORD value)
{
    // MoveControl is called directly because its result is needed: the interpreter gets the value
    // as limited to the range, or 0 for off, rather than the raw one that arrived.
    EmitInterpretedValue(UserControlLinearMapping::MoveControl(mUserControl, *this, value));
}

cUserControlCCDeltaDriverQObject::cUserControlCCDeltaDriverQObject(const cQZCCFormat* format, cUserControl* control,
                                                                   const char* name, UWORD lower, UWORD upper,
                                                                   bool minimumIsOff,
                                                                   cExternalControllerManagerBase* manager)
    : cQZCCValueInterpreterQObject(lower, format, control),
      cUserControlCCDeltaDriver(control, name, lower, upper, minimumIsOff)
{
    if (manager)
        SetExternalControllerParams(control, mAudioObject->GetObjectName(), manager, 0x1004, 0,
                                    cExternalControllerManagerBase::DELTA_CONTROL);
}

cUserControlCCDeltaDriverQObject::~cUserControlCCDeltaDriverQObject()
{
    mTickMarker.Stop();
    DestroyAudioObject();
}

// The step logic of the base class reads and writes through these virtual methods, so values
// reached by relative steps are interpreted too.
UWORD cUserControlCCDeltaDriverQObject::ReadControllerValue()
{
    const UWORD value = cUserControlCCDeltaDriver::ReadControllerValue();
    EmitInterpretedValue(value);
    return value;
}

void cUserControlCCDeltaDriverQObject::WriteControllerValue(UWORD value)
{
    EmitInterpretedValue(UserControlLinearMapping::MoveControl(mUserControl, *this, value));
}

cUserControlNonLinearCCDriverQObject::cUserControlNonLinearCCDriverQObject(const cQZCCFormat* format,
                                                                           cUserControl* control, const char* name,
                                                                           const cFaderLookup* lookup,
                                                                           cExternalControllerManagerBase* manager)
    : cQZCCValueInterpreterQObject(lookup->GetGain(0), format, control), cNonLinearContCntrDriver(name, lookup),
      mUserControl(control), mPositionChangedPending(false)
{
    mUserControl->setObjectName(QString::fromUtf8(name));
    if (manager)
        SetExternalControllerParams(control, mAudioObject->GetObjectName(), manager,
                                    cNonLinearContCntrNetObject::M_LINEAR_VALUE,
                                    cNonLinearContCntrNetObject::M_LINEAR_RANGE,
                                    cExternalControllerManagerBase::CONTINUOUS_CONTROL);
    connect(control, &cUserControl::PositionChanged, this, &cUserControlNonLinearCCDriverQObject::PositionChanged);
}

cUserControlNonLinearCCDriverQObject::~cUserControlNonLinearCCDriverQObject()
{
    DestroyAudioObject();
}

float cUserControlNonLinearCCDriverQObject::CalculatePosition(UWORD linear) const
{
    return float(linear - mLinearMinimum) / float(mLinearMaximum - mLinearMinimum);
}

void cUserControlNonLinearCCDriverQObject::PositionChanged(float position)
{
    // A position that is exactly the one of the current step needs no work; this is how a move
    // made by UpdateToPos is told from a user's.
    if (position != CalculatePosition(mLinearValue))
        mPositionChangedPending.store(true, std::memory_order_relaxed);
}

void cUserControlNonLinearCCDriverQObject::SyncControl()
{
    // The flag is cleared before the position is read, so a move that comes in later raises it
    // again and is taken at the next tick. It carries no data itself; the position comes from the
    // control.
    if (!mPositionChangedPending.exchange(false, std::memory_order_relaxed))
        return;
    const float position = mUserControl->GetPosition();
    // Rounds to the nearest fader step: with steps 0 to 100, position 0.504 gives 50.4 and so step
    // 50. If 50 is already current, the control goes back to 0.5.
    const UWORD linear =
        UWORD(mLinearMinimum + UWORD(std::trunc(double(float(mLinearMaximum - mLinearMinimum) * position) + 0.5)));
    if (RangeLimitLinearValue(linear) == mLinearValue) {
        // Moved within the current step: back onto the step it stands for.
        mUserControl->UpdateToPos(CalculatePosition(mLinearValue));
        return;
    }
    SyncLinearValue(linear);
}

UWORD cUserControlNonLinearCCDriverQObject::InternalValueChanged()
{
    const UWORD linear = mLinearValue;
    mUserControl->UpdateToPos(CalculatePosition(linear));
    // Listeners get the gain code, while the caller gets the linear step that the control was
    // placed at.
    EmitInterpretedValue(mGainValue);
    return linear;
}
