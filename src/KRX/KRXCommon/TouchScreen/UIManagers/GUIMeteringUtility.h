#pragma once
// What the metering widgets of many forms share: linking a mono-or-stereo
// meter to the local "Metering Repeater", and naming where a meter type takes
// its signal for the metering setup screens.
#include "KRX/KRXCommon/Metering/MeteringUtility.h"

#include <QString>

class cStereoReadyMeterDriverWrapper;

class cGUIMeteringUtility
{
public:
    static constexpr const char* kMeteringRepeater = "Metering Repeater";

    // Links the left meter to the point and, when the wrapper shows stereo and
    // the point has a right-hand partner, the right meter to that partner;
    // the wrapper's earlier links go.
    static void LinkToMeteringRepeater(cStereoReadyMeterDriverWrapper* Wrapper, const sMeterPoint& Point);
    // Translated in "Metering Source Points"; empty (logged) for a type
    // without a description.
    static QString GetMeterSourceDescription(eMeterType Type);
    // The right-hand point of a stereo pair's meter; false when the type has
    // none.
    static bool GetRHSMeterPoint(const sMeterPoint& Point, sMeterPoint& RightHand);
};
