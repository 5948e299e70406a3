/*
 * Repeats metering blocks through the base class and picks out of them the selected channel's
 * side-chain and post-compressor values, which go out as messages of their own. A channel select
 * message sets which channel that is and arms two restart flags; each flag goes out with the next
 * value of its meter and is then cleared. CreateMirrorAssignments links the raw, ballistics and
 * peak reset methods of another repeater to the same methods here.
 */
#include "KRX/KRXCommon/TouchScreen/UIManagers/TouchScreenMeteringRepeater.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/Surface/Discovery.h"
#include "KRX/KRXCommon/Surface/StageBoxDiscoveryObjectBase.h"
#include "QZNet/Core/SystemBuilder.h"

#include <algorithm>

namespace TouchScreenMeteringRepeaterLocal {
// The channel select message: strip type, channel number, metering index.
constexpr UWORD kSelectLength = 3;
constexpr UWORD kFirstBallisticsMethod = cMeteringRepeaterBase::M_RISE;
constexpr UWORD kLastBallisticsMethod = cMeteringRepeaterBase::M_HOLD;
} // namespace TouchScreenMeteringRepeaterLocal

cTouchScreenMeteringRepeater::cTouchScreenMeteringRepeater(const char* name, bool ownSettings)
    : cMeteringRepeaterBase(name, ownSettings, kNumberOfParameters)
{
}

const sMixerConfigurationSettings& cTouchScreenMeteringRepeater::RackMixerConfiguration()
{
    // Static because a reference is returned: the empty settings must outlive the call.
    static const sMixerConfigurationSettings none;
    const cStageBoxDiscoveryObjectBase* rack = cDiscovery::Instance()->GetStageBoxDiscoveryObject();
    return rack ? rack->GetMixerConfiguration() : none;
}

const sInputConfigurationSettings& cTouchScreenMeteringRepeater::RackInputConfiguration()
{
    static const sInputConfigurationSettings none;
    const cStageBoxDiscoveryObjectBase* rack = cDiscovery::Instance()->GetStageBoxDiscoveryObject();
    return rack ? rack->GetInputConfiguration() : none;
}

bool cTouchScreenMeteringRepeater::CompressedMixSelected() const
{
    // For a stereo pair the second value must lie in the block as well: a pair starting at kMixes
    // - 1 is refused, a mono mix there is accepted.
    return IsProcessedMixChannelStrip(mSelectedType) && mSelectedNumber + (mSelectedStereo ? 1 : 0) < kMixes;
}

SWORD cTouchScreenMeteringRepeater::SelectedValue(const cQZNetMessage& block, bool louderOfPair) const
{
    // Values are two bytes each: channel 5 is read at byte 10 and its stereo partner at byte 12.
    // The callers check the range first.
    const SWORD value = block.GetDataBufferSWORD(2 * mSelectedNumber);
    if (!louderOfPair || !mSelectedStereo)
        return value;
    return std::max(value, block.GetDataBufferSWORD(2 * (mSelectedNumber + 1)));
}

void cTouchScreenMeteringRepeater::SendSelected(UWORD method, SWORD value, bool& restart)
{
    // The flag is a reference to the caller's member, so the first value after a selection carries
    // 1 and the following ones 0.
    SendValueAndFlag(method, value, restart ? 1 : 0);
    restart = false;
}

// The base refuses a short block and drops one while the queue is too long;
// either way nothing of it may be read here.
void cTouchScreenMeteringRepeater::RepeatMeteringInputCompressorSC(const cQZNetMessage& message)
{
    if (!RepeatMeteringInputBlock(message, eInCompSC))
        return;
    // The side chain reads the selected channel alone, even of a pair, so its own number is enough
    // to check.
    if (mInputSelected && mSelectedNumber < kInputs)
        SendSelected(M_SEL_SIDE_CHAIN, SelectedValue(message, false), mRestartSideChain);
}

void cTouchScreenMeteringRepeater::RepeatMeteringInputPostCompressor(const cQZNetMessage& message)
{
    if (!RepeatMeteringInputBlock(message, eInPostComp))
        return;
    // Reads both channels of a pair, so the partner's number has to be below kInputs too.
    if (mInputSelected && mSelectedNumber + (mSelectedStereo ? 1 : 0) < kInputs)
        SendSelected(M_SEL_POST_COMPRESSOR, SelectedValue(message, true), mRestartPostCompressor);
}

void cTouchScreenMeteringRepeater::RepeatMeteringMixCompressorSC(const cQZNetMessage& message)
{
    if (!RepeatMeteringMixBlock(message, eMixCompSC))
        return;
    if (CompressedMixSelected())
        SendSelected(M_SEL_SIDE_CHAIN, SelectedValue(message, false), mRestartSideChain);
}

void cTouchScreenMeteringRepeater::RepeatMeteringMixPostComp(const cQZNetMessage& message)
{
    if (!RepeatMeteringMixBlock(message, eMixPostComp))
        return;
    if (CompressedMixSelected())
        SendSelected(M_SEL_POST_COMPRESSOR, SelectedValue(message, true), mRestartPostCompressor);
}

void cTouchScreenMeteringRepeater::ChannelSelectSwitchPressed(cQZNetMessage& message)
{
    if (!message.RequireLength(TouchScreenMeteringRepeaterLocal::kSelectLength, GetObjectName()))
        return;
    // Byte 0 is the strip type and byte 2 the metering index; the channel number in byte 1 is not
    // used here.
    mSelectedType = message.GetDataBufferUBYTE(0);
    SelectChannel(static_cast<UBYTE>(mSelectedType), message.GetDataBufferUBYTE(2), RackMixerConfiguration(),
                  RackInputConfiguration());
    // Both meters restart at each select message, even when it names the channel already selected.
    mRestartSideChain = true;
    mRestartPostCompressor = true;
}

void cTouchScreenMeteringRepeater::CreateMirrorAssignments(const char* sourceName, UBYTE remove, bool datagram)
{
    using namespace TouchScreenMeteringRepeaterLocal;
    if (!gSystemBuilder) {
        QZ_ERROR("No system builder for the mirror links of %s", GetObjectName());
        return;
    }
    for (UWORD method = M_RAW_FIRST; method <= M_RAW_LAST; ++method)
        QueueLinkToSelf(sourceName, method, method, remove, datagram, 0);
    // Both ends are included, so every method number from M_RISE to M_HOLD is linked to itself.
    for (UWORD method = kFirstBallisticsMethod; method <= kLastBallisticsMethod; ++method)
        QueueLinkToSelf(sourceName, method, method, remove, datagram, 1);
    QueueLinkToSelf(sourceName, M_RESET_PEAKS, M_RESET_PEAKS, remove, datagram, 0);
}
