#include "KRX/TouchScreen/Forms/GangingForm.h"

cGangingForm::cGangingForm(QWidget* parent) : cFormBase(parent)
{
    setObjectName("cGangingForm");
}
