#pragma once
// What the effect-screen benchmarks share: the touch screen's holder with
// unit 1 on a program sent by "FX Manager 01", the screens' fonts and images;
// a screen built until the system builder is idle; and the baseline of a
// screen, its bare widget tree with as many link commands queued bare
// between silent objects made once.
#include "BuilderBenchSupport.h"
#include "KRX/KRXCommon/TouchScreen/FXUnits/FXImages.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/FXRack.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/FXUnit.h"
#include "KRX/KRXQtGUIComponents/FXGUIFontManager.h"
#include "KRX/KRXQtGUIComponents/FormBase.h"
#include "QZNet/Core/ParameterLinkingCommand.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

// The mixer configuration for the holder, the screens' images and fonts set
// up before it is made; and undone after it.
inline const sMixerConfigurationSettings& FXScreenBenchMixer()
{
    static const sMixerConfigurationSettings mixer = WorkedExampleMixerConfiguration();
    cUIManagerHolder::SetFXImagesFactory([]() -> cFXImagesInterface* { return new cFXImages(); });
    cFXGUIFontManager::Init(1.0f);
    return mixer;
}
inline void FXScreenBenchCleanup()
{
    cFXGUIFontManager::Cleanup();
    cUIManagerHolder::SetFXImagesFactory(nullptr);
}

struct sFXScreenBenchEnvironment {
    explicit sFXScreenBenchEnvironment(UBYTE program) : environment(FXScreenBenchMixer())
    {
        environment.peers->mFXManagers.Manager(0)->SetParameter(0x1000, {0, program}, true);
        RunNetworkUntilBuilderIdle();
        unit = environment.holder->GetFXRack()->GetFXUnit(0);
        owner = std::make_unique<cFormBase>(nullptr);
    }
    ~sFXScreenBenchEnvironment()
    {
        owner.reset();
        FXScreenBenchCleanup();
    }
    cFXImages* Images() const { return dynamic_cast<cFXImages*>(environment.holder->GetFXImages()); }

    sHolderBenchEnvironment environment;
    cFXUnit* unit = nullptr;
    std::unique_ptr<cFormBase> owner;
};

// The screen made and its links built, each time; deleted outside the timing.
template <class tScreen>
void RunFXScreenBuiltUntilIdle(benchmark::State& state, sFXScreenBenchEnvironment& bench)
{
    for (auto _ : state) {
        auto* screen = new tScreen("FXForm", bench.owner.get(), bench.unit);
        if (!RunNetworkUntilBuilderIdle())
            state.SkipWithError("the builder never settled");
        state.PauseTiming();
        {
            cSyscallPollLocker lock;
            delete screen;
        }
        RunNetworkUntilBuilderIdle();
        state.ResumeTiming();
    }
}

// A screen's link commands between silent objects: a range and a two-way
// value link per bound slot to "FX Manager 01", one link per meter from
// "Metering Repeater"; the drivers that link to nothing stand as objects.
class cFXBareScreenLinks
{
public:
    cFXBareScreenLinks(const char* prefix, int slots, int unlinked, int meters) : mSlots(slots), mUnlinked(unlinked)
    {
        for (int i = 0; i < slots + unlinked + meters; ++i)
            mTargets.push_back(std::make_unique<cSilentBenchObject>((prefix + std::to_string(i)).c_str(), 4));
    }
    void Queue(UBYTE remove) const
    {
        for (int slot = 0; slot < mSlots; ++slot) {
            const char* name = mTargets[size_t(slot)]->GetObjectName();
            CreateAssignmentsUtility("FX Manager 01", UWORD(0x1032 + slot), name, 0x1002, false, remove, 1);
            CreateAssignmentsUtility("FX Manager 01", UWORD(0x1002 + slot), name, 0x1000, true, remove, 1);
        }
        for (size_t meter = size_t(mSlots + mUnlinked); meter < mTargets.size(); ++meter)
            CreateAssignmentsUtility("Metering Repeater", 0x1000, mTargets[meter]->GetObjectName(), 0x1000, false,
                                     remove, 0);
    }

private:
    int mSlots;
    int mUnlinked;
    std::vector<std::unique_ptr<cSilentBenchObject>> mTargets;
};

// The bare panel made and the links queued and built, each time; both undone
// outside the timing.
template <class tPanel>
void RunFXBareScreen(benchmark::State& state, sFXScreenBenchEnvironment& bench, const cFXBareScreenLinks& links)
{
    cFXImages* images = bench.Images();
    for (auto _ : state) {
        auto* panel = new tPanel(bench.owner.get(), bench.unit, images);
        links.Queue(0);
        RunNetworkUntilBuilderIdle();
        state.PauseTiming();
        delete panel;
        links.Queue(1);
        RunNetworkUntilBuilderIdle();
        state.ResumeTiming();
    }
}
