#pragma once
// A process-wide stopwatch for timing traces.
#include <QtGlobal>

class cTimingDiagnostics {
public:
  static void ResetStartTime();
  static long GetTimeFromStartTime();
  static void LogElapsedTime(const char *file, int line);

  // Milliseconds since the epoch; set when the program is loaded.
  static qint64 mStartTime;
};
