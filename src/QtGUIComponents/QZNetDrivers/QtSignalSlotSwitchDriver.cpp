#include "QtGUIComponents/QZNetDrivers/QtSignalSlotSwitchDriver.h"

#include "QtGUIComponents/QZNetDrivers/QtSignalSlotDriverSupport.h"
#include "KTS-Standards/ValueEncodings.h"
#include "QZNet/Core/Syscall.h"

cQtSignalSlotSwitchDriver::cQtSignalSlotSwitchDriver(QObject* parent)
    : cQtSignalSlotSwitchDriver(nullptr, kDefaultReadSignalDivider, parent)
{
}

cQtSignalSlotSwitchDriver::cQtSignalSlotSwitchDriver(const char* name, UBYTE readSignalDivider, QObject* parent)
    : QObject(parent), cSwitchBaseDriver(nullptr), mValue(0), mReadSignalDivider(readSignalDivider), mReadCounter(0)
{
    connect(this, &cQtSignalSlotSwitchDriver::ValuePropertyChanged, this,
            &cQtSignalSlotSwitchDriver::IntegerValuePropertyChanged);
    if (name)
        setNetObjectName(QString::fromLocal8Bit(name));
}

cQtSignalSlotSwitchDriver::~cQtSignalSlotSwitchDriver() { DestroyDriver(); }

void cQtSignalSlotSwitchDriver::DestroyDriver()
{
    cSyscallPollLocker lock;
    DestroyAudioObject();
}

QString cQtSignalSlotSwitchDriver::GetNetObjectName() const
{
    return QString::fromLocal8Bit(QtSignalSlotDriverSupport::NameOf(mAudioObject));
}

void cQtSignalSlotSwitchDriver::setNetObjectName(const QString& name)
{
    if (QtSignalSlotDriverSupport::CreateNetObjectOnce(
            mAudioObject, name, [this](const char* objectName) { return new cSwitchObject(objectName, this); }))
        emit netObjectNameChanged();
}

bool cQtSignalSlotSwitchDriver::GetValue() const { return UBYTEToBool(GetIntegerValue()); }

UBYTE cQtSignalSlotSwitchDriver::ReadSwitch()
{
    const UBYTE value = mValue.load(std::memory_order_relaxed);
    if (QtSignalSlotDriverSupport::CountRead(mReadCounter, mReadSignalDivider))
        emit SwitchRead(value);
    return value;
}

void cQtSignalSlotSwitchDriver::WriteSwitch(UBYTE value)
{
    if (value == mValue.load(std::memory_order_relaxed))
        return;
    mValue.store(value, std::memory_order_relaxed);
    emit ValueChanged(int(value));
    emit ValueChanged(value != 0);
    emit ValuePropertyChanged();
}

void cQtSignalSlotSwitchDriver::SetValue(int value)
{
    if (value == int(mValue.load(std::memory_order_relaxed)))
        return;
    mValue.store(UBYTE(value & 0xFF), std::memory_order_relaxed);
    emit ValuePropertyChanged();
}

void cQtSignalSlotSwitchDriver::setValue(bool value) { SetValue(value ? 1 : 0); }
