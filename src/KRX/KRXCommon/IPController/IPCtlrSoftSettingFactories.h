#pragma once
// The soft setting factories of the network remote controllers' keys: the
// unit's own factory plus the two functions only a remote controller carries,
// Layer Change and LCD View. The mix rack's controllers start from the base
// factory, the surface's from the surface's factory.
#include "KRX/KRXCommon/SoftSettings/SurfaceSoftSettingFactory.h"

class cIPCtlrStageBoxSoftSettingFactory : public cSoftSettingFactoryBase
{
public:
    cSoftSetting* CreateBlankSoftSetting(eSoftFunction function) override;
};

class cIPCtlrSurfaceSoftSettingFactory : public cSurfaceSoftSettingFactory
{
public:
    cSoftSetting* CreateBlankSoftSetting(eSoftFunction function) override;
};
