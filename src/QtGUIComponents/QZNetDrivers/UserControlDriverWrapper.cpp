/*
 * Creates the driver that fits the control's type, owns it, and forwards links, posts and range
 * queries to it. The interpreter pointer and the linear or fader-law pointer refer to the same
 * object, and deletion goes through the interpreter. Creation and deletion happen under the
 * syscall poll lock, and the driver is removed when either the wrapper or its control goes away;
 * from then on, forwarded calls do nothing. The wrapper also follows the control's drags, so that
 * slots can ask whether a value comes from one, even if it arrives just after the release.
 */
#include "QtGUIComponents/QZNetDrivers/UserControlDriverWrapper.h"

#include "Common/Qt/DebugTrace.h"
#include "QZNet/Core/Syscall.h"
#include "QtGUIComponents/QZNetDrivers/UserControlCCDriverQObject.h"

cUserControlDriverWrapper::cUserControlDriverWrapper(const cQZCCFormat* format, cUserControl* control,
                                                     const char* name, UWORD lower, UWORD upper, bool minimumIsOff,
                                                     cExternalControllerManagerBase* manager,
                                                     eContinuousControllerType type)
    : QObject(control), mType(type), mLinearDriver(nullptr), mNonLinearDriver(nullptr), mValueInterpreter(nullptr)
{
    Init(format, control, name, lower, upper, minimumIsOff, nullptr, manager);
}

cUserControlDriverWrapper::cUserControlDriverWrapper(const cQZCCFormat* format, cUserControl* control,
                                                     const char* name, const cFaderLookup* lookup,
                                                     cExternalControllerManagerBase* manager)
    : QObject(control), mType(cUserControl::NON_LINEAR), mLinearDriver(nullptr), mNonLinearDriver(nullptr),
      mValueInterpreter(nullptr)
{
    // The fader-law driver takes its range from the lookup, so the limits passed here are not
    // used.
    Init(format, control, name, 0, 0, false, lookup, manager);
}

// Builds no driver: a derived class that first has to work out its range calls Init from its own
// constructor.
cUserControlDriverWrapper::cUserControlDriverWrapper(cUserControl* control, eContinuousControllerType type)
    : QObject(control), mType(type), mLinearDriver(nullptr), mNonLinearDriver(nullptr), mValueInterpreter(nullptr)
{
}

cUserControlDriverWrapper::~cUserControlDriverWrapper()
{
    DeleteDriver();
}

void cUserControlDriverWrapper::Init(const cQZCCFormat* format, cUserControl* control, const char* name,
                                     UWORD lower, UWORD upper, bool minimumIsOff, const cFaderLookup* lookup,
                                     cExternalControllerManagerBase* manager)
{
    control->SetContinuousControllerType(mType);
    {
        // Held until the driver is complete and its signals are connected, so polling does not
        // meet a half-built object.
        cSyscallPollLocker lock;
        switch (mType) {
        case cUserControl::LINEAR_DELTA: {
            auto* driver =
                new cUserControlCCDeltaDriverQObject(format, control, name, lower, upper, minimumIsOff, manager);
            mLinearDriver = driver;
            mValueInterpreter = driver;
            break;
        }
        case cUserControl::LINEAR: {
            auto* driver = new cUserControlCCDriverQObject(format, control, name, lower, upper, minimumIsOff, manager);
            mLinearDriver = driver;
            mValueInterpreter = driver;
            break;
        }
        case cUserControl::NON_LINEAR:
            if (!lookup) {
                QZ_ERROR("NON_LINEAR wrapper without a fader lookup: %s", name ? name : "");
                break;
            }
            {
                auto* driver = new cUserControlNonLinearCCDriverQObject(format, control, name, lookup, manager);
                mNonLinearDriver = driver;
                mValueInterpreter = driver;
            }
            break;
        }
        // Still null when the lookup was missing. The wrapper then stays usable without a driver,
        // and its forwarding methods check for that.
        if (mValueInterpreter) {
            // Owned by this wrapper alone, deleted under the lock.
            mValueInterpreter->setParent(nullptr);
            // First, so that every slot of the value, this wrapper's and the
            // forms', sees whether it is a drag's.
            connect(mValueInterpreter, &cValueInterpreterQObject::ValueChanged, this,
                    &cUserControlDriverWrapper::ValueArrived);
            // ValueChanged is virtual, so this connection runs a derived class's override.
            connect(mValueInterpreter, &cValueInterpreterQObject::ValueChanged, this,
                    &cUserControlDriverWrapper::ValueChanged);
        }
    }
    mControl = control;
    connect(control, &cUserControl::DraggingChanged, this, &cUserControlDriverWrapper::ControlDraggingChanged);
    // Called directly, within the signal itself: the driver holds a plain pointer to the control
    // and has to be gone before the control is destroyed. A queued call would come too late.
    connect(control, &cUserControl::AboutToBeDeleted, this, &cUserControlDriverWrapper::UserControlAboutToBeDeleted,
            Qt::DirectConnection);
}

void cUserControlDriverWrapper::DeleteDriver()
{
    // Keeps the poll away while the object goes and the pointers to it are cleared. A second call
    // is harmless, because deleting a null pointer does nothing.
    cSyscallPollLocker lock;
    // The value interpreter is the driver object, of whichever kind.
    delete mValueInterpreter;
    mValueInterpreter = nullptr;
    mLinearDriver = nullptr;
    mNonLinearDriver = nullptr;
}

bool cUserControlDriverWrapper::IsChangeByDrag() const
{
    // The second part covers the final value of a drag, which can arrive when the control is no
    // longer being dragged.
    return (mControl && mControl->IsDragging()) || mDragEndArriving;
}

void cUserControlDriverWrapper::ControlDraggingChanged(bool dragging)
{
    // Any start or end of a drag drops an earlier wait, so the value of an old release cannot be
    // credited to a new drag.
    mDragEndPending = false;
    // The fader-law driver follows the control's moves as they come; only a
    // polled one can still owe the drag's last value.
    if (dragging || !mLinearDriver || !mValueInterpreter)
        return;
    mDragEndValue = mLinearDriver->ReadControllerValue();
    // There is something to wait for only if the interpreter does not hold the released value yet:
    // let go at 40 while it still has 38, the wait begins; if it has 40, none is needed.
    mDragEndPending = mDragEndValue != mValueInterpreter->GetCurrentValue();
}

void cUserControlDriverWrapper::ValueArrived()
{
    if (!mDragEndPending || !mValueInterpreter)
        return;
    // The next value after the release is the drag's own only if it is the
    // one the control was let go at; any other (the external controller's, a
    // form's post) ends the wait too.
    mDragEndPending = false;
    // If 40 was awaited and 55 arrives, the value is treated as somebody else's and the drag mark
    // stays off.
    if (mValueInterpreter->GetCurrentValue() != mDragEndValue)
        return;
    mDragEndArriving = true;
    // The value's slots run at once, on this thread: cleared after them.
    QMetaObject::invokeMethod(this, [this] { mDragEndArriving = false; }, Qt::QueuedConnection);
}

void cUserControlDriverWrapper::UserControlAboutToBeDeleted()
{
    // Drops the driver while the control still exists; the wrapper itself lives on with null
    // driver pointers.
    DeleteDriver();
    if (auto* control = qobject_cast<cUserControl*>(sender()))
        disconnect(control, &cUserControl::AboutToBeDeleted, this,
                   &cUserControlDriverWrapper::UserControlAboutToBeDeleted);
}

void cUserControlDriverWrapper::Link(const char* path, UWORD parameter, UBYTE remove, bool bidirectional)
{
    // At most one of the two pointers is set, so their order decides nothing. With neither set,
    // the link request is dropped without a message.
    if (mNonLinearDriver)
        mNonLinearDriver->Link(path, parameter, remove, bidirectional);
    else if (mLinearDriver)
        mLinearDriver->Link(path, parameter, remove, bidirectional);
}

void cUserControlDriverWrapper::ReverseLink(const char* path, UWORD parameter, UBYTE remove, bool bidirectional)
{
    if (mNonLinearDriver)
        mNonLinearDriver->ReverseLink(path, parameter, remove, bidirectional);
    else if (mLinearDriver)
        mLinearDriver->ReverseLink(path, parameter, remove, bidirectional);
}

void cUserControlDriverWrapper::LinkRange(const char* path, UWORD parameter, UBYTE remove)
{
    // Tested by type and not by pointer, so that the misuse is logged even when no driver exists.
    if (mType == cUserControl::NON_LINEAR) {
        QZ_ERROR("LinkRange called for NON_LINEAR");
        return;
    }
    if (mLinearDriver)
        mLinearDriver->LinkRange(path, parameter, remove);
}

void cUserControlDriverWrapper::ReverseLinkRange(const char* path, UWORD parameter, UBYTE remove)
{
    if (mType == cUserControl::NON_LINEAR) {
        QZ_ERROR("LinkRange called for NON_LINEAR");
        return;
    }
    if (mLinearDriver)
        mLinearDriver->ReverseLinkRange(path, parameter, remove);
}

void cUserControlDriverWrapper::PostContinuousControllerValue(UWORD value)
{
    // Posting plain values is for the linear types; a fader-law wrapper logs the call and leaves
    // its value alone.
    if (mType == cUserControl::NON_LINEAR) {
        QZ_ERROR("PostContinuousControllerValue called for NON_LINEAR");
        return;
    }
    if (mLinearDriver)
        mLinearDriver->PostContinuousControllerValue(value);
}

void cUserControlDriverWrapper::PostContinuousControllerRangeAndValue(UWORD lower, UWORD upper, UWORD value)
{
    if (mType == cUserControl::NON_LINEAR) {
        QZ_ERROR("PostContinuousControllerRangeAndValue called for NON_LINEAR");
        return;
    }
    // Range and value travel in one call, so the value is handed over together with the limits it
    // belongs to.
    if (mLinearDriver)
        mLinearDriver->PostContinuousControllerRangeAndValue(lower, upper, value);
}

UWORD cUserControlDriverWrapper::GetControllerRangeLower() const
{
    // A fader-law wrapper without its driver falls through to the line below and reports 0, since
    // its linear pointer is null as well.
    if (mType == cUserControl::NON_LINEAR && mNonLinearDriver)
        return mNonLinearDriver->GetControllerRangeLower();
    return mLinearDriver ? mLinearDriver->GetLowerLimit() : 0;
}

UWORD cUserControlDriverWrapper::GetControllerRangeUpper() const
{
    if (mType == cUserControl::NON_LINEAR && mNonLinearDriver)
        return mNonLinearDriver->GetControllerRangeUpper();
    return mLinearDriver ? mLinearDriver->GetUpperLimit() : 0;
}

cNetObject* cUserControlDriverWrapper::GetAudioObject() const
{
    // Null when there is no driver, so callers have to check. The object belongs to the driver,
    // whose destructor destroys it, and the pointer must not be kept past that.
    if (mType == cUserControl::NON_LINEAR)
        return mNonLinearDriver ? mNonLinearDriver->GetAudioObject() : nullptr;
    return mLinearDriver ? mLinearDriver->GetAudioObject() : nullptr;
}
