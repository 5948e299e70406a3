#pragma once
// The top-right corner of every touch screen: the current mix's toolbar, the
// next scene ("Next"), or on a unified screen a next-scene panel that slides
// down in step with the north-west corner, which also drives its red Go flash.
#include "Common/Qt/QZTypes.h"
#include "KRX/KRXQtGUIComponents/FormBase.h"

class cMixChannelIndicationToolbarWidget;
class cSceneManagerIntermediateClient;
class cStyledPanel;
class cTextDisplay;
class QPropertyAnimation;
struct sFontStyle;

class cNorthEastCornerForm : public cFormBaseTouchScreenTypeAware
{
    Q_OBJECT
public:

    // `scenes` defaults to the holder's.
    cNorthEastCornerForm(eTouchScreenType type, QWidget* parent, cSceneManagerIntermediateClient* scenes = nullptr);
    ~cNorthEastCornerForm() override;

    cMixChannelIndicationToolbarWidget* GetMixToolbar() const { return mMixToolbar; }
    cStyledPanel* GetNextPanel() const { return mNextPanel; }
    cTextDisplay* GetNextTitle() const { return mNextTitle; }
    cTextDisplay* GetNextLabel() const { return mNextLabel; }
    cTextDisplay* GetNextLine2() const { return mNextLine2; }
    QPropertyAnimation* GetAnimation() const { return mAnimation; }

public slots:
    void GoTimerStarted();
    void GoTimerComplete();
    void AnimateSceneIndication(bool AnimateDown);
    void SceneIndexesChanged(UWORD CurrentSceneIndex, UWORD CurrentSceneNumber, UWORD GoSceneIndex,
                             UWORD GoSceneNumber);
    void SceneHeaderChanged(UWORD SceneNumber);
    void FinishedAnimating();
    void AnimationDeleted();

private:
    void CreateMixChannelIndicationToolbarWidget();
    void CreateCurrentSceneWidgets();
    void SetSceneName(QString name);
    void SetNameStyle(const sFontStyle& style);

    cSceneManagerIntermediateClient* mScenes;
    cMixChannelIndicationToolbarWidget* mMixToolbar = nullptr;
    cStyledPanel* mNextPanel = nullptr;
    cTextDisplay* mNextTitle = nullptr;
    cTextDisplay* mNextLabel = nullptr;
    cTextDisplay* mNextLine2 = nullptr;
    UWORD mGoSceneNumber = 0;
    QPropertyAnimation* mAnimation = nullptr;
};
