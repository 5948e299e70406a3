#pragma once
// The strips of a south meter bank that QML shows: every strip whose "hidden"
// role is false. The strip model reports a changed property as a changed row,
// so a channel hidden or shown again leaves or rejoins the list at once.
#include <QSortFilterProxyModel>

class cSouthFXProxy : public QSortFilterProxyModel
{
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY rowCountChanged)
public:
    explicit cSouthFXProxy(QObject* parent = nullptr);

    int count() const { return rowCount(); }

signals:
    void rowCountChanged();

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;
};
