/*
 * Keeps a local copy of the preferences in step with the manager's through parameter links. A
 * setter stores a changed value, announces it by signal and sends it out; a message that arrives
 * is stored and announced but not sent on, so a change does not echo back. Both paths skip a value
 * that is already held. The flags are atomics indexed by method number minus that of the first
 * preference, and a blocked control becomes a timed notice.
 */
#include "KRX/KRXCommon/TouchScreen/UIManagers/PreferencesManagerClient.h"

#include "KRX/KRXCommon/TouchScreen/UIManagers/NotificationPopupProxy.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/SurfaceDiscovery.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/SurfaceDiscoveryObjectBase.h"
#include "QZNet/Core/ParameterLinkingCommand.h"
#include "QZNet/Core/Syscall.h"
#include "QZNet/Core/SystemBuilder.h"

#include <cstdio>

namespace PreferencesClientLocal {
constexpr const char* kManagerName = "Preferences Manager";
constexpr int kControlDisabledMsec = 2000;
// The values that stand until the manager's arrive, in method order.
constexpr bool kInitialValues[cPreferencesManagerClient::kNumberOfPreferences] = {
    false, false, true, false, false, true, true, false, false, false, true, false, false, false, false, false,
    false, true};
} // namespace PreferencesClientLocal

using namespace PreferencesClientLocal;

cPreferencesManagerClient::cPreferencesManagerClient(cNotificationPopupProxy* notices)
    : QObject(nullptr), cNetObject(kObjectName, kNumberOfParameters, false, false), mNotices(notices)
{
    // The initial values go in before the links are requested, so they cannot overwrite a value
    // that the manager has sent.
    for (int i = 0; i < kNumberOfPreferences; ++i)
        mPreferences[i].store(kInitialValues[i]);
    CreateAssignments();
}

// Unregisters in the destructor body, while the flags and this class's EntrypointMessage still
// exist.
cPreferencesManagerClient::~cPreferencesManagerClient() { Unregister(); }

void cPreferencesManagerClient::CreateAssignments()
{
    // Without a surface object the prefix stays empty, and the source path is the manager's bare
    // name.
    const char* prefix = "";
    if (cSurfaceDiscoveryObjectBase* surface = cSurfaceDiscovery::Instance()->GetSurfaceDiscoveryObject())
        prefix = surface->GetHostPrefix();
    sParameterLinkingCommand command;
    // snprintf cuts a path that is too long and still terminates it, so the buffer cannot
    // overflow.
    std::snprintf(command.mSourcePath, sizeof(command.mSourcePath), "%s%s", prefix, kManagerName);
    std::snprintf(command.mDestinationPath, sizeof(command.mDestinationPath), "%s", GetObjectName());
    // Each preference has the same method number at both ends. The loop needs the enum values from
    // first to last to be contiguous, as does the flag array indexed by their offset.
    for (UWORD method = eAutoPlayNextUSBAudioTrack; method <= eIORadioMode; ++method) {
        command.mSourceParameter = method;
        command.mDestinationParameter = method;
        command.mSync = 1;
        gSystemBuilder->AddLinkCommandToList(command, true);
    }
    // Blocked controls are only reported, never asked for.
    command.mSourceParameter = eControlBlocked;
    command.mDestinationParameter = eControlBlocked;
    command.mSync = 0;
    gSystemBuilder->AddLinkCommandToList(command, false);
}

bool cPreferencesManagerClient::GetPreference(ePreference preference) const
{
    const int index = int(preference) - int(eAutoPlayNextUSBAudioTrack);
    // A value outside the preference range reads as false and does not touch the array. Relaxed
    // order is enough because each flag is read on its own and guards no other data.
    return index >= 0 && index < kNumberOfPreferences && mPreferences[index].load(std::memory_order_relaxed);
}

// The value must be stored before this is called: the five USB track preferences share one signal
// that carries no value, so its listeners have to read the flags back through GetPreference.
void cPreferencesManagerClient::Announce(ePreference preference, bool value)
{
    switch (preference) {
    case eAutoPlayNextUSBAudioTrack:
    case eAutoRepeatCurrentUSBAudioTrack:
    case eDisplayAllUSBAudioTracks:
    case eDisplayPlaybackUSBAudioTracks:
    case eDisplayRecordUSBAudioTracks: emit USBAudioTrackPrefChange(); break;
    case eFillPEQGraphSeparateCurves: emit FillPEQGraphSeparateCurvesPrefChange(value); break;
    case eSyncStripAssignsLayersWithSurface: emit SyncStripAssignsLayersWithSurfacePrefChange(value); break;
    case eSceneEditingConfirmation: emit SceneEditingConifmrationChange(value); break;
    case eSceneDisplayLastRecalled: emit SceneDisplayLastRecalledChange(value); break;
    case eSceneAutoUpdate: emit SceneAutoUpdateChange(value); break;
    case eSceneAutoIncrement: emit SceneAutoIncrementChange(value); break;
    case eSceneMoveCurrentWithEmbedded: emit SceneMoveCurrentWithEmbeddedChange(value); break;
    case eSceneGoOnTouch: emit SceneGoOnTouchChange(value); break;
    case eSceneDisableSurfaceControls: emit SceneDisableSurfaceControlsChange(value); break;
    case eIOConfirmReassign: emit IOConfirmReassignChanged(value); break;
    case eIOAssignMode: emit IOAssignModeChanged(value); break;
    case eIOFullscreen: emit IOFullscreenChanged(value); break;
    case eIORadioMode: emit IORadioModeChanged(value); break;
    case eControlBlocked: break;
    }
}

void cPreferencesManagerClient::Set(ePreference preference, bool value, UBYTE sent)
{
    std::atomic<bool>& stored = mPreferences[preference - eAutoPlayNextUSBAudioTrack];
    // An unchanged value ends here with no signal and no message, which also stops a loop when a
    // control calls its setter in answer to the change signal.
    if (stored.load() == value)
        return;
    stored.store(value);
    Announce(preference, value);
    // Sends the caller's byte and not the stored flag: a setter given 2 stores true and sends 2.
    SendPreference(sent, preference);
}

void cPreferencesManagerClient::SendPreference(UBYTE value, UWORD method)
{
    cQZNetMessage message(1);
    message.mConnectionId = 0xFFFF;
    message.mDestination = 0xFFFF;
    message.mSource = GetHandle();
    message.mMethod = method;
    message.SetLength(1);
    message.SetDataBufferUBYTE(value, 0);
    // Taken after the message is filled in and held until the function returns, so it covers the
    // InformOtherObjects call.
    cSyscallPollLocker lock;
    InformOtherObjects(message);
}

bool cPreferencesManagerClient::SetPreference(std::atomic<bool>& preference, cQZNetMessage& message)
{
    const bool value = message.GetDataBufferUBYTE(0) != 0;
    // exchange stores the new value and returns the old one in a single step, so the result is
    // true only for a real change. Any nonzero byte counts as true: 5 arriving over a stored true
    // reports no change.
    return preference.exchange(value) != value;
}

void cPreferencesManagerClient::ControlBlocked()
{
    if (mNotices)
        emit mNotices->NewTimedPopup(tr("Control Disabled"), kControlDisabledMsec, 0);
}

void cPreferencesManagerClient::EntrypointMessage(cQZNetMessage& message)
{
    const UWORD method = message.mMethod;
    if (method >= eAutoPlayNextUSBAudioTrack && method <= eIORadioMode) {
        // A message that fails the length check is dropped before its byte is read, and the stored
        // value stands.
        if (!message.RequireLength(1, "cPreferencesManagerClient"))
            return;
        const ePreference preference = ePreference(method);
        if (SetPreference(mPreferences[method - eAutoPlayNextUSBAudioTrack], message))
            Announce(preference, GetPreference(preference));
        return;
    }
    if (method == eControlBlocked) {
        ControlBlocked();
        return;
    }
    // Methods outside the preference range, other than the blocked control report, go to the base
    // class.
    cNetObject::EntrypointMessage(message);
}

// The bool setters send exactly 0 or 1, since the conversion to UBYTE gives no other value.
void cPreferencesManagerClient::SetAutoPlayNextUSBAudioTrack(bool State)
{
    Set(eAutoPlayNextUSBAudioTrack, State, UBYTE(State));
}
void cPreferencesManagerClient::SetAutoRepeatCurrentUSBAudioTrack(bool State)
{
    Set(eAutoRepeatCurrentUSBAudioTrack, State, UBYTE(State));
}
void cPreferencesManagerClient::SetDisplayAllUSBAudioTracks(bool State)
{
    Set(eDisplayAllUSBAudioTracks, State, UBYTE(State));
}
void cPreferencesManagerClient::SetDisplayPlaybackUSBAudioTracks(bool State)
{
    Set(eDisplayPlaybackUSBAudioTracks, State, UBYTE(State));
}
void cPreferencesManagerClient::SetDisplayRecordUSBAudioTracks(bool State)
{
    Set(eDisplayRecordUSBAudioTracks, State, UBYTE(State));
}
// The UBYTE setters compare by truth but send the raw byte. From false, a State of 2 stores true
// and sends 2; a State of 1 after that finds true already stored and sends nothing.
void cPreferencesManagerClient::SetFillPEQGraphSeparateCurves(UBYTE State)
{
    Set(eFillPEQGraphSeparateCurves, State != 0, State);
}
void cPreferencesManagerClient::SetSyncStripAssignsLayersWithSurface(UBYTE State)
{
    Set(eSyncStripAssignsLayersWithSurface, State != 0, State);
}
void cPreferencesManagerClient::SetSceneEditingConifmration(UBYTE State)
{
    Set(eSceneEditingConfirmation, State != 0, State);
}
void cPreferencesManagerClient::SetSceneDisplayLastRecalled(UBYTE State)
{
    Set(eSceneDisplayLastRecalled, State != 0, State);
}
void cPreferencesManagerClient::SetSceneAutoUpdate(UBYTE State) { Set(eSceneAutoUpdate, State != 0, State); }
void cPreferencesManagerClient::SetSceneAutoIncrement(UBYTE State) { Set(eSceneAutoIncrement, State != 0, State); }
void cPreferencesManagerClient::SetSceneMoveCurrentWithEmbedded(UBYTE State)
{
    Set(eSceneMoveCurrentWithEmbedded, State != 0, State);
}
void cPreferencesManagerClient::SetSceneGoOnTouch(UBYTE State) { Set(eSceneGoOnTouch, State != 0, State); }
void cPreferencesManagerClient::SetSceneDisableSurfaceControls(UBYTE State)
{
    Set(eSceneDisableSurfaceControls, State != 0, State);
}
void cPreferencesManagerClient::SetIOConfirmReassign(UBYTE State) { Set(eIOConfirmReassign, State != 0, State); }
void cPreferencesManagerClient::SetIOAssignMode(UBYTE State) { Set(eIOAssignMode, State != 0, State); }
void cPreferencesManagerClient::SetIOFullscreen(UBYTE State) { Set(eIOFullscreen, State != 0, State); }
// This method number is also the upper bound in CreateAssignments and EntrypointMessage. A
// preference added after it needs both bounds moved, an initial value and a case in Announce.
void cPreferencesManagerClient::SetIORadioMode(UBYTE State) { Set(eIORadioMode, State != 0, State); }
