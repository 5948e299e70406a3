// Channel mapper: a full network-port patch message (512 entries) applied by
// "Channel Mapper" (entries read, compared, stored, each changed one turned into
// a channel-map record under the lock, the FX path flags recomputed) against a
// bare loop that reads, compares, stores and records the same entries, in the
// same run; then the same with one entry changed, where every other slot costs
// only a compare.
#include "KRX/KRXCommon/Storage/NonVolatileStorageManager.h"
#include "KRX/StageBox/Core/ChannelMapper/ChannelMapper.h"
#include "QZNet/Core/QZNetMethods.h"
#include "QZNet/Core/RegistryRouter.h"
#include "QZNet/Core/Syscall.h"

#include <benchmark/benchmark.h>

#include <QDir>

#include <memory>
#include <vector>

namespace {

constexpr int kNetworkEntries = 512;

struct sMapperNetwork {
    sMapperNetwork() { InitialiseSyscall(cConnectionTerminatedBehaviourDelegate::eSearchAgain, true); }
    ~sMapperNetwork() { UninitialiseSyscall(); }
};

// Payload `variant` of the network-port table: variant 0 patches sockets,
// variant 1 I/O port 1, so that every entry changes between the two.
// `single` >= 0 changes only that entry from variant 0.
void FillPayload(cQZNetMessage& message, int variant, int single)
{
    message.mMethod = M_CHANNEL_MAPPER_NETWORK_OUTPUTS;
    message.mConnectionId = LOCAL_CONNECTION;
    message.mSource = INVALID_HANDLE;
    message.SetLength(3 * kNetworkEntries);
    for (int i = 0; i < kNetworkEntries; ++i) {
        const bool second = single < 0 ? variant == 1 : (i == single && variant == 1);
        message.SetDataBufferUBYTE(second ? 2 : 0, 3 * i);
        message.SetDataBufferUWORD(UWORD(second ? i % 128 : i % 64), 3 * i + 1);
    }
}

void RunMapper(benchmark::State& state, int single)
{
    sMapperNetwork network;
    cNonVolatileStorageManager storage(QDir::tempPath() + "/vorda_mapper_bench_sram", 0x10000, true, true);
    auto mapper = std::make_unique<cChannelMapper>(storage, nullptr, nullptr);
    gRegistryRouter->SyscallPoll();
    cQZNetMessage payloads[2];
    FillPayload(payloads[0], 0, single);
    FillPayload(payloads[1], 1, single);
    mapper->EntrypointMessage(payloads[0]);
    unsigned i = 0;
    for (auto _ : state) {
        mapper->EntrypointMessage(payloads[++i & 1]);
        benchmark::ClobberMemory();
    }
    benchmark::DoNotOptimize(mapper->IsChannelMapChanged());
    mapper.reset();
    gRegistryRouter->SyscallPoll();
    state.SetItemsProcessed(state.iterations() * kNetworkEntries);
}

// The bare work: the same entries read, compared with the stored ones, stored,
// and a record written for each changed one.
struct sBareRecord {
    UWORD mCoefficientIndex;
    UBYTE mMute, mPolarity, mPort;
    UWORD mAddress;
    UBYTE mChanged;
};

void RunBare(benchmark::State& state, int single)
{
    cQZNetMessage payloads[2];
    FillPayload(payloads[0], 0, single);
    FillPayload(payloads[1], 1, single);
    std::vector<sAudioSource> stored(kNetworkEntries);
    std::vector<sBareRecord> records(kNetworkEntries);
    unsigned i = 0;
    for (auto _ : state) {
        const cQZNetMessage& m = payloads[++i & 1];
        for (int e = 0; e < kNetworkEntries; ++e) {
            const sAudioSource entry(eAudioSourceType(m.GetDataBufferUBYTE(3 * e)), m.GetDataBufferUWORD(3 * e + 1));
            if (entry == stored[size_t(e)])
                continue;
            stored[size_t(e)] = entry;
            sBareRecord& r = records[size_t(e)];
            const bool socket = entry.meType == eAudioSourceLocalSocket;
            r.mPort = socket ? 5 : 6;
            r.mAddress = entry.mNumber;
            r.mCoefficientIndex = UWORD(socket ? 2 + 2 * entry.mNumber : 0);
            r.mMute = 0;
            r.mPolarity = 0;
            r.mChanged = 1;
        }
        benchmark::ClobberMemory();
    }
    benchmark::DoNotOptimize(records.data());
    state.SetItemsProcessed(state.iterations() * kNetworkEntries);
}

void BM_ChannelMapperPatch_Full(benchmark::State& state) { RunMapper(state, -1); }
void BM_ChannelMapperPatch_FullBareLoop(benchmark::State& state) { RunBare(state, -1); }
void BM_ChannelMapperPatch_OneSlot(benchmark::State& state) { RunMapper(state, 100); }
void BM_ChannelMapperPatch_OneSlotBareLoop(benchmark::State& state) { RunBare(state, 100); }
BENCHMARK(BM_ChannelMapperPatch_Full);
BENCHMARK(BM_ChannelMapperPatch_FullBareLoop);
BENCHMARK(BM_ChannelMapperPatch_OneSlot);
BENCHMARK(BM_ChannelMapperPatch_OneSlotBareLoop);

} // namespace
