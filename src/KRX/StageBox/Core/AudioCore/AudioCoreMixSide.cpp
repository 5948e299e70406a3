// The audio core's mix side: one mix channel per bus and one send source
// selector per send-capable bus, laid out by the mixer configuration, the
// intermediates of every configured bus and the trim links of stereo buses.
#include "KRX/StageBox/Core/AudioCore/AudioCoreSeld.h"

#include "KRX/KRXCommon/Names/NameColourManager.h"
#include "KRX/StageBox/Core/Channels/MixChannel.h"
#include "KRX/StageBox/Core/FPGADelayUnit.h"
#include "KRX/StageBox/Core/FPGAMixProc.h"
#include "KRX/StageBox/Core/Mixers/InputMixerDriver.h"
#include "KRX/StageBox/Core/Mixers/SendSourceSelectDriver.h"
#include "KRX/StageBox/Core/Processing/CompressorIntermediate.h"
#include "KRX/StageBox/Core/Processing/DelayIntermediate.h"
#include "KRX/StageBox/Core/Processing/GraphicEqIntermediate.h"
#include "KRX/StageBox/Core/Processing/InsertIntermediate.h"
#include "KRX/StageBox/Core/Processing/ParametricEqIntermediate.h"
#include "KRX/StageBox/Core/Processing/SideChainSelectIntermediate.h"
#include "QZNet/Core/ParameterLinkingCommand.h"

#include <cstdio>

namespace AudioCoreMixSide {

constexpr int kNameSize = 128;
const char* const kLeft = "Left";
const char* const kRight = "Right";
const char* const kMono = "";

} // namespace AudioCoreMixSide

// Here number is 0-based within the type, while bus is the index over all buses. The mixing
// processor and delay unit are handed over as raw pointers and stay owned by the core, so they
// have to be created before the mix channels.
void cAudioCoreSeld::CreateMixChannel(int bus, cNameColourManager* names, UBYTE number, const char* typeName,
                                      UBYTE resetIndex, const char* side)
{
    mMixChannels[bus] = std::make_unique<cMixChannel>(UBYTE(bus), names, mStorage, number, typeName,
                                                      mFPGAMixProc.get(), mFPGADelayUnit.get(), GetChannelMapper(),
                                                      resetIndex, side);
}

// Unlike CreateMixChannel, this prints number as given, so callers pass it counted from 1.
void cAudioCoreSeld::CreateSelector(int selector, const char* typeName, int number, const char* side, bool unused)
{
    char name[AudioCoreMixSide::kNameSize];
    std::snprintf(name, sizeof(name), "Send Source Select, %s %02d %s", typeName, number, side);
    mSelectors[selector] = std::make_unique<cSendSourceSelectDriver>(name, UBYTE(selector), mStorage,
                                                                     mInputMixerDriver.get(), unused);
}

// Appends one kind at the running positions and moves them on for the caller. Two stereo groups
// starting at bus 4 take buses 4 and 5 with number 0, then 6 and 7 with number 1. Without
// selectors, the selector position stays put, so from the first such kind on it falls behind the
// bus.
void cAudioCoreSeld::CreateMixChannelsOfKind(UBYTE count, cNameColourManager* names, const char* typeName, int& bus,
                                             int& selector, bool stereo, bool withSelectors, UBYTE resetIndex)
{
    using namespace AudioCoreMixSide;
    for (int i = 0; i < count && bus < kBuses; ++i) {
        CreateMixChannel(bus++, names, UBYTE(i), typeName, resetIndex, stereo ? kLeft : kMono);
        if (withSelectors)
            CreateSelector(selector++, typeName, i + 1, stereo ? kLeft : kMono, false);
        // The left side may have taken the last bus, in which case the right side is left out. The
        // right side gets no name manager here.
        if (stereo && bus < kBuses) {
            CreateMixChannel(bus++, nullptr, UBYTE(i), typeName, resetIndex, kRight);
            if (withSelectors)
                CreateSelector(selector++, typeName, i + 1, kRight, false);
        }
    }
}

void cAudioCoreSeld::CreateMainMixChannels(int& bus, int& selector, UBYTE resetIndex)
{
    using namespace AudioCoreMixSide;
    const UBYTE mode = mMixerConfiguration.mMainMixMode;
    const bool stereo = mMixerConfiguration.mMainLRStereo;
    cNameColourManager* mains = mNames[eMainNames].get();
    auto mono = [&](UBYTE number) {
        CreateMixChannel(bus++, mains, number, "Main", resetIndex, kMono);
        CreateSelector(selector++, "Main", number + 1, kMono, false);
    };
    // The mode tests rely on the order of the enumerators; a mode outside the range adds no main
    // buses at all.
    if (mode < eMainMixLR || mode > eMainMix51Surround)
        return;
    if (stereo) {
        CreateMixChannelsOfKind(1, mains, "Main", bus, selector, true, true, resetIndex);
    } else {
        mono(0);
        mono(1);
    }
    // Mains 3 and 4 are single channels even when left and right form a stereo pair.
    if (mode >= eMainMixLRMsum) {
        mono(2);
        mono(3);
    }
    if (mode == eMainMix51Surround) {
        if (stereo) {
            // Both sides of main 5 keep their names in the main manager.
            CreateMixChannel(bus++, mains, 4, "Main", resetIndex, kLeft);
            CreateSelector(selector++, "Main", 5, kLeft, false);
            CreateMixChannel(bus++, mains, 4, "Main", resetIndex, kRight);
            CreateSelector(selector++, "Main", 5, kRight, false);
        } else {
            mono(4);
            mono(5);
        }
    }
}

// Lays out all buses in a fixed order, which decides the bus number of every channel.
// CreateMixIntermediates counts through the same order on its own, so a kind added, moved or
// resized here must change there too, or intermediates land on the wrong bus.
void cAudioCoreSeld::CreateMixChannels(UBYTE resetIndex)
{
    using namespace AudioCoreMixSide;
    const sMixerConfigurationSettings& c = mMixerConfiguration;
    // Both positions are shared by the calls below. With 2 mono groups and 1 stereo group, the
    // groups take buses 0 to 3 and the first mono FX send gets bus 4.
    int bus = 0, selector = 0;
    CreateMixChannelsOfKind(c.mNumberOfMonoGroups, mNames[eMonoGroupNames].get(), "Mono Group", bus, selector, false,
                            true, resetIndex);
    CreateMixChannelsOfKind(c.mNumberOfStereoGroups, mNames[eStereoGroupNames].get(), "Stereo Group", bus, selector,
                            true, true, resetIndex);
    // An FX send needs a real send source selector, but its bus carries only a placeholder
    // channel, numbered by the bus itself.
    for (int k = 1; k <= c.mNumberOfMonoFXSends && bus < kBuses; ++k) {
        CreateSelector(selector++, "Mono FX", k, kMono, false);
        CreateMixChannel(bus, nullptr, UBYTE(bus), "Unused", resetIndex, kMono);
        ++bus;
    }
    CreateMixChannelsOfKind(c.mNumberOfMonoAuxes, mNames[eMonoAuxNames].get(), "Mono Aux", bus, selector, false, true,
                            resetIndex);
    // A stereo send is added only if both of its buses fit, so it is never split.
    for (int k = 1; k <= c.mNumberOfStereoFXSends && bus + 1 < kBuses; ++k) {
        CreateSelector(selector++, "Stereo FX", k, kLeft, false);
        CreateMixChannel(bus, nullptr, UBYTE(bus), "Unused", resetIndex, kMono);
        ++bus;
        CreateSelector(selector++, "Stereo FX", k, kRight, false);
        CreateMixChannel(bus, nullptr, UBYTE(bus), "Unused", resetIndex, kMono);
        ++bus;
    }
    CreateMixChannelsOfKind(c.mNumberOfStereoAuxes, mNames[eStereoAuxNames].get(), "Stereo Aux", bus, selector, true,
                            true, resetIndex);
    CreateMainMixChannels(bus, selector, resetIndex);
    // From here on the kinds have no selectors, so only bus advances.
    CreateMixChannelsOfKind(c.mNumberOfPAFLs, nullptr, "PAFL", bus, selector, true, false, resetIndex);
    CreateMixChannelsOfKind(c.mNumberOfMonoMatrices, mNames[eMonoMatrixNames].get(), "Mono Matrix", bus, selector,
                            false, false, resetIndex);
    CreateMixChannelsOfKind(c.mNumberOfStereoMatrices, mNames[eStereoMatrixNames].get(), "Stereo Matrix", bus,
                            selector, true, false, resetIndex);
    // Fills the remaining buses so that no mix channel slot stays empty, whatever the
    // configuration.
    for (; bus < kBuses; ++bus)
        CreateMixChannel(bus, nullptr, UBYTE(bus), "Unused", resetIndex, kMono);
    // There are as many selector slots as buses. If the kinds above used 20, slots 20 and up are
    // named from 21 and flagged unused.
    for (; selector < kBuses; ++selector)
        CreateSelector(selector, "Unused", selector + 1, kMono, true);
}

// Builds the six intermediates of one bus or stereo pair. For a pair they are stored under the
// left bus only and drive both sides through the partner name.
void cAudioCoreSeld::CreateMixIntermediatesForMixType(int bus, bool stereo, int number, const char* typeName)
{
    using namespace AudioCoreMixSide;
    char name[kNameSize], first[kNameSize], second[kNameSize];
    // Refills all three names for the next block. Bus 2 as the first stereo group gives
    // "Parametric EQ, Mix Channel 03 - Intermediate" with the targets "Parametric EQ, Stereo Group
    // Channel 01 Left" and the same ending in Right.
    auto print = [&](const char* intermediate, const char* block) {
        std::snprintf(name, kNameSize, intermediate, bus + 1);
        std::snprintf(first, kNameSize, "%s, %s Channel %02d %s", block, typeName, number + 1, stereo ? kLeft : kMono);
        std::snprintf(second, kNameSize, "%s, %s Channel %02d %s", block, typeName, number + 1, kRight);
    };
    // Points into the buffer that print rewrites, so it can be set once and still names the right
    // block each time.
    const char* partner = stereo ? second : nullptr;
    print("Parametric EQ, Mix Channel %02d - Intermediate", "Parametric EQ");
    mMixIntermediates[eMixParametricEQ][bus] = std::make_unique<cParametricEqIntermediate>(
        name, 4, first, partner, 1.0, false, true, "Mix Type PEQ Attributes", 96000.0, 1.0 / 96000.0, 0x10000000);
    print("Graphic EQ, Mix Channel %02d - Intermediate", "Graphic EQ");
    mMixIntermediates[eMixGraphicEQ][bus] = std::make_unique<cGraphicEqIntermediate>(name, 28, first, partner);
    print("Compressor, Mix Channel %02d - Intermediate", "Compressor");
    mMixIntermediates[eMixCompressor][bus] = std::make_unique<cCompressorIntermediate>(name, first, partner);
    print("SC Select Compressor, Mix Channel %02d - Intermediate", "Compressor side chain source");
    mMixIntermediates[eMixCompressorKey][bus] = std::make_unique<cSideChainSelectIntermediate>(name, first, partner);
    print("Insert, Mix Channel %02d - Intermediate", "Insert");
    mMixIntermediates[eMixInsert][bus] = std::make_unique<cInsertIntermediate>(name, first, partner);
    // The target block is called "Mix Delay" although the intermediate's own name says "Delay";
    // the two must not be evened out.
    print("Delay, Mix Channel %02d - Intermediate", "Mix Delay");
    mMixIntermediates[eMixDelay][bus] = std::make_unique<cDelayIntermediate>(name, first, partner);
}

// Expects the 0-based number within the type, the same one given to
// CreateMixIntermediatesForMixType, and so must be called only for stereo kinds, whose names end
// in Left and Right.
void cAudioCoreSeld::LinkMixDattens(int number, const char* typeName)
{
    char left[AudioCoreMixSide::kNameSize], right[AudioCoreMixSide::kNameSize];
    std::snprintf(left, sizeof(left), "Digital Attenuator, %s Channel %02d Left", typeName, number + 1);
    std::snprintf(right, sizeof(right), "Digital Attenuator, %s Channel %02d Right", typeName, number + 1);
    CreateAssignmentsUtility(left, 0x1000, right, 0x1000, false, 0, 1);
    CreateAssignmentsUtility(left, 0x1001, right, 0x1001, false, 0, 1);
}

void cAudioCoreSeld::CreateMixIntermediates()
{
    const sMixerConfigurationSettings& c = mMixerConfiguration;
    // Counted afresh rather than taken from CreateMixChannels, so each step below has to advance
    // by exactly the buses that function used.
    int bus = 0;
    auto monos = [&](int count, const char* type) {
        for (int i = 0; i < count && bus < kBuses; ++i)
            CreateMixIntermediatesForMixType(bus++, false, i, type);
    };
    auto stereos = [&](int count, const char* type) {
        // Steps by two buses per pair and stops when the right side would not fit.
        for (int i = 0; i < count && bus + 1 < kBuses; ++i, bus += 2) {
            CreateMixIntermediatesForMixType(bus, true, i, type);
            LinkMixDattens(i, type);
        }
    };
    monos(c.mNumberOfMonoGroups, "Mono Group");
    stereos(c.mNumberOfStereoGroups, "Stereo Group");
    // FX send buses get no intermediates but still have to be skipped: one bus per mono send here,
    // two per stereo send further down.
    bus += c.mNumberOfMonoFXSends;
    monos(c.mNumberOfMonoAuxes, "Mono Aux");
    bus += 2 * c.mNumberOfStereoFXSends;
    stereos(c.mNumberOfStereoAuxes, "Stereo Aux");
    const UBYTE mode = c.mMainMixMode;
    // Follows the cases of CreateMainMixChannels, including its numbers, because the target names
    // are built from them.
    if (mode >= eMainMixLR && mode <= eMainMix51Surround) {
        if (c.mMainLRStereo) {
            CreateMixIntermediatesForMixType(bus, true, 0, "Main");
            LinkMixDattens(0, "Main");
            bus += 2;
        } else {
            CreateMixIntermediatesForMixType(bus++, false, 0, "Main");
            CreateMixIntermediatesForMixType(bus++, false, 1, "Main");
        }
        if (mode >= eMainMixLRMsum) {
            CreateMixIntermediatesForMixType(bus++, false, 2, "Main");
            CreateMixIntermediatesForMixType(bus++, false, 3, "Main");
        }
        if (mode == eMainMix51Surround) {
            if (c.mMainLRStereo) {
                // The second stereo pair uses number 4, giving targets named "Main Channel 05"
                // Left and Right.
                CreateMixIntermediatesForMixType(bus, true, 4, "Main");
                LinkMixDattens(4, "Main");
                bus += 2;
            } else {
                CreateMixIntermediatesForMixType(bus++, false, 4, "Main");
                CreateMixIntermediatesForMixType(bus++, false, 5, "Main");
            }
        }
    }
    stereos(c.mNumberOfPAFLs, "PAFL");
    monos(c.mNumberOfMonoMatrices, "Mono Matrix");
    stereos(c.mNumberOfStereoMatrices, "Stereo Matrix");
}

void cAudioCoreSeld::DestroyMixIntermediates()
{
    // Slots of FX sends, right sides and spare buses are empty, and resetting them does nothing.
    for (auto& kind : mMixIntermediates)
        for (auto& slot : kind)
            slot.reset();
}

void cAudioCoreSeld::DestroyMixChannels()
{
    // Channels go first, then selectors, each in index order.
    for (auto& channel : mMixChannels)
        channel.reset();
    for (auto& selector : mSelectors)
        selector.reset();
}
