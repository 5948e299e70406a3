#include "KRX/KRXCommon/SoftControls/IPCtlrSoftControls.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/SoftControls/SoftControlLinks.h"
#include "KRX/KRXCommon/SoftSettings/IPCtlrSoftSettings.h"

cIPCtlrLayerSoftControl::cIPCtlrLayerSoftControl(const char* name, const cSoftSetting* setting, UWORD index,
                                                 bool ledSlot, cSoftLEDCallback* callback, const char* managerName)
    : cSoftControl(name, 1, setting, index, ledSlot, callback), mLayer(0), mLinked(false)
{
    const auto* layer = dynamic_cast<const cIPCtlrLayerSoftSetting*>(&GetSetting());
    if (!layer || layer->GetFunction() != eSoftFunctionLayerChange)
        QZ_ERROR("mFunction = %d", static_cast<int>(GetSetting().GetFunction()));
    if (!layer)
        return;
    mLayer = layer->GetLayer();
    mLinked = SoftControlLinks::LinkBothWays(managerName, kManagerLayerParameter, GetObjectName(), kFirstParameter,
                                             true);
}

void cIPCtlrLayerSoftControl::SwitchStateChangedAction(bool pressed)
{
    if (pressed && mLinked)
        SendUBYTE(kFirstParameter, mLayer);
}

void cIPCtlrLayerSoftControl::EntrypointMessage(cQZNetMessage& message)
{
    if (message.mMethod != kFirstParameter) {
        cSoftControl::EntrypointMessage(message);
        return;
    }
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
