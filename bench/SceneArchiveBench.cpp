// Scenes in shows: storing all 1,002 scenes of both units (the 500 scenes and
// the current settings of each) into a show folder and recalling them, through
// the surface scene intermediary, its two proxies and the real rack and
// surface scene managers, each scene packed into its own gzip archive and
// unpacked again. Baseline in the same run: the same number of scene files of
// the same size written, packed, unpacked and read with the archive manager
// (libarchive) alone, plus as many bare local posts as the real run delivered.
#include "KRX/KRXCommon/Scene/KRXSceneStorageManager.h"
#include "KRX/KRXCommon/Scene/StageBoxScene.h"
#include "KRX/KRXCommon/Scene/SurfaceScene.h"
#include "KRX/KRXCommon/Storage/NonVolatileStorageManager.h"
#include "KRX/StageBox/Core/Scenes/KRXStageBoxSceneManager.h"
#include "KRX/StageBox/Core/Scenes/StageBoxSceneHost.h"
#include "KRX/Surface/Core/Scenes/KRXSurfaceSceneManager.h"
#include "KRX/Surface/Core/Scenes/SceneManagerIntermediate.h"
#include "KRX/Surface/Core/Scenes/SceneManagerIntermediateHost.h"
#include "KRX/Surface/Core/ShowManagement/ArchiveManager.h"
#include "KRX/Surface/Core/ShowManagement/SceneArchiverRestorer.h"
#include "QZNet/Core/QZNetMethods.h"
#include "QZNet/Core/RegistryRouter.h"
#include "QZNet/Core/Syscall.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <memory>
#include <vector>

namespace {

// The first benchmark writes scene files for both units, builds the managers over them and times
// an archive followed by a restore. The archiver's work advances through messages and Qt events,
// so a loop pumps both until the archiver reports completion. That benchmark leaves its file size
// and message count in two globals, which the baseline reads to size its own work; registration
// order puts it first. Each benchmark declares this struct before its net objects, so the syscall
// layer is up before they register and outlives them.
struct sSceneArchiveBenchNetwork {
    sSceneArchiveBenchNetwork() { InitialiseSyscall(cConnectionTerminatedBehaviourDelegate::eSearchAgain, true); }
    ~sSceneArchiveBenchNetwork() { UninitialiseSyscall(); }
};

// One object serves as host to both the rack scene manager and the intermediary. Its answers grant
// permission, leave the controls enabled and ask for no confirmation, so a store or recall has no
// user to wait for.
class cSceneArchiveBenchRoot : public cSceneManagerIntermediateHost, public cStageBoxSceneHost
{
public:
    bool GetCurrentUserPermission(eUserPermissions) override { return true; }
    void PermissionBlocked() override {}
    bool AreSceneControlsDisabled() override { return false; }
    bool IsSceneEditConfirmationOn() override { return false; }
    void ControlBlocked() override {}
    sMixerConfigurationSettings GetMixerConfiguration() const override { return {}; }
    sInputConfigurationSettings GetInputConfiguration() const override { return {}; }
    std::vector<std::string> GetOptionCardObjectNames() const override { return {}; }
    void SetRecallFilters(cStageBoxSceneSafesOrRecallFilter&) override {}
};

// Stands in for the preferences and the scene select relay the intermediary links to.
class cSceneArchiveBenchStandIn : public cNetObject
{
public:
    explicit cSceneArchiveBenchStandIn(const char* name) : cNetObject(name, 0x20, false, false) {}
    ~cSceneArchiveBenchStandIn() override { Unregister(); }
    // The reply goes back to the handle and connection that asked, under the method they named,
    // and carries a single zero byte as the value.
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD) override
    {
        mSystemMessage.mConnectionId = connectionId;
        mSystemMessage.mDestination = handle;
        mSystemMessage.mSource = mHandle;
        mSystemMessage.mMethod = destinationMethod;
        mSystemMessage.SetLength(1);
        mSystemMessage.SetDataBufferUBYTE(0, 0);
        SendSystemMessage();
    }
    // Methods below PARAMETER_BASE keep the base class handling; parameter messages from there up
    // are dropped, so a linked value changes nothing here.
    void EntrypointMessage(cQZNetMessage& message) override
    {
        if (message.mMethod < PARAMETER_BASE)
            cNetObject::EntrypointMessage(message);
    }
};

// A scene body of about 2 KB: 16 records of 120 status bytes.
template <class tScene>
void SceneArchiveBenchFill(tScene& scene)
{
    // The flag lives in the header, apart from the records in mData, so it is set explicitly.
    scene.mHeader.mHasData = true;
    UBYTE status[120];
    for (int i = 0; i < 120; ++i)
        status[i] = static_cast<UBYTE>(i);
    char name[64];
    // The number keeps the record names distinct, 00 to 15. The status bytes come to 16 * 120 =
    // 1920, and the 29-character names add 464.
    for (int r = 0; r < 16; ++r) {
        std::snprintf(name, sizeof(name), "Scene Archive Bench Object %02d", r);
        scene.mData.AppendRecord(name, status, sizeof(status));
    }
}

// Messages delivered per iteration, archive and restore together. It stays 0 if the baseline runs
// alone, which then posts nothing.
long gSceneArchiveBenchMessages = 0;
qint64 gSceneArchiveBenchFileBytes = 0;

// Call it only once Archive or Restore has been started, with restoring matching the one chosen,
// since that picks the completion flag to wait for. Returns the number of messages delivered on
// the way.
long SceneArchiveBenchRun(cSceneArchiverRestorer& archiver, bool restoring)
{
    long delivered = 0;
    for (;;) {
        delivered += gRegistryRouter->SyscallPollSome(100000);
        QCoreApplication::processEvents();
        if (restoring ? archiver.GetRestoreComplete() : archiver.GetArchiveComplete())
            return delivered;
    }
}

void BM_SceneArchiveStoreRecall(benchmark::State& state)
{
    sSceneArchiveBenchNetwork network;
    const QString base = QDir::tempPath() + "/vorda_scene_archive_bench/";
    // Clears whatever an interrupted run left behind, so the stores start with only the scenes
    // written below.
    QDir(base).removeRecursively();
    cKRXSceneStorageManager rackStore(base + "Rack/");
    cKRXSceneStorageManager surfaceStore(base + "Surface/");
    QDir().mkpath(base + "Rack");
    QDir().mkpath(base + "Surface");
    // The files are written straight through the stores before any manager is built on them, which
    // keeps this outside the timed loop.
    for (UWORD scene = 0; scene < SceneNumbers::kNumberOfScenes; ++scene) {
        cStageBoxScene rack;
        SceneArchiveBenchFill(rack);
        rackStore.SaveScene(scene, rack);
        cSurfaceScene surface;
        SceneArchiveBenchFill(surface);
        surfaceStore.SaveScene(scene, surface);
    }
    // One rack scene can speak for the others because all were filled alike.
    gSceneArchiveBenchFileBytes = QFileInfo(rackStore.FileName(7)).size();
    cSceneArchiveBenchRoot root;
    cNonVolatileStorageManager storage(base + "sram", 0x10000, true, true);
    auto rack = std::make_unique<cKRXStageBoxSceneManager>("StageBox Scene Manager", &root, &rackStore);
    auto surface = std::make_unique<cKRXSurfaceSceneManager>("Surface Scene Manager", nullptr, &surfaceStore);
    auto preferences = std::make_unique<cSceneArchiveBenchStandIn>("Preferences Manager");
    auto select = std::make_unique<cSceneArchiveBenchStandIn>("Surface Scene Select");
    auto intermediate = std::make_unique<cSceneManagerIntermediate>(storage, &root, QString(), base + "Cues/");
    gRegistryRouter->SyscallPoll();
    cSceneArchiverRestorer archiver(intermediate.get());
    const QDir show(base + "Show");

    long messages = 0;
    for (auto _ : state) {
        archiver.Archive(show);
        // The archive must be complete before Restore reads the same show folder.
        messages += SceneArchiveBenchRun(archiver, false);
        archiver.Restore(show, 6);
        messages += SceneArchiveBenchRun(archiver, true);
    }
    // Integer division gives the average: 30002 messages over 3 iterations become 10000.
    gSceneArchiveBenchMessages = messages / static_cast<long>(state.iterations());
    state.counters["messages"] = static_cast<double>(gSceneArchiveBenchMessages);
    state.counters["scene_file_bytes"] = static_cast<double>(gSceneArchiveBenchFileBytes);
    // Scene 499 is the last of the 500, counted from 0. This has to be asked while the
    // intermediary still exists.
    state.counters["complete"] = intermediate->GetSceneExistsWithData(499) ? 1 : 0;
    // Teardown reverses construction, so the intermediary goes before the objects it links to, and
    // the folder is removed after the managers.
    intermediate.reset();
    select.reset();
    preferences.reset();
    surface.reset();
    rack.reset();
    QDir(base).removeRecursively();
}
BENCHMARK(BM_SceneArchiveStoreRecall)->Unit(benchmark::kMillisecond)->Iterations(3);

class cSceneArchiveBenchSink : public cNetObject
{
public:
    cSceneArchiveBenchSink() : cNetObject("Scene Archive Bench Sink", 1, false, false) {}
    ~cSceneArchiveBenchSink() override { Unregister(); }
    // Notes only the length, so a post costs little beyond its delivery.
    void EntrypointMessage(cQZNetMessage& message) override { mLast = message.GetLength(); }
    UWORD mLast = 0;
};

void BM_SceneArchiveStoreRecall_Baseline(benchmark::State& state)
{
    sSceneArchiveBenchNetwork network;
    const QString folder = QDir::tempPath() + "/vorda_scene_archive_baseline/";
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
    auto sink = std::make_unique<cSceneArchiveBenchSink>();
    cQZNetMessage post(2);
    post.mConnectionId = LOCAL_CONNECTION;
    post.mDestination = sink->GetHandle();
    post.mMethod = PARAMETER_BASE;
    // Without a size from the first benchmark, 2200 bytes stands in, close to the scene body built
    // above.
    const qint64 bytes = gSceneArchiveBenchFileBytes > 0 ? gSceneArchiveBenchFileBytes : 2200;
    const QByteArray content(static_cast<int>(bytes), 'x');
    const long posts = gSceneArchiveBenchMessages;
    for (auto _ : state) {
        for (int scene = 0; scene < cSceneArchiverRestorer::kProgressSteps; ++scene) {
            const QString file = folder + QStringLiteral("Scene%1.dat").arg(scene);
            QFile out(file);
            out.open(QIODevice::WriteOnly | QIODevice::Truncate);
            out.write(content);
            // Closing flushes the buffered bytes, so the archive made next holds the whole file.
            out.close();
            cArchiveManager::ArchiveFile(file, cArchiveManager::eCompressionGzip);
            // With the plain file gone, the read in the second loop can only find what Extract put
            // back.
            QFile::remove(file);
        }
        for (int scene = 0; scene < cSceneArchiverRestorer::kProgressSteps; ++scene) {
            const QString file = folder + QStringLiteral("Scene%1.dat").arg(scene);
            // The archive takes the file's base name in the same folder: Scene12.dat is looked for
            // as Scene12.tar.gz.
            const QString archive = folder + QStringLiteral("Scene%1.tar.gz").arg(scene);
            cArchiveManager::Extract(archive, folder);
            QFile::remove(archive);
            QFile in(file);
            in.open(QIODevice::ReadOnly);
            benchmark::DoNotOptimize(in.readAll());
            in.close();
            // Archive and file are both removed, so the next iteration starts from an empty folder
            // again.
            QFile::remove(file);
        }
        // Each post is followed by a poll limited to one message, so the posts don't pile up in
        // the queue.
        for (long i = 0; i < posts; ++i) {
            SyscallSendMessage(post);
            gRegistryRouter->SyscallPollSome(1);
        }
    }
    state.counters["posts"] = static_cast<double>(posts);
    sink.reset();
    QDir(folder).removeRecursively();
}
BENCHMARK(BM_SceneArchiveStoreRecall_Baseline)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
