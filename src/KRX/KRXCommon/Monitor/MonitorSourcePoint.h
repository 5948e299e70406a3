#pragma once
// The points of a channel (or of an FX unit) a monitor bus can listen to.
#include "Common/Qt/QZTypes.h"
#include "KRX/KRXCommon/ChannelMapper/AudioChannelType.h"

enum eMonitorSourcePoint : UBYTE {
    eMonitorOff = 0,
    eMonitorHPF = 1,
    eMonitorLPF = 2,
    eMonitorPreamp = 3,
    eMonitorTrim = 4,
    eMonitorGateSCF = 5,
    eMonitorGate = 6,
    eMonitorInsertReturn = 7,
    eMonitorPEQ = 8,
    eMonitorGEQ = 9,
    eMonitorCompSCF = 10,
    eMonitorComp = 11,
    eMonitorFXPoint1 = 12,
    eMonitorFXPoint2 = 13,
    eMonitorFXPoint3 = 14,
    eMonitorFXPoint4 = 15,
};

namespace MonitorSourcePoint {

inline bool IsProcessorPoint(UBYTE point)
{
    return point >= eMonitorHPF && point <= eMonitorComp;
}
inline bool IsFXPoint(UBYTE point)
{
    return point >= eMonitorFXPoint1 && point <= eMonitorFXPoint4;
}
// A point the hardware can listen to: off, a processor point with a pick-off, or an FX point.
inline bool IsValid(UBYTE point)
{
    return point <= eMonitorFXPoint4 && point != eMonitorInsertReturn;
}

} // namespace MonitorSourcePoint
