// The scene safes areas: the safe manager's status becomes a raw safes file
// (file version, status version, the record's file form) and goes back as the
// status on recall. The rack's side runs against the rack's real safe manager.
#include "ShowTestSupport.h"
#include "support/ProbeNetObject.h"
#include "support/QZTestFixture.h"

#include "KRX/KRXCommon/Storage/NonVolatileStorageManager.h"
#include "KRX/StageBox/Core/Scenes/SceneSafeManager.h"
#include "KRX/Surface/Core/ShowManagement/SceneSafesArchiverRestorers.h"
#include "QZNet/Core/QZNetMethods.h"

#include <QBuffer>
#include <QDir>

#include <memory>

namespace {

class SceneSafesArchiverRestorerTest : public cQZNetTest
{
protected:
    void DestroyObjects() override
    {
        mRackArchiver.reset();
        mSurfaceArchiver.reset();
        mRackSafes.reset();
        mSurfaceSafes.reset();
    }
    void TearDown() override
    {
        cQZNetTest::TearDown();
        mStorage.reset();
    }
    void Make()
    {
        mStorage = std::make_unique<cNonVolatileStorageManager>(TempPath() + "/Audio Core SRAM", 0x10000, false, true);
        mRackSafes = std::make_unique<cSceneSafeManager>("Scene safe manager", *mStorage, nullptr);
        mSurfaceSafes = std::make_unique<cProbeNetObject>("Surface Scene Safe Manager", 204);
        mRackArchiver = std::make_unique<cStageBoxSceneSafesArchiverRestorer>(QString());
        mSurfaceArchiver = std::make_unique<cSurfaceSceneSafesArchiverRestorer>();
        Pump();
    }
    QDir ShowFolder() const { return QDir(TempPath() + "/Tmp/Show"); }
    QString SurfaceFile() const { return TempPath() + "/Tmp/Show/SceneSafes/SurfaceSceneSafes.dat"; }
    QString RackFile() const { return TempPath() + "/Tmp/Show/SceneSafes/StageBoxSceneSafes.dat"; }
    static std::vector<UBYTE> SurfaceStatus(const cSurfaceSceneSafesOrRecallFilter& safes, UBYTE statusVersion = 1)
    {
        cQZNetMessage m;
        m.SetLength(1);
        m.SetDataBufferUBYTE(statusVersion, 0);
        int position = 1;
        safes.AddSceneSafesOrRecallFilterToQZNetMessage(m, position);
        return cProbeNetObject::Bytes(m);
    }

    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    std::unique_ptr<cSceneSafeManager> mRackSafes;
    std::unique_ptr<cProbeNetObject> mSurfaceSafes;
    std::unique_ptr<cStageBoxSceneSafesArchiverRestorer> mRackArchiver;
    std::unique_ptr<cSurfaceSceneSafesArchiverRestorer> mSurfaceArchiver;
};

TEST_F(SceneSafesArchiverRestorerTest, TheSurfaceSafesFileIsTwoBytesAndTheRecordsFileForm)
{
    Make();
    cSurfaceSceneSafesOrRecallFilter safes;
    safes.mSoftKey[4] = true;
    safes.mIPControllers.mFlag[31] = true;
    mSurfaceArchiver->Archive(ShowFolder());
    Pump();
    EXPECT_FALSE(mSurfaceArchiver->GetArchiveComplete());
    ASSERT_EQ(mSurfaceSafes->ReceivedWithMethod(M_ALL_GET_CURRENT_STORE).size(), 1u);
    // The safe manager's own status version (7 here) is kept apart from the
    // file's version, which comes first.
    mSurfaceSafes->Send(0, mSurfaceArchiver->GetHandle(), M_REPLY_OK, SurfaceStatus(safes, 7));
    Pump();
    EXPECT_TRUE(mSurfaceArchiver->GetArchiveComplete());

    QBuffer form;
    form.open(QIODevice::WriteOnly);
    safes.Write(form);
    EXPECT_EQ(cShowTestFiles::ReadFile(SurfaceFile()), QByteArray("\x01\x07", 2) + form.data());

    // Recalled: the status goes back to the safe manager as it came.
    mSurfaceSafes->ClearReceived();
    mSurfaceArchiver->Restore(ShowFolder(), 6);
    Pump();
    EXPECT_EQ(mSurfaceSafes->DataReceivedWithMethod(M_ALL_SET_CURRENT_STORE),
              (std::vector<std::vector<UBYTE>>{SurfaceStatus(safes, 7)}));
}

TEST_F(SceneSafesArchiverRestorerTest, TheRacksSafesRoundTripThroughItsSafeManager)
{
    Make();
    mRackSafes->SetGangingSafe(true);
    mRackSafes->SetPreampSafe(7, true);
    mRackArchiver->Archive(ShowFolder());
    Pump();
    ASSERT_TRUE(mRackArchiver->GetArchiveComplete());
    ASSERT_EQ(cShowTestFiles::ReadFile(RackFile()).left(2), QByteArray("\x01\x01", 2));

    mRackSafes->SetGangingSafe(false);
    mRackSafes->SetPreampSafe(7, false);
    mRackSafes->SetPreampSafe(8, true);
    mRackArchiver->Restore(ShowFolder(), 6);
    Pump();
    EXPECT_TRUE(mRackSafes->GetSafes().mOther.mFlag[sStageBoxOtherSceneSafeRecallFilter::eGanging]);
    EXPECT_TRUE(mRackSafes->GetSafes().mPreamp[7].mFlag[0]);
    EXPECT_FALSE(mRackSafes->GetSafes().mPreamp[8].mFlag[0]);
}

TEST_F(SceneSafesArchiverRestorerTest, FailuresLeaveTheSafesOutOrUnchanged)
{
    // A store before the find was answered leaves the safes out.
    mSurfaceSafes = std::make_unique<cProbeNetObject>("Surface Scene Safe Manager", 204);
    mSurfaceArchiver = std::make_unique<cSurfaceSceneSafesArchiverRestorer>();
    ExpectError("Seek Failed / Incomplete.");
    mSurfaceArchiver->Archive(ShowFolder());
    EXPECT_TRUE(mSurfaceArchiver->GetArchiveComplete());
    Pump();
    VerifyAndClearErrors();

    // A refused status request ends the store without a file.
    ExpectError("Archive Failure");
    mSurfaceArchiver->Archive(ShowFolder());
    Pump();
    mSurfaceSafes->Send(0, mSurfaceArchiver->GetHandle(), M_REPLY_FAIL);
    Pump();
    EXPECT_TRUE(mSurfaceArchiver->GetArchiveComplete());
    EXPECT_FALSE(QFile::exists(SurfaceFile()));
    VerifyAndClearErrors();

    // No file: nothing is sent. A file of another version: nothing is sent either,
    // not even the safes read from an earlier show.
    mSurfaceSafes->ClearReceived();
    ExpectError("SurfaceSceneSafes.dat does not exist");
    mSurfaceArchiver->Restore(ShowFolder(), 6);
    VerifyAndClearErrors();
    cShowTestFiles::WriteFile(SurfaceFile(), QByteArray("\x02\x01", 2) + QByteArray(172, '\x01'));
    ExpectError("Invalid Surface Global Scene Safes Version: 2");
    mSurfaceArchiver->Restore(ShowFolder(), 6);
    VerifyAndClearErrors();
    cShowTestFiles::WriteFile(SurfaceFile(), QByteArray("\x01\x01\x09", 3));
    ExpectError("Invalid Surface Scene Safes Or Recall Filter Version: 9");
    mSurfaceArchiver->Restore(ShowFolder(), 6);
    Pump();
    EXPECT_TRUE(mSurfaceSafes->ReceivedWithMethod(M_ALL_SET_CURRENT_STORE).empty());
}

} // namespace
