// The gate graph: values clamped from the engine, the curve's pixels, the
// handles' positions and selection (both at once when they overlap), drags
// sent on the next tick, and the frame around it.
#include "GraphicsFixture.h"
#include "KRX/KRXQtGUIComponents/GateGraph.h"
#include "KTS-Standards/ValueEncodings.h"
#include "support/NetObjectFixture.h"

#include <QApplication>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>

#include <functional>
#include <memory>

namespace {

class GateGraphTest : public cNetObjectFixture
{
protected:
    void SetUp() override
    {
        cNetObjectFixture::SetUp();
        mGraphics.Use(1.0);
        mFrame = std::make_unique<cGateGraphWidget>(nullptr);
        // The frame takes one pixel on each side, leaving 184. The graph then spans 92 dB, from
        // -72 at the left and bottom edges to +20, so a level sits at column 2 * (dB + 72) and at
        // row 184 minus that.
        mFrame->resize(186, 186); // a 184-pixel graph: 2 pixels per dB
        mGraph = mFrame->GetGraph();
        mGraph->Init("Processing Gate Graph Widget");
        mFrame->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(mFrame.get()));
        mEngine = Probe("Control Surface Channel Selector Lite", 0x60);
        // The engine's method numbers, paired by position with the graph's 0x1000 (in or out),
        // 0x1001 (depth) and 0x1002 (threshold). Tests send with the graph's numbers but find the
        // engine's in what the probe received: depth as 0x101C and threshold as 0x101B.
        const UWORD sources[] = {0x101F, 0x101C, 0x101B};
        for (UWORD m = 0; m < 3; ++m)
            CreateAssignmentsUtility(mEngine->GetObjectName(), sources[m], "Processing Gate Graph Widget",
                                     UWORD(0x1000 + m), true, 0, 0);
        LinkAll();
        // Drops whatever linking sent, so tests count only their own traffic.
        mEngine->ClearReceived();
    }
    void DestroyObjects() override
    {
        // The frame goes before the fixture's own objects, and mGraph is dead from here on.
        mFrame.reset();
        cNetObjectFixture::DestroyObjects();
    }
    void TearDown() override
    {
        cNetObjectFixture::TearDown();
        mGraphics.TakeDown();
        cScreenScaling::ResetForTests();
    }
    // Levels travel in steps of 1/256 dB, so -20 dB is sent as -5120, packed into two bytes.
    void FromEngine(UWORD method, double dB)
    {
        Send(mEngine, mGraph->GetDriver(), method, Word(GainToUWORD(GAIN(dB * 256))));
    }
    void Drag(QPoint to)
    {
        // A move event names no button of its own; the left button is given as held, which makes
        // it a drag. sendEvent delivers it before returning, so the values can be read right
        // after.
        QMouseEvent move(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(mGraph, &move);
    }
    QPoint Handle(cGateGraph::eGateDragPoint point)
    {
        // repaint() draws at once instead of queueing, so the position is read after a paint that
        // used the latest values.
        mGraph->repaint();
        return mGraph->GetControlPoint(point);
    }

    cGraphicsScale mGraphics;
    std::unique_ptr<cGateGraphWidget> mFrame;
    cGateGraph* mGraph = nullptr;
    cProbeNetObject* mEngine = nullptr;
};

TEST_F(GateGraphTest, EngineValuesAreClampedAndPlaceTheHandles)
{
    EXPECT_EQ(mGraph->geometry(), QRect(1, 1, 184, 184));
    // The depth handle lies two pixels per dB below the threshold handle in the same column. For
    // -20 and 30 dB, the threshold is at column 2 * 52 = 104 and row 184 - 104 = 80, and the depth
    // handle is at row 80 + 60 = 140. In the last case the row would be 184 + 120 = 304, so it is
    // held at 184.
    const struct {
        double threshold, depth;
        float shownThreshold, shownDepth;
        QPoint thresholdHandle, depthHandle;
    } cases[] = {
        {0, 0, 0, 0, {144, 40}, {144, 40}},
        {-20, 30, -20, 30, {104, 80}, {104, 140}},
        {20, 70, 12, 60, {168, 16}, {168, 136}},     // clamped to 12 dB and 60 dB
        {-80, 60, -72, 60, {0, 184}, {0, 184}},      // the depth handle stops at the bottom
    };
    for (const auto& c : cases) {
        FromEngine(0x1002, c.threshold);
        FromEngine(0x1001, c.depth);
        EXPECT_FLOAT_EQ(mGraph->GetThreshold(), c.shownThreshold);
        EXPECT_FLOAT_EQ(mGraph->GetDepth(), c.shownDepth);
        EXPECT_EQ(Handle(cGateGraph::eThresholdPoint), c.thresholdHandle) << c.threshold;
        EXPECT_EQ(Handle(cGateGraph::eDepthPoint), c.depthHandle) << c.threshold << "/" << c.depth;
    }
    Tick(2);
    EXPECT_TRUE(Params(mEngine).empty()) << "engine values are not echoed";
    ExpectError("Trying to setup Again on a previously set up cGateGraph!");
    mGraph->Init("Again");
}

TEST_F(GateGraphTest, CurveIsTheDiagonalLoweredByTheDepthBelowTheThreshold)
{
    Send(mEngine, mGraph->GetDriver(), 0x1000, {1});
    FromEngine(0x1002, -20); // threshold column 104
    FromEngine(0x1001, 20);  // 40 pixels lower below it
    const QImage image = mGraph->grab().toImage();
    // (Grid lines lie on rows and columns 24, 40, 64, 80, 104, 120, 144, 160.)
    // Right of the threshold: above the diagonal dark, below it filled.
    EXPECT_EQ(QColor(image.pixel(150, 20)), QColor(11, 11, 11));
    // At column 150 the diagonal is at row 34, so row 125 is well inside the filled area. The
    // colour is kept as the reference for the left side and for the bypassed drawing.
    const QColor fill = image.pixel(150, 125);
    EXPECT_GT(fill.blue(), 60);
    // Left of it: between the diagonal and the lowered line still dark.
    EXPECT_EQ(QColor(image.pixel(50, 150)), QColor(11, 11, 11)) << "diagonal at 134, curve at 174";
    EXPECT_EQ(QColor(image.pixel(50, 180)), fill);

    Send(mEngine, mGraph->GetDriver(), 0x1000, {0});
    EXPECT_TRUE(mGraph->IsBypassed());
    const QColor grey = mGraph->grab().toImage().pixel(150, 125);
    EXPECT_NE(grey, fill);
    // Only a small gap between blue and red is allowed, so the bypassed fill must be close to grey
    // and not merely a different blue.
    EXPECT_LT(grey.blue() - grey.red(), 20);
}

TEST_F(GateGraphTest, OverlappingHandlesAreDraggedTogether)
{
    FromEngine(0x1002, 0);
    FromEngine(0x1001, 0);
    QSignalSpy selected(mGraph, &cGateGraph::DragPointSelected);
    QSignalSpy relayed(mFrame.get(), &cGateGraphWidget::DragPointSelected);
    const QPoint handle = Handle(cGateGraph::eThresholdPoint);
    // Pressed slightly off the centre, which must still select the handles. The drags below keep
    // the same offset, so only the distance moved counts.
    QTest::mousePress(mGraph, Qt::LeftButton, Qt::NoModifier, handle + QPoint(3, 3));
    EXPECT_EQ(mGraph->GetCurrentDragPoint(), cGateGraph::eBothPoints);
    ASSERT_EQ(selected.count(), 1);
    EXPECT_EQ(relayed.count(), 1);
    // 10 pixels left (5 dB lower threshold) and 20 below the diagonal (10 dB deep).
    Drag(handle + QPoint(3, 3) + QPoint(-10, 10 + 20));
    EXPECT_FLOAT_EQ(mGraph->GetThreshold(), -5.0f);
    EXPECT_FLOAT_EQ(mGraph->GetDepth(), 10.0f);
    // The drag has already changed the graph's values, but sending waits for the tick. Clearing
    // here shows that both words come from that tick, depth first.
    mEngine->ClearReceived();
    Tick();
    const auto sent = Params(mEngine);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].mMethod, 0x101C);
    EXPECT_EQ(cProbeNetObject::Bytes(sent[0]), Word(GainToUWORD(10 * 256)));
    EXPECT_EQ(sent[1].mMethod, 0x101B);
    EXPECT_EQ(cProbeNetObject::Bytes(sent[1]), Word(GainToUWORD(-5 * 256)));
    // The release is where the drag ended, (137, 73). The threshold handle is now at (134, 50) and
    // the depth handle at (134, 70), so only the depth handle is still under the pointer.
    QTest::mouseRelease(mGraph, Qt::LeftButton, Qt::NoModifier, handle + QPoint(-7, 33));
    EXPECT_EQ(mGraph->GetCurrentDragPoint(), cGateGraph::eDepthPoint) << "the handles parted under the pointer";
}

// Once dragged, a value is sent whenever the graph's differs from the last
// one sent: an engine value the graph clamps, or one set on the graph
// directly, goes on the next tick, which visits the driver only because the
// write marked it.
TEST_F(GateGraphTest, AfterADragEveryNewValueOfTheGraphIsSentOnTheNextTick)
{
    EXPECT_TRUE(mGraph->GetDriver()->IsTickedOnlyWhenMarked());
    FromEngine(0x1002, 0);
    FromEngine(0x1001, 0);
    const QPoint handle = Handle(cGateGraph::eThresholdPoint);
    QTest::mousePress(mGraph, Qt::LeftButton, Qt::NoModifier, handle + QPoint(3, 3));
    Drag(handle + QPoint(3, 3) + QPoint(-10, 10 + 20));
    QTest::mouseRelease(mGraph, Qt::LeftButton, Qt::NoModifier, handle + QPoint(3, 3) + QPoint(-10, 10 + 20));
    // Sends what the drag left behind, so the last values sent are a depth of 10 and a threshold
    // of -5 dB when the cases begin.
    Tick();
    const struct {
        const char* name;
        std::function<void()> write;
        UWORD method;
        double sentDB;
    } cases[] = {
        {"engine depth past the range", [&] { FromEngine(0x1001, 70); }, 0x101C, 60},
        {"engine threshold past the range", [&] { FromEngine(0x1002, -80); }, 0x101B, -72},
        {"depth set on the graph", [&] { mGraph->SetDepth(20); }, 0x101C, 20},
        {"threshold set on the graph", [&] { mGraph->SetThreshold(-30); }, 0x101B, -30},
    };
    for (const auto& c : cases) {
        mEngine->ClearReceived();
        c.write();
        Tick();
        const auto sent = Params(mEngine);
        ASSERT_EQ(sent.size(), 1u) << c.name;
        EXPECT_EQ(sent[0].mMethod, c.method) << c.name;
        EXPECT_EQ(cProbeNetObject::Bytes(sent[0]), Word(GainToUWORD(GAIN(c.sentDB * 256)))) << c.name;
    }
}

// A drag moves a handle by how far the pointer went since the last move.
TEST_F(GateGraphTest, ADragMovesByEachStep)
{
    const auto after = [this](cGateGraph::eGateDragPoint point, std::initializer_list<QPoint> steps) {
        // Every run starts from the same values. A depth of 30 dB keeps the handles 60 pixels
        // apart, so the press picks just one of them.
        FromEngine(0x1002, -20);
        FromEngine(0x1001, 30);
        const QPoint handle = Handle(point);
        QTest::mousePress(mGraph, Qt::LeftButton, Qt::NoModifier, handle);
        EXPECT_EQ(mGraph->GetCurrentDragPoint(), point);
        for (QPoint step : steps)
            Drag(handle + step);
        QTest::mouseRelease(mGraph, Qt::LeftButton, Qt::NoModifier, handle);
        return std::make_pair(mGraph->GetThreshold(), mGraph->GetDepth());
    };
    const auto threshold = after(cGateGraph::eThresholdPoint, {QPoint(-8, 0)});
    EXPECT_NE(threshold.first, -20.0f);
    // The steps are offsets from the starting handle, so the second move adds only 4 more pixels
    // and the total is 8, as in the single drag. Adding the whole distance from the press at each
    // move would give 12.
    EXPECT_FLOAT_EQ(after(cGateGraph::eThresholdPoint, {QPoint(-4, 0), QPoint(-8, 0)}).first, threshold.first);
    const auto depth = after(cGateGraph::eDepthPoint, {QPoint(0, 8)});
    EXPECT_NE(depth.second, 30.0f);
    EXPECT_FLOAT_EQ(after(cGateGraph::eDepthPoint, {QPoint(0, 4), QPoint(0, 8)}).second, depth.second);
}

TEST_F(GateGraphTest, SingleHandlesDragWithinTheirRanges)
{
    FromEngine(0x1002, -20);
    FromEngine(0x1001, 30);
    const QPoint depth = Handle(cGateGraph::eDepthPoint);
    QTest::mousePress(mGraph, Qt::LeftButton, Qt::NoModifier, depth);
    EXPECT_EQ(mGraph->GetCurrentDragPoint(), cGateGraph::eDepthPoint);
    // 100 pixels are 50 dB, which would take the depth from 30 to 80, so it stops at 60. The next
    // drag overshoots the other end in the same way.
    Drag(depth + QPoint(0, 100));
    EXPECT_FLOAT_EQ(mGraph->GetDepth(), 60.0f);
    Drag(depth - QPoint(0, 200));
    EXPECT_FLOAT_EQ(mGraph->GetDepth(), 0.0f);
    QTest::mouseRelease(mGraph, Qt::LeftButton, Qt::NoModifier, depth);

    // The last drag left the depth at 0, where the handles coincide and a press would select both.
    // Setting it back to 30 dB lets the threshold handle be picked alone.
    FromEngine(0x1001, 30);
    const QPoint threshold = Handle(cGateGraph::eThresholdPoint);
    QTest::mousePress(mGraph, Qt::LeftButton, Qt::NoModifier, threshold);
    EXPECT_EQ(mGraph->GetCurrentDragPoint(), cGateGraph::eThresholdPoint);
    Drag(threshold + QPoint(200, 0));
    EXPECT_FLOAT_EQ(mGraph->GetThreshold(), 12.0f);
    Drag(threshold - QPoint(300, 0));
    EXPECT_FLOAT_EQ(mGraph->GetThreshold(), -72.0f);

    // A disabled graph ignores presses and draws no handles or labels.
    mFrame->setEnabled(false);
    QTest::mousePress(mGraph, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_EQ(mGraph->GetCurrentDragPoint(), cGateGraph::eThresholdPoint);
}

} // namespace
