#include "KRX/TouchScreen/Forms/SurfaceLockForm.h"

cSurfaceLockForm::cSurfaceLockForm(eTouchScreenType type, QWidget* parent) : cFormBaseTouchScreenTypeAware(type, parent)
{
    setObjectName("cSurfaceLockForm");
}
