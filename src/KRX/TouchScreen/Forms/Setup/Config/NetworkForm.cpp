/*
 * Lets the user edit a unit's name and IP settings and shows the number of connections. The labels
 * of the address buttons and the state of the DHCP switch are the working copy, and their
 * difference from what the settings manager reports decides whether Apply and Cancel are enabled.
 * An address edit goes from its button through the shared IP keyboard back to the label and is
 * then checked. Apply asks for confirmation first and hands DHCP and the three addresses to the
 * manager in one call. The unit name stays outside this cycle and is passed on as soon as its
 * keyboard is accepted.
 */
#include "KRX/TouchScreen/Forms/Setup/Config/NetworkForm.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/CharSet/CharSetValidator.h"
#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/NetworkConnectionCounter.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UINetworkSettingsManager.h"
#include "KRX/KRXQtGUIComponents/FormBase.h"
#include "KRX/KRXQtGUIComponents/PopupMessage.h"
#include "KRX/KRXQtGUIComponents/ProjectFontManager.h"
#include "KRX/KRXQtGUIComponents/SwitchStyleByName.h"
#include "KRX/TouchScreen/Core/TouchScreenFontManager.h"
#include "KRX/TouchScreen/Forms/IPKeyboardForm.h"
#include "KRX/TouchScreen/Forms/KeyboardForm.h"
#include "KRX/TouchScreen/Forms/Setup/Config/NetworkAddressCheck.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"

#include <QCoreApplication>
#include <QHostAddress>

namespace {

// Limits both the keyboard and IsValidUnitName, so the two must go on sharing it; otherwise the
// keyboard could accept a length that the check then refuses.
constexpr int kNetworkFormUnitNameLength = 16;
const eUILayer kNetworkFormKeyboardLayer = eUILayer(6);

// The parent owns the new widget, and the geometry is relative to that parent. A default QSize()
// is invalid and leaves the minimum size alone, whereas QSize(0, 0) counts as valid and is set.
template <class tWidget>
tWidget* NetworkFormWidget(QWidget* parent, const char* name, QRect geometry, QSize minimum = QSize())
{
    auto* widget = new tWidget(parent);
    widget->setObjectName(name);
    widget->setGeometry(geometry);
    if (minimum.isValid())
        widget->setMinimumSize(minimum);
    return widget;
}

// The context and the "Button label" remark are part of the lookup key, so changing either, or a
// caller's text, loses the existing translation and shows the source text.
QString NetworkFormButtonLabel(const char* text)
{
    return QCoreApplication::translate("cUICommonTr", text, "Button label");
}

} // namespace

// Controls are placed in the coordinates of their panel, not of the form: mApplyButton at x 101
// inside mNetworkPanel at x 7 lies at x 108 on the page. Moving a panel therefore takes its
// controls along.
void Ui_cNetworkForm::setupUi(QWidget* form)
{
    if (form->objectName().isEmpty())
        form->setObjectName("cNetworkForm");
    form->resize(790, 511);
    mUnitNamePanel = NetworkFormWidget<cStyledPanel>(form, "mUnitNamePanel", {429, 7, 334, 224}, QSize(0, 0));
    mUnitNameEdit = NetworkFormWidget<cSwitchWidget>(mUnitNamePanel, "mUnitNameEdit", {81, 105, 170, 30}, {170, 30});
    mNetworkPanel = NetworkFormWidget<cStyledPanel>(form, "mNetworkPanel", {7, 7, 416, 488});
    mResetButton = NetworkFormWidget<cSwitchWidget>(mNetworkPanel, "mResetButton", {165, 60, 101, 31});
    mDDHCPLabel = NetworkFormWidget<cTextDisplay>(mNetworkPanel, "mDDHCPLabel", {80, 130, 120, 30}, {120, 30});
    mDHCPButton = NetworkFormWidget<cSwitchWidget>(mNetworkPanel, "mDHCPButton", {220, 130, 45, 30}, {45, 30});
    mIPAddressLabel = NetworkFormWidget<cTextDisplay>(mNetworkPanel, "mIPAddressLabel", {80, 190, 120, 30}, {120, 30});
    mIPAddressEdit = NetworkFormWidget<cSwitchWidget>(mNetworkPanel, "mIPAddressEdit", {220, 190, 150, 30}, {150, 30});
    mSubnetMaskLabel = NetworkFormWidget<cTextDisplay>(mNetworkPanel, "mSubnetMaskLabel", {80, 250, 120, 30}, {120, 30});
    mSubnetMaskEdit = NetworkFormWidget<cSwitchWidget>(mNetworkPanel, "mSubnetMaskEdit", {220, 250, 150, 30}, {150, 30});
    mGatewayLabel = NetworkFormWidget<cTextDisplay>(mNetworkPanel, "mGatewayLabel", {80, 310, 120, 30}, {120, 30});
    mGatewayEdit = NetworkFormWidget<cSwitchWidget>(mNetworkPanel, "mGatewayEdit", {220, 310, 150, 30}, {150, 30});
    mApplyButton = NetworkFormWidget<cSwitchWidget>(mNetworkPanel, "mApplyButton", {101, 386, 100, 30}, {100, 30});
    mCancelButton = NetworkFormWidget<cSwitchWidget>(mNetworkPanel, "mCancelButton", {217, 386, 100, 30}, {100, 30});
    mRemoteConnectionPanel = NetworkFormWidget<cStyledPanel>(form, "mRemoteConnectionPanel", {429, 237, 334, 258});
    mConnectionCountLabel =
        NetworkFormWidget<cTextDisplay>(mRemoteConnectionPanel, "mConnectionCountLabel", {40, 120, 190, 30}, {0, 30});
    mConnectionCountText =
        NetworkFormWidget<cTextDisplay>(mRemoteConnectionPanel, "mConnectionCountText", {254, 120, 40, 30}, {40, 30});
}

// The manager must not be null, since CreateUI reads the current settings from it at once. The
// counter may be null, and the page then shows 0 connections. CreateUI has to run before
// ConnectSignalSlots: it makes the keyboards that are connected there, and it fills labels and
// switch while no slot can react to a half-built page.
cNetworkForm::cNetworkForm(cFormBase* owner, cNetworkConnectionCounter* counter, cUINetworkSettingsManager* manager,
                           bool showResetButton)
    : QWidget(owner), mUi(new Ui_cNetworkForm), mParentForm(owner), mNetworkConnectionCounter(counter),
      mNetworkSettingsManager(manager), mShowResetButton(showResetButton)
{
    mUi->setupUi(this);
    setObjectName(QString("cNetworkForm - %1").arg(owner ? owner->objectName() : QString("NULL")));
    mUnitNameKeyboardRect = cScreenScaling::GetScaledGeometry(28, 155, 734, 327);
    mHostAddressKeyboardRect = cScreenScaling::GetScaledGeometry(267, 198, 256, 241);
    CreateUI();
    ConnectSignalSlots();
}

cNetworkForm::~cNetworkForm()
{
    // The popups belong to the owner's layer, not to this page; a host that
    // makes a fresh page must not keep the old page's popups.
    for (cPopupMessage* popup : {mApplyChangesPopup, mEnableDHCPPopup, mBlankUnitNamePopup, mInvalidUnitNamePopup})
        delete popup;
    for (cPopupMessage* popup : mInvalidAddressPopups)
        delete popup;
    // Frees the struct of pointers; the widgets it points to are children of this page and go with
    // it.
    delete mUi;
}

void cNetworkForm::CreateUI()
{
    const cTouchScreenFontManager& fonts = *cTouchScreenFontManager::Instance();
    // The product is cut to a whole number that must fit a byte: a factor of 1.5 gives 48, and a
    // factor of 8 would already give 256.
    const UBYTE titleSize = UBYTE(32 * cScreenScaling::GetScalingFactor());
    const struct {
        cStyledPanel* mPanel;
        QString mTitle;
    } panels[] = {{mUi->mUnitNamePanel, tr("Unit Name")},
                  {mUi->mNetworkPanel, tr("IP Settings")},
                  {mUi->mRemoteConnectionPanel, tr("Connections")}};
    for (const auto& panel : panels) {
        panel.mPanel->SetStyle("TITLEBAR_COMPRESSED_GREY_BLUE_BACKGROUND_SILVER_BORDER", false);
        panel.mPanel->SetFont(fonts.mPanelTitleStyle, true);
        panel.mPanel->SetTitle(panel.mTitle, titleSize, Qt::Horizontal, Qt::AlignHCenter);
    }
    const sFontStyle& edit = fonts.mProjectFontManager->mStyleShellDlg11_FFFFFF;
    const sFontStyle& disabled = fonts.mProjectFontManager->mStyleShellDlg11_787878;
    cSwitchWidget* const edits[] = {mUi->mUnitNameEdit, mUi->mIPAddressEdit, mUi->mSubnetMaskEdit, mUi->mGatewayEdit};
    for (cSwitchWidget* button : edits) {
        button->SetStyle("TEXT_EDIT_BUTTON");
        button->SetNumberOfStates(1);
        // The address buttons get a separate font for the disabled state because DHCP switches
        // them off. The unit name button stays enabled, so it keeps one font throughout.
        button->SetFonts(edit, edit, button == mUi->mUnitNameEdit ? edit : disabled);
    }
    mUi->mUnitNameEdit->SetLabelText(mNetworkSettingsManager->GetUnitName());
    mUi->mIPAddressEdit->SetLabelText(mNetworkSettingsManager->GetIPAddress());
    mUi->mSubnetMaskEdit->SetLabelText(mNetworkSettingsManager->GetSubnetMask());
    mUi->mGatewayEdit->SetLabelText(mNetworkSettingsManager->GetGateway());

    const struct {
        cTextDisplay* mLabel;
        QString mText;
    } labels[] = {{mUi->mIPAddressLabel, tr("IP Address")},
                  {mUi->mSubnetMaskLabel, tr("Subnet Mask")},
                  {mUi->mGatewayLabel, tr("Gateway")},
                  {mUi->mDDHCPLabel, tr("DHCP Enabled")}};
    for (const auto& label : labels) {
        label.mLabel->SetFontStyle(fonts.mLabelStyle);
        label.mLabel->SetAlignment(Qt::AlignRight | Qt::AlignVCenter);
        label.mLabel->SetText(label.mText);
    }

    ApplySwitchStyleByName(mUi->mResetButton, "MOMENTARY_RED");
    mUi->mResetButton->setFixedHeight(30);
    mUi->mResetButton->SetLabelText(NetworkFormButtonLabel("Reset"));
    mUi->mResetButton->setVisible(mShowResetButton);
    ApplySwitchStyleByName(mUi->mDHCPButton, "LATCHING_GREY_GREEN");
    mUi->mDHCPButton->setFixedHeight(30);
    // The label order follows the state numbers, 0 for OFF and 1 for ON, which SetState below and
    // IsDHCPOn rely on.
    mUi->mDHCPButton->SetLabelText(NetworkFormButtonLabel("OFF"), NetworkFormButtonLabel("ON"));
    mUi->mDHCPButton->SetState(mNetworkSettingsManager->GetDHCPEnabled() ? 1 : 0);
    ApplySwitchStyleByName(mUi->mApplyButton, "MOMENTARY_GREEN");
    mUi->mApplyButton->setFixedHeight(30);
    mUi->mApplyButton->SetLabelText(NetworkFormButtonLabel("Apply"));
    ApplySwitchStyleByName(mUi->mCancelButton, "MOMENTARY_RED");
    mUi->mCancelButton->setFixedHeight(30);
    mUi->mCancelButton->SetLabelText(NetworkFormButtonLabel("Cancel"));

    // Offers the same character set and length that IsValidUnitName tests, so change both
    // together.
    mUnitNameKeyboard = new cKeyboardForm(QString(), KEYBOARD_BUTTONS_APPLY_CANCEL.data(), eCS_AlphaNumericBrackets,
                                          kNetworkFormUnitNameLength, this);
    mUnitNameKeyboard->hide();
    // One keyboard serves address, mask and gateway; mHostAddressBeingEdited records which of them
    // it was opened for.
    mHostAddressKeyboard = new cIPKeyboardForm(KEYBOARD_BUTTONS_APPLY_CANCEL.data(), this);
    mHostAddressKeyboard->hide();

    // The popups are made on mParentForm instead of this page, so they do not disappear with the
    // page's own children. Each popup added here must also be deleted in the destructor.
    auto popup = [this](const QString& title, const QString& text, const tPopupButtons& buttons, eMessageIcon icon) {
        auto* made = new cPopupMessage(mParentForm, title, text, buttons, icon, true, true);
        made->SetSelfClosing(true);
        return made;
    };
    mApplyChangesPopup =
        popup(QCoreApplication::translate("cUICommonTr", "Apply Changes?"),
              tr("These changes will not come into effect\nuntil you reboot your units.\nContinue?"),
              POPUP_BUTTONS_YES_NO, MESSAGE_ICON_POWER);
    mEnableDHCPPopup = popup(tr("Enable DHCP?"),
                             tr("Ensure your DHCP router or access point is connected.\nTimeout will occur after 5 "
                                "minutes.\nThese changes will not come into effect\nuntil you reboot your "
                                "units.\nContinue?"),
                             POPUP_BUTTONS_YES_NO, MESSAGE_ICON_POWER);
    mBlankUnitNamePopup = popup(tr("Unit Name"), tr("Unit Name cannot be blank."), POPUP_BUTTONS_OK,
                                MESSAGE_ICON_WARNING);
    mInvalidUnitNamePopup = popup(tr("Unit Name"), tr("Invalid Unit Name."), POPUP_BUTTONS_OK, MESSAGE_ICON_WARNING);
    // Each popup sits at the index of its check result, so UpdateFormHostAddress can pick it
    // directly. The loop starts after VALID, which has no text, and slot 0 stays unfilled. A new
    // result needs a text in Describe, or its popup would be empty.
    for (int result = NetworkAddressCheck::BAD_ADDRESS_TEXT; result < kNetworkFormChecks; ++result)
        mInvalidAddressPopups[result] =
            popup(tr("Invalid Address"), NetworkAddressCheck::Describe(NetworkAddressCheck::eResult(result)),
                  POPUP_BUTTONS_OK, MESSAGE_ICON_WARNING);

    mUi->mConnectionCountLabel->SetFontStyle(fonts.mLabelStyle);
    mUi->mConnectionCountLabel->SetAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    mUi->mConnectionCountLabel->SetText(tr("Number of connections:"));
    mUi->mConnectionCountText->SetFontStyle(fonts.mLabelStyle);
    mUi->mConnectionCountText->SetAlignment(Qt::AlignCenter);
    mUi->mConnectionCountText->SetText(
        QString("%1").arg(mNetworkConnectionCounter ? mNetworkConnectionCounter->GetNumberOfConnections() : 0));
}

// The two updates at the end are needed because the switch and labels were filled before any slot
// was connected. Without them the address buttons would not reflect a DHCP setting that is already
// on, and Apply and Cancel would not start out matching the unchanged form.
void cNetworkForm::ConnectSignalSlots()
{
    connect(mUi->mUnitNameEdit, &cSwitchWidget::Released, this, &cNetworkForm::UnitNamePressed);
    connect(mUi->mIPAddressEdit, &cSwitchWidget::Released, this, &cNetworkForm::IPAdressPressed);
    connect(mUi->mSubnetMaskEdit, &cSwitchWidget::Released, this, &cNetworkForm::SubnetMaskPressed);
    connect(mUi->mGatewayEdit, &cSwitchWidget::Released, this, &cNetworkForm::GatewayPressed);
    connect(mUi->mDHCPButton, &cSwitchWidget::StateChangedSignal, this, &cNetworkForm::DHCPStateChanged);
    connect(mUi->mApplyButton, &cSwitchWidget::Released, this, &cNetworkForm::ApplyPressed);
    connect(mUi->mCancelButton, &cSwitchWidget::Released, this, &cNetworkForm::CancelPressed);
    connect(mUi->mResetButton, &cSwitchWidget::Released, this, &cNetworkForm::ResetButtonPressed);
    connect(mUnitNameKeyboard, &cKeyboardForm::KeyboardResult, this, &cNetworkForm::UnitNameKeyboardResult);
    connect(mHostAddressKeyboard, &cIPKeyboardForm::KeyboardResult, this, &cNetworkForm::HostAddressKeyboardResult);
    if (mNetworkConnectionCounter)
        connect(mNetworkConnectionCounter, &cNetworkConnectionCounter::NumberOfConnectionsChanged, this,
                &cNetworkForm::NumberOfConnectionsChanged);
    UpdateAddressButtonsEnabled();
    UpdateFormDirtyState();
}

bool cNetworkForm::IsDHCPOn() const { return mUi->mDHCPButton->GetCurrentState() != 0; }

// Compares with what the manager reports now instead of keeping a changed flag, so typing the old
// value back makes the form clean again. The comparison is by text, so two spellings of one
// address count as different. The unit name is left out because SetUnitName has already passed it
// on.
bool cNetworkForm::IsFormDirty() const
{
    return mUi->mIPAddressEdit->GetLabelText() != mNetworkSettingsManager->GetIPAddress() ||
           mUi->mSubnetMaskEdit->GetLabelText() != mNetworkSettingsManager->GetSubnetMask() ||
           mUi->mGatewayEdit->GetLabelText() != mNetworkSettingsManager->GetGateway() ||
           IsDHCPOn() != mNetworkSettingsManager->GetDHCPEnabled();
}

bool cNetworkForm::AreAddressesUsable() const
{
    // With DHCP on the unit takes what the server gives; the addresses go
    // along as they are.
    return IsDHCPOn() ||
           NetworkAddressCheck::Check(mUi->mIPAddressEdit->GetLabelText(), mUi->mSubnetMaskEdit->GetLabelText(),
                                      mUi->mGatewayEdit->GetLabelText()) == NetworkAddressCheck::VALID;
}

// Has to run after each change to a label, the DHCP switch or the manager's settings, as nothing
// else updates these two buttons. Cancel needs only a difference, so the user can still back out
// of an entry that keeps Apply disabled.
void cNetworkForm::UpdateFormDirtyState()
{
    const bool dirty = IsFormDirty();
    mUi->mApplyButton->setEnabled(dirty && AreAddressesUsable());
    mUi->mCancelButton->setEnabled(dirty);
}

// Depends on the switch as shown, not on the stored setting, so the fields lock as soon as DHCP is
// turned on and before anything is applied.
void cNetworkForm::UpdateAddressButtonsEnabled()
{
    const bool editable = !IsDHCPOn();
    mUi->mIPAddressEdit->setEnabled(editable);
    mUi->mSubnetMaskEdit->setEnabled(editable);
    mUi->mGatewayEdit->setEnabled(editable);
}

// Static and free of side effects; it reports no reason for a refusal, so the caller chooses the
// message.
bool cNetworkForm::IsValidUnitName(const QString& name)
{
    const cCharSetValidator validator(eCS_AlphaNumericBrackets, kNetworkFormUnitNameLength);
    if (!validator.IsValid(name))
        return false;
    // A name that reads as an address would be taken for one when units are looked up.
    QHostAddress address;
    return !address.setAddress(name);
}

void cNetworkForm::UnitNamePressed()
{
    mUnitNameKeyboard->SetText(mUi->mUnitNameEdit->GetLabelText());
    // This keyboard is shown and hidden through its own Open and Close, unlike the IP keyboard,
    // which this page puts into the owner's layer and takes out itself.
    mUnitNameKeyboard->Open(mUnitNameKeyboardRect, mParentForm, false);
}

void cNetworkForm::UnitNameKeyboardResult(cKeyboardForm* Source, eMessageResult Result)
{
    if (Source != mUnitNameKeyboard)
        return;
    switch (Result) {
    case MESSAGE_RESULT_NEGATIVE_ACTION:
    case MESSAGE_RESULT_NO_ACTION: mUnitNameKeyboard->Close(); break;
    case MESSAGE_RESULT_POSITIVE_ACTION: {
        const QString name = mUnitNameKeyboard->GetText();
        // A refused name returns without closing the keyboard, so the user can correct the text
        // after the message. The blank message depends on IsValidUnitName refusing an empty name;
        // if it ever accepted one, the empty name would be stored.
        if (!IsValidUnitName(name)) {
            (name.isEmpty() ? mBlankUnitNamePopup : mInvalidUnitNamePopup)->Display();
            return;
        }
        SetUnitName(name);
        mUnitNameKeyboard->Close();
        break;
    }
    default: break;
    }
}

// Takes effect without Apply, and Cancel does not bring the former name back.
void cNetworkForm::SetUnitName(QString name)
{
    mNetworkSettingsManager->SetUnitName(name);
    mUi->mUnitNameEdit->SetLabelText(name);
}

void cNetworkForm::IPAdressPressed()
{
    // The numbers 0, 1 and 2 set by the three handlers are indexes into the button array in
    // UpdateFormHostAddress, so their order must match. The index is set before the keyboard
    // opens, because the result handler has no other way to tell which field was meant.
    mHostAddressBeingEdited = 0;
    ShowIPAddressKeyboard(mUi->mIPAddressEdit->GetLabelText());
}

void cNetworkForm::SubnetMaskPressed()
{
    mHostAddressBeingEdited = 1;
    ShowIPAddressKeyboard(mUi->mSubnetMaskEdit->GetLabelText());
}

void cNetworkForm::GatewayPressed()
{
    mHostAddressBeingEdited = 2;
    ShowIPAddressKeyboard(mUi->mGatewayEdit->GetLabelText());
}

void cNetworkForm::ShowIPAddressKeyboard(QString text)
{
    // The keyboard is loaded with the current label first, then placed in the owner's layer, then
    // prepared for editing. A label that does not parse gives a null QHostAddress.
    mHostAddressKeyboard->SetAddress(QHostAddress(text));
    if (mParentForm)
        mParentForm->AddToLocalLayer(mHostAddressKeyboard, mHostAddressKeyboardRect, kNetworkFormKeyboardLayer, true);
    mHostAddressKeyboard->PrepareForEditing();
}

// Accepting and cancelling both take the keyboard out of the layer, and accepting stores the
// address first. Any other result returns early and leaves the keyboard where it is.
void cNetworkForm::HostAddressKeyboardResult(cIPKeyboardForm* Source, eMessageResult Result)
{
    if (Source != mHostAddressKeyboard)
        return;
    switch (Result) {
    case MESSAGE_RESULT_NEGATIVE_ACTION:
    case MESSAGE_RESULT_NO_ACTION: break;
    // toString gives the address in its standard dotted form, which is what the label, and later
    // the manager, receives.
    case MESSAGE_RESULT_POSITIVE_ACTION: UpdateFormHostAddress(mHostAddressKeyboard->GetAddress().toString()); break;
    default: return;
    }
    if (mParentForm)
        mParentForm->RemoveFromLocalLayer(mHostAddressKeyboard);
}

void cNetworkForm::UpdateFormHostAddress(QString text)
{
    cSwitchWidget* const buttons[] = {mUi->mIPAddressEdit, mUi->mSubnetMaskEdit, mUi->mGatewayEdit};
    if (mHostAddressBeingEdited >= 0 && mHostAddressBeingEdited < 3)
        buttons[mHostAddressBeingEdited]->SetLabelText(text);
    UpdateFormDirtyState();
    const NetworkAddressCheck::eResult check = NetworkAddressCheck::Check(
        mUi->mIPAddressEdit->GetLabelText(), mUi->mSubnetMaskEdit->GetLabelText(), mUi->mGatewayEdit->GetLabelText());
    // Calls Check itself, where AreAddressesUsable would do for a yes or no, because the exact
    // result selects the popup. The dirty test keeps the message away when the user merely
    // confirms settings that are already stored.
    if (!IsDHCPOn() && check != NetworkAddressCheck::VALID && IsFormDirty())
        mInvalidAddressPopups[check]->Display();
}

// DHCP decides whether the addresses matter at all, so turning it on can enable Apply despite
// unusable addresses, and turning it off can disable it again.
void cNetworkForm::DHCPStateChanged()
{
    UpdateAddressButtonsEnabled();
    UpdateFormDirtyState();
}

// Nothing is sent here; either popup leads to Apply through ActionPopupResult. The DHCP question,
// with its advice about the router and the time-out, appears only when DHCP goes from off to on.
// Turning it off, or changing addresses, gets the general question.
void cNetworkForm::ApplyPressed()
{
    if (IsDHCPOn() && !mNetworkSettingsManager->GetDHCPEnabled())
        mEnableDHCPPopup->Display();
    else
        mApplyChangesPopup->Display();
}

void cNetworkForm::ActionPopupResult(cPopupMessage* popup, eMessageResult result)
{
    // Both questions share one answer path. The warning popups end up here without effect, and a
    // refusal leaves the edits in the fields.
    if ((popup == mApplyChangesPopup || popup == mEnableDHCPPopup) && result == MESSAGE_RESULT_POSITIVE_ACTION)
        Apply();
}

void cNetworkForm::Apply()
{
    // Tests again although the button is disabled for unusable addresses, so that a call arriving
    // by another path cannot send them to the manager. A refusal changes no field and just brings
    // the buttons up to date.
    if (!AreAddressesUsable()) {
        QZ_ERROR("Network settings with unusable addresses refused");
        UpdateFormDirtyState();
        return;
    }
    const bool dhcp = IsDHCPOn();
    QZ_EVENT("Network Settings Changed");
    // All four values go in one call, so the manager is not given a new address with an old mask.
    // With DHCP on, the address texts are sent as they stand, unchecked.
    mNetworkSettingsManager->SetNetworkSettings(dhcp, mUi->mIPAddressEdit->GetLabelText(),
                                                mUi->mSubnetMaskEdit->GetLabelText(),
                                                mUi->mGatewayEdit->GetLabelText());
    // Compares the fields with what the manager reports after the call; if it returns the values
    // just sent, Apply and Cancel are both disabled.
    UpdateFormDirtyState();
}

void cNetworkForm::CancelPressed() { Cancel(); }

// Reloads from the manager, so after an earlier Apply it goes back to the settings the manager
// reports now, not to those the page was opened with. The switch is restored before the address
// buttons are updated, because their state is read from it.
void cNetworkForm::Cancel()
{
    mUi->mIPAddressEdit->SetLabelText(mNetworkSettingsManager->GetIPAddress());
    mUi->mSubnetMaskEdit->SetLabelText(mNetworkSettingsManager->GetSubnetMask());
    mUi->mGatewayEdit->SetLabelText(mNetworkSettingsManager->GetGateway());
    mUi->mDHCPButton->SetState(mNetworkSettingsManager->GetDHCPEnabled() ? 1 : 0);
    UpdateAddressButtonsEnabled();
    UpdateFormDirtyState();
}

void cNetworkForm::ResetButtonPressed() { RestoreDefaultSettings(); }

// Loads the defaults into the fields without sending them, so they still need Apply and can be
// dropped with Cancel. If the defaults equal the stored settings the form counts as unchanged and
// Apply stays disabled.
void cNetworkForm::RestoreDefaultSettings()
{
    mUi->mIPAddressEdit->SetLabelText(mNetworkSettingsManager->GetDefaultIPAddress());
    mUi->mSubnetMaskEdit->SetLabelText(mNetworkSettingsManager->GetDefaultSubnetMask());
    mUi->mGatewayEdit->SetLabelText(mNetworkSettingsManager->GetDefaultGateway());
    mUi->mDHCPButton->SetState(mNetworkSettingsManager->GetDefaultDHCPEnabled() ? 1 : 0);
    UpdateFormDirtyState();
}

// Replaces the count that CreateUI read once at the start; without a counter this slot is not
// connected and the 0 remains.
void cNetworkForm::NumberOfConnectionsChanged(UBYTE NumberOfConnections)
{
    mUi->mConnectionCountText->SetText(QString::number(NumberOfConnections));
}
