// The connection page's back end against a real connection manager and
// finder: the list of units, selection, the texts it checks, the progress
// bar, and what each of the user's choices asks of the manager.
#include "support/QZTestFixture.h"

#include "KRX/KRXEditor/RemoteConnection/QmlUnit.h"
#include "KRX/KRXEditor/RemoteConnection/RemoteConnectionManager.h"
#include "KRX/KRXEditor/RemoteConnection/RemoteConnectionManagerInterface.h"
#include "QZNet/QT/UnitFinder.h"

#include <QCoreApplication>
#include <QSettings>
#include <QSignalSpy>
#include <QStateMachine>

#include <cmath>
#include <memory>

namespace {

using tRCM = cRemoteConnectionManager;
using tInterface = cRemoteConnectionManagerInterface;

// The default find string gives a mix rack. Passing "KRX Surface Find" gives a surface, and other
// strings stand for kinds the list must leave out.
sUnit Unit(const QString& address, const QString& name, const QString& find = "KRX Find")
{
    return sUnit{QHostAddress(address), name, find};
}

// Holds a real manager and finder, with the back end on top of them. `SetUp` stops short of making
// the back end, so a test can first seed the finder or the settings and then call `MakeInterface`,
// which shows what the back end picks up at construction as against what reaches it later by
// signal.
class RemoteConnectionManagerInterfaceTest : public cQZNetTest
{
protected:
    void SetUp() override
    {
        cQZNetTest::SetUp();
        mManager = std::make_unique<tRCM>();
        // The lambda drops both the delay and the callback, so work handed to this seam never runs
        // and no timer can change the manager in the middle of a test.
        mManager->SetSingleShotSeam([](int, std::function<void()>) {});
        mManager->SetIdleWaitLimit(0);
        // The manager's own state machine is not under test here: only what
        // the back end asks of it.
        mManager->GetStateMachine()->stop();
        // `QStateMachine::stop` takes effect through the event loop, so events have to run here
        // before the machine is really at rest.
        Settle();
        mFinder = std::make_unique<cMultiUnitFinder>();
    }
    // Tears down from the user to the used: the back end was built on raw pointers to the other
    // two, so it must go while they still exist. The null check lets this run when `SetUp` did not
    // get as far as making the manager.
    void DestroyObjects() override
    {
        mInterface.reset();
        mFinder.reset();
        if (mManager)
            mManager->ClearupConnectionObjects();
        mManager.reset();
    }
    // One pass may handle an event that posts another, so ten passes let short chains of queued
    // calls play out. It waits for no timer or network reply.
    void Settle()
    {
        for (int i = 0; i < 10; ++i)
            QCoreApplication::processEvents();
    }
    // The back end keeps working on the manager and finder current at this call, so replacing
    // either one means resetting the back end first. The returned reference dies with the next
    // call or with a reset of `mInterface`.
    tInterface& MakeInterface()
    {
        mInterface = std::make_unique<tInterface>(mManager.get(), mFinder.get());
        return *mInterface;
    }
    QStringList Names() const
    {
        QStringList names;
        for (int row = 0; row < mInterface->GetUnitNames()->count(); ++row)
            names << mInterface->GetUnitNames()->at(row)->name();
        return names;
    }
    // Collects every selected row instead of stopping at the first, so a second selection left
    // behind shows up as a longer list.
    QList<int> SelectedRows() const
    {
        QList<int> rows;
        for (int row = 0; row < mInterface->GetUnitNames()->count(); ++row) {
            if (mInterface->GetUnitNames()->at(row)->selected())
                rows << row;
        }
        return rows;
    }
    // Rows move as units are found and lost, so an index is only good for the list as it stands.
    // Look the row up again after a change.
    cQmlUnit* Row(int row) const { return mInterface->GetUnitNames()->at(row); }

    std::unique_ptr<tRCM> mManager;
    std::unique_ptr<cMultiUnitFinder> mFinder;
    std::unique_ptr<tInterface> mInterface;
};

TEST_F(RemoteConnectionManagerInterfaceTest, ListKeepsCustomFirstThenUnitsByName)
{
    // Found before the back end is made: mix racks and surfaces, sorted together.
    mFinder->SingleUnitFound(Unit("10.0.0.5", "Stage", "KRX Surface Find"));
    mFinder->SingleUnitFound(Unit("10.0.0.6", "FOH"));
    mFinder->SingleUnitFound(Unit("10.0.0.7", "Lumo", "Lumo 6 Find"));
    MakeInterface();
    // Custom stays on top without being sorted, and "Lumo" is left out because of its find string,
    // not its name.
    EXPECT_EQ(Names(), QStringList({"Custom", "FOH", "Stage"}));
    EXPECT_TRUE(Row(0)->ipAddress().isEmpty());
    EXPECT_TRUE(Row(0)->findString().isEmpty());
    EXPECT_FALSE(Row(0)->mixrack());

    // Case-sensitive order ("B" < "a"), never before row 0, equal names both
    // listed, the same unit never twice, other kinds never.
    mFinder->SingleUnitFound(Unit("10.0.0.8", "a"));
    mFinder->SingleUnitFound(Unit("10.0.0.9", "B", "KRX Surface Find"));
    mFinder->SingleUnitFound(Unit("10.0.0.1", "A"));
    mFinder->SingleUnitFound(Unit("10.0.0.2", "FOH"));
    mFinder->SingleUnitFound(Unit("10.0.0.2", "FOH"));
    mFinder->SingleUnitFound(Unit("10.0.0.2", "FOH", "KRX Surface Find"));
    mFinder->SingleUnitFound(Unit("10.0.0.3", "Wexo", "Wexo Find"));
    mFinder->SingleUnitFound(Unit("10.0.0.4", "", "KRX Find"));
    EXPECT_EQ(Names(), QStringList({"Custom", "", "A", "B", "FOH", "FOH", "FOH", "Stage", "a"}));
    EXPECT_EQ(Row(4)->ipAddress(), "10.0.0.6");
    EXPECT_EQ(Row(5)->ipAddress(), "10.0.0.2");
    EXPECT_TRUE(Row(5)->mixrack());
    EXPECT_FALSE(Row(6)->mixrack());
    EXPECT_FALSE(Row(3)->mixrack());

    // Lost: the matching row only; an unknown unit changes nothing.
    mFinder->SingleUnitLost(Unit("10.0.0.2", "FOH"));
    mFinder->SingleUnitLost(Unit("10.9.9.9", "FOH"));
    mFinder->SingleUnitLost(Unit("10.0.0.6", "FOH", "KRX Surface Find"));
    EXPECT_EQ(Names(), QStringList({"Custom", "", "A", "B", "FOH", "FOH", "Stage", "a"}));
    EXPECT_EQ(Row(4)->ipAddress(), "10.0.0.6");
    EXPECT_EQ(Row(5)->findString(), "KRX Surface Find");
    // The "Custom" row is no found unit and is never lost.
    emit mFinder->UnitLost(sUnit{QHostAddress(), "Custom", QString()});
    EXPECT_EQ(Names().first(), "Custom");
}

TEST_F(RemoteConnectionManagerInterfaceTest, MappedAddressesShowAsIPv4)
{
    MakeInterface();
    // The finder may hand over an IPv4 address in its IPv6-mapped form. The row must show the
    // plain dotted text, which is also the form `isIPAddressValid` accepts.
    mFinder->SingleUnitFound(sUnit{QHostAddress("::ffff:192.168.1.70"), "Rack", "KRX Find"});
    ASSERT_EQ(Names(), QStringList({"Custom", "Rack"}));
    EXPECT_EQ(Row(1)->ipAddress(), "192.168.1.70");
}

TEST_F(RemoteConnectionManagerInterfaceTest, AtMostOneRowIsSelected)
{
    mFinder->SingleUnitFound(Unit("10.0.0.1", "FOH"));
    mFinder->SingleUnitFound(Unit("10.0.0.2", "Stage", "KRX Surface Find"));
    tInterface& backEnd = MakeInterface();
    // No last unit stored: "Custom" is selected.
    EXPECT_EQ(backEnd.GetLastConnectedUnit(), "Custom");
    EXPECT_EQ(SelectedRows(), QList<int>({0}));
    EXPECT_TRUE(backEnd.GetAnySelected());

    QSignalSpy anySelected(&backEnd, &tInterface::anySelectedChanged);
    // Nobody clears row 0 by hand: selecting one row has to deselect the row selected before it.
    Row(2)->SetSelected(true);
    EXPECT_EQ(SelectedRows(), QList<int>({2}));
    Row(1)->SetSelected(true);
    EXPECT_EQ(SelectedRows(), QList<int>({1}));
    EXPECT_TRUE(backEnd.GetAnySelected());
    // Moving the selection from row 0 to 2 to 1 keeps "any selected" true throughout, so a brief
    // false in between would be caught here as an extra notification.
    EXPECT_EQ(anySelected.count(), 0);
    Row(1)->SetSelected(false);
    EXPECT_FALSE(backEnd.GetAnySelected());
    EXPECT_EQ(anySelected.count(), 1);

    // A selected unit that is lost no longer counts as selected.
    Row(2)->SetSelected(true);
    EXPECT_TRUE(backEnd.GetAnySelected());
    mFinder->SingleUnitLost(Unit("10.0.0.2", "Stage", "KRX Surface Find"));
    EXPECT_FALSE(backEnd.GetAnySelected());
    EXPECT_TRUE(SelectedRows().isEmpty());
    // Carries out any pending `deleteLater`, which is otherwise left to the event loop, so the
    // list is read again once such row objects are gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(Names(), QStringList({"Custom", "FOH"}));

    // Only a unit of the list may report a selection.
    ExpectError("Unexpected sender");
    QObject stranger;
    // Calls the slot with a sender that is not a list row. The slot must report the error and
    // leave the selection state as it was.
    QObject::connect(&stranger, &QObject::objectNameChanged, &backEnd, &tInterface::SelectedUnitChanged);
    stranger.setObjectName("x");
    EXPECT_FALSE(backEnd.GetAnySelected());
}

TEST_F(RemoteConnectionManagerInterfaceTest, LastConnectedUnitIsSelectedWhenListedOrFoundLater)
{
    // Stored before the back end is made, because the unit is already listed and must be selected
    // at construction.
    QSettings().setValue("Last Connected Unit", "Stage");
    mFinder->SingleUnitFound(Unit("10.0.0.1", "Stage", "KRX Surface Find"));
    MakeInterface();
    EXPECT_EQ(SelectedRows(), QList<int>({1}));

    // The back end goes first, as it still points at the finder replaced on the next line. The new
    // finder is empty, so "Stage" is remembered but not listed and the selection falls back to
    // Custom.
    mInterface.reset();
    mFinder = std::make_unique<cMultiUnitFinder>();
    MakeInterface();
    EXPECT_EQ(SelectedRows(), QList<int>({0}));
    mFinder->SingleUnitFound(Unit("10.0.0.3", "Other"));
    EXPECT_EQ(SelectedRows(), QList<int>({0}));
    // Finding the remembered unit moves the selection from row 0 to row 2, whereas "Other" before
    // it left the selection alone.
    mFinder->SingleUnitFound(Unit("10.0.0.1", "Stage", "KRX Surface Find"));
    EXPECT_EQ(Names(), QStringList({"Custom", "Other", "Stage"}));
    EXPECT_EQ(SelectedRows(), QList<int>({2}));
}

TEST_F(RemoteConnectionManagerInterfaceTest, AddressTextAndPadding)
{
    tInterface& backEnd = MakeInterface();
    const struct {
        const char* text;
        bool valid;
    } cases[] = {
        {"192.168.1.70", true}, {"999.1.1.1", true},      {"0.0.0.0", true},        {"192.168.1", false},
        {"192.168.1.70 ", false}, {" 192.168.1.70", false}, {"192.168.1.1000", false}, {"a.b.c.d", false},
        {"", false},             {"192.168.1.70.5", false}, {"1..2.3", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(backEnd.isIPAddressValid(c.text), c.valid) << c.text;
    // Two is a minimum width: 5 becomes "05", while 123 keeps all its digits.
    EXPECT_EQ(backEnd.padTo2(5), "05");
    EXPECT_EQ(backEnd.padTo2(0), "00");
    EXPECT_EQ(backEnd.padTo2(12), "12");
    EXPECT_EQ(backEnd.padTo2(123), "123");
}

TEST_F(RemoteConnectionManagerInterfaceTest, ProgressBarFillsWithScenesThenLinks)
{
    tInterface& backEnd = MakeInterface();
    QSignalSpy changed(&backEnd, &tInterface::progressBarLevelChanged);
    // Scenes fill the first 0.3 of the bar, counted down from 1000: 250 left gives 0.3 * (1 -
    // 250/1000) = 0.225. Links fill the other 0.7: 50 of 200 gives 0.3 + 0.7 * 0.25 = 0.475.
    // Counts outside the range are held to the ends of their part, so 2000 scenes give 0 and 250
    // of 200 links give 1.
    const struct {
        bool scenes;
        int a;
        int b;
        float level;
    } steps[] = {
        {true, 1000, 0, 0.0f},  {true, 500, 0, 0.15f}, {true, 250, 0, 0.225f}, {true, 0, 0, 0.3f},
        {true, 2000, 0, 0.0f},  {true, -5, 0, 0.3f},   {false, 50, 200, 0.475f}, {false, 250, 200, 1.0f},
        {false, 0, 0, 1.0f},    {false, 3, 0, 1.0f},   {false, -1, 10, 0.3f},    {false, 0, 200, 0.3f},
    };
    for (const auto& step : steps) {
        if (step.scenes)
            emit mManager->NumberOfScenesRemaingToSyncSignal(step.a);
        else
            emit mManager->ParameterLinksMade(step.a, step.b);
        // A total of 0 links would make 0/0, and the NaN would reach the bar. Such a total counts
        // as full instead, as the 0 of 0 and 3 of 0 steps show.
        EXPECT_FALSE(std::isnan(backEnd.GetProgressBarLevel()));
        EXPECT_FLOAT_EQ(backEnd.GetProgressBarLevel(), step.level) << step.scenes << " " << step.a << " " << step.b;
    }
    // Unchanged levels do not notify (1000 scenes at 0, the repeated 1.0 and 0.3).
    EXPECT_EQ(changed.count(), 8);

    // Each attempt starts the bar at 0.
    backEnd.GetUnitNames()->at(0)->SetSelected(true);
    backEnd.connectToUnit(false, "127.0.0.1");
    EXPECT_FLOAT_EQ(backEnd.GetProgressBarLevel(), 0.0f);
}

TEST_F(RemoteConnectionManagerInterfaceTest, ConnectToUnitNamesTheSelectedUnitAndItsKind)
{
    mFinder->SingleUnitFound(Unit("::ffff:10.0.0.1", "FOH"));
    mFinder->SingleUnitFound(Unit("10.0.0.2", "Stage", "KRX Surface Find"));
    tInterface& backEnd = MakeInterface();
    QSignalSpy starts(mManager.get(), &tRCM::StartConnectToUnitSignal);

    // Nothing selected: nothing asked.
    Row(0)->SetSelected(false);
    backEnd.connectToUnit(false, "10.1.1.1");
    EXPECT_EQ(starts.count(), 0);
    EXPECT_TRUE(backEnd.GetCurrentUnitName().isEmpty());

    const struct {
        int row;
        bool master;
        const char* typed;
        tRCM::eConnectionType type;
        const char* name;
        const char* address;
    } cases[] = {
        {0, false, "10.1.1.1", tRCM::Unknown, "Custom", "10.1.1.1"},
        // A typed group with a leading zero is decimal, not octal, on its
        // way to the address parsers.
        {0, false, "192.168.001.010", tRCM::Unknown, "Custom", "192.168.1.10"},
        {0, true, "010.000.000.09", tRCM::Unknown, "Custom", "10.0.0.9"},
        {1, true, "", tRCM::StageBoxOnly, "FOH", "10.0.0.1"},
        {2, false, "10.9.9.9", tRCM::SurfaceAndStageBox, "Stage", "10.0.0.2"},
    };
    // The typed text counts for Custom only: "FOH" connects with it empty and "Stage" ignores
    // 10.9.9.9. Custom has no known kind, so its type is `Unknown`. Read as octal, the typed 010
    // would turn into 8, and 09 would not be a number at all.
    for (const auto& c : cases) {
        Row(c.row)->SetSelected(true);
        QSignalSpy names(&backEnd, &tInterface::currentUnitNameChanged);
        QSignalSpy addresses(&backEnd, &tInterface::currentUnitIpAddressChanged);
        backEnd.connectToUnit(c.master, c.typed);
        // The first three cases all use the name "Custom", so one signal for each shows that an
        // attempt announces the name even when it is unchanged.
        EXPECT_EQ(names.count(), 1);
        EXPECT_EQ(addresses.count(), 1);
        EXPECT_EQ(backEnd.GetCurrentUnitName(), c.name);
        EXPECT_EQ(backEnd.GetCurrentUnitIpAddress(), c.address);
        EXPECT_EQ(mManager->GetUnitName(), c.name);
        EXPECT_EQ(mManager->GetLocalIsMaster(), c.master);
        EXPECT_EQ(mManager->GetConnectionType(), c.type);
        // Only a rack on its own goes to the stage box host. An `Unknown` unit is tried at the
        // surface host, just like a surface.
        const std::string host = c.type == tRCM::StageBoxOnly ? mManager->GetStageBoxHostName()
                                                              : mManager->GetSurfaceHostName();
        EXPECT_EQ(host, c.address);
        EXPECT_EQ(QSettings().value("Last Connected Unit").toString(), c.name);
        EXPECT_EQ(backEnd.GetLastConnectedUnit(), c.name);
    }
    EXPECT_EQ(starts.count(), 5);
}

TEST_F(RemoteConnectionManagerInterfaceTest, AnInvalidTypedAddressFailsTheAttemptWithoutAskingTheManager)
{
    tInterface& backEnd = MakeInterface();
    QSignalSpy starts(mManager.get(), &tRCM::StartConnectToUnitSignal);
    QSignalSpy failed(&backEnd, &tInterface::connectionAttemptFailed);
    ExpectError("Invalid IP address");
    // Row 0 is selected by default, so the typed text is what gets checked. The one with a
    // trailing space shows that it is not trimmed first.
    for (const char* typed : {"", "192.168.1", "192.168.1.70 ", "host.example"}) {
        backEnd.connectToUnit(false, typed);
        EXPECT_EQ(backEnd.GetConnectionFailureReason(), "Invalid IP address");
    }
    EXPECT_EQ(failed.count(), 4);
    EXPECT_EQ(starts.count(), 0);
    // A failed check must not replace the remembered unit, so the setting is written only once the
    // address has passed.
    EXPECT_FALSE(QSettings().contains("Last Connected Unit"));

    // Without a manager nothing can be reached.
    tInterface lone(nullptr, nullptr);
    QSignalSpy loneFailed(&lone, &tInterface::connectionAttemptFailed);
    ExpectError("No connection manager");
    // The address is well formed, so this failure comes from the null manager and not from the
    // address check.
    lone.connectToUnit(false, "10.1.1.1");
    EXPECT_EQ(loneFailed.count(), 1);
    EXPECT_FALSE(lone.passwordEntered("secret"));
    EXPECT_EQ(lone.GetConnectionState(), tInterface::Disconnected);
}

TEST_F(RemoteConnectionManagerInterfaceTest, UserChoicesReachTheManager)
{
    tInterface& backEnd = MakeInterface();
    // Set before the spies exist, so the counts below start with the cancel.
    backEnd.SetCurrentUnitNameAndIpAddress("FOH", "10.0.0.1");
    QSignalSpy cancelled(mManager.get(), &tRCM::UserCancelledConnectionAttemptSignal);
    QSignalSpy disconnected(mManager.get(), &tRCM::UserDisconnectedSignal);
    QSignalSpy granted(mManager.get(), &tRCM::PermissionGranted);
    QSignalSpy refused(mManager.get(), &tRCM::PermissionRefused);
    QSignalSpy names(&backEnd, &tInterface::currentUnitNameChanged);
    QSignalSpy addresses(&backEnd, &tInterface::currentUnitIpAddressChanged);

    // Cancelling reaches the manager only once the event loop runs.
    backEnd.cancelConnection();
    // The name and address clear at once, although the manager hears of the cancel later.
    EXPECT_TRUE(backEnd.GetCurrentUnitName().isEmpty());
    EXPECT_TRUE(backEnd.GetCurrentUnitIpAddress().isEmpty());
    EXPECT_EQ(names.count(), 1);
    EXPECT_EQ(addresses.count(), 1);
    EXPECT_EQ(cancelled.count(), 0);
    Settle();
    EXPECT_EQ(cancelled.count(), 1);

    backEnd.SetCurrentUnitNameAndIpAddress("FOH", "10.0.0.1");
    backEnd.disconnect();
    // Unlike the cancel, a disconnect reaches the manager within the call, so no `Settle` is
    // needed.
    EXPECT_EQ(disconnected.count(), 1);
    EXPECT_TRUE(backEnd.GetCurrentUnitName().isEmpty());
    // One from the cancel, one from setting "FOH" again and one from the disconnect.
    EXPECT_EQ(names.count(), 3);

    backEnd.permissionGranted();
    backEnd.permissionRefused();
    EXPECT_EQ(granted.count(), 1);
    EXPECT_EQ(refused.count(), 1);
}

TEST_F(RemoteConnectionManagerInterfaceTest, PasswordsOverSixteenCharactersAreRefusedUnseen)
{
    tInterface& backEnd = MakeInterface();
    QSignalSpy passwordOk(mManager.get(), &tRCM::PasswordOkSignal);
    ExpectError("Password of 17 characters refused");
    EXPECT_FALSE(backEnd.passwordEntered("sixteen+1-secret"
                                         "X"));
    EXPECT_EQ(passwordOk.count(), 0);
    // The refusal reports the length alone. Part of the typed password turning up in an error
    // message would fail here.
    EXPECT_EQ(ErrorCount("secret"), 0);
    // No administrator profile is being checked: any password of a valid
    // length passes and the login goes on.
    EXPECT_TRUE(backEnd.passwordEntered("sixteen-chars-ok"));
    EXPECT_EQ(passwordOk.count(), 1);
    // Sixteen characters is the upper limit and there is no lower one, so an empty password goes
    // through as well.
    EXPECT_TRUE(backEnd.passwordEntered(""));
    EXPECT_EQ(passwordOk.count(), 2);
}

TEST_F(RemoteConnectionManagerInterfaceTest, ManagerReportsBecomePropertiesAndSignals)
{
    tInterface& backEnd = MakeInterface();
    struct sRelay {
        void (tRCM::*emitter)();
        void (tInterface::*relayed)();
    };
    // Losing communication and being disconnected arrive as separate manager signals but share one
    // back end signal per unit, so the page cannot tell them apart from the signal alone.
    const sRelay relays[] = {
        {&tRCM::RequestingPermissionToReconfigureSignal, &tInterface::reconfigureRequested},
        {&tRCM::PasswordRequested, &tInterface::passwordRequired},
        {&tRCM::ConnectionAttemptFailedSignal, &tInterface::connectionAttemptFailed},
        {&tRCM::StageBoxLostCommsSignal, &tInterface::stageBoxConnectionLost},
        {&tRCM::StageBoxDisconnected, &tInterface::stageBoxConnectionLost},
        {&tRCM::SurfaceLostCommsSignal, &tInterface::surfaceConnectionLost},
        {&tRCM::SurfaceDisconnected, &tInterface::surfaceConnectionLost},
    };
    for (const sRelay& relay : relays) {
        // A fresh spy for each entry keeps the count at 1 even where two entries relay to the same
        // signal.
        QSignalSpy spy(&backEnd, relay.relayed);
        emit(mManager.get()->*relay.emitter)();
        EXPECT_EQ(spy.count(), 1);
    }

    QSignalSpy state(&backEnd, &tInterface::connectionStateChanged);
    QSignalSpy connected(&backEnd, &tInterface::connected);
    QSignalSpy disconnected(&backEnd, &tInterface::disconnected);
    emit mManager->ConnectedStateEnteredSignal();
    emit mManager->ConnectedStateEnteredSignal();
    EXPECT_EQ(backEnd.GetConnectionState(), tInterface::Connected);
    // The state property notifies only when it changes, while `connected` repeats with each report
    // from the manager. A handler of `connected` must therefore cope with being called again.
    EXPECT_EQ(state.count(), 1);
    EXPECT_EQ(connected.count(), 2);
    emit mManager->UnconnectedStateEnteredSignal();
    EXPECT_EQ(backEnd.GetConnectionState(), tInterface::Disconnected);
    EXPECT_EQ(disconnected.count(), 1);

    emit mManager->UnitNameChanged("Desk");
    EXPECT_EQ(backEnd.GetCurrentUnitName(), "Desk");

    // The warnings always signal; their flags notify only on a change.
    QSignalSpy surfaceWarning(&backEnd, &tInterface::surfaceLowTTLWarning);
    QSignalSpy surfaceLow(&backEnd, &tInterface::surfaceTTLLowChanged);
    QSignalSpy rackWarning(&backEnd, &tInterface::stageBoxLowTTLWarning);
    emit mManager->SurfaceLowTTLWarning(true);
    emit mManager->SurfaceLowTTLWarning(true);
    emit mManager->StageBoxLowTTLWarning(true);
    EXPECT_TRUE(backEnd.GetSurfaceTTLLow());
    EXPECT_TRUE(backEnd.GetStageBoxTTLLow());
    EXPECT_EQ(surfaceWarning.count(), 2);
    EXPECT_EQ(surfaceLow.count(), 1);
    EXPECT_EQ(rackWarning.count(), 1);
    emit mManager->StageBoxLowTTLWarning(false);
    EXPECT_FALSE(backEnd.GetStageBoxTTLLow());

    QSignalSpy reason(&backEnd, &tInterface::connectionFailureReasonChanged);
    emit mManager->ConnectionFailureReasonChanged("Timed out");
    emit mManager->ConnectionFailureReasonChanged("Timed out");
    EXPECT_EQ(backEnd.GetConnectionFailureReason(), "Timed out");
    // The reason notifies even when the text is the same, unlike the state and the TTL flags, so a
    // second failure for the same cause is still announced.
    EXPECT_EQ(reason.count(), 2);
}

TEST_F(RemoteConnectionManagerInterfaceTest, ABackEndMadeDuringAnAttemptStartsConnecting)
{
    // A manager whose own machine runs, as after a reconfiguration restart.
    for (const char* trace : {"Can't find = 10.1.1.", "mSourcePath = ", "SourceParam: "})
        AllowError(trace);
    // Same order as in `DestroyObjects`: connection objects first, then the manager. No back end
    // has been made yet, so nothing points at the manager being replaced.
    mManager->ClearupConnectionObjects();
    mManager = std::make_unique<tRCM>();
    mManager->SetSingleShotSeam([](int, std::function<void()>) {});
    mManager->SetIdleWaitLimit(0);
    // Lets the new manager's machine start up before it is asked to connect. The next `Settle`
    // then carries the attempt into its first phase.
    Settle();
    mManager->ConnectToUnit("Desk", "10.1.1.1", false, tRCM::StageBoxOnly);
    Settle();
    // The rest only means something during an attempt, so the test stops here if none is under
    // way.
    ASSERT_EQ(mManager->GetConnectionPhase(), 1);
    // The attempt began before this back end existed, so it missed the signals and has to read the
    // state and unit name from the manager when it is made. The address is not recovered this way
    // and stays empty.
    tInterface& backEnd = MakeInterface();
    EXPECT_EQ(backEnd.GetConnectionState(), tInterface::Connecting);
    EXPECT_EQ(backEnd.GetCurrentUnitName(), "Desk");
    EXPECT_TRUE(backEnd.GetCurrentUnitIpAddress().isEmpty());
    EXPECT_FLOAT_EQ(backEnd.GetProgressBarLevel(), 0.0f);
}

} // namespace
