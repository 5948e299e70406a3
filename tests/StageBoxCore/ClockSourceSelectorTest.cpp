/*
 * Sends clock source messages to a selector and checks what its driver does in response: the
 * levels written to three port pins, the PLL polls, the internal-clock flag and the reports to a
 * listening object. The driver owns the path under test, and its output lands as frames in mSink,
 * which the helpers filter by driver id. The tests call mSink.Clear() before a step whose frames
 * they compare. Polling takes a fixed order: a kicker tick, then USBSetup(), then USBReturn(). The
 * stored choice is tested by rebuilding the driver on reopened storage.
 */
#include "KRX/StageBox/Core/Clock/ClockSourceSelector.h"
#include "KRX/StageBox/Core/Clock/ClockSourceSelectorDriver.h"
#include "KRX/StageBox/Core/Clock/PLLStatusDriver.h"
#include "QZNet/Core/SwitchObject.h"

#include "AudioObjectTestSupport.h"

namespace {

class ClockSourceSelectorTest : public cProcessingTest
{
protected:
    // Ownership goes to Own(), and the raw pointer is kept for use within the test. Construction
    // already writes the pins, so Pins() has content before any message is sent.
    cClockSourceSelectorDriver* Make()
    {
        mDriver = Own(std::make_unique<cClockSourceSelectorDriver>(mManager.get(), *mStorage));
        return mDriver;
    }
    // Port pins written since the last call, as (pin, level).
    std::vector<std::pair<int, int>> Pins()
    {
        // Bytes 3 and 4 of a port pin frame carry the pin and its level. Frames stay in write
        // order, so comparisons also check the order of the writes.
        std::vector<std::pair<int, int>> out;
        for (const auto& f : mSink.Frames())
            if (f.mDriverId == cUSBManager::kPortPinDriverId)
                out.push_back({f.mBytes[3], f.mBytes[4]});
        return out;
    }
    std::vector<std::vector<UBYTE>> DriverFrames()
    {
        std::vector<std::vector<UBYTE>> out;
        for (const auto& f : mSink.Frames())
            if (f.mDriverId == cClockSourceSelectorDriver::kDriverId)
                out.push_back(f.mBytes);
        return out;
    }
    cClockSourceSelectorDriver* mDriver = nullptr;
};

using tPins = std::vector<std::pair<int, int>>;

// Expects one write each to pins 88, 89 and 90, in that order. A missing, repeated or reordered
// write fails the comparison.
tPins PinSet(int a, int b, int c)
{
    return {{88, a}, {89, b}, {90, c}};
}

} // namespace

TEST_F(ClockSourceSelectorTest, EverySourceSetsItsThreePinsAndTheClockKind)
{
    cClockSourceSelectorDriver* driver = Make();
    cClockSourceSelector* selector = driver->GetSelector();
    EXPECT_STREQ(selector->GetObjectName(), "Audio Clock Source");
    EXPECT_EQ(selector->GetNumberOfParameters(), 1);
    EXPECT_EQ(Pins(), PinSet(0, 0, 0)) << "a fresh image runs on the internal clock";
    EXPECT_TRUE(driver->IsInternalClock());
    EXPECT_EQ(driver->GetPLLStatus(), 3u);

    struct sCase {
        UBYTE source;
        int sync;
        tPins pins;
        bool internal;
    };
    // Several sources share one pin pattern, and source 1 has the same 0, 0, 0 as source 0 without
    // being internal, so the internal flag has to be checked separately from the pins. The sync
    // number is not the source number either: source 4 gives 5, while sources 9 to 13 all give 4.
    const std::vector<sCase> cases = {
        {0, 0, PinSet(0, 0, 0), true},   {1, 1, PinSet(0, 0, 0), false},  {2, 2, PinSet(1, 0, 0), false},
        {3, 3, PinSet(0, 1, 0), false},  {4, 5, PinSet(0, 0, 1), false},  {5, 6, PinSet(0, 0, 1), false},
        {6, 7, PinSet(0, 0, 1), false},  {7, 8, PinSet(0, 0, 1), false},  {8, 9, PinSet(1, 0, 1), false},
        {9, 4, PinSet(1, 1, 0), false},  {10, 4, PinSet(1, 1, 0), false}, {11, 4, PinSet(1, 1, 0), false},
        {12, 4, PinSet(1, 1, 0), false}, {13, 4, PinSet(1, 1, 0), false},
    };
    cProbeNetObject* ui = Probe("UI", 1);
    cProbeNetObject* screen = Probe("Screen", 1);
    Listen("Audio Clock Source", screen, 0x1000, 1);
    for (const sCase& c : cases) {
        mSink.Clear();
        EXPECT_EQ(cClockSourceSelectorDriver::GetStageBoxClockSourceFromeClockSource(eClockSource(c.source)), c.sync);
        Send(ui, selector, M_CLOCK_SOURCE, {c.source});
        EXPECT_EQ(selector->GetClockSource(), c.source);
        EXPECT_EQ(Pins(), c.pins) << int(c.source);
        EXPECT_EQ(driver->IsInternalClock(), c.internal) << int(c.source);
        EXPECT_TRUE(driver->IsConfigurationChanged());
    }
    // One report per message, including the first case, which sends source 0 while 0 is already
    // set. M_CLOCK_SOURCE is therefore not filtered for changes, unlike the store message tested
    // further down.
    EXPECT_EQ(Params(screen).size(), cases.size());
}

TEST_F(ClockSourceSelectorTest, AnExternalClockIsPolledForItsPLLOnEveryKick)
{
    cClockSourceSelectorDriver* driver = Make();
    cProbeNetObject* ui = Probe("UI", 1);
    EXPECT_TRUE(driver->USBSetup()) << "the start-up configuration asks for a cycle";
    // The first USBSetup() used up the start-up request, so a second call without a new reason
    // returns false.
    EXPECT_FALSE(driver->USBSetup());
    mManager->KickerTick();
    EXPECT_FALSE(driver->USBSetup()) << "the internal clock needs no poll";
    EXPECT_TRUE(DriverFrames().empty());

    // Choosing an external source requests a configuration cycle by itself, without a kicker tick.
    // That cycle is separate from the PLL poll, which still waits for the next tick.
    Send(ui, driver->GetSelector(), M_CLOCK_SOURCE, {eClockZv3});
    EXPECT_TRUE(driver->USBSetup());
    driver->USBReturn();
    EXPECT_TRUE(DriverFrames().empty()) << "a configuration cycle sends nothing";
    EXPECT_FALSE(driver->USBSetup()) << "no kick yet";

    mManager->KickerTick();
    // The answer is queued before the cycle runs, because USBReturn() takes it up as the new PLL
    // status.
    mSink.InjectRead(cClockSourceSelectorDriver::kDriverId, {3});
    EXPECT_TRUE(driver->USBSetup());
    driver->USBReturn();
    EXPECT_EQ(DriverFrames(), (std::vector<std::vector<UBYTE>>{{0x00, 0x03, 0x0E}}));
    EXPECT_EQ(driver->GetPLLStatus(), 3u);
    // Cleared first because GetPLLLocked() does more than read: with status 3 it returns true and
    // also writes level 1 to pin 32.
    mSink.Clear();
    EXPECT_TRUE(driver->GetPLLLocked());
    EXPECT_EQ(Pins(), (tPins{{32, 1}}));

    mManager->KickerTick();
    mSink.InjectRead(cClockSourceSelectorDriver::kDriverId, {1});
    EXPECT_TRUE(driver->USBSetup());
    driver->USBReturn();
    EXPECT_EQ(driver->GetPLLStatus(), 1u);
    EXPECT_FALSE(driver->GetPLLLocked());

    // Without an answer the last status stands.
    mManager->KickerTick();
    EXPECT_TRUE(driver->USBSetup());
    driver->USBReturn();
    EXPECT_EQ(driver->GetPLLStatus(), 1u);
    EXPECT_EQ(mSink.PendingReads(), 0);
    // The switch is only what it was told.
    EXPECT_EQ(driver->GetPLLStatusDriver()->ReadSwitch(), 1);
}

TEST_F(ClockSourceSelectorTest, AnInvalidSourceIsStoredButTheBoardRunsInternally)
{
    cClockSourceSelectorDriver* driver = Make();
    cProbeNetObject* ui = Probe("UI", 1);
    // Another source is chosen first, so that the internal pins seen afterwards come from the
    // invalid message and not from start-up.
    Send(ui, driver->GetSelector(), M_CLOCK_SOURCE, {eClockZv1});
    mSink.Clear();
    ExpectError("Invalid eClockSource");
    // 14 is one past the last source in the table above. The selector keeps the number, while the
    // driver falls back to the state of source 0, including PLL status 3.
    Send(ui, driver->GetSelector(), M_CLOCK_SOURCE, {14});
    EXPECT_EQ(driver->GetSelector()->GetClockSource(), 14u);
    EXPECT_EQ(Pins(), PinSet(0, 0, 0));
    EXPECT_TRUE(driver->IsInternalClock());
    EXPECT_EQ(driver->GetPLLStatus(), 3u);
}

TEST_F(ClockSourceSelectorTest, StatusAppliesOnlyAChangeAndRefusesOtherVersions)
{
    cClockSourceSelectorDriver* driver = Make();
    cClockSourceSelector* selector = driver->GetSelector();
    cProbeNetObject* show = Probe("Show", 1);
    cProbeNetObject* screen = Probe("Screen", 1);
    Listen("Audio Clock Source", screen, 0x1000, 1);
    mSink.Clear();

    // The block is a version byte followed by the source. Source 0 is already current, so neither
    // a report nor a pin write may follow.
    Send(show, selector, M_ALL_SET_CURRENT_STORE, {1, 0});
    EXPECT_TRUE(Params(screen).empty());
    EXPECT_TRUE(Pins().empty());
    Send(show, selector, M_ALL_SET_CURRENT_STORE, {1, 9});
    EXPECT_EQ(selector->GetClockSource(), 9u);
    EXPECT_EQ(Pins(), PinSet(1, 1, 0));
    ASSERT_EQ(Params(screen).size(), 1u);
    EXPECT_EQ(cProbeNetObject::Bytes(Params(screen)[0]), (tBytes{9}));

    Send(show, selector, M_ALL_GET_CURRENT_STORE, {});
    EXPECT_EQ(cProbeNetObject::Bytes(show->ReceivedWithMethod(M_REPLY_OK).at(0)), (tBytes{1, 9}));

    ExpectError("cClockSourceSelector - Mismatch version numbers");
    ExpectError("Message too short");
    ExpectError("Unknown Method: 14");
    ExpectError("Unknown Method: 12");
    // Wrong version, missing source byte and two methods the selector does not handle. Had either
    // block carrying source 3 been applied, the final check for 9 would fail.
    Send(show, selector, M_ALL_SET_CURRENT_STORE, {2, 3});
    Send(show, selector, M_ALL_SET_CURRENT_STORE, {1});
    Send(show, selector, M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, {1, 3});
    Send(show, selector, M_ALL_COPY_DEFAULT_TO_CURRENT_STORE, {});
    EXPECT_EQ(selector->GetClockSource(), 9u);
}

TEST_F(ClockSourceSelectorTest, TheChoiceSurvivesARestartAndADamagedBlockIsInternal)
{
    // Held locally instead of through Make(), because the test must destroy the driver before it
    // reopens the storage that the driver was built on.
    auto driver = std::make_unique<cClockSourceSelectorDriver>(mManager.get(), *mStorage);
    cProbeNetObject* ui = Probe("UI", 1);
    Send(ui, driver->GetSelector(), M_CLOCK_SOURCE, {eClockMixRackExtBNC});
    driver.reset();
    OpenStorage();
    mSink.Clear();
    driver = std::make_unique<cClockSourceSelectorDriver>(mManager.get(), *mStorage);
    EXPECT_EQ(driver->GetSelector()->GetClockSource(), 8u);
    EXPECT_EQ(Pins(), PinSet(1, 0, 1));
    EXPECT_STREQ(driver->GetPLLStatusDriver()->GetSwitchObject()->GetObjectName(), "PLL Locked Source");

    driver.reset();
    // XOR with 1 changes the first stored byte whatever its value, so the block is damaged for
    // certain. The next driver then starts with source 0 and not the saved 8.
    mStorage->GetStartAddress()[0] ^= 1;
    OpenStorage();
    driver = std::make_unique<cClockSourceSelectorDriver>(mManager.get(), *mStorage);
    EXPECT_EQ(driver->GetSelector()->GetClockSource(), 0u);
    driver.reset();
}
