#include "KRX/TouchScreen/Forms/MixrackSetupForm.h"

cMixrackSetupForm::cMixrackSetupForm(QWidget* parent) : cFormBase(parent)
{
    setObjectName("cMixrackSetupForm");
}

void cMixrackSetupForm::SetScreenState(eScreenState state) { mScreenState = state; }
