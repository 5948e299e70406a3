#pragma once
// The adapter for cards of the older family: it learns the id of the card
// behind it (in the editor from the settings) and creates that card's driver.
#include "KRX/KRXCommon/OptionCards/OptionCardDriverBase.h"

#include <QString>

class cPortBAdapter : public cOptionCardDriverBase
{
public:
    static constexpr ULONG kFPGAImageBytes = 464196;
    static const UBYTE mFPGAImage[kFPGAImageBytes];
    static constexpr UBYTE kProgrammingValue = 0xFF;
    // The settings lists of the rack's slots (unit slots 0 to 2) and the surface's.
    static constexpr UBYTE kRackSlots = 3;

    cPortBAdapter(cUSBManager* manager, UBYTE firstAddress, UBYTE secondAddress, UBYTE unitSlot);
    ~cPortBAdapter() override;

    // The card id of a unit slot from the settings; a missing element reads as 0.
    static UBYTE ReadCardId(UBYTE unitSlot);
    // The id of one element of a settings list, in hexadecimal; 0 when missing.
    static UBYTE ReadCardId(const QString& key, int element);

    bool USBSetup() override;
    void SetupCard() override;
    void CreateNetObjects(cNonVolatileStorageManager& storage, UBYTE slot) override;
    cNetObject* GetNetObject() const override;
    void SetRecallFilter(bool filtered) override;

    UBYTE GetCardId() const { return mCardId; }
    cOptionCardDriverBase* GetCardDriver() const { return mCardDriver; }

private:
    UBYTE mPin;
    UBYTE mAddress;
    bool mProgrammingPending;
    bool mReadBack[3];
    UBYTE mCardId;
    cOptionCardDriverBase* mCardDriver;
};
