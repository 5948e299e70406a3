#pragma once
// The surface's Sel and Mix keys: each selects its channel (Sel) or its mix
// (Mix) on the surface's bank switcher and is lit while that selection holds;
// a second press takes the selection back (no channel, or the default mix).
#include "KRX/KRXCommon/Configuration/ChannelStripType.h"
#include "KRX/KRXCommon/SoftControls/SoftControl.h"

class cSoftControlAssignmentHelpers;

class cSelSoftControl : public cSoftControl
{
public:
    static constexpr UWORD kBankSwitcherSelectedChannel = 0x1005;

    cSelSoftControl(const char* name, const cSoftSetting* setting, UWORD index, bool ledSlot,
                    cSoftLEDCallback* callback, cSoftControlAssignmentHelpers* helpers);

    void EntrypointMessage(cQZNetMessage& message) override;
    void SwitchStateChangedAction(bool pressed) override;
    void InputConfigurationChanged() override;

    const sChannelStripKey& GetChannel() const { return mChannel; }

private:
    cSoftControlAssignmentHelpers* mHelpers;
    sChannelStripKey mChannel;
    sChannelStripKey mSelectedChannel;
};

class cMixSoftControl : public cSoftControl
{
public:
    static constexpr UWORD kBankSwitcherSelectedMix = 0x1006;

    cMixSoftControl(const char* name, const cSoftSetting* setting, UWORD index, bool ledSlot,
                    cSoftLEDCallback* callback, cSoftControlAssignmentHelpers* helpers);

    void EntrypointMessage(cQZNetMessage& message) override;
    void SwitchStateChangedAction(bool pressed) override;
    void InputConfigurationChanged() override;

private:
    void UpdateLED();

    cSoftControlAssignmentHelpers* mHelpers;
    sChannelStripKey mChannel;
    sChannelStripKey mCurrentMix;
};

namespace SurfaceSoftControls {
// "Bank Switcher Manager": the surface's selected channel and mix.
extern const char* const kBankSwitcherManager;
// The setting's channel, an input's right half moved to its left one.
sChannelStripKey AdjustedChannel(const cSoftSetting& setting, const cSoftControlAssignmentHelpers* helpers);
// A strip key and its engine number as three bytes, to the objects linked to `parameter`.
void SendSelection(cSoftControl& control, UWORD parameter, const sChannelStripKey& key, UBYTE number);
} // namespace SurfaceSoftControls
