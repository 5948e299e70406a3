/*
 * Checks the diagnostic helpers: folder removal, disk space, the watcher that pings the event
 * thread, the link counters and the TCP reachability test. The watcher's ping and the sockets are
 * answered by the event loop, which runs on this thread only while a test pumps it, so waits go
 * through DiagnosticsPumpUntil. Slow cases are played by hand: SetPingTimes supplies the ping's
 * times and AbortTcpPing stands in for the timer.
 */
#include "KRX/KRXCommon/Diagnostics/DiagnosticsWatcher.h"
#include "KRX/KRXCommon/Diagnostics/DiskUtilities.h"
#include "KRX/KRXCommon/Diagnostics/TestDottedIPAddress.h"
#include "KRX/KRXCommon/Diagnostics/TimingDiagnostics.h"
#include "QZNet/Core/ParameterLinkingCommand.h"
#include "QZNet/QT/TCPConnection.h"

#include "support/ProbeNetObject.h"
#include "support/QZTestFixture.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QStorageInfo>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <functional>

namespace DiagnosticsTestLocal {
// Runs the event loop until the condition holds; false when it never did.
bool DiagnosticsPumpUntil(const std::function<bool()> &condition,
                          int limitMs = 5000) {
  QElapsedTimer clock;
  clock.start();
  // The condition is tested before the clock, so one that already holds returns at once, and one
  // met in the last round still counts.
  while (!condition()) {
    if (clock.elapsed() > limitMs)
      return false;
    // This handles what is pending for up to 10 ms and does not sleep when nothing is, so a
    // condition should be cheap to test.
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  }
  return true;
}

// The parent folder must exist, since QFile creates none. A failed ASSERT leaves only this helper,
// not the calling test. The file is flushed and closed when it goes out of scope.
void DiagnosticsWriteFile(const QString &path, const QByteArray &bytes) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(bytes);
}

// Gives the tests the ping's times without waiting on the clock.
class cTestableWatcher : public cDiagnosticsWatcher {
public:
  // With true the watcher pings on its own and has a log name; the one made with false further
  // down has an empty name.
  cTestableWatcher() : cDiagnosticsWatcher(true) {}
  using cDiagnosticsWatcher::SetPingTimes;
};

class DiagnosticsTest : public cTraceTest {};
class DiagnosticsNetTest : public cQZNetTest {};
} // namespace DiagnosticsTestLocal

using DiagnosticsTestLocal::cTestableWatcher;
using DiagnosticsTestLocal::DiagnosticsNetTest;
using DiagnosticsTestLocal::DiagnosticsPumpUntil;
using DiagnosticsTestLocal::DiagnosticsTest;
using DiagnosticsTestLocal::DiagnosticsWriteFile;

TEST_F(DiagnosticsTest, RemovingAFolderTreeLeavesLinkedFoldersAndParentsAlone) {
  const QString root = TempPath() + "/shows";
  const QString tree = root + "/old";
  ASSERT_TRUE(QDir().mkpath(tree + "/a/b"));
  ASSERT_TRUE(QDir().mkpath(TempPath() + "/elsewhere"));
  DiagnosticsWriteFile(tree + "/a/b/deep.bin", "x");
  // A plain QDir listing leaves dot files out; if the removal missed this one, the folder could
  // not be deleted.
  DiagnosticsWriteFile(tree + "/.hidden", "y");
  DiagnosticsWriteFile(TempPath() + "/elsewhere/keep.bin", "z");
  // The link sits inside the tree but leads out of it. A removal that followed it would delete
  // keep.bin.
  ASSERT_TRUE(QFile::link(TempPath() + "/elsewhere", tree + "/link"));

  RecursivelyRemoveDirectory(tree);
  EXPECT_FALSE(QDir(tree).exists());
  // The folder that held it stays although it is now empty.
  EXPECT_TRUE(QDir(root).exists());
  // What a link pointed at is not removed with it.
  EXPECT_TRUE(QFile::exists(TempPath() + "/elsewhere/keep.bin"));

  // A folder that is not there: nothing to do, nothing logged.
  RecursivelyRemoveDirectory(TempPath() + "/absent");
  SyncFS();
}

TEST_F(DiagnosticsTest, FreeDiskSpaceIsTheVolumesAvailableBytes) {
  const qint64 free = DetermineFreeDiskSpace(TempPath());
  EXPECT_GT(free, 0);
  // Other programs may write to the volume between the two calls, so the sign and the upper bound
  // are compared, not the exact number.
  EXPECT_EQ(free > 0, QStorageInfo(TempPath()).bytesAvailable() > 0);
  EXPECT_LE(free, QStorageInfo(TempPath()).bytesTotal());
}

TEST_F(DiagnosticsTest, DurationAndTimeTexts) {
  // Units that are zero are left out, except milliseconds, which are always shown. 3723004 is
  // 3600000 + 120000 + 3000 + 4, so 1 hour, 2 minutes, 3 seconds and 4 ms. The last value is a
  // week, a day and 61001 ms; its zero hours vanish. Unit names do not change with the number,
  // hence "1hours".
  const std::pair<long, const char *> cases[] = {
      {0, "0ms"},
      {250, "250ms"},
      {1000, "1sec 0ms"},
      {60000, "1min 0ms"},
      {3723004, "1hours 2min 3sec 4ms"},
      {604800000, "1weeks 0ms"},
      {604800000L + 86400000L + 61001, "1weeks 1days 1min 1sec 1ms"},
  };
  for (const auto &c : cases)
    EXPECT_EQ(cDiagnosticsWatcher::ConvertLongTimeToString(c.first),
              QString(c.second))
        << c.first;
  // Milliseconds are padded to three digits, so 9 becomes 009.
  EXPECT_EQ(cDiagnosticsWatcher::CreateTimeString(QTime(7, 5, 3, 9)),
            QString("07:05:03-009"));
  QString buffer("text");
  cDiagnosticsWatcher::ResetBuffer(buffer);
  EXPECT_TRUE(buffer.isEmpty());
}

TEST_F(DiagnosticsTest, WatcherPingsTheEventThreadAndReportsSlowAnswers) {
  cTestableWatcher watcher;
  EXPECT_EQ(watcher.objectName(), QString("MessPoolUsageWatcherThread"));
  // QThread gives the set priority only for a running thread, so this also shows that the watcher
  // has started.
  EXPECT_EQ(watcher.priority(), QThread::LowestPriority);
  EXPECT_TRUE(watcher.GetMessageUsageLogName().startsWith("MessPoolLog:"));
  EXPECT_TRUE(watcher.GetMessageUsageLogName().endsWith(".txt"));
  // The first round pings at once; the catch runs on this thread's event loop.
  ASSERT_TRUE(DiagnosticsPumpUntil([&] { return watcher.IsCaught(); }));

  // Each round reports the answer it found, then pings again.
  const QTime sent(10, 0, 0, 0);
  struct sCase {
    int mTookMs;
    bool mReported;
  };
  // An answer is reported from 250 ms on. The quick case must come first: the last event stays
  // stored, so after a slow one the text would no longer be empty.
  for (const sCase &c : {sCase{249, false}, sCase{250, true}}) {
    watcher.SetPingTimes(sent, sent.addMSecs(c.mTookMs));
    // One round of the watcher, run here on the test's thread. It judges the times set above and
    // then sends a new ping, which stays uncaught because nothing pumps the event loop inside this
    // loop.
    watcher.LogEventThreadPing();
    EXPECT_EQ(!watcher.GetLastEvent().isEmpty(), c.mReported) << c.mTookMs;
    EXPECT_TRUE(watcher.IsOutstanding()); // the next ping went out
    EXPECT_FALSE(watcher.IsCaught());
  }
  EXPECT_EQ(
      watcher.GetLastEvent(),
      QString("EventThread ping took: 250ms  ping called at 10:00:00-000"));
  // While the last round's ping is outstanding no other is sent; the event loop
  // answers it.
  watcher.EventThreadPing();
  ASSERT_TRUE(DiagnosticsPumpUntil([&] { return watcher.IsCaught(); }));
}

TEST_F(DiagnosticsTest, LogEventPrintsUnlessSilent) {
  cDiagnosticsWatcher loud(false);
  EXPECT_TRUE(loud.GetMessageUsageLogName().isEmpty());
  testing::internal::CaptureStdout();
  loud.LogEvent("hello");
  const std::string out = testing::internal::GetCapturedStdout();
  // With position 0, rfind can match only at the start, so this is a test for the prefix. What
  // stands between prefix and message is left open.
  EXPECT_EQ(out.rfind("*&* LogEvent:  ", 0), 0u) << out;
  EXPECT_NE(out.find("  --  hello\n"), std::string::npos) << out;
}

TEST_F(DiagnosticsNetTest, LinkPerformanceShowsTheBuildersCounters) {
  EXPECT_EQ(
      cDiagnosticsWatcher::GetLinkPerformance(),
      QString("\r\nLinkPerformance:-  Requested: 0   Made: 0   Queued: 0"));
  cProbeNetObject a("Diag A", 2), b("Diag B", 2);
  // Two links in opposite directions. They wait in the queue until LinkAll runs, and at each
  // reading made plus queued equals requested: 0 + 2, then 2 + 0.
  CreateAssignmentsUtility("Diag A", 0x1000, "Diag B", 0x1001, false, 0, 0);
  CreateAssignmentsUtility("Diag B", 0x1000, "Diag A", 0x1001, false, 0, 0);
  EXPECT_EQ(
      cDiagnosticsWatcher::GetLinkPerformance(),
      QString("\r\nLinkPerformance:-  Requested: 2   Made: 0   Queued: 2"));
  LinkAll();
  EXPECT_EQ(
      cDiagnosticsWatcher::GetLinkPerformance(),
      QString("\r\nLinkPerformance:-  Requested: 2   Made: 2   Queued: 0"));
}

TEST_F(DiagnosticsTest, ReachabilityOfALoopbackListener) {
  QTcpServer server;
  // Port 0 lets the system pick a free port, so parallel runs do not collide.
  ASSERT_TRUE(server.listen(QHostAddress::LocalHost, 0));
  cTestDottedIPAddress test("127.0.0.1", nullptr, server.serverPort());
  EXPECT_FALSE(test.Finished());
  EXPECT_FALSE(test.Connected());
  ASSERT_TRUE(
      DiagnosticsPumpUntil([&] { return server.hasPendingConnections(); }));
  // The server owns this socket and deletes it with itself.
  QTcpSocket *far = server.nextPendingConnection();
  EXPECT_EQ(test.GetAbortTimer()->interval(), cTestDottedIPAddress::kTimeoutMs);
  const QByteArray bye = cTCPConnection::GetByeMessage();
  QByteArray received;
  // The message may arrive in pieces, so the bytes are gathered over several rounds. Finished is
  // awaited in the same loop because it too changes through events.
  ASSERT_TRUE(DiagnosticsPumpUntil([&] {
    received += far->readAll();
    return received.size() >= bye.size() && test.Finished();
  }));
  EXPECT_EQ(received, bye);
  EXPECT_TRUE(test.Connected());
  EXPECT_FALSE(test.GetAbortTimer()->isActive());
  test.AbortTcpPing(); // late time-out: nothing left to do
  EXPECT_TRUE(test.Connected());
}

TEST_F(DiagnosticsTest, ReachabilityOfAnUnreachablePortEndsAtTheTimeOut) {
  // A port freed just now: nothing listens there.
  quint16 port = 0;
  {
    // Leaving the block closes the listener and frees the port number.
    QTcpServer probe;
    ASSERT_TRUE(probe.listen(QHostAddress::LocalHost, 0));
    port = probe.serverPort();
  }
  cTestDottedIPAddress test("127.0.0.1", nullptr, port);
  ASSERT_TRUE(
      DiagnosticsPumpUntil([&] { return test.GetAbortTimer()->isActive(); }));
  // The refusal alone does not finish the test: the time-out does, fired by
  // hand.
  QCoreApplication::processEvents();
  EXPECT_FALSE(test.Finished());
  test.AbortTcpPing();
  EXPECT_TRUE(test.Finished());
  EXPECT_FALSE(test.Connected());

  // An over-long address is cut to its 15 characters, with an error.
  ExpectError("Dotted IP address too long");
  // The text has 16 characters, one too many; dropping the last leaves a valid address.
  cTestDottedIPAddress longer("255.255.255.2555", nullptr, port);
  EXPECT_STREQ(longer.GetAddress(), "255.255.255.255");
  // Ended at once, so the test does not wait for a connection to the cut address.
  longer.AbortTcpPing();

  cTimingDiagnostics::ResetStartTime();
  EXPECT_GE(cTimingDiagnostics::GetTimeFromStartTime(), 0);
}
