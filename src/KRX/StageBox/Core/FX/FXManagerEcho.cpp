// Which driver words a changed slot of the tape echo ("Echo") and the tape
// delay ("Tape Delay") affects: every slot recomputes the whole set.
#include "KRX/StageBox/Core/FX/FXManager.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/StageBox/Core/FX/FXManagerDriver.h"

void cFXManagerNetObject::ProcessEchoParameters(sIFXCCParameter parameter)
{
    const int type = int(parameter.meType);
    if (type >= 227 && type <= 233)
        mDriver->EchoParamChanged();
    else
        QZ_ERROR("No Echo parameters handled: param type 0x%X", parameter.meType);
}

void cFXManagerNetObject::ProcessTapeDelayParameters(sIFXCCParameter parameter)
{
    const int type = int(parameter.meType);
    if (type >= 181 && type <= 201)
        mDriver->TapeDelayParamChanged();
    else
        QZ_ERROR("No Tape Delay parameters handled: param type 0x%X", parameter.meType);
}
