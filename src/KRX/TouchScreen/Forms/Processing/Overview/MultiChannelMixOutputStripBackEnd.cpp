/*
 * Decides when a mix output strip may link its blocks and which pan it shows. Naming and linking
 * are left to the preamp strip base, which is given the list of groups that apply here and asks
 * Qualifies about them. The pan is worked out in PanFor from the strip's type, its stereo state
 * and the selected mix's type, and UpdatePanVisibility hands the result on.
 */
#include "KRX/TouchScreen/Forms/Processing/Overview/MultiChannelMixOutputStripBackEnd.h"

#include "KRX/KRXCommon/Configuration/ChannelStripType.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/Channel.h"

cMultiChannelMixOutputStripBackEnd::cMultiChannelMixOutputStripBackEnd(QObject* parent)
    : cMultiChannelPreampStripBackEnd("Mo", &cChannel::GetPostDigitalAttenMeterPoint,
                                      {"MultiChannel Mo PEQ %d", "MultiChannel Mo Pan %d",
                                       "MultiChannel Mo Channel Meter Left %d", "MultiChannel Mo Channel Meter Right %d"},
                                      {ePreamp, eDigitalAttenuator, eSRCBypass, ePreampMeterLeft, ePreampMeterRight,
                                       eEQGraph, eCompGraph, eCompGR, eChannelMeterLeft, eChannelMeterRight, ePan},
                                      parent)
{
    UpdatePanVisibility();
}

cMultiChannelMixOutputStripBackEnd::~cMultiChannelMixOutputStripBackEnd() = default;

void cMultiChannelMixOutputStripBackEnd::setMixOutputChannel(cChannel* channel)
{
    GetChannelChangeGate()->Request(channel);
}

// The group is ignored, so the strip's blocks all qualify or none do. The null test must come
// first, as the others read the channel.
bool cMultiChannelMixOutputStripBackEnd::Qualifies(eGroup) const
{
    return mChannel && mChannel->IsMixKind() && !mChannel->IsFXSend() && !mChannel->IsFXReturnKind() &&
           mChannel->IsVisible();
}

// Strip types without a case, such as the matrices, never have a pan.
bool cMultiChannelMixOutputStripBackEnd::PanFor(int strip, bool stereo, int mix, ePanType* type)
{
    ePanType pan = MainPan;
    bool has = false;
    switch (strip) {
    case eMonoGroupChannelStrip:
    case eStereoGroupChannelStrip:
        switch (mix) {
        case eNoChannelStrip:
        case eInputChannelStrip:
        case eMonoGroupChannelStrip:
        case eStereoGroupChannelStrip:
        case eMainChannelStrip:
        case eFXReturnChannelStrip: has = true; break;
        case eStereoAuxChannelStrip:
        case eStereoFXSendChannelStrip: has = true, pan = AuxPan; break;
        case eStereoMatrixChannelStrip: has = true, pan = StereoMatrixPan; break;
        default: break;
        }
        break;
    // An aux has no pan towards a main mix or with no mix selected, unlike a group, which shows
    // MainPan for both.
    case eStereoAuxChannelStrip:
        switch (mix) {
        case eInputChannelStrip: has = true, pan = InputPan; break;
        case eMonoGroupChannelStrip:
        case eStereoGroupChannelStrip: has = true, pan = GroupPan; break;
        case eStereoMatrixChannelStrip: has = true, pan = StereoMatrixPan; break;
        case eFXReturnChannelStrip: has = true, pan = FXReturnPan; break;
        default: break;
        }
        break;
    case eMainChannelStrip:
        // The stereo matrix is tested before the stereo flag, so even a mono main gets
        // StereoMatrixPan there. For other mixes the flag decides: a stereo main with an aux mix
        // gives true and MainPan, a mono one gives false, and a mono matrix mix gives false for
        // both.
        if (mix == eStereoMatrixChannelStrip)
            has = true, pan = StereoMatrixPan;
        else
            has = stereo && mix != eMonoMatrixChannelStrip;
        break;
    case eMonoAuxChannelStrip:
        // A mono aux has a pan towards a stereo matrix only.
        if (mix == eStereoMatrixChannelStrip)
            has = true, pan = StereoMatrixPan;
        break;
    default: break;
    }
    // Written even when there is no pan, as MainPan; null is accepted.
    if (type)
        *type = pan;
    return has;
}

void cMultiChannelMixOutputStripBackEnd::UpdatePanVisibility()
{
    const cChannel* mix = CurrentMix();
    ePanType type = MainPan;
    // Qualifies guards the reads of mChannel in the PanFor call, so it has to stay in front.
    const bool has = mix && Qualifies(ePan) &&
                     PanFor(mChannel->GetChannelStripKey().mType, mChannel->IsStereo(),
                            mix->GetChannelStripKey().mType, &type);
    SetPan(has, type, mPanType, &cMultiChannelMixOutputStripBackEnd::panTypeChanged);
}
