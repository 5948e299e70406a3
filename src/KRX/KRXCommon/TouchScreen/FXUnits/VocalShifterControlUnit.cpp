/*
 * Sets up three groups of voice controls, the third being a mirror of the left voice. Left and
 * right are bound to parameter slots; the mirror has no drivers and works through signals tied to
 * the left voice's widgets and through the left voice's value interpreters. Linking swaps which
 * group is visible on the right side and writes nothing to the right voice's parameters. The
 * constructor creates and connects, then places, then binds, and flattening needs the drivers from
 * that last step.
 */
#include "KRX/KRXCommon/TouchScreen/FXUnits/VocalShifterControlUnit.h"

#include "KRX/KRXCommon/TouchScreen/FXUnits/FXImages.h"
#include "KRX/KRXCommon/TouchScreen/FXUnits/FXLibraryScroller.h"
#include "KRX/KRXCommon/TouchScreen/FXUnits/FXScreenKit.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/FXUnit.h"
#include "KRX/KRXQtGUIComponents/FXGUIIdentity.h"
#include "KRX/KRXQtGUIComponents/UserControlSwitch.h"
#include "QtGUIComponents/QZNetDrivers/QZCCValueInterpreterQObject.h"
#include "QtGUIComponents/QZNetDrivers/UserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/RotaryWidget.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"

#include <initializer_list>
#include <utility>

namespace VocalShifterControlUnitLocal {
// FX font slots: Arial 12 grey, Arial Narrow 12 bold dark grey.
constexpr int kValueFont = 40;
constexpr int kNameFont = 37;
} // namespace VocalShifterControlUnitLocal

cVocalShifterControlUnit::cVocalShifterControlUnit(const char* name, cFormBase* parent, cFXUnit* unit)
    : cFXControlUnitBase(name, parent, unit, eFXUnitVocalShift)
{
    SetHelpTag(QStringLiteral("FXVocalShifter"));
    CreateBackgroundPixmap(cFXScreenKit::Images()->GetVocalShiftFXUnitBackground());
    CreateComponents();
    LayoutComponents();
    CreateControls();
}

// Makes widgets alone, for the mirror as well as for the two bound voices. Flatten is momentary
// and gets no driver: it stands for no parameter and just triggers a post to the other three.
void cVocalShifterControlUnit::MakeVoice(sVoice& voice)
{
    cFXImages* images = cFXScreenKit::Images();
    const sFontStyle& font = cFXScreenKit::FontStyle(VocalShifterControlUnitLocal::kValueFont);
    for (cRotaryValueWidget** rotary : {&voice.mSemitones, &voice.mCents}) {
        *rotary = new cRotaryValueWidget(font, this);
        (*rotary)->SetAffinePotImages(images->GetVocalShiftAffinePot(), false);
    }
    voice.mOctave = new cUserControlSwitch(images->GetVocalShiftSwitch(), this);
    voice.mOctave->SetInverted(true);
    voice.mFlatten = new cSwitchWidget(this);
    voice.mFlatten->SetSwitchImages(images->GetVocalShiftSwitch());
    voice.mFlatten->SetMomentary(true);
}

void cVocalShifterControlUnit::CreateComponents()
{
    using namespace VocalShifterControlUnitLocal;
    cFXImages* images = cFXScreenKit::Images();
    mUnitInputName = cFXScreenKit::CreateUnitInputName(this, cFXScreenKit::FontStyle(kNameFont));
    mLibraryScroller = cFXScreenKit::CreateLibraryScroller(this, cFXScreenKit::FontStyle(kNameFont), &mLibraryDriver);
    MakeVoice(mLeft);
    MakeVoice(mRight);
    MakeVoice(mMirror);
    mLinkSwitch = new cUserControlSwitch(images->GetVocalShiftSwitch(), this);
    mWidth = new cRotaryWidget(this);
    mWidth->SetAffinePotImages(images->GetVocalShiftSmallAffinePot(), false);

    // The mirrors and the left voice move each other.
    for (auto pair : {std::make_pair(mLeft.mSemitones, mMirror.mSemitones), std::make_pair(mLeft.mCents, mMirror.mCents)}) {
        cRotaryValueWidget* left = pair.first;
        cRotaryValueWidget* mirror = pair.second;
        // Connected in both directions because either widget may be the one that moves: the mirror
        // under the user's hand while linked, or the left rotary.
        connect(left, &cRotaryValueWidget::PositionUpdated, mirror, &cRotaryValueWidget::UpdateToPosSlot);
        connect(mirror, &cRotaryValueWidget::PositionUpdated, left, &cRotaryValueWidget::UpdateToPosSlot);
        // The driver belongs to the left rotary, so its connection state is passed to the mirror,
        // and a toggle made on the mirror is handed back to the left one.
        connect(left, &cUserControl::ConnectionChanged, mirror, &cRotaryValueWidget::ExternalControlSlaved);
        connect(mirror, &cUserControl::ToggleConnection, left, &cUserControl::ToggleConnection);
        // While linked the mirror is the control the user sees on the right, so it has to accept
        // the mouse.
        mirror->SetMouseControlSuspended(false);
    }
    connect(mLeft.mOctave, &cUserControlSwitch::StateChangedSignal, mMirror.mOctave, &cUserControlSwitch::SetState);
    connect(mMirror.mOctave, &cUserControlSwitch::StateChangedSignal, mLeft.mOctave, &cUserControlSwitch::SetState);
    connect(mLeft.mFlatten, &cSwitchWidget::StateChangedSignal, this, &cVocalShifterControlUnit::FlattenLeft);
    // The mirror's button flattens the left voice. Its own driver pointers are null, so Flatten
    // must not be given mMirror.
    connect(mMirror.mFlatten, &cSwitchWidget::StateChangedSignal, this, &cVocalShifterControlUnit::FlattenLeft);
    connect(mRight.mFlatten, &cSwitchWidget::StateChangedSignal, this, &cVocalShifterControlUnit::FlattenRight);
    connect(mLinkSwitch, &cUserControlSwitch::StateChangedSignal, this, &cVocalShifterControlUnit::LinkPressed);
    // Matches an unlinked panel. LinkPressed is not run here, so the right voice stays visible
    // until the link switch reports a change.
    for (QWidget* mirror : std::initializer_list<QWidget*>{mMirror.mSemitones, mMirror.mCents, mMirror.mOctave,
                                                          mMirror.mFlatten})
        mirror->hide();
}

void cVocalShifterControlUnit::PlaceVoice(sVoice& voice, int semitonesX, int centsX, int octaveX, int flattenX)
{
    cFXScreenKit::Place(voice.mSemitones, semitonesX, 96, 66, 66);
    cFXScreenKit::Place(voice.mCents, centsX, 96, 66, 66);
    cFXScreenKit::Place(voice.mOctave, octaveX, 203, 51, 37);
    cFXScreenKit::Place(voice.mFlatten, flattenX, 203, 51, 37);
}

void cVocalShifterControlUnit::LayoutComponents()
{
    cFXScreenKit::Place(mUnitInputName, 539, 21, 134, 28);
    cFXScreenKit::Place(mLibraryScroller, 539, 41, 134, 28);
    PlaceVoice(mLeft, 69, 236, 75, 243);
    PlaceVoice(mRight, 488, 655, 496, 660);
    // The same numbers as the right voice, so that linking swaps the controls in place; change
    // both lines together.
    PlaceVoice(mMirror, 488, 655, 496, 660);
    cFXScreenKit::Place(mLinkSwitch, 369, 38, 51, 37);
    cFXScreenKit::Place(mWidth, 374, 149, 40, 40);
}

// The slots of a voice run cents, semitones, octave, while the helper takes semitones first: left
// is slots 0 to 2, passed as 1, 0, 2, and right is 3 to 5, passed as 4, 3, 5.
void cVocalShifterControlUnit::CreateControls()
{
    const auto bindRotaries = [this](sVoice& voice, UWORD semitones, UWORD cents, UWORD octave) {
        voice.mSemitonesDriver = cFXScreenKit::BindToSlot(this, voice.mSemitones, semitones);
        voice.mSemitones->ConnectToValueInterpreter(voice.mSemitonesDriver->GetValueInterpreter());
        voice.mCentsDriver = cFXScreenKit::BindToSlot(this, voice.mCents, cents, true, cUserControl::LINEAR_DELTA);
        voice.mCents->ConnectToValueInterpreter(voice.mCentsDriver->GetValueInterpreter());
        voice.mOctaveDriver = cFXScreenKit::BindSwitchToSlot(this, voice.mOctave, octave);
        // When the program table marks the octave slot as fixed, external control of the switch is
        // suspended.
        voice.mOctave->SetExternalControlSuspended(
            cFXScreenKit::Slot(mFXUnit->GetIFXDSPProgType(), octave).meMode == IFX_MODE_FIXED);
    };
    bindRotaries(mLeft, 1, 0, 2);
    // Must follow the binding of the left voice, because its driver pointers are null before that.
    mMirror.mSemitones->ConnectToValueInterpreter(mLeft.mSemitonesDriver->GetValueInterpreter());
    mMirror.mCents->ConnectToValueInterpreter(mLeft.mCentsDriver->GetValueInterpreter());
    // BindSwitchToSlot is not run for the mirror, so its state map is set directly from the type
    // of slot 2, the left octave's slot.
    mMirror.mOctave->SetStateMapForLinearOffsetParam(
        cFXScreenKit::Type(cFXScreenKit::Slot(mFXUnit->GetIFXDSPProgType(), 2)));
    bindRotaries(mRight, 4, 3, 5);
    mLinkDriver = cFXScreenKit::BindSwitchToSlot(this, mLinkSwitch, 7);
    mWidthDriver = cFXScreenKit::BindToSlot(this, mWidth, 6);
}

// Posts 0x8000, half of 65536, through the drivers and not by moving the widgets. The voice must
// have been bound, as the drivers are used without a null test.
void cVocalShifterControlUnit::Flatten(const sVoice& voice)
{
    voice.mSemitonesDriver->PostContinuousControllerValue(kFlat);
    voice.mCentsDriver->PostContinuousControllerValue(kFlat);
    voice.mOctaveDriver->PostContinuousControllerValue(kFlat);
}

void cVocalShifterControlUnit::FlattenLeft() { Flatten(mLeft); }

void cVocalShifterControlUnit::FlattenRight() { Flatten(mRight); }

void cVocalShifterControlUnit::LinkPressed()
{
    const bool linked = mLinkSwitch->GetCurrentState() != 0;
    for (QWidget* control : std::initializer_list<QWidget*>{mRight.mSemitones, mRight.mCents, mRight.mOctave,
                                                           mRight.mFlatten})
        control->setVisible(!linked);
    for (QWidget* mirror : std::initializer_list<QWidget*>{mMirror.mSemitones, mMirror.mCents, mMirror.mOctave,
                                                          mMirror.mFlatten})
        mirror->setVisible(linked);
    // The right rotaries are now out of sight and give up their connections. Unlinking needs no
    // counterpart, because a connection shown on a mirror belongs to the left rotary, which stays
    // visible.
    if (linked) {
        mRight.mSemitones->PublicRequestDisconnection();
        mRight.mCents->PublicRequestDisconnection();
    }
}
