#include "KRX/TouchScreen/Forms/FXForm.h"

#include "KRX/TouchScreen/Forms/FXControlUnitForm.h"

cFXForm::cFXForm(QWidget* parent) : cFormBase(parent)
{
    setObjectName("cFXForm");
}

void cFXForm::FXUnitSelected(UBYTE unit, bool shown)
{
    mSelectedFXUnit = unit;
    mShownInMainArea = shown;
}

cFXControlUnitBase* cFXForm::CreateFXControlUnit(const char* ownerName, cFormBase* owner, cFXUnit* unit)
{
    return new cFXControlUnitForm(ownerName, owner, unit);
}
