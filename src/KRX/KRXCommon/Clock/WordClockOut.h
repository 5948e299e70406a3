#pragma once
// What the rack's word clock output carries.
#include "Common/Qt/QZTypes.h"

enum eWordClockOut : ULONG {
    eWordClockOutOff = 0,
    eWordClockOut44k1 = 1,
    eWordClockOut48k = 2,
    eWordClockOut96kInternal = 3,
};
