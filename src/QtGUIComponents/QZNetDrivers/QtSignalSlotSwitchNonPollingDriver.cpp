#include "QtGUIComponents/QZNetDrivers/QtSignalSlotSwitchNonPollingDriver.h"

#include "Common/Qt/DebugTrace.h"
#include "Common/Qt/LocalName.h"
#include "KTS-Standards/ValueEncodings.h"
#include "QZNet/Core/Syscall.h"
#include "QtGUIComponents/QZNetDrivers/QtSignalSlotSwitchNonPollingNetObject.h"

#include <QThread>

cQtSignalSlotSwitchNonPollingDriver::cQtSignalSlotSwitchNonPollingDriver(const QString& name) : QObject(nullptr)
{
    if (!name.isEmpty())
        setNetObjectName(name);
}

cQtSignalSlotSwitchNonPollingDriver::~cQtSignalSlotSwitchNonPollingDriver()
{
    // The net object refers to this driver: it goes first, and never while
    // the dispatch thread delivers to it.
    cSyscallPollLocker lock;
    delete mNetObject;
    mNetObject = nullptr;
}

void cQtSignalSlotSwitchNonPollingDriver::setNetObjectName(const QString& name)
{
    NameNetObject(LocalName(name).constData());
}

void cQtSignalSlotSwitchNonPollingDriver::NameNetObject(const char* name)
{
    if (!name || !*name)
        return;
    if (mNetObject)
        QZ_ERROR("Driver already has a net object");
    {
        cSyscallPollLocker lock;
        // The earlier object would keep its name and links registered and
        // refer to this driver after it has gone: it is replaced, not kept.
        QMutexLocker valueLock(&mMutex);
        delete mNetObject;
        mNetObject = new cQtSignalSlotSwitchNonPollingNetObject(name, *this);
    }
    emit netObjectNameChanged();
}

QString cQtSignalSlotSwitchNonPollingDriver::netObjectName() const
{
    QMutexLocker lock(&mMutex);
    return mNetObject ? QString::fromLocal8Bit(mNetObject->GetObjectName()) : QString();
}

void cQtSignalSlotSwitchNonPollingDriver::SetValue(UBYTE value)
{
    {
        QMutexLocker lock(&mMutex);
        if (value == mValue)
            return;
        mValue = value;
        if (mNetObject)
            mNetObject->AddValueToOutgoingQueue(value);
    }
    AnnounceValue();
}

void cQtSignalSlotSwitchNonPollingDriver::AnnounceValue()
{
    // QML bindings run on the driver's thread only: a value from the network
    // is announced there, after the dispatch thread has stored it.
    if (QThread::currentThread() == thread()) {
        emit valuePropertyChanged();
        return;
    }
    QMetaObject::invokeMethod(
        this, [this] { emit valuePropertyChanged(); }, Qt::QueuedConnection);
}

UBYTE cQtSignalSlotSwitchNonPollingDriver::GetValue() const
{
    QMutexLocker lock(&mMutex);
    return mValue;
}

bool cQtSignalSlotSwitchNonPollingDriver::getValue() const { return UBYTEToBool(GetValue()); }

void cQtSignalSlotSwitchNonPollingDriver::setValue(bool Value) { SetValue(Value ? 1 : 0); }

int cQtSignalSlotSwitchNonPollingDriver::getIntegerValue() const { return GetValue(); }

void cQtSignalSlotSwitchNonPollingDriver::setIntegerValue(int value)
{
    if (value < 0 || value > 255) {
        QZ_ERROR("Value out of range");
        return;
    }
    SetValue(UBYTE(value));
}
