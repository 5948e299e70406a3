// The screen-select key manager: presses become screen-select states on the
// interface's thread, the current state's LED is lit, a second press goes
// back, a one-second Setup Surface hold opens the brightness page, and link
// requests are answered with the current state.
#include "KRX/TouchScreen/Core/TFTSwitchRotaryManager.h"
#include "QZNet/Core/ParameterLinkingCommand.h"
#include "QZNet/Core/QZNetMethods.h"
#include "QZNet/Core/Syscall.h"
#include "QZNet/Core/SystemBuilder.h"
#include "support/ProbeNetObject.h"
#include "support/QZTestFixture.h"

#include <QSignalSpy>

#include <memory>
#include <string>
#include <vector>

namespace {

// Keys reach the manager as messages from the probe, which also subscribes to the LEDs and the
// deselect parameter and so sees what the manager sends. Each test makes the manager with the
// screen type it needs.
class TFTSwitchRotaryManagerTest : public cQZNetTest
{
protected:
    void SetUp() override
    {
        cQZNetTest::SetUp();
        mProbe = std::make_unique<cProbeNetObject>("Probe", 32);
    }
    // The manager goes first, because its destructor can still send an LED message that the probe
    // is there to take.
    void DestroyObjects() override
    {
        mManager.reset();
        mProbe.reset();
    }
    // A manager already in mManager has to be reset before calling this: the new one is
    // constructed before the assignment frees the old, so two objects of the same name would exist
    // at once.
    void Make(int appType)
    {
        mManager = std::make_unique<cTFTSwitchRotaryManager>(nullptr, appType);
        // The surface's objects are not here: drop the queued links.
        gSystemBuilder->AbortAllLinksAndExitbusy();
        Pump();
        // The probe watches every LED and the deselect parameter.
        for (UWORD p = cTFTSwitchRotaryManager::kFirstLEDParameter; p <= cTFTSwitchRotaryManager::kDeselectChannelParameter; ++p)
            CreateAssignmentsUtility(cTFTSwitchRotaryManager::kObjectName, p, "Probe", p, false, 0, 0);
        LinkAll();
        mProbe->ClearReceived();
    }
    void Key(eTFTSwitchStates state, bool pressed)
    {
        // There is one switch parameter per state, in state order, so the state is the offset from
        // the first. The value 1 means pressed and 0 released.
        mProbe->Send(LOCAL_CONNECTION, mManager->GetHandle(), UWORD(cTFTSwitchRotaryManager::kFirstSwitchParameter + state),
                     {UBYTE(pressed ? 1 : 0)});
        Pump();
    }
    // The LED messages since the last call, as (method, value).
    std::vector<std::pair<UWORD, int>> LEDs()
    {
        std::vector<std::pair<UWORD, int>> leds;
        for (const cQZNetMessage& m : mProbe->Received())
            if (m.mMethod >= cTFTSwitchRotaryManager::kFirstLEDParameter && m.mMethod < 0x1015)
                leds.emplace_back(m.mMethod, m.GetDataBufferUBYTE(0));
        // Everything is cleared, not just the LEDs, so a deselect message has to be read before
        // this is called.
        mProbe->ClearReceived();
        return leds;
    }

    std::unique_ptr<cProbeNetObject> mProbe;
    std::unique_ptr<cTFTSwitchRotaryManager> mManager;
};

TEST_F(TFTSwitchRotaryManagerTest, APressLightsItsKeyAndTheLitKeyPressedAgainGoesBack)
{
    struct sCase {
        int appType;
        eTFTSwitchStates secondPressGoesTo;
    };
    for (const sCase c : {sCase{cTFTSwitchRotaryManager::APP_EDITOR, TFT_SWITCH_PROCESSING},
                          sCase{cTFTSwitchRotaryManager::APP_UNIFIED_SCREEN, TFT_SWITCH_PROCESSING},
                          sCase{cTFTSwitchRotaryManager::APP_SETTINGS_SCREEN, TFT_SWITCH_HOME}}) {
        SCOPED_TRACE(c.appType);
        Make(c.appType);
        QSignalSpy changes(mManager.get(), &cTFTSwitchRotaryManager::TFTSwitchStateChanged);
        Key(TFT_SWITCH_METERS, true);
        Key(TFT_SWITCH_METERS, false);
        EXPECT_EQ(mManager->GetTFTState(), TFT_SWITCH_METERS);
        // From Home, nothing to switch off: only the Meters LED comes on.
        EXPECT_EQ(LEDs(), (std::vector<std::pair<UWORD, int>>{{0x100C, 1}}));
        Key(TFT_SWITCH_METERS, true);
        EXPECT_EQ(mManager->GetTFTState(), c.secondPressGoesTo);
        // Meters goes off in all cases. Processing comes on at 0x100B only where it is the
        // fallback, since Home has no LED.
        std::vector<std::pair<UWORD, int>> expected{{0x100C, 0}};
        if (c.secondPressGoesTo != TFT_SWITCH_HOME)
            expected.emplace_back(0x100B, 1);
        EXPECT_EQ(LEDs(), expected);
        ASSERT_EQ(changes.count(), 2);
        EXPECT_EQ(changes.at(1).at(0).value<eTFTSwitchStates>(), c.secondPressGoesTo);
        mManager.reset();
    }
}

TEST_F(TFTSwitchRotaryManagerTest, ProcessingPressedAgainDeselectsAndTheSettingsScreenIgnoresIt)
{
    Make(cTFTSwitchRotaryManager::APP_EDITOR);
    mManager->SetTFTState(TFT_SWITCH_PROCESSING);
    Pump();
    mProbe->ClearReceived();
    Key(TFT_SWITCH_PROCESSING, true);
    EXPECT_EQ(mManager->GetTFTState(), TFT_SWITCH_PROCESSING);
    // The state stays where it is, and the second press sends one deselect message of three zero
    // bytes instead.
    EXPECT_EQ(mProbe->DataReceivedWithMethod(0x1015), (std::vector<std::vector<UBYTE>>{{0, 0, 0}}));
    mManager.reset();

    Make(cTFTSwitchRotaryManager::APP_SETTINGS_SCREEN);
    mManager->SetTFTState(TFT_SWITCH_PROCESSING);
    Pump();
    // The settings screen refuses Processing even when asked directly, so no state and no LED
    // changes.
    EXPECT_EQ(mManager->GetTFTState(), TFT_SWITCH_HOME);
    EXPECT_TRUE(LEDs().empty());
}

TEST_F(TFTSwitchRotaryManagerTest, SetupSurfaceHeldFiftyTicksOpensTheBrightnessPageOnce)
{
    struct sCase {
        int ticks;
        int timers;
    };
    // The hold fires at tick 50: 49 is one short, and 120 shows that it fires once rather than
    // again at 100.
    for (const sCase c : {sCase{49, 0}, sCase{50, 1}, sCase{120, 1}}) {
        SCOPED_TRACE(c.ticks);
        Make(cTFTSwitchRotaryManager::APP_EDITOR);
        QSignalSpy changes(mManager.get(), &cTFTSwitchRotaryManager::TFTSwitchStateChanged);
        QSignalSpy timers(mManager.get(), &cTFTSwitchRotaryManager::SetupTimerOnEventThread);
        Key(TFT_SWITCH_SETUP_SURFACE, true);
        Tick(c.ticks);
        Key(TFT_SWITCH_SETUP_SURFACE, false);
        // The extra 60 ticks after the release would bring out a timer that was still counting.
        Tick(60);
        EXPECT_EQ(timers.count(), c.timers);
        // State 7 was asked for by the press; the hold does not ask again.
        ASSERT_EQ(changes.count(), 1);
        EXPECT_EQ(changes.at(0).at(0).value<eTFTSwitchStates>(), TFT_SWITCH_SETUP_SURFACE);
        mManager.reset();
    }
}

TEST_F(TFTSwitchRotaryManagerTest, AnotherKeyDuringTheHoldCancelsIt)
{
    Make(cTFTSwitchRotaryManager::APP_EDITOR);
    QSignalSpy timers(mManager.get(), &cTFTSwitchRotaryManager::SetupTimerOnEventThread);
    Key(TFT_SWITCH_SETUP_SURFACE, true);
    Tick(30);
    Key(TFT_SWITCH_FX, true);
    Tick(30);
    EXPECT_FALSE(mManager->IsSetupHeld());
    // A new hold counts from zero again.
    mManager->TFTSwitchChangedFromUI(TFT_SWITCH_SETUP_SURFACE, true);
    Tick(49);
    EXPECT_EQ(timers.count(), 0);
    // This is tick 50 of the new hold. The 30 ticks of the first one are not added, or the signal
    // would have come after 20.
    Tick(1);
    Pump();
    EXPECT_EQ(timers.count(), 1);
    EXPECT_EQ(mManager->GetTFTState(), TFT_SWITCH_SETUP_SURFACE);

    // Let go on the screen before the second: no brightness page.
    mManager->TFTSwitchChangedFromUI(TFT_SWITCH_SETUP_SURFACE, true);
    Tick(30);
    mManager->TFTSwitchChangedFromUI(TFT_SWITCH_SETUP_SURFACE, false);
    Tick(60);
    Pump();
    // 30 and 60 ticks make 90, well over the limit, yet the count keeps its 1 from the earlier
    // hold.
    EXPECT_EQ(timers.count(), 1);
}

TEST_F(TFTSwitchRotaryManagerTest, LinkRequestsAnswerTheCurrentState)
{
    Make(cTFTSwitchRotaryManager::APP_EDITOR);
    mManager->SetTFTState(TFT_SWITCH_SCENES);
    Pump();
    mProbe->ClearReceived();
    // A second subscriber of every LED and of the state, asking for values.
    for (UWORD p = cTFTSwitchRotaryManager::kFirstLEDParameter; p < 0x1015; ++p)
        CreateAssignmentsUtility(cTFTSwitchRotaryManager::kObjectName, p, "Probe", UWORD(p + 0x100), false, 0, 1);
    CreateAssignmentsUtility(cTFTSwitchRotaryManager::kObjectName, 0x1000, "Probe", 0x1000, false, 0, 1);
    LinkAll();
    // The second links were given numbers 0x100 higher, so their answers stay apart from those of
    // the links made in Make(): Scenes answers from 0x100F to 0x110F.
    for (UWORD p = cTFTSwitchRotaryManager::kFirstLEDParameter; p < 0x1015; ++p) {
        SCOPED_TRACE(p);
        // Scenes is state 4 and the LEDs start at 0x100B, so 0x100F is the one lit.
        EXPECT_EQ(mProbe->DataReceivedWithMethod(UWORD(p + 0x100)),
                  (std::vector<std::vector<UBYTE>>{{UBYTE(p == 0x100F ? 1 : 0)}}));
    }
    EXPECT_EQ(mProbe->DataReceivedWithMethod(0x1000), (std::vector<std::vector<UBYTE>>{{4}}));

    // At Home no LED is lit, the Processing one neither.
    mManager->SetTFTState(TFT_SWITCH_SCENES);
    Pump();
    // Scenes was already current, so asking for it again went back to Processing; a settings
    // screen is needed to get to Home this way.
    ASSERT_EQ(mManager->GetTFTState(), TFT_SWITCH_PROCESSING);
    mManager.reset();
    Make(cTFTSwitchRotaryManager::APP_SETTINGS_SCREEN);
    mManager->SetTFTState(TFT_SWITCH_SCENES);
    mManager->SetTFTState(TFT_SWITCH_SCENES);
    Pump();
    ASSERT_EQ(mManager->GetTFTState(), TFT_SWITCH_HOME);
    mProbe->ClearReceived();
    for (UWORD p = cTFTSwitchRotaryManager::kFirstLEDParameter; p < 0x1015; ++p)
        CreateAssignmentsUtility(cTFTSwitchRotaryManager::kObjectName, p, "Probe", UWORD(p + 0x100), false, 0, 1);
    LinkAll();
    for (UWORD p = cTFTSwitchRotaryManager::kFirstLEDParameter; p < 0x1015; ++p)
        EXPECT_EQ(mProbe->DataReceivedWithMethod(UWORD(p + 0x100)), (std::vector<std::vector<UBYTE>>{{0}})) << p;
}

// The surface's keys and LEDs are here: which keys the manager listens to.
TEST_F(TFTSwitchRotaryManagerTest, TheSettingsScreenDoesNotListenToTheProcessingKey)
{
    // For each key the switch comes before the LED, so even indexes are switches and odd ones
    // LEDs: 0 is the Processing switch, 2 the Meters switch and 19 the Routing LED.
    std::vector<std::unique_ptr<cProbeNetObject>> surface;
    for (const char* key : {"Processing", "Meters", "FX", "IO", "Scenes", "Ganging", "Setup MixRack", "Setup Surface",
                            "Setup Utility", "Routing"})
        for (const char* kind : {"Switch", "LED"})
            surface.push_back(std::make_unique<cProbeNetObject>(
                (std::string("Control Surface ") + key + " " + kind).c_str(), 1));
    surface.push_back(std::make_unique<cProbeNetObject>("Bank Switcher Manager", 6));
    for (int appType : {cTFTSwitchRotaryManager::APP_UNIFIED_SCREEN, cTFTSwitchRotaryManager::APP_SETTINGS_SCREEN}) {
        SCOPED_TRACE(appType);
        // The manager is made directly, because Make() would drop the very links under test.
        mManager = std::make_unique<cTFTSwitchRotaryManager>(nullptr, appType);
        LinkAll();
        const bool settings = appType == cTFTSwitchRotaryManager::APP_SETTINGS_SCREEN;
        EXPECT_EQ(surface[0]->GetNumberOfInformListItems(0x1000), settings ? 0 : 1) << "the Processing key";
        EXPECT_EQ(surface[2]->GetNumberOfInformListItems(0x1000), 1) << "the Meters key";
        EXPECT_EQ(surface[19]->DataReceivedWithMethod(0x1000), (std::vector<std::vector<UBYTE>>{{0}}))
            << "the Routing LED, given its state when linked";
        // The old manager has to be gone and its last messages delivered before the next pass,
        // which counts subscribers and expects a single Routing LED message.
        mManager.reset();
        Pump();
        surface[19]->ClearReceived();
    }
    for (auto& object : surface)
        object->Unregister();
}

TEST_F(TFTSwitchRotaryManagerTest, AShortKeyMessageIsRefusedAndDestructionSwitchesTheLEDOff)
{
    Make(cTFTSwitchRotaryManager::APP_EDITOR);
    // The key's message has no data byte, so the press cannot be read: an error naming the manager
    // is expected and the state stays Home.
    ExpectError(cTFTSwitchRotaryManager::kObjectName);
    mProbe->Send(LOCAL_CONNECTION, mManager->GetHandle(), 0x1002, {});
    Pump();
    EXPECT_EQ(mManager->GetTFTState(), TFT_SWITCH_HOME);
    mManager->SetTFTState(TFT_SWITCH_ROUTING);
    Pump();
    // Called only for its clearing, so that the lit Routing LED's message does not mix with the
    // one sent on destruction.
    LEDs();
    mManager.reset();
    Pump();
    EXPECT_EQ(LEDs(), (std::vector<std::pair<UWORD, int>>{{0x1014, 0}}));
}

} // namespace
