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
// Usage: vorda_rack_peer [--address <IPv4 address>] [--surface <IPv4 address>]
//                        [--omit "<object name>"]
//   --address  an address of this machine to serve on, such as 127.0.0.2
//              (any of 127.0.0.0/8 is this machine's on Linux).
//   --surface  a control surface with its mix rack, as a user's pair of
//              units: the surface root (headless: no panel boards, no touch
//              screens) is served on the first address and names the rack
//              by the address given here, where the same process serves its
//              rack on the same port. The surface answers only once it has
//              found its rack and built its strips and managers.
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
#include "KRX/KRXCommon/EventLog/EventLogServer.h"
#include "KRX/KRXCommon/EventLog/EventLoggerController.h"
#include "KRX/KRXCommon/SystemBusy/SystemBuilderVorda.h"
#include "KRX/KRXCommon/SystemBusy/SystemBusyStatusManager.h"
#include "KRX/StageBox/Core/AudioCore/MixRackHost.h"
#include "KRX/StageBox/Core/NolbaBox.h"
#include "KRX/KRXCommon/Surface/ApplicationStageboxInterface.h"
#include "KRX/KRXCommon/Surface/Discovery.h"
#include "KRX/KRXCommon/Surface/USBHotPlugFileManager.h"
#include "KRX/Surface/Core/Identity/SurfaceIdentification.h"
#include "KRX/Surface/Core/Metering/SurfaceMeteringRepeater.h"
#include "KRX/Surface/Core/Root/Surface.h"
#include "KRX/Surface/Core/Root/SurfaceApplicationServices.h"
#include "KRX/Surface/SoftControls/IPCtlrSurfaceManagerHolder.h"
#include "KRX/Surface/SoftControls/SurfaceSoftControlsCreator.h"
#include "QZNet/Core/QZNetMessage.h"
#include "QZNet/Core/NetObject.h"
#include "QZNet/Core/RegistryRouter.h"
#include "QZNet/Core/Syscall.h"
#include "QZNet/QT/NetworkConnection.h"
#include "QZNet/QT/QZNetTCPServer.h"
#include "QZNet/QT/UnitFinder.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QDir>
#include <QSocketNotifier>
#include <QTemporaryDir>

#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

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

// What the surface asks of the program that hosts it, and the local rack's
// discovery reports: as on a surface, the second phase of the surface root is
// built once its rack has answered. Discovery reports on the dispatch
// thread, as the surface root's second phase expects; the surface's answer
// to the world (its state and show file manager) follows on the main thread.
class cPeerSurfaceHost : public cSurfaceApplicationServices, public cApplicationStageboxInterface
{
public:
    explicit cPeerSurfaceHost(std::string rackHostName) : mRackHostName(std::move(rackHostName)) {}

    void Build()
    {
        mFactories.mSoftControls = &mSoftControls;
        mFactories.mIPCtlrHolder = cIPCtlrSurfaceManagerHolder::Factory();
        cSyscallPollLocker lock;
        // The watcher of USB drives that the surface's library reads (none plugged in).
        mUSBHotPlug = std::make_unique<cUSBHotPlugFileManager>();
        mSurface = std::make_unique<cSurface>(this, nullptr, mFactories);
        // A surface echoes its touch screens' event logs; this one has no
        // touch screens, so its echoes serve the peer's own log.
        for (const char* echo : {"Surface Processing Event Log Echo", "Surface Settings Event Log Echo"})
            mEventLogEchoes.push_back(std::make_unique<cEventLogServer>(echo));
        cSurfaceIdentification* identification = mSurface->GetSurfaceIdentification();
        if (!identification)
            return;
        identification->SetBootStatus(eHardwareOK);
        // Where the surface's rack is, as the user set it on the surface:
        // byte 0 is the shut-down flag, the name follows.
        cQZNetMessage message(UWORD(mRackHostName.size() + 2));
        message.SetLength(UWORD(mRackHostName.size() + 2));
        message.SetDataBufferUBYTE(0, 0);
        std::memcpy(message.GetDataBuffer() + 1, mRackHostName.c_str(), mRackHostName.size() + 1);
        message.mMethod = cSurfaceIdentification::eStageBoxHostName;
        identification->SetStageboxHostName(message);
    }
    // Under the poll lock, the discovery first (it reaches the surface).
    void Delete()
    {
        cDiscovery::DeleteInstance();
        cSyscallPollLocker lock;
        mSurface.reset();
        mMeteringRepeater.reset();
        mEventLogEchoes.clear();
        mUSBHotPlug.reset();
    }
    // Called once the surface has built its second phase, on the main thread.
    void SetReady(std::function<void()> ready) { mReady = std::move(ready); }

    void ShutDownRequested(bool) override {}
    void StageboxConnectionCancelRequested() override {}
    cSurfaceRootServices* GetSurfaceRootServices() override { return mSurface.get(); }
    bool GetCurrentUserPermission(eUserPermissions) override { return true; }
    void PermissionBlocked() override {}

    void NewMixerConfiguration(bool skipSceneCheck, bool changed) override
    {
        if (mSurface && mSurface->IsPhaseTwoBuilt())
            mSurface->NewMixerConfiguration(skipSceneCheck, changed);
    }
    void NewInputConfiguration() override
    {
        if (mSurface && mSurface->IsPhaseTwoBuilt())
            mSurface->NewInputConfiguration();
    }
    void StageBoxConnectionTimeout() override { std::fprintf(stderr, "vorda_rack_peer: the surface found no rack\n"); }
    void StageBoxVersionMissmatch() override { std::fprintf(stderr, "vorda_rack_peer: the rack's version\n"); }
    void StageBoxUnitTypeInvalid() override { std::fprintf(stderr, "vorda_rack_peer: the rack's unit type\n"); }
    void StageBoxInitialEnquiryComplete() override
    {
        if (!mSurface)
            return;
        // The surface's meters link to its repeater as it starts, as the
        // editor's do to its own.
        if (!mMeteringRepeater)
            mMeteringRepeater =
                std::make_unique<cSurfaceMeteringRepeater>("Metering Repeater", mSurface->GetStorageManager());
        mSurface->InitialEnquiryComplete();
        QMetaObject::invokeMethod(QCoreApplication::instance(), [this] {
            if (!mSurface || !mSurface->IsPhaseTwoBuilt()) {
                std::fprintf(stderr, "vorda_rack_peer: the surface did not start\n");
                QCoreApplication::exit(2);
                return;
            }
            // The surface root has said it is connected; as the program
            // hosting a surface does then, it makes its show file manager.
            mSurface->CreateShowFileManager();
            if (mReady)
                mReady();
        }, Qt::QueuedConnection);
    }

private:
    std::string mRackHostName;
    cSurfaceSoftControlsCreator mSoftControls;
    sSurfaceFactories mFactories;
    std::unique_ptr<cUSBHotPlugFileManager> mUSBHotPlug;
    std::unique_ptr<cSurface> mSurface;
    std::unique_ptr<cSurfaceMeteringRepeater> mMeteringRepeater;
    std::vector<std::unique_ptr<cEventLogServer>> mEventLogEchoes;
    std::function<void()> mReady;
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
    QHostAddress rackAddress;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--omit") == 0 && i + 1 < argc) {
            omit = argv[++i];
        } else if (std::strcmp(argv[i], "--address") == 0 && i + 1 < argc &&
                   address.setAddress(QString::fromLocal8Bit(argv[i + 1])) &&
                   address.protocol() == QAbstractSocket::IPv4Protocol) {
            ++i;
            unitPorts = true;
        } else if (std::strcmp(argv[i], "--surface") == 0 && i + 1 < argc &&
                   rackAddress.setAddress(QString::fromLocal8Bit(argv[i + 1])) &&
                   rackAddress.protocol() == QAbstractSocket::IPv4Protocol) {
            ++i;
        } else {
            std::fprintf(stderr, "usage: vorda_rack_peer [--address <IPv4 address>] [--surface <IPv4 address>] "
                                 "[--omit \"<object name>\"]\n");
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

    const bool withSurface = !rackAddress.isNull();
    std::unique_ptr<RackPeer::cPeerSurfaceHost> surfaceHost;
    if (withSurface) {
        surfaceHost = std::make_unique<RackPeer::cPeerSurfaceHost>(rackAddress.toString().toStdString());
        surfaceHost->Build();
        cDiscovery::Instance()->Connect("", surfaceHost.get(), true);
    }

    int exitCode = 0;
    {
        // With a surface, its rack is served on its own address and on the
        // surface's port (a port taken there by chance is tried again).
        std::unique_ptr<cQZNetTCPServer> server;
        std::unique_ptr<cQZNetTCPServer> rackServer;
        for (int attempt = 0; attempt < 8; ++attempt) {
            server = std::make_unique<cQZNetTCPServer>(nullptr, unitPorts ? cNetworkConnection::kDefaultTCPPort : 0,
                                                       address);
            if (!withSurface || !server->isListening())
                break;
            rackServer = std::make_unique<cQZNetTCPServer>(nullptr, server->serverPort(), rackAddress);
            if (rackServer->isListening() || unitPorts)
                break;
            rackServer.reset();
            server.reset();
        }
        const QHostAddress rackServed = withSurface ? rackAddress : address;
        if (unitPorts && server && server->isListening())
            rack->CreateFindMe(rackServed);
        auto announce = [&server] {
            std::printf("vorda_rack_peer port %u\n", unsigned(server->serverPort()));
            std::fflush(stdout);
        };
        if (!server || !server->isListening() || (withSurface && (!rackServer || !rackServer->isListening()))) {
            std::fprintf(stderr, "vorda_rack_peer: cannot listen: %s\n",
                         server ? qPrintable((rackServer ? rackServer : server)->errorString()) : "no server");
            exitCode = 2;
        } else if (unitPorts && (!rack->GetFindMe() || !rack->GetFindMe()->IsListening())) {
            std::fprintf(stderr, "vorda_rack_peer: cannot answer discovery on %s port %u\n",
                         qPrintable(rackServed.toString()), unsigned(nUnitDiscovery::kDiscoveryPort));
            exitCode = 2;
        } else {
            // A surface answers once it has found its rack and built the rest.
            if (withSurface)
                surfaceHost->SetReady(announce);
            else
                announce();
            exitCode = application.exec();
            server->close();
            if (rackServer)
                rackServer->close();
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
    // The surface before the rack it reaches.
    if (surfaceHost)
        surfaceHost->Delete();
    surfaceHost.reset();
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
