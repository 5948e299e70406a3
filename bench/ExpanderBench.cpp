// Expander link: a hundred preamp changes on one expander card within one
// tick, coalesced into the one queued "Mic Pre Settings" message, against
// building that message a hundred times bare from the same settings, in the
// same run. The link takes the message off its queue between ticks (outside
// the timing), so every tick starts with an empty queue as it would live.
// Both sides are timed by hand around the hundred changes.
#include "KRX/KRXCommon/Expanders/CorvexDeviceManager.h"
#include "KRX/KRXCommon/Expanders/CorvexDriver.h"
#include "KRX/KRXCommon/Storage/NonVolatileStorageManager.h"
#include "QZNet/Core/Syscall.h"

#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include <chrono>
#include <cstring>
#include <memory>

namespace {

struct sExpanderNetwork {
    sExpanderNetwork() { InitialiseSyscall(cConnectionTerminatedBehaviourDelegate::eSearchAgain, true); }
    ~sExpanderNetwork() { UninitialiseSyscall(); }
};

constexpr int kExpanderBenchChanges = 100;

// An expander found on the link, as its discovery reply brings it in.
void DiscoverExpander(cCorvexDeviceManager& manager)
{
    const UBYTE announce[4] = {0, 0, 0, 17};
    manager.ProcessCorvexReturnBytes(announce, 4);
    manager.SetupUSBMessageIfRequired(false);
    // Port 2 is no expander port: the device takes position 0 without a link.
    const UBYTE reply[22] = {0, 0, 0, 0, 17, 255, 0, 12, 6, 5, 4, 3, 2, 1, 1, 0x31, 0x39, 2, 1, 1, 1, 1};
    manager.ProcessCorvexReturnBytes(reply, sizeof(reply));
}

// Sends what is queued and confirms it, so that nothing waits into the next tick.
void ServiceLink(cCorvexDeviceManager& manager)
{
    while (!manager.GetQueue().empty()) {
        const cCorvexDeviceManager::sCorvexMessage front = manager.GetQueue().front();
        manager.SetupUSBMessageIfRequired(false);
        if (!front.mReplyExpected)
            continue;
        const UBYTE announce[4] = {0, 0, 0, 5};
        manager.ProcessCorvexReturnBytes(announce, 4);
        manager.SetupUSBMessageIfRequired(false);
        const UBYTE confirmation[10] = {0, 0, 0, 0, 5, 0, front.Id(), 14, 0, front.Command()};
        manager.ProcessCorvexReturnBytes(confirmation, sizeof(confirmation));
    }
}

void BM_ExpanderPreampChanges_Coalesced(benchmark::State& state)
{
    sExpanderNetwork network;
    QTemporaryDir folder;
    cNonVolatileStorageManager storage(folder.path() + "/Audio Core SRAM", 0x1000, false, true);
    cCorvexDriver driver(nullptr, "Stagebox Corvex NetObject", storage, 1, 33, false, false);
    cCorvexDeviceManager manager(&driver);
    driver.SetDeviceManager(&manager);
    DiscoverExpander(manager);
    ServiceLink(manager);
    if (!manager.AreAnyDevicesPresent()) {
        state.SkipWithError("no expander present");
        return;
    }
    UBYTE code = 0;
    for (auto _ : state) {
        // Timed by hand: pausing the benchmark's own timer costs more than a change.
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < kExpanderBenchChanges; ++i)
            driver.SetMicPreData(UBYTE(i & 7), ++code);
        benchmark::DoNotOptimize(manager.GetQueue().front().mBytes[5]);
        const auto end = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
        if (manager.GetQueue().size() != 1)
            state.SkipWithError("changes were not coalesced");
        ServiceLink(manager);
    }
    state.SetItemsProcessed(state.iterations() * kExpanderBenchChanges);
}
BENCHMARK(BM_ExpanderPreampChanges_Coalesced)->UseManualTime();

// The baseline: the same hundred settings, each followed by building the
// 15-byte message from the card's codes and pad and phantom bytes.
void BM_ExpanderPreampChanges_BareBuild(benchmark::State& state)
{
    UBYTE codes[8] = {};
    UBYTE padPhantom[2] = {0xAA, 0xAA};
    UBYTE message[26];
    UBYTE code = 0;
    UBYTE id = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < kExpanderBenchChanges; ++i) {
            codes[i & 7] = ++code;
            benchmark::DoNotOptimize(codes);
            memset(message, 0, sizeof(message));
            const UBYTE bytes[15] = {14, 255, ++id, 9, 0, codes[7], codes[6], padPhantom[1], codes[5], codes[4],
                                     codes[3], codes[2], padPhantom[0], codes[1], codes[0]};
            memcpy(message, bytes, sizeof(bytes));
            benchmark::DoNotOptimize(message);
        }
        const auto end = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    }
    state.SetItemsProcessed(state.iterations() * kExpanderBenchChanges);
}
BENCHMARK(BM_ExpanderPreampChanges_BareBuild)->UseManualTime();

} // namespace
