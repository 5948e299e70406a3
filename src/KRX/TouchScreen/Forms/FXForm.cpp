#include "KRX/TouchScreen/Forms/FXForm.h"

#include "KRX/KRXCommon/TouchScreen/FXUnits/DeEsserControlUnit.h"
#include "KRX/KRXCommon/TouchScreen/FXUnits/DynamicEQ4ControlUnit.h"
#include "KRX/KRXCommon/TouchScreen/FXUnits/EchoControlUnit.h"
#include "KRX/KRXCommon/TouchScreen/FXUnits/ModulatorControlUnits.h"
#include "KRX/KRXCommon/TouchScreen/FXUnits/ModulatorFlangerControlUnit.h"
#include "KRX/KRXCommon/TouchScreen/FXUnits/MultiBCompressorControlUnits.h"
#include "KRX/KRXCommon/TouchScreen/FXUnits/NullFXControlUnit.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/FXUnit.h"
#include "KRX/TouchScreen/Forms/FXControlUnitForm.h"

cFXForm::cFXForm(QWidget* parent) : cFormBase(parent)
{
    setObjectName("cFXForm");
}

void cFXForm::FXUnitSelected(UBYTE unit, bool shown)
{
    mSelectedFXUnit = unit;
    mShownInMainArea = shown;
}

cFXControlUnitBase* cFXForm::CreateFXControlUnit(const char* ownerName, cFormBase* owner, cFXUnit* unit)
{
    // The effect types with a screen of their own; the others keep the
    // stand-in panel until theirs is made.
    switch (unit ? unit->GetEFXUnitType() : eFXUnitEmptyRack) {
    case eFXUnitEmptyRack: return new cNullFXControlUnit(ownerName, owner, unit);
    case eFXUnitFlanger: return new cModulatorFlangerControlUnit(ownerName, owner, unit);
    case eFXUnitChorus: return new cModulatorChorusControlUnit(ownerName, owner, unit);
    case eFXUnitDoubler: return new cModulatorDoublerControlUnit(ownerName, owner, unit);
    case eFXUnitSymphonic: return new cModulatorSymphonicControlUnit(ownerName, owner, unit);
    case eFXUnitPhaser: return new cModulatorPhaserControlUnit(ownerName, owner, unit);
    case eFXUnitEcho: return new cEchoControlUnit(ownerName, owner, unit);
    case eFXUnitDeEsser: return new cDeEsserControlUnit(ownerName, owner, unit);
    case eFXUnitDynamicEQ4: return new cDynamicEQ4ControlUnit(ownerName, owner, unit);
    case eFXUnitMultiBandCompFour: return new cMultiBCompressorFourControlUnit(ownerName, owner, unit);
    case eFXUnitMultiBandCompThree: return new cMultiBCompressorThreeControlUnit(ownerName, owner, unit);
    default: return new cFXControlUnitForm(ownerName, owner, unit);
    }
}
