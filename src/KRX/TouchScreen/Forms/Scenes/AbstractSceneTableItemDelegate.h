#pragma once
// The base of the scene tables' cell delegates: every cell has the same fixed
// size, a touch released on a cell toggles the cell's boolean value, and no
// cell shows a tool tip. Painting is the derived delegate's.
#include "QtGUIComponents/Widgets/TableView.h"

#include <QPixmap>
#include <QSize>

class cAbstractSceneTableItemDelegate : public cAbstractTableItemDelegate
{
    Q_OBJECT
public:
    explicit cAbstractSceneTableItemDelegate(QObject* parent = nullptr);

    // Always 110 x 30, whatever the screen's scaling.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    // 100 x 30 scaled to the screen, each side rounded: the size of the cell pictures.
    QSize ItemSizeHint() const;

    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;
    bool event(QEvent* event) override;

protected:
    // A cell picture at its own size, centred in the cell (edges counted inclusively).
    static void DrawCentred(QPainter& painter, const QRect& cell, const QPixmap& picture);
};
