/*
 * Recalls a fixed scene through the scene manager and lights the key while that scene is current.
 * One parameter, 0x1000, is linked both ways: a press sends the scene number out on it and the
 * manager's reports arrive on it. Both paths end in SetCurrentScene, which keeps the stored number
 * and the LED in step.
 */
#include "KRX/KRXCommon/SoftControls/SceneRecallSoftControl.h"

#include "KRX/KRXCommon/SoftControls/SoftControlAssignmentHelpers.h"
#include "KRX/KRXCommon/SoftControls/SoftControlLinks.h"
#include "KRX/KRXCommon/SoftSettings/SceneSoftSettings.h"

cSceneRecallSoftControl::cSceneRecallSoftControl(const char* name, const cSoftSetting* setting, UWORD index,
                                                 bool ledSlot, cSoftLEDCallback* callback,
                                                 cSoftControlAssignmentHelpers* helpers)
    : cSoftControl(name, 1, setting, index, ledSlot, callback), mSceneNumber(0), mCurrentScene(0), mLinked(false)
{
    const auto* recall = SettingAs<cSceneRecallSoftSetting>();
    if (!recall)
        return;
    mSceneNumber = recall->GetSceneNumber();
    if (helpers)
        mLinked = SoftControlLinks::LinkBothWays(helpers->GetSceneManagerName(), kFirstParameter, GetObjectName(),
                                                 kFirstParameter, true);
}

void cSceneRecallSoftControl::SetCurrentScene(UWORD scene)
{
    mCurrentScene = scene;
    SetLEDState(mCurrentScene == mSceneNumber);
}

void cSceneRecallSoftControl::SwitchStateChangedAction(bool pressed)
{
    if (!pressed || !mLinked)
        return;
    SendUWORD(kFirstParameter, mSceneNumber);
    // The LED lights at once, without waiting for a report; a later report of another scene puts
    // it out again.
    SetCurrentScene(mSceneNumber);
}

void cSceneRecallSoftControl::EntrypointMessage(cQZNetMessage& message)
{
    if (message.mMethod != kFirstParameter) {
        cSoftControl::EntrypointMessage(message);
        return;
    }
    if (message.RequireLength(2, GetObjectName()))
        SetCurrentScene(message.GetDataBufferUWORD(0));
}
