// The parametric EQ graph's maths: band responses against their closed forms,
// curve simplification, the combined curve, the scale, drags and pinches, and
// the drawing primitives and strip clipper of its scene-graph geometry.
#include "QtGUIComponents/qml/HPFQmlBand.h"
#include "QtGUIComponents/qml/PEQQmlBackEnd.h"
#include "QtGUIComponents/qml/PEQQmlBand.h"
#include "QtGUIComponents/qml/PEQScaleText.h"

#include "KTS-Standards/ValueEncodings.h"
#include "support/QZTestFixture.h"

#include <QTimer>

#include <cmath>

namespace {

using tVertex = QSGGeometry::ColoredPoint2D;

// Fixture for the graph's arithmetic, without driver, QML engine or window. mGraph is a member
// while the bands are locals of each test, so the bands are destroyed first and the graph must not
// be ticked once a test body has ended. Responses and curves are read only after
// InternalActionTick() has computed them.
class PEQCurveTest : public cTraceTest
{
protected:
    // A graph of the default 649 × 325 pixels with the given bands, sampled
    // and with its tick stopped: the test ticks by hand.
    void Start(std::initializer_list<cPEQQmlBandBase*> bands)
    {
        // Bands go in before the start, because the start already asks for the first drawing.
        for (cPEQQmlBandBase* band : bands)
            mGraph.AppendBand(band);
        mGraph.setQMLPEQObjectAndStart(nullptr);
        // The start leaves a single-shot tick pending. Stopping it keeps the event loop from
        // computing at a moment the test did not choose; a later setter may start the timer again.
        for (QTimer* timer : mGraph.findChildren<QTimer*>())
            timer->stop();
    }
    // Nearest sample column of a frequency. The value passes through its frequency code first, as
    // a band's own frequency does, so both carry the same rounding.
    int ColumnOf(double hertz) const { return qRound(mGraph.XOfFrequencyCode(FreqToUWORD(hertz))); }
    // at() throws on an empty response, so reading a band before its first tick fails the test
    // instead of reading past the vector's end.
    double At(const cPEQQmlBandBase& band, double hertz) const { return band.Response().at(ColumnOf(hertz)); }
    // This overload with arguments does not override gtest's SetUp(). A gain travels as signed
    // 1/256 dB in an unsigned word: -9 dB is -2304, stored as 0xF700. The cast goes through GAIN
    // because converting a negative double straight to an unsigned type is undefined.
    static void SetUp(cPEQQmlBand& band, int type, double hertz, double dB, int widthIndex = 10)
    {
        band.SetType(static_cast<UBYTE>(type));
        band.SetFrequency(FreqToUWORD(hertz));
        band.SetGain(static_cast<UWORD>(static_cast<GAIN>(dB * 256)));
        // The table index sits in the high byte: 10 becomes 0x0A00.
        band.SetWidth(static_cast<UWORD>(widthIndex << 8));
    }
    // Position and alpha are what varies between the clipper's vertices; the constant grey must
    // come out of a cut unchanged.
    static tVertex V(float x, float y, uchar alpha, uchar grey = 128)
    {
        tVertex v;
        v.set(x, y, grey, grey, grey, alpha);
        return v;
    }
    static std::vector<tVertex> Vector(const cPEQQmlBackEnd::tStrip& strip) { return {strip.begin(), strip.end()}; }

    cPEQQmlBackEnd mGraph;
};

TEST_F(PEQCurveTest, ShelvesMatchTheirClosedFormsAndMirrorEachOther)
{
    cPEQQmlBand low, high;
    SetUp(low, cPEQQmlBand::LFSHELF, 1000, 6.0);
    SetUp(high, cPEQQmlBand::HFSHELF, 1000, 6.0);
    Start({&low, &high});
    mGraph.InternalActionTick();
    ASSERT_EQ(low.Response().size(), 650u);

    EXPECT_NEAR(low.Response().front(), 6.0, 0.01);
    // A shelf does not have half its gain at the set frequency. With the K below, 10 · log10((1 +
    // 3.98 · 4.40) / (1 + 4.40)) is about 5.35 dB. The high shelf mirrors the low one about 1 kHz
    // on the logarithmic axis and so gives the same value there.
    EXPECT_NEAR(At(low, 1000), 5.35, 0.01);
    EXPECT_NEAR(low.Response().back(), 0.14, 0.01);
    EXPECT_NEAR(high.Response().front(), 0.02, 0.01);
    EXPECT_NEAR(At(high, 1000), 5.35, 0.01);
    EXPECT_NEAR(high.Response().back(), 6.0, 0.01);

    // (s + A·K) / (s + K) in real arithmetic, at every column.
    const double A = std::pow(10.0, 1536 / 256.0 / 20.0);
    // Read back from the band instead of taken as 1000: the code rounds the frequency, and that
    // difference could exceed the 1e-9 dB allowed below.
    const double w0 = 6.283185308 * UWORDToFreq(low.Frequency());
    // A is 10^(6/20), about 1.995, so K is 2π / 2.995 · w0, about 2.1 · w0.
    const double K = 6.283185308 * w0 / (1 + A);
    // 649 is 11 · 59, so the twelve checked columns include both edges.
    for (int i = 0; i <= 649; i += 59) {
        const double w = 2 * 3.141592654 * UWORDToFreq(mGraph.FrequencyCodeAtColumn(i));
        const double expected = 10 * std::log10((w * w + A * A * K * K) / (w * w + K * K));
        EXPECT_NEAR(low.Response()[i], expected, 1e-9) << i;
    }
}

TEST_F(PEQCurveTest, BellPeaksAtItsGainAndFlattensAway)
{
    cPEQQmlBand bell, flat;
    SetUp(bell, cPEQQmlBand::BELL, 1000, 6.0);
    SetUp(flat, cPEQQmlBand::BELL, 1000, 0.0);
    Start({&bell, &flat});
    mGraph.InternalActionTick();
    const auto& r = bell.Response();
    // The maximum is searched for because the peak can fall beside the column nearest to 1 kHz;
    // the next check reads that column and allows twice the tolerance.
    EXPECT_NEAR(*std::max_element(r.begin(), r.end()), 6.0, 0.01);
    EXPECT_NEAR(At(bell, 1000), 6.0, 0.02);
    EXPECT_NEAR(r.front(), 0.0, 0.01);
    EXPECT_NEAR(r.back(), 0.0, 0.05);
    // A bell of 0 dB has equal numerator and denominator, so only rounding noise may remain.
    for (double value : flat.Response())
        ASSERT_NEAR(value, 0.0, 1e-12);
    // The peak row lies about 6 dB (48.75 px) above the 0 dB row.
    EXPECT_NEAR(mGraph.zeroYPos() - bell.graphDragPoint().y(), 6 * 8.125, 1.0);
}

TEST_F(PEQCurveTest, WidthIndexBeyondTheTableIsLoggedAndClamped)
{
    cPEQQmlBand wide, last;
    SetUp(wide, cPEQQmlBand::BELL, 1000, -9.0, 25);
    SetUp(last, cPEQQmlBand::BELL, 1000, -9.0, 24);
    Start({&wide, &last});
    // Index 24 is the last one the width table takes and 25 the first beyond it. The expectation
    // stands before the tick, which computes the responses.
    ExpectError("Width index out of range 25");
    mGraph.InternalActionTick();
    // Exact equality: the clamped band runs through the same arithmetic with index 24, so not even
    // the last bit may differ.
    EXPECT_EQ(wide.Response(), last.Response());
}

TEST_F(PEQCurveTest, HighPassSlopesByOrder)
{
    cHPFQmlBand fourth, second;
    // Type 2 is the fourth-order slope and type 0 the second-order one, as the checks below show.
    fourth.SetType(2);
    second.SetType(0);
    fourth.SetFrequency(FreqToUWORD(100));
    second.SetFrequency(FreqToUWORD(100));
    Start({&fourth, &second});
    mGraph.InternalActionTick();
    EXPECT_NEAR(At(fourth, 100), -3.0, 0.1);
    EXPECT_NEAR(At(second, 100), -3.0, 0.1);
    // 20 to 40 Hz is one octave, well below the 100 Hz corner, where each order contributes 6 dB:
    // 4 · 6 = 24 and 2 · 6 = 12. Nearer to the corner the slope would still be bending.
    EXPECT_NEAR(At(fourth, 40) - At(fourth, 20), 24.0, 0.5);
    EXPECT_NEAR(At(second, 40) - At(second, 20), 12.0, 0.5);
    EXPECT_NEAR(second.Response().back(), 0.0, 0.01);
}

// The strip's filter graph: a high-pass filter, and a low-pass band marked as
// a filter, draw flat while out and their slopes again when back in; a
// parametric band that is out keeps its shape (drawn greyed).
TEST_F(PEQCurveTest, PassFiltersThatAreOutDrawFlat)
{
    cHPFQmlBand hpf;
    cPEQQmlBand lpf, bell;
    EXPECT_TRUE(hpf.flatWhenBypassed());
    EXPECT_FALSE(lpf.flatWhenBypassed());
    hpf.SetType(2);
    hpf.SetFrequency(FreqToUWORD(100));
    SetUp(lpf, cPEQQmlBand::LPASS, 2000, 0);
    lpf.setFlatWhenBypassed(true);
    SetUp(bell, cPEQQmlBand::BELL, 1000, -9.0);
    Start({&hpf, &lpf, &bell});
    mGraph.InternalActionTick();
    // Copies, because the ticks below compute the responses anew and these serve as the reference
    // for the way back in.
    const std::vector<double> hpfIn = hpf.Response(), lpfIn = lpf.Response(), bellIn = bell.Response();
    EXPECT_LT(At(hpf, 20), -40.0);
    EXPECT_LT(At(lpf, 15000), -20.0);

    for (cPEQQmlBandBase* band : {static_cast<cPEQQmlBandBase*>(&hpf), static_cast<cPEQQmlBandBase*>(&lpf),
                                  static_cast<cPEQQmlBandBase*>(&bell)})
        band->SetBypassed(true);
    mGraph.InternalActionTick();
    for (const cPEQQmlBandBase* band : {static_cast<cPEQQmlBandBase*>(&hpf), static_cast<cPEQQmlBandBase*>(&lpf)}) {
        ASSERT_EQ(band->Response().size(), 650u);
        // Compared exactly: a flat response is zero itself, not a filter value that comes close to
        // it.
        for (double dB : band->Response())
            ASSERT_EQ(dB, 0.0);
        // The curve is one straight line along 0 dB.
        ASSERT_EQ(band->Curve().size(), 2u);
        EXPECT_FLOAT_EQ(float(band->Curve().front().y()), mGraph.YOfGain(0.0));
        EXPECT_FLOAT_EQ(float(band->Curve().back().y()), mGraph.YOfGain(0.0));
    }
    EXPECT_EQ(bell.Response(), bellIn);

    hpf.SetBypassed(false);
    lpf.SetBypassed(false);
    mGraph.InternalActionTick();
    // Bypassing must leave type, frequency, gain and width alone, so computing from them again
    // gives bit-identical values.
    EXPECT_EQ(hpf.Response(), hpfIn);
    EXPECT_EQ(lpf.Response(), lpfIn);
}

// A graph at rest runs no timer: a change asks for one tick, which redraws
// what changed and then rests again.
TEST_F(PEQCurveTest, TheGraphTicksOnlyAfterAChange)
{
    cPEQQmlBand bell;
    SetUp(bell, cPEQQmlBand::BELL, 1000, 6.0);
    // Start() is not used here, as it would stop the very timer this test watches.
    mGraph.AppendBand(&bell);
    mGraph.setQMLPEQObjectAndStart(nullptr);
    const QList<QTimer*> timers = mGraph.findChildren<QTimer*>();
    // With exactly one child timer, the one found must be the tick.
    ASSERT_EQ(timers.size(), 1);
    QTimer* tick = timers.first();
    // The first drawing is asked for at start.
    EXPECT_TRUE(tick->isActive());
    EXPECT_TRUE(tick->isSingleShot());
    // Stopped before the manual tick. Otherwise the timer would still be active from the start,
    // and the next check could not show that a tick asks for no further one.
    tick->stop();
    mGraph.InternalActionTick();
    EXPECT_FALSE(tick->isActive());
    const double before = At(bell, 1000);

    bell.SetGain(static_cast<UWORD>(static_cast<GAIN>(-3 * 256)));
    EXPECT_TRUE(tick->isActive());
    tick->stop();
    mGraph.InternalActionTick();
    EXPECT_FALSE(tick->isActive());
    EXPECT_NEAR(At(bell, 1000), -3.0, 0.01);
    EXPECT_NE(At(bell, 1000), before);
    // No band changes here: the graph's own state has to ask for a tick as well.
    mGraph.SetFullyBypassed(true);
    EXPECT_TRUE(tick->isActive());
}

TEST_F(PEQCurveTest, SimplificationKeepsOnlyPointsOffTheChord)
{
    struct sCase {
        double middleY;
        size_t kept;
    } cases[] = {{0.1, 3}, {0.0999, 2}, {-0.1, 3}, {0.0, 2}};
    // The chord runs along y = 0, so middleY is the distance itself: 0.1 px still counts as off
    // the chord, 0.0999 px does not, and the sign makes no difference.
    for (const sCase& c : cases) {
        const auto out = cPEQQmlBackEnd::SimplifyCurve({{0, 0}, {1, c.middleY}, {2, 0}});
        EXPECT_EQ(out.size(), c.kept) << c.middleY;
        EXPECT_EQ(out.front(), QPointF(0, 0));
        EXPECT_EQ(out.back(), QPointF(2, 0));
    }
    // Two points have nothing between them and come back as they are.
    const std::vector<QPointF> two{{0, 0}, {5, 7}};
    EXPECT_EQ(cPEQQmlBackEnd::SimplifyCurve(two), two);

    std::vector<QPointF> line;
    for (int i = 0; i < 650; ++i)
        line.emplace_back(i, 3 + 0.5 * i);
    // 650 points on one line shrink to its ends; the last is 3 + 0.5 · 649 = 327.5, exact in
    // binary, so the points can be compared for equality.
    EXPECT_EQ(cPEQQmlBackEnd::SimplifyCurve(line), (std::vector<QPointF>{{0, 3}, {649, 327.5}}));
}

TEST_F(PEQCurveTest, CombinedCurveSumsContributingBandsOnly)
{
    cPEQQmlBand a, b, excluded, bypassed;
    SetUp(a, cPEQQmlBand::LFSHELF, 200, 6.0);
    SetUp(b, cPEQQmlBand::BELL, 3000, -6.0);
    SetUp(excluded, cPEQQmlBand::BELL, 500, 12.0);
    SetUp(bypassed, cPEQQmlBand::BELL, 8000, 12.0);
    // Two separate ways out of the sum: a flag on an active band, and a bypass. Both bands have 12
    // dB, so either one leaking in would bend the curve visibly.
    excluded.setAddToCombined(false);
    bypassed.SetBypassed(true);
    Start({&a, &b, &excluded, &bypassed});
    mGraph.InternalActionTick();

    std::vector<QPointF> expected;
    // Decibels add where gains multiply. The sum is taken at all 650 columns and simplified
    // afterwards, since the bands' own curves have already dropped points, each at different
    // columns.
    for (int i = 0; i <= 649; ++i)
        expected.emplace_back(i, mGraph.YOfGain(a.Response()[i] + b.Response()[i]));
    EXPECT_EQ(mGraph.CombinedCurve(), cPEQQmlBackEnd::SimplifyCurve(expected));

    const auto before = mGraph.CombinedCurve();
    // Bypassing the whole equaliser must not alter the combined curve; only the bypass of a single
    // band takes that band out of the sum.
    mGraph.SetFullyBypassed(true);
    mGraph.InternalActionTick();
    EXPECT_EQ(mGraph.CombinedCurve(), before);
}

TEST_F(PEQCurveTest, ScaleLinesAndLabelsRespectTheMargins)
{
    Start({});
    QStringList labels;
    for (const cPEQScaleText* text : mGraph.ScaleTexts())
        labels << text->scaleText();
    // Eight rising frequency labels come first, then five gain labels. The gain labels carry no
    // sign, so 6 and 12 appear twice.
    EXPECT_EQ(labels, QStringList({"50", "100", "200", "500", "1k", "2k", "5k", "10k", "12", "6", "0", "6", "12"}));
    EXPECT_EQ(mGraph.svgPathDataScaleZero().toStdString(), "M 0,163.5 L 649,163.5 ");
    // The half pixel puts the line on the centre of row 163.
    EXPECT_EQ(mGraph.zeroYPos(), 163.5);
    EXPECT_EQ(mGraph.svgPathDataScaleMajor().count('M'), 3);
    // The 4 are the gain lines at ±6 and ±12 dB; 0 dB has a path of its own.
    EXPECT_EQ(mGraph.svgPathDataScaleMinor().count('M'), 24 + 4);

    // The x margin is taken off the bottom, 325 - 20 = 305, and the y margin off the left, so no
    // minor line may begin left of 40.
    mGraph.setXScaleMargin(20);
    mGraph.setYScaleMargin(40);
    // "M x,0 L x,305 ": frequency lines stop at the x margin.
    const QStringList major = mGraph.svgPathDataScaleMajor().split("M ", Qt::SkipEmptyParts);
    ASSERT_EQ(major.size(), 3);
    for (const QString& segment : major)
        EXPECT_TRUE(segment.trimmed().endsWith(",305")) << segment.toStdString();
    for (const QString& segment : mGraph.svgPathDataScaleMinor().split("M ", Qt::SkipEmptyParts))
        EXPECT_GE(segment.section(',', 0, 0).toDouble(), 40.0) << segment.toStdString();
    // The major lines are still 100 Hz, 1 kHz and 10 kHz: skipped lines count.
    EXPECT_TRUE(major[0].startsWith(QString::number(int(mGraph.XOfFrequencyCode(FreqToUWORD(100.0f))) + 0.5)));
}

TEST_F(PEQCurveTest, DragsAndPinchesStayInRange)
{
    cPEQQmlBand lowPass, bell;
    SetUp(lowPass, cPEQQmlBand::LPASS, 5000, 3.0);
    SetUp(bell, cPEQQmlBand::BELL, 1000, 0.0);
    bell.setFrequencyRangeMax(2000);
    bell.setGainRangeMax(10.0);
    Start({&lowPass, &bell});
    mGraph.InternalActionTick();

    const UWORD frequency = lowPass.Frequency();
    lowPass.setDragPos(ColumnOf(5000), 0);
    // A low pass takes no gain from a drag: y = 0 is the top row, yet its 3 dB stay. The frequency
    // may shift a little, as a drag lands on whole columns.
    EXPECT_EQ(lowPass.Gain(), 3 * 256);
    EXPECT_NEAR(lowPass.Frequency(), frequency, 80);
    EXPECT_TRUE(lowPass.IsDirty());

    // Column 640 lies beyond 2 kHz and row -30 above the graph, so both values stop at the band's
    // own limits.
    bell.setDragPos(640, -30);
    EXPECT_EQ(bell.Frequency(), bell.FrequencyRangeMaxCode());
    EXPECT_EQ(bell.Gain(), 10 * 256);
    bell.setDragPos(ColumnOf(1000), int(mGraph.YOfGain(-6.0)));
    // int() cuts the row to a whole pixel, which is worth up to 256 / 8.125, about 31.5 gain
    // steps; hence the 32.
    EXPECT_NEAR(bell.Gain(), -6 * 256, 32);

    bell.SetWidth(0x0100);
    bell.setPinchDelta(1.0); // 256 - 6272 / 50
    // The fraction is dropped: 256 - 125.44 = 130.56 gives 130. From there 130 - 250.88 stops at
    // 0, 0 + 12544 stops at 6272, and 6272 - 125.44 = 6146.56 gives 6146.
    EXPECT_EQ(bell.Width(), 130);
    bell.setPinchDelta(2.0);
    EXPECT_EQ(bell.Width(), 0);
    bell.setPinchDelta(-100.0);
    // 6272 is 0x1880, so even the largest width has index 24 in its high byte, the last one the
    // width table takes.
    EXPECT_EQ(bell.Width(), 6272);
    bell.setPinchDelta(1.0);
    EXPECT_EQ(bell.Width(), 6146);

    // The graph's pinch reaches selected bands only.
    lowPass.SetWidth(0x0800);
    bell.setBandSelected(true);
    // 6146 + 250.88 would pass the limit, so the bell ends at 6272.
    mGraph.setPinchDelta(-2.0);
    EXPECT_EQ(lowPass.Width(), 0x0800);
    EXPECT_EQ(bell.Width(), 6272);
}

TEST_F(PEQCurveTest, LinesAndFillsAddTheirVertices)
{
    cPEQQmlBackEnd::tStrip strip;
    // Each point gives an opaque vertex on the line and a transparent one 4 / 2 = 2 px away, so
    // the edge fades out. With true the fade lies below the line (row 12), with false above it
    // (row 8).
    mGraph.DrawLineHalf({{0, 10}, {100, 10}}, QColor(255, 0, 0, 255), 4, true, strip);
    ASSERT_EQ(strip.size(), 4u);
    auto v = Vector(strip);
    EXPECT_EQ(std::make_tuple(v[0].x, v[0].y, v[0].a), std::make_tuple(0.f, 10.f, uchar(255)));
    EXPECT_EQ(std::make_tuple(v[1].x, v[1].y, v[1].a), std::make_tuple(0.f, 12.f, uchar(0)));
    EXPECT_EQ(std::make_tuple(v[2].x, v[2].y, v[2].a), std::make_tuple(100.f, 10.f, uchar(255)));
    EXPECT_EQ(std::make_tuple(v[3].x, v[3].y, v[3].a), std::make_tuple(100.f, 12.f, uchar(0)));

    // A second sub-strip is joined by repeating the last vertex and its own first.
    mGraph.DrawLineHalf({{0, 10}, {100, 10}}, QColor(255, 0, 0, 255), 4, false, strip);
    v = Vector(strip);
    // 4 + 2 + 4 vertices. The two repeats give four triangles with two equal corners each; having
    // no area, they draw nothing between the end at x = 100 and the new start at x = 0.
    ASSERT_EQ(v.size(), 10u);
    EXPECT_EQ(std::make_pair(v[4].x, v[4].y), std::make_pair(100.f, 12.f));
    EXPECT_EQ(std::make_pair(v[5].x, v[5].y), std::make_pair(0.f, 10.f));
    EXPECT_EQ(std::make_pair(v[6].x, v[6].y), std::make_pair(0.f, 10.f));
    EXPECT_EQ(std::make_pair(v[7].x, v[7].y), std::make_pair(0.f, 8.f));
    EXPECT_EQ(v[9].y, 8.f);

    cPEQQmlBackEnd::tStrip fill;
    mGraph.DrawFill(10, {{0, 0}, {10, 20}}, QColor(200, 100, 50, 128), fill);
    // The curve crosses the base line at (5, 10), which goes in twice, as curve point and as base
    // point. Without it the triangle (0, 0), (0, 10), (10, 20) would cover rows 10 to 15 at x = 5,
    // where curve and base meet and nothing is to be filled.
    const std::vector<std::pair<float, float>> expected{{0, 0}, {0, 10}, {5, 10}, {5, 10}, {10, 20}, {10, 10}};
    v = Vector(fill);
    ASSERT_EQ(v.size(), expected.size());
    for (size_t i = 0; i < v.size(); ++i)
        EXPECT_EQ(std::make_pair(v[i].x, v[i].y), expected[i]) << i;
    // Premultiplied: trunc(200 × 128/255) = 100, trunc(100 × 128/255) = 50, trunc(50 × 128/255) = 25.
    EXPECT_EQ(std::make_tuple(v[0].r, v[0].g, v[0].b, v[0].a), std::make_tuple(uchar(100), uchar(50), uchar(25),
                                                                               uchar(128)));
}

TEST_F(PEQCurveTest, ClipperKeepsInsideDropsOutsideAndCutsAcross)
{
    const QSGGeometry::Point2D P{0, 0}, D{1, 0}; // keeps y >= 0
    const cPEQQmlBackEnd::tStrip inside{V(0, 1, 255), V(1, 2, 255), V(2, 1, 255), V(3, 5, 255)};
    EXPECT_EQ(Vector(cPEQQmlBackEnd::ClipTriangleStrip(inside, P, D)).size(), 4u);
    const auto kept = Vector(cPEQQmlBackEnd::ClipTriangleStrip(inside, P, D));
    for (size_t i = 0; i < kept.size(); ++i)
        EXPECT_EQ(std::make_pair(kept[i].x, kept[i].y), std::make_pair(Vector(inside)[i].x, Vector(inside)[i].y));
    const cPEQQmlBackEnd::tStrip outside{V(0, -1, 255), V(1, -2, 255), V(2, -1, 255), V(3, -5, 255)};
    EXPECT_TRUE(cPEQQmlBackEnd::ClipTriangleStrip(outside, P, D).empty());
    // Two vertices make no triangle, so the strip comes back at its full length although both lie
    // outside.
    const cPEQQmlBackEnd::tStrip two{V(0, -10, 255), V(1, -20, 255)};
    EXPECT_EQ(cPEQQmlBackEnd::ClipTriangleStrip(two, P, D).size(), 2u);

    // A strip crossing a slanted line: every case of the window's clip code.
    const cPEQQmlBackEnd::tStrip strip{
        V(10, 10, 255),  V(20, 25, 0),   V(40, 5, 255),   V(50, 30, 0),  V(50, 5, 255),   V(60, 20, 0),
        V(55, 0, 255),   V(60, -10, 0),  V(55, -20, 255), V(55, -30, 0), V(40, -20, 255), V(40, -30, 0),
        V(30, -20, 255), V(20, -30, 0),  V(15, -10, 255), V(10, -20, 0)};
    // The result is longer than the 16 input vertices because points such as (55, 0) and (30, -20)
    // recur to link the cut pieces. Order and repeats matter, since each vertex forms a triangle
    // with the two before it.
    const struct {
        float x, y;
        uchar alpha;
    } expected[] = {{10, 10, 255},
                    {20, 25, 0},
                    {40, 5, 255},
                    {50, 30, 0},
                    {50, 5, 255},
                    {60, 20, 0},
                    {55, 0, 255},
                    {60, 5, 0},
                    {55, 0, 255},
                    {55.714291f, -1.428570f, 218},
                    {55, -2.5f, 255},
                    {55, -2.5f, 255},
                    {43.333328f, -20, 255},
                    {43.333328f, -20, 255},
                    {42.307690f, -21.538460f, 215},
                    {40, -20, 255},
                    {40, -25, 127},
                    {30, -20, 255},
                    {38, -28, 51},
                    {30, -20, 255},
                    {36.666672f, -30, 0},
                    {30, -20, 255},
                    {20, -30, 0},
                    {15, -10, 255},
                    {10, -20, 0}};
    // The kept side is where (y + 40) - 1.5 · (x - 30) is positive: (55, 0) gives 2.5 and (60,
    // -10) gives -15. Their edge is therefore cut at 2.5 / 17.5 = 1/7 of its length, at (55.714,
    // -1.4286), with alpha 255 · 6/7 = 218.57 cut to 218.
    const auto out = Vector(cPEQQmlBackEnd::ClipTriangleStrip(strip, {30, -40}, {1, 1.5f}));
    ASSERT_EQ(out.size(), 25u);
    for (size_t i = 0; i < out.size(); ++i) {
        EXPECT_NEAR(out[i].x, expected[i].x, 1e-4) << i;
        EXPECT_NEAR(out[i].y, expected[i].y, 1e-4) << i;
        // Alpha is compared exactly, which pins the truncation: halfway between 255 and 0 gives
        // 127.
        EXPECT_EQ(out[i].a, expected[i].alpha) << i;
        EXPECT_EQ(out[i].r, 128) << i;
    }
}

} // namespace
