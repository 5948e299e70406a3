#pragma once
// Whole-screen backgrounds: the socket group's light grey and purple, the
// dialog's near-black, and the compiled-in background images.
#include "KRX/KRXQtGUIComponents/ColourPalette.h"

#include <QString>

inline constexpr QColor SOCKET_GROUP_BACKGROUND_COLOUR = COLOUR_C8C8C8;
inline constexpr QColor COLOUR_2F1A36(47, 26, 54);
inline constexpr QColor DIALOG_BACKGROUND_COLOUR = COLOUR_0E0C0D;

inline const QString BACKGROUND_MAIN = QStringLiteral(":/Backgrounds/Background01.png");
inline const QString BACKGROUND_SPLASH = QStringLiteral("://Backgrounds/Splash screen.png");
inline const QString BACKGROUND_LOCK = QStringLiteral("://Backgrounds/Lock screen.png");
inline const QString BACKGROUND_NO_CHANNEL = QStringLiteral("://Backgrounds/No Channel.png");
