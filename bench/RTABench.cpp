// The RTA: one RTA frame handed to the "Metering Repeater" as the message
// thread would, and every message it makes delivered, with an RTA panel's 62
// meters and its peak-band driver linked (each meter ends in a repaint
// request), against the same frame through a repeater with no subscribers.
#include "KRX/KRXCommon/Metering/MeteringRepeaterBase.h"
#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"
#include "KRX/KRXQtGUIComponents/GraphicsGlobals.h"
#include "KRX/KRXQtGUIComponents/ImageManager.h"
#include "KRX/KRXQtGUIComponents/ProjectFontManager.h"
#include "KRX/KRXQtGUIComponents/RTAWidget.h"
#include "QZNet/Core/RegistryRouter.h"
#include "QZNet/Core/Syscall.h"
#include "QZNet/Core/SystemBuilder.h"
#include "QtGUIComponents/Widgets/PeakBandMeterWidget.h"

#include "BenchFontsAndPainters.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

struct sRTABenchNetwork {
    sRTABenchNetwork() { InitialiseSyscall(cConnectionTerminatedBehaviourDelegate::eSearchAgain, true); }
    ~sRTABenchNetwork()
    {
        gRegistryRouter->SyscallPoll();
        UninitialiseSyscall();
    }
};

// The surface's bank switcher manager as far as the panel needs it: the
// show-peak-band setting, on.
class cRTABenchBankSwitcher : public cNetObject
{
public:
    cRTABenchBankSwitcher() : cNetObject(cRTAWidget::kBankSwitcherManagerName, 9, false, false) {}
    ~cRTABenchBankSwitcher() override { Unregister(); }
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD) override
    {
        const UBYTE on = 1;
        SendBytes(connectionId, handle, destinationMethod, &on, 1);
    }
};

// Two channels of 31 bands whose levels wander from frame to frame.
cQZNetMessage RTABenchFrame(int frame)
{
    constexpr int kValues = 62;
    cQZNetMessage block(UWORD(2 * kValues));
    block.SetLength(UWORD(2 * kValues));
    block.mMethod = cMeteringRepeaterBase::M_RAW_RTA;
    block.mConnectionId = 0;
    for (int i = 0; i < kValues; ++i)
        block.SetDataBufferSWORD(SWORD(-9000 + ((i * 577 + frame * 131) % 8000)), 2 * i);
    return block;
}

void RunRTABenchFrames(benchmark::State& state, cMeteringRepeaterBase& repeater)
{
    cQZNetMessage frames[2] = {RTABenchFrame(0), RTABenchFrame(1)};
    int frame = 0;
    for (auto _ : state) {
        repeater.EntrypointMessage(frames[frame ^= 1]);
        gRegistryRouter->SyscallPoll();
    }
    benchmark::DoNotOptimize(repeater.GetSkippedBlocks());
    if (repeater.GetSkippedBlocks())
        state.SkipWithError("the repeater skipped frames");
    state.SetItemsProcessed(state.iterations());
}

void BM_RTAFrame_RepeaterToPanelMeters(benchmark::State& state)
{
    sRTABenchNetwork network;
    cScreenScaling::SetScalingFactor(1.0);
    auto globals = std::make_unique<cBenchFontsAndPainters>(cBenchFontsAndPainters::eProjectFonts);
    {
        auto repeater = std::make_unique<cMeteringRepeaterBase>("Metering Repeater", true,
                                                                cMeteringRepeaterBase::kNumberOfParameters);
        auto banks = std::make_unique<cRTABenchBankSwitcher>();
        auto panel = std::make_unique<cRTAWidget>();
        panel->Init("Bench", 31);
        gRegistryRouter->SyscallPoll();
        for (int round = 0; round < 100000 && gSystemBuilder->IsBusy(); ++round)
            gRegistryRouter->SyscallPoll();
        if (gSystemBuilder->IsBusy())
            state.SkipWithError("builder still busy");
        RunRTABenchFrames(state, *repeater);
        if (panel->GetLeftMeters()[30]->GetMeterLevelProperty() == cRTAWidget::kMeterMinimum)
            state.SkipWithError("the meters saw nothing");
        if (!panel->IsPeakBandVisible())
            state.SkipWithError("the peak band is not shown");
        panel.reset();
        banks.reset();
        repeater.reset();
        gRegistryRouter->SyscallPoll();
    }
    globals.reset();
    cImageManager::DeleteInstance();
}
BENCHMARK(BM_RTAFrame_RepeaterToPanelMeters);

void BM_RTAFrame_RepeaterAlone(benchmark::State& state)
{
    sRTABenchNetwork network;
    auto repeater = std::make_unique<cMeteringRepeaterBase>("Metering Repeater", true,
                                                            cMeteringRepeaterBase::kNumberOfParameters);
    RunRTABenchFrames(state, *repeater);
    repeater.reset();
    gRegistryRouter->SyscallPoll();
}
BENCHMARK(BM_RTAFrame_RepeaterAlone);

// A repeater with no subscribers makes no messages, where the panel's
// per-band links need one per band and channel and one for the loudest
// band. Here the same 63 four-byte messages (a level and a peak each) are
// posted bare through the router's queue, one to each of 63 bare objects,
// and delivered: the least the links' design costs, without the repeater's
// ballistics, the inform lists, the meters or the widgets.
class cRTABenchSink : public cNetObject
{
public:
    explicit cRTABenchSink(const char* name) : cNetObject(name, 1, false, false) {}
    ~cRTABenchSink() override { Unregister(); }
    void EntrypointMessage(cQZNetMessage& message) override
    {
        if (message.mMethod < PARAMETER_BASE)
            cNetObject::EntrypointMessage(message);
        else if (message.GetLength() == 4)
            mLast = message.GetDataBufferSWORD(0);
    }
    SWORD mLast = 0;
};

// The bare messages of one frame: 63, one to each sink, then delivered.
void RunRTABenchBareMessages(benchmark::State& state, bool throughRepeater)
{
    constexpr int kMessages = 63;
    sRTABenchNetwork network;
    std::vector<std::unique_ptr<cRTABenchSink>> sinks;
    for (int i = 0; i < kMessages; ++i)
        sinks.push_back(std::make_unique<cRTABenchSink>(QByteArray("RTA Bench Sink " + QByteArray::number(i)).constData()));
    std::unique_ptr<cMeteringRepeaterBase> repeater;
    if (throughRepeater)
        repeater = std::make_unique<cMeteringRepeaterBase>("Metering Repeater", true,
                                                           cMeteringRepeaterBase::kNumberOfParameters);
    gRegistryRouter->SyscallPoll();
    cQZNetMessage frames[2] = {RTABenchFrame(0), RTABenchFrame(1)};
    cQZNetMessage out(4);
    int frame = 0;
    for (auto _ : state) {
        cQZNetMessage& in = frames[frame ^= 1];
        if (repeater)
            repeater->EntrypointMessage(in);
        for (int i = 0; i < kMessages; ++i) {
            out.SetLength(4);
            out.mConnectionId = 0;
            out.mDestination = sinks[size_t(i)]->GetHandle();
            out.mSource = 0;
            out.mMethod = 0x1000;
            out.SetDataBufferSWORD(in.GetDataBufferSWORD(2 * (i % 62)), 0);
            out.SetDataBufferSWORD(in.GetDataBufferSWORD(2 * (i % 62)), 2);
            SyscallSendMessage(out);
        }
        gRegistryRouter->SyscallPoll();
    }
    if (sinks.back()->mLast == 0)
        state.SkipWithError("the objects saw nothing");
    if (repeater && repeater->GetSkippedBlocks())
        state.SkipWithError("the repeater skipped frames");
    sinks.clear();
    repeater.reset();
    gRegistryRouter->SyscallPoll();
    state.SetItemsProcessed(state.iterations());
}

void BM_RTAFrame_BareMessagesToObjects(benchmark::State& state) { RunRTABenchBareMessages(state, false); }
BENCHMARK(BM_RTAFrame_BareMessagesToObjects);

// The bare messages make no ballistics, where the panel's frame goes through
// the repeater first: here the repeater (with no subscribers) takes each
// frame, then the same 63 bare messages go out. What is left between this
// and the panel's frame is the inform lists, the meters' net objects and
// the widgets.
void BM_RTAFrame_RepeaterThenBareMessages(benchmark::State& state)
{
    RunRTABenchBareMessages(state, true);
}
BENCHMARK(BM_RTAFrame_RepeaterThenBareMessages);

} // namespace
