#pragma once
// The full screen shown when an established connection is lost: which
// connection went, and "Power Down" and "Restart", each after a confirmation.
#include "KRX/KRXQtGUIComponents/FormBase.h"

class cPopupMessage;
class cSwitchWidget;
class cTextDisplay;

class cLostCommsForm : public cFormBase
{
    Q_OBJECT
public:
    cLostCommsForm(bool surfaceReportsLostComms, bool lostCommsToSurface, bool lostCommsToMixRack, QWidget* parent);

    void ActionPopupResult(cPopupMessage* popup, eMessageResult result) override;

    cSwitchWidget* GetPowerDownButton() const { return mPowerDownButton; }
    cSwitchWidget* GetRestartButton() const { return mRestartButton; }
    cPopupMessage* GetPowerDownPopup() const { return mPowerDownPopup; }
    cPopupMessage* GetRestartPopup() const { return mRestartPopup; }
    // Surface reports lost comms, lost to the surface, lost to the mix rack.
    bool GetFlag(int which) const { return which >= 0 && which < 3 && mFlags[which]; }
    const QList<cTextDisplay*>& GetLines() const { return mLines; }

public slots:
    void ShutDownPressed();
    void RestartPressed();

private:
    cSwitchWidget* mPowerDownButton;
    bool mPowerDownPending = false;
    cSwitchWidget* mRestartButton;
    bool mRestartPending = false;
    cPopupMessage* mPowerDownPopup;
    cPopupMessage* mRestartPopup;
    bool mFlags[3];
    QList<cTextDisplay*> mLines;
};
