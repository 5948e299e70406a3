#pragma once
// Meter points (a meter type and a number within it) and the parameters of the
// metering repeater that carry them.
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

class cMeteringUtility
{
public:
    static UBYTE GetMaxNumberWithinType(eMeterType type);
    static UWORD GetParamPoint(eMeterType type, UBYTE number);
    static UWORD GetParamPoint(const sMeterPoint& point);
    static UWORD GetInputParamPoint(eMeterType type, int input);
    static UWORD GetMixParamPoint(eMeterType type, int mix);
    static UWORD GetFXUnitParamPoint(int oddUnitOffset, int word, int unit);
    static UWORD GetFXUnitOutputParamPoint(int oddUnitOffset, int word, int unit);
    static UWORD GetMonitorParamPoint(int word, int monitor);
};
