#pragma once
// The rotaries of the panel: relative encoders that turn the detents counted
// by the rotary board into a value within their range. A value rotary only
// has the value; the delta rotaries also report the raw turns.
#include "KRX/Surface/Core/ContinuousControllerWithDeltaAndInformWatchDriver.h"
#include "QZNet/Core/ContinuousControllerDriver.h"
#include "QZNet/Core/ContinuousControllerWithDeltaDriver.h"

class cRotaryUSBDriver;

// What every rotary of the board does with its turns, over any of the
// continuous-controller driver bases.
template <class tBase>
class cRotaryDriverT : public tBase
{
public:
    template <class... tBaseArguments>
    cRotaryDriverT(cRotaryUSBDriver* board, UBYTE index, bool enabled, tBaseArguments&&... arguments);
    ~cRotaryDriverT() override { this->DestroyAudioObject(); }

    UBYTE ReadControllerTouched() override { return 0; }
    UWORD ReadControllerValue() override;
    // Clamped into the range.
    void WriteControllerValue(UWORD value) override;
    void WriteControllerRange(UWORD minimum, UWORD maximum, bool minimumIsOff) override;

    void CalculateRotaryScaleFactor();
    // Turns made while disabled are dropped.
    void SetEnabled(bool enabled);

    bool IsEnabled() const { return mEnabled; }
    UWORD GetValue() const { return mValue; }
    UWORD GetRotaryScaleFactor() const { return mScaleFactor; }
    UBYTE GetRotaryIndex() const { return mIndex; }

protected:
    // The turns to apply this tick.
    virtual SBYTE TakeTurns();
    void ApplyTurns(SBYTE turns);

    cRotaryUSBDriver* mBoard;
    UBYTE mIndex;
    UWORD mValue;
    UWORD mScaleFactor;
    bool mEnabled;
};

// A delta rotary: the turns are read once per tick for the delta and then
// moved into the value.
template <class tBase>
class cRotaryDeltaDriverT : public cRotaryDriverT<tBase>
{
public:
    using cRotaryDriverT<tBase>::cRotaryDriverT;

    SWORD ReadControllerDelta() override;
    // Deltas written to the net object are passed on; the board has nothing to move.
    void WriteControllerDelta(SWORD) override {}

protected:
    SBYTE TakeTurns() override;

    SBYTE mPendingTurns = 0;
};

class cRotaryDriver : public cRotaryDriverT<cContinuousControllerDriver>
{
public:
    cRotaryDriver(const char* name, UWORD minimum, UWORD maximum, cRotaryUSBDriver* board, UBYTE index,
                  bool enabled);
};

class cRotaryWithDeltaDriver : public cRotaryDeltaDriverT<cContinuousControllerWithDeltaDriver>
{
public:
    cRotaryWithDeltaDriver(const char* name, UWORD minimum, UWORD maximum, cRotaryUSBDriver* board, UBYTE index,
                           bool enabled);
};

class cRotaryWithDeltaAndInformWatchDriver
    : public cRotaryDeltaDriverT<cContinuousControllerWithDeltaAndInformWatchDriver>
{
public:
    cRotaryWithDeltaAndInformWatchDriver(const char* name, UWORD minimum, UWORD maximum, cRotaryUSBDriver* board,
                                         UBYTE index, bool enabled);
};
