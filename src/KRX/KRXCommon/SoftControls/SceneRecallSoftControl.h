#pragma once
// The scene recall key (function 13): a press recalls its scene on the scene
// manager; its LED is lit while that scene is the one last recalled.
#include "KRX/KRXCommon/SoftControls/SoftControl.h"

class cSoftControlAssignmentHelpers;

class cSceneRecallSoftControl : public cSoftControl
{
public:
    cSceneRecallSoftControl(const char* name, const cSoftSetting* setting, UWORD index, bool ledSlot,
                            cSoftLEDCallback* callback, cSoftControlAssignmentHelpers* helpers);

    void EntrypointMessage(cQZNetMessage& message) override;
    void SwitchStateChangedAction(bool pressed) override;

    UWORD GetCurrentScene() const { return mCurrentScene; }
    bool IsLinked() const { return mLinked; }

private:
    void SetCurrentScene(UWORD scene);

    UWORD mSceneNumber;
    UWORD mCurrentScene;
    bool mLinked;
};
