#pragma once
// A mouse drag on an on-screen rotary as the user makes it: press at its
// centre, four moves up (down for a negative count), release.
#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

inline void DragRotaryUp(QWidget* rotary, int pixels)
{
    const QPoint from(rotary->width() / 2, rotary->height() / 2);
    const auto send = [rotary](QEvent::Type type, QPoint at, Qt::MouseButton changed, Qt::MouseButtons held) {
        QMouseEvent event(type, at, rotary->mapToGlobal(at), changed, held, Qt::NoModifier);
        QApplication::sendEvent(rotary, &event);
    };
    send(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    for (int step = 1; step <= 4; ++step)
        send(QEvent::MouseMove, from - QPoint(0, pixels * step / 4), Qt::NoButton, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, from - QPoint(0, pixels), Qt::LeftButton, Qt::NoButton);
    QCoreApplication::processEvents();
}
