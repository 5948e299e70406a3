/*
 * Measures the event thread's delay by sending a queued signal from the watcher thread to an
 * object living on the creating thread, and comparing the time of sending with the time of
 * delivery. The loop in run() sends a ping and sleeps; the answer sets mCatchTime and mCaught, and
 * the next round reads them and logs a slow one. The atomic flags carry the state of the ping
 * between the two threads, while mLock guards the times and the last event text.
 */
#include "KRX/KRXCommon/Diagnostics/DiagnosticsWatcher.h"

#include "Common/Qt/DebugTrace.h"
#include "QZNet/Core/Syscall.h"
#include "QZNet/Core/SystemBuilder.h"

#include <QDate>
#include <QMutexLocker>

#include <cstdio>

namespace DiagnosticsWatcherLocal {
// How long the destructor waits for the thread in all; the loop wakes at once,
// so this is only reached by a round that hangs.
constexpr int kDiagnosticsWatcherStopStepMs = 100;
// 300 steps of 100 ms make 30 seconds.
constexpr int kDiagnosticsWatcherStopSteps = 300;
} // namespace DiagnosticsWatcherLocal

void cEventCatcher::CatchPing() { mWatcher->CatchPing(); }

// The catcher is made here so that it belongs to the creating thread, whose event loop is the one
// measured. The thread starts last because run() uses mCatcher.
cDiagnosticsWatcher::cDiagnosticsWatcher(bool silent)
    : mSilent(silent), mRunning(true), mFinished(false), mOutstanding(false),
      mCaught(false), mSendTime(QTime::currentTime()), mCatchTime(mSendTime),
      mThrower(nullptr), mCatcher(new cEventCatcher(this)) {
  setObjectName("MessPoolUsageWatcherThread");
  StartLoggingMessageUsage();
  start(QThread::LowestPriority);
}

cDiagnosticsWatcher::~cDiagnosticsWatcher() {
  {
    // Clearing mRunning under the lock keeps the loop from testing it, missing the wake-up and
    // then sleeping a whole period.
    QMutexLocker guard(&mLock);
    mRunning = false;
    mWake.wakeAll();
  }
  int steps = 0;
  while (!mFinished &&
         steps++ < DiagnosticsWatcherLocal::kDiagnosticsWatcherStopSteps)
    wait(DiagnosticsWatcherLocal::kDiagnosticsWatcherStopStepMs);
  // mFinished is set shortly before run() returns, so this wait makes sure the thread has really
  // ended before its objects are deleted.
  if (!wait(DiagnosticsWatcherLocal::kDiagnosticsWatcherStopStepMs)) {
    // Deleting the pinger under a live thread would be worse than leaking it.
    QZ_ERROR("Diagnostics watcher thread did not stop");
    return;
  }
  delete mThrower;
  delete mCatcher;
}

void cDiagnosticsWatcher::run() {
  mThrower = new cEventThrower;
  // Queued, so the answer waits its turn behind whatever the receiving thread is busy with; that
  // wait is what gets measured.
  connect(mThrower, &cEventThrower::EventPing, mCatcher,
          &cEventCatcher::CatchPing, Qt::QueuedConnection);
  while (mRunning) {
    LogEventThreadPing();
    // Woken early when the watcher is destroyed.
    QMutexLocker guard(&mLock);
    // Tested again under the lock, since the destructor may have cleared it while the ping was
    // being sent.
    if (mRunning)
      mWake.wait(&mLock, kPingPeriodMs);
  }
  mFinished = true;
}

void cDiagnosticsWatcher::LogEventThreadPing() {
  if (mCaught) {
    mCaught = false;
    mOutstanding = false;
    QTime sent, caught;
    {
      QMutexLocker guard(&mLock);
      sent = mSendTime;
      caught = mCatchTime;
    }
    // QTime holds only the time of day. Sent at 23:59:59.900 and caught at 00:00:00.200 gives
    // -86399700; adding a day gives 300 ms, which is logged as slow.
    long took = sent.msecsTo(caught);
    if (took < 0)
      took += 24L * 60 * 60 * 1000; // the answer came after midnight
    if (took >= kSlowPingMs)
      LogEvent(QString("EventThread ping took: %1  ping called at %2")
                   .arg(ConvertLongTimeToString(took), CreateTimeString(sent)));
  }
  EventThreadPing();
}

void cDiagnosticsWatcher::EventThreadPing() {
  // An unanswered ping keeps its send time, so a stall lasting several rounds is measured in full
  // by one ping.
  if (mOutstanding)
    return;
  {
    QMutexLocker guard(&mLock);
    mSendTime = QTime::currentTime();
  }
  mOutstanding = true;
  if (mThrower)
    mThrower->FireEventPing();
}

void cDiagnosticsWatcher::CatchPing() {
  {
    QMutexLocker guard(&mLock);
    mCatchTime = QTime::currentTime();
  }
  // Set after the time is stored, so a round that sees the flag also finds the matching time.
  mCaught = true;
}

// Leaves the state of an answered ping, which the next LogEventThreadPing evaluates before it
// sends a new one.
void cDiagnosticsWatcher::SetPingTimes(const QTime &sent, const QTime &caught) {
  QMutexLocker guard(&mLock);
  mSendTime = sent;
  mCatchTime = caught;
  mOutstanding = true;
  mCaught = true;
}

void cDiagnosticsWatcher::LogEvent(const QString &text) {
  const QString line =
      QString("%1  --  %2").arg(CreateCurrentTimeString(), text);
  {
    QMutexLocker guard(&mLock);
    // Kept without the time stamp, and also when silent.
    mLastEvent = text;
  }
  if (!mSilent) {
    std::printf("*&* LogEvent:  %s\n", qPrintable(line));
    std::fflush(stdout);
  }
}

QString cDiagnosticsWatcher::GetLastEvent() const {
  QMutexLocker guard(&mLock);
  return mLastEvent;
}

// Splits off the largest unit first and leaves out units that are zero, but the milliseconds are
// always written. 93784005 gives "1days 2hours 3min 4sec 5ms"; a negative value counts as 0.
QString cDiagnosticsWatcher::ConvertLongTimeToString(long milliseconds) {
  constexpr long kWeek = 604800000L, kDay = 86400000L, kHour = 3600000L,
                 kMinute = 60000L;
  long ms = milliseconds < 0 ? 0 : milliseconds;
  QString text;
  if (ms >= kWeek) {
    text += QString("%1weeks ").arg(ms / kWeek);
    ms %= kWeek;
  }
  if (ms >= kDay) {
    text += QString("%1days ").arg(ms / kDay);
    ms %= kDay;
  }
  if (ms >= kHour) {
    text += QString("%1hours ").arg(ms / kHour);
    ms %= kHour;
  }
  if (ms >= kMinute) {
    text += QString("%1min ").arg(ms / kMinute);
    ms %= kMinute;
  }
  if (ms >= 1000)
    text += QString("%1sec ").arg(ms / 1000);
  text += QString("%1ms").arg(ms % 1000);
  return text;
}

// Pads to a fixed width, as in 09:05:07-042.
QString cDiagnosticsWatcher::CreateTimeString(const QTime &time) {
  return QString("%1:%2:%3-%4")
      .arg(time.hour(), 2, 10, QChar('0'))
      .arg(time.minute(), 2, 10, QChar('0'))
      .arg(time.second(), 2, 10, QChar('0'))
      .arg(time.msec(), 3, 10, QChar('0'));
}

QString cDiagnosticsWatcher::CreateCurrentTimeString() {
  return CreateTimeString(QTime::currentTime());
}

QString cDiagnosticsWatcher::GetLinkPerformance() {
  const cSystemBuilder *builder = gSystemBuilder;
  return QString("\r\nLinkPerformance:-  Requested: %1   Made: %2   Queued: %3")
      .arg(builder ? builder->GetRequestedCount() : 0)
      .arg(builder ? builder->GetMadeCount() : 0)
      .arg(builder ? builder->GetQueuedCount() : 0);
}

void cDiagnosticsWatcher::StartLoggingMessageUsage() {
  if (!mSilent)
    return;
  const QString stamp = QString("%1:%2").arg(
      QDate::currentDate().toString(Qt::TextDate), CreateCurrentTimeString());
  mMessageUsageLogName = QString("MessPoolLog:%1.txt").arg(stamp);
}
