/*
 * Runs single surface soft keys against probe objects that stand in for the bank switcher, the
 * scene objects and the input mixer. A setting goes through a factory to become a control, LinkAll
 * joins it to the probes, a press is pumped through, and the test reads back the messages the
 * probes received, their link counts and the key's LED state. Changes coming from the surface are
 * imitated by setting a probe's parameter and pumping. The probes are shared by every key in a
 * test, so received messages pile up until they are cleared.
 */
#include "KRX/Surface/SoftControls/PAFLComboSoftControl.h"
#include "KRX/Surface/SoftControls/SceneSelectSoftControl.h"
#include "KRX/Surface/SoftControls/SurfaceSelectionSoftControls.h"
#include "KRX/Surface/SoftControls/SurfaceSoftControlFactory.h"

#include "KRX/KRXCommon/SoftControls/ChannelToggleSoftControls.h"
#include "KRX/KRXCommon/SoftControls/IPCtlrSoftControls.h"
#include "KRX/KRXCommon/SoftControls/SoftControlAssignmentHelpers.h"
#include "KRX/KRXCommon/SoftControls/SoftLEDCallback.h"
#include "KRX/KRXCommon/SoftControls/UnusedSoftControl.h"
#include "KRX/KRXCommon/SoftSettings/ChannelBasedSoftSettings.h"
#include "KRX/KRXCommon/SoftSettings/IPCtlrSoftSettings.h"
#include "KRX/KRXCommon/SoftSettings/PAFLSoftSettings.h"
#include "KRX/KRXCommon/SoftSettings/SceneSoftSettings.h"
#include "KRX/KRXCommon/SoftSettings/UnusedSoftSetting.h"

#include "support/ChannelMapperProbe.h"
#include "support/MixerConfigurations.h"
#include "support/ProbeNetObject.h"
#include "support/QZTestFixture.h"

#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

namespace {

using tBytes = std::vector<UBYTE>;
using tSetting = std::unique_ptr<cSoftSetting>;

// Lets controls be given an LED callback without any hardware: colours sent to it are dropped, and
// the tests ask the control itself through GetLEDState.
class cNoLEDs : public cSoftLEDCallback
{
public:
    void SetLEDState(UWORD, eRGBLEDColours) override {}
};

// The worked example's mixes (aux 1 is mix 7, Main 0 mix 12) with inputs 2 and 3 paired.
class cSurfaceSoftControlsTest : public cQZNetTest
{
protected:
    // Every value a key reads on linking is seeded before the closing LinkAll, so each test starts
    // with no channel selected, Main 0 as the current mix, scene 0 and PAFL off.
    void SetUp() override
    {
        cQZNetTest::SetUp();
        mMapper = MakeChannelMapperProbe();
        sInputConfigurationSettings inputs;
        // Entry n covers inputs 2n and 2n+1, so entry 1 joins inputs 2 and 3, with 2 as the left
        // side.
        inputs.mIPStereoConfiguration.mStereo[1] = 1;
        // The helpers take the peers' names, not pointers, so they can be made before the probes.
        // The probes below must carry exactly these names to be found.
        mHelpers = std::make_unique<cSoftControlAssignmentHelpers>(
            "Helpers", "", "Metering Repeater", "Surface MIDI Manager", "Surface Scene Manager",
            WorkedExampleMixerConfiguration(), inputs);
        mBanks = std::make_unique<cProbeNetObject>("Bank Switcher Manager", 0x10);
        // Selection messages hold three bytes: strip type, channel and a number. All zeros means
        // that no channel is selected. The final false stores the value without informing linked
        // objects.
        mBanks->SetParameter(0x1005, {0, 0, 0}, false);
        // Same layout for the current mix: type 8, channel 0, mix 12 is Main 0.
        mBanks->SetParameter(0x1006, {8, 0, 12}, false);
        mScenes = std::make_unique<cProbeNetObject>("Surface Scene Manager", 1);
        mScenes->SetParameter(0x1000, Word(0), false);
        mSceneSelect = std::make_unique<cProbeNetObject>("Surface Scene Select", 10);
        // Parameters are numbered from 0x1000, so the probe must be this large for 0x3500 + 20 to
        // fall inside its range.
        mInputs = std::make_unique<cProbeNetObject>("Input Mixer", 0x3000);
        mInputs->SetParameter(0x3500 + 20, {0}, false);
        LinkAll();
    }
    // The controls go first, since they were built with a pointer to the helpers and are linked to
    // the probes; the helpers and the probes follow.
    void DestroyObjects() override
    {
        mControls.clear();
        mHelpers.reset();
        mMapper.reset();
        mBanks.reset();
        mScenes.reset();
        mSceneSelect.reset();
        mInputs.reset();
    }
    // Builds a key from a setting and links it before handing it back. The fixture keeps
    // ownership, so the returned pointer is good until DestroyObjects.
    cSoftControl* Build(const cSoftSetting& setting, bool ledSlot = false)
    {
        // The slot number is the count of controls before this one is added, so the first key in a
        // test is 0 and the next is 1. The factory tests rely on this in the names they expect.
        mControls.emplace_back(mFactory.FromSoftSetting(&setting, static_cast<UWORD>(mControls.size()), ledSlot,
                                                        &mLEDs, "Surface", mHelpers.get()));
        LinkAll();
        return mControls.back().get();
    }
    // One full press and release, then a pump so that the messages it caused have arrived before
    // the test looks at the probes.
    void Press(cSoftControl* control)
    {
        control->SwitchStateChanged(true);
        control->SwitchStateChanged(false);
        Pump();
    }
    // Plays the bank switcher announcing a new selection or mix: the true informs the linked keys,
    // and the pump delivers it to them.
    void Report(UWORD parameter, const tBytes& value)
    {
        mBanks->SetParameter(parameter, value, true);
        Pump();
    }

    cNoLEDs mLEDs;
    cSurfaceSoftControlFactory mFactory;
    std::unique_ptr<cSoftControlAssignmentHelpers> mHelpers;
    std::unique_ptr<cProbeNetObject> mMapper, mBanks, mScenes, mSceneSelect, mInputs;
    std::vector<std::unique_ptr<cSoftControl>> mControls;
};

const sChannelStripKey kMonoAux1(eMonoAuxChannelStrip, 1);

} // namespace

TEST_F(cSurfaceSoftControlsTest, FactoryBuildsTheSurfacesOwnKeysAndPassesTheRestOn)
{
    // Seeded without informing anyone, before any key in this test is built and linked.
    mInputs->SetParameter(0x3180 + 2, {0}, false);
    const struct {
        std::function<cSoftSetting*()> make;
        const char* name;
        const std::type_info& type;
    } cases[] = {
        {[] { return new cChannelBasedSoftSetting(eSoftFunctionSel, {eInputChannelStrip, 3}, eRGBLEDGreen); },
         "Surface Soft Switch Control 0 : Function ID 3", typeid(cSelSoftControl)},
        {[] { return new cChannelBasedSoftSetting(eSoftFunctionMix, kMonoAux1, eRGBLEDGreen); },
         "Surface Soft Switch Control 1 : Function ID 4", typeid(cMixSoftControl)},
        {[] { return new cPAFLComboSoftSetting({eInputChannelStrip, 2}, ePAFLComboSelectAndMix, eRGBLEDYellow, 0, false); },
         "Surface Soft Switch Control 2 : Function ID 6", typeid(cPAFLComboSoftControl)},
        {[] { return new cPAFLComboSoftSetting({eInputChannelStrip, 2}, ePAFLComboMixOnly, 7, eRGBLEDYellow, 0, false); },
         "Surface Soft Switch Control 3 : Function ID 18", typeid(cPAFLComboSoftControl)},
        {[] { return new cSceneGoSoftSetting(true, eRGBLEDGreen); }, "Surface Soft Switch Control 4 : Function ID 16",
         typeid(cSceneSelectSoftControl)},
        {[] { return new cSceneSelectSoftSetting(eSceneSelectPrevious, eRGBLEDGreen); },
         "Surface Soft Switch Control 5 : Function ID 17", typeid(cSceneSelectSoftControl)},
        {[] { return new cChannelBasedSoftSetting(eSoftFunctionMute, {eInputChannelStrip, 3}, eRGBLEDGreen); },
         "Surface Soft Switch Control 6 : Function ID 2", typeid(cMuteSoftControl)},
        {[] { return new cIPCtlrLayerSoftSetting(eSoftFunctionLayerChange, 1, eRGBLEDGreen); },
         "Surface Soft Switch Control 7 : Function ID 19", typeid(cUnusedSoftControl)},
    };
    // The order of the cases matters, as each expected name contains the slot number that Build
    // hands out. The two combo settings differ in having a scene: without one the function ID is
    // 6, with scene 7 it is 18.
    for (const auto& c : cases) {
        const tSetting setting(c.make());
        cSoftControl* control = Build(*setting);
        ASSERT_TRUE(control) << c.name;
        EXPECT_EQ(std::string(control->GetObjectName()), c.name);
        // typeid compares the exact dynamic type, so a control of a derived class would not pass.
        // The layer key ends up as an unused control here, yet its name keeps function ID 19.
        EXPECT_EQ(typeid(*control), c.type) << c.name;
    }
    ExpectError("SoftSetting cannot be NULL");
    EXPECT_EQ(mFactory.FromSoftSetting(nullptr, 0, false, &mLEDs, "Surface", mHelpers.get()), nullptr);
    ExpectError("SoftControlAssignmentHelpers cannot be NULL");
    // A valid setting, so that the missing helpers are the one reason for the refusal.
    const cUnusedSoftSetting unused(eRGBLEDOff);
    EXPECT_EQ(mFactory.FromSoftSetting(&unused, 0, false, &mLEDs, "Surface", nullptr), nullptr);
}

TEST_F(cSurfaceSoftControlsTest, RemoteControllerFactoryLinksLayerAndViewKeysToItsManager)
{
    cProbeNetObject manager("Surface Lumo8 Manager 02", 0x20);
    manager.SetParameter(0x100A, {0}, false);
    // The index counts from 0 while the name counts from 1 in two digits: 1 gives 02, and 15 gives
    // 16.
    cIPCtlrSurfaceSoftControlFactory factory(eIPControllerLumo8, 1);
    EXPECT_EQ(std::string(factory.GetManagerName()), "Surface Lumo8 Manager 02");
    EXPECT_EQ(std::string(cIPCtlrSurfaceSoftControlFactory(eIPControllerLumo6, 15).GetManagerName()),
              "Surface Lumo6 Manager 16");
    const cIPCtlrLayerSoftSetting layer(eSoftFunctionLayerChange, 3, eRGBLEDGreen);
    const cIPCtlrLCDViewSoftSetting view(eSoftFunctionLCDView, eRGBLEDCyan);
    const cChannelBasedSoftSetting sel(eSoftFunctionSel, kMonoAux1, eRGBLEDGreen);
    std::unique_ptr<cSoftControl> layerKey(factory.FromSoftSetting(&layer, 0, false, &mLEDs, "Lumo8", mHelpers.get()));
    std::unique_ptr<cSoftControl> viewKey(factory.FromSoftSetting(&view, 1, false, &mLEDs, "Lumo8", mHelpers.get()));
    std::unique_ptr<cSoftControl> selKey(factory.FromSoftSetting(&sel, 2, false, &mLEDs, "Lumo8", mHelpers.get()));
    LinkAll();
    EXPECT_EQ(typeid(*layerKey), typeid(cIPCtlrLayerSoftControl));
    EXPECT_EQ(typeid(*viewKey), typeid(cIPCtlrLCDViewSoftControl));
    EXPECT_EQ(typeid(*selKey), typeid(cSelSoftControl));
    // The layer key links to 0x100A and the view key to 0x1000, one link each; the Sel key adds
    // none to either.
    EXPECT_EQ(manager.GetNumberOfInformListItems(0x100A), 1);
    EXPECT_EQ(manager.GetNumberOfInformListItems(0x1000), 1);
    ExpectError("SoftSetting cannot be NULL\t(KRX/Surface/SoftControls/SurfaceSoftControlFactory");
    EXPECT_EQ(factory.FromSoftSetting(nullptr, 0, false, &mLEDs, "Lumo8", mHelpers.get()), nullptr);
    // A press of the layer key asks its own manager for the key's layer.
    manager.ClearReceived();
    layerKey->SwitchStateChanged(true);
    layerKey->SwitchStateChanged(false);
    Pump();
    // Exactly one message carrying layer 3, so the release sends nothing.
    EXPECT_EQ(manager.DataReceivedWithMethod(0x100A), (std::vector<std::vector<UBYTE>>{{3}}));
    // The keys are dropped and the queue pumped while the manager, a local of this test, still
    // exists.
    layerKey.reset();
    viewKey.reset();
    selKey.reset();
    Pump();
}

TEST_F(cSurfaceSoftControlsTest, MixKeySelectsItsMixAndGivesItBackToTheDefault)
{
    const cChannelBasedSoftSetting setting(eSoftFunctionMix, kMonoAux1, eRGBLEDGreen);
    cSoftControl* key = Build(setting);
    EXPECT_FALSE(key->GetLEDState()); // Main 0 is the current mix
    // Type 4, channel 1, mix 7: aux 1 becomes the current mix, which lights its key.
    Report(0x1006, {4, 1, 7});
    EXPECT_TRUE(key->GetLEDState());

    mBanks->ClearReceived();
    // The key is lit, so this press gives the mix back to Main 0; the next one, from dark, selects
    // aux 1 again.
    Press(key);
    EXPECT_EQ(mBanks->DataReceivedWithMethod(0x1006), (std::vector<tBytes>{{8, 0, 12}}));
    EXPECT_FALSE(key->GetLEDState());
    Press(key);
    EXPECT_EQ(mBanks->DataReceivedWithMethod(0x1006).back(), (tBytes{4, 1, 7}));
    EXPECT_TRUE(key->GetLEDState());

    // A mix the configuration does not have is not selected.
    const cChannelBasedSoftSetting missing(eSoftFunctionMix, {eMonoAuxChannelStrip, 5}, eRGBLEDGreen);
    cSoftControl* missingKey = Build(missing);
    mBanks->ClearReceived();
    Press(missingKey);
    EXPECT_TRUE(mBanks->Received().empty());
}

TEST_F(cSurfaceSoftControlsTest, SelKeySelectsThenClearsActingForTheLeftOfAPair)
{
    const cChannelBasedSoftSetting setting(eSoftFunctionSel, {eInputChannelStrip, 3}, eRGBLEDGreen);
    auto* key = static_cast<cSelSoftControl*>(Build(setting));
    // Input 3 is the right side of the pair, so the key works on input 2 from the moment it is
    // built.
    EXPECT_EQ(key->GetChannel(), sChannelStripKey(eInputChannelStrip, 2));
    mBanks->ClearReceived();
    Press(key);
    Press(key);
    EXPECT_EQ(mBanks->DataReceivedWithMethod(0x1005), (std::vector<tBytes>{{1, 2, 2}, {0, 0, 0}}));
    EXPECT_FALSE(key->GetLEDState());
    Report(0x1005, {1, 2, 2});
    EXPECT_TRUE(key->GetLEDState());
    // A report naming the right side itself does not light the key; the match is against input 2.
    Report(0x1005, {1, 3, 3});
    EXPECT_FALSE(key->GetLEDState());
    ExpectError("Message too short");
    // One byte where a selection needs three: the key must log the error instead of reading past
    // the data.
    mBanks->Send(0, key->GetHandle(), 0x1000, {1});
    Pump();
}

TEST_F(cSurfaceSoftControlsTest, SelPAFLKeyNeverTouchesTheMix)
{
    const cPAFLComboSoftSetting setting({eInputChannelStrip, 2}, ePAFLComboSelectOnly, eRGBLEDYellow, 0, false);
    auto* key = static_cast<cPAFLComboSoftControl*>(Build(setting));
    EXPECT_EQ(mInputs->GetNumberOfInformListItems(0x3500 + 20), 1);
    EXPECT_EQ(mBanks->GetNumberOfInformListItems(0x1005), 1);
    // With select-only there is no link to the current mix at all, so mix changes cannot affect
    // this key.
    EXPECT_EQ(mBanks->GetNumberOfInformListItems(0x1006), 0);
    mBanks->ClearReceived();
    Press(key);
    EXPECT_TRUE(key->IsOn());
    EXPECT_TRUE(key->GetLEDState());
    EXPECT_EQ(mInputs->DataReceivedWithMethod(0x3500 + 20), (std::vector<tBytes>{{1}}));
    EXPECT_EQ(mBanks->DataReceivedWithMethod(0x1005), (std::vector<tBytes>{{1, 2, 2}}));
    Press(key);
    EXPECT_FALSE(key->GetLEDState());
    EXPECT_EQ(mInputs->DataReceivedWithMethod(0x3500 + 20).back(), (tBytes{0}));
    EXPECT_EQ(mBanks->DataReceivedWithMethod(0x1005).back(), (tBytes{0, 0, 0}));
    EXPECT_TRUE(mBanks->DataReceivedWithMethod(0x1006).empty());
}

TEST_F(cSurfaceSoftControlsTest, PAFLComboKeyWithASceneStaysLitOnlyWhileItsSceneIsCurrent)
{
    // The 12 is the scene the key recalls along with its PAFL, selection and mix.
    const cPAFLComboSoftSetting setting({eInputChannelStrip, 2}, ePAFLComboSelectAndMix, 12, eRGBLEDYellow, 0, false);
    auto* key = static_cast<cPAFLComboSoftControl*>(Build(setting));
    Press(key);
    EXPECT_TRUE(key->GetLEDState());
    EXPECT_EQ(mScenes->DataReceivedWithMethod(0x1000), (std::vector<tBytes>{Word(12)}));
    EXPECT_EQ(mBanks->DataReceivedWithMethod(0x1006), (std::vector<tBytes>{{1, 2, 2}}));

    mScenes->SetParameter(0x1000, Word(13), true);
    Pump();
    // The LED needs all parts to hold, so scene 13 darkens it although the PAFL stays on. The next
    // press therefore completes the set again instead of switching it off.
    EXPECT_FALSE(key->GetLEDState());
    EXPECT_TRUE(key->GetPAFLState());

    mInputs->ClearReceived();
    Press(key);
    EXPECT_TRUE(key->GetLEDState());
    EXPECT_EQ(mScenes->DataReceivedWithMethod(0x1000).back(), Word(12));
    EXPECT_TRUE(mInputs->DataReceivedWithMethod(0x3500 + 20).empty()); // PAFL already on

    // Losing the channel selection darkens it too.
    Report(0x1005, {1, 6, 6});
    EXPECT_FALSE(key->GetLEDState());
}

TEST_F(cSurfaceSoftControlsTest, MonitorComboKeyLinksOnlyItsScene)
{
    // Building the key logs this error, since a wedge has no PAFL; the key is still made and keeps
    // its scene link.
    ExpectError("Cannot PAFL a monitor channel");
    const cPAFLComboSoftSetting setting({eMonoWedgeChannelStrip, 0}, ePAFLComboSelectAndMix, 3, eRGBLEDYellow, 0, false);
    cSoftControl* key = Build(setting);
    EXPECT_EQ(mBanks->GetNumberOfInformListItems(0x1005), 0);
    EXPECT_EQ(mBanks->GetNumberOfInformListItems(0x1006), 0);
    EXPECT_EQ(mScenes->GetNumberOfInformListItems(0x1000), 1);
    EXPECT_TRUE(key->MixerConfigurationDependent());
}

TEST_F(cSurfaceSoftControlsTest, SceneKeysPassEveryStateToTheirCommand)
{
    const struct {
        std::function<cSoftSetting*()> make;
        UWORD command;
    } cases[] = {
        {[] { return new cSceneGoSoftSetting(true, eRGBLEDGreen); }, 0x1001},
        {[] { return new cSceneGoSoftSetting(false, eRGBLEDGreen); }, 0x1002},
        {[] { return new cSceneSelectSoftSetting(eSceneSelectNext, eRGBLEDGreen); }, 0x1003},
        {[] { return new cSceneSelectSoftSetting(eSceneSelectPrevious, eRGBLEDGreen); }, 0x1004},
    };
    for (const auto& c : cases) {
        const tSetting setting(c.make());
        cSoftControl* key = Build(*setting);
        // The same setting built for an LED slot, to compare with the switch slot.
        cSoftControl* led = Build(*setting, true);
        Press(key);
        Press(led);
        // Two controls were pressed but one press and release arrived, so the pair of slots does
        // not send twice. Each case has its own command, so nothing needs clearing between rounds.
        EXPECT_EQ(mSceneSelect->DataReceivedWithMethod(c.command), (std::vector<tBytes>{{1}, {0}})) << c.command;
        EXPECT_EQ(mSceneSelect->GetNumberOfInformListItems(c.command), 1);
        EXPECT_FALSE(led->GetLEDState());
    }
}
