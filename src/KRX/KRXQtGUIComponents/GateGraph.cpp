/*
 * Draws a gate's static curve with two draggable handles and keeps its threshold and depth in step
 * with a net object. Values from the net enter through the driver, which remembers them and hands
 * both to the graph, where they are clamped, stored in atomics and painted. A drag goes the other
 * way: the mouse handlers store new values and mark the driver, whose tick sends what differs from
 * the remembered ones. Painting also computes the handle positions that a mouse press is tested
 * against. Init must run before the curve is drawn or can be dragged.
 */
#include "KRX/KRXQtGUIComponents/GateGraph.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"
#include "KRX/KRXQtGUIComponents/DynamicsGraphStyle.h"
#include "KRX/KRXQtGUIComponents/ProjectGradients.h"
#include "KTS-Standards/ValueEncodings.h"
#include "QZNet/Core/QZNetMessage.h"
#include "QZNet/Core/QZNetMethods.h"
#include "QZNet/Core/Syscall.h"
#include "QtGUIComponents/Widgets/DrawingUtility.h"
#include "QtGUIComponents/Widgets/UIUtility.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {
// Both axes span 92 dB. Levels are placed at level - 20, so the top and right edges stand for +20
// dB and the bottom and left edges for -72 dB, which is kMinThreshold.
constexpr float kGateRangeDB = 92.0f;
} // namespace

cGateGraph::cGateGraph(QWidget* parent) : cDynamicsGraphBase(parent)
{
    mPointColours[eDepthPoint] = QColor(237, 28, 36);
    mPointColours[eThresholdPoint] = QColor(255, 242, 0);
    mBackgroundColour = QColor(167, 169, 172, 255);
    InitBasedOnSize();
}

cGateGraph::~cGateGraph()
{
    // The driver writes into this graph from the syscall thread: it goes
    // first, under the poll lock.
    if (mDriver) {
        cSyscallPollLocker lock;
        delete mDriver;
        mDriver = nullptr;
    }
}

// Creates the driver and the pens. A second call is refused with a trace, since it would replace a
// driver that is still in use.
void cGateGraph::Init(const char* name)
{
    if (mInitialised) {
        QZ_ERROR("Trying to setup %s on a previously set up cGateGraph!", name);
        return;
    }
    {
        cSyscallPollLocker lock;
        mDriver = new cGateGraphDriver(name, this);
    }
    BuildPens();
    // Set last: paintEvent takes it as leave to use the pens, and resizeEvent as leave to use
    // mDriver without a null test.
    mInitialised = true;
}

// Limits to 0..kMaxDepth: 75 becomes 60 and -3 becomes 0.
float cGateGraph::ClampDepth(float depth) { return std::max(0.0f, std::min(kMaxDepth, depth)); }

float cGateGraph::ClampThreshold(float threshold)
{
    return std::max(kMinThreshold, std::min(kMaxThreshold, threshold));
}

// The two stores are relaxed and independent, so a paint on another thread may catch one new and
// one old value. The repaint requested afterwards shows both.
void cGateGraph::ChangeValue(float depth, float threshold)
{
    mDepth.store(ClampDepth(depth), std::memory_order_relaxed);
    mThreshold.store(ClampThreshold(threshold), std::memory_order_relaxed);
    MarkDriverForTick();
    DynamicsGraphStyle::RequestRepaint(this);
}

// Stores and marks, but requests no repaint. The "unchanged" flag is left alone too, so ActionTick
// sends the value only if a drag has cleared that flag.
void cGateGraph::SetThreshold(float threshold)
{
    mThreshold.store(ClampThreshold(threshold), std::memory_order_relaxed);
    MarkDriverForTick();
}

void cGateGraph::SetDepth(float depth)
{
    mDepth.store(ClampDepth(depth), std::memory_order_relaxed);
    MarkDriverForTick();
}

// There is no driver before Init, and values may be set by then, hence the test.
void cGateGraph::MarkDriverForTick()
{
    if (mDriver)
        mDriver->MarkForTick();
}

// mXScale is negative, so moving right raises the threshold. At a width of 460 the scale is -5
// pixels per dB, and a delta of +10 adds 2 dB.
float cGateGraph::MouseDeltaToThreshold(SWORD delta) const { return GetThreshold() - float(delta) / mXScale; }

// Screen y grows downwards and mYScale is negative, so dragging down deepens the attenuation.
float cGateGraph::MouseDeltaToDepth(SWORD delta) const { return GetDepth() - float(delta) / mYScale; }

void cGateGraph::SetBypass(bool bypass)
{
    mBypass.store(bypass, std::memory_order_relaxed);
    DynamicsGraphStyle::RequestRepaint(this);
}

// Only the first two enumerators index mControlPoints; eBothPoints and eNoPoint lie past its end
// and give a null point.
QPoint cGateGraph::GetControlPoint(eGateDragPoint point) const
{
    return point == eDepthPoint || point == eThresholdPoint ? mControlPoints[point] : QPoint();
}

void cGateGraph::SetOpaqueCornerColour(QColor colour)
{
    // The scale pixmap is filled with this colour and the widget declares itself opaque, so a
    // translucent colour must not get in.
    colour.setAlpha(255);
    mBackgroundColour = colour;
    MarkDirtyAndUpdate();
}

// Emits no DragPointSelected, so a selection handed in from outside does not echo back to whoever
// listens to the signal.
void cGateGraph::ExternalSetCurrentDragpoint(cGateGraph::eGateDragPoint point)
{
    mCurrentDragPoint = point;
    DynamicsGraphStyle::RequestRepaint(this);
}

// Pixels per dB, kept negative because the levels drawn are mostly below the top edge: a negative
// level times a negative scale gives a positive distance from the top or right edge. mAspect is
// the slope of the unity line, and a zero width falls back to 1 instead of dividing by zero.
void cGateGraph::InitBasedOnSize()
{
    mYScale = -(float(height()) / kGateRangeDB);
    mXScale = -(float(width()) / kGateRangeDB);
    mAspect = width() > 0 ? float(height()) / float(width()) : 1.0f;
}

void cGateGraph::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    updateGeometry();
    InitBasedOnSize();
    // The scale pixmap still has the old size; the next paint rebuilds it.
    mGraphicsDirty = true;
    if (mInitialised)
        mDriver->FlushGraphDataToDisplayWin();
}

// Runs from paintEvent when the graphics are dirty. The clip path has to be renewed before
// BuildScalePixmap, which fills it with the graph background.
void cGateGraph::UpdateGraphicsProperties()
{
    mGraphicsDirty = false;
    mClipPath = QPainterPath();
    mClipPath.addRect(0, 0, width(), height());
    BuildScalePixmap();
    setStyleSheet(QStringLiteral("background-color: rgb(50, 250, 50);"));
    setAttribute(Qt::WA_OpaquePaintEvent, true);
}

// Renders the parts that stay the same between value changes, so that a paint during a drag only
// copies them. With mDrawScale off just the background remains, and a disabled graph keeps its
// grid but loses the numbers.
void cGateGraph::BuildScalePixmap()
{
    const int w = width();
    const int h = height();
    const double s = Scale();
    mScalePixmap = QPixmap(std::max(1, w), std::max(1, h));
    mScalePixmap.fill(mBackgroundColour);
    QPainter painter(&mScalePixmap);
    painter.fillPath(mClipPath, DynamicsGraphStyle::kGraphBackground);
    if (!mDrawScale)
        return;
    painter.setPen(QPen(DynamicsGraphStyle::kGridColour, s));
    for (int label : DynamicsGraphStyle::kScaleLabels) {
        // Label 0 becomes -20: in a graph 460 pixels square that is 100 pixels below the top edge
        // and 100 left of the right edge.
        const float v = float(label - 20);
        const double x = w - int(v * mXScale) + 0.5 * s;
        const double y = int(v * mYScale) + 0.5 * s;
        painter.drawLine(QPointF(x, 0), QPointF(x, h));
        painter.drawLine(QPointF(0, y), QPointF(w, y));
    }
    if (!isEnabled() || !mFontStyle.mFont)
        return;
    painter.setFont(mFontStyle.mFont->mQFont);
    if (mFontStyle.mColour)
        painter.setPen(*mFontStyle.mColour);
    for (int label : DynamicsGraphStyle::kScaleLabels) {
        const float v = float(label - 20);
        const QString text = QString::number(label);
        const double y = int(v * mYScale) + 0.5 * s;
        painter.drawText(QRectF(1, y - 7.5, 18, 15), Qt::AlignRight | Qt::AlignVCenter, text);
        painter.drawText(QRectF(w - int(v * mXScale) - 9.5, h - 15, 19, 15), Qt::AlignCenter, text);
    }
}

// Puts the threshold handle on the unity line and the depth handle straight below it, held at the
// bottom edge when the depth reaches past it. At 460 by 460, a threshold of -20 and a depth of 20
// give (260, 200) and (260, 300).
void cGateGraph::ComputeControlPoints()
{
    const int h = height();
    const float threshold = GetThreshold() - 20.0f;
    const int depthPixels = int(-(GetDepth() * mYScale));
    const int xt = width() - int(threshold * mXScale);
    const int yt = int(threshold * mYScale);
    mControlPoints[eThresholdPoint] = QPoint(xt, yt);
    mControlPoints[eDepthPoint] = QPoint(xt, std::min(h, yt + depthPixels));
}

void cGateGraph::paintEvent(QPaintEvent*)
{
    if (mGraphicsDirty)
        UpdateGraphicsProperties();
    QPainter painter(this);
    cDrawingUtility::SetHighQuality(painter);
    painter.drawPixmap(0, 0, mScalePixmap);
    if (!mInitialised)
        return;
    painter.setClipPath(mClipPath);
    // Must precede DrawLines and DrawHandles, which read the positions from mControlPoints.
    ComputeControlPoints();
    DrawLines(painter);
    if (isEnabled())
        DrawHandles(painter);
    PaintOverlay(painter);
}

void cGateGraph::PaintOverlay(QPainter&) {}

// Traces the curve column by column: the unity line from bottom left to top right, lowered by the
// depth left of the threshold. With the handles at (260, 200) and (260, 300), column 259 lies at
// 301 and column 260 at 200, which makes the vertical step.
void cGateGraph::DrawLines(QPainter& painter)
{
    const int w = width();
    const int h = height();
    const int depthPixels = int(-(GetDepth() * mYScale));
    const int xt = mControlPoints[eThresholdPoint].x();
    QPainterPath path;
    for (int i = 0; i <= w; ++i) {
        double y = h - i * mAspect;
        if (i < xt)
            y += depthPixels;
        if (i == 0)
            path.moveTo(i, y);
        else
            path.lineTo(i, y);
    }
    const bool bypassed = IsBypassed();
    const QPen& pen = bypassed ? mBypassPen : mActivePen;
    // Closes the fill area one pen width beyond the right edge, where the clip hides the stroke of
    // these two segments.
    path.lineTo(w + mActivePen.widthF(), 0);
    path.lineTo(w + mActivePen.widthF(), h);
    painter.fillPath(path, bypassed ? QColor(82, 87, 92, 150) : QColor(0, 174, 239, 102));
    painter.strokePath(path, pen);
}

void cGateGraph::DrawHandles(QPainter& painter)
{
    const double s = Scale();
    DynamicsGraphStyle::DrawThresholdMarker(painter, mPointColours[eThresholdPoint], s, 0.0,
                                            mControlPoints[eThresholdPoint].y());
    // The threshold handle comes last and so covers the depth handle where they overlap.
    for (int p = eDepthPoint; p <= eThresholdPoint; ++p) {
        const bool dragged = mCurrentDragPoint == p || mCurrentDragPoint == eBothPoints;
        DynamicsGraphStyle::DrawHandle(painter, mPointColours[p], s, mControlPoints[p], dragged);
    }
}

// Picks the handle a press takes hold of, or eNoPoint when both are out of reach, and records what
// the later moves are measured from.
void cGateGraph::FindNearestDragPoint(QPoint press)
{
    mDepthAtPress = GetDepth();
    const double s = Scale();
    const int half = int(8 * s);
    const int side = 2 * half;
    const QPoint depth = mControlPoints[eDepthPoint];
    const QPoint threshold = mControlPoints[eThresholdPoint];
    const int apart = int(cUIUtility::Distance(depth.x(), depth.y(), threshold.x(), threshold.y()));
    // At scale 1, handles 10 pixels apart count as one and are dragged together; at 16 apart they
    // are separate.
    const bool overlapping = 16 * s > apart;
    int limit = int(32 * s);
    eGateDragPoint found = eNoPoint;
    bool done = false;
    if (!depth.isNull()) {
        const int distance = cUIUtility::GetLocationDelta(press, QRect(depth.x() - half, depth.y() - half, side, side));
        if (distance < limit) {
            if (overlapping) {
                found = eBothPoints;
                done = true;
            } else {
                found = eDepthPoint;
                // The threshold handle now has to be strictly nearer to win, so a tie goes to the
                // depth handle.
                limit = distance;
            }
        }
    }
    if (!done) {
        const int distance =
            cUIUtility::GetLocationDelta(press, QRect(threshold.x() - half, threshold.y() - half, side, side));
        if (distance < limit)
            found = overlapping ? eBothPoints : eThresholdPoint;
    }
    const eGateDragPoint previous = mCurrentDragPoint;
    mCurrentDragPoint = found;
    if (found != eNoPoint) {
        const QPoint centre = found == eDepthPoint ? depth : threshold;
        // The gap between the press and the handle's centre is added to each later position, so a
        // handle gripped off centre does not jump.
        mDragOffset = centre - press;
        mLastMousePos = centre;
    }
    if (found != previous)
        emit DragPointSelected(found);
}

void cGateGraph::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !isEnabled() || !mInitialised)
        return;
    FindNearestDragPoint(event->localPos().toPoint());
    DynamicsGraphStyle::RequestRepaint(this);
}

void cGateGraph::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // After a drag of both handles they may have parted: choose again where
    // the pointer let go.
    if (mCurrentDragPoint == eBothPoints && mInitialised) {
        // The last move may not have been painted yet, and the search needs the positions of the
        // current values.
        ComputeControlPoints();
        FindNearestDragPoint(event->localPos().toPoint());
    }
    DynamicsGraphStyle::RequestRepaint(this);
}

void cGateGraph::mouseMoveEvent(QMouseEvent* event)
{
    // For a move event Qt reports no single button, so the held ones are tested through buttons().
    if (!(event->buttons() & Qt::LeftButton) || !mInitialised || mCurrentDragPoint == eNoPoint)
        return;
    const QPoint q = event->localPos().toPoint() + mDragOffset;
    switch (mCurrentDragPoint) {
    case eDepthPoint:
        mDepth.store(ClampDepth(MouseDeltaToDepth(SWORD(q.y() - mLastMousePos.y()))), std::memory_order_relaxed);
        mDepthUnchanged.store(false, std::memory_order_relaxed);
        break;
    case eThresholdPoint:
        mThreshold.store(ClampThreshold(MouseDeltaToThreshold(SWORD(q.x() - mLastMousePos.x()))),
                         std::memory_order_relaxed);
        mThresholdUnchanged.store(false, std::memory_order_relaxed);
        break;
    case eBothPoints: {
        mThreshold.store(ClampThreshold(MouseDeltaToThreshold(SWORD(q.x() - mLastMousePos.x()))),
                         std::memory_order_relaxed);
        // With both handles held, x sets the threshold and the distance below the unity line sets
        // the depth. At 460 by 460 a point at (260, 220) lies 20 pixels below the line and adds 4
        // dB to the depth at the press; above the line the depth shrinks.
        const int below = int(q.y() - (height() - q.x() * mAspect));
        mDepth.store(ClampDepth(mDepthAtPress - float(below) / mYScale), std::memory_order_relaxed);
        mDepthUnchanged.store(false, std::memory_order_relaxed);
        mThresholdUnchanged.store(false, std::memory_order_relaxed);
        break;
    }
    default: break;
    }
    MarkDriverForTick();
    // The single-handle deltas count from the previous move, since each is added to a value that
    // already holds the earlier ones.
    mLastMousePos = q;
    DynamicsGraphStyle::RequestRepaint(this);
}

// The driver ---------------------------------------------------------------

cGateGraphDriver::cGateGraphDriver(const char* name, cGateGraph* graph)
    : cDynamicsGraphDriverBase(name, 3, graph), mWidget(graph)
{
    // Every write of the graph's values marks this driver (MarkDriverForTick).
    TickOnlyWhenMarked();
}

void cGateGraphDriver::EntrypointMessage(cQZNetMessage& message)
{
    switch (message.mMethod) {
    case kInMethod: GateGraphBypass(message); break;
    case kDepthMethod: GateGraphDepth(message); break;
    case kThresholdMethod: GateGraphThreshold(message); break;
    default: cNetObject::EntrypointMessage(message); break;
    }
}

void cGateGraphDriver::GateGraphBypass(cQZNetMessage& message)
{
    bool bypass = false;
    if (ReadBypass(message, bypass))
        mWidget->SetBypass(bypass);
}

// A message that cannot be read leaves the old value standing. The value is remembered before the
// flush, because the flush reads it back from mLastDepth.
void cGateGraphDriver::GateGraphDepth(cQZNetMessage& message)
{
    float depth = 0;
    if (!ReadGainDB(message, depth))
        return;
    mLastDepth.store(depth, std::memory_order_relaxed);
    FlushGraphDataToDisplayWin();
}

void cGateGraphDriver::GateGraphThreshold(cQZNetMessage& message)
{
    float threshold = 0;
    if (!ReadGainDB(message, threshold))
        return;
    mLastThreshold.store(threshold, std::memory_order_relaxed);
    FlushGraphDataToDisplayWin();
}

// Sends a value only after a drag has touched it and only if it differs from the last one received
// or sent. Dragging from 20 to 30 sends 30 once; the next tick finds 30 remembered and stays
// quiet.
void cGateGraphDriver::ActionTick()
{
    const float depth = mWidget->GetDepth();
    if (!mWidget->IsDepthUnchanged() && depth != mLastDepth.load(std::memory_order_relaxed)) {
        mLastDepth.store(depth, std::memory_order_relaxed);
        SendGainDB(kDepthMethod, depth);
    }
    const float threshold = mWidget->GetThreshold();
    if (!mWidget->IsThresholdUnchanged() && threshold != mLastThreshold.load(std::memory_order_relaxed)) {
        mLastThreshold.store(threshold, std::memory_order_relaxed);
        SendGainDB(kThresholdMethod, threshold);
    }
}

// Hands over both values even if one arrived, and serves the resize as well. ChangeValue marks the
// driver in turn, but values within the clamp ranges then equal the remembered ones, so nothing is
// sent back.
void cGateGraphDriver::FlushGraphDataToDisplayWin()
{
    mWidget->ChangeValue(mLastDepth.load(std::memory_order_relaxed), mLastThreshold.load(std::memory_order_relaxed));
}

// The frame ----------------------------------------------------------------

cGateGraphWidget::cGateGraphWidget(QWidget* parent)
    : QWidget(parent), mGraph(new cGateGraph(this)), mBorder(std::max(1.0, cScreenScaling::GetScalingFactor()))
{
    mGraph->SetOpaqueCornerColour(mBorderColour);
    connect(mGraph, &cGateGraph::DragPointSelected, this, &cGateGraphWidget::GateGraphDragPointSelected);
}

void cGateGraphWidget::GateGraphDragPointSelected(cGateGraph::eGateDragPoint point) { emit DragPointSelected(point); }

void cGateGraphWidget::ExternalSetCurrentDragpoint(cGateGraph::eGateDragPoint point)
{
    mGraph->ExternalSetCurrentDragpoint(point);
    DynamicsGraphStyle::RequestRepaint(this);
}

void cGateGraphWidget::SetBorderColour(QColor colour)
{
    mBorderColour = colour;
    mGraph->SetOpaqueCornerColour(colour);
    mBorderDirty = true;
    DynamicsGraphStyle::RequestRepaint(this);
}

void cGateGraphWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    const int b = int(mBorder);
    // The offset is truncated and the size computed from the unrounded border: with a border of
    // 1.5 and a width of 200 the graph starts at 1 and is 197 wide.
    mGraph->setGeometry(b, b, int(width() - 2 * mBorder), int(height() - 2 * mBorder));
    // The border pixmap is as large as the frame.
    mBorderDirty = true;
}

void cGateGraphWidget::paintEvent(QPaintEvent*)
{
    // The gradient is rendered once per size and then copied. The inner painter ends with this
    // block, before its pixmap is drawn.
    if (mBorderDirty) {
        mBorderPixmap = QPixmap(std::max(1, width()), std::max(1, height()));
        mBorderPixmap.fill(Qt::transparent);
        QPainter border(&mBorderPixmap);
        border.fillRect(rect(), cProjectGradients::FS_SilverGradent().CreateBrush(QSizeF(size())));
        mBorderDirty = false;
    }
    QPainter painter(this);
    painter.drawPixmap(0, 0, mBorderPixmap);
}
