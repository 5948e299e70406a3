// Rotaries: positions to stepped angles, the knob's geometry, arcs, the zero
// mark, drags and presses, image sets (and refused ones), sampled pixels of
// the hand-painted and image-drawn knobs, and the knob with texts.
#include "QtGUIComponents/Widgets/RotaryWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"

#include "DragTestSupport.h"
#include "SignalLog.h"
#include "TextSourceDoubles.h"
#include "WidgetTestSupport.h"

#include <QCoreApplication>
#include <QCursor>
#include <QPainter>

#include <cmath>
#include <limits>
#include <thread>

namespace {

// Lets a test set mExternalRequestsEnabled, which the drag test does before it counts
// ToggleConnection signals.
class cRequestingRotary : public cRotaryWidget
{
public:
    using cRotaryWidget::cRotaryWidget;
    void OpenRequests() { mExternalRequestsEnabled = true; }
};

QImage RotarySolidImage(QSize size, QColor colour)
{
    // A new QImage has uninitialised pixels, so the fill is needed even for a transparent picture;
    // the format has an alpha channel for that case.
    QImage image(size, QImage::Format_ARGB32);
    image.fill(colour);
    return image;
}

// Bodies of one colour each; the disabled body covers only its lowest rows;
// the dial is transparent but for a white bar from its centre to its top.
sAffinePotImages MakeImageSet(UWORD steps, UWORD stepAngle)
{
    sAffinePotImages images;
    images.mInactiveImage = RotarySolidImage(QSize(10, 10), QColor(255, 0, 0));
    images.mActiveImage = RotarySolidImage(QSize(10, 10), QColor(0, 255, 0));
    images.mDisabledImage = RotarySolidImage(QSize(10, 10), QColor(0, 0, 0, 0));
    for (int y = 7; y < 10; ++y)
        for (int x = 0; x < 10; ++x)
            images.mDisabledImage.setPixel(x, y, qRgb(0, 0, 255));
    images.mDialImage = RotarySolidImage(QSize(40, 40), QColor(0, 0, 0, 0));
    QPainter painter(&images.mDialImage);
    // Columns 18 to 21 and rows 0 to 19 of the dial. With the insets of 5 the bar covers x 23 to
    // 26 and y 5 to 24 of the widget at angle 0, which is why tests read pixel (25, 10).
    painter.fillRect(QRect(18, 0, 4, 20), Qt::white);
    // Painting has to end before the image leaves the function, since a QImage must not go away
    // while a painter is active on it.
    painter.end();
    images.mSteps = steps;
    images.mStepAngle = stepAngle;
    images.mHorizontalInset = 5;
    images.mVerticalInset = 5;
    return images;
}

// The limits leave room for smoothed edges and the sheen, while the alpha test rejects a pixel
// that the arc barely touches.
bool RotaryReddish(QRgb pixel)
{
    return qRed(pixel) > 200 && qGreen(pixel) < 70 && qBlue(pixel) < 70 && qAlpha(pixel) > 200;
}

class RotaryTest : public cFontsTest
{
protected:
    static QImage Render(QWidget& widget) { return RenderWidget(widget).convertToFormat(QImage::Format_ARGB32); }
    // The pixel on the arc's circle at a Qt angle (counter-clockwise from three o'clock).
    static QRgb OnArc(const QImage& image, const cRotaryWidget& rotary, double shrink, double degrees)
    {
        // shrink moves the sample inwards from the rim, into the width of the drawn line. For an
        // 80 by 80 knob the diameter is 64 and the inset 8, so 135 degrees with a shrink of 0.5
        // gives a radius of 31.5 and pixel (17, 17). The sine is subtracted because image rows
        // count downwards.
        const double radius = rotary.GetDiameter() / 2 - shrink;
        const double cx = rotary.GetHorizontalInset() + rotary.GetDiameter() / 2 + 0.15;
        const double cy = rotary.GetVerticalInset() + rotary.GetDiameter() / 2;
        const double a = degrees / 180.0 * M_PI;
        return image.pixel(int(cx + radius * std::cos(a)), int(cy - radius * std::sin(a)));
    }
};

TEST_F(RotaryTest, PositionsTurnInWholeStepsWithinTheRange)
{
    struct Case {
        float position;
        float stored;
        int angle;
    };
    // The range is 270 degrees from 45, turned in steps of 2 with the remainder dropped. Position
    // 0.5 is 135 degrees, 67 whole steps, so 45 + 134 = 179; 0.01 is 2.7 degrees, one step, so 47.
    // The stored position is clamped but not rounded to a step, and a NaN becomes 0.
    const Case cases[] = {
        {0.0f, 0.0f, 45},   {0.5f, 0.5f, 179}, {1.0f, 1.0f, 315},  {1.7f, 1.0f, 315},
        {-0.2f, 0.0f, 45},  {0.01f, 0.01f, 47}, {std::numeric_limits<float>::quiet_NaN(), 0.0f, 45},
    };
    cRotaryWidget rotary;
    EXPECT_FLOAT_EQ(rotary.GetPosition(), 0.0f);
    EXPECT_EQ(rotary.GetAngle(), 45);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.position);
        rotary.UpdateToPos(c.position);
        EXPECT_FLOAT_EQ(rotary.GetPosition(), c.stored);
        EXPECT_EQ(rotary.GetAngle(), c.angle);
        // Nothing is painted inside the loop, so the turned picture stays out of date until
        // RenderWidget below brings it up to date.
        EXPECT_FALSE(rotary.IsRotatedValid());
    }
    // The last case, NaN, left the position at 0, so setting 0 twice is no change and emits
    // nothing.
    auto changes = RecordSignal(&rotary, &cUserControl::PositionChanged);
    rotary.SetCurrentPos(0.0f);
    rotary.SetCurrentPos(0.0f);
    EXPECT_EQ(changes->size(), 0u);
    rotary.SetCurrentPos(0.25f);
    EXPECT_EQ(changes->size(), 1u);
    RenderWidget(rotary);
    EXPECT_TRUE(rotary.IsRotatedValid());
}

TEST_F(RotaryTest, KnobGeometryFollowsTheSmallerSide)
{
    struct Case {
        QSize size;
        float radius, horizontal, vertical;
    };
    // The radius is 0.4 of the smaller side, and the insets centre the knob, rounded down. For 35
    // by 51 the radius is 14 and the diameter 28, so (35 - 28) / 2 = 3.5 becomes 3 and (51 - 28) /
    // 2 = 11.5 becomes 11.
    const Case cases[] = {{{100, 60}, 24, 26, 6}, {{80, 80}, 32, 8, 8}, {{35, 51}, 14, 3, 11}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.size.width() << "x" << c.size.height());
        cRotaryWidget rotary;
        ResizeNow(rotary, c.size);
        EXPECT_EQ(rotary.GetRadius(), c.radius);
        EXPECT_EQ(rotary.GetDiameter(), 2 * c.radius);
        EXPECT_EQ(rotary.GetHorizontalInset(), c.horizontal);
        EXPECT_EQ(rotary.GetVerticalInset(), c.vertical);
    }
    cRotaryWidget rotary;
    EXPECT_EQ(rotary.sizeHint(), QSize(15, 15));
    EXPECT_EQ(rotary.minimumSizeHint(), QSize(15, 15));
}

TEST_F(RotaryTest, HandPaintedKnobPointsItsAngleAndShowsAttachmentAndSheen)
{
    cRotaryWidget rotary;
    ResizeNow(rotary, QSize(80, 80));
    rotary.SetColour(QColor(0, 0, 255));
    rotary.setEnabled(false);  // no sheen: the knob's own colours
    const QColor blue(0, 0, 255), white(255, 255, 255), clear(0, 0, 0, 0);
    struct Case {
        float position;
        QColor lowerLeft, lowerRight;
    };
    // The pointer hangs down when unturned; 45 degrees is lower left, 315 lower right.
    const Case cases[] = {{0.0f, white, blue}, {1.0f, blue, white}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.position);
        rotary.UpdateToPos(c.position);
        const QImage image = Render(rotary);
        // The centre is (40, 40), so this pixel and the next lie 14 across and 14 down from it, on
        // the diagonals at 45 and 315 degrees and well inside the radius of 32. The tolerance
        // allows for smoothed edges of the pointer.
        EXPECT_TRUE(PixelNear(image.pixel(26, 54), c.lowerLeft, 20));
        EXPECT_TRUE(PixelNear(image.pixel(54, 54), c.lowerRight, 20));
        EXPECT_TRUE(PixelNear(image.pixel(40, 20), blue, 0));
        EXPECT_TRUE(PixelNear(image.pixel(2, 2), clear, 0));
        // Blue here, just inside the top of the rim, is the baseline for the orange that the same
        // pixel must show once the knob is attached.
        EXPECT_TRUE(PixelNear(image.pixel(40, 10), blue, 0));
    }

    rotary.ConnectedToExternalControl();
    EXPECT_TRUE(PixelNear(Render(rotary).pixel(40, 10), QColor(255, 165, 0), 10));
    rotary.DisconnectedFromExternalControl();

    // Enabled, a white sheen lies over the upper part of the knob.
    rotary.setEnabled(true);
    const QRgb sheened = Render(rotary).pixel(40, 25);
    // The knob's blue has no red or green of its own, so both values can come only from the white
    // laid over it.
    EXPECT_GT(qRed(sheened), 60);
    EXPECT_GT(qGreen(sheened), 60);

    // A background fills the whole widget.
    rotary.SetBackground(QColor(10, 20, 30));
    EXPECT_TRUE(rotary.testAttribute(Qt::WA_OpaquePaintEvent));
    EXPECT_TRUE(PixelNear(Render(rotary).pixel(2, 2), QColor(10, 20, 30), 0));
    rotary.SetBackground(QColor(10, 20, 30, 100));
    // The attribute promises Qt that each paint covers the whole widget, so Qt does not clear what
    // was there. A translucent background cannot keep that promise, and the attribute must go when
    // one is set.
    EXPECT_FALSE(rotary.testAttribute(Qt::WA_OpaquePaintEvent));
}

TEST_F(RotaryTest, ArcsSweepFromTheirStartToTheAngle)
{
    cRotaryWidget rotary;
    ResizeNow(rotary, QSize(80, 80));
    rotary.SetColour(QColor(255, 0, 0));
    struct Case {
        cRotaryWidget::eRotaryStyle style;
        float position;
        int span;
        bool upperLeft, upperRight;
    };
    // Knob angles run clockwise from straight down, so 180 is the top, while Qt's positive spans
    // run counter-clockwise. The centre arc spans 180 minus the angle: 45 gives 135, 179 gives 1,
    // 315 gives -135. The plain arc spans 45 minus the angle: 179 gives -134, which passes the
    // upper left and stops just short of the top, so the upper right stays empty.
    const Case cases[] = {
        // From twelve o'clock: counter-clockwise below the middle, clockwise above, nothing at it.
        {cRotaryWidget::ROTARY_STYLE_CENTRE_ARC, 0.0f, 135, true, false},
        {cRotaryWidget::ROTARY_STYLE_CENTRE_ARC, 0.5f, 1, false, false},
        {cRotaryWidget::ROTARY_STYLE_CENTRE_ARC, 1.0f, -135, false, true},
        // From the lower left, clockwise through the angle.
        {cRotaryWidget::ROTARY_STYLE_ARC, 0.0f, 0, false, false},
        {cRotaryWidget::ROTARY_STYLE_ARC, 0.5f, -134, true, false},
        {cRotaryWidget::ROTARY_STYLE_ARC, 1.0f, -270, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.style << " at " << c.position);
        rotary.SetIndicatorStyle(c.style);
        rotary.UpdateToPos(c.position);
        // The style alone decides this: it holds even where the span is 0 and nothing can be seen.
        EXPECT_TRUE(rotary.IsArcOn());
        EXPECT_EQ(rotary.GetArcSpan(), c.span);
        const QImage image = Render(rotary);
        EXPECT_EQ(RotaryReddish(OnArc(image, rotary, 0.5, 135)), c.upperLeft);
        EXPECT_EQ(RotaryReddish(OnArc(image, rotary, 0.5, 45)), c.upperRight);
    }
    rotary.SetIndicatorStyle(cRotaryWidget::ROTARY_STYLE_PLAIN);
    EXPECT_FALSE(rotary.IsArcOn());
    // The last case left the position at 1.0, where the arc style did reach this point, so the
    // missing red is due to the style. The knob's body is red too, which shows that the sampled
    // point gets its red from the arc.
    EXPECT_FALSE(RotaryReddish(OnArc(Render(rotary), rotary, 0.5, 135)));
}

TEST_F(RotaryTest, CentreArcIsEmptyAtOneEightyDegrees)
{
    // 72 steps of 5 degrees: 180 is reachable, at the middle of the range.
    sAffinePotImages images = MakeImageSet(72, 5);
    // An image set is needed here because the default range starts at 45 and moves by 2: it
    // reaches 179 and 181 but never 180.
    cRotaryWidget rotary;
    rotary.SetAffinePotImages(&images, true);
    rotary.SetIndicatorStyle(cRotaryWidget::ROTARY_STYLE_CENTRE_ARC);
    const QColor blue(0, 0, 255);
    rotary.SetColour(blue);
    rotary.UpdateToPos(0.5f);
    EXPECT_EQ(rotary.GetAngle(), 180);
    EXPECT_EQ(rotary.GetArcSpan(), 0);
    // The set's idle body is red, so blue at this point can come only from the arc.
    EXPECT_FALSE(PixelNear(OnArc(Render(rotary), rotary, 1.5, 135), blue, 40));
    rotary.UpdateToPos(0.25f);
    // A quarter of 360 degrees is angle 90, and 180 - 90 = 90. The arc runs from twelve to nine
    // o'clock, with the sampled 135 degrees in its middle.
    EXPECT_EQ(rotary.GetArcSpan(), 90);
    EXPECT_TRUE(PixelNear(OnArc(Render(rotary), rotary, 1.5, 135), blue, 40));
}

TEST_F(RotaryTest, ZeroMarkRunsFromTheRimToTheEdgeAtThePositionsDirection)
{
    cRotaryWidget rotary;
    ResizeNow(rotary, QSize(80, 80));
    rotary.SetZeroPoint(0.0f);
    // The mark's angle is the knob angle plus 90, because it counts clockwise from three o'clock
    // and the knob's from straight down: 45 becomes 135, still the lower left.
    EXPECT_EQ(rotary.GetZeroAngle(), 135);
    // The line starts on the knob's rim, 32 from the centre, and ends at 40, half the widget's
    // side. The sine of 135 degrees equals minus its cosine, so -c puts both ends below the
    // centre.
    const QLineF mark = rotary.GetZeroMark();
    const double c = std::cos(135.0 / 180.0 * M_PI);
    EXPECT_NEAR(mark.x1(), c * 32 + 40, 1e-9);
    EXPECT_NEAR(mark.y1(), -c * 32 + 40, 1e-9);
    EXPECT_NEAR(mark.x2(), c * 40 + 40, 1e-9);
    EXPECT_NEAR(mark.y2(), -c * 40 + 40, 1e-9);
    rotary.SetZeroPointColour(QColor(0, 255, 0));
    // Beyond the rim, on the line x + y = 80.
    const QRgb onMark = Render(rotary).pixel(14, 65);
    EXPECT_GT(qGreen(onMark), 200);
    EXPECT_GT(qAlpha(onMark), 100);
    EXPECT_LT(qRed(onMark), 50);
    // The mirror image of the previous pixel, equally far from the centre: it must stay empty, or
    // the mark would be on the wrong side or on both.
    EXPECT_EQ(qAlpha(Render(rotary).pixel(65, 65)), 0);

    rotary.SetZeroPoint(2.0f);  // clamped to the top
    // The sum 405 is not wrapped to 45, so code that compares these angles must expect values
    // above 359.
    EXPECT_EQ(rotary.GetZeroAngle(), 315 + 90);

    sAffinePotImages images = MakeImageSet(60, 5);
    cRotaryWidget imaged;
    imaged.SetAffinePotImages(&images, true);
    imaged.SetZeroPoint(0.0f);
    // The same 135 as for the painted knob, although this set's own lowest angle is 0.
    EXPECT_EQ(imaged.GetZeroAngle(), 135);
}

TEST_F(RotaryTest, DragsTurnOneDegreePerPixelAndEveryPressAsksForTheRotary)
{
    cRequestingRotary rotary;
    ResizeNow(rotary, QSize(80, 80));
    rotary.OpenRequests();
    auto toggles = RecordSignal(&rotary, &cUserControl::ToggleConnection);
    auto dragging = RecordSignal(&rotary, &cUserControl::DraggingChanged);
    auto changes = RecordSignal(&rotary, &cUserControl::PositionChanged);

    QCursor::setPos(QPoint(400, 300));
    // Read back instead of assumed, since the platform may not put the cursor exactly where it was
    // asked to.
    const QPoint home = QCursor::pos();
    PressAndMove(rotary, QPoint(40, 40), {{51, 40}});
    EXPECT_EQ(rotary.cursor().shape(), Qt::BlankCursor);
    EXPECT_TRUE(rotary.IsDisplayedAsConnected());
    // 11 degrees of drag: five whole steps of 2.
    EXPECT_NEAR(rotary.GetPosition(), 11.0f / 270.0f, 1e-6);
    EXPECT_EQ(rotary.GetAngle(), 55);
    SendPointer(rotary, QEvent::MouseMove, QPoint(51, 13), Qt::ControlModifier);  // 27 up, fine
    // Without the modifier 27 pixels would add 27 / 270 = 0.1; with Control held they add an
    // eighth of that, 0.0125. Upward movement raises the position just as movement to the right
    // does.
    EXPECT_NEAR(rotary.GetPosition(), 11.0f / 270.0f + 0.0125f, 1e-6);
    EXPECT_EQ(changes->size(), 2u);
    // Moves the real cursor away so that the release has something to undo: it must bring the
    // cursor back to where the drag began.
    QCursor::setPos(home + QPoint(30, 30));
    SendPointer(rotary, QEvent::MouseButtonRelease, QPoint(51, 13));
    EXPECT_EQ(QCursor::pos(), home);
    EXPECT_EQ(rotary.cursor().shape(), Qt::ArrowCursor);
    EXPECT_FALSE(rotary.IsDisplayedAsConnected());

    SendPointer(rotary, QEvent::MouseButtonPress, QPoint(40, 40));
    SendPointer(rotary, QEvent::MouseButtonRelease, QPoint(40, 40));
    // One request for each of the two left presses and none for the releases, while dragging is
    // reported at both the start and the end, which makes four.
    EXPECT_EQ(toggles->size(), 2u);
    EXPECT_EQ(dragging->size(), 4u);
    SendPointer(rotary, QEvent::MouseButtonPress, QPoint(40, 40), Qt::NoModifier, Qt::RightButton);
    EXPECT_EQ(toggles->size(), 2u);
    EXPECT_FALSE(rotary.IsDragging());

    // Suspended: the press still asks, but moves turn nothing.
    rotary.SetMouseControlSuspended(true);
    // Without the suspension the 50 pixels to the right would add 50 / 270, so an unchanged
    // position shows that the moves were ignored.
    const float before = rotary.GetPosition();
    PressAndMove(rotary, QPoint(40, 40), {{90, 40}});
    EXPECT_EQ(toggles->size(), 3u);
    EXPECT_FLOAT_EQ(rotary.GetPosition(), before);
    SendPointer(rotary, QEvent::MouseButtonRelease, QPoint(90, 40));
}

TEST_F(RotaryTest, ImageSetsSetTheStepsRangeAndSize)
{
    sAffinePotImages images = MakeImageSet(60, 5);
    cRotaryWidget rotary;
    rotary.SetAffinePotImages(&images, true);
    EXPECT_TRUE(rotary.IsImageMode());
    // The range is steps times step angle, 60 * 5 = 300, and starts at 0 instead of 45. The size
    // is the 40-pixel dial plus an inset of 5 on both sides.
    EXPECT_EQ(rotary.GetAngleRange(), 300);
    EXPECT_EQ(rotary.GetLowestAngle(), 0);
    EXPECT_EQ(rotary.GetHighestAngle(), 300);
    EXPECT_EQ(rotary.size(), QSize(50, 50));
    EXPECT_EQ(rotary.sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
    EXPECT_EQ(rotary.GetPotRect(), QRect(5, 5, 40, 40));
    EXPECT_EQ(rotary.GetRadius(), 20);

    // A knob already turned keeps its position and takes the angle of it in the new range.
    cRotaryWidget turned;
    turned.UpdateToPos(0.5f);
    // Half of the painted range is 179. If it were 150 as well, the check below would pass even
    // with an angle that was never worked out again.
    ASSERT_NE(turned.GetAngle(), 150) << "the colour range puts half elsewhere";
    turned.SetAffinePotImages(&images, true);
    EXPECT_EQ(turned.GetAngle(), 150);
    EXPECT_EQ(turned.GetPosition(), 0.5f);

    // One pixel is still one degree, but of this set's range: 150 / 300 = 0.5, where the painted
    // knob would give 150 / 270.
    PressAndMove(rotary, QPoint(0, 0), {{150, 0}});
    EXPECT_FLOAT_EQ(rotary.GetPosition(), 0.5f);
    EXPECT_EQ(rotary.GetAngle(), 150);
    SendPointer(rotary, QEvent::MouseButtonRelease, QPoint(150, 0));
}

TEST_F(RotaryTest, ImageKnobShowsTheBodyOfItsStateAndTurnsTheDial)
{
    sAffinePotImages images = MakeImageSet(60, 5);
    cRotaryWidget rotary;
    rotary.SetAffinePotImages(&images, true);
    const QColor red(255, 0, 0), green(0, 255, 0), blue(0, 0, 255), white(255, 255, 255), clear(0, 0, 0, 0);
    struct Case {
        const char* what;
        float position;
        bool enabled, attached;
        QColor top, right, low, outside;
    };
    // The dial's bar points up at angle 0 and right at angle 90.
    const Case cases[] = {
        {"idle at 0", 0.0f, true, false, white, red, red, clear},
        {"idle at 90", 0.3f, true, false, red, white, red, clear},
        {"attached", 0.0f, true, true, white, green, green, clear},
        {"disabled: bodies, no dial", 0.0f, false, false, red, red, blue, clear},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // One rotary serves all the cases, so its state, attachment and position are set again for
        // each; detaching one that is not attached does no harm.
        rotary.setEnabled(c.enabled);
        if (c.attached)
            rotary.ConnectedToExternalControl();
        else
            rotary.DisconnectedFromExternalControl();
        rotary.UpdateToPos(c.position);
        const QImage image = Render(rotary);
        EXPECT_TRUE(PixelNear(image.pixel(25, 10), c.top, 10));
        EXPECT_TRUE(PixelNear(image.pixel(40, 25), c.right, 10));
        EXPECT_TRUE(PixelNear(image.pixel(10, 40), c.low, 10));
        EXPECT_TRUE(PixelNear(image.pixel(2, 2), c.outside, 0));
    }
}

// The knob's look is painted at the next paint from what was last set: a
// colour changed after a paint shows, and pictures given after a colour
// replace it, with bodies of the widget's size.
TEST_F(RotaryTest, TheLastLookSetIsTheOneDrawn)
{
    const QColor red(255, 0, 0), green(0, 255, 0), blue(0, 0, 255), white(255, 255, 255);
    cRotaryWidget rotary;
    ResizeNow(rotary, QSize(80, 80));
    rotary.setEnabled(false);  // no sheen: the knob's own colours
    rotary.SetColour(blue);
    // This paint gives the knob a finished blue look, which the later colours have to replace. Red
    // is then overwritten before any paint and must never show.
    EXPECT_TRUE(PixelNear(Render(rotary).pixel(40, 20), blue, 0));
    rotary.SetColour(red);
    rotary.SetColour(green);
    EXPECT_TRUE(PixelNear(Render(rotary).pixel(40, 20), green, 0));

    sAffinePotImages images = MakeImageSet(60, 5);
    rotary.SetAffinePotImages(&images, true);
    rotary.setEnabled(true);
    rotary.UpdateToPos(0.0f);
    const QImage image = Render(rotary);
    EXPECT_TRUE(PixelNear(image.pixel(25, 10), white, 10));
    EXPECT_TRUE(PixelNear(image.pixel(40, 25), red, 10));
    // Stops the test here if there are no pictures, since the next line follows the pointer.
    ASSERT_NE(rotary.GetBodyPixmaps(), nullptr);
    // The pictures start at 10 by 10 and the widget was 80 by 80 before the set shrank it to 50 by
    // 50; the bodies must have the new size, not either of the old ones.
    EXPECT_EQ(rotary.GetBodyPixmaps()->mInactive.size(), rotary.size());
}

TEST_F(RotaryTest, ImageSetsWithoutStepsAndUnknownSizesAreRefused)
{
    struct Case {
        UWORD steps, stepAngle;
    };
    // 256 steps keep no low bits.
    const Case cases[] = {{0, 5}, {60, 0}, {256, 5}};
    AllowError("refused an image set of");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.steps);
        sAffinePotImages images = MakeImageSet(c.steps, c.stepAngle);
        cRotaryWidget rotary;
        ResizeNow(rotary, QSize(80, 80));
        rotary.SetAffinePotImages(&images, true);
        EXPECT_FALSE(rotary.IsImageMode());
        EXPECT_EQ(rotary.GetAngleRange(), 270);
        EXPECT_EQ(rotary.size(), QSize(80, 80));
        // The knob must still work as a painted one after the refusal: 27 of 270 degrees is 0.1.
        PressAndMove(rotary, QPoint(0, 0), {{27, 0}});
        EXPECT_NEAR(rotary.GetPosition(), 0.1f, 1e-6);
        SendPointer(rotary, QEvent::MouseButtonRelease, QPoint(27, 0));
    }
    // The errors were allowed, not demanded, inside the loop, so this count is what proves that
    // each of the three sets was reported.
    EXPECT_EQ(ErrorCount("refused an image set of"), 3);

    cRotaryWidget rotary;
    rotary.SetStandardSize(cRotaryWidget::STANDARD_ROTARY_SMALL);
    EXPECT_EQ(rotary.size(), QSize(35, 35));
    ExpectError("SetStandardSize unhandled Size: 7");
    // A value outside the enumeration is logged and the size set before it stays.
    rotary.SetStandardSize(cRotaryWidget::eStandardRotarySizes(7));
    EXPECT_EQ(rotary.size(), QSize(35, 35));
}

TEST_F(RotaryTest, ADriverOnAnotherThreadTurnsTheKnobForTheNextPaint)
{
    cRotaryWidget rotary;
    ResizeNow(rotary, QSize(80, 80));
    rotary.SetColour(QColor(0, 0, 255));
    rotary.setEnabled(false);
    Render(rotary);
    // The turned picture has to be up to date first, or finding it out of date after the driver's
    // call would prove nothing.
    ASSERT_TRUE(rotary.IsRotatedValid());
    // Widgets may be painted only on the GUI thread, so the driver's call stores the new angle,
    // marks the picture out of date and leaves the repaint to a posted event. The join comes
    // before any check, so the two threads never touch the rotary at the same time.
    std::thread driver([&] { rotary.UpdateToPos(1.0f); });
    driver.join();
    EXPECT_EQ(rotary.GetAngle(), 315);
    EXPECT_FALSE(rotary.IsRotatedValid());
    QCoreApplication::sendPostedEvents();  // the queued repaint request
    EXPECT_TRUE(PixelNear(Render(rotary).pixel(54, 54), QColor(255, 255, 255), 20));
}

TEST_F(RotaryTest, ValueRotaryShowsTextsAndReportsPositionUpdates)
{
    cTestValueInterpreter interpreter;
    interpreter.mValue = "4.0";
    interpreter.mUnits = "kHz";
    cRotaryValueWidget rotary(mFonts->mStyleWhite12, mFonts->mStyleWhite9);
    ResizeNow(rotary, QSize(100, 60));
    rotary.ConnectToValueInterpreter(&interpreter);
    ASSERT_NE(rotary.GetTextDisplay(), nullptr);
    EXPECT_EQ(rotary.GetTextDisplay()->GetText(), QString("4.0"));
    EXPECT_EQ(rotary.GetUnitsTextDisplay()->GetText(), QString("kHz"));
    // The text is centred vertically, whatever height the font gives it.
    EXPECT_EQ(rotary.GetTextDisplay()->y(), (60 - rotary.GetTextDisplay()->height()) / 2);

    auto updates = RecordSignal(&rotary, &cRotaryValueWidget::PositionUpdated);
    auto changes = RecordSignal(&rotary, &cUserControl::PositionChanged);
    rotary.UpdateToPos(0.5f);
    rotary.UpdateToPos(0.5f);
    // The repeated position is no change and stays silent. UpdateToPos emits PositionUpdated but
    // not PositionChanged, while SetCurrentPos below emits both, so a listener can tell the two
    // ways of moving apart.
    ASSERT_EQ(updates->size(), 1u);
    EXPECT_FLOAT_EQ(std::get<0>(updates->front()), 0.5f);
    EXPECT_TRUE(changes->empty());
    rotary.SetCurrentPos(0.75f);
    EXPECT_EQ(updates->size(), 2u);
    EXPECT_EQ(changes->size(), 1u);

    // Queued from another thread, applied on ours.
    QObject::connect(&interpreter, &cValueInterpreterQObject::ValueChanged, &rotary,
                     [&rotary] { rotary.UpdateToPosSlot(0.25f); }, Qt::QueuedConnection);
    std::thread driver([&] { emit interpreter.ValueChanged(); });
    driver.join();
    // The signal was emitted on the driver's thread, but the queued connection only posts the call
    // to the rotary's thread. The position must stay at 0.75 until the posted events are
    // delivered.
    EXPECT_FLOAT_EQ(rotary.GetPosition(), 0.75f);
    QCoreApplication::sendPostedEvents();
    EXPECT_FLOAT_EQ(rotary.GetPosition(), 0.25f);

    rotary.ExternalControlSlaved(true);
    EXPECT_TRUE(rotary.IsControlConnected());
    rotary.ExternalControlSlaved(false);
    EXPECT_FALSE(rotary.IsControlConnected());
}

} // namespace
