// The show client against a recording stand-in of the surface's show file
// manager: the lists it keeps from the reports, the requests it sends on the
// tick in the order they were made, and the answers it passes on.
#include "KRX/KRXCommon/TouchScreen/UIManagers/ShowManagerClient.h"
#include "QZNet/Core/QZNetMethods.h"
#include "support/ProbeNetObject.h"
#include "support/QZTestFixture.h"

#include <QSignalSpy>

#include <memory>

namespace {

using tShowClient = cShowManagerClient;

// Runs the client against a probe that plays the manager and checks both directions of their
// traffic. MakeClient builds and links the two and has to come first, because the other helpers
// use both pointers. Reports go in through Report or ReportKey, which pump so that the client has
// handled them on return; its lists are then read with Names and its change signals from mChanged.
// Requests go the other way: the client holds most of them until Tick, and Requests picks them out
// of what the probe received.
class ShowManagerClientTest : public cQZNetTest
{
protected:
    // The probe is registered before the client is made, and Pump delivers what construction and
    // linking have queued. With false, mManager stays null, so Report, ReportKey and Requests may
    // not be called until the test makes a manager itself.
    void MakeClient(bool withManager = true)
    {
        if (withManager)
            mManager = std::make_unique<cProbeNetObject>("Show File Manager", 9);
        mClient = std::make_unique<tShowClient>();
        // Connected before linking, so that a change announced while the links are made would be
        // recorded too.
        QObject::connect(mClient.get(), &tShowClient::ShowsChanged,
                         [this](eShowLocation location) { mChanged.push_back(location); });
        if (withManager)
            LinkAll();
        Pump();
    }
    void DestroyObjects() override
    {
        // The client goes first, so it never outlives the manager it is linked to.
        mClient.reset();
        mManager.reset();
    }
    // A report from the manager: the key's message form under a method.
    void ReportKey(UWORD method, const sShowKey& key)
    {
        cQZNetMessage message;
        // A failed ASSERT leaves this helper only: nothing is sent, but the calling test runs on.
        ASSERT_TRUE(key.PutShowKeyInMessage(message, method));
        mManager->Send(LOCAL_CONNECTION, mClient->GetHandle(), method,
                       std::vector<UBYTE>(message.GetDataBuffer(), message.GetDataBuffer() + message.GetLength()));
        Pump();
    }
    // Takes raw bytes, so a test can also send what no key would produce, such as an empty or
    // cut-off message.
    void Report(UWORD method, const std::vector<UBYTE>& data)
    {
        mManager->Send(LOCAL_CONNECTION, mClient->GetHandle(), method, data);
        Pump();
    }
    // Keeps the order GetShows returns, which is what the sorting checks rely on.
    QStringList Names(eShowLocation location) const
    {
        QList<sShowKey> shows;
        mClient->GetShows(shows, location);
        QStringList names;
        for (const sShowKey& key : shows)
            names << key.mName;
        return names;
    }
    std::vector<cQZNetMessage> Requests() const
    {
        std::vector<cQZNetMessage> out;
        // Keeps methods 256 to 0x0FFF, so other traffic that reaches the probe does not disturb
        // the counts: 262 is kept, 0x1001 is not.
        for (const cQZNetMessage& m : mManager->Received())
            if (m.mMethod >= 256 && m.mMethod < 0x1000)
                out.push_back(m);
        return out;
    }

    // Null until MakeClient(true), or the test itself, makes one.
    std::unique_ptr<cProbeNetObject> mManager;
    std::unique_ptr<tShowClient> mClient;
    // The location of each ShowsChanged, in order.
    std::vector<int> mChanged;
};

TEST_F(ShowManagerClientTest, FindsTheManagerLinksItsReportsAndAsksForEveryShow)
{
    MakeClient();
    EXPECT_TRUE(mClient->IsManagerFound());
    EXPECT_STREQ(mClient->GetManagerPath(), "Show File Manager");
    const std::vector<cQZNetMessage> requests = Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].mMethod, 256);
    // The request has no data, so it names no single location.
    EXPECT_EQ(requests[0].GetLength(), 0);
    for (UWORD method = 0x1000; method <= 0x1008; ++method) {
        SCOPED_TRACE(method);
        // Of the nine methods in the range seven have the client as their one listener; 0x1005 and
        // 0x1006 have none.
        const bool linked = method != 0x1005 && method != 0x1006;
        EXPECT_EQ(mManager->GetNumberOfInformListItems(method), linked ? 1 : 0);
    }
}

TEST_F(ShowManagerClientTest, ListsStaySortedWithoutCaseAndHoldNoTwinKeys)
{
    MakeClient();
    // "beta" arrives first and must end up second, so a new show is put in its place and not
    // appended.
    for (const char* name : {"beta", "Alpha", "gamma"})
        ReportKey(0x1001, sShowKey(name, eShowLocationUser, 12, "today"));
    EXPECT_EQ(Names(eShowLocationUser), QStringList({"Alpha", "beta", "gamma"}));
    EXPECT_EQ(int(mChanged.size()), 3);
    EXPECT_EQ(mChanged.at(0), eShowLocationUser);

    // The same name and location again changes nothing; another case is another show.
    ReportKey(0x1001, sShowKey("beta", eShowLocationUser, 99, "later"));
    // Still 3, although the number and the text differ from the first report's 12 and "today":
    // they play no part in telling twins apart.
    EXPECT_EQ(int(mChanged.size()), 3);
    ReportKey(0x1001, sShowKey("BETA", eShowLocationUser, 1, "x"));
    EXPECT_EQ(int(mChanged.size()), 4);
    EXPECT_EQ(Names(eShowLocationUser).size(), 4);
    // Just the two ends are checked, since "beta" and "BETA" are equal without case and may stand
    // in either order between them.
    EXPECT_EQ(Names(eShowLocationUser).at(0), "Alpha");
    EXPECT_EQ(Names(eShowLocationUser).at(3), "gamma");

    ReportKey(0x1001, sShowKey("Gig", eShowLocationUSB, 1, "x"));
    ReportKey(0x1001, sShowKey("Boot", eShowLocationInternal, 1, "x"));
    EXPECT_EQ(Names(eShowLocationUSB), QStringList({"Gig"}));
    EXPECT_EQ(Names(eShowLocationInternal), QStringList({"Boot"}));
    EXPECT_TRUE(Names(eShowLocationInvalid).isEmpty());

    // A removal announces its location even when nothing was removed.
    mChanged.clear();
    ReportKey(0x1002, sShowKey("Missing", eShowLocationUser, 0, ""));
    // The stored key had 12 and "today", this one has 0 and "", and it still matches. Case does
    // count here, so "BETA" stays.
    ReportKey(0x1002, sShowKey("beta", eShowLocationUser, 0, ""));
    EXPECT_EQ(int(mChanged.size()), 2);
    EXPECT_EQ(Names(eShowLocationUser), QStringList({"Alpha", "BETA", "gamma"}));

    // Clearing one location leaves the others.
    mChanged.clear();
    Report(0x1000, {eShowLocationUser});
    EXPECT_TRUE(Names(eShowLocationUser).isEmpty());
    EXPECT_EQ(Names(eShowLocationUSB), QStringList({"Gig"}));
    ASSERT_EQ(int(mChanged.size()), 1);
    EXPECT_EQ(mChanged.at(0), eShowLocationUser);
    // An unknown location clears nothing and, unlike a removal that finds nothing, is not
    // announced.
    Report(0x1000, {eShowLocationInvalid});
    EXPECT_EQ(int(mChanged.size()), 1);
}

TEST_F(ShowManagerClientTest, BadReportsAreLoggedAndChangeNothing)
{
    MakeClient();
    ReportKey(0x1001, sShowKey("Alpha", eShowLocationUser, 1, "x"));
    mChanged.clear();
    AllowError("too short");
    AllowError("Show location 9 in message is unknown");
    ExpectError("recall report holds no terminated show name");
    // A whole key takes 41 bytes, with its name from byte 0 and its location at byte 17, after 16
    // bytes of name and a terminator. The length is right here, so the location is the one thing
    // to refuse.
    std::vector<UBYTE> unknownLocation(41, 0);
    unknownLocation[0] = 'Z';
    unknownLocation[17] = 9;
    Report(0x1001, unknownLocation);
    Report(0x1001, {'Z', 0});
    Report(0x1000, {});
    // A result byte and then a name without its closing 0, so neither a name nor a result may be
    // passed on.
    Report(0x1004, {0, 'N', 'o'});
    QSignalSpy archive(mClient.get(), &tShowClient::ShowArchiveResultRecieved);
    // An answer without its result byte has nothing to pass on, so no signal may come.
    Report(263, {});
    EXPECT_EQ(archive.count(), 0);
    EXPECT_EQ(int(mChanged.size()), 0);
    // The show reported before the bad messages is still there: the empty 0x1000 did not clear the
    // list.
    EXPECT_EQ(Names(eShowLocationUser), QStringList({"Alpha"}));
}

TEST_F(ShowManagerClientTest, RequestsQueuedBetweenTicksGoOutInOrderOnTheNextTick)
{
    MakeClient();
    // Drops the list request sent at start-up, so the counts below cover this test's own requests.
    mManager->ClearReceived();
    const sShowKey key("Gala", eShowLocationUser, 40, "1 Jan");
    mClient->DeleteShow(key);
    // 17 bytes of UTF-8: the new name keeps whole characters within 16.
    mClient->RenameShow(key, QString::fromUtf8("Fr\xC3\xBChlingskonzert"));
    mClient->RecallShow(key, true);
    Pump();
    // Pump delivers messages but runs no tick, so an empty list shows that the client itself is
    // holding the three requests.
    EXPECT_TRUE(Requests().empty());
    Tick();
    const std::vector<cQZNetMessage> requests = Requests();
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[0].mMethod, 259);
    EXPECT_EQ(requests[0].GetLength(), 41);
    EXPECT_EQ(sShowKey::GetShowKeyFromMessage(requests[0]), key);
    EXPECT_EQ(requests[1].mMethod, 260);
    // 41 bytes of key and 17 for the new name: 16 and a terminator.
    EXPECT_EQ(requests[1].GetLength(), 58);
    // The u-umlaut takes two bytes, so the 16 letters make 17 bytes. Dropping the last "t" leaves
    // 15 letters in exactly 16 bytes.
    EXPECT_EQ(sShowKey::GetNewNameFromMessage(requests[1]), QString::fromUtf8("Fr\xC3\xBChlingskonzer"));
    EXPECT_EQ(requests[2].mMethod, 258);
    EXPECT_EQ(requests[2].GetLength(), 42);
    // The flag given to RecallShow follows the key, which fills bytes 0 to 40.
    EXPECT_EQ(requests[2].GetDataBufferUBYTE(41), 1);

    mManager->ClearReceived();
    mClient->CreateShow(key);
    mClient->CopyShow(key);
    Tick();
    ASSERT_EQ(Requests().size(), 2u);
    EXPECT_EQ(Requests()[0].mMethod, 257);
    EXPECT_EQ(Requests()[1].mMethod, 261);
    // A tick with nothing queued sends nothing; the space query goes at once.
    mManager->ClearReceived();
    Tick();
    mClient->SendDiskSpaceQuery();
    Pump();
    // Nothing was cleared between the tick and the query, so the single request shows both that
    // the tick was silent and that the query needed no tick.
    ASSERT_EQ(Requests().size(), 1u);
    EXPECT_EQ(Requests()[0].mMethod, 262);
    EXPECT_EQ(Requests()[0].GetLength(), 0);
}

TEST_F(ShowManagerClientTest, AnswersArePassedOnAndRecallNamesTheShowFirst)
{
    MakeClient();
    // Both signals write to one list, which is what makes their order visible.
    QStringList order;
    QObject::connect(mClient.get(), &tShowClient::ShowRecalled, [&](QString name) { order << "recalled " + name; });
    QObject::connect(mClient.get(), &tShowClient::ShowRecallComplete,
                     [&](UBYTE result) { order << QString("complete %1").arg(result); });
    Report(0x1004, {0, 'T', 'o', 'u', 'r', 0});
    EXPECT_EQ(order, QStringList({"recalled Tour", "complete 0"}));
    EXPECT_EQ(mClient->GetLastRecalledShowName(), "Tour");

    struct sCase {
        UWORD method;
        const char* signal;
    };
    QList<QPair<QString, int>> seen;
    // Returns a slot that remembers its label. The slots hold seen by reference, so it has to
    // outlive the client's signals in this test.
    auto record = [&seen](const char* name) { return [&seen, name](UBYTE v) { seen.append({name, int(v)}); }; };
    QObject::connect(mClient.get(), &tShowClient::ShowArchiveResultRecieved, record("archive"));
    QObject::connect(mClient.get(), &tShowClient::ShowRecallResultRecieved, record("recall"));
    QObject::connect(mClient.get(), &tShowClient::ShowDeleteResultRecieved, record("delete"));
    QObject::connect(mClient.get(), &tShowClient::ShowRenameResultRecieved, record("rename"));
    QObject::connect(mClient.get(), &tShowClient::ShowCopyResultRecieved, record("copy"));
    QObject::connect(mClient.get(), &tShowClient::QueryShowSpaceResponseReceived,
                     [&seen](bool enough) { seen.append({"space", int(enough)}); });
    QObject::connect(mClient.get(), &tShowClient::ShowArchived, record("archived"));
    QObject::connect(mClient.get(), &tShowClient::ArchiveProgressUpdated, record("store progress"));
    QObject::connect(mClient.get(), &tShowClient::RestoreProgressUpdated, record("recall progress"));
    const sCase cases[] = {{263, "archive"}, {265, "recall"},         {266, "delete"},
                           {267, "rename"},  {268, "copy"},           {269, "space"},
                           {0x1003, "archived"}, {0x1007, "store progress"}, {0x1008, "recall progress"}};
    // Goes up with each case, so a value left from the case before would be noticed. The space
    // answer comes sixth with 7 and must arrive as true, that is 1.
    UBYTE value = 2;
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.signal);
        seen.clear();
        Report(c.method, {value});
        // Exactly one signal, so an answer is not also announced under another request's name.
        ASSERT_EQ(seen.size(), 1);
        EXPECT_EQ(seen[0].first, c.signal);
        EXPECT_EQ(seen[0].second, QString(c.signal) == "space" ? 1 : value);
        ++value;
    }
}

TEST_F(ShowManagerClientTest, WithoutTheManagerRequestsAreDroppedUnsent)
{
    AllowError("Show File Manager");
    AllowError("SourceParam");
    MakeClient(false);
    EXPECT_FALSE(mClient->IsManagerFound());
    mClient->DeleteShow(sShowKey("Gala", eShowLocationUser, 0, ""));
    mClient->SendDiskSpaceQuery();
    Tick();
    EXPECT_EQ(Queued(), 0);
    // The task was taken off the list: a manager found later is not sent it.
    mManager = std::make_unique<cProbeNetObject>("Show File Manager", 9);
    // Called by hand, because this manager appeared after the client had been made and linked.
    mClient->FoundObject("Show File Manager", LOCAL_CONNECTION, mManager->GetHandle());
    Tick();
    // The list request alone: the delete, 259, is not sent late.
    ASSERT_EQ(Requests().size(), 1u);
    EXPECT_EQ(Requests()[0].mMethod, 256);
}

} // namespace
