#pragma once
// Edits the network settings of the connected remote controller of the
// selected slot: DHCP, address, subnet mask and gateway. The settings the
// unit last reported (or this form last sent) are the stored ones the form
// is compared with; "Apply" asks first ("Enable DHCP?" when switching DHCP
// on, else "Apply Changes?") and "Yes" sends all four. A static setting is
// applied only when the unit could still be reached with it.
#include "Common/Qt/QZTypes.h"
#include "KRX/KRXCommon/SoftControls/IPControllerManagerType.h"
#include "KRX/KRXQtGUIComponents/ButtonDetail.h"

#include <QRect>
#include <QWidget>

class cFormBase;
class cIPCtlrUINetworkSettingsManager;
class cIPKeyboardForm;
class cPopupMessage;
class cStyledPanel;
class cSwitchWidget;
class cTextDisplay;

class Ui_cIPCtlrNetworkForm
{
public:
    void setupUi(QWidget* form);

    cStyledPanel* mMainPanel = nullptr;
    cTextDisplay* mDHCPLabel = nullptr;
    cSwitchWidget* mDHCPButton = nullptr;
    cTextDisplay* mIPAddressLabel = nullptr;
    cSwitchWidget* mIPAddressEdit = nullptr;
    cTextDisplay* mSubnetMaskLabel = nullptr;
    cSwitchWidget* mSubnetMaskEdit = nullptr;
    cTextDisplay* mGatewayLabel = nullptr;
    cSwitchWidget* mGatewayEdit = nullptr;
    cSwitchWidget* mApplyButton = nullptr;
    cSwitchWidget* mCancelButton = nullptr;
    cSwitchWidget* mCloseButton = nullptr;
};

class cIPCtlrNetworkForm : public QWidget
{
    Q_OBJECT
public:
    enum eField { FIELD_ADDRESS = 0, FIELD_MASK = 1, FIELD_GATEWAY = 2 };

    cIPCtlrNetworkForm(cFormBase* owner, cIPCtlrUINetworkSettingsManager* manager, QWidget* parent);
    ~cIPCtlrNetworkForm() override;

    void Display();
    void Close();
    void UpdateFormDirtyState();
    void SetHostAddressKeyboardLocation(QPoint point);

    const Ui_cIPCtlrNetworkForm& GetUi() const { return *mUi; }
    cIPKeyboardForm* GetKeyboard() const { return mKeyboard; }
    QRect GetKeyboardRect() const { return mKeyboardRect; }
    QRect GetDisplayedRect() const { return mDisplayedRect; }
    cPopupMessage* GetApplyPopup() const { return mApplyPopup; }
    cPopupMessage* GetDHCPPopup() const { return mDHCPPopup; }
    cPopupMessage* GetUnsavedChangesPopup() const { return mUnsavedChangesPopup; }
    bool IsFormDirty() const;
    // DHCP on, or a static setting that leaves the unit reachable.
    bool IsFormValid() const;

public slots:
    void SelectedManagerSlotChanged(eIPControllerManagerType Type, UBYTE Index);
    void UpdateNetworkSettingsSlot(bool DHCPEnabled, QString IPAddress, QString SubnetMask, QString DefaultGateway);
    void IPAdressPressed();
    void SubnetMaskPressed();
    void GatewayPressed();
    void DHCPStateChanged();
    void ApplyPressed();
    void CancelPressed();
    void ClosePressed();
    void HostAddressKeyboardResult(cIPKeyboardForm* Source, eMessageResult Result);
    void PopupResult(cPopupMessage* Source, eMessageResult Result);
    void ExternalCloseRequest(QPoint Pos);

private:
    void CreateUI();
    void CreatePopups();
    void ConnectSignalSlots();
    void Apply();
    void Cancel();
    void UpdateFormHostAddress(QString text);
    void ShowIPAddressKeyboard(QString text);
    void ShowConfirmation();
    void EnableAddressFields();
    bool IsDHCPOn() const;
    cSwitchWidget* Field(int field) const;

    Ui_cIPCtlrNetworkForm* mUi;
    cFormBase* mOwner;
    cIPCtlrUINetworkSettingsManager* mManager;
    QRect mDisplayedRect;
    QRect mKeyboardRect;
    int mFieldBeingEdited = FIELD_ADDRESS;
    cIPKeyboardForm* mKeyboard = nullptr;
    cPopupMessage* mApplyPopup = nullptr;
    cPopupMessage* mDHCPPopup = nullptr;
    cPopupMessage* mUnsavedChangesPopup = nullptr;
    // What the unit last reported or this form last sent.
    bool mStoredDHCP = false;
    QString mStoredAddress;
    QString mStoredMask;
    QString mStoredGateway;
};
