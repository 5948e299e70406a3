#include "QtGUIComponents/Widgets/ListItems.h"

#include <QPainter>

void cAbstractListItem::CustomPaint(QPainter& painter, QRect& rect)
{
    painter.drawText(rect, Qt::AlignCenter, GetDescription());
}

void cAbstractListItem::DrawLineElided(QPainter& painter, const QRect& rect, int alignment, const QString& text)
{
    // Qt takes U+009C for the end of a "length variant" and would draw only
    // the text before it; here it is a control character of a logged text
    // (its bytes read as Latin-1), drawn as nothing.
    static const QChar kVariantSeparator(ushort(0x9c));
    const QString line = text.contains(kVariantSeparator) ? QString(text).remove(kVariantSeparator) : text;
    painter.drawText(rect, alignment, painter.fontMetrics().elidedText(line, Qt::ElideRight, rect.width()));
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
