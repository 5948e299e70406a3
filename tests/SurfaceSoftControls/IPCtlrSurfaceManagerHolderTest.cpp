// The surface's remote-controller managers: the holder the surface root
// creates through its factory, 32 managers in order in the surface's image,
// the mix rack's configuration changes reaching every one, their layer keys,
// the holder's requests, and their settings kept across a restart.
#include "KRX/Surface/SoftControls/IPCtlrSurfaceManager.h"
#include "KRX/Surface/SoftControls/IPCtlrSurfaceManagerHolder.h"
#include "KRX/Surface/SoftControls/MixRackConfigurationSource.h"

#include "KRX/KRXCommon/SoftControls/IPCtlrSoftControls.h"
#include "KRX/KRXCommon/SoftControls/SoftControlAssignmentHelpers.h"
#include "KRX/KRXCommon/SoftSettings/IPCtlrSoftSettings.h"
#include "KRX/KRXCommon/Storage/NonVolatileStorageManager.h"
#include "QZNet/Core/QZNetMethods.h"
#include "QZNet/Core/RegistryRouter.h"
#include "QZNet/Core/Syscall.h"

#include "TestMixRack.h"
#include "support/ChannelMapperProbe.h"
#include "support/IPCtlrHolderChecks.h"
#include "support/MixerConfigurations.h"
#include "support/ProbeNetObject.h"
#include "support/QZTestFixture.h"

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

namespace {

const IPCtlrHolderChecks::sUnitNames kIPCtlrSurfaceNames{"Surface", "Metering Repeater", "Surface MIDI Manager",
                                                         "Surface Scene Manager"};

class IPCtlrSurfaceManagerHolderTest : public cQZNetTest
{
protected:
    using tReplies = std::vector<std::vector<UBYTE>>;

    void SetUp() override
    {
        cQZNetTest::SetUp();
        OpenImage();
        mMapper = MakeChannelMapperProbe();
        // The rack's 0 dB reference, which every encoder follows.
        mZerodB = std::make_unique<cProbeNetObject>("Zero dB Mic-Pre", 0x10);
        mZerodB->SetParameter(0x1004, {0, 0}, false);
        mClient = std::make_unique<cProbeNetObject>("Remote Controller Setup", 0x20);
    }
    void DestroyObjects() override
    {
        // The holder goes before the probes and while the image is still open; mStorage is not
        // touched here.
        mHolder.reset();
        mClient.reset();
        mMapper.reset();
        mZerodB.reset();
    }
    // With `align` false the blocks are laid out without padding, which makes their exact sizes
    // checkable.
    void OpenImage(bool align = true)
    {
        // Closes the old image first. Assigning the new manager directly would construct it on the
        // same file while the old one still had it open.
        mStorage.reset();
        mStorage = std::make_unique<cNonVolatileStorageManager>(
            TempPath() + "/Surface SRAM", cNonVolatileStorageManager::kSurfaceSRAMSize, false, align);
    }
    // Builds the holder the way the root does, through the factory, and notes the next free
    // address on both sides of the call, so mAfter - mBefore is the storage the managers took.
    void BuildHolder()
    {
        mBefore = mStorage->GetNextFreeAddress();
        std::unique_ptr<cIPCtlrManagerHolder> made =
            cIPCtlrSurfaceManagerHolder::Factory(mRack)(cIPCtlrManagerHolder::kSurfaceHolderName, *mStorage);
        // The factory returns a cIPCtlrManagerHolder, but mHolder is a cIPCtlrManagerHolderBase,
        // so ownership passes through the concrete class. `made` is released only after the cast
        // is known to have worked: on a failed cast it still owns and deletes the object, and
        // after a good one the release prevents a double delete.
        mHolder.reset(dynamic_cast<cIPCtlrSurfaceManagerHolder*>(made.get()));
        ASSERT_TRUE(mHolder);
        made.release();
        mAfter = mStorage->GetNextFreeAddress();
        LinkAll();
    }
    // The surface restarted: holder and image closed and opened again.
    void Restart()
    {
        // The order matters: the holder goes first, pending messages are pumped while the image is
        // still open, and then the image is closed. OpenImage does not clear the file, so the new
        // holder finds what the old one stored.
        mHolder.reset();
        Pump();
        mStorage.reset();
        OpenImage();
        BuildHolder();
    }
    cIPCtlrManagerBase* Manager(eIPControllerManagerType model, UBYTE index) const
    {
        return mHolder->GetIPCtlrManager(model, index);
    }
    // Returns the OK replies to this one request. Earlier messages are cleared first, and a
    // refused request gives an empty list, which differs from an OK reply carrying empty text.
    tReplies Ask(const std::vector<UBYTE>& request)
    {
        mClient->ClearReceived();
        mClient->Send(0, mHolder->GetHandle(), cIPCtlrManagerHolderBase::M_GET_TARGET_HOST_NAME, request);
        Pump();
        return mClient->DataReceivedWithMethod(M_REPLY_OK);
    }

    cTestMixRack mRack;
    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    std::unique_ptr<cProbeNetObject> mMapper, mZerodB, mClient;
    // Declared after mStorage, so even plain member destruction removes the holder before the
    // image it was built on.
    std::unique_ptr<cIPCtlrManagerHolderBase> mHolder;
    UBYTE* mBefore = nullptr;
    UBYTE* mAfter = nullptr;
};

} // namespace

TEST_F(IPCtlrSurfaceManagerHolderTest, TheRootsFactoryBuildsThirtyTwoManagersInOrderOnTheSurfaceImage)
{
    // Unlike BuildHolder, this calls the factory without a rack, so the managers are built on the
    // default configuration source.
    const cIPCtlrManagerHolder::tFactory factory = cIPCtlrSurfaceManagerHolder::Factory();
    mBefore = mStorage->GetNextFreeAddress();
    std::unique_ptr<cIPCtlrManagerHolder> made = factory(cIPCtlrManagerHolder::kSurfaceHolderName, *mStorage);
    mAfter = mStorage->GetNextFreeAddress();
    auto* holder = dynamic_cast<cIPCtlrSurfaceManagerHolder*>(made.get());
    ASSERT_NE(holder, nullptr);
    mHolder.reset(holder);
    made.release();
    LinkAll();
    EXPECT_STREQ(mHolder->GetObjectName(), "Surface IP Ctlr Manager Holder");
    EXPECT_EQ(gRegistryRouter->FindObjectByName("Surface IP Ctlr Manager Holder"), mHolder.get());

    IPCtlrHolderChecks::ExpectManagersInOrder<cIPCtlrSurfaceManager>(*mHolder, kIPCtlrSurfaceNames);
    // The 32 managers' blocks (302,976 bytes without alignment) fit the surface's image.
    EXPECT_GE(mAfter - mBefore, 302976);
    // The last block must also end inside the image, not just be large enough.
    EXPECT_LE(mAfter, mStorage->GetStartAddress() + mStorage->GetSizeOfSRAM());
}

// Each manager's own block and its six layers, one after the other: 24 + 6 x
// 1,454 bytes for a Lumo6, 24 + 6 x 1,694 for a Lumo8.
TEST_F(IPCtlrSurfaceManagerHolderTest, WithoutPaddingTheManagersTakeExactlyTheirBlocks)
{
    // Replaces the aligned image that SetUp opened; this must come before the holder takes its
    // addresses.
    OpenImage(false);
    BuildHolder();
    // A Lumo6 takes 24 + 8,724 = 8,748 bytes and a Lumo8 24 + 10,164 = 10,188. Sixteen of each
    // give 139,968 + 163,008 = 302,976.
    EXPECT_EQ(mAfter - mBefore, 16 * (24 + 6 * 1454) + 16 * (24 + 6 * 1694));
    EXPECT_EQ(mAfter - mBefore, 302976);
}

TEST_F(IPCtlrSurfaceManagerHolderTest, TheMixRacksConfigurationChangesReachEveryManager)
{
    BuildHolder();
    // Built on the rack it was given.
    ASSERT_FALSE(mRack.mMixer == sMixerConfigurationSettings());
    IPCtlrHolderChecks::ExpectEveryManagerHas(*mHolder, mRack.mMixer, mRack.mInputs);
    // Two more mono auxes make the mixer settings differ from those the managers were built with;
    // the assertion below proves it, as otherwise the final check could pass without any update.
    sMixerConfigurationSettings after = mRack.mMixer;
    after.mNumberOfMonoAuxes = UBYTE(after.mNumberOfMonoAuxes + 2);
    ASSERT_FALSE(after == mRack.mMixer);
    // The rack is changed before the notifications, because neither call hands over the new
    // settings: the managers have to fetch them from the rack.
    mRack.mMixer = after;
    mRack.mInputs.mIPStereoConfiguration.mStereo[3] = 1;
    // The notifications go through the interface type that the factory returns, so the test covers
    // the calls as the root makes them.
    cIPCtlrManagerHolder& asRootSeesIt = *mHolder;
    asRootSeesIt.MixerConfigurationChanged(false);
    asRootSeesIt.InputConfigurationChanged();
    LinkAll();
    IPCtlrHolderChecks::ExpectEveryManagerHas(*mHolder, after, mRack.mInputs);
}

// The second Lumo8 attached to the surface (index 1) is "Surface Lumo8 Manager 02".
TEST_F(IPCtlrSurfaceManagerHolderTest, ALayerKeyWorksTheManagerOfItsOwnController)
{
    BuildHolder();
    cIPCtlrManagerBase* manager = Manager(eIPControllerLumo8, 1);
    // Layers count from 0, so three layers are the fewest that make the key's target, layer 2,
    // exist.
    manager->SetAndInformNumberOfLayers(3);
    const cIPCtlrLayerSoftSetting layerKey(eSoftFunctionLayerChange, 2, eRGBLEDGreen);
    manager->NewSoftSwitchSetting(&layerKey, 0, 17);
    LinkAll();
    Tick(2);
    LinkAll();
    cSoftControl* control = manager->GetSoftSwitchControl(17);
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(typeid(*control), typeid(cIPCtlrLayerSoftControl));
    EXPECT_STREQ(control->GetObjectName(), "Surface Lumo8 - 2 Soft Switch Control 17 : Function ID 19");

    // A key's state has its own method number, the base plus the key number, here base + 17. The
    // byte 1 is the press.
    mClient->Send(0, manager->GetHandle(), UWORD(manager->GetKeyStateBase() + 17), {1});
    Pump();
    Tick(2);
    Pump();
    EXPECT_EQ(manager->GetCurrentLayer(), 2);
    // One neighbour has the same model with another index, the other the same index with another
    // model. Both staying on layer 0 shows that the key is tied to model and index together.
    EXPECT_EQ(Manager(eIPControllerLumo8, 0)->GetCurrentLayer(), 0);
    EXPECT_EQ(Manager(eIPControllerLumo6, 1)->GetCurrentLayer(), 0);
}

TEST_F(IPCtlrSurfaceManagerHolderTest, RequestsSetAndReadAControllersTargetHostKeptAcrossARestart)
{
    BuildHolder();
    // The first number of a request picks the model and the second the index: 1, 5 is the Lumo8 at
    // index 5, and 0, 0 is the Lumo6 at index 0.
    mClient->Send(0, mHolder->GetHandle(), cIPCtlrManagerHolderBase::M_SET_TARGET_HOST_NAME,
                  IPCtlrHolderChecks::Request(1, 5, "Stage Left"));
    mClient->Send(0, mHolder->GetHandle(), cIPCtlrManagerHolderBase::M_SET_TARGET_HOST_NAME,
                  IPCtlrHolderChecks::Request(0, 0, "10.0.0.21"));
    Pump();
    EXPECT_STREQ(Manager(eIPControllerLumo8, 5)->GetTargetHostName(), "Stage Left");
    EXPECT_EQ(Ask(IPCtlrHolderChecks::Request(1, 5)), (tReplies{IPCtlrHolderChecks::Text("Stage Left")}));
    EXPECT_EQ(Ask(IPCtlrHolderChecks::Request(0, 0)), (tReplies{IPCtlrHolderChecks::Text("10.0.0.21")}));
    // A valid controller whose name was not set still answers OK, with empty text.
    EXPECT_EQ(Ask(IPCtlrHolderChecks::Request(0, 5)), (tReplies{IPCtlrHolderChecks::Text("")}));
    // Model number 2 is neither Lumo6 nor Lumo8, so the request logs an error and gets no OK
    // reply.
    ExpectError("Unknown IP Type");
    EXPECT_TRUE(Ask(IPCtlrHolderChecks::Request(2, 5)).empty());

    // Each manager finds its own block again.
    Restart();
    EXPECT_EQ(Ask(IPCtlrHolderChecks::Request(1, 5)), (tReplies{IPCtlrHolderChecks::Text("Stage Left")}));
    EXPECT_EQ(Ask(IPCtlrHolderChecks::Request(0, 0)), (tReplies{IPCtlrHolderChecks::Text("10.0.0.21")}));
    // Goes over the slots to show that exactly the two named controllers have a host after the
    // restart; a block read from the wrong address would put a name in another slot or lose one.
    IPCtlrHolderChecks::ForEachSlot([&](eIPControllerManagerType model, UBYTE index) {
        const bool stored = (model == eIPControllerLumo8 && index == 5) || (model == eIPControllerLumo6 && index == 0);
        EXPECT_EQ(stored, Manager(model, index)->GetTargetHostName()[0] != 0)
            << IPCtlrHolderChecks::ManagerName("Surface", model, index);
    });
}
