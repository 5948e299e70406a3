/*
 * Exercises the links between objects: an inform list per parameter holds the subscribers of a
 * change, and each subscriber's delete list counts its links with an informer. A link request goes
 * by message to the informer, which adds the entry and asks the subscriber to record it; a change
 * then travels down the list. When an object goes away, deletion messages clear the entries on the
 * other side. Three probes play source, subscriber and requester, and a fake network layer
 * captures what leaves for other connections. Messages take effect in a pump, so checks on them
 * follow one.
 */
#include "support/FakeNetworkLayer.h"
#include "support/ProbeNetObject.h"
#include "support/QZTestFixture.h"

#include "QZNet/Core/QZNetMethods.h"
#include "QZNet/Core/RegistryRouter.h"
#include "QZNet/Core/Syscall.h"

#include <memory>
#include <string>

namespace {
// The layout is four 16-bit fields, high byte first, then two flag bytes, 10 in all. Subscriber
// handle 0x0042 on connection 3 begins 0x00, 0x03, 0x00, 0x42. An add request needs all 10 bytes,
// a removal only the first 8.
std::vector<UBYTE> LinkPayload(UWORD connection, UWORD handle, UWORD destinationMethod, UWORD sourceMethod,
                               UBYTE datagram = 0, UBYTE sendNow = 0)
{
    return {UBYTE(connection >> 8), UBYTE(connection),       UBYTE(handle >> 8),
            UBYTE(handle),          UBYTE(destinationMethod >> 8), UBYTE(destinationMethod),
            UBYTE(sourceMethod >> 8), UBYTE(sourceMethod),   datagram, sendNow};
}
} // namespace

class NetObjectTest : public cQZNetTest
{
protected:
    void SetUp() override
    {
        cQZNetTest::SetUp();
        // The range tests rely on this count of 3: the valid methods of the source are 0x1000 to
        // 0x1002.
        source = std::make_unique<cProbeNetObject>("Source", 3);
        subscriber = std::make_unique<cProbeNetObject>("Subscriber", 2);
        other = std::make_unique<cProbeNetObject>("Other", 1);
    }
    void DestroyObjects() override
    {
        // A test may already have deleted one of these; resetting an empty unique_ptr does
        // nothing.
        other.reset();
        subscriber.reset();
        source.reset();
    }
    // Asks `source` (from `other`) to put `who` on the inform list of sourceMethod.
    void Link(cProbeNetObject& who, UWORD destinationMethod, UWORD sourceMethod, UBYTE sendNow = 0,
              UBYTE datagram = 0, UWORD connection = 0)
    {
        // The request comes from `other`, so the payload and not the sender decides who is linked.
        // Connection 0 means a local subscriber; another number makes the entry a remote one, even
        // when the handle is that of a local probe.
        other->Send(0, source->GetHandle(), M_OBJECT_ADD_TO_INFORM_LIST,
                    LinkPayload(connection, who.GetHandle(), destinationMethod, sourceMethod, datagram, sendNow));
        Pump();
    }
    void Unlink(cProbeNetObject& who, UWORD destinationMethod, UWORD sourceMethod)
    {
        other->Send(0, source->GetHandle(), M_OBJECT_REMOVE_FROM_INFORM_LIST,
                    LinkPayload(0, who.GetHandle(), destinationMethod, sourceMethod));
        Pump();
    }
    // A change reported by the source itself.
    void Change(UWORD method, std::vector<UBYTE> value)
    {
        // The true argument makes the source inform its subscribers; with false the value is only
        // stored.
        source->SetParameter(method, value, true);
        Pump();
    }

    std::unique_ptr<cProbeNetObject> source, subscriber, other;
};

TEST_F(NetObjectTest, RepeatedLinkRequestMakesOneEntryOneReferenceOneSync)
{
    // Stored without reporting, so the value can reach the subscriber only through the sync that
    // the links below ask for.
    source->SetParameter(0x1001, {0x42}, false);
    Link(*subscriber, 0x1000, 0x1001, 1);
    // The request repeats the first in connection, handle and both methods, so it adds no entry,
    // raises no reference count and sends no second sync.
    Link(*subscriber, 0x1000, 0x1001, 1);

    EXPECT_EQ(source->GetNumberOfInformListItems(0x1001), 1);
    EXPECT_EQ(subscriber->GetDeleteListRefCount(0, source->GetHandle()), 1);
    // The sync arrives under the destination method 0x1000, although the value belongs to
    // parameter 0x1001.
    auto syncs = subscriber->ReceivedWithMethod(0x1000);
    ASSERT_EQ(syncs.size(), 1u);
    EXPECT_EQ(cProbeNetObject::Bytes(syncs[0]), std::vector<UBYTE>{0x42});
    EXPECT_EQ(syncs[0].mSource, source->GetHandle());

    // The delete-list request names the source by connection and handle, with no data.
    auto adds = subscriber->ReceivedWithMethod(M_OBJECT_ADD_TO_DELETE_LIST);
    ASSERT_EQ(adds.size(), 1u);
    EXPECT_EQ(adds[0].GetLength(), 0);
    EXPECT_EQ(adds[0].mSource, source->GetHandle());
}

TEST_F(NetObjectTest, TwoDestinationMethodsAreTwoEntriesAndRemovalNamesOne)
{
    Link(*subscriber, 0x1000, 0x1000);
    // A different destination method makes a separate entry, and each entry adds one to the
    // subscriber's reference count for the source.
    Link(*subscriber, 0x1001, 0x1000);
    EXPECT_EQ(source->GetNumberOfInformListItems(0x1000), 2);
    EXPECT_EQ(subscriber->GetDeleteListRefCount(0, source->GetHandle()), 2);

    Change(0x1000, {7});
    EXPECT_EQ(subscriber->ReceivedWithMethod(0x1000).size(), 1u);
    EXPECT_EQ(subscriber->ReceivedWithMethod(0x1001).size(), 1u);

    // The destination method picks one of the two entries. The count drops from 2 to 1, so the
    // subscriber still keeps the source on its delete list for the remaining link.
    Unlink(*subscriber, 0x1001, 0x1000);
    EXPECT_EQ(source->GetNumberOfInformListItems(0x1000), 1);
    EXPECT_EQ(subscriber->GetDeleteListRefCount(0, source->GetHandle()), 1);
    subscriber->ClearReceived();
    Change(0x1000, {8});
    EXPECT_EQ(subscriber->ReceivedWithMethod(0x1000).size(), 1u);
    EXPECT_EQ(subscriber->ReceivedWithMethod(0x1001).size(), 0u);
}

TEST_F(NetObjectTest, OutOfRangeLinkRequestsAreRefusedWithBothTraces)
{
    // The parameter index is the method less 0x1000: 0x0FFF gives -1 and 0x1003 gives 3, while 0
    // to 2 are valid. The second pair of traces prints methods in decimal, where these two are
    // 4095 and 4099.
    ExpectError("Add Parameter out of range Object Name: \"Source\" Parameter: -1, mNumberOfParameters: 3");
    ExpectError("Add Parameter out of range Object Name: \"Source\" Parameter: 3, mNumberOfParameters: 3");
    ExpectError("ConnectionId: 0, Handle: " + std::to_string(subscriber->GetHandle()) +
                ", DestinationMethod: 4096, SourceMethod: 4095");
    ExpectError("ConnectionId: 0, Handle: " + std::to_string(subscriber->GetHandle()) +
                ", DestinationMethod: 4096, SourceMethod: 4099");
    Link(*subscriber, 0x1000, 0x0FFF);
    Link(*subscriber, 0x1000, 0x1003);
    // A refused link has no inform entry, so the subscriber must not be asked to record one on its
    // delete list.
    EXPECT_EQ(subscriber->ReceivedWithMethod(M_OBJECT_ADD_TO_DELETE_LIST).size(), 0u);
    EXPECT_EQ(ErrorCount("ConnectionId: 0, Handle:"), 2);

    // A removal is checked the same way: the list one past the last
    // parameter's does not exist.
    ExpectError("Remove Parameter out of range Object Name: \"Source\" Parameter: -1, mNumberOfParameters: 3");
    ExpectError("Remove Parameter out of range Object Name: \"Source\" Parameter: 3, mNumberOfParameters: 3");
    // This trace prints the destination method, which is 4096 in both removals, so one expected
    // text covers the two.
    ExpectError("ConnectionId: 0, Handle: " + std::to_string(subscriber->GetHandle()) + ", Method: 4096");
    Unlink(*subscriber, 0x1000, 0x0FFF);
    Unlink(*subscriber, 0x1000, 0x1003);
    EXPECT_TRUE(subscriber->Received().empty());
    // The searched text also begins the traces of the two refused adds, so the total is 2 + 2.
    EXPECT_EQ(ErrorCount("ConnectionId: 0, Handle:"), 4);
}

TEST_F(NetObjectTest, RemovingAMissingLinkSendsNothing)
{
    // Nothing was linked, so the request finds no entry, and the subscriber must not be told to
    // drop a reference it does not hold.
    Unlink(*subscriber, 0x1000, 0x1000);
    EXPECT_TRUE(subscriber->Received().empty());
}

TEST_F(NetObjectTest, ShortLinkRequestsAreRefused)
{
    // The trace shows the methods as numbers: 6 is the add request and 7 the removal.
    ExpectError("Message too short: \"Source\" Method: 6, Length: 9, Needed: 10");
    ExpectError("Message too short: \"Source\" Method: 7, Length: 7, Needed: 8");
    auto payload = LinkPayload(0, subscriber->GetHandle(), 0x1000, 0x1000);
    // Both payloads are cut one byte below their minimum. The 9 bytes still hold the complete
    // address and both methods, yet the request is refused as a whole and no entry is made.
    other->Send(0, source->GetHandle(), M_OBJECT_ADD_TO_INFORM_LIST, {payload.begin(), payload.begin() + 9});
    other->Send(0, source->GetHandle(), M_OBJECT_REMOVE_FROM_INFORM_LIST, {payload.begin(), payload.begin() + 7});
    Pump();
    EXPECT_EQ(source->GetNumberOfInformListItems(0x1000), 0);
}

TEST_F(NetObjectTest, AChangeIsNotEchoedToItsSender)
{
    // Captures the messages meant for nonzero connections, while those for connection 0 go to the
    // probes.
    cFakeNetworkLayer network;
    Link(*subscriber, 0x1000, 0x1000);
    Link(*other, 0x1000, 0x1000);
    // The same handle as `subscriber`, but on connection 3: a different object.
    other->Send(0, source->GetHandle(), M_OBJECT_ADD_TO_INFORM_LIST,
                LinkPayload(3, subscriber->GetHandle(), 0x1000, 0x1000));
    Pump();
    ASSERT_EQ(network.mSent.size(), 1u); // the delete-list request to the remote subscriber
    EXPECT_EQ(network.mSent[0].mMethod, M_OBJECT_ADD_TO_DELETE_LIST);
    network.mSent.clear();
    subscriber->ClearReceived();
    other->ClearReceived();

    // A change sent by `subscriber` on connection 0.
    subscriber->Send(0, source->GetHandle(), 0x1000, {0x12, 0x34});
    Pump();
    EXPECT_TRUE(subscriber->ReceivedWithMethod(0x1000).empty());
    auto got = other->ReceivedWithMethod(0x1000);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(cProbeNetObject::Bytes(got[0]), (std::vector<UBYTE>{0x12, 0x34}));
    EXPECT_EQ(got[0].mSource, source->GetHandle());
    ASSERT_EQ(network.mSent.size(), 1u);
    EXPECT_EQ(network.mSent[0].mConnectionId, 3);
    EXPECT_EQ(network.mSent[0].mDestination, subscriber->GetHandle());

    // A change the object reports itself reaches everybody.
    network.mSent.clear();
    other->ClearReceived();
    // No subscriber is the sender this time, so all three entries are informed, including the one
    // skipped before.
    Change(0x1000, {1, 2});
    EXPECT_EQ(subscriber->ReceivedWithMethod(0x1000).size(), 1u);
    EXPECT_EQ(other->ReceivedWithMethod(0x1000).size(), 1u);
    EXPECT_EQ(network.mSent.size(), 1u);
}

// Local subscribers are posted the change's bytes straight from the caller's
// message, peers through the object's scratch copy: in one list mixing both,
// in either order and with a local datagram entry, each gets the same bytes
// under its own header, and the caller's message is left as it was.
TEST_F(NetObjectTest, MixedLocalAndPeerSubscribersEachGetTheirOwnHeader)
{
    cFakeNetworkLayer network;
    // The peer is linked first and the two local subscribers after it, the last with the datagram
    // flag set. The three entries use different destinations or methods, so a header left over
    // from one of them would show up in another.
    other->Send(0, source->GetHandle(), M_OBJECT_ADD_TO_INFORM_LIST,
                LinkPayload(3, 0x0042, 0x1005, 0x1000));
    Link(*subscriber, 0x1001, 0x1000);
    Link(*other, 0x1000, 0x1000, 0, 0xFF);
    network.mSent.clear();
    subscriber->ClearReceived();
    other->ClearReceived();

    cQZNetMessage change(3);
    change.SetData("\x01\x02\x03", 3);
    // These values belong to none of the entries, so the checks at the end would reveal an entry's
    // address written into the caller's message.
    change.mConnectionId = 0xFFFF;
    change.mDestination = 0xFFFF;
    change.mSource = source->GetHandle();
    change.mMethod = 0x1000;
    // Called directly instead of through SetParameter, so that the test still holds the message
    // and can inspect it afterwards.
    source->InformOtherObjects(change);
    Pump();

    const std::vector<UBYTE> bytes = {1, 2, 3};
    auto local = subscriber->ReceivedWithMethod(0x1001);
    ASSERT_EQ(local.size(), 1u);
    EXPECT_EQ(cProbeNetObject::Bytes(local[0]), bytes);
    EXPECT_EQ(local[0].mSource, source->GetHandle());
    EXPECT_EQ(local[0].mDestination, subscriber->GetHandle());
    // The datagram flag does not keep the change from a local subscriber: the probe receives the
    // same bytes and source as the other one.
    auto datagram = other->ReceivedWithMethod(0x1000);
    ASSERT_EQ(datagram.size(), 1u);
    EXPECT_EQ(cProbeNetObject::Bytes(datagram[0]), bytes);
    EXPECT_EQ(datagram[0].mSource, source->GetHandle());
    ASSERT_EQ(network.mSent.size(), 1u);
    EXPECT_EQ(network.mSent[0].mConnectionId, 3);
    EXPECT_EQ(network.mSent[0].mDestination, 0x0042);
    EXPECT_EQ(network.mSent[0].mSource, source->GetHandle());
    // The peer's copy carries the destination method of its own entry, 0x1005, in place of the
    // 0x1000 that the change came in with.
    EXPECT_EQ(network.mSent[0].mMethod, 0x1005);
    EXPECT_EQ(cProbeNetObject::Bytes(network.mSent[0]), bytes);
    EXPECT_EQ(change.mConnectionId, 0xFFFF);
    EXPECT_EQ(change.mDestination, 0xFFFF);
    EXPECT_EQ(change.mMethod, 0x1000);
}

TEST_F(NetObjectTest, DatagramSubscribersGetDatagrams)
{
    cFakeNetworkLayer network;
    // The trailing arguments are sendNow 0, datagram 0xFF and connection 5, so the subscriber's
    // handle serves here as an address on a remote connection.
    Link(*subscriber, 0x1000, 0x1000, 0, 0xFF, 5);
    // Drops whatever making the link has sent, so that a change sent the ordinary way would be
    // noticed below.
    network.mSent.clear();
    Change(0x1000, {9});
    EXPECT_TRUE(network.mSent.empty());
    ASSERT_EQ(network.mDatagrams.size(), 1u);
    EXPECT_EQ(network.mDatagrams[0].mConnectionId, 5);
}

TEST_F(NetObjectTest, UnregisterTellsEveryLinkedObjectOncePerEntry)
{
    Link(*subscriber, 0x1000, 0x1000);
    Link(*subscriber, 0x1001, 0x1001);
    // `source` also subscribes to `other`: it sits on other's inform list.
    subscriber->Send(0, other->GetHandle(), M_OBJECT_ADD_TO_INFORM_LIST,
                     LinkPayload(0, source->GetHandle(), 0x1002, 0x1000));
    Pump();
    ASSERT_EQ(source->GetDeleteListRefCount(0, other->GetHandle()), 1);
    subscriber->ClearReceived();
    other->ClearReceived();

    // Deleting the source gives notice in both directions: to the subscribers on its inform lists,
    // one message per entry and so two for `subscriber`, and to the informer on its delete list,
    // `other`, once.
    source.reset();
    Pump();
    EXPECT_EQ(subscriber->ReceivedWithMethod(M_OBJECT_DELETED).size(), 2u);
    EXPECT_EQ(other->ReceivedWithMethod(M_OBJECT_DELETED).size(), 1u);
    EXPECT_EQ(subscriber->GetDeleteListSize(), 0);
    EXPECT_EQ(other->GetNumberOfInformListItems(0x1000), 0);
}

TEST_F(NetObjectTest, ALostConnectionLeavesNoEntryForIt)
{
    other->Send(0, source->GetHandle(), M_OBJECT_ADD_TO_INFORM_LIST, LinkPayload(4, 77, 0x1000, 0x1000));
    Link(*subscriber, 0x1000, 0x1000);
    // A remote object (connection 4) puts `source` on its delete list.
    cQZNetMessage remoteAdd;
    // The message is built by hand so that it carries connection 4 as its origin, as one received
    // from a peer would.
    remoteAdd.mConnectionId = 4;
    remoteAdd.mSource = 99;
    remoteAdd.mDestination = source->GetHandle();
    remoteAdd.mMethod = M_OBJECT_ADD_TO_DELETE_LIST;
    gRegistryRouter->PostLocalMessage(remoteAdd);
    Pump();
    EXPECT_EQ(source->GetNumberOfInformListItems(0x1000), 2);
    EXPECT_EQ(source->GetDeleteListRefCount(4, 99), 1);

    // Takes effect without a pump. The inform entry for handle 77 and the delete-list entry for
    // handle 99 both go, as both belong to connection 4, while the local link stays.
    gRegistryRouter->ConnectionTerminated(4);
    EXPECT_EQ(source->GetNumberOfInformListItems(0x1000), 1);
    EXPECT_EQ(source->GetDeleteListRefCount(4, 99), 0);
    EXPECT_EQ(subscriber->ReceivedWithMethod(M_OBJECT_DELETED).size(), 0u);
}

TEST_F(NetObjectTest, ObjectWithoutParametersAndNameLimits)
{
    cProbeNetObject none("No Parameters", 0);
    ExpectError("Parameter out of range Object Name: \"No Parameters\" Parameter: 0");
    // With no parameters the first index is already out of range: the query logs an error and
    // answers 0.
    EXPECT_EQ(none.GetNumberOfInformListItems(0x1000), 0);
    none.SetParameter(0x1000, {1}, true); // nothing to inform, nothing happens
    Pump();

    // A name of 63 characters is the longest accepted. At 64 the object is still created, but its
    // name stays empty and a lookup by name finds nothing.
    const std::string name63(63, 'a');
    const std::string name64(64, 'b');
    cProbeNetObject ok(name63.c_str(), 1);
    EXPECT_STREQ(ok.GetObjectName(), name63.c_str());
    EXPECT_EQ(gRegistryRouter->FindObjectByName(name63.c_str()), &ok);

    ExpectError("ObjectName length too long: 64");
    ExpectError("Name: \"" + name64 + "\"");
    cProbeNetObject refused(name64.c_str(), 1);
    EXPECT_STREQ(refused.GetObjectName(), "");
    EXPECT_EQ(gRegistryRouter->FindObjectByName(name64.c_str()), nullptr);
    EXPECT_NE(refused.GetHandle(), 0xFFFF); // still reachable by handle
}

TEST_F(NetObjectTest, UnknownMethodsAndMissingOverridesAreLogged)
{
    ExpectError("Unknown Method: 300  Source: 2, ConnId: 0 ObjectName: \"Subscriber\", mHandle = " +
                std::to_string(subscriber->GetHandle()));
    cQZNetMessage unknown;
    unknown.mMethod = 300;
    unknown.mSource = 2;
    unknown.mConnectionId = 0;
    // The qualified call bypasses virtual dispatch, so the base class handles the message itself
    // and any override in the probe is left out.
    subscriber->cNetObject::EntrypointMessage(unknown);

    ExpectError("UpdateNewObject needs overloading to enable sync-up");
    Link(*subscriber, 0x1000, 0x1002, 1); // the probe has no value for 0x1002: the base answers
    Pump();
}

// A peer that links one parameter again and again under new destination
// methods fills the list up to its cap; the request after that is refused,
// sends nothing, and the list and every change stay bounded. Other parameters
// and a removal followed by a new link still work.
TEST_F(NetObjectTest, AnInformListStopsGrowingAtItsCap)
{
    cFakeNetworkLayer network;
    constexpr int kCap = cNetObject::kMaxInformListLength;
    static_assert(kCap >= 1024, "the engine's own fan-outs must fit");
    // Each request is built by hand to arrive as if from handle 0x0200 on connection 3, asking to
    // be linked itself.
    auto remoteLink = [&](UWORD destinationMethod, UWORD sourceMethod) {
        cQZNetMessage request;
        request.mConnectionId = 3;
        request.mSource = 0x0200;
        request.mDestination = source->GetHandle();
        request.mMethod = M_OBJECT_ADD_TO_INFORM_LIST;
        const std::vector<UBYTE> payload = LinkPayload(3, 0x0200, destinationMethod, sourceMethod);
        request.SetData(payload.data(), UWORD(payload.size()));
        gRegistryRouter->PostLocalMessage(request);
    };
    // Each pass uses a new destination method, from 0x1000 upward, so no request is a repeat and
    // every one takes a place.
    for (int i = 0; i < kCap; ++i)
        remoteLink(UWORD(0x1000 + i), 0x1000);
    Pump();
    ASSERT_EQ(source->GetNumberOfInformListItems(0x1000), kCap);
    EXPECT_EQ(network.mSent.size(), size_t(kCap)) << "one delete-list entry per accepted link";

    // The texts spell out 4096 entries and so have to change together with kMaxInformListLength.
    // Handle 512 is 0x0200, and methods 20480 and 20481 are 0x5000 and 0x5001, which the loop has
    // not used: it ends at 0x1FFF.
    ExpectError("Inform list full, link refused, Object Name: \"Source\" Parameter: 0, Entries: 4096, "
                "ConnectionId: 3, Handle: 512, DestinationMethod: 20480");
    ExpectError("Inform list full, link refused, Object Name: \"Source\" Parameter: 0, Entries: 4096, "
                "ConnectionId: 3, Handle: 512, DestinationMethod: 20481");
    network.mSent.clear();
    remoteLink(0x5000, 0x1000);
    remoteLink(0x5001, 0x1000);
    Pump();
    EXPECT_EQ(source->GetNumberOfInformListItems(0x1000), kCap);
    EXPECT_TRUE(network.mSent.empty()) << "a refused link is not acknowledged";
    EXPECT_EQ(ErrorCount("Inform list full"), 2);

    // A change reaches each entry once: the cost of a change is bounded too.
    Change(0x1000, {7});
    EXPECT_EQ(network.mSent.size(), size_t(kCap));

    // The cap is per parameter, and a freed place can be taken again.
    remoteLink(0x5000, 0x1001);
    Pump();
    EXPECT_EQ(source->GetNumberOfInformListItems(0x1001), 1);
    cQZNetMessage removal;
    removal.mConnectionId = 3;
    removal.mSource = 0x0200;
    removal.mDestination = source->GetHandle();
    removal.mMethod = M_OBJECT_REMOVE_FROM_INFORM_LIST;
    const std::vector<UBYTE> payload = LinkPayload(3, 0x0200, 0x1000, 0x1000);
    removal.SetData(payload.data(), UWORD(payload.size()));
    // Both messages are queued before the pump and must be handled in this order: the removal
    // frees the place of destination method 0x1000 and the new link takes it. The list is back at
    // its cap and the count of refusals stays at 2.
    gRegistryRouter->PostLocalMessage(removal);
    remoteLink(0x5000, 0x1000);
    Pump();
    EXPECT_EQ(source->GetNumberOfInformListItems(0x1000), kCap);
    EXPECT_EQ(ErrorCount("Inform list full"), 2);
}

TEST_F(NetObjectTest, ADeletedSubscriberLeavesEveryListItWasOnAndNoOther)
{
    // After the changes below, `subscriber` is on all three parameters and `other` on the last
    // two. The entries were made at different times and share lists, so the deletion has to pick
    // out the right one from each.
    Link(*subscriber, 0x1000, 0x1000);
    Link(*subscriber, 0x1001, 0x1000);
    Link(*subscriber, 0x1000, 0x1002);
    Link(*other, 0x1000, 0x1002);
    Link(*other, 0x1000, 0x1001);
    // One entry taken away by name before, another added after.
    Unlink(*subscriber, 0x1001, 0x1000);
    Link(*subscriber, 0x1001, 0x1001);
    ASSERT_EQ(source->GetNumberOfInformListItems(0x1000), 1);
    ASSERT_EQ(source->GetNumberOfInformListItems(0x1001), 2);
    ASSERT_EQ(source->GetNumberOfInformListItems(0x1002), 2);

    subscriber.reset();
    Pump();
    EXPECT_EQ(source->GetNumberOfInformListItems(0x1000), 0);
    EXPECT_EQ(source->GetNumberOfInformListItems(0x1001), 1);
    EXPECT_EQ(source->GetNumberOfInformListItems(0x1002), 1);

    // The other subscriber still hears its changes, once each.
    other->ClearReceived();
    Change(0x1002, {7});
    Change(0x1001, {8});
    // Both links of `other` use destination method 0x1000, so the two values arrive there in the
    // order of the changes, that of 0x1002 first.
    EXPECT_EQ(other->DataReceivedWithMethod(0x1000), (std::vector<std::vector<UBYTE>>{{7}, {8}}));
}

TEST_F(NetObjectTest, TheDeleteListLosesOnlyTheDeletedInformerFromAnyPlace)
{
    // `subscriber` hears three objects; each of them is on its delete list.
    auto third = std::make_unique<cProbeNetObject>("Third", 1);
    Pump();
    // Each informer gets a request to link `subscriber`. The extra request after the loop gives
    // the source a second entry, so the delete list holds three informers, with a count of 2 for
    // the source.
    for (cProbeNetObject* informer : {source.get(), other.get(), third.get()})
        subscriber->Send(0, informer->GetHandle(), M_OBJECT_ADD_TO_INFORM_LIST,
                         LinkPayload(0, subscriber->GetHandle(), 0x1000, 0x1000));
    subscriber->Send(0, source->GetHandle(), M_OBJECT_ADD_TO_INFORM_LIST,
                     LinkPayload(0, subscriber->GetHandle(), 0x1001, 0x1000));
    Pump();
    ASSERT_EQ(subscriber->GetDeleteListSize(), 3);
    ASSERT_EQ(subscriber->GetDeleteListRefCount(0, source->GetHandle()), 2);

    // Saved now, because the object is gone by the time its count is looked up.
    const UWORD otherHandle = other->GetHandle();
    other.reset(); // the middle entry
    Pump();
    EXPECT_EQ(subscriber->GetDeleteListSize(), 2);
    EXPECT_EQ(subscriber->GetDeleteListRefCount(0, otherHandle), 0);
    EXPECT_EQ(subscriber->GetDeleteListRefCount(0, third->GetHandle()), 1);
    third.reset(); // the first entry
    Pump();
    EXPECT_EQ(subscriber->GetDeleteListSize(), 1);
    // Removing the other two informers must leave this count alone, as it stands for two links
    // that still exist.
    EXPECT_EQ(subscriber->GetDeleteListRefCount(0, source->GetHandle()), 2);
    other = std::make_unique<cProbeNetObject>("Other", 1);
    Pump();
}

// Inform entries live in chunks the object owns and freed ones are reused:
// through links made, removed, made again and lost with their subscribers,
// across several chunks, every subscriber still on a list hears each change
// once, byte for byte, and no other does.
TEST_F(NetObjectTest, EntriesReusedAcrossChunksStillInformEachSubscriberOnce)
{
    // Forty probes with one link each and eight second links, for the multiples of 5, make 48
    // entries over the three parameters.
    constexpr int kSubscribers = 40;
    std::vector<std::unique_ptr<cProbeNetObject>> probes;
    for (int i = 0; i < kSubscribers; ++i)
        probes.push_back(std::make_unique<cProbeNetObject>(("Chunk Probe " + std::to_string(i)).c_str(), 1));
    // Each probe on parameter i % 3, and every fifth one on 0x1000 a second time by another method.
    for (int i = 0; i < kSubscribers; ++i) {
        // Probe 10, for example, goes on parameter 0x1001 here and, as a multiple of 5, also on
        // 0x1000 under destination method 0x1001.
        Link(*probes[size_t(i)], 0x1000, UWORD(0x1000 + i % 3));
        if (i % 5 == 0)
            Link(*probes[size_t(i)], 0x1001, 0x1000);
    }
    // Every third taken off by name, then half of those linked again (into freed entries).
    for (int i = 0; i < kSubscribers; i += 3)
        Unlink(*probes[size_t(i)], 0x1000, UWORD(0x1000 + i % 3));
    // Multiples of 3 all belong to parameter 0x1000, and those that are also multiples of 6
    // return: probe 6 listens again, probe 3 does not. The second link of probe 30 was not
    // affected by the removal, which named destination method 0x1000.
    for (int i = 0; i < kSubscribers; i += 6)
        Link(*probes[size_t(i)], 0x1000, UWORD(0x1000 + i % 3));
    // Every seventh deleted outright.
    for (int i = 1; i < kSubscribers; i += 7)
        probes[size_t(i)].reset();
    Pump();
    // Restates the steps above as arithmetic and gives the number of entries a probe should have
    // on a parameter. Deleted probes (1, 8, 15, 22, 29, 36) count as none. The totals come to 13
    // for parameter 0, made of 6 first links and 7 second ones, and 11 each for parameters 1 and
    // 2.
    auto listening = [](int i, int parameter) {
        if (i % 7 == 1)
            return 0;
        int count = 0;
        if (i % 3 == parameter && (i % 3 != 0 || i % 6 == 0))
            ++count;
        if (parameter == 0 && i % 5 == 0)
            ++count;
        return count;
    };
    for (int parameter = 0; parameter < 3; ++parameter) {
        int expected = 0;
        for (int i = 0; i < kSubscribers; ++i)
            expected += listening(i, parameter);
        EXPECT_EQ(source->GetNumberOfInformListItems(UWORD(0x1000 + parameter)), expected) << parameter;
    }
    for (auto& probe : probes)
        if (probe)
            probe->ClearReceived();
    subscriber->ClearReceived();
    Change(0x1000, {1, 2, 3});
    Change(0x1001, {4});
    Change(0x1002, {5, 6});
    const std::vector<std::vector<UBYTE>> values = {{1, 2, 3}, {4}, {5, 6}};
    for (int i = 0; i < kSubscribers; ++i) {
        if (!probes[size_t(i)])
            continue;
        // A probe's first link is on one parameter, so this holds one value or none: probe 4 hears
        // {4}, and probe 3, taken off and not linked again, hears nothing.
        std::vector<std::vector<UBYTE>> heard;
        for (int parameter = 0; parameter < 3; ++parameter)
            if (i % 3 == parameter && (i % 3 != 0 || i % 6 == 0))
                heard.push_back(values[size_t(parameter)]);
        EXPECT_EQ(probes[size_t(i)]->DataReceivedWithMethod(0x1000), heard) << i;
        // The second links are all on 0x1000, so the three changes together bring such a probe one
        // message under this method.
        EXPECT_EQ(probes[size_t(i)]->DataReceivedWithMethod(0x1001).size(), i % 5 == 0 ? 1u : 0u) << i;
    }
    // Deleting the remaining probes has to empty all three lists, whether an entry was freshly
    // made or reused.
    probes.clear();
    Pump();
    for (int parameter = 0; parameter < 3; ++parameter)
        EXPECT_EQ(source->GetNumberOfInformListItems(UWORD(0x1000 + parameter)), 0);
}
