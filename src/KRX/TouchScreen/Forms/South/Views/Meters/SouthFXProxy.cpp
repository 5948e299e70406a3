#include "KRX/TouchScreen/Forms/South/Views/Meters/SouthFXProxy.h"

#include "QtGUIComponents/qml/QQmlObjectListModel.h"

cSouthFXProxy::cSouthFXProxy(QObject* parent) : QSortFilterProxyModel(parent)
{
    // Rows come and go both by the source's inserts and removals and by a
    // strip's hidden flag changing; the count follows either.
    connect(this, &QAbstractItemModel::rowsInserted, this, &cSouthFXProxy::rowCountChanged);
    connect(this, &QAbstractItemModel::rowsRemoved, this, &cSouthFXProxy::rowCountChanged);
    connect(this, &QAbstractItemModel::modelReset, this, &cSouthFXProxy::rowCountChanged);
    connect(this, &QAbstractItemModel::layoutChanged, this, &cSouthFXProxy::rowCountChanged);
}

bool cSouthFXProxy::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    QAbstractItemModel* source = sourceModel();
    if (!source)
        return false;
    const QModelIndex index = source->index(sourceRow, 0, sourceParent);
    if (!index.isValid())
        return false;
    const int role = source->roleNames().key("hidden", -1);
    if (role < 0)
        return false;
    const QVariant hidden = source->data(index, role);
    return hidden.isValid() && !hidden.toBool();
}
