/*
 * Carries an LED's state from the network to the driver that lights it. A value message is
 * compared with the stored state, passed on to the subscribers if it differs, and written to the
 * driver. The stored state starts at 0 and is what a new subscriber is sent.
 */
#include "QZNet/Core/LEDObject.h"

#include "Common/Qt/DebugTrace.h"
#include "QZNet/Core/QZNetMethods.h"

cLEDBaseDriver::cLEDBaseDriver(const char* name)
{
    if (name)
        mAudioObject = new cLEDObject(name, this);
}

cLEDBaseDriver::~cLEDBaseDriver()
{
    DestroyAudioObject();
}

cLEDObject* cLEDBaseDriver::GetLEDObject() const
{
    return static_cast<cLEDObject*>(mAudioObject);
}

cLEDObject::cLEDObject(const char* name, cLEDBaseDriver* driver)
    : cNetObject(name, 1, false, false), mValue(0), mDriver(driver)
{
}

cLEDObject::~cLEDObject()
{
    Unregister();
}

void cLEDObject::EntrypointMessage(cQZNetMessage& message)
{
    if (message.mMethod != M_LED_VALUE) {
        cNetObject::EntrypointMessage(message);
        return;
    }
    if (!message.RequireLength(1, mObjectName))
        return;
    const UBYTE value = message.GetDataBufferUBYTE(0);
    // Repeats are not passed on: receiving 1 twice informs the subscribers once but writes the LED
    // twice. A first message of 0 equals the starting state, so it is only written.
    if (value != mValue) {
        InformOtherObjects(message);
        mValue = value;
    }
    // Always written: the device may have been reset behind the object's back.
    if (mDriver)
        mDriver->WriteLed(value);
}

void cLEDObject::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod)
{
    if (sourceMethod != M_LED_VALUE) {
        QZ_ERROR("Method undefined at this level");
        return;
    }
    mSystemMessage.mConnectionId = connectionId;
    mSystemMessage.mDestination = handle;
    // The reply carries the subscriber's own method number; sourceMethod only selects which value
    // is sent.
    mSystemMessage.mMethod = destinationMethod;
    mSystemMessage.SetLength(1);
    mSystemMessage.SetDataBufferUBYTE(mValue, 0);
    SendSystemMessage();
}
