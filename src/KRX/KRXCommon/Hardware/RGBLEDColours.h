#pragma once
// The colours of an RGB LED or a rotary's ring: three bits, one per colour,
// like the strip backlights; 0 is off. Keys, soft controls and strips share it.
enum eRGBLEDColours : int {
    eRGBLEDOff = 0,
    eRGBLEDRed = 1,
    eRGBLEDGreen = 2,
    eRGBLEDYellow = 3,
    eRGBLEDBlue = 4,
    eRGBLEDMagenta = 5,
    eRGBLEDCyan = 6,
    eRGBLEDWhite = 7,
};
