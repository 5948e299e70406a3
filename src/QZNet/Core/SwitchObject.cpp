/*
 * Keeps a switch value in step between a device driver and the net objects that subscribe to it. A
 * value arriving by message goes through SetValue to the driver and then on to the other objects.
 * A change made at the device is found by ActionTick, which compares what the driver reports with
 * mValue and informs them. The driver creates the net object, which calls back into the driver.
 */
#include "QZNet/Core/SwitchObject.h"

#include "Common/Qt/DebugTrace.h"
#include "QZNet/Core/ParameterLinkingCommand.h"
#include "QZNet/Core/QZNetMethods.h"

cSwitchBaseDriver::cSwitchBaseDriver(const char* name)
{
    if (name)
        mAudioObject = new cSwitchObject(name, this);
}

cSwitchBaseDriver::~cSwitchBaseDriver()
{
    DestroyAudioObject();
}

void cSwitchBaseDriver::WriteSwitchDelta(SWORD) {}

cSwitchObject* cSwitchBaseDriver::GetSwitchObject() const
{
    return static_cast<cSwitchObject*>(mAudioObject);
}

void cSwitchBaseDriver::Link(const char* path, UWORD parameter, UBYTE remove, UBYTE sync)
{
    if (!mAudioObject) {
        QZ_ERROR("Audio object not created!");
        return;
    }
    CreateAssignmentsUtility(path, parameter, mAudioObject->GetObjectName(), M_SWITCH_VALUE, true, remove, sync);
}

cSwitchObject::cSwitchObject(const char* name, cSwitchBaseDriver* driver)
    : cNetObject(name, 2, true, false), mValue(0), mDriver(driver), mFirstTick(true)
{
}

// With this constructor ActionTick runs only when the object is marked, so a change at the device
// goes unnoticed until then.
cSwitchObject::cSwitchObject(const char* name, cSwitchBaseDriver* driver, sTickedWhenMarked tickedWhenMarked)
    : cNetObject(name, 2, tickedWhenMarked), mValue(0), mDriver(driver), mFirstTick(true)
{
}

cSwitchObject::~cSwitchObject()
{
    Unregister();
}

void cSwitchObject::SetValue(UBYTE value)
{
    if (mDriver)
        mDriver->WriteSwitch(value);
    // Remembered so that the next tick does not report it again: after a message sets 1, a
    // TakeSwitch that gives 1 equals mValue and informs nobody.
    mValue = value;
}

void cSwitchObject::ActionTick()
{
    if (!mDriver)
        return;
    if (mFirstTick) {
        mFirstTick = false;
        // The first tick learns where the device is now; what it did before
        // is nobody's news.
        mDriver->TakeSwitch();
        mValue = mDriver->ReadSwitch();
        return;
    }
    const UBYTE value = mDriver->TakeSwitch();
    if (value == mValue)
        return;
    mValue = value;
    InformValue();
}

void cSwitchObject::InformValue()
{
    mSystemMessage.mConnectionId = INVALID_CONNECTION;
    mSystemMessage.mDestination = INVALID_HANDLE;
    mSystemMessage.mMethod = M_SWITCH_VALUE;
    mSystemMessage.SetLength(1);
    mSystemMessage.SetDataBufferUBYTE(mValue, 0);
    InformOtherObjects(mSystemMessage);
}

void cSwitchObject::EntrypointMessage(cQZNetMessage& message)
{
    switch (message.mMethod) {
    case M_SWITCH_VALUE:
        if (!message.RequireLength(1, mObjectName))
            return;
        SetValue(message.GetDataBufferUBYTE(0));
        // Passed on even when unchanged: a key press is an event as well as a state.
        InformOtherObjects(message);
        break;
    case M_SWITCH_DELTA:
        if (!message.RequireLength(2, mObjectName))
            return;
        // mValue is left alone here; if the delta moves the device's value, a later tick finds the
        // difference and informs the others.
        if (mDriver)
            mDriver->WriteSwitchDelta(message.GetDataBufferSWORD(0));
        break;
    default:
        cNetObject::EntrypointMessage(message);
        break;
    }
}

void cSwitchObject::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod)
{
    if (sourceMethod != M_SWITCH_VALUE) {
        QZ_ERROR("Method undefined at this level");
        return;
    }
    // Before the first tick only the device knows the real state: learn it first.
    if (mFirstTick)
        ActionTick();
    mSystemMessage.mConnectionId = connectionId;
    mSystemMessage.mDestination = handle;
    mSystemMessage.mMethod = destinationMethod;
    mSystemMessage.SetLength(1);
    mSystemMessage.SetDataBufferUBYTE(mValue, 0);
    SendSystemMessage();
}
