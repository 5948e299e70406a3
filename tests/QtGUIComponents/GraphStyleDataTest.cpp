// The graph description records copy what they hold and point at the rest.
#include "QtGUIComponents/Widgets/GraphStyleData.h"

#include "WidgetTestSupport.h"

namespace {

using GraphStyleDataTest = cFontsTest;

TEST_F(GraphStyleDataTest, ACopiedStyleKeepsTheFontsMeasuredMetrics)
{
    sFont font = CreateScaledFont(QFont("Arial", 10), 1.0f);
    CacheFontMetrics(font);
    // The rest of the test rests on this flag: a copy of an unmeasured font would say nothing
    // about carrying the cache along.
    ASSERT_TRUE(font.mMetricsCached);
    sGraphStyleData style(font, 4, 3, 2, 1, Qt::gray, Qt::white, Qt::black, Qt::yellow);
    // A made-up height shows the copy took the cache rather than measuring again.
    style.mFont.mHeight = 999;
    const sGraphStyleData copy = style;
    EXPECT_TRUE(copy.mFont.mMetricsCached);
    EXPECT_EQ(copy.mFont.mHeight, 999);
    // The flag travelled with the copy, so this call returns without measuring; a fresh
    // measurement would overwrite the 999.
    CacheFontMetrics(copy.mFont);
    EXPECT_EQ(copy.mFont.mHeight, 999);
    EXPECT_EQ(copy.mFont.mQFont, font.mQFont);
    EXPECT_EQ(copy.mTextColour, QColor(Qt::yellow));
    EXPECT_EQ(copy.mGainLegendLeftMargin, 4);
    EXPECT_EQ(copy.mFrequencyLegendBottomMargin, 1);
}

TEST_F(GraphStyleDataTest, GridAndLegendPointAtTheirTables)
{
    static const UWORD frequencies[] = {10699, 21398, 36707, 52014};
    static const UWORD major[] = {21398, 36707, 52014};
    static const int32_t gains[] = {-12, -6, 6, 12};
    static const int32_t majorGains[] = {0};
    // The tables go in as bare pointers, so the last four numbers give their lengths in the same
    // order: 4 frequencies, 4 gains, 3 major frequencies, 1 major gain.
    const sGainFreqGraphLineData grid(frequencies, gains, major, majorGains, 4, 4, 3, 1);
    static const sGraphLegend frequencyLegend[] = {{36707, "1k"}, {52014, "10k"}};
    static const sGraphLegend gainLegend[] = {{-6, "-6"}};
    const sGainFreqGraphLineDataWithLegend withLegend(&grid, frequencyLegend, gainLegend, 2, 1);
    const sGainFreqGraphLineDataWithLegend copy = withLegend;
    // Copying duplicates the pointer and not the grid, so the grid has to outlive the original and
    // its copies alike.
    EXPECT_EQ(copy.mLineData, &grid);
    EXPECT_EQ(copy.mLineData->mMajorFrequencyLines[1], 36707);
    EXPECT_EQ(copy.mFrequencyLegend[1].mText, "10k");
    EXPECT_EQ(copy.mNumGainLegend, 1);
}

} // namespace
