/*
 * Prepares the pixmaps that knobs are drawn from. Canvas supplies the cleared surface on which
 * both other functions paint, and its null result for an empty size makes them skip painting.
 */
#include "QtGUIComponents/Widgets/RotaryPainting.h"

#include "QtGUIComponents/Widgets/DrawingUtility.h"

#include <QPainter>

namespace RotaryPainting {

QPixmap Canvas(int width, int height)
{
    if (width <= 0 || height <= 0)
        return QPixmap();
    QPixmap pixmap(width, height);
    // A new QPixmap holds undefined pixels until it is filled.
    pixmap.fill(Qt::transparent);
    return pixmap;
}

QPixmap TurnedAboutCentre(const QPixmap& source, int side, double degrees)
{
    QPixmap turned = Canvas(side, side);
    if (turned.isNull() || source.isNull())
        return turned;
    const double centre = side / 2.0;
    QPainter painter(&turned);
    cDrawingUtility::SetHighQuality(painter);
    // Moves the origin to the centre, turns, and moves it back, so the centre stays put: with a
    // side of 40, the point (20, 20) maps to itself at any angle.
    painter.translate(centre, centre);
    painter.rotate(degrees);
    painter.translate(-centre, -centre);
    painter.drawPixmap(0, 0, source);
    return turned;
}

std::unique_ptr<sRotaryBodyPixmaps> Bodies(const sAffinePotImages& images, QSize widgetSize,
                                           const std::function<QRect(const QImage&)>& placement)
{
    auto bodies = std::make_unique<sRotaryBodyPixmaps>();
    const QImage* sources[] = {&images.mInactiveImage, &images.mActiveImage, &images.mDisabledImage};
    QPixmap* targets[] = {&bodies->mInactive, &bodies->mActive, &bodies->mDisabled};
    for (int i = 0; i < 3; ++i) {
        *targets[i] = Canvas(widgetSize.width(), widgetSize.height());
        // A missing picture leaves its canvas transparent, so it can still be drawn.
        if (targets[i]->isNull() || sources[i]->isNull())
            continue;
        QPainter painter(targets[i]);
        cDrawingUtility::SetHighQuality(painter);
        painter.drawImage(placement(*sources[i]), *sources[i]);
    }
    return bodies;
}

} // namespace RotaryPainting
