// The effect screens on the touch screen's holder: the echo screen built
// until the system builder is idle, against the same widget tree without
// drivers and as many link commands queued bare between silent objects; and
// a slot change from "FX Manager 01" to the bound knob's position, against
// the same message delivered to a silent object, with the values in a burst
// and with each served by the GUI thread. Each against its baseline in the
// same run.
#include "FXScreenBenchSupport.h"
#include "KRX/KRXCommon/TouchScreen/FXUnits/EchoControlUnit.h"
#include "KRX/KRXCommon/TouchScreen/FXUnits/FXControlUnitBase.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/MeterWidget.h"
#include "QtGUIComponents/Widgets/RotaryWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/VUMeterWidget.h"

#include <QCoreApplication>

#include <cmath>

namespace FXScreensBenchFile {

constexpr int kKnobs = cEchoControlUnit::kNumberOfKnobs;
// Unit 1 on the echo.
constexpr UBYTE kEchoProgram = 36;

void BM_EchoScreen_BuiltUntilIdle(benchmark::State& state)
{
    sFXScreenBenchEnvironment bench(kEchoProgram);
    RunFXScreenBuiltUntilIdle<cEchoControlUnit>(state, bench);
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

// The bare panel, and the screen's link commands queued bare: the seven
// knobs, the scroller's driver, the two meters.
void BM_EchoScreen_BareWidgetsAndLinks(benchmark::State& state)
{
    sFXScreenBenchEnvironment bench(kEchoProgram);
    const cFXBareScreenLinks links("Bench Echo Control ", kKnobs, 1, 2);
    RunFXBareScreen<cBareEchoPanel>(state, bench, links);
}
BENCHMARK(BM_EchoScreen_BareWidgetsAndLinks)->Unit(benchmark::kMicrosecond);

// Repatch of the repeat rate's slot (0x1003) on "FX Manager 01", two values
// in turn, each delivered to whatever is linked to it; with `serveGui` the
// GUI thread's queue is served after each, as when values come slower than
// its loop turns.
void SendSlotValues(benchmark::State& state, sFXScreenBenchEnvironment& bench, bool serveGui)
{
    cProbeNetObject* manager = bench.environment.peers->mFXManagers.Manager(0);
    UWORD value = 0x8000;
    for (auto _ : state) {
        value = value == 0x8000 ? 0x8100 : 0x8000;
        manager->SetParameter(0x1003, {UBYTE(value >> 8), UBYTE(value)}, true);
        gRegistryRouter->SyscallPollSome(INT_MAX);
        if (serveGui)
            QCoreApplication::sendPostedEvents();
    }
}

// One slot value from the FX manager, alternating, to the knob bound to it.
void RunSlotChangeToBoundKnob(benchmark::State& state, bool serveGui)
{
    sFXScreenBenchEnvironment bench(kEchoProgram);
    auto screen = std::make_unique<cEchoControlUnit>("FXForm", bench.owner.get(), bench.unit);
    RunNetworkUntilBuilderIdle();
    QCoreApplication::sendPostedEvents();
    SendSlotValues(state, bench, serveGui);
    // The knob went to the last value sent.
    if (std::abs(screen->GetKnob(1)->GetPosition() - (state.iterations() % 2 ? 0.5f : 0.0f)) > 0.01f)
        state.SkipWithError("the knob did not follow its slot");
    cSyscallPollLocker lock;
    screen.reset();
}

// The same message to an object that does nothing with it.
void RunSlotChangeBareToSilentObject(benchmark::State& state, bool serveGui)
{
    sFXScreenBenchEnvironment bench(kEchoProgram);
    cSilentBenchObject probe("Bench Slot Probe", 4);
    CreateAssignmentsUtility("FX Manager 01", 0x1003, probe.GetObjectName(), 0x1000, false, 0, 0);
    RunNetworkUntilBuilderIdle();
    QCoreApplication::sendPostedEvents();
    SendSlotValues(state, bench, serveGui);
}

// The GUI thread's queue is not served in the run: the values come as one
// burst between two passes of its loop, as a drag on another screen of the
// unit sends them, and the knob's texts wait there as one request.
void BM_SlotChange_ToBoundKnob(benchmark::State& state) { RunSlotChangeToBoundKnob(state, false); }
BENCHMARK(BM_SlotChange_ToBoundKnob);

void BM_SlotChange_BareToSilentObject(benchmark::State& state) { RunSlotChangeBareToSilentObject(state, false); }
BENCHMARK(BM_SlotChange_BareToSilentObject);

// The same pair with the GUI thread serving every value: a request posted
// and served for each.
void BM_SlotChange_ToBoundKnobEachServed(benchmark::State& state) { RunSlotChangeToBoundKnob(state, true); }
BENCHMARK(BM_SlotChange_ToBoundKnobEachServed);

void BM_SlotChange_BareToSilentObjectEachServed(benchmark::State& state)
{
    RunSlotChangeBareToSilentObject(state, true);
}
BENCHMARK(BM_SlotChange_BareToSilentObjectEachServed);

// The silent object above posts nothing to the GUI thread, where a knob
// served each value needs the thread woken once per value: Qt's post writes
// to the event loop's wake-up descriptor. Here the same object posts one
// bare event per value to a receiver on the GUI thread, which takes it: the
// least a value shown by the GUI thread costs.
class cSlotBenchReceiver : public QObject
{
public:
    bool event(QEvent* event) override
    {
        if (event->type() != QEvent::User)
            return QObject::event(event);
        ++mServed;
        return true;
    }
    long mServed = 0;
};

class cSlotBenchPoster : public cSilentBenchObject
{
public:
    cSlotBenchPoster(const char* name, QObject* receiver) : cSilentBenchObject(name, 4), mReceiver(receiver) {}
    void EntrypointMessage(cQZNetMessage& message) override
    {
        if (message.mMethod < PARAMETER_BASE)
            cNetObject::EntrypointMessage(message);
        else
            QCoreApplication::postEvent(mReceiver, new QEvent(QEvent::User));
    }
    QObject* mReceiver;
};

void BM_SlotChange_BareToPostingObjectEachServed(benchmark::State& state)
{
    sFXScreenBenchEnvironment bench(kEchoProgram);
    cSlotBenchReceiver receiver;
    cSlotBenchPoster probe("Bench Slot Poster", &receiver);
    CreateAssignmentsUtility("FX Manager 01", 0x1003, probe.GetObjectName(), 0x1000, false, 0, 0);
    RunNetworkUntilBuilderIdle();
    QCoreApplication::sendPostedEvents();
    const long before = receiver.mServed;
    SendSlotValues(state, bench, true);
    if (receiver.mServed - before != long(state.iterations()))
        state.SkipWithError("a value was not served");
}
BENCHMARK(BM_SlotChange_BareToPostingObjectEachServed);

} // namespace FXScreensBenchFile
