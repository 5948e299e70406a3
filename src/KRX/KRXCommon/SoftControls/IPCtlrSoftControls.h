#pragma once
// The remote controllers' own keys, linked to their controller's manager: the
// layer key (function 19) selects a layer and is lit while its layer is the
// current one; the LCD view key (function 20) holds the LCD view while pressed
// and is lit from the start.
#include "KRX/KRXCommon/SoftControls/SoftControl.h"

class cIPCtlrLayerSoftControl : public cSoftControl
{
public:
    static constexpr UWORD kManagerLayerParameter = 0x100A;

    cIPCtlrLayerSoftControl(const char* name, const cSoftSetting* setting, UWORD index, bool ledSlot,
                            cSoftLEDCallback* callback, const char* managerName);

    void EntrypointMessage(cQZNetMessage& message) override;
    void SwitchStateChangedAction(bool pressed) override;

private:
    UBYTE mLayer;
    bool mLinked;
};

class cIPCtlrLCDViewSoftControl : public cSoftControl
{
public:
    static constexpr UWORD kManagerViewParameter = 0x1000;

    cIPCtlrLCDViewSoftControl(const char* name, const cSoftSetting* setting, UWORD index, bool ledSlot,
                              cSoftLEDCallback* callback, const char* managerName);

    void EntrypointMessage(cQZNetMessage& message) override;
    void SwitchStateChangedAction(bool pressed) override;

private:
    bool mLinked;
};
