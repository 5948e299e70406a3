// Bar meters: level and peak to pixels, stepped mode, the painted parts, the
// style keys asked of the factory, and bad alignments and styles.
#include "QtGUIComponents/Widgets/MeterWidget.h"

#include "CountingFactories.h"
#include "ResizeNow.h"
#include "WidgetTestSupport.h"

#include <QPainter>

#include <thread>

namespace {

QPixmap Flat(QSize size, QColor colour)
{
    QPixmap pixmap(size);
    pixmap.fill(colour);
    return pixmap;
}

const QColor kOff(200, 0, 0);
const QColor kOn(0, 200, 0);

class MeterWidgetTest : public cTraceTest
{
protected:
    // A 10 x 102 meter with a 1-pixel border: an 8 x 100 bar, -10000..0, 0.01 pixels per unit.
    std::unique_ptr<cMeterWidget> Meter(cMeterWidget::eMeterStyle style = cMeterWidget::eMeterStyleDefault)
    {
        auto meter = std::make_unique<cMeterWidget>();
        meter->resize(10, 102);
        meter->Init(-10000, 0, style);
        return meter;
    }
    // The bar with flat pixmaps that tell its lit part from its unlit part.
    QImage PaintBar(cMeterWidget& meter)
    {
        // The first rendering delivers the resizes a hidden widget holds back, which rebuild the pixmaps.
        RenderWidget(meter);
        cBasicMeterWidget* bar = meter.GetBar();
        bar->SetPixmaps(Flat(bar->size(), kOff), Flat(bar->size(), kOn));
        return RenderWidget(*bar);
    }
    int LitRows(const QImage& image)
    {
        int lit = 0;
        for (int y = 0; y < image.height(); ++y)
            lit += image.pixelColor(2, y) == kOn ? 1 : 0;
        return lit;
    }
    std::vector<QString> StylesOf(const char* operation)
    {
        std::vector<QString> styles;
        for (const auto& call : mFactory->mCalls)
            if (call.mOperation == operation)
                styles.push_back(call.mStyle);
        return styles;
    }

    cInstalledGraphicsFactory mFactory;
};

TEST_F(MeterWidgetTest, LevelsBecomePixelsAlongTheBar)
{
    auto meter = Meter();
    ASSERT_EQ(meter->GetBar()->size(), QSize(8, 100));
    ASSERT_EQ(meter->GetBarLength(), 100);
    struct
    {
        GAIN level, peak;
        int levelPixels, peakPixels;
    } cases[] = {
        {-10000, -10000, 0, 0},    // the minimum is empty
        {MINUS_INFINITY, -5000, 0, 50},
        {-5000, -2000, 50, 80},
        {-5001, -5001, 49, 49},    // truncated toward zero
        {0, -3000, 100, 70},       // the maximum is full whatever the peak
        {PLUS_INFINITY, PLUS_INFINITY, 100, 100},
    };
    for (const auto& c : cases) {
        meter->NewMeterValueLog(c.level, c.peak);
        EXPECT_EQ(meter->GetBar()->GetLevelInPixels(), c.levelPixels) << c.level;
        EXPECT_EQ(meter->GetBar()->GetPeakInPixels(), c.peakPixels) << c.peak;
        EXPECT_EQ(meter->GetMeterLevelProperty(), c.level);
    }
}

// A gain reduction meter shows no reduction until a value comes; a level
// meter shows nothing lit. Then both follow their values. The square green
// meter that fills downward is the dynamic EQ's cut meter, a reduction too.
TEST_F(MeterWidgetTest, AGainReductionMeterRestsAtNoReductionUntilItsFirstValue)
{
    for (const auto style : {cMeterWidget::eMeterStyleGainReduction, cMeterWidget::eMeterStyleGainReductionOffset,
                             cMeterWidget::eMeterStyleTinyGainReduction, cMeterWidget::eMeterStyleSquareGreenDown}) {
        SCOPED_TRACE(int(style));
        auto meter = Meter(style);
        meter->SetConnected(true);
        EXPECT_EQ(meter->GetMeterLevelProperty(), 0);
        EXPECT_EQ(LitRows(PaintBar(*meter)), 0) << "no signal is no reduction";
        const int length = meter->GetBarLength();
        meter->NewMeterValueLog(-5000, -5000);
        EXPECT_EQ(LitRows(PaintBar(*meter)), length - length / 2);
        meter->NewMeterValueLog(MINUS_INFINITY, MINUS_INFINITY);
        EXPECT_EQ(LitRows(PaintBar(*meter)), length) << "a reduction the unit sends is shown whole";
    }
    auto level = Meter();
    level->SetConnected(true);
    EXPECT_EQ(level->GetMeterLevelProperty(), MINUS_INFINITY);
    EXPECT_EQ(LitRows(PaintBar(*level)), 0);
}

TEST_F(MeterWidgetTest, PeakLineOnlyWhenThePeakDiffersFromTheLevel)
{
    auto meter = Meter();
    meter->SetConnected(true);
    meter->NewMeterValueLog(-5000, -2000);
    QImage image = PaintBar(*meter);
    EXPECT_EQ(image.pixelColor(2, 49), kOff);
    EXPECT_EQ(image.pixelColor(2, 50), kOn);
    EXPECT_EQ(image.pixelColor(2, 20), kOn) << "the peak line at row H - P";
    EXPECT_EQ(LitRows(image), 51);

    meter->NewMeterValueLog(-5000, -5000);
    image = PaintBar(*meter);
    EXPECT_EQ(LitRows(image), 50) << "equal level and peak draw no line";
}

TEST_F(MeterWidgetTest, EachFillDirectionPaintsItsOwnSide)
{
    // Down-filling styles count the unlit part: level 30 pixels lights rows 0..69.
    auto down = Meter(cMeterWidget::eMeterStyleSquareGreenDown);
    ResizeNow(*down, 8, 100); // no border for this style
    down->SetConnected(true);
    down->NewMeterValueLog(-7000, -7000);
    QImage image = PaintBar(*down);
    EXPECT_EQ(image.pixelColor(2, 69), kOn);
    EXPECT_EQ(image.pixelColor(2, 70), kOff);

    auto across = Meter();
    across->SetAlignment(cBasicMeterWidget::eHorizontalMeter);
    ResizeNow(*across, 102, 10);
    across->SetConnected(true);
    across->NewMeterValueLog(-5000, -1000);
    image = PaintBar(*across);
    EXPECT_EQ(image.pixelColor(49, 4), kOn);
    EXPECT_EQ(image.pixelColor(50, 4), kOff);
    EXPECT_EQ(image.pixelColor(90, 4), kOn) << "peak column";
}

TEST_F(MeterWidgetTest, AnUnlinkedMeterPaintsOnlyItsOffPixmap)
{
    auto meter = Meter();
    meter->NewMeterValueLog(0, 0);
    QImage image = PaintBar(*meter);
    EXPECT_EQ(LitRows(image), 0);
    meter->SetConnected(true);
    EXPECT_EQ(LitRows(PaintBar(*meter)), 100);
    meter->SetConnected(false);
    EXPECT_EQ(LitRows(PaintBar(*meter)), 0);
}

TEST_F(MeterWidgetTest, SteppedThresholdsLightWholeSteps)
{
    auto meter = Meter();
    GAIN thresholds[] = {-6000, -3000, 0};
    meter->SetStepped(3, thresholds, cBasicMeterWidget::eVerticalMeter);
    struct
    {
        GAIN level;
        int pixels;
    } cases[] = {{-6001, 0}, {-6000, 33}, {-3001, 33}, {-3000, 66}, {0, 100}, {1000, 100}};
    for (const auto& c : cases) {
        meter->NewMeterValueLog(c.level, MINUS_INFINITY);
        EXPECT_EQ(meter->GetBar()->GetLevelInPixels(), c.pixels) << c.level;
    }
}

TEST_F(MeterWidgetTest, StyleKeysCarryTheRangeLabel)
{
    auto mono = std::make_unique<cMeterWidget>();
    mono->resize(10, 102);
    mono->Init(-12288, 0, cMeterWidget::eMeterStyleDefault, nullptr, 4608);
    EXPECT_EQ(StylesOf("GetMeterBorderedBackground").back(), "METER_STYLE_DEFAULT");
    EXPECT_EQ(StylesOf("GetScaledMeter"),
              (std::vector<QString>{"METER_STYLE_DEFAULT Mono Min:**-7680** Max:**4608** ACTIVE_LINE_SCALE",
                                    "METER_STYLE_DEFAULT Mono Min:**-7680** Max:**4608** INACTIVE_LINE_SCALE"}));

    mFactory->mCalls.clear();
    mono->ShowScaleNumbers(true);
    EXPECT_EQ(StylesOf("GetScaledMeter").front(),
              "METER_STYLE_DEFAULT Mono Min:**-7680** Max:**4608** ACTIVE_NUMERICAL_SCALE");
    mFactory->mCalls.clear();
    mono->ShowScaleNumbers(true);
    EXPECT_TRUE(mFactory->mCalls.empty()) << "the same value again changes nothing";

    // A stereo half asks for its background one pixel narrower.
    mFactory->mCalls.clear();
    auto left = std::make_unique<cMeterWidget>();
    left->resize(10, 102);
    left->Init(-12288, 0, cMeterWidget::eMeterStyleDefaultNoBallistics, nullptr, 4608);
    mFactory->mCalls.clear();
    left->SetStereoChannel(cMeterWidget::eLeftChannel);
    ASSERT_FALSE(mFactory->mCalls.empty());
    EXPECT_EQ(mFactory->mCalls.front().mOperation, "GetStereoMeterBorderedBackground");
    EXPECT_EQ(mFactory->mCalls.front().mSize, QSize(9, 102));
    EXPECT_EQ(StylesOf("GetScaledStereoMeter").front(),
              "METER_STEREO_STYLE_DEFAULT LEFT Min:**-7680** Max:**4608** ACTIVE_LINE_SCALE");
    EXPECT_EQ(left->sizeHint(), QSize(2, 3)) << "a stereo half is narrower than a mono meter";
    EXPECT_EQ(mono->sizeHint(), QSize(5, 3));
    // The right half has the right-hand scale.
    mFactory->mCalls.clear();
    left->SetStereoChannel(cMeterWidget::eRightChannel);
    const std::vector<QString> right = StylesOf("GetScaledStereoMeter");
    ASSERT_FALSE(right.empty()) << "the right half asks for a scale of its own";
    EXPECT_EQ(right.front(), "METER_STEREO_STYLE_DEFAULT RIGHT Min:**-7680** Max:**4608** ACTIVE_LINE_SCALE");

    // Gain reduction stays mono and takes the bare range; no overlay gives gradients.
    mFactory->mCalls.clear();
    auto reduction = std::make_unique<cMeterWidget>();
    reduction->SetStereoChannel(cMeterWidget::eRightChannel);
    AllowError("SetScale() on cMeterWidget before Setup()");
    reduction->resize(10, 102);
    reduction->Init(-3000, 0, cMeterWidget::eMeterStyleTinyGainReduction, nullptr, 4608);
    EXPECT_EQ(StylesOf("GetMeterGradient"), (std::vector<QString>{"TINY_GR_METER Mono Min:**-3000** Max:**0** ACTIVE",
                                                                   "TINY_GR_METER Mono Min:**-3000** Max:**0** INACTIVE"}));
    mFactory->mCalls.clear();
    reduction->SetDisplayStateToggle(false);
    EXPECT_EQ(StylesOf("GetMeterGradient").front(), "TINY_GREY_GR_METER Mono Min:**-3000** Max:**0** ACTIVE");
}

TEST_F(MeterWidgetTest, HorizontalFactoryPixmapsAreTurnedButImagesAreNot)
{
    auto meter = std::make_unique<cMeterWidget>();
    meter->SetAlignment(cBasicMeterWidget::eHorizontalMeter);
    meter->resize(102, 10);
    meter->Init(-10000, 0, cMeterWidget::eMeterStyleDefault);
    EXPECT_EQ(mFactory->mCalls.back().mSize, QSize(8, 100)) << "asked upright";
    EXPECT_EQ(meter->GetBar()->GetOnPixmap().size(), QSize(100, 8)) << "then turned";

    sMeterWidgetImages images{QImage(102, 10, QImage::Format_RGB32), QImage(102, 10, QImage::Format_RGB32)};
    images.mOffImage.fill(Qt::red);
    images.mOnImage.fill(Qt::green);
    auto withImages = std::make_unique<cMeterWidget>();
    withImages->SetAlignment(cBasicMeterWidget::eHorizontalMeter);
    withImages->resize(102, 10);
    withImages->Init(-10000, 0, cMeterWidget::eMeterStyleDefault, &images);
    EXPECT_EQ(withImages->GetBorder(), 0);
    EXPECT_EQ(withImages->GetBar()->GetOnPixmap().size(), QSize(102, 10));
    EXPECT_TRUE(withImages->GetBackgroundPixmap().isNull());
    EXPECT_TRUE(withImages->GetBar()->testAttribute(Qt::WA_OpaquePaintEvent));
    EXPECT_TRUE(withImages->testAttribute(Qt::WA_OpaquePaintEvent)) << "opaque images and no border";

    sMeterWidgetImages alpha{QImage(102, 10, QImage::Format_ARGB32), QImage(102, 10, QImage::Format_ARGB32)};
    auto translucent = std::make_unique<cMeterWidget>();
    translucent->resize(102, 10);
    translucent->Init(-10000, 0, cMeterWidget::eMeterStyleDefault, &alpha);
    EXPECT_FALSE(translucent->GetBar()->testAttribute(Qt::WA_OpaquePaintEvent));
    EXPECT_FALSE(translucent->testAttribute(Qt::WA_OpaquePaintEvent));
}

TEST_F(MeterWidgetTest, ADisplayStateFromTheNetworkThreadIsRebuiltOnTheGuiThread)
{
    auto meter = Meter(cMeterWidget::eMeterStyleGainReduction);
    mFactory->mCalls.clear();
    std::thread network([&] { meter->SetDisplayStateToggle(false); });
    network.join();
    EXPECT_TRUE(mFactory->mCalls.empty()) << "queued to the thread the meter lives on";
    QCoreApplication::processEvents();
    ASSERT_FALSE(mFactory->mCalls.empty());
    EXPECT_EQ(mFactory->mCalls.front().mStyle, "GREY_GR_METER");
    mFactory->mCalls.clear();
    meter->SetDisplayStateToggle(false);
    QCoreApplication::processEvents();
    EXPECT_TRUE(mFactory->mCalls.empty()) << "an unchanged state rebuilds nothing";
}

TEST_F(MeterWidgetTest, TheBarIsNamedAfterTheMeter)
{
    auto meter = Meter();
    meter->SetName("Input 1 Meter");
    EXPECT_EQ(meter->objectName(), "Input 1 Meter");
    EXPECT_EQ(meter->GetBar()->objectName(), "BasicMeterWidget:Input 1 Meter");
}

TEST_F(MeterWidgetTest, BallisticsFollowTheStyle)
{
    for (int style = 0; style <= 11; ++style) {
        cMeterWidget meter;
        if (style > 9)
            AllowError("Meter graphics NYI");
        meter.Init(-100, 0, cMeterWidget::eMeterStyle(style));
        EXPECT_EQ(meter.UseDisplayValueNoBallistics(), style == 0 || style == 8 || style > 9) << style;
    }
}

TEST_F(MeterWidgetTest, BadAlignmentsAndStylesAreLoggedAndFallBack)
{
    ExpectError("Meter graphics NYI");
    cMeterWidget unknown;
    unknown.resize(10, 102);
    unknown.Init(-12288, 0, cMeterWidget::eMeterStyle(10), nullptr, 4608);
    EXPECT_EQ(StylesOf("GetScaledMeter").back(), "METER_STYLE_DEFAULT Mono Min:**-7680** Max:**4608** INACTIVE_LINE_SCALE");
    EXPECT_TRUE(unknown.GetBar()->IsUpward());
    VerifyAndClearErrors();

    auto meter = Meter();
    meter->SetConnected(true);
    meter->NewMeterValueLog(-5000, -2000);
    ExpectError("Unhandled Alignment: 2");
    meter->SetAlignment(cBasicMeterWidget::eAlignment(2));
    ResizeNow(*meter, 10, 52); // bar 8 x 50: the length falls back to the height
    EXPECT_EQ(meter->GetBarLength(), 50);
    EXPECT_EQ(meter->GetBar()->GetLevelInPixels(), 25);
    const QImage image = PaintBar(*meter);
    EXPECT_EQ(LitRows(image), 25) << "painted vertical, upward, without a peak line";
    VerifyAndClearErrors();

    ExpectError("SetScale() on cMeterWidget before Setup()");
    cMeterWidget early;
    early.SetStereoChannel(cMeterWidget::eLeftChannel);
}

} // namespace
