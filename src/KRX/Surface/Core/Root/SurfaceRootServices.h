#pragma once
// What the surface's identity objects ask of the surface root. The root
// implements it; until it exists, callers may be given none.
#include "Common/Qt/QZTypes.h"

class cSurfaceRootServices
{
public:
    virtual ~cSurfaceRootServices() = default;
    // While locked the surface controls accept no input.
    virtual void SetSurfaceLock(bool locked) = 0;
    // A new user is logged in: redraw what depends on the permissions.
    virtual void UserChanged() = 0;
    // The mix rack changed whether an input's preamp is trimmed from the surface.
    virtual void NewInputPreAmpOption(UBYTE input) = 0;
    // Loads a simulated expander device on expander port `device`.
    virtual void LoadOfflineCorvexDevice(UBYTE device) = 0;
};
