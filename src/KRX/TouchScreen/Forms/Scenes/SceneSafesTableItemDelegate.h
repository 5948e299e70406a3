#pragma once
// Paints a scene safes cell as a latching "Safe" button: the set or clear
// picture at its own size, centred in the cell, nothing where the cell does
// not exist. A remote controller cell carries its slot's status text in role
// 9, which replaces "Safe" when it is not empty.
#include "KRX/TouchScreen/Forms/Scenes/AbstractSceneTableItemDelegate.h"

#include <QPixmap>

class cSceneSafesTableItemDelegate : public cAbstractSceneTableItemDelegate
{
    Q_OBJECT
public:
    // The role a cell may carry its own label in.
    static constexpr int kLabelRole = 9;

    explicit cSceneSafesTableItemDelegate(QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    const QPixmap& GetOffPixmap() const { return mOffPixmap; }
    const QPixmap& GetOnPixmap() const { return mOnPixmap; }

private:
    QPixmap mOffPixmap;
    QPixmap mOnPixmap;
};
