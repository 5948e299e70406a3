/*
 * Paints a bar by copying matching parts of an unlit and a lit pixmap, split at the level. A paint
 * reads whatever the setters stored last, and is started by UpdateRect, UpdateThisRect or Qt
 * itself.
 */
#include "QtGUIComponents/Widgets/BasicMeterWidget.h"

#include "Common/Qt/DebugTrace.h"

#include <QPainter>

cBasicMeterWidget::cBasicMeterWidget(QWidget* parent) : QWidget(parent)
{
    resize(3, 123);
    // An emit from another thread is queued to the widget's own thread, where update() has to run.
    connect(this, &cBasicMeterWidget::UpdateThisRect, this, &cBasicMeterWidget::UpdateRect);
}

int cBasicMeterWidget::GetMaxPixels() const
{
    return mAlignment == eHorizontalMeter ? width() : height();
}

void cBasicMeterWidget::SetLevelInPixels(int level)
{
    if (mAlignment != eVerticalMeter && mAlignment != eHorizontalMeter)
        QZ_ERROR("Unhandled Alignment: %d", int(mAlignment));
    if (mLevelPixels.load(std::memory_order_relaxed) == level)
        return;
    mLevelPixels.store(level, std::memory_order_relaxed);
}

void cBasicMeterWidget::MakeOpaque()
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void cBasicMeterWidget::SetPixmaps(const QPixmap& off, const QPixmap& on)
{
    mOffPixmap = off;
    mOnPixmap = on;
}

void cBasicMeterWidget::UpdateRect(QRect rect)
{
    update(rect);
}

void cBasicMeterWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    PaintBar(painter);
}

void cBasicMeterWidget::PaintBar(QPainter& painter)
{
    const int W = width();
    const int H = height();
    // True from construction, so a new bar shows its unlit pixmap until SetBackgroundOnly(false).
    if (IsBackgroundOnly()) {
        painter.drawPixmap(0, 0, mOffPixmap);
        return;
    }
    // Read once, so both parts split at the same pixel even if the delivery thread stores a new
    // level meanwhile.
    const int L = GetLevelInPixels();
    const int P = GetPeakInPixels();
    // Copies one part of a pixmap into the same place of the bar; empty parts are skipped.
    auto copy = [&painter](const QPixmap& pixmap, int x, int y, int w, int h) {
        if (w > 0 && h > 0)
            painter.drawPixmap(x, y, pixmap, x, y, w, h);
    };
    bool vertical = mAlignment == eVerticalMeter;
    bool upward = mUpward;
    bool peakLine = P != L;
    if (mAlignment != eVerticalMeter && mAlignment != eHorizontalMeter) {
        // An unknown alignment is still painted, as a vertical upward bar without a peak line.
        QZ_ERROR("Unhandled Alignment: %d", int(mAlignment));
        vertical = true;
        upward = true;
        peakLine = false;
    }
    if (vertical && upward) {
        // With H = 123, L = 40 and P = 60 the unlit part takes rows 0 to 82, the lit part rows 83
        // to 122, and the peak line is row 63.
        copy(mOffPixmap, 0, 0, W, H - L);
        copy(mOnPixmap, 0, H - L, W, L);
        if (peakLine)
            copy(mOnPixmap, 0, H - P, W, 1);
    } else if (vertical) {
        copy(mOnPixmap, 0, 0, W, H - L);
        copy(mOffPixmap, 0, H - L, W, L);
        if (peakLine)
            copy(mOnPixmap, 0, P, W, 1);
    } else if (upward) {
        copy(mOnPixmap, 0, 0, L, H);
        copy(mOffPixmap, L, 0, W - L, H);
        if (peakLine)
            copy(mOnPixmap, P, 0, 1, H);
    } else {
        copy(mOffPixmap, 0, 0, L, H);
        copy(mOnPixmap, L, 0, W - L, H);
        if (peakLine)
            copy(mOnPixmap, W - P, 0, 1, H);
    }
}
