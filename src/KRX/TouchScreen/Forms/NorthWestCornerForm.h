#pragma once
// The top-left corner of every touch screen: the selected channel's toolbar,
// the current scene ("Selected") or the last recalled one ("Last Recalled").
// On a unified screen the scene panel hides above the form and slides down
// over the toolbar for a while whenever the scenes change; a Go flashes the
// name red, and the north-east corner follows both through its signals.
#include "Common/Qt/QZTypes.h"
#include "KRX/KRXQtGUIComponents/FormBase.h"

#include <QTimer>

class cChannelIndicationToolbarWidget;
class cPopupMessage;
class cPreferencesManagerClient;
class cSceneManagerIntermediateClient;
class cStyledPanel;
class cTextDisplay;
class QPropertyAnimation;
struct sFontStyle;

class cNorthWestCornerForm : public cFormBaseTouchScreenTypeAware
{
    Q_OBJECT
public:
    static constexpr int kIndicationMsec = 2500;
    static constexpr int kGoFlashMsec = 500;

    // `scenes` and `preferences` default to the holder's.
    cNorthWestCornerForm(eTouchScreenType type, QWidget* parent, cSceneManagerIntermediateClient* scenes = nullptr,
                         cPreferencesManagerClient* preferences = nullptr);
    ~cNorthWestCornerForm() override;

    // Set by the scenes screen while it shows on a unified screen: no slides.
    bool mSuppressed = false;

    cChannelIndicationToolbarWidget* GetChannelToolbar() const { return mChannelToolbar; }
    cStyledPanel* GetCurrentPanel() const { return mCurrentPanel; }
    cStyledPanel* GetLastPanel() const { return mLastPanel; }
    cTextDisplay* GetCurrentTitle() const { return mCurrentTitle; }
    cTextDisplay* GetCurrentLabel() const { return mCurrentLabel; }
    cTextDisplay* GetCurrentLine2() const { return mCurrentLine2; }
    cTextDisplay* GetLastLabel() const { return mLastLabel; }
    cTextDisplay* GetLastLine2() const { return mLastLine2; }
    QWidget* GetAnimatedPanel() const { return mAnimatedPanel; }
    QPropertyAnimation* GetAnimation() const { return mAnimation; }
    const QTimer& GetIndicationTimer() const { return mIndicationTimer; }
    QTimer& GetGoTimer() { return mGoTimer; }
    cPopupMessage* GetPermissionPopup() const { return mPermissionPopup; }
    bool IsGoPending() const { return mGoPending; }
    bool IsShowingLastRecalled() const { return mShowLastRecalled; }

signals:
    void StartAnimateSceneIndication(bool AnimateDown);
    void GoTimerStarted();
    void GoTimerComplete();

public slots:
    void SceneIndexesChanged(UWORD CurrentSceneIndex, UWORD CurrentSceneNumber, UWORD GoSceneIndex,
                             UWORD GoSceneNumber);
    void SceneHeaderChanged(UWORD SceneNumber);
    void GoTimeout();
    void SceneGoButtonPressed();
    void HideSceneIndication();
    void ShowSceneIndication();
    void FinishedAnimating();
    void AnimationDeleted();
    void PermissionBlocked() override;
    void SceneDisplayLastRecalledChange(bool State);
    void SetLastSceneName();

private:
    void CreateChannelIndicationToolbarWidget();
    cStyledPanel* CreateScenePanel(const char* panelName, const char* titleName, const QString& title,
                                   const sFontStyle& titleStyle, const char* labelName, const char* line2Name,
                                   const sFontStyle& nameStyle, cTextDisplay*& titleDisplay, cTextDisplay*& label,
                                   cTextDisplay*& line2);
    void CreateCurrentSceneWidgets();
    void CreateLastSceneWidgets();
    void CreatePermissionBlockedPopup();
    void SetCurrentSceneName(QString name);
    void AnimateSceneIndication(bool AnimateDown);
    void FlashGo();
    void SlideDownForGo();
    void SetCurrentNameStyle(const sFontStyle& style);

    cSceneManagerIntermediateClient* mScenes;
    cPreferencesManagerClient* mPreferences;
    cChannelIndicationToolbarWidget* mChannelToolbar = nullptr;
    cPopupMessage* mPermissionPopup = nullptr;
    cStyledPanel* mCurrentPanel = nullptr;
    cTextDisplay* mCurrentTitle = nullptr;
    cTextDisplay* mCurrentLabel = nullptr;
    cTextDisplay* mCurrentLine2 = nullptr;
    cStyledPanel* mLastPanel = nullptr;
    cTextDisplay* mLastTitle = nullptr;
    cTextDisplay* mLastLabel = nullptr;
    cTextDisplay* mLastLine2 = nullptr;
    UWORD mCurrentSceneNumber = 0;
    UWORD mGoSceneNumber = 0;
    QWidget* mAnimatedPanel = nullptr;
    QPropertyAnimation* mAnimation = nullptr;
    QTimer mIndicationTimer;
    bool mIndexesChanged = false;
    bool mShowLastRecalled = false;
    QTimer mGoTimer;
    bool mGoPending = false;
};
