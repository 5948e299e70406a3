#pragma once
// The surface's own objects, the event logs, the network remote controllers,
// the expander link and the metering feed. Much of this is state that only
// the real unit knows, linked from the unit whatever the master flag.
#include "KRX/KRXEditor/ParameterLink/StaticRemoteParameterLink.h"

VORDA_STATIC_REMOTE_PARAMETER_LINK(cBankSwitcherRemoteParameterLink)
VORDA_STATIC_REMOTE_PARAMETER_LINK(cSoftkeyRemoteParameterLink)
VORDA_STATIC_REMOTE_PARAMETER_LINK(cSoftRotariesControlManagerRemoteParameterLink)
VORDA_STATIC_REMOTE_PARAMETER_LINK(cMIDIStripRemoteParameterLink)
VORDA_STATIC_REMOTE_PARAMETER_LINK(cCustomMeteringManagerRemoteParameterLink)
VORDA_STATIC_REMOTE_PARAMETER_LINK(cDimmerRemoteParameterLink)
VORDA_STATIC_REMOTE_PARAMETER_LINK(cSouthConfigManagerRemoteParameterLink)
VORDA_STATIC_REMOTE_PARAMETER_LINK(cLibraryManagerRemoteParameterLink)
VORDA_STATIC_REMOTE_PARAMETER_LINK(cCorvexNetObjectRemoteParameterLink)
VORDA_STATIC_REMOTE_PARAMETER_LINK(cCorvexStatusManagerRemoteParameterLink)
// Made only after every other link: the repeater's feed from "Metering Sources".
// While it is linked the local mix rack's own "Metering Sources" is switched
// off: nothing shows the local rack's meters then, and its 23 blocks every
// tick, repeated point by point, were a tenth of the dispatch thread's work.
class cMeteringRemoteParameterLink : public cRemoteParameterLink
{
public:
    using cRemoteParameterLink::cRemoteParameterLink;
    void CreateStaticAssignments() override;
    void AllowSuppressedLocalState() override;
};

// The unit's event log servers feed the local clients of the home screen and
// of the event log form.
class cEventLogRemoteParameterLink : public cRemoteParameterLink
{
public:
    using cRemoteParameterLink::cRemoteParameterLink;
    void CreateStaticAssignments() override;

private:
    void LinkEventLogClient(const std::string& server, const std::string& client, bool form);
};

// The unit's remote-controller managers. While they are linked the local
// managers stop serving the controllers themselves.
class cIPCtlrManagerRemoteParameterLink : public cRemoteParameterLink
{
public:
    using cRemoteParameterLink::cRemoteParameterLink;
    void CreateStaticAssignments() override;
    void AllowLocalIPCtrlLinks();

private:
    void LinkManager(const char* format, UBYTE index, bool onStageBox, bool lumo8);
};
