// The text widths the Bank page's name bars shorten their names by: the same
// as the font's own metrics give, per font, however full the cache is.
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

} // namespace
