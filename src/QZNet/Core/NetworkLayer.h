#pragma once
// The router and the system builder reach the network through this interface;
// the connection table of the layer above installs itself as the implementation.
// Without one, nothing leaves the process.
#include "Common/Qt/QZTypes.h"

#include <QByteArray>

class cQZNetMessage;

class cNetworkLayerInterface
{
public:
    virtual ~cNetworkLayerInterface();
    virtual void NetworkInitialise() = 0;
    // Id of a connection to host, opening one if needed (blocking); 0xFFFF when none can be had.
    virtual UWORD NetworkFindConnection(const char* host) = 0;
    // Host name of a connection; empty when the slot is empty.
    virtual QByteArray NetworkGetHostNameFromConnId(UWORD connectionId) = 0;
    virtual void SendNetworkMessage(const cQZNetMessage& message) = 0;
    virtual void SendNetworkDatagramMessage(const cQZNetMessage& message) = 0;
};

void SetNetworkLayer(cNetworkLayerInterface* layer);
cNetworkLayerInterface* GetNetworkLayer();

// The layer above registers how the network is brought up, since this layer
// cannot create the connection table itself. NetworkInitialise calls it when no
// network layer is installed yet.
typedef void (*tNetworkInitialiser)();
void SetNetworkInitialiser(tNetworkInitialiser initialiser);

// Forwarders used by the router and the builder; they do nothing (find: 0xFFFF,
// host name: null) when no network layer is installed.
// NetworkInitialise: the installed layer's initialisation, or the registered
// initialiser when there is no layer yet.
void NetworkInitialise();
UWORD NetworkFindConnection(const char* host);
// Sets found to false when no network layer exists.
QByteArray NetworkGetHostNameFromConnId(UWORD connectionId, bool* found = nullptr);
void SendNetworkMessage(const cQZNetMessage& message);
void SendNetworkDatagramMessage(const cQZNetMessage& message);
