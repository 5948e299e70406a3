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

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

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

// The bare form of what a unit does around its maths, for the fair
// baselines: each value clamped into its slot's range, compared with the one
// kept and kept, the changed ones marked; then the words written, as the
// unit's tick queues them, as address and data pairs into a plain ring under
// one lock, each EQ band's address after its five words (the bands' words
// come last).
class cFXBareRangedRing
{
public:
    // The mask of the values that changed; `valueOf(i)` is slot i's new value.
    template <typename tValueOf>
    static ULONG RangeAndKeep(tValueOf valueOf, const UWORD* minimum, const UWORD* maximum, UWORD* kept, int count)
    {
        ULONG changed = 0;
        for (int i = 0; i < count; ++i) {
            const UWORD value = std::min(maximum[i], std::max(minimum[i], UWORD(valueOf(i))));
            if (value != kept[i])
                changed |= 1u << i;
            kept[i] = value;
        }
        return changed;
    }

    template <typename tWord>
    void Queue(const tWord* words, int n, int bands)
    {
        std::lock_guard<std::mutex> guard(mLock);
        int bandEnd = n - 5 * bands + 4;
        for (int k = 0; k < n; ++k) {
            mRing[mWrite] = {ULONG(0x4000 + k), ULONG(words[k])};
            mWrite = (mWrite + 1) & (mRing.size() - 1);
            if (k == bandEnd) {
                mRing[mWrite] = {0x7000, ULONG(k)};
                mWrite = (mWrite + 1) & (mRing.size() - 1);
                bandEnd += 5;
            }
        }
    }
    const void* Data() const { return mRing.data(); }

private:
    struct sPair {
        ULONG mCommand;
        ULONG mData;
    };
    std::mutex mLock;
    std::vector<sPair> mRing = std::vector<sPair>(4096);
    size_t mWrite = 0;
};
