/*
 * Draws a knob that is turned by mouse or from outside, and a variant with a value and a unit text
 * laid over it. A position from 0 to 1 is the value; the angle is derived from it in whole steps.
 * Changes of look or size only prepare the work: they store a closure that paints the unturned
 * knob and clear a flag. The next paintEvent runs the closure, turns the result to the current
 * angle and draws it between the other layers. UpdateToPos sets the position without
 * PositionChanged, while SetCurrentPos, which dragging uses, also emits it.
 */
#include "QtGUIComponents/Widgets/RotaryWidget.h"

#include "Common/Qt/DebugTrace.h"
#include "QtGUIComponents/Widgets/DrawingUtility.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/TwinTextWidget.h"
#include "QtGUIComponents/Widgets/ValueInterpreterQObject.h"
#include "QtGUIComponents/Widgets/WidgetRepaint.h"

#include <QCursor>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {
constexpr double kRotaryPi = 3.14159265358979323846;
} // namespace

// The defaults belong together: 135 steps of 2 degrees make the range of 270, which runs from 45
// to 315.
cRotaryWidget::cRotaryWidget(QWidget* parent)
    : cUserControl(parent), mImages(nullptr), mStepAngle(2), mSteps(135), mAngle(45), mZeroAngle(0), mZeroX1(0),
      mZeroY1(0), mZeroX2(0), mZeroY2(0), mIndicatorWidth(3), mRotatedValid(false), mRadius(0), mDiameter(0),
      mColour(kDefaultColour), mZeroColour(Qt::white), mVerticalInset(0), mHorizontalInset(0),
      mIndicatorStyle(ROTARY_STYLE_PLAIN), mArcOn(false), mArcStart(0), mArcOffset(0), mRadialInset(1.5f),
      mPointerHidden(false), mAngleRange(270), mLowestAngle(45), mHighestAngle(315), mBackgroundOn(false)
{
    // Position and angle must agree from the start: (45 - 45) / 270 gives 0, the bottom of the
    // range.
    StorePosition(float(GetAngle() - mLowestAngle) / float(mAngleRange));
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    // The radius has to be known before the request below, which builds the knob from it; the
    // connection has to exist by then too, or the request reaches nobody.
    UpdateRadius();
    connect(this, &cRotaryWidget::RequestPixmapUpdate, this, &cRotaryWidget::CreateRotary);
    emit RequestPixmapUpdate();
}

cRotaryWidget::~cRotaryWidget()
{
    // Emitted from the base destructor, when the cRotaryValueWidget part of such an object is
    // already gone, so a receiver may treat the sender as a cRotaryWidget at most.
    emit AboutToBeDeleted();
}

QSize cRotaryWidget::sizeHint() const
{
    return QSize(15, 15);
}

QSize cRotaryWidget::minimumSizeHint() const
{
    return QSize(15, 15);
}

// Switches the knob to the picture look. The set is kept by pointer and read again at later
// paints, so it stays the caller's and has to outlive its use here. A null or unusable set is
// logged and leaves the present look untouched.
void cRotaryWidget::SetAffinePotImages(sAffinePotImages* images, bool fixSize)
{
    if (!images) {
        QZ_ERROR("Rotary %s given no image set", objectName().toLocal8Bit().constData());
        return;
    }
    // Narrowed before the test below, so that the zero check sees the very values that are stored.
    const quint8 stepAngle = quint8(images->mStepAngle);
    const quint8 steps = quint8(images->mSteps);
    // The range divides every drag: a set without one cannot be turned.
    if (stepAngle == 0 || steps == 0) {
        QZ_ERROR("Rotary %s refused an image set of %d steps of %d degrees", objectName().toLocal8Bit().constData(),
                 int(steps), int(stepAngle));
        return;
    }
    mImages = images;
    mStepAngle = stepAngle;
    mSteps = steps;
    mHorizontalInset = images->mHorizontalInset;
    mVerticalInset = images->mVerticalInset;
    // Angles of a picture knob count from 0, not 45. A set of 100 steps of 3 degrees gives a range
    // of 300 and angles from 0 to 300.
    mLowestAngle = 0;
    mAngleRange = int(steps) * int(stepAngle);
    mHighestAngle = mAngleRange;
    if (fixSize) {
        // Room for the dial plus an inset on both sides: a dial 40 wide with an inset of 5 makes a
        // widget 50 wide.
        setFixedSize(images->mDialImage.width() + 2 * images->mHorizontalInset,
                     images->mDialImage.height() + 2 * images->mVerticalInset);
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    }
    emit RequestPixmapUpdate();
    // The position is kept but its angle belonged to the old scale. Position 0.5 was 45 + 2 * 67 =
    // 179 degrees by default and becomes 150 with 100 steps of 3.
    UpdateToPos(GetPosition());
}

void cRotaryWidget::SetColour(QColor colour)
{
    mColour = colour;
    emit RequestPixmapUpdate();
}

void cRotaryWidget::SetZeroPointColour(QColor colour)
{
    mZeroColour = colour;
    cDrawingUtility::Update(this);
    RequestWidgetRepaint(this);
}

void cRotaryWidget::SetIndicatorStyle(eRotaryStyle style)
{
    // Arc starts use Qt's arc angles, counted anticlockwise from three o'clock: 90 is the top and
    // 225 the lower left, where the range begins. The offset for the centre arc is taken from the
    // range as it is now, so an image set with another range has to be given before the style.
    mIndicatorStyle = style;
    switch (style) {
    case ROTARY_STYLE_CENTRE_ARC:
        mArcOn = true;
        mArcStart = 90;
        mArcOffset = mAngleRange / 2;
        break;
    case ROTARY_STYLE_ARC:
        mArcOn = true;
        mArcStart = 225;
        mArcOffset = 0;
        break;
    case ROTARY_STYLE_PLAIN:
        mArcOn = false;
        break;
    default:
        break;
    }
    cDrawingUtility::Update(this);
    RequestWidgetRepaint(this);
}

int cRotaryWidget::AngleOfPosition(float position) const
{
    // NaN falls to the bottom of the range.
    if (!(position >= 0.0f))
        position = 0.0f;
    position = std::min(position, 1.0f);
    // Truncates to whole steps, so the angle moves in jumps while the position does not: 0.5 * 135
    // = 67.5 becomes step 67, and 1.0 reaches step 135 at 315 degrees.
    const int k = std::clamp(int(float(mSteps) * position), 0, int(mSteps));
    return std::clamp(mLowestAngle + int(mStepAngle) * k, mLowestAngle, mHighestAngle);
}

void cRotaryWidget::SetZeroPoint(float position)
{
    // Both offsets turn the knob's angle into a screen direction.
    mZeroAngle = AngleOfPosition(position) + (mImages ? 135 : 90);
    // The angle set above is at least 135, which leaves 0 free to mean that there is no mark. The
    // lowest position gives 45 + 90 or 0 + 135, in both looks the lower left, as y grows
    // downwards. The offset depends on the look, so the images have to be set first.
    UpdateZeroLocation();
    cDrawingUtility::Update(this);
    RequestWidgetRepaint(this);
}

void cRotaryWidget::UpdateZeroLocation()
{
    const double theta = double(mZeroAngle) / 360.0 * 2.0 * kRotaryPi;
    const double c = std::cos(theta);
    const double s = std::sin(theta);
    const double w = width();
    const double h = height();
    // The mark runs from the knob's circle out to the ellipse that touches the widget's sides. In
    // a 100 x 100 widget with radius 40, an angle of 180 gives a line from x = 10 to x = 0 at y =
    // 50.
    mZeroX1 = c * mRadius + w / 2;
    mZeroY1 = s * mRadius + h / 2;
    mZeroX2 = c * w / 2 + w / 2;
    mZeroY2 = s * h / 2 + h / 2;
}

void cRotaryWidget::SetRadialInset(float inset)
{
    if (inset == mRadialInset)
        return;
    // Used by the picture look alone; the coloured one shrinks its arc by a fixed amount.
    mRadialInset = inset;
    cDrawingUtility::Update(this);
    RequestWidgetRepaint(this);
}

void cRotaryWidget::SetBackground(QColor colour)
{
    mBackground = colour;
    mBackgroundOn = true;
    // Only a background of full alpha hides what lies behind. For any other the attribute is
    // cleared, also after an earlier opaque colour, so that Qt paints the parent's background
    // first.
    if (colour.alpha() == 255)
        SetOpaque();
    else
        setAttribute(Qt::WA_OpaquePaintEvent, false);
    cDrawingUtility::Update(this);
    RequestWidgetRepaint(this);
}

void cRotaryWidget::SetStandardSize(eStandardRotarySizes size)
{
    int side = 0;
    switch (size) {
    case STANDARD_ROTARY_LARGE:
        side = 80;
        break;
    case STANDARD_ROTARY_MEDIUM:
        side = 40;
        break;
    case STANDARD_ROTARY_SMALL:
        side = 35;
        break;
    case STANDARD_ROTARY_TINY:
        side = 20;
        break;
    default:
        // An unknown size is logged and the widget keeps the size it has.
        QZ_ERROR("SetStandardSize unhandled Size: %d", int(size));
        return;
    }
    MakeRigid(side, side);
}

void cRotaryWidget::MakeRigid(int width, int height)
{
    setFixedSize(width, height);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void cRotaryWidget::UpdateRadius()
{
    // For a side of 35 the radius is 14 and the diameter 28; the inset is 17 - 14 = 3, because the
    // half side is an integer division.
    mRadius = std::floor(0.4f * float(std::min(width(), height())));
    mDiameter = 2 * mRadius;
    mVerticalInset = float(height() / 2) - mRadius;
    mHorizontalInset = float(width() / 2) - mRadius;
    // The ends of the mark depend on the radius and the widget's size, so they have to follow
    // both.
    if (mZeroAngle != 0) {
        UpdateZeroLocation();
        cDrawingUtility::Update(this);
    }
}

void cRotaryWidget::CreateRotary()
{
    if (mImages)
        CreateRotaryFromImages();
    else
        CreateRotaryFromColour();
}

void cRotaryWidget::InvalidateRotated()
{
    // Callers that turn the knob store the angle before this release store. The exchange in
    // CalculateRotatedRotary acquires it, so a paint that finds the flag cleared also sees the new
    // angle, although the angle itself is accessed relaxed.
    mRotatedValid.store(false, std::memory_order_release);
    cDrawingUtility::Update(this);
    RequestWidgetRepaint(this);
}

void cRotaryWidget::UpdateToPos(float position)
{
    // Written as a negation so that NaN also ends up at 0; std::min alone would let it through.
    if (!(position >= 0.0f))
        position = 0.0f;
    position = std::min(position, 1.0f);
    StorePosition(position);
    mAngle.store(AngleOfPosition(position), std::memory_order_relaxed);
    InvalidateRotated();
}

void cRotaryWidget::SetCurrentPos(float position)
{
    const float before = GetPosition();
    UpdateToPos(position);
    const float after = GetPosition();
    // Compared after clamping, so pushing a knob beyond its stop, such as 1.2 when it is already
    // at 1.0, emits nothing.
    if (!(after == before))
        emit PositionChanged(after);
}

void cRotaryWidget::VisualUpdate()
{
    cUserControl::VisualUpdate();
    // The attached ring or body is painted here, not by an effect.
    RequestWidgetRepaint(this);
}

void cRotaryWidget::CreateRotaryFromColour()
{
    // The knob is painted at the next paint, from what is set now: a knob
    // given its pictures right after construction never paints this look.
    const int side = int(mDiameter);
    const float diameter = mDiameter;
    // With an arc shown, the chosen colour goes to the arc and the body takes the default one.
    const QColor fill = mArcOn ? kDefaultColour : mColour;
    if (side > 0)
        mIndicatorWidth = float(std::min(width(), height()) / 10);
    const float indicatorWidth = mIndicatorWidth;
    // The pointer is drawn straight down, which is angle 0; the lowest angle of 45 then turns it
    // clockwise to the lower left. With a diameter of 28 it runs from 14 to 28, or only to 21 when
    // there is an arc.
    const int centre = int(mRadius);
    const int end = mArcOn ? int(0.75f * mDiameter) : int(mDiameter);
    // Sizes and colours are captured by value, so the closure paints the look as it was at this
    // call. A later call replaces the closure, and a knob resized several times before it is shown
    // is painted once.
    mPendingKnob = [this, side, diameter, fill, indicatorWidth, centre, end] {
        mKnobPixmap = RotaryPainting::Canvas(side, side);
        if (mKnobPixmap.isNull())
            return;
        QPainter painter(&mKnobPixmap);
        cDrawingUtility::SetHighQuality(painter);
        painter.setPen(QPen(Qt::black, 0.5, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        painter.setBrush(fill);
        // Half a pixel in on each side keeps the outline from being cut off at the canvas edge.
        painter.drawEllipse(QRectF(0.5, 0.5, diameter - 1, diameter - 1));
        painter.setPen(QPen(QColor(0, 0, 0, 128), indicatorWidth, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        painter.drawLine(centre, centre, centre, end);
        // Half as wide as the translucent black line beneath, which therefore shows as a dark edge
        // on both sides.
        painter.setPen(QPen(Qt::white, indicatorWidth / 2, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        painter.drawLine(centre, centre, centre, end);
    };

    // The highlight sits up and left of the knob's centre, wherever the knob
    // lies in the widget.
    const double offset = int(mRadius - 5);
    mSheenGradient = std::make_unique<QRadialGradient>(QPointF(int(mHorizontalInset) + offset,
                                                               int(mVerticalInset) + offset),
                                                       mRadius);
    mSheenGradient->setColorAt(0, QColor(255, 255, 255, 150));
    mSheenGradient->setColorAt(0.1, QColor(255, 255, 255, 140));
    mSheenGradient->setColorAt(0.5, QColor(255, 255, 255, 100));
    mSheenGradient->setColorAt(0.75, QColor(255, 255, 255, 20));
    mSheenGradient->setColorAt(0.95, QColor(32, 32, 32, 90));
    mSheenGradient->setColorAt(1, QColor(32, 32, 32, 80));

    mSheenPath = std::make_unique<QPainterPath>();
    mSheenPath->addEllipse(QRectF(int(mHorizontalInset), int(mVerticalInset), mDiameter, mDiameter));
    // Inset by 2 because the ring is stroked 4 wide: its outer edge then falls on the knob's rim.
    mRingPath = std::make_unique<QPainterPath>();
    mRingPath->addEllipse(QRectF(mHorizontalInset + 2, mVerticalInset + 2, mDiameter - 4, mDiameter - 4));

    InvalidateRotated();
}

void cRotaryWidget::CreateRotaryFromImages()
{
    mPotRect = QRect(int(mHorizontalInset), int(mVerticalInset), width() - 2 * int(mHorizontalInset),
                     height() - 2 * int(mVerticalInset));
    // The bodies are painted when first drawn or read: a skinned knob is given
    // its pictures and then placed, and only the last size is ever shown.
    mBodyPixmaps.reset();

    // The radius comes from the picture, not the widget: the dial is turned at its own size and
    // scaled into mPotRect when drawn. A picture 40 wide gives radius 20 and diameter 40.
    mRadius = std::floor(float(mImages->mDialImage.width()) / 2);
    mDiameter = 2 * mRadius;
    const sAffinePotImages* images = mImages;
    const int diameter = int(mDiameter);
    mPendingKnob = [this, images, diameter] {
        mKnobPixmap = RotaryPainting::TurnedAboutCentre(QPixmap::fromImage(images->mDialImage), diameter,
                                                        images->mDialRotation);
    };
    InvalidateRotated();
}

void cRotaryWidget::BuildBodyPixmaps()
{
    // Does nothing while a cache exists, so whatever changes the size or the set has to reset it
    // first, as CreateRotaryFromImages does.
    if (mBodyPixmaps || !mImages)
        return;
    const QRect pot = mPotRect;
    // Each of the three bodies fills the same rectangle, whatever the size of its own picture.
    mBodyPixmaps = RotaryPainting::Bodies(*mImages, size(), [pot](const QImage&) { return pot; });
}

// Null for a knob without images. The pointer is good only until the next resize or pixmap update,
// which drops the cache.
const sRotaryBodyPixmaps* cRotaryWidget::GetBodyPixmaps() const
{
    // Bringing the cache up to date does not change what the widget shows.
    const_cast<cRotaryWidget*>(this)->BuildBodyPixmaps();
    return mBodyPixmaps.get();
}

void cRotaryWidget::CalculateRotatedRotary()
{
    // Marked valid before the angle is read: a turn from another thread after
    // this point clears the flag again and is drawn at the next paint.
    mRotatedValid.exchange(true, std::memory_order_acq_rel);
    if (mPendingKnob) {
        // Moved out and then cleared, since a moved-from std::function is in an unspecified state;
        // the closure thus runs once per request.
        const std::function<void()> paint = std::move(mPendingKnob);
        mPendingKnob = nullptr;
        paint();
    }
    const int angle = mAngle.load(std::memory_order_relaxed);
    // Turned from the upright knob each time, never from the last result, so repeated turns do not
    // add up to blur.
    mRotatedPixmap = RotaryPainting::TurnedAboutCentre(mKnobPixmap, int(mDiameter), angle);
    // With nothing to show, for instance at a diameter of 0, the flag is cleared again so that the
    // next paint makes another attempt.
    if (mKnobPixmap.isNull() || mRotatedPixmap.isNull())
        mRotatedValid.store(false, std::memory_order_relaxed);
}

int cRotaryWidget::GetArcSpan() const
{
    // Negative spans run clockwise in Qt. An arc without offset at 179 degrees gives 45 - 179 =
    // -134. The centre arc has an offset of 135 by default, so it spans -135 at the top of the
    // range, +135 at the bottom and 0 in the middle.
    return mLowestAngle + mArcOffset - GetAngle();
}

void cRotaryWidget::PaintZeroMark(QPainter& painter)
{
    if (mZeroAngle == 0)
        return;
    painter.setPen(QPen(mZeroColour, 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter.drawLine(QLineF(mZeroX1, mZeroY1, mZeroX2, mZeroY2));
}

void cRotaryWidget::PaintArc(QPainter& painter, double shrink)
{
    if (!mArcOn)
        return;
    painter.setPen(QPen(mColour, 3, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter.setBrush(Qt::NoBrush);
    QRectF rect(mHorizontalInset, mVerticalInset, mDiameter, mDiameter);
    cDrawingUtility::ShrinkRectF(rect, shrink);
    // Shifting by 0.3 and narrowing by the same amount moves only the left edge; the right edge
    // stays where it was.
    rect.translate(0.3, 0);
    rect.setWidth(rect.width() - 0.3);
    // QPainter takes arc angles in sixteenths of a degree, so a start of 225 is passed as 3600.
    painter.drawArc(rect, mArcStart * 16, GetArcSpan() * 16);
}

void cRotaryWidget::PaintColouredRotary(QPainter& painter)
{
    // The order is the stacking: the mark lies under the knob, the ring over it, then the sheen,
    // which a disabled knob lacks, and the arc on top.
    PaintZeroMark(painter);
    if (!mRotatedPixmap.isNull())
        painter.drawPixmap(int(mHorizontalInset), int(mVerticalInset), mRotatedPixmap);
    if (mDisplayedAsConnected && mRingPath) {
        painter.strokePath(*mRingPath, QPen(kAttachedRingColour, 4, Qt::SolidLine, Qt::RoundCap, Qt::BevelJoin));
    }
    if (isEnabled() && mSheenPath && mSheenGradient)
        painter.fillPath(*mSheenPath, *mSheenGradient);
    PaintArc(painter, 0.5);
}

void cRotaryWidget::PaintImagedRotary(QPainter& painter)
{
    // Leaves mBodyPixmaps set, because paintEvent comes here only when there are images; the
    // dereferences below rely on it.
    BuildBodyPixmaps();
    PaintZeroMark(painter);
    // The bodies are widget-sized with their placement already painted in, so they cover the whole
    // widget, whereas the dial goes into mPotRect.
    const QRect whole = rect();
    auto body = [&](const QPixmap& pixmap) {
        if (!pixmap.isNull())
            painter.drawPixmap(whole, pixmap);
    };
    // A disabled knob shows the disabled picture over the inactive one and no dial, so its
    // position is not visible.
    if (!isEnabled()) {
        body(mBodyPixmaps->mInactive);
        body(mBodyPixmaps->mDisabled);
    } else {
        body(mDisplayedAsConnected ? mBodyPixmaps->mActive : mBodyPixmaps->mInactive);
        if (!mRotatedPixmap.isNull())
            painter.drawPixmap(mPotRect, mRotatedPixmap);
    }
    PaintArc(painter, mRadialInset);
}

void cRotaryWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    cDrawingUtility::SetHighQuality(painter);
    if (mBackgroundOn)
        painter.fillRect(rect(), mBackground);
    // Turning is put off until here, so many position changes between two paints cost one
    // rotation.
    if (!mRotatedValid.load(std::memory_order_relaxed))
        CalculateRotatedRotary();
    if (mImages)
        PaintImagedRotary(painter);
    else
        PaintColouredRotary(painter);
}

void cRotaryWidget::resizeEvent(QResizeEvent*)
{
    if (mImages) {
        CreateRotaryFromImages();
    } else {
        // The coloured knob is built from the radius, which has to be refreshed first. The picture
        // look takes its radius from the dial image.
        UpdateRadius();
        CreateRotaryFromColour();
    }
}

void cRotaryWidget::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // The pointer is hidden during the press and put back here on release, so a long drag does not
    // leave it elsewhere.
    mSavedCursorPosition = QCursor::pos();
    mPointerHidden = true;
    setCursor(Qt::BlankCursor);
    mLastMousePosition = event->pos();
    // Forced mouse control overrides a suspension. Without a drag the moves are ignored, but the
    // connection below is toggled all the same.
    if (!IsDragging() && (mMouseControlForced || !mMouseControlSuspended))
        SetDragging(true);
    PublicToggleConnection();
    if (mShowConnectedWhileTouched)
        DisplayAsConnectedToExternalControl();
}

void cRotaryWidget::mouseMoveEvent(QMouseEvent* event)
{
    if (!(event->buttons() & Qt::LeftButton) || !IsDragging())
        return;
    // One pixel right or up is one degree of turn before stepping.
    const QPoint at = event->pos();
    const int delta = (at.x() - mLastMousePosition.x()) + (mLastMousePosition.y() - at.y());
    // Each move counts from the last one, so pressing or releasing Ctrl in mid-drag changes the
    // speed without a jump.
    mLastMousePosition = at;
    float change = float(delta) / float(mAngleRange);
    if (event->modifiers() & Qt::ControlModifier)
        change *= kFineAdjustment;
    const float old = GetPosition();
    // The position is not rounded to steps, so small moves add up: by default a pixel is 1/270 and
    // a step 1/135, and two pixels turn the knob one step. Travel beyond a stop is dropped, so
    // turning back takes effect at once.
    const float position = std::clamp(old + change, 0.0f, 1.0f);
    if (position != old)
        SetCurrentPos(position);
}

void cRotaryWidget::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    if (mPointerHidden) {
        // Moved back before it is shown again, so the pointer reappears where the press began.
        QCursor::setPos(mSavedCursorPosition);
        unsetCursor();
        mPointerHidden = false;
    }
    SetDragging(false);
    if (mShowConnectedWhileTouched)
        DisplayAsDisconnectedFromExternalControl();
}

// Makes no text displays; until Init is called the widget works as a plain knob.
cRotaryValueWidget::cRotaryValueWidget(QWidget* parent) : cRotaryWidget(parent)
{
}

cRotaryValueWidget::cRotaryValueWidget(const sFontStyle& font, QWidget* parent) : cRotaryWidget(parent)
{
    Init(font, font);
}

cRotaryValueWidget::cRotaryValueWidget(const sFontStyle& valueFont, const sFontStyle& unitsFont, QWidget* parent)
    : cRotaryWidget(parent)
{
    Init(valueFont, unitsFont);
}

void cRotaryValueWidget::Init(const sFontStyle& font)
{
    Init(font, font);
}

void cRotaryValueWidget::Init(const sFontStyle& valueFont, const sFontStyle& unitsFont)
{
    // The display pointer doubles as the mark of being initialised; a second pair would lie over
    // the first.
    if (mValueDisplay) {
        QZ_ERROR("Rotary %s initialised twice", objectName().toLocal8Bit().constData());
        return;
    }
    mValueFontStyle = valueFont;
    mUnitsFontStyle = unitsFont;
    mValueDisplay = new cTextDisplay(QString(), mValueFontStyle, this);
    mUnitsDisplay = new cTextDisplay(QString(), mUnitsFontStyle, this);
    // A display that changes its looks may need other room, so both are laid out again.
    connect(mValueDisplay, &cTextDisplay::UpdateVisuals, this, &cRotaryValueWidget::LayoutTextDisplays);
    connect(mUnitsDisplay, &cTextDisplay::UpdateVisuals, this, &cRotaryValueWidget::LayoutTextDisplays);
    updateGeometry();
    LayoutTextDisplays();
}

void cRotaryValueWidget::LayoutTextDisplays()
{
    // Resizes and alignment changes may come before Init, when there is nothing to place.
    if (!mValueDisplay)
        return;
    // The padding is taken off both sides: a width of 80 with a padding of 5 leaves 70, starting
    // at x = 5.
    const QRect rect(mTextPadding, 0, width() - 2 * mTextPadding, height());
    cUIUtility::LayoutTwinTextDisplays(rect, mValueDisplay, mUnitsDisplay, mTwinTextAlignment);
}

void cRotaryValueWidget::UpdateSizes()
{
    updateGeometry();
    LayoutTextDisplays();
}

void cRotaryValueWidget::SetTwinTextAlignment(cUIUtility::eAlignment alignment, unsigned char padding)
{
    mTwinTextAlignment = alignment;
    mTextPadding = padding;
    LayoutTextDisplays();
}

void cRotaryValueWidget::ConnectToValueInterpreter(cValueInterpreterQObject* interpreter)
{
    // Before Init the interpreter is ignored and not remembered, so connect it afterwards.
    if (mValueDisplay)
        cTwinTextWidget::ConnectDisplaysToValueInterpreter(interpreter, mValueDisplay, mUnitsDisplay);
}

void cRotaryValueWidget::ConnectTextDisplayToExternalControlState()
{
    cTwinTextWidget::ConnectDisplaysToExternalControlState(this, mValueDisplay, mUnitsDisplay);
}

void cRotaryValueWidget::UpdateToPos(float position)
{
    // The position is read back after the base has clamped it, so PositionUpdated carries the
    // stored value and stays silent when nothing moved.
    const float before = GetPosition();
    cRotaryWidget::UpdateToPos(position);
    const float after = GetPosition();
    if (after != before)
        emit PositionUpdated(after);
}

cTextDisplay* cRotaryValueWidget::GetTextDisplay()
{
    return mValueDisplay;
}

void cRotaryValueWidget::UpdateToPosSlot(float position)
{
    UpdateToPos(position);
}

void cRotaryValueWidget::ExternalControlSlaved(bool attached)
{
    if (attached)
        ConnectedToExternalControl();
    else
        DisconnectedFromExternalControl();
}

void cRotaryValueWidget::resizeEvent(QResizeEvent* event)
{
    updateGeometry();
    LayoutTextDisplays();
    // The base rebuilds the knob for the new size; without this call it would keep the old radius
    // and insets.
    cRotaryWidget::resizeEvent(event);
}
