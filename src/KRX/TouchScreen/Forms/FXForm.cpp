#include "KRX/TouchScreen/Forms/FXForm.h"

cFXForm::cFXForm(QWidget* parent) : cFormBase(parent)
{
    setObjectName("cFXForm");
}

void cFXForm::FXUnitSelected(UBYTE unit, bool shown)
{
    mSelectedFXUnit = unit;
    mShownInMainArea = shown;
}
