/*
 * Turns the remote controllers' layer and view keys into one-byte messages to their manager, and
 * the manager's messages into LED states. CreateControllerKey picks the control class from the
 * setting's function; the new control then links its parameter 0x1000 to the manager whose name
 * the caller passes in, in the form FormatManagerName writes. Presses go out through
 * SwitchStateChangedAction only if that link was made, and reports come back through
 * EntrypointMessage.
 */
#include "KRX/KRXCommon/SoftControls/IPCtlrSoftControls.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/SoftControls/SoftControlLinks.h"
#include "KRX/KRXCommon/SoftControls/SoftControlFactoryBase.h"
#include "KRX/KRXCommon/SoftSettings/IPCtlrSoftSettings.h"

#include <cstdio>

cIPCtlrLayerSoftControl::cIPCtlrLayerSoftControl(const char* name, const cSoftSetting* setting, UWORD index,
                                                 bool ledSlot, cSoftLEDCallback* callback, const char* managerName)
    : cSoftControl(name, 1, setting, index, ledSlot, callback), mLayer(0), mLinked(false)
{
    const auto* layer = dynamic_cast<const cIPCtlrLayerSoftSetting*>(&GetSetting());
    if (!layer || layer->GetFunction() != eSoftFunctionLayerChange)
        QZ_ERROR("mFunction = %d", static_cast<int>(GetSetting().GetFunction()));
    // A setting of another class has no layer to select: the key stays unlinked, so presses send
    // nothing.
    if (!layer)
        return;
    mLayer = layer->GetLayer();
    mLinked = SoftControlLinks::LinkBothWays(managerName, kManagerLayerParameter, GetObjectName(), kFirstParameter,
                                             true);
}

void cIPCtlrLayerSoftControl::SwitchStateChangedAction(bool pressed)
{
    // Only the press selects; the release sends nothing. The LED is left alone here and follows
    // the manager's report.
    if (pressed && mLinked)
        SendUBYTE(kFirstParameter, mLayer);
}

void cIPCtlrLayerSoftControl::EntrypointMessage(cQZNetMessage& message)
{
    if (message.mMethod != kFirstParameter) {
        cSoftControl::EntrypointMessage(message);
        return;
    }
    // With layer 2 reported, a key for layer 2 lights and a key for layer 1 goes dark.
    if (message.RequireLength(1, GetObjectName()))
        SetLEDState(message.GetDataBufferUBYTE(0) == mLayer);
}

cIPCtlrLCDViewSoftControl::cIPCtlrLCDViewSoftControl(const char* name, const cSoftSetting* setting, UWORD index,
                                                     bool ledSlot, cSoftLEDCallback* callback,
                                                     const char* managerName)
    : cSoftControl(name, 1, setting, index, ledSlot, callback), mLinked(false)
{
    if (GetSetting().GetFunction() != eSoftFunctionLCDView)
        QZ_ERROR("mFunction = %d", static_cast<int>(GetSetting().GetFunction()));
    mLinked = SoftControlLinks::LinkBothWays(managerName, kManagerViewParameter, GetObjectName(), kFirstParameter,
                                             false);
    SetLEDState(true);
}

void cIPCtlrLCDViewSoftControl::SwitchStateChangedAction(bool pressed)
{
    // Both edges are sent, 1 on press and 0 on release, as the view lasts only while the key is
    // held.
    if (mLinked)
        SendUBYTE(kFirstParameter, pressed ? 1 : 0);
}

void cIPCtlrLCDViewSoftControl::EntrypointMessage(cQZNetMessage& message)
{
    if (message.mMethod != kFirstParameter) {
        cSoftControl::EntrypointMessage(message);
        return;
    }
    SetLEDState(true);
}

void IPCtlrSoftControls::FormatManagerName(char* name, int size, const char* unit, eIPControllerManagerType model,
                                           UWORD index)
{
    // Names count from 01: index 4 of a Lumo8 ends in "Lumo8 Manager 05". A null unit becomes
    // empty text, as %s must not get a null pointer.
    std::snprintf(name, static_cast<size_t>(size), "%s %s Manager %02d", unit ? unit : "",
                  model == eIPControllerLumo8 ? "Lumo8" : "Lumo6", index + 1);
}

cSoftControl* IPCtlrSoftControls::CreateControllerKey(const cSoftSetting& setting, UWORD index, bool ledSlot,
                                                      cSoftLEDCallback* callback, const char* ownerText,
                                                      const char* managerName)
{
    const eSoftFunction function = setting.GetFunction();
    if (function != eSoftFunctionLCDView && function != eSoftFunctionLayerChange)
        return nullptr;
    char name[SoftControlLinks::kNameSize];
    cSoftControlFactoryBase::FormatControlName(name, sizeof(name), ownerText, ledSlot, index, setting);
    if (function == eSoftFunctionLCDView)
        return new cIPCtlrLCDViewSoftControl(name, &setting, index, ledSlot, callback, managerName);
    return new cIPCtlrLayerSoftControl(name, &setting, index, ledSlot, callback, managerName);
}
