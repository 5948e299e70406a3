// The utility's painting toolkit: derived pressed and disabled faces, image
// sets filled from their up faces, the sonogram scale, the drop shadow and
// the colour measures.
#include "KRX/KRXQtGUIComponents/ColourPalette.h"
#include "KRX/KRXQtGUIComponents/ProjectUIUtility.h"
#include "QtGUIComponents/Widgets/SwitchImages.h"
#include "support/QZTestFixture.h"

#include <QGraphicsDropShadowEffect>
#include <QImage>
#include <QLinearGradient>
#include <QPointer>
#include <QWidget>

namespace {

class UIUtilityPaintingTest : public cTraceTest
{
};

TEST_F(UIUtilityPaintingTest, SonogramScaleByBand)
{
    struct sCase {
        double level;
        int red, green, blue;
    };
    // Up to 0.1 the colour fades in linearly from black, so 0.05 gives 38, half of the 76 at 0.1.
    // Levels outside 0 to 1 take the end colours: -0.5 is black like 0, and 7 is the same red as
    // 1.
    const sCase cases[] = {{-0.5, 0, 0, 0},   {0, 0, 0, 0},       {0.05, 38, 0, 38},  {0.1, 76, 0, 76},
                           {0.15, 38, 0, 165}, {0.3, 0, 127, 255}, {0.5, 0, 255, 127}, {0.7, 169, 255, 0},
                           {0.9, 255, 101, 0}, {1, 255, 0, 0},     {7, 255, 0, 0}};
    for (const sCase& c : cases) {
        const QColor colour = cProjectUIUtility::GetSonogramColour(c.level);
        EXPECT_EQ(colour.red(), c.red) << c.level;
        EXPECT_EQ(colour.green(), c.green) << c.level;
        EXPECT_EQ(colour.blue(), c.blue) << c.level;
        EXPECT_EQ(colour.alpha(), 255) << c.level;
    }
}

TEST_F(UIUtilityPaintingTest, LuminanceAndContrast)
{
    EXPECT_DOUBLE_EQ(cProjectUIUtility::GetLuminance(COLOUR_FFFFFF), 1.0);
    EXPECT_DOUBLE_EQ(cProjectUIUtility::GetLuminance(COLOUR_000000), 0.0);
    // The ratio is (first + 0.05) / (second + 0.05), so white over black is 1.05 / 0.05 = 21. The
    // argument order matters: swapped, the result stays 1/21 and is not turned into a value above
    // 1.
    EXPECT_NEAR(cProjectUIUtility::GetContrastRatio(COLOUR_FFFFFF, COLOUR_000000), 21.0, 1e-12);
    EXPECT_NEAR(cProjectUIUtility::GetContrastRatio(COLOUR_000000, COLOUR_FFFFFF), 1.0 / 21.0, 1e-12);
    // Below the knee the channel is linear; above it the power curve.
    EXPECT_DOUBLE_EQ(cProjectUIUtility::GetLuminancePartial(10), 10 / 255.0 / 12.92);
    // ((128 / 255 + 0.055) / 1.055) to the power 2.4 is about 0.21586.
    EXPECT_NEAR(cProjectUIUtility::GetLuminancePartial(128), 0.2158605, 1e-6);
    EXPECT_NEAR(cProjectUIUtility::GetLuminance(COLOUR_FF0000), 0.2126, 1e-12);
}

TEST_F(UIUtilityPaintingTest, DisabledFaceVeilsOnlyWhatIsOpaque)
{
    QPixmap up(20, 10);
    up.fill(COLOUR_000000_A0);
    {
        // A QPixmap has no per-pixel write, so columns 10 to 19 are made opaque white through a
        // QImage. The left half keeps the fill and shows what happens to transparent pixels.
        QImage image = up.toImage();
        for (int y = 0; y < 10; ++y)
            for (int x = 10; x < 20; ++x)
                image.setPixel(x, y, qRgba(255, 255, 255, 255));
        up = QPixmap::fromImage(image);
    }
    const QImage disabled = cProjectUIUtility::CreateDisabledFromUp(up).toImage();
    EXPECT_EQ(qAlpha(disabled.pixel(5, 5)), 0);
    // The expected channel is 75 + 35.3 = 110.3, so 109 to 111 pass and leave room for rounding in
    // the blend.
    const QColor veiled = QColor::fromRgba(disabled.pixel(15, 5));
    EXPECT_EQ(veiled.alpha(), 255);
    // White under #323232 at alpha 180.
    for (int channel : {veiled.red(), veiled.green(), veiled.blue()})
        EXPECT_NEAR(channel, 255 * 75 / 255.0 + 50 * 180 / 255.0, 1.5);
    // A null up face gives a null derived face.
    EXPECT_TRUE(cProjectUIUtility::CreateDisabledFromUp(QPixmap()).isNull());
    EXPECT_TRUE(cProjectUIUtility::CreateDownFromUp(QPixmap(), 0.95f).isNull());
}

TEST_F(UIUtilityPaintingTest, ImageSetsTakeDerivedFacesForEveryState)
{
    cSwitchImages three(3);
    for (UBYTE state = 0; state < 3; ++state) {
        QPixmap up(40, 20);
        // The reds 0, 80 and 160 tell the states apart, so a face derived from the wrong state's
        // picture would fail below.
        up.fill(QColor(80 * state, 0, 0));
        three.SetPixmap(state, cSwitchImages::UP, up);
    }
    cProjectUIUtility::SetDownPixmapsFromUpPixmaps(&three, 0.98f);
    cProjectUIUtility::SetDisabledPixmapsFromUpPixmaps(&three);
    for (UBYTE state = 0; state < 3; ++state) {
        const QImage down = three.GetDownPixmap(state).toImage();
        // The down face keeps the size of the up face although its edge column is cleared. The
        // assert also stops the test before pixels are read from an image of another size.
        ASSERT_EQ(down.size(), QSize(40, 20));
        EXPECT_EQ(qAlpha(down.pixel(0, 10)), 0);
        EXPECT_EQ(qRed(down.pixel(20, 10)), 80 * state);
        EXPECT_FALSE(three.GetDisabledPixmap(state).isNull());
    }
    // A set with no states and a null set only have to return without crashing, so nothing is
    // checked afterwards.
    cSwitchImages none(0);
    cProjectUIUtility::SetDownPixmapsFromUpPixmaps(&none, 0.95f);
    cProjectUIUtility::SetDisabledPixmapsFromUpPixmaps(nullptr);
}

TEST_F(UIUtilityPaintingTest, DropShadowIsReplacedNotStacked)
{
    QWidget widget;
    cProjectUIUtility::SetDropShadow(&widget);
    QPointer<QGraphicsEffect> first = widget.graphicsEffect();
    ASSERT_TRUE(first);
    cProjectUIUtility::SetDropShadow(&widget);
    // Qt deletes the old effect when a new one is set on the widget, which clears the QPointer.
    EXPECT_TRUE(first.isNull());
    auto* shadow = qobject_cast<QGraphicsDropShadowEffect*>(widget.graphicsEffect());
    ASSERT_NE(shadow, nullptr);
    EXPECT_EQ(shadow->blurRadius(), 10);
    EXPECT_EQ(shadow->offset(), QPointF(0, 0));
    EXPECT_EQ(shadow->color(), COLOUR_000000);
    // Counting children would also find an effect that is no longer installed but still has the
    // widget as its parent.
    EXPECT_EQ(widget.findChildren<QGraphicsDropShadowEffect*>().size(), 1);
}

TEST_F(UIUtilityPaintingTest, GradientSettersOnlyAddTheirStops)
{
    QLinearGradient green(0, 0, 0, 10);
    cProjectUIUtility::SetGreenButtonGradient(green);
    // A QGradient without stops reports a default black and white pair, so the count shows that
    // the setter really added its own.
    ASSERT_EQ(green.stops().size(), 6);
    EXPECT_EQ(green.stops().front().second, COLOUR_8BC53F);
    EXPECT_EQ(green.stops().back().second, COLOUR_009345);
    // The end point is still the caller's: the setter leaves the geometry alone.
    EXPECT_EQ(green.finalStop(), QPointF(0, 10));
    QLinearGradient slider;
    cProjectUIUtility::SetListSliderGradient(slider);
    ASSERT_EQ(slider.stops().size(), 9);
    EXPECT_DOUBLE_EQ(slider.stops()[1].first, 0.5);
    QLinearGradient red;
    cProjectUIUtility::SetRedButtonGradient(red);
    EXPECT_EQ(red.stops().back().second, QColor(0x91, 0, 0));
}

} // namespace
