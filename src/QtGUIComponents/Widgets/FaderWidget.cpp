#include "QtGUIComponents/Widgets/FaderWidget.h"

#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"
#include "QtGUIComponents/Widgets/DrawingUtility.h"
#include "QtGUIComponents/Widgets/WidgetRepaint.h"

#include <QCursor>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace {

constexpr int kRun = 8;

// The raster engine blends a row in runs of 8 pixels aligned in memory, and
// the ragged ends of a row through masked loads and stores, which cost
// several times a whole run (most on AMD processors). Where the target is an
// image in memory, this is the place of a pixel of it within its run; -1
// where that is not known.
int PlaceInRun(const QPainter& painter, QPoint onDevice)
{
    const QPaintEngine* engine = painter.paintEngine();
    const QPaintDevice* device = engine ? engine->paintDevice() : nullptr;
    if (!device || device->devType() != QInternal::Image)
        return -1;
    const auto* image = static_cast<const QImage*>(device);
    if (image->depth() != 32 || !image->rect().contains(onDevice))
        return -1;
    const quintptr address = quintptr(image->constScanLine(onDevice.y())) + quintptr(onDevice.x()) * 4;
    return int(address / 4 % kRun);
}

// A run of transparent pixels leaves the target as it was, so the painted
// part of a pixmap widened to whole runs paints the same picture at a
// fraction of the cost. Runs fall alike on every row when the target's rows
// are whole runs long (a window a multiple of 8 pixels wide).
QRect WidenedToWholeRuns(const QRect& area, const QPainter& painter, int limit)
{
    const QTransform& transform = painter.deviceTransform();
    if (area.isEmpty() || transform.type() > QTransform::TxTranslate)
        return area;
    const QPointF shift(transform.dx(), transform.dy());
    const QPoint whole = shift.toPoint();
    if (QPointF(whole) != shift)
        return area;
    const int place = PlaceInRun(painter, area.topLeft() + whole);
    if (place < 0)
        return area;
    const int left = std::max(area.left() - place, 0);
    const int right = std::min(left + (area.right() + 1 - left + kRun - 1) / kRun * kRun, limit);
    return QRect(left, area.top(), right - left, area.height());
}

} // namespace

void cFaderImageData::CreateScale()
{
}

void cFaderImageData::CreateFader()
{
    if (!mOwner)
        return;
    const int w = mOwner->width();
    const int h = mOwner->GetKnobHeight();
    QPixmap pixmap(std::max(w, 1), std::max(h, 1));
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath outline;
    outline.addRoundedRect(QRectF(1, 1, w - 2, h - 2), 5, 5);
    QLinearGradient gradient(w / 2.0, 2, w / 2.0, h - 2);
    gradient.setColorAt(0, QColor(55, 56, 57));
    gradient.setColorAt(0.2, Qt::black);
    gradient.setColorAt(0.8, Qt::black);
    gradient.setColorAt(1, QColor(55, 56, 57));
    painter.fillPath(outline, gradient);
    painter.setPen(QPen(Qt::white, 3, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter.drawLine(QPointF(0, h / 2.0), QPointF(w, h / 2.0));
    painter.setPen(QPen(QColor(102, 102, 102), 2, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter.drawPath(outline);
    painter.end();
    mKnob = pixmap;
}

void cFaderImageData::CreateBackground()
{
    if (!mOwner)
        return;
    const int w = mOwner->width();
    const int h = mOwner->height();
    QPixmap pixmap(std::max(w, 1), std::max(h, 1));
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath slot;
    slot.addRoundedRect(QRectF(w * 0.5 - 3, 0.5, 6, h - 1), 3, 3);
    painter.fillPath(slot, Qt::black);
    if (mOwner->IsDisplayedAsConnected())
        painter.fillPath(slot, QColor(255, 165, 0, 170));
    painter.end();
    mBackground = pixmap;
}

cFaderWidget::cFaderWidget(QWidget* parent)
    : cUserControl(parent), mImageData(new cFaderImageData), mGrabOffset(0),
      mKnobHeight(quint8(int(cScreenScaling::GetScalingFactor() * kDesignKnobHeight))), mTravel(mKnobHeight),
      mMousePressed(false), mShowFaderWhenDisabled(false), mKnobOffset(mTravel.load())
{
    mImageData->SetOwner(this);
    StorePosition(float(mKnobOffset) / float(mTravel));
    SetDragging(false);
    connect(this, &cFaderWidget::RequestPixmapUpdate, this, &cFaderWidget::UpdatePixmaps);
    connect(this, &cUserControl::ConnectionChanged, this, &cFaderWidget::RequestPixmapUpdate);
}

cFaderWidget::~cFaderWidget()
{
    emit AboutToBeDeleted();
    delete mImageData;
}

void cFaderWidget::SetFaderImageData(cFaderImageData* data)
{
    delete mImageData;
    mImageData = data;
    if (mImageData)
        mImageData->SetOwner(this);
}

void cFaderWidget::SetFaderKnobHeight(int height)
{
    mKnobHeight = quint8(height);
    mTravel = this->height() - mKnobHeight;
    UpdateToPos(GetPosition());
    // A new travel moves the knob even where its offset stays the same.
    Repaint();
}

void cFaderWidget::ReScale()
{
    mTravel = height() - mKnobHeight;
    UpdateToPos(GetPosition());
    Repaint();
}

QRect cFaderWidget::GetFaderBounds() const
{
    return QRect(0, mTravel - GetKnobOffset(), width(), mKnobHeight);
}

void cFaderWidget::Repaint()
{
    cDrawingUtility::Update(this);
    // The hook asks the toolkit for nothing: without this, a knob moved by a
    // drag or by the network, or a new look, stays off the screen until
    // something else (the page shown again, a restyle of the bank behind)
    // repaints that area.
    RequestWidgetRepaint(this);
}

void cFaderWidget::UpdatePixmaps()
{
    if (mImageData) {
        mImageData->CreateFader();
        mImageData->CreateBackground();
    }
    Repaint();
}

void cFaderWidget::RequestUpdate()
{
    emit RequestPixmapUpdate();
}

void cFaderWidget::SetBypassed(bool bypassed)
{
    if (bypassed == mBypassed)
        return;
    mBypassed = bypassed;
    emit RequestPixmapUpdate();
}

void cFaderWidget::UpdateToPos(float position)
{
    StorePosition(position);
    const int travel = mTravel.load(std::memory_order_relaxed);
    const int offset = std::clamp(int(float(travel) * position), 0, std::max(travel, 0));
    const int before = mKnobOffset.exchange(offset, std::memory_order_relaxed);
    cDrawingUtility::Update(this);
    // Drivers give the value again on every message: only a knob that moved
    // asks for a repaint (queued to the GUI thread from the syscall thread).
    if (offset != before)
        RequestWidgetRepaint(this);
}

void cFaderWidget::SetCurrentPos(float position)
{
    const float before = GetPosition();
    UpdateToPos(position);
    const float after = GetPosition();
    if (after != before)
        emit PositionChanged(after);
}

void cFaderWidget::RebuildKnobAndSlot()
{
    if (mImageData) {
        mImageData->CreateFader();
        mImageData->CreateBackground();
    }
    Repaint();
}

void cFaderWidget::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    mMousePressed = true;
    mLastMousePosition = event->pos();
    const QRect knob = GetFaderBounds();
    mGrabOffset = event->pos().y() - knob.top();
    if ((mMouseControlForced || !mMouseControlSuspended) && knob.contains(event->pos())) {
        SetDragging(true);
        mSavedCursorPosition = QCursor::pos();
        setCursor(Qt::BlankCursor);
    }
    if (!mControlConnected)
        PublicToggleConnection();
    if (mShowConnectedWhileTouched)
        DisplayAsConnectedToExternalControl();
    RebuildKnobAndSlot();
}

void cFaderWidget::mouseMoveEvent(QMouseEvent* event)
{
    if (!(event->buttons() & Qt::LeftButton) || !IsDragging())
        return;
    const int dy = mLastMousePosition.y() - event->pos().y();
    mLastMousePosition = event->pos();
    if (mTravel <= 0)
        return;
    float change = float(dy) / float(mTravel);
    if (event->modifiers() & Qt::ControlModifier)
        change *= 0.125f;
    const float old = GetPosition();
    const float position = std::clamp(old + change, 0.0f, 1.0f);
    StorePosition(position);
    mKnobOffset.store(int(float(mTravel) * position + 0.5f), std::memory_order_relaxed);
    if (position != old) {
        emit PositionChanged(position);
        Repaint();
    }
}

void cFaderWidget::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    if (IsDragging()) {
        // The pointer reappears on the knob, at the spot where it was grabbed.
        const QPoint onKnob = mapToGlobal(QPoint(0, GetFaderBounds().top() + mGrabOffset));
        QCursor::setPos(mSavedCursorPosition.x(), onKnob.y());
        unsetCursor();
    }
    if (mShowConnectedWhileTouched)
        DisplayAsDisconnectedFromExternalControl();
    mMousePressed = false;
    SetDragging(false);
    RebuildKnobAndSlot();
}

void cFaderWidget::resizeEvent(QResizeEvent*)
{
    if (mImageData) {
        mImageData->CreateScale();
        mImageData->CreateFader();
        mImageData->CreateBackground();
    }
    cDrawingUtility::Update(this);
    mTravel = height() - mKnobHeight;
    UpdateToPos(GetPosition());
}

void cFaderWidget::changeEvent(QEvent*)
{
    // The knob shows or hides with the enabled state.
    Repaint();
}

void cFaderWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    PaintFader(painter);
}

QRect cFaderWidget::PaintedArea(const QPixmap& pixmap) const
{
    if (pixmap.cacheKey() == mPaintedAreaKey)
        return mPaintedArea;
    const QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
    int left = image.width(), top = image.height(), right = -1, bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(line[x]) == 0)
                continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    mPaintedArea = right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
    mPaintedAreaKey = pixmap.cacheKey();
    return mPaintedArea;
}

void cFaderWidget::PaintFader(QPainter& painter) const
{
    if (!mImageData)
        return;
    const QRect whole = rect();
    const QRect knob = GetFaderBounds();
    const QPixmap& scale = mImageData->GetScale();
    const QPixmap& background = mImageData->GetBackground();
    const QPixmap& knobPixmap = mImageData->GetKnob();
    const bool drawKnob = !knobPixmap.isNull() && (isEnabled() || mShowFaderWhenDisabled);
    // The quality hints only change stretched pixmaps, and cost more than the
    // whole paint when nothing is stretched: ask for them only then.
    auto stretched = [](const QPixmap& pixmap, const QRect& target) {
        return !pixmap.isNull() && pixmap.size() != target.size();
    };
    if (stretched(scale, whole) || stretched(background, whole) || (drawKnob && stretched(knobPixmap, knob)))
        cDrawingUtility::SetHighQuality(painter);
    if (!scale.isNull())
        painter.drawPixmap(whole, scale);
    if (mImageData->IsKnobCutOut()) {
        QPainterPath clip;
        clip.setFillRule(Qt::OddEvenFill);
        clip.addRect(whole);
        clip.addRect(knob);
        painter.setClipPath(clip);
    }
    if (!background.isNull()) {
        if (stretched(background, whole)) {
            painter.drawPixmap(whole, background);
        } else {
            // Only the painted part of the slot: most of it is transparent,
            // and blending nothing costs as much as blending something.
            const QRect area = WidenedToWholeRuns(PaintedArea(background), painter, background.width());
            painter.drawPixmap(area.translated(whole.topLeft()), background, area);
        }
    }
    painter.setClipping(false);
    if (drawKnob)
        painter.drawPixmap(knob, knobPixmap);
}
