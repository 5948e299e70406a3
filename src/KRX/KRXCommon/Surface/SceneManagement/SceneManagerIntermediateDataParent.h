#pragma once
// What the owner of scene manager proxies hears from them. One owner may serve
// both the mix rack's and the surface's proxy: every call names its target.
#include "Common/Qt/QZTypes.h"

enum eSceneDataTarget {
    eSceneDataTargetStageBox = 0,
    eSceneDataTargetSurface = 1,
};

class cSceneManagerIntermediateDataParent
{
public:
    virtual void SceneHeaderChanged(eSceneDataTarget target, UWORD scene) = 0;
    virtual void SceneRecalled(eSceneDataTarget target, UWORD scene) = 0;
    virtual void SceneRecallFilterReceived(eSceneDataTarget target, UWORD scene) = 0;
    virtual void SceneStored(eSceneDataTarget target, UWORD scene) = 0;
    virtual void SceneReceived(eSceneDataTarget target) = 0;
    virtual void GetSceneFailed(eSceneDataTarget target) = 0;
    virtual void SceneSet(eSceneDataTarget target) = 0;
    virtual void SetSceneFailed(eSceneDataTarget target) = 0;
    virtual void LastRecalledSceneNumberChanged(eSceneDataTarget target, UWORD scene) = 0;
    virtual void LastRecalledEmbeddedSceneNumberChanged(eSceneDataTarget target, UWORD scene) = 0;
    virtual void GotAllHeaders(eSceneDataTarget target) = 0;
    virtual void AddingObjectBusyStatusChanged(eSceneDataTarget target, ULONG count) = 0;
    // The scene the owner has selected; 0xFFFF when none.
    virtual UWORD GetCurrentSceneNumber() = 0;

protected:
    ~cSceneManagerIntermediateDataParent() = default;
};
