#include "KRX/KRXEditor/FirstFrameTrace.h"

#include "KRX/KRXEditor/EditorMain.h"
#include "KRX/KRXEditor/ExposeMerger.h"
#include "KRX/KRXEditor/TouchScreenImageCopy.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QEvent>
#include <QQmlEngine>
#include <QQmlIncubationController>
#include <QQuickItem>
#include <QQuickWidget>
#include <QQuickWindow>
#include <QWidget>
#include <QWindow>

#include <cstdio>
#include <ctime>

namespace FirstFrameTraceLocal {

// Calls the function on the item and every item under it until it says stop.
bool EveryItem(QQuickItem* item, const std::function<bool(QQuickItem*)>& ok)
{
    if (!ok(item))
        return false;
    for (QQuickItem* child : item->childItems())
        if (!EveryItem(child, ok))
            return false;
    return true;
}

} // namespace FirstFrameTraceLocal

bool cFirstFrameTrace::Enabled() { return !qEnvironmentVariableIsEmpty(kEnvironmentName); }

void cFirstFrameTrace::WriteToStandardError(const QByteArray& line)
{
    std::fputs(line.constData(), stderr);
    std::fflush(stderr);
}

cFirstFrameTrace::cFirstFrameTrace(QQuickWidget* view, tSink sink)
    : QObject(view), mView(view), mWindow(view->window()), mSink(std::move(sink))
{
    if (!mSink)
        mSink = &cFirstFrameTrace::WriteToStandardError;
    // A view renders its scene on the GUI thread, into its own buffer; a
    // render counts once every picture it shows has loaded.
    connect(view->quickWindow(), &QQuickWindow::afterRendering, this,
            [this] { mRendered = mRendered || PicturesLoaded(); }, Qt::DirectConnection);
    mWindow->installEventFilter(this);
    mWindow->winId();
    mWindow->windowHandle()->installEventFilter(this);
}

bool cFirstFrameTrace::PicturesLoaded() const
{
    // Objects still incubating (loaded asynchronously, a slice at a time)
    // are not on the screen yet.
    const QQmlIncubationController* incubation = mView->engine() ? mView->engine()->incubationController() : nullptr;
    if (incubation && incubation->incubatingObjectCount() > 0)
        return false;
    QQuickItem* root = mView->rootObject();
    return root && FirstFrameTraceLocal::EveryItem(root, [](QQuickItem* item) {
               if (!item->isVisible())
                   return true;
               // An image still being read on the loader's thread shows nothing yet.
               if (item->inherits("QQuickImageBase") && item->property("status").toInt() == 2)
                   return false;
               return true;
           });
}

bool cFirstFrameTrace::MiniaturesTaken() const
{
    QQuickItem* root = mView->rootObject();
    return root && FirstFrameTraceLocal::EveryItem(root, [](QQuickItem* item) {
               auto* miniature = qobject_cast<cTouchScreenImageCopy*>(item);
               return !miniature || !miniature->isVisible() || !miniature->GetImage().isNull();
           });
}

bool cFirstFrameTrace::eventFilter(QObject* watched, QEvent* event)
{
    // The window composes its widgets (the view's last render, the
    // miniature's picture layer) and puts its buffer on the screen in its
    // update request or as it is exposed: the event is delivered from here
    // so that the report follows it at once, ahead of whatever else is
    // queued.
    const bool composes = (watched == mWindow && event->type() == QEvent::UpdateRequest) ||
                          (watched == mWindow->windowHandle() &&
                           (event->type() == QEvent::Expose || event->type() == QEvent::UpdateRequest));
    if (!composes || mReported || !mRendered || !MiniaturesTaken())
        return false;
    // Set while the event is delivered, so that nothing sent from inside it
    // is taken for this composition.
    mReported = true;
    QCoreApplication::sendEvent(watched, event);
    // A repaint request to a window not yet mapped puts nothing on the
    // screen (Qt keeps what it would paint for the window's first expose,
    // which a merger may still hold): only a delivery that leaves the window
    // mapped and exposed has shown the frame.
    if (!cExposeMerger::OnScreen(mWindow)) {
        mReported = false;
        return true;
    }
    Report();
    return true;
}

void cFirstFrameTrace::Report()
{
    mWindow->removeEventFilter(this);
    if (QWindow* handle = mWindow->windowHandle())
        handle->removeEventFilter(this);
    mSink(Line(QDateTime::currentMSecsSinceEpoch() - gApplicationStartTime, ProcessCpuMs()));
    deleteLater();
}

QByteArray cFirstFrameTrace::Line(qint64 sinceStartMs, qint64 cpuMs)
{
    return QByteArray("First full frame: ") + QByteArray::number(sinceStartMs) + " ms since start, " +
           QByteArray::number(cpuMs) + " ms CPU\n";
}

qint64 cFirstFrameTrace::ProcessCpuMs()
{
    timespec cpu{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &cpu);
    return qint64(cpu.tv_sec) * 1000 + cpu.tv_nsec / 1000000;
}
