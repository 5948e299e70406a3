#pragma once
// A meter point: a meter type (where in a channel or unit the level is taken)
// and a number within that type. Engine, surface and screens name meters by
// these two values; the metering repeater carries each point as a parameter.
#include "Common/Qt/QZTypes.h"

enum eMeterType : ULONG {
    eMeterNone = 0,
    eMeterInputTrim = 1,
    eMeterInputPostPreamp = 2,
    eMeterInputPostPEQ = 3,
    eMeterInputPostComp = 4,
    eMeterInputPostDelay = 5,
    eMeterInputGateSC = 6,
    eMeterInputCompSC = 7,
    eMeterInputGateGR = 8,
    eMeterInputCompGR = 9,
    eMeterMixPostExt = 10,
    eMeterMixPostMatrix = 11,
    eMeterMixPostPEQ = 12,
    eMeterMixPostGEQ = 13,
    eMeterMixPostComp = 14,
    eMeterMixPostFader = 15,
    eMeterMixPostInsertReturn = 16,
    eMeterMixCompSC = 17,
    eMeterMixCompGR = 18,
    eMeterMonitorFirst = 19,
    eMeterFxFirst = 26,
    eMeterRtaFirst = 44,
    eMeterRtaSecond = 45,
    eMeterMonitorLast = 46,
};

struct sMeterPoint {
    eMeterType mType;
    UBYTE mNumber;
};
