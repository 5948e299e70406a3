#pragma once
// What the scene archives of a show need of the surface scene intermediary:
// the registration of the archiver that hears of the transfers, one scene
// fetched from either unit's scene manager, the two scene-manager proxies
// (which hold a fetched scene and send a whole scene back) and the recall of
// the current settings.
#include "Common/Qt/QZTypes.h"

class cSceneArchiverRestorerInterface;
class cStageBoxSceneManagerIntermediateData;
class cSurfaceSceneManagerIntermediateData;

class cSceneArchiveIntermediateInterface
{
public:
    virtual ~cSceneArchiveIntermediateInterface() = default;
    virtual void SetSceneArchiverRestorer(cSceneArchiverRestorerInterface* archiver) = 0;
    virtual void PostGetStageBoxScene(UWORD scene) = 0;
    virtual void PostGetSurfaceScene(UWORD scene) = 0;
    virtual cStageBoxSceneManagerIntermediateData* GetStageBoxData() const = 0;
    virtual cSurfaceSceneManagerIntermediateData* GetSurfaceData() const = 0;
    virtual void RecallCurrentSettings() = 0;
};
