// Shows: the recall of a show whose mixer and input configurations are the
// rack's own, through the real show file manager, the rack's identity, the
// mix-rack discovery object and "Last Show Recalled Manager", from the
// request until the recall's end (the show-complete message, which ends the
// touch screen's splash). Baseline in the same run: the same archive
// extracted with the archive manager alone, plus as many bare local posts as
// the recall delivered.
#include "KRX/KRXCommon/FileLocations.h"
#include "KRX/KRXCommon/Storage/NonVolatileStorageManager.h"
#include "KRX/KRXCommon/Surface/ApplicationStageboxInterface.h"
#include "KRX/KRXCommon/Surface/Discovery.h"
#include "KRX/KRXCommon/Surface/StageBoxDiscoveryObjectBase.h"
#include "KRX/KRXCommon/Surface/USBHotPlugFileManager.h"
#include "KRX/StageBox/Core/AudioCore/NolbaIdentification.h"
#include "KRX/StageBox/Core/AudioCore/NolbaIdentificationClients.h"
#include "KRX/StageBox/Core/LastShowRecalledManager.h"
#include "KRX/Surface/Core/ShowManagement/ArchiveManager.h"
#include "KRX/Surface/Core/ShowManagement/MIDISettingsArchiverRestorer.h"
#include "KRX/Surface/Core/ShowManagement/ShowApplicationInterface.h"
#include "KRX/Surface/Core/ShowManagement/ShowFileManager.h"
#include "KRX/Surface/Core/ShowManagement/ShowSurfaceInterface.h"
#include "QZNet/Core/QZNetMethods.h"
#include "QZNet/Core/RegistryRouter.h"
#include "QZNet/Core/SystemBuilder.h"
#include "QZNet/Core/Syscall.h"

#include "MixRackBenchSupport.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include <cstring>
#include <memory>
#include <vector>

namespace {

// Keeps the message layer up for one benchmark. It is declared before any net object there, so it
// is destroyed last, after they have all unregistered.
struct sShowRecallBenchNetwork {
    sShowRecallBenchNetwork() { InitialiseSyscall(cConnectionTerminatedBehaviourDelegate::eSearchAgain, true); }
    ~sShowRecallBenchNetwork() { UninitialiseSyscall(); }
};

// Returns the pump's count, which the recall benchmark adds to its message total.
long ShowRecallBenchTick()
{
    MixRackBenchSendTick();
    return MixRackBenchPump();
}

// The identity calls these hooks through SetACDM. They are empty, so no audio work enters the
// measured time.
struct sShowRecallBenchAudioCore : cNolbaIdentificationAudioCore {
    void NewMixerConfiguration(const sMixerConfigurationSettings&) override {}
    void NewInputStereoConfiguration(const sInputConfigurationSettings&) override {}
    void LoadOfflineCorvexDevice(UBYTE) override {}
};

// The rack root, the application and the surface around the objects measured.
class cShowRecallBenchSystem : public cNolbaIdentificationRoot,
                               public cApplicationStageboxInterface,
                               public cShowApplicationInterface,
                               public cShowSurfaceInterface
{
public:
    UBYTE GetBootStatus() const override { return 0; }
    void NewMixerConfiguration(bool) override {}
    // Passes the report on to the show file manager. Build connects discovery before that manager
    // exists, and the destructor removes it first, so a report may come while mManager is null and
    // is then dropped. The overload with one argument does nothing.
    void NewMixerConfiguration(bool skipSceneCheck, bool) override
    {
        if (mManager)
            mManager->NewMixerConfiguration(skipSceneCheck);
    }
    void NewInputConfiguration() override
    {
        if (mManager)
            mManager->NewInputConfiguration();
    }
    void StageBoxConnectionTimeout() override {}
    void StageBoxInitialEnquiryComplete() override {}
    void StageBoxVersionMissmatch() override {}
    void StageBoxUnitTypeInvalid() override {}
    // Lends the pointer only; mUSB keeps ownership. Build creates it before the show file manager.
    cUSBHotPlugFileManager* GetUSBHotPlugFileManager() override { return mUSB.get(); }
    cShowRecallSceneInterface* GetSceneManagerIntermediate() override { return nullptr; }

    // Builds from the bottom up: the storage, the identity that uses it, the peers, the discovery
    // connection and, once messages have settled, the show file manager. Call it once, before
    // Request, which needs the manager's handle.
    void Build(const QString& folder)
    {
        mStorage = std::make_unique<cNonVolatileStorageManager>(folder + "/Audio Core SRAM", 0x10000, false, true);
        mIdentity = std::make_unique<cNolbaIdentification>(this, *mStorage);
        mIdentity->SetACDM(&mAudioCore);
        mLastShow = std::make_unique<cLastShowRecalledManager>();
        mUSB = std::make_unique<cUSBHotPlugFileManager>();
        mRequester = std::make_unique<cShowRecallBenchRequester>();
        // This and the MIDI object below only have to exist under their names; like the requester,
        // they discard whatever they receive.
        mMapper = std::make_unique<cShowRecallBenchRequester>("Channel Mapper", 0x200);
        mMIDI = std::make_unique<cShowRecallBenchRequester>("MIDI Manager", 8);
        cDiscovery::Instance()->Connect("", this, false);
        // Waits at most 100 ticks for discovery's first enquiry to finish, then goes on either
        // way, so a missing answer cannot hang the benchmark.
        for (int i = 0; i < 100 && Discovery()->IsInitialEnquiryPending(); ++i)
            ShowRecallBenchTick();
        Settle();
        tShowArchiverList areas;
        // The MIDI settings are the only area handed over. The list owns its archivers and is
        // moved into the manager, so it must not be used afterwards.
        areas.push_back(std::make_unique<cMIDISettingsArchiverRestorer>());
        mManager = std::make_unique<cShowFileManager>(this, this, std::move(areas));
        Settle();
    }
    void Settle() { MixRackBenchRunUntilIdle(true); }
    // Takes things down against the order of Build. The manager goes first because it calls back
    // into this object, and the identity goes before the storage it was given by reference.
    // Discovery is a singleton rather than a member, so it needs its own step here, while the
    // peers still exist.
    ~cShowRecallBenchSystem()
    {
        mManager.reset();
        cDiscovery::DeleteInstance();
        mRequester.reset();
        mMapper.reset();
        mMIDI.reset();
        mUSB.reset();
        mLastShow.reset();
        mIdentity.reset();
        mStorage.reset();
    }
    cStageBoxDiscoveryObjectBase* Discovery() { return cDiscovery::Instance()->GetStageBoxDiscoveryObject(); }

    // Sends a store or recall request for "Bench Show" in the user location.
    void Request(UWORD method, bool withForce)
    {
        // The show key has 41 bytes: the ten letters of the name from byte 0, zeros after them,
        // and the location in byte 17.
        std::vector<UBYTE> key(41, 0);
        std::memcpy(key.data(), "Bench Show", 10);
        key[17] = 1;
        // The recall request carries one more byte after the key, here 0, which makes 42 bytes;
        // the store request ends with the key.
        if (withForce)
            key.push_back(0);
        mRequester->Post(mManager->GetHandle(), method, key);
    }

    // A net object that sends requests and discards what comes back.
    class cShowRecallBenchRequester : public cNetObject
    {
    public:
        explicit cShowRecallBenchRequester(const char* name = "Show Recall Bench Requester", UWORD parameters = 9)
            : cNetObject(name, parameters, false, false)
        {
        }
        // Unregisters while this class's overrides are still in place; by the time the base
        // destructor runs, a message could no longer reach them.
        ~cShowRecallBenchRequester() override { Unregister(); }
        void EntrypointMessage(cQZNetMessage& message) override { mLast = message.mMethod; }
        void UpdateNewObject(UWORD, UWORD, UWORD, UWORD) override {}
        void Post(UWORD destination, UWORD method, const std::vector<UBYTE>& data)
        {
            // The message is sized from the data up front. An empty vector may have a null data
            // pointer, so the copy is skipped for it.
            cQZNetMessage message(static_cast<UWORD>(data.size()));
            if (!data.empty())
                std::memcpy(message.GetDataBuffer(), data.data(), data.size());
            message.mConnectionId = LOCAL_CONNECTION;
            message.mDestination = destination;
            // Giving its own handle as the source lets replies come back to this object, where
            // EntrypointMessage keeps just the method number.
            message.mSource = mHandle;
            message.mMethod = method;
            SyscallSendMessage(message);
        }
        UWORD mLast = 0;
    };

    sShowRecallBenchAudioCore mAudioCore;
    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    std::unique_ptr<cNolbaIdentification> mIdentity;
    std::unique_ptr<cLastShowRecalledManager> mLastShow;
    std::unique_ptr<cUSBHotPlugFileManager> mUSB;
    std::unique_ptr<cShowRecallBenchRequester> mRequester, mMapper, mMIDI;
    std::unique_ptr<cShowFileManager> mManager;
};

// This and the archive path carry results from the recall benchmark to the baseline. The recall
// benchmark is registered first, so it runs first and fills them.
long gShowRecallBenchMessages = 0;
QString gShowRecallBenchArchive;

// Stores the show once, untimed, then times recalls of it. One round runs from the request until
// the manager no longer reports a recall in progress.
void BM_ShowRecallSameConfiguration(benchmark::State& state)
{
    sShowRecallBenchNetwork network;
    cShowRecallBenchSystem system;
    system.Build(QDir::tempPath());
    system.Request(257, false);
    system.Settle();
    // The archive is packed on a worker thread, which hands the end back.
    for (int i = 0; i < 20000 && (system.mManager->IsStoring() || system.mManager->IsPacking()); ++i) {
        QCoreApplication::processEvents();
        ShowRecallBenchTick();
    }
    MixRackBenchPump();
    gShowRecallBenchArchive = cFileLocations::UserShowDirectory() + "Bench Show.tar.gz";
    long messages = 0;
    // One recall still in progress after its 1000 ticks turns this false for good, and the "ended"
    // counter then shows 0.
    bool ended = true;
    for (auto _ : state) {
        system.Request(258, true);
        messages += MixRackBenchPump();
        // The recall ends on the rack's reports, without a tick when nothing waits.
        for (int i = 0; i < 1000 && system.mManager->IsRecallInProgress(); ++i)
            messages += ShowRecallBenchTick();
        ended = ended && !system.mManager->IsRecallInProgress();
    }
    // The average per recall, rounded down: 4105 messages in 100 rounds give 41. The library may
    // call this function several times while it settles the number of rounds, and the last call's
    // value stays.
    gShowRecallBenchMessages = messages / static_cast<long>(state.iterations());
    state.counters["messages"] = static_cast<double>(gShowRecallBenchMessages);
    state.counters["ended"] = ended ? 1 : 0;
    // Shows 1 only if the name also reached the last show manager, which a recall that merely
    // stopped would not prove.
    state.counters["last_show"] = system.mLastShow->GetLastShowName() == "Bench Show" ? 1 : 0;
}
BENCHMARK(BM_ShowRecallSameConfiguration)->Unit(benchmark::kMicrosecond);

class cShowRecallBenchSink : public cNetObject
{
public:
    cShowRecallBenchSink() : cNetObject("Show Recall Bench Sink", 1, false, false) {}
    ~cShowRecallBenchSink() override { Unregister(); }
    void EntrypointMessage(cQZNetMessage& message) override { mLast = message.GetLength(); }
    UWORD mLast = 0;
};

void BM_ShowRecallSameConfiguration_Baseline(benchmark::State& state)
{
    sShowRecallBenchNetwork network;
    auto sink = std::make_unique<cShowRecallBenchSink>();
    // One 18 byte message is built before the loop and sent again for each post, so filling it in
    // is not part of the time.
    cQZNetMessage post(18);
    post.mConnectionId = LOCAL_CONNECTION;
    post.mDestination = sink->GetHandle();
    post.mMethod = PARAMETER_BASE;
    QTemporaryDir folder;
    // Falls back to 40 posts when the recall benchmark has left no count.
    const long posts = gShowRecallBenchMessages > 0 ? gShowRecallBenchMessages : 40;
    for (auto _ : state) {
        // Each round extracts to a place without the previous Show folder; the removal counts
        // towards the time.
        QDir(folder.path() + "/Show").removeRecursively();
        benchmark::DoNotOptimize(cArchiveManager::Extract(gShowRecallBenchArchive, folder.path()));
        for (long i = 0; i < posts; ++i) {
            // Each post is followed by a poll for one message, so posts are delivered one by one
            // and do not pile up in the queue.
            SyscallSendMessage(post);
            gRegistryRouter->SyscallPollSome(1);
        }
    }
    state.counters["posts"] = static_cast<double>(posts);
}
BENCHMARK(BM_ShowRecallSameConfiguration_Baseline)->Unit(benchmark::kMicrosecond);

} // namespace
