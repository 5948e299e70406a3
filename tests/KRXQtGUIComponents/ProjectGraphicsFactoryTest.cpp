// The project's painters, sampled: sizes, traces and colours of meters,
// scales, panels, tabs, lists, faders and skins, rotaries, icons and cells;
// the image holders and fills they draw from.
#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"
#include "KRX/KRXQtGUIComponents/FaderStyles.h"
#include "KRX/KRXQtGUIComponents/GraphicsGlobals.h"
#include "QtGUIComponents/Widgets/IOScreenCellSize.h"
#include "KRX/KRXQtGUIComponents/ImageManager.h"
#include "KRX/KRXQtGUIComponents/ProjectFontManager.h"
#include "KRX/KRXQtGUIComponents/ProjectGradients.h"
#include "KRX/KRXQtGUIComponents/ProjectGraphicsFactory.h"
#include "QtGUIComponents/Widgets/GraphicsFactory.h"
#include "support/QZTestFixture.h"

#include <QDir>
#include <QLinearGradient>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <thread>
#include <QSvgRenderer>

namespace {

// The limits are in 256ths of a decibel: -15360 / 256 = -60 and 4608 / 256 = 18. The spaces at
// both ends keep the fields apart from the key words they are appended to.
const char* const kRange = " Min:**-15360** Max:**4608** "; // -60 dB to +18 dB

// Each test gets its own factory and freshly initialised globals at scale 1.0, and calls mFactory
// directly unless it says otherwise. Results are checked by reading single pixels, so the
// coordinates in the tests are tied to the sizes they ask for.
class ProjectGraphicsFactoryTest : public cTraceTest
{
protected:
    // The base class is set up first, then the scale, then the fonts and the graphics globals, so
    // both of those are initialised at scale 1.0 whatever an earlier test left behind.
    void SetUp() override
    {
        cTraceTest::SetUp();
        UseScale(1.0);
        cProjectFontManager::Init(1.0f);
        InitGraphicsGlobals();
    }
    // Undoes SetUp in reverse order. The image manager is deleted here too, because painting may
    // have created it; deleting it when there is none does no harm.
    void TearDown() override
    {
        UnInitGraphicsGlobals();
        cImageManager::DeleteInstance();
        cProjectFontManager::Cleanup();
        cScreenScaling::ResetForTests();
        cTraceTest::TearDown();
    }
    // Resets before setting, so a test can change the scale more than once in its own body.
    static void UseScale(double s)
    {
        cScreenScaling::ResetForTests();
        cScreenScaling::SetScalingFactor(s);
    }
    // Converts the whole pixmap for one pixel, which is fine for a few samples; the larger scans
    // below take one QImage and read from that. The coordinates must lie inside the pixmap.
    static QRgb At(const QPixmap& pixmap, int x, int y) { return pixmap.toImage().pixel(x, y); }
    // Uses fromRgba because QColor's plain QRgb constructor would drop the alpha.
    static QColor ColourAt(const QPixmap& pixmap, int x, int y) { return QColor::fromRgba(At(pixmap, x, y)); }
    cProjectGraphicsFactory mFactory;
};

TEST_F(ProjectGraphicsFactoryTest, MeterGradientStopsAndThreeColourRowsSitAtTheirGains)
{
    QLinearGradient gradient(0, 0, 8, 200);
    mFactory.FillThreeColourMeterGradient(&gradient, QSize(8, 200), QString("METER_STYLE_DEFAULT") + kRange);
    const QGradientStops stops = gradient.stops();
    ASSERT_EQ(stops.size(), 6);
    // With 200 rows, each position is a whole number of rows: 0.035 is row 7, 0.05 row 10, 0.21
    // row 42 and 0.22 row 44. The range spans 78 dB, so +14 dB comes to 4 / 78 * 200 = 10.26,
    // which is row 10.
    const double expected[] = {0, 0.035, 0.05, 0.21, 0.22, 1};
    for (int i = 0; i < 6; ++i)
        EXPECT_NEAR(stops[i].first, expected[i], 1e-6) << i;
    EXPECT_EQ(stops[1].second, QColor(0xFF, 0x00, 0x28));
    EXPECT_EQ(stops[5].second, QColor(0x05, 0x82, 0x19));

    // Rows: red above +14 dB, yellow down to the floor, green below.
    struct Case {
        const char* key;
        int red, yellow;
    };
    // The two styles differ only in where yellow ends. In the focused one it ends at row 10 + 36 =
    // 46, which is 0 dB (18 / 78 * 200 = 46.15); in the other it ends at row 38, about +3 dB.
    const Case cases[] = {{"SQUARE_THREE_COLOUR_METER", 10, 28}, {"SQUARE_THRESHOLD_FOCUSED_METER", 10, 36}};
    for (const Case& c : cases) {
        const QPixmap bar = mFactory.GetMeterGradient(QSize(8, 200), QString(c.key) + kRange);
        ASSERT_EQ(bar.size(), QSize(8, 200)) << c.key;
        int red = 0, yellow = 0, green = 0;
        for (int y = 0; y < 200; ++y) {
            const QRgb rgb = At(bar, 4, y);
            // Adds a bool, so the counter goes up by one for an exact match. A blended row would
            // match none of the three colours and make the green total below fall short.
            red += rgb == qRgb(255, 0, 0);
            yellow += rgb == qRgb(255, 255, 0);
            green += rgb == qRgb(0, 255, 0);
        }
        EXPECT_EQ(red, c.red) << c.key;
        EXPECT_EQ(yellow, c.yellow) << c.key;
        EXPECT_EQ(green, 200 - c.red - c.yellow) << c.key;
    }

    // Thresholds above the range all fall on 0 (the last one set there wins),
    // thresholds below it on 1.
    QLinearGradient low(0, 0, 1, 1);
    // The range is -20 dB to about +0.4 dB. QGradient keeps one stop per position, so setting a
    // colour at 0 again replaces the earlier one, and the six stops shrink to two.
    mFactory.FillThreeColourMeterGradient(&low, QSize(8, 100), "METER_STYLE_DEFAULT Min:**-5120** Max:**100** ");
    ASSERT_EQ(low.stops().size(), 2);
    EXPECT_EQ(low.stops()[0], QGradientStop(0, QColor(0x0F, 0xD2, 0x28)));
    EXPECT_EQ(low.stops()[1], QGradientStop(1, QColor(0x05, 0x82, 0x19)));
    QLinearGradient high(0, 0, 1, 1);
    // The range is about 15.6 to 19.5 dB, so even the +14 dB threshold lies below it and only pure
    // red is left at the top. INACTIVE keeps the colours and lowers their alpha to 50.
    mFactory.FillThreeColourMeterGradient(&high, QSize(8, 100), "METER_STYLE_DEFAULT INACTIVE Min:**4000** Max:**5000** ");
    ASSERT_EQ(high.stops().size(), 2);
    EXPECT_EQ(high.stops()[0], QGradientStop(0, QColor(0xFF, 0x00, 0x00, 50)));
    EXPECT_EQ(high.stops()[1].second, QColor(0x05, 0x82, 0x19, 50));
}

// Maximum equal to minimum makes the span zero, and a gain divided by that span would give
// infinity or NaN as a stop position. The painters still have to return usable pixmaps.
TEST_F(ProjectGraphicsFactoryTest, AnEmptyMeterRangeTakesEveryThresholdAsOutsideAndDrawsNoScale)
{
    QLinearGradient gradient(0, 0, 1, 1);
    mFactory.FillThreeColourMeterGradient(&gradient, QSize(8, 100), "METER_STYLE_DEFAULT Min:**0** Max:**0** ");
    for (const QGradientStop& stop : gradient.stops())
        EXPECT_TRUE(std::isfinite(stop.first));
    // This key carries no Min or Max field at all. The result has the full size but is transparent
    // down its middle column, so neither lines nor numbers were placed.
    const QPixmap scale = mFactory.GetMeterScale(QSize(8, 100), "METER_STYLE_DEFAULT NUMERICAL_SCALE");
    ASSERT_EQ(scale.size(), QSize(8, 100));
    const QImage image = scale.toImage();
    for (int y = 0; y < 100; ++y)
        ASSERT_EQ(qAlpha(image.pixel(4, y)), 0) << y;
    EXPECT_FALSE(mFactory.GetSeparateMeterScale(QSize(20, 100), "LEFT").isNull());
    EXPECT_FALSE(mFactory.GetThreeColourMeter(QSize(8, 100), "SQUARE_THREE_COLOUR_METER").isNull());
}

TEST_F(ProjectGraphicsFactoryTest, ScaleLinesFallOnTheirRowsAndNarrowScalesHaveNoNumbers)
{
    // At 200 rows for 78 dB, the gains +10, 0, -10, -20 and -40 dB come to 20.5, 46.2, 71.8, 97.4
    // and 148.7. The rows expected below are these rounded up.
    const QPixmap scale = mFactory.GetMeterScale(QSize(20, 200), QString("METER_STYLE_DEFAULT") + kRange);
    const QImage image = scale.toImage();
    // Lines of width 1 centred half a pixel below the row: rows 21, 47, 72, 98 and 149.
    std::vector<int> lines;
    for (int y = 0; y < 200; ++y)
        if (qAlpha(image.pixel(10, y)) > 50)
            lines.push_back(y);
    EXPECT_EQ(lines, (std::vector<int>{21, 47, 72, 98, 149}));
    EXPECT_EQ(qAlpha(image.pixel(10, 21)), 100);

    // Numbers only from 7 pixels (5 for stereo halves painted twice as wide).
    auto anyWhite = [](const QPixmap& pixmap) {
        const QImage picture = pixmap.toImage();
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                if (qRed(picture.pixel(x, y)) > 0)
                    return true;
        return false;
    };
    EXPECT_FALSE(anyWhite(mFactory.GetMeterScale(QSize(6, 200), QString("METER_STYLE_DEFAULT NUMERICAL_SCALE") + kRange)));
    EXPECT_TRUE(anyWhite(mFactory.GetMeterScale(QSize(7, 200), QString("METER_STYLE_DEFAULT NUMERICAL_SCALE") + kRange)));
    // A stereo half 3 pixels wide is painted at 6, which reaches the limit of 5. A mono scale of 6
    // pixels, tested above, stays under its own limit of 7.
    EXPECT_TRUE(anyWhite(
        mFactory.GetStereoMeterScale(QSize(3, 200), QString("METER_STEREO_STYLE_DEFAULT NUMERICAL_SCALE") + kRange)));

    // Numbers for a family without numbers: logged and null; without the word: lines.
    ExpectError("trying to get a meter scale for an unrecognised/non meter-type widget! DEFAULT_TINY_METER");
    EXPECT_TRUE(mFactory.GetMeterScale(QSize(8, 200), QString("DEFAULT_TINY_METER NUMERICAL_SCALE") + kRange).isNull());
    EXPECT_FALSE(mFactory.GetMeterScale(QSize(8, 200), QString("DEFAULT_TINY_METER") + kRange).isNull());
}

TEST_F(ProjectGraphicsFactoryTest, UnknownKeysAreLoggedAndNullOnEveryRequest)
{
    // Goes through the shared instance instead of mFactory and asks for everything twice. An error
    // count of 2 shows that a null result is not remembered: the second request reaches the
    // painter and logs again.
    cGraphicsFactory* cache = cGraphicsFactory::Instance();
    ExpectError("trying to get a meter gradient for a non meter-type widget! NOT_A_METER");
    ExpectError("Unhandled GraphicsType: NOPE");
    ExpectError("Unhandled style in GetCustomWIdget");
    ExpectError("Tab type not recognised! PLAIN");
    for (int i = 0; i < 2; ++i) {
        EXPECT_TRUE(cache->GetMeterGradient(QSize(8, 100), "NOT_A_METER").isNull());
        EXPECT_TRUE(cache->GetListboxItemOverlay(QSize(50, 20), "NOPE").isNull());
        EXPECT_TRUE(cache->GetCustomWidget(QSize(50, 20), "WHAT").isNull());
        EXPECT_TRUE(cache->GetTabBackground(QSize(50, 20), "PLAIN").isNull());
    }
    EXPECT_EQ(ErrorCount("non meter-type widget! NOT_A_METER"), 2);
    EXPECT_EQ(ErrorCount("Unhandled GraphicsType: NOPE"), 2);
    EXPECT_EQ(ErrorCount("Unhandled style in GetCustomWIdget"), 2);

    // Empty sizes: null, never a crash.
    for (const QSize size : {QSize(0, 10), QSize(10, 0), QSize(-5, -5)}) {
        EXPECT_TRUE(mFactory.GetPanel(size, "DEFAULT").isNull());
        EXPECT_TRUE(mFactory.GetIcon(size, "POWER").isNull());
        EXPECT_TRUE(mFactory.GetFaderSlot(size, "FADER_STYLE_DEFAULT").isNull());
        EXPECT_TRUE(mFactory.GetRotary(size, "YELLOW*ON*GLOW").isNull());
        EXPECT_TRUE(mFactory.GetScaledStereoMeter(size, QString("METER_STEREO_STYLE_DEFAULT") + kRange).isNull());
    }
}

TEST_F(ProjectGraphicsFactoryTest, PanelsChooseBrushesOutlinesAndCustomFields)
{
    struct Case {
        const char* key;
        QSize size;
        QPoint inside;
        QRgb fill;
        QPoint edge;
        // Zero means that the edge is not checked. It cannot be mistaken for a black border,
        // because qRgb sets the alpha to 255 and so never gives 0.
        QRgb border;
    };
    // A key that matches no brush is filled with pink (FF69B4), as UNKNOWN_WORDS shows; INNER_SUB
    // gets the same fill but still has its outline. Custom fields stand between the bars, each
    // with its own pair of dashes, and their colours are written as alpha, red, green, blue.
    const Case cases[] = {
        {"GREY_INNER_SUB_PANEL", {60, 40}, {30, 20}, qRgb(0x50, 0x50, 0x50), {0, 20}, qRgb(0x52, 0x57, 0x5C)},
        {"INNER_SUB", {60, 40}, {30, 20}, qRgb(0xFF, 0x69, 0xB4), {0, 20}, qRgb(0x52, 0x57, 0x5C)},
        {"UNKNOWN_WORDS", {60, 40}, {30, 20}, qRgb(0xFF, 0x69, 0xB4), {30, 0}, 0},
        {"DEFAULT|-BGCOLOUR:#FF1E1E1E--FGCOLOUR:#FF0000FF-|", {60, 40}, {30, 20}, qRgb(0x1E, 0x1E, 0x1E), {0, 20},
         qRgb(0, 0, 255)},
        // One dash between two fields: the first match takes it, the second field is lost.
        {"DEFAULT|-BGCOLOUR:#FF1E1E1E-FGCOLOUR:#FF0000FF-|", {60, 40}, {30, 20}, qRgb(0x1E, 0x1E, 0x1E), {30, 0}, 0},
        // Unreadable colour: black; lower-case field or white space: ignored.
        {"DEFAULT|-BGCOLOUR:#ZZ-|", {60, 40}, {30, 20}, qRgb(0, 0, 0), {30, 0}, 0},
        {"DEFAULT|-bgcolour:#FF1E1E1E-|", {60, 40}, {30, 20}, qRgb(0x52, 0x57, 0x5C), {30, 0}, 0},
        {"DEFAULT |-BGCOLOUR:#FF1E1E1E- |", {60, 40}, {30, 20}, qRgb(0x52, 0x57, 0x5C), {30, 0}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        const QPixmap panel = mFactory.GetPanel(c.size, c.key);
        ASSERT_EQ(panel.size(), c.size);
        EXPECT_EQ(At(panel, c.inside.x(), c.inside.y()), c.fill);
        if (c.border) {
            EXPECT_EQ(At(panel, c.edge.x(), c.edge.y()), c.border);
        }
    }

    // A pattern and a colour both apply; the stripes replace the panel where they lie.
    const QPixmap striped =
        mFactory.GetPanel(QSize(400, 400), "DEFAULT|-BGCOLOUR:#FF1E1E1E--BGPATTERN:CONSTRUCTION_STRIPES-|");
    const QImage stripes = cImageManager::Instance()->mTextureImages->mRedConstructionLines;
    // The stripe image is converted to the premultiplied format before comparing. Premultiplying
    // rounds the colours of partly transparent pixels, so both sides have to go through the same
    // rounding to match exactly.
    EXPECT_EQ(striped.toImage().pixel(5, 0), stripes.convertToFormat(QImage::Format_ARGB32_Premultiplied).pixel(5, 0));
    EXPECT_EQ(qAlpha(At(striped, 20, 0)), 0); // a transparent stripe gap replaces the border
    EXPECT_EQ(At(striped, 380, 380), qRgb(0x1E, 0x1E, 0x1E)); // beyond the 364-pixel tile

    // Only transparency: an empty pixmap.
    EXPECT_EQ(qAlpha(At(mFactory.GetPanel(QSize(30, 30), "TRANSPARENT"), 0, 15)), 0);
    EXPECT_EQ(qAlpha(At(mFactory.GetPanel(QSize(30, 30), "TRANSPARENT"), 15, 15)), 0);

    // A tab bar panel on the right runs 32 pixels past the right edge: no right border.
    const QPixmap tabBar = mFactory.GetTabPane(QSize(100, 50), "TABBAR RIGHT DEFAULT");
    // Column 99 therefore still shows the DEFAULT fill, while column 0 shows the left border.
    EXPECT_EQ(At(tabBar, 99, 25), qRgb(0x52, 0x57, 0x5C));
    EXPECT_NE(At(tabBar, 0, 25), qRgb(0x52, 0x57, 0x5C));

    // A title bar of a popup: all four corners rounded; "SIDE" wins over "POPUP".
    const QPixmap titled = mFactory.GetPanel(QSize(200, 100), "TITLE TITLEBAR POPUP DEFAULT");
    EXPECT_EQ(qAlpha(At(titled, 199, 99)), 0);
    // The title bar takes its size from the words in the key and uses only part of the request: 32
    // rows of the 100 here, and for "SIDE" a strip 36 pixels wide over the full height.
    EXPECT_EQ(mFactory.CreatePanelTitleBar(QSize(200, 100), "COMPRESSED TWO_LINE").height(), 32);
    EXPECT_EQ(mFactory.CreatePanelTitleBar(QSize(200, 100), "SIDE").size(), QSize(36, 100));
}

TEST_F(ProjectGraphicsFactoryTest, TabsListsAndPips)
{
    const QPixmap selected = mFactory.GetListboxItemBackground(QSize(80, 30), "LIST_ITEM_SELECTED");
    // Row 0 is a lighter line along the top edge, and the blue field starts at row 1.
    EXPECT_EQ(At(selected, 40, 0), qRgb(0xB9, 0xDF, 0xF9));
    EXPECT_EQ(At(selected, 40, 1), qRgb(0x00, 0xAE, 0xEF));
    const QPixmap next = mFactory.GetListboxItemBackground(QSize(80, 30), "LIST_ITEM_SELECTED NEXT");
    // With NEXT added, green still shows at row 2 and the yellow field starts at row 3, so the
    // frame is three pixels deep here against one for the plain selected row.
    EXPECT_EQ(At(next, 40, 2), qRgb(0x39, 0xB5, 0x4A));
    EXPECT_EQ(At(next, 40, 3), qRgb(0xF9, 0xED, 0x32));
    EXPECT_EQ(At(mFactory.GetListboxItemBackground(QSize(80, 30), "LIST_ITEM_TOUCHED"), 40, 15), qRgb(0x0A, 0x5A, 0x78));
    EXPECT_EQ(At(mFactory.GetListboxItemBackground(QSize(80, 30), "LIST_ITEM"), 40, 15), qRgb(0, 0, 0));

    // "GO ON TOUCH" must be the whole key; one more character falls to the "GO" row.
    EXPECT_EQ(ColourAt(mFactory.GetListboxItemOverlay(QSize(40, 20), "GO ON TOUCH"), 20, 10).alpha(), 130);
    EXPECT_EQ(ColourAt(mFactory.GetListboxItemOverlay(QSize(40, 20), "GO ON TOUCH "), 20, 10).alpha(), 80);

    const QPixmap tab = mFactory.GetTabBackground(QSize(60, 30), "TAB_ACTIVE_MAIN");
    EXPECT_EQ(At(tab, 30, 29), qRgb(0x00, 0xAD, 0xEE)); // bottom runs off the pixmap
    EXPECT_EQ(At(mFactory.GetTabBackground(QSize(60, 30), "TAB_INACTIVE_FREE"), 30, 15), qRgb(0x2D, 0x2D, 0x2D));

    const QPixmap slider = mFactory.GetListboxSlider(QSize(40, 10), "Horizontal");
    EXPECT_EQ(At(slider, 20, 5), qRgb(0xD1, 0xD3, 0xD4));
    // The corner is transparent because the slider's ends are rounded.
    EXPECT_EQ(qAlpha(At(slider, 0, 0)), 0);
    EXPECT_EQ(At(mFactory.GetPageControlPip(QSize(10, 10), "OFF"), 5, 5), qRgb(0x52, 0x57, 0x5C));
}

TEST_F(ProjectGraphicsFactoryTest, FaderSlotsKnobsAndBackgrounds)
{
    const QPixmap active = mFactory.GetFaderSlot(QSize(20, 100), "FADER_STYLE_DEFAULT");
    const QColor glow = ColourAt(active, 10, 50);
    // Black under orange at 170 of 255.
    EXPECT_EQ(glow, QColor(0xFF * 170 / 255, 0xA5 * 170 / 255, 0, 255));
    EXPECT_EQ(At(mFactory.GetFaderSlot(QSize(20, 100), "FADER_STYLE_DEFAULT INACTIVE"), 10, 50), qRgb(0, 0, 0));
    // The slot is narrower than its pixmap, so column 1 stays transparent and the fader's
    // background can show through.
    EXPECT_EQ(qAlpha(At(active, 1, 50)), 0);

    EXPECT_EQ(qAlpha(At(mFactory.GetFaderSlot(QSize(20, 100), "FADER_STYLE_EDITOR_FADER INACTIVE"), 10, 50)), 0);
    // An unknown style is logged but still drawn with a black slot; it does not return null as an
    // unknown meter or tab key does.
    ExpectError("Unhandled Fader Style: SOMETHING_ELSE");
    EXPECT_EQ(At(mFactory.GetFaderSlot(QSize(20, 100), "SOMETHING_ELSE INACTIVE"), 10, 50), qRgb(0, 0, 0));

    const QPixmap knob = mFactory.GetFaderKnob(QSize(30, 40), "FADER_STYLE_DEFAULT HIGHLIGHTED");
    EXPECT_EQ(At(knob, 15, 20), qRgb(0xD1, 0xD3, 0xD4)); // the grip line
    EXPECT_EQ(At(knob, 15, 10), qRgb(0x23, 0x1F, 0x20)); // the body
    const QPixmap editorKnob = mFactory.GetFaderKnob(QSize(40, 70), "FADER_STYLE_EDITOR_FADER INACTIVE");
    EXPECT_NE(qAlpha(At(editorKnob, 20, 20)), 0); // the drawing, whatever the state words

    // An unknown style gets a black background here as well, while the editor fader leaves its
    // background transparent.
    EXPECT_EQ(At(mFactory.GetFaderBackground(QSize(20, 100), "OTHER"), 3, 3), qRgb(0, 0, 0));
    EXPECT_EQ(qAlpha(At(mFactory.GetFaderBackground(QSize(20, 100), "FADER_STYLE_EDITOR_FADER"), 3, 3)), 0);
}

TEST_F(ProjectGraphicsFactoryTest, CapSkinsSizeTheKnobAndCentreTheirBar)
{
    struct Case {
        double scale;
        int capWidth, capHeight, barWidth, barHeight;
    };
    // At 1.5 the cap is 21 * 1.5 = 31.5 wide, which becomes 32, while only 31 columns of the bar
    // reach full strength. The heights scale exactly: 40 to 60 and 4 to 6.
    for (const Case& c : {Case{1.0, 21, 40, 21, 4}, Case{1.5, 32, 60, 31, 6}}) {
        // The scale has to be in place before the fader gets its style, because the knob height
        // and the cap image below are expected at that scale.
        UseScale(c.scale);
        SCOPED_TRACE(c.scale);
        cFaderWidget fader;
        fader.resize(40, 300);
        cFaderStyles::SetFaderStyle(&fader, "BACK_IN_BLACK_FADER");
        EXPECT_EQ(fader.GetKnobHeight(), c.capHeight);
        EXPECT_EQ(cFaderStyles::GetFaderImage("BACK_IN_BLACK_FADER").size(), QSize(c.capWidth, c.capHeight));
        // The fader hands out its image data through a base type, and the cast confirms that
        // SetFaderStyle installed a cFaderStyles. CreateFader is then called directly, so the knob
        // is built without showing the widget.
        auto* skin = dynamic_cast<cFaderStyles*>(fader.GetFaderImageData());
        ASSERT_NE(skin, nullptr);
        skin->CreateFader();
        const QImage knob = skin->GetKnob().toImage().convertToFormat(QImage::Format_ARGB32);
        // The bar is #FFC800 at alpha 200, on the dark cap or on transparency.
        auto isBar = [&](int x, int y) {
            const QColor colour = QColor::fromRgba(knob.pixel(x, y));
            // Over black, a red of 255 at alpha 200 gives 200, so 190 leaves some room for
            // rounding. The alpha limit drops edge columns and rows that the bar covers only in
            // part.
            return colour.red() > 190 && colour.blue() < 100 && colour.alpha() >= 200;
        };
        // The knob pixmap is as wide as the fader, 40, and not as wide as the cap. The cap is
        // centred in it, which is why column 20 is used as its middle below.
        ASSERT_EQ(knob.size(), QSize(40, c.capHeight));
        // Count the bar's columns and rows on the cap's centre lines.
        int barColumns = 0;
        for (int x = 0; x < 40; ++x)
            barColumns += isBar(x, c.capHeight / 2);
        int barRows = 0;
        for (int y = 0; y < c.capHeight; ++y)
            barRows += isBar(20, y);
        EXPECT_EQ(barColumns, c.barWidth);
        EXPECT_EQ(barRows, c.barHeight);
        EXPECT_EQ(qAlpha(knob.pixel(0, 0)), 0); // outside the centred cap
    }

    // An unknown skin: logged, and its knob is 0 high when rebuilt.
    UseScale(1.0);
    cFaderWidget fader;
    fader.resize(40, 300);
    // The four messages come from setting the style and from the two Create calls, so all of them
    // are announced before the first of these. The background is still built, although the knob
    // has no height.
    ExpectError("Unhandled skin: NO_SUCH_SKIN");
    ExpectError("No image for this fader style");
    ExpectError("Unhandled style: NO_SUCH_SKIN");
    ExpectError("Unhandled Fader Style: NO_SUCH_SKIN");
    cFaderStyles::SetFaderStyle(&fader, "NO_SUCH_SKIN");
    auto* skin = dynamic_cast<cFaderStyles*>(fader.GetFaderImageData());
    ASSERT_NE(skin, nullptr);
    skin->CreateFader();
    skin->CreateBackground();
    EXPECT_EQ(skin->GetKnob().height(), 0);
    EXPECT_FALSE(skin->GetBackground().isNull());
}

TEST_F(ProjectGraphicsFactoryTest, RotariesDialsAndGlows)
{
    const QPixmap dial = mFactory.GetRotaryDial(QSize(40, 40), "ROTARY_DIAL*DEFAULT");
    EXPECT_EQ(At(dial, 20, 7), qRgb(0, 0, 0));
    EXPECT_EQ(qAlpha(At(dial, 20, 17)), 0); // ends at y = 14
    EXPECT_EQ(qAlpha(At(dial, 10, 7)), 0);

    // The knob is drawn in the largest centred square, 40 by 40 in a request of 60 by 40. It
    // covers columns 10 to 49, so column 5 lies outside. DISABLED in the key does not turn the
    // ring off.
    const QPixmap rotary = mFactory.GetRotary(QSize(60, 40), "RED*DISABLED**ON*");
    EXPECT_EQ(At(rotary, 30, 20), qRgb(0x23, 0x1F, 0x20));
    EXPECT_EQ(At(rotary, 30, 1), qRgb(0xF7, 0xAD, 0x34)); // ring on
    EXPECT_EQ(qAlpha(At(rotary, 5, 20)), 0); // outside the centred square
    const QPixmap glowing = mFactory.GetRotary(QSize(60, 60), "ROTARY*GLOW*YELLOW*ON*");
    EXPECT_GT(qAlpha(At(glowing, 30, 3)), 0); // the glow around the shrunk knob

    ExpectError("Unkown style \"GLOW_EFFECT_OTHER\"");
    EXPECT_EQ(qAlpha(At(mFactory.GetCustomWidget(QSize(40, 40), "GLOW_EFFECT_OTHER"), 20, 20)), 0);
    EXPECT_GT(qAlpha(At(mFactory.GetCustomWidget(QSize(60, 60), "GLOW_EFFECT_PAN"), 30, 30)), 0);
}

TEST_F(ProjectGraphicsFactoryTest, IconsTakeTheEarliestRowTheKeyContains)
{
    // Renders a drawing with the same size and hints that the factory's icons are expected to use,
    // because the images are compared pixel by pixel and a different hint would change the edges.
    // The pixmap is filled first, since a new QPixmap has undefined contents.
    auto drawing = [](const char* path) {
        QSvgRenderer renderer(QString::fromLatin1(path));
        QPixmap pixmap(40, 40);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.setRenderHint(QPainter::Antialiasing);
        renderer.render(&painter, QRectF(0, 0, 40, 40));
        // Painting has to be finished before the pixmap is turned into an image.
        painter.end();
        return pixmap.toImage();
    };
    struct Case {
        const char* key;
        const char* path;
    };
    // Several keys contain more than one icon word, so the order of the factory's table decides.
    // CROSSFADE also contains CROSS, which is an icon of its own, yet it has to give the
    // stopwatch. A row added too early in that table would show up here.
    const Case cases[] = {
        {"ICON_TICK_LIST", ":/Icons/Tick_list.svg"},
        {"ICON_DELETE_LIST", ":/Icons/Delete_list.svg"},
        {"CROSSFADE", ":/Icons/Stopwatch.svg"},
        {"LAST_RECALLED", ":/Icons/Small_play_list.svg"},
        {"HELP_EDIT_SAVE", ":/Icons/HelpEditSave.svg"},
        {"TYPE_SWITCH_HF_BELL", ":/Switches/EQ_HF_Type_Switch_State_1_Up.svg"},
        {"ROUND_ICON_GREEN_WHITE_USER", ":/Icons/User_white.svg"},
        {"MOMENTARY_YELLOW_ICON_YELLOW_LOCK_BUTTON", ":/Icons/Padlock_button_yellow.svg"},
        {"SCENE_SAFE", ":/Icons/Scene.svg"},
        {"MOMENTARY_RED_ICON_DELETE_BUTTON*OFF*", ":/Icons/Delete_button.svg"},
        {"ROUND_ICON_DEFAULT_PLUS", ":/Icons/Plus.svg"},
        {"VORDA_LOGO", ":/Logos/VordaLogo.svg"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        const QImage icon = mFactory.GetIcon(QSize(40, 40), c.key).toImage();
        if (QString(c.path).contains("Logo"))
            EXPECT_GT(qAlpha(icon.pixel(20, 20)), 0);
        else
            EXPECT_EQ(icon, drawing(c.path));
    }
    // No word: transparent, not null, nothing logged; case-sensitive.
    const QPixmap none = mFactory.GetIcon(QSize(40, 40), "power");
    ASSERT_FALSE(none.isNull());
    EXPECT_EQ(qAlpha(At(none, 20, 20)), 0);
    // A square drawing in a wide request is centred at its fitting size.
    const QPixmap wide = mFactory.GetIcon(QSize(40, 20), "POWER");
    EXPECT_EQ(qAlpha(At(wide, 5, 10)), 0);
    EXPECT_GT(qAlpha(At(wide, 20, 10)), 0);
}

// The signs of a state or a message read as what they mean: the lock made
// or lost (tick and cross), the popups' and the log's information, warning,
// error and question, the power-down question. Each is told by its colour
// and by its mark: the white (or, on the warning's amber, dark) strokes.
TEST_F(ProjectGraphicsFactoryTest, TheStateAndMessageIconsShowWhatTheyMean)
{
    struct Case {
        const char* key;
        int hueFrom, hueTo; // the disc's (or the triangle's) colour; -1: grey
        bool mirrored;      // the mark is the same mirrored left to right
    };
    const Case cases[] = {
        {"TICK", 100, 140, false},       {"CROSS", -15, 15, true}, {"ERROR", -15, 15, true},
        {"WARNING", 30, 50, true},       {"INFORMATION", 195, 215, true},
        {"QUESTION", 195, 215, false},   {"POWER", -1, -1, true},
    };
    // Light marks are nearly colourless and bright, and the dark one is nearly black. The alpha
    // limit leaves out the soft outer edges of the icon.
    auto mark = [](QColor c, bool dark) {
        return c.alpha() > 200 && (dark ? c.value() < 60 : (c.saturation() < 40 && c.value() > 220));
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        const QImage icon = mFactory.GetIcon(QSize(40, 40), c.key).toImage();
        // The colour: the mean hue of the saturated pixels, or none of them.
        double sinSum = 0, cosSum = 0;
        int saturated = 0;
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 40; ++x) {
                const QColor p = QColor::fromRgba(icon.pixel(x, y));
                // Leaves out the mark, the edges and any grey, so only the coloured disc or
                // triangle counts. Colourless pixels must go in any case, since QColor gives them
                // a hue of -1.
                if (p.alpha() < 200 || p.saturation() < 120 || p.value() < 100)
                    continue;
                ++saturated;
                sinSum += std::sin(p.hueF() * 2 * M_PI);
                cosSum += std::cos(p.hueF() * 2 * M_PI);
            }
        // Both ends have to be negative to mean grey, because the red range also starts below
        // zero, at -15. A few coloured pixels are tolerated.
        if (c.hueFrom < 0 && c.hueTo < 0) {
            EXPECT_LT(saturated, 20);
        } else {
            ASSERT_GT(saturated, 300);
            double hue = std::atan2(sinSum, cosSum) * 180 / M_PI;
            // atan2 returns -180 to 180. Negative angles are first moved to 0 to 360 to suit the
            // blue and green ranges; for red, the next step moves them back, so 350 becomes -10
            // and falls within -15 to 15.
            if (hue < 0)
                hue += 360;
            if (c.hueFrom < 0 && hue > 180) // red, either side of 0
                hue -= 360;
            EXPECT_GE(hue, c.hueFrom);
            EXPECT_LE(hue, c.hueTo);
        }
        // The mark, and whether it is its own mirror image.
        const bool dark = QString(c.key) == "WARNING";
        int inked = 0, unmatched = 0;
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 40; ++x) {
                if (!mark(QColor::fromRgba(icon.pixel(x, y)), dark))
                    continue;
                ++inked;
                // In an icon 40 pixels wide, column x mirrors to 39 - x. Each inked pixel whose
                // mirror is not inked counts as unmatched.
                if (!mark(QColor::fromRgba(icon.pixel(39 - x, y)), dark))
                    ++unmatched;
            }
        // Also keeps the fractions below meaningful: with 80 inked pixels, a mirrored mark may
        // have at most 9 unmatched and any other must have at least 17. The slack for mirrored
        // marks allows for uneven edges.
        ASSERT_GT(inked, 40);
        // (The question mark's dot and the bottom of its stroke are their
        // own mirror images: a fifth of it is enough to tell it.)
        if (c.mirrored)
            EXPECT_LT(unmatched, inked / 8);
        else
            EXPECT_GT(unmatched, inked / 5);
    }
    // The cross is inked where its strokes meet; the power sign is open at
    // the top, its bar standing in the opening above the ring's centre.
    EXPECT_TRUE(mark(QColor::fromRgba(mFactory.GetIcon(QSize(40, 40), "CROSS").toImage().pixel(20, 20)), false));
    const QImage power = mFactory.GetIcon(QSize(40, 40), "POWER").toImage();
    // Three points down the middle column: the bar at row 10, the empty inside of the ring at row
    // 24 and the bottom of the ring at row 30.
    EXPECT_TRUE(mark(QColor::fromRgba(power.pixel(20, 10)), false));
    EXPECT_FALSE(mark(QColor::fromRgba(power.pixel(20, 24)), false));
    EXPECT_TRUE(mark(QColor::fromRgba(power.pixel(20, 30)), false));
}

// A scene row's tick says the scene holds data, on every row background the
// list draws: the plain black row, the green next row, the blue current row,
// the yellow current-and-next row and the orange go-on-touch row.
TEST_F(ProjectGraphicsFactoryTest, TheListTickStandsOutOfEveryRowItIsDrawnOn)
{
    // The tick is painted at row 8, which centres its 24 rows in the 40 of the list row.
    const QSize rowSize(300, 40), slot(25, 24);
    const QPixmap tick = mFactory.GetIcon(slot, "TICK_LIST");
    ASSERT_FALSE(tick.isNull());
    for (const char* style : {"DEFAULT", "NEXT", "SELECTED", "SELECTED NEXT", "SELECTED NEXT SPECIAL"}) {
        SCOPED_TRACE(style);
        // The opaque RGB32 format makes the tick blend with the row as it would on the screen, so
        // the pixels read back are the colours that are seen.
        QImage row = mFactory.GetListboxItemBackground(rowSize, style).toImage().convertToFormat(QImage::Format_RGB32);
        // The plain row colour is taken at column 150, well to the left of the tick, which starts
        // at column 200.
        const QColor field = QColor::fromRgb(row.pixel(rowSize.width() / 2, rowSize.height() / 2));
        {
            // The inner block destroys the painter before the row's pixels are read.
            QPainter painter(&row);
            painter.drawPixmap(QPoint(200, 8), tick);
        }
        // Pixels of the slot a user sees as something else than the row.
        int standing = 0;
        for (int y = 8; y < 8 + slot.height(); ++y)
            for (int x = 200; x < 200 + slot.width(); ++x) {
                const QColor p = QColor::fromRgb(row.pixel(x, y));
                // The largest difference in a single channel is used, so a tick that differs in
                // one channel alone still counts. A white pixel on the blue 00AEEF row differs by
                // 255 in red, although its blue differs by only 16.
                const int gap = std::max({std::abs(p.red() - field.red()), std::abs(p.green() - field.green()),
                                          std::abs(p.blue() - field.blue())});
                if (gap >= 100)
                    ++standing;
            }
        // The slot has 25 * 24 = 600 pixels, and more than 40 of them have to stand out. The row's
        // colour is printed on failure to show which background swallowed the tick.
        EXPECT_GT(standing, 40) << qPrintable(field.name());
    }
}

TEST_F(ProjectGraphicsFactoryTest, CellsRegionsAndArrows)
{
    const QPixmap cell = mFactory.GetCell(QSize(100, 50), "CELL_STEREO");
    EXPECT_EQ(At(cell, 50, 0), qRgb(0xC8, 0xC8, 0xC8));
    EXPECT_EQ(At(cell, 10, 10), qRgb(0xA3, 0xB9, 0xC3));
    EXPECT_EQ(At(mFactory.GetCell(QSize(100, 50), "CELL"), 50, 25), qRgb(0xA3, 0xB9, 0xC3));
    // The centre only has to differ from the normal cell colour, because a pattern covers it; the
    // border stays the same as on a valid cell.
    const QPixmap invalid = mFactory.GetCell(QSize(50, 50), "CELL_INVALID");
    EXPECT_NE(At(invalid, 25, 25), qRgb(0xA3, 0xB9, 0xC3));
    EXPECT_EQ(At(invalid, 25, 0), qRgb(0xC8, 0xC8, 0xC8));

    // This is a static member and not an argument of GetCellRegion, so it is set before the call.
    // At 50, a region of 150 by 150 is three cells each way.
    cIOScreenCellSize::mIOScreenCellSize = 50;
    const QPixmap region = mFactory.GetCellRegion(QSize(150, 150), "");
    EXPECT_EQ(At(region, 149, 149), qRgb(0x72, 0x75, 0x7A));
    EXPECT_EQ(At(region, 75, 75), qRgb(0x23, 0x1F, 0x20));
    // The image is cut into three equal parts, and 151 / 3 gives 50 in whole pixels. The parts
    // cover columns 0 to 149, so column 150 stays transparent while column 149 is still painted.
    ExpectError("Warning! Attempting to create cell region BorderImage whose dimensions aren't multiples of 3 "
                "(Width: 151, Height: 150). Expect artefacts.");
    const QPixmap odd = mFactory.GetCellRegion(QSize(151, 150), "");
    for (int y = 0; y < 150; y += 7)
        EXPECT_EQ(qAlpha(At(odd, 150, y)), 0) << y;
    EXPECT_EQ(qAlpha(At(odd, 149, 0)), 255);

    // The end piece ignores the requested width and comes back as a square of the bar's height.
    EXPECT_EQ(mFactory.GetCustomWidget(QSize(80, 10), "PROGRESS_BAR_END").size(), QSize(10, 10));
    EXPECT_EQ(At(mFactory.GetCustomWidget(QSize(80, 10), "PROGRESS_BAR_BACKGROUND"), 0, 0), qRgb(0x1D, 0x1D, 0x1D));
    EXPECT_EQ(At(mFactory.GetCustomWidget(QSize(80, 10), "PROGRESS_BAR"), 40, 5), qRgb(0xD1, 0xD3, 0xD4));
    // The same point inside the arrow is read in both states: filled when the key has ENABLED,
    // empty when only the outline is drawn.
    const QPixmap solid = mFactory.GetCustomWidget(QSize(20, 20), "EDITOR_ARROW_UP ENABLED");
    const QPixmap outline = mFactory.GetCustomWidget(QSize(20, 20), "EDITOR_ARROW_UP ");
    EXPECT_EQ(At(solid, 10, 14), qRgb(0x28, 0xAA, 0xE1));
    EXPECT_EQ(qAlpha(At(outline, 10, 14)), 0);
}

TEST_F(ProjectGraphicsFactoryTest, ImageHoldersHoldEveryPictureAtItsSize)
{
    // The references taken from the manager below are valid only until DeleteInstance, so every
    // size and pixel is checked before that call.
    cImageManager* images = cImageManager::Instance();
    EXPECT_EQ(cImageManager::Instance(), images);
    const cFaderImages& caps = *images->mFaderImages;
    const cTextureImages& textures = *images->mTextureImages;
    struct Case {
        const QImage& image;
        QSize size;
    };
    // The skin textures are lazy images, so listing them here converts them to QImage and thereby
    // reads them from the resources.
    const Case cases[] = {
        {caps.mOverview9x4, {9, 4}}, {caps.mFCS960_21x33, {21, 33}}, {caps.mFCS960_7x12, {7, 12}},
        {caps.mDbx2231_21x40, {21, 40}}, {caps.mDbx2231_14x27, {14, 27}}, {caps.mDbx2231_9x16, {9, 16}},
        {caps.mDN360_21x40, {21, 40}}, {caps.mDN360_14x27, {14, 27}}, {caps.mDN360_9x16, {9, 16}},
        {caps.mMinorityReport21x30, {21, 30}}, {caps.mMinorityReport14x20, {14, 20}},
        {caps.mMinorityReport9x16, {9, 16}}, {caps.mBadScience21x40, {21, 40}}, {caps.mBadScience14x27, {14, 27}},
        {caps.mBadScience9x16, {9, 16}},
        {textures.mBrushedAluminium, {800, 410}}, {textures.mGreenVinyl, {800, 400}},
        {textures.mBlackFoam, {30, 260}}, {textures.mRedConstructionLines, {364, 364}},
        {textures.mBluePowderCoat, {761, 235}}, {textures.mBlueBrushedAluminium, {800, 410}},
        {images->mXLRFemale, {40, 40}}, {images->mXLRMale, {40, 40}}, {images->mUSBPlay, {58, 36}},
        {images->mUSBRecord, {58, 36}}, {images->mRTALogo, {32, 235}}, {images->mGEQConstQLogo, {67, 10}},
        {images->mGEQNonConstQLogo, {89, 14}}, {images->mGEQDigiQLogo, {57, 10}},
        {images->mGEQHybridLogo, {65, 7}}, {images->mRTALEDOff, {5, 5}}, {images->mRTALEDOn, {5, 5}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.image.size(), c.size);
    // The stripes tile seamlessly and carry alpha.
    const QImage& stripes = textures.mRedConstructionLines;
    EXPECT_TRUE(stripes.hasAlphaChannel());
    for (int i = 0; i < 364; i += 13) {
        // The pattern moves by one row per column, so column 363 continues into column 0 of the
        // next tile one row higher. The remainder wraps the last row back to row 0, and a step of
        // 13 samples 28 of the 364 rows.
        EXPECT_EQ(stripes.pixel(0, i), stripes.pixel(363, (i + 1) % 364)) << i;
    }
    cImageManager::DeleteInstance();
    // A second delete with no instance left has to be harmless, and the next Instance call builds
    // a new manager.
    cImageManager::DeleteInstance();
    EXPECT_NE(cImageManager::Instance(), nullptr);
}

// The graphic EQ skins' textures are read only when a skin first asks, once
// for every asker, whichever thread asks.
TEST_F(ProjectGraphicsFactoryTest, TheSkinTexturesAreReadOnFirstUseOnly)
{
    // Starts from a new manager, since a texture that was already read would stay loaded in an
    // existing one.
    cImageManager::DeleteInstance();
    const cTextureImages& textures = *cImageManager::Instance()->mTextureImages;
    const cLazyImage* const lazy[] = {&textures.mBrushedAluminium, &textures.mGreenVinyl, &textures.mBluePowderCoat,
                                      &textures.mBlueBrushedAluminium};
    // Having the manager and its texture holder is not enough to read a skin texture; only asking
    // for the picture does that.
    for (const cLazyImage* image : lazy)
        EXPECT_FALSE(image->IsLoaded());

    // Two threads ask at once: one read, one shared picture.
    QImage fromThread;
    // The thread writes into a local variable by reference, so it must be joined before that
    // variable is read and before the test ends.
    std::thread other([&] { fromThread = textures.mGreenVinyl.Get(); });
    const QImage here = textures.mGreenVinyl.Get();
    other.join();
    EXPECT_EQ(here.size(), QSize(800, 400));
    // Copies of one QImage share a cache key, while two separate reads of the same file would get
    // different ones. Equal keys therefore prove a single read, which comparing the pixels could
    // not.
    EXPECT_EQ(here.cacheKey(), fromThread.cacheKey());
    EXPECT_EQ(here, QImage(":/Textures/Green_Vinyl_800x400.png"));
    EXPECT_TRUE(textures.mGreenVinyl.IsLoaded());
    // The others are still unread.
    EXPECT_FALSE(textures.mBrushedAluminium.IsLoaded());
    EXPECT_FALSE(textures.mBluePowderCoat.IsLoaded());
    EXPECT_FALSE(textures.mBlueBrushedAluminium.IsLoaded());

    // A missing resource reads as a null picture, and stays one.
    const cLazyImage missing(":/Textures/No_Such_Texture.png");
    EXPECT_TRUE(missing.Get().isNull());
    // Loaded means that the read was tried, not that it succeeded, so a missing file is not looked
    // up again on each request.
    EXPECT_TRUE(missing.IsLoaded());
    cImageManager::DeleteInstance();
}

TEST_F(ProjectGraphicsFactoryTest, TheGeneratedDrawingsAreAllThereAndRender)
{
    struct Case {
        const char* folder;
        int count;
    };
    // The counts are exact, so adding or removing a drawing in either folder means changing its
    // number here.
    for (const Case& c : {Case{":/Icons", 60}, Case{":/Switches", 6}}) {
        const QStringList files = QDir(c.folder).entryList({"*.svg"}, QDir::Files);
        EXPECT_EQ(files.size(), c.count) << c.folder;
        for (const QString& file : files) {
            QSvgRenderer renderer(QString(c.folder) + "/" + file);
            EXPECT_TRUE(renderer.isValid()) << file.toStdString();
            // The icon tests rely on this square default size when they render a drawing into 40
            // by 40 without distortion.
            EXPECT_EQ(renderer.defaultSize(), QSize(40, 40)) << file.toStdString();
        }
    }
    for (const char* drawing : {":/Logos/VordaLogo.svg", ":/Faders/Editor_Fader_knob.svg"})
        EXPECT_TRUE(QSvgRenderer(QString(drawing)).isValid()) << drawing;
    EXPECT_FALSE(QImage(":/Buttons/PanGlow.png").isNull());
    // The transport keys' pictures, 58 x 44.
    const QStringList keys = QDir(":/Icons").entryList({"*.png"}, QDir::Files);
    EXPECT_EQ(keys.size(), 24);
    for (const QString& key : keys)
        EXPECT_EQ(QImage(":/Icons/" + key).size(), QSize(58, 44)) << key.toStdString();
    EXPECT_FALSE(QImage(":/IOScreen/IO/InvalidStripes2.png").isNull());
}

TEST_F(ProjectGraphicsFactoryTest, TheLogoSpellsAllFiveLetters)
{
    // Letters are columns of light ink on the dark plate, apart from each
    // other: "VORDA" has five.
    QSvgRenderer renderer(QStringLiteral(":/Logos/VordaLogo.svg"));
    ASSERT_TRUE(renderer.isValid());
    // Drawn at four times the default size, so that the narrow gaps between the letters become
    // whole columns without ink.
    QImage image(renderer.defaultSize() * 4, QImage::Format_ARGB32);
    // A new QImage is uninitialised. Transparent pixels also have a grey value of 0, so the area
    // around the plate never counts as ink.
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        renderer.render(&painter);
    }
    int letters = 0;
    bool inLetter = false;
    for (int x = 0; x < image.width(); ++x) {
        bool ink = false;
        // Stops at the first light pixel of the column. The limit of 0x50 separates the light
        // letters from the dark plate.
        for (int y = 0; y < image.height() && !ink; ++y)
            ink = qGray(image.pixel(x, y)) > 0x50;
        // Counts only the step from an empty column to an inked one. Columns read as empty, ink,
        // ink, empty, ink give two letters, and two letters that touch would count as one.
        if (ink && !inLetter)
            ++letters;
        inLetter = ink;
    }
    EXPECT_EQ(letters, 5);
}

TEST(FillStyleTest, BrushesRunAcrossTheSizeOrRectangle)
{
    // The first argument chooses the direction: false runs down the height, true across the width.
    // The brush is kept in a variable because the gradient pointer read from it belongs to the
    // brush.
    const QBrush vertical = sFillStyle(false, Qt::red, Qt::blue).CreateBrush(QSizeF(10, 20));
    const auto* gradient = static_cast<const QLinearGradient*>(vertical.gradient());
    ASSERT_NE(gradient, nullptr);
    EXPECT_EQ(gradient->finalStop(), QPointF(0, 20));
    EXPECT_EQ(gradient->stops().front(), QGradientStop(0, QColor(Qt::red)));
    EXPECT_EQ(gradient->stops().back(), QGradientStop(1, QColor(Qt::blue)));
    EXPECT_EQ(static_cast<const QLinearGradient*>(sFillStyle(true, Qt::red, Qt::blue).CreateBrush(QSizeF(10, 20)).gradient())
                  ->finalStop(),
              QPointF(10, 0));
    // With a rectangle the gradient starts at the rectangle's own corner and not at the origin, so
    // it runs from 5 to 5 + 10 = 15. The third colour makes the second one the middle stop, at
    // 0.5.
    const QBrush inRect = sFillStyle(true, Qt::red, Qt::green, Qt::blue).CreateBrush(QRectF(5, 5, 10, 10));
    const auto* three = static_cast<const QLinearGradient*>(inRect.gradient());
    EXPECT_EQ(three->start(), QPointF(5, 5));
    EXPECT_EQ(three->finalStop(), QPointF(15, 5));
    EXPECT_EQ(three->stops()[1], QGradientStop(0.5, QColor(Qt::green)));
    // Solid fills are solid whatever the overload; the default is black.
    for (const QBrush& brush : {sFillStyle(QColor(Qt::red)).CreateBrush(), sFillStyle(QColor(Qt::red)).CreateBrush(QSizeF(4, 4)),
                                sFillStyle(QColor(Qt::red)).CreateBrush(QRectF(1, 1, 2, 2))}) {
        EXPECT_EQ(brush.style(), Qt::SolidPattern);
        EXPECT_EQ(brush.color(), QColor(Qt::red));
    }
    EXPECT_EQ(sFillStyle().CreateBrush(QSizeF(3, 3)).color(), QColor(Qt::black));

    // Compares addresses: each call has to return the same shared object, not a new copy.
    EXPECT_EQ(&cProjectGradients::FS_Grey_Blue(), &cProjectGradients::FS_Grey_Blue());
    EXPECT_EQ(cProjectGradients::FS_Grey_Blue().mMidColour, QColor(0x47, 0x51, 0x54));
    EXPECT_EQ(cProjectGradients::FS_BlueRotary().mEndColour, QColor(80, 80, 230));
    EXPECT_FALSE(cProjectGradients::FS_Outset().mHorizontal);
}

} // namespace
