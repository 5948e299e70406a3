#pragma once
// Maps the states 0 to n-1 of a stepped control to positions of a continuous
// control (0.0 to 1.0) and back: a position between two states' positions
// stands for the lower one. The effect screens bind stepped controls to
// parameters like knobs, so the state travels as a position.
#include "Common/Qt/QZTypes.h"
#include "KRX/KRXCommon/FX/FXProgramDefine.h"

#include <vector>

class cStateMapable
{
public:
    static constexpr UWORD kMaximumStates = 255;
    // The format whose raw values count from 32768 in steps of 16.
    static constexpr SLONG kLinearOffsetFormat = 4;

    // 1 to 255 states, spread evenly; any other count is refused (logged)
    // and the map holds a single state.
    explicit cStateMapable(UWORD numberOfStates);
    virtual ~cStateMapable() = default;

    UWORD GetNumberOfStates() const { return UWORD(mStateMap.size()); }
    // Copies one position per state from the caller's array.
    void SetStateMap(const float* values);
    const std::vector<float>& GetStateMap() const { return mStateMap; }
    UBYTE GetCurrentIndex(float position) const;
    // State i stands for i steps of 16 above the parameter's lowest value.
    void SetStateMapForLinearOffsetParam(const sIFXDSPParameterType& type);

private:
    std::vector<float> mStateMap;
};
