#include "KRX/KRXEditor/RemoteConnection/RemoteConnectionManager.h"

#include "Common/Qt/DebugTrace.h"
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
