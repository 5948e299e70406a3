/*
 * Converts a control's position to a network value and back, with rounding, limiting and an off
 * state at the lower end, and builds three drivers on that conversion. Reads run from the control
 * through ReadValue, and writes run through MoveControl to the control. Two of the drivers also
 * remember the last touched state, so that letting go settles the control on its value. One of
 * these turns relative counts into value steps and carries a remainder between calls; the third
 * driver works the other way and reports the movement since its previous reading.
 */
#include "QtGUIComponents/QZNetDrivers/UserControlCCDriver.h"

#include "KTS-Standards/ValueEncodings.h"
#include "QtGUIComponents/Widgets/UserControl.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace UserControlLinearMapping {

UWORD PositionToValue(float position, UWORD lower, UWORD upper, UWORD span, bool minimumIsOff)
{
    // Adding 0.5 before truncating rounds to the nearest value: with lower 0 and span 255,
    // position 0.5 gives 127.5 and so 128.
    UWORD value = UWORD(lower + UWORD(std::trunc(double(float(span) * position) + 0.5)));
    value = std::min(value, upper);
    value = std::max(value, lower);
    // When the minimum means off, the lowest value is reported as 0: with lower 10, position 0
    // reads as 0 and not 10, and 1 to 9 do not occur.
    if (minimumIsOff && value == lower)
        return 0;
    return value;
}

float ValueToPosition(UWORD value, UWORD lower, UWORD upper, UWORD span, bool minimumIsOff)
{
    // Undoes the off rule of PositionToValue: 0 stands for the lower end. The limits that follow
    // keep any other value inside the range before it is scaled.
    if (value == 0 && minimumIsOff)
        value = lower;
    value = std::min(value, upper);
    value = std::max(value, lower);
    return float(value - lower) / float(span);
}

UWORD ReadValue(const cUserControl* control, const cContinuousControllerDriver& driver)
{
    return PositionToValue(control->GetPosition(), driver.GetLowerLimit(), driver.GetUpperLimit(), driver.GetSpan(),
                           driver.GetLevelType());
}

UWORD MoveControl(cUserControl* control, const cContinuousControllerDriver& driver, UWORD value)
{
    const UWORD lower = driver.GetLowerLimit();
    const UWORD upper = driver.GetUpperLimit();
    const bool minimumIsOff = driver.GetLevelType();
    control->UpdateToPos(ValueToPosition(value, lower, upper, driver.GetSpan(), minimumIsOff));
    // Off is returned as 0 although the control now stands at the lower end, which agrees with
    // what ReadValue reports for that position.
    if (value == 0 && minimumIsOff)
        return 0;
    return std::max(std::min(value, upper), lower);
}

UBYTE ReadTouched(cUserControl* control, const cContinuousControllerDriver& driver, bool& wasTouched)
{
    const bool touched = control->IsDragging();
    // Let go between two values, the control would keep a position its value
    // does not have: nobody echoes a value to the control that sent it, and a
    // knob drawn in a few steps then stands a step short of its value.
    if (wasTouched && !touched)
        MoveControl(control, driver, ReadValue(control, driver));
    // Stored after the test above, which needs the state of the previous call to notice the
    // release.
    wasTouched = touched;
    return BoolToUBYTE(touched);
}

} // namespace UserControlLinearMapping

cUserControlCCDriver::cUserControlCCDriver(cUserControl* control, const char* name, UWORD lower, UWORD upper,
                                           bool minimumIsOff)
    : cContinuousControllerDriver(name, lower, upper, minimumIsOff, true), mUserControl(control)
{
    mUserControl->setObjectName(QString::fromUtf8(name));
    mTickMarker.Start(mUserControl->WatchPoint(), mAudioObject);
}

cUserControlCCDriver::~cUserControlCCDriver()
{
    // The marker was started with the audio object, so it is stopped before that object is
    // destroyed.
    mTickMarker.Stop();
    DestroyAudioObject();
}

UBYTE cUserControlCCDriver::ReadControllerTouched()
{
    return UserControlLinearMapping::ReadTouched(mUserControl, *this, mWasTouched);
}

UWORD cUserControlCCDriver::ReadControllerValue()
{
    return UserControlLinearMapping::ReadValue(mUserControl, *this);
}

void cUserControlCCDriver::WriteControllerValue(UWORD value)
{
    UserControlLinearMapping::MoveControl(mUserControl, *this, value);
}

cUserControlCCDeltaDriver::cUserControlCCDeltaDriver(cUserControl* control, const char* name, UWORD lower,
                                                     UWORD upper, bool minimumIsOff)
    : cContinuousControllerWithDeltaDriver(name, lower, upper, minimumIsOff, true),
      mSmallRangeThreshold(kSmallRangeThreshold), mMaximumCountsPerStep(kMaximumCountsPerStep), mDeltaRemainder(0),
      mUserControl(control)
{
    mUserControl->setObjectName(QString::fromUtf8(name));
    mTickMarker.Start(mUserControl->WatchPoint(), mAudioObject);
}

cUserControlCCDeltaDriver::~cUserControlCCDeltaDriver()
{
    mTickMarker.Stop();
    DestroyAudioObject();
}

UBYTE cUserControlCCDeltaDriver::ReadControllerTouched()
{
    return UserControlLinearMapping::ReadTouched(mUserControl, *this, mWasTouched);
}

UWORD cUserControlCCDeltaDriver::ReadControllerValue()
{
    return UserControlLinearMapping::ReadValue(mUserControl, *this);
}

void cUserControlCCDeltaDriver::WriteControllerValue(UWORD value)
{
    UserControlLinearMapping::MoveControl(mUserControl, *this, value);
}

// The share grows with the count, so a fast turn crosses a wide range quickly: 3 counts give
// 0.0001, 9 give 0.04, 20 give 0.06 + 0.007 * 8 = 0.116, and 30 give 0.186 + 0.04 = 0.226. Below 3
// counts there is no minimum share.
double cUserControlCCDeltaDriver::MinimumFraction(int counts)
{
    static const double kFractions[] = {0.0001, 0.00033, 0.001, 0.0033, 0.01, 0.02};
    if (counts < 3)
        return 0;
    if (counts <= 8)
        return kFractions[counts - 3];
    if (counts <= 10)
        return 0.04;
    if (counts <= 12)
        return 0.06;
    const double fraction = 0.06 + 0.007 * UBYTE(counts - 12);
    if (counts <= 26)
        return fraction;
    return fraction + 0.01 * UBYTE(counts - 26);
}

void cUserControlCCDeltaDriver::ApplyRawSteps(int steps, bool up)
{
    const UWORD before = ReadControllerValue();
    // Computed in int and stopped at 0 and 0xFFFF, so a large step cannot wrap round the 16-bit
    // value. The driver's own limits are applied by the write.
    const int target = up ? std::min(int(before) + steps, 0xFFFF) : std::max(int(before) - steps, 0);
    WriteControllerValue(UWORD(target));
    const UWORD after = ReadControllerValue();
    // The value is read back because the control may not have moved far enough to show a new one.
    // At 0 going down and 0xFFFF going up there is no neighbour left to try.
    if (after == before && before != (up ? 0xFFFF : 0))
        WriteControllerValue(UWORD(up ? before + 1 : before - 1));
}

void cUserControlCCDeltaDriver::WriteControllerDelta(SWORD delta)
{
    const sRange range = GetRange();
    // Equal limits leave nothing to move and would make the span a zero divisor below.
    if (range.mLower == range.mUpper || delta == 0)
        return;
    const int span = int(range.mUpper) - int(range.mLower);
    if (span < int(mSmallRangeThreshold)) {
        // Small ranges need several counts per value, or a light turn would run through them: a
        // span of 20 takes 136 / 20 = 6 counts, a span of 10 would take 13 and is held to 10.
        const int countsPerStep = std::min(int(mSmallRangeThreshold) / span, int(mMaximumCountsPerStep));
        // Counts that do not fill a step are kept for the next call. At 6 counts per step, a delta
        // of 4 moves nothing, a second 4 makes 8, moves one value and leaves 2; turning back first
        // uses up what is left.
        int remainder = int(mDeltaRemainder) + delta;
        if (remainder >= countsPerStep) {
            ApplyRawSteps(remainder / countsPerStep, true);
            remainder %= countsPerStep;
        } else if (remainder <= -countsPerStep) {
            ApplyRawSteps((-remainder) / countsPerStep, false);
            remainder = -((-remainder) % countsPerStep);
        }
        mDeltaRemainder = SWORD(remainder);
        return;
    }
    const int magnitude = std::abs(int(delta));
    if (magnitude < 3) {
        ApplyRawSteps(magnitude, delta > 0);
        return;
    }
    // The larger of the plain count and the minimum share wins. Over a span of 65535, 10 counts
    // move 0.04 of it, 2621 values; over a span of 1000, 5 counts stay 5 values, as 0.005 exceeds
    // 0.001.
    const double fraction = std::max(double(magnitude) / span, MinimumFraction(magnitude));
    const int steps = int(std::trunc(fraction * span + 0.5));
    ApplyRawSteps(steps, delta > 0);
}

cUserControlCCGenerateDeltaDriver::cUserControlCCGenerateDeltaDriver(cUserControl* control, const char* name,
                                                                     UWORD lower, UWORD upper, bool minimumIsOff)
    : cContinuousControllerWithDeltaDriver(name, lower, upper, minimumIsOff, true), mLastPosition(0),
      mUserControl(control)
{
    mUserControl->setObjectName(QString::fromUtf8(name));
}

cUserControlCCGenerateDeltaDriver::~cUserControlCCGenerateDeltaDriver()
{
    DestroyAudioObject();
}

UBYTE cUserControlCCGenerateDeltaDriver::ReadControllerTouched()
{
    return BoolToUBYTE(mUserControl->IsDragging());
}

UWORD cUserControlCCGenerateDeltaDriver::ReadControllerValue()
{
    return UserControlLinearMapping::ReadValue(mUserControl, *this);
}

void cUserControlCCGenerateDeltaDriver::WriteControllerValue(UWORD value)
{
    UserControlLinearMapping::MoveControl(mUserControl, *this, value);
}

SWORD cUserControlCCGenerateDeltaDriver::ReadControllerDelta()
{
    // The position is rounded to 256ths of the travel: going from 0.5 to 0.25 takes the step from
    // 128 to 64 and yields -64. The first reading is measured from 0.
    const SWORD step = SWORD(std::trunc(double(mUserControl->GetPosition() * 256) + 0.5));
    const SWORD delta = SWORD(step - mLastPosition);
    // Each call uses up the movement it reports, so a second reader would take counts away from
    // the first.
    mLastPosition = step;
    return delta;
}
