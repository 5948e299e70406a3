// The parametric EQ graph: what each mode builds, touch and drag, the summed
// curve, its drawing sampled pixel by pixel, and its drivers on a real router.
#include "GraphicsFixture.h"
#include "KRX/KRXQtGUIComponents/PEQBand.h"
#include "KRX/KRXQtGUIComponents/PEQGraph.h"
#include "KRX/KRXQtGUIComponents/ParametricWidget.h"
#include "KRX/KRXQtGUIComponents/ParametricWidgetDrivers.h"
#include "KTS-Standards/ValueEncodings.h"
#include "support/NetObjectFixture.h"

#include <QApplication>
#include <QImage>
#include <QMouseEvent>

#include <functional>
#include <memory>
#include <thread>
#include <string>

namespace {

using tBytes = std::vector<UBYTE>;

// Base for the graph's tests: each builds a real widget on the net object fixture, drives it by
// setters, engine messages or synthetic mouse events, then reads back its bands, its emitted
// selections or a grabbed picture. Build does not show the widget, so nothing here depends on a
// window being exposed.
class ParametricWidgetTest : public cNetObjectFixture
{
protected:
    void SetUp() override
    {
        cNetObjectFixture::SetUp();
        // Fixes the scale at 1, so the rows, columns and colours written out in the tests are real
        // pixels.
        mGraphics.Use(1.0);
    }
    void TearDown() override
    {
        cNetObjectFixture::TearDown();
        mGraphics.TakeDown();
        // Scaling is reached through a static call, so it is shared by the whole test process. It
        // is put back last, once the fixture and the graphics have been taken down.
        cScreenScaling::ResetForTests();
    }
    void DestroyObjects() override
    {
        // The widget goes before the base's objects, because the drivers it made in Init are net
        // objects that may be linked to the fixture's probes.
        mWidget.reset();
        cNetObjectFixture::DestroyObjects();
    }
    cParametricWidget* Build(ePEQModes mode, QSize size = QSize(600, 300))
    {
        // The assignment frees any earlier widget only after the new one is constructed but before
        // Init runs, so two widgets do not hold drivers of the same names at once. Band and driver
        // pointers taken from the earlier widget are dead from here on.
        mWidget = std::make_unique<cParametricWidget>();
        // Sized before Init, so the graph is set up with its final width and height.
        mWidget->resize(size);
        mWidget->Init("Test PEQ", mode, "Test HPF", "Test LPF");
        Pump();
        return mWidget.get();
    }
    void Press(QPoint at)
    {
        // sendEvent delivers the event at once and to this widget alone, so the selection can be
        // read on the next line even though the widget is hidden.
        QMouseEvent event(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(mWidget.get(), &event);
    }
    void MoveTo(QPoint at)
    {
        // Qt reports a move with no changed button, and the left button goes in the set of those
        // held down, which is what makes this a drag.
        QMouseEvent event(QEvent::MouseMove, at, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(mWidget.get(), &event);
    }
    // Takes the common curve base, so it serves the equaliser bands as well as the high-pass and
    // low-pass handles.
    QPoint Handle(const cCurveData* band) const { return QPoint(band->GetPointX(), band->GetPointY()); }
    // What a selection emitted, as text: "peq 2", "hpf", "lpf".
    std::vector<std::string> WatchSelection()
    {
        // The entries land in mSelections, through a pointer to the member that outlives the
        // widget's connections. Call this once per widget: a second call would connect again and
        // log each selection twice. A newly built widget needs its own call.
        auto* log = &mSelections;
        QObject::connect(mWidget.get(), &cParametricWidget::PEQBandSelected,
                         [log](SBYTE band) { log->push_back("peq " + std::to_string(band)); });
        QObject::connect(mWidget.get(), &cParametricWidget::HPFBandSelected, [log] { log->push_back("hpf"); });
        QObject::connect(mWidget.get(), &cParametricWidget::LPFBandSelected, [log] { log->push_back("lpf"); });
        return {};
    }
    // Painting is part of many tests, not just a way to look: the responses, the sum and the
    // cached scale are checked after a frame has brought them up to date. grab() also works on a
    // hidden widget.
    QImage Frame() { return mWidget->grab().toImage(); }

    std::unique_ptr<cParametricWidget> mWidget;
    // Grows through a whole test. Clear it by hand where a later check should see only new
    // selections.
    std::vector<std::string> mSelections;
    cGraphicsScale mGraphics;
};

// Walks a table of modes, then a table of single bands, and builds a new widget for each row. A
// change to the layout of a mode must be matched in these rows.
TEST_F(ParametricWidgetTest, EachModeBuildsItsBandsRangesColoursAxisAndDrivers)
{
    // The flags say which filters a mode has and whether they are drawn filled only. The last two
    // values are the gain range in dB, either -20 to 20 or the reduced -25 to 6.
    const struct {
        int mMode;
        int mBands;
        bool mHPF, mLPF, mFilledOnly;
        SBYTE mBottom, mTop;
    } modes[] = {
        {0, 4, true, true, true, -20, 20},   {1, 4, true, true, true, -20, 20},  {2, 4, false, false, false, -20, 20},
        {3, 2, false, false, false, -25, 6}, {4, 0, true, false, false, -25, 6}, {5, 0, true, true, false, -25, 6},
        {6, 1, false, false, false, -25, 6}, {7, 0, true, false, false, -25, 6}, {8, 0, false, true, false, -25, 6},
        {9, 0, false, true, false, -25, 6},  {12, 4, true, true, true, -20, 20},
    };
    for (const auto& m : modes) {
        SCOPED_TRACE(m.mMode);
        Build(ePEQModes(m.mMode));
        EXPECT_EQ(mWidget->GetNumberOfPEQBands(), m.mBands);
        EXPECT_EQ(mWidget->GetPEQDriver() != nullptr, m.mBands > 0);
        // Eight methods for each band and six for the graph as a whole: four bands give 38, two
        // give 22 and one gives 14.
        if (m.mBands > 0)
            EXPECT_EQ(mWidget->GetPEQDriver()->GetNumberOfParameters(), 8 * m.mBands + 6);
        EXPECT_EQ(mWidget->GetHPFDriver() != nullptr, m.mHPF);
        EXPECT_EQ(mWidget->GetLPFDriver() != nullptr, m.mLPF);
        EXPECT_EQ(mWidget->GetGraph()->GetBottomGain(), m.mBottom);
        EXPECT_EQ(mWidget->GetGraph()->GetTopGain(), m.mTop);
        // A top of 6 dB marks the reduced range in this table, so one column checks both the range
        // and the flag.
        EXPECT_EQ(mWidget->IsReducedGainRange(), m.mTop == 6);
        // The widget bears the name of the last driver made.
        EXPECT_EQ(mWidget->objectName(), m.mLPF ? "Test LPF" : m.mHPF ? "Test HPF" : "Test PEQ");
        if (m.mHPF) {
            EXPECT_EQ(mWidget->GetPreampHPFBand()->IsFilledOnly(), m.mFilledOnly);
            // Equal limits pin the filter's handle to one row, so a drag can only move it
            // sideways.
            EXPECT_EQ(mWidget->GetPreampHPFBand()->GetMinGainY(), mWidget->GetPreampHPFBand()->GetMaxGainY());
        }
        if (m.mLPF)
            EXPECT_EQ(mWidget->GetPreampLPFBand()->IsFilledOnly(), m.mFilledOnly);
        mWidget.reset();
    }

    // Frequencies are in the 16-bit encoding, where 14420 stands for 35 Hz and 41314 for 2 kHz.
    // Gains are in dB. The order of mTypes matters, as its first entry is the type a new band
    // starts with.
    const struct {
        int mMode, mBand;
        std::vector<UBYTE> mTypes;
        UWORD mMinFreq, mMaxFreq;
        double mMinGain, mMaxGain;
        QColor mColour;
    } bands[] = {
        {0, 0, {1, 0, 4}, 10699, 26007, -15, 15, QColor(192, 70, 255)},
        {0, 1, {0}, 14420, 36707, -15, 15, QColor(50, 190, 190)},
        {2, 2, {0}, 32098, 54709, -15, 15, QColor(50, 100, 190)},
        {2, 3, {2, 0, 3}, 41314, 56622, -15, 15, QColor(250, 60, 60)},
        {3, 0, {4}, 10699, 47406, -15, 15, QColor(60, 230, 60)},
        {3, 1, {3}, 22611, 56622, -15, 15, QColor(250, 60, 60)},
        {6, 0, {4}, 10699, 41314, -20, 5, QColor(192, 70, 255)},
    };
    for (const auto& b : bands) {
        SCOPED_TRACE(std::to_string(b.mMode) + " band " + std::to_string(b.mBand));
        Build(ePEQModes(b.mMode));
        const cPEQBand* band = mWidget->GetPEQBand(b.mBand);
        ASSERT_NE(band, nullptr);
        // Copies the band's array by pointer and count, so the comparison covers the length and
        // the order as well as the members.
        EXPECT_EQ(std::vector<UBYTE>(band->GetAvailableTypes(), band->GetAvailableTypes() + band->GetNumAvailableTypes()),
                  b.mTypes);
        EXPECT_EQ(band->GetEQType(), b.mTypes[0]);
        EXPECT_EQ(band->GetMinFreq(), b.mMinFreq);
        EXPECT_EQ(band->GetMaxFreq(), b.mMaxFreq);
        EXPECT_DOUBLE_EQ(band->GetMinGain(), b.mMinGain);
        EXPECT_DOUBLE_EQ(band->GetMaxGain(), b.mMaxGain);
        EXPECT_EQ(band->GetColour(), b.mColour);
        mWidget.reset();
    }
}

// Bad calls must log their error and leave the widget as it was. The expected text is announced
// before the call that logs it.
TEST_F(ParametricWidgetTest, BadIndexesAndASecondInitAreRefused)
{
    Build(PEQ_MODE_FOUR_BANDS);
    cParametricWidgetDriver* driver = mWidget->GetPEQDriver();
    ExpectError("Trying to setup Again on a previously set up cParametricWidget!");
    mWidget->Init("Again", PEQ_MODE_HPF, "Again HPF", nullptr);
    // The second Init asked for another mode and other names. The same driver pointer, mode and
    // object name show that it stopped before changing anything.
    EXPECT_EQ(mWidget->GetPEQDriver(), driver);
    EXPECT_EQ(mWidget->GetMode(), PEQ_MODE_FOUR_BANDS);
    EXPECT_EQ(mWidget->objectName(), "Test PEQ");
    // Settles the errors of the first part, so that the count further down starts afresh.
    VerifyAndClearErrors();

    ExpectError("Band out of range!");
    // Four bands make 0 to 3 the valid indexes: 4 is the first one past the end and 7 lies well
    // beyond it.
    mWidget->SetGain(7, 256);
    mWidget->SetFreq(4, 30000);
    EXPECT_EQ(mWidget->GetGraphGain(7), 0);
    EXPECT_EQ(mWidget->GetGraphFreq(4), 0);
    // Two setters and two getters, one error from each. The getters also answer 0 instead of
    // reading past the bands.
    EXPECT_EQ(ErrorCount("Band out of range!"), 4);
    ExpectError("Unhandled band:4");
    mWidget->ExternalSelectPEQBand(4);
    EXPECT_EQ(mWidget->GetSelectedBand(), cParametricWidget::kNoBandSelected);
    ExpectError("HPF not available - will return null!");
    ExpectError("LPF not available - will return null!");
    // This mode has no filters, so asking for their bands gives null as well as an error. Callers
    // have to check the mode or the pointer.
    EXPECT_EQ(mWidget->GetPreampHPFBand(), nullptr);
    EXPECT_EQ(mWidget->GetPreampLPFBand(), nullptr);
    // External selections emit nothing.
    WatchSelection();
    // These calls stand for a selection made elsewhere. The widget takes it over without a signal,
    // so two views that follow each other do not bounce it back and forth.
    mWidget->ExternalSelectPEQBand(3);
    EXPECT_EQ(mWidget->GetSelectedBand(), 3);
    mWidget->ExternalSelectLPFBand();
    EXPECT_EQ(mWidget->GetSelectedBand(), cParametricWidget::kLPFBandSelected);
    EXPECT_TRUE(mSelections.empty());
}

// Reach is measured from the edge of a handle's 16-pixel hit square, not from its centre. The
// nearest square wins, and a touch with none in reach clears the selection.
TEST_F(ParametricWidgetTest, ATouchTakesTheNearestHandleWithinReachAndTiesGoToTheFilters)
{
    Build(PEQ_MODE_CHANNEL);
    WatchSelection();
    // Bands 1 and 2 on one column, 3 dB and -6 dB: hit squares at rows 120..135 and 187..202.
    mWidget->SetFreq(1, 34000);
    // Gains are in 1/256 dB. With 300 rows for 40 dB a decibel takes 7.5 rows, so 3 dB lies 22.5
    // rows above row 150, at 128, and -6 dB lies 45 below it, at 195.
    mWidget->SetGain(1, 3 * 256);
    mWidget->SetFreq(2, 34000);
    mWidget->SetGain(2, -6 * 256);
    const int x = mWidget->GetPEQBand(1)->GetPointX();
    // The touches below are worked out from these two rows, so the test stops here if the handles
    // are elsewhere.
    ASSERT_EQ(Handle(mWidget->GetPEQBand(1)), QPoint(x, 128));
    ASSERT_EQ(Handle(mWidget->GetPEQBand(2)), QPoint(x, 195));

    // Row 167 is 31 past the end of band 1's square, at 136, and 20 short of band 2's, at 187, so
    // band 2 wins.
    Press(QPoint(x, 136 + 31)); // 31 from band 1, 20 from band 2
    EXPECT_EQ(mWidget->GetSelectedBand(), 2);
    Press(QPoint(x, 136 + 5));
    EXPECT_EQ(mWidget->GetSelectedBand(), 1);
    // Row 235 is 32 past the end of band 2's square, which is already too far. Band 1 loses its
    // selection and nothing is emitted, so the log still holds two entries.
    Press(QPoint(x, 203 + 32)); // just out of reach of everything
    EXPECT_EQ(mWidget->GetSelectedBand(), cParametricWidget::kNoBandSelected);
    EXPECT_EQ(mSelections, (std::vector<std::string>{"peq 2", "peq 1"}));

    // A drag without a selection moves nothing.
    const QPoint before = Handle(mWidget->GetPEQBand(2));
    MoveTo(QPoint(x, 200));
    EXPECT_EQ(Handle(mWidget->GetPEQBand(2)), before);

    // The high-pass filter and band 0 on one point: the filter comes first.
    mWidget->SetHPFFreq(20000);
    mWidget->SetFreq(0, 20000);
    mWidget->SetGain(0, 0);
    // Both handles must share one point for the tie to be real: 0 dB puts band 0 on the row where
    // the filter's handle lies.
    ASSERT_EQ(Handle(mWidget->GetPreampHPFBand()), Handle(mWidget->GetPEQBand(0)));
    mSelections.clear();
    Press(Handle(mWidget->GetPEQBand(0)));
    EXPECT_EQ(mWidget->GetSelectedBand(), cParametricWidget::kHPFBandSelected);
    // Hidden, it is passed over.
    mWidget->GetPreampHPFBand()->SetVisible(false);
    Press(Handle(mWidget->GetPEQBand(0)));
    EXPECT_EQ(mWidget->GetSelectedBand(), 0);
    EXPECT_EQ(mSelections, (std::vector<std::string>{"hpf", "peq 0"}));
}

// With a single filter there is nothing to choose between, so distance does not count. The drag is
// relative: the handle moves by as much as the pointer does and does not jump to it.
TEST_F(ParametricWidgetTest, AOneFilterGraphTakesAnyTouchAndItsHandleOnlyMovesSideways)
{
    Build(PEQ_MODE_HPF);
    WatchSelection();
    mWidget->SetHPFFreq(30000);
    const cHPFBand* hpf = mWidget->GetPreampHPFBand();
    const QPoint start = Handle(hpf);
    // The bottom left corner, away from the handle.
    Press(QPoint(5, 290));
    EXPECT_EQ(mWidget->GetSelectedBand(), cParametricWidget::kHPFBandSelected);
    EXPECT_EQ(mSelections, std::vector<std::string>{"hpf"});
    MoveTo(QPoint(5 + 40, 200));
    // The pointer went 40 columns right and 90 rows up. The handle takes the 40 and ignores the
    // 90.
    EXPECT_EQ(Handle(hpf), QPoint(start.x() + 40, start.y()));
    EXPECT_EQ(hpf->GetFreq(), mWidget->GetGraph()->GetFreqFromGraphPos(UWORD(start.x() + 40)));
    // Past the end of its range the handle stops at the range's edge, and so does the value.
    MoveTo(QPoint(900, 10));
    EXPECT_EQ(hpf->GetPointX(), hpf->GetMaxFreqX());
    // The value is the exact limit of the range, not a frequency worked back from the pixel, which
    // could land slightly beside it.
    EXPECT_EQ(hpf->GetFreq(), 41314);
}

// A drag may only write the values that the band's type uses, and a handle stopped at the edge of
// its range must give the exact limit.
TEST_F(ParametricWidgetTest, DraggingMovesGainAndFrequencyOnlyAlongTheAxesTheyUse)
{
    Build(PEQ_MODE_SIDECHAIN_FILTERS);
    // A high-pass band keeps the gain the engine last sent.
    mWidget->SetFreq(0, 30000);
    mWidget->SetGain(0, 3 * 256);
    cPEQBand* band = mWidget->GetPEQBand(0);
    const QPoint start = Handle(band);
    // Pressed 2 right of and 3 below the handle. The move below repeats that offset, so the
    // distance dragged is exactly 30 columns and 40 rows up.
    Press(start + QPoint(2, 3));
    ASSERT_EQ(mWidget->GetSelectedBand(), 0);
    MoveTo(start + QPoint(2 + 30, 3 - 40));
    EXPECT_EQ(Handle(band), QPoint(start.x() + 30, start.y()));
    // The 40 rows are dropped, and the stored 3 dB survives although this type offers no way to
    // drag it.
    EXPECT_EQ(band->GetGain(), 3 * 256);
    EXPECT_EQ(band->GetFreq(), mWidget->GetGraph()->GetFreqFromGraphPos(UWORD(start.x() + 30)));
    mWidget.reset();

    // Band 1 of the four-band graph stops at 35 Hz, exactly.
    Build(PEQ_MODE_FOUR_BANDS);
    // Fetched again, because the earlier pointer belonged to the widget just reset.
    band = mWidget->GetPEQBand(1);
    mWidget->SetFreq(1, 30000);
    mWidget->SetGain(1, 0);
    Press(Handle(band));
    ASSERT_EQ(mWidget->GetSelectedBand(), 1);
    const GAIN gain = band->GetGain();
    // Far left of the graph but on the handle's own row, so only the frequency has cause to
    // change.
    MoveTo(QPoint(-500, Handle(band).y()));
    EXPECT_EQ(band->GetPointX(), band->GetMinFreqX());
    EXPECT_EQ(band->GetFreq(), 14420);
    EXPECT_EQ(band->GetGain(), gain); // moved only sideways
    // Up past the range: +15 dB, exactly.
    MoveTo(QPoint(-500, -400));
    EXPECT_EQ(band->GetPointY(), band->GetMaxGainY());
    // 15 dB in steps of 1/256 dB is 3840. The pointer is 400 rows above the graph, so this is the
    // clamped limit.
    EXPECT_EQ(band->GetGain(), 15 * 256);
    EXPECT_EQ(band->GetFreq(), 14420);
}

// Setters only mark the sum as out of date and the next frame works it out, so each check of the
// sum follows a call to Frame.
TEST_F(ParametricWidgetTest, TheSumLeavesOutBypassedBandsAndFollowsTheHeight)
{
    Build(PEQ_MODE_FOUR_BANDS);
    for (UBYTE b = 0; b < 4; ++b) {
        mWidget->SetFreq(b, UWORD(mWidget->GetFreqRangeMin(b) + 2000));
        mWidget->SetQ(b, 0x0800);
        mWidget->SetEQType(b, 0);
        // The bands get 3, 6, 9 and 12 dB, so leaving out the wrong one would change the total.
        mWidget->SetGain(b, GAIN(3 * 256 * (b + 1)));
    }
    Frame();
    // Adds up, in dB, the responses of the bands that are not bypassed. It reads the bands as last
    // painted, so it is only meaningful after a frame.
    auto sumOf = [this](int column) {
        double sum = 0;
        for (int b = 0; b < 4; ++b)
            if (mWidget->GetBandBypass(UBYTE(b)) == 0)
                sum += mWidget->GetPEQBand(b)->GetResponse()[size_t(column)];
        return sum;
    };
    EXPECT_FALSE(mWidget->IsOverviewDirty());
    for (int column : {0, 150, 299, 599})
        EXPECT_DOUBLE_EQ(mWidget->GetOverviewResponse()[size_t(column)], sumOf(column)) << column;
    mWidget->SetBandBypass(1, 1);
    EXPECT_TRUE(mWidget->IsOverviewDirty());
    Frame();
    EXPECT_DOUBLE_EQ(mWidget->GetOverviewResponse()[150], sumOf(150));
    // sumOf leaves band 1 out here, so this holds only if band 1 itself adds more than 0.01 dB at
    // column 150. Without that, the check above would pass even if the bypass did nothing.
    EXPECT_LT(mWidget->GetOverviewResponse()[150], mWidget->GetPEQBand(1)->GetResponse()[150] + sumOf(150) - 0.01);
    mWidget->SetBandBypass(1, 0);
    Frame();
    EXPECT_DOUBLE_EQ(mWidget->GetOverviewResponse()[150], sumOf(150));

    // Only the height changes: rows and handles follow it.
    const SLONG oldRow = mWidget->GetPEQBand(3)->GetPointY();
    mWidget->resize(600, 200);
    // Qt puts off the resize event of a hidden widget, so it is sent by hand to have the handles
    // follow before the next frame.
    QResizeEvent resize(QSize(600, 200), QSize(600, 300));
    QApplication::sendEvent(mWidget.get(), &resize);
    // 200 rows for 40 dB. The 12 dB handle moves from row 60 to row 40.
    EXPECT_DOUBLE_EQ(mWidget->GetGraph()->GetPixelsPerDB(), 5.0);
    EXPECT_EQ(mWidget->GetPEQBand(3)->GetPointY(), SLONG(mWidget->GetGraph()->GetGraphPosFromGain(12)));
    EXPECT_NE(mWidget->GetPEQBand(3)->GetPointY(), oldRow);
    Frame();
    EXPECT_FLOAT_EQ(mWidget->GetOverviewYCoords()[150], mWidget->GetGraph()->GetGraphPosFromGain(sumOf(150)));
}

// One thread writes as engine messages would while this one paints. How the two interleave is left
// open, so only the final state is checked.
TEST_F(ParametricWidgetTest, ValuesSetFromAnotherThreadWhilePaintingEndAsTheLastOneSent)
{
    Build(PEQ_MODE_CHANNEL);
    std::thread network([this] {
        for (int i = 0; i <= 2000; ++i) {
            // Runs through -15 to 15 dB again and again, so the handle's row keeps changing while
            // frames are drawn.
            mWidget->SetGain(1, GAIN((i % 31 - 15) * 256));
            mWidget->SetFreq(1, UWORD(20000 + i));
            mWidget->SetHPFFreq(UWORD(20000 + i));
        }
    });
    for (int i = 0; i < 20; ++i)
        Frame();
    // The join comes before the last frame, so that frame works from the final values and nothing
    // can be marked pending after it.
    network.join();
    Frame();
    const cPEQBand* band = mWidget->GetPEQBand(1);
    // 2000 % 31 is 16, so the last gain sent is 1 dB, or 256.
    EXPECT_EQ(band->GetGain(), GAIN((2000 % 31 - 15) * 256));
    EXPECT_EQ(band->GetFreq(), 22000);
    EXPECT_EQ(band->GetPointY(), SLONG(mWidget->GetGraph()->GetGraphPosFromGain((2000 % 31 - 15))));
    EXPECT_FALSE(band->IsCalculationPending());
    EXPECT_EQ(mWidget->GetHPFGraphFreq(), 22000);
}

// The drawing, pixel by pixel, at scale 1 on a 600 x 300 graph (0 dB on row 150).
class ParametricWidgetDrawingTest : public ParametricWidgetTest
{
protected:
    static QColor At(const QImage& image, int x, int y) { return QColor(image.pixel(x, y)); }
    // A colour at `alpha` over the graph's background.
    static QColor Over(QColor colour, int alpha)
    {
        // Ordinary alpha blending over a background of 11 in each channel. For example 255 at
        // alpha 100 gives 11 + 244 * 100 / 255, about 106.7, which rounds to 107.
        auto mix = [alpha](int c) { return 11 + (c - 11) * alpha / 255.0; };
        return QColor(int(mix(colour.red()) + 0.5), int(mix(colour.green()) + 0.5), int(mix(colour.blue()) + 0.5));
    }
    // The small tolerance allows for rounding in the painter's own blending.
    static void ExpectNear(QColor actual, QColor expected, int tolerance = 3)
    {
        EXPECT_NEAR(actual.red(), expected.red(), tolerance) << actual.name().toStdString();
        EXPECT_NEAR(actual.green(), expected.green(), tolerance) << actual.name().toStdString();
        EXPECT_NEAR(actual.blue(), expected.blue(), tolerance) << actual.name().toStdString();
    }
    int Column(double hz) const { return int(mWidget->GetGraph()->GetGraphPosFromFreq(FreqToUWORD(hz))); }
    // Whether the rectangle holds a text pixel (the scale's white).
    static bool HasText(const QImage& image, QRect rect)
    {
        // One bright pixel is enough. The limit of 120 lies above the brightest grid line, at 90,
        // so lines crossing the rectangle do not count as text. Keep the rectangle clear of the
        // silver border, which is brighter than the limit.
        for (int y = rect.top(); y <= rect.bottom(); ++y)
            for (int x = rect.left(); x <= rect.right(); ++x)
                if (QColor(image.pixel(x, y)).red() > 120)
                    return true;
        return false;
    }
};

// The options are switched on one after another on a single widget, so each block starts from the
// look the previous one left.
TEST_F(ParametricWidgetDrawingTest, TheScaleHasItsBackgroundGridAndLabels)
{
    EXPECT_EQ(cParametricWidget::FrequencyLabelTexts(false),
              QStringList({"50", "100", "200", "500", "1k", "2k", "5k", "10k"}));
    EXPECT_EQ(cParametricWidget::FrequencyLabelTexts(true), QStringList({"100", "1k", "10k"}));
    // Gain labels run from top to bottom and carry no sign, hence 12 and 6 appear twice.
    EXPECT_EQ(cParametricWidget::GainLabelTexts(false), QStringList({"12", "6", "0", "6", "12"}));
    EXPECT_EQ(cParametricWidget::GainLabelTexts(true), QStringList({"0", "6", "12", "20"}));

    Build(PEQ_MODE_FOUR_BANDS);
    Frame();
    // The scale is a cached pixmap drawn during a paint, so a frame has to come first. This copy
    // does not follow later changes and is taken again after each of them.
    QImage scale = mWidget->GetScalePixmap().toImage();
    const QColor background(11, 11, 11), major(90, 90, 90), dim(14, 14, 14);
    EXPECT_EQ(At(scale, 20, 30), background);
    EXPECT_EQ(At(scale, 20, 150), major);             // 0 dB
    // 12 dB at 7.5 rows each is 90 rows above row 150. The same label below the middle is at row
    // 240.
    EXPECT_EQ(At(scale, 20, 60), major);              // +12 dB, not dimmed
    EXPECT_EQ(At(scale, Column(100), 30), major);     // a decade
    EXPECT_EQ(At(scale, Column(200), 30), major);
    EXPECT_EQ(At(scale, Column(1000), 30), major);
    EXPECT_EQ(At(scale, 0, 0), QColor(167, 169, 172)); // the silver border's edge
    // Labels are centred on their column and lie near the lower edge: the rectangle covers rows
    // 287 to 296 and 11 columns on either side.
    EXPECT_TRUE(HasText(scale, QRect(Column(50) - 11, 300 - 13, 23, 10)));
    EXPECT_TRUE(HasText(scale, QRect(Column(10000) - 11, 300 - 13, 23, 10)));
    EXPECT_TRUE(HasText(scale, QRect(3, 60 - 5, 15, 10)));   // "12"
    EXPECT_TRUE(HasText(scale, QRect(3, 240 - 5, 15, 10)));  // "12" below
    EXPECT_FALSE(HasText(scale, QRect(3, 20, 15, 10)));

    mWidget->DimMinorGridLines(true);
    mWidget->SetUseAltFreqValues(true);
    Frame();
    scale = mWidget->GetScalePixmap().toImage();
    // Dimming spares the 0 dB line and the decades. The 12 dB, 200 Hz and 30 Hz lines fade to
    // almost the background.
    EXPECT_EQ(At(scale, 20, 150), major);
    EXPECT_EQ(At(scale, 20, 60), dim);
    EXPECT_EQ(At(scale, Column(100), 30), major);
    EXPECT_EQ(At(scale, Column(10000), 30), major);
    EXPECT_EQ(At(scale, Column(200), 30), dim);
    EXPECT_EQ(At(scale, Column(30), 30), dim);
    EXPECT_FALSE(HasText(scale, QRect(Column(50) - 11, 300 - 13, 23, 10)));
    EXPECT_TRUE(HasText(scale, QRect(Column(100) - 11, 300 - 13, 23, 10)));

    // Disabled: no gain labels, frequency labels only when always labelled.
    mWidget->setEnabled(false);
    Frame();
    scale = mWidget->GetScalePixmap().toImage();
    EXPECT_FALSE(HasText(scale, QRect(3, 60 - 5, 15, 10)));
    EXPECT_FALSE(HasText(scale, QRect(Column(100) - 11, 300 - 13, 23, 10)));
    mWidget->SetAlwaysLabelAxes(true);
    Frame();
    EXPECT_TRUE(HasText(mWidget->GetScalePixmap().toImage(), QRect(Column(100) - 11, 300 - 13, 23, 10)));

    // No grid: the border and background only.
    mWidget->HideAllGridLines(true);
    mWidget->HideBorder(true);
    Frame();
    scale = mWidget->GetScalePixmap().toImage();
    EXPECT_EQ(At(scale, 20, 150), background);
    EXPECT_EQ(At(scale, Column(100), 30), background);
    EXPECT_EQ(At(scale, 0, 0), QColor(42, 60, 65));
}

// The processing pages keep their graphs while hidden: a graph hidden with
// its page lets its scale go and, shown again, draws what it drew before and
// what a fresh graph of the same look draws.
TEST_F(ParametricWidgetDrawingTest, AGraphHiddenWithItsPageLetsItsScaleGoAndDrawsTheSameShownAgain)
{
    // One recipe for both graphs, so the whole pictures can be compared pixel for pixel.
    const auto look = [](cParametricWidget* graph, const char* name) {
        graph->resize(520, 260);
        graph->Init(name, PEQ_MODE_FOUR_BANDS, "", "");
        graph->DimMinorGridLines(true);
        graph->SetUseAltFreqValues(true);
        graph->SetFreq(2, 30000);
        graph->SetGain(2, -9 * 256);
    };
    QWidget page;
    page.resize(600, 300);
    // The page, as parent, and mWidget would both delete this graph. Resetting mWidget while the
    // page still exists takes the child off its parent's list, so it is deleted once.
    mWidget = std::make_unique<cParametricWidget>(&page);
    look(mWidget.get(), "Test PEQ");
    Pump();
    page.show();
    const QImage before = Frame();
    ASSERT_FALSE(mWidget->GetScalePixmap().isNull());

    page.hide();
    // Hiding the page hides its children at once. The dirty flag must go with the dropped pixmap,
    // or the next paint would find no scale and not make a new one.
    EXPECT_TRUE(mWidget->GetScalePixmap().isNull());
    EXPECT_TRUE(mWidget->IsScaleDirty());
    page.show();
    EXPECT_EQ(Frame(), before);
    EXPECT_FALSE(mWidget->GetScalePixmap().isNull());

    cParametricWidget fresh;
    // Needs a name of its own, because the first graph and its driver are still alive.
    look(&fresh, "Fresh PEQ");
    Pump();
    EXPECT_EQ(fresh.grab().toImage(), before);
    // Before the page it lies on.
    mWidget.reset();
}

// Samples one pixel between the 0 dB row and the curve, where the fill is flat, and compares it
// with the colour blended over the background.
TEST_F(ParametricWidgetDrawingTest, CurvesAreFilledInTheirColoursOrGreyWhenBypassed)
{
    Build(PEQ_MODE_FOUR_BANDS);
    mWidget->setEnabled(false); // no handles in the way
    mWidget->SetFreq(1, 30000);
    mWidget->SetQ(1, 0);
    mWidget->SetGain(1, 12 * 256);
    const int x = int(mWidget->GetGraph()->GetGraphPosFromFreq(30000));
    const int y = 130; // between the 0 dB row and the curve's peak near row 60
    // The sum's yellow at alpha 100 comes to about (107, 107, 54).
    ExpectNear(At(Frame(), x, y), Over(QColor(255, 255, 120), 100)); // the sum, filled
    mWidget->SetBypass(true);
    Pump();
    ExpectNear(At(Frame(), x, y), Over(QColor(200, 200, 200), 80));
    mWidget->SetBypass(false);
    Pump();

    // Filled separately, a band shows in its own colour and the sum is only stroked.
    mWidget->SetFillSeparateCurves(true);
    // The band's own colour is now the only fill here, about (26, 81, 81). A second fill from the
    // sum on top would shift it out of tolerance.
    ExpectNear(At(Frame(), x, y), Over(QColor(50, 190, 190), 100));
    mWidget->SetBandBypass(1, 1);
    ExpectNear(At(Frame(), x, y), Over(QColor(82, 87, 92), 150));
    mWidget.reset();

    // A single band without separate filling draws no curve at all.
    Build(PEQ_MODE_SIDECHAIN_HPF);
    mWidget->setEnabled(false);
    // The reduced range spreads 31 dB over 300 rows, about 9.7 rows each, so 0 dB lies near row 58
    // and row 250 near -20 dB. The curve at column 20 is lower still, which puts the sampled pixel
    // inside the fill.
    mWidget->SetFreq(0, 41314); // a 2 kHz high-pass: far below 0 dB at the left
    const QColor under = At(Frame(), 20, 250);
    EXPECT_EQ(under, QColor(11, 11, 11));
    mWidget->SetFillSeparateCurves(true);
    ExpectNear(At(Frame(), 20, 250), Over(QColor(192, 70, 255), 100));
}

TEST_F(ParametricWidgetDrawingTest, TheNarrowLowPassGraphHangsItsCurveFromTheTop)
{
    Build(PEQ_MODE_NARROW_LPF);
    mWidget->setEnabled(false);
    mWidget->SetLPFFreq(56621);
    const QImage frame = Frame();
    const QImage scale = mWidget->GetScalePixmap().toImage();
    // Searches the scale, which holds no curve, for a column without a vertical grid line, as a
    // line there would spoil the blended colours.
    int x = 300;
    while (At(scale, x, 1) != QColor(11, 11, 11))
        ++x; // clear of the grid
    EXPECT_EQ(At(frame, x, 1), QColor(11, 11, 11));
    ExpectNear(At(frame, x, 2), Over(QColor(255, 255, 120), 180), 6); // the outline, centred 3 px down
    ExpectNear(At(frame, x, 8), Over(QColor(243, 235, 40), 100));      // the small colour below
    // In the filters graph the same curve lies on the 0 dB row instead.
    mWidget.reset();
    Build(PEQ_MODE_LPF);
    mWidget->setEnabled(false);
    mWidget->SetLPFFreq(56621);
    // Row 8 is well above the 0 dB row, near 58 in this range, so a curve lying on that row leaves
    // it bare.
    EXPECT_EQ(At(Frame(), x, 8), QColor(11, 11, 11));
}

// Compares frames with and without handles at two points: the rim, 8 pixels right of the centre,
// and the centre itself, which is filled only for the selected band.
TEST_F(ParametricWidgetDrawingTest, HandlesAreDrawnWhileEnabledTheSelectedOneFilled)
{
    Build(PEQ_MODE_FOUR_BANDS);
    mWidget->SetFreq(2, 40000);
    mWidget->SetGain(2, 12 * 256);
    const QPoint handle = Handle(mWidget->GetPEQBand(2));
    const QPoint rim = handle + QPoint(8, 0);
    mWidget->setEnabled(false);
    const QImage without = Frame();
    mWidget->setEnabled(true);
    const QImage unselected = Frame();
    // The rim is a thin smoothed line, so its colour may be some way off the band's pure one.
    ExpectNear(At(unselected, rim.x(), rim.y()), QColor(50, 100, 190), 40);
    EXPECT_NE(At(without, rim.x(), rim.y()), At(unselected, rim.x(), rim.y()));
    EXPECT_EQ(At(unselected, handle.x(), handle.y()), At(without, handle.x(), handle.y())); // not filled
    Press(handle);
    ExpectNear(At(Frame(), handle.x(), handle.y()), QColor(50, 100, 190).lighter(150), 3);
    mWidget->setEnabled(false);
    // The band is still selected here, so this shows that disabling hides even a selected handle.
    EXPECT_EQ(At(Frame(), rim.x(), rim.y()), At(without, rim.x(), rim.y()));
    // A graph without columns paints without a curve to end on.
    mWidget->resize(0, 300);
    QResizeEvent resize(QSize(0, 300), QSize(600, 300));
    QApplication::sendEvent(mWidget.get(), &resize);
    // A widget of no width gives grab() nothing to capture, so the paint is sent to a small pixmap
    // instead.
    QPixmap empty(1, 1);
    mWidget->render(&empty);
    EXPECT_TRUE(mWidget->GetPEQBand(2)->GetYCoords().empty());
}

// The drivers, linked to a probe that stands for the engine.
class ParametricWidgetDriversTest : public ParametricWidgetTest
{
protected:
    // Makes the probe and lets it hear the driver's methods from first on, count of them. A test
    // with several drivers calls this once and adds the others with Listen, so that their messages
    // arrive in one sequence.
    void LinkEngine(const char* driver, UWORD first, UWORD count)
    {
        mEngine = Probe("PEQ Engine", 0x1000);
        Listen(driver, mEngine, first, count);
    }
    void FromEngine(const cNetObject* driver, UWORD method, const tBytes& data)
    {
        Send(mEngine, driver, method, data);
    }
    // The probe's messages since it was last cleared, in order, as method and raw bytes. The
    // sender is not part of it, so drivers that use the same method number cannot be told apart
    // here.
    std::vector<std::pair<UWORD, tBytes>> Sent() const
    {
        std::vector<std::pair<UWORD, tBytes>> out;
        for (const cQZNetMessage& m : Params(mEngine))
            out.emplace_back(m.mMethod, cProbeNetObject::Bytes(m));
        return out;
    }
    // Null until LinkEngine or the test itself makes the probe, which must happen before
    // FromEngine or Sent is used.
    cProbeNetObject* mEngine = nullptr;
};

TEST_F(ParametricWidgetDriversTest, FourBandsOwnTheBypassAndTheirEightGroupsAndReSendTheirValues)
{
    mEngine = Probe("PEQ Engine", 0x1000);
    // The 38 methods are assigned by name before the widget exists. LinkAll joins them once Build
    // has made the driver.
    for (UWORD m = 4096; m < 4134; ++m)
        CreateAssignmentsUtility("Test PEQ", m, "PEQ Engine", m, false, 0, 0);
    Build(PEQ_MODE_FOUR_BANDS);
    LinkAll();
    cParametricWidgetDriver* driver = mWidget->GetPEQDriver();
    EXPECT_EQ(driver->GetNumberOfParameters(), 38);
    const UWORD groups[] = {driver->GetGainMethod(),       driver->GetFreqMethod(),      driver->GetQMethod(),
                            driver->GetEQTypeMethod(),     driver->GetConstQMethod(),    driver->GetBandBypassMethod(),
                            driver->GetFreqRangeMethod(),  driver->GetQRangeMethod()};
    // The six methods for the whole graph come first, from 4096, then eight groups of one method
    // per band. Gain starts at 4102, frequency at 4106, and the width range, the last, at 4130.
    for (int g = 0; g < 8; ++g)
        EXPECT_EQ(groups[g], 4102 + 4 * g);

    mEngine->ClearReceived();
    driver->ReSend();
    Pump();
    // Band by band: gain, frequency, width and range; never the type or bypass.
    const auto sent = Sent();
    // Four bands with four messages each, so band b's messages start at index 4 * b. Index 15 is
    // the range of band 3.
    ASSERT_EQ(sent.size(), 16u);
    // Gain travels as 0x8000 plus 1/256 dB, high byte first, so 0x8000 is 0 dB.
    EXPECT_EQ(sent[0], std::make_pair(UWORD(4102), tBytes{0x80, 0x00}));
    EXPECT_EQ(sent[1].first, 4106);
    EXPECT_EQ(sent[2].first, 4110);
    EXPECT_EQ(sent[3], std::make_pair(UWORD(4126), tBytes{0x29, 0xCB, 0x65, 0x97})); // 10699 .. 26007
    EXPECT_EQ(sent[15], std::make_pair(UWORD(4129), tBytes{0xA1, 0x62, 0xDD, 0x2E})); // 41314 .. 56622
}

TEST_F(ParametricWidgetDriversTest, EngineValuesReachTheGraphAndAreNeverEchoed)
{
    Build(PEQ_MODE_FOUR_BANDS);
    cParametricWidgetDriver* driver = mWidget->GetPEQDriver();
    LinkEngine("Test PEQ", 4096, 38);
    // The method is the group's start plus the band, so 4104 is the gain of band 2, and 6 dB is
    // sent as 0x8600.
    FromEngine(driver, 4102 + 2, Word(0x8000 + 6 * 256));
    FromEngine(driver, 4106 + 2, Word(40000));
    FromEngine(driver, 4110 + 2, Word(0x0A00));
    FromEngine(driver, 4114 + 3, {3});
    FromEngine(driver, 4122 + 1, {1});
    FromEngine(driver, 4099, {1});
    Pump();
    EXPECT_EQ(mWidget->GetGraphGain(2), 6 * 256);
    EXPECT_EQ(mWidget->GetGraphFreq(2), 40000);
    EXPECT_EQ(mWidget->GetGraphQ(2), 0x0A00);
    EXPECT_EQ(mWidget->GetEQType(3), 3);
    EXPECT_EQ(mWidget->GetBandBypass(1), 1);
    EXPECT_TRUE(mWidget->IsBypassed());
    Tick(2);
    // Values that came from the engine must not go back to it, or the two could keep answering
    // each other.
    EXPECT_TRUE(Sent().empty());

    // A range moves the handle's range but not the driver's cache.
    FromEngine(driver, 4126, {0x30, 0x00, 0x40, 0x00});
    EXPECT_EQ(mWidget->GetFreqRangeMin(0), 0x3000);
    EXPECT_EQ(mWidget->GetFreqRangeMax(0), 0x4000);
    EXPECT_EQ(mWidget->GetPEQBand(0)->GetMinFreqX(), SWORD(mWidget->GetGraph()->GetGraphPosFromFreq(0x3000)));
    driver->ReSend();
    Pump();
    // ReSend still gives the range the band was built with, 10699 to 26007, not the one just
    // received.
    EXPECT_EQ(Sent()[3], std::make_pair(UWORD(4126), tBytes{0x29, 0xCB, 0x65, 0x97}));
    mEngine->ClearReceived();

    // Refused, each with its reason, changing nothing.
    ExpectError("EQ type 6 of band 0 out of range, drawn as a bell");
    FromEngine(driver, 4114, {6});
    ExpectError("EQ type 9 of band 0 out of range, drawn as a bell");
    FromEngine(driver, 4114, {9});
    // The number is kept as received although the band cannot draw it, so reading it back shows
    // what the engine sent.
    EXPECT_EQ(mWidget->GetEQType(0), 9);
    EXPECT_EQ(mWidget->GetPEQBand(0)->GetTypeIndex(), 0);
    ExpectError("PEQ Graph Driver ConstQ. Handling NYI");
    FromEngine(driver, 4118, {1});
    ExpectError("PEQ Graph Driver QRanges. Handling NYI");
    FromEngine(driver, 4133, {1, 2, 3, 4});
    ExpectError("Needed: 4");
    // A range needs two words and this has three bytes. Messages that are too short are dropped
    // whole, without using the part that did arrive.
    FromEngine(driver, 4127, {0x30, 0x00, 0x40});
    ExpectError("Needed: 2");
    FromEngine(driver, 4103, {0x90});
    ExpectError("Needed: 1");
    FromEngine(driver, 4099, {});
    EXPECT_EQ(mWidget->GetGraphGain(1), 0);
    EXPECT_EQ(mWidget->GetFreqRangeMin(1), 14420);
    EXPECT_TRUE(mWidget->IsBypassed());
    Tick();
    EXPECT_TRUE(Sent().empty());
}

// Moves change the band at once but reach the engine on the next tick, and only the values that
// really changed are sent.
TEST_F(ParametricWidgetDriversTest, ADragIsSentOnTheNextTickGainThenFrequency)
{
    Build(PEQ_MODE_FOUR_BANDS);
    cParametricWidgetDriver* driver = mWidget->GetPEQDriver();
    LinkEngine("Test PEQ", 4096, 38);
    FromEngine(driver, 4106 + 2, Word(40000));
    FromEngine(driver, 4102 + 2, Word(0x8000));
    cPEQBand* band = mWidget->GetPEQBand(2);
    const QPoint start = Handle(band);
    Press(start);
    MoveTo(start + QPoint(25, 0)); // sideways only: no gain
    Tick();
    auto sent = Sent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], std::make_pair(UWORD(4108), Word(band->GetFreq())));
    // Makes sure the drag changed the value, since the check above would also hold for an
    // unchanged one.
    EXPECT_NE(band->GetFreq(), 40000);
    mEngine->ClearReceived();

    // 30 rows up at 7.5 rows per dB is about 4 dB, so gain and frequency both change in this move.
    MoveTo(start + QPoint(40, -30));
    Tick();
    sent = Sent();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0], std::make_pair(UWORD(4104), Word(GainToUWORD(band->GetGain()))));
    EXPECT_GT(band->GetGain(), 0);
    EXPECT_EQ(sent[1], std::make_pair(UWORD(4108), Word(band->GetFreq())));
    mEngine->ClearReceived();
    Tick();
    EXPECT_TRUE(Sent().empty());

    // A type stepped on the graph goes out as one byte.
    band = mWidget->GetPEQBand(3);
    band->IncrementEQType();
    Tick();
    // Band 3 offers the types 2, 0 and 3 and starts on 2, so one step gives 0. Its method is 4114
    // + 3.
    EXPECT_EQ(Sent(), (std::vector<std::pair<UWORD, tBytes>>{{UWORD(4117), tBytes{0}}}));

    // A method the driver does not own goes to the base.
    ExpectError("4096");
    FromEngine(driver, 4096, {1});
}

// The drivers are ticked only when a band writes a value they send: each
// path that writes one goes out on the next tick, alone, and the ticks after
// it send nothing.
TEST_F(ParametricWidgetDriversTest, EveryWriteOfABandsValueIsSentOnTheNextTickAlone)
{
    // Static, so the list stays valid for as long as the band may refer to it.
    static const UBYTE kNewTypes[] = {4, 0};
    Build(PEQ_MODE_CHANNEL);
    for (const cNetObject* driver : std::initializer_list<const cNetObject*>{
             mWidget->GetPEQDriver(), mWidget->GetHPFDriver(), mWidget->GetLPFDriver()})
        EXPECT_TRUE(driver->IsTickedOnlyWhenMarked()) << driver->GetObjectName();
    LinkEngine("Test PEQ", 4096, 38);
    Listen("Test HPF", mEngine, 4096, 4);
    Listen("Test LPF", mEngine, 4096, 2);
    // Sends whatever building and linking left waiting, so the first case sees only its own
    // message.
    Tick();
    mEngine->ClearReceived();
    const UBYTE steppedFrom = mWidget->GetEQType(3);

    using tSent = std::vector<std::pair<UWORD, tBytes>>;
    struct sCase {
        const char* mWhat;
        std::function<void()> mChange;
        // Read after the change: a stepped type is the band's next one.
        std::function<tSent()> mSent;
    };
    // Wraps a fixed answer as a function, to fit beside the case that can only tell its answer
    // after the change.
    auto sends = [](tSent sent) { return [sent] { return sent; }; };
    // The cases share one widget and run in this order, so each must write a value that differs
    // from what the band then holds, or nothing would be sent.
    const sCase cases[] = {
        {"gain", [&] { mWidget->SetGain(0, 3 * 256); }, sends({{UWORD(4102), Word(GainToUWORD(3 * 256))}})},
        {"frequency", [&] { mWidget->SetFreq(1, 30000); }, sends({{UWORD(4107), Word(30000)}})},
        {"width", [&] { mWidget->SetQ(2, 0x0A00); }, sends({{UWORD(4112), Word(0x0A00)}})},
        {"type", [&] { mWidget->SetEQType(2, 5); }, sends({{UWORD(4116), tBytes{5}}})},
        {"type stepped", [&] { mWidget->GetPEQBand(3)->IncrementEQType(); },
         [&] { return tSent{{UWORD(4117), tBytes{mWidget->GetEQType(3)}}}; }},
        {"types offered anew", [&] { mWidget->GetPEQBand(1)->SetAvailableEQTypes(2, kNewTypes); },
         sends({{UWORD(4115), tBytes{4}}})},
        {"high-pass frequency", [&] { mWidget->SetHPFFreq(31000); }, sends({{UWORD(4098), Word(31000)}})},
        {"high-pass slope", [&] { mWidget->SetHPFType(HPF_18DB_BESSEL); }, sends({{UWORD(4099), tBytes{3}}})},
        {"low-pass frequency", [&] { mWidget->SetLPFFreq(51000); }, sends({{UWORD(4097), Word(51000)}})},
        {"nothing", [] {}, sends({})},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.mWhat);
        mEngine->ClearReceived();
        c.mChange();
        Tick();
        EXPECT_EQ(Sent(), c.mSent());
        mEngine->ClearReceived();
        // Two more ticks show that the mark is taken off once the value has gone out.
        Tick(2);
        EXPECT_TRUE(Sent().empty());
    }
    // Guards the stepped case, whose expected byte is read from the widget and would match even if
    // the type had stayed the same.
    EXPECT_NE(mWidget->GetEQType(3), steppedFrom);
}

// Both drivers count from 4096 but lay out their methods differently: the high-pass has bypass at
// 4097, frequency at 4098 and slope at 4099, the low-pass bypass at 4096 and frequency at 4097.
TEST_F(ParametricWidgetDriversTest, TheFilterDriversCarryFrequencyTypeAndBypass)
{
    Build(PEQ_MODE_FILTERS);
    cHPFWidgetDriver* hpf = mWidget->GetHPFDriver();
    cLPFWidgetDriver* lpf = mWidget->GetLPFDriver();
    EXPECT_EQ(hpf->GetNumberOfParameters(), 4);
    EXPECT_EQ(lpf->GetNumberOfParameters(), 2);
    LinkEngine("Test HPF", 4096, 4);
    Listen("Test LPF", mEngine, 4096, 2);
    FromEngine(hpf, 4098, Word(30000));
    FromEngine(hpf, 4099, {2});
    FromEngine(hpf, 4097, {1});
    FromEngine(lpf, 4097, Word(50000));
    FromEngine(lpf, 4096, {1});
    EXPECT_EQ(mWidget->GetHPFGraphFreq(), 30000);
    EXPECT_EQ(mWidget->GetHPFType(), HPF_24DB_BUTTERWORTH);
    EXPECT_TRUE(mWidget->GetPreampHPFBand()->IsBypassed());
    EXPECT_EQ(mWidget->GetLPFGraphFreq(), 50000);
    EXPECT_TRUE(mWidget->GetPreampLPFBand()->IsBypassed());
    Tick();
    EXPECT_TRUE(Sent().empty());

    mWidget->SetHPFFreq(31000);
    mWidget->SetHPFType(HPF_18DB_BESSEL);
    mWidget->SetLPFFreq(51000);
    Tick();
    // A tick sends the high-pass frequency before its slope, while ReSend below gives the slope
    // first.
    EXPECT_EQ(Sent(), (std::vector<std::pair<UWORD, tBytes>>{
                          {UWORD(4098), Word(31000)}, {UWORD(4099), tBytes{3}}, {UWORD(4097), Word(51000)}}));
    mEngine->ClearReceived();
    hpf->ReSend();
    lpf->ReSend();
    Pump();
    EXPECT_EQ(Sent(), (std::vector<std::pair<UWORD, tBytes>>{
                          {UWORD(4099), tBytes{3}}, {UWORD(4098), Word(31000)}, {UWORD(4097), Word(51000)}}));
    // An unknown slope is kept and drawn as the first, and logged, from the
    // first past the Bessel on.
    for (UBYTE type : {UBYTE(HPF_18DB_BESSEL + 1), UBYTE(7)}) {
        ExpectError("High-pass type " + std::to_string(type) + " out of range");
        FromEngine(hpf, 4099, {type});
        EXPECT_EQ(int(mWidget->GetHPFType()), type);
    }
    ExpectError("Needed: 2");
    FromEngine(lpf, 4097, {0xC3});
    // One byte of the two needed is refused, so the last frequency set stays.
    EXPECT_EQ(mWidget->GetLPFGraphFreq(), 51000);
}

} // namespace
