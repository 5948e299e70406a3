#pragma once
// What whoever starts a surface gives the root to make the objects of the
// layers above it. Either may be absent: the surface then runs without them.
#include "KRX/KRXCommon/SoftControls/IPCtlrManagerHolder.h"

class cSurfaceSoftControlsFactory;

struct sSurfaceFactories
{
    // The soft rotaries, the Home key manager and the user keys. Used in the
    // constructor and again when the rack has answered, so it must outlive
    // the surface's second phase.
    cSurfaceSoftControlsFactory* mSoftControls = nullptr;
    // "Surface IP Ctlr Manager Holder".
    cIPCtlrManagerHolder::tFactory mIPCtlrHolder;
};
