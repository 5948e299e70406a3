#pragma once
// The base of every option-card driver. The slot manager creates the driver
// its card id calls for, lets it set the card up, has it create the card's net
// objects and passes the scene recall filter on to it. Cards that need nothing
// of the unit beyond being there use the base as it is.
#include "KRX/KRXCommon/Hardware/USBDriverBase.h"

class cNetObject;
class cNonVolatileStorageManager;

class cOptionCardDriverBase : public cUSBDriverBase
{
public:
    // Option-card drivers share one id on the unit's USB device.
    static constexpr UBYTE kDriverId = 21;
    // Serial commands of the board frames that reach a card.
    static constexpr UBYTE kSerialByteFirst = 0x15;
    static constexpr UBYTE kCardRead = 0x1C;
    static constexpr UBYTE kCardWrite = 0x1D;

    cOptionCardDriverBase(cUSBManager* manager, UBYTE slotAddress, bool flag);
    ~cOptionCardDriverBase() override = default;

    bool USBSetup() override { return false; }
    virtual void SetupCard() {}
    // `slot` counts from 0 across the unit.
    virtual void CreateNetObjects(cNonVolatileStorageManager& storage, UBYTE slot) {}
    virtual void Spare() {}
    virtual cNetObject* GetNetObject() const { return nullptr; }
    virtual void SetRecallFilter(bool filtered) {}

    UWORD GetFirmwareVersion() const { return mFirmwareVersion; }
    UBYTE GetSlotAddress() const { return mSlotAddress; }
    bool GetFlag() const { return mFlag; }

protected:
    // A card's serial memory needs this long between some instructions.
    static constexpr int kSerialWaitMs = 10;
    virtual void WaitForCard(int milliseconds);
    // The programming command of a card: one serial byte to its first address.
    bool WriteSerialByte(UBYTE address, UBYTE value) { return WriteCardFrame(address, kSerialByteFirst, &value, 1); }

    // Writes one board frame to a card: 0x00, total length, 0x02, three zero
    // bytes, the number of data bytes, the address, the command, 0x00, then
    // the data. False when an open device took less than the whole frame.
    bool WriteCardFrame(UBYTE address, UBYTE command, const UBYTE* data, UBYTE count);

    UBYTE mSlotAddress;
    UWORD mFirmwareVersion;
    bool mFlag;
};

// The network cards whose drivers have no behaviour of their own.
class cDanteOptionCardDriver : public cOptionCardDriverBase
{
public:
    static constexpr ULONG kFPGAImageBytes = 54672;
    static const UBYTE mDante_FPGA_n[kFPGAImageBytes];
    cDanteOptionCardDriver(cUSBManager* manager, UBYTE slotAddress) : cOptionCardDriverBase(manager, slotAddress, false) {}
};

class cEthersoundOptionCardDriver : public cOptionCardDriverBase
{
public:
    cEthersoundOptionCardDriver(cUSBManager* manager, UBYTE slotAddress)
        : cOptionCardDriverBase(manager, slotAddress, false)
    {
    }
};

class cWavesOptionCardDriver : public cOptionCardDriverBase
{
public:
    static constexpr ULONG kFPGAImageBytes = 54672;
    static const UBYTE mWaves_FPGA_n[kFPGAImageBytes];
    cWavesOptionCardDriver(cUSBManager* manager, UBYTE slotAddress) : cOptionCardDriverBase(manager, slotAddress, false) {}
};
