// EQ band curves against their closed forms, the coordinate system they share
// and the handle rectangle of a band.
#include "KRX/KRXQtGUIComponents/PEQBand.h"
#include "KRX/KRXQtGUIComponents/PEQGraph.h"
#include "KRX/KRXQtGUIComponents/PFBand.h"
#include "KRX/KRXQtGUIComponents/ParametricWidget.h"
#include "KTS-Standards/ValueEncodings.h"
#include "GraphicsFixture.h"

#include <algorithm>
#include <cmath>

namespace {

// A band whose response is set by the test, to reach the conversion to dB
// and rows directly.
class cFixedCurve : public cCurveData
{
public:
    using cCurveData::cCurveData;
    // Fills each column with the same magnitude, so a test can predict the whole curve from one
    // number. The columns must already exist: with an empty mResponse the loop stores nothing.
    void UpdateSPlaneCalculation(const cPEQGraph* graph) override
    {
        // Clears the request as the real bands' calculations do; IsCalculationPending would
        // otherwise stay true after an update.
        SetCalculationPending(false);
        for (size_t i = 0; i < mResponse.size(); ++i)
            StoreColumn(graph, i, mMagnitude);
    }
    // Linear magnitude, not dB: 1.0 is 0 dB, 10.0 is 20 dB.
    double mMagnitude = 1.0;
};

// The graph belongs to mWidget and mGraph only borrows it, so bands built on &mWidget and calls
// through mGraph share one coordinate system.
class BandCurvesTest : public cGraphicsTest
{
protected:
    void SetUp() override
    {
        cGraphicsTest::SetUp();
        mGraph = mWidget.GetGraph();
        // 40 dB over 300 rows is 7.5 rows a dB with 0 dB in the middle. The row numbers expected
        // in the tests below depend on these two calls.
        mGraph->SetGainRange(-20, 20);
        mGraph->Resize(QSize(600, 300));
    }
    // An axis of two octaves from 20 Hz, 96 codes a column: 48 columns an octave.
    void TwoOctaveAxis()
    {
        mGraph->SetFreqRange(10699, 10699 + 2 * 4608);
        mGraph->Resize(QSize(96, 300));
    }
    cParametricWidgetBase mWidget;
    cPEQGraph* mGraph = nullptr;
};

TEST_F(BandCurvesTest, TheGraphMapsCodesAndGainsAsTheAxesSay)
{
    // A graph nobody has sized or ranged: it already has the full frequency axis, 45922 codes
    // wide, and a scale of one pixel a dB.
    cPEQGraph fresh;
    EXPECT_EQ(fresh.GetMinFreqCode(), 10699);
    EXPECT_EQ(fresh.GetMaxFreqCode(), 56621);
    EXPECT_DOUBLE_EQ(fresh.GetPixelsPerDB(), 1.0);

    EXPECT_DOUBLE_EQ(mGraph->GetPixelsPerDB(), 300.0 / 40);
    EXPECT_FLOAT_EQ(mGraph->YOrigin(), 150.0f);
    // Gain positions lie half a pixel below the origin's row: 0 dB is 150 + 0.5, and 12 dB is 150
    // - 12 * 7.5 + 0.5 = 60.5.
    EXPECT_FLOAT_EQ(mGraph->GetGraphPosFromGain(0), 150.5f);
    EXPECT_FLOAT_EQ(mGraph->GetGraphPosFromGain(12), 60.5f);
    // The way back takes a whole row and does not subtract the half pixel: row 60 is 20 - 8 = 12
    // dB, returned in 256ths of a dB as 3072.
    EXPECT_DOUBLE_EQ(mGraph->GetGainFromGraphPos(UWORD(60)), (20 - 60 / 7.5) * 256);
    EXPECT_FLOAT_EQ(mGraph->GetGraphPosFromFreq(10699), 0.0f);
    // The last code maps to 600, one past the last column, 599.
    EXPECT_FLOAT_EQ(mGraph->GetGraphPosFromFreq(56621), 600.0f);
    // Whole-number arithmetic: 22961 codes above the start, so column 300 is code 33660.
    EXPECT_EQ(mGraph->GetFreqFromGraphPos(UWORD(300)), 10699 + 45922 * 300 / 600);
    // Every column's angular frequency, the square beside it.
    ASSERT_EQ(mGraph->GetOmega().size(), 600u);
    // The nine-decimal pi is part of the expected value: EXPECT_DOUBLE_EQ allows only a few units
    // in the last place, so a more exact pi would not match.
    EXPECT_DOUBLE_EQ(mGraph->GetOmega()[0], 2 * UWORDToFreq(10699) * 3.141592654);
    EXPECT_DOUBLE_EQ(mGraph->GetOmegaSquared()[599], mGraph->GetOmega()[599] * mGraph->GetOmega()[599]);

    // Only the height changes: the scale follows.
    mGraph->Resize(QSize(600, 200));
    EXPECT_DOUBLE_EQ(mGraph->GetPixelsPerDB(), 5.0);
    // An empty axis divides by nothing.
    mGraph->SetGainRange(3, 3);
    // With no gain span the last scale is kept, here the 5.0 from the resize above.
    EXPECT_DOUBLE_EQ(mGraph->GetPixelsPerDB(), 5.0);
    mGraph->SetFreqRange(2000, 2000);
    // With no frequency span the position is column 0, even for a code above the range.
    EXPECT_FLOAT_EQ(mGraph->GetGraphPosFromFreq(3000), 0.0f);
}

TEST_F(BandCurvesTest, BellsMeetTheirClosedForms)
{
    cPEQBand band(&mWidget);
    // The high byte of a width is its index in the bell width table, here 12.
    band.StoreWidth(0x0C00);
    band.StoreFreq(UWORD(10699 + 45922 * 300 / 600)); // the frequency of column 300
    // Gives the band one entry for each graph column. It has to precede the calculation, which has
    // nothing to fill without it.
    band.SetPixelWidth(mGraph);
    EXPECT_TRUE(band.IsCalculationPending());

    band.UpdateSPlaneCalculation(mGraph);
    EXPECT_FALSE(band.IsCalculationPending());
    for (double dB : band.GetResponse())
        ASSERT_EQ(dB, 0.0); // A = 1: exactly flat
    for (float row : band.GetYCoords())
        ASSERT_FLOAT_EQ(row, 150.5f);

    // Gains are stored in 256ths of a dB. The bell's frequency is exactly that of column 300, so
    // the full 12 dB must appear there and nowhere higher.
    band.StoreGain(12 * 256);
    band.UpdateSPlaneCalculation(mGraph);
    const std::vector<double>& response = band.GetResponse();
    EXPECT_NEAR(response[300], 12.0, 1e-9);
    EXPECT_EQ(std::max_element(response.begin(), response.end()) - response.begin(), 300);
    EXPECT_LT(response[0], 0.5);
    EXPECT_FLOAT_EQ(band.GetYCoords()[300], mGraph->GetGraphPosFromGain(response[300]));

    // A cut is the mirror of the boost.
    band.StoreGain(-12 * 256);
    band.UpdateSPlaneCalculation(mGraph);
    EXPECT_NEAR(band.GetResponse()[300], -12.0, 1e-9);

    // A wider bell is higher an octave away.
    band.StoreGain(12 * 256);
    // The comma runs the calculation first and then reads the column, keeping the number before
    // the width changes. Column 360 is 60 columns up, about 4592 codes, and an octave is 4608.
    const double narrowAway = (band.UpdateSPlaneCalculation(mGraph), band.GetResponse()[360]);
    // Index 0 is wider than index 12: a larger index means a narrower bell.
    band.StoreWidth(0x0000);
    band.UpdateSPlaneCalculation(mGraph);
    EXPECT_GT(band.GetResponse()[360], narrowAway);
}

TEST_F(BandCurvesTest, AWidthPastTheTableIsDrawnAsTheNarrowestAndLogged)
{
    cPEQBand narrowest(&mWidget);
    cPEQBand past(&mWidget);
    // Both bands get the same gain, frequency and columns, so only the width can make their curves
    // differ.
    for (cPEQBand* band : {&narrowest, &past}) {
        band->StoreGain(9 * 256);
        band->StoreFreq(33000);
        band->SetPixelWidth(mGraph);
    }
    narrowest.StoreWidth(24 << 8);
    // Index 29 with a low byte of 0x55. The curve must still equal that of index 24 with a low
    // byte of 0, so neither part of the bad width may leak into it.
    past.StoreWidth(UWORD((29 << 8) | 0x55));
    narrowest.UpdateSPlaneCalculation(mGraph);
    ExpectError("Bell width index 29 out of range");
    past.UpdateSPlaneCalculation(mGraph);
    EXPECT_EQ(past.GetResponse(), narrowest.GetResponse());
}

TEST_F(BandCurvesTest, ShelvesAndPassTypesTendToTheirLimits)
{
    cPEQBand band(&mWidget);
    band.StoreGain(6 * 256);
    // This is the code of column 300, leaving about five octaves on each side for the curve to
    // settle towards its limits.
    band.StoreFreq(33660); // about 1 kHz
    band.SetPixelWidth(mGraph);
    const struct {
        // The limits are read at the first and last columns, in dB.
        UBYTE mType;
        double mLow;
        double mHigh;
    } cases[] = {
        {cPEQBand::LOW_SHELF, 6.0, 0.0},
        {cPEQBand::HIGH_SHELF, 0.0, 6.0},
        {cPEQBand::LOW_PASS, 0.0, -20.0}, // below: flat; above: falling
        {cPEQBand::HIGH_PASS, -20.0, 0.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.mType));
        band.SetEQType(c.mType);
        band.UpdateSPlaneCalculation(mGraph);
        const double low = band.GetResponse().front();
        const double high = band.GetResponse().back();
        // A limit below -10 is a ceiling the falling side must be under; the others are values to
        // meet within 0.3 dB.
        if (c.mLow < -10)
            EXPECT_LT(low, c.mLow);
        else
            EXPECT_NEAR(low, c.mLow, 0.3);
        if (c.mHigh < -10)
            EXPECT_LT(high, c.mHigh);
        else
            EXPECT_NEAR(high, c.mHigh, 0.3);
    }
}

TEST_F(BandCurvesTest, TypesStepThroughTheBandsListAndAnUnlistedTypeKeepsTheIndex)
{
    static const UBYTE types[] = {1, 0, 4};
    cPEQBand band(&mWidget);
    // Before a list is given, a band has the single type 0.
    EXPECT_EQ(band.GetEQType(), 0);
    EXPECT_EQ(band.GetNumAvailableTypes(), 1);
    band.IncrementEQType(); // one type: nothing to step to
    EXPECT_EQ(band.GetEQType(), 0);

    band.SetAvailableEQTypes(3, types);
    // A new list selects its first entry, so the type changes from 0 to 1 without a call to
    // SetEQType.
    EXPECT_EQ(band.GetEQType(), 1);
    EXPECT_EQ(band.GetTypeIndex(), 0);
    // Starting from type 1 at index 0, the steps go to 0, then 4, wrap round to 1 and reach 0
    // again.
    const UBYTE expected[] = {0, 4, 1, 0};
    for (UBYTE type : expected) {
        band.IncrementEQType();
        EXPECT_EQ(band.GetEQType(), type);
        EXPECT_EQ(band.DoesEQTypeUseGain(), type != 4);
    }
    band.IncrementEQType(); // 4, index 2
    // Type 3 is not in the list: it is taken as the type, while the index stays at 2, where type 4
    // was.
    band.SetEQType(3);
    EXPECT_EQ(band.GetEQType(), 3);
    EXPECT_EQ(band.GetTypeIndex(), 2);
    EXPECT_FALSE(band.DoesEQTypeUseGain());
    band.SetEQType(1);
    EXPECT_EQ(band.GetTypeIndex(), 0);

    ExpectError("A band needs at least one EQ type");
    band.SetAvailableEQTypes(0, types);
    // The empty list is refused and the three earlier types remain.
    EXPECT_EQ(band.GetNumAvailableTypes(), 3);
}

TEST_F(BandCurvesTest, HighPassSlopesFarBelowTheCorner)
{
    TwoOctaveAxis();
    // The pass bands are built on a cParametricWidget, so this test sets the same two-octave axis
    // on that widget's own graph.
    cParametricWidget owner;
    owner.GetGraph()->SetGainRange(-20, 20);
    owner.GetGraph()->SetFreqRange(10699, 10699 + 2 * 4608);
    owner.GetGraph()->Resize(QSize(96, 300));
    cHPFBand hpf(&owner, false);
    hpf.SetPFFreq(41314); // 2 kHz, far above the 20 to 80 Hz axis
    hpf.SetPixelWidth(owner.GetGraph());
    const struct {
        eHighPassType mType;
        double mPerOctave;
    } cases[] = {
        {HPF_12DB_BUTTERWORTH, 12}, {HPF_18DB_BUTTERWORTH, 18}, {HPF_24DB_BUTTERWORTH, 24}, {HPF_18DB_BESSEL, 18}};
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.mType));
        hpf.SetHPFType(c.mType);
        hpf.UpdateSPlaneCalculation(owner.GetGraph());
        const std::vector<double>& r = hpf.GetResponse();
        // Columns 0 and 48 are one octave apart, so their difference is the slope itself.
        EXPECT_NEAR(r[48] - r[0], c.mPerOctave, 0.1);
        // The index works out to 95, so this is the octave from column 47 to 95, nearer the corner
        // and given twice the tolerance.
        EXPECT_NEAR(r[95 - 48 + 48] - r[47], c.mPerOctave, 0.2);
    }

    // The low-pass is flat far below its corner and falls 12 dB an octave far above.
    cLPFBand lpf(&owner, true);
    lpf.SetPFFreq(0); // 4 Hz
    lpf.SetPixelWidth(owner.GetGraph());
    lpf.UpdateSPlaneCalculation(owner.GetGraph());
    // 20 and 40 Hz are 5 and 10 times the 4 Hz corner. A second-order Butterworth gives 10 *
    // log10((1 + 10^4) / (1 + 5^4)) = 12.035 dB, just short of the limiting slope.
    EXPECT_NEAR(lpf.GetResponse()[0] - lpf.GetResponse()[48], 12.035, 0.01);
    lpf.SetPFFreq(56621);
    lpf.UpdateSPlaneCalculation(owner.GetGraph());
    EXPECT_NEAR(lpf.GetResponse()[0], 0.0, 1e-3);
}

TEST_F(BandCurvesTest, SilenceIsDrawnAtMinusEightyAndAGraphWithoutColumnsWritesNothing)
{
    cFixedCurve curve(&mWidget);
    curve.SetPixelWidth(mGraph);
    // Zero has no logarithm; the conversion has to give a finite floor instead.
    curve.mMagnitude = 0.0;
    curve.UpdateSPlaneCalculation(mGraph);
    EXPECT_EQ(curve.GetResponse()[17], -80.0);
    // At 7.5 rows a dB this is row 750.5, far below the 300 rows of the graph: rows are not
    // clamped to its height.
    EXPECT_FLOAT_EQ(curve.GetYCoords()[17], mGraph->GetGraphPosFromGain(-80.0));
    curve.mMagnitude = 10.0;
    curve.UpdateSPlaneCalculation(mGraph);
    EXPECT_DOUBLE_EQ(curve.GetResponse()[17], 20.0);

    mGraph->Resize(QSize(0, 300));
    EXPECT_TRUE(mGraph->GetOmega().empty());
    cPEQBand band(&mWidget);
    band.StoreGain(12 * 256);
    band.SetPixelWidth(mGraph);
    // Both the real band and the fixed curve must get through a calculation with no columns at
    // all.
    band.UpdateSPlaneCalculation(mGraph);
    curve.SetPixelWidth(mGraph);
    curve.UpdateSPlaneCalculation(mGraph);
    EXPECT_TRUE(band.GetResponse().empty());
    EXPECT_TRUE(band.GetYCoords().empty());
    EXPECT_TRUE(curve.GetResponse().empty());
    // Resizing again allocates afresh; Cleanup leaves nothing for the destructor.
    mGraph->Resize(QSize(40, 300));
    curve.SetPixelWidth(mGraph);
    EXPECT_EQ(curve.GetResponse().size(), 40u);
    EXPECT_EQ(curve.GetYCoords()[39], 150.0f); // the 0 dB row, truncated
    curve.Cleanup();
    EXPECT_TRUE(curve.GetYCoords().empty());
}

TEST_F(BandCurvesTest, TheHandleIsClampedIntoItsRangeRectangle)
{
    cFixedCurve curve(&mWidget);
    // Frequency limits are codes and gain limits are 256ths of a dB, lowest first.
    curve.SetRange(20000, 40000, -15 * 256, 15 * 256);
    // Columns wait for the coordinates; rows follow at once.
    EXPECT_EQ(curve.GetMinFreqX(), 0);
    // Rows grow downwards, so the highest gain has the smallest row: 15 dB is row 38 and -15 dB is
    // row 263.
    EXPECT_EQ(curve.GetMaxGainY(), SWORD(mGraph->GetGraphPosFromGain(15)));
    EXPECT_EQ(curve.GetMinGainY(), SWORD(mGraph->GetGraphPosFromGain(-15)));
    curve.SetFreqRangeCoords();
    // Truncated to whole columns: 20000 falls at 121.5 and becomes 121, 40000 at 382.8 and becomes
    // 382.
    const SWORD minX = SWORD(mGraph->GetGraphPosFromFreq(20000));
    const SWORD maxX = SWORD(mGraph->GetGraphPosFromFreq(40000));
    EXPECT_EQ(curve.GetMinFreqX(), minX);
    EXPECT_EQ(curve.GetMaxFreqX(), maxX);

    const struct {
        SLONG mX, mY, mExpectedX, mExpectedY;
    } cases[] = {
        {599, 0, maxX, curve.GetMaxGainY()},   // right of and above the range
        {0, 299, minX, curve.GetMinGainY()},   // left of and below
        {300, 150, 300, 150},                  // inside: unchanged
        {maxX, curve.GetMaxGainY(), maxX, curve.GetMaxGainY()},
        // One pixel past each edge is already outside.
        {maxX + 1, curve.GetMaxGainY() - 1, maxX, curve.GetMaxGainY()},
        {minX - 1, curve.GetMinGainY() + 1, minX, curve.GetMinGainY()},
    };
    for (const auto& c : cases) {
        curve.StorePointX(c.mX);
        curve.StorePointY(c.mY);
        // The clamp works on the stored point: (599, 0) becomes (382, 38).
        curve.SanitiseCoords();
        EXPECT_EQ(curve.GetPointX(), c.mExpectedX) << c.mX;
        EXPECT_EQ(curve.GetPointY(), c.mExpectedY) << c.mY;
    }

    // A dragged handle at or past an edge stands for the edge's value.
    curve.StorePointX(maxX);
    curve.StorePointY(curve.GetMaxGainY());
    // Converting column 382 back would give 39936, because the column was truncated. At an edge
    // the range's own limit is returned, so a handle dragged fully across reaches exactly 40000.
    EXPECT_EQ(mGraph->GetFreqFromGraphPos(&curve), 40000);
    EXPECT_DOUBLE_EQ(mGraph->GetGainFromGraphPos(&curve), 15 * 256.0);
    curve.StorePointX(minX);
    curve.StorePointY(curve.GetMinGainY());
    EXPECT_EQ(mGraph->GetFreqFromGraphPos(&curve), 20000);
    EXPECT_DOUBLE_EQ(mGraph->GetGainFromGraphPos(&curve), -15 * 256.0);

    // SetPixelWidth places the handle from the values and clamps it.
    curve.StoreFreq(56000);
    curve.StoreGain(GAIN(-19 * 256));
    curve.SetPixelWidth(mGraph);
    EXPECT_EQ(curve.GetPointX(), maxX);
    EXPECT_EQ(curve.GetPointY(), curve.GetMinGainY());
}

TEST_F(BandCurvesTest, FilterSettersRequestOnlyRealChanges)
{
    cParametricWidget owner;
    owner.GetGraph()->SetGainRange(-20, 20);
    owner.GetGraph()->Resize(QSize(600, 300));
    cHPFBand hpf(&owner, false);
    EXPECT_EQ(hpf.GetColour(), QColor(60, 230, 60));
    EXPECT_EQ(hpf.GetSmallColour(), QColor(110, 189, 70));
    EXPECT_EQ(hpf.GetMinFreq(), 10699);
    EXPECT_EQ(hpf.GetMaxFreq(), 41314);
    cLPFBand lpf(&owner, true);
    EXPECT_EQ(lpf.GetColour(), QColor(230, 230, 25));
    EXPECT_EQ(lpf.GetSmallColour(), QColor(243, 235, 40));
    // One code above 56621, where the default graph axis ends.
    EXPECT_EQ(lpf.GetMaxFreq(), 56622);
    EXPECT_TRUE(lpf.IsFilledOnly());

    // Before the arrays exist a setter only stores.
    hpf.SetCalculationPending(false);
    hpf.SetPFFreq(30000);
    EXPECT_FALSE(hpf.IsCalculationPending());
    hpf.SetPixelWidth(owner.GetGraph());
    hpf.UpdateSPlaneCalculation(owner.GetGraph());
    const SLONG x = hpf.GetPointX();
    // Each of these four calls repeats what the band already holds; the last three repeat its
    // initial slope, visibility and bypass state. None may ask for a recalculation.
    hpf.SetPFFreq(30000);
    hpf.SetHPFType(HPF_12DB_BUTTERWORTH);
    hpf.SetVisible(true);
    hpf.SetBypassed(false);
    EXPECT_FALSE(hpf.IsCalculationPending());
    EXPECT_EQ(hpf.GetPointX(), x);
    hpf.SetPFFreq(35000);
    EXPECT_TRUE(hpf.IsCalculationPending());
    // The handle moves inside the setter, before the curve is recalculated.
    EXPECT_EQ(hpf.GetPointX(), SLONG(owner.GetGraph()->GetGraphPosFromFreq(35000)));
    // Clears the request left by the frequency change, so the one seen next can only come from
    // SetBypassed.
    hpf.UpdateSPlaneCalculation(owner.GetGraph());
    hpf.SetBypassed(true);
    EXPECT_TRUE(hpf.IsCalculationPending());
}

// A filter that is out changes nothing: it draws flat at 0 dB, whatever its
// corner and slope, and its band again once it is back in.
TEST_F(BandCurvesTest, AFilterThatIsOutDrawsFlat)
{
    cParametricWidget owner;
    owner.GetGraph()->SetGainRange(-20, 20);
    owner.GetGraph()->Resize(QSize(600, 300));
    cHPFBand hpf(&owner, false);
    cLPFBand lpf(&owner, true);
    hpf.SetPFFreq(41314); // 2 kHz
    hpf.SetHPFType(HPF_24DB_BUTTERWORTH);
    lpf.SetPFFreq(21398); // 100 Hz
    // The casts give both elements one pointer type, which the braced list needs to be deduced.
    for (cPFBand* band : {static_cast<cPFBand*>(&hpf), static_cast<cPFBand*>(&lpf)}) {
        band->SetPixelWidth(owner.GetGraph());
        band->UpdateSPlaneCalculation(owner.GetGraph());
        // A copy, because the band's own response is overwritten by the later calculations.
        const auto in = band->GetResponse();
        // Shows that the filter really cuts while it is in; a flat curve afterwards would prove
        // nothing otherwise.
        EXPECT_LT(*std::min_element(in.begin(), in.end()), -20.0);

        band->SetBypassed(true);
        // Bypassing only requests the new curve; the flat values appear with the update that
        // follows.
        ASSERT_TRUE(band->IsCalculationPending());
        band->UpdateSPlaneCalculation(owner.GetGraph());
        for (size_t i = 0; i < band->GetResponse().size(); ++i) {
            ASSERT_DOUBLE_EQ(band->GetResponse()[i], 0.0) << i;
            ASSERT_FLOAT_EQ(band->GetYCoords()[i], owner.GetGraph()->GetGraphPosFromGain(0)) << i;
        }

        band->SetBypassed(false);
        band->UpdateSPlaneCalculation(owner.GetGraph());
        // Exact equality: corner and slope have to survive the bypass unchanged.
        EXPECT_EQ(band->GetResponse(), in);
    }
}

} // namespace
