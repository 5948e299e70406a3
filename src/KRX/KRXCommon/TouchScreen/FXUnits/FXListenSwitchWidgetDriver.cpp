/*
 * Keeps a listen switch and the rack's monitor source in step in both directions. Incoming
 * messages store the PAFL bus number and the source of each bus, and SetSwitchState works out from
 * them whether the switch is on. ActionTick goes the other way: it polls the switch and sends a
 * request when its state differs from mShownState. That flag is shared by both paths and is what
 * tells a press from a state the network has set.
 */
#include "KRX/KRXCommon/TouchScreen/FXUnits/FXListenSwitchWidgetDriver.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/Surface/Discovery.h"
#include "KRX/KRXCommon/Surface/StageBoxDiscoveryObjectBase.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/SurfaceDiscovery.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/SurfaceDiscoveryObjectBase.h"
#include "QZNet/Core/ParameterLinkingCommand.h"
#include "QZNet/Core/QZNetMessage.h"
#include "QtGUIComponents/Widgets/SwitchControl.h"

#include <cstdio>

namespace FXListenSwitchLocal {
constexpr const char* kBankSwitcherManager = "Bank Switcher Manager";
constexpr const char* kMonitorManager = "Monitor Manager";
constexpr UWORD kBankSwitcherPAFLNumber = 0x1015;
// These number the manager's methods, not this driver's: the manager's 0x1000 is linked to
// M_LISTEN_SOURCE_BUS0, which is 0x1001 here.
constexpr UWORD kMonitorSourceBus0 = 0x1000;
constexpr UWORD kMonitorSourceBus1 = 0x1001;

void FXListenSwitchLink(const char* prefix, const char* object, UWORD sourceMethod, const char* self, UWORD method,
                        bool bidirectional)
{
    char path[sParameterLinkingCommand::kPathSize];
    std::snprintf(path, sizeof(path), "%s%s", prefix, object);
    CreateAssignmentsUtility(path, sourceMethod, self, method, bidirectional, 0, 1);
}
} // namespace FXListenSwitchLocal

using namespace FXListenSwitchLocal;

cFXListenSwitchWidgetDriver::cFXListenSwitchWidgetDriver(const char* name, cSwitchControl* control,
                                                         eMonitorSourcePoint point, UBYTE detail)
    : cNetObject(name, kNumberOfParameters, true, false), mControl(control), mPoint(point), mDetail(detail)
{
    if (mControl) {
        mControl->SetName(name);
        // The switch must start in the same state as mShownState, which is false, or the first
        // tick would take the difference for a press.
        mControl->SetState(0);
    }
    // Without a surface no bus is in use until the bank switcher says so.
    if (cSurfaceDiscoveryObjectBase* surface = cSurfaceDiscovery::Instance()->GetSurfaceDiscoveryObject())
        mPAFLNumber.store(surface->GetPAFLNumber(), std::memory_order_relaxed);
    CreateAssignments();
}

cFXListenSwitchWidgetDriver::~cFXListenSwitchWidgetDriver()
{
    // Done in this body because virtual calls no longer reach this class's overrides once it has
    // ended.
    Unregister();
}

void cFXListenSwitchWidgetDriver::CreateAssignments()
{
    const char* surface = "";
    if (cSurfaceDiscoveryObjectBase* object = cSurfaceDiscovery::Instance()->GetSurfaceDiscoveryObject())
        surface = object->GetHostPrefix();
    const char* rack = "";
    if (cStageBoxDiscoveryObjectBase* object = cDiscovery::Instance()->GetStageBoxDiscoveryObject())
        rack = object->GetHostPrefix();
    const char* self = GetObjectName();
    // The bus number is only read here, so its link is one way; the two source links are two way
    // because ActionTick also sends through them.
    FXListenSwitchLink(surface, kBankSwitcherManager, kBankSwitcherPAFLNumber, self, M_PAFL_NUMBER, false);
    FXListenSwitchLink(rack, kMonitorManager, kMonitorSourceBus0, self, M_LISTEN_SOURCE_BUS0, true);
    FXListenSwitchLink(rack, kMonitorManager, kMonitorSourceBus1, self, M_LISTEN_SOURCE_BUS1, true);
}

void cFXListenSwitchWidgetDriver::EntrypointMessage(cQZNetMessage& message)
{
    switch (message.mMethod) {
    case M_PAFL_NUMBER: StorePAFLNumber(message); return;
    case M_LISTEN_SOURCE_BUS0:
    case M_LISTEN_SOURCE_BUS1:
        // The subtraction gives bus 0 or 1, so the two source methods must stay consecutive.
        ExtractMonitorSourceInfoFromMessage(message, UBYTE(message.mMethod - M_LISTEN_SOURCE_BUS0));
        return;
    default: cNetObject::EntrypointMessage(message); return;
    }
}

void cFXListenSwitchWidgetDriver::StorePAFLNumber(cQZNetMessage& message)
{
    if (!message.RequireLength(1, "cFXListenSwitchWidgetDriver"))
        return;
    const UBYTE number = message.GetDataBufferUBYTE(0);
    if (number == GetPAFLNumber())
        return;
    mPAFLNumber.store(number, std::memory_order_relaxed);
    // The new bus may already have a stored source, so the switch can change without a further
    // source message.
    SetSwitchState();
}

void cFXListenSwitchWidgetDriver::ExtractMonitorSourceInfoFromMessage(cQZNetMessage& message, UBYTE bus)
{
    if (bus > 1 || !message.RequireLength(1, "cFXListenSwitchWidgetDriver"))
        return;
    const UBYTE source = message.GetDataBufferUBYTE(0);
    UBYTE detail = 0;
    if (MonitorSourcePoint::IsFXPoint(source)) {
        // An FX point names its unit in the second byte.
        if (!message.RequireLength(2, "cFXListenSwitchWidgetDriver"))
            return;
        detail = message.GetDataBufferUBYTE(1);
    }
    // Stored for either bus, in use or not. A message that is too short has returned before this
    // point, so source and detail change together or not at all.
    mListenSources[bus] = source;
    mListenSourceDetails[bus] = detail;
    SetSwitchState();
}

void cFXListenSwitchWidgetDriver::SetSwitchState()
{
    const UBYTE bus = GetPAFLNumber();
    // The range test comes first because a bus number of 2 or more would index past both arrays;
    // it also turns the switch off when no bus is in use.
    const bool on = bus < kNoPAFLBus && mListenSources[bus] == int(mPoint) && mListenSourceDetails[bus] == mDetail;
    // Leaving the switch alone here also preserves a press that ActionTick has not yet picked up.
    if (on == mShownState)
        return;
    mShownState = on;
    if (mControl)
        mControl->SetState(on ? 1 : 0);
}

void cFXListenSwitchWidgetDriver::ActionTick()
{
    if (!mControl)
        return;
    const bool requested = mControl->GetCurrentState() != 0;
    const UBYTE bus = GetPAFLNumber();
    // With no bus in use mShownState stays as it is, so the difference is still there at the next
    // tick and is sent once a bus is known.
    if (requested == mShownState || bus >= kNoPAFLBus)
        return;
    // Set before sending, so that a reply confirming the request finds nothing to change in
    // SetSwitchState.
    mShownState = requested;
    const UBYTE on[2] = {UBYTE(mPoint), mDetail};
    const UBYTE off[1] = {0};
    // Switching on sends the point and its detail, switching off a single 0. For bus 1 the method
    // is 0x1001 + 1 = 0x1002.
    if (requested)
        InformBytes(UWORD(M_LISTEN_SOURCE_BUS0 + bus), on, 2);
    else
        InformBytes(UWORD(M_LISTEN_SOURCE_BUS0 + bus), off, 1);
}
