#include "support/FakeNetworkLayer.h"
#include "support/ProbeNetObject.h"
#include "support/QZTestFixture.h"

#include "QZNet/Core/NetObjectHashMap.h"
#include "QZNet/Core/QZNetMethods.h"
#include "QZNet/Core/RegistryRouter.h"
#include "QZNet/Core/Syscall.h"

#include <QFile>

#include <climits>
#include <functional>
#include <memory>
#include <thread>
#include <string>
#include <vector>

class RouterTest : public cQZNetTest
{
protected:
    bool CreateSystemBuilder() const override { return false; }
    void DestroyObjects() override { objects.clear(); }

    std::vector<UBYTE> Path(const std::string& text)
    {
        std::vector<UBYTE> bytes(text.begin(), text.end());
        bytes.push_back(0);
        return bytes;
    }

    std::vector<std::unique_ptr<cProbeNetObject>> objects;
};

TEST_F(RouterTest, HandlesAreHandedOutInOrderAndAReleasedOneComesBackLast)
{
    for (int i = 0; i < 5; ++i)
        objects.push_back(std::make_unique<cProbeNetObject>(("Object " + std::to_string(i)).c_str()));
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(objects[i]->GetHandle(), i + 1);

    objects[4].reset(); // handle 5 goes to the back of the ring
    auto next = std::make_unique<cProbeNetObject>("Next");
    EXPECT_EQ(next->GetHandle(), 6);
    EXPECT_EQ(gRegistryRouter->GetObject(5), nullptr);
}

TEST_F(RouterTest, TheRingHoldsAtMost59999Handles)
{
    cRegistryRouter& router = *gRegistryRouter;
    std::vector<UWORD> taken;
    for (int i = 0; i < 59999; ++i)
        taken.push_back(router.TakeHandle());
    EXPECT_EQ(taken.front(), 1);
    EXPECT_EQ(taken.back(), 59999);

    ExpectError("Not enough handles available!");
    ExpectError("Registry is full");
    cProbeNetObject late("Late");
    EXPECT_EQ(late.GetHandle(), 0xFFFF);
    // Known by name without a handle: a find answers OK with 0xFFFF.
    cProbeNetObject asker("Asker");
    EXPECT_EQ(asker.GetHandle(), 0xFFFF); // still full
    router.ReleaseHandle(taken[0]);
    cProbeNetObject finder("Finder");
    EXPECT_EQ(finder.GetHandle(), 60000);
    // The last handle of the table is looked up like any other; nothing lies past it.
    EXPECT_EQ(router.GetObject(60000), &finder);
    for (UWORD outside : {UWORD(0), UWORD(60001), UWORD(0xFFFF)})
        EXPECT_EQ(router.GetObject(outside), nullptr) << outside;
    finder.Send(0, 0, M_REG_FIND_OBJECT, Path("Late"));
    Pump();
    auto replies = finder.ReceivedWithMethod(M_REPLY_OK);
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_EQ(replies[0].GetDataBufferUWORD(0), 0xFFFF);
    for (size_t i = 1; i < taken.size(); ++i)
        router.ReleaseHandle(taken[i]);
}

TEST_F(RouterTest, ReleasingWithNoHandleOutIsRefused)
{
    ExpectError("There are no used handles to release!");
    gRegistryRouter->ReleaseHandle(1);
}

TEST_F(RouterTest, ADuplicateNameKeepsTheFirstObject)
{
    objects.push_back(std::make_unique<cProbeNetObject>("Same"));
    ExpectError("Net object name is not unique, Same");
    objects.push_back(std::make_unique<cProbeNetObject>("Same"));
    EXPECT_EQ(objects[1]->GetHandle(), 0xFFFF);
    objects[1].reset(); // unregistering the newcomer leaves the first entry alone
    EXPECT_EQ(gRegistryRouter->FindObjectByName("Same"), objects[0].get());
}

TEST_F(RouterTest, FindAnswersOkWithTheHandleOrFailWithoutData)
{
    objects.push_back(std::make_unique<cProbeNetObject>("Target"));
    objects.push_back(std::make_unique<cProbeNetObject>("Asker"));
    cProbeNetObject& asker = *objects[1];
    asker.Send(0, 0, M_REG_FIND_OBJECT, Path("Target"));
    asker.Send(0, 0, M_REG_FIND_OBJECT, Path("Missing"));
    Pump();
    ASSERT_EQ(asker.Received().size(), 2u);
    const cQZNetMessage& ok = asker.Received()[0];
    EXPECT_EQ(ok.mMethod, M_REPLY_OK);
    EXPECT_EQ(ok.mSource, 0);
    EXPECT_EQ(ok.mConnectionId, 0);
    EXPECT_EQ(cProbeNetObject::Bytes(ok), (std::vector<UBYTE>{0x00, 0x01}));
    EXPECT_EQ(asker.Received()[1].mMethod, M_REPLY_FAIL);
    EXPECT_EQ(asker.Received()[1].GetLength(), 0);
}

TEST_F(RouterTest, FindWithAHostPartGoesOverTheNetworkOnlyForLocalRequests)
{
    cFakeNetworkLayer network;
    network.mHosts["Rack"] = 7;
    objects.push_back(std::make_unique<cProbeNetObject>("Asker"));
    cProbeNetObject& asker = *objects[0];

    asker.Send(0, 0, M_REG_FIND_OBJECT, Path("Rack/Input Mixer"));
    asker.Send(0, 0, M_REG_FIND_OBJECT, Path("Nowhere/Input Mixer"));
    Pump();
    ASSERT_EQ(network.mSent.size(), 1u);
    const cQZNetMessage& forwarded = network.mSent[0];
    EXPECT_EQ(forwarded.mConnectionId, 7);
    EXPECT_EQ(forwarded.mDestination, 0);
    EXPECT_EQ(forwarded.mSource, asker.GetHandle());
    EXPECT_EQ(forwarded.mMethod, M_REG_FIND_OBJECT);
    EXPECT_EQ(cProbeNetObject::Bytes(forwarded), Path("Input Mixer"));
    ASSERT_EQ(asker.ReceivedWithMethod(M_REPLY_FAIL).size(), 1u); // "Nowhere" cannot be connected

    // The same request arriving from a peer must not make us connect anywhere.
    network.mSent.clear();
    network.mFindRequests.clear();
    cQZNetMessage remote;
    remote.mConnectionId = 3;
    remote.mDestination = 0;
    remote.mSource = 44;
    remote.mMethod = M_REG_FIND_OBJECT;
    const auto path = Path("Rack/Input Mixer");
    remote.SetData(path.data(), UWORD(path.size()));
    ExpectError("Remote find with a host part refused");
    gRegistryRouter->PostLocalMessage(remote);
    Pump();
    EXPECT_TRUE(network.mFindRequests.empty());
    ASSERT_EQ(network.mSent.size(), 1u);
    EXPECT_EQ(network.mSent[0].mMethod, M_REPLY_FAIL);
    EXPECT_EQ(network.mSent[0].mConnectionId, 3);
    EXPECT_EQ(network.mSent[0].mDestination, 44);
}

TEST_F(RouterTest, FindWithoutATerminatedPathFails)
{
    objects.push_back(std::make_unique<cProbeNetObject>("Asker"));
    ExpectError("Find request without a terminated path");
    objects[0]->Send(0, 0, M_REG_FIND_OBJECT, {'A', 'b'});
    objects[0]->Send(0, 0, M_REG_FIND_OBJECT, {});
    Pump();
    EXPECT_EQ(objects[0]->ReceivedWithMethod(M_REPLY_FAIL).size(), 2u);
}

TEST_F(RouterTest, DeliveryIsInPostingOrderAndUnknownTargetsAreDropped)
{
    objects.push_back(std::make_unique<cProbeNetObject>("Receiver", 1));
    objects.push_back(std::make_unique<cProbeNetObject>("A"));
    objects.push_back(std::make_unique<cProbeNetObject>("B"));
    cProbeNetObject& receiver = *objects[0];
    objects[1]->Send(0, receiver.GetHandle(), 0x1000, {1});
    objects[2]->Send(0, receiver.GetHandle(), 0x1000, {2});
    objects[1]->Send(0, 999, 0x1000, {3});   // empty entry
    objects[1]->Send(0, 60001, 0x1000, {4}); // beyond the table
    objects[1]->Send(0, receiver.GetHandle(), 0x1000, {5});
    EXPECT_EQ(Queued(), 5);
    EXPECT_EQ(Pump(), 5);
    ASSERT_EQ(receiver.Received().size(), 3u);
    EXPECT_EQ(receiver.Received()[0].GetDataBufferUBYTE(0), 1);
    EXPECT_EQ(receiver.Received()[1].GetDataBufferUBYTE(0), 2);
    EXPECT_EQ(receiver.Received()[2].GetDataBufferUBYTE(0), 5);
}

// Passes each message on to the next relay, a hop fewer each time.
class cRelay : public cNetObject
{
public:
    explicit cRelay(const char* name) : cNetObject(name, 0, false, false) {}
    ~cRelay() override { Unregister(); }
    void EntrypointMessage(cQZNetMessage& message) override
    {
        mArrived.push_back(message.GetDataBufferUBYTE(1));
        const UBYTE hops = message.GetDataBufferUBYTE(0);
        if (hops == 0 || !mNext)
            return;
        mSystemMessage.mConnectionId = 0;
        mSystemMessage.mDestination = mNext->GetHandle();
        mSystemMessage.mMethod = 0x1000;
        mSystemMessage.SetLength(2);
        mSystemMessage.SetDataBufferUBYTE(UBYTE(hops - 1), 0);
        mSystemMessage.SetDataBufferUBYTE(message.GetDataBufferUBYTE(1), 1);
        SendSystemMessage();
    }
    cRelay* mNext = nullptr;
    std::vector<UBYTE> mArrived;
};

// One poll goes on until the queue is empty: what handlers post while a batch
// is delivered, and what lies beyond the first batch, is delivered by the same
// poll, in order; the next poll finds nothing.
TEST_F(RouterTest, OnePollDeliversWhatItsHandlersPostUntilTheQueueIsEmpty)
{
    cRelay first("First"), second("Second"), third("Third");
    first.mNext = &second;
    second.mNext = &third;
    objects.push_back(std::make_unique<cProbeNetObject>("Sender"));
    // 100 posts: more than one batch. Each goes on for up to two hops.
    for (int i = 0; i < 100; ++i)
        objects[0]->Send(0, first.GetHandle(), 0x1000, {UBYTE(i % 3), UBYTE(i)});
    EXPECT_EQ(gRegistryRouter->SyscallPollSome(INT_MAX), 100 + 66 + 33);
    EXPECT_EQ(Queued(), 0);
    ASSERT_EQ(first.mArrived.size(), 100u);
    ASSERT_EQ(second.mArrived.size(), 66u);
    ASSERT_EQ(third.mArrived.size(), 33u);
    for (size_t i = 0; i < 100; ++i)
        EXPECT_EQ(first.mArrived[i], UBYTE(i));
    for (size_t k = 0; k < 33; ++k) {
        EXPECT_EQ(second.mArrived[2 * k], UBYTE(3 * k + 1));
        EXPECT_EQ(second.mArrived[2 * k + 1], UBYTE(3 * k + 2));
        EXPECT_EQ(third.mArrived[k], UBYTE(3 * k + 2));
    }
    EXPECT_EQ(gRegistryRouter->SyscallPollSome(INT_MAX), 0);
}

// Posts a message to `target` from its tick, and records the order of tick and tock.
class cTicker : public cNetObject
{
public:
    cTicker(const char* name, UWORD target, std::vector<std::string>& log)
        : cNetObject(name, 0, true, true), mTarget(target), mLog(log)
    {
    }
    ~cTicker() override { Unregister(); }
    void ActionTick() override
    {
        mLog.push_back(std::string("tick ") + mObjectName);
        mSystemMessage.mConnectionId = 0;
        mSystemMessage.mDestination = mTarget;
        mSystemMessage.mMethod = 0x1000;
        mSystemMessage.SetLength(0);
        SendSystemMessage();
    }
    void ActionTock() override { mLog.push_back(std::string("tock ") + mObjectName); }

private:
    UWORD mTarget;
    std::vector<std::string>& mLog;
};

TEST_F(RouterTest, TheTockFollowsEverythingTheTickProduced)
{
    std::vector<std::string> log;
    objects.push_back(std::make_unique<cProbeNetObject>("Receiver", 1));
    cTicker first("First", objects[0]->GetHandle(), log);
    cTicker second("Second", objects[0]->GetHandle(), log);
    Tick();
    EXPECT_EQ(log, (std::vector<std::string>{"tick First", "tick Second", "tock First", "tock Second"}));
    EXPECT_EQ(objects[0]->Received().size(), 2u);
}

// Runs what the test gives it on each tick.
class cScriptedTicker : public cNetObject
{
public:
    cScriptedTicker(const char* name, std::function<void()> tick)
        : cNetObject(name, 0, true, false), mTick(std::move(tick))
    {
    }
    ~cScriptedTicker() override { Unregister(); }
    void ActionTick() override { mTick(); }

private:
    std::function<void()> mTick;
};

// A tick's posts are queued together when it ends: small local ones, a fan-out
// copy, and those queued on their own (too large for the pool's small size, or
// counted against a connection) arrive whole and in the order posted, and the
// dispatch thread, asleep, is woken once, after the tick.
TEST_F(RouterTest, ATicksPostsOfEveryKindArriveInOrderAndWakeTheDispatchThreadAfterTheTick)
{
    objects.push_back(std::make_unique<cProbeNetObject>("Receiver", 1));
    cProbeNetObject& receiver = *objects[0];
    const UWORD to = receiver.GetHandle();
    const std::vector<UBYTE> large(300, 0xA5);
    std::vector<bool> sleepingAfterPosts;
    int queuedDuringTick = -1;
    cScriptedTicker ticker("Ticker", [&] {
        cQZNetMessage message;
        message.mConnectionId = LOCAL_CONNECTION;
        message.mDestination = to;
        message.mSource = to;
        message.mMethod = 0x1000;
        message.SetData("\x01\x02", 2);
        gRegistryRouter->PostLocalMessage(message);
        sleepingAfterPosts.push_back(gSyscallThreadSleeping.load());
        // A subscriber's copy under another header.
        gRegistryRouter->PostLocalMessageTo(message, to, 77, 0x1001);
        message.SetData(large.data(), UWORD(large.size()));
        gRegistryRouter->PostLocalMessage(message);
        message.mConnectionId = 2;
        message.SetData("\x03", 1);
        gRegistryRouter->PostLocalMessage(message);
        sleepingAfterPosts.push_back(gSyscallThreadSleeping.load());
        queuedDuringTick = Queued();
        // Asleep again: the held post that follows wakes it when the tick ends.
        gSyscallThreadSleeping.store(true);
        message.mConnectionId = LOCAL_CONNECTION;
        message.SetData("\x04", 1);
        gRegistryRouter->PostLocalMessage(message);
        sleepingAfterPosts.push_back(gSyscallThreadSleeping.load());
    });
    // No thread waits on the condition: the flag alone says it was woken.
    gSyscallThreadSleeping.store(true);
    gRegistryRouter->RegistryTick();
    EXPECT_FALSE(gSyscallThreadSleeping.load()) << "not woken after the tick";
    EXPECT_EQ(sleepingAfterPosts, (std::vector<bool>{true, false, true}))
        << "woken by a post that is held back, or never by the ones queued on their own";
    EXPECT_EQ(queuedDuringTick, 4) << "each message queued on its own, and what was posted before it";
    EXPECT_EQ(Queued(), 6) << "five posts and the tock";
    EXPECT_EQ(Pump(), 6);

    struct sExpected {
        UWORD connection, source, method;
        std::vector<UBYTE> data;
    };
    const std::vector<sExpected> expected = {
        {0, to, 0x1000, {1, 2}}, {0, 77, 0x1001, {1, 2}}, {0, to, 0x1000, large},
        {2, to, 0x1000, {3}},    {0, to, 0x1000, {4}},
    };
    ASSERT_EQ(receiver.Received().size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        const cQZNetMessage& got = receiver.Received()[i];
        EXPECT_EQ(got.mConnectionId, expected[i].connection) << i;
        EXPECT_EQ(got.mSource, expected[i].source) << i;
        EXPECT_EQ(got.mMethod, expected[i].method) << i;
        EXPECT_EQ(cProbeNetObject::Bytes(got), expected[i].data) << i;
    }
    EXPECT_EQ(gRegistryRouter->GetQueuedBytesOfConnection(2), 0u);
}

// Ticks that post the same as the last one, or other bytes, lengths or headers,
// or more than a tick usually does, deliver exactly what each tick posted; and
// when the last ticks' posts have not been delivered yet, the next tick's posts
// leave them as they were.
TEST_F(RouterTest, EveryTicksPostsArriveAsPostedWhetherTheLastTicksWereDeliveredOrNot)
{
    objects.push_back(std::make_unique<cProbeNetObject>("Receiver", 1));
    cProbeNetObject& receiver = *objects[0];
    const UWORD to = receiver.GetHandle();
    struct sPost {
        UWORD source, method;
        std::vector<UBYTE> data;
    };
    std::vector<sPost> posts;
    cScriptedTicker ticker("Ticker", [&] {
        for (const sPost& post : posts) {
            cQZNetMessage message;
            message.mConnectionId = LOCAL_CONNECTION;
            message.mDestination = to;
            message.mSource = to;
            message.mMethod = post.method;
            message.SetData(post.data.data(), UWORD(post.data.size()));
            if (post.source == to)
                gRegistryRouter->PostLocalMessage(message);
            else
                gRegistryRouter->PostLocalMessageTo(message, to, post.source, post.method);
        }
    });
    std::vector<sPost> many;
    for (int i = 0; i < 100; ++i)
        many.push_back({to, UWORD(0x1000 + i % 3), std::vector<UBYTE>(size_t(i % 7), UBYTE(i))});
    struct sRound {
        const char* what;
        std::vector<sPost> posts;
        bool delivered;
    };
    const std::vector<sRound> rounds = {
        {"first", {{to, 0x1000, {1, 2}}, {77, 0x1001, {3}}}, true},
        {"the same again", {{to, 0x1000, {1, 2}}, {77, 0x1001, {3}}}, true},
        {"other bytes, length, source and method", {{to, 0x1000, {1, 9}}, {78, 0x1002, {3, 4, 5}}}, true},
        {"shorter, and empty", {{to, 0x1000, {1}}, {78, 0x1002, {}}}, true},
        {"not delivered before the next tick", {{to, 0x1000, {7}}, {77, 0x1001, {6}}}, false},
        {"nor this one", {{to, 0x1000, {8}}}, false},
        {"delivered with the two before", {{to, 0x1000, {9}}, {77, 0x1001, {5}}, {to, 0x1000, {4}}}, true},
        {"more than a tick at rest posts", many, true},
        {"the same at rest", {{to, 0x1000, {1, 2}}, {77, 0x1001, {3}}}, true},
    };
    std::vector<sPost> expected;
    for (const sRound& round : rounds) {
        posts = round.posts;
        gRegistryRouter->RegistryTick();
        expected.insert(expected.end(), round.posts.begin(), round.posts.end());
        if (!round.delivered)
            continue;
        receiver.ClearReceived();
        Pump();
        ASSERT_EQ(receiver.Received().size(), expected.size()) << round.what;
        for (size_t i = 0; i < expected.size(); ++i) {
            const cQZNetMessage& got = receiver.Received()[i];
            EXPECT_EQ(got.mConnectionId, LOCAL_CONNECTION) << round.what << ", post " << i;
            EXPECT_EQ(got.mDestination, to) << round.what << ", post " << i;
            EXPECT_EQ(got.mSource, expected[i].source) << round.what << ", post " << i;
            EXPECT_EQ(got.mMethod, expected[i].method) << round.what << ", post " << i;
            EXPECT_EQ(cProbeNetObject::Bytes(got), expected[i].data) << round.what << ", post " << i;
        }
        expected.clear();
    }
}

// A router that ends with a tick's posts still queued gives each message back
// to where it came from.
TEST_F(RouterTest, ARouterEndingWithATicksPostsQueuedEndsCleanly)
{
    auto router = std::make_unique<cRegistryRouter>();
    router->RegistryTick();
    EXPECT_EQ(router->GetNumberOfMessagesInBuffer(), 1) << "the tock";
    router.reset();
}

// A dump made by a tick lists what the tick has posted so far, after the queue.
TEST_F(RouterTest, ADumpMadeDuringATickListsItsPostsSoFar)
{
    objects.push_back(std::make_unique<cProbeNetObject>("Dest", 1));
    cProbeNetObject& dest = *objects[0];
    dest.Send(0, dest.GetHandle(), 0x1000, {1});
    cScriptedTicker ticker("Ticker", [&] {
        dest.Send(0, dest.GetHandle(), 0x1002, {2, 3});
        gRegistryRouter->PrintMesspools();
    });
    gRegistryRouter->RegistryTick();
    Pump();

    QFile file("Messpools.txt");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromLatin1(file.readAll()).split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 4);
    EXPECT_EQ(lines[1].toStdString(),
              "Message - Connection ID: 0   RawMethod: 4096  Adjusted: 0  PARAMETER_BASE method   Length: 1   "
              "Source: \"Dest\"   Destination: \"Dest\"");
    EXPECT_EQ(lines[2].toStdString(),
              "Message - Connection ID: 0   RawMethod: 4098  Adjusted: 2  PARAMETER_BASE method   Length: 2   "
              "Source: \"Dest\"   Destination: \"Dest\"");
    EXPECT_EQ(dest.DataReceivedWithMethod(0x1002), (std::vector<std::vector<UBYTE>>{{2, 3}}));
}

// Creates another scanned object from its tick and deletes a neighbour.
class cTickMutator : public cNetObject
{
public:
    cTickMutator(std::unique_ptr<cProbeNetObject>& victim, std::unique_ptr<cProbeNetObject>& created)
        : cNetObject("Mutator", 0, true, false), mVictim(victim), mCreated(created)
    {
    }
    ~cTickMutator() override { Unregister(); }
    void ActionTick() override
    {
        mVictim.reset();
        if (!mCreated)
            mCreated = std::make_unique<cProbeNetObject>("Created", 0, true, true);
    }

private:
    std::unique_ptr<cProbeNetObject>& mVictim;
    std::unique_ptr<cProbeNetObject>& mCreated;
};

TEST_F(RouterTest, ATickMayCreateAndRemoveScannedObjects)
{
    std::unique_ptr<cProbeNetObject> victim, created;
    cTickMutator mutator(victim, created);
    victim = std::make_unique<cProbeNetObject>("Victim", 0, true, true);
    Tick();
    EXPECT_EQ(victim, nullptr);
    ASSERT_NE(created, nullptr);
    const int ticksAfterFirst = created->Ticks();
    Tick(2);
    EXPECT_EQ(created->Ticks(), ticksAfterFirst + 2);
    created.reset();
}

// Logs its ticks; ticked on every tick or, with marked set, only when marked
// (set after joining the scan, or from the start).
class cLoggingTicker : public cNetObject
{
public:
    cLoggingTicker(const char* name, bool marked, std::vector<std::string>& log)
        : cNetObject(name, 0, true, false), mLog(log)
    {
        if (marked)
            TickOnlyWhenMarked();
    }
    cLoggingTicker(const char* name, sTickedWhenMarked fromTheStart, std::vector<std::string>& log)
        : cNetObject(name, 0, fromTheStart), mLog(log)
    {
    }
    ~cLoggingTicker() override { Unregister(); }
    void ActionTick() override
    {
        mLog.push_back(mObjectName);
        if (mOnTick)
            mOnTick();
    }
    std::function<void()> mOnTick;

private:
    std::vector<std::string>& mLog;
};

// Polled and marked objects in one scan: a marked object is ticked once for
// its first tick, then only after a mark, always in its place in the order of
// addition among the polled ones; marks made between ticks (from any thread)
// are each seen by the next tick, once. An object made ticked only when
// marked behaves as one set so after joining the scan.
TEST_F(RouterTest, MarkedObjectsAreTickedOnlyWhenMarkedAndInTheirPlaceInTheScan)
{
    std::vector<std::string> log;
    const cNetObject::sTickedWhenMarked fromTheStart;
    cLoggingTicker a("A", true, log), b("B", false, log), c("C", fromTheStart, log), d("D", true, log),
        e("E", false, log);
    EXPECT_EQ(gRegistryRouter->GetTickScanCount(), 5u);
    EXPECT_EQ(gRegistryRouter->GetTickPolledCount(), 2u);
    EXPECT_TRUE(a.IsTickedOnlyWhenMarked());
    EXPECT_FALSE(b.IsTickedOnlyWhenMarked());
    EXPECT_TRUE(c.IsTickedOnlyWhenMarked());

    Tick();
    EXPECT_EQ(log, (std::vector<std::string>{"A", "B", "C", "D", "E"})) << "first ticks";
    log.clear();
    Tick();
    EXPECT_EQ(log, (std::vector<std::string>{"B", "E"})) << "nothing marked";

    struct sCase {
        std::vector<cLoggingTicker*> marks;
        std::vector<std::string> ticked;
    };
    const std::vector<sCase> cases = {
        {{&d, &a}, {"A", "B", "D", "E"}},       // marked in another order
        {{&c, &c, &c}, {"B", "C", "E"}},        // marked again before the tick
        {{&a, &c, &d}, {"A", "B", "C", "D", "E"}},
        {{&b}, {"B", "E"}},                     // a polled object's mark changes nothing
    };
    for (const sCase& c : cases) {
        log.clear();
        for (cLoggingTicker* object : c.marks)
            object->MarkForTick();
        Tick();
        EXPECT_EQ(log, c.ticked);
    }
    log.clear();
    // A mark from another thread between ticks, as a widget's driver makes it.
    std::thread([&] { d.MarkForTick(); }).join();
    Tick(2);
    EXPECT_EQ(log, (std::vector<std::string>{"B", "D", "E", "B", "E"}));
}

// A marked object removed before the tick, or by an earlier object's tick, is
// skipped; one that marks itself from its tick (a key held) is ticked again on
// the next tick, not twice in the same one; a marked object made by a tick is
// ticked in the same pass. The removed one and the one made are made ticked
// only when marked.
TEST_F(RouterTest, MarkedObjectsMayBeRemovedMadeOrMarkedAgainByATick)
{
    std::vector<std::string> log;
    auto first = std::make_unique<cLoggingTicker>("First", true, log);
    auto gone = std::make_unique<cLoggingTicker>("Gone", true, log);
    auto victim = std::make_unique<cLoggingTicker>("Victim", cNetObject::sTickedWhenMarked(), log);
    std::unique_ptr<cLoggingTicker> made;
    Tick();
    log.clear();

    gone->MarkForTick();
    gone.reset();
    victim->MarkForTick();
    first->MarkForTick();
    first->mOnTick = [&] {
        victim.reset();
        if (!made)
            made = std::make_unique<cLoggingTicker>("Made", cNetObject::sTickedWhenMarked(), log);
    };
    Tick();
    EXPECT_EQ(log, (std::vector<std::string>{"First", "Made"}));
    EXPECT_EQ(victim, nullptr);
    EXPECT_EQ(gRegistryRouter->GetTickScanCount(), 2u);

    log.clear();
    int held = 2;
    first->mOnTick = [&] {
        if (--held > 0)
            first->MarkForTick();
    };
    first->MarkForTick();
    Tick(3);
    EXPECT_EQ(log, (std::vector<std::string>{"First", "First"}));
    made.reset();
    first.reset();
    EXPECT_EQ(gRegistryRouter->GetTickScanCount(), 0u);
}

// A timed mark ticks its object once, on the first tick at which the object's
// clock has reached the time; a later mark replaces the time, earlier or
// later; a clock gone back marks at once; a removed object's mark is dropped
// and a polled object's changes nothing.
TEST_F(RouterTest, TimedMarksTickTheirObjectOnceWhenItsClockReachesTheTime)
{
    using tLog = std::vector<std::string>;
    tLog log;
    long long now = 1000;
    const auto clock = [&now] { return now; };
    cLoggingTicker timed("Timed", true, log), polled("Polled", false, log);
    auto gone = std::make_unique<cLoggingTicker>("Gone", true, log);
    Tick();
    log.clear();

    timed.MarkForTickAt(1100, clock);
    gone->MarkForTickAt(1100, clock);
    polled.MarkForTickAt(1100, clock);
    gone.reset();
    struct sStep {
        std::vector<long long> marks; // times marked before the tick
        long long now;
        tLog ticked;
    };
    const sStep steps[] = {
        {{}, 1099, {"Polled"}},
        {{}, 1100, {"Timed", "Polled"}},
        {{}, 1300, {"Polled"}},                     // once
        {{1500, 1400}, 1400, {"Timed", "Polled"}},  // replaced by an earlier time
        {{1500, 1600}, 1500, {"Polled"}},           // and by a later one
        {{}, 1600, {"Timed", "Polled"}},
        {{2000}, 1599, {"Timed", "Polled"}},        // the clock went back
        {{}, 2000, {"Polled"}},
    };
    for (const sStep& step : steps) {
        for (long long due : step.marks)
            timed.MarkForTickAt(due, clock);
        now = step.now;
        log.clear();
        Tick();
        EXPECT_EQ(log, step.ticked) << "at " << step.now;
    }
}

TEST_F(RouterTest, UnknownRegistryMethodIsLogged)
{
    objects.push_back(std::make_unique<cProbeNetObject>("Sender"));
    ExpectError("Reg EntrypointMessage unknown method 0x63, Message->mSource = 0x1, Message->mConnectionId = 0x0");
    objects[0]->Send(0, 0, 99);
    Pump();
}

TEST_F(RouterTest, NameMapGrowsPast600NamesAndKeepsThemAll)
{
    for (int i = 0; i < 601; ++i)
        objects.push_back(std::make_unique<cProbeNetObject>(("Name %03d" + std::to_string(i)).c_str()));
    EXPECT_EQ(gRegistryRouter->NameMap().GetBucketCount(), 1601u);
    EXPECT_EQ(gRegistryRouter->NameMap().GetThreshold(), 1200u);
    for (auto& object : objects)
        EXPECT_EQ(gRegistryRouter->FindObjectByName(object->GetObjectName()), object.get());
    EXPECT_EQ(cNetObjectHashMap::Hash("ab"), 31u * 'a' + 'b');
    // Characters are taken as signed bytes.
    EXPECT_EQ(cNetObjectHashMap::Hash("\xFF"), 0xFFFFFFFFu);
}

TEST_F(RouterTest, MesspoolsDumpDescribesEveryQueuedMessage)
{
    objects.push_back(std::make_unique<cProbeNetObject>("Dest", 1));
    objects[0]->Send(0, objects[0]->GetHandle(), 0x1003, {1, 2});
    objects[0]->Send(0, 77, 300);
    cQZNetMessage remote;
    remote.mConnectionId = 2;
    remote.mSource = 12;
    remote.mDestination = 0;
    remote.mMethod = M_REG_TICK;
    gRegistryRouter->PostLocalMessage(remote);
    gRegistryRouter->PrintMesspools();
    Pump();

    QFile file("Messpools.txt");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromLatin1(file.readAll()).split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 5);
    EXPECT_TRUE(lines[0].startsWith("-------------------Messpools Printout: "));
    EXPECT_EQ(lines[1].toStdString(),
              "Message - Connection ID: 0   RawMethod: 4099  Adjusted: 3  PARAMETER_BASE method   Length: 2   "
              "Source: \"Dest\"   Destination: \"Dest\"");
    EXPECT_EQ(lines[2].toStdString(),
              "Message - Connection ID: 0   RawMethod: 300  Adjusted: 44  NON_PARAMETER_BASE method   Length: 0   "
              "Source: \"Dest\"   Destination: \"NULL Object - Handle 77\"");
    EXPECT_EQ(lines[3].toStdString(),
              "Message - Connection ID: 2   RawMethod: 1  Adjusted: 1  Is: M_REG_TICK   Length: 0   "
              "Source: \"Remote Object - Handle 12\"   Destination: \"Registry\"");
    EXPECT_TRUE(lines[4].startsWith("----------------------------------End: "));
}

TEST_F(RouterTest, ADumpRequestedByMessageListsItselfAndEverythingBehindIt)
{
    objects.push_back(std::make_unique<cProbeNetObject>("Dest", 1));
    cProbeNetObject& dest = *objects[0];
    dest.Send(0, dest.GetHandle(), 0x1000, {1}); // delivered before the request
    dest.Send(0, 0, M_TEST_PRINT_MESS_POOLS);
    dest.Send(0, dest.GetHandle(), 0x1000, {2, 3});
    dest.Send(0, 0xFFFE, 20);
    EXPECT_EQ(Pump(), 4);

    QFile file("Messpools.txt");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromLatin1(file.readAll()).split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 5);
    EXPECT_EQ(lines[1].toStdString(),
              "Message - Connection ID: 0   RawMethod: 17  Adjusted: 17  Is: M_TEST_PRINT_MESS_POOLS   Length: 0   "
              "Source: \"Dest\"   Destination: \"Registry\"");
    EXPECT_EQ(lines[2].toStdString(),
              "Message - Connection ID: 0   RawMethod: 4096  Adjusted: 0  PARAMETER_BASE method   Length: 2   "
              "Source: \"Dest\"   Destination: \"Dest\"");
    EXPECT_EQ(lines[3].toStdString(),
              "Message - Connection ID: 0   RawMethod: 20  Adjusted: 20  unspecified base method   Length: 0   "
              "Source: \"Dest\"   Destination: \"INVALID_HANDLE\"");
    EXPECT_EQ(dest.ReceivedWithMethod(0x1000).size(), 2u);
}

// What a connection's undelivered messages hold is counted from queueing to
// delivery; past the cap its messages are refused while other connections and
// local posts go on, and delivery makes room again.
TEST_F(RouterTest, ReceivedMessagesOfOneConnectionAreCappedUntilDelivered)
{
    cRegistryRouter& router = *gRegistryRouter;
    objects.push_back(std::make_unique<cProbeNetObject>("Dest"));
    const UWORD dest = objects[0]->GetHandle();
    auto received = [&](UWORD connection, UWORD length) {
        cQZNetMessage message(length);
        message.mConnectionId = connection;
        message.mDestination = dest;
        message.mMethod = PARAMETER_BASE;
        return message;
    };
    const UINT small = cRegistryRouter::QueuedFootprint(4);
    const UINT large = cRegistryRouter::QueuedFootprint(60000);
    EXPECT_EQ(small, cRegistryRouter::QueuedFootprint(0)) << "a small message takes a whole pooled one";
    EXPECT_GT(large, 60000u);
    router.SetReceivedBytesCap(2 * large + small);

    EXPECT_TRUE(router.PostReceivedMessage(received(5, 60000)));
    EXPECT_TRUE(router.PostReceivedMessage(received(5, 60000)));
    EXPECT_TRUE(router.PostReceivedMessage(received(5, 4)));
    EXPECT_EQ(router.GetQueuedBytesOfConnection(5), 2 * large + small);
    EXPECT_FALSE(router.PostReceivedMessage(received(5, 4))) << "one byte over the cap";
    EXPECT_FALSE(router.PostReceivedMessage(received(5, 60000)));
    // Another connection, and this process's own posts, are not held back.
    EXPECT_TRUE(router.PostReceivedMessage(received(6, 60000)));
    for (int i = 0; i < 5; ++i)
        objects[0]->Send(0, dest, PARAMETER_BASE, std::vector<UBYTE>(60000, 1));
    EXPECT_EQ(router.GetQueuedBytesOfConnection(5), 2 * large + small);
    EXPECT_EQ(router.GetQueuedBytesOfConnection(6), large);
    EXPECT_EQ(router.GetQueuedBytesOfConnection(0), 0u);

    EXPECT_EQ(Pump(), 9);
    EXPECT_EQ(objects[0]->Received().size(), 9u);
    EXPECT_EQ(router.GetQueuedBytesOfConnection(5), 0u);
    EXPECT_EQ(router.GetQueuedBytesOfConnection(6), 0u);
    EXPECT_TRUE(router.PostReceivedMessage(received(5, 60000))) << "delivery made room";
    EXPECT_EQ(router.GetReceivedBytesCap(), 2 * large + small);
    Pump();
}

namespace {
int RouterTestDumpCount()
{
    QFile file("Messpools.txt");
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    return int(file.readAll().count("-------------------Messpools Printout: "));
}
} // namespace

// Dumps asked for by message are paced per connection on the router's
// monotonic clock, and a stream of refusals is reported once per interval.
TEST_F(RouterTest, DumpsAskedForByMessageArePacedPerConnection)
{
    long long now = 1000000;
    gRegistryRouter->SetMonotonicClock([&] { return now; });
    auto ask = [&](UWORD connection) {
        cQZNetMessage request;
        request.mConnectionId = connection;
        request.mSource = 12;
        request.mDestination = REGISTRY_HANDLE;
        request.mMethod = M_TEST_PRINT_MESS_POOLS;
        gRegistryRouter->PostLocalMessage(request);
        Pump();
    };
    ask(2);
    EXPECT_EQ(RouterTestDumpCount(), 1);
    ExpectError("Messpools printout refused, one per 5 s, ConnId: 2");
    for (int i = 0; i < 20; ++i)
        ask(2);
    now += cRegistryRouter::kDumpIntervalMs - 1;
    ask(2);
    EXPECT_EQ(RouterTestDumpCount(), 1);
    EXPECT_EQ(ErrorCount("Messpools printout refused"), 1);
    ask(3); // another connection has its own pace
    EXPECT_EQ(RouterTestDumpCount(), 2);

    now += 1;
    ask(2);
    EXPECT_EQ(RouterTestDumpCount(), 3);
    ask(2);
    EXPECT_EQ(ErrorCount("Messpools printout refused"), 2) << "reported again in the new interval";
    // A direct call from this process is not paced.
    gRegistryRouter->PrintMesspools();
    EXPECT_EQ(RouterTestDumpCount(), 4);
}

// The dump file is started afresh once it is large, and one dump lists a
// bounded number of messages and says how many it left out.
TEST_F(RouterTest, TheDumpFileAndEachDumpAreBounded)
{
    {
        QFile file("Messpools.txt");
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        const QByteArray junk(1024 * 1024, 'x');
        for (long written = 0; written <= cRegistryRouter::kDumpFileLimit; written += junk.size())
            file.write(junk);
    }
    objects.push_back(std::make_unique<cProbeNetObject>("Dest"));
    const int queued = cRegistryRouter::kDumpMessageLimit + 5;
    for (int i = 0; i < queued; ++i)
        objects[0]->Send(0, objects[0]->GetHandle(), PARAMETER_BASE);
    gRegistryRouter->PrintMesspools();
    Pump();

    QFile file("Messpools.txt");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_LT(file.size(), cRegistryRouter::kDumpFileLimit);
    const QStringList lines = QString::fromLatin1(file.readAll()).split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), cRegistryRouter::kDumpMessageLimit + 3);
    EXPECT_TRUE(lines[0].startsWith("-------------------Messpools Printout: ")) << "the old contents are gone";
    EXPECT_EQ(lines[lines.size() - 2].toStdString(), "... 5 more messages not listed");
    EXPECT_TRUE(lines.back().startsWith("----------------------------------End: "));
}
