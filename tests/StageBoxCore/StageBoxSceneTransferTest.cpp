/*
 * Exercises how a scene manager moves whole scenes in and out: uploads sent by a client, the
 * loopback copy, and synchronisation with a remote manager as master or slave. A scene travels in
 * a fixed order of stages, first header, then filter, then data length, then data pieces, and the
 * manager knows a stage only by its place in that order. Most tests send messages, pump or tick
 * the system, then check the replies, the manager's state and the scenes in its store. Remotes are
 * either a real second manager with its own folder or a probe that answers only when the test says
 * so, which exposes the waiting between scenes. Expected errors are announced before the message
 * or tick that raises them.
 */
#include "KRX/KRXCommon/Scene/SceneData.h"

#include "SceneTestSupport.h"

#include <QDir>

namespace {

// Adds a second manager and an upload helper to the scene fixture. The remote is made only in the
// tests that call MakeRemote, so it can be null when the fixture is torn down.
class StageBoxSceneTransferTest : public cSceneTest
{
protected:
    void DestroyObjects() override
    {
        // The remote is built on the host of the base fixture, so it goes before the base class
        // destroys its own objects.
        mRemote.reset();
        cSceneTest::DestroyObjects();
    }
    // A second rack manager with a store of its own, as on another unit.
    void MakeRemote()
    {
        // The separate folder keeps the two stores apart: both use the same scene numbers, so in
        // one folder a file could not show which manager wrote it.
        mRemoteStore = std::make_unique<cKRXSceneStorageManager>(TempPath() + "/remote/");
        mRemote = std::make_unique<cTestRackSceneManager>("Remote Scene Manager", &mHost, mRemoteStore.get());
        Pump();
    }
    // The four upload stages of a scene with a body of `length` bytes.
    void Upload(UWORD scene, const std::string& name, ULONG length, UBYTE seed)
    {
        SendToManager(M_SCENE_UPLOAD_START, Word(scene));
        cSceneHeader header;
        header.SetName(name);
        // The header says whether a body follows, so a length of 0 must go with false here.
        header.mHasData = length > 0;
        cQZNetMessage message;
        header.CreateQZNetMessage(message);
        SendToManager(M_SCENE_UPLOAD, cProbeNetObject::Bytes(message));
        cStageBoxSceneSafesOrRecallFilter filter;
        // One flag set among many, so that a test can tell that the filter stage arrived and was
        // kept rather than left at its defaults.
        filter.mDCA[3].mFlag[sDCASceneSafeRecallFilter::eMute] = true;
        int position = 0;
        // The message still holds the header. It is emptied, and the position starts at 0, so that
        // the filter stage carries the filter alone.
        message.SetLength(0);
        filter.AddSceneSafesOrRecallFilterToQZNetMessage(message, position);
        SendToManager(M_SCENE_UPLOAD, cProbeNetObject::Bytes(message));
        cSceneData body;
        body.SetLength(length);
        // The bytes count up from the seed and wrap at 256, so a lost or shifted piece shows in
        // the last byte.
        for (ULONG i = 0; i < length; ++i)
            body.GetData()[i] = static_cast<UBYTE>(seed + i);
        body.CreateLengthMessage(message);
        SendToManager(M_SCENE_UPLOAD, cProbeNetObject::Bytes(message));
        ULONG out = 0;
        // CreateQZNetMessage moves `out` on by the piece it wrote, which is what ends the loop.
        // With a length of 0 no piece is sent, and the upload is complete after the length stage.
        while (out < length) {
            body.CreateQZNetMessage(message, out);
            SendToManager(M_SCENE_UPLOAD, cProbeNetObject::Bytes(message));
        }
    }

    // The remote holds a plain pointer to this store. Members are destroyed in reverse order, so
    // the store must stay declared before the remote to outlive it.
    std::unique_ptr<cKRXSceneStorageManager> mRemoteStore;
    std::unique_ptr<cTestRackSceneManager> mRemote;
};

TEST_F(StageBoxSceneTransferTest, UploadsOfEveryShapeAreSaved)
{
    // No body at all, then two long bodies one byte apart, so that a mistake in how the last piece
    // is cut would show.
    for (ULONG length : {0UL, 35000UL, 35001UL}) {
        SCOPED_TRACE(length);
        Upload(7, "Uploaded", length, 3);
        // One reply for the whole upload: the stages in between are not answered, and a sender
        // must not wait for a reply after each.
        EXPECT_EQ(Replies(), std::vector<UWORD>{M_REPLY_OK});
        EXPECT_FALSE(mManager->IsReceiving());
        cStageBoxScene stored;
        ASSERT_TRUE(mStore->LoadScene(7, stored));
        EXPECT_EQ(stored.mHeader.mName, "Uploaded");
        EXPECT_TRUE(stored.mFilter.mDCA[3].mFlag[sDCASceneSafeRecallFilter::eMute]);
        ASSERT_EQ(stored.mData.GetLength(), length);
        if (length) {
            // For 35000 bytes the last one is 3 + 34999 = 35002, which is 186 as a byte; for 35001
            // it is 187.
            EXPECT_EQ(stored.mData.GetData()[length - 1], static_cast<UBYTE>(3 + length - 1));
        }
    }
}

TEST_F(StageBoxSceneTransferTest, OversizedOrOverlongUploadsAreRefusedAndReset)
{
    // A length past the buffer: refused at once.
    SendToManager(M_SCENE_UPLOAD_START, Word(7));
    cQZNetMessage message;
    cSceneHeader().CreateQZNetMessage(message);
    SendToManager(M_SCENE_UPLOAD, cProbeNetObject::Bytes(message));
    // A filter stage of zero bytes. It has to be sent, since without it the next message would be
    // taken as the filter and not as the length.
    SendToManager(M_SCENE_UPLOAD, tBytes(3302, 0));
    ExpectError("Scene exceeds maximum size, mSceneSceneNumber = 7, Size: 300001");
    // The length is four bytes, highest first: 0x000493E1 is 300001, the size named in the
    // expected error.
    SendToManager(M_SCENE_UPLOAD, {0x00, 0x04, 0x93, 0xE1});
    EXPECT_EQ(Replies(), std::vector<UWORD>{M_REPLY_FAIL});
    EXPECT_FALSE(mManager->IsReceiving());
    ExpectError("Scene upload stage without an upload in progress");
    // The refusal ended the upload, so a sender that carries on gets a failure for its next stage
    // and has to begin again with M_SCENE_UPLOAD_START.
    SendToManager(M_SCENE_UPLOAD, tBytes(100, 1));
    EXPECT_EQ(Replies(), std::vector<UWORD>{M_REPLY_FAIL});

    // A piece past the announced length.
    SendToManager(M_SCENE_UPLOAD_START, Word(7));
    SendToManager(M_SCENE_UPLOAD, cProbeNetObject::Bytes(message));
    SendToManager(M_SCENE_UPLOAD, tBytes(3302, 0));
    SendToManager(M_SCENE_UPLOAD, {0, 0, 0, 10});
    ExpectError("Scene data piece past the announced length");
    // Eleven bytes against the ten announced. The whole upload fails; the first ten are not kept.
    SendToManager(M_SCENE_UPLOAD, tBytes(11, 1));
    EXPECT_EQ(Replies(), std::vector<UWORD>{M_REPLY_FAIL});
    EXPECT_FALSE(mManager->IsReceiving());
    // A scene reaches the store only when its upload is complete, so neither failed attempt leaves
    // a file behind.
    EXPECT_TRUE(SceneFile(7).isEmpty());
}

TEST_F(StageBoxSceneTransferTest, AnUploadIntoTheWorkingSceneReplacesIt)
{
    StatusObject("Channel Mapper", {1});
    Pump();
    // Storing makes scene 2 the working scene, which is what sets this upload apart from one into
    // any other scene.
    SendToManager(M_SCENE_STORE, Word(2));
    SendToManager(M_SCENE_REMOVE_OBJECTS, {0, 2, 'X', 0}); // nothing removed
    // Takes the replies to the messages so far, so that the check after the upload sees only the
    // upload's own.
    Replies();
    Upload(2, "Replaced", 40, 9);
    EXPECT_EQ(Replies(), std::vector<UWORD>{M_REPLY_OK});
    EXPECT_EQ(mManager->GetWorkingSceneNumber(), 2);
    // The upload replaces the working copy in memory as well as the stored scene, so the two agree
    // and nothing is left to save.
    EXPECT_FALSE(mManager->IsDirty());
    const cStageBoxScene& working = mManager->GetWorkingScene();
    EXPECT_EQ(working.mHeader.mName, "Replaced");
    ASSERT_EQ(working.mData.GetLength(), 40u);
    EXPECT_EQ(working.mData.GetData()[0], 9);
    EXPECT_TRUE(working.mFilter.mDCA[3].mFlag[sDCASceneSafeRecallFilter::eMute]);
}

TEST_F(StageBoxSceneTransferTest, ASilentUploaderIsGivenUpAfterTheTimeOut)
{
    SendToManager(M_SCENE_UPLOAD_START, Word(7));
    ASSERT_TRUE(mManager->IsReceiving());
    // Stops one tick short of the limit; the single tick further down then shows that the upload
    // is dropped exactly at kTransferTimeoutTicks.
    Tick(cSceneManager::kTransferTimeoutTicks - 1);
    EXPECT_TRUE(mManager->IsReceiving());
    ExpectError("scene transfer timed out");
    Tick();
    EXPECT_FALSE(mManager->IsReceiving());
}

TEST_F(StageBoxSceneTransferTest, TheLoopbackTestCopiesScene1IntoScene502)
{
    StatusObject("Channel Mapper", {1, 2, 3, 4});
    Pump();
    SendToManager(M_SCENE_STORE, Word(0));
    Replies();
    SendToManager(M_SCENE_LOOPBACK_TEST);
    // Two missing files would also compare equal, so scene 0 must be shown to exist before the
    // comparison means anything.
    ASSERT_FALSE(SceneFile(0).isEmpty());
    EXPECT_EQ(SceneFile(SceneNumbers::kLoopbackTest), SceneFile(0));
    EXPECT_FALSE(mManager->IsReceiving());
}

TEST_F(StageBoxSceneTransferTest, AMasterSendsEveryScenePieceByPieceAndThenFollowsChanges)
{
    StatusObject("Channel Mapper", {1, 2, 3, 4});
    Pump();
    SendToManager(M_SCENE_STORE, Word(0));
    // The first and the last scene number, so the synchronisation is checked at both ends of its
    // range.
    SendToManager(M_SCENE_STORE, Word(499));
    MakeRemote();
    // True makes this side the master, which sends its scenes; false makes it the slave, which
    // fetches them.
    mManager->SetRemoteSceneManager("Remote Scene Manager", true);
    Pump();
    EXPECT_TRUE(mManager->IsRemoteLinked());
    EXPECT_EQ(mManager->GetSyncQueueSize(), 0u);
    EXPECT_EQ(mManager->GetState(), cSceneManager::IDLE);
    EXPECT_EQ(QFile(mRemoteStore->FileName(0)).size(), SceneFile(0).size());
    QFile remoteFile(mRemoteStore->FileName(499));
    ASSERT_TRUE(remoteFile.open(QIODevice::ReadOnly));
    EXPECT_EQ(remoteFile.readAll(), SceneFile(499));
    // Only two scenes were stored here, yet the remote ends with 500 files: scenes without data
    // are sent too.
    EXPECT_EQ(QDir(mRemoteStore->GetFolder()).entryList(QDir::Files).size(), 500);

    // A rename here is sent there.
    SendToManager(M_SCENE_SET_NAME, {0, 0, 'I', 'n', 't', 'r', 'o', 0});
    cSceneHeader header;
    mRemoteStore->LoadSceneHeader(0, header);
    EXPECT_EQ(header.mName, "Intro");
}

TEST_F(StageBoxSceneTransferTest, ARemoteHeaderChangeOfTheSceneAboutToBeSentIsNotFetchedToo)
{
    MakeRemote();
    mManager->SetRemoteSceneManager("Remote Scene Manager", true);
    Pump();
    ASSERT_TRUE(mManager->IsRemoteLinked());
    ASSERT_EQ(mManager->GetSyncQueueSize(), 0u);

    // A store waits on an object that has not answered yet.
    cProbeNetObject* silent = Probe("FX Send Mixer", 0);
    // The probe does not answer the status request, which holds the manager in GETTING_STATUS and
    // keeps the queue from being worked through.
    SendToManager(M_SCENE_STORE, Word(2));
    ASSERT_EQ(mManager->GetState(), cSceneManager::GETTING_STATUS);
    // Meanwhile scene 5 is locked here: it waits to be sent.
    ExpectError("Checking Sync Q from non idle state");
    SendToManager(M_SCENE_SET_LOCKED, {0, 5, 1});
    ASSERT_EQ(mManager->GetSyncQueueSize(), 1u);

    // The remote's header change of that same scene is not queued behind it;
    // another scene's is.
    mClient->Send(0, mManager->GetHandle(), M_SCENE_HEADER_CHANGED, Word(5));
    Pump();
    EXPECT_EQ(mManager->GetSyncQueueSize(), 1u);
    mClient->Send(0, mManager->GetHandle(), M_SCENE_HEADER_CHANGED, Word(6));
    Pump();
    EXPECT_EQ(mManager->GetSyncQueueSize(), 2u);

    // Once the store ends the queue is worked through: scene 5 reaches the remote locked.
    silent->Send(0, mManager->GetHandle(), M_REPLY_OK, {7});
    Pump();
    EXPECT_EQ(mManager->GetSyncQueueSize(), 0u);
    EXPECT_EQ(mManager->GetState(), cSceneManager::IDLE);
    cSceneHeader header;
    mRemoteStore->LoadSceneHeader(5, header);
    EXPECT_TRUE(header.mLocked);
}

TEST_F(StageBoxSceneTransferTest, ASlaveFetchesEveryScene)
{
    MakeRemote();
    StatusObject("Channel Mapper", {9});
    Pump();
    // Stored by the remote alone, so scene 3 can reach the local store only by being fetched.
    mRemote->AddAllObjectsToScene(3);
    Pump();
    mManager->SetRemoteSceneManager("Remote Scene Manager", false);
    Pump();
    EXPECT_EQ(mManager->GetState(), cSceneManager::IDLE);
    EXPECT_EQ(mManager->GetSyncQueueSize(), 0u);
    cStageBoxScene fetched;
    ASSERT_TRUE(mStore->LoadScene(3, fetched));
    EXPECT_EQ(fetched.mHeader.mName, "Scene 4");
    // 15 is "Channel Mapper" with its closing zero and 1 is the status byte 9; with two further
    // bytes that makes 18.
    EXPECT_EQ(fetched.mData.GetLength(), 2u + 15u + 1u);
    // A scene the remote does not hold arrives empty.
    ASSERT_TRUE(mStore->LoadScene(4, fetched));
    EXPECT_EQ(fetched.mData.GetLength(), 0u);

    // Clearing the remote returns the manager to idle.
    mManager->SetRemoteSceneManager(nullptr, false);
    EXPECT_EQ(mManager->GetState(), cSceneManager::IDLE_REMOTE_CLEARED);
    EXPECT_FALSE(mManager->IsRemoteLinked());
}

// The remote's answers carry no scene number: the manager matches each by
// its own state, so a unit gets the next scene only once the last one's
// answer is whole, in both directions; a remote that is slow to answer holds
// the next request back, whatever the link's delay.
TEST_F(StageBoxSceneTransferTest, EachSceneIsAskedForOrSentOnlyOnceTheLastOneIsAnswered)
{
    // The scene requests and stages a remote got, in order (the link made to
    // follow its header changes apart).
    auto methods = [](const cProbeNetObject* remote) {
        std::vector<UWORD> received;
        for (const cQZNetMessage& m : remote->Received())
            if (m.mMethod == M_SCENE_DOWNLOAD || m.mMethod == M_SCENE_UPLOAD_START || m.mMethod == M_SCENE_UPLOAD)
                received.push_back(m.mMethod);
        return received;
    };
    // The first word of M_SCENE_DOWNLOAD and M_SCENE_UPLOAD_START is the scene number, so this
    // gives the order in which scenes were asked for or begun.
    auto firstWords = [](const cProbeNetObject* remote, UWORD method) {
        std::vector<UWORD> scenes;
        for (const cQZNetMessage& m : remote->ReceivedWithMethod(method))
            scenes.push_back(m.GetDataBufferUWORD(0));
        return scenes;
    };
    {
        SCOPED_TRACE("sending");
        cProbeNetObject* remote = Probe("Slow Unit", 8);
        mManager->SetRemoteSceneManager("Slow Unit", true);
        Pump();
        // The start, then header, filter and length. The scene is empty, so no data piece follows.
        const std::vector<UWORD> oneScene = {M_SCENE_UPLOAD_START, M_SCENE_UPLOAD, M_SCENE_UPLOAD, M_SCENE_UPLOAD};
        EXPECT_EQ(methods(remote), oneScene);
        // Time alone must not release the next scene; only the reply below does.
        Tick(10);
        EXPECT_EQ(methods(remote), oneScene);
        remote->Send(0, mManager->GetHandle(), M_REPLY_OK);
        Pump();
        std::vector<UWORD> twoScenes = oneScene;
        twoScenes.insert(twoScenes.end(), oneScene.begin(), oneScene.end());
        EXPECT_EQ(methods(remote), twoScenes);
        EXPECT_EQ(firstWords(remote, M_SCENE_UPLOAD_START), (std::vector<UWORD>{0, 1}));
        // Of the 500 scenes, 0 has been answered and 1 has been taken off the queue to be sent,
        // which leaves 498.
        EXPECT_EQ(mManager->GetSyncQueueSize(), 498u);
        // Clearing is accepted in the middle of a transfer, and the next block relies on it:
        // naming another remote while synchronising would be refused.
        mManager->SetRemoteSceneManager(nullptr, false);
    }
    {
        SCOPED_TRACE("fetching");
        cProbeNetObject* remote = Probe("Slow Rack", 8);
        mManager->SetRemoteSceneManager("Slow Rack", false);
        Pump();
        EXPECT_EQ(firstWords(remote, M_SCENE_DOWNLOAD), std::vector<UWORD>{0});
        // Scene 0 answered stage by stage, an empty scene: header, filters, length.
        cSceneHeader header;
        header.SetName("Far Away");
        cQZNetMessage message;
        header.CreateQZNetMessage(message);
        remote->Send(0, mManager->GetHandle(), M_REPLY_OK, cProbeNetObject::Bytes(message));
        cStageBoxSceneSafesOrRecallFilter filter;
        int position = 0;
        message.SetLength(0);
        filter.AddSceneSafesOrRecallFilterToQZNetMessage(message, position);
        remote->Send(0, mManager->GetHandle(), M_REPLY_OK, cProbeNetObject::Bytes(message));
        Pump();
        // Two of the three answers are in, but the scene is not whole until its length is known,
        // so scene 1 is not asked for yet.
        EXPECT_EQ(firstWords(remote, M_SCENE_DOWNLOAD), std::vector<UWORD>{0});
        cSceneData body;
        body.SetLength(0);
        body.CreateLengthMessage(message);
        remote->Send(0, mManager->GetHandle(), M_REPLY_OK, cProbeNetObject::Bytes(message));
        Pump();
        EXPECT_EQ(firstWords(remote, M_SCENE_DOWNLOAD), (std::vector<UWORD>{0, 1}));
        EXPECT_EQ(methods(remote), (std::vector<UWORD>{M_SCENE_DOWNLOAD, M_SCENE_DOWNLOAD}));
        cStageBoxScene fetched;
        ASSERT_TRUE(mStore->LoadScene(0, fetched));
        EXPECT_EQ(fetched.mHeader.mName, "Far Away");
        // One more than at the same point when sending: here scene 1 has been asked for but not
        // answered.
        EXPECT_EQ(mManager->GetSyncQueueSize(), 499u);
        mManager->SetRemoteSceneManager(nullptr, false);
    }
}

TEST_F(StageBoxSceneTransferTest, ARemoteThatFallsSilentEndsTheSynchronisation)
{
    cProbeNetObject* silent = Probe("Silent Unit", 8);
    mManager->SetRemoteSceneManager("Silent Unit", true);
    Pump();
    // This is the state that appears as 5 in both errors expected below.
    EXPECT_EQ(mManager->GetState(), cSceneManager::SYNCING);
    EXPECT_EQ(silent->ReceivedWithMethod(M_SCENE_UPLOAD_START).size(), 1u);
    EXPECT_EQ(silent->ReceivedWithMethod(M_SCENE_UPLOAD).size(), 3u); // header, filter, length 0
    // Setting a remote while synchronising is refused.
    ExpectError("StageBox Scene Manager - Not Idle 5");
    mManager->SetRemoteSceneManager("Other Unit", true);
    ExpectError("scene transfer timed out in state 5");
    Tick(cSceneManager::kTransferTimeoutTicks);
    EXPECT_EQ(mManager->GetState(), cSceneManager::IDLE);
    // One timeout gives up all the scenes still queued, so a dead remote does not cost a full wait
    // for each of them.
    EXPECT_EQ(mManager->GetSyncQueueSize(), 0u);
    // Still linked: a later header change is sent again.
    silent->ClearReceived();
    SendToManager(M_SCENE_SET_LOCKED, {0, 1, 1});
    EXPECT_EQ(silent->ReceivedWithMethod(M_SCENE_UPLOAD_START).size(), 1u);
}

} // namespace
