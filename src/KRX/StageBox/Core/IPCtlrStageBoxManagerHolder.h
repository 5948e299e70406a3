#pragma once
// "StageBox IP Ctlr Manager Holder": the mix rack's 32 network remote
// controller managers, "StageBox Lumo6 Manager 01" to "16" first, then
// "StageBox Lumo8 Manager 01" to "16", each keeping its settings in the rack's
// storage image in that order.
#include "KRX/KRXCommon/IPController/IPCtlrManagerHolderBase.h"

class cIPCtlrStageBoxManagerHolder : public cIPCtlrManagerHolderBase
{
public:
    cIPCtlrStageBoxManagerHolder(const char* name, cNonVolatileStorageManager& storage);
};
