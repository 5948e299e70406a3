// cMixMixer: PAFL, DCAs, gang synchronisation and the MIDI entry points.
#include "KRX/StageBox/Core/Mixers/DCALevelsAndMutes.h"
#include "KRX/StageBox/Core/Mixers/MixMixer.h"

#include "KTS-Standards/ValueEncodings.h"

#include <cstring>

// Keeps the PAFL selections, DCA states and DCA assignments of the buses, and recomputes the
// affected routes and gains when they change. The setters store the new state first, because the
// recalculation that follows reads it. The Sync methods copy one bus to another through the
// ordinary setters and then inform the listeners, and the MIDI entry points end in the same kind
// of inform. PAFL state is kept for kPAFLBuses buses, but routes are written only for those the
// configuration provides.
void cMixMixer::StorePAFLState(UBYTE bus, UBYTE paflBus, bool on)
{
    mMixAttributes[bus].mPAFLState[paflBus] = BoolToUBYTE(on);
    if (mMixAttributes[bus].IsStereoLeft() && bus + 1 < kBuses)
        mMixAttributes[bus + 1].mPAFLState[paflBus] = BoolToUBYTE(on);
}

void cMixMixer::SetPAFLState(UBYTE bus, UBYTE paflBus, bool on)
{
    if (bus >= kBuses || paflBus >= GetNumberOfPAFLBuses())
        return;
    sMixAttributes& a = mMixAttributes[bus];
    // Selecting what is already selected ends here, so a repeated message does not cancel other
    // selections.
    if ((a.mPAFLState[paflBus] != 0) == on)
        return;
    // Other selections are cancelled before the new one is stored, so that the new one is not yet
    // there to be cleared with them. Switching off cancels nothing.
    if (on && mDCALevelsAndMutes) {
        // Only PAFL bus 0 controls the monitor channels, using the wedge and IEM marks of the
        // selected bus.
        if (paflBus == 0)
            mDCALevelsAndMutes->ControlMonitorChannels(a.mWedgeOn != 0, a.mIEMOn != 0);
        if (IsInputSide(bus)) {
            mDCALevelsAndMutes->CancelPAFLs(true, paflBus);
        } else {
            mDCALevelsAndMutes->CancelPAFLOverride(paflBus);
            mDCALevelsAndMutes->CancelPAFLs(false, paflBus);
        }
    }
    StorePAFLState(bus, paflBus, on);
    if (mDCALevelsAndMutes)
        mDCALevelsAndMutes->SetPAFLActiveLEDS(paflBus);
    RecomputePAFLRoutes(bus, paflBus);
    // StorePAFLState has copied the selection to the right bus of a stereo pair, so its routes
    // have to follow too.
    if (a.IsStereoLeft() && bus + 1 < kBuses)
        RecomputePAFLRoutes(UBYTE(bus + 1), paflBus);
}

// Clears the DCA and bus selections of one PAFL bus. Stored state is cleared even when the
// configuration does not provide that PAFL bus, but routes are only touched when it does.
void cMixMixer::CancelPAFLs(UBYTE paflBus)
{
    if (paflBus >= kPAFLBuses)
        return;
    // Only this PAFL bus: the DCA selections of the other buses stay.
    for (int d = 0; d < kDCAs; ++d)
        mDCAPAFLState[d][paflBus] = 0;
    for (UBYTE bus = 0; bus < kBuses; ++bus) {
        // Only buses that were selected are informed, which keeps a cancel with nothing selected
        // silent.
        if (mMixAttributes[bus].mPAFLState[paflBus]) {
            mMixAttributes[bus].mPAFLState[paflBus] = 0;
            InformParameterUBYTE(UWORD(M_PAFL_STATE + 10 * bus + paflBus), 0);
        }
    }
    if (paflBus < GetNumberOfPAFLBuses())
        for (UBYTE bus = 0; bus < kBuses; ++bus)
            SetPAFLRoutesOff(bus, paflBus);
}

// The mode is kept even for a PAFL bus that is not configured. It concerns the buses from the
// first aux upwards; SetInputAFLMode covers those below, and together they reach each bus once.
void cMixMixer::SetOutputAFLMode(bool afl, UBYTE paflBus)
{
    if (paflBus >= kPAFLBuses)
        return;
    mOutputAFLMode[paflBus] = BoolToUBYTE(afl);
    if (paflBus < GetNumberOfPAFLBuses())
        for (UBYTE bus = mFirstMonoAux; bus < kBuses; ++bus)
            RecomputePAFLRoutes(bus, paflBus);
}

void cMixMixer::SetInputAFLMode(bool afl, UBYTE paflBus)
{
    if (paflBus >= kPAFLBuses)
        return;
    mInputAFLMode[paflBus] = BoolToUBYTE(afl);
    if (paflBus < GetNumberOfPAFLBuses())
        for (UBYTE bus = 0; bus < mFirstMonoAux; ++bus)
            RecomputePAFLRoutes(bus, paflBus);
}

// Looks only at the buses from the first aux upwards. A selected group does not count here;
// GetGroupPAFLActive answers for those.
bool cMixMixer::GetGlobalPAFLActive(UBYTE paflBus)
{
    if (paflBus >= kPAFLBuses)
        return false;
    for (UBYTE bus = mFirstMonoAux; bus < kBuses; ++bus)
        if (IsSelectedOnPAFL(mMixAttributes[bus], paflBus))
            return true;
    return false;
}

bool cMixMixer::GetGroupPAFLActive(UBYTE paflBus)
{
    if (paflBus >= kPAFLBuses)
        return false;
    for (UBYTE bus = 0; bus < mFirstMonoAux; ++bus)
        if (IsSelectedOnPAFL(mMixAttributes[bus], paflBus))
            return true;
    return false;
}

bool cMixMixer::IsPAFLActive(UBYTE bus, UBYTE paflBus) const
{
    // The range tests come first, so an index out of range gives false and is never used on the
    // arrays.
    return bus < kBuses && paflBus < kPAFLBuses && IsSelectedOnPAFL(mMixAttributes[bus], paflBus);
}

// Saves and then clears the selections from the first aux upwards; groups keep theirs. Pair it
// with RestoreMixPAFLS: a second stash before the restore would save the cleared states over the
// real ones.
void cMixMixer::StashAndClearMixPAFLS(UBYTE paflBus)
{
    if (paflBus >= kPAFLBuses)
        return;
    for (UBYTE bus = mFirstMonoAux; bus < kBuses; ++bus) {
        sMixAttributes& a = mMixAttributes[bus];
        // Written for unselected buses as well, otherwise a selection from an earlier stash would
        // come back on restore.
        mStashedPAFLState[bus][paflBus] = a.mPAFLState[paflBus];
        if (!a.mPAFLState[paflBus])
            continue;
        a.mPAFLState[paflBus] = 0;
        InformParameterUBYTE(UWORD(M_PAFL_STATE + 10 * bus + paflBus), 0);
        if (paflBus < GetNumberOfPAFLBuses()) {
            RecomputePAFLRoutes(bus, paflBus);
            if (a.IsStereoLeft() && bus + 1 < kBuses)
                RecomputePAFLRoutes(UBYTE(bus + 1), paflBus);
        }
    }
}

// Puts the stashed selections back in place of the current ones. The stash is not emptied, so
// another restore without a new stash brings back the same selections.
void cMixMixer::RestoreMixPAFLS(UBYTE paflBus)
{
    if (paflBus >= kPAFLBuses)
        return;
    for (UBYTE bus = mFirstMonoAux; bus < kBuses; ++bus) {
        sMixAttributes& a = mMixAttributes[bus];
        a.mPAFLState[paflBus] = mStashedPAFLState[bus][paflBus];
        if (!a.mPAFLState[paflBus])
            continue;
        // Restoring a selection sets the monitor channels as selecting it does in SetPAFLState.
        if (paflBus == 0 && mDCALevelsAndMutes)
            mDCALevelsAndMutes->ControlMonitorChannels(a.mWedgeOn != 0, a.mIEMOn != 0);
        InformParameterUBYTE(UWORD(M_PAFL_STATE + 10 * bus + paflBus), 1);
        if (paflBus < GetNumberOfPAFLBuses()) {
            RecomputePAFLRoutes(bus, paflBus);
            if (a.IsStereoLeft() && bus + 1 < kBuses)
                RecomputePAFLRoutes(UBYTE(bus + 1), paflBus);
        }
    }
}

void cMixMixer::SetMainPAFLGain(UBYTE main, UBYTE paflBus, bool right, GAIN gain)
{
    if (main >= kMains || paflBus >= kPAFLBuses)
        return;
    (right ? mMainPAFLGainRight : mMainPAFLGainLeft)[main][paflBus] = gain;
    // The gain is already stored at this point. A main or PAFL bus outside the configuration has
    // no route, so only the coefficient is left out.
    if (main >= mMixerConfiguration.GetNumberOfMainMixChannels() || paflBus >= GetNumberOfPAFLBuses())
        return;
    const UBYTE source = UBYTE(mFirstMainBus + main);
    // Each PAFL bus takes a left and a right bus. With the first at bus 56, PAFL bus 2 on the
    // right is 56 + 4 + 1 = 61.
    const UBYTE destination = UBYTE(mFirstPAFLBus + 2 * paflBus + (right ? 1 : 0));
    if (destination < kBuses)
        SetRawGain(source, destination, CalculateGain(source, destination, CalculateTotalMainGain(source)));
}

void cMixMixer::SetDefaultMainPAFL(UBYTE paflBus, bool on)
{
    if (paflBus >= kPAFLBuses)
        return;
    mDefaultMainPAFL[paflBus] = BoolToUBYTE(on);
    // The default concerns more than the mains' own state, so the routes of every bus are
    // recomputed.
    if (paflBus < GetNumberOfPAFLBuses())
        for (UBYTE bus = 0; bus < kBuses; ++bus)
            RecomputePAFLRoutes(bus, paflBus);
}

void cMixMixer::MutePAFLBuss(bool mute, UBYTE paflBus)
{
    if (paflBus >= GetNumberOfPAFLBuses())
        return;
    // The selections themselves are not changed, so they are still there when the mute is lifted.
    mPAFLBussMuted[paflBus] = BoolToUBYTE(mute);
    for (UBYTE bus = 0; bus < kBuses; ++bus)
        RecomputePAFLRoutes(bus, paflBus);
}

// ---------------------------------------------------------------------------
// DCAs

void cMixMixer::SetDCAGroupGain(UBYTE dca, GAIN gain)
{
    if (dca >= kDCAs)
        return;
    // Must be stored before the loop: the calls below are given no gain and work from the stored
    // values.
    mDCAGain[dca] = gain;
    for (UBYTE bus = 0; bus < kBuses; ++bus)
        if (mMixAttributes[bus].mDCAAssign[dca]) {
            SetMixGain(bus);
            SetThisMixsGains(bus);
        }
}

void cMixMixer::SetDCAGroupMute(UBYTE dca, bool mute)
{
    if (dca >= kDCAs)
        return;
    mDCAMute[dca] = BoolToUBYTE(mute);
    for (UBYTE bus = 0; bus < kBuses; ++bus)
        if (mMixAttributes[bus].mDCAAssign[dca]) {
            SetMixGain(bus);
            SetThisMixsGains(bus);
            // The state is worked out again instead of sending the new mute value, because another
            // DCA may still hold the bus. With DCAs 1 and 3 both muted, releasing 1 still informs
            // the bus as muted.
            InformParameterUBYTE(UWORD(M_MUTED_BY_DCA + bus), BoolToUBYTE(IsChannelMutedByDCA(bus)));
        }
}

void cMixMixer::SetDCAGroupPAFLState(UBYTE dca, UBYTE paflBus, bool on)
{
    if (dca >= kDCAs || paflBus >= GetNumberOfPAFLBuses())
        return;
    // Kept with the DCA; the buses' own selections stay as they are, so switching the DCA off does
    // not lose them.
    mDCAPAFLState[dca][paflBus] = BoolToUBYTE(on);
    for (UBYTE bus = 0; bus < kBuses; ++bus)
        if (mMixAttributes[bus].mDCAAssign[dca])
            RecomputePAFLRoutes(bus, paflBus);
}

// Changes the assignment and the gains that depend on it, and informs the muted-by-DCA state. It
// does not inform the assignment itself; the callers do that.
void cMixMixer::SetDCAGroupAssign(UBYTE dca, UBYTE bus, bool assigned)
{
    if (dca >= kDCAs || bus >= kBuses)
        return;
    const bool stereoLeft = mMixAttributes[bus].IsStereoLeft() && bus + 1 < kBuses;
    // A stereo pair is always assigned as a whole when addressed by its left bus: for left bus 10
    // the loop runs over 10 and 11, otherwise over the given bus alone.
    for (int b = bus; b <= bus + (stereoLeft ? 1 : 0); ++b) {
        mMixAttributes[b].mDCAAssign[dca] = BoolToUBYTE(assigned);
        SetMixGain(UBYTE(b));
        // Joining a muted DCA mutes the bus and leaving it may release the bus, so listeners need
        // the result at once.
        InformParameterUBYTE(UWORD(M_MUTED_BY_DCA + b), BoolToUBYTE(IsChannelMutedByDCA(UBYTE(b))));
    }
    SetThisMixsGains(bus);
    if (mDCALevelsAndMutes)
        mDCALevelsAndMutes->SetPAFLActiveLEDS();
}

// True when at least one DCA is both muted and assigned to the bus. The bus is not checked here,
// so callers must keep it below kBuses.
bool cMixMixer::IsChannelMutedByDCA(UBYTE bus) const
{
    for (int d = 0; d < kDCAs; ++d)
        if (mMixAttributes[bus].mDCAAssign[d] && mDCAMute[d])
            return true;
    return false;
}

bool cMixMixer::AreAnyGroupsInDCAGroup(UBYTE dca)
{
    if (dca >= kDCAs)
        return false;
    for (UBYTE bus = 0; bus < mFirstMonoAux; ++bus)
        if (mMixAttributes[bus].mDCAAssign[dca])
            return true;
    return false;
}

bool cMixMixer::AreAnyMixesInDCAGroup(UBYTE dca) const
{
    if (dca >= kDCAs)
        return false;
    // Groups count here too, whereas AreAnyGroupsInDCAGroup stops at the first aux.
    for (UBYTE bus = 0; bus < kBuses; ++bus)
        if (mMixAttributes[bus].mDCAAssign[dca])
            return true;
    return false;
}

// ---------------------------------------------------------------------------
// Gang synchronisation

void cMixMixer::SyncMainGain(UBYTE from, UBYTE to)
{
    // The Sync methods do not check their bus numbers, so both must be below kBuses.
    const GAIN gain = mMixAttributes[from].mMainGain.mCurrent;
    SetMixGain(to, gain);
    InformParameterUWORD(UWORD(M_MAIN_GAIN + to), GainToUWORD(gain));
}

void cMixMixer::SyncMainMute(UBYTE from, UBYTE to)
{
    SetMixMute(to, mMixAttributes[from].mMute != 0);
    InformParameterUBYTE(UWORD(M_MUTE + to), mMixAttributes[to].mMute);
}

void cMixMixer::SyncImageControl1(UBYTE from, UBYTE to)
{
    // The full stored value is copied, including any part below a whole step, while the inform
    // carries only the position.
    SetImageControl1(mMixAttributes, to, mMixAttributes[from].mImageControl1.mCurrent, true);
    SetThisMixsGains(to);
    InformParameterUWORD(UWORD(M_IMAGE_CONTROL_1 + to), mMixAttributes[to].mImageControl1.Position());
}

void cMixMixer::SyncImageControl2(UBYTE from, UBYTE to)
{
    SetImageControl2(mMixAttributes, to, mMixAttributes[from].mImageControl2.mCurrent, true);
    SetThisMixsGains(to);
    InformParameterUWORD(UWORD(M_IMAGE_CONTROL_2 + to), mMixAttributes[to].mImageControl2.Position());
}

void cMixMixer::SyncMainDivergence(UBYTE from, UBYTE to)
{
    SetMainDivergence(mMixAttributes, to, mMixAttributes[from].mDivergence);
    SetThisMixsGains(to);
    InformParameterUWORD(UWORD(M_DIVERGENCE + to), UWORD(mMixAttributes[to].mDivergence >> 8));
}

void cMixMixer::SyncMainLFESend(UBYTE from, UBYTE to)
{
    SetMainLFESend(to, mMixAttributes[from].mLFESend);
    InformParameterUWORD(UWORD(M_LFE_SEND + to), GainToUWORD(mMixAttributes[to].mLFESend));
}

void cMixMixer::SyncMainNonLFELevel(UBYTE from, UBYTE to)
{
    SetMainNonLFELevel(to, mMixAttributes[from].mNonLFELevel);
    InformParameterUWORD(UWORD(M_NON_LFE_LEVEL + to), GainToUWORD(mMixAttributes[to].mNonLFELevel));
}

void cMixMixer::SyncMainOn(UBYTE from, UBYTE to)
{
    SetMainOnSwitch(to, mMixAttributes[from].mMainOn != 0);
    InformParameterUBYTE(UWORD(M_MAIN_ON + to), mMixAttributes[to].mMainOn);
}

void cMixMixer::SyncMainMonoOn(UBYTE from, UBYTE to)
{
    SetMainMonoOnSwitch(to, mMixAttributes[from].mMainMonoOn != 0);
    InformParameterUBYTE(UWORD(M_MAIN_MONO_ON + to), mMixAttributes[to].mMainMonoOn);
}

// Copies the switches, levels and DCA assignments that belong to routing. Pans and matrix sends
// are not included; they have Sync methods of their own.
void cMixMixer::SyncMainRouting(UBYTE from, UBYTE to)
{
    SyncMainOn(from, to);
    SyncMainMonoOn(from, to);
    // The LFE send and the non-LFE level are only copied when the main mix is in 5.1 mode.
    if (mMixerConfiguration.mMainMixMode == eMainMix51Surround) {
        SyncMainLFESend(from, to);
        SyncMainNonLFELevel(from, to);
    }
    SyncAuxOnSwitches(from, to);
    SyncAuxPreSwitches(from, to);
    SyncAuxGains(from, to);
    SyncDCAGroupSwitches(from, to);
}

void cMixMixer::SyncAuxOnSwitches(UBYTE from, UBYTE to)
{
    // Runs over all 64 destinations whatever their type, so each call sends 64 informs.
    for (UBYTE d = 0; d < kBuses; ++d) {
        SetAuxOnSwitch(to, d, mMixAttributes[from].mAuxOn[d] != 0);
        InformParameterUBYTE(UWORD(M_AUX_ON + 64 * to + d), mMixAttributes[to].mAuxOn[d]);
    }
}

void cMixMixer::SyncAuxPreSwitches(UBYTE from, UBYTE to)
{
    for (UBYTE d = 0; d < kBuses; ++d) {
        SetAuxPreSwitch(to, d, mMixAttributes[from].mAuxPre[d] != 0);
        InformParameterUBYTE(UWORD(M_AUX_PRE + 64 * to + d), mMixAttributes[to].mAuxPre[d]);
    }
}

void cMixMixer::SyncAuxGains(UBYTE from, UBYTE to)
{
    for (UBYTE d = 0; d < kBuses; ++d) {
        const GAIN gain = mMixAttributes[from].mAuxGain[d].mCurrent;
        SetAuxGain(to, d, gain);
        InformParameterUWORD(UWORD(M_AUX_GAIN + 64 * to + d), GainToUWORD(gain));
    }
}

void cMixMixer::SyncDCAGroupSwitches(UBYTE from, UBYTE to)
{
    for (UBYTE dca = 0; dca < kDCAs; ++dca) {
        // If the target is the left bus of a stereo pair, its right bus receives the assignment as
        // well.
        SetDCAGroupAssign(dca, to, mMixAttributes[from].mDCAAssign[dca] != 0);
        InformParameterUBYTE(UWORD(M_DCA_ASSIGN + 64 * dca + to), mMixAttributes[to].mDCAAssign[dca]);
    }
}

void cMixMixer::SyncAuxPans(UBYTE from, UBYTE to)
{
    // Every stereo aux and FX send, wherever its left bus lies.
    for (UBYTE d = 0; d < kBuses; ++d) {
        const eMixType t = mMixAttributes[d].mMixType;
        // Only sends to a stereo pair are panned, and the pan is addressed by the left bus, so
        // mono destinations and right buses are passed over.
        if (t != eMixStereoAuxLeft && t != eMixStereoFXLeft)
            continue;
        SetAuxPan(mMixAttributes, to, d, mMixAttributes[from].mAuxPan[d].mCurrent, true);
        InformParameterUWORD(UWORD(M_AUX_PAN + 64 * to + d), mMixAttributes[to].mAuxPan[d].Position());
    }
}

// Copies on switches, pre switches and gains in three separate passes, so listeners get one family
// at a time. Destinations start at the first matrix bus; the pans are left to SyncMatrixPans.
void cMixMixer::SyncMatrix(UBYTE from, UBYTE to)
{
    for (UBYTE d = mFirstMonoMatrix; d < kBuses; ++d) {
        SetMatrixOnSwitch(to, d, mMixAttributes[from].mMatrixOn[d] != 0);
        InformParameterUBYTE(UWORD(M_MATRIX_ON + 64 * to + d), mMixAttributes[to].mMatrixOn[d]);
    }
    for (UBYTE d = mFirstMonoMatrix; d < kBuses; ++d) {
        SetMatrixPreSwitch(to, d, mMixAttributes[from].mMatrixPre[d] != 0);
        InformParameterUBYTE(UWORD(M_MATRIX_PRE + 64 * to + d), mMixAttributes[to].mMatrixPre[d]);
    }
    for (UBYTE d = mFirstMonoMatrix; d < kBuses; ++d) {
        const GAIN gain = mMixAttributes[from].mMatrixGain[d].mCurrent;
        SetMatrixGain(to, d, gain);
        InformParameterUWORD(UWORD(M_MATRIX_GAIN + 64 * to + d), GainToUWORD(gain));
    }
}

void cMixMixer::SyncMatrixPans(UBYTE from, UBYTE to)
{
    for (UBYTE d = 0; d < kBuses; ++d) {
        if (mMixAttributes[d].mMixType != eMixStereoMatrixLeft)
            continue;
        SetMatrixPan(mMixAttributes, to, d, mMixAttributes[from].mMatrixPan[d].mCurrent, true);
        InformParameterUWORD(UWORD(M_MATRIX_PAN + 64 * to + d), mMixAttributes[to].mMatrixPan[d].Position());
    }
}

// ---------------------------------------------------------------------------
// MIDI

void cMixMixer::MIDISetMixGain(UBYTE bus, UWORD code)
{
    if (bus >= kBuses)
        return;
    // Unlike the message handler, this neither visits the gang nor calls the MIDI manager: the
    // change applies to this bus and is informed to the listeners.
    SetMixGain(bus, UWORDToGain(code));
    InformParameterUWORD(UWORD(M_MAIN_GAIN + bus), code);
}

void cMixMixer::MIDISetMixMute(UBYTE bus, bool mute)
{
    if (bus >= kBuses)
        return;
    SetMixMute(bus, mute);
    InformParameterUBYTE(UWORD(M_MUTE + bus), BoolToUBYTE(mute));
}

void cMixMixer::MIDISetMainOnSwitch(UBYTE bus, bool on)
{
    if (bus >= kBuses)
        return;
    StoreBusValue(mMixAttributes, bus, &sMixAttributes::mMainOn, BoolToUBYTE(on));
    // The output gains are recomputed after the switch is stored, for the right bus of a stereo
    // pair too, and then the sends.
    SetMixGain(bus);
    if (mMixAttributes[bus].IsStereoLeft())
        SetMixGain(UBYTE(bus + 1));
    SetThisMixsGains(bus);
    InformParameterUBYTE(UWORD(M_MAIN_ON + bus), BoolToUBYTE(on));
}

void cMixMixer::MIDISetAuxGain(UBYTE source, UBYTE destination, UWORD code)
{
    if (source >= kBuses || destination >= kBuses)
        return;
    SetAuxGain(source, destination, UWORDToGain(code));
    // The code is passed on as received, so listeners see exactly the value MIDI sent.
    InformParameterUWORD(UWORD(M_AUX_GAIN + 64 * source + destination), code);
}

void cMixMixer::MIDISetDCAGroupAssign(UBYTE dca, UBYTE bus, bool assigned)
{
    if (dca >= kDCAs || bus >= kBuses)
        return;
    SetDCAGroupAssign(dca, bus, assigned);
    // SetDCAGroupAssign informs only the mute state, so the assignment has to be informed here.
    InformParameterUBYTE(UWORD(M_DCA_ASSIGN + 64 * dca + bus), BoolToUBYTE(assigned));
}
