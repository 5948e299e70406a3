#pragma once
// The on-screen pictures of a channel's strip LCD colour, in backlight colour
// order: off, red, green, yellow, blue, magenta, cyan, white. Off has the same
// value as COLOUR_2D2D2D but is its own constant.
#include <QColor>

inline constexpr QColor LCD_COLOUR_OFF(45, 45, 45);
inline constexpr QColor LCD_COLOUR_RED(186, 49, 59);
inline constexpr QColor LCD_COLOUR_GREEN(26, 153, 77);
inline constexpr QColor LCD_COLOUR_YELLOW(242, 231, 95);
inline constexpr QColor LCD_COLOUR_BLUE(4, 65, 153);
inline constexpr QColor LCD_COLOUR_MAGENTA(160, 45, 152);
inline constexpr QColor LCD_COLOUR_CYAN(73, 200, 206);
inline constexpr QColor LCD_COLOUR_WHITE(230, 231, 232);
