// The connection manager's state machine: how an attempt reaches the unit,
// the reason set before each failure, loss of a unit, and clean-up. Delayed
// calls (probe time-out, 200 ms retries) are fired by hand.
#include "support/ProbeNetObject.h"
#include "support/QZTestFixture.h"

#include "KRX/KRXCommon/Surface/StageBoxDiscoveryObjectBase.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/SurfaceDiscoveryObjectBase.h"
#include "KRX/KRXCommon/Security/Encryption.h"
#include "KRX/KRXCommon/UserProfile/UserProfile.h"
#include "KRX/KRXEditor/ParameterLink/RemoteParameterLink.h"
#include "KRX/KRXEditor/ParameterLink/RemoteParameterLinkManager.h"
#include "KRX/KRXEditor/Application.h"
#include "KRX/KRXEditor/ApplicationLauncher.h"
#include "KRX/KRXEditor/OfflineSystemManager.h"
#include "KRX/KRXEditor/RemoteConnection/RemoteConnectionManager.h"
#include "KRX/KRXEditor/RemoteConnection/RemoteConnectionSystem.h"
#include "KRX/KRXCommon/Surface/ShowKey.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/ShowManagerClient.h"
#include "KRX/TouchScreen/Core/SystemBusyStatusClient.h"
#include "KRX/KRXEditor/RemoteConnection/RemoteUserLoginManager.h"
#include "KRX/KRXEditor/RemoteConnection/MixerConfigurationRemoteConnection.h"
#include "KRX/KRXEditor/RemoteConnection/InputConfigurationRemoteConnection.h"
#include "KRX/KRXQtGUIComponents/ProjectUIUtility.h"
#include "KRX/KRXEditor/RemoteConnection/RemoteOptionCardManager.h"
#include "QZNet/Core/SystemBuilder.h"
#include "QZNet/QT/ConnectionThread.h"
#include "QZNet/QT/NetworkConnection.h"
#include "QZNet/QT/TCPConnection.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QState>
#include <QStateMachine>

#include <QSettings>

#include <deque>
#include <memory>

namespace {

using tRCM = cRemoteConnectionManager;

// The running editor as the synchronisation steps see it: real show and busy
// clients, scene queues the test sets, and a record of what was asked.
class cFakeConnectionSystem : public cRemoteConnectionSystem
{
public:
    void ClearChannelSelection() override { ++mChannelClears; }
    cShowManagerClient* GetShowManagerClient() const override { return mShowClient; }
    cSystemBusyStatusClient* GetBusyStatusClient() const override { return mBusyClient; }
    bool SetRemoteSceneManagers(const std::string& rack, const std::string& surface,
                                const std::string& intermediate, bool localIsMaster) override
    {
        // Counted before the busy check, so a refused request counts as well. That lets a test
        // tell how often the manager asked: two refusals followed by an acceptance give 3.
        ++mScenePartnerCalls;
        // A scene manager still recalling refuses its partner and changes nothing.
        if (mSceneManagersBusy)
            return false;
        // Stored on acceptance alone. An empty mScenePaths therefore means that no partner has
        // been accepted yet, which the tests of busy scene managers rely on.
        mScenePaths = {rack, surface, intermediate};
        mScenesLocalIsMaster = localIsMaster;
        return true;
    }
    void ClearRemoteSceneManagers() override { ++mSceneClears; }
    int GetScenesRemainingToSync(bool surfaceToo) const override
    {
        // The surface's queue counts only if the caller asks for it. With the defaults, a surface
        // with its rack gives 500 + 500 = 1000 and a rack alone gives 500.
        return mRackScenes + (surfaceToo ? mSurfaceScenes : 0);
    }
    void SendShowComplete(const QString& name, bool complete) override
    {
        mShowCompletes.push_back({name, complete});
    }
    QString GetLastRecalledShowName() const override { return mLastShow; }

    int mChannelClears = 0;
    // Borrowed pointers: the fixture owns both clients and sets these in SetUp(). They dangle once
    // DestroyObjects() has reset the clients, so the manager must be gone by then.
    cShowManagerClient* mShowClient = nullptr;
    cSystemBusyStatusClient* mBusyClient = nullptr;
    std::vector<std::string> mScenePaths;
    bool mScenesLocalIsMaster = false;
    bool mSceneManagersBusy = false;
    int mScenePartnerCalls = 0;
    int mSceneClears = 0;
    // Both queues start above zero, so the scene step cannot finish until a test empties the
    // queues that count.
    int mRackScenes = 500;
    int mSurfaceScenes = 500;
    std::vector<std::pair<QString, bool>> mShowCompletes;
    // Differs from the name the tests expect when the editor pushes its own show, so a report
    // shows by its name which side the show came from.
    QString mLastShow = "Gig";
};

// Runs a real manager against the fake system with time under the test's control. Single-shot
// calls go into mPending instead of a timer, and the two progress periods are set to 24 * 3600 *
// 1000 = 86,400,000 ms, one day, so those timers do not fire during a test. A test moves the state
// machine by emitting the manager's signals or calling its slots, then calls Settle() so that the
// queued transitions run before it looks at the state.
class RemoteConnectionManagerTest : public cQZNetTest
{
protected:
    void SetUp() override
    {
        cQZNetTest::SetUp();
        // The local mix rack's identity, which the configuration steps link.
        mIdentity = std::make_unique<cProbeNetObject>("Nolba Box Identification", 4);
        // Created before the show manager probe and the clients, but it reaches the clients
        // through mSystem, which SetSystem() hands over further down. No attempt may start before
        // that.
        mManager = std::make_unique<tRCM>();
        // The surface's show manager, as the show client sees it.
        mShowManager = std::make_unique<cProbeNetObject>("Show File Manager", 9);
        mShowClient = std::make_unique<cShowManagerClient>();
        mBusyClient = std::make_unique<cSystemBusyStatusClient>();
        mSystem.mShowClient = mShowClient.get();
        mSystem.mBusyClient = mBusyClient.get();
        mManager->SetSystem(&mSystem);
        // The tests fire the progress checks themselves.
        mManager->SetProgressPeriods(24 * 3600 * 1000, 24 * 3600 * 1000);
        // Nothing passed here runs by itself. The delay is kept beside the call so that FireNext()
        // can check which wait it is ending.
        mManager->SetSingleShotSeam([this](int ms, std::function<void()> call) {
            mPending.push_back({ms, std::move(call)});
        });
        // With a limit of 0 the manager's bounded wait for the builder gives up at once instead of
        // blocking the test. Its "still busy after 0 ms" trace is then expected, which is why the
        // list below allows it.
        mManager->SetIdleWaitLimit(0);
        // No unit is on the network here: the builder reports the remote objects it cannot find.
        for (const char* trace : {"Can't find = 10.1.1.", "mSourcePath = ", "SourceParam: ",
                                  "System builder still busy after 0 ms"})
            AllowError(trace);
        // The reason each failure carried when it was signalled.
        QObject::connect(mManager.get(), &tRCM::ConnectionAttemptFailedSignal,
                         [this] { mReasonsAtFailure.push_back(mManager->GetConnectionFailureReason()); });
        // Counts emissions, so a test can tell a clean-up that reports once from one that reports
        // twice.
        QObject::connect(mManager.get(), &tRCM::AllDisconnected, [this] { ++mAllDisconnected; });
        Settle();
    }
    // Teardown order matters. The manager drops its connection objects first, while the fake
    // system and its clients still exist, and is then destroyed before the clients that it reaches
    // through raw pointers in mSystem. The check for null allows for a fixture whose manager has
    // already gone.
    void DestroyObjects() override
    {
        if (mManager)
            mManager->ClearupConnectionObjects();
        mManager.reset();
        mShowClient.reset();
        mShowManager.reset();
        mBusyClient.reset();
        mIdentity.reset();
    }
    // Runs the state machine's queued events.
    void Settle()
    {
        // One transition can post the event for the next, so a single pass may stop halfway
        // through a chain of steps. Twenty passes let such a chain run out; the loop does not
        // check that nothing is left.
        for (int i = 0; i < 20; ++i)
            QCoreApplication::processEvents();
        Pump();
    }
    QString Innermost() const
    {
        // The names run from the outermost state to the innermost, as in Connecting,
        // ConnectingToUnit, ConnectoToStageBoxOnly, so the last one is the step in progress. With
        // no active state the result is an empty string, which matches no step name.
        const QStringList names = mManager->GetActiveStateNames();
        return names.isEmpty() ? QString() : names.last();
    }
    // Fires the oldest delayed call, which must take `ms`.
    void FireNext(int ms)
    {
        // A failed ASSERT returns from this helper but not from the test that called it, so the
        // test carries on with the call unfired. Look at the first failure in the output, not at
        // the ones that follow from it.
        ASSERT_FALSE(mPending.empty());
        EXPECT_EQ(mPending.front().first, ms);
        // Taken off the queue before it runs, because a retry adds its next delayed call to the
        // same queue. Afterwards mPending holds just what is still outstanding, so a test can
        // check that it is empty.
        auto call = std::move(mPending.front().second);
        mPending.pop_front();
        call();
        Settle();
    }
    void Connect(tRCM::eConnectionType type, const std::string& host = "10.1.1.1")
    {
        // The false means that the editor is not the master, so the attempt pulls the unit's
        // settings. Tests that push go through Reach(), which takes that choice as an argument.
        mManager->ConnectToUnit("Desk", host, false, type);
        Settle();
    }
    // The model the unit's identity reported to a discovery object.
    static void ReportType(cDiscoveryObjectBase* discovery, eUnitType type)
    {
        // The discovery object exists only during an attempt, so call this after Connect() or
        // ConnectToUnit() and, for the rack of a surface, after its host name has been taken up.
        ASSERT_NE(discovery, nullptr);
        const std::string text = std::string(UnitTypes::TypeString(type)) + " V1.30";
        // One byte more than the text, so that the copy below can include the terminating zero.
        cQZNetMessage message(UWORD(text.size() + 1));
        std::memcpy(message.GetDataBuffer(), text.c_str(), text.size() + 1);
        ASSERT_TRUE(discovery->StoreUnitType(&message));
        // Reads the model back, so a text that the discovery object parses differently fails here
        // rather than later in the system check.
        ASSERT_EQ(discovery->GetUnitType(), type);
    }
    // The mix rack reports the model of the offline system.
    void ReportOfflineRackType()
    {
        // Reporting the offline model makes the system check match, so the attempt goes on without
        // asking to reconfigure. Tests that want the question report another model or other cards.
        ReportType(mManager->GetStageBoxDiscoveryObject(), cOfflineSystemManager().GetMixRackUnitType());
    }
    void ExpectUnconnected()
    {
        // Checks the state and that the objects of the attempt have gone. The parameter link
        // manager is left out on purpose, since it outlives a failed linking step.
        EXPECT_EQ(mManager->GetActiveStateNames(), QStringList{"Unconnected"});
        EXPECT_EQ(mManager->GetConnectionPhase(), 0);
        EXPECT_EQ(mManager->GetSurfaceDiscoveryObject(), nullptr);
        EXPECT_EQ(mManager->GetStageBoxDiscoveryObject(), nullptr);
        EXPECT_EQ(mManager->GetOptionCardManager(), nullptr);
        EXPECT_EQ(mManager->GetUserLoginManager(), nullptr);
        EXPECT_EQ(mManager->GetMixerConfigurationRemoteConnection(), nullptr);
        EXPECT_EQ(mManager->GetInputConfigurationRemoteConnection(), nullptr);
        EXPECT_FALSE(mManager->IsLinkProgressTimerActive());
    }
    // Drives an attempt on a mix rack alone to Connected through the steps' triggers.
    void ConnectRackOnly()
    {
        // Plays no unit at all: it emits the completion signal of one step after another, in the
        // order in which the machine runs them. The rack's model has to be reported first, because
        // the system check compares it. A step may already have completed by itself, as the system
        // check does when the models match, and its signal must then change nothing.
        Connect(tRCM::StageBoxOnly);
        ReportOfflineRackType();
        emit mManager->StageBoxConnectionCompleteSignal();
        Settle();
        gSystemBuilder->AbortAllLinksAndExitbusy();
        for (auto step : {&tRCM::OptionCardsReceivedSignal, &tRCM::SystemSetupCorrectSignal,
                          &tRCM::AdminUserProfileReceivedSignal, &tRCM::PasswordOkSignal,
                          &tRCM::SystemBusySyncCompleteSignal,
                          &tRCM::SceneSyncCompleteSignal, &tRCM::MixerConfigSyncCompleteSignal,
                          &tRCM::InputConfigSyncCompleteSignal, &tRCM::VirtualToRemoteParameterLinksCompleteSignal}) {
            // The steps are pointers to member functions, which works because a Qt signal is an
            // ordinary public member function. The emit word is there for the reader and expands
            // to nothing.
            emit(mManager.get()->*step)();
            Settle();
            gSystemBuilder->AbortAllLinksAndExitbusy();
        }
        ASSERT_EQ(mManager->GetActiveStateNames(), QStringList{"Connected"});
    }

    // Members are destroyed in reverse order, so mSystem would go before mManager.
    // DestroyObjects() must therefore have reset the manager before the fixture itself is
    // destroyed.
    std::unique_ptr<cProbeNetObject> mIdentity;
    std::unique_ptr<tRCM> mManager;
    std::unique_ptr<cProbeNetObject> mShowManager;
    std::unique_ptr<cShowManagerClient> mShowClient;
    std::unique_ptr<cSystemBusyStatusClient> mBusyClient;
    cFakeConnectionSystem mSystem;
    // First in, first out by the time of the request, not sorted by delay. A 4000 ms time-out
    // asked for first comes before a 200 ms retry asked for later.
    std::deque<std::pair<int, std::function<void()>>> mPending;
    // Filled from inside the failure signal. A reason that was set only after the signal would
    // show up here as the old or empty text, although the getter gave the right one later.
    QStringList mReasonsAtFailure;
    int mAllDisconnected = 0;
};

TEST_F(RemoteConnectionManagerTest, StartsUnconnectedWithItsStatesNamed)
{
    // The same helper that checks the end of an attempt also checks the start, so a fresh manager
    // and a cleaned-up one have to look alike.
    ExpectUnconnected();
    EXPECT_EQ(mManager->GetStateMachine()->objectName(), "cRemoteConnectionManager");
    EXPECT_EQ(mManager->GetConnectionType(), tRCM::Unknown);
    QStringList all;
    for (QObject* o : mManager->GetStateMachine()->findChildren<QState*>())
        all << o->objectName();
    // These are the object names exactly as the manager sets them, odd spellings included.
    // Renaming a state there breaks this test and the others that compare state names.
    for (const char* name : {"ConnectoToStageBoxOnly", "ConnnectToUnknown", "UnknownSurfConnectionTimeout",
                             "CreatingVirtualToRemoteParameterLinks", "Cleanup"})
        EXPECT_TRUE(all.contains(name)) << name;
    // Nothing is connected, so a connection that ends is not the manager's business and the answer
    // is 0. An attempt's own connection gives 1.
    EXPECT_EQ(mManager->GetConnectionTerminatedBehaviour(0), 0);
}

TEST_F(RemoteConnectionManagerTest, MixRackAloneIsFoundAndAskedForItsCards)
{
    Connect(tRCM::StageBoxOnly);
    EXPECT_EQ(mManager->GetActiveStateNames(),
              (QStringList{"Connecting", "ConnectingToUnit", "ConnectoToStageBoxOnly"}));
    // The phase is 0 when unconnected, 1 during an attempt and 2 once connected, as the other
    // tests check.
    EXPECT_EQ(mManager->GetConnectionPhase(), 1);
    EXPECT_EQ(mManager->GetStageBoxHostName(), "10.1.1.1");
    EXPECT_EQ(mManager->GetSurfaceHostName(), "");
    ASSERT_NE(mManager->GetStageBoxDiscoveryObject(), nullptr);
    EXPECT_STREQ(mManager->GetStageBoxDiscoveryObject()->GetObjectName(), "Remote Stagebox Discovery Object");
    // Empties the queue of the discovery links, so that the count of commands below covers the
    // card request alone.
    gSystemBuilder->AbortAllLinksAndExitbusy();
    ReportOfflineRackType();

    emit mManager->StageBoxConnectionCompleteSignal();
    Settle();
    EXPECT_EQ(Innermost(), "GettingOptionCards");
    ASSERT_NE(mManager->GetOptionCardManager(), nullptr);
    const auto commands = gSystemBuilder->GetQueuedCommands();
    // One request, because this attempt has no surface. With a surface there are two, the
    // surface's first.
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_STREQ(commands[0].mSourcePath, "10.1.1.1/Stagebox Option Card Discovery");
    gSystemBuilder->AbortAllLinksAndExitbusy();
    // The rack's first report of its cards is enough.
    emit mManager->GetOptionCardManager()->OptionCardsReceived();
    Settle();
    // The same model with no cards, as offline: straight on to the password.
    EXPECT_EQ(Innermost(), "GettingAdminUserProfile");
}

TEST_F(RemoteConnectionManagerTest, EachFailureSetsItsReasonBeforeEndingTheAttempt)
{
    // One way to fail: the kind of attempt, the report that ends it, and the reason that must be
    // in place when the failure is signalled.
    struct sCase {
        tRCM::eConnectionType mType;
        std::function<void(tRCM&)> mReport;
        QString mReason;
    };
    const sCase cases[] = {
        {tRCM::SurfaceAndStageBox, [](tRCM& m) { m.SurfaceVersionMissmatch(); }, "Surface version mismatch"},
        {tRCM::SurfaceAndStageBox, [](tRCM& m) { m.SurfaceUnitTypeInvalid(); }, "Surface unit type invalid"},
        // No surface object has answered: the boot status is unknown, so it counts as failed.
        {tRCM::SurfaceAndStageBox, [](tRCM& m) { m.SurfaceConnectionTimeout(); }, ""},
        {tRCM::StageBoxOnly, [](tRCM& m) { m.StageBoxVersionMissmatch(); }, "MixRack version mismatch"},
        {tRCM::StageBoxOnly, [](tRCM& m) { m.StageBoxUnitTypeInvalid(); }, "MixRack unit type invalid"},
        {tRCM::StageBoxOnly, [](tRCM& m) { m.StageBoxConnectionTimeout(); }, ""},
    };
    // The cases share one manager, so each round also shows that the clean-up before it left
    // nothing that disturbs a new attempt.
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.mReason.toStdString());
        mReasonsAtFailure.clear();
        mAllDisconnected = 0;
        Connect(c.mType);
        // With the builder idle the clean-up can finish in one go. Otherwise it would wait for a
        // 200 ms call that this loop does not fire, and the checks below would find the Cleanup
        // state.
        gSystemBuilder->AbortAllLinksAndExitbusy();
        c.mReport(*mManager);
        Settle();
        // The list must hold exactly one entry, so a failure signalled twice is caught as well as
        // a wrong reason.
        EXPECT_EQ(mReasonsAtFailure, QStringList{c.mReason});
        // The reason outlives the clean-up, so it can still be read after the attempt has ended.
        // It lasts until the next attempt begins.
        EXPECT_EQ(mManager->GetConnectionFailureReason(), c.mReason);
        // Nothing was connected: the clean-up reports all gone itself.
        EXPECT_EQ(mAllDisconnected, 1);
        ExpectUnconnected();
    }
}

TEST_F(RemoteConnectionManagerTest, HardwareFailuresAreReportedByBootStatus)
{
    // The discovery objects have not read a boot status: it is not a sound one.
    Connect(tRCM::SurfaceAndStageBox);
    gSystemBuilder->AbortAllLinksAndExitbusy();
    ASSERT_NE(mManager->GetSurfaceDiscoveryObject(), nullptr);
    // The enquiry has completed but without a sound boot status, so the attempt ends with a
    // hardware reason. A time-out in the same situation leaves the reason empty, as the test above
    // shows.
    mManager->SurfaceInitialEnquiryComplete();
    Settle();
    EXPECT_EQ(mReasonsAtFailure, QStringList{"Surface hardware failure"});
    ExpectUnconnected();

    mReasonsAtFailure.clear();
    // The same check on the rack's side. The surface and the rack have separate slots and separate
    // texts, so neither half of this test covers the other.
    Connect(tRCM::StageBoxOnly);
    gSystemBuilder->AbortAllLinksAndExitbusy();
    ASSERT_NE(mManager->GetStageBoxDiscoveryObject(), nullptr);
    mManager->StageBoxInitialEnquiryComplete();
    Settle();
    EXPECT_EQ(mReasonsAtFailure, QStringList{"MixRack hardware failure"});
    ExpectUnconnected();
    // A new attempt starts without the old reason.
    Connect(tRCM::StageBoxOnly);
    EXPECT_EQ(mManager->GetConnectionFailureReason(), "");
}

class SurfaceHostNameTest : public RemoteConnectionManagerTest
{
protected:
    // The surface has answered; the manager now waits for its mix rack's name.
    void ReachStageBoxStep()
    {
        Connect(tRCM::SurfaceAndStageBox, "10.1.1.2");
        ASSERT_NE(mManager->GetSurfaceDiscoveryObject(), nullptr);
        EXPECT_STREQ(mManager->GetSurfaceDiscoveryObject()->GetObjectName(), "Remote Surface Discovery Object");
        gSystemBuilder->AbortAllLinksAndExitbusy();
        // Stands in for the surface's answer. From here on a delayed 200 ms look at the rack's
        // name is waiting in mPending.
        emit mManager->SurfaceConnectionCompleteSignal();
        Settle();
        ASSERT_EQ(Innermost(), "ConnectToStageBox");
    }
    void ReportRackName(const QByteArray& name)
    {
        // The name travels as a message from the surface to its discovery object. Receiving it
        // does not move the state machine; the next delayed look picks it up, so FireNext(200) has
        // to follow.
        cQZNetMessage message;
        message.mMethod = cSurfaceDiscoveryObjectBase::M_STAGEBOX_HOST_NAME;
        // The size includes the terminating zero, which QByteArray keeps after its data.
        message.SetData(name.constData(), UWORD(name.size() + 1));
        mManager->GetSurfaceDiscoveryObject()->EntrypointMessage(message);
    }
    // Both units have answered, the surface reporting `surfaceType` and the
    // rack the offline model; the manager now waits for their cards.
    void ReachBothUnitsCards(eUnitType surfaceType)
    {
        // The order is fixed. The rack's name must be there before the delayed look fires, and the
        // rack's discovery object exists only after that look, so the rack's model cannot be
        // reported any earlier.
        ReachStageBoxStep();
        ReportRackName("10.1.1.1");
        FireNext(200);
        gSystemBuilder->AbortAllLinksAndExitbusy();
        ReportType(mManager->GetSurfaceDiscoveryObject(), surfaceType);
        ReportOfflineRackType();
        emit mManager->StageBoxConnectionCompleteSignal();
        Settle();
        ASSERT_EQ(Innermost(), "GettingOptionCards");
        gSystemBuilder->AbortAllLinksAndExitbusy();
    }
    // One report of the cards in all five ports.
    void ReportAllCards(const QList<UBYTE>& cards)
    {
        // The layout is a count byte followed by a port and card pair for each port: 1 + 5 * 2 =
        // 11 bytes. Port 3, for example, sits in bytes 7 and 8. A list shorter than five gives 0
        // for the rest, through value().
        cQZNetMessage message(11);
        message.mMethod = cRemoteOptionCardManager::kCardsParameter;
        message.GetDataBuffer()[0] = 5;
        for (int port = 0; port < 5; ++port) {
            message.GetDataBuffer()[1 + 2 * port] = UBYTE(port);
            message.GetDataBuffer()[2 + 2 * port] = cards.value(port);
        }
        mManager->GetOptionCardManager()->EntrypointMessage(message);
        Settle();
    }
};

TEST_F(SurfaceHostNameTest, ASurfaceWithItsRackSynchronisesBothScenesManagers)
{
    QList<int> remaining;
    QObject::connect(mManager.get(), &tRCM::NumberOfScenesRemaingToSyncSignal,
                     [&remaining](int n) { remaining << n; });
    ReachStageBoxStep();
    // Reported before the delayed look fires, so the first look already finds the name and no
    // further retry is queued.
    ReportRackName("10.1.1.1");
    FireNext(200);
    gSystemBuilder->AbortAllLinksAndExitbusy();
    // Both units report the offline models and no cards in all five ports.
    ReportType(mManager->GetSurfaceDiscoveryObject(), cOfflineSystemManager().GetSurfaceUnitType());
    ReportOfflineRackType();
    emit mManager->StageBoxConnectionCompleteSignal();
    Settle();
    ASSERT_EQ(Innermost(), "GettingOptionCards");
    gSystemBuilder->AbortAllLinksAndExitbusy();
    // Sends back the offline system's own cards, so the comparison over all five ports finds no
    // difference and the attempt goes straight to the user profile.
    const QList<UBYTE> offline = cOfflineSystemManager().GetIOPortCardIdents();
    cQZNetMessage cards(11);
    cards.mMethod = cRemoteOptionCardManager::kCardsParameter;
    cards.GetDataBuffer()[0] = 5;
    for (int port = 0; port < 5; ++port) {
        cards.GetDataBuffer()[1 + 2 * port] = UBYTE(port);
        cards.GetDataBuffer()[2 + 2 * port] = offline.value(port);
    }
    mManager->GetOptionCardManager()->EntrypointMessage(cards);
    Settle();
    ASSERT_EQ(Innermost(), "GettingAdminUserProfile");
    gSystemBuilder->AbortAllLinksAndExitbusy();
    emit mManager->AdminUserProfileReceivedSignal();
    Settle();
    // One signal carries the attempt over the password and busy steps, as neither has anything to
    // wait for here.
    ASSERT_EQ(Innermost(), "SyncingScenes");
    EXPECT_EQ(mSystem.mScenePaths,
              (std::vector<std::string>{"10.1.1.1/StageBox Scene Manager", "10.1.1.2/Surface Scene Manager",
                                        "10.1.1.2/Scene Manager Intermediate"}));
    // Each call reports the sum of both queues. The three calls give 500 + 500 = 1000, then 0 +
    // 500 = 500, then 0, and only the last one ends the step. An empty rack queue alone is not
    // enough while the surface still has scenes.
    mManager->SyncScenesTimerFiredSlot();
    mSystem.mRackScenes = 0;
    mManager->SyncScenesTimerFiredSlot();
    mSystem.mSurfaceScenes = 0;
    mManager->SyncScenesTimerFiredSlot();
    Settle();
    EXPECT_EQ(remaining, (QList<int>{1000, 500, 0}));
    EXPECT_EQ(Innermost(), "SyncingMixerConfig");
}

TEST_F(SurfaceHostNameTest, ASurfaceOfAnotherModelOrWithOtherCardsAsksToReconfigure)
{
    // With a surface every unit and all five ports count: the surface's own
    // model and its two ports must also match the offline system.
    const eUnitType offlineSurface = cOfflineSystemManager().GetSurfaceUnitType();
    // Picks a surface model that is sure to differ from the offline one, whichever that is.
    const eUnitType otherSurface =
        offlineSurface == eUnitTypeKestrowSurface ? eUnitTypeLindaroSurface : eUnitTypeKestrowSurface;
    const QList<UBYTE> offline = cOfflineSystemManager().GetIOPortCardIdents();
    struct sCase {
        const char* mName;
        eUnitType mSurfaceType;
        int mPort; // a port whose card differs, or -1
    };
    // One case changes the model and two change a single card. The port index counts from 0, so 3
    // is port 4 and 4 is port 5.
    for (const sCase& c : {sCase{"surface model", otherSurface, -1}, sCase{"surface port 4", offlineSurface, 3},
                           sCase{"surface port 5", offlineSurface, 4}}) {
        SCOPED_TRACE(c.mName);
        int asked = 0;
        const QMetaObject::Connection counting = QObject::connect(
            mManager.get(), &tRCM::RequestingPermissionToReconfigureSignal, [&asked] { ++asked; });
        ReachBothUnitsCards(c.mSurfaceType);
        // Starts from the offline cards and pads them to five ports with 0, so that indexing by
        // c.mPort stays within the list and exactly one port can be made to differ.
        QList<UBYTE> cards = offline;
        while (cards.size() < 5)
            cards.append(0);
        // Card 7, or 8 if the port already has 7, so the reported card differs from the offline
        // one whatever the offline setup holds.
        if (c.mPort >= 0)
            cards[c.mPort] = UBYTE(cards[c.mPort] == 7 ? 8 : 7);
        ReportAllCards(cards);
        EXPECT_EQ(Innermost(), "RequestingPermissionToReconfigure");
        EXPECT_EQ(asked, 1);
        // The reported setup is kept as pending while the user is asked. The offline setup has not
        // been changed at this point.
        EXPECT_EQ(mManager->GetPendingSurfaceType(), c.mSurfaceType);
        EXPECT_EQ(mManager->GetPendingOptionCards(), cards);
        // The lambda holds a reference to asked, which ends with this round, while the manager
        // lives on. Without the disconnect the next round's signal would write to a variable that
        // no longer exists.
        QObject::disconnect(counting);
        emit mManager->PermissionRefused();
        Settle();
        gSystemBuilder->AbortAllLinksAndExitbusy();
        Settle();
        ExpectUnconnected();
    }
}

// The upper edge of the wait: a name that arrives in time for the last look still counts. The next
// test takes the same 50 looks without a name and fails.
TEST_F(SurfaceHostNameTest, TheFiftiethRetryStillConnects)
{
    ReachStageBoxStep();
    for (int i = 0; i < 49; ++i)
        FireNext(200);
    // The getter still reads 0 after 49 looks and gives 50 once the wait has ended, so it does not
    // show the progress of a running wait.
    EXPECT_EQ(mManager->GetStageBoxHostNameRetries(), 0);
    EXPECT_EQ(mManager->GetStageBoxDiscoveryObject(), nullptr);
    ReportRackName("10.1.1.1");
    FireNext(200);
    // The wait ended with the name found, so no further look may be queued. One left behind would
    // later act on a step that is over.
    EXPECT_TRUE(mPending.empty());
    EXPECT_EQ(mManager->GetStageBoxHostName(), "10.1.1.1");
    ASSERT_NE(mManager->GetStageBoxDiscoveryObject(), nullptr);
    EXPECT_EQ(mManager->GetStageBoxHostNameRetries(), 50);
    EXPECT_EQ(mManager->GetConnectionType(), tRCM::SurfaceAndStageBox);
    gSystemBuilder->AbortAllLinksAndExitbusy();
    emit mManager->StageBoxConnectionCompleteSignal();
    Settle();
    EXPECT_EQ(Innermost(), "GettingOptionCards");
    ASSERT_NE(mManager->GetOptionCardManager(), nullptr);
    // Both units are asked for their cards.
    const auto commands = gSystemBuilder->GetQueuedCommands();
    // The order of the two requests is part of the check: the surface comes first, then the rack,
    // each under its own host name.
    ASSERT_EQ(commands.size(), 2u);
    EXPECT_STREQ(commands[0].mSourcePath, "10.1.1.2/Surface Option Card Discovery");
    EXPECT_STREQ(commands[1].mSourcePath, "10.1.1.1/Stagebox Option Card Discovery");
    gSystemBuilder->AbortAllLinksAndExitbusy();
}

TEST_F(SurfaceHostNameTest, ASurfaceThatNeverNamesItsRackFails)
{
    ReachStageBoxStep();
    // Fifty looks at 200 ms each make a wait of 10 seconds in real use.
    for (int i = 0; i < 50; ++i)
        FireNext(200);
    // The fiftieth look is the last: it ends the attempt instead of queueing another.
    EXPECT_TRUE(mPending.empty());
    EXPECT_EQ(mReasonsAtFailure, QStringList{"Failed to obtain MixRack hostname from Surface"});
    EXPECT_EQ(mManager->GetStageBoxHostNameRetries(), 50);
    ExpectUnconnected();
}

TEST_F(SurfaceHostNameTest, RackNamesThatWouldBreakAPathAreRefused)
{
    for (const QByteArray& name : {QByteArray("rack/x"), QByteArray("rack\x01")}) {
        SCOPED_TRACE(name.toStdString());
        mReasonsAtFailure.clear();
        ReachStageBoxStep();
        ReportRackName(name);
        ExpectError("unusable mix rack name");
        // A name that has arrived but cannot be used fails the attempt at the first look. It does
        // not use up the other 49.
        FireNext(200);
        EXPECT_EQ(mReasonsAtFailure, QStringList{"Failed to obtain MixRack hostname from Surface"});
        ExpectUnconnected();
        // Checks and clears inside the loop, so each of the two names has to produce its own
        // error. One error could otherwise satisfy both rounds.
        VerifyAndClearErrors();
    }
}

TEST_F(RemoteConnectionManagerTest, AProbeThatNothingAnswersFailsAfterItsTimeOut)
{
    // With the type unknown the manager first probes the address with a TCP connection, before it
    // creates any discovery object.
    Connect(tRCM::Unknown, "127.0.0.1");
    EXPECT_EQ(Innermost(), "ConnectToHost");
    ASSERT_NE(mManager->GetTcpPing(), nullptr);
    // The one delayed call is the probe's time-out, which the next step fires by hand instead of
    // waiting four seconds.
    ASSERT_EQ(mPending.size(), 1u);
    FireNext(4000);
    EXPECT_EQ(mReasonsAtFailure, QStringList{"Failed to discover remote unit"});
    // Both host names are empty again: a probe that fails must not leave the typed address behind
    // as if a unit had been found there.
    EXPECT_EQ(mManager->GetSurfaceHostName(), "");
    EXPECT_EQ(mManager->GetStageBoxHostName(), "");
    EXPECT_EQ(mManager->GetTcpPing(), nullptr);
    ExpectUnconnected();
}

TEST_F(RemoteConnectionManagerTest, ATypedRackAddressIsProbedThenTriedAsSurfaceThenAsRack)
{
    // A real listener on the local machine, since the probe uses a real socket. The port is fixed
    // by the manager, so the test skips itself when another program holds it.
    QTcpServer server;
    if (!server.listen(QHostAddress::LocalHost, tRCM::kProbePort))
        GTEST_SKIP() << "the network's port is in use on this machine";
    Connect(tRCM::Unknown, "127.0.0.1");
    // The probe connects, says goodbye and is closed by the listener.
    QByteArray bye;
    // This is the one stretch that depends on real time, because socket events cannot be fired by
    // hand. The bound of 5 seconds keeps a probe that does not get through from hanging the test.
    QElapsedTimer bound;
    bound.start();
    QTcpSocket* peer = nullptr;
    while (Innermost() == "ConnectToHost" && bound.elapsed() < 5000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        if (!peer && server.hasPendingConnections())
            peer = server.nextPendingConnection();
        // Closes the connection only after something has been read, so that the goodbye is not
        // lost. The close from this side is what lets the probe finish.
        if (peer && peer->bytesAvailable()) {
            bye += peer->readAll();
            peer->disconnectFromHost();
        }
    }
    Settle();
    // The probe may have finished before the loop got round to taking the connection, so it is
    // looked for once more here.
    if (!peer)
        peer = server.nextPendingConnection();
    ASSERT_NE(peer, nullptr);
    // The goodbye may still be on its way when the state changes. Waiting at most 2 seconds gives
    // it time to arrive, and the read after this collects whatever the loop did not.
    if (bye.isEmpty() && peer->bytesAvailable() == 0)
        peer->waitForReadyRead(2000);
    bye += peer->readAll();
    EXPECT_EQ(bye, cTCPConnection::GetByeMessage());
    ASSERT_EQ(Innermost(), "ConnnectToUnknown");
    ASSERT_NE(mManager->GetSurfaceDiscoveryObject(), nullptr);
    // The earlier probe's time-out is void now.
    FireNext(4000);
    // The time-out was still in the queue when the probe succeeded. Firing it must have no effect,
    // or an attempt that is going well would fail four seconds after it began.
    EXPECT_TRUE(mReasonsAtFailure.isEmpty());

    gSystemBuilder->AbortAllLinksAndExitbusy();
    // For a unit of unknown type this is not yet a failure. The manager then tries the same
    // address as a mix rack, so the address moves from the surface's host name to the rack's and
    // the type becomes StageBoxOnly.
    mManager->SurfaceConnectionTimeout();
    Settle();
    EXPECT_EQ(Innermost(), "ConnectoToStageBoxOnly");
    EXPECT_EQ(mManager->GetStageBoxHostName(), "127.0.0.1");
    EXPECT_EQ(mManager->GetSurfaceHostName(), "");
    EXPECT_EQ(mManager->GetConnectionType(), tRCM::StageBoxOnly);
    EXPECT_NE(mManager->GetStageBoxDiscoveryObject(), nullptr);
    gSystemBuilder->AbortAllLinksAndExitbusy();
}

TEST_F(RemoteConnectionManagerTest, LosingTheSurfaceKeepsTheConnectionLosingTheRackEndsIt)
{
    ConnectRackOnly();
    EXPECT_EQ(mManager->GetConnectionPhase(), 2);
    // The arguments are a connection number and a host name. The host name must match one of the
    // manager's units for a loss to count.
    mManager->HostLostComms(3, "10.9.9.9"); // no unit of ours
    Settle();
    EXPECT_EQ(mManager->GetActiveStateNames(), QStringList{"Connected"});
    EXPECT_EQ(mManager->GetStageBoxHostName(), "10.1.1.1");

    // Both surface signals are emitted directly, although this connection has no surface. In the
    // Connected state neither of them may end the connection.
    emit mManager->SurfaceLostCommsSignal();
    emit mManager->SurfaceDisconnected();
    Settle();
    EXPECT_EQ(mManager->GetActiveStateNames(), QStringList{"Connected"});

    // The rack's own address this time. Its loss clears the host name and the unit name and ends
    // in the unconnected state.
    mManager->HostLostComms(3, "10.1.1.1");
    Settle();
    EXPECT_EQ(mManager->GetStageBoxHostName(), "");
    EXPECT_EQ(mManager->GetUnitName(), "");
    ExpectUnconnected();
    EXPECT_EQ(mAllDisconnected, 1);
}

TEST_F(RemoteConnectionManagerTest, DisconnectReportsOfOtherOrGoneHostsChangeNothing)
{
    ConnectRackOnly();
    // An empty name stands for a host that is no longer known. It must not match the surface's
    // host name, which is also empty when a rack is connected alone.
    mManager->HostDisconnected(3, "");
    mManager->HostDisconnected(3, "10.9.9.9");
    Settle();
    EXPECT_EQ(mManager->GetActiveStateNames(), QStringList{"Connected"});
    mManager->HostDisconnected(3, "10.1.1.1");
    Settle();
    ExpectUnconnected();
    // Compared with the count from before the duplicate, so the check is about the second report
    // adding nothing, not about the number the first one produced.
    const int allGone = mAllDisconnected;
    // A duplicate report of the same host.
    mManager->HostDisconnected(3, "10.1.1.1");
    Settle();
    EXPECT_EQ(mAllDisconnected, allGone);
    ExpectUnconnected();
}

// A connection whose unit fell silent is lost, then closed: its closing is
// reported after the loss, queued, and on a loaded machine only once the user
// has asked for a new attempt on the same unit. That late report belongs to
// the lost connection and must not end the new attempt; the new connection's
// own loss still does.
TEST_F(RemoteConnectionManagerTest, TheLateCloseOfALostConnectionDoesNotEndTheNextAttempt)
{
    // The connection that is about to be lost has number 3. The manager has to remember that
    // number, because the host name alone cannot tell the old connection from a new one to the
    // same unit.
    ConnectRackOnly();
    mManager->HostLostComms(3, "10.1.1.1");
    Settle();
    ExpectUnconnected();

    Connect(tRCM::StageBoxOnly);
    const QStringList connecting = mManager->GetActiveStateNames();
    ASSERT_TRUE(connecting.contains("Connecting"));
    // Same host and same number as the loss reported earlier, so this close belongs to the old
    // connection. The new attempt has to keep both its state and its host name.
    mManager->HostDisconnected(3, "10.1.1.1");
    Settle();
    EXPECT_EQ(mManager->GetActiveStateNames(), connecting);
    EXPECT_EQ(mManager->GetStageBoxHostName(), "10.1.1.1");

    gSystemBuilder->AbortAllLinksAndExitbusy();
    // Same host but number 4, which was not reported lost before. This one does end the attempt,
    // which shows that closes from this host are not simply ignored from now on.
    mManager->HostDisconnected(4, "10.1.1.1");
    Settle();
    ExpectUnconnected();
}

TEST_F(RemoteConnectionManagerTest, CleanUpWaitsForTheBuilderInSteps)
{
    Connect(tRCM::StageBoxOnly);
    // A link to an object that never appears keeps the builder busy.
    gSystemBuilder->AddLinkCommandToList(
        CreateLinkingCommand("10.1.1.1/Missing", 0x1000, "Missing", 0x1000, false, 0, 1),
                                         false);
    ASSERT_TRUE(gSystemBuilder->IsBusy());
    // The user's cancel enters Cleanup, which looks at the builder at once and then again every
    // 200 ms for as long as it is busy.
    emit mManager->UserCancelledConnectionAttemptSignal();
    Settle();
    EXPECT_EQ(mManager->GetActiveStateNames(), QStringList{"Cleanup"});
    // The builder is still busy at this look, so the state stays and another 200 ms call is queued
    // for the second FireNext() further down.
    FireNext(200);
    EXPECT_EQ(mManager->GetActiveStateNames(), QStringList{"Cleanup"});
    // The unit's objects stay until the builder has let go of them.
    EXPECT_NE(mManager->GetStageBoxDiscoveryObject(), nullptr);
    EXPECT_EQ(mAllDisconnected, 0);
    // Makes the builder idle from outside. The manager notices at its next look, not at this
    // moment.
    gSystemBuilder->AbortAllLinksAndExitbusy();
    FireNext(200);
    ExpectUnconnected();
    EXPECT_EQ(mAllDisconnected, 1);
}

// A link whose object never comes holds the clean-up for a bounded time
// only; then its links go and the manager is unconnected, and the next
// clean-up waits its whole time again.
TEST_F(RemoteConnectionManagerTest, CleanUpGivesUpWaitingForTheBuilderAfterItsLimit)
{
    ExpectError("System builder still busy after 30000 ms (clean-up); its links are dropped");
    // These links have no host in front of their path, so the allowance for 10.1.1. in SetUp()
    // does not cover their traces.
    AllowError("Can't find = Missing");
    AllowError("mSourcePath = Missing");
    AllowError("SourceParam");
    // The second round shows that the waiting time is counted afresh. If the count carried over,
    // the second clean-up would give up at its first look.
    for (int round = 0; round < 2; ++round) {
        Connect(tRCM::StageBoxOnly);
        gSystemBuilder->AddLinkCommandToList(CreateLinkingCommand("Missing", 0x1000, "Missing Too", 0x1000, false, 0, 1),
                                             false);
        ASSERT_TRUE(gSystemBuilder->IsBusy());
        emit mManager->UserCancelledConnectionAttemptSignal();
        Settle();
        // With a limit of 30000 ms and a period of 200 ms this makes 150 steps. The state is
        // checked before each one, so the clean-up may not end before the 150th call and has to be
        // over after it.
        for (int step = 0; step < tRCM::kCleanupBuilderWaitLimitMs / tRCM::kRetryPeriodMs; ++step) {
            ASSERT_EQ(mManager->GetActiveStateNames(), QStringList{"Cleanup"}) << "round " << round << " step " << step;
            FireNext(200);
        }
        // Giving up also empties the builder, so the next round starts with an idle one.
        EXPECT_FALSE(gSystemBuilder->IsBusy());
        ExpectUnconnected();
    }
    // One error from each round, so the limit was reached twice and reported both times.
    EXPECT_EQ(ErrorCount("System builder still busy after 30000 ms (clean-up)"), 2);
}

TEST_F(RemoteConnectionManagerTest, LocalLinksComeBackOnlyOnceTheBuilderIsIdle)
{
    int reEnabled = 0;
    // The reference to the local counter stays connected until the manager is destroyed, after
    // this test's body. No further emission may come once the body has ended, which the last check
    // for an empty queue helps to make sure.
    QObject::connect(mManager.get(), &tRCM::SurpressedLocalLinksReEnabled, [&reEnabled] { ++reEnabled; });
    gSystemBuilder->AddLinkCommandToList(
        CreateLinkingCommand("10.1.1.1/Missing", 0x1000, "Missing", 0x1000, false, 0, 1), false);
    ASSERT_TRUE(gSystemBuilder->IsBusy());
    // The last host has gone while the builder still works.
    emit mManager->AllDisconnected();
    Settle();
    EXPECT_EQ(reEnabled, 0);
    // The builder is still busy, so this look gives nothing back and queues the next one.
    FireNext(200);
    EXPECT_EQ(reEnabled, 0);
    gSystemBuilder->AbortAllLinksAndExitbusy();
    FireNext(200);
    EXPECT_EQ(reEnabled, 1);
    // Once the links are back the waiting stops. A further look would announce them a second time.
    EXPECT_TRUE(mPending.empty());
}

TEST_F(RemoteConnectionManagerTest, CleanUpThatDisconnectsTheUnitEndsWhenTheUnitHasGone)
{
    // The mix rack's connection, entered by hand and never started: nothing
    // is sent to 10.1.1.1.
    cNetworkConnection* table = cNetworkConnection::Instance();
    // Links the connection table's reports to the manager. The clean-up needs this to learn that
    // the unit has gone; without it the Cleanup state would have nothing to end it.
    mManager->ConnectNetworkConnectionSignals();
    const UWORD id = table->AcquireNextAvaiableConnectionID();
    // 0xFFFF is the table's answer for no number, both here and in the lookup by host name below.
    ASSERT_NE(id, 0xFFFF);
    auto* thread = new cClientConnectionThread(id, "10.1.1.1");
    // Connection numbers start at 1 and table places at 0, so number 1 goes to place 0.
    table->SetConnectionThreadAtIndex(thread, UWORD(id - 1));
    Connect(tRCM::StageBoxOnly);
    gSystemBuilder->AbortAllLinksAndExitbusy();
    // The unit is asked to disconnect; clean-up ends when it has gone, and
    // only then: once, not at the request and again at the report.
    emit mManager->UserCancelledConnectionAttemptSignal();
    // Settled twice, since the request to disconnect and the report that the unit has gone come
    // one after the other through queued events.
    Settle();
    Settle();
    EXPECT_EQ(table->GetConnectionIDFromHostName("10.1.1.1"), 0xFFFF);
    ExpectUnconnected();
    // Exactly one report. A clean-up with no unit to disconnect announces this itself; here it
    // must leave the announcement to the unit's departure.
    EXPECT_EQ(mAllDisconnected, 1);
}

TEST_F(RemoteConnectionManagerTest, LossReportsWithoutAHostNameAreIgnored)
{
    // A mix rack alone has no surface host name: a report without a name
    // must not pass for the surface's loss and end the attempt.
    Connect(tRCM::StageBoxOnly);
    const QStringList connecting = mManager->GetActiveStateNames();
    ASSERT_TRUE(connecting.contains("Connecting"));
    mManager->HostLostComms(3, "");
    mManager->HostDisconnected(3, "");
    Settle();
    EXPECT_EQ(mManager->GetActiveStateNames(), connecting);
    // The unit's name is checked too, because accepting a loss clears it together with the host
    // names.
    EXPECT_EQ(mManager->GetUnitName(), "Desk");
    EXPECT_EQ(mManager->GetStageBoxHostName(), "10.1.1.1");
    EXPECT_EQ(mAllDisconnected, 0);
    gSystemBuilder->AbortAllLinksAndExitbusy();
}

TEST_F(RemoteConnectionManagerTest, OnlyTheUnitsOwnConnectionDropsTheBuildersQueue)
{
    Connect(tRCM::StageBoxOnly);
    const cStageBoxDiscoveryObjectBase* rack = mManager->GetStageBoxDiscoveryObject();
    ASSERT_NE(rack, nullptr);
    // Copied now, while the rack's discovery object exists. The cancel below makes the manager
    // drop that object, and rack must not be used after it.
    const UWORD own = rack->GetIdentityConnection();
    // The answer 1 tells the builder to drop its queue when this connection ends, and 0 to leave
    // it alone. The next number up belongs to somebody else, so its end must not cost this attempt
    // its links.
    EXPECT_EQ(mManager->GetConnectionTerminatedBehaviour(own), 1);
    EXPECT_EQ(mManager->GetConnectionTerminatedBehaviour(UWORD(own + 1)), 0);
    gSystemBuilder->AbortAllLinksAndExitbusy();
    emit mManager->UserCancelledConnectionAttemptSignal();
    Settle();
    ExpectUnconnected();
    // The same number no longer belongs to the manager after the clean-up, so a later end of that
    // connection leaves the builder's queue as it is.
    EXPECT_EQ(mManager->GetConnectionTerminatedBehaviour(own), 0);
}

TEST_F(RemoteConnectionManagerTest, ConfigurationChangesBeforeLinkingAreIgnored)
{
    mManager->MixerConfigurationChanged();
    mManager->InputConfigurationChanged();
    // The link manager is created when the linking step begins. Both slots can be called before
    // that and have to cope with there being none.
    EXPECT_EQ(mManager->GetParameterLinkManager(), nullptr);
    EXPECT_EQ(Queued(), 0);
}

} // namespace

namespace {

// ---- Steps after the unit has answered ----

class RemoteConnectionStepsTest : public RemoteConnectionManagerTest
{
protected:

    // Drives a rack-only attempt into `state` through the triggers before it.
    void Reach(const QString& state, bool localIsMaster = false)
    {
        // Walks a rack-only attempt forward until the wanted step is the innermost state. With
        // localIsMaster true the editor pushes its settings to the unit, otherwise it pulls the
        // unit's.
        mManager->ConnectToUnit("Desk", "10.1.1.1", localIsMaster, tRCM::StageBoxOnly);
        Settle();
        ReportOfflineRackType();
        for (auto step : {&tRCM::StageBoxConnectionCompleteSignal, &tRCM::OptionCardsReceivedSignal,
                          &tRCM::SystemSetupCorrectSignal, &tRCM::AdminUserProfileReceivedSignal,
                          &tRCM::PasswordOkSignal,
                          &tRCM::SystemBusySyncCompleteSignal, &tRCM::SceneSyncCompleteSignal,
                          &tRCM::MixerConfigSyncCompleteSignal, &tRCM::InputConfigSyncCompleteSignal}) {
            // Looks before each signal, because steps with nothing to wait for are passed without
            // one. Stopping here also keeps the signal that would end the wanted step from being
            // emitted.
            if (Innermost() == state)
                break;
            // The builder is emptied before each signal and not after the last one. On return its
            // queue therefore still holds what the reached step asked for, and the tests can read
            // those commands.
            gSystemBuilder->AbortAllLinksAndExitbusy();
            emit(mManager.get()->*step)();
            Settle();
        }
        ASSERT_EQ(Innermost(), state);
    }
    void SendProfile(ULONG passwordCode)
    {
        // Starts from the standard administrator and changes the password hash alone, so whether a
        // password is asked for depends on this one value.
        cUserProfile profile = cUserProfile::CreateAdminProfile();
        profile.SetPasswordHash(passwordCode);
        cQZNetMessage message;
        cUserProfile::PackQZNetMessage(profile, message);
        message.mMethod = 0x1000;
        mManager->GetUserLoginManager()->EntrypointMessage(message);
        Settle();
    }
};

TEST_F(RemoteConnectionStepsTest, AnAdministratorWithoutPasswordIsNotAskedFor)
{
    int asked = 0;
    QObject::connect(mManager.get(), &tRCM::PasswordRequested, [&asked] { ++asked; });
    Reach("GettingAdminUserProfile");
    ASSERT_NE(mManager->GetUserLoginManager(), nullptr);
    // Reach() leaves the commands of the step it stopped at in the queue, so this single command
    // is the request for the unit's user profile.
    const auto commands = gSystemBuilder->GetQueuedCommands();
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_STREQ(commands[0].mSourcePath, "10.1.1.1/User Profile Manager");
    gSystemBuilder->AbortAllLinksAndExitbusy();
    SendProfile(BLANK_PASSWORD_HASH);
    // On through the busy step, the touch screen not being busy.
    EXPECT_EQ(Innermost(), "SyncingScenes");
    EXPECT_EQ(asked, 0);
    // The login manager belongs to the profile and password steps and is gone once they are over.
    EXPECT_EQ(mManager->GetUserLoginManager(), nullptr);
}

TEST_F(RemoteConnectionStepsTest, APasswordIsAskedForAndChecked)
{
    int asked = 0;
    QObject::connect(mManager.get(), &tRCM::PasswordRequested, [&asked] { ++asked; });
    Reach("GettingAdminUserProfile");
    gSystemBuilder->AbortAllLinksAndExitbusy();
    SendProfile(cProjectUIUtility::EncryptPassword("Sesame"));
    EXPECT_EQ(Innermost(), "CheckingPassword");
    EXPECT_EQ(asked, 1);
    // CheckPassword() answers yes or no and moves nothing. A wrong password leaves the step
    // waiting; the attempt goes on when UserLoginResult(true) reports the outcome.
    EXPECT_FALSE(mManager->CheckPassword("open"));
    EXPECT_TRUE(mManager->CheckPassword("Sesame"));
    mManager->UserLoginResult(true);
    Settle();
    EXPECT_EQ(Innermost(), "SyncingScenes");
    EXPECT_EQ(mManager->GetUserLoginManager(), nullptr);
}

TEST_F(RemoteConnectionStepsTest, ConfigurationStepsWaitForTheUnitWhenPulling)
{
    Reach("SyncingMixerConfig");
    ASSERT_NE(mManager->GetMixerConfigurationRemoteConnection(), nullptr);
    // When pulling, an idle builder does not complete the step: the link may exist before the
    // unit's values have come through it. Only the report from the local identity moves the
    // attempt on.
    gSystemBuilder->AbortAllLinksAndExitbusy();
    Settle();
    EXPECT_EQ(Innermost(), "SyncingMixerConfig");
    // The unit's configuration has reached the local identity, which reports it.
    cQZNetMessage report;
    report.mMethod = 0x1000;
    mManager->GetMixerConfigurationRemoteConnection()->EntrypointMessage(report);
    Settle();
    EXPECT_EQ(Innermost(), "SyncingInputConfig");
    // The next step makes its own connection object. The same report is sent to that one, as it
    // completes each of the two steps in turn.
    ASSERT_NE(mManager->GetInputConfigurationRemoteConnection(), nullptr);
    gSystemBuilder->AbortAllLinksAndExitbusy();
    mManager->GetInputConfigurationRemoteConnection()->EntrypointMessage(report);
    Settle();
    EXPECT_EQ(Innermost(), "CreatingVirtualToRemoteParameterLinks");
}

TEST_F(RemoteConnectionStepsTest, ConfigurationStepsCompleteWhenPushingOnceTheBuilderIsIdle)
{
    // No areas: the linking that follows has nothing to link here.
    mManager->SetLinkManagerFactory([] {
        return std::make_unique<cRemoteParameterLinkManager>(std::vector<cRemoteParameterLinkManager::tLinkPtr>{},
                                                             nullptr);
    });
    // Pushing, there is no incoming report to wait for, so the step takes an idle builder as its
    // sign that the values have gone out.
    Reach("SyncingMixerConfig", true);
    // The links just queued keep the builder busy: the step retries.
    EXPECT_EQ(Innermost(), "SyncingMixerConfig");
    // This look finds the builder busy and queues another. Without the new call the step would
    // stop here for good.
    FireNext(200);
    EXPECT_EQ(Innermost(), "SyncingMixerConfig");
    gSystemBuilder->AbortAllLinksAndExitbusy();
    FireNext(200);
    EXPECT_EQ(Innermost(), "SyncingInputConfig");
    // The input step has queued links of its own, so the builder is busy again and has to be
    // emptied a second time.
    gSystemBuilder->AbortAllLinksAndExitbusy();
    FireNext(200);
    EXPECT_EQ(Innermost(), "CreatingVirtualToRemoteParameterLinks");
}

// An area with one link to a mix-rack object.
class cOneLinkArea : public cRemoteParameterLink
{
public:
    // Asks for a link to an object on the unit. No unit is there, so the link stays requested and
    // unmade, which gives the tests a linking step that cannot progress.
    void CreateStaticAssignments() override
    {
        sParameterLinkingCommand command;
        CreateSourceAndDestForLinkParam("Input Mixer", command, true);
        Queue(command, 0x1001, 1, false);
    }
};

class RemoteLinkingTest : public RemoteConnectionStepsTest
{
protected:
    void SetUp() override
    {
        RemoteConnectionStepsTest::SetUp();
        // Set before Reach(), because the manager calls the factory when it enters the linking
        // step. The two areas in the list ask for one link each; the separate last one is the
        // metering, whose link is not among the first two.
        mManager->SetLinkManagerFactory([] {
            std::vector<cRemoteParameterLinkManager::tLinkPtr> links;
            links.push_back(std::make_unique<cOneLinkArea>());
            links.push_back(std::make_unique<cOneLinkArea>());
            return std::make_unique<cRemoteParameterLinkManager>(std::move(links),
                                                                 std::make_unique<cOneLinkArea>());
        });
        QObject::connect(mManager.get(), &tRCM::ParameterLinksMade,
                         [this](int made, int requested) { mProgress.push_back({made, requested}); });
        Reach("CreatingVirtualToRemoteParameterLinks");
    }
    std::vector<std::pair<int, int>> mProgress;
};

TEST_F(RemoteLinkingTest, LinkingThatMakesNoProgressFailsWithItsReason)
{
    EXPECT_TRUE(mManager->IsLinkProgressTimerActive());
    // Two links from the two areas. The metering's link is not queued yet, since it waits until
    // the others have been made.
    ASSERT_EQ(gSystemBuilder->GetQueuedCount(), 2u);
    ExpectError("Remote connection linking has hung!");
    // The timer's period is a day, so each check is called by hand. 174 checks with no new link
    // are put up with and the 175th gives up, so a change to either number shows here.
    for (int i = 0; i < 174; ++i)
        mManager->ConnectionTimerFired();
    EXPECT_EQ(mProgress.size(), 174u);
    // Every check reports links made and links requested, here 0 of 2, also when nothing has
    // changed since the one before.
    EXPECT_EQ(mProgress.back(), std::make_pair(0, 2));
    EXPECT_TRUE(mReasonsAtFailure.isEmpty());
    mManager->ConnectionTimerFired();
    Settle();
    EXPECT_EQ(mReasonsAtFailure, QStringList{"Remote parameter linking has failed"});
    // The show the attempt began to take in ends, not completed: the touch
    // screen's recall does not wait on it.
    ASSERT_EQ(mSystem.mShowCompletes.size(), 1u);
    EXPECT_EQ(mSystem.mShowCompletes[0], std::make_pair(QString("Vorda Pellanor"), false));
    EXPECT_FALSE(mManager->IsLinkProgressTimerActive());
    // The builder would search for ever: its queue is dropped, so the clean-up
    // does not wait on it and the attempt ends.
    EXPECT_EQ(gSystemBuilder->GetQueuedCount(), 0u);
    EXPECT_FALSE(gSystemBuilder->IsBusy());
    EXPECT_TRUE(mPending.empty());
    ExpectUnconnected();
    // The link manager stays for giving the local links back.
    EXPECT_NE(mManager->GetParameterLinkManager(), nullptr);
}

TEST_F(RemoteLinkingTest, LinkingEndedByTheBuilderWithLinksMissingFails)
{
    // An idle builder with nothing made: no more links will come, so the attempt can fail at the
    // first check instead of after 175.
    gSystemBuilder->AbortAllLinksAndExitbusy();
    ExpectError("Remote linking ended with 0 of 2 links made");
    mManager->ConnectionTimerFired();
    Settle();
    // This way of failing sets no reason text, unlike linking that hangs. The failure is still
    // signalled once, which is why the list has one empty entry.
    EXPECT_EQ(mReasonsAtFailure, QStringList{""});
    // The unit is told that the show did not complete.
    ASSERT_EQ(mSystem.mShowCompletes.size(), 1u);
    EXPECT_EQ(mSystem.mShowCompletes[0], std::make_pair(QString("Vorda Pellanor"), false));
    ExpectUnconnected();
}

// An area whose link joins two local objects, so the builder can make it here.
class cLocalLinkArea : public cRemoteParameterLink
{
public:
    // Both ends are probes on this machine. The builder can therefore complete the link while the
    // test pumps, and the linking step reaches its successful end without a unit.
    void CreateStaticAssignments() override
    {
        sParameterLinkingCommand command;
        CopyPath(command.mSourcePath, "Linking Source", true);
        CopyPath(command.mDestinationPath, "Linking Destination", false);
        Queue(command, 0x1000, 0, false);
    }
};

class RemoteLocalLinkingTest : public RemoteConnectionStepsTest
{
protected:
    void SetUp() override
    {
        RemoteConnectionStepsTest::SetUp();
        // The probes exist before the linking step begins, so the builder finds both ends at its
        // first search.
        mSource = std::make_unique<cProbeNetObject>("Linking Source", 1);
        mDestination = std::make_unique<cProbeNetObject>("Linking Destination", 1);
        mManager->SetLinkManagerFactory([] {
            std::vector<cRemoteParameterLinkManager::tLinkPtr> links;
            links.push_back(std::make_unique<cLocalLinkArea>());
            return std::make_unique<cRemoteParameterLinkManager>(std::move(links),
                                                                 std::make_unique<cLocalLinkArea>());
        });
        QObject::connect(mManager.get(), &tRCM::ParameterLinksMade,
                         [this](int made, int requested) { mProgress.push_back({made, requested}); });
    }
    void DestroyObjects() override
    {
        // The base class destroys the manager first, and with it the areas that hold these links.
        // The two probes at the ends go afterwards.
        RemoteConnectionStepsTest::DestroyObjects();
        mSource.reset();
        mDestination.reset();
    }
    std::unique_ptr<cProbeNetObject> mSource, mDestination;
    std::vector<std::pair<int, int>> mProgress;
};

TEST_F(RemoteLocalLinkingTest, AllLinksMadeQueuesTheMeteringAndConnects)
{
    Reach("CreatingVirtualToRemoteParameterLinks");
    EXPECT_TRUE(mProgress.empty());
    EXPECT_EQ(gSystemBuilder->GetQueuedCount(), 0u); // made while the test pumped
    // The metering link comes now; the wait for it is bounded (this thread
    // plays the dispatch thread, so the builder cannot finish meanwhile).
    ExpectError("System builder still busy");
    // One check does the whole ending: it sees 1 of 1 made, stops the timer, queues the metering
    // link, waits for the builder within its limit, reports the show and signals completion. The
    // Connected state follows with the next Settle().
    mManager->ConnectionTimerFired();
    EXPECT_EQ(mProgress.back(), std::make_pair(1, 1));
    EXPECT_FALSE(mManager->IsLinkProgressTimerActive());
    // The metering link, still waiting. It is not counted in the 1 of 1 reported above, and the
    // connection does not depend on it.
    EXPECT_EQ(gSystemBuilder->GetQueuedCount(), 1u);
    // Pulling: the show is the one the unit last recalled.
    ASSERT_EQ(mSystem.mShowCompletes.size(), 1u);
    EXPECT_EQ(mSystem.mShowCompletes[0], std::make_pair(QString("Gig"), true));
    Settle();
    EXPECT_EQ(mManager->GetActiveStateNames(), QStringList{"Connected"});
    EXPECT_EQ(mManager->GetConnectionPhase(), 2);
}

TEST_F(RemoteLocalLinkingTest, PushingReportsTheEditorsShow)
{
    // Pushing, the local source is the destination: not found here.
    for (const char* trace : {"Can't find = Linking", "System builder still busy"})
        AllowError(trace);
    // Pushing swaps the direction of each link, so the builder looks for the source's name on the
    // other side and does not find it.
    Reach("CreatingVirtualToRemoteParameterLinks", true);
    mManager->ConnectionTimerFired();
    ASSERT_EQ(mSystem.mShowCompletes.size(), 1u);
    // The same name as in the failed attempts, but completed. A pull that succeeds reports the
    // unit's last recalled show, Gig, instead.
    EXPECT_EQ(mSystem.mShowCompletes[0], std::make_pair(QString("Vorda Pellanor"), true));
}

} // namespace

namespace {

// ---- System check, reconfiguration, busy and scenes ----

class RemoteSetupTest : public RemoteConnectionStepsTest
{
protected:
    // Adds a show manager that records the client's requests and a count of the questions to the
    // user. The restart request is kept outside the fixture, so it is cleared before and after
    // each test and cannot leak into the next one.
    void SetUp() override
    {
        RemoteConnectionStepsTest::SetUp();
        cApplicationLauncher::ClearRestartRequest();
        // Tells the client where the show manager is, so that its requests reach the probe. The
        // messages this causes are pumped through and cleared, and ShowRequests() then sees just
        // what an attempt sends.
        mShowClient->FoundObject("Show File Manager", 0, mShowManager->GetHandle());
        Pump();
        mShowManager->ClearReceived();
        QObject::connect(mManager.get(), &tRCM::RequestingPermissionToReconfigureSignal, [this] { ++mAsked; });
    }
    void DestroyObjects() override
    {
        RemoteConnectionStepsTest::DestroyObjects();
        cApplicationLauncher::ClearRestartRequest();
    }
    // The cards the unit reports, by port.
    void ReportCards(const std::vector<std::pair<UBYTE, UBYTE>>& cards)
    {
        // One count byte and two bytes for each card. A card 7 in port 1 gives the bytes 1, 1, 7,
        // and an empty list gives a single 0.
        cQZNetMessage message(UWORD(1 + 2 * cards.size()));
        message.mMethod = cRemoteOptionCardManager::kCardsParameter;
        message.GetDataBuffer()[0] = UBYTE(cards.size());
        for (size_t i = 0; i < cards.size(); ++i) {
            message.GetDataBuffer()[1 + 2 * i] = cards[i].first;
            message.GetDataBuffer()[2 + 2 * i] = cards[i].second;
        }
        mManager->GetOptionCardManager()->EntrypointMessage(message);
        Settle();
    }
    // A rack-only attempt up to the cards, the rack reporting `type`.
    void ReachCards(eUnitType type)
    {
        // Stops at the card step with a rack model of the caller's choice. Reach() cannot serve
        // here, since it reports the offline model.
        Connect(tRCM::StageBoxOnly);
        ReportType(mManager->GetStageBoxDiscoveryObject(), type);
        gSystemBuilder->AbortAllLinksAndExitbusy();
        emit mManager->StageBoxConnectionCompleteSignal();
        Settle();
        gSystemBuilder->AbortAllLinksAndExitbusy();
        ASSERT_EQ(Innermost(), "GettingOptionCards");
    }
    // The show requests the client sent on its tick, as (method, key).
    std::vector<std::pair<UWORD, sShowKey>> ShowRequests()
    {
        // The client holds its requests back until its tick, so without this call the list would
        // be empty even after a request.
        mShowClient->ActionTick();
        Pump();
        std::vector<std::pair<UWORD, sShowKey>> requests;
        // Store, recall and delete lie within one range of method numbers, so two comparisons pick
        // them out and leave the client's other messages aside.
        for (const cQZNetMessage& message : mShowManager->Received())
            if (message.mMethod >= cShowManagerClient::M_STORE && message.mMethod <= cShowManagerClient::M_DELETE)
                requests.push_back({message.mMethod, sShowKey::GetShowKeyFromMessage(message)});
        // Cleared after reading, so each call returns the requests made since the one before.
        // Calling it and ignoring the result throws the old ones away.
        mShowManager->ClearReceived();
        return requests;
    }
    // Reads the saved setting rather than the offline system's value in memory, to show that a
    // refusal has not been written to the settings either.
    static QString StoredRackType() { return QSettings().value("Setup/MixRackID").toString(); }
    // A mix rack model other than the offline one.
    static eUnitType OtherRack()
    {
        // Chooses between two models so that the result differs from the offline rack, whichever
        // that is at the moment. It has to be read before a reconfiguration changes the offline
        // model.
        return cOfflineSystemManager().GetMixRackUnitType() == eUnitTypeTovrikStagebox ? eUnitTypeSaldrinStagebox
                                                                                         : eUnitTypeTovrikStagebox;
    }

    int mAsked = 0;
};

const sShowKey kReconfigurationKey("Pellanor Reconf", eShowLocationInternal, 0, QString());

TEST_F(RemoteSetupTest, AMatchingUnitGoesOnWithoutAskingAndDropsItsSetupCheck)
{
    // Offline cards in the surface's ports: a mix rack alone says nothing of them.
    cOfflineSystemManager().setOfflineSetup(cOfflineSystemManager().GetMixRackUnitType(),
                                            cOfflineSystemManager().GetSurfaceUnitType(),
                                            QList<UBYTE>{0, 0, 0, 2, 3});
    // Cleared again after the change of setup, so that the last check of this test sees nothing
    // but what the attempt itself asks for.
    cApplicationLauncher::ClearRestartRequest();
    const QList<UBYTE> offline = cOfflineSystemManager().GetIOPortCardIdents();
    ReachCards(cOfflineSystemManager().GetMixRackUnitType());
    // Reports ports 0 to 2 alone. The offline cards 2 and 3 in ports 3 and 4 go unreported, and
    // the setup must still count as a match.
    ReportCards({{0, offline[0]}, {1, offline[1]}, {2, offline[2]}});
    EXPECT_EQ(Innermost(), "GettingAdminUserProfile");
    EXPECT_EQ(mAsked, 0);
    // The object used for the check is dropped as soon as the setup has been found to match.
    EXPECT_EQ(mManager->GetOfflineSystemManager(), nullptr);
    EXPECT_FALSE(cApplicationLauncher::IsRestartRequested());
}

TEST_F(RemoteSetupTest, ADifferentCardOrModelAsksAndARefusalChangesNothing)
{
    const eUnitType offlineRack = cOfflineSystemManager().GetMixRackUnitType();
    const eUnitType otherRack = OtherRack();
    struct sCase {
        eUnitType mType;
        std::vector<std::pair<UBYTE, UBYTE>> mCards;
    };
    // First another model with no cards reported, then the offline model with card 7 in port 1.
    // Either difference must be enough by itself to ask the user.
    for (const sCase& c : {sCase{otherRack, {}}, sCase{offlineRack, {{1, 7}}}}) {
        SCOPED_TRACE(int(c.mType));
        mAsked = 0;
        const QString before = StoredRackType();
        ReachCards(c.mType);
        ReportCards(c.mCards); // a mix rack's first report completes the step
        EXPECT_EQ(Innermost(), "RequestingPermissionToReconfigure");
        EXPECT_EQ(mAsked, 1);
        EXPECT_EQ(mManager->GetPendingMixRackType(), c.mType);
        if (!c.mCards.empty()) {
            EXPECT_EQ(mManager->GetPendingOptionCards().value(1), 7);
        }
        emit mManager->PermissionRefused();
        Settle();
        gSystemBuilder->AbortAllLinksAndExitbusy();
        Settle();
        ExpectUnconnected();
        EXPECT_EQ(StoredRackType(), before);
        EXPECT_FALSE(cApplicationLauncher::IsRestartRequested());
        // A refusal must come before anything is stored, so the show manager has been asked for
        // nothing.
        EXPECT_TRUE(ShowRequests().empty());
    }
}

TEST_F(RemoteSetupTest, PermissionStoresRestartsRecallsDeletesThenConnectsOn)
{
    const eUnitType otherRack = OtherRack();
    ReachCards(otherRack);
    // Emitted without any card report: the different model alone leads to the question.
    emit mManager->OptionCardsReceivedSignal();
    Settle();
    ASSERT_EQ(Innermost(), "RequestingPermissionToReconfigure");
    emit mManager->PermissionGranted();
    Settle();
    EXPECT_EQ(Innermost(), "StoringShow");
    auto requests = ShowRequests();
    // The show is stored before the setup changes, because the restart would otherwise lose the
    // current settings. The same key has to return in the recall and the delete, or they would act
    // on another show.
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].first, cShowManagerClient::M_STORE);
    EXPECT_EQ(requests[0].second, kReconfigurationKey);

    // The argument is a result code. 0 lets the reconfiguration go on; the test of failures uses 1
    // and 2 for results that end it.
    emit mShowClient->ShowArchived(0);
    Settle();
    EXPECT_EQ(Innermost(), "ApplicationRestarting");
    EXPECT_TRUE(cApplicationLauncher::IsRestartRequested());
    // The offline setup takes the unit's model only now, after the store has succeeded. A failed
    // store leaves it as it was.
    EXPECT_EQ(cOfflineSystemManager().GetMixRackUnitType(), otherRack);
    EXPECT_EQ(mManager->GetOfflineSystemManager(), nullptr);

    // The restarted pass reports in.
    emit mManager->ApplicationRestartedSignal();
    Settle();
    EXPECT_EQ(Innermost(), "RecallingShow");
    requests = ShowRequests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].first, cShowManagerClient::M_RECALL);
    EXPECT_EQ(requests[0].second, kReconfigurationKey);

    emit mShowClient->ShowRecallComplete(0);
    Settle();
    EXPECT_EQ(Innermost(), "DeletingShow");
    requests = ShowRequests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].first, cShowManagerClient::M_DELETE);
    EXPECT_EQ(requests[0].second, kReconfigurationKey);

    // Checked again against the new setup, which now matches.
    emit mShowClient->ShowDeleteResultRecieved(0);
    Settle();
    EXPECT_EQ(Innermost(), "GettingAdminUserProfile");
    // Still one question. The second check compares with the new setup and matches, so the user is
    // not asked again.
    EXPECT_EQ(mAsked, 1);
}

TEST_F(RemoteSetupTest, AFailedStoreOrRecallEndsTheAttemptAndKeepsTheShow)
{
    const eUnitType offlineRack = cOfflineSystemManager().GetMixRackUnitType();
    const eUnitType otherRack = OtherRack();
    // Takes a new attempt to the point where the store request has gone out. The request is read
    // and thrown away at the end, so that later checks see only what follows it.
    auto reachStoring = [&] {
        ReachCards(otherRack);
        emit mManager->OptionCardsReceivedSignal();
        Settle();
        emit mManager->PermissionGranted();
        Settle();
        ASSERT_EQ(Innermost(), "StoringShow");
        ShowRequests();
    };
    ExpectError("Reconfiguration show store failed");
    // The manager refuses the store request; then, on a second attempt, the archive fails.
    for (int refusal : {0, 1}) {
        mReasonsAtFailure.clear();
        reachStoring();
        // The two refusals arrive through different signals: the first answers the request, the
        // second reports the archiving itself. Both must end the attempt with the same reason.
        if (refusal == 0)
            emit mShowClient->ShowArchiveResultRecieved(1);
        else
            emit mShowClient->ShowArchived(1);
        Settle();
        gSystemBuilder->AbortAllLinksAndExitbusy();
        Settle();
        EXPECT_EQ(mReasonsAtFailure, QStringList{"Failed to store the current settings"});
        ExpectUnconnected();
        EXPECT_FALSE(cApplicationLauncher::IsRestartRequested());
        // Unchanged after a failed store. This is also what lets the next round start, since the
        // other rack still differs and leads to the question again.
        EXPECT_EQ(cOfflineSystemManager().GetMixRackUnitType(), offlineRack);
    }

    // A recall that fails leaves the show in place for the user.
    mReasonsAtFailure.clear();
    reachStoring();
    emit mShowClient->ShowArchived(0);
    Settle();
    emit mManager->ApplicationRestartedSignal();
    Settle();
    ASSERT_EQ(Innermost(), "RecallingShow");
    ShowRequests();
    ExpectError("Reconfiguration show recall failed");
    // The settings exist in the stored show alone at this point, so the attempt ends without going
    // on to the delete.
    emit mShowClient->ShowRecallComplete(2);
    Settle();
    gSystemBuilder->AbortAllLinksAndExitbusy();
    Settle();
    EXPECT_EQ(mReasonsAtFailure, QStringList{"Failed to recall the current settings"});
    ExpectUnconnected();
    EXPECT_TRUE(ShowRequests().empty()); // no delete
}

TEST_F(RemoteSetupTest, TheBusyStateIsSharedWithTheUnit)
{
    // The touch screen is busy itself: its busy period is waited out.
    mBusyClient->SetSystemBusy(true);
    Settle();
    // The attempt stops here only because the touch screen is busy. In the other tests this step
    // passes by itself.
    Reach("SyncingSystemBusy");
    // The builder's own report, then the two links with the unit's manager.
    std::vector<sParameterLinkingCommand> busy;
    // The queue also holds a link that has nothing to do with the unit, so the two wanted ones are
    // picked by both their paths.
    for (const sParameterLinkingCommand& command : gSystemBuilder->GetQueuedCommands())
        if (std::string(command.mDestinationPath) == "System Busy Status Manager" &&
            std::string(command.mSourcePath) == "10.1.1.1/System Busy Status Manager")
            busy.push_back(command);
    ASSERT_EQ(busy.size(), 2u);
    // The order of the two links is checked through their places in the list. The first, 4097, is
    // one-way and not synchronised; the second, 4098, is synchronised and runs both ways.
    EXPECT_EQ(busy[0].mSourceParameter, 4097);
    EXPECT_EQ(busy[0].mDestinationParameter, 4097);
    EXPECT_EQ(busy[0].mSync, 0);
    EXPECT_EQ(busy[0].mBidirectional, 0);
    EXPECT_EQ(busy[1].mSourceParameter, 4098);
    EXPECT_EQ(busy[1].mDestinationParameter, 4098);
    EXPECT_EQ(busy[1].mSync, 1);
    EXPECT_EQ(busy[1].mBidirectional, 1);
    gSystemBuilder->AbortAllLinksAndExitbusy();

    // Checked in 100 ms steps, without blocking, until it is no longer busy.
    EXPECT_EQ(Innermost(), "SyncingSystemBusy");
    // The touch screen is still busy, so this look changes nothing and queues another 100 ms call
    // for the one below.
    FireNext(100);
    EXPECT_EQ(Innermost(), "SyncingSystemBusy");
    mBusyClient->PrivateSetSystemBusy(false, false);
    Settle();
    ASSERT_FALSE(mBusyClient->IsSystemBusy());
    FireNext(100);
    EXPECT_EQ(Innermost(), "SyncingScenes");
    // The editor holds the system busy from now on.
    EXPECT_TRUE(mBusyClient->IsSystemBusy());
    // A late report does nothing.
    emit mBusyClient->ManualEnterBusy();
    Settle();
    EXPECT_EQ(Innermost(), "SyncingScenes");
}

TEST_F(RemoteSetupTest, ScenesAreCountedDownToZero)
{
    QList<int> remaining;
    QObject::connect(mManager.get(), &tRCM::NumberOfScenesRemaingToSyncSignal,
                     [&remaining](int n) { remaining << n; });
    Reach("SyncingScenes");
    // A rack alone gives empty paths for the surface's scene manager and the intermediate one, so
    // nothing is looked for on a surface.
    EXPECT_EQ(mSystem.mScenePaths,
              (std::vector<std::string>{"10.1.1.1/StageBox Scene Manager", "", ""}));
    EXPECT_FALSE(mSystem.mScenesLocalIsMaster);
    EXPECT_TRUE(mManager->IsSceneSyncTimerActive());
    mManager->SyncScenesTimerFiredSlot();
    // One scene left must still hold the step. It ends at exactly 0, not when the number starts to
    // fall.
    mSystem.mRackScenes = 1;
    mManager->SyncScenesTimerFiredSlot();
    Settle();
    EXPECT_EQ(Innermost(), "SyncingScenes");
    mSystem.mRackScenes = 0;
    mManager->SyncScenesTimerFiredSlot();
    Settle();
    // A mix rack alone: the surface's queue does not count.
    EXPECT_EQ(remaining, (QList<int>{500, 1, 0}));
    // The timer stops with the step. Left running, it would go on reporting scenes during the
    // configuration steps.
    EXPECT_FALSE(mManager->IsSceneSyncTimerActive());
    EXPECT_EQ(Innermost(), "SyncingMixerConfig");
}

TEST_F(RemoteSetupTest, ScenesWaitForARecallStillRunningOnTheLocalSceneManagers)
{
    // The reconfiguration show's current settings are still being recalled
    // when the busy state has been shared.
    mSystem.mSceneManagersBusy = true;
    Reach("SyncingScenes");
    EXPECT_TRUE(mSystem.mScenePaths.empty());
    // The countdown must not start before the partners are accepted: an idle local queue would
    // then read as finished although nothing had been exchanged.
    EXPECT_FALSE(mManager->IsSceneSyncTimerActive());
    // Asked again in steps, without blocking, until the managers are idle.
    FireNext(tRCM::kSceneManagerIdleRetryMs);
    EXPECT_TRUE(mSystem.mScenePaths.empty());
    mSystem.mSceneManagersBusy = false;
    FireNext(tRCM::kSceneManagerIdleRetryMs);
    EXPECT_EQ(mSystem.mScenePaths, (std::vector<std::string>{"10.1.1.1/StageBox Scene Manager", "", ""}));
    // One request on entering the step and two retries, of which the second was accepted. No
    // further call is queued after that.
    EXPECT_EQ(mSystem.mScenePartnerCalls, 3);
    EXPECT_TRUE(mPending.empty());
    EXPECT_TRUE(mManager->IsSceneSyncTimerActive());
    QList<int> remaining;
    QObject::connect(mManager.get(), &tRCM::NumberOfScenesRemaingToSyncSignal,
                     [&remaining](int n) { remaining << n; });
    mManager->SyncScenesTimerFiredSlot();
    Settle();
    EXPECT_EQ(remaining, QList<int>{500});
    EXPECT_EQ(Innermost(), "SyncingScenes");
}

TEST_F(RemoteSetupTest, SceneManagersThatStayBusyAreGivenUpOnAndTheConnectionGoesOn)
{
    mSystem.mSceneManagersBusy = true;
    // With no scenes to count, the first look at the countdown ends the step, so the test can
    // follow the attempt past it.
    mSystem.mRackScenes = 0;
    Reach("SyncingScenes");
    // Stops one short of the limit, to show that the manager is still waiting then. The last retry
    // is fired separately, after its error has been announced.
    for (int retry = 0; retry < tRCM::kSceneManagerIdleRetries - 1; ++retry)
        FireNext(tRCM::kSceneManagerIdleRetryMs);
    EXPECT_FALSE(mManager->IsSceneSyncTimerActive());
    ExpectError("The scene managers stayed busy");
    FireNext(tRCM::kSceneManagerIdleRetryMs);
    // The first request on entering the step plus one for every retry. None of them was accepted,
    // so the list of paths stays empty.
    EXPECT_EQ(mSystem.mScenePartnerCalls, 1 + tRCM::kSceneManagerIdleRetries);
    EXPECT_TRUE(mPending.empty());
    EXPECT_TRUE(mSystem.mScenePaths.empty());
    ASSERT_TRUE(mManager->IsSceneSyncTimerActive());
    mManager->SyncScenesTimerFiredSlot();
    Settle();
    EXPECT_EQ(Innermost(), "SyncingMixerConfig");
}

TEST_F(RemoteSetupTest, AWaitForTheSceneManagersEndsWithItsAttempt)
{
    mSystem.mSceneManagersBusy = true;
    Reach("SyncingScenes");
    gSystemBuilder->AbortAllLinksAndExitbusy();
    emit mManager->UserCancelledConnectionAttemptSignal();
    Settle();
    ExpectUnconnected();
    mSystem.mSceneManagersBusy = false;
    // The retry of the cancelled attempt gives no partner after the clean-up.
    while (!mPending.empty()) {
        // Run by hand rather than through FireNext(), because the delays of what is left do not
        // matter here. The loop ends when a call that has lost its attempt stops queueing new
        // ones.
        auto call = std::move(mPending.front().second);
        mPending.pop_front();
        call();
        Settle();
    }
    // Still the one request from entering the step. The managers are idle by now and would accept,
    // so a second request would have joined the scenes of a cancelled attempt.
    EXPECT_EQ(mSystem.mScenePartnerCalls, 1);
    EXPECT_TRUE(mSystem.mScenePaths.empty());
}

TEST_F(RemoteSetupTest, AnAttemptClearsTheChannelSelectionAndItsCleanUpTheScenePartners)
{
    Connect(tRCM::SurfaceAndStageBox, "10.1.1.2");
    // The selection is cleared at the start of the attempt, the scene partners only in its
    // clean-up, although this attempt did not get as far as the scenes.
    EXPECT_EQ(mSystem.mChannelClears, 1);
    EXPECT_EQ(mSystem.mSceneClears, 0);
    gSystemBuilder->AbortAllLinksAndExitbusy();
    emit mManager->UserCancelledConnectionAttemptSignal();
    Settle();
    EXPECT_EQ(mSystem.mSceneClears, 1);
    ExpectUnconnected();
}

} // namespace


namespace {

// The editor's own view of itself, before any pass has built an application.
class RemoteConnectionSystemTest : public cQZNetTest
{
};

TEST_F(RemoteConnectionSystemTest, WithoutAnApplicationEveryStepFindsNothingAndSaysSo)
{
    cRemoteConnectionSystem& system = cRemoteConnectionSystem::Default();
    // The test is about the state before any application exists, so it stops here if one does.
    ASSERT_EQ(cApplication::Instance(), nullptr);
    system.ClearChannelSelection();
    EXPECT_EQ(system.GetBusyStatusClient(), nullptr);
    // Zero scenes lets the countdown end at its first look instead of waiting for a manager that
    // is not there.
    EXPECT_EQ(system.GetScenesRemainingToSync(true), 0);
    EXPECT_EQ(system.GetLastRecalledShowName(), QString());
    // The next call returns true in spite of this error. False would mean busy and make the
    // manager ask again, which cannot help when there is no scene manager.
    ExpectError("No mix rack scene manager to synchronise");
    // Nothing to wait for: the step goes on.
    EXPECT_TRUE(system.SetRemoteSceneManagers("10.1.1.1/StageBox Scene Manager", "", "", false));
    system.ClearRemoteSceneManagers();
    ExpectError("No show file manager to report the show Gig");
    // With no show file manager the report is dropped with an error that names the show.
    system.SendShowComplete("Gig", true);
}

} // namespace
