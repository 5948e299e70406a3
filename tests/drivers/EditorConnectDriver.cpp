// Drives the editor program's remote connection against the loopback mix
// rack `vorda_rack_peer`, as a user who types the peer's address on the
// connection page. Environment:
//   VORDA_PEER_PORT         the peer's object-network port (required)
//   VORDA_PEER_ADDRESS      the peer's address ("127.0.0.1" when not set): a
//                           fault proxy's, say
//   VORDA_CONNECT_COMMANDS  "1": reads commands from stdin, one a line:
//                           "cross" sends a trim gain across both ways again,
//                           one more than the last ("crossed to peer 3001",
//                           "crossed to editor 2801"), "reconnect" connects
//                           again once the connection has ended (and crosses
//                           one more again);
//                           the end of stdin ends the driver, a lost
//                           connection does not
//   VORDA_CONNECT_MASTER    "push" sends the editor's settings; else they are pulled
//   VORDA_CONNECT_RECONFIGURE  "yes" or "no": the local rack model is made to
//                           differ from the peer's first, and the question is
//                           answered so
//   VORDA_CONNECT_HOLD      "1": stays connected until the connection ends
//   VORDA_CONNECT_SURFACE   "1": the address is a surface's with its rack: once
//                           linking starts, reports which of the surface's
//                           areas are queued ("surface areas <names>"), and
//                           once connected a level of "LED Brightness" crosses
//                           both ways after the trim ("surface crossed ...")
//   VORDA_CONNECT_ROUNDTRIPS "1": once connected, reports how long the
//                           linking took ("linking ms=<t> links=<n>") and as
//                           many trim round trips to the peer ("roundtrips ms=<t> count=<n>")
//   VORDA_CONNECT_LINK_CHECK_MS  the period of the linking's progress check
//                           (the program's 200 ms otherwise): linking hangs
//                           after the same number of checks without a new
//                           link, so sooner
//   VORDA_CONNECT_KEEPALIVE_AGE_MS  the period in which the editor's keep-alive
//                           time to live runs down by one (the program's
//                           1000 ms otherwise): a silent peer is then warned
//                           of and lost after the same number of steps, so
//                           sooner; the peer still sends its keep-alives each
//                           second, so a period of 500 ms or more never warns
//                           of a live one
// It reports on stdout, one "driver: ..." line per event: every state
// entered, failure reasons, scene and link progress, low keep-alive, and once
// connected the values of a channel trim and of "PLL Locked Source" on both
// sides, the address each connected unit's network page object reads ("network
// rack=<a> surface=<b>", "-" for none), and whether a 0x3000 trim gain
// crossed each way. Every wait is
// bounded: 150 s without a new event ends it with 3.
#include "EditorDrivers.h"
#include "KRX/KRXEditor/Application.h"
#include "KRX/KRXEditor/ApplicationLauncher.h"
#include "KRX/KRXEditor/EditorMain.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UINetworkSettingsManager.h"
#include "KRX/KRXEditor/RemoteConnection/RemoteConnectionManager.h"
#include "QZNet/Core/NetObject.h"
#include "QZNet/Core/ParameterLinkingCommand.h"
#include "QZNet/Core/QZNetMessage.h"
#include "QZNet/Core/Syscall.h"
#include "QZNet/QT/LostComms.h"
#include "QZNet/QT/NetworkConnection.h"

#include "QZNet/Core/SystemBuilder.h"

#include "EditorDriverSupport.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QSettings>
#include <QSocketNotifier>
#include <QState>
#include <QStateMachine>
#include <QTimer>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <mutex>

#include <unistd.h>

namespace {

using namespace EditorDriverSupport;

constexpr const char* kTrim = "Digital Attenuator Input Channel 01";
constexpr const char* kPLL = "PLL Locked Source";
constexpr UWORD kCrossingGain = 0x3000;
constexpr UWORD kBackGain = 0x2800;
constexpr UWORD kEditorGain = 0x1234;
constexpr const char* kBrightness = "LED Brightness";
constexpr UWORD kSurfaceOut = 0x0155;
constexpr UWORD kSurfaceBack = 0x00AA;
// One object of each area a surface adds to the links, in the order they are made.
constexpr const char* kSurfaceAreas[] = {
    "Surface Lumo8 Manager 16",        "Channel Left Bank Switcher",    "Bank Switcher Manager",
    "Surface Soft Controls",           "Surface Corvex NetObject",      "Surface Corvex Status Manager",
    "Soft Rotaries Control Manager",   "Surface Strip, MIDI 32",        "Custom Metering Manager Name",
    "LED Brightness",                  "South Settings Config Manager", "Library File Manager",
    "Surface Processing Event Log Echo"};

// Watches a parameter on each side: 0x1000 the peer's trim gain, 0x1001 the
// editor's, 0x1002 and 0x1003 "PLL Locked Source" on the peer and here, 0x1004
// and 0x1005 the first level of a surface's "LED Brightness" there and here.
// The trim and brightness links go both ways, so a value this object informs
// reaches them.
class cConnectDriverProbe : public cNetObject
{
public:
    cConnectDriverProbe() : cNetObject("Connect Driver Probe", 6, false, false) {}
    ~cConnectDriverProbe() override { Unregister(); }

    void EntrypointMessage(cQZNetMessage& message) override
    {
        const int index = int(message.mMethod) - 0x1000;
        if (index < 0 || index > 5 || message.GetLength() < 1) {
            cNetObject::EntrypointMessage(message);
            return;
        }
        const int value = message.GetLength() >= 2 ? message.GetDataBufferUWORD(0) : message.GetDataBufferUBYTE(0);
        mValues[index].store(value);
        // A round trip ends when the peer's trim change comes back to the
        // editor's trim; the next starts at once, on this (the dispatch) thread.
        if (index == 1 && mRoundTripsLeft.load() > 0 && value == mRoundTripValue.load()) {
            if (mRoundTripsLeft.fetch_sub(1) == 1) {
                mRoundTripNs.store(mRoundTripClock.nsecsElapsed());
                return;
            }
            StartRoundTrip();
        }
    }
    // `count` trim changes sent to the peer, each awaited back here before the next.
    void RunRoundTrips(int count)
    {
        mRoundTripNs.store(-1);
        mRoundTripsLeft.store(count);
        mRoundTripClock.start();
        StartRoundTrip();
    }
    qint64 RoundTripNs() const { return mRoundTripNs.load(); }
    int Value(int index) const { return mValues[index].load(); }
    void Send(UWORD method, UWORD value)
    {
        cQZNetMessage message(2);
        message.mMethod = method;
        message.mSource = mHandle;
        message.GetDataBuffer()[0] = UBYTE(value >> 8);
        message.GetDataBuffer()[1] = UBYTE(value);
        cSyscallPollLocker lock;
        InformOtherObjects(message);
    }
    // `rackHost` and `surfaceHost` as the connection found them; no surface
    // links without a surface.
    void Link(const std::string& rackHost, const std::string& surfaceHost)
    {
        cSyscallPollLocker lock;
        CreateAssignmentsUtility((rackHost + "/" + kTrim).c_str(), 0x1000, GetObjectName(), 0x1000, true, 0, 1);
        CreateAssignmentsUtility(kTrim, 0x1000, GetObjectName(), 0x1001, true, 0, 1);
        CreateAssignmentsUtility((rackHost + "/" + kPLL).c_str(), 0x1000, GetObjectName(), 0x1002, false, 0, 1);
        CreateAssignmentsUtility(kPLL, 0x1000, GetObjectName(), 0x1003, false, 0, 1);
        if (surfaceHost.empty())
            return;
        CreateAssignmentsUtility((surfaceHost + "/" + kBrightness).c_str(), 0x1000, GetObjectName(), 0x1004, true, 0,
                                 1);
        CreateAssignmentsUtility(kBrightness, 0x1000, GetObjectName(), 0x1005, true, 0, 1);
    }
    // Only the editor's own trim and clock status, both ways.
    void LinkLocal()
    {
        cSyscallPollLocker lock;
        CreateAssignmentsUtility(kTrim, 0x1000, GetObjectName(), 0x1001, true, 0, 0);
        CreateAssignmentsUtility(kPLL, 0x1000, GetObjectName(), 0x1003, true, 0, 0);
    }

private:
    void StartRoundTrip()
    {
        const UWORD value = mRoundTripsLeft.load() % 2 ? kCrossingGain : kBackGain;
        mRoundTripValue.store(value);
        Send(0x1000, value);
    }

    std::atomic<int> mValues[6] = {{-1}, {-1}, {-1}, {-1}, {-1}, {-1}};
    std::atomic<int> mRoundTripsLeft{0};
    std::atomic<int> mRoundTripValue{-1};
    std::atomic<qint64> mRoundTripNs{-1};
    QElapsedTimer mRoundTripClock;
};

} // namespace

int EditorConnectDriverMain(int argc, char** argv)
{
    const quint16 port = quint16(std::atoi(qgetenv("VORDA_PEER_PORT").constData()));
    if (port == 0) {
        std::fprintf(stderr, "driver: VORDA_PEER_PORT not set\n");
        return 1;
    }
    const bool push = qgetenv("VORDA_CONNECT_MASTER") == "push";
    const QByteArray reconfigure = qgetenv("VORDA_CONNECT_RECONFIGURE");
    const bool hold = qgetenv("VORDA_CONNECT_HOLD") == "1";
    const bool roundTrips = qgetenv("VORDA_CONNECT_ROUNDTRIPS") == "1";
    const bool surface = qgetenv("VORDA_CONNECT_SURFACE") == "1";
    const int linkCheckMs = qEnvironmentVariableIntValue("VORDA_CONNECT_LINK_CHECK_MS");
    const int keepAliveAgeMs = qEnvironmentVariableIntValue("VORDA_CONNECT_KEEPALIVE_AGE_MS");
    const bool commands = qgetenv("VORDA_CONNECT_COMMANDS") == "1";
    const QString peerAddress = qEnvironmentVariableIsEmpty("VORDA_PEER_ADDRESS")
                                    ? QStringLiteral("127.0.0.1")
                                    : QString::fromLocal8Bit(qgetenv("VORDA_PEER_ADDRESS"));
    bool unconnected = false;
    QByteArray input;
    // Gains crossed again on command, each one more than the last.
    int crossings = 0;
    QElapsedTimer linking;
    qint64 linkingNs = 0;
    int linksRequested = 0;
    cNetworkConnection::SetDefaultOutgoingPort(port);

    qint64 lastEvent = QDateTime::currentMSecsSinceEpoch();
    auto event = [&lastEvent](const QString& text) {
        lastEvent = QDateTime::currentMSecsSinceEpoch();
        Say(text);
    };
    bool started = false;
    // 0 connecting, 1 linked: checking values, 2 crossing out, 3 crossing back, 4 done, 5 round
    // trips; with a surface after 3: 8 its levels, 6 crossing out, 7 crossing back.
    int phase = 0;
    int guiTicks = 0;
    bool followed = false;
    int lastScenes = -1;
    std::unique_ptr<cConnectDriverProbe> probe;
    std::unique_ptr<cConnectDriverProbe> preset;
    int presetTicks = 0;
    // The driver's own poll: every 20 ms while it has work, once a second
    // while it holds a connection at rest, so that what the editor costs at
    // rest is the editor's.
    QTimer* poll = nullptr;
    return RunEditor(argc, argv, [&](cApplicationLauncher& launcher) {
        if (!reconfigure.isEmpty()) {
            // A model other than the peer's, before the first pass reads it.
            QSettings().setValue("Setup/MixRackID", 1);
        }
        // The manager is made with the first pass: followed from then on.
        auto follow = [&](cRemoteConnectionManager* manager) {
        for (QState* state : manager->GetStateMachine()->findChildren<QState*>())
            QObject::connect(state, &QState::entered, [state, &event] { event("state " + state->objectName()); });
        QObject::connect(manager, &cRemoteConnectionManager::ConnectionFailureReasonChanged,
                         [&event](QString reason) { event("reason " + reason); });
        QObject::connect(manager, &cRemoteConnectionManager::StageBoxLowTTLWarning,
                         [&event](bool low) { event(QString("lowttl %1").arg(low ? 1 : 0)); });
        QObject::connect(manager, &cRemoteConnectionManager::NumberOfScenesRemaingToSyncSignal,
                         [&event, &lastScenes](int n) {
                             // The first count, each hundred passed, and the end.
                             if (lastScenes < 0 || n / 100 != lastScenes / 100 || n == 0)
                                 event(QString("scenes %1").arg(n));
                             lastScenes = n;
                         });
        QObject::connect(manager, &cRemoteConnectionManager::ParameterLinksMade,
                         [&lastEvent, &linksRequested](int, int requested) {
                             lastEvent = QDateTime::currentMSecsSinceEpoch();
                             linksRequested = requested;
                         });
        for (QState* state : manager->GetStateMachine()->findChildren<QState*>()) {
            if (state->objectName() == "CreatingVirtualToRemoteParameterLinks")
                QObject::connect(state, &QState::entered, [&linking, &event, manager, surface] {
                    linking.start();
                    if (!surface || !gSystemBuilder)
                        return;
                    // After the manager's own entry: its link commands are queued.
                    const std::string prefix = manager->GetSurfaceHostName() + "/";
                    QStringList areas;
                    const std::vector<sParameterLinkingCommand> queued = gSystemBuilder->GetQueuedCommands();
                    for (const char* area : kSurfaceAreas) {
                        const std::string path = prefix + area;
                        for (const sParameterLinkingCommand& command : queued)
                            if (path == command.mSourcePath || path == command.mDestinationPath) {
                                areas << area;
                                break;
                            }
                    }
                    event(QString("hosts surface=%1 rack=%2")
                              .arg(QString::fromStdString(manager->GetSurfaceHostName()),
                                   QString::fromStdString(manager->GetStageBoxHostName())));
                    event("surface areas " + areas.join(", "));
                });
            if (state->objectName() == "Connected")
                QObject::connect(state, &QState::entered,
                                 [&linking, &linkingNs] { linkingNs = linking.isValid() ? linking.nsecsElapsed() : 0; });
        }
        QObject::connect(manager, &cRemoteConnectionManager::RequestingPermissionToReconfigureSignal,
                         [manager, &reconfigure, &event] {
                             event("asked " + QString::fromLatin1(reconfigure));
                             if (reconfigure == "yes")
                                 QTimer::singleShot(0, manager, [manager] { emit manager->PermissionGranted(); });
                             else
                                 QTimer::singleShot(0, manager, [manager] { emit manager->PermissionRefused(); });
                         });
        QObject::connect(manager, &cRemoteConnectionManager::UnconnectedStateEnteredSignal, [&] {
            if (!started)
                return;
            event(QString("unconnected rack=%1").arg(QSettings().value("Setup/MixRackID", 3).toInt()));
            unconnected = true;
            if (poll)
                poll->setInterval(20);
            if (commands) {
                // The probe is replaced on the next connection.
                phase = 0;
                return;
            }
            if (!hold || phase > 0)
                QTimer::singleShot(0, [] { QCoreApplication::quit(); });
        });
        QObject::connect(manager, &cRemoteConnectionManager::ConnectedStateEnteredSignal, [&, manager] {
            unconnected = false;
            event(QString("connected rack=%1").arg(QSettings().value("Setup/MixRackID", 3).toInt()));
            // A connection made again replaces the last one's probe: its name must be free first.
            probe.reset();
            probe = std::make_unique<cConnectDriverProbe>();
            probe->Link(manager->GetStageBoxHostName(), surface ? manager->GetSurfaceHostName() : std::string());
            phase = 1;
            if (poll)
                poll->setInterval(20);
        });

        };
        // The connection's work is done: it ends here unless held.
        auto Done = [&phase, &poll, hold] {
            phase = 4;
            if (hold && poll)
                poll->setInterval(1000);
            if (!hold)
                QTimer::singleShot(0, [] { QCoreApplication::quit(); });
        };
        // Once the probe's `index` holds `value`, reports `text` and sends the next value on.
        auto Cross = [&](int index, UWORD value, const QString& text, UWORD method, UWORD next, int nextPhase) {
            if (probe->Value(index) != value)
                return;
            event(text);
            probe->Send(method, next);
            phase = nextPhase;
        };
        if (commands) {
            auto* notifier = new QSocketNotifier(STDIN_FILENO, QSocketNotifier::Read, &launcher);
            QObject::connect(notifier, &QSocketNotifier::activated, [&, notifier] {
                char buffer[256];
                const ssize_t n = ::read(STDIN_FILENO, buffer, sizeof(buffer));
                if (n <= 0) {
                    notifier->setEnabled(false);
                    QTimer::singleShot(0, [] { QCoreApplication::quit(); });
                    return;
                }
                input.append(buffer, int(n));
                while (input.contains('\n')) {
                    const QByteArray command = input.left(input.indexOf('\n')).trimmed();
                    input.remove(0, input.indexOf('\n') + 1);
                    cRemoteConnectionManager* manager = launcher.GetRemoteConnectionManager();
                    if (command == "cross" && probe && phase == 4) {
                        // Other values each time: the last ones are already on both sides.
                        ++crossings;
                        event("crossing again");
                        phase = 1;
                        if (poll)
                            poll->setInterval(20);
                    } else if (command == "reconnect" && unconnected && manager) {
                        unconnected = false;
                        ++crossings;
                        event("connecting again");
                        manager->ConnectToUnit("Peer", peerAddress.toStdString(), push,
                                               cRemoteConnectionManager::Unknown);
                    } else if (command == "ttl") {
                        // The keep-alive supervision of every connection in the table, for a
                        // test that waited for a warning in vain.
                        cNetworkConnection* network = cNetworkConnection::Existing();
                        cLostCommsReceiverController* receiver = network ? network->GetLostCommsReceiver() : nullptr;
                        QStringList supervised;
                        for (UWORD id = 1; network && id <= nLostComms::kMaxConnections; ++id) {
                            const std::string host = network->GetHostNameFromConnectionID(id);
                            const int ttl = receiver ? receiver->GetTimeToLive(id) : -1;
                            if (!host.empty() || ttl > 0)
                                supervised << QString("%1:%2:%3").arg(id).arg(QString::fromStdString(host)).arg(ttl);
                        }
                        event(QString("ttl receiver=%1 %2").arg(receiver ? 1 : 0).arg(supervised.join(' ')));
                    } else {
                        event("command ignored " + QString::fromLatin1(command));
                    }
                }
            });
        }
        auto* timer = new QTimer(&launcher);
        timer->setInterval(20);
        poll = timer;
        QObject::connect(timer, &QTimer::timeout, [&, follow, Done, Cross] {
            ++guiTicks;
            cRemoteConnectionManager* manager = launcher.GetRemoteConnectionManager();
            if (!manager)
                return;
            if (!followed) {
                followed = true;
                follow(manager);
            }
            const qint64 now = QDateTime::currentMSecsSinceEpoch();
            if (now - lastEvent > 150000) {
                Say("no progress for 150 s");
                // What the system builder is held on, if anything: the first link command waiting.
                if (gSystemBuilder) {
                    const std::vector<sParameterLinkingCommand> queued = gSystemBuilder->GetQueuedCommands();
                    Say(QString("builder busy=%1 queued=%2 head %3 -> %4")
                            .arg(int(gSystemBuilder->IsBusy()))
                            .arg(queued.size())
                            .arg(queued.empty() ? QString("-") : QString(queued.front().mSourcePath),
                                 queued.empty() ? QString("-") : QString(queued.front().mDestinationPath)));
                }
                QCoreApplication::exit(3);
                return;
            }
            cApplication* app = cApplication::Instance();
            if (!started) {
                if (!app || !app->IsMainQmlLoaded())
                    return;
                if (!preset) {
                    // The editor's own trim and clock status differ from the
                    // peer's, so the values after linking show which side won.
                    preset = std::make_unique<cConnectDriverProbe>();
                    preset->LinkLocal();
                    presetTicks = guiTicks;
                    return;
                }
                if (guiTicks == presetTicks + 10) {
                    preset->Send(0x1001, kEditorGain);
                    preset->Send(0x1003, 0);
                }
                if (guiTicks < presetTicks + 20)
                    return;
                preset.reset();
                if (linkCheckMs > 0)
                    manager->SetProgressPeriods(linkCheckMs, cRemoteConnectionManager::kSceneProgressPeriodMs);
                if (cNetworkConnection* network = keepAliveAgeMs > 0 ? cNetworkConnection::Existing() : nullptr) {
                    // No connection is made yet: the supervision starts again
                    // with the period asked for, and sends as often.
                    network->UninitialiseLostComms();
                    network->InitialiseLostComms(keepAliveAgeMs, keepAliveAgeMs);
                }
                started = true;
                event(QString("connecting %1 gui=%2").arg(push ? "push" : "pull").arg(guiTicks));
                manager->ConnectToUnit("Peer", peerAddress.toStdString(), push, cRemoteConnectionManager::Unknown);
                return;
            }
            if (manager->GetConnectionPhase() == 1 && guiTicks % 50 == 0)
                Say(QString("gui alive %1").arg(guiTicks));
            if (!probe)
                return;
            switch (phase) {
            case 1:
                if (probe->Value(0) < 0 || probe->Value(1) < 0 || probe->Value(2) < 0 || probe->Value(3) < 0)
                    return;
                {
                    // The network pages' objects of the units connected.
                    cUIManagerHolder* holder = cUIManagerHolder::Instance();
                    auto address = [](cUINetworkSettingsManager* manager) {
                        return manager ? manager->GetIPAddress() : QString("-");
                    };
                    event(QString("network rack=%1 surface=%2")
                              .arg(address(holder->GetMixRackNetworkSettingsManager()),
                                   address(holder->GetSurfaceNetworkSettingsManager())));
                }
                event(QString("values peer=%1 editor=%2 pllpeer=%3 plleditor=%4")
                          .arg(probe->Value(0), 4, 16, QChar('0'))
                          .arg(probe->Value(1), 4, 16, QChar('0'))
                          .arg(probe->Value(2))
                          .arg(probe->Value(3)));
                probe->Send(0x1001, UWORD(kCrossingGain + crossings));
                phase = 2;
                return;
            case 2:
                Cross(0, UWORD(kCrossingGain + crossings), QString("crossed to peer %1").arg(kCrossingGain + crossings, 0, 16),
                      0x1000, UWORD(kBackGain + crossings), 3);
                return;
            case 3:
                if (probe->Value(1) != kBackGain + crossings)
                    return;
                event(QString("crossed to editor %1").arg(kBackGain + crossings, 0, 16));
                if (surface) {
                    phase = 8;
                    return;
                }
                if (roundTrips) {
                    event(QString("linking ms=%1 links=%2").arg(double(linkingNs) / 1e6, 0, 'f', 1).arg(linksRequested));
                    probe->RunRoundTrips(std::max(1, linksRequested));
                    phase = 5;
                    return;
                }
                Done();
                return;
            case 5:
                if (probe->RoundTripNs() < 0)
                    return;
                event(QString("roundtrips ms=%1 count=%2")
                          .arg(double(probe->RoundTripNs()) / 1e6, 0, 'f', 1)
                          .arg(std::max(1, linksRequested)));
                Done();
                return;
            case 8:
                // The surface's levels, as their links brought them.
                if (probe->Value(4) < 0 || probe->Value(5) < 0)
                    return;
                event(QString("surface levels peer=%1 editor=%2").arg(probe->Value(4)).arg(probe->Value(5)));
                probe->Send(0x1005, kSurfaceOut);
                phase = 6;
                return;
            case 6:
                Cross(4, kSurfaceOut, "surface crossed to peer 0155", 0x1004, kSurfaceBack, 7);
                return;
            case 7:
                if (probe->Value(5) != kSurfaceBack)
                    return;
                event("surface crossed to editor 00aa");
                Done();
                return;
            default:
                return;
            }
        });
        timer->start();
    });
}
