// The Bank page on the largest surface (three banks of twelve strips), its
// left bank's layers 0 and 1 holding twelve inputs each:
//  - a layer change: the page rebuilds its twelve input strips, each strip's
//    back end removes its channel's links and makes the new channel's, until
//    the system builder is idle; against the same link commands queued bare
//    in the same run;
//  - the same two with the start's one-off work done before the timed loop:
//    a pending timer of the start (the DCA view's switches, made a while
//    after start) fires inside a loop that has run long enough;
//  - one frame of the page with twelve stereo inputs, every preamp, channel
//    and gain-reduction meter given a new reading first, against the same
//    frame with the meters still (run under tests/support/run-under-xvfb for
//    Mesa). Both frames redraw the scene: a 1 x 1 marker moves before each.
#include "BenchNullEventLogger.h"
#include "KRX/KRXCommon/Surface/Discovery.h"
#include "KRX/KRXCommon/Surface/StageBoxDiscoveryObjectBase.h"
#include "KRX/KRXCommon/TouchScreen/RemoteSurfaceHardwareDiscovery.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/Channel.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/ChannelManager.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/MultiChannelDCADriverHolder.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/SurfaceDiscovery.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/SurfaceDiscoveryObjectBase.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "KRX/KRXQtGUIComponents/GraphicsGlobals.h"
#include "KRX/KRXQtGUIComponents/ProjectResources.h"
#include "KRX/Surface/Core/Settings/QuickNameManager.h"
#include "KRX/TouchScreen/Core/TouchScreenFontManager.h"
#include "KRX/TouchScreen/Forms/Processing/MultiChannelOverviewForm.h"
#include "KRX/TouchScreen/Forms/Processing/Overview/MultiChannelInputStripBackEnd.h"
#include "KRX/TouchScreen/Forms/Processing/Overview/MultiChannelWidget.h"
#include "QZNet/Core/QZNetMethods.h"
#include "QZNet/Core/RegistryRouter.h"
#include "QZNet/Core/Syscall.h"
#include "QZNet/Core/SystemBuilder.h"
#include "QtGUIComponents/QZNetDrivers/QtSignalSlotMeterDriver.h"
#include "UIManagers/HolderPeersStandIn.h"
#include "support/MixerConfigurations.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QImage>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>

#include <algorithm>
#include <climits>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace BankPageBenchFile {

constexpr int kStrips = 12;
constexpr int kLayers = 6;

// An engine or surface object the strips link to: answers current-value
// requests with nothing.
class cBankBenchObject : public cNetObject
{
public:
    explicit cBankBenchObject(const char* name) : cNetObject(name, 0x900, false, false) {}
    ~cBankBenchObject() override { Unregister(); }
    void UpdateNewObject(UWORD, UWORD, UWORD, UWORD) override {}
    void EntrypointMessage(cQZNetMessage& message) override
    {
        if (message.mMethod < PARAMETER_BASE)
            cNetObject::EntrypointMessage(message);
    }
};

// The strips' back ends: the strips are made by the page's loaders and hang
// in the visual tree only.
void CollectBackEnds(QQuickItem* item, std::vector<cMultiChannelInputStripBackEnd*>& found)
{
    if (!item)
        return;
    for (cMultiChannelInputStripBackEnd* backEnd :
         item->findChildren<cMultiChannelInputStripBackEnd*>(QString(), Qt::FindDirectChildrenOnly))
        found.push_back(backEnd);
    for (QQuickItem* child : item->childItems())
        CollectBackEnds(child, found);
}

void RunUntilIdle()
{
    for (int round = 0; round < 1000000; ++round) {
        QCoreApplication::processEvents();
        const int count = gRegistryRouter->SyscallPollSome(INT_MAX);
        if (count == 0 && !gSystemBuilder->IsBusy())
            break;
    }
}

struct sBankBench {
    // Stereo: the inputs are paired and each strip shows a pair's left side.
    explicit sBankBench(bool stereo)
    {
        cEventLogger::SetInstance(&logger);
        InitialiseSyscall(cConnectionTerminatedBehaviourDelegate::eSearchAgain, true);
        InitProjectResources();
        cTouchScreenFontManager::Init(1.0f);
        InitGraphicsGlobals();
        cDiscovery::Instance()->Connect("", nullptr, false);
        cQZNetMessage mixer = MixerConfigurationMessage(WorkedExampleMixerConfiguration());
        cDiscovery::Instance()->GetStageBoxDiscoveryObject()->StoreMixerConfiguration(&mixer);
        if (stereo) {
            cQZNetMessage pairs(64);
            std::vector<UBYTE> flags(64, 0);
            for (int pair = 0; pair < 2 * kStrips; ++pair)
                flags[size_t(pair)] = 1;
            pairs.SetData(flags.data(), 64);
            cDiscovery::Instance()->GetStageBoxDiscoveryObject()->StoreInputStereoConfiguration(&pairs);
        }
        cSurfaceDiscovery::Instance()->Connect("", nullptr);
        cSurfaceDiscovery::Instance()->GetSurfaceDiscoveryObject()->GetRemoteSurfaceHardwareDiscovery()
            ->SetSurfaceUnitType(eUnitTypeMavrelSurface);
        quickNames = std::make_unique<cQuickNameManager>();
        peers = std::make_unique<sHolderPeersStandIn>(std::vector<int>{kStrips, kStrips, kStrips},
                                                      cTouchScreenPeersStandIn::kRealQuickNameManager);
        holder = cUIManagerHolder::Instance();
        holder->InitialEnquiryComplete();
        RunUntilIdle();

        // The left bank: layer 0 the first twelve strips' inputs, layer 1 the
        // next twelve (for stereo, every other input: the pairs' left sides).
        std::vector<UBYTE> table(size_t(kStrips * kLayers * 2), 0);
        const int step = stereo ? 2 : 1;
        for (int layer = 0; layer < 2; ++layer)
            for (int strip = 0; strip < kStrips; ++strip) {
                const size_t at = size_t(2 * (layer * kStrips + strip));
                table[at] = UBYTE(eInputChannelStrip);
                table[at + 1] = UBYTE(step * (layer * kStrips + strip));
            }
        for (UWORD parameter : {UWORD(0x1001), UWORD(0x15B0)})
            peers->mSurface.Switcher(0)->SetParameter(parameter, table, true);
        RunUntilIdle();

        form = std::make_unique<cMultiChannelOverviewForm>(nullptr);
        widget = form->GetWidget();
        // Layer 0 shown, then each layer change once: each change's commands
        // kept for the baseline and every object they name noted, the queue
        // dropped after each (the objects do not exist yet).
        std::set<std::string> names;
        auto note = [this, &names](const std::vector<sParameterLinkingCommand>& queued) {
            for (const sParameterLinkingCommand& c : queued) {
                names.insert(c.mSourcePath);
                names.insert(c.mDestinationPath);
            }
            gSystemBuilder->AbortAllLinksAndExitbusy();
            Settle();
        };
        widget->ReleaseUpdateThrottle();
        widget->StripSelected(0, eBankLeft, 0);
        CollectBackEnds(widget->rootObject(), backEnds);
        note(gSystemBuilder->GetQueuedCommands());
        for (UBYTE to : {UBYTE(1), UBYTE(0)}) {
            ChangeLayer(to);
            commands[to] = gSystemBuilder->GetQueuedCommands();
            note(commands[to]);
        }
        for (const std::string& name : names)
            if (!gRegistryRouter->FindObjectByName(name.c_str()))
                objects.push_back(std::make_unique<cBankBenchObject>(name.c_str()));
        // The links as the page leaves them, now that every name resolves.
        for (cMultiChannelInputStripBackEnd* strip : backEnds)
            strip->InputConfigurationChanged();
        Settle();
        layer = 0;
    }
    ~sBankBench()
    {
        marker.reset();
        form.reset();
        RunUntilIdle();
        objects.clear();
        cUIManagerHolder::DeleteInstance();
        peers.reset();
        quickNames.reset();
        cSurfaceDiscovery::DeleteInstance();
        cDiscovery::DeleteInstance();
        RunUntilIdle();
        UnInitGraphicsGlobals();
        cTouchScreenFontManager::Cleanup();
        UninitialiseSyscall();
        cEventLogger::SetInstance(nullptr);
    }
    // Until the builder is idle and every strip has applied its channel. A
    // strip's gate notices the idle builder on its next poll; its 1 ms timer
    // does that between layer changes, which come at most every 200 ms.
    void Settle()
    {
        for (int round = 0; round < 100; ++round) {
            RunUntilIdle();
            bool busy = false;
            for (cMultiChannelInputStripBackEnd* strip : backEnds) {
                strip->GetChannelChangeGate()->Poll();
                busy = busy || strip->GetChannelChangeGate()->HasPending() || gSystemBuilder->IsBusy();
            }
            if (!busy)
                return;
        }
    }
    // As the surface's layer key does; the throttle's period is over.
    void ChangeLayer(UBYTE to)
    {
        widget->ReleaseUpdateThrottle();
        widget->BankSwitcherLayerPressed(eBankLeft, to);
        layer = to;
    }
    // What the start does once, a while after it, done now and settled: in
    // the program it is over long before anyone changes a layer.
    void FinishStart()
    {
        if (cMultiChannelDCADriverHolder* dca = holder->GetMultiChannelDCADriverHolder())
            dca->CreateAllDrivers();
        Settle();
    }
    // The DCA view's switches made so far: none until the start's timer fires.
    int DCASwitches() const
    {
        const cMultiChannelDCADriverHolder* dca = holder->GetMultiChannelDCADriverHolder();
        int switches = 0;
        for (int number = 0; dca && number < cMultiChannelDCADriverHolder::kNumberOfDCAs; ++number)
            switches += dca->GetNumberOfDrivers(number);
        return switches;
    }
    int LinksPerChange() const { return int(commands[0].size() + commands[1].size()) / 2; }

    // The page drawn in a window of its size, with a marker to move.
    bool Show()
    {
        form->resize(790, 557);
        form->show();
        for (int pass = 0; pass < 20; ++pass)
            QCoreApplication::processEvents();
        QQuickItem* root = widget->rootObject();
        if (!root)
            return false;
        QQmlComponent component(widget->engine());
        component.setData("import QtQuick 2.0\nRectangle { width: 1; height: 1; color: \"black\"; z: 100 }",
                          QUrl());
        marker.reset(qobject_cast<QQuickItem*>(component.create()));
        if (!marker)
            return false;
        marker->setParentItem(root);
        for (cMultiChannelInputStripBackEnd* strip : backEnds) {
            for (cQtSignalSlotMeterDriver* meter :
                 {strip->Get_preampMeterLeftDriver(), strip->Get_preampMeterRightDriver(),
                  strip->Get_gateGRMeterDriver(), strip->Get_compGRMeterDriver(),
                  strip->Get_channelMeterLeftDriver(), strip->Get_channelMeterRightDriver()})
                if (meter && std::find(meters.begin(), meters.end(), meter) == meters.end())
                    meters.push_back(meter);
        }
        return !meters.empty();
    }
    void Frames(benchmark::State& state, bool feedMeters)
    {
        if (!Show()) {
            state.SkipWithError("the Bank page did not load");
            return;
        }
        ULONG x = 97531;
        for (auto _ : state) {
            if (feedMeters) {
                for (cQtSignalSlotMeterDriver* meter : meters) {
                    x = x * 1103515245u + 12345u;
                    const SWORD level = SWORD(-12000 + int((x >> 8) % 12000));
                    meter->NewMeterValueLog(level, level);
                }
            }
            marker->setWidth(marker->width() == 1 ? 2 : 1);
            const QImage frame = widget->grabFramebuffer();
            benchmark::DoNotOptimize(frame.constBits());
        }
        state.counters["strips"] = double(backEnds.size());
        state.counters["meters"] = double(meters.size());
        state.SetItemsProcessed(state.iterations());
    }

    cBenchNullEventLogger logger;
    std::unique_ptr<cQuickNameManager> quickNames;
    std::unique_ptr<sHolderPeersStandIn> peers;
    cUIManagerHolder* holder = nullptr;
    std::unique_ptr<cMultiChannelOverviewForm> form;
    cMultiChannelWidget* widget = nullptr;
    std::vector<std::unique_ptr<cBankBenchObject>> objects;
    std::vector<sParameterLinkingCommand> commands[2];
    std::unique_ptr<QQuickItem> marker;
    std::vector<cMultiChannelInputStripBackEnd*> backEnds;
    std::vector<cQtSignalSlotMeterDriver*> meters;
    UBYTE layer = 0;
};

void LayerChangesUntilIdle(benchmark::State& state, bool startDone)
{
    sBankBench bench(false);
    if (startDone)
        bench.FinishStart();
    for (auto _ : state) {
        bench.ChangeLayer(bench.layer == 0 ? 1 : 0);
        bench.Settle();
    }
    state.counters["links"] = double(bench.LinksPerChange());
    state.counters["objects"] = double(bench.objects.size());
    state.counters["dcaSwitches"] = double(bench.DCASwitches());
}

void LayerChangeLinksQueuedBare(benchmark::State& state, bool startDone)
{
    sBankBench bench(false);
    if (startDone)
        bench.FinishStart();
    int next = 1;
    for (auto _ : state) {
        for (const sParameterLinkingCommand& command : bench.commands[next])
            gSystemBuilder->AddLinkCommandToList(command, command.mBidirectional != 0);
        RunUntilIdle();
        next ^= 1;
    }
    state.counters["links"] = double(bench.LinksPerChange());
    state.counters["dcaSwitches"] = double(bench.DCASwitches());
}

void BM_BankPageLayerChangeUntilIdle(benchmark::State& state) { LayerChangesUntilIdle(state, false); }
BENCHMARK(BM_BankPageLayerChangeUntilIdle)->Unit(benchmark::kMicrosecond);

void BM_BankPageLayerChangeLinksQueuedBare(benchmark::State& state) { LayerChangeLinksQueuedBare(state, false); }
BENCHMARK(BM_BankPageLayerChangeLinksQueuedBare)->Unit(benchmark::kMicrosecond);

// The same pair once the start's one-off work is over.
void BM_BankPageLayerChangeUntilIdle_StartDone(benchmark::State& state) { LayerChangesUntilIdle(state, true); }
BENCHMARK(BM_BankPageLayerChangeUntilIdle_StartDone)->Unit(benchmark::kMicrosecond);

void BM_BankPageLayerChangeLinksQueuedBare_StartDone(benchmark::State& state)
{
    LayerChangeLinksQueuedBare(state, true);
}
BENCHMARK(BM_BankPageLayerChangeLinksQueuedBare_StartDone)->Unit(benchmark::kMicrosecond);

void BM_BankPageFrame_MetersFed(benchmark::State& state)
{
    sBankBench bench(true);
    bench.Frames(state, true);
}
BENCHMARK(BM_BankPageFrame_MetersFed)->Unit(benchmark::kMillisecond);

void BM_BankPageFrame_MetersStill(benchmark::State& state)
{
    sBankBench bench(true);
    bench.Frames(state, false);
}
BENCHMARK(BM_BankPageFrame_MetersStill)->Unit(benchmark::kMillisecond);

} // namespace BankPageBenchFile
