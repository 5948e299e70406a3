/*
 * Draws the compressor curve with three draggable handles and keeps its values in step with a
 * network object. The driver's message handlers store incoming values in the widget's atomics, and
 * a drag stores the user's values there and marks the driver, whose ActionTick sends those that
 * differ from the last known ones. Neither path computes the curve: both raise a flag, and
 * paintEvent recalculates before it draws. Painting also computes the handle positions that the
 * mouse code reads, so a press works with the handles as last painted.
 */
#include "KRX/KRXQtGUIComponents/CompressorGraphWidget.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"
#include "KRX/KRXQtGUIComponents/CompressorCurve.h"
#include "KRX/KRXQtGUIComponents/CompressorRatioTables.h"
#include "KRX/KRXQtGUIComponents/DynamicsGraphStyle.h"
#include "KRX/KRXQtGUIComponents/ProjectFontManager.h"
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

cCompressorGraphWidget::cCompressorGraphWidget(QWidget* parent) : cDynamicsGraphBase(parent)
{
    mPointColours[eThresholdPoint] = QColor(140, 197, 64);
    mPointColours[eRatioPoint] = QColor(0, 255, 255);
    mPointColours[eMakeUpGainPoint] = QColor(237, 28, 36);
    mBorder = std::max(1.0, Scale());
    // The square must be set first, as InitBasedOnSize derives the scales, the offsets and the
    // curve's length from it.
    ForceSquare(size());
    InitBasedOnSize();
    mGraphicsDirty = true;
}

cCompressorGraphWidget::~cCompressorGraphWidget()
{
    // The driver writes into this widget from the syscall thread: it goes
    // first, under the poll lock.
    if (mDriver) {
        cSyscallPollLocker lock;
        delete mDriver;
        mDriver = nullptr;
    }
}

// Creates the driver under the given network object name. Until this has run, the widget paints
// its background and grid but no curve, and ignores the mouse. A second call is reported and
// changes nothing.
void cCompressorGraphWidget::Init(const char* name)
{
    if (mInitialised) {
        QZ_ERROR("Trying to setup %s on a previously set up cCompressorGraphWidget!", name);
        return;
    }
    {
        // The driver is created under the same lock that guards its deletion, so polling cannot
        // meet it half built.
        cSyscallPollLocker lock;
        mDriver = new cCompressorGraphDriver(name, this);
    }
    BuildPens();
    mInitialised = true;
}

// Serves the driver's incoming messages. The tick marked here finds the value equal to the
// driver's last one, so nothing is sent back.
void cCompressorGraphWidget::SetThreshold(float dB)
{
    mThreshold.store(dB, std::memory_order_relaxed);
    MarkDriverForTick();
    RequestLineCalculation();
}

void cCompressorGraphWidget::SetGain(float dB)
{
    mMakeUpGain.store(dB, std::memory_order_relaxed);
    MarkDriverForTick();
    RequestLineCalculation();
}

void cCompressorGraphWidget::SetRatio(UWORD index)
{
    mRatioIndex.store(index, std::memory_order_relaxed);
    MarkDriverForTick();
    RequestLineCalculation();
}

void cCompressorGraphWidget::MarkDriverForTick()
{
    if (mDriver)
        mDriver->MarkForTick();
}

// Type and knee are incoming settings that ActionTick does not send, so these setters leave the
// driver unmarked.
void cCompressorGraphWidget::SetCompressType(eCompressType type)
{
    mCompressType.store(type, std::memory_order_relaxed);
    RequestLineCalculation();
}

void cCompressorGraphWidget::SetSoftKnee(bool on)
{
    mSoftKnee.store(on, std::memory_order_relaxed);
    RequestLineCalculation();
}

// The parameters are atomic but mCurve is a plain vector, so setters on the driver's thread leave
// it alone and ask for a recalculation at the next paint.
void cCompressorGraphWidget::RequestLineCalculation()
{
    mRecalculate.store(true, std::memory_order_relaxed);
    DynamicsGraphStyle::RequestRepaint(this);
}

void cCompressorGraphWidget::SetBypass(bool bypass)
{
    mBypass.store(bypass, std::memory_order_relaxed);
    DynamicsGraphStyle::RequestRepaint(this);
}

// Stores a level as a row: 0 dB is row 0 at the top, and on a graph 184 pixels high -10 dB is row
// 20. Columns past the curve are ignored, and the next recalculation overwrites the point.
void cCompressorGraphWidget::SetPoint(UWORD column, float dB)
{
    if (column <= mLastX && column < mCurve.size())
        mCurve[column] = dB * mYScale;
}

QPoint cCompressorGraphWidget::GetControlPoint(eCompDragPoint point) const
{
    return point >= eThresholdPoint && point <= eMakeUpGainPoint ? mControlPoints[point] : QPoint();
}

float cCompressorGraphWidget::GetCurveRow(int column) const
{
    return column >= 0 && column < int(mCurve.size()) ? mCurve[size_t(column)] : 0.0f;
}

void cCompressorGraphWidget::ExternalSetCurrentDragpoint(cCompressorGraphWidget::eCompDragPoint point)
{
    mCurrentDragPoint = point;
    DynamicsGraphStyle::RequestRepaint(this);
}

void cCompressorGraphWidget::ForceSquare(QSize size)
{
    const int side = std::max(0, std::min(size.width(), size.height()));
    mGraphWidth = mGraphHeight = UWORD(side);
}

// Both scales are negative pixels per dB, because levels run downwards from 0 dB. A side of 184
// gives -2 pixels per dB and offsets of -4, that is, two dB. The curve is reallocated at zero, so
// it has to be marked for recalculation.
void cCompressorGraphWidget::InitBasedOnSize()
{
    mLastX = mGraphWidth > 0 ? UWORD(mGraphWidth - 1) : 0;
    mLastY = mGraphHeight > 0 ? UWORD(mGraphHeight - 1) : 0;
    mXScale = -(float(mGraphWidth) / CompressorCurve::kRangeDB);
    mYScale = -(float(mGraphHeight) / CompressorCurve::kRangeDB);
    mXOffset = SBYTE(int(float(mGraphWidth) / CompressorCurve::kRangeDB * -2.0f));
    mYOffset = SBYTE(int(float(mGraphHeight) / CompressorCurve::kRangeDB * -2.0f));
    mCurve.assign(mGraphWidth, 0.0f);
    mRecalculate.store(true, std::memory_order_relaxed);
}

void cCompressorGraphWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    updateGeometry();
    ForceSquare(size());
    InitBasedOnSize();
    mGraphicsDirty = true;
    // mInitialised is set after the driver exists, so it also guards this pointer. The driver's
    // last known values are put back into the widget for the new size.
    if (mInitialised)
        mDriver->FlushGraphDataToDisplayWin();
}

void cCompressorGraphWidget::UpdateLineCalculation()
{
    // The flag is taken down before the parameters are read. A setter that runs during the loop
    // raises it again, and the following paint picks up its value.
    if (!mRecalculate.exchange(false, std::memory_order_relaxed))
        return;
    const CompressorCurve::sCurveSetup setup =
        CompressorCurve::Prepare(GetThreshold(), GetCompressType(), GetRatioIndex(), IsSoftKnee());
    const float width = float(mGraphWidth);
    for (int i = 0; i <= int(mLastX) && i < int(mCurve.size()); ++i) {
        const float output = CompressorCurve::Output(setup, CompressorCurve::InputAt(i, width));
        // Holds the curve without make-up gain, which DrawLines adds as a vertical shift. InputAt
        // stays above zero, so the logarithm is defined.
        mCurve[size_t(i)] = 20.0f * std::log10(output) * mYScale;
    }
}

void cCompressorGraphWidget::UpdateGraphicsProperties()
{
    mGraphicsDirty = false;
    BuildScalePixmap();
    mBackgroundPath = QPainterPath();
    mBackgroundPath.addRect(0, 0, mGraphWidth, mGraphHeight);
    mBackgroundBrush = cProjectGradients::FS_SilverGradent().CreateBrush(QSizeF(mGraphWidth, mGraphHeight));
    // The silver background is filled before this clip is set, so the scale and curve drawn later
    // leave its outer edge visible as a border.
    const int inset = int(mBorder);
    mClipPath = QPainterPath();
    mClipPath.addRect(inset, inset, mGraphWidth - 2 * inset, mGraphHeight - 2 * inset);
    DynamicsGraphStyle::ApplyEastBackground(this, mStyle.contains(QLatin1String("East")));
}

void cCompressorGraphWidget::BuildScalePixmap()
{
    // At least one pixel each way, since a QPixmap of zero size is null and cannot be painted on.
    mScalePixmap = QPixmap(std::max<int>(1, mGraphWidth), std::max<int>(1, mGraphHeight));
    mScalePixmap.fill(DynamicsGraphStyle::kGraphBackground);
    if (!mDrawScale || mGraphWidth == 0)
        return;
    const bool enabled = isEnabled();
    // Room for the labels, which are drawn on an enabled graph; a disabled one lets the grid use
    // the full area.
    const int leftMargin = enabled ? 19 : 0;
    const int bottomMargin = enabled ? 15 : 0;
    QPainter painter(&mScalePixmap);
    painter.setPen(QPen(DynamicsGraphStyle::kGridColour, Scale()));
    for (int label : DynamicsGraphStyle::kScaleLabels) {
        // The top and right edges stand for +20, so a label sits 20 dB below its own number. On a
        // side of 184, label 0 lies at x = 183 - 40 = 143 and y = 40; the added half centres the
        // line on the pixel.
        const float v = float(label - 20);
        const double x = mLastX - int(v * mXScale) + 0.5;
        const double y = int(v * mYScale) + 0.5;
        painter.drawLine(QPointF(x, mBorder), QPointF(x, mLastY - bottomMargin));
        painter.drawLine(QPointF(leftMargin + 2, y), QPointF(mGraphWidth - mBorder, y));
    }
    if (!enabled || !mFontStyle.mFont)
        return;
    painter.setFont(mFontStyle.mFont->mQFont);
    // Without a style colour the labels keep the pen of the grid lines.
    if (mFontStyle.mColour)
        painter.setPen(*mFontStyle.mColour);
    for (int label : DynamicsGraphStyle::kScaleLabels) {
        const float v = float(label - 20);
        const QString text = QString::number(label);
        const double y = int(v * mYScale) + 0.5;
        painter.drawText(QRectF(0, y - bottomMargin / 2.0, leftMargin, bottomMargin),
                         Qt::AlignRight | Qt::AlignVCenter, text);
        const double left = mLastX - int(v * mXScale) - leftMargin / 2.0;
        painter.drawText(QRectF(left, mLastY - bottomMargin, leftMargin, bottomMargin), Qt::AlignCenter, text);
    }
}

void cCompressorGraphWidget::paintEvent(QPaintEvent*)
{
    if (mGraphicsDirty)
        UpdateGraphicsProperties();
    QPainter painter(this);
    cDrawingUtility::SetHighQuality(painter);
    painter.fillPath(mBackgroundPath, mBackgroundBrush);
    painter.setClipPath(mClipPath);
    painter.drawPixmap(0, 0, mScalePixmap);
    if (!mInitialised || mGraphWidth == 0)
        return;
    // The order matters: the ratio handle takes its height from mCurve, so the curve must be
    // current before the control points are computed. They are computed for a disabled graph too,
    // though not drawn.
    UpdateLineCalculation();
    DrawLines(painter);
    ComputeControlPoints();
    if (isEnabled())
        DrawHandles(painter);
    PaintOverlay(painter);
}

// Draws nothing here. It is called last, so painting done in it lies above the handles and inside
// the clip.
void cCompressorGraphWidget::PaintOverlay(QPainter&) {}

void cCompressorGraphWidget::DrawLines(QPainter& painter)
{
    const double s = Scale();
    int left = int(s + mBorder);
    int right = int(mLastX - s);
    if (isEnabled()) {
        left = int(left + 8 * s);
        right = int(right - 8 * s);
    }
    const int top = int(mBorder);
    const int bottom = mLastY;
    const bool bypassed = IsBypassed();
    // Gain moves the second line upwards: 6 dB at -2 pixels per dB is a shift of -12 rows.
    const int gainShift = int(GetMakeUpGain() * mYScale);

    // Starts along the bottom edge and then follows the curve from left to right; filling closes
    // the shape by itself.
    QPainterPath area(QPointF(right - 1, height()));
    area.lineTo(0, height());
    QPainterPath makeUp;
    bool started = false;
    for (int i = 1; i <= int(mLastX) && i < int(mCurve.size()); ++i) {
        // The offsets bring the curve under the threshold handle. On a side of 184 with threshold
        // 0 and a hard knee, the bend is at -18 dB, column 148 and row 36. It is drawn at x = 148
        // - 4 - 1 = 143 and y = 36 + 4 = 40, where ComputeControlPoints puts the handle.
        const double x = i + mXOffset - 1;
        const double y = mCurve[size_t(i)] - mYOffset;
        // Points outside the inner area are left out rather than clamped, so the line starts at
        // the first visible column. The test uses the curve's own row; the shifted line is cut by
        // the clip instead.
        if (x < left || x > right || y < top || y > bottom)
            continue;
        area.lineTo(x, y);
        if (!started) {
            makeUp.moveTo(x, y + gainShift);
            started = true;
        } else {
            makeUp.lineTo(x, y + gainShift);
        }
    }
    QColor fill = bypassed ? mBypassPen.color() : mActivePen.color();
    fill.setAlpha(100);
    painter.fillPath(area, fill);
    painter.strokePath(area, mBypassPen);
    painter.strokePath(makeUp, bypassed ? mBypassPen : mActivePen);
}

void cCompressorGraphWidget::ComputeControlPoints()
{
    const double s = Scale();
    // Uses the same 20 dB shift as the scale labels, so the handle lines up with the label of its
    // value.
    const float v = GetThreshold() - 20.0f;
    mControlPoints[eThresholdPoint] = QPoint(mLastX - int(v * mXScale), int(v * mYScale));
    // The ratio handle rides on the curve near the right edge; the column is
    // kept on the curve for graphs wide enough to push it past the end.
    const int ratioX = int(mLastX - 10 * s);
    const int column = std::max(0, std::min(int(mLastX), int(mLastX - 10 * s - mXOffset)));
    mControlPoints[eRatioPoint] = QPoint(ratioX, int(GetCurveRow(column) - mYOffset));
    // Zero gain rests near the bottom left corner. At scale 1 and a side of 184, 6 dB puts the
    // handle at y = 183 - (8 + 12 + 1) = 162.
    mControlPoints[eMakeUpGainPoint] =
        QPoint(int(9 * s + mBorder), int(mLastY - (8 * s + int(-(GetMakeUpGain() * mYScale)) + mBorder)));
}

void cCompressorGraphWidget::DrawHandles(QPainter& painter)
{
    const double s = Scale();
    const int yt = mControlPoints[eThresholdPoint].y();
    DynamicsGraphStyle::DrawThresholdMarker(painter, mPointColours[eThresholdPoint], s, mBorder, yt);
    for (int p = eThresholdPoint; p <= eMakeUpGainPoint; ++p)
        DynamicsGraphStyle::DrawHandle(painter, mPointColours[p], s, mControlPoints[p], mCurrentDragPoint == p);
}

// Picks the handle closest to the press and selects none when all are too far away. The signal is
// emitted when the selection changes, including a change to no handle.
void cCompressorGraphWidget::FindNearestDragPoint(QPoint press)
{
    const double s = Scale();
    const int half = int(8 * s);
    const int side = int(16 * s);
    // The starting distance is also the reach: a handle must be nearer than 32 scaled pixels. On a
    // tie the earlier one in the loop is kept, threshold before ratio before make-up gain.
    int best = int(32 * s);
    eCompDragPoint found = eNoPoint;
    for (int p = eThresholdPoint; p <= eMakeUpGainPoint; ++p) {
        const QPoint centre = mControlPoints[p];
        // A point at (0, 0) counts as not yet computed.
        if (centre.isNull())
            continue;
        const int distance = cUIUtility::GetLocationDelta(press, QRect(centre.x() - half, centre.y() - half, side, side));
        if (distance < best) {
            best = distance;
            found = eCompDragPoint(p);
        }
    }
    const eCompDragPoint previous = mCurrentDragPoint;
    mCurrentDragPoint = found;
    if (found != eNoPoint) {
        // Keeps the gap between pointer and handle, so the handle does not jump when grabbed. A
        // press at (100, 50) on a handle at (104, 47) gives (4, -3), which is added to every later
        // move.
        mDragOffset = mControlPoints[found] - press;
        mLastMousePos = mControlPoints[found];
    }
    if (found != previous)
        emit DragPointSelected(found);
}

void cCompressorGraphWidget::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !isEnabled() || !mInitialised)
        return;
    FindNearestDragPoint(event->localPos().toPoint());
    DynamicsGraphStyle::RequestRepaint(this);
}

void cCompressorGraphWidget::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // Clears the selection without a signal, so pressing the same handle again is announced as a
    // new selection.
    mCurrentDragPoint = eNoPoint;
    DynamicsGraphStyle::RequestRepaint(this);
}

// Turns the slope from the threshold handle to the point into an index from 0 to 40. With the
// threshold at (143, 40) and mLastX 183 the run is 40. A point at y = 30 rises 10, so the index is
// 40 - 10 = 30; a rise equal to the run gives 0, and level or below gives 40.
UWORD cCompressorGraphWidget::GetRatioIndex(QPoint point) const
{
    const QPoint threshold = mControlPoints[eThresholdPoint];
    // The run is zero when the threshold handle sits at the right edge, which must be caught
    // before the division.
    const SWORD d = SWORD(mLastX - threshold.x());
    if (d == 0) {
        QZ_ERROR("No X distance between Threshold and Ratio Control Points! DIV/0!");
        return 0;
    }
    SWORD h = SWORD(threshold.y() - point.y());
    if (h < 0)
        h = 0;
    const double r = std::min(1.0, double(h) / double(d));
    return UWORD(int(40 - std::floor(r * 40 + 0.5)));
}

void cCompressorGraphWidget::mouseMoveEvent(QMouseEvent* event)
{
    // Move events carry no single button, so the held ones are tested through buttons().
    if (!(event->buttons() & Qt::LeftButton) || !mInitialised || mCurrentDragPoint == eNoPoint ||
        mControlPoints[mCurrentDragPoint].isNull())
        return;
    const QPoint p = event->localPos().toPoint() + mDragOffset;
    switch (mCurrentDragPoint) {
    case eThresholdPoint: {
        // Works from the distance moved since the last event. The scale is negative, so 10 pixels
        // to the right at -2 pixels per dB raise the threshold by 5 dB.
        const float threshold = GetThreshold() - float(p.x() - mLastMousePos.x()) / mXScale;
        mThreshold.store(std::max(kMinThreshold, std::min(kMaxThreshold, threshold)), std::memory_order_relaxed);
        // The flag has to be cleared along with the new value, because ActionTick skips a value
        // still marked unchanged.
        mThresholdUnchanged.store(false, std::memory_order_relaxed);
        break;
    }
    case eMakeUpGainPoint: {
        // Clamped in units of 1/256 dB, where 2 dB is 512, and then stored as dB again. The lower
        // bound of 0 means a drag cannot set a negative gain.
        float code = (float(p.y() - mLastMousePos.y()) / mYScale + GetMakeUpGain()) * 256.0f;
        code = std::max(0.0f, std::min(float(kMaxMakeUpGainCode), code));
        mMakeUpGain.store(code / 256.0f, std::memory_order_relaxed);
        mGainUnchanged.store(false, std::memory_order_relaxed);
        break;
    }
    case eRatioPoint:
        // Unlike the other two, the ratio follows the pointer's absolute position and not the
        // distance moved.
        mRatioIndex.store(GetRatioIndex(p), std::memory_order_relaxed);
        mRatioUnchanged.store(false, std::memory_order_relaxed);
        break;
    default: break;
    }
    MarkDriverForTick();
    RequestLineCalculation();
    // Updated even when the value was clamped, so turning back at a limit takes effect at once.
    mLastMousePos = p;
}

// The driver ---------------------------------------------------------------

cCompressorGraphDriver::cCompressorGraphDriver(const char* name, cCompressorGraphWidget* widget)
    : cDynamicsGraphDriverBase(name, 6, widget), mWidget(widget)
{
    // Every write of the widget's values marks this driver (MarkDriverForTick).
    TickOnlyWhenMarked();
}

// Routes each method number to its handler and leaves unknown ones to the base network object.
void cCompressorGraphDriver::EntrypointMessage(cQZNetMessage& message)
{
    switch (message.mMethod) {
    case kInMethod: CompGraphBypass(message); break;
    case kMakeUpGainMethod: CompGraphMakeUpGain(message); break;
    case kThresholdMethod: CompGraphThreshold(message); break;
    case kRatioMethod: CompGraphRatio(message); break;
    case kKneeMethod: CompGraphKnee(message); break;
    case kTypeMethod: CompGraphType(message); break;
    default: cNetObject::EntrypointMessage(message); break;
    }
}

void cCompressorGraphDriver::CompGraphBypass(cQZNetMessage& message)
{
    bool bypass = false;
    if (ReadBypass(message, bypass))
        mWidget->SetBypass(bypass);
}

void cCompressorGraphDriver::CompGraphMakeUpGain(cQZNetMessage& message)
{
    float gain = 0;
    if (!ReadGainDB(message, gain))
        return;
    // Recorded before the widget's setter marks the driver, so the tick that follows sees equal
    // values and does not echo the message.
    mLastMakeUpGain.store(gain, std::memory_order_relaxed);
    mWidget->SetGain(gain);
}

void cCompressorGraphDriver::CompGraphThreshold(cQZNetMessage& message)
{
    float threshold = 0;
    if (!ReadGainDB(message, threshold))
        return;
    mLastThreshold.store(threshold, std::memory_order_relaxed);
    mWidget->SetThreshold(threshold);
}

void cCompressorGraphDriver::CompGraphRatio(cQZNetMessage& message)
{
    // The index takes two bytes; a shorter message must be turned away before the buffer is read.
    if (!message.RequireLength(2, GetObjectName()))
        return;
    const UWORD ratio = message.GetDataBufferUWORD(0);
    // An index past the tables is not a ratio: the graph keeps its own.
    if (ratio > CompressorRatioTables::kLastRatioIndex)
        return;
    mLastRatio.store(ratio, std::memory_order_relaxed);
    mWidget->SetRatio(ratio);
}

void cCompressorGraphDriver::CompGraphKnee(cQZNetMessage& message)
{
    if (!message.RequireLength(1, GetObjectName()))
        return;
    const bool soft = UBYTEToBool(message.GetDataBufferUBYTE(0));
    mLastSoftKnee.store(soft, std::memory_order_relaxed);
    mWidget->SetSoftKnee(soft);
}

void cCompressorGraphDriver::CompGraphType(cQZNetMessage& message)
{
    if (!message.RequireLength(1, GetObjectName()))
        return;
    const UBYTE type = message.GetDataBufferUBYTE(0);
    // Checked before the cast, because the type later selects a ratio table: with five types, 4 is
    // the last one accepted.
    if (type >= CompressTypes::kNumberOfCompressTypes) {
        QZ_ERROR("%s: compressor type %d out of range", GetObjectName(), int(type));
        return;
    }
    mLastType.store(eCompressType(type), std::memory_order_relaxed);
    mWidget->SetCompressType(eCompressType(type));
}

// Sends what the user dragged. Each value goes out when its unchanged flag is cleared and it
// differs from the last one sent or received, so several moves between two ticks make one message
// with the latest value.
void cCompressorGraphDriver::ActionTick()
{
    const float gain = mWidget->GetMakeUpGain();
    if (!mWidget->IsGainUnchanged() && gain != mLastMakeUpGain.load(std::memory_order_relaxed)) {
        mLastMakeUpGain.store(gain, std::memory_order_relaxed);
        SendGainDB(kMakeUpGainMethod, gain);
    }
    const float threshold = mWidget->GetThreshold();
    if (!mWidget->IsThresholdUnchanged() && threshold != mLastThreshold.load(std::memory_order_relaxed)) {
        mLastThreshold.store(threshold, std::memory_order_relaxed);
        SendGainDB(kThresholdMethod, threshold);
    }
    const UWORD ratio = mWidget->GetRatioIndex();
    if (!mWidget->IsRatioUnchanged() && ratio != mLastRatio.load(std::memory_order_relaxed)) {
        mLastRatio.store(ratio, std::memory_order_relaxed);
        SendWord(kRatioMethod, ratio);
    }
}

// Puts the driver's last known values back into the widget. The setters merely raise the same
// recalculation flag, so five calls need not mean five curve calculations. Bypass is not kept by
// the driver and stays as the widget has it.
void cCompressorGraphDriver::FlushGraphDataToDisplayWin()
{
    mWidget->SetGain(mLastMakeUpGain.load(std::memory_order_relaxed));
    mWidget->SetThreshold(mLastThreshold.load(std::memory_order_relaxed));
    mWidget->SetRatio(mLastRatio.load(std::memory_order_relaxed));
    mWidget->SetCompressType(mLastType.load(std::memory_order_relaxed));
    mWidget->SetSoftKnee(mLastSoftKnee.load(std::memory_order_relaxed));
}
