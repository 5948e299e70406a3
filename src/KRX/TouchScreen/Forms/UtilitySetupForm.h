#pragma once
// The utility setup hub: its pages (USB audio, the event logs of the mix rack
// and the surface) are chosen by a screen state. It shows the event log page
// that it is given and does not own it.
#include "KRX/KRXQtGUIComponents/FormBase.h"
#include "KRX/KRXQtGUIComponents/ScreenState.h"

class cEventLogForm;

class cUtilitySetupForm : public cFormBase
{
    Q_OBJECT
public:
    cUtilitySetupForm(cEventLogForm* eventLogForm, QWidget* parent);

    // Takes the states 2 to 5; any other is logged and ignored.
    void SetScreenState(eScreenState state);
    eScreenState GetScreenState() const { return mScreenState; }
    cEventLogForm* GetEventLogForm() const { return mEventLogForm; }

private:
    cEventLogForm* mEventLogForm;
    eScreenState mScreenState = SCREEN_STATE_NO_CHANGE;
};
