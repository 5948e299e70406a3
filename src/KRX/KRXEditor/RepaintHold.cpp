/*
 * Filters a window's UpdateRequest events, swallowing and counting them until End, reached by a
 * call, a timer or the destructor, posts a single one back.
 */
#include "KRX/KRXEditor/RepaintHold.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

cRepaintHold::cRepaintHold(QWidget* window, QObject* parent) : QObject(parent), mWindow(window)
{
    if (window)
        window->installEventFilter(this);
}

cRepaintHold::~cRepaintHold() { End(); }

void cRepaintHold::End()
{
    if (mEnded)
        return;
    mEnded = true;
    if (!mWindow)
        return;
    mWindow->removeEventFilter(this);
    if (mHeldRequests > 0)
        QCoreApplication::postEvent(mWindow, new QEvent(QEvent::UpdateRequest), Qt::LowEventPriority);
}

void cRepaintHold::EndWithin(int ms)
{
    // With `this` as context, Qt drops the callback if the hold is deleted before the time is up.
    QTimer::singleShot(ms, this, [this] { End(); });
}

bool cRepaintHold::eventFilter(QObject* watched, QEvent* event)
{
    if (mEnded || watched != mWindow || event->type() != QEvent::UpdateRequest)
        return false;
    ++mHeldRequests;
    return true;
}
