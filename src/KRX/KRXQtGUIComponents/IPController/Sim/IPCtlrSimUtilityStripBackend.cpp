/*
 * Makes the switch and LED drivers of the utility strip, with the simulator widget supplying their
 * names and key positions. Each driver gets this object as its parent, so the destructor has
 * nothing to delete. The layer drivers go into two lists matched by position: entry n of one is
 * the LED of key n in the other.
 */
#include "KRX/KRXQtGUIComponents/IPController/Sim/IPCtlrSimUtilityStripBackend.h"

#include "KRX/KRXQtGUIComponents/IPController/Sim/IPCtlrSimDrivers.h"
#include "KRX/KRXQtGUIComponents/IPController/Sim/IPCtlrSimWidget.h"
#include "QtGUIComponents/QZNetDrivers/QtSignalSlotSwitchDriver.h"

cIPCtlrSimUtilityStripBackend::cIPCtlrSimUtilityStripBackend(cIPCtlrSimWidget* sim, QObject* parent) : QObject(parent)
{
    using IPCtlrSimDrivers::MakeSwitch;
    mDimmerSwitch = MakeSwitch(sim->GetDimmerSwitchNetObjectName(), this);
    mViewSwitch = MakeSwitch(sim->GetSoftSwitchNetObjectName(sim->GetViewKeyIndex()), this);
    mViewLED = MakeSwitch(sim->GetSoftLEDNetObjectName(sim->GetViewKeyIndex()), this);
    const int first = sim->GetLayerKeyStartIndex();
    // Covers keys 12 to 17 on a Lumo6 and 16 to 21 on a Lumo8; the view key follows directly.
    for (int key = first; key < first + kLayerKeys; ++key) {
        mLayerSwitches.append(MakeSwitch(sim->GetSoftSwitchNetObjectName(key), this));
        mLayerLEDs.append(MakeSwitch(sim->GetSoftLEDNetObjectName(key), this));
    }
}

cIPCtlrSimUtilityStripBackend::~cIPCtlrSimUtilityStripBackend() = default;

QObject* cIPCtlrSimUtilityStripBackend::DimmerSwitchDriver() const { return mDimmerSwitch; }
QObject* cIPCtlrSimUtilityStripBackend::ViewSwitchDriver() const { return mViewSwitch; }
QObject* cIPCtlrSimUtilityStripBackend::ViewLEDDriver() const { return mViewLED; }
