/*
 * Drives one control out of several that share a parent. Reads ask the parent for the value at
 * this index, or return the last written value when there is no parent. Range changes also
 * recompute a rotary scale factor from the new span.
 */
#include "QZNet/Core/MultiCCDriverChild.h"

#include "QZNet/Core/MultiContinuousControllerDriverBase.h"

cMultiCCDriverChild::cMultiCCDriverChild(cMultiContinuousControllerDriverBase* parent, UBYTE index,
                                         const char* name)
    : cContinuousControllerDriver(name, 0, 0xFFFF, false, true), mParent(parent), mIndex(index), mValue(0),
      mRotaryScaleFactor(1), mNumberOfLEDBarLEDs(0)
{
    CalculateRotaryScaleFactor();
}

cMultiCCDriverChild::~cMultiCCDriverChild()
{
    DestroyAudioObject();
}

UBYTE cMultiCCDriverChild::ReadControllerTouched()
{
    return 0;
}

UWORD cMultiCCDriverChild::ReadControllerValue()
{
    return mParent ? mParent->ReadControllerValue(mIndex) : mValue;
}

void cMultiCCDriverChild::WriteControllerValue(UWORD value)
{
    // One snapshot supplies both limits, so they belong to the same range even if another thread
    // stores a new one meanwhile.
    const sRange range = GetRange();
    if (value < range.mLower)
        value = range.mLower;
    if (value > range.mUpper)
        value = range.mUpper;
    mValue = value;
}

void cMultiCCDriverChild::WriteControllerRange(UWORD lowerLimit, UWORD upperLimit, bool levelType)
{
    // The base must store the range first, because the factor is computed from the stored span.
    cContinuousControllerDriver::WriteControllerRange(lowerLimit, upperLimit, levelType);
    CalculateRotaryScaleFactor();
}

void cMultiCCDriverChild::SetRange(UWORD lowerLimit, UWORD upperLimit, bool levelType)
{
    cContinuousControllerDriver::WriteControllerRange(lowerLimit, upperLimit, levelType);
    CalculateRotaryScaleFactor();
    // Set from outside the net object: a bottom that now reads as off is news.
    MarkChanged();
}

void cMultiCCDriverChild::CalculateRotaryScaleFactor() { mRotaryScaleFactor = RotaryScaleFactorForSpan(GetSpan()); }

UWORD cMultiCCDriverChild::RotaryScaleFactorForSpan(UWORD span)
{
    // This is three 256ths of the span, rounded and kept within 1 to 256: a span of 1023 gives 12,
    // a span of 1 would round to 0 and gives 1, and 65535 would give 768 and is capped at 256.
    const int factor = int(double(span) * 0.00390625 * 3.0 + 0.5);
    if (factor < 1)
        return 1;
    if (factor > 256)
        return 256;
    return UWORD(factor);
}
