#pragma once
// The surface's scene Go, Next and Previous keys (functions 16 and 17): pass
// every state of the key, press and release, to "Surface Scene Select" on the
// command the setting names. A key of these functions on an LED does nothing.
#include "KRX/KRXCommon/SoftControls/SoftControl.h"

class cSceneSelectSoftControl : public cSoftControl
{
public:
    static constexpr UWORD kGoWithAutoIncrement = 0x1001;
    static constexpr UWORD kGoWithoutAutoIncrement = 0x1002;
    static constexpr UWORD kNext = 0x1003;
    static constexpr UWORD kPrevious = 0x1004;

    cSceneSelectSoftControl(const char* name, const cSoftSetting* setting, UWORD index, bool ledSlot,
                            cSoftLEDCallback* callback);

    void EntrypointMessage(cQZNetMessage& message) override;
    void SwitchStateChangedAction(bool pressed) override;

    // The "Surface Scene Select" parameter of the setting; 0 for another function.
    static UWORD CommandOf(const cSoftSetting& setting);

private:
    bool mLinked;
};
