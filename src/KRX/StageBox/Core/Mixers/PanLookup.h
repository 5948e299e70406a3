#pragma once
// The pan law and the balance law of every mixer: a position 0 (hard left) to
// 74 (hard right), 37 the centre, gives a left and a right gain. The right gain
// is the left table read from the other end, so both laws are symmetrical.
#include "Common/Qt/QZTypes.h"

class cPanLookup
{
public:
    static constexpr UBYTE kMaxPosition = 74;
    static constexpr UBYTE kCentre = 37;

    // A position above 74 is logged and leaves both gains as they were.
    void GetPanGains(GAIN& left, GAIN& right, UBYTE position) const;
    void GetBalanceGains(GAIN& left, GAIN& right, UBYTE position) const;
};
