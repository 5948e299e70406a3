// The mix-rack root: the whole rack built in order until its boot status is 0
// and every link is made, its teardown, and a clean start.
#include "KRX/KRXCommon/FileLocations.h"
#include "KRX/KRXCommon/Expanders/CorvexDriver.h"
#include "KRX/KRXCommon/OptionCards/MADIOptionCardStatus.h"
#include "KRX/StageBox/Core/AudioCore/AudioCoreSeld.h"
#include "KRX/StageBox/Core/ChannelMapper/ChannelMapper.h"
#include "KRX/StageBox/Core/DSPManager.h"
#include "KRX/StageBox/Core/Expanders/StageBoxCorvexAnalogueInputDriver.h"
#include "KRX/StageBox/Core/Expanders/StageBoxCorvexDeviceManager.h"
#include "KRX/StageBox/Core/Expanders/StageBoxCorvexStatusManager.h"
#include "KRX/StageBox/Core/Expanders/StageBoxRackIO.h"
#include "KRX/StageBox/Core/MIDI/TCPMidiServerThread.h"
#include "KRX/StageBox/Core/NolbaBox.h"
#include "KRX/StageBox/Core/Mixers/ChannelGangingMaster.h"
#include "KRX/StageBox/Core/Scenes/KRXStageBoxSceneManager.h"

#include "AudioCoreTestSupport.h"
#include "NolbaBoxTestSupport.h"
#include "support/FakeNetworkLayer.h"
#include "support/MixerConfigurations.h"
#include "support/ProbeNetObject.h"

#include "QZNet/Core/QZNetMethods.h"
#include "QZNet/QT/UnitFinder.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTcpSocket>

namespace {

class NolbaBoxTest : public cNolbaBoxFixture
{
protected:
    // A scene manager request from a client, with the work it starts done.
    void ToSceneManager(cProbeNetObject& client, UWORD method, const std::vector<UBYTE>& data)
    {
        client.Send(0, Handle("StageBox Scene Manager"), method, data);
        Pump(cAudioCoreTest::kPumpLimit);
        LinkAll(cAudioCoreTest::kLinkTicks);
        Tick(5);
        Pump(cAudioCoreTest::kPumpLimit);
    }
};

TEST_F(NolbaBoxTest, TheRackIsBuiltInOrderAndLinkedWithBootStatusZero)
{
    Build();
    ASSERT_FALSE(gSystemBuilder->IsBusy());
    EXPECT_EQ(mBox->GetBootStatusCode(), 0u);
    EXPECT_EQ(gNolbaIdentification, mBox->GetIdentification());
    EXPECT_EQ(mBox->GetIdentification()->GetACDM(), mBox->GetAudioCore());
    EXPECT_EQ(mBox->GetIdentification()->GetBootStatus(), 0);
    ASSERT_NE(mBox->GetTCPMIDIServerThread(), nullptr);
    EXPECT_TRUE(mBox->GetTCPMIDIServerThread()->isRunning());
    EXPECT_NE(mBox->GetUserProfileManager(), nullptr);
    EXPECT_NE(mBox->GetDateTimeManager(), nullptr);
    // The expander and option-card side is the rack's own.
    auto* rackIO = dynamic_cast<cStageBoxRackIO*>(mBox->GetAudioCore()->GetRackIO());
    ASSERT_NE(rackIO, nullptr);
    ASSERT_NE(rackIO->GetLinkDriver(), nullptr);
    EXPECT_EQ(rackIO->GetLinkDriver()->GetDeviceManager(),
              static_cast<cCorvexDeviceManager*>(rackIO->GetDeviceManager()));
    EXPECT_NE(rackIO->GetMicPreDriver(), nullptr);
    EXPECT_NE(rackIO->GetAnalogueInputDriver(), nullptr);
    EXPECT_NE(rackIO->GetDigitalInputDriver(), nullptr);
    EXPECT_NE(rackIO->GetDigitalOutputDriver(), nullptr);
    ASSERT_NE(rackIO->GetOptionCardManager(), nullptr);
    EXPECT_NE(dynamic_cast<cStageBoxCorvexStatusManager*>(mBox->GetExpanderStatus()), nullptr);

    // Objects register in the order they are built.
    const char* order[] = {"Nolba Box Identification", "Embedded Scene Recall", "StageBox Scene Manager",
                           "Stagebox Corvex Status Manager", "Zero dB Mic-Pre", "Stagebox Option Card Discovery",
                           "Input Channel Name Colour Manager", "Monitor Channel Name Colour Manager",
                           "Input Mixer", "StageBox Analogue Input, Number 01", "StageBox Analogue Input, Number 64",
                           "Stagebox Corvex NetObject", "StageBox Corvex Analogue Input, Number 01",
                           "StageBox Corvex Analogue Input, Number 64", "Input Type PEQ Attributes",
                           "StageBox Metering Repeater", "StageBox IP Ctlr Manager Holder",
                           "StageBox Lumo6 Manager 01", "StageBox Lumo6 Manager 16", "StageBox Lumo8 Manager 01",
                           "StageBox Lumo8 Manager 16", "Control Surface Channel Selector 01", "MIDI Manager",
                           "MIDI MMC Mediator", "StageBox Word Clock BNC controller", "User Profile Manager",
                           "Date Time Manager", "MADI Set-up Option Card, 01", "Vek Option Card Status. Option Card, 02"};
    for (size_t i = 1; i < sizeof(order) / sizeof(order[0]); ++i)
        EXPECT_LT(Handle(order[i - 1]), Handle(order[i])) << order[i];

    // The status manager took the expander's record from the link: the first
    // expander is the rack's device 0, with a preamp card in slot 0 that
    // the channel mapper and the selectors now see.
    cCorvexDeviceStatus* status = mBox->GetExpanderStatus()->GetDeviceStatus();
    EXPECT_TRUE(status->IsDeviceConnected(0));
    EXPECT_TRUE(status->IsAnalogueInputCard(0, 0));
    EXPECT_FALSE(status->IsAnalogueInputCard(0, 1));
    EXPECT_FALSE(status->IsDeviceConnected(1));

    // The scene manager reaches the engine through the root.
    EXPECT_EQ(mBox->GetMixerConfiguration(), mBox->GetAudioCore()->GetMixerConfiguration());
    EXPECT_EQ(mBox->GetOptionCardObjectNames(),
              (std::vector<std::string>{"MADI Set-up Option Card, 01", "Vek Option Card Status. Option Card, 02"}));
    // The image lives where the rack keeps it.
    EXPECT_TRUE(QFile::exists(cFileLocations::AudioCoreSRAMFilePath()));
}

TEST_F(NolbaBoxTest, TheMIDIThreadStopsOnceAndTheTeardownDeletesInOrder)
{
    const int before = cNetObject::LiveObjectCount();
    Build();
    mBox->DestroyTCPMIDIServerThread();
    EXPECT_EQ(mBox->GetTCPMIDIServerThread(), nullptr);
    mBox->DestroyTCPMIDIServerThread();
    mBox.reset();
    EXPECT_EQ(gNolbaIdentification, nullptr);
    EXPECT_EQ(cNetObject::LiveObjectCount(), before);
}

TEST_F(NolbaBoxTest, ACleanStartRemovesTheDataAndTheRackScenesAndStartsFromAZeroImage)
{
    // A rack that ran before: its image holds a mixer configuration, a scene is stored.
    Build();
    sMixerConfigurationSettings mixer = WorkedExampleMixerConfiguration();
    mBox->GetIdentification()->SetMixerConfiguration(mixer);
    mBox.reset();
    QDir().mkpath(cFileLocations::StageBoxScenesDirectory());
    QFile scene(cFileLocations::StageBoxScenesDirectory() + "Scene 1.dat");
    ASSERT_TRUE(scene.open(QIODevice::WriteOnly));
    scene.write("scene");
    scene.close();
    QFile marker(cFileLocations::DataDirectory() + "marker");
    ASSERT_TRUE(marker.open(QIODevice::WriteOnly));
    marker.close();

    // A normal start keeps them.
    Build();
    EXPECT_EQ(mBox->GetMixerConfiguration(), mixer);
    mBox.reset();
    EXPECT_TRUE(QFile::exists(scene.fileName()));

    mHost.mCleanStart = true;
    Build();
    EXPECT_FALSE(QFile::exists(marker.fileName()));
    EXPECT_FALSE(QFile::exists(scene.fileName()));
    EXPECT_NE(mBox->GetMixerConfiguration(), mixer);
    EXPECT_EQ(mBox->GetBootStatusCode(), 0u);
}

// A start that stops early keeps what it built, reports why through the
// identity, and tears down only that.
TEST_F(NolbaBoxTest, AFailedStartStopsAtItsStepAndReportsItsBootStatus)
{
    struct sCase
    {
        bool mUSBFails;
        ULONG mDSPBootError;
        ULONG mBootStatus;
        bool mDSPManagerBuilt;
    };
    const sCase cases[] = {{true, 0, 1, false}, {false, 5, 5, true}, {true, 5, 1, false}};
    for (const sCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.mUSBFails) + " " + std::to_string(c.mDSPBootError));
        const int before = cNetObject::LiveObjectCount();
        mHost.mUSBFails = c.mUSBFails;
        mHost.mDSPBootError = c.mDSPBootError;
        Build();
        EXPECT_FALSE(gSystemBuilder->IsBusy());
        EXPECT_EQ(mBox->GetBootStatusCode(), c.mBootStatus);
        ASSERT_NE(mBox->GetIdentification(), nullptr);
        EXPECT_EQ(mBox->GetIdentification()->GetBootStatus(), UBYTE(c.mBootStatus));
        EXPECT_EQ(mBox->GetDSPManager() != nullptr, c.mDSPManagerBuilt);
        EXPECT_EQ(mBox->GetMacAddressManager() != nullptr, c.mDSPManagerBuilt);
        EXPECT_EQ(mBox->GetSceneManager(), nullptr);
        EXPECT_EQ(mBox->GetExpanderStatus(), nullptr);
        EXPECT_EQ(mBox->GetAudioCore(), nullptr);
        EXPECT_EQ(mBox->GetMIDIManager(), nullptr);
        EXPECT_EQ(mBox->GetTCPMIDIServerThread(), nullptr);
        EXPECT_EQ(gRegistryRouter->FindObjectByName("Stagebox Corvex Status Manager"), nullptr);
        EXPECT_EQ(gRegistryRouter->FindObjectByName("Stagebox Corvex NetObject"), nullptr);
        mBox.reset();
        EXPECT_EQ(gNolbaIdentification, nullptr);
        EXPECT_EQ(cNetObject::LiveObjectCount(), before);
    }
}

// An expander connected later reaches the status manager through the link,
// and its changes go through the root to the audio core.
TEST_F(NolbaBoxTest, AnExpanderConnectedLaterIsSeenByTheStatusManager)
{
    Build();
    cCorvexDeviceStatus* status = mBox->GetExpanderStatus()->GetDeviceStatus();
    ASSERT_FALSE(status->IsDeviceConnected(1));
    // 60.5 dB on the second expander's first preamp input: the preamp makes
    // part of it and the channel mapper the trim, but only once the mapper
    // knows a preamp card is there, when the expander preamps send it again.
    auto* rackIO = dynamic_cast<cStageBoxRackIO*>(mBox->GetAudioCore()->GetRackIO());
    ASSERT_NE(rackIO, nullptr);
    rackIO->GetAnalogueInputDriver()->SetGain(32, 15488);
    ASSERT_NE(rackIO->GetAnalogueInputDriver()->GetTrim(32), 0);
    const UWORD secondExpanderFirstGain = 130 + 2 * 32;
    cChannelMapper* mapper = mBox->GetAudioCore()->GetChannelMapper();
    const SLONG gainBefore = mapper->GetCoefficient(secondExpanderFirstGain);
    QSettings settings;
    settings.setValue("Zv32 1 Connected", true);
    settings.setValue("Zv32 1/Slot 0 CardId", 1);
    settings.setValue("Zv32 1/Slot 2 CardId", 3);
    mBox->GetAudioCore()->LoadOfflineCorvexDevice(1);
    // The link publishes the record on its next tick.
    Tick();
    Pump(cAudioCoreTest::kPumpLimit);
    EXPECT_TRUE(status->IsDeviceConnected(1));
    EXPECT_TRUE(status->IsDigitalInputCard(1, 2));
    EXPECT_FALSE(status->IsDigitalInputCard(1, 1));
    EXPECT_NE(mapper->GetCoefficient(secondExpanderFirstGain), gainBefore);
    // The first expander is untouched.
    EXPECT_TRUE(status->IsDeviceConnected(0));
    EXPECT_TRUE(status->IsAnalogueInputCard(0, 0));

    settings.setValue("Zv32 1 Connected", false);
    settings.setValue("Zv32 1/Slot 0 CardId", 0);
    settings.setValue("Zv32 1/Slot 2 CardId", 0);
    mBox->GetAudioCore()->LoadOfflineCorvexDevice(1);
    // The link publishes the record on its next tick.
    Tick();
    Pump(cAudioCoreTest::kPumpLimit);
    EXPECT_FALSE(status->IsDeviceConnected(1));
    EXPECT_FALSE(status->IsDigitalInputCard(1, 2));
}

// A scene's embedded recall record reaches a unit found by discovery through
// the process's unit finder, and never this rack under its own unit name,
// even though the rack answers discovery too.
TEST_F(NolbaBoxTest, EmbeddedRecallReachesADiscoveredUnitAndNeverThisRackByName)
{
    cMultiUnitFinder finder;
    cMultiUnitFinder* const launcherFinder = gMultiUnitFinder;
    gMultiUnitFinder = &finder;
    Build();
    gMultiUnitFinder = launcherFinder;
    char ownName[cNolbaBoxIdentificationBase::kUnitNameLength + 1] = "Stage Left";
    mBox->GetIdentification()->SetUnitName(ownName);
    finder.SingleUnitFound(sUnit{QHostAddress(QString("10.0.0.4")), "Other Rack", "KRX Find"});
    finder.SingleUnitFound(sUnit{QHostAddress(QString("10.0.0.5")), "Stage Left", "KRX Find"});
    cFakeNetworkLayer network;
    network.mHosts["10.0.0.4"] = 7;
    network.mHosts["10.0.0.5"] = 8;
    auto store = std::make_unique<cProbeNetObject>("Scene Store Stand-in", 1);
    auto recall = [&](UWORD scene, const char* unit) {
        std::vector<UBYTE> record{1, UBYTE(scene >> 8), UBYTE(scene), 0, 0};
        record.insert(record.end(), unit, unit + strlen(unit) + 1);
        store->Send(0, Handle("Embedded Scene Recall"), M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, record);
        Pump();
    };
    // The other rack's scene manager is sought there, then told to recall scene 4.
    recall(4, "Other Rack");
    ASSERT_EQ(network.mSent.size(), 1u);
    const cQZNetMessage find = network.mSent[0];
    EXPECT_EQ(find.mConnectionId, 7);
    EXPECT_EQ(find.mMethod, M_REG_FIND_OBJECT);
    const std::string managerPath = "StageBox Scene Manager";
    std::vector<UBYTE> path(managerPath.begin(), managerPath.end());
    path.push_back(0);
    EXPECT_EQ(cProbeNetObject::Bytes(find), path);
    network.mSent.clear();
    cFakeNetworkLayer::AnswerFind(find, 0x55);
    Pump();
    Tick();
    ASSERT_EQ(network.mSent.size(), 1u);
    EXPECT_EQ(network.mSent[0].mConnectionId, 7);
    EXPECT_EQ(network.mSent[0].mDestination, 0x55);
    EXPECT_EQ(network.mSent[0].mMethod, 0x1002);
    EXPECT_EQ(cProbeNetObject::Bytes(network.mSent[0]), (std::vector<UBYTE>{0, 4}));

    // This rack by its own name: nothing is sought.
    network.mSent.clear();
    recall(5, "Stage Left");
    Tick(2);
    EXPECT_TRUE(network.mSent.empty());
    // Once the rack is renamed, that name is another unit's.
    char newName[cNolbaBoxIdentificationBase::kUnitNameLength + 1] = "Stage Right";
    mBox->GetIdentification()->SetUnitName(newName);
    recall(5, "Stage Left");
    ASSERT_EQ(network.mSent.size(), 1u);
    EXPECT_EQ(network.mSent[0].mConnectionId, 8);
    EXPECT_EQ(network.mSent[0].mMethod, M_REG_FIND_OBJECT);

    mBox.reset();
    store.reset();
}

// A gang of stereo groups stored in a rack scene: the whole rack recalls it,
// and Undo brings back the gang the recall replaced.
TEST_F(NolbaBoxTest, AStoredGangOfStereoGroupsIsRecalledAndUndone)
{
    Build();
    StoreMixerConfiguration(MakeMixerConfiguration(2, 5, 0, 0, 10, 4, eMainMixLR, 1, 0, 0));
    auto client = std::make_unique<cProbeNetObject>("Rack Scene Client", 1);
    auto gang = [](std::vector<UBYTE> members) {
        std::vector<UBYTE> bytes(cChannelGangingMaster::kRecordLength, 0);
        bytes[0] = eStereoGroupChannelStrip;
        for (int i = 0; i < sChannelGang::kMembers; ++i)
            bytes[1 + i] = i < int(members.size()) ? members[i] : 255;
        bytes[1 + sChannelGang::kMembers + sChannelGang::sAttributes::eFader] = 1;
        return bytes;
    };
    auto* ganging = static_cast<cChannelGangingMaster*>(gRegistryRouter->FindObjectByName("Channel Ganging"));
    ASSERT_NE(ganging, nullptr);
    auto members = [&]() {
        std::vector<UBYTE> list;
        for (UBYTE m : ganging->GetGang(0)->mMembers)
            if (m != sChannelGang::kEmptySlot)
                list.push_back(m);
        return list;
    };
    auto toManager = [&](UWORD method, std::vector<UBYTE> data) { ToSceneManager(*client, method, data); };
    client->Send(0, Handle("Channel Ganging"), 0x1000, gang({1, 2, 3}));
    Pump();
    LinkAll(cAudioCoreTest::kLinkTicks);
    toManager(M_SCENE_STORE, {0, 1});
    client->Send(0, Handle("Channel Ganging"), 0x1000, gang({1, 2}));
    Pump();
    LinkAll(cAudioCoreTest::kLinkTicks);
    ASSERT_EQ(members(), (std::vector<UBYTE>{1, 2}));

    toManager(M_SCENE_RECALL, {0, 1});
    EXPECT_EQ(members(), (std::vector<UBYTE>{1, 2, 3}));
    toManager(M_SCENE_UNDO, {});
    EXPECT_EQ(members(), (std::vector<UBYTE>{1, 2}));
}

// The gigabit Vek card's MAC address object has no status block: a scene
// holds the MADI card's settings beside it but never asks the MAC object.
TEST_F(NolbaBoxTest, ASceneWithAGigabitVekCardFittedStoresAndRecallsWithoutItsMACObject)
{
    Build({"4", "11"});
    EXPECT_NE(gRegistryRouter->FindObjectByName("PORT B GIGA VEK MAC Address Setup. Option Card, 02"), nullptr);
    EXPECT_EQ(mBox->GetOptionCardObjectNames(), (std::vector<std::string>{"MADI Set-up Option Card, 01"}));

    auto client = std::make_unique<cProbeNetObject>("Rack Scene Client", 1);
    auto toManager = [&](UWORD method, std::vector<UBYTE> data) { ToSceneManager(*client, method, data); };
    auto auxBNCMode = [&]() {
        auto* madi = static_cast<cMADIOptionCardStatus*>(gRegistryRouter->FindObjectByName("MADI Set-up Option Card, 01"));
        UBYTE value = 0xFF;
        EXPECT_TRUE(madi && madi->SettingValue(cMADIOptionCardStatus::kAuxBNCMode, value));
        return value;
    };
    client->Send(0, Handle("MADI Set-up Option Card, 01"), cMADIOptionCardStatus::kAuxBNCMode, {2});
    Pump();
    ASSERT_EQ(auxBNCMode(), 3);
    toManager(M_SCENE_STORE, {0, 7});
    client->Send(0, Handle("MADI Set-up Option Card, 01"), cMADIOptionCardStatus::kAuxBNCMode, {1});
    Pump();
    ASSERT_EQ(auxBNCMode(), 1);
    toManager(M_SCENE_RECALL, {0, 7});
    EXPECT_EQ(auxBNCMode(), 3);
}

} // namespace

TEST_F(NolbaBoxTest, MIDIOverTCPListensWhereTheHostSaysAndAnswersThere)
{
    // A unit serves every interface; a host that narrows it to loopback is
    // reached there, and the socket itself says where it is bound.
    for (const bool loopback : {false, true}) {
        SCOPED_TRACE(loopback ? "loopback" : "every interface");
        mHost.mLoopbackMIDI = loopback;
        Build();
        cTCPMidiServerThread* midi = mBox->GetTCPMIDIServerThread();
        ASSERT_NE(midi, nullptr);
        const quint16 port = midi->WaitForListening(5000);
        ASSERT_NE(port, 0);
        EXPECT_EQ(midi->ListeningAddress(),
                  loopback ? QHostAddress(QHostAddress::LocalHost) : QHostAddress(QHostAddress::AnyIPv4));
        QTcpSocket client;
        client.connectToHost(QHostAddress(QHostAddress::LocalHost), port);
        EXPECT_TRUE(client.waitForConnected(5000)) << client.errorString().toStdString();
        client.abort();
        mBox->DestroyTCPMIDIServerThread();
        mBox.reset();
    }
}
