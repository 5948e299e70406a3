// The QML compressor back end: rows per column against the closed form, the
// knee's drag point, the make-up row, signals on every write, and its limits.
#include "KRX/KRXQtGUIComponents/qml/KRXCompQmlBackEnd.h"
#include "support/QZTestFixture.h"

#include <QSignalSpy>

#include <cmath>

namespace {

class KRXCompQmlBackEndTest : public cTraceTest
{
protected:
    cKRXCompQmlBackEnd mBackEnd;
};

TEST_F(KRXCompQmlBackEndTest, LimitsAndWindowAsTheDriversAndScaleUseThem)
{
    const struct {
        const char* property;
        int value;
    } limits[] = {{"numberOfRatios", 40},          {"minThresholdOffsetDB", 0x5200}, {"maxThresholdOffsetDB", 0x9200},
                  {"minMakeupGainOffsetDB", 0x6E00}, {"maxMakeupGainOffsetDB", 0x9200}, {"minDB", -92},
                  {"maxDB", 0}};
    for (const auto& l : limits)
        EXPECT_EQ(mBackEnd.property(l.property).toInt(), l.value) << l.property;
}

TEST_F(KRXCompQmlBackEndTest, RowsFollowTheCurveAndTheKneeGivesTheDragPoint)
{
    QSignalSpy rows(&mBackEnd, &cKRXCompQmlBackEnd::yPixelCoordsChanged);
    QSignalSpy point(&mBackEnd, &cKRXCompQmlBackEnd::thresholdDragPointChanged);
    mBackEnd.setHeightInPixels(92); // one row per dB
    mBackEnd.setThreshold(-2);      // knee at -20 dB input
    mBackEnd.setRatio(24);          // 4:1
    mBackEnd.setWidthInPixels(92);  // one column per dB
    const QList<qreal> ys = mBackEnd.getYPixelCoords();
    ASSERT_EQ(ys.size(), 92);
    for (int i = 0; i < 92; i += 5) {
        const double in = -92.0 + i;
        const double out = in <= -20 ? in : -20 + (in + 20) / 4;
        EXPECT_NEAR(ys[i], -out, 0.01) << i;
    }
    // Compression begins at column 72, the -20 dB input.
    EXPECT_NEAR(mBackEnd.getThresholdDragPoint().x(), 71.5, 1e-9);
    EXPECT_NEAR(mBackEnd.getThresholdDragPoint().y(), 20.0, 0.01);
    EXPECT_EQ(rows.count(), 4) << "the height, the threshold, the ratio and the width each recalculate";
    EXPECT_EQ(point.count(), 1) << "while the width was 0 there was no curve to place it on";

    // Writes signal every time, equal or not; the QML recalculates on them.
    QSignalSpy threshold(&mBackEnd, &cKRXCompQmlBackEnd::thresholdChanged);
    mBackEnd.setThreshold(-2);
    mBackEnd.setThreshold(-2);
    EXPECT_EQ(threshold.count(), 2);

    // The make-up gain moves only its own row offset, upwards for a gain.
    mBackEnd.setMakeUpGain(6);
    EXPECT_EQ(mBackEnd.getYPixelMakeupGain(), -6);
    EXPECT_EQ(mBackEnd.getYPixelCoords(), ys);

    // Width 0: an empty list, the drag point kept.
    mBackEnd.setWidthInPixels(0);
    EXPECT_TRUE(mBackEnd.getYPixelCoords().isEmpty());
    EXPECT_NEAR(mBackEnd.getThresholdDragPoint().x(), 71.5, 1e-9);
}

TEST_F(KRXCompQmlBackEndTest, TypesAndRatiosOutOfRangeAreRefusedOrClamped)
{
    mBackEnd.setType(3);
    ExpectError("KRXCompQmlBackEnd: compressor type 7 out of range");
    mBackEnd.setType(7);
    EXPECT_EQ(mBackEnd.getType(), 3);
    ExpectError("KRXCompQmlBackEnd: ratio index 41 out of range");
    mBackEnd.setRatio(41);
    EXPECT_EQ(mBackEnd.getRatio(), 40);
    // 16T index 40 is -1: above the knee the output falls a dB per dB.
    mBackEnd.setHeightInPixels(92);
    mBackEnd.setThreshold(-2);
    mBackEnd.setWidthInPixels(92);
    const QList<qreal> ys = mBackEnd.getYPixelCoords();
    EXPECT_NEAR(ys[82], 30.0, 0.01) << "input -10 dB, output -30 dB";
}

} // namespace
