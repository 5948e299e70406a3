// On/off LEDs, text LEDs and the level-driven LEDs.
#include "QtGUIComponents/Widgets/LEDWidget.h"
#include "QtGUIComponents/Widgets/LevelLEDWidgets.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"

#include "SignalLog.h"
#include "WidgetTestSupport.h"

#include <memory>
#include <vector>

namespace {

using LEDWidgetTest = cFontsTest;

// Sets a byte, a boolean or a level on LED widgets and compares the resulting state, pixmaps and
// rendered pixels. On/off and text LEDs get their state through SetLED, where a byte passes the
// bit mask and inversion first; the level-driven LEDs get a level through NewMeterValueLog and
// turn it into a state or image number. The fixture is the shared fonts fixture under another
// name, because the text LED needs a font style. Pixels are read at chosen points, so the expected
// values hold for the sizes set in the same test.
TEST_F(LEDWidgetTest, MaskAndInversionDecideTheLight)
{
    // With a mask, every masked bit must be set: 0x07 & 0x06 gives 0x06 and lights, 0x04 & 0x06
    // gives 0x04 and does not. A zero mask takes the whole byte as a boolean. Inversion flips the
    // result last, so an unmasked 0 lights an inverted LED.
    struct
    {
        UBYTE mask, state;
        bool inverted, lit;
    } cases[] = {
        {0x06, 0x07, false, true}, {0x06, 0x04, false, false}, {0x06, 0x06, false, true},
        {0x00, 0x01, false, true}, {0x00, 0x00, false, false}, {0x06, 0x07, true, false},
        {0x00, 0x00, true, true},
    };
    for (const auto& c : cases) {
        cLEDWidget led;
        led.SetBitMask(c.mask);
        led.SetInverted(c.inverted);
        led.SetLED(c.state);
        EXPECT_EQ(led.GetState(), c.lit) << int(c.mask) << " " << int(c.state) << " " << c.inverted;
    }

    // Without a mask a byte should be 0 or 1. A 5 is logged as an error but still counts as lit,
    // and the expectation has to be in place before the call that logs.
    ExpectError("Bad conversion to boolean for UBYTE with value 0x5");
    cLEDWidget unmasked;
    unmasked.SetLED(UBYTE(5));
    EXPECT_TRUE(unmasked.GetState());
}

TEST_F(LEDWidgetTest, OnlyAChangeOfStateIsAnnounced)
{
    cLEDWidget led;
    auto changes = RecordSignal(&led, &cLEDWidget::StateChanged);
    led.SetLED(true);
    led.SetLED(true);
    led.SetLED(UBYTE(1));
    led.SetLED(false);
    // Two of the four calls change the state: the first from off to on, the last from on to off.
    // Byte 1 counts as lit without a mask, so it repeats the state although it comes through the
    // other overload.
    EXPECT_EQ(changes->size(), 2u);
}

TEST_F(LEDWidgetTest, AColourLEDIsACircleOfTheSmallerSideLessTwo)
{
    cLEDWidget led;
    // The size comes before the colour, because the look is made for the size the LED has when the
    // colour is set.
    led.resize(20, 14);
    led.SetColour(QColor(255, 0, 0));
    const QImage lit = led.GetLitPixmap().toImage();
    ASSERT_EQ(lit.size(), QSize(20, 14));
    // The circle: diameter 12 in the square at (4, 1).
    EXPECT_GT(qAlpha(lit.pixel(10, 7)), 200);
    // The smaller side 14 less 2 gives diameter 12, so the circle covers columns 4 to 15. Columns
    // 5 and 15 are just inside its edges, and 2 and 17 are clear of them even with antialiasing.
    EXPECT_GT(qAlpha(lit.pixel(5, 7)), 0);
    EXPECT_GT(qAlpha(lit.pixel(15, 7)), 0);
    EXPECT_GT(qAlpha(lit.pixel(10, 2)), 0);
    EXPECT_EQ(qAlpha(lit.pixel(2, 7)), 0);
    EXPECT_EQ(qAlpha(lit.pixel(17, 7)), 0);
    // The outline is centred on row 1, so row 0 catches only its antialiased half.
    EXPECT_LT(qAlpha(lit.pixel(10, 0)), 128);
    EXPECT_GT(qAlpha(lit.pixel(10, 1)), qAlpha(lit.pixel(10, 0)));
    EXPECT_EQ(qAlpha(lit.pixel(0, 0)), 0);
    // Unlit is the colour darkened and half transparent, so dimmer than lit at the centre.
    const QImage unlit = led.GetUnlitPixmap().toImage();
    EXPECT_LT(qRed(unlit.pixel(10, 7)), qRed(lit.pixel(10, 7)));
    EXPECT_LT(qAlpha(unlit.pixel(10, 7)), qAlpha(lit.pixel(10, 7)));

    led.SetLED(true);
    // The widget still has the size its look was made for, so the centre pixel reaches the screen
    // image unscaled and must match exactly.
    EXPECT_EQ(RenderWidget(led).pixel(10, 7), lit.pixel(10, 7));
}

TEST_F(LEDWidgetTest, ImagesGiveTheLookAndMayFixTheSize)
{
    QImage off(16, 8, QImage::Format_ARGB32), on(16, 8, QImage::Format_ARGB32);
    off.fill(Qt::darkGray);
    on.fill(Qt::yellow);
    // Handed over by address and declared before the LED, so it is destroyed after it.
    sLEDImages images{off, on};
    cLEDWidget led;
    led.SetLEDImages(&images, true);
    EXPECT_EQ(led.size(), QSize(16, 8));
    EXPECT_EQ(led.sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
    EXPECT_EQ(RenderWidget(led).pixelColor(3, 3), QColor(Qt::darkGray));
    led.SetLED(true);
    EXPECT_EQ(RenderWidget(led).pixelColor(3, 3), QColor(Qt::yellow));

    // Without fixing, the pictures are stretched to the size the form gives.
    cLEDWidget free;
    free.resize(30, 12);
    free.SetLEDImages(&images, false);
    EXPECT_EQ(free.size(), QSize(30, 12));
    EXPECT_NE(free.sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
    // Column 25 and row 10 lie outside the 16 x 8 picture, so this pixel has the picture's colour
    // only if it was stretched.
    EXPECT_EQ(RenderWidget(free).pixelColor(25, 10), QColor(Qt::darkGray));
}

// The looks are painted only when shown or read: each LED still gets its own
// colour at the size it had when the colour was set, and a later change of
// colour or pictures is what is shown.
TEST_F(LEDWidgetTest, EachLEDShowsItsOwnLatestLook)
{
    // Two cases share a size with different colours and two share a colour with different sizes. A
    // look reused by size alone or by colour alone would fail one of them.
    struct
    {
        QColor colour;
        QSize size;
    } cases[] = {{QColor(255, 0, 0), QSize(20, 14)}, {QColor(0, 0, 255), QSize(20, 14)},
                 {QColor(255, 0, 0), QSize(30, 30)}, {QColor(0, 255, 0), QSize(10, 10)}};
    // Widgets can be neither copied nor moved, so the vector holds pointers to them.
    std::vector<std::unique_ptr<cLEDWidget>> leds;
    for (const auto& c : cases) {
        leds.push_back(std::make_unique<cLEDWidget>());
        leds.back()->resize(c.size);
        leds.back()->SetColour(c.colour);
        leds.back()->SetLED(true);
    }
    // Read in a second pass, when all four LEDs have their settings: a look painted late from
    // another LED's colour or size would show here.
    for (size_t i = 0; i < leds.size(); ++i) {
        const QImage lit = leds[i]->GetLitPixmap().toImage();
        ASSERT_EQ(lit.size(), cases[i].size) << i;
        const QColor centre = lit.pixelColor(cases[i].size.width() / 2, cases[i].size.height() / 2);
        const QColor wanted = cases[i].colour;
        // The sheen lightens the colour; its strongest channel stays strongest.
        const int strongest = qMax(qMax(wanted.red(), wanted.green()), wanted.blue());
        // Each check compares two booleans. For green (0, 255, 0) both expect false: neither red
        // nor blue is strongest at the centre, which leaves green.
        EXPECT_EQ(centre.red() >= centre.green() && centre.red() >= centre.blue(), wanted.red() == strongest) << i;
        EXPECT_EQ(centre.blue() >= centre.red() && centre.blue() >= centre.green(), wanted.blue() == strongest) << i;
        EXPECT_EQ(RenderWidget(*leds[i]).pixel(cases[i].size.width() / 2, cases[i].size.height() / 2),
                  lit.pixel(cases[i].size.width() / 2, cases[i].size.height() / 2))
            << i;
    }

    // Size taken when the look was asked for, as before: a later resize scales it.
    cLEDWidget led;
    led.resize(20, 14);
    led.SetColour(QColor(255, 0, 0));
    led.resize(40, 28);
    EXPECT_EQ(led.GetLitPixmap().size(), QSize(20, 14));

    // Pictures given after a colour replace it, and a new colour replaces the
    // pictures' look only once they are taken away.
    QImage off(16, 8, QImage::Format_ARGB32), on(16, 8, QImage::Format_ARGB32);
    off.fill(Qt::darkGray);
    on.fill(Qt::yellow);
    sLEDImages images{off, on};
    led.SetLEDImages(&images, true);
    led.SetLED(true);
    EXPECT_EQ(RenderWidget(led).pixelColor(3, 3), QColor(Qt::yellow));
    led.SetLEDImages(nullptr, false);
    led.SetColour(QColor(0, 0, 255));
    // (8, 4) is the centre of 16 x 8, the size the pictures gave the LED, not of the 40 x 28 it
    // had before.
    const QColor centre = led.GetLitPixmap().toImage().pixelColor(8, 4);
    EXPECT_GT(centre.blue(), centre.red());
    EXPECT_GT(centre.blue(), centre.green());
}

TEST_F(LEDWidgetTest, TextLEDShowsItsTextWhenLit)
{
    cTextLEDWidget led;
    ExpectError("First set a style!");
    led.SetText("PFL");
    led.SetBackground(Qt::red);
    // Byte 1 lights a plain LED without a mask, but the text LED stays unlit until it has a style.
    led.SetLED(UBYTE(1));
    EXPECT_FALSE(led.GetState()) << "without a style only the byte is evaluated";
    // Settles the expected error here, so the styled half below starts with none outstanding.
    VerifyAndClearErrors();

    led.resize(40, 20);
    led.SetFontStyle(mFonts->mStyleWhite10);
    // The text is given again now that there is a style, and the display then exists at the LED's
    // full size.
    led.SetText("PFL");
    ASSERT_NE(led.GetTextDisplay(), nullptr);
    EXPECT_EQ(led.GetTextDisplay()->size(), QSize(40, 20));
    EXPECT_EQ(led.GetTextDisplay()->GetText(), "PFL");
    auto changes = RecordSignal(&led, &cTextLEDWidget::StateChanged);
    // Mask 0x02 picks one bit: 0x03 & 0x02 is 0x02 and lights, 0x01 & 0x02 is 0 and does not.
    led.SetBitMask(0x02);
    led.SetLED(UBYTE(0x03));
    // Events are handled before the display is looked at, so a posted show or hide has taken
    // effect.
    QCoreApplication::processEvents();
    EXPECT_TRUE(led.GetState());
    // isHidden is asked and not isVisible, because the LED itself is not shown and isVisible would
    // be false for any child of it.
    EXPECT_FALSE(led.GetTextDisplay()->isHidden());
    led.SetLED(UBYTE(0x01));
    QCoreApplication::processEvents();
    EXPECT_TRUE(led.GetTextDisplay()->isHidden());
    EXPECT_EQ(changes->size(), 2u);

    // The driver gives the state again on every message: only a change is told.
    led.SetLED(UBYTE(0x01));
    led.SetLED(false);
    EXPECT_EQ(changes->size(), 2u);
    // The boolean overload bypasses the mask: true lights the LED, although byte 1 under mask 0x02
    // does not.
    led.SetLED(true);
    led.SetLED(true);
    QCoreApplication::processEvents();
    EXPECT_FALSE(led.GetTextDisplay()->isHidden());
    EXPECT_EQ(changes->size(), 3u);
}

TEST_F(LEDWidgetTest, MultiStateLEDFollowsTheLevelBands)
{
    sMultiLEDImages images(3);
    QImage face(6, 6, QImage::Format_RGB32);
    face.fill(Qt::black);
    // Each transition gives the lowest level of its band, that level included: -2001 is state 0,
    // -2000 is state 1, and 0 up to infinity is state 2. One face serves all three, since the
    // state is read by number and not from pixels.
    images.AddTransition(face, MINUS_INFINITY, 0);
    images.AddTransition(face, -2000, 1);
    images.AddTransition(face, 0, 2);
    cMultiLEDWidget led;
    led.Init(&images, true);
    EXPECT_EQ(led.size(), QSize(6, 6));
    struct
    {
        GAIN level;
        int state;
    } cases[] = {{-2001, 0}, {-2000, 1}, {-1, 1}, {0, 2}, {PLUS_INFINITY, 2}};
    for (const auto& c : cases) {
        led.NewMeterValueLog(c.level, 0);
        EXPECT_EQ(led.CurrentState(), c.state) << c.level;
    }
}

TEST_F(LEDWidgetTest, PulsingLEDFadesAlongItsRange)
{
    QImage off(4, 4, QImage::Format_ARGB32), on(4, 4, QImage::Format_ARGB32);
    off.fill(Qt::transparent);
    on.fill(QColor(255, 0, 0));
    sPulsingLEDImages images(off, on, 40);
    // The opacities fit a square law over 40 images: 255 x (20/40)² is 63.75, cut to 63, and 255 x
    // (38/40)² is 230.1, cut to 230. The last image departs from it, where the law would give 242,
    // and is fully opaque.
    EXPECT_EQ(qAlpha(images.mImages[20].toImage().pixel(1, 1)), 63);
    EXPECT_EQ(qAlpha(images.mImages[38].toImage().pixel(1, 1)), 230);
    EXPECT_EQ(qAlpha(images.mImages[39].toImage().pixel(1, 1)), 255);
    EXPECT_EQ(qAlpha(images.mImages[0].toImage().pixel(1, 1)), 0);

    cPulsingLEDWidget led;
    // 4000 units over 40 images make 100 per image: 99 is still image 0, 100 is image 1 and 2000
    // is image 20. Level 4000 would give 40 and is held at the last image, 39. Levels outside the
    // range are stored clamped, so 9000 reads back as 4000 and -50 as 0.
    led.Init(0, 4000, &images, false);
    struct
    {
        GAIN level;
        int image;
        int stored;
    } cases[] = {{2000, 20, 2000}, {4000, 39, 4000}, {9000, 39, 4000}, {0, 0, 0}, {-50, 0, 0}, {99, 0, 99}, {100, 1, 100}};
    for (const auto& c : cases) {
        led.NewMeterValueLog(c.level, 0);
        EXPECT_EQ(led.CurrentImage(), c.image) << c.level;
        EXPECT_EQ(led.GetMeterLevelProperty(), c.stored) << c.level;
    }
    // Image 0 until connected.
    led.resize(4, 4);
    led.NewMeterValueLog(4000, 0);
    EXPECT_EQ(qAlpha(RenderWidget(led).pixel(1, 1)), 0);
    // No level is sent after connecting: the 4000 received while unconnected was kept and shows at
    // once.
    led.SetConnected(true);
    EXPECT_EQ(qAlpha(RenderWidget(led).pixel(1, 1)), 255);
}

} // namespace
