/*
 * Lets the user edit four network settings and sends them to the manager after a confirmation. The
 * labels of the edit buttons and the state of the DHCP switch hold the values being edited, while
 * the mStored members hold the values to compare with and return to. Each change ends in
 * UpdateFormDirtyState, which sets the Apply and Cancel buttons from that comparison. Apply and
 * Close may first open a popup, whose answer is handled in PopupResult. A report from the manager
 * replaces both the stored and the edited values.
 */
#include "KRX/TouchScreen/Forms/Setup/IPController/IPCtlrNetworkForm.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/IPCtlrUINetworkSettingsManager.h"
#include "KRX/KRXQtGUIComponents/FormBase.h"
#include "KRX/KRXQtGUIComponents/PopupMessage.h"
#include "KRX/KRXQtGUIComponents/SwitchStyleByName.h"
#include "KRX/TouchScreen/Core/TouchScreenFontManager.h"
#include "KRX/TouchScreen/Forms/IPKeyboardForm.h"
#include "KRX/TouchScreen/Forms/Setup/Config/NetworkAddressCheck.h"
#include "KRX/TouchScreen/Forms/Setup/IPController/IPCtlrPopupPanel.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"

#include <QCoreApplication>
#include <QHostAddress>

namespace IPCtlrNetworkFormLocal {
QString Text(ULONG value) { return QHostAddress(quint32(value)).toString(); }
} // namespace IPCtlrNetworkFormLocal

void Ui_cIPCtlrNetworkForm::setupUi(QWidget* form)
{
    if (form->objectName().isEmpty())
        form->setObjectName(QStringLiteral("cIPCtlrNetworkForm"));
    form->resize(364, 334);
    form->setWindowTitle(QCoreApplication::translate("cIPCtlrNetworkForm", "Form"));
    mMainPanel = new cStyledPanel(form);
    mMainPanel->setObjectName(QStringLiteral("mMainPanel"));
    mMainPanel->setGeometry(7, 7, 351, 321);
    // Both helpers parent their widgets to mMainPanel, so the panel must exist first and positions
    // count from its corner. With the panel at 7, 7, the address field at 170, 100 lies at 177,
    // 107 in the form.
    auto label = [this](const char* name, int y) {
        auto* text = new cTextDisplay(mMainPanel);
        text->setObjectName(QString::fromLatin1(name));
        text->setGeometry(30, y, 120, 30);
        return text;
    };
    auto button = [this](const char* name, int x, int y, int w) {
        auto* widget = new cSwitchWidget(mMainPanel);
        widget->setObjectName(QString::fromLatin1(name));
        widget->setGeometry(x, y, w, 30);
        return widget;
    };
    mDHCPLabel = label("mDHCPLabel", 50);
    mDHCPButton = button("mDHCPButton", 170, 50, 50);
    mIPAddressLabel = label("mIPAddressLabel", 100);
    mIPAddressEdit = button("mIPAddressEdit", 170, 100, 150);
    mSubnetMaskLabel = label("mSubnetMaskLabel", 150);
    mSubnetMaskEdit = button("mSubnetMaskEdit", 170, 150, 150);
    mGatewayLabel = label("mGatewayLabel", 200);
    mGatewayEdit = button("mGatewayEdit", 170, 200, 150);
    mApplyButton = button("mApplyButton", 50, 270, 100);
    mCancelButton = button("mCancelButton", 170, 270, 100);
    mCloseButton = button("mCloseButton", 289, 1, 60);
}

// The mask and gateway copy mStoredAddress, which works because that member is declared before
// them. CreateUI then shows these stored values, so they must be set by that time. The keyboard is
// created after the scaling calls, which therefore do not reach it; its rectangle is scaled on its
// own. Signals are connected last because they need both the widgets and the keyboard.
cIPCtlrNetworkForm::cIPCtlrNetworkForm(cFormBase* owner, cIPCtlrUINetworkSettingsManager* manager, QWidget* parent)
    : QWidget(parent), mUi(new Ui_cIPCtlrNetworkForm), mOwner(owner), mManager(manager),
      mKeyboardRect(cScreenScaling::GetScaledGeometry(267, 198, 256, 241)),
      mStoredAddress(IPCtlrNetworkFormLocal::Text(0)), mStoredMask(mStoredAddress), mStoredGateway(mStoredAddress)
{
    CreateUI();
    cScreenScaling::ScaleWidget(this);
    cScreenScaling::ScaleWidgetUIChildren(this);
    mKeyboard = new cIPKeyboardForm(KEYBOARD_BUTTONS_APPLY_CANCEL.data(), this);
    mKeyboard->hide();
    CreatePopups();
    ConnectSignalSlots();
}

// The Ui object is a plain class without a Qt parent, so it is deleted by hand; the widgets it
// points to belong to the form's own widget tree.
cIPCtlrNetworkForm::~cIPCtlrNetworkForm() { delete mUi; }

void cIPCtlrNetworkForm::CreateUI()
{
    mUi->setupUi(this);
    cTouchScreenFontManager* fonts = cTouchScreenFontManager::Instance();
    mUi->mMainPanel->SetStyle("TITLEBAR_COMPRESSED_GREY_BLUE_BACKGROUND_SILVER_BORDER");
    mUi->mMainPanel->SetFont(fonts->mPanelTitleStyle);
    mUi->mMainPanel->SetTitle(tr("Network Settings"), UBYTE(32 * cScreenScaling::GetScalingFactor()),
                              Qt::Horizontal, Qt::AlignHCenter);
    const struct {
        cTextDisplay* mLabel;
        QString mText;
    } labels[] = {{mUi->mDHCPLabel, tr("DHCP Enabled")},
                  {mUi->mIPAddressLabel, tr("IP Address")},
                  {mUi->mSubnetMaskLabel, tr("Subnet Mask")},
                  {mUi->mGatewayLabel, tr("Gateway")}};
    for (const auto& label : labels) {
        label.mLabel->SetFontStyle(fonts->mLabelStyle);
        label.mLabel->SetAlignment(Qt::AlignRight | Qt::AlignVCenter);
        label.mLabel->SetText(label.mText);
    }
    ApplySwitchStyleByName(mUi->mDHCPButton, "LATCHING_GREY_GREEN");
    mUi->mDHCPButton->setFixedHeight(30);
    mUi->mDHCPButton->SetFonts(fonts->mButtonStyle, fonts->mButtonStyle, fonts->mButtonStyle);
    mUi->mDHCPButton->SetLabelText(QCoreApplication::translate("cUICommonTr", "OFF", "Button label"),
                                   QCoreApplication::translate("cUICommonTr", "ON", "Button label"));
    mUi->mDHCPButton->SetState(mStoredDHCP ? 1 : 0);
    // Indexed by eField, so the order must stay address, mask, gateway.
    const QString stored[] = {mStoredAddress, mStoredMask, mStoredGateway};
    for (int field = FIELD_ADDRESS; field <= FIELD_GATEWAY; ++field) {
        Field(field)->SetStyle("TEXT_EDIT_BUTTON");
        // An address field is a switch with a single state: pressing it opens the keyboard, and
        // its label text is the edited value itself.
        Field(field)->SetNumberOfStates(1);
        Field(field)->SetFonts(fonts->mTextEntryStyle, fonts->mTextEntryStyle, fonts->mTextEntryStyle);
        Field(field)->SetLabelText(stored[field]);
    }
    IPCtlrPopupPanel::StyleApplyCancelClose(mUi->mApplyButton, mUi->mCancelButton, mUi->mCloseButton);
}

void cIPCtlrNetworkForm::CreatePopups()
{
    mApplyPopup = new cPopupMessage(
        mOwner, QCoreApplication::translate("cUICommonTr", "Apply Changes?"),
        tr("This will update the selected device's network settings.\nIt will reconnect automatically when "
           "finished.\n\nContinue?"),
        POPUP_BUTTONS_YES_NO, MESSAGE_ICON_POWER, true, true, this);
    mDHCPPopup = new cPopupMessage(
        mOwner, tr("Enable DHCP?"),
        tr("Ensure your DHCP router or access point is connected.\nTimeout will occur after 5 minutes.\nThese "
           "changes will not come into effect\nuntil you reboot your unit.\nContinue?"),
        POPUP_BUTTONS_YES_NO, MESSAGE_ICON_POWER, true, true, this);
    mUnsavedChangesPopup =
        new cPopupMessage(mOwner, tr("Unsaved Changes"), tr("Apply/Discard alterations or press Cancel to return."),
                          POPUP_BUTTONS_APPLY_DISCARD_CANCEL, MESSAGE_ICON_WARNING, true, true, this);
}

void cIPCtlrNetworkForm::ConnectSignalSlots()
{
    if (mManager)
        connect(mManager, &cIPCtlrUINetworkSettingsManager::UpdateNetworkSettings, this,
                &cIPCtlrNetworkForm::UpdateNetworkSettingsSlot);
    connect(mUi->mIPAddressEdit, &cSwitchWidget::Released, this, &cIPCtlrNetworkForm::IPAdressPressed);
    connect(mUi->mSubnetMaskEdit, &cSwitchWidget::Released, this, &cIPCtlrNetworkForm::SubnetMaskPressed);
    connect(mUi->mGatewayEdit, &cSwitchWidget::Released, this, &cIPCtlrNetworkForm::GatewayPressed);
    connect(mUi->mDHCPButton, &cSwitchWidget::StateChangedSignal, this, &cIPCtlrNetworkForm::DHCPStateChanged);
    connect(mUi->mApplyButton, &cSwitchWidget::Released, this, &cIPCtlrNetworkForm::ApplyPressed);
    connect(mUi->mCancelButton, &cSwitchWidget::Released, this, &cIPCtlrNetworkForm::CancelPressed);
    connect(mUi->mCloseButton, &cSwitchWidget::Released, this, &cIPCtlrNetworkForm::ClosePressed);
    connect(mKeyboard, &cIPKeyboardForm::KeyboardResult, this, &cIPCtlrNetworkForm::HostAddressKeyboardResult);
    // Sets the starting state: DHCP is off and nothing differs from the stored values, so the
    // address fields are enabled while Apply and Cancel are disabled.
    EnableAddressFields();
    UpdateFormDirtyState();
}

// Any value other than mask or gateway gives the address field, so the result can be used without
// a range check.
cSwitchWidget* cIPCtlrNetworkForm::Field(int field) const
{
    switch (field) {
    case FIELD_MASK:
        return mUi->mSubnetMaskEdit;
    case FIELD_GATEWAY:
        return mUi->mGatewayEdit;
    default:
        return mUi->mIPAddressEdit;
    }
}

bool cIPCtlrNetworkForm::IsDHCPOn() const { return mUi->mDHCPButton->GetIsOn(); }

// Addresses are compared as text, so two spellings of one address count as a change. Putting the
// old value back makes the form unchanged again.
bool cIPCtlrNetworkForm::IsFormDirty() const
{
    return IsDHCPOn() != mStoredDHCP || mUi->mIPAddressEdit->GetLabelText() != mStoredAddress ||
           mUi->mSubnetMaskEdit->GetLabelText() != mStoredMask || mUi->mGatewayEdit->GetLabelText() != mStoredGateway;
}

bool cIPCtlrNetworkForm::IsFormValid() const
{
    return IsDHCPOn() ||
           NetworkAddressCheck::Check(mUi->mIPAddressEdit->GetLabelText(), mUi->mSubnetMaskEdit->GetLabelText(),
                                      mUi->mGatewayEdit->GetLabelText()) == NetworkAddressCheck::VALID;
}

// Cancel needs just a change, while Apply also needs a valid form, so an invalid entry can still
// be undone. Code that alters a field, the switch or a stored value has to call this afterwards,
// or the buttons show an old state.
void cIPCtlrNetworkForm::UpdateFormDirtyState()
{
    const bool dirty = IsFormDirty();
    mUi->mApplyButton->setEnabled(dirty && IsFormValid());
    mUi->mCancelButton->setEnabled(dirty);
}

// Disabled fields keep their text, so switching DHCP off again brings back the same addresses.
void cIPCtlrNetworkForm::EnableAddressFields()
{
    const bool enabled = !IsDHCPOn();
    for (int field = FIELD_ADDRESS; field <= FIELD_GATEWAY; ++field)
        Field(field)->setEnabled(enabled);
}

// Moves the rectangle and keeps its scaled size. The point is used as given, so it must already be
// in scaled coordinates.
void cIPCtlrNetworkForm::SetHostAddressKeyboardLocation(QPoint point) { mKeyboardRect.moveTopLeft(point); }

// Passes the selection on and leaves the form as it is; the values change when the manager emits
// UpdateNetworkSettings.
void cIPCtlrNetworkForm::SelectedManagerSlotChanged(eIPControllerManagerType Type, UBYTE Index)
{
    if (mManager)
        mManager->SetSelectedDevice(Type, Index);
}

// Edits not yet applied are overwritten here. The stored values are set before the widgets, so if
// setting the switch triggers DHCPStateChanged, that slot already compares with the new ones.
void cIPCtlrNetworkForm::UpdateNetworkSettingsSlot(bool DHCPEnabled, QString IPAddress, QString SubnetMask,
                                                   QString DefaultGateway)
{
    mStoredDHCP = DHCPEnabled;
    mStoredAddress = IPAddress;
    mStoredMask = SubnetMask;
    mStoredGateway = DefaultGateway;
    mUi->mDHCPButton->SetState(DHCPEnabled ? 1 : 0);
    mUi->mIPAddressEdit->SetLabelText(IPAddress);
    mUi->mSubnetMaskEdit->SetLabelText(SubnetMask);
    mUi->mGatewayEdit->SetLabelText(DefaultGateway);
    EnableAddressFields();
    UpdateFormDirtyState();
}

void cIPCtlrNetworkForm::DHCPStateChanged()
{
    EnableAddressFields();
    UpdateFormDirtyState();
}

// The three fields share one keyboard, so mFieldBeingEdited must be set before it opens; the
// result is written to whichever field that names.
void cIPCtlrNetworkForm::IPAdressPressed()
{
    mFieldBeingEdited = FIELD_ADDRESS;
    ShowIPAddressKeyboard(mUi->mIPAddressEdit->GetLabelText());
}

void cIPCtlrNetworkForm::SubnetMaskPressed()
{
    mFieldBeingEdited = FIELD_MASK;
    ShowIPAddressKeyboard(mUi->mSubnetMaskEdit->GetLabelText());
}

void cIPCtlrNetworkForm::GatewayPressed()
{
    mFieldBeingEdited = FIELD_GATEWAY;
    ShowIPAddressKeyboard(mUi->mGatewayEdit->GetLabelText());
}

void cIPCtlrNetworkForm::ShowIPAddressKeyboard(QString text)
{
    mKeyboard->SetAddress(QHostAddress(text));
    IPCtlrPopupPanel::ShowKeyboard(mOwner, mKeyboard, mKeyboardRect);
    mKeyboard->PrepareForEditing();
}

// A custom action leaves the keyboard open. A positive result writes the address to the field
// being edited, and any other result closes the keyboard with the field unchanged.
void cIPCtlrNetworkForm::HostAddressKeyboardResult(cIPKeyboardForm* Source, eMessageResult Result)
{
    if (Source != mKeyboard || Result == MESSAGE_RESULT_CUSTOM_ACTION)
        return;
    if (Result == MESSAGE_RESULT_POSITIVE_ACTION)
        UpdateFormHostAddress(mKeyboard->GetAddress().toString());
    IPCtlrPopupPanel::Remove(mOwner, mKeyboard);
}

void cIPCtlrNetworkForm::UpdateFormHostAddress(QString text)
{
    Field(mFieldBeingEdited)->SetLabelText(text);
    UpdateFormDirtyState();
}

// The DHCP question appears just when the switch goes from stored off to on. With DHCP stored as
// on, switching it off or leaving it on leads to the general question.
void cIPCtlrNetworkForm::ShowConfirmation()
{
    if (IsDHCPOn() && !mStoredDHCP)
        mDHCPPopup->Display();
    else
        mApplyPopup->Display();
}

// The validity check is repeated because this is also reached from the unsaved changes popup,
// where a disabled Apply button does not hold the user back. A refusal is logged and leaves the
// form open with its edits.
void cIPCtlrNetworkForm::ApplyPressed()
{
    // A static setting that would leave the unit unreachable is never offered.
    if (!IsFormValid()) {
        QZ_ERROR("Remote controller network settings refused: %s",
                 NetworkAddressCheck::Describe(NetworkAddressCheck::Check(mUi->mIPAddressEdit->GetLabelText(),
                                                                          mUi->mSubnetMaskEdit->GetLabelText(),
                                                                          mUi->mGatewayEdit->GetLabelText()))
                     .toUtf8()
                     .constData());
        return;
    }
    ShowConfirmation();
}

void cIPCtlrNetworkForm::Apply()
{
    // The values are copied before the manager is called, so what is stored below is what was sent
    // even if a report rewrites the fields during that call.
    const bool dhcp = IsDHCPOn();
    const QString address = mUi->mIPAddressEdit->GetLabelText();
    const QString mask = mUi->mSubnetMaskEdit->GetLabelText();
    const QString gateway = mUi->mGatewayEdit->GetLabelText();
    QZ_EVENT("Network Settings Changed");
    if (mManager)
        mManager->SetNetworkSettings(dhcp, address, mask, gateway);
    // The manager stores what it sends as it would an answer.
    mStoredDHCP = dhcp;
    mStoredAddress = QHostAddress(QHostAddress(address).toIPv4Address()).toString();
    mStoredMask = QHostAddress(QHostAddress(mask).toIPv4Address()).toString();
    mStoredGateway = QHostAddress(QHostAddress(gateway).toIPv4Address()).toString();
    UpdateFormDirtyState();
}

// Returns the edited values to the stored ones and keeps the form open; closing is a separate step
// for the caller.
void cIPCtlrNetworkForm::Cancel()
{
    mUi->mIPAddressEdit->SetLabelText(mStoredAddress);
    mUi->mSubnetMaskEdit->SetLabelText(mStoredMask);
    mUi->mGatewayEdit->SetLabelText(mStoredGateway);
    mUi->mDHCPButton->SetState(mStoredDHCP ? 1 : 0);
    EnableAddressFields();
    UpdateFormDirtyState();
}

void cIPCtlrNetworkForm::CancelPressed() { Cancel(); }

void cIPCtlrNetworkForm::ClosePressed()
{
    if (IsFormDirty())
        mUnsavedChangesPopup->Display();
    else
        Close();
}

// A touch inside the form is ignored, and one outside acts like the Close button, including the
// question about unsaved changes. Pos must use the same coordinates as mDisplayedRect, which
// Display sets.
void cIPCtlrNetworkForm::ExternalCloseRequest(QPoint Pos)
{
    if (!mDisplayedRect.contains(Pos))
        ClosePressed();
}

// Any answer but "Yes" to either confirmation leaves the form open with its edits intact.
void cIPCtlrNetworkForm::PopupResult(cPopupMessage* Source, eMessageResult Result)
{
    if (Source == mApplyPopup || Source == mDHCPPopup) {
        if (Result == MESSAGE_RESULT_POSITIVE_ACTION) {
            Apply();
            Close();
        }
    } else if (Source == mUnsavedChangesPopup) {
        // Apply does not close the form directly: ApplyPressed opens a confirmation, and "Yes"
        // there applies and closes. Discard restores the values before closing, because Close
        // itself does not reset them. Any other answer returns to the form.
        if (Result == MESSAGE_RESULT_POSITIVE_ACTION)
            ApplyPressed();
        else if (Result == MESSAGE_RESULT_NEGATIVE_ACTION) {
            Cancel();
            Close();
        }
    }
}

// The rectangle is kept so that ExternalCloseRequest can tell touches inside the form from those
// outside.
void cIPCtlrNetworkForm::Display() { mDisplayedRect = IPCtlrPopupPanel::Show(mOwner, this); }

void cIPCtlrNetworkForm::Close() { IPCtlrPopupPanel::Remove(mOwner, this); }
