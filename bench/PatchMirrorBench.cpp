// Surface patch mirror: an input-source table with all 128 entries changed,
// from "Channel Mapper Discovery" through the patch events until every preamp
// link of the channel selector side is removed and made again with the
// builder idle; against the same link commands queued directly in the same
// run.
#include "BenchNullEventLogger.h"
#include "KRX/Surface/Core/Patch/MarraChannelMapperDiscovery.h"
#include "KRX/Surface/Core/Patch/SurfacePreAmpLinks.h"
#include "QZNet/Core/ParameterLinkingCommand.h"
#include "QZNet/Core/QZNetMethods.h"
#include "QZNet/Core/RegistryRouter.h"
#include "QZNet/Core/Syscall.h"
#include "QZNet/Core/SystemBuilder.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace PatchMirrorBenchFile {

constexpr int kInputs = 128;
constexpr int kPreAmpLinks = 3; // gain, pad, phantom power

// Answers a synchronising link with a table of no sources (the rack stand-in)
// or a zero value (preamps and channels).
class cPatchBenchObject : public cNetObject
{
public:
    cPatchBenchObject(const char* name, UWORD parameters, bool rack)
        : cNetObject(name, parameters, false, false), mRack(rack)
    {
    }
    ~cPatchBenchObject() override { Unregister(); }
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD) override
    {
        std::vector<UBYTE> bytes(2, 0);
        if (mRack) {
            bytes.assign(size_t(3 * cChannelMapperDiscovery::TableSizeOfMethod(destinationMethod)), 0);
            for (size_t i = 0; i < bytes.size(); i += 3)
                bytes[i] = UBYTE(eAudioSourceNone);
        }
        mSystemMessage.mConnectionId = connectionId;
        mSystemMessage.mDestination = handle;
        mSystemMessage.mMethod = destinationMethod;
        mSystemMessage.SetData(bytes.data(), UWORD(bytes.size()));
        SendSystemMessage();
    }
    void EntrypointMessage(cQZNetMessage& message) override
    {
        if (message.mMethod < PARAMETER_BASE)
            cNetObject::EntrypointMessage(message);
    }

private:
    bool mRack;
};

std::string Name(const char* format, int n)
{
    char text[64];
    std::snprintf(text, sizeof text, format, n);
    return text;
}

// The selected-channel side: links the preamp of the channel's current
// source to the channel's controls, as the channel selector does.
void QueuePreAmpLinks(int channel, int socket, UBYTE remove)
{
    const std::string preamp = Name("Bench PreAmp %03d", socket);
    const std::string controls = Name("Bench Channel %03d", channel);
    for (int p = 0; p < kPreAmpLinks; ++p)
        CreateAssignmentsUtility(preamp.c_str(), UWORD(0x1001 + p), controls.c_str(), UWORD(0x1000 + p), true,
                                 remove, 1);
}

class cPatchBenchSelector : public cSurfacePreAmpLinks
{
public:
    void LinkInputPreAmp(UBYTE channel, UBYTE remove) override
    {
        const sAudioSource source = mDiscovery->GetInputChannelSource(channel);
        if (source.meType == eAudioSourceLocalSocket)
            QueuePreAmpLinks(channel, source.mNumber, remove);
    }
    void LinkMixPreAmp(UBYTE, UBYTE) override {}
    const cChannelMapperDiscovery* mDiscovery = nullptr;
};

void RunBuilder()
{
    gRegistryRouter->SyscallPoll();
    for (int round = 0; round < 100000 && gSystemBuilder->IsBusy(); ++round)
        gRegistryRouter->SyscallPoll();
}

struct sPatchBench {
    sPatchBench()
    {
        cEventLogger::SetInstance(&logger);
        InitialiseSyscall(cConnectionTerminatedBehaviourDelegate::eSearchAgain, true);
        objects.push_back(std::make_unique<cPatchBenchObject>("Channel Mapper", 0x20, true));
        for (int i = 0; i < kInputs; ++i) {
            objects.push_back(std::make_unique<cPatchBenchObject>(Name("Bench PreAmp %03d", i).c_str(), 4, false));
            objects.push_back(std::make_unique<cPatchBenchObject>(Name("Bench Channel %03d", i).c_str(), 4, false));
        }
        discovery = std::make_unique<cMarraChannelMapperDiscovery>(cMarraChannelMapperDiscovery::kObjectName,
                                                                   nullptr, nullptr, nullptr, nullptr);
        selector.mDiscovery = discovery.get();
        discovery->SetChannelSelector(&selector);
        RunBuilder();
        // Input i from socket i: every preamp linked once.
        SendTable(0);
    }
    ~sPatchBench()
    {
        discovery.reset();
        objects.clear();
        gRegistryRouter->SyscallPoll();
        UninitialiseSyscall();
        cEventLogger::SetInstance(nullptr);
    }
    // Input i from socket (i + shift) % 128, as the rack sends it.
    void SendTable(int shift)
    {
        cQZNetMessage message(UWORD(3 * kInputs));
        for (int i = 0; i < kInputs; ++i) {
            const int socket = (i + shift) % kInputs;
            message.SetDataBufferUBYTE(UBYTE(eAudioSourceLocalSocket), 3 * i);
            message.SetDataBufferUWORD(UWORD(socket), 3 * i + 1);
        }
        message.mConnectionId = 0;
        message.mDestination = discovery->GetHandle();
        message.mSource = objects.front()->GetHandle();
        message.mMethod = cChannelMapperDiscovery::M_INPUT_CHANNEL_SOURCES;
        SyscallSendMessage(message);
        RunBuilder();
    }
    cBenchNullEventLogger logger;
    std::vector<std::unique_ptr<cPatchBenchObject>> objects;
    cPatchBenchSelector selector;
    std::unique_ptr<cMarraChannelMapperDiscovery> discovery;
};

void BM_PatchMirrorInputTable(benchmark::State& state)
{
    sPatchBench bench;
    int shift = 0;
    const ULONG madeBefore = gSystemBuilder->GetMadeCount();
    for (auto _ : state)
        bench.SendTable(shift = (shift + 1) % 2);
    if (gSystemBuilder->IsBusy())
        state.SkipWithError("builder still busy");
    state.counters["links"] = double(gSystemBuilder->GetMadeCount() - madeBefore) / double(state.iterations());
}
BENCHMARK(BM_PatchMirrorInputTable)->Unit(benchmark::kMicrosecond)->UseRealTime();

// The same remove and make commands queued directly, until the builder is idle.
void BM_PatchMirrorInputTableBaseline(benchmark::State& state)
{
    sPatchBench bench;
    int shift = 0;
    for (auto _ : state) {
        const int old = shift;
        shift = (shift + 1) % 2;
        for (int i = 0; i < kInputs; ++i) {
            QueuePreAmpLinks(i, (i + old) % kInputs, 1);
            QueuePreAmpLinks(i, (i + shift) % kInputs, 0);
        }
        RunBuilder();
    }
}
BENCHMARK(BM_PatchMirrorInputTableBaseline)->Unit(benchmark::kMicrosecond)->UseRealTime();

} // namespace PatchMirrorBenchFile
