/*
 * Queues the links that tie one identity parameter of the local side to the remote one, and turns
 * reports about it into two events. SetRemoteHost starts the work by queuing a report link to this
 * object and a two-way link between the identities. Reports then arrive through EntrypointMessage,
 * and the atomic flag decides whether the subclass announces a first synchronisation or a change.
 */
#include "KRX/KRXEditor/RemoteConnection/ConfigurationRemoteConnection.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/Surface/StageBoxDiscoveryObjectBase.h"
#include "KRX/KRXEditor/RemoteConnection/RemoteLinkPath.h"
#include "QZNet/Core/SystemBuilder.h"

cConfigurationRemoteConnection::cConfigurationRemoteConnection(const char* name, UWORD identityParameter)
    : QObject(nullptr), cNetObject(name, 1, false, false), mIdentityParameter(identityParameter)
{
}

cConfigurationRemoteConnection::~cConfigurationRemoteConnection() { Unregister(); }

// Connect to the subclass's signals before this call: with the local side master, the initial
// synchronisation is announced before it returns.
void cConfigurationRemoteConnection::SetRemoteHost(const std::string& RemoteHost, bool LocalIsMaster)
{
    mRemoteHost = RemoteHost;
    mLocalIsMaster = LocalIsMaster;
    CreateAssignments();
}

void cConfigurationRemoteConnection::QueueLink(const std::string& source, const std::string& destination,
                                               UWORD destinationParameter, UBYTE sync, bool bidirectional)
{
    if (!gSystemBuilder) {
        QZ_ERROR("No system builder to link %s", GetObjectName());
        return;
    }
    // A path over its limit is logged and cut, and the link is still queued.
    if (source.size() > kMaxSourcePath || destination.size() > kMaxDestinationPath)
        QZ_ERROR("Configuration link path too long, cut: %s -> %s", source.c_str(), destination.c_str());
    sParameterLinkingCommand command;
    // The source is the identity parameter in every link; the destination varies, for example
    // 0x1003 to 0x1000 for the report to this object, but 0x1003 to 0x1003 between the identities.
    command.mSourceParameter = mIdentityParameter;
    RemoteLinkPath::Fill(command, source.substr(0, kMaxSourcePath), destination.substr(0, kMaxDestinationPath));
    command.mSync = sync;
    command.mRemove = 0;
    command.mBidirectional = bidirectional ? 1 : 0;
    command.mDestinationParameter = destinationParameter;
    gSystemBuilder->AddLinkCommandToList(command, bidirectional);
}

void cConfigurationRemoteConnection::CreateAssignments()
{
    const std::string local = cStageBoxDiscoveryObjectBase::kIdentityName;
    const std::string remote = mRemoteHost + "/" + local;
    // The local identity tells this object of every setting of the configuration.
    QueueLink(local, GetObjectName(), kReportParameter, 0, false);
    // The master's configuration is copied to the other side at once.
    if (mLocalIsMaster)
        QueueLink(local, remote, mIdentityParameter, 1, true);
    else
        QueueLink(remote, local, mIdentityParameter, 1, true);
    if (mLocalIsMaster) {
        // The local configuration already is the one that counts.
        mInitialSyncDone.store(true);
        // The flag is set first, so a handler that asks IsInitialSyncDone gets true.
        EmitInitialSynchronised();
    }
}

void cConfigurationRemoteConnection::EntrypointMessage(cQZNetMessage& message)
{
    if (message.mMethod != kReportParameter) {
        cNetObject::EntrypointMessage(message);
        return;
    }
    ConfigurationReceived();
}

void cConfigurationRemoteConnection::ConfigurationReceived()
{
    // Every setting counts, a repeat of the current configuration too: the
    // identity passes each one on, changed or not.
    if (!mInitialSyncDone.exchange(true))
        EmitInitialSynchronised();
    else
        EmitChanged();
}
