#pragma once
// The 5x7 font of the strip LCDs: five column bytes per character, bit 0 the
// top row.
#include "Common/Qt/QZTypes.h"

namespace LCDFont {
constexpr int kColumns = 5;
// The five columns of a character.
const UBYTE* Glyph(UBYTE character);
} // namespace LCDFont
