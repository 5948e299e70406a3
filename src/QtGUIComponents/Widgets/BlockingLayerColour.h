#pragma once
// The dimming layer behind a popup; QML reads it as "_blockingLayerColour".
#include <QColor>

inline constexpr QColor COLOUR_191919_A170(25, 25, 25, 170);
inline constexpr QColor BLOCKING_LAYER_COLOUR = COLOUR_191919_A170;
