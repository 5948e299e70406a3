// The graphic EQ fader bank: its faders and their drivers, sizes, skins and
// labels, the shared driver's parameters on the router, the GEQ type to skin
// table, and the bypass that reaches the faders on the GUI thread.
#include "GraphicsFixture.h"
#include "KRX/KRXQtGUIComponents/FaderStyleNames.h"
#include "KRX/KRXQtGUIComponents/GraphicEQWidget.h"
#include "QZNet/Core/QZNetMethods.h"
#include "QtGUIComponents/Widgets/FaderWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "support/FaderPictureReference.h"
#include "support/NetObjectFixture.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QPainter>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <memory>
#include <thread>

namespace {

// Drives a 28-band fader bank through its driver and its own calls, then reads back its state, its
// faders and its painted pixels. The bank fixture brings the graphics up at scale 1.0 and makes a
// bank that is not yet initialised; Build then names, sizes and shows it, and messages to its
// driver end as calls on the bank and its faders. gReselects is shared by the whole run, so SetUp
// zeroes it and installs the hook that counts into it. The type driver tests at the end use
// neither bank nor graphics.
int gReselects = 0;

// Keeps the types in order of arrival as plain ints, so a value outside the known ones, such as 7,
// can be compared too.
class cRecordingTypeDriver : public cGraphicEQTypeDriver
{
public:
    using cGraphicEQTypeDriver::cGraphicEQTypeDriver;
    void NewGEQType(eGEQType type) override { mTypes.push_back(int(type)); }
    std::vector<int> mTypes;
};

// Holds the graphics, the bank and the sender of a bank test. The graphics come up before the bank
// is made and go down after the net objects' own teardown.
class GraphicEQWidgetTest : public cNetObjectFixture
{
protected:
    void SetUp() override
    {
        cNetObjectFixture::SetUp();
        mGraphics.Use(1.0);
        gReselects = 0;
        // The hook is static and would outlast the test, so it counts into a global instead of the
        // fixture and TearDown clears it.
        cGraphicEQWidgetDriver::SetChannelReselect([] { ++gReselects; });
        mBank = std::make_unique<cGraphicEQWidget>(nullptr);
        mSender = Probe("GEQ Sender");
    }
    void DestroyObjects() override
    {
        mBank.reset();
        cNetObjectFixture::DestroyObjects();
    }
    void TearDown() override
    {
        cGraphicEQWidgetDriver::SetChannelReselect(nullptr);
        cNetObjectFixture::TearDown();
        mGraphics.TakeDown();
        cScreenScaling::ResetForTests();
    }
    // Waits for exposure so that later grabs and geometry reads see a laid out window. The
    // assertion leaves only this helper: a failed wait is reported, but the calling test runs on.
    void Build(bool labels, QString style = BACK_IN_BLACK_FADER, int width = 800)
    {
        mBank->resize(width, 300);
        mBank->Init("Processing GEQ Widget", 28, style, labels);
        mBank->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(mBank.get()));
    }
    // Parameters count from PARAMETER_BASE, which is 4096 as the logged method numbers show:
    // ToBank(5, ...) sends method 4101.
    void ToBank(UWORD parameter, const std::vector<UBYTE>& data)
    {
        Send(mSender, mBank->GetDriver(), UWORD(PARAMETER_BASE + parameter), data);
    }

    cGraphicsScale mGraphics;
    std::unique_ptr<cGraphicEQWidget> mBank;
    cProbeNetObject* mSender = nullptr;
};

// Fader names count from 01 while bands are indexed from 0, so band 27 is Fader 28. Assignments
// find a fader by this name, and a changed format would break them.
TEST_F(GraphicEQWidgetTest, BuildsNamedFadersOverTheBandGainRange)
{
    Build(true);
    EXPECT_EQ(mBank->objectName(), "Processing GEQ Widget");
    ASSERT_NE(mBank->GetDriver(), nullptr);
    EXPECT_EQ(mBank->GetDriver()->GetNumberOfParameters(), 135);
    EXPECT_STREQ(mBank->GetBandFaderNetObjectName(0), "Processing GEQ Widget Fader 01");
    EXPECT_STREQ(mBank->GetBandFaderNetObjectName(27), "Processing GEQ Widget Fader 28");
    // Each fader's driver is a net object of that name, ranged -12..+12 dB.
    cProbeNetObject* engine = Probe("GEQ Band 5", 1);
    CreateAssignmentsUtility(engine->GetObjectName(), PARAMETER_BASE, "Processing GEQ Widget Fader 05",
                             PARAMETER_BASE, false, 0, 0);
    LinkAll();
    EXPECT_EQ(engine->GetNumberOfInformListItems(PARAMETER_BASE), 1);

    const char* labels[] = {"31", "40", "1k", "1k25", "16k"};
    // Three bands make an octave: 31 to 1k is five octaves over 15 bands, 1k to 16k four over 12.
    // The k stands at the decimal point, so 1k25 is 1250.
    const int bands[] = {0, 1, 15, 16, 27};
    for (int i = 0; i < 5; ++i) {
        ASSERT_NE(mBank->GetBandLabelDisplay(bands[i]), nullptr);
        EXPECT_EQ(mBank->GetBandLabelDisplay(bands[i])->GetText(), QString(labels[i]));
    }
    EXPECT_EQ(mBank->GetBankLayout()->contentsMargins(), QMargins(0, 32, 0, 9));

    ExpectError("Recalling Setup() of GEQ NYI");
    mBank->Init("Again", 28, BACK_IN_BLACK_FADER, true);
    ExpectError("GetFaderDriver() band 28 out of range");
    EXPECT_EQ(mBank->GetBandFaderNetObjectName(28), nullptr);
}

// Each fader gets the whole pixels of width / 28, and the area is 28 times that. 727 / 28 is
// 25.96, so the faders stay 25 wide and the area 700; 728 is 26 * 28 and widens them.
TEST_F(GraphicEQWidgetTest, FaderAreaIsTrimmedToWholeBands)
{
    const struct {
        int width;
        int area, fader;
    } cases[] = {{700, 700, 25}, {710, 700, 25}, {727, 700, 25}, {728, 728, 26}};
    Build(false, BACK_IN_BLACK_OVERVIEW_FADER, 700);
    EXPECT_EQ(mBank->GetBankLayout()->contentsMargins(), QMargins(0, 15, 0, 15));
    EXPECT_EQ(mBank->GetBandLabelDisplay(0), nullptr);
    for (const auto& c : cases) {
        mBank->resize(c.width, 300);
        QCoreApplication::processEvents();
        EXPECT_EQ(mBank->GetFaderAreaWidth(), c.area) << c.width;
        EXPECT_EQ(mBank->GetFader(0)->width(), c.fader) << c.width;
        EXPECT_EQ(mBank->GetFader(27)->width(), c.fader) << c.width;
    }
}

TEST_F(GraphicEQWidgetTest, DriverParameters)
{
    Build(false);
    // The bank reports bypassed from the start while its faders do not, a mismatch that lasts
    // until a bypass value arrives.
    EXPECT_TRUE(mBank->IsBypassed());
    EXPECT_TRUE(mBank->GetFader(3)->IsBypassed() == false) << "faders start as built";
    ToBank(0, {0});
    EXPECT_FALSE(mBank->IsBypassed());
    ToBank(0, {1});
    EXPECT_TRUE(mBank->IsBypassed());
    for (int band : {0, 13, 27})
        EXPECT_TRUE(mBank->GetFader(band)->IsBypassed()) << band;

    ExpectError("Graphic EQ Widget M_GEQ_FLAT_SWITCH NOT IMPLEMENTED");
    ExpectError("Graphic EQ Widget M_GEQ_GRAPHIC_SET NOT IMPLEMENTED");
    ToBank(1, {});
    ToBank(2, {});
    // The bank draws no curve: graph data and invalidations reach the base.
    ExpectError("cGraphicEQWidgetBase::SetGraphData() not implemented! Override in subclass");
    ExpectError("cGraphicEQWidgetBase::RequestGraphRedraw() not implemented! Override in subclass");
    // Parameter 5 needs 21 bytes; one byte fewer is refused as too short.
    ToBank(5, std::vector<UBYTE>(21, 0));
    ExpectError("Message too short: \"Processing GEQ Widget\" Method: 4101");
    ToBank(5, std::vector<UBYTE>(20, 0));
    // Three invalidations ask for three redraws but select the channel again only once, so a burst
    // of them does not repeat that work.
    ToBank(6, {});
    ToBank(6, {});
    ToBank(6, {});
    EXPECT_EQ(gReselects, 1) << "the channel is selected again once";
    EXPECT_EQ(ErrorCount("RequestGraphRedraw() not implemented"), 3);
    ExpectError("Message too short: \"Processing GEQ Widget\" Method: 4096");
    ToBank(0, {});
}

// After a start the GEQ's first in/out value is the one stored: a GEQ that was
// left out must draw every fader out at once, as a bank that saw it go from in
// to out does, though the bank starts out bypassed and its faders do not.
TEST_F(GraphicEQWidgetTest, AGEQOutAtTheFirstValueDrawsEveryFaderOut)
{
    Build(false);
    // A second bank, taken through the whole change from in to out, supplies the pictures to
    // match. Its size and fader positions equal the tested bank's, or the images could not be
    // compared.
    cGraphicEQWidget reference(nullptr);
    reference.resize(800, 300);
    reference.Init("Reference GEQ Widget", 28, BACK_IN_BLACK_FADER, false);
    reference.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&reference));
    for (int b = 0; b < 28; ++b) {
        const float position = float(b % 7) / 6.0f;
        mBank->GetFader(b)->UpdateToPos(position);
        reference.GetFader(b)->UpdateToPos(position);
    }
    // The bank starts out bypassed, so going in first makes the step to out a real change.
    reference.SetBypassed(false);
    QCoreApplication::processEvents();
    const QImage in = reference.grab().toImage();
    reference.SetBypassed(true);
    QCoreApplication::processEvents();
    const QImage out = reference.grab().toImage();
    // Without this check the comparisons below could pass while bypass changes nothing in the
    // picture.
    ASSERT_NE(in, out) << "an out bank must look different from an in one";

    // This value equals the state the bank starts in. A bank that skipped equal values would leave
    // its faders drawn in.
    ToBank(0, {1});
    QCoreApplication::processEvents();
    for (int band : {0, 13, 27})
        EXPECT_TRUE(mBank->GetFader(band)->IsBypassed()) << band;
    EXPECT_EQ(mBank->grab().toImage(), out);

    // And the other way: the first value in, then out and in again.
    ToBank(0, {0});
    QCoreApplication::processEvents();
    EXPECT_EQ(mBank->grab().toImage(), in);
}

// A bypass set on another thread changes the bank's flag at once, but Qt widgets may only be
// touched on the GUI thread, so the faders' change waits until that thread processes events.
TEST_F(GraphicEQWidgetTest, BypassFromAnotherThreadReachesTheFadersOnTheGuiThread)
{
    Build(false);
    mBank->SetBypassed(false);
    EXPECT_FALSE(mBank->GetFader(0)->IsBypassed());
    std::thread syscall([this] { mBank->SetBypassed(true); });
    // The join makes the flag's new value visible here and runs no Qt events, so the faders still
    // hold the old state.
    syscall.join();
    EXPECT_TRUE(mBank->IsBypassed());
    EXPECT_FALSE(mBank->GetFader(0)->IsBypassed()) << "not touched from the other thread";
    QCoreApplication::processEvents();
    EXPECT_TRUE(mBank->GetFader(0)->IsBypassed());
    EXPECT_TRUE(mBank->GetFader(27)->IsBypassed());
}

TEST_F(GraphicEQWidgetTest, DisablingTheBankSuspendsTheFadersExternalControl)
{
    Build(false);
    mBank->setEnabled(false);
    for (int band : {0, 27})
        EXPECT_TRUE(mBank->GetFader(band)->IsExternalControlSuspended()) << band;
    mBank->setEnabled(true);
    for (int band : {0, 27})
        EXPECT_FALSE(mBank->GetFader(band)->IsExternalControlSuspended()) << band;
}

// Before Init these calls log and have no effect: the name comes back null and the style is still
// INVALID_FADER after SetStyle.
TEST_F(GraphicEQWidgetTest, MisuseBeforeInitOnlyLogs)
{
    ExpectError("Don't SetStyle() before Setup()");
    mBank->SetStyle(BRUSHED_ALU_FADER);
    ExpectError("GetFaderDriver() called before Setup()");
    EXPECT_EQ(mBank->GetBandFaderNetObjectName(0), nullptr);
    ExpectError("SetBypassed() called before Setup() (don't link before to Setup())");
    mBank->SetBypassed(false);
    EXPECT_EQ(mBank->GetStyle(), "INVALID_FADER");
}

TEST_F(GraphicEQWidgetTest, SkinsPaintTheirBackgrounds)
{
    Build(true, BACK_IN_BLACK_FADER);
    QImage image = mBank->grab().toImage();
    // Label rows (60,60,60) above the (40,40,40) fader area, both inside the rounded outline.
    EXPECT_EQ(QColor(image.pixel(400, 15)), QColor(60, 60, 60));
    EXPECT_EQ(QColor(image.pixel(2, 150)), QColor(40, 40, 40));
    EXPECT_EQ(QColor(image.pixel(400, 299 - 10)), QColor(60, 60, 60));

    mBank->SetStyle(BRUSHED_ALU_FADER);
    EXPECT_EQ(mBank->GetStyle(), BRUSHED_ALU_FADER);
    image = mBank->grab().toImage();
    EXPECT_NE(QColor(image.pixel(2, 150)), QColor(40, 40, 40)) << "the brushed aluminium texture";
    // The same key again changes nothing.
    mBank->SetStyle(BRUSHED_ALU_FADER);
    EXPECT_EQ(mBank->GetStyle(), BRUSHED_ALU_FADER);
}

// A graphic EQ page kept while hidden: the bank lets its background and
// scale go when hidden and, shown again, draws what it drew before and what
// a fresh bank of the same skin draws.
TEST_F(GraphicEQWidgetTest, AHiddenBankLetsItsBackgroundGoAndDrawsTheSameShownAgain)
{
    Build(true, BRUSHED_ALU_FADER, 760);
    for (int b = 0; b < 28; ++b)
        mBank->GetFader(b)->UpdateToPos(float(27 - b) / 27.0f);
    const QImage before = mBank->grab().toImage();
    // Both pixmaps must exist before hiding, or finding them null afterwards would prove nothing.
    ASSERT_FALSE(mBank->GetBackgroundPixmap().isNull());
    ASSERT_FALSE(mBank->GetScalePixmap().isNull());

    mBank->hide();
    EXPECT_TRUE(mBank->GetBackgroundPixmap().isNull());
    EXPECT_TRUE(mBank->GetScalePixmap().isNull());
    mBank->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(mBank.get()));
    EXPECT_EQ(mBank->grab().toImage(), before);

    // This bank is grabbed without being shown. Matching it rules out that the first bank's
    // picture depends on its having been hidden.
    cGraphicEQWidget fresh(nullptr);
    fresh.resize(760, 300);
    fresh.Init("Fresh GEQ Widget", 28, BRUSHED_ALU_FADER, true);
    for (int b = 0; b < 28; ++b)
        fresh.GetFader(b)->UpdateToPos(float(27 - b) / 27.0f);
    EXPECT_EQ(fresh.grab().toImage(), before);
}

// The whole bank as shown, its 28 faders at their places across it: each is
// the bank's own background with the fader's pixmaps drawn whole over it.
TEST_F(GraphicEQWidgetTest, EveryFaderShowsItsSkinsPixmapsDrawnWhole)
{
    Build(true, BACK_IN_BLACK_FADER, 797);
    for (const QString& style : {BACK_IN_BLACK_FADER, BRUSHED_ALU_FADER, BAD_SCIENCE_EDITOR_FADER}) {
        mBank->SetStyle(style);
        for (int b = 0; b < 28; ++b)
            mBank->GetFader(b)->UpdateToPos(float(b) / 27.0f);
        const QImage shown = mBank->grab().toImage();
        // QImage compares size and format as well as pixels, so both are copied; the fill is
        // needed because a new image holds undefined pixels.
        QImage expected(shown.size(), shown.format());
        expected.fill(Qt::transparent);
        // DrawWindowBackground without DrawChildren paints the bank alone and leaves the faders to
        // the reference painter.
        mBank->render(&expected, QPoint(), QRegion(), QWidget::DrawWindowBackground);
        QPainter painter(&expected);
        for (int b = 0; b < 28; ++b) {
            const cFaderWidget* fader = mBank->GetFader(b);
            painter.save();
            painter.translate(fader->pos());
            PaintFaderWhole(painter, *fader);
            painter.restore();
        }
        painter.end();
        for (int b = 0; b < 28; ++b) {
            const QRect place = mBank->GetFader(b)->geometry();
            // Only the faders' rectangles are compared, since other child widgets are missing from
            // the expected image.
            ASSERT_EQ(shown.copy(place), expected.copy(place)) << style.toStdString() << ", fader " << b;
        }
    }
}

TEST_F(GraphicEQWidgetTest, OverviewSkinsTickEverySixDecibelsOnly)
{
    const struct {
        QString style;
        std::vector<int> ticked; // gains in dB that carry a tick
    } cases[] = {
        {BACK_IN_BLACK_OVERVIEW_FADER, {-12, -6, 0, 6, 12}},
        {BACK_IN_BLACK_FADER, {-12, -9, -6, -3, 0, 3, 6, 9, 12}},
    };
    for (const auto& c : cases) {
        // A second Init on the same bank only logs, so each skin gets a new bank.
        mBank = std::make_unique<cGraphicEQWidget>(nullptr);
        Build(false, c.style, 700);
        // The scale alone: the faders hidden, the background and ticks remain.
        for (int b = 0; b < 28; ++b)
            mBank->GetFader(b)->hide();
        mBank->FontSizeAdjusterChanged();
        const QImage image = mBank->grab().toImage();
        const cFaderWidget* first = mBank->GetFader(0);
        // The knob's centre marks the gain. At -12 dB it sits half a knob above the fader's lower
        // end, which is base, and it rises by travel up to +12 dB.
        const int travel = first->height() - mBank->GetKnobHeight();
        const int base = first->y() + mBank->GetKnobHeight() / 2 + travel;
        // The tick between faders 13 and 14 straddles the bank's centre.
        const int x = 350;
        for (int dB = -12; dB <= 12; dB += 3) {
            // The 256 cancels, leaving (dB + 12) * travel / 24 rounded down. With a travel of 230,
            // -9 dB gives 28.75 and so lies 28 rows above base, and +12 dB lies 230 above it.
            const int row = base - int(std::floor((dB + 12) * 256.0 * travel / (24 * 256)));
            const bool ticked = std::find(c.ticked.begin(), c.ticked.end(), dB) != c.ticked.end();
            EXPECT_EQ(QColor(image.pixel(x, row)) != QColor(40, 40, 40), ticked)
                << c.style.toStdString() << " " << dB << " dB";
        }
    }
}

TEST(GraphicEQTypeDriverTest, TypesPickTheSkinsOfTheirFamily)
{
    const struct {
        int type;
        QString plain, editor, overview;
    } cases[] = {
        {0, BACK_IN_BLACK_FADER, BACK_IN_BLACK_EDITOR_FADER, BACK_IN_BLACK_OVERVIEW_FADER},
        {1, BRUSHED_ALU_FADER, BRUSHED_ALU_EDITOR_FADER, BRUSHED_ALU_OVERVIEW_FADER},
        {2, MINORITY_REPORT_FADER, MINORITY_REPORT_EDITOR_FADER, MINORITY_REPORT_OVERVIEW_FADER},
        {3, BAD_SCIENCE_FADER, BAD_SCIENCE_EDITOR_FADER, BAD_SCIENCE_OVERVIEW_FADER},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(cGraphicEQTypeDriver::GetFaderStyleFromGEQType(eGEQType(c.type)), c.plain);
        EXPECT_EQ(cGraphicEQTypeDriver::GetEditorFaderStyleFromGEQType(eGEQType(c.type)), c.editor);
        EXPECT_EQ(cGraphicEQTypeDriver::GetOverviewFaderStyleFromGEQType(eGEQType(c.type)), c.overview);
    }
}

// Needs no graphics. Its name differs from GraphicEQTypeDriverTest because GoogleTest does not let
// TEST and TEST_F share a suite.
class GraphicEQTypeDriverNetTest : public cNetObjectFixture
{
};

TEST_F(GraphicEQTypeDriverNetTest, FollowsTheTypeAndFallsBackOnUnknownOnes)
{
    cRecordingTypeDriver* driver = Own(std::make_unique<cRecordingTypeDriver>("GEQ Form Type Driver"));
    cProbeNetObject* engine = Probe("GEQ Type Sender");
    // The driver hands the type byte on unchecked, so 7 arrives as sent; the fallback to the first
    // family happens in the style lookups.
    Send(engine, driver, 4096, {2});
    Send(engine, driver, 4096, {7});
    EXPECT_EQ(driver->mTypes, (std::vector<int>{2, 7}));
    ExpectError("UnhandledGEQType");
    EXPECT_EQ(cGraphicEQTypeDriver::GetFaderStyleFromGEQType(eGEQType(7)), BACK_IN_BLACK_FADER);
    // The first past the four styles is refused too, for each kind of fader.
    ExpectError("UnhandledGEQType");
    EXPECT_EQ(cGraphicEQTypeDriver::GetFaderStyleFromGEQType(eGEQType(4)), BACK_IN_BLACK_FADER);
    ExpectError("UnhandledGEQType");
    EXPECT_EQ(cGraphicEQTypeDriver::GetEditorFaderStyleFromGEQType(eGEQType(4)), BACK_IN_BLACK_EDITOR_FADER);
}

} // namespace
