// The remote-controller areas: 32 host names pulled from the holder, written
// a line each, only the holder's replies taken, a bounded wait, and the names
// pushed back at a recall.
#include "ShowTestSupport.h"
#include "support/ProbeNetObject.h"
#include "support/QZTestFixture.h"

#include "KRX/Surface/Core/ShowManagement/IPCtlrArchiverRestorer.h"
#include "QZNet/Core/QZNetMethods.h"

#include <QDir>

#include <memory>
#include <string>

namespace {

using tIPCtlr = cIPCtlrArchiverRestorer;

class IPCtlrArchiverRestorerTest : public cQZNetTest, protected cShowTestFiles
{
protected:
    void DestroyObjects() override
    {
        mArchiver.reset();
        mHolder.reset();
    }
    // Without a holder mHolder stays null, so Answer and Pushed, which use it unchecked, are only
    // for tests that made one.
    void Make(bool withHolder = true)
    {
        if (withHolder)
            mHolder = std::make_unique<cProbeNetObject>("StageBox IP Ctlr Manager Holder", 0);
        mArchiver = std::make_unique<tIPCtlr>("StageBox IP Controller Archiver Restorer", "",
                                              "StageBox IP Ctlr Manager Holder", "Stagebox");
        Pump();
    }
    QDir ShowFolder() const { return QDir(TempPath() + "/Tmp/Show"); }
    QString AreaFile() const { return TempPath() + "/Tmp/Show/IPController/Stagebox_IPControllers.dat"; }
    static std::vector<UBYTE> Text(const std::string& text, bool terminated = true)
    {
        std::vector<UBYTE> bytes(text.begin(), text.end());
        if (terminated)
            bytes.push_back(0);
        return bytes;
    }
    // Sent from the holder's probe, because a reply from another object is not counted. One call
    // answers one of the outstanding requests, in the order they were made.
    void Answer(const std::vector<UBYTE>& data)
    {
        mHolder->Send(0, mArchiver->GetHandle(), M_REPLY_OK, data);
        Pump();
    }
    // Runs a recall and returns only the names it pushed; what the holder received earlier, such
    // as the requests of a store, is cleared first.
    std::vector<std::vector<UBYTE>> Pushed()
    {
        mHolder->ClearReceived();
        mArchiver->Restore(ShowFolder(), 6);
        Pump();
        return mHolder->DataReceivedWithMethod(tIPCtlr::M_SET_TARGET_HOST_NAME);
    }

    std::unique_ptr<cProbeNetObject> mHolder;
    std::unique_ptr<tIPCtlr> mArchiver;
};

TEST_F(IPCtlrArchiverRestorerTest, TheThirtyTwoNamesAreStoredInRequestOrderAndPushedBack)
{
    Make();
    ASSERT_TRUE(mArchiver->IsFound());
    mArchiver->Archive(ShowFolder());
    Pump();
    const auto requests = mHolder->DataReceivedWithMethod(tIPCtlr::M_GET_TARGET_HOST_NAME);
    // All 32 requests are out before the first answer. Request k asks for model k / 16 and index k
    // % 16, so request 19 is model 1, index 3.
    ASSERT_EQ(requests.size(), 32u);
    EXPECT_EQ(requests[0], (std::vector<UBYTE>{0, 0}));
    EXPECT_EQ(requests[19], (std::vector<UBYTE>{1, 3}));

    cProbeNetObject stranger("Stranger", 0);
    AllowError("Unknown Method: 4096"); // the generic handling of the holder's stray parameter message
    QByteArray expected = "1\n";
    for (int k = 0; k < 32; ++k) {
        // Checked before each answer, so the store is still open after 31 names and only the last
        // one closes it.
        EXPECT_FALSE(mArchiver->GetArchiveComplete());
        // Something else arriving meanwhile is no answer.
        stranger.Send(0, mArchiver->GetHandle(), M_REPLY_OK, Text("not a name"));
        // The right sender with the wrong method, where the stranger above had the right method
        // and the wrong sender. Neither may use up a place in the file.
        mHolder->Send(0, mArchiver->GetHandle(), 0x1000, Text("not a name"));
        Pump();
        std::string name = "ctl-" + std::to_string(k);
        QByteArray line = QByteArray::fromStdString(name);
        std::vector<UBYTE> data = Text(name);
        // An empty name still gets a line of its own; skipping it would move each later name to
        // the wrong manager.
        if (k == 1) {
            data = Text("");
            line = "";
        } else if (k == 2) {
            data = Text("split\nname"); // a line break would shift the lines after it
            line = "splitname";
        } else if (k == 4) {
            data = Text(name, false); // no zero byte: the data ends the name
        }
        Answer(data);
        expected += line + '\n';
    }
    EXPECT_TRUE(mArchiver->GetArchiveComplete());
    EXPECT_FALSE(mArchiver->IsPulling());
    const QByteArray file = ReadFile(AreaFile());
    EXPECT_EQ(file, expected);
    EXPECT_EQ(file.split('\n').value(20), QByteArray("ctl-19")); // Lumo8 index 3 on line 21

    const auto pushed = Pushed();
    ASSERT_EQ(pushed.size(), 32u);
    EXPECT_EQ(pushed[0], (std::vector<UBYTE>{0, 0, 'c', 't', 'l', '-', '0', 0}));
    // The empty name is pushed too, as model, index and the closing zero byte, so a recall also
    // clears a name.
    EXPECT_EQ(pushed[1], (std::vector<UBYTE>{0, 1, 0}));
    EXPECT_EQ(pushed[19], (std::vector<UBYTE>{1, 3, 'c', 't', 'l', '-', '1', '9', 0}));
}

TEST_F(IPCtlrArchiverRestorerTest, AHolderThatStopsAnsweringLeavesTheAreaOutAfterTheTimeOut)
{
    Make();
    mArchiver->Archive(ShowFolder());
    Pump();
    for (int k = 0; k < 5; ++k)
        Answer(Text("x"));
    // Two ticks short of the limit the store is still waiting, and the two after it end the wait.
    Tick(tIPCtlr::kPullTimeoutTicks - 2);
    EXPECT_FALSE(mArchiver->GetArchiveComplete());
    ExpectError("5 of 32 host names arrived before the time-out: area left out");
    Tick(2);
    // Complete means that the wait is over, not that a file was written.
    EXPECT_TRUE(mArchiver->GetArchiveComplete());
    EXPECT_FALSE(QFile::exists(AreaFile()));
    // A late answer writes nothing.
    Answer(Text("late"));
    EXPECT_FALSE(QFile::exists(AreaFile()));
}

TEST_F(IPCtlrArchiverRestorerTest, RecallsOfMissingDamagedOrOversizedFiles)
{
    Make();
    EXPECT_TRUE(Pushed().empty()); // no file: nothing, quietly

    // The version counts modulo 256: 258 reads as 2 and is refused, while the 257 used further
    // down reads as 1 and is taken.
    for (const char* version : {"2", "0", "258"}) {
        SCOPED_TRACE(version);
        ExpectError("Invalid IP Controller Version");
        WriteFile(AreaFile(), QByteArray(version) + "\na\n");
        EXPECT_TRUE(Pushed().empty());
        VerifyAndClearErrors();
    }

    // A short file pushes empty names for the missing lines; a name too long
    // for one message is refused alone.
    WriteFile(AreaFile(), "257\nfirst\n" + QByteArray(70000, 'h') + "\n");
    ExpectError("host name of 70000 bytes for manager 0/1 does not fit one message");
    const auto pushed = Pushed();
    // 32 managers less the refused 0/1. From there on each push sits one place earlier: entry 1 is
    // manager 0/2 and entry 30 is manager 1/15.
    ASSERT_EQ(pushed.size(), 31u);
    EXPECT_EQ(pushed[0], (std::vector<UBYTE>{0, 0, 'f', 'i', 'r', 's', 't', 0}));
    EXPECT_EQ(pushed[1], (std::vector<UBYTE>{0, 2, 0}));
    EXPECT_EQ(pushed[30], (std::vector<UBYTE>{1, 15, 0}));

    // The longest name one message holds goes whole; one byte more would wrap
    // the message's length and is refused.
    const int longest = tIPCtlr::kMaxHostNameBytes;
    WriteFile(AreaFile(), "1\n" + QByteArray(longest, 'a') + "\n" + QByteArray(longest + 1, 'b') + "\n");
    ExpectError(std::to_string(longest + 1) + " bytes for manager 0/1 does not fit one message");
    const auto atTheBound = Pushed();
    ASSERT_EQ(atTheBound.size(), 31u);
    // Two bytes for model and index, the name and its zero byte fill 65535 bytes, which leaves
    // 65532 for the name.
    ASSERT_EQ(atTheBound[0].size(), static_cast<size_t>(0xFFFF));
    EXPECT_EQ(atTheBound[0][2], 'a');
    EXPECT_EQ(atTheBound[0][0xFFFE], 0);
    EXPECT_EQ(atTheBound[1], (std::vector<UBYTE>{0, 2, 0}));
}

TEST_F(IPCtlrArchiverRestorerTest, AStoreBeforeTheHolderIsFoundCountsAsDone)
{
    AllowError("M_REPLY_FAIL");
    Make(false);
    ExpectError("Archive called before IPManagerHolder found");
    mArchiver->Archive(ShowFolder());
    // Nothing was requested, so no answer could ever end the wait; the store has to report itself
    // done at once.
    EXPECT_TRUE(mArchiver->GetArchiveComplete());
    EXPECT_FALSE(QFile::exists(AreaFile()));
}

TEST_F(IPCtlrArchiverRestorerTest, AnAbandonedStoreWritesNothing)
{
    Make();
    mArchiver->Archive(ShowFolder());
    Pump();
    Answer(Text("one"));
    mArchiver->AbandonArchive();
    EXPECT_TRUE(mArchiver->GetArchiveComplete());
    // With the one answer before, these make up the full 32, so a store that was still collecting
    // would write its file on the last of them.
    for (int k = 0; k < 31; ++k)
        Answer(Text("more"));
    EXPECT_FALSE(QFile::exists(AreaFile()));
}

} // namespace
