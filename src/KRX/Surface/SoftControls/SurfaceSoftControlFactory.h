#pragma once
// The factories of the surface's soft controls: the user keys' (adding Sel, Mix,
// the PAFL combinations and the scene keys to the base factory) and that of the
// keys of a network remote controller attached to the surface (adding its layer
// and LCD view keys, linked to the controller's manager).
#include "KRX/KRXCommon/SoftControls/IPControllerManagerType.h"
#include "KRX/KRXCommon/SoftControls/SoftControlFactoryBase.h"

class cSurfaceSoftControlFactory : public cSoftControlFactoryBase
{
public:
    cSoftControl* FromSoftSetting(const cSoftSetting* setting, UWORD index, bool ledSlot, cSoftLEDCallback* callback,
                                  const char* ownerText, cSoftControlAssignmentHelpers* helpers) override;
};

class cIPCtlrSurfaceSoftControlFactory : public cSurfaceSoftControlFactory
{
public:
    cIPCtlrSurfaceSoftControlFactory(eIPControllerManagerType model, UWORD index);

    cSoftControl* FromSoftSetting(const cSoftSetting* setting, UWORD index, bool ledSlot, cSoftLEDCallback* callback,
                                  const char* ownerText, cSoftControlAssignmentHelpers* helpers) override;

    // "Surface Lumo6 Manager %02d" or "Surface Lumo8 Manager %02d" with the controller's number.
    const char* GetManagerName() const { return mManagerName; }

private:
    eIPControllerManagerType mModel;
    UWORD mIndex;
    char mManagerName[64];
};
