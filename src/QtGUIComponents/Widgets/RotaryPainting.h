#pragma once
// Pictures shared by the stepped and the endless knob: transparent canvases,
// a picture turned about its centre, and the three bodies of an image set on
// widget-sized pixmaps. GUI thread only.
#include "QtGUIComponents/Widgets/AffinePotImages.h"

#include <QPixmap>
#include <QRect>
#include <QSize>

#include <functional>
#include <memory>

// The three bodies of an image-drawn knob on widget-sized pixmaps.
struct sRotaryBodyPixmaps
{
    QPixmap mInactive;
    QPixmap mActive;
    QPixmap mDisabled;
};

namespace RotaryPainting {
// A transparent pixmap; null when either side is not positive.
QPixmap Canvas(int width, int height);
// A side x side canvas with the source drawn at (0, 0) turned clockwise by the
// degrees about the canvas's centre, in high quality; null for no side.
QPixmap TurnedAboutCentre(const QPixmap& source, int side, double degrees);
// The set's inactive, active and disabled images, each drawn into the
// rectangle that `placement` gives for it on a transparent widget-sized pixmap.
std::unique_ptr<sRotaryBodyPixmaps> Bodies(const sAffinePotImages& images, QSize widgetSize,
                                           const std::function<QRect(const QImage&)>& placement);
} // namespace RotaryPainting
