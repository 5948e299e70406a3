/*
 * Sorts characters into tall, short and descending ones, then folds them into a height or a top
 * offset. The height keeps the largest character, while the offset falls to zero at the first tall
 * one. Both rely on the same letter lists and length cap, so a change to these moves both results.
 */
#include "QtGUIComponents/Widgets/FontUtility.h"

#include <algorithm>

namespace {
const QString kFontAscenderLetters = QStringLiteral("bdfhijklt");
const QString kFontDescenderLetters = QStringLiteral("gjpqy");

// A character that is its own upper-case form: capitals, digits, punctuation, blanks.
bool IsFullHeightCharacter(const QString& character)
{
    return character == character.toUpper();
}

int FontEstimateLength(const QString& text)
{
    return std::min(text.length(), cFontUtility::kMaxEstimatedCharacters);
}
} // namespace

unsigned char cFontUtility::ArialQStringHeight(QString text, unsigned char pointSize)
{
    const unsigned char third = pointSize / 3;
    unsigned char height = 0;
    const int length = FontEstimateLength(text);
    for (int i = 0; i < length; ++i) {
        const QString character = text.mid(i, 1);
        unsigned char characterHeight = pointSize;
        if (!IsFullHeightCharacter(character)) {
            // At size 12, "a" gives 8, "b" and "g" give 12, and "j" gives 16, being in both lists.
            // At size 250, "j" comes to 333 and wraps to 77.
            if (!kFontAscenderLetters.contains(character))
                characterHeight = static_cast<unsigned char>(characterHeight - third);
            if (kFontDescenderLetters.contains(character))
                characterHeight = static_cast<unsigned char>(characterHeight + third);
        }
        height = std::max(height, characterHeight);
    }
    return height;
}

unsigned char cFontUtility::ArialQStringVerticalDisplacement(QString text, unsigned char pointSize)
{
    const int length = FontEstimateLength(text);
    if (length == 0)
        return pointSize;
    const unsigned char third = pointSize / 3;
    unsigned char displacement = third;
    // One tall character settles the result: at size 12, "age" gives 4 and "aged" 0. A blank
    // counts as tall, so "a e" also gives 0.
    for (int i = 0; i < length && displacement > 0; ++i) {
        const QString character = text.mid(i, 1);
        if (IsFullHeightCharacter(character) || kFontAscenderLetters.contains(character))
            displacement = 0;
    }
    return displacement;
}
