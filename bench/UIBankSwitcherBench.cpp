// The touch screen's bank mirror on the largest surface: re-assigning all 216
// strip slots (3 banks of 12 strips, 6 layers) as one task list, heard by
// three listeners, and the next tick's three table messages to the bank
// switchers; against building and posting those three messages bare.
#include "BenchNullEventLogger.h"
#include "KRX/KRXCommon/TouchScreen/RemoteSurfaceHardwareDiscovery.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/SurfaceDiscovery.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIBankSwitcherManager.h"
#include "QZNet/Core/QZNetMethods.h"
#include "QZNet/Core/RegistryRouter.h"
#include "QZNet/Core/Syscall.h"
#include "QZNet/Core/SystemBuilder.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace UIBankSwitcherBenchFile {

constexpr int kStrips = 12;
constexpr int kBanks = 3;
constexpr int kLayers = 6;
constexpr int kTableBytes = kStrips * kLayers * 2;

// A bank switcher or bank switcher manager of the surface: answers the
// links' current-value requests with nothing and counts the tables it gets.
class cBankBenchObject : public cNetObject
{
public:
    cBankBenchObject(const char* name, UWORD parameters) : cNetObject(name, parameters, false, false) {}
    ~cBankBenchObject() override { Unregister(); }
    void UpdateNewObject(UWORD, UWORD, UWORD, UWORD) override {}
    void EntrypointMessage(cQZNetMessage& message) override
    {
        if (message.mMethod < PARAMETER_BASE)
            cNetObject::EntrypointMessage(message);
        else if (message.GetLength() == kTableBytes)
            ++mTables;
    }
    long mTables = 0;
};

class cBankBenchListener : public cBankConfigurationChangeListener
{
public:
    void BankConfigurationChanged(QVector<cUIBankSwitcherManager::sUIStripAssignmentEvent> events) override
    {
        mEvents += events.size();
    }
    long mEvents = 0;
};

struct sBankBench {
    sBankBench()
    {
        cEventLogger::SetInstance(&logger);
        InitialiseSyscall(cConnectionTerminatedBehaviourDelegate::eSearchAgain, true);
        hardware = std::make_unique<cRemoteSurfaceHardwareDiscovery>("");
        hardware->SetSurfaceUnitType(eUnitTypeMavrelSurface);
        for (eBank bank : hardware->GetBankList())
            switchers.push_back(
                std::make_unique<cBankBenchObject>(hardware->GetBankSwitcherName(bank).toLatin1().constData(), 0x5B1));
        manager = std::make_unique<cBankBenchObject>("Bank Switcher Manager", 24);
        home = std::make_unique<cBankBenchObject>("Control Surface Home Switch", 1);
        mirror = std::make_unique<cUIBankSwitcherManager>("UI Bank Switcher Manager", hardware.get());
        for (auto& listener : listeners)
            mirror->ListenToBankConfigurationChanges(&listener);
        gRegistryRouter->SyscallPoll();
        for (int round = 0; round < 100000 && gSystemBuilder->IsBusy(); ++round)
            gRegistryRouter->SyscallPoll();
        for (int flip = 0; flip < 2; ++flip) {
            for (eBank bank : hardware->GetBankList())
                for (UBYTE layer = 0; layer < kLayers; ++layer)
                    for (UBYTE strip = 0; strip < kStrips; ++strip)
                        tasks[flip].append({bank, layer, strip,
                                            sChannelStripKey(eInputChannelStrip, UBYTE(flip * 100 + strip + layer))});
        }
    }
    ~sBankBench()
    {
        mirror.reset();
        home.reset();
        manager.reset();
        switchers.clear();
        cSurfaceDiscovery::DeleteInstance();
        gRegistryRouter->SyscallPoll();
        UninitialiseSyscall();
        cEventLogger::SetInstance(nullptr);
    }
    // A table built in `message`, posted bare from the mirror to a bank's switcher.
    void PostTable(cQZNetMessage& message, int bank)
    {
        message.mConnectionId = 0;
        message.mDestination = switchers[size_t(bank)]->GetHandle();
        message.mSource = mirror->GetHandle();
        message.mMethod = 0x1001;
        SyscallSendMessage(message);
    }
    long Tables() const
    {
        long tables = 0;
        for (const auto& switcher : switchers)
            tables += switcher->mTables;
        return tables;
    }
    cBenchNullEventLogger logger;
    std::unique_ptr<cRemoteSurfaceHardwareDiscovery> hardware;
    std::vector<std::unique_ptr<cBankBenchObject>> switchers;
    std::unique_ptr<cBankBenchObject> manager;
    std::unique_ptr<cBankBenchObject> home;
    std::unique_ptr<cUIBankSwitcherManager> mirror;
    cBankBenchListener listeners[3];
    // Two full sets of keys, so that every pass changes all 216 slots.
    QVector<cUIBankSwitcherManager::sUIStripAssignmentEvent> tasks[2];
};

void BM_BankMirrorReassignAllStrips(benchmark::State& state)
{
    sBankBench bench;
    int flip = 0;
    for (auto _ : state) {
        bench.mirror->PerformStripAssignTasks(bench.tasks[flip], nullptr);
        bench.mirror->ActionTick();
        gRegistryRouter->SyscallPoll();
        flip ^= 1;
    }
    if (bench.Tables() != kBanks * long(state.iterations()) ||
        bench.listeners[2].mEvents != 216 * long(state.iterations()))
        state.SkipWithError("a table or a change went missing");
    state.SetItemsProcessed(216 * state.iterations());
}
BENCHMARK(BM_BankMirrorReassignAllStrips)->Unit(benchmark::kMicrosecond);

// The three tables built from the same keys and posted bare to the switchers.
void BM_BankMirrorReassignAllStripsBaseline(benchmark::State& state)
{
    sBankBench bench;
    cQZNetMessage message(kTableBytes);
    int flip = 0;
    for (auto _ : state) {
        const auto& tasks = bench.tasks[flip];
        for (int bank = 0; bank < kBanks; ++bank) {
            message.SetLength(kTableBytes);
            for (int slot = 0; slot < kStrips * kLayers; ++slot) {
                const sChannelStripKey& key = tasks.at(bank * kStrips * kLayers + slot).mKey;
                message.SetDataBufferUBYTE(UBYTE(key.mType), 2 * slot);
                message.SetDataBufferUBYTE(key.mNumber, 2 * slot + 1);
            }
            bench.PostTable(message, bank);
        }
        gRegistryRouter->SyscallPoll();
        flip ^= 1;
    }
    if (bench.Tables() != kBanks * long(state.iterations()))
        state.SkipWithError("a table went missing");
    state.SetItemsProcessed(216 * state.iterations());
}
BENCHMARK(BM_BankMirrorReassignAllStripsBaseline)->Unit(benchmark::kMicrosecond);

// The bare form of what a re-assignment must do beyond the three messages:
// the baseline above neither keeps the mirror's tables, nor checks which
// strips change, nor returns the undo list, so it measures a third of the
// job. Here plain arrays hold the tables, each key is compared and written,
// the previous keys go newest first into one flat vector, and the three
// tables are built from the mirror and posted bare.
void BM_BankMirrorReassignAllStripsBareMirror(benchmark::State& state)
{
    sBankBench bench;
    cQZNetMessage message(kTableBytes);
    sChannelStripKey tables[kBanks][kLayers * kStrips];
    int flip = 0;
    long undone = 0;
    for (auto _ : state) {
        const auto& tasks = bench.tasks[flip];
        std::vector<cUIBankSwitcherManager::sUIStripAssignmentEvent> undo(size_t(tasks.size()));
        auto* out = undo.data() + undo.size();
        for (const auto& event : tasks) {
            sChannelStripKey& key = tables[event.mBank][event.mLayer * kStrips + event.mStrip];
            if (key == event.mKey)
                continue;
            *--out = event;
            out->mKey = key;
            key = event.mKey;
        }
        undone += long(undo.data() + undo.size() - out);
        benchmark::DoNotOptimize(undo.data());
        for (int bank = 0; bank < kBanks; ++bank) {
            message.SetLength(kTableBytes);
            UBYTE* bytes = message.GetDataBuffer();
            for (int slot = 0; slot < kStrips * kLayers; ++slot) {
                bytes[2 * slot] = UBYTE(tables[bank][slot].mType);
                bytes[2 * slot + 1] = tables[bank][slot].mNumber;
            }
            bench.PostTable(message, bank);
        }
        gRegistryRouter->SyscallPoll();
        flip ^= 1;
    }
    if (bench.Tables() != kBanks * long(state.iterations()) || undone != 216 * long(state.iterations()))
        state.SkipWithError("a table or an undo entry went missing");
    state.SetItemsProcessed(216 * state.iterations());
}
BENCHMARK(BM_BankMirrorReassignAllStripsBareMirror)->Unit(benchmark::kMicrosecond);

} // namespace UIBankSwitcherBenchFile
