/*
 * Makes an empty form whose object name is its tab's label plus " Placeholder".
 */
#include "KRX/TouchScreen/Forms/Setup/SetupPlaceholderForm.h"

cSetupPlaceholderForm::cSetupPlaceholderForm(const QString& tab) : cFormBase(nullptr)
{
    setObjectName(tab + " Placeholder");
}
