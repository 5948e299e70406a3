// The channel's engine addresses: the names its engine objects, intermediates
// and mixer register under, its mute parameter and its meter points. The
// formats must give exactly the engine's own names.
#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/Configuration/MixerConfigurationSettings.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/Channel.h"
#include "QZNet/Core/QZString.h"

#include <cstdio>
#include <cstring>

namespace ChannelEngineNamesLocal {

// The rack's prefix and a name, cut short at the buffer's end as snprintf
// would: hundreds of channels name their mixer at every start, where
// reading a "%s%s" format was most of the work.
void WritePrefixed(char* buffer, const char* prefix, const char* text)
{
    strlcpy(buffer, prefix, cChannel::kNameBufferSize);
    // strlcat takes the size of the whole buffer, not the room left. With 128 bytes, a
    // 10-character prefix leaves 117 for the text and one for the ending zero.
    strlcat(buffer, text, cChannel::kNameBufferSize);
}

} // namespace ChannelEngineNamesLocal

// MixBusName puts this text into engine object names, so the words can't be changed just for
// display. The side isn't part of it. Null comes back for a type without a name, such as
// eNoChannelStrip, and must not reach a "%s".
const char* cChannel::GetChannelTypeName() const
{
    switch (mCST) {
    case eInputChannelStrip: return mStereo ? "St Input" : "Input";
    case eMonoGroupChannelStrip: return "Mono Group";
    case eStereoGroupChannelStrip: return "Stereo Group";
    case eMonoAuxChannelStrip: return "Mono Aux";
    case eStereoAuxChannelStrip: return "Stereo Aux";
    case eMonoFXSendChannelStrip: return "Mono FX";
    case eStereoFXSendChannelStrip: return "Stereo FX";
    case eMainChannelStrip: return "Main";
    case eMonoMatrixChannelStrip: return "Mono Matrix";
    case eStereoMatrixChannelStrip: return "Stereo Matrix";
    case eFXReturnChannelStrip: return "FX Return";
    case eDCAChannelStrip: return "DCA";
    case eMonoWedgeChannelStrip: return "Mono Wedge";
    case eStereoIEMChannelStrip: return "Stereo IEM";
    case eMIDIChannelStrip: return "MIDI";
    default:
        QZ_ERROR("Unhandled Channel Type in GetChannelTypeName %d", int(mCST));
        return nullptr;
    }
}

// Gives "" instead of null for mono, so it can go straight into a "%s"; mLeftHandSide counts only
// when the channel is stereo.
const char* cChannel::SideText() const
{
    if (!mStereo)
        return "";
    return mLeftHandSide ? "Left" : "Right";
}

// A mix bus object: type name, strip number and side ("" for mono, so a mono
// name ends in a blank, as the engine names it).
QString cChannel::MixBusName(const char* format) const
{
    // The format must take a string, an int and a string. A right-hand stereo aux with mCSTN 2
    // turns "Compressor, %s Channel %02d %s" into "Compressor, Stereo Aux Channel 03 Right".
    // Callers check the strip type first, because GetChannelTypeName may return null.
    char text[kNameBufferSize];
    std::snprintf(text, sizeof(text), format, GetChannelTypeName(), mCSTN + 1, SideText());
    // The prefix joins as a QString after the buffer is formatted, so it doesn't count against the
    // 128 bytes, as it does in WritePrefixed.
    return QString::fromLatin1(Prefix()) + QString::fromLatin1(text);
}

// Formats one number into a name, for inputs and also for FX returns. The caller passes it already
// counted from 1, and %02d pads it, so 7 gives "07" and 100 stays "100".
QString cChannel::InputName(const char* format, int number) const
{
    char text[kNameBufferSize];
    std::snprintf(text, sizeof(text), format, number);
    return QString::fromLatin1(Prefix()) + QString::fromLatin1(text);
}

// Picks the name by strip type, as the object names below do: an input is named by number alone, a
// processed mix also by type and side. Any other strip logs an error and yields a null QString,
// which isEmpty() detects.
QString cChannel::GetDigitalAttenuatorName() const
{
    if (mCST == eInputChannelStrip)
        return InputName("Digital Attenuator Input Channel %02d", mCSTN + 1);
    if (IsProcessedMixChannelStrip(mCST))
        return MixBusName("Digital Attenuator, %s Channel %02d %s");
    QZ_ERROR("No GetDigitalAttenuatorName for ChannelStripType: %d", int(mCST));
    return QString();
}

// Tests the strip type, not the kind, so an input channel that has no strip gets an empty name.
// Channel number 0 becomes "Highpass Filter Input Channel 01" after the prefix.
QString cChannel::GetHPFAudioObjectName() const
{
    if (mCST == eInputChannelStrip)
        return InputName("Highpass Filter Input Channel %02d", mChannelNumber + 1);
    QZ_ERROR("No GetHPFAudioObjectName for ChannelStripType: %d", int(mCST));
    return QString();
}

QString cChannel::GetLPFAudioObjectName() const
{
    if (mCST == eInputChannelStrip)
        return InputName("Lowpass Filter Input Channel %02d", mChannelNumber + 1);
    QZ_ERROR("No GetLPFAudioObjectName for ChannelStripType: %d", int(mCST));
    return QString();
}

QString cChannel::GetGateAudioObjectName() const
{
    if (mCST == eInputChannelStrip)
        return InputName("Gate, Input Channel %02d", mChannelNumber + 1);
    QZ_ERROR("No GetGateAudioObjectName for ChannelStripType: %d", int(mCST));
    return QString();
}

QString cChannel::GetGateSCFAudioObjectName() const
{
    if (mCST == eInputChannelStrip)
        return InputName("SCF Gate, Input Channel %02d", mChannelNumber + 1);
    QZ_ERROR("No GetGateSCFAudioObjectName for ChannelStripType: %d", int(mCST));
    return QString();
}

// Answers for a mono input too, since only the strip type is tested; HasStereoImage is the check
// that also needs stereo.
QString cChannel::GetStereoImageAudioObjectName() const
{
    if (mCST == eInputChannelStrip)
        return InputName("Stereo Image Input Channel %02d", mChannelNumber + 1);
    QZ_ERROR("No GetStereoImageAudioObjectName for ChannelStripType: %d", int(mCST));
    return QString();
}

QString cChannel::GetPreampModelAudioObjectName() const
{
    if (mCST == eInputChannelStrip)
        return InputName("Preamp Model Input Channel %02d", mChannelNumber + 1);
    QZ_ERROR("No GetPreampModelAudioObjectName for ChannelStripType: %d", int(mCST));
    return QString();
}

QString cChannel::GetCompAudioObjectName() const
{
    if (mCST == eInputChannelStrip)
        return InputName("Compressor, Input Channel %02d", mChannelNumber + 1);
    if (IsProcessedMixChannelStrip(mCST))
        return MixBusName("Compressor, %s Channel %02d %s");
    QZ_ERROR("No GetCompAudioObjectName for ChannelStripType: %d", int(mCST));
    return QString();
}

QString cChannel::GetPEQAudioObjectName() const
{
    if (mCST == eInputChannelStrip)
        return InputName("Parametric EQ, Input Channel %02d", mChannelNumber + 1);
    if (IsProcessedMixChannelStrip(mCST))
        return MixBusName("Parametric EQ, %s Channel %02d %s");
    if (mCST == eFXReturnChannelStrip)
        QZ_ERROR("This has an FX Unit PEQ. No GetPEQAudioObjectName for ChannelStripType: %d", int(mCST));
    QZ_ERROR("No GetPEQAudioObjectName for ChannelStripType: %d", int(mCST));
    return QString();
}

// Each side of an FX return has its own EQ object, so the side picks the format: mCSTN 1 on the
// right gives "Parametric EQ, FX Return Right 02". The FX return's PEQ intermediate carries no
// side.
QString cChannel::GetFXUnitPEQAudioObjectName() const
{
    if (mCST == eFXReturnChannelStrip)
        return InputName(mLeftHandSide ? "Parametric EQ, FX Return Left %02d" : "Parametric EQ, FX Return Right %02d",
                         mCSTN + 1);
    QZ_ERROR("No GetFXUnitPEQAudioObjectName for ChannelStripType: %d", int(mCST));
    return QString();
}

QString cChannel::GetGEQAudioObjectName() const
{
    if (IsProcessedMixChannelStrip(mCST))
        return MixBusName("Graphic EQ, %s Channel %02d %s");
    QZ_ERROR("No GetGEQAudioObjectName for ChannelStripType: %d", int(mCST));
    return QString();
}

QString cChannel::GetDelayAudioObjectName() const
{
    if (mCST == eInputChannelStrip)
        return InputName("Delay, Input Channel %02d", mChannelNumber + 1);
    // FX sends are let in here besides the processed mixes, so MixBusName needs a type name for
    // them; "Mono FX" and "Stereo FX" serve that.
    if (IsProcessedMixChannelStrip(mCST) || IsFXSend())
        return MixBusName("Mix Delay, %s Channel %02d %s");
    QZ_ERROR("No Delay for channel type %d", int(mCST));
    return QString();
}

// The buffer is a reference to one of the channel's name members, so the allocation lands in that
// member. Once it is set, text is ignored: a cached name keeps the number it was first built with
// until the member is freed and nulled.
const char* cChannel::CachedName(char*& buffer, const char* text)
{
    if (!buffer) {
        buffer = new char[kNameBufferSize];
        ChannelEngineNamesLocal::WritePrefixed(buffer, Prefix(), text);
    }
    return buffer;
}

// Tests the kind, unlike the audio object name, so it also answers for an input without a strip.
// The number comes from mCSTN, and the cached text is only right while that stays the same.
const char* cChannel::GetHPFIntermediateName()
{
    if (mChannelType != eInput) {
        QZ_ERROR("Asking to GetHPFIntermediateName() on an invalid channel!");
        return nullptr;
    }
    if (mHPFIntermediateName)
        return mHPFIntermediateName;
    char text[kNameBufferSize];
    std::snprintf(text, sizeof(text), "Highpass Filter Input Channel %02d - Intermediate", mCSTN + 1);
    return CachedName(mHPFIntermediateName, text);
}

const char* cChannel::GetLPFIntermediateName()
{
    if (mChannelType != eInput) {
        QZ_ERROR("Asking for a low-pass filter intermediate on an invalid channel");
        return nullptr;
    }
    if (mLPFIntermediateName)
        return mLPFIntermediateName;
    char text[kNameBufferSize];
    std::snprintf(text, sizeof(text), "Lowpass Filter Input Channel %02d - Intermediate", mCSTN + 1);
    return CachedName(mLPFIntermediateName, text);
}

const char* cChannel::GetGateIntermediateName()
{
    if (mChannelType != eInput) {
        QZ_ERROR("Asking to GetGateIntermediateName() on an invalid channel!");
        return nullptr;
    }
    if (mGateIntermediateName)
        return mGateIntermediateName;
    char text[kNameBufferSize];
    std::snprintf(text, sizeof(text), "Gate, Input Channel %02d - Intermediate", mCSTN + 1);
    return CachedName(mGateIntermediateName, text);
}

// One buffer serves inputs and mixes, since a channel keeps its kind for good. Mix channel 4 gives
// "Compressor, Mix Channel 05 - Intermediate", with no strip type or side, so the name survives a
// change of strip.
const char* cChannel::GetCompIntermediateName()
{
    if (mCompIntermediateName)
        return mCompIntermediateName;
    char text[kNameBufferSize];
    if (mChannelType == eInput)
        std::snprintf(text, sizeof(text), "Compressor, Input Channel %02d - Intermediate", mChannelNumber + 1);
    else if (mChannelType == eMix)
        std::snprintf(text, sizeof(text), "Compressor, Mix Channel %02d - Intermediate", mChannelNumber + 1);
    else {
        QZ_ERROR("Asking to GetCompIntermediateName() on an invalid channel!");
        return nullptr;
    }
    return CachedName(mCompIntermediateName, text);
}

const char* cChannel::GetPEQIntermediateName()
{
    if (mPEQIntermediateName)
        return mPEQIntermediateName;
    char text[kNameBufferSize];
    if (mChannelType == eInput)
        std::snprintf(text, sizeof(text), "Parametric EQ, Input Channel %02d - Intermediate", mChannelNumber + 1);
    else if (mChannelType == eMix)
        std::snprintf(text, sizeof(text), "Parametric EQ, Mix Channel %02d - Intermediate", mChannelNumber + 1);
    else {
        QZ_ERROR("Asking to GetPEQIntermediateName() on an invalid channel!");
        return nullptr;
    }
    return CachedName(mPEQIntermediateName, text);
}

// Both sides of an FX return share one intermediate, hence the halving: channels 0 and 1 give 01,
// channels 2 and 3 give 02.
const char* cChannel::GetFXUnitPEQIntermediateName()
{
    if (mChannelType != eFXReturn) {
        QZ_ERROR("Asking for an FX return PEQ intermediate on an invalid channel");
        return nullptr;
    }
    if (mFXUnitPEQIntermediateName)
        return mFXUnitPEQIntermediateName;
    char text[kNameBufferSize];
    std::snprintf(text, sizeof(text), "Parametric EQ, FX Return %02d - Intermediate", mChannelNumber / 2 + 1);
    return CachedName(mFXUnitPEQIntermediateName, text);
}

const char* cChannel::GetProcessingOrderingSelectNetObjectName()
{
    if (mChannelType != eInput) {
        QZ_ERROR("Asking to GetProcessingOrderingSelectNetObjectName() on an invalid channel!");
        return nullptr;
    }
    if (mProcessingOrderingSelectName)
        return mProcessingOrderingSelectName;
    char text[kNameBufferSize];
    std::snprintf(text, sizeof(text), "Processing Ordering Select, Input Channel %02d", mChannelNumber + 1);
    return CachedName(mProcessingOrderingSelectName, text);
}

// Depends on the kind and, for a mix, on whether it is an FX send, so it has to run again when a
// mix changes between the two. DCAs and mute groups share one mixer, and MIDI gets an empty name
// without an error.
void cChannel::CreateMixerName()
{
    const char* mixer = nullptr;
    switch (mChannelType) {
    case eInput: mixer = "Input Mixer"; break;
    case eMix: mixer = IsFXSend() ? "FX Send Mixer" : "Mix Mixer"; break;
    case eFXReturn: mixer = "FX Return Mixer"; break;
    case eMonitor: mixer = "Monitor Mixer"; break;
    case eMIDI: break;
    case eDCA:
    case eMuteGroup: mixer = "DCA Levels and Mutes"; break;
    default: QZ_ERROR("Unhandled Channel Type"); break;
    }
    char* name = new char[kNameBufferSize];
    name[0] = '\0';
    if (mixer)
        ChannelEngineNamesLocal::WritePrefixed(name, Prefix(), mixer);
    delete[] mMixerName;
    mMixerName = name;
}

// Adds an offset to a base that depends on the kind: input 5 gives 0x3185, mix 3 gives 0x2043. An
// FX send goes by its unit, not its channel number; its base 0x1010 leaves 16 values before the
// DCAs start at 0x1020, so a unit number above 15 would land on a DCA.
UWORD cChannel::GetMuteParam() const
{
    switch (mChannelType) {
    case eInput: return UWORD(0x3180 + mChannelNumber);
    case eMix: return IsFXSend() ? UWORD(0x1010 + GetFXUnitNumber()) : UWORD(0x2040 + mChannelNumber);
    case eFXReturn: return UWORD(0x1860 + mChannelNumber);
    case eDCA: return UWORD(0x1020 + mChannelNumber);
    // The monitor values aren't consecutive, so they are written out: 0 gives 0x1001, 1 gives
    // 0x1003, and any other number logs an error and gives 0.
    case eMonitor:
        if (mChannelNumber == 0)
            return 0x1001;
        if (mChannelNumber == 1)
            return 0x1003;
        QZ_ERROR("Unhandled Monitor Number %d", int(mChannelNumber));
        return 0;
    default: QZ_ERROR("Unhandled Type %d, Number %d", int(mChannelType), int(mChannelNumber)); return 0;
    }
}

// Goes by the kind alone, so a mix without processing also gets 4; HasPEQ or HasFXUnitPEQ tells
// whether the channel has an EQ at all.
UBYTE cChannel::GetNumberOfParamEQBands() const
{
    if (mChannelType == eInput || mChannelType == eMix || mChannelType == eFXReturn)
        return 4;
    QZ_ERROR("Unsupported PEQ Channel Type");
    return 0;
}

// The type goes in as a plain number and is cast to eMeterType unchecked, so these numbers must
// follow that enum. Inputs use 1 to 9, processed mixes 10 to 18, IEM and wedge strips 19 to 21, FX
// sends 26 to 28, FX returns 29, 30, 33 and 34. A number above 255 would wrap in the UBYTE.
sMeterPoint cChannel::Meter(int type, int number) const { return sMeterPoint{eMeterType(type), UBYTE(number)}; }

// The format must hold exactly one %d, for the strip type. Returning a point with eMeterNone lets
// callers pass it on without a separate failure result.
sMeterPoint cChannel::NoMeter(const char* format) const
{
    QZ_ERROR(format, int(mCST));
    return sMeterPoint{eMeterNone, 0};
}

// Chooses the one meter that stands for the channel: an input shows its post-delay point, a
// processed mix the point after fader and mute, an FX return the point after its EQ.
sMeterPoint cChannel::GetMainMeterPoint() const
{
    if (mCST == eInputChannelStrip)
        return Meter(5, mChannelNumber);
    if (IsProcessedMixChannelStrip(mCST))
        return Meter(15, mChannelNumber);
    if (IsFXSend())
        return GetFXSendMeterPoint();
    if (mCST == eFXReturnChannelStrip)
        return GetFXUnitPostEQMeterPoint();
    if (IsPAFL())
        return GetPAFLChannelMeterPoint();
    return NoMeter("No Main Meter for ChannelStripType: %d");
}

sMeterPoint cChannel::GetPostDelayMeterPoint() const
{
    return mCST == eInputChannelStrip ? Meter(5, mChannelNumber)
                                      : NoMeter("No PostDelay Meter for ChannelStripType: %d");
}

sMeterPoint cChannel::GetPostDigitalAttenMeterPoint() const
{
    if (mCST == eInputChannelStrip)
        return Meter(1, mChannelNumber);
    if (IsProcessedMixChannelStrip(mCST))
        return Meter(10, mChannelNumber);
    return NoMeter("No PostDigitalAtten Meter for ChannelStripType: %d");
}

sMeterPoint cChannel::GetPostPreampModelMeterPoint() const
{
    return mCST == eInputChannelStrip ? Meter(2, mChannelNumber)
                                      : NoMeter("No PostPreampModel Meter for ChannelStripType: %d");
}

sMeterPoint cChannel::GetPostPEQMeterPoint() const
{
    if (mCST == eInputChannelStrip)
        return Meter(3, mChannelNumber);
    if (IsProcessedMixChannelStrip(mCST))
        return Meter(12, mChannelNumber);
    if (mCST == eFXReturnChannelStrip)
        return GetFXUnitPostEQMeterPoint();
    return NoMeter("No PostPEQ Meter for ChannelStripType: %d");
}

sMeterPoint cChannel::GetPostGEQMeterPoint() const
{
    return IsProcessedMixChannelStrip(mCST) ? Meter(13, mChannelNumber)
                                            : NoMeter("No PostGEQ Meter for ChannelStripType: %d");
}

sMeterPoint cChannel::GetPostCompMeterPoint() const
{
    if (mCST == eInputChannelStrip)
        return Meter(4, mChannelNumber);
    if (IsProcessedMixChannelStrip(mCST))
        return Meter(14, mChannelNumber);
    return NoMeter("No PostComp Meter for ChannelStripType: %d");
}

sMeterPoint cChannel::GetPostGateSCMeterPoint() const
{
    return mCST == eInputChannelStrip ? Meter(6, mChannelNumber)
                                      : NoMeter("No PostGateSC Meter for ChannelStripType: %d");
}

sMeterPoint cChannel::GetPostCompSCMeterPoint() const
{
    if (mCST == eInputChannelStrip)
        return Meter(7, mChannelNumber);
    if (IsProcessedMixChannelStrip(mCST))
        return Meter(17, mChannelNumber);
    return NoMeter("No PostCompSC Meter for ChannelStripType: %d");
}

sMeterPoint cChannel::GetGateGRMeterPoint() const
{
    return mCST == eInputChannelStrip ? Meter(8, mChannelNumber)
                                      : NoMeter("No GateGR Meter for ChannelStripType: %d");
}

sMeterPoint cChannel::GetCompGRMeterPoint() const
{
    if (mCST == eInputChannelStrip)
        return Meter(9, mChannelNumber);
    if (IsProcessedMixChannelStrip(mCST))
        return Meter(18, mChannelNumber);
    return NoMeter("No CompGR Meter for ChannelStripType: %d");
}

sMeterPoint cChannel::GetPostMixMatrixMeterPoint() const
{
    return IsProcessedMixChannelStrip(mCST) ? Meter(11, mChannelNumber)
                                            : NoMeter("No PostMixMatrix Meter for ChannelStripType: %d");
}

sMeterPoint cChannel::GetMixPostInsertMeterPoint() const
{
    return IsProcessedMixChannelStrip(mCST) ? Meter(16, mChannelNumber)
                                            : NoMeter("No MixPostInsert Meter for ChannelStripType: %d");
}

sMeterPoint cChannel::GetMixPostFaderMuteMeterPoint() const
{
    return IsProcessedMixChannelStrip(mCST) ? Meter(15, mChannelNumber)
                                            : NoMeter("No MixPostFaderMute Meter for ChannelStripType: %d");
}

// The side is in the type and the unit in the number: the right side of a stereo send on unit 2
// gives type 27, number 2. Input and mix points differ, with one type for both sides and the
// channel number to tell them apart.
sMeterPoint cChannel::GetFXSendMeterPoint() const
{
    const UBYTE unit = GetFXUnitNumber();
    if (mCST == eStereoFXSendChannelStrip)
        return Meter(mLeftHandSide ? 26 : 27, unit);
    if (mCST == eMonoFXSendChannelStrip)
        return Meter(28, unit);
    return NoMeter("No FXSend Meter for ChannelStripType: %d");
}

sMeterPoint cChannel::GetFXUnitPreEQMeterPoint() const
{
    const UBYTE unit = GetFXUnitNumber();
    if (mCST == eFXReturnChannelStrip)
        return Meter(mLeftHandSide ? 29 : 30, unit);
    return NoMeter("No FXReturnPreFadePreEQ Meter for ChannelStripType: %d");
}

sMeterPoint cChannel::GetFXUnitPostEQMeterPoint() const
{
    const UBYTE unit = GetFXUnitNumber();
    if (mCST == eFXReturnChannelStrip)
        return Meter(mLeftHandSide ? 33 : 34, unit);
    return NoMeter("No FXReturnPreFadePostEQ Meter for ChannelStripType: %d");
}

// The number is always 0, as only the type tells the points apart: 19 and 20 for the two IEM
// sides, 21 for the wedge.
sMeterPoint cChannel::GetPAFLChannelMeterPoint() const
{
    if (mCST == eStereoIEMChannelStrip)
        return Meter(mLeftHandSide ? 19 : 20, 0);
    if (mCST == eMonoWedgeChannelStrip)
        return Meter(21, 0);
    return NoMeter("No PAFL Meter for ChannelStripType: %d");
}
