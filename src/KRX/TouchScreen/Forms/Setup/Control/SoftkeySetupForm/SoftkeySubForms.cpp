/*
 * Loads a stored soft key's values into the option forms that edit them. The function code picks
 * the case, and a cast to the matching setting class gives access to the values, which are handed
 * to one or more forms. The form pointers belong to the struct-like object and are used as they
 * are, so the caller has to fill them in before it shows a key. The two byte converters bridge the
 * container types of the MIDI setting and its form.
 */
#include "KRX/TouchScreen/Forms/Setup/Control/SoftkeySetupForm/SoftkeySubForms.h"

#include "KRX/KRXCommon/SoftSettings/ChannelBasedSoftSettings.h"
#include "KRX/KRXCommon/SoftSettings/CustomMIDISoftSetting.h"
#include "KRX/KRXCommon/SoftSettings/PAFLSoftSettings.h"
#include "KRX/KRXCommon/SoftSettings/SceneSoftSettings.h"
#include "KRX/KRXCommon/SoftSettings/TapTempoSoftSetting.h"
#include "KRX/TouchScreen/Forms/ChannelSelectForm.h"
#include "KRX/TouchScreen/Forms/ChannelSelectWithMuteGroupsForm.h"
#include "KRX/TouchScreen/Forms/MuteGroupSelectForm.h"
#include "KRX/TouchScreen/Forms/Setup/Control/SoftkeySetupForm/CustomMIDISoftkeyForm.h"
#include "KRX/TouchScreen/Forms/Setup/Control/SoftkeySetupForm/FXUnitSelectForm.h"
#include "KRX/TouchScreen/Forms/Setup/Control/SoftkeySetupForm/InvertLEDForm.h"
#include "KRX/TouchScreen/Forms/Setup/Control/SoftkeySetupForm/PAFLChannelSelectForm.h"
#include "KRX/TouchScreen/Forms/Setup/Control/SoftkeySetupForm/PatchSelectForm.h"
#include "KRX/TouchScreen/Forms/Setup/Control/SoftkeySetupForm/SceneNextPreviousGoForm.h"

// The setting must not be null, since its function is read at once. True means the function
// belongs here, not that a value was loaded: when the cast to the expected class fails, the forms
// keep what they showed before and the result is still true.
bool cSoftkeySubForms::ShowSetting(const cSoftSetting* setting) const
{
    const eSoftFunction function = setting->GetFunction();
    const auto* channel = dynamic_cast<const cChannelBasedSoftSetting*>(setting);
    switch (function) {
    case eSoftFunctionOn:
    case eSoftFunctionMute:
    case eSoftFunctionSel:
    case eSoftFunctionMix:
    case eSoftFunctionTalkbackAssign:
        if (channel)
            mChannel->SetSelectedChannelStripKey(channel->GetChannel());
        // On shares this case with Mute but is told apart by the inverted LED, so the flag is
        // written for both outcomes; otherwise a key shown earlier would leave its state behind.
        mInvertLED->SetLEDInvertState(function == eSoftFunctionOn);
        return true;
    case eSoftFunctionPAFL:
        if (const auto* pafl = dynamic_cast<const cPAFLSoftSetting*>(setting)) {
            mChannelWithMuteGroups->SetSelectedChannelStripKey(pafl->GetChannel());
            mPAFL->SetSelectedPAFLNumber(pafl->GetPAFLNumber());
            mPAFL->SetFollowSurfacePAFL(pafl->GetFollowSurface());
        }
        mInvertLED->SetLEDInvertState(false);
        return true;
    case eSoftFunctionTapTempo:
        if (const auto* tap = dynamic_cast<const cTapTempoSoftSetting*>(setting)) {
            mFXUnit->SetGlobalMode(tap->GetGlobal());
            mFXUnit->SetSelectedFXUnit(tap->GetFXUnit());
            mFXUnit->SetLeftSide(tap->GetLeftSide());
        }
        return true;
    case eSoftFunctionSceneRecall:
        // The form counts from one where the setting counts from zero: scene number 0 selects
        // patch 1.
        if (const auto* recall = dynamic_cast<const cSceneRecallSoftSetting*>(setting))
            mScene->SetSelectedPatch(UWORD(recall->GetSceneNumber() + 1));
        return true;
    case eSoftFunctionCustomMIDI:
        if (const auto* midi = dynamic_cast<const cCustomMIDISoftSetting*>(setting)) {
            mCustomMIDI->SetPressMIDIString(Bytes(midi->GetPressString()));
            mCustomMIDI->SetReleaseMIDIString(Bytes(midi->GetReleaseString()));
        }
        return true;
    case eSoftFunctionPAFLClear:
        if (const auto* clear = dynamic_cast<const cPAFLClearSoftSetting*>(setting)) {
            mPAFL->SetSelectedPAFLNumber(clear->GetPAFLNumber());
            mPAFL->SetFollowSurfacePAFL(clear->GetFollowSurface());
        }
        return true;
    case eSoftFunctionSceneGo:
        mSceneMode->SetMode(eSceneGo);
        if (const auto* go = dynamic_cast<const cSceneGoSoftSetting*>(setting))
            mSceneMode->SetAndNext(go->GetGo());
        return true;
    case eSoftFunctionSceneSelect:
        // A select mode other than previous or next leaves the mode form as it was.
        if (const auto* select = dynamic_cast<const cSceneSelectSoftSetting*>(setting)) {
            if (select->GetSelectMode() == eSceneSelectPrevious)
                mSceneMode->SetMode(eScenePrevious);
            else if (select->GetSelectMode() == eSceneSelectNext)
                mSceneMode->SetMode(eSceneNext);
        }
        return true;
    case eSoftFunctionMuteGroup:
    case eSoftFunctionMuteGroupOn:
        if (channel)
            mMuteGroup->SetSetSelectedChannelStripKey(channel->GetChannel());
        // The same pairing as On and Mute: only the MuteGroupOn variant shows the LED as inverted.
        mInvertLED->SetLEDInvertState(function == eSoftFunctionMuteGroupOn);
        return true;
    default: return false;
    }
}

std::vector<UBYTE> cSoftkeySubForms::Bytes(const QList<UBYTE>& bytes)
{
    return std::vector<UBYTE>(bytes.begin(), bytes.end());
}

// Appends byte by byte, so order and length are kept and an empty vector gives an empty list.
QList<UBYTE> cSoftkeySubForms::Bytes(const std::vector<UBYTE>& bytes)
{
    QList<UBYTE> list;
    for (UBYTE byte : bytes)
        list << byte;
    return list;
}
