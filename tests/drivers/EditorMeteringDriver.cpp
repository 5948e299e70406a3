// Drives the editor program for the metering screens' end-to-end test: once
// the window is up (the touch screen large) and its links are made, it
// reports where the picture's Meters key stands. The test clicks the key; the
// driver reports the "Meters" screen (title, tabs, input strips, source point
// caption, where "RTA" is) with a grab of it. The test taps "RTA"; the driver
// reports the analyser and the generator panel with a grab and, once the
// test has its picture, chooses "White Noise" in the panel's signal type list
// and reports the panel without its frequency, waits for the test's picture
// and ends.
#include "EditorDrivers.h"
#include "KRX/KRXEditor/Application.h"
#include "KRX/KRXEditor/ApplicationLauncher.h"
#include "KRX/KRXEditor/EditorMain.h"
#include "KRX/KRXQtGUIComponents/ChannelStrips/ChannelStripWithMeters.h"
#include "KRX/KRXQtGUIComponents/ChannelStrips/StripLayoutManager.h"
#include "KRX/KRXQtGUIComponents/ChannelStrips/StripLayoutRow.h"
#include "KRX/KRXQtGUIComponents/FormHolder.h"
#include "KRX/KRXQtGUIComponents/RTAWidget.h"
#include "KRX/KRXQtGUIComponents/Tab.h"
#include "KRX/KRXQtGUIComponents/TabWidget.h"
#include "KRX/KRXQtGUIComponents/ToolbarWidget.h"
#include "KRX/TouchScreen/Core/UserInterfaceDialog.h"
#include "KRX/TouchScreen/Forms/Metering/InputMeteringForm.h"
#include "KRX/TouchScreen/Forms/Metering/ParentMeteringForm.h"
#include "KRX/TouchScreen/Forms/Metering/RTAForm.h"
#include "KRX/TouchScreen/Forms/SigGenSettingsForm.h"
#include "QZNet/Core/SystemBuilder.h"
#include "QtGUIComponents/Widgets/LabeledComponent.h"
#include "QtGUIComponents/Widgets/ListSelectionWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/qml/QQuickWidgetWithOwnContext.h"

#include "EditorDriverSupport.h"
#include "EditorStillPicture.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QQuickItem>
#include <QTimer>

namespace {

using namespace EditorDriverSupport;

// Gives a rectangle as four numbers parted by spaces, position before size: QRect(10, 20, 300, 40)
// becomes "10 20 300 40".
QString MeteringRectText(const QRect& r)
{
    return QString("%1 %2 %3 %4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// Only the origin is mapped to the screen; the size is taken as it is, so the result is the
// widget's whole area, clipped by no parent.
QRect MeteringGlobalRect(const QWidget* widget)
{
    return QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size());
}

// The centre is taken in the item's own coordinates and then mapped, so any scaling above the item
// counts. With the view at (100, 50) and an unscaled 40 by 20 item at (10, 30) in the scene, the
// scene centre (30, 40) becomes "130 90". Fractions are cut off, not rounded.
QString MeteringItemCentre(const cQQuickWidgetWithOwnContext* view, QQuickItem* item)
{
    const QPoint origin = view->mapToGlobal(QPoint(0, 0));
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2)) + origin;
    return QString("%1 %2").arg(int(centre.x())).arg(int(centre.y()));
}

} // namespace

int EditorMeteringDriverMain(int argc, char** argv)
{
    // The steps are passed in this order and none is returned to. The timeout line prints the
    // step's number, so "step 2" means that eWaitRTA did not complete.
    enum eStep { eWaitWindow, eWaitMeters, eWaitRTA, eWaitRTAPicture, eWaitNoise, eWaitPicture, eDone };
    // Every wait is bounded: a step that does not complete in its time ends
    // the program with 3.
    const qint64 limitMs = 90000;
    const QString out = qEnvironmentVariable("VORDA_DRIVER_OUT", QDir::tempPath());
    // The state lives out here because each timer tick is a new call of the handler, which holds
    // it by reference: it must outlast the timer.
    eStep step = eWaitWindow;
    qint64 stepStart = QDateTime::currentMSecsSinceEpoch();
    qint64 idleSince = 0;
    qint64 lastReport = 0;
    // Both marker files are looked for in the temporary directory, even when VORDA_DRIVER_OUT
    // sends the grabs elsewhere. Only their existence counts, not what is in them.
    const QString pictureTaken = QDir::tempPath() + "/metering-picture-taken";
    const QString rtaTaken = QDir::tempPath() + "/metering-rta-taken";
    // A grab is reported once the main area stands still; meters that move
    // at rest are grabbed as they are after 5 s.
    cEditorStillPicture picture(100, 5000);
    return RunEditor(argc, argv, [&](cApplicationLauncher& launcher) {
        auto* timer = new QTimer(&launcher);
        timer->setInterval(20);
        // No tick waits inside the handler: a condition that does not hold yet returns, and the
        // next tick tries again, so the event loop keeps running between the tries.
        QObject::connect(timer, &QTimer::timeout, [&] {
            const qint64 now = QDateTime::currentMSecsSinceEpoch();
            // Every change of step goes through here. It restarts the time limit and forgets the
            // idle time, so a step that asks for 1000 ms of idleness counts them anew, however
            // long the builder had been idle. It also resets the picture, so a step's report has
            // to be built before this is called.
            auto next = [&](eStep s) {
                step = s;
                stepStart = now;
                idleSince = 0;
                picture.Reset();
            };
            // Tested before the window is looked for, so a window that never comes up also ends in
            // the timeout. Once eDone is reached, closing has no limit here.
            if (step != eDone && now - stepStart > limitMs) {
                Say(QString("step %1 did not complete in time").arg(int(step)));
                QCoreApplication::exit(3);
                return;
            }
            cApplication* app = cApplication::Instance();
            if (!app || !app->IsMainQmlLoaded() || !app->GetQmlView() || !app->GetQmlView()->rootObject() ||
                !app->GetUserInterfaceDialog())
                return;
            cUserInterfaceDialog* dialog = app->GetUserInterfaceDialog();
            const cQQuickWidgetWithOwnContext* view = app->GetQmlView();
            cFormHolder* main = dialog->GetFormAt(FORM_POSITION_MAIN);
            // Looked up anew at each tick, as the form in the main area can change between two
            // ticks. It is null while the area is hidden or shows another form; when it is set,
            // main is set too, which still() and grabMain() rely on.
            auto* meters = main && main->isVisible() ? qobject_cast<cParentMeteringForm*>(main->GetForm()) : nullptr;
            // The main area as the screen shows it, through the dialog, once it stands still.
            auto still = [&] {
                return picture.Still(main, now, [&] {
                    return dialog->grab(QRect(main->mapTo(dialog, QPoint(0, 0)), main->size())).toImage();
                });
            };
            // Saves the picture that still() last accepted instead of grabbing again, so the file
            // shows what was found at rest. Call it only after still() has returned true in the
            // same step.
            auto grabMain = [&](const QString& name) {
                const QString file = QString("%1/%2.png").arg(out, name);
                picture.Picture().save(file);
                return QString("%1 at %2").arg(file, MeteringRectText(MeteringGlobalRect(main)));
            };
            // An idleSince of 0 means not idle, and a missing builder counts as busy. If idleness
            // is first seen at 5000, a call for 2000 ms holds from 7000 on; a busy builder seen at
            // 6000 starts the count again.
            auto settledFor = [&](qint64 ms) {
                if (!gSystemBuilder || gSystemBuilder->IsBusy()) {
                    idleSince = 0;
                    return false;
                }
                if (idleSince == 0)
                    idleSince = now;
                return now - idleSince >= ms;
            };
            switch (step) {
            case eWaitWindow: {
                QQuickItem* key = LeftmostItem(view->rootObject(), "modeMeters");
                // Asked before the key is tested, so that the idle time runs on while the key is
                // still missing.
                const bool settled = settledFor(2000);
                // lastReport starts at 0, so the first tick to get here reports at once, and later
                // ones when more than 5 s have passed.
                if (now - lastReport > 5000) {
                    lastReport = now;
                    Say(QString("waiting: key %1 builder %2").arg(key != nullptr).arg(gSystemBuilder && gSystemBuilder->IsBusy()));
                }
                if (!key || !settled)
                    return;
                Say(QString("ready meters %1").arg(MeteringItemCentre(view, key)));
                next(eWaitMeters);
                return;
            }
            case eWaitMeters: {
                auto* rtaTab = meters ? meters->findChild<QWidget*>("RTA Tab Styled") : nullptr;
                // still() stands last, so no picture is compared until the page is visible and the
                // builder has been idle.
                if (!meters || !meters->GetInputPage() || !meters->GetInputPage()->isVisible() || !rtaTab ||
                    !rtaTab->isVisible() || !settledFor(1000) || !still())
                    return;
                QStringList labels;
                // A no-break space in a label becomes an underscore, which keeps the label one
                // word in the report.
                for (cTab* tab : meters->GetTabGroup()->GetTabs())
                    labels << QString(tab->GetLabel()).replace(QChar(0x00A0), '_');
                cInputMeteringForm* inputs = meters->GetInputPage();
                const QList<cStripLayoutRow*> rows = inputs->GetStripLayoutManager()->GetRows();
                int firstRowStrips = 0;
                // The index of the spacer among the first row's tiles, or -1 without one. Eight
                // strips, a spacer and eight strips give 16 strips and a gap at 8; with several
                // spacers the last one counts.
                int gapAt = -1;
                if (!rows.isEmpty())
                    for (int i = 0; i < rows.first()->GetTiles().size(); ++i) {
                        if (rows.first()->GetTiles()[i]->IsFixedWidthSpacer())
                            gapAt = i;
                        else
                            ++firstRowStrips;
                    }
                // Each arg() fills the lowest numbers left, whatever their place in the text: %8
                // stands first but is filled last, by the tab's centre.
                Say(QString("meters rta %8 title %1 tabs %2 strips %3 firstrow %4 gap %5 caption %6 grab %7")
                        .arg(meters->GetTitleToolbar()->GetTitle(), labels.join(','))
                        .arg(inputs->GetStrips().size())
                        .arg(firstRowStrips)
                        .arg(gapAt)
                        .arg(inputs->GetCaption()->GetText().replace(' ', '_'), grabMain("meters"),
                             QString("%1 %2")
                                 .arg(rtaTab->mapToGlobal(rtaTab->rect().center()).x())
                                 .arg(rtaTab->mapToGlobal(rtaTab->rect().center()).y())));
                next(eWaitRTA);
                return;
            }
            case eWaitRTA: {
                cRTAForm* rta = meters ? meters->GetRTAPage() : nullptr;
                // The test of rta comes first because it also proves that meters is not null.
                if (!rta || meters->GetActiveChildForm() != rta || !rta->isVisible() || !settledFor(1000) || !still())
                    return;
                cSigGenSettingsForm* generator = rta->GetSigGenSettingsForm();
                Say(QString("rta bands %1 %2 generator %3 type %4 frequency %5 grab %6")
                        .arg(rta->GetRTAWidget()->GetLeftMeters().size())
                        .arg(rta->GetRTAWidget()->GetRightMeters().size())
                        .arg(MeteringRectText(MeteringGlobalRect(generator)),
                             generator->GetSignalTypeList()->GetSelectedItemText().replace(' ', '_'))
                        .arg(generator->GetFrequencyControl()->isVisible())
                        .arg(grabMain("rta")));
                next(eWaitRTAPicture);
                return;
            }
            case eWaitRTAPicture: {
                // The panel has to stay as reported until the test has its picture, since the
                // choice made here changes it.
                cRTAForm* rta = meters ? meters->GetRTAPage() : nullptr;
                if (!rta || !QFile::exists(rtaTaken))
                    return;
                // The list as the user sets it; the manager keeps the choice.
                rta->GetSigGenSettingsForm()->GetSignalTypeList()->SetCurrentIndex(1);
                next(eWaitNoise);
                return;
            }
            case eWaitNoise: {
                cRTAForm* rta = meters ? meters->GetRTAPage() : nullptr;
                cSigGenSettingsForm* generator = rta ? rta->GetSigGenSettingsForm() : nullptr;
                // The hidden frequency control is the sign that the new signal type has reached
                // the panel.
                if (!generator || generator->GetFrequencyControl()->isVisible() || !settledFor(1000) || !still())
                    return;
                // A hidden widget keeps its geometry, so the place can be reported though the
                // control is not shown.
                Say(QString("noise type %1 frequency %2 place %3 grab %4")
                        .arg(generator->GetSignalTypeList()->GetSelectedItemText().replace(' ', '_'))
                        .arg(generator->GetFrequencyControl()->isVisible())
                        .arg(MeteringRectText(QRect(generator->mapToGlobal(generator->GetFrequencyControl()->pos()),
                                                    generator->GetFrequencyControl()->size())),
                             grabMain("noise")));
                next(eWaitPicture);
                return;
            }
            case eWaitPicture:
                if (!QFile::exists(pictureTaken))
                    return;
                // eDone is set before closing, so ticks that still arrive while the program shuts
                // down neither close it again nor time out.
                next(eDone);
                app->CloseApplication();
                return;
            case eDone: return;
            }
        });
        timer->start();
    });
}
