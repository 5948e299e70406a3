/*
 * Turns the time between two presses on a pad into a delay value, and shows only the pads and note
 * selectors that fit the switches. Construction creates the widgets, places them, then binds them
 * to the unit's parameter slots through drivers. From then on a press goes through a per-pad slot
 * to TapPressed, which posts the interval to that pad's driver. A change of the tempo pad's value
 * reaches the selectors through BPMChanged, and a change of a mode switch leads to ControlsState.
 * The tables below are indexed by the header's enums, except the order tables, which list the
 * indexes to visit.
 */
#include "KRX/KRXCommon/TouchScreen/FXUnits/StereoBeatDelayControlUnit.h"

#include "KRX/KRXCommon/FX/FXTapUtility.h"
#include "KRX/KRXCommon/TouchScreen/FXUnits/FXImages.h"
#include "KRX/KRXCommon/TouchScreen/FXUnits/FXLibraryScroller.h"
#include "KRX/KRXCommon/TouchScreen/FXUnits/FXScreenKit.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/FXUnit.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "KRX/KRXQtGUIComponents/FXCCFormat.h"
#include "KRX/KRXQtGUIComponents/FXTapNoteWidget.h"
#include "KRX/KRXQtGUIComponents/FXGUIIdentity.h"
#include "KRX/KRXQtGUIComponents/UserControlSwitch.h"
#include "QtGUIComponents/QZNetDrivers/MeterWidgetDriverWrapper.h"
#include "QtGUIComponents/QZNetDrivers/QZCCValueInterpreterQObject.h"
#include "QtGUIComponents/QZNetDrivers/UserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/FontManager.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/MeterWidget.h"
#include "QtGUIComponents/Widgets/RotaryWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"

namespace StereoBeatDelayControlUnitLocal {
using cUnit = cStereoBeatDelayControlUnit;
struct sRect {
    int x, y, w, h;
};
// Rotaries: input low cut, input high cut, feedback filter frequency and
// slope, feedback, width; their slots.
const sRect kRotaryRects[cUnit::kRotaries] = {{73, 71, 40, 40},  {186, 71, 40, 40},  {565, 71, 40, 40},
                                               {674, 71, 40, 40}, {565, 194, 40, 40}, {674, 194, 40, 40}};
// Indexed by rotary, not by binding position. Walking kRotaryBindOrder 0, 1, 5, 2, 3, 4 therefore
// binds slots 5, 6, 4, 7, 8, 3.
const UWORD kRotarySlots[cUnit::kRotaries] = {5, 6, 7, 8, 3, 4};
// The binding order of the rotaries.
const int kRotaryBindOrder[cUnit::kRotaries] = {0, 1, 5, 2, 3, 4};
// Switches: link, scatter, local/global, time mode, note/fraction.
const UWORD kSwitchSlots[cUnit::kSwitches] = {9, 2, 10, 13, 14};
const int kSwitchBindOrder[cUnit::kSwitches] = {cUnit::eLinkSwitch, cUnit::eScatterSwitch, cUnit::eTimeModeSwitch,
                                                cUnit::eGlobalSwitch, cUnit::eNoteSwitch};
// In eSwitch order. The last three form the row at y 209, and LayoutComponents picks them out by
// that very y, so moving one off the row also takes away its lever margins.
const sRect kSwitchRects[cUnit::kSwitches] = {
    {376, 159, 41, 35}, {620, 130, 41, 35}, {285, 209, 51, 47}, {459, 209, 51, 47}, {372, 209, 51, 47}};
// In ePad order. Several pads share a rectangle: the linked, right and global right pads all lie
// at x 450. That works because ControlsState leaves at most one pad of such a group visible.
const sRect kPadRects[cUnit::kPads] = {{276, 91, 67, 58}, {450, 91, 67, 58}, {450, 91, 67, 58}, {363, 91, 67, 58},
                                       {276, 91, 67, 58}, {450, 91, 67, 58}, {363, 91, 67, 58}};
const sRect kLabelRects[cUnit::kLabels] = {{306, 67, 6, 9},   {477, 67, 9, 9},    {289, 73, 37, 9},  {463, 73, 40, 9},
                                           {377, 67, 35, 15}, {389, 198, 12, 13}, {392, 250, 5, 14}};
// Selectors: slot and controller number.
const UWORD kSelectorSlots[cUnit::kSelectors] = {11, 11, 12, 11, 11, 12};
// The numbers keep the driver names apart where selectors share a slot. Notes use slot + 1, so
// slots 11 and 12 give 12 and 13; fractions add 96, giving 108 and 109. A linked right selector
// has the left one's slot and 48 more than its number: 60 and 156.
const int kSelectorNumbers[cUnit::kSelectors] = {108, 156, 109, 12, 60, 13};
// Selectors in the binding order: notes, then fractions.
const int kSelectorBindOrder[cUnit::kSelectors] = {cUnit::eLeftNote,     cUnit::eLinkedRightNote,
                                                   cUnit::eRightNote,    cUnit::eLeftFraction,
                                                   cUnit::eLinkedRightFraction, cUnit::eRightFraction};
// The detachment order of ControlsState.
const int kPadDetachOrder[cUnit::kPads] = {cUnit::eLeftPad,        cUnit::eLeftLinkedPad, cUnit::eRightPad,
                                           cUnit::eGlobalLeftPad,  cUnit::eGlobalRightPad, cUnit::eBPMPad,
                                           cUnit::eGlobalBPMPad};
constexpr eIFXDSPParamFormat kMsFormat = eIFXDSPParamFormat(2);
constexpr eIFXDSPParamFormat kBPMFormat = eIFXDSPParamFormat(27);
} // namespace StereoBeatDelayControlUnitLocal

// The order matters: layout and binding both use the widgets that CreateComponents makes.
cStereoBeatDelayControlUnit::cStereoBeatDelayControlUnit(const char* name, cFormBase* parent, cFXUnit* unit)
    : cFXControlUnitBase(name, parent, unit, eFXUnitStereoTapDelay)
{
    CreateBackgroundPixmap(cFXScreenKit::Images()->GetBeatDelayFXUnitBackground());
    CreateComponents();
    LayoutComponents();
    CreateControls();
}

void cStereoBeatDelayControlUnit::CreateComponents()
{
    cFXImages* images = cFXScreenKit::Images();
    const cFontManager* fonts = cFontManager::Instance();
    // Arial 12 black.
    mUnitInputName = cFXScreenKit::CreateUnitInputName(this, cFXScreenKit::FontStyle(11));
    mLibraryScroller = cFXScreenKit::CreateLibraryScroller(this, fonts->mStyleWhite12, &mLibraryDriver);
    // In eLabel order.
    const QImage labels[kLabels] = {images->GetBeatDelayLabel_L(),        images->GetBeatDelayLabel_R(),
                                    images->GetBeatDelayLabel_L_TAP(),    images->GetBeatDelayLabel_R_TAP(),
                                    images->GetBeatDelayLabel_TAP(),      images->GetBeatDelayLabel_Fraction(),
                                    images->GetBeatDelayLabel_Note()};
    // The index must match both the picture list above and kLabelRects, since all three follow
    // eLabel.
    for (int label = 0; label < kLabels; ++label) {
        mLabels[size_t(label)] = new cImageWidget(this);
        mLabels[size_t(label)]->SetImage(labels[label], cImageWidget::STRETCHED);
        // The face shows through the caption's clear parts.
        mLabels[size_t(label)]->setAttribute(Qt::WA_NoSystemBackground);
    }
    for (cRotaryWidget*& rotary : mRotaries) {
        rotary = new cRotaryWidget(this);
        rotary->SetAffinePotImages(images->GetBeatDelayTFTControlAffinePot(), false);
    }
    mSwitches[eLinkSwitch] = new cUserControlSwitch(images->GetBeatDelayLinkSwitch(), this);
    mSwitches[eScatterSwitch] = new cUserControlSwitch(images->GetBeatDelayScatterSwitch(), this);
    for (int which : {eGlobalSwitch, eTimeModeSwitch, eNoteSwitch})
        mSwitches[size_t(which)] = new cUserControlSwitch(images->GetBeatDelayVerticalSwitch(), this);
    mSwitches[eGlobalSwitch]->SetInverted(true);
    mSwitches[eNoteSwitch]->SetInverted(true);

    using tPress = void (cStereoBeatDelayControlUnit::*)(long);
    using tConnection = void (cStereoBeatDelayControlUnit::*)(bool);
    // The press signal carries only a time, not the pad it came from, so each pad gets a slot of
    // its own. This list and the next must both stay in ePad order, or a tap would be counted for
    // another pad.
    const tPress presses[kPads] = {&cStereoBeatDelayControlUnit::LeftTapPressed,
                                   &cStereoBeatDelayControlUnit::LeftLinkedTapPressed,
                                   &cStereoBeatDelayControlUnit::RightTapPressed,
                                   &cStereoBeatDelayControlUnit::BPMTapPressed,
                                   &cStereoBeatDelayControlUnit::GlobalLeftTapPressed,
                                   &cStereoBeatDelayControlUnit::GlobalRightTapPressed,
                                   &cStereoBeatDelayControlUnit::GlobalBPMTapPressed};
    const tConnection connections[kPads] = {&cStereoBeatDelayControlUnit::LeftTapConnectionChanged,
                                            &cStereoBeatDelayControlUnit::LeftLinkedTapConnectionChanged,
                                            &cStereoBeatDelayControlUnit::RightTapConnectionChanged,
                                            &cStereoBeatDelayControlUnit::BPMTapConnectionChanged,
                                            &cStereoBeatDelayControlUnit::GlobalLeftTapConnectionChanged,
                                            &cStereoBeatDelayControlUnit::GlobalRightTapConnectionChanged,
                                            &cStereoBeatDelayControlUnit::GlobalBPMTapConnectionChanged};
    for (int pad = 0; pad < kPads; ++pad) {
        auto* widget = new cValueWidget(fonts->mStyleWhite12, fonts->mStyleWhite12, images->GetBeatDelayTapImages(),
                                        this);
        widget->SetDontToggleConnection(true);
        widget->SetReportMousePressTimes(true);
        widget->SetMouseMoveControlEnabled(false);
        mPads[size_t(pad)] = widget;
        mTapKnown[size_t(pad)] = false;
        mTapTime[size_t(pad)] = 0;
        connect(widget, &cValueWidget::MousePressTime, this, presses[pad]);
        connect(widget, &cUserControl::ConnectionChanged, this, connections[pad]);
    }
    // The three fraction selectors come first in eSelector order.
    for (int selector = 0; selector < kSelectors; ++selector) {
        mSelectors[size_t(selector)] = new cFXTapNoteWidget(this);
        mSelectors[size_t(selector)]->Init(
            selector < eLeftNote ? images->GetBeatDelayFractionImages() : images->GetBeatDelayNoteImages(), false);
    }
    // The level is stored before the lamps receive a pointer to it. Both lamps share this one
    // member array.
    mLampThreshold[0] = cFXTapUtility::GetTapDelayMeterOnThreshold(IFX_PROG_STEREO_BEAT_DELAY);
    for (int side = 0; side < 2; ++side) {
        auto* lamp = new cMeterWidget(this);
        lamp->SetStepped(1, mLampThreshold, cBasicMeterWidget::eAlignment(0));
        lamp->Init(-12288, 0, cMeterWidget::eMeterStyleDefault, images->GetBeatDelayMeterImages(), 4608);
        mLamps[size_t(side)] = lamp;
        mLampDrivers[size_t(side)] =
            cFXScreenKit::BindTapMeter(this, lamp, side ? "%s %d Right Tap Meter" : "%s %d Left Tap Meter",
                                       side ? cFXScreenKit::kRightTapMeter : cFXScreenKit::kLeftTapMeter, 32767,
                                       -32767);
    }
    // The scatter switch is left out because it does not affect what is visible. The queued
    // connection runs ControlsState later from the event loop, not inside the switch's own signal.
    // As it reads the switches afresh, a late call still shows their latest states.
    for (int which : {eGlobalSwitch, eTimeModeSwitch, eNoteSwitch, eLinkSwitch})
        connect(mSwitches[size_t(which)], &cUserControlSwitch::StateChangedSignal, this,
                &cStereoBeatDelayControlUnit::ControlsState, Qt::QueuedConnection);
    // Sets the first view while no driver exists yet, so ControlsState may touch widgets but must
    // not use the driver arrays.
    ControlsState();
}

void cStereoBeatDelayControlUnit::LayoutComponents()
{
    using namespace StereoBeatDelayControlUnitLocal;
    cFXScreenKit::Place(mUnitInputName, 56, 165, 186, 33);
    cFXScreenKit::Place(mLibraryScroller, 56, 205, 186, 33);
    for (int k = 0; k < kRotaries; ++k)
        cFXScreenKit::Place(mRotaries[size_t(k)], kRotaryRects[k].x, kRotaryRects[k].y, kRotaryRects[k].w,
                            kRotaryRects[k].h);
    for (int which = 0; which < kSwitches; ++which) {
        const sRect& r = kSwitchRects[which];
        if (r.y == 209) {
            // The lever picture centred in its touch area.
            const QRect a = cFXGUIIdentity::GetResizedRect(r.x, 209, 15, 5);
            // The two boxes are the top left and bottom right corners of the 51 by 47 switch. For
            // x 285, 285 + 36 + 15 is 336, the right edge, and 251 + 5 is 256, the bottom edge.
            // Before resizing, margins of 15 at the sides and 5 above and below leave 21 by 37 for
            // the lever.
            const QRect b = cFXGUIIdentity::GetResizedRect(r.x + 36, 251, 15, 5);
            mSwitches[size_t(which)]->SetOffsets(a.height(), b.width(), b.height(), a.width());
        }
        cFXScreenKit::Place(mSwitches[size_t(which)], r.x, r.y, r.w, r.h);
    }
    for (int pad = 0; pad < kPads; ++pad)
        cFXScreenKit::Place(mPads[size_t(pad)], kPadRects[pad].x, kPadRects[pad].y, kPadRects[pad].w,
                            kPadRects[pad].h);
    // The lamps sit in the gaps beside the middle pad: the left pad ends at x 343 and the middle
    // one starts at 363, then ends at 430 before the right pad starts at 450.
    cFXScreenKit::Place(mLamps[0], 344, 109, 15, 15);
    cFXScreenKit::Place(mLamps[1], 432, 109, 15, 15);
    // Both left selectors share one place and the four right ones another; ControlsState shows one
    // selector at each.
    for (int selector = 0; selector < kSelectors; ++selector)
        cFXScreenKit::Place(mSelectors[size_t(selector)],
                            selector == eLeftFraction || selector == eLeftNote ? 284 : 458, 80, 48, 76);
    for (int label = 0; label < kLabels; ++label)
        cFXScreenKit::Place(mLabels[size_t(label)], kLabelRects[label].x, kLabelRects[label].y, kLabelRects[label].w,
                            kLabelRects[label].h);
}

// The unit's own pads must be bound first, because the linked pad and the global pads further down
// connect to the value interpreters of those drivers.
void cStereoBeatDelayControlUnit::CreateControls()
{
    using namespace StereoBeatDelayControlUnitLocal;
    for (int k : kRotaryBindOrder)
        mRotaryDrivers[size_t(k)] = cFXScreenKit::BindToSlot(this, mRotaries[size_t(k)], kRotarySlots[k]);
    // Stores the driver under the pad's index, where TapPressed later finds it. Three pads are
    // bound to slot 0, so the number (1, 49 or 50) is what gives each driver a different name. The
    // caller still has to connect the pad to the interpreter whose value it should show.
    const auto bindPad = [this](ePad pad, UWORD slot, int number, const cQZCCFormat* format) {
        mPadDrivers[size_t(pad)] =
            cFXScreenKit::BindToSlotAs(this, mPads[size_t(pad)], slot,
                                       cFXScreenKit::NumberedName(this, "%s %d ParamControl %d", number), format, true,
                                       cUserControl::LINEAR_DELTA);
    };
    bindPad(eLeftPad, 0, 1, nullptr);
    mPads[eLeftPad]->ConnectToValueInterpreter(mPadDrivers[eLeftPad]->GetValueInterpreter());
    // Although it lies on the right side, this pad is bound to slot 0 like the left one and shows
    // the left pad's value. With link on, a tap on either side thus sets the same delay.
    bindPad(eLeftLinkedPad, 0, 49, nullptr);
    mPads[eLeftLinkedPad]->ConnectToValueInterpreter(mPadDrivers[eLeftPad]->GetValueInterpreter());
    // The tempo pad has no parameter of its own: it sets the same slot 0 as the left pad, through
    // another format. A tap posts milliseconds here too.
    bindPad(eBPMPad, 0, 50, sFXCCFormat::GetQZCCFormat(kBPMFormat));
    mPads[eBPMPad]->ConnectToValueInterpreter(mPadDrivers[eBPMPad]->GetValueInterpreter());
    // Connected only after bindPad has stored the driver, which BPMChanged reads without a null
    // check.
    connect(mPadDrivers[eBPMPad]->GetValueInterpreter(), &cValueInterpreterQObject::ValueChanged, this,
            &cStereoBeatDelayControlUnit::BPMChanged);
    bindPad(eRightPad, 1, 2, nullptr);
    mPads[eRightPad]->ConnectToValueInterpreter(mPadDrivers[eRightPad]->GetValueInterpreter());
    for (int which : kSwitchBindOrder)
        mSwitchDrivers[size_t(which)] =
            cFXScreenKit::BindSwitchToSlot(this, mSwitches[size_t(which)], kSwitchSlots[which]);
    const eIFXDSPProgType program = mFXUnit->GetIFXDSPProgType();
    for (int selector : kSelectorBindOrder) {
        const UWORD slot = kSelectorSlots[selector];
        mSelectorDrivers[size_t(selector)] =
            cFXScreenKit::BindToSlotAs(
                this, mSelectors[size_t(selector)], slot,
                cFXScreenKit::NumberedName(this, "%s %d ParamControl %d", kSelectorNumbers[selector]), nullptr, false,
                cUserControl::LINEAR);
        mSelectors[size_t(selector)]->SetStateMapForLinearOffsetParam(
            cFXScreenKit::Type(cFXScreenKit::Slot(program, slot)));
    }

    // The global pads write the system's tap tempo but show the unit's times.
    const QByteArray global = cFXScreenKit::GlobalTapTempoName(this);
    // The field shows names the unit pad whose interpreter the global pad displays, while the pad
    // field names the one that is tapped.
    struct sGlobal {
        ePad pad;
        int number;
        eIFXDSPParamFormat format;
        ePad shows;
    };
    for (const sGlobal& g : {sGlobal{eGlobalLeftPad, 1, kMsFormat, eLeftPad},
                             sGlobal{eGlobalRightPad, 2, kMsFormat, eRightPad},
                             sGlobal{eGlobalBPMPad, 3, kBPMFormat, eBPMPad}}) {
        const QByteArray name = cFXScreenKit::NumberedName(this, "%s %d AltControl %d", g.number);
        // The range is the same pair of limits that TapPressed applies to the global pads, so an
        // interval accepted there also lies within the driver's range.
        auto* wrapper = new cUserControlDriverWrapper(
            sFXCCFormat::GetQZCCFormat(g.format), mPads[size_t(g.pad)], name.constData(),
            cFXTapUtility::GetGlobalMsMin(), cFXTapUtility::GetGlobalMsMax(), false,
            cUIManagerHolder::Instance()->GetExternalControllerManager(), cUserControl::LINEAR_DELTA);
        // All three global drivers link to the one name, so whichever global pad is tapped, the
        // same system tempo is written.
        wrapper->Link(global.constData(), 4096, 0, true);
        mPadDrivers[size_t(g.pad)] = wrapper;
        mPads[size_t(g.pad)]->ConnectToValueInterpreter(mPadDrivers[size_t(g.shows)]->GetValueInterpreter());
    }
}

// Works out the whole view from the four switches instead of from what was shown before, so it can
// be called at any time and repeated without harm.
void cStereoBeatDelayControlUnit::ControlsState()
{
    using namespace StereoBeatDelayControlUnitLocal;
    // Every pad and selector is asked to disconnect first, so that none stays under external
    // control after being hidden. A pad that reports its disconnection also forgets its first tap,
    // through ConnectionChanged.
    for (int pad : kPadDetachOrder)
        mPads[size_t(pad)]->PublicRequestDisconnection();
    for (int selector : kSelectorBindOrder)
        mSelectors[size_t(selector)]->PublicRequestDisconnection();
    const bool tempo = mSwitches[eTimeModeSwitch]->GetCurrentState() != 0;
    const bool linked = mSwitches[eLinkSwitch]->GetCurrentState() != 0;
    const bool global = mSwitches[eGlobalSwitch]->GetCurrentState() != 0;
    const bool note = mSwitches[eNoteSwitch]->GetCurrentState() != 0;
    const auto show = [](QWidget* widget, bool visible) { widget->setVisible(visible); };
    if (tempo) {
        for (int pad : {eLeftPad, eLeftLinkedPad, eRightPad, eGlobalLeftPad, eGlobalRightPad})
            show(mPads[size_t(pad)], false);
        show(mLabels[eLabelLTap], false);
        show(mLabels[eLabelRTap], false);
        // Only the pad depends on global here; the selectors and captions below are the same for
        // the unit's tempo and the system's.
        show(mPads[eGlobalBPMPad], global);
        show(mPads[eBPMPad], !global);
        // Relies on eSelector holding two blocks of three, each in the order left, linked right,
        // right. With note and link on, first is 3 and other is 0: selectors 0 to 2 are hidden, 3
        // and 4 are shown, and 5 is hidden.
        const int first = note ? eLeftNote : eLeftFraction;
        const int other = note ? eLeftFraction : eLeftNote;
        for (int k = 0; k < 3; ++k)
            show(mSelectors[size_t(other + k)], false);
        show(mSelectors[size_t(first)], true);
        show(mSelectors[size_t(first + 1)], linked);
        show(mSelectors[size_t(first + 2)], !linked);
        for (int label : {eLabelTap, eLabelL, eLabelR, eLabelFraction, eLabelNote})
            show(mLabels[size_t(label)], true);
        show(mSwitches[eNoteSwitch], true);
        return;
    }
    // From here on it is milliseconds mode, which has no use for note values, so everything that
    // belongs to them goes, including the switch between notes and fractions.
    show(mPads[eBPMPad], false);
    show(mPads[eGlobalBPMPad], false);
    for (cFXTapNoteWidget* selector : mSelectors)
        show(selector, false);
    for (int label : {eLabelTap, eLabelL, eLabelR, eLabelFraction, eLabelNote})
        show(mLabels[size_t(label)], false);
    show(mSwitches[eNoteSwitch], false);
    // Link matters only while global is off: then the right side shows the linked pad or the right
    // pad. With global on, the two global pads are shown whatever the link switch says.
    show(mPads[eGlobalLeftPad], global);
    show(mPads[eGlobalRightPad], global);
    show(mPads[eLeftPad], !global);
    show(mPads[eLeftLinkedPad], !global && linked);
    show(mPads[eRightPad], !global && !linked);
    show(mLabels[eLabelLTap], true);
    show(mLabels[eLabelRTap], true);
}

// Needs two presses to set a value: the first only stores its time, and each later one is measured
// against the press before it. Intervals outside the permitted range change nothing, but still
// move the starting point.
void cStereoBeatDelayControlUnit::TapPressed(int pad, long time)
{
    long& previous = mTapTime[size_t(pad)];
    if (!mTapKnown[size_t(pad)]) {
        previous = time;
        mTapKnown[size_t(pad)] = true;
        return;
    }
    UWORD lower = cFXTapUtility::GetGlobalMsMin();
    UWORD upper = cFXTapUtility::GetGlobalMsMax();
    // Relies on ePad listing the unit's pads before the global ones. The unit's pads take their
    // limits from the parameter they write: slot 1 for the right pad, slot 0 for the left, linked
    // and tempo pads.
    if (pad <= eBPMPad) {
        const UWORD slot = pad == eRightPad ? 1 : 0;
        const sIFXDSPParameterType type = cFXScreenKit::Type(cFXScreenKit::Slot(mFXUnit->GetIFXDSPProgType(), slot));
        lower = type.mMin;
        upper = type.mMax;
    }
    // Measured whole, not cut to 16 bits: a gap of 65536 ms and more, or a
    // clock that went back, is no tap.
    const long interval = time - previous;
    // Stored before any check, so a rejected press still starts the next interval. After a long
    // pause or a clock that went back, the second new tap already counts.
    previous = time;
    if (interval < 0)
        return;
    long d = interval;
    // With an upper limit of 2000, for example, 2300 is within 1.2 times the limit and becomes
    // 2000, while 2500 stays as it is and fails the range test below. There is no such tolerance
    // at the lower end.
    if (d > upper && double(d) <= double(upper) * kTapTolerance)
        d = upper;
    // At this point d is no greater than upper, itself a UWORD, so the cast loses nothing.
    if (d >= lower && d <= upper)
        mPadDrivers[size_t(pad)]->PostContinuousControllerValue(UWORD(d));
}

// Forgetting the tap on disconnection makes the first press after a reconnection start a new
// measurement, instead of being timed against an old press. The stored time may stay, as it is not
// read while the flag is false. Connecting needs no action.
void cStereoBeatDelayControlUnit::ConnectionChanged(int pad, bool connected)
{
    if (!connected)
        mTapKnown[size_t(pad)] = false;
}

// These slots only add the pad index that the signal lacks; the state they lead to is kept per
// pad, so taps on different pads never form an interval together.
void cStereoBeatDelayControlUnit::LeftTapPressed(long TimeStamp) { TapPressed(eLeftPad, TimeStamp); }
void cStereoBeatDelayControlUnit::LeftLinkedTapPressed(long TimeStamp) { TapPressed(eLeftLinkedPad, TimeStamp); }
void cStereoBeatDelayControlUnit::RightTapPressed(long TimeStamp) { TapPressed(eRightPad, TimeStamp); }
void cStereoBeatDelayControlUnit::BPMTapPressed(long TimeStamp) { TapPressed(eBPMPad, TimeStamp); }
void cStereoBeatDelayControlUnit::GlobalLeftTapPressed(long TimeStamp) { TapPressed(eGlobalLeftPad, TimeStamp); }
void cStereoBeatDelayControlUnit::GlobalRightTapPressed(long TimeStamp) { TapPressed(eGlobalRightPad, TimeStamp); }
void cStereoBeatDelayControlUnit::GlobalBPMTapPressed(long TimeStamp) { TapPressed(eGlobalBPMPad, TimeStamp); }
void cStereoBeatDelayControlUnit::LeftTapConnectionChanged(bool c) { ConnectionChanged(eLeftPad, c); }
void cStereoBeatDelayControlUnit::LeftLinkedTapConnectionChanged(bool c) { ConnectionChanged(eLeftLinkedPad, c); }
void cStereoBeatDelayControlUnit::RightTapConnectionChanged(bool c) { ConnectionChanged(eRightPad, c); }
void cStereoBeatDelayControlUnit::BPMTapConnectionChanged(bool c) { ConnectionChanged(eBPMPad, c); }
void cStereoBeatDelayControlUnit::GlobalLeftTapConnectionChanged(bool c) { ConnectionChanged(eGlobalLeftPad, c); }
void cStereoBeatDelayControlUnit::GlobalRightTapConnectionChanged(bool c) { ConnectionChanged(eGlobalRightPad, c); }
void cStereoBeatDelayControlUnit::GlobalBPMTapConnectionChanged(bool c) { ConnectionChanged(eGlobalBPMPad, c); }

// Runs when the value behind the tempo pad changes, whether or not that pad is visible. The value
// is a time, converted here to a tempo: a quarter note of 500 ms, for instance, makes 120 beats a
// minute.
void cStereoBeatDelayControlUnit::BPMChanged()
{
    using namespace StereoBeatDelayControlUnitLocal;
    const UWORD bpm = cFXTapUtility::MsToBPMQuaterNote(mPadDrivers[eBPMPad]->GetValueInterpreter()->GetCurrentValue());
    // Hidden selectors are updated too, so ControlsState can show any of them later without
    // passing on the tempo itself.
    for (int selector : kSelectorBindOrder)
        mSelectors[size_t(selector)]->SetBPM(bpm);
}
