#pragma once
// The front panel of one FX unit: the controls of the effect loaded in it.
// The empty rack has an empty panel; an effect whose screen is not drawn yet
// gets a plain test panel naming it. Each panel knows the effect type it was
// made for, and a reset puts its controls back to the unit's values.
#include "Common/Qt/QZTypes.h"
#include "KRX/KRXQtGUIComponents/FormBase.h"

class cFXUnit;
class cPermissionBlockingWidget;
class cTextDisplay;

class cFXControlUnitForm : public cFormBase
{
    Q_OBJECT
public:
    cFXControlUnitForm(const char* ownerName, cFormBase* owner, cFXUnit* unit);

    // The effects' own screens refresh their controls here.
    virtual void ResetControlUnit() { ++mResetCount; }

    SLONG GetBuiltFXUnitType() const { return mBuiltType; }
    UBYTE GetFXUnitNumber() const { return mFXUnitNumber; }
    int GetResetCount() const { return mResetCount; }
    // Null for the empty rack.
    cPermissionBlockingWidget* GetPermissionBlock() const { return mPermissionBlock; }

private:
    const SLONG mBuiltType;
    const UBYTE mFXUnitNumber;
    int mResetCount = 0;
    cTextDisplay* mTitle = nullptr;
    cPermissionBlockingWidget* mPermissionBlock = nullptr;
};
