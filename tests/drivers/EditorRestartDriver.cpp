// Drives the editor program as a user would over several passes: it runs the
// program's own entry and, each time a pass has loaded its main window, reports
// what that pass built (and how many repaints of the window waited for its
// main.qml), then, once the window is on the screen, either chooses a new offline rack model (which
// restarts the system), or closes the program. The end-to-end tests read its report.
#include "EditorDrivers.h"
#include "KRX/KRXEditor/Application.h"
#include "KRX/KRXEditor/ApplicationLauncher.h"
#include "KRX/KRXEditor/EditorMain.h"
#include "KRX/KRXEditor/ExposeMerger.h"
#include "KRX/KRXEditor/OfflineSystemManager.h"
#include "QZNet/Core/RegistryRouter.h"
#include "QZNet/Core/Syscall.h"
#include "QZNet/QT/UnitFinder.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QSettings>
#include <QStringList>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

namespace {

bool Registered(const char* name)
{
    cSyscallPollLocker lock;
    return gRegistryRouter && gRegistryRouter->FindObjectByName(name) != nullptr;
}

} // namespace

int EditorRestartDriverMain(int argc, char** argv)
{
    const int passesWanted = std::max(1, std::atoi(qgetenv("VORDA_DRIVER_PASSES").constData()));
    // Every wait is bounded: a pass that does not load its window in a
    // minute ends the program with 3.
    const qint64 limitMs = 60000;
    int handledPass = 0;
    qint64 lastProgress = QDateTime::currentMSecsSinceEpoch();
    return RunEditor(argc, argv, [&](cApplicationLauncher& launcher) {
        auto* timer = new QTimer(&launcher);
        timer->setInterval(20);
        QObject::connect(timer, &QTimer::timeout, [&launcher, &handledPass, &lastProgress, passesWanted, limitMs] {
            const qint64 now = QDateTime::currentMSecsSinceEpoch();
            cApplication* app = cApplication::Instance();
            // A user chooses once the window is on the screen.
            if (!app || !app->IsMainQmlLoaded() || handledPass == launcher.GetPassCount() ||
                !cExposeMerger::OnScreen(launcher.GetMainWindow())) {
                if (now - lastProgress > limitMs) {
                    std::printf("driver: pass %d did not load its main window in time\n", launcher.GetPassCount());
                    std::fflush(stdout);
                    QCoreApplication::exit(3);
                }
                return;
            }
            handledPass = launcher.GetPassCount();
            lastProgress = now;
            std::printf("driver: pass %d loaded window=%p finder=%p rack=%d state=%d "
                        "metering=%d mixer=%d showfiles=%d heldbeforeload=%d\n",
                        handledPass, static_cast<void*>(launcher.GetMainWindow()),
                        static_cast<void*>(gMultiUnitFinder),
                        QSettings().value("Setup/MixRackID", 3).toInt(), int(app->GetTouchScreenApplicationState()),
                        Registered("Metering Repeater"), Registered("Input Mixer"),
                        Registered("Show File Manager"), app->GetRepaintsHeldBeforeLoad());
            // The discovery requests the pass's finders send: the single
            // finders', and those of the seven the multi finder was started for.
            QStringList single, multi;
            for (cUnitFinder* finder : {gSurfaceUnitFinder, gStageboxUnitFinder, gLumo6UnitFinder, gLumo8UnitFinder})
                single << (finder ? finder->GetFindString() : QString("none"));
            for (const char* find : {"Ulvane Stagebox Find", "Wexo Find", "KRX Find", "Zembla Find", "KRX Surface Find",
                                     "Lumo 6 Find", "Lumo 8 Find"})
                if (gMultiUnitFinder && gMultiUnitFinder->GetUnitFinderForFindString(find))
                    multi << find;
            std::printf("driver: pass %d finds single=%s multi=%s\n", handledPass,
                        qPrintable(single.join(',')), qPrintable(multi.join(',')));
            std::fflush(stdout);
            if (handledPass < passesWanted) {
                // A new offline rack model, chosen as the user chooses it.
                cOfflineSystemManager offline;
                offline.setOfflineSetup(eUnitType(handledPass % 2 ? 1 : 3), eUnitTypeKestrowSurface, QList<UBYTE>());
            } else {
                app->CloseApplication();
            }
        });
        timer->start();
    });
}
