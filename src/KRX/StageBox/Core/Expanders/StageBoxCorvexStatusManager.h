#pragma once
// "Stagebox Corvex Status Manager": the rack's expander status manager, which
// also answers the channel mapper's and channel selectors' questions about
// which expanders and cards are there, and is linked by the rack root to the
// rack's expander link.
#include "KRX/KRXCommon/Expanders/CorvexStatusManager.h"
#include "KRX/StageBox/Core/AudioCore/MixRackExpanderStatus.h"
#include "KRX/StageBox/Core/ChannelSelector/CorvexDeviceStatus.h"

class cStageBoxCorvexStatusManager : public cCorvexStatusManager,
                                     public cCorvexDeviceStatus,
                                     public cMixRackExpanderStatus
{
public:
    static constexpr const char* kName = "Stagebox Corvex Status Manager";
    static constexpr const char* kLinkName = "Stagebox Corvex NetObject";

    explicit cStageBoxCorvexStatusManager(cCorvexStatusApplication* application, const char* name = kName)
        : cCorvexStatusManager(application, name)
    {
    }

    bool IsAnalogueInputCard(UBYTE device, UBYTE card) const override
    {
        return cCorvexStatusManager::IsAnalogueInputCard(device, card);
    }
    bool IsDeviceConnected(UBYTE device) const override { return cCorvexStatusManager::IsDeviceConnected(device); }
    bool IsDigitalInputCard(UBYTE device, UBYTE card) const override
    {
        return cCorvexStatusManager::IsDigitalInputCard(device, card);
    }

    cCorvexDeviceStatus* GetDeviceStatus() override { return this; }
    using cCorvexStatusManager::CreateAssignments;
    void CreateAssignments() override { cCorvexStatusManager::CreateAssignments(kLinkName); }
};
