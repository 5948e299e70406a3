/*
 * Keeps the process-wide pointer to the installed network layer and forwards network calls to it.
 * Each forwarder loads the pointer once, so its null test and its call see the same layer.
 * Bringing the network up falls back to the registered initialiser while no layer is installed.
 */
#include "QZNet/Core/NetworkLayer.h"

#include <atomic>

namespace {
std::atomic<cNetworkLayerInterface*>& Layer()
{
    // Built on the first call, so static initialisers in other source files can already use it.
    static std::atomic<cNetworkLayerInterface*> layer{nullptr};
    return layer;
}
std::atomic<tNetworkInitialiser>& Initialiser()
{
    static std::atomic<tNetworkInitialiser> initialiser{nullptr};
    return initialiser;
}
} // namespace

void SetNetworkInitialiser(tNetworkInitialiser initialiser) { Initialiser().store(initialiser); }

cNetworkLayerInterface::~cNetworkLayerInterface()
{
    cNetworkLayerInterface* self = this;
    // Clears the pointer if it still names this layer; one installed since then stays. A failed
    // exchange overwrites self, hence the local copy.
    Layer().compare_exchange_strong(self, nullptr);
}

void SetNetworkLayer(cNetworkLayerInterface* layer) { Layer().store(layer); }
cNetworkLayerInterface* GetNetworkLayer() { return Layer().load(); }

void NetworkInitialise()
{
    if (cNetworkLayerInterface* layer = GetNetworkLayer())
        layer->NetworkInitialise();
    else if (tNetworkInitialiser initialiser = Initialiser().load())
        initialiser();
}

UWORD NetworkFindConnection(const char* host)
{
    cNetworkLayerInterface* layer = GetNetworkLayer();
    return layer ? layer->NetworkFindConnection(host) : 0xFFFF;
}

QByteArray NetworkGetHostNameFromConnId(UWORD connectionId, bool* found)
{
    cNetworkLayerInterface* layer = GetNetworkLayer();
    // Tells whether a layer exists, not whether the connection does: an empty slot gives true and
    // an empty name.
    if (found)
        *found = layer != nullptr;
    return layer ? layer->NetworkGetHostNameFromConnId(connectionId) : QByteArray();
}

void SendNetworkMessage(const cQZNetMessage& message)
{
    if (cNetworkLayerInterface* layer = GetNetworkLayer())
        layer->SendNetworkMessage(message);
}

void SendNetworkDatagramMessage(const cQZNetMessage& message)
{
    if (cNetworkLayerInterface* layer = GetNetworkLayer())
        layer->SendNetworkDatagramMessage(message);
}
