/*
 * Pairs a USB driver with the net object it owns: the net object passes each received clock
 * setting to the driver, which keeps the converted byte and a pending flag until USBSetup clears
 * the flag.
 */
#pragma once
// The surface's word-clock output follows the mix rack's "Word Clock Out"
// through "Surface Word Clock Out Sync".
#include "KRX/KRXCommon/Hardware/USBDriverBase.h"
#include "QZNet/Core/NetObject.h"

#include <string>

class cSurfaceWordClockOutSelectorDriver;

class cSurfaceWordClockOutSync : public cNetObject
{
public:
    static constexpr const char* kName = "Surface Word Clock Out Sync";
    static constexpr UWORD kWordClockOut = 0x1000;

    cSurfaceWordClockOutSync(cSurfaceWordClockOutSelectorDriver* driver, const char* rackPrefix);
    ~cSurfaceWordClockOutSync() override;

    void EntrypointMessage(cQZNetMessage& message) override;
    void CreateAssignments();

private:
    // Not owned: the driver creates this object and deletes it in its own destructor.
    cSurfaceWordClockOutSelectorDriver* mDriver;
    std::string mSourceName;
};

class cSurfaceWordClockOutSelectorDriver : public cUSBDriverBase
{
public:
    static constexpr UBYTE kDriverId = 21;
    static constexpr UBYTE kKickPeriod = 20;
    // Equals the table's entry for 0; it is both the starting byte and the fallback for values out
    // of range.
    static constexpr UBYTE kOffByte = 7;

    cSurfaceWordClockOutSelectorDriver(cUSBManager* manager, const char* rackPrefix);
    ~cSurfaceWordClockOutSelectorDriver() override;

    bool USBSetup() override;

    // The rack's eWordClockOut (0 off, 1 44.1kHz, 2 48kHz, 3 96kHz) as the board's byte.
    static UBYTE ConfigByte(UBYTE wordClockOut);
    void SetWordClkOutConfigByte(UBYTE wordClockOut);
    void SetWordClkOutSelection() {}

    UBYTE GetConfigByte() const { return mConfigByte; }
    bool GetConfigPending() const { return mConfigPending; }
    cSurfaceWordClockOutSync* GetSync() const { return mSync; }

private:
    // True when a value has come in since USBSetup last ran.
    bool mConfigPending;
    UBYTE mConfigByte;
    cSurfaceWordClockOutSync* mSync;
};
