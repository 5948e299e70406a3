// The rack's remote-controller managers: the holder built by the audio core
// after the metering repeater, 32 managers in order in the rack's image, the
// rack's configuration changes reaching every one, their layer keys and the
// holder's requests through a started rack.
#include "KRX/KRXCommon/IPController/IPCtlrManagerBase.h"
#include "KRX/KRXCommon/SoftControls/IPCtlrSoftControls.h"
#include "KRX/KRXCommon/SoftControls/SoftControlAssignmentHelpers.h"
#include "KRX/KRXCommon/SoftSettings/ChannelBasedSoftSettings.h"
#include "KRX/KRXCommon/SoftSettings/IPCtlrSoftSettings.h"
#include "KRX/StageBox/Core/AudioCore/MixRackHost.h"
#include "KRX/StageBox/Core/IPCtlrStageBoxManager.h"
#include "KRX/StageBox/Core/IPCtlrStageBoxManagerHolder.h"
#include "KRX/StageBox/Core/NolbaBox.h"
#include "KRX/StageBox/Core/Scenes/StageBoxSceneHost.h"

#include "AudioCoreTestSupport.h"
#include "support/IPCtlrHolderChecks.h"

#include <cstring>
#include <typeinfo>

namespace {

const IPCtlrHolderChecks::sUnitNames kIPCtlrRackNames{"StageBox", "StageBox Metering Repeater", "MIDI Manager",
                                                      "StageBox Scene Manager"};

// The engine with the real holder; the image position before and after it.
class IPCtlrStageBoxManagerTest : public cAudioCoreTest
{
protected:
    void BuildWithHolder(const sMixerConfigurationSettings& mixer)
    {
        Build(mixer, {}, [this](const char* name, cNonVolatileStorageManager& storage) {
            mBefore = storage.GetNextFreeAddress();
            auto holder = std::make_unique<cIPCtlrStageBoxManagerHolder>(name, storage);
            mAfter = storage.GetNextFreeAddress();
            mHolder = holder.get();
            return holder;
        });
    }
    cIPCtlrManagerBase* Manager(eIPControllerManagerType model, UBYTE index) const
    {
        return mHolder->GetIPCtlrManager(model, index);
    }

    cIPCtlrStageBoxManagerHolder* mHolder = nullptr;
    UBYTE* mBefore = nullptr;
    UBYTE* mAfter = nullptr;
};

} // namespace

TEST_F(IPCtlrStageBoxManagerTest, TheHolderMakesThirtyTwoManagersInOrderWithinTheRacksImage)
{
    BuildWithHolder(MakeMixerConfiguration(4, 2, 2, 0, 8, 0, eMainMixLR, 1, 0, 0));
    ASSERT_NE(mHolder, nullptr);
    EXPECT_EQ(mCore->GetIPCtlrManagerHolder(), mHolder);
    EXPECT_STREQ(mHolder->GetObjectName(), "StageBox IP Ctlr Manager Holder");
    EXPECT_LT(gRegistryRouter->FindObjectByName("StageBox Metering Repeater")->GetHandle(), mHolder->GetHandle());
    IPCtlrHolderChecks::ExpectManagersInOrder<cIPCtlrStageBoxManager>(*mHolder, kIPCtlrRackNames);
    // The managers reach the rack's own objects, without a unit prefix.
    EXPECT_STREQ(Manager(eIPControllerLumo8, 15)->GetAssignmentHelpers()->GetUnitPrefix(), "");
    // The 32 managers' blocks (302,976 bytes without alignment) lie inside the image.
    EXPECT_GE(mAfter - mBefore, 302976);
    EXPECT_LE(mStorage->GetNextFreeAddress(), mStorage->GetStartAddress() + mStorage->GetSizeOfSRAM());
}

TEST_F(IPCtlrStageBoxManagerTest, TheRacksConfigurationChangesReachEveryManager)
{
    const sMixerConfigurationSettings before = MakeMixerConfiguration(4, 2, 2, 0, 8, 0, eMainMixLR, 1, 0, 0);
    BuildWithHolder(before);
    sMixerConfigurationSettings after = before;
    after.mNumberOfMonoAuxes = 10;
    StoreMixerConfiguration(after);
    StoreInputPairs({3});
    ASSERT_TRUE(mIdentity->GetInputConfiguration().IsPairStereo(3));
    IPCtlrHolderChecks::ExpectEveryManagerHas(*mHolder, after, mIdentity->GetInputConfiguration());
}

// The rack's scene filter reaches the managers: byte 17 is the Lumo8 controller of slot 1.
TEST_F(IPCtlrStageBoxManagerTest, TheRacksRecallFilterMarksOnlyItsControllerSafe)
{
    BuildWithHolder(MakeMixerConfiguration(4, 2, 2, 0, 8, 0, eMainMixLR, 1, 0, 0));
    cStageBoxSceneSafesOrRecallFilter scene;
    scene.mIPControllers.mFlag[17] = true;
    mCore->GetSceneHost()->SetRecallFilters(scene);
    IPCtlrHolderChecks::ForEachSlot([&](eIPControllerManagerType model, UBYTE index) {
        EXPECT_EQ(Manager(model, index)->GetSceneSafe(), model == eIPControllerLumo8 && index == 1)
            << IPCtlrHolderChecks::ManagerName("StageBox", model, index);
    });
}

TEST_F(IPCtlrStageBoxManagerTest, ALayerKeyWorksTheManagerOfItsOwnController)
{
    BuildWithHolder(MakeMixerConfiguration(4, 2, 2, 0, 8, 0, eMainMixLR, 1, 0, 0));
    cIPCtlrManagerBase* manager = Manager(eIPControllerLumo8, 2);
    manager->SetAndInformNumberOfLayers(2);
    // The first layer key of a Lumo8 (key 16) selects layer 1 on layer 0.
    const cIPCtlrLayerSoftSetting layerKey(eSoftFunctionLayerChange, 1, eRGBLEDGreen);
    manager->NewSoftSwitchSetting(&layerKey, 0, 16);
    Link();
    Tick(2);
    Link();
    cSoftControl* control = manager->GetSoftSwitchControl(16);
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(typeid(*control), typeid(cIPCtlrLayerSoftControl));
    EXPECT_STREQ(control->GetObjectName(), "Stagebox Lumo8 - 3 Soft Switch Control 16 : Function ID 19");

    // The controller's key 16 pressed: the manager named "StageBox Lumo8 Manager 03" changes layer.
    cProbeNetObject key("Key", 0);
    key.Send(0, manager->GetHandle(), UWORD(manager->GetKeyStateBase() + 16), {1});
    Pump();
    Tick(2);
    Pump();
    EXPECT_EQ(manager->GetCurrentLayer(), 1);
    EXPECT_EQ(Manager(eIPControllerLumo8, 1)->GetCurrentLayer(), 0);
    EXPECT_EQ(Manager(eIPControllerLumo6, 2)->GetCurrentLayer(), 0);
}

// A key on an FX return is usable only while that return is short; the
// rack's manager hears its helpers' flag change and rebuilds the key.
TEST_F(IPCtlrStageBoxManagerTest, AShortFXReturnFlagDecidesWhetherTheManagersKeyIsValid)
{
    BuildWithHolder(MakeMixerConfiguration(4, 2, 2, 0, 8, 0, eMainMixLR, 1, 0, 0));
    cIPCtlrManagerBase* manager = Manager(eIPControllerLumo6, 0);
    const cChannelBasedSoftSetting mute(eSoftFunctionMute, sChannelStripKey(eFXReturnChannelStrip, 0), eRGBLEDRed);
    manager->NewSoftSwitchSetting(&mute, 0, 3);
    Link();
    Tick(2);
    Link();
    ASSERT_TRUE(manager->GetAssignmentHelpers()->IsFXReturnShort(0));
    EXPECT_EQ(manager->GetSoftSwitchValidity(3), 1);

    cProbeNetObject fx("FX Flags", 0);
    for (const UBYTE shortFlag : {UBYTE(0), UBYTE(1)}) {
        fx.Send(0, manager->GetAssignmentHelpers()->GetHandle(), 0x1000, {shortFlag});
        Pump();
        Tick(2);
        Link();
        ASSERT_EQ(manager->GetAssignmentHelpers()->IsFXReturnShort(0), shortFlag != 0);
        EXPECT_EQ(manager->GetSoftSwitchValidity(3), shortFlag);
    }
}

namespace {

class cIPCtlrHolderTestHost : public cMixRackHost
{
public:
    UWORD GetMIDIServerPort() const override { return 0; }
};

// A started rack with the default host's holder, asked by a client.
class IPCtlrStageBoxHolderInRackTest : public cQZNetTest
{
protected:
    void SetUp() override
    {
        cQZNetTest::SetUp();
        mBox = std::make_unique<cNolbaBox>(&mHost);
        Pump(cAudioCoreTest::kPumpLimit);
        LinkAll(cAudioCoreTest::kLinkTicks);
        mClient = std::make_unique<cProbeNetObject>("Remote Controller Setup", 0x20);
        mHolder = gRegistryRouter->FindObjectByName("StageBox IP Ctlr Manager Holder");
    }
    void DestroyObjects() override
    {
        mClient.reset();
        mBox.reset();
    }
    std::vector<std::vector<UBYTE>> Ask(const std::vector<UBYTE>& request)
    {
        mClient->ClearReceived();
        mClient->Send(0, mHolder->GetHandle(), cIPCtlrManagerHolderBase::M_GET_TARGET_HOST_NAME, request);
        Pump();
        return mClient->DataReceivedWithMethod(M_REPLY_OK);
    }

    cIPCtlrHolderTestHost mHost;
    std::unique_ptr<cNolbaBox> mBox;
    std::unique_ptr<cProbeNetObject> mClient;
    cNetObject* mHolder = nullptr;
};

} // namespace

TEST_F(IPCtlrStageBoxHolderInRackTest, RequestsSetAndReadAControllersTargetHost)
{
    ASSERT_NE(mHolder, nullptr);
    EXPECT_NE(dynamic_cast<cIPCtlrStageBoxManagerHolder*>(mBox->GetAudioCore()->GetIPCtlrManagerHolder()), nullptr);
    // The whole rack, the managers' blocks included, fits its image.
    const cNonVolatileStorageManager* image = mBox->GetStorage();
    EXPECT_LE(image->GetNextFreeAddress(), image->GetStartAddress() + image->GetSizeOfSRAM());
    using IPCtlrHolderChecks::Request;
    using IPCtlrHolderChecks::Text;
    using tReplies = std::vector<std::vector<UBYTE>>;
    mClient->Send(0, mHolder->GetHandle(), cIPCtlrManagerHolderBase::M_SET_TARGET_HOST_NAME,
                  Request(1, 2, "Balcony Lumo"));
    Pump();
    auto* lumo8 = static_cast<cIPCtlrManagerBase*>(gRegistryRouter->FindObjectByName("StageBox Lumo8 Manager 03"));
    ASSERT_NE(lumo8, nullptr);
    EXPECT_STREQ(lumo8->GetTargetHostName(), "Balcony Lumo");
    EXPECT_EQ(Ask(Request(1, 2)), (tReplies{Text("Balcony Lumo")}));
    // The Lumo6 controller of the same index is another manager.
    EXPECT_EQ(Ask(Request(0, 2)), (tReplies{Text("")}));
    // No seventeenth controller: logged, no answer.
    ExpectError("Index out of range");
    EXPECT_TRUE(Ask(Request(1, 16)).empty());
}
