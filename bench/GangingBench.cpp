// The ganging screen. Two applies on a gang driver and the tick that sends
// the second, until the rack's "Channel Ganging" holds it, against one bare
// 30-byte gang message posted to the same object. The member panel rebuilt
// for a mixer configuration change to the largest configuration, against
// building as many bare channel tiles for the same channels. Each against its
// baseline in the same run.
#include "BenchNullEventLogger.h"
#include "UIManagers/HolderPeersStandIn.h"
#include "KRX/KRXCommon/Storage/NonVolatileStorageManager.h"
#include "KRX/KRXCommon/Surface/Discovery.h"
#include "KRX/KRXCommon/Surface/StageBoxDiscoveryObjectBase.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/Channel.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/ChannelManager.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/SurfaceDiscovery.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "KRX/KRXQtGUIComponents/ChannelStrips/ChannelStripWidget.h"
#include "KRX/KRXQtGUIComponents/GraphicsGlobals.h"
#include "KRX/StageBox/Core/Mixers/ChannelGangingMaster.h"
#include "KRX/Surface/Core/Settings/QuickNameManager.h"
#include "KRX/TouchScreen/Core/TouchScreenFontManager.h"
#include "KRX/TouchScreen/Forms/Ganging/GangDriverQObject.h"
#include "KRX/TouchScreen/Forms/Ganging/GangMemberAssignmentForm.h"
#include "KRX/TouchScreen/Forms/TabWidgetStyles.h"
#include "QZNet/Core/QZNetMethods.h"
#include "QZNet/Core/RegistryRouter.h"
#include "QZNet/Core/Syscall.h"
#include "QZNet/Core/SystemBuilder.h"
#include "support/MixerConfigurations.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QEvent>
#include <QTemporaryDir>

#include <climits>
#include <memory>

namespace GangingBenchFile {

long RunUntilIdle()
{
    long delivered = 0;
    for (int round = 0; round < 1000000; ++round) {
        const int count = gRegistryRouter->SyscallPollSome(INT_MAX);
        delivered += count;
        if (count == 0 && !gSystemBuilder->IsBusy())
            break;
    }
    return delivered;
}

// Two input gangs with fader and mute only: the engine relinks nothing but
// stores, compares and keeps the record.
sChannelGang Record(UBYTE first)
{
    sChannelGang gang;
    gang.mChannelStripType = eInputChannelStrip;
    gang.mMembers[0] = first;
    gang.mMembers[1] = UBYTE(first + 2);
    return gang;
}

struct sGangDriverBench {
    sGangDriverBench()
    {
        cEventLogger::SetInstance(&logger);
        InitialiseSyscall(cConnectionTerminatedBehaviourDelegate::eSearchAgain, true);
        storage = std::make_unique<cNonVolatileStorageManager>(dir.path() + "/Gang SRAM", 0x10000, false, true);
        engine = std::make_unique<cChannelGangingMaster>(*storage);
        {
            cSyscallPollLocker lock;
            driver = std::make_unique<cGangDriverQObject>(3, nullptr);
        }
        RunUntilIdle();
    }
    ~sGangDriverBench()
    {
        {
            cSyscallPollLocker lock;
            driver.reset();
        }
        engine.reset();
        RunUntilIdle();
        storage.reset();
        UninitialiseSyscall();
        cEventLogger::SetInstance(nullptr);
    }
    bool EngineHolds(const sChannelGang& gang) const { return *engine->GetGang(3) == gang; }

    QTemporaryDir dir;
    cBenchNullEventLogger logger;
    std::unique_ptr<cNonVolatileStorageManager> storage;
    std::unique_ptr<cChannelGangingMaster> engine;
    std::unique_ptr<cGangDriverQObject> driver;
};

void BM_GangDriverTwoAppliesAndATick(benchmark::State& state)
{
    sGangDriverBench bench;
    const sChannelGang records[2] = {Record(0), Record(1)};
    const QList<sChannelStripKey> members[2] = {{{eInputChannelStrip, 0}, {eInputChannelStrip, 2}},
                                                {{eInputChannelStrip, 1}, {eInputChannelStrip, 3}}};
    int which = 0;
    for (auto _ : state) {
        // The first apply is overtaken by the second before the tick.
        bench.driver->SetGangMembersAndInform(members[1 - which]);
        bench.driver->SetGangAndInform(members[which], records[which].mAttributes);
        bench.driver->ActionTick();
        gRegistryRouter->SyscallPoll();
        which = 1 - which;
    }
    if (!bench.EngineHolds(records[1 - which]))
        state.SkipWithError("the engine does not hold the last apply");
}
BENCHMARK(BM_GangDriverTwoAppliesAndATick)->Unit(benchmark::kMicrosecond);

// The same records, packed and posted bare to the engine's gang method.
void BM_GangDriverTwoAppliesAndATick_BareMessage(benchmark::State& state)
{
    sGangDriverBench bench;
    const sChannelGang records[2] = {Record(0), Record(1)};
    cQZNetMessage message(sChannelGang::kMessageLength);
    message.mConnectionId = 0;
    message.mSource = bench.driver->GetHandle();
    message.mDestination = bench.engine->GetHandle();
    message.mMethod = UWORD(0x1000 + 3);
    int which = 0;
    for (auto _ : state) {
        records[which].Pack(message.GetDataBuffer());
        SyscallSendMessage(message);
        gRegistryRouter->SyscallPoll();
        which = 1 - which;
    }
    if (!bench.EngineHolds(records[1 - which]))
        state.SkipWithError("the engine does not hold the last message");
}
BENCHMARK(BM_GangDriverTwoAppliesAndATick_BareMessage)->Unit(benchmark::kMicrosecond);

// A channel model over the worked example, fonts and pictures, as the program has them.
struct sMemberPanelBench {
    sMemberPanelBench()
    {
        cEventLogger::SetInstance(&logger);
        InitialiseSyscall(cConnectionTerminatedBehaviourDelegate::eSearchAgain, true);
        cTouchScreenFontManager::Init(1.0f);
        InitGraphicsGlobals();
        cDiscovery::Instance()->Connect("", nullptr, false);
        Store(WorkedExampleMixerConfiguration());
        quickNames = std::make_unique<cQuickNameManager>();
        peers = std::make_unique<sHolderPeersStandIn>(std::vector<int>{12, 12, 12},
                                                      cTouchScreenPeersStandIn::kRealQuickNameManager);
        holder = cUIManagerHolder::Instance();
        holder->InitialEnquiryComplete();
        RunUntilIdle();
    }
    ~sMemberPanelBench()
    {
        cUIManagerHolder::DeleteInstance();
        peers.reset();
        quickNames.reset();
        RunUntilIdle();
        cDiscovery::DeleteInstance();
        cSurfaceDiscovery::DeleteInstance();
        cTabWidgetStyles::ResetForTests();
        UnInitGraphicsGlobals();
        cTouchScreenFontManager::Cleanup();
        UninitialiseSyscall();
        cEventLogger::SetInstance(nullptr);
    }
    static void Store(const sMixerConfigurationSettings& mixer)
    {
        cQZNetMessage message = MixerConfigurationMessage(mixer);
        cDiscovery::Instance()->GetStageBoxDiscoveryObject()->StoreMixerConfiguration(&message);
    }
    // The channels the panel shows on its mix side.
    QList<cChannel*> GangableMixes() const
    {
        QList<cChannel*> mixes;
        for (cChannel* channel : holder->GetChannelManager()->GetVisibleMixOutputChannels())
            if (!channel->IsMain() && IsProcessedMixChannelStrip(channel->GetChannelStripKey().mType))
                mixes.append(channel);
        return mixes;
    }

    cBenchNullEventLogger logger;
    std::unique_ptr<cQuickNameManager> quickNames;
    std::unique_ptr<sHolderPeersStandIn> peers;
    cUIManagerHolder* holder = nullptr;
};

void BM_GangMemberPanelLargestConfigurationRebuild(benchmark::State& state)
{
    sMemberPanelBench bench;
    bench.Store(LargestMixerConfiguration());
    bench.holder->NewMixerConfiguration(false);
    RunUntilIdle();
    cGangMemberAssignmentForm panel(nullptr);
    const int tiles = bench.GangableMixes().size();
    for (auto _ : state) {
        panel.MixerConfigurationChanged();
        // The event loop turns between two changes, as on screen: the old
        // range tabs go and the posted layout requests are handled.
        state.PauseTiming();
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
    if (tiles != 56 || !panel.GetTile({eMonoGroupChannelStrip, 43}) || panel.GetMixFrames().size() != 2)
        state.SkipWithError("the largest configuration's tiles are not all there");
    state.SetItemsProcessed(state.iterations() * tiles);
}
BENCHMARK(BM_GangMemberPanelLargestConfigurationRebuild)->Unit(benchmark::kMicrosecond);

// As many tiles of the same channels, built into one frame and deleted.
void BM_GangMemberPanelLargestConfigurationRebuild_BareTiles(benchmark::State& state)
{
    sMemberPanelBench bench;
    bench.Store(LargestMixerConfiguration());
    bench.holder->NewMixerConfiguration(false);
    RunUntilIdle();
    const QList<cChannel*> channels = bench.GangableMixes();
    std::unique_ptr<QWidget> frame;
    for (auto _ : state) {
        frame = std::make_unique<QWidget>();
        for (cChannel* channel : channels)
            new cChannelStripWidget(channel, true, true, true, true, Qt::Vertical, 34, frame.get());
        frame.reset();
        state.PauseTiming();
        QCoreApplication::sendPostedEvents();
        state.ResumeTiming();
    }
    if (channels.size() != 56)
        state.SkipWithError("the largest configuration's channels are not all there");
    state.SetItemsProcessed(state.iterations() * channels.size());
}
BENCHMARK(BM_GangMemberPanelLargestConfigurationRebuild_BareTiles)->Unit(benchmark::kMicrosecond);

} // namespace GangingBenchFile
