#include "KRX/StageBox/Core/DSPManager.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/StageBox/Core/DSPM5637x.h"
#include "KRX/StageBox/Core/DspDiagnosticManager.h"
#include "KRX/StageBox/Core/FirmwareImages.h"
#include "KRX/StageBox/Core/RTAControl.h"
#include "KRX/StageBox/Core/USBDriverDSP.h"

namespace {
// Where the constant tables of every core are loaded.
constexpr ULONG kXConstStart = 0;
constexpr ULONG kYConstStart = 11;
// The word every core is given last at start-up.
constexpr ULONG kStartWordAddress = 300;
constexpr ULONG kStartWordValue = 0x555555;

struct sFxWrite {
    ULONG mAddress;
    ULONG mEven;
    ULONG mOdd;
};
const sFxWrite kFxStartWrites[] = {
    {512, 3, 3},           {513, 0x70, 0x78},     {73, 0x2000, 0x2000}, {74, 0x4000, 0x4000},
    {75, 0x4000, 0x4000},  {76, 0xC80, 0xC80},    {77, 0xD80, 0xD80},   {78, 0x1000, 0x1000},
    {79, 0x1000, 0x1000},  {80, 0x2000, 0x2000},  {81, 0x6000, 0x6000}, {82, 0x8000, 0x8000},
    {83, 0xD00, 0xD00},    {84, 0xDC0, 0xDC0},    {85, 0x1800, 0x1800}, {86, 0x8000, 0x8000},
};
} // namespace

cDSPManager::cDSPManager(cUSBManager* manager)
    : cUSBDriverBase(manager), mBootStarted(false), mBootSecond(false), mTransactionCounter(0),
      mMonitorTransport(nullptr), mMonitorCores{}, mFxTransports{}, mFxCores{}, mBootErrorCode(0),
      mDiagnostics(nullptr)
{
    ProgramDSPs();

    mMonitorTransport = new cUSBDriverDSP(manager, kMonitorDevice);
    for (int c = 0; c < kMonitorCores; ++c)
        mMonitorCores[c] = new cDSPM5637x(mMonitorTransport, UBYTE(c));

    mMonitorCores[0]->LoadXMemConst(MONITOR_DSP_CORE0_XMEM_CONST_TABLE, kXConstStart, kDSPConstTableWords);
    mMonitorCores[0]->LoadYMemConst(MONITOR_DSP_CORE0_YMEM_CONST_TABLE, kYConstStart, kDSPConstTableWords);
    cRTAControl::InitaliseRTA(mMonitorCores[0]);
    InitialsiePFLDelay(0);

    mMonitorCores[1]->LoadXMemConst(MONITOR_DSP_CORE1_XMEM_CONST_TABLE, kXConstStart, kDSPConstTableWords);
    mMonitorCores[1]->LoadYMemConst(MONITOR_DSP_CORE1_YMEM_CONST_TABLE, kYConstStart, kDSPConstTableWords);
    InitialsiePFLDelay(1);

    for (int d = 0; d < kFxDevices; ++d)
        mFxTransports[d] = new cUSBDriverDSP(manager, UBYTE(kFirstFxDevice + d));
    for (int c = 0; c < kFxCores; ++c)
        mFxCores[c] = new cDSPM5637x(mFxTransports[c / 2], UBYTE(c % 2));

    for (cDSPM5637x* core : mFxCores) {
        core->LoadXMemConst(FX_DSP_XMEM_CONST_TABLE, kXConstStart, kDSPConstTableWords);
        core->LoadYMemConst(FX_DSP_YMEM_CONST_TABLE, kYConstStart, kDSPConstTableWords);
    }

    InitialiseFxDSPS();

    for (cDSPM5637x* core : mMonitorCores)
        core->WriteULONGYMem(kStartWordAddress, kStartWordValue);
    for (cDSPM5637x* core : mFxCores)
        core->WriteULONGYMem(kStartWordAddress, kStartWordValue);

    USBStart();

    mDiagnostics = new cDspDiagnosticManager(mMonitorCores, mFxCores);
}

cDSPManager::~cDSPManager()
{
    delete mDiagnostics;
    for (cDSPM5637x* core : mMonitorCores)
        delete core;
    delete mMonitorTransport;
    for (cDSPM5637x* core : mFxCores)
        delete core;
    for (cUSBDriverDSP* transport : mFxTransports)
        delete transport;
}

cDSPM5637x* cDSPManager::GetMonitorDSP(UBYTE n)
{
    if (n >= kMonitorCores) {
        QZ_ERROR("DSPNumber = %d, out of range!", n);
        return nullptr;
    }
    return mMonitorCores[n];
}

cDSPM5637x* cDSPManager::GetFxDSP(UBYTE n)
{
    if (n >= kFxCores) {
        QZ_ERROR("DSPNumber = %d, out of range!", n);
        return nullptr;
    }
    return mFxCores[n];
}

cUSBDriverDSP* cDSPManager::GetFxTransport(UBYTE device) const
{
    if (device < kFirstFxDevice || device >= kFirstFxDevice + kFxDevices)
        return nullptr;
    return mFxTransports[device - kFirstFxDevice];
}

void cDSPManager::ProgramDSPsTranaction()
{
    if (!mBootStarted)
        mBootStarted = true;
    else if (!mBootSecond)
        mBootSecond = true;
    else
        ++mTransactionCounter;
}

void cDSPManager::ProgramDSPs()
{
    mBootStarted = false;
    mBootSecond = false;
    mTransactionCounter = 0;
    // The boot protocol's two phases; the DSP programs themselves are not sent.
    while (mTransactionCounter < kBootTransactions / 2)
        ProgramDSPsTranaction();
    while (mTransactionCounter < kBootTransactions)
        ProgramDSPsTranaction();
    // fflush(nullptr) would flush every stream of the process: only an open device is flushed.
    if (mDeviceFile && fflush(mDeviceFile) != 0)
        QZ_ERROR("Flush failed");
}

void cDSPManager::InitialsiePFLDelay(UBYTE core)
{
    cDSPM5637x* dsp = GetMonitorDSP(core);
    if (!dsp)
        return;
    dsp->WriteULONGYMem(2218, 0x7FFFFF);
    dsp->WriteULONGYMem(2219, 0x7FFFFF);
    for (ULONG address = 4176; address <= 4179; ++address)
        dsp->WriteULONGXMem(address, 1);
    static const ULONG kCore0[4] = {0x2000, 0x2000, 0x4000, 0x4000};
    static const ULONG kCore1[4] = {0x30000, 0x34000, 0x32000, 0x36000};
    const ULONG* values = core == 0 ? kCore0 : kCore1;
    for (int i = 0; i < 4; ++i)
        dsp->WriteULONGXMem(4168 + i, values[i]);
}

void cDSPManager::InitialiseFxDSPS()
{
    for (int c = 0; c < kFxCores; ++c)
        for (const sFxWrite& write : kFxStartWrites)
            mFxCores[c]->WriteULONGXMem(write.mAddress, (c % 2) ? write.mOdd : write.mEven);
}

void cDSPManager::DelayQueueTransaction(eDSPQueueCommand /*command*/)
{
}
