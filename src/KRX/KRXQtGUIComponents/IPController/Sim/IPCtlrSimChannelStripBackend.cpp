/*
 * Builds the drivers behind one strip and hands them to QML as plain QObject pointers. The
 * constructor asks the simulator widget for each net object name, passes the names to MakeSwitch
 * and MakeEncoder, and makes the screen driver itself. The pointers are set once there, which is
 * what lets the properties be CONSTANT.
 */
#include "KRX/KRXQtGUIComponents/IPController/Sim/IPCtlrSimChannelStripBackend.h"

#include "KRX/KRXQtGUIComponents/IPController/Sim/IPCtlrSimDrivers.h"
#include "KRX/KRXQtGUIComponents/IPController/Sim/IPCtlrSimWidget.h"
#include "KRX/KRXQtGUIComponents/IPController/Sim/QtSignalSlotLCDScreenDriver.h"
#include "QtGUIComponents/QZNetDrivers/QMLContinuousControllerBackend.h"
#include "QtGUIComponents/QZNetDrivers/QtSignalSlotSwitchDriver.h"

cIPCtlrSimChannelStripBackend::cIPCtlrSimChannelStripBackend(int index, cIPCtlrSimWidget* sim, QObject* parent)
    : QObject(parent), mIndex(index), mRotarySwitch(nullptr), mShiftEncoder(nullptr)
{
    using namespace IPCtlrSimDrivers;
    const int strips = sim->GetNumberOfChannelStrips();
    mUpperSwitch = MakeSwitch(sim->GetSoftSwitchNetObjectName(index), this);
    // Keys are numbered row by row, so the lower key lies one full row after the upper: strip 2 of
    // a Lumo6 takes keys 2 and 2 + 6 = 8.
    mLowerSwitch = MakeSwitch(sim->GetSoftSwitchNetObjectName(index + strips), this);
    mUpperLED = MakeSwitch(sim->GetSoftLEDNetObjectName(index), this);
    mLowerLED = MakeSwitch(sim->GetSoftLEDNetObjectName(index + strips), this);
    mMainEncoder = MakeEncoder(sim->GetCCNetObjectName(index), sim->GetExternalControllerManager(), this);
    // A Lumo6 has 12 encoders for 6 strips, so a second row exists. A Lumo8 has 8 for 8: index +
    // strips would be out of range, and both members stay null.
    if (sim->GetModel() == eIPCtlrTypeLumo6) {
        mShiftEncoder = MakeEncoder(sim->GetCCNetObjectName(index + strips), sim->GetExternalControllerManager(), this);
        mRotarySwitch = MakeSwitch(sim->GetRotaryShiftSwitchNetObjectName(index), this);
    }
    // Kept in a local because constData() points into it, and the bytes must live until the
    // driver's constructor has read the name.
    const QByteArray screen = sim->GetLCDScreenNetObjectName(index).toLocal8Bit();
    mLCDScreen = new cQtSignalSlotLCDScreenDriver(screen.isEmpty() ? nullptr : screen.constData());
}

cIPCtlrSimChannelStripBackend::~cIPCtlrSimChannelStripBackend()
{
    // The screen driver has no parent; the others go as children.
    delete mLCDScreen;
}

QObject* cIPCtlrSimChannelStripBackend::UpperSwitchDriver() const { return mUpperSwitch; }
QObject* cIPCtlrSimChannelStripBackend::LowerSwitchDriver() const { return mLowerSwitch; }
QObject* cIPCtlrSimChannelStripBackend::UpperLEDDriver() const { return mUpperLED; }
QObject* cIPCtlrSimChannelStripBackend::LowerLEDDriver() const { return mLowerLED; }
QObject* cIPCtlrSimChannelStripBackend::MainContinuousControllerBackend() const { return mMainEncoder; }
QObject* cIPCtlrSimChannelStripBackend::ShiftContinuousControllerBackend() const { return mShiftEncoder; }
QObject* cIPCtlrSimChannelStripBackend::LCDScreenDriver() const { return mLCDScreen; }
