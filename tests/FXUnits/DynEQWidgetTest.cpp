// The dynamic EQ graph: band responses computed from the band values (shelves,
// bell, static gain from threshold, ratio and mode), the scale of a 272-pixel
// graph, the handles' drag limits and picking, the meter feed's start-up and
// decimation, the grey of bypass, and refused band numbers.
#include "KRX/KRXCommon/TouchScreen/FXUnits/DynEQGraphData.h"
#include "KRX/KRXCommon/TouchScreen/FXUnits/DynEQWidget.h"

#include "KRXQtGUIComponents/GraphicsFixture.h"
#include "KTS-Standards/ValueEncodings.h"
#include "QZNet/Core/QZNetMessage.h"
#include "support/NetObjectFixture.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTest>

#include <cmath>
#include <memory>
#include <utility>
#include <vector>

namespace {

// Takes the graph's drag reports in order. It never hands a frequency back to the graph, so a
// handle does not follow a drag through this driver.
class cDragRecorder : public iDynEQFreqDriver
{
public:
    void FrequencyDraged(int band, UWORD frequency) override { mDrags.emplace_back(band, frequency); }
    std::vector<std::pair<int, UWORD>> mDrags;
};

// Shows a real graph at a fixed size, since the tests send it mouse events and read pixels from
// its picture. The setters change band values, Paint() makes the graph work out curves and handle
// places from them, and only then are those compared.
class DynEQWidgetTest : public cNetObjectFixture
{
protected:
    void SetUp() override
    {
        cNetObjectFixture::SetUp();
        // The scale is fixed before the graph is made, because the tests' rows and columns are
        // pixel numbers at factor 1.
        mGraphics.Use(1.0);
        const sGraphStyleData style = cDynEQGraphData::Style();
        mGraph = std::make_unique<cDynEQWidget>(&mDriver, "Test DynEQ 1 Meter Netobject",
                                                cDynEQWidget::DYN_EQ_MODE_NORMAL, &style, &cDynEQGraphData::Lines());
        mGraph->resize(581, 272);
        mGraph->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(mGraph.get()));
        // Some tests read the scale and the handles without painting first, so one full paint is
        // done here.
        Paint();
    }
    void DestroyObjects() override
    {
        // The graph goes before the base fixture takes down its own objects, as the graph owns a
        // meter net object.
        mGraph.reset();
        cNetObjectFixture::DestroyObjects();
    }
    void TearDown() override
    {
        cNetObjectFixture::TearDown();
        mGraphics.TakeDown();
        // The scaling is static state, so a factor left behind would reach the tests that run
        // next.
        cScreenScaling::ResetForTests();
    }
    // Grabbing paints the widget at once, so changed values are drawn without waiting for the
    // event loop.
    QImage Paint() { return mGraph->grab().toImage(); }
    double GainAt(const std::vector<double>& curve, int column) const
    {
        // Turns a curve's row back into dB. Rows count downwards from the highest gain at row 0,
        // so at 8.5 pixels a dB a point at row 34 lies 4 dB below the top.
        return cDynEQWidget::kHighestGain - curve[size_t(column)] / mGraph->GetPixelsPerDB();
    }
    int ColumnOf(UWORD code) const { return int(mGraph->GetGraphPosFromFreq(code)); }
    // A static gain of +12 dB: 12 dB above a -24 dBFS threshold at half ratio.
    void StaticGain12(int band)
    {
        mGraph->SetAboveBelow(band, true);
        mGraph->SetThreshdBFS(band, -24.0);
        mGraph->SetRatioG(band, 0.5);
    }
    // Hands the band's meter message straight to the net object, as if it had arrived from the
    // network. The method number 256 + band picks the band, and the value is signed, in 1/256 dB.
    // The repeat count lets a test step through the start-up and the decimation exactly.
    void Meter(int band, SWORD value, int times = 1)
    {
        cQZNetMessage message(2);
        message.mMethod = UWORD(256 + band);
        message.SetDataBufferSWORD(value, 0);
        for (int i = 0; i < times; ++i)
            mGraph->GetMeterObject()->EntrypointMessage(message);
    }
    void Mouse(QEvent::Type type, QPoint at, Qt::MouseButtons held)
    {
        // By Qt's convention a move names no button of its own and shows the pressed ones in the
        // held state, while a release names the button but no longer holds it.
        QMouseEvent event(type, at, type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, held,
                          Qt::NoModifier);
        QApplication::sendEvent(mGraph.get(), &event);
    }

    // The graph keeps a pointer to the driver, so the driver is declared before it and outlives
    // it.
    cGraphicsScale mGraphics;
    cDragRecorder mDriver;
    std::unique_ptr<cDynEQWidget> mGraph;
};

TEST_F(DynEQWidgetTest, AGraph272PixelsHighHas8Point5PixelsPerDBAndItsZeroAtRow136)
{
    // 272 rows at 8.5 pixels a dB span 32 dB, with zero halfway down at row 136.
    EXPECT_DOUBLE_EQ(mGraph->GetPixelsPerDB(), 8.5);
    EXPECT_DOUBLE_EQ(mGraph->GetZeroDBPosition(), 136.0);
    EXPECT_EQ(mGraph->GetLowestCode(), 10699);
    EXPECT_EQ(mGraph->GetHighestCode(), 56621);
    EXPECT_FALSE(mGraph->IsScaleDirty());
    EXPECT_GT(mGraph->GetLabelColumnWidth(), 3) << "the widest gain legend and its gap";
    ASSERT_EQ(mGraph->GetColumnOmega().size(), 581u);
    // The columns hold angular frequencies, so the left edge at 20 Hz is about 125.7 radians a
    // second.
    EXPECT_NEAR(mGraph->GetColumnOmega()[0], 2 * 3.141592654 * 20, 0.05);
    // The grid: a decade line at 1 kHz in its brighter colour.
    const QImage scale = mGraph->GetScalePixmap().toImage();
    EXPECT_EQ(scale.pixelColor(int(mGraph->GetGraphPosFromFreq(36707)), 20), QColor(0, 160, 80));
    EXPECT_EQ(scale.pixelColor(int(mGraph->GetGraphPosFromFreq(33310)), 20), QColor(0, 112, 0));
}

TEST_F(DynEQWidgetTest, BandResponsesFollowTypeFrequencyAndStaticGain)
{
    // A shelf at its own frequency is not at half its dB: the mean of the power ratios of 12 dB
    // and 0 dB is (15.85 + 1) / 2 = 8.42, about 9.3 dB. The bell has its full gain there and none
    // at the edges.
    struct sCase {
        const char* what;
        cDynEQBand::eDynEQBandType type;
        int q;
        double left, centre, right;
    } const cases[] = {
        {"low shelf", cDynEQBand::DYN_EQ_LOW_SHELF, 256, 12.0, 9.29, 0.0},
        {"high shelf", cDynEQBand::DYN_EQ_HIGH_SHELF, 256, 0.0, 9.29, 12.0},
        {"bell", cDynEQBand::DYN_EQ_BELL, 1116, 0.0, 12.0, 0.0},
    };
    const int centre = ColumnOf(36707);
    for (const sCase& c : cases) {
        mGraph->SetEQTypeAndQ(1, c.type, c.q);
        mGraph->SetFreq(1, 36707);
        StaticGain12(1);
        Paint();
        const cDynEQBand* band = mGraph->GetBand(1);
        EXPECT_NEAR(band->mStaticGain, 12.0, 1e-9) << c.what;
        EXPECT_NEAR(GainAt(band->mStaticCurve, 0), c.left, 0.2) << c.what;
        EXPECT_NEAR(GainAt(band->mStaticCurve, centre), c.centre, 0.2) << c.what;
        EXPECT_NEAR(GainAt(band->mStaticCurve, 580), c.right, 0.2) << c.what;
        // The handle sits at the band's frequency and static gain.
        EXPECT_DOUBLE_EQ(band->mDragY, mGraph->GetGraphPosFromGain(12.0)) << c.what;
        // With a ratio of 0 the static gain is 0 whatever the threshold, so each shape must
        // collapse to a flat line. Column 580 is the last of the 581.
        mGraph->SetRatioG(1, 0.0);
        Paint();
        for (int column : {0, centre, 580})
            EXPECT_NEAR(GainAt(band->mStaticCurve, column), 0.0, 1e-9) << c.what << " flat at RatioG 0";
    }
}

TEST_F(DynEQWidgetTest, TheStaticGainComesFromThresholdRatioAndModeWithinFifteenDB)
{
    // Above the threshold the gain is the distance from the threshold up to 0 dBFS times the
    // ratio: 20 x 0.5 = 10, and 20 x -0.96 = -19.2, held at -15. Below it, the distance down to
    // -80 dBFS counts: 60 x 0.5 = 30, held at 15, and 10 x -0.5 = -5.
    struct sCase {
        bool above;
        double threshold, ratioG, gain;
    } const cases[] = {
        {true, -20.0, 0.5, 10.0}, {false, -20.0, 0.5, 15.0}, {true, -20.0, -0.96, -15.0}, {false, -70.0, -0.5, -5.0},
    };
    for (const sCase& c : cases) {
        mGraph->SetAboveBelow(2, c.above);
        mGraph->SetThreshdBFS(2, c.threshold);
        mGraph->SetRatioG(2, c.ratioG);
        Paint();
        EXPECT_DOUBLE_EQ(mGraph->GetBand(2)->mStaticGain, c.gain) << c.above << " " << c.threshold;
    }
    // The threshold alone moves it: 10 dB further below -80 dBFS at -0.5.
    mGraph->SetThreshdBFS(2, -60.0);
    Paint();
    EXPECT_DOUBLE_EQ(mGraph->GetBand(2)->mStaticGain, -10.0);
    EXPECT_DOUBLE_EQ(mGraph->GetBand(2)->mDragY, mGraph->GetGraphPosFromGain(-10.0));
}

TEST_F(DynEQWidgetTest, DraggingAHandleStopsAtTheBandsFrequencyRange)
{
    mGraph->SetFreq(3, 36707);
    Paint();
    const cDynEQBand* band = mGraph->GetBand(3);
    const QPoint handle(int(band->mDragX), int(band->mDragY));
    Mouse(QEvent::MouseButtonPress, handle, Qt::LeftButton);
    ASSERT_EQ(mGraph->GetSelectedBand(), band);
    // The first two moves go far past both edges and must report the ends of the band's range,
    // 55921 and 15307, rather than the codes at the graph's edges. The first also goes 40 rows
    // down, which must not change the handle's row. The third comes back inside the range.
    Mouse(QEvent::MouseMove, handle + QPoint(1000, 40), Qt::LeftButton);
    Mouse(QEvent::MouseMove, handle - QPoint(1000, 0), Qt::LeftButton);
    Mouse(QEvent::MouseMove, handle + QPoint(10, 0), Qt::LeftButton);
    Mouse(QEvent::MouseButtonRelease, handle, Qt::NoButton);
    EXPECT_EQ(mGraph->GetSelectedBand(), nullptr);
    ASSERT_EQ(mDriver.mDrags.size(), 3u);
    EXPECT_EQ(mDriver.mDrags[0], std::make_pair(3, UWORD(55921)));
    EXPECT_EQ(mDriver.mDrags[1], std::make_pair(3, UWORD(15307)));
    EXPECT_EQ(mDriver.mDrags[2].first, 3);
    EXPECT_GT(mDriver.mDrags[2].second, 36707);
    // The comparison is exact although the handle was cut to whole pixels, so it needs a handle on
    // a whole row, as the zero line at 136 is.
    EXPECT_DOUBLE_EQ(band->mDragY, handle.y()) << "only the frequency is dragged";

    // A move without a selection reports nothing.
    Mouse(QEvent::MouseMove, handle, Qt::LeftButton);
    EXPECT_EQ(mDriver.mDrags.size(), 3u);
}

TEST_F(DynEQWidgetTest, AFrequencyFromTheUnitMovesTheBandsHandleWhereATouchFindsIt)
{
    const double before = mGraph->GetBand(2)->mDragX;
    mGraph->SetFreq(2, 45000);
    Paint();
    const cDynEQBand* band = mGraph->GetBand(2);
    EXPECT_DOUBLE_EQ(band->mDragX, mGraph->GetGraphPosFromFreq(45000));
    // A touch reaches 6 + 31 = 37 pixels from a handle's middle, so a shift of more than 40 proves
    // that the press below finds the new place and not the old one.
    ASSERT_GT(std::abs(band->mDragX - before), 40.0);
    Mouse(QEvent::MouseButtonPress, QPoint(int(band->mDragX), int(band->mDragY)), Qt::LeftButton);
    EXPECT_EQ(mGraph->GetSelectedBand(), band);
}

TEST_F(DynEQWidgetTest, ABandSwitchedInOrOutAndBypassAskForARepaint)
{
    int requests = mGraph->GetRepaintRequests();
    mGraph->SetEQBandIn(1, true);
    // The increment inside the check raises the expected count by one for each real change, so a
    // second request for the same change fails as well.
    EXPECT_EQ(mGraph->GetRepaintRequests(), ++requests) << "band in";
    mGraph->SetEQBandIn(1, true);
    EXPECT_EQ(mGraph->GetRepaintRequests(), requests) << "unchanged";
    mGraph->SetEQBandIn(1, false);
    EXPECT_EQ(mGraph->GetRepaintRequests(), ++requests) << "band out";
    mGraph->SetBypass(true);
    EXPECT_EQ(mGraph->GetRepaintRequests(), ++requests) << "bypass";
    mGraph->SetBypass(false);
    EXPECT_EQ(mGraph->GetRepaintRequests(), ++requests) << "bypass off";
}

TEST_F(DynEQWidgetTest, OnATieTheHigherBandIsPickedAndAFarTouchDeselects)
{
    // With one frequency for the four bands their handles lie on the same spot, so a touch is
    // equally near to each of them.
    for (int b = 0; b < 4; ++b)
        mGraph->SetFreq(b, 36707);
    Paint();
    const cDynEQBand* band = mGraph->GetBand(0);
    const QPoint handle(int(band->mDragX), int(band->mDragY));
    Mouse(QEvent::MouseButtonPress, handle, Qt::LeftButton);
    EXPECT_EQ(mGraph->GetSelectedBand(), mGraph->GetBand(3));
    // 38 rows from the middle is 32 beyond the box's edge, the first distance that misses. A press
    // that misses also has to clear the selection made just before.
    Mouse(QEvent::MouseButtonPress, handle + QPoint(0, 6 + 32), Qt::LeftButton);
    EXPECT_EQ(mGraph->GetSelectedBand(), nullptr);
    // Within 32 pixels of the handle's 12-pixel box still picks it.
    Mouse(QEvent::MouseButtonPress, handle + QPoint(0, 6 + 31), Qt::LeftButton);
    EXPECT_EQ(mGraph->GetSelectedBand(), mGraph->GetBand(3));
}

TEST_F(DynEQWidgetTest, TheFirst400MeterMessagesLeaveTheFillsFlatAndUnchangedValuesRepaintNothing)
{
    mGraph->SetEQTypeAndQ(0, cDynEQBand::DYN_EQ_BELL, 1116);
    Paint();
    const int before = mGraph->GetRepaintRequests();
    // +6 dB in the band's meter, which carries the gain minus 18 dB.
    Meter(0, SWORD(6 * 256 - 4608), 399);
    EXPECT_EQ(mGraph->GetMeterObject()->GetMeterValue(0), 0);
    EXPECT_EQ(mGraph->GetRepaintRequests(), before);
    // This is message 400. The message carries 6 x 256 - 4608 = -3072, and the net object adds the
    // 18 dB back, which gives 1536.
    Meter(0, SWORD(6 * 256 - 4608));
    EXPECT_EQ(mGraph->GetMeterObject()->GetMeterValue(0), 6 * 256) << "the countdown ended with the 400th";
    EXPECT_EQ(mGraph->GetRepaintRequests(), before) << "the last period of the countdown asks for nothing";
    // Four messages make one decimation period, at whose end a changed value asks for a single
    // repaint.
    Meter(0, SWORD(6 * 256 - 4608), 4);
    EXPECT_EQ(mGraph->GetRepaintRequests(), before + 1) << "the change, kept from the start-up";
    Paint();
    EXPECT_NEAR(GainAt(mGraph->GetBand(0)->mDynamicCurve, ColumnOf(36707)), 6.0, 0.2);
    Meter(0, SWORD(6 * 256 - 4608), 8);
    EXPECT_EQ(mGraph->GetRepaintRequests(), before + 1) << "nothing changed";
    // Beyond +15 dB the fill is drawn at +15 dB.
    Meter(0, SWORD(20 * 256 - 4608), 4);
    EXPECT_EQ(mGraph->GetRepaintRequests(), before + 2);
    Paint();
    EXPECT_NEAR(GainAt(mGraph->GetBand(0)->mDynamicCurve, ColumnOf(36707)), 15.0, 0.3);

    ExpectError("cDynEQMeterNetObject");
    // The method number is that of band 0, so the one thing wrong with this message is that it has
    // no bytes to read a value from. It has to be logged.
    cQZNetMessage empty(0);
    empty.mMethod = 256;
    mGraph->GetMeterObject()->EntrypointMessage(empty);
    VerifyAndClearErrors();
}

TEST_F(DynEQWidgetTest, BandsInAreColouredAndBypassDrawsEveryBandGrey)
{
    mGraph->SetEQTypeAndQ(0, cDynEQBand::DYN_EQ_BELL, 1116);
    mGraph->SetFreq(0, 36707);
    mGraph->SetEQBandIn(0, true);
    // 400 messages use up the start-up and 4 more complete a period, so the fill stands at 12 dB.
    Meter(0, SWORD(12 * 256 - 4608), 404);
    // Three columns aside keeps clear of the grid line at 1 kHz, and 4 dB lies between the zero
    // line and the 12 dB peak, so the point is inside the fill.
    const QPoint inside(ColumnOf(36707) + 3, int(mGraph->GetGraphPosFromGain(4.0)));
    const QImage in = Paint();
    EXPECT_EQ(in.pixelColor(inside), QColor(150, 0, 150)) << "magenta at alpha 150 over black";
    mGraph->SetBypass(true);
    const QImage bypassed = Paint();
    // Over black, 140 x 120 / 255 is 65.9, which rounds to 66.
    EXPECT_EQ(bypassed.pixelColor(inside), QColor(66, 66, 66)) << "(140, 140, 140, 120) over black";
    mGraph->SetBypass(false);
    mGraph->SetEQBandIn(0, false);
    EXPECT_EQ(Paint().pixelColor(inside), QColor(66, 66, 66)) << "a band that is out";
}

TEST_F(DynEQWidgetTest, BandNumbersOutsideTheFourAreRefusedAndLogged)
{
    // The messages are announced before the calls that log them. The numbers cover the first one
    // past the end, 4, and one below the start, -1. Unlike a wrong band, a frequency out of range
    // is not refused below but moved to the range's end.
    ExpectError("Band out of range! AboveBelow Band: 4");
    ExpectError("Band out of range! RatioG Band: -1");
    ExpectError("Band out of range! ThreshdBFS Band: 7");
    ExpectError("Band out of range! Band: 4");
    ExpectError("Band out of range! Band: 5");
    mGraph->SetAboveBelow(4, true);
    mGraph->SetRatioG(-1, 0.5);
    mGraph->SetThreshdBFS(7, -10);
    mGraph->SetFreq(4, 20000);
    mGraph->SetEQTypeAndQ(5, cDynEQBand::DYN_EQ_LOW_SHELF, 256);
    VerifyAndClearErrors();
    // A code below the band's range stores its lowest frequency.
    mGraph->SetFreq(1, 100);
    EXPECT_EQ(mGraph->GetBand(1)->mFrequency, cDynEQWidget::kBandLowFreq);
}

} // namespace
