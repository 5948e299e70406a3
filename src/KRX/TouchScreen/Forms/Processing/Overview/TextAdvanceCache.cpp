/*
 * Measures a text once per font and answers repeats from a table, and shortens names by asking
 * that same table for each candidate.
 */
#include "KRX/TouchScreen/Forms/Processing/Overview/TextAdvanceCache.h"

qreal cTextAdvanceCache::Advance(const QFont& font, const QString& text)
{
    sFont* entry = nullptr;
    for (sFont& known : mFonts)
        if (known.mFont == font) {
            entry = &known;
            break;
        }
    if (!entry) {
        if (int(mFonts.size()) >= kMaximumFonts)
            mFonts.clear();
        // The entry's address is taken after the list has grown, since growing a vector may move
        // its elements; nothing more is added to mFonts before the return.
        mFonts.emplace_back(font);
        entry = &mFonts.back();
    }
    const auto found = entry->mAdvances.constFind(text);
    if (found != entry->mAdvances.constEnd())
        return found.value();
    if (entry->mAdvances.size() >= kMaximumTextsPerFont)
        entry->mAdvances.clear();
    const qreal advance = entry->mMetrics.horizontalAdvance(text);
    entry->mAdvances.insert(text, advance);
    return advance;
}

QString cTextAdvanceCache::Shortened(const QFont& font, const QString& full, const QString& name, qreal available)
{
    if (Advance(font, full) <= available)
        return full;
    if (Advance(font, name) <= available)
        return name;
    const QString ellipsis = QStringLiteral("...");
    QString text = name;
    // An empty name ends the loop, so the result is the bare "..." even when that is wider than
    // the space.
    while (!text.isEmpty() && Advance(font, text + ellipsis) > available)
        text.chop(1);
    return text + ellipsis;
}

int cTextAdvanceCache::CountOfTexts() const
{
    int count = 0;
    for (const sFont& known : mFonts)
        count += known.mAdvances.size();
    return count;
}
