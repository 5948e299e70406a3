// The holder makes the scene, show and library clients once the mix rack has
// answered, each linked to its peer on the surface, and deletes them with itself.
#include "KRX/KRXCommon/TouchScreen/UIManagers/LibraryManagerClient.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/SceneManagerIntermediateClient.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/ShowManagerClient.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "KRX/Surface/Core/Settings/QuickNameManager.h"
#include "UIManagers/HolderPeersStandIn.h"
#include "support/QZTestFixture.h"

#include <memory>

namespace {

class HolderEngineClientsTest : public cQZNetTest
{
protected:
    void DestroyObjects() override
    {
        cUIManagerHolder::DeleteInstance();
        mPeers.reset();
        mQuickNames.reset();
    }

    std::unique_ptr<sHolderPeersStandIn> mPeers;
    std::unique_ptr<cQuickNameManager> mQuickNames;
};

TEST_F(HolderEngineClientsTest, ClientsAreMadeOnceTheRackHasAnsweredAndFindTheirPeers)
{
    mQuickNames = std::make_unique<cQuickNameManager>();
    mPeers = std::make_unique<sHolderPeersStandIn>(std::vector<int>{12, 12, 12},
                                                   cTouchScreenPeersStandIn::kRealQuickNameManager);
    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    EXPECT_EQ(holder->GetSceneManagerIntermediateClient(), nullptr);
    EXPECT_EQ(holder->GetShowManagerClient(), nullptr);
    EXPECT_EQ(holder->GetLibraryManagerClient(), nullptr);
    holder->InitialEnquiryComplete();
    ASSERT_NE(holder->GetSceneManagerIntermediateClient(), nullptr);
    ASSERT_NE(holder->GetShowManagerClient(), nullptr);
    ASSERT_NE(holder->GetLibraryManagerClient(), nullptr);
    LinkAll();
    Pump();
    EXPECT_TRUE(holder->GetSceneManagerIntermediateClient()->IsIntermediaryFound());
    EXPECT_TRUE(holder->GetShowManagerClient()->IsManagerFound());
    EXPECT_TRUE(holder->GetLibraryManagerClient()->IsManagerFound());
    EXPECT_EQ(mPeers->mEngineClientPeers.mIntermediary->ReceivedWithMethod(268).size(), 1u);
    EXPECT_EQ(mPeers->mEngineClientPeers.mShows->ReceivedWithMethod(256).size(), 1u);
    EXPECT_EQ(mPeers->mEngineClientPeers.mLibraries->ReceivedWithMethod(0x100).size(), 1u);

    // Deleting the holder unregisters every client.
    cUIManagerHolder::DeleteInstance();
    Pump();
    for (UWORD method = 0x1000; method < 0x1009; ++method)
        EXPECT_EQ(mPeers->mEngineClientPeers.mShows->GetNumberOfInformListItems(method), 0);
}

} // namespace
