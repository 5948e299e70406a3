// Which driver words a changed slot of the reverbs ("Classic", "Hall", "EMT",
// "Room") and of the gated reverb and resonator affects.
#include "KRX/StageBox/Core/FX/FXManager.h"

#include "KRX/StageBox/Core/FX/FXManagerDriver.h"

// Turns a changed reverb parameter into one driver call, chosen by type number. Types 1 and 7 also
// need the sub-type to pick the reflection model: type 7 with sub-type 13 leads to
// ReflectionModelEMT, and a sub-type outside 9 to 15 does nothing. The calls carry no value, and
// unlisted types are ignored without a log entry. mDriver must be set beforehand.
void cFXManagerNetObject::ProcessRevParameters(sIFXCCParameter parameter)
{
    switch (int(parameter.meType)) {
    case 1: // Predelay
    case 7: // Size: the reflection model of the sub-type's program
        switch (int(parameter.meSubType)) {
        case 9:
        case 10:
            mDriver->ReflectionModelPlate();
            break;
        case 11:
        case 12:
            mDriver->ReflectionModelHall();
            break;
        case 13:
            mDriver->ReflectionModelEMT();
            break;
        case 14:
        case 15:
            mDriver->ReflectionModelRoom();
            break;
        default:
            break;
        }
        break;
    case 20: // Decay Delay
        mDriver->ReflectionModelEMT();
        break;
    case 2:
    case 13:
    case 14:
    case 21:
        mDriver->Decay();
        break;
    case 6:
        mDriver->SourceDiffusion();
        break;
    case 8:
        mDriver->Shape();
        break;
    case 9:
        mDriver->RefDetail();
        break;
    case 10:
        mDriver->DecayDiffusion();
        break;
    case 11:
        mDriver->Levels();
        break;
    case 12:
        mDriver->EchoTimes();
        break;
    case 18:
    case 19:
        mDriver->RevModulation();
        break;
    default:
        break;
    }
}

// Chooses by type alone and ignores the sub-type; a type without a case, such as 59 or 60, does
// nothing.
void cFXManagerNetObject::ProcessGatedVerbParameters(sIFXCCParameter parameter)
{
    switch (int(parameter.meType)) {
    case 52:
        mDriver->GatedVerbPreDelay();
        break;
    case 53:
    // Types 54 to 56 are the three times that RangeGatedVerb holds to a common total; they and
    // type 53 lead to the same driver call.
    case 54:
    case 55:
    case 56:
        mDriver->GatedVerbReflectionWeights();
        break;
    case 57:
        mDriver->GatedVerbWidth();
        break;
    case 58:
        mDriver->GatedVerbDiffusion();
        break;
    case 61:
        mDriver->GatedResonatorFreq();
        break;
    default:
        break;
    }
}
