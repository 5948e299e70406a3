#pragma once
// One row of a remote-controller slot list: "3)  target  -  unit", with the
// slot's connection state as an icon and a warning mark right of it.
#include "Common/Qt/QZTypes.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/IPCtlrStatusManager.h"
#include "QtGUIComponents/Widgets/ListItems.h"

class cIPCtlrManagerSlotListboxItem : public cAbstractListItem
{
    Q_OBJECT
public:
    cIPCtlrManagerSlotListboxItem(UBYTE slot, QObject* parent);

    QString GetDescription() override;
    void CustomPaint(QPainter& painter, QRect& rect) override;

    void NewSettings(sIPStatus status);
    void Reset();

    UBYTE GetSlot() const { return mSlot; }
    const sIPStatus& GetStatus() const { return mStatus; }
    // The style key of a state's icon; empty for none (a free slot not connected).
    static QString StateIconKey(const sIPStatus& status);

private:
    const UBYTE mSlot;
    sIPStatus mStatus;
};
