#pragma once
// The millisecond clock of the touch gestures (tables, scroll areas, pager).
// Widgets take it as a replaceable function so tests step time by hand and
// never wait on the real clock.
#include <QDateTime>

#include <functional>

using tGestureClock = std::function<qint64()>;

// Milliseconds since the epoch, from the system clock.
inline qint64 SystemGestureMilliseconds()
{
    return QDateTime::currentMSecsSinceEpoch();
}
