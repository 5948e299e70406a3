// The holder's user, preference and notice objects: made once the mix rack
// has answered, linked to their peers, and the notices of the managers going
// through the holder's proxy.
#include "KRX/KRXCommon/Surface/Discovery.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/NotificationPopupProxy.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/NotificationWidgetState.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/PreferencesManagerClient.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/SurfaceDiscovery.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIUserProfileManager.h"

#include "HolderPeersStandIn.h"
#include "support/NetObjectFixture.h"

#include <memory>
#include <vector>

namespace {

class HolderUserManagersTest : public cNetObjectFixture
{
protected:
    void SetUp() override
    {
        cNetObjectFixture::SetUp();
        mPeers = std::make_unique<sHolderPeersStandIn>();
    }
    void DestroyObjects() override
    {
        cUIManagerHolder::DeleteInstance();
        mPeers.reset();
        cDiscovery::DeleteInstance();
        cSurfaceDiscovery::DeleteInstance();
        cNetObjectFixture::DestroyObjects();
    }
    std::unique_ptr<sHolderPeersStandIn> mPeers;
};

TEST_F(HolderUserManagersTest, TheSecondStageMakesTheUserAndPreferenceObjects)
{
    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    EXPECT_NE(holder->GetNotificationWidgetState(), nullptr);
    EXPECT_EQ(holder->GetUIUserProfileManager(), nullptr);
    EXPECT_EQ(holder->GetPreferencesManagerClient(), nullptr);
    EXPECT_EQ(holder->GetNotificationPopupProxy(), nullptr);

    holder->InitialEnquiryComplete();
    LinkAll();
    ASSERT_NE(holder->GetUIUserProfileManager(), nullptr);
    ASSERT_NE(holder->GetPreferencesManagerClient(), nullptr);
    ASSERT_NE(holder->GetNotificationPopupProxy(), nullptr);
    // Linked: the preferences and profiles of the peers arrived.
    EXPECT_FALSE(holder->GetPreferencesManagerClient()->GetSceneAutoIncrement());
    EXPECT_TRUE(holder->GetUIUserProfileManager()->CurrentUserNeedsLogin());

    // Both managers' notices reach the holder's proxy.
    std::vector<QString> notices;
    QObject::connect(holder->GetNotificationPopupProxy(), &cNotificationPopupProxy::NewTimedPopup,
                     [&](const QString& text, int, int) { notices.push_back(text); });
    mPeers->mManagerPeers.mUserIdentification.SetParameter(0x100D, {1}, true);
    mPeers->mManagerPeers.mPreferences.SetParameter(0x1012, {1}, true);
    Pump();
    EXPECT_EQ(notices, (std::vector<QString>{"Control Disabled",
                                             "Current user does not have permission to use these controls"}));
}

} // namespace
