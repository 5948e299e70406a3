// The sync answers and the informing of a channel mixer's inputs, shared by
// the input mixer and the FX return mixer: both lay their parameters out in
// the same families, each at the base its subclass gives.
#include "KRX/StageBox/Core/Mixers/Mixer.h"

#include "KRX/StageBox/Core/Mixers/MixerMessages.h"
#include "KTS-Standards/ValueEncodings.h"

namespace MixerSync {
// The raw gains start every channel mixer's parameter map.
constexpr UWORD kRawGainBase = 0x1000;
} // namespace MixerSync

// Puts an input's record back to its defaults for the current main mix mode and then sets the
// left, right and centre gains. Reset comes first so that the gains set here are the ones that
// remain.
void cMixer::MakeStereoRecord(UBYTE input)
{
    sInputAttributes& a = mInputAttributes[input];
    a.Reset(mMixerConfiguration.mMainMixMode);
    a.mMainGainLeft = a.mMainGainRight = 0;
    a.mGroupGainLeft = a.mGroupGainRight = 0;
    for (int bus = 0; bus < kBuses; ++bus)
        a.mAuxPanGainLeft[bus] = a.mAuxPanGainRight[bus] = 0;
    a.mMainGainCentre = MINUS_INFINITY;
}

// Has to agree with M_MUTED_BY_DCA of the parameter map, which allows 32 assignments for each
// input: with 8 inputs the states start 256 after the DCA assignments.
UWORD cMixer::GetMutedByDCAParameterBase() const
{
    // The muted-by-DCA states follow the DCA assignments of the last input.
    return UWORD(GetDCAAssignParameterBase() + kDCAs * mNumberOfInputs);
}

// Announces an input's settings one by one whether or not they changed, for use when a record has
// changed as a whole. Without `withLCRAndSurround` the LCR mode, LFE send and non-LFE level are
// left out. Gains are given as they stand now, not as fade targets.
void cMixer::InformObjectsOfInputSettings(UBYTE i, bool withLCRAndSurround)
{
    const sInputAttributes& a = mInputAttributes[i];
    InformObjectsOfNewMainGainSetting(i, a.mMainGain.mCurrent);
    InformObjectsOfNewMainOnSetting(i, a.mMainOn != 0);
    InformObjectsOfNewMainMonoOnSetting(i, a.mMainMonoOn != 0);
    InformObjectsOfNewMuteSetting(i, a.mMute != 0);
    MutedByDCAChanged(i, IsChannelMuted(i) && !a.mMute);
    InformObjectsOfNewImageControl1Setting(i, a.mImageControl1.Position());
    InformObjectsOfNewImageControl2Setting(i, a.mImageControl2.Position());
    if (withLCRAndSurround)
        InformObjectsOfNewLCRModeSetting(i, a.mLCRMode);
    InformObjectsOfNewDivergenceSetting(i, UBYTE(a.mDivergence >> 8));
    if (withLCRAndSurround) {
        InformObjectsOfNewLFESendSetting(i, a.mLFESend);
        InformObjectsOfNewNonLFELevelSetting(i, a.mNonLFELevel);
    }
    // Ten parameters for each input: PAFL bus 2 of input 3 is base + 32. The step must equal
    // kPAFLBuses, by which UpdateNewObject takes the number apart again.
    for (int k = 0; k < kPAFLBuses; ++k)
        InformParameterUBYTE(UWORD(GetPAFLStateParameterBase() + 10 * i + k), a.mPAFLState[k] ? 1 : 0);
    for (UBYTE bus = 0; bus < kBuses; ++bus)
        InformObjectsOfNewGroupOnSetting(i, bus, a.mGroupOn[bus] != 0);
    for (UBYTE bus = 0; bus < kBuses; ++bus) {
        InformObjectsOfNewAuxOnSetting(i, bus, a.mAuxOn[bus] != 0);
        InformObjectsOfNewAuxPreSetting(i, bus, a.mAuxPre[bus] != 0);
        InformObjectsOfNewAuxGainSetting(i, bus, a.mAuxGain[bus].mCurrent);
        InformObjectsOfNewAuxPanSetting(i, bus, a.mAuxPan[bus].Position());
    }
    for (UBYTE dca = 0; dca < kDCAs; ++dca)
        InformObjectsOfNewInDCAGroupSetting(i, dca, a.mDCAAssign[dca] != 0);
}

// Answers a newly linked object with the present value of the parameter it asks for. The method
// number is tried against one family after another, and the place within the family gives the
// input and the bus, DCA or PAFL bus. The families do not overlap, so the first match is the right
// one.
void cMixer::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod)
{
    const int m = sourceMethod;
    const int n = mNumberOfInputs;
    auto flag = [&](bool value) { ReplyUBYTE(connectionId, handle, destinationMethod, BoolToUBYTE(value)); };
    auto word = [&](UWORD value) { ReplyUWORD(connectionId, handle, destinationMethod, value); };
    // The index of the method in a family of `count` parameters from `base`, or -1.
    auto in = [m](int base, int count) { return (m >= base && m < base + count) ? m - base : -1; };

    // The number is 64 times the input plus the bus: 0x1085 is 133 past the base, which is input
    // 2, bus 5.
    int x = in(MixerSync::kRawGainBase, kBuses * n);
    if (x >= 0)
        return word(GainToUWORD(GetRawGain(UBYTE(x / kBuses), UBYTE(x % kBuses))));
    if ((x = in(GetPAFLStateParameterBase(), kPAFLBuses * n)) >= 0)
        return flag(mInputAttributes[x / kPAFLBuses].mPAFLState[x % kPAFLBuses] != 0);
    if ((x = in(GetDCAAssignParameterBase(), kDCAs * n)) >= 0)
        return flag(mInputAttributes[x / kDCAs].mDCAAssign[x % kDCAs] != 0);
    // This state is worked out when asked for, not read from the record.
    if ((x = in(GetMutedByDCAParameterBase(), n)) >= 0)
        return flag(IsChannelMutedByDCA(UBYTE(x)));

    struct sBusFamily {
        UWORD base;
        int kind;
    };
    // The bases come from virtual methods and so cannot be case labels; each is paired with a
    // number that the switch below can use.
    const sBusFamily busFamilies[5] = {{GetGroupOnParameterBase(), 0}, {GetAuxOnParameterBase(), 1},
                                       {GetAuxPreParameterBase(), 2},  {GetAuxGainParameterBase(), 3},
                                       {GetAuxPanParameterBase(), 4}};
    for (const sBusFamily& f : busFamilies) {
        if ((x = in(f.base, kBuses * n)) < 0)
            continue;
        const sInputAttributes& a = mInputAttributes[x / kBuses];
        const int bus = x % kBuses;
        switch (f.kind) {
        case 0: return flag(a.mGroupOn[bus] != 0);
        case 1: return flag(a.mAuxOn[bus] != 0);
        case 2: return flag(a.mAuxPre[bus] != 0);
        case 3: return word(GainToUWORD(a.mAuxGain[bus].mCurrent));
        // Pan positions are answered as a word, the same width in which ReadPosition takes them
        // from a message.
        default: return word(a.mAuxPan[bus].Position());
        }
    }

    // The place in this list is the case number in the switch below, so a family added or moved
    // here needs the same change there. The 0 ends the loop, which works because the parameter
    // numbers start at 0x1000.
    const UWORD channelFamilies[13] = {
        GetMainGainParameterBase(),      GetMainOnParameterBase(),     GetMainMonoOnParameterBase(),
        GetMuteParameterBase(),          GetImageControl1ParameterBase(), GetImageControl2ParameterBase(),
        GetLCRModeParameterBase(),       GetDivergenceParameterBase(), GetLFESendParameterBase(),
        GetNonLFELevelParameterBase(),   GetWedgeParameterBase(),      GetIEMParameterBase(), 0};
    for (int k = 0; channelFamilies[k]; ++k) {
        if ((x = in(channelFamilies[k], n)) < 0)
            continue;
        const sInputAttributes& a = mInputAttributes[x];
        switch (k) {
        case 0: return word(GainToUWORD(a.mMainGain.mCurrent));
        case 1: return flag(a.mMainOn != 0);
        case 2: return flag(a.mMainMonoOn != 0);
        case 3: return flag(a.mMute != 0);
        case 4: return word(a.mImageControl1.Position());
        case 5: return word(a.mImageControl2.Position());
        // Sent as a byte like the switches, but not through `flag`, which would turn mode 2 into
        // 1.
        case 6: return ReplyUBYTE(connectionId, handle, destinationMethod, UBYTE(a.mLCRMode));
        case 7: return word(UWORD(a.mDivergence >> 8));
        case 8: return word(GainToUWORD(a.mLFESend));
        case 9: return word(GainToUWORD(a.mNonLFELevel));
        case 10: return flag(a.mWedgeOn != 0);
        default: return flag(a.mIEMOn != 0);
        }
    }
    // What is left belongs to the base class. That includes the switches for a whole bus across
    // the inputs, which have no single value to answer with.
    cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
}

// Reads the mute back from the mixer, so it has to be called after the new state is stored.
void cMixer::MuteChanged(UBYTE input)
{
    InformObjectsOfNewMuteSetting(input, GetInputMute(input));
}

void cMixer::MutedByDCAChanged(UBYTE input, bool muted)
{
    InformParameterUBYTE(UWORD(GetMutedByDCAParameterBase() + input), BoolToUBYTE(muted));
}

void cMixer::InformObjectsOfNewRawGain(UBYTE input, UBYTE bus)
{
    // Checked first: a DCA move comes through here for every changed send, mostly unwatched.
    const UWORD method = UWORD(MixerSync::kRawGainBase + kBuses * input + bus);
    if (HasSubscribers(method))
        InformParameterUWORD(method, GainToUWORD(GetRawGain(input, bus)));
}

// Handles the end of the parameter map, from the muted-by-DCA states on. The caller must already
// have refused numbers past the map, as RouteParameter does, because the index into `fields` is
// not checked here. False keeps the message from being passed on to linked objects.
bool cMixer::HandleSwitchFamilies(const cQZNetMessage& message, UWORD wedge, UWORD iem, UWORD allGroupOn)
{
    const UWORD m = message.mMethod;
    if (m < wedge)
        return false; // a state of the mixer's own, not settable
    // One test covers two families, as the IEM switches directly follow the wedge switches and
    // both carry a single switch byte.
    if (m < allGroupOn) {
        bool on = false;
        if (!MixerMessages::ReadSwitch(message, mObjectName, on))
            return false;
        if (m < iem)
            SetWedgeOnSwitch(UBYTE(m - wedge), on);
        else
            SetIEMOnSwitch(UBYTE(m - iem), on);
        return true;
    }
    // Three runs of 64 buses, in the order of `fields`: 70 past the base is entry 1, aux on, for
    // bus 6.
    const int x = m - allGroupOn;
    const tBusSwitches fields[3] = {&sInputAttributes::mGroupOn, &sInputAttributes::mAuxOn, &sInputAttributes::mAuxPre};
    return HandleAllInputSwitch(message, fields[x / kBuses], UBYTE(x % kBuses));
}

// Sets one bus switch on the inputs that do not have it yet. Each change goes through the setter
// for a single input and is announced under that input's own parameter, so objects linked to one
// input's switch follow too.
bool cMixer::HandleAllInputSwitch(const cQZNetMessage& message, tBusSwitches field, UBYTE bus)
{
    bool on = false;
    if (!MixerMessages::ReadSwitch(message, mObjectName, on))
        return false;
    const bool group = field == &sInputAttributes::mGroupOn;
    const bool auxOn = field == &sInputAttributes::mAuxOn;
    const UWORD family = group ? GetGroupOnParameterBase() : auxOn ? GetAuxOnParameterBase() : GetAuxPreParameterBase();
    for (UBYTE input = 0; input < mNumberOfInputs; ++input) {
        if (((mInputAttributes[input].*field)[bus] != 0) == on)
            continue;
        if (group)
            SetGroupSwitch(input, bus, on);
        else if (auxOn)
            SetAuxOnSwitch(input, bus, on);
        else
            SetAuxPreSwitch(input, bus, on);
        InformParameterUBYTE(UWORD(family + kBuses * input + bus), BoolToUBYTE(on));
    }
    // Taken even when no input had to change, so the message is still passed on to the linked
    // objects.
    return true;
}
