#pragma once
// The stand-in front panel of an FX unit whose effect has no screen of its
// own yet: the empty rack shows nothing, any other effect a plain panel
// naming it. A reset puts its controls back to the unit's values.
#include "Common/Qt/QZTypes.h"
#include "KRX/KRXCommon/TouchScreen/FXUnits/FXControlUnitBase.h"

class cFXUnit;
class cPermissionBlockingWidget;
class cTextDisplay;

class cFXControlUnitForm : public cFXControlUnitBase
{
    Q_OBJECT
public:
    cFXControlUnitForm(const char* ownerName, cFormBase* owner, cFXUnit* unit);
    ~cFXControlUnitForm() override;

    void ResetControlUnit() override { ++mResetCount; }

    int GetResetCount() const { return mResetCount; }
    // Null for the empty rack.
    cPermissionBlockingWidget* GetPermissionBlock() const { return mPermissionBlock; }

private:
    int mResetCount = 0;
    cTextDisplay* mTitle = nullptr;
    cPermissionBlockingWidget* mPermissionBlock = nullptr;
};
