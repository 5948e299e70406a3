// The touch screen's mirror of a remote controller: a newly selected Lumo8
// relinked (the old controller's 650 links removed, the new one's 650 made
// with their current values, every setting decoded and stored) until the
// builder is idle, against the same link commands queued straight on the
// builder for an object that swallows the same messages, in the same run.
#include "IPCtlrBenchSupport.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/IPCtlrUIManager.h"
#include "QZNet/Core/ParameterLinkingCommand.h"
#include "QZNet/Core/QZNetMessage.h"
#include "QZNet/Core/QZNetMethods.h"
#include "QZNet/Core/RegistryRouter.h"
#include "QZNet/Core/Syscall.h"
#include "QZNet/Core/SystemBuilder.h"

#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>

#include <memory>
#include <vector>

namespace {

// The bare destination of the baseline: swallows every value.
class cBareMirror : public cNetObject
{
public:
    cBareMirror() : cNetObject(cIPCtlrUIManager::kSurfaceName, cIPCtlrUIManager::kNumberOfParameters, false, false) {}
    ~cBareMirror() override { Unregister(); }
    void EntrypointMessage(cQZNetMessage& message) override
    {
        if (message.mMethod < PARAMETER_BASE)
            cNetObject::EntrypointMessage(message);
    }
};

struct sMirrorBench {
    sMirrorBench() : oldHome(qgetenv("HOME")), oldData(qgetenv("XDG_DATA_HOME"))
    {
        // The default function files go to a scratch folder.
        qputenv("HOME", QFile::encodeName(dir.path()));
        qputenv("XDG_DATA_HOME", QFile::encodeName(dir.path() + "/data"));
        InitialiseSyscall(cConnectionTerminatedBehaviourDelegate::eSearchAgain, true);
        // The mirror links to the first Lumo6 before it is given a selection.
        remotes.push_back(std::make_unique<cControllerBenchManager>("Surface Lumo6 Manager 01", kLumo6Controllers));
        remotes.push_back(std::make_unique<cControllerBenchManager>("Surface Lumo8 Manager 01", kLumo8Controllers));
        remotes.push_back(std::make_unique<cControllerBenchManager>("Surface Lumo8 Manager 02", kLumo8Controllers));
    }
    ~sMirrorBench()
    {
        mirror.reset();
        remotes.clear();
        gRegistryRouter->SyscallPoll();
        UninitialiseSyscall();
        qputenv("HOME", oldHome);
        qputenv("XDG_DATA_HOME", oldData);
    }
    static bool UntilIdle()
    {
        for (int round = 0; round < 100000 && gSystemBuilder->IsBusy(); ++round)
            gRegistryRouter->SyscallPoll();
        gRegistryRouter->SyscallPoll();
        return !gSystemBuilder->IsBusy();
    }
    // Selects a slot and ticks the mirror until it is linked to it and idle.
    bool Select(UWORD slot)
    {
        mirror->SelectedSlotChanged(eIPControllerLumo8, slot);
        for (int tick = 0; tick < 100; ++tick) {
            mirror->ActionTick();
            if (!UntilIdle())
                return false;
            if (mirror->IsLinked() && mirror->GetModel() == eIPControllerLumo8 && mirror->GetSlot() == slot)
                return true;
        }
        return false;
    }

    QTemporaryDir dir;
    QByteArray oldHome, oldData;
    std::vector<std::unique_ptr<cControllerBenchManager>> remotes;
    std::unique_ptr<cIPCtlrUIManager> mirror;
};

void BM_IPCtlrMirrorNewLumo8UntilIdle(benchmark::State& state)
{
    sMirrorBench bench;
    bench.mirror = std::make_unique<cIPCtlrUIManager>(cIPCtlrUIManager::kSurfaceName, false);
    if (!bench.Select(0)) {
        state.SkipWithError("first link not made");
        return;
    }
    UWORD slot = 0;
    ULONG links = 0;
    for (auto _ : state) {
        slot ^= 1;
        const ULONG before = gSystemBuilder->GetRequestedCount();
        if (!bench.Select(slot))
            state.SkipWithError("builder still busy");
        links = gSystemBuilder->GetRequestedCount() - before;
    }
    state.counters["links"] = double(links);
}
BENCHMARK(BM_IPCtlrMirrorNewLumo8UntilIdle)->Unit(benchmark::kMicrosecond)->UseRealTime();

// The same removals and links queued straight on the builder, their values
// delivered to an object that swallows them.
void BM_IPCtlrMirrorNewLumo8Baseline(benchmark::State& state)
{
    sMirrorBench bench;
    std::vector<sParameterLinkingCommand> links[2];
    {
        bench.mirror = std::make_unique<cIPCtlrUIManager>(cIPCtlrUIManager::kSurfaceName, false);
        for (UWORD slot = 0; slot < 2; ++slot) {
            bench.mirror->SelectedSlotChanged(eIPControllerLumo8, slot);
            for (int tick = 0; tick < 100 && links[slot].empty(); ++tick) {
                bench.mirror->ActionTick();
                if (bench.mirror->IsLinked() && bench.mirror->GetModel() == eIPControllerLumo8 &&
                    bench.mirror->GetSlot() == slot)
                    links[slot] = gSystemBuilder->GetQueuedCommands();
                sMirrorBench::UntilIdle();
            }
        }
        bench.mirror->SelectedSlotChanged(eIPControllerLumo8, 0);
        bench.mirror->ActionTick();
        sMirrorBench::UntilIdle();
        bench.mirror.reset();
        sMirrorBench::UntilIdle();
    }
    if (links[0].empty() || links[1].empty()) {
        state.SkipWithError("links not captured");
        return;
    }
    cBareMirror bare;
    std::vector<sParameterLinkingCommand> removals[2] = {links[0], links[1]};
    for (auto& list : removals)
        for (auto& c : list)
            c.mRemove = 1;
    for (const auto& c : links[0])
        gSystemBuilder->AddLinkCommandToList(c, c.mBidirectional != 0);
    sMirrorBench::UntilIdle();
    int slot = 0;
    for (auto _ : state) {
        const int next = slot ^ 1;
        for (const auto& c : removals[slot])
            gSystemBuilder->AddLinkCommandToList(c, c.mBidirectional != 0);
        for (const auto& c : links[next])
            gSystemBuilder->AddLinkCommandToList(c, c.mBidirectional != 0);
        if (!sMirrorBench::UntilIdle())
            state.SkipWithError("builder still busy");
        slot = next;
    }
    state.counters["links"] = double(removals[0].size() + links[1].size());
}
BENCHMARK(BM_IPCtlrMirrorNewLumo8Baseline)->Unit(benchmark::kMicrosecond)->UseRealTime();

} // namespace
