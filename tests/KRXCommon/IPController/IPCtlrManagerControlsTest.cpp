#include "IPCtlrManagerTestSupport.h"

#include "KRX/KRXCommon/IPController/IPCtlrContinuousControllerSetting.h"
#include "KRX/KRXCommon/IPController/IPCtlrLCDScreenManager.h"
#include "KRX/KRXCommon/IPController/IPCtlrLayerData.h"
#include "KRX/KRXCommon/IPController/IPCtlrSoftContinuousController.h"
#include "KRX/KRXCommon/SoftControls/SoftControl.h"
#include "KRX/KRXCommon/SoftSettings/ChannelBasedSoftSettings.h"
#include "KRX/KRXCommon/SoftSettings/IPCtlrSoftSettings.h"
#include "KRX/KRXCommon/SoftSettings/UnusedSoftSetting.h"

namespace {

using namespace IPCtlrTest;

constexpr UWORD kLayer = cIPCtlrManagerBase::kCurrentLayerParameter;
constexpr UWORD kLayers = cIPCtlrManagerBase::kNumberOfLayersParameter;
constexpr UWORD kBrightness = cIPCtlrManagerBase::kBrightnessValueParameter;
const sChannelStripKey kInput0(eInputChannelStrip, 0);

class IPCtlrManagerControlsTest : public cManagerTest
{
protected:
    // The engine objects a mute key and a pan encoder on input 0 link to.
    void EngineProbes()
    {
        cSoftControlAssignmentHelpers& helpers = *mManager->GetAssignmentHelpers();
        char name[cSoftControlAssignmentHelpers::kNameBufferSize];
        helpers.GetMuteNetObjectName(name, kInput0);
        cProbeNetObject* mixer = Probe(name);
        mixer->SetParameter(helpers.GetMuteParameter(kInput0), {0}, false);
        helpers.GetPanNetObjectName(name, kInput0);
        Probe(name)->SetParameter(helpers.GetPanParameter(kInput0), {0, 37}, false);
        cProbeNetObject* names = Probe("Input Channel Name Colour Manager");
        names->SetParameter(0x1000, Text("Vox"), false);
        names->SetParameter(0x1080, {2}, false);
    }
    cProbeNetObject* Probe(const char* name)
    {
        for (auto& probe : mProbes)
            if (std::string(probe->GetObjectName()) == name)
                return probe.get();
        mProbes.push_back(std::make_unique<cProbeNetObject>(name, 0xC000));
        return mProbes.back().get();
    }
    int Built(UWORD key, bool led = false) { return mManager->Factory().mBuilt[{led, key}]; }
    int BuiltTotal()
    {
        int total = 0;
        for (const auto& entry : mManager->Factory().mBuilt)
            total += entry.second;
        return total;
    }
    cIPCtlrContinuousControllerSetting Pan(UWORD low = 0, UWORD high = 74) const
    {
        return cIPCtlrContinuousControllerSetting(eIPCtlrCCPan, kInput0, sChannelStripKey(), low, high, false);
    }
    tBytes Status()
    {
        mWatcher->ClearReceived();
        FromWatcher(*mManager, M_ALL_GET_CURRENT_STORE, {});
        const auto replies = mWatcher->DataReceivedWithMethod(M_REPLY_OK);
        return replies.empty() ? tBytes() : replies.back();
    }
    // Holds the system builder busy with a link to the controller that its
    // registry has not answered yet; Serve() lets it finish.
    void HoldBuilder()
    {
        CreateAssignmentsUtility("Lumo-1/IP Controller Soft Switch 01", 0x1000, "Watcher", 0x1100, false, 0, 0);
        Pump();
        ASSERT_TRUE(gSystemBuilder->IsBusy());
    }
    // How often key `key` was built after a tick with the builder busy, and
    // after the next tick once it is idle.
    std::pair<int, int> TickHeldThenIdle(UWORD key)
    {
        HoldBuilder();
        Tick();
        const int held = Built(key);
        Serve();
        LinkAll();
        Tick();
        LinkAll();
        return {held, Built(key)};
    }
};

TEST_F(IPCtlrManagerControlsTest, FreshManagerBuildsEveryControlFromItsDefaults)
{
    Make(eIPControllerLumo6);
    EXPECT_EQ(BuiltTotal(), 38);
    for (UWORD key = 0; key < 19; ++key) {
        ASSERT_NE(mManager->GetSoftSwitchControl(key), nullptr);
        EXPECT_EQ(mManager->GetSoftSwitchControl(key)->GetSetting().GetFunction(),
                  key == 18 ? eSoftFunctionLCDView : eSoftFunctionUnused);
    }
    EXPECT_NE(dynamic_cast<cIPCtlrLCDViewSoftControl*>(mManager->GetSoftSwitchControl(18)), nullptr);
    for (UWORD encoder = 0; encoder < 12; ++encoder)
        EXPECT_NE(mManager->GetContinuousController(encoder), nullptr);
    EXPECT_EQ(mManager->GetSoftSwitchControl(19), nullptr);
    // The LCD view LED lights from the start and shows white.
    Watch(mManager->GetLEDStateBase() + 18, true);
    EXPECT_EQ(Seen(mManager->GetLEDStateBase() + 18), std::vector<tBytes>{{eRGBLEDWhite}});
}

TEST_F(IPCtlrManagerControlsTest, LayerRequestsOutsideTheLayersInUseAreAnsweredNotPassedOn)
{
    Make(eIPControllerLumo6);
    mManager->SetAndInformNumberOfLayers(2);
    Watch(kLayer);
    cProbeNetObject other("Other", kWatcherParameters);
    CreateAssignmentsUtility(mManager->GetObjectName(), kLayer, "Other", kLayer, false, 0, 0);
    LinkAll();

    FromWatcher(*mManager, kLayer, {3});
    EXPECT_EQ(Seen(kLayer), std::vector<tBytes>{{0}});
    EXPECT_EQ(other.DataReceivedWithMethod(kLayer), std::vector<tBytes>{{0}});
    EXPECT_EQ(mManager->GetPendingLayer(), 0);

    mWatcher->ClearReceived();
    other.ClearReceived();
    FromWatcher(*mManager, kLayer, {1});
    EXPECT_EQ(mManager->GetPendingLayer(), 1);
    EXPECT_EQ(mManager->GetCurrentLayer(), 0); // switched on the tick
    EXPECT_EQ(other.DataReceivedWithMethod(kLayer), std::vector<tBytes>{{1}});
    EXPECT_TRUE(Seen(kLayer).empty());
    Tick();
    EXPECT_EQ(mManager->GetCurrentLayer(), 1);

    // The count itself is the first layer not in use.
    mWatcher->ClearReceived();
    FromWatcher(*mManager, kLayer, {2});
    EXPECT_EQ(Seen(kLayer), std::vector<tBytes>{{1}});
    EXPECT_EQ(mManager->GetPendingLayer(), 1);

    ExpectError("Message too short");
    FromWatcher(*mManager, kLayer, {});
    EXPECT_EQ(mManager->GetPendingLayer(), 1);
    other.Unregister();
}

TEST_F(IPCtlrManagerControlsTest, LayerSwitchRebuildsOnlyControlsThatDiffer)
{
    Make(eIPControllerLumo6);
    mManager->SetAndInformNumberOfLayers(3);
    const int before = BuiltTotal();
    FromWatcher(*mManager, kLayer, {1});
    Tick();
    EXPECT_EQ(mManager->GetCurrentLayer(), 1);
    EXPECT_EQ(BuiltTotal(), before); // identical layers

    const cIPCtlrLayerSoftSetting layerKey(eSoftFunctionLayerChange, 0, eRGBLEDGreen);
    mManager->NewSoftSwitchSetting(&layerKey, 2, 12);
    mManager->NewSoftLEDSetting(&layerKey, 2, 12);
    FromWatcher(*mManager, kLayer, {2});
    Tick();
    EXPECT_EQ(mManager->GetCurrentLayer(), 2);
    EXPECT_EQ(BuiltTotal(), before + 2);
    EXPECT_EQ(Built(12), 2);
    EXPECT_EQ(Built(12, true), 2);
    EXPECT_NE(dynamic_cast<cIPCtlrLayerSoftControl*>(mManager->GetSoftSwitchControl(12)), nullptr);
}

TEST_F(IPCtlrManagerControlsTest, FewerLayersThanTheCurrentOneFallBackToLayerZero)
{
    Make(eIPControllerLumo6);
    mManager->SetAndInformNumberOfLayers(6);
    FromWatcher(*mManager, kLayer, {3});
    Tick();
    ASSERT_EQ(mManager->GetCurrentLayer(), 3);
    Watch(kLayer);
    Watch(kLayers);
    const int before = BuiltTotal();
    FromWatcher(*mManager, kLayers, {2});
    EXPECT_EQ(mManager->GetCurrentLayer(), 0);
    EXPECT_EQ(mManager->GetPendingLayer(), 0);
    EXPECT_EQ(Seen(kLayer), std::vector<tBytes>{{0}});
    for (UWORD encoder = 0; encoder < 12; ++encoder)
        EXPECT_TRUE(mManager->GetContinuousController(encoder)->GetDirty());
    Tick();
    EXPECT_EQ(BuiltTotal(), before + 38); // every key and LED
    for (UWORD encoder = 0; encoder < 12; ++encoder)
        EXPECT_FALSE(mManager->GetContinuousController(encoder)->GetDirty());

    // Out of range: logged, nothing changes.
    struct sCase {
        UBYTE mLayers;
        const char* mError;
    };
    for (const sCase& c : {sCase{0, "less than the minimum"}, sCase{7, "more than the maximum"}}) {
        ExpectError(c.mError);
        mManager->SetNumberOfLayers(c.mLayers);
        EXPECT_EQ(mManager->GetNumberOfLayers(), 2);
    }
}

TEST_F(IPCtlrManagerControlsTest, BrightnessKeyStepsThroughTheTable)
{
    Make(eIPControllerLumo6);
    Watch(kBrightness);
    Watch(cIPCtlrManagerBase::kBrightnessKeyParameter);
    for (int i = 0; i < 5; ++i) {
        FromController(cIPCtlrManagerBase::kBrightnessKeyParameter, {1});
        FromController(cIPCtlrManagerBase::kBrightnessKeyParameter, {0}); // release: nothing
    }
    EXPECT_EQ(Seen(kBrightness),
              (std::vector<tBytes>{{0x03, 0x00}, {0x04, 0x00}, {0x00, 0x00}, {0x01, 0x00}, {0x02, 0x00}}));
    EXPECT_TRUE(Seen(cIPCtlrManagerBase::kBrightnessKeyParameter).empty());
    EXPECT_EQ(mManager->GetBrightnessIndex(), 2);
}

TEST_F(IPCtlrManagerControlsTest, StatusBlockRoundTrip)
{
    cTestManager& source = Make(eIPControllerLumo6);
    source.SetAndInformNumberOfLayers(2);
    const cChannelBasedSoftSetting mute(eSoftFunctionMute, sChannelStripKey(eInputChannelStrip, 2), eRGBLEDRed);
    source.NewSoftSwitchSetting(&mute, 1, 3);
    source.NewSoftLEDSetting(&mute, 1, 3);
    cIPCtlrContinuousControllerSetting pan = Pan(10, 60);
    source.NewContinuousControllerSetting(&pan, 1, 4);
    source.SetDefaultMixChannel(eMonoAuxChannelStrip, 1);
    FromController(cIPCtlrManagerBase::kBrightnessKeyParameter, {1});
    const tBytes status = Status();
    ASSERT_GE(status.size(), 6u);
    EXPECT_EQ(status[0], 1);
    EXPECT_EQ(status[1], 2);
    EXPECT_EQ(status[2], eMonoAuxChannelStrip);
    EXPECT_EQ(status[3], 1);
    EXPECT_EQ(status[5], 3);

    // Into a second manager (the next block of the image).
    auto target = std::make_unique<cTestManager>("StageBox Lumo6 Manager 02", eIPControllerLumo6, 1, *mStorage);
    LinkAll();
    const UWORD muteParameter = static_cast<UWORD>(target->GetKeySettingBase() + 19 + 3);
    const UWORD panParameter = static_cast<UWORD>(target->GetEncoderSettingBase() + 12 + 4);
    Watch(muteParameter, false, target.get());
    Watch(panParameter, false, target.get());
    mWatcher->Send(0, target->GetHandle(), M_ALL_SET_CURRENT_STORE, status);
    Pump();
    EXPECT_EQ(target->GetNumberOfLayers(), 2);
    EXPECT_EQ(target->GetBrightnessIndex(), 3);
    EXPECT_EQ(target->GetDefaultMixChannelType(), eMonoAuxChannelStrip);
    EXPECT_TRUE(*target->GetLayer(1)->GetSoftSwitchSetting(3) == mute);
    EXPECT_TRUE(*target->GetLayer(1)->GetContinuousControllerSetting(4) == pan);
    // Only the settings that changed are told.
    EXPECT_EQ(Seen(muteParameter).size(), 1u);
    EXPECT_EQ(Seen(panParameter).size(), 1u);
    mWatcher->ClearReceived();
    mWatcher->Send(0, target->GetHandle(), M_ALL_GET_CURRENT_STORE, {});
    Pump();
    EXPECT_EQ(mWatcher->DataReceivedWithMethod(M_REPLY_OK), std::vector<tBytes>{status});
    target.reset();
}

TEST_F(IPCtlrManagerControlsTest, StatusBlocksThatCannotBeUsedWhole)
{
    Make(eIPControllerLumo6);
    mManager->SetAndInformNumberOfLayers(2);
    const tBytes good = Status();
    ASSERT_EQ(good.size(), 6u + 2u * (38u * 4u + 12u * 11u));

    tBytes version = good;
    version[0] = 2;
    version[1] = 5;
    ExpectError("Version number mismatch, Version  = 2");
    FromWatcher(*mManager, M_ALL_SET_CURRENT_STORE, version);
    EXPECT_EQ(mManager->GetNumberOfLayers(), 2);
    VerifyAndClearErrors();

    // Brightness index 7 sets index 2; a layer count of 0 keeps two layers,
    // whose settings are still read.
    tBytes odd = good;
    odd[1] = 0;
    odd[5] = 7;
    const cChannelBasedSoftSetting mute(eSoftFunctionMute, sChannelStripKey(eInputChannelStrip, 2), eRGBLEDRed);
    cQZNetMessage muteBytes;
    mute.SetLengthAndPackMessage(muteBytes);
    ASSERT_EQ(muteBytes.GetLength(), 6);
    tBytes withMute(odd.begin(), odd.begin() + 6 + 284);
    withMute.insert(withMute.end(), muteBytes.GetDataBuffer(), muteBytes.GetDataBuffer() + 6);
    withMute.insert(withMute.end(), odd.begin() + 6 + 284 + 4, odd.end());
    FromController(cIPCtlrManagerBase::kBrightnessKeyParameter, {1});
    ExpectError("NumberOfLayers is less than the minimum possible value");
    FromWatcher(*mManager, M_ALL_SET_CURRENT_STORE, withMute);
    EXPECT_EQ(mManager->GetNumberOfLayers(), 2);
    EXPECT_EQ(mManager->GetBrightnessIndex(), 2);
    EXPECT_TRUE(*mManager->GetLayer(1)->GetSoftSwitchSetting(0) == mute);
    VerifyAndClearErrors();

    // Cut short: refused whole, the earlier settings untouched too.
    tBytes cut = good;
    cut[1] = 1;
    cut.resize(good.size() - 300);
    cut[6] = eSoftFunctionMute; // would change layer 0 key 0 if read
    ExpectError("cannot be read whole");
    AllowError("Version number mismatch");
    AllowError("Soft setting block refused");
    FromWatcher(*mManager, M_ALL_SET_CURRENT_STORE, cut);
    EXPECT_EQ(mManager->GetNumberOfLayers(), 2);
    EXPECT_EQ(mManager->GetLayer(0)->GetSoftSwitchSetting(0)->GetFunction(), eSoftFunctionUnused);
    VerifyAndClearErrors();
    ExpectError("Message too short");
    FromWatcher(*mManager, M_ALL_SET_CURRENT_STORE, {1, 1});
}

// A recalled brightness index past the table, or a default mix channel this
// mixer does not have, is replaced rather than kept and sent on.
TEST_F(IPCtlrManagerControlsTest, StatusHeaderValuesTheSystemCannotUseAreReplaced)
{
    Make(eIPControllerLumo6);
    const tBytes good = Status();
    ASSERT_GE(good.size(), 6u);
    const struct {
        UWORD mBrightness;
        UWORD mExpected;
    } brightness[] = {{0, 0}, {4, 4}, {5, 2}, {0x0100, 2}, {0xFFFF, 2}};
    for (const auto& c : brightness) {
        tBytes block = good;
        block[4] = static_cast<UBYTE>(c.mBrightness >> 8);
        block[5] = static_cast<UBYTE>(c.mBrightness & 0xFF);
        FromWatcher(*mManager, M_ALL_SET_CURRENT_STORE, block);
        EXPECT_EQ(mManager->GetBrightnessIndex(), c.mExpected) << c.mBrightness;
        EXPECT_EQ(Status()[5], c.mExpected) << c.mBrightness;
    }

    tBytes mix = good;
    mix[2] = eMonoAuxChannelStrip;
    mix[3] = 1;
    FromWatcher(*mManager, M_ALL_SET_CURRENT_STORE, mix);
    EXPECT_EQ(mManager->GetDefaultMixChannelType(), eMonoAuxChannelStrip);
    EXPECT_EQ(mManager->GetDefaultMixChannelNumber(), 1);
    mix[3] = 200;
    FromWatcher(*mManager, M_ALL_SET_CURRENT_STORE, mix);
    EXPECT_EQ(mManager->GetDefaultMixChannelType(), 0);
    EXPECT_EQ(mManager->GetDefaultMixChannelNumber(), 0);
}

// A key or encoder value too short for its value is logged, and neither
// moves anything nor reaches the manager's subscribers.
TEST_F(IPCtlrManagerControlsTest, ControllerValuesTooShortAreNeitherUsedNorPassedOn)
{
    Make(eIPControllerLumo6);
    const UWORD key = mManager->GetKeyStateBase();
    const UWORD encoder = static_cast<UWORD>(mManager->GetEncoderValueBase() + 2);
    Watch(key);
    Watch(encoder);
    FromController(encoder, {0x12, 0x34});
    ASSERT_EQ(mManager->GetContinuousControllerValue(2), 0x1234);
    mWatcher->ClearReceived();

    ExpectError("Length: 0, Needed: 1");
    FromController(key, {});
    ExpectError("Length: 1, Needed: 2");
    FromController(encoder, {0x56});
    EXPECT_EQ(mManager->GetContinuousControllerValue(2), 0x1234);
    EXPECT_TRUE(Seen(key).empty());
    EXPECT_TRUE(Seen(encoder).empty());
}

TEST_F(IPCtlrManagerControlsTest, SceneSafeManagerIgnoresRecalls)
{
    Make(eIPControllerLumo6);
    const tBytes base = Status();
    tBytes status(base.begin(), base.begin() + 6);
    status[1] = 4;
    for (int layer = 0; layer < 4; ++layer)
        status.insert(status.end(), base.begin() + 6, base.begin() + 6 + 284);
    mManager->SetSceneSafe(true);
    FromWatcher(*mManager, M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, status);
    EXPECT_EQ(mManager->GetNumberOfLayers(), 1);
    mManager->SetSceneSafe(false);
    FromWatcher(*mManager, M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, status);
    EXPECT_EQ(mManager->GetNumberOfLayers(), 4);
}

TEST_F(IPCtlrManagerControlsTest, EncodersOnTheSameAssignmentMoveTogether)
{
    Make(eIPControllerLumo6);
    EngineProbes();
    cIPCtlrContinuousControllerSetting pan = Pan();
    mManager->NewContinuousControllerSetting(&pan, 0, 2);
    mManager->NewContinuousControllerSetting(&pan, 0, 9);
    LinkAll();
    Tick();
    LinkAll();
    ASSERT_EQ(mManager->GetContinuousControllerValidity(2), 1);
    const UWORD value2 = static_cast<UWORD>(mManager->GetEncoderValueBase() + 2);
    const UWORD value9 = static_cast<UWORD>(mManager->GetEncoderValueBase() + 9);
    Watch(value9);

    // The controller must be the one the manager found: connect first.
    mManager->SetTargetHostName("Lumo-1");
    mController->mUnitType = {1};
    FirstAttempt();
    LinkAll();
    Serve();
    ASSERT_EQ(mManager->GetConnectionState(), eIPConnected);
    mWatcher->ClearReceived();

    const UWORD unassigned = mManager->GetContinuousControllerValue(3);
    FromController(value2, {0, 30});
    EXPECT_EQ(mManager->GetContinuousControllerValue(2), 30);
    EXPECT_EQ(mManager->GetContinuousControllerValue(9), 30);
    EXPECT_EQ(mManager->GetContinuousControllerValue(3), unassigned); // another assignment
    EXPECT_EQ(Seen(value9), (std::vector<tBytes>{{0, 30}}));

    // From anything but the controller (the setup screen, the engine): shown, not copied.
    mWatcher->ClearReceived();
    FromWatcher(*mManager, value2, {0, 40});
    EXPECT_EQ(mManager->GetContinuousControllerValue(2), 40);
    EXPECT_EQ(mManager->GetContinuousControllerValue(9), 30);
    EXPECT_TRUE(Seen(value9).empty());

    // Unused encoders never copy (encoder 1 keeps the zero-dB object's value).
    const UWORD zero = mManager->GetContinuousControllerValue(1);
    FromController(static_cast<UWORD>(mManager->GetEncoderValueBase() + 0), {0, 5});
    EXPECT_EQ(mManager->GetContinuousControllerValue(0), 5);
    EXPECT_EQ(mManager->GetContinuousControllerValue(1), zero);

    // Ranges only go out.
    ExpectError("Mgr is master of ranges");
    FromWatcher(*mManager, static_cast<UWORD>(mManager->GetEncoderRangeBase() + 2), {0, 0, 0, 74, 0});
}

TEST_F(IPCtlrManagerControlsTest, ConfigurationChangesRebuildOnlyOnAnIdleTick)
{
    Make(eIPControllerLumo6);
    EngineProbes();
    const cChannelBasedSoftSetting mute(eSoftFunctionMute, kInput0, eRGBLEDRed);
    mManager->NewSoftSwitchSetting(&mute, 0, 0);
    mManager->NewSoftSwitchSetting(&mute, 1, 1); // another layer: nothing to rebuild
    EXPECT_TRUE(mManager->GetSoftSwitchControl(0)->GetDirty());
    EXPECT_FALSE(mManager->GetSoftSwitchControl(1)->GetDirty());
    EXPECT_EQ(TickHeldThenIdle(0), (std::pair<int, int>{1, 2}));
    EXPECT_EQ(mManager->GetSoftSwitchControl(0)->GetSetting().GetFunction(), eSoftFunctionMute);

    // An input change: the input's mute key is rebuilt, the others only told.
    mManager->InputConfigurationChanged();
    EXPECT_TRUE(mManager->GetSoftSwitchControl(0)->GetDirty());
    EXPECT_FALSE(mManager->GetSoftSwitchControl(2)->GetDirty());
    EXPECT_EQ(TickHeldThenIdle(0), (std::pair<int, int>{2, 3}));
    EXPECT_EQ(Built(2), 1);

    // A deferred mixer change waits for the input change; a default mix
    // channel that is gone afterwards is cleared and told.
    mManager->SetAndInformDefaultMixChannel(eMonoAuxChannelStrip, 1);
    Watch(cIPCtlrManagerBase::kDefaultMixChannelParameter);
    mManager->mMixer = MakeMixerConfiguration(2, 1, 2, 1, 0, 1, eMainMixLR, 1, 2, 1);
    mManager->MixerConfigurationChanged(true);
    EXPECT_TRUE(mManager->GetMixerConfigurationChangePending());
    EXPECT_EQ(mManager->GetDefaultMixChannelType(), eMonoAuxChannelStrip);
    mManager->InputConfigurationChanged();
    Pump();
    EXPECT_FALSE(mManager->GetMixerConfigurationChangePending());
    EXPECT_EQ(Seen(cIPCtlrManagerBase::kDefaultMixChannelParameter), (std::vector<tBytes>{{0, 0}}));
    LinkAll();
}

TEST_F(IPCtlrManagerControlsTest, SettingMessagesReplaceTheLayersSettingAndArePassedOn)
{
    Make(eIPControllerLumo6);
    mManager->SetAndInformNumberOfLayers(2);
    const cIPCtlrLayerSoftSetting layerKey(eSoftFunctionLayerChange, 1, eRGBLEDBlue);
    cQZNetMessage packed;
    layerKey.SetLengthAndPackMessage(packed);
    const tBytes bytes = cProbeNetObject::Bytes(packed);
    const UWORD current = static_cast<UWORD>(mManager->GetKeySettingBase() + 0 * 19 + 13);
    const UWORD other = static_cast<UWORD>(mManager->GetLEDSettingBase() + 1 * 19 + 13);
    cProbeNetObject screen("Setup Screen", kWatcherParameters);
    for (UWORD parameter : {current, other})
        CreateAssignmentsUtility(mManager->GetObjectName(), parameter, "Setup Screen", parameter, false, 0, 0);
    LinkAll();

    FromWatcher(*mManager, current, bytes);
    FromWatcher(*mManager, other, bytes);
    EXPECT_TRUE(*mManager->GetLayer(0)->GetSoftSwitchSetting(13) == layerKey);
    EXPECT_TRUE(*mManager->GetLayer(1)->GetSoftLEDSetting(13) == layerKey);
    EXPECT_TRUE(mManager->GetSoftSwitchControl(13)->GetDirty());
    EXPECT_FALSE(mManager->GetSoftLEDControl(13)->GetDirty()); // not the current layer
    EXPECT_EQ(screen.DataReceivedWithMethod(current), std::vector<tBytes>{bytes});
    EXPECT_EQ(screen.DataReceivedWithMethod(other), std::vector<tBytes>{bytes});

    // The key, rebuilt on the tick, is a layer key: pressing it on the
    // controller asks for layer 1, which becomes current on the next tick.
    Tick();
    LinkAll();
    ASSERT_NE(dynamic_cast<cIPCtlrLayerSoftControl*>(mManager->GetSoftSwitchControl(13)), nullptr);
    FromController(static_cast<UWORD>(mManager->GetKeyStateBase() + 13), {1});
    FromController(static_cast<UWORD>(mManager->GetKeyStateBase() + 13), {0});
    Tick();
    EXPECT_EQ(mManager->GetCurrentLayer(), 1);

    // A setting that cannot be read is neither stored nor passed on.
    screen.ClearReceived();
    AllowError("Soft setting message too short");
    ExpectError("Soft setting refused: function 2 needs more than the 2 bytes left");
    FromWatcher(*mManager, current, {eSoftFunctionMute, 1});
    EXPECT_TRUE(*mManager->GetLayer(0)->GetSoftSwitchSetting(13) == layerKey);
    EXPECT_TRUE(screen.DataReceivedWithMethod(current).empty());
    screen.Unregister();
}

// The last encoder setting (layer 5, encoder 11 of a Lumo6) is the manager's
// last parameter; the method after it is no setting of any layer.
TEST_F(IPCtlrManagerControlsTest, EncoderSettingsEndWithTheLastParameter)
{
    Make(eIPControllerLumo6);
    const cIPCtlrContinuousControllerSetting pan = Pan(5, 70);
    cQZNetMessage packed;
    pan.SetLengthAndPackMessage(packed);
    const tBytes bytes = cProbeNetObject::Bytes(packed);
    const UWORD last = static_cast<UWORD>(mManager->GetEncoderSettingBase() + 6 * 12 - 1);
    ASSERT_EQ(last, 0x117A);
    FromWatcher(*mManager, last, bytes);
    EXPECT_TRUE(*mManager->GetLayer(5)->GetContinuousControllerSetting(11) == pan);

    ExpectError("Unknown Method: 4475");
    FromWatcher(*mManager, static_cast<UWORD>(last + 1), bytes);
    for (UBYTE layer = 0; layer < 6; ++layer)
        EXPECT_FALSE(*mManager->GetLayer(layer)->GetContinuousControllerSetting(0) == pan) << int(layer);

    // A subscriber to the last one gets layer 5's setting of encoder 11.
    Watch(last, true);
    EXPECT_EQ(Seen(last), std::vector<tBytes>{bytes});
}

TEST_F(IPCtlrManagerControlsTest, ViewKeyAndRotaryPushesReachTheScreens)
{
    Make(eIPControllerLumo6);
    const UWORD rotary = static_cast<UWORD>(mManager->GetRotarySwitchBase() + 2);
    Watch(cIPCtlrManagerBase::kLCDViewParameter);
    Watch(rotary);
    FromController(cIPCtlrManagerBase::kLCDViewParameter, {1});
    for (UWORD screen = 0; screen < 6; ++screen)
        EXPECT_EQ(mManager->GetLCDScreenManager(screen)->GetCurrentView(), eLCDViewChannelType);
    EXPECT_EQ(mManager->GetLCDView(), 1);
    EXPECT_EQ(Seen(cIPCtlrManagerBase::kLCDViewParameter), std::vector<tBytes>{{1}});
    FromController(cIPCtlrManagerBase::kLCDViewParameter, {0});
    EXPECT_EQ(mManager->GetLCDScreenManager(5)->GetCurrentView(), eLCDViewChannel);
    // Any other byte is the key held: the second view, never a view the screens lack.
    FromController(cIPCtlrManagerBase::kLCDViewParameter, {2});
    EXPECT_EQ(mManager->GetLCDView(), 1);
    EXPECT_EQ(mManager->GetLCDScreenManager(5)->GetCurrentView(), eLCDViewChannelType);
    FromController(rotary, {1});
    EXPECT_TRUE(Seen(rotary).empty());
}

TEST_F(IPCtlrManagerControlsTest, ResetPutsBackTheDefaults)
{
    Make(eIPControllerLumo6, "Lumo-1");
    mManager->SetAndInformNumberOfLayers(3);
    const cChannelBasedSoftSetting mute(eSoftFunctionMute, kInput0, eRGBLEDRed);
    mManager->NewSoftSwitchSetting(&mute, 2, 18);
    cIPCtlrContinuousControllerSetting pan = Pan();
    mManager->NewContinuousControllerSetting(&pan, 5, 11);
    const UWORD viewKeySetting = static_cast<UWORD>(mManager->GetKeySettingBase() + 2 * 19 + 18);
    Watch(viewKeySetting);
    mManager->Reset();
    Pump();
    EXPECT_STREQ(mManager->GetTargetHostName(), "");
    EXPECT_EQ(mManager->GetNumberOfLayers(), 1);
    const cSoftSetting* view = mManager->GetLayer(2)->GetSoftSwitchSetting(18);
    EXPECT_EQ(view->GetFunction(), eSoftFunctionLCDView);
    EXPECT_EQ(view->GetLEDColour(), eRGBLEDWhite);
    EXPECT_EQ(mManager->GetLayer(5)->GetContinuousControllerSetting(11)->GetFunction(), eIPCtlrCCUnused);
    EXPECT_EQ(mManager->GetLayer(5)->GetContinuousControllerSetting(11)->GetHighLimit(), 0xFFFF);
    ASSERT_EQ(Seen(viewKeySetting).size(), 1u);
    EXPECT_EQ(Seen(viewKeySetting)[0][0], eSoftFunctionLCDView);
}

TEST_F(IPCtlrManagerControlsTest, SubscribersGetTheControlValues)
{
    Make(eIPControllerLumo8);
    cIPCtlrContinuousControllerSetting pan = Pan(5, 70);
    mManager->NewContinuousControllerSetting(&pan, 3, 7);
    const UWORD led22 = static_cast<UWORD>(mManager->GetLEDStateBase() + 22);
    const UWORD led0 = mManager->GetLEDStateBase();
    const UWORD setting = static_cast<UWORD>(mManager->GetEncoderSettingBase() + 3 * 8 + 7);
    const UWORD range = static_cast<UWORD>(mManager->GetEncoderRangeBase() + 1);
    for (UWORD parameter : {led22, led0, setting, range})
        Watch(parameter, true);
    EXPECT_EQ(Seen(led22), std::vector<tBytes>{{eRGBLEDWhite}});
    EXPECT_EQ(Seen(led0), std::vector<tBytes>{{0}});
    cQZNetMessage packed;
    pan.SetLengthAndPackMessage(packed);
    EXPECT_EQ(Seen(setting), std::vector<tBytes>{cProbeNetObject::Bytes(packed)});
    EXPECT_EQ(Seen(range), (std::vector<tBytes>{{0, 0, 0xFF, 0xFF, 0}}));

    ExpectError("LEDIndex 23 out of bounds");
    mManager->SetLEDState(23, eRGBLEDRed);
}

} // namespace
