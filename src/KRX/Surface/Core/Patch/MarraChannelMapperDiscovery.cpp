/*
 * Turns patch changes into preamp links. Before an input source or external input changes, its
 * links are removed through the strips' bank switcher and the channel selector, and afterwards
 * they are made again for the new source. A new insert return instead has its surface socket
 * linked briefly to a zero-dB object. The table handlers let the base class update first and then
 * tell the bank switcher. Mix channels are looked up in this object's own copy of the mixer
 * configuration, which has to be kept current.
 */
#include "KRX/Surface/Core/Patch/MarraChannelMapperDiscovery.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/Hardware/ZerodBInput.h"
#include "KRX/Surface/Core/Patch/SurfacePreAmpLinks.h"
#include "KRX/Surface/Core/Strips/BankSwitcherManager.h"
#include "KRX/Surface/Core/Strips/StripServices.h"
#include "QZNet/Core/ParameterLinkingCommand.h"

#include <cstdio>

namespace MarraChannelMapperDiscoveryFile {
// The same socket ranges as in the base class's preamp test; change both together, or the two will
// disagree about which sockets have a preamp.
constexpr UWORD kSurfaceAnalogueSockets = 8;
constexpr UWORD kSurfaceExpanderFirst = 12;
constexpr UWORD kSurfaceExpanderLast = 43;
// Zero-dB parameter to the analogue input's: gain, phantom power, pad.
const UWORD kZerodBLinks[3][2] = {{0x1000, 0x1001}, {0x1001, 0x1002}, {0x1002, 0x1003}};
} // namespace MarraChannelMapperDiscoveryFile

// The zero-dB object is registered under the name that LinkMicPreToZerodB uses as its link source,
// so the two must stay the same.
cMarraChannelMapperDiscovery::cMarraChannelMapperDiscovery(const char* name, cStripRackContext* rack,
                                                           const cPatchExpanderStatus* surfaceExpanders,
                                                           const cPatchExpanderStatus* rackExpanders,
                                                           cBankSwitcherManager* bankSwitcher)
    : cChannelMapperDiscovery(name, rack, surfaceExpanders, rackExpanders),
      mBankSwitcher(bankSwitcher),
      mZerodBInput(new cZerodBInput(kZerodBInputName))
{
}

cMarraChannelMapperDiscovery::~cMarraChannelMapperDiscovery()
{
    // The base destructor calls this too, but by then the members of this class are gone, so it is
    // also done here first.
    Unregister();
    mZerodBInput.reset();
}

void cMarraChannelMapperDiscovery::NewMixerConfiguration()
{
    // Must follow each change of the mixer layout, or mix types and indexes are turned into mix
    // numbers by the old one.
    if (mRack)
        mMixerConfiguration = mRack->GetMixerConfiguration();
}

void cMarraChannelMapperDiscovery::NewInputStereoConfiguration()
{
    // Only the stereo part is refreshed; the other input settings stay as copied in the
    // constructor.
    if (mRack)
        mInputConfiguration.mIPStereoConfiguration = mRack->GetInputConfiguration().mIPStereoConfiguration;
}

void cMarraChannelMapperDiscovery::NewIPChannelPatch(cQZNetMessage& message)
{
    // The base call comes first so that the strips, when told, find the new entries in the table.
    // The other table handlers keep this order.
    cChannelMapperDiscovery::NewIPChannelPatch(message);
    if (mBankSwitcher)
        mBankSwitcher->NewIPChannelPatch();
}

void cMarraChannelMapperDiscovery::NewLocalOutputPatch(cQZNetMessage& message)
{
    cChannelMapperDiscovery::NewLocalOutputPatch(message);
    if (mBankSwitcher)
        mBankSwitcher->NewLocalOutputPatch();
}

void cMarraChannelMapperDiscovery::NewGVekOutputPatch(cQZNetMessage& message)
{
    cChannelMapperDiscovery::NewGVekOutputPatch(message);
    if (mBankSwitcher)
        mBankSwitcher->NewGVekOutputPatch();
}

void cMarraChannelMapperDiscovery::NewCorvex1OutputPatch(cQZNetMessage& message)
{
    cChannelMapperDiscovery::NewCorvex1OutputPatch(message);
    if (mBankSwitcher)
        mBankSwitcher->NewCorvex1OutputPatch();
}

void cMarraChannelMapperDiscovery::NewCorvex2OutputPatch(cQZNetMessage& message)
{
    cChannelMapperDiscovery::NewCorvex2OutputPatch(message);
    if (mBankSwitcher)
        mBankSwitcher->NewCorvex2OutputPatch();
}

void cMarraChannelMapperDiscovery::NewXqOutputPatch(cQZNetMessage& message)
{
    cChannelMapperDiscovery::NewXqOutputPatch(message);
    if (mBankSwitcher)
        mBankSwitcher->NewXqOutputPatch();
}

void cMarraChannelMapperDiscovery::LinkInputMicPre(UBYTE channel, UBYTE remove)
{
    // A remove of 1 takes the links down and 0 makes them. Either receiver may be missing without
    // stopping the other.
    if (mBankSwitcher)
        mBankSwitcher->LinkInputPreAmp(channel, remove);
    if (mChannelSelector)
        mChannelSelector->LinkInputPreAmp(channel, remove);
}

void cMarraChannelMapperDiscovery::LinkExternalInput(UBYTE mix, UBYTE remove)
{
    if (mBankSwitcher)
        mBankSwitcher->LinkExternalInput(mix, remove);
    if (mChannelSelector)
        mChannelSelector->LinkMixPreAmp(mix, remove);
}

void cMarraChannelMapperDiscovery::LinkMixChannelExternalInput(eChannelStripType type, UWORD index, UBYTE remove)
{
    // The range check protects the cast: index 0x100 would otherwise become 0 and touch the wrong
    // mix. Table entries without a mix in the current configuration are skipped.
    if (index > 0xFF || !mMixerConfiguration.DoesMixChannelExist(type, UBYTE(index)))
        return;
    const UBYTE mix = mMixerConfiguration.GetNumberOfMixChannel(type, UBYTE(index));
    LinkExternalInput(mix, remove);
    // A stereo mix takes two consecutive mix numbers, so if it starts at 10, both 10 and 11 are
    // linked.
    if (mMixerConfiguration.IsMixChannelStereo(mix))
        LinkExternalInput(UBYTE(mix + 1), remove);
}

void cMarraChannelMapperDiscovery::AboutToChangeSource(ePatchEvent event, sAudioSource*, UWORD index,
                                                       eChannelStripType type)
{
    if (event > kLastPatchEvent || event < 0) {
        QZ_ERROR("Unknown patching event!");
        return;
    }
    // Only these two events have lasting links to remove. The zero-dB links of insert returns are
    // already gone once they have done their work.
    if (event == eInputChannelSourceEvent)
        LinkInputMicPre(UBYTE(index), 1);
    else if (event == eMixExternalInputEvent)
        LinkMixChannelExternalInput(type, index, 1);
}

void cMarraChannelMapperDiscovery::HaveChangedSource(ePatchEvent event, sAudioSource* table, UWORD index,
                                                     eChannelStripType type)
{
    if (event > kLastPatchEvent || event < 0) {
        QZ_ERROR("Unknown patching event! Event = %d", int(event));
        return;
    }
    switch (event) {
    case eInputChannelSourceEvent: LinkInputMicPre(UBYTE(index), 0); break;
    case eInputInsertReturn1Event:
    case eInputInsertReturn2Event:
        if (table[index].meType != eAudioSourceNone)
            SetSocketToZerodB(table[index]);
        break;
    case eMixInsertReturnEvent: {
        // An insert return cleared to no source needs no preamp settings, and neither does one for
        // a mix that does not exist.
        const sAudioSource source = table[index];
        if (index > 0xFF || !mMixerConfiguration.DoesMixChannelExist(type, UBYTE(index)) ||
            source.meType == eAudioSourceNone)
            break;
        SetSocketToZerodB(source);
        const UBYTE mix = mMixerConfiguration.GetNumberOfMixChannel(type, UBYTE(index));
        // The right half of a stereo return is taken to be the next socket: source number 2 also
        // sets number 3, inputs 03 and 04.
        if (mMixerConfiguration.IsMixChannelStereo(mix))
            SetSocketToZerodB(sAudioSource(source.meType, UWORD(source.mNumber + 1)));
        break;
    }
    case eMixExternalInputEvent: LinkMixChannelExternalInput(type, index, 0); break;
    default: break;
    }
}

void cMarraChannelMapperDiscovery::SetSocketToZerodB(const sAudioSource& source)
{
    // Making must come before removing; the other way round the links would stay and hold the
    // preamp at the fixed values.
    LinkMicPreToZerodB(source, 0);
    LinkMicPreToZerodB(source, 1);
}

void cMarraChannelMapperDiscovery::LinkMicPreToZerodB(const sAudioSource& source, UBYTE remove)
{
    using namespace MarraChannelMapperDiscoveryFile;
    // Only the surface's own sockets are set; returns from rack sockets are left alone.
    if (source.meType != eAudioSourceNetworkPort)
        return;
    char destination[sParameterLinkingCommand::kPathSize];
    if (source.mNumber < kSurfaceAnalogueSockets)
        std::snprintf(destination, sizeof destination, "Surface Analogue Input, Number %02d", source.mNumber + 1);
    else if (source.mNumber >= kSurfaceExpanderFirst && source.mNumber <= kSurfaceExpanderLast)
        std::snprintf(destination, sizeof destination, "Surface Corvex Analogue Input, Number %02d",
                      source.mNumber - 11);
    else
        return;
    for (const auto& link : kZerodBLinks)
        CreateAssignmentsUtility(kZerodBInputName, link[0], destination, link[1], true, remove, 1);
}
