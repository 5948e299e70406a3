// The simulated remote controller. First one LCD screen's 13 parameter
// messages delivered through a simulated screen's object and its driver
// (values kept under the driver's lock, texts read as UTF-8, each change
// announced, nothing bound), against the same messages to the same screen
// object with a driver that only stores what it is given, in the same run.
// Then one frame of a Lumo8 simulator linked to the rack's first Lumo8
// manager after all eight screens got new texts and values, against the same
// frame with nothing changed.
#include "BenchNullEventLogger.h"
#include "MixRackBenchSupport.h"
#include "KRX/KRXCommon/IPController/LCDScreenDriverBase.h"
#include "KRX/KRXQtGUIComponents/IPController/Sim/IPCtlrSimChannelStripBackend.h"
#include "KRX/KRXQtGUIComponents/IPController/Sim/IPCtlrSimWidget.h"
#include "KRX/KRXQtGUIComponents/IPController/Sim/QtSignalSlotLCDScreenDriver.h"
#include "KRX/KRXQtGUIComponents/ProjectResources.h"
#include "KRX/StageBox/Core/NolbaBox.h"
#include "KRXQtGUIComponents/IPCtlrSimLinks.h"
#include "QZNet/Core/QZNetMessage.h"
#include "QZNet/Core/QZNetMethods.h"
#include "QZNet/Core/RegistryRouter.h"
#include "QZNet/Core/Syscall.h"
#include "QZNet/Core/SystemBuilder.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QImage>

#include <climits>
#include <cstring>
#include <memory>
#include <vector>

namespace IPCtlrSimBenchFile {

// The baseline's driver: keeps each value as it comes, texts copied whole.
class cStoringScreenDriver : public cLCDScreenDriverBase
{
public:
    // The values land in small arrays indexed by widget position, with no lock, no comparison with
    // the old value and no announcement, so this driver costs little beyond the delivery itself.
    explicit cStoringScreenDriver(const char* name) : cLCDScreenDriverBase(name, true) {}
    // Done in this destructor's body, while the setters and the arrays they write to still exist.
    ~cStoringScreenDriver() override { DestroyAudioObject(); }

    void SetBorderColour(eIPCtlrLCDBacklightColours c) override { mColours[0] = c; }
    void SetMixSendColour(eIPCtlrLCDBacklightColours c) override { mColours[1] = c; }
    void SetNorthWidgetType(eLCDNorthWidgetType t) override { mTypes[0] = t; }
    // Both images are folded into one sum, which uses both arguments but can't be split into off
    // and on again.
    void SetNorthButtonImages(eLCDButtonImages off, eLCDButtonImages on) override { mImages[0] = off + on; }
    void SetNorthButtonText(const char* text) override { Copy(mTexts[0], text); }
    void SetNorthButtonWidgetState(bool on) override { mStates[0] = on; }
    void SetNorthTextWidgetText(const char* text) override { Copy(mTexts[1], text); }
    void SetMidAreaText1(const char* text) override { Copy(mTexts[2], text); }
    void SetMidAreaText2(const char* text) override { Copy(mTexts[3], text); }
    void SetEastWidgetType(eLCDEastWidgetType t) override { mTypes[1] = t; }
    void SetEastFaderWidgetValue(UBYTE v) override { mValues[0] = v; }
    void SetEastMeterWidgetValue(UBYTE v) override { mValues[1] = v; }
    void SetSouthWidgetType(eLCDSouthWidgetType t) override { mTypes[2] = t; }
    void SetSouthButtonImages(eLCDButtonImages off, eLCDButtonImages on) override { mImages[1] = off + on; }
    void SetSouthButtonText(const char* text) override { Copy(mTexts[4], text); }
    void SetSouthButtonWidgetState(bool on) override { mStates[1] = on; }
    void SetSouthGainWidgetValue(UBYTE v) override { mValues[2] = v; }
    // The signed pan is kept as its byte pattern: -64 is stored as 192, 64 stays 64.
    void SetSouthPanWidgetValue(SBYTE v) override { mValues[3] = UBYTE(v); }
    void SetSouthTextWidgetText(const char* text) override { Copy(mTexts[5], text); }

    // Public so that the benchmark can read a text back after the run. Slot 2 is the first mid
    // area text.
    char mTexts[6][16] = {};

private:
    // Keeps at most 15 characters and cuts longer texts. strncpy fills the rest with zeros after a
    // short text but adds no terminator when 15 or more characters come in, so the last byte is
    // set by hand. The text must not be null.
    static void Copy(char* into, const char* text)
    {
        std::strncpy(into, text, 15);
        into[15] = 0;
    }
    ULONG mColours[2] = {};
    ULONG mTypes[3] = {};
    ULONG mImages[2] = {};
    bool mStates[2] = {};
    UBYTE mValues[4] = {};
};

// Holds the network layer up for one benchmark. Declare it before whatever registers objects, so
// that it is destroyed after them.
struct sNetwork {
    sNetwork()
    {
        // The logger is set before the network layer starts and cleared after it stops, so it
        // covers the whole of both steps.
        cEventLogger::SetInstance(&logger);
        InitialiseSyscall(cConnectionTerminatedBehaviourDelegate::eSearchAgain, true);
    }
    ~sNetwork()
    {
        gRegistryRouter->SyscallPoll();
        UninitialiseSyscall();
        // The logger is a member and dies right after this body, so the global pointer must be
        // cleared first.
        cEventLogger::SetInstance(nullptr);
    }
    cBenchNullEventLogger logger;
};

// The 13 parameters of one screen as a screen manager sends them; `round`
// changes every text and value.
std::vector<cQZNetMessage> ScreenMessages(UWORD destination, int round)
{
    // The round must not be negative, since the remainder indexes this array. Round 7 gives "Kick"
    // again.
    const char* words[] = {"Vocal", "Kick", "Snare", "Bass", "Keys", "Guitar"};
    const char* word = words[round % 6];
    // Wraps at 256: round 1 gives 37, round 2 gives 74, round 7 gives 259, kept as 3.
    const UBYTE v = UBYTE(round * 37);
    // Builds a zero-terminated text payload; the head byte is used only when asked for. With a
    // head of 0, "Kick" becomes six bytes: 0, the four letters, 0.
    auto text = [](UBYTE head, const char* body, bool withHead) {
        std::vector<UBYTE> bytes;
        if (withHead)
            bytes.push_back(head);
        for (const char* c = body; *c; ++c)
            bytes.push_back(UBYTE(*c));
        bytes.push_back(0);
        return bytes;
    };
    // The order is part of the protocol here: a payload's position becomes its method number
    // below, so inserting or moving one shifts those after it.
    std::vector<std::vector<UBYTE>> payloads = {
        {UBYTE(1 + round % 7)},
        {UBYTE(1 + (round + 3) % 7)},
        text(0, word, true),
        {UBYTE(round % 2)},
        text(0, word, false),
        text(0, round % 2 ? "-12dB" : "+3dB", false),
        {3},
        {v},
        {UBYTE(255 - v)},
        {1, 0, 2, UBYTE(round % 2), 'M', 'u', 't', 'e', 0},
        {UBYTE((round + 1) % 2)},
        {v},
        {UBYTE(SBYTE(round % 2 ? -64 : 64))},
    };
    std::vector<cQZNetMessage> messages;
    for (UWORD p = 0; p < payloads.size(); ++p) {
        cQZNetMessage message(UWORD(payloads[p].size()));
        message.mConnectionId = LOCAL_CONNECTION;
        message.mDestination = destination;
        message.mSource = INVALID_HANDLE;
        // Parameters count up from 0x1000, so the 13th payload goes to 0x100C.
        message.mMethod = UWORD(0x1000 + p);
        message.SetData(payloads[p].data(), UWORD(payloads[p].size()));
        messages.push_back(message);
    }
    return messages;
}

// Times posting and delivery only, as both message sets are built beforehand. The screen must stay
// registered under the same handle throughout, because the messages carry it.
void Deliver(benchmark::State& state, cNetObject* screen)
{
    // Two neighbouring rounds taken in turn make 12 of the 13 payloads differ from the previous
    // pass; the constant 3 is the exception. A driver that reacts only to changes thus has work in
    // each pass.
    const std::vector<cQZNetMessage> rounds[2] = {ScreenMessages(screen->GetHandle(), 1),
                                                  ScreenMessages(screen->GetHandle(), 2)};
    int round = 0;
    for (auto _ : state) {
        for (const cQZNetMessage& message : rounds[round])
            gRegistryRouter->PostLocalMessage(message);
        // INT_MAX lifts the limit on one poll. The count must be exactly 13, so a stray message
        // fails the run just as a lost one does.
        if (gRegistryRouter->SyscallPollSome(INT_MAX) != 13) {
            state.SkipWithError("the messages were not delivered");
            // SkipWithError doesn't leave the loop by itself.
            break;
        }
        round ^= 1;
    }
    // Makes the reported rate one of messages, not of passes of 13.
    state.SetItemsProcessed(state.iterations() * 13);
}

void BM_IPCtlrSimScreenMessages(benchmark::State& state)
{
    sNetwork network;
    {
        // The object has the same name as in the baseline and gets its messages by the same route,
        // so the two results differ by the driver's work.
        cQtSignalSlotLCDScreenDriver driver("Bench IP Controller LCD Screen 01");
        Deliver(state, driver.GetAudioObject());
        benchmark::DoNotOptimize(driver.MidAreaText1().size());
    }
}
BENCHMARK(BM_IPCtlrSimScreenMessages);

void BM_IPCtlrSimScreenMessages_StoringDriverBaseline(benchmark::State& state)
{
    sNetwork network;
    {
        cStoringScreenDriver driver("Bench IP Controller LCD Screen 01");
        Deliver(state, driver.GetAudioObject());
        benchmark::DoNotOptimize(driver.mTexts[2][0]);
    }
}
BENCHMARK(BM_IPCtlrSimScreenMessages_StoringDriverBaseline);

// ---------------------------------------------------------------- the linked Lumo8's frame

bool RunUntilIdle() { return MixRackBenchRunUntilIdle(true) >= 0; }

// Needs a live sNetwork, since its constructor and destructor both use the network layer.
struct sLinkedLumo8 {
    sLinkedLumo8()
    {
        InitProjectResources();
        box = std::make_unique<cNolbaBox>(&host);
        // Lets the rack settle first, so that its Lumo8 manager can be found by name below.
        RunUntilIdle();
        sim = std::make_unique<cIPCtlrSimWidget>(eIPCtlrTypeLumo8, QSize(640, 430), 1.0f, "SB Sim Lumo8 ", nullptr,
                                                 nullptr);
        // The cast is unchecked: whatever is registered under this name must be a
        // cIPCtlrManagerBase.
        if (auto* manager = static_cast<cIPCtlrManagerBase*>(gRegistryRouter->FindObjectByName("StageBox Lumo8 Manager 01")))
            IPCtlrSimLinks::QueueLinks(*sim, *manager, 0);
        linked = RunUntilIdle();
        // Handling one event can post others, so a single pass might leave work over for the first
        // timed frame.
        for (int pass = 0; pass < 50; ++pass)
            QCoreApplication::processEvents();
    }
    ~sLinkedLumo8()
    {
        // The simulator is linked to a manager in the rack, so it goes before the rack does.
        sim.reset();
        box->DestroyTCPMIDIServerThread();
        box.reset();
    }
    void Frame(benchmark::State& state, bool change)
    {
        // The conditions are tried in order, so nothing is grabbed without a root object. This
        // grab also draws a first frame outside the timing.
        if (!linked || !sim->rootObject() || sim->grabFramebuffer().isNull()) {
            state.SkipWithError("the simulator was not linked and drawn");
            return;
        }
        std::vector<cNetObject*> screens;
        for (int s = 0; s < 8; ++s)
            screens.push_back(sim->GetChannelStrip(s)->GetLCDScreenDriver()->GetAudioObject());
        int round = 0;
        for (auto _ : state) {
            if (change) {
                // Adding the screen number gives neighbouring screens different contents: in round
                // 0 screen 0 shows "Vocal" and screen 1 "Kick". That is 8 times 13, or 104
                // messages a frame, and building them is inside the timed part, unlike in Deliver.
                for (int s = 0; s < 8; ++s)
                    for (const cQZNetMessage& message : ScreenMessages(screens[s]->GetHandle(), round + s))
                        gRegistryRouter->PostLocalMessage(message);
                // Delivery comes before the grab, so the frame is drawn with the new values.
                gRegistryRouter->SyscallPollSome(INT_MAX);
                ++round;
            }
            const QImage frame = sim->grabFramebuffer();
            benchmark::DoNotOptimize(frame.constBits());
        }
        state.SetItemsProcessed(state.iterations());
    }

    // The host is declared before the rack, which is given its address, and so outlives it.
    cMixRackBenchHost host;
    std::unique_ptr<cNolbaBox> box;
    std::unique_ptr<cIPCtlrSimWidget> sim;
    bool linked = false;
};

void BM_IPCtlrSimLumo8Frame_ScreensChanged(benchmark::State& state)
{
    sNetwork network;
    sLinkedLumo8 lumo8;
    lumo8.Frame(state, true);
}
// Wall clock time also counts waiting and work done on other threads, which CPU time of this
// thread would miss.
BENCHMARK(BM_IPCtlrSimLumo8Frame_ScreensChanged)->Unit(benchmark::kMillisecond)->UseRealTime();

// Same set-up and same grab with nothing posted, so the difference between the two is the cost of
// the messages and of redrawing what they changed.
void BM_IPCtlrSimLumo8Frame_UnchangedBaseline(benchmark::State& state)
{
    sNetwork network;
    sLinkedLumo8 lumo8;
    lumo8.Frame(state, false);
}
BENCHMARK(BM_IPCtlrSimLumo8Frame_UnchangedBaseline)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace IPCtlrSimBenchFile
