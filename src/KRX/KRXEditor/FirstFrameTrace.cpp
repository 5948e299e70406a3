#include "KRX/KRXEditor/FirstFrameTrace.h"

#include "KRX/KRXEditor/EditorMain.h"

#include <QDateTime>
#include <QEvent>
#include <QQuickWidget>
#include <QQuickWindow>
#include <QTimer>

#include <cstdio>
#include <ctime>

bool cFirstFrameTrace::Enabled() { return !qEnvironmentVariableIsEmpty(kEnvironmentName); }

cFirstFrameTrace::cFirstFrameTrace(QQuickWidget* view, tSink sink) : QObject(view), mView(view), mSink(std::move(sink))
{
    if (!mSink)
        mSink = [](const QByteArray& line) {
            std::fputs(line.constData(), stderr);
            std::fflush(stderr);
        };
    // A view renders its scene on the GUI thread, into its own buffer; the
    // window shows that render only when it next composes its widgets, in
    // the repaint that paints the view.
    connect(view->quickWindow(), &QQuickWindow::afterRendering, this, [this] { mRendered = true; },
            Qt::DirectConnection);
    view->installEventFilter(this);
}

bool cFirstFrameTrace::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == mView && event->type() == QEvent::Paint && mRendered && !mComposing) {
        mComposing = true;
        // The window's buffer goes to the screen at the end of the repaint
        // this paint is part of: the report waits for it to return.
        QTimer::singleShot(0, this, &cFirstFrameTrace::Report);
    }
    return false;
}

void cFirstFrameTrace::Report()
{
    mView->removeEventFilter(this);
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
