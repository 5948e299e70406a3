#include "KRX/TouchScreen/Forms/EventLogForm.h"

cEventLogForm::cEventLogForm(QWidget* parent) : cFormBase(parent)
{
    setObjectName("cEventLogForm");
}
