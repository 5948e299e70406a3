/*
 * Turns levels and thresholds into a count of lit pixel rows and repaints just the rows that
 * changed. A reading enters through NewMeterValueLog, UpdateMeter maps it to mLitHeight with
 * mScale, and paintEvent later joins the inactive and active pictures at that height. The derived
 * classes supply the metered value, the columns to repaint and the style key. SetScale has to run
 * before UpdateMeter whenever the size changes, because the lit height depends on mScale.
 */
#include "KRX/KRXQtGUIComponents/FXThresholdMeterWidget.h"

#include "QtGUIComponents/Widgets/GraphicsFactory.h"

#include <QPainter>
#include <QPaintEvent>

#include <algorithm>
#include <cstdlib>

cFXThresholdMeterWidgetBase::cFXThresholdMeterWidgetBase(SWORD lowest, SWORD highest, QSize size,
                                                         QWidget* parent)
    : cMeterWidgetBase(parent), mLowest(lowest), mHighest(highest)
{
    setFixedSize(size);
    setStyleSheet("background-color: rgb(50, 250, 50);");
    // Qt does not clear the background with this attribute, so paintEvent has to cover the whole
    // widget itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    connect(this, &cFXThresholdMeterWidgetBase::UpdateThisRect, this, &cFXThresholdMeterWidgetBase::UpdateRect);
}

// Called from the derived constructors, since StyleKey, MeteredValue and LitColumns are pure
// virtual here and can't be reached while the base is being built.
void cFXThresholdMeterWidgetBase::FinishSetup()
{
    SetScale();
    UpdateMeter();
    mSetupDone = true;
}

void cFXThresholdMeterWidgetBase::SetScale()
{
    const int range = std::abs(int(mHighest) - int(mLowest));
    // Pixels per level unit; equal limits give 0 instead of a division by zero. With limits -6000
    // and 1300 and a height of 73, it is 73 / 7300 = 0.01.
    mScale = range == 0 ? 0.0f : float(height()) / float(range);
    GetPixmapsFromGraphicsFactory();
}

void cFXThresholdMeterWidgetBase::GetPixmapsFromGraphicsFactory()
{
    // The limits are put back on the threshold parameter's scale for the key, so a limit of 0 is
    // written as 4608.
    const QString key = QString("%1 Min:**%2** Max:**%3** ")
                            .arg(QLatin1String(StyleKey()))
                            .arg(int(mLowest) + kThresholdOffset)
                            .arg(int(mHighest) + kThresholdOffset);
    cGraphicsFactory* factory = cGraphicsFactory::Instance();
    mInactive = factory->GetThreeColourMeter(size(), key + "INACTIVE");
    mActive = factory->GetThreeColourMeter(size(), key + "ACTIVE");
    DecoratePixmap(mInactive);
    DecoratePixmap(mActive);
    CallUpdateRect(rect());
}

// Both directions repaint everything, because an unconnected meter shows the inactive picture over
// its full height whatever the lit height is.
void cFXThresholdMeterWidgetBase::SetConnected(bool connected)
{
    mNotConnected.store(!connected, std::memory_order_relaxed);
    CallUpdateRect(QRect(0, 0, width(), height()));
}

void cFXThresholdMeterWidgetBase::NewMeterValueLog(GAIN level, GAIN)
{
    mLevel.store(level, std::memory_order_relaxed);
    UpdateMeter();
}

void cFXThresholdMeterWidgetBase::UpdateMeter()
{
    const int v = MeteredValue();
    const int h = height();
    int lit = 0;
    // Levels at or beyond the limits are settled before the scale is used. With limits -6000 and
    // 1300 and scale 0.01, a level of -2350 gives 3650 * 0.01, cut to 36 lit rows.
    if (v <= mLowest)
        lit = 0;
    else if (v >= mHighest)
        lit = h;
    else
        lit = std::clamp(int(float(v - mLowest) * mScale), 0, h);
    // The exchange stores the new height and fetches the old one in one step. Going from 36 to 50
    // lit rows at height 73 repaints 14 rows from row 23.
    const int old = mLitHeight.exchange(lit, std::memory_order_relaxed);
    if (old == lit)
        return;
    const int lo = std::min(old, lit);
    const int hi = std::max(old, lit);
    CallUpdateRect(LitColumns(h - hi, hi - lo));
}

void cFXThresholdMeterWidgetBase::CallUpdateRect(QRect rect)
{
    // A hidden widget needs no request, as Qt paints it in full when it is shown.
    if (isVisible() && updatesEnabled() && !rect.isEmpty())
        emit UpdateThisRect(rect);
}

void cFXThresholdMeterWidgetBase::UpdateRect(QRect DirtyRect)
{
    update(DirtyRect);
}

void cFXThresholdMeterWidgetBase::resizeEvent(QResizeEvent* event)
{
    cMeterWidgetBase::resizeEvent(event);
    SetScale();
    UpdateMeter();
}

void cFXThresholdMeterWidgetBase::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const int h = height();
    const int w = width();
    if (IsNotConnected()) {
        painter.drawPixmap(0, 0, mInactive);
        return;
    }
    const int lit = GetLitHeight();
    // Source and target rectangles are equal, so the active picture is uncovered from below, not
    // shifted. With 36 of 73 rows lit, rows 0 to 36 are inactive and 37 to 72 active.
    painter.drawPixmap(QRect(0, 0, w, h - lit), mInactive, QRect(0, 0, w, h - lit));
    painter.drawPixmap(QRect(0, h - lit, w, lit), mActive, QRect(0, h - lit, w, lit));
}

// ------------------------------------------------------------ threshold meter

cFXThresholdMeterWidget::cFXThresholdMeterWidget(SWORD lowest, SWORD highest, QWidget* parent)
    : cFXThresholdMeterWidgetBase(lowest, highest, QSize(15, 73), parent)
{
    FinishSetup();
}

// The marker row is derived from mScale, so the geometry comes after the scale and before the
// repaint that fetching the pictures requests.
void cFXThresholdMeterWidget::SetScale()
{
    const int range = std::abs(int(mHighest) - int(mLowest));
    mScale = range == 0 ? 0.0f : float(height()) / float(range);
    SetMarkerGeometry();
    GetPixmapsFromGraphicsFactory();
}

void cFXThresholdMeterWidget::SetMarkerGeometry()
{
    const int w = width();
    // Counted down from the top, where the highest level is row 0. At width 15 the marker ends are
    // columns 5 and 9.
    mThresholdRow = int(float(int(mHighest) - mThreshold.load(std::memory_order_relaxed)) * mScale);
    mMarkerLeftEnd = w < 4 ? 0 : w / 2 - 2;
    mMarkerRightStart = std::min(w, w / 2 + 2);
}

void cFXThresholdMeterWidget::SetThreshold(SWORD threshold)
{
    // Brought to the level scale before it is compared and stored: a parameter of 4608 becomes
    // level 0.
    const SWORD t = SWORD(threshold - kThresholdOffset);
    if (t == mThreshold.load(std::memory_order_relaxed))
        return;
    mThreshold.store(t, std::memory_order_relaxed);
    const int oldRow = mThresholdRow;
    mThresholdRow = int(float(int(mHighest) - int(t)) * mScale);
    // The arrowheads reach four rows above and below their tip, so the strip covers the old and
    // the new marker. A move from row 20 to 30 repaints rows 16 to 34.
    const int top = std::min(oldRow, mThresholdRow) - 4;
    const int bottom = std::max(oldRow, mThresholdRow) + 4;
    CallUpdateRect(QRect(0, top, width(), bottom - top + 1));
}

QRect cFXThresholdMeterWidget::LitColumns(int top, int height) const
{
    // The frame takes three columns on each side; below seven columns nothing is left, and
    // CallUpdateRect drops the empty rectangle.
    const int w = width();
    if (w < 7)
        return QRect();
    return QRect(3, top, w - 6, height);
}

void cFXThresholdMeterWidget::AddBorder(QPixmap& pixmap) const
{
    if (pixmap.isNull())
        return;
    const int w = width();
    const int h = height();
    QPainter painter(&pixmap);
    painter.setPen(QColor(153, 153, 153));
    // drawRect's outline covers one pixel more than the given width and height, hence the sizes
    // reduced by 1, 3 and 5 for the nested frames.
    painter.drawRect(0, 0, w - 1, h - 1);
    painter.setPen(Qt::white);
    painter.drawRect(1, 1, w - 3, h - 3);
    painter.setPen(Qt::black);
    painter.drawRect(2, 2, w - 5, h - 5);
}

void cFXThresholdMeterWidget::paintEvent(QPaintEvent* event)
{
    cFXThresholdMeterWidgetBase::paintEvent(event);
    QPainter painter(this);
    const int L = mMarkerLeftEnd;
    const int R = mMarkerRightStart;
    const int T = mThresholdRow;
    // Spans whose end lies before their start are dropped, which happens on narrow widgets and
    // near the tips.
    auto row = [&painter](int y, int x0, int x1) {
        if (x1 >= x0)
            painter.drawLine(x0, y, x1, y);
    };
    // The outline of the two arrowheads, tips towards the middle.
    painter.setPen(Qt::black);
    row(T, L - 1, L);
    row(T, R, R + 1);
    // Each row away from the tip moves the outline one column outwards. With ends 5 and 9, the tip
    // row is black in columns 4 to 5 and 9 to 10, and the rows three away in 1 to 2 and 12 to 13.
    for (int d = 1; d <= 3; ++d)
        for (int y : {T - d, T + d}) {
            row(y, L - 1 - d, L - d);
            row(y, R + d, R + 1 + d);
        }
    for (int y : {T - 4, T + 4}) {
        row(y, 0, L - 4);
        row(y, R + 4, L + R);
    }
    // Their white filling.
    painter.setPen(Qt::white);
    for (int d = 0; d <= 3; ++d)
        for (int y : {T - d, T + d}) {
            row(y, 0, L - 2 - d);
            row(y, R + 2 + d, L + R);
        }
}

// ------------------------------------------------------------ focused meter

cFXThresholdFocusedMeterWidget::cFXThresholdFocusedMeterWidget(SWORD lowest, SWORD highest, QWidget* parent)
    : cFXThresholdMeterWidgetBase(lowest, highest, QSize(4, 34), parent)
{
    FinishSetup();
}

void cFXThresholdFocusedMeterWidget::SetThreshold(SWORD threshold)
{
    if (threshold == mThreshold.load(std::memory_order_relaxed))
        return;
    // The threshold is part of MeteredValue here, so a new one moves the lit part even when the
    // level stands still.
    mThreshold.store(threshold, std::memory_order_relaxed);
    UpdateMeter();
}
