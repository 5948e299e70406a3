// Value widget frames, list selection bodies and handles, and pan arcs:
// outline and fill by state word, the slider's body, gap and strip, and the
// pan arc's colours, height and labels.
#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"
#include "KRX/KRXQtGUIComponents/ColourPalette.h"
#include "KRX/KRXQtGUIComponents/LCDColours.h"
#include "KRX/KRXQtGUIComponents/ProjectFontManager.h"
#include "KRX/KRXQtGUIComponents/ProjectGraphicsFactory.h"
#include "support/QZTestFixture.h"

#include <QImage>
#include <QSet>

namespace {

class ValueWidgetPaintersTest : public cTraceTest
{
protected:
    void SetUp() override
    {
        cTraceTest::SetUp();
        cScreenScaling::ResetForTests();
        cScreenScaling::SetScalingFactor(1.0);
        cProjectFontManager::Init(1.0f);
    }
    void TearDown() override
    {
        cProjectFontManager::Cleanup();
        cScreenScaling::ResetForTests();
        cTraceTest::TearDown();
    }
    static QImage Plain(const QPixmap& pixmap) { return pixmap.toImage().convertToFormat(QImage::Format_ARGB32); }
    static std::string At(const QPixmap& pixmap, int x, int y)
    {
        return QColor::fromRgba(Plain(pixmap).pixel(x, y)).name(QColor::HexArgb).toUpper().toStdString();
    }
    static std::string Hex(const QColor& colour) { return colour.name(QColor::HexArgb).toUpper().toStdString(); }
    static int AlphaAt(const QPixmap& pixmap, int x, int y) { return qAlpha(Plain(pixmap).pixel(x, y)); }
    static bool Blank(const QPixmap& pixmap)
    {
        const QImage image = Plain(pixmap);
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (qAlpha(image.pixel(x, y)) != 0)
                    return false;
        return true;
    }
    cProjectGraphicsFactory mFactory;
};

TEST_F(ValueWidgetPaintersTest, ValueFrameOutlineAndFillByState)
{
    const QSize size(100, 40);
    struct sCase {
        const char* key;
        QColor outline;
        QColor centre; // invalid: not black
    };
    const sCase cases[] = {
        {"VALUE_INACTIVE PEQ_BAND_2", COLOUR_32BEBE, COLOUR_000000},
        {"VALUE_INACTIVE HPF_BAND RED", COLOUR_3CE63C, COLOUR_000000},
        {"VALUE_INACTIVE", COLOUR_00AEEF, COLOUR_000000},
        {"VALUE_ACTIVE PEQ_BAND_2", COLOUR_F7AD34, QColor()},
        {"VALUE_DISABLED", COLOUR_52575C, QColor()},
    };
    for (const sCase& c : cases) {
        const QPixmap pixmap = mFactory.GetValueWidgetBase(size, c.key);
        EXPECT_EQ(At(pixmap, 0, 20), Hex(c.outline)) << c.key;
        if (c.centre.isValid())
            EXPECT_EQ(At(pixmap, 50, 20), Hex(c.centre)) << c.key;
        else
            EXPECT_NE(At(pixmap, 50, 20), Hex(COLOUR_000000)) << c.key;
    }
    // Active: the blue gradient over black, darker at the top.
    const QImage active = Plain(mFactory.GetValueWidgetBase(size, "VALUE_ACTIVE"));
    EXPECT_LT(qBlue(active.pixel(50, 4)), qBlue(active.pixel(50, 35)));

    // No state word: an opaque black outline and nothing filled.
    const QPixmap plain = mFactory.GetValueWidgetBase(size, "VALUE");
    EXPECT_EQ(At(plain, 0, 20), Hex(COLOUR_000000));
    EXPECT_EQ(AlphaAt(plain, 50, 20), 0);
    // Top-left square, top-right rounded.
    EXPECT_EQ(AlphaAt(plain, 0, 0), 255);
    EXPECT_EQ(AlphaAt(plain, 99, 0), 0);
    // "WIDTH" without "SLIDER" has no strip and no mark.
    EXPECT_EQ(Plain(mFactory.GetValueWidgetBase(size, "VALUE_ACTIVE WIDTH")), active);
    EXPECT_TRUE(mFactory.GetValueWidgetBase(QSize(0, 40), "VALUE_ACTIVE").isNull());
}

TEST_F(ValueWidgetPaintersTest, SliderBodyGapAndStrip)
{
    // h 40: r 9, p 2; the body ends at 26, the strip starts at 30.
    const QSize size(100, 40);
    const QPixmap slider = mFactory.GetValueWidgetBase(size, "SLIDER_ACTIVE");
    EXPECT_EQ(AlphaAt(slider, 50, 27), 0);
    EXPECT_EQ(AlphaAt(slider, 50, 28), 0);
    EXPECT_EQ(At(slider, 50, 35), Hex(COLOUR_000000));
    EXPECT_EQ(At(slider, 50, 26), Hex(COLOUR_F7AD34));
    EXPECT_EQ(At(slider, 50, 29), Hex(COLOUR_F7AD34));
    // The gradient ends at the body's bottom: its last row is the end colour
    // over black, not a mid tone.
    const QColor bottom = QColor::fromRgba(Plain(slider).pixel(50, 24));
    EXPECT_NEAR(bottom.blue(), 0xC9 * 205 / 255, 6);
    // With "WIDTH" the strip has a centre mark in the outline colour.
    const QPixmap width = mFactory.GetValueWidgetBase(size, "SLIDER_ACTIVE WIDTH");
    EXPECT_EQ(At(width, 50, 35), Hex(COLOUR_F7AD34));
    EXPECT_EQ(At(width, 30, 35), Hex(COLOUR_000000));
}

TEST_F(ValueWidgetPaintersTest, ListSelectionBodyAndHandle)
{
    const QSize size(80, 30);
    const QPixmap body = mFactory.GetListSelectionWidgetBase(size, "LIST_SELECTION");
    EXPECT_EQ(At(body, 0, 15), Hex(COLOUR_00AEEF));
    EXPECT_EQ(At(body, 40, 15), Hex(COLOUR_000000));
    EXPECT_EQ(AlphaAt(body, 0, 0), 0);
    const QPixmap disabled = mFactory.GetListSelectionWidgetBase(size, "LIST_SELECTION*DISABLED");
    EXPECT_EQ(At(disabled, 0, 15), Hex(COLOUR_52575C));
    const QPixmap handle = mFactory.GetListSelectionWidgetHandle(size, "LIST_SELECTION_HANDLE");
    EXPECT_EQ(At(handle, 40, 15), Hex(COLOUR_231F20));
    EXPECT_EQ(At(handle, 10, 15), Hex(COLOUR_00AEEF));
    EXPECT_EQ(At(mFactory.GetListSelectionWidgetHandle(size, "LIST_SELECTION_HANDLE*DISABLED"), 10, 15),
              Hex(COLOUR_52575C));
}

TEST_F(ValueWidgetPaintersTest, PanArcColoursHeightAndLabels)
{
    const QSize size(60, 40);
    EXPECT_TRUE(Blank(mFactory.GetPanWidgetBase(size, "PAN")));

    // The centre mark, in the arc colour, runs from the top of the arc.
    const QPixmap active = mFactory.GetPanWidgetBase(size, "PAN_ACTIVE");
    EXPECT_EQ(AlphaAt(active, 30, 9), 0);
    EXPECT_EQ(At(active, 30, 13), Hex(COLOUR_F7AD34));
    // Without labels the arc sits 10 pixels higher and has no mark.
    const QPixmap noLR = mFactory.GetPanWidgetBase(size, "PAN_ACTIVE NO_LR");
    EXPECT_GT(AlphaAt(noLR, 30, 1), 0);
    EXPECT_EQ(At(noLR, 30, 4), Hex(COLOUR_231F20));
    EXPECT_EQ(AlphaAt(noLR, 30, 13), 0);

    struct sArc {
        const char* key;
        QColor arc;
    };
    const sArc arcs[] = {{"PAN_INACTIVE", COLOUR_939598},      {"PAN_INACTIVE_YELLOW", COLOUR_FFFF00},
                         {"PAN_INACTIVE_AUX", LCD_COLOUR_CYAN}, {"PAN_INACTIVE_MTX", LCD_COLOUR_MAGENTA},
                         {"PAN_ACTIVE_AUX", COLOUR_F7AD34},    {"PAN_DISABLED", COLOUR_A0A0A0}};
    for (const sArc& a : arcs)
        EXPECT_EQ(At(mFactory.GetPanWidgetBase(size, a.key), 30, 13), Hex(a.arc)) << a.key;

    // The labels take the arc colour, but grey on inactive aux and matrix pans.
    auto labelColours = [this](const QPixmap& pixmap) {
        QSet<QRgb> colours;
        const QImage image = Plain(pixmap.copy(4, 4, 6, 8));
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (qAlpha(image.pixel(x, y)) == 255)
                    colours.insert(image.pixel(x, y) & 0xFFFFFF);
        return colours;
    };
    const QSet<QRgb> grey = labelColours(mFactory.GetPanWidgetBase(size, "PAN_INACTIVE_AUX"));
    const QSet<QRgb> orange = labelColours(mFactory.GetPanWidgetBase(size, "PAN_ACTIVE_AUX"));
    ASSERT_FALSE(grey.isEmpty());
    ASSERT_FALSE(orange.isEmpty());
    EXPECT_TRUE(grey.contains(COLOUR_939598.rgb() & 0xFFFFFF));
    EXPECT_TRUE(orange.contains(COLOUR_F7AD34.rgb() & 0xFFFFFF));
}

} // namespace
