/*
 * Translates a channel strip key into the name of the engine object that holds its gain, mute,
 * pan, PAFL or sends, and into the parameter number there. Answers that depend on the mixer or
 * input configuration use the one stored at the time of the call, so results taken before a change
 * may no longer hold. For a strip key, an empty name or a parameter of 0 means there is nothing to
 * link. The object also receives the Channel Mapper's short or long reports for FX channels, keeps
 * them as flags and tells its registered listeners of changes.
 */
#include "KRX/KRXCommon/SoftControls/SoftControlAssignmentHelpers.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/SoftControls/SCAHShortFXListener.h"
#include "KTS-Standards/ValueEncodings.h"
#include "QZNet/Core/ParameterLinkingCommand.h"
#include "QZNet/Core/QZNetMethods.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace SoftControlAssignmentHelpers {
constexpr UBYTE kNumberOfInputs = 128;
constexpr UBYTE kNumberOfFXReturnsAndDCAs = 32;
constexpr UBYTE kNumberOfMonitors = 2;
constexpr UBYTE kNumberOfMixNumbers = 64;
// The object's own parameters: returns from 0x1000 and sends from 0x1010, which leaves room for 16
// return flags. EntrypointMessage tells the two kinds apart by this boundary.
constexpr UWORD kShortReturnParameter = 0x1000;
constexpr UWORD kShortSendParameter = 0x1010;
constexpr UWORD kMapperShortReturn = 0x10A0;
constexpr UWORD kMapperShortSend = 0x10B0;
// First of a run indexed by mix number: mix 4 is 0x101F. GetTalkbackAssignParameter keeps the mix
// number below 64.
constexpr UWORD kTalkbackAssign = 0x101B;

// The engine object that carries a strip type's gain, mute, pan and PAFL, with
// the first parameter of each (0: the object has none).
struct sEngineObject {
    const char* mName;
    UWORD mGain;
    UWORD mMute;
    UWORD mPan;
    UWORD mPAFL;
};

const sEngineObject kInputMixer = {"Input Mixer", 0x3000, 0x3180, 0x3200, 0x3500};
const sEngineObject kMixMixer = {"Mix Mixer", 0x2000, 0x2040, 0x2100, 0xA280};
const sEngineObject kFXSendMixer = {"FX Send Mixer", 0x1000, 0x1010, 0, 0x1020};
const sEngineObject kFXReturnMixer = {"FX Return Mixer", 0x1800, 0x1860, 0x1880, 0x1940};
const sEngineObject kDCALevelsAndMutes = {"DCA Levels and Mutes", 0x1000, 0x1020, 0, 0x1040};
// The wedge's gain and mute; the in-ear's follow two parameters on.
const sEngineObject kMonitorMixer = {"Monitor Mixer", 0x1000, 0x1001, 0, 0};

// Null for a type outside the table. The types ChannelExists accepts all have an entry here, so a
// caller that has tested the channel first may use the result without a null test; a new type must
// be added to both.
const sEngineObject* EngineObject(eChannelStripType type)
{
    switch (type) {
    case eInputChannelStrip: return &kInputMixer;
    case eMonoGroupChannelStrip:
    case eStereoGroupChannelStrip:
    case eMonoAuxChannelStrip:
    case eStereoAuxChannelStrip:
    case eMainChannelStrip:
    case eMonoMatrixChannelStrip:
    case eStereoMatrixChannelStrip: return &kMixMixer;
    case eMonoFXSendChannelStrip:
    case eStereoFXSendChannelStrip: return &kFXSendMixer;
    case eFXReturnChannelStrip: return &kFXReturnMixer;
    case eDCAChannelStrip: return &kDCALevelsAndMutes;
    case eMonoWedgeChannelStrip:
    case eStereoIEMChannelStrip: return &kMonitorMixer;
    default: return nullptr;
    }
}

bool IsMonitor(eChannelStripType type) { return type == eMonoWedgeChannelStrip || type == eStereoIEMChannelStrip; }

UWORD MonitorOffset(eChannelStripType type) { return type == eStereoIEMChannelStrip ? 2 : 0; }

// A range test, so it rests on the order of eChannelStripType: a type added between these two
// values would pass as well.
bool IsAuxOrFXSend(eChannelStripType type) { return type >= eMonoAuxChannelStrip && type <= eStereoFXSendChannelStrip; }

bool IsMatrix(eChannelStripType type) { return type == eMonoMatrixChannelStrip || type == eStereoMatrixChannelStrip; }

// Groups, auxes, mains and matrices: the mix types whose offset is their mix number.
bool IsMixNumbered(eChannelStripType type)
{
    return (type >= eMonoGroupChannelStrip && type <= eStereoAuxChannelStrip) || type == eMainChannelStrip ||
           IsMatrix(type);
}

void CopyText(char (&to)[cSoftControlAssignmentHelpers::kMaxTextLength + 1], const char* from)
{
    // Cuts a longer text to kMaxTextLength characters and ends it with a zero; null becomes an
    // empty text.
    std::snprintf(to, sizeof(to), "%s", from ? from : "");
}
} // namespace SoftControlAssignmentHelpers

cSoftControlAssignmentHelpers::cSoftControlAssignmentHelpers(const char* name, const char* unitPrefix,
                                                             const char* meteringRepeaterName,
                                                             const char* midiManagerName,
                                                             const char* sceneManagerName,
                                                             const sMixerConfigurationSettings& mixerConfiguration,
                                                             const sInputConfigurationSettings& inputConfiguration)
    : cNetObject(name, kNumberOfParameters, false, false), mMixerConfiguration(mixerConfiguration),
      mInputConfiguration(inputConfiguration)
{
    SoftControlAssignmentHelpers::CopyText(mUnitPrefix, unitPrefix);
    SoftControlAssignmentHelpers::CopyText(mMeteringRepeaterName, meteringRepeaterName);
    SoftControlAssignmentHelpers::CopyText(mMIDIManagerName, midiManagerName);
    SoftControlAssignmentHelpers::CopyText(mSceneManagerName, sceneManagerName);
    AssignDefaultMixChannel();
    // FX channels count as short until the Channel Mapper says otherwise, so none is hidden for
    // being long before the first report.
    std::fill(std::begin(mShortFXReturn), std::end(mShortFXReturn), true);
    std::fill(std::begin(mShortFXSend), std::end(mShortFXSend), true);
    // Done last, so that reports coming in over the new links find the flags already set.
    CreateAssignments();
}

cSoftControlAssignmentHelpers::~cSoftControlAssignmentHelpers()
{
    // Done first, while the flags and the listener list that a message would touch still exist.
    Unregister();
}

void cSoftControlAssignmentHelpers::CreateAssignments()
{
    namespace h = SoftControlAssignmentHelpers;
    char mapper[kNameBufferSize];
    WritePrefixed(mapper, "Channel Mapper");
    // For index 3, the mapper's 0x10A3 feeds this object's 0x1003 and its 0x10B3 feeds 0x1013.
    for (UWORD i = 0; i < kNumberOfFX; ++i) {
        CreateAssignmentsUtility(mapper, static_cast<UWORD>(h::kMapperShortReturn + i), mObjectName,
                                 static_cast<UWORD>(h::kShortReturnParameter + i), false, 0, 1);
        CreateAssignmentsUtility(mapper, static_cast<UWORD>(h::kMapperShortSend + i), mObjectName,
                                 static_cast<UWORD>(h::kShortSendParameter + i), false, 0, 1);
    }
}

void cSoftControlAssignmentHelpers::MixerConfigurationChanged(const sMixerConfigurationSettings& configuration)
{
    mMixerConfiguration = configuration;
    // The default must follow, since a new configuration may have gained or lost its main
    // channels. Controls already linked are not touched here; their owner rebuilds them.
    AssignDefaultMixChannel();
}

void cSoftControlAssignmentHelpers::InputConfigurationChanged(const sInputConfigurationSettings& configuration)
{
    mInputConfiguration = configuration;
}

void cSoftControlAssignmentHelpers::AssignDefaultMixChannel()
{
    mDefaultMixKey = mMixerConfiguration.GetNumberOfMainMixChannels() > 0 ? sChannelStripKey(eMainChannelStrip, 0)
                                                                          : sChannelStripKey();
}

bool cSoftControlAssignmentHelpers::IsRightOfStereoInput(UBYTE input) const
{
    // Inputs pair up as 0/1, 2/3 and so on: input 5 is odd and belongs to pair 2, so it is a right
    // side if that pair is stereo.
    return (input & 1) != 0 && mInputConfiguration.IsPairStereo(input / 2);
}

void cSoftControlAssignmentHelpers::WritePrefixed(char* name, const char* objectName) const
{
    // The size is not passed in, so `name` must have room for kNameBufferSize characters; a longer
    // result is cut.
    std::snprintf(name, kNameBufferSize, "%s%s", mUnitPrefix, objectName);
}

void cSoftControlAssignmentHelpers::WriteEngineObjectName(char* name, const sChannelStripKey& key) const
{
    // Emptied first, so a channel that does not exist leaves an empty name rather than a stale
    // one.
    name[0] = '\0';
    if (!ChannelExists(key))
        return;
    if (const auto* object = SoftControlAssignmentHelpers::EngineObject(key.mType))
        WritePrefixed(name, object->mName);
}

UBYTE cSoftControlAssignmentHelpers::ExistingMixNumber(const sChannelStripKey& key) const
{
    if (!SoftControlAssignmentHelpers::IsMixNumbered(key.mType))
        return sMixerConfigurationSettings::kNoMix;
    return mMixerConfiguration.GetNumberOfMixChannel(key);
}

// ---- names

void cSoftControlAssignmentHelpers::GetNetObjectName(char* name, const sChannelStripKey& key) const
{
    WriteEngineObjectName(name, key);
}

void cSoftControlAssignmentHelpers::GetGainNetObjectName(char* name, const sChannelStripKey& key) const
{
    WriteEngineObjectName(name, key);
}

void cSoftControlAssignmentHelpers::GetMuteNetObjectName(char* name, const sChannelStripKey& key) const
{
    WriteEngineObjectName(name, key);
}

// A name alone does not promise a pan: for a DCA this gives its engine object, while
// GetPanParameter gives 0. Check the parameter before linking.
void cSoftControlAssignmentHelpers::GetPanNetObjectName(char* name, const sChannelStripKey& key) const
{
    WriteEngineObjectName(name, key);
}

void cSoftControlAssignmentHelpers::GetPAFLNetObjectName(char* name, const sChannelStripKey& key) const
{
    WriteEngineObjectName(name, key);
}

// A send belongs to its source: input 3 into an aux is a parameter of the Input Mixer, not of the
// aux's Mix Mixer.
void cSoftControlAssignmentHelpers::GetSendGainNetObjectName(char* name, const sChannelStripKey& source,
                                                             const sChannelStripKey& destination) const
{
    name[0] = '\0';
    if (IsSendGainConfigurationValid(source, destination))
        WriteEngineObjectName(name, source);
}

void cSoftControlAssignmentHelpers::GetSendPanNetObjectName(char* name, const sChannelStripKey& source,
                                                            const sChannelStripKey& destination) const
{
    GetSendGainNetObjectName(name, source, destination);
}

void cSoftControlAssignmentHelpers::GetTalkbackAssignNetObjectName(char* name, const sChannelStripKey& key) const
{
    name[0] = '\0';
    // Asks the parameter function, so name and parameter agree on which channels have a talkback
    // assignment.
    if (GetTalkbackAssignParameter(key) != 0)
        WritePrefixed(name, "Channel Mapper");
}

void cSoftControlAssignmentHelpers::GetFXUnitNetObjectName(char* name, UBYTE unit) const
{
    if (unit >= kNumberOfFX) {
        QZ_ERROR("FXUnit %d is not valid", unit);
        return;
    }
    char object[32];
    // Units count from 0 here but from 01 in the object name: unit 0 is "FX Manager 01".
    std::snprintf(object, sizeof(object), "FX Manager %02d", unit + 1);
    WritePrefixed(name, object);
}

void cSoftControlAssignmentHelpers::GetZerodBNetObjectName(char* name) const { WritePrefixed(name, "Zero dB Mic-Pre"); }

// ---- parameters

UWORD cSoftControlAssignmentHelpers::GetChannelParameterOffset(const sChannelStripKey& key) const
{
    // Gives the channel's place within its run of parameters. An absent mix gives 0, which is also
    // the offset of a real channel, so a mix key should pass ChannelExists first.
    switch (key.mType) {
    case eInputChannelStrip: return IsRightOfStereoInput(key.mNumber) ? key.mNumber - 1 : key.mNumber;
    case eMonoFXSendChannelStrip: return key.mNumber;
    // Stereo sends follow the mono ones: with 4 mono sends, stereo send 1 has offset 5.
    case eStereoFXSendChannelStrip: return static_cast<UWORD>(mMixerConfiguration.mNumberOfMonoFXSends + key.mNumber);
    // Each return takes two places, so return 3 starts at 6.
    case eFXReturnChannelStrip: return static_cast<UWORD>(2 * key.mNumber);
    case eDCAChannelStrip: return key.mNumber;
    case eMonoWedgeChannelStrip:
    case eStereoIEMChannelStrip: return 0;
    default: break;
    }
    if (SoftControlAssignmentHelpers::IsMixNumbered(key.mType)) {
        const UBYTE mix = mMixerConfiguration.GetNumberOfMixChannel(key);
        if (mix == sMixerConfigurationSettings::kNoMix) {
            QZ_ERROR("Channel is not in current mixer config");
            return 0;
        }
        return mix;
    }
    QZ_ERROR("Unsupported channel type");
    return 0;
}

UWORD cSoftControlAssignmentHelpers::GetGainParameter(const sChannelStripKey& key) const
{
    // The right side of a stereo input counts as absent and gives 0, so such a key has to go
    // through AdjustChannelStripKey first.
    if (!ChannelExists(key))
        return 0;
    // Not null, as the channel exists. DCA 3 gives 0x1000 + 3 = 0x1003. A monitor is placed by its
    // type: 0x1000 for a wedge, 0x1002 for an in-ear.
    const auto* object = SoftControlAssignmentHelpers::EngineObject(key.mType);
    if (SoftControlAssignmentHelpers::IsMonitor(key.mType))
        return static_cast<UWORD>(object->mGain + SoftControlAssignmentHelpers::MonitorOffset(key.mType));
    return static_cast<UWORD>(object->mGain + GetChannelParameterOffset(key));
}

UWORD cSoftControlAssignmentHelpers::GetMuteParameter(const sChannelStripKey& key) const
{
    if (!ChannelExists(key))
        return 0;
    const auto* object = SoftControlAssignmentHelpers::EngineObject(key.mType);
    if (SoftControlAssignmentHelpers::IsMonitor(key.mType))
        return static_cast<UWORD>(object->mMute + SoftControlAssignmentHelpers::MonitorOffset(key.mType));
    return static_cast<UWORD>(object->mMute + GetChannelParameterOffset(key));
}

UWORD cSoftControlAssignmentHelpers::GetPanParameter(const sChannelStripKey& key) const
{
    if (!ChannelExists(key))
        return 0;
    const auto* object = SoftControlAssignmentHelpers::EngineObject(key.mType);
    // Tested before the offset is added: DCA 5 would otherwise give 0 + 5, which looks like a real
    // parameter.
    if (object->mPan == 0)
        return 0;
    return static_cast<UWORD>(object->mPan + GetChannelParameterOffset(key));
}

UWORD cSoftControlAssignmentHelpers::GetPAFLParameter(const sChannelStripKey& key, UBYTE paflNumber) const
{
    if (!ChannelExists(key))
        return 0;
    // The monitors' table entry has 0 for PAFL, so going on would yield a false parameter number.
    if (SoftControlAssignmentHelpers::IsMonitor(key.mType)) {
        QZ_ERROR("Cannot PAFL a monitor channel");
        return 0;
    }
    const auto* object = SoftControlAssignmentHelpers::EngineObject(key.mType);
    // Ten parameters per channel, indexed by PAFL number: input 4 with PAFL 1 gives 0x3500 + 40 +
    // 1 = 0x3529. A number of 10 or more would fall into the next channel's ten.
    return static_cast<UWORD>(object->mPAFL + 10 * GetChannelParameterOffset(key) + paflNumber);
}

UWORD cSoftControlAssignmentHelpers::GetMeterParameter(const sChannelStripKey& key) const
{
    switch (key.mType) {
    // Inputs are metered one by one, right sides included, so the number is not moved to the left
    // side: input 5 is 0x121C. Nothing here tests that the input exists.
    case eInputChannelStrip: return static_cast<UWORD>(0x1217 + key.mNumber);
    case eMonoFXSendChannelStrip:
    case eStereoFXSendChannelStrip: {
        // Sends come in pairs 16 apart, the second 3 after the first: offset 3 gives 0x1739 + 16 +
        // 3 = 0x174C. The returns start 8 further on in the same blocks and lie 2 apart, so return
        // 3 is 0x1741 + 16 + 2 = 0x1753.
        const UWORD offset = GetChannelParameterOffset(key);
        return static_cast<UWORD>(0x1739 + 16 * (offset / 2) + 3 * (offset % 2));
    }
    case eFXReturnChannelStrip: return static_cast<UWORD>(0x1741 + 16 * (key.mNumber / 2) + 2 * (key.mNumber % 2));
    case eDCAChannelStrip: return 0;
    case eMonoWedgeChannelStrip: return 0x16D9;
    case eStereoIEMChannelStrip: return 0x16D7;
    default: break;
    }
    if (SoftControlAssignmentHelpers::IsMixNumbered(key.mType)) {
        const UBYTE mix = ExistingMixNumber(key);
        // The test keeps kNoMix from being added as if it were a mix number; mix 5 gives 0x15DC.
        return mix == sMixerConfigurationSettings::kNoMix ? 0 : static_cast<UWORD>(0x15D7 + mix);
    }
    QZ_ERROR("Unsupported channel type");
    return 0;
}

bool cSoftControlAssignmentHelpers::IsSendGainConfigurationValid(const sChannelStripKey& source,
                                                                 const sChannelStripKey& destination) const
{
    // Absent channels are turned down here without an error of this function's own; the wrong
    // pairings of types below are logged.
    if (!ChannelExists(source) || !ChannelExists(destination))
        return false;
    if (SoftControlAssignmentHelpers::IsAuxOrFXSend(destination.mType)) {
        switch (source.mType) {
        case eInputChannelStrip:
        case eMonoGroupChannelStrip:
        case eStereoGroupChannelStrip:
        case eFXReturnChannelStrip: return true;
        default:
            QZ_ERROR("Cannot send channel type %d to Aux/FX Send channel", static_cast<int>(source.mType));
            return false;
        }
    }
    if (SoftControlAssignmentHelpers::IsMatrix(destination.mType)) {
        // Groups, auxes and mains feed a matrix; an input or FX return does not, though it may
        // feed an aux or FX send.
        if ((source.mType >= eMonoGroupChannelStrip && source.mType <= eStereoAuxChannelStrip) ||
            source.mType == eMainChannelStrip)
            return true;
        QZ_ERROR("Cannot send channel type %d to Matrix channel", static_cast<int>(source.mType));
        return false;
    }
    QZ_ERROR("Cannot send to channel type %d", static_cast<int>(destination.mType));
    return false;
}

UWORD cSoftControlAssignmentHelpers::GetSendGainParameter(const sChannelStripKey& source,
                                                          const sChannelStripKey& destination) const
{
    return SendParameter(source, destination, false);
}

UWORD cSoftControlAssignmentHelpers::GetSendPanParameter(const sChannelStripKey& source,
                                                         const sChannelStripKey& destination) const
{
    return SendParameter(source, destination, true);
}

UWORD cSoftControlAssignmentHelpers::SendParameter(const sChannelStripKey& source, const sChannelStripKey& destination,
                                                   bool pan) const
{
    if (!IsSendGainConfigurationValid(source, destination))
        return 0;
    // Rows of 64, one per source mix, with the matrix's mix number as the column: source mix 2
    // into mix 30 gives 0x8280 + 128 + 30 = 0x831E.
    if (SoftControlAssignmentHelpers::IsMatrix(destination.mType))
        return static_cast<UWORD>((pan ? 0x9280 : 0x8280) + 64 * mMixerConfiguration.GetNumberOfMixChannel(source) +
                                  mMixerConfiguration.GetNumberOfMixChannel(destination));
    switch (source.mType) {
    case eInputChannelStrip:
        // Columns are bus numbers here. Input 3 into bus 10 gives 0x9A00 + 192 + 10 = 0x9ACA, and
        // its pan is 0xBACA. 128 inputs of 64 take 0x2000 numbers, exactly the distance to the pan
        // block.
        return static_cast<UWORD>((pan ? 0xBA00 : 0x9A00) + 64 * GetChannelParameterOffset(source) +
                                  mMixerConfiguration.GetBusNumberForMix(destination));
    case eFXReturnChannelStrip:
        // A return takes two places of 64, hence 128: return 2 into bus 10 gives 0x3280 + 256 + 10
        // = 0x338A.
        return static_cast<UWORD>((pan ? 0x3A80 : 0x3280) + 128 * source.mNumber +
                                  mMixerConfiguration.GetBusNumberForMix(destination));
    default:
        // Only groups get this far, as the validity test admits no other source type for these
        // destinations.
        return static_cast<UWORD>((pan ? 0x5280 : 0x4280) + 64 * mMixerConfiguration.GetNumberOfMixChannel(source) +
                                  mMixerConfiguration.GetNumberOfMixChannel(destination));
    }
}

UWORD cSoftControlAssignmentHelpers::GetTalkbackAssignParameter(const sChannelStripKey& key) const
{
    if (!IsValidTalkbackAssignChannel(key))
        return 0;
    // Wedge and in-ear keys pass the test but have no mix number: the Channel
    // Mapper has no talkback assignment for them, and 0x101B + 255 would be
    // another of its parameters.
    const UBYTE mix = mMixerConfiguration.GetNumberOfMixChannel(key);
    if (mix >= SoftControlAssignmentHelpers::kNumberOfMixNumbers)
        return 0;
    return static_cast<UWORD>(SoftControlAssignmentHelpers::kTalkbackAssign + mix);
}

// ---- queries

bool cSoftControlAssignmentHelpers::ChannelExists(const sChannelStripKey& key) const
{
    namespace h = SoftControlAssignmentHelpers;
    switch (key.mType) {
    // With inputs 4 and 5 paired as stereo, 4 exists and 5 does not; the pair is reached through
    // its left side.
    case eInputChannelStrip: return key.mNumber < h::kNumberOfInputs && !IsRightOfStereoInput(key.mNumber);
    case eMainChannelStrip: return mMixerConfiguration.IsMainChannelStripNumberValid(key.mNumber);
    case eFXReturnChannelStrip:
    case eDCAChannelStrip: return key.mNumber < h::kNumberOfFXReturnsAndDCAs;
    case eMonoWedgeChannelStrip:
    case eStereoIEMChannelStrip: return key.mNumber < h::kNumberOfMonitors;
    case eMonoGroupChannelStrip:
    case eStereoGroupChannelStrip:
    case eMonoAuxChannelStrip:
    case eStereoAuxChannelStrip:
    case eMonoFXSendChannelStrip:
    case eStereoFXSendChannelStrip:
    case eMonoMatrixChannelStrip:
    case eStereoMatrixChannelStrip: return mMixerConfiguration.DoesMixChannelExist(key);
    default: return false;
    }
}

bool cSoftControlAssignmentHelpers::ChannelIsNotHidden(const sChannelStripKey& key) const
{
    if (!ChannelExists(key))
        return false;
    switch (key.mType) {
    case eMonoFXSendChannelStrip:
    // Send flags are looked up by offset, mono sends first: with 4 mono sends, stereo send 1 is
    // judged by flag 5.
    case eStereoFXSendChannelStrip: return IsFXSendShort(static_cast<UBYTE>(GetChannelParameterOffset(key)));
    case eFXReturnChannelStrip: return IsFXReturnShort(key.mNumber);
    default: return true;
    }
}

bool cSoftControlAssignmentHelpers::IsMixChannel(const sChannelStripKey& key) const
{
    return (key.mType >= eMonoGroupChannelStrip && key.mType <= eMainChannelStrip) ||
           SoftControlAssignmentHelpers::IsMatrix(key.mType) || SoftControlAssignmentHelpers::IsMonitor(key.mType);
}

bool cSoftControlAssignmentHelpers::MixChannelExists(const sChannelStripKey& key) const
{
    if (!IsMixChannel(key))
        return false;
    if (key.mType == eMainChannelStrip)
        return mMixerConfiguration.IsMainChannelStripNumberValid(key.mNumber);
    if (SoftControlAssignmentHelpers::IsMonitor(key.mType))
        return key.mNumber < SoftControlAssignmentHelpers::kNumberOfMonitors;
    return mMixerConfiguration.DoesMixChannelExist(key);
}

bool cSoftControlAssignmentHelpers::IsValidTalkbackAssignChannel(const sChannelStripKey& key) const
{
    switch (key.mType) {
    case eMonoGroupChannelStrip:
    case eStereoGroupChannelStrip:
    case eMonoAuxChannelStrip:
    case eStereoAuxChannelStrip:
    case eMonoMatrixChannelStrip:
    case eStereoMatrixChannelStrip: return mMixerConfiguration.DoesMixChannelExist(key);
    case eMainChannelStrip: return mMixerConfiguration.IsMainChannelStripNumberValid(key.mNumber);
    case eMonoWedgeChannelStrip:
    case eStereoIEMChannelStrip: return key.mNumber < SoftControlAssignmentHelpers::kNumberOfMonitors;
    default: return false;
    }
}

sChannelStripKey cSoftControlAssignmentHelpers::AdjustChannelStripKey(const sChannelStripKey& key) const
{
    if (key.mType != eInputChannelStrip)
        return key;
    return sChannelStripKey(key.mType, AdjustInputNumber(key.mNumber));
}

UBYTE cSoftControlAssignmentHelpers::AdjustInputNumber(UBYTE input) const
{
    // Input 5 becomes 4 when pair 2 is stereo; a left side or a mono input keeps its number.
    return IsRightOfStereoInput(input) ? static_cast<UBYTE>(input - 1) : input;
}

UBYTE cSoftControlAssignmentHelpers::GetMixChannelNumber(const sChannelStripKey& key) const
{
    // Gives a bus number, where GetChannelNumber2 gives the mix number for groups, auxes and
    // mains. The two results are not interchangeable.
    if (key.mType >= eMonoGroupChannelStrip && key.mType <= eMainChannelStrip)
        return mMixerConfiguration.GetBusNumberForMix(key);
    if (SoftControlAssignmentHelpers::IsMatrix(key.mType))
        return mMixerConfiguration.GetNumberOfMixChannel(key);
    if (key.mType == eFXReturnChannelStrip)
        return static_cast<UBYTE>(2 * key.mNumber);
    return key.mNumber;
}

UBYTE cSoftControlAssignmentHelpers::GetChannelNumber2(const sChannelStripKey& key) const
{
    if (SoftControlAssignmentHelpers::IsMixNumbered(key.mType))
        return mMixerConfiguration.GetNumberOfMixChannel(key);
    if (key.mType == eFXReturnChannelStrip)
        return static_cast<UBYTE>(2 * key.mNumber);
    return key.mNumber;
}

bool cSoftControlAssignmentHelpers::MixSelectActiveForChannel(const sChannelStripKey& channel,
                                                              const sChannelStripKey& mix) const
{
    // Mains are selected together unless the mode is LRM: in another mode, main 1 counts as
    // selected when the mix is main 0.
    if (channel.mType == eMainChannelStrip && mix.mType == eMainChannelStrip) {
        if (mMixerConfiguration.mMainMixMode != eMainMixLRM)
            return true;
        // Left, right and mono: the mono bus selects only itself, the stereo pair its two sides.
        return mix.mNumber == 2 ? channel.mNumber == 2 : channel.mNumber < 2;
    }
    return channel == mix;
}

// ---- short FX flags

void cSoftControlAssignmentHelpers::AddShortFXListener(cSCAHShortFXListener* listener)
{
    // The list holds plain pointers and refuses null and duplicates, so each listener is told once
    // per change. A listener must be removed before it is destroyed.
    if (listener && std::find(mShortFXListeners.begin(), mShortFXListeners.end(), listener) == mShortFXListeners.end())
        mShortFXListeners.push_back(listener);
}

void cSoftControlAssignmentHelpers::RemoveShortFXListener(cSCAHShortFXListener* listener)
{
    mShortFXListeners.erase(std::remove(mShortFXListeners.begin(), mShortFXListeners.end(), listener),
                            mShortFXListeners.end());
}

void cSoftControlAssignmentHelpers::OnFXShortReturn(UBYTE fxReturn, bool isShort)
{
    // Repeats of the known state stop here, so listeners hear of real changes only.
    if (fxReturn >= kNumberOfFX || mShortFXReturn[fxReturn] == isShort)
        return;
    // Stored before the listeners are told, so that one asking ChannelIsNotHidden gets the answer
    // for the new state.
    mShortFXReturn[fxReturn] = isShort;
    // A copy: a listener may remove itself while it is told.
    const std::vector<cSCAHShortFXListener*> listeners = mShortFXListeners;
    for (cSCAHShortFXListener* listener : listeners)
        listener->ShortFXReturnChanged();
}

void cSoftControlAssignmentHelpers::OnFXShortSend(UBYTE fxSend, bool isShort)
{
    if (fxSend >= kNumberOfFX || mShortFXSend[fxSend] == isShort)
        return;
    mShortFXSend[fxSend] = isShort;
    // Copied for the same reason as with the returns; a listener added during the round is first
    // told at the next change.
    const std::vector<cSCAHShortFXListener*> listeners = mShortFXListeners;
    for (cSCAHShortFXListener* listener : listeners)
        listener->ShortFXSendChanged();
}

void cSoftControlAssignmentHelpers::EntrypointMessage(cQZNetMessage& message)
{
    namespace h = SoftControlAssignmentHelpers;
    const UWORD method = message.mMethod;
    if (method < h::kShortReturnParameter || method >= h::kShortReturnParameter + kNumberOfParameters) {
        cNetObject::EntrypointMessage(message);
        return;
    }
    if (!message.RequireLength(1, mObjectName))
        return;
    const bool isShort = UBYTEToBool(message.GetDataBufferUBYTE(0));
    // 0x1003 is return 3 and 0x1013 is send 3; an index of kNumberOfFX or more is dropped by the
    // function called.
    if (method < h::kShortSendParameter)
        OnFXShortReturn(static_cast<UBYTE>(method - h::kShortReturnParameter), isShort);
    else
        OnFXShortSend(static_cast<UBYTE>(method - h::kShortSendParameter), isShort);
}
