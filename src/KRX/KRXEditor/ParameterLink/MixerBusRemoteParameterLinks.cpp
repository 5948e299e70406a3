/*
 * Links mixer, bus processing and PAFL parameters by walking the channels and buses of a
 * configuration and queuing linking commands for each parameter id or range. An id is a block base
 * plus an offset worked out from a channel or bus number, so the loops must follow the
 * configuration's bus numbering. The Create methods read a fresh configuration into a member and
 * run Link; the Remove methods run the same Link with a non-zero flag over the member as it
 * stands. Removal therefore has to come before the Create call that overwrites the copy. The FX
 * send links, and part of the FX return and PAFL ones, are static and need no configuration.
 */
#include "KRX/KRXEditor/ParameterLink/MixerBusRemoteParameterLinks.h"

#include <cstdio>

namespace
{
// Stereo runs use a step of 2, so only their left buses are listed: first 4, count 2 and step 2
// add 4 and 6. A count of 0 adds nothing, which spares callers a test for absent bus kinds.
void AppendMixerLinkBuses(std::vector<UBYTE>& buses, UBYTE first, int count, int step)
{
    for (int i = 0; i < count; ++i)
        buses.push_back(static_cast<UBYTE>(first + step * i));
}

constexpr UBYTE kMixerLinkRemoveNone = 0;
} // namespace

sRemoteLinkBusLayout::sRemoteLinkBusLayout(const sMixerConfigurationSettings& c)
{
    // A stereo group takes up two buses. With 4 mono and 2 stereo groups this is 8, while mGroups
    // becomes 0, 1, 2, 3, 4, 6.
    const int groupBuses = c.mNumberOfMonoGroups + 2 * c.mNumberOfStereoGroups;
    AppendMixerLinkBuses(mGroups, 0, c.mNumberOfMonoGroups, 1);
    AppendMixerLinkBuses(mGroups, c.mNumberOfMonoGroups, c.mNumberOfStereoGroups, 2);
    AppendMixerLinkBuses(mAuxes, c.GetBusNumberForMix(eMonoAuxChannelStrip, 0), c.mNumberOfMonoAuxes, 1);
    AppendMixerLinkBuses(mAuxes, c.GetBusNumberForMix(eStereoAuxChannelStrip, 0), c.mNumberOfStereoAuxes, 2);
    AppendMixerLinkBuses(mFXSends, c.GetBusNumberForMix(eMonoFXSendChannelStrip, 0), c.mNumberOfMonoFXSends, 1);
    AppendMixerLinkBuses(mFXSends, c.GetBusNumberForMix(eStereoFXSendChannelStrip, 0), c.mNumberOfStereoFXSends, 2);
    const UBYTE firstMain = c.GetBusNumberForMix(eMainChannelStrip, 0);
    // With stereo LR, offsets 1 and 5 are the right halves of the pairs 0/1 and 4/5. Six active
    // mains starting at bus 20 then give 20, 22, 23 and 24.
    for (int i = 0; i < c.GetNumberOfActiveMainMixChannels(); ++i)
        if (!(c.mMainLRStereo && (i == 1 || i == 5)))
            mActiveMains.push_back(static_cast<UBYTE>(firstMain + i));
    // The matrices follow the mains and the PAFL pairs.
    const int firstMatrix = groupBuses + c.mNumberOfMonoFXSends + c.mNumberOfMonoAuxes + 2 * c.mNumberOfStereoFXSends +
                            2 * c.mNumberOfStereoAuxes + c.GetNumberOfMainMixChannels() + 2 * c.mNumberOfPAFLs;
    // firstMatrix counts GetNumberOfMainMixChannels, not the active mains walked above, so mains
    // that are not active still take up bus numbers ahead of the matrices.
    AppendMixerLinkBuses(mMatrices, static_cast<UBYTE>(firstMatrix), c.mNumberOfMonoMatrices, 1);
    AppendMixerLinkBuses(mMatrices, static_cast<UBYTE>(firstMatrix + c.mNumberOfMonoMatrices),
                         c.mNumberOfStereoMatrices, 2);
}

// ---------------------------------------------------------------- input mixer

cInputMixerRemoteParameterLink::cInputMixerRemoteParameterLink(cRemoteLinkSystem& system)
    : cRemoteParameterLink(system),
      mStereoConfiguration(system.GetRemoteInputStereoConfiguration()),
      mMixerConfiguration(system.GetRemoteMixerConfiguration())
{
}

void cInputMixerRemoteParameterLink::CreateInitialInputAndMixerConfigAssignments()
{
    mStereoConfiguration = mSystem.GetRemoteInputStereoConfiguration();
    mMixerConfiguration = mSystem.GetRemoteMixerConfiguration();
    Link(kMixerLinkRemoveNone);
}

void cInputMixerRemoteParameterLink::CreateMixerConfigurationDependentAssignments()
{
    // Only the mixer copy is renewed here; the stereo pairs stay those of the last read. The
    // earlier links must be down by now, because a removal after this line would walk the new
    // layout.
    mMixerConfiguration = mSystem.GetRemoteMixerConfiguration();
    Link(kMixerLinkRemoveNone);
}

void cInputMixerRemoteParameterLink::CreateInputConfigurationDependentAssignments()
{
    // The whole walk runs again although only the pairs were read, since a changed pair alters
    // which odd channels take part in every block.
    mStereoConfiguration = mSystem.GetRemoteInputStereoConfiguration();
    Link(kMixerLinkRemoveNone);
}

// Making and removing share this walk, so a removal names the same ids that were linked as long as
// neither kept copy has changed in between.
void cInputMixerRemoteParameterLink::Link(UBYTE remove)
{
    const sMixerConfigurationSettings& c = mMixerConfiguration;
    const UBYTE sync = 0xFF;
    sParameterLinkingCommand command;
    CreateSourceAndDestForLinkParam("Input Mixer", command, true);
    command.mRemove = remove;
    // Queues one channel's send ids for a run of buses. Each base opens a block of 128 channels by
    // 64 buses, 0x2000 ids, so the four blocks adjoin without overlap while bus numbers stay below
    // 64. Channel 2 to bus 5 is 0x5A00 + 128 + 5 = 0x5A85 in the first block. The parameters
    // argument says how many bases are used and must not exceed 4.
    const auto sends = [&](UWORD a, UBYTE firstBus, int count, int step, int parameters) {
        static const UWORD kBases[4] = {0x5A00, 0x7A00, 0x9A00, 0xBA00};
        for (int j = 0; j < count; ++j) {
            const int b = firstBus + step * j;
            for (int p = 0; p < parameters; ++p)
                Queue(command, static_cast<UWORD>(kBases[p] + 64 * a + b), sync);
        }
    };
    for (UWORD a = 0; a < 128; ++a) {
        // The even channel stands for both halves of a stereo pair: with mStereo[2] set, channel 4
        // is linked and channel 5 skipped. Channels of an unpaired couple are both linked.
        if ((a & 1) && mStereoConfiguration.mStereo[a / 2] != 0)
            continue;
        for (UWORD base : {0x3000, 0x3080, 0x3100, 0x3180, 0x3200, 0x3280, 0xEA80, 0xEB00})
            Queue(command, static_cast<UWORD>(base + a), sync);
        for (int k = 0; k < c.mNumberOfMonoGroups; ++k)
            Queue(command, static_cast<UWORD>(0x3A00 + 64 * a + k), sync);
        for (int j = 0; j < c.mNumberOfStereoGroups; ++j)
            Queue(command, static_cast<UWORD>(0x3A00 + 64 * a + c.mNumberOfMonoGroups + 2 * j), sync);
        // Mono sends use the first three bases; stereo sends also use the fourth, 0xBA00.
        sends(a, c.GetBusNumberForMix(eMonoAuxChannelStrip, 0), c.mNumberOfMonoAuxes, 1, 3);
        sends(a, c.GetBusNumberForMix(eStereoAuxChannelStrip, 0), c.mNumberOfStereoAuxes, 2, 4);
        sends(a, c.GetBusNumberForMix(eMonoFXSendChannelStrip, 0), c.mNumberOfMonoFXSends, 1, 3);
        sends(a, c.GetBusNumberForMix(eStereoFXSendChannelStrip, 0), c.mNumberOfStereoFXSends, 2, 4);
        if (c.mMainMixMode == eMainMix51Surround)
            for (UWORD base : {0x3300, 0x3380, 0x3400, 0x3480})
                Queue(command, static_cast<UWORD>(base + a), sync);
        // The stride leaves ten ids per channel, so j = 1 on channel 3 is 0x3500 + 30 + 1 =
        // 0x351F. More than ten would run into the next channel's ids.
        for (int j = 0; j < c.mNumberOfPAFLs; ++j)
            Queue(command, static_cast<UWORD>(0x3500 + 10 * a + j), sync);
        for (int k = 0; k < 32; ++k)
            Queue(command, static_cast<UWORD>(0xDA00 + 32 * a + k), sync);
    }
}

// ------------------------------------------------------------------ mix mixer

void cMixMixerRemoteParameterLink::CreateMixerConfigurationDependentAssignments()
{
    mMixerConfiguration = mSystem.GetRemoteMixerConfiguration();
    Link(kMixerLinkRemoveNone);
}

void cMixMixerRemoteParameterLink::Link(UBYTE remove)
{
    const sMixerConfigurationSettings& c = mMixerConfiguration;
    const sRemoteLinkBusLayout layout(c);
    sParameterLinkingCommand command;
    CreateSourceAndDestForLinkParam("Mix Mixer", command, true);
    command.mRemove = remove;

    // FX sends are left out of the outputs; they take part below only as destinations of the
    // groups.
    std::vector<UBYTE> outputs = layout.mGroups;
    outputs.insert(outputs.end(), layout.mAuxes.begin(), layout.mAuxes.end());
    outputs.insert(outputs.end(), layout.mActiveMains.begin(), layout.mActiveMains.end());
    outputs.insert(outputs.end(), layout.mMatrices.begin(), layout.mMatrices.end());
    for (UBYTE b : outputs) {
        for (UWORD base = 0x2000; base <= 0x2140; base += 0x40)
            Queue(command, static_cast<UWORD>(base + b));
        // The mode comes from the kept copy, so taking links down after a switch away from
        // surround still reaches these four extra blocks.
        if (c.mMainMixMode == eMainMix51Surround)
            for (UWORD base = 0x2180; base <= 0x2240; base += 0x40)
                Queue(command, static_cast<UWORD>(base + b));
        // Ten consecutive ids per bus: bus 3 covers 0xA29E to 0xA2A7.
        QueueRange(command, static_cast<UWORD>(0xA280 + 10 * b), static_cast<UWORD>(0xA289 + 10 * b));
        for (int j = 0; j < 32; ++j)
            Queue(command, static_cast<UWORD>(0xA500 + b + 64 * j));
        for (UWORD base : {0xADB8, 0xADF8, 0xAF38})
            Queue(command, static_cast<UWORD>(base + b));
    }

    std::vector<UBYTE> sendDestinations = layout.mAuxes;
    sendDestinations.insert(sendDestinations.end(), layout.mFXSends.begin(), layout.mFXSends.end());
    // The source group selects the row of 64 and the destination the column: group bus 2 to bus 9
    // is 0x2280 + 128 + 9 = 0x2309.
    for (UBYTE d : sendDestinations)
        for (UBYTE k : layout.mGroups)
            for (UWORD base : {0x2280, 0x3280, 0x4280, 0x5280})
                Queue(command, static_cast<UWORD>(base + 64 * k + d));

    std::vector<UBYTE> matrixSources = layout.mGroups;
    matrixSources.insert(matrixSources.end(), layout.mAuxes.begin(), layout.mAuxes.end());
    matrixSources.insert(matrixSources.end(), layout.mActiveMains.begin(), layout.mActiveMains.end());
    for (UBYTE m : layout.mMatrices)
        for (UBYTE k : matrixSources)
            for (UWORD base : {0x6280, 0x7280, 0x8280, 0x9280})
                Queue(command, static_cast<UWORD>(base + 64 * k + m));
}

// ------------------------------------------------------------ mix processing

void cMixProcessingRemoteParameterLink::CreateMixerConfigurationDependentAssignments()
{
    mMixerConfiguration = mSystem.GetRemoteMixerConfiguration();
    Link(mRemove);
}

// The kept configuration is left alone, so the walk covers the objects that the last Create call
// linked.
void cMixProcessingRemoteParameterLink::RemoveMixerConfigurationDependentAssignments() { Link(1); }

void cMixProcessingRemoteParameterLink::LinkSendSourceSelect(const char* kind, int number, const char* side,
                                                             UBYTE remove)
{
    char name[kNameBufferSize];
    // Gives names such as "Send Source Select, Stereo Aux 03 Left". Mono buses pass an empty side,
    // which leaves a trailing space in the name.
    std::snprintf(name, sizeof(name), "Send Source Select, %s %02d %s", kind, number, side);
    sParameterLinkingCommand command;
    CreateSourceAndDestForLinkParam(name, command, true);
    command.mRemove = remove;
    Queue(command, 0x1000);
}

void cMixProcessingRemoteParameterLink::LinkProcessingSet(const char* kind, int number, const char* side,
                                                          UBYTE remove)
{
    struct sRun {
        UWORD mFirst;
        UWORD mLast;
        UBYTE mSync;
    };
    struct sObject {
        const char* mFormat;
        std::vector<sRun> mRuns;
    };
    // Built once, on the first call. Each format must take a string, an int and a string in that
    // order, because a single snprintf serves them all. Runs are queued as written, not in
    // ascending order: the compressor starts with 0x1008 and ends with 0x1010. The graphic EQ
    // skips 0x1001 and 0x1004 to 0x1006.
    static const sObject kObjects[] = {
        {"Digital Attenuator, %s Channel %02d %s", {{0x1000, 0x1002, 1}}},
        {"Parametric EQ, %s Channel %02d %s", {{0x1000, 0x1000, 0}, {0x1001, 0x1002, 1}}},
        {"Graphic EQ, %s Channel %02d %s",
         {{0x1007, 0x1022, 0}, {0x1000, 0x1000, 0}, {0x1003, 0x1003, 0}, {0x1002, 0x1002, 1}}},
        {"Compressor, %s Channel %02d %s",
         {{0x1008, 0x1008, 1},
          {0x1000, 0x1007, 1},
          {0x1009, 0x100F, 1},
          {0x1012, 0x1012, 0},
          {0x1011, 0x1011, 1},
          {0x1010, 0x1010, 1}}},
        {"Compressor side chain source, %s Channel %02d %s", {{0x1000, 0x1000, 1}}},
        {"Mix Delay, %s Channel %02d %s", {{0x1000, 0x1001, 1}}},
        {"Insert, %s Channel %02d %s", {{0x1001, 0x1002, 1}}},
    };
    for (const sObject& object : kObjects) {
        char name[kNameBufferSize];
        std::snprintf(name, sizeof(name), object.mFormat, kind, number, side);
        // Each object has a name of its own, so it needs its own command; the runs of one object
        // share it.
        sParameterLinkingCommand command;
        CreateSourceAndDestForLinkParam(name, command, true);
        command.mRemove = remove;
        for (const sRun& run : object.mRuns)
            QueueRange(command, run.mFirst, run.mLast, run.mSync);
    }
}

void cMixProcessingRemoteParameterLink::Link(UBYTE remove)
{
    const sMixerConfigurationSettings& c = mMixerConfiguration;
    for (int n = 1; n <= c.mNumberOfMonoGroups; ++n) {
        LinkProcessingSet("Mono Group", n, "", remove);
        LinkSendSourceSelect("Mono Group", n, "", remove);
    }
    // Processing of a stereo bus is linked through its left object alone, whereas the send source
    // is linked for each side.
    for (int n = 1; n <= c.mNumberOfStereoGroups; ++n) {
        LinkProcessingSet("Stereo Group", n, "Left", remove);
        LinkSendSourceSelect("Stereo Group", n, "Left", remove);
        LinkSendSourceSelect("Stereo Group", n, "Right", remove);
    }
    // FX sends have only their send source linked here, without a processing set.
    for (int n = 1; n <= c.mNumberOfMonoFXSends; ++n)
        LinkSendSourceSelect("Mono FX", n, "", remove);
    for (int n = 1; n <= c.mNumberOfMonoAuxes; ++n) {
        LinkProcessingSet("Mono Aux", n, "", remove);
        LinkSendSourceSelect("Mono Aux", n, "", remove);
    }
    for (int n = 1; n <= c.mNumberOfStereoFXSends; ++n) {
        LinkSendSourceSelect("Stereo FX", n, "Left", remove);
        LinkSendSourceSelect("Stereo FX", n, "Right", remove);
    }
    for (int n = 1; n <= c.mNumberOfStereoAuxes; ++n) {
        LinkProcessingSet("Stereo Aux", n, "Left", remove);
        LinkSendSourceSelect("Stereo Aux", n, "Left", remove);
        LinkSendSourceSelect("Stereo Aux", n, "Right", remove);
    }
    for (int i = 0; i < c.GetNumberOfActiveMainMixChannels(); ++i) {
        // Names count from 1, and both halves of a pair carry the left one's number. That is why
        // the right side passes i and the left i + 1: i = 0 and i = 1 both give 01, i = 4 and i =
        // 5 both give 05.
        if (c.mMainLRStereo && (i == 1 || i == 5)) {
            LinkSendSourceSelect("Main", i, "Right", remove);
            continue;
        }
        const char* side = c.mMainLRStereo && (i == 0 || i == 4) ? "Left" : "";
        LinkProcessingSet("Main", i + 1, side, remove);
        LinkSendSourceSelect("Main", i + 1, side, remove);
    }
    for (int n = 1; n <= c.mNumberOfMonoMatrices; ++n)
        LinkProcessingSet("Mono Matrix", n, "", remove);
    for (int n = 1; n <= c.mNumberOfStereoMatrices; ++n)
        LinkProcessingSet("Stereo Matrix", n, "Left", remove);
}

// ---------------------------------------------------------- FX return mixer

void cFXReturnMixerRemoteParameterLink::CreateStaticAssignments()
{
    sParameterLinkingCommand command;
    CreateSourceAndDestForLinkParam("FX Return Mixer", command, true);
    const UBYTE sync = 0xFF;
    // Only the 16 even indices are linked, but the strides still count all 32: i = 2 covers 0x1954
    // to 0x195D in the first range.
    for (UWORD i = 0; i < 32; i += 2) {
        for (UWORD base = 0x1800; base <= 0x18A0; base += 0x20)
            Queue(command, static_cast<UWORD>(base + i), sync);
        QueueRange(command, static_cast<UWORD>(0x1940 + 10 * i), static_cast<UWORD>(0x1949 + 10 * i), sync);
        QueueRange(command, static_cast<UWORD>(0x4280 + 32 * i), static_cast<UWORD>(0x429F + 32 * i), sync);
        Queue(command, static_cast<UWORD>(0x46A0 + i), sync);
        Queue(command, static_cast<UWORD>(0x46C0 + i), sync);
    }
}

void cFXReturnMixerRemoteParameterLink::CreateMixerConfigurationDependentAssignments()
{
    mMixerConfiguration = mSystem.GetRemoteMixerConfiguration();
    Link(kMixerLinkRemoveNone);
}

void cFXReturnMixerRemoteParameterLink::Link(UBYTE remove)
{
    const sMixerConfigurationSettings& c = mMixerConfiguration;
    sParameterLinkingCommand command;
    CreateSourceAndDestForLinkParam("FX Return Mixer", command, true);
    command.mRemove = remove;
    for (UWORD i = 0; i < 32; i += 2) {
        // s is the bus position and carries on from loop to loop, so the loops must keep this
        // order. With 4 mono and 2 stereo groups, the groups use 0 to 3, 4 and 6, and the first
        // mono send gets 8.
        int s = 0;
        for (int k = 0; k < c.mNumberOfMonoGroups; ++k, s += 1)
            Queue(command, static_cast<UWORD>(0x1A80 + 64 * i + s));
        for (int k = 0; k < c.mNumberOfStereoGroups; ++k, s += 2)
            Queue(command, static_cast<UWORD>(0x1A80 + 64 * i + s));
        for (int k = 0; k < c.mNumberOfMonoFXSends + c.mNumberOfMonoAuxes; ++k, s += 1)
            for (UWORD base : {0x3280, 0x2280, 0x2A80})
                Queue(command, static_cast<UWORD>(base + 64 * i + s));
        for (int k = 0; k < c.mNumberOfStereoFXSends + c.mNumberOfStereoAuxes; ++k, s += 2)
            for (UWORD base : {0x3280, 0x2280, 0x2A80, 0x3A80})
                Queue(command, static_cast<UWORD>(base + 64 * i + s));
        if (c.mMainMixMode == eMainMix51Surround)
            for (UWORD base : {0x18C0, 0x18E0, 0x1900, 0x1920})
                Queue(command, static_cast<UWORD>(base + i));
    }
}

// ------------------------------------------------------------ FX send mixer

void cFXSendMixerRemoteParameterLink::CreateStaticAssignments()
{
    sParameterLinkingCommand command;
    CreateSourceAndDestForLinkParam("FX Send Mixer", command, true);
    // All 16 indices are linked whatever the mixer configuration holds, so a configuration change
    // needs no rework here.
    for (UWORD i = 0; i < 16; ++i) {
        Queue(command, static_cast<UWORD>(0x1000 + i));
        Queue(command, static_cast<UWORD>(0x1010 + i));
        QueueRange(command, static_cast<UWORD>(0x1020 + 10 * i), static_cast<UWORD>(0x1029 + 10 * i));
        // Rows are 16 wide here: k = 2 and i = 3 give 0x10C0 + 32 + 3 = 0x10E3.
        for (int k = 0; k < 32; ++k)
            Queue(command, static_cast<UWORD>(0x10C0 + 16 * k + i));
        Queue(command, static_cast<UWORD>(0x12D0 + i));
        Queue(command, static_cast<UWORD>(0x12E0 + i));
    }
}

// -------------------------------------------------------------- PAFL settings

void cPAFLSettingsRemoteParameterLink::CreateStaticAssignments()
{
    for (UBYTE index = 0; index < 2; ++index) {
        sParameterLinkingCommand command;
        CreateSourceAndDestForLinkParam("External Talk To PAFL Digital Attenuator %02d", command, index, true);
        Queue(command, 0x1002);
        Queue(command, 0x1000);
    }
    for (UBYTE index = 0; index < 2; ++index) {
        sParameterLinkingCommand command;
        CreateSourceAndDestForLinkParam("PFL %02d Delay Left", command, index, true);
        QueueRange(command, 0x1000, 0x1001);
    }
}

void cPAFLSettingsRemoteParameterLink::CreateMixerConfigurationDependentAssignments()
{
    mMixerConfiguration = mSystem.GetRemoteMixerConfiguration();
    Link(kMixerLinkRemoveNone);
}

void cPAFLSettingsRemoteParameterLink::Link(UBYTE remove)
{
    sParameterLinkingCommand command;
    CreateSourceAndDestForLinkParam("Main PAFL Gains", command, true);
    command.mRemove = remove;
    // The two blocks lie 0x3C = 60 ids apart, room for six mains of ten ids. Main 1 with j = 3
    // gives 0x100D and 0x1049. Right halves of stereo mains are included, unlike in
    // sRemoteLinkBusLayout.
    for (int b = 0; b < mMixerConfiguration.GetNumberOfActiveMainMixChannels(); ++b)
        for (int j = 0; j < 10; ++j) {
            Queue(command, static_cast<UWORD>(0x1000 + 10 * b + j));
            Queue(command, static_cast<UWORD>(0x103C + 10 * b + j));
        }
}
