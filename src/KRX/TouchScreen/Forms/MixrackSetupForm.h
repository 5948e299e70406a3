#pragma once
// The mix-rack setup hub, titled "MixRack": meta-tabs choose a group of tabs,
// and each tab's page is made the first time it is shown. One mute groups
// page serves the eight mute group tabs and is told the group of the tab.
// Screen state 10 shows the audio sync page.
#include "KRX/KRXQtGUIComponents/FormBase.h"
#include "KRX/KRXQtGUIComponents/ScreenState.h"

class cSetupHubTabs;
class Ui_cTabbedForm;

class cMixrackSetupForm : public cFormBase
{
    Q_OBJECT
public:
    explicit cMixrackSetupForm(QWidget* parent);
    ~cMixrackSetupForm() override;

    void SetScreenState(eScreenState state);
    // The last screen state handled.
    eScreenState GetScreenState() const { return mScreenState; }

    cSetupHubTabs* GetTabs() const { return mTabs; }
    const Ui_cTabbedForm& Ui() const { return *mUi; }

public slots:
    // The network page, once made, rebuilt for the holder's current objects.
    void AssignNetworkTabContents();

private:
    Ui_cTabbedForm* mUi;
    cSetupHubTabs* mTabs = nullptr;
    eScreenState mScreenState = SCREEN_STATE_NO_CHANGE;
};
