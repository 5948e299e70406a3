// The holder's remote-controller objects: both status managers and both
// mirrors made once the mix rack has answered, each linked to its own unit.
#include "KRX/KRXCommon/Surface/Discovery.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/IPCtlrStatusManager.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/IPCtlrUIManager.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/SurfaceDiscovery.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIManagerHolder.h"

#include "HolderPeersStandIn.h"
#include "support/NetObjectFixture.h"

#include <memory>

namespace {

class HolderIPCtlrManagersTest : public cNetObjectFixture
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

TEST_F(HolderIPCtlrManagersTest, EachUnitsStatusManagerAndMirrorLinkToThatUnit)
{
    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    EXPECT_EQ(holder->GetIPCtlrStatusManager(false), nullptr);
    EXPECT_EQ(holder->GetIPCtlrUIManager(true), nullptr);
    holder->InitialEnquiryComplete();
    LinkAll();
    // Each mirror links on the first tick that finds the builder idle: the
    // surface's first, the mix rack's on the next.
    for (int mirror = 0; mirror < 2; ++mirror) {
        Tick();
        LinkAll();
    }
    struct sUnit {
        bool mStageBox;
        cProbeNetObject* mHolder;
        cProbeNetObject* mLumo6;
        const char* mMirror;
    };
    const sUnit units[] = {{true, &mPeers->mManagerPeers.mStageBoxIPCtlrHolder, &mPeers->mManagerPeers.mStageBoxLumo6, "IPCtlr UI StageBox Manager"},
                           {false, &mPeers->mManagerPeers.mSurfaceIPCtlrHolder, &mPeers->mManagerPeers.mSurfaceLumo6, "IPCtlr UI Surface Manager"}};
    for (const sUnit& unit : units) {
        cIPCtlrStatusManager* status = holder->GetIPCtlrStatusManager(unit.mStageBox);
        cIPCtlrUIManager* mirror = holder->GetIPCtlrUIManager(unit.mStageBox);
        ASSERT_NE(status, nullptr);
        ASSERT_NE(mirror, nullptr);
        EXPECT_STREQ(mirror->GetObjectName(), unit.mMirror);
        EXPECT_TRUE(mirror->IsLinked());
        // A slot assigned goes to this unit's holder.
        unit.mHolder->ClearReceived();
        status->AssignUnitToSlot(eIPControllerLumo6, 1, "A");
        Pump();
        EXPECT_EQ(unit.mHolder->DataReceivedWithMethod(256), (std::vector<std::vector<UBYTE>>{{0, 1, 'A', 0}}));
        // A layer count set on the mirror goes to this unit's first Lumo6.
        unit.mLumo6->ClearReceived();
        mirror->SetNumberOfLayers(2);
        Pump();
        EXPECT_EQ(unit.mLumo6->DataReceivedWithMethod(4104), (std::vector<std::vector<UBYTE>>{{2}}));
    }
}

} // namespace
