/*
 * Turns the step counts of a rotary on the board into a controller value kept within a range. Each
 * read of the value takes the turns, multiplies them by a scale factor derived from the range's
 * span, and limits the result. The delta variants split this in two: ReadControllerDelta fetches
 * the turns and keeps them, and the value read that follows uses them up. That order matters, as a
 * value read with no new delta does not move.
 */
#include "KRX/Surface/Core/Panel/RotaryDriver.h"

#include "KRX/Surface/Core/Panel/RotaryUSBDriver.h"
#include "QZNet/Core/MultiCCDriverChild.h"
#include "QZNet/Core/NetObject.h"

template <class tBase>
template <class... tBaseArguments>
cRotaryDriverT<tBase>::cRotaryDriverT(cRotaryUSBDriver* board, UBYTE index, bool enabled,
                                      tBaseArguments&&... arguments)
    : tBase(std::forward<tBaseArguments>(arguments)...),
      mBoard(board),
      mIndex(index),
      mValue(0),
      mScaleFactor(1),
      mEnabled(enabled)
{
    // GetSpan belongs to the base, which has received the forwarded arguments by now; the factor
    // of 1 only holds until this call.
    CalculateRotaryScaleFactor();
}

template <class tBase>
void cRotaryDriverT<tBase>::CalculateRotaryScaleFactor()
{
    // The base depends on the template argument, so its members are found only when named through
    // this.
    mScaleFactor = cMultiCCDriverChild::RotaryScaleFactorForSpan(this->GetSpan());
}

template <class tBase>
SBYTE cRotaryDriverT<tBase>::TakeTurns()
{
    // A rotary that is disabled or has no board reports no turns, and the board is not asked.
    return mEnabled && mBoard ? mBoard->GetRotaryDelta(mIndex) : SBYTE(0);
}

template <class tBase>
void cRotaryDriverT<tBase>::ApplyTurns(SBYTE turns)
{
    if (turns == 0)
        return;
    // The step is a 16-bit product, as the board's firmware counts it.
    const SWORD step = static_cast<SWORD>(int(turns) * int(mScaleFactor));
    // The sum is made in int so that going below zero is seen instead of wrapping in the unsigned
    // value. With value 10, 3 turns down and a factor of 10, moved is -20 and the lower limit is
    // stored.
    const int moved = int(mValue) + int(step);
    const auto range = this->GetRange();
    if (moved > int(range.mUpper))
        mValue = range.mUpper;
    else if (moved < int(range.mLower))
        mValue = range.mLower;
    else
        mValue = static_cast<UWORD>(moved);
}

template <class tBase>
UWORD cRotaryDriverT<tBase>::ReadControllerValue()
{
    ApplyTurns(TakeTurns());
    const auto range = this->GetRange();
    // A level range reports its lower end as 0, but mValue stays at the limit. With a lower limit
    // of 100, the read gives 0 and a step of 5 up then gives 105.
    if (range.mLevelType && mValue == range.mLower)
        return 0;
    return mValue;
}

template <class tBase>
void cRotaryDriverT<tBase>::WriteControllerValue(UWORD value)
{
    const auto range = this->GetRange();
    if (value < range.mLower)
        value = range.mLower;
    if (value > range.mUpper)
        value = range.mUpper;
    mValue = value;
}

template <class tBase>
void cRotaryDriverT<tBase>::WriteControllerRange(UWORD minimum, UWORD maximum, bool minimumIsOff)
{
    // The base takes the new range first, because the factor is worked out from the base's span.
    tBase::WriteControllerRange(minimum, maximum, minimumIsOff);
    CalculateRotaryScaleFactor();
}

template <class tBase>
void cRotaryDriverT<tBase>::SetEnabled(bool enabled)
{
    // The board's delta is reset on enabling as well as on disabling, so that turns from before
    // the change do not move the value afterwards.
    mEnabled = enabled;
    if (mBoard)
        mBoard->ResetRotaryDelta(mIndex);
}

template <class tBase>
SWORD cRotaryDeltaDriverT<tBase>::ReadControllerDelta()
{
    // The turns are kept so that the value read uses the same count the caller was given, without
    // asking the board again. They are returned even when the rotary is disabled.
    mPendingTurns = this->mBoard ? this->mBoard->GetRotaryDelta(this->mIndex) : SBYTE(0);
    return mPendingTurns;
}

template <class tBase>
SBYTE cRotaryDeltaDriverT<tBase>::TakeTurns()
{
    const SBYTE turns = this->mEnabled ? mPendingTurns : SBYTE(0);
    // Cleared even when disabled, so the same turns are not applied twice or left over for after
    // enabling.
    mPendingTurns = 0;
    return turns;
}

// The member bodies are defined in this source file, so a class using another base needs its own
// line here to link. These lines do not cover the constructor template, which is instantiated by
// the constructors below.
template class cRotaryDriverT<cContinuousControllerDriver>;
template class cRotaryDriverT<cContinuousControllerWithDeltaDriver>;
template class cRotaryDriverT<cContinuousControllerWithDeltaAndInformWatchDriver>;
template class cRotaryDeltaDriverT<cContinuousControllerWithDeltaDriver>;
template class cRotaryDeltaDriverT<cContinuousControllerWithDeltaAndInformWatchDriver>;

cRotaryDriver::cRotaryDriver(const char* name, UWORD minimum, UWORD maximum, cRotaryUSBDriver* board, UBYTE index,
                             bool enabled)
    : cRotaryDriverT<cContinuousControllerDriver>(board, index, enabled, name, minimum, maximum, false, true)
{
    // Its value moves only by the board's turns, which the board tells.
    if (mAudioObject)
        mAudioObject->TickOnlyWhenMarked();
}

cRotaryWithDeltaDriver::cRotaryWithDeltaDriver(const char* name, UWORD minimum, UWORD maximum,
                                               cRotaryUSBDriver* board, UBYTE index, bool enabled)
    : cRotaryDeltaDriverT<cContinuousControllerWithDeltaDriver>(board, index, enabled, name, minimum, maximum, false,
                                                                 true)
{
    if (mAudioObject)
        mAudioObject->TickOnlyWhenMarked();
}

// Unlike the two rotaries above, this one does not restrict its object to marked ticks.
cRotaryWithDeltaAndInformWatchDriver::cRotaryWithDeltaAndInformWatchDriver(const char* name, UWORD minimum,
                                                                           UWORD maximum, cRotaryUSBDriver* board,
                                                                           UBYTE index, bool enabled)
    : cRotaryDeltaDriverT<cContinuousControllerWithDeltaAndInformWatchDriver>(board, index, enabled, name, minimum,
                                                                               maximum, false)
{
}
