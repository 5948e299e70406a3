// The surface's user keys: a full status block (26 switches and 26 LEDs, every
// control rebuilt) applied and linked until the builder is idle, against the
// same link commands queued straight on the builder in the same run.
#include "KRX/KRXCommon/SoftSettings/ChannelBasedSoftSettings.h"
#include "KRX/KRXCommon/SoftSettings/PAFLSoftSettings.h"
#include "KRX/KRXCommon/SoftSettings/SceneSoftSettings.h"
#include "KRX/KRXCommon/Storage/NonVolatileStorageManager.h"
#include "KRX/Surface/SoftControls/MixRackConfigurationSource.h"
#include "KRX/Surface/SoftControls/SoftControlManager.h"
#include "QZNet/Core/ParameterLinkingCommand.h"
#include "QZNet/Core/QZNetMethods.h"
#include "QZNet/Core/RegistryRouter.h"
#include "QZNet/Core/Syscall.h"
#include "QZNet/Core/SystemBuilder.h"

#include <benchmark/benchmark.h>

#include <QDir>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

// An engine or surface object stand-in: answers every new link with three zero
// bytes (enough for any key's value) and swallows parameter messages.
class cSoftKeyBenchObject : public cNetObject
{
public:
    // The name is what links are looked up by, so it must match the one the soft keys ask for
    // letter by letter.
    cSoftKeyBenchObject(const char* name, UWORD parameters) : cNetObject(name, parameters, false, false) {}
    ~cSoftKeyBenchObject() override { Unregister(); }
    // The reply goes to the connection, handle and method that the new link named, which gives the
    // link its first value. It uses the object's own system message, so nothing is allocated per
    // link.
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD) override
    {
        const UBYTE zeros[3] = {};
        mSystemMessage.mConnectionId = connectionId;
        mSystemMessage.mDestination = handle;
        mSystemMessage.mMethod = destinationMethod;
        mSystemMessage.SetData(zeros, sizeof zeros);
        SendSystemMessage();
    }
    void EntrypointMessage(cQZNetMessage& message) override
    {
        // Methods below PARAMETER_BASE go to the base class, which handles linking; dropping them
        // as well would keep the builder from finishing its links.
        if (message.mMethod < PARAMETER_BASE)
            cNetObject::EntrypointMessage(message);
    }
};

class cSoftKeyBenchRack : public cMixRackConfigurationSource
{
public:
    const char* GetMixRackPrefix() const override { return ""; }
    // Sets a small mixer: 8 mono groups, 8 mono and 4 stereo auxes, an LR main mix and one PAFL.
    // Fields not named here keep their defaults.
    sMixerConfigurationSettings GetMixerConfiguration() const override
    {
        sMixerConfigurationSettings mixer;
        mixer.mNumberOfMonoGroups = 8;
        mixer.mNumberOfMonoAuxes = 8;
        mixer.mNumberOfStereoAuxes = 4;
        mixer.mMainMixMode = eMainMixLR;
        mixer.mNumberOfPAFLs = 1;
        return mixer;
    }
    sInputConfigurationSettings GetInputConfiguration() const override { return {}; }
};

// The manager with every object its keys link to.
struct sSoftKeyBenchSurface {
    // Brings up the message layer, then the objects, then the manager, and links until idle. The
    // links made at start are therefore done before a benchmark takes its first count.
    sSoftKeyBenchSurface() : storage(QDir::tempPath() + "/vorda_soft_key_bench_sram", 0x10000, true, true)
    {
        InitialiseSyscall(cConnectionTerminatedBehaviourDelegate::eSearchAgain, true);
        const struct {
            const char* name;
            UWORD parameters;
        } engine[] = {{"Channel Mapper", 0x200},        {"Input Mixer", 0xC000},          {"Mix Mixer", 0xB000},
                      {"Surface Scene Manager", 1},     {"Bank Switcher Manager", 0x10}, {"Surface MIDI Manager", 2}};
        for (const auto& e : engine)
            objects.push_back(std::make_unique<cSoftKeyBenchObject>(e.name, e.parameters));
        char name[64];
        // The number is padded to two digits, so key 3 looks for "Control Surface User 03 Switch".
        // 26 switches and 26 LEDs add 52 objects to the six above, 58 in all.
        for (int key = 1; key <= 26; ++key) {
            std::snprintf(name, sizeof name, "Control Surface User %02d Switch", key);
            objects.push_back(std::make_unique<cSoftKeyBenchObject>(name, 1));
            std::snprintf(name, sizeof name, "Control Surface User %02d LED", key);
            objects.push_back(std::make_unique<cSoftKeyBenchObject>(name, 1));
        }
        // Created after all the objects, so that every name its keys link to is already
        // registered. It takes the storage and the rack from this structure, which must outlive
        // it.
        manager = std::make_unique<cSurfaceSoftControlManager>(26, 26, storage, rack);
        LinkUntilIdle();
    }
    // The manager goes before the objects it links to. The poll then delivers what both removals
    // left waiting, which has to happen while the message layer is still up.
    ~sSoftKeyBenchSurface()
    {
        manager.reset();
        objects.clear();
        gRegistryRouter->SyscallPoll();
        UninitialiseSyscall();
    }
    // Polls until the builder has nothing left, for at most 1000 rounds, and tells whether it got
    // there. The extra poll delivers messages caused by the last links; since these may queue new
    // work, the builder is asked again for the result.
    static bool LinkUntilIdle()
    {
        for (int round = 0; round < 1000 && gSystemBuilder->IsBusy(); ++round)
            gRegistryRouter->SyscallPoll();
        gRegistryRouter->SyscallPoll();
        return !gSystemBuilder->IsBusy();
    }
    // A block of keys that all link: mutes, PAFLs, levels, scene recalls, Sel
    // keys and PAFL combinations with a scene, on inputs from `firstInput`.
    static cQZNetMessage Block(UBYTE firstInput)
    {
        std::vector<std::unique_ptr<cSoftSetting>> settings;
        // One setting for each of the 26 switches and 26 LEDs. With six kinds in turn, 52 is eight
        // full turns and four more, so the first four kinds occur nine times and the last two
        // eight times.
        for (int slot = 0; slot < 52; ++slot) {
            // Block(0) covers inputs 0 to 51 and Block(60) inputs 60 to 111. The sum must stay
            // within a byte, so firstInput can be at most 204.
            const sChannelStripKey input(eInputChannelStrip, static_cast<UBYTE>(firstInput + slot));
            switch (slot % 6) {
            case 0: settings.emplace_back(new cChannelBasedSoftSetting(eSoftFunctionMute, input, eRGBLEDRed)); break;
            case 1: settings.emplace_back(new cPAFLSoftSetting(input, eRGBLEDYellow, 0, false)); break;
            case 2: settings.emplace_back(new cLevelSoftSetting(eSoftFunctionLevelUp, input, 0, 0x8A00, eRGBLEDGreen)); break;
            case 3: settings.emplace_back(new cSceneRecallSoftSetting(static_cast<UWORD>(firstInput + slot), eRGBLEDGreen)); break;
            case 4: settings.emplace_back(new cChannelBasedSoftSetting(eSoftFunctionSel, input, eRGBLEDBlue)); break;
            default:
                settings.emplace_back(
                    new cPAFLComboSoftSetting(input, ePAFLComboSelectAndMix, 5, eRGBLEDYellow, 0, false));
                break;
            }
        }
        // Starts at 5 for the header: one byte at position 0 and two words at positions 1 and 3,
        // each word holding 26. The settings follow directly.
        UWORD length = 5;
        for (const auto& s : settings)
            length = static_cast<UWORD>(length + s->GetSizeofData());
        cQZNetMessage message;
        // The length is added up and set before anything is written, so it has to equal the header
        // plus the bytes that the settings pack.
        message.SetLength(length);
        message.SetDataBufferUBYTE(2, 0);
        message.SetDataBufferUWORD(26, 1);
        message.SetDataBufferUWORD(26, 3);
        UWORD position = 5;
        // The position moves on from setting to setting, so slot order is also the order in the
        // block.
        for (const auto& s : settings)
            s->PackMessage(message, position);
        return message;
    }

    cNonVolatileStorageManager storage;
    cSoftKeyBenchRack rack;
    std::vector<std::unique_ptr<cSoftKeyBenchObject>> objects;
    std::unique_ptr<cSurfaceSoftControlManager> manager;
};

void BM_SoftKeyStatusBlockUntilIdle(benchmark::State& state)
{
    sSoftKeyBenchSurface surface;
    // The two blocks share no input. Applying them in turn means each round brings settings that
    // differ from those in place, so the keys really are relinked.
    cQZNetMessage blocks[2] = {sSoftKeyBenchSurface::Block(0), sSoftKeyBenchSurface::Block(60)};
    ULONG links = 0;
    int which = 0;
    for (auto _ : state) {
        const ULONG before = gSystemBuilder->GetRequestedCount();
        surface.manager->SetStatus(blocks[which], true);
        which ^= 1;
        // Taken right after SetStatus and before any polling, so it counts just the commands that
        // applying the block requested. The counter reports the last round.
        links = gSystemBuilder->GetRequestedCount() - before;
        if (!sSoftKeyBenchSurface::LinkUntilIdle())
            state.SkipWithError("builder still busy");
    }
    state.counters["links"] = double(links);
}
BENCHMARK(BM_SoftKeyStatusBlockUntilIdle)->Unit(benchmark::kMicrosecond)->UseRealTime();

// The link commands one block queues, queued straight on the builder and made
// until it is idle; undone between the timed rounds so that each is made anew.
void BM_SoftKeyStatusBlockBaseline(benchmark::State& state)
{
    sSoftKeyBenchSurface surface;
    cQZNetMessage block = sSoftKeyBenchSurface::Block(0);
    surface.manager->SetStatus(block, true);
    // The queue has to be copied here, before polling empties it. These are the real commands of
    // one block, which the timed rounds then replay without the manager.
    const std::vector<sParameterLinkingCommand> commands = gSystemBuilder->GetQueuedCommands();
    sSoftKeyBenchSurface::LinkUntilIdle();
    // The same commands with the remove flag set, so that each takes down exactly the link its
    // counterpart makes.
    std::vector<sParameterLinkingCommand> removals = commands;
    for (auto& c : removals)
        c.mRemove = 1;
    for (auto _ : state) {
        // The first round undoes the links made by SetStatus above, later rounds those of the
        // round before. Waiting until idle before the clock resumes keeps leftover removals out of
        // the time.
        state.PauseTiming();
        for (const auto& c : removals)
            gSystemBuilder->AddLinkCommandToList(c, c.mBidirectional != 0);
        sSoftKeyBenchSurface::LinkUntilIdle();
        state.ResumeTiming();
        // Replays the commands in their recorded order, each with its own two-way setting, and
        // then waits with the same function as the measured benchmark, so the polling cost is
        // alike on both sides.
        for (const auto& c : commands)
            gSystemBuilder->AddLinkCommandToList(c, c.mBidirectional != 0);
        if (!sSoftKeyBenchSurface::LinkUntilIdle())
            state.SkipWithError("builder still busy");
    }
    state.counters["links"] = double(commands.size());
}
BENCHMARK(BM_SoftKeyStatusBlockBaseline)->Unit(benchmark::kMicrosecond)->UseRealTime();

} // namespace
