#pragma once
// One edit of the south view list (add, remove, move, change of settings),
// carrying its own copy of the record concerned. The south form replays a
// list of these on its view stack; Compact folds neighbours that cancel or
// absorb each other so that the replay does less work with the same result.
#include <QList>
#include <QString>

class cSouthConfigDataBase;

class cSouthConfigChange
{
public:
    // A fixed type: a task read from outside may hold any number, which Describe names unknown.
    enum eTask : int { eAdd = 0, eRemove = 1, eMove = 2, eChange = 3 };

    cSouthConfigChange(eTask task, const cSouthConfigDataBase* record, int row, int toRow = -1);
    cSouthConfigChange(const cSouthConfigChange& other);
    cSouthConfigChange& operator=(const cSouthConfigChange& other);
    virtual ~cSouthConfigChange();

    void Copy(const cSouthConfigChange& other);

    eTask GetTask() const { return meTask; }
    const cSouthConfigDataBase* GetRecord() const { return mRecord; }
    int GetRow() const { return mRow; }
    int GetToRow() const { return mToRow; }
    void SetRow(int row) { mRow = row; }
    void SetToRow(int row) { mToRow = row; }
    // Replaces the record with a copy of `record`.
    void SetRecord(const cSouthConfigDataBase* record);

    // Zero, one or two changes with the effect of `first` then `second`.
    static QList<cSouthConfigChange> Merge(cSouthConfigChange first, cSouthConfigChange second);
    static QList<cSouthConfigChange> Compact(QList<cSouthConfigChange> changes);

    QString Describe() const;
    static QString DescribeResult(const QList<cSouthConfigChange>& changes);

private:
    eTask meTask;
    cSouthConfigDataBase* mRecord;
    int mRow;
    int mToRow;
};
