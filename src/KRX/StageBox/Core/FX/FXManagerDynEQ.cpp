// Which driver words a changed slot of the dynamics programs affects: the
// four-band dynamic EQ, the de-esser and the transient designer.
#include "KRX/StageBox/Core/FX/FXManager.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/StageBox/Core/FX/FXManagerDriver.h"

// Routes one pending slot of the dynamics programs to the driver operation that recalculates the
// words it affects. HandlerFor picks one of these methods by the active program, and
// ProcessFXParameter calls it inside a word batch. Types that need no DSP words go to
// ClearParameterChanged. An unknown type is logged and left pending for ProcessFXParameter to
// clear.
void cFXManagerNetObject::ProcessDynamicEQ4Parameters(sIFXCCParameter parameter)
{
    switch (int(parameter.meType)) {
    case 110:
    case 111:
    case 112:
    case 114:
    case 115:
        mDriver->DynEQSetCutBoostAndEQ(parameter.meSubType);
        break;
    case 113:
        mDriver->DynEQSetThreshold(parameter.meSubType);
        break;
    case 116:
    case 117:
    case 119:
        mDriver->DynEQSetEQInBypassTrim();
        break;
    // 118 has no driver operation here, so the slot is just taken off the list; left pending, it
    // would be reported and cleared by ProcessFXParameter.
    case 118:
        ClearParameterChanged(parameter.meType, parameter.meSubType);
        break;
    case 120:
        mDriver->DynEQSetSideChain();
        break;
    default:
        QZ_ERROR("no Dynamic EQ 4 params handled: param type 0x%X", parameter.meType);
        break;
    }
}

void cFXManagerNetObject::ProcessDeesserParameters(sIFXCCParameter parameter)
{
    const int type = int(parameter.meType);
    if (type >= 93 && type <= 96)
        mDriver->DeesserParameterChange();
    else if (type == 97)
        ClearParameterChanged(parameter.meType, parameter.meSubType);
    else
        QZ_ERROR("no de esser params handled: param type 0x%X", parameter.meType);
}

void cFXManagerNetObject::ProcessTransientDesignerParameters(sIFXCCParameter parameter)
{
    const int type = int(parameter.meType);
    if (type >= 136 && type <= 142)
        mDriver->TransientDesignerParamChanged();
    else
        QZ_ERROR("No Transient parameters handled: param type 0x%X", parameter.meType);
}
