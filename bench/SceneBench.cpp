// Scenes: a full store into a scene file and its recall, through the rack
// scene manager and every engine object that exists today (trims, gates,
// compressors and direct outputs of the 128 inputs, the graphic EQs of the
// mixes, the name and colour managers); the rack's other objects, not built
// yet, are stood in for by small status objects so that the scene holds every
// record a full rack scene holds. Baseline in the same run: the same number of
// body bytes written to a file and read back, plus the same number of bare
// local posts delivered.
#include "KRX/KRXCommon/Hardware/USBManager.h"
#include "KRX/KRXCommon/Names/NameColourManager.h"
#include "KRX/KRXCommon/Scene/KRXSceneStorageManager.h"
#include "KRX/KRXCommon/Storage/NonVolatileStorageManager.h"
#include "KRX/StageBox/Core/FPGAInputProc.h"
#include "KRX/StageBox/Core/FPGAMixProc.h"
#include "KRX/StageBox/Core/Processing/CompressorDriver.h"
#include "KRX/StageBox/Core/Processing/DigitalAttenuatorDriver.h"
#include "KRX/StageBox/Core/Processing/DirectOutputDriver.h"
#include "KRX/StageBox/Core/Processing/GateDriver.h"
#include "KRX/StageBox/Core/Processing/GraphicEqDriver.h"
#include "KRX/StageBox/Core/Processing/GraphicEqConstants.h"
#include "KRX/StageBox/Core/Scenes/KRXStageBoxSceneManager.h"
#include "KRX/StageBox/Core/Scenes/StageBoxSceneHost.h"
#include "KRX/StageBox/Core/USBDriverFDSP.h"
#include "QZNet/Core/QZNetMethods.h"
#include "QZNet/Core/RegistryRouter.h"
#include "QZNet/Core/Syscall.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QSaveFile>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

struct sSceneBenchNetwork {
    sSceneBenchNetwork() { InitialiseSyscall(cConnectionTerminatedBehaviourDelegate::eSearchAgain, true); }
    ~sSceneBenchNetwork() { UninitialiseSyscall(); }
};

// Built afresh on each call, so whoever asks the host gets the same mix layout throughout the run.
sMixerConfigurationSettings SceneBenchMixer()
{
    sMixerConfigurationSettings c; // 2 MG, 1 SG, 2 MFx, 1 SFx, 2 MA, 1 SA, LR, 1 PAFL, 2 MM, 1 SM
    c.mNumberOfMonoGroups = 2;
    c.mNumberOfStereoGroups = 1;
    c.mNumberOfMonoFXSends = 2;
    c.mNumberOfStereoFXSends = 1;
    c.mNumberOfMonoAuxes = 2;
    c.mNumberOfStereoAuxes = 1;
    c.mMainMixMode = eMainMixLR;
    c.mNumberOfPAFLs = 1;
    c.mNumberOfMonoMatrices = 2;
    c.mNumberOfStereoMatrices = 1;
    return c;
}

// Answers with the fixed mixer, a default input configuration and no option cards.
// SetRecallFilters leaves the filter it is handed untouched, so the host itself adds no
// restriction to a recall.
class cSceneBenchHost : public cStageBoxSceneHost
{
public:
    sMixerConfigurationSettings GetMixerConfiguration() const override { return SceneBenchMixer(); }
    sInputConfigurationSettings GetInputConfiguration() const override { return {}; }
    std::vector<std::string> GetOptionCardObjectNames() const override { return {}; }
    void SetRecallFilters(cStageBoxSceneSafesOrRecallFilter&) override {}
};

class cSceneBenchManager : public cKRXStageBoxSceneManager
{
public:
    using cKRXStageBoxSceneManager::cKRXStageBoxSceneManager;
    // Lets the manager work out its own full-store list and copies the names from the queue, so
    // the benchmark needs no second list that could drift from the manager's.
    std::vector<std::string> FullStoreNames()
    {
        sAddObjectToSceneInfo entry;
        AddAllObjectsToSceneQueue(entry);
        std::vector<std::string> names;
        for (const auto& queued : mAddObjectQueue)
            names.push_back(queued.mName);
        // The queue is a member of the manager, so entries left here would still be waiting when
        // the first timed store arrives.
        mAddObjectQueue.clear();
        return names;
    }
};

// Stands in for a rack object that is not built yet: a 24-byte status block.
class cSceneBenchStandIn : public cNetObject
{
public:
    explicit cSceneBenchStandIn(const char* name) : cNetObject(name, 1, false, false) {}
    // Unregisters here rather than leaving it to the base destructor, because by then this class's
    // EntrypointMessage override is already gone.
    ~cSceneBenchStandIn() override { Unregister(); }
    void EntrypointMessage(cQZNetMessage& message) override
    {
        if (message.mMethod == M_ALL_GET_CURRENT_STORE) {
            mSystemMessage.SetData(mStatus, sizeof(mStatus));
            mSystemMessage.mSource = mHandle;
            ReplyWithSystemMessage(message);
        } else if (message.mMethod == M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED ||
                   message.mMethod == M_ALL_SET_CURRENT_STORE) {
            // A block of another length is dropped without a reply, which keeps memcpy from
            // reading past a short message or filling mStatus partly.
            if (message.GetLength() == sizeof(mStatus))
                std::memcpy(mStatus, message.GetDataBuffer(), sizeof(mStatus));
        } else {
            cNetObject::EntrypointMessage(message);
        }
    }
    // Only the first byte is 1; the initialiser leaves the other 23 at zero.
    UBYTE mStatus[24] = {1};
};

class cSceneBenchClient : public cNetObject
{
public:
    cSceneBenchClient() : cNetObject("Scene Bench Client", 1, false, false) {}
    ~cSceneBenchClient() override { Unregister(); }
    void EntrypointMessage(cQZNetMessage& message) override
    {
        // Replies and parameter messages end here as a bare count, so the client adds almost
        // nothing to the measured time. Other methods still need the base class.
        if (message.mMethod == M_REPLY_OK || message.mMethod == M_REPLY_FAIL || message.mMethod >= PARAMETER_BASE)
            ++mCount;
        else
            cNetObject::EntrypointMessage(message);
    }
    // Reuses the object's own system message, so every field is set again on each call. The
    // payload is sized to two bytes before the scene number is written at offset 0. The message is
    // only posted; it takes effect once the router is polled.
    void Send(UWORD destination, UWORD method, UWORD scene)
    {
        mSystemMessage.mConnectionId = LOCAL_CONNECTION;
        mSystemMessage.mDestination = destination;
        mSystemMessage.mSource = mHandle;
        mSystemMessage.mMethod = method;
        mSystemMessage.SetLength(2);
        mSystemMessage.SetDataBufferUWORD(scene, 0);
        SendSystemMessage();
    }
    long mCount = 0;
};

// Figures of the last full run, for the baseline that follows it.
long gSceneBenchMessages = 0;
ULONG gSceneBenchBodyBytes = 0;

// Delivers every queued message one at a time; returns how many, and keeps the
// longest single delivery.
long SceneBenchDrain(double& longestMicroseconds)
{
    long delivered = 0;
    // Handlers post further messages while they run, so the queue is polled until a poll delivers
    // nothing, not for a count known beforehand.
    for (;;) {
        const auto start = std::chrono::steady_clock::now();
        // Asking for one message makes the elapsed time that of a single handler, which is what
        // the longest-step counters report.
        const int n = gRegistryRouter->SyscallPollSome(1);
        const double us =
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
        // The empty poll that ends the drain is neither counted nor allowed to raise the longest
        // time.
        if (n == 0)
            return delivered;
        delivered += n;
        if (us > longestMicroseconds)
            longestMicroseconds = us;
    }
}

void BM_SceneStoreRecall_Full(benchmark::State& state)
{
    // Declared first so that it is destroyed last, after every object below that depends on the
    // syscall layer.
    sSceneBenchNetwork network;
    const QString folder = QDir::tempPath() + "/vorda_scene_bench/";
    // Clears scene files left by an earlier run, so the store starts from an empty folder.
    QDir(folder).removeRecursively();
    cUSBManager usb("Scene Bench Rack");
    cUSBDriverFDSP transport(&usb);
    cFPGAInputProc input(&transport);
    cNonVolatileStorageManager storage(QDir::tempPath() + "/vorda_scene_bench_sram", 0x100000, true, true);
    cSceneBenchHost host;
    cKRXSceneStorageManager store(folder);
    // The manager is given plain pointers to host and store, so both are declared before it and
    // outlive it.
    auto manager = std::make_unique<cSceneBenchManager>("StageBox Scene Manager", &host, &store);
    auto client = std::make_unique<cSceneBenchClient>();

    // A shared_ptr<void> made from make_shared keeps the deleter of the concrete type, so one
    // vector can own unrelated driver classes and still destroy each properly.
    std::vector<std::shared_ptr<void>> objects;
    // Names that already have a real object; the loop over the manager's list skips them. It ends
    // up with 128 * 4 + 7 = 519 entries.
    std::set<std::string> real;
    char name[64];
    for (int n = 1; n <= 128; ++n) {
        std::snprintf(name, sizeof(name), "Digital Attenuator Input Channel %02d", n);
        // The last number follows the channel, from 384 for channel 1 to 511 for channel 128.
        objects.push_back(std::make_shared<cDigitalAttenuatorDriver>(name, nullptr, 2218, storage, 3082, &input,
                                                                     383 + n, true));
        real.insert(name);
        std::snprintf(name, sizeof(name), "Gate, Input Channel %02d", n);
        objects.push_back(std::make_shared<cGateDriver>(name, nullptr, 0, 0, storage, &input, 26, 32));
        real.insert(name);
        std::snprintf(name, sizeof(name), "Compressor, Input Channel %02d", n);
        objects.push_back(std::make_shared<cCompressorDriver>(name, storage, &input, 70, 70, 60, true));
        real.insert(name);
        std::snprintf(name, sizeof(name), "Direct Output, Input Channel %02d", n);
        // The channel index counts from zero here, 0 to 127, while the name counts from 1; the
        // last argument runs from 901 to 1028.
        objects.push_back(std::make_shared<cDirectOutputDriver>(name, UBYTE(n - 1), storage, &input, 900 + n));
        real.insert(name);
    }
    const char* managers[] = {"Input Channel Name Colour Manager", "Mono Group Channel Name Colour Manager",
                              "Stereo Group Channel Name Colour Manager", "Mono Aux Channel Name Colour Manager",
                              "Stereo Aux Channel Name Colour Manager", "Main Channel Name Colour Manager",
                              "DCA Channel Name Colour Manager"};
    for (const char* m : managers) {
        objects.push_back(std::make_shared<cNameColourManager>(m, 128, static_cast<eLCDBacklightColours>(1), "Ch",
                                                               storage, 1));
        real.insert(m);
    }
    std::vector<std::unique_ptr<cSceneBenchStandIn>> standIns;
    std::vector<std::unique_ptr<cGraphicEqDriver>> eqs;
    for (const std::string& object : manager->FullStoreNames()) {
        if (real.count(object))
            continue;
        // rfind with position 0 can only match at the start, so this is a prefix test that does
        // not search the rest of the name.
        if (object.rfind("Graphic EQ, ", 0) == 0)
            // No processor: the driver computes and writes nothing.
            eqs.push_back(std::make_unique<cGraphicEqDriver>(object.c_str(), kGraphicEqBands, nullptr, 0, 0, storage,
                                                             true));
        else
            standIns.push_back(std::make_unique<cSceneBenchStandIn>(object.c_str()));
    }
    // Delivers whatever the constructors posted, so that it does not count towards the first timed
    // store.
    gRegistryRouter->SyscallPoll();

    double longestStore = 0;
    double longestRecall = 0;
    long messages = 0;
    for (auto _ : state) {
        // The store is drained completely before the recall is posted, so the recall meets a
        // finished scene and the two longest steps stay separate.
        client->Send(manager->GetHandle(), M_SCENE_STORE, 0);
        messages += SceneBenchDrain(longestStore);
        client->Send(manager->GetHandle(), M_SCENE_EMBEDDED_RECALL, 0);
        messages += SceneBenchDrain(longestRecall);
    }
    // Store and recall together, averaged per iteration with whole-number division; 30001
    // deliveries over 4 iterations would give 7500. The client's own two posts are included.
    gSceneBenchMessages = messages / static_cast<long>(state.iterations());
    // Has to be read while the manager still exists, as it is reset below.
    gSceneBenchBodyBytes = manager->GetWorkingScene().mData.GetLength();
    state.counters["objects"] = static_cast<double>(standIns.size() + eqs.size() + real.size());
    state.counters["real_objects"] = static_cast<double>(eqs.size() + real.size());
    state.counters["body_bytes"] = gSceneBenchBodyBytes;
    state.counters["messages"] = static_cast<double>(gSceneBenchMessages);
    state.counters["longest_store_step_us"] = longestStore;
    state.counters["longest_recall_step_us"] = longestRecall;
    // The net objects go before the manager, and all of them before the scene folder is deleted
    // and before the storage and input they were built on leave scope.
    eqs.clear();
    standIns.clear();
    objects.clear();
    client.reset();
    manager.reset();
    QDir(folder).removeRecursively();
}
BENCHMARK(BM_SceneStoreRecall_Full)->Unit(benchmark::kMillisecond);

class cSceneBenchSink : public cNetObject
{
public:
    cSceneBenchSink() : cNetObject("Scene Bench Sink", 1, false, false) {}
    ~cSceneBenchSink() override { Unregister(); }
    // Keeps the length and sends no reply, so one post costs exactly one delivery.
    void EntrypointMessage(cQZNetMessage& message) override { mLast = message.GetLength(); }
    UWORD mLast = 0;
};

// The same bytes written to a file and read back, and the same number of bare
// local posts delivered.
void BM_SceneStoreRecall_Baseline(benchmark::State& state)
{
    sSceneBenchNetwork network;
    // The globals are still zero when the full run was filtered out; the fixed figures then let
    // the baseline run alone, but its result no longer matches a measured scene.
    const long messages = gSceneBenchMessages ? gSceneBenchMessages : 20000;
    const ULONG bytes = gSceneBenchBodyBytes ? gSceneBenchBodyBytes : 100000;
    auto sink = std::make_unique<cSceneBenchSink>();
    gRegistryRouter->SyscallPoll();
    const QString path = QDir::tempPath() + "/vorda_scene_bench_baseline.dat";
    const QByteArray body(static_cast<int>(bytes), '\x5A');
    cQZNetMessage message(24);
    message.mConnectionId = LOCAL_CONNECTION;
    message.mDestination = sink->GetHandle();
    message.mMethod = M_ALL_GET_CURRENT_STORE;
    for (auto _ : state) {
        for (long i = 0; i < messages; ++i) {
            // Each post is delivered before the next is sent, so the queue stays short and the
            // cost is that of a bare round through the router.
            SyscallSendMessage(message);
            gRegistryRouter->SyscallPollSome(1);
        }
        // QSaveFile writes to a temporary file and puts it in place on commit, so the baseline
        // includes that cost. The messages and the file share one iteration, just as one store and
        // recall do.
        QSaveFile out(path);
        out.open(QIODevice::WriteOnly);
        out.write(body);
        out.commit();
        QFile in(path);
        in.open(QIODevice::ReadOnly);
        benchmark::DoNotOptimize(in.readAll());
    }
    state.counters["messages"] = static_cast<double>(messages);
    state.counters["body_bytes"] = bytes;
    sink.reset();
    QFile::remove(path);
}
BENCHMARK(BM_SceneStoreRecall_Baseline)->Unit(benchmark::kMillisecond);

} // namespace
