#pragma once
// The remote controllers' own keys, linked to their controller's manager: the
// layer key (function 19) selects a layer and is lit while its layer is the
// current one; the LCD view key (function 20) holds the LCD view while pressed
// and is lit from the start.
#include "KRX/KRXCommon/SoftControls/IPControllerManagerType.h"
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

// What the rack's and the surface's remote-controller factories share.
namespace IPCtlrSoftControls {
// "<unit> Lumo6 Manager %02d" or "<unit> Lumo8 Manager %02d" with the
// controller's number (index + 1): the manager's object name, which its layer
// and view keys link to.
void FormatManagerName(char* name, int size, const char* unit, eIPControllerManagerType model, UWORD index);
// The controller's own key for a layer (19) or LCD view (20) setting, named
// as every soft control and linked to `managerName`; null for any other
// function, which the unit's factory builds.
cSoftControl* CreateControllerKey(const cSoftSetting& setting, UWORD index, bool ledSlot, cSoftLEDCallback* callback,
                                  const char* ownerText, const char* managerName);
} // namespace IPCtlrSoftControls
