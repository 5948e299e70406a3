// The links of a channel selector's copies to the processing objects of every
// channel, and their remaking on configuration, patch and expander changes.
#include "KRX/StageBox/Core/ChannelSelector/ChannelSelector.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/ChannelMapper/ChannelMapperBase.h"
#include "KRX/StageBox/Core/ChannelMapper/AudioCoreRouting.h"
#include "KRX/StageBox/Core/ChannelSelector/CorvexDeviceStatus.h"
#include "QZNet/Core/ParameterLinkingCommand.h"

#include <cstdio>

namespace ChannelSelectorLinks {

// A processing object's parameter and the surface row whose copy it feeds.
struct sBlockLink {
    // A parameter of the processing object. The two columns number different spaces and often
    // differ: in kHighPass, object parameter 4097 feeds the copy of surface row 4099.
    UWORD mParameter;
    UWORD mSurface;
};

const sBlockLink kHighPass[] = {{4098, 4098}, {4097, 4099}, {4099, 4100}};
const sBlockLink kLowPass[] = {{4103, 4101}, {4099, 4102}};
const sBlockLink kPreampModel[] = {{4096, 4110}, {4097, 4111}, {4099, 4117}, {4098, 4112}, {4100, 4114},
                                   {4101, 4115}, {4102, 4116}, {4103, 4113}, {4104, 4118}};
// Both inserts expose the same three parameters, 4096 to 4098. Only the surface rows differ, so
// the insert 1 table can also serve the single insert of a mix.
const sBlockLink kInsert1[] = {{4096, 4129}, {4097, 4130}, {4098, 4131}};
const sBlockLink kInsert2[] = {{4096, 4132}, {4097, 4133}, {4098, 4134}};
const sBlockLink kStereoImage[] = {{4097, 4096}, {4098, 4097}};
const sBlockLink kDigitalAttenuator[] = {{4096, 4104}, {4097, 4107}};
const sBlockLink kGEQSettings[] = {{4096, 4206}, {4099, 4207}, {4100, 4208}, {4101, 4209}};
// Compressor parameters in link order; 4101 (the range) is linked one way.
const sBlockLink kCompressor[] = {{4118, 4158}, {4119, 4159}, {4099, 4160}, {4100, 4161}, {4096, 4163},
                                  {4098, 4165}, {4101, 4166}, {4102, 4167}, {4105, 4170}, {4106, 4171},
                                  {4107, 4172}, {4108, 4173}, {4115, 4162}, {4103, 4168}, {4097, 4164},
                                  {4104, 4169}, {4111, 4174}, {4110, 4175}, {4109, 4176}};

// Gate: which object each link comes from.
enum eGateObject { eSideChainFilter, eGate, eSideChainSelect };
// The gate rows of the surface are spread over three objects, so each entry also says which object
// owns its parameter. The enumerator doubles as an index into the name array in
// CreateStageBoxGateAssignments, so a new object needs a new name there too.
struct sGateLink {
    eGateObject mObject;
    UWORD mParameter;
    UWORD mSurface;
};
const sGateLink kGate[] = {{eSideChainFilter, 4104, 4119}, {eSideChainFilter, 4105, 4120}, {eGate, 4097, 4121},
                           {eGate, 4100, 4122},            {eGate, 4096, 4123},            {eGate, 4099, 4124},
                           {eGate, 4098, 4125},            {eSideChainFilter, 4099, 4126}, {eGate, 4101, 4127},
                           {eSideChainSelect, 4096, 4128}};

constexpr UWORD kDirectOutputPreampGain = 258;
constexpr UWORD kPreampGainParameter = 4097;
constexpr UWORD kPhantomParameter = 4098;
constexpr UWORD kPadParameter = 4099;
constexpr UWORD kDigitalInputParameter = 4096;
constexpr int kNameSize = sParameterLinkingCommand::kPathSize + 32;

// The returned words become part of object names, and links find their objects by name, so the
// spelling must match the objects exactly. Any type other than input or FX return gets the mix
// wording.
const char* ChannelWord(eAudioChannelType type)
{
    switch (type) {
    case eAudioChannelInput: return "Input Channel";
    case eAudioChannelFXReturn: return "FX Return";
    default: return "Mix Channel";
    }
}

} // namespace ChannelSelectorLinks

// All links of the selector pass through here. A `remove` of 0 makes the link and a nonzero value
// takes it down; a removal has to repeat the names and parameters the link was made with.
void cChannelSelector::Link(const char* source, UWORD sourceParameter, const char* destination,
                            UWORD destinationParameter, bool bidirectional, UBYTE remove, UBYTE sync)
{
    CreateAssignmentsUtility(source, sourceParameter, destination, destinationParameter, bidirectional, remove, sync);
}

// The processing object is the source and this selector the destination, two-way unless `oneWay`
// is set. There is no removal form, so links that must be taken down later call Link directly.
void cChannelSelector::LinkProcessing(const char* object, UWORD parameter, UWORD copy, bool oneWay, bool sync)
{
    Link(object, parameter, mObjectName, copy, !oneWay, 0, sync ? 1 : 0);
}

// The target parameter includes the current PAFL number: number 3 links to 4503. To move the link,
// remove it while mPAFLNumber still has the old value, then change the number and create it again.
void cChannelSelector::CreateDCALevelsAndMutesAssignments(UBYTE remove)
{
    char name[ChannelSelectorLinks::kNameSize];
    std::snprintf(name, sizeof name, "%sDCA Levels and Mutes", mPrefix);
    Link(mObjectName, ChannelSelectorTable::kPAFLClearOutput, name, UWORD(kDCAPAFLClearBase + mPAFLNumber), false,
         remove, 0);
}

// Builds the full set of links. Mix preamps are a separate step from the mix processing because
// they are also removed and remade alone, when the mixer configuration or the external inputs
// change.
void cChannelSelector::CreateStageBoxAssignments()
{
    CreateDCALevelsAndMutesAssignments(0);
    CreateInputAssignments(0);
    CreateFXReturnAssignments();
    CreateMixAssignments();
    MixPreAmpAssignments(0);
}

// Visits right legs as well as left ones, since each leg has a socket of its own. The mix count
// and the stereo layout come from the stored configuration, so a removal must run before that
// configuration is replaced.
void cChannelSelector::MixPreAmpAssignments(UBYTE remove)
{
    const UBYTE mixes = mMixerConfiguration.GetNumberOfMixes();
    for (UBYTE mix = 0; mix < mixes && mix < ChannelSelectorTable::kMixes; ++mix)
        CreateStageBoxPreAmpAssignments(eAudioChannelMix, mix, mMixerConfiguration.IsMixChannelStereo(mix),
                                        IsMixRightLeg(mix), remove);
}

void cChannelSelector::CreateExternalInAssignments(UBYTE remove)
{
    MixPreAmpAssignments(remove);
}

// Walks the inputs by channel strip rather than one by one. With inputs 4 and 5 paired, 4 gets the
// processing links, 5 gets just its preamp link, and the walk goes on at 6. On removal, only the
// preamp and attenuator links are taken down; the other blocks are linked on the create pass
// alone.
void cChannelSelector::CreateInputAssignments(UBYTE remove)
{
    for (int input = 0; input < ChannelSelectorTable::kInputs;) {
        const UBYTE i = UBYTE(input);
        const bool stereo = IsInputStereo(i);
        CreateStageBoxPreAmpAssignments(eAudioChannelInput, i, stereo, false, remove);
        CreateStageBoxDAttenAssignments(i, eAudioChannelInput, remove);
        if (remove == 0) {
            CreateStageBoxPreampModelAssignments(i);
            CreateStageBoxHPFAssignments(i);
            CreateStageBoxLPFAssignments(i);
            CreateStageBoxGateAssignments(i);
            CreateStageBoxInsertAssignments(i);
            CreateStageBoxParametricEQAssignments(i, eAudioChannelInput);
            CreateStageBoxCompressorAssignments(i, eAudioChannelInput);
        }
        if (stereo) {
            if (remove == 0)
                CreateStageBoxStereoImageAssignments(i);
            // The right leg still needs its socket linked so that it follows the copies of the
            // left leg. The bound keeps a pair that starts at the last input from reaching past
            // the end.
            if (input + 1 < ChannelSelectorTable::kInputs)
                CreateStageBoxPreAmpAssignments(eAudioChannelInput, UBYTE(i + 1), true, true, remove);
            input += 2;
        } else {
            input += 1;
        }
    }
}

// FX returns get parametric EQ links and nothing else.
void cChannelSelector::CreateFXReturnAssignments()
{
    for (int fx = 0; fx < ChannelSelectorTable::kFXReturns; ++fx)
        CreateStageBoxParametricEQAssignments(UBYTE(fx), eAudioChannelFXReturn);
}

// Decides which mixes own processing that the surface can edit. Mono strips do, a stereo strip
// does through its left leg, and main strips depend on the main mode and on whether left and right
// are paired. Types without a case, such as FX sends, are skipped.
void cChannelSelector::CreateMixAssignments()
{
    const sMixerConfigurationSettings& c = mMixerConfiguration;
    const UBYTE mixes = c.GetNumberOfMixes();
    int mainIndex = 0;
    for (UBYTE mix = 0; mix < mixes && mix < ChannelSelectorTable::kMixes; ++mix) {
        bool processed = false;
        switch (c.GetChannelStripTypeFromMixNumber(mix)) {
        case eMonoGroupChannelStrip:
        case eMonoAuxChannelStrip:
        case eMonoMatrixChannelStrip: processed = true; break;
        case eStereoGroupChannelStrip:
        case eStereoAuxChannelStrip:
        case eStereoMatrixChannelStrip: processed = c.IsMixChannelStereoLHS(mix); break;
        case eMainChannelStrip: {
            // Position among the main strips, not the mix number. It advances for unprocessed
            // strips too, so later positions keep their meaning. In 5.1 mode with stereo LR,
            // positions 0, 2, 3 and 4 are processed; without stereo LR, all of 0 to 5 are.
            const int j = mainIndex++;
            const UBYTE mode = c.mMainMixMode;
            const bool stereo = c.mMainLRStereo;
            if (mode == eMainMixNone)
                processed = false;
            else if (j == 0)
                processed = true;
            else if (j == 1)
                processed = !stereo;
            else if (j == 2)
                processed = mode >= eMainMixLRMsum;
            else if (j == 3 || j == 4)
                processed = mode == eMainMix51Surround;
            else if (j == 5)
                processed = mode == eMainMix51Surround && !stereo;
            break;
        }
        default: break; // FX sends, PAFL pairs
        }
        if (processed)
            CreateAssignmentsForMixType(mix);
    }
}

// Links the processing blocks of one mix, whatever its type. CreateMixAssignments has already
// picked the mixes that qualify, and no check is repeated here. The external input preamp is not
// included; MixPreAmpAssignments handles it.
void cChannelSelector::CreateAssignmentsForMixType(UBYTE mix)
{
    CreateStageBoxDAttenAssignments(mix, eAudioChannelMix, 0);
    CreateStageBoxParametricEQAssignments(mix, eAudioChannelMix);
    CreateStageBoxCompressorAssignments(mix, eAudioChannelMix);
    CreateStageBoxGEQAssigments(mix);
    CreateStageBoxMixInsertAssignments(mix);
}

// Called for the left leg of a stereo pair, so both the object name and the copies use the left
// number. Channel numbers are zero-based in code and one-based in names: input 6 is "07".
void cChannelSelector::CreateStageBoxStereoImageAssignments(UBYTE input)
{
    char name[ChannelSelectorLinks::kNameSize];
    std::snprintf(name, sizeof name, "%sStereo Image Input Channel %02d - Intermediate", mPrefix, input + 1);
    for (const auto& link : ChannelSelectorLinks::kStereoImage)
        LinkProcessing(name, link.mParameter, ChannelSelectorTable::CopyOf(link.mSurface, eAudioChannelInput, input));
}

void cChannelSelector::CreateStageBoxHPFAssignments(UBYTE input)
{
    char name[ChannelSelectorLinks::kNameSize];
    std::snprintf(name, sizeof name, "%sHighpass Filter Input Channel %02d - Intermediate", mPrefix, input + 1);
    for (const auto& link : ChannelSelectorLinks::kHighPass)
        LinkProcessing(name, link.mParameter, ChannelSelectorTable::CopyOf(link.mSurface, eAudioChannelInput, input));
}

void cChannelSelector::CreateStageBoxLPFAssignments(UBYTE input)
{
    char name[ChannelSelectorLinks::kNameSize];
    std::snprintf(name, sizeof name, "%sLowpass Filter Input Channel %02d - Intermediate", mPrefix, input + 1);
    for (const auto& link : ChannelSelectorLinks::kLowPass)
        LinkProcessing(name, link.mParameter, ChannelSelectorTable::CopyOf(link.mSurface, eAudioChannelInput, input));
}

// Takes `remove`, unlike the other block functions, because the input attenuators are taken down
// when the stereo layout changes. Mix attenuators are named by strip type, number within that type
// and stereo side instead of by mix number, so the same mix can have another name under another
// configuration.
void cChannelSelector::CreateStageBoxDAttenAssignments(UBYTE channel, eAudioChannelType type, UBYTE remove)
{
    char name[ChannelSelectorLinks::kNameSize];
    if (type == eAudioChannelInput) {
        std::snprintf(name, sizeof name, "%sDigital Attenuator Input Channel %02d", mPrefix, channel + 1);
    } else if (type == eAudioChannelMix) {
        // The byte arrays are held in locals because constData() points into them and must stay
        // valid until snprintf has run.
        const QByteArray strip = mMixerConfiguration.GetChannelStripTypeNameFromMixNumber(channel).toLatin1();
        const QByteArray side = mMixerConfiguration.GetChannelStripStereoSideNameFromMixNumber(channel).toLatin1();
        std::snprintf(name, sizeof name, "%sDigital Attenuator, %s Channel %02d %s", mPrefix, strip.constData(),
                      mMixerConfiguration.GetChannelStripTypeNumberFromMixNumber(channel) + 1, side.constData());
    } else {
        QZ_ERROR("Invalid channelType");
        return;
    }
    for (const auto& link : ChannelSelectorLinks::kDigitalAttenuator)
        Link(name, link.mParameter, mObjectName, ChannelSelectorTable::CopyOf(link.mSurface, type, channel), true,
             remove, 1);
}

void cChannelSelector::CreateStageBoxPreampModelAssignments(UBYTE input)
{
    char name[ChannelSelectorLinks::kNameSize];
    std::snprintf(name, sizeof name, "%sPreamp Model Input Channel %02d - Intermediate", mPrefix, input + 1);
    for (const auto& link : ChannelSelectorLinks::kPreampModel)
        LinkProcessing(name, link.mParameter, ChannelSelectorTable::CopyOf(link.mSurface, eAudioChannelInput, input));
}

void cChannelSelector::CreateStageBoxGateAssignments(UBYTE input)
{
    char names[3][ChannelSelectorLinks::kNameSize];
    // Each name goes to the index of its enumerator, which is how the link loop below picks the
    // object for a table entry.
    std::snprintf(names[ChannelSelectorLinks::eSideChainFilter], sizeof names[0],
                  "%sSCF Gate, Input Channel %02d - Intermediate", mPrefix, input + 1);
    std::snprintf(names[ChannelSelectorLinks::eGate], sizeof names[0], "%sGate, Input Channel %02d - Intermediate",
                  mPrefix, input + 1);
    std::snprintf(names[ChannelSelectorLinks::eSideChainSelect], sizeof names[0],
                  "%sSC Select Gate, Input Channel %02d - Intermediate", mPrefix, input + 1);
    for (const auto& link : ChannelSelectorLinks::kGate)
        LinkProcessing(names[link.mObject], link.mParameter,
                       ChannelSelectorTable::CopyOf(link.mSurface, eAudioChannelInput, input));
}

void cChannelSelector::CreateStageBoxInsertAssignments(UBYTE input)
{
    char name[ChannelSelectorLinks::kNameSize];
    std::snprintf(name, sizeof name, "%sInsert 1, Input Channel %02d - Intermediate", mPrefix, input + 1);
    for (const auto& link : ChannelSelectorLinks::kInsert1)
        LinkProcessing(name, link.mParameter, ChannelSelectorTable::CopyOf(link.mSurface, eAudioChannelInput, input));
    std::snprintf(name, sizeof name, "%sInsert 2, Input Channel %02d - Intermediate", mPrefix, input + 1);
    for (const auto& link : ChannelSelectorLinks::kInsert2)
        LinkProcessing(name, link.mParameter, ChannelSelectorTable::CopyOf(link.mSurface, eAudioChannelInput, input));
}

// A mix has one insert. It reuses the insert 1 rows, and CopyOf with the mix type keeps its copies
// apart from those of the inputs.
void cChannelSelector::CreateStageBoxMixInsertAssignments(UBYTE mix)
{
    char name[ChannelSelectorLinks::kNameSize];
    std::snprintf(name, sizeof name, "%sInsert, Mix Channel %02d - Intermediate", mPrefix, mix + 1);
    for (const auto& link : ChannelSelectorLinks::kInsert1)
        LinkProcessing(name, link.mParameter, ChannelSelectorTable::CopyOf(link.mSurface, eAudioChannelMix, mix));
}

// Links the bands first, then the settings that exist once per EQ. Filter type is linked for bands
// 1 and 4 alone. `type` indexes kPEQBase directly, so it must be input, FX return or mix.
void cChannelSelector::CreateStageBoxParametricEQAssignments(UBYTE channel, eAudioChannelType type)
{
    using namespace ChannelSelectorTable;
    char name[ChannelSelectorLinks::kNameSize];
    std::snprintf(name, sizeof name, "%sParametric EQ, %s %02d - Intermediate", mPrefix,
                  ChannelSelectorLinks::ChannelWord(type), channel + 1);
    for (UBYTE band = 0; band < kPEQBands; ++band)
        CreateStageBoxParametricEQBandAssignemnts(name, kPEQBase[type], channel, band, kPEQBands);
    LinkProcessing(name, 4114, CopyOf(kPEQBand1Type, type, channel));
    LinkProcessing(name, 4117, CopyOf(kPEQBand4Type, type, channel));
    LinkProcessing(name, 4099, CopyOf(kPEQBypass, type, channel));
}

void cChannelSelector::CreateStageBoxParametricEQBandAssignemnts(const char* name, UWORD base, UBYTE channel,
                                                                 UBYTE band, UBYTE bands)
{
    (void)bands;
    // Copies lie in blocks of 20 per channel, with five consecutive values per band. Channel 2,
    // band 3 starts at base + 40 + 15 = base + 55 and ends at base + 59, right before channel 3 at
    // base + 60. The offsets 0 to 4 below must agree with the table layout.
    const UWORD d = UWORD(base + 20 * channel + 5 * band);
    LinkProcessing(name, UWORD(4110 + band), d);
    // The `true` makes this link one-way: the EQ object updates the copy, but a change of the copy
    // does not travel back.
    LinkProcessing(name, UWORD(4126 + band), UWORD(d + 3), true);
    LinkProcessing(name, UWORD(4106 + band), UWORD(d + 1));
    LinkProcessing(name, UWORD(4102 + band), UWORD(d + 2));
    LinkProcessing(name, UWORD(4122 + band), UWORD(d + 4));
}

void cChannelSelector::CreateStageBoxCompressorAssignments(UBYTE channel, eAudioChannelType type)
{
    using namespace ChannelSelectorTable;
    char name[ChannelSelectorLinks::kNameSize];
    std::snprintf(name, sizeof name, "%sCompressor, %s %02d - Intermediate", mPrefix,
                  ChannelSelectorLinks::ChannelWord(type), channel + 1);
    // The last argument is `oneWay`, true for the range row alone, so the range is reported to the
    // surface side and never written back from it.
    for (const auto& link : ChannelSelectorLinks::kCompressor)
        LinkProcessing(name, link.mParameter, CopyOf(link.mSurface, type, channel), link.mSurface == kCompressorRange);
    // The key source belongs to a separate side-chain select object, so the name buffer is reused
    // once the compressor links are queued.
    std::snprintf(name, sizeof name, "%sSC Select Compressor, %s %02d - Intermediate", mPrefix,
                  ChannelSelectorLinks::ChannelWord(type), channel + 1);
    LinkProcessing(name, 4096, CopyOf(kCompressorKey, type, channel));
}

void cChannelSelector::CreateStageBoxGEQAssigments(UBYTE mix)
{
    using namespace ChannelSelectorTable;
    char name[ChannelSelectorLinks::kNameSize];
    std::snprintf(name, sizeof name, "%sGraphic EQ, Mix Channel %02d - Intermediate", mPrefix, mix + 1);
    // Band faders are consecutive on both sides: band 0 links parameter 4103 to row kGEQFirst,
    // band 5 links 4108 to kGEQFirst + 5.
    for (int band = 0; band < kGEQBands; ++band)
        LinkProcessing(name, UWORD(4103 + band), CopyOf(UWORD(kGEQFirst + band), eMix, mix));
    for (const auto& link : ChannelSelectorLinks::kGEQSettings)
        LinkProcessing(name, link.mParameter, CopyOf(link.mSurface, eMix, mix));
    // Two-way like the settings above, but the one processing link made with sync turned off.
    LinkProcessing(name, 4102, CopyOf(kGEQRedraw, eMix, mix), false, false);
}

// ---- Preamps ----

void cChannelSelector::CreateStageBoxPreAmpAssignments(eAudioChannelType type, UBYTE channel, bool stereo,
                                                       bool rightSide, UBYTE remove)
{
    using namespace ChannelSelectorTable;
    if (type != eAudioChannelInput && type != eAudioChannelMix) {
        QZ_ERROR("Bad channel type in CreateStageBoxPreAmpAssignments");
        return;
    }
    // Out-of-range channels are dropped silently, before the mapper or the copy table is asked
    // about them. LinkExternalInput relies on this for mix numbers beyond the table.
    if (channel >= ChannelCount(type))
        return;
    const bool input = type == eAudioChannelInput;
    // The socket is looked up at the time of the call, for removals as well. A patch change must
    // therefore remove the link while the mapper still returns the old source, and create it once
    // the mapper returns the new one.
    const sAudioSource source =
        input ? mMapper.GetInputChannelSource(channel) : mMapper.GetExternalAudioSourceFromMixNumber(channel);
    // The copies of a stereo channel are its left leg's.
    const bool right = stereo && rightSide;
    // For a right leg, `h` is the left neighbour whose copies are used, so a right leg can't be
    // channel 0. `e` is the socket: a right input has a source of its own, while a right mix leg
    // takes the socket after the one the mapper gives. If the mapper gives socket 4 for mix 11, a
    // right leg, the copies are those of mix 10 and the object is number 06.
    const UBYTE h = right ? UBYTE(channel - 1) : channel;
    const int e = source.mNumber + (!input && right ? 1 : 0);
    const UWORD gainCopy = CopyOf(kPreampGain, type, h);
    const UWORD phantomCopy = CopyOf(kPhantom, type, h);
    const UWORD padCopy = CopyOf(kPad, type, h);
    char name[ChannelSelectorLinks::kNameSize];
    bool linked = false;
    if (source.meType == eAudioSourceLocalSocket && source.mNumber < 64) {
        std::snprintf(name, sizeof name, "StageBox Analogue Input, Number %02d", e + 1);
        LinkAnalogueMicPre(remove, name, stereo, rightSide, gainCopy, phantomCopy, padCopy);
        if (input)
            LinkDirectOutput(remove, name, channel);
        linked = true;
    } else if ((source.meType == eAudioSourceExpander1 || source.meType == eAudioSourceExpander2) &&
               source.mNumber < 32) {
        const UBYTE device = source.meType == eAudioSourceExpander1 ? 0 : 1;
        // Eight sockets make a card, so the 32 sockets of an expander span cards 0 to 3. The card
        // type decides which kind of object is linked.
        const UBYTE card = UBYTE(source.mNumber / 8);
        // Without an expander status, or with the device disconnected, nothing is linked or
        // removed. Removal on a status change thus has to happen while the device still counts as
        // connected.
        if (mExpanders && mExpanders->IsDeviceConnected(device)) {
            if (mExpanders->IsAnalogueInputCard(device, card)) {
                // Analogue objects are numbered through both expanders, 1 to 32 and then from 33.
                // Socket 10 of the second expander is number 43.
                std::snprintf(name, sizeof name, "StageBox Corvex Analogue Input, Number %02d",
                              e + (device == 0 ? 1 : 33));
                LinkAnalogueMicPre(remove, name, stereo, rightSide, gainCopy, phantomCopy, padCopy);
                linked = true;
            } else if (mExpanders->IsDigitalInputCard(device, card)) {
                // A digital object serves two sockets, hence the halving: sockets 10 and 11 of the
                // second expander both lead to number 22.
                std::snprintf(name, sizeof name, "StageBox Corvex Digital Input, Number %02d",
                              e / 2 + (device == 0 ? 1 : 17));
                LinkDigitalInput(remove, name, CopyOf(kDigitalInputSRC, type, h));
                linked = true;
            }
        }
    }
    // Marks that the preamp of the selected channel now has new links. It is set only if a link
    // was really made; a removal or an unlinkable source leaves the flag as it was.
    if (linked && remove == 0 && mSelectedType == type && mSelectedChannel == channel)
        mPreampRefreshPending = true;
}

void cChannelSelector::LinkAnalogueMicPre(UBYTE remove, const char* name, bool stereo, bool rightSide,
                                          UWORD gainCopy, UWORD phantomCopy, UWORD padCopy)
{
    using namespace ChannelSelectorLinks;
    // The copies passed in are those of the left leg, so a gain change on the left reaches this
    // socket through the copy. The links are one-way, so a change at the right socket does not
    // disturb the shared copy.
    if (stereo && rightSide) {
        // The right socket of a pair follows the left one.
        Link(mObjectName, gainCopy, name, kPreampGainParameter, false, remove, 0);
        Link(mObjectName, phantomCopy, name, kPhantomParameter, false, remove, 0);
        Link(mObjectName, padCopy, name, kPadParameter, false, remove, 0);
        return;
    }
    Link(name, kPreampGainParameter, mObjectName, gainCopy, true, remove, 1);
    Link(name, kPhantomParameter, mObjectName, phantomCopy, true, remove, 1);
    Link(name, kPadParameter, mObjectName, padCopy, true, remove, 1);
}

// Connects the socket straight to the direct output of the input, bypassing the copies, so the
// output gets the preamp gain whichever channel is selected. One-way: the output never sets the
// gain.
void cChannelSelector::LinkDirectOutput(UBYTE remove, const char* name, UBYTE input)
{
    char output[ChannelSelectorLinks::kNameSize];
    std::snprintf(output, sizeof output, "Direct Output, Input Channel %02d", input + 1);
    Link(name, ChannelSelectorLinks::kPreampGainParameter, output, ChannelSelectorLinks::kDirectOutputPreampGain,
         false, remove, 1);
}

void cChannelSelector::LinkDigitalInput(UBYTE remove, const char* name, UWORD copy)
{
    Link(name, ChannelSelectorLinks::kDigitalInputParameter, mObjectName, copy, true, remove, 1);
}

// ---- Relinking ----

void cChannelSelector::NewMixerConfigurationPart1()
{
    // The old links go first, because the mix count, the stereo legs and so the copies they use
    // are worked out from the configuration replaced below. Without an identity, the present
    // configuration stays in force.
    MixPreAmpAssignments(1);
    if (mIdentity)
        mMixerConfiguration = mIdentity->GetMixerConfiguration();
}

void cChannelSelector::NewMixerConfigurationPart2()
{
    // Needs Part1 to have run, as it reads the configuration stored there. Sources are looked up
    // again here, so the mapper must already be up to date.
    MixPreAmpAssignments(0);
    CreateMixAssignments();
}

void cChannelSelector::NewInputStereoConfiguration()
{
    // Removal must see the old pairing. If inputs 4 and 5 become a pair, the links of 5 to its own
    // copies are removed first, and the second pass makes 5 follow the copies of 4. Any nonzero
    // value selects removal in this file.
    CreateInputAssignments(255);
    if (mIdentity)
        mStereoConfiguration = mIdentity->GetInputStereoConfiguration();
    CreateInputAssignments(0);
}

// Device 0 is expander 1, and any other value is taken as expander 2. Each input and mix is tested
// by its own source, so the legs of a pair are handled separately and may come from different
// devices.
void cChannelSelector::CreateCorvexAssignments(UBYTE device, UBYTE remove)
{
    const eAudioSourceType wanted = device == 0 ? eAudioSourceExpander1 : eAudioSourceExpander2;
    for (int input = 0; input < ChannelSelectorTable::kInputs; ++input)
        if (mMapper.GetInputChannelSource(UBYTE(input)).meType == wanted) {
            const bool stereo = IsInputStereo(UBYTE(input));
            CreateStageBoxPreAmpAssignments(eAudioChannelInput, UBYTE(input), stereo, stereo && (input & 1), remove);
        }
    for (int mix = 0; mix < ChannelSelectorTable::kMixes; ++mix)
        if (mMapper.GetExternalAudioSourceFromMixNumber(UBYTE(mix)).meType == wanted)
            CreateStageBoxPreAmpAssignments(eAudioChannelMix, UBYTE(mix),
                                            mMixerConfiguration.IsMixChannelStereo(UBYTE(mix)),
                                            IsMixRightLeg(UBYTE(mix)), remove);
}

// Must be called before the expander status changes: the card type and connection state still have
// to lead to the objects that were linked.
void cChannelSelector::CorvexDeviceStatusChanging(UBYTE device)
{
    CreateCorvexAssignments(device, 1);
}

// Counterpart of CorvexDeviceStatusChanging, called once the status shows the new cards. A device
// that is now gone gets no links.
void cChannelSelector::CorvexDeviceStatusChanged(UBYTE device)
{
    CreateCorvexAssignments(device, 0);
}

void cChannelSelector::LinkInputMicPre(UBYTE input, UBYTE remove)
{
    // An odd input counts as a right leg only if the pair is stereo: input 7 uses the copies of 6
    // in a pair and its own when mono.
    CreateStageBoxPreAmpAssignments(eAudioChannelInput, input, IsInputStereo(input), (input & 1) != 0, remove);
}

void cChannelSelector::LinkExternalInput(UBYTE mix, UBYTE remove)
{
    // The range test comes first so that the configuration is not asked about the stereo state of
    // a mix outside the table.
    CreateStageBoxPreAmpAssignments(eAudioChannelMix, mix, mix < ChannelSelectorTable::kMixes &&
                                                               mMixerConfiguration.IsMixChannelStereo(mix),
                                    IsMixRightLeg(mix), remove);
}
