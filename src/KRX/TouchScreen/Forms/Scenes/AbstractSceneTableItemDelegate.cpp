/*
 * Turns a mouse release on a cell into a write of the opposite boolean through the model, so the
 * delegate keeps no state of its own. It also holds back tool tip events and gives derived classes
 * a fixed cell size, a scaled picture size and a way to centre a picture.
 */
#include "KRX/TouchScreen/Forms/Scenes/AbstractSceneTableItemDelegate.h"

#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"

#include <QAbstractItemModel>
#include <QEvent>
#include <QPainter>

#include <cmath>

cAbstractSceneTableItemDelegate::cAbstractSceneTableItemDelegate(QObject* parent) : cAbstractTableItemDelegate(parent)
{
}

QSize cAbstractSceneTableItemDelegate::sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const
{
    return QSize(110, 30);
}

QSize cAbstractSceneTableItemDelegate::ItemSizeHint() const
{
    const double scale = cScreenScaling::GetScalingFactor();
    // At a scaling factor of 1.25 this gives 125 x 38, as 37.5 rounds away from zero.
    return QSize(int(std::lround(100 * scale)), int(std::lround(30 * scale)));
}

bool cAbstractSceneTableItemDelegate::editorEvent(QEvent* event, QAbstractItemModel* model,
                                                   const QStyleOptionViewItem&, const QModelIndex& index)
{
    // A press alone changes nothing: the cell toggles once, when the touch leaves it.
    if (!event || event->type() != QEvent::MouseButtonRelease)
        return false;
    // An index without a model gives an empty QVariant, which reads as false, so the value written
    // is then true.
    const QVariant value = index.model() ? index.data(Qt::DisplayRole) : QVariant();
    if (model)
        model->setData(index, !value.toBool(), Qt::EditRole);
    return true;
}

bool cAbstractSceneTableItemDelegate::event(QEvent* event)
{
    if (event && event->type() == QEvent::ToolTip)
        return false;
    return cAbstractTableItemDelegate::event(event);
}

void cAbstractSceneTableItemDelegate::DrawCentred(QPainter& painter, const QRect& cell, const QPixmap& picture)
{
    // QRect's right() is left() + width() - 1, hence the + 1. A picture 100 wide in a cell 110
    // wide starts 5 pixels in.
    const int width = cell.right() - cell.left() + 1;
    const int height = cell.bottom() - cell.top() + 1;
    painter.drawPixmap(cell.left() + (width - picture.width()) / 2, cell.top() + (height - picture.height()) / 2,
                       picture);
}
