/*
 * Passes a changed input configuration on to the connection manager by way of a queued signal to
 * itself.
 */
#include "KRX/KRXEditor/RemoteConnection/InputConfigurationRemoteConnection.h"

#include "KRX/KRXEditor/Application.h"
#include "KRX/KRXEditor/RemoteConnection/RemoteConnectionManager.h"

cInputConfigurationRemoteConnection::cInputConfigurationRemoteConnection()
    : cConfigurationRemoteConnection(kObjectName, kIdentityParameter)
{
    // The emitting thread does not wait; the slot runs later, from the event loop of this object's
    // thread.
    connect(this, &cInputConfigurationRemoteConnection::InputConfigurationChanged, this,
            &cInputConfigurationRemoteConnection::InputConfigurationChangedSlot, Qt::QueuedConnection);
}

void cInputConfigurationRemoteConnection::InputConfigurationChangedSlot()
{
    cApplication* application = cApplication::Instance();
    cRemoteConnectionManager* manager = application ? application->GetRemoteConnectionManager() : nullptr;
    // Without an application or a manager the change is dropped.
    if (manager)
        manager->InputConfigurationChanged();
}
