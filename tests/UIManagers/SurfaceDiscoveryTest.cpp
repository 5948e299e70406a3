// The surface's discovery object against the surface's real identification:
// the enquiry that completes, the search that gives up after its attempts,
// and the reports of the surface that reach the application, refused when
// they are too short.
#include "KRX/KRXCommon/TouchScreen/UIManagers/ApplicationSurfaceInterface.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/SurfaceDiscovery.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/SurfaceDiscoveryObjectBase.h"
#include "KRX/Surface/Core/Identity/SurfaceIdentification.h"
#include "support/ProbeNetObject.h"
#include "support/QZTestFixture.h"

#include <memory>
#include <vector>

namespace {

class cRecordingSurfaceApplication : public cApplicationSurfaceInterface
{
public:
    void SurfaceConnectionTimeout() override { mCalls.push_back("timeout"); }
    void SurfaceUnitTypeInvalid() override { mCalls.push_back("unit type invalid"); }
    void SurfaceVersionMissmatch() override { mCalls.push_back("version"); }
    void SurfaceInitialEnquiryComplete() override { mCalls.push_back("complete"); }
    void SurfacesConnectionState(eSurfaceApplicationState state, eSurfaceConnectionFailedSubTypes subtype) override
    {
        mCalls.push_back("state " + std::to_string(state) + " " + std::to_string(subtype));
    }
    std::vector<std::string> mCalls;
};

class SurfaceDiscoveryTest : public cQZNetTest
{
protected:
    void DestroyObjects() override
    {
        cSurfaceDiscovery::DeleteInstance();
        mProbe.reset();
        mIdentity.reset();
    }
    cSurfaceDiscoveryObjectBase* Object() { return cSurfaceDiscovery::Instance()->GetSurfaceDiscoveryObject(); }
    cRecordingSurfaceApplication mApplication;
    std::unique_ptr<cSurfaceIdentification> mIdentity;
    std::unique_ptr<cProbeNetObject> mProbe;
};

TEST_F(SurfaceDiscoveryTest, TheLocalSurfaceAnswersAndTheEnquiryCompletes)
{
    mIdentity = std::make_unique<cSurfaceIdentification>(nullptr, eUnitTypeKestrowSurface);
    mIdentity->SetBootStatus(eHardwareOK);
    cSurfaceDiscovery::Instance()->Connect("", &mApplication);
    Pump();
    EXPECT_EQ(mApplication.mCalls, std::vector<std::string>({"complete"}));
    EXPECT_EQ(Object()->GetState(), cSurfaceDiscoveryObjectBase::eDone);
    EXPECT_EQ(Object()->GetBootStatus(), 0u);
    EXPECT_EQ(Object()->GetUnitType(), eUnitTypeKestrowSurface);
    EXPECT_EQ(Object()->GetIdentityConnection(), 0);
    Tick(20);
    EXPECT_EQ(mApplication.mCalls.size(), 1u);
}

TEST_F(SurfaceDiscoveryTest, ASurfaceThatNeverAnswersTimesOutAfterItsAttempts)
{
    cSurfaceDiscovery::Instance()->Connect("", &mApplication);
    Pump();
    // One search at once, then one every 5 ticks, 60 in all.
    Tick(5 * (cSurfaceDiscovery::kFindAttempts - 1));
    EXPECT_TRUE(mApplication.mCalls.empty());
    Tick(5);
    EXPECT_EQ(mApplication.mCalls, std::vector<std::string>({"timeout"}));
    Tick(50);
    EXPECT_EQ(mApplication.mCalls.size(), 1u);
}

TEST_F(SurfaceDiscoveryTest, SurfaceReportsReachTheApplicationAndShortOnesAreRefused)
{
    cSurfaceDiscovery::Instance()->Connect("", &mApplication);
    mProbe = std::make_unique<cProbeNetObject>("Surface Report Probe");
    Pump();
    const UWORD handle = Object()->GetHandle();
    mProbe->Send(0, handle, cSurfaceDiscoveryObjectBase::M_APPLICATION_STATE, {4, 3});
    ExpectError("Surface Discovery Object");
    mProbe->Send(0, handle, cSurfaceDiscoveryObjectBase::M_APPLICATION_STATE, {4});
    std::vector<UBYTE> name(20, 'n');
    mProbe->Send(0, handle, cSurfaceDiscoveryObjectBase::M_STAGEBOX_HOST_NAME, name);
    Pump();
    EXPECT_EQ(mApplication.mCalls, std::vector<std::string>({"state 4 3"}));
    EXPECT_TRUE(Object()->IsStageBoxHostNameReceived());
    EXPECT_STREQ(Object()->GetStageBoxHostName(), "nnnnnnnnnnnnnnnn");
}

} // namespace
