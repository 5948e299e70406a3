// The menu handlers: each builds its form once, at construction or when first
// asked, in a holder of its own name and scaled size; the pages with a state
// pass it on; the home page takes the event log's errors and notifications;
// the login page depends on the kind of screen.
#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"
#include "KRX/KRXQtGUIComponents/FormHolder.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "KRX/TouchScreen/Core/MenuHandlers.h"
#include "KRX/TouchScreen/Core/SystemInfoPanel.h"
#include "KRX/TouchScreen/Forms/HomeScreen.h"
#include "KRX/TouchScreen/Forms/IOForm.h"
#include "KRX/TouchScreen/Forms/ImageForm.h"
#include "KRX/TouchScreen/Forms/LoginForm.h"
#include "KRX/TouchScreen/Forms/MixrackSetupForm.h"
#include "KRX/TouchScreen/Forms/NoSelectionSplash.h"
#include "KRX/TouchScreen/Forms/ProcessingForm.h"
#include "KRX/KRXQtGUIComponents/Tab.h"
#include "KRX/TouchScreen/Forms/Scenes/ScenesTabForm.h"
#include "KRX/TouchScreen/Forms/SurfaceSetupForm.h"
#include "KRX/KRXCommon/Surface/Discovery.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/SurfaceDiscovery.h"
#include "KRX/TouchScreen/Core/DeviceStatusWidget.h"
#include "KRX/TouchScreen/Core/EventLogAggregator.h"
#include "KRX/TouchScreen/Core/EventLogClient.h"
#include "KRX/TouchScreen/Core/TaggedEventLogClient.h"
#include "KRX/TouchScreen/Core/UtilityWestMenuHandlers.h"
#include "QZNet/Core/ParameterLinkingCommand.h"
#include "QZNet/Core/QZNetMethods.h"
#include "QZNet/Core/SystemBuilder.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "support/ProbeNetObject.h"
#include "KeyboardTestSupport.h"
#include "TextFitTestSupport.h"
#include "UnitPanelsTestSupport.h"

#include <QCoreApplication>

#include <cstring>
#include <functional>
#include <memory>

// Tests the handlers that build and hold the touch screen's pages. A table gives for each handler
// a way to make it, its holder's name and sizes, and whether the page exists right after
// construction; three tests sweep that table. The others take single handlers and follow screen
// states into their forms, or event log entries through the home handler to the mix rack and
// surface panels. Entries come by direct call, by a log's signals or over net messages, and the
// last two need the event loop or Pump to run first. The global system builder is read for the
// links the home page's log client has queued.
extern cSystemBuilder* gSystemBuilder;

namespace {

using tMakeHandler = std::function<cMenuHandlerBase*()>;

// What one handler is expected to do, with its holder's size at a scaling of 1 and of 1.5. The
// table is filled at program start, before any fixture runs, so it keeps a function that makes the
// handler and not the handler itself. Each sweep then gets a fresh one, built under the scaling
// that test has set.
struct sHandlerCase {
    const char* name;
    tMakeHandler make;
    QSize sizeAtOne;
    QSize sizeAtOneAndAHalf;
    bool builtAtConstruction;
};

// Wraps the making of a handler for one type of screen. The lambda holds the type by value, so it
// can be called long after Make has returned. Each call makes a new handler that the caller owns;
// the tests put it straight into a unique_ptr.
template <class tHandler>
tMakeHandler Make(eTouchScreenType type = eTouchScreenUnified)
{
    return [type] { return new tHandler(nullptr, type); };
}

// One and a half times 790 x 600 is 1185 x 900. These constants stand above the table because it
// copies them, and objects in one source file are initialised in the order they are written.
const QSize kPage(790, 600), kPageAtOneAndAHalf(1185, 900);
const QSize kScreen(1024, 768), kScreenAtOneAndAHalf(1536, 1152);

// The odd sizes show the rounding: 541 x 1.5 = 811.5 becomes 812, and 163 x 1.5 = 244.5 becomes
// 245. The effect rack's height is 272 + 326 = 598, and at one and a half 408 + 489 = 897.
const sHandlerCase kHandlers[] = {
    {"mEastFormHolder", Make<cEastMenuHandler>(), {112, 541}, {168, 812}, false},
    {"mSouthFormHolder", Make<cSouthMenuHandler>(), {1024, 163}, {1536, 245}, false},
    {"mSurfaceLockFormHolder", Make<cSurfaceLockMenuHandler>(), kScreen, kScreenAtOneAndAHalf, false},
    {"mHomeFormHolder", Make<cHomeMenuHandler>(), kPage, kPageAtOneAndAHalf, true},
    {"mProcessingFormHolder", Make<cProcessingMenuHandler>(eTouchScreenProcessing), kPage, kPageAtOneAndAHalf, true},
    {"mMeteringFormHolder", Make<cMeteringMenuHandler>(), kPage, kPageAtOneAndAHalf, false},
    // The effect rack's 790 x 272 as it scales, and 326 more scaled.
    {"mFXFormHolder", Make<cFXMenuHandler>(), {790, 598}, {1185, 897}, false},
    {"mOutputsFormHolder", Make<cOutputsMenuHandler>(), kScreen, kScreenAtOneAndAHalf, false},
    {"mScenesFormHolder", Make<cScenesMenuHandler>(), kPage, kPageAtOneAndAHalf, false},
    {"mGangingFormHolder", Make<cGangingMenuHandler>(), kPage, kPageAtOneAndAHalf, false},
    {"mMixrackSetupFormHolder", Make<cMixrackSetupMenuHandler>(), kPage, kPageAtOneAndAHalf, true},
    {"mSurfaceSetupFormHolder", Make<cSurfaceSetupMenuHandler>(), kPage, kPageAtOneAndAHalf, true},
    {"mRoutingFormHolder", Make<cRoutingMenuHandler>(), kPage, kPageAtOneAndAHalf, false},
    {"mLoginFormHolder", Make<cLoginMenuHandler>(eTouchScreenSettings), kScreen, kScreenAtOneAndAHalf, true},
    // An external utility screen's hub, which makes its own event log page.
    {"mUtilitySetupFormHolder",
     [] { return new cUtilitySetupMenuHandler(nullptr, eTouchScreenExternal, nullptr); }, kPage,
     kPageAtOneAndAHalf, true},
};

// The home page's unit panels are net objects and draw with the fonts and pictures.
class MenuHandlersTest : public cUnitPanelsTest
{
protected:
    // The processing screen follows the holder's selection, so it makes the holder.
    void DestroyObjects() override
    {
        // The holder is a single instance that outlives a test unless it is deleted, and the next
        // test would then meet this one's selection and home page. It goes before the base class
        // takes down what it was working with.
        cUIManagerHolder::DeleteInstance();
        cUnitPanelsTest::DestroyObjects();
    }
    // The descriptions of a panel's temporary lines in the order the panel keeps them, so one
    // comparison checks both the texts and their order.
    static QStringList Temporary(cDeviceStatusWidget* panel)
    {
        QStringList texts;
        for (cDeviceStatusNotification* line : panel->GetTemporaryNotifications())
            texts << line->GetDescription();
        return texts;
    }
    // Builds a log entry by hand. The screen a notification leads to travels in
    // mNotificationNumber, and stays at -1 for an entry that leads to none.
    static sTraceEvent Event(EventLogger::eEventLogLevel level, const char* text, int screen = -1)
    {
        sTraceEvent event;
        event.mLevel = level;
        event.SetText(text);
        event.mNotificationNumber = screen;
        return event;
    }
};

TEST_F(MenuHandlersTest, EachHandlerBuildsItsNamedHolderOnceAtItsTime)
{
    for (const sHandlerCase& c : kHandlers) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<cMenuHandlerBase> handler(c.make());
        // This has to be asked before GetCurrentForm, which builds a missing page.
        // GetCurrentFormHolder only reports what is there.
        EXPECT_EQ(handler->GetCurrentFormHolder() != nullptr, c.builtAtConstruction);
        cFormHolder* holder = handler->GetCurrentForm();
        ASSERT_NE(holder, nullptr);
        EXPECT_EQ(holder->objectName(), c.name);
        EXPECT_EQ(holder->size(), c.sizeAtOne);
        EXPECT_NE(holder->GetForm(), nullptr);
        // The link runs both ways: the holder knows its form, and the form knows its holder.
        EXPECT_EQ(holder->GetForm()->GetFormHolder(), holder);
        EXPECT_EQ(handler->GetCurrentForm(), holder);
        EXPECT_EQ(handler->GetCurrentFormHolder(), holder);
        // Going back to the default state must keep the holder already built, because others may
        // hold a pointer to it.
        handler->ResetStateToDefault();
        EXPECT_EQ(handler->GetCurrentForm(), holder);
    }
}

// Every menu's page as it first shows: each text reads whole, whatever the
// screen's density (again at QT_SCALE_FACTOR=2).
TEST_F(MenuHandlersTest, TextFitEveryMenusPageReadsWhole)
{
    int shown = 0;
    for (const sHandlerCase& c : kHandlers) {
        std::unique_ptr<cMenuHandlerBase> handler(c.make());
        cFormHolder* holder = handler->GetCurrentForm();
        ASSERT_NE(holder, nullptr) << c.name;
        holder->show();
        // Texts are measured only after the show events and the layouts have run; before that the
        // widgets do not have their final sizes.
        QCoreApplication::processEvents();
        SettleLayouts();
        // The result is a description of the texts that are cut, so an empty one means that all of
        // them fit, and a failure names the culprits.
        EXPECT_EQ(TextCutsUnder(holder, c.name), "");
        // Adds 1 for each display that would show with the holder and has a text. Displays on
        // hidden tabs and empty ones add nothing.
        for (const cTextDisplay* text : holder->findChildren<cTextDisplay*>())
            shown += text->isVisibleTo(holder) && !text->GetText().isEmpty();
        holder->hide();
    }
    // The sweep looked at texts (most of these pages draw theirs in QML, or
    // fill them only once their system answers).
    EXPECT_GT(shown, 0);
}

TEST_F(MenuHandlersTest, HolderSizesScaleToTheNearestPixelHalvesUp)
{
    // The scale is set before any handler is made, so pages built in a constructor and pages built
    // on request both start out at 1.5.
    ScaleBy(1.5);
    for (const sHandlerCase& c : kHandlers) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<cMenuHandlerBase> handler(c.make());
        EXPECT_EQ(handler->GetCurrentForm()->size(), c.sizeAtOneAndAHalf);
    }
}

TEST_F(MenuHandlersTest, FXHolderFollowsTheRackWhenResized)
{
    cFXMenuHandler handler(nullptr, eTouchScreenSettings);
    // Nothing to resize yet.
    handler.Resize();
    // Resizing a page that has not been built must not build it.
    EXPECT_EQ(handler.GetCurrentFormHolder(), nullptr);
    // Asking for the form does build it, and asking again gives the same one.
    cFormBase* form = handler.GetFXForm();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(handler.GetFXForm(), form);
    EXPECT_EQ(handler.GetCurrentForm()->GetForm(), form);

    ScaleBy(1.5);
    handler.Resize();
    // Width 790 x 1.5 = 1185, height (272 + 326) x 1.5 = 897. The holder takes the new size around
    // the same form, so pointers to the form stay good.
    EXPECT_EQ(handler.GetCurrentForm()->size(), QSize(1185, 897));
    EXPECT_EQ(handler.GetFXForm(), form);
}

TEST_F(MenuHandlersTest, OutputsLayOutForFullScreenOnlyOnceTheEventLoopRuns)
{
    cOutputsMenuHandler handler(nullptr, eTouchScreenSettings);
    // Nothing until the screen is first asked for.
    EXPECT_EQ(handler.GetIOForm(), nullptr);
    // Called for its effect: it builds the page. GetIOForm only hands out what exists, which is
    // why it gave null just before.
    handler.GetCurrentForm();
    cIOForm* form = handler.GetIOForm();
    ASSERT_NE(form, nullptr);
    // The full-screen layout is queued while the page is built and has not run yet. The next
    // processEvents runs it, and the count goes from 0 to 1.
    EXPECT_EQ(form->GetFullScreenInitialisations(), 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(form->GetFullScreenInitialisations(), 1);
    // The layout of the stored option: full screen is off until chosen.
    EXPECT_EQ(form->size(), QSize(790, 600));

    // A screen state never touches the built form.
    handler.SetScreenState(SCREEN_STATE_OUTPUTS);
    QCoreApplication::processEvents();
    EXPECT_EQ(handler.GetIOForm(), form);
    // Still 1 after a screen state and another turn of the event loop: the layout is done once for
    // a form, not once for each request.
    EXPECT_EQ(form->GetFullScreenInitialisations(), 1);
}

TEST_F(MenuHandlersTest, PagesWithStatesPassThemOnBuildingWhenNeeded)
{
    cScenesMenuHandler scenes(nullptr, eTouchScreenSettings);
    // The scenes page does not exist yet, so the state set next has to build it first and then
    // pass the state on.
    EXPECT_EQ(scenes.GetScenesForm(), nullptr);
    scenes.SetScreenState(SCREEN_STATE_SCENES);
    ASSERT_NE(scenes.GetScenesForm(), nullptr);
    // The scenes screen's state is its cue list editor.
    EXPECT_EQ(scenes.GetScenesForm()->GetActiveTab(), scenes.GetScenesForm()->GetTab(1));
    EXPECT_EQ(scenes.GetScenesForm()->GetTouchScreenType(), eTouchScreenSettings);
    EXPECT_EQ(scenes.GetCurrentForm()->GetForm(), scenes.GetScenesForm());

    cMixrackSetupMenuHandler rack(nullptr, eTouchScreenSettings);
    // This handler built its form in the constructor, so the state goes straight to an existing
    // page.
    rack.SetScreenState(SCREEN_STATE_MIX_RACK_AUDIO_SYNC);
    EXPECT_EQ(rack.GetSetupForm()->GetScreenState(), SCREEN_STATE_MIX_RACK_AUDIO_SYNC);

    cSurfaceSetupMenuHandler surface(nullptr, eTouchScreenUnified);
    // Building the page does not connect the brightness control. That takes a call of its own,
    // made below after the state is set.
    EXPECT_FALSE(surface.GetSetupForm()->IsTFTBrightnessControlConnected());
    surface.SetScreenState(SCREEN_STATE_TFT_BRIGHTNESS);
    surface.ConnectTFTBrightnessControl();
    EXPECT_EQ(surface.GetSetupForm()->GetScreenState(), SCREEN_STATE_TFT_BRIGHTNESS);
    EXPECT_TRUE(surface.GetSetupForm()->IsTFTBrightnessControlConnected());

    // The processing screen knows no screen state: it says so and stays as it is.
    cProcessingMenuHandler processing(nullptr, eTouchScreenProcessing);
    // The error has to be expected before the call that raises it. The 8 in the text is the number
    // of the state passed on the next line.
    ExpectError("Unknown screen state 8");
    processing.SetScreenState(SCREEN_STATE_STRIP_ASSIGNMENT);
}

// The notification sign's touch finds the home page through the holder.
TEST_F(MenuHandlersTest, TheHomePageIsTheOneTheHolderKnows)
{
    // The holder is made first, so that it is there when the handler's constructor builds the home
    // page.
    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    cHomeMenuHandler handler(nullptr, eTouchScreenSettings);
    auto* home = qobject_cast<cHomeScreen*>(handler.GetCurrentForm()->GetForm());
    ASSERT_NE(home, nullptr);
    EXPECT_EQ(holder->GetHomeScreen(), home);
}

TEST_F(MenuHandlersTest, HomePageTakesErrorsAndNotificationsButNotPlainEvents)
{
    cHomeMenuHandler handler(nullptr, eTouchScreenUnified);
    auto* home = qobject_cast<cHomeScreen*>(handler.GetCurrentForm()->GetForm());
    ASSERT_NE(home, nullptr);
    cSystemInfoPanel* panel = home->GetSystemInfoPanel();

    // A plain event leaves no line at all: the mix rack's list of temporary notifications is still
    // empty at the end of this test.
    handler.EventOccurred(Event(EventLogger::eEvent, "Started"), EVENT_LOG_SOURCE_EDITOR_STAGEBOX);
    // The source picks the panel: the stagebox's entries go to the mix rack's status, the
    // surface's to the surface's own.
    handler.EventOccurred(Event(EventLogger::eError, "Fan failed"), EVENT_LOG_SOURCE_EDITOR_STAGEBOX);
    // One batch of history with mixed kinds. The error goes to the panel's error line, and the two
    // notifications become temporary lines that keep their order even with the error between them.
    handler.RecentEventsOccurred({Event(EventLogger::eNotification, "Show saved", SCREEN_STATE_SCENES),
                                  Event(EventLogger::eError, "Link down"),
                                  Event(EventLogger::eNotification, "Card fitted", SCREEN_STATE_MIX_RACK_AUDIO_SYNC)},
                                 true, EVENT_LOG_SOURCE_EDITOR_SURFACE);

    // Errors as an error line on the unit's panel, leading to its event log.
    ASSERT_NE(panel->GetMixRackStatus()->GetGenericErrorWrapper(), nullptr);
    // The error line's screen state is what a touch on it leads to, and it differs by unit: the
    // mix rack's errors open one log and the surface's another.
    EXPECT_EQ(panel->GetMixRackStatus()->GetGenericErrorWrapper()->GetNotification()->GetScreenState(),
              SCREEN_STATE_EVENT_LOG_MIX_RACK_ERROR);
    ASSERT_NE(panel->GetSurfaceStatus()->GetGenericErrorWrapper(), nullptr);
    EXPECT_EQ(panel->GetSurfaceStatus()->GetGenericErrorWrapper()->GetNotification()->GetScreenState(),
              SCREEN_STATE_EVENT_LOG_SURFACE_ERROR);
    // Each line says what went wrong: the unit's latest error.
    auto line = [](cDeviceStatusWidget* unit) {
        // Fetches the line anew at each call, so every check below reads the text as it stands
        // after the latest event.
        return unit->GetGenericErrorWrapper()->GetNotification()->GetDescription();
    };
    EXPECT_EQ(line(panel->GetMixRackStatus()), "An Error Occurred: Fan failed");
    EXPECT_EQ(line(panel->GetSurfaceStatus()), "An Error Occurred: Link down");
    // The log's own trimmings are taken off before the text is shown: the leading "ERROR: " and
    // everything from the tab on, which here is the source file and line.
    handler.EventOccurred(Event(EventLogger::eError, "ERROR: Could not open file a.dat\t(Store.cpp:12)"),
                          EVENT_LOG_SOURCE_EDITOR_SURFACE);
    EXPECT_EQ(line(panel->GetSurfaceStatus()), "An Error Occurred: Could not open file a.dat");
    // An error without a text leaves the reason shown.
    handler.EventOccurred(Event(EventLogger::eError, ""), EVENT_LOG_SOURCE_EDITOR_SURFACE);
    EXPECT_EQ(line(panel->GetSurfaceStatus()), "An Error Occurred: Could not open file a.dat");
    // Three errors have reached the surface by now, counting the one without a text, and the panel
    // still has a single error line. A new error changes that line's text and does not add
    // another.
    EXPECT_EQ(panel->GetSurfaceStatus()->GetPersistentNotifications().count(
                  panel->GetSurfaceStatus()->GetGenericErrorWrapper()->GetNotification()),
              1);
    // Notifications as temporary lines, in order, with their screens.
    EXPECT_TRUE(panel->GetMixRackStatus()->GetTemporaryNotifications().isEmpty());
    EXPECT_EQ(Temporary(panel->GetSurfaceStatus()), (QStringList{"Show saved", "Card fitted"}));
    EXPECT_EQ(panel->GetSurfaceStatus()->GetTemporaryNotifications()[1]->GetScreenState(),
              SCREEN_STATE_MIX_RACK_AUDIO_SYNC);
}

// Emits what the merged event log emits.
class FakeEventLog : public QObject
{
    Q_OBJECT
signals:
    // The handler is given this object as it would be given the real log, so both signals need the
    // names and parameter types that it connects to. A change there has to be made here as well.
    void EventOccurred(sTraceEvent Event, eEventLogSources Source, QString Name);
    void RecentEventsOccurred(QList<sTraceEvent> EventList, bool EndOfRecentHistory, eEventLogSources Source,
                              QString Name);
};

TEST_F(MenuHandlersTest, EventLogReachesTheHomePageQueuedButNeverAProcessingScreen)
{
    FakeEventLog log;
    // The same kind of handler gives different pages: the settings screen gets the home page, the
    // processing screen the splash shown when nothing is selected.
    cHomeMenuHandler home(nullptr, eTouchScreenSettings), splash(nullptr, eTouchScreenProcessing);
    home.ListenToEventLog(&log);
    splash.ListenToEventLog(&log);
    EXPECT_NE(qobject_cast<cNoSelectionSplash*>(splash.GetCurrentForm()->GetForm()), nullptr);
    EXPECT_EQ(splash.GetCurrentForm()->GetTouchScreenType(), eTouchScreenProcessing);

    emit log.EventOccurred(Event(EventLogger::eError, "Overheat"), EVENT_LOG_SOURCE_EDITOR_STAGEBOX, "StageBox");
    // The false says that more history is still to come. The error in this part is shown all the
    // same, without waiting for the end.
    emit log.RecentEventsOccurred({Event(EventLogger::eError, "Lost sync")}, false, EVENT_LOG_SOURCE_EDITOR_SURFACE,
                                  "Surface");
    cSystemInfoPanel* panel = qobject_cast<cHomeScreen*>(home.GetCurrentForm()->GetForm())->GetSystemInfoPanel();
    // Nothing has arrived yet, because the connection is queued. The entries reach the panel when
    // processEvents runs on the next line.
    EXPECT_EQ(panel->GetMixRackStatus()->GetGenericErrorWrapper(), nullptr);
    QCoreApplication::processEvents();
    EXPECT_NE(panel->GetMixRackStatus()->GetGenericErrorWrapper(), nullptr);
    EXPECT_NE(panel->GetSurfaceStatus()->GetGenericErrorWrapper(), nullptr);

    // Straight to a processing screen's handler: the splash has no panel.
    splash.EventOccurred(Event(EventLogger::eError, "Overheat"), EVENT_LOG_SOURCE_EDITOR_STAGEBOX);
}

// Builds a payload as the log server sends it: the text closed by a zero byte, with a three-byte
// header in front for recent history only. "Hi" becomes {1, 0, 1, 'H', 'i', 0} as a chunk and
// {'H', 'i', 0} as a new event.
std::vector<UBYTE> EventLogText(const char* text, bool chunk)
{
    std::vector<UBYTE> data;
    if (chunk)
        data = {1, 0, 1}; // the last chunk, one event
    data.insert(data.end(), text, text + std::strlen(text));
    data.push_back(0);
    return data;
}

TEST_F(MenuHandlersTest, HomePageFollowsItsOwnLinkedEventLogOfRecentAndNewEvents)
{
    cHomeMenuHandler home(nullptr, eTouchScreenSettings);
    cEventLogAggregator* log = home.GetEventLogAggregator();
    ASSERT_NE(log, nullptr);
    ASSERT_NE(log->GetClient(EVENT_LOG_SOURCE_THIS_UNIT), nullptr);
    const char* client = "Home Screen Pellanor Event Log Client";
    EXPECT_STREQ(log->GetClient(EVENT_LOG_SOURCE_THIS_UNIT)->GetClient()->GetObjectName(), client);

    // Recent history, new events and clearing: no historic list and no copy.
    std::vector<UWORD> linked;
    // The queue also holds links asked for by other objects, so only those with the home page's
    // client at one end are kept. Either end counts, since the client may be the source or the
    // destination.
    for (const sParameterLinkingCommand& command : gSystemBuilder->GetQueuedCommands())
        if (std::strcmp(command.mDestinationPath, client) == 0 || std::strcmp(command.mSourcePath, client) == 0)
            linked.push_back(command.mSourceParameter);
    // The whole list is compared in order, so an extra link, a missing one or a different order
    // fails here.
    EXPECT_EQ(linked, (std::vector<UWORD>{0x1001, 0x1000, 0x1003, 0x1005}));

    // What the server sends over those links reaches the home page.
    cProbeNetObject server("Home Event Log Test Server");
    // The handle addresses the client directly, so the test server can deliver without being
    // linked to it.
    const UWORD handle = log->GetClient(EVENT_LOG_SOURCE_THIS_UNIT)->GetClient()->GetHandle();
    // The fields between the double colons are the time, the text, the level and the screen. Level
    // 2 arrives as an error, and -1 stands for no screen.
    server.Send(LOCAL_CONNECTION, handle, 0x1001,
                EventLogText("Mon Mar 2 2026 10:00:01.000 :: Fan failed :: 2 :: -1\n", true));
    Pump();
    cSystemInfoPanel* panel = qobject_cast<cHomeScreen*>(home.GetCurrentForm()->GetForm())->GetSystemInfoPanel();
    // Entries of this unit's own log show on the surface's panel, and the mix rack's stays without
    // an error.
    ASSERT_NE(panel->GetSurfaceStatus()->GetGenericErrorWrapper(), nullptr);
    EXPECT_EQ(panel->GetMixRackStatus()->GetGenericErrorWrapper(), nullptr);

    // A new event comes without the chunk header. Level 1 arrives as a notification and so becomes
    // a temporary line.
    server.Send(LOCAL_CONNECTION, handle, 0x1000,
                EventLogText("Mon Mar 2 2026 10:00:02.000 :: Show saved :: 1 :: 7\n", false));
    Pump();
    EXPECT_EQ(Temporary(panel->GetSurfaceStatus()), QStringList{"Show saved"});

    // A handler on a processing screen makes no log of its own, so callers have to expect null
    // here.
    cHomeMenuHandler splash(nullptr, eTouchScreenProcessing);
    EXPECT_EQ(splash.GetEventLogAggregator(), nullptr);
}

TEST_F(MenuHandlersTest, LoginPageDependsOnTheScreen)
{
    cLoginMenuHandler settings(nullptr, eTouchScreenSettings);
    auto* login = qobject_cast<cLoginForm*>(settings.GetCurrentForm()->GetForm());
    ASSERT_NE(login, nullptr);
    // On a settings screen the login page stands by itself: it lies on the global layer, offers no
    // cancel and has no parent form to go back to.
    EXPECT_TRUE(login->IsGlobalLayer());
    EXPECT_FALSE(login->IsCancelShown());
    EXPECT_EQ(login->GetParentForm(), nullptr);

    cLoginMenuHandler processing(nullptr, eTouchScreenProcessing);
    // A processing screen gets a picture in place of the login form, in a holder with a different
    // name but still the full 1024 x 768.
    EXPECT_EQ(processing.GetCurrentForm()->objectName(), "mBlankLoginFormHolder");
    EXPECT_NE(qobject_cast<cImageForm*>(processing.GetCurrentForm()->GetForm()), nullptr);
    EXPECT_EQ(processing.GetCurrentForm()->size(), QSize(1024, 768));

    cLoginMenuHandler external(nullptr, eTouchScreenExternal);
    // An external screen has no login page, so its handler gives null. It is asked twice because a
    // first request is what builds a page in other handlers, and here neither request may do so.
    EXPECT_EQ(external.GetCurrentForm(), nullptr);
    EXPECT_EQ(external.GetCurrentForm(), nullptr);
}

} // namespace

#include "MenuHandlersTest.moc"
