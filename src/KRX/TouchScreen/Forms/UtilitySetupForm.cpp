#include "KRX/TouchScreen/Forms/UtilitySetupForm.h"

#include "Common/Qt/DebugTrace.h"

cUtilitySetupForm::cUtilitySetupForm(cEventLogForm* eventLogForm, QWidget* parent)
    : cFormBase(parent), mEventLogForm(eventLogForm)
{
    setObjectName("cUtilitySetupForm");
}

void cUtilitySetupForm::SetScreenState(eScreenState state)
{
    if (state < 2 || state > 5) {
        QZ_ERROR("Unknown screen state %d", int(state));
        return;
    }
    mScreenState = state;
}
