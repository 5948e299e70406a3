/*
 * Builds the bucket brigade effect's panel and ties its widgets to the unit's parameters. The
 * constructor creates the widgets, places them and then binds drivers to them. Several tap
 * displays and note selectors share the same spot, and ControlsState decides from the link, lock,
 * ms/BPM and note style switches which of them show. Presses on a tap run through that tap's
 * timer, and an interval within range is posted through its driver as the new delay time. Changes
 * of the time shown as BPM are passed on to the note selectors.
 */
#include "KRX/KRXCommon/TouchScreen/FXUnits/BucketBrigadeControlUnit.h"

#include "KRX/KRXCommon/FX/FXProgramDefine.h"
#include "KRX/KRXCommon/FX/FXTapUtility.h"
#include "KRX/KRXCommon/Surface/Discovery.h"
#include "KRX/KRXCommon/Surface/StageBoxDiscoveryObjectBase.h"
#include "KRX/KRXCommon/TouchScreen/FXUnits/FXImages.h"
#include "KRX/KRXCommon/TouchScreen/FXUnits/FXLibraryScroller.h"
#include "KRX/KRXCommon/TouchScreen/FXUnits/FXScreenKit.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/FXUnit.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "KRX/KRXQtGUIComponents/FX4FigureValueWidget.h"
#include "KRX/KRXQtGUIComponents/FXCCFormat.h"
#include "KRX/KRXQtGUIComponents/FXGUIIdentity.h"
#include "KRX/KRXQtGUIComponents/FXTapNoteWidget.h"
#include "KRX/KRXQtGUIComponents/UserControlSwitch.h"
#include "QtGUIComponents/QZNetDrivers/QZCCValueInterpreterQObject.h"
#include "QtGUIComponents/QZNetDrivers/UserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/MeterWidget.h"
#include "QtGUIComponents/Widgets/RotaryWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"

#include <cstdio>

namespace BucketBrigadeControlUnitLocal {
using tBB = cBucketBrigadeControlUnit;

struct sRect {
    int x, y, w, h;
};
// The parameter of the global tap time (ms) on the global tap tempo object.
constexpr UWORD kGlobalTapTimeParameter = 0x1000;
// The global taps' display formats: milliseconds, and beats per minute.
constexpr int kGlobalMsFormat = 3;
constexpr int kGlobalBPMFormat = 27;
// FX font styles: the unit-input name, the scroller, the tap displays.
constexpr int kNameStyle = 71;
constexpr int kScrollerStyle = 72;
constexpr int kTapStyle = 73;

// Same order as the image list in CreateComponents; a caption added to one must be added to the
// other at the same position.
const sRect kLabels[tBB::eLabels] = {{306, 103, 5, 7},  {464, 103, 7, 7},  {292, 103, 33, 7}, {450, 103, 34, 7},
                                      {377, 103, 23, 7}, {344, 161, 18, 8}, {503, 161, 18, 8}, {375, 178, 26, 7},
                                      {404, 222, 9, 12}, {403, 243, 6, 14}};
// Input high-pass, input low-pass, width, high and low damping, regeneration.
const sRect kKnobs[tBB::kNumberOfKnobs] = {{33, 45, 44, 44},   {158, 45, 44, 44}, {96, 122, 44, 44},
                                           {718, 68, 44, 44},  {634, 68, 44, 44}, {553, 162, 52, 52}};
// The parameter slot of each knob, in the order of kKnobs: the first knob drives slot 5 and the
// last, regeneration, slot 2.
const UWORD kKnobSlots[tBB::kNumberOfKnobs] = {5, 6, 3, 7, 8, 2};
// By eSwitch, with the switches' image offsets (top, right, bottom, left).
struct sSwitch {
    sRect rect;
    int top, right, bottom, left;
    UWORD slot;
    int nameNumber;
};
// The last two numbers of a row are the parameter slot and the number in the control's name, which
// here is the slot plus one: slot 4 is named ParamControl 5.
const sSwitch kSwitches[tBB::eSwitches] = {
    {{356, 63, 55, 39}, 5, 5, 5, 5, 4, 5},       {{625, 173, 40, 63}, 5, 5, 5, 5, 11, 12},
    {{727, 173, 40, 63}, 5, 5, 5, 5, 12, 13},    {{546, 70, 55, 39}, 5, 5, 5, 5, 10, 11},
    {{439, 218, 50, 45}, 0, 10, 0, 10, 13, 14},  {{279, 218, 50, 45}, 0, 10, 0, 10, 16, 17},
    {{359, 218, 50, 45}, 0, 10, 0, 10, 17, 18}};
// In the order of the handler tables in CreateComponents. Displays overlap on purpose: the second,
// third and sixth all lie at x 428, and ControlsState shows at most one of them at a time.
const sRect kTaps[tBB::eTaps] = {{269, 126, 71, 46}, {428, 126, 71, 46}, {428, 126, 71, 46}, {352, 126, 71, 46},
                                 {269, 126, 71, 46}, {428, 126, 71, 46}, {352, 126, 71, 46}};
struct sNote {
    int x;
    UWORD slot;
    int nameNumber;
};
// Three fraction selectors, then three note selectors, each trio as left, right-linked and right.
// The linked one stands on the right but drives slot 14, the left one's parameter; the unlinked
// right one drives slot 15. Controls that share a slot have different name numbers.
const sNote kNotes[tBB::eNotes] = {{283, 14, 111}, {441, 14, 159}, {441, 15, 112},
                                   {283, 14, 15},  {441, 14, 63},  {441, 15, 16}};

GAIN TapMeterThreshold()
{
    // Looked up on the first call only and kept for every later panel.
    static const GAIN threshold = cFXTapUtility::GetTapDelayMeterOnThreshold(IFX_PROG_BUCKET_BRIGADE);
    return threshold;
}

void Place(QWidget* widget, const sRect& r) { cFXScreenKit::Place(widget, r.x, r.y, r.w, r.h); }

// The offsets scaled where they lie, set before the geometry.
void PlaceSwitch(cUserControlSwitch* control, const sSwitch& s)
{
    const sRect& r = s.rect;
    // The first rectangle is the top left corner piece and the second the bottom right one; their
    // sizes are the scaled offsets. For the switch at 356, 63 of size 55 by 39 with offsets of 5,
    // they start at 356, 63 and at 406, 97.
    const QRect a = cFXGUIIdentity::GetResizedRect(r.x, r.y, s.left, s.top);
    const QRect b = cFXGUIIdentity::GetResizedRect(r.x + r.w - s.right, r.y + r.h - s.bottom, s.right, s.bottom);
    control->SetOffsets(a.height(), b.width(), b.height(), a.width());
    Place(control, r);
}

void SetUpTap(cValueWidgetBase* tap)
{
    // Tap timing hangs on the MousePressTime signal, so reporting of press times must be on.
    // Control by mouse movement is turned off, which leaves the press as the gesture that sets a
    // time.
    tap->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    tap->SetDontToggleConnection(true);
    tap->SetReportMousePressTimes(true);
    tap->SetMouseMoveControlEnabled(false);
}

bool IsBPMTap(int tap) { return tap == tBB::eBPMTap || tap == tBB::eGlobalBPMTap; }
} // namespace BucketBrigadeControlUnitLocal

cBucketBrigadeControlUnit::cBucketBrigadeControlUnit(const char* name, cFormBase* parent, cFXUnit* unit)
    : cFXControlUnitBase(name, parent, unit, eFXUnitBucketBrigade)
{
    if (cFXImages* images = cFXScreenKit::Images())
        CreateBackgroundPixmap(images->GetBucketBrigadeFXUnitBackground());
    // The order matters: layout and binding both use the widget pointers that CreateComponents
    // fills in.
    CreateComponents();
    LayoutComponents();
    CreateControls();
}

void cBucketBrigadeControlUnit::SetClock(const cFXClock* clock)
{
    // All the taps share one clock, so their intervals are measured against the same time source.
    for (cFXTapTimer& timer : mTimers)
        timer.SetClock(clock);
}

void cBucketBrigadeControlUnit::CreateComponents()
{
    using namespace BucketBrigadeControlUnitLocal;
    cFXImages* images = cFXScreenKit::Images();
    mUnitInputName = cFXScreenKit::CreateUnitInputName(this, cFXScreenKit::FontStyle(kNameStyle));
    mLibraryScroller =
        cFXScreenKit::CreateLibraryScroller(this, cFXScreenKit::FontStyle(kScrollerStyle), &mLibraryDriver);

    const QImage labels[eLabels] = {images->GetBucketBrigadeLabel_L(),        images->GetBucketBrigadeLabel_R(),
                                    images->GetBucketBrigadeLabel_L_TAP(),    images->GetBucketBrigadeLabel_R_TAP(),
                                    images->GetBucketBrigadeLabel_TAP(),      images->GetBucketBrigadeLabel_ms(),
                                    images->GetBucketBrigadeLabel_ms(),       images->GetBucketBrigadeLabel_BPM(),
                                    images->GetBucketBrigadeLabel_Fraction(), images->GetBucketBrigadeLabel_Note()};
    for (int l = 0; l < eLabels; ++l) {
        mLabels[l] = new cImageWidget(this);
        mLabels[l]->SetImage(labels[l], cImageWidget::STRETCHED);
        // The screen's style sheet would fill a plain widget behind the caption.
        mLabels[l]->setStyleSheet(QStringLiteral("background: transparent;"));
    }
    for (int k = 0; k < kNumberOfKnobs; ++k) {
        mKnobs[k] = new cRotaryWidget(this);
        // The last knob, regeneration, takes the large image to suit its 52 by 52 area; the others
        // are 44 by 44.
        mKnobs[k]->SetAffinePotImages(k == kNumberOfKnobs - 1 ? images->GetBucketBrigadeLargeTFTControlAffinePot()
                                                              : images->GetBucketBrigadeSmallTFTControlAffinePot(),
                                      false);
    }
    // In the panel's creation order: link, distortion, lock, ms/BPM, note
    // style, the two EQ modes.
    for (eSwitch s : {eLink, eDistortion})
        mSwitches[s] = new cUserControlSwitch(images->GetBucketBrigadeSquareSwitch(), this);
    for (eSwitch s : {eLock, eMsBPM, eNoteStyle})
        mSwitches[s] = new cUserControlSwitch(images->GetBucketBrigadeVerticalTwoSwitch(), this);
    mSwitches[eMsBPM]->SetInverted(true);
    for (eSwitch s : {eLeftEQ, eRightEQ})
        mSwitches[s] = new cUserControlSwitch(images->GetBucketBrigadeVerticalThreeSwitch(), this);

    const sFontStyle& tapStyle = cFXScreenKit::FontStyle(kTapStyle);
    for (int t = 0; t < eTaps; ++t) {
        // The two BPM taps use the plain value widget, while the taps that show milliseconds use
        // the four-figure one with right-aligned text.
        if (IsBPMTap(t)) {
            mTaps[t] = new cValueWidget(tapStyle, tapStyle, images->GetBucketBrigadeTapImages(), this);
        } else {
            mTaps[t] = new cFX4FigureValueWidget(tapStyle, images->GetBucketBrigadeTapImages(), this);
            mTaps[t]->SetTwinTextAlignment(cUIUtility::ALIGN_RIGHT, 6);
        }
        SetUpTap(mTaps[t]);
    }
    for (int n = 0; n < eNotes; ++n) {
        mNotes[n] = new cFXTapNoteWidget(this);
        // Depends on the fractions coming before eLeftNote in the enum, as they do in kNotes.
        mNotes[n]->Init(n < eLeftNote ? images->GetBucketBrigadeFractionImages() : images->GetBucketBrigadeNoteImages(),
                        false);
    }

    // Set before the LEDs are created, since both are handed this array.
    mLEDThreshold[0] = TapMeterThreshold();
    mLeftLED = cFXScreenKit::CreateTapLED(this, images->GetBucketBrigadeMeterImages(), mLEDThreshold, true, &mLeftLEDDriver);
    mRightLED = cFXScreenKit::CreateTapLED(this, images->GetBucketBrigadeMeterImages(), mLEDThreshold, false, &mRightLEDDriver);

    using tPress = void (cBucketBrigadeControlUnit::*)(long);
    using tConnection = void (cBucketBrigadeControlUnit::*)(bool);
    // Both tables are indexed by eTap and must keep its order. The signals do not say which tap
    // sent them, so each tap has a slot of its own that adds the index.
    const tPress presses[eTaps] = {&tBB::LeftTapPressed,       &tBB::LeftLinkedTapPressed,  &tBB::RightTapPressed,
                                   &tBB::BPMTapPressed,        &tBB::GlobalLeftTapPressed,  &tBB::GlobalRightTapPressed,
                                   &tBB::GlobalBPMTapPressed};
    const tConnection connections[eTaps] = {
        &tBB::LeftTapConnectionChanged,       &tBB::LeftLinkedTapConnectionChanged, &tBB::RightTapConnectionChanged,
        &tBB::BPMTapConnectionChanged,        &tBB::GlobalLeftTapConnectionChanged,
        &tBB::GlobalRightTapConnectionChanged, &tBB::GlobalBPMTapConnectionChanged};
    for (int t = 0; t < eTaps; ++t) {
        connect(mTaps[t], &cValueWidgetBase::MousePressTime, this, presses[t]);
        connect(mTaps[t], &cUserControl::ConnectionChanged, this, connections[t]);
    }
    // Only these four switches affect what is visible. The queued connection lets the switch
    // finish its own signal handling before ControlsState disconnects and hides widgets.
    for (eSwitch s : {eLock, eMsBPM, eNoteStyle, eLink})
        connect(mSwitches[s], &cUserControlSwitch::StateChangedSignal, this, &tBB::ControlsState,
                Qt::QueuedConnection);
    // Sets the first visibility directly, as no switch has signalled a change yet; otherwise the
    // overlapping displays would all be left to show.
    ControlsState();
}

void cBucketBrigadeControlUnit::LayoutComponents()
{
    using namespace BucketBrigadeControlUnitLocal;
    cFXScreenKit::Place(mUnitInputName, 54, 240, 135, 24);
    cFXScreenKit::Place(mLibraryScroller, 54, 210, 135, 24);
    for (int l = 0; l < eLabels; ++l)
        Place(mLabels[l], kLabels[l]);
    for (int k = 0; k < kNumberOfKnobs; ++k)
        Place(mKnobs[k], kKnobs[k]);
    for (int s = 0; s < eSwitches; ++s)
        PlaceSwitch(mSwitches[s], kSwitches[s]);
    for (int t = 0; t < eTaps; ++t)
        Place(mTaps[t], kTaps[t]);
    // The selectors differ only in x. Those at 441 lie on top of each other and rely on
    // ControlsState to separate them.
    for (int n = 0; n < eNotes; ++n)
        Place(mNotes[n], {kNotes[n].x, 113, 48, 76});
    Place(mLeftLED, {300, 70, 18, 18});
    Place(mRightLED, {458, 70, 18, 18});
}

// Gives a tap its own driver on a slot but lets it show the value of another tap's driver. The
// display tap must therefore be bound already, or be this same tap, whose driver is made just
// before it is read.
void cBucketBrigadeControlUnit::BindTap(eTap tap, UWORD slot, int nameNumber, eTap display)
{
    char name[cFXUnit::kNetObjectNameLength];
    // The unit number counts from zero and the name from one, so unit 0 with name number 49 ends
    // in "1 ParamControl 49".
    std::snprintf(name, sizeof(name), "%s %d ParamControl %d", GetName(), GetFXUnit()->GetFXUnitNumber() + 1,
                  nameNumber);
    mTapDrivers[tap] = cFXScreenKit::BindToSlotAs(this, mTaps[tap], slot, QByteArray(name), nullptr, true, cUserControl::LINEAR_DELTA);
    mTaps[tap]->ConnectToValueInterpreter(mTapDrivers[display]->GetValueInterpreter());
}

// Binds a tap that writes the shared tap time on the rack instead of a slot of this unit. As in
// BindTap, the driver of the display tap must exist first.
void cBucketBrigadeControlUnit::BindGlobalTap(eTap tap, int nameNumber, UWORD format, eTap display)
{
    using namespace BucketBrigadeControlUnitLocal;
    // Without a discovery object for the rack the prefix is empty, and the target is then the
    // plain object name.
    const cStageBoxDiscoveryObjectBase* rack = cDiscovery::Instance()->GetStageBoxDiscoveryObject();
    char target[cFXUnit::kNetObjectNameLength];
    std::snprintf(target, sizeof(target), "%sFX Global Tap Tempo", rack ? rack->GetHostPrefix() : "");
    char name[cFXUnit::kNetObjectNameLength];
    std::snprintf(name, sizeof(name), "%s %d AltControl %d", GetName(), GetFXUnit()->GetFXUnitNumber() + 1,
                  nameNumber);
    // The limits are the global millisecond range even for the BPM display, because the linked
    // parameter is a time and only the format differs.
    mTapDrivers[tap] = new cUserControlDriverWrapper(
        sFXCCFormat::GetQZCCFormat(eIFXDSPParamFormat(format)), mTaps[tap], name, cFXTapUtility::GetGlobalMsMin(),
        cFXTapUtility::GetGlobalMsMax(), false, cUIManagerHolder::Instance()->GetExternalControllerManager(),
        cUserControl::LINEAR_DELTA);
    mTapDrivers[tap]->Link(target, kGlobalTapTimeParameter, 0, true);
    // They show the unit's own tap times.
    mTaps[tap]->ConnectToValueInterpreter(mTapDrivers[display]->GetValueInterpreter());
}

void cBucketBrigadeControlUnit::CreateControls()
{
    using namespace BucketBrigadeControlUnitLocal;
    for (int k = 0; k < kNumberOfKnobs; ++k)
        mKnobDrivers[k] = cFXScreenKit::BindToSlot(this, mKnobs[k], kKnobSlots[k]);
    // The left, left-linked and BPM taps all drive slot 0, the left delay time. The left tap goes
    // first because the linked one shows its value.
    BindTap(eLeftTap, 0, 1, eLeftTap);
    BindTap(eLeftLinkedTap, 0, 49, eLeftTap);
    BindTap(eBPMTap, 0, 50, eBPMTap);
    // Follows the value behind the BPM display, so the note selectors get the new tempo whenever
    // that value changes, not just after a tap.
    connect(mTapDrivers[eBPMTap]->GetValueInterpreter(), &cValueInterpreterQObject::ValueChanged, this,
            &tBB::BPMChanged);
    BindTap(eRightTap, 1, 2, eRightTap);
    const eIFXDSPProgType program = GetFXUnit()->GetIFXDSPProgType();
    for (eSwitch s : {eLink, eLeftEQ, eRightEQ, eDistortion, eMsBPM, eLock, eNoteStyle}) {
        char name[cFXUnit::kNetObjectNameLength];
        std::snprintf(name, sizeof(name), "%s %d ParamControl %d", GetName(), GetFXUnit()->GetFXUnitNumber() + 1,
                      kSwitches[s].nameNumber);
        mSwitchDrivers[s] =
            cFXScreenKit::BindToSlotAs(this, mSwitches[s], kSwitches[s].slot, QByteArray(name), nullptr, false, cUserControl::LINEAR);
        // The state map is built from the type of the very parameter the switch is bound to, so
        // both calls must use the same slot.
        mSwitches[s]->SetStateMapForLinearOffsetParam(cFXProgramDefine::GetParameterType(program, kSwitches[s].slot));
    }
    for (eNote n : {eLeftNote, eRightLinkedNote, eRightNote, eLeftFraction, eRightLinkedFraction, eRightFraction}) {
        char name[cFXUnit::kNetObjectNameLength];
        std::snprintf(name, sizeof(name), "%s %d ParamControl %d", GetName(), GetFXUnit()->GetFXUnitNumber() + 1,
                      kNotes[n].nameNumber);
        mNoteDrivers[n] =
            cFXScreenKit::BindToSlotAs(this, mNotes[n], kNotes[n].slot, QByteArray(name), nullptr, false, cUserControl::LINEAR);
        mNotes[n]->SetStateMapForLinearOffsetParam(cFXProgramDefine::GetParameterType(program, kNotes[n].slot));
    }
    // These come last because each one reads the driver of a local tap bound above.
    BindGlobalTap(eGlobalLeftTap, 1, kGlobalMsFormat, eLeftTap);
    BindGlobalTap(eGlobalRightTap, 2, kGlobalMsFormat, eRightTap);
    BindGlobalTap(eGlobalBPMTap, 3, kGlobalBPMFormat, eBPMTap);
}

void cBucketBrigadeControlUnit::ControlsState()
{
    // Every tap and selector is asked to let go before anything is hidden, so that a control held
    // at that moment does not stay connected out of sight. A tap that reports the loss has its
    // timer disarmed.
    for (cValueWidgetBase* tap : mTaps)
        tap->PublicRequestDisconnection();
    for (cFXTapNoteWidget* note : mNotes)
        note->PublicRequestDisconnection();
    const bool bpm = mSwitches[eMsBPM]->GetCurrentState() != 0;
    const bool linked = mSwitches[eLink]->GetCurrentState() != 0;
    const bool locked = mSwitches[eLock]->GetCurrentState() != 0;
    const bool noteStyle = mSwitches[eNoteStyle]->GetCurrentState() != 0;

    auto show = [](QWidget* widget, bool shown) { widget->setVisible(shown); };
    for (eLabel l : {eLabelTap, eLabelBPM, eLabelL, eLabelR, eLabelFraction, eLabelNote})
        show(mLabels[l], bpm);
    show(mSwitches[eNoteStyle], bpm);
    for (eLabel l : {eLabelLTap, eLabelRTap, eLabelMsLeft, eLabelMsRight})
        show(mLabels[l], !bpm);
    // Millisecond mode shows two taps. Locked, they are the global pair; unlocked, the left one
    // plus either the linked or the separate right one. The return keeps the BPM rules below from
    // undoing this.
    if (!bpm) {
        show(mTaps[eBPMTap], false);
        show(mTaps[eGlobalBPMTap], false);
        for (cFXTapNoteWidget* note : mNotes)
            show(note, false);
        show(mTaps[eGlobalLeftTap], locked);
        show(mTaps[eGlobalRightTap], locked);
        show(mTaps[eLeftTap], !locked);
        show(mTaps[eLeftLinkedTap], !locked && linked);
        show(mTaps[eRightTap], !locked && !linked);
        return;
    }
    for (eTap t : {eLeftTap, eLeftLinkedTap, eRightTap, eGlobalLeftTap, eGlobalRightTap})
        show(mTaps[t], false);
    // In BPM mode a single tempo display serves both sides, the global one when locked and the
    // unit's own otherwise.
    show(mTaps[eGlobalBPMTap], locked);
    show(mTaps[eBPMTap], !locked);
    // The style's three widgets: left, right-linked and right.
    const eNote shown = noteStyle ? eLeftNote : eLeftFraction;
    // The trio is reached by adding 0 to 2 to its left member, so the enum must keep left,
    // right-linked and right next to each other in both styles.
    const eNote hidden = noteStyle ? eLeftFraction : eLeftNote;
    for (int i = 0; i < 3; ++i)
        show(mNotes[hidden + i], false);
    show(mNotes[shown], true);
    show(mNotes[shown + 1], linked);
    show(mNotes[shown + 2], !linked);
}

// Turns the time between two presses on the same tap into a parameter value. A press for which the
// timer yields no interval ends here and posts nothing.
void cBucketBrigadeControlUnit::TapPressed(eTap tap)
{
    int64_t interval = 0;
    if (!mTimers[tap].Press(interval))
        return;
    UWORD lo = cFXTapUtility::GetGlobalMsMin();
    UWORD hi = cFXTapUtility::GetGlobalMsMax();
    // Relies on the global taps coming last in eTap. A local tap takes its limits from its own
    // parameter: slot 1 for the right tap, slot 0 for the left, linked and BPM taps.
    if (tap < eGlobalLeftTap) {
        const sIFXDSPParameterType range =
            cFXProgramDefine::GetParameterType(GetFXUnit()->GetIFXDSPProgType(), tap == eRightTap ? 1 : 0);
        lo = range.mMin;
        hi = range.mMax;
    }
    // An interval past what a word holds is too long, not a short one that
    // wrapped round.
    if (interval < 0 || interval > 0xFFFF)
        return;
    UWORD d = UWORD(interval);
    // A slightly long interval is pulled back to the maximum instead of being lost. If hi were
    // 2000 and the factor 2, 3500 would be posted as 2000 and 4500 dropped; an interval below lo
    // is dropped without any such margin.
    if (d > hi && d <= kTapGrace * hi)
        d = hi;
    // The value posted is a time in milliseconds for the BPM taps too; their tempo is only a way
    // of displaying it.
    if (d >= lo && d <= hi)
        mTapDrivers[tap]->PostContinuousControllerValue(d);
}

void cBucketBrigadeControlUnit::TapConnectionChanged(eTap tap, bool connected)
{
    // Losing the connection ends the tap sequence, so a press made before it is not to be paired
    // with one made after. Gaining a connection changes nothing here.
    if (!connected)
        mTimers[tap].Disarm();
}

// The press time in the signal is not used by these handlers; the interval comes from the timer
// kept for that tap.
void cBucketBrigadeControlUnit::LeftTapPressed(long) { TapPressed(eLeftTap); }
void cBucketBrigadeControlUnit::LeftLinkedTapPressed(long) { TapPressed(eLeftLinkedTap); }
void cBucketBrigadeControlUnit::RightTapPressed(long) { TapPressed(eRightTap); }
void cBucketBrigadeControlUnit::BPMTapPressed(long) { TapPressed(eBPMTap); }
void cBucketBrigadeControlUnit::GlobalLeftTapPressed(long) { TapPressed(eGlobalLeftTap); }
void cBucketBrigadeControlUnit::GlobalRightTapPressed(long) { TapPressed(eGlobalRightTap); }
void cBucketBrigadeControlUnit::GlobalBPMTapPressed(long) { TapPressed(eGlobalBPMTap); }
void cBucketBrigadeControlUnit::LeftTapConnectionChanged(bool c) { TapConnectionChanged(eLeftTap, c); }
void cBucketBrigadeControlUnit::LeftLinkedTapConnectionChanged(bool c) { TapConnectionChanged(eLeftLinkedTap, c); }
void cBucketBrigadeControlUnit::RightTapConnectionChanged(bool c) { TapConnectionChanged(eRightTap, c); }
void cBucketBrigadeControlUnit::BPMTapConnectionChanged(bool c) { TapConnectionChanged(eBPMTap, c); }
void cBucketBrigadeControlUnit::GlobalLeftTapConnectionChanged(bool c) { TapConnectionChanged(eGlobalLeftTap, c); }
void cBucketBrigadeControlUnit::GlobalRightTapConnectionChanged(bool c) { TapConnectionChanged(eGlobalRightTap, c); }
void cBucketBrigadeControlUnit::GlobalBPMTapConnectionChanged(bool c) { TapConnectionChanged(eGlobalBPMTap, c); }

// Reads the time behind the BPM display and treats it as the length of a quarter note, so 500 ms
// corresponds to 120 beats per minute.
void cBucketBrigadeControlUnit::BPMChanged()
{
    const UWORD ms = mTapDrivers[eBPMTap]->GetValueInterpreter()->GetCurrentValue();
    const UWORD bpm = cFXTapUtility::MsToBPMQuaterNote(ms);
    // Hidden selectors are updated as well, so the right tempo is already in place when
    // ControlsState brings them into view.
    for (cFXTapNoteWidget* note : mNotes)
        note->SetBPM(bpm);
}
