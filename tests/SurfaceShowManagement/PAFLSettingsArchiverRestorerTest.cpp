// The PAFL settings area: the mirror kept through the 162 links, the
// version-4 line written field by field, the older layouts read by their
// tables, and the informs of a recall.
#include "ShowTestSupport.h"
#include "support/ProbeNetObject.h"
#include "support/QZTestFixture.h"

#include "KRX/Surface/Core/ShowManagement/PAFLSettingsArchiverRestorer.h"

#include <QDir>
#include <QStringList>

#include <memory>

namespace {

using tPAFL = cPAFLSettingsArchiverRestorer;

// Drives the archiver against eight probe objects that stand in for the owners of the PAFL
// settings. Values set on a probe reach the archiver through its links and must appear in the
// stored line; a restored line must come back out as parameter messages to the probes. GetValue()
// shows what the archiver itself holds after either path. SetUp() builds the probes and the
// archiver and links them, so a test starts with a linked archiver. Field numbers are 1-based, as
// in the file, hence the "- 1" in the list indices.
class PAFLSettingsArchiverRestorerTest : public cQZNetTest, protected cShowTestFiles
{
protected:
    void SetUp() override
    {
        cQZNetTest::SetUp();
        AllowError("UpdateNewObject needs overloading");
        mDCA = std::make_unique<cProbeNetObject>("DCA Levels and Mutes", 440);
        mBanks = std::make_unique<cProbeNetObject>("Bank Switcher Manager", 22);
        mTalk1 = std::make_unique<cProbeNetObject>("External Talk To PAFL Digital Attenuator 01", 3);
        mTalk2 = std::make_unique<cProbeNetObject>("External Talk To PAFL Digital Attenuator 02", 3);
        mMonitor = std::make_unique<cProbeNetObject>("Monitor Mixer", 7);
        mDelay1 = std::make_unique<cProbeNetObject>("PFL 01 Delay Left", 1);
        mDelay2 = std::make_unique<cProbeNetObject>("PFL 02 Delay Left", 1);
        mGains = std::make_unique<cProbeNetObject>("Main PAFL Gains", 120);
        mArchiver = std::make_unique<tPAFL>("");
        LinkAll();
    }
    void DestroyObjects() override
    {
        // The archiver goes first because it is linked to the probes and must not outlive them.
        mArchiver.reset();
        for (auto* probe : Probes())
            probe->reset();
    }
    std::vector<std::unique_ptr<cProbeNetObject>*> Probes()
    {
        // Addresses of the pointers, not of the probes, so that the same list serves for reading
        // the probes and for resetting them in DestroyObjects().
        return {&mDCA, &mBanks, &mTalk1, &mTalk2, &mMonitor, &mDelay1, &mDelay2, &mGains};
    }
    void ClearProbes()
    {
        for (auto* probe : Probes())
            (*probe)->ClearReceived();
    }
    size_t ParameterMessages()
    {
        size_t count = 0;
        // Summed over the eight probes, so a test can tell how many values a recall sent without
        // knowing which object received which.
        for (auto* probe : Probes())
            count += Params(probe->get()).size();
        return count;
    }
    QDir ShowFolder() const { return QDir(TempPath() + "/Tmp/Show"); }
    QString AreaFile() const { return TempPath() + "/Tmp/Show/PAFLSettings/PAFLSettings.dat"; }
    // Archives the current values and splits the second line of the file. The line ends in a
    // comma, so the split yields one empty part after the last field: 162 fields give 163 parts,
    // and callers compare mid(0, 162). value() returns an empty array for a missing line, so a
    // short file fails the checks here and does not index out of range.
    QStringList StoredFields()
    {
        mArchiver->Archive(ShowFolder());
        const QList<QByteArray> lines = ReadFile(AreaFile()).split('\n');
        EXPECT_EQ(lines.size(), 3); // two lines, each ended
        EXPECT_EQ(lines.value(0), QByteArray("4"));
        EXPECT_TRUE(lines.value(1).endsWith(','));
        return QString::fromLatin1(lines.value(1)).split(',');
    }
    void Restore(const QByteArray& file)
    {
        WriteFile(AreaFile(), file);
        // Cleared before the recall, so the counts and data checked afterwards come from this
        // recall and not from an earlier one in the same test.
        ClearProbes();
        mArchiver->Restore(ShowFolder(), 6);
        Pump();
    }
    // Every field of a version-4 line at its start value, 1-based.
    static QStringList DefaultFields()
    {
        QStringList fields;
        // Fields 1 to 35 are flags, 36 to 161 are numbers and 162 is the selected PAFL, whose
        // start value is 0 as well.
        for (int i = 1; i <= 162; ++i)
            fields << (i <= 35 ? "false" : "0");
        return fields;
    }
    // Puts a comma after the last field too, as the archiver does when it stores.
    static QByteArray Line(const QStringList& fields) { return fields.join(',').toLatin1() + ','; }

    std::unique_ptr<cProbeNetObject> mDCA, mBanks, mTalk1, mTalk2, mMonitor, mDelay1, mDelay2, mGains;
    std::unique_ptr<tPAFL> mArchiver;
};

TEST_F(PAFLSettingsArchiverRestorerTest, LinkedValuesAreStoredInTheFieldOrderOfTheFile)
{
    mDCA->SetParameter(4480 + 2, {1}, true);       // additive mode of PAFL 3
    mDCA->SetParameter(4520 + 9, {1}, true);       // output AFL of PAFL 10
    mBanks->SetParameter(4099, {1}, true);         // mix follows mix PAFL
    mBanks->SetParameter(4117, {7}, true);         // PAFL 8 selected
    mTalk1->SetParameter(4098, {1}, true);         // talk mute, PAFL 1
    // The top bit is set on purpose: field 37 must read 33059, which a signed 16-bit reading would
    // turn negative.
    mTalk2->SetParameter(4096, Word(0x8123), true); // talk trim, PAFL 2
    mMonitor->SetParameter(4100, Word(0x7000), true);
    mDelay2->SetParameter(4096, Word(500), true);
    mGains->SetParameter(4096 + 10, Word(1000), true);      // left, main 1 into PAFL 1
    mGains->SetParameter(4156 + 50 + 9, Word(2000), true);  // right, main 5 into PAFL 10
    Pump();

    QStringList expected = DefaultFields();
    expected[1 - 1] = "true";
    // Fields 3 to 32 hold three flags for each of ten PAFLs in turn: additive, input AFL, output
    // AFL. PAFL 3 has index 2, so its additive flag is field 3 + 3 * 2 = 9; the output AFL of PAFL
    // 10 is field 5 + 3 * 9 = 32.
    expected[3 + 3 * 2 - 1] = "true";
    expected[5 + 3 * 9 - 1] = "true";
    expected[34 - 1] = "true";
    expected[37 - 1] = "33059";
    expected[38 - 1] = "28672";
    expected[41 - 1] = "500";
    // The file and the gains object order the 120 gains differently. With PAFL index p and main
    // index m, the file has left and right side by side at 42 + 2 * (6 * p + m), while the object
    // has 60 left gains from 4096 and 60 right ones from 4156, each at 10 * m + p. For p = 9 and m
    // = 5 the right gain is field 161 and method 4215.
    expected[42 + 2 * (6 * 0 + 1) - 1] = "1000";
    expected[42 + 2 * (6 * 9 + 5) + 1 - 1] = "2000";
    expected[162 - 1] = "7";
    const QStringList stored = StoredFields();
    ASSERT_EQ(stored.size(), 163);
    EXPECT_EQ(stored.mid(0, 162), expected);
}

TEST_F(PAFLSettingsArchiverRestorerTest, AVersionFourFileGoesBackToEveryObjectAndStoresAgainUnchanged)
{
    QStringList fields = DefaultFields();
    fields[2 - 1] = "true";
    fields[4 + 3 * 4 - 1] = "true";   // input AFL of PAFL 5
    fields[35 - 1] = "true";          // selection follows PAFL
    fields[36 - 1] = "40000";
    fields[39 - 1] = "70000";         // above 16 bits: the low 16 are kept
    fields[40 - 1] = "x";             // no number: 0
    fields[42 + 2 * (6 * 3 + 2) - 1] = "123";
    fields[162 - 1] = "265";          // the selected PAFL is a byte: 9
    Restore("4\n" + Line(fields) + "\n");

    // One message for each field, so values still at their start value are sent as well.
    EXPECT_EQ(ParameterMessages(), 162u);
    EXPECT_EQ(mTalk2->DataReceivedWithMethod(4098), (std::vector<std::vector<UBYTE>>{{1}}));
    EXPECT_EQ(mDCA->DataReceivedWithMethod(4510 + 4), (std::vector<std::vector<UBYTE>>{{1}}));
    EXPECT_EQ(mBanks->DataReceivedWithMethod(4097), (std::vector<std::vector<UBYTE>>{{1}}));
    EXPECT_EQ(mTalk1->DataReceivedWithMethod(4096), (std::vector<std::vector<UBYTE>>{Word(40000)}));
    // 70000 - 65536 = 4464 is what the delay receives. Fields 38 to 41 alternate trim and delay,
    // so field 39 belongs to the first delay and field 40 to the second trim.
    EXPECT_EQ(mDelay1->DataReceivedWithMethod(4096), (std::vector<std::vector<UBYTE>>{Word(70000 & 0xFFFF)}));
    EXPECT_EQ(mMonitor->DataReceivedWithMethod(4101), (std::vector<std::vector<UBYTE>>{Word(0)}));
    // Field 82 is the left gain of PAFL index 3 and main index 2, which the gains object has at
    // 4096 + 10 * 2 + 3.
    EXPECT_EQ(mGains->DataReceivedWithMethod(4096 + 20 + 3), (std::vector<std::vector<UBYTE>>{Word(123)}));
    EXPECT_EQ(mBanks->DataReceivedWithMethod(4117), (std::vector<std::vector<UBYTE>>{{9}}));
    // The talk mutes come first, the selected PAFL last.
    const auto first = Params(mTalk1.get());
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(first[0].mMethod, 4098);

    // The three odd inputs are replaced by the values they were read as; a second store writes
    // those, not the text that was recalled.
    fields[39 - 1] = QString::number(70000 & 0xFFFF);
    fields[40 - 1] = "0";
    fields[162 - 1] = "9";
    EXPECT_EQ(StoredFields().mid(0, 162), fields);
}

TEST_F(PAFLSettingsArchiverRestorerTest, OlderVersionsAreReadByTheirOwnTables)
{
    // Start from a full set of values, so what an old file leaves alone shows.
    QStringList all = DefaultFields();
    for (int i = 1; i <= 35; ++i)
        all[i - 1] = "true";
    // Each number is 1000 plus its field number, so a value that survives an older file shows
    // which field it came from: 1037 is field 37, the second talk trim.
    for (int i = 36; i <= 161; ++i)
        all[i - 1] = QString::number(1000 + i);
    all[162 - 1] = "5";
    Restore("4\n" + Line(all) + "\n");

    // Version 3: the first ten fields of version 2, then the 120 gains.
    QStringList v3 = {"false", "false", "false", "false", "false", "true", "false", "11", "12", "13"};
    for (int i = 0; i < 120; ++i)
        v3 << QString::number(i);
    Restore("3\n" + Line(v3) + "\n");
    // 10 settings and 120 gains come from the file; the selected PAFL, which version 3 does not
    // hold, is set to 0 and sent as the 131st message.
    EXPECT_EQ(ParameterMessages(), 131u);
    EXPECT_EQ(mArchiver->GetValue(tPAFL::P_TALK_MUTE), 0);
    EXPECT_EQ(mArchiver->GetValue(tPAFL::P_TALK_MUTE + 1), 1); // PAFL 2 left alone
    EXPECT_EQ(mArchiver->GetValue(tPAFL::P_ADDITIVE + 1), 1);
    EXPECT_EQ(mArchiver->GetValue(tPAFL::P_MIX_FOLLOWS_MIX), 1);
    EXPECT_EQ(mArchiver->GetValue(tPAFL::P_SELECTION_FOLLOWS), 0);
    EXPECT_EQ(mArchiver->GetValue(tPAFL::P_TALK_TRIM), 11);
    EXPECT_EQ(mArchiver->GetValue(tPAFL::P_TALK_TRIM + 1), 1037);
    EXPECT_EQ(mArchiver->GetValue(tPAFL::P_PFL_TRIM), 12);
    EXPECT_EQ(mArchiver->GetValue(tPAFL::P_PFL_DELAY), 13);
    EXPECT_EQ(mArchiver->GetValue(tPAFL::P_PFL_DELAY + 1), 1041);
    EXPECT_EQ(mArchiver->GetValue(tPAFL::P_MAIN_LEFT + 10 * 1 + 0), 2); // second pair: main 1 into PAFL 1
    // The last of 60 pairs: 2 * (6 * 9 + 5) + 1 = 119, and each gain in the file was given its own
    // position as its value.
    EXPECT_EQ(mArchiver->GetValue(tPAFL::P_MAIN_RIGHT + 10 * 5 + 9), 119);
    EXPECT_EQ(mArchiver->GetValue(tPAFL::P_SELECTED_PAFL), 0);
    EXPECT_EQ(mBanks->DataReceivedWithMethod(4117), (std::vector<std::vector<UBYTE>>{{0}}));

    // Version 1: a skipped field before "selection follows", one more at the end; no gains.
    QStringList v1 = {"true", "true", "true", "true", "true", "true", "skipped", "true", "21", "22", "23"};
    // These sit where version 3 has its gains. None may reach the gains object, so the value 2
    // from the version 3 file must still be there below.
    for (int i = 0; i < 13; ++i)
        v1 << "999";
    Restore("1\n" + Line(v1) + "\n");
    // Ten settings and the reset selected PAFL; the skipped field sends nothing.
    EXPECT_EQ(ParameterMessages(), 11u);
    EXPECT_EQ(mArchiver->GetValue(tPAFL::P_SELECTION_FOLLOWS), 1);
    EXPECT_EQ(mArchiver->GetValue(tPAFL::P_TALK_TRIM), 21);
    EXPECT_EQ(mArchiver->GetValue(tPAFL::P_PFL_DELAY), 23);
    EXPECT_EQ(mArchiver->GetValue(tPAFL::P_MAIN_LEFT + 10), 2);
    EXPECT_TRUE(mGains->DataReceivedWithMethod(4106).empty());

    // Version 0 reads as version 2: the seventh field is "selection follows".
    QStringList v0 = {"false", "false", "false", "false", "false", "false", "true", "31", "32", "33"};
    for (int i = 0; i < 12; ++i)
        v0 << "0";
    Restore("256\n" + Line(v0) + "\n"); // the low byte of 256 is 0
    EXPECT_EQ(mArchiver->GetValue(tPAFL::P_SELECTION_FOLLOWS), 1);
    EXPECT_EQ(mArchiver->GetValue(tPAFL::P_PFL_DELAY), 33);
}

TEST_F(PAFLSettingsArchiverRestorerTest, OnlyExactlyTrueIsTrue)
{
    // The field is compared as it stands: another case, a number or a trailing blank reads as
    // false and raises no error.
    QStringList fields = DefaultFields();
    fields[0] = "true";
    fields[1] = "True";
    fields[2] = "1";
    fields[3] = "true ";
    Restore("4\n" + Line(fields) + "\n");
    EXPECT_EQ(mArchiver->GetValue(tPAFL::P_TALK_MUTE), 1);
    EXPECT_EQ(mArchiver->GetValue(tPAFL::P_TALK_MUTE + 1), 0);
    EXPECT_EQ(mArchiver->GetValue(tPAFL::P_ADDITIVE), 0);
    EXPECT_EQ(mArchiver->GetValue(tPAFL::P_INPUT_AFL), 0);
}

TEST_F(PAFLSettingsArchiverRestorerTest, DamagedOrMissingFilesChangeNothing)
{
    QStringList fields = DefaultFields();
    fields[0] = "true";
    Restore("4\n" + Line(fields) + "\n");
    // Field 1 now differs from its start value. Each bad file below must leave it at 1, which a
    // partial read or a reset to defaults would not.
    ASSERT_EQ(mArchiver->GetValue(tPAFL::P_TALK_MUTE), 1);

    const struct {
        QByteArray mFile;
        const char* mError;
    } cases[] = {
        {"5\n" + Line(DefaultFields()) + "\n", "Invalid Version"},
        // A cut line is never read past its end.
        {"4\nfalse,false,false,\n", "need 162 fields, the file holds 4"},
        {"3\nfalse,false,\n", "need 130 fields, the file holds 3"},
        {"4\n" + Line(DefaultFields().mid(0, 160)) + "\n", "need 162 fields, the file holds 161"},
        {"4\n" + QByteArray(70000, ',') + "\n", "line of 70001 parts refused"},
        // Longer than any settings line: refused before it is split.
        {"4\n" + QByteArray(393211, '0') + "\n", "PAFL settings line longer than 393210 characters refused"},
        {"4\n", "the file holds 1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mError);
        // Announced before the recall that causes it, and verified at the end of each round so
        // that one case cannot satisfy the next.
        ExpectError(c.mError);
        Restore(c.mFile);
        EXPECT_EQ(ParameterMessages(), 0u);
        EXPECT_EQ(mArchiver->GetValue(tPAFL::P_TALK_MUTE), 1);
        VerifyAndClearErrors();
    }

    QDir(TempPath() + "/Tmp/Show/PAFLSettings").removeRecursively();
    ExpectError("Error in reading file");
    ClearProbes();
    mArchiver->Restore(ShowFolder(), 6);
    Pump();
    EXPECT_EQ(ParameterMessages(), 0u);
}

TEST_F(PAFLSettingsArchiverRestorerTest, AChangeTooShortForItsValueIsRefused)
{
    ExpectError("Message too short");
    // A gain takes two bytes, as Word() supplies in the other tests; one byte must leave the
    // mirrored gain at 0.
    mGains->SetParameter(4096, {7}, true);
    Pump();
    EXPECT_EQ(mArchiver->GetValue(tPAFL::P_MAIN_LEFT), 0);
}

} // namespace
