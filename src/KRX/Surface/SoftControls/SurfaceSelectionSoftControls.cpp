/*
 * Keeps a surface key and the bank switcher's current selection in step, for channels in one class
 * and for mixes in the other. Both classes hold the key's own strip and the last known selection,
 * and work the LED out from those two. The selection changes through a message on kFirstParameter
 * or through a press, which stores it locally and then sends it over the link made in the
 * constructor. The key's strip comes from its setting by way of the helpers, so
 * InputConfigurationChanged has to derive it again.
 */
#include "KRX/Surface/SoftControls/SurfaceSelectionSoftControls.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/SoftControls/SoftControlAssignmentHelpers.h"
#include "KRX/KRXCommon/SoftControls/SoftControlLinks.h"
#include "KRX/KRXCommon/SoftSettings/ChannelBasedSoftSettings.h"

namespace SurfaceSoftControls {
const char* const kBankSwitcherManager = "Bank Switcher Manager";

// A setting that is not channel based gives a default key, and without helpers the setting's
// channel is returned unadjusted.
sChannelStripKey AdjustedChannel(const cSoftSetting& setting, const cSoftControlAssignmentHelpers* helpers)
{
    const auto* channel = dynamic_cast<const cChannelBasedSoftSetting*>(&setting);
    const sChannelStripKey key = channel ? channel->GetChannel() : sChannelStripKey();
    return helpers ? helpers->AdjustChannelStripKey(key) : key;
}

// The selection a message carries: type and number, its first two bytes.
bool TakeSelection(const cQZNetMessage& message, const char* receiver, sChannelStripKey& key)
{
    // Two bytes are enough here although SendSelection writes three, because the engine number is
    // not read back. A shorter message leaves key untouched, and the callers then leave the LED
    // alone.
    if (!message.RequireLength(2, receiver))
        return false;
    key = sChannelStripKey(static_cast<eChannelStripType>(message.GetDataBufferUBYTE(0)),
                           message.GetDataBufferUBYTE(1));
    return true;
}
} // namespace SurfaceSoftControls

void SurfaceSoftControls::SendSelection(cSoftControl& control, UWORD parameter, const sChannelStripKey& key,
                                        UBYTE number)
{
    const UBYTE bytes[3] = {static_cast<UBYTE>(key.mType), key.mNumber, number};
    control.SendBytes(parameter, bytes, 3);
}

// ---- Sel

cSelSoftControl::cSelSoftControl(const char* name, const cSoftSetting* setting, UWORD index, bool ledSlot,
                                 cSoftLEDCallback* callback, cSoftControlAssignmentHelpers* helpers)
    : cSoftControl(name, 1, setting, index, ledSlot, callback), mHelpers(helpers)
{
    if (GetSetting().GetFunction() != eSoftFunctionSel)
        LogFunctionMismatch();
    mChannel = SurfaceSoftControls::AdjustedChannel(GetSetting(), helpers);
    // Links under this object's own name, so the bank switcher's selection arrives as
    // kFirstParameter in EntrypointMessage and a press leaves by the same parameter.
    SoftControlLinks::LinkBothWays(SurfaceSoftControls::kBankSwitcherManager, kBankSwitcherSelectedChannel,
                                   GetObjectName(), kFirstParameter, true);
}

void cSelSoftControl::EntrypointMessage(cQZNetMessage& message)
{
    if (message.mMethod != kFirstParameter) {
        cSoftControl::EntrypointMessage(message);
        return;
    }
    if (SurfaceSoftControls::TakeSelection(message, GetObjectName(), mSelectedChannel))
        SetLEDState(mSelectedChannel == mChannel);
}

void cSelSoftControl::SwitchStateChangedAction(bool pressed)
{
    if (!pressed || !mHelpers)
        return;
    // Toggles: if this key's strip is already the selected one, the target is the empty key,
    // otherwise it is the key's own strip.
    const sChannelStripKey target = mChannel == mSelectedChannel ? sChannelStripKey() : mChannel;
    // The empty key skips the existence test, or a selection could not be taken back. A strip that
    // does not exist ends the press with selection and LED unchanged.
    if (target.mType != eNoChannelStrip && !mHelpers->ChannelExists(target))
        return;
    // Stored before sending, so the next press toggles against this choice without waiting for a
    // message from the bank switcher.
    mSelectedChannel = target;
    SurfaceSoftControls::SendSelection(*this, kFirstParameter, target, mHelpers->GetChannelNumber2(target));
    SetLEDState(target == mChannel);
}

void cSelSoftControl::InputConfigurationChanged()
{
    mChannel = SurfaceSoftControls::AdjustedChannel(GetSetting(), mHelpers);
    SetLEDState(mSelectedChannel == mChannel);
}

// ---- Mix

cMixSoftControl::cMixSoftControl(const char* name, const cSoftSetting* setting, UWORD index, bool ledSlot,
                                 cSoftLEDCallback* callback, cSoftControlAssignmentHelpers* helpers)
    : cSoftControl(name, 1, setting, index, ledSlot, callback), mHelpers(helpers)
{
    if (GetSetting().GetFunction() != eSoftFunctionMix)
        LogFunctionMismatch();
    mChannel = SurfaceSoftControls::AdjustedChannel(GetSetting(), helpers);
    SoftControlLinks::LinkBothWays(SurfaceSoftControls::kBankSwitcherManager, kBankSwitcherSelectedMix,
                                   GetObjectName(), kFirstParameter, true);
}

void cMixSoftControl::UpdateLED()
{
    // The helpers decide whether the mix counts as active, which need not be plain equality of the
    // keys. Equality is the fallback when there are no helpers.
    SetLEDState(mHelpers ? mHelpers->MixSelectActiveForChannel(mChannel, mCurrentMix) : mChannel == mCurrentMix);
}

void cMixSoftControl::EntrypointMessage(cQZNetMessage& message)
{
    if (message.mMethod != kFirstParameter) {
        cSoftControl::EntrypointMessage(message);
        return;
    }
    if (SurfaceSoftControls::TakeSelection(message, GetObjectName(), mCurrentMix))
        UpdateLED();
}

void cMixSoftControl::SwitchStateChangedAction(bool pressed)
{
    if (!pressed || !mHelpers)
        return;
    // Asks the same question as UpdateLED, so a lit key goes back to the default mix and a dark
    // one selects its own.
    const sChannelStripKey target =
        mHelpers->MixSelectActiveForChannel(mChannel, mCurrentMix) ? mHelpers->GetDefaultMixKey() : mChannel;
    if (target.mType != eNoChannelStrip && !mHelpers->ChannelExists(target))
        return;
    mCurrentMix = target;
    SurfaceSoftControls::SendSelection(*this, kFirstParameter, target, mHelpers->GetMixChannelNumber(target));
    UpdateLED();
}

void cMixSoftControl::InputConfigurationChanged()
{
    // The current mix stays as it is; what may move is the strip this key stands for, so the LED
    // is judged afresh.
    mChannel = SurfaceSoftControls::AdjustedChannel(GetSetting(), mHelpers);
    UpdateLED();
}
