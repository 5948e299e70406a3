// Drives the editor program for the end-to-end test of a program at rest:
// once the main window has loaded, its links are made and its start has
// stopped drawing, it counts for two seconds the frames the window's scene
// renders and the paint events every widget (the touch screen's among them)
// receives, and reports them with the surface's status on the touch screen's
// home page and its lines, and what its ticks visit. The program is then
// closed. The home page's clock
// shows the seconds and so changes every second, which the touch screen's
// miniature then shows: its timers are stopped before the count, which is of
// everything else. They are then started again for a second count, of what
// the clock alone draws: the frames of the scene and the area the widgets
// repaint. Both counts also report the processor time of Mesa's drawing
// threads, which a composition of the whole window costs even where no
// frame of the scene is drawn, and the second where the dialog is shown.
#include "EditorDrivers.h"
#include "KRX/KRXEditor/Application.h"
#include "KRX/KRXEditor/ApplicationLauncher.h"
#include "KRX/KRXEditor/EditorMain.h"
#include "KRX/KRXEditor/TouchScreenImageCopy.h"
#include "KRX/KRXQtGUIComponents/ClockWidget.h"
#include "KRX/TouchScreen/Core/DeviceStatusNotification.h"
#include "KRX/TouchScreen/Core/DeviceStatusWidget.h"
#include "KRX/TouchScreen/Core/SystemInfoPanel.h"
#include "QZNet/Core/RegistryRouter.h"
#include "QZNet/Core/Syscall.h"
#include "QZNet/Core/SystemBuilder.h"
#include "QtGUIComponents/qml/QQuickWidgetWithOwnContext.h"

#include "EditorDriverSupport.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QMap>
#include <QPaintEvent>
#include <QPointer>
#include <QQuickWidget>
#include <QQuickWindow>
#include <QTimer>
#include <QWidget>

namespace {

using namespace EditorDriverSupport;

// Counts the paint events of every widget of the program, by class: those
// that reach the screen, and apart from them those of the touch screen's
// miniature grabbing the dialog into its picture once a second.
class cPaintCounter : public QObject
{
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Paint || !watched->isWidgetType())
            return false;
        if (mMiniature && mMiniature->IsGrabbing()) {
            ++mGrabbed;
            return false;
        }
        ++mPaints;
        ++mByClass[QString::fromLatin1(watched->metaObject()->className())];
        for (const QRect& rect : static_cast<QPaintEvent*>(event)->region())
            mArea += qint64(rect.width()) * rect.height();
        return false;
    }
    void Reset()
    {
        mPaints = 0;
        mGrabbed = 0;
        mArea = 0;
        mByClass.clear();
    }
    QPointer<cTouchScreenImageCopy> mMiniature;
    int mPaints = 0;
    int mGrabbed = 0;
    // The pixels the paint events that reach the screen cover.
    qint64 mArea = 0;
    QMap<QString, int> mByClass;
};

// Counts the frames every Qt Quick view of the program other than the
// window's own renders (the touch screen's views among them), by the view's
// name or class: each such frame has its view's window composed again.
class cViewFrameCounter
{
public:
    void Watch(const QQuickWidget* mainView)
    {
        for (QWidget* top : QApplication::topLevelWidgets())
            for (QQuickWidget* view : top->findChildren<QQuickWidget*>()) {
                if (view == mainView || !view->quickWindow())
                    continue;
                const QString name = view->objectName().isEmpty()
                                         ? QString::fromLatin1(view->metaObject()->className())
                                         : view->objectName();
                QObject::connect(view->quickWindow(), &QQuickWindow::afterRendering, view,
                                 [this, name] { ++mByView[name]; }, Qt::DirectConnection);
            }
    }
    int Total() const
    {
        int total = 0;
        for (int frames : mByView)
            total += frames;
        return total;
    }
    QMap<QString, int> mByView;
};

// The processor time, in clock ticks, Mesa's drawing threads ("llvmpipe-N")
// have used so far: what OpenGL drew, the window's compositions among it.
qint64 MesaThreadTicks()
{
    qint64 ticks = 0;
    const QDir tasks(QStringLiteral("/proc/self/task"));
    for (const QString& task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile comm(tasks.filePath(task + "/comm"));
        if (!comm.open(QIODevice::ReadOnly) || !comm.readAll().startsWith("llvmpipe"))
            continue;
        QFile stat(tasks.filePath(task + "/stat"));
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        // The name may hold spaces: the fields are counted after its ')'.
        const QByteArray line = stat.readAll();
        const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
        if (fields.size() > 12)
            ticks += fields[11].toLongLong() + fields[12].toLongLong();
    }
    return ticks;
}

QString Classes(const QMap<QString, int>& byClass)
{
    QStringList parts;
    for (auto it = byClass.constBegin(); it != byClass.constEnd(); ++it)
        parts << QString("%1:%2").arg(it.key()).arg(it.value());
    return parts.isEmpty() ? QString("none") : parts.join(',');
}

// Where the touch-screen dialog is: in a native window of its own over the
// view ("host"), or a plain child of the editor's window ("window").
QString DialogPlace(cApplication* app)
{
    QWidget* dialog = app->GetProcessingUserInterfaceDialog();
    if (!dialog)
        return QStringLiteral("none");
    QWidget* native = dialog->nativeParentWidget();
    return native && native != dialog->window() ? QStringLiteral("host") : QStringLiteral("window");
}

} // namespace

int EditorIdleDriverMain(int argc, char** argv)
{
    enum eStep { eWaitWindow, eSettle, eCount, eClock, eDone };
    // Every wait is bounded: a step that does not complete in its time ends
    // the program with 3.
    const qint64 limitMs = 90000;
    const qint64 countMs = 2000;
    const qint64 clockMs = 3000;
    eStep step = eWaitWindow;
    qint64 stepStart = QDateTime::currentMSecsSinceEpoch();
    qint64 idleSince = 0;
    qint64 lastFrameAt = 0;
    int frames = 0;
    int framesAtCount = 0;
    cPaintCounter paints;
    cViewFrameCounter views;
    qint64 mesaAtStep = 0;
    QList<QPointer<cClockWidget>> clocks;
    return RunEditor(argc, argv, [&](cApplicationLauncher& launcher) {
        auto* timer = new QTimer(&launcher);
        timer->setInterval(20);
        QObject::connect(timer, &QTimer::timeout, [&] {
            const qint64 now = QDateTime::currentMSecsSinceEpoch();
            auto next = [&](eStep s) {
                step = s;
                stepStart = now;
            };
            if (step != eDone && now - stepStart > limitMs) {
                Say(QString("step %1 did not complete in time (frames %2)").arg(int(step)).arg(frames));
                QCoreApplication::exit(3);
                return;
            }
            cApplication* app = cApplication::Instance();
            if (!app || !app->IsMainQmlLoaded() || !app->GetQmlView() || !app->GetQmlView()->rootObject())
                return;
            switch (step) {
            case eWaitWindow:
                // The frames are watched from the builder's first quiet
                // moment on, so that the quiet of the frames and that of
                // the builder are waited for together.
                if (!BuilderIdleFor(idleSince, now, 500))
                    return;
                QObject::connect(app->GetQmlView()->quickWindow(), &QQuickWindow::afterRendering,
                                 app->GetQmlView(), [&] {
                                     ++frames;
                                     lastFrameAt = QDateTime::currentMSecsSinceEpoch();
                                 }, Qt::DirectConnection);
                lastFrameAt = now;
                for (QWidget* top : QApplication::topLevelWidgets())
                    for (cClockWidget* clock : top->findChildren<cClockWidget*>()) {
                        clock->GetTimer()->stop();
                        clocks << clock;
                    }
                next(eSettle);
                return;
            case eSettle:
                // The start's last pictures arrive one by one: at rest once a
                // second passes without a frame and the builder, its links
                // made, has been idle for two.
                if (now - lastFrameAt < 1000 || !BuilderIdleFor(idleSince, now, 2000))
                    return;
                framesAtCount = frames;
                views.Watch(app->GetQmlView());
                mesaAtStep = MesaThreadTicks();
                paints.mMiniature =
                    qobject_cast<cTouchScreenImageCopy*>(LeftmostItem(app->GetQmlView()->rootObject(), "touchScreenImage"));
                qApp->installEventFilter(&paints);
                next(eCount);
                return;
            case eCount: {
                if (now - stepStart < countMs)
                    return;
                qApp->removeEventFilter(&paints);
                Say(QString("idle %1 ms frames %2 paints %3 widgets %4 grabbed %5 miniature %6")
                        .arg(now - stepStart)
                        .arg(frames - framesAtCount)
                        .arg(paints.mPaints)
                        .arg(Classes(paints.mByClass))
                        .arg(paints.mGrabbed)
                        .arg(paints.mMiniature ? 1 : 0));
                Say(QString("other views frames %1 views %2 mesa %3")
                        .arg(views.Total())
                        .arg(Classes(views.mByView))
                        .arg(MesaThreadTicks() - mesaAtStep));
                // What a tick at rest visits: the objects polled on every
                // tick, against all those the tick scan holds.
                Say(QString("tick scanned %1 polled %2")
                        .arg(gRegistryRouter->GetTickScanCount())
                        .arg(gRegistryRouter->GetTickPolledCount()));
                QWidget* dialog = app->GetProcessingUserInterfaceDialog();
                auto* panel = dialog ? dialog->findChild<cSystemInfoPanel*>() : nullptr;
                if (!panel) {
                    Say(QString("surface status none"));
                } else {
                    cDeviceStatusWidget* surface = panel->GetSurfaceStatus();
                    QStringList lines;
                    for (cDeviceStatusNotification* line : surface->GetPersistentNotifications())
                        lines << line->GetDescription();
                    Say(QString("surface status %1 lines %2")
                            .arg(int(surface->GetCurrentStatus()))
                            .arg(lines.join('|')));
                }
                for (cClockWidget* clock : clocks)
                    if (clock)
                        clock->GetTimer()->start();
                paints.Reset();
                framesAtCount = frames;
                mesaAtStep = MesaThreadTicks();
                qApp->installEventFilter(&paints);
                next(eClock);
                return;
            }
            case eClock: {
                if (now - stepStart < clockMs)
                    return;
                qApp->removeEventFilter(&paints);
                QWidget* layer = paints.mMiniature ? paints.mMiniature->GetShownLayer() : nullptr;
                Say(QString("clock mesa %1 dialog %2")
                        .arg(MesaThreadTicks() - mesaAtStep)
                        .arg(DialogPlace(app)));
                Say(QString("clock %1 ms frames %2 paints %3 area %4 widgets %5 layer %6")
                        .arg(now - stepStart)
                        .arg(frames - framesAtCount)
                        .arg(paints.mPaints)
                        .arg(paints.mArea)
                        .arg(Classes(paints.mByClass))
                        .arg(layer ? qint64(layer->width()) * layer->height() : 0));
                next(eDone);
                QCoreApplication::exit(0);
                return;
            }
            case eDone: return;
            }
        });
        timer->start();
    });
}
