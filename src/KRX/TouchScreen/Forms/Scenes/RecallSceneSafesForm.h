#pragma once
// The recall filter page of one scene, shown by the scene manager page in
// place of its panels. It asks the scene client for the scene's two recall
// filters, shows them as "Block" and "Allow", and gives them back to the
// page, which writes them when the page closes with its changes. A locked
// scene's filter can be looked at but not edited.
#include "KRX/TouchScreen/Forms/Scenes/RecallSceneSafesFormBase.h"

class cSceneManagerIntermediateClient;

class cRecallSceneSafesForm : public cRecallSceneSafesFormBase
{
    Q_OBJECT
public:
    // `client` defaults to the holder's.
    explicit cRecallSceneSafesForm(QWidget* parent, cSceneManagerIntermediateClient* client = nullptr);

    // 1-based; asks for the scene's filters and titles the page.
    void SetScene(UWORD sceneNumber);
    void SetLocked(bool locked);
    const cStageBoxSceneSafesOrRecallFilter& GetStageBoxFilter() const;
    const cSurfaceSceneSafesOrRecallFilter& GetSurfaceFilter() const;

    QString GetTitle() const;
    bool IsLocked() const { return mLocked; }
    cSwitchWidget* GetCloseButton() const;

private:
    cSceneManagerIntermediateClient* mClient;
    bool mLocked = false;
};
