#pragma once
// Emptying a list model of owned items: QML sees the list empty before the
// items go, so no delegate is left on a deleted item.
#include "QtGUIComponents/qml/QQmlObjectListModel.h"

#include <QList>

template <class T> void ClearAndDeleteSurfaceQmlItems(QQmlObjectListModel<T>* model)
{
    QList<T*> items;
    for (int i = 0; i < model->count(); ++i) {
        T* item = model->at(i);
        // Deleted here and now, not later by the model.
        if (item->parent() == model)
            item->setParent(nullptr);
        items.append(item);
    }
    model->clear();
    qDeleteAll(items);
}
