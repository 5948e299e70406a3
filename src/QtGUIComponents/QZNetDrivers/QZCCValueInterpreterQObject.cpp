/*
 * Carries a value from the thread that delivers it to this object's own thread, where it becomes
 * texts for the displays. Values travel through an atomic and a posted event, while exponent and
 * format changes use queued signals; each path ends in Broadcast if something really changed. The
 * current value, exponent and format are thus updated by handlers running on the object's thread.
 * Separately, it passes a form control's requests to attach or detach on to the external
 * controller manager.
 */
#include "QtGUIComponents/QZNetDrivers/QZCCValueInterpreterQObject.h"

#include "QtGUIComponents/QZNetDrivers/QZCCFormat.h"
#include "QtGUIComponents/Widgets/UserControl.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMetaMethod>

#include <cmath>

cQZCCValueInterpreterQObject::cQZCCValueInterpreterQObject(UWORD initialValue, const cQZCCFormat* format,
                                                           QObject* parent)
    : cValueInterpreterQObject(parent), mCurrentValue(initialValue), mLastRequestedValue(initialValue),
      mFormat(format), mExponent(1.0), mControl(nullptr), mNetObjectName(nullptr), mManager(nullptr),
      mValueParameter(0), mRangeParameter(0), mControlType(cExternalControllerManagerBase::CONTINUOUS_CONTROL)
{
    // Queued even when the sender is on the same thread, so SetExponent and SetFormat return
    // before the change takes effect.
    connect(this, &cQZCCValueInterpreterQObject::RequestExponentChange, this,
            &cQZCCValueInterpreterQObject::ExponentChangeRequested, Qt::QueuedConnection);
    connect(this, &cQZCCValueInterpreterQObject::RequestFormatChange, this,
            &cQZCCValueInterpreterQObject::FormatChangeRequested, Qt::QueuedConnection);
}

cQZCCValueInterpreterQObject::~cQZCCValueInterpreterQObject()
{
    // The manager must outlive this object, since it is called here. It stays null until
    // SetExternalControllerParams supplies one.
    if (mManager)
        mManager->WidgetDriverDeleted(mControl);
}

void cQZCCValueInterpreterQObject::EmitInterpretedValue(UWORD value)
{
    // Compared with the last value handed in, not with mCurrentValue, which belongs to the
    // receiving side and may lag behind.
    if (mLastRequestedValue.load(std::memory_order_relaxed) == value)
        return;
    // Stored before the pending flag is tested. The other way round, the request could be served
    // in between, read the old value and leave the new one without an event.
    mLastRequestedValue.store(value);
    // One request waits for the GUI thread at a time and takes the latest
    // value when served: a burst of values costs one post, not one each. The
    // request is a bare event, not a queued signal: it carries nothing, so
    // there is no argument to copy and no connection to look up.
    if (!mValueRequestPending.exchange(true)) {
        emit RequestInterpretedValue(value);
        QCoreApplication::postEvent(this, new QEvent(ValueRequestEventType()));
    }
}

QEvent::Type cQZCCValueInterpreterQObject::ValueRequestEventType()
{
    // Registered once, at first use, and shared by all instances, so posting and event() agree on
    // the number.
    static const QEvent::Type type = QEvent::Type(QEvent::registerEventType());
    return type;
}

bool cQZCCValueInterpreterQObject::event(QEvent* event)
{
    // Everything else must reach the base class: queued slot calls arrive as events too, and
    // without this the exponent and format changes would not be delivered.
    if (event->type() != ValueRequestEventType())
        return cValueInterpreterQObject::event(event);
    ServeValueRequest();
    return true;
}

void cQZCCValueInterpreterQObject::ServeValueRequest()
{
    // Cleared before the read: a value handed in after it posts again.
    mValueRequestPending.store(false);
    InterpretedValueRequested(mLastRequestedValue.load());
}

void cQZCCValueInterpreterQObject::SetExponent(double exponent)
{
    emit RequestExponentChange(exponent);
}

void cQZCCValueInterpreterQObject::SetFormat(const cQZCCFormat* format)
{
    emit RequestFormatChange(format);
}

void cQZCCValueInterpreterQObject::InterpretedValueRequested(UWORD value)
{
    // A burst can end where it began: with 5 current, 6 and then 5 before the event is served cost
    // one event and no broadcast.
    if (value == mCurrentValue)
        return;
    mCurrentValue = value;
    Broadcast();
}

void cQZCCValueInterpreterQObject::ExponentChangeRequested(double exponent)
{
    // NaN never equals itself, so a NaN exponent is broadcast each time.
    if (exponent == mExponent && !std::isnan(exponent))
        return;
    mExponent = exponent;
    Broadcast();
}

void cQZCCValueInterpreterQObject::FormatChangeRequested(const cQZCCFormat* format)
{
    // Compares addresses, so a change made inside the same format object is not noticed. Null is
    // accepted and stops the texts. Only the pointer is kept, so the format must live as long as
    // it is set here.
    if (format == mFormat)
        return;
    mFormat = format;
    Broadcast();
}

void cQZCCValueInterpreterQObject::Broadcast()
{
    // Values come at the network's rate, and many controls show no text of
    // theirs: the texts are made only while a display is connected to them.
    static const QMetaMethod valueText = QMetaMethod::fromSignal(&cValueInterpreterQObject::ValueTextChanged);
    static const QMetaMethod unitsText = QMetaMethod::fromSignal(&cValueInterpreterQObject::UnitsTextChanged);
    const bool shown = isSignalConnected(valueText) || isSignalConnected(unitsText);
    // A display that connects later gets its first texts at the next broadcast.
    if (shown && mFormat && mFormat->GetType() != cQZCCFormat::DONT_INTERPRET) {
        const cValueUnitStrings texts = mFormat->InterpretValue(mCurrentValue, mExponent);
        emit ValueTextChanged(texts.mValue);
        emit UnitsTextChanged(texts.mUnits);
    }
    // Sent even when no texts were made, so listeners that do not use the texts still learn of the
    // change.
    emit ValueChanged();
}

// Meant to be called once per control: a second call would connect the signals again, and one
// toggle would then run ToggleConnection twice.
void cQZCCValueInterpreterQObject::SetExternalControllerParams(cUserControl* control, const char* netObjectName,
                                                               cExternalControllerManagerBase* manager,
                                                               UWORD valueParameter, UWORD rangeParameter,
                                                               cExternalControllerManagerBase::eControlType type)
{
    mControl = control;
    mNetObjectName = netObjectName;
    mManager = manager;
    mValueParameter = valueParameter;
    mRangeParameter = rangeParameter;
    mControlType = type;
    // Without a control there is nothing to connect, and the request handlers below do nothing.
    if (!control)
        return;
    control->SetMouseControlSuspended(false);
    // With a manager to ask, a form's request for the screen rotary reaches it.
    control->SetExternalRequestsEnabled(manager != nullptr);
    connect(control, &cUserControl::ToggleConnection, this, &cQZCCValueInterpreterQObject::ToggleConnection);
    connect(control, &cUserControl::ConnectionRequested, this, &cQZCCValueInterpreterQObject::ConnectionRequested);
    connect(control, &cUserControl::DisconnectionRequested, this,
            &cQZCCValueInterpreterQObject::DisconnectionRequested);
}

bool cQZCCValueInterpreterQObject::IsAttached() const
{
    // Asks the control each time instead of keeping a copy, so the answer cannot go stale here.
    return mControl && mControl->IsControlConnected();
}

// Does not check for null itself; callers must have made sure of both the manager and the control.
void cQZCCValueInterpreterQObject::Connect()
{
    mManager->ConnectWidget(mControl, mNetObjectName, mValueParameter, mRangeParameter, mControlType);
}

void cQZCCValueInterpreterQObject::ToggleConnection()
{
    if (!mManager || !mControl)
        return;
    if (IsAttached())
        mManager->DisconnectWidget(mControl);
    else
        Connect();
}

void cQZCCValueInterpreterQObject::ConnectionRequested()
{
    // A control that is already attached is left as it is, so repeated requests do not attach it
    // again.
    if (mManager && mControl && !IsAttached())
        Connect();
}

void cQZCCValueInterpreterQObject::DisconnectionRequested()
{
    // IsAttached is false without a control, so mControl is valid in the call below.
    if (mManager && IsAttached())
        mManager->DisconnectWidget(mControl);
}
