/*
 * Tells the connection manager of a changed mixer configuration, using a queued connection from
 * its own signal to its own slot.
 */
#include "KRX/KRXEditor/RemoteConnection/MixerConfigurationRemoteConnection.h"

#include "KRX/KRXEditor/Application.h"
#include "KRX/KRXEditor/RemoteConnection/RemoteConnectionManager.h"

cMixerConfigurationRemoteConnection::cMixerConfigurationRemoteConnection()
    : cConfigurationRemoteConnection(kObjectName, kIdentityParameter)
{
    // Queued delivery needs a running event loop in this object's thread; until then the change
    // waits.
    connect(this, &cMixerConfigurationRemoteConnection::MixerConfigurationChanged, this,
            &cMixerConfigurationRemoteConnection::MixerConfigurationChangedSlot, Qt::QueuedConnection);
}

void cMixerConfigurationRemoteConnection::MixerConfigurationChangedSlot()
{
    // Either pointer may be null, and the change is then ignored.
    cApplication* application = cApplication::Instance();
    cRemoteConnectionManager* manager = application ? application->GetRemoteConnectionManager() : nullptr;
    if (manager)
        manager->MixerConfigurationChanged();
}
