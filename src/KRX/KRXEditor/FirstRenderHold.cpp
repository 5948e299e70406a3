#include "KRX/KRXEditor/FirstRenderHold.h"

#include "KRX/KRXEditor/ExposeMerger.h"

#include "QtGUIComponents/qml/QMLIncubationController.h"

#include <QCoreApplication>
#include <QEvent>
#include <QExposeEvent>
#include <QQmlEngine>
#include <QQmlIncubationController>
#include <QQuickItem>
#include <QQuickWidget>
#include <QTimerEvent>
#include <QWidget>
#include <QWindow>

namespace FirstRenderHoldLocal {
// QQuickImageBase's status while its picture is being read.
constexpr int kLoadingStatus = 2;
// The event Qt Quick's loader thread posts to the GUI thread with a picture
// it has read (or failed to read).
constexpr QEvent::Type kPictureReadEvent = QEvent::User;

bool IsLoading(const QQuickItem* item)
{
    return item->isVisible() && item->inherits("QQuickImageBase") &&
           item->property("status").toInt() == kLoadingStatus;
}

// Takes in the pictures the loader thread has read, waiting in the queue.
void TakeInReadPictures() { QCoreApplication::sendPostedEvents(nullptr, kPictureReadEvent); }

// Gives the objects of the view's engine still incubating a slice now, as
// its controller does between events; what does not finish in it goes on in
// the controller's own.
void AdvanceIncubation(const QQuickWidget* view)
{
    QQmlEngine* engine = view->engine();
    QQmlIncubationController* incubation = engine ? engine->incubationController() : nullptr;
    if (incubation && incubation->incubatingObjectCount() > 0)
        incubation->incubateFor(cQMLIncubationController::kSliceMilliseconds);
}
} // namespace FirstRenderHoldLocal

QList<QQuickItem*> cFirstRenderHold::LoadingPictures(QQuickItem* root)
{
    QList<QQuickItem*> loading;
    QList<QQuickItem*> items;
    if (root)
        items.append(root);
    while (!items.isEmpty()) {
        QQuickItem* item = items.takeLast();
        // Nothing under a hidden item is drawn.
        if (!item->isVisible())
            continue;
        if (FirstRenderHoldLocal::IsLoading(item))
            loading.append(item);
        items += item->childItems();
    }
    return loading;
}

cFirstRenderHold* cFirstRenderHold::HoldIfUseful(QQuickWidget* view)
{
    // A window already exposed is not held (its ticks go through at once),
    // but its view still takes in the pictures read before it renders.
    if (!view || !view->window()->windowHandle())
        return nullptr;
    const QList<QQuickItem*> pictures = LoadingPictures(view->rootObject());
    if (pictures.isEmpty())
        return nullptr;
    return new cFirstRenderHold(view, pictures);
}

cFirstRenderHold::cFirstRenderHold(QQuickWidget* view, const QList<QQuickItem*>& pictures)
    : QObject(view), mView(view), mWindow(view->window()->windowHandle())
{
    for (QQuickItem* picture : pictures)
        mPictures.append(picture);
    mSince.start();
    view->installEventFilter(this);
    // Installed last, so that this filter sees the window's expose ahead of
    // those installed before it.
    mWindow->installEventFilter(this);
}

bool cFirstRenderHold::StillWaiting()
{
    if (mSince.elapsed() >= kMaxHoldMs)
        return false;
    for (auto picture = mPictures.begin(); picture != mPictures.end();) {
        if (!*picture || !FirstRenderHoldLocal::IsLoading(*picture))
            picture = mPictures.erase(picture);
        else
            ++picture;
    }
    if (!mPictures.isEmpty())
        return true;
    // Objects still incubating are not on the screen yet either.
    const QQmlEngine* engine = mView->engine();
    const QQmlIncubationController* incubation = engine ? engine->incubationController() : nullptr;
    return incubation && incubation->incubatingObjectCount() > 0;
}

bool cFirstRenderHold::eventFilter(QObject* watched, QEvent* event)
{
    if (mEnded)
        return false;
    if (watched == mWindow && event->type() == QEvent::Expose) {
        // An expose of nothing hides the window.
        if (!static_cast<QExposeEvent*>(event)->region().isEmpty())
            End(true);
        return false;
    }
    if (watched != mView || event->type() != QEvent::Timer)
        return false;
    FirstRenderHoldLocal::TakeInReadPictures();
    // A first expose its merger still holds (cComposeAfterRender keeps it
    // until this view has rendered) has not put anything on the screen yet.
    if (StillWaiting() && mWindow && !cExposeMerger::OnScreen(mView->window())) {
        mHeldTimers.insert(static_cast<QTimerEvent*>(event)->timerId());
        ++mHeldTicks;
        return true;
    }
    End(false);
    return false;
}

void cFirstRenderHold::End(bool renderNow)
{
    mEnded = true;
    mView->removeEventFilter(this);
    if (mWindow)
        mWindow->removeEventFilter(this);
    // The window is about to be composed: the view takes in the pictures
    // that are read and renders what it was asked to first, so that the
    // composition shows it. (A timer that fires again later finds nothing
    // left to do.) With no tick held yet, the view renders at its timer's
    // first, with what has been taken in. Before a held render, the objects
    // still incubating are given a slice, so that rows the controller's
    // timer has not yet reached are in it.
    if (renderNow && !mHeldTimers.isEmpty())
        FirstRenderHoldLocal::AdvanceIncubation(mView);
    if (renderNow)
        FirstRenderHoldLocal::TakeInReadPictures();
    if (renderNow && !mHeldTimers.isEmpty()) {
        for (int timer : qAsConst(mHeldTimers)) {
            QTimerEvent tick(timer);
            QCoreApplication::sendEvent(mView, &tick);
        }
        // The render asked the window for a repaint, which the expose on
        // its way paints: for a window not mapped yet, Qt takes the request
        // now into what that expose puts on the screen, instead of composing
        // the same picture once more after it.
        QWidget* window = mView->window();
        if (!window->testAttribute(Qt::WA_Mapped))
            QCoreApplication::sendPostedEvents(window, QEvent::UpdateRequest);
    }
    mHeldTimers.clear();
    deleteLater();
}
