// Drives the editor program for the I/O screen's end-to-end test. Once the
// window is up and its links are made it reports where the picture's I/O key
// stands; the test clicks it. Then, each time with a grab of the screen's
// form: the Outputs page (title, tabs, the location groups) and where the
// Inputs tab is; the Inputs page and where the crosspoint of Input 1 and the
// first local socket is (freed first); that crosspoint patched (its mark, the row
// header's name) and, with confirmation on, where another socket of the row
// is; the "Reassignment" question; full screen; and the first socket's
// popup with its preamp controls. Each tap is the test's; the driver ends
// once the test has its last picture.
#include "EditorDrivers.h"
#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/PreferencesManagerClient.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/SocketManager.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "KRX/KRXEditor/Application.h"
#include "KRX/KRXEditor/ApplicationLauncher.h"
#include "KRX/KRXEditor/EditorMain.h"
#include "KRX/TouchScreen/Core/UserInterfaceDialog.h"
#include "KRX/TouchScreen/Forms/IO/PatchingMatrixHeaderRegions.h"
#include "KRX/TouchScreen/Forms/IO/QuickInputMatrix.h"
#include "KRX/TouchScreen/Forms/IOForm.h"
#include "QZNet/Core/SystemBuilder.h"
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

QString IORectText(const QRect& r) { return QString("%1 %2 %3 %4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()); }

// A point of an item (in its own coordinates) on the screen.
QString IOGlobal(const QQuickWidget* view, QQuickItem* item, QPointF at)
{
    const QPointF scene = item->mapToScene(at);
    const QPoint global = view->mapToGlobal(scene.toPoint());
    return QString("%1 %2").arg(global.x()).arg(global.y());
}

QString IOCentre(const QQuickWidget* view, QQuickItem* item)
{
    return IOGlobal(view, item, QPointF(item->width() / 2, item->height() / 2));
}

QQuickItem* IOPage(QQuickItem* root, const char* loader)
{
    auto* page = root->findChild<QQuickItem*>(loader);
    return page ? qobject_cast<QQuickItem*>(page->property("item").value<QObject*>()) : nullptr;
}

QString IOVisibleTexts(QQuickItem* item)
{
    QStringList texts;
    std::function<void(QQuickItem*)> walk = [&](QQuickItem* at) {
        if (!at->isVisible())
            return;
        const QVariant text = at->property("text");
        if (text.isValid() && !text.toString().isEmpty() && at->metaObject()->indexOfProperty("textFormat") >= 0)
            texts << text.toString().replace(' ', '_').replace('\n', '_');
        for (QQuickItem* child : at->childItems())
            walk(child);
    };
    walk(item);
    return texts.join(',');
}

} // namespace

int EditorIODriverMain(int argc, char** argv)
{
    enum eStep { eWaitWindow, eWaitOutputs, eWaitInputs, eWaitPatch, eWaitQuestion, eWaitQuestionPicture, eWaitFull,
                 eWaitSocketPopup, eWaitPicture, eDone };
    const qint64 limitMs = 90000;
    const QString out = qEnvironmentVariable("VORDA_DRIVER_OUT", QDir::tempPath());
    const QString pictureTaken = out + "/io-picture-taken";
    const QString questionTaken = out + "/io-question-taken";
    // A popup is grabbed once it has stood a second: its pictures load late.
    qint64 shownSince = 0;
    bool confirmAsked = false;
    eStep step = eWaitWindow;
    qint64 stepStart = QDateTime::currentMSecsSinceEpoch();
    qint64 idleSince = 0;
    // A grab is reported only once the form's picture stands still: after a
    // show or a tab change the matrix's blocks fade in and glide for 300 ms
    // and the location tabs slide out for 400 ms, and the graphics factory's
    // pictures (the blocks' tiled grids among them) are painted on the
    // engine's own thread, so that a grab taken before they come misses them.
    cEditorStillPicture picture;
    return RunEditor(argc, argv, [&](cApplicationLauncher& launcher) {
        auto* timer = new QTimer(&launcher);
        timer->setInterval(20);
        QObject::connect(timer, &QTimer::timeout, [&] {
            const qint64 now = QDateTime::currentMSecsSinceEpoch();
            auto next = [&](eStep s) {
                step = s;
                stepStart = now;
                idleSince = 0;
                picture.Reset();
            };
            cApplication* app = cApplication::Instance();
            if (!app || !app->IsMainQmlLoaded() || !app->GetQmlView() || !app->GetQmlView()->rootObject() ||
                !app->GetUserInterfaceDialog()) {
                if (now - stepStart > limitMs) {
                    Say("the window did not load in time");
                    QCoreApplication::exit(3);
                }
                return;
            }
            cUserInterfaceDialog* dialog = app->GetUserInterfaceDialog();
            auto* form = dialog->findChild<cIOForm*>();
            cPatchingMatrixWidget* widget = form ? form->GetPatchingMatrixWidget() : nullptr;
            QQuickItem* root = widget ? widget->rootObject() : nullptr;
            const bool shown = form && form->isVisible() && root;
            auto still = [&] { return picture.Still(widget, now, [&] { return widget->grab().toImage(); }); };
            // The still picture, reported with the form's place on the screen.
            auto grab = [&](const QString& name) {
                const QString file = QString("%1/io-%2.png").arg(out, name);
                picture.Picture().save(file);
                return QString("%1 at %2").arg(file, IORectText(QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size())));
            };
            const bool settled = BuilderIdleFor(idleSince, now, 1000);
            QQuickItem* inputs = root ? IOPage(root, "ioInputPage") : nullptr;
            auto* matrix = inputs ? inputs->property("matrix").value<cQuickInputMatrix*>() : nullptr;
            cSocketManager* sockets = cUIManagerHolder::Instance()->GetSocketManager();
            cSocket* first = sockets ? sockets->GetInputSockets(cSocket::LOC_MIXRACK_LOCAL).value(0) : nullptr;
            cSocket* second = sockets ? sockets->GetInputSockets(cSocket::LOC_MIXRACK_LOCAL).value(1) : nullptr;
            auto cellAt = [&](int row, int column) {
                return IOGlobal(widget, matrix, QPointF((column + 0.5) * matrix->cellSize(), (row + 0.5) * matrix->cellSize()));
            };
            if (step != eDone && now - stepStart > limitMs) {
                Say(QString("step %1 did not complete in time: form %2 visible %3 root %4 matrix %5 builder %6")
                        .arg(int(step))
                        .arg(form != nullptr)
                        .arg(form && form->isVisible())
                        .arg(root != nullptr)
                        .arg(matrix != nullptr)
                        .arg(gSystemBuilder && gSystemBuilder->IsBusy() ? "busy" : "idle"));
                QCoreApplication::exit(3);
                return;
            }
            switch (step) {
            case eWaitWindow: {
                QQuickItem* key = LeftmostItem(app->GetQmlView()->rootObject(), "modeI/O");
                if (!key || !BuilderIdleFor(idleSince, now, 2000))
                    return;
                Say(QString("ready io %1").arg(IOCentre(app->GetQmlView(), key)));
                next(eWaitOutputs);
                return;
            }
            case eWaitOutputs: {
                QQuickItem* outputs = root ? IOPage(root, "ioOutputPage") : nullptr;
                if (!shown || !outputs || !outputs->isVisible() || !matrix || !settled)
                    return;
                QList<QQuickItem*> tabs;
                CollectItems(root, "tab_Inputs", tabs);
                QList<QQuickItem*> regions;
                CollectItems(outputs, "ioCellRegion", regions);
                if (tabs.isEmpty() || !still())
                    return;
                Say(QString("outputs texts %1 grids %2 scale %3 inputs %4 grab %5")
                        .arg(IOVisibleTexts(root))
                        .arg(regions.size())
                        .arg(cScreenScaling::GetScalingFactor())
                        .arg(IOCentre(widget, tabs.first()), grab("outputs")));
                next(eWaitInputs);
                return;
            }
            case eWaitInputs:
                if (!shown || !inputs || !inputs->isVisible() || !matrix || !first)
                    return;
                // Input 1 starts free, so that the tap patches it.
                if (matrix->CrosspointAssigned(matrix->RowToChannel(0), first)) {
                    matrix->assign(matrix->RowToChannel(0), first, false);
                    idleSince = 0;
                    return;
                }
                if (!settled || !still())
                    return;
                Say(QString("inputs row %1 crosspoint %2 grab %3")
                        .arg(matrix->RowToChannel(0)->name().replace(' ', '_'), cellAt(0, 0), grab("inputs")));
                next(eWaitPatch);
                return;
            case eWaitPatch: {
                if (!matrix || !matrix->CrosspointAssigned(matrix->RowToChannel(0), first) || !settled)
                    return;
                QList<QQuickItem*> marks;
                CollectItems(inputs, "ioCell", marks);
                QList<QQuickItem*> headers;
                CollectItems(inputs, "ioRowHeaderCell", headers);
                QString tick = "0";
                // A row has its tick only while it is patched.
                for (QQuickItem* header : headers)
                    if (header->property("row").toInt() == 0) {
                        auto* shown = header->findChild<QQuickItem*>("ioRowTick");
                        tick = QString::number(shown && shown->isVisible());
                    }
                // The mark of Input 1's row: shown, and where.
                QString mark = "none";
                for (auto it = matrix->GetCells().cbegin(); it != matrix->GetCells().cend(); ++it)
                    if (it.key()->raw() == matrix->RowToChannel(0)->raw())
                        mark = QString("%1,%2,%3")
                                   .arg(it.value()->isVisible())
                                   .arg(it.value()->property("row").toInt())
                                   .arg(it.value()->property("column").toInt());
                // The test taps another socket as soon as it reads the line, so
                // the widget must already know that a reassignment is asked.
                if (!widget->WarnReassign()) {
                    if (!confirmAsked)
                        cUIManagerHolder::Instance()->GetPreferencesManagerClient()->SetIOConfirmReassign(1);
                    confirmAsked = true;
                    return;
                }
                if (!still())
                    return;
                Say(QString("patched marks %1 tick %2 assigned %3 other %4 grab %5")
                        .arg(mark)
                        .arg(tick, matrix->RowToChannel(0)->AssignmentString().replace(' ', '_'), cellAt(0, 1),
                             grab("patched")));
                next(eWaitQuestion);
                return;
            }
            case eWaitQuestion: {
                auto* popup = inputs ? inputs->findChild<QQuickItem*>("ioConfirmPopup") : nullptr;
                if (!popup || !popup->isVisible() || !widget->WarnReassign()) {
                    shownSince = 0;
                    return;
                }
                if (shownSince == 0)
                    shownSince = now;
                if (!settled || now - shownSince < 1000 || !still())
                    return;
                Say(QString("question title %1 patched %2 grab %3")
                        .arg(popup->property("title").toString())
                        .arg(matrix->CrosspointAssigned(matrix->RowToChannel(0), second))
                        .arg(grab("question")));
                next(eWaitQuestionPicture);
                return;
            }
            case eWaitQuestionPicture: {
                auto* popup = inputs ? inputs->findChild<QQuickItem*>("ioConfirmPopup") : nullptr;
                if (!popup || !QFile::exists(questionTaken))
                    return;
                QMetaObject::invokeMethod(popup, "hideMessage");
                cUIManagerHolder::Instance()->GetPreferencesManagerClient()->SetIOFullscreen(1);
                shownSince = 0;
                next(eWaitFull);
                return;
            }
            case eWaitFull:
                if (!form || !form->IsFullScreen() || !shown || !settled || !still())
                    return;
                Say(QString("full form %1 %2 widget %3 %4 socket %5 grab %6")
                        .arg(form->width())
                        .arg(form->height())
                        .arg(widget->width())
                        .arg(widget->height())
                        .arg(IOCentre(widget, matrix->GetColumnHeaderRegion(cSocket::LOC_MIXRACK_LOCAL)
                                                  ->headerItem(first)),
                             grab("full")));
                next(eWaitSocketPopup);
                return;
            case eWaitSocketPopup: {
                auto* popup = root->findChild<QQuickItem*>("ioInputSocketInfoPopup");
                if (!popup || !popup->isVisible()) {
                    shownSince = 0;
                    return;
                }
                if (shownSince == 0)
                    shownSince = now;
                if (!settled || now - shownSince < 1000 || !still())
                    return;
                Say(QString("socket texts %1 grab %2").arg(IOVisibleTexts(popup), grab("socket")));
                next(eWaitPicture);
                return;
            }
            case eWaitPicture:
                if (!QFile::exists(pictureTaken))
                    return;
                next(eDone);
                app->CloseApplication();
                return;
            case eDone:
                return;
            }
        });
        timer->start();
    });
}
