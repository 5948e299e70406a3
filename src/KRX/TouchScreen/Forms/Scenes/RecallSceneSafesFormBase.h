#pragma once
// The safes form bound to a recall filter model: the table edits the model's
// records, the other-safes switches write its "other" flags, "Block All"
// and "Allow All" set or clear everything, and the cells read "Block" or
// "Allow" (or whatever words the derived form chooses).
#include "KRX/TouchScreen/Forms/Scenes/SceneSafesFormBase.h"

class cRecallSceneSafesTableModelBase;
class cStageBoxSceneSafesOrRecallFilter;
class cSurfaceSceneSafesOrRecallFilter;

class cRecallSceneSafesFormBase : public cSceneSafesFormBase
{
    Q_OBJECT
public:
    cRecallSceneSafesFormBase(cRecallSceneSafesTableModelBase* model, QWidget* parent);

    void CreateUI(const QString& onText, const QString& offText, const QString& switchStyle) override;
    void CreateOtherSafesPanelConnections() override;

    cStageBoxSceneSafesOrRecallFilter* GetStageBoxSceneSafesOrRecallFilter() const;
    cSurfaceSceneSafesOrRecallFilter* GetSurfaceSceneSafesOrRecallFilter() const;
    cRecallSceneSafesTableModelBase* GetRecallModel() const { return mRecallModel; }

    void UpdateStageBoxOtherState();
    void UpdateSurfaceOtherState();

public slots:
    void OtherSafeChanged() override;
    void UpdateStageBoxRelatedSideButtonIndicators();
    void UpdateSurfaceRelatedSideButtonIndicators();
    void CloseButtonPress();
    virtual void StageBoxSceneRecallFilterReceived(UWORD SceneNumber);
    virtual void SurfaceSceneRecallFilterReceived(UWORD SceneNumber);

protected:
    cRecallSceneSafesTableModelBase* mRecallModel;
};
