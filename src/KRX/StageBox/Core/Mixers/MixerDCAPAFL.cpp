// cMixer: how DCA groups and PAFL act on a channel mixer.
#include "KRX/StageBox/Core/Mixers/DCALevelsAndMutes.h"
#include "KRX/StageBox/Core/Mixers/Mixer.h"
#include "KRX/StageBox/Core/USBDriverFDSP.h"

#include "KTS-Standards/ValueEncodings.h"

// Visits the left and right side of a stereo pair separately, as each record carries its own
// assign flag. With no input assigned, the gain is only stored.
void cMixer::SetDCAGroupGain(UBYTE dca, GAIN gain)
{
    if (dca >= kDCAs)
        return;
    mDCAGain[dca] = gain;
    // Every assigned input's sends change: one batch for the lot.
    const cUSBDriverFDSP::cCommandBatch batch(CoefficientTransport());
    for (UBYTE input = 0; input < mNumberOfInputs; ++input) {
        if (mInputAttributes[input].mDCAAssign[dca])
            RecomputeAllBuses(input);
    }
}

void cMixer::SetDCAGroupMute(UBYTE dca, bool mute)
{
    if (dca >= kDCAs)
        return;
    mDCAMute[dca] = BoolToUBYTE(mute);
    // The batch lives until the function returns, so it spans the recompute of every assigned
    // input.
    const cUSBDriverFDSP::cCommandBatch batch(CoefficientTransport());
    for (UBYTE input = 0; input < mNumberOfInputs; ++input) {
        if (!mInputAttributes[input].mDCAAssign[dca])
            continue;
        RecomputeAllBuses(input);
        // Reports the input's combined DCA state rather than `mute`, because an input can sit in
        // several DCAs: releasing one may leave it muted by another.
        MutedByDCAChanged(input, IsChannelMutedByDCA(input));
    }
}

// Only the two matrix buses of this PAFL bus are recomputed for the assigned inputs; their own
// PAFL flags stay as they are.
void cMixer::SetDCAGroupPAFLState(UBYTE dca, UBYTE paflBus, bool on)
{
    if (dca >= kDCAs || paflBus >= GetNumberOfPAFLBuses())
        return;
    mDCAPAFLState[dca][paflBus] = BoolToUBYTE(on);
    for (UBYTE input = 0; input < mNumberOfInputs; ++input)
        if (mInputAttributes[input].mDCAAssign[dca])
            RecomputePAFLBus(input, paflBus);
}

bool cMixer::IsChannelMutedByDCA(UBYTE input) const
{
    return IsDCAMuted(mInputAttributes[input]);
}

// Only `dca` is checked here, so the caller must pass an input below mNumberOfInputs.
void cMixer::SetDCAGroupAssign(UBYTE dca, UBYTE input, bool assigned)
{
    if (dca >= kDCAs)
        return;
    mInputAttributes[input].mDCAAssign[dca] = BoolToUBYTE(assigned);
    sInputAttributes* pair = PairOf(mInputAttributes, input);
    // The DCA loops test each input's own flag, so the right side needs its copy to follow the
    // group.
    if (pair)
        pair->mDCAAssign[dca] = BoolToUBYTE(assigned);
    SetThisInputsGains(input);
    if (mDCALevelsAndMutes)
        mDCALevelsAndMutes->SetPAFLActiveLEDS();
    // Joining or leaving a muted DCA can change this state without any mute being touched, so it
    // is reported for both sides once the flags are stored.
    MutedByDCAChanged(input, IsChannelMutedByDCA(input));
    if (pair)
        MutedByDCAChanged(UBYTE(input + 1), IsChannelMutedByDCA(UBYTE(input + 1)));
}

bool cMixer::AreAnyInputsInDCAGroup(UBYTE dca) const
{
    if (dca >= kDCAs)
        return false;
    for (UBYTE input = 0; input < mNumberOfInputs; ++input)
        if (mInputAttributes[input].mDCAAssign[dca])
            return true;
    return false;
}

void cMixer::SetPAFLState(UBYTE input, UBYTE paflBus, bool on)
{
    // A repeated value ends here, so switching on an input that is already on does not cancel the
    // other selections.
    if (paflBus >= GetNumberOfPAFLBuses() || (mInputAttributes[input].mPAFLState[paflBus] != 0) == on)
        return;
    if (on && mDCALevelsAndMutes) {
        // Cancelled before the new state is stored, so the asking input stays.
        mDCALevelsAndMutes->CancelPAFLs(true, paflBus);
        if (paflBus == 0)
            mDCALevelsAndMutes->ControlMonitorChannels(mInputAttributes[input].mWedgeOn != 0,
                                                       mInputAttributes[input].mIEMOn != 0);
    }
    mInputAttributes[input].mPAFLState[paflBus] = BoolToUBYTE(on);
    sInputAttributes* pair = PairOf(mInputAttributes, input);
    if (pair)
        pair->mPAFLState[paflBus] = BoolToUBYTE(on);
    // Both flags are stored by now, so GetGlobalPAFLActive already answers with the new selection.
    if (mDCALevelsAndMutes)
        mDCALevelsAndMutes->SetPAFLActiveLEDS(paflBus);
    RecomputePAFLBus(input, paflBus);
    if (pair)
        RecomputePAFLBus(UBYTE(input + 1), paflBus);
}

// Clears the DCA and input selections directly instead of through SetPAFLState, which could call
// back into the cancelling.
void cMixer::CancelPAFLs(UBYTE paflBus)
{
    if (paflBus >= GetNumberOfPAFLBuses())
        return;
    // Only this PAFL bus: the selections of the other buses stay as they are.
    for (int dca = 0; dca < kDCAs; ++dca)
        mDCAPAFLState[dca][paflBus] = 0;
    const UWORD base = GetPAFLStateParameterBase();
    for (UBYTE input = 0; input < mNumberOfInputs; ++input) {
        if (mInputAttributes[input].mPAFLState[paflBus]) {
            mInputAttributes[input].mPAFLState[paflBus] = 0;
            // Each input has ten consecutive parameters, one per PAFL bus: input 3 on PAFL bus 2
            // is base + 32. Only inputs that were on are reported.
            InformParameterUBYTE(UWORD(base + paflBus + 10 * input), 0);
        }
        // Done for every input, since one can feed the bus through a DCA selection while its own
        // flag is clear.
        ForcePAFLBusOff(input, paflBus);
    }
}

// Muting leaves the selections stored, so unmuting can work the gains out again from them.
void cMixer::MutePAFLBuss(bool mute, UBYTE paflBus)
{
    if (paflBus >= GetNumberOfPAFLBuses())
        return;
    mPAFLBussMuted[paflBus] = BoolToUBYTE(mute);
    for (UBYTE input = 0; input < mNumberOfInputs; ++input) {
        if (mute)
            ForcePAFLBusOff(input, paflBus);
        else
            RecomputePAFLBus(input, paflBus);
    }
}

void cMixer::SetAFLMode(bool afl, UBYTE paflBus)
{
    if (paflBus >= kPAFLBuses)
        return;
    mAFLMode[paflBus] = BoolToUBYTE(afl);
    // The mode is kept for all ten PAFL buses, but there are gains to recompute only for those the
    // mixer currently has.
    if (paflBus >= GetNumberOfPAFLBuses())
        return;
    for (UBYTE input = 0; input < mNumberOfInputs; ++input)
        RecomputePAFLBus(input, paflBus);
}

void cMixer::SetAFLTrim(GAIN trim, UBYTE paflBus)
{
    if (paflBus >= kPAFLBuses)
        return;
    mAFLTrim[paflBus] = trim;
    // Outside AFL mode the trim is just stored; SetAFLMode recomputes the bus when the mode
    // changes.
    if (!mAFLMode[paflBus] || paflBus >= GetNumberOfPAFLBuses())
        return;
    for (UBYTE input = 0; input < mNumberOfInputs; ++input)
        RecomputePAFLBus(input, paflBus);
}

bool cMixer::GetGlobalPAFLActive(UBYTE paflBus)
{
    if (paflBus >= kPAFLBuses)
        return false;
    for (UBYTE input = 0; input < mNumberOfInputs; ++input)
        if (mInputAttributes[input].mPAFLState[paflBus])
            return true;
    // A selected DCA without any assigned input does not count as active.
    for (UBYTE dca = 0; dca < kDCAs; ++dca)
        if (mDCAPAFLState[dca][paflBus] && AreAnyInputsInDCAGroup(dca))
            return true;
    return false;
}

bool cMixer::IsPAFLActive(UBYTE input, UBYTE paflBus) const
{
    if (paflBus >= kPAFLBuses)
        return false;
    const sInputAttributes& a = mInputAttributes[input];
    return a.mPAFLState[paflBus] || IsPAFLSelectedByDCA(a, paflBus);
}

void cMixer::RecomputePAFLBus(UBYTE input, UBYTE paflBus)
{
    // Each PAFL bus takes two adjacent matrix buses: with a first bus of 50, PAFL bus 3 uses 56
    // and 57. A pair that would run past bus 63 is skipped whole.
    const int bus = mFirstPAFLBus + 2 * paflBus;
    if (bus + 1 >= kBuses)
        return;
    const GAIN total = CalculateTotalMainGain(input);
    Recompute(input, UBYTE(bus), total);
    Recompute(input, UBYTE(bus + 1), total);
}

// Writes off without asking the gain law and leaves the selection flags alone; RecomputePAFLBus
// restores the gain they call for.
void cMixer::ForcePAFLBusOff(UBYTE input, UBYTE paflBus)
{
    const int bus = mFirstPAFLBus + 2 * paflBus;
    if (bus + 1 >= kBuses)
        return;
    SetRawGainAndInform(input, UBYTE(bus), MINUS_INFINITY);
    SetRawGainAndInform(input, UBYTE(bus + 1), MINUS_INFINITY);
}
