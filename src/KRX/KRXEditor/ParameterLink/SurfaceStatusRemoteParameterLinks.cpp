/*
 * Links the surface's own controls, the event logs, the remote controllers, the expander and the
 * meters to their counterparts on the unit. What belongs to the surface is skipped when no surface
 * prefix was given. A method fills in a command's paths once and then queues its parameter runs on
 * it. Paths made by MakeSlaveLinkCreateSourceAndDestForLinkParam or copied in directly keep their
 * direction whatever the master flag. The controller and meter areas also switch their local
 * counterpart off, and AllowLocalIPCtrlLinks and AllowSuppressedLocalState switch it on again.
 */
#include "KRX/KRXEditor/ParameterLink/SurfaceStatusRemoteParameterLinks.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/Metering/MeteringRepeaterBase.h"

#include <cstdio>

void cBankSwitcherRemoteParameterLink::CreateStaticAssignments()
{
    if (!HasSurface())
        return;
    for (const std::string& name : mSystem.GetSurfaceBankSwitcherNames())
        LinkRange(name.c_str(), false, 0x1001, 0x1001);
    sParameterLinkingCommand command;
    CreateSourceAndDestForLinkParam("Bank Switcher Manager", command, false);
    // A run that names only its ends takes the defaults: sync flag 1 and two-way. Parameters
    // 0x1004 to 0x100C are left out.
    QueueRuns(command, {{0x1001, 0x1003}, {0x100D, 0x1013}});
}

void cSoftkeyRemoteParameterLink::CreateStaticAssignments()
{
    if (!HasSurface())
        return;
    // The first two blocks of a key's parameters stay local to each side.
    const int keys = mSystem.GetSurfaceNumberOfSoftKeys();
    sParameterLinkingCommand command;
    CreateSourceAndDestForLinkParam("Surface Soft Controls", command, false);
    // The blocks are as long as the number of keys, so their place moves with it: with 10 keys
    // this run is 0x1014 to 0x101D and the next one 0x101E to 0x1027.
    QueueRange(command, static_cast<UWORD>(0x1000 + 2 * keys), static_cast<UWORD>(0x1000 + 3 * keys - 1));
    QueueRange(command, static_cast<UWORD>(0x1000 + 3 * keys), static_cast<UWORD>(0x1000 + 4 * keys - 1));
}

void cSoftRotariesControlManagerRemoteParameterLink::CreateStaticAssignments()
{
    if (!HasSurface())
        return;
    sParameterLinkingCommand command;
    CreateSourceAndDestForLinkParam("Soft Rotaries Control Manager", command, false);
    for (UWORD parameter : {0x1000, 0x1003, 0x1001, 0x1004, 0x1002, 0x1005})
        Queue(command, parameter);
}

void cMIDIStripRemoteParameterLink::CreateStaticAssignments()
{
    if (!HasSurface())
        return;
    // Index 0 to 31 gives the names 01 to 32.
    for (UBYTE index = 0; index < 32; ++index) {
        sParameterLinkingCommand command;
        CreateSourceAndDestForLinkParam("Surface Strip, MIDI %02d", command, index, false);
        // The runs ascend without overlap; 0x1054, 0x1056 and 0x1058 stand alone because they are
        // queued with sync flag 0, while their neighbours keep 1.
        QueueRuns(command, {{0x1035, 0x1041},
                            {0x104C, 0x1053},
                            {0x1054, 0x1054, 0},
                            {0x1055, 0x1055},
                            {0x1056, 0x1056, 0},
                            {0x1057, 0x1057},
                            {0x1058, 0x1058, 0}});
    }
}

void cCustomMeteringManagerRemoteParameterLink::CreateStaticAssignments()
{
    if (HasSurface())
        LinkRange("Custom Metering Manager Name", false, 0x1000, 0x1003);
}

void cDimmerRemoteParameterLink::CreateStaticAssignments()
{
    if (HasSurface())
        LinkRange("LED Brightness", false, 0x1000, 0x1005);
}

void cSouthConfigManagerRemoteParameterLink::CreateStaticAssignments()
{
    if (!HasSurface())
        return;
    LinkRange("South Processing Config Manager", false, 0x1000, 0x1000);
    LinkRange("South Settings Config Manager", false, 0x1000, 0x1000);
}

void cLibraryManagerRemoteParameterLink::CreateStaticAssignments()
{
    if (!HasSurface())
        return;
    sParameterLinkingCommand command;
    CreateSourceAndDestForLinkParam("Library File Manager", command, false);
    // 0x1004 is linked one way, so with the local side master it runs from the editor to the unit,
    // and otherwise from the unit to the editor.
    QueueRuns(command, {{0x1000, 0x1003, 0, true}, {0x1004, 0x1004, 1, false}});
}

// ----------------------------------------------------------------- event logs

void cEventLogRemoteParameterLink::CreateStaticAssignments()
{
    struct sPair {
        bool mOnStageBox;
        const char* mServer;
        const char* mSource;
    };
    static const sPair kPairs[] = {
        {true, "Event Log Server", "StageBox"},
        {false, "Event Log Server", "Surface"},
        {false, "Surface Processing Event Log Echo", "Processing TouchScreen"},
        {false, "Surface Settings Event Log Echo", "Settings TouchScreen"},
    };
    // Two screens times four logs give eight clients with a surface and two without. The names are
    // put together from the parts, for example "Home Screen StageBox Event Log Client".
    for (const char* tag : {"Home Screen", "Event Log Form"}) {
        const bool form = std::string(tag) == "Event Log Form";
        for (const sPair& pair : kPairs) {
            if (!pair.mOnStageBox && !HasSurface())
                continue;
            const std::string server = (pair.mOnStageBox ? mStageBoxPrefix : mSurfacePrefix) + pair.mServer;
            char client[kNameBufferSize];
            std::snprintf(client, sizeof(client), "%s %s %s", tag, pair.mSource, "Event Log Client");
            LinkEventLogClient(server, client, form);
        }
    }
}

void cEventLogRemoteParameterLink::LinkEventLogClient(const std::string& server, const std::string& client, bool form)
{
    // The server always feeds the client; only the client's requests go back.
    sParameterLinkingCommand toClient;
    CopyPath(toClient.mSourcePath, server, true);
    CopyPath(toClient.mDestinationPath, client, false);
    QueueRuns(toClient, {{0x1001, 0x1001, 0xFF, true}, {0x1000, 0x1000, 0, true}, {0x1003, 0x1003, 0, false}});
    sParameterLinkingCommand toServer;
    CopyPath(toServer.mSourcePath, client, true);
    CopyPath(toServer.mDestinationPath, server, false);
    Queue(toServer, 0x1005, 0, false);
    // toClient still holds its paths from above, so only the parameter changes. This link is made
    // for the form's clients and not for those of the home screen.
    if (form)
        Queue(toClient, 0x1002, 0xFF, true);
}

// --------------------------------------------------------- remote controllers

void cIPCtlrManagerRemoteParameterLink::CreateStaticAssignments()
{
    mSystem.SetLocalDeviceLinking(false, HasSurface());
    const auto linkModels = [this](const char* lumo6, const char* lumo8, bool onStageBox) {
        for (UBYTE index = 0; index < 16; ++index)
            LinkManager(lumo6, index, onStageBox, false);
        for (UBYTE index = 0; index < 16; ++index)
            LinkManager(lumo8, index, onStageBox, true);
    };
    linkModels("StageBox Lumo6 Manager %02d", "StageBox Lumo8 Manager %02d", true);
    if (HasSurface())
        linkModels("Surface Lumo6 Manager %02d", "Surface Lumo8 Manager %02d", false);
}

void cIPCtlrManagerRemoteParameterLink::AllowLocalIPCtrlLinks() { mSystem.SetLocalDeviceLinking(true, true); }

// Six layers of keys fill the space up to the LEDs exactly: 19 keys give 114 parameters, 0x1031 to
// 0x10A2, and the LEDs start at 0x10A3; 23 keys give 138, 0x1039 to 0x10C2, with the LEDs at
// 0x10C3. A changed key count must therefore move the bases as well.
void cIPCtlrManagerRemoteParameterLink::LinkManager(const char* format, UBYTE index, bool onStageBox, bool lumo8)
{
    const int keys = lumo8 ? 23 : 19;
    const int encoders = lumo8 ? 8 : 12;
    const int keyBase = lumo8 ? 0x1039 : 0x1031;
    const int ledBase = lumo8 ? 0x10C3 : 0x10A3;
    const int encoderBase = lumo8 ? 0x115D : 0x1133;
    const std::string name = FormatName(format, index + 1);

    sParameterLinkingCommand command;
    CreateSourceAndDestForLinkParam(name.c_str(), command, onStageBox);
    for (UWORD parameter : {0x1003, 0x1008, 0x100A, 0x1009})
        Queue(command, parameter);
    // Layers lie one after another within a block: key k of a layer is at keyBase + keys * layer +
    // k, its LED at the same offset from ledBase.
    for (int layer = 0; layer < 6; ++layer) {
        for (int k = 0; k < keys; ++k) {
            Queue(command, static_cast<UWORD>(keyBase + keys * layer + k));
            Queue(command, static_cast<UWORD>(ledBase + keys * layer + k));
        }
        for (int e = 0; e < encoders; ++e)
            Queue(command, static_cast<UWORD>(encoderBase + encoders * layer + e));
    }
    // Connection state, error flag, unit name and network settings: the unit's.
    sParameterLinkingCommand slave;
    MakeSlaveLinkCreateSourceAndDestForLinkParam(name.c_str(), slave, onStageBox);
    QueueRuns(slave, {{0x1004, 0x1005, 1, false}, {0x1006, 0x1007, 1, true}});
}

// -------------------------------------------------------------- expander link

void cCorvexNetObjectRemoteParameterLink::CreateStaticAssignments()
{
    LinkRange("Stagebox Corvex NetObject", true, 0x1000, 0x1013);
    if (HasSurface())
        LinkRange("Surface Corvex NetObject", false, 0x1000, 0x1013);
    // These two parameters get a command of their own, as the one behind LinkRange would turn
    // round with the master flag. 0x1014 is linked by neither.
    sParameterLinkingCommand rack;
    MakeSlaveLinkCreateSourceAndDestForLinkParam("Stagebox Corvex NetObject", rack, true);
    QueueRange(rack, 0x1015, 0x1016, 1, false);
    if (!HasSurface())
        return;
    sParameterLinkingCommand surface;
    MakeSlaveLinkCreateSourceAndDestForLinkParam("Surface Corvex NetObject", surface, false);
    QueueRange(surface, 0x1015, 0x1016, 1, false);
}

void cCorvexStatusManagerRemoteParameterLink::CreateStaticAssignments()
{
    const auto link = [this](const char* name, bool onStageBox) {
        sParameterLinkingCommand command;
        MakeSlaveLinkCreateSourceAndDestForLinkParam(name, command, onStageBox);
        // The two passes together cover 0x1002 to 0x1019 once each: j = 0 takes the even numbers
        // 0x1002 to 0x1010 and then 0x1012 to 0x1015, j = 1 the odd numbers 0x1003 to 0x1011 and
        // then 0x1016 to 0x1019.
        for (UWORD j = 0; j < 2; ++j) {
            for (UWORD base = 0x1002; base <= 0x1010; base += 2)
                Queue(command, static_cast<UWORD>(base + j), 1, false);
            QueueRange(command, static_cast<UWORD>(0x1012 + 4 * j), static_cast<UWORD>(0x1015 + 4 * j), 1, false);
        }
    };
    link("Stagebox Corvex Status Manager", true);
    if (HasSurface())
        link("Surface Corvex Status Manager", false);
}

// ------------------------------------------------------------------- metering

void cMeteringRemoteParameterLink::CreateStaticAssignments()
{
    cMeteringRepeaterBase* repeater = mSystem.GetMeteringRepeater();
    if (!repeater) {
        // A pass whose rack reported a hardware failure has no repeater:
        // the editor then shows no meters rather than linking to nothing.
        QZ_ERROR("No metering repeater: the remote meters are not linked");
        return;
    }
    repeater->CreateAssignments((mStageBoxPrefix + "Metering Sources").c_str(), 0, true);
    // Reached only with a repeater: when there is none, the early return leaves local metering as
    // it was.
    mSystem.SetLocalMetering(false);
}

void cMeteringRemoteParameterLink::AllowSuppressedLocalState()
{
    // Nothing feeds the repeater once the unit's link has gone: its meters
    // rest rather than keep the unit's last levels.
    if (cMeteringRepeaterBase* repeater = mSystem.GetMeteringRepeater())
        repeater->RestMeters();
    // Done with or without a repeater, so local metering comes back in either case.
    mSystem.SetLocalMetering(true);
}
