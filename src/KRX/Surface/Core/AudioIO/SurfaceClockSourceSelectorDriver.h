#pragma once
// The surface follows the mix rack's audio clock: "Surface Clock Source Sync"
// takes the rack's "Audio Clock Source" and the driver turns it into the
// digital-audio board's sync selection. "Surface PLL Locked" shows the lock
// state of the board's clock, locked while no board answers.
#include "KRX/KRXCommon/Hardware/USBDriverBase.h"
#include "QZNet/Core/NetObject.h"
#include "QZNet/Core/SwitchObject.h"

#include <string>

class cSurfaceClockSourceSelectorDriver;

class cSurfaceClockSourceSync : public cNetObject
{
public:
    static constexpr const char* kName = "Surface Clock Source Sync";
    static constexpr UWORD kClockSource = 0x1000;

    cSurfaceClockSourceSync(cSurfaceClockSourceSelectorDriver* driver, const char* rackPrefix);
    ~cSurfaceClockSourceSync() override;

    void EntrypointMessage(cQZNetMessage& message) override;
    void CreateAssignments();

private:
    cSurfaceClockSourceSelectorDriver* mDriver;
    std::string mSourceName;
};

class cSurfacePLLStatusDriver : public cSwitchBaseDriver
{
public:
    static constexpr const char* kName = "Surface PLL Locked";

    explicit cSurfacePLLStatusDriver(cSurfaceClockSourceSelectorDriver* clockDriver);
    ~cSurfacePLLStatusDriver() override;

    UBYTE ReadSwitch() override { return mValue; }
    // The lock state comes from the board: a write is a caller's mistake, taken all the same.
    void WriteSwitch(UBYTE value) override;

private:
    cSurfaceClockSourceSelectorDriver* mClockDriver;
    UBYTE mValue;
};

class cSurfaceClockSourceSelectorDriver : public cUSBDriverBase
{
public:
    static constexpr UBYTE kDriverId = 21;
    static constexpr UBYTE kKickPeriod = 20;
    static constexpr UBYTE kLockedReply = 3;
    static constexpr UBYTE kLockPortPin = 24;

    cSurfaceClockSourceSelectorDriver(cUSBManager* manager, const char* rackPrefix);
    ~cSurfaceClockSourceSelectorDriver() override;

    bool USBSetup() override;
    void USBReturn() override;

    // The rack's eClockSource (0 to 13) as the board's sync selection.
    static UBYTE ConfigByte(UBYTE clockSource);
    void SetClkConfigByte(UBYTE clockSource);
    void SetFsyncSelection() {}
    bool GetPLLLocked();
    void GetPLLLockedMessage();

    UBYTE GetConfigByte() const { return mConfigByte; }
    bool GetConfigPending() const { return mConfigPending; }
    cSurfaceClockSourceSync* GetSync() const { return mSync; }
    cSurfacePLLStatusDriver* GetPLLStatus() const { return mPLLStatus; }

private:
    void WriteLockQuery();

    bool mConfigPending;
    bool mAwaitingLockReply;
    UBYTE mConfigByte;
    UBYTE mLockReply;
    cSurfaceClockSourceSync* mSync;
    cSurfacePLLStatusDriver* mPLLStatus;
};
