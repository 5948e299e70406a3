/*
 * Keeps one setting in non-volatile storage and brings the driver and other objects into line when
 * it changes. A value arrives as a message, a status block or a reset, is stored first and then
 * driven, because Drive() in the derived classes reads the stored value back. Other objects are
 * informed last.
 */
#include "KRX/KRXCommon/Expanders/Zv32DigitalObject.h"

#include "KRX/KRXCommon/NetObjects/OwnMessage.h"
#include "KRX/KRXCommon/NetObjects/StoreMethods.h"
#include "KRX/KRXCommon/Storage/NonVolatileStorageManager.h"

cZv32DigitalObject::cZv32DigitalObject(cNonVolatileStorageManager& storage, UBYTE number, const char* name,
                                       UBYTE valueBytes, SLONG defaultValue, const sStorageGuardPair& guards)
    : cNetObject(name, kNumberOfParameters, false, false), mNumber(number), mValueBytes(valueBytes),
      mDefault(defaultValue), mRecallFilter(false)
{
    mHeadGuard = storage.Allocate<UWORD>();
    mValue = storage.AllocateBBSRAM(valueBytes);
    mTailGuard = storage.Allocate<UWORD>();
    // The value is written before the guards, so a start cut short between the two still finds bad
    // guards and writes the default again. Drive() is pure virtual here, so the derived
    // constructors call it.
    if (!storage.AreSentinelsCorrect(mHeadGuard, mTailGuard, guards)) {
        Store(UBYTE(mDefault));
        cNonVolatileStorageManager::WriteSentinels(mHeadGuard, mTailGuard, guards);
    }
}

cZv32DigitalObject::~cZv32DigitalObject()
{
    Unregister();
}

UBYTE cZv32DigitalObject::StoredValue() const
{
    // A four-byte value is cut to its low byte, which is enough because Store() takes a byte.
    return mValueBytes == 1 ? *static_cast<const UBYTE*>(mValue) : UBYTE(*static_cast<const SLONG*>(mValue));
}

void cZv32DigitalObject::Store(UBYTE value)
{
    if (mValueBytes == 1)
        *static_cast<UBYTE*>(mValue) = value;
    else
        *static_cast<SLONG*>(mValue) = value;
}

void cZv32DigitalObject::InformValue()
{
    InformOtherObjects(OwnMessage::Byte(mInformMessage, kValue, StoredValue()));
}

void cZv32DigitalObject::EntrypointMessage(cQZNetMessage& message)
{
    if (StoreMethods::Route(*this, message, mRecallFilter))
        return;
    if (message.mMethod != kValue) {
        cNetObject::EntrypointMessage(message);
        return;
    }
    if (!message.RequireLength(1, mObjectName))
        return;
    Store(FromByte(message.GetDataBufferUBYTE(0)));
    Drive();
    InformOtherObjects(message);
}

void cZv32DigitalObject::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                         UWORD sourceMethod)
{
    if (sourceMethod != kValue) {
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    OwnMessage::ReplyByte(mSystemMessage, connectionId, handle, destinationMethod, StoredValue());
    SendSystemMessage();
}

void cZv32DigitalObject::GetStatus(const cQZNetMessage& request)
{
    mSystemMessage.SetLength(kStatusLength);
    mSystemMessage.SetDataBufferUBYTE(kStatusVersion, 0);
    mSystemMessage.SetDataBufferUBYTE(StoredValue(), 1);
    ReplyWithSystemMessage(request);
}

void cZv32DigitalObject::SetStatus(const cQZNetMessage& message)
{
    if (!StoreMethods::AcceptStatus(message, kStatusVersion, kStatusLength, mObjectName))
        return;
    const UBYTE value = FromByte(message.GetDataBufferUBYTE(1));
    // An unchanged value causes no driver call and no message, unlike ResetStatus(), which does
    // both regardless.
    if (value == StoredValue())
        return;
    Store(value);
    Drive();
    InformValue();
}

void cZv32DigitalObject::ResetStatus()
{
    Store(UBYTE(mDefault));
    Drive();
    InformValue();
}
