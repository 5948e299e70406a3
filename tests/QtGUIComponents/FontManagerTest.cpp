// The widgets' fonts: the Arial set scaled to the screen, the ready-made
// styles pointing into the manager and the palette, metrics measured once, the
// letter-class estimates, the size offset's signal, and the stop on use before
// the program entry made them.
#include "KRX/KRXQtGUIComponents/ColourPalette.h"
#include "KRX/KRXQtGUIComponents/FontNames.h"
#include "QtGUIComponents/Widgets/DynamicFontSizeAdjuster.h"
#include "QtGUIComponents/Widgets/FontManager.h"
#include "QtGUIComponents/Widgets/FontUtility.h"
#include "support/QZTestFixture.h"

#include <QFontInfo>
#include <QImage>
#include <QFontMetrics>

#include <limits>
#include <vector>

namespace {

// Checks the fonts that the widgets share: how a point size becomes a pixel size, which records
// and palette entries the ready-made styles point to, and when metrics are measured. Tests that
// need a particular scale either build a manager of their own or go through Init and Instance,
// which share one manager across the program. The fixture therefore drops the shared manager
// before and after a test, as Init keeps an existing one together with its factor. The
// letter-class estimates and the font size offset are tested further down without the fixture, and
// the offset's test does its own Init and Cleanup.
class FontManagerTest : public cTraceTest
{
protected:
    void SetUp() override
    {
        cTraceTest::SetUp();
        // A manager left over from elsewhere would make the test's own Init a no-op, and the sizes
        // would then follow the older factor.
        cFontManager::Cleanup();
    }
    void TearDown() override
    {
        cFontManager::Cleanup();
        cTraceTest::TearDown();
    }
};

// Pairs a base font with its scaled record through pointers to members, so one table serves
// managers built with different factors: manager.*row.base picks the font out of whichever manager
// is at hand. The point size is the unscaled one.
struct RecordRow
{
    const QFont cFontManager::*base;
    const sFont cFontManager::*record;
    int pointSize;
    int weight;
};

// Every base font and its record, in declaration order.
const RecordRow kRecordRows[] = {
    {&cFontManager::mBaseFont6, &cFontManager::mFont6, 6, QFont::Normal},
    {&cFontManager::mBaseFont6Bold, &cFontManager::mFont6Bold, 6, QFont::Bold},
    {&cFontManager::mBaseFont7, &cFontManager::mFont7, 7, QFont::Normal},
    {&cFontManager::mBaseFont7Bold, &cFontManager::mFont7Bold, 7, QFont::Bold},
    {&cFontManager::mBaseFont8, &cFontManager::mFont8, 8, QFont::Normal},
    {&cFontManager::mBaseFont8DemiBold, &cFontManager::mFont8DemiBold, 8, QFont::DemiBold},
    {&cFontManager::mBaseFont8Bold, &cFontManager::mFont8Bold, 8, QFont::Bold},
    {&cFontManager::mBaseFont9, &cFontManager::mFont9, 9, QFont::Normal},
    {&cFontManager::mBaseFont9Bold, &cFontManager::mFont9Bold, 9, QFont::Bold},
    {&cFontManager::mBaseFont10, &cFontManager::mFont10, 10, QFont::Normal},
    {&cFontManager::mBaseFont10Bold, &cFontManager::mFont10Bold, 10, QFont::Bold},
    {&cFontManager::mBaseFont11, &cFontManager::mFont11, 11, QFont::Normal},
    {&cFontManager::mBaseFont12, &cFontManager::mFont12, 12, QFont::Normal},
    {&cFontManager::mBaseFont12Bold, &cFontManager::mFont12Bold, 12, QFont::Bold},
    {&cFontManager::mBaseFont13, &cFontManager::mFont13, 13, QFont::Normal},
    {&cFontManager::mBaseFont14, &cFontManager::mFont14, 14, QFont::Normal},
    {&cFontManager::mBaseFont14Bold, &cFontManager::mFont14Bold, 14, QFont::Bold},
    {&cFontManager::mBaseFont15, &cFontManager::mFont15, 15, QFont::Normal},
    {&cFontManager::mBaseFont16, &cFontManager::mFont16, 16, QFont::Normal},
    {&cFontManager::mBaseFont20, &cFontManager::mFont20, 20, QFont::Normal},
    {&cFontManager::mBaseFont20Bold, &cFontManager::mFont20Bold, 20, QFont::Bold},
    {&cFontManager::mBaseFont24Bold, &cFontManager::mFont24Bold, 24, QFont::Bold},
    {&cFontManager::mBaseFont24, &cFontManager::mFont24, 24, QFont::Normal},
};

// The colour is expected twice: as the address of the palette entry, which the style must hold,
// and as a plain RGB value, which catches a palette entry whose contents are wrong.
struct StyleRow
{
    const sFontStyle cFontManager::*style;
    const sFont cFontManager::*record;
    const QColor* colour;
    QColor rgb;
};

// Just the addresses of the palette colours are taken here, so the table does not depend on the
// palette being constructed before it. Several styles share a record: mStyleWhite12 and
// mStyleBlack12 both point to mFont12 and differ in colour alone.
const StyleRow kStyleRows[] = {
    {&cFontManager::mStyleWhite6, &cFontManager::mFont6, &COLOUR_FFFFFF, {255, 255, 255}},
    {&cFontManager::mStyleWhite7Bold, &cFontManager::mFont7Bold, &COLOUR_FFFFFF, {255, 255, 255}},
    {&cFontManager::mStyleWhite8DemiBold, &cFontManager::mFont8DemiBold, &COLOUR_FFFFFF, {255, 255, 255}},
    {&cFontManager::mStyleWhite9, &cFontManager::mFont9, &COLOUR_FFFFFF, {255, 255, 255}},
    {&cFontManager::mStyleWhite10, &cFontManager::mFont10, &COLOUR_FFFFFF, {255, 255, 255}},
    {&cFontManager::mStyleWhite10Bold, &cFontManager::mFont10Bold, &COLOUR_FFFFFF, {255, 255, 255}},
    {&cFontManager::mStyleWhite11, &cFontManager::mFont11, &COLOUR_FFFFFF, {255, 255, 255}},
    {&cFontManager::mStyleWhite12, &cFontManager::mFont12, &COLOUR_FFFFFF, {255, 255, 255}},
    {&cFontManager::mStyleWhite12Bold, &cFontManager::mFont12Bold, &COLOUR_FFFFFF, {255, 255, 255}},
    {&cFontManager::mStyleWhite13, &cFontManager::mFont13, &COLOUR_FFFFFF, {255, 255, 255}},
    {&cFontManager::mStyleWhite14, &cFontManager::mFont14, &COLOUR_FFFFFF, {255, 255, 255}},
    {&cFontManager::mStyleWhite14Bold, &cFontManager::mFont14Bold, &COLOUR_FFFFFF, {255, 255, 255}},
    {&cFontManager::mStyleWhite20, &cFontManager::mFont20, &COLOUR_FFFFFF, {255, 255, 255}},
    {&cFontManager::mStyleSilver8DemiBold, &cFontManager::mFont8DemiBold, &COLOUR_D1D3D4, {209, 211, 212}},
    {&cFontManager::mStyleSilver9, &cFontManager::mFont9, &COLOUR_D1D3D4, {209, 211, 212}},
    {&cFontManager::mStyleSilver10, &cFontManager::mFont10, &COLOUR_D1D3D4, {209, 211, 212}},
    {&cFontManager::mStyleSilver12, &cFontManager::mFont12, &COLOUR_D1D3D4, {209, 211, 212}},
    {&cFontManager::mStyleGrey6Bold, &cFontManager::mFont6Bold, &COLOUR_646464, {100, 100, 100}},
    {&cFontManager::mStyleGrey7Bold, &cFontManager::mFont7Bold, &COLOUR_646464, {100, 100, 100}},
    {&cFontManager::mStyleGrey8DemiBold, &cFontManager::mFont8DemiBold, &COLOUR_646464, {100, 100, 100}},
    {&cFontManager::mStyleGrey10, &cFontManager::mFont10, &COLOUR_646464, {100, 100, 100}},
    {&cFontManager::mStyleGrey12, &cFontManager::mFont12, &COLOUR_646464, {100, 100, 100}},
    {&cFontManager::mStyleLightGrey8DemiBold, &cFontManager::mFont8DemiBold, &COLOUR_E1E1E1, {225, 225, 225}},
    {&cFontManager::mStyleLightGrey13, &cFontManager::mFont13, &COLOUR_E1E1E1, {225, 225, 225}},
    {&cFontManager::mStyleSlate10, &cFontManager::mFont10, &COLOUR_52575C, {82, 87, 92}},
    {&cFontManager::mStyleSlate12, &cFontManager::mFont12, &COLOUR_52575C, {82, 87, 92}},
    {&cFontManager::mStyleBlack6Bold, &cFontManager::mFont6Bold, &COLOUR_000000, {0, 0, 0}},
    {&cFontManager::mStyleBlack7Bold, &cFontManager::mFont7Bold, &COLOUR_000000, {0, 0, 0}},
    {&cFontManager::mStyleBlack8DemiBold, &cFontManager::mFont8DemiBold, &COLOUR_000000, {0, 0, 0}},
    {&cFontManager::mStyleBlack9, &cFontManager::mFont9, &COLOUR_000000, {0, 0, 0}},
    {&cFontManager::mStyleBlack10, &cFontManager::mFont10, &COLOUR_000000, {0, 0, 0}},
    {&cFontManager::mStyleBlack12, &cFontManager::mFont12, &COLOUR_000000, {0, 0, 0}},
    {&cFontManager::mStyleBlack16, &cFontManager::mFont16, &COLOUR_000000, {0, 0, 0}},
    {&cFontManager::mStyleYellow7Bold, &cFontManager::mFont7Bold, &COLOUR_FFFF00, {255, 255, 0}},
    {&cFontManager::mStyleYellow8DemiBold, &cFontManager::mFont8DemiBold, &COLOUR_FFFF00, {255, 255, 0}},
    {&cFontManager::mStyleYellow9, &cFontManager::mFont9, &COLOUR_FFFF00, {255, 255, 0}},
    {&cFontManager::mStyleYellow10, &cFontManager::mFont10, &COLOUR_FFFF00, {255, 255, 0}},
    {&cFontManager::mStyleYellow12, &cFontManager::mFont12, &COLOUR_FFFF00, {255, 255, 0}},
};

TEST_F(FontManagerTest, ScaledSizeIsTwoPointsAboveTheProductTruncatedAndAtLeastFour)
{
    // The size is the product plus 2, cut to a whole number and raised to 4 if smaller. For 10
    // points at 1.5 that is 15 + 2 = 17; for 12 at 1.04 it is 14.48, so 14; for 6 at 0.1 it is
    // 2.6, so 4.
    struct Case { int points; float factor; int size; };
    const Case cases[] = {
        {6, 1.0f, 8},   {24, 1.0f, 26}, {10, 1.5f, 17}, {12, 1.04f, 14},
        {6, 0.1f, 4},   // 2.6 is not above 4
        {2, 1.0f, 4},   // exactly 4 is not above 4 either
        {3, 1.0f, 5},   {7, 0.66f, 6}, // 6.62 truncated
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ScaledPointSize(c.points, c.factor), c.size) << c.points << " x " << c.factor;
        // Bold and italic are set because both differ from a font's defaults: a scaled font built
        // from the family and size alone would fail the checks below.
        const sFont record = CreateScaledFont(QFont(FONT_ARIAL, c.points, QFont::Bold, true), c.factor);
        EXPECT_EQ(record.mQFont.pixelSize(), c.size);
        EXPECT_EQ(record.mQFont.weight(), QFont::Bold);
        EXPECT_TRUE(record.mQFont.italic());
        EXPECT_EQ(record.mQFont.family(), FONT_ARIAL);
        // Scaling does not measure the font. The metrics wait for CacheFontMetrics.
        EXPECT_FALSE(record.mMetricsCached);
    }
}

TEST_F(FontManagerTest, AScaledFontTakesTheSamePixelsOnAScreenOfAnyDensity)
{
    // The console's sizes are points of a 72-dpi screen: on a 96-dpi or a
    // 144-dpi device a text must take the same pixels, or it outgrows the
    // room its page was laid out with.
    const auto onDevice = [](const QFont& font, int dpi) {
        // Nothing is drawn into this image. It merely carries a density, which Qt stores in dots
        // per metre: 96 dpi is 96 / 0.0254, rounded to 3780.
        QImage device(4, 4, QImage::Format_ARGB32);
        device.setDotsPerMeterX(qRound(dpi / 0.0254));
        device.setDotsPerMeterY(qRound(dpi / 0.0254));
        // Metrics taken with a device follow that device's density. A font sized by 12 points
        // would be 12 pixels high at 72 dpi but 16 at 96, while a font sized in pixels stays the
        // same, and that is what this comparison relies on.
        const QFontMetricsF metrics(font, &device);
        return QSizeF(metrics.horizontalAdvance(QStringLiteral("20.00 kHz")), metrics.height());
    };
    for (float factor : {1.0f, 1.5f}) {
        cFontManager manager(factor);
        for (const RecordRow& row : kRecordRows) {
            const QFont& font = (manager.*row.record).mQFont;
            SCOPED_TRACE(row.pointSize);
            // 72 dpi is the reference, as one point is one pixel there.
            EXPECT_EQ(onDevice(font, 96), onDevice(font, 72));
            EXPECT_EQ(onDevice(font, 144), onDevice(font, 72));
        }
    }
}

TEST_F(FontManagerTest, RecordsAreTheBaseFontsScaledInOrder)
{
    for (float factor : {1.0f, 1.5f}) {
        // Built directly and not through Init, so both factors can be tried in one test without
        // touching the shared manager.
        cFontManager manager(factor);
        for (const RecordRow& row : kRecordRows) {
            const QFont& base = manager.*row.base;
            const sFont& record = manager.*row.record;
            EXPECT_EQ(base.family(), FONT_ARIAL);
            // The base font keeps its unscaled point size whatever the factor; the scaling shows
            // up in the record's pixel size.
            EXPECT_EQ(base.pointSize(), row.pointSize);
            EXPECT_EQ(base.weight(), row.weight) << row.pointSize;
            EXPECT_FALSE(base.italic());
            EXPECT_EQ(record.mQFont.family(), FONT_ARIAL);
            EXPECT_EQ(record.mQFont.pixelSize(), ScaledPointSize(row.pointSize, factor));
            EXPECT_EQ(record.mQFont.weight(), row.weight);
            EXPECT_FALSE(record.mQFont.italic());
            EXPECT_FALSE(record.mMetricsCached);
        }
    }
    // Fixed numbers as well, because the loop takes its expected sizes from ScaledPointSize and
    // would follow a mistake made there: 6 + 2 = 8 and 24 + 2 = 26.
    cFontManager manager(1.0f);
    EXPECT_EQ(manager.mFont6.mQFont.pixelSize(), 8);
    EXPECT_EQ(manager.mFont24.mQFont.pixelSize(), 26);
}

TEST_F(FontManagerTest, StylesPointAtTheirRecordAndPaletteEntry)
{
    cFontManager::Init(1.0f);
    const cFontManager* manager = cFontManager::Instance();
    for (const StyleRow& row : kStyleRows) {
        const sFontStyle& style = manager->*row.style;
        // Addresses are compared, not fonts: a style must refer to the record inside this very
        // manager, so that metrics cached in the record serve the styles that share it.
        EXPECT_EQ(style.mFont, &(manager->*row.record)) << row.rgb.name().toStdString();
        EXPECT_EQ(style.mColour, row.colour);
        EXPECT_EQ(*style.mColour, row.rgb);
        EXPECT_EQ(style.mColour->alpha(), 255);
    }
    // Equality is by pointer: the same record and entry are equal, an equal
    // copy of the record is not.
    EXPECT_EQ((sFontStyle{&manager->mFont12, &COLOUR_FFFFFF}), manager->mStyleWhite12);
    // Same font, different address, which is enough to make the styles unequal.
    const sFont copy = manager->mFont12;
    EXPECT_NE((sFontStyle{&copy, &COLOUR_FFFFFF}), manager->mStyleWhite12);
    EXPECT_NE(manager->mStyleWhite12, manager->mStyleBlack12);
    // The widgets' defaults.
    EXPECT_EQ(manager->mStyleBlack10.mFont->mQFont.pixelSize(), 12);
}

TEST_F(FontManagerTest, SecondInitKeepsTheFirstFactorUntilCleanup)
{
    cFontManager::Cleanup(); // none yet: nothing happens
    cFontManager::Init(1.0f);
    const cFontManager* first = cFontManager::Instance();
    // The copy holds pointers into the first manager. It still equals the style after the second
    // Init only if the manager was not rebuilt.
    const sFontStyle style = first->mStyleWhite10;
    cFontManager::Init(1.5f);
    EXPECT_EQ(cFontManager::Instance(), first);
    // 10 + 2 = 12 from the first factor; the second would have given 17.
    EXPECT_EQ(cFontManager::Instance()->mFont10.mQFont.pixelSize(), 12);
    EXPECT_EQ(style, cFontManager::Instance()->mStyleWhite10);

    // From here on first and style point into a manager that has been given up, so they must not
    // be used again.
    cFontManager::Cleanup();
    cFontManager::Init(0.1f);
    EXPECT_EQ(cFontManager::Instance()->mFont6.mQFont.pixelSize(), 4);
    EXPECT_EQ(cFontManager::Instance()->mFont24.mQFont.pixelSize(), 4); // 4.4 truncated
}

TEST_F(FontManagerTest, MetricsAreMeasuredOnceOnFirstUse)
{
    // The record is const, yet its metrics can be filled in and even assigned below: those fields
    // are a cache that may change in a const record, which lets styles hold pointers to const
    // records.
    const sFont record = CreateScaledFont(QFont(FONT_ARIAL, 12), 1.0f);
    CacheFontMetrics(record);
    ASSERT_TRUE(record.mMetricsCached);
    const QFontMetrics metrics(record.mQFont);
    EXPECT_EQ(record.mAscent, metrics.ascent());
    EXPECT_EQ(record.mDescent, metrics.descent());
    EXPECT_GT(record.mAscent, 0);
    // One more than the sum of the two, so an ascent of 11 and a descent of 3 would give 15.
    EXPECT_EQ(record.mHeight, record.mAscent + record.mDescent + 1);

    // A second call leaves the stored numbers alone.
    record.mAscent = 99;
    // 99 is far beyond the ascent of a 14-pixel font, so measuring again would be noticed.
    CacheFontMetrics(record);
    EXPECT_EQ(record.mAscent, 99);
}

TEST_F(FontManagerTest, ArialIsDrawnByItselfOrItsMetricStandIn)
{
    const QString family = cFontManager::ResolveFamily(FONT_ARIAL);
    EXPECT_TRUE(family == FONT_ARIAL || family == "Liberation Sans") << family.toStdString();
    cFontManager::Init(1.0f);
    // QFontInfo reports the font that was really matched, whereas QFont::family() would just
    // repeat the name asked for.
    const QString drawn = QFontInfo(cFontManager::Instance()->mFont12.mQFont).family();
    EXPECT_TRUE(drawn == FONT_ARIAL || drawn == "Liberation Sans") << drawn.toStdString();
}

TEST_F(FontManagerTest, AnAbsentFamilyIsLoggedAndDrawnInAFallback)
{
    // The expected text stops before the fallback's name, which depends on the fonts installed on
    // the machine.
    ExpectError("Font family Vorda Absent Family is not installed: texts are drawn in ");
    const QString family = cFontManager::ResolveFamily("Vorda Absent Family");
    EXPECT_FALSE(family.isEmpty());
    EXPECT_NE(family, "Vorda Absent Family");
}

TEST_F(FontManagerTest, UseBeforeInitStopsTheProgram)
{
    ::testing::FLAGS_gtest_death_test_style = "threadsafe";
    // The statement runs in a child process, so the test itself survives and can go on to the
    // second check. In the threadsafe style the child starts the test program afresh for this
    // test, so an instance left by an earlier test is not there.
    EXPECT_DEATH(cFontManager::Instance(),
                 "QtGUIComponents/Widgets/FontManager.cpp Cannot use fonts before Init in main e.g. globals");
    EXPECT_DEATH(cDynamicFontSizeAdjuster::Instance(),
                 "QtGUIComponents/Widgets/DynamicFontSizeAdjuster.cpp Cannot use fonts before Init in main "
                 "e.g. globals");
}

TEST(FontUtilityTest, EstimatesFromLetterClasses)
{
    // Height and displacement are 8-bit, like the results, which is why 340 is expected as 84. The
    // displacement is the empty room above the letters: a third of the size without a tall letter,
    // the whole size for an empty text. A descender adds a third to the height: "apg" at 12 is 8 +
    // 4 = 12, with 4 above it.
    struct Case { QString text; unsigned char size; unsigned char height; unsigned char displacement; };
    const Case cases[] = {
        {"ace", 12, 8, 4},    // no ascender, no descender
        {"Ace", 12, 12, 0},   // a capital is full height
        {"apg", 12, 12, 4},   // descenders without ascenders
        {"j", 12, 16, 0},     // ascender and descender
        {"acd", 12, 12, 0},   // one ascender is tall
        {"123", 12, 12, 0},   // digits are their own upper case
        {"", 12, 0, 12},
        {"a c", 12, 12, 0},   // a blank counts as a capital
        {"ace", 2, 2, 0},     // a third of 2 is 0
        {"j", 255, 84, 0},    // 255 + 85 wraps in 8 bits
    };
    for (const Case& c : cases) {
        EXPECT_EQ(cFontUtility::ArialQStringHeight(c.text, c.size), c.height) << c.text.toStdString();
        EXPECT_EQ(cFontUtility::ArialQStringVerticalDisplacement(c.text, c.size), c.displacement)
            << c.text.toStdString();
    }
}

TEST(FontUtilityTest, OnlyTheFirst255CharactersAreLookedAt)
{
    const QString low = QString(255, 'a');
    // The J is the 256th character and goes unseen, so the text counts as low letters: 12 - 4 = 8.
    // With 254 letters before it, the J is the 255th and makes the text full height.
    EXPECT_EQ(cFontUtility::ArialQStringHeight(low + "J", 12), 8);
    EXPECT_EQ(cFontUtility::ArialQStringVerticalDisplacement(low + "d", 12), 4);
    EXPECT_EQ(cFontUtility::ArialQStringHeight(QString(254, 'a') + "J", 12), 12);
    // Long texts end: a 300-character text of tall letters still answers.
    EXPECT_EQ(cFontUtility::ArialQStringVerticalDisplacement(QString(300, 'd'), 12), 0);
}

TEST(DynamicFontSizeAdjusterTest, AnnouncesChangesOnly)
{
    cDynamicFontSizeAdjuster::Init();
    cDynamicFontSizeAdjuster* adjuster = cDynamicFontSizeAdjuster::Instance();
    cDynamicFontSizeAdjuster::Init();
    EXPECT_EQ(cDynamicFontSizeAdjuster::Instance(), adjuster);
    // Without a parent no other QObject deletes the adjuster; its life runs from Init to Cleanup.
    EXPECT_EQ(adjuster->parent(), nullptr);

    std::vector<int> heard;
    // The lambda is called directly inside the setter, so heard is up to date as soon as a call
    // returns. It is captured by reference and must outlive the connection.
    QObject::connect(adjuster, &cDynamicFontSizeAdjuster::FontSizeAdjusterChanged,
                     [&heard](int value) { heard.push_back(value); });
    adjuster->SetFontSizeAdjuster(0);
    adjuster->IncreaseFontSizeAdjuster();
    adjuster->SetFontSizeAdjuster(1);
    adjuster->SetFontSizeAdjuster(-3);
    adjuster->DecreaseFontSizeAdjuster();
    adjuster->IncreaseFontSizeAdjuster();
    // Setting 0 at the start and 1 after the increase changes nothing and is silent. The other
    // four calls give 1, -3, -4 and -3.
    EXPECT_EQ(heard, (std::vector<int>{1, -3, -4, -3}));

    // At the ends of int the offset stops but is still announced.
    adjuster->SetFontSizeAdjuster(std::numeric_limits<int>::max());
    // Adding 1 to the largest int would overflow, so the value stays. Unlike setting an equal
    // value, this step still emits: four earlier signals, one for reaching the maximum and one
    // here make six.
    adjuster->IncreaseFontSizeAdjuster();
    EXPECT_EQ(heard.back(), std::numeric_limits<int>::max());
    EXPECT_EQ(heard.size(), 6u);

    cDynamicFontSizeAdjuster::Cleanup();
    // With no adjuster left, a second Cleanup does nothing.
    cDynamicFontSizeAdjuster::Cleanup();
    // A new one starts from 0 again.
    cDynamicFontSizeAdjuster::Init();
    heard.clear();
    // The earlier connection went with the old adjuster, so the new one needs its own.
    QObject::connect(cDynamicFontSizeAdjuster::Instance(), &cDynamicFontSizeAdjuster::FontSizeAdjusterChanged,
                     [&heard](int value) { heard.push_back(value); });
    cDynamicFontSizeAdjuster::Instance()->IncreaseFontSizeAdjuster();
    EXPECT_EQ(heard, (std::vector<int>{1}));
    // There is no fixture to do this, and a later Init would otherwise keep this adjuster with its
    // offset of 1.
    cDynamicFontSizeAdjuster::Cleanup();
}

} // namespace
