// Which driver words a changed slot of the four plain delay programs affects.
#include "KRX/StageBox/Core/FX/FXManager.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/StageBox/Core/FX/FXManagerDriver.h"

void cFXManagerNetObject::ProcessStdDelayParameters(sIFXCCParameter parameter)
{
    switch (int(parameter.meType)) {
    case 23:
    case 24:
    case 25:
    case 32:
        mDriver->StdDelayTime();
        break;
    case 26:
        mDriver->StdDelayRegen();
        break;
    case 27:
        mDriver->StdDelayOutputWidth();
        break;
    default:
        QZ_ERROR("no std delay params handled: param type 0x%X", parameter.meType);
        break;
    }
}

void cFXManagerNetObject::ProcessStdDelaySubTsParameters(sIFXCCParameter parameter)
{
    switch (int(parameter.meType)) {
    case 25:
    case 32:
    case 45:
    case 46:
        mDriver->StdDelaySubTsTime();
        break;
    case 26:
        mDriver->StdDelaySubTsRegen();
        break;
    case 27:
        mDriver->StdDelaySubTsOutputWidth();
        break;
    default:
        QZ_ERROR("no std delay Sub Ts params handled: param type 0x%X", parameter.meType);
        break;
    }
}

void cFXManagerNetObject::ProcessStereoDelayParameters(sIFXCCParameter parameter)
{
    switch (int(parameter.meType)) {
    case 25:
    case 32:
    case 91:
    case 92:
        mDriver->StereoDelayTime();
        break;
    case 26:
        mDriver->StereoDelayRegen();
        break;
    case 27:
        mDriver->StereoDelayOutputWidth();
        break;
    default:
        break;
    }
}

void cFXManagerNetObject::ProcessStereoBeatDelayParameters(sIFXCCParameter parameter)
{
    const int type = int(parameter.meType);
    if (type >= 215 && type <= 225)
        mDriver->StereoBeatDelayParamChanged();
    else if (type == 180 || type == 226)
        ClearParameterChanged(parameter.meType, IFX_SUBTYPE_NONE);
}
