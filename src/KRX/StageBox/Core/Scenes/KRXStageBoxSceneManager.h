#pragma once
// "StageBox Scene Manager": the mix rack's scene manager. It knows which
// engine objects a rack scene holds and in what order, keeps the working,
// undo and upload scenes as rack scenes with their recall filters, recalls
// "Channel Ganging" first and waits for its links, and serves the rack-only
// methods (recall filters of stored scenes, scene update).
#include "KRX/KRXCommon/Scene/StageBoxScene.h"
#include "KRX/KRXCommon/Scene/TypedSceneManager.h"

class cStageBoxSceneHost;

class cKRXStageBoxSceneManager : public cTypedSceneManager<cStageBoxScene>
{
public:
    static constexpr UWORD kHandleCacheSize = 2750;
    static constexpr int kSystemObjectRows = 49;
    // Ticks a recall waits for the system builder to make the gang links.
    static constexpr int kSystemBuilderWaitTicks = 250;
    static const sSceneSystemObjectRow mSystemObjects[kSystemObjectRows];

    cKRXStageBoxSceneManager(const char* name, cStageBoxSceneHost* box, cSceneStorageManagerBase* storage);
    ~cKRXStageBoxSceneManager() override;

    void EntrypointMessage(cQZNetMessage& message) override;
    void ActionTick() override;

    void AddAllObjectsToSceneQueue(sAddObjectToSceneInfo& entry) override;
    void SetRecallFilters() override;
    bool DoPreRecallWork() override;
    void ContinuePreRecallWork() override;
    void RemoveEmbeddedSceneRecall(cQZNetMessage& message) override;
    bool SceneSetName(UWORD scene, std::string& name) override;
    bool SceneSetDescription(UWORD scene, std::string& description) override;
    void SceneSetLocked(UWORD scene, bool locked) override;
    void SceneSetCrossFadeTime(UWORD scene, UWORD time) override;
    void PasteScene(cQZNetMessage& message) override;

    void NewMixerConfiguration(bool keepFilters);
    // Refreshes the stored scenes first to last; false when one was skipped.
    bool UpdateScenes(UWORD first, UWORD last);
    void PreRecallSelfMessage();
    // The record the mixers consult on a scene update; the audio core hands it to them.
    const cStageBoxSceneSafesOrRecallFilter& GetUpdateFilter() const { return mUpdateFilter; }

private:
    void AddAllDynamicObjects(sAddObjectToSceneInfo& entry);
    void AddAllOptionCardObject(sAddObjectToSceneInfo& entry);
    void AddAllSystemObjects(sAddObjectToSceneInfo& entry);
    void AddAllMix(sAddObjectToSceneInfo& entry, const char* type, const char* side, int index);
    void AddSendSourceSelect(sAddObjectToSceneInfo& entry, const char* type, int number, const char* side);
    bool EditHeader(UWORD scene, void (*edit)(cSceneHeader&, const void*), const void* value);
    void SceneGetRecallFilters(cQZNetMessage& message);
    void SceneSetRecallFilters(cQZNetMessage& message);
    void QueueUpdate(UWORD scene, const char* name, bool update);
    void QueueUpdateScene(UWORD scene);

    cStageBoxSceneHost* mBox;
    UBYTE mSystemObjectRows = kSystemObjectRows;
    cStageBoxSceneSafesOrRecallFilter mUpdateFilter;
    bool mWaitingForSystemBuilder = false;
    int mSystemBuilderWaitTicks = 0;
};
