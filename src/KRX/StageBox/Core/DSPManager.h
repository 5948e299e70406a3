#pragma once
// The rack's five DSP devices: one monitor DSP (monitor cores 0 and 1) and four
// FX DSPs (FX cores 0 to 7). Creates the devices' transports and cores, loads
// the constant tables and start-up values into every core and hands the cores
// to the engine.
#include "KRX/KRXCommon/Hardware/USBDriverBase.h"

class cDSPM5637x;
class cDspDiagnosticManager;
class cUSBDriverDSP;

enum eDSPQueueCommand {
    eDSPQueueCommandNone = 0,
};

class cDSPManager : public cUSBDriverBase
{
public:
    static constexpr UBYTE kMonitorDevice = 97;
    static constexpr UBYTE kFirstFxDevice = 98;
    static constexpr int kFxDevices = 4;
    static constexpr int kMonitorCores = 2;
    static constexpr int kFxCores = 8;
    static constexpr UWORD kBootTransactions = 4096;

    explicit cDSPManager(cUSBManager* manager);
    ~cDSPManager() override;

    // Monitor core 0 or 1, FX core 0 to 7; null (logged) otherwise.
    cDSPM5637x* GetMonitorDSP(UBYTE n);
    cDSPM5637x* GetFxDSP(UBYTE n);

    void ProgramDSPs();
    void ProgramDSPsTranaction();
    void InitialsiePFLDelay(UBYTE core);
    void InitialiseFxDSPS();
    void DelayQueueTransaction(eDSPQueueCommand command);

    bool USBSetup() override { return false; }

    ULONG GetBootErrorCode() const { return mBootErrorCode; }
    UWORD GetTransactionCount() const { return mTransactionCounter; }
    cUSBDriverDSP* GetMonitorTransport() const { return mMonitorTransport; }
    cUSBDriverDSP* GetFxTransport(UBYTE device) const;
    cDspDiagnosticManager* GetDiagnosticManager() const { return mDiagnostics; }

private:
    bool mBootStarted;
    bool mBootSecond;
    UWORD mTransactionCounter;
    cUSBDriverDSP* mMonitorTransport;
    cDSPM5637x* mMonitorCores[kMonitorCores];
    cUSBDriverDSP* mFxTransports[kFxDevices];
    cDSPM5637x* mFxCores[kFxCores];
    ULONG mBootErrorCode;
    cDspDiagnosticManager* mDiagnostics;
};
