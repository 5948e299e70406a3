// VU, histogram, peak-band meters, the stereo-ready container and the scale arithmetic.
#include "QtGUIComponents/Widgets/HistogramWidget.h"
#include "QtGUIComponents/Widgets/PeakBandMeterWidget.h"
#include "QtGUIComponents/Widgets/ScaleUtility.h"
#include "QtGUIComponents/Widgets/StereoReadyMeterContainer.h"
#include "QtGUIComponents/Widgets/VUMeterWidget.h"

#include "CountingFactories.h"
#include "ResizeNow.h"
#include "WidgetTestSupport.h"

namespace {

class OtherMetersTest : public cTraceTest
{
protected:
    cInstalledGraphicsFactory mFactory;
};

// Each entry is where its image begins.
TEST_F(OtherMetersTest, VUImageIsTheLastEntryNotAboveTheLevel)
{
    const GAIN table[] = {-1000, -500, 0, 500};
    cVUMeterLookup lookup(table, 3);
    sVUMeterImages images(4, &lookup, nullptr);
    cVUMeterWidget meter;
    meter.Init(&images, false, 0);
    meter.SetType(cVUMeterWidget::eVURawLevel);
    struct
    {
        GAIN level;
        int index;
    } cases[] = {{MINUS_INFINITY, 0}, {-1000, 0}, {-999, 0}, {-500, 1}, {-1, 1}, {0, 2}, {499, 2}, {500, 3}, {PLUS_INFINITY, 3}};
    for (const auto& c : cases) {
        meter.NewMeterValueLog(c.level, 0);
        EXPECT_EQ(meter.CurrentIndex(), c.index) << c.level;
        EXPECT_EQ(meter.ShownImageIndex(), 0) << "not connected shows image 0";
    }
    meter.SetConnected(true);
    EXPECT_EQ(meter.ShownImageIndex(), 3);

    // The offset type adds its offset to each level.
    cVUMeterWidget offset;
    offset.Init(&images, false, 600);
    offset.NewMeterValueLog(-1000, 0);
    EXPECT_EQ(offset.GetMeterLevelProperty(), -400);
    EXPECT_EQ(offset.CurrentIndex(), 1);
}

TEST_F(OtherMetersTest, VUImagesAreLoadedFromTheirFilesWhenFirstShown)
{
    QPixmap background(30, 20);
    background.fill(Qt::blue);
    const QString first = TempPath() + "/needle_1.png";
    ASSERT_TRUE(background.save(first));
    const GAIN table[] = {0, 100};
    cVUMeterLookup lookup(table, 1);
    QString names[] = {first, TempPath() + "/missing.png"};
    sVUMeterImages images(2, &lookup, names);
    EXPECT_TRUE(images.mImages[0].isNull());
    cVUMeterWidget meter;
    meter.Init(&images, true, 0);
    EXPECT_EQ(meter.size(), QSize(30, 20)) << "fixed to image 0, loaded for it";
    EXPECT_FALSE(images.mImages[0].isNull());
    const QImage painted = RenderWidget(meter);
    EXPECT_EQ(painted.pixelColor(5, 5), QColor(Qt::blue));
}

TEST_F(OtherMetersTest, VUImagesAreDrawnAndSavedForLaterLoading)
{
    QPixmap background(40, 30), needle(2, 12), overlay(40, 30);
    background.fill(Qt::white);
    needle.fill(Qt::black);
    overlay.fill(Qt::transparent);
    const GAIN table[] = {-100, 0, 100};
    cVUMeterLookup lookup(table, 2);
    // The needle stands upright at image 1, pivoting at its foot.
    sVUMeterImages images(3, &lookup, &background, &needle, &overlay, -45, 45, 45, 20, 30, 19, 18, 0,
                          QRect(0, 0, 40, 30));
    EXPECT_EQ(images.mImages[1].size(), QSize(40, 30));
    const QImage upright = images.mImages[1].toImage();
    EXPECT_EQ(upright.pixelColor(20, 22), QColor(Qt::black));
    EXPECT_NE(images.mImages[0].toImage().pixelColor(20, 22), QColor(Qt::black)) << "turned away at -45 degrees";

    AllowError("Saved: ");
    images.SaveAll(TempPath() + "/vu");
    QString names[] = {TempPath() + "/vu_1.png", TempPath() + "/vu_2.png", TempPath() + "/vu_3.png"};
    sVUMeterImages loaded(3, &lookup, names);
    EXPECT_EQ(loaded.Image(1).toImage().pixelColor(20, 22), QColor(Qt::black));
    ExpectError("Failed to save: ");
    images.SaveAll(TempPath() + "/no such folder/vu");
}

TEST_F(OtherMetersTest, HistogramKeepsTheNewestPointsAndLightsFromTheTop)
{
    cHistogramWidget histogram;
    histogram.resize(104, 44); // inner 100 x 40 inside the border of 2
    histogram.Init(-4000, 0, 500);
    const cInnerHistogramWidget* inner = histogram.GetInner();
    ASSERT_EQ(inner->size(), QSize(100, 40));
    EXPECT_DOUBLE_EQ(inner->GetXStep(), 0.2);
    EXPECT_EQ(mFactory->mCalls.back().mStyle, "HISTOGRAM: Min:**-4000** Max:**0** INACTIVE_NUMERICAL_SCALE");

    for (int i = 0; i < 600; ++i)
        histogram.NewMeterValueLog(GAIN(-i), 0);
    const auto& points = inner->GetPoints();
    ASSERT_EQ(points.Size(), 500u);
    EXPECT_DOUBLE_EQ(points.At(0), 40 - (4000 - 100) * 0.01) << "the oldest kept is the 101st level";
    EXPECT_DOUBLE_EQ(points.FromNewest(0), 40 - (4000 - 599) * 0.01);

    EXPECT_DOUBLE_EQ(histogram.PointOfLevel(0), 0.0) << "the maximum lights nothing";
    EXPECT_DOUBLE_EQ(histogram.PointOfLevel(MINUS_INFINITY), 40.0) << "minus infinity lights the whole height";
    EXPECT_DOUBLE_EQ(histogram.PointOfLevel(-2000), 20.0);

    // Painted: the newest column lit down to its point; a disconnected history shows its background.
    QPixmap off(100, 40), on(100, 40);
    off.fill(Qt::black);
    on.fill(Qt::green);
    RenderWidget(histogram);
    histogram.GetInner()->SetPixmaps(off, on);
    for (int i = 0; i < 500; ++i)
        histogram.NewMeterValueLog(-2000, 0);
    histogram.SetConnected(true);
    QImage image = RenderWidget(*histogram.GetInner());
    EXPECT_EQ(image.pixelColor(50, 10), QColor(Qt::green));
    EXPECT_EQ(image.pixelColor(50, 30), QColor(Qt::black));
    histogram.SetConnected(false);
    image = RenderWidget(*histogram.GetInner());
    EXPECT_EQ(image.pixelColor(50, 10), QColor(Qt::black));
}

TEST_F(OtherMetersTest, HistogramTakesAHistoryOldestFirst)
{
    cHistogramWidget histogram;
    histogram.resize(104, 44);
    histogram.Init(-4000, 0, 3);
    circular_buffer<short> history(4);
    for (short v : {-4000, -3000, -2000, -1000, 0})
        history.PushBack(v);
    histogram.SetHistory(&history);
    const auto& points = histogram.GetInner()->GetPoints();
    ASSERT_EQ(points.Size(), 3u) << "capacity 3 keeps the newest three of four";
    EXPECT_DOUBLE_EQ(points.At(0), 20.0);
    EXPECT_DOUBLE_EQ(points.At(2), 0.0);

    mFactory->mCalls.clear();
    histogram.EnabledChanged(false);
    EXPECT_EQ(mFactory->mCalls.front().mStyle, "GREY_HISTOGRAM");
}

TEST_F(OtherMetersTest, TheRingsNextSlotIsWherePushBackWrites)
{
    for (unsigned capacity : {1u, 2u, 5u}) {
        circular_buffer<short> ring(capacity);
        // Past two wraps, then again from a cleared ring.
        for (int round = 0; round < 2; ++round) {
            for (short v = 0; v < short(2 * capacity + 1); ++v) {
                const short* slot = ring.NextSlot();
                ring.PushBack(v);
                EXPECT_EQ(slot, &ring.FromNewest(0)) << "capacity " << capacity << ", value " << v;
            }
            ring.Clear();
        }
    }
    EXPECT_EQ(circular_buffer<short>(0).NextSlot(), nullptr);
}

TEST_F(OtherMetersTest, AHistoryOfNoLengthKeepsNothingAndStillPaints)
{
    cHistogramWidget empty;
    empty.resize(104, 44);
    empty.Init(-4000, 0, 0);
    empty.NewMeterValueLog(-1000, 0);
    EXPECT_EQ(empty.GetInner()->GetPoints().Size(), 0u);
    empty.SetConnected(true);
    EXPECT_FALSE(RenderWidget(*empty.GetInner()).isNull());
}

TEST_F(OtherMetersTest, PeakBandSwitchesBetweenItsTwoPairs)
{
    cPeakBandMeterWidget meter;
    meter.resize(11, 80);
    meter.Init(-6000, 0, cMeterWidget::eMeterStyleDefault);
    std::vector<QString> styles;
    for (const auto& call : mFactory->mCalls)
        styles.push_back(call.mStyle);
    EXPECT_EQ(styles, (std::vector<QString>{"PEAK_HOLD_METER", "PEAK_HOLD_METER Min:**-6000** Max:**0** ACTIVE",
                                            "PEAK_HOLD_METER Min:**-6000** Max:**0** INACTIVE",
                                            "PEAK_HOLD_PEAK_BAND_METER Min:**-6000** Max:**0** ACTIVE",
                                            "PEAK_HOLD_PEAK_BAND_METER Min:**-6000** Max:**0** INACTIVE"}));
    const QImage hold = meter.GetBar()->GetOnPixmap().toImage();
    meter.SetIsPeakBand(true);
    const QImage band = meter.GetBar()->GetOnPixmap().toImage();
    EXPECT_NE(hold.pixel(0, 0), band.pixel(0, 0));
    const size_t asked = mFactory->mCalls.size();
    meter.SetIsPeakBand(false);
    EXPECT_EQ(meter.GetBar()->GetOnPixmap().toImage().pixel(0, 0), hold.pixel(0, 0));
    EXPECT_EQ(mFactory->mCalls.size(), asked) << "switching asks the factory nothing";
}

TEST_F(OtherMetersTest, StereoContainerSplitsItsWidth)
{
    cStereoReadyMeterContainer container;
    container.resize(51, 100);
    container.Init(-12288, 0);
    EXPECT_TRUE(container.GetSecondMeter()->isHidden());
    EXPECT_EQ(container.GetFirstMeter()->geometry(), QRect(0, 0, 51, 100));
    EXPECT_EQ(container.GetFirstMeter()->GetStereoChannel(), cMeterWidget::eMonoChannel);
    EXPECT_EQ(container.GetSecondMeter()->GetStereoChannel(), cMeterWidget::eRightChannel);

    container.SetStereo(true);
    EXPECT_EQ(container.GetFirstMeter()->geometry(), QRect(0, 0, 26, 100));
    EXPECT_EQ(container.GetSecondMeter()->geometry(), QRect(25, 0, 26, 100)) << "sharing column 25";
    EXPECT_EQ(container.GetFirstMeter()->GetStereoChannel(), cMeterWidget::eLeftChannel);
    EXPECT_FALSE(container.GetSecondMeter()->isHidden());

    ResizeNow(container, 50, 100);
    EXPECT_EQ(container.GetFirstMeter()->geometry(), QRect(0, 0, 25, 100));
    EXPECT_EQ(container.GetSecondMeter()->geometry(), QRect(25, 0, 25, 100));

    mFactory->mCalls.clear();
    container.SetStereo(true);
    EXPECT_TRUE(mFactory->mCalls.empty()) << "stereo again changes nothing";

    container.SetStereo(false);
    EXPECT_EQ(container.GetFirstMeter()->geometry(), QRect(0, 0, 50, 100));
    EXPECT_TRUE(container.GetSecondMeter()->isHidden());
}

TEST_F(OtherMetersTest, ScaleArithmetic)
{
    EXPECT_EQ(cScaleUtility::GetHeightFromGain(0, -7680, 4608, 240), 150);
    EXPECT_EQ(cScaleUtility::GetHeightFromGain(-7680, -7680, 4608, 240), 0);
    EXPECT_EQ(cScaleUtility::GetHeightFromGain(100, 0.5f, 0), 50);
    EXPECT_EQ(cScaleUtility::ScaleHeight(5.0f, 2.0f, 10), 13);
    EXPECT_FLOAT_EQ(cScaleUtility::ScaleLevelFloat(200, 0.5f, 0, 100, 60.7f), 60.0f);
    EXPECT_FLOAT_EQ(cScaleUtility::ScaleLevelFloat(-1, 0.5f, 0, 100, 60.7f), 0.0f);
    EXPECT_FLOAT_EQ(cScaleUtility::ScaleLevelFloat(50, 0.5f, 10, 100, 60.7f), 20.0f);
}

} // namespace
