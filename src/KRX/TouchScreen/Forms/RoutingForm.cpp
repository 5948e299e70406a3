#include "KRX/TouchScreen/Forms/RoutingForm.h"

cRoutingForm::cRoutingForm() : cFormBase(nullptr)
{
    setObjectName("cRoutingForm");
}
