#pragma once
// A hidden widget gets its resize event only when shown; these tests resize
// hidden widgets and want the event at once.
#include <QApplication>
#include <QResizeEvent>
#include <QWidget>

inline void ResizeNow(QWidget& widget, int width, int height)
{
    const QSize old = widget.size();
    widget.resize(width, height);
    QResizeEvent event(widget.size(), old);
    QApplication::sendEvent(&widget, &event);
}
