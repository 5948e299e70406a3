/*
 * Works out the gain of each route from one mix bus to another and the output gain of each bus. A
 * setter stores its value in the bus record, then SetThisMixsGains runs CalculateGain over the
 * destinations the bus can feed, and SetRawGain passes on the results that changed. SetMixGain
 * handles the output gain separately. The right side of a stereo bus is the next record, and
 * setters are meant to be called with the left one. Bus types and first bus numbers come from
 * SetUpMixAttributes, which has to run before gains are calculated. ActionTick moves cross-faded
 * values towards their targets.
 */
#include "KRX/StageBox/Core/Mixers/MixMixer.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/Storage/NonVolatileStorageManager.h"
#include "KRX/StageBox/Core/Mixers/ChannelGangingBase.h"
#include "KRX/StageBox/Core/Mixers/DCALevelsAndMutes.h"
#include "KRX/StageBox/Core/Mixers/GainSums.h"
#include "KRX/StageBox/Core/Mixers/MixMixerDriver.h"
#include "KRX/StageBox/Core/Processing/ProcessingMaths.h"
#include "KTS-Standards/ValueEncodings.h"
#include "QZNet/Core/ParameterLinkingCommand.h"

#include <cstring>

namespace MixMixerGainLaw {
// Groups are the only sources CalculateGain lets into auxes, FX sends and the main mix, so
// ActionTick also steps aux sends for these types alone.
bool IsGroup(eMixType t) { return t == eMixMonoGroup || t == eMixStereoGroupLeft || t == eMixStereoGroupRight; }
} // namespace MixMixerGainLaw

cMixMixer::cMixMixer(cNonVolatileStorageManager& storage, cMixMixerDriver* driver,
                     const sMixerConfigurationSettings& mixerConfiguration, cDCALevelsAndMutes* dca,
                     cChannelGangingBase* ganging, const cStageBoxSceneSafesOrRecallFilter& recallFilter,
                     const cStageBoxSceneSafesOrRecallFilter& updateFilter)
    : cAudioObject("Mix Mixer", kNumberOfParameters, true), mDriver(driver), mMixerConfiguration(mixerConfiguration),
      mFirstMonoFXSend(0), mFirstMonoAux(0), mFirstStereoFXSend(0), mFirstStereoAux(0), mFirstPAFLBus(0),
      mFirstMonoMatrix(0), mFirstMainBus(0), mDCALevelsAndMutes(dca), mMIDIManager(nullptr),
      mChannelGanging(ganging), mXFadeActive(0), mXFadeTickCount(4), mRecallFilter(recallFilter),
      mUpdateFilter(updateFilter)
{
    if (mDCALevelsAndMutes)
        mDCALevelsAndMutes->SetMixMixer(this);
    if (mChannelGanging)
        mChannelGanging->SetMixMixer(this);
    std::memset(mOutputAFLMode, 1, sizeof(mOutputAFLMode));
    std::memset(mInputAFLMode, 0, sizeof(mInputAFLMode));
    std::memset(mPAFLBussMuted, 0, sizeof(mPAFLBussMuted));
    std::memset(mDefaultMainPAFL, 0, sizeof(mDefaultMainPAFL));

    mHeadGuard = storage.Allocate<UWORD>();
    mMixAttributes = static_cast<sMixAttributes*>(storage.AllocateBBSRAM(sizeof(sMixAttributes) * kBuses));
    mTailGuard = storage.Allocate<UWORD>();
    // The guards are written only after all 64 records are filled, so a first start broken off
    // halfway fills them again next time.
    if (!storage.AreSentinelsCorrect(mHeadGuard, mTailGuard, StorageGuards::kMixMixer)) {
        for (int bus = 0; bus < kBuses; ++bus) {
            // A zeroed record: its cross-fade steps start at 0 too.
            new (&mMixAttributes[bus]) sMixAttributes();
            mMixAttributes[bus].Reset(mMixerConfiguration.mMainMixMode);
        }
        cNonVolatileStorageManager::WriteSentinels(mHeadGuard, mTailGuard, StorageGuards::kMixMixer);
    }
    // A recall's cross-fade that the image holds unfinished (the unit stopped
    // while it ran) ends where it stopped: the screens read that value when
    // they link, and a later recall of the target must find it to change.
    for (int bus = 0; bus < kBuses; ++bus)
        mMixAttributes[bus].SettleCrossFades();
    for (int m = 0; m < kMains; ++m)
        for (int p = 0; p < kPAFLBuses; ++p)
            mMainPAFLGainLeft[m][p] = mMainPAFLGainRight[m][p] = MINUS_INFINITY;
    // A bus assigned to a DCA stays off until that DCA's level replaces this value, because
    // CalculateTotalMainGain treats a DCA at MINUS_INFINITY as off.
    for (int d = 0; d < kDCAs; ++d)
        mDCAGain[d] = MINUS_INFINITY;
    std::memset(mDCAMute, 0, sizeof(mDCAMute));
    std::memset(mDCAPAFLState, 0, sizeof(mDCAPAFLState));
    std::memset(mStashedPAFLState, 0, sizeof(mStashedPAFLState));
    // Needed with a good image too: the first bus numbers are not stored and are still 0 here, and
    // the gain loops below depend on them.
    SetUpMixAttributes();
    if (mDriver)
        mDriver->SetMixSourcePoint(mMixerConfiguration);
    // SetRawGain skips a gain equal to the stored one, so the table needs a defined value before
    // the first pass. Routes that stay closed are then not sent to the driver at all.
    for (auto& row : mRawGain)
        for (GAIN& g : row)
            g = MINUS_INFINITY;
    CreateAssignments();
    for (UBYTE bus = 0; bus < kBuses; ++bus) {
        SetThisMixsGains(bus);
        SetMixGain(bus);
    }
}

cMixMixer::~cMixMixer()
{
    // Both objects were given this mixer in the constructor and would otherwise keep a pointer to
    // a destroyed object.
    if (mDCALevelsAndMutes)
        mDCALevelsAndMutes->SetMixMixer(nullptr);
    if (mChannelGanging)
        mChannelGanging->SetMixMixer(nullptr);
    Unregister();
}

UBYTE cMixMixer::GetNumberOfPAFLBuses() const
{
    // Limits the configured number to what the arrays per PAFL bus hold, so loops up to this count
    // can index them.
    return mMixerConfiguration.mNumberOfPAFLs > kPAFLBuses ? UBYTE(kPAFLBuses) : mMixerConfiguration.mNumberOfPAFLs;
}

// ---------------------------------------------------------------------------
// Numbering and configuration

void cMixMixer::SetUpMixAttributes()
{
    // Numbers the buses in a fixed order: groups, mono FX sends, mono auxes, stereo FX sends,
    // stereo auxes, mains, PAFL buses, matrices. With two mono groups and one stereo group, the
    // groups take buses 0 to 3 and mFirstMonoFXSend is 4. SetThisMixsGains and ActionTick rely on
    // the order: sends lie between mFirstMonoFXSend and mFirstMainBus, and matrices start at
    // mFirstMonoMatrix.
    const sMixerConfigurationSettings& c = mMixerConfiguration;
    int bus = 0;
    auto add = [&](eMixType type, int index, bool stereo, bool left, bool writeIndex) {
        // A configuration that asks for more than 64 buses loses the ones at the end of the order;
        // the count stops at 64 and no record beyond the array is written.
        if (bus >= kBuses)
            return;
        sMixAttributes& a = mMixAttributes[bus++];
        a.mMixType = type;
        // FX sends and PAFL buses pass false and keep the index already in their record.
        if (writeIndex)
            a.mIndexInType = UBYTE(index);
        a.mStereo = BoolToUBYTE(stereo);
        a.mLeftOfPair = BoolToUBYTE(left);
    };
    for (int i = 0; i < c.mNumberOfMonoGroups; ++i)
        add(eMixMonoGroup, i, false, false, true);
    for (int i = 0; i < c.mNumberOfStereoGroups; ++i) {
        const int left = bus;
        add(eMixStereoGroupLeft, i, true, true, true);
        add(eMixStereoGroupRight, i, true, false, true);
        // If the left side took bus 63, add dropped the right side and there is no second record
        // to copy to.
        if (left + 1 < kBuses) {
            // Both sides start from the left side's image.
            sMixAttributes& l = mMixAttributes[left];
            l.mImageControl1.mTarget = l.mImageControl1.mCurrent;
            mMixAttributes[left + 1].mImageControl1.mCurrent = l.mImageControl1.mCurrent;
            mMixAttributes[left + 1].mImageControl1.mTarget = l.mImageControl1.mCurrent;
            SetImageControlGains(mMixAttributes, UBYTE(left), true);
        }
    }
    mFirstMonoFXSend = UBYTE(bus);
    for (int i = 0; i < c.mNumberOfMonoFXSends; ++i)
        add(eMixMonoFX, i, false, false, false);
    mFirstMonoAux = UBYTE(bus);
    for (int i = 0; i < c.mNumberOfMonoAuxes; ++i)
        add(eMixMonoAux, i, false, false, true);
    mFirstStereoFXSend = UBYTE(bus);
    for (int i = 0; i < c.mNumberOfStereoFXSends; ++i) {
        add(eMixStereoFXLeft, i, true, true, false);
        add(eMixStereoFXRight, i, true, false, false);
    }
    mFirstStereoAux = UBYTE(bus);
    for (int i = 0; i < c.mNumberOfStereoAuxes; ++i) {
        add(eMixStereoAuxLeft, i, true, true, true);
        add(eMixStereoAuxRight, i, true, false, true);
    }
    mFirstMainBus = UBYTE(bus);
    const bool st = c.mMainLRStereo;
    switch (c.mMainMixMode) {
    case eMainMixNone:
        break;
    case eMainMixLR:
    case eMainMixLRMsum:
    case eMainMixLRM:
    case eMainMixLCR: {
        add(eMixMainLeft, 0, st, true, true);
        add(eMixMainRight, 1, st, false, true);
        // Indexed by the mode minus eMainMixLRMsum, so the LRMsum, LRM and LCR modes must stay
        // consecutive and in this order. These modes also take a fourth, unused bus: the PAFL
        // buses start at mFirstMainBus + 4, against + 2 for plain LR.
        static const eMixType kThird[] = {eMixMainMonoSum, eMixMainMonoLevel, eMixMainCentre};
        if (c.mMainMixMode != eMainMixLR) {
            add(kThird[c.mMainMixMode - eMainMixLRMsum], 2, false, false, true);
            add(eMixUnused, 3, false, false, true);
        }
        break;
    }
    case eMainMix51Surround:
        add(eMixMainLeft, 0, st, true, true);
        add(eMixMainRight, 1, st, false, true);
        add(eMixMainCentre, 2, false, false, true);
        // Not stereo, yet marked as left, so SetMixGain takes the left balance gain for the LFE
        // bus.
        add(eMixMainLFE, 3, false, true, true);
        add(eMixMainSurroundLeft, 4, st, true, true);
        add(eMixMainSurroundRight, 5, st, false, true);
        break;
    default:
        QZ_ERROR("Unknown Main Mix Mode");
        break;
    }
    mFirstPAFLBus = UBYTE(bus);
    for (int i = 0; i < GetNumberOfPAFLBuses(); ++i) {
        add(eMixPAFLLeft, i, true, true, false);
        add(eMixPAFLRight, i, true, false, false);
    }
    mFirstMonoMatrix = UBYTE(bus);
    for (int i = 0; i < c.mNumberOfMonoMatrices; ++i)
        add(eMixMonoMatrix, i, false, false, true);
    for (int i = 0; i < c.mNumberOfStereoMatrices; ++i) {
        add(eMixStereoMatrixLeft, i, true, true, true);
        add(eMixStereoMatrixRight, i, true, false, true);
    }
    // Only the type is changed. CalculateGain returns MINUS_INFINITY for an unused destination, so
    // the other values of these records have no effect on a route to them.
    while (bus < kBuses)
        mMixAttributes[bus++].mMixType = eMixUnused;
}

void cMixMixer::SetUpPanBalanceLevels()
{
    // Corrects what Reset left, so it must follow both Reset and SetUpMixAttributes, which sets
    // mStereo. Reset gives every bus the centre gains of a mono pan; a stereo source is balanced
    // instead and starts at 0 on both sides, also in LCR mode, where Reset had left the centre
    // alone open.
    for (int bus = 0; bus < kBuses; ++bus) {
        sMixAttributes& a = mMixAttributes[bus];
        if (a.mStereo) {
            for (int d = 0; d < kBuses; ++d)
                a.mAuxPanGainLeft[d] = a.mAuxPanGainRight[d] = a.mMatrixPanGainLeft[d] = a.mMatrixPanGainRight[d] = 0;
            a.mLCRMode = eLCRModeLR;
            a.mMainGainLeft = a.mMainGainRight = 0;
            a.mMainGainCentre = MINUS_INFINITY;
        }
    }
    // Reset sets the PAFL gains to 0, which suits stereo sources; a mono group is panned across
    // the two PAFL sides and needs the centre gain.
    for (int bus = 0; bus < kBuses; ++bus)
        if (mMixAttributes[bus].mMixType == eMixMonoGroup)
            mMixAttributes[bus].mPAFLGainLeft = mMixAttributes[bus].mPAFLGainRight = sInputAttributes::kPanCentre;
}

void cMixMixer::CreateAssignments()
{
    for (int p = 0; p < kPAFLBuses; ++p)
        for (int m = 0; m < kMains; ++m) {
            // The numbers 0x1000 and 0x103C are M_LEFT_GAIN and M_RIGHT_GAIN of cMainPAFLGains,
            // and both objects count 10 * main + PAFL bus. Main 2 on PAFL bus 3 is offset 23 at
            // both ends. A change to that numbering has to be made here as well.
            CreateAssignmentsUtility("Main PAFL Gains", UWORD(0x1000 + 10 * m + p), "Mix Mixer",
                                     UWORD(M_MAIN_PAFL_LEFT + 10 * m + p), false, 0, 1);
            CreateAssignmentsUtility("Main PAFL Gains", UWORD(0x103C + 10 * m + p), "Mix Mixer",
                                     UWORD(M_MAIN_PAFL_RIGHT + 10 * m + p), false, 0, 1);
        }
}

void cMixMixer::NewMixerConfiguration(const sMixerConfigurationSettings& configuration)
{
    mMixerConfiguration = configuration;
    if (mDriver)
        mDriver->SetMixSourcePoint(mMixerConfiguration);
    // A bus number may stand for another kind of mix after this, so no setting or stashed PAFL
    // selection is carried over. The records are reset before SetUpMixAttributes copies the image
    // of stereo groups.
    for (int bus = 0; bus < kBuses; ++bus) {
        mMixAttributes[bus].Reset(mMixerConfiguration.mMainMixMode);
        std::memset(mStashedPAFLState[bus], 0, sizeof(mStashedPAFLState[bus]));
    }
    SetUpMixAttributes();
    SetUpPanBalanceLevels();
    // Closes all 64 * 64 routes. SetThisMixsGains need not follow: after the reset the faders and
    // sends are at MINUS_INFINITY, and neither PAFL selections nor DCA assignments are left, so no
    // route could be open.
    for (UBYTE s = 0; s < kBuses; ++s)
        for (UBYTE d = 0; d < kBuses; ++d)
            SetRawGain(s, d, MINUS_INFINITY);
    InformObjectsOfNewSettings();
    for (UBYTE bus = 0; bus < kBuses; ++bus)
        SetMixGain(bus);
}

void cMixMixer::GetMixBussNumberFromMixOutputNumberAndStereo(UBYTE mix, UBYTE& bus, bool& stereo) const
{
    // The bus number is the output number itself. Stereo is reported for the left side only, and
    // not for FX sends, PAFL buses or matrices; a number of 64 or more gives false.
    bus = mix;
    const eMixType t = mix < kBuses ? mMixAttributes[mix].mMixType : eMixUnused;
    stereo = t == eMixStereoGroupLeft || t == eMixStereoAuxLeft ||
             ((t == eMixMainLeft || t == eMixMainSurroundLeft) && mMixerConfiguration.mMainLRStereo);
}

bool cMixMixer::IsMainBus(UBYTE bus) const
{
    return bus >= mFirstMainBus && bus < mFirstMainBus + mMixerConfiguration.GetNumberOfMainMixChannels();
}

bool cMixMixer::IsStereoMatrixSource(UBYTE bus) const
{
    // Narrower than IsStereoLeft, which is also true for the left side of stereo FX sends, PAFL
    // buses and matrices. Main pairs count only while the configuration links left and right.
    const eMixType t = mMixAttributes[bus].mMixType;
    return t == eMixStereoGroupLeft || t == eMixStereoAuxLeft ||
           ((t == eMixMainLeft || t == eMixMainSurroundLeft) && mMixerConfiguration.mMainLRStereo);
}

// ---------------------------------------------------------------------------
// The gain law

GAIN cMixMixer::CalculateTotalMainGain(UBYTE bus) const
{
    // Adds the gains of all assigned DCAs to the fader: a fader at -1000 with DCAs at 200 and -300
    // gives -1100. One assigned DCA that is muted or at MINUS_INFINITY turns the whole bus off.
    // The bus's own mute is left to the callers, since some pre-fader routes ignore it. The sum is
    // an int, so 32 DCAs cannot overflow it before it is saturated.
    const sMixAttributes& a = mMixAttributes[bus];
    if (a.mMainGain.mCurrent == MINUS_INFINITY)
        return MINUS_INFINITY;
    int total = a.mMainGain.mCurrent;
    for (int d = 0; d < kDCAs; ++d) {
        if (!a.mDCAAssign[d])
            continue;
        if (mDCAGain[d] == MINUS_INFINITY || mDCAMute[d])
            return MINUS_INFINITY;
        total += mDCAGain[d];
    }
    return ProcessingMaths::SaturateGain(total);
}

bool cMixMixer::IsSelectedOnPAFL(const sMixAttributes& a, UBYTE paflBus) const
{
    // A bus counts as selected through its own switch or through any DCA it is assigned to.
    if (a.mPAFLState[paflBus])
        return true;
    for (int d = 0; d < kDCAs; ++d)
        if (a.mDCAAssign[d] && mDCAPAFLState[d][paflBus])
            return true;
    return false;
}

GAIN cMixMixer::PAFLGain(UBYTE source, const sMixAttributes& s, eMixType destination, int p, GAIN t) const
{
    using GainSums::Add;
    const bool left = destination == eMixPAFLLeft;
    if (p < 0 || p >= kPAFLBuses || mPAFLBussMuted[p])
        return MINUS_INFINITY;
    const GAIN balance = left ? s.mBalanceGainLeft : s.mBalanceGainRight;
    // While a PAFL bus carries the mains, selections are ignored and nothing but main buses feeds
    // it, each with the gains received from the main PAFL gains object.
    if (mDefaultMainPAFL[p]) {
        if (!IsMainBus(source) || s.mMute || t == MINUS_INFINITY)
            return MINUS_INFINITY;
        const int m = source - mFirstMainBus;
        const GAIN feed = left ? mMainPAFLGainLeft[m][p] : mMainPAFLGainRight[m][p];
        const GAIN u = Add(t, feed);
        if (u == MINUS_INFINITY)
            return MINUS_INFINITY;
        return Add(u, balance);
    }
    // A side of a stereo source reaches the PAFL side of the same name only; a mono source goes on
    // to both.
    if ((left && s.IsStereoRight()) || (!left && s.IsStereoLeft()))
        return MINUS_INFINITY;
    if (!IsSelectedOnPAFL(s, UBYTE(p)))
        return MINUS_INFINITY;
    const bool afl = IsInputSide(source) ? mInputAFLMode[p] : mOutputAFLMode[p];
    // Pre-fader listening is a fixed gain of 0, so neither fader, mute, pan nor balance changes
    // it. The checks below apply to after-fader listening.
    if (!afl)
        return 0;
    if (s.mMute)
        return MINUS_INFINITY;
    GAIN u;
    // Groups are heard at their place in the stereo image. The opposite side of a stereo group was
    // already turned away above, so other types go in at the plain fader gain.
    const eMixType t0 = s.mMixType;
    if (t0 == eMixMonoGroup || t0 == (left ? eMixStereoGroupLeft : eMixStereoGroupRight))
        u = Add(t, left ? s.mPAFLGainLeft : s.mPAFLGainRight);
    else
        u = t;
    if (u == MINUS_INFINITY)
        return MINUS_INFINITY;
    return Add(u, balance);
}

GAIN cMixMixer::CalculateGain(UBYTE a, UBYTE b, GAIN t) const
{
    using GainSums::Add;
    using GainSums::StereoToMono;
    // Matrices send nowhere: a matrix in the first place is the destination of b.
    const eMixType aType = mMixAttributes[a].mMixType;
    const bool matrix = aType == eMixMonoMatrix || aType == eMixStereoMatrixLeft || aType == eMixStereoMatrixRight;
    const UBYTE source = matrix ? b : a;
    const UBYTE dest = matrix ? a : b;
    const sMixAttributes& s = mMixAttributes[source];
    const eMixType sType = s.mMixType;
    const eMixType d = mMixAttributes[dest].mMixType;
    // The gain t is the source's total main gain with its DCAs, but without its mute, so each case
    // has to check mMute itself. For the right side of a pair the caller may pass the left side's
    // total.
    const bool off = t == MINUS_INFINITY;
    const bool stereo = s.mStereo != 0;
    const bool group = MixMixerGainLaw::IsGroup(sType);

    switch (d) {
    case eMixMonoAux:
    case eMixMonoFX: {
        if (!group || !s.mAuxOn[dest] || s.mMute)
            return MINUS_INFINITY;
        const GAIN level = s.mAuxGain[dest].mCurrent;
        // A pre-fader send drops t and uses the send level alone. The mute was checked before, so
        // for auxes and FX sends it closes pre-fader sends too; matrix sends below differ in this.
        const GAIN g = s.mAuxPre[dest] ? level : Add(level, t);
        // Both sides of a stereo group end up in this one bus, so each goes through StereoToMono
        // first.
        return stereo ? StereoToMono(g) : g;
    }
    case eMixStereoAuxLeft:
    case eMixStereoFXLeft:
    case eMixStereoAuxRight:
    case eMixStereoFXRight: {
        const bool leftSide = d == eMixStereoAuxLeft || d == eMixStereoFXLeft;
        if (!group || (leftSide ? s.IsStereoRight() : s.IsStereoLeft()) || !s.mAuxOn[dest] || s.mMute)
            return MINUS_INFINITY;
        const GAIN level = s.mAuxGain[dest].mCurrent;
        const GAIN w = s.mAuxPre[dest] ? level : Add(level, t);
        if (w == MINUS_INFINITY)
            return MINUS_INFINITY;
        return Add(w, leftSide ? s.mAuxPanGainLeft[dest] : s.mAuxPanGainRight[dest]);
    }
    case eMixMainLeft:
    case eMixMainRight:
    case eMixMainCentre:
    case eMixMainSurroundLeft:
    case eMixMainSurroundRight: {
        // The centre takes both sides of a stereo group, while left and right, front and surround,
        // take the matching side. A mono group reaches them all, and its pan gains decide how much
        // goes where.
        const bool ok = sType == eMixMonoGroup ||
                        (sType == eMixStereoGroupLeft && d != eMixMainRight && d != eMixMainSurroundRight) ||
                        (sType == eMixStereoGroupRight && d != eMixMainLeft && d != eMixMainSurroundLeft);
        if (!ok || !s.mMainOn || s.mMute || off)
            return MINUS_INFINITY;
        const GAIN pan = d == eMixMainLeft      ? s.mMainGainLeft
                         : d == eMixMainRight   ? s.mMainGainRight
                         : d == eMixMainCentre  ? s.mMainGainCentre
                         : d == eMixMainSurroundLeft ? s.mSurroundGainLeft
                                                     : s.mSurroundGainRight;
        return Add(t, pan);
    }
    case eMixMainMonoLevel:
    case eMixMainMonoSum: {
        // The level type has a switch of its own, and the sum type follows the main switch. No pan
        // gain is involved.
        if (!group || s.mMute || !(d == eMixMainMonoLevel ? s.mMainMonoOn : s.mMainOn))
            return MINUS_INFINITY;
        return sType == eMixMonoGroup ? t : StereoToMono(t);
    }
    case eMixMainLFE: {
        if (!group || !s.mMainOn || s.mMute)
            return MINUS_INFINITY;
        // The LFE send level takes the place of a pan gain here; mNonLFELevel does not affect this
        // route.
        const GAIN w = off ? MINUS_INFINITY : Add(t, s.mLFESend);
        return sType == eMixMonoGroup ? w : StereoToMono(w);
    }
    case eMixPAFLLeft:
    case eMixPAFLRight:
        // Two buses form one PAFL bus: if the first is 40, destinations 44 and 45 both give PAFL
        // number 2.
        return PAFLGain(source, s, d, (dest - mFirstPAFLBus) / 2, t);
    case eMixMonoMatrix: {
        if (!s.mMatrixOn[dest])
            return MINUS_INFINITY;
        const GAIN level = s.mMatrixGain[dest].mCurrent;
        // The mute is applied in the post-fader branch only, so a pre-fader matrix send keeps
        // sounding when its source is muted.
        const GAIN g = s.mMatrixPre[dest] ? level : (s.mMute ? MINUS_INFINITY : Add(level, t));
        return stereo ? StereoToMono(g) : g;
    }
    case eMixStereoMatrixLeft:
    case eMixStereoMatrixRight: {
        const bool leftSide = d == eMixStereoMatrixLeft;
        // The range test takes in the main types through their order in eMixType, so a new type
        // placed between eMixMainLeft and eMixMainSurroundRight would be accepted too. FX sends
        // are refused.
        const bool accepted =
            sType == eMixMonoGroup || sType == eMixMonoAux || (sType >= eMixMainLeft && sType <= eMixMainSurroundRight) ||
            (leftSide ? (sType == eMixStereoGroupLeft || sType == eMixStereoAuxLeft)
                      : (sType == eMixStereoGroupRight || sType == eMixStereoAuxRight));
        if (!accepted || !s.mMatrixOn[dest])
            return MINUS_INFINITY;
        const GAIN level = s.mMatrixGain[dest].mCurrent;
        const GAIN w = s.mMatrixPre[dest] ? level : (s.mMute ? MINUS_INFINITY : Add(level, t));
        if (w == MINUS_INFINITY)
            return MINUS_INFINITY;
        const GAIN g = Add(w, leftSide ? s.mMatrixPanGainLeft[dest] : s.mMatrixPanGainRight[dest]);
        // Linked mains feed only the matrix side of the same name. Without the link each main
        // channel is a mono source and is panned across both sides.
        const bool st = mMixerConfiguration.mMainLRStereo;
        if (st && leftSide && (sType == eMixMainRight || sType == eMixMainSurroundRight))
            return MINUS_INFINITY;
        if (st && !leftSide && (sType == eMixMainLeft || sType == eMixMainSurroundLeft))
            return MINUS_INFINITY;
        return g;
    }
    default:
        return MINUS_INFINITY;
    }
}

void cMixMixer::SetRawGain(UBYTE source, UBYTE destination, GAIN gain)
{
    if (source >= kBuses || destination >= kBuses) {
        QZ_ERROR("Out of range! MixNumber = %d, MixOutputNumber= %d, Gain = %X", source, destination,
                 unsigned(UWORD(gain)));
        return;
    }
    GAIN& stored = mRawGain[source][destination];
    // Recalculating a whole row therefore costs driver traffic only for routes that changed. It
    // also means mRawGain must match what the driver was last given; a gain sent past this method
    // would be missed here.
    if (stored == gain)
        return;
    stored = gain;
    if (mDriver)
        mDriver->SetMatrixGain(source, destination, gain, 0);
    // Source 3 into destination 10 is M_RAW_GAIN + 643. The number has the destination first, the
    // table the source first.
    const UWORD method = UWORD(M_RAW_GAIN + 64 * destination + source);
    if (HasSubscribers(method))
        InformParameterUWORD(method, GainToUWORD(gain));
}

void cMixMixer::SetThisMixsGains(UBYTE bus)
{
    if (bus >= kBuses)
        return;
    // The total of this bus serves both sides of a pair. Call this with the left bus: for the
    // right side of a stereo group or aux, no send or matrix route is recalculated.
    const GAIN e = CalculateTotalMainGain(bus);
    const sMixAttributes& a = mMixAttributes[bus];
    const eMixType type = a.mMixType;
    const bool pair = bus + 1 < kBuses;
    auto sendsOf = [&](UBYTE source) {
        const int mains = mMixerConfiguration.GetNumberOfActiveMainMixChannels();
        for (int k = 0; k < mains; ++k)
            SetRawGain(source, UBYTE(mFirstMainBus + k), CalculateGain(source, UBYTE(mFirstMainBus + k), e));
        // Covers the FX sends and auxes, which SetUpMixAttributes places directly before the
        // mains.
        for (int d = mFirstMonoFXSend; d < mFirstMainBus; ++d)
            SetRawGain(source, UBYTE(d), CalculateGain(source, UBYTE(d), e));
    };
    if (type == eMixMonoGroup)
        sendsOf(bus);
    if (type == eMixStereoGroupLeft) {
        sendsOf(bus);
        if (pair)
            sendsOf(UBYTE(bus + 1));
    }
    auto matrixOf = [&](UBYTE source) {
        // The matrix goes first into CalculateGain, which recognises it and swaps the two;
        // SetRawGain still takes the source first.
        for (int m = mFirstMonoMatrix; m < kBuses; ++m)
            SetRawGain(source, UBYTE(m), CalculateGain(UBYTE(m), source, e));
    };
    switch (type) {
    case eMixMonoGroup:
    case eMixMonoAux:
    case eMixMainCentre:
    case eMixMainMonoLevel:
    case eMixMainMonoSum:
    case eMixMainLFE:
        matrixOf(bus);
        break;
    case eMixMainLeft:
    case eMixMainRight:
    case eMixMainSurroundLeft:
    case eMixMainSurroundRight:
        matrixOf(bus);
        if (mMixerConfiguration.mMainLRStereo && pair)
            matrixOf(UBYTE(bus + 1));
        break;
    case eMixStereoGroupLeft:
    case eMixStereoAuxLeft:
        matrixOf(bus);
        if (pair)
            matrixOf(UBYTE(bus + 1));
        break;
    default:
        break;
    }
    const UBYTE pafls = GetNumberOfPAFLBuses();
    for (UBYTE p = 0; p < pafls; ++p) {
        // A pre-fader selection is skipped, as its gain of 0 does not depend on what has changed.
        // Switching a selection on or off is thus not covered here and needs RecomputePAFLRoutes
        // or SetPAFLRoutesOff.
        const bool afl = IsInputSide(bus) ? mInputAFLMode[p] : mOutputAFLMode[p];
        if ((afl && IsSelectedOnPAFL(a, p)) || (mDefaultMainPAFL[p] && IsMainBus(bus))) {
            RecomputePAFLRoutes(bus, p);
            if (a.IsStereoLeft() && pair)
                RecomputePAFLRoutes(UBYTE(bus + 1), p);
        }
    }
}

void cMixMixer::RecomputePAFLRoutes(UBYTE bus, UBYTE paflBus)
{
    const int left = mFirstPAFLBus + 2 * paflBus;
    if (left + 1 >= kBuses)
        return;
    // Worked out from this bus's own fader and DCAs, so the two sides of a pair need a call each.
    const GAIN t = CalculateTotalMainGain(bus);
    SetRawGain(bus, UBYTE(left), CalculateGain(bus, UBYTE(left), t));
    SetRawGain(bus, UBYTE(left + 1), CalculateGain(bus, UBYTE(left + 1), t));
}

void cMixMixer::SetPAFLRoutesOff(UBYTE bus, UBYTE paflBus)
{
    const int left = mFirstPAFLBus + 2 * paflBus;
    if (left + 1 >= kBuses)
        return;
    SetRawGain(bus, UBYTE(left), MINUS_INFINITY);
    SetRawGain(bus, UBYTE(left + 1), MINUS_INFINITY);
}

void cMixMixer::SetMixGain(UBYTE bus)
{
    if (bus >= kBuses)
        return;
    const sMixAttributes& a = mMixAttributes[bus];
    GAIN gain = MINUS_INFINITY;
    if (!a.mMute) {
        gain = CalculateTotalMainGain(bus);
        // A mono bus is not marked as left and so takes mBalanceGainRight. A bus that is off skips
        // the sum and stays at MINUS_INFINITY.
        if (gain != MINUS_INFINITY)
            gain = GainSums::Add(gain, a.mLeftOfPair ? a.mBalanceGainLeft : a.mBalanceGainRight);
    }
    if (mDriver)
        mDriver->SetMixGain(bus, gain, 0);
}

void cMixMixer::SetMixGain(UBYTE bus, GAIN gain)
{
    sMixAttributes& a = mMixAttributes[bus];
    // The target is compared as well: during a cross-fade the current gain may just be passing the
    // new value, and returning then would let the fade run on. Setting both and clearing the step
    // ends the fade.
    if (a.mMainGain.mCurrent == gain && a.mMainGain.mTarget == gain)
        return;
    a.mMainGain = {gain, gain, 0};
    SetMixGain(bus);
    if (a.IsStereoLeft() && bus + 1 < kBuses) {
        // ActionTick passes over right sides, so the right record must get the finished value
        // here.
        mMixAttributes[bus + 1].mMainGain = a.mMainGain;
        SetMixGain(UBYTE(bus + 1));
    }
    SetThisMixsGains(bus);
}

void cMixMixer::SetMixMute(UBYTE bus, bool mute)
{
    StoreBusValue(mMixAttributes, bus, &sMixAttributes::mMute, BoolToUBYTE(mute));
    // The mute acts in two places: on the output of the bus, which is set here per side, and on
    // its routes to other buses, which the last call recalculates for the pair.
    SetMixGain(bus);
    if (mMixAttributes[bus].IsStereoLeft())
        SetMixGain(UBYTE(bus + 1));
    SetThisMixsGains(bus);
}

void cMixMixer::SetMainOnSwitch(UBYTE bus, bool on)
{
    mMixAttributes[bus].mMainOn = BoolToUBYTE(on);
    // CalculateGain reads the switch from the record of the side it works on, so both sides need
    // the value. SetThisMixsGains on the left bus then updates both.
    if (mMixAttributes[bus].mMixType == eMixStereoGroupLeft && bus + 1 < kBuses)
        mMixAttributes[bus + 1].mMainOn = BoolToUBYTE(on);
    SetThisMixsGains(bus);
}

void cMixMixer::SetMainMonoOnSwitch(UBYTE bus, bool on)
{
    mMixAttributes[bus].mMainMonoOn = BoolToUBYTE(on);
    if (mMixAttributes[bus].mMixType == eMixStereoGroupLeft && bus + 1 < kBuses)
        mMixAttributes[bus + 1].mMainMonoOn = BoolToUBYTE(on);
    SetThisMixsGains(bus);
}

// ---------------------------------------------------------------------------
// Pans, images and levels

void cMixMixer::SetImageControlGains(sMixAttributes* records, UBYTE bus, bool stereoLeft)
{
    // Turns the stored positions into pan gains in the given records and nothing more. Routes
    // follow only when SetThisMixsGains runs for the bus afterwards.
    sMixAttributes& a = records[bus];
    stereoLeft = stereoLeft && bus + 1 < kBuses;
    sMixAttributes* right = stereoLeft ? &records[bus + 1] : nullptr;
    const UBYTE x = a.mImageControl1.Position();
    const UWORD v = a.mImageControl1.mCurrent;
    switch (mMixerConfiguration.mMainMixMode) {
    case eMainMixNone:
        return;
    case eMainMixLR:
    case eMainMixLRMsum:
    case eMainMixLRM:
        if (stereoLeft) {
            // A stereo source is balanced, not panned, and each side uses the position in its own
            // record, so both records should hold the same one.
            for (sMixAttributes* r : {&a, right}) {
                mPanLookup.GetBalanceGains(r->mMainGainLeft, r->mMainGainRight, r->mImageControl1.Position());
                r->mPAFLGainLeft = r->mMainGainLeft;
                r->mPAFLGainRight = r->mMainGainRight;
            }
        } else {
            mPanLookup.GetPanGains(a.mMainGainLeft, a.mMainGainRight, x);
            a.mPAFLGainLeft = a.mMainGainLeft;
            a.mPAFLGainRight = a.mMainGainRight;
        }
        return;
    case eMainMixLCR:
        if (stereoLeft) {
            for (sMixAttributes* r : {&a, right}) {
                const UBYTE own = r->mImageControl1.Position();
                mPanLookup.GetBalanceGains(r->mMainGainLeft, r->mMainGainRight, own);
                r->mMainGainCentre = MINUS_INFINITY;
                mPanLookup.GetBalanceGains(r->mPAFLGainLeft, r->mPAFLGainRight, own);
            }
        } else {
            // The travel is split at 0x2500 = 74 * 128, and each half is a full pan between two
            // channels. A value of 0x1280 gives position 37 between left and centre; 0x3780 gives
            // 111 - 74 = 37 between centre and right. The channel outside the pair is turned off.
            if (v <= 0x24FF) {
                mPanLookup.GetPanGains(a.mMainGainLeft, a.mMainGainCentre, UBYTE(v / 128));
                a.mMainGainRight = MINUS_INFINITY;
            } else {
                mPanLookup.GetPanGains(a.mMainGainCentre, a.mMainGainRight, UBYTE(v / 128 - 74));
                a.mMainGainLeft = MINUS_INFINITY;
            }
            // The PAFL bus has no centre channel, so listening uses one pan over the whole travel.
            mPanLookup.GetPanGains(a.mPAFLGainLeft, a.mPAFLGainRight, x);
        }
        return;
    case eMainMix51Surround:
        Calculate5P1Surround(records, bus);
        return;
    default:
        QZ_ERROR("Unknown Main Mix Mode");
        return;
    }
}

void cMixMixer::Calculate5P1Surround(sMixAttributes* records, UBYTE bus)
{
    using GainSums::Add;
    using GainSums::Add3;
    // Each main gain is the sum of a left-right part, a front-rear part and the non-LFE level. The
    // front channels are built first, as the same two variables are then reused for the surrounds.
    sMixAttributes& a = records[bus];
    const bool stereoLeft = a.IsStereoLeft() && bus + 1 < kBuses;
    auto image = [&](GAIN& l, GAIN& r, UBYTE position) {
        if (stereoLeft)
            mPanLookup.GetBalanceGains(l, r, position);
        else
            mPanLookup.GetPanGains(l, r, position);
    };
    const UBYTE x = a.mImageControl1.Position();
    const UWORD v = a.mImageControl1.mCurrent;
    const UBYTE y = a.mImageControl2.Position();
    const GAIN n = a.mNonLFELevel;
    GAIN fL = MINUS_INFINITY, fR = MINUS_INFINITY, fC = MINUS_INFINITY, dv = MINUS_INFINITY;
    const bool plus = a.mLCRMode == eLCRModeLCRPlus;
    // In this mode the front image runs through the centre, split at 74 * 128 as for an LCR mixer.
    if (a.mLCRMode == eLCRModeLCR) {
        if (v <= 0x24FF)
            mPanLookup.GetPanGains(fL, fC, UBYTE(v / 128));
        else
            mPanLookup.GetPanGains(fC, fR, UBYTE(v / 128 - 74));
    } else if (plus) {
        // Divergence shares the front signal: one part goes to the centre, the other, dv, is added
        // to both left and right. The default 0x4AFF gives position 74.
        mPanLookup.GetPanGains(fC, dv, UBYTE(a.mDivergence >> 8));
        image(fL, fR, x);
    } else {
        image(fL, fR, x);
    }
    GAIN front = MINUS_INFINITY, rear = MINUS_INFINITY;
    mPanLookup.GetPanGains(front, rear, y);
    a.mMainGainLeft = Add3(plus ? Add(fL, dv) : fL, front, n);
    a.mMainGainRight = Add3(plus ? Add(fR, dv) : fR, front, n);
    a.mMainGainCentre = Add3(fC, front, n);
    // Worked out afresh, because the front values may include a pan through the centre and the
    // surrounds have no centre channel. The PAFL gains below use this plain image too, without the
    // front-rear part.
    image(fL, fR, x);
    a.mSurroundGainLeft = Add3(fL, rear, n);
    a.mSurroundGainRight = Add3(fR, rear, n);
    a.mPAFLGainLeft = fL;
    a.mPAFLGainRight = fR;
    // Only the left record's controls are read, so the right side gets copies; CalculateGain looks
    // in the record of its own source.
    if (stereoLeft) {
        sMixAttributes& r = records[bus + 1];
        r.mMainGainLeft = a.mMainGainLeft;
        r.mMainGainRight = a.mMainGainRight;
        r.mMainGainCentre = a.mMainGainCentre;
        r.mSurroundGainLeft = a.mSurroundGainLeft;
        r.mSurroundGainRight = a.mSurroundGainRight;
        r.mPAFLGainLeft = a.mPAFLGainLeft;
        r.mPAFLGainRight = a.mPAFLGainRight;
    }
}

namespace MixMixerImage {
void Set(sPanXFade& control, sPanXFade* right, UWORD value, bool immediate)
{
    control.mTarget = value;
    if (right)
        right->mTarget = value;
    // In a cross-fade the right side gets the target alone: ActionTick steps the left side and
    // copies its current position across. An immediate value clears the steps, so that nothing is
    // left to run.
    if (immediate) {
        control.mCurrent = value;
        control.mStep = 0;
        if (right) {
            right->mCurrent = value;
            right->mStep = 0;
        }
    } else {
        control.CalculateFrameDelta();
    }
}
} // namespace MixMixerImage

void cMixMixer::SetImageControl1(sMixAttributes* records, UBYTE bus, UWORD value, bool immediate)
{
    const bool stereoLeft = records[bus].IsStereoLeft() && bus + 1 < kBuses;
    MixMixerImage::Set(records[bus].mImageControl1, stereoLeft ? &records[bus + 1].mImageControl1 : nullptr, value,
                       immediate);
    // Otherwise the gains stay as they are until ActionTick moves the position. That happens only
    // while mXFadeActive is set, which this method does not do.
    if (immediate)
        SetImageControlGains(records, bus, stereoLeft);
}

void cMixMixer::SetImageControl2(sMixAttributes* records, UBYTE bus, UWORD value, bool immediate)
{
    const bool stereoLeft = records[bus].IsStereoLeft() && bus + 1 < kBuses;
    MixMixerImage::Set(records[bus].mImageControl2, stereoLeft ? &records[bus + 1].mImageControl2 : nullptr, value,
                       immediate);
    // Only the 5.1 calculation reads this control; in other main modes the position is stored
    // without changing a gain.
    if (immediate)
        SetImageControlGains(records, bus, stereoLeft);
}

void cMixMixer::SetLCRMode(sMixAttributes* records, UBYTE bus, eLCRMode mode)
{
    StoreBusValue(records, bus, &sMixAttributes::mLCRMode, mode);
    // This renews pan gains but no routes, so SetThisMixsGains has to follow before the change is
    // heard.
    SetImageControlGains(records, bus, records[bus].IsStereoLeft());
}

void cMixMixer::SetMainDivergence(sMixAttributes* records, UBYTE bus, UWORD value)
{
    StoreBusValue(records, bus, &sMixAttributes::mDivergence, value);
    SetImageControlGains(records, bus, records[bus].IsStereoLeft());
}

void cMixMixer::SetMainLFESend(UBYTE bus, GAIN gain)
{
    StoreBusValue(mMixAttributes, bus, &sMixAttributes::mLFESend, gain);
    // CalculateGain reads the send level directly, so no pan gains have to be renewed first.
    SetThisMixsGains(bus);
}

void cMixMixer::SetMainNonLFELevel(UBYTE bus, GAIN gain)
{
    StoreBusValue(mMixAttributes, bus, &sMixAttributes::mNonLFELevel, gain);
    // This level is built into the stored main and surround gains, so they must be recalculated
    // before the routes that read them.
    Calculate5P1Surround(mMixAttributes, bus);
    SetThisMixsGains(bus);
}

bool cMixMixer::SetOutputBalance(sMixAttributes* records, UBYTE bus, UBYTE position)
{
    // The right side is bus + 1: the last bus has none, and writing there would
    // run past the last stored record.
    if (bus + 1 >= kBuses) {
        QZ_ERROR("Output balance of mix %d: no right side", bus);
        return false;
    }
    records[bus].mOutputBalance = position;
    // The left gain goes into the left record and the right gain into the next one, which is where
    // SetMixGain looks for each side. The outputs change only once SetMixGain is called for both.
    mPanLookup.GetBalanceGains(records[bus].mBalanceGainLeft, records[bus + 1].mBalanceGainRight, position);
    return true;
}

void cMixMixer::SetSendSwitch(UBYTE source, UBYTE destination, UBYTE (sMixAttributes::*field)[kBuses], bool matrix,
                              bool on)
{
    // A send between two stereo buses is held in four entries: from 2/3 to 10/11 these are
    // [2][10], [2][11], [3][10] and [3][11]. CalculateGain reads the entry of the exact source and
    // destination, so all four must agree. Pass the left bus on both ends, because a right one
    // writes its own entry only.
    const eMixType d = mMixAttributes[destination].mMixType;
    const bool stereoDestination =
        destination + 1 < kBuses && (matrix ? d == eMixStereoMatrixLeft : (d == eMixStereoAuxLeft || d == eMixStereoFXLeft));
    const bool stereoSource = (matrix ? IsStereoMatrixSource(source) : mMixAttributes[source].IsStereoLeft()) &&
                              source + 1 < kBuses;
    for (int s = source; s <= source + (stereoSource ? 1 : 0); ++s) {
        (mMixAttributes[s].*field)[destination] = BoolToUBYTE(on);
        if (stereoDestination)
            (mMixAttributes[s].*field)[destination + 1] = BoolToUBYTE(on);
    }
    SetThisMixsGains(source);
}

void cMixMixer::SetSendGain(UBYTE source, UBYTE destination, sGainXFade (sMixAttributes::*field)[kBuses],
                            bool matrix, GAIN gain)
{
    const eMixType d = mMixAttributes[destination].mMixType;
    const bool stereoDestination =
        destination + 1 < kBuses && (matrix ? d == eMixStereoMatrixLeft : (d == eMixStereoAuxLeft || d == eMixStereoFXLeft));
    const bool stereoSource = (matrix ? IsStereoMatrixSource(source) : mMixAttributes[source].IsStereoLeft()) &&
                              source + 1 < kBuses;
    for (int s = source; s <= source + (stereoSource ? 1 : 0); ++s) {
        sGainXFade* sends = mMixAttributes[s].*field;
        // Setting current and target together ends a running cross-fade; a step left over does no
        // harm, as ActionTick moves a level only while the two differ.
        sends[destination].mCurrent = sends[destination].mTarget = gain;
        if (stereoDestination)
            sends[destination + 1].mCurrent = sends[destination + 1].mTarget = gain;
    }
    SetThisMixsGains(source);
}

void cMixMixer::SetAuxOnSwitch(UBYTE source, UBYTE destination, bool on)
{
    SetSendSwitch(source, destination, &sMixAttributes::mAuxOn, false, on);
}

void cMixMixer::SetAuxPreSwitch(UBYTE source, UBYTE destination, bool pre)
{
    SetSendSwitch(source, destination, &sMixAttributes::mAuxPre, false, pre);
}

void cMixMixer::SetAuxGain(UBYTE source, UBYTE destination, GAIN gain)
{
    SetSendGain(source, destination, &sMixAttributes::mAuxGain, false, gain);
}

void cMixMixer::SetMatrixOnSwitch(UBYTE source, UBYTE destination, bool on)
{
    SetSendSwitch(source, destination, &sMixAttributes::mMatrixOn, true, on);
}

void cMixMixer::SetMatrixPreSwitch(UBYTE source, UBYTE destination, bool pre)
{
    SetSendSwitch(source, destination, &sMixAttributes::mMatrixPre, true, pre);
}

void cMixMixer::SetMatrixGain(UBYTE source, UBYTE destination, GAIN gain)
{
    SetSendGain(source, destination, &sMixAttributes::mMatrixGain, true, gain);
}

void cMixMixer::SetSendPanGains(sMixAttributes* records, UBYTE source, UBYTE destination, bool matrix, bool stereo)
{
    sMixAttributes& s = records[source];
    // The right gain is stored under the right destination bus, where CalculateGain looks it up.
    // For a destination pair 10/11 the results are left[10] and right[11], both from the one
    // position kept at index 10.
    const UBYTE rightBus = destination + 1 < kBuses ? UBYTE(destination + 1) : destination;
    GAIN* left = matrix ? s.mMatrixPanGainLeft : s.mAuxPanGainLeft;
    GAIN* right = matrix ? s.mMatrixPanGainRight : s.mAuxPanGainRight;
    const UBYTE position = (matrix ? s.mMatrixPan : s.mAuxPan)[destination].Position();
    stereo = stereo && source + 1 < kBuses;
    if (stereo)
        mPanLookup.GetBalanceGains(left[destination], right[rightBus], position);
    else
        mPanLookup.GetPanGains(left[destination], right[rightBus], position);
    if (stereo) {
        // Both source records get both gains, although CalculateGain uses only the matching side
        // of a stereo source.
        sMixAttributes& r = records[source + 1];
        (matrix ? r.mMatrixPanGainLeft : r.mAuxPanGainLeft)[destination] = left[destination];
        (matrix ? r.mMatrixPanGainRight : r.mAuxPanGainRight)[rightBus] = right[rightBus];
    }
}

void cMixMixer::SetAuxPan(sMixAttributes* records, UBYTE source, UBYTE destination, UWORD value, bool immediate)
{
    // The position is kept in the left source record alone; the right record receives just the
    // gains. Matrix pans, by contrast, are stored on both sides.
    sPanXFade& pan = records[source].mAuxPan[destination];
    pan.mTarget = value;
    if (!immediate) {
        pan.CalculateFrameDelta();
        return;
    }
    pan.mCurrent = value;
    pan.mStep = 0;
    SetSendPanGains(records, source, destination, false, records[source].IsStereoLeft());
    SetThisMixsGains(source);
}

void cMixMixer::SetMatrixPan(sMixAttributes* records, UBYTE source, UBYTE destination, UWORD value, bool immediate)
{
    const bool stereo = IsStereoMatrixSource(source) && source + 1 < kBuses;
    for (int s = source; s <= source + (stereo ? 1 : 0); ++s) {
        sPanXFade& pan = records[s].mMatrixPan[destination];
        pan.mTarget = value;
        if (immediate) {
            pan.mCurrent = value;
            pan.mStep = 0;
        } else if (s == source) {
            // The right source needs no step, because ActionTick passes over right sides.
            pan.CalculateFrameDelta();
        }
    }
    if (!immediate)
        return;
    SetSendPanGains(records, source, destination, true, stereo);
    SetThisMixsGains(source);
}

// ---------------------------------------------------------------------------
// Cross-fades

void cMixMixer::ActionTick()
{
    if (!mXFadeActive)
        return;
    // Moves the fades on every fourth call only, so the steps from CalculateFrameDelta are taken
    // at a quarter of the tick rate.
    if (--mXFadeTickCount != 0)
        return;
    mXFadeTickCount = 4;
    bool anyMoved = false;
    for (UBYTE bus = 0; bus < kBuses; ++bus) {
        sMixAttributes& a = mMixAttributes[bus];
        // The left side moves for the pair and its current values are copied across, so the two
        // sides cannot drift apart.
        if (a.IsStereoRight())
            continue;
        const bool stereo = a.mStereo && bus + 1 < kBuses;
        sMixAttributes* right = stereo ? &mMixAttributes[bus + 1] : nullptr;
        bool moved = false;
        if (a.mMainGain.mTarget != a.mMainGain.mCurrent) {
            a.mMainGain.RampGain();
            if (right)
                right->mMainGain.mCurrent = a.mMainGain.mCurrent;
            moved = true;
        }
        for (int k = 0; k < 2; ++k) {
            sPanXFade& control = k ? a.mImageControl2 : a.mImageControl1;
            if (control.mTarget == control.mCurrent)
                continue;
            control.RampPan();
            if (right)
                (k ? right->mImageControl2 : right->mImageControl1).mCurrent = control.mCurrent;
            // The gains are renewed before the position is reported. The routes wait until the end
            // of the pass, so that one recalculation covers the fader and both image controls.
            SetImageControlGains(mMixAttributes, bus, stereo);
            InformParameterUWORD(UWORD((k ? M_IMAGE_CONTROL_2 : M_IMAGE_CONTROL_1) + bus), control.Position());
            moved = true;
        }
        auto stepSends = [&](int from, int to, bool matrix) {
            for (int d = from; d < to; ++d) {
                sGainXFade& level = (matrix ? a.mMatrixGain : a.mAuxGain)[d];
                if (level.mTarget != level.mCurrent) {
                    level.RampGain();
                    if (right)
                        (matrix ? right->mMatrixGain : right->mAuxGain)[d].mCurrent = level.mCurrent;
                    moved = true;
                }
                const eMixType dt = mMixAttributes[d].mMixType;
                // The position of a stereo destination is kept at its left bus, so the entry of
                // the right one is not moved.
                const bool panned = matrix ? dt == eMixStereoMatrixLeft : (dt == eMixStereoAuxLeft || dt == eMixStereoFXLeft);
                sPanXFade& pan = (matrix ? a.mMatrixPan : a.mAuxPan)[d];
                if (panned && pan.mTarget != pan.mCurrent) {
                    pan.RampPan();
                    // The pan gains must be stored before SetThisMixsGains reads them.
                    SetSendPanGains(mMixAttributes, bus, UBYTE(d), matrix, matrix ? IsStereoMatrixSource(bus) : stereo);
                    SetThisMixsGains(bus);
                    InformParameterUWORD(UWORD((matrix ? M_MATRIX_PAN : M_AUX_PAN) + 64 * bus + d), pan.Position());
                    moved = true;
                }
            }
        };
        // Aux levels of other bus types are left alone, as CalculateGain opens no such route for
        // them. Matrix sends are stepped for every bus type.
        if (MixMixerGainLaw::IsGroup(a.mMixType))
            stepSends(mFirstMonoFXSend, mFirstMainBus, false);
        stepSends(mFirstMonoMatrix, kBuses, true);
        if (moved) {
            SetMixGain(bus);
            if (right)
                SetMixGain(UBYTE(bus + 1));
            SetThisMixsGains(bus);
            anyMoved = true;
        }
    }
    // The flag drops only after a pass in which nothing moved. If the last value arrives in pass
    // 10, pass 11 still looks at all buses and then stops the work.
    mXFadeActive = BoolToUBYTE(anyMoved);
}
