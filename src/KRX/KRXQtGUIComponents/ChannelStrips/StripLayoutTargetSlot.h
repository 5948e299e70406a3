#pragma once
// The blank tile that stands in a strip layout row where dragged strips would
// land: inserted between the tiles (green) when they would be inserted, laid
// over the tiles (red) when they would overwrite them.
#include "KRX/KRXQtGUIComponents/ChannelStrips/ChannelStripWidget.h"
#include "KRX/KRXQtGUIComponents/ChannelStrips/StripDragProducer.h"

#include <QList>

class cStripLayoutManager;
class cStripLayoutRow;

class cStripLayoutTargetSlot : public cChannelStripWidget
{
    Q_OBJECT

public:
    enum eMode : int { eNoTarget = 0, eOverwrite = 1, eInsert = 2 };
    enum eDestination : int { eIntoLayout = 0, eAwayFromLayout = 1 };
    static constexpr UBYTE kNoPlace = 255;

    explicit cStripLayoutTargetSlot(cStripLayoutManager* Manager);

    void Target(cStripLayoutRow* Row, UBYTE Place, eDragObjectDirection Direction, UBYTE Count);
    void ValidateTargetPosition(cStripLayoutRow* Row, UBYTE Place, UBYTE Count);
    void StopTargeting();
    void AddStripsAtTarget(const QList<sChannelStripKey>& Keys);
    void SetDragDestination(int Destination);

    bool IsTargeting() const { return mRow != nullptr; }
    cStripLayoutRow* GetRow() const { return mRow; }
    UBYTE GetPlace() const { return mPlace; }
    int GetMode() const { return mMode; }
    eDragObjectDirection GetDirection() const { return mDirection; }
    int GetDestination() const { return mDestination; }
    void SetDestination(int Destination) { mDestination = Destination; }
    UBYTE GetCount() const { return mCount; }
    // The slot's fill colour as it would paint now.
    QColor GetFillColour() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void ReturnToManager();

    cStripLayoutManager* const mManager;
    cStripLayoutRow* mRow = nullptr;
    UBYTE mPlace = kNoPlace;
    int mMode = eNoTarget;
    eDragObjectDirection mDirection = eDragFromInside;
    int mDestination = eIntoLayout;
    UBYTE mCount = 0;
};
