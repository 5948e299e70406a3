#pragma once
// A low-priority thread that measures how long the event thread takes to
// answer a ping and reports slow answers; it can also format the system
// builder's link counters.
#include <QMutex>
#include <QObject>
#include <QString>
#include <QThread>
#include <QTime>
#include <QWaitCondition>

#include <atomic>

class cDiagnosticsWatcher;

class cEventThrower : public QObject {
  Q_OBJECT
public:
  void FireEventPing() { emit EventPing(); }
signals:
  void EventPing();
};

class cEventCatcher : public QObject {
  Q_OBJECT
public:
  explicit cEventCatcher(cDiagnosticsWatcher *watcher) : mWatcher(watcher) {}
public slots:
  void CatchPing();

private:
  cDiagnosticsWatcher *mWatcher;
};

class cDiagnosticsWatcher : public QThread {
  Q_OBJECT
public:
  static constexpr int kPingPeriodMs = 20000;
  static constexpr int kSlowPingMs = 250;

  // With `silent` set nothing is printed and the message-pool log is named.
  explicit cDiagnosticsWatcher(bool silent);
  ~cDiagnosticsWatcher() override;

  // One round of the ping: reports the last answer if it was slow, then
  // sends a new ping unless one is still outstanding.
  void LogEventThreadPing();
  void EventThreadPing();
  void CatchPing();
  void LogEvent(const QString &text);

  static QString ConvertLongTimeToString(long milliseconds);
  static QString CreateTimeString(const QTime &time);
  static QString CreateCurrentTimeString();
  // The system builder's link counters (zeros while there is no builder).
  static QString GetLinkPerformance();
  static void ResetBuffer(QString &buffer) { buffer = QString(""); }

  void StartLoggingMessageUsage();
  void StopLoggingMessageUsage() {}

  bool IsFinished() const { return mFinished.load(); }
  bool IsOutstanding() const { return mOutstanding.load(); }
  bool IsCaught() const { return mCaught.load(); }
  QString GetMessageUsageLogName() const { return mMessageUsageLogName; }
  // The last slow-ping text logged, for diagnostics.
  QString GetLastEvent() const;

protected:
  void run() override;
  // The ping's times, for a round whose answer arrived; sets both.
  void SetPingTimes(const QTime &sent, const QTime &caught);

private:
  bool mSilent;
  std::atomic<bool> mRunning;
  std::atomic<bool> mFinished;
  std::atomic<bool> mOutstanding;
  std::atomic<bool> mCaught;
  mutable QMutex mLock; // guards the times, the last event and the wake-up
  QWaitCondition mWake;
  QTime mSendTime;
  QTime mCatchTime;
  QString mLastEvent;
  cEventThrower *mThrower;
  cEventCatcher *mCatcher;
  QString mMessageUsageLogName;
};
