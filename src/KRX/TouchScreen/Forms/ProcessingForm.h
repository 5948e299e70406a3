#pragma once
// The processing page of the selected channel: one tab per processing block.
// Coming back to the page shows the tab that was last chosen.
#include "KRX/KRXQtGUIComponents/FormBase.h"
#include "KRX/KRXQtGUIComponents/ScreenState.h"

class cProcessingForm : public cFormBaseTouchScreenTypeAware
{
    Q_OBJECT
public:
    cProcessingForm(eTouchScreenType type, QWidget* parent);

    // Shows the active tab's form again.
    void ShowActiveTab();
    void SetScreenState(eScreenState state);

    eScreenState GetScreenState() const { return mScreenState; }
    int GetActiveTabShowCount() const { return mActiveTabShowCount; }

private:
    eScreenState mScreenState = SCREEN_STATE_NO_CHANGE;
    int mActiveTabShowCount = 0;
};
