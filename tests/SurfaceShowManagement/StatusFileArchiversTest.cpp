// The areas held by one object's status record: each member's names, folder
// and file, and what the clock, bank, metering, signal generator, PEQ, AES and
// word clock members add to the common shape.
#include "ShowRackFixture.h"
#include "ShowTestSupport.h"

#include "KRX/Surface/Core/ShowManagement/AudioClockSourceArchiverRestorer.h"
#include "KRX/Surface/Core/ShowManagement/BankSwitcherManagerArchiverRestorer.h"
#include "KRX/Surface/Core/ShowManagement/MeteringRepeaterArchiverRestorer.h"
#include "KRX/Surface/Core/ShowManagement/PEQAttributesArchiverRestorer.h"
#include "KRX/Surface/Core/ShowManagement/SignalGeneratorArchiverRestorer.h"
#include "KRX/Surface/Core/ShowManagement/SurfaceAESSampleRateArchiverRestorer.h"
#include "KRX/Surface/Core/ShowManagement/WordClockOutArchiverRestorer.h"
#include "QZNet/Core/QZNetMethods.h"

#include <QDir>

#include <functional>
#include <memory>

namespace {

// Pairs one probe object, standing in for the owner of a status record, with the archiver under
// test. The probe does not answer a fetch by itself: Archive sends the reply by hand, and the
// tests then read the area file. Restore goes the other way, and Sent shows what reached the
// probe.
class StatusFileArchiversTest : public cShowRackFixture, protected cShowTestFiles
{
protected:
    using tMaker = std::function<std::unique_ptr<cStatusRecordArchiverRestorer>()>;

    // Takes things down in the reverse of the order Make builds them, and leaves the rack's own
    // objects to the base fixture afterwards.
    void DestroyObjects() override
    {
        mArchiver.reset();
        mObject.reset();
        cShowRackFixture::DestroyObjects();
    }
    void Make(const char* objectName, const tMaker& make)
    {
        // Tests call Make several times, so the old archiver goes before the object it had found
        // is replaced. The new object must exist before the new archiver, whose first find would
        // otherwise fail and wait for a retry. Pump lets the find and its answer through before
        // IsFound is checked.
        mArchiver.reset();
        mObject = std::make_unique<cProbeNetObject>(objectName, 1);
        mArchiver = make();
        Pump();
        ASSERT_TRUE(mArchiver->IsFound()) << objectName;
    }
    QDir ShowFolder() const { return QDir(TempPath() + "/Tmp/Show"); }
    QString File(const QString& relative) const { return TempPath() + "/Tmp/Show/" + relative; }
    void Archive(const std::vector<UBYTE>& record)
    {
        mArchiver->Archive(ShowFolder());
        Pump();
        // The count covers all fetches since the probe was made or last cleared, so a second
        // Archive needs a Restore or a new Make in between.
        ASSERT_EQ(mObject->ReceivedWithMethod(M_ALL_GET_CURRENT_STORE).size(), 1u);
        // The reply goes to the archiver's own handle and carries the record; the archive is
        // complete only once it has been handled.
        mObject->Send(0, mArchiver->GetHandle(), M_REPLY_OK, record);
        Pump();
        EXPECT_TRUE(mArchiver->GetArchiveComplete());
    }
    void Restore()
    {
        // Without this, Sent would also return messages from an earlier recall in the same test.
        mObject->ClearReceived();
        mArchiver->Restore(ShowFolder(), 6);
        Pump();
    }
    std::vector<std::vector<UBYTE>> Sent(UWORD method) const { return mObject->DataReceivedWithMethod(method); }

    std::unique_ptr<cProbeNetObject> mObject;
    std::unique_ptr<cStatusRecordArchiverRestorer> mArchiver;
};

TEST_F(StatusFileArchiversTest, EachRecordIsStoredInItsOwnFileAndSentBackByteForByte)
{
    const struct {
        const char* mObject;
        // A maker instead of a finished archiver, because Make has to create the probe object
        // first.
        tMaker mMake;
        const char* mArchiverName;
        const char* mFile;
        std::vector<UBYTE> mRecord;
        QByteArray mLine;
    } cases[] = {
        {"Audio Clock Source", [] { return std::make_unique<cAudioClockSourceArchiverRestorer>(""); },
         "Audio Clock Source Archiver Restorer", "AudioClockSource/AudioClockSource.dat", {1, 5}, "1,5,"},
        {"Word Clock Out", [] { return std::make_unique<cWordClockOutArchiverRestorer>(""); },
         "Word Clock Out Archiver Restorer", "WordClockOut/WordClockOut.dat", {1, 3}, "1,3,"},
        {"Surface AES Sample Rate", [] { return std::make_unique<cSurfaceAESSampleRateArchiverRestorer>(); },
         "Surface AES Sample Rate Archiver Restorer", "SurfaceAESSampleRate/SurfaceAESSampleRate.dat",
         {2, 2, 1, 1}, "2,2,1,1,"},
        {"Input Type PEQ Attributes",
         [] {
             // One class serves both PEQ areas. The file takes the object's name, not the
             // archiver's, which keeps the two apart in their shared folder.
             return std::make_unique<cPEQAttributesArchiverRestorer>("", "Input PEQ Attributes Archiver Restorer",
                                                                     "Input Type PEQ Attributes");
         },
         "Input PEQ Attributes Archiver Restorer", "PEQAttributes/Input Type PEQ Attributes.dat", {1, 0}, "1,0,"},
        {"Mix Type PEQ Attributes",
         [] {
             return std::make_unique<cPEQAttributesArchiverRestorer>("", "Mix PEQ Attributes Archiver Restorer",
                                                                     "Mix Type PEQ Attributes");
         },
         "Mix PEQ Attributes Archiver Restorer", "PEQAttributes/Mix Type PEQ Attributes.dat", {1, 1}, "1,1,"},
        {"Bank Switcher Manager", [] { return std::make_unique<cBankSwitcherManagerArchiverRestorer>(); },
         "Bank Switcher Manager Archiver Restorer", "BankSwitcher/BankSwitcher.dat", {1, 0, 255, 7}, "1,0,255,7,"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mObject);
        Make(c.mObject, c.mMake);
        EXPECT_STREQ(mArchiver->GetObjectName(), c.mArchiverName);
        Archive(c.mRecord);
        // Line one is the version and line two holds each byte in decimal with a comma after it,
        // the last one included: {1, 0, 255, 7} becomes "1,0,255,7,".
        EXPECT_EQ(ReadFile(File(c.mFile)), "1\n" + c.mLine + "\n");
        Restore();
        EXPECT_EQ(Sent(M_ALL_SET_CURRENT_STORE), (std::vector<std::vector<UBYTE>>{c.mRecord}));
    }
}

TEST_F(StatusFileArchiversTest, TheVersionIsTheLowByteOfLineOne)
{
    Make("Word Clock Out", [] { return std::make_unique<cWordClockOutArchiverRestorer>(""); });
    // 257 is 0x101, whose low byte is 1, so the file passes as version 1. The 2 further down has
    // no such match and is refused.
    WriteFile(File("WordClockOut/WordClockOut.dat"), "257\n1,2,\n");
    Restore();
    EXPECT_EQ(Sent(M_ALL_SET_CURRENT_STORE), (std::vector<std::vector<UBYTE>>{{1, 2}}));
    ExpectError("Invalid Version");
    WriteFile(File("WordClockOut/WordClockOut.dat"), "2\n1,2,\n");
    Restore();
    EXPECT_TRUE(Sent(M_ALL_SET_CURRENT_STORE).empty());
}

TEST_F(StatusFileArchiversTest, MissingFilesChangeNothingExceptWhereTheAreaSaysOtherwise)
{
    // The clock, word clock and AES areas stay quiet.
    Make("Word Clock Out", [] { return std::make_unique<cWordClockOutArchiverRestorer>(""); });
    Restore();
    EXPECT_TRUE(mObject->Received().empty());

    // The PEQ areas report the missing file.
    Make("Mix Type PEQ Attributes", [] {
        return std::make_unique<cPEQAttributesArchiverRestorer>("", "Mix PEQ Attributes Archiver Restorer",
                                                                "Mix Type PEQ Attributes");
    });
    // Announced before the recall, since the error is raised while it runs.
    ExpectError("Could not read from file");
    Restore();
    EXPECT_TRUE(mObject->Received().empty());
    // Closes the PEQ expectation here, so that it cannot cover an error from the metering part
    // below.
    VerifyAndClearErrors();

    // The metering repeater loads its defaults.
    Make("Metering Repeater", [] { return std::make_unique<cMeteringRepeaterArchiverRestorer>(); });
    Restore();
    // Exactly one message with an empty payload: the defaults are asked for, not sent as a record.
    EXPECT_EQ(Sent(cMeteringRepeaterArchiverRestorer::M_LOAD_DEFAULTS), (std::vector<std::vector<UBYTE>>{{}}));
    EXPECT_TRUE(Sent(M_ALL_SET_CURRENT_STORE).empty());
}

TEST_F(StatusFileArchiversTest, TheBanksUnfreezeAfterEveryRecallThatOpenedTheirFile)
{
    Make("Bank Switcher Manager", [] { return std::make_unique<cBankSwitcherManagerArchiverRestorer>(); });
    const UWORD reset = cBankSwitcherManagerArchiverRestorer::M_RESET_FREEZE_IN_LAYERS;
    Restore();
    EXPECT_TRUE(mObject->Received().empty()); // no file

    WriteFile(File("BankSwitcher/BankSwitcher.dat"), "1\n1,4,\n");
    Restore();
    // The order matters as well as the count: the record goes out first, then the reset that
    // unfreezes the layers.
    ASSERT_EQ(mObject->Received().size(), 2u);
    EXPECT_EQ(mObject->Received()[0].mMethod, M_ALL_SET_CURRENT_STORE);
    EXPECT_EQ(mObject->Received()[1].mMethod, reset);

    ExpectError("Invalid Version");
    WriteFile(File("BankSwitcher/BankSwitcher.dat"), "2\n1,4,\n");
    Restore();
    EXPECT_TRUE(Sent(M_ALL_SET_CURRENT_STORE).empty());
    // The file was opened, though its version was refused, so the reset is sent without any record
    // before it.
    EXPECT_EQ(Sent(reset).size(), 1u);
}

TEST_F(StatusFileArchiversTest, TheMeteringRepeaterFileHoldsTypedFields)
{
    Make("Metering Repeater", [] { return std::make_unique<cMeteringRepeaterArchiverRestorer>(); });
    EXPECT_STREQ(mArchiver->GetObjectName(), "Metering Repeater Archive Restorer");
    // One byte followed by three 16-bit values, high byte first: 0x8010 is 32784, 0x7F00 is 32512
    // and 0x0032 is 50. The file shows these numbers instead of the seven single bytes.
    const std::vector<UBYTE> record{1, 0x80, 0x10, 0x7F, 0x00, 0x00, 0x32};
    Archive(record);
    const QString file = File("MeteringRepeater/MeteringRepeater.dat");
    EXPECT_EQ(ReadFile(file), QByteArray("1\n1,32784,32512,50,\n"));
    Restore();
    EXPECT_EQ(Sent(M_ALL_SET_CURRENT_STORE), (std::vector<std::vector<UBYTE>>{record}));

    // A field over 16 bits keeps its low 16; text that is no number reads 0.
    WriteFile(file, "1\n1,65537,x,2\n");
    Restore();
    // 65537 is 0x10001 and leaves 0x0001, sent as 0, 1; "x" becomes 0, 0; and 2 becomes 0, 2.
    EXPECT_EQ(Sent(M_ALL_SET_CURRENT_STORE), (std::vector<std::vector<UBYTE>>{{1, 0, 1, 0, 0, 0, 2}}));

    ExpectError("Datalist is missing Data - number of items = 3");
    // Three values where the record needs four. The recall sends nothing at all, neither a part of
    // the record nor the defaults used for a missing file.
    WriteFile(file, "1\n1,2,3\n");
    Restore();
    EXPECT_TRUE(mObject->Received().empty());
}

TEST_F(StatusFileArchiversTest, TheSignalGeneratorFileCarriesTheBusAssignments)
{
    Make("Signal Generator Manager", [] { return std::make_unique<cSignalGeneratorArchiverRestorer>(""); });
    // The first and the last of the 64 buses, so that a shift by one in the flag lines would show.
    Discovery()->SetSigGenAssign(0, true);
    Discovery()->SetSigGenAssign(63, true);
    Pump();
    Archive({1, 2, 0x03, 0xE8, 0xFF, 0xF6, 0});
    const QString file = File("SignalGenerator/SignalGenerator.dat");
    const QList<QByteArray> lines = ReadFile(file).split('\n');
    ASSERT_EQ(lines.size(), 67); // 66 lines and the empty part after the last line end
    // Unlike the metering file, this one keeps single bytes: 0x03, 0xE8 stays 3,232 and is not
    // joined to 1000.
    EXPECT_EQ(lines[1], QByteArray("1,2,3,232,255,246,0,"));
    // The flag of bus i stands at lines[i + 2], after the version and the record, so bus 63 is at
    // lines[65].
    EXPECT_EQ(lines[2], QByteArray("true"));
    EXPECT_EQ(lines[3], QByteArray("false"));
    EXPECT_EQ(lines[65], QByteArray("true"));

    // Only ten flag lines: the rest are unassigned; only exactly "true" assigns.
    QByteArray shortFile = "1\n1,0,\n";
    for (int i = 0; i < 10; ++i)
        shortFile += (i % 3 == 0) ? "true\n" : (i == 1 ? "TRUE\n" : "false\n");
    WriteFile(file, shortFile);
    Restore();
    EXPECT_EQ(Sent(M_ALL_SET_CURRENT_STORE), (std::vector<std::vector<UBYTE>>{{1, 0}}));
    // Bus 63 was assigned before the recall and has no line in the short file, so this also proves
    // that missing lines clear old assignments.
    for (int i = 0; i < 64; ++i)
        EXPECT_EQ(Discovery()->GetSigGenAssign(i), i < 10 && i % 3 == 0) << i;
}

TEST_F(StatusFileArchiversTest, AnAreaWhoseObjectIsMissingIsLeftOutButItsFlagsAreStillRecalled)
{
    AllowError("M_REPLY_FAIL, in State 0");
    // A local archiver with no probe object, so its find fails. The fixture's own archiver and
    // object stay unset here.
    cSignalGeneratorArchiverRestorer archiver("");
    Pump();
    ASSERT_FALSE(archiver.IsFound());
    ExpectError("cSignalGeneratorArchiverRestorer::Seek Failed / Incomplete.");
    archiver.Archive(ShowFolder());
    // Complete at once, without a Pump: no reply is awaited, so a missing object cannot hold up
    // the store.
    EXPECT_TRUE(archiver.GetArchiveComplete());
    EXPECT_FALSE(QFile::exists(File("SignalGenerator/SignalGenerator.dat")));

    // The flags begin on line three, so "false" is bus 0 and "true" is bus 1. They reach Discovery
    // without the missing object.
    WriteFile(File("SignalGenerator/SignalGenerator.dat"), "1\n1,0,\nfalse\ntrue\n");
    archiver.Restore(ShowFolder(), 6);
    Pump();
    EXPECT_TRUE(Discovery()->GetSigGenAssign(1));
}

TEST_F(StatusFileArchiversTest, AnObjectMadeLaterIsFoundByARetry)
{
    AllowError("M_REPLY_FAIL, in State 0"); // each failed find
    cSurfaceAESSampleRateArchiverRestorer archiver;
    Pump();
    ASSERT_FALSE(archiver.IsFound());
    Tick(cArchiverRestorerSeekObjectBase::kFirstSeekRetryTicks); // tried again: still missing
    EXPECT_FALSE(archiver.IsFound());
    // Remembered so that the check below can show that no find was tried during the longer wait.
    const int failures = ErrorCount("M_REPLY_FAIL, in State 0");

    cProbeNetObject object("Surface AES Sample Rate", 3);
    // The first retry came after kFirstSeekRetryTicks and the next is due twice that later. This
    // stops one tick short, and the single tick after it triggers the find.
    Tick(2 * cArchiverRestorerSeekObjectBase::kFirstSeekRetryTicks - 1);
    EXPECT_FALSE(archiver.IsFound()); // the interval has doubled
    EXPECT_EQ(ErrorCount("M_REPLY_FAIL, in State 0"), failures);
    Tick(1);
    EXPECT_TRUE(archiver.IsFound());
    EXPECT_EQ(archiver.GetFoundHandle(), object.GetHandle());
}

} // namespace
