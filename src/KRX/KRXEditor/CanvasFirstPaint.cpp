#include "KRX/KRXEditor/CanvasFirstPaint.h"

#include <QCoreApplication>
#include <QEvent>
#include <QList>
#include <QQuickItem>

int cCanvasFirstPaint::PaintInFirstFrame(QQuickItem* root)
{
    if (!root)
        return 0;
    QList<QQuickItem*> canvases;
    QList<QQuickItem*> items{root};
    while (!items.isEmpty()) {
        QQuickItem* item = items.takeLast();
        if (item->inherits("QQuickCanvasItem") && !item->property("available").toBool())
            canvases.append(item);
        items += item->childItems();
    }
    // The first round makes each canvas ready, which queues its paint
    // request; the second delivers that request, so that the frame being
    // prepared next paints it. Only calls queued to the canvases themselves
    // are delivered, in the order they were queued.
    for (int round = 0; round < 2; ++round)
        for (QQuickItem* canvas : canvases)
            QCoreApplication::sendPostedEvents(canvas, QEvent::MetaCall);
    int ready = 0;
    for (QQuickItem* canvas : canvases)
        ready += canvas->property("available").toBool() ? 1 : 0;
    return ready;
}
