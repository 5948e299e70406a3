#pragma once
// The accent of a control shown as attached to a surface control (the glow of
// a list popup, the groove of a fader); QML reads it as "_tftActiveColour".
#include <QColor>

inline constexpr QColor TFT_ACTIVE_COLOUR(247, 173, 52);
