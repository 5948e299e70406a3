/*
 * Keeps a copy of one input's mixer, preamp and processing settings, shows them on the connected
 * listeners and passes surface moves back to the engine. Parameter links feed engine values into
 * EntrypointMessage, whose handlers store the value and refresh whatever displays it; surface
 * events go the other way, storing the value, informing the links and updating the other controls
 * for the same setting. The current mix, the rotary function and the no-sends-on-faders setting
 * together decide what the keys, pan, fader and lower display mean. mFaderFollowsMainLevel records
 * which level the fader holds, so it has to change together with the displayed fader value. Preamp
 * links depend on the audio source and the trim setting, so they are removed under the old values
 * before being made under the new ones.
 */
#include "KRX/Surface/Core/Strips/StripInputChannel.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/Surface/Core/Strips/BankSwitcherManager.h"
#include "KRX/Surface/Core/Strips/ChannelListener.h"
#include "KRX/Surface/Core/Strips/StripChannelSources.h"
#include "KRX/Surface/Core/Strips/StripServices.h"
#include "KTS-Standards/ValueEncodings.h"
#include "QZNet/Core/ParameterLinkingCommand.h"

#include <cstdio>
#include <cstring>

namespace StripInputChannelFile {
constexpr const char* kInputMixer = "Input Mixer";
constexpr const char* kMeteringRepeater = "Metering Repeater";
constexpr UWORD kPanRefreshTop = 75;
constexpr UWORD kPanMoveTop = 74;
// Marks a custom rotary without a usable mix. Callers either compare with it or test the number
// against kNumberOfMixes, and both must reject it.
constexpr UBYTE kNoMix = 255;

// One link of the input mixer's per-channel parameters to the strip.
struct sInputMixerRow {
    // First parameter of a block holding one number per input; the input number is added to it, so
    // the main level of input 5 is 0x3000 + 5 = 0x3005.
    UWORD mSource;
    UWORD mStrip;
    // False when the strip only receives the value and its own changes are not carried back to the
    // mixer.
    bool mBidirectional;
};
// The 0x3000 bases lie 0x80 apart, which leaves room for inputs 0 to 127. A larger input number
// would run into the next row's block, for example from main level into main assign.
const sInputMixerRow kInputMixerRows[] = {
    {0x3000, cChannelStripControl::M_MAIN_LEVEL, true},
    {0x3080, cChannelStripControl::M_MAIN_ASSIGN, true},
    {0x3100, cChannelStripControl::M_MAIN_MONO_ASSIGN, true},
    {0x3180, cChannelStripControl::M_MUTE, true},
    {0xEA00, cChannelStripControl::M_MUTED_BY_DCA, false},
    {0x3200, cChannelStripControl::M_MAIN_PAN, true},
    {0x3280, cChannelStripControl::M_IMAGE_CONTROL_2, true},
    {0x3300, cChannelStripControl::M_MAIN_LCR_MODE, true},
    {0x3380, cChannelStripControl::M_MAIN_DIVERGENCE, true},
    {0x3400, cChannelStripControl::M_MAIN_LFE_SEND, true},
    {0x3480, cChannelStripControl::M_MAIN_NON_LFE_LEVEL, true},
};

// Works as a range test, so the mono and stereo aux and FX send types have to stay consecutive in
// the enumeration, with no other type between the two ends.
bool IsSendType(eChannelStripType type)
{
    return type >= eMonoAuxChannelStrip && type <= eStereoFXSendChannelStrip;
}
} // namespace StripInputChannelFile

cStripInputChannel::cStripInputChannel(const char* name, sStripConfig config, cBankSwitcherManager* manager,
                                       cStripRackContext* rack, const cStripChannelSources* sources)
    : cChannelStripControl(name, kNumberOfParameters, false, config, manager, rack), mSources(sources)
{
    mConfig.mDSPChannel = mConfig.mNumber;
    // The select message names an input by this byte: the rack's selector
    // shows the input of that number, so it must be the input's own.
    mConfig.mMixNumber = mConfig.mNumber;
    // Both inputs of a pair ask for the same pair index: inputs 4 and 5 both give 2. Without a
    // rack the strip counts as mono. This has to be known before the socket text and the links are
    // made, because both depend on mStereo.
    mStereo = rack && rack->GetInputConfiguration().IsPairStereo(mConfig.mNumber / 2);
    SetDSPChannelString();
    SetSocketIDString();
    // Makes the fixed links only. The preamp and PAFL links have their own methods, because they
    // depend on the source and on a PAFL number.
    CreateAssignments(0);
}

cStripInputChannel::~cStripInputChannel() = default;

// --- names and links -------------------------------------------------------

void cStripInputChannel::Path(char* out, size_t size, const char* name) const
{
    // Rack objects carry the rack's prefix, which tells them from objects of the surface itself.
    // Without a rack the bare name is used, and a name too long for the buffer is cut.
    std::snprintf(out, size, "%s%s", mRack ? mRack->GetMixRackPrefix() : "", name);
}

// The format must hold exactly one int conversion, since the number is the only argument passed to
// it.
void cStripInputChannel::FormatInputObject(char* out, size_t size, const char* format, int number) const
{
    std::snprintf(out, size, format, number);
}

// Makes the links when remove is 0 and takes the same list away otherwise. The list is worked out
// afresh from the rack prefix, the mixer configuration and mStereo on each call, so these must be
// the same at removal as they were at creation, or some old links would not be matched.
void cStripInputChannel::CreateAssignments(UBYTE remove)
{
    using namespace StripInputChannelFile;
    const UBYTE ch = mConfig.mNumber;
    char mixer[sParameterLinkingCommand::kPathSize];
    Path(mixer, sizeof(mixer), kInputMixer);
    // Puts this strip at the receiving end of each link. Links that start at the strip call
    // CreateAssignmentsUtility directly instead.
    auto link = [&](const char* source, UWORD sourceParameter, UWORD stripParameter, bool bi, UBYTE sync) {
        CreateAssignmentsUtility(source, sourceParameter, mObjectName, stripParameter, bi, remove, sync);
    };
    for (const sInputMixerRow& row : kInputMixerRows)
        link(mixer, UWORD(row.mSource + ch), row.mStrip, row.mBidirectional, 1);

    // Groups, then sends, in mix-number order; a stereo bus by its left side.
    const sMixerConfigurationSettings config =
        mRack ? mRack->GetMixerConfiguration() : sMixerConfigurationSettings();
    // Counts mix numbers, not buses: a stereo bus takes two. With two mono groups and one stereo
    // group the links use 0, 1 and 2, and m ends at 4, which is where the first send starts.
    int m = 0;
    // The bound on m keeps M_GROUP_ASSIGN + m inside its block even if the configuration asks for
    // more buses than there are mix numbers.
    for (int g = 0; g < config.mNumberOfMonoGroups + config.mNumberOfStereoGroups && m < kNumberOfMixes; ++g) {
        link(mixer, UWORD(0x3A00 + 64 * ch + m), UWORD(M_GROUP_ASSIGN + m), true, 1);
        m += g < config.mNumberOfMonoGroups ? 1 : 2;
    }
    const int monoSends = config.mNumberOfMonoFXSends + config.mNumberOfMonoAuxes;
    const int stereoSends = config.mNumberOfStereoFXSends + config.mNumberOfStereoAuxes;
    // Carries on with the m left by the groups and takes the mono sends before the stereo ones.
    // Starting again from 0 would tie the sends to the groups' mix numbers.
    for (int s = 0; s < monoSends + stereoSends && m < kNumberOfMixes; ++s) {
        const bool stereo = s >= monoSends;
        // Each input owns 64 consecutive numbers in a send block. For input 3 and mix 4 the level
        // is 0x9A00 + 192 + 4 = 0x9AC4, and the assign sits at the same offset from 0x5A00.
        link(mixer, UWORD(0x9A00 + 64 * ch + m), UWORD(M_AUX_GAIN + m), true, 1);
        link(mixer, UWORD(0x5A00 + 64 * ch + m), UWORD(M_AUX_ASSIGN + m), true, 1);
        link(mixer, UWORD(0x7A00 + 64 * ch + m), UWORD(M_AUX_PRE + m), true, 1);
        // A mono send has no pan to link, so its mAuxPan entry is not fed from the mixer.
        if (stereo)
            link(mixer, UWORD(0xBA00 + 64 * ch + m), UWORD(M_AUX_PAN + m), true, 1);
        m += stereo ? 2 : 1;
    }
    // DCA assigns are spaced 32 per input, unlike the 64 of the mix blocks, so input 2 starts at
    // 0xDA00 + 64 = 0xDA40.
    for (int k = 0; k < kNumberOfDCAs; ++k)
        link(mixer, UWORD(0xDA00 + 32 * ch + k), UWORD(M_DCA_ASSIGN_1 + k), true, 1);
    link(mixer, UWORD(0xEA80 + ch), M_WEDGE_ASSIGN, true, 1);
    link(mixer, UWORD(0xEB00 + ch), M_IEM_ASSIGN, true, 1);

    char path[sParameterLinkingCommand::kPathSize];
    Path(path, sizeof(path), "Scene safe manager");
    link(path, UWORD(0x1000 + ch), M_MAIN_SCENE_SAFE, true, 1);
    Path(path, sizeof(path), "Input Channel Name Colour Manager");
    // Name and colour are linked one way: the strip shows them but does not write them back to the
    // manager.
    link(path, UWORD(0x1000 + ch), M_NAME, false, 1);
    link(path, UWORD(0x1080 + ch), M_COLOUR, false, 1);

    char object[64];
    // Object names count inputs from 1 while ch counts from 0, so input 0 is "Input Channel 01".
    // The text must match the object's name exactly, including the two-digit padding.
    FormatInputObject(object, sizeof(object), "Compressor, Input Channel %02d - Intermediate", ch + 1);
    Path(path, sizeof(path), object);
    // The threshold is linked both ways because a custom rotary can turn it, while the enabled
    // state is only received.
    link(path, 0x1000, M_COMPRESSOR_THRESHOLD, true, 1);
    link(path, 0x1007, M_COMPRESSOR_ENABLED, false, 1);
    FormatInputObject(object, sizeof(object), "Gate, Input Channel %02d - Intermediate", ch + 1);
    Path(path, sizeof(path), object);
    link(path, 0x1005, M_GATE_ENABLED, false, 1);
    FormatInputObject(object, sizeof(object), "Highpass Filter Input Channel %02d - Intermediate", ch + 1);
    Path(path, sizeof(path), object);
    link(path, 0x1002, M_HPF_FREQUENCY, true, 1);
    FormatInputObject(object, sizeof(object), "Direct Output, Input Channel %02d", ch + 1);
    Path(path, sizeof(path), object);
    link(path, 0x1001, M_DIRECT_OUT_LEVEL, true, 1);
    if (mStereo) {
        // The strip drives the right channel's direct output of the pair too.
        FormatInputObject(object, sizeof(object), "Direct Output, Input Channel %02d", ch + 2);
        Path(path, sizeof(path), object);
        CreateAssignmentsUtility(mObjectName, M_DIRECT_OUT_LEVEL, path, 0x1001, false, remove, 0);
    }

    // The repeater is the surface's own: no prefix.
    link(kMeteringRepeater, UWORD(0x1217 + ch), M_METER_MONO_LEFT, false, 0);
    link(kMeteringRepeater, UWORD(0x1867 + ch), M_PEAK_MONO_LEFT, false, 1);
    // These bases are the left ones plus one, so the right meter and peak are those of the next
    // input. For input 4 the left meter is 0x121B and the right one 0x121C.
    if (mStereo) {
        link(kMeteringRepeater, UWORD(0x1218 + ch), M_METER_RIGHT, false, 0);
        link(kMeteringRepeater, UWORD(0x1868 + ch), M_PEAK_RIGHT, false, 1);
    }
    link(kMeteringRepeater, UWORD(0x1397 + ch), M_GATE_REDUCTION, false, 0);
    link(kMeteringRepeater, UWORD(0x1417 + ch), M_COMPRESSOR_REDUCTION, false, 0);

    Path(path, sizeof(path), "PreAmp Option Manager");
    link(path, UWORD(0x1000 + ch), M_TRIM_ON_SURFACE, false, 1);
}

// Each input has ten PAFL numbers, so input 3 with PAFL 2 is linked to 0x3500 + 30 + 2 = 0x3520. A
// paflNumber of 10 or more would land on the next input. With 128 inputs the block ends at 0x39FF,
// just below the group assigns at 0x3A00.
void cStripInputChannel::CreatePAFLAssignments(UBYTE remove, UBYTE paflNumber)
{
    char mixer[sParameterLinkingCommand::kPathSize];
    Path(mixer, sizeof(mixer), StripInputChannelFile::kInputMixer);
    CreateAssignmentsUtility(mixer, UWORD(0x3500 + 10 * mConfig.mNumber + paflNumber), mObjectName, M_PAFL, true,
                             remove, 1);
}

// Finds the object that sets this input's level from its audio source and links it to
// M_PREAMP_LEVEL: an analogue preamp where there is one, otherwise the input's digital attenuator,
// or nothing when there is no source. On the way it recalculates mNoPreampSource and
// mPreampHasGain, which the displays use. A removal works the object out again too, so it must run
// while the source, the cards and mTrimOnSurface are still those the link was made with.
void cStripInputChannel::CreatePreAmpAssignments(UBYTE remove)
{
    const UBYTE ch = mConfig.mNumber;
    const sAudioSource source = mSources ? mSources->GetInputChannelSource(ch) : sAudioSource();
    const int n = source.mNumber;
    const char* prefix = mRack ? mRack->GetMixRackPrefix() : "";
    // Cleared on each call because the cases below only set the flags that apply; a change from an
    // analogue to a digital source would otherwise keep the gain display.
    mNoPreampSource = false;
    mPreampHasGain = false;
    mPreampSafeLinked = false;

    // Empty until a case fills it. An empty pair means there is no next socket to drive as the
    // right side.
    char preamp[sParameterLinkingCommand::kPathSize] = {};
    char pair[sParameterLinkingCommand::kPathSize] = {};
    // An expander socket: (surface link?, device, card slot, safe manager base, socket, preamp format, first number).
    auto expander = [&](bool surface, UBYTE device, UBYTE slot, const char* safePrefix, const char* safeManager,
                        UWORD safeBase, UBYTE socket, const char* format, int number, bool hasPair) {
        // Leaving here keeps mPreampHasGain false, so an input on a disconnected expander falls
        // back to the digital attenuator.
        if (!mSources || !mSources->IsExpanderDeviceConnected(surface, device))
            return;
        const cStripChannelSources::eExpanderCard card = mSources->GetExpanderCard(surface, device, slot);
        if (card == cStripChannelSources::eExpanderCardAnalogueInput) {
            char object[64];
            std::snprintf(object, sizeof(object), format, number);
            std::snprintf(preamp, sizeof(preamp), "%s%s", safePrefix, object);
            // The last socket has no successor, so the caller says whether number + 1 exists.
            if (hasPair) {
                std::snprintf(object, sizeof(object), format, number + 1);
                std::snprintf(pair, sizeof(pair), "%s%s", safePrefix, object);
            }
            // Set for analogue cards only. A digital input card still gets its scene safe link
            // below, but its level is set by the digital attenuator.
            mPreampHasGain = true;
        } else if (card != cStripChannelSources::eExpanderCardDigitalInput) {
            return;
        }
        LinkIOCardSceneSafe(safePrefix, safeManager, safeBase, socket, remove);
    };

    switch (source.meType) {
    case eAudioSourceLocalSocket:
        // With trim on surface, or a socket above 63, no preamp is chosen and the input ends up on
        // its digital attenuator.
        if (n < 64 && !mTrimOnSurface) {
            char object[64];
            std::snprintf(object, sizeof(object), "StageBox Analogue Input, Number %02d", n + 1);
            std::snprintf(preamp, sizeof(preamp), "%s%s", prefix, object);
            // Socket 63 is the last one, so a stereo input there has no second preamp and pair
            // stays empty.
            if (n < 63) {
                std::snprintf(object, sizeof(object), "StageBox Analogue Input, Number %02d", n + 2);
                std::snprintf(pair, sizeof(pair), "%s%s", prefix, object);
            }
            mPreampHasGain = true;
            LinkIOCardSceneSafe(prefix, "Scene safe manager", 0x1D6B, UBYTE(n), remove);
        }
        break;
    case eAudioSourceNetworkPort:
        if (mTrimOnSurface)
            break;
        // Sockets 0 to 7 have surface preamps and 12 to 43 sit on the expander cards. Numbers 8 to
        // 11 and those above 43 match neither branch and use the digital attenuator.
        if (n <= 7) {
            std::snprintf(preamp, sizeof(preamp), "Surface Analogue Input, Number %02d", n + 1);
            if (n < 7)
                std::snprintf(pair, sizeof(pair), "Surface Analogue Input, Number %02d", n + 2);
            mPreampHasGain = true;
            LinkIOCardSceneSafe("", "Surface Scene Safe Manager", 0x107F, UBYTE(n), remove);
        } else if (n >= 12 && n <= 43) {
            // Eight sockets make a card, counted from 12. Port 25 is therefore socket 13 on card
            // slot 1, and its preamp carries number 14.
            expander(true, 0, UBYTE((n - 12) / 8), "", "Surface Scene Safe Manager", 0x1087, UBYTE(n - 12),
                     "Surface Corvex Analogue Input, Number %02d", n - 11, n <= 42);
        }
        break;
    case eAudioSourceExpander1:
    case eAudioSourceExpander2:
        if (n < 32 && !mTrimOnSurface) {
            const bool second = source.meType == eAudioSourceExpander2;
            // Preamp numbers run on across the two expanders: socket 10 is number 11 on the first
            // and 43 on the second. The card slot is 1 in both cases, because slots count from 0
            // within each device.
            expander(false, second ? 1 : 0, UBYTE(n / 8), prefix, "Scene safe manager", second ? 0x1DCB : 0x1DAB,
                     UBYTE(n), "StageBox Corvex Analogue Input, Number %02d", n + (second ? 33 : 1), n <= 30);
        }
        break;
    case eAudioSourceNone: mNoPreampSource = true; break;
    // These sources exist but have no preamp to control here. mNoPreampSource stays false, so they
    // get the digital attenuator and a trim display.
    case eAudioSourceIOPort1:
    case eAudioSourceIOPort2:
    case eAudioSourceIOPort3:
    case eAudioSourceMonoGroup:
    case eAudioSourceStereoGroup:
    case eAudioSourceMonoAux:
    case eAudioSourceStereoAux:
    case eAudioSourceMain:
    case eAudioSourceMonoMatrix:
    case eAudioSourceStereoMatrix:
    case eAudioSourcePAFL:
    case eAudioSourceFXOutput:
    case eAudioSourceMonitorDSP: break;
    default:
        // An unknown type is logged and then handled like no source, which leaves the input
        // without a preamp link.
        QZ_ERROR("Invalid source type AudioSource.mSourceType = %d", int(source.meType));
        mNoPreampSource = true;
        break;
    }
    // Without a source there is neither a link nor a new rotary range; LinkInputPreAmp blanks the
    // rotary in this case.
    if (mNoPreampSource)
        return;

    if (mPreampHasGain) {
        // The left preamp feeds the strip, and for a stereo input the strip in turn feeds the
        // right one. Both sockets therefore follow a single gain.
        CreateAssignmentsUtility(preamp, 0x1001, mObjectName, M_PREAMP_LEVEL, true, remove, 1);
        if (mStereo && pair[0])
            CreateAssignmentsUtility(mObjectName, M_PREAMP_LEVEL, pair, 0x1001, true, remove, 0);
    } else {
        // The attenuator belongs to the input and not to the socket, so its name uses ch and stays
        // the same whatever the source is.
        char object[64];
        std::snprintf(object, sizeof(object), "Digital Attenuator Input Channel %02d", ch + 1);
        char path[sParameterLinkingCommand::kPathSize];
        Path(path, sizeof(path), object);
        CreateAssignmentsUtility(path, 0x1000, mObjectName, M_PREAMP_LEVEL, true, remove, 1);
    }
    // A removal leaves the range alone, as the creation that follows sets the one for the new
    // source. Gain and trim have different limits, so the rotary has to be told which applies.
    if (!remove) {
        if (mPreampHasGain)
            UpdateListenersGainRotaryRange(nullptr, kPreampGainLower, kPreampGainUpper);
        else
            UpdateListenersGainRotaryRange(nullptr, kTrimLower, kTrimUpper);
    }
}

// The flags tested below are set by the call, so it has to come first. The rotary is touched only
// while it shows gain or trim; with any other function it belongs to something else.
void cStripInputChannel::LinkInputPreAmp(UBYTE remove)
{
    CreatePreAmpAssignments(remove);
    if (RotaryFunction() == eRotaryFunctionGainTrim && mNoPreampSource) {
        UpdateListenersLowerDisplay(eLowerDisplayOff, 0);
        // Colour and name are stored first because the two update calls below take no value and
        // work from what the strip holds.
        mRotaryColour = eRGBLEDOff;
        SetRotaryName("");
        UpdateListenersRotaryColour();
        UpdateListenersRotaryFunctionName();
    }
}

// Builds the short text naming the socket or bus that feeds this input. Unknown types and a strip
// without sources give six blanks, while a known type with a number out of range leaves the
// previous text in place.
void cStripInputChannel::SetSocketIDString()
{
    if (!mSources) {
        std::snprintf(mSocketIdString, sizeof(mSocketIdString), "%s", "      ");
        return;
    }
    const sAudioSource source = mSources->GetInputChannelSource(mConfig.mNumber);
    const int n = source.mNumber;
    char text[32] = {};
    bool slash = false;
    bool keep = false;
    switch (int(source.meType)) {
    case eAudioSourceLocalSocket:
        keep = n > 63;
        std::snprintf(text, sizeof(text), "R-%d", n + 1);
        // Asks for a trailing slash on a stereo input: socket 4 gives "R-5" in mono and "R-5/" in
        // stereo.
        slash = true;
        break;
    case eAudioSourceNetworkPort:
        // One network port number covers several connectors in turn, and each label counts from 1
        // again: 11 is "S-12", 12 is "Zv5-1", 44 is "P4-1" and 172 is "P5-1". The tests run
        // upwards, so each needs only its upper limit.
        if (n <= 11) {
            std::snprintf(text, sizeof(text), "S-%d", n + 1);
            slash = true;
        } else if (n <= 43) {
            std::snprintf(text, sizeof(text), "Zv5-%d", n - 11);
        } else if (n <= 171) {
            std::snprintf(text, sizeof(text), "P4-%d", n - 43);
        } else if (n <= 299) {
            std::snprintf(text, sizeof(text), "P5-%d", n - 171);
        } else if (n == 300) {
            std::snprintf(text, sizeof(text), "%s", mStereo ? "USB LR" : "USB L");
        } else if (n == 301) {
            std::snprintf(text, sizeof(text), "%s", "USB R");
        } else {
            keep = true;
        }
        break;
    case eAudioSourceIOPort1: std::snprintf(text, sizeof(text), "P1-%d", n + 1); break;
    case eAudioSourceIOPort2: std::snprintf(text, sizeof(text), "P2-%d", n + 1); break;
    case eAudioSourceIOPort3: std::snprintf(text, sizeof(text), "P3-%d", n + 1); break;
    case eAudioSourceExpander1: std::snprintf(text, sizeof(text), "Zv1-%d", n + 1); break;
    case eAudioSourceExpander2: std::snprintf(text, sizeof(text), "Zv3-%d", n + 1); break;
    case eAudioSourceMonoGroup: std::snprintf(text, sizeof(text), "Gp%d", n + 1); break;
    // Stereo sources are numbered by side, so 2 and 3 both read "sGp2". Mono groups count singly,
    // and 2 reads "Gp3".
    case eAudioSourceStereoGroup: std::snprintf(text, sizeof(text), "sGp%d", n / 2 + 1); break;
    case eAudioSourceMonoAux: std::snprintf(text, sizeof(text), "Au%d", n + 1); break;
    case eAudioSourceStereoAux: std::snprintf(text, sizeof(text), "sAu%d", n / 2 + 1); break;
    case eAudioSourceMain:
        // A stereo input shows "LR" for either main side, while a mono one names the side it
        // takes.
        if (n == 0)
            std::snprintf(text, sizeof(text), "%s", mStereo ? "LR" : "L");
        else if (n == 1)
            std::snprintf(text, sizeof(text), "%s", mStereo ? "LR" : "R");
        else if (n == 2)
            std::snprintf(text, sizeof(text), "%s", "M/C");
        else
            keep = true;
        break;
    case eAudioSourceMonoMatrix: std::snprintf(text, sizeof(text), "Mx%d", n + 1); break;
    case eAudioSourceStereoMatrix: std::snprintf(text, sizeof(text), "sMx%d", n / 2 + 1); break;
    case eAudioSourcePAFL: std::snprintf(text, sizeof(text), "PFL%d", n / 2 + 1); break;
    case eAudioSourceFXOutput:
        std::snprintf(text, sizeof(text), "FX-%d", n / 2 + 1);
        slash = true;
        break;
    case eAudioSourceMonitorDSP: std::snprintf(text, sizeof(text), "%s", n == 9 ? "SigGen" : "      "); break;
    default: std::snprintf(text, sizeof(text), "%s", "      "); break;
    }
    // Returns before the copy, since text may hold a label for a number that does not exist.
    if (keep)
        return;
    if (slash && mStereo)
        std::strncat(text, "/", sizeof(text) - std::strlen(text) - 1);
    std::snprintf(mSocketIdString, sizeof(mSocketIdString), "%s", text);
}

// --- own parameters --------------------------------------------------------

void cStripInputChannel::SetGroupAssign(bool on, UBYTE mix)
{
    StoreAssign(mGroupAssign, kNumberOfMixes, mix, on, M_GROUP_ASSIGN);
}

void cStripInputChannel::SetAuxAssign(bool on, UBYTE mix)
{
    StoreAssign(mAuxAssign, kNumberOfMixes, mix, on, M_AUX_ASSIGN);
}

void cStripInputChannel::SetAuxGain(UWORD level, UBYTE mix)
{
    StoreWord(mAuxGain, kNumberOfMixes, mix, level, M_AUX_GAIN);
}

void cStripInputChannel::SetAuxPan(UWORD pan, UBYTE mix)
{
    StoreWord(mAuxPan, kNumberOfMixes, mix, pan, M_AUX_PAN);
}

void cStripInputChannel::SetDirectOut(UWORD level)
{
    // Used for changes made at the strip, which must reach the linked objects.
    // StageBoxNewDirectOutLevel handles the opposite direction and stores without informing, so an
    // engine value is not sent back.
    mDirectOutLevel = level;
    InformUWORD(M_DIRECT_OUT_LEVEL, level);
}

void cStripInputChannel::SetCompressorThreshold(UWORD threshold)
{
    mCompressorThreshold = threshold;
    InformUWORD(M_COMPRESSOR_THRESHOLD, threshold);
}

void cStripInputChannel::SetHPFFrequency(UWORD frequency)
{
    mHPFFrequency = frequency;
    InformUWORD(M_HPF_FREQUENCY, frequency);
}

void cStripInputChannel::TrimOnSurface(cQZNetMessage& message)
{
    // The old link has to go while mTrimOnSurface still has its old value. For an input on local
    // socket 4, turning the setting on moves the link from "StageBox Analogue Input, Number 05" to
    // the input's attenuator. If the flag changed first, the removal would aim at the attenuator
    // and the preamp would stay linked.
    CreatePreAmpAssignments(1);
    mTrimOnSurface = UBYTEToBool(message.GetDataBufferUBYTE(0));
    CreatePreAmpAssignments(0);
    ViewChanged();
}

void cStripInputChannel::EntrypointMessage(cQZNetMessage& message)
{
    const UWORD method = message.mMethod;
    // Name, colour and preamp scene safe lie inside this class's parameter range but are handled
    // by the base class, as is everything outside the range.
    if (method < M_PREAMP_LEVEL || method > M_HPF_FREQUENCY || method == M_NAME || method == M_COLOUR ||
        method == M_PREAMP_SCENE_SAFE) {
        cChannelStripControl::EntrypointMessage(message);
        return;
    }
    // Levels, pans, the threshold and the frequency take two bytes and the switches one. A new
    // word parameter must be added here too, or only its first byte would be read.
    const bool word = method == M_PREAMP_LEVEL || method == M_COMPRESSOR_THRESHOLD ||
                      (method >= M_AUX_GAIN && method < M_AUX_PAN + kNumberOfMixes) ||
                      method == M_DIRECT_OUT_LEVEL || method == M_HPF_FREQUENCY;
    if (!RequireLength(message, word ? 2 : 1))
        return;
    const UWORD value = word ? message.GetDataBufferUWORD(0) : message.GetDataBufferUBYTE(0);
    // The tests go up through the parameter blocks, so each relies on the earlier ones having
    // failed. M_AUX_GAIN + 5 passes down to the M_AUX_PAN test and arrives as mix 5. The handlers
    // use this difference directly as an array index, so the blocks must keep their order and must
    // not be longer than kNumberOfMixes.
    if (method == M_PREAMP_LEVEL)
        NewPreAmpTrimLevel(value);
    else if (method == M_COMPRESSOR_THRESHOLD)
        StageBoxNewCompressorThreshold(value);
    else if (method < M_AUX_ASSIGN)
        StageBoxNewGroupSwitch(UBYTE(method - M_GROUP_ASSIGN), value != 0);
    else if (method < M_AUX_PRE)
        StageBoxNewAuxOnSwitch(UBYTE(method - M_AUX_ASSIGN), value != 0);
    else if (method < M_AUX_GAIN)
        StageBoxNewAuxPreSwitch(UBYTE(method - M_AUX_PRE), value != 0);
    else if (method < M_AUX_PAN)
        StageBoxNewAuxGain(UBYTE(method - M_AUX_GAIN), value);
    else if (method < M_DIRECT_OUT_LEVEL)
        StageBoxNewAuxPan(UBYTE(method - M_AUX_PAN), value);
    else if (method == M_DIRECT_OUT_LEVEL)
        StageBoxNewDirectOutLevel(value);
    else if (method == M_TRIM_ON_SURFACE)
        TrimOnSurface(message);
    else
        StageBoxNewHPFFrequency(value);
}

// --- helpers ---------------------------------------------------------------

bool cStripInputChannel::Permitted(int permission) const
{
    // Without a manager or permissions object everything is allowed. A refusal also calls
    // PermissionBlocked, so this is meant for something the user has just tried and not for a
    // plain query.
    cStripPermissions* permissions = mManager ? mManager->GetPermissions() : nullptr;
    if (!permissions || permissions->GetCurrentUserPermission(eUserPermissions(permission)))
        return true;
    permissions->PermissionBlocked();
    return false;
}

bool cStripInputChannel::CurrentMixIsSend() const
{
    return StripInputChannelFile::IsSendType(mCurrentMixChannelType);
}

bool cStripInputChannel::IsMainPan()
{
    // With no mix, an input, a stereo group, the main or an FX return as the current mix, the pan
    // control works the main pan. Stereo auxes and stereo FX sends have a pan of their own, and
    // the remaining types have none.
    switch (mCurrentMixChannelType) {
    case eNoChannelStrip:
    case eInputChannelStrip:
    case eStereoGroupChannelStrip:
    case eMainChannelStrip:
    case eFXReturnChannelStrip: return true;
    default: return false;
    }
}

bool cStripInputChannel::IsAuxPan() const
{
    return mCurrentMixChannelType == eStereoAuxChannelStrip || mCurrentMixChannelType == eStereoFXSendChannelStrip;
}

bool cStripInputChannel::GetPanValue(UWORD& out) const
{
    // The cast is needed because IsMainPan is not const; it only reads the current mix type. When
    // the mix has no pan, out is left untouched and the result is false.
    if (const_cast<cStripInputChannel*>(this)->IsMainPan()) {
        out = mMainPan;
        return true;
    }
    if (IsAuxPan()) {
        out = mAuxPan[CurrentMix()];
        return true;
    }
    return false;
}

UBYTE cStripInputChannel::CustomSendMix(int id) const
{
    if (!mManager || !mRack)
        return StripInputChannelFile::kNoMix;
    // Turns the strip chosen for a custom rotary into a mix number. A strip outside the present
    // configuration gives a number that fails the range test and becomes kNoMix, so it is not used
    // as an index.
    const UBYTE mix =
        mRack->GetMixerConfiguration().GetBusNumberForMix(mManager->GetCustomRotaryChannelStripKey(eCustomRotaryId(id)));
    return mix < kNumberOfMixes ? mix : StripInputChannelFile::kNoMix;
}

eRGBLEDColours cStripInputChannel::ChannelColour(eChannelStripType type, UBYTE number) const
{
    return mManager ? eRGBLEDColours(mManager->GetChannelColour(type, number)) : eRGBLEDOff;
}

eRGBLEDColours cStripInputChannel::CustomRotaryColour(int id) const
{
    return mManager ? mManager->GetCustomRotaryColour(eCustomRotaryId(id)) : eRGBLEDOff;
}

eChannelRotaryFunction cStripInputChannel::RotaryFunction() const
{
    // Without a manager the function is gain/trim. The custom functions can therefore only come
    // from a manager, and the code handling them relies on that when it uses mManager unchecked.
    return mManager ? mManager->GetRotaryFunction() : eRotaryFunctionGainTrim;
}

bool cStripInputChannel::NoSendsOnFaders() const
{
    return mManager && mManager->GetNoSendsOnFaders();
}

bool cStripInputChannel::IsSelectedCustomRotary(int id) const
{
    return mManager && mManager->IsCustomRotarySelected(eCustomRotaryId(id));
}

void cStripInputChannel::SetRotaryName(const char* name)
{
    std::snprintf(mRotaryFunctionName, sizeof(mRotaryFunctionName), "%s", name);
}

// --- display ---------------------------------------------------------------

bool cStripInputChannel::ComputeRotaryDisplay(sRotaryDisplay& out)
{
    using namespace StripInputChannelFile;
    // Works out the lower display for the present rotary function. The type and segments are
    // returned in out, but the colour and name go straight into mRotaryColour and
    // mRotaryFunctionName, so even a call made just to compute changes the strip.
    const int function = RotaryFunction();
    out = sRotaryDisplay();
    // Sets all four parts together, so no branch can leave the colour or name of the previous
    // function behind.
    auto set = [&](eLowerDisplayType type, UBYTE segments, eRGBLEDColours colour, const char* name) {
        out.mType = type;
        out.mSegments = segments;
        mRotaryColour = colour;
        SetRotaryName(name);
    };
    const UBYTE i = CurrentMix();
    if (function == eRotaryFunctionGainTrim) {
        if (mPreampHasGain)
            set(eLowerDisplayGain, CCValueToSegmentCount(kPreampGainLower, kPreampGainUpper, mPreampLevel, false),
                eRGBLEDColours(1), "Gain");
        else if (mNoPreampSource)
            set(eLowerDisplayOff, 0, eRGBLEDOff, "");
        else
            set(eLowerDisplayTrim, CCValueToSegmentCount(kTrimLower, kTrimUpper, mPreampLevel, false),
                eRGBLEDColours(3), "Trim");
    } else if (function == eRotaryFunctionPan) {
        UWORD pan = 0;
        if (GetPanValue(pan))
            set(eLowerDisplayPan, CCValueToSegmentCount(0, kPanRefreshTop, pan, false), eRGBLEDColours(3),
                mStereo ? "Balance" : "Pan");
        else
            set(eLowerDisplayOff, 0, eRGBLEDOff, "");
    } else if (function == eRotaryFunctionSendsOnRotaries) {
        // The send rotary has something to show only while an aux or FX send is the current mix;
        // otherwise the display goes dark.
        if (CurrentMixIsSend())
            set(eLowerDisplayLevel, CCValueToSegmentCount(kLevelRotaryLower, kLevelRotaryUpper, mAuxGain[i], true),
                ChannelColour(mCurrentMixChannelType, mCurrentMixNumber), "Send");
        else
            set(eLowerDisplayOff, 0, eRGBLEDOff, "");
    } else if (function >= eRotaryFunctionCustom1 && function <= eRotaryFunctionCustom4) {
        // Turns the function into a rotary index from 0, which needs the four custom functions to
        // be consecutive.
        const int id = function - eRotaryFunctionCustom1;
        switch (CustomRotaryMode(id)) {
        case eCustomRotaryDirectOut:
            set(eLowerDisplayLevel, CCValueToSegmentCount(kLevelRotaryLower, kLevelRotaryUpper, mDirectOutLevel, true),
                CustomRotaryColour(id), "DirOut");
            break;
        case eCustomRotarySendLevel: {
            // A rotary whose mix is not in the configuration shows level 0 but keeps the "Send"
            // name, so it is still recognisable as a send control.
            const UBYTE b = CustomSendMix(id);
            const sChannelStripKey key = mManager->GetCustomRotaryChannelStripKey(eCustomRotaryId(id));
            set(eLowerDisplayLevel,
                CCValueToSegmentCount(kLevelRotaryLower, kLevelRotaryUpper, b == kNoMix ? 0 : mAuxGain[b], true),
                ChannelColour(key.mType, key.mNumber), "Send");
            break;
        }
        case eCustomRotaryHPFFrequency:
            set(eLowerDisplayGeneric, CCValueToSegmentCount(kHPFLower, kHPFUpper, mHPFFrequency, false),
                CustomRotaryColour(id), "Freq");
            break;
        case eCustomRotaryCompressorThreshold:
            set(eLowerDisplayGeneric,
                CCValueToSegmentCount(kThresholdLower, kThresholdUpper, mCompressorThreshold, false),
                CustomRotaryColour(id), "Thresh");
            break;
        case eCustomRotaryChannelLevel:
            set(eLowerDisplayLevel, CCValueToSegmentCount(kLevelRotaryLower, kLevelRotaryUpper, mMainLevel, true),
                CustomRotaryColour(id), "Level");
            break;
        default: set(eLowerDisplayOff, 0, eRGBLEDOff, ""); break;
        }
    } else {
        // For any other function nothing is set and callers leave the listeners' displays as they
        // are.
        return false;
    }
    return true;
}

void cStripInputChannel::ApplyRotaryDisplay(cChannelListener* only)
{
    sRotaryDisplay display;
    if (!ComputeRotaryDisplay(display))
        return;
    // One listener is served alone when it connects; without one, all listeners are updated from
    // the same computed values.
    if (only) {
        only->SetLowerDisplay(display.mType, display.mSegments);
        only->SetRotaryColour(mRotaryColour);
        only->SetRotaryFunctionName(mRotaryFunctionName);
        return;
    }
    UpdateListenersLowerDisplay(display.mType, display.mSegments);
    UpdateListenersRotaryColour();
    UpdateListenersRotaryFunctionName();
}

// Works out the keys and fader for a mix type from the stored values without changing the strip or
// its listeners; ApplyKeysAndFader then puts the result into effect. The fader starts as the main
// level, and only a send may replace it.
bool cStripInputChannel::ComputeKeysAndFader(eChannelStripType type, sKeysAndFader& out) const
{
    const UBYTE i = CurrentMix();
    out = sKeysAndFader();
    out.mFader = mMainLevel;
    switch (type) {
    case eNoChannelStrip:
    case eMonoMatrixChannelStrip:
    case eStereoMatrixChannelStrip: break;
    case eInputChannelStrip:
    case eFXReturnChannelStrip:
        out.mOn = mMainAssign;
        out.mOnMode = eShiftMode0;
        break;
    case eMonoGroupChannelStrip:
    case eStereoGroupChannelStrip:
        out.mMixIcon = type;
        out.mOn = mGroupAssign[i];
        out.mOnMode = eShiftMode0;
        break;
    case eMonoAuxChannelStrip:
    case eStereoAuxChannelStrip:
    case eMonoFXSendChannelStrip:
    case eStereoFXSendChannelStrip:
        out.mMixIcon = type;
        out.mOn = mAuxAssign[i];
        out.mOnMode = eShiftMode0;
        // The fader carries the send level unless sends on faders are switched off or the rotaries
        // already carry the sends. In those two cases it stays on the main level.
        if (!NoSendsOnFaders() && RotaryFunction() != eRotaryFunctionSendsOnRotaries) {
            out.mFader = mAuxGain[i];
            out.mFaderShowsLevel = false;
        }
        out.mPre = mAuxPre[i];
        out.mPreMode = eShiftMode0;
        break;
    case eMainChannelStrip:
        // The current main's number decides which of the two assigns the on key stands for.
        out.mOn = UsingMainMonoAssign(mCurrentMixNumber) ? mMainMonoAssign : mMainAssign;
        out.mOnMode = eShiftMode0;
        break;
    case eDCAChannelStrip:
        out.mMixIcon = eDCAChannelStrip;
        out.mOn = GetDCAAssign(i);
        out.mOnMode = eShiftMode0;
        break;
    case eMonoWedgeChannelStrip:
    case eStereoIEMChannelStrip:
        out.mMixIcon = type;
        out.mOn = type == eMonoWedgeChannelStrip ? mWedgeAssign : mIEMAssign;
        out.mOnMode = eShiftMode0;
        break;
    // The result is false, but out already holds the defaults and the main level.
    default: return false;
    }
    return true;
}

void cStripInputChannel::ApplyKeysAndFader(cChannelListener* listener, const sKeysAndFader& keys)
{
    // SurfaceFader reads this to decide where a fader move goes. It has to match the fader value
    // sent out below, or the next move would write to the wrong level.
    mFaderFollowsMainLevel = keys.mFaderShowsLevel;
    auto apply = [&](cChannelListener* l) {
        l->SetMixChannelIcon(keys.mMixIcon);
        l->SetOnIcon(keys.mOn);
        l->SetMixAssignMode(keys.mOnMode);
        l->SetFader(keys.mFader);
        l->SetPreIcon(keys.mPre);
        l->SetPrePostMode(keys.mPreMode);
    };
    if (listener) {
        apply(listener);
        return;
    }
    // Goes through a copy, so that a listener added to or removed from mListeners during the calls
    // does not upset the loop.
    const std::vector<cChannelListener*> listeners = mListeners;
    for (cChannelListener* l : listeners)
        if (l)
            apply(l);
}

void cStripInputChannel::ApplyPanRotaries()
{
    UWORD pan = 0;
    if (GetPanValue(pan))
        UpdateListenersPanRotary(nullptr, pan);
}

// --- surface events --------------------------------------------------------

void cStripInputChannel::Connect(cChannelListener* listener)
{
    if (!listener)
        return;
    cChannelStripControl::Connect(listener);
    ApplyRotaryDisplay(listener);
    listener->SetGainRotary(mPreampLevel);
    UWORD pan = 0;
    if (GetPanValue(pan))
        listener->SetPanRotary(pan);
    for (int id = 0; id < kNumberOfCustomRotaries; ++id) {
        const eCustomRotaryId rid = eCustomRotaryId(id);
        switch (CustomRotaryMode(id)) {
        case eCustomRotaryDirectOut:
            // The range goes out before the value here and in the cases below, so the value is
            // read against the limits of the rotary's present mode.
            listener->SetCustomRotaryRange(rid, kLevelRotaryLower, kLevelRotaryUpper, true);
            listener->SetCustomRotaryValue(rid, mDirectOutLevel);
            break;
        case eCustomRotarySendLevel: {
            const UBYTE b = CustomSendMix(id);
            listener->SetCustomRotaryRange(rid, kLevelRotaryLower, kLevelRotaryUpper, true);
            // A mix missing from the configuration shows 0, as kNoMix must not be used as an
            // index.
            listener->SetCustomRotaryValue(rid, b < kNumberOfMixes ? mAuxGain[b] : 0);
            break;
        }
        case eCustomRotaryHPFFrequency:
            listener->SetCustomRotaryRange(rid, kHPFLower, kHPFUpper, false);
            listener->SetCustomRotaryValue(rid, mHPFFrequency);
            break;
        case eCustomRotaryCompressorThreshold:
            listener->SetCustomRotaryRange(rid, kThresholdLower, kThresholdUpper, false);
            listener->SetCustomRotaryValue(rid, mCompressorThreshold);
            break;
        default: break;
        }
    }
    sKeysAndFader keys;
    if (ComputeKeysAndFader(mCurrentMixChannelType, keys)) {
        ApplyKeysAndFader(listener, keys);
        if (CurrentMixIsSend())
            listener->SetSORRotary(mAuxGain[CurrentMix()]);
    } else {
        // An unknown mix type leaves the new listener's keys and fader unset, but it still
        // receives its text below.
        QZ_ERROR("Unknown mCurrentMixChannelType");
    }
    listener->SetText(GetCurrentTextDisplay());
}

void cStripInputChannel::SelectMixChannel(eChannelStripType type, UBYTE number, UBYTE dspChannel)
{
    // This has to come first: nothing in this method stores the new mix, yet CurrentMix and
    // GetPanValue below work from it.
    cChannelStripControl::SelectMixChannel(type, number, dspChannel);
    ApplyPanRotaries();
    UpdateListenersSORRotary(nullptr, mAuxGain[CurrentMix()]);
    const eChannelRotaryFunction function = RotaryFunction();
    // Pan and sends on rotaries depend on the current mix, so their display is computed again. The
    // same call refreshes the colour and name sent out afterwards.
    if (function == eRotaryFunctionSendsOnRotaries || function == eRotaryFunctionPan) {
        sRotaryDisplay display;
        if (ComputeRotaryDisplay(display))
            UpdateListenersLowerDisplay(display.mType, display.mSegments);
    }
    UpdateListenersRotaryColour();
    UpdateListenersRotaryFunctionName();
    sKeysAndFader keys;
    // An unknown type falls back to the keys of an input, so the listeners do not keep those of
    // the previous mix.
    if (!ComputeKeysAndFader(type, keys))
        ComputeKeysAndFader(eInputChannelStrip, keys);
    ApplyKeysAndFader(nullptr, keys);
}

void cStripInputChannel::ShowPreampDisplay()
{
    // Makes the same choice between gain, off and trim as ComputeRotaryDisplay, but leaves the
    // colour and name alone, since turning the rotary does not change them.
    if (mPreampHasGain)
        UpdateListenersLowerDisplay(eLowerDisplayGain,
                                    CCValueToSegmentCount(kPreampGainLower, kPreampGainUpper, mPreampLevel, false));
    else if (mNoPreampSource)
        UpdateListenersLowerDisplay(eLowerDisplayOff, 0);
    else
        UpdateListenersLowerDisplay(eLowerDisplayTrim, CCValueToSegmentCount(kTrimLower, kTrimUpper, mPreampLevel, false));
}

void cStripInputChannel::SurfaceGainRotary(UWORD value, cChannelListener* listener)
{
    // Checked before anything else, so a refused move changes neither the level nor the other
    // listeners' rotaries.
    if (!Permitted(eUP_InputPreamp))
        return;
    UpdateListenersGainRotary(listener, value);
    // The value must be stored before the display is drawn, because ShowPreampDisplay reads
    // mPreampLevel.
    SetPreAmp(value);
    ShowPreampDisplay();
}

void cStripInputChannel::SurfacePanRotary(UWORD value, cChannelListener* listener)
{
    UpdateListenersPanRotary(listener, value);
    // The value goes to the main pan or to the pan of the current send. For a mix with neither,
    // the rotaries have been updated but nothing is stored or displayed.
    if (IsMainPan())
        SetImageControl1(value);
    else if (IsAuxPan())
        SetAuxPan(value, CurrentMix());
    else
        return;
    UpdateListenersLowerDisplay(eLowerDisplayPan,
                                CCValueToSegmentCount(0, StripInputChannelFile::kPanMoveTop, value, false));
    DisplayPanValueText(listener, value);
}

void cStripInputChannel::ShowCustomRotaries(eCustomRotaryMode mode, UWORD value, eLowerDisplayType type, UWORD lower,
                                            UWORD upper, bool levelType, UBYTE onlySendMix)
{
    // Brings the custom rotaries in the given mode to a new value. Several can share a mode, but
    // only a selected one may also redraw the lower display, which otherwise belongs to another
    // function.
    for (int id = 0; id < kNumberOfCustomRotaries; ++id) {
        if (CustomRotaryMode(id) != mode)
            continue;
        // Two rotaries in send mode can serve different mixes. When mix 4 changes, a rotary
        // sending to 4 follows and one sending to 6 is left alone. The other modes ignore
        // onlySendMix.
        if (mode == eCustomRotarySendLevel && CustomSendMix(id) != onlySendMix)
            continue;
        UpdateListenersCustomRotaryValue(eCustomRotaryId(id), nullptr, value);
        if (IsSelectedCustomRotary(id))
            UpdateListenersLowerDisplay(type, CCValueToSegmentCount(lower, upper, value, levelType));
    }
}

void cStripInputChannel::SurfaceFader(UWORD value, cChannelListener* listener)
{
    cChannelStripControl::SurfaceFader(value, listener);
    // While the fader holds the main level, the base class call is all that is needed. Past this
    // point the move belongs to the current send.
    if (mFaderFollowsMainLevel)
        return;
    const UBYTE i = CurrentMix();
    SetAuxGain(value, i);
    // The same send may also be on a custom rotary, the send rotary and the lower display, so each
    // is brought to the fader's value here.
    ShowCustomRotaries(eCustomRotarySendLevel, value, eLowerDisplayLevel, kLevelRotaryLower, kLevelRotaryUpper, true,
                       i);
    UpdateListenersSORRotary(nullptr, value);
    if (RotaryFunction() == eRotaryFunctionSendsOnRotaries)
        UpdateListenersLowerDisplay(eLowerDisplayLevel,
                                    CCValueToSegmentCount(kLevelRotaryLower, kLevelRotaryUpper, value, true));
}

void cStripInputChannel::SurfaceSORRotary(UWORD value, cChannelListener* listener)
{
    UpdateListenersSORRotary(listener, value);
    // Outside a send there is no level to set, so the move only reaches the other listeners'
    // rotaries.
    if (!CurrentMixIsSend())
        return;
    const UBYTE i = CurrentMix();
    SetAuxGain(value, i);
    UpdateListenersLowerDisplay(eLowerDisplayLevel,
                                CCValueToSegmentCount(kLevelRotaryLower, kLevelRotaryUpper, value, true));
    DisplayGainValueText(listener, value);
    // Updates values only, without ShowCustomRotaries, because the lower display already shows
    // this level.
    for (int id = 0; id < kNumberOfCustomRotaries; ++id)
        if (CustomRotaryMode(id) == eCustomRotarySendLevel && CustomSendMix(id) == i)
            UpdateListenersCustomRotaryValue(eCustomRotaryId(id), nullptr, value);
}

void cStripInputChannel::SurfaceCustomRotaryValue(eCustomRotaryId id, UWORD value, cChannelListener* listener)
{
    cChannelStripControl::SurfaceCustomRotaryValue(id, value, listener);
    PerformInputCustomRotaryFunction(id, listener, value);
}

void cStripInputChannel::PerformInputCustomRotaryFunction(eCustomRotaryId id, cChannelListener* listener, UWORD value)
{
    // The mode decides which setting the rotary changes. Cases that break go on to update the
    // other rotaries in the same mode at the end, while the send case does this itself and
    // returns. A missing permission returns before anything is stored.
    const eCustomRotaryMode mode = CustomRotaryMode(id);
    switch (mode) {
    case eCustomRotaryDirectOut:
        SetDirectOut(value);
        UpdateListenersLowerDisplay(eLowerDisplayLevel,
                                    CCValueToSegmentCount(kLevelRotaryLower, kLevelRotaryUpper, value, true));
        DisplayGainValueText(listener, value);
        break;
    case eCustomRotarySendLevel: {
        const UBYTE b = CustomSendMix(id);
        // Also covers a missing manager, for which CustomSendMix gives kNoMix, so mManager can be
        // used below.
        if (b == StripInputChannelFile::kNoMix)
            return;
        SetAuxGain(value, b);
        UpdateListenersLowerDisplay(eLowerDisplayLevel,
                                    CCValueToSegmentCount(kLevelRotaryLower, kLevelRotaryUpper, value, true));
        DisplayGainValueText(listener, value);
        UpdateListenersOtherCustomRotaryValue(id, mode, value);
        const sChannelStripKey key = mManager->GetCustomRotaryChannelStripKey(id);
        // The rotary may control the very send that is the current mix. Then the send rotary
        // follows too, as does the fader unless sends on faders are off.
        if (key.mType == mCurrentMixChannelType && b == mCurrentMixDSPChannel) {
            UpdateListenersSORRotary(nullptr, value);
            if (!NoSendsOnFaders())
                UpdateListenersFader(nullptr, value);
        }
        return;
    }
    case eCustomRotaryHPFFrequency:
        if (!Permitted(eUP_InputEQ))
            return;
        SetHPFFrequency(value);
        UpdateListenersLowerDisplay(eLowerDisplayGeneric, CCValueToSegmentCount(kHPFLower, kHPFUpper, value, false));
        DisplayFrquencyValueText(listener, value);
        break;
    case eCustomRotaryCompressorThreshold:
        if (!Permitted(eUP_InputDynamics))
            return;
        SetCompressorThreshold(value);
        UpdateListenersLowerDisplay(eLowerDisplayGeneric,
                                    CCValueToSegmentCount(kThresholdLower, kThresholdUpper, value, false));
        DisplayGainValueText(listener, value);
        break;
    // A mode not listed here changes nothing in this method.
    default: return;
    }
    UpdateListenersOtherCustomRotaryValue(id, mode, value);
}

void cStripInputChannel::ToggleOn(cChannelListener* listener)
{
    const UBYTE i = CurrentMix();
    // The on key stands for the assign to the current mix, the same one ComputeKeysAndFader shows
    // for that type. DCA assigns have a permission of their own, and the others need channel
    // routing. Matrices and no mix fall to the default and do nothing.
    switch (mCurrentMixChannelType) {
    case eInputChannelStrip:
    case eMainChannelStrip:
    case eFXReturnChannelStrip:
        if (Permitted(eUP_ChannelRouting))
            ToggleMainOn(listener);
        break;
    case eMonoGroupChannelStrip:
    case eStereoGroupChannelStrip:
        if (!Permitted(eUP_ChannelRouting))
            break;
        // The strip's copy is flipped first, then the link is informed and the icon lit from that
        // same copy, so all three agree.
        mGroupAssign[i] = !mGroupAssign[i];
        InformUBYTE(UWORD(M_GROUP_ASSIGN + i), BoolToUBYTE(mGroupAssign[i]));
        UpdateListenersOnIcon(mGroupAssign[i]);
        break;
    case eMonoAuxChannelStrip:
    case eStereoAuxChannelStrip:
    case eMonoFXSendChannelStrip:
    case eStereoFXSendChannelStrip:
        if (!Permitted(eUP_ChannelRouting))
            break;
        mAuxAssign[i] = !mAuxAssign[i];
        InformUBYTE(UWORD(M_AUX_ASSIGN + i), BoolToUBYTE(mAuxAssign[i]));
        UpdateListenersOnIcon(mAuxAssign[i]);
        break;
    case eDCAChannelStrip:
        if (Permitted(eUP_DCAAssignments))
            ToggleDCAOn();
        break;
    case eMonoWedgeChannelStrip:
        if (Permitted(eUP_ChannelRouting))
            ToggleWedgeOn();
        break;
    case eStereoIEMChannelStrip:
        if (Permitted(eUP_ChannelRouting))
            ToggleIEMOn();
        break;
    default: break;
    }
}

void cStripInputChannel::TogglePre()
{
    // The mix is tested before the permission, so pressing the key where there is no pre switch
    // does not report a blocked user.
    if (!CurrentMixIsSend() || !Permitted(eUP_ChannelRouting))
        return;
    const UBYTE i = CurrentMix();
    mAuxPre[i] = !mAuxPre[i];
    InformUBYTE(UWORD(M_AUX_PRE + i), BoolToUBYTE(mAuxPre[i]));
    UpdateListenersPreIcon(mAuxPre[i]);
}

void cStripInputChannel::UpdateMainOn()
{
    // For group, send and other mixes the icon shows a different assign, so a change of the main
    // assign must not touch it.
    if (mCurrentMixChannelType == eMainChannelStrip)
        UpdateListenersOnIcon(UsingMainMonoAssign(mCurrentMixNumber) ? mMainMonoAssign : mMainAssign);
    else if (mCurrentMixChannelType == eInputChannelStrip || mCurrentMixChannelType == eFXReturnChannelStrip)
        UpdateListenersOnIcon(mMainAssign);
}

// --- engine values ---------------------------------------------------------

void cStripInputChannel::NewPreAmpTrimLevel(UWORD value)
{
    mPreampLevel = value;
    UpdateListenersGainRotary(nullptr, value);
    // The value and the gain rotaries are updated in any case, but the display, colour and name
    // only while they show gain or trim.
    if (RotaryFunction() != eRotaryFunctionGainTrim)
        return;
    // The permission is queried directly below and not through Permitted, which would report a
    // blocked user for a value that came from the engine.
    if (!mPreampHasGain) {
        UpdateListenersLowerDisplay(eLowerDisplayTrim, CCValueToSegmentCount(kTrimLower, kTrimUpper, value, false));
        mRotaryColour = eRGBLEDColours(3);
        SetRotaryName("Trim");
    } else if (mManager && mManager->GetPermissions() &&
               !mManager->GetPermissions()->GetCurrentUserPermission(eUP_InputPreamp)) {
        // Without the permission the gain is not shown.
        UpdateListenersLowerDisplay(eLowerDisplayOff, 0);
        mRotaryColour = eRGBLEDOff;
        SetRotaryName("");
    } else {
        UpdateListenersLowerDisplay(eLowerDisplayGain,
                                    CCValueToSegmentCount(kPreampGainLower, kPreampGainUpper, value, false));
        mRotaryColour = eRGBLEDColours(1);
        SetRotaryName("Gain");
    }
    UpdateListenersRotaryColour();
    UpdateListenersRotaryFunctionName();
}

void cStripInputChannel::StageBoxNewGroupSwitch(UBYTE mix, bool on)
{
    mGroupAssign[mix] = on;
    // The type is compared as well as the number because other kinds of strip use the same
    // numbers. With DCA 3 as the current mix, a change to group mix 3 must not switch the DCA's on
    // icon.
    if (GetMixType(mix) == mCurrentMixChannelType && mix == mCurrentMixDSPChannel)
        UpdateListenersOnIcon(on);
}

void cStripInputChannel::StageBoxNewAuxOnSwitch(UBYTE mix, bool on)
{
    mAuxAssign[mix] = on;
    if (GetAuxType(mix) == mCurrentMixChannelType && mix == mCurrentMixDSPChannel)
        UpdateListenersOnIcon(on);
}

void cStripInputChannel::StageBoxNewAuxPreSwitch(UBYTE mix, bool on)
{
    mAuxPre[mix] = on;
    if (GetAuxType(mix) == mCurrentMixChannelType && mix == mCurrentMixDSPChannel)
        UpdateListenersPreIcon(on);
}

void cStripInputChannel::StageBoxNewAuxGain(UBYTE mix, UWORD value)
{
    mAuxGain[mix] = value;
    if (GetAuxType(mix) == mCurrentMixChannelType && mix == mCurrentMixDSPChannel) {
        const bool sor = RotaryFunction() == eRotaryFunctionSendsOnRotaries;
        // The fader follows only while it carries the sends. With sends on rotaries it holds the
        // main level, and the lower display shows the new value instead.
        if (!NoSendsOnFaders() && !sor)
            UpdateListenersFader(nullptr, value);
        UpdateListenersSORRotary(nullptr, value);
        if (sor)
            UpdateListenersLowerDisplay(eLowerDisplayLevel,
                                        CCValueToSegmentCount(kLevelRotaryLower, kLevelRotaryUpper, value, true));
    }
    // Outside the test above because a custom rotary can control a send that is not the current
    // mix.
    ShowCustomRotaries(eCustomRotarySendLevel, value, eLowerDisplayLevel, kLevelRotaryLower, kLevelRotaryUpper, true,
                       mix);
}

void cStripInputChannel::StageBoxNewAuxPan(UBYTE mix, UWORD value)
{
    mAuxPan[mix] = value;
    // The pan is stored for any mix but shown only for the current one; SelectMixChannel brings it
    // up when its mix is chosen later.
    if (GetAuxType(mix) != mCurrentMixChannelType || mix != mCurrentMixDSPChannel)
        return;
    UpdateListenersPanRotary(nullptr, value);
    if (RotaryFunction() == eRotaryFunctionPan)
        UpdateListenersLowerDisplay(eLowerDisplayPan,
                                    CCValueToSegmentCount(0, StripInputChannelFile::kPanMoveTop, value, false));
}

void cStripInputChannel::StageBoxNewDirectOutLevel(UWORD value)
{
    mDirectOutLevel = value;
    ShowCustomRotaries(eCustomRotaryDirectOut, value, eLowerDisplayLevel, kLevelRotaryLower, kLevelRotaryUpper, true);
}

void cStripInputChannel::StageBoxNewCompressorThreshold(UWORD value)
{
    mCompressorThreshold = value;
    ShowCustomRotaries(eCustomRotaryCompressorThreshold, value, eLowerDisplayGeneric, kThresholdLower,
                       kThresholdUpper, false);
}

void cStripInputChannel::StageBoxNewHPFFrequency(UWORD value)
{
    mHPFFrequency = value;
    ShowCustomRotaries(eCustomRotaryHPFFrequency, value, eLowerDisplayGeneric, kHPFLower, kHPFUpper, false);
}

// --- surface-wide changes --------------------------------------------------

void cStripInputChannel::RotaryFunctionChange()
{
    ApplyRotaryDisplay(nullptr);
    // Moving the sends to the rotaries hands the fader back to the main level, and leaving that
    // function returns it to the send. The flag and the fader value change together. If neither
    // branch applies, the fader stays as it was.
    if (RotaryFunction() == eRotaryFunctionSendsOnRotaries) {
        mFaderFollowsMainLevel = true;
        UpdateListenersFader(nullptr, mMainLevel);
    } else if (!NoSendsOnFaders() && CurrentMixIsSend()) {
        mFaderFollowsMainLevel = false;
        UpdateListenersFader(nullptr, mAuxGain[CurrentMix()]);
    }
}

void cStripInputChannel::NoSendsOnFadersChanged()
{
    // The counterpart of RotaryFunctionChange: the fader takes the send back only if the rotaries
    // do not hold the sends and the current mix is a send.
    if (NoSendsOnFaders()) {
        mFaderFollowsMainLevel = true;
        UpdateListenersFader(nullptr, mMainLevel);
    } else if (RotaryFunction() != eRotaryFunctionSendsOnRotaries && CurrentMixIsSend()) {
        mFaderFollowsMainLevel = false;
        UpdateListenersFader(nullptr, mAuxGain[CurrentMix()]);
    }
}

void cStripInputChannel::NewRotaryMode(eCustomRotaryId id)
{
    // Gives the rotary the range and stored value of its new mode, range first. The value comes
    // from the strip's own copy, so no engine message is needed.
    switch (CustomRotaryMode(id)) {
    case eCustomRotaryDirectOut:
        UpdateListenersCustomRotaryRange(id, kLevelRotaryLower, kLevelRotaryUpper, true);
        UpdateListenersCustomRotaryValue(id, nullptr, mDirectOutLevel);
        break;
    case eCustomRotarySendLevel: {
        const UBYTE b = CustomSendMix(id);
        UpdateListenersCustomRotaryRange(id, kLevelRotaryLower, kLevelRotaryUpper, true);
        UpdateListenersCustomRotaryValue(id, nullptr, b < kNumberOfMixes ? mAuxGain[b] : 0);
        break;
    }
    case eCustomRotaryHPFFrequency:
        UpdateListenersCustomRotaryRange(id, kHPFLower, kHPFUpper, false);
        UpdateListenersCustomRotaryValue(id, nullptr, mHPFFrequency);
        break;
    case eCustomRotaryCompressorThreshold:
        UpdateListenersCustomRotaryRange(id, kThresholdLower, kThresholdUpper, false);
        UpdateListenersCustomRotaryValue(id, nullptr, mCompressorThreshold);
        break;
    case eCustomRotaryChannelLevel:
        UpdateListenersCustomRotaryRange(id, kLevelRotaryLower, kLevelRotaryUpper, true);
        UpdateListenersCustomRotaryValue(id, nullptr, mMainLevel);
        break;
    default: break;
    }
    // The lower display belongs to the selected rotary, so a mode change on another one leaves it
    // alone.
    if (IsSelectedCustomRotary(id))
        ApplyRotaryDisplay(nullptr);
}

void cStripInputChannel::ChannelColoursChanged()
{
    const eChannelRotaryFunction function = RotaryFunction();
    // Only send displays borrow a channel's colour: the current mix with sends on rotaries, or the
    // target strip of a custom rotary in send mode. Any other function returns without an update.
    if (function == eRotaryFunctionSendsOnRotaries && CurrentMixIsSend()) {
        mRotaryColour = ChannelColour(mCurrentMixChannelType, mCurrentMixNumber);
    } else if (function >= eRotaryFunctionCustom1 && function <= eRotaryFunctionCustom4 &&
               CustomRotaryMode(function - eRotaryFunctionCustom1) == eCustomRotarySendLevel) {
        // A custom function is reported only when there is a manager, so mManager is not null
        // here.
        const sChannelStripKey key =
            mManager->GetCustomRotaryChannelStripKey(eCustomRotaryId(function - eRotaryFunctionCustom1));
        mRotaryColour = ChannelColour(key.mType, key.mNumber);
    } else {
        return;
    }
    UpdateListenersRotaryColour();
}
