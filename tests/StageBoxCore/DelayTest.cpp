/*
 * Checks how a delay's amount, bypass and mute-on-change setting travel from messages to its
 * driver, and how the delay settings and the pair intermediate behave around it. Probe objects
 * send messages, the delay stores the values at once, and the driver is written later, as ticks
 * are run by hand. A recording driver turns these writes into text that the tests fetch with
 * Take(), so the tick on which a write comes out can be pinned. A new delay has a start-up write
 * of its own, which has to be ticked through and taken before a test can judge later changes.
 */
#include "KRX/StageBox/Core/Processing/Delay.h"
#include "KRX/StageBox/Core/Processing/DelayDriver.h"
#include "KRX/StageBox/Core/Processing/DelayIntermediate.h"
#include "KRX/StageBox/Core/Processing/DelaySettings.h"

#include "AudioObjectTestSupport.h"

#include <string>

namespace {

// A channel kind that writes nothing but keeps what it was told, in order.
class cRecordingDelayDriver : public cDelayDriver
{
public:
    cRecordingDelayDriver(const char* name, cNonVolatileStorageManager& storage, bool loadDefaults)
        : cDelayDriver(name, 0, 0, storage, loadDefaults)
    {
    }
    // The argument becomes part of the text, so a test pins the value as well as the call: a gain
    // of -16384 is kept as "mute -16384".
    void MuteDelay(SWORD gain) override { mCalls.push_back("mute " + std::to_string(gain)); }
    void UnMuteDelay() override { mCalls.push_back("unmute"); }
    void SetDelay(UWORD samples) override { mCalls.push_back("delay " + std::to_string(samples)); }
    // Hands over the calls made since the last Take() and forgets them. An empty result therefore
    // means that nothing was written in between, which is how the tests prove a quiet tick.
    std::vector<std::string> Take()
    {
        std::vector<std::string> out;
        // Swapping with the fresh, empty vector empties mCalls in the same step; a plain copy
        // would show old calls again in the next Take().
        out.swap(mCalls);
        return out;
    }
    std::vector<std::string> mCalls;
};

using tCalls = std::vector<std::string>;

class DelayTest : public cProcessingTest
{
protected:
    // Builds a driver on the fixture's storage and returns the delay that the driver holds. The
    // name is also the one other objects link to, so a pair needs two different names.
    cDelay* Make(const char* name = "Delay, Input Channel 01", bool loadDefaults = false)
    {
        mDriver = Own(std::make_unique<cRecordingDelayDriver>(name, *mStorage, loadDefaults));
        return mDriver->GetDelay();
    }
    // The driver of the latest Make(), not owned here. A second Make() replaces it, and after
    // mOwned.clear() it must not be used until Make() has run again.
    cRecordingDelayDriver* mDriver = nullptr;
};

} // namespace

// Building the delay and the first tick write nothing. The second tick brings the stored amount
// and the unmute together, and three more ticks stay quiet because a value is written once, not
// repeated.
TEST_F(DelayTest, TheStoredDelayReachesTheDriverOnTheSecondTick)
{
    cDelay* delay = Make();
    EXPECT_EQ(delay->GetNumberOfParameters(), 3);
    EXPECT_EQ(delay->GetDelay(), 0);
    EXPECT_TRUE(mDriver->Take().empty());
    Tick();
    EXPECT_TRUE(mDriver->Take().empty());
    Tick();
    EXPECT_EQ(mDriver->Take(), (tCalls{"delay 0", "unmute"}));
    Tick(3);
    EXPECT_TRUE(mDriver->Take().empty());
}

// With mute on change set, the first tick after a change mutes, the next two are silent, and the
// fourth writes the new amount and then unmutes. The amount has to come before the unmute, or the
// jump would be heard.
TEST_F(DelayTest, MutedChangeMutesForThreeTicksThenAppliesAndUnmutes)
{
    cDelay* delay = Make();
    cProbeNetObject* ui = Probe("UI", 3);
    // Lets the start-up write of the second tick pass and drops it, so that the next Take() shows
    // the change alone.
    Tick(2);
    mDriver->Take();

    Send(ui, delay, M_DELAY_MUTE_ON_CHANGE, {1});
    Send(ui, delay, M_DELAY_AMOUNT, Word(480));
    Tick();
    EXPECT_EQ(mDriver->Take(), (tCalls{"mute -16384"}));
    Tick(2);
    EXPECT_TRUE(mDriver->Take().empty());
    Tick();
    EXPECT_EQ(mDriver->Take(), (tCalls{"delay 480", "unmute"}));

    // Another change while muted starts the count again and mutes again.
    Send(ui, delay, M_DELAY_AMOUNT, Word(960));
    // The first of these ticks mutes for 960 and the second is silent. The change to 100 then
    // starts over: one tick mutes again, two are silent, and the next one writes. The 960 never
    // reaches the driver.
    Tick(2);
    Send(ui, delay, M_DELAY_AMOUNT, Word(100));
    Tick();
    Tick(2);
    EXPECT_EQ(mDriver->Take(), (tCalls{"mute -16384", "mute -16384"}));
    Tick();
    EXPECT_EQ(mDriver->Take(), (tCalls{"delay 100", "unmute"}));
}

// Without mute on change the driver gets no mute call, and the new amount is written on the second
// tick after the message. Bypass takes the same road.
TEST_F(DelayTest, UnmutedChangeAppliesOnTheSecondTickAndBypassWritesZero)
{
    cDelay* delay = Make();
    cProbeNetObject* ui = Probe("UI", 3);
    cProbeNetObject* screen = Probe("Screen", 3);
    Listen(delay->GetObjectName(), screen, M_DELAY_AMOUNT, 3);
    Tick(2);
    mDriver->Take();

    Send(ui, delay, M_DELAY_AMOUNT, Word(480));
    Tick();
    EXPECT_TRUE(mDriver->Take().empty());
    Tick();
    EXPECT_EQ(mDriver->Take(), (tCalls{"delay 480", "unmute"}));

    // Bypass sends 0 to the driver but leaves the stored 480 alone, which is why releasing it can
    // bring 480 back without a new amount message.
    Send(ui, delay, M_DELAY_BYPASS, {1});
    Tick(2);
    EXPECT_EQ(mDriver->Take(), (tCalls{"delay 0", "unmute"}));
    EXPECT_EQ(delay->GetDelay(), 480);
    Send(ui, delay, M_DELAY_BYPASS, {0});
    Tick(2);
    EXPECT_EQ(mDriver->Take(), (tCalls{"delay 480", "unmute"}));

    // Repeating a value changes nothing but is still passed on.
    Send(ui, delay, M_DELAY_AMOUNT, Word(480));
    Tick(3);
    EXPECT_TRUE(mDriver->Take().empty());
    // The four are the amount 480, bypass on, bypass off and the repeated 480. The repeat is
    // passed on although the driver saw nothing of it.
    EXPECT_EQ(Params(screen).size(), 4u);
}

TEST_F(DelayTest, StatusVersionsZeroAndOneAreAcceptedAndARepeatIsReportedButNotApplied)
{
    cDelay* delay = Make();
    cProbeNetObject* screen = Probe("Screen", 3);
    cProbeNetObject* scene = Probe("Scene", 0);
    Listen(delay->GetObjectName(), screen, M_DELAY_AMOUNT, 3);
    Tick(2);
    mDriver->Take();

    // The bytes are the version, the amount with its high byte first, and the bypass: 0x01, 0x00
    // gives 256.
    Send(scene, delay, M_ALL_SET_CURRENT_STORE, {0, 0x01, 0x00, 0});
    EXPECT_EQ(delay->GetDelay(), 256);
    // Both values are reported, the delay first.
    ASSERT_EQ(Params(screen).size(), 2u);
    EXPECT_EQ(Params(screen)[0].mMethod, M_DELAY_AMOUNT);
    EXPECT_EQ(cProbeNetObject::Bytes(Params(screen)[0]), Word(256));
    EXPECT_EQ(Params(screen)[1].mMethod, M_DELAY_BYPASS);
    EXPECT_EQ(cProbeNetObject::Bytes(Params(screen)[1]), tBytes{0});
    Tick(2);
    EXPECT_EQ(mDriver->Take(), (tCalls{"delay 256", "unmute"}));

    // A repeat is reported again but changes nothing on the hardware.
    screen->ClearReceived();
    // Same values under version 1 instead of 0, so the version byte alone does not count as a
    // change.
    Send(scene, delay, M_ALL_SET_CURRENT_STORE, {1, 0x01, 0x00, 0});
    EXPECT_EQ(Params(screen).size(), 2u);
    Tick(3);
    EXPECT_TRUE(mDriver->Take().empty());

    ExpectError("Invalid version number");
    // Both refused messages carry 0x02 as the high byte of the amount. Had either been taken, even
    // in part, the delay would no longer be 256.
    Send(scene, delay, M_ALL_SET_CURRENT_STORE, {2, 0x02, 0x00, 1});
    ExpectError("Message too short");
    Send(scene, delay, M_ALL_SET_CURRENT_STORE, {1, 0x02});
    EXPECT_EQ(delay->GetDelay(), 256);
    EXPECT_FALSE(delay->GetBypass());

    Send(scene, delay, M_ALL_GET_CURRENT_STORE, {});
    EXPECT_EQ(cProbeNetObject::Bytes(scene->ReceivedWithMethod(M_REPLY_OK).at(0)), (tBytes{1, 0x01, 0x00, 0}));

    // With the recall filter on, the "if not safed" form is ignored: its 0x0010 would have set 16,
    // but 256 stays.
    delay->SetRecallFilter(true);
    Send(scene, delay, M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, {1, 0x00, 0x10, 1});
    EXPECT_EQ(delay->GetDelay(), 256);
}

TEST_F(DelayTest, MuteOnChangeIsNotKeptAcrossARestartButTheDelayIs)
{
    cDelay* delay = Make();
    cProbeNetObject* ui = Probe("UI", 3);
    Send(ui, delay, M_DELAY_MUTE_ON_CHANGE, {1});
    Send(ui, delay, M_DELAY_AMOUNT, Word(1234));
    // The delay and its driver work on the storage, so they are destroyed before it is opened
    // again. The old pointers are dead from here until Make() builds new objects on the stored
    // data.
    mOwned.clear();
    OpenStorage();
    delay = Make();
    EXPECT_EQ(delay->GetDelay(), 1234);
    EXPECT_FALSE(delay->GetMuteOnChange());
    // The restored amount takes the usual start-up route, on the second tick and without a mute
    // before it.
    Tick(2);
    EXPECT_EQ(mDriver->Take(), (tCalls{"delay 1234", "unmute"}));

    mDriver->Reset();
    EXPECT_EQ(delay->GetDelay(), 0);
}

TEST_F(DelayTest, IntermediateDrivesBothDelaysOfAPair)
{
    cDelay* left = Make("Delay, Input Channel 01");
    // Keeps the first driver's pointer, since the next Make() overwrites mDriver.
    auto* leftDriver = mDriver;
    cDelay* right = Make("Delay, Input Channel 02");
    auto* intermediate = Own(std::make_unique<cDelayIntermediate>("Delay, Input Channel 01 - Intermediate",
                                                                  "Delay, Input Channel 01",
                                                                  "Delay, Input Channel 02"));
    // The intermediate knows its delays by name, so the links have to be made before a message to
    // it can reach them.
    LinkAll();
    cProbeNetObject* ui = Probe("UI", 3);
    Send(ui, intermediate, M_DELAY_AMOUNT, Word(77));
    EXPECT_EQ(left->GetDelay(), 77);
    EXPECT_EQ(right->GetDelay(), 77);
    // Sent to the left delay and not to the intermediate: the bypass still crosses over to the
    // right one.
    Send(ui, left, M_DELAY_BYPASS, {1});
    EXPECT_TRUE(right->GetBypass());
    (void)leftDriver;
}

TEST_F(DelayTest, DelaySettingsKeepUnitsAndTemperature)
{
    auto* settings = Own(std::make_unique<cDelaySettings>(*mStorage));
    EXPECT_STREQ(settings->GetObjectName(), "Delay Settings");
    EXPECT_EQ(settings->GetTemperature(), 0x9400);
    EXPECT_EQ(settings->GetMixUnits(), eDelayUnitsMilliseconds);

    cProbeNetObject* screen = Probe("Screen", 7);
    cProbeNetObject* scene = Probe("Scene", 0);
    Listen("Delay Settings", screen, M_DELAY_SETTINGS_INPUT_UNITS, 7);
    // The first byte is the version and the second the input units, where 3 stands for samples.
    // The last two are the temperature, high byte first: 0x95, 0x00 gives 0x9500.
    Send(scene, settings, M_ALL_SET_CURRENT_STORE, {1, 3, 1, 1, 0, 2, 1, 0x95, 0x00});
    EXPECT_EQ(settings->GetInputUnits(), eDelayUnitsSamples);
    EXPECT_TRUE(settings->GetPFLMuteOnDelayChange());
    EXPECT_EQ(settings->GetTemperature(), 0x9500);
    // Every value is reported, changed or not, in method order.
    ASSERT_EQ(Params(screen).size(), 7u);
    // The seven methods are numbered in a row from the input units, so the index gives the method
    // expected at each place.
    for (size_t i = 0; i < 7; ++i)
        EXPECT_EQ(Params(screen)[i].mMethod, M_DELAY_SETTINGS_INPUT_UNITS + i);

    screen->ClearReceived();
    Send(scene, settings, M_ALL_GET_CURRENT_STORE, {});
    const tBytes status = cProbeNetObject::Bytes(scene->ReceivedWithMethod(M_REPLY_OK).at(0));
    EXPECT_EQ(status, (tBytes{1, 3, 1, 1, 0, 2, 1, 0x95, 0x00}));
    // The settings' own answer is fed back unchanged. No recall filter is set here, so it is
    // accepted and reports seven values again, counted from the clearing above.
    Send(scene, settings, M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, status);
    EXPECT_EQ(Params(screen).size(), 7u);

    // Units outside the four kinds are refused; the stored ones stay.
    ExpectError("Delay units 7 out of range in \"Delay Settings\"");
    Send(scene, settings, M_ALL_SET_CURRENT_STORE, {1, 7, 1, 1, 0, 2, 1, 0x95, 0x00});
    EXPECT_EQ(settings->GetInputUnits(), eDelayUnitsSamples);

    ExpectError("Mismatched version numbers");
    // The zeros are valid units, so the version is what gets this message refused.
    Send(scene, settings, M_ALL_SET_CURRENT_STORE, {2, 0, 0, 0, 0, 0, 0, 0, 0});
    EXPECT_EQ(settings->GetInputUnits(), eDelayUnitsSamples);

    // A damaged units word is brought back into the list on the next start.
    mOwned.clear();
    OpenStorage();
    // The damage has to go into the reopened image before the settings are built, because they
    // check the stored words as they start.
    ULONG* inputUnits = reinterpret_cast<ULONG*>(mStorage->GetStartAddress() + 8);
    *inputUnits = 9;
    ExpectError("Stored delay units out of range = 9");
    settings = Own(std::make_unique<cDelaySettings>(*mStorage));
    // The damaged word falls back to milliseconds, while the mix units keep the metres stored
    // earlier: one bad word does not reset its neighbours.
    EXPECT_EQ(settings->GetInputUnits(), eDelayUnitsMilliseconds);
    EXPECT_EQ(settings->GetMixUnits(), eDelayUnitsMetres);
}

TEST_F(DelayTest, DefaultsReportBypassThenDelayAndApplyOnTheTick)
{
    cDelay* delay = Make();
    cProbeNetObject* ui = Probe("UI", 3);
    cProbeNetObject* screen = Probe("Screen", 3);
    Listen(delay->GetObjectName(), screen, M_DELAY_AMOUNT, 3);
    Send(ui, delay, M_DELAY_AMOUNT, Word(300));
    Send(ui, delay, M_DELAY_BYPASS, {1});
    Tick(2);
    mDriver->Take();
    screen->ClearReceived();

    // Loading defaults reports the bypass first and the amount second, the reverse of the order a
    // status uses.
    Send(ui, delay, M_ALL_COPY_DEFAULT_TO_CURRENT_STORE, {});
    const auto params = Params(screen);
    ASSERT_EQ(params.size(), 2u);
    EXPECT_EQ(params[0].mMethod, M_DELAY_BYPASS);
    EXPECT_EQ(cProbeNetObject::Bytes(params[0]), tBytes{0});
    EXPECT_EQ(params[1].mMethod, M_DELAY_AMOUNT);
    EXPECT_EQ(cProbeNetObject::Bytes(params[1]), Word(0));
    EXPECT_TRUE(mDriver->Take().empty()) << "nothing is written on receipt";
    Tick(2);
    EXPECT_EQ(mDriver->Take(), (tCalls{"delay 0", "unmute"}));

    // Set from code: stored and applied; only the informing variants tell the others.
    screen->ClearReceived();
    // Amount and bypass are both set before the ticks, so they end in one write. The bypass wins
    // with 0, and the 50 stays stored for its release.
    delay->SetDelay(50);
    EXPECT_TRUE(Params(screen).empty());
    delay->SetBypassAndInformOthers(true);
    Pump();
    ASSERT_EQ(Params(screen).size(), 1u);
    EXPECT_EQ(Params(screen)[0].mMethod, M_DELAY_BYPASS);
    Tick(2);
    EXPECT_EQ(mDriver->Take(), (tCalls{"delay 0", "unmute"}));
    EXPECT_EQ(delay->GetDelay(), 50);
}

TEST_F(DelayTest, ParametersCutShortAreRefusedAndNothingChanges)
{
    cDelay* delay = Make();
    auto* settings = Own(std::make_unique<cDelaySettings>(*mStorage));
    cProbeNetObject* ui = Probe("UI", 7);
    cProbeNetObject* screen = Probe("Screen", 7);
    Listen(delay->GetObjectName(), screen, M_DELAY_AMOUNT, 3);
    Listen("Delay Settings", screen, M_DELAY_SETTINGS_INPUT_UNITS, 7);
    Send(ui, delay, M_DELAY_AMOUNT, Word(480));
    // Brings the delay to rest at 480, a value that differs from the default, so that both a wrong
    // amount and a reset would show below.
    Tick(2);
    mDriver->Take();
    screen->ClearReceived();

    AllowError("Message too short");
    Send(ui, delay, M_DELAY_AMOUNT, {0x01});
    Send(ui, delay, M_DELAY_BYPASS, {});
    Send(ui, delay, M_DELAY_MUTE_ON_CHANGE, {});
    Send(ui, settings, M_DELAY_SETTINGS_TEMPERATURE, {0x95});
    Send(ui, settings, M_DELAY_SETTINGS_MIX_UNITS, {});
    Send(ui, settings, M_DELAY_SETTINGS_MIX_MUTE_ON_DELAY_CHANGE, {});
    // A muted change needs four ticks to come out, so five are enough to show a write that should
    // not be there.
    Tick(5);
    // AllowError accepts the message however often it comes; the count ties one error to each of
    // the six short messages above.
    EXPECT_EQ(ErrorCount("Message too short"), 6);
    EXPECT_EQ(delay->GetDelay(), 480);
    EXPECT_FALSE(delay->GetBypass());
    EXPECT_FALSE(delay->GetMuteOnChange());
    EXPECT_EQ(settings->GetTemperature(), 0x9400);
    EXPECT_EQ(settings->GetMixUnits(), eDelayUnitsMilliseconds);
    EXPECT_FALSE(settings->GetMixMuteOnDelayChange());
    EXPECT_TRUE(mDriver->Take().empty());
    EXPECT_TRUE(Params(screen).empty());
}

TEST_F(DelayTest, TheIntermediateRefusesParametersCutShort)
{
    cDelay* delay = Make("Delay, Input Channel 01");
    // The null second name makes an intermediate that drives a single delay.
    auto* intermediate = Own(std::make_unique<cDelayIntermediate>("Delay, Input Channel 01 - Intermediate",
                                                                  "Delay, Input Channel 01", nullptr));
    LinkAll();
    cProbeNetObject* ui = Probe("UI", 2);
    // A pair gives a method and the number of bytes it needs: two for the amount, one for the
    // bypass.
    ExpectRefusedWhenShort(ui, intermediate, {{M_DELAY_AMOUNT, 2}, {M_DELAY_BYPASS, 1}});
    Tick(5);
    EXPECT_EQ(delay->GetDelay(), 0);
    EXPECT_FALSE(delay->GetBypass());
}
