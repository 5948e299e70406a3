#include "KRX/KRXCommon/Surface/SceneManagement/StageBoxSceneManagerIntermediateData.h"

#include "SceneTestSupport.h"

#include <memory>
#include <string>
#include <vector>

namespace {
class cSceneProxyRoundTripOwner : public cSceneManagerIntermediateDataParent
{
public:
    void SceneHeaderChanged(eSceneDataTarget, UWORD s) override { mEvents.push_back("header " + std::to_string(s)); }
    void SceneRecalled(eSceneDataTarget, UWORD s) override { mEvents.push_back("recalled " + std::to_string(s)); }
    void SceneRecallFilterReceived(eSceneDataTarget, UWORD s) override { mEvents.push_back("filter " + std::to_string(s)); }
    void SceneStored(eSceneDataTarget, UWORD s) override { mEvents.push_back("stored " + std::to_string(s)); }
    void SceneReceived(eSceneDataTarget) override { mEvents.push_back("received"); }
    void GetSceneFailed(eSceneDataTarget) override { mEvents.push_back("getfailed"); }
    void SceneSet(eSceneDataTarget) override { mEvents.push_back("set"); }
    void SetSceneFailed(eSceneDataTarget) override { mEvents.push_back("setfailed"); }
    void LastRecalledSceneNumberChanged(eSceneDataTarget, UWORD s) override { mEvents.push_back("last " + std::to_string(s)); }
    void LastRecalledEmbeddedSceneNumberChanged(eSceneDataTarget, UWORD) override {}
    void GotAllHeaders(eSceneDataTarget) override { mEvents.push_back("all"); }
    void AddingObjectBusyStatusChanged(eSceneDataTarget, ULONG) override {}
    UWORD GetCurrentSceneNumber() override { return mCurrent; }

    bool Has(const std::string& event) const
    {
        for (const auto& e : mEvents)
            if (e == event)
                return true;
        return false;
    }
    UWORD mCurrent = 0xFFFF;
    std::vector<std::string> mEvents;
};
} // namespace

class SceneProxyRoundTripTest : public cSceneTest
{
protected:
    void SetUp() override
    {
        cSceneTest::SetUp();
        mProxy = std::make_unique<cStageBoxSceneManagerIntermediateData>(
            &mOwner, "StageBox Scene Manager Intermediate Data", "", "StageBox Scene Manager");
        LinkAll();
    }
    void DestroyObjects() override
    {
        mProxy.reset();
        cSceneTest::DestroyObjects();
    }
    // Ticks until the proxy waits for nothing, at most maxTicks.
    void Settle(int maxTicks = 600)
    {
        Pump();
        for (int i = 0; i < maxTicks && (mProxy->GetState() != cSceneManagerIntermediateData::STATE_IDLE ||
                                         mManager->GetState() != cSceneManager::IDLE);
             ++i)
            Tick();
    }

    cSceneProxyRoundTripOwner mOwner;
    std::unique_ptr<cStageBoxSceneManagerIntermediateData> mProxy;
};

TEST_F(SceneProxyRoundTripTest, StoreRenameFetchSendAndRecallThroughTheRacksManager)
{
    ASSERT_TRUE(mOwner.Has("all"));
    EXPECT_EQ(mProxy->GetState(), cSceneManagerIntermediateData::STATE_IDLE);
    cStatusObject* object = StatusObject("Digital Attenuator Input Channel 01", {1, 2, 3});
    (void)object;

    mProxy->SceneStoreAll(4);
    Settle();
    EXPECT_TRUE(mOwner.Has("stored 4"));
    EXPECT_TRUE(mProxy->GetSceneExistsWithData(4));

    mProxy->SetSceneName(4, QStringLiteral("Chorus"));
    Settle();
    EXPECT_EQ(mProxy->GetSceneName(4), QStringLiteral("Chorus"));
    EXPECT_EQ(mProxy->GetState(), cSceneManagerIntermediateData::STATE_IDLE);

    mOwner.mEvents.clear();
    mProxy->PostGetScene(4);
    Settle();
    ASSERT_EQ(mOwner.mEvents, std::vector<std::string>{"received"});
    cStageBoxScene fetched = mProxy->GetStageBoxScene();
    EXPECT_EQ(fetched.mHeader.mName, "Chorus");

    // Sent back as scene 9, recalled, and reported as the last recall.
    fetched.mHeader.SetName("Copy");
    mProxy->SetStageBoxScene(9, fetched);
    Settle();
    EXPECT_TRUE(mOwner.Has("set"));
    mProxy->Recall(9);
    Settle();
    EXPECT_TRUE(mOwner.Has("recalled 9"));
    EXPECT_TRUE(mOwner.Has("last 9"));
    EXPECT_EQ(mProxy->GetLastRecalledScene(), 9);
    EXPECT_EQ(mManager->GetLastRecalledScene(), 9);

    // A cross-fade edit on the current scene reaches the stored header.
    mOwner.mCurrent = 9;
    mClient->Send(0, mProxy->GetHandle(), cSceneManagerIntermediateData::P_CROSS_FADE_TIME, {0x03, 0x00});
    Pump();
    Tick(25);
    Settle();
    EXPECT_EQ(mProxy->GetCrossFadeTime(9), 0x0300);

    // Deleting the last recalled scene clears it on both sides.
    mProxy->DeleteScene(9);
    Settle();
    EXPECT_EQ(mManager->GetLastRecalledScene(), 0xFFFF);
    EXPECT_FALSE(mProxy->GetSceneExistsWithData(9));
    EXPECT_EQ(mProxy->GetState(), cSceneManagerIntermediateData::STATE_IDLE);
}
