/*
 * Holds one position per state, spread evenly at first and replaceable by a caller's array or a
 * parameter's step size. The lookup back to a state relies on the positions ascending.
 */
#include "KRX/KRXQtGUIComponents/StateMapable.h"

#include "Common/Qt/DebugTrace.h"

#include <cstddef>

cStateMapable::cStateMapable(UWORD numberOfStates)
{
    if (numberOfStates == 0 || numberOfStates > kMaximumStates) {
        QZ_ERROR("A state map cannot have %d states", int(numberOfStates));
        numberOfStates = 1;
    }
    // Five states give 0, 0.25, 0.5, 0.75 and 1. A single state stays at 0 and skips the division
    // by n - 1.
    mStateMap.assign(numberOfStates, 0.0f);
    for (UWORD i = 1; i < numberOfStates; ++i)
        mStateMap[i] = float(i) / float(numberOfStates - 1);
}

void cStateMapable::SetStateMap(const float* values) { mStateMap.assign(values, values + mStateMap.size()); }

UBYTE cStateMapable::GetCurrentIndex(float position) const
{
    // In that five-state map 0.6 stops at 0.75 and returns state 2; positions past the last entry
    // return the last state.
    const size_t n = mStateMap.size();
    for (size_t i = 0; i < n; ++i) {
        if (mStateMap[i] == position)
            return UBYTE(i);
        if (mStateMap[i] > position)
            return UBYTE(i == 0 ? 0 : i - 1);
    }
    return n == 0 ? 0 : UBYTE(n - 1);
}

void cStateMapable::SetStateMapForLinearOffsetParam(const sIFXDSPParameterType& type)
{
    if (type.meFormat != kLinearOffsetFormat)
        QZ_ERROR("SetStateMapForParam cannot handle eIFXDSPParamFormat: %d  for eIFXDSPParamType: %d",
                 int(type.meFormat), int(type.meType));
    // Limits 32608 and 32928 become -10 and 10, so 20 steps, and state 5 lies at 0.25.
    const int lowerSteps = (int(type.mMin) - 32768) / 16;
    const int upperSteps = (int(type.mMax) - 32768) / 16;
    const UWORD steps = UWORD(upperSteps - lowerSteps);
    mStateMap[0] = 0.0f;
    for (size_t i = 1; i < mStateMap.size(); ++i)
        mStateMap[i] = float(double(i) * (1.0 / steps));
}
