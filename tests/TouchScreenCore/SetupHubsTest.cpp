// The three setup hubs on their shared tabbed tree: which tabs they offer,
// which page each tab makes (once, on first show), the screen states they
// answer, the help sub-tag that follows the meta-tab, and the tab each
// meta-tab remembers.
#include "KRX/KRXCommon/Surface/Discovery.h"
#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/NetworkConnectionCounter.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UINetworkSettingsManager.h"
#include "KRX/KRXQtGUIComponents/FormHolder.h"
#include "KRX/KRXQtGUIComponents/MetaTabWidget.h"
#include "KRX/KRXQtGUIComponents/Tab.h"
#include "KRX/KRXQtGUIComponents/TabBar.h"
#include "KRX/KRXQtGUIComponents/TabWidget.h"
#include "KRX/KRXQtGUIComponents/ToolbarWidget.h"
#include "KRX/TouchScreen/Forms/EventLogForm.h"
#include "KRX/TouchScreen/Forms/EventLogListItem.h"
#include "KRX/TouchScreen/Forms/Metering/MeteringBallisticsForm.h"
#include "KRX/TouchScreen/Forms/Metering/MixrackSigGenSettingsForm.h"
#include "KRX/TouchScreen/Forms/MixrackSetupForm.h"
#include "KRX/TouchScreen/Forms/Setup/Audio/OptionCardParentForm.h"
#include "KRX/KRXCommon/FileLocations.h"
#include "KRX/TouchScreen/Forms/Setup/Config/ExternalScreenForm.h"
#include "KRX/TouchScreen/Forms/Setup/Config/NetworkFormParent.h"
#include "KRX/TouchScreen/Forms/Setup/Control/CustomRotarySelectWidget.h"
#include "KRX/TouchScreen/Forms/Setup/Control/SurfacePreferencesForm.h"
#include "KRX/TouchScreen/Forms/Setup/SetupHubTabs.h"
#include "KRX/TouchScreen/Forms/Setup/TabbedForm.h"
#include "KRX/TouchScreen/Forms/SurfaceSetupForm.h"
#include "KRX/TouchScreen/Forms/UtilitySetupForm.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "ChannelModelTestSupport.h"
#include "support/ProbeNetObject.h"

#include <QFile>
#include <QMouseEvent>
#include <QStackedWidget>

#include <cmath>
#include <memory>
#include <vector>

namespace {

class SetupHubsTest : public cChannelModelTest
{
protected:
    void SetUp() override
    {
        cChannelModelTest::SetUp();
        // The event log page links its clients to the server.
        mEventLogServer = std::make_unique<cProbeNetObject>("Event Log Server", 8);
        // An empty last chunk of the recent and the historic log.
        for (UWORD method : {0x1001, 0x1002})
            mEventLogServer->SetParameter(method, {1, 0, 0, 0}, false);
        // The mix rack's mutes the mute groups page links to.
        mLevelsAndMutes = std::make_unique<cProbeNetObject>("DCA Levels and Mutes", 0x200);
        for (UWORD method = 0x1000; method < 0x1200; ++method)
            mLevelsAndMutes->SetParameter(method, {0}, false);
        // The clock objects the mix rack's audio sync page links to.
        for (const char* name : {"Audio Clock Source", "Word Clock Out", "PLL Locked Source"}) {
            mClockObjects.push_back(std::make_unique<cProbeNetObject>(name, 1));
            mClockObjects.back()->SetParameter(0x1000, {0}, false);
        }
    }
    void DestroyObjects() override
    {
        mHolderWidget.reset();
        mEventLogServer.reset();
        mLevelsAndMutes.reset();
        mClockObjects.clear();
        cChannelModelTest::DestroyObjects();
    }
    template <class tHub> tHub* Hold(tHub* hub, QSize size = QSize(790, 600))
    {
        mHolderWidget = std::make_unique<cFormHolder>(eTouchScreenUnified, hub, size);
        mHolderWidget->show();
        Settle();
        return hub;
    }
    // Sets the factor (the caller restores the previous one at the end) and
    // holds the hub at the screen's scaled size, shown.
    template <class tHub> tHub* HoldScaled(double factor, tHub* (*make)())
    {
        cScreenScaling::ResetForTests();
        cScreenScaling::SetScalingFactor(factor);
        tHub* hub = Hold(make(), QSize(int(std::lround(800 * factor)), int(std::lround(598 * factor))));
        mHolderWidget->AboutToShowForm();
        return hub;
    }
    void Settle()
    {
        LinkAll();
        Pump();
        QCoreApplication::processEvents();
        Pump();
    }
    // A surface hub on screen, as the dialog puts it there, showing its VGA tab.
    cExternalScreenForm* ShowVGAPage(eTouchScreenType type, cSurfaceSetupForm** hubOut = nullptr)
    {
        auto* hub = Hold(new cSurfaceSetupForm(type, nullptr));
        mHolderWidget->AboutToShowForm();
        if (hubOut)
            *hubOut = hub;
        if (!hub->GetTabs()->RequestTab("Config", "VGA"))
            return nullptr;
        Settle();
        return qobject_cast<cExternalScreenForm*>(Shown(hub->GetTabs()));
    }
    static QString Active(const cSetupHubTabs* tabs)
    {
        return tabs->GetActiveMetaTab()->GetLabel() + "/" + tabs->GetActiveTab()->GetLabel();
    }
    static cFormBase* Shown(const cSetupHubTabs* tabs)
    {
        return static_cast<cFormBase*>(tabs->GetActiveTab()->GetUserData());
    }
    // A touch on a meta-tab, as the user gives it.
    static void Touch(cMetaTabWidget* widget, int index)
    {
        cStyledTab* tab = widget->GetTabBar()->GetStyledTabs().at(index);
        const QPoint centre = tab->rect().center();
        QMouseEvent press(QEvent::MouseButtonPress, centre, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QMouseEvent release(QEvent::MouseButtonRelease, centre, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(tab, &press);
        QCoreApplication::sendEvent(tab, &release);
    }

    std::unique_ptr<cFormHolder> mHolderWidget;
    std::unique_ptr<cProbeNetObject> mEventLogServer;
    std::unique_ptr<cProbeNetObject> mLevelsAndMutes;
    std::vector<std::unique_ptr<cProbeNetObject>> mClockObjects;
};

struct sHubTab {
    const char* mMetaTab;
    const char* mTab;
    const char* mPage; // the made page's object name
};

// Every part of the widget lies inside every widget above it up to the
// holder: nothing of it is cut off.
void ExpectWhole(const QWidget* widget, const QWidget* holder, const std::string& where)
{
    const QRect own = widget->rect();
    for (const QWidget* up = widget->parentWidget(); up && up != holder; up = up->parentWidget())
        EXPECT_TRUE(up->rect().contains(QRect(widget->mapTo(up, own.topLeft()), own.size())))
            << where << ": " << widget->objectName().toStdString() << " is cut by "
            << up->objectName().toStdString() << " (" << up->width() << " x " << up->height() << ")";
}

// Every tab of a hub makes its page once, shows it, and keeps it; coming
// back to the meta-tab shows the tab last used there.
void CheckEveryTab(cSetupHubTabs* tabs, const std::vector<sHubTab>& expected)
{
    std::map<std::string, cFormBase*> made;
    for (const sHubTab& tab : expected) {
        SCOPED_TRACE(std::string(tab.mMetaTab) + "/" + tab.mTab);
        ASSERT_TRUE(tabs->RequestTab(tab.mMetaTab, tab.mTab));
        cFormBase* page = static_cast<cFormBase*>(tabs->GetActiveTab()->GetUserData());
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->objectName(), tab.mPage);
        EXPECT_TRUE(page->isVisible());
        EXPECT_EQ(page->parentWidget()->metaObject()->className(), std::string("QStackedWidget"));
        made[std::string(tab.mMetaTab) + "/" + tab.mTab] = page;
    }
    const int pages = tabs->GetNumberOfPages();
    for (const sHubTab& tab : expected) {
        SCOPED_TRACE(std::string("again ") + tab.mMetaTab + "/" + tab.mTab);
        tabs->RequestTab(tab.mMetaTab, tab.mTab);
        EXPECT_EQ(tabs->GetActiveTab()->GetUserData(), made[std::string(tab.mMetaTab) + "/" + tab.mTab]);
    }
    EXPECT_EQ(tabs->GetNumberOfPages(), pages);
}

TEST_F(SetupHubsTest, TheMixRackHubOffersItsTabsAndMakesOnlyTheMixerConfigPageAtFirst)
{
    auto* hub = Hold(new cMixrackSetupForm(nullptr));
    cSetupHubTabs* tabs = hub->GetTabs();
    EXPECT_EQ(hub->objectName(), "cMixrackSetupForm");
    EXPECT_EQ(hub->GetHelpTag(), "MixrackSetup");
    EXPECT_EQ(hub->GetHelpSubTag(), "AudioSetup");
    EXPECT_EQ(tabs->GetMetaTabLabels(),
              QStringList({"Config", "Audio", "Talkback", "Mute Groups", "SigGen", "IP Controller"}));
    EXPECT_EQ(tabs->GetTabLabels("Config"),
              QStringList({"Mixer Config", "Input Stereos", "Network", "User Profiles", "I/O Ports"}));
    EXPECT_EQ(tabs->GetTabLabels("Mute Groups"), QStringList({"1", "2", "3", "4", "5", "6", "7", "8"}));
    EXPECT_EQ(tabs->GetTabLabels("IP Controller"),
              QStringList({"Device Manager", "Quick Setup", "Advanced", "Simulator"}));
    EXPECT_EQ(Active(tabs), "Config/Mixer Config");
    EXPECT_EQ(tabs->GetNumberOfPages(), 1);
    ASSERT_NE(tabs->GetPage("Mixer Config"), nullptr);
    EXPECT_EQ(hub->GetActiveChildForm(), tabs->GetPage("Mixer Config"));
    EXPECT_EQ(hub->Ui().mTabWidget->geometry(), QRect(10, 48, 770, 542));
}

TEST_F(SetupHubsTest, TheMixRackHubMakesEachPageOnceAndRemembersTheTabOfEachMetaTab)
{
    auto* hub = Hold(new cMixrackSetupForm(nullptr));
    cSetupHubTabs* tabs = hub->GetTabs();
    CheckEveryTab(tabs, {{"Config", "Input Stereos", "cStereoConfigForm"},
                         {"Config", "User Profiles", "cUserProfilesForm - NULL"},
                         {"Audio", "Audio Sync", "cAudioSyncForm"},
                         {"Talkback", "Settings", "cTalkbackSourceSelectForm"},
                         {"SigGen", "Assign", "cSigGenAssignmentForm"},
                         {"SigGen", "Settings", "cMixrackSigGenSettingsForm"},
                         {"Config", "I/O Ports", "cOptionCardParentForm"},
                         {"IP Controller", "Simulator", "cIPCtlrSimulatorForm"}});
    EXPECT_NE(qobject_cast<cMixrackSigGenSettingsForm*>(tabs->GetPage("SigGen Settings")), nullptr);
    // The mix rack's three ports.
    EXPECT_EQ(qobject_cast<cOptionCardParentForm*>(tabs->GetPage("I/O Ports"))->GetPortPages().size(), 3);
    // The two "Settings" tabs are two pages.
    EXPECT_NE(tabs->GetPage("SigGen Settings"), tabs->GetPage("Talkback Settings"));
    // The last tab used under "Config" comes back with it.
    tabs->RequestTab("Config", "I/O Ports");
    tabs->RequestTab("Audio", "Audio Sync");
    Touch(hub->Ui().mMetaTabWidget, 0);
    EXPECT_EQ(Active(tabs), "Config/I/O Ports");
    EXPECT_EQ(hub->GetActiveChildForm(), tabs->GetPage("I/O Ports"));
}

TEST_F(SetupHubsTest, TheMixRackHubAnswersOnlyTheAudioSyncScreenState)
{
    auto* hub = Hold(new cMixrackSetupForm(nullptr));
    cSetupHubTabs* tabs = hub->GetTabs();
    tabs->RequestTab("SigGen", "Assign");
    EXPECT_EQ(hub->GetHelpSubTag(), "SigGenSetup");
    hub->SetScreenState(SCREEN_STATE_MIX_RACK_AUDIO_SYNC);
    EXPECT_EQ(Active(tabs), "Audio/Audio Sync");
    EXPECT_EQ(hub->GetHelpSubTag(), "AudioSetup");
    ASSERT_NE(tabs->GetPage("Audio Sync"), nullptr);
    EXPECT_EQ(hub->GetActiveChildForm(), tabs->GetPage("Audio Sync"));
    const int pages = tabs->GetNumberOfPages();
    ExpectError("Unknown screen state 11");
    hub->SetScreenState(SCREEN_STATE_SURFACE_AUDIO_SYNC);
    VerifyAndClearErrors();
    EXPECT_EQ(Active(tabs), "Audio/Audio Sync");
    EXPECT_EQ(tabs->GetNumberOfPages(), pages);
    // The mute groups keep the sub-tag of the meta-tab before them.
    tabs->RequestTab("SigGen", "Assign");
    Touch(hub->Ui().mMetaTabWidget, 3);
    EXPECT_EQ(tabs->GetActiveMetaTab()->GetLabel(), "Mute Groups");
    EXPECT_EQ(hub->GetHelpSubTag(), "SigGenSetup");
    Touch(hub->Ui().mMetaTabWidget, 5);
    EXPECT_EQ(hub->GetHelpSubTag(), "IPControllerSetup");
    // The mute groups page's links are made before it goes, as the dispatch thread would.
    Settle();
}

TEST_F(SetupHubsTest, TheSurfaceHubOffersTheSameTabsOnEveryScreenType)
{
    for (eTouchScreenType type :
         {eTouchScreenProcessing, eTouchScreenSettings, eTouchScreenUnified, eTouchScreenExternal}) {
        SCOPED_TRACE(int(type));
        auto* hub = Hold(new cSurfaceSetupForm(type, nullptr));
        cSetupHubTabs* tabs = hub->GetTabs();
        EXPECT_EQ(hub->GetHelpTag(), "SurfaceSetup");
        EXPECT_EQ(hub->GetHelpSubTag(), "AudioSetup");
        EXPECT_EQ(tabs->GetMetaTabLabels(), QStringList({"Control", "Audio", "Config", "IP Controller"}));
        EXPECT_EQ(tabs->GetTabLabels("Control"),
                  QStringList({"Strip Assign", "Name & Colour", "SoftKeys", "Surface Prefs", "Dimmer"}));
        EXPECT_EQ(tabs->GetTabLabels("Audio"),
                  QStringList({"PAFL", "Audio Sync", "Metering Ballistics", "USB Audio"}));
        EXPECT_EQ(tabs->GetTabLabels("Config"), QStringList({"Network", "VGA", "I/O Ports"}));
        EXPECT_EQ(tabs->GetTabLabels("IP Controller").size(), 4);
        EXPECT_EQ(Active(tabs), "Control/Strip Assign");
        EXPECT_EQ(tabs->GetNumberOfPages(), 1);
        EXPECT_EQ(hub->GetActiveChildForm(), tabs->GetPage("Strip Assign"));
        mHolderWidget.reset();
    }
}

// Hubs are made hidden with the whole interface: a hidden hub makes no page,
// not even for a tab asked for while it is hidden, and makes the one page
// its active tab shows as it is first shown.
TEST_F(SetupHubsTest, AHiddenHubMakesThePageOfItsActiveTabAsItIsFirstShown)
{
    struct sCase {
        const char* mMetaTab; // asked for while hidden; null: none
        const char* mTab;
        const char* mActive;
    };
    for (const sCase& c :
         {sCase{nullptr, nullptr, "Control/Strip Assign"}, sCase{"Control", "Name & Colour", "Control/Name & Colour"}}) {
        SCOPED_TRACE(c.mActive);
        auto* hub = new cSurfaceSetupForm(eTouchScreenUnified, nullptr);
        cSetupHubTabs* tabs = hub->GetTabs();
        if (c.mMetaTab)
            ASSERT_TRUE(tabs->RequestTab(c.mMetaTab, c.mTab));
        QCoreApplication::processEvents();
        EXPECT_EQ(tabs->GetNumberOfPages(), 0);
        EXPECT_EQ(Active(tabs), c.mActive);
        Hold(hub);
        EXPECT_EQ(tabs->GetNumberOfPages(), 1);
        ASSERT_NE(Shown(tabs), nullptr);
        EXPECT_TRUE(Shown(tabs)->isVisible());
        EXPECT_EQ(hub->GetActiveChildForm(), Shown(tabs));
        // Shown again later: nothing more is made.
        mHolderWidget->hide();
        mHolderWidget->show();
        EXPECT_EQ(tabs->GetNumberOfPages(), 1);
        mHolderWidget.reset();
    }
}

TEST_F(SetupHubsTest, TheSurfaceHubMakesEachPageOnceAndTheNetworkPageHasItsOwnHelpTag)
{
    auto* hub = Hold(new cSurfaceSetupForm(eTouchScreenUnified, nullptr));
    cSetupHubTabs* tabs = hub->GetTabs();
    // The test's surface has not reported its model, so the preferences page has no bank layout.
    AllowError("Unhandled unit type");
    CheckEveryTab(tabs, {{"Control", "Surface Prefs", "cSurfacePreferencesForm"},
                         {"Control", "Name & Colour", "cNameAndColourForm"},
                         {"Audio", "Metering Ballistics", "cMeteringBallisticsForm"},
                         {"Audio", "USB Audio", "cUSBAudioManagerForm"},
                         {"Config", "Network", ""},
                         {"Config", "VGA", "cExternalScreenForm"},
                         {"Config", "I/O Ports", "cOptionCardParentForm"},
                         {"IP Controller", "Advanced", "cIPCtlrCustomiseForm"}});
    EXPECT_NE(qobject_cast<cMeteringBallisticsForm*>(tabs->GetPage("Metering Ballistics")), nullptr);
    EXPECT_NE(qobject_cast<cNetworkFormParent*>(tabs->GetPage("Network")), nullptr);
    EXPECT_EQ(tabs->GetPage("Network")->GetHelpTag(), "SurfaceNetwork");
    // The surface's two ports.
    EXPECT_EQ(qobject_cast<cOptionCardParentForm*>(tabs->GetPage("I/O Ports"))->GetPortPages().size(), 2);
    EXPECT_EQ(hub->GetHelpSubTag(), "IPControllerSetup");
}

// The channel picker of a send-level rotary is 478 wide; in the surface
// hub's page the layout squeezed the frame that holds it, and its "not valid"
// cross was cut in half. Every part of it must lie inside every widget above.
TEST_F(SetupHubsTest, TheSurfacePreferencesPageShowsEachRotarysWholeChannelPickerAtEveryScale)
{
    AllowError("Unhandled unit type");
    // The tests' stand-in bank switcher manager hands out no current values.
    AllowError("UpdateNewObject needs overloading");
    const double before = cScreenScaling::GetScalingFactor();
    for (const double factor : {1.0, 1.04, 1.25}) {
        auto* hub = HoldScaled<cSurfaceSetupForm>(factor, [] { return new cSurfaceSetupForm(eTouchScreenUnified, nullptr); });
        ASSERT_TRUE(hub->GetTabs()->RequestTab("Control", "Surface Prefs"));
        Settle();
        auto* page = qobject_cast<cSurfacePreferencesForm*>(Shown(hub->GetTabs()));
        ASSERT_NE(page, nullptr);
        for (int rotary = 0; rotary < 4; ++rotary) {
            page->GetUI()->mCustomRotarySelectionList->SetCurrentIndex(rotary);
            Settle();
            QWidget* editor = page->GetRotary(rotary);
            ASSERT_TRUE(editor->isVisible()) << rotary;
            for (const char* part : {"mValidImage", "mLCDColourPanel", "mChannelTypeComponent", "mApplyButton"}) {
                auto* widget = editor->findChild<QWidget*>(part);
                ASSERT_NE(widget, nullptr) << part;
                ExpectWhole(widget, mHolderWidget.get(),
                            "at " + std::to_string(factor) + ", rotary " + std::to_string(rotary));
            }
        }
        mHolderWidget.reset();
        Pump();
    }
    cScreenScaling::ResetForTests();
    cScreenScaling::SetScalingFactor(before);
}

// With a surface to talk to: the page follows the hub's screen type, is kept
// for later showings, and Apply reaches the surface and the data folder.
TEST_F(SetupHubsTest, TheSurfaceHubsVGATabShowsOneExternalScreenPageThatApplies)
{
    cProbeNetObject surface("External Screen Settings", 3);
    cSurfaceSetupForm* hub = nullptr;
    cExternalScreenForm* page = ShowVGAPage(eTouchScreenSettings, &hub);
    ASSERT_NE(page, nullptr);
    cSetupHubTabs* tabs = hub->GetTabs();
    EXPECT_EQ(page, tabs->GetPage("VGA"));
    EXPECT_TRUE(page->isVisible());
    EXPECT_EQ(hub->GetActiveChildForm(), page);
    EXPECT_EQ(page->GetTouchScreenType(), eTouchScreenSettings);
    EXPECT_EQ(page->GetViewEntries().size(), 2);
    const int pages = tabs->GetNumberOfPages();

    // Shown again: the same page, which asks the linked surface for its offset.
    tabs->RequestTab("Config", "Network");
    surface.ClearReceived();
    tabs->RequestTab("Config", "VGA");
    Settle();
    EXPECT_EQ(Shown(tabs), page);
    EXPECT_EQ(tabs->GetNumberOfPages(), pages);
    EXPECT_EQ(surface.DataReceivedWithMethod(4097).size(), 1u);

    const QString file = cFileLocations::ExternalAppTypePath();
    ASSERT_TRUE(file.startsWith(TempPath()));
    QFile::remove(file);
    page->GetViewList()->SetCurrentIndex(1);
    ASSERT_TRUE(page->GetUi()->mApplyButton->isEnabled());
    page->ApplyButtonPressed();
    Settle();
    const auto offsets = surface.DataReceivedWithMethod(4096);
    ASSERT_EQ(offsets.size(), 1u);
    EXPECT_EQ(offsets[0], std::vector<UBYTE>({0x04, 0x00}));
    QFile stored(file);
    ASSERT_TRUE(stored.open(QIODevice::ReadOnly));
    EXPECT_EQ(stored.readAll(), QByteArray("0"));
    EXPECT_FALSE(page->GetUi()->mApplyButton->isEnabled());
    mHolderWidget.reset();
    Settle();
}

// The editor's surface keeps no external screen settings: the page's links
// are dropped, the builder goes idle and links after them are still made; a
// surface that comes later is linked on the next showing.
TEST_F(SetupHubsTest, WithoutTheSurfacesKeeperTheVGAPageHoldsNoLinksBack)
{
    cSurfaceSetupForm* hub = nullptr;
    cExternalScreenForm* page = ShowVGAPage(eTouchScreenUnified, &hub);
    ASSERT_NE(page, nullptr);
    cSetupHubTabs* tabs = hub->GetTabs();
    EXPECT_FALSE(gSystemBuilder->IsBusy());
    cProbeNetObject later("VGA Test Later Object", 1);
    CreateAssignmentsUtility("VGA Test Later Object", 0x1000, "VGA Test Later Object", 0x1000, false, 0, 0);
    Settle();
    EXPECT_EQ(later.GetNumberOfInformListItems(0x1000), 1);

    cProbeNetObject surface("External Screen Settings", 3);
    tabs->RequestTab("Config", "Network");
    tabs->RequestTab("Config", "VGA");
    Settle();
    page->GetViewList()->SetCurrentIndex(0);
    page->ApplyButtonPressed();
    Settle();
    EXPECT_EQ(surface.DataReceivedWithMethod(4096), std::vector<std::vector<UBYTE>>({{0, 0}}));
    mHolderWidget.reset();
    Settle();
}

TEST_F(SetupHubsTest, TheSurfaceHubMapsScreenStatesToTabs)
{
    struct sCase {
        eScreenState mState;
        const char* mActive;
    };
    auto* hub = Hold(new cSurfaceSetupForm(eTouchScreenUnified, nullptr));
    cSetupHubTabs* tabs = hub->GetTabs();
    for (const sCase& c : {sCase{SCREEN_STATE_SOFT_KEYS, "Control/SoftKeys"},
                           sCase{SCREEN_STATE_SURFACE_AUDIO_SYNC, "Audio/Audio Sync"},
                           sCase{SCREEN_STATE_TFT_BRIGHTNESS, "Control/Dimmer"},
                           sCase{SCREEN_STATE_STRIP_ASSIGNMENT, "Control/Strip Assign"}}) {
        SCOPED_TRACE(int(c.mState));
        tabs->RequestTab("IP Controller", "Quick Setup");
        hub->SetScreenState(c.mState);
        EXPECT_EQ(Active(tabs), c.mActive);
        EXPECT_EQ(hub->GetActiveChildForm(), Shown(tabs));
    }
    ExpectError("Unable to handle USB Audio Screen State");
    hub->SetScreenState(SCREEN_STATE_USB_AUDIO);
    VerifyAndClearErrors();
    ExpectError("Unknown screen state 10");
    hub->SetScreenState(SCREEN_STATE_MIX_RACK_AUDIO_SYNC);
    VerifyAndClearErrors();
    EXPECT_EQ(Active(tabs), "Control/Strip Assign");
}

TEST_F(SetupHubsTest, ConnectingTheBrightnessControlFirstMakesTheDimmerPageThatItsTabLaterShows)
{
    auto* hub = Hold(new cSurfaceSetupForm(eTouchScreenUnified, nullptr));
    cSetupHubTabs* tabs = hub->GetTabs();
    hub->ConnectTFTBrightnessControl();
    cFormBase* dimmer = tabs->GetPage("Dimmer");
    ASSERT_NE(dimmer, nullptr);
    EXPECT_TRUE(hub->IsTFTBrightnessControlConnected());
    EXPECT_EQ(Active(tabs), "Control/Strip Assign");
    EXPECT_FALSE(dimmer->isVisible());
    EXPECT_GE(hub->Ui().mTabWidget->GetPane()->GetStack()->indexOf(dimmer), 0);
    EXPECT_EQ(tabs->GetNumberOfPages(), 2);
    hub->ConnectTFTBrightnessControl();
    tabs->RequestTab("Control", "Dimmer");
    EXPECT_EQ(Shown(tabs), dimmer);
    EXPECT_TRUE(dimmer->isVisible());
    EXPECT_EQ(tabs->GetNumberOfPages(), 2);
}

TEST_F(SetupHubsTest, AnErrorPickedWhileTheUtilityHubIsHiddenStaysSelectedWhenItShows)
{
    // The home page's error line sets the screen state first; the screen key's
    // switch that shows the hub comes after, queued.
    auto eventLog = std::make_unique<cEventLogForm>(nullptr);
    cEventLogForm* given = eventLog.get();
    auto* hub = new cUtilitySetupForm(given, nullptr);
    mHolderWidget = std::make_unique<cFormHolder>(eTouchScreenUnified, hub, QSize(790, 600));
    ASSERT_FALSE(hub->isVisible());
    auto event = [](int second, const char* text, EventLogger::eEventLogLevel level) {
        sTraceEvent e;
        e.mTime = QDateTime(QDate(2026, 3, 1), QTime(12, 0)).addSecs(second);
        e.SetText(text);
        e.mLevel = level;
        return e;
    };
    given->RecentEventsSlot({event(1, "older fault", EventLogger::eError), event(2, "newest fault", EventLogger::eError),
                             event(3, "Admin logged in", EventLogger::eEvent)},
                            true, EVENT_LOG_SOURCE_SURFACE, "Surface");
    hub->SetScreenState(SCREEN_STATE_EVENT_LOG_SURFACE_ERROR);
    EXPECT_EQ(given->GetList()->GetSelectedItemDescription(), "Surface - newest fault");
    // As the dialog shows a screen: told first, then shown.
    mHolderWidget->AboutToShowForm();
    mHolderWidget->show();
    Settle();
    EXPECT_EQ(Active(hub->GetTabs()), "Utility/Diagnostics");
    EXPECT_EQ(hub->GetActiveChildForm(), given);
    EXPECT_TRUE(given->isVisible());
    EXPECT_EQ(given->GetList()->GetSelectedItemDescription(), "Surface - newest fault");
    given->setParent(nullptr);
    mHolderWidget.reset();
}

TEST_F(SetupHubsTest, TheUtilityHubHostsTheEventLogPageAndMakesTheShowManagerAtOnce)
{
    auto eventLog = std::make_unique<cEventLogForm>(nullptr);
    cEventLogForm* given = eventLog.get();
    auto* hub = Hold(new cUtilitySetupForm(given, nullptr));
    cSetupHubTabs* tabs = hub->GetTabs();
    EXPECT_EQ(hub->Ui().mTitleToolbar->objectName(), "mTitleToolbar");
    EXPECT_EQ(tabs->GetMetaTabLabels(), QStringList({"Memory", "Utility", "Control"}));
    EXPECT_EQ(tabs->GetTabLabels("Memory"), QStringList({"Show Manager", "Library Manager"}));
    EXPECT_EQ(tabs->GetTabLabels("Utility"), QStringList({"Diagnostics", "Date & Time", "Calibration", "Firmware"}));
    EXPECT_EQ(tabs->GetTabLabels("Control"), QStringList({"MIDI"}));
    EXPECT_EQ(Active(tabs), "Memory/Show Manager");
    EXPECT_NE(tabs->GetPage("Show Manager"), nullptr);
    EXPECT_EQ(hub->GetHelpSubTag(), "UtilitySetup");
    EXPECT_EQ(tabs->GetTab("Utility", "Diagnostics")->GetUserData(), given);
    EXPECT_EQ(hub->GetEventLogForm(), given);

    // An error of each unit: the screen states bring the newest of theirs into view.
    auto error = [](int second, const char* text) {
        sTraceEvent event;
        event.mTime = QDateTime(QDate(2026, 3, 1), QTime(12, 0)).addSecs(second);
        event.SetText(text);
        event.mLevel = EventLogger::eError;
        return event;
    };
    given->RecentEventsSlot({error(9, "rack")}, true, EVENT_LOG_SOURCE_STAGEBOX, "StageBox");
    given->RecentEventsSlot({error(5, "surface")}, true, EVENT_LOG_SOURCE_SURFACE, "Surface");
    tabs->RequestTab("Control", "MIDI");
    EXPECT_EQ(hub->GetHelpSubTag(), "ControlSetup");
    cFormBase* midi = Shown(tabs);
    hub->SetScreenState(SCREEN_STATE_EVENT_LOG_SURFACE_ERROR);
    EXPECT_EQ(Active(tabs), "Utility/Diagnostics");
    EXPECT_EQ(hub->GetActiveChildForm(), given);
    EXPECT_TRUE(given->isVisible());
    EXPECT_EQ(given->GetList()->GetSelectedItemDescription(), "Surface - surface");
    hub->SetScreenState(eScreenState(5));
    EXPECT_EQ(given->GetList()->GetSelectedItemDescription(), "Surface - surface");
    hub->SetScreenState(SCREEN_STATE_EVENT_LOG_MIX_RACK_ERROR);
    EXPECT_EQ(given->GetList()->GetSelectedItemDescription(), "StageBox - rack");
    ExpectError("Unknown screen state 7");
    hub->SetScreenState(SCREEN_STATE_OUTPUTS);
    VerifyAndClearErrors();
    EXPECT_EQ(hub->GetScreenState(), SCREEN_STATE_EVENT_LOG_MIX_RACK_ERROR);
    tabs->RequestTab("Control", "MIDI");
    EXPECT_EQ(Shown(tabs), midi);
    // The dialog keeps its event log page past the hub.
    given->setParent(nullptr);
    mHolderWidget.reset();
}

TEST_F(SetupHubsTest, TheUtilityHubMakesAnEventLogPageOfItsOwnWhenGivenNone)
{
    auto* hub = Hold(new cUtilitySetupForm(nullptr, nullptr));
    ASSERT_NE(hub->GetEventLogForm(), nullptr);
    // The firmware page reads the help's version, which the test build has not.
    AllowError("Could not open help version file");
    CheckEveryTab(hub->GetTabs(), {{"Memory", "Library Manager", "cLibraryManagerForm"},
                                   {"Utility", "Diagnostics", "cEventLogForm"},
                                   {"Utility", "Firmware", "cFirmwareUpdateForm"},
                                   {"Control", "MIDI", "cMIDIForm"}});
}

// The event log page fills the hub's pane at every scale: the whole list and
// the copy button beneath it, where a page kept at its design size cut both.
TEST_F(SetupHubsTest, TheEventLogPageShowsItsWholeListAndButtonsAtEveryScale)
{
    const double before = cScreenScaling::GetScalingFactor();
    for (const double factor : {0.7, 1.04, 1.4}) {
        auto* hub = HoldScaled<cUtilitySetupForm>(factor, [] { return new cUtilitySetupForm(nullptr, nullptr); });
        ASSERT_TRUE(hub->GetTabs()->RequestTab("Utility", "Diagnostics"));
        Settle();
        cEventLogForm* page = hub->GetEventLogForm();
        ASSERT_TRUE(page->isVisible());
        const std::string where = "at " + std::to_string(factor);
        ASSERT_TRUE(page->GetCopyButton()->isVisible()) << where;
        for (QWidget* part : {static_cast<QWidget*>(page->GetList()), static_cast<QWidget*>(page->GetCopyButton())})
            ExpectWhole(part, mHolderWidget.get(), where);
        // The buttons sit below the list, not over it.
        EXPECT_GE(page->GetCopyButton()->mapTo(page, QPoint(0, 0)).y(), page->GetList()->geometry().bottom()) << where;
        mHolderWidget.reset();
        Pump();
    }
    cScreenScaling::ResetForTests();
    cScreenScaling::SetScalingFactor(before);
}

// Each hub's network page takes its unit's objects from the holder, on its
// first show and again whenever the holder's objects of that unit change.
TEST_F(SetupHubsTest, NetworkObjectsPublishedAfterTheNetworkPageExistsRebuildIt)
{
    cDiscoveryObjectBase* rack = cDiscovery::Instance()->GetStageBoxDiscoveryObject();
    // The counter follows the unit's count of connections.
    cProbeNetObject identity("Nolba Box Identification", 2);
    identity.SetParameter(cNetworkConnectionCounter::kIdentityConnections, {1}, false);
    for (bool mixRack : {true, false}) {
        SCOPED_TRACE(mixRack ? "MixRack" : "Surface");
        cSetupHubTabs* tabs = mixRack ? Hold(new cMixrackSetupForm(nullptr))->GetTabs()
                                      : Hold(new cSurfaceSetupForm(eTouchScreenUnified, nullptr))->GetTabs();
        auto counter = [&](bool own, cNetworkConnectionCounter* object) {
            own == mixRack ? mHolder->SetMixRackNetworkConnectionCounter(object)
                           : mHolder->SetSurfaceNetworkConnectionCounter(object);
        };
        auto manager = [&](bool own, cUINetworkSettingsManager* object) {
            own == mixRack ? mHolder->SetMixRackNetworkSettingsManager(object)
                           : mHolder->SetSurfaceNetworkSettingsManager(object);
        };
        counter(true, new cNetworkConnectionCounter(rack, "Hub Test Counter"));
        EXPECT_EQ(tabs->GetPage("Network"), nullptr) << "a change before the page makes nothing";
        ASSERT_TRUE(tabs->RequestTab("Config", "Network"));
        Settle();
        auto* page = qobject_cast<cNetworkFormParent*>(tabs->GetPage("Network"));
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->GetNetworkForm(), nullptr) << "no settings manager yet: the notice";
        EXPECT_NE(page->GetUnavailableNetworkForm(), nullptr);

        // The other unit's manager is not this page's.
        manager(false, new cUINetworkSettingsManager(rack, !mixRack));
        EXPECT_EQ(page->GetNetworkForm(), nullptr);
        manager(true, new cUINetworkSettingsManager(rack, mixRack));
        EXPECT_NE(page->GetNetworkForm(), nullptr);
        EXPECT_EQ(page->GetUnavailableNetworkForm(), nullptr);
        Settle();

        counter(true, nullptr);
        EXPECT_EQ(page->GetNetworkForm(), nullptr) << "the counter gone: the notice again";
        EXPECT_NE(page->GetUnavailableNetworkForm(), nullptr);
        manager(true, nullptr);
        manager(false, nullptr);
        mHolderWidget.reset();
    }
}

} // namespace
