#pragma once
// What the surface's objects ask of the application that hosts the surface.
// The editor's application implements it.
#include "KRX/KRXCommon/UserProfile/UserProfile.h"

class cSurfaceRootServices;

class cSurfaceApplicationServices
{
public:
    virtual ~cSurfaceApplicationServices() = default;
    // Records the kind of shut-down (true: power off, false: restart) and starts it.
    virtual void ShutDownRequested(bool powerOff) = 0;
    virtual void StageboxConnectionCancelRequested() = 0;
    // The surface root, or none while it is not built.
    virtual cSurfaceRootServices* GetSurfaceRootServices() = 0;
    // Whether the logged-in user holds the permission.
    virtual bool GetCurrentUserPermission(eUserPermissions permission) = 0;
    // Announces that the current user may not do what was asked (through the
    // surface's user identification).
    virtual void PermissionBlocked() = 0;
};
