/*
 * Builds the panel in three passes: widgets and signal connections, then pixel positions, then
 * bindings to the program's parameter slots; the later passes need the pointers set by the first.
 * Three control sets exist from the start, and the linked set and channel 2's set occupy the same
 * lower row, where the link switch decides which one is shown. The linked set is bound to channel
 * 1's slots, so the coupling comes from the shared binding and no values are copied here. Row
 * shading is worked out from the current switch states and not stored.
 */
#include "KRX/KRXCommon/TouchScreen/FXUnits/TransientDesignerControlUnit.h"

#include "KRX/KRXCommon/TouchScreen/FXUnits/FXImages.h"
#include "KRX/KRXCommon/TouchScreen/FXUnits/FXLibraryScroller.h"
#include "KRX/KRXCommon/TouchScreen/FXUnits/FXScreenKit.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/FXUnit.h"
#include "KRX/KRXQtGUIComponents/FXGUIIdentity.h"
#include "KRX/KRXQtGUIComponents/UserControlSwitch.h"
#include "QtGUIComponents/QZNetDrivers/MeterWidgetDriverWrapper.h"
#include "QtGUIComponents/QZNetDrivers/QZCCValueInterpreterQObject.h"
#include "QtGUIComponents/QZNetDrivers/UserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/LevelLEDWidgets.h"
#include "QtGUIComponents/Widgets/MeterWidget.h"
#include "QtGUIComponents/Widgets/RotaryWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"

namespace TransientDesignerControlUnitLocal {
struct sRect {
    int x, y, w, h;
};
// Upper row: pre-gain, attack, sustain, post-gain; the lower row is 122
// lower (the mode toggle 121, the in switch 124).
const sRect kRotaryRects[cTransientDesignerControlUnit::kRotaries] = {
    {306, 55, 44, 44}, {385, 48, 58, 58}, {477, 48, 58, 58}, {570, 55, 44, 44}};
// The meters' places, points and kinds (peak or level), in driver order 1 to 8.
struct sMeter {
    int x, y, point;
    bool level;
};
// Entries 0 to 3 stand left of the rotaries, 4 to 7 right of them. A peak meter and the level LEDs
// 16 pixels below it read the same point: entries 0 and 2 both use 36, at y 45 and y 61.
const sMeter kMeterPlaces[cTransientDesignerControlUnit::kMeters] = {
    {270, 45, 36, false}, {270, 167, 37, false}, {270, 61, 36, true},  {270, 183, 37, true},
    {635, 45, 38, false}, {635, 167, 39, false}, {635, 61, 38, true}, {635, 183, 39, true}};
} // namespace TransientDesignerControlUnitLocal

cTransientDesignerControlUnit::cTransientDesignerControlUnit(const char* name, cFormBase* parent, cFXUnit* unit)
    : cFXControlUnitBase(name, parent, unit, eFXUnitTransient)
{
    SetHelpTag(QStringLiteral("FXTransientDesigner"));
    CreateBackgroundPixmap(cFXScreenKit::Images()->GetTransientFXUnitBackground());
    CreateComponents();
    LayoutComponents();
    CreateControls();
}

// Makes the widgets of one set and leaves its driver pointers null until BindSet fills them in.
void cTransientDesignerControlUnit::MakeSet(sSet& set)
{
    // Pre-gain and post-gain small, attack and sustain large.
    cFXImages* images = cFXScreenKit::Images();
    for (size_t k = 0; k < set.mRotaries.size(); ++k) {
        set.mRotaries[k] = new cRotaryWidget(this);
        // Indexes 1 and 2 must stay the 58 pixel entries of kRotaryRects, since image and
        // rectangle are chosen separately.
        const bool large = k == 1 || k == 2;
        set.mRotaries[k]->SetAffinePotImages(
            large ? images->GetTransientLargeAffinePot() : images->GetTransientSmallAffinePot(), false);
    }
    set.mMode = new cUserControlSwitch(images->GetTransientToggleSwitch(), this);
    set.mIn = new cUserControlSwitch(images->GetTransientGreenSwitch(), this);
}

void cTransientDesignerControlUnit::CreateComponents()
{
    using namespace TransientDesignerControlUnitLocal;
    cFXImages* images = cFXScreenKit::Images();
    // Arial 13 and 14, dark grey.
    mUnitInputName = cFXScreenKit::CreateUnitInputName(this, cFXScreenKit::FontStyle(10));
    mLibraryScroller = cFXScreenKit::CreateLibraryScroller(this, cFXScreenKit::FontStyle(12), &mLibraryDriver);
    for (sSet& set : mSets)
        MakeSet(set);
    mLinkSwitch = new cUserControlSwitch(images->GetTransientYellowSwitch(), this);
    for (int n = 0; n < kMeters; ++n) {
        cMeterWidgetBase* meter = nullptr;
        if (kMeterPlaces[n].level) {
            auto* led = new cMultiLEDWidget(this);
            led->Init(images->GetTransientMultiLED(), false);
            meter = led;
        } else {
            auto* peak = new cMeterWidget(this);
            peak->SetStepped(1, mPeakThreshold, cBasicMeterWidget::eAlignment(0));
            peak->Init(-12288, 0, cMeterWidget::eMeterStyleDefault, images->GetTransientMeterImages(), 4608);
            meter = peak;
        }
        mMeters[size_t(n)] = meter;
        // Kept in a local so that the character data lives through the BindMeter call below.
        const QByteArray name = cFXScreenKit::NumberedName(this, "%s %d Output Meter %d", n + 1);
        mMeterDrivers[size_t(n)] = cFXScreenKit::BindMeter(this, meter, name.constData(), eMeterType(kMeterPlaces[n].point));
        if (!kMeterPlaces[n].level)
            mMeterDrivers[size_t(n)]->SetAttackAndDecayStep(32767, -32767);
    }
    const QImage fadeImage = images->GetTransientPanelFade();
    for (cImageWidget*& fade : mFades) {
        fade = new cImageWidget(this);
        fade->SetImage(fadeImage, cImageWidget::STRETCHED);
        // The fade covers the whole row, in switch included. If it took the mouse, a dimmed row
        // could not be switched on again by its own switch.
        fade->setAttribute(Qt::WA_TransparentForMouseEvents);
        // Only the translucent shadow: a background under it would hide the row.
        fade->setAttribute(Qt::WA_NoSystemBackground);
        fade->hide();
    }
    connect(mLinkSwitch, &cUserControlSwitch::StateChangedSignal, this, &cTransientDesignerControlUnit::LinkSwitch);
    connect(mSets[eChannel1].mIn, &cUserControlSwitch::StateChangedSignal, this,
            &cTransientDesignerControlUnit::LeftInChanged);
    connect(mSets[eChannel2].mIn, &cUserControlSwitch::StateChangedSignal, this,
            &cTransientDesignerControlUnit::RightInChanged);
    connect(mSets[eLinked].mIn, &cUserControlSwitch::StateChangedSignal, this,
            &cTransientDesignerControlUnit::LinkLeftInChanged);
    // Called by hand because no signal has come yet and both lower sets would otherwise be
    // visible. The connections are made before the binding, so a state change that comes with the
    // binding already finds its slot.
    LinkSwitch();
    FollowIn(eChannel1);
    FollowIn(mLinkSwitch->GetCurrentState() != 0 ? eLinked : eChannel2);
}

// The rotaries move by dy, but for the two switches dy is merely tested for zero. Their fixed
// lower positions fit a dy of 122; another value would separate them from the rotaries.
void cTransientDesignerControlUnit::PlaceSet(sSet& set, int dy)
{
    using namespace TransientDesignerControlUnitLocal;
    for (int k = 0; k < kRotaries; ++k)
        cFXScreenKit::Place(set.mRotaries[size_t(k)], kRotaryRects[k].x, kRotaryRects[k].y + dy, kRotaryRects[k].w,
                            kRotaryRects[k].h);
    cFXScreenKit::Place(set.mMode, 660, dy ? 169 : 48, 82, 56);
    cFXScreenKit::Place(set.mIn, 201, dy ? 182 : 58, 45, 45);
}

void cTransientDesignerControlUnit::LayoutComponents()
{
    using namespace TransientDesignerControlUnitLocal;
    cFXScreenKit::Place(mUnitInputName, 37, 123, 132, 28);
    cFXScreenKit::Place(mLibraryScroller, 37, 144, 132, 28);
    PlaceSet(mSets[eChannel1], 0);
    PlaceSet(mSets[eLinked], 122);
    PlaceSet(mSets[eChannel2], 122);
    cFXScreenKit::Place(mLinkSwitch, 75, 196, 45, 45);
    for (int n = 0; n < kMeters; ++n)
        cFXScreenKit::Place(mMeters[size_t(n)], kMeterPlaces[n].x, kMeterPlaces[n].y, 14, 15);
    cFXScreenKit::Place(mFades[eChannel1], 185, 31, 573, 91);
    cFXScreenKit::Place(mFades[eChannel2], 185, 150, 573, 91);
    cFXScreenKit::Place(mFades[eLinked], 185, 150, 573, 91);
}

// Slots run on from firstSlot: rotaries +0 to +3, mode toggle +4, in switch +5. Names count from
// one, so with firstSlot 6 the sustain rotary (k = 2) gets slot 8 and the number 9 in its name.
void cTransientDesignerControlUnit::BindSet(sSet& set, UWORD firstSlot, const char* nameFormat)
{
    for (int k = 0; k < kRotaries; ++k) {
        const UWORD slot = UWORD(firstSlot + k);
        set.mRotaryDrivers[size_t(k)] =
            cFXScreenKit::BindToSlotAs(this, set.mRotaries[size_t(k)], slot,
                                       cFXScreenKit::NumberedName(this, nameFormat, slot + 1), nullptr, true,
                                       cUserControl::LINEAR);
    }
    set.mModeDriver = cFXScreenKit::BindSwitchToSlot(this, set.mMode, UWORD(firstSlot + 4),
                                                     cFXScreenKit::NumberedName(this, nameFormat, firstSlot + 5));
    set.mInDriver = cFXScreenKit::BindSwitchToSlot(this, set.mIn, UWORD(firstSlot + 5),
                                                   cFXScreenKit::NumberedName(this, nameFormat, firstSlot + 6));
}

void cTransientDesignerControlUnit::CreateControls()
{
    BindSet(mSets[eChannel1], 0, "%s %d ParamControl %d");
    // The same slots 0 to 5 as channel 1; the suffix in the format keeps the names of the two sets
    // apart.
    BindSet(mSets[eLinked], 0, "%s %d ParamControl %d Linked");
    BindSet(mSets[eChannel2], 6, "%s %d ParamControl %d");
    mLinkDriver = cFXScreenKit::BindSwitchToSlot(this, mLinkSwitch, 12);
}

// A rotary that is being hidden also asks to be disconnected, so that a control out of sight is
// not left connected. The slot bindings stay.
void cTransientDesignerControlUnit::ShowSet(sSet& set, bool visible)
{
    for (cRotaryWidget* rotary : set.mRotaries) {
        rotary->setVisible(visible);
        if (!visible)
            rotary->PublicRequestDisconnection();
    }
    set.mMode->setVisible(visible);
    set.mIn->setVisible(visible);
}

void cTransientDesignerControlUnit::FollowIn(int set)
{
    mFades[size_t(set)]->setVisible(mSets[size_t(set)].mIn->GetCurrentState() == 0);
}

// The outgoing set's fade is hidden separately because ShowSet leaves fades alone. The incoming
// one is worked out afresh, as its in switch may have changed while hidden.
void cTransientDesignerControlUnit::LinkSwitch()
{
    const bool linked = mLinkSwitch->GetCurrentState() != 0;
    ShowSet(mSets[linked ? eChannel2 : eLinked], false);
    mFades[linked ? eChannel2 : eLinked]->hide();
    ShowSet(mSets[linked ? eLinked : eChannel2], true);
    FollowIn(linked ? eLinked : eChannel2);
}

// Needs no test of the link switch, since channel 1's row is shown in both modes.
void cTransientDesignerControlUnit::LeftInChanged() { FollowIn(eChannel1); }

// Channel 2's in switch stays bound to slot 11 while hidden. Without the test, its switching off
// while linked would lay channel 2's fade over the linked row, as both fades share one rectangle.
void cTransientDesignerControlUnit::RightInChanged()
{
    if (mLinkSwitch->GetCurrentState() == 0)
        FollowIn(eChannel2);
}

// The linked in switch shares slot 5 with channel 1. Without the test, switching channel 1 off
// while unlinked would dim channel 2's row.
void cTransientDesignerControlUnit::LinkLeftInChanged()
{
    if (mLinkSwitch->GetCurrentState() != 0)
        FollowIn(eLinked);
}
