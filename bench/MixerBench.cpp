// Mixers: a DCA fader move with 128 inputs assigned to it, from the DCA
// object's message to every changed coefficient queued on the FPGA mixer's
// command buffer, against the bare gain-law arithmetic of the same move in the
// same run; and one cross-fade pass (four ticks, one step) over 128 inputs
// times 64 send levels.
#include "MixerBenchSupport.h"

#include "KRX/KRXCommon/Scene/CrossFadeTime.h"
#include "KRX/StageBox/Core/Mixers/InputMixer.h"
#include "KRX/StageBox/Core/Mixers/MainPAFLGains.h"
#include "KRX/StageBox/Core/Mixers/MixMixer.h"
#include "KRX/StageBox/Core/Mixers/MixMixerDriver.h"
#include "KRX/StageBox/Core/FPGAMixProc.h"
#include "QZNet/Core/ParameterLinkingCommand.h"
#include "QZNet/Core/SystemBuilder.h"
#include "KTS-Standards/ValueEncodings.h"
#include "QZNet/Core/QZNetMethods.h"
#include "QZNet/Core/RegistryRouter.h"
#include "QZNet/Core/Syscall.h"

#include <benchmark/benchmark.h>

#include <QDir>

#include <memory>

namespace {

// 48 channel-mixer buses: groups, FX sends, auxes, LR mains and two PAFL buses.
sMixerConfigurationSettings DCABenchConfiguration()
{
    sMixerConfigurationSettings c;
    c.mNumberOfMonoGroups = 8;
    c.mNumberOfStereoGroups = 4;
    c.mNumberOfMonoFXSends = 4;
    c.mNumberOfStereoFXSends = 4;
    c.mNumberOfMonoAuxes = 6;
    c.mNumberOfStereoAuxes = 4;
    c.mMainMixMode = eMainMixLR;
    c.mNumberOfPAFLs = 2;
    return c;
}

// Every input on the fader at 0 dB, assigned to DCA 0, routed to every group
// and sending post-fader to every aux at -6 dB.
void RouteEverything(cInputMixer& mixer)
{
    for (UBYTE input = 0; input < 128; ++input) {
        mixer.SetMainGain(input, 0);
        mixer.SetDCAGroupAssign(0, input, true);
        for (UBYTE bus = 0; bus < 64; ++bus) {
            const eMixType type = mixer.GetMixType(bus);
            if (type == eMixMonoGroup || type == eMixStereoGroupLeft)
                mixer.SetGroupSwitch(input, bus, true);
            if (type == eMixMonoAux || type == eMixStereoAuxLeft)
                mixer.SetAuxGain(input, bus, -1536);
        }
    }
}

// The DCA gain of move i: each move changes it.
GAIN DCAGain(unsigned i)
{
    return GAIN(-256 * int(1 + i % 40));
}

void BM_DCAMove_Full(benchmark::State& state)
{
    sMixerBenchNetwork network;
    sMixerBenchRig rig(DCABenchConfiguration());
    RouteEverything(*rig.mMixer);
    cQZNetMessage move(2);
    move.mConnectionId = LOCAL_CONNECTION;
    move.mSource = INVALID_HANDLE;
    move.mMethod = cDCALevelsAndMutes::M_DCA_GAIN;
    const int before = rig.mTransport.GetCommandBuffer(eFPGAMixer)->GetQueuedCount();
    unsigned i = 0;
    for (auto _ : state) {
        move.SetDataBufferUWORD(GainToUWORD(DCAGain(i++)), 0);
        rig.mDCA->EntrypointMessage(move);
    }
    benchmark::DoNotOptimize(rig.mTransport.GetCommandBuffer(eFPGAMixer)->GetQueuedCount() - before);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_DCAMove_Full);

// The same move's gain law alone: total main gain and every matrix gain of
// the 128 inputs, nothing stored, compared or written.
void BM_DCAMove_GainLawOnly(benchmark::State& state)
{
    sMixerBenchNetwork network;
    sMixerBenchRig rig(DCABenchConfiguration());
    RouteEverything(*rig.mMixer);
    unsigned i = 0;
    int sum = 0;
    for (auto _ : state) {
        const GAIN dca = DCAGain(i++);
        GAIN gains[64];
        for (UBYTE input = 0; input < 128; ++input) {
            const GAIN total = GAIN(rig.mMixer->GetInputAttributes(input).mMainGain.mCurrent + dca);
            rig.mMixer->CalculateInputGains(input, total, gains);
            for (GAIN g : gains)
                sum += g;
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_DCAMove_GainLawOnly);

// 64 mono auxes and no mains: 64 send levels per input.
sMixerConfigurationSettings SendsConfiguration()
{
    sMixerConfigurationSettings c;
    c.mNumberOfMonoAuxes = 64;
    return c;
}

// A scene block that sets every send of every input to `gain`.
void FillSendsScene(cQZNetMessage& block, GAIN gain)
{
    const int section = 64 * 4 + 47;
    block.SetLength(UWORD(7 + 128 * section));
    const UBYTE header[7] = {1, 0, 0, 0, 0, 64, 0};
    for (int k = 0; k < 7; ++k)
        block.SetDataBufferUBYTE(header[k], k);
    for (int input = 0; input < 128; ++input) {
        int at = 7 + input * section;
        for (int bus = 0; bus < 64; ++bus, at += 4) {
            block.SetDataBufferUBYTE(1, at);
            block.SetDataBufferUBYTE(0, at + 1);
            block.SetDataBufferSWORD(gain, at + 2);
        }
        const UBYTE channel[15] = {1, 1, 0, 0, 0, 37, 0, 1, 74, 0x80, 0x01, 0, 0, 0, 0};
        for (int k = 0; k < 47; ++k)
            block.SetDataBufferUBYTE(k < 15 ? channel[k] : 0, at + k);
    }
}

void BM_CrossFadePass_128x64(benchmark::State& state)
{
    sMixerBenchNetwork network;
    sMixerBenchRig rig(SendsConfiguration());
    cQZNetMessage up(2);
    cQZNetMessage down(2);
    FillSendsScene(up, 0);
    FillSendsScene(down, -18000);
    up.mMethod = down.mMethod = M_ALL_SET_CURRENT_STORE;
    up.mConnectionId = down.mConnectionId = LOCAL_CONNECTION;
    up.mSource = down.mSource = INVALID_HANDLE;
    rig.mMixer->EntrypointMessage(down);
    // Long fades: every pass moves all 8192 sends by one step.
    gCrossFadeTimeInFrames = 2000;
    bool rising = true;
    rig.mMixer->EntrypointMessage(up);
    for (auto _ : state) {
        if (!rig.mMixer->IsXFadeActive()) {
            state.PauseTiming();
            rising = !rising;
            rig.mMixer->EntrypointMessage(rising ? up : down);
            gRegistryRouter->SyscallPoll();
            state.ResumeTiming();
        }
        for (int tick = 0; tick < 4; ++tick)
            rig.mMixer->ActionTick();
    }
    gCrossFadeTimeInFrames = 0;
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_CrossFadePass_128x64)->Unit(benchmark::kMicrosecond);

// Counts every parameter message it is sent.
class cMixerBenchSink : public cNetObject
{
public:
    cMixerBenchSink() : cNetObject("Mixer Bench Sink", 0, false, false) {}
    ~cMixerBenchSink() override { Unregister(); }
    void EntrypointMessage(cQZNetMessage& message) override
    {
        if (message.mMethod >= PARAMETER_BASE)
            ++mCount;
        else
            cNetObject::EntrypointMessage(message);
    }
    long mCount = 0;
};

// Two layouts of all 64 buses that number them differently.
sMixerConfigurationSettings FullLayout(bool surround)
{
    sMixerConfigurationSettings c;
    c.mNumberOfMonoGroups = 8;
    c.mNumberOfStereoGroups = 4;
    c.mNumberOfMonoFXSends = 4;
    c.mNumberOfStereoFXSends = 4;
    c.mNumberOfMonoAuxes = 8;
    c.mNumberOfStereoAuxes = 4;
    c.mMainMixMode = surround ? eMainMix51Surround : eMainMixLCR;
    c.mNumberOfPAFLs = 2;
    c.mNumberOfMonoMatrices = surround ? 6 : 8;
    c.mNumberOfStereoMatrices = 2;
    return c;
}

// Informs of a new configuration: 564 per bus.
constexpr int kNewConfigurationInforms = 64 * 564;

void BM_NewMixerConfiguration_Full(benchmark::State& state)
{
    sMixerBenchNetwork network;
    sMixerBenchRig rig(FullLayout(true));
    cFPGAMixProc mixProc(&rig.mTransport);
    cMainPAFLGains paflGains(rig.mStorage);
    auto mixDriver = std::make_unique<cMixMixerDriver>(rig.mStorage, rig.mDCA.get(), nullptr, rig.mRecall,
                                                       rig.mUpdate, &rig.mFPGAMixer, &mixProc, rig.mConfiguration);
    cMixerBenchSink sink;
    for (UWORD m = cMixMixer::M_MAIN_GAIN; m < cMixMixer::M_END; ++m)
        CreateAssignmentsUtility("Mix Mixer", m, "Mixer Bench Sink", m, false, 0, 0);
    for (int round = 0; round < 100 && gSystemBuilder->IsBusy(); ++round)
        gRegistryRouter->SyscallPoll();
    gRegistryRouter->SyscallPoll();
    bool surround = false;
    long informs = 0;
    for (auto _ : state) {
        const long before = sink.mCount;
        mixDriver->NewMixerConfiguration(FullLayout(surround));
        surround = !surround;
        gRegistryRouter->SyscallPoll();
        informs = sink.mCount - before;
    }
    state.counters["informs"] = double(informs);
    mixDriver.reset();
    gRegistryRouter->SyscallPoll();
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_NewMixerConfiguration_Full)->Unit(benchmark::kMillisecond);

// The same number of bare local posts to one object, delivered.
void BM_NewMixerConfiguration_BarePosts(benchmark::State& state)
{
    sMixerBenchNetwork network;
    cMixerBenchSink sink;
    cQZNetMessage message(2);
    message.mConnectionId = LOCAL_CONNECTION;
    message.mDestination = sink.GetHandle();
    message.mSource = INVALID_HANDLE;
    message.mMethod = PARAMETER_BASE;
    for (auto _ : state) {
        for (int i = 0; i < kNewConfigurationInforms; ++i) {
            message.SetDataBufferUWORD(UWORD(i), 0);
            SyscallSendMessage(message);
        }
        gRegistryRouter->SyscallPoll();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_NewMixerConfiguration_BarePosts)->Unit(benchmark::kMillisecond);

} // namespace
