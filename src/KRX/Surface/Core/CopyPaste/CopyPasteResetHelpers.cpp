/*
 * Turns a data type and a channel key into the name of the net object that holds the setting,
 * written into a buffer the caller supplies. GetDataNetObjectName picks a builder by data type,
 * and the builders choose the wording by channel type and finish through InputName, MixName, a
 * formatted print or Fail. Preamps take a longer way: the channel gives its audio source, and the
 * source's socket gives the name, so the result follows the patch. What is known of the mix rack
 * comes through mContext, and the code also has an answer for when that is still null.
 */
#include "KRX/Surface/Core/CopyPaste/CopyPasteResetHelpers.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/Surface/Core/CopyPaste/CopyPasteResetContext.h"

#include <QMutex>

#include <cstdio>

namespace CopyPasteResetHelpersDetail {
// Guards the making and deleting of gInstance, not the use of the pointer handed out, so nobody
// may go on using that pointer after DeleteInstance.
QMutex gInstanceMutex;
cCopyPasteResetHelpers* gInstance = nullptr;
// Input numbers run from 0 to 127. ChannelIsStereo halves the number to find its flag, so this
// bound keeps that index at 63 or less.
constexpr int kInputs = 128;
// Shared by FX returns, DCAs and MIDI strips, numbered 0 to 31.
constexpr int kNumberedChannels = 32;

// Builds a name in the caller's buffer, cut at its size. Every request names
// tens of objects: plain appends cost far less than a formatted print.
class cNameWriter
{
public:
    // The buffer must hold kNameSize bytes. It is ended at once, so it is a valid string even
    // before the first append.
    explicit cNameWriter(char* buffer) : mStart(buffer), mPosition(buffer) { *mPosition = '\0'; }
    cNameWriter& Text(const char* text)
    {
        // The last byte is kept for the terminator: with a size of 128 at most 127 characters are
        // stored, and further text is dropped without a report.
        char* const end = mStart + cCopyPasteResetHelpers::kNameSize - 1;
        while (*text && mPosition < end)
            *mPosition++ = *text++;
        *mPosition = '\0';
        return *this;
    }
    // At least two digits, as "%02d" gives them.
    cNameWriter& Number(int value)
    {
        // Room for the ten digits of the largest 32-bit int and, in the second array, the
        // terminator.
        char reversed[12];
        int length = 0;
        // A negative value is written as "00".
        unsigned rest = value < 0 ? 0u : unsigned(value);
        // Digits come out lowest first, so 128 is held as 8, 2, 1. The test stands at the end of
        // the loop so that 0 still gives one digit.
        do {
            reversed[length++] = char('0' + rest % 10);
            rest /= 10;
        } while (rest);
        // The padding zero is added last because the order is turned round below: 7 is held as 7,
        // 0 and comes out as "07", while 128 keeps its three digits.
        if (length < 2)
            reversed[length++] = '0';
        char digits[12];
        for (int i = 0; i < length; ++i)
            digits[i] = reversed[length - 1 - i];
        digits[length] = '\0';
        return Text(digits);
    }

private:
    char* mStart;
    char* mPosition;
};
} // namespace CopyPasteResetHelpersDetail

// The lock spans both the test and the creation, so two threads asking first at the same time get
// one and the same object. A new instance has no context until SetHelpers is called.
cCopyPasteResetHelpers* cCopyPasteResetHelpers::Instance()
{
    QMutexLocker lock(&CopyPasteResetHelpersDetail::gInstanceMutex);
    if (!CopyPasteResetHelpersDetail::gInstance)
        CopyPasteResetHelpersDetail::gInstance = new cCopyPasteResetHelpers();
    return CopyPasteResetHelpersDetail::gInstance;
}

void cCopyPasteResetHelpers::DeleteInstance()
{
    QMutexLocker lock(&CopyPasteResetHelpersDetail::gInstanceMutex);
    // Deleting null does nothing, so a second call is harmless. Clearing the pointer lets a later
    // Instance() make a fresh object, which needs its context set again.
    delete CopyPasteResetHelpersDetail::gInstance;
    CopyPasteResetHelpersDetail::gInstance = nullptr;
}

std::string cCopyPasteResetHelpers::Prefix() const { return mContext ? mContext->GetMixRackPrefix() : std::string(); }

// The mix's number in the rack's current configuration, counted over all mix types, or kNoMix
// while there is no context.
UBYTE cCopyPasteResetHelpers::MixNumber(const sChannelStripKey& key) const
{
    return mContext ? mContext->GetMixerConfiguration().GetNumberOfMixChannel(key) : sMixerConfigurationSettings::kNoMix;
}

// These words become part of the object names MixName builds, so changing one changes which object
// is sought. An unknown type is logged and gives an empty string, not null, so the result can be
// appended as it is.
const char* cCopyPasteResetHelpers::GetMixTypeName(UBYTE type)
{
    switch (type) {
    case eMonoGroupChannelStrip: return "Mono Group";
    case eStereoGroupChannelStrip: return "Stereo Group";
    case eMonoAuxChannelStrip: return "Mono Aux";
    case eStereoAuxChannelStrip: return "Stereo Aux";
    case eMonoFXSendChannelStrip: return "Mono FX";
    case eStereoFXSendChannelStrip: return "Stereo FX";
    case eMainChannelStrip: return "Main";
    case eMonoMatrixChannelStrip: return "Mono Matrix";
    case eStereoMatrixChannelStrip: return "Stereo Matrix";
    case eMonoWedgeChannelStrip: return "Mono Wedge";
    case eStereoIEMChannelStrip: return "Stereo IEM";
    default: QZ_ERROR("Fool, this ain't no mix channel type %d", type); return "";
    }
}

// Returns false so that a caller can refuse in a single return expression. The format must take
// exactly one int.
bool cCopyPasteResetHelpers::Fail(char* name, const char* format, int type)
{
    name[0] = '\0';
    QZ_ERROR(format, type);
    return false;
}

bool cCopyPasteResetHelpers::InputName(const char* what, const sChannelStripKey& key, char* name,
                                       const char* suffix) const
{
    // Key numbers count from 0 and names from 1: input 0 becomes "01" and input 127 becomes "128".
    // The temporary string from Prefix() lives to the end of this whole statement, so its c_str()
    // stays valid along the chain.
    CopyPasteResetHelpersDetail::cNameWriter(name).Text(Prefix().c_str()).Text(what).Number(key.mNumber + 1).Text(suffix);
    return true;
}

// For example, stereo aux number 4 with rightSide set and "Mix Delay" gives "Mix Delay, Stereo Aux
// Channel 05 Right" after the prefix. Where no side applies the name still ends with the space
// after the number.
bool cCopyPasteResetHelpers::MixName(const char* what, const sChannelStripKey& key, bool rightSide, char* name) const
{
    const char* side = "";
    switch (key.mType) {
    case eStereoGroupChannelStrip:
    case eStereoAuxChannelStrip:
    case eStereoFXSendChannelStrip:
    case eStereoMatrixChannelStrip: side = GetLeftRightString(rightSide); break;
    case eMainChannelStrip:
        // The main's type does not tell its width, so the configuration is asked. Without a
        // context it is named like a mono mix, with no side.
        if (mContext && mContext->GetMixerConfiguration().IsMixChannelStereo(MixNumber(key)))
            side = GetLeftRightString(rightSide);
        break;
    default: break;
    }
    CopyPasteResetHelpersDetail::cNameWriter(name)
        .Text(Prefix().c_str())
        .Text(what)
        .Text(", ")
        .Text(GetMixTypeName(key.mType))
        .Text(" Channel ")
        .Number(key.mNumber + 1)
        .Text(" ")
        .Text(side);
    return true;
}

// The data types that belong to inputs alone take no notice of rightSide; they name the object of
// the key's own channel. Any channel type that lacks the setting goes through Fail.
bool cCopyPasteResetHelpers::GetDataNetObjectName(UBYTE dataType, const sChannelStripKey& key, bool rightSide,
                                                  char* name) const
{
    const bool input = key.mType == eInputChannelStrip;
    const bool mix = IsMixChannel(key);
    const int type = key.mType;
    name[0] = '\0';
    switch (dataType) {
    case eCPRDataPreamp: return GetPreampNetObjectName(key, rightSide, name);
    case eCPRDataTrim: return GetDigitalAttenuatorNetObjectName(key, rightSide, name);
    case eCPRDataStereoImage:
        return input ? InputName("Stereo Image Input Channel ", key, name)
                     : Fail(name, "No Stereo Image for channel type %d", type);
    case eCPRDataPreampModel:
        return input ? InputName("Preamp Model Input Channel ", key, name)
                     : Fail(name, "No Preamp Model for channel type %d", type);
    case eCPRDataHPF:
        return input ? InputName("Highpass Filter Input Channel ", key, name)
                     : Fail(name, "No HPF for channel type %d", type);
    case eCPRDataLPF:
        return input ? InputName("Lowpass Filter Input Channel ", key, name)
                     : Fail(name, "No LPF for channel type %d", type);
    case eCPRDataGate:
        return input ? InputName("Gate, Input Channel ", key, name)
                     : Fail(name, "No Gate for channel type %d", type);
    case eCPRDataGateSCF:
        return input ? InputName("SCF Gate, Input Channel ", key, name)
                     : Fail(name, "No Gate SC for channel type %d", type);
    case eCPRDataGateSCSource:
        return input ? InputName("Gate side chain source, Input Channel ", key, name)
                     : Fail(name, "No Gate SC Source for channel type %d", type);
    case eCPRDataPEQ: return GetPEQNetObjectName(key, rightSide, name);
    // The four band gains live in one intermediate object per channel, so they share a name. The
    // manager tells the bands apart by the parameter it writes.
    case eCPRDataPEQLFGain:
    case eCPRDataPEQLMGain:
    case eCPRDataPEQHMGain:
    case eCPRDataPEQHFGain: return GetPEQIntermediateNetObjectName(key, name);
    case eCPRDataGEQ: return GetGEQNetObjectName(key, rightSide, name);
    case eCPRDataCompressor: return GetCompressorNetObjectName(key, rightSide, name);
    case eCPRDataCompressorSCSource: return GetCompressorSCSourceNetObjectName(key, rightSide, name);
    case eCPRDataDelay: return GetDelayNetObjectName(key, rightSide, name);
    case eCPRDataDirectOut:
        return input ? InputName("Direct Output, Input Channel ", key, name)
                     : Fail(name, "No Direct Out for channel type %d", type);
    case eCPRDataMixAssignments:
        // The name carries neither prefix nor channel, since one object serves all channels; the
        // manager puts the channel's type and number in the message data instead.
        std::snprintf(name, kNameSize, "%s", "Mix Assignments Copy Paste Reset Manager");
        return true;
    case eCPRDataMIDIStrip:
        if (key.mType != eMIDIChannelStrip)
            return Fail(name, "No MIDI strip for channel type %d", type);
        // A MIDI strip belongs to the surface, so its name has no mix rack prefix. Number 0 gives
        // "Surface Strip, MIDI 01".
        std::snprintf(name, kNameSize, "Surface Strip, MIDI %02d", key.mNumber + 1);
        return true;
    case eCPRDataFXPEQ: return GetFXUnitPEQNetObjectName(key, rightSide, name);
    case eCPRDataFXPEQLFGain:
    case eCPRDataFXPEQLMGain:
    case eCPRDataFXPEQHMGain:
    case eCPRDataFXPEQHFGain: return GetFXUnitPEQIntermediateNetObjectName(key, name);
    case eCPRDataMeteringBallistics:
        std::snprintf(name, kNameSize, "%s", "Metering Repeater");
        return true;
    default: (void)mix; return Fail(name, "Unknown target data type %d", dataType);
    }
}

// A preamp belongs to a socket and not to a channel, so the name depends on what is patched to the
// channel at the time of the call.
bool cCopyPasteResetHelpers::GetPreampNetObjectName(const sChannelStripKey& key, bool rightSide, char* name) const
{
    if (!ChannelCanHaveAudioSource(key))
        return Fail(name, "Channel type %d cannot have an audio source", key.mType);
    sAudioSource source = GetChannelAudioSource(key);
    // The right side is taken to be the socket after the left one: a local source number 4 gives
    // "05" for the left and "06" for the right. The right channel's own patch is not consulted.
    if (rightSide)
        ++source.mNumber;
    if (GetPreampNetObjectNameFromAudioSource(source, name))
        return true;
    name[0] = '\0';
    // Logged here and not in the lookup, because AudioSourceHasPreamp uses that same lookup as a
    // question to which false is an ordinary answer.
    QZ_ERROR("Channel type %d number %d does not have a preamp", key.mType, key.mNumber);
    return false;
}

bool cCopyPasteResetHelpers::GetDigitalAttenuatorNetObjectName(const sChannelStripKey& key, bool rightSide,
                                                               char* name) const
{
    // The right side of an input pair is the next input channel, so the offset is 2 in place of 1:
    // key number 4 gives "05" for the left and "06" for the right.
    if (key.mType == eInputChannelStrip) {
        CopyPasteResetHelpersDetail::cNameWriter(name)
            .Text(Prefix().c_str())
            .Text("Digital Attenuator Input Channel ")
            .Number(key.mNumber + (rightSide ? 2 : 1));
        return true;
    }
    // A mix has one number for both sides, and its attenuators differ by the words Left and Right.
    return IsMixChannel(key) ? MixName("Digital Attenuator", key, rightSide, name)
                             : Fail(name, "No Digital Attenuator for channel type %d", key.mType);
}

bool cCopyPasteResetHelpers::GetPEQNetObjectName(const sChannelStripKey& key, bool rightSide, char* name) const
{
    // Inputs take no notice of rightSide here; the key's own channel names the object.
    if (key.mType == eInputChannelStrip)
        return InputName("Parametric EQ, Input Channel ", key, name);
    return IsMixChannel(key) ? MixName("Parametric EQ", key, rightSide, name)
                             : Fail(name, "No PEQ for channel type %d", key.mType);
}

bool cCopyPasteResetHelpers::GetPEQIntermediateNetObjectName(const sChannelStripKey& key, char* name) const
{
    if (key.mType == eInputChannelStrip)
        return InputName("Parametric EQ, Input Channel ", key, name, " - Intermediate");
    if (!IsMixChannel(key))
        return Fail(name, "No PEQ Intermediate for channel type %d", key.mType);
    // This object is named by the mix's number over all types, not by type and number as in
    // MixName. It has no side, so both sides of a stereo mix share it. A mix number of 9 gives
    // "Mix Channel 10".
    std::snprintf(name, kNameSize, "%sParametric EQ, Mix Channel %02d - Intermediate", Prefix().c_str(),
                  MixNumber(key) + 1);
    return true;
}

bool cCopyPasteResetHelpers::GetGEQNetObjectName(const sChannelStripKey& key, bool rightSide, char* name) const
{
    // Inputs have no graphic EQ and are refused with the other types that are not mixes.
    return IsMixChannel(key) ? MixName("Graphic EQ", key, rightSide, name)
                             : Fail(name, "No GEQ for channel type %d", key.mType);
}

bool cCopyPasteResetHelpers::GetCompressorNetObjectName(const sChannelStripKey& key, bool rightSide, char* name) const
{
    if (key.mType == eInputChannelStrip)
        return InputName("Compressor, Input Channel ", key, name);
    return IsMixChannel(key) ? MixName("Compressor", key, rightSide, name)
                             : Fail(name, "No Compressor for channel type %d", key.mType);
}

bool cCopyPasteResetHelpers::GetCompressorSCSourceNetObjectName(const sChannelStripKey& key, bool rightSide,
                                                                char* name) const
{
    if (key.mType == eInputChannelStrip)
        return InputName("Compressor side chain source, Input Channel ", key, name);
    return IsMixChannel(key) ? MixName("Compressor side chain source", key, rightSide, name)
                             : Fail(name, "No Compressor SC Source for channel type %d", key.mType);
}

bool cCopyPasteResetHelpers::GetDelayNetObjectName(const sChannelStripKey& key, bool rightSide, char* name) const
{
    if (key.mType == eInputChannelStrip)
        return InputName("Delay, Input Channel ", key, name);
    // The wording differs between the kinds: "Delay" for an input, "Mix Delay" for a mix.
    return IsMixChannel(key) ? MixName("Mix Delay", key, rightSide, name)
                             : Fail(name, "No Delay for channel type %d", key.mType);
}

bool cCopyPasteResetHelpers::GetFXUnitPEQNetObjectName(const sChannelStripKey& key, bool rightSide, char* name) const
{
    if (key.mType != eFXReturnChannelStrip)
        return Fail(name, "No PEQ for channel type %d", key.mType);
    // The side stands before the number here, as in "FX Return Left 03", unlike in MixName, where
    // it comes last.
    std::snprintf(name, kNameSize, "%sParametric EQ, FX Return %s %02d", Prefix().c_str(),
                  GetLeftRightString(rightSide), key.mNumber + 1);
    return true;
}

bool cCopyPasteResetHelpers::GetFXUnitPEQIntermediateNetObjectName(const sChannelStripKey& key, char* name) const
{
    if (key.mType != eFXReturnChannelStrip)
        return Fail(name, "No PEQ Intermediate for channel type %d", key.mType);
    // One intermediate object serves both sides of the return, so no side is named.
    std::snprintf(name, kNameSize, "%sParametric EQ, FX Return %02d - Intermediate", Prefix().c_str(),
                  key.mNumber + 1);
    return true;
}

// Mixes are looked up in the rack's configuration, and without a context none of them exists. The
// other types are tested against fixed bounds.
bool cCopyPasteResetHelpers::ChannelExists(const sChannelStripKey& key) const
{
    switch (key.mType) {
    case eInputChannelStrip: return key.mNumber < CopyPasteResetHelpersDetail::kInputs;
    case eMonoGroupChannelStrip:
    case eStereoGroupChannelStrip:
    case eMonoAuxChannelStrip:
    case eStereoAuxChannelStrip:
    case eMonoFXSendChannelStrip:
    case eStereoFXSendChannelStrip:
    case eMainChannelStrip:
    case eMonoMatrixChannelStrip:
    case eStereoMatrixChannelStrip: return mContext && mContext->GetMixerConfiguration().DoesMixChannelExist(key);
    case eFXReturnChannelStrip:
    case eDCAChannelStrip:
    case eMIDIChannelStrip: return key.mNumber < CopyPasteResetHelpersDetail::kNumberedChannels;
    case eMonoWedgeChannelStrip:
    // There is one wedge strip and one IEM strip, both numbered 0.
    case eStereoIEMChannelStrip: return key.mNumber == 0;
    default: QZ_ERROR("Unhandled ChannelStripType:%d", key.mType); return false;
    }
}

bool cCopyPasteResetHelpers::ChannelIsStereo(const sChannelStripKey& key) const
{
    // Two neighbouring inputs share one flag: 6 and 7 both read mStereo[3]. The range test has to
    // come first because it protects the array index.
    if (key.mType == eInputChannelStrip)
        return key.mNumber < CopyPasteResetHelpersDetail::kInputs && mContext &&
               mContext->GetInputStereoConfiguration().mStereo[key.mNumber / 2] != 0;
    // The configuration decides for every mix, even where the type's name already says mono or
    // stereo.
    if (IsMixChannel(key))
        return mContext && mContext->GetMixerConfiguration().IsMixChannelStereo(MixNumber(key));
    // FX returns count as stereo without asking; the types left over, such as DCAs and MIDI
    // strips, count as mono.
    return key.mType == eFXReturnChannelStrip;
}

bool cCopyPasteResetHelpers::IsMixChannel(const sChannelStripKey& key)
{
    // The range test leans on the order of eChannelStripType: each type placed from
    // eMonoGroupChannelStrip to eMainChannelStrip counts as a mix. The two matrix types are tested
    // by name.
    return (key.mType >= eMonoGroupChannelStrip && key.mType <= eMainChannelStrip) ||
           key.mType == eMonoMatrixChannelStrip || key.mType == eStereoMatrixChannelStrip;
}

bool cCopyPasteResetHelpers::ChannelCanHaveAudioSource(const sChannelStripKey& key)
{
    return key.mType == eInputChannelStrip || IsProcessedMixChannelStrip(key.mType);
}

bool cCopyPasteResetHelpers::ChannelHasPreamp(const sChannelStripKey& key) const
{
    // The type is tested first because GetChannelAudioSource logs an error for a type that cannot
    // have a source.
    return ChannelCanHaveAudioSource(key) && AudioSourceHasPreamp(GetChannelAudioSource(key));
}

sAudioSource cCopyPasteResetHelpers::GetChannelAudioSource(const sChannelStripKey& key) const
{
    if (!ChannelCanHaveAudioSource(key)) {
        QZ_ERROR("Channel type %d cannot have an audio source", key.mType);
        return sAudioSource(eAudioSourceNone, 0);
    }
    // Without a context the channel counts as unpatched. eAudioSourceNone has no case in the
    // preamp lookup, so it ends there as "no preamp".
    if (!mContext)
        return sAudioSource(eAudioSourceNone, 0);
    if (key.mType == eInputChannelStrip)
        return mContext->GetInputChannelSource(key.mNumber);
    return mContext->GetExternalAudioSourceFromMixNumber(MixNumber(key));
}

bool cCopyPasteResetHelpers::AudioSourceHasPreamp(const sAudioSource& source) const
{
    // The name is thrown away; only whether one could be made matters here.
    char name[kNameSize];
    return GetPreampNetObjectNameFromAudioSource(source, name);
}

// Returns false, with an empty name and nothing logged, when the source has no preamp.
bool cCopyPasteResetHelpers::GetPreampNetObjectNameFromAudioSource(const sAudioSource& source, char* name) const
{
    const int m = source.mNumber;
    const std::string prefix = Prefix();
    name[0] = '\0';
    switch (source.meType) {
    case eAudioSourceLocalSocket:
        if (m >= 64)
            return false;
        std::snprintf(name, kNameSize, "%sStageBox Analogue Input, Number %02d", prefix.c_str(), m + 1);
        return true;
    case eAudioSourceNetworkPort:
        // Network port sources 0 to 7 are the surface's own analogue inputs, named without the
        // rack prefix.
        if (m <= 7) {
            std::snprintf(name, kNameSize, "Surface Analogue Input, Number %02d", m + 1);
            return true;
        }
        // Sources 12 to 43 are an expander's four slots of eight. Source 20 lies in slot (20 - 12)
        // / 8 = 1 and is named number 20 - 11 = 09. Sources 8 to 11 and those above 43 have no
        // preamp, nor has a slot without an analogue input card.
        if (m >= 12 && m <= 43 && mContext && mContext->IsAnalogueInputSlot(false, 0, UBYTE((m - 12) / 8))) {
            std::snprintf(name, kNameSize, "Surface Corvex Analogue Input, Number %02d", m - 11);
            return true;
        }
        return false;
    case eAudioSourceExpander1:
    case eAudioSourceExpander2: {
        const UBYTE device = source.meType == eAudioSourceExpander1 ? 0 : 1;
        // The range and context tests must come before the call that uses them. With m below 32
        // the slot m / 8 stays within 0 to 3.
        if (m >= 32 || !mContext || !mContext->IsAnalogueInputSlot(true, device, UBYTE(m / 8)))
            return false;
        // The second expander's inputs are numbered after the 32 of the first: source 5 there is 5
        // + 1 + 32 = 38.
        std::snprintf(name, kNameSize, "%sStageBox Corvex Analogue Input, Number %02d", prefix.c_str(),
                      m + 1 + 32 * device);
        return true;
    }
    default: return false;
    }
}
