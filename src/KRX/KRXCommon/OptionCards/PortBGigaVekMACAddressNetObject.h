#pragma once
// "PORT B GIGA VEK MAC Address Setup. Option Card, %02d": sets and reports the
// MAC address of a gigabit Vek card. A value set as bytes d0..d5 is kept with
// d0 most significant and reported back as d5..d0.
#include "KRX/KRXCommon/Expanders/CorvexTypes.h"
#include "QZNet/Core/NetObject.h"

class cNonVolatileStorageManager;
class cPortBPlusGigaVek;

class cPortBGigaVekMACAddressNetObject : public cNetObject
{
public:
    static constexpr UWORD kMACAddress = 0x1000;

    cPortBGigaVekMACAddressNetObject(cNonVolatileStorageManager& storage, const char* name, cPortBPlusGigaVek* card);
    ~cPortBGigaVekMACAddressNetObject() override;

    void EntrypointMessage(cQZNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;
    void SetMACAddress(cMacAddress mac);

private:
    cPortBPlusGigaVek* mCard;
};
