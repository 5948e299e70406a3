#pragma once
// The kinds of unit on the console network and the type strings by which their
// identity objects name them.
#include "Common/Qt/QZTypes.h"

enum eUnitType : UBYTE {
    eUnitTypeNone = 0,
    eUnitTypePalvikStagebox = 1,
    eUnitTypeQuorsenStagebox = 2,
    eUnitTypeRestavoStagebox = 3,
    eUnitTypeSaldrinStagebox = 4,
    eUnitTypeTovrikStagebox = 5,
    eUnitTypeUlmaroStagebox = 6,
    eUnitTypeUnknownStagebox = 7,
    eUnitTypeKestrowSurface = 8,
    eUnitTypeLindaroSurface = 9,
    eUnitTypeMavrelSurface = 10,
    eUnitTypeUnknownSurface = 11,
};

namespace UnitTypes {
// The unit type whose type string begins the text; eUnitTypeNone when none does.
eUnitType FromTypeString(const char* text);
// The type string of a unit type ("KRXRestavoStagebox" for 3); "" for none.
const char* TypeString(eUnitType type);
// A usable mix rack: one of the six models.
bool IsMixRack(eUnitType type);
bool IsSurface(eUnitType type);
} // namespace UnitTypes
