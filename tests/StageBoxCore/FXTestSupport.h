#pragma once
// A fixture for the FX units: one FX DSP device (FX cores 0 and 1, so units 0
// to 3), the monitor DSP device for the global tap tempo, a clock the test
// moves by hand, a probe playing "Monitor Manager" and a recorder in place of
// the monitor's listen control.
#include "KRX/KRXCommon/FX/FXProgramDefine.h"
#include "KRX/KRXCommon/FX/FXClock.h"
#include "KRX/StageBox/Core/FX/FXGlobalTapTempo.h"
#include "KRX/StageBox/Core/FX/FXManager.h"
#include "KRX/StageBox/Core/FX/FXManagerDriver.h"
#include "KRX/StageBox/Core/FX/FXMonitorListenControl.h"
#include "KTS-Standards/ValueEncodings.h"

#include "AudioObjectTestSupport.h"

#include <algorithm>
#include <functional>
#include <tuple>

class cManualFXClock : public cFXClock
{
public:
    int64_t NowMs() const override { return mNow; }
    int64_t mNow = 5000000;
};

class cMonitorListenRecorder : public cFXMonitorListenControl
{
public:
    void ClearFXMonitorListen(UBYTE fxUnit, UBYTE point, UBYTE selection) override
    {
        mCalls.emplace_back(fxUnit, point, selection);
    }
    std::vector<std::tuple<UBYTE, UBYTE, UBYTE>> mCalls;
};

// One DSP word: the command (address | memory) and its data.
using tWord = std::pair<ULONG, ULONG>;

// Word addresses of an even unit's time and ramp blocks, and a signed value as
// the DSP word it writes: shared by the effect programs' word tables.
inline constexpr ULONG kTime = 512;
inline constexpr ULONG kRamp = 2048;
inline ULONG S(SLONG v)
{
    return ULONG(v);
}
// The Y words of band `band`'s block of 21 on an even unit (the dynamic
// programs' per-band blocks).
inline constexpr ULONG kBand = 1280;
inline ULONG BandWord(int band, ULONG j)
{
    return (kBand + 21 * ULONG(band) + j) | cDSPM5637x::kWriteY;
}
// One row of a word table: a slot set to a value and the last word each
// command must hold afterwards.
struct sSlotCase {
    int slot;
    UWORD value;
    std::vector<std::pair<ULONG, long long>> words;
};

class cFXTest : public cProcessingTest
{
public:
    static UWORD StepValue(int n) { return cFXManagerNetObject::OffsetStepValue(n); }
    // Slot values of a program from (slot, value) pairs.
    static std::vector<UWORD> Slots(std::initializer_list<std::pair<int, UWORD>> values)
    {
        std::vector<UWORD> slotValues(48, 0);
        for (const auto& v : values)
            slotValues[size_t(v.first)] = v.second;
        return slotValues;
    }

protected:
    static constexpr ULONG X = cDSPM5637x::kWriteX;
    static constexpr ULONG Y = cDSPM5637x::kWriteY;
    static constexpr ULONG P = cDSPM5637x::kWriteP;
    static constexpr ULONG RX = cDSPM5637x::kReadX;
    static constexpr UBYTE kFxDevice = 98;
    static constexpr UBYTE kMonitorDevice = 97;
    static constexpr ULONG U = cFXManagerDriver::kUnity;

    void SetUp() override
    {
        cProcessingTest::SetUp();
        cFXManagerNetObject::CalculateScrubbingAccessLogic();
        mFxTransport = std::make_unique<cUSBDriverDSP>(mManager.get(), kFxDevice);
        mMonitorTransport = std::make_unique<cUSBDriverDSP>(mManager.get(), kMonitorDevice);
        mCores[0] = std::make_unique<cDSPM5637x>(mFxTransport.get(), 0);
        mCores[1] = std::make_unique<cDSPM5637x>(mFxTransport.get(), 1);
        mMonitorCore = std::make_unique<cDSPM5637x>(mMonitorTransport.get(), 1);
        mMonitorProbe = Probe("Monitor Manager", 2);
        mMonitorProbe->SetParameter(4096, {0}, false);
        mMonitorProbe->SetParameter(4097, {0}, false);
        mTap = Own(std::make_unique<cFXGlobalTapTempo>(mMonitorCore.get(), *mStorage));
        mSink.Clear();
    }

    // The units and the tap tempo go with the net objects, the cores and
    // their transports after them, and the USB manager they write to last.
    void TearDown() override
    {
        DestroyObjects();
        mMonitorCore.reset();
        mCores[0].reset();
        mCores[1].reset();
        mFxTransport.reset();
        mMonitorTransport.reset();
        cProcessingTest::TearDown();
    }

    // Unit `fx` on its FX core (units 0-3); `withCore` false builds it without one.
    cFXManagerNetObject* MakeUnit(UBYTE fx, bool withCore = true)
    {
        cDSPM5637x* core = withCore ? mCores[fx / 2].get() : nullptr;
        auto* driver = Own(std::make_unique<cFXManagerDriver>(core, fx, mTap, *mStorage, &mMonitor, &mClock));
        mDrivers[fx] = driver;
        // The monitor links are made without a tick, so no load starts here.
        Pump();
        EXPECT_FALSE(gSystemBuilder->IsBusy()) << gSystemBuilder->DescribeCurrentLink();
        return driver->GetNetObject();
    }

    // Ticks with the clock moved by `ms` before each tick.
    void TickAfter(int64_t ms, int n = 1)
    {
        for (int i = 0; i < n; ++i) {
            mClock.mNow += ms;
            Tick();
        }
    }

    // Runs a program load to its end: 20 ms ticks until the unit is idle again.
    void RunLoad(cFXManagerNetObject* unit)
    {
        for (int i = 0; i < 40 && (i == 0 || unit->GetIFXProgramState() != cFXManagerNetObject::PROGRAM_IDLE); ++i)
            TickAfter(20);
        ASSERT_EQ(unit->GetIFXProgramState(), cFXManagerNetObject::PROGRAM_IDLE);
        ASSERT_FALSE(unit->IsReloadPending());
    }

    std::vector<tWord> Words(UBYTE fx) const
    {
        std::vector<tWord> out;
        for (const auto& w : mSink.DSPWrites(kFxDevice, UBYTE(fx / 2)))
            out.emplace_back(w.mCommand, w.mData);
        return out;
    }
    std::vector<tWord> MonitorWords() const
    {
        std::vector<tWord> out;
        for (const auto& w : mSink.DSPWrites(kMonitorDevice, 1))
            out.emplace_back(w.mCommand, w.mData);
        return out;
    }
    // The last word written to an address, or -1.
    static long long Last(const std::vector<tWord>& words, ULONG command)
    {
        for (auto it = words.rbegin(); it != words.rend(); ++it)
            if (it->first == command)
                return it->second;
        return -1;
    }
    static int Count(const std::vector<tWord>& words, ULONG command)
    {
        return int(std::count_if(words.begin(), words.end(), [&](const tWord& w) { return w.first == command; }));
    }
    // Position of the first write of (command, data) at or after `from`, or -1.
    static int Find(const std::vector<tWord>& words, tWord word, int from = 0)
    {
        for (int i = from; i < int(words.size()); ++i)
            if (words[size_t(i)] == word)
                return i;
        return -1;
    }


    // A 124-byte status block.
    static tBytes Status(UBYTE version, UWORD program, const std::vector<UWORD>& slotValues, UWORD mix = 22,
                         UWORD wet = 0x7C00, UWORD dry = 0x7C00, const char* name = "Unit")
    {
        tBytes b(124, 0);
        b[0] = version;
        b[1] = UBYTE(program >> 8);
        b[2] = UBYTE(program);
        for (int i = 0; name[i] && i < 19; ++i)
            b[size_t(3 + i)] = UBYTE(name[i]);
        auto put = [&](int at, UWORD v) {
            b[size_t(at)] = UBYTE(v >> 8);
            b[size_t(at + 1)] = UBYTE(v);
        };
        for (size_t i = 0; i < slotValues.size() && i < 48; ++i)
            put(i < 24 ? int(22 + 2 * i) : int(72 + 2 * (i - 24)), slotValues[i]);
        put(70, mix);
        put(120, wet);
        put(122, dry);
        return b;
    }

    // Loads `program` with `slotValues` on a unit by method 10 and waits for the load.
    void LoadProgram(cFXManagerNetObject* unit, UWORD program, const std::vector<UWORD>& slotValues)
    {
        cProbeNetObject* scene = mScene ? mScene : (mScene = Probe("Scene", 0));
        Send(scene, unit, M_ALL_SET_CURRENT_STORE, Status(4, program, slotValues));
        RunLoad(unit);
    }

    cManualFXClock mClock;
    cMonitorListenRecorder mMonitor;
    std::unique_ptr<cUSBDriverDSP> mFxTransport;
    std::unique_ptr<cUSBDriverDSP> mMonitorTransport;
    std::unique_ptr<cDSPM5637x> mCores[2];
    std::unique_ptr<cDSPM5637x> mMonitorCore;
    cProbeNetObject* mMonitorProbe = nullptr;
    cProbeNetObject* mScene = nullptr;
    cFXGlobalTapTempo* mTap = nullptr;
    cFXManagerDriver* mDrivers[16] = {};
};
