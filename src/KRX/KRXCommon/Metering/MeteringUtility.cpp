/*
 * Turns a meter type and number into a parameter index of the metering repeater by pure
 * arithmetic, with no state. The type picks a family (input, mix, monitor, RTA or FX), and that
 * family's helper adds the offset of the number to a fixed base. The bases repeat values of
 * eMethods in cMeteringRepeaterBase, so the two must change together.
 */
#include "KRX/KRXCommon/Metering/MeteringUtility.h"

#include "Common/Qt/DebugTrace.h"

namespace MeteringUtilityLocal {
// First parameter of each input row, by meter type 1-9.
constexpr UWORD kInputRows[9] = {0x1097, 0x1017, 0x1117, 0x1197, 0x1217, 0x1297, 0x1317, 0x1397, 0x1417};
// First parameter of each mix row, by meter type 10-18.
constexpr UWORD kMixRows[9] = {0x1497, 0x14D7, 0x1517, 0x1557, 0x1597, 0x15D7, 0x1617, 0x1657, 0x1697};
} // namespace MeteringUtilityLocal

// Gives the exclusive upper bound for a number; 0 marks an unknown type, so GetParamPoint then
// rejects every number.
UBYTE cMeteringUtility::GetMaxNumberWithinType(eMeterType type)
{
    if (type >= 1 && type <= 9)
        return 128;
    if (type >= 10 && type <= 18)
        return 64;
    if ((type >= 19 && type <= 21) || type == 24 || type == 25)
        return 2;
    if (type == 22 || type == 23 || type == 46)
        return 1;
    if (type >= 26 && type <= 43)
        return 16;
    if (type == 44 || type == 45)
        return 31;
    return 0;
}

UWORD cMeteringUtility::GetParamPoint(eMeterType type, UBYTE number)
{
    const UBYTE max = GetMaxNumberWithinType(type);
    if (number >= max || type < 1 || type > 46) {
        QZ_ERROR("TypeNumber out of range, eMeterType:%d,  TypeNumber:%d,  Max:%d", int(type), number, max);
        // A bad number of a valid type falls back to the first point of that type; a bad type runs
        // on to the final error and gives 0.
        number = 0;
    }
    const int n = number;
    if (type >= 1 && type <= 9)
        return GetInputParamPoint(type, n);
    if (type >= 10 && type <= 18)
        return GetMixParamPoint(type, n);
    switch (static_cast<int>(type)) {
    case 19:
    case 20:
    case 21:
        return GetMonitorParamPoint(int(type) - 19, n);
    case 24:
    case 25:
        return GetMonitorParamPoint(int(type) - 19, n);
    // Types 22, 23 and 46 exist once, at words 3, 4 and 7 of the second monitor block: 5847 + 16 +
    // 3 = 5866.
    case 22:
        return 5866;
    case 23:
        return 5867;
    case 46:
        return 5870;
    case 26:
    case 27:
    case 28:
        return GetFXUnitParamPoint(3, int(type) - 26, n);
    case 29:
        return GetFXUnitParamPoint(2, 6, n);
    case 30:
        return GetFXUnitParamPoint(2, 7, n);
    case 33:
        return GetFXUnitParamPoint(2, 10, n);
    case 34:
        return GetFXUnitParamPoint(2, 11, n);
    case 35:
        return GetFXUnitParamPoint(1, 14, n);
    case 31:
    case 32:
        return GetFXUnitOutputParamPoint(2, int(type) - 31, n);
    case 44:
        return static_cast<UWORD>(5880 + n);
    case 45:
        return static_cast<UWORD>(5911 + n);
    default:
        break;
    }
    if (type >= 36 && type <= 43)
        return GetFXUnitOutputParamPoint(8, int(type) - 36 + 4, n);
    QZ_ERROR("Unhandled eMeterType:%d, TypeNumber:%d", int(type), n);
    return 0;
}

UWORD cMeteringUtility::GetParamPoint(const sMeterPoint& point)
{
    // An unset point gives 0 quietly, whereas the other overload would log errors for it.
    return point.mType == eMeterNone ? 0 : GetParamPoint(point.mType, point.mNumber);
}

UWORD cMeteringUtility::GetInputParamPoint(eMeterType type, int input)
{
    if (type < 1 || type > 9) {
        QZ_ERROR("Unhandled eMeterType:%d, InputChannel:%d", int(type), input);
        return 0;
    }
    // The double modulo keeps negative inputs inside the row too: -1 becomes 127.
    return static_cast<UWORD>(MeteringUtilityLocal::kInputRows[type - 1] + ((input % 128) + 128) % 128);
}

UWORD cMeteringUtility::GetMixParamPoint(eMeterType type, int mix)
{
    if (type < 10 || type > 18) {
        QZ_ERROR("Unhandled eMeterType:%d, MixNumber:%d", int(type), mix);
        return 0;
    }
    // Taken within the 64 mixes, as inputs are within 128: a bad number must
    // not name another row's parameter.
    return static_cast<UWORD>(MeteringUtilityLocal::kMixRows[type - 10] + ((mix % 64) + 64) % 64);
}

UWORD cMeteringUtility::GetFXUnitParamPoint(int oddUnitOffset, int word, int unit)
{
    // Two units share 16 words, the odd one shifted by oddUnitOffset: type 26, unit 5 gives 5943 +
    // 32 + 0 + 3 = 5978.
    return static_cast<UWORD>(5943 + 16 * ((unit / 2) % 16) + word + ((unit & 1) ? oddUnitOffset : 0));
}

UWORD cMeteringUtility::GetFXUnitOutputParamPoint(int oddUnitOffset, int word, int unit)
{
    // Each pair of units takes 20 words, four for types 31-32 and sixteen for types 36-43. Type
    // 36, unit 9 gives 6151 + 0 + 4 + 8 = 6163.
    const int base = unit < 8 ? 6071 + 20 * (unit / 2) : 6151 + 20 * (unit / 2 - 4);
    return static_cast<UWORD>(base + word + ((unit & 1) ? oddUnitOffset : 0));
}

UWORD cMeteringUtility::GetMonitorParamPoint(int word, int monitor)
{
    return static_cast<UWORD>(5847 + 16 * (monitor % 16) + word);
}
