/*
 * Receives finished level readings from the meter net object, keeps the latest level and peak, and
 * turns them into positions between the meter's ends on request. Signals go out only for what
 * changed, with readingChanged last, once both numbers are stored. The attack and decay steps are
 * held here as well, so they can be set before the net object exists and are handed to it on
 * creation; later changes are passed on under the poll lock.
 */
#include "QtGUIComponents/QZNetDrivers/QtSignalSlotMeterDriver.h"

#include "Common/Qt/LocalName.h"
#include "QZNet/Core/MeterNet.h"
#include "QZNet/Core/Syscall.h"
#include "QtGUIComponents/QZNetDrivers/QtSignalSlotDriverSupport.h"

namespace QtSignalSlotMeterDriverLocal {
// Gains count 256 to the dB: -15360 is -60 dB, and the decay of -768 is 3 dB per reading.
constexpr GAIN kDefaultBottom = -15360;
constexpr GAIN kDefaultTop = 0;
constexpr GAIN kImmediateAttack = 0x7FFF;
constexpr GAIN kDefaultDecay = -768;
} // namespace QtSignalSlotMeterDriverLocal

cQtSignalSlotMeterDriver::cQtSignalSlotMeterDriver(QObject* parent)
    : cQtSignalSlotMeterDriver(nullptr, QtSignalSlotMeterDriverLocal::kDefaultBottom,
                               QtSignalSlotMeterDriverLocal::kDefaultTop,
                               QtSignalSlotMeterDriverLocal::kImmediateAttack,
                               QtSignalSlotMeterDriverLocal::kDefaultDecay, false, parent)
{
}

cQtSignalSlotMeterDriver::cQtSignalSlotMeterDriver(const char* name, GAIN bottomOfMeter, GAIN topOfMeter,
                                                   GAIN attackStep, GAIN decayStep, bool restAtZero, QObject* parent)
    : QObject(parent), cMeterDisplayDriverBase(nullptr, attackStep, decayStep, false, 0),
      mValue(restAtZero ? 0 : MINUS_INFINITY), mPeak(restAtZero ? 0 : MINUS_INFINITY), mBottomOfMeter(bottomOfMeter),
      mTopOfMeter(topOfMeter), mSpan(SWORD(topOfMeter - bottomOfMeter)), mRestsAtZero(restAtZero)
{
    if (name)
        setNetObjectName(QString::fromLocal8Bit(name));
}

cQtSignalSlotMeterDriver::~cQtSignalSlotMeterDriver() { DestroyDriver(); }

void cQtSignalSlotMeterDriver::DestroyDriver()
{
    cSyscallPollLocker lock;
    DestroyAudioObject();
}

QString cQtSignalSlotMeterDriver::GetNetObjectName() const
{
    return QString::fromLocal8Bit(QtSignalSlotDriverSupport::NameOf(mAudioObject));
}

const char* cQtSignalSlotMeterDriver::GetObjectName() const { return QtSignalSlotDriverSupport::NameOf(mAudioObject); }

void cQtSignalSlotMeterDriver::setNetObjectName(const QString& name)
{
    // The converted name is a temporary that lives until this call returns.
    NameNetObject(LocalName(name).constData());
}

void cQtSignalSlotMeterDriver::NameNetObject(const char* name)
{
    if (QtSignalSlotDriverSupport::CreateNetObjectOnce(mAudioObject, name, [this](const char* objectName) {
            // The steps are read when the object is made, not when the driver is, so those set
            // before naming take effect.
            return new cMeterNet(objectName, this, mAttackStep, mDecayStep, false, 0);
        }))
        emit netObjectNameChanged();
}

float cQtSignalSlotMeterDriver::PositionOf(GAIN gain) const
{
    // Without this check an empty meter range would divide by zero, and a reversed one would give
    // qBound its bounds in the wrong order. With the default ends, a gain of -3840 (-15 dB) gives
    // 11520/15360, or 0.75.
    if (mTopOfMeter <= mBottomOfMeter)
        return 0.0f;
    const GAIN limited = qBound(mBottomOfMeter, gain, mTopOfMeter);
    return float(limited - mBottomOfMeter) / float(int(mTopOfMeter) - int(mBottomOfMeter));
}

void cQtSignalSlotMeterDriver::NewMeterValueLog(SWORD level, SWORD hold)
{
    const bool valueChanged = level != mValue.load(std::memory_order_relaxed);
    if (valueChanged) {
        mValue.store(level, std::memory_order_relaxed);
        emit ValueChanged(int(level));
        emit ValueChanged(PositionOf(level));
        emit ValueChanged();
    }
    // The peak is never below the level, even when the hold is: level -1280 with hold -2560 gives
    // peak -1280.
    const GAIN peak = qMax(level, hold);
    const bool peakChanged = peak != mPeak.load(std::memory_order_relaxed);
    if (peakChanged) {
        mPeak.store(peak, std::memory_order_relaxed);
        emit PeakChanged();
    }
    if (valueChanged || peakChanged)
        emit readingChanged();
}

void cQtSignalSlotMeterDriver::setRestAtZero(bool rest)
{
    if (rest == mRestsAtZero)
        return;
    mRestsAtZero = rest;
    // Only the resting reading moves: a reading already delivered stays.
    const GAIN from = rest ? GAIN(MINUS_INFINITY) : GAIN(0);
    const GAIN to = rest ? GAIN(0) : GAIN(MINUS_INFINITY);
    GAIN expected = from;
    // The exchange succeeds only while the old resting value is still there. A separate load and
    // store could overwrite a reading that the dispatch thread delivers in between.
    const bool value = mValue.compare_exchange_strong(expected, to, std::memory_order_relaxed);
    // A failed exchange writes the value it found into expected, so it is set again before the
    // peak is tried.
    expected = from;
    const bool peak = mPeak.compare_exchange_strong(expected, to, std::memory_order_relaxed);
    if (value || peak)
        emit readingChanged();
    emit restAtZeroChanged();
}

void cQtSignalSlotMeterDriver::setBottomOfMeter(GAIN gain)
{
    // An equal gain returns before the signal, so a binding that writes back what it was told
    // comes to rest.
    if (gain == mBottomOfMeter)
        return;
    mBottomOfMeter = gain;
    mSpan = SWORD(mTopOfMeter - mBottomOfMeter);
    emit BottomOfMeterChanged(gain);
}

void cQtSignalSlotMeterDriver::setTopOfMeter(GAIN gain)
{
    if (gain == mTopOfMeter)
        return;
    mTopOfMeter = gain;
    mSpan = SWORD(mTopOfMeter - mBottomOfMeter);
    emit TopOfMeterChanged(gain);
}

void cQtSignalSlotMeterDriver::setAttackStep(GAIN step)
{
    if (step == mAttackStep)
        return;
    mAttackStep = step;
    if (cMeterNet* meter = GetMeterNet()) {
        // The lock covers only the call into the net object and is released before the signal, so
        // directly connected slots do not run under it. Without a net object the stored step waits
        // for NameNetObject.
        cSyscallPollLocker lock;
        meter->SetAttackStep(step);
    }
    emit attackStepChanged();
}

void cQtSignalSlotMeterDriver::setDecayStep(GAIN step)
{
    if (step == mDecayStep)
        return;
    mDecayStep = step;
    if (cMeterNet* meter = GetMeterNet()) {
        cSyscallPollLocker lock;
        meter->SetDecayStep(step);
    }
    emit decayStepChanged();
}

void cQtSignalSlotMeterDriver::AttackStepSet(SWORD step)
{
    // Unlike setAttackStep, this only records and announces the step and does not hand it to the
    // net object.
    mAttackStep = step;
    emit attackStepChanged();
}

void cQtSignalSlotMeterDriver::DecayStepSet(SWORD step)
{
    mDecayStep = step;
    emit decayStepChanged();
}

void cQtSignalSlotMeterDriver::resetMeterBallistics()
{
    // Without a net object there are no ballistics to reset and the call does nothing.
    if (cMeterNet* meter = GetMeterNet()) {
        cSyscallPollLocker lock;
        meter->SetResetBallistics();
    }
}
