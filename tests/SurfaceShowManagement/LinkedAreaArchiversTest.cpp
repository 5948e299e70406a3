// The preamp option, processing ordering and talkback areas: one value per
// line, the mirror kept through links, and the informs of a recall.
#include "ShowRackFixture.h"
#include "ShowTestSupport.h"

#include "KRX/Surface/Core/ShowManagement/PreAmpOptionArchiverRestorer.h"
#include "KRX/Surface/Core/ShowManagement/ProcessingOrderingArchiverRestorer.h"
#include "KRX/Surface/Core/ShowManagement/TalkbackArchiverRestorer.h"
#include "QZNet/Core/ParameterLinkingCommand.h"

#include <QDir>

#include <memory>

namespace {

// Runs three archivers against probe objects that stand at the other end of their parameter links.
// The tests create the probes and the archiver, call LinkAll to join them, and then change values
// on the probe side. Pump lets the messages through before the archiver's mirrored state is
// checked. Archive is judged by the exact text of the file, and Restore by the messages the probes
// receive, so the received lists are cleared before a restore or change whose messages are
// compared.
class LinkedAreaArchiversTest : public cShowRackFixture, protected cShowTestFiles
{
protected:
    void SetUp() override
    {
        cShowRackFixture::SetUp();
        AllowError("UpdateNewObject needs overloading");
    }
    void DestroyObjects() override
    {
        // The archivers go before the probes they are linked to, and both go before the base
        // fixture takes down its own objects.
        mPreAmp.reset();
        mOrdering.reset();
        mTalkback.reset();
        mProbes.clear();
        cShowRackFixture::DestroyObjects();
    }
    // The vector owns the probe through a unique_ptr, so the returned pointer stays valid when
    // later calls make the vector grow. It dangles once DestroyObjects clears the list.
    cProbeNetObject* AddProbe(const QString& name, UWORD parameters)
    {
        mProbes.push_back(std::make_unique<cProbeNetObject>(qPrintable(name), parameters));
        return mProbes.back().get();
    }
    QDir ShowFolder() const { return QDir(TempPath() + "/Tmp/Show"); }
    QString File(const char* relative) const { return TempPath() + "/Tmp/Show/" + relative; }
    // Every line ends in a newline, the last one too: {"1", "true"} gives "1\ntrue\n". An empty
    // list gives no text at all rather than a lone newline.
    static QByteArray Lines(const QList<QByteArray>& lines) { return lines.isEmpty() ? "" : lines.join('\n') + '\n'; }

    std::vector<std::unique_ptr<cProbeNetObject>> mProbes;
    std::unique_ptr<cPreAmpOptionArchiverRestorer> mPreAmp;
    std::unique_ptr<cProcessingOrderingArchiverRestorer> mOrdering;
    std::unique_ptr<cTalkbackArchiverRestorer> mTalkback;
};

TEST_F(LinkedAreaArchiversTest, PreampOptionsAreOneLinePerInput)
{
    cProbeNetObject* manager = AddProbe("PreAmp Option Manager", 128);
    manager->SetParameter(4096 + 0, {1}, false); // answered when the link asks
    mPreAmp = std::make_unique<cPreAmpOptionArchiverRestorer>("");
    LinkAll(200);
    manager->SetParameter(4096 + 127, {2}, true); // any byte but 0 is on
    Pump();
    EXPECT_TRUE(mPreAmp->GetFlag(0));
    EXPECT_TRUE(mPreAmp->GetFlag(127));

    mPreAmp->Archive(ShowFolder());
    // The version comes first, then one line for each of the 128 inputs, 129 in all. The byte 2
    // set on input 127 is written as plain "true".
    QList<QByteArray> expected{"1", "true"};
    for (int i = 1; i < 127; ++i)
        expected << "false";
    expected << "true";
    const QString file = File("PreAmpOption/PreAmpOption.dat");
    EXPECT_EQ(ReadFile(file), Lines(expected));

    // Ten lines: inputs 1 to 9 from the file, the rest sent as false.
    WriteFile(file, "1\nfalse\ntrue\nTRUE\n1\nfalse\nfalse\nfalse\nfalse\ntrue\n");
    manager->ClearReceived();
    mPreAmp->Restore(ShowFolder(), 6);
    Pump();
    const auto sent = Params(manager);
    ASSERT_EQ(sent.size(), 128u);
    for (int i = 0; i < 128; ++i) {
        // Only the exact lowercase word counts as on. After the version line, indexes 1 and 8 hold
        // "true", while "TRUE" at index 2 and "1" at index 3 read as false.
        const bool on = i == 1 || i == 8;
        // A restore sends all 128 values in input order, including those that did not change.
        EXPECT_EQ(sent[i].mMethod, 4096 + i);
        EXPECT_EQ(cProbeNetObject::Bytes(sent[i]), std::vector<UBYTE>{static_cast<UBYTE>(on)}) << i;
        EXPECT_EQ(mPreAmp->GetFlag(i), on) << i;
    }
}

TEST_F(LinkedAreaArchiversTest, InputFlagFilesOfAnotherVersionOrMissingChangeNothing)
{
    for (int k = 1; k <= 128; ++k)
        AddProbe(QString::asprintf("Processing Ordering Select, Input Channel %02d", k), 1);
    // Names count from 1 and flags from 0, so mProbes[6] is channel 07 and matches GetFlag(6).
    cProbeNetObject* channel = mProbes[6].get();
    mOrdering = std::make_unique<cProcessingOrderingArchiverRestorer>("");
    LinkAll(200);
    channel->SetParameter(4096, {1}, true);
    Pump();
    EXPECT_TRUE(mOrdering->GetFlag(6));

    const QString file = File("ProcessingOrdering/InputProcessingOrdering.dat");
    for (const char* version : {"2", "0"}) {
        SCOPED_TRACE(version);
        // The expected error has to be registered before Restore raises it. The flag is on and the
        // file says false, so a rejected file that was applied anyway would show.
        ExpectError("Invalid Processing Ordering Version");
        WriteFile(file, QByteArray(version) + "\nfalse\n");
        channel->ClearReceived();
        mOrdering->Restore(ShowFolder(), 6);
        Pump();
        EXPECT_TRUE(Params(channel).empty());
        EXPECT_TRUE(mOrdering->GetFlag(6));
        VerifyAndClearErrors();
    }
    QFile::remove(file);
    mOrdering->Restore(ShowFolder(), 6);
    Pump();
    EXPECT_TRUE(Params(channel).empty());

    // 257 passes as version 1, which is its low byte (257 - 256). With no flag lines after it, the
    // channel is sent 0.
    WriteFile(file, "257\n");
    mOrdering->Restore(ShowFolder(), 6);
    Pump();
    EXPECT_EQ(channel->DataReceivedWithMethod(4096), (std::vector<std::vector<UBYTE>>{{0}}));
}

TEST_F(LinkedAreaArchiversTest, TheTalkbackFileCarriesAssignmentsLatchingDimAndTrim)
{
    cProbeNetObject* settings = AddProbe("Talkback Settings", 1);
    cProbeNetObject* monitor = AddProbe("Monitor Mixer", 7);
    cProbeNetObject* trim = AddProbe("Talkback Digital Attenuator", 1);
    mTalkback = std::make_unique<cTalkbackArchiverRestorer>("");
    LinkAll(200);
    EXPECT_TRUE(mTalkback->GetLatching());
    EXPECT_EQ(mTalkback->GetTrim(), 0x8000);

    settings->SetParameter(4096, {0}, true);
    monitor->SetParameter(4102, {1}, true);
    trim->SetParameter(4096, Word(0x7F00), true);
    Discovery()->SetTalkBackAssign(2, true);
    Pump();
    mTalkback->Archive(ShowFolder());
    QList<QByteArray> expected{"1"};
    for (int i = 0; i < 64; ++i)
        expected << (i == 2 ? "true" : "false");
    // After the 64 assignments come latching, dim and trim, with the trim in decimal: 0x7F00 is
    // 32512.
    expected << "false" << "true" << "32512";
    const QString file = File("Talkback/Talkback.dat");
    EXPECT_EQ(ReadFile(file), Lines(expected));

    // Version 0 reads as 1; a missing trim line is code 0.
    QList<QByteArray> stored{"0"};
    for (int i = 0; i < 64; ++i)
        stored << (i == 63 ? "true" : "false");
    // Assignments 2 and 63, latching and dim are all the opposite of the current state, so each
    // check below proves that the restore changed something.
    stored << "true" << "false";
    WriteFile(file, Lines(stored));
    settings->ClearReceived();
    monitor->ClearReceived();
    trim->ClearReceived();
    mTalkback->Restore(ShowFolder(), 6);
    Pump();
    EXPECT_TRUE(Discovery()->GetTalkBackAssign(63));
    EXPECT_FALSE(Discovery()->GetTalkBackAssign(2));
    EXPECT_EQ(settings->DataReceivedWithMethod(4096), (std::vector<std::vector<UBYTE>>{{1}}));
    EXPECT_EQ(monitor->DataReceivedWithMethod(4102), (std::vector<std::vector<UBYTE>>{{0}}));
    EXPECT_EQ(trim->DataReceivedWithMethod(4096), (std::vector<std::vector<UBYTE>>{Word(0)}));

    ExpectError("Invalid Talkback Version");
    WriteFile(file, "2\ntrue\n");
    settings->ClearReceived();
    mTalkback->Restore(ShowFolder(), 6);
    Pump();
    EXPECT_TRUE(Params(settings).empty());
    // Assignment 63 is left from the previous restore. Its survival shows that a wrong version is
    // refused before any assignment is cleared.
    EXPECT_TRUE(Discovery()->GetTalkBackAssign(63));
}

TEST_F(LinkedAreaArchiversTest, ATalkbackChangeIsRelayedToOthersButNotBackToItsSender)
{
    cProbeNetObject* settings = AddProbe("Talkback Settings", 1);
    cProbeNetObject* client = AddProbe("Talkback Client", 1);
    AddProbe("Monitor Mixer", 7);
    AddProbe("Talkback Digital Attenuator", 1);
    mTalkback = std::make_unique<cTalkbackArchiverRestorer>("");
    LinkAll(200);
    CreateAssignmentsUtility(cTalkbackArchiverRestorer::kObjectName, 4096, "Talkback Client", 4096, false, 0, 0);
    // The link to the client was added after the first LinkAll, so a second pass is needed to
    // bring it up.
    LinkAll(200);
    settings->ClearReceived();
    client->ClearReceived();
    settings->SetParameter(4096, {0}, true);
    Pump();
    EXPECT_FALSE(mTalkback->GetLatching());
    EXPECT_EQ(client->DataReceivedWithMethod(4096), (std::vector<std::vector<UBYTE>>{{0}}));
    // The sender already holds the new value. An inform back to it would be an echo, while the
    // client must get the value exactly once.
    EXPECT_TRUE(Params(settings).empty());
}

} // namespace
