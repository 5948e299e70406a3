#include "QtGUIComponents/Widgets/ListItems.h"

#include <QPainter>

void cAbstractListItem::CustomPaint(QPainter& painter, QRect& rect)
{
    painter.drawText(rect, Qt::AlignCenter, GetDescription());
}

void cAbstractListItem::DrawLineElided(QPainter& painter, const QRect& rect, int alignment, const QString& text)
{
    painter.drawText(rect, alignment, painter.fontMetrics().elidedText(text, Qt::ElideRight, rect.width()));
}

bool cAbstractListItem::MousePressed(int)
{
    return false;
}

void cTextListItem::SetText(const QString& text)
{
    if (text == mText)
        return;
    mText = text;
    emit DescriptionChanged();
}
