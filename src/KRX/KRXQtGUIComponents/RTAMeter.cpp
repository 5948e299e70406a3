/*
 * Turns a stored level into a bar whose top edge moves while its sides and bottom stay put.
 */
#include "KRX/KRXQtGUIComponents/RTAMeter.h"

#include <QPainter>

#include <algorithm>

void cRTAMeter::SetHOffset(double x, const UWORD& height)
{
    mRect = QRectF(x - 2, mRect.top(), 4, height - kBottomMargin - mRect.top());
}

bool cRTAMeter::SetValue(SWORD value)
{
    if (value == GetValue())
        return false;
    mValue.store(value, std::memory_order_relaxed);
    SetDirty();
    return true;
}

void cRTAMeter::Paint(QPainter& painter, const float& scale, const UWORD& height)
{
    if (!IsDirty())
        return;
    painter.fillRect(mRect.adjusted(-1, -1, 1, 1), Qt::transparent);
    const float lowest = float(height - kBottomMargin);
    // With height 200 and scale 0.02, a value of -4608 gives 200 - 5120 * 0.02 = 97.6; kFloor
    // gives 200, which is clamped to 184.
    float top = float(height) - float(GetValue() - kFloor) * scale;
    top = std::max(0.0f, std::min(top, lowest));
    mRect.setTop(top);
    painter.fillRect(mRect, QColor(255, 7, 65));
    mDirty.store(false, std::memory_order_relaxed);
}
