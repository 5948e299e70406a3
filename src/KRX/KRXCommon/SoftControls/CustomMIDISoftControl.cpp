#include "KRX/KRXCommon/SoftControls/CustomMIDISoftControl.h"

#include "KRX/KRXCommon/SoftControls/SoftControlAssignmentHelpers.h"
#include "KRX/KRXCommon/SoftControls/SoftControlLinks.h"
#include "KRX/KRXCommon/SoftSettings/CustomMIDISoftSetting.h"

cCustomMIDISoftControl::cCustomMIDISoftControl(const char* name, const cSoftSetting* setting, UWORD index,
                                               bool ledSlot, cSoftLEDCallback* callback,
                                               cSoftControlAssignmentHelpers* helpers)
    : cSoftControl(name, 1, setting, index, ledSlot, callback)
{
    const auto* midi = SettingAs<cCustomMIDISoftSetting>();
    if (!midi)
        return;
    mPress = midi->GetPressString();
    mRelease = midi->GetReleaseString();
    if (helpers && !ledSlot)
        SoftControlLinks::LinkOneWay(GetObjectName(), kFirstParameter, helpers->GetMIDIManagerName(),
                                     kMIDIManagerStreamParameter, false);
}

void cCustomMIDISoftControl::SwitchStateChangedAction(bool pressed)
{
    if (IsLEDSlot())
        return;
    const std::vector<UBYTE>& bytes = pressed ? mPress : mRelease;
    if (!bytes.empty())
        SendBytes(kFirstParameter, bytes.data(), static_cast<UWORD>(bytes.size()));
}
