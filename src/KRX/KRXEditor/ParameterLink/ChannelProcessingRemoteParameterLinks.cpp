/*
 * Lists, area by area, the parameters linked between the editor and the mix rack and surface. An
 * area's CreateStaticAssignments() either gives LinkRange() an object name and an id range, or has
 * a command filled for the named object and then queues ids on it, so the filling comes first. The
 * boolean beside the name tells the stage box (true) from the surface (false), and surface objects
 * are linked only if HasSurface() holds. Several lists depart from numerical order on purpose of
 * their layout, so keep the sequence when editing. Channel ganging also suspends the local gang
 * links through mSystem until ReLinkLocalChannelGangs() resumes them.
 */
#include "KRX/KRXEditor/ParameterLink/ChannelProcessingRemoteParameterLinks.h"

#include <functional>

void cInputProcessingRemoteParameterLink::CreateStaticAssignments()
{
    struct sObject {
        const char* mFormat;
        std::vector<sRemoteLinkRun> mRuns;
    };
    // Two tables, because the channel's parameter of the preamp option manager is queued between
    // them. Being static, they are built once and serve all 128 channels.
    static const sObject before[] = {
        {"Stereo Image Input Channel %02d", {{0x1000, 0x1001}}},
        {"Digital Attenuator Input Channel %02d", {{0x1000, 0x1002}}},
    };
    // A run's third value belongs to the whole run, so 0x1000 stands alone where only it is given
    // 0. The gate's single-id runs spell out the order 0x1005, 0x1000, 0x1003, 0x1001, 0x1004,
    // 0x1002, which one range could not give. The compressor's nine runs reorder 0x1000 to 0x1012
    // in the same way, with no id left out or repeated.
    static const sObject after[] = {
        {"Preamp Model Input Channel %02d", {{0x1000, 0x1008}}},
        {"Highpass Filter Input Channel %02d", {{0x1000, 0x1000}}},
        {"Lowpass Filter Input Channel %02d", {{0x1000, 0x1000, 0}, {0x1001, 0x1002}}},
        {"SCF Gate, Input Channel %02d", {{0x1000, 0x1000, 0}, {0x1001, 0x1002}}},
        {"Gate, Input Channel %02d",
         {{0x1005, 0x1005}, {0x1000, 0x1000}, {0x1003, 0x1003}, {0x1001, 0x1001}, {0x1004, 0x1004}, {0x1002, 0x1002}}},
        {"Parametric EQ, Input Channel %02d", {{0x1000, 0x1000, 0}, {0x1001, 0x1002}}},
        {"Compressor, Input Channel %02d",
         {{0x1008, 0x1008},
          {0x1007, 0x1007},
          {0x1000, 0x1002},
          {0x1005, 0x1006},
          {0x1003, 0x1004},
          {0x1009, 0x100F},
          {0x1012, 0x1012, 0},
          {0x1011, 0x1011},
          {0x1010, 0x1010}}},
        {"Insert 1, Input Channel %02d", {{0x1001, 0x1002}}},
        {"Insert 2, Input Channel %02d", {{0x1001, 0x1002}}},
        {"Gate side chain source, Input Channel %02d", {{0x1000, 0x1000}}},
        {"Compressor side chain source, Input Channel %02d", {{0x1000, 0x1000}}},
        {"Direct Output, Input Channel %02d", {{0x1001, 0x1001}}},
        {"Delay, Input Channel %02d", {{0x1000, 0x1001}}},
    };
    const auto link = [&](const sObject& object, UBYTE index) {
        sParameterLinkingCommand command;
        CreateSourceAndDestForLinkParam(object.mFormat, command, index, true);
        QueueRuns(command, object.mRuns);
    };
    // One object holds a parameter for each channel, so its command is filled once and reused in
    // the loop: index 5 queues 0x1005, index 127 queues 0x107F.
    sParameterLinkingCommand preampOptions;
    CreateSourceAndDestForLinkParam("PreAmp Option Manager", preampOptions, true);
    for (int index = 0; index < 128; ++index) {
        for (const sObject& object : before)
            link(object, static_cast<UBYTE>(index));
        Queue(preampOptions, static_cast<UWORD>(0x1000 + index));
        for (const sObject& object : after)
            link(object, static_cast<UBYTE>(index));
    }
}

void cChannelGangingRemoteParameterLink::CreateAssignments(const std::string& stageBoxPrefix,
                                                           const std::string& surfacePrefix, bool localIsMaster)
{
    // The local gang links are suspended before the remote assignments are made. The check keeps a
    // repeated call from suspending them again.
    if (!mSystem.IsLocalGangLinkingPrevented())
        mSystem.SuspendLocalGangLinks();
    cRemoteParameterLink::CreateAssignments(stageBoxPrefix, surfacePrefix, localIsMaster);
}

void cChannelGangingRemoteParameterLink::CreateStaticAssignments()
{
    LinkRange("Channel Ganging", true, 0x1000, 0x100F);
}

void cChannelGangingRemoteParameterLink::ReLinkLocalChannelGangs()
{
    // Does nothing unless local gang linking is prevented. That state is asked of mSystem, not
    // remembered here.
    if (mSystem.IsLocalGangLinkingPrevented())
        mSystem.ResumeLocalGangLinks();
}

void cChannelMapperRemoteParameterLink::CreateStaticAssignments()
{
    sParameterLinkingCommand command;
    CreateSourceAndDestForLinkParam("Channel Mapper", command, true);
    // Leaves out 0x105B, 0x105E, 0x105F and 0x10A0 to 0x10BF; merging the runs into one range
    // would link those too.
    QueueRuns(command, {{0x1000, 0x105A}, {0x105C, 0x105D}, {0x1060, 0x109F}, {0x10C0, 0x10C0}});
}

void cDCALevelsAndMutesRemoteParameterLink::CreateStaticAssignments()
{
    sParameterLinkingCommand command;
    CreateSourceAndDestForLinkParam("DCA Levels and Mutes", command, true);
    // Each pass queues 13 ids; for i = 1 they are 0x1001, 0x1021, 0x104A to 0x1053 and 0x11B3. The
    // factor 10 is decimal, so the third block ends at 0x117F.
    for (UWORD i = 0; i < 32; ++i) {
        Queue(command, static_cast<UWORD>(0x1000 + i));
        Queue(command, static_cast<UWORD>(0x1020 + i));
        QueueRange(command, static_cast<UWORD>(0x1040 + 10 * i), static_cast<UWORD>(0x1049 + 10 * i));
        Queue(command, static_cast<UWORD>(0x11B2 + i));
    }
    // Takes one id from each of three blocks of ten in turn: 0x1180, 0x119E, 0x11A8, then 0x1181.
    // The ids 0x118A to 0x119D are not queued.
    for (UWORD k = 0; k < 10; ++k)
        for (UWORD base : {0x1180, 0x119E, 0x11A8})
            Queue(command, static_cast<UWORD>(base + k));
}

void cDirectOutputRemoteParameterLink::CreateStaticAssignments()
{
    LinkRange("Global Direct Outputs", true, 0x1000, 0x1003);
}

void cFXManagerRemoteParameterLink::CreateStaticAssignments()
{
    for (UBYTE index = 0; index < 16; ++index) {
        sParameterLinkingCommand command;
        CreateSourceAndDestForLinkParam("FX Manager %02d", command, index, true);
        // 0x1067 is queued ahead of the lower ids, and 0x1000 is not among them.
        QueueRuns(command, {{0x1067, 0x1067}, {0x1001, 0x1031}, {0x1062, 0x1064}});
    }
    LinkRange("FX Global Tap Tempo", true, 0x1000, 0x1000);
}

void cFXReturnPEQRemoteParameterLink::CreateStaticAssignments()
{
    for (UBYTE index = 0; index < 16; ++index)
        for (const char* format : {"Parametric EQ, FX Return Left %02d", "Parametric EQ, FX Return Right %02d"}) {
            // Left and right are separate objects, so the 16 indexes need 32 commands.
            sParameterLinkingCommand command;
            CreateSourceAndDestForLinkParam(format, command, index, true);
            QueueRuns(command, {{0x1000, 0x1000, 0}, {0x1001, 0x1002}});
        }
}

void cPEQAttributesRemoteParameterLink::CreateStaticAssignments()
{
    LinkRange("Input Type PEQ Attributes", true, 0x1000, 0x1000);
    LinkRange("Mix Type PEQ Attributes", true, 0x1000, 0x1000);
}

void cMonitorMixerRemoteParameterLink::CreateStaticAssignments() { LinkRange("Monitor Mixer", true, 0x1000, 0x1006); }

void cMonitorManagerRemoteParameterLink::CreateStaticAssignments()
{
    LinkRange("Monitor Manager", true, 0x1000, 0x1001);
}

void cSignalGenRemoteParameterLink::CreateStaticAssignments()
{
    LinkRange("Signal Generator Manager", true, 0x1000, 0x1003);
}

void cTalkbackSettingsRemoteParameterLink::CreateStaticAssignments()
{
    LinkRange("Talkback Digital Attenuator", true, 0x1000, 0x1000);
    if (HasSurface())
        LinkRange("Talkback Settings", false, 0x1000, 0x1000);
    sParameterLinkingCommand command;
    CreateSourceAndDestForLinkParam("Talkback Highpass Filter", command, true);
    QueueRuns(command, {{0x1000, 0x1000, 0}, {0x1001, 0x1002}});
}

void cMIDISettingsRemoteParameterLink::CreateStaticAssignments()
{
    LinkRange("MIDI Manager", true, 0x1000, 0x1000);
    LinkRange("MIDI MMC Mediator", true, 0x1000, 0x1005, 0);
}

void cLastShowRecalledManagerRemoteParameterLink::CreateStaticAssignments()
{
    sParameterLinkingCommand command;
    CreateSourceAndDestForLinkParam("Last Show Recalled Manager", command, true);
    // The ids are adjacent but differ in their third and fourth values, so they cannot share a
    // run.
    QueueRuns(command, {{0x1000, 0x1000, 0, true}, {0x1001, 0x1001, 0xFF, false}});
}

void cNameAndColourRemoteParameterLink::CreateStaticAssignments()
{
    struct sManager {
        const char* mName;
        UWORD mChannels;
    };
    static const sManager kRackManagers[] = {
        {"Input Channel Name Colour Manager", 128},     {"Mono Group Channel Name Colour Manager", 64},
        {"Stereo Group Channel Name Colour Manager", 32}, {"Mono Aux Channel Name Colour Manager", 64},
        {"Stereo Aux Channel Name Colour Manager", 32},  {"Mono FX Send Channel Name Colour Manager", 16},
        {"Stereo FX Send Channel Name Colour Manager", 16}, {"Main Channel Name Colour Manager", 6},
        {"Mono Matrix Channel Name Colour Manager", 64}, {"Stereo Matrix Channel Name Colour Manager", 32},
        {"FX Return Channel Name Colour Manager", 16},   {"DCA Channel Name Colour Manager", 24},
        {"Monitor Channel Name Colour Manager", 2},
    };
    // Two ids per channel, the last one included: 128 channels end at 0x10FF, 6 at 0x100B and 2 at
    // 0x1003.
    for (const sManager& manager : kRackManagers)
        LinkRange(manager.mName, true, 0x1000, static_cast<UWORD>(0x1000 + 2 * manager.mChannels - 1));
    if (HasSurface())
        LinkRange("MIDI Strip Name Colour Manager", false, 0x1000, 0x1000 + 2 * 32 - 1);
}

void cOutputPolarityRemoteParameterLink::CreateStaticAssignments()
{
    sParameterLinkingCommand command;
    CreateSourceAndDestForLinkParam("Output Socket Polarity", command, true);
    QueueRange(command, 0x1000, 0x101F);
    // These two blocks alternate, 0x1020, 0x1040, 0x1021, 0x1041, up to 0x103F and 0x105F, after
    // the first block has been queued whole.
    for (UWORD i = 0; i < 32; ++i) {
        Queue(command, static_cast<UWORD>(0x1020 + i));
        Queue(command, static_cast<UWORD>(0x1040 + i));
    }
    if (HasSurface())
        LinkRange("Surface Output Socket Polarity", false, 0x1000, 0x102D);
}

namespace
{
struct sRemoteLinkSockets {
    const char* mFormat;
    int mCount;
};
} // namespace

void cPreampRemoteParameterLink::CreateStaticAssignments()
{
    // Each socket is an object of its own and needs its own command; 0x1001 to 0x1003 are queued
    // on it, and 0x1000 is left out.
    const auto link = [&](const sRemoteLinkSockets& sockets, bool onStageBox) {
        for (int index = 0; index < sockets.mCount; ++index) {
            sParameterLinkingCommand command;
            CreateSourceAndDestForLinkParam(sockets.mFormat, command, static_cast<UBYTE>(index), onStageBox);
            QueueRange(command, 0x1001, 0x1003);
        }
    };
    if (HasSurface()) {
        link({"Surface Analogue Input, Number %02d", 8}, false);
        link({"Surface Corvex Analogue Input, Number %02d", 32}, false);
    }
    link({"StageBox Analogue Input, Number %02d", 64}, true);
    link({"StageBox Corvex Analogue Input, Number %02d", 64}, true);
}

namespace
{
// Fills one command per socket and leaves the choice of ids to `queue`. The callback runs while
// the command is still in scope, so it can take it by reference.
void LinkRemoteDigitalSockets(cRemoteParameterLink& area, const sRemoteLinkSockets& sockets, bool onStageBox,
                              const std::function<void(sParameterLinkingCommand&)>& queue)
{
    for (int index = 0; index < sockets.mCount; ++index) {
        sParameterLinkingCommand command;
        area.CreateSourceAndDestForLinkParam(sockets.mFormat, command, static_cast<UBYTE>(index), onStageBox);
        queue(command);
    }
}
} // namespace

void cDigitalInputsRemoteParameterLink::CreateStaticAssignments()
{
    const auto queue = [this](sParameterLinkingCommand& command) { Queue(command, 0x1000); };
    if (HasSurface()) {
        LinkRemoteDigitalSockets(*this, {"Surface Digital Input, Number %02d", 2}, false, queue);
        LinkRemoteDigitalSockets(*this, {"Surface Corvex Digital Input, Number %02d", 16}, false, queue);
    }
    LinkRemoteDigitalSockets(*this, {"StageBox Corvex Digital Input, Number %02d", 32}, true, queue);
}

void cDigitalOutputsRemoteParameterLink::CreateStaticAssignments()
{
    const auto queue = [this](sParameterLinkingCommand& command) { Queue(command, 0x1000); };
    if (HasSurface())
        LinkRemoteDigitalSockets(*this, {"Surface Corvex Digital Output, Number %02d", 16}, false, queue);
    LinkRemoteDigitalSockets(*this, {"StageBox Corvex Digital Output, Number %02d", 32}, true, queue);
}

void cAudioClockSourceRemoteParameterLink::CreateStaticAssignments()
{
    LinkRange("Audio Clock Source", true, 0x1000, 0x1000);
    // Only the rack knows which source its clock has locked to.
    sParameterLinkingCommand command;
    MakeSlaveLinkCreateSourceAndDestForLinkParam("PLL Locked Source", command, true);
    Queue(command, 0x1000);
}

void cWordClockRemoteParameterLink::CreateStaticAssignments() { LinkRange("Word Clock Out", true, 0x1000, 0x1000); }

void cSurfaceAESSampleRateRemoteParameterLink::CreateStaticAssignments()
{
    if (HasSurface())
        LinkRange("Surface AES Sample Rate", false, 0x1000, 0x1002);
}

void cSceneSafeManagerRemoteParameterLink::CreateStaticAssignments()
{
    sParameterLinkingCommand command;
    CreateSourceAndDestForLinkParam("Scene safe manager", command, true);
    // For each j, steps through 15 blocks of 0x80 ids: 0x1080, 0x1100, up to 0x1780, then 0x1081.
    // Together they cover 0x1080 to 0x17FF without a gap.
    for (UWORD j = 0x1080; j <= 0x10FF; ++j)
        for (UWORD k = 0; k < 15; ++k)
            Queue(command, static_cast<UWORD>(j + 0x80 * k));
    // Seven blocks of 16. The jump from offset 0x10 to 0x110 passes over 0x1820 to 0x190F, of
    // which the next loop queues 0x1840 to 0x18FF.
    for (UWORD i = 0x1800; i <= 0x180F; ++i)
        for (UWORD offset : {0x0, 0x10, 0x110, 0x120, 0x130, 0x140, 0x150})
            Queue(command, static_cast<UWORD>(i + offset));
    for (UWORD j = 0x1840; j <= 0x185F; ++j)
        for (UWORD k = 0; k < 6; ++k)
            Queue(command, static_cast<UWORD>(j + 0x20 * k));
    // Twelve blocks of 64 ids, 0x19A0 to 0x1C9F, one id from each block per pass.
    for (UWORD k = 0x19A0; k <= 0x19DF; ++k)
        for (UWORD l = 0; l < 12; ++l)
            Queue(command, static_cast<UWORD>(k + 0x40 * l));
    // Three blocks of 32 ids, 0x1CC0 to 0x1D1F; the runs below go on from 0x1D20.
    for (UWORD k = 0x1CC0; k <= 0x1CDF; ++k)
        for (UWORD offset : {0x0, 0x20, 0x40})
            Queue(command, static_cast<UWORD>(k + offset));
    QueueRuns(command, {{0x1D20, 0x1D37}, {0x1D40, 0x1D4A}, {0x1D6B, 0x1DAA}, {0x1DAB, 0x1DEA}});
    if (!HasSurface())
        return;
    sParameterLinkingCommand surface;
    CreateSourceAndDestForLinkParam("Surface Scene Safe Manager", surface, false);
    QueueRange(surface, 0x1000, 0x101E);
    // Fills 0x101F to 0x107E in the order 0x101F, 0x103F, 0x105F, 0x1020. With the ranges before
    // and after, 0x1000 to 0x10AA is queued without a gap or a repeat.
    for (UWORD r = 0; r < 32; ++r)
        for (UWORD base : {0x101F, 0x103F, 0x105F})
            Queue(surface, static_cast<UWORD>(base + r));
    QueueRange(surface, 0x107F, 0x10AA);
}
