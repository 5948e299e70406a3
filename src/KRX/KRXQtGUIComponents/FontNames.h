#pragma once
// The font families the font managers build their fonts from, spelt as the
// font database knows them. Where a family is not installed its metric-
// compatible stand-in draws in its place (cFontManager::ResolveFamily).
#include <QString>

inline const QString FONT_ARIAL = QStringLiteral("Arial");
