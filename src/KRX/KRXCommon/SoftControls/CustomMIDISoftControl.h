#pragma once
// The custom MIDI key (function 14): sends its press bytes to the MIDI manager
// on a press and its release bytes on a release; an empty string sends nothing.
#include "KRX/KRXCommon/SoftControls/SoftControl.h"

#include <vector>

class cSoftControlAssignmentHelpers;

class cCustomMIDISoftControl : public cSoftControl
{
public:
    static constexpr UWORD kMIDIManagerStreamParameter = 0x1001;

    cCustomMIDISoftControl(const char* name, const cSoftSetting* setting, UWORD index, bool ledSlot,
                           cSoftLEDCallback* callback, cSoftControlAssignmentHelpers* helpers);

    void SwitchStateChangedAction(bool pressed) override;

private:
    std::vector<UBYTE> mPress;
    std::vector<UBYTE> mRelease;
};
