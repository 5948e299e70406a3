// The holder's user, preference and notice objects and its copies of the
// surface's settings: made once the mix rack has answered, linked to their
// peers, and the notices of the managers going through the holder's proxy.
#include "KRX/KRXCommon/Surface/Discovery.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/CustomMeteringManagerClient.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/NotificationPopupProxy.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/NotificationWidgetState.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/PreferencesManagerClient.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/SurfaceDiscovery.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UICustomRotaryManager.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UISoftControlManager.h"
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
        // Teardown runs from the user to the used: the holder, then the peers it linked to, then
        // both discovery singletons, and the base fixture last.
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
    // The widget state already exists in the first stage, unlike the three objects checked after
    // it.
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
    // Set after linking and with true as the last argument, so the change goes out to the linked
    // manager; the presets made before linking pass false.
    mPeers->mManagerPeers.mUserIdentification.SetParameter(0x100D, {1}, true);
    mPeers->mManagerPeers.mPreferences.SetParameter(0x1012, {1}, true);
    Pump();
    // Comparing vectors checks the order as well as the texts, and also that neither notice
    // arrives twice.
    EXPECT_EQ(notices, (std::vector<QString>{"Control Disabled",
                                             "Current user does not have permission to use these controls"}));
}

TEST_F(HolderUserManagersTest, SecondStageMakesAndLinksTheSurfaceSettingsCopies)
{
    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    EXPECT_EQ(holder->GetUISoftControlManager(), nullptr);
    EXPECT_EQ(holder->GetUICustomRotaryManager(), nullptr);
    EXPECT_EQ(holder->GetCustomMeteringManagerClient(), nullptr);
    cSurfaceSettingsPeersStandIn& surface = mPeers->mManagerPeers.mSurfaceSettingsPeers;
    // Both presets must be in place before the second stage links, since linking is what fetches
    // them. The first byte, 3, comes back below as the rotary's mode.
    surface.BankSwitcher()->SetParameter(0x100F, {3, 0, 0, 5}, false);
    // Parameter 0x1002 fills custom metering 2, and its last two bytes, 2 and 6, come back as the
    // strip type and number of the key.
    surface.mCustomMetering.SetParameter(0x1002, {1, 1, 2, 6}, false);

    holder->InitialEnquiryComplete();
    LinkAll();
    cUISoftControlManager* keys = holder->GetUISoftControlManager();
    ASSERT_NE(keys, nullptr);
    EXPECT_STREQ(keys->GetObjectName(), "UI Surface Soft Control Manager");
    // The LED methods start right after the keys' own: 0x1000 plus 26 is 0x101A.
    EXPECT_EQ(keys->GetFirstLEDMethod(), 0x101A); // 26 keys
    ASSERT_NE(holder->GetUICustomRotaryManager(), nullptr);
    EXPECT_EQ(holder->GetUICustomRotaryManager()->GetCustomRotarySetting(eCustomRotary3).mMode, 3);
    cCustomMeteringManagerClient* meters = holder->GetCustomMeteringManagerClient();
    ASSERT_NE(meters, nullptr);
    EXPECT_TRUE(meters->IsManagerFound());
    // Fatal on purpose, because the next line indexes into the list and needs an entry to be
    // there.
    ASSERT_EQ(meters->GetCustomMetering(2).size(), 1);
    EXPECT_TRUE(meters->GetCustomMetering(2).at(0).at(0) == sChannelStripKey(eChannelStripType(2), 6));
}

} // namespace
