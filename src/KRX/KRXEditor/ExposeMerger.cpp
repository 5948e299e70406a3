#include "KRX/KRXEditor/ExposeMerger.h"

#include <QApplication>
#include <QEvent>
#include <QExposeEvent>
#include <QWidget>
#include <QWindow>

namespace ExposeMergerLocal {
const QEvent::Type kDeliverHeldExposes = QEvent::Type(QEvent::registerEventType());

// The widget the window is the native window of, if any.
QWidget* WidgetOf(QWindow* window)
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->windowHandle() == window)
            return widget;
    return QWidget::find(window->winId());
}
} // namespace ExposeMergerLocal

cExposeMerger::cExposeMerger(QWindow* window) : QObject(window), mWindow(window)
{
    if (QCoreApplication* application = QCoreApplication::instance())
        application->installEventFilter(this);
}

cExposeMerger::~cExposeMerger()
{
    if (QCoreApplication* application = QCoreApplication::instance())
        application->removeEventFilter(this);
}

cExposeMerger* cExposeMerger::Of(const QWindow* window)
{
    return window ? window->findChild<cExposeMerger*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

bool cExposeMerger::OnScreen(const QWidget* window)
{
    const QWindow* handle = window ? window->windowHandle() : nullptr;
    return handle && handle->isExposed() && window->testAttribute(Qt::WA_Mapped);
}

void cExposeMerger::HoldDeliveries() { ++mDeliveryHolds; }

void cExposeMerger::ReleaseDeliveries()
{
    if (mDeliveryHolds == 0 || --mDeliveryHolds > 0)
        return;
    // What was held has waited already: it goes ahead of the work queued
    // in the meantime.
    if (!mHeld.isEmpty() && !mDeliveryPosted) {
        mDeliveryPosted = true;
        QCoreApplication::postEvent(this, new QEvent(ExposeMergerLocal::kDeliverHeldExposes), Qt::HighEventPriority);
    }
}

bool cExposeMerger::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::Expose || mDelivering || !mWindow || watched != mWindow)
        return false;
    const QRegion& region = static_cast<QExposeEvent*>(event)->region();
    // The window's state follows the expose before the event is sent: one
    // that hides the window is for now, and nothing held is owed any more.
    if (!mWindow->isExposed() || region.isEmpty()) {
        mHeld = QRegion();
        return false;
    }
    mHeld |= region;
    if (!mDeliveryPosted) {
        mDeliveryPosted = true;
        QCoreApplication::postEvent(this, new QEvent(ExposeMergerLocal::kDeliverHeldExposes));
    }
    return true;
}

bool cExposeMerger::event(QEvent* event)
{
    if (event->type() != ExposeMergerLocal::kDeliverHeldExposes)
        return QObject::event(event);
    mDeliveryPosted = false;
    Deliver();
    return true;
}

void cExposeMerger::Deliver()
{
    if (!mWindow || !mWindow->isExposed() || mHeld.isEmpty()) {
        mHeld = QRegion();
        return;
    }
    // Held on: the release delivers it.
    if (mDeliveryHolds > 0)
        return;
    // A repaint the widgets asked for while the window's first expose was
    // held is painted by that expose: delivered after it, the request would
    // compose the whole window again, the same picture. It is delivered
    // first: for a window of its own not yet mapped, Qt drops it and keeps
    // what it would paint for the expose; for a native child shown in a
    // mapped window, it paints and composes the window, and the child's
    // expose then puts the child's own part on the screen alone.
    QWidget* widget = ExposeMergerLocal::WidgetOf(mWindow);
    if (widget && !widget->testAttribute(Qt::WA_Mapped))
        QCoreApplication::sendPostedEvents(widget->window(), QEvent::UpdateRequest);
    QExposeEvent expose(mHeld);
    mHeld = QRegion();
    mDelivering = true;
    QCoreApplication::sendEvent(mWindow, &expose);
    mDelivering = false;
}
