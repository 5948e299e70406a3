#pragma once
// The process-wide owner of the current surface discovery object: the surface
// in this process at start, a real one once the editor connects to it.
class cApplicationSurfaceInterface;
class cSurfaceDiscoveryObjectBase;

class cSurfaceDiscovery
{
public:
    static constexpr const char* kSurfaceDiscoveryObjectName = "Surface Discovery Object";
    static constexpr unsigned kFindAttempts = 60;

    static cSurfaceDiscovery* Instance();
    static void DeleteInstance();

    // Replaces the current discovery object by one for the host ("" for the
    // surface in this process).
    void Connect(const char* host, cApplicationSurfaceInterface* application);
    cSurfaceDiscoveryObjectBase* GetSurfaceDiscoveryObject() const { return mSurfaceDiscoveryObject; }

private:
    cSurfaceDiscovery() = default;
    ~cSurfaceDiscovery();

    cSurfaceDiscoveryObjectBase* mSurfaceDiscoveryObject = nullptr;
};
