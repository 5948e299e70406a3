#include "KRX/TouchScreen/Forms/EastComponentForm.h"

cEastComponentForm::cEastComponentForm(eTouchScreenType type, QWidget* parent) : cFormBaseTouchScreenTypeAware(type, parent)
{
    setObjectName("cEastComponentForm");
}
