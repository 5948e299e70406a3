#pragma once
// The palette entries the widget kit itself draws with: the text colours of
// its font styles and the clear fill of a disabled value. They are entries of
// the interface's colour palette (KRXQtGUIComponents' ColourPalette.h includes
// this header and does not repeat them), defined here so that the kit needs
// nothing of the layers above it. The naming is the palette's: COLOUR_ and the
// hex of red, green and blue, _A and the alpha for an entry with its own.
// Inline objects, one per entry for the whole program: a font style keeps a
// pointer to its entry.
#include <QColor>

inline constexpr QColor COLOUR_000000(0, 0, 0);
inline constexpr QColor COLOUR_FFFFFF(255, 255, 255);
inline constexpr QColor COLOUR_52575C(82, 87, 92);
inline constexpr QColor COLOUR_646464(100, 100, 100);
inline constexpr QColor COLOUR_D1D3D4(209, 211, 212);
inline constexpr QColor COLOUR_E1E1E1(225, 225, 225);
inline constexpr QColor COLOUR_FFFF00(255, 255, 0);
inline constexpr QColor COLOUR_000000_A0(0, 0, 0, 0);
