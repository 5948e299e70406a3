#pragma once
// A scene of the control surface with its own recall filter, written between header and
// body in the scene file.
#include "KRX/KRXCommon/Scene/SurfaceSceneSafesOrRecallFilter.h"
#include "KRX/KRXCommon/Scene/Scene.h"

class cSurfaceScene : public cScene
{
public:
    cSurfaceScene() = default;
    cSurfaceScene(const cSurfaceScene& other) = default;
    cSurfaceScene& operator=(const cSurfaceScene& other) = default;

    void Reset() override;
    void StoreRecallFilters(QIODevice& device) const override;
    bool RestoreRecallFilters(QIODevice& device) override;

    cSurfaceSceneSafesOrRecallFilter mFilter;
};
