#pragma once
// The screen-select state of a touch screen: which menu its main area shows,
// as chosen by the surface's screen-select keys.
#include <QMetaType>

enum eTFTSwitchStates : int {
    TFT_SWITCH_PROCESSING = 0,
    TFT_SWITCH_METERS = 1,
    TFT_SWITCH_FX = 2,
    TFT_SWITCH_IO = 3,
    TFT_SWITCH_SCENES = 4,
    TFT_SWITCH_GANGING = 5,
    TFT_SWITCH_SETUP_MIXRACK = 6,
    TFT_SWITCH_SETUP_SURFACE = 7,
    TFT_SWITCH_SETUP_UTILITY = 8,
    TFT_SWITCH_ROUTING = 9,
    TFT_SWITCH_HOME = 10,
};

constexpr int kNumberOfTFTSwitches = 10;

Q_DECLARE_METATYPE(eTFTSwitchStates)
