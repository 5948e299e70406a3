/*
 * Builds the pitch doubler's panel in three passes: the widgets are created, placed from a table
 * of design rectangles, then bound to the unit's parameter slots. Both voices run through the same
 * code, with the side number picking the widgets, the rectangles and a block of six slots.
 * Creation order also decides what lies on top. Afterwards a touch on a value display toggles its
 * control's connection, and a change of a modulation switch shows or hides that voice's shade.
 */
#include "KRX/KRXCommon/TouchScreen/FXUnits/PitchDoublerControlUnit.h"

#include "KRX/KRXCommon/Faders/FaderLookup.h"
#include "KRX/KRXCommon/FX/FXProgramDefine.h"
#include "KRX/KRXCommon/TouchScreen/FXUnits/FXFaderStyles.h"
#include "KRX/KRXCommon/TouchScreen/FXUnits/FXImages.h"
#include "KRX/KRXCommon/TouchScreen/FXUnits/FXLibraryScroller.h"
#include "KRX/KRXCommon/TouchScreen/FXUnits/FXScreenKit.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/FXUnit.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "KRX/KRXQtGUIComponents/FXCCFormat.h"
#include "KRX/KRXQtGUIComponents/FXGUIIdentity.h"
#include "KRX/KRXQtGUIComponents/UserControlSwitch.h"
#include "QtGUIComponents/QZNetDrivers/QZCCValueInterpreterQObject.h"
#include "QtGUIComponents/QZNetDrivers/UserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/FaderWidget.h"
#include "QtGUIComponents/Widgets/FontManager.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/RotaryWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/TwinTextWidget.h"

namespace PitchDoublerControlUnitLocal {
struct sRect {
    int x, y, w, h;
};
// One voice's design rectangles.
struct sVoiceLayout {
    // Three of these are not widget positions: delayKnob and pitchKnob supply only a knob height,
    // and offset only a width and height for the switch's offsets.
    sRect delayKnob, delay, pitchKnob, pitch, delayValue, pitchValue, rate, depth, level, levelValue, offset,
        modulation, shade, active;
};
// Row 0 is the left voice, row 1 the right. The values are matched to the fields by position, so
// both must keep the same order. The right voice is not an exact shift of the left: the delay
// fader moves by 450 (35 to 485), the depth knob by 452 (210 to 662).
const sVoiceLayout kLayouts[2] = {
    {{39, 116, 52, 29},
     {35, 116, 58, 97},
     {127, 40, 52, 29},
     {123, 40, 58, 173},
     {32, 224, 64, 24},
     {129, 224, 44, 24},
     {265, 48, 40, 40},
     {210, 102, 40, 40},
     {256, 172, 40, 40},
     {207, 224, 44, 24},
     {207, 55, 5, 5},
     {207, 55, 47, 32},
     {198, 14, 122, 165},
     {208, 44, 45, 16}},
    {{489, 116, 52, 29},
     {485, 116, 58, 97},
     {578, 40, 52, 29},
     {574, 40, 58, 173},
     {483, 224, 64, 24},
     {579, 224, 44, 24},
     {716, 48, 40, 40},
     {662, 102, 40, 40},
     {707, 172, 40, 40},
     {657, 224, 44, 24},
     {657, 55, 5, 5},
     {657, 55, 47, 32},
     {648, 14, 122, 165},
     {658, 44, 45, 16}}};
// The FX font styles of the unit-input name (Arial Narrow 10 bold) and the
// scroller (Arial Narrow 12 bold), both dark grey, and of the "Active"
// labels (Arial Narrow 12 bold, light grey).
constexpr int kNameStyle = 41;
constexpr int kScrollerStyle = 37;
constexpr int kActiveStyle = 38;

void Place(QWidget* widget, const sRect& r) { cFXScreenKit::Place(widget, r.x, r.y, r.w, r.h); }

// For sizes that are handed to a widget as plain numbers and so do not pass through Place.
QRect Resized(const sRect& r) { return cFXGUIIdentity::GetResizedRect(r.x, r.y, r.w, r.h); }

cTwinTextWidget* ValueDisplay(QWidget* parent)
{
    const cFontManager* fonts = cFontManager::Instance();
    return new cTwinTextWidget(fonts->mStyleWhite12, fonts->mStyleWhite9, parent);
}

cFaderWidget* Fader(QWidget* parent, eFXFaderStyle style)
{
    auto* fader = new cFaderWidget(parent);
    fader->SetMouseControlForced(true);
    cFXFaderStyles::SetFaderStyle(fader, style);
    return fader;
}

cRotaryWidget* Knob(QWidget* parent, sAffinePotImages* pot)
{
    auto* knob = new cRotaryWidget(parent);
    knob->SetAffinePotImages(pot, false);
    return knob;
}
} // namespace PitchDoublerControlUnitLocal

// The array is indexed at run time, which needs a real object; before C++17 an in-class constexpr
// member has none without this definition.
constexpr std::array<UWORD, cPitchDoublerControlUnit::kNumberOfBindings> cPitchDoublerControlUnit::kBindingSlots;

cPitchDoublerControlUnit::cPitchDoublerControlUnit(const char* name, cFormBase* parent, cFXUnit* unit)
    : cFXControlUnitBase(name, parent, unit, eFXUnitPitchDoubler)
{
    SetHelpTag(QStringLiteral("FXPitchDoubler"));
    if (cFXImages* images = cFXScreenKit::Images())
        CreateBackgroundPixmap(images->GetPitchDoublerFXUnitBackground());
    // The order is fixed: placing and binding both use the widget pointers that CreateComponents
    // fills in.
    CreateComponents();
    LayoutComponents();
    CreateControls();
}

void cPitchDoublerControlUnit::CreateFaders(sVoice& voice)
{
    using namespace PitchDoublerControlUnitLocal;
    // The styles go with the design heights: 97 for the delay fader, 173 for the pitch fader.
    voice.delay = Fader(this, FX_FADER_STYLE_SHORT);
    voice.pitch = Fader(this, FX_FADER_STYLE_LONG);
    voice.delayValue = ValueDisplay(this);
    voice.pitchValue = ValueDisplay(this);
    // Touching a value attaches its fader to the surface's rotary, or lets it go.
    connect(voice.delayValue, &cTwinTextWidget::MousePressed, voice.delay, &cUserControl::PublicToggleConnection);
    connect(voice.pitchValue, &cTwinTextWidget::MousePressed, voice.pitch, &cUserControl::PublicToggleConnection);
}

// Only the level gets a value display; rate and depth are bound later without one.
void cPitchDoublerControlUnit::CreateRotaries(sVoice& voice, sAffinePotImages* pot)
{
    using namespace PitchDoublerControlUnitLocal;
    voice.rate = Knob(this, pot);
    voice.depth = Knob(this, pot);
    voice.level = Knob(this, pot);
    voice.levelValue = ValueDisplay(this);
    connect(voice.levelValue, &cTwinTextWidget::MousePressed, voice.level, &cUserControl::PublicToggleConnection);
}

void cPitchDoublerControlUnit::CreateComponents()
{
    using namespace PitchDoublerControlUnitLocal;
    cFXImages* images = cFXScreenKit::Images();
    mUnitInputName = cFXScreenKit::CreateUnitInputName(this, cFXScreenKit::FontStyle(kNameStyle));
    mLibraryScroller =
        cFXScreenKit::CreateLibraryScroller(this, cFXScreenKit::FontStyle(kScrollerStyle), &mLibraryDriver);
    CreateFaders(mVoices[0]);
    CreateFaders(mVoices[1]);
    // One set of pot pictures serves all seven knobs: three per voice and the width.
    sAffinePotImages* pot = images->GetVocalShiftSmallAffinePot();
    CreateRotaries(mVoices[0], pot);
    CreateRotaries(mVoices[1], pot);
    mWidth = Knob(this, pot);
    // Made after the knobs, so they lie above the rate and depth knobs.
    for (sVoice& voice : mVoices) {
        voice.shade = new cImageWidget(this);
        voice.shade->SetImage(images->GetPitchDoublerBlockingImage(), cImageWidget::STRETCHED);
        voice.shade->setAttribute(Qt::WA_TransparentForMouseEvents);
        // The screen's style sheet would fill a plain widget behind the picture.
        voice.shade->setStyleSheet(QStringLiteral("background: transparent;"));
    }
    // Made after the shades so that the switches stay on top. The left switch (207, 55, 47 by 32)
    // lies wholly inside its shade (198, 14, 122 by 165) and would otherwise be dimmed along with
    // the knobs it turns on.
    cSwitchImages* switchImages = images->GetPitchDoublerSwitch();
    for (sVoice& voice : mVoices)
        voice.modulation = new cUserControlSwitch(switchImages, this);
    // Connected before CreateControls binds the switches, so a state change raised by the binding
    // already reaches the shade. Until the first change the shade keeps its default visibility,
    // shown with the panel, which is the picture for state 0.
    connect(mVoices[0].modulation, &cUserControlSwitch::StateChangedSignal, this, &cPitchDoublerControlUnit::BlockLeft);
    connect(mVoices[1].modulation, &cUserControlSwitch::StateChangedSignal, this,
            &cPitchDoublerControlUnit::BlockRight);
    // Made last for the same reason as the switches: the label lies within the shade's rectangle
    // and must be drawn over it.
    for (sVoice& voice : mVoices)
        voice.active = new cTextDisplay(QStringLiteral("Active"), cFXScreenKit::FontStyle(kActiveStyle), this);
}

// Places the faders, knobs and value displays of one voice; side must be 0 or 1, as it indexes
// both arrays unchecked. The switch, shade and label are left to LayoutComponents.
void cPitchDoublerControlUnit::LayoutVoice(int side)
{
    using namespace PitchDoublerControlUnitLocal;
    const sVoice& voice = mVoices[size_t(side)];
    const sVoiceLayout& l = kLayouts[side];
    // The knob is drawn inside the fader, so placing the widget does not set its height; it is
    // scaled here from the same design units.
    voice.delay->SetFaderKnobHeight(Resized(l.delayKnob).height());
    Place(voice.delay, l.delay);
    voice.pitch->SetFaderKnobHeight(Resized(l.pitchKnob).height());
    Place(voice.pitch, l.pitch);
    Place(voice.delayValue, l.delayValue);
    Place(voice.pitchValue, l.pitchValue);
    Place(voice.rate, l.rate);
    Place(voice.depth, l.depth);
    Place(voice.level, l.level);
    Place(voice.levelValue, l.levelValue);
}

// Sets only geometry, from constant values, and creates nothing, so it can run again once the
// widgets exist.
void cPitchDoublerControlUnit::LayoutComponents()
{
    using namespace PitchDoublerControlUnitLocal;
    cFXScreenKit::Place(mLibraryScroller, 338, 227, 115, 24);
    cFXScreenKit::Place(mUnitInputName, 338, 206, 115, 24);
    LayoutVoice(0);
    LayoutVoice(1);
    cFXScreenKit::Place(mWidth, 374, 119, 40, 40);
    for (int side = 0; side < 2; ++side) {
        const sVoice& voice = mVoices[size_t(side)];
        const QRect offset = Resized(kLayouts[side].offset);
        // Scaling the 5 by 5 design offset keeps it in proportion to the switch, which is resized
        // as well.
        voice.modulation->SetOffsets(offset.height(), offset.width(), offset.height(), offset.width());
        Place(voice.modulation, kLayouts[side].modulation);
    }
    for (int side = 0; side < 2; ++side)
        Place(mVoices[size_t(side)].shade, kLayouts[side].shade);
    for (int side = 0; side < 2; ++side)
        Place(mVoices[size_t(side)].active, kLayouts[side].active);
}

// Binds twelve voice controls and the width knob, and records each control and driver under its
// binding index. That index is side * 6 + i: the right voice's level is side 1, i 4, so index 10,
// which kBindingSlots maps to slot 3.
void cPitchDoublerControlUnit::CreateControls()
{
    cFXUnit* unit = GetFXUnit();
    const eIFXDSPProgType program = unit->GetIFXDSPProgType();
    for (int side = 0; side < 2; ++side) {
        const sVoice& voice = mVoices[size_t(side)];
        const int first = side * 6;
        // The rows must stay in the order of each block of six in kBindingSlots, since only the
        // position ties a control to its slot. The type in the modulation row is not used, because
        // switches are picked out by pointer before the type is looked at.
        const struct {
            cUserControl* control;
            cTwinTextWidget* display;
            cUserControl::eContinuousControllerType type;
        } bindings[6] = {{voice.delay, voice.delayValue, cUserControl::LINEAR_DELTA},
                         {voice.pitch, voice.pitchValue, cUserControl::LINEAR_DELTA},
                         {voice.rate, nullptr, cUserControl::LINEAR},
                         {voice.depth, nullptr, cUserControl::LINEAR},
                         {voice.level, voice.levelValue, cUserControl::NON_LINEAR},
                         {voice.modulation, nullptr, cUserControl::LINEAR}};
        for (int i = 0; i < 6; ++i) {
            const UWORD slot = kBindingSlots[size_t(first + i)];
            const auto& b = bindings[i];
            cUserControlDriverWrapper* driver = nullptr;
            if (b.control == voice.modulation) {
                driver = cFXScreenKit::BindSwitchToSlot(this, voice.modulation, slot);
            } else if (b.type == cUserControl::NON_LINEAR) {
                // The level follows the fader law up to 0 dB; a range link is
                // refused for that kind, so the value link alone.
                const sIFXCCParameter parameter = cFXProgramDefine::GetIFXParameter(program, slot);
                // The slot leads to its parameter, the parameter to its type, and the type to the
                // format that the driver is given.
                const sIFXDSPParameterType type = cFXProgramDefine::GetParameterType(parameter.meType);
                driver = new cUserControlDriverWrapper(
                    sFXCCFormat::GetQZCCFormat(type.meFormat), b.control,
                    cFXScreenKit::ParamControlName(this, slot).constData(), &gFaderLookupToZeroDb,
                    cUIManagerHolder::Instance()->GetExternalControllerManager());
                // The unit writes the target's name into this buffer, so it has to be filled
                // before Link reads it.
                char target[cFXUnit::kNetObjectNameLength];
                unit->GetFXCCNameToLinkTo(target, slot);
                driver->Link(target, unit->GetFXCCValueParamToLinkTo(slot), 0, true);
                if (parameter.meMode == 1)
                    b.control->SetExternalControlSuspended(true);
            } else {
                driver = cFXScreenKit::BindToSlot(this, b.control, slot, true, b.type);
            }
            // Rate, depth and modulation have no display. The others show their value through the
            // driver's own interpreter, so the driver must exist first.
            if (b.display)
                b.display->ConnectToValueInterpreter(driver->GetValueInterpreter());
            // Both arrays share the index, so GetControl(i) and GetDriver(i) belong together.
            mControls[size_t(first + i)] = b.control;
            mDrivers[size_t(first + i)] = driver;
        }
    }
    // The width takes the place after the two blocks of six: index 12, slot 8.
    mControls[12] = mWidth;
    mDrivers[12] = cFXScreenKit::BindToSlot(this, mWidth, kBindingSlots[12]);
}

// Reads the switch's current state and takes no argument, so it gives the right result whether
// called by the signal or directly. State 0 shows the shade; every other state hides it.
void cPitchDoublerControlUnit::BlockLeft()
{
    sVoice& voice = mVoices[0];
    voice.shade->setVisible(voice.modulation->GetCurrentState() == 0);
}

// Does the same for voice 1; each switch is connected to its own slot, so neither has to find out
// which one changed.
void cPitchDoublerControlUnit::BlockRight()
{
    sVoice& voice = mVoices[1];
    voice.shade->setVisible(voice.modulation->GetCurrentState() == 0);
}
