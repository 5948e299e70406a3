#pragma once
// The process-wide owner of the current surface discovery object: the surface
// in this process at start, a real one once the editor connects to it.
class cApplicationSurfaceInterface;
class cSurfaceDiscoveryObjectBase;

#include <atomic>

class cSurfaceDiscovery
{
public:
    static constexpr const char* kSurfaceDiscoveryObjectName = "Surface Discovery Object";
    // Finds sent before the surface is reported unreachable.
    static constexpr unsigned kMaximumRetries = 50;

    static cSurfaceDiscovery* Instance();
    static void DeleteInstance();

    // Replaces the current discovery object by one for the unit name ("" for
    // the surface in this process). GUI thread.
    void Connect(const char* unitName, cApplicationSurfaceInterface* application);
    // Published only once built; null before the first Connect.
    cSurfaceDiscoveryObjectBase* GetSurfaceDiscoveryObject() const
    {
        return mSurfaceDiscoveryObject.load(std::memory_order_acquire);
    }

private:
    cSurfaceDiscovery() = default;
    ~cSurfaceDiscovery();

    std::atomic<cSurfaceDiscoveryObjectBase*> mSurfaceDiscoveryObject{nullptr};
};
