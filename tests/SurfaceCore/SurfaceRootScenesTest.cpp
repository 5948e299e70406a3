// The scene side of a started surface: the scene keys reach both units' scene
// managers through "Surface Scene Select" and the scene intermediary, within
// the logged-in user's permissions and the scene preferences; the show file
// manager reaches the surface's scene, library and settings owners.
#include "SurfaceRootTestSupport.h"

#include "KRX/KRXCommon/Scene/SceneManager.h"
#include "KRX/KRXCommon/Scene/StageBoxScene.h"
#include "KRX/KRXCommon/Scene/SurfaceScene.h"
#include "KRX/KRXCommon/Surface/SceneManagement/StageBoxSceneManagerIntermediateData.h"
#include "KRX/KRXCommon/Surface/SceneManagement/SurfaceSceneManagerIntermediateData.h"
#include "KRX/KRXCommon/UserProfile/UserProfile.h"
#include "KRX/Surface/Core/Identity/SurfaceUserIdentification.h"
#include "KRX/Surface/Core/Scenes/KRXSurfaceSceneManager.h"
#include "KRX/Surface/Core/Scenes/SceneManagerIntermediate.h"
#include "KRX/Surface/Core/Scenes/SceneSelectNetObject.h"
#include "KRX/Surface/Core/Settings/CustomMeteringManager.h"
#include "KRX/Surface/Core/Settings/PreferencesManager.h"
#include "KRX/Surface/Core/Settings/QuickNameManager.h"
#include "KRX/Surface/Core/ShowManagement/LibraryFileManager.h"
#include "KRX/Surface/Core/ShowManagement/ShowFileManager.h"
#include "KRX/Surface/Core/ShowManagement/ShowRecallSceneInterface.h"

#include <map>

namespace SurfaceRootScenesTestFile {
// One user profile as the rack's user profile manager sends it.
std::vector<UBYTE> ProfileBytes(bool active, bool mayRecall)
{
    cUserProfile profile;
    profile.SetName(active ? "Engineer" : "Nobody");
    profile.SetActive(active);
    profile.SetPermission(mayRecall, eUP_SceneRecall);
    cQZNetMessage message;
    cUserProfile::PackQZNetMessage(profile, message);
    return cProbeNetObject::Bytes(message);
}
} // namespace SurfaceRootScenesTestFile

class cSurfaceRootScenesTest : public cSurfaceRootTest
{
protected:
    void SetUp() override
    {
        cSurfaceRootTest::SetUp();
        // A recall first stores the current settings of every object of both
        // units, and the harness has few of the rack's engine objects.
        AllowError("Object could not be found - ");
        AllowError(" - no status from ");
    }
    // The surface with its own strips, which answer the scene managers.
    void StartOwnStrips()
    {
        if (mRackProbes.empty())
            CreateProbes();
        mSurface = std::make_unique<cSurface>(&mApplication, nullptr, mFactories);
        ProbeWhatThePanelLacks();
        mSurface->InitialEnquiryComplete(mRack);
        LinkAll(20000);
    }
    // Silent stand-ins for the objects outside the surface that queued links
    // name, each with as many parameters as the links ask for.
    void StandInForMissingLinkEnds()
    {
        std::map<std::string, UWORD> missing;
        for (const sParameterLinkingCommand& c : gSystemBuilder->GetQueuedCommands())
            for (const auto& end : {std::make_pair(std::string(c.mSourcePath), c.mSourceParameter),
                                    std::make_pair(std::string(c.mDestinationPath), c.mDestinationParameter)})
                if (!SurfaceRootTestFile::Registered(end.first)) {
                    UWORD& parameters = missing[end.first];
                    parameters = std::max<UWORD>(parameters, UWORD(end.second - 0x1000 + 1));
                }
        for (const auto& [name, parameters] : missing)
            mRackProbes[name] = std::make_unique<cChannelsTestEngine>(name.c_str(), parameters);
    }
    // Scenes 0, 2 and 5 hold data on both units; the others are empty.
    void StartWithScenes(bool mayRecall = true)
    {
        if (mRackProbes.empty())
            CreateProbes();
        cKRXSceneStorageManager surfaceScenes(cKRXSceneStorageManager::eSurfaceScenes);
        for (UWORD scene : {0, 2, 5}) {
            cStageBoxScene rack;
            rack.mHeader.mHasData = true;
            rack.mHeader.SetName(("Rack " + std::to_string(scene)).c_str());
            ASSERT_TRUE(mRackSceneStore->SaveScene(scene, rack));
            cSurfaceScene surface;
            surface.mHeader.mHasData = true;
            ASSERT_TRUE(surfaceScenes.SaveScene(scene, surface));
        }
        StartOwnStrips();
        // User 0 logs in without a password once the rack has sent every profile.
        cChannelsTestEngine* profiles = RackProbe("User Profile Manager");
        for (UWORD user = 0; user < cUserIdentification::kNumberOfUsers; ++user)
            profiles->SetParameter(UWORD(0x1000 + user), SurfaceRootScenesTestFile::ProfileBytes(user == 0, mayRecall),
                                   true);
        Settle();
        ASSERT_EQ(0, mSurface->GetSurfaceUserIdentification()->GetCurrentUserID());
        mIM = mSurface->GetSceneIntermediate();
        ASSERT_NE(nullptr, mIM);
        ASSERT_TRUE(mIM->GetStageBoxData()->IsFound());
        ASSERT_TRUE(mIM->GetSurfaceData()->IsFound());
        ASSERT_TRUE(mIM->GetSceneExistsWithData(5));
        mRecalled = WatchParameter(mIM, cSceneManagerIntermediate::P_RECALLED);
        mControlBlocked = WatchParameter(mSurface->GetPreferences(), cPreferencesManager::M_CONTROL_BLOCKED);
        mPermissionBlocked =
            WatchParameter(mSurface->GetSurfaceUserIdentification(), cUserIdentification::M_PERMISSION_BLOCKED);
    }
    // Ticks until the builder, the rack's scene manager and both proxies
    // rest, then until the managers have reported their emptied queues of
    // objects to add (every tenth tick), which the keys wait for. A recall
    // first stores the current settings, and every rack stand-in that does
    // not answer holds that store for its time-out.
    void Settle()
    {
        Pump();
        for (int i = 0; i < 200000 && !Resting(); ++i)
            Tick();
        ASSERT_TRUE(Resting());
        Tick(20);
        Pump();
    }
    bool Resting() const
    {
        const int idle = cSceneManagerIntermediateData::STATE_IDLE;
        cSceneManagerIntermediate* im = mSurface ? mSurface->GetSceneIntermediate() : nullptr;
        return !gSystemBuilder->IsBusy() && mRackSceneManager->GetState() == cSceneManager::IDLE &&
               (!im || (im->GetStageBoxData()->GetState() == idle && im->GetSurfaceData()->GetState() == idle));
    }
    // A key pressed and released on the scene select relay, as the panel's keys send it.
    void Key(UWORD selectParameter)
    {
        for (UBYTE state : {1, 0}) {
            SendTo(mSurface->GetSceneSelect(), selectParameter, {state});
            Settle();
        }
    }
    UWORD RackLastRecalled() const { return mIM->GetStageBoxData()->GetLastRecalledScene(); }
    UWORD SurfaceLastRecalled() const { return mIM->GetSurfaceData()->GetLastRecalledScene(); }

    cSceneManagerIntermediate* mIM = nullptr;
    cProbeNetObject* mRecalled = nullptr;
    cProbeNetObject* mControlBlocked = nullptr;
    cProbeNetObject* mPermissionBlocked = nullptr;
};

// Next and Previous move the Go scene over the scenes that hold data; Go
// recalls it on both units and announces it with the rack's scene name.
TEST_F(cSurfaceRootScenesTest, SceneKeysRecallOnBothUnits)
{
    StartWithScenes();
    EXPECT_EQ(0, mIM->GetGoSceneIndex());
    Key(cSceneSelectNetObject::P_NEXT);
    EXPECT_EQ(2, mIM->GetGoSceneIndex());
    Key(cSceneSelectNetObject::P_NEXT);
    EXPECT_EQ(5, mIM->GetGoSceneIndex());
    Key(cSceneSelectNetObject::P_PREVIOUS);
    EXPECT_EQ(2, mIM->GetGoSceneIndex());
    EXPECT_TRUE(Got(mRecalled).empty());

    Key(cSceneSelectNetObject::P_GO);
    EXPECT_EQ(2, mIM->GetCurrentSceneIndex());
    EXPECT_EQ(2, RackLastRecalled());
    EXPECT_EQ(2, SurfaceLastRecalled());
    const std::vector<std::vector<UBYTE>> recalled = Got(mRecalled);
    ASSERT_EQ(1u, recalled.size());
    ASSERT_EQ(23u, recalled[0].size());
    EXPECT_EQ(0, recalled[0][0]);
    EXPECT_EQ(2, recalled[0][1]);
    EXPECT_STREQ("Rack 2", reinterpret_cast<const char*>(recalled[0].data() + 2));

    // Go advanced the Go scene (the preference's default); Go without
    // advancing recalls that scene and stays on it.
    EXPECT_EQ(5, mIM->GetGoSceneIndex());
    Key(cSceneSelectNetObject::P_GO_NO_NEXT);
    ASSERT_EQ(2u, Got(mRecalled).size());
    EXPECT_EQ(5, Got(mRecalled)[1][1]);
    EXPECT_EQ(5, RackLastRecalled());
    EXPECT_EQ(5, mIM->GetGoSceneIndex());
    EXPECT_TRUE(Got(mControlBlocked).empty());
    EXPECT_TRUE(Got(mPermissionBlocked).empty());
}

// With scene controls disabled in the preferences, or a user without the
// recall permission, the keys change nothing and the refusal is reported by
// the preferences manager or by the user identification.
TEST_F(cSurfaceRootScenesTest, SceneKeysRefusedByPreferencesOrPermission)
{
    struct sCase {
        const char* mText;
        bool mMayRecall;
        bool mControlsDisabled;
        size_t mControlBlocked;
        size_t mPermissionBlocked;
        UWORD mGoIndexAfterNext;
    };
    const sCase cases[] = {
        {"controls disabled", true, true, 2, 0, 0},
        // Next needs no permission; Go is refused before the preferences are read.
        {"no recall permission", false, false, 0, 1, 2},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.mText);
        StartWithScenes(c.mMayRecall);
        SendTo(mSurface->GetPreferences(), UWORD(cPreferencesManager::M_PREFERENCE +
                                                 cPreferencesManager::eSceneDisableSurfaceControls),
               {UBYTE(c.mControlsDisabled)});
        Settle();
        Key(cSceneSelectNetObject::P_NEXT);
        EXPECT_EQ(c.mGoIndexAfterNext, mIM->GetGoSceneIndex());
        Key(cSceneSelectNetObject::P_GO);
        EXPECT_TRUE(Got(mRecalled).empty());
        EXPECT_EQ(SceneNumbers::kNone, RackLastRecalled());
        EXPECT_EQ(SceneNumbers::kNone, SurfaceLastRecalled());
        EXPECT_EQ(0, mIM->GetCurrentSceneIndex());
        EXPECT_EQ(c.mControlBlocked, Got(mControlBlocked).size());
        EXPECT_EQ(c.mPermissionBlocked, Got(mPermissionBlocked).size());
        Stop();
        mParameterWatches.clear();
    }
}

// The show file manager finds the surface's owners of the areas a show keeps,
// and a surface with a show file manager tears down cleanly.
TEST_F(cSurfaceRootScenesTest, ShowAreasReachTheSurfaceOwners)
{
    StartOwnStrips();
    cShowSurfaceInterface& show = *mSurface;
    cSceneManagerIntermediate* im = mSurface->GetSceneIntermediate();
    ASSERT_NE(nullptr, im);
    EXPECT_EQ(static_cast<cShowRecallSceneInterface*>(im), show.GetSceneManagerIntermediate());
    EXPECT_EQ(static_cast<cSceneArchiveIntermediateInterface*>(im), show.GetSceneArchiveIntermediate());
    EXPECT_EQ(static_cast<cCueListShowInterface*>(im), show.GetCueLists());
    EXPECT_EQ(gRegistryRouter->FindObjectByName(cLibraryFileManager::kObjectName),
              static_cast<cNetObject*>(show.GetLibraryFileManager()));
    EXPECT_EQ(gRegistryRouter->FindObjectByName(cPreferencesManager::kObjectName),
              dynamic_cast<cNetObject*>(show.GetPreferencesManager()));
    EXPECT_EQ(gRegistryRouter->FindObjectByName(cCustomMeteringManager::kObjectName),
              dynamic_cast<cNetObject*>(show.GetCustomMeteringManager()));
    ASSERT_NE(nullptr, show.GetQuickNameManager());
    EXPECT_NE(nullptr, dynamic_cast<cQuickNameManager*>(show.GetQuickNameManager()));

    // The show file manager's scene archiver leaves the intermediary as it
    // goes: the surface deletes it first.
    // The show's archivers of rack objects the harness lacks find nothing.
    AllowError("M_REPLY_FAIL, in State 0");
    mSurface->CreateShowFileManager();
    StandInForMissingLinkEnds();
    LinkAll(3000);
    ASSERT_NE(nullptr, mSurface->GetShowFileManager());
    Stop();
    EXPECT_FALSE(SurfaceRootTestFile::Registered(cShowFileManager::kObjectName));
    EXPECT_FALSE(SurfaceRootTestFile::Registered(cSceneManagerIntermediate::kObjectName));
}
