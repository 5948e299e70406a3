/*
 * Turns selector messages, patch changes and configuration changes into two results: a refresh of
 * the processing section from the cached selection, and links made or removed between sockets and
 * the rack selector's preamp parameters. Socket work ends in CreateStageBoxPreAmpAssignments,
 * which looks up the patched source and derives the object name and parameter numbers from it. The
 * class keeps no list of the links it made, so a removal derives them again and needs the same
 * configuration, patch and card types as when they were made. The handlers therefore remove first,
 * take the new settings, then link again.
 */
#include "KRX/Surface/Core/ChannelSelector/ChannelSelectorLite.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/Surface/Core/ChannelSelector/ProcessingSurfaceVisibility.h"
#include "KRX/Surface/Core/Patch/ChannelMapperDiscovery.h"
#include "KRX/Surface/Core/Patch/PatchExpanderStatus.h"
#include "KRX/Surface/Core/Strips/StripServices.h"
#include "QZNet/Core/Syscall.h"

#include <cstdio>

namespace ChannelSelectorLiteFile {
// Source numbers on the surface run in three ranges: 0 to 7 analogue, 8 to 11 digital and 12 to 43
// expander, the last being 32 sockets or four cards of eight.
constexpr UWORD kSurfaceAnalogueLast = 7;
constexpr UWORD kSurfaceDigitalLast = 11;
constexpr UWORD kSurfaceExpanderFirst = 12;
constexpr UWORD kSurfaceExpanderLast = 43;
constexpr UBYTE kSocketsPerCard = 8;
constexpr UBYTE kNoChannel = 255;
constexpr int kMaximumMixes = 64;
// Audio channel type of strip types 0 to 15.
const eAudioChannelType kChannelTypeOfStrip[16] = {
    eAudioChannelNone,     eAudioChannelInput, eAudioChannelMix,      eAudioChannelMix,
    eAudioChannelMix,      eAudioChannelMix,   eAudioChannelNone,     eAudioChannelNone,
    eAudioChannelMix,      eAudioChannelNone,  eAudioChannelMix,      eAudioChannelMix,
    eAudioChannelFXReturn, eAudioChannelNone,  eAudioChannelMonitor,  eAudioChannelMonitor,
};
} // namespace ChannelSelectorLiteFile

// The configurations and the remote path must be in place before the links are requested in the
// last step, which reads the path. mMirrored starts with one message per parameter.
cChannelSelectorLite::cChannelSelectorLite(const char* name, cStripRackContext* rack,
                                           cChannelMapperDiscovery* discovery,
                                           cProcessingSurfaceVisibility* visibility,
                                           const cPatchExpanderStatus* surfaceExpanders)
    : cNetObject(name, kNumberOfParameters, false, false),
      mRack(rack),
      mDiscovery(discovery),
      mVisibility(visibility),
      mSurfaceExpanders(surfaceExpanders),
      mMirrored(kNumberOfParameters)
{
    if (mRack) {
        mInputConfiguration = mRack->GetInputConfiguration();
        mMixerConfiguration = mRack->GetMixerConfiguration();
    }
    // The instance number counts from zero, so instance 0 gives "01". Without a rack the path has
    // no prefix and uses 01 as well.
    std::snprintf(mRemotePath, sizeof mRemotePath, "%sControl Surface Channel Selector %02d",
                  mRack ? mRack->GetMixRackPrefix() : "",
                  mRack ? mRack->GetChannelSelectorInstanceNumber() + 1 : 1);
    CreateChannelSelectorAssignments();
}

cChannelSelectorLite::~cChannelSelectorLite()
{
    // Runs in this destructor's body, while mMirrored and the other members still exist; they are
    // destroyed only afterwards.
    Unregister();
}

void cChannelSelectorLite::CreateChannelSelectorAssignments()
{
    // Both ends use the same parameter number, 0x1000 to 0x1079, which lets mMirrored be indexed
    // by the method less kFirstParameter.
    for (UWORD p = kFirstParameter; p < kFirstParameter + kNumberOfParameters; ++p)
        CreateAssignmentsUtility(mRemotePath, p, mObjectName, p, true, 0, 1);
}

// Strip types outside 1 to 15 give eAudioChannelNone without touching the table. For example, 12
// gives eAudioChannelFXReturn and 9 gives eAudioChannelNone.
eAudioChannelType cChannelSelectorLite::AudioChannelTypeOfStrip(eChannelStripType type)
{
    const int t = static_cast<int>(type);
    return t >= 1 && t <= 15 ? ChannelSelectorLiteFile::kChannelTypeOfStrip[t] : eAudioChannelNone;
}

void cChannelSelectorLite::EntrypointMessage(cQZNetMessage& message)
{
    const UWORD method = message.mMethod;
    if (method < kFirstParameter || method >= kFirstParameter + kNumberOfParameters) {
        cNetObject::EntrypointMessage(message);
        return;
    }
    switch (method) {
    // The band type is cached before the refresh, because Refresh passes on the cached values. A
    // message without a data byte returns here, so it is neither mirrored nor sent on.
    case M_LOW_EQ_BAND_TYPE:
    case M_HIGH_EQ_BAND_TYPE:
        if (!message.RequireLength(1, mObjectName))
            return;
        (method == M_LOW_EQ_BAND_TYPE ? mLowEQBandType : mHighEQBandType) = message.GetDataBufferUBYTE(0);
        Refresh();
        break;
    case M_CHANNEL_SELECT:
        // A select shorter than strip type, number and channel changes nothing.
        if (!message.RequireLength(3, mObjectName))
            return;
        MarraChannelSelectSwitchPressed(message);
        break;
    default: break;
    }
    // The whole message is kept for UpdateNewObject to replay to later links; 0x1073, for
    // instance, goes to entry 115.
    mMirrored[method - kFirstParameter] = message;
    InformOtherObjects(message);
}

void cChannelSelectorLite::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                           UWORD sourceMethod)
{
    if (sourceMethod < kFirstParameter || sourceMethod >= kFirstParameter + kNumberOfParameters) {
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    const cQZNetMessage& stored = mMirrored[sourceMethod - kFirstParameter];
    if (stored.GetLength() == 0)
        return; // never received, or an empty release message: nothing to send
    // Works on a copy because the addressing is rewritten for the new link, while the mirrored
    // message must stay as received for the next one.
    cQZNetMessage message(stored);
    message.mConnectionId = connectionId;
    message.mDestination = handle;
    message.mMethod = destinationMethod;
    message.mSource = mHandle;
    SyscallSendMessage(message);
}

// Needs at least three data bytes, which EntrypointMessage checks first. Byte 1 is not used here.
void cChannelSelectorLite::MarraChannelSelectSwitchPressed(const cQZNetMessage& message)
{
    mSelectedStripType = eChannelStripType(message.GetDataBufferUBYTE(0));
    mSelectedAudioChannelType = AudioChannelTypeOfStrip(mSelectedStripType);
    mSelectedChannelNumber = message.GetDataBufferUBYTE(2);
    // With the type set to none, neither the input nor the mix tests match, so later preamp
    // changes cause no refresh until another channel is selected.
    if (mSelectedChannelNumber == ChannelSelectorLiteFile::kNoChannel)
        mSelectedAudioChannelType = eAudioChannelNone;
    Refresh();
}

// Sends the complete cached selection each time, so a new channel select is combined with the band
// types received last. Does nothing without a visibility object.
void cChannelSelectorLite::Refresh()
{
    if (mVisibility)
        mVisibility->UpdateSurfaceControls(mSelectedAudioChannelType, mSelectedStripType, mSelectedChannelNumber,
                                           mLowEQBandType, mHighEQBandType);
}

void cChannelSelectorLite::UpdateInputPreAmp(UBYTE channel)
{
    if (IsInputSelected(channel))
        Refresh();
}

// The mix number is ignored: while a mix is selected, a change to any mix's preamp refreshes the
// section.
void cChannelSelectorLite::UpdateMixPreAmp(UBYTE)
{
    if (mSelectedAudioChannelType == eAudioChannelMix)
        Refresh();
}

// Refreshes only when a link is being made. An odd channel is the second of its pair: channel 5
// belongs to pair 2, with channel 4 as the first.
void cChannelSelectorLite::LinkInputPreAmp(UBYTE channel, UBYTE remove)
{
    if (remove == 0 && IsInputSelected(channel))
        Refresh();
    CreateStageBoxPreAmpAssignments(eAudioChannelInput, channel, IsInputStereo(channel), channel & 1, remove);
}

void cChannelSelectorLite::LinkMixPreAmp(UBYTE mix, UBYTE remove)
{
    if (remove == 0 && mSelectedAudioChannelType == eAudioChannelMix)
        Refresh();
    CreateStageBoxPreAmpAssignments(eAudioChannelMix, mix, mMixerConfiguration.IsMixChannelStereo(mix), mix & 1,
                                    remove);
}

void cChannelSelectorLite::CreateInputAssignments(UBYTE remove)
{
    for (int pair = 0; pair < sIPStereoConfigurationData::kNumberOfPairs; ++pair) {
        const UBYTE first = UBYTE(2 * pair);
        const bool stereo = mInputConfiguration.IsPairStereo(pair);
        CreateStageBoxPreAmpAssignments(eAudioChannelInput, first, stereo, false, remove);
        // Passing the stereo flag as "second" is enough, since that argument has an effect only
        // when the pair is stereo.
        CreateStageBoxPreAmpAssignments(eAudioChannelInput, UBYTE(first + 1), stereo, stereo, remove);
    }
}

void cChannelSelectorLite::CreateExternalInAssignments(UBYTE remove)
{
    const int mixes = mMixerConfiguration.GetNumberOfMixes();
    for (int mix = 0; mix < mixes; ++mix)
        CreateStageBoxPreAmpAssignments(eAudioChannelMix, UBYTE(mix),
                                        mMixerConfiguration.IsMixChannelStereo(UBYTE(mix)), mix & 1, remove);
}

bool cChannelSelectorLite::IsSurfaceExpanderSocket(const sAudioSource& source)
{
    return source.meType == eAudioSourceNetworkPort && source.mNumber >= ChannelSelectorLiteFile::kSurfaceExpanderFirst &&
           source.mNumber <= ChannelSelectorLiteFile::kSurfaceExpanderLast;
}

sAudioSource cChannelSelectorLite::ExternalInputOfMix(UBYTE mix) const
{
    // By this object's own copy of the mixer configuration: on a new
    // configuration the patch mirror is told first, and the links made under
    // the old mix numbers must still be found to be removed.
    if (!mDiscovery || mix >= mMixerConfiguration.GetNumberOfMixes())
        return sAudioSource();
    return mDiscovery->GetExternalAudioSource(mMixerConfiguration.GetChannelStripTypeFromMixNumber(mix),
                                              mMixerConfiguration.GetChannelStripTypeNumberFromMixNumber(mix));
}

// Touches only channels patched to expander sockets, so the links of the surface's own analogue
// and digital sockets stay as they are when an expander comes or goes.
void cChannelSelectorLite::CreateCorvexAssignments(UBYTE remove)
{
    if (!mDiscovery)
        return;
    for (int channel = 0; channel < cChannelMapperBase::kInputChannels; ++channel) {
        if (!IsSurfaceExpanderSocket(mDiscovery->GetInputChannelSource(UBYTE(channel))))
            continue;
        if (remove == 0 && IsInputSelected(UBYTE(channel)))
            Refresh();
        CreateStageBoxPreAmpAssignments(eAudioChannelInput, UBYTE(channel), IsInputStereo(UBYTE(channel)),
                                        channel & 1, remove);
    }
    // Can run past the configured number of mixes, because ExternalInputOfMix checks the number
    // and returns a default source for the excess.
    for (int mix = 0; mix < ChannelSelectorLiteFile::kMaximumMixes; ++mix) {
        if (!IsSurfaceExpanderSocket(ExternalInputOfMix(UBYTE(mix))))
            continue;
        if (remove == 0 && mSelectedAudioChannelType == eAudioChannelMix)
            Refresh();
        CreateStageBoxPreAmpAssignments(eAudioChannelMix, UBYTE(mix),
                                        mMixerConfiguration.IsMixChannelStereo(UBYTE(mix)), mix & 1, remove);
    }
}

void cChannelSelectorLite::CreateStageBoxPreAmpAssignments(eAudioChannelType type, UBYTE number, bool stereo,
                                                           bool second, UBYTE remove)
{
    using namespace ChannelSelectorLiteFile;
    sAudioSource source;
    UWORD gain, phantom, pad, bypass;
    if (type == eAudioChannelInput) {
        if (!mDiscovery || number >= cChannelMapperBase::kInputChannels)
            return;
        source = mDiscovery->GetInputChannelSource(number);
        gain = kInputGain, phantom = kInputPhantom, pad = kInputPad, bypass = kInputSRCBypass;
    } else if (type == eAudioChannelMix) {
        if (!mDiscovery)
            return;
        source = ExternalInputOfMix(number);
        gain = kMixGain, phantom = kMixPhantom, pad = kMixPad, bypass = kMixSRCBypass;
    } else {
        QZ_ERROR("Bad channel type in CreateStageBoxPreAmpAssignments");
        return;
    }
    // Only network port sources have a socket object to link to here.
    if (source.meType != eAudioSourceNetworkPort)
        return;
    // Both sides of a stereo pair use the first channel's parameters. Stereo input 5 gives n = 4,
    // so its gain is 0x13FA + 4 = 0x13FE.
    const UWORD n = stereo ? UWORD(number & ~1) : number;
    // The second side of a stereo mix takes the socket after the patched one: source 2 becomes
    // socket 3, named "Number 04". Inputs have a source of their own for each channel, so nothing
    // is added.
    const UWORD socket = UWORD(source.mNumber + (type == eAudioChannelMix && stereo && second ? 1 : 0));
    char input[sParameterLinkingCommand::kPathSize];
    if (source.mNumber <= kSurfaceAnalogueLast) {
        std::snprintf(input, sizeof input, "Surface Analogue Input, Number %02d", socket + 1);
        LinkAnalogueMicPre(remove, input, stereo, second, UWORD(gain + n), UWORD(phantom + n), UWORD(pad + n));
    } else if (source.mNumber <= kSurfaceDigitalLast) {
        // Two sockets share one digital input object: 8 and 9 give number 01, 10 and 11 give 02.
        std::snprintf(input, sizeof input, "Surface Digital Input, Number %02d", (socket - 8) / 2 + 1);
        LinkDigitalInput(remove, input, UWORD(bypass + n));
    } else if (source.mNumber <= kSurfaceExpanderLast && mSurfaceExpanders) {
        // Sockets 12 to 19 are on card 0 and 36 to 43 on card 3. A card that is neither analogue
        // nor digital input gets no links.
        const UBYTE card = UBYTE((source.mNumber - kSurfaceExpanderFirst) / kSocketsPerCard);
        if (mSurfaceExpanders->IsAnalogueInputCard(0, card)) {
            std::snprintf(input, sizeof input, "Surface Corvex Analogue Input, Number %02d", socket - 11);
            LinkAnalogueMicPre(remove, input, stereo, second, UWORD(gain + n), UWORD(phantom + n), UWORD(pad + n));
        } else if (mSurfaceExpanders->IsDigitalInputCard(0, card)) {
            // Numbered by pairs like the surface's own digital inputs: sockets 12 and 13 give 01,
            // 42 and 43 give 16. Analogue sockets are numbered singly, 12 giving 01 and 43 giving
            // 32.
            std::snprintf(input, sizeof input, "Surface Corvex Digital Input, Number %02d", (socket - 12) / 2 + 1);
            LinkDigitalInput(remove, input, UWORD(bypass + n));
        }
    }
}

void cChannelSelectorLite::LinkAnalogueMicPre(UBYTE remove, const char* input, bool stereo, bool second,
                                              UWORD gainParameter, UWORD phantomParameter, UWORD padParameter)
{
    // The order must match the socket's local parameters: 0x1001 gain, 0x1002 phantom, 0x1003 pad.
    const UWORD remote[3] = {gainParameter, phantomParameter, padParameter};
    for (int i = 0; i < 3; ++i) {
        const UWORD local = UWORD(0x1001 + i);
        // The direction is reversed here, with the selector's parameter as source and the socket
        // as destination; otherwise the socket is the source.
        if (stereo && second) // the second socket follows the pair's first channel
            CreateAssignmentsUtility(mRemotePath, remote[i], input, local, false, remove, 0);
        else
            CreateAssignmentsUtility(input, local, mRemotePath, remote[i], true, remove, 1);
    }
}

void cChannelSelectorLite::LinkDigitalInput(UBYTE remove, const char* input, UWORD parameter)
{
    CreateAssignmentsUtility(input, 0x1000, mRemotePath, parameter, true, remove, 1);
}

void cChannelSelectorLite::NewInputStereoConfiguration()
{
    // Must come before the copy. If channels 4 and 5 go from mono to stereo, channel 5's old gain
    // link is at 0x13FF and the new one at 0x13FE, so removing under the new setting would miss
    // the old link.
    CreateInputAssignments(255);
    if (mRack)
        mInputConfiguration.mIPStereoConfiguration = mRack->GetInputConfiguration().mIPStereoConfiguration;
    CreateInputAssignments(0);
}

void cChannelSelectorLite::NewMixerConfiguration()
{
    // Removal needs the old configuration, which turns mix numbers into strips and tells which
    // mixes are stereo.
    CreateExternalInAssignments(1);
    if (mRack)
        mMixerConfiguration = mRack->GetMixerConfiguration();
    CreateExternalInAssignments(0);
}

// Must run while mSurfaceExpanders still reports the old cards, since the card type decides which
// links are removed.
void cChannelSelectorLite::CorvexDeviceStatusChanging(bool ownExpander)
{
    if (ownExpander)
        CreateCorvexAssignments(255);
}

void cChannelSelectorLite::CorvexDeviceStatusChanged(bool ownExpander)
{
    // Linking refreshes the section only if the selection is affected; for another expander the
    // refresh is unconditional.
    if (ownExpander)
        CreateCorvexAssignments(0);
    else
        Refresh();
}
