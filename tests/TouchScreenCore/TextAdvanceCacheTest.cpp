// The text widths the Bank page's name bars shorten their names by: the same
// as the font's own metrics give, per font, however full the cache is; and
// the shortening itself.
#include "KRX/TouchScreen/Forms/Processing/Overview/TextAdvanceCache.h"

#include <gtest/gtest.h>

#include <QFontMetricsF>

namespace {

QFont PixelFont(const char* family, int pixels)
{
    QFont font(family);
    font.setPixelSize(pixels);
    return font;
}

TEST(TextAdvanceCacheTest, EachFontsTextsMeasureAsTheFontsMetricsWhenAskedAgainAndWhenFull)
{
    cTextAdvanceCache cache;
    const QFont fonts[] = {PixelFont("Swis721 BT", 15), PixelFont("Swis721 BT", 12), PixelFont("Arial", 15)};
    const QString texts[] = {"", "Ip 1 Kick", "Kick", "Left Overhead Condenser Microphone", "Left O...", "WWW", "iii"};
    for (int pass = 0; pass < 2; ++pass)
        for (const QFont& font : fonts)
            for (const QString& text : texts)
                EXPECT_EQ(cache.Advance(font, text), QFontMetricsF(font).horizontalAdvance(text))
                    << pass << " " << font.pixelSize() << " " << text.toStdString();
    // The same texts in three fonts, each measured once.
    EXPECT_EQ(cache.CountOfTexts(), 3 * 7);
    // A wide and a narrow text of one font keep their own widths.
    EXPECT_GT(cache.Advance(fonts[0], "WWW"), cache.Advance(fonts[0], "iii"));
    EXPECT_GT(cache.Advance(fonts[0], "Kick"), cache.Advance(fonts[1], "Kick"));

    // Past its bounds it drops entries and still measures right.
    for (int n = 0; n < cTextAdvanceCache::kMaximumTextsPerFont + 10; ++n)
        cache.Advance(fonts[0], QString("Name %1").arg(n));
    EXPECT_LE(cache.CountOfTexts(), cTextAdvanceCache::kMaximumFonts * cTextAdvanceCache::kMaximumTextsPerFont);
    for (int pixels = 8; pixels < 8 + 2 * cTextAdvanceCache::kMaximumFonts; ++pixels) {
        const QFont font = PixelFont("Swis721 BT", pixels);
        EXPECT_EQ(cache.Advance(font, "Kick"), QFontMetricsF(font).horizontalAdvance("Kick")) << pixels;
    }
    for (const QFont& font : fonts)
        EXPECT_EQ(cache.Advance(font, texts[3]), QFontMetricsF(font).horizontalAdvance(texts[3]));
}

// The full text while it fits, then the name, then the name cut from its end
// with "..." until that fits, down to "..." alone; each width as the font's.
TEST(TextAdvanceCacheTest, ANameIsShortenedToTheWidthItIsGiven)
{
    const QFont font = PixelFont("Swis721 BT", 15);
    const QFontMetricsF metrics(font);
    const QString name = "Overhead";
    const QString full = "Ip " + name;
    auto width = [&](const QString& text) { return metrics.horizontalAdvance(text); };
    const struct {
        qreal mAvailable;
        QString mFull;
        QString mName;
        QString mShown;
    } kCases[] = {
        {width(full) + 10, full, name, full},
        {width(full), full, name, full},
        {width(full) - 0.5, full, name, name},
        {width(name), full, name, name},
        {width(name) - 0.5, full, name, "Overhe..."},
        {width("Overh..."), full, name, "Overh..."},
        {width("Overh...") - 0.5, full, name, "Over..."},
        {width("O..."), full, name, "O..."},
        {width("...") + 0.5, full, name, "..."},
        {0, full, name, "..."},
        {-1, "", "", "..."},
        // An empty name fits any width that is not negative.
        {width("Ip ") - 0.5, "Ip ", "", ""},
    };
    ASSERT_LT(width("Overhe..."), width(name));
    cTextAdvanceCache cache;
    for (int pass = 0; pass < 2; ++pass)
        for (const auto& c : kCases)
            EXPECT_EQ(cache.Shortened(font, c.mFull, c.mName, c.mAvailable), c.mShown)
                << pass << " " << c.mAvailable << " " << c.mFull.toStdString();
    // Asked again, nothing new is measured.
    const int measured = cache.CountOfTexts();
    for (const auto& c : kCases)
        cache.Shortened(font, c.mFull, c.mName, c.mAvailable);
    EXPECT_EQ(cache.CountOfTexts(), measured);
}

} // namespace
