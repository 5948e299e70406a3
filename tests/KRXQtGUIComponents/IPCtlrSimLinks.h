#pragma once
// The links between a simulated controller and a controller manager, queued
// on the system builder as the remote-controller setup's simulator page makes
// them: keys to the manager's key parameters, the manager's LEDs, encoder
// values (both ways) and ranges to the simulator, each LCD screen manager's
// 13 parameters to its simulated screen, all with their current values; and
// the brightness key and value, which a real controller links through its
// manager. The caller drains the builder.
#include "KRX/KRXCommon/IPController/IPCtlrLCDScreenManager.h"
#include "KRX/KRXCommon/IPController/IPCtlrManagerBase.h"
#include "KRX/KRXQtGUIComponents/IPController/Sim/IPCtlrSimWidget.h"
#include "QZNet/Core/ParameterLinkingCommand.h"

namespace IPCtlrSimLinks {

inline void QueueLinks(const cIPCtlrSimWidget& sim, cIPCtlrManagerBase& manager, UBYTE remove)
{
    const auto local = [](const QString& name) { return name.toLocal8Bit(); };
    const char* self = manager.GetObjectName();
    for (UWORD screen = 0; screen < manager.GetNumberOfLCDScreens(); ++screen)
        manager.GetLCDScreenManager(screen)->LinkToLCDScreen(local(sim.GetLCDScreenNetObjectName(screen)), remove);
    for (int key = 0; key < sim.GetNumberOfKeys(); ++key) {
        CreateAssignmentsUtility(local(sim.GetSoftSwitchNetObjectName(key)), 0x1000, self,
                                 UWORD(manager.GetKeyStateBase() + key), false, remove, 1);
        CreateAssignmentsUtility(self, UWORD(manager.GetLEDStateBase() + key), local(sim.GetSoftLEDNetObjectName(key)),
                                 0x1000, false, remove, 1);
    }
    for (int encoder = 0; encoder < sim.GetNumberOfEncoders(); ++encoder) {
        CreateAssignmentsUtility(self, UWORD(manager.GetEncoderValueBase() + encoder),
                                 local(sim.GetCCNetObjectName(encoder)), 0x1000, true, remove, 1);
        CreateAssignmentsUtility(self, UWORD(manager.GetEncoderRangeBase() + encoder),
                                 local(sim.GetCCNetObjectName(encoder)), 0x1002, false, remove, 1);
    }
    CreateAssignmentsUtility(self, cIPCtlrManagerBase::kBrightnessValueParameter, local(sim.GetBrightnessObjectName()),
                             0x1000, false, remove, 1);
    CreateAssignmentsUtility(local(sim.GetDimmerSwitchNetObjectName()), 0x1000, self,
                             cIPCtlrManagerBase::kBrightnessKeyParameter, false, remove, 0);
}

} // namespace IPCtlrSimLinks
