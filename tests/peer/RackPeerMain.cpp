// vorda_rack_peer: a mix rack on the loopback interface for the editor's
// connection tests. It runs the rack's whole software headless (object
// network, common services, a full mix-rack root with its engine, effects and
// scenes) with a HOME and settings folder of its own and never serves MIDI
// over TCP. It serves the object network on an ephemeral 127.0.0.1 port, or,
// given an address, where a real unit does: the object network on its TCP
// port 51321 and discovery ("KRX Find", answered with the unit name) on UDP
// port 51320, both on that address only, so that the editor program as a
// user starts it connects to the address typed on its Online page.
//
// Usage: vorda_rack_peer [--address <IPv4 address>] [--omit "<object name>"]
//   --address  an address of this machine to serve on, such as 127.0.0.2
//              (any of 127.0.0.0/8 is this machine's on Linux).
//   --omit     the named object is taken off the network once the rack is
//              built, so links to it are never made.
//
// Once listening it prints exactly one line on stdout:
//   vorda_rack_peer port <port>
// and runs until SIGTERM, SIGINT or the end of its stdin, then shuts down in
// order and exits with 0. It exits with 2 when it cannot listen (the address
// is not this machine's, or its ports are taken), 1 on bad arguments.
#include "Common/Qt/UnixSignalManager.h"
#include "KRX/KRXCommon/Application/ApplicationBase.h"
#include "KRX/KRXCommon/EventLog/EventLoggerController.h"
#include "KRX/KRXCommon/SystemBusy/SystemBuilderVorda.h"
#include "KRX/KRXCommon/SystemBusy/SystemBusyStatusManager.h"
#include "KRX/StageBox/Core/AudioCore/MixRackHost.h"
#include "KRX/StageBox/Core/NolbaBox.h"
#include "QZNet/Core/NetObject.h"
#include "QZNet/Core/RegistryRouter.h"
#include "QZNet/Core/Syscall.h"
#include "QZNet/QT/NetworkConnection.h"
#include "QZNet/QT/QZNetTCPServer.h"
#include "QZNet/QT/UnitFinder.h"

#include <QCoreApplication>
#include <QDir>
#include <QSocketNotifier>
#include <QTemporaryDir>

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include <unistd.h>

namespace RackPeer {

// The rack without MIDI over TCP: the port is the editor's, on the same machine.
class cPeerRackHost : public cMixRackHost
{
public:
    bool StartsMIDIServer() const override { return false; }
};

// The process's application: the tick and dispatch threads and the event log server.
class cPeerApplication : public cApplicationBase
{
public:
    void TickEvent() override {}
};

// A home of the peer's own, so its settings, scenes and storage image never
// touch the editor's; made before Qt reads any of them.
std::unique_ptr<QTemporaryDir> MakeOwnHome()
{
    auto home = std::make_unique<QTemporaryDir>(QDir::tempPath() + "/vorda_rack_peer-XXXXXX");
    if (!home->isValid())
        return nullptr;
    const QByteArray path = home->path().toLocal8Bit();
    qputenv("HOME", path);
    qputenv("XDG_CONFIG_HOME", path + "/.config");
    qputenv("XDG_DATA_HOME", path + "/.local/share");
    qputenv("XDG_CACHE_HOME", path + "/.cache");
    return home;
}

} // namespace RackPeer

int main(int argc, char** argv)
{
    std::string omit;
    QHostAddress address(QHostAddress::LocalHost);
    bool unitPorts = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--omit") == 0 && i + 1 < argc) {
            omit = argv[++i];
        } else if (std::strcmp(argv[i], "--address") == 0 && i + 1 < argc &&
                   address.setAddress(QString::fromLocal8Bit(argv[i + 1])) &&
                   address.protocol() == QAbstractSocket::IPv4Protocol) {
            ++i;
            unitPorts = true;
        } else {
            std::fprintf(stderr, "usage: vorda_rack_peer [--address <IPv4 address>] [--omit \"<object name>\"]\n");
            return 1;
        }
    }
    std::unique_ptr<QTemporaryDir> home = RackPeer::MakeOwnHome();
    if (!home) {
        std::fprintf(stderr, "vorda_rack_peer: no home folder\n");
        return 2;
    }

    QCoreApplication application(argc, argv);
    QCoreApplication::setOrganizationName("Tavro & Vesko");
    QCoreApplication::setApplicationName("Vorda Pellanor Rack Peer");
    qRegisterMetaType<UBYTE>("UBYTE");
    qRegisterMetaType<UWORD>("UWORD");
    qRegisterMetaType<std::string>("std::string");
    RegisterNetworkMetaTypes();
    // The application object's relay turns them into a quit of the event loop.
    cUnixSignalManager::SetUpUnixHandler();
    // The rack's events and traces, as on the unit.
    std::unique_ptr<cEventLoggerController> eventLogger(cEventLoggerController::InitEventLogger());

    // The end of stdin (the test that started us has gone) ends the peer too.
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, [&input] {
        char buffer[256];
        if (::read(STDIN_FILENO, buffer, sizeof(buffer)) <= 0) {
            input.setEnabled(false);
            QCoreApplication::quit();
        }
    });

    cNetworkConnection::RegisterAsNetworkInitialiser();
    cNetworkConnection::AllowInstanceOf(true);
    InitialiseSyscall(cConnectionTerminatedBehaviourDelegate::eSearchAgain, false);
    auto busyManager = std::make_unique<cSystemBusyStatusManager>();
    SetSystemBuilder(new cSystemBuilderVorda(eSystemBusyDeviceNone, nullptr));
    if (cNetworkConnection* network = cNetworkConnection::Instance())
        network->InitialiseLostComms();

    RackPeer::cPeerRackHost host;
    auto peerApplication = std::make_unique<RackPeer::cPeerApplication>();
    auto rack = std::make_unique<cNolbaBox>(&host);
    peerApplication->CreateEventLogServer();
    if (!omit.empty()) {
        cSyscallPollLocker lock;
        cNetObject* object = gRegistryRouter ? gRegistryRouter->FindObjectByName(omit.c_str()) : nullptr;
        if (object)
            object->Unregister();
        else
            std::fprintf(stderr, "vorda_rack_peer: no object \"%s\" to omit\n", omit.c_str());
    }
    peerApplication->CreateSyscallThread();
    peerApplication->CreateActionTickDriver();
    peerApplication->StartSyscall();
    peerApplication->StartActionTicks();
    SyscallSetStartTicks(true);

    int exitCode = 0;
    {
        cQZNetTCPServer server(nullptr, unitPorts ? cNetworkConnection::kDefaultTCPPort : 0, address);
        if (unitPorts)
            rack->CreateFindMe(address);
        if (!server.isListening()) {
            std::fprintf(stderr, "vorda_rack_peer: cannot listen: %s\n", qPrintable(server.errorString()));
            exitCode = 2;
        } else if (unitPorts && (!rack->GetFindMe() || !rack->GetFindMe()->IsListening())) {
            std::fprintf(stderr, "vorda_rack_peer: cannot answer discovery on %s port %u\n",
                         qPrintable(address.toString()), unsigned(nUnitDiscovery::kDiscoveryPort));
            exitCode = 2;
        } else {
            std::printf("vorda_rack_peer port %u\n", unsigned(server.serverPort()));
            std::fflush(stdout);
            exitCode = application.exec();
            server.close();
        }
    }

    SyscallSetStartTicks(false);
    peerApplication->QuitSyscallAndWait();
    if (cNetworkConnection* network = cNetworkConnection::Existing())
        network->UninitialiseLostComms();
    cNetworkConnection::DeleteInstance();
    cNetworkConnection::AllowInstanceOf(false);
    peerApplication->DeleteActionTickDriver();
    peerApplication->DeleteEventLogServer();
    {
        cSyscallPollLocker lock;
        rack.reset();
    }
    peerApplication->DeleteSyscallThread();
    peerApplication.reset();
    busyManager.reset();
    UninitialiseSyscall();
    eventLogger.reset();
    return exitCode;
}
