#pragma once
// Follows how many network connections a unit has, as its identification
// object reports the number, and signals each report to the network pages.
#include "QZNet/Core/NetObject.h"

#include <QObject>

#include <atomic>

class cDiscoveryObjectBase;

class cNetworkConnectionCounter : public QObject, public cNetObject
{
    Q_OBJECT
public:
    static constexpr const char* kMixRackName = "MixRack UI Unit Name Manager";
    static constexpr const char* kSurfaceName = "Surface UI Unit Name Manager";
    // The identification object's count of connections.
    static constexpr UWORD kIdentityConnections = 0x1001;

    cNetworkConnectionCounter(cDiscoveryObjectBase* Discovery, const char* Name, QObject* Parent = nullptr);
    ~cNetworkConnectionCounter() override;

    void EntrypointMessage(cQZNetMessage& message) override;
    UBYTE GetNumberOfConnections() const { return mNumberOfConnections.load(std::memory_order_relaxed); }

signals:
    void NumberOfConnectionsChanged(UBYTE NumberOfConnections);

private:
    std::atomic<UBYTE> mNumberOfConnections{0};
};
