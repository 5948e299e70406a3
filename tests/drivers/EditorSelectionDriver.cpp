// Drives the editor program for the end-to-end test of the selected channel:
// once the main window is up and its links are made, it gives the parametric
// EQ and the trim of input 1, input 2, input 25, a mix and an FX return (no
// trim) values of their own, as the engine would, and reports where the left
// bank's second Sel key (input 2) stands. The test clicks it from outside;
// the driver then reports where the touch screen's picture stands, which the
// test touches to make it large, and selects the other channels as the touch
// screen's channel picker does, one by its strip on the Bank page, one by
// the header of its strip on the picture's row of banks and one by a soft
// key set to select it; the test touches the last two from outside.
// For each channel it reports what the main window's Sel box, the West box
// and the East blocks name and
// whether the screen shows them as drawn afresh, shows the processing
// screen's PEQ page and reads the PEQ page's low-mid gain and the West
// panel's trim beside the channel's own values, turns each and reports which
// channels took it.
#include "EditorDrivers.h"

#include <QRegularExpression>
#include "KRX/KRXCommon/TouchScreen/UIManagers/Channel.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/ChannelManager.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIChannelSelectListener.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UISoftControlManager.h"
#include "KRX/KRXCommon/SoftSettings/ChannelBasedSoftSettings.h"
#include "KRX/KRXEditor/Application.h"
#include "KRX/KRXEditor/ApplicationLauncher.h"
#include "KRX/KRXEditor/EditorMain.h"
#include "KRX/TouchScreen/Core/ChannelIndicationToolbarWidget.h"
#include "KRX/TouchScreen/Core/MenuHandlers.h"
#include "KRX/TouchScreen/Core/UserInterfaceDialog.h"
#include "KRX/TouchScreen/Forms/East/EastComponentBlock.h"
#include "KRX/TouchScreen/Forms/Processing/Overview/MultiChannelWidget.h"
#include "KRX/TouchScreen/Forms/ProcessingForm.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QZNet/Core/ContinuousController.h"
#include "QZNet/Core/NetObject.h"
#include "QZNet/Core/ParameterLinkingCommand.h"
#include "QZNet/Core/QZNetMethods.h"
#include "QZNet/Core/RegistryRouter.h"
#include "QZNet/Core/Syscall.h"
#include "QZNet/Core/SystemBuilder.h"
#include "QtGUIComponents/qml/QQuickWidgetWithOwnContext.h"

#include "EditorDriverSupport.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QWindow>
#include <QQuickItem>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

namespace {

using namespace EditorDriverSupport;

// One page field of the selected channel and the engine value behind it.
enum eField { ePEQGain, eWestTrim, kFields };
const char* const kFieldNames[kFields] = {"peq", "west-trim"};

struct sSelectionCase {
    QString mWhat;
    // How the channel is selected after the first: the channel picker, a tap
    // on its strip of the processing screen's Bank page ("bank"), on its
    // strip's header on the picture's row of banks ("header") or on a soft
    // key set to select it ("softkey").
    QString mWay = "picker";
    cChannel* mChannel = nullptr;
    // Per field: the engine object (empty where the channel has none) and its watch.
    QByteArray mEngine[kFields];
    UWORD mParameter[kFields] = {4103, 4096};
    std::unique_ptr<cEngineValueWatch> mWatch[kFields];
};

// The page's net object of a field while that channel is selected.
QByteArray PageField(eField field, const cChannel* channel)
{
    if (field == eWestTrim)
        return "West Preamp Trim Rotary";
    return QByteArray(channel->IsFXReturnKind() ? "FX Unit" : "Channel") + " PEQ LM Gain TFT Edit Box";
}

void Link(const char* source, UWORD parameter, const char* destination)
{
    sParameterLinkingCommand link;
    std::strncpy(link.mSourcePath, source, sizeof(link.mSourcePath) - 1);
    std::strncpy(link.mDestinationPath, destination, sizeof(link.mDestinationPath) - 1);
    link.mSourceParameter = parameter;
    link.mDestinationParameter = PARAMETER_BASE;
    link.mSync = 1;
    link.mBidirectional = 1;
    gSystemBuilder->AddLinkCommandToList(link, true);
}


// What the panels around the pages name: the main window's Sel box (given),
// the West box's number and name and each East block's, as their text
// displays hold them, and how many of those
// displays the screen shows as a fresh drawing of the dialog shows them (the
// X server's pixels against the window drawn again). A display that asked
// for no repaint after the selection keeps the old channel on the screen.
QString PanelsReport(QWidget* dialog, const QString& title)
{
    QList<cTextDisplay*> shown;
    QStringList west, east;
    for (cChannelIndicationToolbarWidget* box : dialog->findChildren<cChannelIndicationToolbarWidget*>())
        if (box->isVisible()) {
            west << box->GetTypeLabel()->GetText() + "/" + box->GetNameLabel()->GetText();
            shown << box->GetTypeLabel() << box->GetNameLabel();
        }
    for (cEastComponentBlock* block : dialog->findChildren<cEastComponentBlock*>())
        if (block->isVisible() && block->GetChannelName() && block->GetChannelName()->isVisible()) {
            east << block->GetChannelName()->GetText();
            shown << block->GetChannelName();
        }
    int onScreen = 0;
    QWidget* window = dialog->window();
    const bool exposed = window->windowHandle() && window->windowHandle()->isExposed();
    for (cTextDisplay* display : shown) {
        if (!exposed)
            break;
        const QRect area(display->mapTo(window, QPoint(0, 0)), display->size());
        const QImage screen = QGuiApplication::primaryScreen()
                                  ->grabWindow(window->winId(), area.x(), area.y(), area.width(), area.height())
                                  .toImage()
                                  .convertToFormat(QImage::Format_RGB32);
        const QImage fresh = window->grab(area).toImage().convertToFormat(QImage::Format_RGB32);
        onScreen += !screen.isNull() && screen.size() == area.size() && screen == fresh;
    }
    return QString("title=%1|west=%2|east=%3|screen=%4/%5")
        .arg(title.isEmpty() ? "-" : title, west.isEmpty() ? "-" : west.join(','), east.isEmpty() ? "-" : east.join(','))
        .arg(exposed ? onScreen : -1)
        .arg(shown.size());
}

// The first visible item of that name under `root`.
QQuickItem* FirstItem(QQuickItem* root, const char* name)
{
    QList<QQuickItem*> found;
    CollectItems(root, name, found);
    return found.isEmpty() ? nullptr : found.first();
}

// The item of that name under `root`, shown or not.
QQuickItem* AnyItem(QQuickItem* root, const char* name)
{
    if (root->objectName() == QLatin1String(name))
        return root;
    for (QQuickItem* child : root->childItems())
        if (QQuickItem* found = AnyItem(child, name))
            return found;
    return nullptr;
}

// The centre of an item on the screen.
QPoint ScreenCentre(QQuickItem* item, QWidget* view)
{
    return (item->mapToScene(QPointF(item->width() / 2, item->height() / 2)) + view->mapToGlobal(QPoint(0, 0)))
        .toPoint();
}

// The soft key the selection case sets, as the picture numbers it.
constexpr int kSelectionSoftKey = 1;

} // namespace

int EditorSelectionDriverMain(int argc, char** argv)
{
    enum eStep { eWaitWindow, eWaitGains, eWaitSelected, eWaitPage, eWaitEdit, eWaitHeader, eDone };
    // Every wait is bounded: a step that does not complete in its time ends
    // the program with 3.
    const qint64 limitMs = 90000;
    eStep step = eWaitWindow;
    qint64 stepStart = QDateTime::currentMSecsSinceEpoch();
    qint64 idleSince = 0;
    std::vector<sSelectionCase> cases;
    size_t current = 0;
    int field = 0;
    UWORD turned = 0;
    // When the turned value reached the selected channel's engine object.
    qint64 arrivedAt = 0;
    std::vector<int> before;
    bool pictureReported = false;
    // Reads of the panels' screen against their fresh drawing while the
    // screen has not caught up yet (the dialog just grown, a slow machine).
    int panelReads = 0;
    return RunEditor(argc, argv, [&](cApplicationLauncher& launcher) {
        auto* timer = new QTimer(&launcher);
        timer->setInterval(20);
        QObject::connect(timer, &QTimer::timeout, [&] {
            const qint64 now = QDateTime::currentMSecsSinceEpoch();
            auto next = [&](eStep s) {
                step = s;
                stepStart = now;
                idleSince = 0;
                arrivedAt = 0;
            };
            // True once the builder has been idle for `ms`.
            auto idleFor = [&](qint64 ms) {
                if (!gSystemBuilder || gSystemBuilder->IsBusy()) {
                    idleSince = 0;
                    return false;
                }
                if (idleSince == 0)
                    idleSince = now;
                return now - idleSince >= ms;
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
            cUIManagerHolder* holder = cUIManagerHolder::Instance();
            cProcessingMenuHandler* processing = app->GetUserInterfaceDialog()->GetProcessingMenuHandler();
            cProcessingForm* form = processing ? processing->GetProcessingForm() : nullptr;
            switch (step) {
            case eWaitWindow: {
                QList<QQuickItem*> sels;
                CollectItems(app->GetQmlView()->rootObject(), "selKey", sels);
                if (sels.size() < 2 || !idleFor(2000))
                    return;
                cChannelManager* channels = holder->GetChannelManager();
                auto add = [&](const QString& what, cChannel* channel) {
                    if (!channel) {
                        Say(QString("no channel for %1").arg(what));
                        return;
                    }
                    sSelectionCase c;
                    c.mWhat = what;
                    c.mChannel = channel;
                    c.mEngine[ePEQGain] = channel->IsFXReturnKind() ? channel->GetFXUnitPEQIntermediateName()
                                                                    : channel->GetPEQIntermediateName();
                    if (!channel->IsFXReturnKind())
                        c.mEngine[eWestTrim] = channel->GetDigitalAttenuatorName().toLatin1();
                    cases.push_back(std::move(c));
                };
                auto addWay = [&](const QString& what, cChannel* channel, const char* way) {
                    add(what, channel);
                    if (!cases.empty() && cases.back().mChannel == channel)
                        cases.back().mWay = way;
                };
                add("input-1", channels->GetChannel(eInputChannelStrip, 0));
                add("input-2", channels->GetChannel(eInputChannelStrip, 1));
                add("input-25", channels->GetChannel(eInputChannelStrip, 24));
                cChannel* mix = nullptr;
                for (cChannel* channel : channels->GetAllMixOutputChannels())
                    if (!mix && channel->IsMixKind() && channel->HasPEQ() && !channel->IsMain() &&
                        channel->IsLeftHandSide() && channel->GetMixNumber() > 0)
                        mix = channel;
                add("mix", mix);
                // The second return, by its left side as the selection names it.
                cChannel* fxReturn = nullptr;
                for (cChannel* channel : channels->GetAllFXReturnChannels())
                    if (!fxReturn && channel->IsLeftHandSide() && channel->GetChannelNumber() >= 2)
                        fxReturn = channel;
                add("fx-return", fxReturn);
                addWay("input-3", channels->GetChannel(eInputChannelStrip, 2), "bank");
                // The left bank's fifth strip, by its header on the row of banks.
                addWay("input-5", channels->GetChannel(eInputChannelStrip, 4), "header");
                cChannel* secondMix = nullptr;
                for (cChannel* channel : channels->GetAllMixOutputChannels())
                    if (channel != mix && !secondMix && channel->IsMixKind() && channel->HasPEQ() &&
                        !channel->IsMain() && channel->IsLeftHandSide() && channel->GetMixNumber() > 0)
                        secondMix = channel;
                addWay("mix-2", secondMix, "softkey");
                // The soft key is set as the soft key page's Apply sets it,
                // early, so that the surface has made its control and links
                // by the time the test touches it.
                if (secondMix) {
                    cChannelBasedSoftSetting sel(eSoftFunctionSel, secondMix->GetChannelStripKey(), eRGBLEDColours(4));
                    holder->GetUISoftControlManager()->SetSoftSwitchSetting(UWORD(kSelectionSoftKey - 1), &sel, nullptr);
                    holder->GetUISoftControlManager()->SetSoftLEDSetting(UWORD(kSelectionSoftKey - 1), &sel, nullptr);
                }
                {
                    cSyscallPollLocker lock;
                    for (sSelectionCase& c : cases)
                        for (int f = 0; f < kFields; ++f) {
                            if (c.mEngine[f].isEmpty())
                                continue;
                            if (!gRegistryRouter->FindObjectByName(c.mEngine[f].constData()))
                                Say(QString("no engine object %1 for %2").arg(QString(c.mEngine[f]), c.mWhat));
                            c.mWatch[f] = std::make_unique<cEngineValueWatch>(
                                QString("Selection Watch %1 %2").arg(c.mWhat, kFieldNames[f]).toLatin1().constData());
                        }
                }
                for (sSelectionCase& c : cases)
                    for (int f = 0; f < kFields; ++f)
                        if (c.mWatch[f])
                            Link(c.mEngine[f].constData(), c.mParameter[f], c.mWatch[f]->GetObjectName());
                next(eWaitGains);
                return;
            }
            case eWaitGains: {
                for (const sSelectionCase& c : cases)
                    for (const auto& watch : c.mWatch)
                        if (watch && watch->mMessages.load() < 1)
                            return;
                if (!idleFor(200))
                    return;
                // A value of its own on every channel's EQ and trim, as the
                // engine sets it, within the fields' ranges (+/-15 dB, and
                // the trim's -24 to +24 dB).
                {
                    cSyscallPollLocker lock;
                    UWORD value = 0x7800;
                    for (sSelectionCase& c : cases)
                        for (const auto& watch : c.mWatch)
                            if (watch) {
                                watch->SendValue(value);
                                value = UWORD(value + 0x0180);
                            }
                }
                QList<QQuickItem*> sels;
                CollectItems(app->GetQmlView()->rootObject(), "selKey", sels);
                std::sort(sels.begin(), sels.end(), [](QQuickItem* a, QQuickItem* b) {
                    return a->mapToScene(QPointF(0, 0)).x() < b->mapToScene(QPointF(0, 0)).x();
                });
                const QPoint view = app->GetQmlView()->mapToGlobal(QPoint(0, 0));
                QQuickItem* sel = sels.at(1);
                const QPointF centre = sel->mapToScene(QPointF(sel->width() / 2, sel->height() / 2)) + view;
                Say(QString("ready cases %1 sel %2 %3").arg(int(cases.size())).arg(int(centre.x())).arg(int(centre.y())));
                current = 1; // input 2, by the test's click on its Sel key
                next(eWaitSelected);
                return;
            }
            case eWaitSelected: {
                const sSelectionCase& c = cases[current];
                if (holder->GetCurrentlySelectedChannel() != c.mChannel || !form || !idleFor(600))
                    return;
                // The panels are checked on the screen: the touch screen's
                // picture, touched by the test, grows to the dialog itself.
                QList<QQuickItem*> large;
                CollectItems(app->GetQmlView()->rootObject(), "touchScreen", large);
                if (large.isEmpty() && pictureReported) {
                    // Made small to reach the bank's strips: grown again as
                    // the user's touch on the picture grows it.
                    if (QQuickItem* image = AnyItem(app->GetQmlView()->rootObject(), "touchScreenImage"))
                        image->setProperty("state", "large");
                    idleSince = 0;
                    return;
                }
                if (large.isEmpty()) {
                    QList<QQuickItem*> frames;
                    CollectItems(app->GetQmlView()->rootObject(), "touchScreenImageFrame", frames);
                    if (frames.isEmpty() || pictureReported)
                        return;
                    const QPointF frame = frames.first()->mapToScene(
                                              QPointF(frames.first()->width() / 2, frames.first()->height() / 2)) +
                                          app->GetQmlView()->mapToGlobal(QPoint(0, 0));
                    Say(QString("picture %1 %2").arg(int(frame.x())).arg(int(frame.y())));
                    pictureReported = true;
                    idleSince = 0;
                    return;
                }
                // The main window's "Sel:" box over the picture, as its text shows it.
                QString title;
                if (QQuickItem* box = FirstItem(app->GetQmlView()->rootObject(), "selBox"))
                    title = box->property("shownText").toString().remove(QRegularExpression("<[^>]*>"));
                const QString report = PanelsReport(app->GetUserInterfaceDialog(), title);
                // A screen that shows fewer displays than their fresh drawing
                // is read again after the program has been quiet once more,
                // up to a bound; one that never catches up is reported as is.
                const QRegularExpressionMatch counts = QRegularExpression("screen=(-?\\d+)/(\\d+)$").match(report);
                if (counts.hasMatch() && counts.captured(1) != counts.captured(2) && ++panelReads < 20) {
                    idleSince = 0;
                    return;
                }
                panelReads = 0;
                Say(QString("panels %1 name=%2|%3").arg(c.mWhat, c.mChannel->GetName(), report));
                form->ShowPEQTab();
                Say(QString("selected %1 as %2 %3")
                        .arg(c.mWhat, c.mChannel->GetChannelTypeName())
                        .arg(c.mChannel->GetChannelNumber() + 1));
                field = c.mWatch[ePEQGain] ? ePEQGain : eWestTrim;
                next(eWaitPage);
                return;
            }
            case eWaitPage: {
                const sSelectionCase& c = cases[current];
                const QByteArray name = PageField(eField(field), c.mChannel);
                cContinuousController* controller = nullptr;
                {
                    cSyscallPollLocker lock;
                    controller = dynamic_cast<cContinuousController*>(gRegistryRouter->FindObjectByName(name.constData()));
                }
                // Once it shows the engine's value it waits less for links
                // still being made; a page that never shows it is reported
                // as it is after the full wait.
                if (!controller ||
                    !idleFor(controller->GetValue() == c.mWatch[field]->mValue.load() ? 300 : 800))
                    return;
                Say(QString("case %1 %2 shows %3 engine %4")
                        .arg(c.mWhat, kFieldNames[field])
                        .arg(controller->GetValue())
                        .arg(c.mWatch[field]->mValue.load()));
                // The field turned: only the selected channel's engine object may take it.
                before.clear();
                for (const sSelectionCase& other : cases)
                    before.push_back(other.mWatch[field] ? other.mWatch[field]->mMessages.load() : 0);
                turned = UWORD(c.mWatch[field]->mValue.load() + 0x00C0);
                controller->PostContinuousControllerValue(turned);
                next(eWaitEdit);
                return;
            }
            case eWaitEdit: {
                // Another channel's engine object, which must not take the
                // value, would take it in the same round of messages as the
                // selected one's: once that has it, 400 ms with the builder
                // idle are enough; a value that does not arrive is reported
                // after a second.
                if (arrivedAt == 0 && cases[current].mWatch[field]->mValue.load() == turned)
                    arrivedAt = now;
                if (arrivedAt != 0 ? now - arrivedAt < 400 || !idleFor(300) : now - stepStart < 1000 || !idleFor(500))
                    return;
                QStringList reached;
                for (size_t i = 0; i < cases.size(); ++i)
                    if (cases[i].mWatch[field] && cases[i].mWatch[field]->mMessages.load() != before[i])
                        reached << QString("%1=%2").arg(cases[i].mWhat).arg(cases[i].mWatch[field]->mValue.load());
                Say(QString("case %1 %2 turned %3 reached %4")
                        .arg(cases[current].mWhat, kFieldNames[field])
                        .arg(turned)
                        .arg(reached.join(',')));
                if (field + 1 < kFields && cases[current].mWatch[field + 1]) {
                    ++field;
                    next(eWaitPage);
                    return;
                }
                // Then the rest, as the touch screen's channel picker selects them.
                ++current;
                if (current >= cases.size()) {
                    Say("done");
                    next(eDone);
                    {
                        cSyscallPollLocker lock;
                        for (sSelectionCase& c : cases)
                            for (auto& watch : c.mWatch)
                                watch.reset();
                    }
                    app->CloseApplication();
                    return;
                }
                if (cases[current].mWay == "bank") {
                    // The strip header's tap on the Bank page, as its QML makes it.
                    auto* bank = form->findChild<cMultiChannelWidget*>();
                    int strip = -1;
                    for (int i = 0; bank && i < bank->GetChannelContainers()->count(); ++i)
                        if (bank->GetChannelContainers()->at(i)->GetChannel() == cases[current].mChannel)
                            strip = i;
                    if (strip < 0) {
                        Say(QString("no Bank strip for %1").arg(cases[current].mWhat));
                        QCoreApplication::exit(3);
                        return;
                    }
                    bank->selectStrip(strip);
                } else if (cases[current].mWay == "header") {
                    // The row of banks is under the large touch screen's
                    // cover: the picture goes small, as a touch on the cover
                    // makes it; the test touches the strip's header.
                    if (QQuickItem* image = AnyItem(app->GetQmlView()->rootObject(), "touchScreenImage"))
                        image->setProperty("state", "small");
                    next(eWaitHeader);
                    return;
                } else if (cases[current].mWay == "softkey") {
                    QQuickItem* list = FirstItem(app->GetQmlView()->rootObject(), "softkeyList");
                    QQuickItem* key = nullptr;
                    auto* content = list ? list->property("contentItem").value<QQuickItem*>() : nullptr;
                    for (QQuickItem* item : content ? content->childItems() : QList<QQuickItem*>())
                        if (item->isVisible() && item->property("buttonName").toInt() == kSelectionSoftKey)
                            key = item;
                    if (!key) {
                        Say("no soft key on the picture");
                        QCoreApplication::exit(3);
                        return;
                    }
                    const QPoint at = ScreenCentre(key, app->GetQmlView());
                    Say(QString("softkey %1 %2").arg(at.x()).arg(at.y()));
                } else {
                    holder->GetUIChannelSelectListener()->SelectChannel(cases[current].mChannel->GetChannelStripKey());
                }
                next(eWaitSelected);
                return;
            }
            case eWaitHeader: {
                // The row of banks, the left bank's strips first, once the
                // cover has gone.
                QQuickItem* root = app->GetQmlView()->rootObject();
                if (FirstItem(root, "blockingLayer") || !idleFor(300))
                    return;
                QQuickItem* row = FirstItem(root, "bankRow");
                QList<QQuickItem*> headers;
                if (row)
                    CollectItems(row, "stripTouchArea", headers);
                std::sort(headers.begin(), headers.end(), [](QQuickItem* a, QQuickItem* b) {
                    return a->mapToScene(QPointF(0, 0)).x() < b->mapToScene(QPointF(0, 0)).x();
                });
                const int strip = cases[current].mChannel->GetChannelNumber();
                if (headers.size() <= strip)
                    return;
                const QPoint at = ScreenCentre(headers.at(strip), app->GetQmlView());
                Say(QString("header %1 %2").arg(at.x()).arg(at.y()));
                next(eWaitSelected);
                return;
            }
            case eDone: return;
            }
        });
        timer->start();
    });
}
