#pragma once
// Meter points (a meter type and a number within it) and the parameters of the
// metering repeater that carry them.
#include "Common/Qt/QZTypes.h"
#include "KRX/KRXCommon/MeteringDefines/MeterPoint.h"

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
