// The sonograms: raw RTA messages split into frames with their in-between
// means, the scrolling picture's colours, the short and long histories, the
// bars of the current frame, and the dual panel's marker and links.
#include "GraphicsFixture.h"
#include "KRX/KRXQtGUIComponents/DualSonogramWidget.h"
#include "KRX/KRXQtGUIComponents/ProjectUIUtility.h"
#include "KRX/KRXQtGUIComponents/SonogramMeteringNetObject.h"
#include "KRX/KRXQtGUIComponents/SonogramWidget.h"
#include "QtGUIComponents/Widgets/ColouredWidget.h"
#include "support/NetObjectFixture.h"

#include <QCoreApplication>
#include <QSignalSpy>

#include <cstdlib>
#include <memory>

namespace {

sSonogramData Frame(SWORD level)
{
    sSonogramData frame;
    for (SWORD& l : frame.mLevels)
        l = level;
    return frame;
}

class SonogramTest : public cNetObjectFixture
{
protected:
    void SetUp() override
    {
        cNetObjectFixture::SetUp();
        mGraphics.Use(1.0);
    }
    void TearDown() override
    {
        cNetObjectFixture::TearDown();
        mGraphics.TakeDown();
        cScreenScaling::ResetForTests();
    }
    cGraphicsScale mGraphics;
};

TEST_F(SonogramTest, RawMessagesSplitIntoFramesWithNeighbourMeans)
{
    auto* object = Own(std::make_unique<cSonogramMeteringNetObject>("Sonogram Metering NetObject"));
    cProbeNetObject* repeater = Probe("Metering Repeater", 20);
    object->CreateAssignment("Metering Repeater");
    LinkAll();
    EXPECT_EQ(repeater->GetNumberOfInformListItems(4096 + 19), 1);

    QList<sSonogramData> left, right;
    QObject::connect(object, &cSonogramMeteringNetObject::SonogramDataLeft, [&](sSonogramData d) { left.append(d); });
    QObject::connect(object, &cSonogramMeteringNetObject::SonogramDataRight, [&](sSonogramData d) { right.append(d); });
    std::vector<UBYTE> raw;
    for (int i = 0; i < 62; ++i) {
        SWORD level = SWORD(-100 * (i + 1));
        if (i == 3)
            level = -1;
        if (i == 4)
            level = 0;
        raw.push_back(UBYTE(UWORD(level) >> 8));
        raw.push_back(UBYTE(level & 0xFF));
    }
    Send(repeater, object, 4096, raw);
    ASSERT_EQ(left.size(), 1);
    ASSERT_EQ(right.size(), 1);
    EXPECT_EQ(left[0].mLevels[0], -100);
    EXPECT_EQ(left[0].mLevels[1], -150); // (-100 + -200) / 2
    EXPECT_EQ(left[0].mLevels[2], -200);
    EXPECT_EQ(left[0].mLevels[7], 0);    // (-1 + 0) / 2 toward zero
    EXPECT_EQ(left[0].mLevels[60], -3100);
    EXPECT_EQ(right[0].mLevels[0], -3200);
    EXPECT_EQ(right[0].mLevels[60], -6200);

    ExpectError("Message too short: \"Sonogram Metering NetObject\" Method: 4096");
    raw.resize(122);
    Send(repeater, object, 4096, raw);
    EXPECT_EQ(left.size(), 1);
}

TEST_F(SonogramTest, PictureColoursLevelsOnItsScale)
{
    cSonogramWidget sonogram(-12288, 0, 61, 10, 2, 5, 10, 50, nullptr);
    EXPECT_EQ(sonogram.GetColourForMeterGain(-32767), QColor(0, 0, 0));
    EXPECT_EQ(sonogram.GetColourForMeterGain(0), QColor(255, 0, 0));
    EXPECT_EQ(sonogram.GetColourForMeterGain(100), QColor(255, 0, 0));
    EXPECT_EQ(sonogram.GetColourForMeterGain(-6144), cProjectUIUtility::GetSonogramColour(0.5));
    // Silence paints black; two loud frames make the newest line, at the bottom, red.
    QImage picture = sonogram.GetPicture().toImage();
    EXPECT_EQ(picture.size(), QSize(61, 10));
    EXPECT_EQ(QColor(picture.pixel(30, 9)), QColor(0, 0, 0));
    sSonogramData loud = Frame(0);
    sonogram.SetFrameData(loud);
    sonogram.SetFrameData(loud);
    picture = sonogram.GetPicture().toImage();
    EXPECT_EQ(QColor(picture.pixel(30, 9)), QColor(255, 0, 0));
    EXPECT_EQ(QColor(picture.pixel(30, 8)), QColor(0, 0, 0));

    // A new scale without clearing recolours what is there: -6 dB on a -12..0 scale.
    sSonogramData half = Frame(-1536);
    sonogram.SetFrameData(half);
    sonogram.SetFrameData(half);
    sonogram.ResetData(-3072, 0, false);
    picture = sonogram.GetPicture().toImage();
    EXPECT_EQ(QColor(picture.pixel(30, 9)), cProjectUIUtility::GetSonogramColour(0.5));
    EXPECT_EQ(QColor(picture.pixel(30, 8)), QColor(255, 0, 0));
    // An empty range counts as one step.
    sonogram.ResetData(-100, -100, false);
    EXPECT_EQ(sonogram.GetColourForMeterGain(-100), QColor(0, 0, 0));
    EXPECT_EQ(sonogram.GetColourForMeterGain(-99), QColor(255, 0, 0));
}

TEST_F(SonogramTest, HistoriesSummariseTheirSpans)
{
    // The dual panel's settings: 600 frames, groups of 50, 5 short lines per long one.
    cSonogramWidget sonogram(-12288, 0, 366, 300, 2, 5, 10, 50, nullptr);
    QSignalSpy shortChanged(&sonogram, &cSonogramWidget::ShortHistoryChanged);
    QSignalSpy longChanged(&sonogram, &cSonogramWidget::LongHistoryChanged);
    for (int i = 0; i < 600; ++i) {
        // Each group of 50 frames peaks at -1000 once; the rest is quieter.
        sSonogramData frame = Frame(i % 50 == 7 ? -1000 : -5000);
        sonogram.SetFrameData(frame);
    }
    EXPECT_EQ(sonogram.GetShortHistoryLinesWritten(), 1);
    EXPECT_EQ(shortChanged.count(), 1);
    EXPECT_EQ(sonogram.GetShortHistoryLine(0)[0], -1000);
    EXPECT_EQ(sonogram.GetShortHistoryLine(0)[1], -1000);
    for (int i = 600; i < 3000; ++i) {
        sSonogramData frame = Frame(-2000);
        sonogram.SetFrameData(frame);
    }
    EXPECT_EQ(sonogram.GetShortHistoryLinesWritten(), 5);
    EXPECT_EQ(sonogram.GetLongHistoryLinesWritten(), 1);
    EXPECT_EQ(longChanged.count(), 1);
    // The mean of one -1000 line and four -2000 lines.
    EXPECT_EQ(sonogram.GetLongHistoryLine(0)[20], -1800);
    const QImage shortPicture = sonogram.GetShortHistory().toImage();
    EXPECT_EQ(shortPicture.size(), QSize(61, 5));
    EXPECT_EQ(QColor(shortPicture.pixel(0, 4)), sonogram.GetColourForMeterGain(-2000)) << "newest at the bottom";
    EXPECT_EQ(sonogram.GetLongHistory().toImage().size(), QSize(61, 10));
}

// Five frames in groups of two: the last group holds one frame only, and the
// short line is the mean of the three groups' peaks.
TEST_F(SonogramTest, APartGroupCountsItsOwnFramesOnly)
{
    cSonogramWidget sonogram(-12288, 0, 61, 5, 1, 2, 2, 2, nullptr);
    for (SWORD level : {SWORD(-1000), SWORD(-3000), SWORD(-3000), SWORD(-4000), SWORD(-2000)}) {
        sSonogramData frame = Frame(level);
        sonogram.SetFrameData(frame);
    }
    ASSERT_EQ(sonogram.GetShortHistoryLinesWritten(), 1);
    EXPECT_EQ(sonogram.GetShortHistoryLine(0)[0], -2000);
}

// A new scale that clears starts the histories and the picture afresh.
TEST_F(SonogramTest, AClearingRescaleForgetsWhatWasShown)
{
    // One short line of four frames and one frame towards the next.
    cSonogramWidget sonogram(-12288, 0, 61, 4, 1, 2, 2, 2, nullptr);
    for (int i = 0; i < 5; ++i) {
        sSonogramData frame = Frame(0);
        sonogram.SetFrameData(frame);
    }
    ASSERT_EQ(sonogram.GetShortHistoryLine(0)[0], 0);
    sonogram.ResetData(-24576, 0, true);
    EXPECT_EQ(sonogram.GetShortHistoryLine(0)[0], sSonogramData::kSilence);
    const QImage picture = sonogram.GetPicture().toImage();
    EXPECT_EQ(QColor(picture.pixel(0, 3)), sonogram.GetColourForMeterGain(sSonogramData::kSilence));
    // Three frames are not yet a short line on the new scale.
    for (int i = 0; i < 3; ++i) {
        sSonogramData frame = Frame(-1000);
        sonogram.SetFrameData(frame);
    }
    EXPECT_EQ(sonogram.GetShortHistoryLine(0)[0], sSonogramData::kSilence);
}

TEST_F(SonogramTest, BarsRiseToTheirLevel)
{
    cSonogramRTAWidget bars(-12288, 0, 61, 100, nullptr);
    sSonogramData frame = Frame(-32767);
    frame.mLevels[10] = -6144; // half way
    frame.mLevels[20] = 5000;  // above the top
    bars.SetFrameData(frame);
    const QImage image = bars.grab().toImage();
    const QImage bright = bars.GetSonogramMeterHeatMap(false).toImage();
    EXPECT_EQ(QColor(image.pixel(10, 75)), QColor(bright.pixel(0, 75)));
    EXPECT_NE(QColor(image.pixel(10, 25)), QColor(bright.pixel(0, 25))) << "dim above the bar";
    EXPECT_EQ(QColor(image.pixel(20, 1)), QColor(bright.pixel(0, 1)));
    EXPECT_NE(QColor(image.pixel(0, 99)), QColor(bright.pixel(0, 99))) << "silence: no bar";
}

TEST_F(SonogramTest, DualPanelLinksItsMeteringAndPlacesTheMarker)
{
    cProbeNetObject* repeater = Probe("Metering Repeater", 20);
    auto* panel = Own(std::make_unique<cDualSonogramWidget>(-12288, 0, nullptr));
    LinkAll();
    EXPECT_EQ(repeater->GetNumberOfInformListItems(4096 + 19), 1);
    EXPECT_EQ(panel->size(), QSize(770, 466));
    EXPECT_EQ(panel->GetSonogram(false)->geometry(), QRect(400, 32, 366, 300));
    EXPECT_EQ(panel->GetBars(true)->geometry(), QRect(4, 362, 366, 100));

    cColouredWidget* marker = panel->GetReferenceMarker();
    EXPECT_EQ(marker->geometry(), QRect(372, 400, 26, 1));
    EXPECT_FALSE(marker->isHidden());
    const struct {
        short minimum, maximum;
        bool shown;
    } ranges[] = {{-6000, -5000, false}, {-12288, 0, true}, {-100, -100, false}, {-4608, 0, true}};
    for (const auto& r : ranges) {
        panel->ResetData(r.minimum, r.maximum, true);
        EXPECT_EQ(!marker->isHidden(), r.shown) << r.minimum << ".." << r.maximum;
    }

    // A raw message reaches both halves through the queued signals.
    std::vector<UBYTE> raw(124, 0);
    Send(repeater, panel->GetMeteringObject(), 4096, raw);
    QCoreApplication::processEvents();
    EXPECT_EQ(panel->GetSonogram(true)->GetPendingFrames(), 600) << "all pending after the reset";
    const QImage picture = panel->GetSonogram(true)->GetPicture().toImage();
    EXPECT_EQ(QColor(picture.pixel(30, 299)), QColor(0, 0, 0)) << "one frame of two: no new line yet";
    Send(repeater, panel->GetMeteringObject(), 4096, raw);
    QCoreApplication::processEvents();
    EXPECT_EQ(QColor(panel->GetSonogram(false)->GetPicture().toImage().pixel(30, 299)), QColor(255, 0, 0));
}

// The message's first 31 levels are the left side's, the next 31 the
// right's: each half of the panel draws its own side, bars and histories, and
// a rescale reaches both halves.
TEST_F(SonogramTest, EachHalfOfThePanelDrawsItsOwnSide)
{
    cProbeNetObject* repeater = Probe("Metering Repeater", 20);
    auto* panel = Own(std::make_unique<cDualSonogramWidget>(-12288, 0, nullptr));
    LinkAll();
    std::vector<UBYTE> raw(124, 0);
    for (int word = 0; word < 31; ++word) {
        raw[size_t(2 * word)] = 0x80; // silence, -32767
        raw[size_t(2 * word + 1)] = 0x01;
    }
    // Enough frames for one short history line.
    for (int i = 0; i < 600; ++i) {
        Send(repeater, panel->GetMeteringObject(), 4096, raw);
        QCoreApplication::processEvents();
    }
    const QImage leftBars = panel->GetBars(true)->grab().toImage();
    const QImage rightBars = panel->GetBars(false)->grab().toImage();
    const QImage bright = panel->GetBars(false)->GetSonogramMeterHeatMap(false).toImage();
    EXPECT_EQ(QColor(rightBars.pixel(30, 1)), QColor(bright.pixel(0, 1))) << "a full right bar";
    EXPECT_NE(QColor(leftBars.pixel(30, 99)), QColor(bright.pixel(0, 99))) << "no left bar";
    // The newest short line is the strip's bottom row, drawn stretched: its
    // colours within a step or two of the line's.
    const QImage drawn = panel->grab().toImage();
    cSonogramWidget* right = panel->GetSonogram(false);
    const auto near = [](QColor a, QColor b) {
        return std::abs(a.red() - b.red()) <= 2 && std::abs(a.green() - b.green()) <= 2 &&
               std::abs(a.blue() - b.blue()) <= 2;
    };
    EXPECT_TRUE(near(drawn.pixel(396 + 4 + 30, 24), right->GetColourForMeterGain(0))) << "right short history";
    EXPECT_TRUE(near(drawn.pixel(4 + 30, 24), right->GetColourForMeterGain(sSonogramData::kSilence)))
        << "left short history";

    panel->ResetData(-24576, 0, true);
    EXPECT_EQ(right->GetPendingFrames(), 600);
    EXPECT_EQ(right->GetShortHistoryLine(0)[30], sSonogramData::kSilence);
}

} // namespace
