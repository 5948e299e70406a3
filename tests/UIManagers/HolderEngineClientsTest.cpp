// The holder makes the scene, show and library clients once the mix rack has
// answered, each linked to its peer on the surface, and deletes them with itself.
#include "KRX/KRXCommon/TouchScreen/UIManagers/LibraryManagerClient.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/NotificationPopupProxy.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/PreferencesManagerClient.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/SceneUpdateKeyServices.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIUserProfileManager.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/SceneManagerIntermediateClient.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/ShowManagerClient.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "KRX/Surface/Core/Settings/QuickNameManager.h"
#include "UIManagers/CompleteHolderFixture.h"
#include "support/ProbeNetObject.h"
#include "support/QZTestFixture.h"

#include <functional>
#include <memory>

namespace {

class HolderEngineClientsTest : public cCompleteHolderFixture
{
protected:
    void DestroyObjects() override
    {
        // The holder is deleted before the sender and the peers its objects are linked to. The
        // first test has already deleted it by this point, so the call must also work without an
        // instance.
        cUIManagerHolder::DeleteInstance();
        mSender.reset();
        cCompleteHolderFixture::DestroyObjects();
    }
    void Send(cNetObject* to, UWORD method, const std::vector<UBYTE>& data)
    {
        // Made on first use and then kept, so tests that send nothing register no extra object.
        if (!mSender)
            mSender = std::make_unique<cProbeNetObject>("Holder Clients Test Sender");
        mSender->Send(LOCAL_CONNECTION, to->GetHandle(), method, data);
        Pump();
    }

    std::unique_ptr<cProbeNetObject> mSender;
};

TEST_F(HolderEngineClientsTest, ClientsAreMadeOnceTheRackHasAnsweredAndFindTheirPeers)
{
    // The real quick name manager comes before the peers, which are told through their second
    // argument that it is in use.
    mQuickNames = std::make_unique<cQuickNameManager>();
    mPeers = std::make_unique<sHolderPeersStandIn>(std::vector<int>{12, 12, 12},
                                                   cTouchScreenPeersStandIn::kRealQuickNameManager);
    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    EXPECT_EQ(holder->GetSceneManagerIntermediateClient(), nullptr);
    EXPECT_EQ(holder->GetShowManagerClient(), nullptr);
    EXPECT_EQ(holder->GetLibraryManagerClient(), nullptr);
    // Starts the second stage. Until this call the three getters return null, so code that uses
    // the clients must allow for that.
    holder->InitialEnquiryComplete();
    ASSERT_NE(holder->GetSceneManagerIntermediateClient(), nullptr);
    ASSERT_NE(holder->GetShowManagerClient(), nullptr);
    ASSERT_NE(holder->GetLibraryManagerClient(), nullptr);
    LinkAll();
    Pump();
    EXPECT_TRUE(holder->GetSceneManagerIntermediateClient()->IsIntermediaryFound());
    EXPECT_TRUE(holder->GetShowManagerClient()->IsManagerFound());
    EXPECT_TRUE(holder->GetLibraryManagerClient()->IsManagerFound());
    // Exactly one message each: a client puts its opening request to its peer once, after linking,
    // and does not repeat it.
    EXPECT_EQ(mPeers->mEngineClientPeers.mIntermediary->ReceivedWithMethod(268).size(), 1u);
    EXPECT_EQ(mPeers->mEngineClientPeers.mShows->ReceivedWithMethod(256).size(), 1u);
    EXPECT_EQ(mPeers->mEngineClientPeers.mLibraries->ReceivedWithMethod(0x100).size(), 1u);

    // Deleting the holder unregisters every client.
    cUIManagerHolder::DeleteInstance();
    // Lets the messages caused by the deletion arrive before the peer's inform lists are read.
    Pump();
    for (UWORD method = 0x1000; method < 0x1009; ++method)
        EXPECT_EQ(mPeers->mEngineClientPeers.mShows->GetNumberOfInformListItems(method), 0);
}

TEST_F(HolderEngineClientsTest, SceneUpdateKeyAsksThePreferenceThenTheUserAndNoticesGoThroughTheProxy)
{
    cUIManagerHolder* holder = MakeCompleteHolder();
    cSceneManagerIntermediateClient* scenes = holder->GetSceneManagerIntermediateClient();
    ASSERT_NE(scenes, nullptr);
    QStringList notices;
    QObject::connect(holder->GetNotificationPopupProxy(), &cNotificationPopupProxy::NewTimedPopup,
                     [&](const QString& text, int msec, int id) {
                         notices << QString("%1 %2 %3").arg(text).arg(msec).arg(id);
                     });
    // Found as a QObject child of the holder, so this depends on the services staying parented
    // somewhere below it.
    auto* services = holder->findChild<cHolderSceneUpdateKeyServices*>();
    ASSERT_NE(services, nullptr);
    int toggles = 0;
    // A counter takes the place of the real pull-out, so a step can tell whether the key got
    // through.
    services->SetSceneUpdatePullOutToggle([&] { ++toggles; });

    cUserProfile noStore;
    noStore.SetName("Guest");
    noStore.SetActive(true);
    // Must equal the value passed to LoginUser further down, or the login step fails.
    noStore.SetPasswordHash(1234);
    noStore.SetPermission(false, eUP_SceneStore);
    holder->GetUIUserProfileManager()->SetUserProfile(1, noStore);

    struct sStep {
        const char* what;
        // Returns void, which ASSERT macros need. A failed ASSERT inside leaves only this
        // function, and the step's remaining checks still run.
        std::function<void()> change;
        QStringList notices;
        int toggles;
    };
    cPreferencesManagerClient* preferences = holder->GetPreferencesManagerClient();
    // The steps build on each other, so their order matters. In the third step both obstacles
    // apply and the notice is still the one for disabled controls, which shows that the preference
    // is asked before the user's permission. Enabling the controls in the fourth step then brings
    // out the permission notice.
    const sStep steps[] = {
        {"nobody logged in, controls enabled", [] {}, {}, 1},
        {"controls disabled by the scene preference",
         [&] { Send(preferences, cPreferencesManagerClient::eSceneDisableSurfaceControls, {1}); },
         {"Control Disabled 2000 0"}, 0},
        {"a user who may not store scenes, controls disabled",
         [&] { ASSERT_TRUE(holder->GetUIUserProfileManager()->LoginUser(1, 1234, nullptr)); },
         {"Control Disabled 2000 0"}, 0},
        {"a user who may not store scenes, controls enabled",
         [&] { Send(preferences, cPreferencesManagerClient::eSceneDisableSurfaceControls, {0}); },
         {"Current user does not have permission to use these controls 2500 1"}, 0},
    };
    for (const sStep& step : steps) {
        SCOPED_TRACE(step.what);
        step.change();
        // Cleared after the change, since the login or the preference may raise notices of its
        // own; only those caused by the key count.
        notices.clear();
        toggles = 0;
        Send(scenes, 4111, {1});
        EXPECT_EQ(notices, step.notices);
        EXPECT_EQ(toggles, step.toggles);
    }

    // The client's own notices reach every screen through the proxy.
    notices.clear();
    // The data bytes 0 and 9 name scene index 9, which the notice counts from one as Scene 10.
    // Only the start of the text is checked.
    Send(scenes, 4101, {0, 9});
    ASSERT_EQ(notices.size(), 1);
    EXPECT_TRUE(notices[0].startsWith("Scene 10 stored "));
}

} // namespace
