/*
 * Joins a Qt-side position or code to a continuous controller net object through one stored code,
 * mValue. Setters store the code and then mark the object, and a later tick collects it through
 * ReadControllerValue; codes from the network enter at WriteControllerValue, which stores and
 * announces them without marking. The range from the base class converts between codes and
 * positions 0..1. Until the driver is named there is no net object, but the value and its signals
 * work on their own.
 */
#include "QtGUIComponents/QZNetDrivers/QtSignalSlotContinuousControllerDriver.h"

#include "Common/Qt/LocalName.h"
#include "QtGUIComponents/QZNetDrivers/QtSignalSlotDriverSupport.h"
#include "QZNet/Core/ContinuousController.h"
#include "QZNet/Core/Syscall.h"

#include <QMetaMethod>

#include <cmath>

cQtSignalSlotContinuousControllerDriver::cQtSignalSlotContinuousControllerDriver(QObject* parent)
    : cQtSignalSlotContinuousControllerDriver(nullptr, 0, 0xFFFF, false, kDefaultReadSignalDivider, parent)
{
}

cQtSignalSlotContinuousControllerDriver::cQtSignalSlotContinuousControllerDriver(const char* name, UWORD minimum,
                                                                                 UWORD maximum, bool levelType,
                                                                                 UBYTE readSignalDivider,
                                                                                 QObject* parent)
    : QObject(parent), cContinuousControllerDriver(nullptr, minimum, maximum, levelType, false), mValue(minimum),
      mReadSignalDivider(readSignalDivider), mReadCounter(0)
{
    if (name)
        setNetObjectName(QString::fromLocal8Bit(name));
}

cQtSignalSlotContinuousControllerDriver::~cQtSignalSlotContinuousControllerDriver()
{
    // The net object was given a pointer to this driver, so it is destroyed here, under the poll
    // lock, while the members its reads use still exist.
    cSyscallPollLocker lock;
    DestroyAudioObject();
}

const char* cQtSignalSlotContinuousControllerDriver::GetObjectName() const
{
    return QtSignalSlotDriverSupport::NameOf(mAudioObject);
}

void cQtSignalSlotContinuousControllerDriver::setNetObjectName(const QString& name)
{
    NameNetObject(LocalName(name).constData());
}

void cQtSignalSlotContinuousControllerDriver::NameNetObject(const char* name)
{
    if (QtSignalSlotDriverSupport::CreateNetObjectOnce(mAudioObject, name, [this](const char* objectName) {
            // Every value from the Qt side comes through SetValue or
            // SetNetworkValue, which mark the object: no tick need read an
            // unchanged control.
            return new cContinuousController(objectName, this, 4, cNetObject::sTickedWhenMarked());
        }))
        emit NetObjectNameChanged();
}

float cQtSignalSlotContinuousControllerDriver::GetFloatForUWORD(UWORD code) const
{
    const sRange range = GetRange();
    // The qMax keeps the bounds in order for qBound even when the upper end lies below the lower
    // one.
    const UWORD limited = qBound(range.mLower, code, qMax(range.mLower, range.mUpper));
    if (range.mLevelType && limited == 0)
        return 0.0f;
    return float(limited - range.mLower) / float(range.mSpan);
}

UWORD cQtSignalSlotContinuousControllerDriver::GetUWORDForFloat(float position) const
{
    const float limited = qBound(0.0f, position, 1.0f);
    const sRange range = GetRange();
    if (limited == 0.0f && range.mLevelType)
        return 0;
    // Rounds to the nearest code: with lower end 0 and span 65535, position 0.5 gives 32767.5 and
    // so code 32768.
    return UWORD(double(range.mLower) + std::round(float(range.mSpan) * limited));
}

UWORD cQtSignalSlotContinuousControllerDriver::ReadControllerValue()
{
    const UWORD value = mValue.load(std::memory_order_relaxed);
    // The signal carries the stored code, while the return value may be replaced by 0 below: in a
    // level-type range 100..1000, a stored 100 is announced as 100 but returned as 0.
    if (QtSignalSlotDriverSupport::CountRead(mReadCounter, mReadSignalDivider))
        emit ControllerValueRead(value);
    // Whoever listens to the reads hears them on every tick, as before.
    if (isSignalConnected(QMetaMethod::fromSignal(&cQtSignalSlotContinuousControllerDriver::ControllerValueRead)))
        MarkChanged();
    const sRange range = GetRange();
    return range.mLevelType && value == range.mLower ? 0 : value;
}

void cQtSignalSlotContinuousControllerDriver::WriteControllerValue(UWORD value)
{
    // Stored before the signals, so a slot that reads either property back gets the new code.
    // There is no comparison with the old code: an equal one is announced again.
    mValue.store(value, std::memory_order_relaxed);
    emit ValueChanged(int(value));
    emit ValueChanged(GetFloatForUWORD(value));
    emit ValuePropertyChanged();
}

void cQtSignalSlotContinuousControllerDriver::connectNotify(const QMetaMethod& signal)
{
    // ReadControllerValue renews the mark only from within a read, so a new listener on an idle
    // control needs this first mark to start the reads.
    if (signal == QMetaMethod::fromSignal(&cQtSignalSlotContinuousControllerDriver::ControllerValueRead))
        MarkChanged();
}

void cQtSignalSlotContinuousControllerDriver::SetNetworkValue(int value)
{
    // The cast keeps the low 16 bits, so 65536 becomes 0; the code is not limited to the range
    // here.
    WriteControllerValue(UWORD(value));
    MarkChanged();
}

void cQtSignalSlotContinuousControllerDriver::SetValue(float value)
{
    const UWORD code = GetUWORDForFloat(value);
    mValue.store(code, std::memory_order_relaxed);
    MarkChanged();
    // The first float signal repeats the caller's position, the second gives the position of the
    // rounded code: 0.5 is followed by 32768/65535, slightly above it.
    emit ValueChanged(value);
    emit ValueChanged(GetFloatForUWORD(code));
    emit ValuePropertyChanged();
}

void cQtSignalSlotContinuousControllerDriver::setRange(UWORD minimum, UWORD maximum, bool levelType)
{
    WriteControllerRange(minimum, maximum, levelType);
    // A level-type bottom reads as 0: the reading may have changed.
    MarkChanged();
}
