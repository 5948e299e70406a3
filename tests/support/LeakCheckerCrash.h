#pragma once

#include <QString>

// At exit the sanitizer build's leak checker stops every thread of the
// process to scan their stacks; now and then, on a loaded machine, its own
// tracer crashes doing so ("Tracer caught signal 11", then "LeakSanitizer has
// encountered a fatal error") and the program, whose whole run passed, ends
// with 1. That is a fault of the checker, not of the program: a leak, a bad
// access or undefined behaviour prints a report of its own, which still fails.
inline bool IsLeakCheckerOwnCrash(int exitCode, const QString& output)
{
    return exitCode != 0 && output.contains(QLatin1String("Tracer caught signal")) &&
           output.contains(QLatin1String("LeakSanitizer has encountered a fatal error")) &&
           !output.contains(QLatin1String("ERROR: LeakSanitizer: detected memory leaks")) &&
           !output.contains(QLatin1String("ERROR: AddressSanitizer")) &&
           !output.contains(QLatin1String("runtime error:"));
}
