// Surface strips: a layer change on the largest surface model, every strip of
// the three banks shown again, every listener's state pushed and informed to
// the panel objects; against the same number of bare local posts in the same
// run. Then, with the caches emptied before each, one metering cycle through
// a metering repeater to the strips at rest (each input's level, gate and
// compressor reduction, each other strip's level), shown by the banked
// strips' listeners, against the same cycle with those links made to objects
// that discard the values.
#include "BenchNullEventLogger.h"
#include "BuilderBenchSupport.h"
#include "MeteringCycleBenchSupport.h"
#include "StripBenchSupport.h"
#include "KRX/KRXCommon/Metering/MeteringRepeaterBase.h"
#include "KRX/KRXCommon/Storage/NonVolatileStorageManager.h"
#include "KRX/KRXCommon/Surface/SurfaceHardwareDiscoveryBase.h"
#include "KRX/Surface/Core/Strips/BankSwitcher.h"
#include "KRX/Surface/Core/Strips/BankSwitcherManager.h"
#include "KRX/Surface/Core/Strips/ChannelStripControl.h"
#include "KRX/Surface/Core/Strips/StripServices.h"
#include "KRX/Surface/Core/Strips/SurfaceChannelsInterface.h"
#include "QZNet/Core/ParameterLinkingCommand.h"
#include "QZNet/Core/QZNetMethods.h"
#include "QZNet/Core/RegistryRouter.h"
#include "QZNet/Core/Syscall.h"
#include "QZNet/Core/SystemBuilder.h"

#include <benchmark/benchmark.h>

#include <QDir>

#include <climits>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

// Base-class strip controls for the inputs, auxes, mains and the empty strip.
class cStripBenchChannels : public cSurfaceChannelsInterface
{
public:
    cStripBenchChannels(cBankSwitcherManager* manager, cStripRackContext* rack) : mManager(manager), mRack(rack) {}
    void InitialEnquiryComplete(cMarraChannelMapperDiscovery*) override
    {
        Add(eNoChannelStrip, 1);
        Add(eInputChannelStrip, 128);
        Add(eMonoAuxChannelStrip, 6);
        Add(eStereoAuxChannelStrip, 3);
        Add(eMainChannelStrip, 6);
    }
    cChannelStripControl* GetChannel(eChannelStripType type, UBYTE number) override
    {
        auto found = mStrips.find({int(type), int(number)});
        return found == mStrips.end() ? nullptr : found->second.get();
    }
    void SelectMixChannel(eChannelStripType, UBYTE, UBYTE) override {}
    void RotaryFunctionChange() override {}
    void ViewChanged() override {}
    void NewRotaryMode(eCustomRotaryId) override {}
    void NoSendsOnFadersChanged() override {}
    void SceneSafeAssignChanged() override {}
    void TalkbackAssignChanged() override {}
    void FreezeAssignOff() override {}
    void ChannelColoursChanged() override {}
    void NewOutputPatch() override {}
    void NewIPChannelPatch() override {}
    void LinkInputPreAmp(UBYTE, UBYTE) override {}
    void LinkExternalInput(UBYTE, UBYTE) override {}
    void NewInputConfiguration() override {}
    void NewMixerConfiguration(bool) override {}
    void ShowRecalling() override {}
    void PAFLNumberChanged(UBYTE) override {}
    void SetRecallFilters(cSurfaceSceneSafesOrRecallFilter&) override {}

private:
    void Add(eChannelStripType type, int count)
    {
        for (int n = 0; n < count; ++n) {
            sStripConfig config;
            config.mType = type;
            config.mNumber = UBYTE(n);
            const std::string name = "Bench Strip " + std::to_string(int(type)) + " " + std::to_string(n);
            mStrips[{int(type), n}].reset(new cChannelStripControl(
                name.c_str(), cChannelStripControl::kNumberOfParameters, false, config, mManager, mRack));
        }
    }
    cBankSwitcherManager* mManager;
    cStripRackContext* mRack;
    std::map<std::pair<int, int>, std::unique_ptr<cChannelStripControl>> mStrips;
};

class cStripBenchFactory : public cSurfaceStripsFactory
{
public:
    explicit cStripBenchFactory(cStripRackContext* rack) : mRack(rack) {}
    std::unique_ptr<cSurfaceChannelsInterface> CreateSurfaceChannels(cBankSwitcherManager* manager,
                                                                     cNonVolatileStorageManager&, UBYTE) override
    {
        return std::make_unique<cStripBenchChannels>(manager, mRack);
    }
    std::unique_ptr<cSurfaceChannelColoursInterface> CreateChannelColours(cBankSwitcherManager*) override
    {
        return nullptr;
    }

private:
    cStripRackContext* mRack;
};

// The largest surface, started and linked to a stand-in for every panel object.
struct sStripBenchSurface {
    sStripBenchSurface()
        : storage(QDir::tempPath() + "/vorda_strips_bench_sram", cNonVolatileStorageManager::kSurfaceSRAMSize, true,
                  true),
          factory(&rack)
    {
        cEventLogger::SetInstance(&logger);
        InitialiseSyscall(cConnectionTerminatedBehaviourDelegate::eSearchAgain, true);
        rack.mMixer.mNumberOfMonoAuxes = 6;
        rack.mMixer.mNumberOfStereoAuxes = 3;
        rack.mMixer.mMainMixMode = eMainMixLR;
        rack.mMixer.mNumberOfPAFLs = 1;
        hardware.SetUnitType(eUnitTypeMavrelSurface);
        manager = std::make_unique<cBankSwitcherManager>(&rack, &hardware, nullptr, nullptr, &factory, nullptr,
                                                         storage);
        manager->InitialEnquiryComplete(nullptr);
        // A stand-in for every object the strips link to, with room for the parameters used.
        std::map<std::string, UWORD> names;
        for (const sParameterLinkingCommand& c : gSystemBuilder->GetQueuedCommands()) {
            UWORD& source = names[c.mSourcePath];
            source = std::max<UWORD>(source, UWORD(c.mSourceParameter - PARAMETER_BASE + 1));
            UWORD& destination = names[c.mDestinationPath];
            destination = std::max<UWORD>(destination, UWORD(c.mDestinationParameter - PARAMETER_BASE + 1));
        }
        for (const auto& entry : names)
            if (!cNetObjectLookup(entry.first))
                objects.push_back(std::make_unique<cStripBenchObject>(entry.first.c_str(), entry.second));
        for (int round = 0; round < 1000 && gSystemBuilder->IsBusy(); ++round)
            gRegistryRouter->SyscallPoll();
    }
    ~sStripBenchSurface()
    {
        manager.reset();
        objects.clear();
        gRegistryRouter->SyscallPoll();
        UninitialiseSyscall();
        cEventLogger::SetInstance(nullptr);
    }
    // The manager, its banks and the strips are found by name.
    bool cNetObjectLookup(const std::string& name) const
    {
        if (name == manager->GetObjectName())
            return true;
        for (int b = 0; b < 3; ++b)
            if (name == manager->GetBank(eBank(b))->GetObjectName())
                return true;
        return name.rfind("Bench Strip ", 0) == 0;
    }
    cBenchNullEventLogger logger;
    cNonVolatileStorageManager storage;
    cStripBenchRack rack;
    cStripBenchFactory factory;
    cSurfaceHardwareDiscoveryBase hardware;
    std::unique_ptr<cBankSwitcherManager> manager;
    std::vector<std::unique_ptr<cStripBenchObject>> objects;
};

void ChangeAllLayers(sStripBenchSurface& surface, UBYTE layer)
{
    for (int b = 0; b < 3; ++b)
        surface.manager->GetBank(eBank(b))->SetCurrentLayer(layer);
    gRegistryRouter->SyscallPoll();
}

void BM_SurfaceStripsLayerChange(benchmark::State& state)
{
    sStripBenchSurface surface;
    if (gSystemBuilder->IsBusy())
        state.SkipWithError("builder still busy");
    UBYTE layer = 0;
    const long before = cStripBenchObject::sCount;
    for (auto _ : state)
        ChangeAllLayers(surface, layer = UBYTE((layer + 1) % 6));
    state.counters["messages"] = double(cStripBenchObject::sCount - before) / double(state.iterations());
}
BENCHMARK(BM_SurfaceStripsLayerChange)->Unit(benchmark::kMicrosecond)->UseRealTime();

// As many bare local posts as one layer change delivers.
void BM_SurfaceStripsLayerChangeBaseline(benchmark::State& state)
{
    sStripBenchSurface surface;
    const long before = cStripBenchObject::sCount;
    ChangeAllLayers(surface, 1);
    const long posts = cStripBenchObject::sCount - before;
    cQZNetMessage message(2);
    message.mConnectionId = 0;
    message.mDestination = surface.objects.front()->GetHandle();
    message.mMethod = PARAMETER_BASE;
    for (auto _ : state) {
        for (long i = 0; i < posts; ++i)
            SyscallSendMessage(message);
        gRegistryRouter->SyscallPoll();
    }
    state.counters["posts"] = double(posts);
}
BENCHMARK(BM_SurfaceStripsLayerChangeBaseline)->Unit(benchmark::kMicrosecond)->UseRealTime();

// The strips' metering at rest: a metering repeater, linked as the input
// strips link (each input's post-delay level, gate and compressor reduction)
// and the other strips to the mixes' post-fader levels, handed the 23 blocks
// of a cycle one after another as the message thread is.
constexpr const char* kStripMeterBenchRepeaterName = "Strip Meter Bench Repeater";
constexpr int kStripMeterBenchInputs = 128;
constexpr UWORD kStripMeterBenchLevel = 0x1217;
constexpr UWORD kStripMeterBenchGate = 0x1397;
constexpr UWORD kStripMeterBenchCompressor = 0x1417;
constexpr UWORD kStripMeterBenchMixLevel = 0x15D7;

// Links the repeater's three values of each input to the object `input`
// names and each mix's post-fader level to the one `mix` names.
template <typename InputName, typename MixName>
void StripMeterBenchLink(InputName input, UWORD inputLevel, UWORD gate, UWORD compressor, MixName mix, int mixes,
                         UWORD mixLevel)
{
    for (int n = 0; n < kStripMeterBenchInputs; ++n) {
        const std::string name = input(n);
        CreateAssignmentsUtility(kStripMeterBenchRepeaterName, UWORD(kStripMeterBenchLevel + n), name.c_str(),
                                 inputLevel, false, 0, 0);
        CreateAssignmentsUtility(kStripMeterBenchRepeaterName, UWORD(kStripMeterBenchGate + n), name.c_str(), gate,
                                 false, 0, 0);
        CreateAssignmentsUtility(kStripMeterBenchRepeaterName, UWORD(kStripMeterBenchCompressor + n), name.c_str(),
                                 compressor, false, 0, 0);
    }
    for (int k = 0; k < mixes; ++k)
        CreateAssignmentsUtility(kStripMeterBenchRepeaterName, UWORD(kStripMeterBenchMixLevel + k), mix(k).c_str(),
                                 mixLevel, false, 0, 0);
}

void StripMeterBenchCycles(benchmark::State& state, cMeteringRepeaterBase& repeater)
{
    for (int round = 0; round < 1000 && gSystemBuilder->IsBusy(); ++round)
        gRegistryRouter->SyscallPoll();
    if (gSystemBuilder->IsBusy()) {
        state.SkipWithError("links not made");
        return;
    }
    std::vector<std::vector<cQZNetMessage>> cycles;
    for (ULONG seed = 1; seed <= 8; ++seed)
        cycles.push_back(MeteringBenchCycle(seed * 7919));
    std::vector<char> sweep(64u << 20);
    size_t cycle = 0;
    long posts = 0;
    for (auto _ : state) {
        // Every line of a buffer larger than the last-level cache written, outside the timing.
        state.PauseTiming();
        for (size_t i = 0; i < sweep.size(); i += 64)
            sweep[i] = char(sweep[i] + 1);
        benchmark::DoNotOptimize(sweep.data());
        state.ResumeTiming();
        for (cQZNetMessage& block : cycles[cycle++ % cycles.size()]) {
            repeater.EntrypointMessage(block);
            posts += gRegistryRouter->SyscallPollSome(INT_MAX);
        }
    }
    benchmark::DoNotOptimize(repeater.GetSkippedBlocks());
    // What the handlers posted in a cycle (the banked strips' meters to the panel).
    state.counters["posts"] = double(posts) / double(state.iterations());
}

std::string StripMeterBenchName(eChannelStripType type, int n)
{
    return "Bench Strip " + std::to_string(int(type)) + " " + std::to_string(n);
}

void BM_ColdSurfaceStripsMeterCycle(benchmark::State& state)
{
    sStripBenchSurface surface;
    cMeteringRepeaterBase repeater(kStripMeterBenchRepeaterName, true, cMeteringRepeaterBase::kNumberOfParameters);
    const std::pair<eChannelStripType, int> others[] = {
        {eMonoAuxChannelStrip, 6}, {eStereoAuxChannelStrip, 3}, {eMainChannelStrip, 6}};
    std::vector<std::string> mixStrips;
    for (const auto& other : others)
        for (int n = 0; n < other.second; ++n)
            mixStrips.push_back(StripMeterBenchName(other.first, n));
    StripMeterBenchLink([](int n) { return StripMeterBenchName(eInputChannelStrip, n); },
                        cChannelStripControl::M_METER_MONO_LEFT, cChannelStripControl::M_GATE_REDUCTION,
                        cChannelStripControl::M_COMPRESSOR_REDUCTION, [&](int k) { return mixStrips[size_t(k)]; },
                        int(mixStrips.size()), cChannelStripControl::M_METER_MONO_LEFT);
    StripMeterBenchCycles(state, repeater);
}
BENCHMARK(BM_ColdSurfaceStripsMeterCycle)->Unit(benchmark::kMicrosecond)->Iterations(200);

// The same cycles with the strips' links made to objects that discard the values.
void BM_ColdSurfaceStripsMeterCycle_DiscardingObjectsBaseline(benchmark::State& state)
{
    sStripBenchSurface surface;
    cMeteringRepeaterBase repeater(kStripMeterBenchRepeaterName, true, cMeteringRepeaterBase::kNumberOfParameters);
    constexpr int kMixes = 6 + 3 + 6;
    std::vector<std::unique_ptr<cSilentBenchObject>> sinks;
    for (int n = 0; n < kStripMeterBenchInputs + kMixes; ++n)
        sinks.push_back(std::make_unique<cSilentBenchObject>(("Strip Meter Bench Sink " + std::to_string(n)).c_str(),
                                                             0x20));
    auto sink = [&](int n) { return std::string(sinks[size_t(n)]->GetObjectName()); };
    StripMeterBenchLink(sink, PARAMETER_BASE, UWORD(PARAMETER_BASE + 1), UWORD(PARAMETER_BASE + 2),
                        [&](int k) { return sink(kStripMeterBenchInputs + k); }, kMixes, PARAMETER_BASE);
    StripMeterBenchCycles(state, repeater);
}
BENCHMARK(BM_ColdSurfaceStripsMeterCycle_DiscardingObjectsBaseline)->Unit(benchmark::kMicrosecond)->Iterations(200);

} // namespace
