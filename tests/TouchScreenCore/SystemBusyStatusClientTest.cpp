// The busy status client: its state table against the manager's reports and
// manual requests, the hold-over timer (fired by hand), the request it sends,
// the per-connection records, and reports too short for what they claim.
#include "KRX/KRXCommon/SystemBusy/SystemBusyStatusManager.h"
#include "KRX/TouchScreen/Core/SystemBusyStatusClient.h"

#include "support/ProbeNetObject.h"
#include "support/QZTestFixture.h"

#include <QSignalSpy>
#include <QTimer>

#include <memory>

namespace {

using tBytes = std::vector<UBYTE>;

// The client linked to a probe that stands in for the mix rack's manager.
class SystemBusyStatusClientTest : public cQZNetTest
{
protected:
    void SetUp() override
    {
        cQZNetTest::SetUp();
        mManager = std::make_unique<cProbeNetObject>("System Busy Status Manager", 3);
        mManager->SetParameter(0x1001, {1, 0, 0, 0, 8}, false);
        mClient = std::make_unique<cSystemBusyStatusClient>();
        mClient->CreateAssignments("");
        LinkAll();
        // Drops the messages of linking, so that the tests count just the requests they cause.
        mManager->ClearReceived();
        // The spy is attached after linking, so a change of state during the connection is not
        // recorded.
        mChanges = std::make_unique<QSignalSpy>(mClient.get(), &cSystemBusyStatusClient::SystemBusyChanged);
    }
    void DestroyObjects() override
    {
        // The spy goes before the client it watches, and the client before the manager it is
        // linked to.
        mChanges.reset();
        mClient.reset();
        mManager.reset();
    }

    // Plays a report of the manager: the number of records, the combined busy flag, then three
    // bytes per record for connection id, busy flag and kind.
    void State(const tBytes& data)
    {
        mManager->Send(0, mClient->GetHandle(), 0x1000, data);
        Pump();
    }
    // Plays a busy request passed on by the manager, with the ticks as a two-byte word; 0 asks for
    // the busy state to end.
    void Manual(UWORD ticks)
    {
        mManager->Send(0, mClient->GetHandle(), 0x1001, Word(ticks));
        Pump();
    }
    // 0 when the hold-over timer is not running, else its interval.
    int TimerMs() const { return mClient->ExitTimer()->isActive() ? mClient->ExitTimer()->interval() : 0; }
    // Lists the signalled states in order, so a comparison catches a missing, repeated or swapped
    // signal.
    std::vector<bool> Changes() const
    {
        std::vector<bool> values;
        for (const QList<QVariant>& call : *mChanges)
            values.push_back(call.at(0).toBool());
        return values;
    }

    std::unique_ptr<cProbeNetObject> mManager;
    std::unique_ptr<cSystemBusyStatusClient> mClient;
    std::unique_ptr<QSignalSpy> mChanges;
};

// TIMEOUT calls the timer's handler directly, so no row waits for real time.
enum eEvent { OWN_REQUEST, MANUAL, BUILDERS, TIMEOUT };
struct sStep
{
    eEvent mEvent;
    int mValue; // ticks of a manual request, builders' busy flag
    bool mBusyAfter;
    // In milliseconds: 5000 after a request, 1000 after the builders have gone idle.
    int mTimerAfter; // 0: not running
};
struct sScenario
{
    const char* mName;
    std::vector<sStep> mSteps;
    // The signals of the whole row; a step that leaves the state as it was adds none.
    std::vector<bool> mChanges;
};

TEST_F(SystemBusyStatusClientTest, StateTable)
{
    // While the builders are busy no timer runs, and neither a timeout nor a request of 0 ends the
    // state. In the hold-over row, builders 1 gives busy without a timer, builders 0 stays busy
    // with 1000 ms to go, and the timeout gives idle, so two signals come from three steps.
    const std::vector<sScenario> scenarios = {
        {"own request ends 5 s later", {{OWN_REQUEST, 0, true, 5000}, {TIMEOUT, 0, false, 0}}, {true, false}},
        {"own request twice only stops the timer", {{OWN_REQUEST, 0, true, 5000}, {OWN_REQUEST, 0, true, 0}}, {true}},
        {"another client's request", {{MANUAL, 150, true, 5000}, {TIMEOUT, 0, false, 0}}, {true, false}},
        {"request of 0 ends it at once", {{OWN_REQUEST, 0, true, 5000}, {MANUAL, 0, false, 0}}, {true, false}},
        {"request of 0 while idle", {{MANUAL, 0, false, 0}}, {}},
        {"builders busy then idle: 1 s hold-over",
         {{BUILDERS, 1, true, 0}, {BUILDERS, 0, true, 1000}, {TIMEOUT, 0, false, 0}},
         {true, false}},
        {"builders busy again within the hold-over",
         {{BUILDERS, 1, true, 0}, {BUILDERS, 0, true, 1000}, {BUILDERS, 1, true, 0}, {TIMEOUT, 0, true, 0}},
         {true}},
        {"request of 0 while builders are busy", {{BUILDERS, 1, true, 0}, {MANUAL, 0, true, 0}}, {true}},
        {"own request, then builders take over",
         {{OWN_REQUEST, 0, true, 5000}, {BUILDERS, 1, true, 0}, {BUILDERS, 0, true, 1000}, {TIMEOUT, 0, false, 0}},
         {true, false}},
    };
    for (const sScenario& scenario : scenarios) {
        SCOPED_TRACE(scenario.mName);
        State({0, 0}); // builders idle, published state idle: the start of every row
        // The rows share one client, and some end busy. The idle report may start the 1 s
        // hold-over, so it is ended by hand here.
        mClient->ExitBusyTimeout();
        ASSERT_FALSE(mClient->IsSystemBusy());
        // Forgets the signals caused by the reset, which do not belong to the row.
        mChanges->clear();
        for (const sStep& step : scenario.mSteps) {
            switch (step.mEvent) {
            case OWN_REQUEST: mClient->SetSystemBusy(true); Pump(); break;
            case MANUAL: Manual(UWORD(step.mValue)); break;
            case BUILDERS: State({0, UBYTE(step.mValue)}); break;
            case TIMEOUT: mClient->ExitBusyTimeout(); break;
            }
            EXPECT_EQ(mClient->IsSystemBusy(), step.mBusyAfter) << "event " << step.mEvent;
            // The Qt property has to agree with the getter after each step.
            EXPECT_EQ(mClient->property("SystemBusy").toBool(), step.mBusyAfter);
            EXPECT_EQ(TimerMs(), step.mTimerAfter) << "event " << step.mEvent;
        }
        EXPECT_EQ(Changes(), scenario.mChanges);
    }
}

TEST_F(SystemBusyStatusClientTest, OwnRequestAsksTheManagerFor150TicksEveryTime)
{
    mClient->setProperty("SystemBusy", true);
    mClient->SetSystemBusy(true);
    Pump();
    // One request came through the property and one through the setter. Both are sent, the second
    // although the client is already busy, and 150 travels as the bytes {0, 150}.
    EXPECT_EQ(mManager->DataReceivedWithMethod(0x1002), (std::vector<tBytes>{{0, 150}, {0, 150}}));
    // 0x1001 is the manager's direction for requests; the client asks under 0x1002.
    EXPECT_TRUE(mManager->DataReceivedWithMethod(0x1001).empty());
}

TEST_F(SystemBusyStatusClientTest, ManualRequestsAreAnnouncedWhateverTheirValue)
{
    QSignalSpy manual(mClient.get(), &cSystemBusyStatusClient::ManualEnterBusy);
    Manual(20);
    Manual(0);
    // The request of 0 is announced too, although it changes nothing in an idle client's state
    // once the first has ended.
    EXPECT_EQ(manual.count(), 2);
    // The client does not send a request it received back to the manager.
    EXPECT_TRUE(mManager->DataReceivedWithMethod(0x1002).empty());
}

TEST_F(SystemBusyStatusClientTest, StateMessagesReplaceTheConnectionRecords)
{
    QSignalSpy updated(mClient.get(), &cSystemBusyStatusClient::SystemBusyStatesUpdated);
    // Two records with the busy flag set: {0, 1, 8} is connection 0, busy, kind 8, and {3, 0, 2}
    // is connection 3, idle, kind 2.
    State({2, 1, 0, 1, 8, 3, 0, 2});
    ASSERT_EQ(mClient->GetConnectionStates().size(), 2);
    const sSystemBusyConnectionState second = mClient->GetConnectionStates().at(1);
    EXPECT_EQ(second.mConnectionId, 3);
    EXPECT_FALSE(second.mBuilderBusy);
    EXPECT_EQ(second.mKind, 2);
    EXPECT_TRUE(mClient->GetConnectionStates().at(0).mBuilderBusy);
    // The same combined flag: no change of state, but new records and the signal.
    State({1, 1, 5, 1, 4});
    // Records are replaced and not merged: connections 0 and 3 are gone, and 5 is left.
    ASSERT_EQ(mClient->GetConnectionStates().size(), 1);
    EXPECT_EQ(mClient->GetConnectionStates().at(0).mConnectionId, 5);
    // A count of 0 empties the list while the combined flag stays 1, so the client remains busy
    // without any record.
    State({0, 1});
    EXPECT_TRUE(mClient->GetConnectionStates().isEmpty());
    EXPECT_EQ(updated.count(), 3);
    // Three reports give three updates but one change, because the flag was 1 in all of them.
    EXPECT_EQ(Changes(), (std::vector<bool>{true}));
}

TEST_F(SystemBusyStatusClientTest, ShortReportsAreRefusedAndChangeNothing)
{
    // A valid idle report leaves one record, connection 4, for the refused reports to spoil if
    // they were partly read.
    State({1, 0, 4, 0, 8});
    QSignalSpy updated(mClient.get(), &cSystemBusyStatusClient::SystemBusyStatesUpdated);
    ExpectError("TouchScreen Busy Status Client");
    // In turn: no count, no busy flag, one record claimed but none there, and two claimed with the
    // last byte missing, 7 bytes where 2 + 2 * 3 = 8 are needed. The last two carry a busy flag of
    // 1, so reading the flag before checking the length would show up as a busy client.
    const std::vector<tBytes> bad = {{}, {1}, {1, 1}, {2, 1, 0, 1, 8, 3, 1}};
    for (const tBytes& data : bad)
        State(data);
    Manual(0);
    // One byte is too short for the ticks of a request, so this must not make the client busy.
    mManager->Send(0, mClient->GetHandle(), 0x1001, {1});
    Pump();
    EXPECT_EQ(updated.count(), 0);
    EXPECT_FALSE(mClient->IsSystemBusy());
    ASSERT_EQ(mClient->GetConnectionStates().size(), 1);
    EXPECT_EQ(mClient->GetConnectionStates().at(0).mConnectionId, 4);
}

// With the mix rack's real manager: the request keeps the manager busy for its
// 150 ticks, and the client lets go one second after the manager does.
class SystemBusyStatusClientManagerTest : public cQZNetTest
{
protected:
    void DestroyObjects() override
    {
        mClient.reset();
        mManager.reset();
    }
    std::unique_ptr<cSystemBusyStatusManager> mManager;
    std::unique_ptr<cSystemBusyStatusClient> mClient;
};

TEST_F(SystemBusyStatusClientManagerTest, RequestHoldsTheManagerBusyFor150Ticks)
{
    mManager = std::make_unique<cSystemBusyStatusManager>();
    mClient = std::make_unique<cSystemBusyStatusClient>();
    mClient->CreateAssignments("");
    LinkAll();
    // Both sides have to start idle, or the busy state seen later would prove nothing about the
    // request.
    ASSERT_FALSE(mClient->AreBuildersBusy());
    mClient->SetSystemBusy(true);
    Pump();
    EXPECT_EQ(mManager->GetHoldOff(), 150);
    EXPECT_TRUE(mClient->AreBuildersBusy());
    EXPECT_TRUE(mClient->IsSystemBusy());
    EXPECT_FALSE(mClient->ExitTimer()->isActive()); // the manager's countdown holds it now
    // After 149 of the 150 ticks the manager must still report busy; the single tick that follows
    // ends its countdown.
    Tick(149);
    EXPECT_TRUE(mClient->AreBuildersBusy());
    Tick();
    EXPECT_FALSE(mClient->AreBuildersBusy());
    // The manager has let go, but the client holds on for its own 1000 ms.
    EXPECT_TRUE(mClient->IsSystemBusy());
    EXPECT_EQ(mClient->ExitTimer()->interval(), 1000);
    EXPECT_TRUE(mClient->ExitTimer()->isActive());
    // Fires the hold-over by hand instead of waiting a second.
    mClient->ExitBusyTimeout();
    EXPECT_FALSE(mClient->IsSystemBusy());
}

} // namespace
