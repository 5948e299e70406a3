#include "KRX/Surface/Core/Scenes/SceneSelectNetObject.h"

#include "SurfaceSceneTestSupport.h"

class SceneSelectNetObjectTest : public cSurfaceSceneTest
{
protected:
    void SetUp() override
    {
        cSurfaceSceneTest::SetUp();
        for (const char* key : {"Control Surface Next Switch", "Control Surface Previous Switch",
                                "Control Surface Go Switch", "Control Surface Store Switch",
                                "Control Surface Update Switch", "Control Surface Insert New Switch",
                                "Control Surface Auto LED"})
            mKeys.push_back(Probe(key, 1));
        mSwitchManager = Probe("Surface Switch Manager", 8);
        mSelect = std::make_unique<cSceneSelectNetObject>();
        LinkAll();
        mIntermediary = Probe("Intermediary", 64);
        for (UWORD p = 0x1000; p <= 0x1009; ++p)
            if (p != cSceneSelectNetObject::P_AUTO_UPDATE && p != cSceneSelectNetObject::P_RESET)
                CreateAssignmentsUtility("Surface Scene Select", p, "Intermediary", UWORD(p + 0x10), false, 0, 0);
        CreateAssignmentsUtility("Surface Scene Select", cSceneSelectNetObject::P_RESET, "Intermediary", 0x1013,
                                 true, 0, 0);
        CreateAssignmentsUtility("Intermediary", 0x101F, "Surface Scene Select", cSceneSelectNetObject::P_AUTO_UPDATE,
                                 false, 0, 0);
        LinkAll();
    }
    void DestroyObjects() override
    {
        mSelect.reset();
        cSurfaceSceneTest::DestroyObjects();
    }
    std::unique_ptr<cSceneSelectNetObject> mSelect;
    std::vector<cProbeNetObject*> mKeys;
    cProbeNetObject* mSwitchManager = nullptr;
    cProbeNetObject* mIntermediary = nullptr;
};

TEST_F(SceneSelectNetObjectTest, KeysReachTheIntermediaryAndTheAutoStateReachesTheLED)
{
    typedef std::vector<std::pair<UWORD, tSceneBytes>> tInforms;
    // Next, Previous, Go, Store, Update, Insert New, each on its own parameter.
    const UWORD expected[] = {0x1013, 0x1014, 0x1010, 0x1016, 0x1018, 0x1019};
    for (int k = 0; k < 6; ++k) {
        mIntermediary->ClearReceived();
        mKeys[k]->SetParameter(0x1000, {1}, true);
        Pump();
        EXPECT_EQ(Informs(mIntermediary), (tInforms{{expected[k], {1}}})) << mKeys[k]->GetObjectName();
    }
    mIntermediary->SetParameter(0x101F, {1}, true);
    Pump();
    EXPECT_EQ(Informs(mKeys[6]), (tInforms{{0x1000, {1}}}));
}

TEST_F(SceneSelectNetObjectTest, TheResetStateGoesToTheOtherSideOnlyAndOthersAreNotRelayed)
{
    typedef std::vector<std::pair<UWORD, tSceneBytes>> tInforms;
    mSwitchManager->ClearReceived();
    mIntermediary->ClearReceived();
    mSwitchManager->SetParameter(0x1004, {1}, true);
    Pump();
    EXPECT_EQ(Informs(mIntermediary), (tInforms{{0x1013, {1}}}));
    EXPECT_TRUE(Params(mSwitchManager).empty());

    mIntermediary->ClearReceived();
    mIntermediary->SetParameter(0x1013, {0}, true);
    Pump();
    EXPECT_EQ(Informs(mSwitchManager), (tInforms{{0x1004, {0}}}));
    EXPECT_TRUE(Params(mIntermediary).empty());

    // Past the ten parameters nothing is relayed; the base logs the method.
    ExpectError("Unknown Method: 4106");
    mIntermediary->ClearReceived();
    Send(mClient, mSelect.get(), 0x100A, {1});
    EXPECT_TRUE(Params(mIntermediary).empty());
}
