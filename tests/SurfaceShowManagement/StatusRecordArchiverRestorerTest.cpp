// The seek-object area shape: the status record fetched with method 11 becomes
// the two-line area file, and the file goes back with method 10, byte for byte.
#include "ShowTestSupport.h"
#include "support/ProbeNetObject.h"
#include "support/QZTestFixture.h"

#include "KRX/Surface/Core/ShowManagement/StatusRecordArchiverRestorer.h"
#include "QZNet/Core/QZNetMethods.h"

#include <QDir>

#include <memory>

namespace {

class StatusRecordArchiverRestorerTest : public cQZNetTest, protected cShowTestFiles
{
protected:
    void DestroyObjects() override
    {
        mArchiver.reset();
        mObject.reset();
    }
    void Make(bool withObject = true)
    {
        if (withObject)
            mObject = std::make_unique<cProbeNetObject>("Audio Clock Source", 1);
        mArchiver = std::make_unique<cStatusRecordArchiverRestorer>(
            "Audio Clock Source Archiver Restorer", "cAudioClockSourceArchiverRestorer", "Audio Clock Source",
            "AudioClockSource", "AudioClockSource.dat");
        Pump();
    }
    QDir ShowFolder() const { return QDir(TempPath() + "/Tmp/Show"); }
    QString AreaFile() const { return TempPath() + "/Tmp/Show/AudioClockSource/AudioClockSource.dat"; }
    // Archives with the object answering the given record.
    void ArchiveWithReply(const std::vector<UBYTE>& record)
    {
        mObject->ClearReceived();
        mArchiver->Archive(ShowFolder());
        Pump();
        ASSERT_EQ(mObject->ReceivedWithMethod(M_ALL_GET_CURRENT_STORE).size(), 1u);
        EXPECT_FALSE(mArchiver->GetArchiveComplete());
        EXPECT_EQ(mArchiver->GetArchiveProgress(), 0);
        mObject->Send(0, mArchiver->GetHandle(), M_REPLY_OK, record);
        Pump();
        EXPECT_TRUE(mArchiver->GetArchiveComplete());
        EXPECT_EQ(mArchiver->GetArchiveProgress(), 1);
    }
    std::vector<std::vector<UBYTE>> RestoreFrom(const QByteArray& file)
    {
        WriteFile(AreaFile(), file);
        mObject->ClearReceived();
        mArchiver->Restore(ShowFolder(), 6);
        Pump();
        return mObject->DataReceivedWithMethod(M_ALL_SET_CURRENT_STORE);
    }

    std::unique_ptr<cProbeNetObject> mObject;
    std::unique_ptr<cStatusRecordArchiverRestorer> mArchiver;
};

TEST_F(StatusRecordArchiverRestorerTest, TheRecordRoundTripsThroughTheAreaFile)
{
    Make();
    ASSERT_TRUE(mArchiver->IsFound());
    EXPECT_EQ(mArchiver->GetProgressStepCount(), 1);
    ArchiveWithReply({1, 3});
    EXPECT_EQ(ReadFile(AreaFile()), QByteArray("1\n1,3,\n"));
    mObject->ClearReceived();
    mArchiver->Restore(ShowFolder(), 6);
    Pump();
    EXPECT_EQ(mObject->DataReceivedWithMethod(M_ALL_SET_CURRENT_STORE), (std::vector<std::vector<UBYTE>>{{1, 3}}));
    EXPECT_TRUE(mArchiver->GetRestoreComplete());

    ArchiveWithReply({});
    EXPECT_EQ(ReadFile(AreaFile()), QByteArray("1\n\n"));
    EXPECT_EQ(RestoreFrom(ReadFile(AreaFile())), (std::vector<std::vector<UBYTE>>{{}}));
}

TEST_F(StatusRecordArchiverRestorerTest, SecondLinesAreReadValueByValue)
{
    Make();
    const struct {
        const char* mLine;
        std::vector<UBYTE> mSent;
    } cases[] = {
        {"7,300,x,", {7, 44, 0}},
        {"1,3", {1}},
        {"255,0,", {255, 0}},
        {"", {}},
    };
    for (const auto& c : cases) {
        const auto sent = RestoreFrom(QByteArray("1\n") + c.mLine + "\n");
        ASSERT_EQ(sent.size(), 1u) << c.mLine;
        EXPECT_EQ(sent[0], c.mSent) << c.mLine;
    }
}

TEST_F(StatusRecordArchiverRestorerTest, AnotherFileVersionOrAMissingFileSendsNothing)
{
    Make();
    ExpectError("Invalid Version");
    EXPECT_TRUE(RestoreFrom("2\n1,3,\n").empty());
    QFile::remove(AreaFile());
    mArchiver->Restore(ShowFolder(), 6);
    Pump();
    EXPECT_TRUE(mObject->DataReceivedWithMethod(M_ALL_SET_CURRENT_STORE).empty());
}

// A damaged show's record line longer than any record is read only to its
// bound: refused before it is split, whatever it holds (one huge line of
// commas cost some thirty times its size when split whole).
TEST_F(StatusRecordArchiverRestorerTest, ALineLongerThanAnyRecordIsRefusedUnsplit)
{
    Make();
    for (const char fill : {',', '7'}) {
        SCOPED_TRACE(fill);
        ExpectError("record line longer than 262140 characters: nothing sent");
        EXPECT_TRUE(RestoreFrom("1\n" + QByteArray(262141, fill) + "\n").empty());
        VerifyAndClearErrors();
    }
    // Short values fit the line's bound, not a record: one value more than a
    // message holds is refused rather than sent with its length wrapped.
    ExpectError("65536 values do not fit a status record: nothing sent");
    EXPECT_TRUE(RestoreFrom("1\n" + QByteArray("0,").repeated(0x10000) + "\n").empty());
    VerifyAndClearErrors();
    // The longest record as written still goes out whole.
    QByteArray longest = "1\n";
    for (int i = 0; i < 0xFFFF; ++i)
        longest += "255,";
    const auto sent = RestoreFrom(longest + "\n");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].size(), 0xFFFFu);
}

TEST_F(StatusRecordArchiverRestorerTest, AnAreaThatCannotBeFetchedIsLeftOutAndCountsAsDone)
{
    // No object: the find fails, every store leaves the area out.
    ExpectError("M_REPLY_FAIL, in State 0");
    Make(false);
    EXPECT_FALSE(mArchiver->IsFound());
    ExpectError("cAudioClockSourceArchiverRestorer::Seek Failed / Incomplete.");
    mArchiver->Archive(ShowFolder());
    EXPECT_TRUE(mArchiver->GetArchiveComplete());
    mArchiver.reset();

    // The object refuses its record.
    Make();
    mArchiver->Archive(ShowFolder());
    Pump();
    ExpectError("Archive Failure");
    mObject->Send(0, mArchiver->GetHandle(), M_REPLY_FAIL);
    Pump();
    EXPECT_TRUE(mArchiver->GetArchiveComplete());
    EXPECT_FALSE(QFile::exists(AreaFile()));
}

TEST_F(StatusRecordArchiverRestorerTest, ARecordArrivingAfterTheShowGaveUpIsNotWritten)
{
    Make();
    mArchiver->Archive(ShowFolder());
    Pump();
    mArchiver->AbandonArchive();
    EXPECT_TRUE(mArchiver->GetArchiveComplete());
    mObject->Send(0, mArchiver->GetHandle(), M_REPLY_OK, {1, 3});
    Pump();
    EXPECT_FALSE(QFile::exists(AreaFile()));
    EXPECT_EQ(mArchiver->GetState(), cStatusRecordArchiverRestorer::eIdle);
}

} // namespace
