#pragma once
// The one net object through which a unit (mix rack or surface) exposes its
// network remote-controller managers: 16 Lumo6 and 16 Lumo8 managers, a
// compact status of each as a parameter, requests for a controller's target
// host, network settings and unit name, and the unit's configuration changes,
// local device linking and scene safes passed on to every manager. The setup
// screens talk to the holder, never to the 32 managers.
//
// Parameters: 0x1000 + i the status of Lumo6 slot i, 0x1010 + i that of Lumo8
// slot i: UBYTE connection state, UBYTE error flag, target host name and unit
// name, each NUL-terminated.
//
// Requests (methods 256..262) start with UBYTE model and UBYTE slot index.
//
// The rack's and the surface's holders derive from this class and fill all 32
// slots with their managers in their constructors.
#include "KRX/KRXCommon/IPController/IPCtlrManagerBase.h"
#include "KRX/KRXCommon/SoftControls/IPCtlrManagerHolder.h"
#include "QZNet/Core/NetObject.h"

#include <memory>

class cIPCtlrManagerHolderBase : public cNetObject, public cIPCtlrManagerHolder
{
public:
    static constexpr UBYTE kManagersPerModel = 16;
    static constexpr UBYTE kNumberOfModels = 2;
    static constexpr UWORD kNumberOfParameters = kManagersPerModel * kNumberOfModels;
    static constexpr UWORD kLumo6StatusBase = 0x1000;
    static constexpr UWORD kLumo8StatusBase = 0x1010;

    static constexpr UWORD M_SET_TARGET_HOST_NAME = 256;
    static constexpr UWORD M_GET_TARGET_HOST_NAME = 257;
    static constexpr UWORD M_SET_NETWORK_SETTINGS = 258;
    static constexpr UWORD M_GET_NETWORK_SETTINGS = 259;
    static constexpr UWORD M_SET_UNIT_NAME = 260;
    static constexpr UWORD M_GET_UNIT_NAME = 261;
    static constexpr UWORD M_RESET_MANAGER = 262;

    explicit cIPCtlrManagerHolderBase(const char* name);
    // Unregisters and deletes the 32 managers.
    ~cIPCtlrManagerHolderBase() override;

    void EntrypointMessage(cQZNetMessage& message) override;
    void ActionTick() override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    // cIPCtlrManagerHolder: passed to every manager, Lumo6 slots first.
    void MixerConfigurationChanged(bool deferred) override;
    void InputConfigurationChanged() override;
    // Byte i (0..15) is the scene-safe flag of Lumo6 slot i, byte 16 + i that of Lumo8 slot i.
    void SetRecallFilter(const sIPControllersSceneSafeRecallFilter& filter) override;

    void SetLocalDeviceLinking(bool on);

    // The manager, or none (logged) for a bad model or index.
    cIPCtlrManagerBase* GetIPCtlrManager(eIPControllerManagerType model, UBYTE index) const;
    // Informs the slot's status parameter with its status record.
    void SendStatusUpdateForManager(eIPControllerManagerType model, UBYTE index);

protected:
    // Takes ownership; called by the derived holder for every slot. The
    // manager marks the holder's tick whenever its status is written.
    void SetIPCtlrManager(eIPControllerManagerType model, UBYTE index, std::unique_ptr<cIPCtlrManagerBase> manager);

private:
    // The status record as published, cached per slot to publish changes only.
    struct sPublishedStatus {
        ULONG mConnectionState = 0;
        UBYTE mErrorState = 0;
        char mUnitName[cIPCtlrManagerBase::kNameLength + 1] = {};
        char mTargetHostName[cIPCtlrManagerBase::kNameLength + 1] = {};
        // The manager's two name buffers as they were at the last tick, byte
        // for byte, the NUL and whatever follows it included. While neither
        // buffer changed the names cannot differ from what was published, so
        // a tick for another slot's change compares two fixed-size blocks
        // instead of two strings.
        // A name rewritten behind the manager's back changes the bytes too
        // and takes the full comparison when the holder next ticks.
        char mUnitBytes[cIPCtlrManagerBase::kNameLength] = {};
        char mHostBytes[cIPCtlrManagerBase::kNameLength] = {};
    };

    // The slot's manager or none; logs as GetIPCtlrManager does.
    cIPCtlrManagerBase* FindManager(UBYTE model, UBYTE index) const;
    // Writes the status record of the manager into the message; returns its length.
    static UWORD PackStatus(const cIPCtlrManagerBase& manager, cQZNetMessage& message);
    void HandleRequest(cQZNetMessage& message);
    void ReplyFail(const cQZNetMessage& request);
    // M_REPLY_OK with a name of at most 16 characters and its NUL.
    void ReplyWithName(const cQZNetMessage& request, const char* name);
    template <class tFunction>
    void ForEachManager(tFunction function);

    std::unique_ptr<cIPCtlrManagerBase> mManagers[kNumberOfModels][kManagersPerModel];
    sPublishedStatus mPublished[kNumberOfModels][kManagersPerModel];
    cQZNetMessage mOutgoing;
};
