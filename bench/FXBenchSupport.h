#pragma once
// A loaded FX unit on FX core 0 for the FX benchmarks: the object network, a
// transport queueing the DSP words, a clock moved by hand and a unit whose
// program was loaded from a stored status with the given slot values.
#include "KRX/KRXCommon/Hardware/USBManager.h"
#include "KRX/KRXCommon/Storage/NonVolatileStorageManager.h"
#include "KRX/StageBox/Core/DSPM5637x.h"
#include "KRX/KRXCommon/FX/FXClock.h"
#include "KRX/StageBox/Core/FX/FXManager.h"
#include "KRX/StageBox/Core/FX/FXManagerDriver.h"
#include "KRX/StageBox/Core/USBDriverDSP.h"
#include "QZNet/Core/QZNetMethods.h"
#include "QZNet/Core/RegistryRouter.h"
#include "QZNet/Core/Syscall.h"

#include <QDir>

#include <initializer_list>
#include <memory>
#include <utility>

struct sFXBenchNetwork {
    sFXBenchNetwork() { InitialiseSyscall(cConnectionTerminatedBehaviourDelegate::eSearchAgain, true); }
    ~sFXBenchNetwork() { UninitialiseSyscall(); }
};

class cFXBenchClock : public cFXClock
{
public:
    int64_t NowMs() const override { return mNow; }
    int64_t mNow = 0;
};

struct sFXBenchUnit {
    sFXBenchNetwork mNetwork;
    cUSBManager mManager{"Bench Rack"};
    cUSBDriverDSP mTransport{&mManager, 98};
    cDSPM5637x mCore{&mTransport, 0};
    cNonVolatileStorageManager mStorage{QDir::tempPath() + "/vorda_fx_bench_sram", 0x10000, true, false};
    cFXBenchClock mClock;
    std::unique_ptr<cFXManagerDriver> mDriver;
    cFXManagerNetObject* mUnit = nullptr;

    // Slots 0-23 of the stored status; the others stay 0.
    sFXBenchUnit(eIFXDSPProgType program, std::initializer_list<std::pair<int, UWORD>> slotValues)
    {
        mDriver = std::make_unique<cFXManagerDriver>(&mCore, 0, nullptr, mStorage, nullptr, &mClock);
        mUnit = mDriver->GetNetObject();
        gRegistryRouter->SyscallPoll();
        cQZNetMessage status(cFXManagerNetObject::kStatusLength);
        status.SetDataBufferUBYTE(4, 0);
        status.SetDataBufferUWORD(UWORD(program), 1);
        for (const auto& v : slotValues)
            status.SetDataBufferUWORD(v.second, UWORD(22 + 2 * v.first));
        status.SetDataBufferUWORD(22, 70);
        status.SetDataBufferUWORD(0x7C00, 120);
        status.SetDataBufferUWORD(0x7C00, 122);
        status.mMethod = M_ALL_SET_CURRENT_STORE;
        mUnit->EntrypointMessage(status);
        for (int i = 0; i < 20 && (i == 0 || mUnit->GetIFXProgramState() != 0); ++i) {
            mClock.mNow += 20;
            mUnit->ActionTick();
        }
        gRegistryRouter->SyscallPoll();
    }
    ~sFXBenchUnit()
    {
        mDriver.reset();
        gRegistryRouter->SyscallPoll();
    }
};
