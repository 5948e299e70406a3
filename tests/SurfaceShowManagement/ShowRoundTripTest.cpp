// A show stored from and recalled into the rack's real objects: the identity
// takes the show's configurations, the discovery object reports them back,
// and "Last Show Recalled Manager" ends up holding the show's name.
#include "ShowTestSupport.h"
#include "support/QZTestFixture.h"

#include "KRX/KRXCommon/FileLocations.h"
#include "KRX/KRXCommon/Storage/NonVolatileStorageManager.h"
#include "KRX/KRXCommon/Surface/ApplicationStageboxInterface.h"
#include "KRX/KRXCommon/Surface/Discovery.h"
#include "KRX/KRXCommon/Surface/StageBoxDiscoveryObjectBase.h"
#include "KRX/KRXCommon/Surface/USBHotPlugFileManager.h"
#include "KRX/StageBox/Core/AudioCore/NolbaIdentification.h"
#include "KRX/StageBox/Core/AudioCore/NolbaIdentificationClients.h"
#include "KRX/StageBox/Core/LastShowRecalledManager.h"
#include "KRX/Surface/Core/ShowManagement/ShowApplicationInterface.h"
#include "KRX/Surface/Core/ShowManagement/MIDISettingsArchiverRestorer.h"
#include "KRX/Surface/Core/ShowManagement/ShowFileManager.h"
#include "KRX/Surface/Core/ShowManagement/ShowSurfaceInterface.h"
#include "support/ProbeNetObject.h"

#include <QFileInfo>

#include <cstring>
#include <memory>

namespace {

// The audio core is present; the engine it would rebuild is not needed here.
struct sShowTestAudioCore : cNolbaIdentificationAudioCore {
    void NewMixerConfiguration(const sMixerConfigurationSettings&) override {}
    void NewInputStereoConfiguration(const sInputConfigurationSettings&) override {}
    void LoadOfflineCorvexDevice(UBYTE) override {}
};

class ShowRoundTripTest : public cQZNetTest,
                          protected cShowTestFiles,
                          public cNolbaIdentificationRoot,
                          public cApplicationStageboxInterface,
                          public cShowApplicationInterface,
                          public cShowSurfaceInterface
{
protected:
    // The rack root, the application and the surface around the objects under test.
    UBYTE GetBootStatus() const override { return 0; } // booted: the engine links follow
    void NewMixerConfiguration(bool) override {}
    void NewMixerConfiguration(bool skipSceneCheck, bool) override
    {
        if (mManager)
            mManager->NewMixerConfiguration(skipSceneCheck);
    }
    void NewInputConfiguration() override
    {
        if (mManager)
            mManager->NewInputConfiguration();
    }
    void StageBoxConnectionTimeout() override {}
    void StageBoxInitialEnquiryComplete() override {}
    void StageBoxVersionMissmatch() override {}
    void StageBoxUnitTypeInvalid() override {}
    cUSBHotPlugFileManager* GetUSBHotPlugFileManager() override { return mUSB.get(); }
    cShowRecallSceneInterface* GetSceneManagerIntermediate() override { return nullptr; }

    void SetUp() override
    {
        cQZNetTest::SetUp();
        mStorage = std::make_unique<cNonVolatileStorageManager>(TempPath() + "/Audio Core SRAM", 0x10000, false, true);
        mIdentity = std::make_unique<cNolbaIdentification>(this, *mStorage);
        mIdentity->SetACDM(&mAudioCore);
        mLastShow = std::make_unique<cLastShowRecalledManager>();
        mUSB = std::make_unique<cUSBHotPlugFileManager>();
        mClient = std::make_unique<cProbeNetObject>("Show Client", 9);
        // Rack objects the discovery object links to that play no part in shows.
        mMapper = std::make_unique<cProbeNetObject>("Channel Mapper", 0x200);
        mMIDI = std::make_unique<cProbeNetObject>("MIDI Manager", 8);
        AllowError("UpdateNewObject needs overloading"); // the stand-ins hold no values
        cDiscovery::Instance()->Connect("", this, false);
        for (int i = 0; i < 100 && Discovery()->IsInitialEnquiryPending(); ++i)
            Tick();
        ASSERT_FALSE(Discovery()->IsInitialEnquiryPending());
        LinkAll();
        // Of the areas after the configurations, only the MIDI settings live
        // in this system (the others' objects would keep the builder waiting).
        tShowArchiverList areas;
        areas.push_back(std::make_unique<cMIDISettingsArchiverRestorer>());
        mManager = std::make_unique<cShowFileManager>(this, this, std::move(areas));
        LinkAll();
    }
    void DestroyObjects() override
    {
        mManager.reset();
        cDiscovery::DeleteInstance();
        mClient.reset();
        mMapper.reset();
        mMIDI.reset();
        mUSB.reset();
        mLastShow.reset();
        mIdentity.reset();
        mStorage.reset();
    }
    cStageBoxDiscoveryObjectBase* Discovery() { return cDiscovery::Instance()->GetStageBoxDiscoveryObject(); }
    int Ask(UWORD method, std::vector<UBYTE> data, UWORD reply)
    {
        mClient->ClearReceived();
        mClient->Send(0, mManager->GetHandle(), method, data);
        Pump();
        const auto replies = mClient->DataReceivedWithMethod(reply);
        return replies.size() == 1 && replies[0].size() == 1 ? replies[0][0] : -1;
    }
    static std::vector<UBYTE> Key(const char* name, UBYTE location, int extra = -1)
    {
        std::vector<UBYTE> bytes(41, 0);
        memcpy(bytes.data(), name, strlen(name));
        bytes[17] = location;
        if (extra >= 0)
            bytes.push_back(static_cast<UBYTE>(extra));
        return bytes;
    }
    // The rack takes a configuration as any client would set it.
    void SetRack(const sMixerConfigurationSettings& mixer, int stereoPair)
    {
        Discovery()->SendMixerConfigurationSetMessage(&mixer, false);
        sInputConfigurationSettings input;
        if (stereoPair >= 0)
            input.mIPStereoConfiguration.mStereo[stereoPair] = 1;
        Discovery()->SendInputConfigurationSetMessage(&input);
        Pump();
        ASSERT_EQ(mIdentity->GetMixerConfiguration(), mixer);
        ASSERT_EQ(Discovery()->GetMixerConfiguration(), mixer);
    }

    sShowTestAudioCore mAudioCore;
    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    std::unique_ptr<cNolbaIdentification> mIdentity;
    std::unique_ptr<cLastShowRecalledManager> mLastShow;
    std::unique_ptr<cUSBHotPlugFileManager> mUSB;
    std::unique_ptr<cProbeNetObject> mClient, mMapper, mMIDI;
    std::unique_ptr<cShowFileManager> mManager;
};

TEST_F(ShowRoundTripTest, TheRackTakesBackTheStoredConfigurationsAndTheShowName)
{
    AllowError("Could not get SceneManagerIntermediate"); // the surface has none here
    // Nor has either unit a scene safe manager: the safes areas are left out.
    AllowError("Scene Safe Archiver Restorer::Seek Failed / Incomplete.");
    AllowError("M_REPLY_FAIL, in State 0");
    AllowError("SceneSafes.dat does not exist");
    sMixerConfigurationSettings stored;
    stored.mNumberOfMonoGroups = 8;
    stored.mNumberOfStereoAuxes = 4;
    stored.mNumberOfMonoFXSends = 2;
    stored.mMainMixMode = 1;
    stored.mNumberOfPAFLs = 1;
    SetRack(stored, 3);
    Discovery()->SetMIDIChannelNumber(7);

    ASSERT_EQ(Ask(257, Key("Round Trip", 1), 263), 0);
    Pump();
    const QString archive = cFileLocations::UserShowDirectory() + "Round Trip.tar.gz";
    ASSERT_TRUE(QFileInfo::exists(archive));
    EXPECT_EQ(TarList(archive).filter("MixConfig.dat"), QStringList{"Show/MixConfig/MixConfig.dat"});
    EXPECT_EQ(RunTar({"-xzOf", archive, "Show/MIDI/MIDISettings.dat"}), QByteArray("1\n7\n"));

    sMixerConfigurationSettings other;
    other.mNumberOfMonoAuxes = 16;
    other.mMainMixMode = 3;
    SetRack(other, -1);
    Discovery()->SetMIDIChannelNumber(1);

    ASSERT_EQ(Ask(258, Key("Round Trip", 1, 0), 265), 0);
    Pump();
    EXPECT_EQ(mIdentity->GetMixerConfiguration(), stored);
    EXPECT_TRUE(mIdentity->GetInputConfiguration().IsPairStereo(3));
    EXPECT_EQ(Discovery()->GetMIDIChannel(), 7);
    EXPECT_FALSE(mManager->IsRecallInProgress());
    EXPECT_EQ(mLastShow->GetLastShowName(), "Round Trip");
    EXPECT_EQ(ReadFile(cFileLocations::StageBoxLastRecalledShowFilePath()), QByteArray("Round Trip\n"));
    EXPECT_EQ(mManager->GetCurrentShowName(), "Round Trip");

    // The same configuration again: the rack reports it unchanged and the recall still ends.
    ASSERT_EQ(Ask(258, Key("Round Trip", 1, 0), 265), 0);
    Pump();
    EXPECT_FALSE(mManager->IsRecallInProgress());

    // A damaged copy is refused as one that cannot be extracted, and nothing
    // of it reaches the rack: configurations, MIDI channel and name stay.
    AllowError("Error reading");
    AllowError("Error extracting");
    AllowError("Fatal error");
    AllowError("Could not open tar file");
    AllowError("refused");
    const QByteArray whole = ReadFile(archive);
    WriteFile(cFileLocations::UserShowDirectory() + "Damaged.tar.gz", whole.left(whole.size() / 2));
    mManager->BuildFileListForLocation(cFileLocations::UserShowDirectory(), eShowLocationUser);
    SetRack(other, -1);
    Discovery()->SetMIDIChannelNumber(1);
    Pump();
    EXPECT_EQ(Ask(258, Key("Damaged", 1, 0), 265), 1);
    Pump();
    EXPECT_FALSE(mManager->IsRecallInProgress());
    EXPECT_EQ(mIdentity->GetMixerConfiguration(), other);
    EXPECT_FALSE(mIdentity->GetInputConfiguration().IsPairStereo(3));
    EXPECT_EQ(Discovery()->GetMIDIChannel(), 1);
    EXPECT_EQ(mLastShow->GetLastShowName(), "Round Trip");
    EXPECT_EQ(mManager->GetCurrentShowName(), "Round Trip");
}

// A restart after "Encore" was recalled: the show file manager comes back
// first, while the rack's manager is not there to link to, and the rack's
// manager comes back later with the name it kept.
class ShowRoundTripRestartTest : public ShowRoundTripTest
{
protected:
    void LinkClient()
    {
        CreateAssignmentsUtility("Show File Manager", 0x1004, "Show Client", 0x1004, false, 0, 0);
        LinkAll();
    }
    void RecallEncoreAndRestartWithoutTheRack()
    {
        LinkClient();
        std::vector<UBYTE> complete(18, 0);
        memcpy(complete.data() + 1, "Encore", 6);
        mClient->Send(0, mManager->GetHandle(), 0x1004, complete);
        Pump();
        EXPECT_EQ(mLastShow->GetLastShowName(), "Encore");
        EXPECT_EQ(ReadFile(cFileLocations::StageBoxLastRecalledShowFilePath()), QByteArray("Encore\n"));

        AllowError("Can't find = Last Show Recalled Manager");
        AllowError("mSourcePath = Last Show Recalled Manager");
        AllowError("SourceParam: 4096");
        AllowError("SourceParam: 4097");
        mManager.reset();
        mLastShow.reset();
        LinkAll();
        tShowArchiverList areas;
        mManager = std::make_unique<cShowFileManager>(this, this, std::move(areas));
        // Its own links to the rack wait for an object that is not there: they
        // are dropped, as a connection that is not made yet leaves them.
        Pump();
        gSystemBuilder->AbortAllLinksAndExitbusy();
    }
    // The client asks for the lists, as it does once it has found the manager.
    void SynchroniseClient()
    {
        mClient->ClearReceived();
        mClient->Send(0, mManager->GetHandle(), 256, {});
        Pump();
        ASSERT_FALSE(mClient->DataReceivedWithMethod(0x1004).empty());
        EXPECT_EQ(mClient->DataReceivedWithMethod(0x1004).back().at(1), 0) << "no name yet";
        mClient->ClearReceived();
    }
    // The rack's manager is back with the name it kept, and is linked as a
    // unit's is once the editor has connected to it.
    void BringBackTheRack()
    {
        mLastShow = std::make_unique<cLastShowRecalledManager>();
        EXPECT_EQ(mLastShow->GetLastShowName(), "Encore");
        CreateAssignmentsUtility("Last Show Recalled Manager", 0x1000, "Show File Manager", 0x1004, true, 0, 0);
        CreateAssignmentsUtility("Last Show Recalled Manager", 0x1001, "Show File Manager", 0x1005, false, 0, 1);
        LinkAll();
        EXPECT_EQ(mManager->GetCurrentShowName(), "Encore");
    }
    void ExpectClientToldEncoreOnce()
    {
        const auto told = mClient->DataReceivedWithMethod(0x1004);
        ASSERT_EQ(told.size(), 1u) << "the client is told the name once";
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(told[0].data() + 1)), "Encore");
        EXPECT_EQ(ReadFile(cFileLocations::StageBoxLastRecalledShowFilePath()), QByteArray("Encore\n"));
    }
};

// The name of the show last recalled outlives a restart of the rack's
// manager and the show file manager, and reaches a client that synchronised
// before the rack's manager was back and was told no name then.
TEST_F(ShowRoundTripRestartTest, TheLastShowsNameOutlivesARestartAndReachesAnEarlySynchronisedClient)
{
    RecallEncoreAndRestartWithoutTheRack();
    LinkClient();
    SynchroniseClient();
    BringBackTheRack();
    ExpectClientToldEncoreOnce();
}

// As at the program's start: the client finds the manager and synchronises
// while its own link commands still wait in the system builder's queue, the
// rack's name comes, and only then is the client linked.
TEST_F(ShowRoundTripRestartTest, TheLastShowsNameReachesAClientSynchronisedBeforeItsLinksWereMade)
{
    RecallEncoreAndRestartWithoutTheRack();
    SynchroniseClient();
    BringBackTheRack();
    LinkClient();
    ExpectClientToldEncoreOnce();
}

} // namespace
