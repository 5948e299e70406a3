#include "KRX/TouchScreen/Forms/FXForm.h"

cFXForm::cFXForm(QWidget* parent) : cFormBase(parent)
{
    setObjectName("cFXForm");
}
