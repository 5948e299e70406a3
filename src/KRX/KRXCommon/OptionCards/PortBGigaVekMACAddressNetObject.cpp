#include "KRX/KRXCommon/OptionCards/PortBGigaVekMACAddressNetObject.h"

#include "KRX/KRXCommon/NetObjects/OwnMessage.h"
#include "KRX/KRXCommon/OptionCards/PortBPlusGigaVek.h"

namespace PortBGigaVekMACAddressBytes {
// Byte i carries bits 8i to 8i+7.
void Fill(cMacAddress mac, UBYTE (&bytes)[6])
{
    for (int i = 0; i < 6; ++i)
        bytes[i] = UBYTE(mac >> (8 * i));
}
} // namespace PortBGigaVekMACAddressBytes

cPortBGigaVekMACAddressNetObject::cPortBGigaVekMACAddressNetObject(cNonVolatileStorageManager& /*storage*/,
                                                                   const char* name, cPortBPlusGigaVek* card)
    : cNetObject(name, 1, false, false), mCard(card)
{
}

cPortBGigaVekMACAddressNetObject::~cPortBGigaVekMACAddressNetObject()
{
    Unregister();
}

void cPortBGigaVekMACAddressNetObject::EntrypointMessage(cQZNetMessage& message)
{
    if (message.mMethod != kMACAddress) {
        cNetObject::EntrypointMessage(message);
        return;
    }
    if (!message.RequireLength(6, mObjectName))
        return;
    cMacAddress mac = 0;
    for (int i = 0; i < 6; ++i)
        mac |= cMacAddress(message.GetDataBufferUBYTE(i)) << (8 * i);
    if (mCard)
        mCard->StoreMacAddress(mac);
}

void cPortBGigaVekMACAddressNetObject::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                                       UWORD sourceMethod)
{
    if (sourceMethod != kMACAddress) {
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    UBYTE bytes[6];
    PortBGigaVekMACAddressBytes::Fill(mCard ? mCard->GetMacAddress() : 0, bytes);
    OwnMessage::ReplyByte(mSystemMessage, connectionId, handle, destinationMethod, 0);
    mSystemMessage.SetData(bytes, sizeof(bytes));
    SendSystemMessage();
}

void cPortBGigaVekMACAddressNetObject::SetMACAddress(cMacAddress mac)
{
    UBYTE bytes[6];
    PortBGigaVekMACAddressBytes::Fill(mac, bytes);
    InformOtherObjects(OwnMessage::Value(mInformMessage, kMACAddress, bytes, sizeof(bytes)));
}
