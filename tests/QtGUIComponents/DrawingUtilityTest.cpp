// Painting helpers shared by every widget: rectangle arithmetic, arcs, rounded
// rectangles with mixed corners, colour shifts, alpha, halos and the clip path.
#include "QtGUIComponents/Widgets/DrawingUtility.h"

#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"
#include "support/QZTestFixture.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

#include <cmath>
#include <memory>

namespace {

// Fixes the scaling factor at 1.0, so that the pixel figures in the tests hold as written. The
// factor is shared static state, hence the reset both before and after each test; the base class
// is set up first and torn down last.
class DrawingUtilityTest : public cTraceTest
{
protected:
    void SetUp() override
    {
        cTraceTest::SetUp();
        cScreenScaling::ResetForTests();
        cScreenScaling::SetScalingFactor(1.0);
    }
    void TearDown() override
    {
        cScreenScaling::ResetForTests();
        cTraceTest::TearDown();
    }
};

TEST_F(DrawingUtilityTest, RectangleArithmetic)
{
    // Built from two corners, a QRect includes both of them: 0 to 99 is 100 pixels wide. Shrinking
    // by 5 moves each edge inwards, giving 5 to 94, which is 90 wide.
    QRect rect(QPoint(0, 0), QPoint(99, 49));
    const QRect shrunk = cDrawingUtility::ShrunkRect(rect, 5);
    EXPECT_EQ(shrunk.topLeft(), QPoint(5, 5));
    EXPECT_EQ(shrunk.bottomRight(), QPoint(94, 44));
    EXPECT_EQ(rect, QRect(0, 0, 100, 50)) << "ShrunkRect leaves its argument alone";
    cDrawingUtility::ShrinkRect(rect, 5);
    EXPECT_EQ(rect, shrunk);

    // QRectF has no inclusive last pixel, so the same shrink reads directly as 100 - 2 * 5 = 90 by
    // 50 - 2 * 5 = 40.
    EXPECT_EQ(cDrawingUtility::ShrunkRectF(QRectF(0, 0, 100, 50), 5), QRectF(5, 5, 90, 40));

    QRect inner(0, 0, 10, 10);
    // Only the position changes, not the size. The spare 5 pixels are halved in integers, so the
    // offset is 2 and the odd pixel goes to the right and bottom.
    cDrawingUtility::CentreRectInRect(inner, QRect(0, 0, 15, 15));
    EXPECT_EQ(inner, QRect(2, 2, 10, 10));
    QRect wider(0, 0, 20, 4);
    // The inner rectangle is wider than the outer one: (15 - 20) / 2 truncates to -2, so x is 10 -
    // 2 = 8, where rounding down would give 7. For y, (15 - 4) / 2 = 5 gives 15.
    cDrawingUtility::CentreRectInRect(wider, QRect(10, 10, 15, 15));
    EXPECT_EQ(wider.topLeft(), QPoint(8, 15)) << "negative halves truncate towards zero";

    QRectF innerF(0, 0, 10, 10);
    cDrawingUtility::CentreRectInRect(innerF, QRectF(0, 0, 15, 15));
    EXPECT_EQ(innerF, QRectF(2.5, 2.5, 10, 10));
}

TEST_F(DrawingUtilityTest, QuarterArcsEndWhereTheirSectorSays)
{
    // The helpers take no rectangle: the path's current point, the sector and the direction
    // together fix where the arc lies. The start points are chosen so that all eight arcs belong
    // to one circle around (10, 10).
    struct Case { eEllipseSector sector; bool clockwise; QPointF start; QPointF end; };
    // Radius 10; each arc starts on the current point.
    const Case cases[] = {
        {SECTOR_TOP_LEFT, true, {0, 10}, {10, 0}},
        {SECTOR_TOP_RIGHT, true, {10, 0}, {20, 10}},
        {SECTOR_BOTTOM_RIGHT, true, {20, 10}, {10, 20}},
        {SECTOR_BOTTOM_LEFT, true, {10, 20}, {0, 10}},
        {SECTOR_TOP_LEFT, false, {10, 0}, {0, 10}},
        {SECTOR_TOP_RIGHT, false, {20, 10}, {10, 0}},
        {SECTOR_BOTTOM_RIGHT, false, {10, 20}, {20, 10}},
        {SECTOR_BOTTOM_LEFT, false, {0, 10}, {10, 20}},
    };
    for (const Case& c : cases) {
        QPainterPath path(c.start);
        if (c.clockwise)
            cDrawingUtility::DrawClockwiseQuarterEllipse(path, c.sector, 10);
        else
            cDrawingUtility::DrawAntiClockwiseQuarterEllipse(path, c.sector, 10);
        EXPECT_NEAR(path.currentPosition().x(), c.end.x(), 1e-6) << c.sector << " " << c.clockwise;
        EXPECT_NEAR(path.currentPosition().y(), c.end.y(), 1e-6) << c.sector << " " << c.clockwise;
        // The arc passes through the circle's middle of the quarter, not along a chord.
        const QPointF mid = path.pointAtPercent(0.5);
        const QPointF centre(10, 10);
        // A straight chord between the ends would pass about 7.07 from the centre, well outside
        // the tolerance. The 0.05 leaves room for the curve being an approximation of a circle.
        EXPECT_NEAR(std::hypot(mid.x() - centre.x(), mid.y() - centre.y()), 10, 0.05);
    }
}

TEST_F(DrawingUtilityTest, UnknownSectorIsLoggedAndAddsNothing)
{
    ExpectError("Unhandled enum value");
    QPainterPath path(QPointF(0, 10));
    cDrawingUtility::DrawClockwiseQuarterEllipse(path, static_cast<eEllipseSector>(4), 10);
    // The one element is the move made by the constructor's start point, so nothing was appended.
    EXPECT_EQ(path.elementCount(), 1);
    EXPECT_EQ(path.currentPosition(), QPointF(0, 10));
}

TEST_F(DrawingUtilityTest, MajorMinorRoundedRectangles)
{
    // No radius at all: a plain closed rectangle.
    QPainterPath plain;
    cDrawingUtility::DrawMajorMinorRoundedRect(plain, QRectF(0, 0, 40, 20), 0, 0, false, false, false, false);
    EXPECT_EQ(plain.boundingRect(), QRectF(0, 0, 40, 20));
    EXPECT_EQ(plain.elementCount(), 5); // a move and four edges, no arcs
    // Points half a pixel inside two opposite corners would drop out if either corner were rounded
    // noticeably.
    EXPECT_TRUE(plain.contains(QPointF(0.5, 0.5)));
    EXPECT_TRUE(plain.contains(QPointF(39.5, 19.5)));

    // Only the top-left corner rounded (major 10): the other three stay square.
    QPainterPath one;
    cDrawingUtility::DrawMajorMinorRoundedRect(one, QRectF(0, 0, 40, 40), 10, 4, true, false, false, false, false,
                                               false, false, false);
    // With radius 10 the corner circle is centred on (10, 10). The point (1, 1) is 9 pixels off in
    // both directions, about 12.7 away, and so lies outside.
    EXPECT_FALSE(one.contains(QPointF(1, 1)));
    EXPECT_TRUE(one.contains(QPointF(39.5, 0.5)));
    EXPECT_TRUE(one.contains(QPointF(39.5, 39.5)));
    EXPECT_TRUE(one.contains(QPointF(0.5, 39.5)));

    // Four-flag form: the minor radius on the flagged corner, major elsewhere.
    QPainterPath mixed;
    cDrawingUtility::DrawMajorMinorRoundedRect(mixed, QRectF(0, 0, 40, 40), 10, 2, false, true, false, false);
    // Tells the two radii apart: (1.5, 1.5) is about 12 from the centre of a radius 10 corner and
    // so cut off, while a radius 2 corner would still contain it. The point (38.5, 38.5) mirrors
    // it at the bottom right.
    EXPECT_FALSE(mixed.contains(QPointF(1.5, 1.5)));   // major corner cut deeply
    EXPECT_TRUE(mixed.contains(QPointF(37.0, 3.0)));   // minor corner barely cut
    EXPECT_FALSE(mixed.contains(QPointF(38.5, 38.5)));
}

TEST_F(DrawingUtilityTest, EyebrowArcEndsEightPixelsInFromTheSides)
{
    QPainterPath path;
    cDrawingUtility::DrawEyeBrowOutline(path, QSize(100, 30), M_PI / 2, 0);
    // The path was empty before the call, so its first point is the arc's own start and not a line
    // leading to it.
    const QPointF start = path.pointAtPercent(0);
    const QPointF end = path.currentPosition();
    EXPECT_NEAR(start.x(), 8, 1e-3);
    EXPECT_NEAR(end.x(), 92, 1e-3);
    // Equal heights at both ends mean that the arc is not tilted.
    EXPECT_NEAR(start.y(), end.y(), 1e-6);
    // Flat and centred: the middle of the arc is its highest point, at m / 2.
    EXPECT_NEAR(path.pointAtPercent(0.5).x(), 50, 1e-3);
    EXPECT_NEAR(path.pointAtPercent(0.5).y(), 4, 1e-3);
}

TEST_F(DrawingUtilityTest, TransformColourWrapsHueAndClampsTheRest)
{
    // Each row holds the input, the four shifts and the four expected components. Hue is circular:
    // 350 + 20 = 370 becomes 10, and 10 - 20 = -10 becomes 350. The others stop at their limits:
    // saturation 250 + 20 ends at 255, alpha 10 - 50 and value 5 - 20 end at 0.
    struct Case { QColor in; int dh, ds, dv, da; int hue, sat, val, alpha; };
    const Case cases[] = {
        {QColor::fromHsv(350, 100, 100), 20, 0, 0, 0, 10, 100, 100, 255},
        {QColor::fromHsv(10, 100, 100), -20, 0, 0, 0, 350, 100, 100, 255},
        {QColor::fromHsv(10, 250, 100), 0, 20, 0, 0, 10, 255, 100, 255},
        {QColor::fromHsv(10, 100, 100, 10), 0, 0, 0, -50, 10, 100, 100, 0},
        {QColor::fromHsv(10, 100, 5), 0, 0, -20, 0, 10, 100, 0, 255},
    };
    for (const Case& c : cases) {
        const QColor out = cDrawingUtility::TransformColour(c.in, c.dh, c.ds, c.dv, c.da);
        // Components are compared one by one because QColor's equality also takes the colour model
        // into account.
        EXPECT_EQ(out.hsvHue(), c.hue);
        EXPECT_EQ(out.hsvSaturation(), c.sat);
        EXPECT_EQ(out.value(), c.val);
        EXPECT_EQ(out.alpha(), c.alpha);
    }
}

TEST_F(DrawingUtilityTest, ApplyAlphaSparesTransparentPixels)
{
    // This format is not premultiplied, so the red pixel keeps 255 in its red channel while its
    // alpha drops to 128.
    QImage image(2, 1, QImage::Format_ARGB32);
    image.setPixel(0, 0, qRgba(0, 0, 0, 0));
    image.setPixel(1, 0, qRgba(255, 0, 0, 255));
    cDrawingUtility::ApplyAlpha(image, 128);
    // Writing the new alpha everywhere would turn this clear pixel into half-opaque black.
    EXPECT_EQ(image.pixel(0, 0), qRgba(0, 0, 0, 0));
    EXPECT_EQ(image.pixel(1, 0), qRgba(255, 0, 0, 128));
}

TEST_F(DrawingUtilityTest, GlassGradientStopsAndDirection)
{
    QLinearGradient gradient;
    cDrawingUtility::SetGlassGradient(gradient, QRect(0, 0, 11, 20), QColor(200, 100, 50), Qt::Vertical);
    // The line runs down the middle column, 11 / 2 = 5, and finishes at y 20, the height, not at
    // the last pixel row 19.
    EXPECT_EQ(gradient.start(), QPointF(5, 0));
    EXPECT_EQ(gradient.finalStop(), QPointF(5, 20));
    const QGradientStops stops = gradient.stops();
    // An assertion, because the lines below index into the stops.
    ASSERT_EQ(stops.size(), 3);
    EXPECT_EQ(stops[0].second, QColor(200, 100, 50));
    EXPECT_DOUBLE_EQ(stops[1].first, 0.7);
    EXPECT_EQ(stops[1].second, QColor(200, 100, 50).darker(350));
    // The last two stops share one colour, so the gradient is flat from 0.7 onwards. darker(350)
    // divides the brightness by 3.5, taking 200 to about 57.
    EXPECT_EQ(stops[2].second, QColor(200, 100, 50).darker(350));

    QLinearGradient across;
    cDrawingUtility::SetGlassGradient(across, QRect(0, 0, 30, 11), Qt::red, Qt::Horizontal);
    EXPECT_EQ(across.start(), QPointF(0, 5));
    EXPECT_EQ(across.finalStop(), QPointF(30, 5));
}

TEST_F(DrawingUtilityTest, HaloIsSolidNearTheShapeAndFadesOutwards)
{
    // The canvas leaves 20 pixels around the shape on every side, enough for the halo to fade
    // before the pixmap ends.
    const QPixmap halo = cDrawingUtility::DrawHalo(Qt::red, QRectF(20, 20, 60, 60), QRect(0, 0, 100, 100), 10);
    ASSERT_EQ(halo.size(), QSize(100, 100));
    const QImage image = halo.toImage().convertToFormat(QImage::Format_ARGB32);
    EXPECT_EQ(qAlpha(image.pixel(50, 50)), 0) << "the middle stays clear";
    // Row 25 is 5 pixels inside the rectangle's top edge at 20, so the solid band reaches into the
    // shape, while the centre, 30 pixels in, is clear.
    EXPECT_GT(qAlpha(image.pixel(50, 25)), 240) << "solid between the shape and the fade";
    EXPECT_LT(qAlpha(image.pixel(50, 1)), 40) << "faded at the outer edge";
    EXPECT_EQ(qRed(image.pixel(50, 25)), 255);
    // The limit is stricter than at the edge's middle: this corner pixel is about 27 pixels from
    // the shape, against 19 for (50, 1).
    EXPECT_LT(qAlpha(image.pixel(1, 1)), 10) << "round corners";
}

TEST_F(DrawingUtilityTest, RotateAndClipPath)
{
    QPixmap pixmap(40, 10);
    pixmap.fill(Qt::blue);
    // The pixmap is replaced through the reference, and a quarter turn swaps its width and height.
    cDrawingUtility::RotateByDegrees(pixmap, 90);
    EXPECT_EQ(pixmap.size(), QSize(10, 40));

    std::unique_ptr<QPainterPath> clip(cDrawingUtility::GetValueWidgetClipPath(QSize(100, 40)));
    // r = 9, m = 2.5: a strip from y 30.5 to 36.5 inset 2.5 from the right.
    const QRectF bounds = clip->boundingRect();
    // The top comes to 40 - 6.5 - 1 = 32.5 and the bottom to 40 - 2.5 - 1 = 36.5, so the clip is a
    // thin strip along the lower edge.
    EXPECT_NEAR(bounds.top(), 40 - (9 - 2.5) - 1, 1e-6);
    EXPECT_NEAR(bounds.bottom(), 40 - 2.5 - 1, 0.01);
    EXPECT_NEAR(bounds.right(), 97.5, 1e-6);
    EXPECT_TRUE(clip->contains(QPointF(50, 34)));
    EXPECT_FALSE(clip->contains(QPointF(50, 20)));
    EXPECT_FALSE(clip->contains(QPointF(3, 36))) << "the left end follows the rounded corner";

    // A very small box: no inset, and still a closed path.
    std::unique_ptr<QPainterPath> small(cDrawingUtility::GetValueWidgetClipPath(QSize(20, 10)));
    EXPECT_FALSE(small->isEmpty());
}

TEST_F(DrawingUtilityTest, UpdateRequestsNoRepaint)
{
    QWidget widget;
    widget.resize(20, 20);
    widget.show();
    // Lets the paints caused by show() go by before the counter is installed, so they are not
    // counted.
    QCoreApplication::processEvents();
    int paints = 0;
    struct cCounter : QObject {
        int* count;
        bool eventFilter(QObject*, QEvent* event) override
        {
            // A scheduled update arrives as UpdateRequest and a direct one as Paint, so both kinds
            // are caught.
            if (event->type() == QEvent::Paint || event->type() == QEvent::UpdateRequest)
                ++*count;
            // Returning false passes the event on, so the widget behaves as if it were not
            // watched.
            return false;
        }
    } counter;
    counter.count = &paints;
    widget.installEventFilter(&counter);
    cDrawingUtility::Update(&widget);
    // A null widget must be accepted without a crash.
    cDrawingUtility::Update(nullptr);
    QCoreApplication::processEvents();
    EXPECT_EQ(paints, 0);
    // Rules out that the count stayed at 0 just because updates had been switched off on the
    // widget.
    EXPECT_FALSE(widget.testAttribute(Qt::WA_UpdatesDisabled));
}

} // namespace
