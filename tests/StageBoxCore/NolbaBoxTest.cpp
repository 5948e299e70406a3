// The mix-rack root: the whole rack built in order until its boot status is 0
// and every link is made, its teardown, and a clean start.
#include "KRX/KRXCommon/FileLocations.h"
#include "KRX/StageBox/Core/DSPManager.h"
#include "KRX/StageBox/Core/MIDI/TCPMidiServerThread.h"
#include "KRX/StageBox/Core/NolbaBox.h"
#include "KRX/StageBox/Core/Scenes/KRXStageBoxSceneManager.h"

#include "AudioCoreTestSupport.h"

#include <QDir>
#include <QFile>

namespace {

class cTestMixRackHost : public cMixRackHost
{
public:
    void ReadBoardPins(ciMX6GPIO& pins) const override { pins.mCleanStart = mCleanStart ? 1 : 0; }
    std::unique_ptr<cAudioCoreRackIO> CreateRackIO() override
    {
        auto io = std::make_unique<cRecordingRackIO>();
        mRackIO = io.get();
        return io;
    }
    UWORD GetMIDIServerPort() const override { return 0; }
    bool mCleanStart = false;
    cRecordingRackIO* mRackIO = nullptr;
};

class NolbaBoxTest : public cQZNetTest
{
protected:
    void Build()
    {
        mBox = std::make_unique<cNolbaBox>(&mHost);
        Pump(cAudioCoreTest::kPumpLimit);
        LinkAll(cAudioCoreTest::kLinkTicks);
    }
    void DestroyObjects() override { mBox.reset(); }
    static UWORD Handle(const char* name)
    {
        cNetObject* object = gRegistryRouter->FindObjectByName(name);
        EXPECT_NE(object, nullptr) << name;
        return object ? object->GetHandle() : 0;
    }

    cTestMixRackHost mHost;
    std::unique_ptr<cNolbaBox> mBox;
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
    // The rack I/O was asked for every part of the expander side, in order, and
    // the option cards' net objects came last.
    ASSERT_NE(mHost.mRackIO, nullptr);
    EXPECT_EQ(mHost.mRackIO->mCalls,
              (std::vector<std::string>{"option cards", "preamps", "expanders with core plain", "net objects"}));

    // Objects register in the order they are built.
    const char* order[] = {"Nolba Box Identification", "Embedded Scene Recall", "StageBox Scene Manager",
                           "Zero dB Mic-Pre", "Input Channel Name Colour Manager", "StageBox Metering Repeater",
                           "Control Surface Channel Selector 01", "MIDI Manager", "MIDI MMC Mediator",
                           "StageBox Word Clock BNC controller", "User Profile Manager", "Date Time Manager"};
    for (size_t i = 1; i < sizeof(order) / sizeof(order[0]); ++i)
        EXPECT_LT(Handle(order[i - 1]), Handle(order[i])) << order[i];

    // The scene manager reaches the engine through the root.
    EXPECT_EQ(mBox->GetMixerConfiguration(), mBox->GetAudioCore()->GetMixerConfiguration());
    EXPECT_EQ(mBox->GetOptionCardObjectNames(), std::vector<std::string>{"Option Card Slot 1"});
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
    ASSERT_NE(mHost.mRackIO, nullptr);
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

} // namespace
