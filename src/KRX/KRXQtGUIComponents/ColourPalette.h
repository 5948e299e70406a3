#pragma once
// The interface's colour palette. An opaque entry is named COLOUR_ and the hex
// of its red, green and blue; an entry with its own alpha adds _A and the alpha
// in decimal. Entries are constant-initialised inline objects: one object per
// entry for the whole program, built before any code runs, so a font style may
// keep a pointer to an entry and two styles with the same colour point at the
// same object.
#include <QColor>

inline constexpr QColor COLOUR_000000(0, 0, 0);
inline constexpr QColor COLOUR_FFFFFF(255, 255, 255);
inline constexpr QColor COLOUR_52575C(82, 87, 92);
inline constexpr QColor COLOUR_646464(100, 100, 100);
inline constexpr QColor COLOUR_D1D3D4(209, 211, 212);
inline constexpr QColor COLOUR_E1E1E1(225, 225, 225);
inline constexpr QColor COLOUR_FFFF00(255, 255, 0);

inline constexpr QColor COLOUR_000000_A0(0, 0, 0, 0);
