// Device status lines and panels: the combined status, reporting lines that
// raise temporary lines after their first change, the sync lock, Q.O.S. and
// firmware lines driven by messages, and the expander panel that follows its
// expander's presence, board, power, links and card slots.
#include "KRX/KRXCommon/Surface/Discovery.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/SurfaceDiscovery.h"
#include "KRX/TouchScreen/Core/DeviceStatusWidget.h"
#include "KRX/TouchScreen/Core/NotificationListboxWidget.h"
#include "KRX/TouchScreen/Core/TouchScreenFontManager.h"
#include "KRX/KRXQtGUIComponents/ProjectFontManager.h"
#include "QZNet/Core/QZNetMethods.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "support/ProbeNetObject.h"
#include "KeyboardTestSupport.h"

#include <QFontMetrics>
#include <QImage>
#include <QTimer>

#include <memory>

namespace {

// Drives device status panels through probe objects that stand in for the clock lock and the
// expander status manager. A test changes a probe's parameter through Clock or Manager, the linked
// line or panel receives it while events are pumped, and the test then reads statuses, texts,
// visibility and signal counts. Lines on the plain panel can also be set directly, and Send
// delivers a raw message to one object. Values reach a line only once LinkAll has made its link,
// so tests add their lines first, then link and pump.
class DeviceStatusTest : public cKeyboardTestOn<cQZNetTest>
{
protected:
    void SetUp() override
    {
        cKeyboardTestOn<cQZNetTest>::SetUp();
        mSender = std::make_unique<cProbeNetObject>("Device Status Test Sender");
        // What the lines link to: the rack's clock lock and expander status manager.
        mPLL = std::make_unique<cProbeNetObject>("PLL Locked Source", 1);
        mStatusManager = std::make_unique<cProbeNetObject>("Stagebox Corvex Status Manager", 0x20);
        // Locked; expander 0 absent with no board, cards not fitted, power and links good, not updating.
        mPLL->SetParameter(0x1000, {1}, false);
        // Zero is the base for the whole range, and the lines below override single values. For
        // expander 0 the tests use 0x1002 for presence, 0x1004 for the board, 0x1006 for the
        // firmware update state, 0x100A for the first power line and 0x1012 to 0x1015 for the four
        // card slots.
        for (UWORD parameter = 0x1000; parameter < 0x1020; ++parameter)
            mStatusManager->SetParameter(parameter, {0}, false);
        // 255 means that no board is there. Zero would not do, since it is a board number of its
        // own.
        mStatusManager->SetParameter(0x1004, {255}, false);
        mStatusManager->SetParameter(0x1008, {1}, false);
        for (UWORD parameter = 0x100A; parameter <= 0x1011; ++parameter)
            mStatusManager->SetParameter(parameter, {1}, false);
    }
    // The status manager reports a new value, and any links it causes are made.
    void Manager(UWORD parameter, UBYTE value)
    {
        mStatusManager->SetParameter(parameter, {value}, true);
        // The first pump delivers the value, and the panel may answer it by asking for new links,
        // as it does when the expander appears. LinkAll makes them, and the second pump brings in
        // the values they carry.
        Pump();
        LinkAll();
        Pump();
    }
    // Makes no links, unlike Manager: the lock line has to be linked by the test before a change
    // here can reach it.
    void Clock(UBYTE locked)
    {
        mPLL->SetParameter(0x1000, {locked}, true);
        Pump();
    }
    void DestroyObjects() override
    {
        // The widgets go before the probes they are linked to. The discovery singletons are
        // deleted last, so that the next test does not start with this one's instances.
        mPanel.reset();
        mExpander.reset();
        mSender.reset();
        mPLL.reset();
        mStatusManager.reset();
        cDiscovery::DeleteInstance();
        cSurfaceDiscovery::DeleteInstance();
    }
    void MakePanel()
    {
        mPanel = std::make_unique<cDeviceStatusWidget>("MixRack", nullptr);
        mPanel->show();
    }
    void MakeExpander()
    {
        mExpander = std::make_unique<cCorvelDeviceStatusWidget>(cCorvelDeviceStatusWidget::ZV_PORT_NODE_MIX_RACK, 0,
                                                                0, nullptr);
        mExpander->show();
        // The title is read before the links exist, so it shows the text used while the board is
        // still unknown. Once CreateAssignments, LinkAll and Pump have run, the starting values
        // set in SetUp have arrived.
        EXPECT_EQ(mExpander->GetTitleDisplay()->GetText(), "Device 0");
        mExpander->CreateAssignments(0);
        LinkAll();
        Pump();
    }
    // Goes straight to the object's handle and leaves the probes' parameters alone, so a test can
    // send what a parameter would not, such as a message with no data.
    void Send(cNetObject* to, UWORD method, std::vector<UBYTE> data)
    {
        mSender->Send(LOCAL_CONNECTION, to->GetHandle(), method, data);
        Pump();
    }
    static QStringList Texts(const QList<cDeviceStatusNotification*>& lines)
    {
        QStringList texts;
        for (cDeviceStatusNotification* line : lines)
            texts << line->GetDescription();
        return texts;
    }
    // With persistence 2 the line stays when tapped, and with 1 a tap removes it. A reporting line
    // is named "Power 1" because the name starts the text of the temporary lines it raises, as in
    // "Power 1 went offline".
    cDeviceStatusNotification* Persistent(eDeviceStatus status, bool reporting, int persistence = 2)
    {
        return mPanel->AddNotification(reporting ? "Power 1" : "Line", status, SCREEN_STATE_MIX_RACK_AUDIO_SYNC,
                                       persistence, reporting, "went offline", "came online");
    }
    // Persistence 0 puts the line in the temporary list, where it waits until it is tapped or
    // cleared.
    void Temporary(const QString& text)
    {
        mPanel->AddNotification(text, DEVICE_STATUS_INFORMATION, SCREEN_STATE_SCENES, 0, false, "failed",
                                "recovered");
    }

    std::unique_ptr<cProbeNetObject> mSender;
    std::unique_ptr<cProbeNetObject> mPLL;
    std::unique_ptr<cProbeNetObject> mStatusManager;
    std::unique_ptr<cDeviceStatusWidget> mPanel;
    std::unique_ptr<cCorvelDeviceStatusWidget> mExpander;
};

// Walks up the ranking one step at a time: good, then information from a waiting temporary line,
// then warning, then updating, each outranking the one before. None of these lines reports, so
// changing their status raises no temporary line that would disturb the result.
TEST_F(DeviceStatusTest, CombinedStatusIsTheWorstCountedLineAndInformationWhileLinesWait)
{
    MakePanel();
    Persistent(DEVICE_STATUS_GOOD, false);
    EXPECT_EQ(mPanel->GetCurrentStatus(), DEVICE_STATUS_GOOD);
    EXPECT_TRUE(mPanel->GetTemporaryNotificationsListbox()->isHidden());
    Temporary("Show saved");
    EXPECT_EQ(mPanel->GetCurrentStatus(), DEVICE_STATUS_INFORMATION);
    EXPECT_FALSE(mPanel->GetTemporaryNotificationsListbox()->isHidden());
    EXPECT_FALSE(mPanel->GetClearButton()->isHidden());
    cDeviceStatusNotification* warning = Persistent(DEVICE_STATUS_WARNING, false);
    EXPECT_EQ(mPanel->GetCurrentStatus(), DEVICE_STATUS_WARNING);
    cDeviceStatusNotification* updating = Persistent(DEVICE_STATUS_GOOD, false);
    updating->SetStatus(DEVICE_STATUS_UPDATING);
    EXPECT_EQ(mPanel->GetCurrentStatus(), DEVICE_STATUS_UPDATING);
    // With both raised lines back to good, the status falls to information and not to good,
    // because "Show saved" is still waiting.
    updating->SetStatus(DEVICE_STATUS_GOOD);
    warning->SetStatus(DEVICE_STATUS_GOOD);
    EXPECT_EQ(mPanel->GetCurrentStatus(), DEVICE_STATUS_INFORMATION);

    // The spy starts here so that it counts the clearing alone, which is a single change from
    // information to good.
    QSignalSpy changes(mPanel.get(), &cDeviceStatusWidget::CurrentStatusChanged);
    mPanel->ClearButtonPressed();
    EXPECT_EQ(mPanel->GetCurrentStatus(), DEVICE_STATUS_GOOD);
    EXPECT_EQ(changes.count(), 1);
    EXPECT_TRUE(mPanel->GetTemporaryNotifications().isEmpty());
    EXPECT_TRUE(mPanel->GetTemporaryNotificationsListbox()->isHidden());
    EXPECT_TRUE(mPanel->GetClearButton()->isHidden());
    EXPECT_TRUE(mPanel->GetTemporaryNotificationsListbox()->GetItems().isEmpty());
}

TEST_F(DeviceStatusTest, ReportingLineCountsOncePerChange)
{
    MakePanel();
    cDeviceStatusNotification* line = Persistent(DEVICE_STATUS_GOOD, true);
    line->SetStatus(DEVICE_STATUS_ERROR);
    // The first change is silent: nothing raised, so counted at the next look.
    mPanel->CheckStatus();
    EXPECT_EQ(mPanel->GetCurrentStatus(), DEVICE_STATUS_ERROR);
    // No status was set between the two looks. A reporting line's change counts for one look, so
    // the error drops out of the combined status at the second.
    mPanel->CheckStatus();
    EXPECT_EQ(mPanel->GetCurrentStatus(), DEVICE_STATUS_GOOD);
}

TEST_F(DeviceStatusTest, UnknownPersistenceAddsNothing)
{
    MakePanel();
    // The error has to be expected before the call that logs it. Persistence 3 is one past the
    // accepted values 0, 1 and 2, and the line then lands in neither list.
    ExpectError("Persistence value out of range");
    EXPECT_EQ(mPanel->AddNotification("Odd", DEVICE_STATUS_ERROR, SCREEN_STATE_NO_CHANGE, 3, false, "", ""), nullptr);
    EXPECT_TRUE(mPanel->GetPersistentNotifications().isEmpty());
    EXPECT_TRUE(mPanel->GetTemporaryNotifications().isEmpty());
}

TEST_F(DeviceStatusTest, ReportingLineRaisesItsChangesAfterTheFirst)
{
    MakePanel();
    cDeviceStatusNotification* line = Persistent(DEVICE_STATUS_GOOD, true);
    cDeviceStatusNotificationWrapper* wrapper = line->GetWrapper();
    QSignalSpy errors(wrapper, &cDeviceStatusNotificationWrapper::ReportStatusErrorWaiting);
    QSignalSpy notices(wrapper, &cDeviceStatusNotificationWrapper::ReportStatusNotificationWaiting);

    // Unchanged: nothing at all.
    line->SetStatus(DEVICE_STATUS_GOOD);
    EXPECT_FALSE(line->IsChanged());
    line->SetStatus(DEVICE_STATUS_ERROR);
    EXPECT_TRUE(Texts(mPanel->GetTemporaryNotifications()).isEmpty());
    EXPECT_EQ(errors.count() + notices.count(), 0);

    // The counts add up from two sources. A warning gives one error signal, plus one notice for
    // the arriving temporary line. Information gives a notice of its own plus the arrival, so two.
    // A recovery gives the arrival alone.
    struct sCase {
        eDeviceStatus status;
        QString raised;
        int errors;
        int notices;
    };
    // Each temporary line's arrival also counts as a notice waiting.
    const sCase cases[] = {
        {DEVICE_STATUS_GOOD, "Power 1 came online", 0, 1},
        {DEVICE_STATUS_WARNING, "Power 1 went offline", 1, 1},
        {DEVICE_STATUS_INFORMATION, "Power 1 went offline", 0, 2},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.raised.toStdString());
        errors.clear();
        notices.clear();
        line->SetStatus(c.status);
        // The earlier temporary line of this wrapper went.
        EXPECT_EQ(Texts(mPanel->GetTemporaryNotifications()), QStringList{c.raised});
        // The raised line does not take over the screen of the line it came from, which was made
        // with SCREEN_STATE_MIX_RACK_AUDIO_SYNC.
        EXPECT_EQ(mPanel->GetTemporaryNotifications()[0]->GetScreenState(), SCREEN_STATE_NO_CHANGE);
        EXPECT_EQ(errors.count(), c.errors);
        EXPECT_EQ(notices.count(), c.notices);
    }
    // Reset makes the next change silent again.
    line->Reset();
    line->SetStatus(DEVICE_STATUS_ERROR);
    EXPECT_EQ(Texts(mPanel->GetTemporaryNotifications()), QStringList{"Power 1 went offline"});
    // The line still listed is the one raised by the change to information. Reset neither removes
    // it nor makes the wrapper forget it.
    EXPECT_EQ(wrapper->GetTemporaryNotification(), mPanel->GetTemporaryNotifications()[0]);
}

// A line wider than its place shows on the screen as the same line given its
// text shortened with an ellipsis, not cut through a letter at the edge.
TEST_F(DeviceStatusTest, ALineTooWideForItsPlaceEndsInAnEllipsis)
{
    MakePanel();
    mPanel->AddErrorNotification(SCREEN_STATE_EVENT_LOG_SURFACE_ERROR,
                                 "ERROR: Could not open help file '/opt/vorda/Resources/Help/HelpBubbles.txt'");
    cDeviceStatusNotificationWrapper* wrapper = mPanel->GetGenericErrorWrapper();
    ASSERT_NE(wrapper, nullptr);
    cDeviceStatusNotification* line = wrapper->GetNotification();
    const QString full = line->GetDescription();
    // Grabbed before the description is replaced below, so this image shows how the paint code
    // itself handles the full text.
    const QImage drawn = wrapper->grab().toImage();

    // The line's own font and place, as its paint takes them.
    const QFont font = cTouchScreenFontManager::Instance()->mProjectFontManager->mStyleArial12_FFFFFF.mFont->mQFont;
    const int iconWidth = cDeviceStatusWidget::GetStatusIcon(DEVICE_STATUS_ERROR).width();
    // The width has to match what the paint code leaves for text: the wrapper less the icon and 23
    // pixels. If that layout changes, this sum must change with it, or the two images will be cut
    // at different letters.
    const QString shortened = QFontMetrics(font).elidedText(full, Qt::ElideRight, wrapper->width() - iconWidth - 23);
    // Makes sure the text really is too wide here. If it fitted, both images would show the same
    // full text and the comparison would prove nothing.
    ASSERT_LT(shortened.size(), full.size());
    ASSERT_TRUE(shortened.endsWith(QChar(0x2026)));
    line->SetDescription(shortened);
    // The wrapper now draws text that already fits. The images match only if the first drawing was
    // shortened at the same letter and with the same character.
    EXPECT_TRUE(drawn == wrapper->grab().toImage());
}

TEST_F(DeviceStatusTest, TapsOnLinesAndInTheList)
{
    MakePanel();
    QSignalSpy clicked(mPanel.get(), &cDeviceStatusWidget::NotificationClicked);
    cDeviceStatusNotification* kept = Persistent(DEVICE_STATUS_GOOD, false, 2);
    cDeviceStatusNotification* removed = Persistent(DEVICE_STATUS_GOOD, false, 1);
    // A press without a release is enough to count as a tap.
    QTest::mousePress(kept->GetWrapper(), Qt::LeftButton);
    QTest::mousePress(removed->GetWrapper(), Qt::LeftButton);
    ASSERT_EQ(clicked.count(), 2);
    EXPECT_EQ(clicked[0][0].value<eScreenState>(), SCREEN_STATE_MIX_RACK_AUDIO_SYNC);
    // Tapped lines are removed by deferred deletion, which pumping events by hand need not carry
    // out. It is forced here so that the list is read after the line has gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(mPanel->GetPersistentNotifications(), QList<cDeviceStatusNotification*>{kept});

    Temporary("Scene stored");
    // Calls the slot the list uses for a tapped item. The click reports the line's own screen, and
    // the temporary line then goes.
    mPanel->ItemClickedSlot(mPanel->GetTemporaryNotifications()[0]);
    EXPECT_EQ(clicked.count(), 3);
    EXPECT_EQ(clicked[2][0].value<eScreenState>(), SCREEN_STATE_SCENES);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(mPanel->GetTemporaryNotifications().isEmpty());

    // The error line goes when tapped, or when cleared.
    mPanel->AddErrorNotification(SCREEN_STATE_EVENT_LOG_MIX_RACK_ERROR);
    // A second error does not add a second line: the two entries counted below are the kept line
    // and one shared error line.
    mPanel->AddErrorNotification(SCREEN_STATE_EVENT_LOG_MIX_RACK_ERROR);
    EXPECT_EQ(mPanel->GetPersistentNotifications().size(), 2);
    EXPECT_EQ(mPanel->GetCurrentStatus(), DEVICE_STATUS_ERROR);
    // Once the deferred deletion has run, the panel must no longer hold a pointer to the error
    // line, hence the check for null.
    mPanel->ClearGenericError();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(mPanel->GetCurrentStatus(), DEVICE_STATUS_GOOD);
    EXPECT_EQ(mPanel->GetGenericErrorWrapper(), nullptr);
}

TEST_F(DeviceStatusTest, SyncLockFirstLockSilentLossCrossRegainReported)
{
    MakePanel();
    cDeviceAudioSyncLockNotificationWidget* lock =
        mPanel->AddAudioSyncLockNotification("PLL Locked Source", 0x1000, SCREEN_STATE_MIX_RACK_AUDIO_SYNC);
    ASSERT_NE(lock, nullptr);
    EXPECT_STREQ(lock->GetObjectName(), "Home Screen MixRack Sync Lock Notification");
    // A panel takes one sync lock line. The second request is refused with an error and returns
    // null, so a caller has to check the result.
    ExpectError("This device already has an Audio Sync Lock notifier");
    EXPECT_EQ(mPanel->AddAudioSyncLockNotification("PLL Locked Source", 0x1000, SCREEN_STATE_NO_CHANGE), nullptr);

    // Linked: the current lock arrives, silently.
    LinkAll();
    Pump();
    EXPECT_EQ(lock->GetNotification()->GetStatus(), DEVICE_STATUS_GOOD);
    EXPECT_TRUE(lock->IsInitialSyncLockAchieved());
    EXPECT_TRUE(mPanel->GetTemporaryNotifications().isEmpty());
    // A loss changes the line and the combined status but adds no temporary line. The regain that
    // follows does add one, because a lock had been achieved before.
    Clock(0);
    EXPECT_EQ(lock->GetNotification()->GetStatus(), DEVICE_STATUS_ERROR);
    EXPECT_EQ(mPanel->GetCurrentStatus(), DEVICE_STATUS_ERROR);
    EXPECT_TRUE(mPanel->GetTemporaryNotifications().isEmpty());
    Clock(1);
    EXPECT_EQ(Texts(mPanel->GetTemporaryNotifications()), QStringList{"Recovered audio sync lock"});

    // A new connection: the next lock is silent again.
    mPanel->ClearButtonPressed();
    Clock(0);
    // The reset comes while the clock is unlocked, so the next lock counts as the first one again.
    // Without it, Clock(1) would raise "Recovered audio sync lock" as it did above.
    lock->ResetInitialSyncLockAchievedSlot();
    Clock(1);
    EXPECT_TRUE(mPanel->GetTemporaryNotifications().isEmpty());

    // Too short: refused.
    ExpectError("Message too short: \"Home Screen MixRack Sync Lock Notification\"");
    // The empty message must not be read as a lost lock: the line keeps the good status from the
    // last valid value.
    Send(lock, 0x1000, {});
    EXPECT_EQ(lock->GetNotification()->GetStatus(), DEVICE_STATUS_GOOD);
}

// Waiting is raised when a line gets worse, never when it recovers; an
// absent expander's lost lock is shown as an error without raising anything.
TEST_F(DeviceStatusTest, OnlyAWorseStateOfAPresentDeviceRaisesWaiting)
{
    MakePanel();
    cDeviceAudioSyncLockNotificationWidget* lock =
        mPanel->AddAudioSyncLockNotification("PLL Locked Source", 0x1000, SCREEN_STATE_MIX_RACK_AUDIO_SYNC);
    ASSERT_NE(lock, nullptr);
    LinkAll();
    Pump();
    // Both spies start after linking, so the arrival of the current lock is not in their counts.
    QSignalSpy errors(lock, &cDeviceStatusNotificationWrapper::ReportStatusErrorWaiting);
    QSignalSpy notices(lock, &cDeviceStatusNotificationWrapper::ReportStatusNotificationWaiting);
    lock->SetStatus(DEVICE_STATUS_ERROR);
    EXPECT_EQ(errors.count(), 1);
    lock->SetStatus(DEVICE_STATUS_GOOD);
    // Covers the recovery and a repeat of the same status: neither may add to the one error
    // already counted.
    lock->SetStatus(DEVICE_STATUS_GOOD);
    EXPECT_EQ(errors.count(), 1);
    EXPECT_EQ(notices.count(), 0);

    MakeExpander();
    cDeviceAudioSyncLockNotificationWidget* absent = mExpander->AddAudioSyncLockNotification(SCREEN_STATE_SURFACE_AUDIO_SYNC);
    ASSERT_NE(absent, nullptr);
    // The rest of the test depends on this. Presence is still the 0 from SetUp, and with a present
    // device the lost lock could raise the signal.
    ASSERT_FALSE(mExpander->IsDevicePresent());
    QSignalSpy absentErrors(absent, &cDeviceStatusNotificationWrapper::ReportStatusErrorWaiting);
    // Called directly because the line was added after MakeExpander had done its linking, so no
    // value has reached it yet.
    absent->SyncLockStateChanged(false);
    EXPECT_EQ(absent->GetNotification()->GetStatus(), DEVICE_STATUS_ERROR);
    EXPECT_EQ(absentErrors.count(), 0);
    LinkAll();
}

TEST_F(DeviceStatusTest, QOSWarningLastsThirtySecondsAfterTheLastError)
{
    MakeExpander();
    cDeviceQOSNotificationWidget* qos = mExpander->AddQOSNotification();
    ASSERT_NE(qos, nullptr);
    ExpectError("This device already has a Q.O.S. notifier");
    EXPECT_EQ(mExpander->AddQOSNotification(), nullptr);

    // The value carried does not decide anything here: 7 raises the warning, and the 0 sent later
    // restarts the timer just the same.
    Send(qos, 0x1000, {7});
    EXPECT_EQ(qos->GetNotification()->GetStatus(), DEVICE_STATUS_WARNING);
    QTimer* timer = qos->GetErrorTimer();
    EXPECT_TRUE(timer->isActive());
    EXPECT_EQ(timer->interval(), 30000);
    EXPECT_TRUE(timer->isSingleShot());
    // A second error starts the 30 seconds again.
    timer->stop();
    Send(qos, 0x1000, {0});
    EXPECT_TRUE(timer->isActive());
    // Runs the timeout handler directly, which spares the test a wait of 30000 ms.
    qos->ErrorTimeout();
    EXPECT_EQ(qos->GetNotification()->GetStatus(), DEVICE_STATUS_GOOD);
    EXPECT_TRUE(Texts(mExpander->GetTemporaryNotifications()).contains("Recovered from QOS error"));
}

TEST_F(DeviceStatusTest, FirmwareUpdateShownWhileRunningAndAfterFailure)
{
    MakeExpander();
    // The expander has to be present first, so that its power and link lines are linked and
    // visible. Otherwise their hiding during the update could not be told from their being hidden
    // already.
    Manager(0x1002, 1);
    cDeviceFirmwareUpdatingNotificationWidget* firmware = mExpander->AddFirmwareUpdateNotification();
    ASSERT_NE(firmware, nullptr);
    EXPECT_STREQ(firmware->GetObjectName(), "Home Screen Device 0 Updating Notification");
    ExpectError("This device already has a Firmware Updating notifier");
    EXPECT_EQ(mExpander->AddFirmwareUpdateNotification(), nullptr);
    // Neither blocks a later sync lock line.
    EXPECT_NE(mExpander->AddAudioSyncLockNotification(SCREEN_STATE_SURFACE_AUDIO_SYNC), nullptr);
    LinkAll();
    Pump();
    EXPECT_TRUE(firmware->isHidden());

    // The update states used below are 0 for idle, 1 for running, 2 for finished and 3 for failed.
    Manager(0x1006, 1);
    EXPECT_FALSE(firmware->isHidden());
    EXPECT_TRUE(firmware->IsUpdateInProgress());
    EXPECT_EQ(firmware->GetNotification()->GetStatus(), DEVICE_STATUS_UPDATING);
    EXPECT_EQ(mExpander->GetCurrentStatus(), DEVICE_STATUS_UPDATING);
    // While updating the other lines and the slot text hide.
    EXPECT_TRUE(mExpander->GetPowerLinkNotification(0)->GetWrapper()->isHidden());
    EXPECT_TRUE(mExpander->GetDeviceInfo()->isHidden());

    // Finishing hides the firmware line, brings the others back and leaves a temporary line, so
    // the result can still be seen afterwards.
    Manager(0x1006, 2);
    EXPECT_TRUE(firmware->isHidden());
    EXPECT_FALSE(mExpander->GetPowerLinkNotification(0)->GetWrapper()->isHidden());
    EXPECT_EQ(Texts(mExpander->GetTemporaryNotifications()), QStringList{"Firmware updated"});
    // An idle state after a finished update is ignored.
    Manager(0x1006, 0);
    EXPECT_EQ(firmware->GetUpdateState(), UPDATE_STATE_FINISHED);
    EXPECT_EQ(Texts(mExpander->GetTemporaryNotifications()), QStringList{"Firmware updated"});

    // Empties the temporary list so that the exact comparison below sees the failure alone and not
    // the earlier "Firmware updated".
    mExpander->ClearButtonPressed();
    Manager(0x1006, 1);
    Manager(0x1006, 3);
    EXPECT_EQ(Texts(mExpander->GetTemporaryNotifications()), QStringList{"Firmware update failed"});
    EXPECT_EQ(firmware->GetNotification()->GetStatus(), DEVICE_STATUS_ERROR);
    // The failed line still counts in the combined status even though it is hidden, so visibility
    // must not be used to decide what counts.
    EXPECT_EQ(mExpander->GetCurrentStatus(), DEVICE_STATUS_ERROR);
    // Not updating any more: the panel's rule hides the line.
    EXPECT_TRUE(firmware->isHidden());
    // Idle takes the failure away.
    Manager(0x1006, 0);
    EXPECT_TRUE(mExpander->GetTemporaryNotifications().isEmpty());
    EXPECT_EQ(mExpander->GetCurrentStatus(), DEVICE_STATUS_GOOD);
}

TEST_F(DeviceStatusTest, ExpanderDescribesItsBoardAndCards)
{
    MakeExpander();
    EXPECT_STREQ(mExpander->GetObjectName(), "Home Screen Device 0 Status");
    EXPECT_STREQ(mExpander->GetStatusManagerName(), "Stagebox Corvex Status Manager");
    QSignalSpy described(mExpander.get(), &cCorvelDeviceStatusWidget::DescriptionChanged);

    // Board 1 is "Zv32". The title puts the node and the port pair before it, and the disconnected
    // line uses the board name alone.
    Manager(0x1004, 1);
    EXPECT_EQ(mExpander->GetTitleDisplay()->GetText(), "MixRack Zv1/2 - Zv32");
    EXPECT_EQ(mExpander->GetDisconnectedNotifier()->GetNotification()->GetDescription(), "Zv32 disconnected");
    EXPECT_EQ(described.count(), 1);
    // No device: the disconnected text stays.
    Manager(0x1004, 255);
    EXPECT_EQ(mExpander->GetDeviceDescription(), "Zv1/2 - No Device");
    // Keeping the old text lets the line still name the board that was there, which the value 255
    // can no longer tell.
    EXPECT_EQ(mExpander->GetDisconnectedNotifier()->GetNotification()->GetDescription(), "Zv32 disconnected");
    // The first argument counts port pairs from zero: 0 gives Zv1/2 and 2 gives Zv5/6. Board 0 is
    // the "Zv32 Proto", while a number with no board of its own, such as 7, gives "Unknown
    // Device".
    EXPECT_EQ(cCorvelDeviceStatusWidget::FullBoardDescription(2, 0), "Zv5/6 - Zv32 Proto");
    EXPECT_EQ(cCorvelDeviceStatusWidget::BoardDescription(7), "Unknown Device");

    // 0x1012 belongs to slot 1 and 0x1015 to slot 4. The two between keep the 0 from SetUp, which
    // reads as "Not Fitted", and 9 is not a known card.
    Manager(0x1012, 9);
    Manager(0x1015, 6);
    EXPECT_EQ(mExpander->GetSlotTexts(), (QStringList{"Slot 1: Card not recognised", "Slot 2: Not Fitted",
                                                      "Slot 3: Not Fitted", "Slot 4: Sollen"}));
    EXPECT_EQ(mExpander->GetDeviceInfo()->GetText(),
              "Slot 1: Card not recognised\nSlot 2: Not Fitted\nSlot 3: Not Fitted\nSlot 4: Sollen");

    ExpectError("Message too short: \"Home Screen Device 0 Status\"");
    // The refused message must leave the slot texts as they were.
    Send(mExpander.get(), 0x1008, {});
    EXPECT_EQ(mExpander->GetSlotTexts()[0], "Slot 1: Card not recognised");
}

TEST_F(DeviceStatusTest, ExpanderGoneShowsDisconnectedAndComesBack)
{
    MakeExpander();
    QSignalSpy present(mExpander.get(), &cCorvelDeviceStatusWidget::IsPresentChanged);
    cDeviceDisconnectedNotificationWidget* gone = mExpander->GetDisconnectedNotifier();
    EXPECT_TRUE(gone->isHidden());
    // Absent while absent: nothing shown.
    Send(mExpander.get(), 0x1000, {0});
    EXPECT_TRUE(gone->isHidden());

    // Present: the power and link lines are linked and their good values arrive silently.
    Manager(0x1002, 1);
    EXPECT_EQ(present.count(), 1);
    EXPECT_EQ(mExpander->GetPowerLinkNotification(0)->GetStatus(), DEVICE_STATUS_GOOD);
    EXPECT_EQ(mExpander->GetPowerLinkNotification(3)->GetStatus(), DEVICE_STATUS_GOOD);
    EXPECT_TRUE(mExpander->GetTemporaryNotifications().isEmpty());
    // The good value that came with the link was the silent first change, so this drop is the
    // second and is reported.
    Manager(0x100A, 0);
    EXPECT_EQ(Texts(mExpander->GetTemporaryNotifications()), QStringList{"Power 1 went offline"});
    EXPECT_EQ(mExpander->GetCurrentStatus(), DEVICE_STATUS_ERROR);

    QSignalSpy disconnected(gone, &cDeviceDisconnectedNotificationWidget::DisconnectedChanged);
    // Losing the expander replaces its power and link lines with the single disconnected line and
    // emits one signal.
    Manager(0x1002, 0);
    EXPECT_FALSE(gone->isHidden());
    EXPECT_TRUE(mExpander->GetPowerLinkNotification(0)->GetWrapper()->isHidden());
    EXPECT_EQ(disconnected.count(), 1);
    // Pending temporary lines of the column went; the lines return silently to error.
    EXPECT_TRUE(mExpander->GetTemporaryNotifications().isEmpty());
    // The lines are set to error as if new, so nothing is raised for them, and the value arriving
    // after a reconnection is silent as well.
    EXPECT_EQ(mExpander->GetPowerLinkNotification(2)->GetStatus(), DEVICE_STATUS_ERROR);
    EXPECT_EQ(mExpander->GetCurrentStatus(), DEVICE_STATUS_ERROR);
    // Setting the state it already has emits nothing, so listeners see one signal for each real
    // change.
    gone->setDisconnected(true);
    EXPECT_EQ(disconnected.count(), 1);

    // No longer linked: power changes do not arrive.
    Manager(0x100A, 1);
    EXPECT_EQ(mExpander->GetPowerLinkNotification(0)->GetStatus(), DEVICE_STATUS_ERROR);
    Manager(0x1002, 1);
    EXPECT_TRUE(gone->isHidden());
    // Linked again, silently.
    EXPECT_EQ(mExpander->GetPowerLinkNotification(0)->GetStatus(), DEVICE_STATUS_GOOD);
    EXPECT_TRUE(mExpander->GetTemporaryNotifications().isEmpty());
    EXPECT_FALSE(mExpander->GetPowerLinkNotification(0)->GetWrapper()->isHidden());

    // "Dismiss" takes the device off the home screen.
    present.clear();
    gone->Dismiss();
    ASSERT_EQ(present.count(), 1);
    // Dismiss reports the device as not present although the manager still says 1, so the signal
    // does not simply mirror the manager's value.
    EXPECT_FALSE(present[0][0].toBool());
}

} // namespace
