#pragma once
// Sets the mix rack's clock on its USB board: three port pins choose the sync
// source, and while an external clock is chosen the board is asked on every
// kick whether its PLL is locked. Owns "Audio Clock Source" and the "PLL
// Locked Source" switch.
#include "KRX/KRXCommon/Hardware/USBDriverBase.h"
#include "KRX/StageBox/Core/Clock/ClockSource.h"

class cClockSourceSelector;
class cNonVolatileStorageManager;
class cPLLStatusDriver;

class cClockSourceSelectorDriver : public cUSBDriverBase
{
public:
    static constexpr UBYTE kDriverId = 21;
    static constexpr UBYTE kKickPeriod = 1;
    static constexpr UBYTE kPinA = 88;
    static constexpr UBYTE kPinB = 89;
    static constexpr UBYTE kPinC = 90;
    static constexpr UBYTE kPLLLockedPin = 32;
    static constexpr ULONG kPLLLocked = 3;
    static constexpr UBYTE kPLLStatusRequest[3] = {0x00, 0x03, 0x0E};

    cClockSourceSelectorDriver(cUSBManager* manager, cNonVolatileStorageManager& storage);
    ~cClockSourceSelectorDriver() override;

    bool USBSetup() override;
    void USBReturn() override;

    void SetClkConfigByte(eClockSource source);
    static eStageBoxSyncSource GetStageBoxClockSourceFromeClockSource(eClockSource source);
    bool GetPLLLocked();
    void GetPLLLockedMessage();

    cClockSourceSelector* GetSelector() const { return mSelector; }
    cPLLStatusDriver* GetPLLStatusDriver() const { return mPLLStatusDriver; }
    ULONG GetPLLStatus() const { return mPLLStatus; }
    bool IsInternalClock() const { return mInternalClock; }
    bool IsConfigurationChanged() const { return mConfigurationChanged; }

private:
    void SetPins(bool a, bool b, bool c);

    cClockSourceSelector* mSelector;
    cPLLStatusDriver* mPLLStatusDriver;
    ULONG mPLLStatus;
    bool mInternalClock;
    bool mConfigurationChanged;
    bool mPLLAnswerPending;
};
