#include "KRX/StageBox/Core/Metering/MeterLevelTodBConvertLookup.h"

cMeterLevelTodBConvertLookup* gMeterTodBLookup = nullptr;

namespace MeterLevelTodBConvertLookupTable {
// The lowest levels do not fit the curves: they are taken as measured.
const GAIN kFirstEntries[7] = {MINUS_INFINITY, -21551, -20038, -19109, -18497, -18025, -17602};

// Four fitted curves over x = index / 16384, evaluated in single precision in
// the nested order the meters were calibrated with.
float Curve(int index)
{
    const float x = float(index) / 16384.0f;
    if (index <= 62)
        return (((693625094144.0f - 64182619734016.0f * x) * x - 2872892160.0f) * x + 6261191.5f) * x -
               19377.044921875f;
    if (index <= 510)
        return (((1354736384.0f - 15669583872.0f * x) * x - 44888940.0f) * x + 782648.9375f) * x -
               14753.2236328125f;
    if (index <= 4094)
        return (((2645969.5f - 3825582.25f * x) * x - 701389.6875f) * x + 97831.1171875f) * x - 10129.40234375f;
    return ((4465.51708984375f * x - 11887.314453125f) * x + 13108.21484375f) * x - 5671.6298828125f;
}
} // namespace MeterLevelTodBConvertLookupTable

cMeterLevelTodBConvertLookup::cMeterLevelTodBConvertLookup()
{
    using namespace MeterLevelTodBConvertLookupTable;
    for (int i = 0; i < 7; ++i)
        mTable[i] = kFirstEntries[i];
    for (int i = 7; i < kEntries - 1; ++i)
        mTable[i] = GAIN(SLONG(Curve(i)));
    mTable[kEntries - 1] = 14;
    gMeterTodBLookup = this;
}

cMeterLevelTodBConvertLookup::~cMeterLevelTodBConvertLookup()
{
    if (gMeterTodBLookup == this)
        gMeterTodBLookup = nullptr;
}
