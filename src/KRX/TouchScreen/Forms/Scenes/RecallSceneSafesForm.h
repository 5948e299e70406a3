#pragma once
// The recall filter editor of one scene, shown in place of the scene manager
// page's panels. It asks the scene client for the scene's two recall filters,
// keeps what arrives and gives the filters back to the page, which writes
// them when the editor closes with its changes. The filter tables come with
// the recall filter models.
#include "KRX/KRXCommon/Scene/StageBoxSceneSafesOrRecallFilter.h"
#include "KRX/KRXCommon/Scene/SurfaceSceneSafesOrRecallFilter.h"
#include "KRX/KRXQtGUIComponents/FormBase.h"

class cSceneManagerIntermediateClient;
class cStyledPanel;
class cSwitchWidget;

class cRecallSceneSafesForm : public cFormBase
{
    Q_OBJECT
public:
    // `client` defaults to the holder's.
    explicit cRecallSceneSafesForm(QWidget* parent, cSceneManagerIntermediateClient* client = nullptr);

    // 1-based; asks for the scene's filters and titles the editor.
    void SetScene(UWORD sceneNumber);
    void SetLocked(bool locked);
    const cStageBoxSceneSafesOrRecallFilter& GetStageBoxSceneSafesOrRecallFilter() const { return mStageBoxFilter; }
    const cSurfaceSceneSafesOrRecallFilter& GetSurfaceSceneSafesOrRecallFilter() const { return mSurfaceFilter; }

    QString GetTitle() const;
    bool IsLocked() const { return mLocked; }
    cSwitchWidget* GetCloseButton() const { return mCloseButton; }

signals:
    void RequestToClose();

private slots:
    void StageBoxFilterReceived(UWORD SceneNumber);
    void SurfaceFilterReceived(UWORD SceneNumber);

private:
    cSceneManagerIntermediateClient* mClient;
    UWORD mSceneIndex = 0xFFFF;
    bool mLocked = false;
    cStageBoxSceneSafesOrRecallFilter mStageBoxFilter;
    cSurfaceSceneSafesOrRecallFilter mSurfaceFilter;
    cStyledPanel* mPanel = nullptr;
    cSwitchWidget* mCloseButton = nullptr;
};
