// Drives the editor program for the processing screen's end-to-end test: once
// the main window is up and its links are made, it reports whether the touch
// screen shows Home and where the left bank's second Sel key stands. The test
// clicks that key from outside, as a user would; the driver reports the
// selected channel and the tabs the touch screen shows, with the place of the
// "Preamp" tab; the test taps it; the driver reports the page and its source
// panel and waits for the test's picture; then it reports where the Help and
// View keys beside the touch screen stand, the help path once the test has
// pressed Help, the South view shown once it has pressed View, and ends the
// program.
#include "EditorDrivers.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/Channel.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "KRX/KRXEditor/Application.h"
#include "KRX/KRXEditor/ApplicationLauncher.h"
#include "KRX/KRXEditor/EditorMain.h"
#include "KRX/KRXQtGUIComponents/Tab.h"
#include "KRX/KRXQtGUIComponents/TabWidget.h"
#include "KRX/TouchScreen/Core/MenuHandlers.h"
#include "KRX/TouchScreen/Core/UserInterfaceDialog.h"
#include "KRX/TouchScreen/Forms/Processing/PreampForm.h"
#include "KRX/TouchScreen/Forms/ProcessingForm.h"
#include "KRX/TouchScreen/Forms/SouthForm.h"
#include "KRX/KRXQtGUIComponents/HelpViewer.h"
#include "KRX/KRXQtGUIComponents/FormHolder.h"
#include "QZNet/Core/SystemBuilder.h"
#include "QtGUIComponents/qml/QQuickWidgetWithOwnContext.h"

#include "EditorDriverSupport.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QQuickItem>
#include <QStackedWidget>
#include <QTimer>

#include <algorithm>
#include <cstdio>

namespace {

using namespace EditorDriverSupport;

QString Centre(const QWidget* widget)
{
    const QPoint centre = widget->mapToGlobal(widget->rect().center());
    return QString("%1 %2").arg(centre.x()).arg(centre.y());
}

} // namespace

int EditorProcessingDriverMain(int argc, char** argv)
{
    enum eStep { eWaitWindow, eWaitSelection, eWaitLarge, eWaitPreamp, eWaitPicture, eWaitHelp, eWaitView, eDone };
    // Every wait is bounded: a step that does not complete in its time ends
    // the program with 3.
    const qint64 limitMs = 90000;
    eStep step = eWaitWindow;
    qint64 stepStart = QDateTime::currentMSecsSinceEpoch();
    qint64 idleSince = 0;
    const QString pictureTaken = QDir::tempPath() + "/processing-picture-taken";
    return RunEditor(argc, argv, [&](cApplicationLauncher& launcher) {
        auto* timer = new QTimer(&launcher);
        timer->setInterval(20);
        QObject::connect(timer, &QTimer::timeout, [&] {
            const qint64 now = QDateTime::currentMSecsSinceEpoch();
            auto next = [&](eStep s) {
                step = s;
                stepStart = now;
                idleSince = 0;
            };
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
            cProcessingMenuHandler* processing = dialog->GetProcessingMenuHandler();
            cProcessingForm* form = processing ? processing->GetProcessingForm() : nullptr;
            switch (step) {
            case eWaitWindow: {
                // The second strip's: a channel other than the first, whose
                // values a page bound to the first channel would not show.
                QList<QQuickItem*> sels;
                CollectItems(app->GetQmlView()->rootObject(), "selKey", sels);
                std::sort(sels.begin(), sels.end(), [](QQuickItem* a, QQuickItem* b) {
                    return a->mapToScene(QPointF(0, 0)).x() < b->mapToScene(QPointF(0, 0)).x();
                });
                QQuickItem* sel = sels.size() > 1 ? sels.at(1) : nullptr;
                if (!gSystemBuilder || gSystemBuilder->IsBusy() || !sel) {
                    idleSince = 0;
                    return;
                }
                if (idleSince == 0)
                    idleSince = now;
                if (now - idleSince < 2000)
                    return;
                auto* home = qobject_cast<QWidget*>(cUIManagerHolder::Instance()->GetHomeScreen());
                const QPoint view = app->GetQmlView()->mapToGlobal(QPoint(0, 0));
                const QPointF centre = sel->mapToScene(QPointF(sel->width() / 2, sel->height() / 2)) + view;
                Say(QString("ready home %1 processing %2 sel %3 %4")
                        .arg(home && home->isVisible())
                        .arg(form && form->isVisible())
                        .arg(int(centre.x()))
                        .arg(int(centre.y())));
                next(eWaitSelection);
                return;
            }
            case eWaitSelection: {
                cChannel* channel = cUIManagerHolder::Instance()->GetCurrentlySelectedChannel();
                if (!channel || !form || !form->isVisible() || form->GetChannel() != channel ||
                    !form->GetTabWidget()->GetActiveTabGroup())
                    return;
                QStringList labels;
                for (cTab* tab : form->GetTabWidget()->GetActiveTabGroup()->GetTabs())
                    labels << tab->GetLabel();
                QList<QQuickItem*> frames;
                CollectItems(app->GetQmlView()->rootObject(), "touchScreenImageFrame", frames);
                if (frames.isEmpty())
                    return;
                const QPoint view = app->GetQmlView()->mapToGlobal(QPoint(0, 0));
                const QPointF frame =
                    frames.first()->mapToScene(QPointF(frames.first()->width() / 2, frames.first()->height() / 2)) + view;
                Say(QString("selected %1 %2 tabs %3 picture %4 %5")
                        .arg(channel->GetChannelTypeName())
                        .arg(channel->GetChannelNumber() + 1)
                        .arg(labels.join(','))
                        .arg(int(frame.x()))
                        .arg(int(frame.y())));
                next(eWaitLarge);
                return;
            }
            case eWaitLarge: {
                // The picture grows to the touch screen itself, raised over the window.
                QList<QQuickItem*> screens;
                CollectItems(app->GetQmlView()->rootObject(), "touchScreen", screens);
                if (screens.isEmpty())
                    return;
                if (idleSince == 0)
                    idleSince = now;
                if (now - idleSince < 500)
                    return;
                auto* preampTab = form->findChild<QWidget*>("Preamp Tab Styled");
                if (!preampTab || !preampTab->isVisible())
                    return;
                Say(QString("large preamp %1").arg(Centre(preampTab)));
                next(eWaitPreamp);
                return;
            }
            case eWaitPreamp: {
                auto* page = qobject_cast<cPreampForm*>(form->GetActiveChildForm());
                if (!page || !page->isVisible())
                    return;
                // Drawn once before the picture is taken.
                if (now - stepStart < 1000)
                    return;
                auto* panel = page->findChild<QWidget*>("mSourceSelectPanel");
                QString where = "none";
                if (panel && panel->isVisible()) {
                    const QPoint at = panel->mapToGlobal(QPoint(0, 0));
                    where = QString("%1 %2 %3 %4").arg(at.x()).arg(at.y()).arg(panel->width()).arg(panel->height());
                }
                Say(QString("preamp shown tab %1 panel %2")
                        .arg(form->GetTabWidget()->GetActiveTab()->GetLabel(), where));
                next(eWaitPicture);
                return;
            }
            case eWaitPicture: {
                if (!QFile::exists(pictureTaken))
                    return;
                QQuickItem* help = LeftmostItem(app->GetQmlView()->rootObject(), "keyHelp");
                QQuickItem* view = LeftmostItem(app->GetQmlView()->rootObject(), "keyView");
                if (!help || !view)
                    return;
                const QPoint origin = app->GetQmlView()->mapToGlobal(QPoint(0, 0));
                auto centre = [&](QQuickItem* item) {
                    const QPointF c = item->mapToScene(QPointF(item->width() / 2, item->height() / 2)) + origin;
                    return QString("%1 %2").arg(int(c.x())).arg(int(c.y()));
                };
                Say(QString("keys help %1 view %2").arg(centre(help), centre(view)));
                next(eWaitHelp);
                return;
            }
            case eWaitHelp: {
                // The viewer takes the path of what is shown when Help goes on.
                const QStringList path = dialog->GetHelpViewer()->GetHelpPath();
                if (path.isEmpty())
                    return;
                Say(QString("help path %1").arg(path.join(',')));
                next(eWaitView);
                return;
            }
            case eWaitView: {
                cFormHolder* southHolder = dialog->GetFormAt(FORM_POSITION_SOUTH);
                auto* south = southHolder ? qobject_cast<cSouthForm*>(southHolder->GetForm()) : nullptr;
                if (!south || south->GetCurrentView() == 0)
                    return;
                Say(QString("south view %1 of %2").arg(south->GetCurrentView()).arg(south->GetViewStack()->count()));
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
