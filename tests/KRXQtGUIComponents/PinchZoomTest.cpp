// Pinch zoom on a real window with synthesised touches: which touches a cell
// keeps, taps that zoom in, drags with their axis lock and rubber band, the
// wheel, programmatic zooms, and the offset clamp and cell snap. Animations
// are ended by hand; nothing waits.
#include "QtGUIComponents/qml/QZItemsRegistration.h"
#include "QtGUIComponents/qml/QuickPinchZoom.h"
#include "support/QZTestFixture.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QPropertyAnimation>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickView>
#include <QTouchDevice>
#include <QTouchEvent>

#include <cmath>
#include <memory>

namespace {

struct sFinger
{
    int mId;
    QPointF mAt;
    Qt::TouchPointState mState;
};

class PinchZoomTest : public cTraceTest
{
protected:
    void SetUp() override
    {
        cTraceTest::SetUp();
        RegisterQZItemsQmlTypes();
        mView = std::make_unique<QQuickView>();
        mView->setResizeMode(QQuickView::SizeRootObjectToView);
        mView->resize(400, 300);
        QQmlComponent component(mView->engine());
        component.setData("import QtQuick 2.3\nimport QZItems 1.0\n"
                          "Item { width: 400; height: 300\n"
                          "  PinchZoom { objectName: \"zoom\"; anchors.fill: parent\n"
                          "    contentWidth: 2000; contentHeight: 1500; cellSize: 50\n"
                          "    MultiPointTouchArea { objectName: \"cell\"; width: 400; height: 300\n"
                          "      property int presses: 0; property int releases: 0; property int cancels: 0\n"
                          "      onPressed: presses++; onReleased: releases++; onCanceled: cancels++ } } }\n",
                          QUrl());
        mRoot.reset(qobject_cast<QQuickItem*>(component.create()));
        ASSERT_NE(mRoot, nullptr) << component.errorString().toStdString();
        mRoot->setParentItem(mView->contentItem());
        mView->show();
        // Until the window is exposed it holds touch moves back for a frame
        // that never comes; on a busy machine the display maps it late.
        QElapsedTimer exposing;
        exposing.start();
        while (!mView->isExposed() && exposing.elapsed() < 10000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        ASSERT_TRUE(mView->isExposed());
        mZoom = mRoot->findChild<cQuickPinchZoom*>("zoom");
        mCell = mRoot->findChild<QQuickItem*>("cell");
        ASSERT_NE(mZoom, nullptr);
        ASSERT_EQ(mZoom->width(), 400.0);
    }
    void TearDown() override
    {
        mRoot.reset();
        mView.reset();
        cTraceTest::TearDown();
    }

    // One touch screen for the whole run: the window remembers every device
    // it has seen by its address.
    static QTouchDevice* Device()
    {
        static QTouchDevice sDevice;
        static const bool sSetUp = [] {
            sDevice.setType(QTouchDevice::TouchScreen);
            sDevice.setMaximumTouchPoints(5);
            return true;
        }();
        (void)sSetUp;
        return &sDevice;
    }
    void Touch(QEvent::Type type, const QList<sFinger>& fingers)
    {
        QList<QTouchEvent::TouchPoint> points;
        Qt::TouchPointStates states;
        for (const sFinger& finger : fingers) {
            QTouchEvent::TouchPoint point(finger.mId);
            point.setState(finger.mState);
            point.setPos(finger.mAt);
            point.setScenePos(finger.mAt);
            point.setScreenPos(mView->mapToGlobal(finger.mAt.toPoint()));
            points.append(point);
            states |= finger.mState;
        }
        QTouchEvent event(type, Device(), Qt::NoModifier, states, points);
        QCoreApplication::sendEvent(mView.get(), &event);
        // The window holds touch moves back to merge them until its next
        // frame: a frame now delivers each move on its own.
        QEvent frame(QEvent::UpdateRequest);
        QCoreApplication::sendEvent(mView.get(), &frame);
        QCoreApplication::processEvents();
    }
    void Press(QPointF at, int id = 1) { Touch(QEvent::TouchBegin, {{id, at, Qt::TouchPointPressed}}); }
    void Move(QPointF at, int id = 1) { Touch(QEvent::TouchUpdate, {{id, at, Qt::TouchPointMoved}}); }
    void Release(QPointF at, int id = 1) { Touch(QEvent::TouchEnd, {{id, at, Qt::TouchPointReleased}}); }

    // Ends every running animation, and those their ends start, at once.
    void EndAnimations()
    {
        for (int round = 0; round < 50; ++round) {
            QPropertyAnimation* running = nullptr;
            for (QPropertyAnimation* animation : mZoom->findChildren<QPropertyAnimation*>())
                if (animation->state() == QAbstractAnimation::Running) {
                    running = animation;
                    break;
                }
            if (!running)
                return;
            running->setCurrentTime(running->duration());
        }
        FAIL() << "animations never settle";
    }
    int Cell(const char* count) const { return mCell->property(count).toInt(); }
    // The content's top-left corner in the item, whatever the scale origin.
    QPointF Leading() const { return Shown(QPointF(0, 0)); }
    // The content point under an item point.
    QPointF ContentAt(QPointF at) const { return (at - Leading()) / mZoom->zoom(); }
    // Where a content point shows in the item.
    QPointF Shown(QPointF p) const
    {
        return mZoom->origin() * (1 - mZoom->zoom()) + mZoom->offset() + mZoom->zoom() * p;
    }

    std::unique_ptr<QQuickView> mView;
    std::unique_ptr<QQuickItem> mRoot;
    cQuickPinchZoom* mZoom = nullptr;
    QQuickItem* mCell = nullptr;
};

TEST_F(PinchZoomTest, ATapKeepsTheCellsTouchUnlessTheViewIsZoomedOut)
{
    mZoom->setZoom(0.5);
    Press(QPointF(100, 100));
    Move(QPointF(110, 105));
    Release(QPointF(110, 105));
    EXPECT_EQ(Cell("presses"), 1);
    EXPECT_EQ(Cell("releases"), 1) << "a tap under 20 pixels at zoom 0.5 reaches the cell";
    EXPECT_EQ(Cell("cancels"), 0);
    EndAnimations();
    EXPECT_DOUBLE_EQ(mZoom->zoom(), 0.5);

    // Zoomed out: the release is withheld and the view zooms in about the tap.
    mZoom->setZoom(0.3);
    mZoom->setOffset(QPointF(0, 0));
    EndAnimations();
    const QPointF tapped = ContentAt(QPointF(200, 150));
    Press(QPointF(200, 150));
    Release(QPointF(200, 150));
    EXPECT_EQ(Cell("presses"), 2);
    EXPECT_EQ(Cell("releases"), 1) << "withheld";
    EndAnimations();
    EXPECT_DOUBLE_EQ(mZoom->zoom(), 0.8);
    // The tapped point is in the middle, to within the cell snap.
    const QPointF shown = Shown(tapped);
    EXPECT_LE(std::abs(shown.x() - 200), 40.0);
    EXPECT_LE(std::abs(shown.y() - 150), 40.0);
    // A cell boundary lies on the view's leading edge.
    const QPointF leading = Shown(QPointF(0, 0));
    EXPECT_NEAR(std::remainder(leading.x(), 40.0), 0.0, 0.5);
    EXPECT_NEAR(std::remainder(leading.y(), 40.0), 0.0, 0.5);
}

TEST_F(PinchZoomTest, ASecondFingerOrADragTakesTheTouchFromTheCell)
{
    mZoom->setZoom(0.5);
    Press(QPointF(100, 100));
    Move(QPointF(112, 100));
    EXPECT_EQ(Cell("cancels"), 0) << "12 pixels is still a tap";
    Move(QPointF(121, 100));
    EXPECT_EQ(Cell("cancels"), 1) << "more than 20 pixels is a drag";
    Release(QPointF(121, 100));
    EXPECT_EQ(Cell("releases"), 0);
    EndAnimations();

    Press(QPointF(100, 100));
    Touch(QEvent::TouchUpdate,
          {{1, QPointF(100, 100), Qt::TouchPointStationary}, {2, QPointF(150, 100), Qt::TouchPointPressed}});
    EXPECT_EQ(Cell("cancels"), 2) << "a second finger";
    Touch(QEvent::TouchEnd,
          {{1, QPointF(100, 100), Qt::TouchPointReleased}, {2, QPointF(150, 100), Qt::TouchPointReleased}});
    EXPECT_EQ(Cell("releases"), 0);
}

TEST_F(PinchZoomTest, DragsLockToOneAxisAndSpringBackInsideTheView)
{
    mZoom->setZoom(0.5);
    EndAnimations();
    mZoom->setOffset(QPointF(-200, -200));
    // Mostly downwards: no sideways movement until it is clearly diagonal.
    Press(QPointF(100, 100));
    Move(QPointF(110, 140));
    EXPECT_EQ(Leading(), QPointF(-200, -160));
    Move(QPointF(130, 150));
    EXPECT_EQ(Leading(), QPointF(-180, -150)) << "unlocked: both axes follow";

    // A second finger joins and the first lifts: no jump either time.
    Touch(QEvent::TouchUpdate,
          {{1, QPointF(130, 150), Qt::TouchPointStationary}, {2, QPointF(300, 150), Qt::TouchPointPressed}});
    EXPECT_EQ(Leading(), QPointF(-180, -150));
    Touch(QEvent::TouchUpdate,
          {{1, QPointF(130, 150), Qt::TouchPointReleased}, {2, QPointF(300, 150), Qt::TouchPointStationary}});
    EXPECT_EQ(Leading(), QPointF(-180, -150));
    Touch(QEvent::TouchUpdate, {{2, QPointF(310, 150), Qt::TouchPointMoved}});
    EXPECT_EQ(Leading(), QPointF(-170, -150));
    Release(QPointF(310, 150), 2);
    EndAnimations();

    // Pulling the left edge into view meets ever more resistance, and the
    // release springs back to the edge.
    mZoom->setOffset(QPointF(0, -100));
    Press(QPointF(100, 100));
    Move(QPointF(170, 100));
    const double first = Leading().x();
    EXPECT_GT(first, 0.0);
    EXPECT_LT(first, 70.0 / 2);
    Move(QPointF(240, 100));
    EXPECT_LT(Leading().x() - first, first) << "the second step is smaller";
    Release(QPointF(240, 100));
    EndAnimations();
    EXPECT_EQ(mZoom->origin(), QPointF(0, 0));
    EXPECT_DOUBLE_EQ(Leading().x(), 0.0);
}

TEST_F(PinchZoomTest, FlingCoastsEightStepsToAWholeCell)
{
    mZoom->setZoom(0.5);
    EndAnimations();
    mZoom->setOffset(QPointF(-200, -200));
    Press(QPointF(300, 100));
    Move(QPointF(200, 100));
    Move(QPointF(190, 100));
    const double beforeRelease = Leading().x();
    EXPECT_DOUBLE_EQ(beforeRelease, -310.0);
    Release(QPointF(190, 100));
    EndAnimations();
    const double rest = Leading().x();
    // Eight times the last step of -10, then a whole number of 25-pixel cells.
    EXPECT_NEAR(rest, beforeRelease - 80, 12.5);
    EXPECT_NEAR(std::remainder(rest, 25.0), 0.0, 0.5) << rest;
}

TEST_F(PinchZoomTest, WheelAndProgrammaticZooms)
{
    QWheelEvent notch(QPointF(200, 150), mView->mapToGlobal(QPoint(200, 150)), QPoint(), QPoint(0, 120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(mView.get(), &notch);
    EndAnimations();
    EXPECT_DOUBLE_EQ(mZoom->zoom(), 0.525);

    // Past the largest zoom it springs back.
    QWheelEvent many(QPointF(200, 150), mView->mapToGlobal(QPoint(200, 150)), QPoint(), QPoint(0, 120 * 8),
                     Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(mView.get(), &many);
    EndAnimations();
    EXPECT_DOUBLE_EQ(mZoom->zoom(), 1.0);

    mZoom->zoomTo(0.8);
    EndAnimations();
    mZoom->zoomTo(0.2);
    EndAnimations();
    EXPECT_DOUBLE_EQ(mZoom->zoom(), 0.2);
    EXPECT_EQ(mZoom->offset(), QPointF(0, 0)) << "zooming out returns to the top-left corner";

    // Zooming in goes about the middle of the view.
    const QPointF middle = (QPointF(200, 150) - mZoom->offset()) / 0.2;
    mZoom->zoomTo(0.8);
    EndAnimations();
    EXPECT_DOUBLE_EQ(mZoom->zoom(), 0.8);
    EXPECT_LE(std::abs(Shown(middle).x() - 200), 40.0);

    mZoom->centreOn(1000, 750);
    EndAnimations();
    EXPECT_LE(std::abs(Shown(QPointF(1000, 750)).x() - 200), 40.0);
    EXPECT_LE(std::abs(Shown(QPointF(1000, 750)).y() - 150), 40.0);
}

TEST_F(PinchZoomTest, AMouseDragsAsOneFinger)
{
    mZoom->setZoom(0.5);
    EndAnimations();
    mZoom->setOffset(QPointF(-200, -200));
    auto mouse = [this](QEvent::Type type, QPointF at) {
        QMouseEvent event(type, at, at, mView->mapToGlobal(at.toPoint()), Qt::LeftButton,
                          type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(mView.get(), &event);
    };
    mouse(QEvent::MouseButtonPress, QPointF(300, 100));
    mouse(QEvent::MouseMove, QPointF(250, 100));
    EXPECT_EQ(Leading(), QPointF(-250, -200));
    EXPECT_EQ(Cell("cancels"), 1) << "a mouse drag is taken from the cell too";
    mouse(QEvent::MouseMove, QPointF(200, 100));
    EXPECT_EQ(Leading(), QPointF(-300, -200)) << "the rest of the drag comes to the zoom";
    mouse(QEvent::MouseButtonRelease, QPointF(200, 100));
    EXPECT_EQ(Cell("releases"), 0);
    EndAnimations();
    EXPECT_NEAR(std::remainder(Leading().x(), 25.0), 0.0, 0.5);
}

TEST_F(PinchZoomTest, WithoutNavigationTouchesReachTheCellsUntouched)
{
    EndAnimations();
    mZoom->setNavigationEnabled(false);
    mZoom->setZoom(0.3);
    Press(QPointF(100, 100));
    Move(QPointF(160, 100));
    Release(QPointF(160, 100));
    EXPECT_EQ(Cell("presses"), 1);
    EXPECT_EQ(Cell("releases"), 1);
    EXPECT_EQ(Cell("cancels"), 0);
    for (QPropertyAnimation* animation : mZoom->findChildren<QPropertyAnimation*>())
        EXPECT_NE(animation->state(), QAbstractAnimation::Running);
    EXPECT_DOUBLE_EQ(mZoom->zoom(), 0.3);
    EXPECT_EQ(mZoom->offset(), QPointF(0, 0));
}

TEST_F(PinchZoomTest, ClampAndSnap)
{
    struct sCase
    {
        double contentWidth, zoom;
        QPointF origin, offset, clamped;
    };
    // A 400 x 300 view.
    const sCase cases[] = {
        // Content smaller than the view rests at the top-left.
        {2000, 0.1, {0, 0}, {-100, 50}, {0, 0}},
        // Its trailing edge inside the view: onto the view's trailing edge.
        {2000, 0.5, {0, 0}, {-900, -600}, {-600, -450}},
        // Its leading edge inside the view: onto the leading edge.
        {2000, 0.5, {0, 0}, {30, 20}, {0, 0}},
        // Within: unchanged.
        {2000, 0.5, {0, 0}, {-100, -100}, {-100, -100}},
        // A scale origin shifts the answer by origin x (1 - zoom).
        {2000, 0.5, {100, 100}, {30, 20}, {-50, -50}},
    };
    for (const sCase& c : cases) {
        mZoom->setContentWidth(c.contentWidth);
        mZoom->setZoom(c.zoom);
        EndAnimations();
        mZoom->NormaliseOrigin();
        mZoom->setOrigin(c.origin);
        EXPECT_EQ(mZoom->ClampOffsetValue(c.offset, c.zoom), c.clamped) << c.offset.x() << "," << c.zoom;
    }
    mZoom->NormaliseOrigin();
    // Cells of 50 x 0.5 = 25: -110 snaps to -100 or -125, whichever is nearer.
    EXPECT_DOUBLE_EQ(mZoom->SnapValueToCell(-110, 0, 0.5), -100.0);
    EXPECT_DOUBLE_EQ(mZoom->SnapValueToCell(-120, 0, 0.5), -125.0);
    // With an origin the leading edge, not the offset, lands on a cell.
    const double snapped = mZoom->SnapValueToCell(-110, 30, 0.5);
    EXPECT_NEAR(std::remainder(30 * 0.5 + snapped, 25.0), 0.0, 0.5);
}

} // namespace
