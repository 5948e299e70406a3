#pragma once
// One virtual controller of a multi-controller: a continuous-controller driver
// whose value moves with the shared rotary while its parent has it selected.
#include "QZNet/Core/ContinuousControllerDriver.h"

class cMultiContinuousControllerDriverBase;

class cMultiCCDriverChild : public cContinuousControllerDriver
{
public:
    // Range 0 to 0xFFFF, no level type; creates its own cContinuousController named `name`.
    cMultiCCDriverChild(cMultiContinuousControllerDriverBase* parent, UBYTE index, const char* name);
    ~cMultiCCDriverChild() override;

    UBYTE ReadControllerTouched() override;
    UWORD ReadControllerValue() override;
    void WriteControllerValue(UWORD value) override;
    void WriteControllerRange(UWORD lowerLimit, UWORD upperLimit, bool levelType) override;

    void SetRange(UWORD lowerLimit, UWORD upperLimit, bool levelType);
    void CalculateRotaryScaleFactor();
    // The value one rotary detent moves over a span: about 3/256 of it,
    // rounded half up, between 1 and 256.
    static UWORD RotaryScaleFactorForSpan(UWORD span);
    void SetNumberOfLEDBarLEDs(UBYTE count) { mNumberOfLEDBarLEDs = count; }

    UBYTE GetIndex() const { return mIndex; }
    UWORD GetValue() const { return mValue; }
    UWORD GetRotaryScaleFactor() const { return mRotaryScaleFactor; }
    UBYTE GetNumberOfLEDBarLEDs() const { return mNumberOfLEDBarLEDs; }

protected:
    friend class cMultiContinuousControllerDriverBase;

    cMultiContinuousControllerDriverBase* mParent;
    UBYTE mIndex;
    UWORD mValue;
    UWORD mRotaryScaleFactor;
    UBYTE mNumberOfLEDBarLEDs;
};
