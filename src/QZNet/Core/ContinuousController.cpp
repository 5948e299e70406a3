/*
 * Holds the network state of one continuous control and keeps it in step with its driver. Changes
 * made at the device are found by ActionTick, which compares the driver's readings with the stored
 * ones and informs the other objects. Changes from the network arrive in EntrypointMessage, which
 * writes them to the driver and reads the value back. The Post methods let local code make a
 * change by sending the object a message to itself, so it takes the same path as a remote one.
 * UpdateNewObject answers a single object with the current state.
 */
#include "QZNet/Core/ContinuousController.h"

#include "Common/Qt/DebugTrace.h"
#include "QZNet/Core/ContinuousControllerDriver.h"
#include "QZNet/Core/QZNetMethods.h"
#include "QZNet/Core/Syscall.h"

// The value and touch state are placeholders until the first tick reads the device. The driver is
// used but never deleted here.
cContinuousController::cContinuousController(const char* name, cContinuousControllerDriver* driver,
                                             UWORD numberOfParameters)
    : cNetObject(name, numberOfParameters, true, false), mValue(0), mTouched(0), mFirstTick(true), mDriver(driver)
{
}

cContinuousController::cContinuousController(const char* name, cContinuousControllerDriver* driver,
                                             UWORD numberOfParameters, sTickedWhenMarked tickedWhenMarked)
    : cNetObject(name, numberOfParameters, tickedWhenMarked), mValue(0), mTouched(0), mFirstTick(true),
      mDriver(driver)
{
}

// Unregistering here, not only in the base class, takes place while this class's overrides are
// still in force.
cContinuousController::~cContinuousController()
{
    Unregister();
}

// Without a driver nothing is read and the first-tick flag stays set.
void cContinuousController::ActionTick()
{
    if (!mDriver)
        return;
    if (mFirstTick) {
        // The first tick only learns the device's state: creating a control sends nothing.
        mFirstTick = false;
        mValue = mDriver->ReadControllerValue();
        mTouched = mDriver->ReadControllerTouched();
        return;
    }
    const UWORD value = mDriver->ReadControllerValue();
    const UBYTE touched = mDriver->ReadControllerTouched();
    if (value != mValue) {
        // Stored before informing, so that the message carries the new value and the next tick
        // finds no difference. A value and a touch change in the same tick go out as two messages,
        // value first.
        mValue = value;
        InformObjectsOfNewControllerValue();
    }
    if (touched != mTouched) {
        mTouched = touched;
        InformObjectsOfNewControllerTouched();
    }
}

// mSystemMessage is shared with the touch report and UpdateNewObject, so its method, addressing,
// length and data are set again each time.
void cContinuousController::InformObjectsOfNewControllerValue()
{
    mSystemMessage.mConnectionId = INVALID_CONNECTION;
    mSystemMessage.mDestination = INVALID_HANDLE;
    mSystemMessage.mMethod = M_CONTINUOUS_CONTROLLER_VALUE;
    mSystemMessage.SetLength(2);
    mSystemMessage.SetDataBufferUWORD(mValue, 0);
    InformOtherObjects(mSystemMessage);
}

void cContinuousController::InformObjectsOfNewControllerTouched()
{
    mSystemMessage.mConnectionId = INVALID_CONNECTION;
    mSystemMessage.mDestination = INVALID_HANDLE;
    mSystemMessage.mMethod = M_CONTINUOUS_CONTROLLER_TOUCHED;
    mSystemMessage.SetLength(1);
    mSystemMessage.SetDataBufferUBYTE(mTouched, 0);
    InformOtherObjects(mSystemMessage);
}

// Each payload's length is checked before it is read, and a message that is too short changes
// nothing and is not passed on.
void cContinuousController::EntrypointMessage(cQZNetMessage& message)
{
    switch (message.mMethod) {
    case M_CONTINUOUS_CONTROLLER_VALUE:
        if (!message.RequireLength(2, mObjectName))
            return;
        if (mDriver) {
            mDriver->WriteControllerValue(message.GetDataBufferUWORD(0));
            // A driver that clamps has the last word on the value.
            mValue = mDriver->ReadControllerValue();
        }
        InformOtherObjects(message);
        break;
    case M_CONTINUOUS_CONTROLLER_TOUCHED:
        // Touch comes only from the device, so a write is reported and goes no further.
        QZ_ERROR("M_CONTINUOUS_CONTROLLER_TOUCHED - is read only");
        break;
    case M_CONTINUOUS_CONTROLLER_RANGE:
        ContinuousControllerRange(message);
        break;
    case M_CONTINUOUS_CONTROLLER_FADER_NULL:
        if (!message.RequireLength(1, mObjectName))
            return;
        if (mDriver)
            mDriver->WriteControllerFaderNULL(message.GetDataBufferUBYTE(0) != 0);
        InformOtherObjects(message);
        break;
    default:
        cNetObject::EntrypointMessage(message);
        break;
    }
}

// The payload is the lower limit at byte 0, the upper at 2, the level type at 4 and an optional
// value at 5. The value is used only if both of its bytes are there, so six bytes count as none.
void cContinuousController::ContinuousControllerRange(cQZNetMessage& message)
{
    if (!message.RequireLength(5, mObjectName))
        return;
    const UWORD lower = message.GetDataBufferUWORD(0);
    const UWORD upper = message.GetDataBufferUWORD(2);
    const bool levelType = message.GetDataBufferUBYTE(4) != 0;
    // A reversed range reaches neither the driver nor the stored value; equal limits are accepted.
    if (upper < lower) {
        QZ_ERROR("ControllerRangeUpper = %d, is lower than ControllerRangeLower = %d", upper, lower);
    } else if (mDriver) {
        // The range goes in before the value, so that a driver that clamps does so against the new
        // limits.
        mDriver->WriteControllerRange(lower, upper, levelType);
        UWORD value;
        if (message.GetLength() >= 7) {
            // A value given with the range is taken as it is: the driver decides.
            value = message.GetDataBufferUWORD(5);
        } else {
            // The current value is pulled into the new range: 900 with limits of 100 and 800
            // becomes 800.
            value = mValue;
            if (value < lower)
                value = lower;
            if (value > upper)
                value = upper;
        }
        mDriver->WriteControllerValue(value);
        // Storing what the driver kept also means the next tick does not report this change as one
        // made at the device.
        mValue = mDriver->ReadControllerValue();
    }
    InformOtherObjects(message);
}

// The source method selects which state is sent; the destination method is the one the receiver
// will see on the message. Methods without a case here are left to the base class, which is why
// those branches return before the send at the end.
void cContinuousController::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                            UWORD sourceMethod)
{
    switch (sourceMethod) {
    case M_CONTINUOUS_CONTROLLER_VALUE:
        mSystemMessage.SetLength(2);
        mSystemMessage.SetDataBufferUWORD(mValue, 0);
        break;
    case M_CONTINUOUS_CONTROLLER_TOUCHED:
        mSystemMessage.SetLength(1);
        mSystemMessage.SetDataBufferUBYTE(mTouched, 0);
        break;
    case M_CONTINUOUS_CONTROLLER_RANGE: {
        if (!mDriver) {
            cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
            return;
        }
        // One reading of the range, which the GUI thread may be setting.
        const cContinuousControllerDriver::sRange range = mDriver->GetRange();
        mSystemMessage.SetLength(5);
        mSystemMessage.SetDataBufferUWORD(range.mLower, 0);
        mSystemMessage.SetDataBufferUWORD(range.mUpper, 2);
        // Receivers of a range message test this byte only for being non-zero.
        mSystemMessage.SetDataBufferUBYTE(range.mLevelType ? 0xFF : 0, 4);
        break;
    }
    default:
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    mSystemMessage.mConnectionId = connectionId;
    mSystemMessage.mDestination = handle;
    mSystemMessage.mMethod = destinationMethod;
    SendSystemMessage();
}

// Applies nothing itself: mValue and the driver change when the message is handled, so do not rely
// on the new state right after this call.
void cContinuousController::PostToSelf(UWORD method, const UBYTE* data, UWORD length)
{
    cQZNetMessage message;
    message.mConnectionId = LOCAL_CONNECTION;
    message.mDestination = mHandle;
    message.mSource = mHandle;
    message.mMethod = method;
    message.SetData(data, length);
    SyscallSendMessage(message);
}

void cContinuousController::PostContinuousControllerValue(UWORD value)
{
    // Without a driver the full 16-bit range applies, so no value is altered.
    const cContinuousControllerDriver::sRange range =
        mDriver ? mDriver->GetRange() : cContinuousControllerDriver::sRange{0, 0xFFFF, 0xFFFF, false};
    const UWORD lower = range.mLower;
    const UWORD upper = range.mUpper;
    // An out-of-range value is reported and moved to the nearest limit, not dropped. With limits
    // of 100 and 800, 900 is sent as 800, in bytes 03 20.
    if (value > upper) {
        QZ_ERROR("PostCCValue provided out of range value. Min:%d, Max:%d, Val:%d, \"%s\"", lower, upper, value,
                 mObjectName);
        value = upper;
    }
    if (value < lower) {
        QZ_ERROR("PostCCValue provided out of range value. Min:%d, Max:%d, Val:%d, \"%s\"", lower, upper, value,
                 mObjectName);
        value = lower;
    }
    const UBYTE data[2] = {UBYTE(value >> 8), UBYTE(value & 0xFF)};
    PostToSelf(M_CONTINUOUS_CONTROLLER_VALUE, data, 2);
}

// The value is limited by the range given here, not by the driver's present one, which is about to
// be replaced.
void cContinuousController::PostContinuousControllerRangeAndValue(UWORD lowerLimit, UWORD upperLimit, UWORD value)
{
    if (value > upperLimit) {
        QZ_ERROR("PostContinuousControllerRangeAndValue provided out of range values. Min:%d, Max:%d, Val:%d",
                 lowerLimit, upperLimit, value);
        value = upperLimit;
    }
    if (value < lowerLimit) {
        QZ_ERROR("PostContinuousControllerRangeAndValue provided out of range values. Min:%d, Max:%d, Val:%d",
                 lowerLimit, upperLimit, value);
        value = lowerLimit;
    }
    // The range message always carries a level type, so the driver's present one is sent back to
    // keep it unchanged.
    const bool levelType = mDriver && mDriver->GetLevelType();
    const UBYTE range[7] = {UBYTE(lowerLimit >> 8), UBYTE(lowerLimit & 0xFF), UBYTE(upperLimit >> 8),
                            UBYTE(upperLimit & 0xFF), UBYTE(levelType ? 0xFF : 0), UBYTE(value >> 8),
                            UBYTE(value & 0xFF)};
    PostToSelf(M_CONTINUOUS_CONTROLLER_RANGE, range, 7);
    // The last two bytes of the range payload are the value, sent again under its own method.
    // Handling the range message already stores the value, so a tick would see no change to
    // report; this second message is what passes it on as a value. It must follow the range, so
    // that the new limits are in place.
    PostToSelf(M_CONTINUOUS_CONTROLLER_VALUE, range + 5, 2);
}
