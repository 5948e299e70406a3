// Drives the editor program for the surface picture's end-to-end test: once
// the main window has loaded and its links are made, it reports where the
// left bank's first fader stands on the screen and watches the input mixer's
// first level, which that fader moves. The test drags the fader from outside
// (as a user would); the driver reports what reached the mixer, then changes
// the level itself, as the engine would, and reports whether the fader moved.
#include "EditorDrivers.h"
#include "KRX/KRXEditor/Application.h"
#include "KRX/KRXEditor/ApplicationLauncher.h"
#include "KRX/KRXEditor/EditorMain.h"
#include "KRX/KRXEditor/SurfaceQmlBackEnd.h"
#include "QZNet/Core/NetObject.h"
#include "QZNet/Core/ParameterLinkingCommand.h"
#include "QZNet/Core/QZNetMethods.h"
#include "QZNet/Core/Syscall.h"
#include "QZNet/Core/SystemBuilder.h"
#include "QtGUIComponents/qml/QQuickWidgetWithOwnContext.h"

#include "EditorDriverSupport.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QQuickItem>
#include <QTimer>

#include <atomic>
#include <cstdio>
#include <cstring>
#include <memory>

namespace {

using namespace EditorDriverSupport;

// Serves both as the name the watch is created with and as the link's destination path, so the two
// have to stay the same text.
constexpr const char* kWatchName = "Surface Picture Level Watch";
constexpr UWORD kInputLevel = 0x3000;

} // namespace

// Runs as a state machine polled by a 20 ms timer inside the editor's own event loop. The locals
// declared before RunEditor hold all the state between ticks and are captured by reference, so
// they have to outlive the timer.
int EditorSurfacePictureDriverMain(int argc, char** argv)
{
    // The steps run in this order. The time-out message prints the step's number, so a run stuck
    // waiting for the drag reports step 2.
    enum eStep { eWaitWindow, eWaitLinks, eWaitDrag, eSettle, eWaitFader, eDone };
    // Every wait is bounded: a step that does not complete in its time ends
    // the program with 3.
    const qint64 limitMs = 90000;
    eStep step = eWaitWindow;
    qint64 stepStart = QDateTime::currentMSecsSinceEpoch();
    // When the current idle stretch of the builder began; 0 while there is none.
    qint64 idleSince = 0;
    qint64 lastReport = 0;
    int messagesBeforeDrag = 0;
    // Used for two comparisons: first the position before the drag, then the position after it,
    // from which the engine's move is measured.
    qreal knobBefore = 0;
    std::unique_ptr<cEngineValueWatch> watch;
    return RunEditor(argc, argv, [&](cApplicationLauncher& launcher) {
        auto* timer = new QTimer(&launcher);
        timer->setInterval(20);
        QObject::connect(timer, &QTimer::timeout, [&] {
            const qint64 now = QDateTime::currentMSecsSinceEpoch();
            // Restarts the clock with the step, so the limit applies to each step and not to the
            // whole run.
            auto next = [&](eStep s) {
                step = s;
                stepStart = now;
            };
            // Checked before the window test below, so a window that never loads also ends the
            // program. The last step is exempt because the application is then closing.
            if (step != eDone && now - stepStart > limitMs) {
                Say(QString("step %1 did not complete in time").arg(int(step)));
                QCoreApplication::exit(3);
                return;
            }
            cApplication* app = cApplication::Instance();
            if (!app || !app->IsMainQmlLoaded() || !app->GetQmlView() || !app->GetQmlView()->rootObject()) {
                if (now - lastReport > 5000) {
                    lastReport = now;
                    Say(QString("waiting for the main window"));
                }
                return;
            }
            QQuickItem* root = app->GetQmlView()->rootObject();
            QQuickItem* fader = LeftmostItem(root, "fader");
            switch (step) {
            case eWaitWindow: {
                // The window's links are made when the builder has been idle a while.
                if (now - lastReport > 5000) {
                    lastReport = now;
                    Say(QString("waiting: builder busy %1, fader %2").arg(gSystemBuilder && gSystemBuilder->IsBusy()).arg(fader != nullptr));
                }
                // A single busy tick starts the count again, so the two seconds have to be
                // unbroken: idle at 10000, busy at 11500 and idle again at 11520 means going on no
                // earlier than 13520.
                if (!gSystemBuilder || gSystemBuilder->IsBusy() || !fader) {
                    idleSince = 0;
                    return;
                }
                if (idleSince == 0)
                    idleSince = now;
                if (now - idleSince < 2000)
                    return;
                {
                    cSyscallPollLocker lock;
                    // The watch is made before the link command that names it as destination.
                    watch = std::make_unique<cEngineValueWatch>(kWatchName);
                }
                sParameterLinkingCommand link;
                std::strncpy(link.mSourcePath, "Input Mixer", sizeof(link.mSourcePath) - 1);
                std::strncpy(link.mDestinationPath, kWatchName, sizeof(link.mDestinationPath) - 1);
                link.mSourceParameter = kInputLevel;
                link.mDestinationParameter = PARAMETER_BASE;
                link.mSync = 1;
                // Both directions are used: the mixer's level reaches the watch, and the level
                // sent later through the watch has to reach the mixer.
                link.mBidirectional = 1;
                gSystemBuilder->AddLinkCommandToList(link, true);
                next(eWaitLinks);
                return;
            }
            case eWaitLinks: {
                // The first message shows that the link delivers, so the level reported below came
                // from the mixer and is not just the watch's starting value.
                if (gSystemBuilder->IsBusy() || watch->mMessages.load() < 1)
                    return;
                // Taken before the ready line is printed, since the test may start dragging as
                // soon as it reads that line.
                messagesBeforeDrag = watch->mMessages.load();
                knobBefore = fader->property("sliderPixelPosition").toReal();
                QQuickItem* track = qvariant_cast<QQuickItem*>(fader->property("faderBackground"));
                QQuickItem* knob = qvariant_cast<QQuickItem*>(fader->property("faderKnob"));
                const QPoint view = app->GetQmlView()->mapToGlobal(QPoint(0, 0));
                // Scene coordinates count from the view's corner; adding the view's place on the
                // screen gives what the mouse needs. A track at 40,300 in a view at 100,50 is
                // reported at 140,350.
                const QPointF trackAt = track->mapToScene(QPointF(0, 0)) + view;
                const QPointF knobCentre = knob->mapToScene(QPointF(knob->width() / 2, knob->height() / 2)) + view;
                Say(QString("ready fader %1 %2 %3 %4 knob %5 %6 level %7 messages %8")
                        .arg(int(trackAt.x()))
                        .arg(int(trackAt.y()))
                        .arg(int(track->width()))
                        .arg(int(track->height()))
                        .arg(int(knobCentre.x()))
                        .arg(int(knobCentre.y()))
                        .arg(watch->mValue.load())
                        .arg(messagesBeforeDrag));
                next(eWaitDrag);
                return;
            }
            case eWaitDrag:
                // Counts messages and does not compare values, so even a message repeating the old
                // level ends this wait.
                if (watch->mMessages.load() == messagesBeforeDrag)
                    return;
                next(eSettle);
                return;
            case eSettle: {
                // Long enough for an echo to come round many times over.
                if (now - stepStart < 1500)
                    return;
                const auto* strip = app->GetSurfaceQmlBackEnd()->GetBankList()->at(0)->GetChannelStripList()->at(0);
                Say(QString("dragged messages %1 level %2 fader %3 knob %4 to %5")
                        .arg(watch->mMessages.load() - messagesBeforeDrag)
                        .arg(watch->mValue.load())
                        .arg(strip->GetFaderDriver()->GetNetworkValue())
                        .arg(knobBefore)
                        .arg(fader->property("sliderPixelPosition").toReal()));
                // Read again after the drag; with the older position the drag itself would pass
                // for the engine's move.
                knobBefore = fader->property("sliderPixelPosition").toReal();
                // The engine sets a level far from the dragged one.
                const UWORD level = watch->mValue.load() > 0x8000 ? 0x2000 : 0xE000;
                {
                    cSyscallPollLocker lock;
                    // A dragged level of 0x9000 gets 0x2000 and one of 0x4000 gets 0xE000, so the
                    // jump is at least 0x6000.
                    watch->SendValue(level);
                }
                Say(QString("engine level %1").arg(level));
                next(eWaitFader);
                return;
            }
            case eWaitFader: {
                const qreal knob = fader->property("sliderPixelPosition").toReal();
                // Goes on at the first tick showing a move of one pixel or more, so the position
                // reported need not be the final one. After five seconds it reports an unmoved
                // knob too, leaving the verdict to the test.
                if (qAbs(knob - knobBefore) < 1 && now - stepStart < 5000)
                    return;
                const auto* strip = app->GetSurfaceQmlBackEnd()->GetBankList()->at(0)->GetChannelStripList()->at(0);
                Say(QString("engine moved knob %1 to %2 fader %3")
                        .arg(knobBefore)
                        .arg(knob)
                        .arg(strip->GetFaderDriver()->GetNetworkValue()));
                {
                    cSyscallPollLocker lock;
                    // Destroyed under the same kind of lock as it was created, and before the
                    // application is told to close.
                    watch.reset();
                }
                // Set before closing, so that a tick arriving during shutdown does not report
                // again or use the destroyed watch.
                next(eDone);
                app->CloseApplication();
                return;
            }
            case eDone: return;
            }
        });
        timer->start();
    });
}
