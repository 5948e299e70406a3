/*
 * Turns the brightness steps that arrive for its net object into a colour factor for QML.
 * SetBrightnessValue converts and stores the value, then signals the change, and the property
 * getter reads the stored factor without a lock.
 */
#include "KRX/KRXQtGUIComponents/IPController/Sim/QtSignalSlotIPCtlrBrightnessDriver.h"

#include "Common/Qt/DebugTrace.h"
#include "QZNet/Core/Syscall.h"
#include "QtGUIComponents/QZNetDrivers/QtSignalSlotDriverSupport.h"

cQtSignalSlotIPCtlrBrightnessDriver::cQtSignalSlotIPCtlrBrightnessDriver(const char* name)
    : cIPCtlrBrightnessDriverBase(nullptr, false), mBrightness(1.0)
{
    // Made here rather than by the base, so it is made under the poll lock.
    if (name)
        SetNetObjectName(QString::fromLocal8Bit(name));
}

cQtSignalSlotIPCtlrBrightnessDriver::~cQtSignalSlotIPCtlrBrightnessDriver()
{
    // Held until the destructor body ends, so DestroyAudioObject runs under the poll lock.
    cSyscallPollLocker lock;
    DestroyAudioObject();
}

// Steps lie 256 apart and 0.15 in factor: 768 is one above 512 and gives 1.0 + 0.15 = 1.15. Values
// between steps are not interpolated; 600 gives 1.0.
double cQtSignalSlotIPCtlrBrightnessDriver::FactorOf(UWORD pwm)
{
    switch (pwm) {
    case 0: return 0.7;
    case 256: return 0.85;
    case 512: return 1.0;
    case 768: return 1.15;
    case 1024: return 1.3;
    default: QZ_ERROR("Unknown PWM value. Using default."); return 1.0;
    }
}

QString cQtSignalSlotIPCtlrBrightnessDriver::NetObjectName() const
{
    return QString::fromLocal8Bit(QtSignalSlotDriverSupport::NameOf(mAudioObject));
}

void cQtSignalSlotIPCtlrBrightnessDriver::SetNetObjectName(const QString& name)
{
    QtSignalSlotDriverSupport::CreateNetObjectOnce(mAudioObject, name, [this](const char* objectName) {
        return new cIPCtlrBrightnessNetObject(objectName, 1, this);
    });
}

void cQtSignalSlotIPCtlrBrightnessDriver::SetBrightnessValue(UWORD value)
{
    // Stored before the signal, so a slot that reads the property at once gets the new factor.
    mBrightness.store(FactorOf(value), std::memory_order_relaxed);
    emit BrightnessValueChanged();
}
