/*
 * Builds the rotary speaker panel from one table that gives each control its kind, parameter slot
 * and design rectangle. Three loops over the same index create, place and bind the controls, so
 * the table row, widget and driver of a control share one number. The separation knob and its
 * overlay start hidden and appear only while the microphone selector is in its separation state.
 */
#include "KRX/KRXCommon/TouchScreen/FXUnits/RotarySpeakerControlUnit.h"

#include "KRX/KRXCommon/TouchScreen/FXUnits/FXImages.h"
#include "KRX/KRXCommon/TouchScreen/FXUnits/FXLibraryScroller.h"
#include "KRX/KRXCommon/TouchScreen/FXUnits/FXScreenKit.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/FXUnit.h"
#include "KRX/KRXQtGUIComponents/FXGUIIdentity.h"
#include "KRX/KRXQtGUIComponents/UserControlSwitch.h"
#include "QtGUIComponents/QZNetDrivers/MeterWidgetDriverWrapper.h"
#include "QtGUIComponents/QZNetDrivers/QZCCValueInterpreterQObject.h"
#include "QtGUIComponents/QZNetDrivers/UserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/FontManager.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/LevelLEDWidgets.h"
#include "QtGUIComponents/Widgets/RotaryWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"

namespace RotarySpeakerControlUnitLocal {
using cUnit = cRotarySpeakerControlUnit;
// The kind picks the widget and the way it is bound; the two switch kinds differ only in their
// pictures.
enum eKind { kRotary, kTwoState, kThreeState };
struct sControl {
    eKind kind;
    UWORD slot;
    int x, y, w, h;
};
// Rows are looked up by the class's control index, so their order must follow it. The slot is a
// separate number: row 0 uses slot 9. Slots 0 to 11 each occur once.
const sControl kControls[cUnit::kControls] = {
    {kTwoState, 9, 46, 63, 36, 44},    {kRotary, 0, 86, 50, 65, 65},      {kRotary, 5, 40, 165, 65, 65},
    {kRotary, 3, 130, 165, 65, 65},    {kTwoState, 6, 238, 179, 36, 44},  {kTwoState, 4, 330, 179, 36, 44},
    {kThreeState, 7, 412, 170, 35, 62}, {kRotary, 8, 530, 166, 65, 65},     {kThreeState, 2, 631, 170, 35, 62},
    {kTwoState, 1, 703, 179, 36, 44},  {kRotary, 10, 640, 50, 65, 65},    {kTwoState, 11, 710, 63, 36, 44}};
} // namespace RotarySpeakerControlUnitLocal

cRotarySpeakerControlUnit::cRotarySpeakerControlUnit(const char* name, cFormBase* parent, cFXUnit* unit)
    : cFXControlUnitBase(name, parent, unit, eFXUnitRotator)
{
    SetHelpTag(QStringLiteral("FXRotarySpeaker"));
    CreateBackgroundPixmap(cFXScreenKit::Images()->GetRotarySpeakerFXUnitBackground());
    CreateComponents();
    LayoutComponents();
    CreateControls();
}

// The cast is unchecked: it holds only while the table row at eMicrophones is a switch kind, and
// only after CreateComponents has filled mControls.
cUserControlSwitch* cRotarySpeakerControlUnit::GetMicrophoneSelector() const
{
    return static_cast<cUserControlSwitch*>(mControls[eMicrophones]);
}

void cRotarySpeakerControlUnit::CreateComponents()
{
    using namespace RotarySpeakerControlUnitLocal;
    const cFontManager* fonts = cFontManager::Instance();
    cFXImages* images = cFXScreenKit::Images();
    mUnitInputName = cFXScreenKit::CreateUnitInputName(this, fonts->mStyleWhite10);
    mLibraryScroller = cFXScreenKit::CreateLibraryScroller(this, fonts->mStyleWhite11, &mLibraryDriver);
    // Made before the controls, so the separation knob is drawn above this picture and not under
    // it.
    mSeparationOverlay = new cImageWidget(this);
    mSeparationOverlay->SetImage(images->GetRotarySpeakerSeperationActiveImage(), cImageWidget::STRETCHED);
    mSeparationOverlay->setAttribute(Qt::WA_TransparentForMouseEvents);
    // Only the picture: the panel's own captions lie under its clear parts.
    mSeparationOverlay->setAttribute(Qt::WA_NoSystemBackground);
    mSeparationOverlay->hide();
    sAffinePotImages* pot = images->GetRotarySpeakerAffinePot();
    cSwitchImages* threeState = images->GetRotarySpeakerThreeStateSwitch();
    cSwitchImages* onOff = images->GetRotarySpeakerOnOffSwitch();
    cSwitchImages* current = images->GetRotarySpeakerCurrentSwitch();
    mLamp = new cPulsingLEDWidget(this);
    for (int control = 0; control < kControls; ++control) {
        // The qualified name is needed: inside the class, plain kControls is the number of
        // controls, as in the loop condition, and not the table.
        const sControl& c = RotarySpeakerControlUnitLocal::kControls[control];
        if (c.kind == kRotary) {
            auto* rotary = new cRotaryWidget(this);
            rotary->SetAffinePotImages(pot, false);
            mControls[size_t(control)] = rotary;
        } else if (c.kind == kTwoState) {
            // The mains frequency switch shows 50 or 60; the others off or on.
            mControls[size_t(control)] = new cUserControlSwitch(control == eMainsFrequency ? current : onOff, this);
        } else {
            mControls[size_t(control)] = new cUserControlSwitch(threeState, this);
        }
    }
    // Knob and overlay both start hidden, so they agree until the selector first reports a change.
    mControls[eSeparation]->hide();
    mLamp->Init(-12000, 0, images->GetRotarySpeakerLED(), false);
    // The lamp follows the left tap meter and has no parameter slot, so it is bound here and not
    // in CreateControls.
    mLampDriver = cFXScreenKit::BindTapMeter(this, mLamp, "%s %d Left Tap Meter", cFXScreenKit::kLeftTapMeter);
    // Connected before the selector is bound, so a state change raised by the binding already
    // updates the knob and overlay.
    connect(GetMicrophoneSelector(), &cUserControlSwitch::StateChangedSignal, this,
            &cRotarySpeakerControlUnit::SeperationActive);
}

void cRotarySpeakerControlUnit::LayoutComponents()
{
    using namespace RotarySpeakerControlUnitLocal;
    cFXScreenKit::Place(mLibraryScroller, 518, 97, 106, 20);
    cFXScreenKit::Place(mUnitInputName, 518, 81, 106, 20);
    for (int control = 0; control < kControls; ++control) {
        const sControl& c = RotarySpeakerControlUnitLocal::kControls[control];
        cFXScreenKit::Place(mControls[size_t(control)], c.x, c.y, c.w, c.h);
    }
    // The overlay surrounds the rotary at 530, 166 (65 by 65): it spans 506 to 600 across and 152
    // to 236 down.
    cFXScreenKit::Place(mSeparationOverlay, 506, 152, 94, 84);
    cFXScreenKit::Place(mLamp, 188, 39, 36, 36);
}

// Hidden or not, the separation knob is bound like the other rotaries, so showing it later needs
// no new link.
void cRotarySpeakerControlUnit::CreateControls()
{
    using namespace RotarySpeakerControlUnitLocal;
    for (int control = 0; control < kControls; ++control) {
        const sControl& c = RotarySpeakerControlUnitLocal::kControls[control];
        if (c.kind == kRotary)
            mDrivers[size_t(control)] = cFXScreenKit::BindToSlot(this, mControls[size_t(control)], c.slot);
        else
            mDrivers[size_t(control)] = cFXScreenKit::BindSwitchToSlot(
                this, static_cast<cUserControlSwitch*>(mControls[size_t(control)]), c.slot);
    }
}

// Shows the knob and overlay together in the separation state and hides both in any other.
void cRotarySpeakerControlUnit::SeperationActive()
{
    cUserControl* separation = mControls[eSeparation];
    if (GetMicrophoneSelector()->GetCurrentState() == kSeparationMicrophones) {
        mSeparationOverlay->show();
        separation->show();
        return;
    }
    // Disconnection is requested before hiding, so that a knob no longer on screen is not left
    // attached to an external control.
    separation->PublicRequestDisconnection();
    mSeparationOverlay->hide();
    separation->hide();
}
