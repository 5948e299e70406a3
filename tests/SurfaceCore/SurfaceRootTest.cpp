#include "Strips/SurfaceChannelsTestSupport.h"
#include "SurfaceServicesRecorder.h"

#include "support/MixerConfigurations.h"

#include "KRX/KRXCommon/Hardware/USBManager.h"
#include "KRX/Surface/Core/Colours/SurfaceChannelColours.h"
#include "KRX/Surface/Core/Identity/SurfaceIdentification.h"
#include "KRX/Surface/Core/Panel/DisplayADriver.h"
#include "KRX/Surface/Core/Panel/FaderCalibrationManager.h"
#include "KRX/Surface/Core/Panel/MotorFaderUSBDriver.h"
#include "KRX/Surface/Core/Panel/RotaryUSBDriver.h"
#include "KRX/Surface/Core/Panel/SwitchLEDUSBDriver.h"
#include "KRX/Surface/Core/Root/Surface.h"
#include "KRX/Surface/Core/Root/SurfaceHardwareDiscovery.h"
#include "KRX/Surface/Core/Scenes/SurfaceSceneSafeManager.h"
#include "KRX/KRXCommon/Storage/StorageGuards.h"
#include "QZNet/Core/RegistryRouter.h"
#include "QZNet/Core/Syscall.h"

#include <QSettings>
#include <gtest/gtest.h>

namespace SurfaceRootTestFile {
constexpr const char* kPanelPrefix = "Control Surface ";
bool Registered(const std::string& name) { return gRegistryRouter->FindObjectByName(name.c_str()) != nullptr; }
} // namespace SurfaceRootTestFile

// The surface root with its real panel drivers, on the strip test surface's
// probes for the mix rack and for the objects the root does not build yet.
class cSurfaceRootTest : public cSurfaceChannelsTest
{
protected:
    void DestroyObjects() override
    {
        mSurface.reset();
        cSurfaceChannelsTest::DestroyObjects();
    }
    void CreateProbes()
    {
        CreatePanelProbes();
        // The root builds the "Control Surface ..." objects of its panel; those
        // of objects still to be written come back once the root is built.
        for (auto it = mProbes.begin(); it != mProbes.end();) {
            if (it->first.rfind(SurfaceRootTestFile::kPanelPrefix, 0) == 0) {
                mPanelNames.emplace_back(it->first, it->second->GetNumberOfParameters());
                it = mProbes.erase(it);
            } else {
                ++it;
            }
        }
        CreateRackProbes();
        // The talkback key and its LED follow the rack's talkback state.
        for (UWORD talk : {0x105C, 0x105E})
            mProbes["Channel Mapper"]->SetParameter(talk, {0}, false);
        mProbes["Metering Repeater"].reset();
        mProbes["Metering Repeater"] = std::make_unique<cChannelsTestEngine>("Metering Repeater", 0x960);
        for (const auto& block : cSurfaceChannelColours::kBlocks)
            if (!RackProbe(block.mManagerName))
                mRackProbes[block.mManagerName] = std::make_unique<cChannelsTestEngine>(block.mManagerName, 0x100);
        for (const char* name : {"User Profile Manager", "StageBox Scene Manager"})
            mRackProbes[name] = std::make_unique<cChannelsTestEngine>(name, 0x10);
    }
    void Start()
    {
        if (mRackProbes.empty())
            CreateProbes();
        mSurface = std::make_unique<cSurface>(&mApplication);
        ProbeWhatThePanelLacks();
        mSurface->SetStripBuilder(&mChannelsFactory->mBuilder);
        mSurface->InitialEnquiryComplete(mRack);
        LinkAll(3000);
    }
    void Stop()
    {
        mSurface.reset();
        Pump();
    }
    void ProbeWhatThePanelLacks()
    {
        for (const auto& [name, parameters] : mPanelNames)
            if (!SurfaceRootTestFile::Registered(name))
                mProbes[name] = std::make_unique<cProbeNetObject>(name.c_str(), parameters);
    }
    cSurfaceChannels* RootChannels() const { return mSurface->GetSurfaceChannels(); }
    cMotorFaderUSBDriver* FaderBoard(size_t index) const { return mSurface->GetMotorFaderUSBDrivers().at(index); }

    cRecordingSurfaceApplication mApplication;
    std::unique_ptr<cSurface> mSurface;
    std::vector<std::pair<std::string, UWORD>> mPanelNames;
};

TEST_F(cSurfaceRootTest, PhaseOneBuildsBoardsAndIdentityPerModel)
{
    struct sCase {
        int mConsoleID;
        eUnitType mType;
        size_t mMotorFaderBoards;
    };
    for (const sCase& c : {sCase{8, eUnitTypeKestrowSurface, 2}, sCase{9, eUnitTypeLindaroSurface, 3},
                           sCase{10, eUnitTypeMavrelSurface, 3}}) {
        if (mRackProbes.empty())
            CreateProbes();
        SCOPED_TRACE(c.mConsoleID);
        QSettings().setValue(cSurfaceHardwareDiscovery::kConsoleIDSettingKey, c.mConsoleID);
        cSurface surface(&mApplication);
        LinkAll(200);
        EXPECT_EQ(cSurface::eBootOK, surface.GetBootFailure());
        EXPECT_EQ(c.mType, surface.GetUnitType());
        EXPECT_EQ(c.mMotorFaderBoards, surface.GetMotorFaderUSBManagers().size());
        ASSERT_NE(nullptr, surface.GetSurfaceIdentification());
        EXPECT_STREQ("No Device",
                     surface.GetSurfaceIdentification()->GetBoardVersion(cSurfaceIdentification::eProcessingBoard));
        // Nothing of the second phase exists before the rack has answered.
        EXPECT_FALSE(surface.IsPhaseTwoBuilt());
        EXPECT_EQ(nullptr, surface.GetSurfaceUserIdentification());
        surface.NewMixerConfiguration(false, true);
        surface.NewInputConfiguration();
    }
    QSettings().remove(cSurfaceHardwareDiscovery::kConsoleIDSettingKey);
}

// A blank image and the default configuration: the left bank's first strip
// shows input 1, and its fader reaches the input mixer once.
TEST_F(cSurfaceRootTest, PhaseTwoLinksTheStripsToTheRack)
{
    Start();
    ASSERT_TRUE(mSurface->IsPhaseTwoBuilt());
    ASSERT_NE(nullptr, RootChannels());
    EXPECT_STREQ("Surface Strip, Input Channel 01", RootChannels()->GetChannel(eInputChannelStrip, 0)->GetObjectName());
    EXPECT_EQ(128u + 16u + 24u + 22u + 2u, RootChannels()->GetAllStrips().size());

    // The left bank's first motor fader, moved by hand on its board.
    cMotorFaderUSBDriver* left = FaderBoard(0);
    cChannelsTestEngine* mixer = RackProbe("Input Mixer");
    Tick(2);
    Pump();
    mixer->ClearReceived();
    left->SetMotorFaderMoveFlag(0, false);
    left->SetMotorFaderScaleValue(0, 150);
    left->SetMotorFaderMoveFlag(0, false);
    Tick();
    Pump();
    ASSERT_EQ(1u, mixer->DataReceivedWithMethod(0x3000).size());
    // The bank does not drive the fader it was moved by.
    EXPECT_FALSE(left->GetMotorFaderMoveFlag(0));
    EXPECT_EQ(150, left->GetMotorFaderScaleValue(0));

    // The engine's change drives the fader.
    mixer->SetParameter(0x3000, Word(0x8000), true);
    Pump();
    EXPECT_TRUE(left->GetMotorFaderMoveFlag(0));
    const UBYTE driven = left->GetMotorFaderScaleValue(0);
    EXPECT_NE(150, driven);
    mixer->ClearReceived();
    Tick(10);
    Pump();
    EXPECT_TRUE(mixer->DataReceivedWithMethod(0x3000).empty());
    EXPECT_EQ(driven, left->GetMotorFaderScaleValue(0));

    // A second start is refused.
    ExpectError("Surface start refused: already started");
    mSurface->InitialEnquiryComplete(mRack);
}

// The image is never cleared: a restart of the run loop finds what the
// surface stored.
TEST_F(cSurfaceRootTest, ImageIsKeptAcrossARestart)
{
    Start();
    SendTo(mSurface->GetBankSwitcherManager(), cBankSwitcherManager::M_ROTARY_FUNCTION, {1});
    EXPECT_EQ(eRotaryFunctionPan, mSurface->GetBankSwitcherManager()->GetRotaryFunction());
    Stop();
    Start();
    EXPECT_EQ(eRotaryFunctionPan, mSurface->GetBankSwitcherManager()->GetRotaryFunction());
}

// A mixer change that comes with a show recall waits for the recall's input
// configuration, or for the recall's end when none comes.
TEST_F(cSurfaceRootTest, ConfigurationChangesRebuildTheStrips)
{
    Start();
    EXPECT_EQ(nullptr, RootChannels()->GetChannel(eMonoAuxChannelStrip, 6));
    mRack.mMixer = MakeMixerConfiguration(2, 1, 4, 1, 7, 3, eMainMixLR, 2, 2, 1);
    mSurface->NewMixerConfiguration(true, true);
    EXPECT_EQ(nullptr, RootChannels()->GetChannel(eMonoAuxChannelStrip, 6));
    mSurface->ShowRecallEnded();
    EXPECT_NE(nullptr, RootChannels()->GetChannel(eMonoAuxChannelStrip, 6));
    EXPECT_EQ(7, mSurface->GetMixerConfiguration().mNumberOfMonoAuxes);
    LinkAll(3000);

    mRack.mInputs.mIPStereoConfiguration.mStereo[0] = 1;
    mSurface->NewInputConfiguration();
    EXPECT_EQ(nullptr, RootChannels()->GetChannel(eInputChannelStrip, 1));
    EXPECT_TRUE(mSurface->GetInputConfiguration().IsPairStereo(0));
    LinkAll(3000);
}

// A scene's filter is merged with the surface's scene safes and handed out:
// the banks their flags, the MIDI strips theirs.
TEST_F(cSurfaceRootTest, RecallFiltersReachTheirOwners)
{
    Start();
    mSurface->GetSurfaceSceneSafeManager()->SetBankSwitcherLeftSafe(true);
    cSurfaceSceneSafesOrRecallFilter scene;
    scene.mOther.mFlag[sSurfaceOtherSceneSafeRecallFilters::eBankSwitcherRight] = true;
    scene.mMIDIStrip[3].mFlag[sMIDIStripSceneSafeRecallFilters::eMIDI] = true;
    mSurface->SetRecallFilters(scene);
    cBankSwitcherManager* manager = mSurface->GetBankSwitcherManager();
    EXPECT_TRUE(manager->GetBank(eBankLeft)->mRecallFilter);
    EXPECT_TRUE(manager->GetBank(eBankRight)->mRecallFilter);
    EXPECT_TRUE(mChannelsFactory->mBuilder.mMIDIFilters.at(3));
    EXPECT_FALSE(mChannelsFactory->mBuilder.mMIDIFilters.at(4));
    // The scene's own filter is left as it came.
    EXPECT_FALSE(scene.mOther.mFlag[sSurfaceOtherSceneSafeRecallFilters::eBankSwitcherLeft]);
}

// A new user without the "GEQ" permission ends graphic EQ on the faders.
TEST_F(cSurfaceRootTest, UserWithoutGEQPermissionEndsGEQOnFaders)
{
    Start();
    cBankSwitcherManager* manager = mSurface->GetBankSwitcherManager();
    manager->SelectChannel(RootChannels()->GetChannel(eMonoAuxChannelStrip, 0));
    manager->FlipFaderGEQ();
    Pump();
    const UBYTE mode = manager->GetBank(eBankLeft)->GetGEQMode();
    ASSERT_NE(0, mode);
    mApplication.mGranted = true;
    mSurface->UserChanged();
    EXPECT_EQ(mode, manager->GetBank(eBankLeft)->GetGEQMode());
    mApplication.mGranted = false;
    mSurface->UserChanged();
    EXPECT_EQ(0, manager->GetBank(eBankLeft)->GetGEQMode());
}
