/*
 * Owns the surface's strip controls and passes surface-wide events on to them. mSlots holds the
 * strips by type and number; mAllStrips and mMixStrips are non-owning lists into it that the
 * fan-outs walk. The MIDI strips and the unused strip are made in the constructor and survive
 * rebuilds, while the rest are built from the rack's configuration once the initial enquiry
 * completes, and deleted and rebuilt when that configuration changes. The current mix and PAFL
 * number are kept here, so that new strips can be given them.
 */
#include "KRX/Surface/Core/Strips/SurfaceChannels.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/Scene/SurfaceSceneSafesOrRecallFilter.h"
#include "KRX/Surface/Core/Strips/StripChannelSources.h"
#include "KRX/Surface/Core/Strips/StripInputChannel.h"
#include "KRX/Surface/Core/Strips/StripServices.h"
#include "KRX/Surface/Core/Strips/StripUnusedChannel.h"

#include <cstdio>

namespace SurfaceChannelsFile {
constexpr const char* kMixFormat = "Surface Strip, Mix Channel %s %02d";

// The main strips of a main mix mode, with and without the stereo-main flag.
bool MainStripExists(UBYTE mode, bool stereo, int index)
{
    switch (mode) {
    // With the stereo flag, one strip at index 0 stands for the pair; without it, indexes 0 and 1
    // each have their own.
    case eMainMixLR: return stereo ? index == 0 : index <= 1;
    // The stereo flag drops index 1 but does not close the gap: the strips are then 0 and 2, not 0
    // and 1.
    case eMainMixLRMsum:
    case eMainMixLRM:
    case eMainMixLCR: return stereo ? (index == 0 || index == 2) : index <= 2;
    // The stereo flag removes indexes 1 and 5, leaving 0, 2, 3 and 4 of the six.
    case eMainMix51Surround: return stereo ? index != 1 && index != 5 : index <= 5;
    default: return false;
    }
}

bool IsExpanderSource(bool surface, const sAudioSource& source)
{
    // Both ends count, so ports 12 to 43 give 32 sources, as many as one expander type is allowed
    // below.
    if (surface)
        return source.meType == eAudioSourceNetworkPort && source.mNumber >= 12 && source.mNumber <= 43;
    return (source.meType == eAudioSourceExpander1 || source.meType == eAudioSourceExpander2) && source.mNumber < 32;
}
} // namespace SurfaceChannelsFile

int cSurfaceChannels::SlotCount(eChannelStripType type)
{
    // Fixed capacity per type, not the number of strips in use. It sizes mSlots and bounds the
    // lookups, and 0 marks a type that has no slots.
    switch (type) {
    case eNoChannelStrip: return 1;
    case eInputChannelStrip: return 128;
    case eMonoGroupChannelStrip:
    case eMonoAuxChannelStrip:
    case eMonoMatrixChannelStrip: return 64;
    case eStereoGroupChannelStrip:
    case eStereoAuxChannelStrip:
    case eStereoMatrixChannelStrip:
    case eMIDIChannelStrip: return 32;
    case eMonoFXSendChannelStrip:
    case eStereoFXSendChannelStrip:
    case eFXReturnChannelStrip: return 16;
    case eMainChannelStrip: return 6;
    case eDCAChannelStrip: return 24;
    case eMonoWedgeChannelStrip:
    case eStereoIEMChannelStrip: return 1;
    default: return 0;
    }
}

cSurfaceChannels::cSurfaceChannels(cBankSwitcherManager* manager, cStripRackContext* rack,
                                   cNonVolatileStorageManager& storage, UBYTE paflNumber,
                                   const cStripChannelSources* sources, cSurfaceStripBuilder* builder)
    : mManager(manager), mRack(rack), mStorage(storage), mSources(sources), mBuilder(builder), mPAFLNumber(paflNumber)
{
    mAllStrips.reserve(282);
    mMixStrips.reserve(80);
    // Sized once to full capacity, so a strip's number is its index; a null entry means no such
    // strip exists now.
    for (int t = 0; t < kNumberOfTypes; ++t)
        mSlots[t].resize(size_t(SlotCount(eChannelStripType(t))));
    sStripConfig unused;
    // Made without the builder, so this slot is filled for the object's whole life and the
    // fan-outs can call it without a null check.
    mSlots[eNoChannelStrip][0] =
        std::make_unique<cStripUnusedChannel>(cStripUnusedChannel::kObjectName, unused, manager, rack);
    // The MIDI strips exist from the start and take their storage blocks now.
    for (int n = 0; n < kNumberOfMIDIStrips; ++n) {
        char name[64];
        std::snprintf(name, sizeof(name), "Surface Strip, MIDI %02d", n + 1);
        sStripConfig config;
        config.mType = eMIDIChannelStrip;
        config.mNumber = UBYTE(n);
        // Without a builder the MIDI slots stay null, which is why each later use of them checks
        // first.
        if (mBuilder)
            mSlots[eMIDIChannelStrip][size_t(n)] = mBuilder->CreateStrip(name, config, false, mManager, mStorage);
    }
}

cSurfaceChannels::~cSurfaceChannels()
{
    // DeleteChannels spares the MIDI and unused strips, so they are released separately, the
    // unused strip last.
    DeleteChannels();
    for (auto& strip : mSlots[eMIDIChannelStrip])
        strip.reset();
    mSlots[eNoChannelStrip][0].reset();
}

void cSurfaceChannels::InitialEnquiryComplete(cMarraChannelMapperDiscovery* discovery)
{
    mChannelMapperDiscovery = discovery;
    // Until this point mAllStrips is empty and the fan-outs over it do nothing.
    CreateChannels();
}

// --- building --------------------------------------------------------------

void cSurfaceChannels::AddStrip(eChannelStripType type, int number, const char* name, bool fxSend, bool mixStrip)
{
    // Numbers past the capacity are dropped silently: with 16 mono FX send slots, a configured
    // 17th send (number 16) gets no strip. The check also protects the slot index below.
    if (number >= SlotCount(type))
        return;
    sStripConfig config;
    config.mType = type;
    config.mNumber = UBYTE(number);
    std::unique_ptr<cChannelStripControl> strip;
    // Input strips are made here and every other type by the builder, so without a builder only
    // inputs appear.
    if (type == eInputChannelStrip)
        strip = std::make_unique<cStripInputChannel>(name, config, mManager, mRack, mSources);
    else if (mBuilder)
        strip = mBuilder->CreateStrip(name, config, fxSend, mManager, mStorage);
    if (!strip)
        return;
    // The raw pointer must be taken before the move, which leaves `strip` null. The object itself
    // stays where it is, so the pointer remains good until the slot is reset.
    if (mixStrip)
        mMixStrips.push_back(strip.get());
    mSlots[type][size_t(number)] = std::move(strip);
}

void cSurfaceChannels::CreateChannels()
{
    // Rebuilding callers run DeleteChannels first: AddStrip appends to mMixStrips, and filling an
    // occupied slot would destroy a strip that the lists still point to.
    char name[96];
    // A null rack gives default settings here and for the mixer configuration below.
    const sInputConfigurationSettings inputs = mRack ? mRack->GetInputConfiguration() : sInputConfigurationSettings();
    for (int c = 0; c < kNumberOfInputs;) {
        std::snprintf(name, sizeof(name), cStripInputChannel::kNameFormat, c + 1);
        AddStrip(eInputChannelStrip, c, name, false, false);
        // A stereo pair gets one strip, on its even channel. If pair 2 is stereo, channel 4 gets a
        // strip, slot 5 stays null and the loop goes on at 6; if it is mono, 4 and 5 each get one.
        c += inputs.IsPairStereo(c / 2) ? 2 : 1;
    }
    const sMixerConfigurationSettings mix = mRack ? mRack->GetMixerConfiguration() : sMixerConfigurationSettings();
    // The order of the blocks from here on is also the order of mMixStrips: FX sends, groups,
    // auxes, mains, then matrices.
    for (int n = 0; n < mix.mNumberOfMonoFXSends; ++n) {
        std::snprintf(name, sizeof(name), "Surface Strip, FX Send Mono Channel %02d", n + 1);
        AddStrip(eMonoFXSendChannelStrip, n, name, true, true);
    }
    for (int n = 0; n < mix.mNumberOfStereoFXSends; ++n) {
        std::snprintf(name, sizeof(name), "Surface Strip, FX Send Stereo Channel %02d", n + 1);
        AddStrip(eStereoFXSendChannelStrip, n, name, true, true);
    }
    for (int n = 0; n < SlotCount(eFXReturnChannelStrip); ++n) {
        std::snprintf(name, sizeof(name), "Surface Strip, FX Return Channel %02d", n + 1);
        AddStrip(eFXReturnChannelStrip, n, name, false, false);
    }
    using SurfaceChannelsFile::kMixFormat;
    struct sMixBlock {
        eChannelStripType mType;
        int mCount;
        const char* mText;
        bool mFXSend;
    };
    const sMixBlock before[] = {
        {eMonoGroupChannelStrip, mix.mNumberOfMonoGroups, "Mono Group", false},
        {eStereoGroupChannelStrip, mix.mNumberOfStereoGroups, "Stereo Group", false},
        {eMonoAuxChannelStrip, mix.mNumberOfMonoAuxes, "Mono Aux", false},
        {eStereoAuxChannelStrip, mix.mNumberOfStereoAuxes, "Stereo Aux", false},
    };
    for (const sMixBlock& block : before)
        for (int n = 0; n < block.mCount; ++n) {
            std::snprintf(name, sizeof(name), kMixFormat, block.mText, n + 1);
            AddStrip(block.mType, n, name, block.mFXSend, true);
        }
    for (int k = 0; k < SlotCount(eMainChannelStrip); ++k) {
        // Skipped indexes leave gaps in the names too: an LCR mix with the stereo flag has "Main
        // 01" and "Main 03".
        if (!SurfaceChannelsFile::MainStripExists(mix.mMainMixMode, mix.mMainLRStereo, k))
            continue;
        std::snprintf(name, sizeof(name), kMixFormat, "Main", k + 1);
        AddStrip(eMainChannelStrip, k, name, false, true);
    }
    const sMixBlock matrices[] = {
        {eMonoMatrixChannelStrip, mix.mNumberOfMonoMatrices, "Mono Matrix", false},
        {eStereoMatrixChannelStrip, mix.mNumberOfStereoMatrices, "Stereo Matrix", false},
    };
    for (const sMixBlock& block : matrices)
        for (int n = 0; n < block.mCount; ++n) {
            std::snprintf(name, sizeof(name), kMixFormat, block.mText, n + 1);
            AddStrip(block.mType, n, name, false, true);
        }
    for (int n = 0; n < SlotCount(eDCAChannelStrip); ++n) {
        std::snprintf(name, sizeof(name), "Surface Strip, DCA Group %02d", n + 1);
        AddStrip(eDCAChannelStrip, n, name, false, false);
    }
    // The two monitor strips are not put in mMixStrips, so code that walks that list has to handle
    // them separately.
    std::snprintf(name, sizeof(name), kMixFormat, "Mono Wedge", 1);
    AddStrip(eMonoWedgeChannelStrip, 0, name, false, false);
    std::snprintf(name, sizeof(name), kMixFormat, "Stereo IEM", 1);
    AddStrip(eStereoIEMChannelStrip, 0, name, false, false);

    // The lists must be refilled before the loops below, which reach the new strips only through
    // mAllStrips.
    RePopulateAllChannelStripsVector();
    mBuilt = true;
    mRebuildPending = false;
    // Replays the last selected mix, since new strips have not heard of it.
    for (cChannelStripControl* strip : mAllStrips)
        strip->SelectMixChannel(mCurrentMixType, mCurrentMixNumber, mCurrentMixDSPChannel);
    // The first argument is 0 to link and 1 to remove, as PAFLNumberChanged uses it.
    for (cChannelStripControl* strip : mAllStrips)
        strip->CreatePAFLAssignments(0, mPAFLNumber);
}

void cSurfaceChannels::RePopulateAllChannelStripsVector()
{
    // The fan-out order is inputs, FX returns, DCAs, the mix strips as built, then the wedge and
    // in-ear strips. MIDI and unused strips are left out, and events meant for them need their own
    // calls.
    mAllStrips.clear();
    for (eChannelStripType type : {eInputChannelStrip, eFXReturnChannelStrip, eDCAChannelStrip})
        for (auto& strip : mSlots[type])
            if (strip)
                mAllStrips.push_back(strip.get());
    mAllStrips.insert(mAllStrips.end(), mMixStrips.begin(), mMixStrips.end());
    for (eChannelStripType type : {eMonoWedgeChannelStrip, eStereoIEMChannelStrip})
        if (mSlots[type][0])
            mAllStrips.push_back(mSlots[type][0].get());
}

void cSurfaceChannels::DeleteChannels()
{
    // The lists are emptied before the strips are destroyed, so they do not hold dangling
    // pointers.
    mAllStrips.clear();
    mMixStrips.clear();
    for (int t = 0; t < kNumberOfTypes; ++t) {
        if (t == eNoChannelStrip || t == eMIDIChannelStrip)
            continue;
        for (auto& strip : mSlots[t])
            strip.reset();
    }
    mBuilt = false;
}

void cSurfaceChannels::NewInputConfiguration()
{
    // If a mixer configuration was waiting on a recall, this rebuild covers it: CreateChannels
    // clears mRebuildPending, so ShowRecallEnded does not build again.
    mShowRecalling = false;
    DeleteChannels();
    CreateChannels();
}

void cSurfaceChannels::NewMixerConfiguration(bool fromShowRecall)
{
    if (fromShowRecall) {
        // The recall's input configuration follows and rebuilds once; should
        // the recall end without it, ShowRecallEnded rebuilds.
        mShowRecalling = true;
        mRebuildPending = true;
        return;
    }
    DeleteChannels();
    CreateChannels();
}

void cSurfaceChannels::ShowRecalling()
{
    mShowRecalling = true;
}

void cSurfaceChannels::ShowRecallEnded()
{
    // Read before any rebuild, because DeleteChannels clears mBuilt and CreateChannels clears the
    // pending flag.
    const bool rebuild = mRebuildPending && mBuilt;
    mShowRecalling = false;
    if (!rebuild)
        return;
    DeleteChannels();
    CreateChannels();
}

// --- finding ---------------------------------------------------------------

cChannelStripControl* cSurfaceChannels::GetChannel(eChannelStripType type, UBYTE number)
{
    // These types have a single slot, so `number` is ignored.
    if (type == eMonoWedgeChannelStrip || type == eStereoIEMChannelStrip || type == eNoChannelStrip)
        return mSlots[type][0].get();
    // The range is tested on the integer value before mSlots is indexed. An unknown type is
    // logged, but a number that is too high just returns null, as does an empty slot such as the
    // second half of a stereo input pair.
    const int count = (int(type) >= 0 && int(type) < kNumberOfTypes) ? SlotCount(type) : 0;
    if (count == 0) {
        QZ_ERROR("Unknown eChannelStripType 0x%X", unsigned(type));
        return nullptr;
    }
    if (number >= count)
        return nullptr;
    return mSlots[type][number].get();
}

cStripInputChannel* cSurfaceChannels::GetInputChannel(UBYTE channel) const
{
    if (channel >= kNumberOfInputs)
        return nullptr;
    // The cast holds because AddStrip puts nothing but cStripInputChannel objects in the input
    // slots.
    return static_cast<cStripInputChannel*>(mSlots[eInputChannelStrip][channel].get());
}

cChannelStripControl* cSurfaceChannels::GetFXSendChannelForFXReturn(UBYTE fxReturn)
{
    if (!mRack)
        return nullptr;
    // Returns are matched to the mono sends first, then the stereo ones. With 3 mono and 2 stereo
    // sends, return 2 gives mono send 2, return 4 gives stereo send 1, and return 5 gives null.
    const sMixerConfigurationSettings& mix = mRack->GetMixerConfiguration();
    if (fxReturn < mix.mNumberOfMonoFXSends)
        return GetChannel(eMonoFXSendChannelStrip, fxReturn);
    if (fxReturn < mix.mNumberOfMonoFXSends + mix.mNumberOfStereoFXSends)
        return GetChannel(eStereoFXSendChannelStrip, UBYTE(fxReturn - mix.mNumberOfMonoFXSends));
    return nullptr;
}

// --- fan-outs --------------------------------------------------------------

void cSurfaceChannels::ForEachStrip(void (cChannelStripControl::*call)())
{
    for (cChannelStripControl* strip : mAllStrips)
        (strip->*call)();
}

template <typename F> void cSurfaceChannels::ForMIDIStrips(F call)
{
    for (auto& strip : mSlots[eMIDIChannelStrip])
        if (strip)
            call(*strip);
}

void cSurfaceChannels::SelectMixChannel(eChannelStripType type, UBYTE number, UBYTE dspChannel)
{
    // Stored even when no strips exist, for CreateChannels to replay.
    mCurrentMixType = type;
    mCurrentMixNumber = number;
    mCurrentMixDSPChannel = dspChannel;
    for (cChannelStripControl* strip : mAllStrips)
        strip->SelectMixChannel(type, number, dspChannel);
}

void cSurfaceChannels::RotaryFunctionChange()
{
    ForEachStrip(&cChannelStripControl::RotaryFunctionChange);
    ForMIDIStrips([](cChannelStripControl& strip) { strip.RotaryFunctionChange(); });
}

void cSurfaceChannels::ViewChanged()
{
    ForEachStrip(&cChannelStripControl::ViewChanged);
    // The qualified name calls the base version directly, bypassing any override in the MIDI
    // strip's class, unlike the call through a member pointer above.
    ForMIDIStrips([](cChannelStripControl& strip) { strip.cChannelStripControl::ViewChanged(); });
}

void cSurfaceChannels::NewRotaryMode(eCustomRotaryId id)
{
    for (cChannelStripControl* strip : mAllStrips)
        strip->NewRotaryMode(id);
}

void cSurfaceChannels::NoSendsOnFadersChanged()
{
    ForEachStrip(&cChannelStripControl::NoSendsOnFadersChanged);
}

void cSurfaceChannels::ChannelColoursChanged()
{
    ForEachStrip(&cChannelStripControl::ChannelColoursChanged);
}

void cSurfaceChannels::SceneSafeAssignChanged()
{
    ForEachStrip(&cChannelStripControl::SceneSafeAssignChanged);
    ForMIDIStrips([](cChannelStripControl& strip) { strip.SceneSafeAssignChanged(); });
}

void cSurfaceChannels::TalkbackAssignChanged()
{
    ForEachStrip(&cChannelStripControl::TalkbackAssignChanged);
    ForMIDIStrips([](cChannelStripControl& strip) { strip.TalkbackAssignChanged(); });
    mSlots[eNoChannelStrip][0]->TalkbackAssignChanged();
}

void cSurfaceChannels::FreezeAssignOff()
{
    ForEachStrip(&cChannelStripControl::FreezeAssignOff);
    ForMIDIStrips([](cChannelStripControl& strip) { strip.FreezeAssignOff(); });
    mSlots[eNoChannelStrip][0]->FreezeAssignOff();
}

void cSurfaceChannels::NewIPChannelPatch()
{
    // Walks channel numbers rather than strips, so second halves of stereo pairs come back null
    // and are passed over.
    for (int c = 0; c < kNumberOfInputs; ++c)
        if (cStripInputChannel* input = GetInputChannel(UBYTE(c)))
            input->NewIPChannelPatch();
}

void cSurfaceChannels::NewOutputPatch()
{
    for (cChannelStripControl* strip : mMixStrips) {
        const eChannelStripType type = strip->GetStripType();
        // FX sends sit in mMixStrips but are not told of output patches.
        if (type != eMonoFXSendChannelStrip && type != eStereoFXSendChannelStrip)
            strip->NewOutputPatch();
    }
    // The monitor strips do show an output text, but are missing from mMixStrips, so they are told
    // here.
    for (eChannelStripType type : {eMonoWedgeChannelStrip, eStereoIEMChannelStrip})
        if (mSlots[type][0])
            mSlots[type][0]->NewOutputPatch();
}

void cSurfaceChannels::LinkExternalInput(UBYTE mix, UBYTE remove)
{
    for (cChannelStripControl* strip : mMixStrips) {
        const eChannelStripType type = strip->GetStripType();
        // The mix number goes to each mix strip that is not an FX send; no strip is looked up by
        // number here.
        if (type != eMonoFXSendChannelStrip && type != eStereoFXSendChannelStrip)
            strip->LinkExternalInput(mix, remove);
    }
}

void cSurfaceChannels::LinkInputPreAmp(UBYTE input, UBYTE remove)
{
    if (cStripInputChannel* strip = GetInputChannel(input))
        strip->LinkInputPreAmp(remove);
}

void cSurfaceChannels::PAFLNumberChanged(UBYTE paflNumber)
{
    if (mShowRecalling || mAllStrips.empty()) {
        mPAFLNumber = paflNumber;
        return;
    }
    // The old links have to be removed while mPAFLNumber still holds the old number; only then is
    // it replaced and the new one linked.
    for (cChannelStripControl* strip : mAllStrips)
        strip->CreatePAFLAssignments(1, mPAFLNumber);
    mPAFLNumber = paflNumber;
    for (cChannelStripControl* strip : mAllStrips)
        strip->CreatePAFLAssignments(0, mPAFLNumber);
}

void cSurfaceChannels::SetRecallFilters(cSurfaceSceneSafesOrRecallFilter& filter)
{
    if (!mBuilder)
        return;
    for (int n = 0; n < kNumberOfMIDIStrips; ++n)
        if (mSlots[eMIDIChannelStrip][size_t(n)])
            mBuilder->SetMIDIStripRecallFilter(*mSlots[eMIDIChannelStrip][size_t(n)],
                                               filter.mMIDIStrip[n].mFlag[sMIDIStripSceneSafeRecallFilters::eMIDI]);
}

void cSurfaceChannels::CreateCorvexAssignments(bool surface, UBYTE remove)
{
    if (!mSources)
        return;
    // Only inputs now patched to an expander source are touched. With `surface` set, an input on
    // network port 12 is passed on and one on port 11 is not. A matching channel without a strip
    // is ignored by LinkInputPreAmp.
    for (int c = 0; c < kNumberOfInputs; ++c)
        if (SurfaceChannelsFile::IsExpanderSource(surface, mSources->GetInputChannelSource(UBYTE(c))))
            LinkInputPreAmp(UBYTE(c), remove);
    // The same test for the external inputs of the mixes, with `remove` handed through unchanged.
    for (int m = 0; m < kNumberOfMixNumbers; ++m)
        if (SurfaceChannelsFile::IsExpanderSource(surface, mSources->GetExternalAudioSourceFromMixNumber(UBYTE(m))))
            LinkExternalInput(UBYTE(m), remove);
}
