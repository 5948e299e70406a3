#pragma once
// The source of an event-log entry as the touch screen merges the logs: the
// units seen from a touch screen (0 to 3), or from the editor (3 to 7).
#include <QMetaType>

enum eEventLogSources : int {
    EVENT_LOG_SOURCE_STAGEBOX = 0,
    EVENT_LOG_SOURCE_SURFACE = 1,
    EVENT_LOG_SOURCE_OTHER_TOUCHSCREEN = 2,
    EVENT_LOG_SOURCE_THIS_UNIT = 3,
    EVENT_LOG_SOURCE_EDITOR_STAGEBOX = 4,
    EVENT_LOG_SOURCE_EDITOR_SURFACE = 5,
    EVENT_LOG_SOURCE_EDITOR_PROCESSING_TOUCHSCREEN = 6,
    EVENT_LOG_SOURCE_EDITOR_SETTINGS_TOUCHSCREEN = 7,
};

Q_DECLARE_METATYPE(eEventLogSources)
