#include "KRX/TouchScreen/Forms/ProcessingForm.h"

cProcessingForm::cProcessingForm(eTouchScreenType type, QWidget* parent) : cFormBaseTouchScreenTypeAware(type, parent)
{
    setObjectName("cProcessingForm");
}

void cProcessingForm::ShowActiveTab()
{
    ++mActiveTabShowCount;
    if (mActiveChildForm)
        UpdateActiveChildAndInform(mActiveChildForm);
}

void cProcessingForm::SetScreenState(eScreenState state) { mScreenState = state; }
