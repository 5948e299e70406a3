/*
 * Runs a test signal generator: it stores type, frequency, gain and mute, and computes the
 * oscillator, filter and gain words for the driver. Messages go through EntrypointMessage to a
 * Process method, which stores the value and calls SignalTypeChanged, FrequencyChanged or
 * WriteGainWords to bring the DSP in line. Status blocks replace all four settings at once and end
 * in the same three calls. The gain is held in an offset form, converted where user codes come in
 * or go out.
 */
#include "KRX/StageBox/Core/Monitor/SignalGeneratorManager.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/Hardware/CoeffLookup.h"
#include "KRX/KRXCommon/Storage/NonVolatileStorageManager.h"
#include "KRX/StageBox/Core/Monitor/SignalGeneratorDriver.h"
#include "KRX/StageBox/Core/ParameterPublisher.h"
#include "KRX/StageBox/Core/Processing/ProcessingMaths.h"
#include "KTS-Standards/ValueEncodings.h"
#include "KRX/StageBox/Core/Processing/StoreMethods.h"
#include "QZNet/Core/QZNetMethods.h"

#include <cmath>

namespace SignalGeneratorManagerMaths {
constexpr double kPi = 3.141592654;
constexpr double kTwoPi = 6.283185308;
constexpr double kSampleRate = 96000.0;
// Signed .23: 2^23.
constexpr double kSd23 = 8388608.0;
// 1 / Q of the band-pass noise filter.
constexpr double kBandPassInverseQ = 0.22936;

// Truncates towards zero and does not clamp. The value must be at least -1.0 and below 1.0 to fit
// a signed 24-bit word, since 1.0 itself gives 8388608, one more than 0x7FFFFF.
SLONG Sd23(double value)
{
    return SLONG(value * kSd23);
}
} // namespace SignalGeneratorManagerMaths

const SLONG cSignalGeneratorManager::kPinkNoiseWords[10] = {-32856,  22558,    751617,  3436312, 55419,
                                                            2445537, -5013141, -225231, 486856,  2568122};

cSignalGeneratorManager::cSignalGeneratorManager(cSignalGeneratorDriver* driver, cNonVolatileStorageManager& storage)
    : cNetObject("Signal Generator Manager", kNumberOfParameters, false, false), mDriver(driver)
{
    mHeadGuard = storage.Allocate<UWORD>();
    mSignalType = storage.Allocate<ULONG>();
    mFrequency = storage.Allocate<UWORD>();
    mGain = storage.Allocate<SWORD>();
    mMute = storage.Allocate<UBYTE>();
    mTailGuard = storage.Allocate<UWORD>();
    // On a guard mismatch the defaults are a sine, unmuted, with a stored gain of -7680. The user
    // sees -7680 + 7690 = 10, about 0.04 dB.
    if (!storage.AreSentinelsCorrect(mHeadGuard, mTailGuard, StorageGuards::kSignalGeneratorManager)) {
        *mSignalType = eSignalSine;
        *mFrequency = kDefaultFrequencyCode;
        *mGain = kDefaultStoredGain;
        *mMute = 0;
        cNonVolatileStorageManager::WriteSentinels(mHeadGuard, mTailGuard, StorageGuards::kSignalGeneratorManager);
    }
    // Bring the DSP in line with what was stored.
    SignalTypeChanged();
    FrequencyChanged();
    // SignalTypeChanged leaves the gain words alone while muted, so this call is what writes the
    // zeros for a stored mute.
    WriteGainWords();
}

cSignalGeneratorManager::~cSignalGeneratorManager()
{
    Unregister();
}

// A user gain of 0 dB is stored as -7690. Minus infinity passes unshifted, so that it remains
// recognisable as silence in both directions.
GAIN cSignalGeneratorManager::StoredGainFromCode(UWORD code)
{
    const GAIN gain = UWORDToGain(code);
    if (gain == MINUS_INFINITY)
        return MINUS_INFINITY;
    // A very low gain would wrap round past minus infinity to a loud level
    // once offset: it becomes silence instead.
    return ProcessingMaths::SaturateGain(int(gain) - kGainOffset);
}

// Undoes the offset: -7690 goes out as 0 dB. A gain that saturated on the way in, such as -30000 -
// 7690 = -37690, does not come back as the value first sent.
UWORD cSignalGeneratorManager::CodeFromStoredGain(GAIN stored)
{
    if (stored == MINUS_INFINITY)
        return GainToUWORD(MINUS_INFINITY);
    return GainToUWORD(ProcessingMaths::SaturateGain(int(stored) + kGainOffset));
}

// Uses the word layout of the band-pass filter with its feedback words 2 and 3 at zero, so the
// noise is not shaped. Word 4 is 0.5, which is unity in that filter's halved scale, and word 9 is
// a level of 0.03125.
void cSignalGeneratorManager::FillCoeffsWhiteNoise(SLONG* words)
{
    for (int i = 0; i < 10; ++i)
        words[i] = 0;
    words[4] = 0x400000;
    words[9] = 0x40000;
}

void cSignalGeneratorManager::FillCoeffsPinkNoise(SLONG* words)
{
    for (int i = 0; i < 10; ++i)
        words[i] = kPinkNoiseWords[i];
}

// The frequency must lie above 0 and below 48000 Hz, half the sample rate, for the logarithm and
// the tangent to give usable values.
void cSignalGeneratorManager::FillCoeffsBandPassNoise(SLONG* words, double frequency)
{
    using namespace SignalGeneratorManagerMaths;
    // A second-order band-pass by the bilinear transform, its level falling
    // 10 dB per decade so that every centre frequency sounds about as loud.
    const float f = float(frequency);
    // Works out as about 2.785 / sqrt(f): 0.2785 at 100 Hz and 0.02785 at 10000 Hz, which is 20 dB
    // less over two decades.
    const float level = float(std::pow(10.0, 1.95 - 0.5 * std::log10(double(f))) * 0.03125);
    const float d = float(kTwoPi * f);
    // Dividing by the tangent corrects the frequency warping of the bilinear transform, so the
    // centre falls on f itself.
    const float k = float(d / std::tan(kPi * f / kSampleRate));
    const double g = kBandPassInverseQ * d * k;
    const double d2 = double(d) * d;
    const double k2 = double(k) * k;
    // The factor 2 halves every coefficient. Word 3 comes from a term that can approach 2 in size,
    // which would not fit signed .23 otherwise.
    const double h = 1.0 / (2.0 * (d2 + k2 + g));
    for (int i = 0; i < 10; ++i)
        words[i] = 0;
    words[0] = Sd23(-g * h);
    words[2] = Sd23(-(k2 - g + d2) * h);
    words[3] = Sd23(-h * (2.0 * d2 - 2.0 * k2));
    words[4] = Sd23(g * h);
    words[9] = Sd23(level);
}

// At 16000 Hz the angle per sample is 60 degrees, so the cosine word is about 0.5 x 2^23 =
// 4194304. OscTapInit must be given the same frequency, as the two words form a pair.
SLONG cSignalGeneratorManager::OscCoef(double frequency)
{
    using namespace SignalGeneratorManagerMaths;
    return Sd23(std::cos(kTwoPi * frequency / kSampleRate));
}

SLONG cSignalGeneratorManager::OscTapInit(double frequency)
{
    using namespace SignalGeneratorManagerMaths;
    return Sd23(std::sin(kTwoPi * frequency / kSampleRate));
}

// At most one of the two gains is non-zero, so choosing a type also silences the other source. The
// stored gain already contains the offset and goes straight into the lookup.
void cSignalGeneratorManager::WriteGainWords()
{
    if (!mDriver)
        return;
    if (*mMute) {
        mDriver->NewGainCoeffs(0, 0);
        return;
    }
    const ULONG word = ULONG(gCoeffLookup.GetCoeffSd23(*mGain));
    if (*mSignalType == eSignalSine)
        mDriver->NewGainCoeffs(word, 0);
    else
        mDriver->NewGainCoeffs(0, word);
}

// Switches the gain to the right source, then loads what that source needs: the oscillator pair
// for a sine, ten filter words for noise. While muted the gain words are left for WriteGainWords
// to set on unmuting. An unknown type logs an error and loads no filter.
void cSignalGeneratorManager::SignalTypeChanged()
{
    if (!*mMute)
        WriteGainWords();
    SLONG words[10];
    switch (*mSignalType) {
    case eSignalSine:
        FrequencyChanged();
        return;
    case eSignalWhiteNoise:
        FillCoeffsWhiteNoise(words);
        break;
    case eSignalPinkNoise:
        FillCoeffsPinkNoise(words);
        break;
    case eSignalBandPassNoise:
        FillCoeffsBandPassNoise(words, UWORDToFreq(*mFrequency));
        break;
    default:
        QZ_ERROR("Unknown SignalType = %d", int(*mSignalType));
        return;
    }
    if (mDriver)
        mDriver->NewFilterCoeffs(words);
}

void cSignalGeneratorManager::FrequencyChanged()
{
    const double frequency = UWORDToFreq(*mFrequency);
    switch (*mSignalType) {
    // White and pink noise have no frequency. The new value stays stored, and SignalTypeChanged
    // applies it once a sine or band-pass noise is selected.
    case eSignalWhiteNoise:
    case eSignalPinkNoise:
        return;
    case eSignalBandPassNoise: {
        SLONG words[10];
        FillCoeffsBandPassNoise(words, frequency);
        if (mDriver)
            mDriver->NewFilterCoeffs(words);
        return;
    }
    case eSignalSine:
        if (mDriver)
            mDriver->NewOscCoeffs(ULONG(OscCoef(frequency)), ULONG(OscTapInit(frequency)));
        return;
    default:
        QZ_ERROR("Unknown SignalType = %d", int(*mSignalType));
        return;
    }
}

void cSignalGeneratorManager::ProcessSignalType(const cQZNetMessage& message)
{
    *mSignalType = message.GetDataBufferUBYTE(0);
    SignalTypeChanged();
}

void cSignalGeneratorManager::ProcessFrequencyControl(const cQZNetMessage& message)
{
    *mFrequency = message.GetDataBufferUWORD(0);
    FrequencyChanged();
}

void cSignalGeneratorManager::ProcessGainControl(const cQZNetMessage& message)
{
    *mGain = StoredGainFromCode(message.GetDataBufferUWORD(0));
    // A gain received while muted waits in storage until ProcessMuteControl writes it.
    if (!*mMute)
        WriteGainWords();
}

void cSignalGeneratorManager::ProcessMuteControl(const cQZNetMessage& message)
{
    *mMute = BoolToUBYTE(UBYTEToBool(message.GetDataBufferUBYTE(0)));
    WriteGainWords();
}

void cSignalGeneratorManager::EntrypointMessage(cQZNetMessage& message)
{
    switch (message.mMethod) {
    case M_SIGGEN_TYPE:
    case M_SIGGEN_MUTE:
    case M_SIGGEN_FREQUENCY:
    case M_SIGGEN_GAIN: {
        const bool word = message.mMethod == M_SIGGEN_FREQUENCY || message.mMethod == M_SIGGEN_GAIN;
        // Frequency and gain carry two bytes, type and mute one. A message that fails the check is
        // neither applied nor passed on.
        if (!message.RequireLength(word ? 2 : 1, mObjectName))
            return;
        if (message.mMethod == M_SIGGEN_TYPE)
            ProcessSignalType(message);
        else if (message.mMethod == M_SIGGEN_FREQUENCY)
            ProcessFrequencyControl(message);
        else if (message.mMethod == M_SIGGEN_GAIN)
            ProcessGainControl(message);
        else
            ProcessMuteControl(message);
        InformOtherObjects(message);
        break;
    }
    case M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED:
        // A scene knows nothing of where the generator is patched: recalling
        // one must never start a test signal on the outputs.
        QZ_EVENT("Signal Generator should not be store in a patch (because it's not mix config aware)");
        break;
    default:
        // RouteStatus gets the first chance at the remaining methods; what it declines goes to the
        // base class.
        if (!StoreMethods::RouteStatus(*this, message))
            cNetObject::EntrypointMessage(message);
        break;
    }
}

void cSignalGeneratorManager::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                              UWORD sourceMethod)
{
    switch (sourceMethod) {
    case M_SIGGEN_TYPE:
        ParameterPublisher::SendUBYTE(mSystemMessage, connectionId, handle, destinationMethod, UBYTE(*mSignalType));
        break;
    case M_SIGGEN_FREQUENCY:
        ParameterPublisher::SendUWORD(mSystemMessage, connectionId, handle, destinationMethod, *mFrequency);
        break;
    case M_SIGGEN_GAIN:
        // Linked objects work with the user's scale, so the offset is taken out before sending.
        ParameterPublisher::SendUWORD(mSystemMessage, connectionId, handle, destinationMethod,
                                      CodeFromStoredGain(*mGain));
        break;
    case M_SIGGEN_MUTE:
        ParameterPublisher::SendUBYTE(mSystemMessage, connectionId, handle, destinationMethod, *mMute);
        break;
    default:
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        break;
    }
}

// Seven bytes: version at 0, type at 1, frequency at 2 and 3, gain at 4 and 5, mute at 6. The gain
// is in its stored form, offset included. SetStatus reads the same positions, so the two must
// change together.
void cSignalGeneratorManager::GetStatus(const cQZNetMessage& request)
{
    mSystemMessage.SetLength(kStatusLength);
    mSystemMessage.SetDataBufferUBYTE(kStatusVersion, 0);
    mSystemMessage.SetDataBufferUBYTE(UBYTE(*mSignalType), 1);
    mSystemMessage.SetDataBufferUWORD(*mFrequency, 2);
    mSystemMessage.SetDataBufferSWORD(*mGain, 4);
    mSystemMessage.SetDataBufferUBYTE(BoolToUBYTE(*mMute != 0), 6);
    ReplyWithSystemMessage(request);
}

void cSignalGeneratorManager::SetStatus(const cQZNetMessage& message)
{
    // A refused block leaves settings, DSP and linked objects untouched.
    if (!ProcessingMaths::AcceptStatusBlock(message, kStatusLength, kStatusVersion, kStatusVersion,
                                            "Mismatched version numbers", mObjectName))
        return;
    *mSignalType = message.GetDataBufferUBYTE(1);
    *mFrequency = message.GetDataBufferUWORD(2);
    *mGain = message.GetDataBufferSWORD(4);
    *mMute = BoolToUBYTE(UBYTEToBool(message.GetDataBufferUBYTE(6)));
    SignalTypeChanged();
    // Needed when the block mutes the generator: SignalTypeChanged then skips the gain, and the
    // old level would go on sounding.
    WriteGainWords();
    FrequencyChanged();
    InformAll();
}

// Publishes all four values after a status block, because that message carries them as one block
// and linked objects follow single parameters.
void cSignalGeneratorManager::InformAll()
{
    ParameterPublisher::PublishUBYTE(*this, mSystemMessage, M_SIGGEN_TYPE, UBYTE(*mSignalType));
    ParameterPublisher::PublishUWORD(*this, mSystemMessage, M_SIGGEN_FREQUENCY, *mFrequency);
    ParameterPublisher::PublishUWORD(*this, mSystemMessage, M_SIGGEN_GAIN, CodeFromStoredGain(*mGain));
    ParameterPublisher::PublishUBYTE(*this, mSystemMessage, M_SIGGEN_MUTE, *mMute);
}
