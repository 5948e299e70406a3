#pragma once
// The colour of an RGB LED of a panel or soft key, four bits; 0 is dark.
enum eRGBLEDColours {
    eRGBLEDOff = 0,
};
