// The key setup panel of a remote controller: the side's function lists, the
// key titles, loading a stored key (paired entries, vanished channels), the
// setting each entry builds, the receive rule, Apply and the closing popups.
#include "KRX/KRXCommon/SoftSettings/ChannelBasedSoftSettings.h"
#include "KRX/KRXCommon/SoftSettings/SceneSoftSettings.h"
#include "KRX/KRXCommon/SoftSettings/UnusedSoftSetting.h"
#include "KRX/TouchScreen/Forms/ChannelSelectForm.h"
#include "KRX/TouchScreen/Forms/Setup/Control/SoftkeySetupForm/InvertLEDForm.h"
#include "KRX/TouchScreen/Forms/Setup/Control/SoftkeySetupForm/PatchSelectForm.h"
#include "KRX/TouchScreen/Forms/Setup/IPController/IPCtlrSoftKeyAdvancedSetupForm.h"
#include "QtGUIComponents/Widgets/ListSelectionWidget.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "IPCtlrPagesTestSupport.h"

#include <memory>

namespace {

// Function list rows and GetFunctions share one order, and the helpers rely on it: Entries reads
// the names in that order, and Choose turns a function into its row number.
class IPCtlrSoftKeyAdvancedSetupFormTest : public cIPCtlrPagesTest
{
protected:
    void SetUp() override
    {
        cIPCtlrPagesTest::SetUp();
        // The managers of both sides are prepared because the tests build the form with mixRack
        // true as well as false.
        AllLumoManagers(true);
        AllLumoManagers(false);
    }
    // The page is the form's Qt parent and deletes it, so tests use the returned pointer without
    // freeing it.
    cIPCtlrSoftKeyAdvancedSetupForm* Form(bool mixRack)
    {
        auto* page = Hold(new cFormBase(nullptr));
        Adopt();
        return new cIPCtlrSoftKeyAdvancedSetupForm(page, mixRack, page);
    }
    static QStringList Entries(cIPCtlrSoftKeyAdvancedSetupForm* form)
    {
        QStringList names;
        for (eSoftFunction function : form->GetFunctions())
            names << cProjectUIUtility::GetSoftkeyFunctionName(function);
        return names;
    }
    static void Choose(cIPCtlrSoftKeyAdvancedSetupForm* form, eSoftFunction function)
    {
        // indexOf gives -1 for a function the side does not offer, so pass only functions from
        // that side's list. Sel, for example, has no row on a form built with mixRack true.
        form->GetFunctionList()->SetCurrentIndex(form->GetFunctions().indexOf(function));
    }
};

TEST_F(IPCtlrSoftKeyAdvancedSetupFormTest, EachSideOffersItsFunctionsAndKeysAreTitledByModel)
{
    cIPCtlrSoftKeyAdvancedSetupForm* rack = Form(true);
    // The whole list is compared in order, since an entry's position is also its row in the list
    // widget.
    EXPECT_EQ(Entries(rack), QStringList({"Unused", "Mute", "PAFL", "PAFL Clear", "Scene Recall", "Tap Tempo",
                                          "Custom MIDI", "Talkback Assign", "Mute Group", "Level Up", "Level Down",
                                          "Send Level Up", "Send Level Down", "Layer Change", "LCD View"}));
    EXPECT_EQ(rack->GetFunctionList()->Count(), 15);
    // The cast holds because Form passed a cFormBase as the parent. The second form hangs on the
    // same page, so both sides exist side by side.
    auto* page = static_cast<cFormBase*>(rack->parentWidget());
    auto* surface = new cIPCtlrSoftKeyAdvancedSetupForm(page, false, page);
    EXPECT_EQ(surface->GetFunctions().size(), 18);
    // mid(1, 3) skips "Unused" at index 0. Sel and Mix follow Mute here, while the rack's list
    // goes straight from Mute to PAFL.
    EXPECT_EQ(Entries(surface).mid(1, 3), QStringList({"Mute", "Sel", "Mix"}));
    struct sCase {
        UBYTE mLayer;
        UWORD mKey;
        const char* mTitle;
    };
    // Layers and keys count from 0, titles from 1. These titles fit rows of six: the lower row
    // starts at key 6, so key 11 is 11 - 6 + 1 = 6, and the layer keys start at 12, so key 14 is
    // layer key 3. The view key comes after six layer keys, at 18.
    for (const sCase& c : {sCase{0, 0, "Layer 1 - Upper Strip Key 1"}, sCase{2, 11, "Layer 3 - Lower Strip Key 6"},
                           sCase{0, 14, "Layer 1 - Layer Key 3"}, sCase{5, 18, "Layer 6 - View Key"}}) {
        rack->SwitchWidgetPressed(c.mLayer, c.mKey);
        EXPECT_EQ(rack->GetSelectedSwitchLabelString(), c.mTitle);
    }
    // The same form object lives through the model change, so a title must come from the current
    // model at each press. With eight keys in a row the lower row starts at 8 and the layer keys
    // at 16: key 9 is lower key 2, key 21 is layer key 6, and the view key moves from 18 to 22.
    UIManager(true)->SelectedSlotChanged(eIPControllerLumo8, 3);
    Adopt();
    for (const sCase& c : {sCase{1, 9, "Layer 2 - Lower Strip Key 2"}, sCase{0, 21, "Layer 1 - Layer Key 6"},
                           sCase{0, 22, "Layer 1 - View Key"}}) {
        rack->SwitchWidgetPressed(c.mLayer, c.mKey);
        EXPECT_EQ(rack->GetSelectedSwitchLabelString(), c.mTitle);
    }
}

TEST_F(IPCtlrSoftKeyAdvancedSetupFormTest, EveryEntryBuildsItsSettingWithItsLEDColour)
{
    cIPCtlrSoftKeyAdvancedSetupForm* form = Form(false);
    form->SwitchWidgetPressed(0, 2);
    Choose(form, eSoftFunctionMute);
    // The channel is picked once, ahead of the loop, and no row sets it again, so the choice has
    // to last while the entries change.
    form->GetChannelSelect()->SetSelectedChannelStripKey(sChannelStripKey(eInputChannelStrip, 3));
    Settle();
    struct sCase {
        eSoftFunction mEntry;
        bool mInverted;
        eSoftFunction mBuilt;
        eRGBLEDColours mColour;
    };
    // mEntry and mBuilt differ only in the inverted rows: Mute becomes On and Mute Group becomes
    // Mute Group On, both green. An inverted key is thus stored as a function of its own, not as
    // the same function with another colour.
    const sCase cases[] = {
        {eSoftFunctionUnused, false, eSoftFunctionUnused, eRGBLEDOff},
        {eSoftFunctionMute, false, eSoftFunctionMute, eRGBLEDRed},
        {eSoftFunctionMute, true, eSoftFunctionOn, eRGBLEDGreen},
        {eSoftFunctionSel, false, eSoftFunctionSel, eRGBLEDGreen},
        {eSoftFunctionMix, false, eSoftFunctionMix, eRGBLEDBlue},
        {eSoftFunctionPAFL, false, eSoftFunctionPAFL, eRGBLEDYellow},
        {eSoftFunctionLevelDown, false, eSoftFunctionLevelDown, eRGBLEDGreen},
        {eSoftFunctionSendLevelUp, false, eSoftFunctionSendLevelUp, eRGBLEDGreen},
        {eSoftFunctionTalkbackAssign, false, eSoftFunctionTalkbackAssign, eRGBLEDBlue},
        {eSoftFunctionTapTempo, false, eSoftFunctionTapTempo, eRGBLEDYellow},
        {eSoftFunctionSceneRecall, false, eSoftFunctionSceneRecall, eRGBLEDGreen},
        {eSoftFunctionCustomMIDI, false, eSoftFunctionCustomMIDI, eRGBLEDWhite},
        {eSoftFunctionPAFLClear, false, eSoftFunctionPAFLClear, eRGBLEDYellow},
        {eSoftFunctionSceneGo, false, eSoftFunctionSceneGo, eRGBLEDGreen},
        {eSoftFunctionLayerChange, false, eSoftFunctionLayerChange, eRGBLEDGreen},
        {eSoftFunctionLCDView, false, eSoftFunctionLCDView, eRGBLEDWhite},
        {eSoftFunctionMuteGroup, true, eSoftFunctionMuteGroupOn, eRGBLEDGreen},
    };
    for (const sCase& c : cases) {
        // The trace shows the entry as a number. Both Mute rows give the same one, so the built
        // function or colour in the failure tells them apart.
        SCOPED_TRACE(int(c.mEntry));
        Choose(form, c.mEntry);
        // The switch is written on each pass, false included, so the inverted Mute row cannot leak
        // into the Sel row after it.
        form->GetInvertLED()->SetLEDInvertState(c.mInverted);
        // The caller owns the setting that is built, hence the unique_ptr. The null check is an
        // ASSERT because the next lines dereference it.
        std::unique_ptr<cSoftSetting> built(form->BuildNewSoftkeySettingFromUI());
        ASSERT_NE(built, nullptr);
        EXPECT_EQ(built->GetFunction(), c.mBuilt);
        EXPECT_EQ(built->GetLEDColour(), c.mColour);
    }
    // Scene recall counts the shown scene from 1: scene 3 is stored as 2.
    Choose(form, eSoftFunctionSceneRecall);
    auto* scenes = form->findChild<cPatchSelectForm*>();
    ASSERT_NE(scenes, nullptr);
    scenes->SetSelectedPatch(3);
    std::unique_ptr<cSoftSetting> recall(form->BuildNewSoftkeySettingFromUI());
    // The scene number is reached through the derived type, so the cast also checks which class
    // was built. The pointer only borrows from recall.
    const auto* scene = dynamic_cast<const cSceneRecallSoftSetting*>(recall.get());
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->GetSceneNumber(), 2);
    // The mutes show their channel and the LED switch, the PAFL its two pickers.
    Choose(form, eSoftFunctionMute);
    // isHidden is asked instead of isVisible because this form is never displayed here: Qt reports
    // children of an unshown parent as not visible, whatever was chosen for them.
    EXPECT_FALSE(form->GetUi().mChannelSelectFrame->isHidden());
    EXPECT_FALSE(form->GetUi().mInvertLEDFrame->isHidden());
    EXPECT_TRUE(form->GetUi().mLayerSelectFrame->isHidden());
    Choose(form, eSoftFunctionPAFL);
    EXPECT_TRUE(form->GetUi().mChannelSelectFrame->isHidden());
    EXPECT_FALSE(form->GetUi().mChannelSelectWithMutesFrame->isHidden());
    EXPECT_FALSE(form->GetUi().mPAFLChannelSelectFrame->isHidden());
}

TEST_F(IPCtlrSoftKeyAdvancedSetupFormTest, AStoredOnKeyOpensAsAnInvertedMuteAndApplyKeepsIt)
{
    cIPCtlrSoftKeyAdvancedSetupForm* form = Form(false);
    cIPCtlrUIManager* manager = UIManager(false);
    // This is the function and colour that an inverted Mute builds, so loading has to run that
    // pairing backwards: On becomes the entry Mute with the LED switch inverted.
    const cChannelBasedSoftSetting on(eSoftFunctionOn, sChannelStripKey(eInputChannelStrip, 2), eRGBLEDGreen);
    manager->SetSoftSwitchSetting(0, 4, &on);
    Settle();
    form->SwitchWidgetPressed(0, 4);
    form->Display();
    Settle();
    EXPECT_EQ(form->GetFunctionList()->GetSelectedItemText(), "Mute");
    EXPECT_TRUE(form->GetInvertLED()->GetLEDInvertState());
    EXPECT_EQ(form->GetChannelSelect()->GetSelectedChannelStripKey(), sChannelStripKey(eInputChannelStrip, 2));
    // An untouched key must count as unchanged even though the list says Mute while the stored
    // function is On. Otherwise merely opening such a key would make it dirty.
    form->UpdateIsDirtyState();
    EXPECT_FALSE(form->IsDirty());
    EXPECT_FALSE(form->GetUi().mCancelSwitch->isEnabled());
    // A change makes it dirty; Apply stores what the form built.
    form->GetInvertLED()->SetLEDInvertState(false);
    Settle();
    EXPECT_TRUE(form->IsDirty());
    EXPECT_TRUE(form->GetUi().mApplySwitch->isEnabled());
    // Apply does two things that are checked below: it stores the setting under the selected layer
    // and key, and it closes the form.
    form->ApplySwitchPressed();
    Settle();
    std::unique_ptr<cSoftSetting> stored(manager->GetSoftSwitchSettingCopy(0, 4));
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->GetFunction(), eSoftFunctionMute);
    EXPECT_EQ(stored->GetLEDColour(), eRGBLEDRed);
    EXPECT_FALSE(form->IsDisplayed());
    // A key whose channel is gone opens on "Unused".
    const cChannelBasedSoftSetting gone(eSoftFunctionMute, sChannelStripKey(eInputChannelStrip, 200), eRGBLEDRed);
    manager->SetSoftSwitchSetting(0, 5, &gone);
    Settle();
    // The form was closed by Apply and is not displayed again: pressing a key is enough to load it
    // into the list.
    form->SwitchWidgetPressed(0, 5);
    EXPECT_EQ(form->GetFunctionList()->GetSelectedItemText(), "Unused");
}

TEST_F(IPCtlrSoftKeyAdvancedSetupFormTest, TheReceiveTypeChoosesTheSendTypesAndKeepsAFittingSend)
{
    cIPCtlrSoftKeyAdvancedSetupForm* form = Form(false);
    form->SwitchWidgetPressed(0, 1);
    Choose(form, eSoftFunctionSendLevelUp);
    form->GetReceiveSelect()->SetSelectedChannelStripKey(sChannelStripKey(eStereoMatrixChannelStrip, 0));
    Settle();
    // A matrix as receiver takes groups, auxes and the main as senders, but no inputs. The order
    // counts too, as the lists are compared whole.
    EXPECT_EQ(form->GetSendSelect()->GetChannelTypes(),
              (QList<eChannelStripType>{eMonoGroupChannelStrip, eStereoGroupChannelStrip, eMonoAuxChannelStrip,
                                        eStereoAuxChannelStrip, eMainChannelStrip}));
    // A mono group can send to the matrix and to the aux chosen next, so it must survive the
    // change of the type list. A sender missing from the new list would not test this.
    form->GetSendSelect()->SetSelectedChannelStripKey(sChannelStripKey(eMonoGroupChannelStrip, 1));
    Settle();
    form->GetReceiveSelect()->SetSelectedChannelStripKey(sChannelStripKey(eMonoAuxChannelStrip, 0));
    Settle();
    EXPECT_EQ(form->GetSendSelect()->GetChannelTypes().first(), eInputChannelStrip);
    EXPECT_EQ(form->GetSendSelect()->GetSelectedChannelStripKey(), sChannelStripKey(eMonoGroupChannelStrip, 1));
    // The expected error is announced before the call that raises it. The main is offered as a
    // sender above, yet it is refused as a receiver, and the message gives the type as its enum
    // value.
    ExpectError("Invalid receive channel type 8");
    form->ReceiveChannelTypeChanged(eMainChannelStrip);
}

TEST_F(IPCtlrSoftKeyAdvancedSetupFormTest, ClosingAChangedKeyAsksAndCancelKeepsTheEdits)
{
    cIPCtlrSoftKeyAdvancedSetupForm* form = Form(true);
    form->SwitchWidgetPressed(0, 3);
    form->Display();
    // Clean: an outside press closes silently.
    form->ExternalCloseRequest(QPoint(1, 1));
    EXPECT_FALSE(form->IsDisplayed());
    form->Display();
    // A press inside the form's own rectangle is not an outside press, so the request leaves it
    // open.
    form->ExternalCloseRequest(form->GetDisplayRect().center());
    EXPECT_TRUE(form->IsDisplayed());
    Choose(form, eSoftFunctionLCDView);
    // Nothing settles between the choice and this check, so the dirty state must follow a list
    // change at once. CloseButtonPressed depends on it to ask instead of closing.
    ASSERT_TRUE(form->IsDirty());
    form->CloseButtonPressed();
    EXPECT_TRUE(form->GetUnsavedPopup()->IsDisplaying());
    Press(form->GetUnsavedPopup(), MESSAGE_RESULT_NO_ACTION);
    EXPECT_TRUE(form->IsDisplayed());
    EXPECT_EQ(form->GetFunctionList()->GetSelectedItemText(), "LCD View");
    // The close button is not pressed again: the popup's positive result alone has to store the
    // edits and close the form.
    Press(form->GetUnsavedPopup(), MESSAGE_RESULT_POSITIVE_ACTION);
    Settle();
    // The key is read back from the rack's manager because the form was built with mixRack true.
    std::unique_ptr<cSoftSetting> stored(UIManager(true)->GetSoftSwitchSettingCopy(0, 3));
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->GetFunction(), eSoftFunctionLCDView);
    EXPECT_FALSE(form->IsDisplayed());
    // "Discard" brings the stored key back and closes.
    form->Display();
    Choose(form, eSoftFunctionMute);
    Settle();
    form->CloseButtonPressed();
    ASSERT_TRUE(form->GetUnsavedPopup()->IsDisplaying());
    Press(form->GetUnsavedPopup(), MESSAGE_RESULT_NEGATIVE_ACTION);
    EXPECT_FALSE(form->IsDisplayed());
    // LCD View is what the positive answer stored earlier. Finding it here without another key
    // press shows that discarding reloads the list and does not just hide the form.
    EXPECT_EQ(form->GetFunctionList()->GetSelectedItemText(), "LCD View");
}

} // namespace
