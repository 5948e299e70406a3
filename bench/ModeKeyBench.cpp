// A mode key of the surface: its message to the touch screen's switch manager
// delivered, the state change carried to the dialog on the GUI thread, and
// the main area showing the Metering page (then, on the next press, the home
// page again), against hiding and showing the same two holders directly, with
// the same turn of the event loop after each, and against the same after the
// two queued crossings the dialog is built on.
#include "UnifiedDialogBenchSupport.h"
#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/SurfaceDiscovery.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "KRX/KRXQtGUIComponents/FormHolder.h"
#include "KRX/KRXQtGUIComponents/GraphicsGlobals.h"
#include "KRX/KRXQtGUIComponents/ImageManager.h"
#include "KRX/Surface/Core/Identity/SurfaceIdentification.h"
#include "KRX/TouchScreen/Core/MenuHandlers.h"
#include "KRX/TouchScreen/Core/TFTSwitchRotaryManager.h"
#include "KRX/TouchScreen/Core/TouchScreenFontManager.h"
#include "KRX/TouchScreen/Core/UserInterfaceDialog.h"
#include "QZNet/Core/RegistryRouter.h"
#include "QZNet/Core/Syscall.h"
#include "QZNet/Core/SystemBuilder.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <climits>
#include <functional>
#include <memory>

namespace ModeKeyBenchFile {

// The surface's Meters key, as far as the switch manager hears it.
class cModeKeySender : public cNetObject
{
public:
    cModeKeySender() : cNetObject("Mode Key Bench Sender", 1, false, false) {}
    ~cModeKeySender() override { Unregister(); }
    void Press(UWORD destination, eTFTSwitchStates state)
    {
        const UBYTE pressed = 1;
        SendBytes(0, destination, UWORD(cTFTSwitchRotaryManager::kFirstSwitchParameter + state), &pressed, 1);
    }
};

// The dialog with a key sender, and both the home and the metering holders
// in the main widget.
struct sModeKeyBench : sUnifiedDialogBench {
    sModeKeyBench()
    {
        sender = std::make_unique<cModeKeySender>();
        // Each page shown once, so both holders stand in the main widget.
        dialog->TFTSwitchStateChanged(TFT_SWITCH_METERS);
        dialog->TFTSwitchStateChanged(TFT_SWITCH_PROCESSING);
        home = dialog->GetHomeMenuHandler()->GetCurrentFormHolder();
        meters = dialog->GetMenuHandlerForState(TFT_SWITCH_METERS)->GetCurrentForm();
        Settle();
    }
    ~sModeKeyBench()
    {
        cSyscallPollLocker lock;
        sender.reset();
    }

    std::unique_ptr<cModeKeySender> sender;
    cFormHolder* home = nullptr;
    cFormHolder* meters = nullptr;
};

void BM_ModeKey_MessageToMainArea(benchmark::State& state)
{
    sModeKeyBench bench;
    const UWORD manager = bench.dialog->GetTFTSwitchRotaryManager()->GetHandle();
    int wrong = 0;
    long switches = 0;
    cFormHolder* lastMain = bench.dialog->GetFormAt(FORM_POSITION_MAIN);
    for (auto _ : state) {
        // Meters, then Meters again (Processing, which without a channel is
        // the home page).
        const eTFTSwitchStates before = bench.dialog->GetCurrentTFTState();
        bench.sender->Press(manager, TFT_SWITCH_METERS);
        gRegistryRouter->SyscallPoll();
        // The manager's request and its answer each cross to the GUI thread
        // queued: a turn of the event loop each.
        for (int turn = 0; turn < 4 && bench.dialog->GetCurrentTFTState() == before; ++turn)
            QCoreApplication::processEvents();
        wrong += bench.dialog->GetCurrentTFTState() == before;
        cFormHolder* main = bench.dialog->GetFormAt(FORM_POSITION_MAIN);
        switches += main != lastMain;
        lastMain = main;
    }
    state.counters["switches"] = switches;
    if (wrong)
        state.SkipWithError("a press left the main area as it was");
    if (!bench.meters || !bench.home)
        state.SkipWithError("no metering or home page");
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ModeKey_MessageToMainArea);

void BM_ModeKey_HideAndShowHoldersBaseline(benchmark::State& state)
{
    sModeKeyBench bench;
    cFormHolder* shown = bench.dialog->GetFormAt(FORM_POSITION_MAIN);
    if (shown != bench.home || bench.meters->parentWidget() != bench.home->parentWidget())
        state.SkipWithError("the home page is not in the main area");
    for (auto _ : state) {
        cFormHolder* next = shown == bench.home ? bench.meters : bench.home;
        shown->AboutToHideForm();
        shown->hide();
        next->AboutToShowForm();
        next->show();
        QCoreApplication::processEvents();
        shown = next;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ModeKey_HideAndShowHoldersBaseline);

// The baseline above shows the page directly, where the dialog's design
// needs two queued crossings before it: the key's message, delivered on the
// message thread, asks the switch manager for a state change on the GUI
// thread, and the manager's new state reaches the dialog queued again (pages
// that react to it rely on that). Each crossing is a posted event and a
// wake-up of the event loop. Here the same key message goes through the
// router to a bare net object, which crosses to the GUI thread queued; that
// crossing queues a second one, which hides and shows the same two holders,
// with the same turns of the event loop as the key takes.
class cModeKeyBareManager : public cNetObject
{
public:
    cModeKeyBareManager() : cNetObject("Mode Key Bench Bare Manager", 16, false, false) {}
    ~cModeKeyBareManager() override { Unregister(); }
    void EntrypointMessage(cQZNetMessage& message) override
    {
        if (message.mMethod < PARAMETER_BASE) {
            cNetObject::EntrypointMessage(message);
            return;
        }
        if (message.GetLength() < 1 || !message.GetDataBufferUBYTE(0))
            return;
        const int state = message.mMethod - cTFTSwitchRotaryManager::kFirstSwitchParameter;
        QMetaObject::invokeMethod(
            &mGuiSide,
            [this, state] { QMetaObject::invokeMethod(&mGuiSide, [this, state] { mSwitch(state); }, Qt::QueuedConnection); },
            Qt::QueuedConnection);
    }
    QObject mGuiSide;
    std::function<void(int)> mSwitch;
};

void BM_ModeKey_TwoQueuedCrossingsAndHoldersBaseline(benchmark::State& state)
{
    sModeKeyBench bench;
    cFormHolder* shown = bench.dialog->GetFormAt(FORM_POSITION_MAIN);
    if (shown != bench.home || bench.meters->parentWidget() != bench.home->parentWidget())
        state.SkipWithError("the home page is not in the main area");
    auto manager = std::make_unique<cModeKeyBareManager>();
    long switches = 0;
    manager->mSwitch = [&](int) {
        cFormHolder* next = shown == bench.home ? bench.meters : bench.home;
        shown->AboutToHideForm();
        shown->hide();
        next->AboutToShowForm();
        next->show();
        shown = next;
        ++switches;
    };
    const UWORD handle = manager->GetHandle();
    int wrong = 0;
    for (auto _ : state) {
        cFormHolder* before = shown;
        bench.sender->Press(handle, TFT_SWITCH_METERS);
        gRegistryRouter->SyscallPoll();
        for (int turn = 0; turn < 4 && shown == before; ++turn)
            QCoreApplication::processEvents();
        wrong += shown == before;
    }
    {
        cSyscallPollLocker lock;
        manager.reset();
    }
    state.counters["switches"] = double(switches);
    if (wrong)
        state.SkipWithError("a press left the main area as it was");
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ModeKey_TwoQueuedCrossingsAndHoldersBaseline);

} // namespace ModeKeyBenchFile
