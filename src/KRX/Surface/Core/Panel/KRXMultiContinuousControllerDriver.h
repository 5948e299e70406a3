#pragma once
// The multi-function rotary of a strip: seven children (gain or trim, pan,
// four custom functions, sends), the one chosen by the encoder function keys
// taking the rotary's turns.
#include "QZNet/Core/MultiContinuousControllerDriverBase.h"

class cRotaryUSBDriver;

class cKRXMultiContinuousControllerDriver : public cMultiContinuousControllerDriverBase
{
public:
    static constexpr UBYTE kChildren = 7;
    static constexpr const char* kFunctionGroupName = "Control Surface Encoder Function Switch Manager";

    // Children "<name> - Child 01" to "- Child 07" with their starting ranges.
    cKRXMultiContinuousControllerDriver(const char* name, cRotaryUSBDriver* board, UBYTE index);

    SBYTE GetRotaryDelta() override;
    // Recorded on the child; nothing reads it.
    void SetNumberOfLEDBarLEDs(UBYTE child, UBYTE count);
    UBYTE GetRotaryIndex() const { return mIndex; }
    // The board counted turns of this rotary: the children are read on the
    // next tick, and the one chosen then takes them.
    void TurnsArrived();

private:
    cRotaryUSBDriver* mBoard;
    UBYTE mIndex;
};
