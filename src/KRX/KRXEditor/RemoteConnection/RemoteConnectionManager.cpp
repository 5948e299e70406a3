/*
 * Takes the editor from no connection to a fully linked unit with a Qt state machine. Entering a
 * state runs one step, and the signal that ends the step moves the machine on: find the unit,
 * compare option cards and models, check the password, synchronise busy state, scenes and
 * configurations, then make the parameter links. A failure, a cancel or a lost unit leads to
 * Cleanup, which waits for the system builder, deletes the attempt's objects and closes the
 * connections. The host names, the connection type and the attempt number are shared by the steps,
 * so they are set before the start signal goes out.
 */
#include "KRX/KRXEditor/RemoteConnection/RemoteConnectionManager.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/Surface/StageBoxDiscoveryObjectBase.h"
#include "KRX/KRXCommon/SystemBusy/SystemBuilderVorda.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/SurfaceDiscoveryObjectBase.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "KRX/KRXEditor/RemoteConnection/InputConfigurationRemoteConnection.h"
#include "KRX/KRXEditor/RemoteConnection/MixerConfigurationRemoteConnection.h"
#include "KRX/KRXEditor/ParameterLink/RemoteParameterLinkManager.h"
#include "KRX/KRXEditor/OfflineSystemManager.h"
#include "KRX/KRXEditor/RemoteConnection/RemoteConnectionSystem.h"
#include "KRX/KRXEditor/RemoteConnection/RemoteOptionCardManager.h"
#include "KRX/KRXCommon/Surface/ShowKey.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/ShowManagerClient.h"
#include "KRX/TouchScreen/Core/SystemBusyStatusClient.h"
#include "QZNet/Core/ParameterLinkingCommand.h"
#include "KRX/KRXEditor/RemoteConnection/RemoteUserLoginManager.h"
#include "QZNet/Core/Syscall.h"
#include "QZNet/Core/SystemBuilder.h"
#include "QZNet/QT/NetworkConnection.h"
#include "QZNet/QT/TCPConnection.h"

#include <QElapsedTimer>
#include <QFinalState>
#include <QState>
#include <QStateMachine>
#include <QTcpSocket>
#include <QThread>
#include <QTimer>

namespace RemoteConnectionManagerLocal {
// Stands for having no connection. The clean-up and the disconnect handler compare against it to
// decide whether a host still has to be closed or waited for.
constexpr UWORD kNoConnection = 0xFFFF;

// Looks a host up in the network connection. An empty host, as left after a loss or when a rack is
// used alone, gives kNoConnection without a lookup, as does a missing network object.
UWORD ConnectionIdOf(const std::string& host)
{
    cNetworkConnection* connection = cNetworkConnection::Instance();
    if (host.empty() || !connection)
        return kNoConnection;
    return connection->GetConnectionIDFromHostName(host);
}

// A mix rack's name from the surface becomes part of every object path, so a
// name that would split a path or carries control bytes is refused.
bool IsUsableHostName(const QByteArray& name)
{
    if (name.isEmpty())
        return false;
    // The cast matters where char is signed: a byte such as 0xC3 from a UTF-8 name would read as
    // -61, count as below 0x20 and get the whole name refused.
    for (char c : name)
        if (c == '/' || static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
            return false;
    return true;
}
} // namespace RemoteConnectionManagerLocal

// Wires the manager's own signals to its slots before the state machine starts, then registers it
// as the source of the remote discovery objects. The destructor takes both registrations back.
cRemoteConnectionManager::cRemoteConnectionManager(QObject* parent)
    : QObject(parent), mLinkProgressTimer(std::make_unique<QTimer>()), mSceneSyncTimer(std::make_unique<QTimer>())
{
    connect(mLinkProgressTimer.get(), &QTimer::timeout, this, &cRemoteConnectionManager::ConnectionTimerFired);
    connect(mSceneSyncTimer.get(), &QTimer::timeout, this, &cRemoteConnectionManager::SyncScenesTimerFiredSlot);
    // Queued so that the check runs from the event loop, after the state entry or retry that asked
    // for it has returned.
    connect(this, &cRemoteConnectionManager::ReleaseThreadForSystemBusyStatus, this,
            &cRemoteConnectionManager::SystemBusyStatusClientSyncd, Qt::QueuedConnection);
    mSystem = &cRemoteConnectionSystem::Default();
    // Later goes through this function object. With `this` as the timer's context, calls still
    // pending when the manager is destroyed are dropped.
    mSingleShot = [this](int milliseconds, std::function<void()> call) {
        QTimer::singleShot(milliseconds, this, std::move(call));
    };
    // The signal is emitted directly from the network's own report, on whatever thread that runs.
    // Queuing it brings HostDisconnected, which changes the host names, onto this object's thread.
    connect(this, &cRemoteConnectionManager::DisconnectedConnectionIdSignal, this,
            &cRemoteConnectionManager::HostDisconnected, Qt::QueuedConnection);
    // Queued because the clean-up itself emits AllDisconnected when there is no host to close; the
    // slot then runs after that state entry has finished.
    connect(this, &cRemoteConnectionManager::AllDisconnected, this,
            &cRemoteConnectionManager::ReEnableSurpressedLocalLinks, Qt::QueuedConnection);
    SetupStateMachine();
    // The network pages find the connected units' discovery objects here.
    cRemoteUnitDiscoverySource::SetInstance(this);
    cRemoteSurfaceTargeting::SetInstance(this);
}

cRemoteConnectionManager::~cRemoteConnectionManager()
{
    // Cleared only while this manager is still the registered one, so another that has taken its
    // place stays registered.
    if (cRemoteUnitDiscoverySource::Instance() == this)
        cRemoteUnitDiscoverySource::SetInstance(nullptr);
    if (cRemoteSurfaceTargeting::Instance() == this)
        cRemoteSurfaceTargeting::SetInstance(nullptr);
    delete mTcpPing;
    mTcpPing = nullptr;
}

cDiscoveryObjectBase* cRemoteConnectionManager::GetRemoteMixRackDiscoveryObject() const
{
    return mStageBoxDiscoveryObject;
}

// A rack reached alone keeps the discovery object that first tried its
// address as a surface's: that is no surface.
cDiscoveryObjectBase* cRemoteConnectionManager::GetRemoteSurfaceDiscoveryObject() const
{
    return mConnectionType.load() == SurfaceAndStageBox ? mSurfaceDiscoveryObject : nullptr;
}

bool cRemoteConnectionManager::SetTargetStageBoxHostName(const char* HostName, bool Connect)
{
    // False means that no surface is part of the connection and nothing was sent. Past this test
    // the surface object exists, as the getter returned it.
    if (!GetRemoteSurfaceDiscoveryObject())
        return false;
    mSurfaceDiscoveryObject->SetTargetStageBoxHostName(HostName, Connect);
    return true;
}

// Tells the network pages that a unit is going. It must run before the discovery object is deleted
// and its pointer cleared, since a null pointer counts as nothing to report.
void cRemoteConnectionManager::ReleaseNetworkPageObjects(bool mixRack, bool surface)
{
    if (!cUIManagerHolder::HasInstance())
        return;
    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    if (mixRack && mStageBoxDiscoveryObject)
        holder->EditorRemoteMixRackDisconnected();
    if (surface && mSurfaceDiscoveryObject)
        holder->EditorRemoteSurfaceDisconnected();
}

// Builds three levels: the four main states, the steps inside Connecting, and the search for the
// unit inside ConnectingToUnit. The transitions come next, then the slots run on entry, and the
// machine starts last, when all of it is in place.
void cRemoteConnectionManager::SetupStateMachine()
{
    mStateMachine = new QStateMachine(this);
    mStateMachine->setObjectName("cRemoteConnectionManager");
    auto make = [](const char* name, QState* parent) {
        auto* state = new QState(parent);
        state->setObjectName(name);
        return state;
    };
    using M = cRemoteConnectionManager;
    QState* unconnected = make("Unconnected", nullptr);
    mStateMachine->addState(unconnected);
    QState* connecting = make("Connecting", mStateMachine);
    QState* connected = make("Connected", mStateMachine);
    QState* cleanup = make("Cleanup", mStateMachine);
    mStateMachine->setInitialState(unconnected);

    QState* connectingToUnit = make("ConnectingToUnit", connecting);
    QState* gettingOptionCards = make("GettingOptionCards", connecting);
    QState* checkingSystemSetup = make("CheckingSystemSetup", connecting);
    QState* requestingPermission = make("RequestingPermissionToReconfigure", connecting);
    QState* storingShow = make("StoringShow", connecting);
    QState* restarting = make("ApplicationRestarting", connecting);
    QState* restarted = make("ApplicationRestarted", connecting);
    QState* recallingShow = make("RecallingShow", connecting);
    QState* deletingShow = make("DeletingShow", connecting);
    QState* gettingAdmin = make("GettingAdminUserProfile", connecting);
    QState* checkingPassword = make("CheckingPassword", connecting);
    QState* syncingBusy = make("SyncingSystemBusy", connecting);
    QState* syncingScenes = make("SyncingScenes", connecting);
    QState* syncingMixer = make("SyncingMixerConfig", connecting);
    QState* syncingInput = make("SyncingInputConfig", connecting);
    QState* linking = make("CreatingVirtualToRemoteParameterLinks", connecting);
    connecting->setInitialState(connectingToUnit);

    QState* connectToHost = make("ConnectToHost", connectingToUnit);
    QState* stageBoxOnly = make("ConnectoToStageBoxOnly", connectingToUnit);
    QState* surfaceAndStageBox = make("ConnectToSurfaceAndStageBox", connectingToUnit);
    QState* unknown = make("ConnnectToUnknown", connectingToUnit);
    QState* unknownTimeout = make("UnknownSurfConnectionTimeout", connectingToUnit);
    QState* connectToStageBox = make("ConnectToStageBox", connectingToUnit);
    QState* stageBoxOnlyOk = make("StageBoxOnlyOk", connectingToUnit);
    QState* stageBoxOnlyFail = make("StageBoxOnlyFail", connectingToUnit);
    QState* surfaceAndStageBoxOk = make("SurfaceAndStageBoxOk", connectingToUnit);
    QState* surfaceOkStageBoxFail = make("SurfaceOkStageBoxFail", connectingToUnit);
    QState* surfaceFailed = make("SurfaceFailed", connectingToUnit);
    connectingToUnit->setInitialState(connectToHost);

    // Only Unconnected listens for the start signal, so a new attempt begins only once the
    // clean-up of the one before has finished.
    unconnected->addTransition(this, &M::StartConnectToUnitSignal, connecting);
    // Set on the parent state, these hold in whichever step is active, so a step reports failure
    // with ConnectionAttemptFailedSignal and needs no transition of its own to Cleanup.
    for (auto signal : {&M::ConnectionAttemptFailedSignal, &M::UserCancelledConnectionAttemptSignal,
                        &M::SurfaceLostCommsSignal, &M::SurfaceDisconnected, &M::StageBoxLostCommsSignal,
                        &M::StageBoxDisconnected})
        connecting->addTransition(this, signal, cleanup);
    for (auto signal : {&M::UserDisconnectedSignal, &M::StageBoxDisconnected, &M::StageBoxLostCommsSignal})
        connected->addTransition(this, signal, cleanup);
    // The only way out of Cleanup. ReEnableSurpressedLocalLinks has to emit this signal in the
    // end, or no further connection could be started.
    cleanup->addTransition(this, &M::SurpressedLocalLinksReEnabled, unconnected);

    connectingToUnit->addTransition(this, &M::UnitConnectedSignal, gettingOptionCards);
    gettingOptionCards->addTransition(this, &M::OptionCardsReceivedSignal, checkingSystemSetup);
    checkingSystemSetup->addTransition(this, &M::SystemSetupCorrectSignal, gettingAdmin);
    // The detour for a unit whose models or cards differ: ask, store the settings as a show,
    // restart, recall, delete the show. It leads back to the check, so the connection goes on only
    // if the restarted setup really matches the unit.
    checkingSystemSetup->addTransition(this, &M::RequestingPermissionToReconfigureSignal, requestingPermission);
    requestingPermission->addTransition(this, &M::PermissionGranted, storingShow);
    requestingPermission->addTransition(this, &M::PermissionRefused, cleanup);
    storingShow->addTransition(this, &M::ShowStoredSignal, restarting);
    restarting->addTransition(this, &M::ApplicationRestartedSignal, restarted);
    restarted->addTransition(this, &M::RecallShowNowSignal, recallingShow);
    recallingShow->addTransition(this, &M::ShowRecalledSignal, deletingShow);
    deletingShow->addTransition(this, &M::ShowDeletedSignal, checkingSystemSetup);
    gettingAdmin->addTransition(this, &M::AdminUserProfileReceivedSignal, checkingPassword);
    checkingPassword->addTransition(this, &M::PasswordOkSignal, syncingBusy);
    syncingBusy->addTransition(this, &M::SystemBusySyncCompleteSignal, syncingScenes);
    syncingScenes->addTransition(this, &M::SceneSyncCompleteSignal, syncingMixer);
    syncingMixer->addTransition(this, &M::MixerConfigSyncCompleteSignal, syncingInput);
    syncingInput->addTransition(this, &M::InputConfigSyncCompleteSignal, linking);
    linking->addTransition(this, &M::VirtualToRemoteParameterLinksCompleteSignal, connected);

    connectToHost->addTransition(this, &M::StageBoxOnlyConnectionSignal, stageBoxOnly);
    connectToHost->addTransition(this, &M::SurfaceAndStageBoxConnectionSignal, surfaceAndStageBox);
    connectToHost->addTransition(this, &M::UnknownConnectionSignal, unknown);
    stageBoxOnly->addTransition(this, &M::StageBoxConnectionCompleteSignal, stageBoxOnlyOk);
    // The same three reports fail both searches for a rack, with or without a surface before it.
    // Two separate failure states keep the cases apart in the active state names.
    for (auto signal : {&M::StageBoxConnectionTimeoutSignal, &M::StageBoxVersionMismatchSignal,
                        &M::StageBoxUnitTypeInvalidSignal}) {
        stageBoxOnly->addTransition(this, signal, stageBoxOnlyFail);
        connectToStageBox->addTransition(this, signal, surfaceOkStageBoxFail);
    }
    surfaceAndStageBox->addTransition(this, &M::SurfaceConnectionCompleteSignal, connectToStageBox);
    for (auto signal : {&M::SurfaceConnectionTimeoutSignal, &M::SurfaceVersionMismatchSignal,
                        &M::SurfaceUnitTypeInvalidSignal})
        surfaceAndStageBox->addTransition(this, signal, surfaceFailed);
    unknown->addTransition(this, &M::SurfaceConnectionCompleteSignal, connectToStageBox);
    // For a typed address, silence only means that it is no surface, so it is tried as a rack
    // next. A wrong version or unit type is an answer from something that is there, and fails the
    // attempt.
    unknown->addTransition(this, &M::SurfaceConnectionTimeoutSignal, unknownTimeout);
    unknown->addTransition(this, &M::SurfaceVersionMismatchSignal, surfaceFailed);
    unknown->addTransition(this, &M::SurfaceUnitTypeInvalidSignal, surfaceFailed);
    // Has no signal, so it is taken as soon as the state has been entered. The entry slot has by
    // then moved the address to the rack's name, where ConnectToStageBox reads it.
    unknownTimeout->addTransition(stageBoxOnly);
    connectToStageBox->addTransition(this, &M::StageBoxConnectionCompleteSignal, surfaceAndStageBoxOk);

    connect(unconnected, &QState::entered, this, &M::UnconnectedStateEntered);
    connect(connecting, &QState::entered, this, &M::RemoteConnectionStateChanging);
    connect(connected, &QState::entered, this, &M::ConnectedStateEntered);
    connect(cleanup, &QState::entered, this, &M::CleanupStateEntered);
    connect(connectToHost, &QState::entered, this, &M::ConnectToHost);
    connect(stageBoxOnly, &QState::entered, this, &M::ConnectToStageBox);
    connect(surfaceAndStageBox, &QState::entered, this, &M::ConnectToSurface);
    connect(unknown, &QState::entered, this, &M::ConnectToSurface);
    connect(connectToStageBox, &QState::entered, this, &M::ConnectToStageBoxAfterSurface);
    connect(unknownTimeout, &QState::entered, this, &M::SwitchSurfaceAddressToStageBox);
    // The end states of the search do no work: entering one emits the signal that either sends
    // Connecting to Cleanup or, for the two good ends below, moves on to the option cards.
    for (QState* failed : {surfaceFailed, stageBoxOnlyFail, surfaceOkStageBoxFail})
        connect(failed, &QState::entered, this, &M::ConnectionAttemptFailedSignal);
    for (QState* ok : {stageBoxOnlyOk, surfaceAndStageBoxOk})
        connect(ok, &QState::entered, this, &M::UnitConnectedSignal);
    connect(gettingOptionCards, &QState::entered, this, &M::Connecting_GettingIOPortCardsStateEntered);
    connect(checkingSystemSetup, &QState::entered, this, &M::Connecting_CheckingSystemSetupStateEntered);
    connect(storingShow, &QState::entered, this, &M::Connecting_StoringShowStateEntered);
    connect(restarting, &QState::entered, this, &M::Connecting_ApplicationRestartingStateEntered);
    connect(restarted, &QState::entered, this, &M::Connecting_ApplicationRestartedStateEntered);
    connect(recallingShow, &QState::entered, this, &M::Connecting_RecallingShowStateEntered);
    connect(deletingShow, &QState::entered, this, &M::Connecting_DeletingShowStateEntered);
    connect(syncingBusy, &QState::entered, this, &M::Connecting_SyncingSystemBusyStateEntered);
    connect(syncingScenes, &QState::entered, this, &M::Connecting_SyncingScenesStateEntered);
    connect(gettingAdmin, &QState::entered, this, &M::Connecting_GettingAdminUserProfileStateEntered);
    connect(checkingPassword, &QState::entered, this, &M::Connecting_CheckingPasswordStateEntered);
    connect(syncingMixer, &QState::entered, this, &M::Connecting_SyncingMixerConfigStateEntered);
    connect(syncingInput, &QState::entered, this, &M::Connecting_SyncingInputConfigStateEntered);
    connect(linking, &QState::entered, this, &M::Connecting_CreatingVirtualToRemoteParameterLinksStateEntered);

    mStateMachine->start();
}

// Lists the active states from the outside in, for example Connecting, ConnectingToUnit,
// ConnectToHost. Inactive branches are not searched.
QStringList cRemoteConnectionManager::GetActiveStateNames() const
{
    QStringList names;
    // A std::function captured by reference, because the lambda has to call itself for the
    // children of an active state.
    std::function<void(const QState*)> walk = [&](const QState* parent) {
        for (QObject* child : parent->children()) {
            auto* state = qobject_cast<QState*>(child);
            if (state && mStateMachine->configuration().contains(state)) {
                names << state->objectName();
                walk(state);
            }
        }
    };
    walk(mStateMachine);
    return names;
}

QString cRemoteConnectionManager::GetConnectionFailureReason() const
{
    // The discovery reports set the reason on the dispatch thread while others may read it, so
    // both sides take the lock and the text is returned as a copy.
    std::lock_guard<std::mutex> guard(mReasonLock);
    return mConnectionFailureReason;
}

void cRemoteConnectionManager::SetConnectionFailureReason(const QString& reason)
{
    {
        // The lock covers the assignment alone. A slot that reads the reason back during the emit
        // would otherwise block on a mutex its own thread holds.
        std::lock_guard<std::mutex> guard(mReasonLock);
        mConnectionFailureReason = reason;
    }
    emit ConnectionFailureReasonChanged(reason);
}

void cRemoteConnectionManager::Later(int milliseconds, std::function<void()> call)
{
    mSingleShot(milliseconds, std::move(call));
}

void cRemoteConnectionManager::LaterInThisAttempt(int milliseconds, std::function<void()> call)
{
    // A retry left over from an attempt that has ended (cancelled, failed or
    // cleaned up) must not act on the next one.
    const int attempt = mAttempt;
    // If attempt 4 schedules a retry and the clean-up raises the number to 5, the call wakes up,
    // finds 4 against 5 and does nothing.
    Later(milliseconds, [this, attempt, call = std::move(call)] {
        if (attempt == mAttempt)
            call();
    });
}

// Without a builder there is nothing to wait for, so that counts as idle.
bool cRemoteConnectionManager::IsBuilderBusy() const { return gSystemBuilder && gSystemBuilder->IsBusy(); }

// Blocks the calling thread, looking once a millisecond, for at most mIdleWaitLimitMs. False means
// that the limit was reached; the callers here go on in either case. Steps that can wait without
// blocking use CompleteWhenBuilderIdle instead.
bool cRemoteConnectionManager::WaitForIdleBuilder(const char* what)
{
    QElapsedTimer elapsed;
    elapsed.start();
    while (IsBuilderBusy()) {
        if (elapsed.elapsed() >= mIdleWaitLimitMs) {
            QZ_ERROR("System builder still busy after %d ms (%s); going on", mIdleWaitLimitMs, what);
            return false;
        }
        QThread::msleep(1);
    }
    return true;
}

void cRemoteConnectionManager::RelinkLocalBusyState(UBYTE remove, const std::string& hostPrefix)
{
    // The cast gives null for a missing builder as well as for one of another type, and then
    // nothing is relinked.
    if (auto* builder = dynamic_cast<cSystemBuilderVorda*>(gSystemBuilder))
        builder->CreateAssignments(hostPrefix.c_str(), remove);
}

// Stores what the attempt needs and starts the machine. Everything is assigned before the signal
// at the end, because ConnectToHost and the states after it read these fields and take no
// arguments.
void cRemoteConnectionManager::ConnectToUnit(const std::string& UnitName, const std::string& HostAddress,
                                             bool LocalIsMaster, eConnectionType ConnectionType)
{
    // The busy state is shared with the unit from here on, not with the local manager.
    RelinkLocalBusyState(255);
    SetConnectionFailureReason(QString());
    WaitForIdleBuilder("before connecting");
    mSystem->ClearChannelSelection();
    mUnitName = UnitName;
    mLocalIsMaster = LocalIsMaster;
    mConnectionType.store(ConnectionType);
    // With a rack alone the address is the rack's. In both other cases it goes in as the
    // surface's, and the rack's name is filled in later, from the surface's answer or by
    // SwitchSurfaceAddressToStageBox.
    if (ConnectionType == StageBoxOnly) {
        mSurfaceHostName.clear();
        mStageBoxHostName = HostAddress;
    } else {
        mSurfaceHostName = HostAddress;
        mStageBoxHostName.clear();
    }
    // Makes retries still pending from an earlier attempt void before the new one begins.
    ++mAttempt;
    emit StartConnectToUnitSignal();
}

// Follows the network's reports of lost, closed and distant hosts. The connections are not unique
// ones, so a second call on the same network object would have every report handled twice.
void cRemoteConnectionManager::ConnectNetworkConnectionSignals()
{
    cNetworkConnection* connection = cNetworkConnection::Instance();
    if (!connection) {
        QZ_ERROR("No network connection to follow");
        return;
    }
    connect(connection, &cNetworkConnection::LostComms, this, &cRemoteConnectionManager::HostLostComms,
            Qt::QueuedConnection);
    connect(connection, &cNetworkConnection::UnitLowTTLWarning, this, &cRemoteConnectionManager::UnitLowTTLWarning,
            Qt::QueuedConnection);
    // Runs directly on the reporting thread and only passes on the id and host, the two values
    // HostDisconnected uses. The manager's own queued signal does the change of thread.
    connect(connection, &cNetworkConnection::ConnectionDisconnected, this,
            [this](UWORD id, std::string host, bool, QAbstractSocket::SocketError) {
                emit DisconnectedConnectionIdSignal(id, host);
            },
            Qt::DirectConnection);
}

// Gives 1 for the identity connection of either discovery object while an attempt or a connection
// is under way, and 0 for any other connection. In phase 0 the discovery objects are not looked
// at.
cConnectionTerminatedBehaviourDelegate::eConnectionTerminatedBehaviour
cRemoteConnectionManager::GetConnectionTerminatedBehaviour(UWORD ConnectionId)
{
    if (mConnectionPhase.load() == 0)
        return eConnectionTerminatedBehaviour(0);
    const cStageBoxDiscoveryObjectBase* stageBox = mStageBoxDiscoveryObject;
    const cSurfaceDiscoveryObjectBase* surface = mSurfaceDiscoveryObject;
    if ((stageBox && stageBox->GetIdentityConnection() == ConnectionId) ||
        (surface && surface->GetIdentityConnection() == ConnectionId))
        return eConnectionTerminatedBehaviour(1);
    return eConnectionTerminatedBehaviour(0);
}

// ---- States ----

void cRemoteConnectionManager::UnconnectedStateEntered()
{
    RelinkLocalBusyState(0);
    // The phase is 0 when unconnected, 1 from ConnectToHost on and 2 once connected.
    // GetConnectionTerminatedBehaviour asks only whether it is 0.
    mConnectionPhase.store(0);
    emit UnconnectedStateEnteredSignal();
}

void cRemoteConnectionManager::ConnectedStateEntered()
{
    mConnectionPhase.store(2);
    emit ConnectedStateEnteredSignal();
}

// First step of an attempt: turns the stored connection type into the signal that picks the
// branch. Only a typed address does some work first, a probe of the port.
void cRemoteConnectionManager::ConnectToHost()
{
    mConnectionPhase.store(1);
    switch (mConnectionType.load()) {
    case StageBoxOnly:
        emit StageBoxOnlyConnectionSignal();
        break;
    case SurfaceAndStageBox:
        emit SurfaceAndStageBoxConnectionSignal();
        break;
    case Unknown: {
        // A typed address: something must listen on the network's port before
        // it is tried as a surface and then as a mix rack.
        delete mTcpPing;
        mTcpPing = new QTcpSocket();
        // The probe succeeds in two stages: once connected it says goodbye and closes, and the
        // close reports success. A refused connection gives no disconnected signal, so there the
        // time-out ends the attempt.
        connect(mTcpPing, &QTcpSocket::connected, this, &cRemoteConnectionManager::TcpPingConnected);
        connect(mTcpPing, &QTcpSocket::disconnected, this, &cRemoteConnectionManager::TcpPingDisconnected);
        // The port the network's own connections use (51321 unless the pass set another).
        cNetworkConnection* network = cNetworkConnection::Instance();
        const quint16 port = network ? network->GetOutgoingPort() : kProbePort;
        mTcpPing->connectToHost(QString::fromStdString(mSurfaceHostName), port);
        // The time-out is not cancelled when a probe ends. If probe 1 is over and probe 2 is
        // running, the first timer finds 1 against 2 and leaves the second probe alone.
        const int generation = ++mProbeGeneration;
        Later(kProbeTimeoutMs, [this, generation] {
            // The time-out of an earlier probe must not end this attempt.
            if (generation == mProbeGeneration)
                AbortTcpPing();
        });
        break;
    }
    default:
        QZ_ERROR("Unknown connection type");
        break;
    }
}

void cRemoteConnectionManager::TcpPingConnected()
{
    if (!mTcpPing)
        return;
    // The bye message is still written out, as disconnectFromHost closes only after pending data
    // has been sent.
    mTcpPing->write(cTCPConnection::GetByeMessage());
    mTcpPing->disconnectFromHost();
}

void cRemoteConnectionManager::TcpPingDisconnected()
{
    if (!mTcpPing)
        return;
    // This slot runs inside the socket's own signal, so the socket may only be deleted later, from
    // the event loop.
    mTcpPing->deleteLater();
    mTcpPing = nullptr;
    emit UnknownConnectionSignal();
}

void cRemoteConnectionManager::AbortTcpPing()
{
    if (!mTcpPing)
        return;
    // The pointer is cleared and the socket detached before abort(), which can emit disconnected
    // at once: TcpPingDisconnected would take that for a probe that succeeded. When the probe has
    // already ended, the pointer is null and the time-out does nothing.
    QTcpSocket* socket = mTcpPing;
    mTcpPing = nullptr;
    socket->disconnect(this);
    socket->abort();
    socket->deleteLater();
    mSurfaceHostName.clear();
    mStageBoxHostName.clear();
    SetConnectionFailureReason("Failed to discover remote unit");
    emit ConnectionAttemptFailedSignal();
}

// Starts the search for a surface by creating its discovery object, which reports back through the
// Surface... callbacks below. An object from an earlier try is first taken from the network pages,
// then deleted under the poll lock, so that the dispatch thread is not delivering to it meanwhile.
void cRemoteConnectionManager::ConnectToSurface()
{
    ReleaseNetworkPageObjects(false, true);
    cSyscallPollLocker lock;
    delete mSurfaceDiscoveryObject;
    mSurfaceDiscoveryObject =
        new cSurfaceDiscoveryObjectBase(kSurfaceDiscoveryName, mSurfaceHostName.c_str(), this, kSurfaceFindAttempts);
}

void cRemoteConnectionManager::ConnectToStageBox()
{
    ReleaseNetworkPageObjects(true, false);
    cSyscallPollLocker lock;
    delete mStageBoxDiscoveryObject;
    mStageBoxDiscoveryObject = new cStageBoxDiscoveryObjectBase(kStageBoxDiscoveryName, mStageBoxHostName.c_str(),
                                                                this, true, kStageBoxFindAttempts);
}

void cRemoteConnectionManager::ConnectToStageBoxAfterSurface()
{
    // A typed address that answered as a surface is from here on an ordinary surface with its
    // rack, so the later steps need to tell only two types apart.
    mConnectionType.store(SurfaceAndStageBox);
    TryStageBoxHostName(mAttempt);
}

// Asks the surface object for the name of its rack, and again every kRetryPeriodMs until it has
// arrived or the retries are used up. The attempt number travels with each retry, as Later itself
// does not check it.
void cRemoteConnectionManager::TryStageBoxHostName(int attempt)
{
    // The attempt may have ended (cancelled, lost) while a retry was pending.
    if (attempt != mAttempt || !mSurfaceDiscoveryObject)
        return;
    if (mSurfaceDiscoveryObject->IsStageBoxHostNameReceived()) {
        // Cut to length before the check, so the name that is checked is exactly the one used in
        // the object paths.
        const QByteArray name = mSurfaceDiscoveryObject->GetStageBoxHostName().left(kHostNameLength);
        mStageBoxHostNameRetries = kStageBoxHostNameRetries;
        if (RemoteConnectionManagerLocal::IsUsableHostName(name)) {
            mStageBoxHostName = name.toStdString();
            ConnectToStageBox();
            return;
        }
        QZ_ERROR("The surface reported an unusable mix rack name, refused");
        SetConnectionFailureReason("Failed to obtain MixRack hostname from Surface");
        emit ConnectionAttemptFailedSignal();
        return;
    }
    if (mStageBoxHostNameRetries > 0) {
        --mStageBoxHostNameRetries;
        Later(kRetryPeriodMs, [this, attempt] { TryStageBoxHostName(attempt); });
        return;
    }
    mStageBoxHostNameRetries = kStageBoxHostNameRetries;
    SetConnectionFailureReason("Failed to obtain MixRack hostname from Surface");
    emit ConnectionAttemptFailedSignal();
}

// Entered when a typed address did not answer as a surface: the same address is now tried as a
// rack. The emptied surface name keeps the loss and disconnect handlers from matching the host as
// a surface.
void cRemoteConnectionManager::SwitchSurfaceAddressToStageBox()
{
    mStageBoxHostName = mSurfaceHostName;
    mSurfaceHostName.clear();
    mConnectionType.store(StageBoxOnly);
}

// ---- Discovery reports (dispatch thread) ----

void cRemoteConnectionManager::SurfaceInitialEnquiryComplete()
{
    const cSurfaceDiscoveryObjectBase* surface = mSurfaceDiscoveryObject;
    // Answering is not enough: a boot status other than 0 fails the attempt with a hardware
    // reason. The reason is set before the signal, so that whoever reacts to the failure finds it
    // in place.
    if (surface && surface->GetBootStatus() == 0) {
        mConnectionType.store(SurfaceAndStageBox);
        emit SurfaceConnectionCompleteSignal();
        return;
    }
    SetConnectionFailureReason("Surface hardware failure");
    emit ConnectionAttemptFailedSignal();
}

// Records no reason, because for a typed address this only moves the search on to the rack.
void cRemoteConnectionManager::SurfaceConnectionTimeout() { emit SurfaceConnectionTimeoutSignal(); }

void cRemoteConnectionManager::SurfaceVersionMissmatch()
{
    SetConnectionFailureReason("Surface version mismatch");
    emit SurfaceVersionMismatchSignal();
}

void cRemoteConnectionManager::SurfaceUnitTypeInvalid()
{
    SetConnectionFailureReason("Surface unit type invalid");
    emit SurfaceUnitTypeInvalidSignal();
}

// The rack's counterpart of the surface report. The same signal ends the search both for a rack
// alone and for one named by a surface; the active state decides which good end is entered.
void cRemoteConnectionManager::StageBoxInitialEnquiryComplete()
{
    const cStageBoxDiscoveryObjectBase* stageBox = mStageBoxDiscoveryObject;
    if (stageBox && stageBox->GetBootStatus() == 0) {
        emit StageBoxConnectionCompleteSignal();
        return;
    }
    SetConnectionFailureReason("MixRack hardware failure");
    emit ConnectionAttemptFailedSignal();
}

void cRemoteConnectionManager::StageBoxConnectionTimeout() { emit StageBoxConnectionTimeoutSignal(); }

void cRemoteConnectionManager::StageBoxVersionMissmatch()
{
    SetConnectionFailureReason("MixRack version mismatch");
    emit StageBoxVersionMismatchSignal();
}

void cRemoteConnectionManager::StageBoxUnitTypeInvalid()
{
    SetConnectionFailureReason("MixRack unit type invalid");
    emit StageBoxUnitTypeInvalidSignal();
}

// ---- Loss of a unit ----

void cRemoteConnectionManager::HostLostComms(UWORD ConnectionId, std::string HostName)
{
    // The stored names are empty when unused, so an empty host would match a unit that is not
    // there.
    if (HostName.empty())
        return;
    if (HostName == mSurfaceHostName) {
        // The id is kept because the close of this connection is still to come. If connection 3 is
        // lost, HostDisconnected later finds 3 in the set, takes it out and ignores that one
        // close.
        mLostConnectionIds.insert(ConnectionId);
        // With the name gone, the clean-up does not ask for a disconnection from a host that no
        // longer answers.
        mSurfaceHostName.clear();
        mUnitName.clear();
        emit SurfaceLostCommsSignal();
    } else if (HostName == mStageBoxHostName) {
        mLostConnectionIds.insert(ConnectionId);
        mStageBoxHostName.clear();
        mUnitName.clear();
        emit StageBoxLostCommsSignal();
    }
}

// Handles the close of a connection: forgets the host, tells the state machine, and reports
// AllDisconnected once the other unit has no connection either.
void cRemoteConnectionManager::HostDisconnected(UWORD ConnectionId, std::string HostName)
{
    if (HostName.empty())
        return;
    // The close of a connection already lost comes after its loss, and may
    // come after the user has asked for a new attempt on the same unit: it
    // is that old connection's, not the new one's.
    if (mLostConnectionIds.remove(ConnectionId)) {
        QZ_EVENT("Close of lost connection %d to %s ignored", int(ConnectionId), HostName.c_str());
        return;
    }
    std::string other;
    if (HostName == mSurfaceHostName) {
        mSurfaceHostName.clear();
        mUnitName.clear();
        other = mStageBoxHostName;
        emit SurfaceDisconnected();
    } else if (HostName == mStageBoxHostName) {
        mStageBoxHostName.clear();
        mUnitName.clear();
        other = mSurfaceHostName;
        emit StageBoxDisconnected();
    } else {
        // A second report of a host already gone, or a host of no connection of ours.
        QZ_EVENT("Disconnection of %s ignored: not a connected unit", HostName.c_str());
        return;
    }
    // If the surface closes while the rack is still connected, nothing is reported until the
    // rack's own close arrives. With a rack alone, the other name is empty, which counts as no
    // connection, so the report goes out at once.
    if (RemoteConnectionManagerLocal::ConnectionIdOf(other) == RemoteConnectionManagerLocal::kNoConnection)
        emit AllDisconnected();
}

void cRemoteConnectionManager::UnitLowTTLWarning(UWORD ConnectionId, bool Low)
{
    cNetworkConnection* connection = cNetworkConnection::Instance();
    // The report carries only an id, so the host is looked up to learn which unit it concerns. An
    // id that no longer has a host is ignored.
    const std::string host = connection ? connection->GetHostNameFromConnectionID(ConnectionId) : std::string();
    if (host.empty())
        return;
    if (host == mSurfaceHostName)
        emit SurfaceLowTTLWarning(Low);
    else if (host == mStageBoxHostName)
        emit StageBoxLowTTLWarning(Low);
}

// ---- Clean-up ----

void cRemoteConnectionManager::CleanupStateEntered()
{
    // The builder may still be working on links to the objects deleted below, so they stay until
    // it is idle. The wait returns to the event loop between tries, and the attempt number is
    // raised only afterwards, so these retries are not dropped.
    if (IsBuilderBusy()) {
        if (mCleanupWaitedMs < kCleanupBuilderWaitLimitMs) {
            mCleanupWaitedMs += kRetryPeriodMs;
            LaterInThisAttempt(kRetryPeriodMs, [this] { CleanupStateEntered(); });
            return;
        }
        // Past the limit the queue is thrown away so that the clean-up can end. The builder exists
        // here, since a missing one does not count as busy.
        QZ_ERROR("System builder still busy after %d ms (clean-up); its links are dropped", mCleanupWaitedMs);
        gSystemBuilder->ReportCurrentLinkAsAnError();
        gSystemBuilder->AbortAllLinksAndExitbusy();
    }
    mCleanupWaitedMs = 0;
    // Every retry of the attempt that ended is void from here on.
    ++mAttempt;
    ClearupConnectionObjects();
    // When a host was asked to close, AllDisconnected follows from HostDisconnected after the last
    // one has gone. Otherwise no close will come and it is reported here, or Cleanup would not be
    // left.
    if (!DisconnectFromHosts())
        emit AllDisconnected();
}

// Takes down what the attempt created. Timers, show reports and the busy report are stopped first,
// so that none of their slots meets a deleted object, and the network pages let go before the
// discovery objects are deleted. The parameter link manager stays, because
// ReEnableSurpressedLocalLinks still needs it.
void cRemoteConnectionManager::ClearupConnectionObjects()
{
    delete mTcpPing;
    mTcpPing = nullptr;
    mSceneSyncTimer->stop();
    mLinkProgressTimer->stop();
    DisconnectShowClient();
    ReleaseOfflineSystemManager();
    if (cSystemBusyStatusClient* busy = mSystem->GetBusyStatusClient())
        disconnect(busy, &cSystemBusyStatusClient::ManualEnterBusy, this,
                   &cRemoteConnectionManager::SystemBusyStatusClientSyncd);
    mSystem->ClearRemoteSceneManagers();
    ReleaseNetworkPageObjects(true, true);
    cSyscallPollLocker lock;
    delete mOptionCardManager;
    mOptionCardManager = nullptr;
    delete mUserLoginManager;
    mUserLoginManager = nullptr;
    delete mMixerConfigurationRemoteConnection;
    mMixerConfigurationRemoteConnection = nullptr;
    delete mInputConfigurationRemoteConnection;
    mInputConfigurationRemoteConnection = nullptr;
    delete mSurfaceDiscoveryObject;
    mSurfaceDiscoveryObject = nullptr;
    delete mStageBoxDiscoveryObject;
    mStageBoxDiscoveryObject = nullptr;
}

// Asks each connected host to close and returns whether there was one. The names are left set,
// because HostDisconnected recognises the closes by them.
bool cRemoteConnectionManager::DisconnectFromHosts()
{
    cNetworkConnection* connection = cNetworkConnection::Instance();
    bool asked = false;
    for (const std::string& host : {mSurfaceHostName, mStageBoxHostName}) {
        const UWORD id = RemoteConnectionManagerLocal::ConnectionIdOf(host);
        if (connection && id != RemoteConnectionManagerLocal::kNoConnection) {
            connection->DisconnectFromHost(host);
            asked = true;
        }
    }
    return asked;
}

void cRemoteConnectionManager::ReEnableSurpressedLocalLinks()
{
    if (IsBuilderBusy()) {
        // Uses Later and not LaterInThisAttempt: this retry belongs to the clean-up, which has to
        // finish whatever the attempt number is.
        Later(kRetryPeriodMs, [this] { ReEnableSurpressedLocalLinks(); });
        return;
    }
    // The local gang links and the controllers' device linking, held off
    // while linked, come back.
    if (mParameterLinkManager)
        mParameterLinkManager->ReEnableSurpressedLocalLinks();
    emit SurpressedLocalLinksReEnabled();
}

// ---- Steps after the unit has answered ----

void cRemoteConnectionManager::Connecting_GettingIOPortCardsStateEntered()
{
    const bool rackOnly = mConnectionType.load() == StageBoxOnly;
    const cDiscoveryObjectBase* reporter = rackOnly ? static_cast<const cDiscoveryObjectBase*>(mStageBoxDiscoveryObject)
                                                    : static_cast<const cDiscoveryObjectBase*>(mSurfaceDiscoveryObject);
    if (reporter) {
        // Cut to the same length as the host names. The change is announced only when the name
        // differs from the one the user connected with.
        const std::string name = std::string(reporter->GetUnitName()).substr(0, kHostNameLength);
        if (name != mUnitName) {
            mUnitName = name;
            emit UnitNameChanged(QString::fromStdString(name));
        }
    }
    {
        cSyscallPollLocker lock;
        delete mOptionCardManager;
        mOptionCardManager = new cRemoteOptionCardManager(rackOnly, this);
    }
    // Connected before either request is sent, so an early answer is not missed.
    connect(mOptionCardManager, &cRemoteOptionCardManager::OptionCardsReceived, this,
            &cRemoteConnectionManager::OptionCardsReceivedSignal);
    if (!rackOnly)
        mOptionCardManager->CreateConnection(mSurfaceHostName + "/", "Surface Option Card Discovery", 0);
    mOptionCardManager->CreateConnection(mStageBoxHostName + "/", "Stagebox Option Card Discovery", 0);
}

void cRemoteConnectionManager::MixerConfigurationChanged()
{
    if (!mParameterLinkManager) {
        QZ_EVENT("Mixer configuration change before any parameter linking: ignored");
        return;
    }
    // The remove comes first, so that links belonging to the old configuration are gone when the
    // new ones are queued. The input configuration below is handled in the same order.
    mParameterLinkManager->RemoveMixerConfigDependentAssignments();
    mParameterLinkManager->CreateMixerConfigDependentAssignments();
}

void cRemoteConnectionManager::InputConfigurationChanged()
{
    if (!mParameterLinkManager) {
        QZ_EVENT("Input configuration change before any parameter linking: ignored");
        return;
    }
    mParameterLinkManager->RemoveInputConfigDependentAssignments();
    mParameterLinkManager->CreateInputConfigDependentAssignments();
}

std::string cRemoteConnectionManager::StageBoxPrefix() const
{
    const std::string host = mStageBoxHostName.substr(0, kHostNameLength);
    // An empty host gives an empty prefix and not a lone slash, so paths built from it carry no
    // host part.
    return host.empty() ? host : host + "/";
}

// With no surface this gives "/" alone, which cRemoteParameterLink::CreateAssignments takes as
// having none and stores as empty.
std::string cRemoteConnectionManager::SurfacePrefix() const { return mSurfaceHostName + "/"; }

bool cRemoteConnectionManager::IsLinkProgressTimerActive() const { return mLinkProgressTimer->isActive(); }

// Fetches the administrator's profile from the rack, which holds it for both kinds of connection.
// The reply signal is connected before the request goes out, and the next state reads the profile
// from the manager created here.
void cRemoteConnectionManager::Connecting_GettingAdminUserProfileStateEntered()
{
    {
        cSyscallPollLocker lock;
        delete mUserLoginManager;
        mUserLoginManager = new cRemoteUserLoginManager(this);
    }
    connect(mUserLoginManager, &cRemoteUserLoginManager::AdminUserProfileReceived, this,
            &cRemoteConnectionManager::AdminUserProfileReceivedSignal);
    mUserLoginManager->CreateConnection(mStageBoxHostName + "/", 0);
}

void cRemoteConnectionManager::Connecting_CheckingPasswordStateEntered()
{
    // With a password set the step stops here and waits for the user; UserLoginResult(true) takes
    // it on. Without one, that same call is made at once, so both ways also delete the login
    // manager.
    if (mUserLoginManager && mUserLoginManager->AdminHasPassword()) {
        emit PasswordRequested();
        return;
    }
    UserLoginResult(true);
}

bool cRemoteConnectionManager::CheckPassword(const QString& Password)
{
    return !mUserLoginManager || mUserLoginManager->CheckPassword(Password);
}

void cRemoteConnectionManager::UserLoginResult(bool Result)
{
    {
        cSyscallPollLocker lock;
        delete mUserLoginManager;
        mUserLoginManager = nullptr;
    }
    if (Result)
        emit PasswordOkSignal();
}

namespace RemoteConnectionManagerLocal {
// Replaces a configuration connection (under the poll lock, as it is a net
// object), relays its first synchronisation and links it to the unit.
template <class tConnection, class tSignal, class tSlot>
void RenewConfigurationConnection(cRemoteConnectionManager* manager, tConnection*& connection, tSignal synchronised,
                                  tSlot slot, const std::string& host, bool localIsMaster)
{
    {
        cSyscallPollLocker lock;
        delete connection;
        connection = new tConnection;
    }
    // Connected before the host is set, because setting it starts the synchronisation whose first
    // completion is wanted. Queuing makes the slot run on the manager's thread and outside the
    // connection's own call.
    QObject::connect(connection, synchronised, manager, slot, Qt::QueuedConnection);
    connection->SetRemoteHost(host, localIsMaster);
}
} // namespace RemoteConnectionManagerLocal

// Synchronises the mixer configuration ahead of the input configuration; each has its own state,
// and the second starts only when the first is complete. The connection stays in place afterwards
// and is deleted by the clean-up.
void cRemoteConnectionManager::Connecting_SyncingMixerConfigStateEntered()
{
    RemoteConnectionManagerLocal::RenewConfigurationConnection(this, mMixerConfigurationRemoteConnection,
                                 &cMixerConfigurationRemoteConnection::InitialMixerConfigurationSynchronised,
                                 &cRemoteConnectionManager::InitialMixerConfigsSynchronised, mStageBoxHostName,
                                 mLocalIsMaster);
}

void cRemoteConnectionManager::Connecting_SyncingInputConfigStateEntered()
{
    RemoteConnectionManagerLocal::RenewConfigurationConnection(this, mInputConfigurationRemoteConnection,
                                 &cInputConfigurationRemoteConnection::InitialInputConfigurationSynchronised,
                                 &cRemoteConnectionManager::InitialInputConfigsSynchronised, mStageBoxHostName,
                                 mLocalIsMaster);
}

// Emits the given completion signal once the builder has nothing left to do, so the next step
// starts with an empty queue. It polls through the event loop without a limit of its own; the end
// of the attempt stops it.
void cRemoteConnectionManager::CompleteWhenBuilderIdle(void (cRemoteConnectionManager::*complete)())
{
    if (IsBuilderBusy()) {
        LaterInThisAttempt(kRetryPeriodMs, [this, complete] { CompleteWhenBuilderIdle(complete); });
        return;
    }
    emit(this->*complete)();
}

void cRemoteConnectionManager::InitialMixerConfigsSynchronised()
{
    CompleteWhenBuilderIdle(&cRemoteConnectionManager::MixerConfigSyncCompleteSignal);
}

void cRemoteConnectionManager::InitialInputConfigsSynchronised()
{
    CompleteWhenBuilderIdle(&cRemoteConnectionManager::InputConfigSyncCompleteSignal);
}

// Has the link manager queue all links and measures the work by the builder's running totals. If
// 120 links had been requested before and 520 after, 400 are to be made; if 120 had been made at
// the start and the timer reads 320, 200 of them are done.
void cRemoteConnectionManager::Connecting_CreatingVirtualToRemoteParameterLinksStateEntered()
{
    const ULONG requestedBefore = gSystemBuilder ? gSystemBuilder->GetRequestedCount() : 0;
    mLinksMadeAtStart = gSystemBuilder ? gSystemBuilder->GetMadeCount() : 0;
    // Each linking starts its own count of ticks without progress.
    mLinksMade = 0;
    mLastLinksMade = 0;
    mLinkNoProgressCount = 0;
    // A factory, when set, supplies the manager. The one of an earlier connection is destroyed by
    // this assignment.
    mParameterLinkManager =
        mLinkManagerFactory ? mLinkManagerFactory() : std::make_unique<cRemoteParameterLinkManager>();
    // Only queues the links; the builder makes them afterwards, and ConnectionTimerFired follows
    // its progress.
    mParameterLinkManager->CreateAssignments(StageBoxPrefix(), SurfacePrefix(), mLocalIsMaster);
    mLinksToBeMade = gSystemBuilder ? gSystemBuilder->GetRequestedCount() - requestedBefore : 0;
    mLinkProgressTimer->start(mLinkProgressPeriodMs);
}

// Runs on each tick while the links are made and ends the step in one of three ways: hung,
// complete, or finished with links missing. The timer is stopped before each of them, so no
// further tick can report the same end again.
void cRemoteConnectionManager::ConnectionTimerFired()
{
    mLinksMade = gSystemBuilder ? gSystemBuilder->GetMadeCount() - mLinksMadeAtStart : 0;
    // Counts ticks in a row without a new link. Totals of 50, 50, 50 and 60 give 0, 1, 2 and 0
    // again, so slow progress does not count as a hang.
    if (mLinksMade == mLastLinksMade)
        ++mLinkNoProgressCount;
    else
        mLinkNoProgressCount = 0;
    mLastLinksMade = mLinksMade;
    if (mLinkNoProgressCount >= kLinkNoProgressLimit) {
        mLinkProgressTimer->stop();
        QZ_ERROR("Remote connection linking has hung!");
        if (gSystemBuilder) {
            gSystemBuilder->ReportCurrentLinkAsAnError();
            // The builder would search for the missing object for ever, and
            // the clean-up waits for it to be idle: its queue goes now.
            gSystemBuilder->AbortAllLinksAndExitbusy();
        }
        SetConnectionFailureReason("Remote parameter linking has failed");
        // As when the builder ends with links missing: the show the attempt
        // began to take in did not complete, and the screens waiting on its
        // recall are told so at once.
        mSystem->SendShowComplete(kProductName, false);
        emit ConnectionAttemptFailedSignal();
        return;
    }
    emit ParameterLinksMade(int(mLinksMade), int(mLinksToBeMade));
    // Also true when there was nothing to link, as both counts are then 0.
    if (mLinksMade >= mLinksToBeMade) {
        mLinkProgressTimer->stop();
        ParameterLinksFinished();
        return;
    }
    // Links are missing but the builder is still at work, so the next tick looks again.
    if (IsBuilderBusy())
        return;
    // The builder has finished with links missing: the attempt has failed,
    // and the unit is told that the show it was sent did not complete.
    mLinkProgressTimer->stop();
    QZ_ERROR("Remote linking ended with %lu of %lu links made", static_cast<unsigned long>(mLinksMade),
             static_cast<unsigned long>(mLinksToBeMade));
    mSystem->SendShowComplete(kProductName, false);
    emit ConnectionAttemptFailedSignal();
}

void cRemoteConnectionManager::ParameterLinksFinished()
{
    // Metering is linked after the count is complete and is not part of it. The wait that follows
    // lets the builder finish these links before the unit is told that the show is in place.
    mParameterLinkManager->CreateMeteringAssignments(StageBoxPrefix(), SurfacePrefix(), mLocalIsMaster);
    WaitForIdleBuilder("after linking");
    // Pushing, the editor's settings are the show; pulling, the unit's last show is.
    mSystem->SendShowComplete(mLocalIsMaster ? QString(kProductName) : mSystem->GetLastRecalledShowName(), true);
    emit VirtualToRemoteParameterLinksCompleteSignal();
}

// ---- System setup, reconfiguration, busy and scenes ----

void cRemoteConnectionManager::SetSystem(cRemoteConnectionSystem* system)
{
    // Null brings back the default system, so mSystem always points to one and is used without a
    // test everywhere else.
    mSystem = system ? system : &cRemoteConnectionSystem::Default();
}

bool cRemoteConnectionManager::IsSceneSyncTimerActive() const { return mSceneSyncTimer->isActive(); }

std::string cRemoteConnectionManager::RemotePath(const std::string& host, const char* name) const
{
    // A host "Rack1" and the name "Scene Manager Intermediate" give "Rack1/Scene Manager
    // Intermediate". The host is cut to the length used for the link prefixes.
    return host.substr(0, kHostNameLength) + "/" + name;
}

// The object is deleted from the event loop, but the pointer is cleared at once, so the null tests
// elsewhere already see it as gone.
void cRemoteConnectionManager::ReleaseOfflineSystemManager()
{
    if (!mOfflineSystemManager)
        return;
    mOfflineSystemManager->deleteLater();
    mOfflineSystemManager = nullptr;
}

// Compares the offline system with the unit. The pending values start as the local setup and each
// one that differs is replaced by the unit's, so after a mismatch they hold exactly the setup to
// restart into.
void cRemoteConnectionManager::Connecting_CheckingSystemSetupStateEntered()
{
    ReleaseOfflineSystemManager();
    mOfflineSystemManager = new cOfflineSystemManager(this);
    mPendingMixRackType = mOfflineSystemManager->GetMixRackUnitType();
    mPendingSurfaceType = mOfflineSystemManager->GetSurfaceUnitType();
    mPendingOptionCards = mOfflineSystemManager->GetIOPortCardIdents();
    // The list may be shorter than the number of ports; filled up with 0, it can be indexed for
    // each of them below.
    while (mPendingOptionCards.size() < cOfflineSystemManager::kIOPorts)
        mPendingOptionCards.append(0);
    bool correct = true;
    const bool withSurface = mConnectionType.load() == SurfaceAndStageBox;
    if (mStageBoxDiscoveryObject && mStageBoxDiscoveryObject->GetUnitType() != mPendingMixRackType) {
        mPendingMixRackType = mStageBoxDiscoveryObject->GetUnitType();
        correct = false;
    }
    if (withSurface && mSurfaceDiscoveryObject && mSurfaceDiscoveryObject->GetUnitType() != mPendingSurfaceType) {
        mPendingSurfaceType = mSurfaceDiscoveryObject->GetUnitType();
        correct = false;
    }
    // A mix rack alone says nothing of the surface's two ports: they keep their local cards.
    const int ports = withSurface ? cOfflineSystemManager::kIOPorts : cOfflineSystemManager::kMixRackIOPorts;
    for (int port = 0; port < ports && mOptionCardManager; ++port) {
        const UBYTE card = mOptionCardManager->OptionCardId(UBYTE(port));
        if (mPendingOptionCards[port] != card) {
            mPendingOptionCards[port] = card;
            correct = false;
        }
    }
    if (correct) {
        // Released only on a match. After a mismatch the object stays, as the restarting step
        // stores the pending setup through it.
        ReleaseOfflineSystemManager();
        emit SystemSetupCorrectSignal();
        return;
    }
    QZ_EVENT("The unit's models or option cards differ from the offline system");
    emit RequestingPermissionToReconfigureSignal();
}

namespace RemoteConnectionManagerLocal {
// Storing, recalling and deleting all build their key here, so they are certain to mean the same
// show.
sShowKey ReconfigurationShowKey()
{
    return sShowKey(cRemoteConnectionManager::kReconfigurationShowName, eShowLocationInternal, 0, QString());
}
} // namespace RemoteConnectionManagerLocal

// Cuts just the connections kept in the list. Others made to the same show client, which the whole
// application shares, are not touched.
void cRemoteConnectionManager::DisconnectShowClient()
{
    for (const QMetaObject::Connection& connection : mShowClientConnections)
        disconnect(connection);
    mShowClientConnections.clear();
}

// Common end for a store or recall that failed. The word passed in goes into both the log and the
// reason, for example "Failed to store the current settings".
void cRemoteConnectionManager::ReconfigurationShowFailed(const char* what, UBYTE result)
{
    // Going on would restart into the unit's setup without the local settings,
    // or delete the only copy of them: the attempt ends and the show stays.
    QZ_ERROR("Reconfiguration show %s failed (%u); connection abandoned", what, unsigned(result));
    DisconnectShowClient();
    SetConnectionFailureReason(QString("Failed to %1 the current settings").arg(what));
    emit ConnectionAttemptFailedSignal();
}

// Connects the client's completion and request-result reports of one show
// request to this manager; null (the attempt failed) without a client.
template <class tComplete, class tRequest>
cShowManagerClient* cRemoteConnectionManager::WatchShowClient(const char* what, tComplete complete,
                                                              void (cRemoteConnectionManager::*completeSlot)(UBYTE),
                                                              tRequest request,
                                                              void (cRemoteConnectionManager::*requestSlot)(UBYTE))
{
    cShowManagerClient* client = mSystem->GetShowManagerClient();
    if (!client) {
        ReconfigurationShowFailed(what, 0xFF);
        return nullptr;
    }
    // Reports of the step before are cut first, so a late one cannot be taken for the result of
    // the new request. The caller sends its request only after this returns, when both signals are
    // connected.
    DisconnectShowClient();
    mShowClientConnections << connect(client, complete, this, completeSlot, Qt::QueuedConnection);
    mShowClientConnections << connect(client, request, this, requestSlot, Qt::QueuedConnection);
    return client;
}

// Ends a store or a recall: a result of 0 emits the step's own signal, anything else abandons the
// attempt. The connections are cut first, so one request ends its step once.
void cRemoteConnectionManager::ShowStepResult(const char* what, UBYTE Result,
                                              void (cRemoteConnectionManager::*done)())
{
    DisconnectShowClient();
    if (Result != 0) {
        ReconfigurationShowFailed(what, Result);
        return;
    }
    emit(this->*done)();
}

// Saves the local settings as a show, since the restart replaces the setup they belong to. The
// client reports twice: a refused request fails at once, while an accepted one is complete only
// when ShowArchived arrives.
void cRemoteConnectionManager::Connecting_StoringShowStateEntered()
{
    if (cShowManagerClient* client =
            WatchShowClient("store", &cShowManagerClient::ShowArchived, &cRemoteConnectionManager::ShowStoredSlot,
                            &cShowManagerClient::ShowArchiveResultRecieved,
                            &cRemoteConnectionManager::ShowStoreRequestResultSlot))
        client->CreateShow(RemoteConnectionManagerLocal::ReconfigurationShowKey());
}

void cRemoteConnectionManager::ShowStoreRequestResultSlot(UBYTE Result)
{
    // A 0 only says that the request was taken, so nothing moves on here; ShowStoredSlot does that
    // when the show has been written.
    if (Result != 0)
        ReconfigurationShowFailed("store", Result);
}

void cRemoteConnectionManager::ShowStoredSlot(UBYTE Result)
{
    ShowStepResult("store", Result, &cRemoteConnectionManager::ShowStoredSignal);
}

void cRemoteConnectionManager::Connecting_ApplicationRestartingStateEntered()
{
    if (!mOfflineSystemManager) {
        QZ_ERROR("No pending system setup to change to");
        emit ConnectionAttemptFailedSignal();
        return;
    }
    // Stores the unit's setup and asks the launcher for a restart; this
    // manager survives it and goes on when the new pass reports.
    mOfflineSystemManager->setOfflineSetup(mPendingMixRackType, mPendingSurfaceType, mPendingOptionCards);
    ReleaseOfflineSystemManager();
}

void cRemoteConnectionManager::Connecting_ApplicationRestartedStateEntered() { emit RecallShowNowSignal(); }

// Brings the stored settings back after the restart, through the same pair of reports as the
// store. It first waits for the builder, so that the recall does not run into links still being
// made.
void cRemoteConnectionManager::Connecting_RecallingShowStateEntered()
{
    cShowManagerClient* client =
        WatchShowClient("recall", &cShowManagerClient::ShowRecallComplete, &cRemoteConnectionManager::ShowRecalledSlot,
                        &cShowManagerClient::ShowRecallResultRecieved,
                        &cRemoteConnectionManager::ShowRecallRequestResultSlot);
    if (!client)
        return;
    WaitForIdleBuilder("before recalling the reconfiguration show");
    client->RecallShow(RemoteConnectionManagerLocal::ReconfigurationShowKey(), false);
}

void cRemoteConnectionManager::ShowRecallRequestResultSlot(UBYTE Result)
{
    if (Result != 0)
        ReconfigurationShowFailed("recall", Result);
}

void cRemoteConnectionManager::ShowRecalledSlot(UBYTE Result)
{
    ShowStepResult("recall", Result, &cRemoteConnectionManager::ShowRecalledSignal);
}

// Removes the temporary show. Unlike the store and the recall, a failure here does not end the
// attempt, because the settings are already back: each path emits ShowDeletedSignal and the setup
// is checked again.
void cRemoteConnectionManager::Connecting_DeletingShowStateEntered()
{
    cShowManagerClient* client = mSystem->GetShowManagerClient();
    if (!client) {
        // The settings are back; only the clean-up of the show is lost.
        QZ_ERROR("No show manager client to delete the reconfiguration show");
        emit ShowDeletedSignal();
        return;
    }
    DisconnectShowClient();
    mShowClientConnections << connect(client, &cShowManagerClient::ShowDeleteResultRecieved, this,
                                      &cRemoteConnectionManager::ShowDeletedSlot, Qt::QueuedConnection);
    client->DeleteShow(RemoteConnectionManagerLocal::ReconfigurationShowKey());
}

void cRemoteConnectionManager::ShowDeletedSlot(UBYTE Result)
{
    DisconnectShowClient();
    if (Result != 0)
        QZ_EVENT("Reconfiguration show not deleted (%u)", unsigned(Result));
    emit ShowDeletedSignal();
}

// Links the busy state and the busy hold to the rack's busy manager, then waits for the touch
// screen's client to be free before it is held busy for the rest of the linking.
void cRemoteConnectionManager::Connecting_SyncingSystemBusyStateEntered()
{
    // The builder reports its busy state to the unit's manager from now on.
    RelinkLocalBusyState(0, StageBoxPrefix());
    const std::string remote = RemotePath(mStageBoxHostName, kBusyManagerName);
    CreateAssignmentsUtility(remote.c_str(), kBusyStateParameter, kBusyManagerName, kBusyStateParameter, false, 0, 0);
    mBusyClientRetries = 0;
    // Connected before the hold is linked, so a report caused by that link is caught. Without a
    // client the links are still made, and the step completes after the wait below.
    if (cSystemBusyStatusClient* busy = mSystem->GetBusyStatusClient())
        connect(busy, &cSystemBusyStatusClient::ManualEnterBusy, this,
                &cRemoteConnectionManager::SystemBusyStatusClientSyncd, Qt::QueuedConnection);
    else
        QZ_ERROR("No touch screen busy client to hold the system busy");
    CreateAssignmentsUtility(remote.c_str(), kBusyHoldParameter, kBusyManagerName, kBusyHoldParameter, true, 0, 1);
    WaitForIdleBuilder("after linking the busy state");
    if (!mSystem->GetBusyStatusClient()) {
        emit SystemBusySyncCompleteSignal();
        return;
    }
    // The unit's hold-off does not always travel on to the touch screen's
    // client, so the client is also asked once the links are made: the step
    // never waits on a report that may not come.
    emit ReleaseThreadForSystemBusyStatus();
}

// Reached both from the client's own report and from the manager's queued question. While the
// client is still busy it asks again after kBusyClientRetryMs, at most kBusyClientRetries times,
// and then goes on regardless.
void cRemoteConnectionManager::SystemBusyStatusClientSyncd()
{
    cSystemBusyStatusClient* busy = mSystem->GetBusyStatusClient();
    if (!busy)
        return;
    if (busy->IsSystemBusy() && mBusyClientRetries < kBusyClientRetries) {
        // Retried without blocking: the client's own hold-over runs on this thread.
        ++mBusyClientRetries;
        LaterInThisAttempt(kBusyClientRetryMs, [this] { emit ReleaseThreadForSystemBusyStatus(); });
        return;
    }
    if (busy->IsSystemBusy())
        QZ_ERROR("The touch screen stayed busy for %d ms; going on", kBusyClientRetries * kBusyClientRetryMs);
    // Disconnecting succeeds only once, so it also serves as the mark that the step is done:
    // whichever report comes second finds no connection and leaves. It precedes SetSystemBusy, so
    // a report raised by that call does not come back here.
    if (!disconnect(busy, &cSystemBusyStatusClient::ManualEnterBusy, this,
                    &cRemoteConnectionManager::SystemBusyStatusClientSyncd))
        return; // a second report after the step completed
    busy->SetSystemBusy(true);
    emit SystemBusySyncCompleteSignal();
}

void cRemoteConnectionManager::Connecting_SyncingScenesStateEntered()
{
    // Reset on entry and not in the function below, which calls itself again through the timer and
    // would otherwise not run out of retries.
    mSceneManagerIdleRetries = 0;
    GiveSceneManagersTheirPartners();
}

void cRemoteConnectionManager::GiveSceneManagersTheirPartners()
{
    const bool withSurface = mConnectionType.load() == SurfaceAndStageBox;
    // With a rack alone, the two surface paths are passed empty and only the rack's scene manager
    // gets a path. False means the managers could not take their partners yet.
    const bool given = mSystem->SetRemoteSceneManagers(
        RemotePath(mStageBoxHostName, "StageBox Scene Manager"),
        withSurface ? RemotePath(mSurfaceHostName, "Surface Scene Manager") : std::string(),
        withSurface ? RemotePath(mSurfaceHostName, "Scene Manager Intermediate") : std::string(), mLocalIsMaster);
    if (!given) {
        // After a reconfiguration the show's current settings may still be
        // recalling (its channel ganging waits for the links of the steps
        // before); a busy manager would refuse its partner and no scene would
        // be synchronised. Asked again without blocking, for a bounded time.
        if (mSceneManagerIdleRetries < kSceneManagerIdleRetries) {
            ++mSceneManagerIdleRetries;
            LaterInThisAttempt(kSceneManagerIdleRetryMs, [this] { GiveSceneManagersTheirPartners(); });
            return;
        }
        QZ_ERROR("The scene managers stayed busy for %d ms; scenes are not synchronised",
                 kSceneManagerIdleRetries * kSceneManagerIdleRetryMs);
    }
    // Started even when the partners were refused to the end, so the step still finishes by way of
    // the remaining count.
    mSceneSyncTimer->start(mSceneProgressPeriodMs);
}

// Asks on every tick how many scenes are left and passes the number on for display. At 0 the timer
// stops before the completion signal, so the signal is sent once and the machine goes on to the
// mixer configuration.
void cRemoteConnectionManager::SyncScenesTimerFiredSlot()
{
    const int remaining = mSystem->GetScenesRemainingToSync(mConnectionType.load() == SurfaceAndStageBox);
    emit NumberOfScenesRemaingToSyncSignal(remaining);
    if (remaining > 0)
        return;
    mSceneSyncTimer->stop();
    emit SceneSyncCompleteSignal();
}
