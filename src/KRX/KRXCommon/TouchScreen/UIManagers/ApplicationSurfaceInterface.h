#pragma once
// How the surface discovery object reports to the application that hosts it.
// All calls come on the syscall thread.
#include "KRX/KRXCommon/Application/ApplicationStates.h"

class cApplicationSurfaceInterface
{
public:
    virtual ~cApplicationSurfaceInterface() = default;
    virtual void SurfaceConnectionTimeout() = 0;
    virtual void SurfaceUnitTypeInvalid() = 0;
    virtual void SurfaceVersionMissmatch() = 0;
    virtual void SurfaceInitialEnquiryComplete() = 0;
    virtual void SurfacesConnectionState(eSurfaceApplicationState state, eSurfaceConnectionFailedSubTypes subtype) = 0;
};
