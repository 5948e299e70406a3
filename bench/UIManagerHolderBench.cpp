// The manager holder's second stage on the largest surface: everything it
// makes and links, until the system builder is idle; against as many bare
// registrations, links and posts as that stage makes, counted from one real
// run. The holder's first stage and its tear-down are outside the timing.
#include "BenchNullEventLogger.h"
#include "UIManagers/HolderPeersStandIn.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/SurfaceDiscovery.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/SurfaceDiscoveryObjectBase.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "KRX/Surface/Core/Identity/SurfaceIdentification.h"
#include "QZNet/Core/ParameterLinkingCommand.h"
#include "QZNet/Core/QZNetMethods.h"
#include "QZNet/Core/RegistryRouter.h"
#include "QZNet/Core/Syscall.h"
#include "QZNet/Core/SystemBuilder.h"

#include <benchmark/benchmark.h>

#include <QObject>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <memory>
#include <vector>

// Qt's object hooks (the table tools such as debuggers use): the entry at
// index 3 is called with every QObject made.
extern quintptr Q_CORE_EXPORT qtHookData[];

namespace UIManagerHolderBenchFile {

constexpr int kAddQObjectHook = 3;
long gQObjectsMade = 0;
void CountQObject(QObject*) { ++gQObjectsMade; }

// A partner object of the unit: answers current-value requests with nothing.
class cHolderBenchObject : public cNetObject
{
public:
    cHolderBenchObject(const char* name, UWORD parameters) : cNetObject(name, parameters, false, false) {}
    ~cHolderBenchObject() override { Unregister(); }
    void UpdateNewObject(UWORD, UWORD, UWORD, UWORD) override {}
    void EntrypointMessage(cQZNetMessage& message) override
    {
        if (message.mMethod < PARAMETER_BASE)
            cNetObject::EntrypointMessage(message);
    }
};

// Delivers until the queue is empty and the builder idle; the messages delivered.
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

// Every probe in the process lets go of what it kept in the last run: a
// test records one stage from empty probes, and a history that grows with
// the number of runs would make each run's cost depend on how many ran
// before it (its copies and page faults as the kept lists double).
void ReleaseKeptMessages()
{
    for (UWORD handle = 1; handle <= cRegistryRouter::kHandleCount; ++handle)
        if (auto* probe = dynamic_cast<cProbeNetObject*>(gRegistryRouter->GetObject(handle)))
            probe->ReleaseReceived();
}

int RegisteredObjects()
{
    int count = 0;
    for (UWORD handle = 1; handle <= cRegistryRouter::kHandleCount; ++handle)
        count += gRegistryRouter->GetObject(handle) ? 1 : 0;
    return count;
}

struct sHolderBench {
    // recording: whether the stand-ins keep every message they receive, as
    // the tests read them. That keeping is no work of the stage; each run
    // starts with nothing kept, as a test's stage does; without it the
    // stand-ins cost what the baseline's bare objects do.
    explicit sHolderBench(bool recording = true)
    {
        cEventLogger::SetInstance(&logger);
        cProbeNetObject::SetRecording(recording);
        InitialiseSyscall(cConnectionTerminatedBehaviourDelegate::eSearchAgain, true);
        // The largest surface, in this process.
        identification = std::make_unique<cSurfaceIdentification>(nullptr, eUnitTypeMavrelSurface);
        identification->SetBootStatus(eHardwareOK);
        cSurfaceDiscovery::Instance()->Connect("", nullptr);
        RunUntilIdle();
        // Every object the second stage links to, in this process: the
        // surface's switchers, the engine's name managers, the peers of the
        // user, preference, engine-client and socket rows.
        peers = std::make_unique<sHolderPeersStandIn>();
        keeper = std::make_unique<cProbeNetObject>("Holder Bench Keeper");
        RunUntilIdle();

        // What one second stage makes.
        cUIManagerHolder* holder = cUIManagerHolder::Instance();
        const int before = RegisteredObjects();
        const ULONG madeBefore = gSystemBuilder->GetMadeCount();
        const quintptr oldHook = qtHookData[kAddQObjectHook];
        qtHookData[kAddQObjectHook] = reinterpret_cast<quintptr>(&CountQObject);
        gQObjectsMade = 0;
        const long recordedBefore = cProbeNetObject::RecordedCount();
        holder->InitialEnquiryComplete();
        const long delivered = RunUntilIdle();
        recorded = int(cProbeNetObject::RecordedCount() - recordedBefore);
        qtHookData[kAddQObjectHook] = oldHook;
        qobjects = int(gQObjectsMade);
        registrations = RegisteredObjects() - before;
        links = int(gSystemBuilder->GetMadeCount() - madeBefore);
        cUIManagerHolder::DeleteInstance();
        RunUntilIdle();
        // The bare links cost messages of their own; the posts make up the rest.
        const long linkMessages = Baseline(0);
        posts = int(std::max(0L, delivered - linkMessages));
    }
    ~sHolderBench()
    {
        keeper.reset();
        peers.reset();
        cSurfaceDiscovery::DeleteInstance();
        identification.reset();
        RunUntilIdle();
        UninitialiseSyscall();
        cEventLogger::SetInstance(nullptr);
        cProbeNetObject::SetRecording(true);
    }
    // Registers, links (from the channel mapper's stand-in) and posts bare,
    // until idle, then deletes what it made; the messages delivered.
    // keepCount of the posts go to one recording probe instead, which keeps
    // them as the stand-ins keep theirs: from empty at each run.
    long Baseline(int postCount, benchmark::State* state = nullptr, int qobjectCount = 0, int keepCount = 0)
    {
        std::vector<std::unique_ptr<QObject>> plain;
        plain.reserve(size_t(qobjectCount));
        for (int i = 0; i < qobjectCount; ++i)
            plain.push_back(std::make_unique<QObject>());
        std::vector<std::unique_ptr<cHolderBenchObject>> objects;
        char name[64];
        for (int i = 0; i < registrations; ++i) {
            snprintf(name, sizeof(name), "Holder Bench Object %d", i);
            objects.push_back(std::make_unique<cHolderBenchObject>(name, 0x20));
        }
        for (int i = 0; i < links; ++i)
            CreateAssignmentsUtility("Channel Mapper", UWORD(0x1000 + i % 0x200),
                                     objects[size_t(i % registrations)]->GetObjectName(), UWORD(0x1000 + i % 0x20),
                                     false, 0, 0);
        cQZNetMessage message(8);
        message.SetLength(8);
        message.mConnectionId = 0;
        message.mSource = peers->mChannelMapper.GetHandle();
        message.mMethod = 0x1000;
        for (int i = 0; i < postCount; ++i) {
            message.mDestination =
                i < keepCount ? keeper->GetHandle() : objects[size_t(i % registrations)]->GetHandle();
            SyscallSendMessage(message);
        }
        const long delivered = RunUntilIdle();
        if (state)
            state->PauseTiming();
        objects.clear();
        plain.clear();
        RunUntilIdle();
        ReleaseKeptMessages();
        if (state)
            state->ResumeTiming();
        return delivered;
    }

    cBenchNullEventLogger logger;
    std::unique_ptr<cSurfaceIdentification> identification;
    std::unique_ptr<sHolderPeersStandIn> peers;
    // Keeps what the fair baseline gives it to keep, as a stand-in does.
    std::unique_ptr<cProbeNetObject> keeper;
    int registrations = 0;
    int links = 0;
    int posts = 0;
    // Messages the stand-ins keep (when recording) in one stage.
    int recorded = 0;
    // QObjects the stage makes: points, sockets, channels, drivers and models.
    int qobjects = 0;
};

// Second stages until idle, each holder made and taken down untimed.
void RunSecondStages(benchmark::State& state, bool recording)
{
    sHolderBench bench(recording);
    for (auto _ : state) {
        state.PauseTiming();
        cUIManagerHolder* holder = cUIManagerHolder::Instance();
        state.ResumeTiming();
        holder->InitialEnquiryComplete();
        RunUntilIdle();
        state.PauseTiming();
        cUIManagerHolder::DeleteInstance();
        RunUntilIdle();
        ReleaseKeptMessages();
        state.ResumeTiming();
    }
    state.counters["registrations"] = bench.registrations;
    state.counters["links"] = bench.links;
    state.counters["posts"] = bench.posts;
    state.counters["recorded"] = bench.recorded;
}

void BM_HolderSecondStage(benchmark::State& state) { RunSecondStages(state, true); }
BENCHMARK(BM_HolderSecondStage)->Unit(benchmark::kMillisecond);

// The same stage with stand-ins that keep none of the messages they receive.
void BM_HolderSecondStage_StandInsNotRecording(benchmark::State& state) { RunSecondStages(state, false); }
BENCHMARK(BM_HolderSecondStage_StandInsNotRecording)->Unit(benchmark::kMillisecond);

// The patch model alone (point manager and PAFL manager), the stage's largest share.
void BM_HolderSecondStagePatchModelShare(benchmark::State& state)
{
    sHolderBench bench;
    for (auto _ : state) {
        state.PauseTiming();
        cUIManagerHolder* holder = cUIManagerHolder::Instance();
        state.ResumeTiming();
        holder->CreatePatchModel();
        RunUntilIdle();
        state.PauseTiming();
        cUIManagerHolder::DeleteInstance();
        RunUntilIdle();
        ReleaseKeptMessages();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_HolderSecondStagePatchModelShare)->Unit(benchmark::kMillisecond);

void BM_HolderSecondStageBaseline(benchmark::State& state)
{
    sHolderBench bench;
    for (auto _ : state)
        bench.Baseline(bench.posts, &state);
    state.counters["registrations"] = bench.registrations;
    state.counters["links"] = bench.links;
    state.counters["posts"] = bench.posts;
}
BENCHMARK(BM_HolderSecondStageBaseline)->Unit(benchmark::kMillisecond);

// The bare registrations, links and posts, as many of the posts kept by a
// recording probe as the stand-ins keep in one stage: the stand-ins record
// every message they are sent, and the bare objects above keep none.
void BM_HolderSecondStageBaseline_KeepingAsManyMessages(benchmark::State& state)
{
    sHolderBench bench;
    const int keep = std::min(bench.recorded, bench.posts);
    for (auto _ : state)
        bench.Baseline(bench.posts, &state, 0, keep);
    state.counters["registrations"] = bench.registrations;
    state.counters["links"] = bench.links;
    state.counters["posts"] = bench.posts;
    state.counters["kept"] = keep;
}
BENCHMARK(BM_HolderSecondStageBaseline_KeepingAsManyMessages)->Unit(benchmark::kMillisecond);

// The bare registrations, links and posts, and as many bare QObjects as the
// stage makes: thousands of its objects are QObjects (the points, sockets and
// channels the screens bind to) that no registration counts.
void BM_HolderSecondStageBaseline_WithQObjects(benchmark::State& state)
{
    sHolderBench bench(false);
    for (auto _ : state)
        bench.Baseline(bench.posts, &state, bench.qobjects);
    state.counters["registrations"] = bench.registrations;
    state.counters["links"] = bench.links;
    state.counters["posts"] = bench.posts;
    state.counters["qobjects"] = bench.qobjects;
}
BENCHMARK(BM_HolderSecondStageBaseline_WithQObjects)->Unit(benchmark::kMillisecond);

} // namespace UIManagerHolderBenchFile
