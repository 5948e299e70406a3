/*
 * Works out the gain of each input-to-bus crosspoint from stored channel settings and sends
 * changes to the matrix driver. A setter stores its value in the input's record, and for the left
 * side of a stereo pair in the right side's too; GainLaw then turns the record, the bus type and
 * the fader-plus-DCA total into a gain. mRawGain remembers the last gain per crosspoint, so
 * unchanged ones are not sent again. Pan and image positions are first turned into stored left and
 * right gains, which must be up to date before the buses are recomputed. ActionTick moves running
 * cross-fades along the same path.
 */
#include "KRX/StageBox/Core/Mixers/Mixer.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/Scene/CrossFadeTime.h"
#include "KRX/KRXCommon/Storage/NonVolatileStorageManager.h"
#include "KRX/StageBox/Core/Mixers/DCALevelsAndMutes.h"
#include "KRX/StageBox/Core/Mixers/GainSums.h"
#include "KRX/StageBox/Core/Mixers/MixerDriver.h"
#include "KRX/StageBox/Core/Processing/ProcessingMaths.h"
#include "KRX/StageBox/Core/USBDriverFDSP.h"
#include "KTS-Standards/ValueEncodings.h"
#include "QZNet/Core/QZNetMethods.h"

#include <cstring>


// Builds a mixer whose channel records live in the storage manager's memory and so can outlast a
// restart, while DCA state, PAFL state and the matrix cache start afresh.
cMixer::cMixer(const char* name, UWORD numberOfParameters, cNonVolatileStorageManager& storage,
               UBYTE numberOfInputs, cMixerDriver* driver, const sMixerConfigurationSettings& mixerConfiguration,
               cDCALevelsAndMutes* dca, const cStageBoxSceneSafesOrRecallFilter& recallFilter,
               const cStageBoxSceneSafesOrRecallFilter& updateFilter)
    : cAudioObject(name, numberOfParameters, true), mFirstMainBus(0), mDCALevelsAndMutes(dca),
      mNumberOfInputs(numberOfInputs), mMixerConfiguration(mixerConfiguration), mDriver(driver),
      mXFadeActive(0), mXFadeTickCount(4), mRecallFilter(recallFilter), mUpdateFilter(updateFilter),
      mFirstPAFLBus(0)
{
    // The two guards are allocated around the records, one before and one after, so they can vouch
    // for the block as a whole when they are checked below.
    mHeadGuard = storage.Allocate<UWORD>();
    // The records are raw storage cast to sInputAttributes; no constructor runs on them. Either
    // the kept contents are accepted through the guards or Reset gives them their first values.
    mInputAttributes =
        static_cast<sInputAttributes*>(storage.AllocateBBSRAM(ULONG(sizeof(sInputAttributes)) * numberOfInputs));
    mTailGuard = storage.Allocate<UWORD>();
    if (!storage.AreSentinelsCorrect(mHeadGuard, mTailGuard, StorageGuards::kMixer)) {
        for (int input = 0; input < mNumberOfInputs; ++input)
            mInputAttributes[input].Reset(mMixerConfiguration.mMainMixMode);
        // Written only after all records are reset: a stop halfway through leaves the guards
        // wrong, and the next start resets again instead of accepting a half-filled block.
        cNonVolatileStorageManager::WriteSentinels(mHeadGuard, mTailGuard, StorageGuards::kMixer);
    }
    // A recall's cross-fade that the image holds unfinished (the unit stopped
    // while it ran) ends where it stopped: the screens read that value when
    // they link, and a later recall of the target must find it to change.
    for (int input = 0; input < mNumberOfInputs; ++input)
        mInputAttributes[input].SettleCrossFades();
    for (int dcaNumber = 0; dcaNumber < kDCAs; ++dcaNumber) {
        // Until a real level is stored here, an input assigned to a DCA totals MINUS_INFINITY in
        // CalculateTotalMainGain, so it stays closed on buses fed through the fader. Inputs with
        // no DCA are not affected.
        mDCAGain[dcaNumber] = MINUS_INFINITY;
        mDCAMute[dcaNumber] = 0;
        std::memset(mDCAPAFLState[dcaNumber], 0, sizeof(mDCAPAFLState[dcaNumber]));
    }
    // One entry per crosspoint, starting as closed. SetRawGain and SetRawGainAndInform compare
    // against it, so a first gain of MINUS_INFINITY sends nothing.
    mRawGain.assign(size_t(kBuses) * mNumberOfInputs, MINUS_INFINITY);
    SetUpMixAttributes();
    std::memset(mPAFLBussMuted, 0, sizeof(mPAFLBussMuted));
    std::memset(mAFLMode, 0, sizeof(mAFLMode));
    std::memset(mAFLTrim, 0, sizeof(mAFLTrim));
}

cMixer::~cMixer()
{
    // Done in the destructor body, while this class's members still exist.
    Unregister();
}

void cMixer::EntrypointMessage(cQZNetMessage& message)
{
    // One method is answered here; the rest go to the net object's own dispatch.
    if (message.mMethod == M_ALL_UPDATE_CURRENT_STORE)
        UpdateStatus(message);
    else
        cNetObject::EntrypointMessage(message);
}

// ---------------------------------------------------------------------------
// The bus map

void cMixer::SetUpMixAttributes()
{
    // Buses past the configured ones must not keep a role from an earlier configuration. As
    // eMixUnused they fall to GainLaw's default case and stay closed.
    for (eMixType& type : mMixAttributes)
        type = eMixUnused;
    mFirstMainBus = 0;
    mFirstPAFLBus = 0;
    UBYTE bus = 0;
    // Each step starts at the bus where the one before ended. The order is relied on elsewhere:
    // ActionTick works out the aux ranges again from the same counts, so moving a step here
    // without changing it there would ramp the wrong buses.
    bus = SetupMonoGroupAttribs(bus);
    bus = SetupStereoGroupAttribs(bus);
    bus = SetupMonoAuxAttribs(bus);
    bus = SetupStereoAuxAttribs(bus);
    bus = SetupMainsAttribs(bus);
    SetupPAFLAttribs(bus);
}

namespace MixerBusMap {
// Writes `count` entries of `pattern` from `bus` on, never past the last bus.
UBYTE Fill(eMixType (&map)[cMixer::kBuses], UBYTE bus, int count, const eMixType* pattern, int patternLength)
{
    // Returns the next free bus. With bus 4, count 2 and a two-entry pattern, buses 4 to 7 are
    // written and 8 is returned. A stereo pattern can be cut after its left half at the end of the
    // map, which is why other methods test bus + 1 against kBuses.
    for (int i = 0; i < count; ++i)
        for (int j = 0; j < patternLength; ++j) {
            if (bus >= cMixer::kBuses)
                return bus;
            map[bus++] = pattern[j];
        }
    return bus;
}
} // namespace MixerBusMap

UBYTE cMixer::SetupMonoGroupAttribs(UBYTE bus)
{
    const eMixType pattern[] = {eMixMonoGroup};
    return MixerBusMap::Fill(mMixAttributes, bus, mMixerConfiguration.mNumberOfMonoGroups, pattern, 1);
}

UBYTE cMixer::SetupStereoGroupAttribs(UBYTE bus)
{
    const eMixType pattern[] = {eMixStereoGroupLeft, eMixStereoGroupRight};
    return MixerBusMap::Fill(mMixAttributes, bus, mMixerConfiguration.mNumberOfStereoGroups, pattern, 2);
}

UBYTE cMixer::SetupMonoAuxAttribs(UBYTE bus)
{
    // FX sends are auxes to a channel mixer.
    const eMixType pattern[] = {eMixMonoAux};
    // FX sends and auxes share one run of buses with the same type, so nothing after this point
    // tells them apart.
    return MixerBusMap::Fill(mMixAttributes, bus,
                             mMixerConfiguration.mNumberOfMonoFXSends + mMixerConfiguration.mNumberOfMonoAuxes,
                             pattern, 1);
}

UBYTE cMixer::SetupStereoAuxAttribs(UBYTE bus)
{
    const eMixType pattern[] = {eMixStereoAuxLeft, eMixStereoAuxRight};
    return MixerBusMap::Fill(mMixAttributes, bus,
                             mMixerConfiguration.mNumberOfStereoFXSends + mMixerConfiguration.mNumberOfStereoAuxes,
                             pattern, 2);
}

UBYTE cMixer::SetupMainsAttribs(UBYTE bus)
{
    mFirstMainBus = bus;
    // The main mix mode picks the row here and the length in kCounts, so both tables must stay in
    // the order of the mode's values. Three-bus layouts are padded with an unused fourth bus:
    // mains starting at bus 20 use 20 to 22, leave 23 closed and put the first PAFL bus at 24.
    static const eMixType kModes[6][6] = {
        {},
        {eMixMainLeft, eMixMainRight},
        {eMixMainLeft, eMixMainRight, eMixMainMonoSum, eMixUnused},
        {eMixMainLeft, eMixMainRight, eMixMainMonoLevel, eMixUnused},
        {eMixMainLeft, eMixMainRight, eMixMainCentre, eMixUnused},
        {eMixMainLeft, eMixMainRight, eMixMainCentre, eMixMainLFE, eMixMainSurroundLeft, eMixMainSurroundRight}};
    static const int kCounts[6] = {0, 2, 4, 4, 4, 6};
    const UBYTE mode = mMixerConfiguration.mMainMixMode;
    // The check comes before the table lookup because a larger mode would read past both tables.
    // An unknown mode takes no buses, so the PAFL buses follow directly after the auxes.
    if (mode > eMainMix51Surround) {
        QZ_ERROR("Unknown Main Mix Mode");
        return bus;
    }
    return MixerBusMap::Fill(mMixAttributes, bus, 1, kModes[mode], kCounts[mode]);
}

UBYTE cMixer::SetupPAFLAttribs(UBYTE bus)
{
    // Kept because GainLaw finds a PAFL number from the distance between a bus and this one.
    mFirstPAFLBus = bus;
    const eMixType pattern[] = {eMixPAFLLeft, eMixPAFLRight};
    return MixerBusMap::Fill(mMixAttributes, bus, GetNumberOfPAFLBuses(), pattern, 2);
}

UBYTE cMixer::GetNumberOfPAFLBuses() const
{
    // Capped at kPAFLBuses, the same limit GainLaw puts on its PAFL index.
    return mMixerConfiguration.mNumberOfPAFLs > kPAFLBuses ? UBYTE(kPAFLBuses) : mMixerConfiguration.mNumberOfPAFLs;
}

cUSBDriverFDSP* cMixer::CoefficientTransport() const
{
    // Null when the mixer has no driver; the batches below are then built on a null transport.
    return mDriver ? mDriver->GetCoefficientTransport() : nullptr;
}

void cMixer::NewMixerConfiguration(const sMixerConfigurationSettings& configuration)
{
    // Stored first, since Reset below takes the new main mix mode.
    mMixerConfiguration = configuration;
    {
        const cUSBDriverFDSP::cCommandBatch batch(CoefficientTransport());
        // All crosspoints are closed while the old bus map is still in force, and only then do
        // buses get new roles. Otherwise a gain meant for an old aux could sound on what has
        // become a main bus.
        for (UBYTE input = 0; input < mNumberOfInputs; ++input) {
            mInputAttributes[input].Reset(mMixerConfiguration.mMainMixMode);
            for (UBYTE bus = 0; bus < kBuses; ++bus) {
                mRawGain[RawIndex(input, bus)] = MINUS_INFINITY;
                // Sent without comparing with mRawGain, unlike the normal path, so the matrix is
                // told to close even where the cache already says closed.
                if (mDriver)
                    mDriver->SetMatrixGain(input, bus, MINUS_INFINITY, 0);
                InformObjectsOfNewRawGain(input, bus);
            }
        }
    }
    // Follows the closing block, whose braces end the command batch before the map, stereo status
    // and settings are announced.
    SetUpMixAttributes();
    ConfigureInputStereoStatus();
    InformObjectsOfNewSettings();
}

void cMixer::RefreshMixer()
{
    const cUSBDriverFDSP::cCommandBatch batch(CoefficientTransport());
    for (UBYTE input = 0; input < mNumberOfInputs; ++input) {
        const GAIN total = CalculateTotalMainGain(input);
        for (UBYTE bus = 0; bus < kBuses; ++bus) {
            // Forgetting the cached gain makes the comparison in SetRawGainAndInform fail, so an
            // audible crosspoint is sent again even when its gain has not changed.
            mRawGain[RawIndex(input, bus)] = MINUS_INFINITY;
            const GAIN gain = CalculateGain(input, bus, total);
            if (gain != MINUS_INFINITY)
                SetRawGainAndInform(input, bus, gain);
        }
    }
}

void cMixer::InitialiseRawGains()
{
    std::fill(mRawGain.begin(), mRawGain.end(), MINUS_INFINITY);
    const cUSBDriverFDSP::cCommandBatch batch(CoefficientTransport());
    for (UBYTE input = 0; input < mNumberOfInputs; ++input) {
        // The total is the same for all buses of an input, so it is worked out once, outside the
        // bus loop.
        const GAIN total = CalculateTotalMainGain(input);
        for (UBYTE bus = 0; bus < kBuses; ++bus)
            SetRawGainAndInform(input, bus, CalculateGain(input, bus, total));
    }
}

// ---------------------------------------------------------------------------
// Matrix gains

void cMixer::SetRawGain(UBYTE input, UBYTE bus, GAIN gain)
{
    GAIN& stored = mRawGain[RawIndex(input, bus)];
    // An unchanged gain ends here, which lets callers recompute whole inputs freely without
    // flooding the driver. This variant does not notify other objects; SetRawGainAndInform does.
    if (stored == gain)
        return;
    stored = gain;
    if (mDriver)
        mDriver->SetMatrixGain(input, bus, gain, 0);
}

void cMixer::SetRawGainAndInform(UBYTE input, UBYTE bus, GAIN gain)
{
    GAIN& stored = mRawGain[RawIndex(input, bus)];
    if (stored == gain)
        return;
    // The cache is updated even with no driver, so notifications and later comparisons still work
    // from the current gain.
    stored = gain;
    if (mDriver)
        mDriver->SetMatrixGain(input, bus, gain, 0);
    InformObjectsOfNewRawGain(input, bus);
}

GAIN cMixer::CalculateTotalMainGain(UBYTE input) const
{
    const sInputAttributes& a = mInputAttributes[input];
    // MINUS_INFINITY is a marker for off, not a level, so it must be caught before any adding; a
    // DCA boost would otherwise lift it to some finite gain.
    if (a.mMainGain.mCurrent == MINUS_INFINITY)
        return MINUS_INFINITY;
    // Worked in 32 bits: a fader boost plus DCA boosts must not wrap into a cut.
    int total = a.mMainGain.mCurrent;
    for (int dca = 0; dca < kDCAs; ++dca) {
        // Gains add up: a fader at 500 with assigned DCAs at 300 and -200 totals 600. One assigned
        // DCA that is muted or at MINUS_INFINITY closes the input whatever the others hold.
        if (!a.mDCAAssign[dca])
            continue;
        if (mDCAGain[dca] == MINUS_INFINITY || mDCAMute[dca])
            return MINUS_INFINITY;
        total += mDCAGain[dca];
    }
    return ProcessingMaths::SaturateGain(total);
}

bool cMixer::IsDCAMuted(const sInputAttributes& a) const
{
    // Asked separately from the total because a pre-fader aux ignores the total. A DCA mute
    // therefore silences pre-fader sends, while a DCA fader pulled fully down does not.
    for (int dca = 0; dca < kDCAs; ++dca)
        if (a.mDCAAssign[dca] && mDCAMute[dca])
            return true;
    return false;
}

bool cMixer::IsPAFLSelectedByDCA(const sInputAttributes& a, UBYTE paflBus) const
{
    // A DCA's own PAFL state selects the inputs assigned to it, in addition to each input's own
    // state.
    for (int dca = 0; dca < kDCAs; ++dca)
        if (a.mDCAAssign[dca] && mDCAPAFLState[dca][paflBus])
            return true;
    return false;
}

GAIN cMixer::CalculateGain(UBYTE input, UBYTE bus, GAIN total) const
{
    const sInputAttributes& a = mInputAttributes[input];
    return GainLaw(a, bus, total, IsDCAMuted(a));
}

void cMixer::CalculateInputGains(UBYTE input, GAIN total, GAIN (&gains)[kBuses]) const
{
    const sInputAttributes& a = mInputAttributes[input];
    // The DCA mute is looked up once for the whole row of buses. CalculateGain gives the same
    // result for a single bus.
    const bool dcaMuted = IsDCAMuted(a);
    for (UBYTE bus = 0; bus < kBuses; ++bus)
        gains[bus] = GainLaw(a, bus, total, dcaMuted);
}

GAIN cMixer::GainLaw(const sInputAttributes& a, UBYTE bus, GAIN total, bool dcaMuted) const
{
    using GainSums::Add;
    // The rules for one crosspoint, judged by the bus type. Nothing is stored or sent here. The
    // total is passed in, not worked out, because the right side of a pair is given the left
    // side's total.
    const bool off = total == MINUS_INFINITY;
    const bool stereo = a.mStereo != 0;
    const bool right = a.IsRightOfPair();
    const bool left = a.IsLeftOfPair();
    const bool mute = a.mMute != 0;

    switch (mMixAttributes[bus]) {
    case eMixMonoGroup:
        if (!a.mGroupOn[bus] || mute)
            return MINUS_INFINITY;
        // Both sides of a pair meet on this one bus, so each goes through StereoToMono first; a
        // mono input passes at its full total.
        return stereo ? GainSums::StereoToMono(total) : total;
    case eMixStereoGroupLeft:
        // The right side of a pair is kept off left buses, and the left side off right buses. An
        // input that is neither side feeds both, placed by its two pan gains.
        if (right || !a.mGroupOn[bus] || mute || off)
            return MINUS_INFINITY;
        return Add(total, a.mGroupGainLeft);
    case eMixStereoGroupRight:
        if (left || !a.mGroupOn[bus] || mute || off)
            return MINUS_INFINITY;
        return Add(total, a.mGroupGainRight);
    case eMixMonoAux: {
        if (!a.mAuxOn[bus] || mute || dcaMuted)
            return MINUS_INFINITY;
        const GAIN send = a.mAuxGain[bus].mCurrent;
        // A pre-fader send stands alone; a post-fader send follows fader and DCAs. With total -300
        // and send 100, pre gives 100 and post gives -200. Channel and DCA mutes were tested
        // above, so they close both kinds.
        const GAIN gain = a.mAuxPre[bus] ? send : Add(total, send);
        return stereo ? GainSums::StereoToMono(gain) : gain;
    }
    case eMixStereoAuxLeft:
    case eMixStereoAuxRight: {
        const bool isLeftBus = mMixAttributes[bus] == eMixStereoAuxLeft;
        // Stereo aux switches, sends and pre flags are stored under both bus numbers, so the right
        // bus can read its own index here.
        if ((isLeftBus ? right : left) || !a.mAuxOn[bus] || mute || dcaMuted)
            return MINUS_INFINITY;
        const GAIN send = a.mAuxGain[bus].mCurrent;
        const GAIN gain = a.mAuxPre[bus] ? send : Add(total, send);
        // A send or total that is off must leave before the pan gain is added to it.
        if (gain == MINUS_INFINITY)
            return MINUS_INFINITY;
        return Add(gain, isLeftBus ? a.mAuxPanGainLeft[bus] : a.mAuxPanGainRight[bus]);
    }
    case eMixMainLeft:
        if (right || mute || !a.mMainOn || off)
            return MINUS_INFINITY;
        return Add(total, a.mMainGainLeft);
    case eMixMainRight:
        if (left || mute || !a.mMainOn || off)
            return MINUS_INFINITY;
        return Add(total, a.mMainGainRight);
    case eMixMainCentre:
        if (mute || !a.mMainOn || off)
            return MINUS_INFINITY;
        return Add(total, a.mMainGainCentre);
    case eMixMainMonoLevel:
        // The mono level bus has its own switch, mMainMonoOn, whereas the mono sum bus below
        // follows the main on switch.
        if (mute || !a.mMainMonoOn)
            return MINUS_INFINITY;
        return stereo ? GainSums::StereoToMono(total) : total;
    case eMixMainMonoSum:
        if (mute || !a.mMainOn)
            return MINUS_INFINITY;
        return stereo ? GainSums::StereoToMono(total) : total;
    case eMixMainLFE: {
        if (mute || !a.mMainOn || off)
            return MINUS_INFINITY;
        // The send is read straight from the record, so a new LFE send needs no rebuilding of
        // image gains.
        const GAIN gain = Add(total, a.mLFESend);
        return stereo ? GainSums::StereoToMono(gain) : gain;
    }
    case eMixMainSurroundLeft:
        if (right || mute || !a.mMainOn || off)
            return MINUS_INFINITY;
        return Add(total, a.mSurroundGainLeft);
    case eMixMainSurroundRight:
        if (left || mute || !a.mMainOn || off)
            return MINUS_INFINITY;
        return Add(total, a.mSurroundGainRight);
    case eMixPAFLLeft:
    case eMixPAFLRight: {
        const bool isLeftBus = mMixAttributes[bus] == eMixPAFLLeft;
        // Buses come in left and right pairs from mFirstPAFLBus. If that is 24, bus 27 gives (27 -
        // 24) / 2 = 1, the right side of the second PAFL. The range test below protects the
        // per-PAFL arrays.
        const int pafl = (bus - mFirstPAFLBus) / 2;
        if (pafl < 0 || pafl >= kPAFLBuses || mPAFLBussMuted[pafl])
            return MINUS_INFINITY;
        if (isLeftBus ? right : left)
            return MINUS_INFINITY;
        if (!a.mPAFLState[pafl] && !IsPAFLSelectedByDCA(a, UBYTE(pafl)))
            return MINUS_INFINITY;
        // Outside AFL mode the input is heard at gain 0, which adds nothing: channel mute, fader,
        // DCA level and pan play no part. In AFL mode all of them count, and the bus's trim is
        // added last.
        if (!mAFLMode[pafl])
            return 0;
        if (mute || off)
            return MINUS_INFINITY;
        const GAIN pan = isLeftBus ? a.mPAFLGainLeft : a.mPAFLGainRight;
        const GAIN panned = Add(total, pan);
        if (panned == MINUS_INFINITY)
            return MINUS_INFINITY;
        return Add(panned, mAFLTrim[pafl]);
    }
    default:
        return MINUS_INFINITY;
    }
}

void cMixer::RecomputeAllBuses(UBYTE input, GAIN total)
{
    GAIN gains[kBuses];
    // All gains are worked out before the first is sent, so the batch holds nothing but the
    // writes.
    CalculateInputGains(input, total, gains);
    const cUSBDriverFDSP::cCommandBatch batch(CoefficientTransport());
    for (UBYTE bus = 0; bus < kBuses; ++bus)
        SetRawGainAndInform(input, bus, gains[bus]);
}

void cMixer::RecomputeAllBuses(UBYTE input)
{
    RecomputeAllBuses(input, CalculateTotalMainGain(input));
}

void cMixer::SetThisInputsGains(UBYTE input)
{
    // The left side's total serves both sides, which keeps fader and DCA level equal across the
    // pair. Called for a right side, PairOf gives null and that input alone is recomputed from its
    // own total.
    const GAIN total = CalculateTotalMainGain(input);
    RecomputeAllBuses(input, total);
    if (PairOf(mInputAttributes, input))
        RecomputeAllBuses(UBYTE(input + 1), total);
}

void cMixer::CalculateAndSetGains(UBYTE input, UBYTE bus, bool stereoInput, bool stereoBus)
{
    const GAIN total = CalculateTotalMainGain(input);
    // Only the left side of a pair has a pair to work on.
    stereoInput = stereoInput && PairOf(mInputAttributes, input) != nullptr;
    // A stereo bus whose right half would lie past the last bus is treated as mono.
    stereoBus = stereoBus && bus + 1 < kBuses;
    const UBYTE pair = UBYTE(input + 1);
    Recompute(input, bus, total);
    // A pair on a stereo bus uses straight crosspoints only. For input 4 and bus 10, 4 to 10 and 5
    // to 11 get gains, while 5 to 10 and 4 to 11 are closed explicitly, so nothing from a time
    // when the inputs were mono stays open.
    if (stereoBus && stereoInput) {
        Recompute(pair, UBYTE(bus + 1), total);
        SetRawGainAndInform(pair, bus, MINUS_INFINITY);
        SetRawGainAndInform(input, UBYTE(bus + 1), MINUS_INFINITY);
    } else if (stereoBus) {
        Recompute(input, UBYTE(bus + 1), total);
    } else if (stereoInput) {
        Recompute(pair, bus, total);
    }
}

sInputAttributes* cMixer::PairOf(sInputAttributes* records, UBYTE input) const
{
    // Gives the right-hand record only when asked about a left side, and null for mono inputs,
    // right sides and a left side on the last input. Callers use that null to mean there is one
    // record to write. The records may be the live ones or another array of the same layout.
    if (!records[input].IsLeftOfPair() || input + 1 >= mNumberOfInputs)
        return nullptr;
    return &records[input + 1];
}

// ---------------------------------------------------------------------------
// Setters

void cMixer::SetMainGain(UBYTE input, GAIN gain)
{
    sInputAttributes& a = mInputAttributes[input];
    // Current and target are set equal with no step left, so a cross-fade still running on this
    // fader is ended and cannot pull the new value away.
    a.mMainGain = {gain, gain, 0};
    if (sInputAttributes* pair = PairOf(mInputAttributes, input))
        pair->mMainGain = a.mMainGain;
    SetThisInputsGains(input);
}

void cMixer::SetMainMute(UBYTE input, bool mute)
{
    StoreChannelValue(input, &sInputAttributes::mMute, BoolToUBYTE(mute));
    SetThisInputsGains(input);
}

void cMixer::SetMainOnSwitch(UBYTE input, bool on)
{
    StoreChannelValue(input, &sInputAttributes::mMainOn, BoolToUBYTE(on));
    SetThisInputsGains(input);
}

void cMixer::SetMainMonoOnSwitch(UBYTE input, bool on)
{
    StoreChannelValue(input, &sInputAttributes::mMainMonoOn, BoolToUBYTE(on));
    SetThisInputsGains(input);
}

void cMixer::SetMainLFESend(UBYTE input, GAIN gain)
{
    StoreChannelValue(input, &sInputAttributes::mLFESend, gain);
    SetThisInputsGains(input);
}

void cMixer::SetMainNonLFELevel(UBYTE input, GAIN gain)
{
    StoreChannelValue(input, &sInputAttributes::mNonLFELevel, gain);
    // The level is already folded into the stored main and surround gains, so these must be
    // rebuilt before the buses are recomputed from them.
    Calculate5P1Surround(mInputAttributes, input);
    SetThisInputsGains(input);
}

void cMixer::StoreBusSwitch(sInputAttributes* records, UBYTE input, UBYTE bus, tBusSwitches field, bool stereoBus,
                            UBYTE value)
{
    // Up to four cells are written. For a pair on inputs 4 and 5 and a stereo bus at 10, both
    // records get the value at 10 and 11. The caller makes sure bus + 1 exists when stereoBus is
    // set.
    for (sInputAttributes* a : {&records[input], PairOf(records, input)}) {
        if (!a)
            continue;
        (a->*field)[bus] = value;
        if (stereoBus)
            (a->*field)[bus + 1] = value;
    }
}

void cMixer::SetBusSwitch(UBYTE input, UBYTE bus, tBusSwitches field, eMixType stereoLeftType, bool on)
{
    // Only the left bus of a stereo pair counts as stereo; given the right bus number, this
    // changes that one bus.
    const bool stereoBus = mMixAttributes[bus] == stereoLeftType && bus + 1 < kBuses;
    StoreBusSwitch(mInputAttributes, input, bus, field, stereoBus, BoolToUBYTE(on));
    CalculateAndSetGains(input, bus, PairOf(mInputAttributes, input) != nullptr, stereoBus);
}

void cMixer::SetGroupSwitch(UBYTE input, UBYTE bus, bool on)
{
    SetBusSwitch(input, bus, &sInputAttributes::mGroupOn, eMixStereoGroupLeft, on);
}

void cMixer::SetAuxOnSwitch(UBYTE input, UBYTE bus, bool on)
{
    SetBusSwitch(input, bus, &sInputAttributes::mAuxOn, eMixStereoAuxLeft, on);
}

void cMixer::SetAuxPreSwitch(UBYTE input, UBYTE bus, bool pre)
{
    SetBusSwitch(input, bus, &sInputAttributes::mAuxPre, eMixStereoAuxLeft, pre);
}

void cMixer::SetAuxGain(UBYTE input, UBYTE bus, GAIN gain)
{
    const bool stereoBus = mMixAttributes[bus] == eMixStereoAuxLeft && bus + 1 < kBuses;
    sInputAttributes* pair = PairOf(mInputAttributes, input);
    for (sInputAttributes* a : {&mInputAttributes[input], pair}) {
        if (!a)
            continue;
        // As with the main fader, equal current and target stop any cross-fade of this send.
        a->mAuxGain[bus] = {gain, gain, 0};
        if (stereoBus)
            a->mAuxGain[bus + 1] = {gain, gain, 0};
    }
    CalculateAndSetGains(input, bus, pair != nullptr, stereoBus);
}

void cMixer::SetAuxPan(sInputAttributes* records, UBYTE input, UBYTE bus, UWORD position, bool immediate,
                       bool noRecompute)
{
    // Pan is kept under the left bus's index only. When not immediate, only the target and step
    // are set; the gains stay as they are until ActionTick moves the position.
    sPanXFade& pan = records[input].mAuxPan[bus];
    pan.mTarget = position;
    if (immediate) {
        pan.mCurrent = position;
        pan.mStep = 0;
    } else {
        pan.CalculateFrameDelta();
    }
    if (sInputAttributes* pair = PairOf(records, input))
        pair->mAuxPan[bus] = pan;
    if (immediate)
        SetAuxPanGains(records, input, bus, records[input].IsLeftOfPair(), !noRecompute);
}

void cMixer::SetAuxPanGains(sInputAttributes* records, UBYTE input, UBYTE bus, bool stereoInput, bool recompute)
{
    sInputAttributes& a = records[input];
    const UBYTE position = a.mAuxPan[bus].Position();
    // The right gain is stored under the right bus's own index, because that is where GainLaw
    // looks for it. With bus 10 the left gain goes to 10 and the right to 11. On the very last bus
    // both use the same index.
    const UBYTE rightBus = bus + 1 < kBuses ? UBYTE(bus + 1) : bus;
    GAIN left = a.mAuxPanGainLeft[bus];
    GAIN right = a.mAuxPanGainRight[rightBus];
    // A pair is balanced between its two sides, while a mono input is panned across both buses.
    if (stereoInput)
        mPanLookup.GetBalanceGains(left, right, position);
    else
        mPanLookup.GetPanGains(left, right, position);
    a.mAuxPanGainLeft[bus] = left;
    a.mAuxPanGainRight[rightBus] = right;
    if (stereoInput) {
        if (sInputAttributes* pair = PairOf(records, input)) {
            pair->mAuxPanGainLeft[bus] = left;
            pair->mAuxPanGainRight[rightBus] = right;
        }
    }
    if (recompute)
        CalculateAndSetGains(input, bus, stereoInput, mMixAttributes[bus] == eMixStereoAuxLeft);
}

namespace MixerImageControl {
// The pair's control is a full copy, step included, so both sides hold the same position and the
// same remaining fade.
void Set(sPanXFade& control, sPanXFade* pairControl, UWORD position, bool immediate)
{
    control.mTarget = position;
    if (immediate) {
        control.mCurrent = position;
        control.mStep = 0;
    } else {
        control.CalculateFrameDelta();
    }
    if (pairControl)
        *pairControl = control;
}
} // namespace MixerImageControl

void cMixer::SetImageControl1(sInputAttributes* records, UBYTE input, UWORD position, bool immediate)
{
    // A right side takes its image from the left side's copy, so a direct call for it is ignored.
    if (records[input].IsRightOfPair())
        return;
    sInputAttributes* pair = PairOf(records, input);
    MixerImageControl::Set(records[input].mImageControl1, pair ? &pair->mImageControl1 : nullptr, position,
                           immediate);
    // This refreshes stored gains but sends nothing to the matrix; the input's buses must be
    // recomputed afterwards for it to be heard.
    if (immediate)
        SetImageControlGains(records, input, pair != nullptr);
}

void cMixer::SetImageControl2(sInputAttributes* records, UBYTE input, UWORD position, bool immediate)
{
    if (records[input].IsRightOfPair())
        return;
    sInputAttributes* pair = PairOf(records, input);
    MixerImageControl::Set(records[input].mImageControl2, pair ? &pair->mImageControl2 : nullptr, position,
                           immediate);
    if (immediate)
        SetImageControlGains(records, input, pair != nullptr);
}

void cMixer::SetLCRMode(sInputAttributes* records, UBYTE input, eLCRMode mode)
{
    records[input].mLCRMode = mode;
    sInputAttributes* pair = PairOf(records, input);
    if (pair)
        pair->mLCRMode = mode;
    // As with the image controls, only stored gains change here, so the matrix follows at the next
    // recompute of this input.
    SetImageControlGains(records, input, pair != nullptr);
}

// The last argument is not used: divergence has no cross-fade and takes effect at once in the
// stored gains.
void cMixer::SetMainDivergence(sInputAttributes* records, UBYTE input, UWORD position, bool)
{
    records[input].mDivergence = position;
    sInputAttributes* pair = PairOf(records, input);
    if (pair)
        pair->mDivergence = position;
    SetImageControlGains(records, input, pair != nullptr);
}

void cMixer::SetImageControlGains(sInputAttributes* records, UBYTE input, bool stereo)
{
    sInputAttributes& a = records[input];
    sInputAttributes* pair = stereo ? PairOf(records, input) : nullptr;
    const UBYTE position = a.mImageControl1.Position();
    // The raw value has a finer scale than Position(); the three-speaker pan below needs it to
    // split the travel into two halves.
    const UWORD value = a.mImageControl1.mCurrent;
    switch (mMixerConfiguration.mMainMixMode) {
    case eMainMixNone:
        return;
    case eMainMixLR:
    case eMainMixLRMsum:
    case eMainMixLRM:
        if (stereo)
            mPanLookup.GetBalanceGains(a.mMainGainLeft, a.mMainGainRight, position);
        else
            mPanLookup.GetPanGains(a.mMainGainLeft, a.mMainGainRight, position);
        // With only left and right speakers, groups and PAFL follow the main pan exactly.
        a.mPAFLGainLeft = a.mGroupGainLeft = a.mMainGainLeft;
        a.mPAFLGainRight = a.mGroupGainRight = a.mMainGainRight;
        if (pair) {
            mPanLookup.GetBalanceGains(pair->mMainGainLeft, pair->mMainGainRight, pair->mImageControl1.Position());
            pair->mPAFLGainLeft = pair->mGroupGainLeft = pair->mMainGainLeft;
            pair->mPAFLGainRight = pair->mGroupGainRight = pair->mMainGainRight;
        }
        return;
    case eMainMixLCR:
        if (!stereo) {
            if (a.mLCRMode != eLCRModeLR) {
                // Three speakers at double resolution: the centre itself is
                // position 0 of the right half and feeds the centre alone.
                if (value > 9471) {
                    // 9472 is 74 * 128, so it shifts to 74 and starts this half at position 0;
                    // 12800 shifts to 100 and gives 26. Just below, 9471 shifts to 73, the last
                    // position of the left half. The pan call fills two of the three gains, so the
                    // unused side has to be closed by hand or it would keep its old value.
                    mPanLookup.GetPanGains(a.mMainGainCentre, a.mMainGainRight, UBYTE((value >> 7) - 74));
                    a.mMainGainLeft = MINUS_INFINITY;
                } else {
                    mPanLookup.GetPanGains(a.mMainGainLeft, a.mMainGainCentre, UBYTE(value >> 7));
                    a.mMainGainRight = MINUS_INFINITY;
                }
            } else {
                mPanLookup.GetPanGains(a.mMainGainLeft, a.mMainGainRight, position);
                a.mMainGainCentre = MINUS_INFINITY;
            }
            // Groups and PAFL have no centre bus, so they get a plain left and right pan whatever
            // the LCR mode.
            mPanLookup.GetPanGains(a.mPAFLGainLeft, a.mPAFLGainRight, position);
        } else {
            mPanLookup.GetBalanceGains(a.mMainGainLeft, a.mMainGainRight, position);
            if (pair)
                mPanLookup.GetBalanceGains(pair->mMainGainLeft, pair->mMainGainRight,
                                           pair->mImageControl1.Position());
            mPanLookup.GetBalanceGains(a.mPAFLGainLeft, a.mPAFLGainRight, position);
        }
        a.mGroupGainLeft = a.mPAFLGainLeft;
        a.mGroupGainRight = a.mPAFLGainRight;
        if (pair) {
            mPanLookup.GetBalanceGains(pair->mPAFLGainLeft, pair->mPAFLGainRight, pair->mImageControl1.Position());
            pair->mGroupGainLeft = pair->mPAFLGainLeft;
            pair->mGroupGainRight = pair->mPAFLGainRight;
        }
        return;
    case eMainMix51Surround:
        Calculate5P1Surround(records, input);
        return;
    default:
        QZ_ERROR("Unknown Main Mix Mode");
        return;
    }
}

void cMixer::Calculate5P1Surround(sInputAttributes* records, UBYTE input)
{
    sInputAttributes& a = records[input];
    // The left side does the work for both and copies its results across at the end.
    if (a.IsRightOfPair())
        return;
    const bool stereo = a.mStereo != 0;
    auto panOrBalance = [&](GAIN& l, GAIN& r, UBYTE position) {
        if (stereo)
            mPanLookup.GetBalanceGains(l, r, position);
        else
            mPanLookup.GetPanGains(l, r, position);
    };
    const UBYTE position1 = a.mImageControl1.Position();
    const UWORD value = a.mImageControl1.mCurrent;
    const UBYTE position2 = a.mImageControl2.Position();
    const GAIN level = a.mNonLFELevel;

    // Whatever the chosen mode does not fill stays closed. In plain left and right mode the centre
    // is never set, so Add3 below leaves the centre bus without signal.
    GAIN left = MINUS_INFINITY, right = MINUS_INFINITY, centre = MINUS_INFINITY, spread = MINUS_INFINITY;
    const bool plus = a.mLCRMode == eLCRModeLCRPlus;
    if (a.mLCRMode == eLCRModeLCR) {
        if (value > 9471) {
            mPanLookup.GetPanGains(centre, right, UBYTE((value >> 7) - 74));
            left = MINUS_INFINITY;
        } else {
            mPanLookup.GetPanGains(left, centre, UBYTE(value >> 7));
            right = MINUS_INFINITY;
        }
    } else if (plus) {
        // Divergence shares the signal between the centre and a spread gain, which is then added
        // to both left and right. Position 0 leaves it all in the centre. The position is the
        // upper byte of the stored word.
        mPanLookup.GetPanGains(centre, spread, UBYTE(a.mDivergence >> 8));
        panOrBalance(left, right, position1);
    } else {
        // "LR", and any mode this mixer does not know, pans left and right only.
        panOrBalance(left, right, position1);
    }
    GAIN front = MINUS_INFINITY, back = MINUS_INFINITY;
    // The second image control moves between front and back in the same way.
    mPanLookup.GetPanGains(front, back, position2);

    const GAIN baseLeft = plus ? GainSums::Add(left, spread) : left;
    const GAIN baseRight = plus ? GainSums::Add(right, spread) : right;
    // Each front gain is the sum of side, front and level: -100, -50 and -30 store -180. LFE is
    // not included, as it has its own send.
    a.mMainGainLeft = GainSums::Add3(baseLeft, front, level);
    a.mMainGainRight = GainSums::Add3(baseRight, front, level);
    a.mMainGainCentre = GainSums::Add3(centre, front, level);

    GAIN plainLeft = MINUS_INFINITY, plainRight = MINUS_INFINITY;
    // A second pan without centre or divergence. The surrounds take it with the back gain and
    // level, while groups and PAFL take it bare, so moving a source to the back does not lower it
    // there.
    panOrBalance(plainLeft, plainRight, position1);
    a.mSurroundGainLeft = GainSums::Add3(plainLeft, back, level);
    a.mSurroundGainRight = GainSums::Add3(plainRight, back, level);
    a.mPAFLGainLeft = a.mGroupGainLeft = plainLeft;
    a.mPAFLGainRight = a.mGroupGainRight = plainRight;

    if (sInputAttributes* pair = PairOf(records, input)) {
        // Both records carry both sides' gains; GainLaw's side test later picks the left one for
        // the left input and the right one for the right input.
        pair->mMainGainLeft = a.mMainGainLeft;
        pair->mMainGainRight = a.mMainGainRight;
        pair->mMainGainCentre = a.mMainGainCentre;
        pair->mSurroundGainLeft = a.mSurroundGainLeft;
        pair->mSurroundGainRight = a.mSurroundGainRight;
        pair->mPAFLGainLeft = a.mPAFLGainLeft;
        pair->mPAFLGainRight = a.mPAFLGainRight;
        pair->mGroupGainLeft = a.mGroupGainLeft;
        pair->mGroupGainRight = a.mGroupGainRight;
    }
}

void cMixer::SetWedgeOnSwitch(UBYTE input, bool on)
{
    // No recompute follows here or for the IEM switch, because GainLaw reads neither of them.
    StoreChannelValue(input, &sInputAttributes::mWedgeOn, BoolToUBYTE(on));
}

void cMixer::SetIEMOnSwitch(UBYTE input, bool on)
{
    StoreChannelValue(input, &sInputAttributes::mIEMOn, BoolToUBYTE(on));
}

bool cMixer::IsChannelMuted(UBYTE input) const
{
    // Tests mutes, not levels: the input's own fader at MINUS_INFINITY does not make it count as
    // muted by this line.
    return mInputAttributes[input].mMute || IsChannelMutedByDCA(input);
}

// ---------------------------------------------------------------------------
// Cross-fades

void cMixer::ActionTick()
{
    // Runs a fade step on every fourth call while mXFadeActive is set: the counter starts at 4, so
    // three calls return and the fourth works. Storing a target does not set the flag by itself;
    // whoever starts a fade must.
    if (!mXFadeActive)
        return;
    if (--mXFadeTickCount != 0)
        return;
    mXFadeTickCount = 4;

    bool anyChanged = false;
    // The aux ranges in bus-map order. With 4 mono groups, 2 stereo groups and 6 mono sends,
    // monoStart is 4 + 2 * 2 = 8 and stereoStart is 14.
    const int monoStart = mMixerConfiguration.mNumberOfMonoGroups + 2 * mMixerConfiguration.mNumberOfStereoGroups;
    const int monoCount = mMixerConfiguration.mNumberOfMonoFXSends + mMixerConfiguration.mNumberOfMonoAuxes;
    const int stereoStart = monoStart + monoCount;
    const int stereoCount = mMixerConfiguration.mNumberOfStereoFXSends + mMixerConfiguration.mNumberOfStereoAuxes;

    for (UBYTE input = 0; input < mNumberOfInputs; ++input) {
        sInputAttributes& a = mInputAttributes[input];
        // Right sides are moved by copying the left side's fade. Stepping them as well would let
        // the two drift apart or run at double speed.
        if (a.IsRightOfPair())
            continue;
        sInputAttributes* pair = PairOf(mInputAttributes, input);
        const bool stereo = pair != nullptr;
        bool changed = false;

        if (a.mMainGain.mTarget != a.mMainGain.mCurrent) {
            a.mMainGain.RampGain();
            if (pair)
                pair->mMainGain = a.mMainGain;
            changed = true;
        }
        if (a.mImageControl1.mTarget != a.mImageControl1.mCurrent) {
            a.mImageControl1.RampPan();
            if (pair)
                pair->mImageControl1 = a.mImageControl1;
            // Pan gains must be rebuilt before SetThisInputsGains at the end of the loop reads
            // them.
            SetImageControlGains(mInputAttributes, input, stereo);
            InformObjectsOfNewImageControl1Setting(input, a.mImageControl1.Position());
            changed = true;
        }
        if (a.mImageControl2.mTarget != a.mImageControl2.mCurrent) {
            a.mImageControl2.RampPan();
            if (pair)
                pair->mImageControl2 = a.mImageControl2;
            SetImageControlGains(mInputAttributes, input, stereo);
            InformObjectsOfNewImageControl2Setting(input, a.mImageControl2.Position());
            changed = true;
        }
        for (int bus = monoStart; bus < stereoStart && bus < kBuses; ++bus) {
            sGainXFade& send = a.mAuxGain[bus];
            if (send.mTarget == send.mCurrent)
                continue;
            send.RampGain();
            if (pair)
                pair->mAuxGain[bus] = send;
            changed = true;
        }
        for (int k = 0; k < stereoCount; ++k) {
            // Stereo sends step two buses at a time: from 14, the second pair is at 16. The loop
            // stops if a right half would not fit in the map.
            const int bus = stereoStart + 2 * k;
            if (bus + 1 >= kBuses)
                break;
            sGainXFade& send = a.mAuxGain[bus];
            // Only the left bus's fade is stepped; the other cells, up to three, are overwritten
            // with the result.
            if (send.mTarget != send.mCurrent) {
                send.RampGain();
                a.mAuxGain[bus + 1] = send;
                if (pair) {
                    pair->mAuxGain[bus] = send;
                    pair->mAuxGain[bus + 1] = send;
                }
                changed = true;
            }
            sPanXFade& pan = a.mAuxPan[bus];
            if (pan.mTarget != pan.mCurrent) {
                pan.RampPan();
                if (pair)
                    pair->mAuxPan[bus] = pan;
                // Rebuilds the pan gains without a recompute, because the next line does that with
                // the stereo flags already known here.
                SetAuxPanGains(mInputAttributes, input, UBYTE(bus), stereo, false);
                CalculateAndSetGains(input, UBYTE(bus), stereo, true);
                InformObjectsOfNewAuxPanSetting(input, UBYTE(bus), pan.Position());
                changed = true;
            }
        }
        if (changed) {
            // One recompute per input covers all its faded settings, and the cache drops the
            // crosspoints that did not move.
            SetThisInputsGains(input);
            anyChanged = true;
        }
    }
    // The step that reaches the last target still counts as a change, so the flag clears one pass
    // later, when nothing is left to move.
    mXFadeActive = BoolToUBYTE(anyChanged);
}

// ---------------------------------------------------------------------------
// Notifications

void cMixer::InformObjectsOfNewGroupOnSetting(UBYTE input, UBYTE bus, bool on)
{
    // Each input owns a block of 64 parameter numbers, one per bus: input 3, bus 5 is base + 5 +
    // 192 = base + 197. The bus number must stay below 64 or it would run into the next input's
    // block.
    InformParameterUBYTE(UWORD(GetGroupOnParameterBase() + bus + 64 * input), BoolToUBYTE(on));
}

void cMixer::InformObjectsOfNewAuxOnSetting(UBYTE input, UBYTE bus, bool on)
{
    InformParameterUBYTE(UWORD(GetAuxOnParameterBase() + bus + 64 * input), BoolToUBYTE(on));
}

void cMixer::InformObjectsOfNewAuxPreSetting(UBYTE input, UBYTE bus, bool pre)
{
    InformParameterUBYTE(UWORD(GetAuxPreParameterBase() + bus + 64 * input), BoolToUBYTE(pre));
}

void cMixer::InformObjectsOfNewAuxGainSetting(UBYTE input, UBYTE bus, GAIN gain)
{
    InformParameterUWORD(UWORD(GetAuxGainParameterBase() + bus + 64 * input), GainToUWORD(gain));
}

void cMixer::InformObjectsOfNewAuxPanSetting(UBYTE input, UBYTE bus, UBYTE position)
{
    // The position is a byte but travels as a word parameter, like the image controls and
    // divergence below.
    InformParameterUWORD(UWORD(GetAuxPanParameterBase() + bus + 64 * input), position);
}

void cMixer::InformObjectsOfNewMainOnSetting(UBYTE input, bool on)
{
    // Channel-wide settings have one parameter per input, so the input number alone is the offset.
    InformParameterUBYTE(UWORD(GetMainOnParameterBase() + input), BoolToUBYTE(on));
}

void cMixer::InformObjectsOfNewMainMonoOnSetting(UBYTE input, bool on)
{
    InformParameterUBYTE(UWORD(GetMainMonoOnParameterBase() + input), BoolToUBYTE(on));
}

void cMixer::InformObjectsOfNewMuteSetting(UBYTE input, bool mute)
{
    InformParameterUBYTE(UWORD(GetMuteParameterBase() + input), BoolToUBYTE(mute));
}

void cMixer::InformObjectsOfNewMainGainSetting(UBYTE input, GAIN gain)
{
    InformParameterUWORD(UWORD(GetMainGainParameterBase() + input), GainToUWORD(gain));
}

void cMixer::InformObjectsOfNewLCRModeSetting(UBYTE input, eLCRMode mode)
{
    InformParameterUBYTE(UWORD(GetLCRModeParameterBase() + input), UBYTE(mode));
}

void cMixer::InformObjectsOfNewLFESendSetting(UBYTE input, GAIN gain)
{
    InformParameterUWORD(UWORD(GetLFESendParameterBase() + input), GainToUWORD(gain));
}

void cMixer::InformObjectsOfNewNonLFELevelSetting(UBYTE input, GAIN gain)
{
    InformParameterUWORD(UWORD(GetNonLFELevelParameterBase() + input), GainToUWORD(gain));
}

void cMixer::InformObjectsOfNewWedgeSetting(UBYTE input, bool on)
{
    InformParameterUBYTE(UWORD(GetWedgeParameterBase() + input), BoolToUBYTE(on));
}

void cMixer::InformObjectsOfNewIEMSetting(UBYTE input, bool on)
{
    InformParameterUBYTE(UWORD(GetIEMParameterBase() + input), BoolToUBYTE(on));
}

void cMixer::InformObjectsOfNewImageControl1Setting(UBYTE input, UBYTE position)
{
    // What is announced is the position passed in; during a fade ActionTick passes Position(), not
    // the finer mCurrent that it ramps.
    InformParameterUWORD(UWORD(GetImageControl1ParameterBase() + input), position);
}

void cMixer::InformObjectsOfNewImageControl2Setting(UBYTE input, UBYTE position)
{
    InformParameterUWORD(UWORD(GetImageControl2ParameterBase() + input), position);
}

void cMixer::InformObjectsOfNewDivergenceSetting(UBYTE input, UBYTE position)
{
    InformParameterUWORD(UWORD(GetDivergenceParameterBase() + input), position);
}

void cMixer::InformObjectsOfNewInDCAGroupSetting(UBYTE input, UBYTE dca, bool assigned)
{
    // Blocks of 32 per input here, not 64, as the second index is a DCA: input 2, DCA 5 is base +
    // 5 + 64 = base + 69.
    InformParameterUBYTE(UWORD(GetDCAAssignParameterBase() + dca + 32 * input), BoolToUBYTE(assigned));
}
