#include "QtGUIComponents/QZNetDrivers/QtSignalSlotSwitchDriver.h"

#include "Common/Qt/LocalName.h"
#include "QtGUIComponents/QZNetDrivers/QtSignalSlotDriverSupport.h"
#include "KTS-Standards/ValueEncodings.h"
#include "QZNet/Core/Syscall.h"

#include <QMetaMethod>

cQtSignalSlotSwitchDriver::cQtSignalSlotSwitchDriver(QObject* parent)
    : cQtSignalSlotSwitchDriver(nullptr, kDefaultReadSignalDivider, parent)
{
}

cQtSignalSlotSwitchDriver::cQtSignalSlotSwitchDriver(const char* name, UBYTE readSignalDivider, QObject* parent)
    : QObject(parent), cSwitchBaseDriver(nullptr), mValue(0), mReadSignalDivider(readSignalDivider), mReadCounter(0)
{
    CreateNetObject(name);
}

cQtSignalSlotSwitchDriver::cQtSignalSlotSwitchDriver(const char* name, UBYTE readSignalDivider,
                                                     cSwitchDriverWatcher* watcher)
    : QObject(nullptr), cSwitchBaseDriver(nullptr), mValue(0), mReadSignalDivider(readSignalDivider), mReadCounter(0),
      mWatcher(watcher)
{
    CreateNetObject(name);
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

const char* cQtSignalSlotSwitchDriver::GetObjectName() const { return QtSignalSlotDriverSupport::NameOf(mAudioObject); }

void cQtSignalSlotSwitchDriver::setNetObjectName(const QString& name)
{
    CreateNetObject(LocalName(name).constData());
}

void cQtSignalSlotSwitchDriver::CreateNetObject(const char* name)
{
    if (QtSignalSlotDriverSupport::CreateNetObjectOnce(
            mAudioObject, name, [this](const char* objectName) {
                // Every value comes through SetValue, which marks the
                // object: no tick need read an unchanged switch.
                return new cSwitchObject(objectName, this, cNetObject::sTickedWhenMarked());
            }))
        emit netObjectNameChanged();
}

bool cQtSignalSlotSwitchDriver::GetValue() const { return UBYTEToBool(GetIntegerValue()); }

UBYTE cQtSignalSlotSwitchDriver::ReadSwitch()
{
    // Read when marked: plain loads while nothing is held.
    if (mHeld.load(std::memory_order_acquire) >= 0) {
        const int held = mHeld.exchange(-1, std::memory_order_acq_rel);
        if (held >= 0) {
            // The value set after the held one goes out on the next tick.
            MarkChanged();
            return UBYTE(held);
        }
    }
    const UBYTE value = mValue.load(std::memory_order_acquire);
    if (mUnread.load(std::memory_order_acquire))
        mUnread.store(false, std::memory_order_release);
    if (QtSignalSlotDriverSupport::CountRead(mReadCounter, mReadSignalDivider))
        emit SwitchRead(value);
    // Whoever listens to the reads hears them on every tick, as before.
    if (isSignalConnected(QMetaMethod::fromSignal(&cQtSignalSlotSwitchDriver::SwitchRead)))
        MarkChanged();
    return value;
}

void cQtSignalSlotSwitchDriver::connectNotify(const QMetaMethod& signal)
{
    if (signal == QMetaMethod::fromSignal(&cQtSignalSlotSwitchDriver::SwitchRead))
        MarkChanged();
}

void cQtSignalSlotSwitchDriver::WriteSwitch(UBYTE value)
{
    // The network's value replaces whatever the Qt side set and nobody read.
    mHeld.store(-1, std::memory_order_release);
    mUnread.store(false, std::memory_order_release);
    if (value == mValue.load(std::memory_order_relaxed))
        return;
    mValue.store(value, std::memory_order_relaxed);
    emit ValueChanged(int(value));
    emit ValueChanged(value != 0);
    if (mWatcher)
        mWatcher->SwitchDriverWritten(this, value);
    EmitValuePropertiesChanged();
}

void cQtSignalSlotSwitchDriver::SetValue(int value)
{
    const UBYTE previous = mValue.load(std::memory_order_relaxed);
    if (value == int(previous))
        return;
    // The switch object reads the value once a tick. A value no read has
    // returned yet is kept for the next read, so that a tap shorter than a
    // tick (a busy window handles the press and the release together) still
    // goes out as a press and then a release.
    if (mUnread.load(std::memory_order_acquire)) {
        int none = -1;
        mHeld.compare_exchange_strong(none, int(previous), std::memory_order_acq_rel);
    }
    mValue.store(UBYTE(value & 0xFF), std::memory_order_release);
    mUnread.store(true, std::memory_order_release);
    MarkChanged();
    EmitValuePropertiesChanged();
}

// Both properties read the one value: the integer's notifier goes first, as
// it did when it was connected to the other's (a connection per driver, made
// for each of hundreds of drivers a surface picture makes).
void cQtSignalSlotSwitchDriver::EmitValuePropertiesChanged()
{
    emit IntegerValuePropertyChanged();
    emit ValuePropertyChanged();
}

void cQtSignalSlotSwitchDriver::setValue(bool value) { SetValue(value ? 1 : 0); }
