/*
 * Keeps a table of controller managers, indexed by model and slot, and stands between them and the
 * network. Incoming messages enter at EntrypointMessage, which passes the holder's own method
 * range to HandleRequest and leaves the rest to cNetObject. Status flows the other way: a marked
 * tick compares each manager with its record in mPublished and sends what differs through
 * SendStatusUpdateForManager, while UpdateNewObject sends the current status to a single newcomer.
 * A slot may be empty: loops skip it, and FindManager logs it and returns null, which its callers
 * here must test.
 */
#include "KRX/KRXCommon/IPController/IPCtlrManagerHolderBase.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/Scene/SceneSafeRecallFilterRecords.h"
#include "QZNet/Core/QZNetMethods.h"

#include <cstring>

namespace IPCtlrManagerHolderBaseLocal {
constexpr UWORD kRequestHeaderSize = 2; // UBYTE model, UBYTE slot index

} // namespace IPCtlrManagerHolderBaseLocal

cIPCtlrManagerHolderBase::cIPCtlrManagerHolderBase(const char* name) : cNetObject(name, kNumberOfParameters, true, false)
{
    // Every manager marks the holder when it writes a value of its status,
    // so a tick with nothing written has nothing to compare; marked here for
    // the first tick, which publishes what the managers loaded.
    TickOnlyWhenMarked();
}

cIPCtlrManagerHolderBase::~cIPCtlrManagerHolderBase()
{
    // Unregistering comes before the slots are emptied, so the managers are still in place while
    // the object is being withdrawn.
    Unregister();
    // Each manager holds a pointer to this holder as its status watcher. Left to member
    // destruction they would go after mPublished and mOutgoing, which are declared later; here
    // they go while the holder is still whole.
    for (auto& model : mManagers)
        for (auto& manager : model)
            manager.reset();
}

void cIPCtlrManagerHolderBase::SetIPCtlrManager(eIPControllerManagerType model, UBYTE index,
                                                std::unique_ptr<cIPCtlrManagerBase> manager)
{
    // The cast turns a negative model into a large number, so one comparison rejects both ends of
    // the range. A refused manager is destroyed with the parameter that owns it.
    if (static_cast<unsigned>(model) >= kNumberOfModels || index >= kManagersPerModel) {
        QZ_ERROR("%s: no slot %d of model %d", mObjectName, index, static_cast<int>(model));
        return;
    }
    // Whatever the slot held before is destroyed here, and a null pointer empties the slot. The
    // published record is not reset, so a replacement is compared with what was last sent for its
    // predecessor.
    mManagers[model][index] = std::move(manager);
    if (cIPCtlrManagerBase* held = mManagers[model][index].get()) {
        held->SetStatusWatcher(this);
        // Its status as loaded is looked at on the next tick.
        MarkForTick();
    }
}

template <class tFunction>
void cIPCtlrManagerHolderBase::ForEachManager(tFunction function)
{
    for (auto& model : mManagers)
        for (auto& manager : model)
            if (manager)
                function(*manager);
}

cIPCtlrManagerBase* cIPCtlrManagerHolderBase::FindManager(UBYTE model, UBYTE index) const
{
    // In a request both numbers are raw message bytes, so they are checked before they index the
    // table.
    if (model >= kNumberOfModels) {
        QZ_ERROR("Unknown IP Type");
        return nullptr;
    }
    if (index >= kManagersPerModel) {
        QZ_ERROR("Index out of range");
        return nullptr;
    }
    cIPCtlrManagerBase* manager = mManagers[model][index].get();
    if (!manager)
        QZ_ERROR("%s: slot %d of model %d holds no manager", mObjectName, index, model);
    return manager;
}

cIPCtlrManagerBase* cIPCtlrManagerHolderBase::GetIPCtlrManager(eIPControllerManagerType model, UBYTE index) const
{
    return FindManager(static_cast<UBYTE>(model), index);
}

void cIPCtlrManagerHolderBase::MixerConfigurationChanged(bool deferred)
{
    ForEachManager([deferred](cIPCtlrManagerBase& manager) { manager.MixerConfigurationChanged(deferred); });
}

void cIPCtlrManagerHolderBase::InputConfigurationChanged()
{
    ForEachManager([](cIPCtlrManagerBase& manager) { manager.InputConfigurationChanged(); });
}

void cIPCtlrManagerHolderBase::SetLocalDeviceLinking(bool on)
{
    ForEachManager([on](cIPCtlrManagerBase& manager) { manager.SetLocalDeviceLinking(on); });
}

void cIPCtlrManagerHolderBase::SetRecallFilter(const sIPControllersSceneSafeRecallFilter& filter)
{
    // The loop below uses kManagersPerModel as the stride into the filter's flat flag array, which
    // fits only if both sizes agree. Model 1, index 3 reads flag 1 * 16 + 3 = 19.
    static_assert(sIPControllersSceneSafeRecallFilter::kPerType == kManagersPerModel,
                  "one scene-safe flag per manager");
    for (UBYTE model = 0; model < kNumberOfModels; ++model)
        for (UBYTE index = 0; index < kManagersPerModel; ++index)
            if (mManagers[model][index])
                mManagers[model][index]->SetSceneSafe(filter.mFlag[model * kManagersPerModel + index]);
}

UWORD cIPCtlrManagerHolderBase::PackStatus(const cIPCtlrManagerBase& manager, cQZNetMessage& message)
{
    const char* host = manager.GetTargetHostName();
    const char* unit = manager.GetUnitName();
    // The search is bounded because a name may fill its buffer without a NUL; the terminators are
    // written separately below.
    const size_t hostLength = strnlen(host, cIPCtlrManagerBase::kNameLength);
    const size_t unitLength = strnlen(unit, cIPCtlrManagerBase::kNameLength);
    // The 4 covers the state, the error flag and two NULs. Host "desk" and unit "A" give 4 + 1 + 4
    // = 9 bytes: state at 0, error at 1, host at 2 to 5, NUL at 6, unit at 7, NUL at 8.
    const UWORD length = static_cast<UWORD>(hostLength + unitLength + 4);
    message.SetLength(length);
    UBYTE* data = message.GetDataBuffer();
    data[0] = static_cast<UBYTE>(manager.GetConnectionState());
    data[1] = manager.GetErrorState() ? 1 : 0;
    std::memcpy(data + 2, host, hostLength);
    data[2 + hostLength] = 0;
    std::memcpy(data + 3 + hostLength, unit, unitLength);
    data[3 + hostLength + unitLength] = 0;
    return length;
}

void cIPCtlrManagerHolderBase::SendStatusUpdateForManager(eIPControllerManagerType model, UBYTE index)
{
    // Checked before the model is narrowed to UBYTE, which would turn 256 into a valid 0.
    if (static_cast<unsigned>(model) >= kNumberOfModels) {
        QZ_ERROR("Invalid manager type");
        return;
    }
    const cIPCtlrManagerBase* manager = FindManager(static_cast<UBYTE>(model), index);
    if (!manager)
        return;
    PackStatus(*manager, mOutgoing);
    // No single receiver is named: the message goes out as a change of the parameter in mMethod.
    // Lumo8 slot 5, for example, is 0x1010 + 5 = 0x1015.
    mOutgoing.mConnectionId = INVALID_CONNECTION;
    mOutgoing.mDestination = INVALID_HANDLE;
    mOutgoing.mSource = mHandle;
    mOutgoing.mMethod = static_cast<UWORD>((model == eIPControllerLumo6 ? kLumo6StatusBase : kLumo8StatusBase) + index);
    InformOtherObjects(mOutgoing);
}

void cIPCtlrManagerHolderBase::ActionTick()
{
    // One mark serves the whole holder and does not say which manager set it, so every slot is
    // examined.
    for (UBYTE model = 0; model < kNumberOfModels; ++model) {
        for (UBYTE index = 0; index < kManagersPerModel; ++index) {
            cIPCtlrManagerBase* manager = mManagers[model][index].get();
            if (!manager)
                continue;
            sPublishedStatus& published = mPublished[model][index];
            const ULONG state = manager->GetConnectionState();
            const UBYTE error = manager->GetErrorState() ? 1 : 0;
            const char* unit = manager->GetUnitName();
            const char* host = manager->GetTargetHostName();
            constexpr size_t kBytes = cIPCtlrManagerBase::kNameLength;
            // memcmp reads the full kNameLength bytes whatever the text length, so both getters
            // must return buffers at least that long.
            const bool hostAsBefore = std::memcmp(published.mHostBytes, host, kBytes) == 0;
            const bool bytesAsBefore = hostAsBefore && std::memcmp(published.mUnitBytes, unit, kBytes) == 0;
            // A stored host rewritten in place, with no setter to mark the
            // manager, may start or stop its attempts: its next tick looks.
            // Such a write marks neither, so it is found on the holder's
            // next tick for another manager's change.
            if (!hostAsBefore)
                manager->MarkForTick();
            // The snapshot is refreshed even if the text proves equal. Otherwise a change behind
            // the NUL would force the string comparison, and for the host also the manager's mark,
            // on every later tick.
            if (!bytesAsBefore) {
                std::memcpy(published.mUnitBytes, unit, kBytes);
                std::memcpy(published.mHostBytes, host, kBytes);
            }
            // Bytes that differ only after the NUL do not count as a change, because strncmp stops
            // there. A manager at state 0, with no error and empty names, equals the initial
            // record and is not sent.
            if (published.mConnectionState == state && published.mErrorState == error &&
                (bytesAsBefore || (strncmp(published.mUnitName, unit, kBytes) == 0 &&
                                   strncmp(published.mTargetHostName, host, kBytes) == 0)))
                continue;
            published.mConnectionState = state;
            published.mErrorState = error;
            const size_t unitLength = strnlen(unit, cIPCtlrManagerBase::kNameLength);
            std::memcpy(published.mUnitName, unit, unitLength);
            // unitLength is at most kNameLength, and the published arrays have one byte more, so
            // the terminator fits even after a full-length name.
            published.mUnitName[unitLength] = '\0';
            const size_t hostLength = strnlen(host, cIPCtlrManagerBase::kNameLength);
            std::memcpy(published.mTargetHostName, host, hostLength);
            published.mTargetHostName[hostLength] = '\0';
            SendStatusUpdateForManager(static_cast<eIPControllerManagerType>(model), index);
        }
    }
}

void cIPCtlrManagerHolderBase::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                               UWORD sourceMethod)
{
    // One range test covers both models because the Lumo8 parameters follow the 16 Lumo6 ones
    // directly: 0x1000 to 0x101F.
    if (sourceMethod < kLumo6StatusBase || sourceMethod >= kLumo6StatusBase + kNumberOfParameters) {
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    // Parameter 0x1013 gives slot 19, which splits into model 19 / 16 = 1 and index 19 % 16 = 3.
    const UWORD slot = static_cast<UWORD>(sourceMethod - kLumo6StatusBase);
    const cIPCtlrManagerBase* manager =
        FindManager(static_cast<UBYTE>(slot / kManagersPerModel), static_cast<UBYTE>(slot % kManagersPerModel));
    if (!manager)
        return;
    // A local message is used, so the shared mOutgoing is left as it is; the record goes to the
    // one new object only.
    cQZNetMessage status;
    PackStatus(*manager, status);
    SendBytes(connectionId, handle, destinationMethod, status.GetDataBuffer(), status.GetLength());
}

void cIPCtlrManagerHolderBase::ReplyFail(const cQZNetMessage& request)
{
    SendBytes(request.mConnectionId, request.mSource, M_REPLY_FAIL, nullptr, 0);
}

void cIPCtlrManagerHolderBase::ReplyWithName(const cQZNetMessage& request, const char* name)
{
    // The added 1 sends the NUL too, so an empty name is a reply of one byte and not an empty
    // message.
    SendBytes(request.mConnectionId, request.mSource, M_REPLY_OK, name,
              static_cast<UWORD>(strnlen(name, cIPCtlrManagerBase::kNameLength) + 1));
}

void cIPCtlrManagerHolderBase::EntrypointMessage(cQZNetMessage& message)
{
    // The range test relies on the request methods being numbered without gaps; a new one must lie
    // inside these bounds and get a case in HandleRequest.
    if (message.mMethod >= M_SET_TARGET_HOST_NAME && message.mMethod <= M_RESET_MANAGER) {
        HandleRequest(message);
        return;
    }
    cNetObject::EntrypointMessage(message);
}

void cIPCtlrManagerHolderBase::HandleRequest(cQZNetMessage& message)
{
    using namespace IPCtlrManagerHolderBaseLocal;
    // Only these two requests are answered with M_REPLY_FAIL; other methods that fail the checks
    // below end without a reply.
    const bool answersFail = message.mMethod == M_GET_NETWORK_SETTINGS || message.mMethod == M_GET_UNIT_NAME;
    // The length is checked before bytes 0 and 1 are read as model and slot.
    if (!message.RequireLength(kRequestHeaderSize, mObjectName)) {
        if (answersFail)
            ReplyFail(message);
        return;
    }
    cIPCtlrManagerBase* manager = FindManager(message.GetDataBufferUBYTE(0), message.GetDataBufferUBYTE(1));
    if (!manager) {
        if (answersFail)
            ReplyFail(message);
        return;
    }
    char name[cIPCtlrManagerBase::kNameLength + 1];
    switch (message.mMethod) {
    case M_SET_TARGET_HOST_NAME:
        // The text starts behind the two header bytes; name has one byte more than the limit to
        // leave room for the terminator.
        cIPCtlrManagerBase::CopyBoundedText(name, message, kRequestHeaderSize, cIPCtlrManagerBase::kNameLength);
        manager->SetTargetHostName(name);
        break;
    case M_GET_TARGET_HOST_NAME: ReplyWithName(message, manager->GetTargetHostName()); break;
    case M_SET_NETWORK_SETTINGS:
        // The header check covered two bytes only. The settings are a flag at byte 2 and ULONGs at
        // 3, 7 and 11, so a shorter message must be dropped before they are read.
        if (!message.RequireLength(kRequestHeaderSize + cIPCtlrManagerBase::kNetworkSettingsSize, mObjectName))
            return;
        manager->SetNetworkSettings(message.GetDataBufferUBYTE(2) != 0, message.GetDataBufferULONG(3),
                                    message.GetDataBufferULONG(7), message.GetDataBufferULONG(11));
        break;
    case M_GET_NETWORK_SETTINGS: {
        UBYTE settings[cIPCtlrManagerBase::kNetworkSettingsSize];
        manager->PackNetworkSettings(settings);
        SendBytes(message.mConnectionId, message.mSource, M_REPLY_OK, settings, sizeof settings);
        break;
    }
    case M_SET_UNIT_NAME:
        cIPCtlrManagerBase::CopyBoundedText(name, message, kRequestHeaderSize, cIPCtlrManagerBase::kNameLength);
        manager->SetUnitName(name);
        break;
    case M_GET_UNIT_NAME: ReplyWithName(message, manager->GetUnitName()); break;
    case M_RESET_MANAGER:
        manager->Reset();
        break;
    default: break;
    }
}
