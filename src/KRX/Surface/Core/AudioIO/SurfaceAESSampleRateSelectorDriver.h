/*
 * Declares the stored-rate net object and the USB driver that owns it, which point at each other.
 * The object writes values and passes rates on; the driver keeps only the converted byte and a
 * pending flag.
 */
#pragma once
// "Surface AES Sample Rate": the surface's own stored rate of its AES outputs
// and the converter settings of its two AES inputs; the driver turns the rate
// into the digital-audio board's byte.
#include "KRX/KRXCommon/Hardware/USBDriverBase.h"
#include "QZNet/Core/NetObject.h"

class cNonVolatileStorageManager;
class cSurfaceAESSampleRateSelectorDriver;

class cSurfaceAESSampleRateSelector : public cNetObject
{
public:
    static constexpr const char* kName = "Surface AES Sample Rate";
    // The two flag methods must stay consecutive: SetStatus derives each flag's byte offset from
    // its distance to kInput910SRC.
    static constexpr UWORD kSampleRate = 0x1000;
    static constexpr UWORD kInput910SRC = 0x1001;
    static constexpr UWORD kInput1112SRC = 0x1002;
    // The current status has four bytes; version 1 ends after the rate and is still accepted by
    // SetStatus.
    static constexpr UBYTE kStatusVersion = 2;
    static constexpr UBYTE kRateOnlyStatusVersion = 1;
    static constexpr UWORD kStatusLength = 4;
    static constexpr ULONG kDefaultRate = 2; // 96kHz

    cSurfaceAESSampleRateSelector(cNonVolatileStorageManager& storage, cSurfaceAESSampleRateSelectorDriver* driver);
    ~cSurfaceAESSampleRateSelector() override;

    void EntrypointMessage(cQZNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;
    void GetStatus(const cQZNetMessage& request);
    void SetStatus(const cQZNetMessage& message);

    ULONG GetRate() const { return *mRate; }
    bool GetInput910SRC() const { return *mInput910SRC != 0; }
    bool GetInput1112SRC() const { return *mInput1112SRC != 0; }

private:
    void SetRate(UBYTE rate);
    // Every method other than kInput910SRC yields the second flag, so callers filter the method
    // number first.
    UBYTE* FlagOf(UWORD method) const { return method == kInput910SRC ? mInput910SRC : mInput1112SRC; }

    // May be null; the rate is then only stored and announced.
    cSurfaceAESSampleRateSelectorDriver* mDriver;
    // This and the next four pointers refer to memory handed out by the storage manager, so
    // writing through them changes the stored value directly.
    UWORD* mHeadGuard;
    ULONG* mRate;
    UBYTE* mInput910SRC;
    UBYTE* mInput1112SRC;
    UWORD* mTailGuard;
};

class cSurfaceAESSampleRateSelectorDriver : public cUSBDriverBase
{
public:
    static constexpr UBYTE kDriverId = 21;
    static constexpr UBYTE kKickPeriod = 20;

    cSurfaceAESSampleRateSelectorDriver(cUSBManager* manager, cNonVolatileStorageManager& storage);
    ~cSurfaceAESSampleRateSelectorDriver() override;

    bool USBSetup() override;

    // eAESSampleRate (0 44.1kHz, 1 48kHz, 2 96kHz) as the board's byte.
    static UBYTE ConfigByte(ULONG rate);
    void SetAESSampleRateConfigByte(ULONG rate);
    void SetAESSampleRateSelection() {}

    UBYTE GetConfigByte() const { return mConfigByte; }
    bool GetConfigPending() const { return mConfigPending; }
    cSurfaceAESSampleRateSelector* GetSelector() const { return mSelector; }

private:
    // Raised by each new byte and lowered by the USBSetup that reports it.
    bool mConfigPending;
    UBYTE mConfigByte;
    // Owned: created in the constructor and deleted after the driver is removed.
    cSurfaceAESSampleRateSelector* mSelector;
};
