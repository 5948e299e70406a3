#pragma once
// The text rectangles and icons of a strip's small LCD.
enum eLCDRect : int {
    eLCDRectChannelType = 0,
    eLCDRectMainText = 1,
    eLCDRectRotaryFunction = 2,
    eLCDRectMixChannelIcon = 3,
};

enum eLCDIcon : int {
    eLCDIconStereo = 0,
    eLCDIconDCA = 1,
    eLCDIconSafe = 2,
    eLCDIconOn = 3,
    eLCDIconPre = 4,
    eLCDIconSpare5 = 5,
    eLCDIconSpare6 = 6,
};

// What a display board must still do: configuration (0 reset, 1 setup,
// 2 display enable, 3 contrast) and per display the data to send
// (0 and 1 rects 0 and 1, 2 to 8 icons 0 to 6, 9 the eyebrow, 10 and 11 rects 2 and 3).
typedef unsigned char eLCDConfigAction;
typedef unsigned char eLCDDataAction;
