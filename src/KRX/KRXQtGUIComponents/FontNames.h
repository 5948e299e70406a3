#pragma once
// The font families the font managers build their fonts from, spelt as the
// font database knows them. Where a family is not installed its free stand-in
// draws in its place (cFontManager::ResolveFamily, and the substitutions that
// RegisterFonts installs).
#include "QtGUIComponents/Widgets/WidgetKitFontFamily.h"

#include <QString>

// Arial, which the widget kit builds its fonts from, is in WidgetKitFontFamily.h.

inline const QString FONT_ARIAL_NARROW = QStringLiteral("Arial Narrow");
inline const QString FONT_ARIAL_ROUNDED = QStringLiteral("Arial Rounded MT Bold");
inline const QString FONT_ARIAL_BLACK = QStringLiteral("Arial Black");
inline const QString FONT_SHELL_DLG = QStringLiteral("MS Shell Dlg 2");
inline const QString FONT_SWISS_LIGHT_CONDENSED = QStringLiteral("Swis721 LtCn BT");
inline const QString FONT_ERAS_TEE_MEDIUM = QStringLiteral("ErasItcTEEMed");
inline const QString FONT_ERAS_MEDIUM = QStringLiteral("Eras Medium ITC");
inline const QString FONT_HANDWRITING = QStringLiteral("Handwriting");
inline const QString FONT_GOOD_TIMES = QStringLiteral("Good Times");
inline const QString FONT_ORDNER_INVERTED = QStringLiteral("GF Ordner Inverted");
inline const QString FONT_MICROGRAMMA = QStringLiteral("MicrogrammaDEEBolExt");
inline const QString FONT_DIGITAL_7 = QStringLiteral("Digital-7");
inline const QString FONT_DIGITAL_7_MONO = QStringLiteral("Digital-7 Mono");
inline const QString FONT_RAAVI = QStringLiteral("Raavi");
inline const QString FONT_BRADLEY_HAND = QStringLiteral("Bradley Hand ITC TT");
