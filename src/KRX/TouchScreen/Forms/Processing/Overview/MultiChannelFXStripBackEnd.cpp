/*
 * Keeps an FX strip's effect type, pan type and link conditions in step with the channel on the
 * strip. A new channel goes from setFXChannel through the change gate; LeaveChannel lets go of the
 * old FX unit, and ChannelApplied follows the new one and reports the result. While a unit is
 * followed, its type changes arrive at EFXUnitTypeChanged. The pan depends on the strip's type and
 * the selected mix's type, and PanFor works it out without touching any state.
 */
#include "KRX/TouchScreen/Forms/Processing/Overview/MultiChannelFXStripBackEnd.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/Configuration/ChannelStripType.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/Channel.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/FXRack.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/FXUnit.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIManagerHolder.h"

namespace {

// A null channel counts as not FX, so callers need no check of their own.
bool IsFXChannel(const cChannel* channel) { return channel && (channel->IsFXSend() || channel->IsFXReturnKind()); }

} // namespace

cMultiChannelFXStripBackEnd::cMultiChannelFXStripBackEnd(QObject* parent)
    : cMultiChannelStripBackEnd({"MultiChannel FX Return PEQ %d", "MultiChannel FX Channel Pan %d",
                                 "MultiChannel FX Channel Meter Left %d", "MultiChannel FX Channel Meter Right %d"},
                                {eEQGraph, ePan, eChannelMeterLeft, eChannelMeterRight}, parent)
{
    if (cUIManagerHolder::HasInstance()) {
        cUIManagerHolder* holder = cUIManagerHolder::Instance();
        connect(holder, &cUIManagerHolder::MixerConfigurationChanged, this,
                &cMultiChannelFXStripBackEnd::MixerConfigurationChanged, Qt::QueuedConnection);
        connect(holder, &cUIManagerHolder::InputConfigurationChanged, this,
                &cMultiChannelFXStripBackEnd::InputConfigurationChanged, Qt::QueuedConnection);
    }
    // During construction this virtual call runs this class's own version, not one of a further
    // derived class.
    UpdatePanVisibility();
}

cMultiChannelFXStripBackEnd::~cMultiChannelFXStripBackEnd() = default;

void cMultiChannelFXStripBackEnd::setStripIndex(int index)
{
    // An index of -1 or a repeat of the current one changes nothing, so setting the same value
    // again is harmless.
    if (index == -1 || index == GetStripIndex())
        return;
    // A second, different index is logged and still passed on to the base class.
    if (GetStripIndex() != -1)
        QZ_ERROR("Strip index should not be changed");
    cMultiChannelStripBackEnd::setStripIndex(index);
}

void cMultiChannelFXStripBackEnd::setFXChannel(cChannel* channel)
{
    // A channel of another kind is requested as null, so it empties the strip rather than leaving
    // the previous channel on it.
    GetChannelChangeGate()->Request(IsFXChannel(channel) ? channel : nullptr);
}

bool cMultiChannelFXStripBackEnd::Qualifies(eGroup group) const
{
    // EQ is for FX returns only, pan for visible channels only, and the remaining groups need just
    // a channel. A hidden FX send therefore still qualifies for its meters, but for neither EQ nor
    // pan.
    switch (group) {
    case eEQGraph: return mChannel && mChannel->IsFXReturnKind();
    case ePan: return mChannel && mChannel->IsVisible();
    default: return mChannel != nullptr;
    }
}

// Reads mChannel unchecked, so it may be called only with a channel set, as Qualifies(eEQGraph)
// ensures.
const char* cMultiChannelFXStripBackEnd::EQSource() const { return mChannel->GetFXUnitPEQIntermediateName(); }

void cMultiChannelFXStripBackEnd::LeaveChannel()
{
    // The guarded pointer reads null once the unit is destroyed, and Qt has then dropped the
    // connection itself. mFXUnitType stays as it was until ChannelApplied sets it.
    if (mFXUnit)
        disconnect(mFXUnit, &cFXUnit::EFXUnitTypeChanged, this, &cMultiChannelFXStripBackEnd::EFXUnitTypeChanged);
    mFXUnit = nullptr;
    mFXUnitNumber = -1;
}

void cMultiChannelFXStripBackEnd::ChannelApplied()
{
    // FollowFXUnit reads mChannel unchecked, so the empty strip is handled here. Both signals
    // follow even if the type came out the same as before.
    if (mChannel)
        FollowFXUnit();
    else
        mFXUnitType = 0;
    emit fxUnitTypeChanged();
    emit fxChannelChanged();
    UpdatePanVisibility();
}

void cMultiChannelFXStripBackEnd::FollowFXUnit()
{
    cFXRack* rack = cUIManagerHolder::HasInstance() ? cUIManagerHolder::Instance()->GetFXRack() : nullptr;
    // Visibility is tested before the rack is asked, so a hidden channel never follows a unit.
    cFXUnit* unit = rack && mChannel->IsVisible() ? rack->GetFXUnit(mChannel->GetFXUnitNumber()) : nullptr;
    if (!unit) {
        // Nothing to show for a hidden side or a unit the rack does not hold.
        mFXUnitType = 0;
        return;
    }
    mFXUnit = unit;
    mFXUnitNumber = unit->GetFXUnitNumber();
    mFXUnitType = int(unit->GetEFXUnitType());
    // Following the same unit twice must not deliver each type change twice.
    connect(unit, &cFXUnit::EFXUnitTypeChanged, this, &cMultiChannelFXStripBackEnd::EFXUnitTypeChanged,
            Qt::UniqueConnection);
}

void cMultiChannelFXStripBackEnd::EFXUnitTypeChanged(cFXUnit* FXUnit)
{
    // A change queued by a unit the strip has since left is not the strip's.
    if (!FXUnit || FXUnit != mFXUnit)
        return;
    const int type = int(FXUnit->GetEFXUnitType());
    if (type == mFXUnitType)
        return;
    mFXUnitType = type;
    emit fxUnitTypeChanged();
}

// For example, an FX send strip with a mono group mix gives true and GroupPan, while the same
// strip with a main mix gives false.
bool cMultiChannelFXStripBackEnd::PanFor(int strip, int mix, ePanType* type)
{
    ePanType pan = MainPan;
    bool has = false;
    if (strip == eStereoFXSendChannelStrip) {
        switch (mix) {
        case eInputChannelStrip: has = true, pan = InputPan; break;
        case eMonoGroupChannelStrip:
        case eStereoGroupChannelStrip: has = true, pan = GroupPan; break;
        case eFXReturnChannelStrip: has = true, pan = FXReturnPan; break;
        default: break;
        }
    } else if (strip == eFXReturnChannelStrip) {
        switch (mix) {
        case eNoChannelStrip:
        case eInputChannelStrip:
        case eStereoGroupChannelStrip:
        case eMainChannelStrip:
        case eFXReturnChannelStrip: has = true; break;
        case eStereoAuxChannelStrip:
        case eStereoFXSendChannelStrip: has = true, pan = AuxPan; break;
        default: break;
        }
    }
    // The type is written even when the result is false, and is then MainPan; a caller that needs
    // only the answer may pass null.
    if (type)
        *type = pan;
    return has;
}

void cMultiChannelFXStripBackEnd::UpdatePanVisibility()
{
    const cChannel* mix = CurrentMix();
    ePanType type = MainPan;
    // The order matters: Qualifies proves mChannel non-null before its strip key is read.
    const bool has = mix && Qualifies(ePan) &&
                     PanFor(mChannel->GetChannelStripKey().mType, mix->GetChannelStripKey().mType, &type);
    SetPan(has, type, mPanType, &cMultiChannelFXStripBackEnd::panTypeChanged);
}
