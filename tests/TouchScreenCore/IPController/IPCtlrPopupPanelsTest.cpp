// The device page's three popup panels: assigning a found unit or an address
// to a slot (and moving it from the slot that holds it), renaming a connected
// unit, and its network settings, each against the holder's probe.
#include "KRX/KRXCommon/TouchScreen/UIManagers/IPCtlrUINetworkSettingsManager.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/IPCtlrUnitNameNetObject.h"
#include "KRX/KRXQtGUIComponents/KRXListboxWidget.h"
#include "KRX/TouchScreen/Forms/IPKeyboardForm.h"
#include "KRX/TouchScreen/Forms/KeyboardForm.h"
#include "KRX/TouchScreen/Forms/Setup/IPController/IPCtlrAvailableUnitsForm.h"
#include "KRX/TouchScreen/Forms/Setup/IPController/IPCtlrNetworkForm.h"
#include "KRX/TouchScreen/Forms/Setup/IPController/IPCtlrSelectForm.h"
#include "KRX/TouchScreen/Forms/Setup/IPController/IPCtlrUnitNameForm.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "IPCtlrPagesTestSupport.h"

namespace {

// Drives the three panels through the device page that owns them and checks the exact bytes that
// reach the holder probes. A test sets slot statuses or sends a reply as the holder would, edits
// through the panel's keyboard or list, then applies, cancels or closes. Statuses of both sides
// and both models feed the search for names in use, so what a test sets there decides which popup
// opens. ClearReceived before an Apply separates its messages from those sent when a slot was
// selected.
class IPCtlrPopupPanelsTest : public cIPCtlrPagesTest
{
protected:
    // A new page replaces the one held before, so a test takes its panels from the page returned
    // here.
    cIPCtlrSelectForm* Page(bool mixRack) { return Hold(new cIPCtlrSelectForm(mixRack, nullptr)); }
    // A panel counts as shown while it is among the page's layered widgets. That is the page's own
    // record, independent of what has been painted.
    static bool Shown(cFormBase* owner, QWidget* widget)
    {
        for (const sLayeredWidgetDetail* detail : owner->GetLocalLayerWidgets())
            if (detail->mWidget == widget)
                return true;
        return false;
    }
    // Joins the popup's lines with newlines, so an empty line in the popup appears as two newlines
    // in a row.
    static QString Text(cPopupMessage* popup)
    {
        QStringList lines;
        for (cTextDisplay* line : popup->GetMessageLines())
            lines << line->GetText();
        return lines.join("\n");
    }
    static sUnit Unit(const char* name, const char* address)
    {
        sUnit unit;
        unit.mUnitName = name;
        unit.mHostAddress = QHostAddress(address);
        return unit;
    }
    // The layout of an assignment: type, slot, name and a closing zero. Type 0, slot 3 and "Lumo6
    // Back" make 2 + 10 + 1 = 13 bytes. An empty name leaves type, slot and zero, which frees the
    // slot.
    static std::vector<UBYTE> TargetBytes(UBYTE type, UBYTE slot, const std::string& name)
    {
        std::vector<UBYTE> bytes{type, slot};
        bytes.insert(bytes.end(), name.begin(), name.end());
        bytes.push_back(0);
        return bytes;
    }
    // The keyboard is opened first, as a user would do, then reports its result as if OK had been
    // pressed.
    static void TypeAddress(cIPCtlrAvailableUnitsForm* form, const char* address)
    {
        form->ShowIPAddressKeyboard();
        form->GetKeyboard()->SetAddress(QHostAddress(address));
        emit form->GetKeyboard()->KeyboardResult(form->GetKeyboard(), MESSAGE_RESULT_POSITIVE_ACTION);
    }
    static void Type(cIPCtlrUnitNameForm* form, const QString& name)
    {
        form->UnitNamePressed();
        form->GetKeyboard()->SetText(name);
        emit form->GetKeyboard()->KeyboardResult(form->GetKeyboard(), MESSAGE_RESULT_POSITIVE_ACTION);
    }
    // The method that opens the keyboard decides which field receives the address, so each field
    // has to go through its own. A value other than address or mask is taken as the gateway.
    static void TypeField(cIPCtlrNetworkForm* form, int field, const char* address)
    {
        if (field == cIPCtlrNetworkForm::FIELD_ADDRESS)
            form->IPAdressPressed();
        else if (field == cIPCtlrNetworkForm::FIELD_MASK)
            form->SubnetMaskPressed();
        else
            form->GatewayPressed();
        form->GetKeyboard()->SetAddress(QHostAddress(address));
        emit form->GetKeyboard()->KeyboardResult(form->GetKeyboard(), MESSAGE_RESULT_POSITIVE_ACTION);
    }
    // Also checks that Apply and Cancel are enabled together. It does not suit network values that
    // cannot be applied, where Cancel is enabled and Apply is not.
    static bool Dirty(cSwitchWidget* apply, cSwitchWidget* cancel)
    {
        EXPECT_EQ(apply->isEnabled(), cancel->isEnabled());
        return cancel->isEnabled();
    }
};

TEST_F(IPCtlrPopupPanelsTest, AnAddressOrAFoundUnitEnablesApplyUntilTheListIsRebuilt)
{
    cIPCtlrSelectForm* page = Page(true);
    cIPCtlrAvailableUnitsForm* form = page->GetAvailableUnitsForm(eIPControllerLumo6);
    form->SetTargetSlotAndDisplay(3);
    EXPECT_TRUE(Shown(page, form));
    // Centred on the page of 790 by 600: half of 303 rounds down to 151 and half of 350 is 175, so
    // the corner lies at 244, 125.
    EXPECT_EQ(form->GetDisplayedRect(), QRect(395 - 151, 300 - 175, 303, 350));
    EXPECT_FALSE(form->GetUi().mApplySwitch->isEnabled());
    TypeAddress(form, "127.0.0.2");
    EXPECT_EQ(form->GetNameEditText(), "127.0.0.2");
    EXPECT_TRUE(form->GetUi().mApplySwitch->isEnabled());
    EXPECT_FALSE(Shown(page, form->GetKeyboard()));
    // A unit found meanwhile empties the field.
    form->UpdateItems({Unit("Lumo6 Front", "10.0.0.5"), Unit("Lumo6 Back", "10.0.0.6")});
    EXPECT_EQ(form->GetNameEditText(), "");
    EXPECT_FALSE(form->GetUi().mApplySwitch->isEnabled());
    // Index 1 is the second unit; choosing it puts its name, not its address, into the field.
    form->GetUi().mUnitsListbox->SetIndex(1, true);
    EXPECT_EQ(form->GetNameEditText(), "Lumo6 Back");
    EXPECT_TRUE(form->GetUi().mApplySwitch->isEnabled());
    cProbeNetObject& holder = HolderProbe(true);
    holder.ClearReceived();
    form->ApplySwitchPressed();
    Pump();
    // The message carries the name as the target; the unit's address is not part of it.
    EXPECT_EQ(holder.DataReceivedWithMethod(256), (tBytes{TargetBytes(0, 3, "Lumo6 Back")}));
    EXPECT_FALSE(Shown(page, form));
    // A touch inside keeps the form, outside closes it without a word.
    form->SetTargetSlotAndDisplay(4);
    form->ExternalCloseRequest(form->GetDisplayedRect().center());
    EXPECT_TRUE(Shown(page, form));
    holder.ClearReceived();
    // The panel starts at 244, 125, so this point is well outside it.
    form->ExternalCloseRequest(QPoint(5, 5));
    Pump();
    EXPECT_FALSE(Shown(page, form));
    EXPECT_TRUE(holder.DataReceivedWithMethod(256).empty());
}

TEST_F(IPCtlrPopupPanelsTest, AUnitHeldElsewhereIsMovedOnlyAfterOK)
{
    // Held on the other side and by the other model, so a search limited to the form's own slots
    // would miss it.
    SetStatus(false, eIPControllerLumo8, 5, eIPConnected, 0, "Lumo Desk", "Desk");
    cIPCtlrSelectForm* page = Page(true);
    cIPCtlrAvailableUnitsForm* form = page->GetAvailableUnitsForm(eIPControllerLumo6);
    form->UpdateItems({Unit("Lumo Desk", "10.0.0.5")});
    form->SetTargetSlotAndDisplay(2);
    form->GetUi().mUnitsListbox->SetIndex(0, true);
    cProbeNetObject& rack = HolderProbe(true);
    cProbeNetObject& surface = HolderProbe(false);
    rack.ClearReceived();
    surface.ClearReceived();
    form->ApplySwitchPressed();
    cPopupMessage* popup = form->GetAlreadyAssignedPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->IsDisplaying());
    EXPECT_EQ(popup->GetTitleLabel()->GetText(), "Device already assigned");
    // The text names the form's model, Lumo 6, although the slot that holds the unit is a Lumo8's.
    // Only the side is taken from the slot.
    EXPECT_EQ(Text(popup), "Lumo 6 \"Lumo Desk\" is already\nassigned to the Surface.\n\nPress OK to move this Device.");
    Pump();
    // Nothing may be sent while the question is open.
    EXPECT_TRUE(rack.DataReceivedWithMethod(256).empty());
    // "Cancel" leaves the form with its choice.
    Press(popup, MESSAGE_RESULT_NO_ACTION);
    EXPECT_TRUE(Shown(page, form));
    EXPECT_EQ(form->GetNameEditText(), "Lumo Desk");
    form->ApplySwitchPressed();
    Press(form->GetAlreadyAssignedPopup(), MESSAGE_RESULT_POSITIVE_ACTION);
    Pump();
    // OK sends two messages: an empty target frees Lumo8 slot 5 on the surface, and the name goes
    // to Lumo6 slot 2 on the mix rack. Without the first, two slots would claim one unit.
    EXPECT_EQ(surface.DataReceivedWithMethod(256), (tBytes{{1, 5, 0}}));
    EXPECT_EQ(rack.DataReceivedWithMethod(256), (tBytes{TargetBytes(0, 2, "Lumo Desk")}));
    EXPECT_FALSE(Shown(page, form));
    // A unit held in the first slot is found as well.
    SetStatus(false, eIPControllerLumo8, 0, eIPConnected, 0, "Lumo Front", "Front");
    form->UpdateItems({Unit("Lumo Front", "10.0.0.6")});
    form->SetTargetSlotAndDisplay(3);
    form->GetUi().mUnitsListbox->SetIndex(0, true);
    rack.ClearReceived();
    form->ApplySwitchPressed();
    // Slot 0 is a valid hit and must not be taken for "nothing found".
    ASSERT_NE(form->GetAlreadyAssignedPopup(), nullptr);
    EXPECT_TRUE(form->GetAlreadyAssignedPopup()->IsDisplaying());
    Pump();
    EXPECT_TRUE(rack.DataReceivedWithMethod(256).empty());
}

TEST_F(IPCtlrPopupPanelsTest, TheClashSearchReportsTheFirstSlotInItsOrderAndTheFormsOwnModel)
{
    // Found as the surface's Lumo6 target and as the mix rack's Lumo8 unit name.
    SetStatus(false, eIPControllerLumo6, 1, eIPNotConnected, 0, "Twin", "");
    // Here the target is an address and only the reported unit name matches, so the search has to
    // compare both texts of a slot.
    SetStatus(true, eIPControllerLumo8, 9, eIPConnected, 0, "10.0.0.9", "Twin");
    cIPCtlrSelectForm* page = Page(false);
    cIPCtlrAvailableUnitsForm* form = page->GetAvailableUnitsForm(eIPControllerLumo8);
    form->UpdateItems({Unit("Twin", "10.0.0.9")});
    form->SetTargetSlotAndDisplay(0);
    form->GetUi().mUnitsListbox->SetIndex(0, true);
    form->ApplySwitchPressed();
    // Two slots match and the popup names the mix rack, so its slots are searched before the
    // surface's. The model is again the form's own, this time Lumo 8.
    EXPECT_EQ(Text(form->GetAlreadyAssignedPopup()),
              "Lumo 8 \"Twin\" is already\nassigned to the MixRack.\n\nPress OK to move this Device.");
    HolderProbe(true).ClearReceived();
    Press(form->GetAlreadyAssignedPopup(), MESSAGE_RESULT_POSITIVE_ACTION);
    Pump();
    // The slot freed is the one the popup spoke of, Lumo8 slot 9 on the mix rack.
    EXPECT_EQ(HolderProbe(true).DataReceivedWithMethod(256), (tBytes{{1, 9, 0}}));
    // A target that would read as a path, or is too long, is refused.
    form->SetTargetSlotAndDisplay(1);
    // The first has a slash, the second has 17 letters, one more than the 16 accepted at the end
    // of this test.
    for (const char* bad : {"Rack/Lumo", "ABCDEFGHIJKLMNOPQ"}) {
        SCOPED_TRACE(bad);
        form->SetNameEditText(bad);
        // Announced before Apply, because the refusal is logged during that call.
        ExpectError("Remote controller target");
        HolderProbe(false).ClearReceived();
        form->ApplySwitchPressed();
        Pump();
        EXPECT_TRUE(HolderProbe(false).DataReceivedWithMethod(256).empty());
        // A refusal keeps the form open, so the text can be corrected.
        EXPECT_TRUE(Shown(page, form));
    }
    // A control character is refused as well, even in a text as short as this one.
    EXPECT_FALSE(cIPCtlrAvailableUnitsForm::IsAcceptableTarget(QString("A") + QChar(0x7)));
    EXPECT_TRUE(cIPCtlrAvailableUnitsForm::IsAcceptableTarget("ABCDEFGHIJKLMNOP"));
}

TEST_F(IPCtlrPopupPanelsTest, AUnitNameMustBeFilledAndUnusedAnywhere)
{
    // Target and unit name differ on purpose: the checks below try both as new names.
    SetStatus(true, eIPControllerLumo6, 4, eIPConnected, 0, "10.0.0.4", "Desk Six");
    // Not connected, so this name exists only as a slot's target, yet it still counts as taken.
    SetStatus(false, eIPControllerLumo8, 7, eIPNotConnected, 0, "Taken", "");
    cIPCtlrSelectForm* page = Page(true);
    cIPCtlrUnitNameForm* form = page->GetUnitNameForm();
    cProbeNetObject& holder = HolderProbe(true);
    form->SelectedManagerSlotChanged(eIPControllerLumo6, 4);
    Pump();
    // Selecting a slot asks the holder for the unit's name; the request is just type and slot.
    EXPECT_EQ(holder.DataReceivedWithMethod(261), (tBytes{{0, 4}}));
    // The reply comes from the probe and goes to the name object's handle. The form shows the name
    // only after it has settled.
    holder.Send(0, page->GetUnitNameNetObject()->GetHandle(), 2, {'D', 'e', 's', 'k', ' ', 'S', 'i', 'x'});
    Settle();
    const Ui_cIPCtlrUnitNameForm& ui = form->GetUi();
    EXPECT_EQ(ui.mUnitNameEdit->GetLabelText(), "Desk Six");
    EXPECT_FALSE(Dirty(ui.mApplySwitch, ui.mCancelSwitch));
    form->Display();
    Type(form, "Desk Six");
    // The state follows from comparing with the stored name, so entering the same text again is no
    // change.
    EXPECT_FALSE(Dirty(ui.mApplySwitch, ui.mCancelSwitch));
    // Blank: refused, the keyboard stays.
    form->UnitNamePressed();
    form->GetKeyboard()->SetText("");
    emit form->GetKeyboard()->KeyboardResult(form->GetKeyboard(), MESSAGE_RESULT_POSITIVE_ACTION);
    EXPECT_TRUE(form->GetBlankNamePopup()->IsDisplaying());
    EXPECT_EQ(Text(form->GetBlankNamePopup()), "Unit Name cannot be blank.");
    EXPECT_TRUE(form->GetKeyboard()->IsOpen());
    // Leaving the keyboard without a result closes it, and the blank text is not taken over.
    emit form->GetKeyboard()->KeyboardResult(form->GetKeyboard(), MESSAGE_RESULT_NO_ACTION);
    EXPECT_FALSE(form->GetKeyboard()->IsOpen());
    // In use on the other side: refused and the stored name back.
    Type(form, "Taken");
    EXPECT_TRUE(Dirty(ui.mApplySwitch, ui.mCancelSwitch));
    // Cleared once here, so the checks at the end cover the two refused names as well as the
    // accepted one.
    holder.ClearReceived();
    form->ApplyPressed();
    ASSERT_NE(form->GetNotUniquePopup(), nullptr);
    EXPECT_EQ(form->GetNotUniquePopup()->GetTitleLabel()->GetText(), "Unit Name not unique");
    EXPECT_EQ(Text(form->GetNotUniquePopup()), "Unit Name\nTaken\n is already in use");
    // The stored name is back as soon as the refusal appears, before the popup is answered.
    EXPECT_EQ(ui.mUnitNameEdit->GetLabelText(), "Desk Six");
    EXPECT_TRUE(Shown(page, form));
    // The unit's own target differs from its name: in use too.
    Type(form, "10.0.0.4");
    form->ApplyPressed();
    // The search makes no exception for the unit's own slot: its target is refused like any other
    // text in use.
    EXPECT_EQ(ui.mUnitNameEdit->GetLabelText(), "Desk Six");
    // Only the case changed: a new name.
    Type(form, "DESK SIX");
    // The comparison with the stored name respects case, and the search for names in use lets the
    // new spelling through.
    EXPECT_TRUE(Dirty(ui.mApplySwitch, ui.mCancelSwitch));
    form->ApplyPressed();
    Pump();
    // The expected message is type 0, slot 4, the eight characters and a closing zero, 11 bytes in
    // all.
    std::vector<UBYTE> sent{0, 4};
    for (char c : std::string("DESK SIX"))
        sent.push_back(UBYTE(c));
    sent.push_back(0);
    EXPECT_EQ(holder.DataReceivedWithMethod(260), (tBytes{sent}));
    EXPECT_FALSE(Shown(page, form));
    // Neither the refusals nor the rename asked the holder for the name again.
    EXPECT_TRUE(holder.DataReceivedWithMethod(261).empty());
}

TEST_F(IPCtlrPopupPanelsTest, ClosingAChangedNameAsksAndItsApplyStillChecksTheName)
{
    // Slot 0 of the other model, not connected: a name that the check must still find.
    SetStatus(true, eIPControllerLumo8, 0, eIPNotConnected, 0, "Busy Name", "");
    cIPCtlrSelectForm* page = Page(true);
    cIPCtlrUnitNameForm* form = page->GetUnitNameForm();
    form->Display();
    // Half of 201 rounds down to 100, so the panel's corner lies at 245, 200.
    EXPECT_EQ(form->GetDisplayedRect(), QRect(395 - 150, 300 - 100, 300, 201));
    // Clean: an outside touch closes.
    form->ExternalCloseRequest(QPoint(1, 1));
    EXPECT_FALSE(Shown(page, form));
    form->Display();
    Type(form, "Busy Name");
    // A touch inside must not raise the question, even though the name has been changed.
    form->ExternalCloseRequest(form->GetDisplayedRect().center());
    EXPECT_FALSE(form->GetUnsavedChangesPopup()->IsDisplaying());
    form->ExternalCloseRequest(QPoint(1, 1));
    ASSERT_TRUE(form->GetUnsavedChangesPopup()->IsDisplaying());
    // The popup's Apply takes the same path as the form's own, so the name check cannot be
    // bypassed by closing. The form stays open on a refusal.
    Press(form->GetUnsavedChangesPopup(), MESSAGE_RESULT_POSITIVE_ACTION);
    ASSERT_NE(form->GetNotUniquePopup(), nullptr);
    EXPECT_TRUE(form->GetNotUniquePopup()->IsDisplaying());
    EXPECT_TRUE(Shown(page, form));
    // "Discard" puts the stored name back and closes.
    Type(form, "Other");
    // The refusal had put the stored name back, so a new change was needed for the close to ask
    // again.
    form->ClosePressed();
    Press(form->GetUnsavedChangesPopup(), MESSAGE_RESULT_NEGATIVE_ACTION);
    // No slot was selected and no name received in this test, so the stored name is empty.
    EXPECT_EQ(form->GetUi().mUnitNameEdit->GetLabelText(), "");
    EXPECT_FALSE(Shown(page, form));
}

TEST_F(IPCtlrPopupPanelsTest, SwitchingDHCPOnAsksEnableDHCPAndYesSendsAllFour)
{
    cIPCtlrSelectForm* page = Page(true);
    cIPCtlrNetworkForm* form = page->GetNetworkForm();
    const Ui_cIPCtlrNetworkForm& ui = form->GetUi();
    cProbeNetObject& holder = HolderProbe(true);
    form->SelectedManagerSlotChanged(eIPControllerLumo8, 6);
    Pump();
    // Selecting a slot requests its network settings, again with type and slot only.
    EXPECT_EQ(holder.DataReceivedWithMethod(259), (tBytes{{1, 6}}));
    // Thirteen bytes: the DHCP flag, here off, then address, mask and gateway with four bytes
    // each.
    holder.Send(0, page->GetNetworkSettingsManager()->GetHandle(), 2,
                {0, 192, 168, 1, 20, 255, 255, 255, 0, 192, 168, 1, 1});
    Settle();
    EXPECT_EQ(ui.mIPAddressEdit->GetLabelText(), "192.168.1.20");
    EXPECT_TRUE(ui.mIPAddressEdit->isEnabled());
    EXPECT_FALSE(Dirty(ui.mApplyButton, ui.mCancelButton));
    form->Display();
    // With DHCP on, the fields are locked but keep their values, which are still sent with Apply.
    ui.mDHCPButton->SetState(1);
    EXPECT_FALSE(ui.mGatewayEdit->isEnabled());
    EXPECT_TRUE(Dirty(ui.mApplyButton, ui.mCancelButton));
    form->ApplyPressed();
    // Turning DHCP on gets its own question instead of the general one; only one of the two popups
    // opens.
    EXPECT_TRUE(form->GetDHCPPopup()->IsDisplaying());
    EXPECT_FALSE(form->GetApplyPopup()->IsDisplaying());
    // Declining changes nothing: the form stays open and the edit is still pending.
    Press(form->GetDHCPPopup(), MESSAGE_RESULT_NEGATIVE_ACTION);
    EXPECT_TRUE(Shown(page, form));
    EXPECT_TRUE(Dirty(ui.mApplyButton, ui.mCancelButton));
    holder.ClearReceived();
    form->ApplyPressed();
    Press(form->GetDHCPPopup(), MESSAGE_RESULT_POSITIVE_ACTION);
    Pump();
    // Fifteen bytes: type 1, slot 6, the flag now 1, then the twelve address bytes unchanged.
    EXPECT_EQ(holder.DataReceivedWithMethod(258),
              (tBytes{{1, 6, 1, 192, 168, 1, 20, 255, 255, 255, 0, 192, 168, 1, 1}}));
    // Clean although the probe has sent no answer: the values sent become the ones that later
    // edits are compared with.
    EXPECT_FALSE(Dirty(ui.mApplyButton, ui.mCancelButton));
    EXPECT_FALSE(Shown(page, form));
    // DHCP off again, as the unit has it on now: "Apply Changes?".
    form->Display();
    ui.mDHCPButton->SetState(0);
    EXPECT_TRUE(ui.mIPAddressEdit->isEnabled());
    form->ApplyPressed();
    EXPECT_TRUE(form->GetApplyPopup()->IsDisplaying());
    EXPECT_EQ(form->GetApplyPopup()->GetTitleLabel()->GetText(), "Apply Changes?");
    // DHCP back on over an edited address, the unit having it on already:
    // no switch to DHCP, so "Apply Changes?" again.
    Press(form->GetApplyPopup(), MESSAGE_RESULT_NEGATIVE_ACTION);
    // Typed while DHCP is off, because the field is locked once it is on.
    TypeField(form, cIPCtlrNetworkForm::FIELD_ADDRESS, "192.168.1.30");
    ui.mDHCPButton->SetState(1);
    // The DHCP state matches the stored one again, so the new address alone makes the form dirty.
    ASSERT_TRUE(Dirty(ui.mApplyButton, ui.mCancelButton));
    form->ApplyPressed();
    EXPECT_TRUE(form->GetApplyPopup()->IsDisplaying());
    EXPECT_FALSE(form->GetDHCPPopup()->IsDisplaying());
}

TEST_F(IPCtlrPopupPanelsTest, AStaticSettingIsAppliedOnlyWhenTheUnitStaysReachable)
{
    cIPCtlrSelectForm* page = Page(false);
    cIPCtlrNetworkForm* form = page->GetNetworkForm();
    const Ui_cIPCtlrNetworkForm& ui = form->GetUi();
    form->SelectedManagerSlotChanged(eIPControllerLumo6, 0);
    Pump();
    HolderProbe(false).Send(0, page->GetNetworkSettingsManager()->GetHandle(), 2,
                            {0, 10, 0, 0, 5, 255, 255, 255, 0, 10, 0, 0, 1});
    Settle();
    form->Display();
    struct sCase {
        int mField;
        const char* mValue;
        bool mApplicable;
    };
    for (const sCase& c : {sCase{cIPCtlrNetworkForm::FIELD_MASK, "255.0.255.0", false},
                           sCase{cIPCtlrNetworkForm::FIELD_ADDRESS, "10.0.0.0", false},
                           sCase{cIPCtlrNetworkForm::FIELD_ADDRESS, "10.0.0.255", false},
                           sCase{cIPCtlrNetworkForm::FIELD_ADDRESS, "127.0.0.1", false},
                           sCase{cIPCtlrNetworkForm::FIELD_ADDRESS, "224.0.0.7", false},
                           sCase{cIPCtlrNetworkForm::FIELD_ADDRESS, "0.0.0.0", false},
                           sCase{cIPCtlrNetworkForm::FIELD_GATEWAY, "10.0.1.1", false},
                           sCase{cIPCtlrNetworkForm::FIELD_GATEWAY, "0.0.0.0", true},
                           sCase{cIPCtlrNetworkForm::FIELD_ADDRESS, "10.0.0.77", true}}) {
        SCOPED_TRACE(c.mValue);
        // Goes back to the stored values first, so each case differs from them in one field only
        // and cannot inherit a bad value from the case before.
        form->CancelPressed();
        TypeField(form, c.mField, c.mValue);
        // The keyboard's address lands in the field it was opened for.
        cSwitchWidget* const fields[] = {ui.mIPAddressEdit, ui.mSubnetMaskEdit, ui.mGatewayEdit};
        // The field constants serve as indices here, so the array has to keep the order address,
        // mask, gateway.
        EXPECT_EQ(fields[c.mField]->GetLabelText(), c.mValue);
        EXPECT_TRUE(ui.mCancelButton->isEnabled());
        // A changed form that cannot be applied still allows Cancel, so the two buttons are
        // checked separately and not through Dirty.
        EXPECT_EQ(ui.mApplyButton->isEnabled(), c.mApplicable);
        if (!c.mApplicable) {
            ExpectError("Remote controller network settings refused");
            // Called directly, past the disabled button, to show that the form refuses by itself,
            // logs it and asks no question.
            form->ApplyPressed();
            EXPECT_FALSE(form->GetApplyPopup()->IsDisplaying());
        }
    }
    // DHCP on skips the check.
    TypeField(form, cIPCtlrNetworkForm::FIELD_MASK, "255.0.255.0");
    // The mask with the gap had to be typed before this, as DHCP locks the fields. It no longer
    // matters, since the static values are not used with DHCP on.
    ui.mDHCPButton->SetState(1);
    EXPECT_TRUE(ui.mApplyButton->isEnabled());
    // "Cancel" brings back the stored values and the fields.
    form->CancelPressed();
    // Cancel also takes DHCP back to off, which is what unlocks the fields again.
    EXPECT_EQ(ui.mSubnetMaskEdit->GetLabelText(), "255.255.255.0");
    EXPECT_TRUE(ui.mSubnetMaskEdit->isEnabled());
    EXPECT_FALSE(Dirty(ui.mApplyButton, ui.mCancelButton));
    // The same text again stays clean; the unsaved changes' Apply asks first.
    TypeField(form, cIPCtlrNetworkForm::FIELD_GATEWAY, "10.0.0.1");
    EXPECT_FALSE(Dirty(ui.mApplyButton, ui.mCancelButton));
    TypeField(form, cIPCtlrNetworkForm::FIELD_GATEWAY, "10.0.0.2");
    form->ClosePressed();
    ASSERT_TRUE(form->GetUnsavedChangesPopup()->IsDisplaying());
    // Cleared before the answer, so the empty result below proves that the popup's Apply sends
    // nothing yet.
    HolderProbe(false).ClearReceived();
    Press(form->GetUnsavedChangesPopup(), MESSAGE_RESULT_POSITIVE_ACTION);
    Pump();
    EXPECT_TRUE(HolderProbe(false).DataReceivedWithMethod(258).empty());
    // Two answers are needed on this path: saving the changes leads to "Apply Changes?", and only
    // the second OK sends.
    EXPECT_TRUE(form->GetApplyPopup()->IsDisplaying());
    Press(form->GetApplyPopup(), MESSAGE_RESULT_POSITIVE_ACTION);
    Pump();
    // Type 0, slot 0 and DHCP off come first; of the rest only the last gateway byte differs from
    // the reply above.
    EXPECT_EQ(HolderProbe(false).DataReceivedWithMethod(258),
              (tBytes{{0, 0, 0, 10, 0, 0, 5, 255, 255, 255, 0, 10, 0, 0, 2}}));

    // A touch inside a changed form is ignored, one outside asks first, and
    // "Discard" puts the stored values back and closes.
    form->Display();
    TypeField(form, cIPCtlrNetworkForm::FIELD_ADDRESS, "10.0.0.99");
    // The centre of the panel is inside it, so the changed address raises no question.
    form->ExternalCloseRequest(form->GetDisplayedRect().center());
    EXPECT_FALSE(form->GetUnsavedChangesPopup()->IsDisplaying());
    EXPECT_TRUE(Shown(page, form));
    form->ExternalCloseRequest(QPoint(1, 1));
    ASSERT_TRUE(form->GetUnsavedChangesPopup()->IsDisplaying());
    Press(form->GetUnsavedChangesPopup(), MESSAGE_RESULT_NEGATIVE_ACTION);
    EXPECT_FALSE(Shown(page, form));
    // Discard returns to the values of the last Apply, in which the address was still 10.0.0.5.
    EXPECT_EQ(ui.mIPAddressEdit->GetLabelText(), "10.0.0.5");
    EXPECT_FALSE(Dirty(ui.mApplyButton, ui.mCancelButton));
}

} // namespace
