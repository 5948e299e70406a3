/*
 * Keeps edits of the view list as self-contained values and shortens a list of them before it is
 * replayed. Copies pass through SetRecord, so two changes do not share one record. Compact feeds
 * neighbouring pairs to Merge, pass after pass, until a pass folds nothing. Row numbers are those
 * valid when a change is replayed, so order matters and Merge may only join edits that follow the
 * same item.
 */
#include "KRX/TouchScreen/Forms/South/SouthConfigChange.h"

#include "KRX/KRXCommon/Surface/SouthConfig/SouthConfigData.h"

#include <QStringList>

cSouthConfigChange::cSouthConfigChange(eTask task, const cSouthConfigDataBase* record, int row, int toRow)
    : meTask(task), mRecord(record ? record->Clone() : nullptr), mRow(row), mToRow(toRow)
{
}

// The pointer must start null because Copy ends in SetRecord, which deletes whatever it holds.
cSouthConfigChange::cSouthConfigChange(const cSouthConfigChange& other) : mRecord(nullptr) { Copy(other); }

cSouthConfigChange& cSouthConfigChange::operator=(const cSouthConfigChange& other)
{
    if (this != &other)
        Copy(other);
    return *this;
}

cSouthConfigChange::~cSouthConfigChange() { delete mRecord; }

void cSouthConfigChange::Copy(const cSouthConfigChange& other)
{
    meTask = other.meTask;
    mRow = other.mRow;
    mToRow = other.mToRow;
    SetRecord(other.mRecord);
}

void cSouthConfigChange::SetRecord(const cSouthConfigDataBase* record)
{
    // Cloned before the delete, so the change's own record may be passed in.
    cSouthConfigDataBase* copy = record ? record->Clone() : nullptr;
    delete mRecord;
    mRecord = copy;
}

QList<cSouthConfigChange> cSouthConfigChange::Merge(cSouthConfigChange first, cSouthConfigChange second)
{
    // a is where the first change acts and a2 where its move lands; b and b2 are the same for the
    // second.
    const int a = first.mRow;
    const int a2 = first.mToRow;
    const int b = second.mRow;
    const int b2 = second.mToRow;
    switch (first.meTask) {
    case eAdd:
        if (a != b)
            break;
        if (second.meTask == eRemove)
            return {};
        if (second.meTask == eMove) {
            // Add @ 2 then Move from 2 to 0 becomes Add @ 0.
            first.mRow = b2;
            return {first};
        }
        if (second.meTask == eChange) {
            first.SetRecord(second.mRecord);
            return {first};
        }
        break;
    case eMove:
        if (a2 != b)
            break;
        if (second.meTask == eRemove) {
            // The item is still at its old place when the move is dropped: Move from 1 to 3, then
            // Remove 3, gives Remove 1.
            second.mRow = a;
            return {second};
        }
        if (second.meTask == eMove) {
            first.mToRow = b2;
            return {first};
        }
        break;
    case eChange:
        if (a == b && (second.meTask == eRemove || second.meTask == eChange))
            return {second};
        break;
    default: break;
    }
    return {first, second};
}

QList<cSouthConfigChange> cSouthConfigChange::Compact(QList<cSouthConfigChange> changes)
{
    // Each pass only shortens the list, so the passes end.
    for (;;) {
        QList<cSouthConfigChange> result;
        bool merged = false;
        int i = 0;
        // Add @ 2, Change 2, Move from 2 to 0, Remove 0 folds to Add @ 2, Remove 2, and the next
        // pass leaves nothing.
        for (; i + 1 < changes.size(); i += 2) {
            const QList<cSouthConfigChange> pair = Merge(changes.at(i), changes.at(i + 1));
            merged = merged || pair.size() < 2;
            result += pair;
        }
        if (i < changes.size())
            result.append(changes.at(i));
        if (!merged)
            return result;
        changes = result;
    }
}

QString cSouthConfigChange::Describe() const
{
    switch (meTask) {
    case eAdd: return QString("Add @ %1").arg(mRow);
    case eRemove: return QString("Remove %1").arg(mRow);
    case eMove: return QString("Move from %1 to %2").arg(mRow).arg(mToRow);
    case eChange: return QString("Change %1").arg(mRow);
    default: return QString("Unknown task");
    }
}

QString cSouthConfigChange::DescribeResult(const QList<cSouthConfigChange>& changes)
{
    QStringList parts;
    for (const cSouthConfigChange& change : changes)
        parts << change.Describe();
    return parts.join(", ");
}
