// cMixMixer: its parameter methods, gang propagation, MIDI reports, sync answers
// and the informs of a new configuration.
#include "Common/Qt/DebugTrace.h"
#include "KRX/StageBox/Core/Mixers/ChannelGangingBase.h"
#include "KRX/StageBox/Core/Mixers/MixMIDIReporter.h"
#include "KRX/StageBox/Core/Mixers/MixMixer.h"
#include "KRX/StageBox/Core/Mixers/MixerMessages.h"
#include "KTS-Standards/ValueEncodings.h"
#include "QZNet/Core/QZNetMethods.h"

// Turns incoming method numbers into bus, destination, DCA and PAFL indices, applies the value and
// passes accepted messages on to the other objects. EntrypointMessage separates store commands
// from parameters; HandleParameter decodes the number and hands the bus, send and all-switch
// ranges to their own handlers. A handler that returns false has refused the message, which is
// then not forwarded. Forwarding covers only the addressed bus, so changed gang members get
// informs of their own. UpdateNewObject and InformObjectsOfNewSettings use the same numbering in
// the other direction, so a change of layout must be made in all of them.
void cMixMixer::EntrypointMessage(cQZNetMessage& message)
{
    switch (message.mMethod) {
    case M_ALL_SET_CURRENT_STORE:
        // The two store commands differ only in the last argument: true here, false for the
        // variant that leaves safed items alone.
        SetStatus(mMixAttributes, message, false, true);
        return;
    case M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED:
        SetStatus(mMixAttributes, message, false, false);
        return;
    case M_ALL_GET_CURRENT_STORE:
        GetStatus(mMixAttributes, message);
        return;
    case M_ALL_UPDATE_CURRENT_STORE:
        UpdateStatus(message);
        return;
    default:
        break;
    }
    const UWORD m = message.mMethod;
    // The muted-by-DCA range is cut out because that state is derived from DCA assignments and
    // mutes. It can be read but not set, so a write to it goes to the base class.
    if (m >= M_RAW_GAIN && m < M_END && !(m >= M_MUTED_BY_DCA && m < M_WEDGE)) {
        if (HandleParameter(message))
            InformOtherObjects(message);
        // A refused parameter also ends here; it is neither forwarded nor offered to the base
        // class.
        return;
    }
    cNetObject::EntrypointMessage(message);
}

// Calls f for each other bus in the gang of the given bus, provided the gang links the attribute
// named by link. The addressed bus is left out because the caller has already applied the value to
// it. Without a ganging object, or for a bus outside any gang, f is not called.
template <typename F>
void cMixMixer::ForGangMembers(UBYTE bus, int link, F f)
{
    if (!mChannelGanging || !mChannelGanging->IsMixInGang(bus))
        return;
    const sChannelGang* gang = mChannelGanging->GetGang(mChannelGanging->GetMixGangNumber(bus));
    if (!gang || !gang->mAttributes.Get(link))
        return;
    for (UBYTE member : gang->mMembers) {
        if (member == sChannelGang::kEmptySlot)
            continue;
        // Gang members are stored as strip numbers within the gang's strip type, so each must be
        // mapped to a bus number before it can index the bus attributes.
        const UBYTE memberBus = mMixerConfiguration.GetNumberOfMixChannel(eChannelStripType(gang->mChannelStripType), member);
        if (memberBus == sMixerConfigurationSettings::kNoMix || memberBus == bus || memberBus >= kBuses)
            continue;
        f(memberBus);
    }
}

// The tests run upwards through the method ranges and check only the upper bound, relying on the
// earlier tests for the lower one. Reordering them would send numbers to the wrong branch. The
// caller has already limited the number to M_RAW_GAIN up to M_END.
bool cMixMixer::HandleParameter(const cQZNetMessage& message)
{
    const UWORD m = message.mMethod;
    UWORD code = 0;
    bool on = false;
    if (m < M_MAIN_GAIN) {
        if (!MixerMessages::ReadGainCode(message, mObjectName, code))
            return false;
        // Here the source is the low part and the destination the high part, the reverse of the
        // send methods. Offset 131 is source 3, destination 2.
        const int x = m - M_RAW_GAIN;
        SetRawGain(UBYTE(x % 64), UBYTE(x / 64), UWORDToGain(code));
        return true;
    }
    // Masking works because these families start on multiples of 64: the low six bits are the bus
    // and the rest is the family.
    if (m < M_AUX_ON)
        return HandleBusParameter(message, UWORD(m & ~0x3F), UBYTE(m & 0x3F));
    if (m < M_PAFL_STATE) {
        // A send family holds 64 sources times 64 destinations, which is 0x1000 methods. An offset
        // of 0x1085 from M_AUX_ON lies in the second family with 0x85, or 133, left over: source
        // 2, destination 5.
        const UWORD family = UWORD(M_AUX_ON + ((m - M_AUX_ON) / 0x1000) * 0x1000);
        const int x = m - family;
        return HandleSendParameter(message, family, UBYTE(x / 64), UBYTE(x % 64));
    }
    if (m < M_DCA_ASSIGN) {
        if (!MixerMessages::ReadSwitch(message, mObjectName, on))
            return false;
        // Ten methods are reserved per bus, so offset 37 is bus 3, PAFL bus 7.
        const int x = m - M_PAFL_STATE;
        // Beyond the configured PAFL buses: nothing changes, the message still goes on.
        SetPAFLState(UBYTE(x / 10), UBYTE(x % 10), on);
        return true;
    }
    if (m < M_MAIN_PAFL_LEFT) {
        if (!MixerMessages::ReadSwitch(message, mObjectName, on))
            return false;
        // The DCA is the high part and the bus the low part: offset 133 is DCA 2, bus 5.
        const int x = m - M_DCA_ASSIGN;
        const UBYTE dca = UBYTE(x / 64);
        const UBYTE bus = UBYTE(x % 64);
        SetDCAGroupAssign(dca, bus, on);
        ForGangMembers(bus, sChannelGang::sAttributes::eRouting, [&](UBYTE member) {
            SetDCAGroupAssign(dca, member, on);
            InformParameterUBYTE(UWORD(M_DCA_ASSIGN + 64 * dca + member), BoolToUBYTE(on));
        });
        if (mMIDIManager)
            mMIDIManager->SendMixDCAGroupAssign(bus, dca, on);
        return true;
    }
    if (m < M_MUTED_BY_DCA) {
        if (!MixerMessages::ReadGainCode(message, mObjectName, code))
            return false;
        // Left and right are two ranges of the same layout, ten PAFL buses per main, so the side
        // only decides which base is subtracted.
        const bool right = m >= M_MAIN_PAFL_RIGHT;
        const int x = m - (right ? M_MAIN_PAFL_RIGHT : M_MAIN_PAFL_LEFT);
        SetMainPAFLGain(UBYTE(x / 10), UBYTE(x % 10), right, UWORDToGain(code));
        return true;
    }
    if (m < M_ALL_AUX_ON) {
        if (!message.RequireLength(1, mObjectName))
            return false;
        // Any non-zero byte is a member.
        const UBYTE member = message.GetDataBufferUBYTE(0) ? 1 : 0;
        if (m < M_IEM)
            StoreBusValue(mMixAttributes, UBYTE(m - M_WEDGE), &sMixAttributes::mWedgeOn, member);
        else
            StoreBusValue(mMixAttributes, UBYTE(m - M_IEM), &sMixAttributes::mIEMOn, member);
        return true;
    }
    if (m < M_OUTPUT_BALANCE) {
        // The four all-switch ranges are 64 methods each but do not start on a multiple of 64.
        const int x = m - M_ALL_AUX_ON;
        return HandleAllSwitch(message, UWORD(M_ALL_AUX_ON + (x / 64) * 64), UBYTE(x % 64));
    }
    UBYTE position = 0;
    if (!MixerMessages::ReadPosition(message, mObjectName, position))
        return false;
    const UBYTE bus = UBYTE(m - M_OUTPUT_BALANCE);
    if (!SetOutputBalance(mMixAttributes, bus, position))
        return false;
    // The balance affects both buses of the pair, so the output gain and the sends of the next bus
    // are recomputed as well.
    SetMixGain(bus);
    SetThisMixsGains(bus);
    SetMixGain(UBYTE(bus + 1));
    SetThisMixsGains(UBYTE(bus + 1));
    return true;
}

// Each case reads and checks its value before it touches any state, so a refused message leaves
// the bus and its gang as they were. The gang attribute differs by family: fader, mute, routing or
// pans.
bool cMixMixer::HandleBusParameter(const cQZNetMessage& message, UWORD family, UBYTE bus)
{
    UWORD code = 0;
    bool on = false;
    UBYTE position = 0;
    switch (family) {
    case M_MAIN_GAIN: {
        if (!MixerMessages::ReadGainCode(message, mObjectName, code))
            return false;
        const GAIN gain = UWORDToGain(code);
        SetMixGain(bus, gain);
        // Members take the same absolute gain as the addressed bus; no offset between them is
        // kept. The received code is informed unchanged, which avoids a second conversion.
        ForGangMembers(bus, sChannelGang::sAttributes::eFader, [&](UBYTE member) {
            SetMixGain(member, gain);
            InformParameterUWORD(UWORD(M_MAIN_GAIN + member), code);
        });
        if (mMIDIManager)
            mMIDIManager->SendMixMainGain(bus, code);
        return true;
    }
    case M_MUTE:
        if (!MixerMessages::ReadSwitch(message, mObjectName, on))
            return false;
        SetMixMute(bus, on);
        ForGangMembers(bus, sChannelGang::sAttributes::eMute, [&](UBYTE member) {
            SetMixMute(member, on);
            // The inform carries the value stored in the member after the call, not the one from
            // the message.
            InformParameterUBYTE(UWORD(M_MUTE + member), mMixAttributes[member].mMute);
        });
        if (mMIDIManager)
            mMIDIManager->SendMixMute(bus, on);
        return true;
    case M_MAIN_ON:
    case M_MAIN_MONO_ON: {
        if (!MixerMessages::ReadSwitch(message, mObjectName, on))
            return false;
        auto apply = [&](UBYTE b) { family == M_MAIN_ON ? SetMainOnSwitch(b, on) : SetMainMonoOnSwitch(b, on); };
        apply(bus);
        ForGangMembers(bus, sChannelGang::sAttributes::eRouting, [&](UBYTE member) {
            apply(member);
            InformParameterUBYTE(UWORD(family + member), BoolToUBYTE(on));
        });
        // Only the main switch has a MIDI report; the mono switch shares the rest of this case but
        // is not reported.
        if (family == M_MAIN_ON && mMIDIManager)
            mMIDIManager->SendMixMainOn(bus, on);
        return true;
    }
    case M_IMAGE_CONTROL_1:
    case M_IMAGE_CONTROL_2:
    case M_DIVERGENCE: {
        if (!MixerMessages::ReadPosition(message, mObjectName, position))
            return false;
        // Positions travel as whole steps but are stored with the step in the upper byte: position
        // 64 becomes 16384. Informs and sync answers use the whole step again.
        const UWORD value = UWORD(position << 8);
        auto apply = [&](UBYTE b) {
            if (family == M_IMAGE_CONTROL_1)
                SetImageControl1(mMixAttributes, b, value, true);
            else if (family == M_IMAGE_CONTROL_2)
                SetImageControl2(mMixAttributes, b, value, true);
            else
                SetMainDivergence(mMixAttributes, b, value);
            // The setters above only change the stored attributes, so the gains have to be
            // recomputed from them afterwards.
            SetThisMixsGains(b);
        };
        apply(bus);
        ForGangMembers(bus, sChannelGang::sAttributes::ePans, [&](UBYTE member) {
            apply(member);
            InformParameterUWORD(UWORD(family + member), position);
        });
        return true;
    }
    // The LCR mode is not passed to gang members.
    case M_LCR_MODE: {
        UBYTE mode = 0;
        if (!MixerMessages::ReadLCRMode(message, mObjectName, mode))
            return false;
        SetLCRMode(mMixAttributes, bus, eLCRMode(mode));
        SetThisMixsGains(bus);
        return true;
    }
    case M_LFE_SEND:
    case M_NON_LFE_LEVEL: {
        if (!MixerMessages::ReadGainCode(message, mObjectName, code))
            return false;
        const GAIN gain = UWORDToGain(code);
        auto apply = [&](UBYTE b) { family == M_LFE_SEND ? SetMainLFESend(b, gain) : SetMainNonLFELevel(b, gain); };
        apply(bus);
        ForGangMembers(bus, sChannelGang::sAttributes::eRouting, [&](UBYTE member) {
            apply(member);
            InformParameterUWORD(UWORD(family + member), code);
        });
        return true;
    }
    default:
        return false;
    }
}

// Handles the eight send families with one body. The value is read as a gain, a position or a
// switch, and just one of code, position and on is then meaningful.
bool cMixMixer::HandleSendParameter(const cQZNetMessage& message, UWORD family, UBYTE source, UBYTE destination)
{
    const bool gain = family == M_AUX_GAIN || family == M_MATRIX_GAIN;
    const bool pan = family == M_AUX_PAN || family == M_MATRIX_PAN;
    UWORD code = 0;
    UBYTE position = 0;
    bool on = false;
    if (gain ? !MixerMessages::ReadGainCode(message, mObjectName, code)
             : pan ? !MixerMessages::ReadPosition(message, mObjectName, position)
                   : !MixerMessages::ReadSwitch(message, mObjectName, on))
        return false;
    // Only the source varies: a gang links the buses that send, and each member's send to the same
    // destination is changed.
    auto apply = [&](UBYTE s) {
        switch (family) {
        case M_AUX_ON: SetAuxOnSwitch(s, destination, on); break;
        case M_AUX_PRE: SetAuxPreSwitch(s, destination, on); break;
        case M_AUX_GAIN: SetAuxGain(s, destination, UWORDToGain(code)); break;
        case M_AUX_PAN: SetAuxPan(mMixAttributes, s, destination, UWORD(position << 8), true); break;
        case M_MATRIX_ON: SetMatrixOnSwitch(s, destination, on); break;
        case M_MATRIX_PRE: SetMatrixPreSwitch(s, destination, on); break;
        case M_MATRIX_GAIN: SetMatrixGain(s, destination, UWORDToGain(code)); break;
        default: SetMatrixPan(mMixAttributes, s, destination, UWORD(position << 8), true); break;
        }
    };
    apply(source);
    // Pans follow the pan link of the gang; on and pre switches and also send gains follow the
    // routing link.
    ForGangMembers(source, pan ? sChannelGang::sAttributes::ePans : sChannelGang::sAttributes::eRouting, [&](UBYTE member) {
        apply(member);
        InformSend(family, member, destination, gain ? code : pan ? position : UWORD(on), gain || pan);
    });
    // Of the send parameters only the aux gain is reported to MIDI, and only for the addressed
    // source, not for gang members.
    if (family == M_AUX_GAIN && mMIDIManager)
        mMIDIManager->SendMixSendGain(source, destination, code);
    return true;
}

// Sets one kind of switch at one destination for a whole block of sources. Gangs play no part
// here, since the loop visits each source itself.
bool cMixMixer::HandleAllSwitch(const cQZNetMessage& message, UWORD family, UBYTE destination)
{
    bool on = false;
    if (!MixerMessages::ReadSwitch(message, mObjectName, on))
        return false;
    const bool matrix = family == M_ALL_MATRIX_ON || family == M_ALL_MATRIX_PRE;
    const bool pre = family == M_ALL_AUX_PRE || family == M_ALL_MATRIX_PRE;
    // Matrix destinations can be fed by every bus below the first matrix, aux destinations only by
    // the buses below the first aux.
    const UBYTE end = matrix ? mFirstMonoMatrix : mFirstMonoAux;
    for (UBYTE source = 0; source < end; ++source) {
        const sMixAttributes& a = mMixAttributes[source];
        const UBYTE* current = matrix ? (pre ? a.mMatrixPre : a.mMatrixOn) : (pre ? a.mAuxPre : a.mAuxOn);
        // Sources already in the wanted state are skipped, so neither gains nor informs are
        // produced for them. If 3 of 8 sources are already on, switching all on sends 5 informs.
        if ((current[destination] != 0) == on)
            continue;
        UWORD individual;
        if (matrix) {
            pre ? SetMatrixPreSwitch(source, destination, on) : SetMatrixOnSwitch(source, destination, on);
            individual = pre ? M_MATRIX_PRE : M_MATRIX_ON;
        } else {
            pre ? SetAuxPreSwitch(source, destination, on) : SetAuxOnSwitch(source, destination, on);
            individual = pre ? M_AUX_PRE : M_AUX_ON;
        }
        // Listeners follow the individual switches, so each change is informed under its own
        // method number in addition to the forwarded all-switch message.
        InformSend(individual, source, destination, on, false);
    }
    return true;
}

void cMixMixer::InformSend(UWORD family, UBYTE source, UBYTE destination, UWORD value, bool word)
{
    // The inverse of the decoding in HandleParameter: source 2 and destination 5 give the family
    // base plus 133.
    const UWORD method = UWORD(family + 64 * source + destination);
    if (word)
        InformParameterUWORD(method, value);
    else
        InformParameterUBYTE(method, UBYTE(value));
}

// Answers a single parameter to one connection by decoding the method number as HandleParameter
// does, but reading state instead of writing it. Numbers without a branch here, such as the
// all-switch methods, go to the base class.
void cMixMixer::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod)
{
    const UWORD m = sourceMethod;
    // Reduces any non-zero byte to 1, so it must not be used for values with more than two states.
    auto byte = [&](UBYTE v) { ReplyUBYTE(connectionId, handle, destinationMethod, v ? 1 : 0); };
    auto word = [&](UWORD v) { ReplyUWORD(connectionId, handle, destinationMethod, v); };
    if (m >= M_RAW_GAIN && m < M_MAIN_GAIN) {
        const int x = m - M_RAW_GAIN;
        word(GainToUWORD(mRawGain[x % 64][x / 64]));
    } else if (m >= M_MAIN_GAIN && m < M_AUX_ON) {
        const sMixAttributes& a = mMixAttributes[m & 0x3F];
        switch (m & ~0x3F) {
        case M_MAIN_GAIN: word(GainToUWORD(a.mMainGain.mCurrent)); break;
        case M_MUTE: byte(a.mMute); break;
        case M_MAIN_ON: byte(a.mMainOn); break;
        case M_MAIN_MONO_ON: byte(a.mMainMonoOn); break;
        case M_IMAGE_CONTROL_1: word(a.mImageControl1.Position()); break;
        case M_IMAGE_CONTROL_2: word(a.mImageControl2.Position()); break;
        // Sent directly because the byte helper would turn every non-zero mode into 1.
        case M_LCR_MODE: ReplyUBYTE(connectionId, handle, destinationMethod, UBYTE(a.mLCRMode)); break;
        case M_DIVERGENCE: word(UWORD(a.mDivergence >> 8)); break;
        case M_LFE_SEND: word(GainToUWORD(a.mLFESend)); break;
        default: word(GainToUWORD(a.mNonLFELevel)); break;
        }
    } else if (m >= M_AUX_ON && m < M_PAFL_STATE) {
        const UWORD family = UWORD(M_AUX_ON + ((m - M_AUX_ON) / 0x1000) * 0x1000);
        const int x = m - family;
        const sMixAttributes& a = mMixAttributes[x / 64];
        const int d = x % 64;
        switch (family) {
        case M_AUX_ON: byte(a.mAuxOn[d]); break;
        case M_AUX_PRE: byte(a.mAuxPre[d]); break;
        case M_AUX_GAIN: word(GainToUWORD(a.mAuxGain[d].mCurrent)); break;
        case M_AUX_PAN: word(a.mAuxPan[d].Position()); break;
        case M_MATRIX_ON: byte(a.mMatrixOn[d]); break;
        case M_MATRIX_PRE: byte(a.mMatrixPre[d]); break;
        case M_MATRIX_GAIN: word(GainToUWORD(a.mMatrixGain[d].mCurrent)); break;
        default: word(a.mMatrixPan[d].Position()); break;
        }
    } else if (m >= M_PAFL_STATE && m < M_DCA_ASSIGN) {
        const int x = m - M_PAFL_STATE;
        byte(mMixAttributes[x / 10].mPAFLState[x % 10]);
    } else if (m >= M_DCA_ASSIGN && m < M_MAIN_PAFL_LEFT) {
        const int x = m - M_DCA_ASSIGN;
        byte(mMixAttributes[x % 64].mDCAAssign[x / 64]);
    } else if (m >= M_MUTED_BY_DCA && m < M_WEDGE) {
        // Worked out at the time of the question; no stored flag could become stale.
        byte(IsChannelMutedByDCA(UBYTE(m - M_MUTED_BY_DCA)));
    } else if (m >= M_WEDGE && m < M_IEM) {
        byte(mMixAttributes[m - M_WEDGE].mWedgeOn);
    } else if (m >= M_IEM && m < M_ALL_AUX_ON) {
        byte(mMixAttributes[m - M_IEM].mIEMOn);
    } else if (m >= M_OUTPUT_BALANCE && m < M_END) {
        word(mMixAttributes[m - M_OUTPUT_BALANCE].mOutputBalance);
    } else {
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
    }
}

// Sends the stored state of all 64 buses without changing it. The sends dominate: eight families
// of 64 destinations make 512 informs per bus, or 32768 in total, so this belongs after a complete
// change of settings and not after single edits.
void cMixMixer::InformObjectsOfNewSettings()
{
    for (UBYTE m = 0; m < kBuses; ++m) {
        const sMixAttributes& a = mMixAttributes[m];
        InformParameterUWORD(UWORD(M_MAIN_GAIN + m), GainToUWORD(a.mMainGain.mCurrent));
        InformParameterUBYTE(UWORD(M_MAIN_ON + m), a.mMainOn ? 1 : 0);
        InformParameterUBYTE(UWORD(M_MUTE + m), a.mMute ? 1 : 0);
        InformParameterUWORD(UWORD(M_IMAGE_CONTROL_1 + m), a.mImageControl1.Position());
        InformParameterUWORD(UWORD(M_IMAGE_CONTROL_2 + m), a.mImageControl2.Position());
        InformParameterUBYTE(UWORD(M_LCR_MODE + m), UBYTE(a.mLCRMode));
        InformParameterUWORD(UWORD(M_DIVERGENCE + m), UWORD(a.mDivergence >> 8));
        InformParameterUWORD(UWORD(M_LFE_SEND + m), GainToUWORD(a.mLFESend));
        InformParameterUWORD(UWORD(M_NON_LFE_LEVEL + m), GainToUWORD(a.mNonLFELevel));
        // The PAFL index has to stay below 10, or the numbers would run into those of the next
        // bus.
        for (int p = 0; p < kPAFLBuses; ++p)
            InformParameterUBYTE(UWORD(M_PAFL_STATE + 10 * m + p), a.mPAFLState[p] ? 1 : 0);
        for (int d = 0; d < kDCAs; ++d)
            InformParameterUBYTE(UWORD(M_DCA_ASSIGN + 64 * d + m), a.mDCAAssign[d] ? 1 : 0);
        InformParameterUBYTE(UWORD(M_MUTED_BY_DCA + m), BoolToUBYTE(IsChannelMutedByDCA(m)));
        for (UBYTE d = 0; d < kBuses; ++d) {
            InformSend(M_MATRIX_ON, m, d, a.mMatrixOn[d] ? 1 : 0, false);
            InformSend(M_MATRIX_PRE, m, d, a.mMatrixPre[d] ? 1 : 0, false);
            InformSend(M_MATRIX_GAIN, m, d, GainToUWORD(a.mMatrixGain[d].mCurrent), true);
            InformSend(M_MATRIX_PAN, m, d, a.mMatrixPan[d].Position(), true);
        }
        for (UBYTE d = 0; d < kBuses; ++d) {
            InformSend(M_AUX_ON, m, d, a.mAuxOn[d] ? 1 : 0, false);
            InformSend(M_AUX_PRE, m, d, a.mAuxPre[d] ? 1 : 0, false);
            InformSend(M_AUX_GAIN, m, d, GainToUWORD(a.mAuxGain[d].mCurrent), true);
            InformSend(M_AUX_PAN, m, d, a.mAuxPan[d].Position(), true);
        }
    }
}
