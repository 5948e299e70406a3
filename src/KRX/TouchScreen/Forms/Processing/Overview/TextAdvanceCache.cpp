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

int cTextAdvanceCache::CountOfTexts() const
{
    int count = 0;
    for (const sFont& known : mFonts)
        count += known.mAdvances.size();
    return count;
}
