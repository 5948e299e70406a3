#pragma once
// Fixture of the rack scene tests: the processing-block harness, a stand-in
// for the mix-rack root (configurations, option cards, the hand-over of the
// recall filters), the rack scene store in the temporary folder and the
// "StageBox Scene Manager" itself.
#include "KRX/KRXCommon/Scene/KRXSceneStorageManager.h"
#include "KRX/StageBox/Core/Scenes/KRXStageBoxSceneManager.h"
#include "KRX/StageBox/Core/Scenes/SceneSafeManager.h"
#include "KRX/StageBox/Core/Scenes/StageBoxSceneHost.h"

#include "AudioObjectTestSupport.h"
#include "support/MixerConfigurations.h"
#include "support/SceneStatusObject.h"

#include <QFile>

#include <functional>
#include <string>
#include <vector>

// The root as the scene components see it; the recall filters are merged with
// the scene safes and handed to the objects the test registered.
class cTestSceneHost : public cStageBoxSceneHost
{
public:
    sMixerConfigurationSettings GetMixerConfiguration() const override { return mMixer; }
    sInputConfigurationSettings GetInputConfiguration() const override { return mInputs; }
    std::vector<std::string> GetOptionCardObjectNames() const override { return mOptionCards; }
    void SetRecallFilters(cStageBoxSceneSafesOrRecallFilter& sceneFilter) override
    {
        ++mRecallFilterCalls;
        mLastSceneFilter = sceneFilter;
        cStageBoxSceneSafesOrRecallFilter merged;
        if (mSafes)
            merged = mSafes->GetSafes();
        merged.Or(sceneFilter);
        for (auto& apply : mAppliers)
            apply(merged);
    }

    sMixerConfigurationSettings mMixer;
    sInputConfigurationSettings mInputs;
    std::vector<std::string> mOptionCards;
    cSceneSafeManager* mSafes = nullptr;
    std::vector<std::function<void(const cStageBoxSceneSafesOrRecallFilter&)>> mAppliers;
    int mRecallFilterCalls = 0;
    cStageBoxSceneSafesOrRecallFilter mLastSceneFilter;
};

// The rack manager with its queue open to the tests.
class cTestRackSceneManager : public cKRXStageBoxSceneManager
{
public:
    using cKRXStageBoxSceneManager::cKRXStageBoxSceneManager;
    std::vector<std::string> QueuedNames() const
    {
        std::vector<std::string> names;
        for (const auto& entry : mAddObjectQueue)
            names.push_back(entry.mName);
        return names;
    }
    void QueueFullStore(UWORD scene)
    {
        sAddObjectToSceneInfo entry;
        entry.mScene = scene;
        AddAllObjectsToSceneQueue(entry);
    }
    void ClearQueue() { mAddObjectQueue.clear(); }
};

class cSceneTest : public cProcessingTest
{
protected:
    void SetUp() override
    {
        cProcessingTest::SetUp();
        // A rack scene names every engine object; those this test does not build are not found.
        AllowError("Object could not be found - ");
        mStore = std::make_unique<cKRXSceneStorageManager>(cKRXSceneStorageManager::eStageBoxScenes);
        mManager = std::make_unique<cTestRackSceneManager>("StageBox Scene Manager", &mHost, mStore.get());
        mClient = Probe("Scene Client", 8);
        Pump();
    }
    void DestroyObjects() override
    {
        mManager.reset();
        mSafes.reset();
        mObjects.clear();
        cProcessingTest::DestroyObjects();
    }
    void TearDown() override
    {
        cProcessingTest::TearDown();
        mStore.reset();
    }

    cStatusObject* StatusObject(const char* name, std::vector<UBYTE> status)
    {
        mObjects.push_back(std::make_unique<cStatusObject>(name, std::move(status)));
        return mObjects.back().get();
    }
    void SendToManager(UWORD method, const tBytes& data = {})
    {
        mClient->Send(0, mManager->GetHandle(), method, data);
        Pump();
    }
    // Methods of replies the client received since the last call.
    std::vector<UWORD> Replies()
    {
        std::vector<UWORD> methods;
        for (const auto& m : mClient->Received())
            if (m.mMethod == M_REPLY_OK || m.mMethod == M_REPLY_FAIL)
                methods.push_back(m.mMethod);
        mClient->ClearReceived();
        return methods;
    }
    QByteArray SceneFile(UWORD scene) const
    {
        QFile file(mStore->FileName(scene));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // Links a probe to the manager's informed parameters 4099 to 4103.
    cProbeNetObject* Listener()
    {
        cProbeNetObject* probe = Probe("Scene Listener", 8);
        Listen("StageBox Scene Manager", probe, M_SCENE_RECALL, 8);
        return probe;
    }
    static std::vector<UWORD> Words(const std::vector<cQZNetMessage>& messages)
    {
        std::vector<UWORD> words;
        for (const auto& m : messages)
            words.push_back(m.GetDataBufferUWORD(0));
        return words;
    }

    cTestSceneHost mHost;
    std::unique_ptr<cKRXSceneStorageManager> mStore;
    std::unique_ptr<cTestRackSceneManager> mManager;
    std::unique_ptr<cSceneSafeManager> mSafes;
    std::vector<std::unique_ptr<cStatusObject>> mObjects;
    cProbeNetObject* mClient = nullptr;
};
