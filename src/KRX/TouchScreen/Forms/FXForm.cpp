#include "KRX/TouchScreen/Forms/FXForm.h"

#include "KRX/KRXCommon/TouchScreen/FXUnits/BucketBrigadeControlUnit.h"
#include "KRX/KRXCommon/TouchScreen/FXUnits/DigitalDelaySubTsControlUnit.h"
#include "KRX/KRXCommon/TouchScreen/FXUnits/DeEsserControlUnit.h"
#include "KRX/KRXCommon/TouchScreen/FXUnits/DynamicEQ4ControlUnit.h"
#include "KRX/KRXCommon/TouchScreen/FXUnits/EchoControlUnit.h"
#include "KRX/KRXCommon/TouchScreen/FXUnits/GatedVerbControlUnit.h"
#include "KRX/KRXCommon/TouchScreen/FXUnits/ModulatorControlUnits.h"
#include "KRX/KRXCommon/TouchScreen/FXUnits/ModulatorFlangerControlUnit.h"
#include "KRX/KRXCommon/TouchScreen/FXUnits/MultiBCompressorControlUnits.h"
#include "KRX/KRXCommon/TouchScreen/FXUnits/NullFXControlUnit.h"
#include "KRX/KRXCommon/TouchScreen/FXUnits/PitchDoublerControlUnit.h"
#include "KRX/KRXCommon/TouchScreen/FXUnits/RotarySpeakerControlUnit.h"
#include "KRX/KRXCommon/TouchScreen/FXUnits/SDRAMTestFXControlUnits.h"
#include "KRX/KRXCommon/TouchScreen/FXUnits/StereoBeatDelayControlUnit.h"
#include "KRX/KRXCommon/TouchScreen/FXUnits/StereoDelayControlUnit.h"
#include "KRX/KRXCommon/TouchScreen/FXUnits/SubHarmonicFXControlUnit.h"
#include "KRX/KRXCommon/TouchScreen/FXUnits/TapeDelayControlUnit.h"
#include "KRX/KRXCommon/TouchScreen/FXUnits/TestFXControlUnit.h"
#include "KRX/KRXCommon/TouchScreen/FXUnits/TransientDesignerControlUnit.h"
#include "KRX/KRXCommon/TouchScreen/FXUnits/VocalShifterControlUnit.h"
#include "KRX/KRXCommon/TouchScreen/FXUnits/Zorel1FXControlUnit.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/FXUnit.h"
#include "KRX/KRXCommon/UserProfile/UserProfile.h"
#include "KRX/KRXQtGUIComponents/BlockingWidget.h"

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
    return CreateFXControlUnitOfType(unit ? unit->GetEFXUnitType() : eFXUnitEmptyRack, ownerName, owner, unit);
}

namespace FXFormLocal {
cFXControlUnitBase* CreateScreen(eFXUnitType type, const char* ownerName, cFormBase* owner, cFXUnit* unit)
{
    // One line per effect type; Overdrive and any type without a line take
    // the plain parameter panel.
    switch (type) {
    case eFXUnitEmptyRack: return new cNullFXControlUnit(ownerName, owner, unit);
    case eFXUnitZorel: return new cZorel1FXControlUnit(ownerName, owner, unit);
    case eFXUnitDigitalDelay: return new cTestFXControlUnit(ownerName, owner, unit);
    case eFXUnitFlanger: return new cModulatorFlangerControlUnit(ownerName, owner, unit);
    case eFXUnitChorus: return new cModulatorChorusControlUnit(ownerName, owner, unit);
    case eFXUnitDoubler: return new cModulatorDoublerControlUnit(ownerName, owner, unit);
    case eFXUnitTremelo: return new cTestFXControlUnit(ownerName, owner, unit);
    case eFXUnitTwoTapDigitalDelay: return new cDigitalDelaySubTsControlUnit(ownerName, owner, unit);
    case eFXUnitSymphonic: return new cModulatorSymphonicControlUnit(ownerName, owner, unit);
    case eFXUnitSubHarmonicSynth: return new cSubHarmonicFXControlUnit(ownerName, owner, unit);
    case eFXUnitGatedVerb: return new cGatedVerbControlUnit(ownerName, owner, unit);
    case eFXUnitGatedResonator: return new cTestFXControlUnit(ownerName, owner, unit);
    case eFXUnitPhaser: return new cModulatorPhaserControlUnit(ownerName, owner, unit);
    case eFXUnitSpeakerMatrix: return new cTestFXControlUnit(ownerName, owner, unit);
    case eFXUnitFXV3Test: return new cTestFXControlUnit(ownerName, owner, unit);
    case eFXUnitSDRAMTest: return new cSDRAMTestFXControlUnit(ownerName, owner, unit);
    case eFXUnitSDRAMTestV2: return new cSDRAMTestV2FXControlUnit(ownerName, owner, unit);
    case eFXUnitSDRAMTestV3: return new cSDRAMTestV3FXControlUnit(ownerName, owner, unit);
    case eFXUnitSDRAMTestV4: return new cSDRAMTestV4FXControlUnit(ownerName, owner, unit);
    case eFXUnitVocalShift: return new cVocalShifterControlUnit(ownerName, owner, unit);
    case eFXUnitPitchDoubler: return new cPitchDoublerControlUnit(ownerName, owner, unit);
    case eFXUnitDeEsser: return new cDeEsserControlUnit(ownerName, owner, unit);
    case eFXUnitStereoDelay: return new cStereoDelayControlUnit(ownerName, owner, unit);
    case eFXUnitRotator: return new cRotarySpeakerControlUnit(ownerName, owner, unit);
    case eFXUnitTransient: return new cTransientDesignerControlUnit(ownerName, owner, unit);
    case eFXUnitDynamicEQ4: return new cDynamicEQ4ControlUnit(ownerName, owner, unit);
    case eFXUnitMultiBandCompFour: return new cMultiBCompressorFourControlUnit(ownerName, owner, unit);
    case eFXUnitMultiBandCompThree: return new cMultiBCompressorThreeControlUnit(ownerName, owner, unit);
    case eFXUnitDistortion: return new cTestFXControlUnit(ownerName, owner, unit);
    case eFXUnitChannelModel: return new cTestFXControlUnit(ownerName, owner, unit);
    case eFXUnitTapeDelay: return new cTapeDelayControlUnit(ownerName, owner, unit);
    case eFXUnitBucketBrigade: return new cBucketBrigadeControlUnit(ownerName, owner, unit);
    case eFXUnitStereoTapDelay: return new cStereoBeatDelayControlUnit(ownerName, owner, unit);
    case eFXUnitEcho: return new cEchoControlUnit(ownerName, owner, unit);
    default: return new cTestFXControlUnit(ownerName, owner, unit);
    }
}
} // namespace FXFormLocal

cFXControlUnitBase* cFXForm::CreateFXControlUnitOfType(eFXUnitType type, const char* ownerName, cFormBase* owner,
                                                       cFXUnit* unit)
{
    cFXControlUnitBase* screen = FXFormLocal::CreateScreen(type, ownerName, owner, unit);
    // Every effect's parameters are kept from a user without the right to
    // change them; the empty rack has none.
    if (type != eFXUnitEmptyRack)
        new cPermissionBlockingWidget(screen, eUP_FXParameters);
    return screen;
}
