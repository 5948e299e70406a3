/*
 * Filters out the rows whose "hidden" role is set and keeps a named group's row count current for
 * bound views. The proxy turns row insertions and removals into one count signal, which a group
 * wrapped round it passes on as its own.
 */
#include "KRX/TouchScreen/Forms/Routing/RoutingGroup.h"

cRoutingModelProxy::cRoutingModelProxy(QObject* parent) : QSortFilterProxyModel(parent)
{
    connect(this, &QAbstractItemModel::rowsInserted, this, &cRoutingModelProxy::rowCountChanged);
    connect(this, &QAbstractItemModel::rowsRemoved, this, &cRoutingModelProxy::rowCountChanged);
    // A send whose FX return becomes hidden or shown changes what is accepted.
    setDynamicSortFilter(true);
}

bool cRoutingModelProxy::filterAcceptsRow(int row, const QModelIndex& parent) const
{
    QAbstractItemModel* source = sourceModel();
    if (!source)
        return false;
    const QModelIndex index = source->index(row, 0, parent);
    if (!index.isValid())
        return false;
    // The role is looked up by name, so any source model works that names one "hidden"; without
    // that role no row passes.
    const int role = source->roleNames().key("hidden", -1);
    if (role < 0)
        return false;
    // A row with no value for the role is dropped like a hidden one.
    const QVariant hidden = source->data(index, role);
    return hidden.isValid() && !hidden.toBool();
}

cRoutingGroup::cRoutingGroup(QString name, QAbstractItemModel* model, QObject* parent)
    : QObject(parent), mName(std::move(name)), mModel(model)
{
    if (!model)
        return;
    connect(model, &QAbstractItemModel::rowsInserted, this, &cRoutingGroup::numberChanged);
    connect(model, &QAbstractItemModel::rowsRemoved, this, &cRoutingGroup::numberChanged);
    if (auto* proxy = qobject_cast<cRoutingModelProxy*>(model))
        connect(proxy, &cRoutingModelProxy::rowCountChanged, this, &cRoutingGroup::numberChanged);
}
