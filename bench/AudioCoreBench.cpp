// The audio core: the whole engine built for the largest mixer configuration,
// every object registered and every link made until the builder is idle; and a
// new mixer configuration on the built engine. Each against the same number of
// bare registrations and local posts in the same run. The resident memory of
// the built engine is reported with the build.
#include "MixRackBenchSupport.h"
#include "LargestMixerConfiguration.h"
#include "KRX/KRXCommon/Hardware/USBManager.h"
#include "KRX/KRXCommon/Scene/StageBoxSceneSafesOrRecallFilter.h"
#include "KRX/KRXCommon/Storage/NonVolatileStorageManager.h"
#include "KRX/StageBox/Core/AudioCore/AudioCoreSeld.h"
#include "KRX/StageBox/Core/AudioCore/NolbaIdentification.h"
#include "KRX/StageBox/Core/DSPManager.h"
#include "KRX/StageBox/Core/Expanders/StageBoxRackIO.h"
#include "KRX/StageBox/Core/NolbaBox.h"
#include "QZNet/Core/QZNetMethods.h"
#include "QZNet/Core/RegistryRouter.h"
#include "QZNet/Core/Syscall.h"
#include "QZNet/Core/SystemBuilder.h"

#include "BenchNullEventLogger.h"
#include "EngineBenchSupport.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

sMixerConfigurationSettings AudioCoreBenchLargest() { return BenchLargestMixerConfiguration(); }

// A common desk layout to change to and back from.
sMixerConfigurationSettings AudioCoreBenchOther()
{
    sMixerConfigurationSettings c;
    c.mNumberOfMonoGroups = 8;
    c.mNumberOfStereoGroups = 4;
    c.mNumberOfMonoAuxes = 16;
    c.mNumberOfStereoAuxes = 4;
    c.mNumberOfStereoFXSends = 4;
    c.mMainMixMode = eMainMixLR;
    c.mMainLRStereo = true;
    c.mNumberOfPAFLs = 1;
    c.mNumberOfMonoMatrices = 4;
    return c;
}

long AudioCoreBenchResidentKB(const char* field)
{
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(int(qstrlen(field))).trimmed().split(' ').front().toLong();
    return 0;
}

long AudioCoreBenchRunUntilIdle() { return MixRackBenchRunUntilIdle(); }

struct sAudioCoreBenchRack
{
    explicit sAudioCoreBenchRack(const sMixerConfigurationSettings& mixer)
        : usb("Bench Rack"),
          storage(QDir::tempPath() + "/vorda_audio_core_bench_sram", cNonVolatileStorageManager::kAudioCoreSRAMSize,
                  true, true)
    {
        cEventLogger::SetInstance(&logger);
        InitialiseSyscall(cConnectionTerminatedBehaviourDelegate::eSearchAgain, true);
        dsp = std::make_unique<cDSPManager>(&usb);
        identity = std::make_unique<cNolbaIdentification>(nullptr, storage);
        identity->SetMixerConfiguration(mixer);
        start = storage.GetNextFreeAddress();
        AudioCoreBenchRunUntilIdle();
    }
    ~sAudioCoreBenchRack()
    {
        core.reset();
        identity.reset();
        dsp.reset();
        gRegistryRouter->SyscallPoll();
        UninitialiseSyscall();
        cEventLogger::SetInstance(nullptr);
    }
    // Builds the engine and links it; returns the messages delivered.
    long Build()
    {
        storage.SetNextFreeAddress(start);
        core = std::make_unique<cAudioCoreSeld>(&usb, dsp.get(), storage, safes, nullptr, false,
                                                std::make_unique<cStageBoxRackIO>(nullptr));
        identity->SetACDM(core.get());
        return AudioCoreBenchRunUntilIdle();
    }
    void Teardown()
    {
        identity->SetACDM(nullptr);
        core.reset();
        gRegistryRouter->SyscallPoll();
    }

    cBenchNullEventLogger logger;
    cUSBManager usb;
    cNonVolatileStorageManager storage;
    cStageBoxSceneSafesOrRecallFilter safes;
    std::unique_ptr<cDSPManager> dsp;
    std::unique_ptr<cNolbaIdentification> identity;
    std::unique_ptr<cAudioCoreSeld> core;
    UBYTE* start = nullptr;
};

// What one build of the largest engine registers, links and delivers, for the baseline.
struct sAudioCoreBenchCounts
{
    long mObjects = 0;
    long mLinks = 0;
    long mMessages = 0;
};
sAudioCoreBenchCounts gAudioCoreBenchCounts;
// The resident memory the first build added (later runs reuse freed memory).
long gAudioCoreBenchEngineKB = 0;

void BM_AudioCoreBuild_Largest(benchmark::State& state)
{
    sAudioCoreBenchRack rack(AudioCoreBenchLargest());
    const long before = AudioCoreBenchResidentKB("VmRSS:");
    for (auto _ : state) {
        const int objects = cNetObject::LiveObjectCount();
        const ULONG links = gSystemBuilder->GetRequestedCount();
        const long messages = rack.Build();
        if (messages < 0) {
            state.SkipWithError("builder still busy");
            break;
        }
        state.PauseTiming();
        gAudioCoreBenchCounts = {cNetObject::LiveObjectCount() - objects,
                                 long(gSystemBuilder->GetRequestedCount() - links), messages};
        const long engineKB = AudioCoreBenchResidentKB("VmRSS:") - before;
        if (engineKB > gAudioCoreBenchEngineKB)
            gAudioCoreBenchEngineKB = engineKB;
        rack.Teardown();
        state.ResumeTiming();
    }
    state.counters["objects"] = double(gAudioCoreBenchCounts.mObjects);
    state.counters["links"] = double(gAudioCoreBenchCounts.mLinks);
    state.counters["messages"] = double(gAudioCoreBenchCounts.mMessages);
    state.counters["engine_rss_MB"] = double(gAudioCoreBenchEngineKB) / 1024.0;
    state.counters["peak_rss_MB"] = double(AudioCoreBenchResidentKB("VmHWM:")) / 1024.0;
}
BENCHMARK(BM_AudioCoreBuild_Largest)->Unit(benchmark::kMillisecond)->UseRealTime();

// As many bare registrations as the engine's objects and as many bare local
// posts as the messages its build delivers.
void BM_AudioCoreBuild_Baseline(benchmark::State& state)
{
    sAudioCoreBenchRack rack(AudioCoreBenchLargest());
    if (gAudioCoreBenchCounts.mObjects == 0) {
        rack.Build();
        gAudioCoreBenchCounts.mObjects = cNetObject::LiveObjectCount();
        rack.Teardown();
        gAudioCoreBenchCounts.mObjects -= cNetObject::LiveObjectCount();
        gAudioCoreBenchCounts.mMessages = rack.Build();
        rack.Teardown();
    }
    char name[48];
    for (auto _ : state) {
        std::vector<std::unique_ptr<cEngineBenchObject>> objects;
        objects.reserve(size_t(gAudioCoreBenchCounts.mObjects));
        for (long i = 0; i < gAudioCoreBenchCounts.mObjects; ++i) {
            std::snprintf(name, sizeof name, "Bench Object %ld", i);
            objects.push_back(std::make_unique<cEngineBenchObject>(name));
        }
        gRegistryRouter->SyscallPoll();
        cQZNetMessage message(2);
        message.mConnectionId = LOCAL_CONNECTION;
        message.mDestination = objects.front()->GetHandle();
        message.mSource = INVALID_HANDLE;
        message.mMethod = PARAMETER_BASE;
        for (long i = 0; i < gAudioCoreBenchCounts.mMessages; ++i)
            SyscallSendMessage(message);
        gRegistryRouter->SyscallPoll();
        state.PauseTiming();
        objects.clear();
        gRegistryRouter->SyscallPoll();
        state.ResumeTiming();
    }
    state.counters["objects"] = double(gAudioCoreBenchCounts.mObjects);
    state.counters["posts"] = double(gAudioCoreBenchCounts.mMessages);
}
BENCHMARK(BM_AudioCoreBuild_Baseline)->Unit(benchmark::kMillisecond)->UseRealTime();

long gAudioCoreBenchChangeMessages = 0;

void AudioCoreBenchStore(cNolbaIdentification& identity, const sMixerConfigurationSettings& mixer)
{
    cQZNetMessage message(MixerConfigurationCodec::kMessageSize);
    MixerConfigurationCodec::ToMessage(mixer, message, 0);
    message.mConnectionId = LOCAL_CONNECTION;
    identity.SetMixerConfiguration(message, true);
}

// A new mixer configuration on the built engine: the mix side rebuilt and relinked.
void BM_AudioCoreNewMixerConfiguration(benchmark::State& state)
{
    sAudioCoreBenchRack rack(AudioCoreBenchLargest());
    rack.Build();
    bool other = true;
    long messages = 0;
    for (auto _ : state) {
        AudioCoreBenchStore(*rack.identity, other ? AudioCoreBenchOther() : AudioCoreBenchLargest());
        other = !other;
        const long delivered = AudioCoreBenchRunUntilIdle();
        if (delivered < 0) {
            state.SkipWithError("builder still busy");
            break;
        }
        messages += delivered;
    }
    // Per change, averaged over both directions.
    gAudioCoreBenchChangeMessages = state.iterations() ? messages / long(state.iterations()) : 0;
    state.counters["messages"] = double(gAudioCoreBenchChangeMessages);
    rack.Teardown();
}
BENCHMARK(BM_AudioCoreNewMixerConfiguration)->Unit(benchmark::kMillisecond)->UseRealTime();

// As many bare local posts as one change delivers.
void BM_AudioCoreNewMixerConfiguration_Baseline(benchmark::State& state)
{
    sAudioCoreBenchRack rack(AudioCoreBenchLargest());
    // Counted here when the change has not run before it: with interleaved
    // repetitions every repetition keeps the iteration count of the first, so
    // a first repetition with nothing to post would set a count that the
    // later ones, posting a whole change each, take hours over.
    if (gAudioCoreBenchChangeMessages == 0) {
        rack.Build();
        AudioCoreBenchStore(*rack.identity, AudioCoreBenchOther());
        long messages = AudioCoreBenchRunUntilIdle();
        AudioCoreBenchStore(*rack.identity, AudioCoreBenchLargest());
        messages += AudioCoreBenchRunUntilIdle();
        gAudioCoreBenchChangeMessages = messages / 2;
        rack.Teardown();
    }
    cEngineBenchObject sink("Bench Sink");
    gRegistryRouter->SyscallPoll();
    const long posts = gAudioCoreBenchChangeMessages;
    if (posts <= 0) {
        state.SkipWithError("the change delivered nothing to count");
        return;
    }
    cQZNetMessage message(2);
    message.mConnectionId = LOCAL_CONNECTION;
    message.mDestination = sink.GetHandle();
    message.mSource = INVALID_HANDLE;
    message.mMethod = PARAMETER_BASE;
    for (auto _ : state) {
        for (long i = 0; i < posts; ++i)
            SyscallSendMessage(message);
        gRegistryRouter->SyscallPoll();
    }
    state.counters["posts"] = double(posts);
}
BENCHMARK(BM_AudioCoreNewMixerConfiguration_Baseline)->Unit(benchmark::kMillisecond)->UseRealTime();

// The application around the rack: the bench's rack I/O, a MIDI server on any
// free port, and the rack's files in a folder of its own.
using cAudioCoreBenchHost = cMixRackBenchHost;

// The start of the whole rack: the root built until its boot status is 0 and
// the builder is idle, on an image that holds the largest configuration.
void BM_MixRackStart(benchmark::State& state)
{
    cBenchNullEventLogger logger;
    cEventLogger::SetInstance(&logger);
    InitialiseSyscall(cConnectionTerminatedBehaviourDelegate::eSearchAgain, true);
    {
        cAudioCoreBenchHost host;
        {
            cNolbaBox first(&host);
            first.GetIdentification()->SetMixerConfiguration(AudioCoreBenchLargest());
            AudioCoreBenchRunUntilIdle();
            first.DestroyTCPMIDIServerThread();
        }
        gRegistryRouter->SyscallPoll();
        long messages = 0;
        for (auto _ : state) {
            auto box = std::make_unique<cNolbaBox>(&host);
            messages = AudioCoreBenchRunUntilIdle();
            if (messages < 0 || box->GetBootStatusCode() != 0) {
                state.SkipWithError("the rack did not start");
                break;
            }
            state.PauseTiming();
            box->DestroyTCPMIDIServerThread();
            box.reset();
            gRegistryRouter->SyscallPoll();
            state.ResumeTiming();
        }
        state.counters["messages"] = double(messages);
    }
    UninitialiseSyscall();
    cEventLogger::SetInstance(nullptr);
}
BENCHMARK(BM_MixRackStart)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
