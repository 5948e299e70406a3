#pragma once
// The system's three ways of reporting. Errors go to standard output and to the
// event logger, events to the event logger only, diagnostics to standard output
// only. Texts are cut to 511 characters. Nothing is thrown.

void DebugErrTrace(const char* file, int line, const char* function, const char* format, ...)
    __attribute__((format(printf, 4, 5)));
void DebugEventTrace(const char* file, int line, const char* function, const char* format, ...)
    __attribute__((format(printf, 4, 5)));
void DebugTrace(const char* file, int line, const char* function, const char* format, ...)
    __attribute__((format(printf, 4, 5)));

// The file as a log line shows it: the path below the source root's "src/"
// folder (for example "KRX/KRXCommon/UserProfile/UserProfile.cpp"), never the
// build machine's folders. A path with no "src/" loses only its leading "./"
// and "../" steps; null gives "".
const char* TraceSourcePath(const char* file);

// Size of the buffer a trace is formatted into; the text keeps at most 511 characters.
static constexpr int kTraceBufferSize = 512;

#define QZ_ERROR(...) DebugErrTrace(__FILE__, __LINE__, __PRETTY_FUNCTION__, __VA_ARGS__)
#define QZ_EVENT(...) DebugEventTrace(__FILE__, __LINE__, __PRETTY_FUNCTION__, __VA_ARGS__)
#define QZ_TRACE(...) DebugTrace(__FILE__, __LINE__, __PRETTY_FUNCTION__, __VA_ARGS__)
