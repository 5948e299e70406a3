/*
 * Tests the scene manager proxies from both ends: a probe object plays the manager on the network
 * side, while a recording parent collects the callbacks the proxy makes to its owner. A test calls
 * the proxy, pumps the messages through, looks at the requests the probe received, answers them as
 * the manager would and then checks callbacks, header cache and state. The answers carry no mark
 * of the request they belong to, so their order decides what the proxy takes them for, and much of
 * the code checks that order. Most tests need the start-up fetch of 500 headers finished first,
 * which Ready() does before it clears the records.
 */
#include "KRX/KRXCommon/Scene/SceneManager.h"
#include "KRX/KRXCommon/Surface/SceneManagement/StageBoxSceneManagerIntermediateData.h"
#include "KRX/KRXCommon/Surface/SceneManagement/SurfaceSceneManagerIntermediateData.h"

#include "QZNet/Core/ParameterLinkingCommand.h"
#include "QZNet/Core/QZNetMethods.h"
#include "support/ProbeNetObject.h"
#include "support/QZTestFixture.h"

#include <algorithm>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {
// Records every call of the proxy into its owner, in order.
class cRecordingSceneParent : public cSceneManagerIntermediateDataParent
{
public:
    void SceneHeaderChanged(eSceneDataTarget t, UWORD s) override { Add("header", t, s); }
    void SceneRecalled(eSceneDataTarget t, UWORD s) override { Add("recalled", t, s); }
    void SceneRecallFilterReceived(eSceneDataTarget t, UWORD s) override { Add("filter", t, s); }
    void SceneStored(eSceneDataTarget t, UWORD s) override { Add("stored", t, s); }
    void SceneReceived(eSceneDataTarget t) override { Add("received", t); }
    void GetSceneFailed(eSceneDataTarget t) override { Add("getfailed", t); }
    void SceneSet(eSceneDataTarget t) override { Add("set", t); }
    void SetSceneFailed(eSceneDataTarget t) override { Add("setfailed", t); }
    void LastRecalledSceneNumberChanged(eSceneDataTarget t, UWORD s) override { Add("last", t, s); }
    void LastRecalledEmbeddedSceneNumberChanged(eSceneDataTarget t, UWORD s) override { Add("embedded", t, s); }
    void GotAllHeaders(eSceneDataTarget t) override { Add("all", t); }
    void AddingObjectBusyStatusChanged(eSceneDataTarget t, ULONG c) override { Add("busy", t, c); }
    // Unlike the callbacks above, this one is a question and leaves no event. Its answer supplies
    // the scene number sent with a cross fade edit.
    UWORD GetCurrentSceneNumber() override { return mCurrent; }

    // Turns a callback into one line of text, so a test can compare order and content together:
    // "header s 0" is a header change of scene 0 from the surface proxy, "received" a StageBox
    // callback without a number.
    void Add(const char* what, eSceneDataTarget t, long value = -1)
    {
        std::string e = std::string(what) + (t == eSceneDataTargetSurface ? " s" : "");
        // Zero counts as a number here, so scene 0 is written out; the default of -1 marks
        // callbacks that carry no value.
        if (value >= 0)
            e += " " + std::to_string(value);
        mEvents.push_back(e);
    }
    // 0xFFFF means no current scene. Cross fade edits are dropped in that case, so a test of them
    // has to set a scene number first.
    UWORD mCurrent = 0xFFFF;
    std::vector<std::string> mEvents;
};

// Scene numbers travel high byte first: 499 is 0x01F3 and becomes {0x01, 0xF3}. AnswerHeaders()
// puts them together again in the same order.
std::vector<UBYTE> SceneProxyWord(UWORD value) { return {UBYTE(value >> 8), UBYTE(value)}; }

// The header writes itself into the message, so the answers built here follow the layout of
// cSceneHeader without repeating it in the tests.
std::vector<UBYTE> SceneProxyHeaderBytes(const cSceneHeader& header)
{
    cQZNetMessage message;
    header.CreateQZNetMessage(message);
    return cProbeNetObject::Bytes(message);
}

// Builds the header of a scene that holds data. Where an empty scene is wanted, the tests use a
// default cSceneHeader instead.
cSceneHeader SceneProxyHeader(const char* name, UWORD time = 0, bool locked = false)
{
    cSceneHeader header;
    header.SetName(name);
    header.mCrossFadeTime = time;
    header.mLocked = locked;
    header.mHasData = true;
    return header;
}
} // namespace

// Owns both ends of the conversation. The objects are made by the tests and not by the fixture,
// because some tests depend on when the manager appears and under which name.
class SceneManagerIntermediateDataTest : public cQZNetTest
{
protected:
    // The proxies go before the manager and the control they are linked to, so neither proxy is
    // left with a link to a destroyed probe.
    void DestroyObjects() override
    {
        mProxy.reset();
        mSurface.reset();
        mManager.reset();
        mControl.reset();
    }
    // The manager stand-in records requests; the test answers them.
    void MakeManager(const char* name = "StageBox Scene Manager")
    {
        // The probe gets the parameter count of the real manager, because Inform() later sets
        // those parameters by number.
        mManager = std::make_unique<cProbeNetObject>(name, cSceneManager::kNumberOfParameters);
    }
    // The last name given to the proxy is the one it looks for, so it must equal the name passed
    // to MakeManager(), which has to run first. On return the request for header 0 is already with
    // the probe.
    void MakeProxy()
    {
        mProxy = std::make_unique<cStageBoxSceneManagerIntermediateData>(
            &mParent, "StageBox Scene Manager Intermediate Data", "", "StageBox Scene Manager");
        LinkAll();
    }
    // Answers every header request with an empty (or the given) header until the chain ends.
    int AnswerHeaders(const std::vector<std::pair<UWORD, cSceneHeader>>& headers = {})
    {
        int answered = 0;
        for (;;) {
            // Read afresh on each pass, since the reply at the end of the loop brings in the next
            // request.
            auto requests = mManager->DataReceivedWithMethod(M_SCENE_GET_HEADER);
            // The record holds both answered and open requests, and mAnsweredHeaders is the index
            // of the first open one. The return value counts this call's answers alone: 499 if
            // scene 0 was answered by hand beforehand.
            if (static_cast<int>(requests.size()) <= mAnsweredHeaders)
                return answered;
            const auto& data = requests[static_cast<size_t>(mAnsweredHeaders++)];
            const UWORD scene = UWORD(data[0] << 8 | data[1]);
            // A scene that is not in the list gets this default header. If a scene is listed
            // twice, the later entry wins.
            cSceneHeader header;
            for (const auto& h : headers)
                if (h.first == scene)
                    header = h.second;
            // Reply() also pumps, which delivers the proxy's next request before the loop looks
            // again. Without that delivery the loop would stop after one answer.
            Reply(M_REPLY_OK, SceneProxyHeaderBytes(header));
            ++answered;
        }
    }
    // Leaves the proxy idle with 500 empty headers fetched, so that later requests and events stem
    // from the test itself.
    void Ready()
    {
        MakeManager();
        MakeProxy();
        AnswerHeaders();
        mParent.mEvents.clear();
        mManager->ClearReceived();
        // The counter indexes the probe's record and has to be reset whenever that is cleared.
        // Left at 500, it would make AnswerHeaders() take a new request for an answered one and
        // return 0.
        mAnsweredHeaders = 0;
    }
    // Sends the answer straight to the handle of mProxy, so that proxy must exist. Nothing in it
    // names a request: the proxy relates it to whatever it is waiting for at that moment.
    void Reply(UWORD method, const std::vector<UBYTE>& data = {})
    {
        mManager->Send(0, mProxy->GetHandle(), method, data);
        Pump();
    }
    // Goes by way of the probe's parameter and not to the proxy's handle, so it reaches the proxy
    // through the links that LinkAll() made.
    void Inform(UWORD parameter, const std::vector<UBYTE>& data)
    {
        mManager->SetParameter(parameter, data, true);
        Pump();
    }
    // Lists what the probe received in order of arrival, without the messages that only set up
    // links. Parameter changes coming back over a two-way link stay in the list.
    std::vector<UWORD> Methods() const
    {
        std::vector<UWORD> methods;
        for (const auto& m : mManager->Received())
            if (m.mMethod != M_OBJECT_ADD_TO_INFORM_LIST && m.mMethod != M_OBJECT_ADD_TO_DELETE_LIST)
                methods.push_back(m.mMethod);
        return methods;
    }

    // Declared before the proxies, which hold its address, so it is destroyed after them.
    cRecordingSceneParent mParent;
    std::unique_ptr<cProbeNetObject> mManager;
    std::unique_ptr<cStageBoxSceneManagerIntermediateData> mProxy;
    std::unique_ptr<cSurfaceSceneManagerIntermediateData> mSurface;
    // A second probe that plays a control or display linked to one of the proxy's parameters.
    std::unique_ptr<cProbeNetObject> mControl;
    // Index into the probe's M_SCENE_GET_HEADER requests. A test that answers some of them with
    // Reply() must move it on before calling AnswerHeaders().
    int mAnsweredHeaders = 0;
};

TEST_F(SceneManagerIntermediateDataTest, FetchesAllHeadersInOrderOneAtATimeThenReportsAllIn)
{
    MakeManager();
    MakeProxy();
    EXPECT_TRUE(mProxy->IsFound());
    // One request outstanding at a time.
    EXPECT_EQ(mManager->DataReceivedWithMethod(M_SCENE_GET_HEADER).size(), 1u);
    // Answered by hand to show that this one answer is what releases the second request.
    Reply(M_REPLY_OK, SceneProxyHeaderBytes(SceneProxyHeader("Intro", 0x0180)));
    EXPECT_EQ(mManager->DataReceivedWithMethod(M_SCENE_GET_HEADER).size(), 2u);
    // Request 0 has had its answer, so the helper has to start with request 1.
    mAnsweredHeaders = 1;
    AnswerHeaders();
    const auto requests = mManager->DataReceivedWithMethod(M_SCENE_GET_HEADER);
    ASSERT_EQ(requests.size(), 500u);
    for (UWORD i = 0; i < 500; ++i)
        ASSERT_EQ(requests[i], SceneProxyWord(i)) << i;
    EXPECT_EQ(mProxy->GetSceneName(0), QStringLiteral("Intro"));
    EXPECT_EQ(mProxy->GetCrossFadeTime(0), 0x0180);
    EXPECT_TRUE(mProxy->GetSceneExistsWithData(0));
    // Each scene reported once; all-in comes before the report of the last header.
    ASSERT_EQ(mParent.mEvents.size(), 501u);
    EXPECT_EQ(mParent.mEvents[0], "header 0");
    // The headers of scenes 0 to 498 fill events 0 to 498. The last answer then adds "all" at 499
    // and its own header at 500, which makes 501 events.
    EXPECT_EQ(mParent.mEvents[499], "all");
    EXPECT_EQ(mParent.mEvents[500], "header 499");
    EXPECT_EQ(mProxy->GetState(), cSceneManagerIntermediateData::STATE_IDLE);
    // The five links to the manager.
    EXPECT_EQ(mManager->ReceivedWithMethod(M_OBJECT_ADD_TO_INFORM_LIST).size(), 5u);
}

TEST_F(SceneManagerIntermediateDataTest, AFailedFindLeavesTheProxyUnfoundAndIsRetriedOnTheTick)
{
    // The system builder reports the links it cannot make yet.
    AllowError("Can't find = StageBox Scene Manager");
    AllowError("mSourcePath = StageBox Scene Manager");
    AllowError("SourceParam:");
    mProxy = std::make_unique<cStageBoxSceneManagerIntermediateData>(
        &mParent, "StageBox Scene Manager Intermediate Data", "", "StageBox Scene Manager");
    // LinkAll() is not used here: the manager does not exist yet, so the proxy has to come through
    // start-up without it.
    Pump();
    EXPECT_FALSE(mProxy->IsFound());
    EXPECT_EQ(mProxy->GetState(), cSceneManagerIntermediateData::STATE_IDLE);
    // Requests go nowhere while unfound.
    mProxy->PostGetScene(3);
    Pump();
    mProxy->SceneStoreAll(3);
    Pump();
    // Had either call put the proxy into a waiting state, it would now be waiting for an answer
    // that nobody is there to send.
    EXPECT_EQ(mProxy->GetState(), cSceneManagerIntermediateData::STATE_IDLE);
    MakeManager();
    // One retry period is enough for the proxy to find the manager and to start the header chain
    // at scene 0, just as if it had found it at once.
    Tick(cSceneManagerIntermediateData::kFindRetryTicks);
    EXPECT_TRUE(mProxy->IsFound());
    ASSERT_EQ(mManager->DataReceivedWithMethod(M_SCENE_GET_HEADER).size(), 1u);
    EXPECT_EQ(mManager->DataReceivedWithMethod(M_SCENE_GET_HEADER)[0], SceneProxyWord(0));
    // The request is addressed to the handle of the manager found by the retry.
    EXPECT_EQ(mManager->ReceivedWithMethod(M_SCENE_GET_HEADER)[0].mDestination, mManager->GetHandle());
    EXPECT_TRUE(mParent.mEvents.empty());
}

TEST_F(SceneManagerIntermediateDataTest, AShortHeaderAnswerIsRefusedAndTheChainGoesOn)
{
    MakeManager();
    MakeProxy();
    // Scene 0 answered two bytes short of a header: refused, left as it was, not asked for again.
    std::vector<UBYTE> shortHeader = SceneProxyHeaderBytes(SceneProxyHeader("Short"));
    // The header is otherwise well formed, so the length alone is the reason for the refusal.
    shortHeader.resize(shortHeader.size() - 2);
    ExpectError("Message too short: \"cSceneHeader\"");
    ExpectError("Header of scene 0 refused, left as it was - StageBox Scene Manager");
    Reply(M_REPLY_OK, shortHeader);
    auto requests = mManager->DataReceivedWithMethod(M_SCENE_GET_HEADER);
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[1], SceneProxyWord(1));
    EXPECT_FALSE(mProxy->IsHeaderMarked(0));
    EXPECT_EQ(mProxy->GetSceneName(0), QString());
    EXPECT_TRUE(mParent.mEvents.empty());
    mAnsweredHeaders = 1;
    // Scenes 1 to 499 remain. Scene 0 is not requested again in this round, or the count would be
    // 500.
    EXPECT_EQ(AnswerHeaders(), 499);
    EXPECT_EQ(mManager->DataReceivedWithMethod(M_SCENE_GET_HEADER).size(), 500u);
    // One refused header must not hold back the report that the round is over, and it must not be
    // reported as a change itself.
    EXPECT_EQ(std::count(mParent.mEvents.begin(), mParent.mEvents.end(), "all"), 1);
    EXPECT_EQ(std::count(mParent.mEvents.begin(), mParent.mEvents.end(), "header 0"), 0);

    // A later change of scene 0 fetches it again, and a whole answer lands.
    Inform(M_SCENE_HEADER_CHANGED, SceneProxyWord(0));
    requests = mManager->DataReceivedWithMethod(M_SCENE_GET_HEADER);
    ASSERT_EQ(requests.size(), 501u);
    EXPECT_EQ(requests.back(), SceneProxyWord(0));
    Reply(M_REPLY_OK, SceneProxyHeaderBytes(SceneProxyHeader("Whole")));
    EXPECT_EQ(mProxy->GetSceneName(0), QStringLiteral("Whole"));
    EXPECT_EQ(mParent.mEvents.back(), "header 0");
    EXPECT_EQ(mProxy->GetState(), cSceneManagerIntermediateData::STATE_IDLE);
}

TEST_F(SceneManagerIntermediateDataTest, AChangedHeaderIsFetchedNextAndMarksWaitWhileOtherAnswersAreAwaited)
{
    MakeManager();
    MakeProxy();
    for (int i = 0; i < 300; ++i)
        Reply(M_REPLY_OK, SceneProxyHeaderBytes(cSceneHeader()));
    // The 300 answers above cover scenes 0 to 299, so the request for scene 300 is still open when
    // scene 7 gets its mark.
    Inform(M_SCENE_HEADER_CHANGED, SceneProxyWord(7));
    Reply(M_REPLY_OK, SceneProxyHeaderBytes(cSceneHeader())); // scene 300
    auto requests = mManager->DataReceivedWithMethod(M_SCENE_GET_HEADER);
    EXPECT_EQ(requests.back(), SceneProxyWord(7));
    // Requests 0 to 300 are answered; the open one at index 301 is the request for scene 7.
    mAnsweredHeaders = 301;
    AnswerHeaders();
    EXPECT_EQ(mManager->DataReceivedWithMethod(M_SCENE_GET_HEADER).size(), 501u);
    // Scene 7 took index 301, so the chain resumes with scene 301 at index 302. With that one
    // extra fetch the total is 501.
    EXPECT_EQ(mManager->DataReceivedWithMethod(M_SCENE_GET_HEADER)[302], SceneProxyWord(301));

    // During a scene fetch the mark waits and is served when the fetch ends.
    mParent.mEvents.clear();
    mManager->ClearReceived();
    mAnsweredHeaders = 0;
    mProxy->PostGetScene(5);
    Pump();
    // The inform tries to start a header fetch at once and is turned away because a scene fetch is
    // running. The message is logged, but the mark stays.
    ExpectError("Expected state STATE_IDLE, actual state STATE_GETTING_SCENE, - StageBox Scene Manager");
    Inform(M_SCENE_HEADER_CHANGED, SceneProxyWord(9));
    EXPECT_TRUE(mProxy->IsHeaderMarked(9));
    EXPECT_TRUE(mManager->DataReceivedWithMethod(M_SCENE_GET_HEADER).empty());
    // A failed fetch ends the waiting as well as a successful one, so the marked header must go
    // out now.
    Reply(M_REPLY_FAIL);
    EXPECT_EQ(mManager->DataReceivedWithMethod(M_SCENE_GET_HEADER).size(), 1u);
    EXPECT_EQ(mManager->DataReceivedWithMethod(M_SCENE_GET_HEADER)[0], SceneProxyWord(9));

    // Informs for scenes past the user's are logged and ignored.
    AnswerHeaders();
    ExpectError("Received invalid scene number 500");
    // Scenes run from 0 to 499, so 500 is the first number outside.
    Inform(M_SCENE_HEADER_CHANGED, SceneProxyWord(500));
    EXPECT_EQ(mProxy->GetState(), cSceneManagerIntermediateData::STATE_IDLE);
}

TEST_F(SceneManagerIntermediateDataTest, ALateEditAnswerIsNeverTakenForAHeader)
{
    Ready();
    mProxy->SetSceneName(4, QStringLiteral("Verse"));
    Pump();
    ASSERT_EQ(mManager->DataReceivedWithMethod(M_SCENE_SET_NAME).size(), 1u);
    // The payload is the scene number, high byte first, then the characters of the name and a
    // closing zero.
    const std::vector<UBYTE> expected = {0, 4, 'V', 'e', 'r', 's', 'e', 0};
    EXPECT_EQ(mManager->DataReceivedWithMethod(M_SCENE_SET_NAME)[0], expected);
    // The manager informs the change before it answers; nothing else goes out
    // until the rename's answer is in.
    Inform(M_SCENE_HEADER_CHANGED, SceneProxyWord(4));
    // If the header request went out now, the rename's answer, which has no data, would arrive
    // first and be taken for the header.
    EXPECT_TRUE(mManager->DataReceivedWithMethod(M_SCENE_GET_HEADER).empty());
    ExpectError("Expected state STATE_IDLE, actual state STATE_EDITING_SCENE");
    // A second edit during the wait is refused and logged, not put aside for later.
    mProxy->SetSceneDescription(4, QStringLiteral("x"));
    Pump();
    EXPECT_TRUE(mManager->DataReceivedWithMethod(M_SCENE_SET_DESCRIPTION).empty());
    Reply(M_REPLY_OK);
    // Now the header is fetched, and its answer is what lands in the cache.
    ASSERT_EQ(mManager->DataReceivedWithMethod(M_SCENE_GET_HEADER).size(), 1u);
    Reply(M_REPLY_OK, SceneProxyHeaderBytes(SceneProxyHeader("Verse")));
    EXPECT_EQ(mProxy->GetSceneName(4), QStringLiteral("Verse"));
    EXPECT_EQ(mProxy->GetState(), cSceneManagerIntermediateData::STATE_IDLE);
}

TEST_F(SceneManagerIntermediateDataTest, ARangeUpdateRefusalIsConsumedBeforeTheNextRequest)
{
    Ready();
    cStageBoxSceneSafesOrRecallFilter filter;
    struct sCase {
        // The cases are a range that runs backwards, one whose end is past scene 499, and one that
        // lies wholly outside.
        UWORD start, end;
    } bad[] = {{10, 5}, {0, 500}, {500, 500}};
    for (const auto& c : bad) {
        ExpectError("StageBox UpdateScenes called with StartSceneNumber " + std::to_string(c.start) +
                    ", EndSceneNumber " + std::to_string(c.end));
        mProxy->UpdateScenes(c.start, c.end, filter);
        Pump();
    }
    EXPECT_TRUE(Methods().empty());
    mProxy->UpdateScenes(0, 499, filter);
    Pump();
    auto updates = mManager->ReceivedWithMethod(M_SCENE_UPDATE_SCENES);
    ASSERT_EQ(updates.size(), 1u);
    // Two scene numbers of two bytes each stand before the filter, which gives the 4. The end of
    // the range therefore starts at byte 2.
    EXPECT_EQ(updates[0].GetLength(), 4 + filter.GetMessageLength());
    EXPECT_EQ(updates[0].GetDataBufferUWORD(2), 499);
    // The refusal arrives first, then the answer of the header request behind it.
    Reply(M_REPLY_FAIL);
    // The manager answers a range update only when it refuses something, so the proxy sends a
    // header request behind it as a fence. Going idle on the refusal would leave the fence's
    // answer to be mistaken for that of the next request.
    EXPECT_EQ(mProxy->GetState(), cSceneManagerIntermediateData::STATE_UPDATING_SCENES);
    // The fence asks for the first scene of the range, here scene 0, which is why the name ends up
    // in that scene's cache entry.
    Reply(M_REPLY_OK, SceneProxyHeaderBytes(SceneProxyHeader("First")));
    EXPECT_EQ(mProxy->GetState(), cSceneManagerIntermediateData::STATE_IDLE);
    EXPECT_EQ(mProxy->GetSceneName(0), QStringLiteral("First"));
    // A following store takes its own answer.
    mProxy->SceneStoreAll(12);
    Pump();
    Reply(M_REPLY_OK);
    // The store is matched with its own answer, so nothing was left over from the update.
    EXPECT_EQ(mParent.mEvents.back(), "stored 12");
}

// A range split by locked scenes arrives as runs back to back: each waits for
// the answer of the one before and then goes out, in order; the waiting line
// is bounded and a run beyond it is refused and logged.
TEST_F(SceneManagerIntermediateDataTest, RangeUpdateRunsGoOutOneAfterAnother)
{
    Ready();
    cStageBoxSceneSafesOrRecallFilter filter;
    mProxy->UpdateScenes(0, 2, filter);
    mProxy->UpdateScenes(5, 9, filter);
    mProxy->UpdateScenes(12, 12, filter);
    Pump();
    // Reads the probe's record anew at each call and turns the first four bytes of each update
    // back into start and end.
    auto ranges = [this]() {
        std::vector<std::pair<UWORD, UWORD>> sent;
        for (const auto& data : mManager->DataReceivedWithMethod(M_SCENE_UPDATE_SCENES))
            sent.emplace_back(UWORD(data[0] << 8 | data[1]), UWORD(data[2] << 8 | data[3]));
        return sent;
    };
    using tRanges = std::vector<std::pair<UWORD, UWORD>>;
    EXPECT_EQ(ranges(), (tRanges{{0, 2}}));
    // The first run is already with the manager and does not count as waiting; the other two do.
    EXPECT_EQ(mProxy->GetQueuedUpdateCount(), 2);
    // The first run is refused in part, then its fence answers: the second goes out.
    Reply(M_REPLY_FAIL);
    EXPECT_EQ(ranges(), (tRanges{{0, 2}}));
    // The fence's answer, not the refusal before it, is what lets the next run go.
    Reply(M_REPLY_OK, SceneProxyHeaderBytes(SceneProxyHeader("Intro")));
    EXPECT_EQ(ranges(), (tRanges{{0, 2}, {5, 9}}));
    EXPECT_EQ(mProxy->GetState(), cSceneManagerIntermediateData::STATE_UPDATING_SCENES);
    // This run is accepted, so no answer of its own comes and the fence's is the only one. It
    // carries the header of scene 5, where the run starts.
    Reply(M_REPLY_OK, SceneProxyHeaderBytes(SceneProxyHeader("Verse")));
    EXPECT_EQ(ranges(), (tRanges{{0, 2}, {5, 9}, {12, 12}}));
    EXPECT_EQ(mProxy->GetSceneName(5), QStringLiteral("Verse"));
    Reply(M_REPLY_OK, SceneProxyHeaderBytes(SceneProxyHeader("Bridge")));
    EXPECT_EQ(mProxy->GetState(), cSceneManagerIntermediateData::STATE_IDLE);
    EXPECT_EQ(mProxy->GetQueuedUpdateCount(), 0);
    EXPECT_EQ(mProxy->GetSceneName(12), QStringLiteral("Bridge"));

    // While one run is awaited, the line takes as many runs as a split range can have; one more is refused.
    mManager->ClearReceived();
    // This run goes out at once because the proxy is idle. It gets no answer, so the runs after it
    // have to wait.
    mProxy->UpdateScenes(0, 0, filter);
    const int bound = int(cStageBoxSceneManagerIntermediateData::kMaxQueuedUpdates);
    // Runs of one scene each, 1 to 250, fill the line exactly to its bound.
    for (int scene = 1; scene <= bound; ++scene)
        mProxy->UpdateScenes(UWORD(scene), UWORD(scene), filter);
    EXPECT_EQ(mProxy->GetQueuedUpdateCount(), bound);
    // 250 is the most runs that 500 scenes can be split into, reached when every second scene is
    // locked. The run for scene 499 would be the 251st in the line.
    ExpectError("StageBox UpdateScenes 499 to 499 refused: 250 runs already waiting");
    mProxy->UpdateScenes(499, 499, filter);
    Pump();
    EXPECT_EQ(ranges().size(), 1u);
}

// A scene arrives as a sequence of answers to one request: header, filter, body length and then
// the body. The owner hears of it once, at the end or at the point of failure.
TEST_F(SceneManagerIntermediateDataTest, SceneFetchStagesAndRefusals)
{
    Ready();
    cStageBoxScene scene;
    scene.mHeader = SceneProxyHeader("Big");
    const UBYTE status[3] = {1, 2, 3};
    scene.mData.AppendRecord("Input Mixer", status, 3);
    cQZNetMessage m;
    int position = 0;
    // The message gets its full length before the filter is written into it from position 0.
    m.SetLength(scene.mFilter.GetMessageLength());
    scene.mFilter.AddSceneSafesOrRecallFilterToQZNetMessage(m, position);
    const std::vector<UBYTE> filterBytes = cProbeNetObject::Bytes(m);
    mProxy->PostGetScene(8);
    Pump();
    EXPECT_EQ(mManager->DataReceivedWithMethod(M_SCENE_DOWNLOAD).back(), SceneProxyWord(8));
    Reply(M_REPLY_OK, SceneProxyHeaderBytes(scene.mHeader));
    Reply(M_REPLY_OK, filterBytes);
    scene.mData.CreateLengthMessage(m);
    Reply(M_REPLY_OK, cProbeNetObject::Bytes(m));
    // Three answers are in, but the body is still missing, so nothing may be reported yet.
    EXPECT_TRUE(mParent.mEvents.empty());
    ULONG at = 0;
    scene.mData.CreateQZNetMessage(m, at);
    // The body is a single short record, so this one piece completes it and triggers the callback.
    Reply(M_REPLY_OK, cProbeNetObject::Bytes(m));
    ASSERT_EQ(mParent.mEvents, std::vector<std::string>{"received"});
    EXPECT_EQ(mProxy->GetStageBoxScene().mHeader.mName, "Big");
    EXPECT_EQ(mProxy->GetStageBoxScene().mData.GetLength(), scene.mData.GetLength());

    // A body of length 0 completes at the third stage.
    mParent.mEvents.clear();
    mProxy->PostGetScene(9);
    Pump();
    Reply(M_REPLY_OK, SceneProxyHeaderBytes(cSceneHeader()));
    Reply(M_REPLY_OK, filterBytes);
    // With a length of 0 no piece will follow. Waiting for one would keep the proxy in the
    // fetching state.
    Reply(M_REPLY_OK, {0, 0, 0, 0});
    EXPECT_EQ(mParent.mEvents, std::vector<std::string>{"received"});
    EXPECT_EQ(mProxy->GetState(), cSceneManagerIntermediateData::STATE_IDLE);

    // A body longer than a scene holds is refused; its pieces are then ignored.
    mParent.mEvents.clear();
    mProxy->PostGetScene(10);
    Pump();
    Reply(M_REPLY_OK, SceneProxyHeaderBytes(cSceneHeader()));
    Reply(M_REPLY_OK, filterBytes);
    ExpectError("exceeds 300000: fetch refused");
    // The four bytes are read high byte first: 0x000493E1 is 300,001, one more than the limit.
    Reply(M_REPLY_OK, {0, 0x04, 0x93, 0xE1}); // 300,001
    EXPECT_EQ(mParent.mEvents, std::vector<std::string>{"getfailed"});
    // The pieces still coming are dropped without a word.
    Reply(M_REPLY_OK, std::vector<UBYTE>(100, 7));
    EXPECT_EQ(mProxy->GetState(), cSceneManagerIntermediateData::STATE_IDLE);
    EXPECT_EQ(mParent.mEvents.size(), 1u);

    // A refused fetch.
    mParent.mEvents.clear();
    mProxy->PostGetScene(11);
    Pump();
    Reply(M_REPLY_FAIL);
    EXPECT_EQ(mParent.mEvents, std::vector<std::string>{"getfailed"});
}

TEST_F(SceneManagerIntermediateDataTest, StoreLastRecalledAndDeleteOfTheLastRecalledScene)
{
    Ready();
    mControl = std::make_unique<cProbeNetObject>("Last Recalled Watcher", 1);
    // Links the watcher to the proxy's last recalled number, so the test can see that a change is
    // passed on to other objects as well as to the owner.
    CreateAssignmentsUtility("StageBox Scene Manager Intermediate Data", cSceneManagerIntermediateData::P_LAST_RECALLED,
                             "Last Recalled Watcher", PARAMETER_BASE, false, 0, 0);
    LinkAll();
    // 0xFFFE means the current settings and not a stored scene. Storing there is reported as
    // "stored 65534" but leaves the last recalled number alone.
    mProxy->SceneStoreAll(0xFFFE);
    Pump();
    Reply(M_REPLY_OK);
    EXPECT_EQ(mParent.mEvents, std::vector<std::string>{"stored 65534"});
    mParent.mEvents.clear();
    mProxy->SceneStoreAll(12);
    Pump();
    // Storing into a numbered scene makes it the last recalled one as soon as the request is made,
    // before the manager has answered.
    EXPECT_EQ(mParent.mEvents, std::vector<std::string>{"last 12"});
    // A refused store makes no callback and does not take back the last recalled number: the next
    // inform of 12 still counts as no change.
    Reply(M_REPLY_FAIL); // only an event trace
    EXPECT_EQ(mProxy->GetState(), cSceneManagerIntermediateData::STATE_IDLE);
    // Informs with the value already held reach nobody.
    Inform(M_SCENE_LAST_RECALLED, SceneProxyWord(12));
    // A completed recall is an event and not a value, so two equal informs in a row give two
    // callbacks.
    Inform(M_SCENE_RECALL_COMPLETE, SceneProxyWord(12));
    Inform(M_SCENE_RECALL_COMPLETE, SceneProxyWord(12));
    EXPECT_EQ(mParent.mEvents, (std::vector<std::string>{"last 12", "recalled 12", "recalled 12"}));
    mParent.mEvents.clear();
    mProxy->DeleteScene(12);
    Pump();
    // Deleting the scene last recalled sets the number to 0xFFFF, for none, without waiting for
    // the answer to the delete.
    EXPECT_EQ(mParent.mEvents, std::vector<std::string>{"last 65535"});
    EXPECT_EQ(mControl->DataReceivedWithMethod(PARAMETER_BASE).back(), SceneProxyWord(0xFFFF));
    // The manager hears it through the two-way link, before the delete.
    const auto methods = Methods();
    ASSERT_GE(methods.size(), 2u);
    EXPECT_EQ(methods[methods.size() - 2], M_SCENE_LAST_RECALLED);
    EXPECT_EQ(methods.back(), M_SCENE_DELETE);
    // Completes the delete so that the inform below meets an idle proxy.
    Reply(M_REPLY_OK);
    // An embedded recall also counts as a recall: the general number changes first, then the
    // embedded one.
    Inform(M_SCENE_LAST_EMBEDDED_RECALLED, SceneProxyWord(40));
    EXPECT_EQ(mParent.mEvents, (std::vector<std::string>{"last 65535", "last 40", "embedded 40"}));
}

TEST_F(SceneManagerIntermediateDataTest, LockCopyAndPasteCarryTheInverseOfTheCachedLock)
{
    MakeManager();
    MakeProxy();
    // Scene 3 is cached as locked and the others as unlocked, so the calls below cover both
    // directions.
    AnswerHeaders({{3, SceneProxyHeader("L", 0, true)}});
    // No answer is given between these four requests, yet they all go out, so they do not hold the
    // proxy in an editing state as a rename does.
    mProxy->ToggleLock(3);
    Pump();
    mProxy->ToggleLock(4);
    Pump();
    mProxy->Copy(3);
    Pump();
    mProxy->Paste(4);
    Pump();
    // The scene number is followed by the inverse of the cached lock: scene 3 is locked and sends
    // 0, scene 4 is not and sends 1.
    EXPECT_EQ(mManager->DataReceivedWithMethod(M_SCENE_SET_LOCKED),
              (std::vector<std::vector<UBYTE>>{{0, 3, 0}, {0, 4, 1}}));
    EXPECT_EQ(mManager->DataReceivedWithMethod(M_SCENE_COPY), (std::vector<std::vector<UBYTE>>{{0, 3, 0}}));
    EXPECT_EQ(mManager->DataReceivedWithMethod(M_SCENE_PASTE), (std::vector<std::vector<UBYTE>>{{0, 4, 1}}));
    // Cache readers past the user's scenes.
    EXPECT_EQ(mProxy->GetSceneName(500), QString());
    EXPECT_FALSE(mProxy->GetSceneLocked(500));
    EXPECT_EQ(mProxy->GetCrossFadeTime(600), 0);
}

TEST_F(SceneManagerIntermediateDataTest, WholeSceneSendUpdatesTheCacheAtOnceAndTakesTheManagersOneAnswer)
{
    Ready();
    cStageBoxScene scene;
    scene.mHeader = SceneProxyHeader("Show", 0x300);
    std::vector<UBYTE> big(200, 9);
    scene.mData.AppendRecord("Big", big.data(), static_cast<ULONG>(big.size()));
    // Scene 600 is past the last scene, so the call must send nothing at all, not even the start
    // message.
    mProxy->SetStageBoxScene(600, scene);
    Pump();
    EXPECT_TRUE(Methods().empty());
    mProxy->SetStageBoxScene(3, scene);
    Pump();
    EXPECT_EQ(mProxy->GetSceneName(3), QStringLiteral("Show"));
    // The start message names the scene. The uploads after it are the header, the filter, the body
    // length and the body, which at 200 bytes of data fits in one piece.
    EXPECT_EQ(Methods(), (std::vector<UWORD>{M_SCENE_UPLOAD_START, M_SCENE_UPLOAD, M_SCENE_UPLOAD, M_SCENE_UPLOAD,
                                             M_SCENE_UPLOAD}));
    const auto uploads = mManager->ReceivedWithMethod(M_SCENE_UPLOAD);
    EXPECT_EQ(uploads[0].GetLength(), cSceneHeader::kMessageLength);
    EXPECT_EQ(uploads[1].GetLength(), scene.mFilter.GetMessageLength());
    EXPECT_EQ(uploads[2].GetDataBufferULONG(0), scene.mData.GetLength());
    Inform(M_SCENE_HEADER_CHANGED, SceneProxyWord(3));
    // Five messages are out and one answer is due. A header request sent now would add a second
    // answer to tell apart.
    EXPECT_TRUE(mManager->ReceivedWithMethod(M_SCENE_GET_HEADER).empty());
    Reply(M_REPLY_OK);
    // No header has been answered here, so "header 3" comes from the proxy's own update of its
    // cache; "set" follows with the manager's answer.
    EXPECT_EQ(mParent.mEvents, (std::vector<std::string>{"header 3", "set"}));

    // The current settings leave the cache alone; a refusal is reported.
    mParent.mEvents.clear();
    mProxy->SetStageBoxScene(0xFFFE, scene);
    Pump();
    EXPECT_EQ(mManager->DataReceivedWithMethod(M_SCENE_UPLOAD_START).back(), SceneProxyWord(0xFFFE));
    ExpectError("Failed to set scene data");
    Reply(M_REPLY_FAIL);
    EXPECT_EQ(mParent.mEvents, std::vector<std::string>{"setfailed"});
    ExpectError("Expected state STATE_SETTING_SCENE_AND_DATA, actual state STATE_IDLE");
    // Sending a header by itself is refused unless SetStageBoxScene() has put the proxy into the
    // sending state first.
    mProxy->SendSceneHeader(scene.mHeader);
}

TEST_F(SceneManagerIntermediateDataTest, RecallFilterFetchAndSet)
{
    Ready();
    cStageBoxSceneSafesOrRecallFilter filter;
    mProxy->SetStageBoxRecallFilter(7, filter);
    Pump();
    const auto sets = mManager->ReceivedWithMethod(M_SCENE_SET_RECALL_FILTERS);
    ASSERT_EQ(sets.size(), 1u);
    // The two extra bytes are the scene number in front of the filter.
    EXPECT_EQ(sets[0].GetLength(), filter.GetMessageLength() + 2);
    // The filter just set has had no answer, and the fetch still goes out, so setting a filter
    // does not make the proxy wait.
    mProxy->PostGetRecallFilter(7);
    Pump();
    cQZNetMessage m;
    m.SetLength(filter.GetMessageLength());
    int position = 0;
    filter.AddSceneSafesOrRecallFilterToQZNetMessage(m, position);
    Reply(M_REPLY_OK, cProbeNetObject::Bytes(m));
    EXPECT_EQ(mParent.mEvents, std::vector<std::string>{"filter 7"});
    mProxy->PostGetRecallFilter(7);
    Pump();
    ExpectError("Failed to get scene recall filter");
    Reply(M_REPLY_FAIL);
    // A failed filter fetch is logged but gives the owner no event, unlike a failed scene fetch
    // with its "getfailed". The count stays at the one from the fetch that worked.
    EXPECT_EQ(mParent.mEvents.size(), 1u);
    EXPECT_EQ(mProxy->GetState(), cSceneManagerIntermediateData::STATE_IDLE);
}

TEST_F(SceneManagerIntermediateDataTest, CrossFadeEditsAreSentOnceAfterTheControlRests)
{
    Ready();
    // The edits below name no scene themselves; the proxy takes this number as their target.
    mParent.mCurrent = 4;
    mControl = std::make_unique<cProbeNetObject>("Cross Fade Control", 1);
    CreateAssignmentsUtility("Cross Fade Control", PARAMETER_BASE, "StageBox Scene Manager Intermediate Data",
                             cSceneManagerIntermediateData::P_CROSS_FADE_TIME, true, 0, 0);
    LinkAll();
    // Align to a flush tick, then three edits within 100 ms.
    for (UWORD time : {UWORD(0x100), UWORD(0x180), UWORD(0x200)}) {
        mControl->Send(0, mProxy->GetHandle(), cSceneManagerIntermediateData::P_CROSS_FADE_TIME, SceneProxyWord(time));
        Pump();
        Tick(2);
    }
    int ticks = 0;
    // The limit of 50 ticks ends the loop if nothing is ever sent, so the test fails at the check
    // below and does not hang.
    while (mManager->ReceivedWithMethod(M_SCENE_SET_CROSS_FADE_TIME).empty() && ticks < 50) {
        Tick();
        ++ticks;
    }
    const auto sent = mManager->DataReceivedWithMethod(M_SCENE_SET_CROSS_FADE_TIME);
    ASSERT_EQ(sent.size(), 1u);
    // The values 0x0100 and 0x0180 are replaced while the control is still moving. Just the last,
    // 0x0200, is sent, for scene 4.
    EXPECT_EQ(sent[0], (std::vector<UBYTE>{0, 4, 0x02, 0x00}));
    // 220 to 420 ms after the last edit (the last edit was followed by 2 ticks).
    EXPECT_GE((ticks + 2) * 20, 220);
    // A tick is 20 ms, so the two bounds are 11 and 21 ticks after the last edit, and the loop may
    // have run 9 to 19 of them.
    EXPECT_LE((ticks + 2) * 20, 420);
    // Another 800 ms without an edit must not send the value a second time.
    Tick(40);
    EXPECT_EQ(mManager->DataReceivedWithMethod(M_SCENE_SET_CROSS_FADE_TIME).size(), 1u);

    // A header of the current scene moves the control only with no edit pending.
    mControl->ClearReceived();
    Inform(M_SCENE_HEADER_CHANGED, SceneProxyWord(4));
    Reply(M_REPLY_OK, SceneProxyHeaderBytes(SceneProxyHeader("Four", 0x0200)));
    EXPECT_EQ(mControl->DataReceivedWithMethod(PARAMETER_BASE), (std::vector<std::vector<UBYTE>>{{0x02, 0x00}}));
    // This edit stays pending. If the next header of scene 4 moved the control back to 0x0200, the
    // user's 0x0300 would be lost from it.
    mControl->Send(0, mProxy->GetHandle(), cSceneManagerIntermediateData::P_CROSS_FADE_TIME, SceneProxyWord(0x0300));
    Pump();
    Inform(M_SCENE_HEADER_CHANGED, SceneProxyWord(4));
    Reply(M_REPLY_OK, SceneProxyHeaderBytes(SceneProxyHeader("Four", 0x0200)));
    Inform(M_SCENE_HEADER_CHANGED, SceneProxyWord(5));
    Reply(M_REPLY_OK, SceneProxyHeaderBytes(SceneProxyHeader("Five", 0x0500)));
    // The header of scene 4 was held back by the pending edit, and that of scene 5 because scene 5
    // is not the current one.
    EXPECT_EQ(mControl->DataReceivedWithMethod(PARAMETER_BASE).size(), 1u);

    // Edits while a fetch runs wait until the proxy is idle again.
    mProxy->PostGetScene(2);
    Pump();
    // 30 ticks are 600 ms, well beyond the 420 ms seen above, so it is the running fetch that
    // holds the edit back.
    Tick(30);
    EXPECT_EQ(mManager->DataReceivedWithMethod(M_SCENE_SET_CROSS_FADE_TIME).size(), 1u);
    Reply(M_REPLY_FAIL);
    Tick(10);
    EXPECT_EQ(mManager->DataReceivedWithMethod(M_SCENE_SET_CROSS_FADE_TIME).size(), 2u);

    // Without a current scene an edit is dropped, and a new link gets nothing.
    mParent.mCurrent = 0xFFFF;
    mControl->Send(0, mProxy->GetHandle(), cSceneManagerIntermediateData::P_CROSS_FADE_TIME, SceneProxyWord(0x0400));
    Pump();
    // The edit is dropped as it arrives and not kept for a scene that becomes current later.
    EXPECT_EQ(mProxy->GetPendingCrossfadeTimeCount(), 0u);
}

TEST_F(SceneManagerIntermediateDataTest, AnUnansweredRequestIsGivenUpAfterItsBound)
{
    Ready();
    mProxy->PostGetScene(1);
    Pump();
    ExpectError("No answer from StageBox Scene Manager in state STATE_GETTING_SCENE");
    // Without this bound a lost answer would leave the proxy waiting, and it refuses edits while
    // it waits. The owner gets the same "getfailed" as for a refused fetch.
    Tick(cSceneManagerIntermediateData::kAnswerTimeoutTicks);
    EXPECT_EQ(mParent.mEvents, std::vector<std::string>{"getfailed"});
    EXPECT_EQ(mProxy->GetState(), cSceneManagerIntermediateData::STATE_IDLE);
}

TEST_F(SceneManagerIntermediateDataTest, ACallFromAnotherThreadWaitsForDelivery)
{
    Ready();
    // The other thread's call runs under the poll lock; the request is queued
    // like any other and delivered here.
    std::thread caller([this] { mProxy->SetSceneDescription(6, QStringLiteral("From the interface")); });
    // The thread is joined before Pump() runs, so the call has to return without its request
    // having been delivered or answered.
    caller.join();
    Pump();
    ASSERT_EQ(mManager->ReceivedWithMethod(M_SCENE_SET_DESCRIPTION).size(), 1u);
    // The request has been delivered but not answered, so the edit is still open.
    EXPECT_EQ(mProxy->GetState(), cSceneManagerIntermediateData::STATE_EDITING_SCENE);
}

TEST_F(SceneManagerIntermediateDataTest, SurfaceProxyServesTheSurfaceManagerWithItsOwnTarget)
{
    MakeManager("Surface Scene Manager");
    mSurface = std::make_unique<cSurfaceSceneManagerIntermediateData>(&mParent, "Surface Scene Manager Intermediate Data",
                                                                      "", "Surface Scene Manager");
    LinkAll();
    // A refusal also counts as an answer to a header request: the chain moves on and the scene is
    // reported, unlike a header that is too short. The messages are sent directly because Reply()
    // addresses mProxy, which this test does not create.
    for (int i = 0; i < 500; ++i) {
        mManager->Send(0, mSurface->GetHandle(), M_REPLY_FAIL);
        Pump();
    }
    EXPECT_EQ(mParent.mEvents[0], "header s 0");
    EXPECT_EQ(mParent.mEvents[499], "all s");
    cSurfaceSceneSafesOrRecallFilter filter;
    // The same range check as in the StageBox proxy, with the log naming the surface.
    ExpectError("Surface UpdateScenes called with StartSceneNumber 3, EndSceneNumber 2");
    mSurface->UpdateScenes(3, 2, filter);
    Pump();
    EXPECT_TRUE(mManager->ReceivedWithMethod(M_SCENE_UPDATE_SCENES).empty());
}
