#pragma once
// Fixture of the scene intermediary tests: the real rack and surface scene
// managers on their scene folders (the surface manager's recall passed on to
// the rack's, as on a console), stand-ins for the preferences manager and the
// scene select relay, a scene client listening to every announcement, and a
// surface root that answers permissions and preferences from the test.
#include "KRX/KRXCommon/Scene/KRXSceneStorageManager.h"
#include "KRX/KRXCommon/Scene/StageBoxScene.h"
#include "KRX/KRXCommon/Scene/SurfaceScene.h"
#include "KRX/KRXCommon/Surface/SceneManagement/StageBoxSceneManagerIntermediateData.h"
#include "KRX/KRXCommon/Surface/SceneManagement/SurfaceSceneManagerIntermediateData.h"
#include "KRX/StageBox/Core/Scenes/KRXStageBoxSceneManager.h"
#include "KRX/StageBox/Core/Scenes/StageBoxSceneHost.h"
#include "KRX/Surface/Core/Scenes/KRXSurfaceSceneManager.h"
#include "KRX/Surface/Core/Scenes/SceneManagerIntermediate.h"
#include "KRX/Surface/Core/Scenes/SceneManagerIntermediateHost.h"
#include "KRX/Surface/Core/Scenes/SurfaceSceneHost.h"

#include "SurfaceSceneTestSupport.h"

#include <QDir>

#include <set>

class cIntermediateTestRoot : public cSceneManagerIntermediateHost, public cSurfaceSceneHost, public cStageBoxSceneHost
{
public:
    bool GetCurrentUserPermission(eUserPermissions permission) override { return !mRefused.count(permission); }
    void PermissionBlocked() override { ++mPermissionBlocked; }
    bool AreSceneControlsDisabled() override { return mControlsDisabled; }
    bool IsSceneEditConfirmationOn() override { return mConfirmation; }
    void ControlBlocked() override { ++mControlBlocked; }
    std::vector<std::string> GetOptionCardObjectNames() const override { return {}; }
    void SetRecallFilters(cSurfaceSceneSafesOrRecallFilter&) override {}
    sMixerConfigurationSettings GetMixerConfiguration() const override { return sMixerConfigurationSettings(); }
    sInputConfigurationSettings GetInputConfiguration() const override { return sInputConfigurationSettings(); }
    void SetRecallFilters(cStageBoxSceneSafesOrRecallFilter&) override {}

    std::set<int> mRefused;
    bool mControlsDisabled = false;
    bool mConfirmation = false;
    int mPermissionBlocked = 0;
    int mControlBlocked = 0;
};

class cIntermediateTest : public cSurfaceSceneTest
{
protected:
    typedef std::vector<std::pair<UWORD, tSceneBytes>> tInforms;
    typedef cSceneManagerIntermediate tIM;

    void SetUp() override
    {
        cSurfaceSceneTest::SetUp();
        // Full stores name every object of both units; the tests build none of them.
        AllowError("Object could not be found - ");
        mRackStore = std::make_unique<cKRXSceneStorageManager>(cKRXSceneStorageManager::eStageBoxScenes);
        mSurfaceStore = std::make_unique<cKRXSceneStorageManager>(cKRXSceneStorageManager::eSurfaceScenes);
    }
    void DestroyObjects() override
    {
        Stop();
        cSurfaceSceneTest::DestroyObjects();
    }
    void TearDown() override
    {
        cSurfaceSceneTest::TearDown();
        mRackStore.reset();
        mSurfaceStore.reset();
    }

    // A scene with data on both units, before the managers start.
    void SceneWithData(UWORD scene, const char* name = "", bool bothUnits = true)
    {
        cStageBoxScene rack;
        rack.mHeader.mHasData = true;
        rack.mHeader.SetName(name);
        mRackStore->SaveScene(scene, rack);
        if (!bothUnits)
            return;
        cSurfaceScene surface;
        surface.mHeader.mHasData = true;
        mSurfaceStore->SaveScene(scene, surface);
    }
    void Start()
    {
        mRack = std::make_unique<cKRXStageBoxSceneManager>("StageBox Scene Manager", &mRoot, mRackStore.get());
        mSurface = std::make_unique<cKRXSurfaceSceneManager>("Surface Scene Manager", &mRoot, mSurfaceStore.get());
        CreateAssignmentsUtility("Surface Scene Manager", M_SCENE_RECALL, "StageBox Scene Manager", M_SCENE_RECALL,
                                 false, 0, 0);
        mPreferences = Probe("Preferences Manager", 0x20);
        for (UWORD p : {0x1009, 0x100A, 0x100B})
            mPreferences->SetParameter(p, {0}, false);
        mSelect = Probe("Surface Scene Select", 10);
        mIM = std::make_unique<cSceneManagerIntermediate>(*mStorage, &mRoot);
        Listen(tIM::kObjectName, mClient, tIM::P_RECALLED, 0x20);
        Settle();
        ASSERT_TRUE(mIM->GetStageBoxData()->IsFound());
        ASSERT_TRUE(mIM->GetSurfaceData()->IsFound());
        mClient->ClearReceived();
    }
    void Stop()
    {
        mIM.reset();
        mRack.reset();
        mSurface.reset();
    }
    // Ticks until the builder, both managers and both proxies rest.
    void Settle()
    {
        Pump();
        for (int i = 0; i < 3000 && !Resting(); ++i)
            Tick();
        ASSERT_TRUE(Resting());
    }
    bool Resting() const
    {
        const int idle = cSceneManagerIntermediateData::STATE_IDLE;
        return !gSystemBuilder->IsBusy() && (!mRack || mRack->GetState() == cSceneManager::IDLE) &&
               (!mSurface || mSurface->GetState() == cSceneManager::IDLE) &&
               (!mIM || (mIM->GetStageBoxData()->GetState() == idle && mIM->GetSurfaceData()->GetState() == idle));
    }
    void ToIM(UWORD method, const tSceneBytes& data = {})
    {
        Send(mClient, mIM.get(), method, data);
        Settle();
    }
    // A key pressed (1) or released (0) on the scene select relay's parameter.
    void Key(UWORD selectParameter, UBYTE state = 1)
    {
        mSelect->SetParameter(selectParameter, {state}, true);
        Settle();
    }
    std::vector<UWORD> Announced()
    {
        std::vector<UWORD> methods;
        for (const cQZNetMessage& m : Params(mClient))
            methods.push_back(m.mMethod);
        mClient->ClearReceived();
        return methods;
    }
    static tSceneBytes Indexes(UWORD current, UWORD currentScene, UWORD go, UWORD goScene)
    {
        return {UBYTE(current >> 8), UBYTE(current), UBYTE(currentScene >> 8), UBYTE(currentScene),
                UBYTE(go >> 8),      UBYTE(go),      UBYTE(goScene >> 8),      UBYTE(goScene)};
    }

    cIntermediateTestRoot mRoot;
    std::unique_ptr<cKRXSceneStorageManager> mRackStore;
    std::unique_ptr<cKRXSceneStorageManager> mSurfaceStore;
    std::unique_ptr<cKRXStageBoxSceneManager> mRack;
    std::unique_ptr<cKRXSurfaceSceneManager> mSurface;
    std::unique_ptr<cSceneManagerIntermediate> mIM;
    cProbeNetObject* mPreferences = nullptr;
    cProbeNetObject* mSelect = nullptr;
};
