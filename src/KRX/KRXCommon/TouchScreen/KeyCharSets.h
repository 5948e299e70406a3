#pragma once
// The character sets of the on-screen keyboards: rows of keys, four characters
// per key (one per keyboard state), 0 where a key types nothing in that state.
#include "Common/Qt/QZTypes.h"

enum eCharSet : int {
    eCS_FullKeyboard = 0,
    eCS_AlphaNumericBrackets = 1,
    eCS_AlphaNumeric = 2,
    eCS_FullKeyboardRestricted = 3,
    eCS_Numeric = 4,
    eCS_Hexadecimal = 5,
    eCS_NumberOfCharSets = 6,

    // The keyboards' names for the same sets.
    CHARSET_FULL = eCS_FullKeyboard,
    CHARSET_DEVICE_NAME = eCS_AlphaNumericBrackets,
    CHARSET_ALPHANUMERIC = eCS_AlphaNumeric,
    CHARSET_CHANNEL_NAME = eCS_FullKeyboardRestricted,
    CHARSET_DECIMAL = eCS_Numeric,
    CHARSET_HEX = eCS_Hexadecimal
};

struct sCharSet {
    static constexpr UBYTE kCharsPerKey = 4;

    sCharSet(eCharSet set, UBYTE rows, const UBYTE* keysPerRow)
        : meCharSet(set), mNumberOfRows(rows), mKeysPerRow(keysPerRow)
    {
    }

    // The character at that place, 0 where the key has none; out-of-range places log and give 0.
    char GetChar(UBYTE Row, UBYTE ButtonInRow, UBYTE CharPosition) const;

    eCharSet meCharSet;
    UBYTE mNumberOfRows;
    const UBYTE* mKeysPerRow;
};

class cKeyCharSets
{
public:
    // The record of a set; a set outside 0-5 logs and gives the letters-and-digits set.
    static const sCharSet* GetCharSet(eCharSet set);
    static char GetChar(eCharSet set, UBYTE Row, UBYTE ButtonInRow, UBYTE CharPosition);
};
