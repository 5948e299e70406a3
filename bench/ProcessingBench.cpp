// Processing blocks: one update of a compressor, a gate and a graphic EQ as a
// user edit makes it (a new threshold for the compressor and the gate, a new
// band for the graphic EQ designed as its intermediate does; each value sent
// as a message, delivered by the router, stored in the image, turned into
// words and queued on the FPGA command buffers) against the bare coefficient
// maths of the same update, in the same run.
#include "KRX/KRXCommon/Hardware/BiquadFunctions.h"
#include "KRX/KRXCommon/Hardware/CoeffLookup.h"
#include "KRX/KRXCommon/Hardware/USBManager.h"
#include "KRX/KRXCommon/Storage/NonVolatileStorageManager.h"
#include "KRX/StageBox/Core/FPGAInputProc.h"
#include "KRX/StageBox/Core/FPGAMixProc.h"
#include "KRX/StageBox/Core/Processing/Compressor.h"
#include "KRX/StageBox/Core/Processing/CompressorDriver.h"
#include "KRX/StageBox/Core/Processing/Gate.h"
#include "KRX/StageBox/Core/Processing/GateDriver.h"
#include "KRX/StageBox/Core/Processing/GraphicEq.h"
#include "KRX/StageBox/Core/Processing/GraphicEqDriver.h"
#include "KRX/StageBox/Core/Processing/GraphicEqConstants.h"
#include "KRX/StageBox/Core/Processing/ProcessingMaths.h"
#include "KRX/StageBox/Core/USBDriverFDSP.h"
#include "KTS-Standards/ValueEncodings.h"
#include "QZNet/Core/NetObject.h"
#include "QZNet/Core/QZNetMethods.h"
#include "QZNet/Core/RegistryRouter.h"
#include "QZNet/Core/Syscall.h"

#include <benchmark/benchmark.h>

#include <QDir>

#include <cmath>
#include <cstring>
#include <memory>
#include <mutex>
#include <vector>

namespace {

struct sProcessingNetwork {
    sProcessingNetwork() { InitialiseSyscall(cConnectionTerminatedBehaviourDelegate::eSearchAgain, true); }
    ~sProcessingNetwork() { UninitialiseSyscall(); }
};

// The mix channel's graphic EQ writes: one biquad per band, the bypass pair.
class cSender : public cNetObject
{
public:
    cSender() : cNetObject("Processing Bench Sender", 0, false, false) {}
    ~cSender() override { Unregister(); }
    void Send(UWORD destination, UWORD method, UWORD value)
    {
        mSystemMessage.mConnectionId = LOCAL_CONNECTION;
        mSystemMessage.mDestination = destination;
        mSystemMessage.mMethod = method;
        mSystemMessage.SetLength(2);
        mSystemMessage.SetDataBufferUWORD(value, 0);
        SendSystemMessage();
    }
    void SendBand(UWORD destination, UBYTE band, UWORD gain, const SLONG* words)
    {
        mSystemMessage.mConnectionId = LOCAL_CONNECTION;
        mSystemMessage.mDestination = destination;
        mSystemMessage.mMethod = UWORD(M_GEQ_BAND_SET + band);
        mSystemMessage.SetLength(22);
        mSystemMessage.SetDataBufferUWORD(gain, 0);
        for (int i = 0; i < 5; ++i)
            mSystemMessage.SetDataBufferSLONG(words[i], 2 + 4 * i);
        SendSystemMessage();
    }
};

// The values of update i: each update changes every value it sends.
struct sUpdate {
    UWORD mThresholdCode;
    UWORD mGateThresholdCode;
    UBYTE mBand;
    double mBandGain;
};

sUpdate Update(unsigned i)
{
    sUpdate u;
    u.mThresholdCode = UWORD(0x8000 - 256 * (i % 40));
    u.mGateThresholdCode = UWORD(0x8000 - 9216 + 32 * (i % 64));
    u.mBand = UBYTE(i % kGraphicEqBands);
    u.mBandGain = -12.0 + double(i % 49) * 0.5;
    return u;
}

// The graphic EQ intermediate's share: one band's bell, in 2^28 words.
void DesignBand(const sUpdate& u, SLONG* words)
{
    double c[5];
    cBiquadFunctions::Bell(u.mBandGain, kGraphicEqBandFrequencies[u.mBand], 2.41, 1.0, 1.0 / 96000.0, c[0], c[1],
                           c[2], c[3], c[4]);
    for (int i = 0; i < 5; ++i)
        words[i] = SLONG(c[i] * 268435456.0) + 8;
}

void BM_ProcessingUpdate_Full(benchmark::State& state)
{
    sProcessingNetwork network;
    cUSBManager manager("Bench Rack");
    cUSBDriverFDSP transport(&manager);
    cFPGAInputProc input(&transport);
    cFPGAMixProc mix(&transport);
    cNonVolatileStorageManager storage(QDir::tempPath() + "/vorda_processing_bench_sram", 0x10000, true, false);
    auto compressor = std::make_unique<cCompressorDriver>("Bench Compressor", storage, &input, 70, 70, 60, true);
    auto gate = std::make_unique<cGateDriver>("Bench Gate", nullptr, 0, 0, storage, &input, 26, 32);
    auto geqDriver = std::make_unique<cGraphicEqDriver>("Bench Graphic EQ", kGraphicEqBands, &mix,
                                                        mix.GetGEQCoeffBase(0), mix.GetGEQBypassBase(0), storage, true);
    cGraphicEq* geq = geqDriver->GetGraphicEq();
    auto sender = std::make_unique<cSender>();
    gRegistryRouter->SyscallPoll();
    const UWORD comp = compressor->GetCompressor()->GetHandle();
    const UWORD gat = gate->GetGate()->GetHandle();
    const UWORD eq = geq->GetHandle();

    unsigned i = 0;
    for (auto _ : state) {
        const sUpdate u = Update(i++);
        sender->Send(comp, M_COMPRESSOR_THRESHOLD, u.mThresholdCode);
        sender->Send(gat, M_GATE_THRESHOLD, u.mGateThresholdCode);
        SLONG words[5];
        DesignBand(u, words);
        sender->SendBand(eq, u.mBand, GainToUWORD(GAIN(u.mBandGain * 256)), words);
        gRegistryRouter->SyscallPoll();
    }
    benchmark::DoNotOptimize(transport.GetCommandBuffer(eFPGAInputProcessor)->GetQueuedCount());
    sender.reset();
    geqDriver.reset();
    gate.reset();
    compressor.reset();
    gRegistryRouter->SyscallPoll();
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ProcessingUpdate_Full);

// The same update handed straight to the objects, without the router: splits
// the overhead into the objects' share and the message delivery's share.
void BM_ProcessingUpdate_ObjectsDirect(benchmark::State& state)
{
    sProcessingNetwork network;
    cUSBManager manager("Bench Rack");
    cUSBDriverFDSP transport(&manager);
    cFPGAInputProc input(&transport);
    cFPGAMixProc mix(&transport);
    cNonVolatileStorageManager storage(QDir::tempPath() + "/vorda_processing_bench_sram", 0x10000, true, false);
    auto compressor = std::make_unique<cCompressorDriver>("Bench Compressor", storage, &input, 70, 70, 60, true);
    auto gate = std::make_unique<cGateDriver>("Bench Gate", nullptr, 0, 0, storage, &input, 26, 32);
    auto geqDriver = std::make_unique<cGraphicEqDriver>("Bench Graphic EQ", kGraphicEqBands, &mix,
                                                        mix.GetGEQCoeffBase(0), mix.GetGEQBypassBase(0), storage, true);
    cGraphicEq* geq = geqDriver->GetGraphicEq();
    gRegistryRouter->SyscallPoll();
    cQZNetMessage value(2);
    cQZNetMessage band(22);
    value.mConnectionId = band.mConnectionId = LOCAL_CONNECTION;
    value.mSource = band.mSource = INVALID_HANDLE;
    unsigned i = 0;
    for (auto _ : state) {
        const sUpdate u = Update(i++);
        value.mMethod = M_COMPRESSOR_THRESHOLD;
        value.SetDataBufferUWORD(u.mThresholdCode, 0);
        compressor->GetCompressor()->EntrypointMessage(value);
        value.mMethod = M_GATE_THRESHOLD;
        value.SetDataBufferUWORD(u.mGateThresholdCode, 0);
        gate->GetGate()->EntrypointMessage(value);
        SLONG words[5];
        DesignBand(u, words);
        band.mMethod = UWORD(M_GEQ_BAND_SET + u.mBand);
        band.SetDataBufferUWORD(GainToUWORD(GAIN(u.mBandGain * 256)), 0);
        for (int k = 0; k < 5; ++k)
            band.SetDataBufferSLONG(words[k], 2 + 4 * k);
        geq->EntrypointMessage(band);
    }
    geqDriver.reset();
    gate.reset();
    compressor.reset();
    gRegistryRouter->SyscallPoll();
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ProcessingUpdate_ObjectsDirect);

// The same update's coefficient maths alone: no messages, no storage, no queue.
void BM_ProcessingUpdate_MathsOnly(benchmark::State& state)
{
    unsigned i = 0;
    for (auto _ : state) {
        const sUpdate u = Update(i++);
        const GAIN threshold = UWORDToGain(u.mThresholdCode);
        benchmark::DoNotOptimize(cCompressorDriver::ThresholdWord(threshold));
        const GAIN gateThreshold = UWORDToGain(u.mGateThresholdCode);
        benchmark::DoNotOptimize(gCoeffLookup.GetCoeff(ProcessingMaths::SaturateGain(gateThreshold - 7690)));
        benchmark::DoNotOptimize(gCoeffLookup.GetCoeff(ProcessingMaths::SaturateGain(gateThreshold - 8458)));
        SLONG words[5];
        DesignBand(u, words);
        benchmark::DoNotOptimize(words);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ProcessingUpdate_MathsOnly);

// The same update done bare: the same maths, the three values handed over as
// three messages of the same sizes through a mutex-protected queue and taken
// off it by the same thread, each value stored into a plain image, and the
// same four command entries (the compressor's threshold, the gate's open and
// close words, the band's five words) appended to a plain ring under a lock
// each. The bare maths alone routes, stores and queues nothing.
void BM_ProcessingUpdate_BareHandOffAndQueue(benchmark::State& state)
{
    struct sBareMessage {
        UWORD mMethod;
        UWORD mLength;
        UBYTE mData[22];
    };
    struct sBareEntry {
        UWORD mAddress;
        ULONG mData[6];
        UBYTE mCount;
    };
    std::mutex queueLock;
    std::vector<sBareMessage> queue;
    queue.reserve(8);
    std::recursive_mutex ringLock;
    std::vector<sBareEntry> ring(1024);
    size_t ringIndex = 0;
    std::vector<UBYTE> image(0x10000);
    auto append = [&](UWORD address, const ULONG* data, UBYTE count) {
        std::lock_guard<std::recursive_mutex> guard(ringLock);
        sBareEntry& entry = ring[ringIndex];
        entry.mAddress = address;
        entry.mCount = count;
        for (int k = 0; k < 6; ++k)
            entry.mData[k] = k < count ? data[k] : 0;
        if (++ringIndex == ring.size())
            ringIndex = 0;
    };
    auto post = [&](UWORD method, const UBYTE* data, UWORD length) {
        sBareMessage message;
        message.mMethod = method;
        message.mLength = length;
        memcpy(message.mData, data, length);
        std::lock_guard<std::mutex> guard(queueLock);
        queue.push_back(message);
    };
    unsigned i = 0;
    for (auto _ : state) {
        const sUpdate u = Update(i++);
        SLONG words[5];
        DesignBand(u, words);
        const UWORD band = GainToUWORD(GAIN(u.mBandGain * 256));
        UBYTE bandBytes[22];
        memcpy(bandBytes, &band, 2);
        memcpy(bandBytes + 2, words, sizeof(words));
        post(M_COMPRESSOR_THRESHOLD, reinterpret_cast<const UBYTE*>(&u.mThresholdCode), 2);
        post(M_GATE_THRESHOLD, reinterpret_cast<const UBYTE*>(&u.mGateThresholdCode), 2);
        post(UWORD(M_GEQ_BAND_SET + u.mBand), bandBytes, 22);
        std::vector<sBareMessage> taken;
        {
            std::lock_guard<std::mutex> guard(queueLock);
            taken.swap(queue);
        }
        for (const sBareMessage& message : taken) {
            UWORD code;
            memcpy(&code, message.mData, 2);
            memcpy(&image[size_t(message.mMethod) * 2 % 0xFFE0], message.mData, message.mLength);
            if (message.mMethod == M_COMPRESSOR_THRESHOLD) {
                const ULONG word = ULONG(cCompressorDriver::ThresholdWord(UWORDToGain(code)));
                append(0x100, &word, 1);
            } else if (message.mMethod == M_GATE_THRESHOLD) {
                const GAIN gateThreshold = UWORDToGain(code);
                const ULONG open = ULONG(gCoeffLookup.GetCoeff(ProcessingMaths::SaturateGain(gateThreshold - 7690)));
                const ULONG close = ULONG(gCoeffLookup.GetCoeff(ProcessingMaths::SaturateGain(gateThreshold - 8458)));
                append(0x200, &open, 1);
                append(0x202, &close, 1);
            } else {
                ULONG bandWords[5];
                memcpy(bandWords, message.mData + 2, sizeof(bandWords));
                append(UWORD(0x300 + 5 * (message.mMethod - M_GEQ_BAND_SET)), bandWords, 5);
            }
        }
        taken.clear();
        queue.swap(taken);
        benchmark::ClobberMemory();
    }
    benchmark::DoNotOptimize(ring.data());
    benchmark::DoNotOptimize(image.data());
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ProcessingUpdate_BareHandOffAndQueue);

} // namespace
