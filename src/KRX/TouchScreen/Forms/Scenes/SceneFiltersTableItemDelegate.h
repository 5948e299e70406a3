#pragma once
// Paints a recall filter cell as a filter button with the word for its
// state ("Block" or "Allow" on the recall filter forms), in the disabled
// colour while the table is locked. A remote controller cell's status text
// replaces the word when it has one.
#include "KRX/TouchScreen/Forms/Scenes/AbstractSceneTableItemDelegate.h"

#include <QPixmap>

class cSceneFiltersTableItemDelegate : public cAbstractSceneTableItemDelegate
{
    Q_OBJECT
public:
    cSceneFiltersTableItemDelegate(const QString& onText, const QString& offText, QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    // The word a cell with this value shows; empty when it paints nothing.
    QString TextFor(const QModelIndex& index) const;
    const QString& GetOnText() const { return mOnText; }
    const QString& GetOffText() const { return mOffText; }

private:
    QString mOnText;
    QString mOffText;
    QPixmap mOffPixmap;
    QPixmap mOnPixmap;
};
