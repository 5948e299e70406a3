// The graphic EQ response graph: biquads evaluated against closed forms and
// summed, coefficients and redraws through the GEQ driver, RTA bars from the
// RTA driver (the unshown bands ignored, levels clamped, the peak in red),
// and the sampled pixels of its scale and curve.
#include "GraphicsFixture.h"
#include "KRX/KRXQtGUIComponents/GraphicEQFreqResponseGraph.h"
#include "QZNet/Core/QZNetMethods.h"
#include "support/NetObjectFixture.h"

#include <QCoreApplication>
#include <QTest>

#include <cmath>
#include <complex>
#include <memory>

namespace {

std::vector<UBYTE> Long(SLONG v)
{
    const ULONG u = ULONG(v);
    return {UBYTE(u >> 24), UBYTE(u >> 16), UBYTE(u >> 8), UBYTE(u)};
}

class GraphicEQFreqResponseGraphTest : public cNetObjectFixture
{
protected:
    void SetUp() override
    {
        cNetObjectFixture::SetUp();
        mGraphics.Use(1.0);
        mGraph = std::make_unique<cGraphicEQFreqResponseGraph>(nullptr);
        mGraph->resize(800, 270); // 5 pixels per dB
        mGraph->Init("Processing", 28);
        mGraph->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(mGraph.get()));
        mSender = Probe("GEQ Response Sender");
    }
    void DestroyObjects() override
    {
        mGraph.reset();
        cNetObjectFixture::DestroyObjects();
    }
    void TearDown() override
    {
        cNetObjectFixture::TearDown();
        mGraphics.TakeDown();
        cScreenScaling::ResetForTests();
    }
    double FrequencyOf(int column) const { return 22.5 * std::pow(10.0, column * 3.0 / 799); }
    void ToRTA(UWORD parameter, const std::vector<UBYTE>& data)
    {
        Send(mSender, mGraph->cRTAWidgetBase::GetDriver(), UWORD(PARAMETER_BASE + parameter), data);
    }
    void ToGEQ(UWORD parameter, const std::vector<UBYTE>& data)
    {
        Send(mSender, mGraph->cGraphicEQWidgetBase::GetDriver(), UWORD(PARAMETER_BASE + parameter), data);
    }
    QImage Grab() { return mGraph->grab().toImage(); }

    cGraphicsScale mGraphics;
    std::unique_ptr<cGraphicEQFreqResponseGraph> mGraph;
    cProbeNetObject* mSender = nullptr;
};

TEST_F(GraphicEQFreqResponseGraphTest, DriversAreNamedAfterTheGraph)
{
    EXPECT_EQ(mGraph->objectName(), "Processing GEQ Freq Response Graph");
    EXPECT_STREQ(mGraph->cRTAWidgetBase::GetDriver()->GetObjectName(), "Processing RTA Widget Driver");
    EXPECT_EQ(mGraph->cRTAWidgetBase::GetDriver()->GetNumberOfBands(), 30);
    EXPECT_DOUBLE_EQ(mGraph->GetGraphPosFromGain(0), 120.5);
    EXPECT_DOUBLE_EQ(mGraph->GetGraphPosFromGain(24), 0.5);
}

TEST_F(GraphicEQFreqResponseGraphTest, BiquadsAgainstTheirClosedForms)
{
    // A plain gain of 2: +6.02 dB everywhere; a one-pole low-pass; a zero response.
    mGraph->CalculateBiQuad(0, 2, 0, 0, 0, 0);
    mGraph->CalculateBiQuad(1, 0.5, 0, 0, 0.5, 0);
    for (int column : {0, 100, 400, 799}) {
        const double w = 2 * M_PI * FrequencyOf(column) / 96000;
        const double lowPass = 20 * std::log10(std::abs(0.5 / (1.0 - 0.5 * std::exp(std::complex<double>(0, -w)))));
        EXPECT_NEAR(mGraph->GetBandDB(0, column), 20 * std::log10(2.0), 1e-9);
        EXPECT_NEAR(mGraph->GetBandDB(1, column), lowPass, 1e-6) << column;
        EXPECT_NEAR(mGraph->GetSumDB(column), 20 * std::log10(2.0) + lowPass, 1e-6);
        EXPECT_NEAR(mGraph->GetSumRow(column), 5 * (24 - mGraph->GetSumDB(column)) + 0.5, 1e-3);
    }
    // A band re-evaluated replaces its share of the sum.
    mGraph->CalculateBiQuad(0, 1, 0, 0, 0, 0);
    EXPECT_NEAR(mGraph->GetSumDB(400), mGraph->GetBandDB(1, 400), 1e-9);
    mGraph->CalculateBiQuad(2, 0, 0, 0, 0, 0);
    EXPECT_DOUBLE_EQ(mGraph->GetBandDB(2, 10), -80.0);

    ExpectError("CalculateBiQuad: band 28 out of range");
    mGraph->CalculateBiQuad(28, 1, 0, 0, 0, 0);
}

TEST_F(GraphicEQFreqResponseGraphTest, CoefficientsArriveAsFixedPointThroughTheDriver)
{
    std::vector<UBYTE> data{3};
    for (SLONG c : {SLONG(1) << 29, SLONG(0), SLONG(0), SLONG(0), SLONG(0)}) // a0 = 2.0
        for (UBYTE b : Long(c))
            data.push_back(b);
    ToGEQ(5, data);
    EXPECT_NEAR(mGraph->GetBandDB(3, 200), 6.0206, 1e-4);
    ToGEQ(6, {});
    const QImage image = Grab();
    // The summed curve crosses at +6 dB: row 5 * 18 + 0.5 in the curve colour over the scale.
    const QColor curve = image.pixel(400, 90);
    EXPECT_GT(curve.red(), 150);
    EXPECT_GT(curve.green(), 150);
    EXPECT_LT(curve.blue(), curve.red());

    ToGEQ(0, {1});
    EXPECT_TRUE(mGraph->IsBypassed());
    const QColor bypassed = Grab().pixel(400, 90);
    EXPECT_LT(bypassed.red(), 100) << "grey when the GEQ is out";
}

// Words as the engine sends them: truncated toward zero at 2^28, then 8 added.
SLONG CoefficientWord(double value) { return SLONG(std::trunc(value * 268435456.0)) + 8; }

// A graphic EQ at rest is 28 bells of 0 dB: their words must draw a flat line,
// also at the lowest bands, whose poles lie so near 1 at 96 kHz that the
// words' rounding offset alone, read as part of the value, lifts the curve.
TEST_F(GraphicEQFreqResponseGraphTest, BellsOfNoGainSentAsWordsDrawAFlatCurve)
{
    const double centres[] = {31.25, 39.37, 49.6, 62.5, 78.75, 99.2, 125, 1000, 16000};
    for (size_t band = 0; band < std::size(centres); ++band) {
        const double w0 = 2 * M_PI * centres[band] / 96000, alpha = std::sin(w0) / (2 * 4.32);
        const double b1 = -2 * std::cos(w0) / (1 + alpha), b2 = (1 - alpha) / (1 + alpha);
        // Numerator and denominator alike: b0 = 1, b1, b2 over 1 + b1 z^-1 + b2 z^-2.
        std::vector<UBYTE> data{UBYTE(band)};
        for (double c : {1.0, b1, b2, -b1, -b2})
            for (UBYTE b : Long(CoefficientWord(c)))
                data.push_back(b);
        ToGEQ(5, data);
    }
    double worst = 0;
    int at = 0;
    for (int column = 0; column < 800; ++column)
        if (std::abs(mGraph->GetSumDB(column)) > std::abs(worst))
            worst = mGraph->GetSumDB(column), at = column;
    EXPECT_LT(std::abs(worst), 0.1) << worst << " dB at " << FrequencyOf(at) << " Hz";
}

TEST_F(GraphicEQFreqResponseGraphTest, RTALevelsAreClampedAndUnshownBandsIgnored)
{
    const struct {
        UBYTE rtaBand;
        SWORD level;
        int index;
        SWORD stored;
    } cases[] = {
        {2, -6000, 0, -6000}, {29, 100, 27, 0}, {10, -20000, 8, -12288},
        {0, -100, -1, 0},     {1, -100, -1, 0}, // 20 and 25 Hz: not shown
    };
    for (const auto& c : cases) {
        ToRTA(UWORD(3 + c.rtaBand), Word(UWORD(c.level)));
        if (c.index >= 0)
            EXPECT_EQ(mGraph->GetRTALevel(c.index), c.stored) << int(c.rtaBand);
    }
    mGraph->NewMeterValue(30, -10); // 20 kHz: not shown either
    for (int b = 0; b < 28; ++b)
        EXPECT_NE(mGraph->GetRTALevel(b), -10);

    // The bar of band 0 is green and half way up; marked as the peak it turns red.
    const int x = mGraph->GetBandX(0);
    const int barHeight = 270 - 16;
    const int top = int(barHeight - (-6000 + 12288) * (270.0 / 12288));
    QImage image = Grab();
    // (The flat summed curve crosses the bars at row 120.)
    EXPECT_EQ(QColor(image.pixel(x, top + 20)), QColor(0, 120, 0));
    EXPECT_NE(QColor(image.pixel(x, top - 5)), QColor(0, 120, 0));
    ToRTA(2, {1});
    ToRTA(1, {2});
    image = Grab();
    EXPECT_EQ(QColor(image.pixel(x, top + 20)), QColor(180, 0, 0));
    // Band 8 sits at -48 dB: an empty bar.
    EXPECT_NE(QColor(Grab().pixel(mGraph->GetBandX(8), barHeight - 2)), QColor(0, 120, 0));
}

TEST_F(GraphicEQFreqResponseGraphTest, ScaleLinesAndTheirColours)
{
    // The summed curve lifted to +24 dB, out of the way under the frame.
    mGraph->CalculateBiQuad(0, std::pow(10.0, 24.0 / 20), 0, 0, 0, 0);
    mGraph->SetGraphIsDirty();
    const QImage image = Grab();
    // 0 dB at row 120, +-12 dB at 60 and 180, +-6 dB at 90 and 150; between bands.
    const int x = (mGraph->GetBandX(20) + mGraph->GetBandX(21)) / 2;
    EXPECT_EQ(QColor(image.pixel(x, 120)), QColor(90, 90, 90));
    EXPECT_EQ(QColor(image.pixel(x, 60)), QColor(29, 29, 29));
    EXPECT_EQ(QColor(image.pixel(x, 180)), QColor(29, 29, 29));
    EXPECT_EQ(QColor(image.pixel(x, 150)), QColor(14, 14, 14));
    EXPECT_EQ(QColor(image.pixel(x, 100)), QColor(11, 11, 11));
    // A band line at every band's column; the frame around it all.
    EXPECT_EQ(QColor(image.pixel(mGraph->GetBandX(20), 100)), QColor(14, 14, 14));
    EXPECT_EQ(QColor(image.pixel(0, 100)), QColor(167, 169, 172));
    // Labels: "12" left of the +12 dB line and "PAFL RTA" at the top right.
    auto inked = [&image](QRect box) {
        for (int y = box.top(); y <= box.bottom(); ++y)
            for (int xx = box.left(); xx <= box.right(); ++xx)
                if (QColor(image.pixel(xx, y)).lightness() > 128)
                    return true;
        return false;
    };
    EXPECT_TRUE(inked(QRect(QPoint(3, 55), QPoint(14, 64))));
    EXPECT_TRUE(inked(QRect(QPoint(730, 10), QPoint(789, 19))));
    EXPECT_FALSE(inked(QRect(QPoint(3, 85), QPoint(14, 94)))) << "6 dB lines carry no label";
}

} // namespace
