#pragma once
// The five reference positions of a motor fader calibration, as one byte in
// the surface's calibration messages and in the touch screen's page.
#include "Common/Qt/QZTypes.h"

enum eFaderCalibrationPoint : UBYTE {
    eFaderCalibrationPlus10dB = 0,
    eFaderCalibration0dB = 1,
    eFaderCalibrationGEQLine = 2,
    eFaderCalibrationMinus30dB = 3,
    eFaderCalibrationMinusInf = 4,
};
