// The multiband compressors' graph and its crossover model: the sections'
// responses at and far from a crossover for each slope, the potential gain
// floor, the crossover spacing rule, the two views' scales and colours, band
// out and bypass, the meter feed's hold-off, and refused band numbers.
#include "KRX/KRXCommon/TouchScreen/FXUnits/MultiBCompWidget.h"

#include "KRXQtGUIComponents/GraphicsFixture.h"
#include "KTS-Standards/ValueEncodings.h"
#include "QZNet/Core/QZNetMessage.h"
#include "QtGUIComponents/Widgets/FontManager.h"
#include "support/NetObjectFixture.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>

#include <cmath>
#include <memory>

namespace {

const UWORD kMBCFreqs[] = {21398, 36707, 52014};
const int32_t kMBCGains[] = {-12, -6, 6, 12};
const int32_t kMBCMajorGains[] = {0};

class MultiBCompWidgetTest : public cNetObjectFixture
{
protected:
    void SetUp() override
    {
        cNetObjectFixture::SetUp();
        mGraphics.Use(1.0);
        mStyle = std::make_unique<sGraphStyleData>(cFontManager::Instance()->mFont10, 0, 3, 1, 0,
                                                   QColor(0, 0, 0, 255), QColor(0, 0, 0, 255), QColor(0, 0, 0, 255),
                                                   QColor(230, 230, 230, 255));
        mLines = std::make_unique<sGainFreqGraphLineData>(kMBCFreqs, kMBCGains, kMBCFreqs, kMBCMajorGains, 3, 4, 3, 1);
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
    cMultiBCompWidget* Make(cMultiBCompWidget::eMBCBandNumber bands)
    {
        mGraph.reset();
        mGraph = std::make_unique<cMultiBCompWidget>("Test MBC Meter", bands, mStyle.get(), mLines.get());
        mGraph->resize(581, 100);
        mGraph->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(mGraph.get()));
        return mGraph.get();
    }
    // |product of the sections| in dB at angular frequency w.
    double SectionsDB(std::initializer_list<int> sections, double w) const
    {
        std::complex<double> h(1.0, 0.0);
        for (int s : sections)
            h *= mGraph->GetSection(s)->GetStruct().SPlaneFunction(w, w * w);
        return 20 * std::log10(std::abs(h));
    }
    // Crossovers at 1, 5 and 15 kHz, each set as the screens do, one at a time.
    void CrossOvers()
    {
        for (auto k : {cMultiBCompWidget::MBC_CROSSOVER_0, cMultiBCompWidget::MBC_CROSSOVER_1,
                       cMultiBCompWidget::MBC_CROSSOVER_2})
            mGraph->SetFourBandFreqs(k, FreqToUWORD(1000), FreqToUWORD(5000), FreqToUWORD(15000));
    }
    double CrossOverW(int section) const { return UWORDToFreq(mGraph->GetSection(section)->GetFreq()) * 6.283185308; }
    void Meter(UWORD method, SWORD value, int times = 1)
    {
        cQZNetMessage message(2);
        message.mMethod = method;
        message.SetDataBufferSWORD(value, 0);
        for (int i = 0; i < times; ++i)
            mGraph->GetOverallView()->GetMeterObject()->EntrypointMessage(message);
    }

    cGraphicsScale mGraphics;
    std::unique_ptr<sGraphStyleData> mStyle;
    std::unique_ptr<sGainFreqGraphLineData> mLines;
    std::unique_ptr<cMultiBCompWidget> mGraph;
};

TEST_F(MultiBCompWidgetTest, A581By100GraphHas582PointsAnd75And25Rows)
{
    cMultiBCompWidget* graph = Make(cMultiBCompWidget::MBC_FOUR_BANDS);
    EXPECT_EQ(graph->GetGridSize(), 582);
    EXPECT_EQ(graph->GetOverallView()->height(), 75);
    EXPECT_EQ(graph->GetCrossOverView()->geometry(), QRect(0, 75, 581, 25));
    EXPECT_NEAR(graph->GetOverallScale(), 1.7045, 1e-4);
    EXPECT_NEAR(graph->GetCrossOverScale(), 4.1667, 1e-4);
    EXPECT_LT(graph->GetOmega().back(), 2 * 3.141592654 * 20000.0) << "the last point one step below 20 kHz";
    EXPECT_EQ(graph->GetSectionCount(), 12);
    EXPECT_EQ(graph->GetBand(2)->mLineColour, QColor(0, 0, 255));
    EXPECT_EQ(graph->GetBand(3)->mFillColour, QColor(255, 0, 0, 120));
}

TEST_F(MultiBCompWidgetTest, EachSlopeCrossesAtItsLevelAndFallsAtItsRate)
{
    cMultiBCompWidget* graph = Make(cMultiBCompWidget::MBC_FOUR_BANDS);
    graph->SetFourBandFreqs(cMultiBCompWidget::MBC_CROSSOVER_0, FreqToUWORD(1000), FreqToUWORD(5000),
                            FreqToUWORD(15000));
    struct sCase {
        eMBCompSlopeMode mode;
        double atCrossOver, perOctave;
    } const cases[] = {{MBC_SLOPE_6, -3.01, 6.02}, {MBC_SLOPE_18, -3.01, 18.06}, {MBC_SLOPE_24, -6.02, 24.08}};
    for (const sCase& c : cases) {
        graph->SetMBCSlopeMode(c.mode);
        graph->UpdatePEQBBands();
        const double w0 = CrossOverW(0);
        EXPECT_NEAR(SectionsDB({0, 1}, w0), c.atCrossOver, 0.01) << c.mode << " low side";
        EXPECT_NEAR(SectionsDB({2, 3}, w0), c.atCrossOver, 0.01) << c.mode << " high side";
        EXPECT_NEAR(SectionsDB({0, 1}, w0 * 64) - SectionsDB({0, 1}, w0 * 128), c.perOctave, 0.05) << c.mode;
        EXPECT_NEAR(SectionsDB({2, 3}, w0 / 64) - SectionsDB({2, 3}, w0 / 128), c.perOctave, 0.05) << c.mode;
    }
    ExpectError("Unhandled eMBCompSlopeMode: 3");
    graph->SetMBCSlopeMode(eMBCompSlopeMode(3));
    graph->UpdatePEQBBands();
    EXPECT_NEAR(SectionsDB({0, 1}, CrossOverW(0)), -3.01, 0.01) << "taken as Slope 6";
    VerifyAndClearErrors();
}

TEST_F(MultiBCompWidgetTest, CrossOverSpacingLimitsOnlyTheMovedCrossOver)
{
    cMultiBCompWidget* graph = Make(cMultiBCompWidget::MBC_FOUR_BANDS);
    // 1.5 kHz moved up to 2 kHz: 2.414 x f2 exceeds 2 kHz, so crossover 1 is
    // held at 0.414 x 2.414 x f2. The word of 1.5 kHz is 1499.81 Hz, which
    // gives 1498.90 Hz, word 39396 (1500 Hz itself would give 1499.09 Hz).
    graph->SetFourBandFreqs(cMultiBCompWidget::MBC_CROSSOVER_1, FreqToUWORD(100), FreqToUWORD(1500),
                            FreqToUWORD(2000));
    for (int s = 4; s < 8; ++s)
        EXPECT_EQ(graph->GetSection(s)->GetFreq(), 39396) << s;
    EXPECT_EQ(graph->GetSection(8)->GetFreq(), 0) << "a neighbour follows its own parameter";

    graph->SetFourBandFreqs(cMultiBCompWidget::MBC_CROSSOVER_0, FreqToUWORD(10000), FreqToUWORD(1000),
                            FreqToUWORD(5000));
    EXPECT_EQ(graph->GetSection(0)->GetFreq(), 44195);
    // Room enough: the word given is applied as it is.
    graph->SetFourBandFreqs(cMultiBCompWidget::MBC_CROSSOVER_2, FreqToUWORD(100), FreqToUWORD(1000), 50000);
    EXPECT_EQ(graph->GetSection(11)->GetFreq(), 50000);

    Make(cMultiBCompWidget::MBC_THREE_BANDS);
    EXPECT_EQ(mGraph->GetSectionCount(), 8);
    mGraph->SetThreeBandFreqs(cMultiBCompWidget::MBC_CROSSOVER_2, 30000, 40000);
    for (int s = 0; s < 8; ++s)
        EXPECT_EQ(mGraph->GetSection(s)->GetFreq(), 0) << s;
    mGraph->SetThreeBandFreqs(cMultiBCompWidget::MBC_CROSSOVER_1, 30000, 40000);
    EXPECT_EQ(mGraph->GetSection(4)->GetFreq(), 40000);
    EXPECT_EQ(mGraph->GetBand(2)->mLineColour, QColor(255, 0, 0));
}

TEST_F(MultiBCompWidgetTest, ThresholdRatioAndGainGiveTheBandFunctions)
{
    cMultiBCompWidget* graph = Make(cMultiBCompWidget::MBC_FOUR_BANDS);
    graph->SetThreshold(1, 4608);
    EXPECT_DOUBLE_EQ(graph->GetBand(1)->mThreshold, 0.0);
    graph->SetThreshold(1, 0);
    EXPECT_DOUBLE_EQ(graph->GetBand(1)->mThreshold, -18.0);
    EXPECT_DOUBLE_EQ(cMultiBCompWidget::RatioMultiplier(22), 0.5);
    EXPECT_DOUBLE_EQ(cMultiBCompWidget::RatioMultiplier(52), 0.95);

    // -40 dB at 4:1 would reduce by 30 dB: held at the 18 dB floor.
    graph->SetThreshold(1, 4608 - 40 * 256);
    graph->SetRatio(1, 35);
    graph->SetGain(1, 6.0);
    graph->UpdatePEQBBands();
    graph->UpdateMBCBandsForOverallGainCurve();
    cMultiBCompBand* band = graph->GetBand(1);
    EXPECT_NEAR(20 * std::log10(band->mPotentialGain.real()), -18.0, 1e-9);
    // Out, the band's gain is ignored; in, it applies.
    EXPECT_EQ(band->mStaticFunction[300], band->mProduct[300]);
    graph->SetMBCBandIn(1, true);
    graph->UpdateMBCBandsForOverallGainCurve();
    EXPECT_NEAR(std::abs(band->mStaticFunction[300]) / std::abs(band->mProduct[300]), std::pow(10.0, 0.3), 1e-9);
    EXPECT_NEAR(std::abs(band->mPotentialFunction[300]) / std::abs(band->mStaticFunction[300]),
                std::pow(10.0, -0.9), 1e-9);
    // The same gain again marks nothing.
    graph->SetGain(1, 6.0);
    EXPECT_FALSE(band->mStaticStale);

    // A ratio alone, then a gain alone, reach the functions: -40 dB at 1.5:1
    // reduces by 13.3 dB, above the floor.
    graph->SetRatio(1, 14);
    graph->UpdateMBCBandsForOverallGainCurve();
    EXPECT_NEAR(20 * std::log10(band->mPotentialGain.real()), -40.0 / 3, 1e-9);
    EXPECT_NEAR(std::abs(band->mPotentialFunction[300]) / std::abs(band->mStaticFunction[300]),
                std::pow(10.0, -40.0 / 60), 1e-9);
    graph->SetGain(1, -6.0);
    graph->UpdateMBCBandsForOverallGainCurve();
    EXPECT_NEAR(std::abs(band->mStaticFunction[300]) / std::abs(band->mProduct[300]), std::pow(10.0, -0.3), 1e-9);
}

// A crossover set from the message thread can reach its sections after the
// overall view has taken its repaint for it and before that view paints:
// the view then drew the band products of the old crossover, and the
// crossover view, which brings the products up to date, left it so until the
// next edit. On the screen the overall curves must read as a graph whose
// views painted after the change.
TEST_F(MultiBCompWidgetTest, TheOverallCurvesFollowACrossOverThatReachedThemAfterTheirPaint)
{
    // The view's pixels as the X server holds them, once every asked repaint is done.
    const auto onScreen = [](QWidget* view) {
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
        const QPoint at = view->mapTo(view->window(), QPoint(0, 0));
        return QGuiApplication::primaryScreen()
            ->grabWindow(view->window()->winId(), at.x(), at.y(), view->width(), view->height())
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    };
    const auto feed = [this, &onScreen](cMultiBCompWidget* graph) {
        graph->SetMBCSlopeMode(eMBCompSlopeMode(1));
        CrossOvers();
        graph->SetMBCBandIn(0, true);
        graph->SetGain(0, -6.0);
        onScreen(graph);
        // The second crossover moved, its repaint already taken.
        for (int s = 4; s < 8; ++s)
            graph->GetSection(s)->SetFreq(FreqToUWORD(2500));
    };
    cMultiBCompWidget* late = Make(cMultiBCompWidget::MBC_FOUR_BANDS);
    feed(late);
    late->GetOverallView()->repaint();
    late->GetCrossOverView()->repaint();
    const QImage lateImage = onScreen(late->GetOverallView());

    cMultiBCompWidget* fresh = Make(cMultiBCompWidget::MBC_FOUR_BANDS); // the late one goes
    feed(fresh);
    fresh->GetCrossOverView()->repaint();
    fresh->GetOverallView()->repaint();
    EXPECT_EQ(lateImage, onScreen(fresh->GetOverallView()));
}

TEST_F(MultiBCompWidgetTest, BandsOutAndBypassAreDrawnGrey)
{
    cMultiBCompWidget* graph = Make(cMultiBCompWidget::MBC_FOUR_BANDS);
    CrossOvers();
    cMultiBCompCrossOverWidget* view = graph->GetCrossOverView();
    const QPoint lowBand(20, 20);
    EXPECT_EQ(view->grab().toImage().pixelColor(lowBand), QColor(66, 66, 66)) << "out: (140, 140, 140, 120)";
    graph->SetMBCBandIn(0, true);
    EXPECT_EQ(view->grab().toImage().pixelColor(lowBand), QColor(120, 0, 120)) << "magenta at alpha 120";
    graph->SetBypass(true);
    EXPECT_TRUE(view->IsBypassed());
    EXPECT_TRUE(graph->GetOverallView()->IsBypassed());
    EXPECT_EQ(view->grab().toImage().pixelColor(lowBand), QColor(66, 66, 66));
}

TEST_F(MultiBCompWidgetTest, TheMetersWaitAHundredCyclesAndMoveOnlyTheDynamicCurve)
{
    cMultiBCompWidget* graph = Make(cMultiBCompWidget::MBC_THREE_BANDS);
    cMultiBCompOverallGainCurveWidget* view = graph->GetOverallView();
    for (auto k : {cMultiBCompWidget::MBC_CROSSOVER_0, cMultiBCompWidget::MBC_CROSSOVER_1})
        graph->SetThreeBandFreqs(k, FreqToUWORD(1000), FreqToUWORD(5000));
    graph->SetMBCBandIn(0, true);
    // The crossover view's paint brings the sections up to date.
    graph->grab();
    view->grab();
    // -6 dB on band 0; a method 259 value is stored and counted like the others.
    Meter(256, -6 * 256, 150);
    Meter(259, -512, 149);
    EXPECT_DOUBLE_EQ(view->GetMeterObject()->GetMeterGain(0), 1.0);
    Meter(259, -512);
    EXPECT_NEAR(view->GetMeterObject()->GetMeterGain(0), std::pow(10.0, -6.0 / 20), 1e-9)
        << "the hold-off ended with the 100th cycle";
    EXPECT_FALSE(view->mDynamicCurveStale.load()) << "which itself refreshes nothing";
    Meter(256, -6 * 256, 3);
    EXPECT_TRUE(view->mDynamicCurveStale.load()) << "the change kept from the hold-off";
    view->grab();
    EXPECT_FALSE(view->mDynamicCurveStale.load());
    const int low = 5;
    EXPECT_GT(view->GetDynamicCurve()[low], view->GetStaticCurve()[low] + 5 * graph->GetOverallScale());
    Meter(256, -6 * 256, 3);
    EXPECT_FALSE(view->mDynamicCurveStale.load()) << "an unchanged cycle refreshes nothing";

    ExpectError("cMultiBCompMeterNetObject");
    cQZNetMessage empty(0);
    empty.mMethod = 257;
    view->GetMeterObject()->EntrypointMessage(empty);
    VerifyAndClearErrors();
}

TEST_F(MultiBCompWidgetTest, EachBandsMeterLowersTheDynamicCurveInItsOwnBandOnly)
{
    cMultiBCompWidget* graph = Make(cMultiBCompWidget::MBC_FOUR_BANDS);
    cMultiBCompOverallGainCurveWidget* view = graph->GetOverallView();
    CrossOvers();
    graph->grab();
    view->grab();
    // -12 dB on the third band (5 to 15 kHz), past the hold-off of four
    // meters a cycle.
    Meter(258, -12 * 256, 404);
    ASSERT_NEAR(view->GetMeterObject()->GetMeterGain(2), std::pow(10.0, -12.0 / 20), 1e-9);
    EXPECT_DOUBLE_EQ(view->GetMeterObject()->GetMeterGain(0), 1.0);
    view->grab();
    const int n = graph->GetGridSize();
    const int third = int(cMultiBCompWidget::GetGraphPosFromFreq(FreqToUWORD(8500), n));
    const int low = int(cMultiBCompWidget::GetGraphPosFromFreq(FreqToUWORD(100), n));
    const double scale = graph->GetOverallScale();
    // The neighbouring bands' skirts still add in at its middle.
    EXPECT_GT(view->GetDynamicCurve()[third] - view->GetStaticCurve()[third], 3 * scale);
    EXPECT_NEAR(view->GetDynamicCurve()[low], view->GetStaticCurve()[low], 0.2 * scale);
}

TEST_F(MultiBCompWidgetTest, BandNumbersAndRatiosBeyondTheTablesAreRefusedAndLogged)
{
    cMultiBCompWidget* graph = Make(cMultiBCompWidget::MBC_FOUR_BANDS);
    ExpectError("Band out of range! MBCBand: 4");
    graph->SetGain(4, 3.0);
    VerifyAndClearErrors();
    ExpectError("Band out of range! MBCBand: 5");
    graph->SetMBCBandIn(5, true);
    VerifyAndClearErrors();
    ExpectError("Ratio out of range! MBCBand: 1 Ratio: 53");
    graph->SetRatio(1, 53);
    VerifyAndClearErrors();
    EXPECT_DOUBLE_EQ(graph->GetBand(1)->mRatioMultiplier, 0.0);
}

} // namespace
