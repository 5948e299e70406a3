// Which driver words a changed slot of the speaker matrix ("SpkrMatrix")
// affects: input mode, matrix, per-output delays and mutes and the three
// crossovers with their switch.
#include "KRX/StageBox/Core/FX/FXManager.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/StageBox/Core/FX/FXManagerDriver.h"

void cFXManagerNetObject::ProcessSpkrMatrixParameters(sIFXCCParameter parameter)
{
    switch (int(parameter.meType)) {
    case 69:
        mDriver->SpkrMatrixInputType();
        break;
    case 70:
        mDriver->SpkrMatrixCoefType();
        break;
    case 71:
    case 77:
        mDriver->SpkrMatrixXoverLeftRight();
        break;
    case 72:
    case 78:
        mDriver->SpkrMatrixXoverSubHighPass();
        break;
    case 73:
    case 79:
        mDriver->SpkrMatrixXoverSubLowPass();
        break;
    case 74:
        mDriver->SpkrMatrixDelayOffset(parameter.meSubType);
        break;
    case 75:
        mDriver->SpkrMatrixChannelMutes(parameter.meSubType);
        break;
    case 76:
        mDriver->SpkrMatrixXoverSwitch();
        break;
    default:
        QZ_ERROR("no spkr matrix params handled: param type 0x%X", parameter.meType);
        break;
    }
}
