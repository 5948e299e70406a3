/*
 * Builds the named form and keeps the last screen state set for GetScreenState.
 */
#include "KRX/TouchScreen/Forms/ScenesTabForm.h"

cScenesTabForm::cScenesTabForm(eTouchScreenType type, QWidget* parent) : cFormBaseTouchScreenTypeAware(type, parent)
{
    setObjectName("cScenesTabForm");
}

void cScenesTabForm::SetScreenState(eScreenState state) { mScreenState = state; }
