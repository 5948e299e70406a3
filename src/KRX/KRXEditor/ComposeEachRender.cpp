#include "KRX/KRXEditor/ComposeEachRender.h"

#include <QQuickWidget>
#include <QQuickWindow>
#include <QRect>
#include <QWidget>

void cComposeEachRender::Watch(QQuickWidget* view)
{
    if (!view || !view->quickWindow() || view->findChild<cComposeEachRender*>(QString(), Qt::FindDirectChildrenOnly))
        return;
    new cComposeEachRender(view);
}

cComposeEachRender::cComposeEachRender(QQuickWidget* view) : QObject(view), mView(view)
{
    // Emitted on this thread, inside the view's render, before the view
    // asks its window for the composition that puts the new picture on the
    // screen: both go in the same pass.
    connect(view->quickWindow(), &QQuickWindow::afterRendering, this, &cComposeEachRender::Rendered,
            Qt::DirectConnection);
}

void cComposeEachRender::Rendered()
{
    if (!mView)
        return;
    QWidget* window = mView->window();
    if (!window || window == mView.data())
        return;
    // The view's top-left pixel: the window paints it (the view leaves its
    // own area to its texture), and the composition follows.
    window->update(QRect(mView->mapTo(window, QPoint(0, 0)), QSize(1, 1)));
}
