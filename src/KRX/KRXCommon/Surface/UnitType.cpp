/*
 * Translates between unit types and the type strings on the network, both ways from one table, and
 * sorts types into racks and surfaces by their numeric range.
 */
#include "KRX/KRXCommon/Surface/UnitType.h"

#include <cstring>

namespace UnitTypeLocal {
struct sUnitTypeString {
    const char* mText;
    eUnitType mType;
};
// In the order of comparison: the generic rack string first.
constexpr sUnitTypeString kUnitTypeStrings[] = {
    {"KRXStagebox", eUnitTypeRestavoStagebox},       {"KRXPalvikStagebox", eUnitTypePalvikStagebox},
    {"KRXQuorsenStagebox", eUnitTypeQuorsenStagebox}, {"KRXRestavoStagebox", eUnitTypeRestavoStagebox},
    {"KRXSaldrinStagebox", eUnitTypeSaldrinStagebox}, {"KRXTovrikStagebox", eUnitTypeTovrikStagebox},
    {"KRXUlmaroStagebox", eUnitTypeUlmaroStagebox},   {"KRXUnknownStagebox", eUnitTypeUnknownStagebox},
    {"KRXKestrowSurface", eUnitTypeKestrowSurface},   {"KRXLindaroSurface", eUnitTypeLindaroSurface},
    {"KRXMavrelSurface", eUnitTypeMavrelSurface},     {"KRXUnknownSurface", eUnitTypeUnknownSurface},
};
} // namespace UnitTypeLocal

eUnitType UnitTypes::FromTypeString(const char* text)
{
    if (!text)
        return eUnitTypeNone;
    // The first entry whose whole string begins the text wins and whatever follows is ignored, so
    // "KRXMavrelSurface2" still gives 10. The generic "KRXStagebox" counts as a Restavo stagebox.
    for (const auto& entry : UnitTypeLocal::kUnitTypeStrings) {
        if (strncmp(text, entry.mText, strlen(entry.mText)) == 0)
            return entry.mType;
    }
    return eUnitTypeNone;
}

const char* UnitTypes::TypeString(eUnitType type)
{
    // Skip the generic string: each model has its own.
    for (size_t i = 1; i < sizeof(UnitTypeLocal::kUnitTypeStrings) / sizeof(UnitTypeLocal::kUnitTypeStrings[0]); ++i) {
        if (UnitTypeLocal::kUnitTypeStrings[i].mType == type)
            return UnitTypeLocal::kUnitTypeStrings[i].mText;
    }
    return "";
}

bool UnitTypes::IsMixRack(eUnitType type)
{
    // Relies on the enum order: 1 to 6 pass, while the unknown stagebox, 7, is left out.
    return type >= eUnitTypePalvikStagebox && type <= eUnitTypeUlmaroStagebox;
}

bool UnitTypes::IsSurface(eUnitType type)
{
    // Unlike the rack test, this range, 8 to 11, takes in the unknown surface.
    return type >= eUnitTypeKestrowSurface && type <= eUnitTypeUnknownSurface;
}
