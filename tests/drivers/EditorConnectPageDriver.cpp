// Drives the editor program's connection page against the loopback mix rack
// `vorda_rack_peer` as a user does: opens the "System" tab, touches the
// "Custom" row, types the peer's address, touches "Connect" and, once the
// page says it is connected (and the window has gone back to "Main"), opens
// "System" again and touches "Disconnect". Environment:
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
#include "QZNet/QT/NetworkConnection.h"
#include "QtGUIComponents/qml/QQuickWidgetWithOwnContext.h"

#include "EditorDriverSupport.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QQuickItem>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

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

// A press and release at the item's centre, as the window receives them.
bool Click(QWidget* view, QQuickItem* item)
{
    if (!item || !item->isVisible() || !item->isEnabled())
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
            const QString text = status ? status->property("text").toString() : QString();
            if (text != lastStatus) {
                lastStatus = text;
                lastEvent = now;
                Say("status " + text);
            }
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
                if (Click(view, Find(page, "connectButton"))) {
                    Say("clicked connect");
                    step = 2;
                }
                return;
            }
            case 2:
                // Connected, the window shows "Main" again: the user goes back
                // to "System" to disconnect.
                if (text.startsWith("Connected to ") && !page->isVisible()) {
                    if (QQuickItem* tabs = Find(window, "tabView"))
                        tabs->setProperty("currentIndex", 1);
                    return;
                }
                if (text.startsWith("Connected to ") && Click(view, Find(page, "disconnectButton"))) {
                    Say("clicked disconnect");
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
