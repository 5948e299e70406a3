#pragma once
// The screen a request or a device notification asks the touch screen for;
// the setup hubs and the utility hub pick their page by it.
#include <QMetaType>

enum eScreenState : int {
    SCREEN_STATE_USB_AUDIO = 0,
    SCREEN_STATE_TFT_BRIGHTNESS = 1,
    SCREEN_STATE_EVENT_LOG_MIX_RACK_ERROR = 3,
    SCREEN_STATE_EVENT_LOG_SURFACE_ERROR = 4,
    // A tap that changes no screen.
    SCREEN_STATE_NO_CHANGE = 6,
    SCREEN_STATE_OUTPUTS = 7,
    SCREEN_STATE_STRIP_ASSIGNMENT = 8,
    SCREEN_STATE_SCENES = 9,
    SCREEN_STATE_MIX_RACK_AUDIO_SYNC = 10,
    SCREEN_STATE_SURFACE_AUDIO_SYNC = 11,
    SCREEN_STATE_SOFT_KEYS = 12,
};

Q_DECLARE_METATYPE(eScreenState)
