/*
 * Draws a scrolling level history with two nested widgets: the outer one paints the bordered
 * background and turns levels into y coordinates, and the inner one keeps those coordinates in a
 * ring and paints them. The inner widget lays down the unlit picture, then the lit picture clipped
 * to the area between the top edge and the curve. Init must come first, since it sets the range,
 * the ring size and the geometry that every conversion relies on. Points are stored already
 * converted to pixels, so the scale has to be in place before levels are added.
 */
#include "QtGUIComponents/Widgets/HistogramWidget.h"

#include "QtGUIComponents/Widgets/DrawingUtility.h"
#include "QtGUIComponents/Widgets/GraphicsFactory.h"
#include "QtGUIComponents/Widgets/WidgetRepaint.h"

#include <QPainter>
#include <QPainterPath>

#include <cstdlib>

cInnerHistogramWidget::cInnerHistogramWidget(QWidget* parent) : cBasicMeterWidget(parent)
{
    resize(228, 43);
}

void cInnerHistogramWidget::SetCacheSize(UWORD capacity)
{
    // A new ring replaces the old one, so points held so far are dropped, and the step must be
    // worked out again for the new capacity.
    mPoints = circular_buffer<double>(capacity);
    SetXAdjuster();
}

void cInnerHistogramWidget::SetXAdjuster()
{
    // A ring without capacity leaves the previous step standing and avoids a division by zero.
    if (mPoints.Capacity() != 0)
        mXStep = double(width()) / double(mPoints.Capacity());
}

void cInnerHistogramWidget::Update()
{
    cDrawingUtility::Update(this);
    // The history moves with every level a unit sends while its page is
    // shown, and changes whole when the page's channel or the compressor's
    // In changes: each shows at once, not when something else repaints it.
    RequestWidgetRepaint(this);
}

void cInnerHistogramWidget::resizeEvent(QResizeEvent*)
{
    SetXAdjuster();
}

void cInnerHistogramWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    cDrawingUtility::SetHighQuality(painter);
    painter.drawPixmap(0, 0, mOffPixmap);
    if (IsBackgroundOnly())
        return;
    const double W = width();
    QPainterPath outline(QPointF(0, 0));
    outline.lineTo(W, 0);
    unsigned used = 0;
    // A step of zero would never walk back to the left edge.
    const double step = mXStep > 0 ? mXStep : qMax(W, 1.0);
    // Walks from the newest point at the right edge to the left. A width of 200 and a capacity of
    // 100 give a step of 2. Where the ring has no more points y is 0, which lights nothing.
    for (double x = W; x >= 0; x -= step) {
        const double y = used < mPoints.Size() ? mPoints.FromNewest(used) : 0.0;
        ++used;
        outline.lineTo(x, y);
    }
    outline.lineTo(0, 0);
    outline.closeSubpath();
    painter.setClipPath(outline);
    painter.drawPixmap(0, 0, mOnPixmap);
}

cHistogramWidget::cHistogramWidget(QWidget* parent) : cMeterWidgetBase(parent), mInner(new cInnerHistogramWidget(this))
{
    resize(100, 30);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    connect(this, &cHistogramWidget::RequestPixmapUpdate, this, &cHistogramWidget::UpdatePixmaps);
}

cHistogramWidget::~cHistogramWidget()
{
    SignalDeletion();
}

void cHistogramWidget::PlaceInner()
{
    // The geometry is set first because the bar length is read from the inner height. Qt holds
    // back resize events for hidden widgets, so the step is updated by hand.
    mInner->setGeometry(mBorder, mBorder, width() - 2 * mBorder, height() - 2 * mBorder);
    mInner->SetXAdjuster();
    mBarLength = mInner->height();
    // An empty range gives a scale of 0, not a division by zero.
    const int range = std::abs(int(mMaximum) - int(mMinimum));
    mPixelsPerUnit = range ? mBarLength / range : 0.0;
}

void cHistogramWidget::Init(GAIN minimum, GAIN maximum, UWORD historyLength)
{
    mMinimum = minimum;
    mMaximum = maximum;
    mInner->SetCacheSize(historyLength);
    mSetupDone = true;
    mInner->MakeOpaque();
    PlaceInner();
    UpdatePixmaps();
}

// Lower levels light more, from the top down. With a range of -40 to 0 and a height of 80, one
// unit is 2 pixels: level -10 gives h = 60 and returns 20, while -40 or less returns 80.
double cHistogramWidget::PointOfLevel(GAIN level) const
{
    double h;
    if (level <= mMinimum)
        h = 0;
    else if (level >= mMaximum)
        h = mBarLength;
    else
        h = qBound(0.0, (int(level) - int(mMinimum)) * mPixelsPerUnit, mBarLength);
    return mBarLength - h;
}

// Replaces the whole history; the last index becomes the newest point. A null history just empties
// the display.
void cHistogramWidget::SetHistory(const circular_buffer<short>* history)
{
    mInner->ClearPoints();
    for (unsigned i = 0; history && i < history->Size(); ++i)
        mInner->AddPoint(PointOfLevel(history->At(i)));
    mInner->Update();
}

void cHistogramWidget::NewMeterValueLog(GAIN level, GAIN)
{
    mInner->AddPoint(PointOfLevel(level));
    mInner->Update();
}

void cHistogramWidget::CacheUpdated(GAIN value)
{
    NewMeterValueLog(value, MINUS_INFINITY);
}

void cHistogramWidget::EnabledChanged(bool enabled)
{
    SetDisplayStateToggle(enabled);
}

void cHistogramWidget::SetDisplayStateToggle(bool toggle)
{
    mDisplayStateToggle = toggle;
    emit RequestPixmapUpdate();
}

void cHistogramWidget::SetConnected(bool connected)
{
    mInner->SetBackgroundOnly(!connected);
    mInner->Update();
}

void cHistogramWidget::IgnoreMeterSuppression(bool ignore)
{
    mInner->IgnoreMeterSuppression(ignore);
}

void cHistogramWidget::UpdatePixmaps()
{
    cGraphicsFactory* factory = cGraphicsFactory::Instance();
    QString key = mDisplayStateToggle ? "HISTOGRAM" : "GREY_HISTOGRAM";
    mBackground = factory->GetMeterBorderedBackground(size(), key);
    // The range is part of the style name, so a different range asks the factory for a different
    // picture.
    key += QString(": Min:**%1** Max:**%2** ").arg(mMinimum).arg(mMaximum);
    const QPixmap on = factory->GetScaledMeter(mInner->size(), key + "ACTIVE_NUMERICAL_SCALE");
    const QPixmap off = factory->GetScaledMeter(mInner->size(), key + "INACTIVE_NUMERICAL_SCALE");
    mInner->SetPixmaps(off, on);
    mInner->Update();
    cDrawingUtility::Update(this);
    RequestWidgetRepaint(this);
}

void cHistogramWidget::SetScale()
{
    PlaceInner();
    UpdatePixmaps();
}

void cHistogramWidget::paintEvent(QPaintEvent*)
{
    if (!mSetupDone)
        return;
    QPainter painter(this);
    painter.drawPixmap(0, 0, mBackground);
}

void cHistogramWidget::resizeEvent(QResizeEvent*)
{
    // Before Init there is no range to scale by; Init places the inner widget itself.
    if (mSetupDone)
        SetScale();
}
