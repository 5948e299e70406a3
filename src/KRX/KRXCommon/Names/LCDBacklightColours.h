#pragma once
// The colour of a channel strip's display backlight, three bits: bit 0 red,
// bit 1 green, bit 2 blue; 0 is off.
// A fixed type: a colour number from a message outside the eight is held as
// it came and shown as off, never undefined.
enum eLCDBacklightColours : int {
    eLCDBacklightOff = 0,
    eLCDBacklightRed = 1,
    eLCDBacklightGreen = 2,
    eLCDBacklightYellow = 3,
    eLCDBacklightBlue = 4,
    eLCDBacklightMagenta = 5,
    eLCDBacklightCyan = 6,
    eLCDBacklightWhite = 7,
};
