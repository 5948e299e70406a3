// The external inputs of the mix buses: talkback and the signal generator
// override the patch of a bus, and every change of what feeds an external
// input goes through a click-free switch run by the tick (mute, wait, change
// the source, unmute).
#include "KRX/StageBox/Core/ChannelMapper/ChannelMapper.h"

#include "KRX/StageBox/Core/ChannelMapper/AudioCoreRouting.h"
#include "KTS-Standards/ValueEncodings.h"
#include "QZNet/Core/QZNetMethods.h"

namespace ChannelMapperExternalInputs {
enum eSwitchState : ULONG { eSwitchIdle = 0, eSwitchMuting = 1, eSwitchChanging = 2 };
// Monitor-DSP sources that override a patched external input.
constexpr UWORD kTalkbackSource = 8;
constexpr UWORD kSignalGeneratorSource = 9;
} // namespace ChannelMapperExternalInputs

// Queues a bus for the switch that ActionTick runs; only the bus number is kept, since the source
// is chosen when the switch happens. A request during a running switch starts it again from the
// mute with a full count, so the latest state is the one applied.
void cChannelMapper::RequestSwitch(UBYTE mix)
{
    if (mix >= kMixBuses)
        return;
    mSwitchState[mix] = ChannelMapperExternalInputs::eSwitchMuting;
    mSwitchCounter[mix] = kSwitchTicks;
    mSwitchPending = 1;
}

// Follows the same precedence test as ChangeExternalInputSource. A talkback assign counts only
// while talk is active, whereas a signal generator assign counts at once.
bool cChannelMapper::ExternalInputOverridden(UBYTE mix) const
{
    if (mix >= kMixBuses)
        return false;
    return (mTalkActive && mTalkbackAssign[mix]) || mSignalGeneratorAssign[mix];
}

UBYTE cChannelMapper::ExternalInputOffset(UBYTE mix) const
{
    // The right leg of a stereo bus reads its pair's entry with the offset.
    const sMixerConfigurationSettings& c = mMixerConfiguration;
    return c.IsMixChannelStereo(mix) && !c.IsMixChannelStereoLHS(mix) ? 1 : 0;
}

void cChannelMapper::SetTalkbackAssignState(UBYTE mix, bool on)
{
    if (mix >= kMixBuses)
        return;
    mTalkbackAssign[mix] = BoolToUBYTE(on);
    RequestSwitch(mix);
    // Only a left leg pulls its partner along, and bus 63 has no partner inside the tables. The
    // right leg is announced here because the message being handled names the left bus alone;
    // announcing the left one is up to the caller.
    if (mix + 1 < kMixBuses && mMixerConfiguration.IsMixChannelStereo(mix) &&
        mMixerConfiguration.IsMixChannelStereoLHS(mix)) {
        mTalkbackAssign[mix + 1] = BoolToUBYTE(on);
        InformFlag(UWORD(M_CHANNEL_MAPPER_TALKBACK_ASSIGN + mix + 1), on);
        RequestSwitch(UBYTE(mix + 1));
    }
    SendTalkbackActive();
}

void cChannelMapper::SetSignalGeneratorAssignState(UBYTE mix, bool on)
{
    if (mix >= kMixBuses)
        return;
    auto assign = [this, on](UBYTE bus) {
        mSignalGeneratorAssign[bus] = BoolToUBYTE(on);
        // Talkback outranks the generator, so a bus it currently holds would switch to the source
        // it already has. The flag is still stored and is read when talk ends and
        // TalkbackTalkChanged requests the switch.
        if (!(mTalkActive && mTalkbackAssign[bus]))
            RequestSwitch(bus);
    };
    assign(mix);
    if (mix + 1 < kMixBuses && mMixerConfiguration.IsMixChannelStereo(mix) &&
        mMixerConfiguration.IsMixChannelStereoLHS(mix)) {
        assign(UBYTE(mix + 1));
        InformFlag(UWORD(M_CHANNEL_MAPPER_SIGNAL_GENERATOR_ASSIGN + mix + 1), on);
    }
}

void cChannelMapper::TalkbackTalkChanged()
{
    // Either flag keeps talk active. Setting the second while the first is on, or releasing one of
    // two, leaves the result as it was, and no bus is muted for it.
    const UBYTE active = BoolToUBYTE(mTalkFlag1 || mTalkFlag2);
    if (active == mTalkActive)
        return;
    mTalkActive = active;
    for (int mix = 0; mix < kMixBuses; ++mix)
        if (mTalkbackAssign[mix])
            RequestSwitch(UBYTE(mix));
    SendTalkbackActive();
}

// Reports talkback as active only if talk is on and at least one bus is assigned to it, so assign
// changes can alter the answer as much as the talk flags do.
bool cChannelMapper::GetTalkbackActive() const
{
    if (!mTalkActive)
        return false;
    for (int mix = 0; mix < kMixBuses; ++mix)
        if (mTalkbackAssign[mix])
            return true;
    return false;
}

void cChannelMapper::SendTalkbackActive()
{
    InformFlag(M_CHANNEL_MAPPER_TALKBACK_ACTIVE, GetTalkbackActive());
}

void cChannelMapper::TalkbackAssignClear()
{
    for (int mix = 0; mix < kMixBuses; ++mix) {
        mTalkbackAssign[mix] = 0;
        RequestSwitch(UBYTE(mix));
    }
    SendTalkbackActive();
}

void cChannelMapper::TalkbackReset()
{
    for (int mix = 0; mix < kMixBuses; ++mix) {
        if (!mTalkbackAssign[mix])
            continue;
        // For a stereo pair this call also clears and announces the right leg, so the loop then
        // finds that bus unassigned and passes over it. The left or mono bus is announced by the
        // line below.
        SetTalkbackAssignState(UBYTE(mix), false);
        InformFlag(UWORD(M_CHANNEL_MAPPER_TALKBACK_ASSIGN + mix), false);
    }
}

void cChannelMapper::SlateTalkback(UBYTE mix)
{
    RequestSwitch(mix);
}

void cChannelMapper::ResetExternalInput(UBYTE mix)
{
    RequestSwitch(mix);
}

void cChannelMapper::SlateSignalGenerator(UBYTE mix)
{
    if (mix < kMixBuses && !(mTalkActive && mTalkbackAssign[mix]))
        RequestSwitch(mix);
}

void cChannelMapper::ClearSignalGenerator(UBYTE mix)
{
    SlateSignalGenerator(mix);
}

void cChannelMapper::ClearTalkback(UBYTE mix)
{
    if (mix < kMixBuses && !(mSignalGeneratorAssign[mix] && mTalkbackAssign[mix] && mTalkActive))
        RequestSwitch(mix);
}

// Chooses the source from the flags as they are now: active talkback first, then the signal
// generator, then the patch. The overrides keep offset 0, so both legs of a stereo bus hear the
// same source. Bus 5 lands on index 325 of the mix processor port.
void cChannelMapper::ChangeExternalInputSource(UBYTE mix)
{
    if (mix >= kMixBuses)
        return;
    sAudioSource source;
    UBYTE offset = 0;
    if (mTalkActive && mTalkbackAssign[mix]) {
        source = sAudioSource(eAudioSourceMonitorDSP, ChannelMapperExternalInputs::kTalkbackSource);
    } else if (mSignalGeneratorAssign[mix]) {
        source = sAudioSource(eAudioSourceMonitorDSP, ChannelMapperExternalInputs::kSignalGeneratorSource);
    } else {
        source = GetExternalAudioSourceFromMixNumber(mix);
        offset = ExternalInputOffset(mix);
    }
    ConfigurePatchBay(source, Slot(eMapperPortMixProcessor, UWORD(320 + mix)), offset, false);
}

void cChannelMapper::ActionTick()
{
    using namespace ChannelMapperExternalInputs;
    if (!mSwitchPending)
        return;
    // Cleared before the scan and set again by a bus that is still switching, so that ticks with
    // nothing to do return early.
    mSwitchPending = 0;
    for (int mix = 0; mix < kMixBuses; ++mix) {
        switch (mSwitchState[mix]) {
        case eSwitchMuting:
            // The full count marks the first tick of the mute, so the gain is sent once and not on
            // every tick of the wait. With kSwitchTicks at 4 the count runs 4, 3, 2, 1 and the
            // fourth tick moves the bus on to the change, with the counter loaded afresh.
            if (mSwitchCounter[mix] == kSwitchTicks && mAudioCore)
                mAudioCore->MuteExternalInput(UBYTE(mix), kExternalInputMuteGain);
            if (--mSwitchCounter[mix] == 0) {
                mSwitchCounter[mix] = kSwitchTicks;
                mSwitchState[mix] = eSwitchChanging;
            }
            mSwitchPending = 1;
            break;
        case eSwitchChanging:
            if (--mSwitchCounter[mix] != 0) {
                ChangeExternalInputSource(UBYTE(mix));
                mSwitchState[mix] = eSwitchIdle;
                if (mAudioCore)
                    mAudioCore->UnMuteExternalInput(UBYTE(mix));
            }
            mSwitchPending = 1;
            break;
        default:
            break;
        }
    }
}
