// The soft-key page on the interface's real soft control manager: the frames
// and setting of every function, what Apply stores, when an edit counts as
// changed and valid, and the questions asked before leaving a changed key.
#include "KRX/KRXCommon/SoftSettings/ChannelBasedSoftSettings.h"
#include "KRX/KRXCommon/SoftSettings/CustomMIDISoftSetting.h"
#include "KRX/KRXCommon/SoftSettings/PAFLSoftSettings.h"
#include "KRX/KRXCommon/SoftSettings/SceneSoftSettings.h"
#include "KRX/KRXCommon/SoftSettings/TapTempoSoftSetting.h"
#include "KRX/KRXCommon/SoftSettings/UnusedSoftSetting.h"
#include "KRX/KRXCommon/SoftSettings/IPCtlrSoftSettings.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UINameColourManager.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UISoftControlManager.h"
#include "KRX/KRXQtGUIComponents/FormHolder.h"
#include "KRX/KRXQtGUIComponents/KRXListboxWidget.h"
#include "KRX/KRXQtGUIComponents/PopupMessage.h"
#include "KRX/TouchScreen/Forms/ChannelSelectForm.h"
#include "KRX/TouchScreen/Forms/ChannelSelectWithMuteGroupsForm.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/QZNetDrivers/UserControlDataRepresenter.h"
#include "KRX/TouchScreen/Forms/Setup/Control/SoftkeySetupForm/InvertLEDForm.h"
#include "KRX/TouchScreen/Forms/Setup/Control/SoftkeySetupForm/MinMaxGainForm.h"
#include "KRX/TouchScreen/Forms/Setup/Control/SoftkeySetupForm/SelMixPAFLComboForm.h"
#include "KRX/TouchScreen/Forms/Setup/Control/SoftkeySetupForm/SoftkeySetupForm.h"
#include "QtGUIComponents/Widgets/ListSelectionWidget.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "../ChannelModelTestSupport.h"

#include <QImage>

#include <functional>

namespace {

// Drives the soft-key page through its own widgets over the test mixer's soft control manager,
// then checks what the page shows against what the manager holds. A test makes the page, picks a
// key and a function, and applies; settings put straight into the manager stand for changes made
// elsewhere. The fixture's helpers that change something end with a Pump, so a test that sets a
// picker directly has to pump for itself before relying on the outcome. Functions are chosen by
// bare drop-down index, and the first test's table says which index is which.
class SoftkeySetupFormTest : public cChannelModelTest
{
protected:
    // The page goes before the holder that was given a raw pointer to it, and both go before the
    // base class takes down the objects they work on. A new member that uses the page or the
    // manager belongs ahead of the base call too.
    void DestroyObjects() override
    {
        mPage.reset();
        mFormHolder.reset();
        cChannelModelTest::DestroyObjects();
    }
    cUISoftControlManager* Manager() const { return mHolder->GetUISoftControlManager(); }
    // The manager is given the address of the caller's temporary, which lives until the end of the
    // calling statement and therefore through the Pump as well.
    void Store(UWORD key, cSoftSetting&& setting)
    {
        Manager()->SetSoftSwitchSetting(key, &setting, nullptr);
        Pump();
    }
    // Can be called again within a test to see how a fresh page opens on what is stored by then.
    // The former page and holder are destroyed first, so pointers into them, pickers included, are
    // dead afterwards.
    cSoftkeySetupForm* Make()
    {
        mPage.reset();
        mFormHolder.reset();
        mPage = std::make_unique<cSoftkeySetupForm>(nullptr);
        // The popups are shown on the holder's local layer.
        mFormHolder = std::make_unique<cFormHolder>(eTouchScreenUnified, mPage.get(), QSize(790, 600));
        mFormHolder->AboutToShowForm();
        mFormHolder->show();
        LinkAll();
        Pump();
        return mPage.get();
    }
    // The index is the place in the function drop-down, from 0 for Unused to 16 for Send Level
    // Down. This edits the page only; the manager keeps its setting until Apply.
    void Choose(int index)
    {
        mPage->GetFunctionSelect()->SetCurrentIndex(index);
        Pump();
    }
    // isHidden() looks at the frame's own hidden state, not at whether its parents are on screen.
    // Names come in the page's frame order, so a comparison of several frames has to sort both
    // sides.
    QStringList ShownFrames() const
    {
        QStringList shown;
        for (QWidget* frame : mPage->GetAllFrames())
            if (!frame->isHidden())
                shown << frame->objectName();
        return shown;
    }
    bool ApplyEnabled() const { return mPage->GetUI()->mApplyButton->isEnabled(); }
    bool CancelEnabled() const { return mPage->GetUI()->mResetButton->isEnabled(); }
    void Apply()
    {
        Tap(mPage->GetUI()->mApplyButton);
        Pump();
    }
    // Rows count from 0 and match the manager's key numbers. This is only a request: if the
    // current key has an unapplied edit, a popup opens and the page stays on the old key until a
    // button is tapped.
    void SelectKey(int row)
    {
        mPage->GetUI()->mSoftkeyListbox->SetSelectedIndex(row);
        Pump();
    }
    // Points at the manager's own setting. Ask again after each Apply instead of keeping the
    // pointer, since a new setting may have taken the old one's place.
    const cSoftSetting* Stored(UWORD key) const { return Manager()->GetSoftSwitchSetting(key); }

    // Declared ahead of the holder, so plain member destruction would take the holder first. The
    // explicit resets in Make and DestroyObjects keep the page-first order.
    std::unique_ptr<cSoftkeySetupForm> mPage;
    std::unique_ptr<cFormHolder> mFormHolder;
};

// One page walks through the whole drop-down, so each row also proves that the frames of the
// function before it have gone.
TEST_F(SoftkeySetupFormTest, EveryFunctionShowsItsFramesAndBuildsItsSetting)
{
    struct sCase {
        int index;
        const char* name;
        // The function built with the page's options left alone. Options can turn the same entry
        // into another function: Mute builds eSoftFunctionMute here, but eSoftFunctionOn once
        // Invert is set.
        eSoftFunction built;
        eRGBLEDColours colour;
        QStringList frames;
    };
    const std::vector<sCase> cases = {
        {0, "Unused", eSoftFunctionUnused, eRGBLEDOff, {}},
        {1, "Mute", eSoftFunctionMute, eRGBLEDRed, {"mChannelSelectFrame", "mInvertLEDFrame"}},
        {2, "Sel", eSoftFunctionSel, eRGBLEDGreen, {"mChannelSelectFrame"}},
        {3, "Mix", eSoftFunctionMix, eRGBLEDBlue, {"mChannelSelectFrame"}},
        {4, "PAFL", eSoftFunctionPAFL, eRGBLEDYellow, {"mChannelSelectWithMutesFrame", "mPAFLChannelSelectFrame"}},
        {5, "PAFL Clear", eSoftFunctionPAFLClear, eRGBLEDYellow, {"mPAFLChannelSelectFrame"}},
        {6, "Sel Mix PAFL Scene", eSoftFunctionSelMixPAFLScene, eRGBLEDYellow,
         {"mChannelSelectFrame", "mPAFLChannelSelectFrame", "mSelMixPAFLComboFrame"}},
        {7, "Scene Recall", eSoftFunctionSceneRecall, eRGBLEDGreen, {"mSceneSelectFrame"}},
        {8, "Scene Next/Prev/Go", eSoftFunctionSceneGo, eRGBLEDGreen, {"mSceneNextPrevGoFrame"}},
        {9, "Tap Tempo", eSoftFunctionTapTempo, eRGBLEDYellow, {"mFXUnitSelectFrame"}},
        {10, "Custom MIDI", eSoftFunctionCustomMIDI, eRGBLEDWhite, {"mCustomMIDIFrame"}},
        {11, "Talkback Assign", eSoftFunctionTalkbackAssign, eRGBLEDGreen, {"mChannelSelectFrame"}},
        {12, "Mute Group", eSoftFunctionMuteGroup, eRGBLEDRed, {"mInvertLEDFrame", "mMuteGroupSelectFrame"}},
        {13, "Level Up", eSoftFunctionLevelUp, eRGBLEDGreen, {"mChannelSelectFrame", "mMinMaxGainFrame"}},
        {14, "Level Down", eSoftFunctionLevelDown, eRGBLEDGreen, {"mChannelSelectFrame", "mMinMaxGainFrame"}},
        {15, "Send Level Up", eSoftFunctionSendLevelUp, eRGBLEDBlue,
         {"mMinMaxGainFrame", "mSendChannelSelectFrame", "mReceiveChannelSelectFrame"}},
        {16, "Send Level Down", eSoftFunctionSendLevelDown, eRGBLEDBlue,
         {"mMinMaxGainFrame", "mSendChannelSelectFrame", "mReceiveChannelSelectFrame"}},
    };
    Make();
    // Stops the test at once if an entry is added or removed, because the indexes in the table,
    // and those used by the other tests, would then point at the wrong functions.
    ASSERT_EQ(mPage->GetFunctionSelect()->Count(), 17);
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.name);
        Choose(c.index);
        EXPECT_EQ(mPage->GetFunctionSelect()->GetSelectedItemText(), c.name);
        QStringList frames = ShownFrames();
        frames.sort();
        QStringList expected = c.frames;
        expected.sort();
        EXPECT_EQ(frames, expected);
        // Builds a new setting from the widgets and hands it to the caller to delete, hence the
        // unique_ptr. Nothing is stored by this call.
        std::unique_ptr<cSoftSetting> built(mPage->BuildNewSoftkeySettingFromUI());
        EXPECT_EQ(built->GetFunction(), c.built);
        EXPECT_EQ(built->GetLEDColour(), c.colour);
        EXPECT_EQ(mPage->GetHelpSubTag(), c.index == 1 ? "Softkeys-Mute" : "");
    }
}

// Key 3 is used from start to end, so each stage begins with the page showing what the stage
// before it stored.
TEST_F(SoftkeySetupFormTest, ApplyStoresTheInvertedAndSceneVariants)
{
    Make();
    SelectKey(3);
    Choose(1);
    // Strip numbers count from 0, so 4 is Input 5.
    mPage->GetChannelSelect()->SetSelectedChannelStripKey({eInputChannelStrip, 4});
    mPage->GetInvertLEDForm()->SetLEDInvertState(true);
    Pump();
    ASSERT_TRUE(mPage->IsDirty());
    // Checked before the tap: on a disabled button the tap would do nothing, and the stored
    // function would then look wrong for a misleading reason.
    ASSERT_TRUE(ApplyEnabled());
    Apply();
    ASSERT_EQ(Stored(3)->GetFunction(), eSoftFunctionOn);
    // The manager answers for a key's LED separately from its switch, so Apply has to leave both
    // on the inverted function.
    EXPECT_EQ(Manager()->GetSoftLEDSetting(3)->GetFunction(), eSoftFunctionOn);
    // The manager's change comes back and reloads the key: Mute with Invert on.
    EXPECT_EQ(mPage->GetFunctionSelect()->CurrentIndex(), 1);
    EXPECT_TRUE(mPage->GetInvertLEDForm()->GetLEDInvertState());
    EXPECT_FALSE(mPage->IsDirty());
    EXPECT_FALSE(ApplyEnabled());
    EXPECT_FALSE(CancelEnabled());

    Choose(12);
    mPage->GetInvertLEDForm()->SetLEDInvertState(true);
    Pump();
    Apply();
    EXPECT_EQ(Stored(3)->GetFunction(), eSoftFunctionMuteGroupOn);

    Choose(6);
    mPage->GetChannelSelect()->SetSelectedChannelStripKey({eInputChannelStrip, 0});
    Pump();
    Apply();
    auto* combo = dynamic_cast<const cPAFLComboSoftSetting*>(Stored(3));
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(combo->GetFunction(), eSoftFunctionSelMixPAFLScene);
    // With no scene picked the setting carries 0xFFFF. Zero could not serve for that, since it is
    // the first scene.
    EXPECT_EQ(combo->GetSceneNumber(), 0xFFFF);
    // The form counts scenes from 1 and the setting from 0: choosing 1 here stores 0 below.
    mPage->GetComboForm()->SetSelectedScene(1);
    Pump();
    Apply();
    combo = dynamic_cast<const cPAFLComboSoftSetting*>(Stored(3));
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(combo->GetSceneNumber(), 0);

    // No scene is picked on this frame before Apply, so the stored number is the one the frame
    // shows by itself.
    Choose(7);
    Pump();
    Apply();
    auto* recall = dynamic_cast<const cSceneRecallSoftSetting*>(Stored(3));
    ASSERT_NE(recall, nullptr);
    EXPECT_EQ(recall->GetSceneNumber(), 0) << "patch 1 is scene 0";
}

// Changed means that the setting the page would build differs from the stored one, even if the
// user has touched nothing. The page takes the colour from the function, so a Sel key stored red
// reads as changed on opening, and Apply turns it green.
TEST_F(SoftkeySetupFormTest, AStoredSettingThePageWouldBuildOtherwiseShowsChangedAtOnce)
{
    Store(0, cChannelBasedSoftSetting(eSoftFunctionSel, {eInputChannelStrip, 2}, eRGBLEDRed));
    // Scene numbers run from 0 to 499, so 600 is outside the list and has to show as no scene
    // instead of some other entry.
    Store(1, cPAFLComboSoftSetting({eInputChannelStrip, 1}, ePAFLComboMixOnly, 600, eRGBLEDYellow, 0, false));
    Make();
    EXPECT_EQ(mPage->GetFunctionSelect()->CurrentIndex(), 2);
    EXPECT_EQ(mPage->GetChannelSelect()->GetSelectedChannelStripKey(), (sChannelStripKey{eInputChannelStrip, 2}));
    EXPECT_EQ(ShownFrames(), QStringList({"mChannelSelectFrame"}));
    EXPECT_TRUE(mPage->IsDirty()) << "stored red, the page's Sel colour is green";
    EXPECT_TRUE(ApplyEnabled());
    EXPECT_TRUE(CancelEnabled());
    Apply();
    EXPECT_EQ(Stored(0)->GetLEDColour(), eRGBLEDGreen);

    // The Apply above left key 0 unchanged, so the page moves on without asking.
    SelectKey(1);
    EXPECT_EQ(mPage->GetCurrentSoftkey(), 1);
    EXPECT_EQ(mPage->GetComboForm()->GetSelectedScene(), cSelMixPAFLComboForm::kNoScene) << "scene 600 is none";
}

TEST_F(SoftkeySetupFormTest, TheOptionValuesOfAKeyShowAndBuildAsSet)
{
    // Two different levels, so that a page mixing up minimum and maximum would be caught.
    const UWORD low = 0x6000;
    const UWORD high = 0x7800;
    Store(2, cLevelSoftSetting(eSoftFunctionLevelDown, {eInputChannelStrip, 5}, low, high, eRGBLEDGreen));
    Store(1, cPAFLComboSoftSetting({eInputChannelStrip, 1}, ePAFLComboMixOnly, 499, eRGBLEDYellow, 0, false));
    Make();
    SelectKey(2);
    EXPECT_EQ(mPage->GetFunctionSelect()->CurrentIndex(), 14);
    EXPECT_EQ(mPage->GetGainForm()->GetMinGain(), low);
    EXPECT_EQ(mPage->GetGainForm()->GetMaxGain(), high);
    // What the page would build is what is stored: nothing to apply.
    EXPECT_FALSE(mPage->IsDirty());
    std::unique_ptr<cSoftSetting> built(mPage->BuildNewSoftkeySettingFromUI());
    const auto* level = dynamic_cast<const cLevelSoftSetting*>(built.get());
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->GetMinimumLevel(), low);
    EXPECT_EQ(level->GetMaximumLevel(), high);

    // Scene 499 is the last of the 500: the list shows it as 500, not as none.
    SelectKey(1);
    EXPECT_EQ(mPage->GetComboForm()->GetSelectedScene(), 500);

    // A tap tempo key keeps the unit and the side chosen.
    Choose(9);
    mPage->GetFXUnitForm()->SetSelectedFXUnit(3);
    mPage->GetFXUnitForm()->SetLeftSide(false);
    // Read straight from the widgets without Apply, so key 1 in the manager still holds its combo
    // setting.
    std::unique_ptr<cSoftSetting> tap(mPage->BuildNewSoftkeySettingFromUI());
    const auto* tempo = dynamic_cast<const cTapTempoSoftSetting*>(tap.get());
    ASSERT_NE(tempo, nullptr);
    EXPECT_EQ(tempo->GetFXUnit(), 3);
    EXPECT_FALSE(tempo->GetLeftSide());
}

// A key opened again shows what it stores: the page builds the stored
// setting back from it, so nothing is left to apply.
TEST_F(SoftkeySetupFormTest, EachStoredKindOpensAsStored)
{
    Store(0, cCustomMIDISoftSetting({0x90, 0x3C, 0x7F}, {0x80, 0x3C, 0x00}, eRGBLEDWhite));
    Store(1, cSceneSelectSoftSetting(eSceneSelectPrevious, eRGBLEDGreen));
    Store(2, cSceneGoSoftSetting(true, eRGBLEDGreen));
    // The inverted variant: the page must open it with Invert on, or it would build the plain mute
    // group function and the key would read as changed.
    Store(3, cChannelBasedSoftSetting(eSoftFunctionMuteGroupOn, {eDCAChannelStrip, 26}, eRGBLEDRed));
    Store(4, cTapTempoSoftSetting(false, 2, false, eRGBLEDYellow));
    Make();
    // Moving on relies on the key before being unchanged. If one kind fails to open as stored, the
    // question popup holds the page there and the later keys fail with it.
    for (UWORD key = 0; key < 5; ++key) {
        SCOPED_TRACE(key);
        SelectKey(key);
        EXPECT_FALSE(mPage->IsDirty());
        std::unique_ptr<cSoftSetting> built(mPage->BuildNewSoftkeySettingFromUI());
        // Compares the two settings by value through their operator!=; the objects themselves are
        // always distinct.
        EXPECT_FALSE(*built != *Stored(key));
    }
}

TEST_F(SoftkeySetupFormTest, ARemoteControllerFunctionIsLoggedAndCountsAsChanged)
{
    cIPCtlrLayerSoftSetting layer(eSoftFunctionLayerChange, 1, eRGBLEDOff);
    cIPCtlrLCDViewSoftSetting view(eSoftFunctionLCDView, eRGBLEDOff);
    for (cSoftSetting* remote : std::initializer_list<cSoftSetting*>{&layer, &view}) {
        const int function = remote->GetFunction();
        SCOPED_TRACE(function);
        // Has to come before the setting is stored. On the second pass the page from the first is
        // still up and sees the change before Make replaces it.
        ExpectError("Unknown Softkey function: " + std::to_string(function));
        Manager()->SetSoftSwitchSetting(0, remote, nullptr);
        Pump();
        Make();
        EXPECT_EQ(mPage->GetFunctionSelect()->CurrentIndex(), 0) << "the drop-down stays where it was";
        EXPECT_TRUE(ShownFrames().isEmpty());
        // The drop-down still stands on Unused, so what the page would build cannot match the
        // stored remote function.
        EXPECT_TRUE(mPage->IsDirty());
        VerifyAndClearErrors();
    }
}

// The popup's buttons are reached by position: 0 is Apply, 1 is Discard and 2 is Cancel. All three
// are tried in turn on one page.
TEST_F(SoftkeySetupFormTest, LeavingAChangedKeyAsksFirst)
{
    Make();
    Choose(2);
    mPage->GetChannelSelect()->SetSelectedChannelStripKey({eInputChannelStrip, 5});
    Pump();
    ASSERT_TRUE(mPage->IsDirty() && mPage->IsValid());

    // Cancel: back on key 0 with the edit intact.
    SelectKey(4);
    ASSERT_TRUE(mPage->GetUnsavedPopup()->IsDisplaying());
    Tap(mPage->GetUnsavedPopup()->GetButtons().at(2));
    Pump();
    // The list had already moved to row 4 when the popup opened. Cancel must put it back, or the
    // highlighted row and the key being edited would disagree.
    EXPECT_EQ(mPage->GetUI()->mSoftkeyListbox->GetSelectedIndex(), 0);
    EXPECT_EQ(mPage->GetCurrentSoftkey(), 0);
    EXPECT_EQ(mPage->GetFunctionSelect()->CurrentIndex(), 2);

    // Apply: the edit goes to the old key, the page moves on.
    SelectKey(4);
    Tap(mPage->GetUnsavedPopup()->GetButtons().at(0));
    Pump();
    // The list stands on row 4 by now, yet the edit belongs to key 0. Key 4 must stay Unused,
    // which the drop-down index 0 below confirms.
    EXPECT_EQ(Stored(0)->GetFunction(), eSoftFunctionSel);
    EXPECT_EQ(mPage->GetCurrentSoftkey(), 4);
    EXPECT_EQ(mPage->GetFunctionSelect()->CurrentIndex(), 0);

    // Discard: nothing stored, and a later Apply writes to the new key.
    Choose(3);
    ASSERT_TRUE(mPage->IsDirty());
    SelectKey(6);
    Tap(mPage->GetUnsavedPopup()->GetButtons().at(1));
    Pump();
    EXPECT_EQ(Stored(4)->GetFunction(), eSoftFunctionUnused);
    EXPECT_EQ(mPage->GetCurrentSoftkey(), 6);
    Choose(3);
    Apply();
    // Proves that the discarded move left no stale target behind: the edit lands on key 6, not on
    // key 4.
    EXPECT_EQ(Stored(6)->GetFunction(), eSoftFunctionMix);
}

// Stereo groups offered by the picker but none configured.
class SoftkeySetupFormNoStereoGroupsTest : public SoftkeySetupFormTest
{
protected:
    // Only the mixer differs from the base fixture. On this one stereo group 0 can be asked for
    // but does not exist, and that is what makes the edit below invalid.
    sMixerConfigurationSettings Configuration() const override
    {
        return MakeMixerConfiguration(2, 0, 2, 1, 2, 1, eMainMixLR, 1, 2, 1);
    }
};

TEST_F(SoftkeySetupFormNoStereoGroupsTest, AnInvalidEditOffersOnlyDiscardOrReturn)
{
    Make();
    Choose(2);
    // Set up ahead of the selection that may log it.
    AllowError("not available in current data selection");
    mPage->GetChannelSelect()->SetSelectedChannelStripKey({eStereoGroupChannelStrip, 0});
    Pump();
    ASSERT_TRUE(mPage->IsDirty());
    ASSERT_FALSE(mPage->IsValid());
    // Apply needs an edit that is both changed and valid, while Cancel needs only a change, so the
    // user can still back out of an invalid edit.
    EXPECT_FALSE(ApplyEnabled());
    EXPECT_TRUE(CancelEnabled());
    SelectKey(2);
    ASSERT_TRUE(mPage->GetInvalidPopup()->IsDisplaying());
    EXPECT_FALSE(mPage->GetUnsavedPopup()->IsDisplaying());
    ASSERT_EQ(mPage->GetInvalidPopup()->GetButtons().size(), 2);
    EXPECT_EQ(mPage->GetInvalidPopup()->GetButtons().at(0)->GetLabelText(), "Discard");
    EXPECT_EQ(mPage->GetInvalidPopup()->GetButtons().at(1)->GetLabelText(), "Return");
    // Position 1 is Return on this popup, whereas on the unsaved popup position 1 is Discard.
    Tap(mPage->GetInvalidPopup()->GetButtons().at(1));
    Pump();
    EXPECT_EQ(mPage->GetCurrentSoftkey(), 0);
    EXPECT_EQ(mPage->GetUI()->mSoftkeyListbox->GetSelectedIndex(), 0);
}

TEST_F(SoftkeySetupFormTest, ReceivingOnAMatrixDropsAnInputSend)
{
    Make();
    Choose(15);
    // The receiver is set first because it decides which channel types the send picker offers.
    mPage->GetReceiveSelect()->SetSelectedChannelStripKey({eMonoAuxChannelStrip, 0});
    Pump();
    mPage->GetSendSelect()->SetSelectedChannelStripKey({eInputChannelStrip, 3});
    Pump();
    ASSERT_EQ(mPage->GetSendSelect()->GetSelectedChannelStripKey(), (sChannelStripKey{eInputChannelStrip, 3}));
    mPage->GetReceiveSelect()->SetSelectedChannelStripKey({eStereoAuxChannelStrip, 0});
    Pump();
    EXPECT_EQ(mPage->GetSendSelect()->GetSelectedChannelStripKey(), (sChannelStripKey{eInputChannelStrip, 3}))
        << "aux to aux keeps the send";
    mPage->GetReceiveSelect()->SetSelectedChannelStripKey({eMonoMatrixChannelStrip, 0});
    Pump();
    // Two separate effects: inputs leave the send picker's list, and the selection moves off Input
    // 4. A selection left on a type no longer listed would still be built into the key.
    EXPECT_FALSE(mPage->GetSendSelect()->HasChannelStripType(eInputChannelStrip));
    EXPECT_NE(mPage->GetSendSelect()->GetSelectedChannelStripKey().mType, eInputChannelStrip);
}

// A key looked at before leaves nothing in the pickers of the next: a new
// send level key starts on the first channel of each list, as shown.
TEST_F(SoftkeySetupFormTest, AnotherKeyStartsItsSendAndReceiveFromTheFirstChannel)
{
    // Different names on the two inputs let the name label show which channel it was last drawn
    // for, so a stale label cannot pass unnoticed.
    mHolder->GetUINameColourManager()->SetName({eInputChannelStrip, 0}, "Kick");
    mHolder->GetUINameColourManager()->SetName({eInputChannelStrip, 9}, "Vox");
    Make();
    // Key 1 made a send level key from Input 10 to Aux 2 on the page.
    SelectKey(1);
    Choose(15);
    mPage->GetReceiveSelect()->SetSelectedChannelStripKey({eMonoAuxChannelStrip, 1});
    Pump();
    mPage->GetSendSelect()->SetSelectedChannelStripKey({eInputChannelStrip, 9});
    Pump();
    Apply();
    // Makes sure key 1 really moved both pickers off their first channels; otherwise the checks on
    // key 4 would pass without proving anything.
    ASSERT_EQ(mPage->GetSendSelect()->GetSelectedChannelStripKey(), (sChannelStripKey{eInputChannelStrip, 9}));
    ASSERT_EQ(mPage->GetReceiveSelect()->GetSelectedChannelStripKey(), (sChannelStripKey{eMonoAuxChannelStrip, 1}));
    ASSERT_EQ(mPage->GetSendSelect()->Ui().mChannelNameLabel->GetText(), "Vox");

    ASSERT_FALSE(mPage->IsDirty());
    SelectKey(4);
    ASSERT_FALSE(mPage->GetUnsavedPopup()->IsDisplaying());
    ASSERT_EQ(mPage->GetCurrentSoftkey(), 4);
    Choose(15);
    EXPECT_EQ(mPage->GetSendSelect()->GetSelectedChannelStripKey(), (sChannelStripKey{eInputChannelStrip, 0}));
    EXPECT_EQ(mPage->GetReceiveSelect()->GetSelectedChannelStripKey(), (sChannelStripKey{eMonoAuxChannelStrip, 0}));
    // The selected key, the number box and the name label can each be left behind on their own, so
    // all three are checked against Input 1.
    EXPECT_EQ(mPage->GetSendSelect()->GetNumberDriver()->GetSelectedData(), 0u);
    EXPECT_EQ(mPage->GetSendSelect()->Ui().mChannelNameLabel->GetText(), "Kick");
    // Neither picker was touched on this key, so the stored channel and destination must be the
    // first entries the page was showing.
    Apply();
    const auto* stored = dynamic_cast<const cSendLevelSoftSetting*>(Stored(4));
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->GetChannel(), (sChannelStripKey{eInputChannelStrip, 0}));
    EXPECT_EQ(stored->GetDestination(), (sChannelStripKey{eMonoAuxChannelStrip, 0}));
}

TEST_F(SoftkeySetupFormTest, AChangeFromElsewhereReplacesAnUnappliedEdit)
{
    Make();
    Choose(3);
    ASSERT_TRUE(mPage->IsDirty());
    // Writes to the very key being edited. The question popup is for leaving a key, so here the
    // stored setting simply wins: the drop-down goes from the edit's 3 to the stored 2.
    Store(0, cChannelBasedSoftSetting(eSoftFunctionSel, {eInputChannelStrip, 7}, eRGBLEDGreen));
    EXPECT_FALSE(mPage->GetUnsavedPopup()->IsDisplaying());
    EXPECT_EQ(mPage->GetFunctionSelect()->CurrentIndex(), 2);
    EXPECT_EQ(mPage->GetChannelSelect()->GetSelectedChannelStripKey(), (sChannelStripKey{eInputChannelStrip, 7}));
    EXPECT_FALSE(mPage->IsDirty());
}

// Keys stored on Input 4 while it was mono, then inputs 3/4 paired: the key
// acts on the pair, so its page shows the pair ("3/4", the pair's name) and
// reads as stored, as it does for the same key stored on the pair's own entry;
// Apply keeps the key on Input 4 until the user turns the box elsewhere.
TEST_F(SoftkeySetupFormTest, AKeyOnTheRightHandInputOfAPairShowsThePairAndStaysStored)
{
    // Numbers count from 0, so 3 is Input 4. Pair n covers numbers 2n and 2n+1, which makes pair
    // 1, stored below, numbers 2 and 3, with this one on the right.
    const sChannelStripKey four(eInputChannelStrip, 3);
    const sChannelStripKey three(eInputChannelStrip, 2);
    const sChannelStripKey aux(eMonoAuxChannelStrip, 1);
    struct sCase {
        const char* name;
        // Makes the same kind of setting on whichever strip is given, so the expected results
        // differ in the strip alone. The caller owns what it returns.
        std::function<cSoftSetting*(sChannelStripKey)> make;
        // A function instead of a pointer, because Make replaces the page several times per case
        // and a picker fetched earlier would be dangling.
        std::function<cChannelSelectForm*()> picker;
    };
    const std::vector<sCase> cases = {
        {"Mute", [](sChannelStripKey key) { return new cChannelBasedSoftSetting(eSoftFunctionMute, key, eRGBLEDRed); },
         [this] { return mPage->GetChannelSelect(); }},
        {"PAFL", [](sChannelStripKey key) { return new cPAFLSoftSetting(key, eRGBLEDYellow, 0, false); },
         [this] { return mPage->GetChannelWithMuteGroupsSelect(); }},
        {"Send Level Up",
         [aux](sChannelStripKey key) {
             return new cSendLevelSoftSetting(eSoftFunctionSendLevelUp, key, aux, 0x6000, 0x7800, eRGBLEDBlue);
         },
         [this] { return mPage->GetSendSelect(); }},
    };
    mHolder->GetUINameColourManager()->SetName(three, "Keys");
    mHolder->GetUINameColourManager()->SetName(four, "Keys R");
    Pump();
    const UWORD key = 5;
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The case before left inputs 3 and 4 paired. The pairing is cleared first so that the key
        // is stored while Input 4 is still mono.
        ASSERT_TRUE(StoreStereoPairs({}));
        mHolder->NewInputConfiguration();
        Pump();
        std::unique_ptr<cSoftSetting> onFour(c.make(four));
        Manager()->SetSoftSwitchSetting(key, onFour.get(), nullptr);
        Pump();
        ASSERT_TRUE(StoreStereoPairs({1}));
        mHolder->NewInputConfiguration();
        Pump();
        ASSERT_FALSE(Channel(eInputChannelStrip, 3)->IsLeftHandSide());

        Make();
        SelectKey(key);
        cChannelSelectForm* picker = c.picker();
        // The picker keeps Input 4 as its selection although it shows the pair. Were it to switch
        // to Input 3, the page would build a different setting and the key would read as changed.
        EXPECT_EQ(picker->GetSelectedChannelStripKey(), four);
        EXPECT_EQ(picker->GetNumberDriver()->GetText(), "3/4");
        EXPECT_EQ(picker->Ui().mChannelNameLabel->GetText(), "Keys");
        EXPECT_TRUE(picker->Ui().mValidImage->isHidden());
        EXPECT_FALSE(mPage->IsDirty());
        EXPECT_FALSE(ApplyEnabled());
        std::unique_ptr<cSoftSetting> built(mPage->BuildNewSoftkeySettingFromUI());
        EXPECT_FALSE(*built != *onFour);
        // A picture of the whole form, compared below with a fresh page for Input 3, catches any
        // visible difference that the single checks above do not name.
        const QImage shown = mFormHolder->grab().toImage();

        // The same key stored on the pair's own entry draws the same page.
        std::unique_ptr<cSoftSetting> onThree(c.make(three));
        Manager()->SetSoftSwitchSetting(key, onThree.get(), nullptr);
        Pump();
        Make();
        SelectKey(key);
        ASSERT_EQ(c.picker()->GetSelectedChannelStripKey(), three);
        EXPECT_EQ(mFormHolder->grab().toImage(), shown);

        // Back on Input 4, a turn of the box to another entry is a change.
        Manager()->SetSoftSwitchSetting(key, onFour.get(), nullptr);
        Pump();
        Make();
        SelectKey(key);
        // The box's data is the strip number, not the place in the list: 4 gives Input 5, even
        // though the pair takes up one entry for two inputs.
        c.picker()->GetNumberDriver()->SetSelectedData(4);
        Pump();
        EXPECT_EQ(c.picker()->GetSelectedChannelStripKey(), sChannelStripKey(eInputChannelStrip, 4));
        EXPECT_TRUE(mPage->IsDirty());
        Apply();
        std::unique_ptr<cSoftSetting> onFive(c.make({eInputChannelStrip, 4}));
        EXPECT_FALSE(*Stored(key) != *onFive);
    }
}

} // namespace
