#include "KRX/KRXEditor/ComposeAfterRender.h"

#include "KRX/KRXEditor/ExposeMerger.h"

#include <QCoreApplication>
#include <QEvent>
#include <QQuickWidget>
#include <QQuickWindow>
#include <QWidget>
#include <QWindow>

cComposeAfterRender* cComposeAfterRender::HoldIfExposed(QQuickWidget* view)
{
    if (!view || !view->quickWindow())
        return nullptr;
    QWidget* window = view->window();
    const QWindow* handle = window ? window->windowHandle() : nullptr;
    if (!handle || !handle->isExposed())
        return nullptr;
    return new cComposeAfterRender(view, window);
}

cComposeAfterRender::cComposeAfterRender(QQuickWidget* view, QWidget* window) : QObject(view), mRequests(window)
{
    // The render asks the window for its repaint (as a dirty region, the
    // request held here being still outstanding); the held request then
    // paints it with the new scene.
    connect(view->quickWindow(), &QQuickWindow::afterRendering, this, &cComposeAfterRender::End);
    mBound.setSingleShot(true);
    connect(&mBound, &QTimer::timeout, this, &cComposeAfterRender::End);
    mBound.start(kMaxHoldMs);
    // Exposed, but its first expose has not reached it yet.
    if (!cExposeMerger::OnScreen(window)) {
        mMerger = cExposeMerger::Of(window->windowHandle());
        if (mMerger)
            mMerger->HoldDeliveries();
    }
}

cComposeAfterRender::~cComposeAfterRender()
{
    if (!mRequests.IsEnded())
        LetHeldRequestGo();
}

void cComposeAfterRender::End()
{
    if (mRequests.IsEnded())
        return;
    LetHeldRequestGo();
    deleteLater();
}

void cComposeAfterRender::LetHeldRequestGo()
{
    mBound.stop();
    mRequests.End();
    if (mMerger)
        mMerger->ReleaseDeliveries();
    mMerger = nullptr;
}
