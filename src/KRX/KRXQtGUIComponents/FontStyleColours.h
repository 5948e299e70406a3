#pragma once
// Text colours of the switch label styles of the project font manager: off,
// on and disabled captions of the momentary and latching buttons.
#include "KRX/KRXQtGUIComponents/ColourPalette.h"

inline constexpr QColor FONT_COLOUR_MOMENTARY_GREEN_OFF = COLOUR_D1D3D4;
inline constexpr QColor FONT_COLOUR_MOMENTARY_RED_OFF = COLOUR_D1D3D4;
inline constexpr QColor FONT_COLOUR_MOMENTARY_YELLOW_OFF = COLOUR_D1D3D4;
inline constexpr QColor FONT_COLOUR_MOMENTARY_BLUE_OFF = COLOUR_D1D3D4;
inline constexpr QColor FONT_COLOUR_MOMENTARY_DEFAULT_OFF = COLOUR_D1D3D4;
inline constexpr QColor FONT_COLOUR_MOMENTARY_ON = COLOUR_D1D3D4;
inline constexpr QColor FONT_COLOUR_LATCHING_GREY_ON = COLOUR_D1D3D4;
inline constexpr QColor FONT_COLOUR_DISABLED = COLOUR_444444;
inline constexpr QColor FONT_COLOUR_LATCHING_GREY_OFF = COLOUR_1D1D1D;
inline constexpr QColor FONT_COLOUR_LATCHING_GREY_DOWN = COLOUR_1D1D1D;
inline constexpr QColor FONT_COLOUR_LATCHING_GREY_DISABLED = COLOUR_58595B;
