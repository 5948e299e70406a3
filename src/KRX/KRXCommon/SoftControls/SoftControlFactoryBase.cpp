/*
 * Builds the soft control object that matches a setting's function code. FromSoftSetting first has
 * CheckArgumentsAndName refuse null arguments and write the control's name into a local buffer,
 * then switches on the function code to pick the class to construct. The two static methods hold
 * no state, so a derived factory can run the same checks and get the same name format before it
 * builds a class of its own.
 */
#include "KRX/KRXCommon/SoftControls/SoftControlFactoryBase.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/SoftControls/ChannelToggleSoftControls.h"
#include "KRX/KRXCommon/SoftControls/CustomMIDISoftControl.h"
#include "KRX/KRXCommon/SoftControls/LevelSoftControl.h"
#include "KRX/KRXCommon/SoftControls/PAFLClearSoftControl.h"
#include "KRX/KRXCommon/SoftControls/SceneRecallSoftControl.h"
#include "KRX/KRXCommon/SoftControls/SoftControlLinks.h"
#include "KRX/KRXCommon/SoftControls/TapTempoSoftControl.h"
#include "KRX/KRXCommon/SoftControls/UnusedSoftControl.h"
#include "KRX/KRXCommon/SoftSettings/SoftSetting.h"

#include <cstdio>

cSoftControlFactoryBase::~cSoftControlFactoryBase() = default;

// Takes the setting by reference, so a pointer must have been tested before it gets here. With
// owner "Surface", an LED slot, index 3 and function code 12 the result is "Surface Soft LED
// Control 3 : Function ID 12".
void cSoftControlFactoryBase::FormatControlName(char* name, int size, const char* ownerText, bool ledSlot,
                                                UWORD index, const cSoftSetting& setting)
{
    // snprintf cuts a long owner text to fit size and still terminates it, at the cost of the
    // index and function ID at the end. A null owner prints as an empty string, which leaves the
    // name starting with a space.
    std::snprintf(name, static_cast<size_t>(size), "%s Soft %s Control %d : Function ID %d",
                  ownerText ? ownerText : "", ledSlot ? "LED" : "Switch", index,
                  static_cast<int>(setting.GetFunction()));
}

// On false the name buffer has not been written, so a caller must return without reading it. The
// setting is tested first; when both pointers are null only that error is logged.
bool cSoftControlFactoryBase::CheckArgumentsAndName(char* name, int size, const cSoftSetting* setting,
                                                    const cSoftControlAssignmentHelpers* helpers,
                                                    const char* ownerText, bool ledSlot, UWORD index)
{
    if (!setting) {
        QZ_ERROR("SoftSetting cannot be NULL");
        return false;
    }
    if (!helpers) {
        QZ_ERROR("SoftControlAssignmentHelpers cannot be NULL");
        return false;
    }
    FormatControlName(name, size, ownerText, ledSlot, index, *setting);
    return true;
}

cSoftControl* cSoftControlFactoryBase::FromSoftSetting(const cSoftSetting* setting, UWORD index, bool ledSlot,
                                                       cSoftLEDCallback* callback, const char* ownerText,
                                                       cSoftControlAssignmentHelpers* helpers)
{
    char name[SoftControlLinks::kNameSize];
    // Has to come before the switch, which dereferences the setting.
    if (!CheckArgumentsAndName(name, sizeof(name), setting, helpers, ownerText, ledSlot, index))
        return nullptr;
    switch (setting->GetFunction()) {
    // These four codes share one class; the setting handed to the constructor still carries the
    // code that tells them apart.
    case eSoftFunctionOn:
    case eSoftFunctionMute:
    case eSoftFunctionMuteGroup:
    case eSoftFunctionMuteGroupOn: return new cMuteSoftControl(name, setting, index, ledSlot, callback, helpers);
    case eSoftFunctionPAFL: return new cPAFLSoftControl(name, setting, index, ledSlot, callback, helpers);
    case eSoftFunctionLevelUp:
    case eSoftFunctionLevelDown:
    case eSoftFunctionSendLevelUp:
    case eSoftFunctionSendLevelDown: return new cLevelSoftControl(name, setting, index, ledSlot, callback, helpers);
    case eSoftFunctionTalkbackAssign:
        return new cTalkbackAssignSoftControl(name, setting, index, ledSlot, callback, helpers);
    case eSoftFunctionTapTempo: return new cTapTempoSoftControl(name, setting, index, ledSlot, callback, helpers);
    case eSoftFunctionSceneRecall: return new cSceneRecallSoftControl(name, setting, index, ledSlot, callback, helpers);
    case eSoftFunctionCustomMIDI: return new cCustomMIDISoftControl(name, setting, index, ledSlot, callback, helpers);
    case eSoftFunctionPAFLClear: return new cPAFLClearSoftControl(name, setting, index, ledSlot, callback, helpers);
    // An unknown code still yields an object, so null from this method means refused arguments and
    // nothing else. This constructor alone takes no assignment helpers.
    default: return new cUnusedSoftControl(name, setting, index, ledSlot, callback);
    }
}
