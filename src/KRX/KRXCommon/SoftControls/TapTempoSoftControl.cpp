/*
 * Turns the time between two presses of a switch into a delay time, and lights an LED slot from
 * the tap meters. A control is either global or bound to one FX unit; a bound one follows the
 * unit's program type, because the parameters it links to depend on that type. Type, linked,
 * locked and BPM flags arrive through EntrypointMessage, and Tap reads them to choose the
 * destination, the limits and the word format. A change of type must go through SetUnitType, which
 * moves the links along with it.
 */
#include "KRX/KRXCommon/SoftControls/TapTempoSoftControl.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/FX/FXClock.h"
#include "KRX/KRXCommon/FX/FXTapUtility.h"
#include "KRX/KRXCommon/Metering/MeteringUtility.h"
#include "KRX/KRXCommon/SoftControls/SoftControlAssignmentHelpers.h"
#include "KRX/KRXCommon/SoftControls/SoftControlLinks.h"
#include "KRX/KRXCommon/SoftSettings/TapTempoSoftSetting.h"
#include "KTS-Standards/ValueEncodings.h"

#include <cstdio>

namespace TapTempoSoftControl {
constexpr eMeterType kLeftTapMeter = static_cast<eMeterType>(31);
constexpr eMeterType kRightTapMeter = static_cast<eMeterType>(32);
constexpr eMeterType kGlobalTapMeter = static_cast<eMeterType>(46);
// Tap delay parameters whose word is 0x8000 plus 16 per millisecond, and those
// holding a time word.
constexpr int kFormatMsOffset = 6;
constexpr int kFormatTimeWord = 12;
constexpr UWORD kGlobalTapTempoParameter = 0x1000;

// Brings a limit word into milliseconds so that it can be compared with a measured interval. In
// the offset format 0xBE80 is 48768, less 32768 is 16000, divided by 16 gives 1000 ms. Words of
// other formats count as milliseconds already.
int64_t LimitInMs(UWORD word, int format)
{
    if (format == kFormatMsOffset)
        return (static_cast<int>(word) - 0x8000) / 16;
    if (format == kFormatTimeWord)
        return static_cast<int64_t>(UWORDToTime(word) * 1000.0);
    return word;
}
} // namespace TapTempoSoftControl

cTapTempoSoftControl::cTapTempoSoftControl(const char* name, const cSoftSetting* setting, UWORD index, bool ledSlot,
                                           cSoftLEDCallback* callback, cSoftControlAssignmentHelpers* helpers,
                                           const cFXClock* clock)
    : cSoftControl(name, kNumberOfParameters, setting, index, ledSlot, callback), mHelpers(helpers),
      mClock(clock ? *clock : cFXClock::Steady()), mGlobal(true), mFXUnit(0), mLeftSide(true),
      mGlobalTapTempoName{}, mFXManagerName{}, mProgramType(IFX_PROG_EMPTY_RACK), mLinked(false),
      mLockedToGlobal(false), mBPMMode(false), mArmed(false), mLastTap(0)
{
    namespace t = TapTempoSoftControl;
    const auto* tap = SettingAs<cTapTempoSoftSetting>();
    if (!tap)
        return;
    mGlobal = tap->GetGlobal();
    mFXUnit = tap->GetFXUnit();
    mLeftSide = tap->GetLeftSide();
    if (!helpers) {
        QZ_ERROR("SoftControlAssignmentHelpers is NULL");
        return;
    }
    std::snprintf(mGlobalTapTempoName, sizeof(mGlobalTapTempoName), "%sFX Global Tap Tempo",
                  helpers->GetUnitPrefix());
    if (!mGlobal)
        helpers->GetFXUnitNetObjectName(mFXManagerName, mFXUnit);

    // A switch bound to a unit gets this link as well, since its taps go to the global time while
    // the unit is locked to it. Without sync, building the control pushes no value out.
    if (!ledSlot) {
        SoftControlLinks::LinkOneWay(GetObjectName(), kGlobalTimeParameter, mGlobalTapTempoName,
                                     t::kGlobalTapTempoParameter, false);
    } else if (mGlobal) {
        SoftControlLinks::LinkOneWay(helpers->GetMeteringRepeaterName(),
                                     cMeteringUtility::GetParamPoint(t::kGlobalTapMeter, 0), GetObjectName(),
                                     kGlobalMeterParameter, false);
    }
    // Sync brings the unit's present program type at once; SetUnitType then replaces the links
    // made below for the empty rack.
    if (!mGlobal && mFXManagerName[0])
        SoftControlLinks::LinkOneWay(mFXManagerName, cFXTapUtility::GetFXProgramTypeParameter(mFXUnit),
                                     GetObjectName(), kProgramTypeParameter, true);
    TypeLinks(mProgramType, false);
}

// A right-hand key also writes the left delay while the sides are linked or the unit is in BPM
// mode.
bool cTapTempoSoftControl::IsLeftSideParam() const { return mLeftSide || mLinked || mBPMMode; }

void cTapTempoSoftControl::TypeLink(const char* source, UWORD sourceParameter, const char* destination,
                                    UWORD destinationParameter, bool sync, bool remove)
{
    if (remove)
        SoftControlLinks::Unlink(source, sourceParameter, destination, destinationParameter);
    else
        SoftControlLinks::LinkOneWay(source, sourceParameter, destination, destinationParameter, sync);
}

// Adds or removes the links that depend on the program type. Removal needs the same type the links
// were made with, as the parameter numbers are computed from it again.
void cTapTempoSoftControl::TypeLinks(eIFXDSPProgType type, bool remove)
{
    namespace t = TapTempoSoftControl;
    if (mGlobal || !mFXManagerName[0])
        return;
    const char* self = GetObjectName();
    if (!IsLEDSlot()) {
        TypeLink(self, kLeftDelayParameter, mFXManagerName, cFXTapUtility::GetTapDelayParameter(type, mFXUnit, true),
                 false, remove);
        TypeLink(self, kRightDelayParameter, mFXManagerName,
                 cFXTapUtility::GetTapDelayParameter(type, mFXUnit, false), false, remove);
        // The three state links ask for sync because SetUnitType has just cleared the flags; the
        // unit's real values must replace them.
        TypeLink(mFXManagerName, cFXTapUtility::GetTapDelayLinkedParameter(type, mFXUnit), self, kLinkedParameter,
                 true, remove);
        TypeLink(mFXManagerName, cFXTapUtility::GetTapDelayLockedToGlobalParameter(type, mFXUnit), self,
                 kLockedParameter, true, remove);
        TypeLink(mFXManagerName, cFXTapUtility::GetTapDelayBPMModeParameter(type, mFXUnit), self, kBPMModeParameter,
                 true, remove);
        return;
    }
    if (!cFXTapUtility::HasTapDelayMeterParameter(type))
        return;
    // mHelpers cannot be null here: the manager name tested above is only filled in through it.
    const char* repeater = mHelpers->GetMeteringRepeaterName();
    TypeLink(repeater, cMeteringUtility::GetParamPoint(t::kLeftTapMeter, mFXUnit), self, kLeftMeterParameter, false,
             remove);
    TypeLink(repeater, cMeteringUtility::GetParamPoint(t::kRightTapMeter, mFXUnit), self, kRightMeterParameter, false,
             remove);
}

void cTapTempoSoftControl::SetUnitType(eIFXDSPProgType type)
{
    if (type == mProgramType)
        return;
    // Must run before mProgramType changes, or the old type's links would stay in place.
    TypeLinks(mProgramType, true);
    if (IsLEDSlot()) {
        // The old type's meter no longer reports after the unlink, so a lit LED could stay lit.
        SetLEDState(false);
    } else {
        mLinked = false;
        mLockedToGlobal = false;
        mBPMMode = false;
        mArmed = false;
    }
    mProgramType = type;
    TypeLinks(mProgramType, false);
}

void cTapTempoSoftControl::EntrypointMessage(cQZNetMessage& message)
{
    const UWORD method = message.mMethod;
    // The range test relies on the order of the parameter numbers. The two delays and the global
    // time lie inside it but are outputs of this control, so they go to the base class.
    const bool ours = method >= kProgramTypeParameter && method <= kGlobalMeterParameter &&
                      method != kLeftDelayParameter && method != kRightDelayParameter &&
                      method != kGlobalTimeParameter;
    if (!ours) {
        cSoftControl::EntrypointMessage(message);
        return;
    }
    if (!message.RequireLength(2, GetObjectName()))
        return;
    const UWORD value = message.GetDataBufferUWORD(0);
    switch (method) {
    case kProgramTypeParameter: SetUnitType(static_cast<eIFXDSPProgType>(value)); break;
    case kLinkedParameter: mLinked = cFXTapUtility::IsTapDelayLinked(mProgramType, value); break;
    case kLockedParameter: mLockedToGlobal = cFXTapUtility::IsTapDelayLockedToGlobal(mProgramType, value); break;
    case kBPMModeParameter: mBPMMode = cFXTapUtility::IsTapDelayInBPMMode(mProgramType, value); break;
    case kLeftMeterParameter:
    case kRightMeterParameter:
        // Only the meter of the key's own side.
        if ((method == kLeftMeterParameter) == mLeftSide && cFXTapUtility::HasTapDelayMeterParameter(mProgramType))
            SetLEDState(UWORDToGain(value) <= cFXTapUtility::GetTapDelayMeterOnThreshold(mProgramType));
        break;
    case kGlobalMeterParameter:
        SetLEDState(UWORDToGain(value) <= cFXTapUtility::GetGlobalTapMeterOnThreshold());
        break;
    default: break;
    }
}

void cTapTempoSoftControl::SwitchStateChangedAction(bool pressed)
{
    if (pressed)
        Tap();
}

void cTapTempoSoftControl::Tap()
{
    namespace t = TapTempoSoftControl;
    if (!mGlobal && !cFXTapUtility::HasTapDelayParameter(mProgramType))
        return;
    const int64_t now = mClock.NowMs();
    // The first tap only starts the clock; the second gives the first interval.
    if (!mArmed) {
        mArmed = true;
        mLastTap = now;
        return;
    }
    int64_t interval = now - mLastTap;
    // Moves on even when the interval is rejected below, so a tap after a long pause starts a new
    // measurement. With taps at 0, 60000 and 60500 ms and a limit under 60000, the second sends
    // nothing and the third sends 500.
    mLastTap = now;

    const bool toGlobal = mGlobal || mLockedToGlobal;
    const bool left = IsLeftSideParam();
    int format = 0;
    int64_t lower = cFXTapUtility::GetGlobalMsMin();
    int64_t upper = cFXTapUtility::GetGlobalMsMax();
    if (!toGlobal) {
        format = static_cast<int>(cFXTapUtility::GetTapDelayParameterFormat(mProgramType, left));
        lower = t::LimitInMs(cFXTapUtility::GetTapDelayParameterMin(mProgramType, left), format);
        upper = t::LimitInMs(cFXTapUtility::GetTapDelayParameterMax(mProgramType, left), format);
    }
    // A tap slightly too slow counts as the longest time allowed. Were kGrace 1.1 and the limit
    // 1000 ms, 1080 would become 1000 and 1200 would be dropped.
    if (interval > upper && static_cast<double>(upper) * kGrace >= static_cast<double>(interval))
        interval = upper;
    if (interval < lower || interval > upper)
        return;

    UWORD value = static_cast<UWORD>(interval);
    // 500 ms gives 8000, or 0x1F40, and the XOR makes it 0x9F40. XOR equals adding 0x8000 here
    // because a limit word in this format cannot exceed 2047 ms, which keeps the product below
    // 0x8000.
    if (format == t::kFormatMsOffset)
        value = static_cast<UWORD>((interval * 16) ^ 0x8000);
    else if (format == t::kFormatTimeWord)
        value = TimeToUWORD(static_cast<double>(interval) / 1000.0);
    SendUWORD(toGlobal ? kGlobalTimeParameter : (left ? kLeftDelayParameter : kRightDelayParameter), value);
}
