// The send and receive point manager against the engine's real channel
// mapper: the points mirror its patch bays, tasks reach it on the next tick as
// one message per changed target type, incoming patches are not echoed, and
// owners' validation runs in order inside one flush.
#include "KRX/KRXCommon/TouchScreen/UIManagers/AudioPointParent.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/AudioReceivePoint.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/AudioSendPoint.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/AudioSendReceivePointManager.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UINameColourManager.h"
#include "PointManagerFixture.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace {

using tTask = cAudioSendReceivePointManager::sASRPMTask;

// An owner of points that records what the manager tells it, and that may
// patch further points while it validates.
class cRecordingPointOwner : public cAudioSendPointParent, public cAudioReceivePointParent
{
public:
    // Both bases get the same kind, so one owner can claim sources and targets alike. The log and
    // the tag are kept as bare pointers, so the caller must keep them alive as long as the owner;
    // the tests pass string literals and a vector declared before the owner.
    cRecordingPointOwner(eAudioPointParent kind, std::vector<std::string>* log, const char* tag)
        : cAudioSendPointParent(kind), cAudioReceivePointParent(kind), mLog(log), mTag(tag)
    {
    }
    void SendPointUpdated() override { ++mSendUpdates; }
    void ReceivePointUpdated() override
    {
        // The tag goes into the list before mOnUpdate runs. If the callback starts a batch of its
        // own, the updates heard from that batch therefore stand after this owner's entry, and the
        // list shows the true order of nesting.
        ++mReceiveUpdates;
        if (mUpdates)
            mUpdates->push_back(mTag);
        if (mOnUpdate)
            mOnUpdate();
    }
    void ValidateReceivePointChanges() override
    {
        // Logged before the callback for the same reason: a validation set off from inside
        // mOnValidate must appear after the one that caused it.
        mLog->push_back(mTag);
        if (mOnValidate)
            mOnValidate();
    }
    // The suffix keeps send validations apart from receive validations. The tests compare whole
    // logs or their size, so an unexpected send validation would show as an extra entry.
    void ValidateSendPointChanges() override { mLog->push_back(std::string(mTag) + " send"); }

    // Not owned, and never checked for null: both validate methods write through it.
    std::vector<std::string>* mLog;
    const char* mTag;
    // May be left empty; the owner then just logs its validation. When set, it runs inside the
    // manager's batch, so tasks performed from it are nested.
    std::function<void()> mOnValidate;
    // Optional, unlike mLog. Several owners can be pointed at one list to record the order in
    // which they hear of changes among each other.
    std::vector<std::string>* mUpdates = nullptr;
    std::function<void()> mOnUpdate;
    int mSendUpdates = 0;
    int mReceiveUpdates = 0;
};

// The channel owner of input 6 follows the input's source onto its insert
// return A whenever it validates.
class PointManagerInsertFollowerTest : public PointManagerTest
{
protected:
    // Call this after linking, so that the validation under study comes from the patch the test
    // sends and not from the tables that arrive with the link.
    void FollowInput6()
    {
        // The last argument asks for validation on change. Without it the owner would be told of
        // updates but mOnValidate would not run. Insert return A is left unclaimed, so a change of
        // the return alone does not start the correction again.
        mChannel->ClaimChildTarget(TARGET_INPUT_CHANNEL_SOURCE, 6, mPoints, true);
        mChannel->mOnValidate = [this] {
            const sAudioSource s = mPoints->GetReceivePoint(TARGET_INPUT_CHANNEL_SOURCE, 6)->GetSendPoint()->GetAudioSource();
            mPoints->PerformTaskSetTargetToHaveSource(TARGET_INPUT_INSERT_RETURN_A, 6, s.meType, s.mNumber);
        };
    }
    // The engine's input sources, with input 6 fed from I/O port 3 input 40.
    void EngineSendsInput6()
    {
        // Method 4096 carries the input sources. The message goes to the mapper, and the manager
        // learns of it from there, as it would with a patch from the engine.
        Probe("Patch Sender", 1)->Send(0, mMapper->GetHandle(), 4096, Table(cChannelMapper::eTableInputSources,
                                                                          {{6, {SOURCE_MIXRACK_IO_PORT_3_INPUT, 40}}}));
        // Delivers the messages but does not tick. Whatever the owner's validation changed is
        // still waiting to be sent when this returns, and the tests built on it depend on that
        // gap.
        Pump();
    }

    // The owner goes before the manager whose points it claimed.
    void DestroyObjects() override
    {
        mChannel.reset();
        PointManagerTest::DestroyObjects();
    }

    // Must stay declared before mChannel: the owner is given this log's address, and members are
    // destroyed in reverse order, so the log outlives its user.
    std::vector<std::string> mLog;
    std::unique_ptr<cRecordingPointOwner> mChannel = std::make_unique<cRecordingPointOwner>(PARENT_CHANNEL, &mLog, "channel");
};

class PointManagerBeforeLinksTest : public PointManagerTest
{
protected:
    // Leaves the manager as its constructor built it, with no table from the mapper applied. A
    // test that wants the mirrored state calls LinkAll itself.
    bool LinkOnSetUp() const override { return false; }
};

// Any order of points comes out in list order: in the manager's table
// order, reversed, shuffled, with the types of one rank mixed, and the
// points of one type out of order.
TEST_F(PointManagerBeforeLinksTest, PointsAreSortedIntoListOrderFromAnyOrder)
{
    QList<cAudioReceivePoint*> table;
    for (int t = 0; t < cAudioSendReceivePointManager::kNumberOfTargetTypes; ++t)
        for (UWORD n = 0; n < cAudioSendReceivePointManager::GetNumberOfReceivePoints(eAudioTargetType(t)); ++n)
            table.append(mPoints->GetReceivePoint(eAudioTargetType(t), n));
    QList<cAudioReceivePoint*> expected = table;
    // std::stable_sort with the same comparison serves as the reference that SortInListOrder has
    // to agree with.
    std::stable_sort(expected.begin(), expected.end(), &cAudioReceivePoint::ListOrder);
    // Guards the test itself: if the table were already in list order, the first row would pass
    // even with a sort that does nothing.
    ASSERT_NE(expected, table);

    // The reversed and shuffled rows expect the very list that the table order gives, so the
    // result may not depend on the order in which the points came in.
    QList<cAudioReceivePoint*> reversed = table;
    std::reverse(reversed.begin(), reversed.end());
    QList<cAudioReceivePoint*> shuffled = table;
    // The fixed seed makes the shuffle repeat from run to run, so a failure can be reproduced.
    std::shuffle(shuffled.begin(), shuffled.end(), std::mt19937(7));
    // Types 2 to 7 share one rank: their points interleaved, each type's in order.
    QList<cAudioReceivePoint*> interleaved;
    // Takes number 0 of types 7, 6, 5, 4, 3 and 2, then number 1 of each, and so on: 32 numbers by
    // 6 types, 192 points. Neighbours nearly always differ in type, which a sort that assumes runs
    // of one type would get wrong.
    for (UWORD n = 0; n < 32; ++n)
        for (int t = 7; t >= 2; --t)
            interleaved.append(mPoints->GetReceivePoint(eAudioTargetType(t), n));
    // Needs its own reference, as it holds just the points of these six types and not the whole
    // table.
    QList<cAudioReceivePoint*> interleavedExpected = interleaved;
    std::stable_sort(interleavedExpected.begin(), interleavedExpected.end(), &cAudioReceivePoint::ListOrder);

    const struct {
        const char* mName;
        QList<cAudioReceivePoint*> mPoints;
        QList<cAudioReceivePoint*> mExpected;
    } cases[] = {
        {"table order", table, expected},
        {"reversed", reversed, expected},
        {"shuffled", shuffled, expected},
        {"one rank interleaved", interleaved, interleavedExpected},
        {"one point", {table[40]}, {table[40]}},
        {"none", {}, {}},
    };
    for (const auto& row : cases) {
        // Sorting works in place and the rows are const, so each row is copied first.
        QList<cAudioReceivePoint*> points = row.mPoints;
        cAudioReceivePoint::SortInListOrder(points);
        EXPECT_EQ(points, row.mExpected) << row.mName;
    }
}

TEST_F(PointManagerBeforeLinksTest, BuildsEveryPointFedByTheMutedPoint)
{
    // Summed over the types rather than read from a constant, so a changed count for one type
    // shows up in the pinned totals below.
    int sends = 0, receives = 0;
    for (int t = 0; t < cAudioSendReceivePointManager::kNumberOfSourceTypes; ++t)
        sends += cAudioSendReceivePointManager::GetNumberOfSendPoints(eAudioSourceType(t));
    for (int t = 0; t < cAudioSendReceivePointManager::kNumberOfTargetTypes; ++t)
        receives += cAudioSendReceivePointManager::GetNumberOfReceivePoints(eAudioTargetType(t));
    EXPECT_EQ(sends, 2451);
    EXPECT_EQ(receives, 2272);
    // Each point is found by its own type and number.
    for (int t = 0; t < cAudioSendReceivePointManager::kNumberOfSourceTypes; ++t)
        for (UWORD n = 0; n < cAudioSendReceivePointManager::GetNumberOfSendPoints(eAudioSourceType(t)); ++n) {
            // A wrong start offset for a type would hand back a neighbour's point, which this
            // catches. ASSERT stops at the first mismatch, since one bad offset would otherwise
            // fail for every point after it.
            const sAudioSource& source = mPoints->GetSendPoint(eAudioSourceType(t), n)->GetAudioSource();
            ASSERT_TRUE(source.meType == t && source.mNumber == n) << t << " " << n;
        }
    for (int t = 0; t < cAudioSendReceivePointManager::kNumberOfTargetTypes; ++t)
        for (UWORD n = 0; n < cAudioSendReceivePointManager::GetNumberOfReceivePoints(eAudioTargetType(t)); ++n) {
            const sAudioTarget& target = mPoints->GetReceivePoint(eAudioTargetType(t), n)->GetAudioTarget();
            ASSERT_TRUE(target.meType == t && target.mNumber == n) << t << " " << n;
        }

    cAudioSendPoint* muted = mPoints->GetMutedChannelSendPoint();
    cAudioReceivePoint* invalid = mPoints->GetInvalidTargetReceivePoint();
    // Before linking, the muted source feeds all targets except the invalid one, hence 2272 - 1 =
    // 2271 entries.
    const QList<cAudioReceivePoint*> fed = muted->GetReceivePoints();
    EXPECT_EQ(fed.size(), receives - 1);
    EXPECT_FALSE(fed.contains(invalid));
    // In the order a send point keeps, every target once.
    EXPECT_TRUE(std::is_sorted(fed.begin(), fed.end(), &cAudioReceivePoint::ListOrder));
    // In a sorted list equal entries stand side by side, so looking at neighbours is enough to
    // rule out duplicates. Together with the size checked above, no target can be missing either.
    EXPECT_EQ(std::adjacent_find(fed.begin(), fed.end()), fed.end());
    EXPECT_EQ(fed.first(), mPoints->GetReceivePoint(TARGET_FX_UNIT_INPUT, 0));
    // Starts at type 1 because type 0 holds the invalid target, the one point the muted source
    // does not feed.
    for (int t = 1; t < cAudioSendReceivePointManager::kNumberOfTargetTypes; ++t)
        EXPECT_EQ(mPoints->GetReceivePoint(eAudioTargetType(t), 0)->GetSendPoint(), muted) << t;
    // A source that feeds nothing does not return an empty list but one holding the invalid
    // target. Code that asks whether a source is in use has to compare with that placeholder
    // instead of testing for emptiness.
    EXPECT_EQ(mPoints->GetSendPoint(SOURCE_MIXRACK_IO_PORT_1_INPUT, 3)->GetReceivePoints(),
              QList<cAudioReceivePoint*>{invalid});
    // With the first method at 4096, 28 parameters take the methods 4096 to 4123. Methods beyond
    // those must not be treated as patches.
    EXPECT_EQ(mPoints->GetNumberOfParameters(), 28);
    // Once linked, the mapper's patch replaces the muted feeds.
    LinkAll();
    for (int i = 0; i < 32; ++i)
        EXPECT_EQ(mPoints->GetReceivePoint(TARGET_MIXRACK_LOCAL_OUTPUT, UWORD(i))->GetSendPoint()->GetAudioSource(),
                  mMapper->GetPatchEntry(cChannelMapper::eTableLocalOutputs, i)) << i;
}

TEST_F(PointManagerTest, LookupsOutOfRangeGiveTheFallbackPoints)
{
    // The first two rows name a known type with a number it does not have: type 11 refuses even
    // number 0, and type 20, the muted source, has number 0 alone. The last two name types outside
    // the range, one of them negative, and their message carries the type only.
    struct sSourceCase { int mType; int mNumber; const char* mError; };
    for (const sSourceCase& c : {sSourceCase{11, 0, "SourceType out of range: Type 11, Num: 0"},
                                 sSourceCase{20, 1, "SourceType out of range: Type 20, Num: 1"},
                                 sSourceCase{38, 0, "SourceType out of range: 38"},
                                 sSourceCase{-1, 0, "SourceType out of range: -1"}}) {
        // The expected error is set before the look-up and cleared after each row, so an error
        // from one row cannot satisfy the next. The look-up still has to return a usable point,
        // never null.
        ExpectError(c.mError);
        EXPECT_EQ(mPoints->GetSendPoint(eAudioSourceType(c.mType), UWORD(c.mNumber)), mPoints->GetMutedChannelSendPoint());
        VerifyAndClearErrors();
    }
    struct sTargetCase { int mType; int mNumber; const char* mError; };
    // Type 8 is the input channel source with 128 points, numbered 0 to 127, so 128 is the first
    // number past its end.
    for (const sTargetCase& c : {sTargetCase{8, 128, "TargetNumber out of range: Type 8, Num: 128"},
                                 sTargetCase{36, 0, "TargetType out of range: 36"}}) {
        ExpectError(c.mError);
        EXPECT_EQ(mPoints->GetReceivePoint(eAudioTargetType(c.mType), UWORD(c.mNumber)),
                  mPoints->GetInvalidTargetReceivePoint());
        VerifyAndClearErrors();
    }
}

TEST_F(PointManagerTest, MirrorsTheChannelMapperOnceLinked)
{
    cProbeNetObject* sender = Probe("Patch Sender", 1);
    // Entries left unnamed are filled with the muted source, so this message patches inputs 0 and
    // 7 and unpatches the other 126.
    sender->Send(0, mMapper->GetHandle(), 4096, Entries(128, {{0, {SOURCE_MIXRACK_IO_PORT_1_INPUT, 5}},
                                                              {7, {SOURCE_MIXRACK_IO_PORT_1_INPUT, 2}}}));
    Pump();
    // Compares with the mapper's table instead of with literals, so the entries the message left
    // muted are checked as well as the two it patched.
    for (int i = 0; i < 128; ++i)
        EXPECT_EQ(SourceOf(mPoints->GetReceivePoint(TARGET_INPUT_CHANNEL_SOURCE, UWORD(i))),
                  mMapper->GetPatchEntry(cChannelMapper::eTableInputSources, i)) << i;
    EXPECT_EQ(SourceOf(mPoints->GetReceivePoint(TARGET_INPUT_CHANNEL_SOURCE, 0)),
              sAudioSource(SOURCE_MIXRACK_IO_PORT_1_INPUT, 5));
    // No rack input patch is sent in this test, so these points have to match through linking
    // alone.
    for (int i = 0; i < 32; ++i)
        EXPECT_EQ(SourceOf(mPoints->GetReceivePoint(TARGET_FX_UNIT_INPUT, UWORD(i))),
                  mMapper->GetPatchEntry(cChannelMapper::eTableRackInputs, i)) << i;
}

TEST_F(PointManagerTest, ATaskReachesTheMapperInOneMessageOnTheNextTick)
{
    cProbeNetObject* listener = Listen(4096);
    // Watches target 0 only. The later batch touches target 2 and must not add to this count.
    auto changed = Count(mPoints->GetReceivePoint(TARGET_INPUT_CHANNEL_SOURCE, 0), &cAudioReceivePoint::SendPointHasChanged);

    // Two changes of one type in one batch, then a second batch before the tick.
    mPoints->PerformTasks({mPoints->CreateTaskSetTargetToHaveSource(TARGET_INPUT_CHANNEL_SOURCE, 0,
                                                                    SOURCE_MIXRACK_IO_PORT_1_INPUT, 9),
                           mPoints->CreateTaskSetTargetToHaveSource(TARGET_INPUT_CHANNEL_SOURCE, 1,
                                                                    SOURCE_MIXRACK_ZV_3_4_INPUT, 12)});
    mPoints->PerformTaskSetTargetToHaveSource(TARGET_INPUT_CHANNEL_SOURCE, 2, SOURCE_SURFACE_INPUT, 300);
    // The points change and signal while PerformTasks runs. What waits for the tick is the message
    // to the mapper, so until then points and mapper differ.
    EXPECT_EQ(*changed, 1);
    EXPECT_TRUE(listener->Received().empty()) << "nothing leaves before the tick";
    EXPECT_NE(mMapper->GetPatchEntry(cChannelMapper::eTableInputSources, 0), sAudioSource(SOURCE_MIXRACK_IO_PORT_1_INPUT, 9));

    Tick();
    const auto sent = listener->DataReceivedWithMethod(4096);
    // Three changes from two batches, all of one target type, are merged into a single message.
    ASSERT_EQ(sent.size(), 1u);
    // A patch always covers its whole type: 128 targets at 3 bytes each make 384, although three
    // targets changed.
    EXPECT_EQ(sent[0].size(), 384u);
    // Each entry is the source type, then the number with its high byte first. Target 0 is type 2,
    // number 9; target 1 is type 6, number 12; target 2 is type 1, number 1 * 256 + 44 = 300,
    // which shows that numbers above 255 survive.
    EXPECT_EQ(std::vector<UBYTE>(sent[0].begin(), sent[0].begin() + 9),
              (std::vector<UBYTE>{2, 0, 9, 6, 0, 12, 1, 1, 44}));
    EXPECT_EQ(mMapper->GetPatchEntry(cChannelMapper::eTableInputSources, 0), sAudioSource(SOURCE_MIXRACK_IO_PORT_1_INPUT, 9));
    EXPECT_EQ(mMapper->GetPatchEntry(cChannelMapper::eTableInputSources, 1), sAudioSource(SOURCE_MIXRACK_ZV_3_4_INPUT, 12));
    EXPECT_FALSE(mPoints->IsNetworkChangePending());

    // The message checked above would otherwise still be on record and hide whether the following
    // ticks send anything.
    listener->ClearReceived();
    Tick(2);
    EXPECT_TRUE(listener->Received().empty()) << "a tick with nothing pending sends nothing";

    // Unpatching puts the muted point back and is sent again.
    mPoints->PerformTaskUnassignReceivePoint(TARGET_INPUT_CHANNEL_SOURCE, 0);
    Tick();
    // An unpatched target is not left without a source: it is sent to the mapper as the muted
    // source, number 0.
    EXPECT_EQ(mMapper->GetPatchEntry(cChannelMapper::eTableInputSources, 0), sAudioSource(SOURCE_MUTED_CHANNEL, 0));
}

TEST_F(PointManagerTest, TargetTypesWithoutParameterAreNeverSent)
{
    cProbeNetObject* listener = Listen(4096);
    auto changed = Count(mPoints->GetReceivePoint(TARGET_STEREO_GROUP_INSERT_RETURN_RIGHT, 3),
                         &cAudioReceivePoint::SendPointHasChanged);
    // The point itself changes and signals like any other; it is the network step that is left out
    // for a type with no parameter.
    mPoints->PerformTaskSetTargetToHaveSource(TARGET_STEREO_GROUP_INSERT_RETURN_RIGHT, 3, SOURCE_MIXRACK_IO_PORT_1_INPUT, 1);
    Tick();
    EXPECT_EQ(*changed, 1);
    EXPECT_TRUE(listener->Received().empty());
}

TEST_F(PointManagerTest, AnIncomingPatchIsAppliedAndNotEchoed)
{
    cProbeNetObject* listener = Listen(4096);
    cProbeNetObject* sender = Probe("Patch Sender", 1);
    sender->Send(0, mMapper->GetHandle(), 4096, Entries(128, {{4, {SOURCE_MIXRACK_IO_PORT_1_INPUT, 20}}}));
    Pump();
    EXPECT_EQ(SourceOf(mPoints->GetReceivePoint(TARGET_INPUT_CHANNEL_SOURCE, 4)), sAudioSource(SOURCE_MIXRACK_IO_PORT_1_INPUT, 20));
    // The listener hears the mapper's patch passed on, once.
    EXPECT_EQ(listener->DataReceivedWithMethod(4096).size(), 1u);
    listener->ClearReceived();
    // An echo would hand the mapper its own patch back. Two ticks are given so that a change
    // wrongly marked as pending has time to leave.
    Tick(2);
    EXPECT_TRUE(listener->Received().empty());
}

TEST_F(PointManagerInsertFollowerTest, AnOwnersCorrectionToAnIncomingPatchIsSentAlone)
{
    cProbeNetObject* inputs = Listen(4096);
    cProbeNetObject* returns = Probe("Return Listener", 1);
    // Listen already covers the input sources, so the insert returns, method 4098, get a second
    // probe with an assignment of its own. It delivers them to the probe under method 4096, and
    // LinkAll has to come after it to bring the new link up.
    CreateAssignmentsUtility(cAudioSendReceivePointManager::kObjectName, 4098, "Return Listener", 4096, false, 0, 0);
    LinkAll();
    // Drops what linking itself delivered, so that later counts cover this test's traffic alone.
    inputs->ClearReceived();
    returns->ClearReceived();
    FollowInput6();
    EngineSendsInput6();
    // The probe has just heard the incoming patch passed on. Clearing it leaves only what the tick
    // would add.
    inputs->ClearReceived();
    Tick();
    EXPECT_TRUE(inputs->Received().empty()) << "the incoming type is not sent back";
    const auto sent = returns->DataReceivedWithMethod(4096);
    ASSERT_EQ(sent.size(), 1u);
    // Target 6 starts at byte 6 * 3 = 18. The bytes 4, 0, 40 are the source type of I/O port 3 and
    // number 40, the source the owner copied from the input.
    EXPECT_EQ(std::vector<UBYTE>(sent[0].begin() + 18, sent[0].begin() + 21), (std::vector<UBYTE>{4, 0, 40}));
    EXPECT_EQ(mMapper->GetPatchEntry(cChannelMapper::eTableInsertReturnA, 6), sAudioSource(SOURCE_MIXRACK_IO_PORT_3_INPUT, 40));
}

// A scene recall sends the engine's tables one after another. An owner's
// correction to the first one may touch a type whose own table is still on its
// way; once that table has come, the correction made from the older points
// must not go out on the tick and overwrite what the engine recalled.
TEST_F(PointManagerInsertFollowerTest, AnEnginePatchSupersedesACorrectionNotYetSentOfItsType)
{
    LinkAll();
    FollowInput6();
    // Leaves a correction waiting: insert return 6 is set to port 3 input 40 in the points, but
    // the mapper has not been told.
    EngineSendsInput6();
    // Before the tick, the engine's insert returns come with another source on 6.
    Probe("Recall Sender", 1)->Send(0, mMapper->GetHandle(), 4098, Table(cChannelMapper::eTableInsertReturnA,
                                                      {{6, {SOURCE_MIXRACK_IO_PORT_1_INPUT, 5}}}));
    Pump();
    // If the waiting patch were kept, this tick would send port 3 input 40 and undo port 1 input 5
    // in the mapper. The second tick catches a patch that is merely late.
    Tick(2);
    const sAudioSource recalled(SOURCE_MIXRACK_IO_PORT_1_INPUT, 5);
    EXPECT_EQ(mMapper->GetPatchEntry(cChannelMapper::eTableInsertReturnA, 6), recalled);
    EXPECT_EQ(SourceOf(mPoints->GetReceivePoint(TARGET_INPUT_INSERT_RETURN_A, 6)), recalled);
    // The input sources the engine sent stay as they were.
    EXPECT_EQ(mMapper->GetPatchEntry(cChannelMapper::eTableInputSources, 6), sAudioSource(SOURCE_MIXRACK_IO_PORT_3_INPUT, 40));
}

// Whatever moved the points (an incoming patch, tasks, a source unassigned
// from every target it fed), the sent patch is every point of the type as it
// stands at the hand-over.
TEST_F(PointManagerTest, ASentPatchIsEveryPointOfItsTypeAsItStands)
{
    cProbeNetObject* listener = Listen(4096);
    // Rebuilds the expected message from the points themselves in the order of target number,
    // using the message's layout of type, high byte, low byte. It must be called before anything
    // else moves the points, or it no longer describes what was sent.
    auto walk = [&] {
        std::vector<UBYTE> bytes;
        for (UWORD n = 0; n < 128; ++n) {
            const sAudioSource s = SourceOf(mPoints->GetReceivePoint(TARGET_INPUT_CHANNEL_SOURCE, n));
            bytes.insert(bytes.end(), {UBYTE(s.meType), UBYTE(s.mNumber >> 8), UBYTE(s.mNumber)});
        }
        return bytes;
    };
    auto sentNow = [&] {
        Tick();
        const auto sent = listener->DataReceivedWithMethod(4096);
        listener->ClearReceived();
        // None or several messages give an empty vector, which can never equal the 384 bytes from
        // walk().
        return sent.size() == 1 ? sent[0] : std::vector<UBYTE>();
    };
    cProbeNetObject* sender = Probe("Patch Sender", 1);
    sender->Send(0, mMapper->GetHandle(), 4096,
                 Entries(128, {{4, {SOURCE_MIXRACK_IO_PORT_1_INPUT, 20}}, {5, {SOURCE_MIXRACK_IO_PORT_2_INPUT, 100}}}));
    Pump();
    listener->ClearReceived();

    mPoints->PerformTaskSetTargetToHaveSource(TARGET_INPUT_CHANNEL_SOURCE, 0, SOURCE_MIXRACK_IO_PORT_1_INPUT, 9);
    std::vector<UBYTE> sent = sentNow();
    // Six entries: target 0 from the task, targets 1 to 3 muted (20, 0, 0), targets 4 and 5 from
    // the engine's patch. A sender that collected only changes made by tasks would lose the last
    // two.
    EXPECT_EQ(std::vector<UBYTE>(sent.begin(), sent.begin() + 18),
              (std::vector<UBYTE>{2, 0, 9, 20, 0, 0, 20, 0, 0, 20, 0, 0, 2, 0, 20, 3, 0, 100}));
    EXPECT_EQ(sent, walk());

    // Source 20 now feeds targets 4 and 7, which sets up the unassignment below; target 127 covers
    // the last entry of the message.
    mPoints->PerformTasks({mPoints->CreateTaskSetTargetToHaveSource(TARGET_INPUT_CHANNEL_SOURCE, 7, SOURCE_MIXRACK_IO_PORT_1_INPUT, 20),
                           mPoints->CreateTaskSetTargetToHaveSource(TARGET_INPUT_CHANNEL_SOURCE, 127, SOURCE_SURFACE_INPUT, 3)});
    EXPECT_EQ(sentNow(), walk());
    // One task that moves two targets, 4 and 7, back to the muted source. Bytes 12 to 14 are
    // target 4 (4 * 3 = 12); target 7 is covered by the comparison with walk().
    mPoints->PerformTaskUnassignSendPoint(SOURCE_MIXRACK_IO_PORT_1_INPUT, 20);
    sent = sentNow();
    EXPECT_EQ(std::vector<UBYTE>(sent.begin() + 12, sent.begin() + 15), (std::vector<UBYTE>{20, 0, 0}));
    EXPECT_EQ(sent, walk());
}

TEST_F(PointManagerTest, AShortPatchMessageIsRefused)
{
    LinkAll();
    cProbeNetObject* sender = Probe("Patch Sender", 1);
    const sAudioSource before = SourceOf(mPoints->GetReceivePoint(TARGET_INPUT_CHANNEL_SOURCE, 0));
    ExpectError("Audio patch for target type 8 refused: 9 bytes, 384 needed");
    // Sent straight to the manager, not through the mapper. The nine bytes are three well-formed
    // entries, yet none may be applied: a patch shorter than 128 * 3 = 384 bytes is refused whole,
    // or target 0 would now be fed by input 3.
    sender->Send(0, mPoints->GetHandle(), 4096, {2, 0, 3, 2, 0, 4, 2, 0, 5});
    Pump();
    EXPECT_EQ(SourceOf(mPoints->GetReceivePoint(TARGET_INPUT_CHANNEL_SOURCE, 0)), before);
    // Entries that name sources out of range patch to the muted point (and the
    // mapper, told of the same message, refuses the entry itself).
    ExpectError("SourceType out of range: Type 2, Num: 128");
    AllowError("Source number out of range");
    // The talkback has a single target, so three bytes are a complete patch here. The size is
    // accepted and the entry fails on its number instead: 128 is one past the last input of type
    // 2.
    sender->Send(0, mPoints->GetHandle(), 4121, {2, 0, 128});
    Pump();
    EXPECT_EQ(SourceOf(mPoints->GetReceivePoint(TARGET_TALKBACK, 0)), sAudioSource(SOURCE_MUTED_CHANNEL, 0));
    // The method just past the last patch parameter is no patch: it is an
    // unknown method, never a look-up past the parameter table.
    const UWORD pastLast = UWORD(4096 + cAudioSendReceivePointManager::kNumberOfParameters);
    // As long as the largest patch used here, so that the message cannot be turned away merely for
    // being short.
    std::vector<UBYTE> bytes(384, 0);
    cQZNetMessage past(UWORD(bytes.size()));
    past.mMethod = pastLast;
    past.SetData(bytes.data(), UWORD(bytes.size()));
    ExpectError("Unknown Method: 4124");
    // Handed over by a direct call, so the manager sees exactly this method number, with no
    // assignment in between to map it.
    mPoints->EntrypointMessage(past);
    EXPECT_EQ(SourceOf(mPoints->GetReceivePoint(TARGET_INPUT_CHANNEL_SOURCE, 0)), before);
}

TEST_F(PointManagerTest, TheTickSendsThePatchAsItStoodAtTheHandOver)
{
    // Method 4097 carries the local outputs, but the probe receives them under its own method
    // 4096, which is why the data is read with that number below.
    cProbeNetObject* listener = Listen(4097);
    mPoints->PerformTaskSetTargetToHaveSource(TARGET_MIXRACK_LOCAL_OUTPUT, 0, SOURCE_MIXRACK_IO_PORT_1_INPUT, 7);
    // A point changed outside any batch (as a batch under way on another thread
    // would) must not leak into the message of the batch already handed over.
    mPoints->GetReceivePoint(TARGET_MIXRACK_LOCAL_OUTPUT, 1)->SetSendPoint(mPoints->GetSendPoint(SOURCE_MIXRACK_IO_PORT_1_INPUT, 8));
    Tick();
    const auto sent = listener->DataReceivedWithMethod(4096);
    ASSERT_EQ(sent.size(), 1u);
    // 32 local outputs at 3 bytes each.
    ASSERT_EQ(sent[0].size(), 96u);
    EXPECT_EQ(std::vector<UBYTE>(sent[0].begin(), sent[0].begin() + 3), (std::vector<UBYTE>{2, 0, 7}));
    // Had the bytes been read from the points at the tick, output 1 would show 2, 0, 8. They are
    // fixed when the batch ends.
    EXPECT_NE(std::vector<UBYTE>(sent[0].begin() + 3, sent[0].begin() + 6), (std::vector<UBYTE>{2, 0, 8}));
}

TEST_F(PointManagerTest, OwnersValidateInOrderAndNestedBatchesFlushOnce)
{
    cProbeNetObject* listener = Listen(4098);
    std::vector<std::string> log;
    cRecordingPointOwner socket(PARENT_SOCKET, &log, "socket");
    cRecordingPointOwner fx(PARENT_FX_UNIT, &log, "fx");
    cRecordingPointOwner pafl(PARENT_PAFL, &log, "pafl");
    cRecordingPointOwner channel(PARENT_CHANNEL, &log, "channel");
    // Claimed in the order socket, fx, pafl, channel, and the batch below changes their points in
    // the same order. Validation is expected the other way round, so it has to follow the owners'
    // kinds and not the order of claims or tasks.
    socket.ClaimChildTarget(TARGET_MIXRACK_LOCAL_OUTPUT, 0, mPoints, true);
    fx.ClaimChildTarget(TARGET_FX_UNIT_INPUT, 0, mPoints, true);
    pafl.ClaimChildTarget(TARGET_PAFL_EXTERNAL_INPUT, 0, mPoints, true);
    channel.ClaimChildTarget(TARGET_INPUT_INSERT_RETURN_A, 0, mPoints, true);
    channel.ClaimChildTarget(TARGET_INPUT_INSERT_RETURN_A, 1, mPoints, true);
    // The channel keeps its right side in step with its left, by a nested batch.
    channel.mOnValidate = [&] {
        cAudioReceivePoint* left = mPoints->GetReceivePoint(TARGET_INPUT_INSERT_RETURN_A, 0);
        const sAudioSource s = left->GetSendPoint()->GetAudioSource();
        if (s.meType == SOURCE_MIXRACK_IO_PORT_1_INPUT)
            mPoints->PerformTaskSetTargetToHaveSource(TARGET_INPUT_INSERT_RETURN_A, 1, s.meType, UWORD(s.mNumber + 1));
        EXPECT_EQ(channel.mReceiveUpdates, 0) << "no flush from a nested batch";
    };

    mPoints->PerformTasks({mPoints->CreateTaskSetTargetToHaveSource(TARGET_MIXRACK_LOCAL_OUTPUT, 0, SOURCE_MIXRACK_IO_PORT_1_INPUT, 1),
                           mPoints->CreateTaskSetTargetToHaveSource(TARGET_FX_UNIT_INPUT, 0, SOURCE_MIXRACK_IO_PORT_1_INPUT, 2),
                           mPoints->CreateTaskSetTargetToHaveSource(TARGET_PAFL_EXTERNAL_INPUT, 0, SOURCE_MIXRACK_IO_PORT_1_INPUT, 3),
                           mPoints->CreateTaskSetTargetToHaveSource(TARGET_INPUT_INSERT_RETURN_A, 0, SOURCE_MIXRACK_IO_PORT_1_INPUT, 4)});
    // The channel appears twice because its first validation moves the right side from its old
    // source to input 5, which changes a point it owns. The second validation sets input 5 again,
    // nothing changes, and the loop ends. Both come before the other owners are asked.
    EXPECT_EQ(log, (std::vector<std::string>{"channel", "channel", "pafl", "fx", "socket"}));
    EXPECT_EQ(SourceOf(mPoints->GetReceivePoint(TARGET_INPUT_INSERT_RETURN_A, 1)), sAudioSource(SOURCE_MIXRACK_IO_PORT_1_INPUT, 5));
    // Two of the channel's points changed, one in the outer and one in the nested batch, but the
    // owner is told once, after all validation is done.
    EXPECT_EQ(channel.mReceiveUpdates, 1);
    EXPECT_EQ(socket.mReceiveUpdates, 1);
    Tick();
    // The nested change joins the outer one: left and right travel in the same message, so the
    // mapper never holds one side without the other.
    EXPECT_EQ(listener->DataReceivedWithMethod(4096).size(), 1u);
    EXPECT_EQ(mMapper->GetPatchEntry(cChannelMapper::eTableInsertReturnA, 1), sAudioSource(SOURCE_MIXRACK_IO_PORT_1_INPUT, 5));

    // Point updates are read once by their owner.
    cAudioReceivePoint* out = mPoints->GetReceivePoint(TARGET_MIXRACK_LOCAL_OUTPUT, 0);
    // Asking with null looks without using up the update, so the owner's own query still finds it.
    // The owner's query clears it, and a second one gets false.
    EXPECT_TRUE(out->IsUpdated(nullptr));
    EXPECT_TRUE(out->IsUpdated(&socket));
    EXPECT_FALSE(out->IsUpdated(&socket));
}

// Owners hear a batch's changes once, in the order their points changed; an
// owner that patches while it hears starts a batch of its own, heard at once,
// and the batch after hears only its own changes.
TEST_F(PointManagerTest, OwnersHearEachBatchOnceInTheOrderItsPointsChanged)
{
    std::vector<std::string> log;
    std::vector<std::string> updates;
    cRecordingPointOwner out(PARENT_SOCKET, &log, "out");
    cRecordingPointOwner fx(PARENT_FX_UNIT, &log, "fx");
    cRecordingPointOwner in(PARENT_CHANNEL, &log, "in");
    for (cRecordingPointOwner* owner : {&out, &fx, &in})
        owner->mUpdates = &updates;
    // Claimed without validation, so these owners are told of updates but stay out of the log, as
    // the last check confirms.
    out.ClaimChildTarget(TARGET_MIXRACK_LOCAL_OUTPUT, 0, mPoints, false);
    fx.ClaimChildTarget(TARGET_FX_UNIT_INPUT, 0, mPoints, false);
    in.ClaimChildTarget(TARGET_INPUT_CHANNEL_SOURCE, 0, mPoints, false);
    in.ClaimChildTarget(TARGET_INPUT_CHANNEL_SOURCE, 1, mPoints, false);
    // Builds a task and performs nothing; the caller decides which tasks share a batch.
    auto set = [&](eAudioTargetType type, UWORD number, UWORD source) {
        return mPoints->CreateTaskSetTargetToHaveSource(type, number, SOURCE_MIXRACK_IO_PORT_1_INPUT, source);
    };

    mPoints->PerformTasks({set(TARGET_FX_UNIT_INPUT, 0, 1), set(TARGET_MIXRACK_LOCAL_OUTPUT, 0, 2),
                           set(TARGET_INPUT_CHANNEL_SOURCE, 0, 3), set(TARGET_FX_UNIT_INPUT, 0, 4)});
    // The FX input is changed first and again last. Its owner is heard once, at the place of the
    // first change.
    EXPECT_EQ(updates, (std::vector<std::string>{"fx", "out", "in"}));

    updates.clear();
    bool patched = false;
    out.mOnUpdate = [&] {
        // The flag is set before the nested batch starts, so the callback patches once however
        // often this owner is told.
        if (!std::exchange(patched, true))
            mPoints->PerformTask(set(TARGET_INPUT_CHANNEL_SOURCE, 1, 5));
    };
    mPoints->PerformTasks({set(TARGET_MIXRACK_LOCAL_OUTPUT, 0, 6), set(TARGET_INPUT_CHANNEL_SOURCE, 0, 7)});
    // The owner of the output hears first and patches input 1, which its owner hears at once: the
    // first "in". The outer batch then goes on to input 0: the second "in". The nested batch must
    // neither swallow nor repeat the rest of the outer one.
    EXPECT_EQ(updates, (std::vector<std::string>{"out", "in", "in"}));
    EXPECT_EQ(SourceOf(mPoints->GetReceivePoint(TARGET_INPUT_CHANNEL_SOURCE, 1)), sAudioSource(SOURCE_MIXRACK_IO_PORT_1_INPUT, 5));

    updates.clear();
    mPoints->PerformTask(set(TARGET_INPUT_CHANNEL_SOURCE, 1, 8));
    // Nothing left over from the two batches before may be reported again.
    EXPECT_EQ(updates, (std::vector<std::string>{"in"}));
    EXPECT_TRUE(log.empty()) << "no owner here validates on change";
}

TEST_F(PointManagerTest, UnassigningTheFallbackPointsIsRefusedButTheBatchRuns)
{
    std::vector<std::string> log;
    cRecordingPointOwner channel(PARENT_CHANNEL, &log, "channel");
    channel.ClaimChildTarget(TARGET_INPUT_CHANNEL_SOURCE, 0, mPoints, true);
    ExpectError("Attempt to unassign SOURCE_MUTED_CHANNEL");
    ExpectError("Attempt to unassign INVALID_TARGET");
    // The two refused tasks come first on purpose of order: the valid one after them must still
    // run, be validated and be heard exactly once.
    mPoints->PerformTasks({mPoints->CreateTaskUnassignSendPoint(SOURCE_MUTED_CHANNEL, 0),
                           mPoints->CreateTaskUnassignReceivePoint(INVALID_TARGET, 0),
                           mPoints->CreateTaskSetTargetToHaveSource(TARGET_INPUT_CHANNEL_SOURCE, 0, SOURCE_MIXRACK_IO_PORT_1_INPUT, 0)});
    EXPECT_EQ(channel.mReceiveUpdates, 1);
    EXPECT_EQ(log.size(), 1u);

    // Unassigning a source frees every target it fed, and the list falls back to the placeholder.
    mPoints->PerformTaskSetTargetToHaveSource(TARGET_MIXRACK_LOCAL_OUTPUT, 3, SOURCE_MIXRACK_IO_PORT_1_INPUT, 0);
    // The source feeds input 0 and output 3 at this point, so one task has to release targets of
    // two different types.
    mPoints->PerformTaskUnassignSendPoint(SOURCE_MIXRACK_IO_PORT_1_INPUT, 0);
    EXPECT_EQ(mPoints->GetSendPoint(SOURCE_MIXRACK_IO_PORT_1_INPUT, 0)->GetReceivePoints(),
              QList<cAudioReceivePoint*>{mPoints->GetInvalidTargetReceivePoint()});
    EXPECT_EQ(SourceOf(mPoints->GetReceivePoint(TARGET_MIXRACK_LOCAL_OUTPUT, 3)), sAudioSource(SOURCE_MUTED_CHANNEL, 0));
}

TEST_F(PointManagerTest, ASendPointListsItsTargetsBySortRank)
{
    cAudioSendPoint* source = mPoints->GetSendPoint(SOURCE_MIXRACK_IO_PORT_1_INPUT, 0);
    // Given in the order output 2, input 9, FX 1, input 3, so neither the order of the tasks nor
    // plain numbers would produce the expected list. Rank decides first, then the number within a
    // type.
    mPoints->PerformTasks({mPoints->CreateTaskSetTargetToHaveSource(TARGET_MIXRACK_LOCAL_OUTPUT, 2, SOURCE_MIXRACK_IO_PORT_1_INPUT, 0),
                           mPoints->CreateTaskSetTargetToHaveSource(TARGET_INPUT_CHANNEL_SOURCE, 9, SOURCE_MIXRACK_IO_PORT_1_INPUT, 0),
                           mPoints->CreateTaskSetTargetToHaveSource(TARGET_FX_UNIT_INPUT, 1, SOURCE_MIXRACK_IO_PORT_1_INPUT, 0),
                           mPoints->CreateTaskSetTargetToHaveSource(TARGET_INPUT_CHANNEL_SOURCE, 3, SOURCE_MIXRACK_IO_PORT_1_INPUT, 0)});
    const QList<cAudioReceivePoint*> list = source->GetReceivePoints();
    // ASSERT, because the lines below index the list.
    ASSERT_EQ(list.size(), 4);
    EXPECT_EQ(list[0]->GetAudioTarget(), sAudioTarget(TARGET_FX_UNIT_INPUT, 1));
    EXPECT_EQ(list[1]->GetAudioTarget(), sAudioTarget(TARGET_INPUT_CHANNEL_SOURCE, 3));
    EXPECT_EQ(list[2]->GetAudioTarget(), sAudioTarget(TARGET_INPUT_CHANNEL_SOURCE, 9));
    EXPECT_EQ(list[3]->GetAudioTarget(), sAudioTarget(TARGET_MIXRACK_LOCAL_OUTPUT, 2));
    // Numbers are shown counting from one: FX input 1 reads "Input 2" and output 2 reads "3". The
    // blank after NoName belongs to the channel's own description, not to the separator.
    EXPECT_EQ(source->GetConcatenatedReceivePointDescriptions(),
              "FX Unit 1, Input 2;  Input Channel Source, NoName ;  Input Channel Source, NoName ;  MixRack Output, 3");
    // The muted point feeds far too many targets to list and gives a fixed text instead.
    EXPECT_EQ(mPoints->GetMutedChannelSendPoint()->GetConcatenatedReceivePointDescriptions(), "Muted");

    // Targets of equal rank but different types are found again when they leave.
    cAudioSendPoint* shared = mPoints->GetSendPoint(SOURCE_MIXRACK_IO_PORT_2_INPUT, 5);
    // A and B returns of equal rank are mixed and out of order. They leave in the same order
    // below, so the removals hit different places in the list; a search by rank alone could take
    // out the wrong target.
    mPoints->PerformTasks({mPoints->CreateTaskSetTargetToHaveSource(TARGET_INPUT_INSERT_RETURN_A, 5, SOURCE_MIXRACK_IO_PORT_2_INPUT, 5),
                           mPoints->CreateTaskSetTargetToHaveSource(TARGET_INPUT_INSERT_RETURN_B, 3, SOURCE_MIXRACK_IO_PORT_2_INPUT, 5),
                           mPoints->CreateTaskSetTargetToHaveSource(TARGET_INPUT_INSERT_RETURN_A, 1, SOURCE_MIXRACK_IO_PORT_2_INPUT, 5),
                           mPoints->CreateTaskSetTargetToHaveSource(TARGET_INPUT_INSERT_RETURN_B, 9, SOURCE_MIXRACK_IO_PORT_2_INPUT, 5)});
    for (const auto& target : {sAudioTarget(TARGET_INPUT_INSERT_RETURN_A, 5), sAudioTarget(TARGET_INPUT_INSERT_RETURN_B, 3),
                               sAudioTarget(TARGET_INPUT_INSERT_RETURN_A, 1), sAudioTarget(TARGET_INPUT_INSERT_RETURN_B, 9)}) {
        mPoints->PerformTaskUnassignReceivePoint(target.meType, target.mNumber);
        EXPECT_FALSE(shared->GetReceivePoints().contains(mPoints->GetReceivePoint(target)));
        // Kept in a local so that begin() and end() belong to the same list. Each freed target has
        // to be inserted at its sorted place here, not appended.
        const QList<cAudioReceivePoint*> muted = mPoints->GetMutedChannelSendPoint()->GetReceivePoints();
        EXPECT_TRUE(std::is_sorted(muted.begin(), muted.end(), &cAudioReceivePoint::AudioTargetCompare));
    }
    EXPECT_EQ(shared->GetReceivePoints(), QList<cAudioReceivePoint*>{mPoints->GetInvalidTargetReceivePoint()});

    // A source fed again takes its target in the placeholder's place, as do
    // sources that never fed anything; the others keep the placeholder alone.
    cAudioSendPoint* untouched = mPoints->GetSendPoint(SOURCE_MIXRACK_IO_PORT_2_INPUT, 7);
    // Source 5 fed targets before and was emptied again, source 6 never fed any; both must end
    // with the target alone and no placeholder beside it. Source 7 is looked at each time because
    // a placeholder list shared by idle sources and changed in place would show there.
    for (UWORD number : {UWORD(5), UWORD(6)}) {
        mPoints->PerformTaskSetTargetToHaveSource(TARGET_INPUT_INSERT_RETURN_B, number, SOURCE_MIXRACK_IO_PORT_2_INPUT, number);
        EXPECT_EQ(mPoints->GetSendPoint(SOURCE_MIXRACK_IO_PORT_2_INPUT, number)->GetReceivePoints(),
                  QList<cAudioReceivePoint*>{mPoints->GetReceivePoint(TARGET_INPUT_INSERT_RETURN_B, number)});
        EXPECT_EQ(untouched->GetReceivePoints(), QList<cAudioReceivePoint*>{mPoints->GetInvalidTargetReceivePoint()});
    }
}

TEST_F(PointManagerTest, RenamesOnAnotherThreadKeepTextsWhole)
{
    cUINameColourManager* names = cUIManagerHolder::Instance()->GetUINameColourManager();
    cAudioReceivePoint* point = mPoints->GetReceivePoint(TARGET_INPUT_CHANNEL_SOURCE, 4);
    // Writes the name from a second thread while this one builds descriptions from it. A text put
    // together from two states of the name would match none of the three allowed ones; NoName
    // covers reads before the first rename.
    std::thread renamer([&] {
        for (int i = 0; i < 2000; ++i)
            names->SetName(sChannelStripKey(eInputChannelStrip, 4), i % 2 ? "Kick" : "Snare");
    });
    for (int i = 0; i < 2000; ++i) {
        const QString text = point->GetDescription();
        // EXPECT rather than ASSERT: leaving the function early would destroy a thread that is
        // still joinable, and that ends the whole program.
        EXPECT_TRUE(text == "Input Channel Source, Kick " || text == "Input Channel Source, Snare " ||
                    text == "Input Channel Source, NoName ") << text.toStdString();
    }
    renamer.join();
    // Certain only after the join: the last pass has i = 1999, which is odd, so the name ends as
    // "Kick".
    EXPECT_EQ(point->GetDescription(), "Input Channel Source, Kick ");
}

} // namespace
