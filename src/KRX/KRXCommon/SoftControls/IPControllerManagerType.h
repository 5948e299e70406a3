#pragma once
// The two models of network remote controller.
enum eIPControllerManagerType {
    eIPControllerLumo6 = 0, // the rotary unit
    eIPControllerLumo8 = 1, // the fader unit
};
