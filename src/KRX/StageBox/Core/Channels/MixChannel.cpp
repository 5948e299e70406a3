/*
 * Builds a mix channel's seven drivers on the addresses that the mix processor reports for the
 * mix, and passes channel-wide calls on to them. Two numbers run side by side: the mix number
 * selects hardware addresses and the delay line, while the number within the mix's type goes into
 * names and the name and colour manager. The external input operations all act on the trim driver,
 * whose coefficient is the external input's trim.
 */
#include "KRX/StageBox/Core/Channels/MixChannel.h"

#include "KRX/KRXCommon/Names/NameColourManager.h"
#include "KRX/StageBox/Core/Channels/ChannelDelayDrivers.h"
#include "KRX/KRXCommon/Scene/SceneSafeRecallFilterRecords.h"
#include "KRX/StageBox/Core/FPGAMixProc.h"
#include "KRX/StageBox/Core/Processing/CompressorDriver.h"
#include "KRX/StageBox/Core/Processing/DigitalAttenuatorDriver.h"
#include "KRX/StageBox/Core/Processing/GraphicEqDriver.h"
#include "KRX/StageBox/Core/Processing/InsertDriver.h"
#include "KRX/StageBox/Core/Processing/ParametricEQDriver.h"
#include "KRX/StageBox/Core/Processing/SideChainSelectDriver.h"

#include <cstdio>

namespace MixChannelNames {
// "<block>, <type> Channel <number> <side>": a mono mix's names end in a space.
struct sName
{
    char mText[96];
    sName(const char* block, const char* type, int number, const char* side)
    {
        std::snprintf(mText, sizeof(mText), "%s, %s Channel %02d %s", block, type, number + 1, side ? side : "");
    }
    operator const char*() const { return mText; }
};
constexpr double kPeriod = 1.0 / 96000.0;
constexpr ULONG kFullScale = 0x10000000;
constexpr SWORD kTrimOffset = 3082;
// Equals kGEQBands in the channel selector table, which lays out its copies 28 to a mix; the two
// have to change together.
constexpr UBYTE kGraphicEqBands = 28;
} // namespace MixChannelNames

// The mix processor must not be null, while a null delay unit only means that no delay is written.
cMixChannel::cMixChannel(UBYTE mix, cNameColourManager* names, cNonVolatileStorageManager& storage, UBYTE number,
                         const char* type, cFPGAMixProc* mp, cFPGADelayUnit* delayUnit, cChannelMapper* mapper,
                         UBYTE resetFrom, const char* side)
    : mMixProcessor(mp), mDelayUnit(delayUnit), mMixNumber(mix), mNumber(number), mNames(names)
{
    using MixChannelNames::sName;
    using namespace MixChannelNames;
    // Mixes from `resetFrom` upward are built with the force flag: with 40, mix 39 gets false and
    // mix 40 true. A value above the highest mix number forces none.
    const bool force = mix >= resetFrom;
    mTrim = new cDigitalAttenuatorDriver(sName("Digital Attenuator", type, number, side), nullptr, 0, storage,
                                         kTrimOffset, mp, mp->GetExternalInputTrimCoefficientAddress(mix), force);
    mParametricEQ = new cParametricEQDriver(sName("Parametric EQ", type, number, side), 4, storage, 1.0, kPeriod,
                                            kFullScale, mp->GetPEQCoeffBase(mix), nullptr, 0, mp, force, false);
    mGraphicEq = new cGraphicEqDriver(sName("Graphic EQ", type, number, side), kGraphicEqBands, mp,
                                      mp->GetGEQCoeffBase(mix), mp->GetGEQBypassBase(mix), storage, force);
    mCompressor = new cCompressorDriver(sName("Compressor", type, number, side), storage, mp,
                                        mp->GetCompParameterBase(mix), mp->GetCompBypassParameterBase(mix),
                                        mp->GetCompSideChainPEQAddress(mix), force);
    mSideChainSource = new cSideChainSelectDriver(sName("Compressor side chain source", type, number, side), mapper,
                                                  eAudioChannelMix, mix, true, storage, mp,
                                                  mp->GetCompSideChainFlagBase(mix), force);
    mInsert = new cInsertDriver(sName("Insert", type, number, side), storage, mp, mp->GetInsertSendParameterBase(mix),
                                mp->GetInsertReturnParameterBase(mix), mp->GetInsertBypassParameterBase(mix), force);
    mDelay = new cMixDelayDriver(sName("Mix Delay", type, number, side), mix, delayUnit, mix, storage, force);
    mp->USBStart();
}

// The processors and the name manager are not owned and stay untouched.
cMixChannel::~cMixChannel()
{
    delete mParametricEQ;
    delete mGraphicEq;
    delete mCompressor;
    delete mSideChainSource;
    delete mInsert;
    delete mTrim;
    delete mDelay;
}

// Includes the side chain source, which an input channel's Reset leaves to a separate call.
void cMixChannel::Reset()
{
    mTrim->Reset();
    mParametricEQ->Reset();
    mGraphicEq->Reset();
    mCompressor->Reset();
    mSideChainSource->Reset();
    mInsert->Reset();
    mDelay->Reset();
}

// Only the side chain source reacts to a change of input pairing; it refreshes the source it
// already has.
void cMixChannel::NewInputStereoConfiguration()
{
    mSideChainSource->RefreshSource();
}

// The compressor and its side chain source share the eDynamics flag, so they are recalled or held
// together.
void cMixChannel::RecallFilterChanged(const sMixSceneSafeRecallFilter& filter)
{
    using F = sMixSceneSafeRecallFilter;
    mParametricEQ->SetRecallFilter(filter.mFlag[F::ePEQ]);
    mTrim->SetRecallFilter(filter.mFlag[F::eExternalInputTrim]);
    mGraphicEq->SetRecallFilter(filter.mFlag[F::eGEQ]);
    mCompressor->SetRecallFilter(filter.mFlag[F::eDynamics]);
    mSideChainSource->SetRecallFilter(filter.mFlag[F::eDynamics]);
    mInsert->SetRecallFilter(filter.mFlag[F::eInsert]);
    mDelay->SetRecallFilter(filter.mFlag[F::eDelay]);
    // The name manager is optional. It is addressed by the number within the type, not by the mix
    // number used for the hardware.
    if (mNames)
        mNames->SetChannelRecallFilter(mNumber, filter.mFlag[F::eNameColour]);
}

void cMixChannel::AssignInsert(bool assigned)
{
    mInsert->AssignInsert(assigned);
}

// Acts on the external input's trim, not on the level of the mix itself; UnMuteExternalInput is
// the counterpart on the same driver.
void cMixChannel::MuteExternalInput(SWORD level)
{
    mTrim->Mute(level);
}

void cMixChannel::UnMuteExternalInput()
{
    mTrim->UnMute();
}

// Leaves it to the trim driver to set the level to 0 dB for a time; nothing is remembered here for
// a later return.
void cMixChannel::TemporarilySetToZerodBExternalInput()
{
    mTrim->TemporarilySetToZerodB();
}
