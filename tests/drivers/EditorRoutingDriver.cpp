// Drives the editor program for the routing screen's end-to-end test: once
// the window is up and its links are made, it reports where the picture's
// first Sel key stands; the test clicks it, the driver reports where the
// touch screen's picture stands, the test clicks it (the touch screen grows to
// its own size, with the mode keys beside it), the driver reports where the
// Routing key stands and the test presses it; the driver reports the routing screen of input 1 (title,
// channel, the kinds of its buses, its panels), turns the first aux send up
// pre and on and the second up and off as the panels' controls would, and
// reports both bars on the screen. Then, for the test's pictures, it selects
// DCA 1 and reports where its "Input" tab stands, reports the DCA's member
// grid once the test has tapped it, selects group 1 and reports its members,
// waits for the last picture and ends.
#include "EditorDrivers.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/Channel.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/ChannelManager.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "KRX/KRXEditor/Application.h"
#include "KRX/KRXEditor/ApplicationLauncher.h"
#include "KRX/KRXEditor/EditorMain.h"
#include "KRX/KRXQtGUIComponents/FormHolder.h"
#include "KRX/TouchScreen/Core/UserInterfaceDialog.h"
#include "KRX/TouchScreen/Forms/Routing/RoutingGroup.h"
#include "KRX/TouchScreen/Forms/Routing/RoutingQuickWidget.h"
#include "KRX/TouchScreen/Forms/Routing/RoutingSendData.h"
#include "KRX/TouchScreen/Forms/RoutingForm.h"
#include "QZNet/Core/SystemBuilder.h"
#include "QtGUIComponents/QZNetDrivers/QMLContinuousControllerBackend.h"
#include "QtGUIComponents/qml/QQuickWidgetWithOwnContext.h"

#include "EditorDriverSupport.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QQuickItem>
#include <QTimer>

#include <functional>

namespace {

using namespace EditorDriverSupport;

// Gives the item's centre in desktop pixels as "x y", ready for the test to click. The item has to
// belong to the scene that this widget shows, because its scene position is taken as a position in
// the widget. An item of 40 by 20 at scene position 100,50 in a widget whose corner is at 10,10
// gives "130 70".
QString RoutingScreenPoint(const QWidget* widget, QQuickItem* item)
{
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    const QPoint global = widget->mapToGlobal(centre.toPoint());
    return QString("%1 %2").arg(global.x()).arg(global.y());
}

// Gives "x y width height" in desktop pixels, from the top left corner this time. The corner is
// rounded but the size is cut to whole pixels, so a width of 12.7 is reported as 12.
QString RoutingScreenRect(const QWidget* widget, QQuickItem* item)
{
    const QPoint global = widget->mapToGlobal(item->mapToScene(QPointF(0, 0)).toPoint());
    return QString("%1 %2 %3 %4").arg(global.x()).arg(global.y()).arg(int(item->width())).arg(int(item->height()));
}

// The first item of that name in the tree below `item`, visible or not.
QQuickItem* RoutingScreenFind(QQuickItem* item, const QString& name, const std::function<bool(QQuickItem*)>& also)
{
    // A null item is accepted and finds nothing, so the result of one search can be handed to the
    // next without a check between them.
    if (!item)
        return nullptr;
    // An item is tested before its children and each child's subtree before the next child, so the
    // outermost match on a branch wins. The extra test is asked only about items whose name
    // already fits.
    if (item->objectName() == name && also(item))
        return item;
    for (QQuickItem* child : item->childItems())
        if (QQuickItem* found = RoutingScreenFind(child, name, also))
            return found;
    return nullptr;
}

// Null counts as 0, so callers can read "no such view yet" and "view still empty" as the same
// answer.
int RoutingScreenCount(QQuickItem* item, const QString& name)
{
    QList<QQuickItem*> found;
    if (item)
        CollectItems(item, name, found);
    return found.size();
}

} // namespace

// Runs the editor with a timer that moves through the steps below, one handler call at a time. No
// step blocks: one that isn't ready returns and is tried again at the next tick, which leaves the
// event loop free to run the editor. The step and its times are locals captured by reference, so
// they are valid only until RunEditor returns.
int EditorRoutingDriverMain(int argc, char** argv)
{
    // The order matters for reading a failure, as the timeout message prints the step's number: 0
    // is eWaitWindow, 3 is eWaitRouting and 9 is eWaitPicture.
    enum eStep { eWaitWindow, eWaitSelected, eWaitLarge, eWaitRouting, eWaitBars, eWaitBarsPicture, eWaitDCA, eWaitDCAMembers, eWaitGroup,
                 eWaitPicture, eDone };
    // Every wait is bounded: a step that does not complete in its time ends
    // the program with 3.
    const qint64 limitMs = 90000;
    eStep step = eWaitWindow;
    qint64 stepStart = QDateTime::currentMSecsSinceEpoch();
    // Start of the present quiet stretch for BuilderIdleFor; 0 means that none is being measured.
    qint64 idleSince = 0;
    qint64 lastReport = 0;
    // Both are chosen once in eWaitRouting and looked up again by pointer in eWaitBars. The driver
    // doesn't own them.
    cRoutingSendData* onSend = nullptr;
    cRoutingSendData* offSend = nullptr;
    // The three marker files tell the driver that a picture has been taken. Only their existence
    // is tested, so they must be absent when the run starts.
    const QString barsTaken = QDir::tempPath() + "/routing-bars-taken";
    const QString dcaTaken = QDir::tempPath() + "/routing-dca-taken";
    const QString pictureTaken = QDir::tempPath() + "/routing-picture-taken";
    return RunEditor(argc, argv, [&](cApplicationLauncher& launcher) {
        // The launcher is the timer's parent and deletes it.
        auto* timer = new QTimer(&launcher);
        timer->setInterval(20);
        QObject::connect(timer, &QTimer::timeout, [&] {
            const qint64 now = QDateTime::currentMSecsSinceEpoch();
            // Changes the step and starts both clocks again, so each step has the full time limit
            // and must see its own quiet time.
            auto next = [&](eStep s) {
                step = s;
                stepStart = now;
                idleSince = 0;
            };
            // Tested before the application is looked at, so an editor that never gets its window
            // up is ended too. The last step is exempt because closing has no limit here.
            if (step != eDone && now - stepStart > limitMs) {
                Say(QString("step %1 did not complete in time").arg(int(step)));
                QCoreApplication::exit(3);
                return;
            }
            cApplication* app = cApplication::Instance();
            // Until the window, its root item and the dialog exist no step runs, but the time of
            // the first step goes on counting.
            if (!app || !app->IsMainQmlLoaded() || !app->GetQmlView() || !app->GetQmlView()->rootObject() ||
                !app->GetUserInterfaceDialog())
                return;
            cUserInterfaceDialog* dialog = app->GetUserInterfaceDialog();
            cUIManagerHolder* holder = cUIManagerHolder::Instance();
            cFormHolder* main = dialog->GetFormAt(FORM_POSITION_MAIN);
            // These pointers are fetched afresh at each tick, as the form on the main position
            // changes during the run. If another form is there or it is hidden, form, widget and
            // screen all become null.
            auto* form = main && main->isVisible() ? qobject_cast<cRoutingForm*>(main->GetForm()) : nullptr;
            cRoutingQuickWidget* widget = form ? form->GetRoutingWidget() : nullptr;
            QQuickItem* screen = widget && widget->isVisible() ? widget->rootObject() : nullptr;
            // Looks only at the first item of that name on the routing screen and gives null if it
            // is hidden, even if a later one of the same name is visible.
            auto view = [&](const char* name) {
                QQuickItem* item = RoutingScreenFind(screen, name, [](QQuickItem*) { return true; });
                return item && item->isVisible() ? item : nullptr;
            };
            switch (step) {
            case eWaitWindow: {
                QQuickItem* sel = LeftmostItem(app->GetQmlView()->rootObject(), "selKey");
                // The key is tested first, so the quiet time isn't asked for until the key exists.
                if (!sel || !BuilderIdleFor(idleSince, now, 2000))
                    return;
                Say(QString("ready sel %1").arg(RoutingScreenPoint(app->GetQmlView(), sel)));
                next(eWaitSelected);
                return;
            }
            case eWaitSelected: {
                // Any selected channel will do here; the report tells the test which one it is.
                // Channel numbers count from 0, so number 0 is reported as 1.
                cChannel* channel = holder->GetCurrentlySelectedChannel();
                QQuickItem* picture = LeftmostItem(app->GetQmlView()->rootObject(), "touchScreenImageFrame");
                if (!channel || !picture || !BuilderIdleFor(idleSince, now, 500))
                    return;
                Say(QString("selected %1 picture %2")
                        .arg(channel->GetChannelNumber() + 1)
                        .arg(RoutingScreenPoint(app->GetQmlView(), picture)));
                next(eWaitLarge);
                return;
            }
            case eWaitLarge: {
                // The mode key serves as the sign that the touch screen has grown.
                QQuickItem* routing = LeftmostItem(app->GetQmlView()->rootObject(), "modeRouting");
                if (!routing || !BuilderIdleFor(idleSince, now, 500))
                    return;
                Say(QString("large routing %1").arg(RoutingScreenPoint(app->GetQmlView(), routing)));
                next(eWaitRouting);
                return;
            }
            case eWaitRouting: {
                cChannel* channel = holder->GetCurrentlySelectedChannel();
                QQuickItem* inputView = view("inputView");
                // Starts from 0, so the first tick of this step reports at once and later ones
                // every five seconds. The line shows which condition is holding the step up: 1 or
                // 0 for each test, and -1 for no channel.
                if (now - lastReport > 5000) {
                    lastReport = now;
                    Say(QString("waiting: channel %1 form %2 widget %3 linked %4 view %5 main %6")
                            .arg(channel ? channel->GetChannelNumber() + 1 : -1)
                            .arg(form != nullptr)
                            .arg(widget && widget->isVisible())
                            .arg(widget && widget->GetLinkedChannel() == channel)
                            .arg(inputView != nullptr)
                            .arg(main && main->GetForm() ? main->GetForm()->objectName() : QString("none")));
                }
                // The widget must be linked to the selected channel itself, otherwise the groups
                // read below could still belong to another one.
                if (!channel || !widget || widget->GetLinkedChannel() != channel || !inputView ||
                    !BuilderIdleFor(idleSince, now, 1000))
                    return;
                // The kinds of buses the input feeds, as the overview names them.
                QStringList kinds;
                for (int i = 0; i < widget->GetDestinationGroupsForLinking()->count(); ++i) {
                    cRoutingGroup* group = widget->GetDestinationGroupsForLinking()->at(i);
                    // The report is split at spaces, so a name such as "FX Sends" goes out as
                    // "FX_Sends".
                    kinds << group->name().replace(' ', '_');
                    // The cast is unchecked and holds only as long as each destination group wraps
                    // a RoutingModel.
                    auto* model = static_cast<cRoutingQuickWidget::RoutingModel*>(group->unwrap());
                    for (int s = 0; s < model->count(); ++s) {
                        cRoutingSendData* send = model->at(s);
                        if (!send->hasLevel())
                            continue;
                        // The first two sends with a level are taken across all groups: if the
                        // first group has just one, the second comes from a later group. The loops
                        // run on after that because the list of kinds needs every group.
                        if (!onSend)
                            onSend = send;
                        else if (!offSend)
                            offSend = send;
                    }
                }
                // Ends with 4, which tells this case apart from a timeout.
                if (!onSend || !offSend) {
                    Say("no two sends with a level");
                    QCoreApplication::exit(4);
                    return;
                }
                // As the panels' rotaries and buttons would set them.
                onSend->GetLevelBackend()->setValue(0.8);
                onSend->setPrePost(true);
                onSend->setSendOn(true);
                // This send gets a level although it is switched off, since the next step waits
                // until both bars have some width.
                offSend->GetLevelBackend()->setValue(0.6);
                offSend->setPrePost(true);
                offSend->setSendOn(false);
                // Searched for without regard to visibility, so that a hidden title is reported as
                // hidden.
                QQuickItem* title = RoutingScreenFind(screen, "routingTitle", [](QQuickItem*) { return true; });
                Say(QString("routing title %1 channel %2 type %3 kinds %4 panels %5 dcas %6")
                        .arg(title && title->isVisible() ? "shown" : "hidden")
                        .arg(channel->GetChannelNumber() + 1)
                        .arg(int(widget->type()))
                        .arg(kinds.join(','))
                        .arg(RoutingScreenCount(inputView, "routingPanel"))
                        .arg(RoutingScreenCount(view("inputView"), "assignButton")));
                next(eWaitBars);
                return;
            }
            case eWaitBars: {
                // Finds the destination bar whose sendData is this very object, then the level bar
                // inside it. If the first search fails, the second gets null and returns null.
                auto barOf = [&](cRoutingSendData* send) {
                    QQuickItem* bar = RoutingScreenFind(view("inputView"), "destinationBar", [send](QQuickItem* item) {
                        return item->property("sendData").value<QObject*>() == send;
                    });
                    return RoutingScreenFind(bar, "sendBar", [](QQuickItem*) { return true; });
                };
                QQuickItem* on = barOf(onSend);
                QQuickItem* off = barOf(offSend);
                // The on and off states are read back and both bars must be at least 4 wide, so
                // the rectangles reported are those of bars already drawn out to a level.
                if (!on || !off || !onSend->sendOn() || offSend->sendOn() || on->width() < 4 || off->width() < 4 ||
                    !BuilderIdleFor(idleSince, now, 1000))
                    return;
                // Short names can hold line breaks as well as spaces; both become underscores to
                // keep the report on one line and each name one word.
                Say(QString("bars on %1 off %2 names %3 %4")
                        .arg(RoutingScreenRect(widget, on), RoutingScreenRect(widget, off),
                             onSend->shortName().replace(' ', '_').replace('\n', '_'),
                             offSend->shortName().replace(' ', '_').replace('\n', '_')));
                next(eWaitBarsPicture);
                return;
            }
            case eWaitBarsPicture:
                // The selection must wait for the picture, as choosing the DCA replaces the bars
                // on the screen.
                if (!QFile::exists(barsTaken))
                    return;
                holder->SetCurrentlySelectedChannel(holder->GetChannelManager()->GetChannel(eDCAChannelStrip, 0));
                next(eWaitDCA);
                return;
            case eWaitDCA: {
                QQuickItem* dcaView = view("dcaView");
                // Here visibility is part of the search, so a hidden tab of the same name is
                // passed over and the search goes on.
                QQuickItem* tab = RoutingScreenFind(dcaView, "tab_Input", [](QQuickItem* item) { return item->isVisible(); });
                if (!dcaView || !tab || !BuilderIdleFor(idleSince, now, 1000))
                    return;
                Say(QString("dca tab %1").arg(RoutingScreenPoint(widget, tab)));
                next(eWaitDCAMembers);
                return;
            }
            case eWaitDCAMembers: {
                QQuickItem* grid = RoutingScreenFind(view("dcaView"), "assignmentGrid", [](QQuickItem*) { return true; });
                const int members = RoutingScreenCount(grid, "assignButton");
                // A missing grid counts 0 buttons and keeps the step waiting, so the grid is known
                // to exist when its rectangle is reported.
                if (widget->dcaTabId() != 0 || members == 0 || !BuilderIdleFor(idleSince, now, 1000))
                    return;
                Say(QString("dca members %1 grid %2").arg(members).arg(RoutingScreenRect(widget, grid)));
                next(eWaitGroup);
                return;
            }
            case eWaitGroup: {
                if (!QFile::exists(dcaTaken))
                    return;
                cChannel* group = holder->GetChannelManager()->GetChannel(eMonoGroupChannelStrip, 0);
                // The first tick after the picture selects the group and returns; later ticks find
                // it selected and go on to the checks. Clearing the quiet time makes it count from
                // the selection.
                if (holder->GetCurrentlySelectedChannel() != group) {
                    holder->SetCurrentlySelectedChannel(group);
                    idleSince = 0;
                    return;
                }
                QQuickItem* members = view("groupMembersView");
                QQuickItem* grid = RoutingScreenFind(members, "inputGrid", [](QQuickItem*) { return true; });
                const int inputs = RoutingScreenCount(grid, "assignButton");
                // As with the DCA, a count above 0 also proves that the grid was found.
                if (!members || inputs == 0 || !BuilderIdleFor(idleSince, now, 1000))
                    return;
                Say(QString("group members %1 grid %2").arg(inputs).arg(RoutingScreenRect(widget, grid)));
                next(eWaitPicture);
                return;
            }
            case eWaitPicture:
                if (!QFile::exists(pictureTaken))
                    return;
                // The step is changed before closing, so ticks that still arrive while the editor
                // shuts down do nothing and can't run into the time limit.
                next(eDone);
                app->CloseApplication();
                return;
            case eDone: return;
            }
        });
        timer->start();
    });
}
