// Scenes through the mixers: the rack scene manager stores and recalls the
// "Input Mixer" and "DCA Levels and Mutes", and the recall filter it hands
// over is the one the mixers read.
#include "KRX/StageBox/Core/Mixers/DCALevelsAndMutes.h"
#include "KRX/StageBox/Core/Mixers/InputMixer.h"

#include "MixerTestSupport.h"
#include "SceneTestSupport.h"

namespace {

class MixerSceneTest : public cMixerTest
{
protected:
    void SetUp() override
    {
        cMixerTest::SetUp();
        AllowError("Object could not be found - ");
        Build();
        mHost.mMixer = mConfiguration;
        // The audio core's part: the merged flags become the filter the mixers read.
        mHost.mAppliers.push_back([this](const cStageBoxSceneSafesOrRecallFilter& merged) { mRecall = merged; });
        mStore = std::make_unique<cKRXSceneStorageManager>(cKRXSceneStorageManager::eStageBoxScenes);
        mManager = std::make_unique<cTestRackSceneManager>("StageBox Scene Manager", &mHost, mStore.get());
        mClient = Probe("Scene Client", 0);
        Pump();
    }
    void DestroyObjects() override
    {
        mManager.reset();
        cMixerTest::DestroyObjects();
    }
    void TearDown() override
    {
        cMixerTest::TearDown();
        mStore.reset();
    }
    void ToManager(UWORD method, const tBytes& data)
    {
        mClient->Send(0, mManager->GetHandle(), method, data);
        Pump();
    }
    void SetSceneFilter(UWORD scene, const cStageBoxSceneSafesOrRecallFilter& filter)
    {
        cQZNetMessage message;
        message.SetLength(2 + cStageBoxSceneSafesOrRecallFilter::kMessageLength);
        message.SetDataBufferUWORD(scene, 0);
        int position = 2;
        filter.AddSceneSafesOrRecallFilterToQZNetMessage(message, position);
        ToManager(M_SCENE_SET_RECALL_FILTERS, cProbeNetObject::Bytes(message));
    }

    cTestSceneHost mHost;
    std::unique_ptr<cKRXSceneStorageManager> mStore;
    std::unique_ptr<cTestRackSceneManager> mManager;
    cProbeNetObject* mClient = nullptr;
};

TEST_F(MixerSceneTest, InputMixerMutesTravelThroughAStoredSceneUnlessFiltered)
{
    mMixer->SetMainMute(3, true);
    mMixer->SetMainMute(4, true);
    ToManager(M_SCENE_STORE, Word(0));
    ASSERT_EQ(mClient->ReceivedWithMethod(M_REPLY_OK).size(), 1u);
    sSceneRecord record;
    ASSERT_TRUE(mManager->GetWorkingScene().mData.FindRecord("Input Mixer", record));
    ASSERT_TRUE(mManager->GetWorkingScene().mData.FindRecord("DCA Levels and Mutes", record));

    mMixer->SetMainMute(3, false);
    mMixer->SetMainMute(4, false);
    ToManager(M_SCENE_RECALL, Word(0));
    EXPECT_TRUE(mMixer->GetInputMute(3));
    EXPECT_TRUE(mMixer->GetInputMute(4));

    // The scene's own filter protects input 4's mute.
    cStageBoxSceneSafesOrRecallFilter filter;
    filter.SetInputFlag(4, cStageBoxSceneSafesOrRecallFilter::eInputMute, true);
    SetSceneFilter(0, filter);
    mMixer->SetMainMute(3, false);
    mMixer->SetMainMute(4, false);
    ToManager(M_SCENE_RECALL, Word(0));
    EXPECT_TRUE(mMixer->GetInputMute(3));
    EXPECT_FALSE(mMixer->GetInputMute(4));
    EXPECT_EQ(mRecall.InputRecord(4)[cStageBoxSceneSafesOrRecallFilter::eInputMute], 1);

    // Undo brings back the state stored before that recall.
    ToManager(M_SCENE_UNDO, {});
    EXPECT_FALSE(mMixer->GetInputMute(3));
    EXPECT_FALSE(mMixer->GetInputMute(4));
}

} // namespace
