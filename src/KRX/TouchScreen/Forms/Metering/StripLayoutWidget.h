#pragma once
// The rows of drop places of the custom meter layout editor. A row alternates
// gaps and strips and starts and ends with a gap, so k strips take 2k + 1
// places and an empty row is one gap. Strips arrive by drops into gaps, leave
// by drags off every place, and move or swap by drops between places; a row
// takes at most 24 strips from the palette or another row, the editor at
// most two rows.
#include "KRX/KRXCommon/Configuration/ChannelStripType.h"

#include <QList>
#include <QMap>
#include <QWidget>

class cDragAndDropFramework;
class cMeterStripDropReceiver;
class QHBoxLayout;
class QVBoxLayout;

class cStripLayoutWidget : public QWidget
{
    Q_OBJECT
public:
    // A row takes drops from outside itself while it has at most this many
    // places (24 strips and their gaps are 49).
    static constexpr int kMostPlacesTakingDrops = 48;

    cStripLayoutWidget(cDragAndDropFramework* Framework, QWidget* parent);
    ~cStripLayoutWidget() override;

    void SetStrips(QList<QList<sChannelStripKey>> Rows);
    bool IsEmpty() const;
    QList<QList<sChannelStripKey>> GetAllRepresentedChannels() const;
    // The last place of the last row; null, logged, when there is none.
    cMeterStripDropReceiver* GetLastEmptyReceiver() const;
    void Clear();
    void AddStrip(sChannelStripKey Key);
    void AddStrip(cMeterStripDropReceiver* Slot);
    void AddStrip();
    void UpdateCanRemoveRow();
    void UpdateDropAllowed(int Row);

    int RowCount() const { return mRowLayouts.size(); }
    QList<cMeterStripDropReceiver*> GetSlots(int Row) const { return mSlots.value(Row); }
    bool CanRemoveRow() const { return mCanRemoveRow; }

signals:
    void StateChanged();
    void AtMaxNumberOfRows(bool AtMax);
    void CanRemoveRowChanged(bool CanRemove);

public slots:
    void AddRow(QList<sChannelStripKey> Strips);
    void AddRow();
    void DeleteLastRow(bool LeaveFirstRow);
    void DeleteLastRow();
    void EmptySlotFilled();
    void RemoveStrip();
    void ReIndexStrips();

private:
    void ConnectGap(cMeterStripDropReceiver* Slot);
    void Discard(cMeterStripDropReceiver* Slot);

    cDragAndDropFramework* mFramework;
    QVBoxLayout* mRowsLayout;
    QList<QHBoxLayout*> mRowLayouts;
    QMap<int, QList<cMeterStripDropReceiver*>> mSlots;
    bool mCanRemoveRow = false;
};
