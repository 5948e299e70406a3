// The compressor graph: ratio tables and labels, the curve against its closed
// form, the handles' clamps and selection under synthetic mouse events, and
// its driver on the router (engine values cached, never echoed).
#include "GraphicsFixture.h"
#include "KRX/KRXQtGUIComponents/CompressorGraphWidget.h"
#include "KRX/KRXQtGUIComponents/CompressorRatioTables.h"
#include "KTS-Standards/ValueEncodings.h"
#include "support/NetObjectFixture.h"

#include <QApplication>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>

#include <cmath>
#include <memory>

namespace {

using namespace CompressorRatioTables;

TEST(CompressorRatioTablesTest, ValuesAndLabelsOfEachTable)
{
    const struct {
        int type, index;
        double value;
        const char* label;
    } cases[] = {
        {0, 0, 1, "1  : 1"},      {0, 1, 1.025, "1.03 : 1"}, {0, 3, 1.075, "1.07 : 1"}, {0, 17, 2.25, "2.3 : 1"},
        {0, 16, 2, "2 : 1"},      {0, 39, 40, "40 : 1"},     {0, 40, 60, "Infinity"},   {1, 40, 60, "Infinity"},
        {2, 0, 1.2, "1.2 : 1"},   {2, 6, 1.2, "1.2 : 1"},    {2, 7, 1.5, "1.5 : 1"},    {2, 40, 10, "10 : 1"},
        // Each of the opto's steps at both its ends.
        {2, 13, 1.5, "1.5 : 1"},  {2, 14, 2, "2 : 1"},       {2, 19, 2, "2 : 1"},       {2, 20, 3, "3 : 1"},
        {2, 26, 3, "3 : 1"},      {2, 27, 4, "4 : 1"},       {2, 33, 4, "4 : 1"},       {2, 34, 6, "6 : 1"},
        {2, 39, 6, "6 : 1"},
        {3, 14, 2.85, "2.85 : 1"}, {3, 32, 60, "Infinity"},  {3, 34, -5, "-5 : 1"},     {3, 40, -1, "-1 : 1"},
        {4, 1, 1.1, "1.1 : 1"},   {4, 40, 60, "Infinity"},   {4, 29, 6.5, "6.5 : 1"},
        // Out of the table: clamped to its ends.
        {0, 41, 60, "Infinity"},  {0, -1, 1, "1  : 1"},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(Value(c.type, c.index), c.value) << c.type << "/" << c.index;
        EXPECT_EQ(Label(c.type, c.index), QString(c.label)) << c.type << "/" << c.index;
    }
}

class CompressorGraphTest : public cNetObjectFixture
{
protected:
    void SetUp() override
    {
        cNetObjectFixture::SetUp();
        mGraphics.Use(1.0);
        mWidget = std::make_unique<cCompressorGraphWidget>(nullptr);
        mWidget->resize(300, 200);
        mWidget->Init("Processing Comp Graph Widget");
        mWidget->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(mWidget.get()));
        mEngine = Probe("Control Surface Channel Selector Lite", 0x60);
        for (UWORD m = 0; m < 6; ++m)
            CreateAssignmentsUtility(mEngine->GetObjectName(), UWORD(0x1040 + m), mWidget->objectName().toLatin1(),
                                     UWORD(0x1000 + m), true, 0, 0);
        LinkAll();
        mEngine->ClearReceived();
    }
    void DestroyObjects() override
    {
        mWidget.reset();
        cNetObjectFixture::DestroyObjects();
    }
    void TearDown() override
    {
        cNetObjectFixture::TearDown();
        mGraphics.TakeDown();
        cScreenScaling::ResetForTests();
    }
    void FromEngine(UWORD method, const std::vector<UBYTE>& data) { Send(mEngine, mWidget->GetDriver(), method, data); }
    static std::vector<UBYTE> GainBytes(double dB) { return Word(GainToUWORD(GAIN(dB * 256))); }
    // The curve's output in dB at column i.
    double OutputDB(int i) { return mWidget->GetCurveRow(i) / -(mWidget->GetGraphHeight() / 92.0); }
    double InputDB(int i) { return (1.0 - double(i) / mWidget->GetGraphWidth()) * -92.0; }
    QImage Grab() { return mWidget->grab().toImage(); }
    // A move with the left button held (QTest's moves carry no buttons).
    void Drag(QPoint to)
    {
        QMouseEvent move(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(mWidget.get(), &move);
    }

    cGraphicsScale mGraphics;
    std::unique_ptr<cCompressorGraphWidget> mWidget;
    cProbeNetObject* mEngine = nullptr;
};

TEST_F(CompressorGraphTest, WideWidgetDrawsASquareAndNamesItsDriver)
{
    EXPECT_EQ(mWidget->objectName(), "Processing Comp Graph Widget");
    EXPECT_EQ(mWidget->GetGraphWidth(), 200);
    EXPECT_EQ(mWidget->GetGraphHeight(), 200);
    ExpectError("Trying to setup Second on a previously set up cCompressorGraphWidget!");
    mWidget->Init("Second");
    EXPECT_EQ(mWidget->objectName(), "Processing Comp Graph Widget");
}

TEST_F(CompressorGraphTest, CurvesAgainstTheirClosedForms)
{
    const struct {
        int type, ratio;
        double threshold;
        double slope; // output dB per input dB above the threshold
    } cases[] = {
        {0, 0, -10, 1.0},   // 1:1, hard knee: the diagonal everywhere
        {0, 16, -20, 0.5},  // 2:1
        {0, 24, 0, 0.25},   // 4:1
        {3, 40, -30, -1.0}, // 16T -1: the output falls a dB per dB
        {2, 40, -20, 0.1},  // Opto 10:1
    };
    for (const auto& c : cases) {
        FromEngine(0x1005, {UBYTE(c.type)});
        FromEngine(0x1003, Word(UWORD(c.ratio)));
        FromEngine(0x1002, GainBytes(c.threshold));
        mWidget->UpdateLineCalculation();
        const double knee = c.threshold - 18;
        for (int i = 0; i < 200; i += 7) {
            const double in = InputDB(i);
            const double expected = in <= knee ? in : knee + (in - knee) * c.slope;
            EXPECT_NEAR(OutputDB(i), expected, 0.01) << "type " << c.type << " ratio " << c.ratio << " col " << i;
        }
    }
    // The soft knee bends below the hard one near the knee and meets it far above.
    FromEngine(0x1005, {0});
    FromEngine(0x1003, Word(24));
    FromEngine(0x1002, GainBytes(-20));
    FromEngine(0x1004, {1});
    mWidget->UpdateLineCalculation();
    const int kneeColumn = int(std::lround((1 + (-38.0) / 92) * 200));
    EXPECT_LT(OutputDB(kneeColumn), InputDB(kneeColumn) - 0.5);
}

TEST_F(CompressorGraphTest, DriverFollowsTheEngineAndIgnoresBadRatiosAndTypes)
{
    FromEngine(0x1003, Word(16));
    EXPECT_EQ(mWidget->GetRatioIndex(), 16);
    FromEngine(0x1003, Word(41));
    EXPECT_EQ(mWidget->GetRatioIndex(), 16);
    FromEngine(0x1000, {0});
    EXPECT_TRUE(mWidget->IsBypassed());
    FromEngine(0x1000, {1});
    EXPECT_FALSE(mWidget->IsBypassed());
    FromEngine(0x1001, GainBytes(6));
    EXPECT_FLOAT_EQ(mWidget->GetMakeUpGain(), 6.0f);
    ExpectError("compressor type 5 out of range");
    FromEngine(0x1005, {5});
    EXPECT_EQ(mWidget->GetCompressType(), CompressTypes::eCompressManualPeak);
    ExpectError("Message too short: \"Processing Comp Graph Widget\" Method: 4098");
    FromEngine(0x1002, {0x80});

    // Engine values are cached: ticks send nothing back.
    Tick(3);
    EXPECT_TRUE(Params(mEngine).empty());
}

TEST_F(CompressorGraphTest, DraggingHandlesClampsAndSendsOnTheNextTick)
{
    FromEngine(0x1002, GainBytes(0));
    FromEngine(0x1003, Word(16));
    mWidget->repaint();
    const QPoint threshold = mWidget->GetControlPoint(cCompressorGraphWidget::eThresholdPoint);
    // Threshold 0 dB: 20 dB from the top right at 200/92 pixels per dB.
    EXPECT_EQ(threshold, QPoint(199 - 43, 43));
    QSignalSpy selected(mWidget.get(), &cCompressorGraphWidget::DragPointSelected);

    QTest::mousePress(mWidget.get(), Qt::LeftButton, Qt::NoModifier, threshold);
    EXPECT_EQ(mWidget->GetCurrentDragPoint(), cCompressorGraphWidget::eThresholdPoint);
    ASSERT_EQ(selected.count(), 1);
    Drag(threshold + QPoint(100, 0));
    EXPECT_FLOAT_EQ(mWidget->GetThreshold(), 18.0f) << "stops at the top";
    Drag(threshold - QPoint(150, 0));
    EXPECT_FLOAT_EQ(mWidget->GetThreshold(), -46.0f) << "stops at the bottom";
    QTest::mouseRelease(mWidget.get(), Qt::LeftButton, Qt::NoModifier, threshold - QPoint(150, 0));
    EXPECT_EQ(mWidget->GetCurrentDragPoint(), cCompressorGraphWidget::eNoPoint);

    mEngine->ClearReceived();
    Tick();
    auto sent = Params(mEngine);
    ASSERT_EQ(sent.size(), 1u) << "only the dragged threshold";
    EXPECT_EQ(sent[0].mMethod, 0x1042);
    EXPECT_EQ(cProbeNetObject::Bytes(sent[0]), Word(GainToUWORD(-46 * 256)));
    mEngine->ClearReceived();
    Tick();
    EXPECT_TRUE(Params(mEngine).empty()) << "unchanged since the last send";

    // Make-up gain: dragged far up stops at 18 dB, far down at 0.
    mWidget->repaint();
    const QPoint gain = mWidget->GetControlPoint(cCompressorGraphWidget::eMakeUpGainPoint);
    QTest::mousePress(mWidget.get(), Qt::LeftButton, Qt::NoModifier, gain);
    EXPECT_EQ(mWidget->GetCurrentDragPoint(), cCompressorGraphWidget::eMakeUpGainPoint);
    Drag(gain - QPoint(0, 150));
    EXPECT_FLOAT_EQ(mWidget->GetMakeUpGain(), 18.0f);
    Drag(gain + QPoint(0, 150));
    EXPECT_FLOAT_EQ(mWidget->GetMakeUpGain(), 0.0f);
    QTest::mouseRelease(mWidget.get(), Qt::LeftButton, Qt::NoModifier, gain);

    // Far from every handle: none, signalled only because one was chosen before.
    selected.clear();
    QTest::mousePress(mWidget.get(), Qt::LeftButton, Qt::NoModifier, QPoint(100, 199));
    QTest::mouseRelease(mWidget.get(), Qt::LeftButton, Qt::NoModifier, QPoint(100, 199));
    EXPECT_EQ(mWidget->GetCurrentDragPoint(), cCompressorGraphWidget::eNoPoint);
    EXPECT_EQ(selected.count(), 0) << "the release had already cleared the choice";

    // Both dragged: a value then set on the graph directly goes on the next
    // tick too, which visits the driver only because the write marked it.
    EXPECT_TRUE(mWidget->GetDriver()->IsTickedOnlyWhenMarked());
    Tick();
    mEngine->ClearReceived();
    mWidget->SetGain(3);
    mWidget->SetThreshold(-10);
    Tick();
    sent = Params(mEngine);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].mMethod, 0x1041);
    EXPECT_EQ(cProbeNetObject::Bytes(sent[0]), Word(GainToUWORD(3 * 256)));
    EXPECT_EQ(sent[1].mMethod, 0x1042);
    EXPECT_EQ(cProbeNetObject::Bytes(sent[1]), Word(GainToUWORD(-10 * 256)));
}

TEST_F(CompressorGraphTest, EastStyleDrawsLighterLines)
{
    FromEngine(0x1002, GainBytes(0));
    FromEngine(0x1003, Word(0));
    // Pixels of the East blue (107,198,255) near the curve at column 100,
    // whose row is about 98: none in the processing page's (0,174,239).
    auto eastPixels = [this]() {
        const QImage image = Grab();
        int count = 0;
        for (int y = 88; y < 110; ++y) {
            const QColor c = image.pixel(100, y);
            count += c.red() > 60 && c.green() > 150 && c.blue() > 200;
        }
        return count;
    };
    EXPECT_EQ(eastPixels(), 0);
    mWidget->SetStyle("East Page 1 Compressor");
    EXPECT_TRUE(mWidget->testAttribute(Qt::WA_OpaquePaintEvent));
    EXPECT_GT(eastPixels(), 0);
}

TEST_F(CompressorGraphTest, RatioIndexFromThePointer)
{
    FromEngine(0x1002, GainBytes(0));
    mWidget->repaint();
    const QPoint t = mWidget->GetControlPoint(cCompressorGraphWidget::eThresholdPoint);
    const int d = 199 - t.x();
    EXPECT_EQ(mWidget->GetRatioIndex(QPoint(199, t.y() - d)), 0) << "on the 1:1 diagonal";
    EXPECT_EQ(mWidget->GetRatioIndex(QPoint(199, t.y())), 40) << "level with the threshold";
    EXPECT_EQ(mWidget->GetRatioIndex(QPoint(199, t.y() + 30)), 40);
    EXPECT_EQ(mWidget->GetRatioIndex(QPoint(199, t.y() - d / 2)), 20);
    // Steeper than the diagonal is still 1:1, never an index past the table's start.
    EXPECT_EQ(mWidget->GetRatioIndex(QPoint(199, t.y() - 2 * d)), 0);
}

// A drag moves a handle by how far the pointer went since the last move; a
// ratio dragged to where it already is sends nothing more.
TEST_F(CompressorGraphTest, DragsMoveByEachStepAndSendOnlyNewRatios)
{
    const auto thresholdAfter = [this](std::initializer_list<int> steps) {
        FromEngine(0x1002, GainBytes(0));
        mWidget->repaint();
        const QPoint handle = mWidget->GetControlPoint(cCompressorGraphWidget::eThresholdPoint);
        QTest::mousePress(mWidget.get(), Qt::LeftButton, Qt::NoModifier, handle);
        for (int x : steps)
            Drag(handle + QPoint(x, 0));
        QTest::mouseRelease(mWidget.get(), Qt::LeftButton, Qt::NoModifier, handle);
        return mWidget->GetThreshold();
    };
    const float once = thresholdAfter({-8});
    EXPECT_NE(once, 0.0f);
    EXPECT_FLOAT_EQ(thresholdAfter({-4, -8}), once);

    FromEngine(0x1002, GainBytes(0));
    FromEngine(0x1003, Word(40));
    mWidget->repaint();
    Tick();
    mEngine->ClearReceived();
    const QPoint ratio = mWidget->GetControlPoint(cCompressorGraphWidget::eRatioPoint);
    QTest::mousePress(mWidget.get(), Qt::LeftButton, Qt::NoModifier, ratio);
    ASSERT_EQ(mWidget->GetCurrentDragPoint(), cCompressorGraphWidget::eRatioPoint);
    const QPoint up = ratio - QPoint(0, 30);
    Drag(up);
    Tick();
    std::vector<cQZNetMessage> sent = Params(mEngine);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].mMethod, 0x1043);
    EXPECT_EQ(cProbeNetObject::Bytes(sent[0]), Word(mWidget->GetRatioIndex()));
    EXPECT_LT(mWidget->GetRatioIndex(), 40);
    mEngine->ClearReceived();
    Drag(up);
    Tick();
    EXPECT_TRUE(Params(mEngine).empty());
    QTest::mouseRelease(mWidget.get(), Qt::LeftButton, Qt::NoModifier, up);
}

TEST_F(CompressorGraphTest, PaintedCurveAndDisabledLook)
{
    FromEngine(0x1002, GainBytes(0));
    FromEngine(0x1003, Word(0));
    const QImage image = Grab();
    // Above the 1:1 curve the dark inside, below it the blue fill over it.
    EXPECT_EQ(QColor(image.pixel(150, 30)), QColor(11, 11, 11));
    const QColor below = image.pixel(60, 170);
    EXPECT_GT(below.blue(), 60);
    EXPECT_GT(below.blue(), below.red());

    mWidget->setEnabled(false);
    const QImage disabled = Grab();
    // No labels and no margins: grid lines reach the left edge, labels are gone.
    EXPECT_EQ(QColor(disabled.pixel(5, 43)), QColor(29, 29, 29));
    EXPECT_EQ(QColor(disabled.pixel(5, 50)), QColor(11, 11, 11));
    const QImage enabledImage = image;
    bool labelPixel = false;
    for (int y = 30; y < 60 && !labelPixel; ++y)
        for (int x = 2; x < 19 && !labelPixel; ++x)
            labelPixel = QColor(enabledImage.pixel(x, y)) != QColor(11, 11, 11) &&
                         QColor(enabledImage.pixel(x, y)) != QColor(29, 29, 29);
    EXPECT_TRUE(labelPixel) << "the enabled graph labels its rows";
    QTest::mousePress(mWidget.get(), Qt::LeftButton, Qt::NoModifier, QPoint(156, 43));
    EXPECT_EQ(mWidget->GetCurrentDragPoint(), cCompressorGraphWidget::eNoPoint);
}

} // namespace
