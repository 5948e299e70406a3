// The button painters, through the picture cache as widgets reach them: which
// painter a key reaches, the colours each family shows for its markers, the
// derived pressed and disabled faces, and that each (size, key) is painted
// once.
#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"
#include "KRX/KRXQtGUIComponents/ColourPalette.h"
#include "KRX/KRXQtGUIComponents/FillStyle.h"
#include "KRX/KRXQtGUIComponents/ProjectFontManager.h"
#include "KRX/KRXQtGUIComponents/ProjectGradients.h"
#include "KRX/KRXQtGUIComponents/ProjectGraphicsFactory.h"
#include "KRX/KRXQtGUIComponents/ProjectUIUtility.h"
#include "QtGUIComponents/Widgets/DrawingUtility.h"
#include "QtGUIComponents/Widgets/GraphicsFactory.h"
#include "support/QZTestFixture.h"

#include <QFontMetrics>
#include <QImage>
#include <QLinearGradient>
#include <QMap>
#include <QPainter>
#include <QPainterPath>
#include <QPair>

#include <cmath>

namespace {

// Counts what the cache asks of the painter, and forwards it.
class cCountingButtonFactory : public cProjectGraphicsFactory
{
public:
    QPixmap GetButtonPixmap(QSize size, QString style) override
    {
        // Packs width and height into one int: 100 x 40 becomes 10000040. Distinct sizes stay
        // distinct while the height is below 100000, and the product fits an int up to a width of
        // about 21000. When a pressed face asks the cache for its up face, that request arrives
        // here as a call of its own.
        ++mButtonCalls[qMakePair(size.width() * 100000 + size.height(), style)];
        return cProjectGraphicsFactory::GetButtonPixmap(size, style);
    }
    int Calls(QSize size, const QString& style) const
    {
        return mButtonCalls.value(qMakePair(size.width() * 100000 + size.height(), style));
    }
    QMap<QPair<int, QString>, int> mButtonCalls;
};

class ButtonPaintersTest : public cTraceTest
{
protected:
    void SetUp() override
    {
        cTraceTest::SetUp();
        UseButtonScale(1.0);
        cProjectFontManager::Init(1.0f);
        // The painters are reached through this global pointer, so it must point at the counting
        // factory before the first button is asked for. googletest builds a new fixture for each
        // test, so the counts start from zero.
        gProjectGraphicsFactory = &mFactory;
    }
    void TearDown() override
    {
        // The cache goes first, so no picture painted here reaches the next test. The global is
        // then cleared because mFactory dies with the fixture.
        cGraphicsFactory::DeleteInstance();
        gProjectGraphicsFactory = nullptr;
        cProjectFontManager::Cleanup();
        cScreenScaling::ResetForTests();
        cTraceTest::TearDown();
    }
    static void UseButtonScale(double s)
    {
        cScreenScaling::ResetForTests();
        cScreenScaling::SetScalingFactor(s);
    }
    static QPixmap Button(QSize size, const QString& key)
    {
        return cGraphicsFactory::Instance()->GetButtonPixmap(size, key);
    }
    static QColor PixelOf(const QPixmap& pixmap, int x, int y)
    {
        // Format_ARGB32 holds colours not multiplied by alpha, and fromRgba keeps the alpha that
        // QColor's plain QRgb constructor discards, so half-clear pixels can be checked as well.
        return QColor::fromRgba(pixmap.toImage().convertToFormat(QImage::Format_ARGB32).pixel(x, y));
    }
    static std::string Hex(const QColor& colour) { return colour.name(QColor::HexArgb).toUpper().toStdString(); }
    static std::string Hex(const QPixmap& pixmap, int x, int y) { return Hex(PixelOf(pixmap, x, y)); }
    // Both sides are brought to one format, so a difference in storage does not count as a
    // difference in picture. Two null pixmaps also compare equal, so a match alone does not prove
    // that something was painted.
    static bool SameImage(const QPixmap& a, const QPixmap& b)
    {
        return a.toImage().convertToFormat(QImage::Format_ARGB32) ==
               b.toImage().convertToFormat(QImage::Format_ARGB32);
    }

    cCountingButtonFactory mFactory;
};

TEST_F(ButtonPaintersTest, FamiliesAreMatchedByPrefixInTableOrderAndUnknownKeysAreNull)
{
    const QSize size(100, 40);
    // The no-border family is not a green rectangle with a suffix: it has its
    // own row and no black outline on its left edge.
    const QPixmap bordered = Button(size, "GREEN_RECT_BUTTON");
    const QPixmap borderless = Button(size, "GREEN_RECT_NO_BORDER_BUTTON");
    const QColor edge = PixelOf(bordered, 0, 20);
    const QColor plainEdge = PixelOf(borderless, 0, 20);
    EXPECT_LT(edge.green(), 60);
    EXPECT_GT(plainEdge.green(), 150);

    // Every other row reaches a painter: none answers null or traces.
    for (const char* key :
         {"GREEN_OVAL_BUTTON", "BLUE_RECT_BUTTON", "BLUE_OVAL_BUTTON", "RED_RECT_BUTTON", "RED_OVAL_BUTTON",
          "YELLOW_RECT_BUTTON", "GREY_OVAL_BUTTON", "EDITOR_RED_RECT_BUTTON *ON*", "EDITOR_ORANGE_ROUND_BUTTON *ON*",
          "MOMENTARY_RED_ICON_DELETE_BUTTON *OFF*", "LATCHING_GREY_GREEN *OFF*", "TEXT_ENTRY_BUTTON *ON*",
          "TEXT_EDIT_BUTTON", "QUICK_NAME_BUTTON *ON*", "TABLE_HEADER_BUTTON *ON*", "ROUND_ICON_RED_POWER",
          "SYSTEM_STATUS_PANEL_BUTTON *ON*", "SYSTEM_STATUS_PANEL_FIRST_BUTTON *ON*", "MAIN_LR_GANGED_BUTTON",
          "MAIN_LR_INDIVIDUAL_BUTTON *OFF*"}) {
        const QPixmap pixmap = Button(size, key);
        EXPECT_EQ(pixmap.size(), size) << key;
        // One painted point of the three is enough, since the shapes sit in different places: a
        // round editor face lies at the left and covers (20, 20), a round icon is centred on (50,
        // 20), and the bottom row catches a border or underline.
        EXPECT_GT(PixelOf(pixmap, 20, 20).alpha() + PixelOf(pixmap, 50, 20).alpha() + PixelOf(pixmap, 50, 39).alpha(),
                  0)
            << key;
    }

    // An indicator is nothing at all, whatever its markers.
    const QImage blank = Button(QSize(30, 20), "INDICATOR_ONLY *ON* *DOWN*").toImage();
    // The size check matters: an indicator is a full-size transparent picture, not the null pixmap
    // an unknown key gets.
    ASSERT_EQ(blank.size(), QSize(30, 20));
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 30; ++x)
            ASSERT_EQ(qAlpha(blank.pixel(x, y)), 0);

    AllowError("Unhandled Switch Style: ");
    ExpectError("Unhandled Switch Style: green_rect_button");
    ExpectError("Unhandled Switch Style: NOT_A_BUTTON");
    EXPECT_TRUE(Button(size, "green_rect_button").isNull());
    EXPECT_TRUE(Button(size, "NOT_A_BUTTON").isNull());
    EXPECT_TRUE(Button(size, "NOT_A_BUTTON").isNull());
    // Two requests give two errors because a null result is not kept: the painter is asked again
    // each time.
    EXPECT_EQ(ErrorCount("Unhandled Switch Style: NOT_A_BUTTON"), 2);
    EXPECT_TRUE(Button(size, "").isNull());
    // The shorter text matches all of the reports: one for the lower-case key, two for
    // NOT_A_BUTTON and one for the call just above.
    EXPECT_EQ(ErrorCount("Unhandled Switch Style: "), 4);

    // Either side being zero must give null in each family tried, including the derived pressed
    // and disabled faces and the indicator, which at a real size is transparent but not null.
    for (const QSize empty : {QSize(0, 40), QSize(100, 0)})
        for (const char* key : {"GREEN_RECT_BUTTON", "GREEN_RECT_BUTTON *DOWN*", "EDITOR_RED_RECT_BUTTON *DISABLED*",
                                "MOMENTARY_GREEN_ICON_RECALL_BUTTON", "LATCHING_GREY_GREEN *OFF*",
                                "TEXT_EDIT_BUTTON", "ROUND_ICON_DEFAULT_PLUS", "MAIN_LR_GANGED_BUTTON",
                                "INDICATOR_ONLY"})
            EXPECT_TRUE(Button(empty, key).isNull()) << key;
}

TEST_F(ButtonPaintersTest, SimStylePressedIsTheUpFaceShrunkAndCentred)
{
    const QSize size(100, 40);
    // The trailing space matters: taking "*DOWN*" out of the pressed key leaves "*OFF* " with its
    // space, and that is the up key the pressed face is made from.
    const QPixmap up = Button(size, "GREEN_RECT_BUTTON *OFF* ");
    const QPixmap down = Button(size, "GREEN_RECT_BUTTON *OFF* *DOWN*");
    EXPECT_TRUE(SameImage(down, cProjectUIUtility::CreateDownFromUp(up, 0.95f)));

    // The shrink itself: an opaque 100 x 40 block lands at (3, 1), 95 x 38.
    QPixmap block(size);
    block.fill(COLOUR_FF0000);
    const QPixmap shrunk = cProjectUIUtility::CreateDownFromUp(block, 0.95f);
    ASSERT_EQ(shrunk.size(), size);
    // 95 of 100 columns leave five spare: 0 to 2 on the left, 98 and 99 on the right. 38 of 40
    // rows leave row 0 above and row 39 below. Each pair of checks sits on both sides of one edge.
    EXPECT_EQ(PixelOf(shrunk, 2, 20).alpha(), 0);
    EXPECT_EQ(PixelOf(shrunk, 3, 20).alpha(), 255);
    EXPECT_EQ(PixelOf(shrunk, 97, 20).alpha(), 255);
    EXPECT_EQ(PixelOf(shrunk, 98, 20).alpha(), 0);
    EXPECT_EQ(PixelOf(shrunk, 50, 0).alpha(), 0);
    EXPECT_EQ(PixelOf(shrunk, 50, 1).alpha(), 255);
    EXPECT_EQ(PixelOf(shrunk, 50, 38).alpha(), 255);
    EXPECT_EQ(PixelOf(shrunk, 50, 39).alpha(), 0);
    EXPECT_TRUE(SameImage(cProjectUIUtility::CreateDownFromUp(block, 1.0f), block));

    // On and off differ; a key with no shape word is transparent, no trace.
    EXPECT_FALSE(SameImage(Button(size, "GREEN_RECT_BUTTON"), up));
    EXPECT_EQ(PixelOf(Button(size, "GREEN_OVAL_BUTTON"), 50, 20).alpha(), 255);
    EXPECT_EQ(PixelOf(Button(size, "GREEN_OVAL_BUTTON"), 1, 1).alpha(), 0);
}

TEST_F(ButtonPaintersTest, ARemovedMarkerTakesItsSharedAsteriskWithIt)
{
    const QSize size(100, 40);
    // "*OFF*" then "DOWN*" sharing one asterisk: the up key left is " *OFF",
    // which is no longer off, so the pressed face is the shrunk on face.
    const QPixmap shared = Button(size, "GREEN_RECT_BUTTON *OFF*DOWN*");
    EXPECT_EQ(mFactory.Calls(size, "GREEN_RECT_BUTTON *OFF"), 1);
    const QPixmap onDown = cProjectUIUtility::CreateDownFromUp(Button(size, "GREEN_RECT_BUTTON"), 0.95f);
    const QPixmap offDown = cProjectUIUtility::CreateDownFromUp(Button(size, "GREEN_RECT_BUTTON *OFF*"), 0.95f);
    EXPECT_TRUE(SameImage(shared, onDown));
    EXPECT_FALSE(SameImage(shared, offDown));

    // A switch state's pressed face: the up key keeps "*State:1" and is on.
    const QPixmap statePressed = Button(size, "GREEN_RECT_BUTTON *State:1*DOWN*");
    EXPECT_EQ(mFactory.Calls(size, "GREEN_RECT_BUTTON *State:1"), 1);
    EXPECT_TRUE(SameImage(statePressed, onDown));
    EXPECT_TRUE(SameImage(Button(size, "GREEN_RECT_BUTTON *State:1*"), Button(size, "GREEN_RECT_BUTTON")));

    // Pressed before disabled: pressed and disabled is the shrunk disabled face.
    const QPixmap both = Button(size, "RED_OVAL_BUTTON *ON* *DOWN* *DISABLED*");
    // Two spaces stand where "*DOWN*" was, since only the marker is removed. Taking "*DISABLED*"
    // out in turn leaves "*ON*  ", again with both spaces. Keys are compared as text, so another
    // spacing would be painted and cached separately.
    const QPixmap disabled = Button(size, "RED_OVAL_BUTTON *ON*  *DISABLED*");
    EXPECT_TRUE(SameImage(both, cProjectUIUtility::CreateDownFromUp(disabled, 0.95f)));
    EXPECT_TRUE(SameImage(disabled, cProjectUIUtility::CreateDisabledFromUp(Button(size, "RED_OVAL_BUTTON *ON*  "))));
}

TEST_F(ButtonPaintersTest, EditorFacesFollowOnOffAndPressed)
{
    const QSize size(80, 30);
    struct sCase {
        const char* key;
        QColor centre;
    };
    // Pressing an off green key shows its on colour. The grey-white family is dark when on and
    // light when off. The number between double asterisks picks the colour of an RGB key that is
    // on: 3 gives E6E619, 7 gives EFEFEF, and 0 or no number gives the same grey as off.
    const sCase cases[] = {
        {"EDITOR_GREEN_RECT_BUTTON *OFF*", COLOUR_8B8B8B},
        {"EDITOR_GREEN_RECT_BUTTON *OFF* *DOWN*", COLOUR_58CE5E},
        {"EDITOR_GREEN_RECT_BUTTON *ON* *DOWN*", COLOUR_58CE5E},
        {"EDITOR_GRAY_WHITE_OVAL_BUTTON *ON*", COLOUR_8B8B8B},
        {"EDITOR_GRAY_WHITE_OVAL_BUTTON *OFF*", COLOUR_EFEFEF},
        {"EDITOR_BLUE_WHITE_RECT_BUTTON *ON*", COLOUR_03ACEE},
        {"EDITOR_GREEN_WHITE_RECT_BUTTON *OFF*", COLOUR_D8D8D8},
        {"EDITOR_RGB_RECT_BUTTON **3** *ON*", COLOUR_E6E619},
        {"EDITOR_RGB_RECT_BUTTON **3** *OFF*", COLOUR_8B8B8B},
        {"EDITOR_RGB_RECT_BUTTON **7** *ON*", COLOUR_EFEFEF},
        {"EDITOR_RGB_RECT_BUTTON **0** *ON*", COLOUR_8B8B8B},
        {"EDITOR_RGB_RECT_BUTTON *ON*", COLOUR_8B8B8B},
    };
    for (const sCase& c : cases)
        EXPECT_EQ(Hex(Button(size, c.key), 40, 15), Hex(c.centre)) << c.key;
    // The number 0 and a key without a number are both legal: they give the grey face and report
    // nothing.
    EXPECT_EQ(ErrorCount("Unhandled RGB colour"), 0);
    EXPECT_TRUE(SameImage(Button(size, "EDITOR_GREEN_RECT_BUTTON *ON* *DOWN*"),
                          Button(size, "EDITOR_GREEN_RECT_BUTTON *ON*")));

    ExpectError("Unhandled RGB colour in style 'EDITOR_RGB_RECT_BUTTON **9** *ON*'");
    EXPECT_EQ(Hex(Button(size, "EDITOR_RGB_RECT_BUTTON **9** *ON*"), 40, 15), Hex(COLOUR_8B8B8B));
    ExpectError("Unhandled RGB colour in style 'EDITOR_RGB_RECT_BUTTON **-1** *ON*'");
    EXPECT_EQ(Hex(Button(size, "EDITOR_RGB_RECT_BUTTON **-1** *ON*"), 40, 15), Hex(COLOUR_8B8B8B));

    // Disabled is the veiled face of the key without the marker.
    const QPixmap disabled = Button(size, "EDITOR_BLUE_OVAL_BUTTON *OFF* *DOWN* *DISABLED*");
    EXPECT_TRUE(SameImage(disabled, cProjectUIUtility::CreateDisabledFromUp(
                                        Button(size, "EDITOR_BLUE_OVAL_BUTTON *OFF* *DOWN* "))));
    EXPECT_NE(Hex(disabled, 40, 15), Hex(COLOUR_00B4E5));

    // The round family is a circle at the left edge, not centred.
    const QPixmap round = Button(QSize(40, 20), "EDITOR_WHITE_ROUND_BUTTON *ON*");
    // In a 40 x 20 button the circle is 20 wide and spans x 0 to 19, so (10, 10) is its centre and
    // (30, 10) is clear. A centred circle would have its middle at x 20.
    EXPECT_EQ(Hex(round, 10, 10), Hex(COLOUR_FCFCFC));
    EXPECT_EQ(PixelOf(round, 30, 10).alpha(), 0);
}

TEST_F(ButtonPaintersTest, MomentaryAndLatchingRingsAndFacesByMarker)
{
    const QSize size(100, 30);
    struct sCase {
        const char* key;
        QColor rim;
        QColor ring;
        QColor face;
    };
    const QColor kPrePostOff = cDrawingUtility::TransformColour(QColor(0xB4, 0x11, 0xCC), 0, -20, -100, 0);
    // The three columns are read at mid-height: the rim at x 0, the ring at x 2, the face at x 50.
    // "*OFF*DOWN*" with its shared asterisk still shows a pressed off face, unlike the sim-style
    // keys. LATCHING_ASSIGN_LED has one colour from rim to face, and MOMENTARY_PLAIN, which names
    // no colour, gets pink for ring and face.
    const sCase cases[] = {
        {"MOMENTARY_RED", COLOUR_000000, COLOUR_ED1C24, COLOUR_000000},
        {"MOMENTARY_RED*ON**DOWN*", COLOUR_000000, COLOUR_ED1C24, COLOUR_651214},
        {"MOMENTARY_DEFAULT*DISABLED*", COLOUR_000000, COLOUR_58595B, COLOUR_2F2E30},
        {"MOMENTARY_PLAIN", COLOUR_000000, COLOUR_FF69B4, COLOUR_FF69B4},
        {"LATCHING_GREY_GREEN *OFF*", COLOUR_000000, COLOUR_BEBEBE, COLOUR_808080},
        {"LATCHING_GREY_GREEN *OFF*DOWN*", COLOUR_000000, COLOUR_808080, COLOUR_505050},
        {"LATCHING_GREY_GREEN *State:1*", COLOUR_000000, COLOUR_00A781, COLOUR_004335},
        {"LATCHING_GREY_GREEN*DISABLED*", COLOUR_000000, COLOUR_58595B, COLOUR_2F2E30},
        {"LATCHING_PRE_POST *OFF*", COLOUR_000000, QColor(0xB4, 0x11, 0xCC), kPrePostOff},
        {"LATCHING_ASSIGN_LED", COLOUR_00FF00, COLOUR_00FF00, COLOUR_00FF00},
        {"LATCHING_ASSIGN_LED *OFF*", COLOUR_323232, COLOUR_323232, COLOUR_323232},
        {"LATCHING_DEFAULT *ON**DOWN*", COLOUR_000000, COLOUR_B9DFF9, COLOUR_006B94},
        {"TABLE_HEADER_BUTTON *OFF* *DOWN*", COLOUR_000000, COLOUR_282828, COLOUR_000000},
    };
    for (const sCase& c : cases) {
        const QPixmap pixmap = Button(size, c.key);
        EXPECT_EQ(Hex(pixmap, 0, 15), Hex(c.rim)) << c.key;
        EXPECT_EQ(Hex(pixmap, 2, 15), Hex(c.ring)) << c.key;
        EXPECT_EQ(Hex(pixmap, 50, 15), Hex(c.face)) << c.key;
    }
    EXPECT_EQ(kPrePostOff.hue(), QColor(0xB4, 0x11, 0xCC).hue());
    // 0xCC, which is 204, is the largest channel of B411CC and therefore its value, so the off
    // face has value 104 with the hue kept.
    EXPECT_EQ(kPrePostOff.value(), 204 - 100);

    // No word for the state: painted pink and reported, once per (size, key).
    ExpectError("Unimplemented style: LATCHING_GREY *ON*");
    EXPECT_EQ(Hex(Button(size, "LATCHING_GREY *ON*"), 50, 15), Hex(COLOUR_FF69B4));
    Button(size, "LATCHING_GREY *ON*");
    // The pink face is a real pixmap, so the cache keeps it and the second request neither paints
    // nor reports; a null result would be asked for again.
    EXPECT_EQ(ErrorCount("Unimplemented style"), 1);

    // At scale 2 the ring is two pixels in and four wide.
    UseButtonScale(2.0);
    // The height is 31 rather than 30 because the cache keys by size and key only: at 100 x 30 it
    // would hand back the face painted at scale 1. The rim takes x 0 and 1, the ring 2 to 5, and
    // the face starts at 6.
    const QPixmap scaled = Button(QSize(100, 31), "LATCHING_GREY_GREEN *OFF*");
    EXPECT_EQ(Hex(scaled, 1, 15), Hex(COLOUR_000000));
    EXPECT_EQ(Hex(scaled, 4, 15), Hex(COLOUR_BEBEBE));
    EXPECT_EQ(Hex(scaled, 7, 15), Hex(COLOUR_808080));
}

TEST_F(ButtonPaintersTest, MomentaryIconSitsAtTheRightAndIsCutOutWhenDisabled)
{
    const QSize size(100, 30);
    const QString key = "MOMENTARY_GREEN_ICON_RECALL_BUTTON";
    const QPixmap up = Button(size, key);
    // The icon is fetched by the button's own key. It lands at x 73, which leaves 100 - 73 - 22 =
    // 5 pixels on the right, and at y (30 - 22) / 2 = 4.
    const QPixmap icon = cGraphicsFactory::Instance()->GetPixmapByKey(QSize(22, 22), key);
    ASSERT_FALSE(icon.isNull());
    const QPixmap cut = Button(size, key + "*DISABLED*");
    const QPixmap iconDisabled = cGraphicsFactory::Instance()->GetPixmapByKey(QSize(22, 22), key + "*DISABLED*");
    ASSERT_FALSE(iconDisabled.isNull());

    // Where the icon is solid, the disabled button is a hole at (73, 4).
    const QImage mark = iconDisabled.toImage();
    int solid = 0;
    for (int y = 0; y < 22; ++y)
        for (int x = 0; x < 22; ++x)
            if (qAlpha(mark.pixel(x, y)) == 255) {
                ++solid;
                EXPECT_EQ(PixelOf(cut, 73 + x, 4 + y).alpha(), 0) << x << "," << y;
            }
    // Without this count an icon with no opaque pixel would let the loop pass with nothing
    // checked.
    EXPECT_GT(solid, 0);
    // Outside the icon square the button is untouched.
    EXPECT_EQ(Hex(cut, 72, 15), Hex(COLOUR_2F2E30));
    EXPECT_EQ(Hex(cut, 40, 15), Hex(COLOUR_2F2E30));
    // Up, the icon is drawn over the black face, which it changes.
    EXPECT_FALSE(SameImage(up, Button(size, "MOMENTARY_GREEN")));
}

TEST_F(ButtonPaintersTest, KeyboardKeysAndTextEditBoxes)
{
    const QSize size(60, 40);
    struct sCase {
        const char* key;
        QColor rim;
        QColor face;
    };
    // Disabled wins over pressed in the first row. An invalid QColor in the rim column means that
    // the rim is not checked for that key.
    const sCase cases[] = {
        {"TEXT_ENTRY_BUTTON *OFF* *DOWN* *DISABLED*", COLOUR_58595B, COLOUR_58595B},
        {"TEXT_ENTRY_BUTTON *OFF* *DOWN*", COLOUR_58595B, COLOUR_808080},
        {"TEXT_ENTRY_BUTTON *ON* *DOWN*", COLOUR_58595B, COLOUR_72757A},
        {"TEXT_ENTRY_BUTTON *ON*", QColor(), COLOUR_72757A},
    };
    for (const sCase& c : cases) {
        const QPixmap pixmap = Button(size, c.key);
        if (c.rim.isValid()) {
            EXPECT_EQ(Hex(pixmap, 1, 20), Hex(c.rim)) << c.key;
        }
        EXPECT_EQ(Hex(pixmap, 30, 20), Hex(c.face)) << c.key;
    }
    // Off: light gradient face over the whole height, lighter at the top.
    const QPixmap off = Button(size, "TEXT_ENTRY_BUTTON *OFF*");
    EXPECT_GT(PixelOf(off, 30, 3).lightness(), PixelOf(off, 30, 36).lightness());

    const QPixmap box = Button(size, "TEXT_EDIT_BUTTON *ON*");
    EXPECT_EQ(Hex(box, 0, 30), Hex(COLOUR_B9DFF9));
    EXPECT_EQ(Hex(box, 10, 30), Hex(COLOUR_B9DFF9.darker(300)));
    EXPECT_FALSE(cGraphicsFactory::Instance()->GetPixmapByKey(QSize(25, 25), "EDIT").isNull());
    // On, off and pressed markers make no difference to this box; of the markers tried here only
    // disabled does.
    EXPECT_TRUE(SameImage(box, Button(size, "TEXT_EDIT_BUTTON *OFF* *DOWN*")));
    // Disabled: no pencil, a veiled box.
    const QPixmap boxDisabled = Button(size, "TEXT_EDIT_BUTTON *DISABLED*");
    EXPECT_NE(Hex(boxDisabled, 10, 30), Hex(box, 10, 30));
    EXPECT_FALSE(SameImage(boxDisabled, box));

    // The pencil keeps growing with the scale: no eight-bit wrap above 10.2.
    UseButtonScale(10.4);
    const QPixmap big = Button(QSize(400, 300), "TEXT_EDIT_BUTTON");
    EXPECT_FALSE(big.isNull());
    // A pencil of 25 units at scale 10.4 is 260 pixels. Kept in eight bits that would be 260 - 256
    // = 4, so the picture must exist at 260 x 260 and not at 4 x 4.
    EXPECT_FALSE(cGraphicsFactory::Instance()->GetPixmapByKey(QSize(260, 260), "EDIT").isNull());
    EXPECT_TRUE(cGraphicsFactory::Instance()->GetPixmapByKey(QSize(4, 4), "EDIT").isNull());
}

TEST_F(ButtonPaintersTest, QuickNameRoundIconAndStatusPanelButtons)
{
    const QSize size(60, 40);
    // On ends its gradient in the family colour; off is light grey both ends.
    const QPixmap on = Button(size, "QUICK_NAME_BUTTON *ON*");
    EXPECT_GT(PixelOf(on, 30, 4).red(), 240);
    EXPECT_LT(PixelOf(on, 30, 35).red(), 190);
    EXPECT_EQ(PixelOf(on, 30, 35).blue(), 255);
    EXPECT_EQ(PixelOf(on, 0, 20).alpha(), 255);
    const QPixmap offDisabled = Button(size, "QUICK_NAME_BUTTON *OFF* *DISABLED*");
    EXPECT_TRUE(SameImage(offDisabled, cProjectUIUtility::CreateDisabledFromUp(
                                           Button(size, "QUICK_NAME_BUTTON *OFF* "))));

    // A round icon is centred along the longer side; its icon is drawn over
    // ring and face, so the colours are read from a key with no icon word.
    const QPixmap wide = Button(QSize(60, 40), "ROUND_ICON_DEFAULT");
    // The circle is as wide as the shorter side, 40, so it starts at x (60 - 40) / 2 = 10: pixel 9
    // is clear and pixel 10 belongs to the rim. The edge of a circle is antialiased, so its alpha
    // is only required to exceed 200.
    EXPECT_EQ(PixelOf(wide, 9, 20).alpha(), 0);
    EXPECT_GT(PixelOf(wide, 10, 20).alpha(), 200);
    EXPECT_EQ(Hex(wide, 12, 20), Hex(COLOUR_58595B));
    EXPECT_EQ(Hex(wide, 30, 20), Hex(COLOUR_000000));
    const QPixmap pressed = Button(QSize(60, 40), "ROUND_ICON_DEFAULT *DOWN*");
    EXPECT_EQ(Hex(pressed, 12, 20), Hex(COLOUR_BCBEC0));
    EXPECT_EQ(Hex(pressed, 30, 20), Hex(COLOUR_525453));
    EXPECT_EQ(Hex(Button(QSize(60, 40), "ROUND_ICON_DEFAULT *DISABLED*"), 30, 20), Hex(COLOUR_2F2E30));
    EXPECT_EQ(Hex(Button(QSize(60, 40), "ROUND_ICON_NONE"), 30, 20), Hex(COLOUR_FF69B4));
    const QPixmap plus = Button(QSize(60, 40), "ROUND_ICON_DEFAULT_PLUS");
    EXPECT_FALSE(SameImage(plus, wide));
    EXPECT_FALSE(cGraphicsFactory::Instance()->GetPixmapByKey(QSize(36, 36), "ROUND_ICON_DEFAULT_PLUS").isNull());
    // Red is tested before green.
    const QPixmap tall = Button(QSize(40, 60), "ROUND_ICON_RED_GREEN");
    // Upright, the spare (60 - 40) / 2 = 10 goes above and below, so y 9 is clear and y 12 lies in
    // the ring. The key holds both colour words, and the ring must be red.
    EXPECT_EQ(PixelOf(tall, 20, 9).alpha(), 0);
    EXPECT_EQ(Hex(tall, 20, 12), Hex(COLOUR_ED1C24));

    const QPixmap panelOn = Button(size, "SYSTEM_STATUS_PANEL_BUTTON *ON*");
    EXPECT_EQ(Hex(panelOn, 30, 20), Hex(COLOUR_00ADEE));
    EXPECT_EQ(Hex(panelOn, 30, 39), Hex(COLOUR_0597C0));
    const QPixmap panelOff = Button(size, "SYSTEM_STATUS_PANEL_FIRST_BUTTON *OFF*");
    EXPECT_EQ(PixelOf(panelOff, 30, 20).alpha(), 0);
    EXPECT_EQ(Hex(panelOff, 30, 39), Hex(COLOUR_0597C0));
}

TEST_F(ButtonPaintersTest, MainLRButtonsFrameTheirFaders)
{
    const QSize size(100, 80);
    const QPixmap on = Button(size, "MAIN_LR_GANGED_BUTTON");
    const QColor inside = PixelOf(on, 5, 40);
    // 51 of 255 is a fifth. With blue stored multiplied by alpha, 239 * 51 / 255 = 47.8 is kept as
    // 48, which reads back as 240. Such rounding is why blue is compared with a tolerance.
    EXPECT_EQ(inside.alpha(), 51);
    EXPECT_NEAR(inside.blue(), 239, 3);
    EXPECT_EQ(Hex(on, 0, 40), Hex(COLOUR_00AEEF));
    // The fader picture loads and sits centred: its cap line is white.
    EXPECT_EQ(Hex(on, 50, 40), Hex(COLOUR_FFFFFF));

    const QPixmap off = Button(size, "MAIN_LR_GANGED_BUTTON *OFF*");
    EXPECT_EQ(PixelOf(off, 5, 40).alpha(), 0);
    EXPECT_NE(Hex(off, 0, 40), Hex(COLOUR_00AEEF));
    // Pressed and disabled markers change nothing in this family, and a key without markers is on.
    EXPECT_TRUE(SameImage(on, Button(size, "MAIN_LR_GANGED_BUTTON *ON* *DOWN* *DISABLED*")));

    // Two faders with equal gaps: (100 - 32) / 3 = 22 from the left, then 60.
    const QPixmap two = Button(size, "MAIN_LR_INDIVIDUAL_BUTTON");
    // Each fader is 16 wide, so the centres are 22 + 8 = 30 and 60 + 8 = 68. x 50 falls in the gap
    // between them, which runs from 38 to 59.
    EXPECT_EQ(Hex(two, 30, 40), Hex(COLOUR_FFFFFF));
    EXPECT_EQ(Hex(two, 68, 40), Hex(COLOUR_FFFFFF));
    EXPECT_NE(Hex(two, 50, 40), Hex(COLOUR_FFFFFF));
    // Its border is a whole two pixels at scale 1, the ganged one 1.2.
    EXPECT_EQ(Hex(two, 1, 40), Hex(COLOUR_00AEEF));
    EXPECT_NE(PixelOf(on, 1, 40).alpha(), 255);
}

// A sim-style key drawn as one stroked path: body, black rim and gloss.
QImage SimStyleKeyInOnePass(QSize size, double s, QColor colour, bool on, bool oval)
{
    const int w = size.width();
    const int h = size.height();
    QPixmap pixmap(size);
    pixmap.fill(COLOUR_000000_A0);
    QColor fill = COLOUR_000000;
    QLinearGradient body;
    // On, the body runs corner to corner from the opaque colour to half its brightness, over a
    // light underlay. Off, it runs from top to bottom: darker(450) divides the brightness by 4.5,
    // alpha 128 lets the black underlay through, and darker(500) keeps that alpha at the lower
    // end.
    if (on) {
        fill = COLOUR_FFFFFF_A190;
        body = QLinearGradient(0, 0, w, h);
        QColor top = colour;
        top.setAlpha(255);
        body.setColorAt(0, top);
        body.setColorAt(1, colour.darker(200));
    } else {
        body = QLinearGradient(w / 2, 0, w / 2, h);
        QColor top = colour.darker(450);
        top.setAlpha(128);
        body.setColorAt(0, top);
        body.setColorAt(1, top.darker(500));
    }
    // The pen straddles the path, so the shape is inset by half the pen's width and the stroke
    // ends at the pixmap's edge: at scale 1.5 the inset is 0.75 and the shape is w - 1.5 wide.
    const float m = float(0.5 * s);
    const QRectF shape(m, m, w - s, h - s);
    QPainterPath path;
    if (oval)
        path.addEllipse(shape);
    else
        path.addRoundedRect(shape, h / 5, h / 5, Qt::AbsoluteSize);
    // The gradient ends at half height; below that Qt carries on with the last colour, so the
    // gloss covers the whole shape. The integer divisions are part of the expected result: a width
    // of 61 gives x 30.
    QLinearGradient gloss(w / 2, 0, w / 2, h / 2);
    gloss.setColorAt(0, COLOUR_FFFFFF_A180);
    gloss.setColorAt(1, COLOUR_FFFFFF_A90);
    QPainter painter(&pixmap);
    cDrawingUtility::SetHighQuality(painter);
    painter.fillPath(path, fill);
    painter.setPen(QPen(QBrush(COLOUR_000000), s, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter.setBrush(body);
    painter.drawPath(path);
    // Filled after the stroke, so the gloss also tints the inner half of the rim, which lies
    // inside the path.
    painter.fillPath(path, gloss);
    painter.end();
    return pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
}

// The sim-style keys keep their rim apart, once per size and shape, and lay
// it over each face: every pixel is the one a single stroked path gives, for
// each colour, state and shape at sizes odd and even and at two scales, the
// rim reused from an earlier colour included.
TEST_F(ButtonPaintersTest, SimStyleFacesMatchTheOnePassDrawingPixelForPixel)
{
    struct Family { const char* key; QColor colour; bool oval; };
    // Two rectangles, then two ovals: at each size the first of a shape has its rim made and the
    // second, in another colour, can match only if the kept rim carries nothing of the first one's
    // colour.
    const Family families[] = {
        {"GREEN_RECT_BUTTON", COLOUR_00FF00, false}, {"BLUE_RECT_BUTTON", COLOUR_0028FF, false},
        {"RED_OVAL_BUTTON", COLOUR_FF0000, true},    {"GREY_OVAL_BUTTON", COLOUR_808080, true},
    };
    for (double scale : {1.0, 1.5}) {
        // The picture cache keys by size and key only: a new scale starts it anew.
        cGraphicsFactory::DeleteInstance();
        UseButtonScale(scale);
        const double s = cScreenScaling::GetScalingFactor();
        // 61 x 33 and 17 x 9 bring in the truncating divisions. At 40 x 120 the corner radius is
        // 120 / 5 = 24, more than half the width, so Qt has to limit it.
        for (const QSize size : {QSize(120, 40), QSize(61, 33), QSize(200, 80), QSize(40, 120), QSize(17, 9)}) {
            for (const Family& family : families) {
                for (bool on : {true, false}) {
                    const QString key = QString(family.key) + (on ? " *ON*" : " *OFF*");
                    SCOPED_TRACE(key.toStdString() + " " + std::to_string(size.width()) + "x" +
                                 std::to_string(size.height()) + " at " + std::to_string(scale));
                    const QImage drawn = Button(size, key).toImage().convertToFormat(QImage::Format_ARGB32);
                    const QImage expected = SimStyleKeyInOnePass(size, s, family.colour, on, family.oval);
                    int differing = 0;
                    for (int y = 0; y < size.height(); ++y)
                        for (int x = 0; x < size.width(); ++x)
                            differing += drawn.pixel(x, y) != expected.pixel(x, y);
                    EXPECT_EQ(differing, 0);
                }
            }
        }
    }
}

// A main LR button drawn with its border stroked by the pen, the fader
// scaled from its picture and the labels laid out in place.
QImage MainLRButtonInOnePass(QSize size, double s, bool ganged, bool on)
{
    const int w = size.width();
    const int h = size.height();
    const float pen = ganged ? float(s * 1.2) : float(std::ceil(float(s * 1.2)));
    QPixmap pixmap(size);
    pixmap.fill(COLOUR_000000_A0);
    QPainter painter(&pixmap);
    cDrawingUtility::SetHighQuality(painter);
    QPainterPath frame;
    frame.addRoundedRect(QRectF(pen / 2, pen / 2, w - pen, h - pen), 6 * s, 6 * s, Qt::AbsoluteSize);
    QColor fill = on ? COLOUR_00AEEF : COLOUR_808080;
    fill.setAlpha(on ? 51 : 0);
    const QBrush border = on ? QBrush(COLOUR_00AEEF) : cProjectGradients::FS_SilverGradent().CreateBrush(QSizeF(w, h));
    painter.fillPath(frame, fill);
    painter.setPen(QPen(border, pen, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(frame);
    const QImage image(QStringLiteral("://Buttons/MainLRConfigFader.png"));
    // The scaled size is truncated to whole pixels, and the fast transformation picks existing
    // pixels without blending. A smooth one would give other colours at scale 1.5 and break the
    // exact comparison.
    const QPixmap fader = QPixmap::fromImage(
        image.scaled(int(image.width() * s), int(image.height() * s), Qt::IgnoreAspectRatio, Qt::FastTransformation));
    const sFontStyle& text = cProjectFontManager::Instance()->mStyleArial12_D1D3D4;
    painter.setFont(text.mFont->mQFont);
    painter.setPen(*text.mColour);
    const int line = QFontMetrics(text.mFont->mQFont).height();
    // gap is the strip above or below the centred fader. 0.5 * gap is the middle of the upper
    // strip and 1.5 * gap + fh that of the lower one, since the fader ends at gap + fh. Half a
    // line is taken off to centre the text there.
    const float gap = float((h - fader.height()) * 0.5);
    const int fw = fader.width();
    const int fh = fader.height();
    const int bottom = int(1.5 * gap + fh - line / 2);
    const int top = int(0.5 * gap - line / 2);
    if (ganged) {
        painter.drawPixmap((w - fw) / 2, (h - fh) / 2, fader);
        painter.drawText(QRect(0, bottom, w, line), Qt::AlignCenter, QStringLiteral("Combined"));
        painter.drawText(QRect(0, top, w, line), Qt::AlignCenter, QStringLiteral("LR"));
    } else {
        // The division is on ints: with w 100 and faders 16 wide, 68 / 3 gives 22, so left is 22
        // and right is 16 + 44 = 60. The leftover pixels end up at the right edge.
        const float spacing = float((w - 2 * fw) / 3);
        const int left = int(spacing);
        const int right = int(fw + 2 * spacing);
        painter.drawPixmap(left, (h - fh) / 2, fader);
        painter.drawPixmap(right, (h - fh) / 2, fader);
        painter.drawText(QRect(0, bottom, w, line), Qt::AlignCenter, QStringLiteral("Individual"));
        painter.drawText(QRect(left, top, fw, line), Qt::AlignCenter, QStringLiteral("L"));
        painter.drawText(QRect(right, top, fw, line), Qt::AlignCenter, QStringLiteral("R"));
    }
    painter.end();
    return pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
}

// The main LR buttons fill a border outline kept per size and pen and draw
// a fader picture kept per scale: their faces, pressed and disabled ones
// included, are the one-pass drawing's pixel for pixel.
TEST_F(ButtonPaintersTest, MainLRFacesMatchTheOnePassDrawingPixelForPixel)
{
    for (double scale : {1.0, 1.5}) {
        cGraphicsFactory::DeleteInstance();
        UseButtonScale(scale);
        // The labels are part of the picture, so the fonts must be set up again for the new scale
        // before anything is drawn, just as the cached faces had to go.
        cProjectFontManager::Cleanup();
        cProjectFontManager::Init(float(scale));
        const double s = cScreenScaling::GetScalingFactor();
        for (const QSize size : {QSize(120, 40), QSize(100, 80), QSize(61, 33)}) {
            for (bool ganged : {true, false}) {
                for (const char* state : {" *ON*", " *OFF*", " *OFF* *DOWN*", " *ON* *DISABLED*"}) {
                    const QString key = QString(ganged ? "MAIN_LR_GANGED_BUTTON" : "MAIN_LR_INDIVIDUAL_BUTTON") + state;
                    SCOPED_TRACE(key.toStdString() + " " + std::to_string(size.width()) + "x" +
                                 std::to_string(size.height()) + " at " + std::to_string(scale));
                    const QImage drawn = Button(size, key).toImage().convertToFormat(QImage::Format_ARGB32);
                    // The reference knows only on and off, so the keys with pressed and disabled
                    // markers match only if the painter ignores those markers.
                    const QImage expected = MainLRButtonInOnePass(size, s, ganged, !QString(state).contains("*OFF*"));
                    int differing = 0;
                    for (int y = 0; y < size.height(); ++y)
                        for (int x = 0; x < size.width(); ++x)
                            differing += drawn.pixel(x, y) != expected.pixel(x, y);
                    EXPECT_EQ(differing, 0);
                }
            }
        }
    }
}

TEST_F(ButtonPaintersTest, EachSizeAndKeyIsPaintedOnce)
{
    const QSize size(120, 40);
    const QStringList keys{"GREEN_RECT_BUTTON *OFF*", "GREEN_RECT_BUTTON *OFF* *DOWN*",
                           "GREEN_RECT_BUTTON *OFF* *DISABLED*", "EDITOR_RED_OVAL_BUTTON *ON* *DISABLED*",
                           "QUICK_NAME_BUTTON *ON* *DISABLED*", "MOMENTARY_GREEN_ICON_RECALL_BUTTON*ON**DOWN*"};
    // The first round paints and the later two must come from the cache. Going through the whole
    // list each time also shows that a later key does not push out an earlier one.
    for (int round = 0; round < 3; ++round)
        for (const QString& key : keys)
            EXPECT_FALSE(Button(size, key).isNull()) << key.toStdString();
    for (const QString& key : keys)
        EXPECT_EQ(mFactory.Calls(size, key), 1) << key.toStdString();
    // The up faces the derived ones share were painted once too.
    for (const char* up : {"GREEN_RECT_BUTTON *OFF* ", "EDITOR_RED_OVAL_BUTTON *ON* ", "QUICK_NAME_BUTTON *ON* "})
        EXPECT_EQ(mFactory.Calls(size, up), 1) << up;
    // This key, without the trailing space, is separate from the "*OFF* " counted above although
    // the two look alike: the derived faces added no request to it.
    EXPECT_EQ(mFactory.Calls(size, "GREEN_RECT_BUTTON *OFF*"), 1);
}

} // namespace
