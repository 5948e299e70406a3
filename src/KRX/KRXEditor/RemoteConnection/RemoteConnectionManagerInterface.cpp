#include "KRX/KRXEditor/RemoteConnection/RemoteConnectionManagerInterface.h"

cRemoteConnectionManagerInterface::cRemoteConnectionManagerInterface(QObject* parent) : QObject(parent) {}

void cRemoteConnectionManagerInterface::setConnectionState(eConnectionState state)
{
    if (state == mConnectionState)
        return;
    mConnectionState = state;
    emit connectionStateChanged(state);
}
