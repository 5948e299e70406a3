// Whole surfaces started with the remote-controller holder's factory: the
// holder and its 32 managers built in their place of the second phase, in the
// surface's image, and the surface's configuration changes and recall filters
// reaching every manager.
#include "SurfaceCore/SurfaceRootTestSupport.h"

#include "KRX/Surface/SoftControls/IPCtlrSurfaceManager.h"
#include "KRX/Surface/SoftControls/IPCtlrSurfaceManagerHolder.h"
#include "KRX/Surface/SoftControls/MixRackConfigurationSource.h"
#include "support/IPCtlrHolderChecks.h"
#include "KRX/KRXCommon/SettingsKeys.h"

class cSurfaceRootIPCtlrTest : public cSurfaceRootTest
{
protected:
    void SetUp() override
    {
        cSurfaceRootTest::SetUp();
        // The factory must be in place before Start, which builds the surface from mFactories.
        mFactories.mIPCtlrHolder = cIPCtlrSurfaceManagerHolder::Factory(mRackSource);
    }
    void StartWithRackZerodB()
    {
        // In the loop over two consoles the probes from the first start are still there, so they
        // are made only once.
        if (mRackProbes.empty())
            CreateProbes();
        // The rack's 0 dB reference, which every encoder follows.
        if (!RackProbe("Zero dB Mic-Pre")) {
            mRackProbes["Zero dB Mic-Pre"] = std::make_unique<cChannelsTestEngine>("Zero dB Mic-Pre", 0x10);
            mRackProbes["Zero dB Mic-Pre"]->SetParameter(0x1004, {0, 0}, false);
        }
        Start();
    }
    cIPCtlrSurfaceManagerHolder* Holder() const
    {
        // The result is null when no object has that name or when it has another type, which is
        // how a stopped surface is recognised.
        return dynamic_cast<cIPCtlrSurfaceManagerHolder*>(
            gRegistryRouter->FindObjectByName(cIPCtlrManagerHolder::kSurfaceHolderName));
    }

    // The managers read the mix rack the surface was started with.
    cRackContextConfigurationSource mRackSource{mRack};
};

TEST_F(cSurfaceRootIPCtlrTest, StartedSurfaceHasTheHolderAndItsManagersInTheirPlace)
{
    const IPCtlrHolderChecks::sUnitNames names{"Surface", "Metering Repeater", "Surface MIDI Manager",
                                               "Surface Scene Manager"};
    for (int consoleID : {8, 10}) {
        SCOPED_TRACE(consoleID);
        SetConsoleID(consoleID);
        StartWithRackZerodB();
        LinkAll(20000);
        EXPECT_FALSE(gSystemBuilder->IsBusy());
        cIPCtlrSurfaceManagerHolder* holder = Holder();
        ASSERT_NE(nullptr, holder);
        // The check reads build order from the handles: the scene manager's must be lower than the
        // holder's.
        EXPECT_LT(gRegistryRouter->FindObjectByName("Scene Manager Intermediate")->GetHandle(), holder->GetHandle());
        IPCtlrHolderChecks::ExpectManagersInOrder<cIPCtlrSurfaceManager>(*holder, names);
        IPCtlrHolderChecks::ExpectEveryManagerHas(*holder, mRack.GetMixerConfiguration(),
                                                  mRack.GetInputConfiguration());
        const cNonVolatileStorageManager* image = mSurface->GetStorageManager();
        // The next free address may equal the end of the image, which means it is exactly full;
        // anything above would be an overrun.
        EXPECT_LE(image->GetNextFreeAddress(), image->GetStartAddress() + image->GetSizeOfSRAM());
        Stop();
        EXPECT_EQ(nullptr, Holder());
        EXPECT_EQ(nullptr, gRegistryRouter->FindObjectByName("Surface Lumo8 Manager 16"));
    }
    // The console ID lives in QSettings and would otherwise carry over into later tests.
    QSettings().remove(SETTING_CONSOLE_ID);
}

TEST_F(cSurfaceRootIPCtlrTest, TheSurfacesChangesAndFiltersReachEveryManager)
{
    StartWithRackZerodB();
    cIPCtlrSurfaceManagerHolder* holder = Holder();
    ASSERT_NE(nullptr, holder);
    // The managers read the rack through mRackSource, which refers to mRack, so the new values
    // must be set before the surface is told of the change.
    mRack.mMixer.mNumberOfMonoAuxes = UBYTE(mRack.mMixer.mNumberOfMonoAuxes + 2);
    mSurface->NewMixerConfiguration(false, true);
    LinkAll(3000);
    mRack.mInputs.mIPStereoConfiguration.mStereo[5] = 1;
    mSurface->NewInputConfiguration();
    LinkAll(20000);
    // Checked after both changes, so every manager must hold the new auxes and the new stereo
    // input together.
    IPCtlrHolderChecks::ExpectEveryManagerHas(*holder, mRack.mMixer, mRack.mInputs);

    cSurfaceSceneSafesOrRecallFilter scene;
    // The flags run through the managers of one model after the other, 16 to a model, so flag 17
    // is index 17 - 16 = 1 of the second model, Lumo8. The other 31 managers must stay unfiltered.
    scene.mIPControllers.mFlag[17] = true;
    mSurface->SetRecallFilters(scene);
    IPCtlrHolderChecks::ForEachSlot([&](eIPControllerManagerType model, UBYTE index) {
        EXPECT_EQ(holder->GetIPCtlrManager(model, index)->GetSceneSafe(), model == eIPControllerLumo8 && index == 1)
            << IPCtlrHolderChecks::ManagerName("Surface", model, index);
    });
}
