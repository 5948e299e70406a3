#pragma once
// The proxy of the mix rack's scene manager ("StageBox Scene Manager"). It
// also carries the scenes screen's cross-fade time control: it shows the
// current scene's stored time and sends the user's edit to the manager once
// the control has come to rest.
#include "KRX/KRXCommon/Scene/StageBoxScene.h"
#include "KRX/KRXCommon/Surface/SceneManagement/TypedSceneManagerIntermediateData.h"

#include <map>

class cStageBoxSceneManagerIntermediateData
    : public cTypedSceneManagerIntermediateData<cStageBoxScene, cStageBoxSceneSafesOrRecallFilter>
{
public:
    // Pending edits are looked at every 10 ticks and sent once older than 200 ms.
    static constexpr ULONG kFlushEveryTicks = 10;
    static constexpr ULONG kRestMilliseconds = 201;
    static constexpr ULONG kTickMilliseconds = 20;

    cStageBoxSceneManagerIntermediateData(cSceneManagerIntermediateDataParent* parent, const char* objectName,
                                          const char* unitPrefix, const char* sceneManagerName);
    ~cStageBoxSceneManagerIntermediateData() override;

    void ActionTick() override;
    void UpdateCrossfadeTime(UWORD scene) override;
    void QueueCurrentSceneCrossfadeTime(cQZNetMessage& message) override;
    virtual void SendPendingCrossfadeTimesToSceneManager();

    void SetStageBoxRecallFilter(UWORD scene, const cStageBoxSceneSafesOrRecallFilter& filter)
    {
        SetRecallFilter(scene, filter);
    }
    void SetStageBoxScene(UWORD sceneNumber, cStageBoxScene& scene) { SetScene(sceneNumber, scene); }
    cStageBoxScene& GetStageBoxScene() { return GetScene(); }
    cStageBoxSceneSafesOrRecallFilter& GetStageBoxRecallFilter() { return GetRecallFilter(); }

    size_t GetPendingCrossfadeTimeCount() const;

private:
    struct sPendingCrossfadeTime {
        UWORD mTime;
        ULONG mQueuedTick;
    };

    ULONG mTickCount = 0;
    std::map<UWORD, sPendingCrossfadeTime> mPendingCrossfadeTimes;
};
