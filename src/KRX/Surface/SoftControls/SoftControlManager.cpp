/*
 * Holds a setting and a live control for each slot in two parallel arrays, with the switches in
 * the first slots and the LEDs after them. A setting or status block that arrives by message waits
 * in a queue until ActionTick applies it: the setting replaces the old one, goes into its storage
 * record, and the slot's control is rebuilt from it. Switch state messages skip the queues and go
 * straight to the control, and controls send colours back through SetLEDState to the linked
 * objects. Configuration changes update the shared helpers first; the controls are rebuilt or told
 * of the change at a later tick.
 */
#include "KRX/Surface/SoftControls/SoftControlManager.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/SoftControls/SoftControl.h"
#include "KRX/KRXCommon/SoftControls/SoftControlAssignmentHelpers.h"
#include "KRX/KRXCommon/SoftSettings/SurfaceSoftSettingFactory.h"
#include "KRX/KRXCommon/SoftSettings/UnusedSoftSetting.h"
#include "KRX/KRXCommon/Storage/NonVolatileStorageManager.h"
#include "KRX/KRXCommon/Storage/StorageGuards.h"
#include "KRX/Surface/SoftControls/MixRackConfigurationSource.h"
#include "KRX/Surface/SoftControls/SurfaceSoftControlFactory.h"
#include "KTS-Standards/ValueEncodings.h"
#include "QZNet/Core/ParameterLinkingCommand.h"
#include "QZNet/Core/QZNetMethods.h"
#include "QZNet/Core/Syscall.h"
#include "QZNet/Core/SystemBuilder.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace SoftControlManager {
// Stride of the records: the allocation, Record and WriteRecord must all use this one size.
constexpr size_t kRecordSize = cSoftSetting::kRecordSize;
} // namespace SoftControlManager

// The four parameter ranges follow one another without gaps, and the dispatch code depends on
// that. With 26 switches and 26 LEDs, switch states start at 0x1000, LED states at 0x101A, switch
// settings at 0x1034 and LED settings at 0x104E, 104 parameters in all. The recall filter takes
// the larger count because switch i and LED i share key i.
cSoftControlManager::cSoftControlManager(const char* name, UWORD switchCount, UWORD ledCount,
                                         cNonVolatileStorageManager& storage,
                                         const cMixRackConfigurationSource& mixRack)
    : cNetObject(name, static_cast<UWORD>(2 * (switchCount + ledCount)), true, false), mSwitchCount(switchCount),
      mLEDCount(ledCount), mSlotCount(static_cast<UWORD>(switchCount + ledCount)), mSwitchStateBase(PARAMETER_BASE),
      mLEDStateBase(static_cast<UWORD>(PARAMETER_BASE + switchCount)),
      mSwitchSettingBase(static_cast<UWORD>(PARAMETER_BASE + switchCount + ledCount)),
      mLEDSettingBase(static_cast<UWORD>(PARAMETER_BASE + 2 * switchCount + ledCount)), mMixRack(mixRack),
      mSentinelA(nullptr), mStorage(nullptr), mSentinelB(nullptr),
      mRecallFilter(std::max(switchCount, ledCount), false), mControlNamePrefix("Surface"),
      mMixerChangeDeferred(false), mInputConfigurationChanged(false), mMixerConfigurationChanged(false)
{
    // The helpers and both factories must exist before the loop below, since BuildControl uses the
    // control factory and hands the helpers to each control.
    mHelpers = std::make_unique<cSoftControlAssignmentHelpers>(
        "Surface Soft Control Assignement Helper", mixRack.GetMixRackPrefix(), "Metering Repeater",
        "Surface MIDI Manager", "Surface Scene Manager", mixRack.GetMixerConfiguration(),
        mixRack.GetInputConfiguration());
    mControlFactory = std::make_unique<cSurfaceSoftControlFactory>();
    mSettingFactory = std::make_unique<cSurfaceSoftSettingFactory>();
    mSettings.resize(mSlotCount);
    mControls.resize(mSlotCount);
    for (UWORD slot = 0; slot < mSlotCount; ++slot) {
        // Every slot starts with an unused setting, so there is something to build from and to
        // write out if the stored records turn out not to be valid.
        mSettings[slot] = std::make_unique<cUnusedSoftSetting>(eRGBLEDOff);
        BuildControl(slot);
    }
    // Comes last because it either saves the settings made above or replaces them, and needs the
    // setting factory to do so.
    LoadFromNonVolatileStorage(storage);
}

cSoftControlManager::~cSoftControlManager()
{
    // The controls go first: they hold the helpers, and a lit one darkens its LED through this manager.
    for (auto& control : mControls)
        control.reset();
    // The controls were built from pointers to these settings, so the settings are released only
    // after them.
    mSettings.clear();
    mHelpers.reset();
    // Left until the controls are gone, so that the LED messages sent while they are destroyed
    // still come from a registered object.
    Unregister();
}

UBYTE* cSoftControlManager::Record(UWORD slot) const
{
    // Slot 27, for example, starts 27 * 35 = 945 bytes into the area. The slot is not checked
    // here; callers keep it below mSlotCount.
    return mStorage + static_cast<size_t>(slot) * SoftControlManager::kRecordSize;
}

void cSoftControlManager::LoadFromNonVolatileStorage(cNonVolatileStorageManager& storage)
{
    // One guard word is allocated before the records and one after them; both are checked before
    // any record is read.
    mSentinelA = static_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)));
    mStorage = static_cast<UBYTE*>(
        storage.AllocateBBSRAM(static_cast<ULONG>(mSlotCount * SoftControlManager::kRecordSize)));
    mSentinelB = static_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)));
    // When the guards do not match, the stored bytes are not read at all. The unused settings from
    // the constructor become the stored state, and the controls already built from them stay.
    if (!storage.AreSentinelsCorrect(mSentinelA, mSentinelB, StorageGuards::kSoftControlManager)) {
        cNonVolatileStorageManager::WriteSentinels(mSentinelA, mSentinelB, StorageGuards::kSoftControlManager);
        for (UWORD slot = 0; slot < mSlotCount; ++slot)
            WriteRecord(slot);
        return;
    }
    for (UWORD slot = 0; slot < mSlotCount; ++slot) {
        // The old control goes before the setting it was built from is replaced.
        mControls[slot].reset();
        mSettings[slot].reset(mSettingFactory->FromStoredRecord(Record(slot), GetObjectName(), slot));
        BuildControl(slot);
    }
}

void cSoftControlManager::WriteRecord(UWORD slot)
{
    // The position counts from the start of this slot's record, not from the start of the whole
    // area.
    UWORD position = 0;
    mSettings[slot]->WriteToBBSRAM(Record(slot), position, SoftControlManager::kRecordSize);
}

void cSoftControlManager::BuildControl(UWORD slot)
{
    // The old control is destroyed before the new one is made. With a single reset the new control
    // would be built first, and the old one, darkening its LED on the way out, could turn off a
    // light the new one had just set.
    mControls[slot].reset();
    // The factory gets the index within the type, not the slot: with 26 switches, slot 30 is LED
    // 4. This manager is passed as the callback through which the control sets its LED. Users of
    // mControls allow for a null entry.
    mControls[slot].reset(mControlFactory->FromSoftSetting(mSettings[slot].get(), GetTypeIndex(slot), IsLEDType(slot),
                                                           this, mControlNamePrefix, mHelpers.get()));
}

// Rebuilds from the setting already held; nothing is written to storage or sent as a setting. A
// slot out of range is ignored.
void cSoftControlManager::RefreshSoftControl(UWORD slot)
{
    if (slot < mSlotCount)
        BuildControl(slot);
}

void cSoftControlManager::NewSoftSetting(const cSoftSetting& setting, UWORD slot)
{
    if (slot >= mSlotCount)
        return;
    // The copy is made before the old setting is deleted, so a reference obtained from GetSetting
    // for this same slot may be passed in.
    mSettings[slot].reset(setting.CreateNewCopy());
    WriteRecord(slot);
    BuildControl(slot);
}

// Used for status blocks, whose settings the linked objects have not seen yet. A setting that came
// on its own parameter goes through NewSoftSetting instead, because QueueSetting has already
// passed it on.
void cSoftControlManager::ApplySetting(const cSoftSetting& setting, UWORD slot)
{
    NewSoftSetting(setting, slot);
    InformOtherObjectsOfNewSoftSetting(slot);
}

// The bytes must not lie in mOutgoing, which is resized and overwritten here before it is sent.
void cSoftControlManager::SendOnParameter(UWORD parameter, const UBYTE* bytes, UWORD length)
{
    mOutgoing.SetLength(length);
    // An empty payload may come with a null pointer, which memcpy does not permit even for zero
    // bytes.
    if (length)
        std::memcpy(mOutgoing.GetDataBuffer(), bytes, length);
    mOutgoing.mMethod = parameter;
    mOutgoing.mSource = GetHandle();
    // No single receiver is named: the message is meant for whatever is linked to the parameter.
    mOutgoing.mConnectionId = INVALID_CONNECTION;
    mOutgoing.mDestination = INVALID_HANDLE;
    InformOtherObjects(mOutgoing);
}

void cSoftControlManager::InformOtherObjectsOfNewSoftSetting(UWORD slot)
{
    if (slot >= mSlotCount)
        return;
    cQZNetMessage message;
    mSettings[slot]->SetLengthAndPackMessage(message);
    // One base serves both types because the LED settings directly follow the switch settings.
    // With 26 switches and 26 LEDs, slot 30 gives 0x1034 + 30 = 0x1052, which is also 0x104E + 4,
    // the setting of LED 4.
    SendOnParameter(static_cast<UWORD>(mSwitchSettingBase + slot), message.GetDataBuffer(), message.GetLength());
}

// Called by the controls with an LED index, not a slot. The colour is sent as one byte and not
// kept here; UpdateNewObject asks the control for it when an object links later.
void cSoftControlManager::SetLEDState(UWORD index, eRGBLEDColours colour)
{
    if (index >= mLEDCount) {
        QZ_ERROR("LED %d out of range. Number of soft LEDs %d", index, mLEDCount);
        return;
    }
    const UBYTE value = static_cast<UBYTE>(colour);
    SendOnParameter(static_cast<UWORD>(mLEDStateBase + index), &value, 1);
}

// The key object is the source and this manager the destination, so presses arrive in
// EntrypointMessage. LinkLED runs the other way, from this manager to the LED object.
void cSoftControlManager::LinkSwitch(const char* sourceName, UWORD switchIndex)
{
    if (switchIndex >= mSwitchCount) {
        QZ_ERROR("Switch %d out of range. Switch Count %d", switchIndex, mSwitchCount);
        return;
    }
    CreateAssignmentsUtility(sourceName, PARAMETER_BASE, GetObjectName(),
                             static_cast<UWORD>(mSwitchStateBase + switchIndex), false, 0, 1);
}

void cSoftControlManager::LinkLED(const char* destinationName, UWORD ledIndex)
{
    if (ledIndex >= mLEDCount) {
        QZ_ERROR("LED %d out of range. Number of soft LEDs %d", ledIndex, mLEDCount);
        return;
    }
    CreateAssignmentsUtility(GetObjectName(), static_cast<UWORD>(mLEDStateBase + ledIndex), destinationName,
                             PARAMETER_BASE, false, 0, 1);
}

void cSoftControlManager::SetRecallFilter(UWORD key, bool filtered)
{
    if (key < mRecallFilter.size())
        mRecallFilter[key] = filtered;
}

// ---- status blocks

void cSoftControlManager::PackStatus(cQZNetMessage& message) const
{
    // Settings differ in length, so a first pass adds up the sizes and a second one packs. Both
    // run in slot order, switches before LEDs, which is the order SetStatus expects.
    UWORD length = kStatusHeaderSize;
    for (const auto& setting : mSettings)
        length = static_cast<UWORD>(length + setting->GetSizeofData());
    message.SetLength(length);
    // The version byte at 0 and the two-byte counts at 1 and 3 fill the five header bytes exactly.
    message.SetDataBufferUBYTE(kStatusVersion, 0);
    message.SetDataBufferUWORD(mSwitchCount, 1);
    message.SetDataBufferUWORD(mLEDCount, 3);
    UWORD position = kStatusHeaderSize;
    for (const auto& setting : mSettings)
        setting->PackMessage(message, position);
}

void cSoftControlManager::SendStatus(const cQZNetMessage& request)
{
    PackStatus(mSystemMessage);
    ReplyWithSystemMessage(request);
}

bool cSoftControlManager::SetStatus(cQZNetMessage& message, bool force)
{
    // Only the version byte is required at first, so that a block of another version is reported
    // as such even if it is shorter than this header.
    if (!message.RequireLength(1, GetObjectName()))
        return false;
    const UBYTE version = message.GetDataBufferUBYTE(0);
    if (version != 1 && version != 2) {
        QZ_ERROR("Version number mismatch, Version  = %d", version);
        return false;
    }
    if (!message.RequireLength(kStatusHeaderSize, GetObjectName()))
        return false;
    const UWORD switches = message.GetDataBufferUWORD(1);
    const UWORD leds = message.GetDataBufferUWORD(3);
    // Added as int because two UWORD counts can exceed 16 bits: 40000 + 30000 = 70000 would wrap
    // to 4464 in the cast below and pass for a smaller block.
    const int count = switches + leds;
    if (count > 0xFFFF) {
        QZ_ERROR("Soft setting block refused: %d settings cannot fit in %d bytes", count,
                 message.GetLength() - kStatusHeaderSize);
        return false;
    }
    // Every setting is read before any is applied: a block is taken whole or not at all.
    std::vector<std::unique_ptr<cSoftSetting>> read;
    UWORD position = kStatusHeaderSize;
    if (!mSettingFactory->FromQZNetMessageBlock(message, position, static_cast<UWORD>(count), read)) {
        QZ_ERROR("\"%s\" refused a status block of %d switches and %d LEDs", GetObjectName(), switches, leds);
        return false;
    }
    // Stands in for keys that the block does not cover, so a block from a smaller surface clears
    // the remaining keys instead of leaving their old assignments.
    const cUnusedSoftSetting unusedSetting(eRGBLEDOff);
    const cSoftSetting& unused = unusedSetting;
    // The filter goes by key and the storage by slot, hence both arguments. A forced block ignores
    // the filter.
    auto apply = [&](UWORD key, UWORD slot, const cSoftSetting& setting) {
        if (force || !GetRecallFilter(key))
            ApplySetting(setting, slot);
    };
    // The loops run over this surface's counts while LEDs are found by the block's. With 26 of
    // each here and a block of 20 and 20, switches 20 to 25 become unused and LED 0 is read from
    // entry 20, not 26. Entries beyond this surface's counts are dropped.
    for (UWORD i = 0; i < mSwitchCount; ++i)
        apply(i, i, i < switches ? *read[i] : unused);
    for (UWORD j = 0; j < mLEDCount; ++j)
        apply(j, static_cast<UWORD>(mSwitchCount + j), j < leds ? *read[switches + j] : unused);
    return true;
}

// ---- messages

void cSoftControlManager::QueueSetting(cQZNetMessage& message, UWORD slot, std::deque<sQueuedSetting>& queue)
{
    // Read at once so that a setting that cannot be read is neither queued nor passed on.
    std::unique_ptr<cSoftSetting> setting(mSettingFactory->FromQZNetMessage(message));
    if (!setting) {
        QZ_ERROR("\"%s\" refused a setting for slot %d", GetObjectName(), slot);
        return;
    }
    // A newer setting for the same slot takes over the queued one's place, so the queue never
    // holds more than one entry per slot.
    auto queued = std::find_if(queue.begin(), queue.end(), [slot](const sQueuedSetting& q) { return q.mSlot == slot; });
    if (queued != queue.end())
        queued->mSetting = std::move(setting);
    else
        queue.push_back({slot, std::move(setting)});
    // Linked objects hear of the setting now, before the tick stores it here.
    InformOtherObjects(message);
}

void cSoftControlManager::QueueStatus(const cQZNetMessage& message, bool force)
{
    // A block sets every key (a recall's every key not filtered), so one of
    // the same kind queued earlier changes nothing that this one leaves; the
    // other kind keeps its place, as it may reach keys this one does not.
    auto queued =
        std::find_if(mStatusQueue.begin(), mStatusQueue.end(), [force](const sQueuedStatus& q) { return q.mForce == force; });
    if (queued != mStatusQueue.end())
        mStatusQueue.erase(queued);
    // Added at the back, not put in the old one's place: if a forced block, a recall and another
    // forced block arrive in turn, the recall must run before the last one. The queue holds at
    // most one block of each kind.
    mStatusQueue.push_back({message, force});
}

void cSoftControlManager::EntrypointMessage(cQZNetMessage& message)
{
    const UWORD method = message.mMethod;
    switch (method) {
    case M_ALL_SET_CURRENT_STORE: QueueStatus(message, true); return;
    case M_ALL_GET_CURRENT_STORE: SendStatus(message); return;
    case M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED: QueueStatus(message, false); return;
    default: break;
    }
    if (method >= mSwitchStateBase && method < mLEDStateBase) {
        cSoftControl* control = mControls[method - mSwitchStateBase].get();
        // The control may be null, and an empty message has no state byte to read; in both cases
        // the press is dropped.
        if (control && message.RequireLength(1, GetObjectName()))
            control->SwitchStateChanged(UBYTEToBool(message.GetDataBufferUBYTE(0)));
        return;
    }
    // LED states are outputs of this manager, so a message arriving on one is swallowed and does
    // not reach the base class.
    if (method >= mLEDStateBase && method < mSwitchSettingBase)
        return;
    if (method >= mSwitchSettingBase && method < mLEDSettingBase) {
        QueueSetting(message, static_cast<UWORD>(method - mSwitchSettingBase), mSwitchSettingQueue);
        return;
    }
    if (method >= mLEDSettingBase && method < mLEDSettingBase + mLEDCount) {
        // LED settings sit behind the switches in the slot arrays, so the LED index is moved up by
        // the switch count.
        QueueSetting(message, static_cast<UWORD>(mSwitchCount + method - mLEDSettingBase), mLEDSettingQueue);
        return;
    }
    cNetObject::EntrypointMessage(message);
}

// Gives a newly linked object the current value of the parameter it linked to, addressed to it
// alone.
void cSoftControlManager::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                          UWORD sourceMethod)
{
    // Switch states are inputs; there is no value to report.
    if (sourceMethod >= mSwitchStateBase && sourceMethod < mLEDStateBase)
        return;
    mSystemMessage.mConnectionId = connectionId;
    mSystemMessage.mDestination = handle;
    mSystemMessage.mMethod = destinationMethod;
    if (sourceMethod >= mLEDStateBase && sourceMethod < mSwitchSettingBase) {
        const cSoftControl* control = mControls[mSwitchCount + sourceMethod - mLEDStateBase].get();
        // A missing or unlit control reports 0, whatever colour it would have when lit.
        const UBYTE colour = control && control->GetLEDState() ? static_cast<UBYTE>(control->GetLEDColour()) : 0;
        mSystemMessage.SetData(&colour, 1);
        SendSystemMessage();
        return;
    }
    // Switch and LED settings form one unbroken range, so the distance from its start is the slot
    // for both.
    if (sourceMethod >= mSwitchSettingBase && sourceMethod < mLEDSettingBase + mLEDCount) {
        mSettings[sourceMethod - mSwitchSettingBase]->SetLengthAndPackMessage(mSystemMessage);
        SendSystemMessage();
        return;
    }
    cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
}

// ---- the tick and configuration changes

void cSoftControlManager::ActionTick()
{
    // Nothing is lost while the system is being built: queues and flags stay as they are until a
    // later tick.
    if (gSystemBuilder && gSystemBuilder->IsBusy())
        return;
    // The block goes before the single settings, so one taken in the same tick ends up on top of
    // it.
    if (!mStatusQueue.empty()) {
        // SetStatus works on the queue's own message, so the entry is removed only afterwards. It
        // goes whether or not the block was accepted; a refused one is not tried again.
        SetStatus(mStatusQueue.front().mMessage, mStatusQueue.front().mForce);
        mStatusQueue.pop_front();
    }
    if (!mSwitchSettingQueue.empty()) {
        NewSoftSetting(*mSwitchSettingQueue.front().mSetting, mSwitchSettingQueue.front().mSlot);
        mSwitchSettingQueue.pop_front();
    }
    if (!mLEDSettingQueue.empty()) {
        NewSoftSetting(*mLEDSettingQueue.front().mSetting, mLEDSettingQueue.front().mSlot);
        mLEDSettingQueue.pop_front();
    }
    if (mMixerConfigurationChanged) {
        // Cleared before the refresh, so a change reported while controls are being rebuilt is
        // kept for the next tick.
        mMixerConfigurationChanged = false;
        RefreshForConfiguration(true);
    }
    if (mInputConfigurationChanged) {
        mInputConfigurationChanged = false;
        RefreshForConfiguration(false);
    }
}

// A control that depends on the configuration is rebuilt from its setting; the others stay alive
// and are only told of the change.
void cSoftControlManager::RefreshForConfiguration(bool mixer)
{
    for (UWORD slot = 0; slot < mSlotCount; ++slot) {
        cSoftControl* control = mControls[slot].get();
        if (!control)
            continue;
        const bool dependent = mixer ? control->MixerConfigurationDependent() : control->InputConfigurationDependent();
        if (dependent)
            BuildControl(slot);
        else if (mixer)
            control->MixerConfigurationChanged();
        else
            control->InputConfigurationChanged();
    }
}

void cSoftControlManager::MixerConfigurationChanged(bool showRecall)
{
    // Assigned on every call, so an ordinary change also cancels a deferral still pending: it
    // hands over the current mixer configuration itself.
    mMixerChangeDeferred = showRecall;
    if (showRecall)
        return;
    // The helpers are brought up to date now so that controls rebuilt at the tick already work
    // with the new configuration.
    mHelpers->MixerConfigurationChanged(mMixRack.GetMixerConfiguration());
    mMixerConfigurationChanged = true;
}

void cSoftControlManager::InputConfigurationChanged()
{
    mHelpers->InputConfigurationChanged(mMixRack.GetInputConfiguration());
    // Completes a mixer change held back during a show recall, once the input configuration has
    // been handed over. Until this call the helpers keep the earlier mixer configuration.
    if (mMixerChangeDeferred) {
        mMixerChangeDeferred = false;
        mHelpers->MixerConfigurationChanged(mMixRack.GetMixerConfiguration());
        mMixerConfigurationChanged = true;
    }
    mInputConfigurationChanged = true;
}

// ---- the surface's manager

cSurfaceSoftControlManager::cSurfaceSoftControlManager(UWORD switchCount, UWORD ledCount,
                                                       cNonVolatileStorageManager& storage,
                                                       const cMixRackConfigurationSource& mixRack)
    : cSoftControlManager("Surface Soft Controls", switchCount, ledCount, storage, mixRack)
{
    CreateAssignments();
}

cSurfaceSoftControlManager::~cSurfaceSoftControlManager() = default;

void cSurfaceSoftControlManager::CreateAssignments()
{
    char name[64];
    for (UWORD i = 0; i < GetSwitchCount(); ++i) {
        // Links are made by name, so the text must match the panel objects' names exactly. They
        // count from 1 with two digits: index 0 is "Control Surface User 01 Switch".
        std::snprintf(name, sizeof(name), "Control Surface User %02d Switch", i + 1);
        LinkSwitch(name, i);
    }
    for (UWORD j = 0; j < GetLEDCount(); ++j) {
        std::snprintf(name, sizeof(name), "Control Surface User %02d LED", j + 1);
        LinkLED(name, j);
    }
}
