#pragma once
// Rounding and the frequency and offset-gain texts shared by the value formats
// and other parts of the interface.
#include "QtGUIComponents/QZNetDrivers/QZCCFormat.h"

namespace QZCCValueInterpreter {

// Rounded half away from zero to 0..3 places; any other count leaves x alone.
double RoundAndTruncate(cQZCCFormat::eQZCCTypeDecimalPlaces places, double x);
// Truncated toward zero to 0..3 places; any other count leaves x alone.
double Truncate(cQZCCFormat::eQZCCTypeDecimalPlaces places, double x);

cValueUnitStrings GetFrequencyStrings(double hz, bool compressUnits);
cValueUnitStrings GetCompactFrequencyStrings(double hz, bool compressUnits);
QString GetFrequencyString(double hz, bool compact);
QString GetOffsetGainString(UWORD gain, float scale);

} // namespace QZCCValueInterpreter
