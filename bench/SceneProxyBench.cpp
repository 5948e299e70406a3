// Scene proxies: refreshing the header cache of the mix-rack proxy, one scene
// after another as the manager reports header changes (inform, header request,
// 328-byte answer unpacked into the cache, owner told). Baseline in the same
// run: the same three local posts per scene delivered to a bare sink, plus the
// bare unpacking of the header.
#include "KRX/KRXCommon/Scene/SceneManager.h"
#include "KRX/KRXCommon/Surface/SceneManagement/StageBoxSceneManagerIntermediateData.h"
#include "QZNet/Core/QZNetMethods.h"
#include "QZNet/Core/RegistryRouter.h"
#include "QZNet/Core/Syscall.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

struct sSceneProxyBenchNetwork {
    sSceneProxyBenchNetwork() { InitialiseSyscall(cConnectionTerminatedBehaviourDelegate::eSearchAgain, true); }
    ~sSceneProxyBenchNetwork() { UninitialiseSyscall(); }
};

// Answers every header request with the same header.
class cSceneProxyBenchManager : public cNetObject
{
public:
    // The header is packed into mAnswer just once, so the timed loop pays for sending and
    // unpacking it but not for building it. The answer is the same whichever scene is asked for.
    cSceneProxyBenchManager() : cNetObject("StageBox Scene Manager", cSceneManager::kNumberOfParameters, false, false)
    {
        cSceneHeader header;
        header.SetName("Verse 2");
        header.SetDescription("Band in, lead vocal up");
        header.mCrossFadeTime = 0x0200;
        header.mHasData = true;
        header.CreateQZNetMessage(mAnswer);
    }
    ~cSceneProxyBenchManager() override { Unregister(); }
    void EntrypointMessage(cQZNetMessage& message) override
    {
        if (message.mMethod != M_SCENE_GET_HEADER) {
            cNetObject::EntrypointMessage(message);
            return;
        }
        // Only the routing fields change per request, taken from the sender; the packed header
        // stays as the constructor left it.
        mAnswer.mConnectionId = message.mConnectionId;
        mAnswer.mDestination = message.mSource;
        mAnswer.mSource = mHandle;
        mAnswer.mMethod = M_REPLY_OK;
        SyscallSendMessage(mAnswer);
    }
    // Posts a two-byte message holding the scene number and returns; nothing reaches the proxy
    // until the router is polled.
    void Inform(UWORD proxy, UWORD scene)
    {
        mInform.mConnectionId = LOCAL_CONNECTION;
        mInform.mDestination = proxy;
        mInform.mSource = mHandle;
        mInform.mMethod = cSceneManagerIntermediateData::P_HEADER_CHANGED;
        mInform.SetLength(2);
        mInform.SetDataBufferUWORD(scene, 0);
        SyscallSendMessage(mInform);
    }

    cQZNetMessage mAnswer;
    cQZNetMessage mInform;
};

class cSceneProxyBenchOwner : public cSceneManagerIntermediateDataParent
{
public:
    // The only callback with an effect. The others are empty because the interface demands them,
    // not because the benchmark needs them.
    void SceneHeaderChanged(eSceneDataTarget, UWORD) override { ++mChanges; }
    void SceneRecalled(eSceneDataTarget, UWORD) override {}
    void SceneRecallFilterReceived(eSceneDataTarget, UWORD) override {}
    void SceneStored(eSceneDataTarget, UWORD) override {}
    void SceneReceived(eSceneDataTarget) override {}
    void GetSceneFailed(eSceneDataTarget) override {}
    void SceneSet(eSceneDataTarget) override {}
    void SetSceneFailed(eSceneDataTarget) override {}
    void LastRecalledSceneNumberChanged(eSceneDataTarget, UWORD) override {}
    void LastRecalledEmbeddedSceneNumberChanged(eSceneDataTarget, UWORD) override {}
    void GotAllHeaders(eSceneDataTarget) override {}
    void AddingObjectBusyStatusChanged(eSceneDataTarget, ULONG) override {}
    // 0xFFFF lies above every scene number the loops can produce, so no refreshed scene is ever
    // taken for the current one.
    UWORD GetCurrentSceneNumber() override { return 0xFFFF; }
    long mChanges = 0;
};

class cSceneProxyBenchSink : public cNetObject
{
public:
    cSceneProxyBenchSink() : cNetObject("Scene Proxy Bench Sink", 1, false, false) {}
    ~cSceneProxyBenchSink() override { Unregister(); }
    void EntrypointMessage(cQZNetMessage& message) override { mLast = message.GetLength(); }
    UWORD mLast = 0;
};

void BM_SceneProxyHeaderRefresh(benchmark::State& state)
{
    sSceneProxyBenchNetwork network;
    auto manager = std::make_unique<cSceneProxyBenchManager>();
    cSceneProxyBenchOwner owner;
    auto proxy = std::make_unique<cStageBoxSceneManagerIntermediateData>(
        &owner, "StageBox Scene Manager Intermediate Data", "", "StageBox Scene Manager");
    // Found, and the first chain of 500 headers answered.
    gRegistryRouter->SyscallPoll();
    for (auto _ : state) {
        for (UWORD scene = 0; scene < SceneNumbers::kNumberOfScenes; ++scene) {
            // Polling straight after each inform carries the request and the answer through as
            // well, so refreshes run one by one and do not pile up in the queue.
            manager->Inform(proxy->GetHandle(), scene);
            gRegistryRouter->SyscallPoll();
        }
    }
    benchmark::DoNotOptimize(owner.mChanges);
    // One item is one scene, so the reported rate is headers refreshed per second.
    state.SetItemsProcessed(state.iterations() * SceneNumbers::kNumberOfScenes);
    // A check on the result: 1 only if the proxy reports data for scene 499, which shows that the
    // answers reached its cache.
    state.counters["cached"] = proxy->GetSceneExistsWithData(499) ? 1 : 0;
    // The proxy goes first, while the manager it talks to and the owner it reports to still exist.
    proxy.reset();
    manager.reset();
}
BENCHMARK(BM_SceneProxyHeaderRefresh)->Unit(benchmark::kMicrosecond);

// Each scene costs two small posts, in place of the inform and the header request, and one post of
// a packed header in place of the answer. Each is polled on its own, so three deliveries per scene
// are paid for here too.
void BM_SceneProxyHeaderRefresh_Baseline(benchmark::State& state)
{
    sSceneProxyBenchNetwork network;
    auto sink = std::make_unique<cSceneProxyBenchSink>();
    cSceneHeader header;
    header.SetName("Verse 2");
    header.SetDescription("Band in, lead vocal up");
    cQZNetMessage answer;
    header.CreateQZNetMessage(answer);
    answer.mConnectionId = LOCAL_CONNECTION;
    answer.mDestination = sink->GetHandle();
    answer.mMethod = M_REPLY_OK;
    cQZNetMessage small(2);
    small.mConnectionId = LOCAL_CONNECTION;
    small.mDestination = sink->GetHandle();
    small.mMethod = PARAMETER_BASE;
    cSceneHeader cache[SceneNumbers::kNumberOfScenes];
    for (auto _ : state) {
        for (UWORD scene = 0; scene < SceneNumbers::kNumberOfScenes; ++scene) {
            SyscallSendMessage(small);
            gRegistryRouter->SyscallPoll();
            SyscallSendMessage(small);
            gRegistryRouter->SyscallPoll();
            SyscallSendMessage(answer);
            gRegistryRouter->SyscallPoll();
            // Unpacks from the local message, since the sink keeps only the length; this adds the
            // proxy's unpacking cost without its other work.
            cache[scene].UnpackQZNetMessage(answer);
        }
        // Makes the compiler treat the array as used, so that the unpacking is not removed.
        benchmark::DoNotOptimize(cache);
    }
    state.SetItemsProcessed(state.iterations() * SceneNumbers::kNumberOfScenes);
    sink.reset();
}
BENCHMARK(BM_SceneProxyHeaderRefresh_Baseline)->Unit(benchmark::kMicrosecond);

} // namespace
