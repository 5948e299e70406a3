#include "KRX/KRXCommon/EventLog/EventLogServer.h"
#include "KRX/KRXCommon/EventLog/EventLoggerController.h"
#include "KRX/KRXCommon/EventLog/FileEventLogger.h"
#include "KRX/KRXCommon/FileLocations.h"

#include "Common/Qt/DebugTrace.h"
#include "QZNet/Core/QZNetMethods.h"
#include "support/ProbeNetObject.h"
#include "support/QZTestFixture.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>

#include <atomic>
#include <functional>
#include <memory>

namespace {

// Waits, processing this thread's events, until the condition holds; bounded.
bool WaitFor(const std::function<bool()>& condition, int timeoutMs = 5000,
             const std::function<void()>& step = nullptr)
{
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
        if (timer.elapsed() > timeoutMs)
            return false;
        if (step)
            step();
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::msleep(1);
    }
    return true;
}

// Sends every report both to the harness's logger (which checks the error
// traces) and to the logger under test.
class cTeeLogger : public cEventLogger
{
public:
    cTeeLogger(cEventLogger& harness) : mHarness(harness) {}
    void EventLoggerReportEvent(const char* text) override
    {
        mHarness.EventLoggerReportEvent(text);
        if (cEventLogger* l = mTarget.load())
            l->EventLoggerReportEvent(text);
    }
    void EventLoggerReportNotification(const char* text, int number) override
    {
        mHarness.EventLoggerReportNotification(text, number);
        if (cEventLogger* l = mTarget.load())
            l->EventLoggerReportNotification(text, number);
    }
    void EventLoggerReportErrorEvent(const char* text) override
    {
        mHarness.EventLoggerReportErrorEvent(text);
        if (cEventLogger* l = mTarget.load())
            l->EventLoggerReportErrorEvent(text);
    }
    bool HasLoggedErrorEvent() override { return mHarness.HasLoggedErrorEvent(); }
    void PermanentlyRemoveAllLogs() override {}
    void CopyEventLogs() override {}
    std::atomic<cEventLogger*> mTarget{nullptr};

private:
    cEventLogger& mHarness;
};

// Runs a file logger on its own thread in the test's temporary folder and
// takes it down again, putting the harness's logger back.
class cLoggerRunner
{
public:
    explicit cLoggerRunner(cEventLogger& harness) : mHarness(harness), mTee(harness) {}
    ~cLoggerRunner() { Stop(); }

    QDir LogDir() const { return QDir(cFileLocations::EventLogDirectory()); }
    QString CurrentPath() const { return cFileLocations::EventLogDirectory() + cFileLocations::EventLogFileName(); }
    QDir ExportDir() const { return QDir(cFileLocations::EventExportDirectory()); }

    cFileEventLogger* Start()
    {
        Stop();
        mLogger = new cFileEventLogger(LogDir(), cFileLocations::EventLogFileName(), ExportDir());
        mController = std::make_unique<cEventLoggerController>(mLogger);
        EXPECT_TRUE(mController->WaitUntilInitialised(5000));
        EXPECT_EQ(cBaseEventLogger::BaseInstance(), mLogger);
        mTee.mTarget = mLogger;
        cEventLogger::SetInstance(&mTee);
        return mLogger;
    }

    // Ends the thread; the logger writes what it holds as it goes.
    void Stop()
    {
        if (!mController)
            return;
        mTee.mTarget = nullptr;
        cEventLogger::SetInstance(&mHarness);
        mController.reset();
        mLogger = nullptr;
        cEventLogger::SetInstance(&mHarness);
    }

    cFileEventLogger* Logger() const { return mLogger; }

    tTraceEventList List(bool recent)
    {
        static std::atomic<UWORD> token{100};
        const UWORD handle = token++;
        tTraceEventList result;
        bool arrived = false;
        QObject context;
        auto take = [&](const tTraceEventList& events, UWORD, UWORD h, UWORD) {
            if (h == handle) {
                result = events;
                arrived = true;
            }
        };
        if (recent) {
            QObject::connect(mLogger, &cBaseEventLogger::RecentEventList, &context, take, Qt::QueuedConnection);
            mLogger->RequestRecentEventList(0, handle, 0);
        } else {
            QObject::connect(mLogger, &cBaseEventLogger::HistoricEventList, &context, take, Qt::QueuedConnection);
            mLogger->RequestHistoricEventList(0, handle, 0);
        }
        EXPECT_TRUE(WaitFor([&] { return arrived; }));
        return result;
    }

    // Flushes through a copy for export, which writes everything first.
    void FlushByCopy()
    {
        bool copied = false;
        QObject context;
        QObject::connect(mLogger, &cBaseEventLogger::EventLogsCopied, &context, [&] { copied = true; },
                         Qt::QueuedConnection);
        mLogger->CopyEventLogs();
        EXPECT_TRUE(WaitFor([&] { return copied; }));
    }

private:
    cEventLogger& mHarness;
    cTeeLogger mTee;
    cFileEventLogger* mLogger = nullptr;
    std::unique_ptr<cEventLoggerController> mController;
};

QStringList Texts(const tTraceEventList& events)
{
    QStringList out;
    for (const sTraceEvent& e : events)
        out << QString::fromLatin1(e.mText);
    return out;
}

void WriteFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

QByteArray ReadFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

QByteArray Lines(const QStringList& texts)
{
    QByteArray out;
    for (const QString& t : texts) {
        sTraceEvent e;
        e.mTime = QDateTime(QDate(2020, 1, 2), QTime(3, 4, 5, 6));
        e.SetText(t.toLatin1());
        out += TraceEventLine(e).toLatin1() + "\n";
    }
    return out;
}

class cFileEventLoggerTest : public cTraceTest
{
protected:
    void SetUp() override
    {
        cTraceTest::SetUp();
        mRunner = std::make_unique<cLoggerRunner>(Logger());
    }
    void TearDown() override
    {
        mRunner.reset();
        cTraceTest::TearDown();
    }
    std::unique_ptr<cLoggerRunner> mRunner;
};

} // namespace

TEST_F(cFileEventLoggerTest, FirstStartCreatesFolderAndEmptyFile)
{
    ASSERT_FALSE(mRunner->LogDir().exists());
    mRunner->Start();
    EXPECT_TRUE(QFileInfo(mRunner->CurrentPath()).isFile());
    EXPECT_EQ(QFileInfo(mRunner->CurrentPath()).size(), 0);
    EXPECT_TRUE(mRunner->List(true).isEmpty());
    EXPECT_TRUE(mRunner->List(false).isEmpty());
}

TEST_F(cFileEventLoggerTest, EventsReachTheFileExactlyAndComeBackAsHistoricAfterRestart)
{
    cFileEventLogger* logger = mRunner->Start();
    logger->EventLoggerReportEvent("System Started");
    logger->EventLoggerReportNotification("Fan :: speed & temp", 42);
    EXPECT_FALSE(logger->HasLoggedErrorEvent());
    logger->EventLoggerReportErrorEvent("Disk failed");
    EXPECT_TRUE(logger->HasLoggedErrorEvent());
    // Traces of the whole system reach the published logger.
    QZ_EVENT("Unit %s joined", "Rack 1");

    const tTraceEventList recent = mRunner->List(true);
    ASSERT_EQ(recent.size(), 4);
    EXPECT_EQ(Texts(recent), QStringList({"System Started", "Fan :: speed & temp", "Disk failed", "Unit Rack 1 joined"}));
    EXPECT_EQ(recent[1].mLevel, 1);
    EXPECT_EQ(recent[1].mNotificationNumber, 42);
    EXPECT_EQ(recent[2].mLevel, 2);
    mRunner->Stop();

    QByteArray expected;
    for (const sTraceEvent& e : recent)
        expected += TraceEventLine(e).toLatin1() + "\n";
    EXPECT_EQ(ReadFile(mRunner->CurrentPath()), expected);
    EXPECT_TRUE(expected.contains(" :: Fan&delim;speed &amp; temp :: 1 :: 42\n"));

    mRunner->Start();
    EXPECT_TRUE(mRunner->List(true).isEmpty());
    const tTraceEventList historic = mRunner->List(false);
    ASSERT_EQ(historic.size(), 4);
    for (int i = 0; i < 4; ++i) {
        EXPECT_STREQ(historic[i].mText, recent[i].mText);
        EXPECT_EQ(historic[i].mTime, recent[i].mTime);
        EXPECT_EQ(historic[i].mLevel, recent[i].mLevel);
    }
}

TEST_F(cFileEventLoggerTest, RecentAndHistoricListsSplitAtThisRun)
{
    QStringList old;
    for (int i = 0; i < 50; ++i)
        old << QString("old %1").arg(i);
    WriteFile(mRunner->CurrentPath(), Lines(old));
    cFileEventLogger* logger = mRunner->Start();
    for (int i = 0; i < 10; ++i)
        logger->EventLoggerReportEvent(qPrintable(QString("new %1").arg(i)));
    // Requests travel behind the reports, so all ten are in.
    const tTraceEventList recent = mRunner->List(true);
    const tTraceEventList historic = mRunner->List(false);
    ASSERT_EQ(recent.size(), 10);
    ASSERT_EQ(historic.size(), 50);
    EXPECT_STREQ(recent.first().mText, "new 0");
    EXPECT_STREQ(historic.last().mText, "old 49");
}

TEST_F(cFileEventLoggerTest, RotationAtStartHappensFrom25001Bytes)
{
    const QByteArray line = QByteArray(99, 'x') + "\n";
    WriteFile(mRunner->CurrentPath(), line.repeated(250)); // exactly 25,000 bytes
    mRunner->Start();
    EXPECT_FALSE(QFileInfo::exists(mRunner->CurrentPath() + ".1"));
    EXPECT_EQ(mRunner->List(false).size(), 250);
    mRunner->Stop();

    WriteFile(mRunner->CurrentPath(), line.repeated(250) + "y");
    mRunner->Start();
    EXPECT_EQ(QFileInfo(mRunner->CurrentPath() + ".1").size(), 25001);
    EXPECT_EQ(QFileInfo(mRunner->CurrentPath()).size(), 0);
    EXPECT_EQ(mRunner->List(false).size(), 251);
}

TEST_F(cFileEventLoggerTest, RotationDropsTheTenthAndShiftsTheOthers)
{
    const QString current = mRunner->CurrentPath();
    for (int i = 1; i <= 10; ++i)
        WriteFile(current + "." + QString::number(i), QByteArray("file ") + QByteArray::number(i) + "\n");
    WriteFile(current, QByteArray(30000, 'c'));
    mRunner->Start();
    EXPECT_EQ(QFileInfo(current).size(), 0);
    EXPECT_EQ(QFileInfo(current + ".1").size(), 30000);
    for (int i = 2; i <= 10; ++i)
        EXPECT_EQ(ReadFile(current + "." + QString::number(i)), QByteArray("file ") + QByteArray::number(i - 1) + "\n");
    EXPECT_FALSE(QFileInfo::exists(current + ".11"));
}

TEST_F(cFileEventLoggerTest, OnlyTheCurrentFileAndSuffixOneAreReadBack)
{
    const QString current = mRunner->CurrentPath();
    WriteFile(current + ".2", Lines({"two a", "two b", "two c"}));
    WriteFile(current + ".1", Lines({"one a", "one b"}));
    WriteFile(current, Lines({"current"}));
    mRunner->Start();
    EXPECT_EQ(Texts(mRunner->List(false)), QStringList({"one a", "one b", "current"}));
}

TEST_F(cFileEventLoggerTest, OnlyTheTailOfAHugeFileIsReadBack)
{
    // Logged on the logger thread while it starts: it reaches the logger itself.
    AllowError("Event log file ");
    QStringList tail;
    for (int i = 0; i < 100; ++i)
        tail << QString("tail %1").arg(i);
    // 32 MB without a line end ahead of the last events: the tail starts inside
    // that one damaged line, which is dropped.
    const qint64 junk = 32 * 1024 * 1024;
    WriteFile(mRunner->CurrentPath(), QByteArray(junk, 'x') + "\n" + Lines(tail));
    mRunner->Start();
    // At start the big current file moved to suffix 1; that is the file read back.
    EXPECT_EQ(QFileInfo(mRunner->CurrentPath() + ".1").size(), junk + 1 + Lines(tail).size());
    EXPECT_EQ(Texts(mRunner->List(false)), tail);
    const QStringList recent = Texts(mRunner->List(true));
    ASSERT_EQ(recent.size(), 1);
    EXPECT_TRUE(recent.first().startsWith(QString("ERROR: Event log file %1.1 holds %2 bytes: only its last %3 are read")
                                              .arg(cFileLocations::EventLogFileName())
                                              .arg(junk + 1 + Lines(tail).size())
                                              .arg(cFileEventLogger::kMaxReadBytes)))
        << recent.first().toStdString();
}

TEST_F(cFileEventLoggerTest, ALineStartingExactlyAtTheTailIsKeptAndACutOneDropped)
{
    AllowError("Event log file ");
    const int bound = int(cFileEventLogger::kMaxReadBytes);
    QStringList rest;
    QByteArray restBytes;
    for (int i = 0; restBytes.size() < bound - 400; ++i) {
        // Long enough lines that the tail holds fewer than kMaxReadEvents of them.
        rest << QString("event %1 ").arg(i) + QString(100, 'e');
        restBytes += Lines({rest.last()});
    }
    // A first line that fills the tail exactly.
    const int firstSize = bound - restBytes.size();
    const int padding = firstSize - Lines({"first "}).size();
    ASSERT_GT(padding, 0);
    const QString first = "first " + QString(padding, 'p');
    ASSERT_EQ(Lines({first}).size() + restBytes.size(), bound);

    const struct {
        QByteArray mHead;
        QStringList mExpected;
    } cases[] = {{"head\n", QStringList(first) + rest}, {"head\ny", rest}};
    for (const auto& c : cases) {
        mRunner->Stop();
        for (const QString& name : mRunner->LogDir().entryList(QDir::Files))
            QFile::remove(mRunner->LogDir().filePath(name));
        WriteFile(mRunner->CurrentPath(), c.mHead + Lines({first}) + restBytes);
        mRunner->Start();
        const QStringList historic = Texts(mRunner->List(false));
        EXPECT_EQ(historic.size(), c.mExpected.size()) << c.mHead.constData();
        EXPECT_TRUE(historic == c.mExpected) << c.mHead.constData();
    }
}

// A drive that filled up cut the file in the middle of its last event. The
// next start's events begin on a line of their own: glued onto the cut line
// they were lost with it, or read back inside it with its date.
TEST_F(cFileEventLoggerTest, AFileCutInTheMiddleOfAnEventTakesTheNextEventsOnANewLine)
{
    AllowError("event log");
    mRunner->Stop();
    const QByteArray whole = Lines({"Before the cut"});
    QByteArray cut = Lines({"Cut short"});
    cut.chop(12);
    WriteFile(mRunner->CurrentPath(), whole + cut);
    cFileEventLogger* logger = mRunner->Start();
    logger->EventLoggerReportEvent("After the restart");
    mRunner->Stop();

    const QByteArray file = ReadFile(mRunner->CurrentPath());
    EXPECT_TRUE(file.startsWith(whole + cut + "\n")) << file.constData();
    EXPECT_TRUE(file.endsWith(" :: After the restart :: 0 :: -1\n")) << file.constData();
    mRunner->Start();
    const QStringList historic = Texts(mRunner->List(false));
    EXPECT_TRUE(historic.contains("Before the cut"));
    EXPECT_TRUE(historic.contains("After the restart"));
}

TEST_F(cFileEventLoggerTest, AFileOfManyShortLinesGivesOnlyItsLastLines)
{
    AllowError("Event log file ");
    const QString current = mRunner->CurrentPath();
    // Within the byte bound, but one event per two bytes: only the last lines are kept.
    const int shortLines = 50000;
    WriteFile(current + ".1", QByteArray("x\n").repeated(shortLines) + Lines({"last a", "last b"}));
    WriteFile(current, Lines({"current"}));
    mRunner->Start();
    const QStringList historic = Texts(mRunner->List(false));
    ASSERT_EQ(historic.size(), cFileEventLogger::kMaxReadEvents + 1);
    EXPECT_EQ(historic.mid(historic.size() - 3), QStringList({"last a", "last b", "current"}));
    const QStringList recent = Texts(mRunner->List(true));
    ASSERT_EQ(recent.size(), 1);
    EXPECT_TRUE(recent.first().startsWith(QString("ERROR: Event log file %1.1 holds %2 lines: only its last %3 are read")
                                              .arg(cFileLocations::EventLogFileName())
                                              .arg(shortLines + 2)
                                              .arg(cFileEventLogger::kMaxReadEvents)))
        << recent.first().toStdString();
}

TEST_F(cFileEventLoggerTest, RotationWhileFlushingKeepsTheListAsTheFilesHoldIt)
{
    cFileEventLogger* logger = mRunner->Start();
    const QByteArray padding(80, 'p');
    for (int i = 0; i < 700; ++i)
        logger->EventLoggerReportEvent(QByteArray("event " + QByteArray::number(i) + " " + padding).constData());
    mRunner->FlushByCopy();
    const QString current = mRunner->CurrentPath();
    EXPECT_TRUE(QFileInfo::exists(current + ".1"));
    EXPECT_TRUE(QFileInfo::exists(current + ".2"));
    // Rotation is checked every tenth event: a rotated file passes the limit by less than ten lines.
    EXPECT_GE(QFileInfo(current + ".1").size(), 25001);
    EXPECT_LT(QFileInfo(current + ".1").size(), 25001 + 10 * 120);
    // The check follows the events whose place in the list is a multiple of
    // ten (here the event's own number): each rotated file ends with one.
    for (const QString& suffix : {QStringLiteral(".1"), QStringLiteral(".2")}) {
        const QList<QByteArray> lines = ReadFile(current + suffix).trimmed().split('\n');
        sTraceEvent last;
        ASSERT_TRUE(ParseTraceEventLine(QString::fromLatin1(lines.last()), last));
        const QList<QByteArray> words = QByteArray(last.mText).split(' ');
        ASSERT_GE(words.size(), 2);
        EXPECT_EQ(words.at(1).toInt() % 10, 0) << last.mText;
    }

    const QStringList inMemory = Texts(mRunner->List(false)) + Texts(mRunner->List(true));
    mRunner->Stop();
    mRunner->Start();
    const QStringList fromFiles = Texts(mRunner->List(false));
    EXPECT_EQ(inMemory, fromFiles);
    ASSERT_FALSE(fromFiles.isEmpty());
    EXPECT_TRUE(fromFiles.last().startsWith("event 699 "));
}

TEST_F(cFileEventLoggerTest, RemovingAllLogsLeavesOnlyAnEmptyCurrentFile)
{
    const QString current = mRunner->CurrentPath();
    WriteFile(current + ".1", Lines({"older"}));
    WriteFile(current, Lines({"old"}));
    WriteFile(mRunner->LogDir().filePath("crash.dmp"), "dump");
    cFileEventLogger* logger = mRunner->Start();
    logger->EventLoggerReportErrorEvent("bad");
    ASSERT_TRUE(logger->HasLoggedErrorEvent());

    bool cleared = false;
    QObject context;
    QObject::connect(logger, &cBaseEventLogger::EventLogsCleared, &context, [&] { cleared = true; },
                     Qt::QueuedConnection);
    logger->PermanentlyRemoveAllLogs();
    // The logs are said to be gone before the logger thread makes the empty
    // current file again.
    ASSERT_TRUE(WaitFor([&] { return cleared && QFileInfo::exists(current); }));
    EXPECT_FALSE(logger->HasLoggedErrorEvent());
    EXPECT_EQ(mRunner->LogDir().entryList(QDir::Files), QStringList({cFileLocations::EventLogFileName()}));
    EXPECT_EQ(QFileInfo(current).size(), 0);
    EXPECT_TRUE(mRunner->List(true).isEmpty());
    EXPECT_TRUE(mRunner->List(false).isEmpty());

    logger->EventLoggerReportEvent("after");
    EXPECT_EQ(Texts(mRunner->List(true)), QStringList({"after"}));
    EXPECT_TRUE(mRunner->List(false).isEmpty());
}

TEST_F(cFileEventLoggerTest, CopyingExportsTheFolderAndKeepsEarlierCopies)
{
    WriteFile(mRunner->LogDir().filePath("crash.dmp"), "dump");
    cFileEventLogger* logger = mRunner->Start();
    logger->EventLoggerReportEvent("first");
    mRunner->FlushByCopy();
    const QString exported = mRunner->ExportDir().filePath(cFileLocations::EventLogFileName());
    const QByteArray firstCopy = ReadFile(exported);
    EXPECT_TRUE(firstCopy.contains(" :: first :: 0 :: -1\n"));
    EXPECT_EQ(ReadFile(mRunner->ExportDir().filePath("crash.dmp")), QByteArray("dump"));
    EXPECT_FALSE(QFileInfo::exists(mRunner->LogDir().filePath("crash.dmp")));

    logger->EventLoggerReportEvent("second");
    mRunner->FlushByCopy();
    EXPECT_EQ(ReadFile(exported), firstCopy);
    EXPECT_TRUE(ReadFile(mRunner->CurrentPath()).contains(" :: second :: "));
}

TEST_F(cFileEventLoggerTest, EventsOfOneSecondAreWrittenAtTheNextTimerTick)
{
    cFileEventLogger* logger = mRunner->Start();
    logger->EventLoggerReportEvent("a");
    logger->EventLoggerReportEvent("b");
    // Bounded wait for the logger's own once-a-second flush.
    ASSERT_TRUE(WaitFor([&] { return ReadFile(mRunner->CurrentPath()).count('\n') == 2; }, 4000));
}

TEST_F(cFileEventLoggerTest, CurrentFileThatCannotBeOpenedIsLoggedAndEventsStayInMemory)
{
    // Logged on the logger thread while it starts, so it reaches the logger
    // itself (and the harness only if the test's tee is already in place).
    AllowError("Failed to open log file: ");
    QDir().mkpath(mRunner->CurrentPath()); // a folder where the file should be
    cFileEventLogger* logger = mRunner->Start();
    logger->EventLoggerReportEvent("kept");
    const QStringList texts = Texts(mRunner->List(true));
    ASSERT_FALSE(texts.isEmpty());
    EXPECT_EQ(texts.last(), "kept");
    EXPECT_TRUE(texts.first().startsWith("ERROR: Failed to open log file: ")) << texts.first().toStdString();
}

TEST_F(cFileEventLoggerTest, ReleasingTheFilesWritesEverythingAndStopsWriting)
{
    cFileEventLogger* logger = mRunner->Start();
    logger->EventLoggerReportEvent("before release");
    EXPECT_TRUE(logger->PublicReleaseFiles());
    EXPECT_TRUE(ReadFile(mRunner->CurrentPath()).contains(" :: before release :: "));
    logger->EventLoggerReportEvent("after release");
    EXPECT_EQ(mRunner->List(true).size(), 2);
    mRunner->Stop();
    EXPECT_FALSE(ReadFile(mRunner->CurrentPath()).contains("after release"));
}

TEST_F(cFileEventLoggerTest, DefaultFactoryPlacesTheLogThroughFileLocations)
{
    std::unique_ptr<cEventLoggerController> controller(cEventLoggerController::InitEventLogger());
    EXPECT_TRUE(controller->Logger()->IsInitialised());
    EXPECT_TRUE(QFileInfo(cFileLocations::EventLogDirectory() + "PellanorEventLog.log").isFile());
    controller.reset();
    cEventLogger::SetInstance(&Logger());
}

// ---------------------------------------------------------------------------
// The event-log server on the object network.

namespace {
class cEventLogServerTest : public cQZNetTest
{
protected:
    void SetUp() override
    {
        cQZNetTest::SetUp();
        mRunner = std::make_unique<cLoggerRunner>(Logger());
    }
    void TearDown() override
    {
        cQZNetTest::TearDown();
        mRunner.reset();
    }
    void DestroyObjects() override
    {
        mClient.reset();
        mOther.reset();
        mServer.reset();
    }

    void Build(const QStringList& oldEvents = {})
    {
        if (!oldEvents.isEmpty())
            WriteFile(mRunner->CurrentPath(), Lines(oldEvents));
        mLogger = mRunner->Start();
        mServer = std::make_unique<cEventLogServer>();
        mClient = std::make_unique<cProbeNetObject>("Event Log Client", 8);
    }

    // Pumps until the client holds `count` messages of the method (bounded).
    bool WaitForMessages(cProbeNetObject& client, UWORD method, size_t count)
    {
        return WaitFor([&] { return client.ReceivedWithMethod(method).size() >= count; }, 5000, [this] { Pump(); });
    }

    static QByteArray ListText(const cQZNetMessage& m)
    {
        return QByteArray(reinterpret_cast<const char*>(m.GetDataBuffer()) + 3, m.GetLength() - 4);
    }

    std::unique_ptr<cLoggerRunner> mRunner;
    cFileEventLogger* mLogger = nullptr;
    std::unique_ptr<cEventLogServer> mServer;
    std::unique_ptr<cProbeNetObject> mClient;
    std::unique_ptr<cProbeNetObject> mOther;
};
} // namespace

TEST_F(cEventLogServerTest, LinkedClientReceivesHistoricThenRecentAndNewEvents)
{
    Build({"old one", "old two"});
    mLogger->EventLoggerReportEvent("this run");
    mServer->LinkToClient("Event Log Client");
    LinkAll();
    ASSERT_TRUE(WaitForMessages(*mClient, cEventLogServer::kHistoricList, 1));
    ASSERT_TRUE(WaitForMessages(*mClient, cEventLogServer::kRecentList, 1));

    const cQZNetMessage historic = mClient->ReceivedWithMethod(cEventLogServer::kHistoricList).at(0);
    EXPECT_EQ(historic.GetDataBufferUBYTE(0), 1);
    EXPECT_EQ(historic.GetDataBufferUWORD(1), 2);
    EXPECT_EQ(historic.mSource, mServer->GetHandle());
    EXPECT_EQ(ListText(historic), Lines({"old one", "old two"}));
    EXPECT_EQ(historic.GetDataBuffer()[historic.GetLength() - 1], 0);
    const cQZNetMessage recent = mClient->ReceivedWithMethod(cEventLogServer::kRecentList).at(0);
    EXPECT_EQ(recent.GetDataBufferUWORD(1), 1);
    EXPECT_TRUE(ListText(recent).endsWith(" :: this run :: 0 :: -1\n"));

    // A tick with no new event leaves the server alone: it does not wake
    // its thread to find its queue empty.
    Tick();
    Pump();
    int ticked = 0;
    QObject::connect(mServer.get(), &cEventLogServer::Ticked, [&] { ++ticked; });
    for (int i = 0; i < 3; ++i) {
        Tick();
        Pump();
    }
    EXPECT_EQ(ticked, 0);

    // New events go out on the next tick, one message each.
    mClient->ClearReceived();
    mLogger->EventLoggerReportNotification("fresh", 3);
    mLogger->EventLoggerReportErrorEvent("broken");
    ASSERT_TRUE(WaitFor([&] {
        Tick();
        return mClient->ReceivedWithMethod(cEventLogServer::kNewEvent).size() >= 2;
    }));
    // ("this run" may come along too, if the link was made before its tick.)
    QList<QByteArray> lines;
    for (const cQZNetMessage& m : mClient->ReceivedWithMethod(cEventLogServer::kNewEvent)) {
        const QByteArray line(reinterpret_cast<const char*>(m.GetDataBuffer()), m.GetLength());
        EXPECT_EQ(m.GetLength(), static_cast<UWORD>(qstrlen(line.constData()) + 1));
        lines << line;
    }
    ASSERT_GE(lines.size(), 2);
    EXPECT_TRUE(lines[lines.size() - 2].endsWith(QByteArray(" :: fresh :: 1 :: 3\n") + '\0'));
    EXPECT_TRUE(lines.last().contains(" :: broken :: 2 :: -1\n"));
}

TEST_F(cEventLogServerTest, EmptyHistorySendsNoHistoricMessage)
{
    Build();
    mLogger->EventLoggerReportEvent("only recent");
    mServer->LinkToClient("Event Log Client");
    LinkAll();
    ASSERT_TRUE(WaitForMessages(*mClient, cEventLogServer::kRecentList, 1));
    WaitFor([] { return false; }, 100, [this] { Pump(); });
    EXPECT_TRUE(mClient->ReceivedWithMethod(cEventLogServer::kHistoricList).empty());
}

TEST_F(cEventLogServerTest, OverlappingRequestsGetOneReplyEach)
{
    Build({"history"});
    mLogger->EventLoggerReportEvent("recent");
    mOther = std::make_unique<cProbeNetObject>("Other Client", 8);
    Pump();
    mClient->Send(LOCAL_CONNECTION, mServer->GetHandle(), cEventLogServer::kRequestLists);
    mClient->Send(LOCAL_CONNECTION, mServer->GetHandle(), cEventLogServer::kRequestLists);
    mOther->Send(LOCAL_CONNECTION, mServer->GetHandle(), cEventLogServer::kRequestLists);
    ASSERT_TRUE(WaitForMessages(*mClient, cEventLogServer::kHistoricList, 2));
    ASSERT_TRUE(WaitForMessages(*mOther, cEventLogServer::kHistoricList, 1));
    WaitFor([] { return false; }, 100, [this] { Pump(); });
    EXPECT_EQ(mClient->ReceivedWithMethod(cEventLogServer::kRecentList).size(), 2u);
    EXPECT_EQ(mClient->ReceivedWithMethod(cEventLogServer::kHistoricList).size(), 2u);
    EXPECT_EQ(mOther->ReceivedWithMethod(cEventLogServer::kRecentList).size(), 1u);
    EXPECT_EQ(mOther->ReceivedWithMethod(cEventLogServer::kHistoricList).size(), 1u);
    // The recent list is asked for first and answered first.
    const auto& all = mOther->Received();
    ASSERT_GE(all.size(), 2u);
    EXPECT_EQ(all[0].mMethod, cEventLogServer::kRecentList);
    EXPECT_EQ(all[1].mMethod, cEventLogServer::kHistoricList);
}

TEST_F(cEventLogServerTest, LongListsAreCutAtWholeLines)
{
    Build();
    mServer->LinkToClient("Event Log Client");
    LinkAll();
    const UWORD client = mClient->GetHandle();

    // Lines of exactly 100 bytes: 399 of them and a last of 96 make 39,996.
    sTraceEvent e;
    e.mTime = QDateTime(QDate(2020, 1, 2), QTime(3, 4, 5, 6));
    const int fixed = TraceEventLine(e).size() + 1; // with an empty text
    e.SetText(QByteArray(100 - fixed, 'a'));
    sTraceEvent last = e;
    last.SetText(QByteArray(96 - fixed, 'b'));
    tTraceEventList list;
    for (int i = 0; i < 399; ++i)
        list << e;
    list << last;
    mServer->SendEventList(list, LOCAL_CONNECTION, client, 0x1100);
    Pump();
    auto messages = mClient->ReceivedWithMethod(0x1100);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].GetDataBufferUBYTE(0), 1);
    EXPECT_EQ(messages[0].GetDataBufferUWORD(1), 400);
    EXPECT_EQ(messages[0].GetLength(), 39996 + 4);

    // One more event (crossing the limit on its own) starts a second message.
    mClient->ClearReceived();
    list << e;
    mServer->SendEventList(list, LOCAL_CONNECTION, client, 0x1100);
    Pump();
    messages = mClient->ReceivedWithMethod(0x1100);
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0].GetDataBufferUBYTE(0), 0);
    EXPECT_EQ(messages[0].GetDataBufferUWORD(1), 400);
    EXPECT_EQ(messages[1].GetDataBufferUBYTE(0), 1);
    EXPECT_EQ(messages[1].GetDataBufferUWORD(1), 1);
    EXPECT_EQ(messages[1].GetLength(), 100 + 4);

    mClient->ClearReceived();
    mServer->SendEventList(tTraceEventList(), LOCAL_CONNECTION, client, 0x1100);
    Pump();
    EXPECT_TRUE(mClient->ReceivedWithMethod(0x1100).empty());
}

TEST_F(cEventLogServerTest, RemoveAndCopyRequestsReachTheLoggerAndNoticesReachClients)
{
    Build({"old"});
    mServer->LinkToClient("Event Log Client");
    mOther = std::make_unique<cProbeNetObject>("Other Client", 8);
    mServer->LinkToClient("Other Client");
    LinkAll();

    mClient->Send(LOCAL_CONNECTION, mServer->GetHandle(), cEventLogServer::kRemoveAllLogs);
    ASSERT_TRUE(WaitForMessages(*mClient, cEventLogServer::kLogsCleared, 1));
    ASSERT_TRUE(WaitForMessages(*mOther, cEventLogServer::kLogsCleared, 1));
    EXPECT_TRUE(mRunner->List(false).isEmpty());

    mClient->Send(LOCAL_CONNECTION, mServer->GetHandle(), cEventLogServer::kCopyLogs);
    ASSERT_TRUE(WaitForMessages(*mOther, cEventLogServer::kLogsCopied, 1));
    EXPECT_TRUE(QFileInfo::exists(mRunner->ExportDir().filePath(cFileLocations::EventLogFileName())));
}

TEST_F(cEventLogServerTest, SyncOfAnotherParameterIsRefused)
{
    ExpectError("UpdateNewObject method undefined");
    Build();
    mServer->UpdateNewObject(LOCAL_CONNECTION, mClient->GetHandle(), 0x1000, 0x1000);
    Pump();
    EXPECT_TRUE(mClient->Received().empty());
}

TEST_F(cEventLogServerTest, SyncReplyMethodChoosesTheList)
{
    Build({"history one", "history two"});
    mLogger->EventLoggerReportEvent("recent one");
    const UWORD client = mClient->GetHandle();

    // A list parameter linked to a parameter of another number gets nothing.
    mServer->UpdateNewObject(LOCAL_CONNECTION, client, 0x1100, cEventLogServer::kRecentList);
    mServer->UpdateNewObject(LOCAL_CONNECTION, client, 0x1101, cEventLogServer::kHistoricList);
    // The reply method, not the source parameter, names the list that is sent.
    mServer->UpdateNewObject(LOCAL_CONNECTION, client, cEventLogServer::kHistoricList, cEventLogServer::kRecentList);
    ASSERT_TRUE(WaitForMessages(*mClient, cEventLogServer::kHistoricList, 1));
    WaitFor([] { return false; }, 100, [this] { Pump(); });
    ASSERT_EQ(mClient->Received().size(), 1u);
    const cQZNetMessage historic = mClient->Received().at(0);
    EXPECT_EQ(historic.mMethod, cEventLogServer::kHistoricList);
    EXPECT_EQ(historic.GetDataBufferUWORD(1), 2);
    EXPECT_EQ(ListText(historic), Lines({"history one", "history two"}));
}
