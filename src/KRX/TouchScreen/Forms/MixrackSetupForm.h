#pragma once
// The mix-rack setup hub; a screen state picks its page.
#include "KRX/KRXQtGUIComponents/FormBase.h"
#include "KRX/KRXQtGUIComponents/ScreenState.h"

class cMixrackSetupForm : public cFormBase
{
    Q_OBJECT
public:
    explicit cMixrackSetupForm(QWidget* parent);

    void SetScreenState(eScreenState state);
    eScreenState GetScreenState() const { return mScreenState; }

private:
    eScreenState mScreenState = SCREEN_STATE_NO_CHANGE;
};
