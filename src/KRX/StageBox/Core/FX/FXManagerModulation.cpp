// Which driver operations a changed slot of the LFO-driven programs, the
// sub-harmonic synthesiser, the pitch shifters, the rotary speaker, the
// bucket-brigade delay and the overdrive calls.
#include "KRX/StageBox/Core/FX/FXManager.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/StageBox/Core/FX/FXManagerDriver.h"

// Maps a changed slot of the modulation, pitch, rotary, delay and drive effects to the driver
// operation that rebuilds the words depending on it. The handlers carry no values themselves: they
// pass on at most a type or a subtype. TakeParameterOfTypeNotHeld serves code that knows only a
// type: GetParameterSubType finds the subtype in the active program, the caller gets it back
// through subType, and TakeParameterValue then fetches the value. If the program has no slot of
// that type, the lookup logs an error and the subtype is 91.
UWORD cFXManagerNetObject::TakeParameterOfTypeNotHeld(eIFXDSPParamType type, eIFXDSPParamSubType& subType)
{
    subType = GetParameterSubType(type);
    return TakeParameterValue(type, subType);
}

// HandlerFor sends the flanger, chorus, doubler, tremolo and phaser programs here alike, so the
// switch holds the types of all of them; a program meets just those its own slot table contains.
void cFXManagerNetObject::ProcessStdModParameters(sIFXCCParameter parameter)
{
    switch (int(parameter.meType)) {
    case 33:
        mDriver->StdModLFOSpeed();
        break;
    // Both types select an LFO setting through one operation, so the type goes along to tell them
    // apart.
    case 34:
    case 68:
        mDriver->StdModLFOSelector(parameter.meType);
        break;
    case 35:
        mDriver->StdModLFOPhaseSplit();
        break;
    case 36:
    case 37:
        mDriver->StdModPan();
        break;
    case 38:
        mDriver->StdModMultiVoice();
        break;
    // These three types share one operation, so a change to one of them has the delay pointers
    // worked out again as a group.
    case 39:
    case 40:
    case 41:
        mDriver->StdModDelayPtrs();
        break;
    case 42:
        mDriver->StdModRegen();
        break;
    case 43:
    case 44:
        mDriver->StdModModeType();
        break;
    case 47:
        mDriver->StdModManualLFO();
        break;
    case 62:
        mDriver->PhaserModFiltersAB();
        break;
    case 63:
    case 64:
        mDriver->PhaserDepthOffset();
        break;
    case 67:
        mDriver->PhaserDistortionGain();
        break;
    default:
        QZ_ERROR("no std mod params handled: param type 0x%X", unsigned(parameter.meType));
        break;
    }
}

void cFXManagerNetObject::ProcessSubHarmonicSynthParameters(sIFXCCParameter parameter)
{
    // Levels, phase and type are rebuilt in one call, so it makes no difference which of the two
    // slots changed.
    const int type = int(parameter.meType);
    if (type == 50 || type == 51)
        mDriver->SubHarmonicLevelsPhaseType();
    else
        QZ_ERROR("no sub harmonic params handled: param type 0x%X", unsigned(type));
}

void cFXManagerNetObject::ProcessPitchShiftParameters(sIFXCCParameter parameter)
{
    switch (int(parameter.meType)) {
    // Delay, level and LFO speed pass the subtype on, so just the part it names is updated.
    case 83:
        mDriver->PitchShiftDelayChange(parameter.meSubType);
        break;
    case 84:
        mDriver->PitchShiftLevelChange(parameter.meSubType);
        break;
    case 85:
        mDriver->PitchShiftOutputWidth();
        break;
    case 86:
        mDriver->PitchShiftLFOSpeedChange(parameter.meSubType);
        break;
    // The factor operation gets neither type nor subtype, so a change to one of these six slots
    // recalculates the factor from the complete group.
    case 80:
    case 81:
    case 82:
    case 87:
    case 88:
    case 89:
        mDriver->PitchShiftFactorChange();
        break;
    default:
        QZ_ERROR("No pitch shift parameters handled: param type 0x%X", unsigned(parameter.meType));
        break;
    }
}

void cFXManagerNetObject::ProcessRotarySpeakerParameters(sIFXCCParameter parameter)
{
    // Apart from the pairs 98 and 107, and 108 and 109, each type has its own operation. None of
    // them takes an argument.
    switch (int(parameter.meType)) {
    case 98:
    case 107:
        mDriver->RotarySpeakerSpeedControl();
        break;
    case 99:
        mDriver->RotarySpeakerMainsChange();
        break;
    case 100:
        mDriver->RotarySpeakerMainsWeightChange();
        break;
    case 101:
        mDriver->RotarySpeakerBalanceChange();
        break;
    case 102:
        mDriver->RotarySpeakerBackPanelChange();
        break;
    case 103:
        mDriver->RotarySpeakerWidthChange();
        break;
    case 104:
        mDriver->RotarySpeakerDiffuserChange();
        break;
    case 105:
        mDriver->RotarySpeakerMicrophonesChange();
        break;
    case 106:
        mDriver->RotarySpeakerMicrophoneSeparationChange();
        break;
    case 108:
    case 109:
        mDriver->RotarySpeakerDriveChange();
        break;
    default:
        QZ_ERROR("No Rotary parameters handled: param type 0x%X", unsigned(parameter.meType));
        break;
    }
}

void cFXManagerNetObject::ProcessBBDelayParameters(sIFXCCParameter parameter)
{
    // 202 to 213, both ends included, recompute the complete set of words. 180 is the global tempo
    // lock, which UpdateFXGlobalTapTempo reads straight from the slot, so here it is just cleared,
    // as is 214.
    const int type = int(parameter.meType);
    if (type >= 202 && type <= 213)
        mDriver->BBDelayParamChanged();
    else if (type == 180 || type == 214)
        ClearParameterChanged(parameter.meType, IFX_SUBTYPE_NONE);
    else
        QZ_ERROR("No BBDelay parameters handled: param type 0x%X", unsigned(type));
}

void cFXManagerNetObject::ProcessOverdriveParameters(sIFXCCParameter parameter)
{
    // The subtype goes to each operation, so a change is confined to the part of the effect that
    // it names.
    const eIFXDSPParamSubType subType = parameter.meSubType;
    switch (int(parameter.meType)) {
    case 153:
    case 156:
        mDriver->OverdriveMultiplierChange(subType);
        break;
    case 154:
        mDriver->OverdriveBiasChange(subType);
        break;
    case 155:
        mDriver->OverdriveSymmetryChange(subType);
        break;
    case 157:
    case 158:
        mDriver->OverdriveEmphasisChange(subType);
        break;
    case 159:
    case 160:
        mDriver->OverdriveFiltersChange(subType);
        break;
    default:
        QZ_ERROR("No Overdrive parameters handled: param type 0x%X", unsigned(parameter.meType));
        break;
    }
}
