#include "Common/Qt/DebugTrace.h"

#include "Common/Qt/EventLogger.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <string>

namespace {

// The trace lock is a function-local static so that a trace made while other
// translation units are still being initialised finds it constructed.
std::recursive_mutex& TraceLock()
{
    static std::recursive_mutex lock;
    return lock;
}

void Format(char (&buffer)[kTraceBufferSize], const char* format, va_list args)
{
    // vsnprintf writes at most 511 characters and the NUL: the cut is the buffer.
    vsnprintf(buffer, sizeof(buffer), format, args);
}

std::string Located(const char* prefix, const char* text, const char* file, int line)
{
    std::string out(prefix);
    out += text;
    out += '\t';
    out += '(';
    out += TraceSourcePath(file);
    out += ':';
    out += std::to_string(line);
    out += ')';
    return out;
}

} // namespace

const char* TraceSourcePath(const char* file)
{
    // The build maps the source root away (-fmacro-prefix-map), but a compiler
    // cache may hand the compiler a relative path ("../src/...") that the map
    // does not match: cut such a path here, behind its last "src/" folder, or
    // else behind its leading "./" and "../" steps.
    if (!file)
        return "";
    const char* below = nullptr;
    for (const char* p = file; (p = std::strstr(p, "src/")) != nullptr; p += 4) {
        if (p == file || p[-1] == '/')
            below = p + 4;
    }
    if (below)
        return below;
    const char* rest = file;
    for (;;) {
        if (std::strncmp(rest, "./", 2) == 0)
            rest += 2;
        else if (std::strncmp(rest, "../", 3) == 0)
            rest += 3;
        else
            return rest;
    }
}

void DebugErrTrace(const char* file, int line, const char* function, const char* format, ...)
{
    char text[kTraceBufferSize];
    va_list args;
    va_start(args, format);
    Format(text, format, args);
    va_end(args);

    const std::string lineText = Located("ERROR: ", text, file, line);
    {
        std::lock_guard<std::recursive_mutex> guard(TraceLock());
        fputs(lineText.c_str(), stdout);
        fputc('\n', stdout);
        fflush(stdout);
    }
    if (cEventLogger* logger = cEventLogger::Instance())
        logger->EventLoggerReportErrorEvent(lineText.c_str());
}

void DebugEventTrace(const char* file, int line, const char* function, const char* format, ...)
{
    char text[kTraceBufferSize];
    va_list args;
    va_start(args, format);
    Format(text, format, args);
    va_end(args);
    if (cEventLogger* logger = cEventLogger::Instance())
        logger->EventLoggerReportEvent(text);
}

void DebugTrace(const char* file, int line, const char* function, const char* format, ...)
{
    char text[kTraceBufferSize];
    va_list args;
    va_start(args, format);
    Format(text, format, args);
    va_end(args);

    const std::string lineText = Located("", text, file, line);
    std::lock_guard<std::recursive_mutex> guard(TraceLock());
    fputs(lineText.c_str(), stdout);
    fputc('\n', stdout);
    fflush(stdout);
}
