#pragma once
// The font family the widget kit's own fonts are built from, spelt as the font
// database knows it. It is one of the interface's font families (the project's
// FontNames.h includes this header and does not repeat it), defined here so
// that the kit needs nothing of the layers above it.
#include <QString>

inline const QString FONT_ARIAL = QStringLiteral("Arial");
