#pragma once
// The colour of an RGB LED of a panel, soft or remote-controller key, four
// bits; 0 is dark. Boards hold the inverted bits, active low.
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
