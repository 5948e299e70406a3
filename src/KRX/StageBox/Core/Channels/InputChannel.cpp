/*
 * Builds an input channel's drivers on the addresses that the input processor reports for the
 * channel, then fans each channel-wide call out to the drivers it concerns. The delay driver is
 * the exception: it writes through the delay unit instead of the input processor. The two side
 * chain sources are handled apart from the rest, as Reset leaves them out and
 * UpdateSidecChainSources resets or re-identifies them. Scene recall flags are shared, so one flag
 * can steer several drivers.
 */
#include "KRX/StageBox/Core/Channels/InputChannel.h"

#include "KRX/StageBox/Core/Channels/ChannelDelayDrivers.h"
#include "KRX/KRXCommon/Scene/SceneSafeRecallFilterRecords.h"
#include "KRX/StageBox/Core/FPGAInputProc.h"
#include "KRX/StageBox/Core/Processing/AudioObject.h"
#include "KRX/StageBox/Core/Processing/Compressor.h"
#include "KRX/StageBox/Core/Processing/CompressorDriver.h"
#include "KRX/StageBox/Core/Processing/Delay.h"
#include "KRX/StageBox/Core/Processing/DigitalAttenuator.h"
#include "KRX/StageBox/Core/Processing/DigitalAttenuatorDriver.h"
#include "KRX/StageBox/Core/Processing/DirectOutputDriver.h"
#include "KRX/StageBox/Core/Processing/Gate.h"
#include "KRX/StageBox/Core/Processing/GateDriver.h"
#include "KRX/StageBox/Core/Processing/HighPassFilter.h"
#include "KRX/StageBox/Core/Processing/HighPassFilterDriver.h"
#include "KRX/StageBox/Core/Processing/InsertDriver.h"
#include "KRX/StageBox/Core/Processing/ParametricEQ.h"
#include "KRX/StageBox/Core/Processing/ParametricEQDriver.h"
#include "KRX/StageBox/Core/Processing/PreampModel.h"
#include "KRX/StageBox/Core/Processing/ProcessingOrderingSelect.h"
#include "KRX/StageBox/Core/Processing/SideChainSelectDriver.h"
#include "KRX/StageBox/Core/Processing/StereoImage.h"

#include <cstdio>

namespace InputChannelNames {
// "<format>" with the channel number plus one.
struct sName
{
    // Holds 63 characters and the terminator; snprintf cuts off longer text. The buffer belongs to
    // a temporary, so the pointer is good during the driver's constructor call and not after it.
    char mText[64];
    sName(const char* format, int channel) { std::snprintf(mText, sizeof(mText), format, channel + 1); }
    operator const char*() const { return mText; }
};
// Period of a 96 kHz rate in seconds, about 10.4 microseconds, handed to the three parametric EQ
// drivers.
constexpr double kPeriod = 1.0 / 96000.0;
constexpr ULONG kFullScale = 0x10000000;
constexpr SWORD kTrimOffset = 3082;
} // namespace InputChannelNames

// The input processor must not be null, as its address getters are called right away. The delay
// unit may be null, in which case the delay driver writes nothing. The mapper goes only to the two
// side chain source drivers.
cInputChannel::cInputChannel(UBYTE channel, cNonVolatileStorageManager& storage, cFPGAInputProc* in,
                             cFPGADelayUnit* delayUnit, cChannelMapper* mapper)
    : mInputProcessor(in), mDelayUnit(delayUnit), mChannel(channel)
{
    using InputChannelNames::sName;
    using namespace InputChannelNames;
    const int c = channel;
    mPreampModel = new cPreampModelDriver(sName("Preamp Model Input Channel %02d", c), in,
                                          in->GetPreampModelCoeffBase(channel), storage);
    // The flag is true for even channel numbers, the first of each pair: channel 0, named 01, gets
    // true and channel 1, named 02, gets false.
    mStereoImage = new cStereoImageDriver(sName("Stereo Image Input Channel %02d", c), channel % 2 == 0, nullptr, 0,
                                          storage, channel, in, in->GetStereoImageCoeffBase(channel));
    mTrim = new cDigitalAttenuatorDriver(sName("Digital Attenuator Input Channel %02d", c), nullptr, 0, storage,
                                         kTrimOffset, in, in->GetInputTrimCoefficientAddress(channel), false);
    mHighPass = new cHighPassFilterDriver(sName("Highpass Filter Input Channel %02d", c), nullptr, 0, 0, storage, in,
                                          in->GetHPFCoeffBase(channel));
    // The low pass filter is a parametric EQ driver with a single band, and the only one of the
    // three here whose last argument is true. The gate's side chain filter uses the same class
    // with two bands, the channel EQ with four.
    mLowPass = new cParametricEQDriver(sName("Lowpass Filter Input Channel %02d", c), 1, storage, 1.0, kPeriod,
                                       kFullScale, in->GetLPFCoeffBase(channel), nullptr, 0, in, false, true);
    mGateSideChainFilter = new cParametricEQDriver(sName("SCF Gate, Input Channel %02d", c), 2, storage, 1.0, kPeriod,
                                                   kFullScale, in->GetGateSideChainPEQAddress(channel), nullptr, 0,
                                                   in, false, false);
    mGate = new cGateDriver(sName("Gate, Input Channel %02d", c), nullptr, 0, 0, storage, in,
                            in->GetGateParameterBase(channel), in->GetGateBypassParameterBase(channel));
    mParametricEQ = new cParametricEQDriver(sName("Parametric EQ, Input Channel %02d", c), 4, storage, 1.0, kPeriod,
                                            kFullScale, in->GetPEQCoeffBase(channel), nullptr, 0, in, false, false);
    mCompressor = new cCompressorDriver(sName("Compressor, Input Channel %02d", c), storage, in,
                                        in->GetCompParameterBase(channel), in->GetCompBypassParameterBase(channel),
                                        in->GetCompSideChainPEQAddress(channel), false);
    mDirectOutput = new cDirectOutputDriver(sName("Direct Output, Input Channel %02d", c), channel, storage, in,
                                            in->GetDirectOutTrimAddress(channel));
    // The two inserts sit next to each other in all three parameter blocks, so insert 2 is reached
    // by adding 1 to each base of insert 1.
    const UWORD send = in->GetInsertSendParameterBase(channel), ret = in->GetInsertReturnParameterBase(channel),
                bypass = in->GetInsertBypassParameterBase(channel);
    mInsert1 = new cInsertDriver(sName("Insert 1, Input Channel %02d", c), storage, in, send, ret, bypass, false);
    mInsert2 = new cInsertDriver(sName("Insert 2, Input Channel %02d", c), storage, in, send + 1U, ret + 1U,
                                 bypass + 1U, false);
    // The gate and compressor sources share one class; the flag after the channel is false for the
    // gate and true for the compressor, and each has its own flag base.
    mGateSideChainSource =
        new cSideChainSelectDriver(sName("Gate side chain source, Input Channel %02d", c), mapper, eAudioChannelInput,
                                   channel, false, storage, in, in->GetGateSideChainFlagBase(channel), false);
    mCompressorSideChainSource =
        new cSideChainSelectDriver(sName("Compressor side chain source, Input Channel %02d", c), mapper,
                                   eAudioChannelInput, channel, true, storage, in,
                                   in->GetCompSideChainFlagBase(channel), false);
    // The ordering parameter has no getter of its own: it lies two places after the compressor's
    // side chain flag base, so this offset depends on that layout.
    mProcessingOrdering = new cProcessingOrderingSelectDriver(sName("Processing Ordering Select, Input Channel %02d", c),
                                                              storage, in, UWORD(in->GetCompSideChainFlagBase(channel) + 2));
    // The channel number is passed twice, as the driver's number and as its delay line; input
    // lines start at 0, so the two are equal.
    mDelay = new cInputDelayDriver(sName("Delay, Input Channel %02d", c), channel, delayUnit, channel, storage);
    // Comes last, once all sixteen drivers exist.
    in->USBStart();
}

// Deletes the drivers only. The input processor and the delay unit were passed in and are left
// alone.
cInputChannel::~cInputChannel()
{
    delete mPreampModel;
    delete mStereoImage;
    delete mHighPass;
    delete mLowPass;
    delete mGateSideChainFilter;
    delete mGate;
    delete mParametricEQ;
    delete mCompressor;
    delete mTrim;
    delete mDirectOutput;
    delete mGateSideChainSource;
    delete mCompressorSideChainSource;
    delete mProcessingOrdering;
    delete mInsert1;
    delete mInsert2;
    delete mDelay;
}

// Covers fourteen of the sixteen drivers. To reset the side chain sources as well, a caller also
// needs UpdateSidecChainSources(true).
void cInputChannel::Reset()
{
    mPreampModel->Reset();
    mParametricEQ->Reset();
    mTrim->Reset();
    mStereoImage->Reset();
    mHighPass->Reset();
    mLowPass->Reset();
    mGateSideChainFilter->Reset();
    mGate->Reset();
    mCompressor->Reset();
    mDirectOutput->Reset();
    mInsert1->Reset();
    mInsert2->Reset();
    mDelay->Reset();
    mProcessingOrdering->Reset();
}

// With `reset` true both sources are reset; otherwise each one identifies its source again and
// refreshes it. NewMixerConfiguration is the lighter path, which calls RefreshSource alone.
void cInputChannel::UpdateSidecChainSources(bool reset)
{
    if (reset) {
        mGateSideChainSource->Reset();
        mCompressorSideChainSource->Reset();
    } else {
        mCompressorSideChainSource->IdentifyAndRefresh();
        mGateSideChainSource->IdentifyAndRefresh();
    }
}

// Sets the flag on the eight audio objects listed here; the other drivers' objects are not
// touched. The value stays until it is set again, so a caller that turns it off for a while has to
// turn it back on.
void cInputChannel::SetAudioObjectsAllowInformOtherObjects(bool allow)
{
    cAudioObject* objects[] = {mTrim->GetDigitalAttenuator(), mHighPass->GetHighPassFilter(), mLowPass->GetParametricEQ(),
                               mGateSideChainFilter->GetParametricEQ(), mGate->GetGate(),
                               mParametricEQ->GetParametricEQ(), mCompressor->GetCompressor(), mDelay->GetDelay()};
    // A driver may return no object, and such entries are skipped.
    for (cAudioObject* object : objects)
        if (object)
            object->mAllowInformOtherObjects = allow;
}

// Hands each flag on unchanged. Related drivers share one flag so that they are recalled or held
// together: eDynamics reaches five of them, namely the gate, its side chain filter, the compressor
// and both side chain sources, while eInsert reaches both inserts.
void cInputChannel::RecallFilterChanged(const sInputSceneSafeRecallFilter& filter)
{
    using F = sInputSceneSafeRecallFilter;
    mParametricEQ->SetRecallFilter(filter.mFlag[F::ePEQ]);
    mStereoImage->SetRecallFilter(filter.mFlag[F::eStereoImage]);
    mPreampModel->SetRecallFilter(filter.mFlag[F::ePreampModel]);
    mTrim->SetRecallFilter(filter.mFlag[F::eTrim]);
    mHighPass->SetRecallFilter(filter.mFlag[F::eHPF]);
    // The low pass filter has no flag of its own here and follows the high pass filter's.
    mLowPass->SetRecallFilter(filter.mFlag[F::eHPF]);
    mGateSideChainFilter->SetRecallFilter(filter.mFlag[F::eDynamics]);
    mGate->SetRecallFilter(filter.mFlag[F::eDynamics]);
    mCompressor->SetRecallFilter(filter.mFlag[F::eDynamics]);
    mDirectOutput->SetRecallFilter(filter.mFlag[F::eDirectOut]);
    mGateSideChainSource->SetRecallFilter(filter.mFlag[F::eDynamics]);
    mCompressorSideChainSource->SetRecallFilter(filter.mFlag[F::eDynamics]);
    mInsert1->SetRecallFilter(filter.mFlag[F::eInsert]);
    mInsert2->SetRecallFilter(filter.mFlag[F::eInsert]);
    mDelay->SetRecallFilter(filter.mFlag[F::eDelay]);
}

// Only the direct output and stereo image drivers are told. The side chain sources are not
// refreshed on this path, unlike in cMixChannel.
void cInputChannel::NewInputStereoConfiguration()
{
    mDirectOutput->NewInputStereoConfiguration();
    mStereoImage->NewInputStereoConfiguration();
}

void cInputChannel::NewMixerConfiguration()
{
    mCompressorSideChainSource->RefreshSource();
    mGateSideChainSource->RefreshSource();
}

// Each insert is assigned by itself, so one can be in use while the other is not.
void cInputChannel::AssignInsert1(bool assigned)
{
    mInsert1->AssignInsert(assigned);
}

void cInputChannel::AssignInsert2(bool assigned)
{
    mInsert2->AssignInsert(assigned);
}
