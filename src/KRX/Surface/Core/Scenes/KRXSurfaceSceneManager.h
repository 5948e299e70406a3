#pragma once
// "Surface Scene Manager": the control surface's scene manager. It knows which
// surface objects a scene holds (option cards, then the fixed system objects),
// keeps its scenes with the surface recall filter, hands that filter to the
// surface root on recall, and serves the surface's own methods: recall filters
// of stored scenes and the refresh of chosen objects in a range of scenes.
// Scene names, descriptions, locks and cross-fades belong to the rack's scenes.
#include "KRX/KRXCommon/Scene/SurfaceScene.h"
#include "KRX/KRXCommon/Scene/TypedSceneManager.h"

class cSurfaceSceneHost;

class cKRXSurfaceSceneManager : public cTypedSceneManager<cSurfaceScene>
{
public:
    static constexpr UWORD kHandleCacheSize = 160;
    static constexpr int kSystemObjectRows = 15;
    static const sSceneSystemObjectRow mSystemObjects[kSystemObjectRows];

    cKRXSurfaceSceneManager(const char* name, cSurfaceSceneHost* surface, cSceneStorageManagerBase* storage);
    ~cKRXSurfaceSceneManager() override;

    void EntrypointMessage(cQZNetMessage& message) override;

    void AddAllObjectsToSceneQueue(sAddObjectToSceneInfo& entry) override;
    void SetRecallFilters() override;
    bool SceneSetName(UWORD scene, std::string& name) override;
    bool SceneSetDescription(UWORD scene, std::string& description) override;
    void SceneSetLocked(UWORD scene, bool locked) override;
    void SceneSetCrossFadeTime(UWORD scene, UWORD time) override;
    void PasteScene(cQZNetMessage& message) override;

    void SceneGetRecallFilters(cQZNetMessage& message);
    void SceneSetRecallFilters(cQZNetMessage& message);
    void UpdateScenes(cQZNetMessage& message);
    // Queues the objects the filter selects into every scene of first to last
    // that holds data.
    void UpdateScenes(UWORD first, UWORD last, const cSurfaceSceneSafesOrRecallFilter& filter);

private:
    void AddAllOptionCardObject(sAddObjectToSceneInfo& entry);
    void AddAllSystemObjects(sAddObjectToSceneInfo& entry);
    // The rows of the update: each adds the entries its filter items select.
    void UpdateScenesBankSwitchers(const cSurfaceSceneSafesOrRecallFilter& filter, sAddObjectToSceneInfo& entry);
    void UpdateSoftRotaryControls(const cSurfaceSceneSafesOrRecallFilter& filter, sAddObjectToSceneInfo& entry);
    void UpdateScenesOthers(const cSurfaceSceneSafesOrRecallFilter& filter, sAddObjectToSceneInfo& entry);
    void UpdateScenesMicPres(const cSurfaceSceneSafesOrRecallFilter& filter, sAddObjectToSceneInfo& entry);
    void UpdateScenesMIDIStrips(const cSurfaceSceneSafesOrRecallFilter& filter, sAddObjectToSceneInfo& entry);
    void UpdateIPControllers(const cSurfaceSceneSafesOrRecallFilter& filter, sAddObjectToSceneInfo& entry);
    void QueueUpdate(sAddObjectToSceneInfo& entry, const char* format, int number = 0);

    cSurfaceSceneHost* mSurface;
    UBYTE mNumberOfSystemObjectRows = kSystemObjectRows;
};
