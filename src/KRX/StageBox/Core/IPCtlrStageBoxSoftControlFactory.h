#pragma once
// The soft controls of one network remote controller served by the mix rack:
// its layer and LCD view keys link to the controller's own manager ("StageBox
// Lumo6 Manager %02d" or "StageBox Lumo8 Manager %02d"); every other function
// is the rack's generic control.
#include "KRX/KRXCommon/SoftControls/IPControllerManagerType.h"
#include "KRX/KRXCommon/SoftControls/SoftControlFactoryBase.h"

class cIPCtlrStageBoxSoftControlFactory : public cSoftControlFactoryBase
{
public:
    cIPCtlrStageBoxSoftControlFactory(eIPControllerManagerType model, UWORD index);

    cSoftControl* FromSoftSetting(const cSoftSetting* setting, UWORD index, bool ledSlot, cSoftLEDCallback* callback,
                                  const char* ownerText, cSoftControlAssignmentHelpers* helpers) override;

    eIPControllerManagerType GetModel() const { return mModel; }
    UWORD GetIndex() const { return mIndex; }
    const char* GetManagerName() const { return mManagerName; }

private:
    eIPControllerManagerType mModel;
    UWORD mIndex;
    char mManagerName[64];
};
