// Surface strips: a layer change on the largest surface model, every strip of
// the three banks shown again, every listener's state pushed and informed to
// the panel objects; against the same number of bare local posts in the same
// run.
#include "BenchNullEventLogger.h"
#include "StripBenchSupport.h"
#include "KRX/KRXCommon/Storage/NonVolatileStorageManager.h"
#include "KRX/KRXCommon/Surface/SurfaceHardwareDiscoveryBase.h"
#include "KRX/Surface/Core/Strips/BankSwitcher.h"
#include "KRX/Surface/Core/Strips/BankSwitcherManager.h"
#include "KRX/Surface/Core/Strips/ChannelStripControl.h"
#include "KRX/Surface/Core/Strips/StripServices.h"
#include "KRX/Surface/Core/Strips/SurfaceChannelsInterface.h"
#include "QZNet/Core/QZNetMethods.h"
#include "QZNet/Core/RegistryRouter.h"
#include "QZNet/Core/Syscall.h"
#include "QZNet/Core/SystemBuilder.h"

#include <benchmark/benchmark.h>

#include <QDir>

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

} // namespace
