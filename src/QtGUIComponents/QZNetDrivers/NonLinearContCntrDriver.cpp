/*
 * Keeps a control as two values, a gain and a step in a lookup table, and shares both with the
 * network. A gain or step that arrives moves the other through the table; the net object's tick
 * compares both with what was last sent and sends the differences. Some setters change one value
 * alone and leave the pair apart until the matching flush is called.
 */
#include "QtGUIComponents/QZNetDrivers/NonLinearContCntrDriver.h"

#include "Common/Qt/DebugTrace.h"
#include "QZNet/Core/ParameterLinkingCommand.h"
#include "QZNet/Core/QZNetMethods.h"

#include <algorithm>

namespace {
constexpr UWORD kNonLinearParameterCount = 6;
}

// The table is read at once and kept by pointer: it must not be null and must outlive the driver.
cNonLinearContCntrDriver::cNonLinearContCntrDriver(const char* name, const cFaderLookup* lookup)
    : mLookup(lookup), mGainValue(lookup->GetGain(0)), mLinearValue(0), mLinearMinimum(0),
      mLinearMaximum(lookup->GetHighestIndex())
{
    mAudioObject = new cNonLinearContCntrNetObject(name, this, kNonLinearParameterCount);
}

cNonLinearContCntrDriver::~cNonLinearContCntrDriver()
{
    DestroyAudioObject();
}

cNonLinearContCntrNetObject* cNonLinearContCntrDriver::GetNetObject() const
{
    return static_cast<cNonLinearContCntrNetObject*>(mAudioObject);
}

UWORD cNonLinearContCntrDriver::InternalValueChanged()
{
    return mLinearValue;
}

// Empty here; ActionTick calls it first in each tick, before it compares values.
void cNonLinearContCntrDriver::SyncControl()
{
}

void cNonLinearContCntrDriver::Link(const char* path, UWORD parameter, UBYTE remove, bool bidirectional)
{
    if (mAudioObject)
        CreateAssignmentsUtility(path, parameter, mAudioObject->GetObjectName(),
                                 cNonLinearContCntrNetObject::M_VALUE, bidirectional, remove, 1);
}

// Here the net object is the source and `path` the destination.
void cNonLinearContCntrDriver::ReverseLink(const char* path, UWORD parameter, UBYTE remove, bool bidirectional)
{
    if (mAudioObject)
        CreateAssignmentsUtility(mAudioObject->GetObjectName(), cNonLinearContCntrNetObject::M_VALUE, path,
                                 parameter, bidirectional, remove, 1);
}

UWORD cNonLinearContCntrDriver::GetControllerRangeLower() const
{
    return mLookup->GetGain(0);
}

UWORD cNonLinearContCntrDriver::GetControllerRangeUpper() const
{
    return mLookup->GetGain(mLinearMaximum);
}

UWORD cNonLinearContCntrDriver::LimitGain(UWORD gain) const
{
    // std::clamp needs a lower bound that is not above the upper, so the gain at mLinearMaximum
    // must not lie below the gain at step 0.
    return std::clamp(gain, GetControllerRangeLower(), GetControllerRangeUpper());
}

UWORD cNonLinearContCntrDriver::RangeLimitLinearValue(UWORD step) const
{
    return std::clamp(step, mLinearMinimum, mLinearMaximum);
}

UWORD cNonLinearContCntrDriver::SetAndFlushNonLinearValueToLinearValue(UWORD gain)
{
    // The gain stays as given, within the range, and is not rounded to the gain of its step:
    // several gains may share one step.
    mGainValue = LimitGain(gain);
    const UWORD step = mLookup->GetFaderIndex(mGainValue);
    if (step == mLinearValue) {
        // Same step, but the gain (and so its text) may have moved.
        InternalValueChanged();
        return mGainValue;
    }
    const UWORD limited = RangeLimitLinearValue(step);
    if (limited != mLinearValue) {
        mLinearValue = limited;
        InternalValueChanged();
    }
    return mGainValue;
}

UWORD cNonLinearContCntrDriver::SetAndFlushLinearValueToNonLinearValue(UWORD step)
{
    SyncLinearValue(step);
    return mLinearValue;
}

void cNonLinearContCntrDriver::SyncLinearValue(UWORD step)
{
    step = RangeLimitLinearValue(step);
    // The same step must not rewrite the gain: one set from the network may lie between two steps
    // and would jump to the table's value.
    if (step == mLinearValue)
        return;
    // Gain first, then step, so that InternalValueChanged finds both in place.
    mGainValue = LimitGain(mLookup->GetGain(step));
    mLinearValue = step;
    InternalValueChanged();
}

// Leaves the gain alone; FlushLinearValueTodBValue with the same step brings it after.
void cNonLinearContCntrDriver::SetLinearValue(UWORD step)
{
    step = RangeLimitLinearValue(step);
    if (step == mLinearValue)
        return;
    mLinearValue = step;
    InternalValueChanged();
}

void cNonLinearContCntrDriver::WritedBControllerValue(UWORD gain)
{
    mGainValue = LimitGain(gain);
}

UWORD cNonLinearContCntrDriver::FlushLinearValueTodBValue(UWORD step)
{
    mGainValue = LimitGain(mLookup->GetGain(RangeLimitLinearValue(step)));
    return mGainValue;
}

// Takes the step from a gain set by WritedBControllerValue, without calling InternalValueChanged.
void cNonLinearContCntrDriver::FlushdBValueToLinearValue()
{
    const UWORD step = mLookup->GetFaderIndex(mGainValue);
    if (step == mLinearValue)
        return;
    mLinearValue = RangeLimitLinearValue(step);
}

cNonLinearContCntrNetObject::cNonLinearContCntrNetObject(const char* name, cNonLinearContCntrDriver* driver,
                                                         UWORD parameterCount)
    : cNetObject(name, parameterCount, true, false), mDriver(driver), mLastGainSent(0), mLastLinearSent(0),
      mFirstTick(true)
{
}

cNonLinearContCntrNetObject::~cNonLinearContCntrNetObject()
{
    Unregister();
}

void cNonLinearContCntrNetObject::InformWord(UWORD method, UWORD value)
{
    // UpdateNewObject uses the same message, so the receiver left from its last reply must be
    // overwritten.
    mSystemMessage.mConnectionId = INVALID_CONNECTION;
    mSystemMessage.mDestination = INVALID_HANDLE;
    mSystemMessage.mMethod = method;
    mSystemMessage.SetLength(2);
    mSystemMessage.SetDataBufferUWORD(value, 0);
    InformOtherObjects(mSystemMessage);
}

void cNonLinearContCntrNetObject::InformObjectsOfNewControllerValue()
{
    InformWord(M_VALUE, mLastGainSent);
}

void cNonLinearContCntrNetObject::InformObjectsOfNewLinearValue()
{
    InformWord(M_LINEAR_VALUE, mLastLinearSent);
}

void cNonLinearContCntrNetObject::ActionTick()
{
    mDriver->SyncControl();
    if (mFirstTick) {
        // Creating a control sends nothing: the first tick only learns the state.
        mFirstTick = false;
        mLastGainSent = mDriver->GetGainValue();
        return;
    }
    // Several changes between two ticks make one message with the latest value, and a change that
    // is undone in time makes none.
    if (mDriver->GetGainValue() != mLastGainSent) {
        mLastGainSent = mDriver->GetGainValue();
        InformObjectsOfNewControllerValue();
    }
    if (mDriver->GetLinearValue() != mLastLinearSent) {
        mLastLinearSent = mDriver->GetLinearValue();
        InformObjectsOfNewLinearValue();
    }
}

void cNonLinearContCntrNetObject::EntrypointMessage(cQZNetMessage& message)
{
    switch (message.mMethod) {
    case M_VALUE:
        // A peer's short message carries no value: refused, nothing moves.
        if (!message.RequireLength(2, mObjectName))
            return;
        // Recording the gain kept stops the next tick from sending it again; if the step moved
        // with it, that tick sends the step as M_LINEAR_VALUE.
        mLastGainSent = mDriver->SetAndFlushNonLinearValueToLinearValue(message.GetDataBufferUWORD(0));
        InformOtherObjects(message);
        break;
    case M_LINEAR_VALUE:
        if (!message.RequireLength(2, mObjectName))
            return;
        mLastLinearSent = mDriver->SetAndFlushLinearValueToNonLinearValue(message.GetDataBufferUWORD(0));
        InformOtherObjects(message);
        break;
    case M_TOUCHED:
        QZ_ERROR("M_CONTINUOUS_CONTROLLER_TOUCHED - is read only");
        break;
    // Passed on to linked objects; the driver's own values don't change.
    case M_RANGE:
    case M_FADER_NULL:
    case M_LINEAR_RANGE:
        InformOtherObjects(message);
        break;
    default:
        cNetObject::EntrypointMessage(message);
        break;
    }
}

void cNonLinearContCntrNetObject::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                                  UWORD sourceMethod)
{
    switch (sourceMethod) {
    case M_VALUE:
        // A new object gets the value last sent, not the current one, so it agrees with those
        // linked before; a pending change goes out at the next tick.
        mSystemMessage.SetLength(2);
        mSystemMessage.SetDataBufferUWORD(mLastGainSent, 0);
        break;
    case M_TOUCHED:
        mSystemMessage.SetLength(1);
        mSystemMessage.SetDataBufferUBYTE(0, 0);
        break;
    case M_RANGE:
        // Five bytes: the gain of step 0 at offset 0, that of the highest step at 2 and a zero
        // byte at 4.
        mSystemMessage.SetLength(5);
        mSystemMessage.SetDataBufferUWORD(mDriver->GetLookup()->GetGain(0), 0);
        mSystemMessage.SetDataBufferUWORD(mDriver->GetLookup()->GetGain(mDriver->GetLookup()->GetHighestIndex()), 2);
        mSystemMessage.SetDataBufferUBYTE(0, 4);
        break;
    case M_LINEAR_VALUE:
        mSystemMessage.SetLength(2);
        mSystemMessage.SetDataBufferUWORD(mLastLinearSent, 0);
        break;
    case M_LINEAR_RANGE:
        mSystemMessage.SetLength(5);
        mSystemMessage.SetDataBufferUWORD(mDriver->GetLinearMinimum(), 0);
        mSystemMessage.SetDataBufferUWORD(mDriver->GetLinearMaximum(), 2);
        mSystemMessage.SetDataBufferUBYTE(0, 4);
        break;
    default:
        // Returns at once, since going on would send a message this method hasn't filled.
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    mSystemMessage.mConnectionId = connectionId;
    mSystemMessage.mDestination = handle;
    mSystemMessage.mMethod = destinationMethod;
    SendSystemMessage();
}
