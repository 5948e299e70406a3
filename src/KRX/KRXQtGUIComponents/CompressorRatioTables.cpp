/*
 * Turns a compressor type and a ratio index into a numeric ratio, and a ratio into its display
 * text. Label goes through Value, so text and curve share one number for an index. The type
 * decides only which table is read; the text depends on the number alone.
 */
#include "KRX/KRXQtGUIComponents/CompressorRatioTables.h"

#include <cmath>

namespace {

using CompressorRatioTables::kNumberOfRatios;

const double kStandardRatioValues[kNumberOfRatios] = {
    1,   1.025, 1.05, 1.075, 1.1, 1.15, 1.2,  1.25, 1.3, 1.35, 1.4, 1.5, 1.6, 1.7, 1.8, 1.9, 2,  2.25, 2.5, 2.75, 3,
    3.25, 3.5,  3.75, 4,     4.25, 4.5, 4.75, 5,    5.25, 5.5, 5.75, 6,  7,   8,   10,  12,  16, 20,   40,  60};

// Above the threshold the negative ratios of the 16T lower the output as the
// input rises.
const double k16TRatioValues[kNumberOfRatios] = {
    1,   1.025, 1.05, 1.1, 1.2, 1.3, 1.5, 1.7, 2,  2.1, 2.25, 2.5, 2.6,  2.75, 2.85, 3,    3.1,  3.25, 3.5,  3.75, 4,
    4.25, 4.5,  5,    5.5, 6,   7,   8,   10,  12, 16,  20,   60,  60,   -5,   -3.2,  -2,  -1.7, -1.5, -1.2, -1};

const double k16TVURatioValues[kNumberOfRatios] = {
    1,   1.1, 1.25, 1.5, 1.6, 1.75, 2,   2.1, 2.25, 2.5, 2.6, 2.75, 2.85, 3,  3.1, 3.25, 3.5, 3.6, 3.75, 3.85, 4,
    4.25, 4.5, 4.75, 5,  5.25, 5.5, 5.75, 6,  6.5,  7,   7.5, 8,    9,    10, 12,  16,   20,  30,  40,   60};

// The opto compressor steps its ratio in seven steps.
double OptoRatioValue(int index)
{
    // Each test names the last index of its step: index 6 still gives 1.2, index 7 gives 1.5, and
    // only index 40 reaches 10.
    if (index <= 6)
        return 1.2;
    if (index <= 13)
        return 1.5;
    if (index <= 19)
        return 2;
    if (index <= 26)
        return 3;
    if (index <= 33)
        return 4;
    if (index <= 39)
        return 6;
    return 10;
}

// The ratios whose labels are rounded to fit the ratio fields.
struct sRatioLabelException
{
    double mValue;
    const char* mLabel;
};
// Keys must be spelled as in the tables, since LabelOfValue looks for an exact match.
const sRatioLabelException kRatioLabelExceptions[] = {
    {1, "1  : 1"},      {1.025, "1.03 : 1"}, {1.075, "1.07 : 1"}, {2.25, "2.3 : 1"}, {2.75, "2.7 : 1"},
    {3.25, "3.3 : 1"},  {3.75, "3.7 : 1"},   {4.25, "4.3 : 1"},   {4.75, "4.7 : 1"}, {5.25, "5.3 : 1"},
    {5.75, "5.7 : 1"},  {60, "Infinity"},
};

} // namespace

namespace CompressorRatioTables {

double Value(int compressType, int index)
{
    // Clamping comes before any lookup, so -3 reads entry 0 and 99 reads entry 40 instead of
    // running off an array.
    index = index < 0 ? 0 : (index > kLastRatioIndex ? kLastRatioIndex : index);
    switch (compressType) {
    case CompressTypes::eCompressOpto: return OptoRatioValue(index);
    case CompressTypes::eCompress16T: return k16TRatioValues[index];
    case CompressTypes::eCompress16TVU: return k16TVURatioValues[index];
    default: return kStandardRatioValues[index];
    }
}

QString Label(int compressType, int index) { return LabelOfValue(Value(compressType, index)); }

QString LabelOfValue(double ratio)
{
    for (const sRatioLabelException& exception : kRatioLabelExceptions)
        if (ratio == exception.mValue)
            return QString::fromLatin1(exception.mLabel);
    // The 'g' format drops trailing zeros, so 2.0 becomes "2 : 1" and -3.2 becomes "-3.2 : 1".
    return QString::number(ratio, 'g', 12) + QStringLiteral(" : 1");
}

} // namespace CompressorRatioTables
