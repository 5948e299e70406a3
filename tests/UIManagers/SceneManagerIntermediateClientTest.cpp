// The scene client against a recording stand-in of the surface's scene
// intermediary and of both scene managers: what it links and asks for, the
// reports it turns into signals and notices, the handshake of the current
// settings and the agreement of the last recalled scene.
#include "KRX/KRXCommon/TouchScreen/UIManagers/SceneManagerIntermediateClient.h"
#include "KRX/KRXCommon/Surface/SceneManagement/StageBoxSceneManagerIntermediateData.h"
#include "KRX/KRXCommon/Surface/SceneManagement/SurfaceSceneManagerIntermediateData.h"
#include "KRX/KRXCommon/Scene/SceneHeader.h"
#include "KRX/KRXCommon/Scene/SceneManager.h"
#include "KRX/KRXCommon/Scene/StageBoxSceneSafesOrRecallFilter.h"
#include "KRX/KRXCommon/Scene/SurfaceSceneSafesOrRecallFilter.h"
#include "QZNet/Core/ParameterLinkingCommand.h"
#include "QZNet/Core/Syscall.h"
#include "QZNet/Core/QZNetMethods.h"
#include "QZNet/Core/SystemBuilder.h"
#include "support/ProbeNetObject.h"
#include "support/QZTestFixture.h"

#include <QSignalSpy>

#include <functional>
#include <set>
#include <memory>

// The links test reads the builder's queue through this pointer, before the links are carried out.
extern cSystemBuilder* gSystemBuilder;

namespace {

using tSceneClient = cSceneManagerIntermediateClient;

// Answers the client's questions about the update key from two settable flags and writes its
// actions into one list. Comparing that list shows which action was taken and that no other came
// with it.
class cUpdateKeyRecorder : public cSceneUpdateKeyServices
{
public:
    bool SurfaceControlsDisabled() override { return mControlsDisabled; }
    void ShowControlBlocked() override { mCalls << "control blocked"; }
    bool CurrentUserMayStoreScenes() override { return mMayStore; }
    void ShowPermissionBlocked() override { mCalls << "permission blocked"; }
    void ToggleSceneUpdatePullOut() override { mCalls << "toggle"; }

    bool mControlsDisabled = false;
    bool mMayStore = true;
    QStringList mCalls;
};

// A scene manager that answers every header request, with the lock set for
// the scenes it is told, and records range updates.
class cLockingSceneManager : public cNetObject
{
public:
    cLockingSceneManager(const char* name, std::set<UWORD> locked)
        : cNetObject(name, cSceneManager::kNumberOfParameters, false, false), mLocked(std::move(locked))
    {
    }
    // Unregistering happens here, while the lock set and the update list still exist; the members
    // are destroyed before the base class destructor runs.
    ~cLockingSceneManager() override { Unregister(); }
    // Two methods are handled here and the rest go to the base class, which the links still need.
    void EntrypointMessage(cQZNetMessage& message) override
    {
        if (message.mMethod == M_SCENE_UPDATE_SCENES) {
            // The message starts with the first and the last scene of the range, as words at byte
            // offsets 0 and 2. What follows them is not recorded.
            mUpdates.push_back({message.GetDataBufferUWORD(0), message.GetDataBufferUWORD(2)});
            return;
        }
        if (message.mMethod != M_SCENE_GET_HEADER) {
            cNetObject::EntrypointMessage(message);
            return;
        }
        cSceneHeader header;
        header.SetName("Song");
        header.mHasData = true;
        // The first word of the request is the scene number, and the lock depends on nothing else,
        // so the same header serves for all scenes.
        header.mLocked = mLocked.count(message.GetDataBufferUWORD(0)) != 0;
        cQZNetMessage answer;
        header.CreateQZNetMessage(answer);
        // The answer goes back on the connection the request came by, addressed to its sender.
        answer.mConnectionId = message.mConnectionId;
        answer.mDestination = message.mSource;
        answer.mSource = mHandle;
        answer.mMethod = M_REPLY_OK;
        SyscallSendMessage(answer);
    }

    std::set<UWORD> mLocked;
    std::vector<std::pair<UWORD, UWORD>> mUpdates;
};

class SceneManagerIntermediateClientTest : public cQZNetTest
{
protected:
    // The values have to be set before the client links, because its synchronous links fetch them
    // at that moment. The scene indexes are four words: current index 1 and number 1, go index 2
    // and number 2.
    void MakeStandIns()
    {
        mIntermediary = std::make_unique<cProbeNetObject>("Scene Manager Intermediate", 35);
        // The state the intermediary sends at once when linked.
        mIntermediary->SetParameter(0x1001, {0, 1, 0, 1, 0, 2, 0, 2}, false);
        mIntermediary->SetParameter(0x1002, {0}, false);
        // 1000 bytes of 0xFF are 500 words of 0xFFFF, a cue list with every position empty.
        mIntermediary->SetParameter(0x1003, std::vector<UBYTE>(1000, 0xFF), false);
        mIntermediary->SetParameter(0x100C, {'S', 'h', 'o', 'w', 0}, false);
        mIntermediary->SetParameter(0x100D, {0}, false);
        mRackManager = std::make_unique<cProbeNetObject>("StageBox Scene Manager", 64);
        mSurfaceManager = std::make_unique<cProbeNetObject>("Surface Scene Manager", 64);
    }
    // The managers answer headers; scene 15 is locked on the mix rack.
    void MakeAnsweringManagers()
    {
        mIntermediary = std::make_unique<cProbeNetObject>("Scene Manager Intermediate", 35);
        // 1000 zero bytes suit all five parameters: long enough for the cue list, the longest of
        // them, and a zero also ends an empty name.
        for (UWORD method : {0x1001, 0x1002, 0x1003, 0x100C, 0x100D})
            mIntermediary->SetParameter(method, std::vector<UBYTE>(1000, 0), false);
        mLockingRack = std::make_unique<cLockingSceneManager>("StageBox Scene Manager", std::set<UWORD>{15});
        mLockingSurface = std::make_unique<cLockingSceneManager>("Surface Scene Manager", std::set<UWORD>{});
    }
    // With linkAll false the links stay queued, so that a test can read them or see how the client
    // behaves without them.
    void MakeClient(bool linkAll = true)
    {
        mClient = std::make_unique<tSceneClient>(&mKey);
        // Duration and id are checked for every notice at this point, which leaves the tests just
        // the texts to compare.
        QObject::connect(mClient.get(), &tSceneClient::TimedNotification,
                         [this](QString text, int msec, int id) {
                             EXPECT_EQ(msec, 2000);
                             EXPECT_EQ(id, 0);
                             mNotices << text;
                         });
        if (linkAll) {
            LinkAll();
            Pump();
        }
    }
    // The client goes first. It keeps a pointer to mKey, which is declared after mClient and would
    // be destroyed before it if the client were left to the fixture's own destruction.
    void DestroyObjects() override
    {
        mClient.reset();
        mIntermediary.reset();
        mRackManager.reset();
        mSurfaceManager.reset();
        mSender.reset();
        mLockingRack.reset();
        mLockingSurface.reset();
    }
    // Sends a report to the client as the intermediary would.
    void Report(UWORD method, const std::vector<UBYTE>& data)
    {
        // The sender is made for the first report and then kept, so later reports come from the
        // same object. It writes straight to the client's handle, which needs no link.
        if (!mSender)
            mSender = std::make_unique<cProbeNetObject>("Scene Test Sender");
        mSender->Send(LOCAL_CONNECTION, mClient->GetHandle(), method, data);
        Pump();
    }
    // The intermediary also receives other traffic, so this keeps messages from the client itself,
    // from method 256 up to the end of the intermediary's 35 parameters, 0x1000 + 35 = 4131. The
    // upper part of that range lets the confirmation answers through, such as 4121.
    std::vector<cQZNetMessage> Requests() const
    {
        std::vector<cQZNetMessage> out;
        for (const cQZNetMessage& m : mIntermediary->Received())
            if (m.mMethod >= 256 && m.mMethod < 0x1000 + 35 && m.mSource == mClient->GetHandle())
                out.push_back(m);
        return out;
    }

    std::unique_ptr<cProbeNetObject> mIntermediary, mRackManager, mSurfaceManager, mSender;
    std::unique_ptr<cLockingSceneManager> mLockingRack, mLockingSurface;
    std::unique_ptr<tSceneClient> mClient;
    cUpdateKeyRecorder mKey;
    QStringList mNotices;
};

TEST_F(SceneManagerIntermediateClientTest, LinksInOrderThenAsksForTheCueFilesOnce)
{
    MakeStandIns();
    MakeClient(false);
    struct sExpected {
        UWORD parameter;
        UBYTE sync;
    };
    // The order is part of the check. The five synchronous links are those whose present value the
    // client needs at once: the two names, the scene indexes, the list selection and the cue list.
    // The others report events and wait for the next one.
    const sExpected fromIntermediary[] = {
        {0x1000, 0}, {0x1004, 0}, {0x1005, 0}, {0x1006, 0}, {0x1007, 0}, {0x1008, 0}, {0x1009, 0},
        {0x100A, 0}, {0x100B, 0}, {0x100C, 1}, {0x100D, 1}, {0x1001, 1}, {0x1002, 1}, {0x1003, 1},
        {0x1018, 0}, {0x101A, 0}, {0x101C, 0}, {0x100F, 0},
    };
    std::vector<sParameterLinkingCommand> mine;
    // The queue is filtered by the client's name at either end, so links between other objects do
    // not disturb the indexes below.
    for (const sParameterLinkingCommand& c : gSystemBuilder->GetQueuedCommands())
        if (std::string(c.mSourcePath) == tSceneClient::kObjectName ||
            std::string(c.mDestinationPath) == tSceneClient::kObjectName)
            mine.push_back(c);
    // One more than the table: the last link runs the other way, from the client to the
    // intermediary.
    ASSERT_EQ(mine.size(), std::size(fromIntermediary) + 1);
    for (size_t i = 0; i < std::size(fromIntermediary); ++i) {
        SCOPED_TRACE(i);
        EXPECT_STREQ(mine[i].mSourcePath, "Scene Manager Intermediate");
        EXPECT_STREQ(mine[i].mDestinationPath, tSceneClient::kObjectName);
        EXPECT_EQ(mine[i].mSourceParameter, fromIntermediary[i].parameter);
        EXPECT_EQ(mine[i].mDestinationParameter, fromIntermediary[i].parameter);
        EXPECT_EQ(mine[i].mSync, fromIntermediary[i].sync);
        EXPECT_EQ(mine[i].mBidirectional, 0);
        EXPECT_EQ(mine[i].mRemove, 0);
    }
    EXPECT_STREQ(mine.back().mSourcePath, tSceneClient::kObjectName);
    EXPECT_STREQ(mine.back().mDestinationPath, "Scene Manager Intermediate");
    EXPECT_EQ(mine.back().mSourceParameter, 0x101E);
    EXPECT_EQ(mine.back().mSync, 0);

    // Carrying out the links is what sets off the request for the cue files. It must come once for
    // the whole group of links and carry no data.
    LinkAll();
    Pump();
    EXPECT_TRUE(mClient->IsIntermediaryFound());
    const std::vector<cQZNetMessage> requests = Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].mMethod, 268);
    EXPECT_EQ(requests[0].GetLength(), 0);
    // The synchronous links brought the intermediary's state.
    EXPECT_EQ(mClient->GetCurrentSceneIndex(), 1);
    EXPECT_EQ(mClient->GetGoSceneIndex(), 2);
    EXPECT_EQ(mClient->GetLoadedCueFileName(), "Show");
    // Both proxies found their managers under their own names.
    EXPECT_STREQ(mClient->GetStageBoxIntermediateData()->GetObjectName(), tSceneClient::kStageBoxProxyName);
    EXPECT_STREQ(mClient->GetSurfaceIntermediateData()->GetObjectName(), tSceneClient::kSurfaceProxyName);
    EXPECT_TRUE(mClient->GetStageBoxIntermediateData()->IsFound());
    EXPECT_TRUE(mClient->GetSurfaceIntermediateData()->IsFound());
}

// The two scene managers are there but the intermediary is not, so the client has no address for
// its requests and must drop them rather than queue them.
TEST_F(SceneManagerIntermediateClientTest, WithoutTheIntermediaryNothingIsSent)
{
    mRackManager = std::make_unique<cProbeNetObject>("StageBox Scene Manager", 64);
    mSurfaceManager = std::make_unique<cProbeNetObject>("Surface Scene Manager", 64);
    // The builder reports the links it cannot make yet.
    AllowError("Scene Manager Intermediate");
    AllowError("SourceParam");
    MakeClient(false);
    // Pumping first empties the queue, so anything counted at the end was put there by the four
    // calls.
    Pump();
    EXPECT_FALSE(mClient->IsIntermediaryFound());
    mClient->PerformGo();
    mClient->SceneStoreAll(3);
    mClient->SetCueListSelected(true);
    mClient->SaveCuelist("List");
    EXPECT_EQ(Queued(), 0);
}

// Each call is compared with its method number and the exact bytes, which fixes the byte order,
// the field lengths and the way names are cut.
TEST_F(SceneManagerIntermediateClientTest, RequestsAreByteExact)
{
    MakeStandIns();
    MakeClient();
    mIntermediary->ClearReceived();
    UWORD cue[500];
    // 0x0102 has two different bytes, so a swapped word would show as 02 01 in the data.
    for (int i = 0; i < 500; ++i)
        cue[i] = UWORD(i == 0 ? 0x0102 : 0xFFFF);
    std::vector<UBYTE> cueBytes(1000, 0xFF);
    cueBytes[0] = 0x01;
    cueBytes[1] = 0x02;
    // 25 characters: the field keeps the first 20 bytes and its terminator.
    const QString longName = "ABCDEFGHIJKLMNOPQRSTUVWXY";
    // A name field is 21 bytes, 20 for the name and one for the terminator. The letters A to T
    // fit, U to Y are dropped.
    std::vector<UBYTE> cutField(21, 0);
    for (int i = 0; i < 20; ++i)
        cutField[i] = UBYTE('A' + i);
    // "Cuë" takes four bytes; an accented name cut at 20 bytes keeps whole characters.
    std::vector<UBYTE> shortField(21, 0);
    const UBYTE cue8[] = {'C', 'u', 0xC3, 0xAB};
    std::copy(std::begin(cue8), std::end(cue8), shortField.begin());
    // 19 letters and a two-byte character make 21 bytes. Cutting at 20 would leave half a
    // character, so the whole character is dropped and 19 letters remain.
    QString nineteenAndAccent = QString(19, 'x') + QString::fromUtf8("\xC3\xAB");
    std::vector<UBYTE> wholeCharField(21, 0);
    std::fill(wholeCharField.begin(), wholeCharField.begin() + 19, UBYTE('x'));

    struct sCase {
        const char* what;
        std::function<void()> call;
        UWORD method;
        std::vector<UBYTE> data;
    };
    // Scene numbers travel as words with the high byte first: 499 is 0x01F3. Storing the current
    // settings has no method of its own but uses the store method with the scene number 0xFFFE,
    // while recalling them has its own method without data.
    const sCase cases[] = {
        {"undo", [&] { mClient->UndoRecall(); }, 256, {}},
        {"copy", [&] { mClient->Copy(0x0102); }, 257, {0x01, 0x02}},
        {"paste", [&] { mClient->Paste(7); }, 258, {0, 7}},
        {"delete", [&] { mClient->DeleteScene(499); }, 259, {0x01, 0xF3}},
        {"go", [&] { mClient->PerformGo(); }, 260, {}},
        {"store", [&] { mClient->SceneStoreAll(9); }, 261, {0, 9}},
        {"store current", [&] { mClient->StoreCurrentSettings(); }, 261, {0xFF, 0xFE}},
        {"recall current", [&] { mClient->RecallCurrentSettings(); }, 262, {}},
        {"current", [&] { mClient->SetCurrentSceneIndex(4); }, 263, {0, 4}},
        {"go index", [&] { mClient->SetGoSceneIndex(5); }, 264, {0, 5}},
        {"both", [&] { mClient->SetCurrentAndGoSceneIndex(0x0203, 0x0405); }, 265, {2, 3, 4, 5}},
        {"cue list on", [&] { mClient->SetCueListSelected(true); }, 266, {1}},
        {"cue list off", [&] { mClient->SetCueListSelected(false); }, 266, {0}},
        {"cue list", [&] { mClient->SetCuelist(cue); }, 267, cueBytes},
        {"open", [&] { mClient->OpenCuelist(QString::fromUtf8("Cu\xC3\xAB")); }, 269, shortField},
        {"save cut", [&] { mClient->SaveCuelist(longName); }, 270, cutField},
        {"delete whole", [&] { mClient->DeleteCuelist(nineteenAndAccent); }, 271, wholeCharField},
        {"recall answer", [&] { mClient->SurfaceSceneRecallConfirmationReply(true); }, 4121, {1}},
        {"store answer", [&] { mClient->SurfaceSceneStoreConfirmationReply(false, 0x0A0B); }, 4123, {0, 0x0A, 0x0B}},
        {"new answer", [&] { mClient->SurfaceNewSceneConfirmationReply(true, 3); }, 4125, {1, 0, 3}},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Clearing before the call makes the count of one apply to this case alone.
        mIntermediary->ClearReceived();
        c.call();
        Pump();
        const std::vector<cQZNetMessage> got = Requests();
        ASSERT_EQ(got.size(), 1u);
        EXPECT_EQ(got[0].mMethod, c.method);
        EXPECT_EQ(cProbeNetObject::Bytes(got[0]), c.data);
    }

    // The wait for a confirmation travels the link, not an address.
    mIntermediary->ClearReceived();
    mClient->InformWaitingForSceneEditConfirmation(true);
    Pump();
    EXPECT_EQ(mIntermediary->DataReceivedWithMethod(0x101E), std::vector<std::vector<UBYTE>>({{1}}));
}

// Sends well-formed reports first and notes the state they leave, then sends damaged ones and
// checks that neither the state nor the signal counts have moved.
TEST_F(SceneManagerIntermediateClientTest, ReportsBecomeStateAndSignals)
{
    MakeStandIns();
    MakeClient();
    QSignalSpy recalled(mClient.get(), &tSceneClient::SceneRecalledSignal);
    QSignalSpy indexes(mClient.get(), &tSceneClient::SceneIndexesChanged);
    QSignalSpy selected(mClient.get(), &tSceneClient::SelectedSceneListChanged);
    QSignalSpy cueList(mClient.get(), &tSceneClient::CuelistChanged);
    QSignalSpy confirmations(mClient.get(), &tSceneClient::SurfaceSceneStoreAllConfirmationRequest);

    Report(4096, {0, 4, 'I', 'n', 't', 'r', 'o', 0});
    ASSERT_EQ(recalled.count(), 1);
    // The report carries the scene number before the name, the signal the name before the number.
    EXPECT_EQ(recalled[0][0].toString(), "Intro");
    EXPECT_EQ(recalled[0][1].value<UWORD>(), 4);

    // Four words: current index 3 with scene number 17, then go index 4 with scene number 22. The
    // signal passes them on in the same order.
    Report(4097, {0, 3, 0, 17, 0, 4, 0, 22});
    ASSERT_EQ(indexes.count(), 1);
    EXPECT_EQ(indexes[0][1].value<UWORD>(), 17);
    EXPECT_EQ(indexes[0][3].value<UWORD>(), 22);
    EXPECT_EQ(mClient->GetCurrentSceneIndex(), 3);
    EXPECT_EQ(mClient->GetGoSceneIndex(), 4);

    // Cue position 3 holds scene 17, the rest is empty.
    std::vector<UBYTE> list(1000, 0xFF);
    // Each position takes two bytes, so position 3 starts at byte 6.
    list[6] = 0;
    list[7] = 17;
    Report(4099, list);
    // The value is 2 rather than 1 to show that any nonzero byte counts as selected.
    Report(4098, {2});
    EXPECT_EQ(cueList.count(), 1);
    ASSERT_EQ(selected.count(), 1);
    EXPECT_TRUE(selected[0][0].toBool());
    // While the cue list is selected an index is a position in it and the number is what stands
    // there. An empty position and one past the last, 500, both give 0xFFFF.
    EXPECT_EQ(mClient->SceneIndexToNumber(3), 17);
    EXPECT_EQ(mClient->SceneIndexToNumber(4), 0xFFFF);
    EXPECT_EQ(mClient->SceneIndexToNumber(500), 0xFFFF);
    EXPECT_EQ(mClient->GetCurrentSceneNumber(), 17);
    Report(4098, {0});
    // With the plain scene list selected index and number are the same, but the limit of 500 still
    // holds.
    EXPECT_EQ(mClient->SceneIndexToNumber(4), 4);
    EXPECT_EQ(mClient->SceneIndexToNumber(500), 0xFFFF);

    Report(4122, {0x01, 0x02});
    ASSERT_EQ(confirmations.count(), 1);
    EXPECT_EQ(confirmations[0][0].value<UWORD>(), 0x0102);

    // Short or unterminated reports are refused, logged, and change nothing.
    AllowError("too short");
    ExpectError("holds no terminated");
    // The indexes need 8 bytes, so 4 and 7 are both refused. The 9s must not appear even in part:
    // the current index is still 3 at the end.
    Report(4097, {0, 9, 0, 9});
    Report(4097, {0, 9, 0, 9, 0, 9, 0});
    Report(4099, std::vector<UBYTE>(998, 0));
    Report(4098, {});
    Report(4096, {0, 4, 'N', 'o'});
    Report(4106, {'A', 'B'});
    Report(4122, {1});
    EXPECT_EQ(indexes.count(), 1);
    EXPECT_EQ(cueList.count(), 1);
    // Two, from the valid selections of 2 and 0 above; the empty report added none.
    EXPECT_EQ(selected.count(), 2);
    EXPECT_EQ(recalled.count(), 1);
    EXPECT_EQ(confirmations.count(), 1);
    EXPECT_EQ(mClient->GetCurrentSceneIndex(), 3);
    EXPECT_TRUE(mClient->GetCueFileList().isEmpty());
}

// The client keeps a flag for each manager and announces the recall when both are set, clearing
// them at the same time. The loop runs both orders, as either manager may finish first.
TEST_F(SceneManagerIntermediateClientTest, CurrentSettingsAreRecalledOnceBothManagersReport)
{
    MakeStandIns();
    MakeClient();
    QSignalSpy recalled(mClient.get(), &tSceneClient::SceneCurrentSettingsRecalled);
    for (eSceneDataTarget first : {eSceneDataTargetStageBox, eSceneDataTargetSurface}) {
        const eSceneDataTarget second =
            first == eSceneDataTargetStageBox ? eSceneDataTargetSurface : eSceneDataTargetStageBox;
        recalled.clear();
        mClient->SceneRecalled(first, 0xFFFE);
        // A second report from the same manager sets a flag that is already set and must not pass
        // for the other manager's report.
        mClient->SceneRecalled(first, 0xFFFE);
        // Other scenes never count.
        mClient->SceneRecalled(second, 12);
        EXPECT_EQ(recalled.count(), 0);
        mClient->SceneRecalled(second, 0xFFFE);
        EXPECT_EQ(recalled.count(), 1);
        // Both flags are clear again: one more report is not enough.
        mClient->SceneRecalled(second, 0xFFFE);
        EXPECT_EQ(recalled.count(), 1);
        mClient->SceneRecalled(first, 0xFFFE);
        EXPECT_EQ(recalled.count(), 2);
    }
    ExpectError("Unhandled eSceneDataTarget: 7");
    mClient->SceneRecalled(eSceneDataTarget(7), 0xFFFE);
    // The unknown target 7 has set no flag, so the surface's report alone leaves the count at 2
    // and the mix rack's then completes the pair.
    mClient->SceneRecalled(eSceneDataTargetSurface, 0xFFFE);
    EXPECT_EQ(recalled.count(), 2);
    mClient->SceneRecalled(eSceneDataTargetStageBox, 0xFFFE);
    EXPECT_EQ(recalled.count(), 3);
}

TEST_F(SceneManagerIntermediateClientTest, LastRecalledIsAnnouncedOnlyWhenBothAgree)
{
    MakeStandIns();
    MakeClient();
    // The name is shared by the signal, which takes the scene number, and by the method the
    // reports arrive through, which also takes the target. The overload has to be picked by its
    // arguments.
    QSignalSpy last(mClient.get(), QOverload<UWORD>::of(&tSceneClient::LastRecalledSceneNumberChanged));
    mClient->LastRecalledSceneNumberChanged(eSceneDataTargetSurface, 4);
    mClient->LastRecalledSceneNumberChanged(eSceneDataTargetStageBox, 4);
    ASSERT_EQ(last.count(), 1);
    // The managers now disagree, 5 on the mix rack and 4 on the surface, so nothing is announced
    // and the last agreed number stays until the surface follows.
    mClient->LastRecalledSceneNumberChanged(eSceneDataTargetStageBox, 5);
    EXPECT_EQ(last.count(), 1);
    EXPECT_EQ(mClient->GetLastSceneRecalled(), 4);
    mClient->LastRecalledSceneNumberChanged(eSceneDataTargetSurface, 5);
    ASSERT_EQ(last.count(), 2);
    EXPECT_EQ(last[1][0].value<UWORD>(), 5);
    EXPECT_EQ(mClient->GetLastSceneRecalled(), 5);
}

TEST_F(SceneManagerIntermediateClientTest, BusyStatusFollowsTheTotalOfBothManagers)
{
    MakeStandIns();
    MakeClient();
    QStringList events;
    QObject::connect(mClient.get(), &tSceneClient::DisplaySceneAddingObjectsBusyStatus, [&] { events << "display"; });
    QObject::connect(mClient.get(), &tSceneClient::RemoveSceneAddingObjectsBusyStatus, [&] { events << "remove"; });
    QObject::connect(mClient.get(), &tSceneClient::SceneAddingObjectsBusyStatusChanged,
                     [&](int n) { events << QString::number(n); });
    mClient->AddingObjectBusyStatusChanged(eSceneDataTargetStageBox, 3);
    mClient->AddingObjectBusyStatusChanged(eSceneDataTargetSurface, 2);
    mClient->AddingObjectBusyStatusChanged(eSceneDataTargetStageBox, 0);
    mClient->AddingObjectBusyStatusChanged(eSceneDataTargetSurface, 0);
    // A report replaces its manager's earlier count, and the totals run 3, 3 + 2 = 5, 0 + 2 = 2
    // and 0. Display comes when the total leaves zero and remove when it returns there, both ahead
    // of the number.
    EXPECT_EQ(events, QStringList({"display", "3", "5", "2", "remove", "0"}));
}

TEST_F(SceneManagerIntermediateClientTest, NoticesOfStoreCopyPasteAndFullList)
{
    MakeStandIns();
    MakeClient();
    QSignalSpy stored(mClient.get(), &tSceneClient::CurrentSettingsStored);
    // 0xFFFE stands for the current settings, which have a signal of their own and give the user
    // no notice.
    Report(4101, {0xFF, 0xFE});
    EXPECT_EQ(stored.count(), 1);
    EXPECT_TRUE(mNotices.isEmpty());
    Report(4101, {0, 9});
    Report(4102, {0x01, 0xF3});
    Report(4103, {0, 0});
    Report(4104, {});
    // Notices count scenes from 1, reports from 0: 9 becomes scene 10, 0x01F3 = 499 becomes 500
    // and 0 becomes 1.
    EXPECT_EQ(mNotices, QStringList({"Scene 10 stored", "Copied scene 500", "Pasted to scene 1", "Scene list full"}));
    EXPECT_EQ(stored.count(), 1);
}

TEST_F(SceneManagerIntermediateClientTest, UpdateKeyIsRefusedByPreferenceThenPermission)
{
    MakeStandIns();
    MakeClient();
    // A 0 is not a press of the key, so the client does nothing with it.
    Report(4111, {0});
    EXPECT_TRUE(mKey.mCalls.isEmpty());

    struct sCase {
        bool controlsDisabled;
        bool mayStore;
        QStringList calls;
    };
    // The third case shows the order: with the controls disabled, a user who may store is still
    // stopped, and by the control message. Permission counts once the controls are enabled.
    const sCase cases[] = {
        {false, false, {"permission blocked"}},
        {true, false, {"control blocked"}},
        {true, true, {"control blocked"}},
        {false, true, {"toggle"}},
    };
    for (const sCase& c : cases) {
        mKey.mCalls.clear();
        mKey.mControlsDisabled = c.controlsDisabled;
        mKey.mMayStore = c.mayStore;
        Report(4111, {1});
        EXPECT_EQ(mKey.mCalls, c.calls);
    }
    // Refusals are shown through the key services, not as timed notices.
    EXPECT_TRUE(mNotices.isEmpty());
}

TEST_F(SceneManagerIntermediateClientTest, UpdatingARangeWithALockedRackSceneIsRefused)
{
    MakeAnsweringManagers();
    MakeClient();
    // The range check relies on the headers the managers sent back, so these lines first make sure
    // that they have arrived and that the lock is on scene 15 alone of the two.
    ASSERT_TRUE(mClient->GetStageBoxIntermediateData()->GetSceneLocked(15));
    ASSERT_FALSE(mClient->GetStageBoxIntermediateData()->GetSceneLocked(16));
    const cStageBoxSceneSafesOrRecallFilter rackFilter;
    const cSurfaceSceneSafesOrRecallFilter surfaceFilter;
    // Both ends of 10 to 20 are unlocked, so the scenes in between have to be looked at too. The
    // next call has the locked scene as its whole range.
    mClient->UpdateScenes(10, 20, rackFilter, surfaceFilter);
    mClient->UpdateScenes(15, 15, rackFilter, surfaceFilter);
    Pump();
    EXPECT_TRUE(mLockingRack->mUpdates.empty());
    // The surface has no locked scene, yet it gets no update either: the range is refused for both
    // managers, which keeps their scenes in step.
    EXPECT_TRUE(mLockingSurface->mUpdates.empty());
    mClient->UpdateScenes(16, 30, rackFilter, surfaceFilter);
    Pump();
    const std::vector<std::pair<UWORD, UWORD>> range = {{16, 30}};
    EXPECT_EQ(mLockingRack->mUpdates, range);
    EXPECT_EQ(mLockingSurface->mUpdates, range);
    // The runs of a range split by locked scenes, asked for back to back, all reach both managers in order.
    mClient->UpdateScenes(0, 2, rackFilter, surfaceFilter);
    mClient->UpdateScenes(5, 9, rackFilter, surfaceFilter);
    mClient->UpdateScenes(40, 44, rackFilter, surfaceFilter);
    Pump();
    // The list is not cleared in between, so the first accepted range still stands at its head.
    const std::vector<std::pair<UWORD, UWORD>> runs = {{16, 30}, {0, 2}, {5, 9}, {40, 44}};
    EXPECT_EQ(mLockingRack->mUpdates, runs);
    EXPECT_EQ(mLockingSurface->mUpdates, runs);
}

TEST_F(SceneManagerIntermediateClientTest, CueFileListFollowsTheReports)
{
    MakeStandIns();
    MakeClient();
    QSignalSpy changed(mClient.get(), &tSceneClient::CueFileListChanged);
    QSignalSpy dirty(mClient.get(), &tSceneClient::LoadedCuelistDirtyChanged);
    // Builds the 21-byte name field of the reports, with zeros after the name that end it.
    auto field = [](const char* name) {
        std::vector<UBYTE> bytes(21, 0);
        std::copy(name, name + strlen(name), bytes.begin());
        return bytes;
    };
    Report(4106, field("Evening"));
    Report(4106, field("Matinee"));
    // A name reported twice is listed twice; the client does not merge duplicates.
    Report(4106, field("Evening"));
    EXPECT_EQ(mClient->GetCueFileList(), QList<QString>({"Evening", "Matinee", "Evening"}));
    EXPECT_TRUE(mClient->CuelistExists("Evening"));
    EXPECT_FALSE(mClient->CuelistExists("evening"));
    Report(4107, field("Evening"));
    // One delete report removes every entry of that name, so both Evenings are gone.
    EXPECT_EQ(mClient->GetCueFileList(), QList<QString>({"Matinee"}));
    Report(4107, field("Nowhere"));
    // Three additions and two deletions. Deleting a name that is not in the list is announced as
    // well, although the list stays the same.
    EXPECT_EQ(changed.count(), 5);
    Report(4108, field("Matinee"));
    EXPECT_EQ(mClient->GetLoadedCueFileName(), "Matinee");
    Report(4109, {1});
    EXPECT_TRUE(mClient->GetLoadedCueFileDirty());
    ASSERT_EQ(dirty.count(), 1);
    Report(4105, {});
    EXPECT_TRUE(mClient->GetCueFileList().isEmpty());
    // Just one more than before: clearing the list is announced, while the loaded name and its
    // dirty mark do not count as changes of the list.
    EXPECT_EQ(changed.count(), 6);
}

TEST_F(SceneManagerIntermediateClientTest, ReportsOfAnUnknownProxyAreLoggedAndIgnored)
{
    MakeStandIns();
    MakeClient();
    QSignalSpy header(mClient.get(), QOverload<UWORD>::of(&tSceneClient::SceneHeaderChanged));
    QSignalSpy rackFilter(mClient.get(), &tSceneClient::StageBoxSceneRecallFilterReceived);
    QSignalSpy surfaceFilter(mClient.get(), &tSceneClient::SurfaceSceneRecallFilterReceived);
    ExpectError("Unhandled eSceneDataTarget: 2");
    mClient->SceneHeaderChanged(eSceneDataTarget(2), 1);
    mClient->SceneRecallFilterReceived(eSceneDataTarget(2), 1);
    mClient->LastRecalledSceneNumberChanged(eSceneDataTarget(2), 1);
    mClient->AddingObjectBusyStatusChanged(eSceneDataTarget(2), 1);
    // One error for each of the four report methods, so none of them lets an unknown target pass
    // in silence.
    EXPECT_EQ(ErrorCount("Unhandled eSceneDataTarget: 2"), 4);
    EXPECT_EQ(header.count() + rackFilter.count() + surfaceFilter.count(), 0);
    // Only the mix rack's header changes reach the forms.
    mClient->SceneHeaderChanged(eSceneDataTargetSurface, 1);
    mClient->SceneHeaderChanged(eSceneDataTargetStageBox, 2);
    ASSERT_EQ(header.count(), 1);
    EXPECT_EQ(header[0][0].value<UWORD>(), 2);
    // Recall filters, unlike headers, are passed on for both managers, each through its own
    // signal.
    mClient->SceneRecallFilterReceived(eSceneDataTargetSurface, 8);
    EXPECT_EQ(surfaceFilter.count(), 1);
    EXPECT_EQ(rackFilter.count(), 0);
}

} // namespace
