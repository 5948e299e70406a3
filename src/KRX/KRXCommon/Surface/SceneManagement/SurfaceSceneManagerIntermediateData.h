/*
 * Gives the shared typed proxy's operations names of their own for the surface's scene and filter
 * types; each wrapper only forwards, so the state checks are the base's.
 */
#pragma once
// The proxy of the surface's scene manager ("Surface Scene Manager").
#include "KRX/KRXCommon/Scene/SurfaceScene.h"
#include "KRX/KRXCommon/Surface/SceneManagement/TypedSceneManagerIntermediateData.h"

class cSurfaceSceneManagerIntermediateData
    : public cTypedSceneManagerIntermediateData<cSurfaceScene, cSurfaceSceneSafesOrRecallFilter>
{
public:
    cSurfaceSceneManagerIntermediateData(cSceneManagerIntermediateDataParent* parent, const char* objectName,
                                         const char* unitPrefix, const char* sceneManagerName);
    ~cSurfaceSceneManagerIntermediateData() override;

    void SetSurfaceRecallFilter(UWORD scene, const cSurfaceSceneSafesOrRecallFilter& filter)
    {
        SetRecallFilter(scene, filter);
    }
    // Dropped unless the proxy is idle and the manager found; a user scene's cached header is
    // replaced before the manager answers.
    void SetSurfaceScene(UWORD sceneNumber, cSurfaceScene& scene) { SetScene(sceneNumber, scene); }
    // A reference to the one receive buffer, which the next fetch overwrites.
    cSurfaceScene& GetSurfaceScene() { return GetScene(); }
    cSurfaceSceneSafesOrRecallFilter& GetSurfaceRecallFilter() { return GetRecallFilter(); }
};
