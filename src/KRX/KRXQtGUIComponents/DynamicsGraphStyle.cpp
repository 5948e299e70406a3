/*
 * Supplies the drawing pieces shared by the dynamics graphs, with sizes that follow the scaling
 * factor. The functions keep no state of their own: callers hold the pens and pass in painter,
 * colour and scale.
 */
#include "KRX/KRXQtGUIComponents/DynamicsGraphStyle.h"

#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"
#include "KRX/KRXQtGUIComponents/ProjectFontManager.h"
#include "QtGUIComponents/Widgets/DrawingUtility.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QPainter>
#include <QPainterPath>
#include <QThread>
#include <QWidget>

namespace DynamicsGraphStyle {

sFontStyle ScaleFontStyle() { return cProjectFontManager::Instance()->mStyleArial10_828282; }

void BuildPens(const QString& style, QPen& active, QPen& bypass)
{
    const double s = cScreenScaling::GetScalingFactor();
    // The match is case-sensitive and may be anywhere in the name; it halves the line width from 2
    // * s to s.
    const bool east = style.contains(QLatin1String("East"));
    const double width = east ? s : 2 * s;
    active = QPen(east ? QColor(107, 198, 255) : QColor(0, 174, 239), width, Qt::SolidLine, Qt::SquareCap,
                  Qt::BevelJoin);
    bypass = QPen(kBypassColour, width, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
}

void ApplyEastBackground(QWidget* widget, bool east)
{
    if (east) {
        widget->setStyleSheet(QStringLiteral("background-color: rgb(50, 250, 50);"));
        widget->setAttribute(Qt::WA_OpaquePaintEvent, true);
    } else {
        widget->setAttribute(Qt::WA_OpaquePaintEvent, false);
    }
}

void DrawThresholdMarker(QPainter& painter, const QColor& colour, double s, double border, int row)
{
    // The tip points left: s = 1 and border = 2 put it at x = 3, with the upright side at x = 8
    // reaching 5 rows up and down.
    QPainterPath marker(QPointF(int(s + border), row));
    const double side = int(6 * s + border);
    marker.lineTo(side, row - 5 * s);
    marker.lineTo(side, row + 5 * s);
    marker.closeSubpath();
    painter.strokePath(marker, QPen(colour, 2 * s, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
}

void DrawHandle(QPainter& painter, const QColor& colour, double s, QPoint centre, bool dragged)
{
    const int radius = int(8 * s);
    painter.setPen(QPen(colour, 2 * s, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    if (dragged) {
        QColor fill = colour.lighter(150);
        fill.setAlpha(150);
        painter.setBrush(fill);
    } else {
        painter.setBrush(Qt::NoBrush);
    }
    painter.drawEllipse(centre, radius, radius);
    // The brush is reset so that later shapes are not filled; the pen stays changed.
    painter.setBrush(Qt::NoBrush);
}

void RequestRepaint(QWidget* widget)
{
    cDrawingUtility::Update(widget);
    // QWidget::update belongs to the GUI thread; from elsewhere the call is posted by name, which
    // works because update is a slot.
    if (QThread::currentThread() == widget->thread())
        widget->update();
    else
        QMetaObject::invokeMethod(widget, "update", Qt::QueuedConnection);
}

} // namespace DynamicsGraphStyle
