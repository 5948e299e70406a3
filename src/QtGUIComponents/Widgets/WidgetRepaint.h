#pragma once
// Asks the toolkit to repaint a widget from whichever thread changed it: at
// once on the widget's own thread, otherwise queued to it (and dropped if the
// widget is gone by then). Drivers move controls on the network's syscall
// thread, where a widget must not be touched directly.
#include <QMetaObject>
#include <QThread>
#include <QWidget>

inline void RequestWidgetRepaint(QWidget* widget)
{
    if (!widget)
        return;
    if (QThread::currentThread() == widget->thread()) {
        widget->update();
        return;
    }
    QMetaObject::invokeMethod(widget, [widget] { widget->update(); }, Qt::QueuedConnection);
}
