/*
 * Gives the form the object name it is known by.
 */
#include "KRX/TouchScreen/Forms/ParentMeteringForm.h"

cParentMeteringForm::cParentMeteringForm(QWidget* parent) : cFormBase(parent)
{
    setObjectName("cParentMeteringForm");
}
