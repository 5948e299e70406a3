// The fader and rotary setup panel: the function lists by model and
// controller, the titles, the channels each function takes, the settings it
// builds, the restorable rule and the report after Apply.
#include "KRX/TouchScreen/Forms/ChannelSelectForm.h"
#include "KRX/TouchScreen/Forms/Setup/IPController/IPCtlrContinuousControllerAdvancedSetupForm.h"
#include "QtGUIComponents/Widgets/ListSelectionWidget.h"
#include "QtGUIComponents/Widgets/ListboxWidget.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "IPCtlrPagesTestSupport.h"

#include <QSignalSpy>

#include <memory>

namespace {

using tCCForm = cIPCtlrContinuousControllerAdvancedSetupForm;

// Drives the setup panel of one rotary or fader, from a pressed controller through a chosen
// function and channel to the setting the UI manager holds. Each test builds the panel on a held
// page, picks a controller by zero-based layer and index, then reads the widgets, the setting
// built from them or the manager's stored copy. Panel and manager share the mix rack's state, so a
// setting written to the manager must settle before a press loads it. A change of model likewise
// counts only once Adopt has run the idle ticks.
class IPCtlrContinuousControllerAdvancedSetupFormTest : public cIPCtlrPagesTest
{
protected:
    void SetUp() override
    {
        // The base builds the holder and its probes first. The Lumo managers must exist before a
        // test selects another slot, or the UI manager would have nothing to link to.
        cIPCtlrPagesTest::SetUp();
        AllLumoManagers(true);
    }
    tCCForm* Form()
    {
        // The page is held and the selection adopted before the panel is built, so the panel
        // starts on a linked model. The page is also the panel's parent, and both live until the
        // holder widget goes.
        auto* page = Hold(new cFormBase(nullptr));
        Adopt();
        return new tCCForm(page, true, page);
    }
    static QStringList Entries(tCCForm* form)
    {
        QStringList names;
        // Reads the texts in display order, so the comparisons below check the order of the
        // functions as well as their presence.
        for (int i = 0; i < form->GetFunctionList()->Count(); ++i)
            names << form->GetFunctionList()->GetUserControl()->GetItemDescriptionAtIndex(i);
        return names;
    }
    static void Choose(tCCForm* form, eIPCtlrContinuousControllerFunction function)
    {
        form->SelectFunctionInList(function);
    }
};

TEST_F(IPCtlrContinuousControllerAdvancedSetupFormTest, TheListsFollowModelAndControllerAndNeverOfferGain)
{
    tCCForm* form = Form();
    // Both arguments count from zero while the label counts from one: layer 0 and index 2 read as
    // "Layer 1 - Rotary 3".
    form->ContinuousControllerWidgetPressed(0, 2);
    EXPECT_EQ(Entries(form), QStringList({"Unused", "Input Level", "Mix Level", "DCA Level", "Aux Send Level",
                                          "FX Send Level", "Matrix Send Level"}));
    EXPECT_EQ(form->GetSelectedCCLabelString(), "Layer 1 - Rotary 3");
    // Indices from 6 up are the shifted rotaries, numbered from one again: 7 - 6 + 1 gives
    // "(Shift) 2". They offer the pans where the plain ones offer the levels.
    form->ContinuousControllerWidgetPressed(0, 7);
    EXPECT_EQ(Entries(form), QStringList({"Unused", "Pan", "Aux Send Pan", "FX Send Pan", "Matrix Send Pan"}));
    EXPECT_EQ(form->GetSelectedCCLabelString(), "Layer 1 - Rotary (Shift) 2");
    // The sixth rotary is the last plain one, the seventh the first shifted.
    form->ContinuousControllerWidgetPressed(0, 5);
    EXPECT_EQ(form->GetSelectedCCLabelString(), "Layer 1 - Rotary 6");
    form->ContinuousControllerWidgetPressed(0, 6);
    EXPECT_EQ(form->GetSelectedCCLabelString(), "Layer 1 - Rotary (Shift) 1");
    // A Lumo8 has faders in place of rotaries, so the same panel must change both its label and
    // its list once the new slot is adopted.
    UIManager(true)->SelectedSlotChanged(eIPControllerLumo8, 1);
    Adopt();
    form->ContinuousControllerWidgetPressed(3, 4);
    // Eleven equals one Unused, the six levels and the four pans of the two rotary lists: 1 + 6 +
    // 4.
    EXPECT_EQ(form->GetFunctionList()->Count(), 11);
    EXPECT_FALSE(Entries(form).contains("Gain"));
    EXPECT_EQ(form->GetSelectedCCLabelString(), "Layer 4 - Fader 5");
}

TEST_F(IPCtlrContinuousControllerAdvancedSetupFormTest, EachFunctionTakesItsChannelsAndBuildsItsRange)
{
    tCCForm* form = Form();
    // A Lumo8 fader takes levels and pans alike, so one press serves all the cases below. The
    // first plain rotary of a Lumo6 would not offer the pans.
    UIManager(true)->SelectedSlotChanged(eIPControllerLumo8, 0);
    Adopt();
    form->ContinuousControllerWidgetPressed(0, 0);
    Choose(form, eIPCtlrCCDCALevel);
    EXPECT_EQ(form->GetChannelSelect()->GetChannelTypes(), QList<eChannelStripType>{eDCAChannelStrip});
    // With a single channel type there is nothing to choose, so the type selector is locked.
    EXPECT_FALSE(form->GetChannelSelect()->Ui().mChannelTypeSelect->isEnabled());
    // The order in mReceive matters: its first type is the one expected in the built setting when
    // no receiving channel has been picked.
    struct sCase {
        eIPCtlrContinuousControllerFunction mFunction;
        QList<eChannelStripType> mReceive;
        UWORD mLow, mHigh;
    };
    for (const sCase& c : {sCase{eIPCtlrCCAuxSendPan, {eStereoAuxChannelStrip}, 0, 74},
                           sCase{eIPCtlrCCFXSendPan, {eStereoFXSendChannelStrip}, 0, 74},
                           sCase{eIPCtlrCCMatrixSendPan, {eStereoMatrixChannelStrip}, 0, 74},
                           sCase{eIPCtlrCCFXSendLevel, {eMonoFXSendChannelStrip, eStereoFXSendChannelStrip}, 0x5800,
                                 0x8A00}}) {
        // Names the function in a failure message, as the cases share the same checks.
        SCOPED_TRACE(int(c.mFunction));
        Choose(form, c.mFunction);
        EXPECT_EQ(form->GetReceiveSelect()->GetChannelTypes(), c.mReceive);
        // For these functions the panel asks for the receiving strip alone; the frame for the
        // source channel stays hidden.
        EXPECT_FALSE(form->GetUi().mReceiveChannelSelectFrame->isHidden());
        EXPECT_TRUE(form->GetUi().mChannelSelectFrame->isHidden());
        // The caller owns the built setting, so each pass frees its own. Nothing is stored in the
        // manager here.
        std::unique_ptr<cIPCtlrContinuousControllerSetting> built(form->BuildNewSettingFromUI());
        EXPECT_EQ(built->GetFunction(), c.mFunction);
        EXPECT_EQ(built->GetLowLimit(), c.mLow);
        EXPECT_EQ(built->GetHighLimit(), c.mHigh);
        // No receiving channel was selected, so the key falls back to the first type offered. For
        // the FX send level, which takes mono and stereo, that is mono.
        EXPECT_EQ(built->GetReceiveChannelStripKey().mType, c.mReceive.first());
    }
}

TEST_F(IPCtlrContinuousControllerAdvancedSetupFormTest, ApplyReportsTheControllerAndAnUnofferedFunctionReadsAsUnused)
{
    tCCForm* form = Form();
    // Watches from before the first press, so a report sent too early would spoil the count of one
    // below.
    QSignalSpy changed(form, &tCCForm::SettingChanged);
    form->ContinuousControllerWidgetPressed(0, 3);
    form->Display();
    Choose(form, eIPCtlrCCInputLevel);
    // Strip indices count from zero: 6 is the seventh input.
    form->GetChannelSelect()->SetSelectedChannelStripKey(sChannelStripKey(eInputChannelStrip, 6));
    Settle();
    ASSERT_TRUE(form->IsDirty());
    EXPECT_TRUE(form->GetUi().mApplySwitch->isEnabled());
    form->ApplySwitchPressed();
    Settle();
    // Apply reports once, with the layer first and the controller index second, in the same
    // zero-based numbers as the press.
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(0).toInt(), 0);
    EXPECT_EQ(changed.at(0).at(1).toInt(), 3);
    // Asks the manager, not the panel, to prove that the setting was stored. The result is a copy
    // that the test must free.
    std::unique_ptr<cIPCtlrContinuousControllerSetting> stored(
        UIManager(true)->GetSoftContinuousControllerSettingCopy(0, 3));
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->GetFunction(), eIPCtlrCCInputLevel);
    EXPECT_EQ(stored->GetChannelStripKey(), sChannelStripKey(eInputChannelStrip, 6));
    EXPECT_FALSE(form->IsDisplayed());
    // A stored Pan on an upper rotary: not offered, nothing selected, built as unused.
    const cIPCtlrContinuousControllerSetting pan(eIPCtlrCCPan, sChannelStripKey(eInputChannelStrip, 1),
                                                 sChannelStripKey(), 0, 74, false);
    // Writes to the manager directly, because the panel has no way to choose Pan for this plain
    // rotary.
    UIManager(true)->SetContinuousControllerSetting(0, 1, &pan);
    Settle();
    form->ContinuousControllerWidgetPressed(0, 1);
    form->Display();
    std::unique_ptr<cIPCtlrContinuousControllerSetting> built(form->BuildNewSettingFromUI());
    EXPECT_EQ(built->GetFunction(), eIPCtlrCCUnused);
}

TEST_F(IPCtlrContinuousControllerAdvancedSetupFormTest, TheListAndTheSwitchesDriveThePanel)
{
    tCCForm* form = Form();
    QSignalSpy changed(form, &tCCForm::SettingChanged);
    form->ContinuousControllerWidgetPressed(0, 3);
    form->Display();
    // Goes through the list as a user's pick would, unlike Choose. It relies on GetFunctions
    // having the same order as the list's rows.
    form->GetFunctionList()->SetCurrentIndex(int(form->GetFunctions().indexOf(eIPCtlrCCInputLevel)));
    Settle();
    // Input Level needs a source channel, so its frame appears with the pick.
    EXPECT_FALSE(form->GetUi().mChannelSelectFrame->isHidden());
    form->GetChannelSelect()->SetSelectedChannelStripKey(sChannelStripKey(eInputChannelStrip, 6));
    Settle();
    ASSERT_TRUE(form->IsDirty());
    // Cancel goes back to what is stored; a clean panel closes at once.
    emit form->GetUi().mCancelSwitch->Released();
    Settle();
    EXPECT_FALSE(form->IsDirty());
    // Nothing was stored for this rotary, so Cancel returns to Unused, which takes no channel, and
    // the frame goes away again.
    EXPECT_TRUE(form->GetUi().mChannelSelectFrame->isHidden());
    emit form->GetUi().mCloseButton->Released();
    EXPECT_FALSE(form->IsDisplayed());

    form->Display();
    Choose(form, eIPCtlrCCInputLevel);
    form->GetChannelSelect()->SetSelectedChannelStripKey(sChannelStripKey(eInputChannelStrip, 6));
    Settle();
    emit form->GetUi().mCloseButton->Released();
    EXPECT_TRUE(form->GetUnsavedPopup()->IsDisplaying());
    // Answering with no action keeps the panel open and the edit in place, which leaves the Apply
    // below something to store.
    Press(form->GetUnsavedPopup(), MESSAGE_RESULT_NO_ACTION);
    emit form->GetUi().mApplySwitch->Released();
    Settle();
    // One report for the whole test: the cancelled edit and the interrupted close sent none.
    EXPECT_EQ(changed.count(), 1);
    EXPECT_FALSE(form->IsDisplayed());
}

TEST_F(IPCtlrContinuousControllerAdvancedSetupFormTest, AStoredSettingWithVanishedChannelsIsNotRestorable)
{
    tCCForm* form = Form();
    // Input index 200 stands for a channel that the model does not have, although the function
    // itself is one this rotary offers.
    const cIPCtlrContinuousControllerSetting gone(eIPCtlrCCInputLevel, sChannelStripKey(eInputChannelStrip, 200),
                                                  sChannelStripKey(), 0x5800, 0x8A00, true);
    UIManager(true)->SetContinuousControllerSetting(0, 2, &gone);
    Settle();
    form->ContinuousControllerWidgetPressed(0, 2);
    form->Display();
    Settle();
    EXPECT_EQ(form->GetFunctionList()->GetSelectedItemText(), "Unused");
    // Dirty without an edit: the panel can only show Unused, while the manager still holds Input
    // Level.
    EXPECT_TRUE(form->IsDirty());
    EXPECT_FALSE(form->IsRestorable());
    // Cancel would have to bring back a channel that cannot be selected, so it is disabled
    // although the panel is dirty.
    EXPECT_FALSE(form->GetUi().mCancelSwitch->isEnabled());
    form->CloseButtonPressed();
    // Closing still asks about the difference. It is treated as an unsaved change and not as an
    // invalid choice, so only the first of the two popups opens.
    EXPECT_TRUE(form->GetUnsavedPopup()->IsDisplaying());
    EXPECT_FALSE(form->GetInvalidPopup()->IsDisplaying());
    Press(form->GetUnsavedPopup(), MESSAGE_RESULT_NO_ACTION);
    EXPECT_TRUE(form->IsDisplayed());
}

} // namespace
