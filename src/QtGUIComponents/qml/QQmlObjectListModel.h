#pragma once
// A list model of QObject items for QML. Each property of the item type is a
// role (257 + its index, inherited properties included), "qtObject" (256)
// gives the item itself, and an item's notify signal reports its row as
// changed for that one role. Items without a parent are adopted by the model
// and deleted later when removed; an item that has a parent keeps it.
//
// The items' notifiers are followed from the moment anything listens to the
// model's row changes (a view, a QML handler, a plain connection), or from the
// start with a uid role, whose index follows renames: a model that nobody
// watches yet makes no connection per property of every row.
//
// The meta-object (signal, slots, `count`) lives on the non-template base,
// since a template cannot carry one; the typed template checks what is added.
#include <QAbstractListModel>
#include <QHash>
#include <QList>
#include <QMetaMethod>
#include <QMetaObject>
#include <QSet>
#include <QVariantList>

class QQmlObjectListModelBase : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY countChanged)
public:
    explicit QQmlObjectListModelBase(QObject* parent = nullptr) : QAbstractListModel(parent) {}

public slots:
    virtual int size() const = 0;
    virtual int count() const = 0;
    virtual bool isEmpty() const = 0;
    virtual bool contains(QObject* item) const = 0;
    virtual int indexOf(QObject* item) const = 0;
    virtual int roleForName(const QByteArray& name) const = 0;
    virtual void clear() = 0;
    virtual void append(QObject* item) = 0;
    virtual void prepend(QObject* item) = 0;
    virtual void insert(int idx, QObject* item) = 0;
    virtual void move(int idx, int pos) = 0;
    virtual void remove(QObject* item) = 0;
    virtual void remove(int idx) = 0;
    virtual QObject* get(int idx) const = 0;
    virtual QObject* get(const QString& uid) const = 0;
    virtual QObject* getFirst() const = 0;
    virtual QObject* getLast() const = 0;
    virtual QVariantList toVarArray() const = 0;

protected slots:
    virtual void onItemPropertyChanged() = 0;

signals:
    void countChanged();
};

// Everything but the item type: rows, roles, attachment and uid lookup.
class cQmlObjectListModelCore : public QQmlObjectListModelBase
{
public:
    static constexpr int kObjectRole = Qt::UserRole;          // 256
    static constexpr int kFirstPropertyRole = Qt::UserRole + 1; // 257

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    QHash<int, QByteArray> roleNames() const override { return mRoles; }

    int size() const override { return mCount; }
    int count() const override { return mCount; }
    bool isEmpty() const override { return mItems.isEmpty(); }
    bool contains(QObject* item) const override { return indexOf(item) >= 0; }
    int indexOf(QObject* item) const override;
    int roleForName(const QByteArray& name) const override;
    void clear() override;
    void append(QObject* item) override { insert(mItems.count(), item); }
    // Appends the items as one insertion; items of another type, or already
    // held, are left out.
    void append(const QList<QObject*>& items);
    void prepend(QObject* item) override { insert(0, item); }
    void insert(int idx, QObject* item) override;
    void move(int idx, int pos) override;
    void remove(QObject* item) override { remove(indexOf(item)); }
    void remove(int idx) override;
    QObject* get(int idx) const override { return idx >= 0 && idx < mItems.count() ? mItems.at(idx) : nullptr; }
    QObject* get(const QString& uid) const override { return mIndexByUid.value(uid, nullptr); }
    QObject* getFirst() const override { return mItems.isEmpty() ? nullptr : mItems.first(); }
    QObject* getLast() const override { return mItems.isEmpty() ? nullptr : mItems.last(); }

protected:
    cQmlObjectListModelCore(QObject* parent, const QMetaObject& itemType, const QByteArray& displayRole,
                            const QByteArray& uidRole);
    // The item as the model's type, null when it is none.
    QObject* AsItem(QObject* item) const { return item ? mItemMetaObject->cast(item) : nullptr; }
    const QList<QObject*>& Items() const { return mItems; }

    void onItemPropertyChanged() override;
    void connectNotify(const QMetaMethod& signal) override;

private:
    void AttachItem(QObject* item);
    void FollowNotifiers(QObject* item);
    void DetachItem(QObject* item);
    void UpdateCounter();

    int mCount;
    QByteArray mUidRoleName;
    QByteArray mDisplayRoleName;
    // The item type's own meta-object: a cast compares against its address.
    const QMetaObject* mItemMetaObject;
    QMetaMethod mHandler;
    // Whether the items' notifiers are connected: once set, it stays so.
    bool mFollowingItems = false;
    QHash<int, QByteArray> mRoles;
    QHash<int, int> mSignalIndexToRole;
    QList<QObject*> mItems;
    // The same items, to refuse a second row of one without a walk of the list.
    QSet<QObject*> mHeld;
    QHash<QString, QObject*> mIndexByUid;
};

template <class T> class QQmlObjectListModel : public cQmlObjectListModelCore
{
public:
    explicit QQmlObjectListModel(QObject* parent = nullptr, const QByteArray& displayRole = QByteArray(),
                                 const QByteArray& uidRole = QByteArray())
        : cQmlObjectListModelCore(parent, T::staticMetaObject, displayRole, uidRole)
    {
    }

    using cQmlObjectListModelCore::append;
    using cQmlObjectListModelCore::insert;
    using cQmlObjectListModelCore::remove;
    void append(T* item) { cQmlObjectListModelCore::append(item); }
    void append(const QList<T*>& items)
    {
        QList<QObject*> objects;
        objects.reserve(items.size());
        for (T* item : items)
            objects.append(item);
        cQmlObjectListModelCore::append(objects);
    }
    void insert(int idx, T* item) { cQmlObjectListModelCore::insert(idx, item); }
    T* at(int idx) const { return static_cast<T*>(get(idx)); }

    QVariantList toVarArray() const override
    {
        QVariantList list;
        for (QObject* item : Items())
            list.append(QVariant::fromValue(static_cast<T*>(item)));
        return list;
    }
};
