// Which driver words a changed slot of the multiband compressors ("MultiBC
// Four", "MultiBCThree") affects.
#include "KRX/StageBox/Core/FX/FXManager.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/StageBox/Core/FX/FXManagerDriver.h"

// Serves the four-band and the three-band compressor with one switch, in which fourBands decides
// where the two differ. The two thin methods at the end exist because a tHandler takes only the
// parameter; HandlerFor returns one or the other. Threshold, gain and ratio are set for the band
// named by the subtype, while the shared settings are rewritten for the program as a whole.
void cFXManagerNetObject::ProcessMultiBCompParameters(sIFXCCParameter parameter, bool fourBands)
{
    switch (int(parameter.meType)) {
    case 121:
        mDriver->MultiBCompSetThreshold(parameter.meSubType);
        break;
    case 122:
    case 123:
    case 131:
        // Type is one slot for all bands, so every band's times are rewritten.
        mDriver->MultiBCompSetAttackReleaseType(eIFXDSPParamSubType(63));
        mDriver->MultiBCompSetAttackReleaseType(eIFXDSPParamSubType(64));
        // Subtype 65 exists just with four bands: the three-band program gets 63, 64 and 66, so
        // its last band keeps the subtype it has with four.
        if (fourBands)
            mDriver->MultiBCompSetAttackReleaseType(eIFXDSPParamSubType(65));
        mDriver->MultiBCompSetAttackReleaseType(eIFXDSPParamSubType(66));
        break;
    case 124:
    case 134:
        mDriver->MultiBCompSetGain(parameter.meSubType);
        break;
    case 125:
        mDriver->MultiBCompSetRatio(parameter.meSubType);
        break;
    case 126:
    case 127:
        if (fourBands)
            mDriver->MultiBCompFourSetFrequency(parameter.meType);
        else
            mDriver->MultiBCompThreeSetFrequency(parameter.meType);
        break;
    case 128:
        // Three bands need two crossover frequencies, 126 and 127. The third, 128, belongs to four
        // bands and is otherwise reported like an unknown type.
        if (fourBands) {
            mDriver->MultiBCompFourSetFrequency(parameter.meType);
            break;
        }
        QZ_ERROR("no Multi B Compressor params handled: param type 0x%X", parameter.meType);
        break;
    case 129:
        mDriver->MultiBCompSetSlope();
        break;
    case 130:
        ClearParameterChanged(parameter.meType, parameter.meSubType);
        break;
    case 132:
        mDriver->MultiBCompSetSoftKnee(fourBands);
        break;
    case 133:
        mDriver->MultiBCompSetBypassed();
        break;
    case 135:
        mDriver->MultiBCompSetTrim();
        break;
    default:
        QZ_ERROR("no Multi B Compressor params handled: param type 0x%X", parameter.meType);
        break;
    }
}

void cFXManagerNetObject::ProcessMultiBCompFourParameters(sIFXCCParameter parameter)
{
    ProcessMultiBCompParameters(parameter, true);
}

void cFXManagerNetObject::ProcessMultiBCompThreeParameters(sIFXCCParameter parameter)
{
    ProcessMultiBCompParameters(parameter, false);
}
