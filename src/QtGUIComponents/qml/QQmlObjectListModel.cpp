/*
 * Presents a list of QObjects as model rows by reading and writing their properties through the
 * meta-object system. The constructor builds the role tables once, and data(), setData() and the
 * change handler all look roles up in them. Rows enter through AttachItem and leave through
 * DetachItem, which keep ownership, notifier connections and the uid index in step with the list.
 * A followed notifier comes back to onItemPropertyChanged, which turns sender and signal into a
 * row and a role for dataChanged.
 */
#include "QtGUIComponents/qml/QQmlObjectListModel.h"

#include "Common/Qt/DebugTrace.h"

#include <QDebug>
#include <QSet>

namespace QQmlObjectListModelLocal {
// Names QML gives a meaning of its own inside a delegate.
const QSet<QByteArray>& ReservedRoleNames()
{
    static const QSet<QByteArray> sNames{"id", "index", "class", "model", "modelData"};
    return sNames;
}
} // namespace QQmlObjectListModelLocal

cQmlObjectListModelCore::cQmlObjectListModelCore(QObject* parent, const QMetaObject& itemType,
                                                 const QByteArray& displayRole, const QByteArray& uidRole)
    : QQmlObjectListModelBase(parent), mCount(0), mUidRoleName(uidRole), mDisplayRoleName(displayRole),
      mItemMetaObject(&itemType)
{
    // The slot is declared on the base, the nearest class with a meta-object, so its index is
    // already found during construction; the call itself still reaches the override, because the
    // slot is virtual.
    const int handlerIndex = metaObject()->indexOfMethod("onItemPropertyChanged()");
    mHandler = metaObject()->method(handlerIndex);
    if (!mDisplayRoleName.isEmpty())
        mRoles.insert(Qt::DisplayRole, "display");
    mRoles.insert(kObjectRole, "qtObject");
    const QByteArray className = QByteArray("QQmlObjectListModel<") + mItemMetaObject->className() + ">";
    for (int j = 0; j < mItemMetaObject->propertyCount(); ++j) {
        const QMetaProperty property = mItemMetaObject->property(j);
        const QByteArray name = property.name();
        if (QQmlObjectListModelLocal::ReservedRoleNames().contains(name)) {
            qWarning() << "Can't have" << name << "as a role name in" << className;
            continue;
        }
        // Numbered by property index, so a reserved name leaves a gap: if property 3 is skipped,
        // role 260 stays unused and property 4 is still 261.
        const int role = kFirstPropertyRole + j;
        mRoles.insert(role, name);
        if (property.hasNotifySignal())
            mSignalIndexToRole.insert(property.notifySignalIndex(), role);
    }
    // The uid index must follow renames even when no view listens.
    mFollowingItems = !mUidRoleName.isEmpty();
}

int cQmlObjectListModelCore::rowCount(const QModelIndex&) const { return mItems.count(); }

QVariant cQmlObjectListModelCore::data(const QModelIndex& index, int role) const
{
    // A row outside the list, such as the -1 of an invalid index, gives null here and an invalid
    // QVariant below.
    QObject* item = get(index.row());
    if (!item)
        return QVariant();
    if (role == kObjectRole)
        return QVariant::fromValue(item);
    // The display role maps to the chosen property's name, not to the "display" text in mRoles; an
    // unknown role yields an empty name and so no value.
    const QByteArray name = role == Qt::DisplayRole ? mDisplayRoleName : mRoles.value(role);
    return name.isEmpty() ? QVariant() : item->property(name.constData());
}

bool cQmlObjectListModelCore::setData(const QModelIndex& index, const QVariant& value, int role)
{
    QObject* item = get(index.row());
    if (!item || role == kObjectRole)
        return false;
    const QByteArray name = role == Qt::DisplayRole ? mDisplayRoleName : mRoles.value(role);
    // No dataChanged is emitted here: a followed property's own notifier reports the change
    // through onItemPropertyChanged.
    return !name.isEmpty() && item->setProperty(name.constData(), value);
}

int cQmlObjectListModelCore::indexOf(QObject* item) const
{
    QObject* typed = AsItem(item);
    return typed ? mItems.indexOf(typed) : -1;
}

int cQmlObjectListModelCore::roleForName(const QByteArray& name) const
{
    for (auto it = mRoles.constBegin(); it != mRoles.constEnd(); ++it)
        if (it.value() == name)
            return it.key();
    return -1;
}

void cQmlObjectListModelCore::insert(int idx, QObject* item)
{
    QObject* typed = AsItem(item);
    if (!typed)
        return;
    // An index equal to the count is valid and appends: with 3 rows, 0..3 are accepted.
    if (idx < 0 || idx > mItems.count()) {
        QZ_ERROR("List model insert at %d outside 0..%d refused", idx, int(mItems.count()));
        return;
    }
    // A second row of the same item would be detached, and maybe deleted,
    // with the first while the other row still lists it.
    if (mHeld.contains(typed)) {
        QZ_ERROR("List model already holds this item: refused");
        return;
    }
    beginInsertRows(QModelIndex(), idx, idx);
    mItems.insert(idx, typed);
    mHeld.insert(typed);
    // Attached before endInsertRows, so views that react to the new row find the item already
    // parented and indexed by uid.
    AttachItem(typed);
    endInsertRows();
    UpdateCounter();
}

void cQmlObjectListModelCore::append(const QList<QObject*>& items)
{
    QList<QObject*> adding;
    for (QObject* item : items) {
        QObject* typed = AsItem(item);
        if (!typed)
            continue;
        // The second test catches repeats within the batch, which mHeld does not know yet: A, A, B
        // adds A and B.
        if (mHeld.contains(typed) || adding.contains(typed)) {
            QZ_ERROR("List model already holds this item: refused");
            continue;
        }
        adding.append(typed);
    }
    // The filtering comes first because beginInsertRows needs the exact range: 3 rows plus 2
    // accepted items announce 3..4, and an empty batch has no valid range.
    if (adding.isEmpty())
        return;
    const int first = mItems.count();
    beginInsertRows(QModelIndex(), first, first + adding.count() - 1);
    for (QObject* item : qAsConst(adding)) {
        mItems.append(item);
        mHeld.insert(item);
        AttachItem(item);
    }
    endInsertRows();
    UpdateCounter();
}

void cQmlObjectListModelCore::move(int idx, int pos)
{
    if (idx < 0 || idx >= mItems.count() || pos < 0 || pos > mItems.count()) {
        QZ_ERROR("List model move of row %d to %d outside 0..%d refused", idx, pos, int(mItems.count()));
        return;
    }
    // pos names the row before which the item lands, counted before the move, so both values mean
    // "stay"; beginMoveRows refuses such a move.
    if (pos == idx || pos == idx + 1)
        return;
    beginMoveRows(QModelIndex(), idx, idx, QModelIndex(), pos);
    // QList::move wants the final index instead. Moving row 1 to 4 in A B C D E ends at index 3,
    // giving A C D B E; moving row 3 to 1 needs no correction.
    mItems.move(idx, idx < pos ? pos - 1 : pos);
    endMoveRows();
}

void cQmlObjectListModelCore::remove(int idx)
{
    // Silent, because removing by pointer passes -1 for an item the model does not hold.
    if (idx < 0 || idx >= mItems.count())
        return;
    beginRemoveRows(QModelIndex(), idx, idx);
    QObject* item = mItems.takeAt(idx);
    mHeld.remove(item);
    DetachItem(item);
    endRemoveRows();
    UpdateCounter();
}

void cQmlObjectListModelCore::clear()
{
    if (mItems.isEmpty())
        return;
    beginRemoveRows(QModelIndex(), 0, mItems.count() - 1);
    for (QObject* item : qAsConst(mItems))
        DetachItem(item);
    mItems.clear();
    mHeld.clear();
    endRemoveRows();
    UpdateCounter();
}

// Takes ownership of a parentless item, follows its notifiers if the model already does so, and
// files it by uid. An item with an empty uid gets no entry, so get(uid) cannot find it.
void cQmlObjectListModelCore::AttachItem(QObject* item)
{
    if (!item->parent())
        item->setParent(this);
    if (mFollowingItems)
        FollowNotifiers(item);
    if (!mUidRoleName.isEmpty()) {
        mIndexByUid.remove(mIndexByUid.key(item));
        const QString uid = item->property(mUidRoleName.constData()).toString();
        if (!uid.isEmpty())
            mIndexByUid.insert(uid, item);
    }
}

void cQmlObjectListModelCore::FollowNotifiers(QObject* item)
{
    // By index: the handler takes no arguments, so any notifier fits it, and
    // connecting by QMetaMethod would build and compare both signatures for
    // every property of every row.
    const int handler = mHandler.methodIndex();
    // The keys are method indexes, the numbering senderSignalIndex() returns later; the unique
    // connection keeps a repeated call from reporting a change twice.
    for (auto it = mSignalIndexToRole.constBegin(); it != mSignalIndexToRole.constEnd(); ++it)
        QMetaObject::connect(item, it.key(), this, handler, Qt::UniqueConnection);
}

void cQmlObjectListModelCore::connectNotify(const QMetaMethod& signal)
{
    QQmlObjectListModelBase::connectNotify(signal);
    // Called on the thread that connects: the model's views and handlers live
    // on the model's own thread, like its rows.
    if (mFollowingItems || signal != QMetaMethod::fromSignal(&QAbstractItemModel::dataChanged))
        return;
    // Catches up on rows added before the first listener; AttachItem connects the later ones.
    mFollowingItems = true;
    for (QObject* item : qAsConst(mItems))
        FollowNotifiers(item);
}

void cQmlObjectListModelCore::DetachItem(QObject* item)
{
    disconnect(this, nullptr, item, nullptr);
    if (mFollowingItems)
        disconnect(item, nullptr, this, nullptr);
    if (!mUidRoleName.isEmpty())
        mIndexByUid.remove(mIndexByUid.key(item));
    // Only items parented to the model are deleted, and not until control returns to the event
    // loop, so the pointer stays valid for the rest of the removal.
    if (item->parent() == this)
        item->deleteLater();
}

void cQmlObjectListModelCore::UpdateCounter()
{
    // count() returns this stored value, so it changes only after the rows have, and a move or a
    // refused insertion emits nothing.
    if (mCount != mItems.count()) {
        mCount = mItems.count();
        emit countChanged();
    }
}

void cQmlObjectListModelCore::onItemPropertyChanged()
{
    // sender() is set only while a signal is being delivered, so a direct call finds no item and
    // returns below.
    QObject* item = AsItem(sender());
    const int row = item ? mItems.indexOf(item) : -1;
    const int role = mSignalIndexToRole.value(senderSignalIndex(), -1);
    if (row < 0 || role < 0)
        return;
    const QByteArray name = mRoles.value(role);
    // One property can serve two roles: if the display property has index 2, the roles sent are
    // 259 and Qt::DisplayRole.
    QVector<int> roles{role};
    if (!mDisplayRoleName.isEmpty() && name == mDisplayRoleName)
        roles.append(Qt::DisplayRole);
    const QModelIndex index = QAbstractListModel::index(row);
    emit dataChanged(index, index, roles);
    if (!mUidRoleName.isEmpty() && name == mUidRoleName) {
        // The old uid is gone from the item by now, so its entry is found by searching for the
        // item itself.
        mIndexByUid.remove(mIndexByUid.key(item));
        const QString uid = item->property(mUidRoleName.constData()).toString();
        if (!uid.isEmpty())
            mIndexByUid.insert(uid, item);
    }
}
