#include "QtGUIComponents/Widgets/ListItems.h"

#include <QPainter>

void cAbstractListItem::CustomPaint(QPainter& painter, QRect& rect)
{
    painter.drawText(rect, Qt::AlignCenter, GetDescription());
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
