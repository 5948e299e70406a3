#pragma once
// Estimates of where a text's ink lies in Arial, from its letter classes alone:
// no glyph is measured, so they cost nothing beside a layout. Capitals, digits
// and punctuation are full height; lower-case letters lose a third of the size
// without an ascender and gain a third with a descender. Only the first 255
// characters of a text are looked at.

#include <QString>

class cFontUtility
{
public:
    cFontUtility() = delete;

    // Estimated ink height, in the units of the point size; 0 for no text.
    // The arithmetic is 8-bit and wraps.
    static unsigned char ArialQStringHeight(QString text, unsigned char pointSize);
    // Estimated distance from the top of the size box down to the top of the
    // tallest letter: a third of the size when no letter is tall, else 0; the
    // whole size for no text.
    static unsigned char ArialQStringVerticalDisplacement(QString text, unsigned char pointSize);

    // How many characters the estimates look at.
    static constexpr int kMaxEstimatedCharacters = 255;
};
