/*
 * Gathers the distinct characters of one keyboard set at construction, so that each later check
 * only compares the length and looks characters up in that string. A changed maximum length takes
 * effect at the next check.
 */
#include "KRX/KRXCommon/CharSet/CharSetValidator.h"

cCharSetValidator::cCharSetValidator(eCharSet set, int maxLength, QObject* parent)
    : QValidator(parent), mMaxLength(maxLength), mAllowedCharacters(QStringLiteral(" "))
{
    const sCharSet* charSet = cKeyCharSets::GetCharSet(set);
    for (UBYTE row = 0; row < charSet->mNumberOfRows; ++row) {
        for (UBYTE key = 0; key < charSet->mKeysPerRow[row]; ++key) {
            for (UBYTE position = 0; position < sCharSet::kCharsPerKey; ++position) {
                const char c = charSet->GetChar(row, key, position);
                // Zero marks a key position without a character.
                if (c == 0)
                    continue;
                const QChar character = QChar::fromLatin1(c);
                if (!mAllowedCharacters.contains(character))
                    mAllowedCharacters.append(character);
            }
        }
    }
}

QValidator::State cCharSetValidator::validate(QString& text, int& position) const
{
    Q_UNUSED(position);
    if (text.length() > mMaxLength)
        return Invalid;
    // Intermediate lets a user clear the field while editing, yet IsValid refuses empty text
    // because it accepts only Acceptable.
    if (text.isEmpty())
        return Intermediate;
    // Case counts: a set holding only "A" rejects "a".
    for (const QChar c : text)
        if (!mAllowedCharacters.contains(c, Qt::CaseSensitive))
            return Invalid;
    return Acceptable;
}

bool cCharSetValidator::IsValid(QString text) const
{
    int position = 0;
    return validate(text, position) == Acceptable;
}
