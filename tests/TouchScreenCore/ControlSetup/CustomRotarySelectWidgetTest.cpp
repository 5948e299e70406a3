// One custom rotary's editor against the interface's real custom rotary
// manager: when Apply and Cancel may act, the colour the editor always
// sends, the send picker, and the out-of-range mode.
#include "KRX/KRXCommon/TouchScreen/UIManagers/UICustomRotaryManager.h"
#include "KRX/TouchScreen/Forms/ChannelSelectForm.h"
#include "KRX/TouchScreen/Forms/Setup/Control/CustomRotarySelectWidget.h"
#include "QtGUIComponents/Widgets/ListSelectionWidget.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QZNet/Core/RegistryRouter.h"
#include "../ChannelModelTestSupport.h"

namespace {

// The tests put a setting into the real manager, hand it to an editor with SetCustomRotarySetting,
// and then judge the editor by its dirty state and its two buttons.
class CustomRotarySelectWidgetTest : public cChannelModelTest
{
protected:
    cUICustomRotaryManager* Manager() const { return mHolder->GetUICustomRotaryManager(); }
    // Stores the setting directly in the manager, as if it were already in force, and pumps so
    // that it has settled before an editor reads it back.
    void Hold(eCustomRotaryId id, eCustomRotaryMode mode, sChannelStripKey channel, eRGBLEDColours colour)
    {
        Manager()->SetCustomRotarySetting(id, {mode, channel, colour});
        Pump();
    }
    static bool ApplyOn(const cCustomRotarySelectWidget& w) { return w.GetUI()->mApplyButton->isEnabled(); }
    // mResetButton is the button the tests call Cancel.
    static bool CancelOn(const cCustomRotarySelectWidget& w) { return w.GetUI()->mResetButton->isEnabled(); }
};

TEST_F(CustomRotarySelectWidgetTest, ColourAndChannelCountOnlyWhereTheModeUsesThem)
{
    // An editor that was never given a setting shows the first function and has nothing to apply
    // or cancel.
    cCustomRotarySelectWidget fresh(eCustomRotary1, mForm.get(), nullptr);
    EXPECT_EQ(fresh.GetFunctionList()->CurrentIndex(), 0);
    EXPECT_FALSE(ApplyOn(fresh));
    EXPECT_FALSE(CancelOn(fresh));

    // The held function is the one the editor shows, so the colour alone makes it dirty: Cyan is
    // held, but Apply would store Off for this mode.
    Hold(eCustomRotary4, eCustomRotaryHPFFrequency, {}, eRGBLEDCyan);
    cCustomRotarySelectWidget hpf(eCustomRotary4, mForm.get(), nullptr);
    hpf.SetCustomRotarySetting(Manager()->GetCustomRotarySetting(eCustomRotary4));
    EXPECT_TRUE(hpf.IsFormDirty()) << "Apply would clear the colour";
    EXPECT_TRUE(ApplyOn(hpf));
    Tap(hpf.GetUI()->mApplyButton);
    Pump();
    EXPECT_EQ(Manager()->GetCustomRotarySetting(eCustomRotary4).mMode, eCustomRotaryHPFFrequency);
    EXPECT_EQ(Manager()->GetCustomRotarySetting(eCustomRotary4).mColour, eRGBLEDOff);
    // The test does not hand the setting over again after Apply, so the editor has to become clean
    // through the apply itself.
    EXPECT_FALSE(hpf.IsFormDirty());
    EXPECT_FALSE(ApplyOn(hpf));

    // The opposite case: Red held with the channel level mode counts as unchanged, and the channel
    // picker stays hidden because this mode needs no channel.
    Hold(eCustomRotary3, eCustomRotaryChannelLevel, {}, eRGBLEDRed);
    cCustomRotarySelectWidget level(eCustomRotary3, mForm.get(), nullptr);
    level.SetCustomRotarySetting(Manager()->GetCustomRotarySetting(eCustomRotary3));
    EXPECT_FALSE(level.IsFormDirty());
    EXPECT_FALSE(level.GetChannelSelect()->isVisibleTo(&level));
}

TEST_F(CustomRotarySelectWidgetTest, ASendLevelShowsItsMixAndCancelPutsItBack)
{
    Hold(eCustomRotary2, eCustomRotarySendLevel, {eMonoAuxChannelStrip, 1}, eRGBLEDOff);
    cCustomRotarySelectWidget send(eCustomRotary2, mForm.get(), nullptr);
    send.SetCustomRotarySetting(Manager()->GetCustomRotarySetting(eCustomRotary2));
    Pump(); // the picker's number arrives through its driver
    EXPECT_TRUE(send.GetChannelSelect()->isVisibleTo(&send));
    EXPECT_EQ(send.GetChannelSelect()->GetSelectedChannelStripKey(), (sChannelStripKey{eMonoAuxChannelStrip, 1}));
    EXPECT_FALSE(send.IsFormDirty());

    // The function stays the same and only the mix changes, from index 1 to 0. For a send level
    // that is enough to make the editor dirty.
    send.GetChannelSelect()->SetSelectedChannelStripKey({eMonoAuxChannelStrip, 0});
    Pump();
    EXPECT_TRUE(send.IsFormDirty());
    EXPECT_TRUE(ApplyOn(send));
    // Leaves two edits pending, the function and the mix, so that Cancel has to restore both.
    // Switching to a function without a mix also hides the picker.
    send.GetFunctionList()->SetCurrentIndex(eCustomRotaryDirectOut);
    EXPECT_FALSE(send.GetChannelSelect()->isVisibleTo(&send));
    Tap(send.GetUI()->mResetButton);
    Pump();
    EXPECT_EQ(send.GetFunctionList()->CurrentIndex(), eCustomRotarySendLevel);
    EXPECT_EQ(send.GetChannelSelect()->GetSelectedChannelStripKey(), (sChannelStripKey{eMonoAuxChannelStrip, 1}));
    // With the held setting back in place there is no difference left, so both buttons go off
    // again.
    EXPECT_FALSE(ApplyOn(send));
    EXPECT_FALSE(CancelOn(send));

    ExpectError("Unknown Custom Rotary Mode -1");
    // -1 is what a list reports when nothing is selected. The editor logs the error and leaves the
    // picker as it was, still visible for the send level.
    send.FunctionChanged(-1);
    EXPECT_TRUE(send.GetChannelSelect()->isVisibleTo(&send));
}

// No stereo aux configured: a held stereo aux send cannot be applied.
class CustomRotaryNoStereoAuxTest : public CustomRotarySelectWidgetTest
{
protected:
    sMixerConfigurationSettings Configuration() const override
    {
        return MakeMixerConfiguration(2, 1, 2, 1, 2, 0, eMainMixLR, 1, 2, 1);
    }
};

TEST_F(CustomRotaryNoStereoAuxTest, AMissingSendMixLeavesOnlyCancel)
{
    cCustomRotarySelectWidget send(eCustomRotary1, mForm.get(), nullptr);
    send.GetFunctionList()->SetCurrentIndex(eCustomRotarySendLevel);
    AllowError("not available in current data selection");
    // Selects a mix that this configuration does not have, which the picker may report as an
    // error.
    send.GetChannelSelect()->SetSelectedChannelStripKey({eStereoAuxChannelStrip, 0});
    EXPECT_FALSE(send.IsSelectionValid());
    EXPECT_TRUE(send.IsFormDirty());
    // Being dirty is not enough for Apply, which also needs a valid selection. Cancel needs only
    // the difference, so there is still a way out.
    EXPECT_FALSE(ApplyOn(send));
    EXPECT_TRUE(CancelOn(send));
}

TEST_F(CustomRotarySelectWidgetTest, TheFourEditorsHaveTheirOwnDrivers)
{
    // All editors are kept alive together, because their drivers must be found side by side in the
    // one registry.
    std::vector<std::unique_ptr<cCustomRotarySelectWidget>> all;
    for (int id = 0; id < kNumberOfCustomRotaries; ++id)
        all.push_back(std::make_unique<cCustomRotarySelectWidget>(eCustomRotaryId(id), mForm.get(), nullptr));
    for (int id = 0; id < kNumberOfCustomRotaries; ++id) {
        // The rotary's number is part of the driver name, for example "CustomRotaryForm Custom 0
        // Function Driver". The temporary Latin-1 buffer lives until the end of the full
        // expression, so its pointer is valid during the lookup.
        EXPECT_NE(gRegistryRouter->FindObjectByName(
                      QString("CustomRotaryForm Custom %1 Function Driver").arg(id).toLatin1().constData()),
                  nullptr);
        EXPECT_NE(gRegistryRouter->FindObjectByName(
                      QString("CustomRotaryForm Custom %1 Channel Select Driver").arg(id).toLatin1().constData()),
                  nullptr);
    }
}

} // namespace
