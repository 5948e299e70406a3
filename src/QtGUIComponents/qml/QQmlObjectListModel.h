#pragma once
// A list model of QObject items for QML. With empty role names every property
// of the item type is a role; "qtObject" always gives the item itself, which
// is how QML reads an item through a delegate. Items without a parent are
// adopted by the model; an item that has a parent keeps it.
#include <QAbstractListModel>
#include <QHash>
#include <QList>
#include <QMetaProperty>
#include <QPointer>

class QQmlObjectListModelBase : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY countChanged)
public:
    static constexpr const char* kObjectRole = "qtObject";

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override { return mRoles; }

    int count() const { return mItems.count(); }
    Q_INVOKABLE QObject* get(int row) const;
    void remove(int row);
    void clear();

signals:
    void countChanged();

protected:
    QQmlObjectListModelBase(QObject* parent, const QMetaObject& itemType, const QByteArray& displayRole,
                            const QByteArray& uidRole);
    void InsertObject(int row, QObject* item);
    QObject* ObjectAt(int row) const { return row >= 0 && row < mItems.count() ? mItems.at(row) : nullptr; }

private:
    QList<QObject*> mItems;
    QHash<int, QByteArray> mRoles;
    int mObjectRole;
    int mDisplayRoleProperty;
};

template <class T> class QQmlObjectListModel : public QQmlObjectListModelBase
{
public:
    explicit QQmlObjectListModel(QObject* parent = nullptr, const QByteArray& displayRole = QByteArray(),
                                 const QByteArray& uidRole = QByteArray())
        : QQmlObjectListModelBase(parent, T::staticMetaObject, displayRole, uidRole)
    {
    }
    void append(T* item) { InsertObject(count(), item); }
    void insert(int row, T* item) { InsertObject(row, item); }
    T* at(int row) const { return static_cast<T*>(ObjectAt(row)); }
};
