#pragma once
// The network identity of one unit, mix rack or surface: its unit name, sent
// the moment it is entered, and its IP settings, edited on the address buttons
// and the DHCP switch, reset to the unit's factory values, and applied after a
// warning that the units must be rebooted. A static setting that would leave
// the unit unreachable is refused with a warning. The page lives in a host
// form (its owner), on whose local layer its keyboards and popups open.
#include "Common/Qt/QZTypes.h"
#include "KRX/KRXQtGUIComponents/ButtonDetail.h"

#include <QRect>
#include <QWidget>

class cFormBase;
class cIPKeyboardForm;
class cKeyboardForm;
class cNetworkConnectionCounter;
class cPopupMessage;
class cStyledPanel;
class cSwitchWidget;
class cTextDisplay;
class cUINetworkSettingsManager;

class Ui_cNetworkForm
{
public:
    void setupUi(QWidget* form);

    cStyledPanel* mUnitNamePanel = nullptr;
    cSwitchWidget* mUnitNameEdit = nullptr;
    cStyledPanel* mNetworkPanel = nullptr;
    cSwitchWidget* mResetButton = nullptr;
    cTextDisplay* mDDHCPLabel = nullptr;
    cSwitchWidget* mDHCPButton = nullptr;
    cTextDisplay* mIPAddressLabel = nullptr;
    cSwitchWidget* mIPAddressEdit = nullptr;
    cTextDisplay* mSubnetMaskLabel = nullptr;
    cSwitchWidget* mSubnetMaskEdit = nullptr;
    cTextDisplay* mGatewayLabel = nullptr;
    cSwitchWidget* mGatewayEdit = nullptr;
    cSwitchWidget* mApplyButton = nullptr;
    cSwitchWidget* mCancelButton = nullptr;
    cStyledPanel* mRemoteConnectionPanel = nullptr;
    cTextDisplay* mConnectionCountLabel = nullptr;
    cTextDisplay* mConnectionCountText = nullptr;
};

class cNetworkForm : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kNetworkFormChecks = 6;

    cNetworkForm(cFormBase* owner, cNetworkConnectionCounter* counter, cUINetworkSettingsManager* manager,
                 bool showResetButton);
    ~cNetworkForm() override;

    void SetUnitNameKeyboardLocation(QPoint point) { mUnitNameKeyboardRect.moveTopLeft(point); }
    void SetHostAddressKeyboardLocation(QPoint point) { mHostAddressKeyboardRect.moveTopLeft(point); }
    void ActionPopupResult(cPopupMessage* popup, eMessageResult result);

    // Whether a name may be a unit's: 1 to 16 characters of the key set, not
    // readable as a host address.
    static bool IsValidUnitName(const QString& name);

    const Ui_cNetworkForm* GetUi() const { return mUi; }
    cKeyboardForm* GetUnitNameKeyboard() const { return mUnitNameKeyboard; }
    cIPKeyboardForm* GetHostAddressKeyboard() const { return mHostAddressKeyboard; }
    cPopupMessage* GetApplyChangesPopup() const { return mApplyChangesPopup; }
    cPopupMessage* GetEnableDHCPPopup() const { return mEnableDHCPPopup; }
    cPopupMessage* GetBlankUnitNamePopup() const { return mBlankUnitNamePopup; }
    cPopupMessage* GetInvalidUnitNamePopup() const { return mInvalidUnitNamePopup; }
    // The warning of a check result other than valid.
    cPopupMessage* GetInvalidAddressPopup(int result) const
    {
        return result > 0 && result < kNetworkFormChecks ? mInvalidAddressPopups[result] : nullptr;
    }
    QRect GetUnitNameKeyboardRect() const { return mUnitNameKeyboardRect; }
    QRect GetHostAddressKeyboardRect() const { return mHostAddressKeyboardRect; }
    bool IsFormDirty() const;
    // The static setting the buttons show can be applied.
    bool AreAddressesUsable() const;

public slots:
    void UnitNameKeyboardResult(cKeyboardForm* Source, eMessageResult Result);
    void HostAddressKeyboardResult(cIPKeyboardForm* Source, eMessageResult Result);
    void NumberOfConnectionsChanged(UBYTE NumberOfConnections);
    void UnitNamePressed();
    void IPAdressPressed();
    void SubnetMaskPressed();
    void GatewayPressed();
    void DHCPStateChanged();
    void ApplyPressed();
    void CancelPressed();
    void ResetButtonPressed();

private:
    void CreateUI();
    void ConnectSignalSlots();
    void UpdateFormDirtyState();
    void UpdateAddressButtonsEnabled();
    void Apply();
    void Cancel();
    void RestoreDefaultSettings();
    void SetUnitName(QString name);
    void UpdateFormHostAddress(QString text);
    void ShowIPAddressKeyboard(QString text);
    bool IsDHCPOn() const;

    Ui_cNetworkForm* mUi;
    cFormBase* mParentForm;
    cKeyboardForm* mUnitNameKeyboard = nullptr;
    cIPKeyboardForm* mHostAddressKeyboard = nullptr;
    cPopupMessage* mApplyChangesPopup = nullptr;
    cPopupMessage* mEnableDHCPPopup = nullptr;
    cPopupMessage* mBlankUnitNamePopup = nullptr;
    cPopupMessage* mInvalidUnitNamePopup = nullptr;
    cPopupMessage* mInvalidAddressPopups[kNetworkFormChecks] = {};
    int mHostAddressBeingEdited = 0;
    cNetworkConnectionCounter* mNetworkConnectionCounter;
    cUINetworkSettingsManager* mNetworkSettingsManager;
    QRect mUnitNameKeyboardRect;
    QRect mHostAddressKeyboardRect;
    bool mShowResetButton;
};
