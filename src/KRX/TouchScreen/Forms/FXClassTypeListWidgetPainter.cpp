#include "KRX/TouchScreen/Forms/FXClassTypeListWidgetPainter.h"

#include <QPainter>

void cFXClassTypeListWidgetPainter::CustomPaint(QPainter& painter, QRect& rect)
{
    // The list box has set the pen and font of the row's state.
    painter.drawText(rect, Qt::AlignHCenter | Qt::AlignVCenter, mType.mName);
}
