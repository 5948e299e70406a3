/*
 * Applies the popup's edits to the list of view configurations and logs each as a change with the
 * row it concerns. Edits of rows come in through insertView, removeView and moveView; edits of a
 * setting arrive as an item's ConfigChanged signal at ConfigChangedSlot. These report through
 * ConfigModelChanged, while AppendViews and clear only log and leave that signal to the caller.
 */
#include "KRX/TouchScreen/Forms/South/SouthConfigModel.h"

#include "Common/Qt/DebugTrace.h"

#include <algorithm>

cSouthConfigModel::cSouthConfigModel() : QQmlObjectListModel<cSouthConfigBase>(nullptr, QByteArray(), QByteArray()) {}

void cSouthConfigModel::insertView(int row, int Type)
{
    row = std::max(0, std::min(row, count()));
    if (Type < cSouthConfigDataBase::eSeparateGraphs || Type >= cSouthConfigDataBase::eNumberOfViewTypes) {
        QZ_ERROR("Not a valid south view type");
        emit ConfigModelChanged(false);
        return;
    }
    // The range check above lets the result be used without a null test, so CreateConfig must know
    // each type below eNumberOfViewTypes.
    cSouthConfigBase* config = cSouthConfigBase::CreateConfig(Type, this);
    connect(config, &cSouthConfigBase::ConfigChanged, this, &cSouthConfigModel::ConfigChangedSlot);
    insert(row, config);
    mChanges.append(cSouthConfigChange(cSouthConfigChange::eAdd, config->GetConfigData(), row, -1));
    emit ConfigModelChanged(false);
}

void cSouthConfigModel::removeView(int row)
{
    if (row < 0 || row >= count()) {
        QZ_ERROR("Row out of range %d %d ", row, count());
    } else {
        // Logged first, while the item and its record can still be reached at this row.
        mChanges.append(cSouthConfigChange(cSouthConfigChange::eRemove, at(row)->GetConfigData(), row, -1));
        remove(row);
    }
    emit ConfigModelChanged(false);
}

void cSouthConfigModel::moveView(int fromRow, int toRow)
{
    if (count() == 0)
        return;
    fromRow = std::max(0, std::min(fromRow, count() - 1));
    toRow = std::max(0, std::min(toRow, count()));
    // Inserting an item just before or just after itself leaves it where it is, so nothing is
    // logged.
    if (toRow == fromRow || toRow == fromRow + 1)
        return;
    // Taking the item out shifts later rows up by one: moving row 1 to insertion position 3 lands
    // it on row 2.
    const int landing = toRow > fromRow ? toRow - 1 : toRow;
    mChanges.append(cSouthConfigChange(cSouthConfigChange::eMove, at(fromRow)->GetConfigData(), fromRow, landing));
    // The generic move takes the insertion position, counted before the move.
    move(fromRow, toRow);
    emit ConfigModelChanged(false);
}

void cSouthConfigModel::ConfigChangedSlot(bool Dirty)
{
    if (!Dirty)
        return;
    // sender() is only set during a signal call, so this slot must be reached through a
    // connection.
    cSouthConfigBase* config = qobject_cast<cSouthConfigBase*>(sender());
    if (!config) {
        QZ_ERROR("Not a config");
        emit ConfigModelChanged(false);
        return;
    }
    mChanges.append(cSouthConfigChange(cSouthConfigChange::eChange, config->GetConfigData(), indexOf(config), -1));
    emit ConfigModelChanged(false);
}

void cSouthConfigModel::AppendViews(const QList<cSouthConfigBase*>& configs)
{
    const int first = count();
    int k = 0;
    QList<cSouthConfigBase*> taken;
    for (cSouthConfigBase* config : configs) {
        if (!config)
            continue;
        // Rows count only the non-null entries: with two views present, a list of config, null,
        // config is logged at rows 2 and 3.
        mChanges.append(cSouthConfigChange(cSouthConfigChange::eAdd, config->GetConfigData(), first + k, -1));
        connect(config, &cSouthConfigBase::ConfigChanged, this, &cSouthConfigModel::ConfigChangedSlot);
        taken.append(config);
        ++k;
    }
    for (cSouthConfigBase* config : taken)
        append(config);
}

void cSouthConfigModel::clear()
{
    // Going backwards keeps each logged row valid on replay: three views give Remove 2, Remove 1,
    // Remove 0.
    for (int row = count() - 1; row >= 0; --row)
        mChanges.append(cSouthConfigChange(cSouthConfigChange::eRemove, at(row)->GetConfigData(), row, -1));
    QQmlObjectListModel<cSouthConfigBase>::clear();
}
