#include "SurfaceSettingsTestSupport.h"

#include "KRX/KRXCommon/FileLocations.h"
#include "KRX/Surface/Core/Settings/SouthConfigManager.h"
#include "QZNet/Core/QZNetMethods.h"

using SurfaceSettingsTest::FileText;
using SurfaceSettingsTest::tBytes;
using SurfaceSettingsTest::WriteFileText;

namespace SouthConfigManagerTestData {
QString ProcessingPath()
{
    return cFileLocations::SouthConfigDirectory() + "SouthProcessingScreen.dat";
}
QString SettingsPath()
{
    return cFileLocations::SouthConfigDirectory() + "SouthSettingsScreen.dat";
}
const std::string kProcessingDefaults = "1\n0,0,\n1,0,\n2,\n";
const std::string kSettingsDefaults = "1\n3,0,5,15,\n3,2,5,15,\n";
const tBytes kProcessingBlock = {1, 0, 0, 1, 0, 2};
} // namespace SouthConfigManagerTestData

using SouthConfigManagerTestData::kProcessingBlock;
using SouthConfigManagerTestData::kProcessingDefaults;
using SouthConfigManagerTestData::kSettingsDefaults;
using SouthConfigManagerTestData::ProcessingPath;
using SouthConfigManagerTestData::SettingsPath;

class SouthConfigManagerTest : public cSurfaceSettingsTest
{
protected:
    void DestroyObjects() override
    {
        DestroyProbes();
        mProcessing.reset();
        mSettings.reset();
    }
    void Start()
    {
        mProcessing = std::make_unique<cSouthConfigManager>(cSouthConfigManager::kProcessingName,
                                                            cSouthConfigManager::eProcessingScreen);
        mSettings = std::make_unique<cSouthConfigManager>(cSouthConfigManager::kSettingsName,
                                                          cSouthConfigManager::eSettingsScreen);
    }
    // The processing manager's block as a newly linked object receives it.
    tBytes Block()
    {
        cProbeNetObject& probe = Probe("South Reader");
        Link(cSouthConfigManager::kProcessingName, 0x1000, "South Reader", 1);
        std::vector<tBytes> received = probe.DataReceivedWithMethod(0x1000);
        mProbes.pop_back();
        return received.size() == 1 ? received[0] : tBytes{};
    }
    void Send(cProbeNetObject& probe, UWORD method, const tBytes& data)
    {
        probe.Send(0, mProcessing->GetHandle(), method, data);
        Pump();
    }

    std::unique_ptr<cSouthConfigManager> mProcessing;
    std::unique_ptr<cSouthConfigManager> mSettings;
};

TEST_F(SouthConfigManagerTest, FilesAtStartAreReadOrReplacedByTheDefaults)
{
    struct sCase {
        const char* mWhat;
        std::string mFile;
        tBytes mBlock;
        std::string mFileAfter;
        std::vector<std::string> mErrors;
    };
    const std::vector<sCase> cases = {
        {"no file", "(missing)", kProcessingBlock, kProcessingDefaults, {}},
        {"a meter view", "1\n3,4,7,12,\n", {1, 3, 4, 7, 12}, "1\n3,4,7,12,\n", {}},
        {"another version", "2\n3,4,7,12,\n", kProcessingBlock, kProcessingDefaults, {"Mismatched version numbers"}},
        {"unknown types and short lines are left out, the rest read", "1\n0,1,\n9,1,\n\n3,1,\n2,\n1,1,\n",
         {1, 0, 1, 2, 1, 1}, "1\n0,1,\n9,1,\n\n3,1,\n2,\n1,1,\n", {"Unhandled type", "South display text"}},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.mWhat);
        QFile::remove(ProcessingPath());
        if (c.mFile != "(missing)")
            WriteFileText(ProcessingPath(), c.mFile);
        for (const std::string& error : c.mErrors)
            ExpectError(error);
        Start();
        EXPECT_EQ(Block(), c.mBlock);
        EXPECT_EQ(FileText(ProcessingPath()), c.mFileAfter);
        EXPECT_EQ(FileText(SettingsPath()), kSettingsDefaults);
        mProcessing.reset();
        mSettings.reset();
        VerifyAndClearErrors();
    }
}

TEST_F(SouthConfigManagerTest, AChangeReplacesTheListRewritesTheFileAndIsPassedOn)
{
    Start();
    cProbeNetObject& client = Probe("South Client");
    cProbeNetObject& other = Probe("South Other");
    Link(cSouthConfigManager::kProcessingName, 0x1000, "South Client");
    Link(cSouthConfigManager::kProcessingName, 0x1000, "South Other");

    const tBytes meters = {1, 3, 4, 7, 12, 1, 1};
    Send(client, 0x1000, meters);
    EXPECT_EQ(FileText(ProcessingPath()), "1\n3,4,7,12,\n1,1,\n");
    EXPECT_TRUE(Params(&client).empty());
    EXPECT_EQ(other.DataReceivedWithMethod(0x1000), std::vector<tBytes>{meters});
    EXPECT_EQ(Block(), meters);

    // Only the version byte: an empty list.
    Send(client, 0x1000, {1});
    EXPECT_EQ(FileText(ProcessingPath()), "1\n");
    EXPECT_EQ(Block(), tBytes{1});
    EXPECT_EQ(FileText(SettingsPath()), kSettingsDefaults);
}

TEST_F(SouthConfigManagerTest, MessagesWithAViewThatCannotBeReadAreRefusedWhole)
{
    Start();
    cProbeNetObject& client = Probe("South Client");
    cProbeNetObject& other = Probe("South Other");
    Link(cSouthConfigManager::kProcessingName, 0x1000, "South Other");
    struct sCase {
        const char* mWhat;
        tBytes mData;
        std::string mError;
    };
    const std::vector<sCase> cases = {
        // Read on, the 7 would have been a type and the 2 a values-only view.
        {"an unknown view type", {1, 0, 1, 7, 2}, "Unhandled type"},
        {"a meter view cut short", {1, 2, 3, 4}, "South display record"},
        {"no version byte", {}, "South Processing Config Manager"},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.mWhat);
        ExpectError(c.mError);
        AllowError("South Processing Config Manager");
        Send(client, 0x1000, c.mData);
        EXPECT_TRUE(Params(&other).empty());
        EXPECT_EQ(FileText(ProcessingPath()), kProcessingDefaults);
        EXPECT_EQ(Block(), kProcessingBlock);
        VerifyAndClearErrors();
    }
    // The store methods are no concern of the manager.
    ExpectError("Unknown Method: 10");
    ExpectError("Unknown Method: 11");
    Send(client, M_ALL_SET_CURRENT_STORE, {1, 3, 4, 7, 12});
    Send(client, M_ALL_GET_CURRENT_STORE, {});
    EXPECT_TRUE(client.Received().empty());
    EXPECT_EQ(Block(), kProcessingBlock);
}

TEST_F(SouthConfigManagerTest, FilesThatCannotBeOpenedAreLogged)
{
    SurfaceSettingsTest::BlockWithFolder(ProcessingPath());
    ExpectError("Could not open south config file for reading");
    Start();
    EXPECT_EQ(Block(), tBytes{1});
    cProbeNetObject& client = Probe("South Client");
    ExpectError("Could not open south config file for writing");
    Send(client, 0x1000, {1, 2});
    // Memory keeps the new list.
    EXPECT_EQ(Block(), (tBytes{1, 2}));
}
