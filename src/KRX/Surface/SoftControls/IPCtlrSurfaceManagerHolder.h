#pragma once
// "Surface IP Ctlr Manager Holder": the surface's 32 network remote controller
// managers, "Surface Lumo6 Manager 01" to "16" first, then "Surface Lumo8
// Manager 01" to "16", each keeping its settings in the surface's storage
// image in that order. The surface root creates it through Factory().
#include "KRX/KRXCommon/IPController/IPCtlrManagerHolderBase.h"

class cMixRackConfigurationSource;

class cIPCtlrSurfaceManagerHolder : public cIPCtlrManagerHolderBase
{
public:
    // The managers read the mix rack's prefix and configurations from `mixRack`.
    cIPCtlrSurfaceManagerHolder(const char* name, cNonVolatileStorageManager& storage,
                                const cMixRackConfigurationSource& mixRack);
    ~cIPCtlrSurfaceManagerHolder() override;

    // What the surface root is given to create its holder. The managers follow
    // `mixRack`, which must outlive the holder: by default the mix rack that
    // the surface's discovery object reports.
    static cIPCtlrManagerHolder::tFactory Factory(const cMixRackConfigurationSource& mixRack);
    static cIPCtlrManagerHolder::tFactory Factory();
};
