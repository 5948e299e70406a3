#include "QtGUIComponents/qml/QQmlObjectListModel.h"

#include "Common/Qt/DebugTrace.h"

QQmlObjectListModelBase::QQmlObjectListModelBase(QObject* parent, const QMetaObject& itemType,
                                                 const QByteArray& displayRole, const QByteArray& uidRole)
    : QAbstractListModel(parent), mObjectRole(Qt::UserRole), mDisplayRoleProperty(-1)
{
    Q_UNUSED(uidRole);
    mRoles.insert(mObjectRole, kObjectRole);
    for (int i = 0; i < itemType.propertyCount(); ++i) {
        const QByteArray name = itemType.property(i).name();
        if (name == "objectName")
            continue;
        mRoles.insert(Qt::UserRole + 1 + i, name);
        if (name == displayRole)
            mDisplayRoleProperty = i;
    }
}

int QQmlObjectListModelBase::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : mItems.count();
}

QVariant QQmlObjectListModelBase::data(const QModelIndex& index, int role) const
{
    QObject* item = ObjectAt(index.row());
    if (!item || !index.isValid())
        return QVariant();
    if (role == mObjectRole)
        return QVariant::fromValue(item);
    if (role == Qt::DisplayRole && mDisplayRoleProperty >= 0)
        return item->metaObject()->property(mDisplayRoleProperty).read(item);
    const auto name = mRoles.constFind(role);
    if (name == mRoles.constEnd())
        return QVariant();
    return item->property(name.value().constData());
}

QObject* QQmlObjectListModelBase::get(int row) const { return ObjectAt(row); }

void QQmlObjectListModelBase::InsertObject(int row, QObject* item)
{
    if (!item) {
        QZ_ERROR("A null item cannot be added to a list model");
        return;
    }
    row = qBound(0, row, mItems.count());
    if (!item->parent())
        item->setParent(this);
    beginInsertRows(QModelIndex(), row, row);
    mItems.insert(row, item);
    endInsertRows();
    emit countChanged();
}

void QQmlObjectListModelBase::remove(int row)
{
    if (row < 0 || row >= mItems.count())
        return;
    beginRemoveRows(QModelIndex(), row, row);
    QObject* item = mItems.takeAt(row);
    endRemoveRows();
    if (item->parent() == this)
        item->deleteLater();
    emit countChanged();
}

void QQmlObjectListModelBase::clear()
{
    while (!mItems.isEmpty())
        remove(mItems.count() - 1);
}
