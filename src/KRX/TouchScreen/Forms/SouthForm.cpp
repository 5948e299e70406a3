#include "KRX/TouchScreen/Forms/SouthForm.h"

cSouthForm::cSouthForm(eTouchScreenType type, QWidget* parent) : cFormBaseTouchScreenTypeAware(type, parent)
{
    setObjectName("cSouthForm");
}
