#pragma once
// The fader's picture drawn the plain way, every pixmap whole and stretched
// over its rectangle: what any faster painting of the fader must match pixel
// for pixel.
#include "QtGUIComponents/Widgets/DrawingUtility.h"
#include "QtGUIComponents/Widgets/FaderWidget.h"

#include <QPainter>
#include <QPainterPath>

inline void PaintFaderWhole(QPainter& painter, const cFaderWidget& fader)
{
    const cFaderImageData* data = fader.GetFaderImageData();
    if (!data)
        return;
    cDrawingUtility::SetHighQuality(painter);
    const QRect whole = fader.rect();
    const QRect knob = fader.GetFaderBounds();
    if (!data->GetScale().isNull())
        painter.drawPixmap(whole, data->GetScale());
    if (data->IsKnobCutOut()) {
        QPainterPath clip;
        clip.setFillRule(Qt::OddEvenFill);
        clip.addRect(whole);
        clip.addRect(knob);
        painter.setClipPath(clip);
    }
    if (!data->GetBackground().isNull())
        painter.drawPixmap(whole, data->GetBackground());
    painter.setClipping(false);
    if (!data->GetKnob().isNull() && fader.isEnabled())
        painter.drawPixmap(knob, data->GetKnob());
}
