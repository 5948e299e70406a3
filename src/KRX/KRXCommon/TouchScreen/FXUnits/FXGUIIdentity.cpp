/*
 * Scales the design size: at a factor of 1.25, 790 gives 987.5 and becomes 988, 272 gives 340.
 */
#include "KRX/KRXCommon/TouchScreen/FXUnits/FXGUIIdentity.h"

#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"

#include <cmath>

QSize cFXGUIIdentity::GetFXSize()
{
    const double scale = cScreenScaling::GetScalingFactor();
    return QSize(static_cast<int>(std::floor(kDesignWidth * scale + 0.5)),
                 static_cast<int>(std::floor(kDesignHeight * scale + 0.5)));
}
