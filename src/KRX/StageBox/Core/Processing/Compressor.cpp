/*
 * Holds compressor settings in nonvolatile storage and keeps the driver and the linked objects in
 * step with them. Messages enter at EntrypointMessage, and a typical setter checks the length,
 * stores the value, calls the driver and informs the others. Forwarding the received message
 * leaves out its sender, while the InformParameter calls reach the sender too and so serve where
 * the value used may differ from the one sent. The driver may be null, and values are then still
 * stored and reported. GetStatus and SetStatus carry all settings as one block with a shared byte
 * layout.
 */
#include "KRX/StageBox/Core/Processing/Compressor.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/Hardware/BiquadFunctions.h"
#include "KRX/KRXCommon/Storage/NonVolatileStorageManager.h"
#include "KRX/StageBox/Core/Processing/CompressorDriver.h"
#include "KRX/StageBox/Core/Processing/ProcessingMaths.h"
#include "KTS-Standards/ValueEncodings.h"
#include "QZNet/Core/QZNetMethods.h"

#include <cstring>

namespace {
// This is 2 to the power 28: a coefficient of 1.0 is stored as 0x10000000, and a signed 32-bit
// word covers -8 up to just under 8.
constexpr double kFixedPointFactor = 268435456.0;
// The defaults below come in pairs: the frequency and Q from which the coefficients are
// calculated, and the codes stored and reported for them. Changing one of a pair alone would make
// the reported setting disagree with the filter.
constexpr double kDefaultBandFrequency[2] = {50.0, 20000.0};
constexpr UWORD kDefaultBandFrequencyCode[2] = {16791, 56622};
constexpr UWORD kDefaultBandQ = 2688;
constexpr UBYTE kDefaultBandType[2] = {1, 0};
constexpr double kDefaultBandQValue = 2.41;
} // namespace

// A band takes 29 bytes: five coefficients at 0 to 19, two-byte values at 20, 22 and 24, and
// single bytes at 26 to 28. Unpack has to read the same offsets. The status block and the
// side-chain messages embed this layout, so a change here changes them all.
void sCompressorSideChainBand::Pack(cQZNetMessage& message, int offset) const
{
    for (int i = 0; i < 5; ++i)
        message.SetDataBufferULONG(mCoefficients[i], offset + 4 * i);
    message.SetDataBufferSWORD(mGain, offset + 20);
    message.SetDataBufferUWORD(mFrequency, offset + 22);
    message.SetDataBufferUWORD(mQ, offset + 24);
    message.SetDataBufferUBYTE(mType, offset + 26);
    message.SetDataBufferUBYTE(mConstantQ, offset + 27);
    message.SetDataBufferUBYTE(mBypass, offset + 28);
}

void sCompressorSideChainBand::Unpack(const cQZNetMessage& message, int offset)
{
    for (int i = 0; i < 5; ++i)
        mCoefficients[i] = message.GetDataBufferULONG(offset + 4 * i);
    mGain = message.GetDataBufferSWORD(offset + 20);
    mFrequency = message.GetDataBufferUWORD(offset + 22);
    mQ = message.GetDataBufferUWORD(offset + 24);
    mType = message.GetDataBufferUBYTE(offset + 26);
    mConstantQ = message.GetDataBufferUBYTE(offset + 27);
    mBypass = message.GetDataBufferUBYTE(offset + 28);
}

cCompressor::cCompressor(const char* name, cCompressorDriver* driver, cNonVolatileStorageManager& storage,
                         bool loadDefaults)
    : cAudioObject(name, kNumberOfParameters, false), mDriver(driver), mRecallFilter(false),
      mLastAttackCoefficient(0), mLastReleaseCoefficient(0)
{
    // Only the order and size of these calls tie a field to its place in the storage image. If an
    // allocation is moved, resized or inserted, settings saved earlier come back in the wrong
    // fields.
    mHeadGuard = storage.Allocate<UWORD>();
    mEnable = storage.Allocate<UBYTE>();
    mThreshold = storage.Allocate<SWORD>();
    mRelease = storage.Allocate<UWORD>();
    mAttack = storage.Allocate<UWORD>();
    mRatio = storage.Allocate<UWORD>();
    mMakeupGain = storage.Allocate<SWORD>();
    mKnee = storage.Allocate<UBYTE>();
    mType = storage.Allocate<ULONG>();
    mWetGain = storage.Allocate<SWORD>();
    mDryGain = storage.Allocate<SWORD>();
    mParallel = storage.Allocate<UBYTE>();
    mAttackState = storage.Allocate<UBYTE>();
    mRecoveryState = storage.Allocate<UBYTE>();
    mBurnState = storage.Allocate<UBYTE>();
    mTransientState = storage.Allocate<UBYTE>();
    // The coefficients of both bands form one flat array, band 0 at indexes 0 to 4 and band 1 at 5
    // to 9.
    mSideChainCoefficients = static_cast<ULONG*>(storage.AllocateBBSRAM(sizeof(ULONG) * 5 * kBands));
    mSideChainGain = static_cast<SWORD*>(storage.AllocateBBSRAM(sizeof(SWORD) * kBands));
    mSideChainFrequency = static_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD) * kBands));
    mSideChainQ = static_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD) * kBands));
    mSideChainType = static_cast<UBYTE*>(storage.AllocateBBSRAM(kBands));
    mSideChainConstantQ = static_cast<UBYTE*>(storage.AllocateBBSRAM(kBands));
    mSideChainBandBypass = static_cast<UBYTE*>(storage.AllocateBBSRAM(kBands));
    mSideChainBypass = storage.Allocate<UBYTE>();
    mTailGuard = storage.Allocate<UWORD>();

    const sStorageGuardPair& guards = StorageGuards::kCompressor;
    // Both guards have to match before the stored values are used. Otherwise, or when the caller
    // asks for it, the defaults are loaded, sent to the driver and reported.
    if (loadDefaults || !storage.AreSentinelsCorrect(mHeadGuard, mTailGuard, guards)) {
        LoadDefaults();
        LoadSideChainDefaults();
        UpdateComp();
        UpdateFrontEnd();
        // Written after the defaults are in place, so a block that was not valid before is not
        // marked valid while only half filled.
        cNonVolatileStorageManager::WriteSentinels(mHeadGuard, mTailGuard, guards);
    } else {
        // Matching guards do not prove every single value, so indexes are repaired before
        // UpdateComp hands them to the driver.
        CheckStoredIndexes();
        UpdateComp();
    }
    // The duck depth is not among the stored values and UpdateComp does not send it, so it is set
    // here on both paths.
    if (mDriver)
        mDriver->ChangeDuckDepth(kOff);
}

cCompressor::~cCompressor()
{
    // The base destructor does this as well, but by then the object is no longer a cCompressor and
    // virtual calls no longer reach the overrides of this class.
    Unregister();
}

ULONG cCompressor::ConvertTimeToExpCoeff(UWORD timeCode)
{
    return ProcessingMaths::TimeCodeToExpCoeff(timeCode);
}

ULONG cCompressor::ConvertTimeToLinReleaseCoeff(UWORD timeCode)
{
    return ProcessingMaths::TimeCodeToLinReleaseCoeff(timeCode);
}

// The lower makeup limit depends on the type: 0 for the two manual types, kMakeupMinimumAuto for
// the other three. A change of type can therefore push a stored gain out of range, which
// ClampMakeupGain corrects.
GAIN cCompressor::MakeupMinimum(ULONG type)
{
    return type == eOpto || type == e16T || type == e16VU ? kMakeupMinimumAuto : 0;
}

// Writes storage only; callers follow with UpdateComp and UpdateFrontEnd. With wet 0 and dry kOff,
// switching parallel on at first sends the driver the same pair as the plain enabled state, so the
// levels do not jump.
void cCompressor::LoadDefaults()
{
    *mEnable = 0;
    *mThreshold = 0;
    *mRelease = kDefaultRelease;
    *mAttack = kDefaultAttack;
    *mRatio = kDefaultRatio;
    *mMakeupGain = 0;
    *mKnee = 0;
    *mType = eManualRMS;
    *mWetGain = 0;
    *mDryGain = kOff;
    *mParallel = 0;
    *mAttackState = 0;
    *mRecoveryState = 0;
    *mBurnState = 0;
    *mTransientState = 0;
}

// Calculates the coefficients afresh from the default frequency and Q, and stores the matching
// codes beside them. Like LoadDefaults it does not touch the driver.
void cCompressor::LoadSideChainDefaults()
{
    for (int band = 0; band < kBands; ++band) {
        double c[5];
        cBiquadFunctions::Bell(0.0, kDefaultBandFrequency[band], kDefaultBandQValue, ProcessingMaths::kFilterScale,
                               ProcessingMaths::kSamplePeriod, c[0],
                               c[1], c[2], c[3], c[4]);
        // The cast goes through the signed type so that negative coefficients keep their two's
        // complement bits: -0.5 becomes 0xF8000000. Converting a negative double straight to an
        // unsigned type is undefined.
        for (int i = 0; i < 5; ++i)
            mSideChainCoefficients[band * 5 + i] = ULONG(SLONG(c[i] * kFixedPointFactor));
        mSideChainGain[band] = 0;
        mSideChainFrequency[band] = kDefaultBandFrequencyCode[band];
        mSideChainQ[band] = kDefaultBandQ;
        mSideChainType[band] = kDefaultBandType[band];
        mSideChainConstantQ[band] = 0;
        mSideChainBandBypass[band] = 0;
    }
    *mSideChainBypass = 1;
}

// Replaces stored indexes that select a table entry or a switch case. The burn and transient
// states are only tested for nonzero, so they need no range.
void cCompressor::CheckStoredIndexes()
{
    if (*mRatio > cCompressorDriver::kMaxRatioIndex) {
        QZ_ERROR("Stored compressor ratio out of range = %d", *mRatio);
        *mRatio = kDefaultRatio;
    }
    // Relies on e16VU being the highest type value; a type added after it would be reset here and
    // refused by the setters.
    if (*mType > e16VU) {
        QZ_ERROR("mCompressType out of range = %d", int(*mType));
        *mType = eManualRMS;
    }
    if (*mAttackState > 2) {
        QZ_ERROR("mAttackState out of range = %d", *mAttackState);
        *mAttackState = 0;
    }
    if (*mRecoveryState > 2) {
        QZ_ERROR("mRecoveryState out of range = %d", *mRecoveryState);
        *mRecoveryState = 0;
    }
    for (int band = 0; band < kBands; ++band) {
        if (mSideChainType[band] > 1) {
            QZ_ERROR("Unknown filter type: %d", mSideChainType[band]);
            mSideChainType[band] = kDefaultBandType[band];
        }
    }
}

// Copies the band out of storage, so SetStatus can compare against it while it rewrites the stored
// fields. The band is not checked and has to be 0 or 1.
sCompressorSideChainBand cCompressor::GetSideChainBand(int band) const
{
    sCompressorSideChainBand value;
    for (int i = 0; i < 5; ++i)
        value.mCoefficients[i] = mSideChainCoefficients[band * 5 + i];
    value.mGain = mSideChainGain[band];
    value.mFrequency = mSideChainFrequency[band];
    value.mQ = mSideChainQ[band];
    value.mType = mSideChainType[band];
    value.mConstantQ = mSideChainConstantQ[band];
    value.mBypass = mSideChainBandBypass[band];
    return value;
}

// Changes storage only. The caller has to follow with WriteSideChainBand, or the driver keeps the
// old coefficients.
void cCompressor::StoreSideChainBand(int band, const sCompressorSideChainBand& value)
{
    for (int i = 0; i < 5; ++i)
        mSideChainCoefficients[band * 5 + i] = value.mCoefficients[i];
    mSideChainGain[band] = value.mGain;
    mSideChainFrequency[band] = value.mFrequency;
    mSideChainQ[band] = value.mQ;
    mSideChainType[band] = value.mType;
    mSideChainConstantQ[band] = value.mConstantQ;
    mSideChainBandBypass[band] = value.mBypass;
}

// Only the five coefficients go to the driver. Gain, frequency, Q, type and the flags are stored
// and reported, and the sender is expected to supply coefficients that fit them, as nothing here
// derives one from the other.
void cCompressor::WriteSideChainBand(int band)
{
    if (!mDriver)
        return;
    const ULONG* c = &mSideChainCoefficients[band * 5];
    mDriver->UpdateSideChainCoefficients(UBYTE(band), 5, c[0], c[1], c[2], c[3], c[4]);
}

// With offset 0 the bands start at 0 and 29 and the bypass byte is at 58. With offset 23, as in
// the status block, they are at 23, 52 and 81.
void cCompressor::PackAllSideChain(cQZNetMessage& message, int offset) const
{
    GetSideChainBand(0).Pack(message, offset);
    GetSideChainBand(1).Pack(message, offset + sCompressorSideChainBand::kLength);
    message.SetDataBufferUBYTE(*mSideChainBypass, offset + 2 * sCompressorSideChainBand::kLength);
}

bool cCompressor::TypeInRange() const
{
    if (*mType <= e16VU)
        return true;
    QZ_ERROR("mCompressType out of range = %d", int(*mType));
    return false;
}

// ChangeWetDry takes the dry gain first and the wet gain second. Disabled sends 0 and kOff, so
// only the dry signal passes; enabled without parallel sends kOff and 0; only parallel uses the
// stored gains. Those gains stay stored in the other two cases and apply again when parallel
// returns.
void cCompressor::SetWetDry()
{
    if (!mDriver)
        return;
    if (!*mEnable)
        mDriver->ChangeWetDry(0, kOff);
    else if (!*mParallel)
        mDriver->ChangeWetDry(kOff, 0);
    else
        mDriver->ChangeWetDry(*mDryGain, *mWetGain);
}

// Turns the opto attack state into an RMS setting and an attack time of 3, 5 or 10 ms. It uses
// mDriver without a test, so callers have to make sure there is one. The stored mAttack is not
// changed.
void cCompressor::SendAttackState()
{
    // This value remains only if the state is out of range; the RMS setting is then left as it
    // was.
    double seconds = 0.0001;
    switch (*mAttackState) {
    case 0:
        seconds = 0.003;
        mDriver->ChangeRMSPk(0, 0);
        break;
    case 1:
        seconds = 0.005;
        mDriver->ChangeRMSPk(0x140000, 0x140000);
        break;
    case 2:
        seconds = 0.01;
        mDriver->ChangeRMSPk(0x50000, 0x50000);
        break;
    default:
        QZ_ERROR("mAttackState out of range = %d", *mAttackState);
        break;
    }
    mLastAttackCoefficient = ConvertTimeToExpCoeff(TimeToUWORD(seconds));
    mDriver->ChangeExpAttack(mLastAttackCoefficient);
}

// Sends everything that depends on the recovery, burn and transient states together, which is why
// the setters of all three end here. As with SendAttackState, the caller has to make sure there is
// a driver.
void cCompressor::SendRecoveryState()
{
    struct sRecovery {
        double mSeconds;
        ULONG mTransientRelease;
        ULONG mReleaseBurn;
    };
    // Indexed by the recovery state. State 1 with burn on and transient off sends a transient
    // release of 0, a release burn of 4096 and an exponential release for 0.4 seconds.
    static const sRecovery kRecovery[3] = {{0.03, 0x20000, 0x10000}, {0.4, 0x20000, 4096}, {1.0, 0x11000, 2224}};
    double seconds = 0.1;
    if (*mRecoveryState <= 2) {
        const sRecovery& r = kRecovery[*mRecoveryState];
        seconds = r.mSeconds;
        // A state that is switched off sends 0, so a value from an earlier setting does not stay
        // active.
        mDriver->ChangeTransientRelease(*mTransientState ? r.mTransientRelease : 0);
        mDriver->ChangeReleaseBurn(*mBurnState ? r.mReleaseBurn : 0);
    } else {
        QZ_ERROR("mRecoveryState out of range = %d", *mRecoveryState);
    }
    // Opto releases exponentially, so the linear release is cleared.
    mDriver->ChangeLinRelease(0);
    mLastReleaseCoefficient = ConvertTimeToExpCoeff(TimeToUWORD(seconds));
    mDriver->ChangeExpRelease(mLastReleaseCoefficient);
}

// Manual peak, 16T and 16VU release linearly, manual RMS and opto exponentially. Only the matching
// coefficient is sent; unlike SetRelease, this does not clear the other one.
void cCompressor::SetReleaseTimeCoeffByType()
{
    switch (*mType) {
    case eManualPeak:
    case e16T:
    case e16VU:
        mLastReleaseCoefficient = ConvertTimeToLinReleaseCoeff(*mRelease);
        if (mDriver)
            mDriver->ChangeLinRelease(mLastReleaseCoefficient);
        break;
    case eManualRMS:
    case eOpto:
        mLastReleaseCoefficient = ConvertTimeToExpCoeff(*mRelease);
        if (mDriver)
            mDriver->ChangeExpRelease(mLastReleaseCoefficient);
        break;
    default:
        QZ_ERROR("mCompressType out of range = %d", int(*mType));
        break;
    }
}

// Sends the complete set of timing values for the current type. Each case sets one kind of release
// and writes 0 to the other, because the driver still holds what the previous type left there.
// Without a driver it returns before anything is calculated or stored.
void cCompressor::SetAutoAttackReleaseHoldAndDelay()
{
    if (!mDriver)
        return;
    switch (*mType) {
    case eManualPeak:
        mDriver->ChangeRMSPk(0, 0);
        mDriver->ChangePKHoldDecay(kPeakHoldDecay);
        mDriver->ChangeHold(kHold);
        mDriver->ChangeReleaseBurn(0);
        mDriver->ChangeExpRelease(0);
        mDriver->ChangeTransientRelease(0);
        mLastReleaseCoefficient = ConvertTimeToLinReleaseCoeff(*mRelease);
        mDriver->ChangeLinRelease(mLastReleaseCoefficient);
        mLastAttackCoefficient = ConvertTimeToExpCoeff(*mAttack);
        mDriver->ChangeExpAttack(mLastAttackCoefficient);
        break;
    case eManualRMS:
        mDriver->ChangeRMSPk(0xa0000, 0x90000);
        mDriver->ChangePKHoldDecay(kPeakHoldDecay);
        mDriver->ChangeHold(kHold);
        mDriver->ChangeReleaseBurn(0);
        mDriver->ChangeLinRelease(0);
        mDriver->ChangeTransientRelease(0);
        mLastReleaseCoefficient = ConvertTimeToExpCoeff(*mRelease);
        mDriver->ChangeExpRelease(mLastReleaseCoefficient);
        mLastAttackCoefficient = ConvertTimeToExpCoeff(*mAttack);
        mDriver->ChangeExpAttack(mLastAttackCoefficient);
        break;
    // Opto takes its times from the state values, so the stored attack and release survive and
    // apply again when a manual type returns. The RMS setting is sent by SendAttackState.
    case eOpto:
        mDriver->ChangePKHoldDecay(kPeakHoldDecay);
        mDriver->ChangeHold(kHold);
        mDriver->ChangeLinRelease(0);
        mDriver->ChangeReleaseBurn(0);
        mDriver->ChangeTransientRelease(0);
        SendAttackState();
        SendRecoveryState();
        break;
    case e16T:
    // These two types have fixed times, and the stored attack and release are overwritten with
    // them. Callers that report the times have to read them after this call, and a later change to
    // a manual type starts from the fixed values.
    case e16VU: {
        const bool vu = *mType == e16VU;
        if (vu)
            mDriver->ChangeRMSPk(0x48000, 0x38000);
        else
            mDriver->ChangeRMSPk(0x28000, 0x20000);
        mDriver->ChangePKHoldDecay(kPeakHoldDecay);
        mDriver->ChangeHold(kHold);
        mDriver->ChangeReleaseBurn(0);
        mDriver->ChangeExpRelease(0);
        mDriver->ChangeTransientRelease(0);
        *mAttack = vu ? k16VUAttack : k16TAttack;
        mLastAttackCoefficient = ConvertTimeToExpCoeff(*mAttack);
        mDriver->ChangeExpAttack(mLastAttackCoefficient);
        *mRelease = vu ? k16VURelease : k16TRelease;
        mLastReleaseCoefficient = ConvertTimeToLinReleaseCoeff(*mRelease);
        mDriver->ChangeLinRelease(mLastReleaseCoefficient);
        break;
    }
    default:
        QZ_ERROR("mCompressType out of range = %d", int(*mType));
        break;
    }
}

// Sends every stored setting to the driver without informing anyone, so callers that changed
// values also need UpdateFrontEnd.
void cCompressor::UpdateComp()
{
    SetWetDry();
    if (mDriver) {
        mDriver->ChangeMakeupGain(*mMakeupGain);
        // The ratio goes out together with the type, so a change of type has to send it again even
        // when the index stays the same.
        mDriver->ChangeRatio(*mRatio, *mType);
        // The knee is held off for 16VU here too, whatever storage contains.
        mDriver->ChangeKnee(*mKnee != 0 && *mType != e16VU);
        mDriver->ChangeThreshold(*mThreshold);
    }
    SetAutoAttackReleaseHoldAndDelay();
    WriteSideChainBand(0);
    WriteSideChainBand(1);
}

// Five bytes: the minimum and the maximum, high byte first, then a 0. UpdateNewObject builds the
// same layout for a newly linked object.
void cCompressor::InformMakeupRange()
{
    const UBYTE range[5] = {UBYTE(GainToUWORD(MakeupMinimum(*mType)) >> 8), UBYTE(GainToUWORD(MakeupMinimum(*mType))),
                            UBYTE(GainToUWORD(kMakeupMaximum) >> 8), UBYTE(GainToUWORD(kMakeupMaximum)), 0};
    InformParameterData(M_COMPRESSOR_MAKEUP_GAIN_RANGE, range, 5);
}

void cCompressor::InformAllSideChain()
{
    // This has to come before the packing below, because the call builds its own message in
    // mSystemMessage and would overwrite a packed block.
    InformParameterUBYTE(M_COMPRESSOR_SIDE_CHAIN_BYPASS, *mSideChainBypass);
    mSystemMessage.SetLength(kAllBandsLength);
    PackAllSideChain(mSystemMessage, 0);
    // The block is already in mSystemMessage, so it is addressed here by hand instead of through
    // InformParameterData. The invalid connection matches no sender, so nobody is left out.
    mSystemMessage.mConnectionId = INVALID_CONNECTION;
    mSystemMessage.mDestination = INVALID_HANDLE;
    mSystemMessage.mMethod = M_COMPRESSOR_SIDE_CHAIN_ALL_SET;
    InformOtherObjects(mSystemMessage);
}

void cCompressor::UpdateFrontEnd()
{
    InformParameterUBYTE(M_COMPRESSOR_TYPE, UBYTE(*mType));
    InformParameterUWORD(M_COMPRESSOR_THRESHOLD, GainToUWORD(*mThreshold));
    InformParameterUBYTE(M_COMPRESSOR_KNEE, BoolToUBYTE(*mKnee != 0));
    InformParameterUWORD(M_COMPRESSOR_RATIO, *mRatio);
    InformParameterUWORD(M_COMPRESSOR_ATTACK, *mAttack);
    InformParameterUWORD(M_COMPRESSOR_RELEASE, *mRelease);
    InformParameterUBYTE(M_COMPRESSOR_ATTACK_STATE, *mAttackState);
    InformParameterUBYTE(M_COMPRESSOR_RECOVERY_STATE, *mRecoveryState);
    InformParameterUBYTE(M_COMPRESSOR_BURN_STATE, *mBurnState);
    InformParameterUBYTE(M_COMPRESSOR_TRANSIENT_STATE, *mTransientState);
    // The range goes out before the gain, as in SetCompressType and SetStatus, so a view knows the
    // limits when the value arrives.
    InformMakeupRange();
    InformParameterUWORD(M_COMPRESSOR_MAKEUP_GAIN, GainToUWORD(*mMakeupGain));
    InformParameterUBYTE(M_COMPRESSOR_ENABLE, BoolToUBYTE(*mEnable != 0));
    InformParameterUWORD(M_COMPRESSOR_WET_GAIN, GainToUWORD(*mWetGain));
    InformParameterUWORD(M_COMPRESSOR_DRY_GAIN, GainToUWORD(*mDryGain));
    InformParameterUBYTE(M_COMPRESSOR_PARALLEL, BoolToUBYTE(*mParallel != 0));
    InformAllSideChain();
}

// Returns every stored setting to its default, then brings the driver and the linked objects into
// line. mRecallFilter is left alone.
void cCompressor::Reset()
{
    LoadDefaults();
    LoadSideChainDefaults();
    UpdateComp();
    UpdateFrontEnd();
}

// Returns true only if the stored gain had to be changed, which tells the caller that the received
// value is not the one in use. For a manual type a stored -300 becomes 0 and gives true; 0 stays
// and gives false. It reads *mType, so a new type has to be stored first.
bool cCompressor::ClampMakeupGain()
{
    const GAIN minimum = MakeupMinimum(*mType);
    GAIN gain = *mMakeupGain;
    if (gain < minimum)
        gain = minimum;
    if (gain > kMakeupMaximum)
        gain = kMakeupMaximum;
    if (gain == *mMakeupGain)
        return false;
    *mMakeupGain = gain;
    return true;
}

void cCompressor::EntrypointMessage(cQZNetMessage& message)
{
    switch (message.mMethod) {
    case M_COMPRESSOR_THRESHOLD: SetThreshold(message); break;
    case M_COMPRESSOR_KNEE: SetKnee(message); break;
    case M_COMPRESSOR_RATIO: SetRatio(message); break;
    case M_COMPRESSOR_ATTACK: SetAttack(message); break;
    case M_COMPRESSOR_RELEASE: SetRelease(message); break;
    // The range follows from the type and is not stored, so this message changes nothing here and
    // is only passed on.
    case M_COMPRESSOR_MAKEUP_GAIN_RANGE: InformOtherObjects(message); break;
    case M_COMPRESSOR_MAKEUP_GAIN: SetMakeupGain(message); break;
    case M_COMPRESSOR_ENABLE: SetEnable(message); break;
    case M_COMPRESSOR_TYPE: SetCompressType(message); break;
    case M_COMPRESSOR_ATTACK_STATE: SetAttackState(message); break;
    case M_COMPRESSOR_RECOVERY_STATE: SetRecoveryState(message); break;
    case M_COMPRESSOR_BURN_STATE: SetBurnState(message); break;
    case M_COMPRESSOR_TRANSIENT_STATE: SetTransientState(message); break;
    case M_COMPRESSOR_WET_GAIN: SetWetGain(message); break;
    case M_COMPRESSOR_DRY_GAIN: SetDryGain(message); break;
    case M_COMPRESSOR_PARALLEL: SetParallel(message); break;
    case M_COMPRESSOR_SIDE_CHAIN_BYPASS: SetSideChainBypassed(message); break;
    case M_COMPRESSOR_SIDE_CHAIN_ALL_SET: SetAllSideChainBands(message); break;
    case M_COMPRESSOR_SIDE_CHAIN_BAND_SET: SetSideChainBand(message); break;
    case M_ALL_GET_CURRENT_STORE: GetStatus(message); break;
    case M_ALL_SET_CURRENT_STORE: SetStatus(message); break;
    // Differs from the plain set only in that mRecallFilter can block it; the block is then
    // dropped without an answer.
    case M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED:
        if (!mRecallFilter)
            SetStatus(message);
        break;
    case M_ALL_COPY_DEFAULT_TO_CURRENT_STORE: Reset(); break;
    default:
        cNetObject::EntrypointMessage(message);
        break;
    }
}

void cCompressor::SetThreshold(cQZNetMessage& message)
{
    if (!message.RequireLength(2, mObjectName))
        return;
    *mThreshold = UWORDToGain(message.GetDataBufferUWORD(0));
    if (mDriver)
        mDriver->ChangeThreshold(*mThreshold);
    InformOtherObjects(message);
}

void cCompressor::SetKnee(cQZNetMessage& message)
{
    if (!message.RequireLength(1, mObjectName))
        return;
    // 16VU has no knee: a request to switch it on is stored and sent as off.
    const bool on = message.GetDataBufferUBYTE(0) != 0 && *mType != e16VU;
    *mKnee = BoolToUBYTE(on);
    if (mDriver)
        mDriver->ChangeKnee(on);
    InformOtherObjects(message);
}

void cCompressor::SetRatio(cQZNetMessage& message)
{
    if (!message.RequireLength(2, mObjectName))
        return;
    const UWORD index = message.GetDataBufferUWORD(0);
    if (index > cCompressorDriver::kMaxRatioIndex) {
        // Past the end of the tables: taken as the status path takes it, and
        // every linked object, the sender included, is told the value used.
        QZ_ERROR("Compressor ratio index out of range = %d", index);
        *mRatio = kDefaultRatio;
        if (mDriver)
            mDriver->ChangeRatio(*mRatio, *mType);
        InformParameterUWORD(M_COMPRESSOR_RATIO, *mRatio);
        return;
    }
    *mRatio = index;
    if (mDriver)
        mDriver->ChangeRatio(*mRatio, *mType);
    InformOtherObjects(message);
}

void cCompressor::SetAttack(cQZNetMessage& message)
{
    if (!message.RequireLength(2, mObjectName))
        return;
    if (!TypeInRange())
        return;
    // Opto derives its attack from the attack state, and 16T and 16VU use a fixed time. A message
    // for those types is dropped without being stored or passed on.
    if (*mType != eManualPeak && *mType != eManualRMS)
        return;
    *mAttack = message.GetDataBufferUWORD(0);
    mLastAttackCoefficient = ConvertTimeToExpCoeff(*mAttack);
    if (mDriver)
        mDriver->ChangeExpAttack(mLastAttackCoefficient);
    InformOtherObjects(message);
}

void cCompressor::SetRelease(cQZNetMessage& message)
{
    if (!message.RequireLength(2, mObjectName))
        return;
    if (!TypeInRange())
        return;
    if (*mType != eManualPeak && *mType != eManualRMS)
        return;
    *mRelease = message.GetDataBufferUWORD(0);
    // The release kind that is not in use is set to 0, so only one of the two acts: linear for
    // manual peak, exponential for manual RMS.
    if (*mType == eManualPeak) {
        mLastReleaseCoefficient = ConvertTimeToLinReleaseCoeff(*mRelease);
        if (mDriver) {
            mDriver->ChangeLinRelease(mLastReleaseCoefficient);
            mDriver->ChangeExpRelease(0);
        }
    } else {
        mLastReleaseCoefficient = ConvertTimeToExpCoeff(*mRelease);
        if (mDriver) {
            mDriver->ChangeExpRelease(mLastReleaseCoefficient);
            mDriver->ChangeLinRelease(0);
        }
    }
    InformOtherObjects(message);
}

void cCompressor::SetMakeupGain(cQZNetMessage& message)
{
    if (!message.RequireLength(2, mObjectName))
        return;
    *mMakeupGain = UWORDToGain(message.GetDataBufferUWORD(0));
    // An accepted value is passed on as received. A clamped one is sent as a new message, so the
    // sender also learns the value in use.
    if (!ClampMakeupGain())
        InformOtherObjects(message);
    else
        InformParameterUWORD(M_COMPRESSOR_MAKEUP_GAIN, GainToUWORD(*mMakeupGain));
    if (mDriver)
        mDriver->ChangeMakeupGain(*mMakeupGain);
}

void cCompressor::SetEnable(cQZNetMessage& message)
{
    if (!message.RequireLength(1, mObjectName))
        return;
    *mEnable = BoolToUBYTE(message.GetDataBufferUBYTE(0) != 0);
    SetWetDry();
    InformOtherObjects(message);
}

// Stores the gain even when parallel is off. SetWetDry then sends its fixed pair again, and the
// new gain is heard once enable and parallel are both on. SetDryGain works the same way.
void cCompressor::SetWetGain(cQZNetMessage& message)
{
    if (!message.RequireLength(2, mObjectName))
        return;
    *mWetGain = UWORDToGain(message.GetDataBufferUWORD(0));
    SetWetDry();
    InformOtherObjects(message);
}

void cCompressor::SetDryGain(cQZNetMessage& message)
{
    if (!message.RequireLength(2, mObjectName))
        return;
    *mDryGain = UWORDToGain(message.GetDataBufferUWORD(0));
    SetWetDry();
    InformOtherObjects(message);
}

void cCompressor::SetParallel(cQZNetMessage& message)
{
    if (!message.RequireLength(1, mObjectName))
        return;
    *mParallel = BoolToUBYTE(message.GetDataBufferUBYTE(0) != 0);
    SetWetDry();
    InformOtherObjects(message);
}

// A new type changes the makeup limits, the knee, the ratio and the timing, so each is brought
// into line before the type itself is passed on. In the message, a lone type byte or a second byte
// of 0 counts as an edit, a second byte of 1 does not.
void cCompressor::SetCompressType(cQZNetMessage& message)
{
    if (!message.RequireLength(1, mObjectName))
        return;
    const UBYTE type = message.GetDataBufferUBYTE(0);
    if (type > e16VU) {
        QZ_ERROR("mCompressType out of range = %d", type);
        return;
    }
    // A second byte 1 marks a type set by a status; only an edit reports its
    // side effects, the status reports them itself.
    const bool edit = !(message.GetLength() >= 2 && message.GetDataBufferUBYTE(1) == 1);
    *mType = type;
    if (edit)
        InformMakeupRange();
    // Going from an automatic type to a manual one raises the minimum to 0, so the stored gain may
    // have to move.
    if (ClampMakeupGain()) {
        if (mDriver)
            mDriver->ChangeMakeupGain(*mMakeupGain);
        if (edit)
            InformParameterUWORD(M_COMPRESSOR_MAKEUP_GAIN, GainToUWORD(*mMakeupGain));
    }
    if (*mType == e16VU && *mKnee) {
        *mKnee = 0;
        if (mDriver)
            mDriver->ChangeKnee(false);
        if (edit)
            InformParameterUBYTE(M_COMPRESSOR_KNEE, 0);
    }
    // The index is unchanged, but the driver needs it again with the new type.
    if (mDriver)
        mDriver->ChangeRatio(*mRatio, *mType);
    SetAutoAttackReleaseHoldAndDelay();
    // With a driver present, the call above has replaced both stored times for these types, and
    // nobody else knows the new values.
    if (*mType == e16T || *mType == e16VU) {
        InformParameterUWORD(M_COMPRESSOR_ATTACK, *mAttack);
        InformParameterUWORD(M_COMPRESSOR_RELEASE, *mRelease);
    }
    InformOtherObjects(message);
}

// Shared by the four opto settings. A null rangeCheckedName skips the range check, as burn and
// transient only count as zero or nonzero; for the attack and recovery states a value of 3 is
// logged and dropped. For any type but opto the message is dropped without being stored.
void cCompressor::SetOptoState(cQZNetMessage& message, UBYTE* state, const char* rangeCheckedName,
                               void (cCompressor::*send)())
{
    if (!message.RequireLength(1, mObjectName))
        return;
    if (!TypeInRange() || *mType != eOpto)
        return;
    const UBYTE value = message.GetDataBufferUBYTE(0);
    if (rangeCheckedName && value > 2) {
        QZ_ERROR("%s out of range = %d", rangeCheckedName, value);
        return;
    }
    *state = value;
    // The send methods use mDriver without a test, so this check guards them.
    if (mDriver)
        (this->*send)();
    InformOtherObjects(message);
}

void cCompressor::SetAttackState(cQZNetMessage& message)
{
    SetOptoState(message, mAttackState, "mAttackState", &cCompressor::SendAttackState);
}

void cCompressor::SetRecoveryState(cQZNetMessage& message)
{
    SetOptoState(message, mRecoveryState, "mRecoveryState", &cCompressor::SendRecoveryState);
}

void cCompressor::SetBurnState(cQZNetMessage& message)
{
    SetOptoState(message, mBurnState, nullptr, &cCompressor::SendRecoveryState);
}

void cCompressor::SetTransientState(cQZNetMessage& message)
{
    SetOptoState(message, mTransientState, nullptr, &cCompressor::SendRecoveryState);
}

// The byte is stored as received, without being reduced to 0 or 1, and is passed on without a call
// to the driver.
void cCompressor::SetSideChainBypassed(cQZNetMessage& message)
{
    if (!message.RequireLength(1, mObjectName))
        return;
    *mSideChainBypass = message.GetDataBufferUBYTE(0);
    InformOtherObjects(message);
}

void cCompressor::SetAllSideChainBands(cQZNetMessage& message)
{
    if (!message.RequireLength(kAllBandsLength, mObjectName))
        return;
    for (int band = 0; band < kBands; ++band) {
        sCompressorSideChainBand value;
        // Band 0 is read from byte 0 and band 1 from byte 29; the common bypass byte follows at
        // 58.
        value.Unpack(message, band * sCompressorSideChainBand::kLength);
        StoreSideChainBand(band, value);
        WriteSideChainBand(band);
    }
    *mSideChainBypass = message.GetDataBufferUBYTE(2 * sCompressorSideChainBand::kLength);
    InformOtherObjects(message);
}

void cCompressor::SetSideChainBand(cQZNetMessage& message)
{
    if (!message.RequireLength(kBandSetLength, mObjectName))
        return;
    // The band number comes first, so the band data starts at byte 1. The check matters because
    // the number indexes the stored arrays directly.
    const UBYTE band = message.GetDataBufferUBYTE(0);
    if (band > 1) {
        QZ_ERROR("Compressor SC Band number out-of-range = %d", band);
        return;
    }
    sCompressorSideChainBand value;
    value.Unpack(message, 1);
    StoreSideChainBand(band, value);
    WriteSideChainBand(band);
    InformOtherObjects(message);
}

// Answers a new link with the current value: sourceMethod selects the value, destinationMethod is
// the method under which the new object receives it. The Reply calls do not pass through
// InformOtherObjects, so an object whose informs are switched off still answers.
void cCompressor::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod)
{
    switch (sourceMethod) {
    case M_COMPRESSOR_THRESHOLD:
        ReplyUWORD(connectionId, handle, destinationMethod, GainToUWORD(*mThreshold));
        return;
    case M_COMPRESSOR_KNEE:
        ReplyUBYTE(connectionId, handle, destinationMethod, BoolToUBYTE(*mKnee != 0));
        return;
    case M_COMPRESSOR_RATIO:
        ReplyUWORD(connectionId, handle, destinationMethod, *mRatio);
        return;
    case M_COMPRESSOR_ATTACK:
        ReplyUWORD(connectionId, handle, destinationMethod, *mAttack);
        return;
    case M_COMPRESSOR_RELEASE:
        ReplyUWORD(connectionId, handle, destinationMethod, *mRelease);
        return;
    case M_COMPRESSOR_MAKEUP_GAIN_RANGE:
        mSystemMessage.SetLength(5);
        mSystemMessage.SetDataBufferUWORD(GainToUWORD(MakeupMinimum(*mType)), 0);
        mSystemMessage.SetDataBufferUWORD(GainToUWORD(kMakeupMaximum), 2);
        mSystemMessage.SetDataBufferUBYTE(0, 4);
        break;
    case M_COMPRESSOR_MAKEUP_GAIN:
        ReplyUWORD(connectionId, handle, destinationMethod, GainToUWORD(*mMakeupGain));
        return;
    case M_COMPRESSOR_ENABLE:
        ReplyUBYTE(connectionId, handle, destinationMethod, BoolToUBYTE(*mEnable != 0));
        return;
    case M_COMPRESSOR_TYPE:
        ReplyUBYTE(connectionId, handle, destinationMethod, UBYTE(*mType));
        return;
    case M_COMPRESSOR_ATTACK_STATE:
        ReplyUBYTE(connectionId, handle, destinationMethod, *mAttackState);
        return;
    case M_COMPRESSOR_RECOVERY_STATE:
        ReplyUBYTE(connectionId, handle, destinationMethod, *mRecoveryState);
        return;
    case M_COMPRESSOR_BURN_STATE:
        ReplyUBYTE(connectionId, handle, destinationMethod, *mBurnState);
        return;
    case M_COMPRESSOR_TRANSIENT_STATE:
        ReplyUBYTE(connectionId, handle, destinationMethod, *mTransientState);
        return;
    case M_COMPRESSOR_WET_GAIN:
        ReplyUWORD(connectionId, handle, destinationMethod, GainToUWORD(*mWetGain));
        return;
    case M_COMPRESSOR_DRY_GAIN:
        ReplyUWORD(connectionId, handle, destinationMethod, GainToUWORD(*mDryGain));
        return;
    case M_COMPRESSOR_PARALLEL:
        ReplyUBYTE(connectionId, handle, destinationMethod, BoolToUBYTE(*mParallel != 0));
        return;
    case M_COMPRESSOR_SIDE_CHAIN_BYPASS:
        ReplyUBYTE(connectionId, handle, destinationMethod, *mSideChainBypass);
        return;
    case M_COMPRESSOR_SIDE_CHAIN_ALL_SET:
        mSystemMessage.SetLength(kAllBandsLength);
        PackAllSideChain(mSystemMessage, 0);
        break;
    // A link request has no place for a band number, so there is no single band to answer with.
    case M_COMPRESSOR_SIDE_CHAIN_BAND_SET:
        QZ_ERROR("M_COMPRESSOR_SIDE_CHAIN_BAND_SET - Cannot by read");
        return;
    default:
        QZ_ERROR("UpdateNewObject method undefined");
        return;
    }
    // Only the makeup range and the full side-chain block get here; they were packed above and
    // still need their address. The other cases have already been sent or refused.
    mSystemMessage.mConnectionId = connectionId;
    mSystemMessage.mDestination = handle;
    mSystemMessage.mMethod = destinationMethod;
    SendSystemMessage();
}

// The block is 23 bytes of settings, two bands of 29 bytes and the bypass byte at 81. SetStatus
// reads the same offsets, so both have to change together, along with the version byte at 0.
void cCompressor::GetStatus(const cQZNetMessage& request)
{
    mSystemMessage.SetLength(kStatusLength);
    mSystemMessage.SetDataBufferUBYTE(kStatusVersion, 0);
    mSystemMessage.SetDataBufferUBYTE(UBYTE(*mType), 1);
    mSystemMessage.SetDataBufferUBYTE(BoolToUBYTE(*mEnable != 0), 2);
    // In the block, gains travel as plain signed words, not through GainToUWORD as in the
    // single-parameter messages.
    mSystemMessage.SetDataBufferSWORD(*mWetGain, 3);
    mSystemMessage.SetDataBufferSWORD(*mDryGain, 5);
    mSystemMessage.SetDataBufferUBYTE(BoolToUBYTE(*mParallel != 0), 7);
    mSystemMessage.SetDataBufferSWORD(*mThreshold, 8);
    mSystemMessage.SetDataBufferUWORD(*mAttack, 10);
    mSystemMessage.SetDataBufferUWORD(*mRelease, 12);
    mSystemMessage.SetDataBufferUWORD(*mRatio, 14);
    mSystemMessage.SetDataBufferSWORD(*mMakeupGain, 16);
    mSystemMessage.SetDataBufferUBYTE(BoolToUBYTE(*mKnee != 0), 18);
    mSystemMessage.SetDataBufferUBYTE(*mAttackState, 19);
    mSystemMessage.SetDataBufferUBYTE(*mRecoveryState, 20);
    mSystemMessage.SetDataBufferUBYTE(*mBurnState, 21);
    mSystemMessage.SetDataBufferUBYTE(*mTransientState, 22);
    PackAllSideChain(mSystemMessage, 23);
    ReplyWithSystemMessage(request);
}

// Applies a whole block group by group. A group equal to what is stored causes no driver call and
// no report, so recalling the current settings sends little more than the makeup range. A block
// with the wrong length or version is refused before anything changes.
void cCompressor::SetStatus(const cQZNetMessage& message)
{
    if (!ProcessingMaths::AcceptStatusBlock(message, kStatusLength, kStatusVersion, kStatusVersion,
                                            "Mismatched version numbers", mObjectName))
        return;
    ULONG type = message.GetDataBufferUBYTE(1);
    // An unknown type keeps the current one, and the rest of the block is still applied. The
    // attack and recovery states below are treated the same way.
    if (type > e16VU) {
        QZ_ERROR("mCompressType out of range = %d", int(type));
        type = *mType;
    }
    const UBYTE enable = BoolToUBYTE(message.GetDataBufferUBYTE(2) != 0);
    const GAIN wet = message.GetDataBufferSWORD(3);
    const GAIN dry = message.GetDataBufferSWORD(5);
    const UBYTE parallel = BoolToUBYTE(message.GetDataBufferUBYTE(7) != 0);
    const GAIN threshold = message.GetDataBufferSWORD(8);
    const UWORD attack = message.GetDataBufferUWORD(10);
    const UWORD release = message.GetDataBufferUWORD(12);
    UWORD ratio = message.GetDataBufferUWORD(14);
    const GAIN makeup = message.GetDataBufferSWORD(16);
    // Uses the type after its check: a block with 16VU and a knee byte of 1 gives 0.
    const UBYTE knee = type == e16VU ? 0 : BoolToUBYTE(message.GetDataBufferUBYTE(18) != 0);
    UBYTE attackState = message.GetDataBufferUBYTE(19);
    UBYTE recoveryState = message.GetDataBufferUBYTE(20);
    const UBYTE burnState = message.GetDataBufferUBYTE(21);
    const UBYTE transientState = message.GetDataBufferUBYTE(22);
    if (attackState > 2) {
        QZ_ERROR("mAttackState out of range = %d", attackState);
        attackState = *mAttackState;
    }
    if (recoveryState > 2) {
        QZ_ERROR("mRecoveryState out of range = %d", recoveryState);
        recoveryState = *mRecoveryState;
    }

    // These four are grouped because SetWetDry works out one pair of gains from all of them.
    if (enable != *mEnable || wet != *mWetGain || dry != *mDryGain || parallel != *mParallel) {
        *mEnable = enable;
        *mWetGain = wet;
        *mDryGain = dry;
        *mParallel = parallel;
        SetWetDry();
        InformParameterUBYTE(M_COMPRESSOR_ENABLE, enable);
        InformParameterUWORD(M_COMPRESSOR_WET_GAIN, GainToUWORD(wet));
        InformParameterUWORD(M_COMPRESSOR_DRY_GAIN, GainToUWORD(dry));
        InformParameterUBYTE(M_COMPRESSOR_PARALLEL, parallel);
    }

    // Unlike the type and the states, a ratio out of range falls back to the default and not to
    // the current value, as in SetRatio.
    if (ratio > cCompressorDriver::kMaxRatioIndex)
        ratio = kDefaultRatio;
    const bool typeChanged = type != *mType;
    // All of these feed the ratio and timing calls below, so a change in one sends the whole set
    // again.
    if (typeChanged || ratio != *mRatio || attack != *mAttack || release != *mRelease ||
        attackState != *mAttackState || recoveryState != *mRecoveryState || burnState != *mBurnState ||
        transientState != *mTransientState) {
        *mType = type;
        *mRatio = ratio;
        *mAttack = attack;
        *mRelease = release;
        *mAttackState = attackState;
        *mRecoveryState = recoveryState;
        *mBurnState = burnState;
        *mTransientState = transientState;
        if (mDriver)
            mDriver->ChangeRatio(*mRatio, *mType);
        // For 16T and 16VU this replaces the attack and release just stored, which is why the
        // reports below read the stored values and not the local ones.
        SetAutoAttackReleaseHoldAndDelay();
        // The second byte 1 tells a receiving compressor that the type comes from a status, so it
        // does not report its own change of range, gain and knee.
        const UBYTE typeMessage[2] = {UBYTE(*mType), 1};
        InformParameterData(M_COMPRESSOR_TYPE, typeMessage, 2);
        InformParameterUWORD(M_COMPRESSOR_RATIO, *mRatio);
        InformParameterUWORD(M_COMPRESSOR_RELEASE, *mRelease);
        InformParameterUWORD(M_COMPRESSOR_ATTACK, *mAttack);
        InformParameterUBYTE(M_COMPRESSOR_ATTACK_STATE, *mAttackState);
        InformParameterUBYTE(M_COMPRESSOR_RECOVERY_STATE, *mRecoveryState);
        InformParameterUBYTE(M_COMPRESSOR_BURN_STATE, *mBurnState);
        InformParameterUBYTE(M_COMPRESSOR_TRANSIENT_STATE, *mTransientState);
    }

    if (threshold != *mThreshold) {
        *mThreshold = threshold;
        if (mDriver)
            mDriver->ChangeThreshold(threshold);
        InformParameterUWORD(M_COMPRESSOR_THRESHOLD, GainToUWORD(threshold));
    }

    // The range is reported on every recall, so views follow the recalled type.
    InformMakeupRange();
    // Compared after clamping, so only a real change is sent: with a manual type, a stored 0 and a
    // received -500, the gain is clamped back to 0 and nothing follows. The new type is already
    // stored, so the clamp uses its limits.
    const GAIN previousMakeup = *mMakeupGain;
    *mMakeupGain = makeup;
    ClampMakeupGain();
    if (*mMakeupGain != previousMakeup) {
        if (mDriver)
            mDriver->ChangeMakeupGain(*mMakeupGain);
        InformParameterUWORD(M_COMPRESSOR_MAKEUP_GAIN, GainToUWORD(*mMakeupGain));
    }

    if (knee != *mKnee) {
        *mKnee = knee;
        if (mDriver)
            mDriver->ChangeKnee(knee != 0);
        InformParameterUBYTE(M_COMPRESSOR_KNEE, knee);
    }

    bool sideChainChanged = false;
    for (int band = 0; band < kBands; ++band) {
        sCompressorSideChainBand value;
        value.Unpack(message, 23 + band * sCompressorSideChainBand::kLength);
        const sCompressorSideChainBand stored = GetSideChainBand(band);
        // Coefficients are compared apart from the other fields because only they need a driver
        // call. The comparison is bit by bit, which is exact for these integer words.
        if (std::memcmp(value.mCoefficients, stored.mCoefficients, sizeof(stored.mCoefficients)) != 0) {
            for (int i = 0; i < 5; ++i)
                mSideChainCoefficients[band * 5 + i] = value.mCoefficients[i];
            WriteSideChainBand(band);
            sideChainChanged = true;
        }
        // A difference here is stored and reported, but the driver is not called.
        if (value.mGain != stored.mGain || value.mFrequency != stored.mFrequency || value.mQ != stored.mQ ||
            value.mType != stored.mType || value.mConstantQ != stored.mConstantQ || value.mBypass != stored.mBypass) {
            mSideChainGain[band] = value.mGain;
            mSideChainFrequency[band] = value.mFrequency;
            mSideChainQ[band] = value.mQ;
            mSideChainType[band] = value.mType;
            mSideChainConstantQ[band] = value.mConstantQ;
            mSideChainBandBypass[band] = value.mBypass;
            sideChainChanged = true;
        }
    }
    // Byte 81 is 23 plus twice the 29 bytes of a band, the place where PackAllSideChain puts it.
    const UBYTE bypass = message.GetDataBufferUBYTE(81);
    if (bypass != *mSideChainBypass) {
        *mSideChainBypass = bypass;
        sideChainChanged = true;
    }
    // One report covers both bands and the bypass, however many of them changed.
    if (sideChainChanged)
        InformAllSideChain();
}
