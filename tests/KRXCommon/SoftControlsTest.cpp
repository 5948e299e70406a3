/*
 * Checks the soft controls, the objects behind assignable keys and LEDs, from the factory that
 * builds them to the messages they send. A soft setting goes into the factory, which picks a
 * control class by function; the control asks the assignment helpers for an object name and a
 * parameter and links to it. Probes stand in for the engine objects: they hold parameter values,
 * count subscribers and record what arrives. A key press therefore shows up as a message at a
 * probe, and an engine change as a call to the recording LED callback or a new LED state. A
 * probe's starting value is set before the control is built, because linking fetches it.
 */
#include "KRX/KRXCommon/SoftControls/ChannelToggleSoftControls.h"
#include "KRX/KRXCommon/SoftControls/CustomMIDISoftControl.h"
#include "KRX/KRXCommon/SoftControls/IPCtlrSoftControls.h"
#include "KRX/KRXCommon/SoftControls/LevelSoftControl.h"
#include "KRX/KRXCommon/SoftControls/PAFLClearSoftControl.h"
#include "KRX/KRXCommon/SoftControls/SceneRecallSoftControl.h"
#include "KRX/KRXCommon/SoftControls/SoftControlAssignmentHelpers.h"
#include "KRX/KRXCommon/SoftControls/SoftControlFactoryBase.h"
#include "KRX/KRXCommon/SoftControls/SoftLEDCallback.h"
#include "KRX/KRXCommon/SoftControls/TapTempoSoftControl.h"
#include "KRX/KRXCommon/SoftControls/UnusedSoftControl.h"
#include "KRX/KRXCommon/SoftSettings/ChannelBasedSoftSettings.h"
#include "KRX/KRXCommon/SoftSettings/CustomMIDISoftSetting.h"
#include "KRX/KRXCommon/SoftSettings/IPCtlrSoftSettings.h"
#include "KRX/KRXCommon/SoftSettings/PAFLSoftSettings.h"
#include "KRX/KRXCommon/SoftSettings/SceneSoftSettings.h"
#include "KRX/KRXCommon/SoftSettings/TapTempoSoftSetting.h"
#include "KRX/KRXCommon/SoftSettings/UnusedSoftSetting.h"

#include "support/ChannelMapperProbe.h"
#include "support/MixerConfigurations.h"
#include "support/ProbeNetObject.h"
#include "support/QZTestFixture.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

namespace {

using tBytes = std::vector<UBYTE>;
using tControl = std::unique_ptr<cSoftControl>;
using tSetting = std::unique_ptr<cSoftSetting>;

// Keeps the calls in order with index and colour, so that tests can check repeats and the last
// call of a dying control as well as the final state.
class cRecordingLEDCallback : public cSoftLEDCallback
{
public:
    void SetLEDState(UWORD index, eRGBLEDColours colour) override { mCalls.emplace_back(index, colour); }
    std::vector<std::pair<UWORD, eRGBLEDColours>> mCalls;
};

// The engine objects the controls reach, as probes that answer every sync
// request of the parameters the test gives them.
class cSoftControlsTest : public cQZNetTest
{
protected:
    void SetUp() override
    {
        cQZNetTest::SetUp();
        // This probe has to exist before LinkAll below, which links the helpers to it.
        mProbes["Channel Mapper"] = MakeChannelMapperProbe();
        sInputConfigurationSettings inputs;
        inputs.mIPStereoConfiguration.mStereo[2] = 1; // inputs 4 and 5
        mHelpers = std::make_unique<cSoftControlAssignmentHelpers>("Helpers", "", "Metering Repeater",
                                                                   "MIDI Manager", "Scene Manager",
                                                                   WorkedExampleMixerConfiguration(), inputs);
        LinkAll();
    }
    void DestroyObjects() override
    {
        // Controls go first: they were given a raw pointer to the helpers and are linked to the
        // probes. The helpers in turn are linked to the Channel Mapper probe, so the probes go
        // last.
        mControls.clear();
        mHelpers.reset();
        mProbes.clear();
    }
    // Makes a probe on first use and returns the same one afterwards. The parameter count matters
    // on the first call only: asking for "Channel Mapper" with 0xC000 still gives the one made in
    // SetUp, so a test that needs a large probe must ask for it first.
    cProbeNetObject* Probe(const char* name, UWORD parameters = 0x100)
    {
        auto it = mProbes.find(name);
        if (it != mProbes.end())
            return it->second.get();
        auto& probe = mProbes[name];
        probe = std::make_unique<cProbeNetObject>(name, parameters);
        return probe.get();
    }
    // Builds a control as the factory would for a surface and links it before returning, so the
    // control already shows the engine's value. The fixture owns it; the pointer is good until
    // mControls is cleared. The setting may go right after the call.
    cSoftControl* Build(const cSoftSetting& setting, UWORD index = 0, bool ledSlot = false)
    {
        mControls.emplace_back(mFactory.FromSoftSetting(&setting, index, ledSlot, &mLEDs, "Surface", mHelpers.get()));
        LinkAll();
        return mControls.back().get();
    }
    void Press(cSoftControl* control, bool pressed = true)
    {
        // The message a switch change sends is in a queue until pumped, so the probe has it by the
        // time this returns.
        control->SwitchStateChanged(pressed);
        Pump();
    }

    cRecordingLEDCallback mLEDs;
    cSoftControlFactoryBase mFactory;
    std::unique_ptr<cSoftControlAssignmentHelpers> mHelpers;
    std::map<std::string, std::unique_ptr<cProbeNetObject>> mProbes;
    std::vector<tControl> mControls;
};

// Chosen because it is no channel of its own: a key for input 5 has to reach input 4, so its mute
// is 0x3184 and its gain 0x3004, not 0x3185 and 0x3005.
const sChannelStripKey kInput5(eInputChannelStrip, 5); // right of the pair 4 and 5
const sChannelStripKey kMonoAux1(eMonoAuxChannelStrip, 1);

} // namespace

// ---- the base control and the factory

TEST_F(cSoftControlsTest, FactoryNamesEachControlAndBuildsTheClassOfItsFunction)
{
    // These are the values the mute, level and PAFL clear controls below ask for when they link.
    cProbeNetObject* input = Probe("Input Mixer", 0xC000);
    input->SetParameter(0x3184, {0}, false);
    input->SetParameter(0x3004, Word(0), false);
    Probe("DCA Levels and Mutes", 0x200)->SetParameter(0x118A, {0}, false);
    Probe("FX Global Tap Tempo");
    Probe("MIDI Manager");
    // Settings are made by functions so that each row builds a fresh one for its own pass. The
    // name holds the slot kind, the index and the function number; a function the base factory
    // does not build keeps its own number there, such as 3 for Sel, although its control is an
    // unused one.
    const struct {
        std::function<cSoftSetting*()> make;
        UWORD index;
        bool led;
        const char* name;
        const std::type_info& type;
    } cases[] = {
        {[] { return new cChannelBasedSoftSetting(eSoftFunctionMute, kInput5, eRGBLEDGreen); }, 3, false,
         "Surface Soft Switch Control 3 : Function ID 2", typeid(cMuteSoftControl)},
        {[] { return new cUnusedSoftSetting(eRGBLEDOff); }, 0, true, "Surface Soft LED Control 0 : Function ID 0",
         typeid(cUnusedSoftControl)},
        // The surface's own functions are not the base factory's to build.
        {[] { return new cChannelBasedSoftSetting(eSoftFunctionSel, kInput5, eRGBLEDGreen); }, 25, false,
         "Surface Soft Switch Control 25 : Function ID 3", typeid(cUnusedSoftControl)},
        {[] { return new cIPCtlrLayerSoftSetting(eSoftFunctionLayerChange, 1, eRGBLEDGreen); }, 4, false,
         "Surface Soft Switch Control 4 : Function ID 19", typeid(cUnusedSoftControl)},
        {[] { return new cLevelSoftSetting(eSoftFunctionLevelDown, kInput5, 0, 0x8A00, eRGBLEDGreen); }, 7, false,
         "Surface Soft Switch Control 7 : Function ID 8", typeid(cLevelSoftControl)},
        {[] { return new cPAFLClearSoftSetting(0, false, eRGBLEDYellow); }, 12, true,
         "Surface Soft LED Control 12 : Function ID 15", typeid(cPAFLClearSoftControl)},
        {[] { return new cTapTempoSoftSetting(true, 0, true, eRGBLEDYellow); }, 1, false,
         "Surface Soft Switch Control 1 : Function ID 12", typeid(cTapTempoSoftControl)},
        {[] { return new cCustomMIDISoftSetting({}, {}, eRGBLEDRed); }, 2, false,
         "Surface Soft Switch Control 2 : Function ID 14", typeid(cCustomMIDISoftControl)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Freed at the end of the pass while the control lives on in mControls, which works
        // because the control holds a copy.
        const tSetting setting(c.make());
        cSoftControl* control = Build(*setting, c.index, c.led);
        ASSERT_TRUE(control);
        EXPECT_EQ(std::string(control->GetObjectName()), c.name);
        // typeid of the dereferenced pointer gives the exact class built, so a control of a base
        // or derived class would not pass.
        EXPECT_EQ(typeid(*control), c.type);
        EXPECT_EQ(control->GetIndex(), c.index);
        EXPECT_EQ(control->IsLEDSlot(), c.led);
        EXPECT_EQ(control->GetDirty(), 0);
        // The control keeps its own copy of the setting.
        EXPECT_NE(&control->GetSetting(), setting.get());
        EXPECT_TRUE(control->GetSetting() == *setting);
    }
    ExpectError("SoftSetting cannot be NULL");
    EXPECT_EQ(mFactory.FromSoftSetting(nullptr, 0, false, &mLEDs, "Surface", mHelpers.get()), nullptr);
    ExpectError("SoftControlAssignmentHelpers cannot be NULL");
    const cUnusedSoftSetting unused(eRGBLEDOff);
    EXPECT_EQ(mFactory.FromSoftSetting(&unused, 0, false, &mLEDs, "Surface", nullptr), nullptr);
}

TEST_F(cSoftControlsTest, LEDCallbackOnlyOnChangesAndDarkenedWhenALitControlGoes)
{
    // A setting of another function does here: an unused control takes the colour from it and
    // nothing else that this test looks at.
    const cSceneRecallSoftSetting magenta(1, eRGBLEDMagenta);
    auto control = std::make_unique<cUnusedSoftControl>("Lit", &magenta, 5, false, &mLEDs);
    control->SetLEDState(true);
    control->SetLEDState(true);
    ASSERT_EQ(mLEDs.mCalls.size(), 1u);
    EXPECT_EQ(mLEDs.mCalls[0], std::make_pair(UWORD(5), eRGBLEDMagenta));
    EXPECT_TRUE(control->GetLEDState());
    // The callback outlives the control, so a lit control has to switch its LED off on the way
    // out, or the LED would stay lit with no owner.
    control.reset();
    ASSERT_EQ(mLEDs.mCalls.size(), 2u);
    EXPECT_EQ(mLEDs.mCalls[1], std::make_pair(UWORD(5), eRGBLEDOff));

    // A dark control goes quietly; a colour of 0 lights as 0.
    const cUnusedSoftSetting dark(eRGBLEDOff);
    control = std::make_unique<cUnusedSoftControl>("Dark", &dark, 6, false, &mLEDs);
    // Lighting with the colour Off still counts as a change, so on and off make one call each. The
    // destructor adds none, which leaves 2 + 2 = 4.
    control->SetLEDState(true);
    control->SetLEDState(false);
    control.reset();
    ASSERT_EQ(mLEDs.mCalls.size(), 4u);
    EXPECT_EQ(mLEDs.mCalls[2], std::make_pair(UWORD(6), eRGBLEDOff));
    EXPECT_EQ(mLEDs.mCalls[3], std::make_pair(UWORD(6), eRGBLEDOff));

    // Without a callback the LED state stays as it was.
    cUnusedSoftControl alone("Alone", &magenta, 7, false, nullptr);
    // With nowhere to show it the LED state is not stored, while the switch state below still is.
    alone.SetLEDState(true);
    EXPECT_FALSE(alone.GetLEDState());
    alone.SwitchStateChanged(true);
    EXPECT_TRUE(alone.GetSwitchState());
    EXPECT_EQ(mLEDs.mCalls.size(), 4u);
}

// ---- the leaves' links

TEST_F(cSoftControlsTest, EachLeafLinksToItsEngineParameter)
{
    // One expected link, with the two directions apart: a subscriber on the probe's parameter
    // brings engine values to the control, and one on the control's parameter carries key presses
    // to the engine.
    struct sLink {
        const char* probe;
        UWORD probeParameter;
        bool probeToControl; // the control subscribes to the probe's parameter
        bool controlToProbe; // the probe subscribes to the control's parameter
        UWORD controlParameter;
    };
    // The parameters follow from the helpers: mono aux 1 is mix channel 7, so its mute is 0x2040 +
    // 7, and return 3 with PAFL 2 is 0x1940 + 62 = 0x197E. PAFL clear 3 uses two parameters,
    // 0x118A + 3 coming in and 0x1194 + 3 going out. Rows with both directions false must link
    // nothing: a wedge's talkback, a level on an LED slot and an aux that does not exist.
    const struct {
        const char* name;
        std::function<cSoftSetting*()> make;
        bool led;
        std::vector<sLink> links;
    } cases[] = {
        {"mute on the right of a pair",
         [] { return new cChannelBasedSoftSetting(eSoftFunctionMute, kInput5, eRGBLEDGreen); }, false,
         {{"Input Mixer", 0x3184, true, true, 0x1000}}},
        {"on of an aux", [] { return new cChannelBasedSoftSetting(eSoftFunctionOn, kMonoAux1, eRGBLEDGreen); }, false,
         {{"Mix Mixer", 0x2047, true, true, 0x1000}}},
        {"mute group",
         [] { return new cChannelBasedSoftSetting(eSoftFunctionMuteGroup, {eDCAChannelStrip, 24}, eRGBLEDGreen); },
         true, {{"DCA Levels and Mutes", 0x1038, true, true, 0x1000}}},
        {"PAFL", [] { return new cPAFLSoftSetting({eFXReturnChannelStrip, 3}, eRGBLEDYellow, 2, false); }, false,
         {{"FX Return Mixer", 0x197E, true, true, 0x1000}}},
        {"talkback",
         [] { return new cChannelBasedSoftSetting(eSoftFunctionTalkbackAssign, {eMonoGroupChannelStrip, 1}, eRGBLEDGreen); },
         false, {{"Channel Mapper", 0x101C, true, true, 0x1000}}},
        {"talkback on a wedge",
         [] { return new cChannelBasedSoftSetting(eSoftFunctionTalkbackAssign, {eMonoWedgeChannelStrip, 0}, eRGBLEDGreen); },
         false, {{"Channel Mapper", 0x111A, false, false, 0x1000}}},
        {"level", [] { return new cLevelSoftSetting(eSoftFunctionLevelUp, kInput5, 0, 0x8A00, eRGBLEDGreen); }, false,
         {{"Input Mixer", 0x3004, true, true, 0x1000}}},
        {"send level",
         [] { return new cSendLevelSoftSetting(eSoftFunctionSendLevelDown, kInput5, kMonoAux1, 0, 0x8A00, eRGBLEDBlue); },
         false, {{"Input Mixer", 0x9B07, true, true, 0x1000}}},
        {"level on an LED", [] { return new cLevelSoftSetting(eSoftFunctionLevelUp, kInput5, 0, 0x8A00, eRGBLEDGreen); },
         true, {{"Input Mixer", 0x3004, false, false, 0x1000}}},
        {"PAFL clear", [] { return new cPAFLClearSoftSetting(3, false, eRGBLEDYellow); }, false,
         {{"DCA Levels and Mutes", 0x118D, true, false, 0x1001}, {"DCA Levels and Mutes", 0x1197, false, true, 0x1000}}},
        {"scene recall", [] { return new cSceneRecallSoftSetting(12, eRGBLEDGreen); }, false,
         {{"Scene Manager", 0x1000, true, true, 0x1000}}},
        {"custom MIDI", [] { return new cCustomMIDISoftSetting({0x90}, {}, eRGBLEDRed); }, false,
         {{"MIDI Manager", 0x1001, false, true, 0x1000}}},
        {"mute of a missing aux",
         [] { return new cChannelBasedSoftSetting(eSoftFunctionMute, {eMonoAuxChannelStrip, 5}, eRGBLEDGreen); },
         false, {{"Mix Mixer", 0x2047 + 4, false, false, 0x1000}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Two zero bytes are enough for a control that reads a byte and for one that reads a word;
        // a shorter value would be refused as too short.
        for (const sLink& link : c.links)
            Probe(link.probe, 0xC000)->SetParameter(link.probeParameter, {0, 0}, false);
        const tSetting setting(c.make());
        cSoftControl* control = Build(*setting, 0, c.led);
        // (A wedge's talkback would have reached 0x111A of the Channel Mapper.)
        for (const sLink& link : c.links) {
            EXPECT_EQ(Probe(link.probe)->GetNumberOfInformListItems(link.probeParameter), link.probeToControl ? 1 : 0);
            EXPECT_EQ(control->GetNumberOfInformListItems(link.controlParameter), link.controlToProbe ? 1 : 0);
        }
        // Destroying the controls must also take them off the probes' lists. That travels as
        // messages, so the counts are read after the pump.
        mControls.clear();
        Pump();
        for (const sLink& link : c.links) {
            EXPECT_EQ(Probe(link.probe)->GetNumberOfInformListItems(link.probeParameter), 0) << "left behind";
        }
    }
}

TEST_F(cSoftControlsTest, RemoteControllerKeysLinkToTheirManager)
{
    cProbeNetObject* manager = Probe("Lumo Manager");
    manager->SetParameter(0x100A, {1}, false);
    const cIPCtlrLayerSoftSetting layerSetting(eSoftFunctionLayerChange, 2, eRGBLEDCyan);
    const cIPCtlrLCDViewSoftSetting viewSetting(eSoftFunctionLCDView, eRGBLEDWhite);
    // The base factory makes an unused control for a layer key, so these are built by hand, with
    // the manager's name in place of the helpers.
    mControls.emplace_back(new cIPCtlrLayerSoftControl("Layer Key", &layerSetting, 0, false, &mLEDs, "Lumo Manager"));
    mControls.emplace_back(new cIPCtlrLCDViewSoftControl("View Key", &viewSetting, 1, false, &mLEDs, "Lumo Manager"));
    // Lit from the start.
    ASSERT_EQ(mLEDs.mCalls.size(), 1u);
    EXPECT_EQ(mLEDs.mCalls[0], std::make_pair(UWORD(1), eRGBLEDWhite));
    LinkAll();
    cSoftControl* layer = mControls[0].get();
    cSoftControl* view = mControls[1].get();
    EXPECT_EQ(manager->GetNumberOfInformListItems(0x100A), 1);
    EXPECT_EQ(manager->GetNumberOfInformListItems(0x1000), 1);
    EXPECT_FALSE(layer->GetLEDState()); // layer 1 is current

    // Drops what arrived while linking, so the lists below hold the key presses alone.
    manager->ClearReceived();
    Press(layer);
    Press(layer, false);
    // A layer key sends its layer on the press and nothing on the release. Its LED follows the
    // layer the manager reports: lit for 2, dark for 1 and 3.
    EXPECT_EQ(manager->DataReceivedWithMethod(0x100A), (std::vector<tBytes>{{2}}));
    manager->SetParameter(0x100A, {2}, true);
    Pump();
    EXPECT_TRUE(layer->GetLEDState());
    manager->SetParameter(0x100A, {3}, true);
    Pump();
    EXPECT_FALSE(layer->GetLEDState());

    Press(view);
    Press(view, false);
    // The view key works while held, 1 on the press and 0 on the release, and its LED stays lit
    // throughout.
    EXPECT_EQ(manager->DataReceivedWithMethod(0x1000), (std::vector<tBytes>{{1}, {0}}));
    EXPECT_TRUE(view->GetLEDState());

    // A layer setting given to a view key is reported with the number of its function as soon as
    // the key is made.
    ExpectError("mFunction = 19");
    cIPCtlrLCDViewSoftControl wrong("Wrong Key", &layerSetting, 2, false, nullptr, "");
}

// ---- the leaves' behaviour

TEST_F(cSoftControlsTest, MuteKeyLightsForItsStateAndOnKeysInvert)
{
    cProbeNetObject* mixer = Probe("Mix Mixer", 0xC000);
    // 1 means muted, so the mute key starts lit and the On key, which shows the same parameter
    // inverted, starts dark.
    mixer->SetParameter(0x2047, {1}, false); // muted
    const cChannelBasedSoftSetting on(eSoftFunctionOn, kMonoAux1, eRGBLEDGreen);
    const cChannelBasedSoftSetting mute(eSoftFunctionMute, kMonoAux1, eRGBLEDRed);
    cSoftControl* onKey = Build(on, 0);
    cSoftControl* muteKey = Build(mute, 1);
    EXPECT_FALSE(onKey->GetLEDState());
    EXPECT_TRUE(muteKey->GetLEDState());

    mixer->ClearReceived();
    Press(onKey);
    // The press sends the toggled state to the engine, which passes it on to the
    // other key; the pressed key lights at once.
    EXPECT_EQ(mixer->DataReceivedWithMethod(0x2047), (std::vector<tBytes>{{0}}));
    EXPECT_TRUE(onKey->GetLEDState());
    // The test plays the engine's part and passes the new value on. The On key already shows it
    // and must not toggle again; the mute key learns of it here.
    mixer->SetParameter(0x2047, {0}, true);
    Pump();
    EXPECT_TRUE(onKey->GetLEDState());
    EXPECT_FALSE(muteKey->GetLEDState());

    // A release does nothing; a message without its byte is refused.
    mixer->ClearReceived();
    Press(onKey, false);
    EXPECT_TRUE(mixer->Received().empty());
    ExpectError("Message too short");
    mixer->Send(0, muteKey->GetHandle(), 0x1000, {});
    Pump();
    // The state stays at the unmuted value from before the refused message.
    EXPECT_FALSE(static_cast<cMuteSoftControl*>(muteKey)->GetState());
}

TEST_F(cSoftControlsTest, PAFLAndTalkbackKeysLightAsTheyToggle)
{
    cProbeNetObject* input = Probe("Input Mixer", 0xC000);
    // Input 5 is the right of a pair, so the PAFL is that of input 4: 4 * 10 + 9 above 0x3500.
    input->SetParameter(0x3500 + 40 + 9, {0}, false);
    cProbeNetObject* mapper = Probe("Channel Mapper");
    // Main 1 is mix channel 13 in the worked example.
    mapper->SetParameter(0x101B + 13, {1}, false);
    const cPAFLSoftSetting pafl(kInput5, eRGBLEDYellow, 9, false);
    const cChannelBasedSoftSetting talkback(eSoftFunctionTalkbackAssign, {eMainChannelStrip, 1}, eRGBLEDBlue);
    cSoftControl* paflKey = Build(pafl, 0);
    cSoftControl* talkbackKey = Build(talkback, 1);
    EXPECT_FALSE(paflKey->GetLEDState());
    EXPECT_TRUE(talkbackKey->GetLEDState());

    Press(paflKey);
    EXPECT_TRUE(paflKey->GetLEDState());
    EXPECT_EQ(input->DataReceivedWithMethod(0x3500 + 49), (std::vector<tBytes>{{1}}));
    Press(talkbackKey);
    EXPECT_FALSE(talkbackKey->GetLEDState());
    EXPECT_EQ(mapper->DataReceivedWithMethod(0x101B + 13), (std::vector<tBytes>{{0}}));

    // A follow-surface key is logged and works as if the flag were clear; a
    // PAFL number past the ten PAFLs makes no link.
    ExpectError("mFollowSurface NYI!");
    input->SetParameter(0x3500 + 40 + 1, {0}, false);
    const cPAFLSoftSetting follow(kInput5, eRGBLEDYellow, 1, true);
    EXPECT_TRUE(static_cast<cPAFLSoftControl*>(Build(follow, 2))->IsLinked());
    ExpectError("PAFL number 10 out of range");
    // PAFLs are numbered 0 to 9. Number 10 on input 4 would come to 4 * 10 + 10 = 50, which is
    // PAFL 0 of input 5, so the range check keeps the key off a neighbour's parameter.
    const cPAFLSoftSetting eleventh(kInput5, eRGBLEDYellow, 10, false);
    EXPECT_FALSE(static_cast<cPAFLSoftControl*>(Build(eleventh, 3))->IsLinked());
}

TEST_F(cSoftControlsTest, LevelSteps)
{
    // A step is 0x180 for 1.5 dB, or 0x100 per dB, so with 0x5800 at -40 dB the usual top of
    // 0x8A00 is +10 dB. Below -40 dB there is only off: 0 goes up straight to 0x5800, and 0x5800
    // goes down straight to 0. The range is applied after the step, as in 0x8900 + 0x180 = 0x8A80,
    // cut to 0x8A00. A down step does not raise a level that is already under the range.
    const struct {
        UWORD level;
        bool up;
        UWORD minimum, maximum;
        UWORD result;
    } cases[] = {
        {0, true, 0, 0x8A00, 0x5800},      // off jumps to -40 dB
        {0x5800, true, 0, 0x8A00, 0x5980}, // then 1.5 dB steps
        {0x8A00, true, 0, 0x8A00, 0x8A00}, // at the top
        {0x8900, true, 0, 0x8A00, 0x8A00}, // clamped to the top
        {0x6000, true, 0x7000, 0x8A00, 0x7000}, // raised to the bottom of the range
        {0x5980, false, 0, 0x8A00, 0x5800},
        {0x5800, false, 0, 0x8A00, 0},     // 0x5680 is below -40 dB: off
        {0x0100, false, 0, 0x8A00, 0},
        {0x9000, false, 0, 0x8A00, 0x8A00}, // above the range: down to its top
        {0x6000, false, 0x7000, 0x8A00, 0x6000}, // below the range: left alone
    };
    for (const auto& c : cases)
        EXPECT_EQ(cLevelSoftControl::StepGain(c.level, c.up, c.minimum, c.maximum), c.result)
            << std::hex << c.level << (c.up ? " up" : " down");
}

TEST_F(cSoftControlsTest, LevelKeyRepeatsWhileHeldFromTheEnginesValue)
{
    cProbeNetObject* input = Probe("Input Mixer", 0xC000);
    input->SetParameter(0x3004, Word(0x7000), false);
    const cLevelSoftSetting setting(eSoftFunctionLevelUp, kInput5, 0, 0x8A00, eRGBLEDGreen);
    cSoftControl* key = Build(setting);
    // The level came with the link. Without it the first step would start from an unknown value.
    EXPECT_EQ(static_cast<cLevelSoftControl*>(key)->GetCurrentLevel(), 0x7000);
    EXPECT_TRUE(key->InputConfigurationDependent());
    EXPECT_FALSE(key->MixerConfigurationDependent());

    input->ClearReceived();
    Press(key);
    // The press itself makes the first step, 0x7000 + 0x180, without waiting for a tick.
    EXPECT_EQ(input->DataReceivedWithMethod(0x3004), (std::vector<tBytes>{Word(0x7180)}));
    // The key waits before it repeats: eleven ticks bring nothing and the twelfth sends the next
    // step.
    Tick(11);
    EXPECT_EQ(input->DataReceivedWithMethod(0x3004).size(), 1u);
    Tick();
    EXPECT_EQ(input->DataReceivedWithMethod(0x3004).back(), Word(0x7300));
    // The engine's own value replaces the level between steps.
    input->SetParameter(0x3004, Word(0x8000), true);
    Pump();
    // Once repeating, the next step comes a single tick later. It counts from the engine's 0x8000
    // and gives 0x8180; from the key's own 0x7300 it would have been 0x7480.
    Tick();
    EXPECT_EQ(input->DataReceivedWithMethod(0x3004).back(), Word(0x8180));
    Press(key, false);
    Tick(20);
    // The count is one step from the press and two repeats; the release stops the timer, so twenty
    // more ticks add nothing.
    EXPECT_EQ(input->DataReceivedWithMethod(0x3004).size(), 3u);
    EXPECT_FALSE(key->GetLEDState());
    EXPECT_TRUE(mLEDs.mCalls.empty());
}

TEST_F(cSoftControlsTest, SceneRecallKeyLightsForItsSceneOnly)
{
    cProbeNetObject* scenes = Probe("Scene Manager");
    // The parameter holds the number of the current scene as a word, and the key lights when it
    // equals its own 12.
    scenes->SetParameter(0x1000, Word(3), false);
    const cSceneRecallSoftSetting setting(12, eRGBLEDGreen);
    cSoftControl* key = Build(setting);
    EXPECT_FALSE(key->GetLEDState());
    scenes->SetParameter(0x1000, Word(12), true);
    Pump();
    EXPECT_TRUE(key->GetLEDState());
    scenes->SetParameter(0x1000, Word(13), true);
    Pump();
    EXPECT_FALSE(key->GetLEDState());
    scenes->ClearReceived();
    Press(key);
    EXPECT_EQ(scenes->DataReceivedWithMethod(0x1000), (std::vector<tBytes>{Word(12)}));
    // The key lights on the press, before the Scene Manager has reported the new scene.
    EXPECT_TRUE(key->GetLEDState());
}

TEST_F(cSoftControlsTest, CustomMIDIKeySendsItsStringsAndEmptyOnesNotAtAll)
{
    cProbeNetObject* midi = Probe("MIDI Manager");
    // The first string belongs to the press and the second to the release. With the second empty,
    // the release must send no message, not an empty one.
    const cCustomMIDISoftSetting setting({0x90, 0x3C, 0x7F}, {}, eRGBLEDRed);
    cSoftControl* key = Build(setting);
    // The same setting on an LED slot sends nothing, so the single message below is the key's.
    cSoftControl* led = Build(setting, 0, true);
    Press(key);
    Press(key, false);
    Press(led);
    Press(led, false);
    EXPECT_EQ(midi->DataReceivedWithMethod(0x1001), (std::vector<tBytes>{{0x90, 0x3C, 0x7F}}));
    const cCustomMIDISoftSetting both({0xB0, 0x07, 0x00}, {0xB0, 0x07, 0x7F}, eRGBLEDRed);
    cSoftControl* second = Build(both, 1);
    Press(second, false);
    EXPECT_EQ(midi->DataReceivedWithMethod(0x1001).back(), (tBytes{0xB0, 0x07, 0x7F}));
}

TEST_F(cSoftControlsTest, PAFLClearKeySendsAnEmptyMessageAndShowsAnyPAFLOn)
{
    cProbeNetObject* dca = Probe("DCA Levels and Mutes", 0x200);
    // PAFL 3 has two parameters here: 0x118A + 3 says whether any PAFL is on, and 0x1194 + 3 takes
    // the clear command.
    dca->SetParameter(0x118A + 3, {0}, false);
    const cPAFLClearSoftSetting setting(3, false, eRGBLEDYellow);
    cSoftControl* key = Build(setting);
    Press(key);
    const auto cleared = dca->ReceivedWithMethod(0x1194 + 3);
    ASSERT_EQ(cleared.size(), 1u);
    // The clear command has no data; its method alone says which PAFL to clear.
    EXPECT_EQ(cleared[0].GetLength(), 0);
    // The LED follows the engine's flag, on and off, with no key pressed in between.
    dca->SetParameter(0x118A + 3, {1}, true);
    Pump();
    EXPECT_TRUE(key->GetLEDState());
    dca->SetParameter(0x118A + 3, {0}, true);
    Pump();
    EXPECT_FALSE(key->GetLEDState());
}

TEST_F(cSoftControlsTest, WhichKeysFollowWhichConfiguration)
{
    for (const auto& p : std::vector<std::pair<const char*, UWORD>>{
             {"Input Mixer", 0x3184}, {"Input Mixer", 0x9B07}, {"Mix Mixer", 0x2047}, {"Mix Mixer", 0x2007}}) {
        // The level, send and mute controls below fetch these when they link, so the values have
        // to be there first.
        Probe(p.first, 0xC000)->SetParameter(p.second, {0, 0}, false);
    }
    // A key depends on a configuration that can move its parameter. Pairing decides whether input
    // 5 means input 4, so input keys follow the input configuration. The place of an aux among the
    // mix channels comes from the mixer configuration. A send from an input to an aux needs both,
    // and scenes and unused keys need neither.
    const struct {
        std::function<cSoftSetting*()> make;
        bool mixer, input;
    } cases[] = {
        {[] { return new cChannelBasedSoftSetting(eSoftFunctionMute, kInput5, eRGBLEDGreen); }, false, true},
        {[] { return new cChannelBasedSoftSetting(eSoftFunctionMute, kMonoAux1, eRGBLEDGreen); }, true, false},
        {[] { return new cLevelSoftSetting(eSoftFunctionLevelUp, kMonoAux1, 0, 1, eRGBLEDGreen); }, true, false},
        {[] { return new cSendLevelSoftSetting(eSoftFunctionSendLevelUp, kInput5, kMonoAux1, 0, 1, eRGBLEDGreen); },
         true, true},
        {[] { return new cSceneRecallSoftSetting(1, eRGBLEDGreen); }, false, false},
        {[] { return new cUnusedSoftSetting(eRGBLEDGreen); }, false, false},
    };
    Probe("Scene Manager")->SetParameter(0x1000, Word(0), false);
    UWORD index = 0;
    for (const auto& c : cases) {
        const tSetting setting(c.make());
        // Counting the index up gives each control its own name, which the messages below print on
        // a failure.
        cSoftControl* control = Build(*setting, index++);
        EXPECT_EQ(control->MixerConfigurationDependent(), c.mixer) << control->GetObjectName();
        EXPECT_EQ(control->InputConfigurationDependent(), c.input) << control->GetObjectName();
    }
}
