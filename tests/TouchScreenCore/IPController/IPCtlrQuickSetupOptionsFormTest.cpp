// The quick setup options of the strip assignment page: the key lists per
// side, the PAFL number stored from 0, the rotary shift list by model, and
// the default mix that takes effect only with Apply and asks before closing.
#include "KRX/TouchScreen/Forms/ChannelSelectForm.h"
#include "KRX/TouchScreen/Forms/Setup/IPController/IPCtlrQuickSetupOptionsForm.h"
#include "QtGUIComponents/QZNetDrivers/UserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/LabeledComponent.h"
#include "QtGUIComponents/Widgets/ListSelectionWidget.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "IPCtlrPagesTestSupport.h"

#include <QSignalSpy>

namespace {

// Works the strip assignment defaults of one controller side through the form and reads the
// outcome back from that side's UI manager. Setup raises the managers of both sides and adopts
// their state before a form is built. The bool given to the form picks the side, true for the mix
// rack, and the same bool must go to UIManager or the check reads the other side. Stored key
// functions, the PAFL number and the mix are read after a Settle, while widget states are partly
// checked before it.
class IPCtlrQuickSetupOptionsFormTest : public cIPCtlrPagesTest
{
protected:
    void SetUp() override
    {
        cIPCtlrPagesTest::SetUp();
        AllLumoManagers(true);
        AllLumoManagers(false);
        Adopt();
    }
};

TEST_F(IPCtlrQuickSetupOptionsFormTest, KeyListsPerSideAndThePAFLNumberOfTheMixRack)
{
    auto* surface = Hold(new cIPCtlrQuickSetupOptionsForm(false, nullptr));
    EXPECT_EQ(surface->GetUpperList()->Count(), 10);
    EXPECT_EQ(surface->GetPAFLNumber(), nullptr);
    auto* rack = new cIPCtlrQuickSetupOptionsForm(true, surface);
    EXPECT_EQ(rack->GetLowerList()->Count(), 8);
    // indexOf gives -1 for an absent function, so the eight entries of the rack do not include
    // Sel.
    EXPECT_EQ(rack->GetFunctions().indexOf(eSoftFunctionSel), -1);
    // The row is looked up in GetFunctions because list rows and that function list share their
    // order; a fixed row number would break when functions are added or moved.
    rack->GetLowerList()->SetCurrentIndex(rack->GetFunctions().indexOf(eSoftFunctionPAFL));
    Settle();
    EXPECT_EQ(UIManager(true)->GetDefaultLowerSoftKeyFunction(), eSoftFunctionPAFL);
    EXPECT_FALSE(rack->GetUi().mPAFLNumberComponent->isHidden());
    // The control counts from 1 and the manager from 0, so 10 arrives as 9.
    rack->GetPAFLDriver()->PostContinuousControllerValue(10);
    Settle();
    EXPECT_EQ(UIManager(true)->GetPAFLNumber(), 9);
    rack->GetLowerList()->SetCurrentIndex(rack->GetFunctions().indexOf(eSoftFunctionMute));
    rack->GetUpperList()->SetCurrentIndex(0);
    // Checked before the Settle below, so the form has to hide the number on the list change
    // itself.
    EXPECT_TRUE(rack->GetUi().mPAFLNumberComponent->isHidden());
    // Each list sets its own key's default.
    Settle();
    EXPECT_EQ(UIManager(true)->GetDefaultLowerSoftKeyFunction(), eSoftFunctionMute);
    EXPECT_EQ(UIManager(true)->GetDefaultUpperSoftKeyFunction(), rack->GetFunctions().first());
    // The rotary shift list follows the model.
    rack->GetShiftList()->SetCurrentIndex(0);
    EXPECT_EQ(UIManager(true)->GetDefaultCCShiftFunction(), eIPCtlrCCShiftUnused);
    // The open form must hide its shift component when the model changes under it. The form built
    // further down finds Lumo 8 already selected and must disable the list while it is
    // constructed.
    UIManager(true)->SelectedSlotChanged(eIPControllerLumo8, 0);
    Adopt();
    EXPECT_TRUE(rack->GetUi().mCCLabeledComponent->isHidden());
    delete rack;
    auto* made = new cIPCtlrQuickSetupOptionsForm(true, surface);
    EXPECT_FALSE(made->GetShiftList()->isEnabled());
}

TEST_F(IPCtlrQuickSetupOptionsFormTest, TheMixTakesEffectWithApplyAndClosingAsksFirst)
{
    auto* form = Hold(new cIPCtlrQuickSetupOptionsForm(false, nullptr));
    QSignalSpy close(form, &cIPCtlrQuickSetupOptionsForm::RequestClose);
    const Ui_cIPCtlrQuickSetupOptionsForm& ui = form->GetUi();
    EXPECT_EQ(form->GetMixSelect()->GetSelectedChannelStripKey().mType, eMainChannelStrip);
    EXPECT_FALSE(ui.mMixCancelSwitch->isEnabled());
    EXPECT_TRUE(form->CheckClose());
    form->GetMixSelect()->SetSelectedChannelStripKey(sChannelStripKey(eStereoAuxChannelStrip, 0));
    Settle();
    // An assert, since the popup checks below mean nothing without a pending change.
    ASSERT_TRUE(form->IsMixPanelDirty());
    EXPECT_TRUE(ui.mMixApplySwitch->isEnabled());
    EXPECT_FALSE(form->CheckClose());
    EXPECT_TRUE(form->GetUnsavedPopup()->IsDisplaying());
    // No action keeps the edit pending: no close request goes out and the aux stays selected, so
    // the next CheckClose is refused again.
    Press(form->GetUnsavedPopup(), MESSAGE_RESULT_NO_ACTION);
    EXPECT_EQ(close.count(), 0);
    EXPECT_EQ(form->GetMixSelect()->GetSelectedChannelStripKey(), sChannelStripKey(eStereoAuxChannelStrip, 0));
    // "Discard": Main again and the menu closes.
    EXPECT_FALSE(form->CheckClose());
    Press(form->GetUnsavedPopup(), MESSAGE_RESULT_NEGATIVE_ACTION);
    Settle();
    // The form asks to be closed by signal, once, and CheckClose then passes because the discarded
    // edit no longer differs from the stored mix.
    EXPECT_EQ(close.count(), 1);
    EXPECT_TRUE(form->CheckClose());
    EXPECT_EQ(form->GetMixSelect()->GetSelectedChannelStripKey().mType, eMainChannelStrip);
    // Apply stores the aux.
    form->GetMixSelect()->SetSelectedChannelStripKey(sChannelStripKey(eStereoAuxChannelStrip, 0));
    Settle();
    form->MixApplySwitchPressed();
    Settle();
    EXPECT_EQ(UIManager(false)->GetMixChannelKey(), sChannelStripKey(eStereoAuxChannelStrip, 0));
    EXPECT_FALSE(ui.mMixApplySwitch->isEnabled());
    EXPECT_TRUE(form->CanClose());
    // Main is stored as {0, 0}.
    form->GetMixSelect()->SetSelectedChannelStripKey(sChannelStripKey(eMainChannelStrip, 0));
    Settle();
    form->MixApplySwitchPressed();
    Settle();
    EXPECT_EQ(UIManager(false)->GetMixChannelKey(), sChannelStripKey());
}

} // namespace
