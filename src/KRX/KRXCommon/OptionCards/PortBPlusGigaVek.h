#pragma once
// The gigabit Vek card of the newer family. Its MAC address lives in a serial
// memory on the card that the driver writes and reads back, one step per
// transfer.
#include "KRX/KRXCommon/Expanders/CorvexTypes.h"
#include "KRX/KRXCommon/OptionCards/OptionCardDriverBase.h"

class cPortBGigaVekMACAddressNetObject;

class cPortBPlusGigaVek : public cOptionCardDriverBase
{
public:
    static constexpr ULONG kFPGAImageBytes = 340608;
    static const UBYTE mFPGAImageLX9[kFPGAImageBytes];
    static constexpr UBYTE kProgrammingValue = 0x3F;
    static constexpr UBYTE kMACAnswerBytes = 9;
    static constexpr SLONG kLastStep = 9;

    cPortBPlusGigaVek(cUSBManager* manager, UBYTE firstAddress, UBYTE secondAddress);
    ~cPortBPlusGigaVek() override;

    bool USBSetup() override;
    void USBReturn() override;
    void CreateNetObjects(cNonVolatileStorageManager& storage, UBYTE slot) override;
    // The MAC address object has no status block, so the card offers no
    // object to scenes (GetNetObject stays the base's); the object is
    // reached here instead.
    cPortBGigaVekMACAddressNetObject* GetMACAddressNetObject() const { return mNetObject; }

    // Takes the address with its six bytes reversed (byte 0 of `mac` becomes
    // the most significant) and starts writing it to the card.
    void StoreMacAddress(cMacAddress mac);
    cMacAddress GetMacAddress() const { return mMacAddress; }
    void ReadMACSPITransactionRx();
    // Starts reading the card's MAC back without writing it.
    void StartMacRead();

    SLONG GetUpdateAction() const { return mUpdateAction; }
    bool IsMacUpdatePending() const { return mMacUpdatePending; }

private:
    bool WriteMAC();
    bool ReadMAC();
    bool WriteSecondByte(UBYTE value);
    bool SendMacWrite();
    bool SendMacRead();
    bool StepAllowed() const;

    UBYTE mFirstAddress;
    UBYTE mSecondAddress;
    bool mProgrammingPending;
    bool mMacUpdatePending;
    bool mWrite;
    SLONG mUpdateAction;
    cMacAddress mMacAddress;
    cPortBGigaVekMACAddressNetObject* mNetObject;
};
