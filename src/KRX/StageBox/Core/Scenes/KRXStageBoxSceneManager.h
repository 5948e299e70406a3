#pragma once
// "StageBox Scene Manager": the mix rack's scene manager. It knows which
// engine objects a rack scene holds and in what order, keeps the working,
// undo and upload scenes as rack scenes with their recall filters, recalls
// "Channel Ganging" first and waits for its links, and serves the rack-only
// methods (recall filters of stored scenes, scene update).
#include "KRX/KRXCommon/Scene/SceneManager.h"
#include "KRX/KRXCommon/Scene/StageBoxScene.h"

class cStageBoxSceneHost;

class cKRXStageBoxSceneManager : public cSceneManager
{
public:
    static constexpr UWORD kHandleCacheSize = 2750;
    static constexpr int kSystemObjectRows = 49;
    // Ticks a recall waits for the system builder to make the gang links.
    static constexpr int kSystemBuilderWaitTicks = 250;
    struct sSystemObjectRow {
        UWORD mCount;
        char mFormat[64];
    };
    static const sSystemObjectRow mSystemObjects[kSystemObjectRows];

    cKRXStageBoxSceneManager(const char* name, cStageBoxSceneHost* box, cSceneStorageManagerBase* storage);
    ~cKRXStageBoxSceneManager() override;

    void EntrypointMessage(cQZNetMessage& message) override;
    void ActionTick() override;

    void AddAllObjectsToSceneQueue(sAddObjectToSceneInfo& entry) override;
    void SetRecallFilters() override;
    void UpdatemScene(UWORD scene) override;
    bool SavemScene() override;
    void ResetmScene() override;
    void CopymSceneToUndoScene() override;
    bool SavemUploadScene(UWORD scene) override;
    bool DoPreRecallWork() override;
    void ContinuePreRecallWork() override;
    void SendSceneToRemoteSceneManager(UWORD scene, UWORD connectionId, UWORD handle) override;
    void RemoveEmbeddedSceneRecall(cQZNetMessage& message) override;
    void SceneDownload(cQZNetMessage& message) override;
    void SendCurrentSettings() override;
    bool SceneSetName(UWORD scene, std::string& name) override;
    bool SceneSetDescription(UWORD scene, std::string& description) override;
    void SceneSetLocked(UWORD scene, bool locked) override;
    void SceneSetCrossFadeTime(UWORD scene, UWORD time) override;
    void CopyScene(cQZNetMessage& message) override;
    void PasteScene(cQZNetMessage& message) override;
    void ExtractSceneRecallFilters(cQZNetMessage& message) override;
    void CopyUploadSceneToWorkingScene() override;

    void NewMixerConfiguration(bool keepFilters);
    // Refreshes the stored scenes first to last; false when one was skipped.
    bool UpdateScenes(UWORD first, UWORD last);
    void SendRecallFilters(UWORD connectionId, UWORD handle, UWORD method, cStageBoxScene& scene);
    void PreRecallSelfMessage();

    const cStageBoxScene& GetWorkingScene() const { return mScene; }
    const cStageBoxScene& GetUndoScene() const { return mUndoScene; }
    // The record the mixers consult on a scene update; the audio core hands it to them.
    const cStageBoxSceneSafesOrRecallFilter& GetUpdateFilter() const { return mUpdateFilter; }

private:
    void AddAllDynamicObjects(sAddObjectToSceneInfo& entry);
    void AddAllOptionCardObject(sAddObjectToSceneInfo& entry);
    void AddAllSystemObjects(sAddObjectToSceneInfo& entry);
    void AddAllMix(sAddObjectToSceneInfo& entry, const char* type, const char* side, int index);
    void AddSendSourceSelect(sAddObjectToSceneInfo& entry, const char* type, int number, const char* side);
    void QueueName(sAddObjectToSceneInfo& entry, const char* name);
    // The scene from the working buffer when it holds it, else from storage.
    void FetchScene(UWORD scene, cStageBoxScene& into);
    void SendWholeScene(UWORD connectionId, UWORD handle, UWORD method, cStageBoxScene& scene);
    bool EditHeader(UWORD scene, void (*edit)(cSceneHeader&, const void*), const void* value);
    void SceneGetRecallFilters(cQZNetMessage& message);
    void SceneSetRecallFilters(cQZNetMessage& message);
    void QueueUpdate(UWORD scene, const char* name, bool update);
    void QueueUpdateScene(UWORD scene);

    cStageBoxScene mScene;
    cStageBoxScene mUndoScene;
    cStageBoxScene mUploadScene;
    cStageBoxSceneHost* mBox;
    UBYTE mSystemObjectRows = kSystemObjectRows;
    cStageBoxSceneSafesOrRecallFilter mUpdateFilter;
    bool mWaitingForSystemBuilder = false;
    int mSystemBuilderWaitTicks = 0;
};
