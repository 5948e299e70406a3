#pragma once
// The dynamic EQ screen's grid, legends and look for its graph: fine lines
// every decade step from 30 Hz to 10 kHz and at +-6 and +-12 dB, brighter
// lines at 100 Hz, 1 kHz, 10 kHz and 0 dB, legends "50" to "10k" and "-12" to
// "12" in the program's 10-point font on black.
#include "QtGUIComponents/Widgets/GraphStyleData.h"

class cDynEQGraphData
{
public:
    cDynEQGraphData() = delete;

    // The line data and legends: constants, built once.
    static const sGainFreqGraphLineDataWithLegend& Lines();
    // The style with the font manager's current 10-point font.
    static sGraphStyleData Style();
};
