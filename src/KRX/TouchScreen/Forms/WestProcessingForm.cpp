#include "KRX/TouchScreen/Forms/WestProcessingForm.h"

cWestProcessingForm::cWestProcessingForm(QWidget* parent) : cFormBase(parent)
{
    setObjectName("cWestProcessingForm");
}

void cWestProcessingForm::Init() { mInitialised = true; }
