// The merged event log: which sources the editor follows and links, how
// chunks of history become tagged signals, the copy of all logs, and the mix
// rack's archive fetched from a loopback HTTP server and unpacked, or refused.
#include "KRX/KRXCommon/FileLocations.h"
#include "KRX/TouchScreen/Core/EventLogAggregator.h"
#include "KRX/TouchScreen/Core/EventLogClient.h"
#include "KRX/TouchScreen/Core/TaggedEventLogClient.h"
#include "QZNet/Core/ParameterLinkingCommand.h"
#include "QZNet/Core/QZNetMethods.h"
#include "QZNet/Core/SystemBuilder.h"
#include "support/ProbeNetObject.h"
#include "support/QZTestFixture.h"

#include <archive.h>
#include <archive_entry.h>

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <memory>

extern cSystemBuilder* gSystemBuilder;

namespace {

const char kLine1[] = "Mon Mar 2 2026 10:00:01.000 :: Power on :: 0 :: -1\n";
const char kLine2[] = "Mon Mar 2 2026 10:00:02.500 :: Fan &amp; cooling :: 2 :: 7\n";
const char kLine3[] = "Mon Mar 2 2026 10:00:03.000 :: Power on :: 0 :: -1\n";

std::vector<UBYTE> Chunk(bool last, UWORD count, const std::string& text)
{
    std::vector<UBYTE> data = {UBYTE(last ? 1 : 0), UBYTE(count >> 8), UBYTE(count)};
    data.insert(data.end(), text.begin(), text.end());
    data.push_back(0);
    return data;
}

// A tar archive in memory, built entry by entry.
class cTarBuilder
{
public:
    cTarBuilder& File(const char* name, const QByteArray& content)
    {
        mEntries.push_back({name, content, AE_IFREG, nullptr});
        return *this;
    }
    cTarBuilder& Link(const char* name, const char* target)
    {
        mEntries.push_back({name, QByteArray(), AE_IFLNK, target});
        return *this;
    }
    QByteArray Bytes() const
    {
        std::vector<char> buffer(1 << 20);
        size_t used = 0;
        archive* writer = archive_write_new();
        archive_write_set_format_ustar(writer);
        archive_write_open_memory(writer, buffer.data(), buffer.size(), &used);
        for (const sEntry& e : mEntries) {
            archive_entry* entry = archive_entry_new();
            archive_entry_set_pathname(entry, e.name);
            archive_entry_set_filetype(entry, e.type);
            archive_entry_set_perm(entry, 0644);
            archive_entry_set_size(entry, e.content.size());
            if (e.target)
                archive_entry_set_symlink(entry, e.target);
            archive_write_header(writer, entry);
            if (!e.content.isEmpty())
                archive_write_data(writer, e.content.constData(), size_t(e.content.size()));
            archive_entry_free(entry);
        }
        archive_write_close(writer);
        archive_write_free(writer);
        return QByteArray(buffer.data(), int(used));
    }

private:
    struct sEntry {
        const char* name;
        QByteArray content;
        unsigned type;
        const char* target;
    };
    std::vector<sEntry> mEntries;
};

// Answers every request on the loopback interface with one canned response,
// or, when silent, with nothing at all.
class cLoopbackHttpServer : public QObject
{
public:
    cLoopbackHttpServer()
    {
        mServer.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&mServer, &QTcpServer::newConnection, this, [this] {
            QTcpSocket* socket = mServer.nextPendingConnection();
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                mRequest += socket->readAll();
                if (!mRequest.contains("\r\n\r\n") || mSilent)
                    return;
                socket->write(mResponse);
                socket->disconnectFromHost();
            });
        });
    }
    void Serve(int status, const QByteArray& body)
    {
        mResponse = "HTTP/1.1 " + QByteArray::number(status) + " Status\r\nContent-Type: application/x-tar\r\n" +
                    "Content-Length: " + QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
    }
    int Port() const { return mServer.serverPort(); }

    QByteArray mRequest;
    QByteArray mResponse;
    bool mSilent = false;

private:
    QTcpServer mServer;
};

class EventLogAggregatorTest : public cQZNetTest
{
protected:
    void MakeAggregator(const char* prefix = "Event Log Form")
    {
        mAggregator = std::make_unique<cEventLogAggregator>(prefix);
        mCopied = std::make_unique<QSignalSpy>(mAggregator.get(), &cEventLogAggregator::AllEventLogsCopied);
    }
    void MakeServer()
    {
        mServer = std::make_unique<cProbeNetObject>("Event Log Server", 8);
        mServer->SetParameter(0x1001, Chunk(true, 1, kLine1), false);
        mServer->SetParameter(0x1002, Chunk(true, 1, kLine2), false);
    }
    void DestroyObjects() override
    {
        mCopied.reset();
        mAggregator.reset();
        mServer.reset();
        mSender.reset();
    }
    void Send(UWORD method, const std::vector<UBYTE>& data)
    {
        if (!mSender)
            mSender = std::make_unique<cProbeNetObject>("Event Log Test Sender");
        cEventLogClient* client = mAggregator->GetClient(EVENT_LOG_SOURCE_THIS_UNIT)->GetClient();
        mSender->Send(LOCAL_CONNECTION, client->GetHandle(), method, data);
        Pump();
    }
    // Fetches the archive from the loopback server and waits for the copy to end.
    bool Retrieve(cLoopbackHttpServer& http, const QString& host = "127.0.0.1")
    {
        mAggregator->SetRemoteLogsPort(http.Port());
        mAggregator->RetrieveRemoteLogs(host);
        if (mCopied->isEmpty())
            mCopied->wait(5000);
        EXPECT_EQ(mCopied->count(), 1);
        const bool received = !mCopied->isEmpty() && mCopied->takeFirst().at(0).toBool();
        EXPECT_EQ(received, mAggregator->GetReceivedRemoteLogs());
        return received;
    }
    QString ExportFolder() const { return cFileLocations::StageBoxEventExportDirectory(); }

    std::unique_ptr<cEventLogAggregator> mAggregator;
    std::unique_ptr<QSignalSpy> mCopied;
    std::unique_ptr<cProbeNetObject> mServer, mSender;
};

TEST_F(EventLogAggregatorTest, TheEditorFollowsSourcesThreeToSevenAndLinksOnlyItsOwnServer)
{
    MakeServer();
    MakeAggregator();
    struct sCase {
        eEventLogSources source;
        const char* name;
    };
    const sCase cases[] = {
        {EVENT_LOG_SOURCE_THIS_UNIT, "Event Log Form Pellanor Event Log Client"},
        {EVENT_LOG_SOURCE_EDITOR_STAGEBOX, "Event Log Form StageBox Event Log Client"},
        {EVENT_LOG_SOURCE_EDITOR_SURFACE, "Event Log Form Surface Event Log Client"},
        {EVENT_LOG_SOURCE_EDITOR_PROCESSING_TOUCHSCREEN, "Event Log Form Processing TouchScreen Event Log Client"},
        {EVENT_LOG_SOURCE_EDITOR_SETTINGS_TOUCHSCREEN, "Event Log Form Settings TouchScreen Event Log Client"},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(mAggregator->GetClient(c.source), nullptr);
        EXPECT_STREQ(mAggregator->GetClient(c.source)->GetClient()->GetObjectName(), c.name);
        EXPECT_EQ(mAggregator->GetClient(c.source)->GetSource(), c.source);
    }
    for (eEventLogSources absent : {EVENT_LOG_SOURCE_STAGEBOX, EVENT_LOG_SOURCE_SURFACE, EVENT_LOG_SOURCE_OTHER_TOUCHSCREEN})
        EXPECT_EQ(mAggregator->GetClient(absent), nullptr);

    mAggregator->Link(true, true);
    EXPECT_TRUE(mAggregator->IsStageBoxNotLinked());
    EXPECT_TRUE(mAggregator->IsSurfaceNotLinked());
    struct sLink {
        const char* from;
        UWORD parameter;
        bool twoWay;
        bool sync;
    };
    const char* client = "Event Log Form Pellanor Event Log Client";
    const sLink expected[] = {
        {"Event Log Server", 0x1001, true, true},  {"Event Log Server", 0x1000, true, false},
        {"Event Log Server", 0x1003, false, false}, {client, 0x1005, false, false},
        {"Event Log Server", 0x1002, true, true},  {"Event Log Server", 0x1007, false, false},
        {client, 0x1006, false, false},
    };
    const std::vector<sParameterLinkingCommand> queued = gSystemBuilder->GetQueuedCommands();
    ASSERT_EQ(queued.size(), std::size(expected));
    for (size_t i = 0; i < queued.size(); ++i) {
        SCOPED_TRACE(i);
        const bool fromServer = std::string(expected[i].from) == "Event Log Server";
        EXPECT_STREQ(queued[i].mSourcePath, expected[i].from);
        EXPECT_STREQ(queued[i].mDestinationPath, fromServer ? client : "Event Log Server");
        EXPECT_EQ(queued[i].mSourceParameter, expected[i].parameter);
        EXPECT_EQ(queued[i].mDestinationParameter, expected[i].parameter);
        EXPECT_EQ(queued[i].mBidirectional, expected[i].twoWay ? 1 : 0);
        EXPECT_EQ(queued[i].mSync, expected[i].sync ? 1 : 0);
    }
    LinkAll();
    EXPECT_EQ(mServer->GetNumberOfInformListItems(0x1007), 1);
}

TEST_F(EventLogAggregatorTest, CopyAsksOnlyTheLocalServerOnceAndEndsWithItsAnswer)
{
    MakeServer();
    MakeAggregator();
    QSignalSpy recent(mAggregator.get(), &cEventLogAggregator::RecentEventsOccurred);
    QSignalSpy historic(mAggregator.get(), &cEventLogAggregator::HistoricEventsOccurred);
    mAggregator->Link(true, true);
    LinkAll();
    Pump();
    // The synchronous links brought both histories.
    ASSERT_EQ(recent.count(), 1);
    ASSERT_EQ(historic.count(), 1);
    EXPECT_EQ(recent[0][2].value<eEventLogSources>(), EVENT_LOG_SOURCE_THIS_UNIT);
    EXPECT_EQ(recent[0][3].toString(), "Pellanor");

    mServer->ClearReceived();
    mAggregator->SafeCopyLogFiles();
    mAggregator->SafeCopyLogFiles();
    Pump();
    EXPECT_EQ(mServer->ReceivedWithMethod(0x1006).size(), 1u);
    EXPECT_TRUE(mAggregator->IsCopyRunning());
    EXPECT_EQ(mCopied->count(), 0);
    mServer->SetParameter(0x1007, {}, true);
    Pump();
    ASSERT_EQ(mCopied->count(), 1);
    EXPECT_TRUE(mCopied->at(0).at(0).toBool());
    EXPECT_FALSE(mAggregator->IsCopyRunning());

    // Clearing asks every linked server; each answer is tagged with its source.
    QSignalSpy cleared(mAggregator.get(), &cEventLogAggregator::EventLogsCleared);
    mAggregator->RemoveAllEvents();
    Pump();
    EXPECT_EQ(mServer->ReceivedWithMethod(0x1005).size(), 1u);
    mServer->SetParameter(0x1003, {}, true);
    Pump();
    ASSERT_EQ(cleared.count(), 1);
    EXPECT_EQ(cleared[0][0].value<eEventLogSources>(), EVENT_LOG_SOURCE_THIS_UNIT);
}

TEST_F(EventLogAggregatorTest, ChunksAreReadUpToTheirFlagAndTagged)
{
    MakeAggregator();
    QSignalSpy recent(mAggregator.get(), &cEventLogAggregator::RecentEventsOccurred);
    QSignalSpy historic(mAggregator.get(), &cEventLogAggregator::HistoricEventsOccurred);
    QSignalSpy single(mAggregator.get(), &cEventLogAggregator::EventOccurred);

    Send(0x1001, Chunk(false, 2, std::string(kLine1) + kLine2));
    Send(0x1001, Chunk(true, 0, ""));
    Send(0x1001, Chunk(true, 1, kLine1));
    ASSERT_EQ(recent.count(), 2);
    const tTraceEventList first = recent[0][0].value<tTraceEventList>();
    ASSERT_EQ(first.size(), 2);
    EXPECT_STREQ(first[0].mText, "Power on");
    EXPECT_STREQ(first[1].mText, "Fan & cooling");
    EXPECT_EQ(first[1].mLevel, 2);
    EXPECT_EQ(first[1].mNotificationNumber, 7);
    EXPECT_FALSE(recent[0][1].toBool());
    EXPECT_TRUE(recent[1][0].value<tTraceEventList>().isEmpty());
    EXPECT_TRUE(recent[1][1].toBool());

    // The full history ends on its own flag.
    Send(0x1002, Chunk(true, 1, kLine2));
    Send(0x1002, Chunk(true, 1, kLine2));
    EXPECT_EQ(historic.count(), 1);

    // The live copy of an event the recent history brought is not passed on
    // again; the same text logged later is a new event.
    Send(0x1000, std::vector<UBYTE>(kLine1, kLine1 + sizeof(kLine1)));
    EXPECT_EQ(single.count(), 0);
    Send(0x1000, std::vector<UBYTE>(kLine3, kLine3 + sizeof(kLine3)));
    ASSERT_EQ(single.count(), 1);
    EXPECT_STREQ(single[0][0].value<sTraceEvent>().mText, "Power on");
    EXPECT_EQ(single[0][0].value<sTraceEvent>().mTime.time(), QTime(10, 0, 3));
    EXPECT_EQ(single[0][1].value<eEventLogSources>(), EVENT_LOG_SOURCE_THIS_UNIT);
    EXPECT_EQ(single[0][2].toString(), "Pellanor");
}

TEST_F(EventLogAggregatorTest, ChunkLinesReadAsTheLogFilesReadThem)
{
    const QString longText(600, QLatin1Char('w'));
    const QString lines[] = {
        "Mon Mar 2 2026 10:00:01.000 :: Power on :: 0 :: -1",
        "Thu Dec 31 2026 23:59:59.999 :: A &delim; B &amp;delim; C & D &amp; :: 2 :: 7",
        "Mon Mar 2 2026 00:00:00.000 :: only text",
        "Mon Mar 2 2026 10:00:01.000 :: t ::  3  :: +4",
        "Mon Mar 2 2026 10:00:01.000 :: t :: x :: 5",
        "Mon Mar 2 2026 10:00:01.000 :: :: :: ",
        "Mon Mar 2 2026 10:00:01.000 :: " + longText,
        "Mon Mar 2 2026 25:00:01.000 :: bad hour",
        "Mon Mar 2 2026 24:00:00.000 :: hour after the last",
        "Mon Mar 2 2026 10:00:01.000 :: t :: 12345678901 :: 99999999999",
        "Xyz Mar 2 2026 10:00:01.000 :: bad day name",
        "Mon Feb 30 2026 10:00:01.000 :: no such day",
        "Mon Mar 2 2026 10:00:01.000",
        "Mon Mar 2 2026 10:00:01.000 :: a :: 1 :: 2 :: 3",
        "a :: b",
        "Mon Mar 2 2026 10:00:01.000x :: late delimiter",
    };
    AllowError("is no event: left out");
    AllowError("names 1 events but holds 0");
    for (const QString& line : lines) {
        SCOPED_TRACE(line.left(60).toStdString());
        sTraceEvent expected;
        const bool valid = ParseTraceEventLine(line, expected);
        const QByteArray bytes = line.toUtf8();
        const tTraceEventList read = cEventLogClient::ReadEvents(bytes.constData(), bytes.size(), 1, "test");
        ASSERT_EQ(read.size(), valid ? 1 : 0);
        if (!valid)
            continue;
        EXPECT_EQ(read[0].mTime, expected.mTime);
        EXPECT_EQ(read[0].mTime.date(), expected.mTime.date());
        EXPECT_EQ(read[0].mTime.time(), expected.mTime.time());
        EXPECT_STREQ(read[0].mText, expected.mText);
        EXPECT_EQ(read[0].mLevel, expected.mLevel);
        EXPECT_EQ(read[0].mNotificationNumber, expected.mNotificationNumber);
    }
}

TEST_F(EventLogAggregatorTest, BadChunksAreLoggedAndTheirGoodEventsKept)
{
    MakeAggregator();
    QSignalSpy historic(mAggregator.get(), &cEventLogAggregator::HistoricEventsOccurred);
    QSignalSpy single(mAggregator.get(), &cEventLogAggregator::EventOccurred);
    AllowError("too short");
    ExpectError("holds no terminated text");
    ExpectError("is no event: left out");
    ExpectError("names 3 events but holds 1");
    Send(0x1002, {1, 0});
    Send(0x1002, {0, 0, 1, 'x'});
    Send(0x1000, {'x', 'y'});
    Send(0x1002, Chunk(false, 3, std::string("not an event\n") + kLine1));
    ASSERT_EQ(historic.count(), 1);
    EXPECT_EQ(historic[0][0].value<tTraceEventList>().size(), 1);
    EXPECT_EQ(single.count(), 0);
    // The chunk that was refused did not end the history.
    Send(0x1002, Chunk(true, 1, kLine2));
    EXPECT_EQ(historic.count(), 2);

    // Any non-zero flag ends a history; a chunk reads only as many lines as it names.
    QSignalSpy recent(mAggregator.get(), &cEventLogAggregator::RecentEventsOccurred);
    std::vector<UBYTE> chunk = Chunk(false, 1, std::string(kLine1) + kLine2);
    chunk[0] = 2;
    Send(0x1001, chunk);
    Send(0x1001, Chunk(true, 1, kLine3));
    ASSERT_EQ(recent.count(), 1);
    ASSERT_EQ(recent[0][0].value<tTraceEventList>().size(), 1);
    EXPECT_STREQ(recent[0][0].value<tTraceEventList>()[0].mText, "Power on");
    EXPECT_TRUE(recent[0][1].toBool());
}

TEST_F(EventLogAggregatorTest, TheRackArchiveIsUnpackedIntoTheExportFolder)
{
    MakeAggregator();
    cLoopbackHttpServer http;
    http.Serve(200, cTarBuilder().File("Logs/event.log", "first line\n").Bytes());
    EXPECT_TRUE(Retrieve(http));
    EXPECT_TRUE(http.mRequest.startsWith("GET /StageBoxEventLogs.tar HTTP/1.1\r\n"));
    QFile log(QDir(ExportFolder()).filePath("Logs/event.log"));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_EQ(log.readAll(), QByteArray("first line\n"));
    EXPECT_FALSE(QFile::exists(QDir(ExportFolder()).filePath("StageBoxLogs.tar")));
    // Nothing lands in the home folder.
    EXPECT_FALSE(QFile::exists(QDir::home().filePath("Logs/event.log")));
}

TEST_F(EventLogAggregatorTest, FailedRetrievalsAreLoggedAndReportedAsNotReceived)
{
    MakeAggregator();
    cLoopbackHttpServer http;
    struct sCase {
        const char* what;
        std::function<void()> prepare;
        QString host;
        const char* error;
    };
    const QByteArray big(4000, 'x');
    const sCase cases[] = {
        {"HTTP error", [&] { http.Serve(404, "no"); }, "127.0.0.1", "Failed to retrieve remote logs: "},
        {"larger than allowed",
         [&] {
             http.Serve(200, big);
             mAggregator->SetRemoteLogsMaxBytes(1000);
         },
         "127.0.0.1", "archive larger than 1000 bytes"},
        {"host not dotted", [] {}, "mixrack.local", "is not a dotted IPv4 address"},
        {"host out of range", [] {}, "300.1.1.1", "is not a dotted IPv4 address"},
        {"escaping entry",
         [&] {
             mAggregator->SetRemoteLogsMaxBytes(cEventLogAggregator::kDefaultRemoteLogsMaxBytes);
             http.Serve(200, cTarBuilder().File("../escaped.txt", "x").Bytes());
         },
         "127.0.0.1", "Failed to unpack retrieved logs"},
        {"absolute entry", [&] { http.Serve(200, cTarBuilder().File("/tmp/vorda-absolute.txt", "x").Bytes()); },
         "127.0.0.1", "Failed to unpack retrieved logs"},
        {"link entry", [&] { http.Serve(200, cTarBuilder().Link("Logs/link", "/etc/passwd").Bytes()); },
         "127.0.0.1", "Failed to unpack retrieved logs"},
    };
    AllowError("refused");
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.what);
        c.prepare();
        ExpectError(c.error);
        EXPECT_FALSE(Retrieve(http, c.host));
        VerifyAndClearErrors();
        AllowError("refused");
    }
    EXPECT_FALSE(QFile::exists(QDir(ExportFolder()).filePath("../escaped.txt")));
    EXPECT_FALSE(QFile::exists("/tmp/vorda-absolute.txt"));
    EXPECT_FALSE(QFileInfo::exists(QDir(ExportFolder()).filePath("Logs/link")));

    // The next copy starts afresh: its own success is reported as such.
    MakeServer();
    mAggregator->Link(false, true);
    LinkAll();
    Pump();
    mAggregator->SafeCopyLogFiles();
    Pump();
    mServer->SetParameter(0x1007, {}, true);
    Pump();
    ASSERT_EQ(mCopied->count(), 1);
    EXPECT_TRUE(mCopied->at(0).at(0).toBool());
}

TEST_F(EventLogAggregatorTest, AnArchiveThatNeverComesIsAbandonedWhenTheTimerFires)
{
    MakeAggregator();
    cLoopbackHttpServer http;
    http.mSilent = true;
    mAggregator->SetRemoteLogsPort(http.Port());
    mAggregator->RetrieveRemoteLogs("127.0.0.1");
    EXPECT_TRUE(mAggregator->GetRemoteLogsTimer()->isActive());
    EXPECT_EQ(mAggregator->GetRemoteLogsTimer()->interval(), 30000);
    // A second request while one runs starts nothing new.
    mAggregator->RetrieveRemoteLogs("127.0.0.1");
    EXPECT_EQ(mCopied->count(), 0);
    ExpectError("Failed to retrieve remote logs: no archive within 30000 ms");
    mAggregator->RemoteLogsTimedOut();
    if (mCopied->isEmpty())
        mCopied->wait(5000);
    ASSERT_EQ(mCopied->count(), 1);
    EXPECT_FALSE(mCopied->at(0).at(0).toBool());
    EXPECT_FALSE(mAggregator->GetRemoteLogsTimer()->isActive());
}

} // namespace
