// A storm of malformed messages from a peer over a whole started surface, its
// soft controls included: a few objects of every class the surface root
// builds are sent every method they might handle, cut short, padded and
// filled with noise and edge values. Whatever a rack or another surface sends
// must be refused or clamped with a logged error: never a crash or a hang.
#include "SurfaceCore/SurfaceRootTestSupport.h"

#include "KRX/Surface/SoftControls/SurfaceSoftControlsCreator.h"
#include "support/PeerMessageStorm.h"

class cSurfacePeerMessageStormTest : public tPeerMessageStormTest<cSurfaceRootTest>
{
protected:
    void SetUp() override
    {
        tPeerMessageStormTest<cSurfaceRootTest>::SetUp();
        mFactories.mSoftControls = &mCreator;
    }
    cSurfaceSoftControlsCreator mCreator;
};

TEST_F(cSurfacePeerMessageStormTest, EveryClassOfTheSurfaceSurvivesEveryMethodAtEveryLength)
{
    // The largest model: three fader boards.
    SetConsoleID(10);
    Start();
    LinkAll(20000);
    // About 1,300 objects of 65 classes: five of each keep the storm within
    // its time under the sanitizers.
    const sStormed stormed = StormEveryClass(5);
    EXPECT_GT(stormed.mTargets, 120u);
    EXPECT_GT(stormed.mSent, 100000);
    EXPECT_TRUE(mSurface->IsPhaseTwoBuilt());
    EXPECT_EQ(cSurface::eBootOK, mSurface->GetBootFailure());
    QSettings().remove(SETTING_CONSOLE_ID);
}
