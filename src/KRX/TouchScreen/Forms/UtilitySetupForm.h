#pragma once
// The utility setup hub, titled "Utility": the show and library managers,
// the diagnostics (the event log page it is given, or one of its own) with
// the date and time, calibration and firmware pages, and the MIDI page, each
// made the first time its tab is shown. Screen states 2 to 5 show the event
// log, 3 to 5 with the latest error of a unit picked.
#include "KRX/KRXQtGUIComponents/FormBase.h"
#include "KRX/KRXQtGUIComponents/ScreenState.h"

class cEventLogForm;
class cSetupHubTabs;
class Ui_cTabbedForm;

class cUtilitySetupForm : public cFormBase
{
    Q_OBJECT
public:
    cUtilitySetupForm(cEventLogForm* eventLogForm, QWidget* parent);
    ~cUtilitySetupForm() override;

    // Takes the states 2 to 5; any other is logged and ignored.
    void SetScreenState(eScreenState state);
    // The last screen state handled.
    eScreenState GetScreenState() const { return mScreenState; }
    cEventLogForm* GetEventLogForm() const { return mEventLogForm; }

    cSetupHubTabs* GetTabs() const { return mTabs; }
    const Ui_cTabbedForm& Ui() const { return *mUi; }

private:
    Ui_cTabbedForm* mUi;
    cSetupHubTabs* mTabs = nullptr;
    cEventLogForm* mEventLogForm;
    eScreenState mScreenState = SCREEN_STATE_NO_CHANGE;
};
