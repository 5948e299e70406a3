#pragma once
// What the patch benchmarks share: a net object that stands in for the
// engine's objects, counts the patch messages a listener is sent and is the
// empty tick-scanned object; and the bare baseline of one input edit, the
// two 128-entry patch messages built from a table and posted.
#include "KRX/KRXCommon/ChannelMapper/AudioSource.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UINameColourManager.h"
#include "QZNet/Core/NetObject.h"
#include "QZNet/Core/QZNetMethods.h"
#include "QZNet/Core/RegistryRouter.h"
#include "QZNet/Core/Syscall.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

class cPatchBenchObject : public cNetObject
{
public:
    cPatchBenchObject(const char* name, UWORD parameters, bool scanned) : cNetObject(name, parameters, scanned, false)
    {
    }
    ~cPatchBenchObject() override { Unregister(); }
    // The patch starts as the manager built it: nothing to sync.
    void UpdateNewObject(UWORD, UWORD, UWORD, UWORD) override {}
    // Scanned with nothing to do: the floor of any tick-scanned object.
    void ActionTick() override {}
    void EntrypointMessage(cQZNetMessage& message) override
    {
        if (message.mMethod < PARAMETER_BASE)
            cNetObject::EntrypointMessage(message);
        else
            ++mReceived;
    }
    long mReceived = 0;
};

// The engine's name and colour managers as bare stand-ins. The points' texts
// make the interface's holder, whose name manager queues links to these at
// once: without them the system builder retries the first missing one for
// ever and never reaches the links a patch benchmark measures.
inline std::vector<std::unique_ptr<cPatchBenchObject>> MakePatchBenchNameColourStandIns()
{
    std::map<std::string, UWORD> parameters;
    for (const cUINameColourManager::sKind& kind : cUINameColourManager::kKinds) {
        const UWORD last = UWORD(std::max(kind.mEngineFirstNameMethod, kind.mEngineFirstColourMethod) + kind.mCount);
        UWORD& count = parameters[kind.mEngineObject];
        count = std::max(count, UWORD(last - PARAMETER_BASE));
    }
    std::vector<std::unique_ptr<cPatchBenchObject>> standIns;
    for (const auto& object : parameters)
        standIns.push_back(std::make_unique<cPatchBenchObject>(object.first.c_str(), object.second, false));
    return standIns;
}

// Input `input` patched to mix-rack input 2 and back to muted, as two whole
// input patches from `source` to `listener`.
inline void RunPatchEditBaseline(benchmark::State& state, UWORD input, const cNetObject& source,
                                 const cNetObject& listener)
{
    constexpr int kInputs = 128;
    cQZNetMessage message(UWORD(3 * kInputs));
    for (auto _ : state) {
        for (int pass = 0; pass < 2; ++pass) {
            for (int i = 0; i < kInputs; ++i) {
                const bool patched = pass == 0 && i == input;
                message.SetDataBufferUBYTE(UBYTE(patched ? SOURCE_MIXRACK_LOCAL_INPUT : SOURCE_MUTED_CHANNEL), 3 * i);
                message.SetDataBufferUWORD(UWORD(patched ? 1 : 0), 3 * i + 1);
            }
            message.SetLength(UWORD(3 * kInputs));
            message.mConnectionId = 0;
            message.mDestination = listener.GetHandle();
            message.mSource = source.GetHandle();
            message.mMethod = 4096;
            SyscallSendMessage(message);
            gRegistryRouter->SyscallPoll();
        }
    }
    state.SetItemsProcessed(2 * state.iterations());
}
