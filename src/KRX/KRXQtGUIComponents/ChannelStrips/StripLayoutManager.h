#pragma once
// Channel strip tiles in rows of a fixed number of places, stacked: the meter
// screens' strip layouts. A strip inserted into a full row pushes the row's
// last strip on to the start of the next row, making rows as needed. Rows can
// show the meter scale at both ends, and a target slot shows where strips
// dragged over the layout would land.
#include "KRX/KRXQtGUIComponents/ChannelStrips/StripDragProducer.h"
#include "QtGUIComponents/Widgets/FontManager.h"

#include <QPoint>

class cStripLayoutRow;
class cStripLayoutTargetSlot;
class QVBoxLayout;

class cStripLayoutManager : public cStripDragProducer
{
    Q_OBJECT

public:
    cStripLayoutManager(bool FixedSlots, UBYTE StripsPerRow, UBYTE MaxRows, bool ShowMeterLabels,
                        bool KeepInvalidStrips, bool BlockSelectAvailable, bool DropAnywhere,
                        QWidget* Parent = nullptr);
    ~cStripLayoutManager() override;

    void AddStrip(cChannelStripWidget* Tile);
    void InsertStrip(cChannelStripWidget* Tile, UBYTE Row, UBYTE Index);
    void InsertStrip(sChannelStripKey Key, UBYTE Row, UBYTE Index);
    void ReplaceStrip(cChannelStripWidget* Tile, UBYTE Row, UBYTE Index);
    void ReplaceStrip(sChannelStripKey Key, UBYTE Row, UBYTE Index);
    void Clear();
    void AddRow(cStripLayoutRow* Row);
    void DeleteRow(cStripLayoutRow* Row);
    void ValidateNumberOfRows();
    bool IsEmpty() const;
    QList<QList<sChannelStripKey>> GetAllRepresentedChannels() const;
    void SetFontStyle(const sFontStyle& Style);

    const QList<cStripLayoutRow*>& GetRows() const { return mRows; }
    cStripLayoutTargetSlot* GetTargetSlot() const { return mTargetSlot; }
    bool HasFixedSlots() const { return mFixedSlots; }
    bool DropsAnywhere() const { return mDropAnywhere; }
    UBYTE GetStripsPerRow() const { return mStripsPerRow; }
    QVBoxLayout* GetRowStack() const { return mRowStack; }
    // Every row is without tiles.
    bool AllRowsEmpty() const;
    // The tile a layout makes for a key.
    cChannelStripWidget* MakeTile(sChannelStripKey Key, bool PaintFrame) const;

    // The drop interface, in slot order; the first does nothing.
    virtual void Reserved() {}
    virtual void ExternalSelectionChanged(UBYTE) {}
    virtual void ExternalObjectsPickedUp(UBYTE) {}
    virtual void InternalObjectPickedUp(cChannelStripWidget* Tile);
    virtual void DragEnter(QObject* Row, QPoint Point, eDragObjectDirection Direction, UBYTE Count);
    virtual void DragMove(QObject* Row, QPoint Point, eDragObjectDirection Direction, UBYTE Count);
    virtual void DragLeave(QObject* Row);
    virtual void DropEventReceived(QList<sChannelStripKey> Keys);
    virtual void InternalObjectDroppedOutside();
    void TargetNextAvailableSlot() {}
    void FocusOnRow(int) {}
    void ValidateSelectionSize() {}
    int GetFocussedRowIndex() const { return -1; }

    // Where the finger is, for a strip picked up inside the layout; kept by
    // whoever drives the drags.
    QPoint mCursorPosition;

signals:
    void DropOperationChangedInternalState();
    void AtMaxNumberOfRows(bool AtMaximum);
    void ReportDropWillWrap(bool WillWrap);
    void ReportDropWillCrop(bool WillCrop);

public slots:
    void AddNextRow();
    void DeleteLastRow();
    void UpdateLabel();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    bool Refuses(cChannelStripWidget* Tile) const;
    void AddFirstRow();
    bool HintShown() const;

    const bool mFixedSlots;
    const UBYTE mStripsPerRow;
    const UBYTE mMaxRows;
    const bool mShowMeterLabels;
    const bool mKeepInvalidStrips;
    const bool mDropAnywhere;
    QList<cStripLayoutRow*> mRows;
    QVBoxLayout* mRowStack;
    cStripLayoutTargetSlot* mTargetSlot;
    sFontStyle mHintStyle;
};
