#pragma once
// The firmware page: the versions of the touch screen, the surface and the mix
// rack as they were when the page was built, and "Update", which after a
// confirmation leaves the update request marker and asks for a restart.
#include "KRX/KRXQtGUIComponents/FormBase.h"

class cPermissionBlockingWidget;
class cPopupMessage;
class cStyledPanel;
class cSwitchWidget;
class cTextDisplay;
class cUIFirmwareVersions;

class cFirmwareUpdateForm : public cFormBase
{
    Q_OBJECT
public:
    static constexpr int kRows = 14;

    // fullScreenPopups: the warning centres on the whole touch screen;
    // restartOnly: "Update" asks the restart question straight away.
    cFirmwareUpdateForm(bool fullScreenPopups, bool restartOnly, QWidget* parent);
    ~cFirmwareUpdateForm() override;

    void ActionPopupResult(cPopupMessage* popup, eMessageResult result) override;

    cTextDisplay* GetLabel(int row) const { return row >= 0 && row < kRows ? mLabels[row] : nullptr; }
    cTextDisplay* GetValue(int row) const { return row >= 0 && row < kRows ? mValues[row] : nullptr; }
    cSwitchWidget* GetUpdateButton() const { return mUpdateButton; }
    cPermissionBlockingWidget* GetUpdateBlocker() const { return mUpdateBlocker; }
    cPopupMessage* GetWarningPopup() const { return mWarningPopup; }
    cPopupMessage* GetRestartPopup() const { return mRestartPopup; }

    // The motor-fader row: the left version, then each further present one
    // after " / ".
    static QString MotorFaderText(const QString& left, const QString& mid, const QString& right);

public slots:
    void UpdateButtonClicked();

private:
    cUIFirmwareVersions* mFirmwareVersions;
    cStyledPanel* mPanel;
    cTextDisplay* mLabels[kRows] = {};
    cTextDisplay* mValues[kRows] = {};
    cSwitchWidget* mUpdateButton;
    cPermissionBlockingWidget* mUpdateBlocker = nullptr;
    cPopupMessage* mWarningPopup;
    cPopupMessage* mRestartPopup;
    bool mRestartOnly;
};
