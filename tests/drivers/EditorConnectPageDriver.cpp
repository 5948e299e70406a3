// Drives the editor program's connection page against the loopback mix rack
// `vorda_rack_peer` as a user does: opens the "System" tab, touches the
// "Custom" row, types the peer's address, touches "Connect" and, once the
// page says it is connected (and the window has gone back to "Main"), opens
// "System" again and touches "Disconnect". Before the disconnect it opens the
// touch screen's MixRack / Config / Network page and reports what it shows of
// the connected unit ("network ip=<a> mask=<m> gateway=<g> name=<n>"), then
// gives it another address and applies it ("applied ip=<a> sent=<b>"); once
// disconnected it reports the page again ("network notice <0|1>").
// Environment:
//   VORDA_PEER_ADDRESS  the address typed ("127.0.0.1" when not set)
//   VORDA_PEER_PORT     the peer's object-network port; when not set the
//                       program keeps its own, the port of a real unit
// It reports on stdout, one "driver: ..." line per event: "clicked connect",
// every status text the page shows, and "clicked disconnect". Every wait is
// bounded: 150 s without a new status ends it with 3.
#include "EditorDrivers.h"
#include "KRX/KRXEditor/Application.h"
#include "KRX/KRXEditor/ApplicationLauncher.h"
#include "KRX/KRXEditor/EditorMain.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UINetworkSettingsManager.h"
#include "KRX/KRXQtGUIComponents/FormHolder.h"
#include "KRX/KRXQtGUIComponents/PopupMessage.h"
#include "KRX/TouchScreen/Forms/Setup/SetupHubTabs.h"
#include "KRX/KRXQtGUIComponents/Tab.h"
#include "KRX/TouchScreen/Core/UserInterfaceDialog.h"
#include "KRX/TouchScreen/Forms/IPKeyboardForm.h"
#include "KRX/TouchScreen/Forms/MixrackSetupForm.h"
#include "KRX/TouchScreen/Forms/Setup/Config/NetworkForm.h"
#include "KRX/TouchScreen/Forms/Setup/Config/NetworkFormParent.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QZNet/QT/NetworkConnection.h"
#include "QtGUIComponents/qml/QQuickWidgetWithOwnContext.h"

#include "EditorDriverSupport.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QHostAddress>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QQuickItem>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <functional>

namespace {

using namespace EditorDriverSupport;

QQuickItem* Find(QQuickItem* from, const QString& name, int nth = 0)
{
    QList<QQuickItem*> pending{from};
    int seen = 0;
    while (!pending.isEmpty()) {
        QQuickItem* item = pending.takeFirst();
        if (item != from && item->objectName() == name && seen++ == nth)
            return item;
        pending += item->childItems();
    }
    return nullptr;
}

bool Clickable(const QQuickItem* item) { return item && item->isVisible() && item->isEnabled(); }

// A press and release at the item's centre, as the window receives them.
bool Click(QWidget* view, QQuickItem* item)
{
    if (!Clickable(item))
        return false;
    const QPointF at = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::MouseButtons(Qt::LeftButton) : Qt::NoButton;
        QMouseEvent event(type, at, at, view->mapToGlobal(at.toPoint()), Qt::LeftButton, held, Qt::NoModifier);
        QCoreApplication::sendEvent(view, &event);
    }
    return true;
}

void Type(QQuickItem* item, const QString& text)
{
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(item, &press);
        QCoreApplication::sendEvent(item, &release);
    }
}

// Hands on each status text the page shows as it is set: a state the page
// passes through within one pass of the event loop ("Disconnecting..." when
// the unit's goodbye is handled at once) falls between two polls of the
// driver's timer.
class cStatusWatch : public QObject
{
    Q_OBJECT
public:
    cStatusWatch(QQuickItem* status, std::function<void()> changed)
        : QObject(status), mChanged(std::move(changed))
    {
        connect(status, SIGNAL(textChanged(QString)), this, SLOT(TextChanged()));
    }

public slots:
    void TextChanged() { mChanged(); }

private:
    std::function<void()> mChanged;
};

// The touch screen's MixRack / Config / Network page once shown, asking on
// the way for the hub and the tab.
cNetworkFormParent* ConnectPageNetworkPage()
{
    cApplication* app = cApplication::Instance();
    cUserInterfaceDialog* dialog = app ? app->GetUserInterfaceDialog() : nullptr;
    if (!dialog)
        return nullptr;
    cFormHolder* main = dialog->GetFormAt(FORM_POSITION_MAIN);
    auto* hub = qobject_cast<cMixrackSetupForm*>(main ? main->GetForm() : nullptr);
    if (!hub) {
        if (dialog->GetCurrentTFTState() != TFT_SWITCH_SETUP_MIXRACK)
            dialog->SetTFTState(TFT_SWITCH_SETUP_MIXRACK);
        return nullptr;
    }
    cSetupHubTabs* tabs = hub->GetTabs();
    cTab* tab = tabs->GetTab("Config", "Network");
    if (tabs->GetActiveTab() != tab) {
        tabs->RequestTab("Config", "Network");
        return nullptr;
    }
    return qobject_cast<cNetworkFormParent*>(static_cast<cFormBase*>(tab->GetUserData()));
}

} // namespace

int EditorConnectPageDriverMain(int argc, char** argv)
{
    const QByteArray portText = qgetenv("VORDA_PEER_PORT");
    const quint16 port = quint16(std::atoi(portText.constData()));
    if (!portText.isEmpty() && port == 0) {
        std::fprintf(stderr, "driver: VORDA_PEER_PORT is not a port\n");
        return 1;
    }
    if (port != 0)
        cNetworkConnection::SetDefaultOutgoingPort(port);
    const QString address = qEnvironmentVariableIsEmpty("VORDA_PEER_ADDRESS")
                                ? QStringLiteral("127.0.0.1")
                                : QString::fromLocal8Bit(qgetenv("VORDA_PEER_ADDRESS"));
    int step = 0;
    int network = 0;
    QString lastStatus;
    qint64 lastEvent = QDateTime::currentMSecsSinceEpoch();
    return RunEditor(argc, argv, [&](cApplicationLauncher& launcher) {
        auto* timer = new QTimer(&launcher);
        timer->setInterval(20);
        QObject::connect(timer, &QTimer::timeout, [&] {
            const qint64 now = QDateTime::currentMSecsSinceEpoch();
            if (now - lastEvent > 150000) {
                Say("no progress for 150 s");
                QCoreApplication::exit(3);
                return;
            }
            cApplication* app = cApplication::Instance();
            if (!app || !app->IsMainQmlLoaded() || !app->GetQmlView() || !app->GetQmlView()->rootObject())
                return;
            QWidget* view = app->GetQmlView();
            QQuickItem* window = app->GetQmlView()->rootObject();
            QQuickItem* page = Find(window, "connectionTab");
            if (!page)
                return;
            QQuickItem* status = Find(page, "statusText");
            const auto sayStatus = [&lastStatus, &lastEvent, status] {
                const QString shown = status ? status->property("text").toString() : QString();
                if (shown != lastStatus) {
                    lastStatus = shown;
                    lastEvent = QDateTime::currentMSecsSinceEpoch();
                    Say("status " + shown);
                }
            };
            if (status && !status->findChild<cStatusWatch*>(QString(), Qt::FindDirectChildrenOnly))
                new cStatusWatch(status, sayStatus);
            sayStatus();
            const QString text = lastStatus;
            switch (step) {
            case 0:
                // The window's "System" tab, where the page is.
                if (QQuickItem* tabs = Find(window, "tabView")) {
                    tabs->setProperty("currentIndex", 1);
                    step = 1;
                }
                return;
            case 1: {
                if (text != "Disconnected" || !page->isVisible())
                    return;
                if (!Click(view, Find(page, "unitRow")))
                    return;
                QQuickItem* field = Find(page, "ipAddressField");
                if (!field || !field->isEnabled())
                    return;
                Type(field, address);
                // Said before the click: the page's next status is said as
                // it is set, within the click.
                if (Clickable(Find(page, "connectButton"))) {
                    Say("clicked connect");
                    Click(view, Find(page, "connectButton"));
                    step = 2;
                }
                return;
            }
            case 2:
                // Connected: the touch screen's network page shows the unit.
                if (text.startsWith("Connected to ") && network < 2) {
                    cNetworkFormParent* hostPage = ConnectPageNetworkPage();
                    cNetworkForm* form = hostPage ? hostPage->GetNetworkForm() : nullptr;
                    if (!form || !form->isVisible())
                        return;
                    const Ui_cNetworkForm* ui = form->GetUi();
                    if (network == 0) {
                        Say(QString("network ip=%1 mask=%2 gateway=%3 name=%4")
                                .arg(ui->mIPAddressEdit->GetLabelText(), ui->mSubnetMaskEdit->GetLabelText(),
                                     ui->mGatewayEdit->GetLabelText(), ui->mUnitNameEdit->GetLabelText()));
                        // Another address, typed on its keyboard and applied.
                        form->IPAdressPressed();
                        form->GetHostAddressKeyboard()->SetAddress(QHostAddress(QStringLiteral("192.168.1.80")));
                        form->HostAddressKeyboardResult(form->GetHostAddressKeyboard(), MESSAGE_RESULT_POSITIVE_ACTION);
                        form->ApplyPressed();
                        hostPage->ActionPopupResult(form->GetApplyChangesPopup(), MESSAGE_RESULT_POSITIVE_ACTION);
                        cUINetworkSettingsManager* manager =
                            cUIManagerHolder::Instance()->GetMixRackNetworkSettingsManager();
                        Say(QString("applied ip=%1 sent=%2")
                                .arg(ui->mIPAddressEdit->GetLabelText(), manager ? manager->GetIPAddress() : "-"));
                        network = 2;
                    }
                    return;
                }
                // The window shows "Main" again: the user goes back to
                // "System" to disconnect.
                if (text.startsWith("Connected to ") && !page->isVisible()) {
                    if (QQuickItem* tabs = Find(window, "tabView"))
                        tabs->setProperty("currentIndex", 1);
                    return;
                }
                if (text.startsWith("Connected to ") && Clickable(Find(page, "disconnectButton"))) {
                    Say("clicked disconnect");
                    Click(view, Find(page, "disconnectButton"));
                    step = 3;
                }
                // A failure is acknowledged and ends the run.
                if (text.startsWith("Failed to connect to ")) {
                    Click(view, Find(Find(page, "failedOverlay"), "okButton"));
                    QCoreApplication::exit(4);
                }
                return;
            case 3:
                if (text == "Disconnected") {
                    // The page has lost the unit's objects: the notice again.
                    cNetworkFormParent* hostPage = ConnectPageNetworkPage();
                    if (!hostPage || hostPage->GetNetworkForm())
                        return;
                    cUnavailableNetworkForm* notice = hostPage->GetUnavailableNetworkForm();
                    Say(QString("network notice %1").arg(notice && notice->isVisible() ? 1 : 0));
                    step = 4;
                    QTimer::singleShot(0, [] { QCoreApplication::quit(); });
                }
                return;
            default:
                return;
            }
        });
        timer->start();
    });
}

#include "EditorConnectPageDriver.moc"
