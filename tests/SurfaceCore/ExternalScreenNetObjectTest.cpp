#include "SurfaceSettingsTestSupport.h"

#include "KRX/KRXCommon/FileLocations.h"
#include "KRX/Surface/Core/Settings/EventLogEcho.h"
#include "KRX/Surface/Core/Settings/ExternalScreenNetObject.h"
#include "KRX/Surface/Core/Settings/ExternalTouchScreenSpawner.h"

using SurfaceSettingsTest::FileText;
using SurfaceSettingsTest::tBytes;
using SurfaceSettingsTest::WriteFileText;

namespace ExternalScreenNetObjectTestData {
class cSpawnCounter : public cExternalTouchScreenSpawner
{
public:
    void SpawnExternalTouchScreenApp(bool restart) override { mSpawns.push_back(restart); }
    std::vector<bool> mSpawns;
};
} // namespace ExternalScreenNetObjectTestData

class ExternalScreenNetObjectTest : public cSurfaceSettingsTest
{
protected:
    void SetUp() override
    {
        cSurfaceSettingsTest::SetUp();
        mScreen = std::make_unique<cExternalScreenNetObject>(cExternalScreenNetObject::kClientObjectName, &mSpawner);
        mClient = &Probe("External Screen Client");
        Link(cExternalScreenNetObject::kClientObjectName, 0x1002, "External Screen Client");
    }
    void DestroyObjects() override
    {
        DestroyProbes();
        mScreen.reset();
        mEcho.reset();
    }
    void Send(UWORD method, const tBytes& data)
    {
        mClient->Send(0, mScreen->GetHandle(), method, data);
        Pump();
    }
    std::vector<tBytes> Reports() const { return mClient->DataReceivedWithMethod(0x1002); }
    static QString Path() { return cFileLocations::VGAViewportPositionPath(); }

    ExternalScreenNetObjectTestData::cSpawnCounter mSpawner;
    std::unique_ptr<cExternalScreenNetObject> mScreen;
    std::unique_ptr<cEventLogEcho> mEcho;
    cProbeNetObject* mClient = nullptr;
};

TEST_F(ExternalScreenNetObjectTest, OffsetsAreStoredInTheirOwnFolderAndReportedAsText)
{
    struct sCase {
        const char* mWhat;
        UWORD mOffset;
        std::string mFile;
        tBytes mReport;
    };
    const std::vector<sCase> cases = {
        {"three digits", 120, "120", {'1', '2', '0', 0, 0}},
        {"five digits are reported by their first four", 12345, "12345", {'1', '2', '3', '4', 0}},
        {"zero", 0, "0", {'0', 0, 0, 0, 0}},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.mWhat);
        // The data folder does not exist yet on a first start.
        QDir(cFileLocations::DataDirectory()).removeRecursively();
        mClient->ClearReceived();
        mSpawner.mSpawns.clear();
        Send(0x1000, {UBYTE(c.mOffset >> 8), UBYTE(c.mOffset)});
        EXPECT_EQ(FileText(Path()), c.mFile);
        EXPECT_EQ(mSpawner.mSpawns, std::vector<bool>{true});
        Send(0x1001, {});
        EXPECT_EQ(Reports(), std::vector<tBytes>{c.mReport});
    }
}

TEST_F(ExternalScreenNetObjectTest, AMissingFileIsCreatedWithZeroAndOddTextIsReportedAsBytes)
{
    Send(0x1001, {});
    EXPECT_EQ(FileText(Path()), "0");
    EXPECT_EQ(Reports(), (std::vector<tBytes>{{'0', 0, 0, 0, 0}}));
    EXPECT_TRUE(mSpawner.mSpawns.empty());

    struct sCase {
        const char* mWhat;
        std::string mFile;
        tBytes mReport;
    };
    const std::vector<sCase> cases = {
        {"text after a blank is dropped", "12 34\n", {'1', '2', 0, 0, 0}},
        {"a character beyond 8 bits becomes a zero byte", "1\xE2\x82\xAC" "2", {'1', 0, '2', 0, 0}},
        {"an empty file", "", {0, 0, 0, 0, 0}},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.mWhat);
        mClient->ClearReceived();
        WriteFileText(Path(), c.mFile);
        Send(0x1001, {});
        EXPECT_EQ(Reports(), std::vector<tBytes>{c.mReport});
    }
}

TEST_F(ExternalScreenNetObjectTest, AFailedWriteReportsFailureAndSpawnsNothing)
{
    SurfaceSettingsTest::BlockWithFolder(Path());
    AllowError("VGAPosition");
    Send(0x1000, {0, 120});
    EXPECT_GE(ErrorCount("VGAPosition"), 1);
    EXPECT_FALSE(mScreen->WriteVGAViewportOffsetToFile(5));
    EXPECT_TRUE(mSpawner.mSpawns.empty());
    VerifyAndClearErrors();

    ExpectError("External Screen Settings");
    Send(0x1000, {7});
    EXPECT_TRUE(mSpawner.mSpawns.empty());
}

TEST_F(ExternalScreenNetObjectTest, TheEchoPassesMessagesOnAndAsksForASyncWhenLinked)
{
    mEcho = std::make_unique<cEventLogEcho>("Event Log Echo");
    cProbeNetObject& server = Probe("Echo Server");
    cProbeNetObject& viewer = Probe("Echo Viewer");
    Link("Event Log Echo", 0x1004, "Echo Server");
    Link("Event Log Echo", 0x1003, "Echo Viewer");
    Link("Event Log Echo", 0x1003, "Echo Server");

    viewer.Send(0, mEcho->GetHandle(), 0x1003, {9, 8, 7});
    Pump();
    EXPECT_EQ(server.DataReceivedWithMethod(0x1003), (std::vector<tBytes>{{9, 8, 7}}));
    EXPECT_TRUE(viewer.DataReceivedWithMethod(0x1003).empty());

    Link("Event Log Echo", 0x1001, "Echo Viewer", 1);
    EXPECT_EQ(server.DataReceivedWithMethod(0x1004), std::vector<tBytes>{{}});

    ExpectError("UpdateNewObject method undefined");
    viewer.ClearReceived();
    Link("Event Log Echo", 0x1005, "Echo Viewer", 1);
    EXPECT_TRUE(Params(&viewer).empty());
    EXPECT_EQ(server.DataReceivedWithMethod(0x1004).size(), 1u);
}
