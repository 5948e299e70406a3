/*
 * Checks how a system builder turns queued link commands into links between net objects, with
 * probe objects recording the messages they receive. A command names two objects by path and a
 * method on each; the builder searches for both, then sends a link request to the source, and to
 * the destination as well when the link is bidirectional. Commands are handled in order, so one
 * waiting for a missing object holds back those behind it. Queuing alone links nothing: a test
 * moves the work on with Pump, Tick or LinkAll and then compares the builder's counters, the
 * recorded payloads and the inform lists.
 */
#include "support/FakeNetworkLayer.h"
#include "support/ProbeNetObject.h"
#include "support/QZTestFixture.h"

#include "QZNet/Core/QZNetMethods.h"
#include "QZNet/Core/RegistryRouter.h"
#include "QZNet/Core/Syscall.h"
#include "QZNet/Core/SystemBuilder.h"

#include <memory>
#include <string>
#include <vector>

namespace {

// Counts the changes into and out of the busy state while leaving the builder's behaviour alone,
// since both overrides pass the call on. Tests use the counts to tell one long busy period from
// several short ones, which IsBusy cannot show.
class cCountingBuilder : public cSystemBuilder
{
public:
    // The default of no delegate lets a test build a second builder without one, as
    // MisuseIsRefused does.
    explicit cCountingBuilder(cConnectionTerminatedBehaviourDelegate* delegate = nullptr)
        : cSystemBuilder("Test System Builder", 0, false, 40, cConnectionTerminatedBehaviourDelegate::eSearchAgain,
                         delegate)
    {
    }
    void EnterBusy() override
    {
        ++mEnters;
        // The base call has to stay: without it the override would replace the builder's own
        // handling and not merely count it.
        cSystemBuilder::EnterBusy();
    }
    void ExitBusy() override
    {
        ++mExits;
        cSystemBuilder::ExitBusy();
    }
    int mEnters = 0;
    int mExits = 0;
};

// Stands in for the program's decision on a lost connection. It records the connection ids it is
// asked about and answers with whatever mBehaviour holds at that moment, so a test can change the
// answer between two losses.
class cDelegate : public cConnectionTerminatedBehaviourDelegate
{
public:
    eConnectionTerminatedBehaviour GetConnectionTerminatedBehaviour(UWORD connectionId) override
    {
        mAsked.push_back(connectionId);
        return mBehaviour;
    }
    eConnectionTerminatedBehaviour mBehaviour = eSearchAgain;
    std::vector<UWORD> mAsked;
};

// Builds the ten bytes expected in a link request: four 16-bit values with the high byte first,
// then the two flags as one byte each. The destination's method comes before the source's. For
// example, destinationMethod 0x1001 and sourceMethod 0x1000 give the bytes 10 01 10 00 in hex at
// offsets 4 to 7.
std::vector<UBYTE> Payload(UWORD connection, UWORD handle, UWORD destinationMethod, UWORD sourceMethod,
                           UBYTE datagram, UBYTE sendNow)
{
    return {UBYTE(connection >> 8),   UBYTE(connection),   UBYTE(handle >> 8),
            UBYTE(handle),            UBYTE(destinationMethod >> 8), UBYTE(destinationMethod),
            UBYTE(sourceMethod >> 8), UBYTE(sourceMethod), datagram, sendNow};
}

// File-wide because CountingCallback has no object to count in. The value outlives a test, so a
// test that reads it must set it to zero first.
int gCallbackCount = 0;
void CountingCallback(sParameterLinkingCommand*) { ++gCallbackCount; }

} // namespace

class SystemBuilderTest : public cQZNetTest
{
protected:
    // Keeps the base fixture from setting up a builder, because SetUp installs the counting one
    // and a second SetSystemBuilder call is refused.
    bool CreateSystemBuilder() const override { return false; }
    void SetUp() override
    {
        cQZNetTest::SetUp();
        // The builder gets the address of the fixture's delegate member, so a change to
        // delegate.mBehaviour during a test counts at the next lost connection.
        builder = new cCountingBuilder(&delegate);
        SetSystemBuilder(builder);
        a = std::make_unique<cProbeNetObject>("Object A", 4);
        b = std::make_unique<cProbeNetObject>("Object B", 4);
        c = std::make_unique<cProbeNetObject>("Object C", 4);
    }
    // Resetting late is harmless in tests that never created it, since reset on an empty
    // unique_ptr does nothing.
    void DestroyObjects() override
    {
        a.reset();
        b.reset();
        c.reset();
        late.reset();
    }

    cDelegate delegate;
    cCountingBuilder* builder = nullptr;
    // a, b and c exist before every test body; late stays null until a test creates the object
    // that a command has been waiting for.
    std::unique_ptr<cProbeNetObject> a, b, c, late;
};

TEST_F(SystemBuilderTest, ABatchRaisesBusyOnceAndLinksInOrder)
{
    CreateAssignmentsUtility("Object A", 0x1000, "Object B", 0x1001, false, 0, 0);
    CreateAssignmentsUtility("Object B", 0x1002, "Object C", 0x1000, false, 0, 0);
    CreateAssignmentsUtility("Object C", 0x1003, "Object A", 0x1002, false, 0, 0);
    EXPECT_TRUE(builder->IsBusy());
    // Nothing has been pumped yet, so all three commands are still in the queue although the
    // builder is already busy.
    EXPECT_EQ(builder->GetQueuedCount(), 3);
    EXPECT_EQ(builder->GetRequestedCount(), 3u);
    // A command queued while the builder works does not enter busy again.
    CreateAssignmentsUtility("Object A", 0x1001, "Object C", 0x1001, false, 0, 0);
    Pump();
    EXPECT_FALSE(builder->IsBusy());
    EXPECT_EQ(builder->mEnters, 1);
    EXPECT_EQ(builder->mExits, 1);
    EXPECT_EQ(builder->GetQueuedCount(), 0);
    EXPECT_EQ(builder->GetMadeCount(), 4u);

    // The link request carries the destination and both methods, no datagram, no sync.
    auto requests = a->ReceivedWithMethod(M_OBJECT_ADD_TO_INFORM_LIST);
    // Object A is the source of two of the four commands, those for 0x1000 and 0x1001, so it gets
    // two requests. They arrive in queue order, which makes requests[0] the one for Object B.
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(cProbeNetObject::Bytes(requests[0]), Payload(0, b->GetHandle(), 0x1001, 0x1000, 0, 0));
    EXPECT_EQ(requests[0].mSource, builder->GetHandle());
    EXPECT_EQ(a->GetNumberOfInformListItems(0x1000), 1);
    EXPECT_EQ(b->GetNumberOfInformListItems(0x1002), 1);
    EXPECT_EQ(c->GetNumberOfInformListItems(0x1003), 1);
    EXPECT_EQ(a->GetNumberOfInformListItems(0x1001), 1);

    // Linked objects now pass changes on.
    a->SetParameter(0x1000, {5}, true);
    Pump();
    // The change to A's 0x1000 arrives at B under 0x1001, the destination method given in the link
    // request.
    ASSERT_EQ(b->ReceivedWithMethod(0x1001).size(), 1u);
}

TEST_F(SystemBuilderTest, ABidirectionalLinkSyncsOnlyFromTheSource)
{
    // The two objects start with different values, so the byte that arrives shows which way the
    // sync went: 0xAA can only have come from Object A.
    a->SetParameter(0x1000, {0xAA}, false);
    b->SetParameter(0x1001, {0xBB}, false);
    CreateAssignmentsUtility("Object A", 0x1000, "Object B", 0x1001, true, 0, 1);
    Pump();
    EXPECT_EQ(cProbeNetObject::Bytes(a->ReceivedWithMethod(M_OBJECT_ADD_TO_INFORM_LIST)[0]),
              Payload(0, b->GetHandle(), 0x1001, 0x1000, 0, 1));
    // The request to the destination is the mirror image: handle and methods are swapped, and the
    // sync byte is 0 although the command asked for sync. With 1 here, B would send its value back
    // to A.
    EXPECT_EQ(cProbeNetObject::Bytes(b->ReceivedWithMethod(M_OBJECT_ADD_TO_INFORM_LIST)[0]),
              Payload(0, a->GetHandle(), 0x1000, 0x1001, 0, 0));
    ASSERT_EQ(b->ReceivedWithMethod(0x1001).size(), 1u); // synced
    EXPECT_EQ(b->ReceivedWithMethod(0x1001)[0].GetDataBufferUBYTE(0), 0xAA);
    EXPECT_TRUE(a->ReceivedWithMethod(0x1000).empty()); // never synced back

    // A change in either reaches the other, without coming back.
    a->ClearReceived();
    // Drops the messages from linking and syncing, so the check below sees only what the new
    // change causes.
    b->ClearReceived();
    // The message goes from A straight to B's 0x1001, which is linked back to A's 0x1000. B must
    // not return the change to the object it came from, or the two would keep sending it to each
    // other.
    a->Send(0, b->GetHandle(), 0x1001, {1});
    Pump();
    EXPECT_TRUE(a->ReceivedWithMethod(0x1000).empty());

    // Removal of both directions.
    CreateAssignmentsUtility("Object A", 0x1000, "Object B", 0x1001, true, 1, 0);
    Pump();
    EXPECT_EQ(a->GetNumberOfInformListItems(0x1000), 0);
    EXPECT_EQ(b->GetNumberOfInformListItems(0x1001), 0);
    EXPECT_EQ(cProbeNetObject::Bytes(a->ReceivedWithMethod(M_OBJECT_REMOVE_FROM_INFORM_LIST)[0]).size(), 10u);
}

// A command's datagram flag travels in both directions' link requests, so
// that changes go as datagrams both ways.
TEST_F(SystemBuilderTest, TheDatagramFlagIsCarriedInBothDirections)
{
    // The command is built first and queued separately, which leaves room to set mDatagram in
    // between.
    sParameterLinkingCommand command = CreateLinkingCommand("Object A", 0x1000, "Object B", 0x1001, true, 0, 0);
    command.mDatagram = 255;
    builder->AddLinkCommandToList(command, true);
    Pump();
    ASSERT_EQ(a->ReceivedWithMethod(M_OBJECT_ADD_TO_INFORM_LIST).size(), 1u);
    ASSERT_EQ(b->ReceivedWithMethod(M_OBJECT_ADD_TO_INFORM_LIST).size(), 1u);
    // The flag byte arrives as 255, the value set in the command, and is not reduced to 1.
    EXPECT_EQ(cProbeNetObject::Bytes(a->ReceivedWithMethod(M_OBJECT_ADD_TO_INFORM_LIST)[0]),
              Payload(0, b->GetHandle(), 0x1001, 0x1000, 255, 0));
    EXPECT_EQ(cProbeNetObject::Bytes(b->ReceivedWithMethod(M_OBJECT_ADD_TO_INFORM_LIST)[0]),
              Payload(0, a->GetHandle(), 0x1000, 0x1001, 255, 0));
}

TEST_F(SystemBuilderTest, AMissingObjectIsReportedOnceAndRetriedOncePerTick)
{
    ExpectError("Can't find = Late Object");
    ExpectError("mSourcePath = Object A, mDestinationPath = Late Object");
    // The methods are reported in decimal: 4096 is 0x1000 and 4097 is 0x1001.
    ExpectError("SourceParam: 4096,  DestParam: 4097,  Remove: False,  Sync: True,  Bidirect: False,  DataGram: False,");
    a->SetParameter(0x1000, {0x33}, false);
    CreateAssignmentsUtility("Object A", 0x1000, "Late Object", 0x1001, false, 0, 1);
    CreateAssignmentsUtility("Object B", 0x1000, "Object C", 0x1000, false, 0, 0);
    // No busy loop: the queue drains although the object does not exist.
    const int first = Pump(1000);
    EXPECT_LT(first, 20);
    EXPECT_TRUE(builder->IsBusy());
    for (int i = 0; i < 5; ++i) {
        Tick();
        EXPECT_TRUE(builder->IsBusy());
    }
    // Five ticks have passed with the object still missing, and the report has not been repeated.
    EXPECT_EQ(ErrorCount("Can't find"), 1);
    EXPECT_EQ(b->GetNumberOfInformListItems(0x1000), 0); // held behind the missing one

    late = std::make_unique<cProbeNetObject>("Late Object", 4);
    LinkAll();
    EXPECT_EQ(a->GetNumberOfInformListItems(0x1000), 1);
    EXPECT_EQ(b->GetNumberOfInformListItems(0x1000), 1);
    EXPECT_EQ(builder->mExits, 1);
    ASSERT_EQ(late->ReceivedWithMethod(0x1001).size(), 1u); // synced once it was found
    EXPECT_EQ(late->ReceivedWithMethod(0x1001)[0].GetDataBufferUBYTE(0), 0x33);
}

// "Gone" is the destination of the first command and the source of the second, so forgetting it
// must match the name on either side. Of the three queued commands only the one from Object B to
// Object C is left.
TEST_F(SystemBuilderTest, AnObjectThatLeavesTakesItsWaitingCommandsAndFreesTheQueue)
{
    AllowError("Can't find");
    AllowError("mSourcePath");
    AllowError("SourceParam");
    // The head waits for "Gone", which has left; a later command names it too.
    CreateAssignmentsUtility("Object A", 0x1000, "Gone", 0x1000, false, 0, 0);
    CreateAssignmentsUtility("Gone", 0x1000, "Object B", 0x1000, false, 0, 0);
    CreateAssignmentsUtility("Object B", 0x1000, "Object C", 0x1000, false, 0, 0);
    Pump(1000);
    Tick(3);
    EXPECT_TRUE(builder->IsBusy());
    // The command at the head still counts as queued while it waits, and the command that could be
    // made is not moved ahead of it.
    EXPECT_EQ(builder->GetQueuedCount(), 3u);
    EXPECT_EQ(b->GetNumberOfInformListItems(0x1000), 0);
    builder->ForgetCommandsNaming("Gone");
    LinkAll();
    EXPECT_FALSE(builder->IsBusy());
    EXPECT_EQ(builder->GetQueuedCount(), 0u);
    // The command that named no gone object was made.
    EXPECT_EQ(b->GetNumberOfInformListItems(0x1000), 1);
    EXPECT_EQ(a->GetNumberOfInformListItems(0x1000), 0);
}

// An object leaving takes the commands queued for it before it left; one
// queued after it, for a new object of the same name, still reaches that one.
TEST_F(SystemBuilderTest, AnObjectLeavingDropsOnlyTheCommandsQueuedBeforeItLeft)
{
    AllowError("Can't find");
    AllowError("mSourcePath");
    AllowError("SourceParam");
    // The head waits for an object yet to come, so the others wait behind it.
    CreateAssignmentsUtility("Object A", 0x1000, "Late Object", 0x1000, false, 0, 0);
    CreateAssignmentsUtility("Object C", 0x1000, "Object B", 0x1001, false, 0, 0);
    CreateAssignmentsUtility("Object B", 0x1000, "Object C", 0x1002, false, 0, 0);
    Pump(1000);
    Tick(2);
    // The old object must go before its successor is made. Assigning the result of make_unique
    // directly would construct the new Object C while the old one still held the name, and net
    // object names have to be unique.
    c.reset();
    c = std::make_unique<cProbeNetObject>("Object C", 4);
    CreateAssignmentsUtility("Object B", 0x1002, "Object C", 0x1003, false, 0, 0);
    late = std::make_unique<cProbeNetObject>("Late Object", 4);
    LinkAll();
    EXPECT_FALSE(builder->IsBusy());
    EXPECT_EQ(builder->GetQueuedCount(), 0u);
    EXPECT_EQ(a->GetNumberOfInformListItems(0x1000), 1);
    // The new Object C has an empty list at 0x1000, so the command queued for its predecessor did
    // not reach it by name. The link at B's 0x1002 comes from the command queued after the
    // replacement.
    EXPECT_EQ(c->GetNumberOfInformListItems(0x1000), 0);
    EXPECT_EQ(b->GetNumberOfInformListItems(0x1000), 0);
    EXPECT_EQ(b->GetNumberOfInformListItems(0x1002), 1);
}

TEST_F(SystemBuilderTest, AbortEmptiesTheQueue)
{
    AllowError("Can't find");
    AllowError("mSourcePath");
    AllowError("SourceParam");
    CreateAssignmentsUtility("Nobody", 0x1000, "Object A", 0x1000, false, 0, 0);
    CreateAssignmentsUtility("Object B", 0x1000, "Object C", 0x1000, false, 0, 0);
    Tick(3);
    builder->AbortAllLinksAndExitbusy();
    EXPECT_FALSE(builder->IsBusy());
    EXPECT_EQ(builder->GetQueuedCount(), 0);
    EXPECT_EQ(builder->GetNotAbortedCount(), 0u);
    // Further ticks give a command that survived the abort the chance to run; B's list has to stay
    // empty.
    Tick(2);
    EXPECT_EQ(b->GetNumberOfInformListItems(0x1000), 0);
    // The builder works again afterwards.
    CreateAssignmentsUtility("Object B", 0x1000, "Object C", 0x1000, false, 0, 0);
    Pump();
    EXPECT_EQ(b->GetNumberOfInformListItems(0x1000), 1);
}

// A command that adds a link waits for its object, but a removal, or a command with a not-found
// callback, is finished after one failed search and cannot hold up the queue.
TEST_F(SystemBuilderTest, RemovalsAndCallbacksAreDroppedAfterOneFailedSearch)
{
    ExpectError("Can't find = Nobody");
    AllowError("mSourcePath");
    AllowError("SourceParam");
    CreateAssignmentsUtility("Nobody", 0x1000, "Object A", 0x1000, false, 1, 0);
    Pump();
    EXPECT_FALSE(builder->IsBusy());
    // The dropped removal is included in the made count, so that counter does not prove that a
    // link was changed.
    EXPECT_EQ(builder->GetMadeCount(), 1u);

    gCallbackCount = 0;
    sParameterLinkingCommand command = CreateLinkingCommand("Object A", 0x1000, "Missing", 0x1000, false, 0, 0);
    command.mNotFoundCallback = CountingCallback;
    builder->AddLinkCommandToList(command, false);
    Pump();
    // The extra ticks would let a repeated search call back a second time, which would take the
    // count to 2.
    Tick(2);
    EXPECT_EQ(gCallbackCount, 1);
    EXPECT_FALSE(builder->IsBusy());
    EXPECT_EQ(ErrorCount("Can't find = Missing"), 0); // a callback replaces the report
}

TEST_F(SystemBuilderTest, ALostConnectionFollowsTheBehaviour)
{
    AllowError("Can't find = Rack/Remote");
    AllowError("mSourcePath");
    AllowError("SourceParam");
    cFakeNetworkLayer network;
    network.mHosts["Rack"] = 7;
    // Leaves the builder searching on the remote unit: Object A is found locally, while the search
    // for "Rack/Remote" goes out on connection 7 and gets no answer. A failed ASSERT in here
    // returns from the lambda, not from the test.
    auto startRemoteLink = [&] {
        CreateAssignmentsUtility("Object A", 0x1000, "Rack/Remote", 0x1000, false, 0, 0);
        Pump();
        ASSERT_TRUE(builder->IsBusy());
        ASSERT_EQ(builder->GetState(), cSystemBuilder::eFindingDestination);
    };

    // Behaviour 0: the search for the destination on the lost unit starts again.
    startRemoteLink();
    EXPECT_EQ(network.mFindRequests.size(), 1u);
    gRegistryRouter->ConnectionTerminated(7);
    Tick();
    EXPECT_EQ(network.mFindRequests.size(), 2u);
    EXPECT_TRUE(builder->IsBusy());
    // One loss asks the delegate exactly once, with the id of the lost connection.
    EXPECT_EQ(delegate.mAsked, std::vector<UWORD>{7});

    // Behaviour 2: nothing happens.
    delegate.mBehaviour = static_cast<cConnectionTerminatedBehaviourDelegate::eConnectionTerminatedBehaviour>(2);
    gRegistryRouter->ConnectionTerminated(7);
    Tick();
    EXPECT_EQ(network.mFindRequests.size(), 2u);
    EXPECT_TRUE(builder->IsBusy());

    // Behaviour 1: everything queued is dropped.
    delegate.mBehaviour = cConnectionTerminatedBehaviourDelegate::eAbortAllLinks;
    gRegistryRouter->ConnectionTerminated(7);
    // There is no Pump or Tick after the loss, so the abort has to be complete when
    // ConnectionTerminated returns.
    EXPECT_FALSE(builder->IsBusy());
    EXPECT_EQ(builder->GetState(), cSystemBuilder::eIdle);
}

// The unit going takes only the commands that name a unit: the local ones
// queued beside them (strips a show recall rebuilt while the unit answered)
// are made still, whether the current command was local or the unit's.
TEST_F(SystemBuilderTest, ALostUnitTakesTheCommandsNamingAUnitAndTheLocalOnesAreStillMade)
{
    AllowError("Can't find = Late Object");
    AllowError("mSourcePath");
    AllowError("SourceParam");
    cFakeNetworkLayer network;
    network.mHosts["Rack"] = 7;
    delegate.mBehaviour = cConnectionTerminatedBehaviourDelegate::eAbortAllLinks;

    // The current command is the unit's, searching there.
    CreateAssignmentsUtility("Object A", 0x1000, "Rack/Remote", 0x1000, false, 0, 0);
    CreateAssignmentsUtility("Object B", 0x1000, "Object C", 0x1000, false, 0, 0);
    CreateAssignmentsUtility("Rack/Other", 0x1000, "Object A", 0x1001, false, 0, 0);
    CreateAssignmentsUtility("Object C", 0x1001, "Object A", 0x1002, false, 0, 0);
    Pump();
    ASSERT_EQ(builder->GetState(), cSystemBuilder::eFindingDestination);
    ASSERT_EQ(network.mFindRequests.size(), 1u);
    gRegistryRouter->ConnectionTerminated(7);
    Pump();
    EXPECT_FALSE(builder->IsBusy());
    EXPECT_EQ(builder->GetQueuedCount(), 0u);
    EXPECT_EQ(builder->GetNotAbortedCount(), 2u);
    EXPECT_EQ(b->GetNumberOfInformListItems(0x1000), 1);
    EXPECT_EQ(c->GetNumberOfInformListItems(0x1001), 1);
    EXPECT_EQ(a->GetNumberOfInformListItems(0x1000), 0);
    EXPECT_EQ(network.mFindRequests.size(), 1u); // nothing more asked of the unit
    // The surviving commands are made within the same busy period; the builder does not leave busy
    // at the loss and enter it again.
    EXPECT_EQ(builder->mExits, 1);

    // The current command is local and waits for its object: it keeps its
    // place, the unit's commands behind it go, and the rest follow it.
    CreateAssignmentsUtility("Late Object", 0x1000, "Object B", 0x1001, false, 0, 0);
    CreateAssignmentsUtility("Object A", 0x1001, "Rack/Remote", 0x1000, false, 0, 0);
    CreateAssignmentsUtility("Object B", 0x1002, "Object A", 0x1003, false, 0, 0);
    CreateAssignmentsUtility("Rack/Other", 0x1000, "Object C", 0x1000, false, 0, 0);
    Pump(1000);
    Tick(2);
    ASSERT_TRUE(builder->IsBusy());
    gRegistryRouter->ConnectionTerminated(7);
    EXPECT_TRUE(builder->IsBusy());
    // Four commands were queued and the two naming "Rack" are gone, which leaves the waiting head
    // and the local command behind it.
    EXPECT_EQ(builder->GetQueuedCount(), 2u);
    late = std::make_unique<cProbeNetObject>("Late Object", 4);
    LinkAll();
    EXPECT_FALSE(builder->IsBusy());
    EXPECT_EQ(late->GetNumberOfInformListItems(0x1000), 1);
    EXPECT_EQ(b->GetNumberOfInformListItems(0x1002), 1);
    EXPECT_EQ(a->GetNumberOfInformListItems(0x1001), 0);
    // The count has not moved since the first round, because the unit's commands stood behind the
    // waiting head and were dropped before their search began.
    EXPECT_EQ(network.mFindRequests.size(), 1u);

    // With only the unit's commands queued, nothing is left and the builder is idle at once.
    CreateAssignmentsUtility("Object A", 0x1000, "Rack/Remote", 0x1000, false, 0, 0);
    CreateAssignmentsUtility("Rack/Other", 0x1000, "Object A", 0x1001, false, 0, 0);
    Pump();
    ASSERT_TRUE(builder->IsBusy());
    gRegistryRouter->ConnectionTerminated(7);
    EXPECT_FALSE(builder->IsBusy());
    EXPECT_EQ(builder->GetState(), cSystemBuilder::eIdle);
    EXPECT_EQ(builder->GetQueuedCount(), 0u);
}

TEST_F(SystemBuilderTest, MisuseIsRefused)
{
    ExpectError("SystemBuilder allready set!");
    ExpectError("Net object name is not unique, Test System Builder");
    // Constructing it already causes the report about the name, since it is the same as that of
    // the installed builder. SetSystemBuilder then reports the other error and keeps the first
    // builder.
    cCountingBuilder second;
    SetSystemBuilder(&second);
    EXPECT_EQ(gSystemBuilder, builder);

    ExpectError("Link path too long, not queued");
    // The limit lies between these two calls: 128 characters are refused and leave the requested
    // count at 0, 127 are accepted and raise it to 1.
    CreateAssignmentsUtility(std::string(128, 'x').c_str(), 0x1000, "Object A", 0x1000, false, 0, 0);
    EXPECT_EQ(builder->GetRequestedCount(), 0u);
    // Queued as a removal, so the command for the unknown object is dropped after one search and
    // does not leave the builder busy at the end of the test.
    CreateAssignmentsUtility(std::string(127, 'y').c_str(), 0x1000, "Object A", 0x1000, false, 1, 0);
    EXPECT_EQ(builder->GetRequestedCount(), 1u);
    AllowError("Can't find");
    AllowError("mSourcePath");
    AllowError("SourceParam");
    Pump();
}

TEST_F(SystemBuilderTest, WaitingForIdleIsBounded)
{
    // Nothing is queued, so the wait succeeds. Further down a command for a missing object keeps
    // the builder busy, and the wait gives up after its 20 ms, returns false and reports the paths
    // of the command in the way.
    EXPECT_TRUE(SyscallWaitForSystemBuilderIdle(10));
    AllowError("Can't find");
    AllowError("SourceParam");
    ExpectError("System builder still busy after 20 ms");
    ExpectError("mSourcePath = Nobody, mDestinationPath = Object A");
    CreateAssignmentsUtility("Nobody", 0x1000, "Object A", 0x1000, false, 0, 0);
    Pump();
    EXPECT_FALSE(SyscallWaitForSystemBuilderIdle(20));
    // The object never appears, so the waiting command has to be dropped for the builder to become
    // idle.
    builder->AbortAllLinksAndExitbusy();
}

// The same message is sent three times with the same destination handle, so the connection id
// alone decides the route: 0 puts it in the local queue, 3 hands it to the network layer.
TEST_F(SystemBuilderTest, SendMessageRoutesByConnection)
{
    cFakeNetworkLayer network;
    cQZNetMessage message;
    message.mConnectionId = 0;
    message.mDestination = a->GetHandle();
    message.mMethod = 0x1000;
    SyscallSendMessage(message);
    EXPECT_EQ(Queued(), 1);
    message.mConnectionId = 3;
    SyscallSendMessage(message);
    // Still 1, the message from the first send: the one for connection 3 was not queued locally as
    // well.
    EXPECT_EQ(Queued(), 1);
    ASSERT_EQ(network.mSent.size(), 1u);
    EXPECT_EQ(network.mSent[0].mConnectionId, 3);
    SyscallSendDatagramMessage(message);
    EXPECT_EQ(network.mDatagrams.size(), 1u);
    Pump();
    // Object A gets one message, although the two sent over connection 3 carry its handle too. A
    // handle names a local object only together with connection 0.
    EXPECT_EQ(a->ReceivedWithMethod(0x1000).size(), 1u);
}
