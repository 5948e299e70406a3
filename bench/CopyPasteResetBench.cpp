// Copy and paste of an input's Channel target (ten engine objects: trim,
// stereo image, preamp model, filters, gate and its side-chain filter, PEQ,
// compressor, delay) through the "Copy Paste Reset Manager": every object
// found by name, its status fetched from input 1 and set on input 2, against
// the same status requests and sets posted straight to the same objects by a
// sender that already knows their handles, in the same run.
#include "KRX/KRXCommon/Hardware/USBManager.h"
#include "KRX/KRXCommon/Storage/NonVolatileStorageManager.h"
#include "KRX/StageBox/Core/Channels/InputChannel.h"
#include "KRX/StageBox/Core/FPGADelayUnit.h"
#include "KRX/StageBox/Core/FPGAInputProc.h"
#include "KRX/StageBox/Core/USBDriverFDSP.h"
#include "KRX/Surface/Core/CopyPaste/CopyPasteResetContext.h"
#include "KRX/Surface/Core/CopyPaste/CopyPasteResetHelpers.h"
#include "KRX/Surface/Core/CopyPaste/CopyPasteResetManager.h"
#include "KRX/Surface/Core/CopyPaste/CopyPasteResetRules.h"
#include "QZNet/Core/NetObject.h"
#include "QZNet/Core/QZNetMethods.h"
#include "QZNet/Core/RegistryRouter.h"
#include "QZNet/Core/Syscall.h"

#include <benchmark/benchmark.h>

#include <QDir>

#include <map>
#include <memory>
#include <vector>

namespace CopyPasteResetBench {

struct sNetwork {
    sNetwork() { InitialiseSyscall(cConnectionTerminatedBehaviourDelegate::eSearchAgain, true); }
    ~sNetwork() { UninitialiseSyscall(); }
};

// A local mix rack with mono inputs patched to its own sockets.
class cBenchContext : public cCopyPasteResetContext
{
public:
    std::string GetMixRackPrefix() const override { return ""; }
    sMixerConfigurationSettings GetMixerConfiguration() const override { return sMixerConfigurationSettings(); }
    sIPStereoConfigurationData GetInputStereoConfiguration() const override { return sIPStereoConfigurationData(); }
    sAudioSource GetInputChannelSource(UBYTE input) const override { return sAudioSource(eAudioSourceLocalSocket, input); }
    sAudioSource GetExternalAudioSourceFromMixNumber(UBYTE) const override { return sAudioSource(); }
    bool IsAnalogueInputSlot(bool, UBYTE, UBYTE) const override { return false; }
};

// Sends requests from its own handle and keeps the blocks answered, by sender.
class cSender : public cNetObject
{
public:
    cSender() : cNetObject("Copy Paste Bench Sender", 0, false, false) {}
    ~cSender() override { Unregister(); }
    void Send(UWORD destination, UWORD method, const UBYTE* data, UWORD length)
    {
        mSystemMessage.mConnectionId = LOCAL_CONNECTION;
        mSystemMessage.mDestination = destination;
        mSystemMessage.mMethod = method;
        mSystemMessage.SetData(data, length);
        SendSystemMessage();
    }
    void EntrypointMessage(cQZNetMessage& message) override
    {
        if (message.mMethod == M_REPLY_OK) {
            mBlocks[message.mSource].assign(message.GetDataBuffer(), message.GetDataBuffer() + message.GetLength());
            return;
        }
        if (message.mMethod >= PARAMETER_BASE) {
            ++mReports;
            return;
        }
        cNetObject::EntrypointMessage(message);
    }
    std::map<UWORD, std::vector<UBYTE>> mBlocks;
    long mReports = 0;
};

// The input mixer the direct outputs link to: every value 0 dB or on.
class cBenchInputMixer : public cNetObject
{
public:
    cBenchInputMixer() : cNetObject("Input Mixer", 0x3400, false, false) {}
    ~cBenchInputMixer() override { Unregister(); }
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD) override
    {
        const UBYTE value[2] = {0x80, 0x00};
        SendBytes(connectionId, handle, destinationMethod, value, 2);
    }
};

// Two real input channels with their engine objects.
struct sRack {
    sRack()
        : manager("Copy Paste Bench Rack"), transport(&manager), input(&transport), delay(&transport),
          storage(QDir::tempPath() + "/vorda_copy_paste_bench_sram", 0x40000, true, false),
          inputMixer(std::make_unique<cBenchInputMixer>())
    {
        for (UBYTE c = 0; c < 2; ++c)
            channels.push_back(std::make_unique<cInputChannel>(c, storage, &input, &delay, nullptr));
        helpers.SetHelpers(&context);
        gRegistryRouter->SyscallPoll();
    }
    // Handles of the Channel target's objects of input n.
    std::vector<UWORD> Handles(UBYTE n)
    {
        std::vector<UWORD> handles;
        const sChannelStripKey key(eInputChannelStrip, n);
        for (eCopyPasteResetDataType type : CopyPasteResetRules::GetDataTypesForTarget(eCPRTargetChannel, key)) {
            char name[cCopyPasteResetHelpers::kNameSize];
            helpers.GetDataNetObjectName(type, key, false, name);
            cNetObject* object = gRegistryRouter->FindObjectByName(name);
            handles.push_back(object ? object->GetHandle() : 0xFFFF);
        }
        return handles;
    }

    cUSBManager manager;
    cUSBDriverFDSP transport;
    cFPGAInputProc input;
    cFPGADelayUnit delay;
    cNonVolatileStorageManager storage;
    std::unique_ptr<cBenchInputMixer> inputMixer;
    std::vector<std::unique_ptr<cInputChannel>> channels;
    cBenchContext context;
    cCopyPasteResetHelpers helpers;
};

void BM_CopyPasteReset_ChannelCopyPaste(benchmark::State& state)
{
    sNetwork network;
    auto rack = std::make_unique<sRack>();
    auto cpr = std::make_unique<cCopyPasteResetManager>(&rack->helpers, nullptr);
    auto sender = std::make_unique<cSender>();
    gRegistryRouter->SyscallPoll();
    const UBYTE copy[3] = {eCPRTargetChannel, eInputChannelStrip, 0};
    const UBYTE paste[3] = {eCPRTargetChannel, eInputChannelStrip, 1};
    for (auto _ : state) {
        sender->Send(cpr->GetHandle(), cCopyPasteResetManager::M_COPY, copy, 3);
        sender->Send(cpr->GetHandle(), cCopyPasteResetManager::M_PASTE, paste, 3);
        gRegistryRouter->SyscallPoll();
    }
    if (cpr->GetState() != 0 || !cpr->GetStoredStatus(eCPRDataTrim).mPresent)
        state.SkipWithError("copy and paste did not complete");
    state.counters["objects"] = double(rack->Handles(0).size());
    sender.reset();
    cpr.reset();
    rack.reset();
}
BENCHMARK(BM_CopyPasteReset_ChannelCopyPaste);

void BM_CopyPasteReset_DirectRequests(benchmark::State& state)
{
    sNetwork network;
    auto rack = std::make_unique<sRack>();
    auto sender = std::make_unique<cSender>();
    gRegistryRouter->SyscallPoll();
    const std::vector<UWORD> from = rack->Handles(0);
    const std::vector<UWORD> to = rack->Handles(1);
    for (auto _ : state) {
        for (UWORD handle : from)
            sender->Send(handle, M_ALL_GET_CURRENT_STORE, nullptr, 0);
        gRegistryRouter->SyscallPoll();
        for (size_t i = 0; i < to.size(); ++i) {
            const std::vector<UBYTE>& block = sender->mBlocks[from[i]];
            sender->Send(to[i], M_ALL_SET_CURRENT_STORE, block.data(), UWORD(block.size()));
        }
        gRegistryRouter->SyscallPoll();
    }
    if (sender->mBlocks.size() != from.size())
        state.SkipWithError("not every object answered");
    state.counters["objects"] = double(from.size());
    sender.reset();
    rack.reset();
}
BENCHMARK(BM_CopyPasteReset_DirectRequests);

} // namespace CopyPasteResetBench
