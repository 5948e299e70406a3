#pragma once
// The scenes page: scene list, cue list and scene safes tabs; a screen state picks the tab.
#include "KRX/KRXQtGUIComponents/FormBase.h"
#include "KRX/KRXQtGUIComponents/ScreenState.h"

class cScenesTabForm : public cFormBaseTouchScreenTypeAware
{
    Q_OBJECT
public:
    cScenesTabForm(eTouchScreenType type, QWidget* parent);

    void SetScreenState(eScreenState state);
    eScreenState GetScreenState() const { return mScreenState; }

private:
    eScreenState mScreenState = SCREEN_STATE_NO_CHANGE;
};
