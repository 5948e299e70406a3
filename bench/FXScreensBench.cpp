// The effect screens on the touch screen's holder: the echo screen built
// until the system builder is idle, against the same widget tree without
// drivers and as many link commands queued bare between silent objects; and
// a slot change from "FX Manager 01" to the bound knob's position, against
// the same message delivered to a silent object. Each against its baseline in
// the same run.
#include "BuilderBenchSupport.h"
#include "KRX/KRXCommon/TouchScreen/FXUnits/EchoControlUnit.h"
#include "KRX/KRXCommon/TouchScreen/FXUnits/FXControlUnitBase.h"
#include "KRX/KRXCommon/TouchScreen/FXUnits/FXImages.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/FXRack.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/FXUnit.h"
#include "KRX/KRXQtGUIComponents/FXGUIFontManager.h"
#include "KRX/KRXQtGUIComponents/FormBase.h"
#include "QZNet/Core/ParameterLinkingCommand.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/MeterWidget.h"
#include "QtGUIComponents/Widgets/RotaryWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/VUMeterWidget.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace FXScreensBenchFile {

constexpr int kKnobs = cEchoControlUnit::kNumberOfKnobs;
// The echo's controllers: seven knobs, the scroller's driver, two meters.
constexpr int kControllers = kKnobs + 3;

// The holder with unit 1 on the echo (its peers' stand-ins hold the metering
// repeater the meters link to), the fonts and images of the screens.
struct sEchoBenchEnvironment {
    sEchoBenchEnvironment() : environment(MakeFirst())
    {
        cProbeNetObject* manager = environment.peers->mFXManagers.Manager(0);
        manager->SetParameter(0x1000, {0, 36}, true);
        RunNetworkUntilBuilderIdle();
        unit = environment.holder->GetFXRack()->GetFXUnit(0);
        owner = std::make_unique<cFormBase>(nullptr);
    }
    ~sEchoBenchEnvironment()
    {
        owner.reset();
        cFXGUIFontManager::Cleanup();
        cUIManagerHolder::SetFXImagesFactory(nullptr);
    }
    static const sMixerConfigurationSettings& MakeFirst()
    {
        static const sMixerConfigurationSettings mixer = WorkedExampleMixerConfiguration();
        cUIManagerHolder::SetFXImagesFactory([]() -> cFXImagesInterface* { return new cFXImages(); });
        cFXGUIFontManager::Init(1.0f);
        return mixer;
    }

    sHolderBenchEnvironment environment;
    cFXUnit* unit = nullptr;
    std::unique_ptr<cFormBase> owner;
};

void BM_EchoScreen_BuiltUntilIdle(benchmark::State& state)
{
    sEchoBenchEnvironment bench;
    for (auto _ : state) {
        auto* screen = new cEchoControlUnit("FXForm", bench.owner.get(), bench.unit);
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
BENCHMARK(BM_EchoScreen_BuiltUntilIdle)->Unit(benchmark::kMicrosecond);

// The echo's panel and widgets with their pictures, no drivers or scroller
// net objects: what the screen is without its bindings.
class cBareEchoPanel : public cFXControlUnitBase
{
public:
    cBareEchoPanel(cFormBase* parent, cFXUnit* unit, cFXImages* images)
        : cFXControlUnitBase("FXForm", parent, unit, eFXUnitEcho)
    {
        CreateBackgroundPixmap(images->GetEchoFXUnitBackground());
        new cTextDisplay(QStringLiteral("Input"), cFXGUIFontManager::Instance()->mStyles[0], this);
        new cTextDisplay(QStringLiteral("Program"), cFXGUIFontManager::Instance()->mStyles[1], this);
        for (int slot = 0; slot < kKnobs; ++slot)
            (new cRotaryWidget(this))
                ->SetAffinePotImages(slot == cEchoControlUnit::kModeSelectKnob ? images->GetEchoLargeAffinePot()
                                                                               : images->GetEchoAffinePot(),
                                     false);
        (new cMeterWidget(this))->Init(-12288, 0, cMeterWidget::eMeterStyleDefault, images->GetEchoLEDMeterImages(), 4608);
        (new cImageWidget(this))->SetImage(images->GetEchoVUCompoundBackground(), cImageWidget::STRETCHED);
        (new cVUMeterWidget(this))->Init(images->GetEchoVUImages(), false, 4608);
    }
};

// The bare panel, and the screen's link commands queued bare between
// objects made once.
void BM_EchoScreen_BareWidgetsAndLinks(benchmark::State& state)
{
    sEchoBenchEnvironment bench;
    cFXImages* images = dynamic_cast<cFXImages*>(bench.environment.holder->GetFXImages());
    std::vector<std::unique_ptr<cSilentBenchObject>> targets;
    for (int i = 0; i < kControllers; ++i)
        targets.push_back(std::make_unique<cSilentBenchObject>(("Bench Echo Control " + std::to_string(i)).c_str(), 4));
    const auto queue = [&](UBYTE remove) {
        for (int slot = 0; slot < kKnobs; ++slot) {
            const char* name = targets[size_t(slot)]->GetObjectName();
            CreateAssignmentsUtility("FX Manager 01", UWORD(0x1032 + slot), name, 0x1002, false, remove, 1);
            CreateAssignmentsUtility("FX Manager 01", UWORD(0x1002 + slot), name, 0x1000, true, remove, 1);
        }
        for (int meter = kKnobs + 1; meter < kControllers; ++meter)
            CreateAssignmentsUtility("Metering Repeater", 0x1000, targets[size_t(meter)]->GetObjectName(), 0x1000,
                                     false, remove, 0);
    };
    for (auto _ : state) {
        auto* panel = new cBareEchoPanel(bench.owner.get(), bench.unit, images);
        queue(0);
        RunNetworkUntilBuilderIdle();
        state.PauseTiming();
        delete panel;
        queue(1);
        RunNetworkUntilBuilderIdle();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_EchoScreen_BareWidgetsAndLinks)->Unit(benchmark::kMicrosecond);

// Repatch of the repeat rate's slot (0x1003) on "FX Manager 01", two values
// in turn, each delivered to whatever is linked to it.
void SendSlotValues(benchmark::State& state, sEchoBenchEnvironment& bench)
{
    cProbeNetObject* manager = bench.environment.peers->mFXManagers.Manager(0);
    UWORD value = 0x8000;
    for (auto _ : state) {
        value = value == 0x8000 ? 0x8100 : 0x8000;
        manager->SetParameter(0x1003, {UBYTE(value >> 8), UBYTE(value)}, true);
        gRegistryRouter->SyscallPollSome(INT_MAX);
    }
}

// One slot value from the FX manager, alternating, to the knob bound to it.
void BM_SlotChange_ToBoundKnob(benchmark::State& state)
{
    sEchoBenchEnvironment bench;
    auto screen = std::make_unique<cEchoControlUnit>("FXForm", bench.owner.get(), bench.unit);
    RunNetworkUntilBuilderIdle();
    SendSlotValues(state, bench);
    // The knob went to the last value sent.
    if (std::abs(screen->GetKnob(1)->GetPosition() - (state.iterations() % 2 ? 0.5f : 0.0f)) > 0.01f)
        state.SkipWithError("the knob did not follow its slot");
    cSyscallPollLocker lock;
    screen.reset();
}
BENCHMARK(BM_SlotChange_ToBoundKnob);

void BM_SlotChange_BareToSilentObject(benchmark::State& state)
{
    sEchoBenchEnvironment bench;
    cSilentBenchObject probe("Bench Slot Probe", 4);
    CreateAssignmentsUtility("FX Manager 01", 0x1003, probe.GetObjectName(), 0x1000, false, 0, 0);
    RunNetworkUntilBuilderIdle();
    SendSlotValues(state, bench);
}
BENCHMARK(BM_SlotChange_BareToSilentObject);

} // namespace FXScreensBenchFile
