#pragma once
// A scene of the mix rack with its own recall filter, written between header and
// body in the scene file.
#include "KRX/KRXCommon/Scene/StageBoxSceneSafesOrRecallFilter.h"
#include "KRX/KRXCommon/Scene/Scene.h"

class cStageBoxScene : public cScene
{
public:
    cStageBoxScene() = default;
    cStageBoxScene(const cStageBoxScene& other) = default;
    cStageBoxScene& operator=(const cStageBoxScene& other) = default;

    void Reset() override;
    void StoreRecallFilters(QIODevice& device) const override;
    bool RestoreRecallFilters(QIODevice& device) override;

    cStageBoxSceneSafesOrRecallFilter mFilter;
};
