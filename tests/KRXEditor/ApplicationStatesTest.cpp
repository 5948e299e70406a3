// The application's two connection-state machines, driven through their
// queued signals as the discovery objects and network threads drive them:
// every pair of states against the tables, the failure texts, the loss
// reports taken once, and the safe shut-down.
#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/HistogramManager.h"
#include "KRX/KRXEditor/Application.h"
#include "KRX/KRXEditor/ApplicationLauncher.h"
#include "KRX/TouchScreen/Core/UserInterfaceDialog.h"
#include "KRX/TouchScreen/Forms/Unconnected/LostCommsForm.h"
#include "KRX/TouchScreen/Forms/Unconnected/UnconnectedDisplayDriver.h"
#include "QZNet/Core/Syscall.h"
#include "QZNet/Core/SystemBuilder.h"
#include "QZNet/QT/NetworkConnection.h"
#include "UIManagers/HolderPeersStandIn.h"
#include "EditorQmlFixture.h"
#include "support/QZTestFixture.h"

#include <QCoreApplication>

#include <memory>
#include <set>

namespace {

// Every test starts with a new cApplication and changes it by emitting a signal or calling a
// method, then Pump(). State is checked after Pump(), because a queued signal has not reached its
// receiver when the emit returns.
class ApplicationStatesTest : public cQZNetTest
{
protected:
    void SetUp() override
    {
        cQZNetTest::SetUp();
        // The touch screen's not-connected screens draw with the program's fonts.
        cEditorQmlResources::Install();
        // The failure screen reads the help set's version, absent here.
        AllowError("Could not open help version file");
        cNetworkConnection::AllowInstanceOf(true);
        // The restart request outlives the application object that made it, so one left by an
        // earlier test would spoil the IsRestartRequested() checks.
        cApplicationLauncher::ClearRestartRequest();
        // What the holder's managers link to.
        mPeers = std::make_unique<sHolderPeersStandIn>();
        // Once running, the touch screen's interface links to the surface's
        // and mix rack's objects, which are not in this process.
        AllowError("Can't find");
        AllowError("mSourcePath");
        AllowError("SourceParam");
        cApplication::CreateInstance();
        // A fatal failure here keeps the test body from running, so the tests may use App()
        // without a null check until they shut it down.
        ASSERT_NE(cApplication::Instance(), nullptr);
    }
    // The order matters: the application is stopped, then deleted, and the peers go last because
    // the holder's managers link to them.
    void DestroyObjects() override
    {
        // Null after a test that ended in a safe shut-down, which has already removed the
        // instance.
        cApplication* app = cApplication::Instance();
        if (app)
            app->StopApplication();
        cApplication::DeleteInstance();
        cNetworkConnection::DeleteInstance();
        mPeers.reset();
    }
    // Asks for the instance at each call instead of keeping a pointer, since an accepted shut-down
    // or a DeleteInstance() inside a test would leave a kept one dangling.
    cApplication* App() { return cApplication::Instance(); }
    std::unique_ptr<sHolderPeersStandIn> mPeers;
    // Takes plain integers so that the loops can count through the states and a test can send a
    // value past the table, such as 8. After an accepted 7, App() is null on return.
    void Touch(int state, int subtype = 0)
    {
        emit App()->SetTouchscreenApplicationState(eTouchScreenApplicationState(state),
                                                   eTouchScreenConnectionFailedSubTypes(subtype));
        Pump();
    }
    // The not-connected form shown, or none.
    cFormBase* CurrentUnconnectedForm()
    {
        // The dialog is used unchecked, so tests that come here call CreateTouchScreen() first.
        cUnconnectedDisplayDriver* driver = App()->GetUserInterfaceDialog()->GetUnconnectedDisplayDriver();
        return driver ? driver->GetCurrentForm() : nullptr;
    }
    // A flag of the lost-communications screen shown; false without one.
    bool LostCommsFlag(int which)
    {
        // The cast gives null for no form and for a form of another type. A false result therefore
        // does not show that the lost-communications screen is up; only a true one does.
        auto* form = qobject_cast<cLostCommsForm*>(CurrentUnconnectedForm());
        return form && form->GetFlag(which);
    }
    void Surface(int state, int subtype = 0)
    {
        emit App()->SetSurfaceApplicationState(eSurfaceApplicationState(state),
                                               eSurfaceConnectionFailedSubTypes(subtype));
        Pump();
    }
};

// The allowed targets of each current state, as the machines are specified.
const std::set<int> kTouchAllowed[8] = {{1, 2, 4, 7}, {2, 5, 6, 7}, {3, 4, 5, 6, 7}, {4, 5, 6, 7},
                                         {6, 7},       {6, 7},       {6, 7},          {}};
// The row is the current state and its members are the accepted targets. From 1, a step to 4 is
// accepted and one to 2 is refused. State 6 accepts itself again, while rows 0 to 5 do not list
// their own state. Row 7 is empty and the loops never start from it.
const std::set<int> kSurfaceAllowed[8] = {{1, 2, 3, 7}, {3, 4, 5, 6, 7}, {6, 7}, {6, 7},
                                           {6, 7},       {6, 7},          {6, 7}, {}};
// A way to each state from the start, through allowed steps only.
const std::vector<int> kTouchPath[7] = {{}, {1}, {2}, {2, 3}, {4}, {1, 5}, {1, 6}};
// States 4, 5 and 6 go through 1 because row 0 of the table does not list them. There is no path
// to 7, as the loops start from 0 to 6.
const std::vector<int> kSurfacePath[7] = {{}, {1}, {2}, {3}, {1, 4}, {1, 5}, {1, 6}};

TEST_F(ApplicationStatesTest, TouchScreenMachineFollowsItsTableAndDropsTheRestSilently)
{
    // Some paths and targets enter the failure state, which traces its text. This test looks at
    // the states alone.
    AllowError("ConnectionFailed - ");
    for (int from = 0; from < 7; ++from) {
        for (int to = 0; to < 8; ++to) {
            // The first pair uses the instance from SetUp(). Later pairs find none, because the
            // pair before either shut it down or deleted it, so no state carries over.
            if (!App())
                cApplication::CreateInstance();
            for (int step : kTouchPath[from])
                Touch(step);
            // Stops the test if the path did not arrive, since the step that follows would then be
            // judged against the wrong row.
            ASSERT_EQ(App()->GetTouchScreenApplicationState(), from);
            Touch(to);
            const bool allowed = kTouchAllowed[from].count(to) > 0;
            // Must come before the state is read below, because App() is null here. The continue
            // also skips the stop and delete, which have nothing left to act on.
            if (to == 7 && allowed) {
                // The safe shut-down removes the application.
                EXPECT_EQ(App(), nullptr) << from;
                continue;
            }
            EXPECT_EQ(App()->GetTouchScreenApplicationState(), allowed ? to : from) << from << " -> " << to;
            App()->StopApplication();
            cApplication::DeleteInstance();
        }
    }
    // The log is not cleared in the loops, so this covers all 56 pairs: a refused step within the
    // table is silent, unlike a value beyond it.
    EXPECT_EQ(Logger().Count(cTestEventLogger::eError, "Unhandled"), 0);
}

TEST_F(ApplicationStatesTest, SurfaceMachineFollowsItsTableAndLogsEachChange)
{
    for (int from = 0; from < 7; ++from) {
        for (int to = 0; to < 8; ++to) {
            // Replaced at the start of each pair, whatever the last one did. State 7 does not
            // remove the application on this side, so it is read back below like the others.
            cApplication::DeleteInstance();
            cApplication::CreateInstance();
            for (int step : kSurfacePath[from])
                Surface(step);
            ASSERT_EQ(App()->GetSurfaceApplicationState(), from);
            // Drops the events logged by the path's own steps, leaving those of the step under
            // test.
            Logger().Clear();
            // Subtype 2 differs from the 0 used on the path, so the event text also shows that the
            // subtype was passed through.
            Surface(to, 2);
            const bool allowed = kSurfaceAllowed[from].count(to) > 0;
            EXPECT_EQ(App()->GetSurfaceApplicationState(), allowed ? to : from) << from << " -> " << to;
            // For 1 to 4 the text is "SurfaceActionStateChange SurfaceIdentification 4 :: 2",
            // expected once. For 1 to 2, which is refused, it must not appear.
            const std::string event = "SurfaceActionStateChange SurfaceIdentification " + std::to_string(to) + " :: 2";
            EXPECT_EQ(Logger().Count(cTestEventLogger::eEvent, event), allowed ? 1 : 0) << from << " -> " << to;
        }
    }
}

TEST_F(ApplicationStatesTest, StatesBeyondTheTablesAreTracedAndChangeNothing)
{
    // Different numbers for the two machines, so that each message can be traced to the one that
    // wrote it.
    ExpectError("Unhandled ApplicationState: 8");
    ExpectError("Unhandled ApplicationState: 9");
    Touch(8);
    Surface(9);
    EXPECT_EQ(App()->GetTouchScreenApplicationState(), TSAS_INITIALISING);
    EXPECT_EQ(App()->GetSurfaceApplicationState(), SAS_INITIALISING);
    EXPECT_EQ(ErrorCount("Unhandled ApplicationState: 9"), 1);
}

TEST_F(ApplicationStatesTest, ConnectionFailedTracesTheTextOfEachSubtype)
{
    // Indexed by subtype, so the order must follow the enumeration. Entries ending in a colon and
    // space are just the fixed start of a longer message. The last entry, 13, is the first value
    // past the known ones.
    const char* texts[] = {
        "ConnectionFailed - TSCFST_INVALID_STATE",
        "ConnectionFailed - TSCFST_SURFACE_CONNECTION_TIMEOUT",
        "ConnectionFailed - TSCFST_SURFACE_HARDWARE_FAILURE: ",
        "ConnectionFailed - TSCFST_SURFACE_FIRMWARE_VERSION_MISMATCH: ",
        "ConnectionFailed - TSCFST_SURFACE_UNIT_TYPE_INVALID: ",
        "ConnectionFailed - TSCFST_STAGEBOX_CONNECTION_TIMEOUT_OR_CANCELLED",
        "ConnectionFailed - TSCFST_STAGEBOX_HARDWARE_FAILURE: ",
        "ConnectionFailed - TSCFST_STAGEBOX_FIRMWARE_VERSION_MISMATCH: ",
        "ConnectionFailed - TSCFST_STAGEBOX_UNIT_TYPE_INVALID: 0",
        "ConnectionFailed - TSCFST_SURFACE_REPORTS_CONNECTION_TIMEOUT_OR_CANCELLED",
        "ConnectionFailed - TSCFST_SURFACE_REPORTS_STAGEBOX_HARDWARE_FAILURE",
        "ConnectionFailed - TSCFST_SURFACE_REPORTS_STAGEBOX_FIRMWARE_VERSION_MISMATCH",
        "ConnectionFailed - TSCFST_SURFACE_REPORTS_STAGEBOX_UNIT_TYPE_INVALID",
        "Unhandled ConnectionFailedSubType: 13",
    };
    for (int subtype = 0; subtype <= 13; ++subtype) {
        cApplication::DeleteInstance();
        cApplication::CreateInstance();
        App()->CreateTouchScreen();
        // The failure has to arrive in a state that accepts it, so one step is taken first. The
        // log is cleared after it.
        Touch(TSAS_CONNECTING_TO_SURFACE);
        Logger().Clear();
        AllowError(texts[subtype]);
        Touch(TSAS_CONNECTION_FAILED, subtype);
        EXPECT_EQ(ErrorCount(texts[subtype]), 1) << subtype;
        // Counting the common prefix shows that no second subtype's text was traced too. Subtype
        // 13 has a text without that prefix, hence 0, yet it still enters the failure state and is
        // recorded and shown below.
        EXPECT_EQ(Logger().Count(cTestEventLogger::eError, "ConnectionFailed - "), subtype == 13 ? 0 : 1) << subtype;
        EXPECT_EQ(App()->GetLastConnectionFailure(), subtype);
        cUnconnectedDisplayDriver* driver = App()->GetUserInterfaceDialog()->GetUnconnectedDisplayDriver();
        ASSERT_NE(driver, nullptr);
        EXPECT_EQ(driver->GetCurrentScreen(), cUnconnectedDisplayDriver::SCREEN_CONNECTION_FAILED);
        EXPECT_EQ(driver->GetCurrentSubType(), subtype);
        App()->StopApplication();
    }
}

TEST_F(ApplicationStatesTest, SurfaceReportsMapOntoTheTouchScreenMachine)
{
    // The first two members are what the surface reports, touch is the touch screen's state
    // afterwards, and error is null where no message is expected. Each case starts in
    // TSAS_SURFACE_CONNECTED, so finding that state again means the report changed nothing.
    struct Case { int state; int subtype; int touch; int failure; const char* error; };
    const Case cases[] = {
        {SAS_CONNECTED_OK, 0, TSAS_CONNECTING_TO_STAGEBOX, 0, nullptr},
        {SAS_CONNECTION_FAILED, 3, TSAS_CONNECTION_FAILED, TSCFST_SURFACE_REPORTS_STAGEBOX_FIRMWARE_VERSION_MISMATCH,
         "ConnectionFailed - TSCFST_SURFACE_REPORTS_STAGEBOX_FIRMWARE_VERSION_MISMATCH"},
        // The first subtype past the table, and one further on.
        {SAS_CONNECTION_FAILED, 5, TSAS_SURFACE_CONNECTED, 0, "Unhandled ConnectionFailedSubType: 5"},
        {SAS_CONNECTION_FAILED, 7, TSAS_SURFACE_CONNECTED, 0, "Unhandled ConnectionFailedSubType: 7"},
        {SAS_LOST_COMMS, 0, TSAS_LOST_COMMS, 0, nullptr},
        {SAS_CONNECTION_CANCELED, 0, TSAS_SURFACE_CONNECTED, 0, nullptr},
        {8, 0, TSAS_SURFACE_CONNECTED, 0, "Unhandled ApplicationState: 8"},
    };
    for (const Case& c : cases) {
        cApplication::DeleteInstance();
        cApplication::CreateInstance();
        App()->CreateTouchScreen();
        Touch(TSAS_SURFACE_CONNECTED);
        if (c.error)
            ExpectError(c.error);
        // A direct call, but the touch screen's state follows through the queue, so it still needs
        // the Pump().
        App()->SurfacesConnectionState(eSurfaceApplicationState(c.state), eSurfaceConnectionFailedSubTypes(c.subtype));
        Pump();
        EXPECT_EQ(App()->GetTouchScreenApplicationState(), c.touch) << c.state << "/" << c.subtype;
        // The failure member has a meaning only in this state; elsewhere its 0 is a filler.
        if (c.touch == TSAS_CONNECTION_FAILED) {
            EXPECT_EQ(App()->GetLastConnectionFailure(), c.failure);
        }
        // Flag 0 marks a loss the surface reported. Losses of the application's own connections
        // set flags 1 and 2 instead.
        if (c.state == SAS_LOST_COMMS) {
            EXPECT_TRUE(LostCommsFlag(0));
        }
        // Settles this case's expected message before the next case starts, so a missing one is
        // not hidden by a later case. The help file allowance from SetUp() is then given again.
        VerifyAndClearErrors();
        AllowError("Could not open help version file");
        App()->StopApplication();
    }
}

TEST_F(ApplicationStatesTest, ARackFailureAheadOfTheSurfaceIsShownOnceTheSurfaceHasAnswered)
{
    App()->CreateTouchScreen();
    ExpectError("StageBoxUnitTypeInvalid");
    // The failure is traced at once but held back: the state stays at TSAS_INITIALISING until
    // SurfaceInitialEnquiryComplete() lets it through.
    App()->StageBoxUnitTypeInvalid();
    Pump();
    EXPECT_EQ(App()->GetTouchScreenApplicationState(), TSAS_INITIALISING);
    ExpectError("ConnectionFailed - TSCFST_STAGEBOX_UNIT_TYPE_INVALID: 0");
    App()->SurfaceInitialEnquiryComplete();
    Pump();
    EXPECT_EQ(App()->GetTouchScreenApplicationState(), TSAS_CONNECTION_FAILED);
    EXPECT_EQ(App()->GetLastConnectionFailure(), TSCFST_STAGEBOX_UNIT_TYPE_INVALID);
    // Once the surface has answered, a rack failure is shown at once.
    ExpectError("StageBoxConnectionTimeout");
    App()->StageBoxConnectionTimeout();
    Pump();
    // The second failure is traced, but the first one stays recorded.
    EXPECT_EQ(App()->GetLastConnectionFailure(), TSCFST_STAGEBOX_UNIT_TYPE_INVALID);
}

TEST_F(ApplicationStatesTest, RunningAcceptsOnlyLostCommsAndShutdown)
{
    App()->CreateTouchScreen();
    Touch(TSAS_RUNNING);
    ASSERT_EQ(App()->GetTouchScreenApplicationState(), TSAS_RUNNING);
    // May be null; the later comparison holds then too, as long as no form has appeared.
    cFormBase* shown = CurrentUnconnectedForm();
    Touch(TSAS_SURFACE_CONNECTED);
    Touch(TSAS_CONNECTION_FAILED, 3);
    Touch(TSAS_RUNNING);
    EXPECT_EQ(App()->GetTouchScreenApplicationState(), TSAS_RUNNING);
    // Refused silently: no failure screen replaced what was shown.
    EXPECT_EQ(CurrentUnconnectedForm(), shown);
    // Running once: the histogram manager was made by the only completion.
    ASSERT_NE(App()->GetHistogramManager(), nullptr);
}

TEST_F(ApplicationStatesTest, MixerConfigurationReachesTheHistogramsOnlyWhenChanged)
{
    App()->CreateTouchScreen();
    Touch(TSAS_RUNNING);
    // The interface's links to the absent units are dropped, so that the
    // recall need not wait for them; the holder finds no mix rack to rebuild from.
    gSystemBuilder->AbortAllLinksAndExitbusy();
    Pump();
    AllowError("No mix rack to read the");
    // The second argument says whether the configuration changed. The dialog is told in both
    // cases, the histograms just when it is true, so the counts go 1 and 0, then 2 and 1.
    App()->NewMixerConfiguration(true, false);
    EXPECT_EQ(App()->GetUserInterfaceDialog()->GetMixerConfigurationChanges(), 1);
    EXPECT_EQ(App()->GetHistogramManager()->GetMixerConfigurationChanges(), 0);
    App()->NewMixerConfiguration(true, true);
    EXPECT_EQ(App()->GetUserInterfaceDialog()->GetMixerConfigurationChanges(), 2);
    EXPECT_EQ(App()->GetHistogramManager()->GetMixerConfigurationChanges(), 1);
    // This call carries no such flag and reaches both receivers.
    App()->NewInputConfiguration();
    EXPECT_EQ(App()->GetHistogramManager()->GetInputConfigurationChanges(), 1);
    EXPECT_EQ(App()->GetUserInterfaceDialog()->GetInputConfigurationChanges(), 1);
    // The rebuilt histograms' links are made while their peers still stand.
    LinkAll();
}

TEST_F(ApplicationStatesTest, EachLossIsTakenOnceAndTheInvalidIdIsRefused)
{
    App()->CreateTouchScreen();
    // The surface has connection 3 and the stagebox 5; the reports below are matched by these
    // numbers.
    App()->SetUnitConnectionIds(3, 5);
    Touch(TSAS_RUNNING);
    // Moves the surface machine on from its start, so that the loss below can be seen in both
    // machines.
    Surface(SAS_CONNECTED_OK);

    ExpectError("LostComms reported for INVALID_CONNECTION_ID, nowhere");
    App()->LostComms(0xFFFF, "nowhere");
    Pump();
    EXPECT_EQ(App()->GetTouchScreenApplicationState(), TSAS_RUNNING);

    // A valid id that belongs to neither unit is ignored without a message, unlike 0xFFFF.
    App()->LostComms(9, "stranger");
    Pump();
    EXPECT_EQ(App()->GetTouchScreenApplicationState(), TSAS_RUNNING);

    App()->LostComms(5, "rack-a");
    Pump();
    EXPECT_EQ(App()->GetTouchScreenApplicationState(), TSAS_LOST_COMMS);
    EXPECT_EQ(App()->GetSurfaceApplicationState(), SAS_LOST_COMMS);
    EXPECT_FALSE(LostCommsFlag(0));
    EXPECT_FALSE(LostCommsFlag(1));
    EXPECT_TRUE(LostCommsFlag(2));

    // The id decides, not the name: "rack-b" with id 5 is still a repeat.
    ExpectError("LostComms allready reported for mStageboxConnectionId: 5, rack-a, rack-b");
    App()->LostComms(5, "rack-b");
    Pump();

    // The other unit's loss is still taken after the first, and its flag is added to the one
    // already set.
    App()->LostComms(3, "surface-a");
    Pump();
    EXPECT_TRUE(LostCommsFlag(1));
    EXPECT_TRUE(LostCommsFlag(2));

    ExpectError("ConnectionDisconnected reported for INVALID_CONNECTION_ID, x");
    App()->ConnectionDisconnected(0xFFFF, "x", true, QAbstractSocket::RemoteHostClosedError);
    // Disconnections are remembered apart from losses, so the first one for id 5 is accepted
    // although LostComms() already took that id. The next is a repeat even with a different third
    // argument.
    App()->ConnectionDisconnected(5, "rack-a", true, QAbstractSocket::RemoteHostClosedError);
    ExpectError("ConnectionDisconnected allready reported for mStageboxConnectionId: 5, rack-a");
    App()->ConnectionDisconnected(5, "rack-a", false, QAbstractSocket::RemoteHostClosedError);
    Pump();
    EXPECT_EQ(ErrorCount("ConnectionDisconnected allready reported"), 1);
}

TEST_F(ApplicationStatesTest, SafeShutdownWithQuitRemovesTheApplicationAndLogsIt)
{
    App()->ShutDownRequested(true);
    Pump();
    // The instance removes itself while Pump() runs, so nothing may use App() after this point.
    EXPECT_EQ(cApplication::Instance(), nullptr);
    EXPECT_EQ(Logger().Count(cTestEventLogger::eEvent, "System Shutdown"), 1);
    EXPECT_FALSE(cApplicationLauncher::IsRestartRequested());
}

TEST_F(ApplicationStatesTest, SafeShutdownWithoutQuitAsksForANewPass)
{
    App()->ShutDownRequested(false);
    Pump();
    EXPECT_EQ(cApplication::Instance(), nullptr);
    // The request is held outside the application object, which is why it can be read once the
    // instance is gone.
    EXPECT_TRUE(cApplicationLauncher::IsRestartRequested());
}

TEST_F(ApplicationStatesTest, ASecondCreationIsRefusedAndKeepsTheFirst)
{
    cApplication* first = App();
    ExpectError("Application already created!");
    cApplication::CreateInstance();
    // The same address shows that the refused call neither replaced nor rebuilt the running
    // instance.
    EXPECT_EQ(App(), first);
}

} // namespace
