/*
 * Keeps one start time for the whole process and reports the wall clock minus that start, so a
 * clock adjustment in between shifts the result.
 */
#include "KRX/KRXCommon/Diagnostics/TimingDiagnostics.h"

#include <QDateTime>
#include <QDebug>

#include <cstdio>

qint64 cTimingDiagnostics::mStartTime = QDateTime::currentMSecsSinceEpoch();

void cTimingDiagnostics::ResetStartTime() {
  qDebug() << "ResetStartTime";
  mStartTime = QDateTime::currentMSecsSinceEpoch();
}

long cTimingDiagnostics::GetTimeFromStartTime() {
  return static_cast<long>(QDateTime::currentMSecsSinceEpoch() - mStartTime);
}

void cTimingDiagnostics::LogElapsedTime(const char *file, int line) {
  // A null file name is printed as empty text.
  std::printf("Elapsed = %ldms\t(%s:%d)\n", GetTimeFromStartTime(),
              file ? file : "", line);
}
