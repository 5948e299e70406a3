// Drives the editor program for the end-to-end test of its memory in use:
// once the main window is up and its links are made, it tours the touch
// screen ten times. A tour selects every screen-select state in turn, the
// Processing state once for an input, a mix and an FX return, each selected
// first as the picture's Sel key does, and on each presses every tab the page
// shows, the tabs a tab reveals among them, letting each page draw, then
// opens and closes the page's help. Each step waits until the program has
// settled after the last (its posted events handled, its pictures drawn, the
// builder idle), not for a fixed time, so that the tour runs as fast as the
// program can. After each tour, once the heap has handed back what the last
// pages let go, it reports the program's resident memory, read from
// /proc/self/statm, and the number of live widgets, so that a test
// can tell a bounded program from one that grows with use, and how long the
// tour took. The program is then closed.
#include "EditorDrivers.h"
#include "Common/Qt/HeapTrimmer.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/Channel.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/ChannelManager.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIChannelSelectListener.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "KRX/KRXEditor/Application.h"
#include "KRX/KRXEditor/ApplicationLauncher.h"
#include "KRX/KRXEditor/EditorMain.h"
#include "KRX/KRXQtGUIComponents/FormBase.h"
#include "KRX/KRXQtGUIComponents/HelpViewer.h"
#include "KRX/KRXQtGUIComponents/TFTSwitchStates.h"
#include "KRX/KRXQtGUIComponents/TabBar.h"
#include "KRX/TouchScreen/Core/UserInterfaceDialog.h"
#include "KRX/TouchScreen/Forms/Setup/SetupHubTabs.h"
#include "QZNet/Core/SystemBuilder.h"
#include "QtGUIComponents/qml/QQuickWidgetWithOwnContext.h"

#include "EditorDriverSupport.h"
#include "EditorSettleWatch.h"

#include <QApplication>
#include <QDateTime>
#include <QFile>
#include <QMouseEvent>
#include <QPointer>
#include <QSet>
#include <QTimer>

#include <algorithm>

#include <unistd.h>

namespace {

using namespace EditorDriverSupport;

qint64 TourResidentBytes()
{
    QFile statm("/proc/self/statm");
    if (!statm.open(QIODevice::ReadOnly))
        return -1;
    const QList<QByteArray> fields = statm.readAll().simplified().split(' ');
    return fields.size() > 1 ? fields[1].toLongLong() * sysconf(_SC_PAGESIZE) : -1;
}

// The widgets of one class under the dialog, searched for again only once
// the widget tree has changed: searching all of the dialog's widgets at every
// step took a third of the GUI thread's time.
template <typename T>
class cTourFound
{
public:
    const QList<T*>& In(QWidget* dialog, quint64 treeChanges)
    {
        if (dialog != mDialog || treeChanges != mTreeChanges) {
            mFound = dialog->findChildren<T*>();
            mDialog = dialog;
            mTreeChanges = treeChanges;
        }
        return mFound;
    }

private:
    QList<T*> mFound;
    QWidget* mDialog = nullptr;
    quint64 mTreeChanges = 0;
};

// The first tab shown on the touch screen not pressed yet in this state. The
// pressed tabs are held by guarded pointers: a hub makes the tabs of a meta
// tab anew, and a new tab made where a pressed one was deleted (SigGen's
// "Settings" where Talkback's was) counted as pressed, so a tour now and then
// left that page out.
cStyledTab* TourNextTab(const QList<cStyledTab*>& tabs, QList<QPointer<cStyledTab>>& pressed)
{
    for (cStyledTab* tab : tabs) {
        const bool wasPressed =
            std::any_of(pressed.begin(), pressed.end(), [tab](const QPointer<cStyledTab>& p) { return p == tab; });
        if (wasPressed || !tab->isVisible() || tab->IsActive())
            continue;
        pressed.append(tab);
        return tab;
    }
    return nullptr;
}

// One stop of a tour: a screen-select state, with the channel selected first.
struct sTourStop {
    cChannel* mChannel;
    eTFTSwitchStates mState;
};

} // namespace

int EditorMemoryTourDriverMain(int argc, char** argv)
{
    enum eStep { eWaitWindow, eTour, eReport, eDone };
    const int tours = qEnvironmentVariableIntValue("VORDA_DRIVER_TOURS") > 0
                          ? qEnvironmentVariableIntValue("VORDA_DRIVER_TOURS")
                          : 10;
    // No tab is pressed more often than this in one state: a page that
    // keeps making new tabs cannot hold the tour for ever.
    const int kMaxTabsPerState = 40;
    // Every wait is bounded: a step that does not complete in its time ends
    // the program with 3.
    const qint64 limitMs = 90000;
    eStep step = eWaitWindow;
    qint64 stepStart = QDateTime::currentMSecsSinceEpoch();
    qint64 idleSince = 0;
    int tour = 0;
    // The stop of the tour, its state entered, its channel asked for.
    int state = 0;
    bool entered = false;
    bool selectAsked = false;
    bool helpAsked = false;
    bool hubsReset = false;
    int helpsInTour = 0;
    QList<sTourStop> stops;
    int tabsInState = 0;
    int tabsInTour = 0;
    QSet<QString> formsInTour;
    // Set after each action: the next waits until the program has settled.
    bool settling = false;
    cEditorSettleWatch* settle = nullptr;
    qint64 tourStart = 0;
    qint64 tourEnd = 0;
    QList<QPointer<cStyledTab>> pressed;
    cTourFound<cFormBase> formsFound;
    cTourFound<cStyledTab> tabsFound;
    cTourFound<cSetupHubTabs> hubsFound;
    return RunEditor(argc, argv, [&](cApplicationLauncher& launcher) {
        settle = new cEditorSettleWatch(&launcher);
        const auto acted = [&] {
            settle->Start();
            settling = true;
        };
        auto* timer = new QTimer(&launcher);
        // Often, so that a step follows its settled program closely.
        timer->setInterval(5);
        timer->setTimerType(Qt::PreciseTimer);
        QObject::connect(timer, &QTimer::timeout, [&, acted] {
            const qint64 now = QDateTime::currentMSecsSinceEpoch();
            if (step != eDone && now - stepStart > limitMs) {
                Say(QString("step %1 tour %2 state %3 did not complete in time").arg(int(step)).arg(tour).arg(state));
                QCoreApplication::exit(3);
                return;
            }
            cApplication* app = cApplication::Instance();
            cUserInterfaceDialog* dialog = app ? app->GetUserInterfaceDialog() : nullptr;
            if (!dialog || !app->IsMainQmlLoaded() || !app->GetQmlView() || !app->GetQmlView()->rootObject())
                return;
            switch (step) {
            case eWaitWindow: {
                if (!BuilderIdleFor(idleSince, now, 2000))
                    return;
                // The Processing state shows the pages of the selected
                // channel: it is visited for Input 2, Mix 1 and FX return 1,
                // each selected the way the picture's Sel key does.
                cChannelManager* channels = cUIManagerHolder::Instance()->GetChannelManager();
                if (!channels || !cUIManagerHolder::Instance()->GetUIChannelSelectListener())
                    return;
                const QList<cChannel*> inputs = channels->GetAllInputChannels();
                const QList<cChannel*> mixes = channels->GetAllMixOutputChannels();
                const QList<cChannel*> returns = channels->GetAllFXReturnChannels();
                for (cChannel* channel : {inputs.value(1), mixes.value(0), returns.value(0)})
                    if (channel)
                        stops.append({channel, TFT_SWITCH_PROCESSING});
                for (int other = TFT_SWITCH_METERS; other <= TFT_SWITCH_HOME; ++other)
                    stops.append({nullptr, eTFTSwitchStates(other)});
                Say(QString("started rss %1 stops %2").arg(TourResidentBytes()).arg(stops.size()));
                step = eTour;
                stepStart = now;
                tourStart = now;
                settle->ResetCounts();
                return;
            }
            case eTour: {
                const sTourStop& stop = stops[state];
                if (!entered) {
                    // A channel's selection reaches the dialog through the
                    // selection's message: its pages are shown once it has.
                    cUIManagerHolder* holder = cUIManagerHolder::Instance();
                    if (stop.mChannel && holder->GetCurrentlySelectedChannel() != stop.mChannel) {
                        if (!selectAsked)
                            holder->GetUIChannelSelectListener()->SelectChannel(stop.mChannel->GetChannelStripKey());
                        selectAsked = true;
                        return;
                    }
                    dialog->TFTSwitchStateChanged(stop.mState);
                    entered = true;
                    selectAsked = false;
                    acted();
                    return;
                }
                // Each page draws and its links settle before the next press.
                if (settling && !settle->Settled())
                    return;
                settling = false;
                // A setup hub keeps the tab last pressed; each tour starts it
                // on its first, so that every tour after the first presses
                // the same tabs in the same order.
                if (!hubsReset) {
                    hubsReset = true;
                    for (cSetupHubTabs* hub : hubsFound.In(dialog, settle->TreeChanges())) {
                        auto* form = qobject_cast<QWidget*>(hub->parent());
                        const QStringList metas = hub->GetMetaTabLabels();
                        if (!form || !form->isVisible() || metas.isEmpty())
                            continue;
                        const QByteArray meta = metas.first().toLatin1();
                        const QStringList tabs = hub->GetTabLabels(meta.constData());
                        if (!tabs.isEmpty())
                            hub->RequestTab(meta.constData(), tabs.first().toLatin1().constData());
                    }
                    acted();
                    return;
                }
                for (cFormBase* form : formsFound.In(dialog, settle->TreeChanges()))
                    if (form->isVisible())
                        formsInTour.insert(QString::fromLatin1(form->metaObject()->className()));
                if (tabsInState < kMaxTabsPerState) {
                    if (cStyledTab* tab = TourNextTab(tabsFound.In(dialog, settle->TreeChanges()), pressed)) {
                        ++tabsInState;
                        ++tabsInTour;
                        QMouseEvent press(QEvent::MouseButtonPress, QPointF(2, 2), Qt::LeftButton, Qt::LeftButton,
                                          Qt::NoModifier);
                        QApplication::sendEvent(tab, &press);
                        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(2, 2), Qt::LeftButton, Qt::NoButton,
                                            Qt::NoModifier);
                        QApplication::sendEvent(tab, &release);
                        acted();
                        return;
                    }
                }
                // The page's help, the popup every page offers, is opened
                // and closed again before the next stop.
                if (!helpAsked && dialog->GetHelpViewer()) {
                    dialog->HardwareHelpSwitchPressed(true);
                    helpAsked = true;
                    acted();
                    return;
                }
                if (helpAsked) {
                    helpsInTour += dialog->GetHelpViewer()->isVisible() ? 1 : 0;
                    dialog->HardwareHelpSwitchPressed(false);
                    helpAsked = false;
                }
                pressed.clear();
                tabsInState = 0;
                hubsReset = false;
                stepStart = now;
                entered = false;
                if (++state < stops.size())
                    return;
                state = 0;
                ++tour;
                tourEnd = now;
                step = eReport;
                return;
            }
            case eReport: {
                // The program at rest after the tour: the heap has handed
                // back what the last pages let go.
                if (cHeapTrimmer::Instance()->IsPending())
                    return;
                step = eTour;
                // The names first: the test reads them once it has the tour's line.
                {
                    QStringList names(formsInTour.begin(), formsInTour.end());
                    names.sort();
                    Say(QString("forms shown in tour %1: %2").arg(tour).arg(names.join(',')));
                }
                // Then how long it took, and after how many of its steps the
                // program settled or was still drawing at the bound.
                Say(QString("tour %1 rss %2 widgets %3 tabs %4 forms %5 helps %6 ms %7 settled %8 drawing %9")
                        .arg(tour)
                        .arg(TourResidentBytes())
                        .arg(QApplication::allWidgets().size())
                        .arg(tabsInTour)
                        .arg(formsInTour.size())
                        .arg(helpsInTour)
                        .arg(tourEnd - tourStart)
                        .arg(settle->SettledCount())
                        .arg(settle->Unsettled()));
                tourStart = now;
                settle->ResetCounts();
                tabsInTour = 0;
                helpsInTour = 0;
                formsInTour.clear();
                if (tour >= tours) {
                    step = eDone;
                    app->CloseApplication();
                    return;
                }
                return;
            }
            case eDone: return;
            }
        });
        timer->start();
    });
}
