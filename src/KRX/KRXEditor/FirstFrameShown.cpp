/*
 * Starts a first-frame trace whose sink queues a call on the root item, which runs the callback
 * and then sets the property.
 */
#include "KRX/KRXEditor/FirstFrameShown.h"

#include "KRX/KRXEditor/FirstFrameTrace.h"

#include <QMetaObject>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWidget>

void cFirstFrameShown::Watch(QQuickWidget* view, std::function<void()> shown)
{
    const QPointer<QQuickItem> root = view->rootObject();
    // Without a root item no trace starts and the callback is never called.
    if (!root)
        return;
    const bool tracing = cFirstFrameTrace::Enabled();
    new cFirstFrameTrace(view, [root, tracing, shown](const QByteArray& line) {
        if (tracing)
            cFirstFrameTrace::WriteToStandardError(line);
        if (root)
            QMetaObject::invokeMethod(
                root.data(), [root, shown] {
                    if (!root)
                        return;
                    if (shown)
                        shown();
                    // The callback may have deleted the root, hence another check.
                    if (root)
                        root->setProperty(kRootProperty, true);
                },
                Qt::QueuedConnection);
    });
}
