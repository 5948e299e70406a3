#pragma once
// The pieces the show and library manager pages are built of: named panels,
// buttons and icons at their places, and the scaled panel title size.
#include "Common/Qt/QZTypes.h"

#include <QRect>
#include <QString>

class QWidget;
class cImageWidget;
class cStyledPanel;
class cSwitchWidget;

namespace MemoryPageWidgets {
cStyledPanel* MakePanel(QWidget* parent, const QString& name, QRect place, const char* style);
cSwitchWidget* MakeButton(QWidget* parent, const QString& name, QRect place);
// An icon that lets touches through to what lies under it.
cImageWidget* MakeIcon(QWidget* parent, const QString& name, QRect place);
// Gives a button its style and label.
void StyleButton(cSwitchWidget* button, const char* style, const QString& label);
// The panels' title size, 36 scaled.
UBYTE TitleSize();
// A label of the shared button context.
QString CommonButton(const char* label);
// Where the name keyboards open, scaled.
QRect KeyboardRect();
} // namespace MemoryPageWidgets
