// The rack's remote-controller soft-control factory: layer and LCD view keys
// bound to their own controller's manager, the rest the rack's generic controls.
#include "KRX/StageBox/Core/IPCtlrStageBoxSoftControlFactory.h"

#include "KRX/KRXCommon/SoftControls/ChannelToggleSoftControls.h"
#include "KRX/KRXCommon/SoftControls/IPCtlrSoftControls.h"
#include "KRX/KRXCommon/SoftControls/SoftControlAssignmentHelpers.h"
#include "KRX/KRXCommon/SoftControls/SoftLEDCallback.h"
#include "KRX/KRXCommon/SoftControls/UnusedSoftControl.h"
#include "KRX/KRXCommon/SoftSettings/ChannelBasedSoftSettings.h"
#include "KRX/KRXCommon/SoftSettings/IPCtlrSoftSettings.h"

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

// These tests run the factory for Lumo8 controller index 2 against probe objects that carry the
// names the controls look up. Build makes one control, keeps it and links it. The checks then read
// three traces: the probes' inform lists, the recorded LED calls and the messages the manager
// probes received. The controls are numbered in the order they are built, so the names and LED
// indexes a test expects depend on the order of its cases.
class cRecordingLEDs : public cSoftLEDCallback
{
public:
    // Calls are appended, repeats included, so comparing the whole list also catches a colour set
    // twice or in another order.
    void SetLEDState(UWORD index, eRGBLEDColours colour) override { mCalls.push_back({index, colour}); }
    std::vector<std::pair<UWORD, eRGBLEDColours>> mCalls;
};

class IPCtlrStageBoxSoftControlFactoryTest : public cQZNetTest
{
protected:
    // The probes get their values before any control is built, because a control takes its first
    // state from them when it links.
    void SetUp() override
    {
        cQZNetTest::SetUp();
        mMapper = MakeChannelMapperProbe();
        mHelpers = std::make_unique<cSoftControlAssignmentHelpers>(
            "StageBox IP Controler 1 2 Soft Assignement Helper", "", "StageBox Metering Repeater", "MIDI Manager",
            "StageBox Scene Manager", WorkedExampleMixerConfiguration(), sInputConfigurationSettings());
        // Controller index 2 of each model: the Lumo8 one must be the only one reached.
        mLumo8 = std::make_unique<cProbeNetObject>("StageBox Lumo8 Manager 03", 0x20);
        mLumo6 = std::make_unique<cProbeNetObject>("StageBox Lumo6 Manager 03", 0x20);
        for (cProbeNetObject* manager : {mLumo8.get(), mLumo6.get()}) {
            // Layer 1 is current on both managers, so a key for layer 1 would light whichever one
            // it linked to. The inform list counts, not the LED, tell the two managers apart.
            manager->SetParameter(0x100A, {1}, false);
            manager->SetParameter(0x1000, {0}, false);
        }
        mInputs = std::make_unique<cProbeNetObject>("Input Mixer", 0x3200);
        // The mute is off, so the mute key built on this input adds no entry to the LED record.
        mInputs->SetParameter(0x3180 + 3, {0}, false); // input 3's mute
        LinkAll();
    }
    void DestroyObjects() override
    {
        // The controls were built with a raw pointer to the helpers, so they go before the helpers
        // and the probes.
        mControls.clear();
        mHelpers.reset();
        mMapper.reset();
        mLumo8.reset();
        mLumo6.reset();
        mInputs.reset();
    }
    cSoftControl* Build(const cSoftSetting& setting, bool ledSlot)
    {
        // The index argument is evaluated before the control is stored, so the first control gets
        // 0 and the next 1.
        mControls.emplace_back(mFactory.FromSoftSetting(&setting, static_cast<UWORD>(mControls.size()), ledSlot,
                                                        &mLEDs, "Stagebox Lumo8 - 3", mHelpers.get()));
        // Linking here lets the caller check LEDs and inform lists as soon as it has the control.
        LinkAll();
        return mControls.back().get();
    }

    cRecordingLEDs mLEDs;
    // The index counts from 0 and the name from 1: index 2 is the manager named 03, the name
    // mLumo8 has.
    cIPCtlrStageBoxSoftControlFactory mFactory{eIPControllerLumo8, 2};
    std::unique_ptr<cSoftControlAssignmentHelpers> mHelpers;
    std::unique_ptr<cProbeNetObject> mMapper, mLumo8, mLumo6, mInputs;
    std::vector<std::unique_ptr<cSoftControl>> mControls;
};

} // namespace

TEST_F(IPCtlrStageBoxSoftControlFactoryTest, ManagerNameFollowsModelAndIndex)
{
    // The number in the name is the index plus one in two digits: 0 gives 01, 9 gives 10 and 15
    // gives 16.
    const struct {
        eIPControllerManagerType model;
        UWORD index;
        const char* name;
    } cases[] = {
        {eIPControllerLumo6, 0, "StageBox Lumo6 Manager 01"},
        {eIPControllerLumo6, 15, "StageBox Lumo6 Manager 16"},
        {eIPControllerLumo8, 2, "StageBox Lumo8 Manager 03"},
        {eIPControllerLumo8, 9, "StageBox Lumo8 Manager 10"},
    };
    for (const auto& c : cases) {
        const cIPCtlrStageBoxSoftControlFactory factory(c.model, c.index);
        EXPECT_EQ(std::string(factory.GetManagerName()), c.name);
        EXPECT_EQ(factory.GetModel(), c.model);
        EXPECT_EQ(factory.GetIndex(), c.index);
    }
}

TEST_F(IPCtlrStageBoxSoftControlFactoryTest, BuildsTheControllerKeysAndPassesTheRestToTheRack)
{
    // The number in each expected name is the row's position, so a row moved or inserted changes
    // the names after it. The ledSlot flag chooses between "Soft LED Control" and "Soft Switch
    // Control".
    const struct {
        std::function<cSoftSetting*()> make;
        bool ledSlot;
        const char* name;
        const std::type_info& type;
    } cases[] = {
        {[] { return new cIPCtlrLayerSoftSetting(eSoftFunctionLayerChange, 1, eRGBLEDGreen); }, false,
         "Stagebox Lumo8 - 3 Soft Switch Control 0 : Function ID 19", typeid(cIPCtlrLayerSoftControl)},
        {[] { return new cIPCtlrLCDViewSoftSetting(eSoftFunctionLCDView, eRGBLEDWhite); }, true,
         "Stagebox Lumo8 - 3 Soft LED Control 1 : Function ID 20", typeid(cIPCtlrLCDViewSoftControl)},
        {[] { return new cChannelBasedSoftSetting(eSoftFunctionMute, {eInputChannelStrip, 3}, eRGBLEDRed); }, false,
         "Stagebox Lumo8 - 3 Soft Switch Control 2 : Function ID 2", typeid(cMuteSoftControl)},
        // The surface's own keys are not the rack's: a Sel key is unused here.
        {[] { return new cChannelBasedSoftSetting(eSoftFunctionSel, {eInputChannelStrip, 3}, eRGBLEDGreen); }, false,
         "Stagebox Lumo8 - 3 Soft Switch Control 3 : Function ID 3", typeid(cUnusedSoftControl)},
    };
    for (const auto& c : cases) {
        // The setting is freed at the end of each pass while its control lives on and is used
        // after the loop, so a control must not lean on its setting.
        const std::unique_ptr<cSoftSetting> setting(c.make());
        cSoftControl* control = Build(*setting, c.ledSlot);
        ASSERT_TRUE(control) << c.name;
        EXPECT_EQ(std::string(control->GetObjectName()), c.name);
        // typeid compares the exact dynamic type, so a class derived from the expected one would
        // fail too.
        EXPECT_EQ(typeid(*control), c.type) << c.name;
    }
    // The layer and view keys linked to the manager of Lumo8 controller index 2 only.
    EXPECT_EQ(mLumo8->GetNumberOfInformListItems(0x100A), 1);
    EXPECT_EQ(mLumo8->GetNumberOfInformListItems(0x1000), 1);
    EXPECT_EQ(mLumo6->GetNumberOfInformListItems(0x100A), 0);
    EXPECT_EQ(mLumo6->GetNumberOfInformListItems(0x1000), 0);
    // The current layer (1) lit the layer key; the view key lit itself.
    EXPECT_TRUE(mControls[0]->GetLEDState());
    EXPECT_TRUE(mControls[1]->GetLEDState());
    const std::vector<std::pair<UWORD, eRGBLEDColours>> lit{{0, eRGBLEDGreen}, {1, eRGBLEDWhite}};
    // The first number is the control's index. The mute key and the unused key made no LED call.
    EXPECT_EQ(mLEDs.mCalls, lit);

    // A press of the layer key asks its own manager for layer 1.
    mLumo8->ClearReceived();
    // Press and release together must give a single message, so just one of the two edges may
    // send.
    mControls[0]->SwitchStateChanged(true);
    mControls[0]->SwitchStateChanged(false);
    Pump();
    EXPECT_EQ(mLumo8->DataReceivedWithMethod(0x100A), (std::vector<std::vector<UBYTE>>{{1}}));
    EXPECT_TRUE(mLumo6->DataReceivedWithMethod(0x100A).empty());
}

TEST_F(IPCtlrStageBoxSoftControlFactoryTest, ANullSettingIsLoggedHereAndGivesNoControl)
{
    // The source path in the expected text proves that this factory rejects the null itself,
    // before the setting is passed on to the rack's controls.
    ExpectError("SoftSetting cannot be NULL\t(KRX/StageBox/Core/IPCtlrStageBoxSoftControlFactory");
    EXPECT_EQ(mFactory.FromSoftSetting(nullptr, 0, false, &mLEDs, "Stagebox Lumo8 - 3", mHelpers.get()), nullptr);
    // The controller's own keys need no assignment helpers; the rack's do.
    const cIPCtlrLayerSoftSetting layer(eSoftFunctionLayerChange, 0, eRGBLEDGreen);
    // Helpers are null here on purpose. The inform list count below shows that the key still finds
    // its manager, by the name the factory holds.
    std::unique_ptr<cSoftControl> key(
        mFactory.FromSoftSetting(&layer, 0, false, &mLEDs, "Stagebox Lumo8 - 3", nullptr));
    EXPECT_EQ(typeid(*key), typeid(cIPCtlrLayerSoftControl));
    LinkAll();
    EXPECT_EQ(mLumo8->GetNumberOfInformListItems(0x100A), 1);
    ExpectError("SoftControlAssignmentHelpers cannot be NULL");
    const cChannelBasedSoftSetting mute(eSoftFunctionMute, {eInputChannelStrip, 3}, eRGBLEDRed);
    EXPECT_EQ(mFactory.FromSoftSetting(&mute, 1, false, &mLEDs, "Stagebox Lumo8 - 3", nullptr), nullptr);
}
