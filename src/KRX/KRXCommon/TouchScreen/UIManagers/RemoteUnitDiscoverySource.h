#pragma once
// What the manager holder needs of the editor's remote connection, which lies
// above this layer: the discovery objects of the units the editor is
// connected to, and the object whose signals say when each has connected or
// gone. The remote connection manager registers itself here while it exists.
#include <atomic>

class QObject;
class cDiscoveryObjectBase;

class cRemoteUnitDiscoverySource
{
public:
    virtual ~cRemoteUnitDiscoverySource() = default;
    // Null while that unit is not connected. GUI thread.
    virtual cDiscoveryObjectBase* GetRemoteMixRackDiscoveryObject() const = 0;
    virtual cDiscoveryObjectBase* GetRemoteSurfaceDiscoveryObject() const = 0;
    // Whether the connection has been made whole (linked and synchronised).
    virtual bool IsRemoteConnectionComplete() const = 0;
    // Emits ConnectedStateEnteredSignal(), StageBoxDisconnected() and
    // SurfaceDisconnected().
    virtual QObject* GetConnectionSignalSource() = 0;

    static cRemoteUnitDiscoverySource* Instance() { return sInstance.load(std::memory_order_acquire); }
    static void SetInstance(cRemoteUnitDiscoverySource* Instance)
    {
        sInstance.store(Instance, std::memory_order_release);
    }

private:
    static inline std::atomic<cRemoteUnitDiscoverySource*> sInstance{nullptr};
};
