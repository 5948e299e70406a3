#pragma once
// The owner of the user keys' assignments: one soft setting per switch and per
// LED, kept as 35-byte records in the storage image, and the live soft control
// built from each. Key presses reach the controls at once; the controls' LED
// colours go out on the LED parameters. New settings come one by one (the
// touch screen) and as whole status blocks (scene recalls, remote
// synchronisation); they are applied from the tick, at most one status block,
// one switch setting and one LED setting a tick, never while the system
// builder is making links.
//
// Parameters (S switches, L LEDs): switch state 0x1000 + i, LED colour
// 0x1000 + S + j, switch setting 0x1000 + S + L + i, LED setting 0x1000 + 2S + L + j.
#include "KRX/KRXCommon/SoftControls/SoftLEDCallback.h"
#include "QZNet/Core/NetObject.h"

#include <deque>
#include <memory>
#include <vector>

class cMixRackConfigurationSource;
class cNonVolatileStorageManager;
class cSoftControl;
class cSoftControlAssignmentHelpers;
class cSoftControlFactoryBase;
class cSoftSetting;
class cSoftSettingFactoryBase;

class cSoftControlManager : public cNetObject, public cSoftLEDCallback
{
public:
    static constexpr UBYTE kStatusVersion = 2;
    static constexpr UWORD kStatusHeaderSize = 5;

    cSoftControlManager(const char* name, UWORD switchCount, UWORD ledCount, cNonVolatileStorageManager& storage,
                        const cMixRackConfigurationSource& mixRack);
    ~cSoftControlManager() override;

    void EntrypointMessage(cQZNetMessage& message) override;
    void ActionTick() override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;
    void SetLEDState(UWORD index, eRGBLEDColours colour) override;

    void LinkSwitch(const char* sourceName, UWORD switchIndex);
    void LinkLED(const char* destinationName, UWORD ledIndex);

    UWORD GetSwitchCount() const { return mSwitchCount; }
    UWORD GetLEDCount() const { return mLEDCount; }
    UWORD GetTypeIndex(UWORD slot) const { return IsLEDType(slot) ? slot - mSwitchCount : slot; }
    bool IsLEDType(UWORD slot) const { return slot >= mSwitchCount; }

    // Stores a copy of the setting in the slot and its record, and rebuilds the
    // slot's control. Nothing is sent.
    void NewSoftSetting(const cSoftSetting& setting, UWORD slot);
    void InformOtherObjectsOfNewSoftSetting(UWORD slot);
    void RefreshSoftControl(UWORD slot);

    // Applies a status block now. Refused whole (logged, nothing changed) when
    // its version is not 1 or 2, when its counts promise more settings than its
    // data holds, or when any setting in it cannot be read.
    bool SetStatus(cQZNetMessage& message, bool force);
    // The status block as GetStatus sends it.
    void PackStatus(cQZNetMessage& message) const;

    void MixerConfigurationChanged(bool showRecall);
    void InputConfigurationChanged();

    // Key i's recall filter: a scene recall (method 14) leaves switch i and LED i as they are.
    void SetRecallFilter(UWORD key, bool filtered);
    bool GetRecallFilter(UWORD key) const { return key < mRecallFilter.size() && mRecallFilter[key]; }

    const cSoftSetting& GetSetting(UWORD slot) const { return *mSettings[slot]; }
    cSoftControl* GetControl(UWORD slot) const { return mControls[slot].get(); }
    cSoftControlAssignmentHelpers& GetAssignmentHelpers() const { return *mHelpers; }
    UWORD GetSlotCount() const { return mSlotCount; }
    size_t GetQueuedStatusCount() const { return mStatusQueue.size(); }
    size_t GetQueuedSettingCount() const { return mSwitchSettingQueue.size() + mLEDSettingQueue.size(); }

protected:
    void LoadFromNonVolatileStorage(cNonVolatileStorageManager& storage);

private:
    struct sQueuedStatus {
        cQZNetMessage mMessage;
        bool mForce;
    };
    struct sQueuedSetting {
        UWORD mSlot;
        std::unique_ptr<cSoftSetting> mSetting;
    };

    void BuildControl(UWORD slot);
    void WriteRecord(UWORD slot);
    UBYTE* Record(UWORD slot) const;
    // Stores, records, rebuilds and tells the linked objects.
    void ApplySetting(const cSoftSetting& setting, UWORD slot);
    // What waits for the tick is bounded: a later block of the same kind, or
    // a later setting of the same slot, replaces the one queued, which it
    // would overwrite anyway.
    void QueueStatus(const cQZNetMessage& message, bool force);
    void QueueSetting(cQZNetMessage& message, UWORD slot, std::deque<sQueuedSetting>& queue);
    void SendStatus(const cQZNetMessage& request);
    void SendOnParameter(UWORD parameter, const UBYTE* bytes, UWORD length);
    void RefreshForConfiguration(bool mixer);

    UWORD mSwitchCount;
    UWORD mLEDCount;
    UWORD mSlotCount;
    UWORD mSwitchStateBase;
    UWORD mLEDStateBase;
    UWORD mSwitchSettingBase;
    UWORD mLEDSettingBase;
    const cMixRackConfigurationSource& mMixRack;
    std::vector<std::unique_ptr<cSoftSetting>> mSettings;
    std::vector<std::unique_ptr<cSoftControl>> mControls;
    UWORD* mSentinelA;
    UBYTE* mStorage;
    UWORD* mSentinelB;
    std::deque<sQueuedStatus> mStatusQueue;
    std::deque<sQueuedSetting> mSwitchSettingQueue;
    std::deque<sQueuedSetting> mLEDSettingQueue;
    std::vector<bool> mRecallFilter;
    const char* mControlNamePrefix;
    std::unique_ptr<cSoftControlAssignmentHelpers> mHelpers;
    std::unique_ptr<cSoftControlFactoryBase> mControlFactory;
    std::unique_ptr<cSoftSettingFactoryBase> mSettingFactory;
    bool mMixerChangeDeferred;
    bool mInputConfigurationChanged;
    bool mMixerConfigurationChanged;
    cQZNetMessage mOutgoing;
};

// "Surface Soft Controls": the surface's 26 keys, linked to the key and LED
// objects of the panel board.
class cSurfaceSoftControlManager : public cSoftControlManager
{
public:
    static constexpr UWORD kNumberOfSoftKeys = 26;

    cSurfaceSoftControlManager(UWORD switchCount, UWORD ledCount, cNonVolatileStorageManager& storage,
                               const cMixRackConfigurationSource& mixRack);
    ~cSurfaceSoftControlManager() override;

    void CreateAssignments();
};
