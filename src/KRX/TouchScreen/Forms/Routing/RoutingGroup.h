#pragma once
// The routing screen's small list helpers: a named group of sends over an
// item model (one per destination kind of an input), the filter that hides
// the sends of hidden FX returns, and the name and length of a run of
// sources of one kind for the matrix view.
#include <QAbstractItemModel>
#include <QObject>
#include <QSortFilterProxyModel>
#include <QString>

class cRoutingModelProxy : public QSortFilterProxyModel
{
    Q_OBJECT
    Q_PROPERTY(int count READ rowCountProperty NOTIFY rowCountChanged)
public:
    explicit cRoutingModelProxy(QObject* parent);

    int rowCountProperty() const { return rowCount(); }

signals:
    void rowCountChanged();

protected:
    bool filterAcceptsRow(int row, const QModelIndex& parent) const override;
};

class cRoutingGroup : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QAbstractItemModel* unwrap READ unwrap CONSTANT)
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(int number READ number NOTIFY numberChanged)
public:
    cRoutingGroup(QString name, QAbstractItemModel* model, QObject* parent);

    QAbstractItemModel* unwrap() const { return mModel; }
    QString name() const { return mName; }
    int number() const { return mModel ? mModel->rowCount() : 0; }

signals:
    void numberChanged();

private:
    QString mName;
    QAbstractItemModel* mModel;
};

class cMixGrouping : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(int number READ number CONSTANT)
public:
    cMixGrouping(QObject* parent, QString name, int number) : QObject(parent), mName(std::move(name)), mNumber(number)
    {
    }

    QString name() const { return mName; }
    int number() const { return mNumber; }

private:
    QString mName;
    int mNumber;
};
