#include "KRX/KRXEditor/RemoteConnection/RemoteConnectionManager.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXEditor/RemoteConnection/ParameterLink/RemoteParameterLinkManager.h"
#include "QZNet/QT/NetworkConnection.h"

cRemoteConnectionManager::cRemoteConnectionManager(QObject* parent) : QObject(parent) {}

cRemoteConnectionManager::~cRemoteConnectionManager() = default;

cConnectionTerminatedBehaviourDelegate::eConnectionTerminatedBehaviour
cRemoteConnectionManager::GetConnectionTerminatedBehaviour(UWORD)
{
    return eSearchAgain;
}

void cRemoteConnectionManager::ConnectNetworkConnectionSignals()
{
    cNetworkConnection* connection = cNetworkConnection::Instance();
    if (!connection) {
        QZ_ERROR("No network connection to follow");
        return;
    }
    ++mNetworkConnectionsFollowed;
}

void cRemoteConnectionManager::ClearupConnectionObjects() { ++mClearups; }

void cRemoteConnectionManager::MixerConfigurationChanged()
{
    if (!mParameterLinkManager) {
        QZ_EVENT("Mixer configuration change before any parameter linking: ignored");
        return;
    }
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
