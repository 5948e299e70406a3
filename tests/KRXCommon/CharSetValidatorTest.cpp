/*
 * Checks the character tables of the on-screen keyboard and the text validator that draws its
 * allowed characters from them. A key is found by set, row and place in the row, and holds four
 * characters chosen by position, with 0 for none. The validator collects a set's characters once
 * each, adds the blank, and judges text by that list and a maximum length.
 */
#include "KRX/KRXCommon/CharSet/CharSetValidator.h"
#include "KRX/KRXCommon/TouchScreen/KeyCharSets.h"

#include "support/QZTestFixture.h"

#include <string>

class CharSetTest : public cTraceTest
{
};

namespace {
// One key with the character expected in each position. mChars has no terminator, as a key may
// fill all four, so it must not be used as a string.
struct sKeyCase {
    eCharSet mSet;
    UBYTE mRow, mKey;
    const char mChars[4];
};
} // namespace

TEST_F(CharSetTest, KeysHoldTheirFourCharacters)
{
    // Letters leave position 0 empty and hold the small letter in 1 and the capital in 2 and 3.
    // The restricted set shares the full layout but blanks single characters: its first key keeps
    // only '`' in position 1, and its key 3/9 keeps '|' but loses the backslash.
    const sKeyCase cases[] = {
        {eCS_FullKeyboard, 1, 0, {0, 'q', 'Q', 'Q'}},
        {eCS_FullKeyboard, 0, 0, {'~', '`', '`', '~'}},
        {eCS_FullKeyboard, 3, 9, {'|', '\\', '\\', '|'}},
        {eCS_FullKeyboard, 2, 10, {'"', '\'', '\'', '"'}},
        {eCS_AlphaNumericBrackets, 0, 0, {0, 0, 0, 0}},
        {eCS_AlphaNumericBrackets, 0, 10, {0, '0', '0', 0}},
        {eCS_AlphaNumericBrackets, 0, 11, {'_', '-', '-', '_'}},
        {eCS_AlphaNumericBrackets, 1, 10, {'{', '[', '[', '{'}},
        {eCS_AlphaNumericBrackets, 1, 12, {0, 0, 0, 0}},
        {eCS_AlphaNumericBrackets, 3, 8, {0, 0, 0, 0}},
        {eCS_AlphaNumeric, 0, 12, {0, 0, 0, 0}},
        {eCS_AlphaNumeric, 1, 11, {0, 0, 0, 0}},
        {eCS_AlphaNumeric, 2, 8, {0, 'l', 'L', 'L'}},
        {eCS_FullKeyboardRestricted, 0, 0, {0, '`', 0, 0}},
        {eCS_FullKeyboardRestricted, 0, 2, {0, '2', '2', 0}},
        {eCS_FullKeyboardRestricted, 3, 9, {'|', 0, 0, '|'}},
        {eCS_FullKeyboardRestricted, 0, 3, {'#', '3', '3', '#'}},
        {eCS_Numeric, 1, 4, {0, '9', '9', 0}},
        {eCS_Hexadecimal, 2, 2, {0, 'A', 'A', 'A'}},
        {eCS_Hexadecimal, 3, 3, {0, 'F', 'F', 'F'}},
    };
    for (const sKeyCase& c : cases)
        for (UBYTE p = 0; p < 4; ++p)
            EXPECT_EQ(cKeyCharSets::GetChar(c.mSet, c.mRow, c.mKey, p), c.mChars[p])
                << "set " << c.mSet << " row " << int(c.mRow) << " key " << int(c.mKey) << " pos " << int(p);
}

TEST_F(CharSetTest, OutOfRangePlacesLogAndGiveNothing)
{
    // Each call breaks one index and keeps the others in range, so each check is met alone. Key 10
    // is the last in row 2 of the full keyboard, and the numeric set ends with row 1.
    ExpectError("GetChar ButtonInRow out of range: 11");
    ExpectError("GetChar Row out of range: 2");
    ExpectError("GetChar CharPosition out of range: 4");
    ExpectError("GetChar meCharSet out of range: 9");
    EXPECT_EQ(cKeyCharSets::GetChar(eCS_FullKeyboard, 2, 11, 1), 0);
    EXPECT_EQ(cKeyCharSets::GetChar(eCS_Numeric, 2, 0, 1), 0);
    EXPECT_EQ(cKeyCharSets::GetChar(eCS_Numeric, 0, 0, 4), 0);
    // A hand-made set with an unknown id; its single key makes row 0, key 0 a real place, so only
    // the id can be refused.
    const UBYTE keys[1] = {1};
    const sCharSet bogus(static_cast<eCharSet>(9), 1, keys);
    EXPECT_EQ(bogus.GetChar(0, 0, 1), 0);
}

TEST_F(CharSetTest, UnknownSetFallsBackToLettersAndDigits)
{
    ExpectError("GetCharSet CharSet out of range: 7");
    EXPECT_EQ(cKeyCharSets::GetCharSet(static_cast<eCharSet>(7)), cKeyCharSets::GetCharSet(eCS_AlphaNumeric));
}

TEST_F(CharSetTest, AllowedCharactersStartWithABlankInFirstMetOrder)
{
    cCharSetValidator hex(eCS_Hexadecimal, 8);
    // 'A' sits in three positions of its key but is listed once.
    EXPECT_EQ(hex.GetAllowedCharacters(), QString(" 0123456789ABCDEF"));
    cCharSetValidator numeric(eCS_Numeric, 8);
    EXPECT_EQ(numeric.GetAllowedCharacters(), QString(" 0123456789"));
    cCharSetValidator alnum(eCS_AlphaNumeric, 8);
    // The blank, ten digits, and both cases of 26 letters: 63.
    EXPECT_EQ(alnum.GetAllowedCharacters().size(), 1 + 10 + 26 + 26);
    cCharSetValidator full(eCS_FullKeyboard, 8);
    // Keys are walked in order and each key position by position: the first key, holding ~ ` ` ~,
    // adds '~' and then '`'.
    EXPECT_TRUE(full.GetAllowedCharacters().startsWith(QString(" ~`!1@2")));
    EXPECT_EQ(full.GetAllowedCharacters().size(), 95); // every printable ASCII character
}

TEST_F(CharSetTest, ValidatorStates)
{
    cCharSetValidator v(eCS_AlphaNumeric, 5);
    // Empty text is Intermediate, not Invalid, so a field can be cleared while typing but not
    // accepted empty. The accented letter decodes to one character, so its set and not its length
    // refuses it.
    struct sCase {
        const char* mText;
        cCharSetValidator::State mState;
    } cases[] = {
        {"", cCharSetValidator::Intermediate},
        {"ab 1Z", cCharSetValidator::Acceptable},
        {"ab 1Zx", cCharSetValidator::Invalid},   // one too long
        {"a-b", cCharSetValidator::Invalid},      // '-' is not in this set
        {" ", cCharSetValidator::Acceptable},     // a blank is always allowed
        {"\xc3\xa9", cCharSetValidator::Invalid}, // not on the keyboard
    };
    for (const sCase& c : cases) {
        QString text = QString::fromUtf8(c.mText);
        // validate may change the cursor through this reference; 3 must survive, even when the
        // text is shorter than that.
        int position = 3;
        EXPECT_EQ(v.validate(text, position), c.mState) << c.mText;
        EXPECT_EQ(position, 3);
        EXPECT_EQ(v.IsValid(text), c.mState == cCharSetValidator::Acceptable) << c.mText;
    }
    cCharSetValidator brackets(eCS_AlphaNumericBrackets, 5);
    EXPECT_TRUE(brackets.IsValid("a-b"));
    cCharSetValidator numbers(eCS_Numeric, 5);
    EXPECT_FALSE(numbers.IsValid("12a"));
    // The new limit applies to the existing validator: the six characters refused above now pass.
    v.SetMaxLength(6);
    EXPECT_TRUE(v.IsValid("ab 1Zx"));
}
