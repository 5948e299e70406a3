#pragma once
// One row of a strip layout: a fixed number of places, the tiles in them, the
// meter scale at both ends, and the next row of the chain into which a full
// row pushes its last strip. cStripLayoutRowLabels is one of the two scales.
#include "Common/Qt/QZTypes.h"

#include <QList>
#include <QWidget>

class cChannelStripWidget;
class cStripLayoutManager;
class cTextDisplay;
class QHBoxLayout;
class QVBoxLayout;

class cStripLayoutRowLabels : public QWidget
{
    Q_OBJECT

public:
    explicit cStripLayoutRowLabels(QWidget* Parent = nullptr);

    void SetAlignment(Qt::Alignment Alignment);
    // Puts +10, 0, -10 and -20 dB level with those gains on a meter of the
    // height of a tile less its label and name.
    void UpdatePositions();
    // Lines the labels up with a meter the row shows: its top, in this
    // widget's rows, and its height. Without one they stand for a meter of the
    // tile's height less its label and name.
    void SetMeterPlace(int Top, int Height);
    const QList<cTextDisplay*>& GetLabels() const { return mLabels; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QList<cTextDisplay*> mLabels;
    int mMeterTop = 0;
    int mMeterHeight = 0;
};

class cStripLayoutRow : public QWidget
{
    Q_OBJECT

public:
    cStripLayoutRow(bool FixedSlots, UBYTE StripsPerRow, bool ShowMeterLabels, cStripLayoutManager* Manager);
    ~cStripLayoutRow() override;

    void AddStrip(cChannelStripWidget* Tile);
    void InsertStrip(UBYTE Index, cChannelStripWidget* Tile);
    // Inserts without pushing anything on to the next row.
    void InstallStrip(UBYTE Index, cChannelStripWidget* Tile);
    cChannelStripWidget* TakeStripAt(UBYTE Index, bool ReplaceWithBlank);
    cChannelStripWidget* ExchangeStrip(UBYTE Index, cChannelStripWidget* Tile);
    void DeleteStrip(cChannelStripWidget* Tile);
    cChannelStripWidget* GetStripAtIndex(UBYTE Index) const;
    bool IsEmpty() const { return mTiles.isEmpty(); }
    bool LastSlotIsOccupied() const;
    int GetIndexOfLastNonBlank() const;
    int GetIndexOfNextAvailableSlot() const;
    int GetIndexAtCoordinates(QPoint Point) const;
    cStripLayoutRow* GetNextAvailableRow();
    cStripLayoutRow* AddNextRow();
    void DeleteLastRow();

    cStripLayoutRow* GetNextRow() const { return mNextRow; }
    void SetNextRow(cStripLayoutRow* Next) { mNextRow = Next; }
    int GetNumberOfTiles() const { return mTiles.size(); }
    UBYTE GetStripsPerRow() const { return mStripsPerRow; }
    const QList<cChannelStripWidget*>& GetTiles() const { return mTiles; }
    cStripLayoutRowLabels* GetLeftLabels() const { return mLeftMeterLabels; }
    cStripLayoutRowLabels* GetRightLabels() const { return mRightMeterLabels; }
    QHBoxLayout* GetStripLayout() const { return mStripLayout; }

    // A blank place as the rows make them.
    cChannelStripWidget* MakeBlank(bool PaintFrame) const;
    void AddStripToLayoutAtIndex(UBYTE Index, cChannelStripWidget* Tile);
    void RemoveStripFromLayout(cChannelStripWidget* Tile);
    // Hands a tile taken out of the row to the caller: hidden, without parent.
    static cChannelStripWidget* Release(cChannelStripWidget* Tile);

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    // Places of a row; 0 means the row takes any number.
    bool IsFull(int count) const { return mStripsPerRow != 0 && count > mStripsPerRow; }
    void ShowLabels(bool Show);
    // The scales are shown while the row shows a tile (and shows scales).
    void UpdateLabels();
    void PlaceLabelsBy(const QWidget* Meter);

    const bool mFixedSlots;
    const UBYTE mStripsPerRow;
    const bool mShowMeterLabels;
    cStripLayoutManager* const mManager;
    cStripLayoutRow* mNextRow = nullptr;
    QList<cChannelStripWidget*> mTiles;
    QHBoxLayout* mHorizontalLayout = nullptr;
    QVBoxLayout* mParentLayout = nullptr;
    QHBoxLayout* mStripLayout = nullptr;
    cStripLayoutRowLabels* mLeftMeterLabels = nullptr;
    cStripLayoutRowLabels* mRightMeterLabels = nullptr;
};
