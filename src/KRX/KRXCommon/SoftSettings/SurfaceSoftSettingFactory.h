#pragma once
// The surface's setting factory: adds the surface's own keys (select, mix, the
// PAFL combinations and the scene step and go keys) to the base factory.
#include "KRX/KRXCommon/SoftSettings/SoftSettingFactoryBase.h"

class cSurfaceSoftSettingFactory : public cSoftSettingFactoryBase
{
public:
    cSoftSetting* CreateBlankSoftSetting(eSoftFunction function) override;
};
