#pragma once
// What the compressor and gate graphs share: their pens and the "East" look,
// the grid, the threshold marker and the round handles, and the repaint
// request that is safe from the syscall thread.
#include "QtGUIComponents/Widgets/FontManager.h"

#include <QColor>
#include <QPen>
#include <QPoint>
#include <QString>

class QPainter;
class QWidget;

namespace DynamicsGraphStyle {

const QColor kGraphBackground(11, 11, 11);
const QColor kGridColour(29, 29, 29);
const QColor kBypassColour(82, 87, 92);
constexpr int kScaleLabels[] = {0, -20, -40, -60};

// The scale labels' font style.
sFontStyle ScaleFontStyle();
// Active and bypass pens of the style: thinner and lighter in "East".
void BuildPens(const QString& style, QPen& active, QPen& bypass);
// The east panel's blocks paint over a green stand-in background.
void ApplyEastBackground(QWidget* widget, bool east);
// The triangle at the left edge that points at the threshold's row.
void DrawThresholdMarker(QPainter& painter, const QColor& colour, double s, double border, int row);
// A round handle, filled while it is being dragged.
void DrawHandle(QPainter& painter, const QColor& colour, double s, QPoint centre, bool dragged);
// Repaints the widget: at once on the GUI thread, queued from any other.
void RequestRepaint(QWidget* widget);

} // namespace DynamicsGraphStyle
