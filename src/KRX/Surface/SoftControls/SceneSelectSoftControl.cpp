/*
 * Passes a key's presses and releases on to one scene select command, picked from the setting when
 * the control is built. The link made in the constructor decides everything afterwards: without
 * it, key changes send nothing.
 */
#include "KRX/Surface/SoftControls/SceneSelectSoftControl.h"

#include "KRX/KRXCommon/SoftControls/SoftControlLinks.h"
#include "KRX/KRXCommon/SoftSettings/SceneSoftSettings.h"
#include "KTS-Standards/ValueEncodings.h"

cSceneSelectSoftControl::cSceneSelectSoftControl(const char* name, const cSoftSetting* setting, UWORD index,
                                                 bool ledSlot, cSoftLEDCallback* callback)
    : cSoftControl(name, 1, setting, index, ledSlot, callback), mLinked(false)
{
    const UWORD command = CommandOf(GetSetting());
    if (command == 0)
        LogFunctionMismatch();
    // On an LED slot mLinked stays false, which is what keeps SwitchStateChangedAction silent.
    if (!ledSlot)
        mLinked = SoftControlLinks::LinkBothWays(GetObjectName(), kFirstParameter, "Surface Scene Select", command,
                                                 false);
}

UWORD cSceneSelectSoftControl::CommandOf(const cSoftSetting& setting)
{
    // The setting's class picks the pair of commands and its value picks one of the two: a Go
    // setting with GetGo() true gives 0x1001, and a select setting with any mode but
    // eSceneSelectNext gives 0x1004.
    if (const auto* go = dynamic_cast<const cSceneGoSoftSetting*>(&setting))
        return go->GetGo() ? kGoWithAutoIncrement : kGoWithoutAutoIncrement;
    if (const auto* select = dynamic_cast<const cSceneSelectSoftSetting*>(&setting))
        return select->GetSelectMode() == eSceneSelectNext ? kNext : kPrevious;
    return 0;
}

void cSceneSelectSoftControl::SwitchStateChangedAction(bool pressed)
{
    if (mLinked)
        SendUBYTE(kFirstParameter, BoolToUBYTE(pressed));
}

void cSceneSelectSoftControl::EntrypointMessage(cQZNetMessage& message)
{
    // What the scene select object passes back is of no use to the key.
    if (message.mMethod != kFirstParameter)
        cSoftControl::EntrypointMessage(message);
}
