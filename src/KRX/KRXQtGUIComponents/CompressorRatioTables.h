#pragma once
// The compressor's ratio tables: a ratio travels as an index 0 to 40 into the
// table of the compressor's type. The graphs use the value, the ratio fields
// the label. Opto, 16T and 16T VU have their own tables; every other type
// uses the standard one.
#include "KRX/KRXQtGUIComponents/CompressType.h"

#include <QString>

namespace CompressorRatioTables {
constexpr int kNumberOfRatios = 41;
constexpr int kLastRatioIndex = kNumberOfRatios - 1;

// The ratio at an index of the type's table; the index is clamped to the table.
double Value(int compressType, int index);
// The label of the ratio at an index, "2 : 1", "1  : 1" or "Infinity".
QString Label(int compressType, int index);
// The label of a ratio value as the ratio fields show it.
QString LabelOfValue(double ratio);
} // namespace CompressorRatioTables
