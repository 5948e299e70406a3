// The touch screen's Setup key manager against a stand-in for the surface's
// switch manager: presses reach the forms only while no setup mode holds the
// key, a held key is turned straight back off, and one mode at a time.
#include "KRX/KRXCommon/TouchScreen/UIManagers/SurfaceDiscovery.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UISetupSwitchManager.h"
#include "QZNet/Core/QZNetMethods.h"
#include "support/ProbeNetObject.h"
#include "support/QZTestFixture.h"

#include <memory>
#include <vector>

namespace {

class UISetupSwitchManagerTest : public cQZNetTest
{
protected:
    void SetUp() override
    {
        cQZNetTest::SetUp();
        mSurface = std::make_unique<cProbeNetObject>("Surface Switch Manager", 1);
        mManager = std::make_unique<cUISetupSwitchManager>(cUISetupSwitchManager::kObjectName);
        QObject::connect(mManager.get(), &cSetupSwitchAccess::SetupSwitchState,
                         [this](bool active) { mShown.push_back(active); });
        LinkAll();
        Pump();
        mSurface->ClearReceived();
    }
    void DestroyObjects() override
    {
        mManager.reset();
        mSurface.reset();
        cSurfaceDiscovery::DeleteInstance();
    }
    // The surface's Setup key goes to the state.
    void Press(UBYTE state)
    {
        mSurface->SetParameter(0x1000, {state}, true);
        Pump();
    }
    std::vector<std::vector<UBYTE>> SentToSurface() const { return mSurface->DataReceivedWithMethod(0x1000); }

    std::unique_ptr<cProbeNetObject> mSurface;
    std::unique_ptr<cUISetupSwitchManager> mManager;
    std::vector<bool> mShown;
};

TEST_F(UISetupSwitchManagerTest, FreeKeyReachesTheFormsAndSendsNothingBack)
{
    EXPECT_STREQ(mManager->GetObjectName(), "TouchScreen Setup Switch Manager");
    EXPECT_EQ(cSetupSwitchAccess::Instance(), mManager.get());
    Press(1);
    Press(0);
    EXPECT_EQ(mShown, (std::vector<bool>{true, false}));
    EXPECT_TRUE(SentToSurface().empty());
}

TEST_F(UISetupSwitchManagerTest, HeldKeyIsTurnedOffAndTheFormsSeeNothing)
{
    ASSERT_TRUE(mManager->RequestSetupAccess(SETUP_MODE_CONTEXT_MENU));
    // The claim itself turns the key off and hides the indicators.
    Pump();
    EXPECT_EQ(SentToSurface(), (std::vector<std::vector<UBYTE>>{{0}}));
    EXPECT_EQ(mShown, std::vector<bool>{false});
    mSurface->ClearReceived();
    mShown.clear();

    Press(1);
    EXPECT_EQ(SentToSurface(), (std::vector<std::vector<UBYTE>>{{0}}));
    EXPECT_TRUE(mShown.empty());
    // Through the caller's own state too.
    mManager->SwitchState(true);
    Pump();
    EXPECT_EQ(SentToSurface().size(), 2u);
    EXPECT_TRUE(mShown.empty());

    // Released: nothing sent or shown, and the next press reaches the forms.
    mSurface->ClearReceived();
    mManager->CancelSetupAccess(SETUP_MODE_CONTEXT_MENU);
    Pump();
    EXPECT_TRUE(SentToSurface().empty());
    EXPECT_TRUE(mShown.empty());
    Press(1);
    EXPECT_EQ(mShown, std::vector<bool>{true});
}

TEST_F(UISetupSwitchManagerTest, OneModeAtATimeAndOnlyTheHolderReleases)
{
    ASSERT_TRUE(mManager->RequestSetupAccess(SETUP_MODE_EAST_SETUP_FORM));
    EXPECT_FALSE(mManager->RequestSetupAccess(SETUP_MODE_SOUTH_SETUP_FORM));
    EXPECT_EQ(mManager->GetSetupMode(), SETUP_MODE_EAST_SETUP_FORM);

    ExpectError("CancelSetupAccess called for SetupMode: 3, but current mode is 1");
    mManager->CancelSetupAccess(SETUP_MODE_SOUTH_SETUP_FORM);
    EXPECT_EQ(mManager->GetSetupMode(), SETUP_MODE_EAST_SETUP_FORM);

    mManager->CancelSetupAccess(SETUP_MODE_EAST_SETUP_FORM);
    EXPECT_EQ(mManager->GetSetupMode(), SETUP_MODE_NONE);
    EXPECT_TRUE(mManager->RequestSetupAccess(SETUP_MODE_SOUTH_SETUP_FORM));
}

TEST_F(UISetupSwitchManagerTest, ShortKeyStateIsRefused)
{
    ExpectError("Message too short: \"TouchScreen Setup Switch Manager\" Method: 4096, Length: 0");
    mSurface->Send(LOCAL_CONNECTION, mManager->GetHandle(), 0x1000, {});
    Pump();
    EXPECT_TRUE(mShown.empty());
    EXPECT_TRUE(SentToSurface().empty());
}

} // namespace

namespace {

class HolderSetupSwitchTest : public cQZNetTest
{
protected:
    void DestroyObjects() override
    {
        cUIManagerHolder::DeleteInstance();
        cSurfaceDiscovery::DeleteInstance();
    }
};

TEST_F(HolderSetupSwitchTest, HolderMakesTheManagerOnceTheMixRackHasAnswered)
{
    // The engine objects the holder's other clients link to are not built here.
    AllowError("Can't find");
    AllowError("mSourcePath");
    AllowError("SourceParam");
    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    EXPECT_EQ(holder->GetUISetupSwitchManager(), nullptr);
    holder->InitialEnquiryComplete();
    cUISetupSwitchManager* manager = holder->GetUISetupSwitchManager();
    ASSERT_NE(manager, nullptr);
    EXPECT_STREQ(manager->GetObjectName(), "TouchScreen Setup Switch Manager");
    EXPECT_EQ(cSetupSwitchAccess::Instance(), manager);
    cUIManagerHolder::DeleteInstance();
    EXPECT_EQ(cSetupSwitchAccess::Instance(), nullptr);
}

} // namespace
