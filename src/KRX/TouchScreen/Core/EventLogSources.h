#pragma once
// Where a merged event-log entry came from. The editor follows the units it
// is connected to with sources 4 to 7; a touch screen of a console with
// sources 0 to 2; source 3 is always the log of this process.
#include <QMetaType>

enum eEventLogSources : int {
    eEventLogSourceStageBox = 0,
    eEventLogSourceSurface = 1,
    eEventLogSourceOtherTouchScreen = 2,
    eEventLogSourceLocal = 3,
    eEventLogSourceEditorStageBox = 4,
    eEventLogSourceEditorSurface = 5,
    eEventLogSourceEditorProcessingTouchScreen = 6,
    eEventLogSourceEditorSettingsTouchScreen = 7,
};
Q_DECLARE_METATYPE(eEventLogSources)
